// The fixture of the global callback set's tests: a started console with one loaded Flash window
// ("Caller") whose movie makes the external calls, as its ActionScript would.
#pragma once

#include "FlashWindowTest.h"
#include "Flash/FxDelegate.h"

#include <initializer_list>
#include <vector>

class FGlobalDelegateTest : public FFlashWindowTest
{
protected:
    void SetUp() override
    {
        FFlashWindowTest::SetUp();
        WriteMovie(TEXT("Caller"));
        Caller = NewWindow(TEXT("Caller"));
        ASSERT_NE(Caller, nullptr);
        Caller->ShowWindow();
        ASSERT_NE(Caller->GetMovie(), nullptr);
        Journal().Empty();
    }

    // The external call's answer as debug text, or "none" when the callback gave none.
    FString Call(const char* Name, std::initializer_list<Scaleform::GFx::Value> Args = {})
    {
        return Call(Name, std::vector<Scaleform::GFx::Value>(Args));
    }
    // The same for an argument list kept in a table.
    FString Call(const char* Name, const std::vector<Scaleform::GFx::Value>& Args)
    {
        Scaleform::GFx::Value Result;
        if (!Caller->GetMovie()->CallExternal(Name, Args.data(), static_cast<UINT>(Args.size()), &Result))
            return TEXT("none");
        return GFxValueToString(Result, false, true);
    }

    GFxFlashWnd* Caller = nullptr;
};
