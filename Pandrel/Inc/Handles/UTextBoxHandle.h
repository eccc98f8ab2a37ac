// UTextBoxHandle and UUIAPI_TEXTBOX: the script natives of the text box, through its handle and
// by window name (the API's first parameter). A missing window, or one that is not a text box,
// gives no effect; GetText by name then returns an empty text.
#pragma once

#include "Handles/UUIAPI_WINDOW.h"
#include "Handles/UWindowHandle.h"

class NCTextBox;

class PANDREL_API UTextBoxHandle : public UWindowHandle
{
    DECLARE_SCRIPT_CLASS(UTextBoxHandle, UWindowHandle)

    // The handle's window when it is a text box, else null.
    NCTextBox* GetTextBox();

    // int (): the width and height of the text as last laid out.
    void execGetSizeX(FFrame& Stack, void* const Result);
    void execGetSizeY(FFrame& Stack, void* const Result);
    // string (): the text shown (the resolved system string or message included).
    void execGetText(FFrame& Stack, void* const Result);
    // color ()
    void execGetTextColor(FFrame& Stack, void* const Result);
    // (int Align): 1 Left, 2 Center, 3 Right, 4 MacroIcon.
    void execSetAlign(FFrame& Stack, void* const Result);
    // (string FontName)
    void execSetFontIDByName(FFrame& Stack, void* const Result);
    // (int Value): the value's decimal text.
    void execSetInt(FFrame& Stack, void* const Result);
    // (string Text)
    void execSetText(FFrame& Stack, void* const Result);
    // (color Color): always opaque; the script's alpha is ignored.
    void execSetTextColor(FFrame& Stack, void* const Result);
    // (int Width)
    void execSetTextEllipsisWidth(FFrame& Stack, void* const Result);
    // (string Text): the window's tooltip text.
    void execSetTooltipString(FFrame& Stack, void* const Result);
};

class PANDREL_API UUIAPI_TEXTBOX : public UUIAPI_WINDOW
{
    DECLARE_SCRIPT_CLASS(UUIAPI_TEXTBOX, UUIAPI_WINDOW)

    void execGetText(FFrame& Stack, void* const Result);
    void execSetAlign(FFrame& Stack, void* const Result);
    void execSetInt(FFrame& Stack, void* const Result);
    void execSetText(FFrame& Stack, void* const Result);
    void execSetTextColor(FFrame& Stack, void* const Result);
    void execSetTooltipString(FFrame& Stack, void* const Result);
};
