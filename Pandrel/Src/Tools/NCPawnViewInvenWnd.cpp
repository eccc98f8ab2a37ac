// The pawn viewer's item panes: the icon grid with its slot rules and its drag into the world, and
// the list of item names.
#include "Tools/NCPawnViewInvenWnd.h"

#include "Console/NConsoleWnd.h"
#include "Controls/NCComboBox.h"
#include "GameEngine.h"
#include "ItemWindows/NCItem.h"
#include "TextControls/NCListBox.h"
#include "Tools/NCPawnViewCharacterSelectWnd.h"
#include "Tools/NCPawnViewerWnd.h"
#include "UserRecord.h"
#include "Window/NCConsole.h"

// Lets the pawn viewer dress the selected character from a grid of item icons or from a list of
// item names. Both panes look up the viewer through the console window, change ItemClassIDs in the
// selected roster record and finish in InvenApply, which ties the record to the player's pawn. The
// grid first empties the slots that conflict with the item, then toggles it and updates the pawn's
// weapon memory; the list follows a shorter rule of its own. A list row carries only an index into
// the grid of the same tab, so its data must match that grid's order. Dragging an icon out of the
// grid places the item in the world.
IMPLEMENT_SCRIPT_CLASS(NCPawnView_InvenItemWnd)
IMPLEMENT_SCRIPT_CLASS(NCPawnView_InvenTextWnd)

namespace
{
constexpr INT InvenLeftDoubleClick = 0x203;
constexpr INT InvenGapX = 5;
constexpr INT InvenGapY = 3;
const TCHAR* const InvenTooltipType = TEXT("InventoryPawnViewer");
constexpr INT InvenNormalCursor = 0;
constexpr DWORD InvenListStyle = 32;

using namespace PawnViewSlots;

// Null when the console window, the console or a viewer of the right class is absent, so callers
// test the result first.
NCPawnViewerWnd* InvenViewer()
{
    NCConsole* Root = GConsoleWnd ? GConsoleWnd->GetConsole() : nullptr;
    return Root ? Cast<NCPawnViewerWnd>(Root->GetPawnViewerWnd()) : nullptr;
}

// The viewer's selected roster index; -1 without a viewer.
INT InvenSelectedIndex(NCPawnViewerWnd* Viewer)
{
    NCPawnView_CharacterSelectWnd* Select = Viewer ? Viewer->GetCharacterSelectWnd() : nullptr;
    return Select ? Select->GetSelectedRosterIndex() : -1;
}

// Returns a reference, so one call serves for reading and writing. An index outside 0 to
// ItemSlotCount - 1 gives a shared dummy that is set back to 0 on each such call: a write through
// it never reaches the record, and the next lookup reads 0 again.
INT& SlotOf(User& Record, INT Slot)
{
    static INT Outside = 0;
    if (Slot >= 0 && Slot < User::ItemSlotCount)
        return Record.ItemClassIDs[Slot];
    Outside = 0;
    return Outside;
}

void EmptySlot(User& Record, INT Slot)
{
    SlotOf(Record, Slot) = 0;
}

// An item already in the slot comes off; otherwise it goes on.
void ToggleSlot(User& Record, INT Slot, INT ClassID)
{
    // With 57 in the slot, ClassID 57 leaves 0 and ClassID 80 leaves 80. A slot out of range
    // toggles only the dummy of SlotOf.
    INT& Held = SlotOf(Record, Slot);
    Held = Held == ClassID ? 0 : ClassID;
}

// The record on the player's pawn, and the viewer's names of the item.
void InvenApply(NCPawnViewerWnd& Viewer, User& Record, INT ClassID, INT RosterIndex)
{
    // Assigned even when null, so a record never keeps an older pawn past this point. Without a
    // pawn the slot changes still stay in the record.
    Record.Pawn = GConsoleWnd ? GConsoleWnd->GetPlayerSelfPawn() : nullptr;
    if (Record.Pawn)
        Record.SetPawnResource(0);
    Viewer.SetItemInfo(ClassID, RosterIndex);
}
}

NCPawnView_InvenItemWnd::NCPawnView_InvenItemWnd() : NCInvenItemWnd(Columns)
{
    SetGapX(InvenGapX);
    SetGapY(InvenGapY);
}

INT NCPawnView_InvenItemWnd::OnCreate()
{
    guard(NCPawnView_InvenItemWnd::OnCreate);
    const INT Result = NCInvenItemWnd::OnCreate();
    SetTooltipType(InvenTooltipType);
    return Result;
    unguard;
}

// Empties the slots that cannot be filled together with an item of this slot. It leaves alone the
// slot that EquipOrUnequipProperSlot tests next, because that value decides whether the item goes
// on or comes off.
void NCPawnView_InvenItemWnd::ClearProperSlot(User& Record, INT Slot)
{
    switch (Slot)
    {
    case SlotBothHands:
        EmptySlot(Record, SlotRightHand);
        EmptySlot(Record, SlotLeftHand);
        break;
    case SlotFullBodyA:
        EmptySlot(Record, SlotLegs);
        break;
    case SlotFullBodyB:
        EmptySlot(Record, SlotLegs);
        EmptySlot(Record, SlotGloves);
        EmptySlot(Record, SlotFeet);
        break;
    case SlotHairAccessory:
        EmptySlot(Record, SlotAccessoryB);
        break;
    case SlotAccessoryA:
        EmptySlot(Record, SlotHairAccessory);
        break;
    case SlotAccessoryB:
        // A hair accessory is stored under one ClassID in both SlotHairAccessory and
        // SlotAccessoryA. Equal values mean that A belongs to that item and goes with it: 300 and
        // 300 are both emptied, while 0 and 300 leave A at 300. The comparison has to come before
        // SlotHairAccessory is emptied.
        if (SlotOf(Record, SlotHairAccessory) == SlotOf(Record, SlotAccessoryA))
            EmptySlot(Record, SlotAccessoryA);
        EmptySlot(Record, SlotHairAccessory);
        break;
    case SlotRightHand:
    case SlotLeftHand:
        EmptySlot(Record, SlotBothHands);
        break;
    default:
        break;
    }
}

void NCPawnView_InvenItemWnd::EquipOrUnequipProperSlot(User& Record, INT Slot, INT ClassID)
{
    switch (Slot)
    {
    // Full-body items are kept in SlotChest, so a chest piece and a full-body piece replace each
    // other without a clearing rule.
    case SlotFullBodyA:
    case SlotFullBodyB:
        ToggleSlot(Record, SlotChest, ClassID);
        break;
    case SlotHairAccessory:
        // SlotAccessoryA alone tells whether the item is on. With 300 there, ClassID 300 empties
        // all three slots; with 40 there, 300 is written to both A and SlotHairAccessory.
        if (SlotOf(Record, SlotAccessoryA) == ClassID)
        {
            EmptySlot(Record, SlotAccessoryA);
            EmptySlot(Record, SlotAccessoryB);
            EmptySlot(Record, SlotHairAccessory);
        }
        else
        {
            SlotOf(Record, SlotAccessoryA) = ClassID;
            SlotOf(Record, SlotHairAccessory) = ClassID;
        }
        break;
    default:
        ToggleSlot(Record, Slot, ClassID);
        break;
    }
}

INT NCPawnView_InvenItemWnd::OnRButtonDown(WPARAM, LPARAM Point)
{
    guard(NCPawnView_InvenItemWnd::OnRButtonDown);
    const INT Index = GetPointedNum(PointLParamX(Point), PointLParamY(Point), 1, 1);
    NCItem* Item = GetItem(Index);
    if (!Item)
        return 1;
    // The drag code in OnMouseMove and OnLButtonUp reads this index, so it is set even when no
    // viewer or record is found below.
    m_nSelectedIndex = Index;
    ClearSelect();
    Item->SetSelect();
    NCPawnViewerWnd* Viewer = InvenViewer();
    const INT RosterIndex = InvenSelectedIndex(Viewer);
    User* Record = Viewer ? Viewer->GetRosterRecord(RosterIndex) : nullptr;
    if (!Record)
        return 1;
    // The low 32 bits name the slot, and the high half is looked at only for the weapon memory.
    // For example, 0x100000003 gives Slot 3 and High 1.
    const INT Slot = static_cast<INT>(Item->SlotBitType & 0xFFFFFFFF);
    const INT High = static_cast<INT>(static_cast<QWORD>(Item->SlotBitType) >> 32);
    ClearProperSlot(*Record, Slot);
    EquipOrUnequipProperSlot(*Record, Slot, Item->ClassID);
    // The weapon memory of the record's current pawn; a record without a pawn has none. A record
    // keeps the pawn it was last dressed on, which a later spawn may have destroyed: only the
    // player's own pawn is taken for current.
    APawn* PlayerPawn = GConsoleWnd ? GConsoleWnd->GetPlayerSelfPawn() : nullptr;
    // This has to run before InvenApply, which overwrites Record->Pawn. Two null pawns compare
    // equal but still give null, so the block is skipped.
    if (APawn* Previous = Record->Pawn == PlayerPawn ? PlayerPawn : nullptr)
    {
        // An ID of 0 is not remembered, so empty hands do not wipe out the earlier weapon.
        if (Previous->WeaponClassID > 0)
            Previous->PreviousWeaponClassID = Previous->WeaponClassID;
        if (High == 0)
        {
            if (Slot == SlotBothHands)
            {
                // The toggle has already run, so the slot holds the new ID or 0. Putting on 500
                // sets the pawn's weapon and SlotRightHand to 500; a second click sets both to 0.
                Previous->WeaponClassID = Record->ItemClassIDs[SlotBothHands];
                Record->ItemClassIDs[SlotRightHand] = Record->ItemClassIDs[SlotBothHands];
            }
            else if (Slot == SlotRightHand || Slot == SlotLeftHand)
            {
                Previous->WeaponClassID = Record->ItemClassIDs[Slot];
            }
        }
    }
    InvenApply(*Viewer, *Record, Item->ClassID, RosterIndex);
    return 1;
    unguard;
}

INT NCPawnView_InvenItemWnd::OnLButtonDblClick(WPARAM wParam, LPARAM Point)
{
    return OnRButtonDown(wParam, Point);
}

INT NCPawnView_InvenItemWnd::DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam)
{
    // The base window gets the message first; a double click is acted on only if it was left
    // unhandled there.
    if (NCScrollWnd::DispatchWndMsg(Msg, wParam, lParam))
        return 1;
    return Msg == InvenLeftDoubleClick && OnLButtonDblClick(wParam, lParam) ? 1 : 0;
}

INT NCPawnView_InvenItemWnd::OnMouseMove(WPARAM, LPARAM Point)
{
    guard(NCPawnView_InvenItemWnd::OnMouseMove);
    // The pointed index follows the mouse even without focus; the drag state below changes only
    // while this window has it.
    m_nPointedIndex = GetPointedNum(PointLParamX(Point), PointLParamY(Point), 1, 1);
    if (GetFocusedHandle() != m_pHandle || !GConsoleWnd)
        return 1;
    if (m_bDragArmed)
    {
        if (NCItem* Item = GetItem(m_nSelectedIndex))
            GConsoleWnd->SetDragDropState(1, Item, Item->GetIconTex(), this);
        return 1;
    }
    GConsoleWnd->SetDragDropState(NConsoleWnd::DDS_None, nullptr, nullptr, nullptr);
    NCObject::SetQvCursor(InvenNormalCursor, nullptr);
    return 1;
    unguard;
}

INT NCPawnView_InvenItemWnd::OnLButtonUp(WPARAM, LPARAM Point)
{
    guard(NCPawnView_InvenItemWnd::OnLButtonUp);
    NCItem* Item = GetItem(m_nSelectedIndex);
    const NCRect Rect = GetWindowRect();
    const FLOAT X = static_cast<FLOAT>(PointLParamX(Point));
    const FLOAT Y = static_cast<FLOAT>(PointLParamY(Point));
    // The left and top edges count as inside, the right and bottom ones as outside: with X 100 and
    // Width 50, 149 is inside and 150 outside.
    const UBOOL bOutside = X < Rect.X || Y < Rect.Y || X >= Rect.X + Rect.Width || Y >= Rect.Y + Rect.Height;
    if (Item && m_bDragArmed && !GDragCursorLock && bOutside)
    {
        UGameEngine* Engine = GConsoleWnd ? GConsoleWnd->GetEngine() : nullptr;
        NCPawnViewerWnd* Viewer = InvenViewer();
        User* Record = Viewer ? Viewer->GetRosterRecord(InvenSelectedIndex(Viewer)) : nullptr;
        if (Engine)
        {
            UGameEngine::FPlacedItem Placed;
            Placed.ClassID = Item->ClassID;
            Placed.Count = 1;
            // The drop point is the engine's pointer location; the mouse message only decides
            // whether the button was released outside the grid.
            const FVector Location = Engine->PointerLocation;
            Engine->PlaceItem(Record, Placed, Location, FVector());
        }
    }
    // Runs on every release, whether or not an item was placed, so that the next mouse move does
    // not go on dragging.
    m_bDragArmed = 0;
    NCObject::ClearDragCursorLock();
    if (GConsoleWnd)
        GConsoleWnd->SetDragDropState(NConsoleWnd::DDS_None, nullptr, nullptr, nullptr);
    NCObject::SetQvCursor(InvenNormalCursor, nullptr);
    return 1;
    unguard;
}

// The list of names.

INT NCPawnView_InvenTextWnd::OnCreate()
{
    guard(NCPawnView_InvenTextWnd::OnCreate);
    NCWnd::OnCreate();
    auto* List = new NCListBox(KeptRows, ShownRows);
    List->SetControlID(ListControlID);
    List->SetPosition(0.f, 0.f, 273.f, 140.f);
    // Until registration succeeds the list belongs to this method, which deletes it on failure.
    // m_pListBox is set only afterwards.
    if (!RegisterChildWindow(List, InvenListStyle))
    {
        delete List;
        return 1;
    }
    m_pListBox = List;
    List->SetDrawOffset(1, 1);
    List->SetLineGap(1);
    return 1;
    unguard;
}

INT NCPawnView_InvenTextWnd::OnDestroy()
{
    m_pListBox = nullptr;
    return NCWnd::OnDestroy();
}

INT NCPawnView_InvenTextWnd::DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam)
{
    guard(NCPawnView_InvenTextWnd::DispatchWndMsg);
    if (NCWnd::DispatchWndMsg(Msg, wParam, lParam))
        return 1;
    // The list box reports through wParam as its control ID and lParam as the chosen row.
    if (Msg == WM_NC_NOTIFY && static_cast<INT>(wParam) == ListControlID)
        return OnInvenItemList(static_cast<INT>(lParam));
    return 0;
    unguard;
}

INT NCPawnView_InvenTextWnd::OnInvenItemList(INT Row)
{
    guard(NCPawnView_InvenTextWnd::OnInvenItemList);
    NCPawnViewerWnd* Viewer = InvenViewer();
    if (!Viewer)
        return 1;
    const INT Tab = Viewer->GetCurrentTab();
    NCPawnView_InvenTextWnd* Pane = Viewer->GetItemTextPane(Tab);
    NCPawnView_InvenItemWnd* Grid = Viewer->GetItemGrid(Tab);
    NCListBox* List = Pane ? Pane->GetListBox() : nullptr;
    // A row's datum is the index of its item in the tab's grid.
    NCItem* Item = List && Grid ? Grid->GetItem(List->GetItemData(Row)) : nullptr;
    const INT RosterIndex = InvenSelectedIndex(Viewer);
    User* Record = Viewer->GetRosterRecord(RosterIndex);
    if (!Item || !Record)
        return 1;
    // The whole slot value is the slot here; a value with a high half names no slot.
    const SQWORD Whole = Item->SlotBitType;
    // The range is tested at 64 bits before narrowing, since casting 0x100000003 first would turn
    // it into slot 3. With -1 the toggle below touches only the dummy, so no slot changes, but
    // InvenApply still runs.
    const INT Slot = Whole >= 0 && Whole < User::ItemSlotCount ? static_cast<INT>(Whole) : -1;
    // Only the hand slots exclude each other here. Other items are toggled in the slot they name,
    // without the grid's chest and accessory rules, and the weapon memory is not updated.
    if (Slot == SlotBothHands)
    {
        EmptySlot(*Record, SlotRightHand);
        EmptySlot(*Record, SlotLeftHand);
    }
    else if (Slot == SlotRightHand || Slot == SlotLeftHand)
    {
        EmptySlot(*Record, SlotBothHands);
    }
    ToggleSlot(*Record, Slot, Item->ClassID);
    InvenApply(*Viewer, *Record, Item->ClassID, RosterIndex);
    return 1;
    unguard;
}
