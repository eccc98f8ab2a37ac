// UItemWindowHandle: the script handle of an item window. Its own natives come with the control.
#pragma once

#include "Handles/UWindowHandle.h"

class PANDREL_API UItemWindowHandle : public UWindowHandle
{
    DECLARE_SCRIPT_CLASS(UItemWindowHandle, UWindowHandle)
};
