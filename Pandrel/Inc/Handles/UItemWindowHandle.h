// UItemWindowHandle and UUIAPI_ITEMWINDOW: the script natives of item grids (NCItemWnd and the
// grids derived from it), through the grid's handle or by the window name given first. They
// convert between the script's FItemInfo and the grid's items, find items by identity and
// properties, and forward the rest to the grid. A missing window or a window that is no item grid
// gives no effect and leaves a result as the caller had it, except that the handle's GetItem,
// GetSelectedItem and SetItem answer false.
#pragma once

#include "Handles/UUIAPI_WINDOW.h"
#include "Handles/UWindowHandle.h"

class PANDREL_API UItemWindowHandle : public UWindowHandle
{
    DECLARE_SCRIPT_CLASS(UItemWindowHandle, UWindowHandle)

    // (ItemInfo Info)
    void execAddItem(FFrame& Stack, void* const Result);
    // (ItemInfo Info): the new item shown disabled.
    void execAddItemWithFaded(FFrame& Stack, void* const Result);
    void execClear(FFrame& Stack, void* const Result);
    void execClearSelect(FFrame& Stack, void* const Result);
    // (int Index)
    void execDeleteItem(FFrame& Stack, void* const Result);
    // int (ItemID ID): the first item of that class and server id (an id part of 0 or less is
    // not compared; both 0 or less match nothing); -1 when none.
    void execFindItem(FFrame& Stack, void* const Result);
    // int (int ClassID): -1 when none or for a class id of 0 or less.
    void execFindItemByClassID(FFrame& Stack, void* const Result);
    // int (out ItemInfo Info): identity, enchant and the attribute values (low 16 bits) all equal.
    void execFindItemWithAllProperty(FFrame& Stack, void* const Result);
    // int (INT64 Reserved): a reserved value of 0 or less matches nothing.
    void execFindItemWithReserved(FFrame& Stack, void* const Result);
    // int (int X, int Y, int OffsetX, int OffsetY): the cell under the screen point, -1 outside.
    void execGetIndexAt(FFrame& Stack, void* const Result);
    // bool (int Index, out ItemInfo Info)
    void execGetItem(FFrame& Stack, void* const Result);
    // (int Index, out int ClassID, out int Level, out int SubLevel): nothing written without the item.
    void execGetItemIdLevel(FFrame& Stack, void* const Result);
    void execGetItemNum(FFrame& Stack, void* const Result);
    // int (int Index)
    void execGetItemSkillDisabled(FFrame& Stack, void* const Result);
    // bool (out ItemInfo Info)
    void execGetSelectedItem(FFrame& Stack, void* const Result);
    void execGetSelectedNum(FFrame& Stack, void* const Result);
    void execGetSideTypeCurPage(FFrame& Stack, void* const Result);
    void execGetSideTypePageNum(FFrame& Stack, void* const Result);
    void execPushSideTypeNextBtn(FFrame& Stack, void* const Result);
    void execPushSideTypePrevBtn(FFrame& Stack, void* const Result);
    void execResizeScrollBar(FFrame& Stack, void* const Result);
    // (int Columns)
    void execSetCol(FFrame& Stack, void* const Result);
    // (string Texture)
    void execSetDisableTex(FFrame& Stack, void* const Result);
    // (int Index, int Num)
    void execSetExpandItemNum(FFrame& Stack, void* const Result);
    // (bool Faded)
    void execSetFaded(FFrame& Stack, void* const Result);
    // (int Type)
    void execSetIconDrawType(FFrame& Stack, void* const Result);
    // (int Index, int IconIndex)
    void execSetIconIndex(FFrame& Stack, void* const Result);
    // bool (int Index, ItemInfo Info)
    void execSetItem(FFrame& Stack, void* const Result);
    // (int Index, int Value)
    void execSetItemSkillDisabled(FFrame& Stack, void* const Result);
    // The inventory's usability rule; an empty class list changes nothing.
    void execSetItemUsability(FFrame& Stack, void* const Result);
    // (int Rows)
    void execSetRow(FFrame& Stack, void* const Result);
    // (int Index)
    void execSetSelectedNum(FFrame& Stack, void* const Result);
    // (int Index, bool Toggled)
    void execSetToggleEffect(FFrame& Stack, void* const Result);
    // (bool Show)
    void execShowScrollBar(FFrame& Stack, void* const Result);
    // (int Index1, int Index2): negative indexes do nothing.
    void execSwapItems(FFrame& Stack, void* const Result);
};

// The handle's natives of the same names, on the item grid named first; SetItem returns nothing.
class PANDREL_API UUIAPI_ITEMWINDOW : public UUIAPI_WINDOW
{
    DECLARE_SCRIPT_CLASS(UUIAPI_ITEMWINDOW, UUIAPI_WINDOW)

    void execAddItem(FFrame& Stack, void* const Result);
    void execClear(FFrame& Stack, void* const Result);
    void execClearSelect(FFrame& Stack, void* const Result);
    void execDeleteItem(FFrame& Stack, void* const Result);
    void execFindItem(FFrame& Stack, void* const Result);
    void execFindItemByClassID(FFrame& Stack, void* const Result);
    void execGetItem(FFrame& Stack, void* const Result);
    void execGetItemNum(FFrame& Stack, void* const Result);
    void execGetSelectedItem(FFrame& Stack, void* const Result);
    void execGetSelectedNum(FFrame& Stack, void* const Result);
    void execSetFaded(FFrame& Stack, void* const Result);
    void execSetIconIndex(FFrame& Stack, void* const Result);
    void execSetItem(FFrame& Stack, void* const Result);
    void execSetToggleEffect(FFrame& Stack, void* const Result);
    void execShowScrollBar(FFrame& Stack, void* const Result);
};
