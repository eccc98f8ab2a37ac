/*
 * Carries log text to stderr, to the live captures and to an optional hook. The warning and error
 * devices and debugf all end in FOutputDeviceLog::Serialize, which serves those three in that
 * order. Captures register themselves for as long as they live, and one mutex guards both their
 * list and the lines they hold.
 */
#include "Log.h"
#include "LogHook.h"

#include "Guard.h"

#include <cstdio>
#include <mutex>

namespace
{
std::mutex GCaptureMutex;
TArray<FLogCapture*> GCaptures;

FOutputDeviceLog GLogDevice;
FOutputDeviceWarn GWarnDevice;
FOutputDeviceError GErrorDevice;
FOutputDeviceNull GNullDevice;
}

FOutputDeviceLog* GLog = &GLogDevice;
FOutputDevice* GWarn = &GWarnDevice;
FOutputDevice* GError = &GErrorDevice;
FOutputDevice* GNull = &GNullDevice;
FOutputDevice* GLogHook2 = nullptr;

void FOutputDevice::Logf(const TCHAR* Format, ...)
{
    va_list Args;
    va_start(Args, Format);
    const FString Text = FString::PrintfV(Format, Args);
    va_end(Args);
    Serialize(*Text, NAME_Log);
}

void FOutputDevice::Logf(INT Kind, const TCHAR* Format, ...)
{
    va_list Args;
    va_start(Args, Format);
    const FString Text = FString::PrintfV(Format, Args);
    va_end(Args);
    Serialize(*Text, Kind);
}

void FOutputDeviceLog::Serialize(const TCHAR* Text, INT Kind)
{
    if (bEchoToStderr)
        std::fprintf(stderr, "[%d] %s\n", Kind, FString(Text).ToUtf8().c_str());
    {
        // The lock ends with this block, before the hook runs. The mutex is not recursive, so a
        // hook that logs or reads a capture would otherwise deadlock.
        std::lock_guard<std::mutex> Lock(GCaptureMutex);
        for (FLogCapture* Capture : GCaptures)
            Capture->Record(Kind, Text);
    }
    // A line the hook itself writes does not reach it again. The mark is cleared however the hook
    // ends, an exception included, or the hook would hear nothing more on this thread.
    static thread_local bool bInHook = false;
    // The mark is per thread, so lines from other threads still reach the hook while this one is
    // inside it.
    if (GLogHook2 && !bInHook)
    {
        struct FHookMark
        {
            FHookMark() { bInHook = true; }
            ~FHookMark() { bInHook = false; }
        } Mark;
        GLogHook2->Serialize(Text, Kind);
    }
}

void FOutputDeviceWarn::Serialize(const TCHAR* Text, INT Kind)
{
    // Plain log lines are raised to warnings; a kind chosen by the caller passes unchanged.
    GLog->Serialize(Text, Kind == NAME_Log ? NAME_Warning : Kind);
}

void FOutputDeviceError::Serialize(const TCHAR* Text, INT)
{
    GLog->Serialize(Text, NAME_Critical);
    // appFailAssert logs the text a second time as a failed assertion, with "GError" and 0 in
    // place of a file and line, then calls the assertion hook.
    appFailAssert(FString(Text).ToUtf8().c_str(), "GError", 0);
}

void debugf(const TCHAR* Format, ...)
{
    va_list Args;
    va_start(Args, Format);
    const FString Text = FString::PrintfV(Format, Args);
    va_end(Args);
    GLog->Serialize(*Text, NAME_Log);
}

void debugf(INT Kind, const TCHAR* Format, ...)
{
    va_list Args;
    va_start(Args, Format);
    const FString Text = FString::PrintfV(Format, Args);
    va_end(Args);
    GLog->Serialize(*Text, Kind);
}

FLogCapture::FLogCapture()
{
    std::lock_guard<std::mutex> Lock(GCaptureMutex);
    GCaptures.AddItem(this);
}

FLogCapture::~FLogCapture()
{
    // Taking the lock here makes destruction wait for a Serialize that is still recording into the
    // captures.
    std::lock_guard<std::mutex> Lock(GCaptureMutex);
    GCaptures.RemoveItem(this);
}

// Serialize calls this with GCaptureMutex already held, so it must not lock again.
void FLogCapture::Record(INT Kind, const TCHAR* Text)
{
    Recorded.AddItem(FLine{Kind, FString(Text)});
}

TArray<FLogCapture::FLine> FLogCapture::Lines() const
{
    std::lock_guard<std::mutex> Lock(GCaptureMutex);
    // The result is copied before the lock is released, so the caller can walk it while logging
    // continues.
    return Recorded;
}

UBOOL FLogCapture::Contains(const TCHAR* Text) const
{
    std::lock_guard<std::mutex> Lock(GCaptureMutex);
    for (const FLine& Line : Recorded)
    {
        // Each line is searched separately, so text split across two lines is not found.
        if (Line.Text.InStr(Text) != INDEX_NONE)
            return 1;
    }
    return 0;
}

INT FLogCapture::Count(INT Kind) const
{
    std::lock_guard<std::mutex> Lock(GCaptureMutex);
    INT Total = 0;
    for (const FLine& Line : Recorded)
        Total += Line.Kind == Kind;
    return Total;
}

void FLogCapture::Clear()
{
    std::lock_guard<std::mutex> Lock(GCaptureMutex);
    Recorded.Empty();
}
