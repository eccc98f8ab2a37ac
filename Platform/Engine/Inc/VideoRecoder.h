// QvVideoRecoder: the engine's recorder of gameplay movies. Whether it captures now is the host
// global GQvVideoRecoderCapturing; the stand-in counts the requests to show the folder of the
// captured movies and keeps each option call as a line: "SetHighQuality", "SetLowQuality",
// "SetCaptureResolution <w> <h>".
#pragma once

#include "Array.h"
#include "Globals.h"
#include "String.h"

class CORE_API QvVideoRecoder
{
public:
    UBOOL IsCapturing() const { return GQvVideoRecoderCapturing; }
    void OpenCaptureDirectory() { ++CaptureDirectoryOpenings; }
    void SetHighQuality() { Calls.AddItem(TEXT("SetHighQuality")); }
    void SetLowQuality() { Calls.AddItem(TEXT("SetLowQuality")); }
    void SetCaptureResolution(INT Width, INT Height)
    {
        Calls.AddItem(FString::Printf(TEXT("SetCaptureResolution %d %d"), Width, Height));
    }

    INT CaptureDirectoryOpenings = 0;
    TArray<FString> Calls;
};

// The host's one recorder.
CORE_API extern QvVideoRecoder* GQvVideoRecoder;
