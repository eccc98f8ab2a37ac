// UEditBoxHandle and UUIAPI_EDITBOX: the script natives of edit boxes, through the window's handle
// or by the window's name. A missing window or a window that is no edit box gives no effect; the
// natives that answer write the value their comment names for it. The auto-complete natives act
// only on a box made with auto-completion (false where they answer a bool).
#pragma once

#include "Handles/UUIAPI_WINDOW.h"
#include "Handles/UWindowHandle.h"

class PANDREL_API UEditBoxHandle : public UWindowHandle
{
    DECLARE_SCRIPT_CLASS(UEditBoxHandle, UWindowHandle)

    // bool (string Text): whether the text was new to the history.
    void execAddItemToAutoCompleteHistory(FFrame& Stack, void* const Result);
    // bool (string Name, int ListKey)
    void execAddNameToAdditionalSearchList(FFrame& Stack, void* const Result);
    // (string Text): appended after the text.
    void execAddString(FFrame& Stack, void* const Result);
    void execAllSelect(FFrame& Stack, void* const Result);
    void execClear(FFrame& Stack, void* const Result);
    // bool (int ListKey)
    void execClearAdditionalSearchList(FFrame& Stack, void* const Result);
    void execClearHistory(FFrame& Stack, void* const Result);
    void execDeleteClipBoard(FFrame& Stack, void* const Result);
    // bool (string Name, int ListKey): false when no list has the key.
    void execDeleteNameFromAdditionalSearchList(FFrame& Stack, void* const Result);
    // bool (out array<string> Names, int ListKey): the names replace the list of that key.
    void execFillAdditionalSearchList(FFrame& Stack, void* const Result);
    // int (): 0 for a missing box.
    void execGetMaxLength(FFrame& Stack, void* const Result);
    // string (): empty for a missing or empty box.
    void execGetString(FFrame& Stack, void* const Result);
    // bool ()
    void execIsShowCandidateBox(FFrame& Stack, void* const Result);
    // (bool): the list shows its entries in stored order from the top, or reversed.
    void execSetDownList(FFrame& Stack, void* const Result);
    // (string Type): "normal", "number" or "password"; any other word is reported and changes
    // nothing.
    void execSetEditType(FFrame& Stack, void* const Result);
    // (bool)
    void execSetEnableTextLink(FFrame& Stack, void* const Result);
    void execSetHighLight(FFrame& Stack, void* const Result);
    // (int Count): a negative count is ignored.
    void execSetMaxLength(FFrame& Stack, void* const Result);
    // (string Text): replaces the text.
    void execSetString(FFrame& Stack, void* const Result);
    // Backspace straight to the box's key handler.
    void execSimulateBackspace(FFrame& Stack, void* const Result);
};

// The same natives by window name (its first parameter).
class PANDREL_API UUIAPI_EDITBOX : public UUIAPI_WINDOW
{
    DECLARE_SCRIPT_CLASS(UUIAPI_EDITBOX, UUIAPI_WINDOW)

    void execAddString(FFrame& Stack, void* const Result);
    void execAllSelect(FFrame& Stack, void* const Result);
    void execClear(FFrame& Stack, void* const Result);
    // string (): empty for a missing box.
    void execGetString(FFrame& Stack, void* const Result);
    void execSetEditType(FFrame& Stack, void* const Result);
    void execSetHighLight(FFrame& Stack, void* const Result);
    void execSetString(FFrame& Stack, void* const Result);
    // Backspace as a key-down message (256) through the window's dispatch, so that it passes the
    // window's general key handling first.
    void execSimulateBackspace(FFrame& Stack, void* const Result);
};
