// QvVideoRecoder: the engine's movie recorder as the options reach it; the stand-in keeps each
// call as a line: "SetHighQuality", "SetLowQuality", "SetCaptureResolution <w> <h>".
#pragma once

#include "Array.h"
#include "String.h"

class CORE_API QvVideoRecoder
{
public:
    void SetHighQuality() { Calls.AddItem(TEXT("SetHighQuality")); }
    void SetLowQuality() { Calls.AddItem(TEXT("SetLowQuality")); }
    void SetCaptureResolution(INT Width, INT Height)
    {
        Calls.AddItem(FString::Printf(TEXT("SetCaptureResolution %d %d"), Width, Height));
    }

    TArray<FString> Calls;
};

// The host's one recorder; it lives until the process ends.
CORE_API extern QvVideoRecoder* GQvVideoRecoder;
