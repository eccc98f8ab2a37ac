// UEditBoxHandle: the script handle of an edit box. Its own natives come with the control.
#pragma once

#include "Handles/UWindowHandle.h"

class PANDREL_API UEditBoxHandle : public UWindowHandle
{
    DECLARE_SCRIPT_CLASS(UEditBoxHandle, UWindowHandle)
};
