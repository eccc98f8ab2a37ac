// The fixture of the request natives' tests: the login fixture's console and recording network
// object, a script object to call natives on as compiled script does, and the requests read back
// as lines "Operation value|value|...".
#pragma once

#include "../Login/LoginTest.h"

#include "LobbyGlobals.h"
#include "NetworkRequests.h"
#include "Script.h"
#include "TestScripts.h"

#include <functional>
#include <vector>

class RequestNativesTest : public LoginTest
{
protected:
    using FArguments = std::function<void(FScriptCall&)>;

    void SetUp() override
    {
        LoginTest::SetUp();
        Script = Scripts.Add(UUIScript::StaticClass());
        Network().ClearRequests();
    }

    void TearDown() override
    {
        Scripts.DeleteAll();
        appResetLobbyGlobals();
        LoginTest::TearDown();
    }

    // Runs the native with the arguments, followed by the 0x42 token, and checks that it read
    // exactly its arguments and stepped over the token.
    void Run(const TCHAR* Native, const FArguments& Arguments = {}, void* Result = nullptr)
    {
        FScriptCall Call;
        if (Arguments)
            Arguments(Call);
        Call.AfterCallToken();
        EXPECT_TRUE(Call.Run(Self ? Self : Script, Native, Result)) << Utf8(Native);
        EXPECT_EQ(Call.StoppedAt(), Call.EndOfCall()) << Utf8(Native);
    }

    // Every request recorded since the last call, then forgets them.
    TArray<FString> Sent()
    {
        TArray<FString> Lines = NetworkRequestLines(Network());
        Network().ClearRequests();
        return Lines;
    }

    // One case of a table: a native, its arguments and the request lines it sends.
    struct FSendCase
    {
        const TCHAR* Native;
        FArguments Arguments;
        TArray<FString> Expected;
    };

    void ExpectSends(std::initializer_list<FSendCase> Cases)
    {
        Network().ClearRequests();
        for (const FSendCase& Case : Cases)
        {
            Run(Case.Native, Case.Arguments);
            EXPECT_TEXT_EQ(Sent(), Case.Expected) << Utf8(Case.Native);
        }
    }

    static FArguments Ints(std::initializer_list<INT> Values)
    {
        return [Copy = std::vector<INT>(Values)](FScriptCall& Call) {
            for (const INT Value : Copy)
                Call.Int(Value);
        };
    }

    static FArguments Text(const TCHAR* Value)
    {
        return [Value](FScriptCall& Call) { Call.String(Value); };
    }

    FTestScripts Scripts;
    UUIScript* Script = nullptr;
    // The object the natives run on when it is not the UI script (a feature API object).
    UObject* Self = nullptr;
};
