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
        const std::vector<Scaleform::GFx::Value> List(Args);
        Scaleform::GFx::Value Result;
        if (!Caller->GetMovie()->CallExternal(Name, List.data(), static_cast<UINT>(List.size()), &Result))
            return TEXT("none");
        return GFxValueToString(Result, false, true);
    }

    GFxFlashWnd* Caller = nullptr;
};
