// UMultiEditBoxHandle and UUIAPI_MULTIEDITBOX: the script natives of multi-line edits, through the
// window's handle or by the window's name. A missing window or a window that is no multi-line
// edit gives no effect.
#pragma once

#include "Handles/UUIAPI_WINDOW.h"
#include "Handles/UWindowHandle.h"

class PANDREL_API UMultiEditBoxHandle : public UWindowHandle
{
    DECLARE_SCRIPT_CLASS(UMultiEditBoxHandle, UWindowHandle)

    // string (): the whole text; empty for an empty text or a missing window.
    void execGetString(FFrame& Stack, void* const Result);
    // int (): the text size last computed.
    void execGetTotalSizeOfText(FFrame& Stack, void* const Result);
    // (int Size): 0 or less is no limit.
    void execSetMaxSizeOfText(FFrame& Stack, void* const Result);
    // (string Text): clears, then inserts the part of the text that fits the limit.
    void execSetString(FFrame& Stack, void* const Result);
};

// GetString and SetString by window name (the first parameter).
class PANDREL_API UUIAPI_MULTIEDITBOX : public UUIAPI_WINDOW
{
    DECLARE_SCRIPT_CLASS(UUIAPI_MULTIEDITBOX, UUIAPI_WINDOW)

    void execGetString(FFrame& Stack, void* const Result);
    void execSetString(FFrame& Stack, void* const Result);
};
