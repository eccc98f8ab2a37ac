// UCharacterViewportWindowHandle: the script handle of a character viewport. Its own natives come
// with the control.
#pragma once

#include "Handles/UWindowHandle.h"

class PANDREL_API UCharacterViewportWindowHandle : public UWindowHandle
{
    DECLARE_SCRIPT_CLASS(UCharacterViewportWindowHandle, UWindowHandle)
};
