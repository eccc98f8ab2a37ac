// URadioButtonHandle: the script handle of a radio button, bound by the radio button when it is
// created.
#pragma once

#include "Handles/UWindowHandle.h"

class PANDREL_API URadioButtonHandle : public UWindowHandle
{
    DECLARE_SCRIPT_CLASS(URadioButtonHandle, UWindowHandle)
};
