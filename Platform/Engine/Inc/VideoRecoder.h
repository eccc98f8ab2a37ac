// QvVideoRecoder: the engine's recorder of gameplay movies. Whether it captures now is the host
// global GQvVideoRecoderCapturing; the stand-in counts the requests to show the folder of the
// captured movies.
#pragma once

#include "Globals.h"

class CORE_API QvVideoRecoder
{
public:
    UBOOL IsCapturing() const { return GQvVideoRecoderCapturing; }
    void OpenCaptureDirectory() { ++CaptureDirectoryOpenings; }

    INT CaptureDirectoryOpenings = 0;
};

// The host's one recorder.
CORE_API extern QvVideoRecoder* GQvVideoRecoder;
