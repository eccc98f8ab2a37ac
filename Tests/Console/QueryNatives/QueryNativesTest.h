// The fixture of the tests of the natives that answer from the client's state: the login
// fixture's console, events and network record, one script object to call natives on as
// compiled script does, and the system texts of the game data.
#pragma once

#include "../Login/LoginTest.h"

#include "Log.h"
#include "Script.h"

#include <functional>

class QueryNativesTest : public LoginTest
{
protected:
    using FArguments = std::function<void(FScriptCall&)>;

    void SetUp() override
    {
        LoginTest::SetUp();
        Script = Scripts.Add(UUIScript::StaticClass());
    }

    void TearDown() override
    {
        Scripts.DeleteAll();
        LoginTest::TearDown();
    }

    // Runs the native with the arguments, its result landing in Result; checks that it read
    // every argument and stepped past the end of the call.
    template <typename T>
    T Call(const TCHAR* Native, const FArguments& Arguments, T Result)
    {
        FScriptCall Run;
        if (Arguments)
            Arguments(Run);
        EXPECT_TRUE(Run.Run(Script, Native, &Result)) << Utf8(Native);
        EXPECT_EQ(Run.StoppedAt(), Run.EndOfCall()) << Utf8(Native);
        return Result;
    }
    INT CallInt(const TCHAR* Native, const FArguments& Arguments = {}) { return Call<INT>(Native, Arguments, -7); }
    FString CallText(const TCHAR* Native, const FArguments& Arguments = {})
    {
        return Call<FString>(Native, Arguments, FString(TEXT("unwritten")));
    }

    static void SetString(INT Id, const TCHAR* Text) { GQvGameData->SetSystemString(Id, Text); }

    FTestScripts Scripts;
    UUIScript* Script = nullptr;
};
