// UListBoxHandle: the script handle of a list box, bound by the list box when it is created. A
// missing window or a window that is no list box gives no effect; the natives that answer write
// the value their comment names for it.
#pragma once

#include "Handles/UWindowHandle.h"

class PANDREL_API UListBoxHandle : public UWindowHandle
{
    DECLARE_SCRIPT_CLASS(UListBoxHandle, UWindowHandle)

    // (string Text): a row in opaque grey 220 with the datum -1.
    void execAddString(FFrame& Stack, void* const Result);
    // (string Text, color Color, int Data): the colour made opaque.
    void execAddStringWithData(FFrame& Stack, void* const Result);
    void execClear(FFrame& Stack, void* const Result);
    // int (): the selected row's datum; -1 without a selected row or a list box.
    void execGetSelectedItemData(FFrame& Stack, void* const Result);
    // string (): the selected row's whole text; empty without a selected row or a list box.
    void execGetSelectedString(FFrame& Stack, void* const Result);
    // (int X, int Y): where the row texts start.
    void execSetDrawOffset(FFrame& Stack, void* const Result);
    // (int Position)
    void execSetListBoxScrollPosition(FFrame& Stack, void* const Result);
    // (int Count): the rows already held stay.
    void execSetMaxRow(FFrame& Stack, void* const Result);
};
