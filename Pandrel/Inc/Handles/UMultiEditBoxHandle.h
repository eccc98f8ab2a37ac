// UMultiEditBoxHandle: the script handle of a multi-line edit. Its own natives come with the
// control.
#pragma once

#include "Handles/UWindowHandle.h"

class PANDREL_API UMultiEditBoxHandle : public UWindowHandle
{
    DECLARE_SCRIPT_CLASS(UMultiEditBoxHandle, UWindowHandle)
};
