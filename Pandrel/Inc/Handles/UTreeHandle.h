// UTreeHandle: the script handle of a tree control. Its own natives come with the control.
#pragma once

#include "Handles/UWindowHandle.h"

class PANDREL_API UTreeHandle : public UWindowHandle
{
    DECLARE_SCRIPT_CLASS(UTreeHandle, UWindowHandle)
};
