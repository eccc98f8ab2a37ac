// UCheckBoxHandle: the script handle of a check box, bound by the check box when it is created.
// Its natives act on check boxes and radio buttons alike and write the fields directly, telling
// nobody (not even a radio button's parent).
#pragma once

#include "Handles/UWindowHandle.h"

class PANDREL_API UCheckBoxHandle : public UWindowHandle
{
    DECLARE_SCRIPT_CLASS(UCheckBoxHandle, UWindowHandle)

    // bool (): the check state.
    void execIsChecked(FFrame& Stack, void* const Result);
    // bool (): the disabled switch.
    void execIsDisable(FFrame& Stack, void* const Result);
    // (bool bChecked)
    void execSetCheck(FFrame& Stack, void* const Result);
    // (bool bDisabled)
    void execSetDisable(FFrame& Stack, void* const Result);
    // (string Text): the caption text.
    void execSetTitle(FFrame& Stack, void* const Result);
    // Inverts the disabled switch.
    void execToggleDisable(FFrame& Stack, void* const Result);
};
