// UButtonHandle: the script handle of a button. Its natives reach the button through the handle
// frame; they do nothing (and return 0) while there is no button.
#pragma once

#include "Handles/UWindowHandle.h"

class NCButton;

class PANDREL_API UButtonHandle : public UWindowHandle
{
    DECLARE_SCRIPT_CLASS(UButtonHandle, UWindowHandle)

    // The handle's window when it is a button, else null.
    NCButton* GetButton();

    // (int Value): stores the button's value.
    void execSetButtonValue(FFrame& Stack, void* const Result);
    // int (): the button's value.
    void execGetButtonValue(FFrame& Stack, void* const Result);
};
