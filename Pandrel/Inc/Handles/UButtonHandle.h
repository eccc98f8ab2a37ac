// UButtonHandle: the script handle of a button (and of its kinds: effect, push, thumb and tab
// buttons). Its natives reach the button through the handle frame and do nothing while there is
// no button; their results are then left as the caller had them.
#pragma once

#include "Handles/UWindowHandle.h"

class NCButton;

class PANDREL_API UButtonHandle : public UWindowHandle
{
    DECLARE_SCRIPT_CLASS(UButtonHandle, UWindowHandle)

    // The handle's window when it is a button, else null.
    NCButton* GetButton();

    // string (): the caption.
    void execGetButtonName(FFrame& Stack, void* const Result);
    // int (): the value kept for the scripts.
    void execGetButtonValue(FFrame& Stack, void* const Result);
    // bool (): whether the pointer is over the button.
    void execIsMouseOver(FFrame& Stack, void* const Result);
    // (int SystemStringID): the caption from the system-string table.
    void execSetButtonName(FFrame& Stack, void* const Result);
    // (int Value)
    void execSetButtonValue(FFrame& Stack, void* const Result);
    // (bool bEnable)
    void execSetEnable(FFrame& Stack, void* const Result);
    // (string Text): the caption text.
    void execSetNameText(FFrame& Stack, void* const Result);
    // (string Normal, string Pushed, string Highlight): each named texture replaces its look; an
    // empty name leaves that look.
    void execSetTexture(FFrame& Stack, void* const Result);
};
