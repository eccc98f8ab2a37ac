// UComboBoxHandle: the script handle of a combo box. Its own natives come with the control.
#pragma once

#include "Handles/UWindowHandle.h"

class PANDREL_API UComboBoxHandle : public UWindowHandle
{
    DECLARE_SCRIPT_CLASS(UComboBoxHandle, UWindowHandle)
};
