// UAnimTextureHandle: the script handle of an animated texture control. Its own natives come with
// the control.
#pragma once

#include "Handles/UTextureHandle.h"

class PANDREL_API UAnimTextureHandle : public UTextureHandle
{
    DECLARE_SCRIPT_CLASS(UAnimTextureHandle, UTextureHandle)
};
