// UStatusIconHandle and UUIAPI_STATUSICONCTRL: the script natives of a status icon grid, through
// its handle or by the window's name (the API's first parameter). Rows and columns count from 0.
// They do nothing while the window is not a status icon grid; the counts then give 0.
#pragma once

#include "Handles/UUIAPI_WINDOW.h"
#include "Handles/UWindowHandle.h"

class PANDREL_API UStatusIconHandle : public UWindowHandle
{
    DECLARE_SCRIPT_CLASS(UStatusIconHandle, UWindowHandle)

    // (int Row, FStatusIconInfo Icon): appended to the row.
    void execAddCol(FFrame& Stack, void* const Result);
    // (): an empty row appended.
    void execAddRow(FFrame& Stack, void* const Result);
    void execClear(FFrame& Stack, void* const Result);
    // (int Row, int Col): the row goes too when it has no icon left.
    void execDelItem(FFrame& Stack, void* const Result);
    // int (int Row): -1 for a row that does not exist.
    void execGetColCount(FFrame& Stack, void* const Result);
    // (int Row, int Col, out FStatusIconInfo Icon): unchanged when there is no such icon.
    void execGetItem(FFrame& Stack, void* const Result);
    // int ()
    void execGetRowCount(FFrame& Stack, void* const Result);
    // (int Row, int Col, FStatusIconInfo Icon): Col -1 appends.
    void execInsertCol(FFrame& Stack, void* const Result);
    // (int Row): a negative row appends; past the row count none.
    void execInsertRow(FFrame& Stack, void* const Result);
    // (int Size)
    void execSetIconSize(FFrame& Stack, void* const Result);
    // (int Row, int Col, FStatusIconInfo Icon): refills an existing icon.
    void execSetItem(FFrame& Stack, void* const Result);
};

class PANDREL_API UUIAPI_STATUSICONCTRL : public UUIAPI_WINDOW
{
    DECLARE_SCRIPT_CLASS(UUIAPI_STATUSICONCTRL, UUIAPI_WINDOW)

    // The handle's natives of the same names, after the window's name.
    void execAddCol(FFrame& Stack, void* const Result);
    void execAddRow(FFrame& Stack, void* const Result);
    void execClear(FFrame& Stack, void* const Result);
    void execDelItem(FFrame& Stack, void* const Result);
    void execGetColCount(FFrame& Stack, void* const Result);
    // As the handle's, but the record's texts, size, times, ids, level, flags 2 to 4 and debuff
    // type are cleared first, also for a missing window.
    void execGetItem(FFrame& Stack, void* const Result);
    void execGetRowCount(FFrame& Stack, void* const Result);
    void execInsertCol(FFrame& Stack, void* const Result);
    void execInsertRow(FFrame& Stack, void* const Result);
};
