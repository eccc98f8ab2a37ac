// UListCtrlHandle and UUIAPI_LISTCTRL: the script natives of report list controls, through the
// list's handle or by window name. Records pass as FLVDataRecord. A missing window or a window
// that is no report list gives no effect; the natives that answer write the value their comment
// names for it.
#pragma once

#include "Handles/UUIAPI_WINDOW.h"
#include "Handles/UWindowHandle.h"

class PANDREL_API UListCtrlHandle : public UWindowHandle
{
    DECLARE_SCRIPT_CLASS(UListCtrlHandle, UWindowHandle)

    // (int Column): fits the column to its widest cell.
    void execAdjustColumnWidth(FFrame& Stack, void* const Result);
    void execDeleteAllItem(FFrame& Stack, void* const Result);
    // (int Index)
    void execDeleteRecord(FFrame& Stack, void* const Result);
    // (bool)
    void execEnablePageBrowser(FFrame& Stack, void* const Result);
    // (int Index, out FLVDataRecord): untouched for an index outside the records.
    void execGetRec(FFrame& Stack, void* const Result);
    // int (): the result untouched without a list.
    void execGetRecordCount(FFrame& Stack, void* const Result);
    // int (): -1 without a list.
    void execGetSelectedIndex(FFrame& Stack, void* const Result);
    // (out FLVDataRecord)
    void execGetSelectedRec(FFrame& Stack, void* const Result);
    // Clears the selection without scrolling.
    void execInitListCtrl(FFrame& Stack, void* const Result);
    // (FLVDataRecord): refused when the list holds its maximum.
    void execInsertRecord(FFrame& Stack, void* const Result);
    // bool (int Index, FLVDataRecord): false when refused or without a list.
    void execModifyRecord(FFrame& Stack, void* const Result);
    // (bool)
    void execSetAppearTooltipAtMouseX(FFrame& Stack, void* const Result);
    // (int Width)
    void execSetColumnMinimumWidth(FFrame& Stack, void* const Result);
    // (int Column, int StringID)
    void execSetColumnString(FFrame& Stack, void* const Result);
    // (int Column, int Width)
    void execSetColumnWidth(FFrame& Stack, void* const Result);
    // (int Column, int Alignment): 1 left, 2 centre, 3 right; other values change nothing.
    void execSetHeaderAlignment(FFrame& Stack, void* const Result);
    // (int Column, int Offset)
    void execSetHeaderTextOffset(FFrame& Stack, void* const Result);
    // (bool)
    void execSetResizable(FFrame& Stack, void* const Result);
    // (int Index, bool MoveIntoView)
    void execSetSelectedIndex(FFrame& Stack, void* const Result);
    // (bool)
    void execSetSelectedSelTooltip(FFrame& Stack, void* const Result);
    // (bool)
    void execShowScrollBar(FFrame& Stack, void* const Result);
};

class PANDREL_API UUIAPI_LISTCTRL : public UUIAPI_WINDOW
{
    DECLARE_SCRIPT_CLASS(UUIAPI_LISTCTRL, UUIAPI_WINDOW)

    // The window's name comes first; the rest as the handle's natives of the same names.
    void execDeleteAllItem(FFrame& Stack, void* const Result);
    void execDeleteRecord(FFrame& Stack, void* const Result);
    void execGetRecordCount(FFrame& Stack, void* const Result);
    void execGetSelectedIndex(FFrame& Stack, void* const Result);
    void execInsertRecord(FFrame& Stack, void* const Result);
    void execModifyRecord(FFrame& Stack, void* const Result);
    void execSetSelectedIndex(FFrame& Stack, void* const Result);
    void execShowScrollBar(FFrame& Stack, void* const Result);
};
