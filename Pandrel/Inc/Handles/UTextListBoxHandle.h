// UTextListBoxHandle and UUIAPI_TEXTLISTBOX: the script natives of text list boxes, through the
// window's handle or by the window's name. A missing window or a window that is no text list box
// gives no effect.
#pragma once

#include "Handles/UUIAPI_WINDOW.h"
#include "Handles/UWindowHandle.h"

class PANDREL_API UTextListBoxHandle : public UWindowHandle
{
    DECLARE_SCRIPT_CLASS(UTextListBoxHandle, UWindowHandle)

    // (string Text, color Color): the colour as given, alpha included.
    void execAddString(FFrame& Stack, void* const Result);
    // (string Text, color Color): AddString on a chat window only.
    void execAddStringToChatWindow(FFrame& Stack, void* const Result);
    void execClear(FFrame& Stack, void* const Result);
    // (string FontName, optional bool bRecursive = true, optional int GapMode = 1, optional int
    // LineGap = 0): the font and the line gap (mode 0: the present gap; 1: the font's maximum
    // height less its height plus 1; else LineGap), which the font keeps too. An unknown font
    // changes nothing.
    void execSetFontIDByName(FFrame& Stack, void* const Result);
    // (int Position)
    void execSetTextListBoxScrollPosition(FFrame& Stack, void* const Result);
};

class PANDREL_API UUIAPI_TEXTLISTBOX : public UUIAPI_WINDOW
{
    DECLARE_SCRIPT_CLASS(UUIAPI_TEXTLISTBOX, UUIAPI_WINDOW)

    // (string WindowName, string Text, color Color)
    void execAddString(FFrame& Stack, void* const Result);
    // (string WindowName)
    void execClear(FFrame& Stack, void* const Result);
};
