// Natives of any script class run by name through the call builder on a new object of the class,
// as compiled script code runs them; the argument list must be read whole.
#pragma once

#include "Printers.h"
#include "Script.h"

#include <gtest/gtest.h>

#include <functional>

using FNativeArguments = std::function<void(FScriptCall&)>;

template <typename TClass>
struct TClassNatives
{
    static void Run(const TCHAR* Native, const FNativeArguments& Arguments, void* Result = nullptr)
    {
        TClass* Self = new TClass;
        FScriptCall Call;
        if (Arguments)
            Arguments(Call);
        EXPECT_TRUE(Call.Run(Self, Native, Result)) << FString(Native).ToUtf8();
        EXPECT_EQ(Call.StoppedAt(), Call.EndOfCall()) << FString(Native).ToUtf8();
        delete Self;
    }

    // The result of the native, whose storage held Unwritten before the call.
    template <typename TResult>
    static TResult Call(const TCHAR* Native, const FNativeArguments& Arguments = {}, const TResult& Unwritten = TResult())
    {
        TResult Result(Unwritten);
        Run(Native, Arguments, &Result);
        return Result;
    }

    // Whether the class binds a native of that name.
    static UBOOL Binds(const TCHAR* Native)
    {
        const UFunction* Bound = TClass::StaticClass()->FindFunction(FName(Native));
        return Bound && Bound->NativeFunc;
    }
};
