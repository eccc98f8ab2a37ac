// UTextBoxHandle: the script handle of a text box. Its own natives come with the control.
#pragma once

#include "Handles/UWindowHandle.h"

class PANDREL_API UTextBoxHandle : public UWindowHandle
{
    DECLARE_SCRIPT_CLASS(UTextBoxHandle, UWindowHandle)
};
