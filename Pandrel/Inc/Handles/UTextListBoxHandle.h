// UTextListBoxHandle: the script handle of a text list box. Its own natives come with the control.
#pragma once

#include "Handles/UWindowHandle.h"

class PANDREL_API UTextListBoxHandle : public UWindowHandle
{
    DECLARE_SCRIPT_CLASS(UTextListBoxHandle, UWindowHandle)
};
