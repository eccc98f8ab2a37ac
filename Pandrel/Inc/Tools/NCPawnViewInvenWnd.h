// The pawn viewer's two views of an item tab: a grid of item icons (NCPawnView_InvenItemWnd) and
// a list of item names (NCPawnView_InvenTextWnd). A right click or a double click on an icon, or a
// click on a name, puts the item on the viewer's selected character or takes it off; an icon
// dragged out of the grid is placed in the world.
#pragma once

#include "ItemWindows/NCInvenItemWnd.h"

class NCListBox;

// The equipment slots of a roster record that the pawn viewer's windows use.
namespace PawnViewSlots
{
enum : INT
{
    SlotHead = 6,
    SlotBothHands = 7,
    SlotFullBodyA = 8,
    SlotFullBodyB = 9,
    SlotHairAccessory = 10,
    SlotGloves = 32,
    SlotChest = 33,
    SlotLegs = 34,
    SlotFeet = 35,
    SlotBack = 36,
    SlotAccessoryA = 37,
    SlotAccessoryB = 38,
    SlotRightHand = 39,
    SlotLeftHand = 40,
};
}
class User;

class PANDREL_API NCPawnView_InvenItemWnd : public NCInvenItemWnd
{
    DECLARE_SCRIPT_CLASS(NCPawnView_InvenItemWnd, NCInvenItemWnd)

public:
    static constexpr INT Columns = 7;
    static constexpr INT DragCursor = 4;

    // An inventory grid of 7 columns, gaps 5 and 3.
    NCPawnView_InvenItemWnd();

    // The grid's creation, then its tooltips of type "InventoryPawnViewer".
    INT OnCreate() override;

    // The hovered cell; while the grid has the focus the cursor follows the drag state.
    INT OnMouseMove(WPARAM wParam, LPARAM Point) override;
    // A drag released outside the grid places the item in the world; the drag state is reset.
    INT OnLButtonUp(WPARAM wParam, LPARAM Point) override;
    // Puts the pointed item on the selected character, or takes it off.
    INT OnRButtonDown(WPARAM wParam, LPARAM Point) override;
    // As a right click at the same point.
    INT OnLButtonDblClick(WPARAM wParam, LPARAM Point) override;
    INT DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam) override;

    // Empties the slots that an item of the slot cannot be worn with.
    static void ClearProperSlot(User& Record, INT Slot);
    // Puts the item in the slot that the item's slot maps to, or takes it out.
    static void EquipOrUnequipProperSlot(User& Record, INT Slot, INT ClassID);
};

class PANDREL_API NCPawnView_InvenTextWnd : public NCWnd
{
    DECLARE_SCRIPT_CLASS(NCPawnView_InvenTextWnd, NCWnd)

public:
    static constexpr INT ListControlID = 245;
    static constexpr INT KeptRows = 3000;
    static constexpr INT ShownRows = 11;

    // The list box at (0, 0, 273, 140).
    INT OnCreate() override;
    INT OnDestroy() override;
    // A click on a row (0x501 from the list box) to OnInvenItemList.
    INT DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam) override;

    // Puts the item of the row on the selected character, or takes it off. 1.
    virtual INT OnInvenItemList(INT Row);

    NCListBox* GetListBox() const { return m_pListBox; }

private:
    NCListBox* m_pListBox = nullptr;
};
