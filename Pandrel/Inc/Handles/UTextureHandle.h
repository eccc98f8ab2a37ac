// UTextureHandle: the script handle of a texture control. Its own natives come with the control.
#pragma once

#include "Handles/UWindowHandle.h"

class PANDREL_API UTextureHandle : public UWindowHandle
{
    DECLARE_SCRIPT_CLASS(UTextureHandle, UWindowHandle)
};
