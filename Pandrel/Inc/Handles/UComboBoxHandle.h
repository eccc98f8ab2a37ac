// UComboBoxHandle and UUIAPI_COMBOBOX: the script natives of combo boxes (NCComboBox and the
// combo boxes derived from it), through the combo box's handle or by the window name given first.
// A missing window or a window that is no combo box gives no effect, and leaves a result as the
// caller had it (GetFileExtInfo writes an empty array).
#pragma once

#include "Handles/UUIAPI_WINDOW.h"
#include "Handles/UWindowHandle.h"

class PANDREL_API UComboBoxHandle : public UWindowHandle
{
    DECLARE_SCRIPT_CLASS(UComboBoxHandle, UWindowHandle)

    // (string Text)
    void execAddString(FFrame& Stack, void* const Result);
    // (string Text, color Color): the colour's four bytes as given; an empty text adds nothing.
    void execAddStringWithColor(FFrame& Stack, void* const Result);
    // (string Text, out array<string> Extensions): the entry keeps a copy of the list.
    void execAddStringWithFileExt(FFrame& Stack, void* const Result);
    // (string Text, int Gap)
    void execAddStringWithGap(FFrame& Stack, void* const Result);
    // (string Text, string IconName)
    void execAddStringWithIcon(FFrame& Stack, void* const Result);
    // (string Text, string IconName, int Gap)
    void execAddStringWithIconWithGap(FFrame& Stack, void* const Result);
    // (string Text, string IconName, int Gap, string Additional)
    void execAddStringWithIconWithGapWithStr(FFrame& Stack, void* const Result);
    // (string Text, string IconName, string Additional)
    void execAddStringWithIconWithStr(FFrame& Stack, void* const Result);
    // (string Text, int Reserved): an empty text adds nothing.
    void execAddStringWithReserved(FFrame& Stack, void* const Result);
    // Every entry removed; none selected.
    void execClear(FFrame& Stack, void* const Result);
    // string (int Index): empty outside the entries.
    void execGetAdditionalString(FFrame& Stack, void* const Result);
    // array<string> (int Index): empty outside the entries.
    void execGetFileExtInfo(FFrame& Stack, void* const Result);
    void execGetNumOfItems(FFrame& Stack, void* const Result);
    // int (int Index): -1 outside the entries.
    void execGetReserved(FFrame& Stack, void* const Result);
    void execGetSelectedNum(FFrame& Stack, void* const Result);
    // string (int Index): the text the entry shows; empty outside the entries.
    void execGetString(FFrame& Stack, void* const Result);
    // (int SystemStringID): a negative id adds nothing.
    void execSYS_AddString(FFrame& Stack, void* const Result);
    // (int SystemStringID, int Reserved)
    void execSYS_AddStringWithReserved(FFrame& Stack, void* const Result);
    // (int Index): stored as given.
    void execSetSelectedNum(FFrame& Stack, void* const Result);
};

// The handle's natives of the same names, on the combo box named first.
class PANDREL_API UUIAPI_COMBOBOX : public UUIAPI_WINDOW
{
    DECLARE_SCRIPT_CLASS(UUIAPI_COMBOBOX, UUIAPI_WINDOW)

    void execAddString(FFrame& Stack, void* const Result);
    void execAddStringWithColor(FFrame& Stack, void* const Result);
    void execAddStringWithReserved(FFrame& Stack, void* const Result);
    void execClear(FFrame& Stack, void* const Result);
    void execGetNumOfItems(FFrame& Stack, void* const Result);
    void execGetReserved(FFrame& Stack, void* const Result);
    void execGetSelectedNum(FFrame& Stack, void* const Result);
    void execGetString(FFrame& Stack, void* const Result);
    void execSYS_AddString(FFrame& Stack, void* const Result);
    void execSYS_AddStringWithReserved(FFrame& Stack, void* const Result);
    void execSetSelectedNum(FFrame& Stack, void* const Result);
};
