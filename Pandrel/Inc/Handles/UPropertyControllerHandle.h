// UPropertyControllerHandle: the script handle of the UI editor's property grid. Its own natives
// come with the control.
#pragma once

#include "Handles/UWindowHandle.h"

class PANDREL_API UPropertyControllerHandle : public UWindowHandle
{
    DECLARE_SCRIPT_CLASS(UPropertyControllerHandle, UWindowHandle)
};
