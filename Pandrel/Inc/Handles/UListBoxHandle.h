// UListBoxHandle: the script handle of a list box. Its own natives come with the control.
#pragma once

#include "Handles/UWindowHandle.h"

class PANDREL_API UListBoxHandle : public UWindowHandle
{
    DECLARE_SCRIPT_CLASS(UListBoxHandle, UWindowHandle)
};
