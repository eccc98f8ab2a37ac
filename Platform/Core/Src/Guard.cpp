/*
 * Reports unwinding, exceptions and failed assertions through GLog, and holds queued warnings
 * until they are flushed to GWarn. A failed assertion is logged first and then handed to a
 * replaceable hook, which aborts the process by default.
 */
#include "Guard.h"

#include "Log.h"

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <mutex>

FString GErrorHist;

namespace
{
void AbortOnFailAssert(const ANSICHAR*, const ANSICHAR*, INT)
{
    std::abort();
}

FFailAssertHook GFailAssertHook = &AbortOnFailAssert;

std::mutex GPendingWarningMutex;
std::deque<FString, TStdAllocator<FString>> GPendingWarnings;
}

void appUnwindf(const TCHAR* Format, ...)
{
    va_list Args;
    va_start(Args, Format);
    const FString Name = FString::PrintfV(Format, Args);
    va_end(Args);
    // The history grows outward from the first name added: "Inner" followed by "Outer" gives
    // "Inner <- Outer".
    if (GErrorHist.Len() > 0)
        GErrorHist += TEXT(" <- ");
    GErrorHist += Name;
    GLog->Serialize(*Name, NAME_Unwind);
}

void appUnwindMsgf(const TCHAR* Format, ...)
{
    va_list Args;
    va_start(Args, Format);
    const FString Message = FString::PrintfV(Format, Args);
    va_end(Args);
    GLog->Serialize(*Message, NAME_Unwind);
}

void appHandleExceptionInfo(const QvException& Exception)
{
    GLog->Logf(NAME_Critical, TEXT("Exception: %s"), *Exception.Message);
}

void appFailAssert(const ANSICHAR* Expr, const ANSICHAR* File, INT Line)
{
    GLog->Logf(NAME_Critical, TEXT("Assertion failed: %s [File:%s] [Line: %d]"), *FString::FromUtf8(Expr),
               *FString::FromUtf8(File), Line);
    GFailAssertHook(Expr, File, Line);
}

FFailAssertHook appSetFailAssertHook(FFailAssertHook Hook)
{
    const FFailAssertHook Previous = GFailAssertHook;
    // Null brings back the aborting default, so appFailAssert can call the hook without a check.
    GFailAssertHook = Hook ? Hook : &AbortOnFailAssert;
    return Previous;
}

void appQueueWarningMessage(const FString& Message)
{
    std::lock_guard<std::mutex> Lock(GPendingWarningMutex);
    GPendingWarnings.push_back(Message);
}

void appProcessPendingWarningMessage()
{
    // The queue is swapped out under the lock and logged after it is released. A warning queued
    // while these are logged waits for the next call instead of deadlocking.
    std::deque<FString, TStdAllocator<FString>> Pending;
    {
        std::lock_guard<std::mutex> Lock(GPendingWarningMutex);
        Pending.swap(GPendingWarnings);
    }
    for (const FString& Message : Pending)
        GWarn->Log(*Message);
}
