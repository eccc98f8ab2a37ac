// The pawn viewer's main window: its children, the roster, the item panes, the dressed character
// kept in the ini file, and the notifications of its controls. The world commands are in
// NCPawnViewerWorldCommands.cpp.
#include "Tools/NCPawnViewerWnd.h"

#include "Config.h"
#include "Controls/NCButton.h"
#include "Controls/NCCheckBox.h"
#include "Controls/NCColorSelectionCtrl.h"
#include "Controls/NCComboBox.h"
#include "Controls/NCTabControl.h"
#include "Console/NConsoleWnd.h"
#include "DefaultCharacters.h"
#include "GameData.h"
#include "ItemData.h"
#include "ItemWindows/NCItem.h"
#include "ItemWindows/NCItemInfo.h"
#include "TextControls/NCEditBox.h"
#include "TextControls/NCListBox.h"
#include "Tools/NCPawnViewCharacterSelectWnd.h"
#include "Tools/NCPawnViewInvenWnd.h"
#include "Tools/NCPawnViewerHairChangeWnd.h"
#include "Tools/NCPawnViewerSimulationMesh.h"
#include "Tools/NCPawnViewerSimulationMeshPages.h"
#include "Tools/NCPawnViewerSimulator.h"
#include "UserRecord.h"
#include "Window/NCGDevice.h"

IMPLEMENT_SCRIPT_CLASS(NCPawnViewerWnd)

namespace
{
const TCHAR* const ViewerBandATexture = TEXT("QvUI.QuestWnd.questBack3");
const TCHAR* const ViewerBandBTexture = TEXT("QvUI.etcWnd.OptionBack");
const TCHAR* const ViewerButtonTexture = TEXT("QvUI_ch3.button.SmallButton2");
const TCHAR* const ViewerButtonDownTexture = TEXT("QvUI_ch3.button.SmallButton2_Down");
const TCHAR* const ViewerTabTexture = TEXT("QvUI.Pandrel.Tab2");
const TCHAR* const ViewerTabPushedTexture = TEXT("QvUI.Pandrel.Tab1");
const TCHAR* const ViewerNoIcon = TEXT("Icon.NoImage");
constexpr DWORD ViewerItemRowColor = 0xFFDCDCDC;
constexpr DWORD ViewerNameTextColor = 0xFFFFFF00;
constexpr INT ViewerGridCapacity = 80;
constexpr DWORD ViewerControlStyle = 2;
constexpr DWORD ViewerGridStyle = 48;
constexpr DWORD ViewerTextPaneStyle = 16;
constexpr DWORD ViewerCharacterSelectStyle = 8;
constexpr INT ViewerTabHeight = 16;
constexpr INT ViewerItemTabWidth = 29;

using namespace PawnViewSlots;

// The equipment keys of the ini file, in the order they are written.
const struct
{
    const TCHAR* Key;
    INT Slot;
} ViewerEquipmentKeys[] = {
    {TEXT("ST_HEAD"), SlotHead},     {TEXT("ST_RHAND"), SlotRightHand}, {TEXT("ST_LHAND"), SlotLeftHand},
    {TEXT("ST_GLOVES"), SlotGloves}, {TEXT("ST_CHEST"), SlotChest},     {TEXT("ST_LEGS"), SlotLegs},
    {TEXT("ST_FEET"), SlotFeet},     {TEXT("ST_BACK"), SlotBack},       {TEXT("ST_RLHAND"), SlotBothHands},
};

// The slots the reset button empties.
constexpr INT ViewerResetSlots[] = {SlotHead,     SlotBothHands, SlotGloves,    SlotChest,   SlotLegs,
                                    SlotFeet,     SlotBack,      SlotRightHand, SlotLeftHand};

// The name list's rows: race (0 to 4 the game data's list, 5 and 6 its further names), gender,
// class kind and the mesh type kept as the row's reserved value.
const struct
{
    INT Race;
    INT Gender;
    INT ClassKind;
    INT MeshType;
} ViewerCharacterRows[] = {
    {0, 0, 0, 0},  {0, 1, 0, 1},  {0, 0, 1, 8},  {0, 1, 1, 9},  {1, 0, 0, 6},  {1, 1, 0, 7},
    {1, 0, 1, 6},  {1, 1, 1, 7},  {2, 0, 0, 2},  {2, 1, 0, 3},  {2, 0, 1, 2},  {2, 1, 1, 3},
    {3, 0, 0, 10}, {3, 1, 0, 11}, {3, 0, 1, 12}, {3, 1, 1, 13}, {4, 0, 0, 4},  {4, 1, 0, 5},
    {5, 0, 0, 14}, {5, 1, 0, 15}, {6, 0, 0, 16}, {6, 1, 0, 17}, {6, 0, 1, 16}, {6, 1, 1, 17},
};

// The hand-kind combo box's entries; entry 6 stands for hand kind 7.
const TCHAR* const ViewerHandKindEntries[] = {
    TEXT("0(HAND)"), TEXT("1(1HS)"), TEXT("2(2HS)"), TEXT("3(DUAL)"), TEXT("4(POLE)"), TEXT("5(BOW)"), TEXT("7(DUALFIST)"),
};
constexpr INT ViewerDualHandKind = 3;

void SetSlot(User& Record, INT Slot, INT ClassID)
{
    // Callers pass an item's body part as the slot, and a value outside the record's slots is
    // ignored here without notice.
    if (Slot >= 0 && Slot < User::ItemSlotCount)
        Record.ItemClassIDs[Slot] = ClassID;
}

// The text into a fixed buffer of the window, cut to fit.
void CopyName(TCHAR (&Buffer)[NCPawnViewerWnd::NameLength], const FString& Text)
{
    // One place is kept for the closing zero, so at most NameLength - 1 characters are copied.
    const INT Length = Text.Len() < NCPawnViewerWnd::NameLength - 1 ? Text.Len() : NCPawnViewerWnd::NameLength - 1;
    for (INT Index = 0; Index < Length; ++Index)
        Buffer[Index] = Text[Index];
    Buffer[Length] = 0;
}

FString CharacterKindName(const FQvGameData::FCharacterKindNames& Names, INT Race)
{
    // The two lists are joined into one numbering: race 4 is the last entry taken from RaceNames
    // and race 5 is the first of FurtherRaceNames. Only the first list is checked for a missing
    // name.
    if (Race < 5)
        return Names.RaceNames.IsValidIndex(Race) ? Names.RaceNames[Race] : FString();
    return Names.FurtherRaceNames[Race - 5];
}
}

NCPawnViewerWnd::NCPawnViewerWnd()
{
    // The roster gets its full size here, before any window exists, so records can be looked up by
    // index at once. AddAllCharacter later resets them in place.
    m_Roster.Reserve(RosterSize);
    for (INT Index = 0; Index < RosterSize; ++Index)
        m_Roster.AddItem(User());
    // -1 means that no weapon has been met yet for this hand kind; GetItemTabIndex fills an entry
    // only while it holds -1.
    for (INT& Weapon : m_FirstWeapons)
        Weapon = -1;
}

// Returns null for an index outside the roster, which also covers a combo box without a selection.
// The pointer goes into m_Roster, so the caller must not delete it.
User* NCPawnViewerWnd::GetRosterRecord(INT RosterIndex)
{
    return RosterIndex >= 0 && RosterIndex < RosterSize && m_Roster.IsValidIndex(RosterIndex) ? &m_Roster[RosterIndex]
                                                                                               : nullptr;
}

NCPawnView_CharacterSelectWnd* NCPawnViewerWnd::GetCharacterSelectWnd() const
{
    return m_pCharacterSelectWnd;
}

// The selection lives in the character selection window, so without that window there is no
// selected record and the equipment handlers do nothing.
User* NCPawnViewerWnd::GetSelectedRecord()
{
    return m_pCharacterSelectWnd ? GetRosterRecord(m_pCharacterSelectWnd->GetSelectedRosterIndex()) : nullptr;
}

NCPawnView_InvenItemWnd* NCPawnViewerWnd::GetItemGrid(INT Tab) const
{
    return Tab >= 0 && Tab < ItemTabCount ? m_pItemGrids[Tab] : nullptr;
}

NCPawnView_InvenTextWnd* NCPawnViewerWnd::GetItemTextPane(INT Tab) const
{
    return Tab >= 0 && Tab < ItemTabCount ? m_pItemTexts[Tab] : nullptr;
}

NCWnd* NCPawnViewerWnd::GetToolPage(INT Index) const
{
    return Index >= 0 && Index < ToolPageCount ? m_pToolPages[Index] : nullptr;
}

// Window operations.

void NCPawnViewerWnd::ShowWindow()
{
    guard(NCPawnViewerWnd::ShowWindow);
    // The character selection window is a child of the root window, not of this one, so it has to
    // be shown and hidden by hand along with the viewer.
    if (m_pCharacterSelectWnd)
        m_pCharacterSelectWnd->ShowWindow();
    NCWnd::ShowWindow();
    // Brings the item panes back to one visible view, the current tab's grid or text list, after
    // the window itself is shown.
    OnGraphicViewCheck();
    if (m_pItemTabs)
        m_pItemTabs->ViewSetup();
    if (m_pToolTabs)
        m_pToolTabs->ViewSetup();
    unguard;
}

void NCPawnViewerWnd::HideWindow()
{
    guard(NCPawnViewerWnd::HideWindow);
    if (m_pCharacterSelectWnd)
        m_pCharacterSelectWnd->HideWindow();
    NCWnd::HideWindow();
    unguard;
}

// Takes over Child: on failure it is already deleted, and the caller must not touch it again. The
// callers therefore store the pointer only after a result of 1, or clear it after a 0.
UBOOL NCPawnViewerWnd::RegisterControl(NCWindowBase* Child, DWORD Style)
{
    if (RegisterChildWindow(Child, Style))
        return 1;
    delete Child;
    return 0;
}

NCButton* NCPawnViewerWnd::AddButton(INT ControlID, FLOAT X, FLOAT Y, FLOAT Width, FLOAT Height,
                                     const FString& Caption)
{
    auto* Button = new NCButton(ViewerButtonTexture, ViewerButtonDownTexture, 0);
    Button->SetControlID(ControlID);
    Button->SetPosition(X, Y, Width, Height);
    if (!RegisterControl(Button, ViewerControlStyle))
        return nullptr;
    Button->SetButtonName(Caption);
    return Button;
}

NCButton* NCPawnViewerWnd::AddButton(INT ControlID, FLOAT X, FLOAT Y, FLOAT Width, FLOAT Height, INT SystemStringID)
{
    // Builds the button with an empty caption first, then sets the system string by its id. The
    // null test is needed because the other overload returns null for a refused button.
    NCButton* Button = AddButton(ControlID, X, Y, Width, Height, FString());
    if (Button)
        Button->SetButtonName(SystemStringID);
    return Button;
}

NCCheckBox* NCPawnViewerWnd::AddCheckBox(INT ControlID, FLOAT X, FLOAT Y, FLOAT Width, FLOAT Height,
                                         const TCHAR* Caption, UBOOL bChecked)
{
    auto* Box = new NCCheckBox(Caption, bChecked, 0, 0);
    Box->SetControlID(ControlID);
    Box->SetPosition(X, Y, Width, Height);
    if (!RegisterControl(Box, ViewerControlStyle))
        return nullptr;
    Box->SetChecked(bChecked);
    return Box;
}

NCEditBox* NCPawnViewerWnd::AddEditBox(INT ControlID, INT EditType, FLOAT X, FLOAT Y, FLOAT Width, FLOAT Height)
{
    auto* Edit = new NCEditBox(EditType, 0, 1, 0, 0, 0);
    Edit->SetControlID(ControlID);
    Edit->SetPosition(X, Y, Width, Height);
    return RegisterControl(Edit, ViewerControlStyle) ? Edit : nullptr;
}

// Creates the six tool pages in the same place and puts a tab control over them. The order of the
// pages must match the captions in ToolTabs, since both are joined by index.
void NCPawnViewerWnd::CreateToolPages()
{
    m_pToolPages[0] = new NCPawnViewer_MixAnimWnd;
    m_pToolPages[1] = new NCPawnViewer_HairChangeWnd;
    m_pToolPages[2] = new NCPawnViewer_Simulator;
    m_pToolPages[3] = new NCPawnViewer_SimulationMesh;
    m_pToolPages[4] = new NCPawnViewer_SimulationMeshForce;
    m_pToolPages[5] = new NCPawnViewer_SimulationMeshOffset;
    // The loop variable is a reference to the pointer, so clearing it after a refused registration
    // clears the array entry and no deleted page stays behind.
    for (NCWnd*& Page : m_pToolPages)
    {
        Page->SetPosition(0.f, 53.f, 290.f, 236.f);
        if (!RegisterControl(Page, ViewerControlStyle))
            Page = nullptr;
    }
    auto* Tabs = new NCTabControl;
    Tabs->SetControlID(ID_ToolTabControl);
    Tabs->SetPosition(2.f, 30.f, 300.f, 16.f);
    if (!RegisterControl(Tabs, ViewerControlStyle))
        return;
    m_pToolTabs = Tabs;
    const struct
    {
        const TCHAR* Caption;
        INT Width;
    } ToolTabs[ToolPageCount] = {
        {TEXT("조합스킬"), 55}, {TEXT("헤어메쉬"), 55}, {TEXT("Test"), 42},
        {TEXT("Simul"), 44},    {TEXT("Force"), 44},    {TEXT("Offset"), 48},
    };
    // Runs after all the pages are registered, because each tab is handed the page it stands for.
    // The widths add up to 288 and fit the control's 300.
    for (INT Index = 0; Index < ToolPageCount; ++Index)
        Tabs->AddTabControl(ToolTabs[Index].Caption, m_pToolPages[Index], ToolTabs[Index].Width, ViewerTabHeight,
                            ViewerTabTexture, ViewerTabPushedTexture, 0, -1, 0, 0);
}

// Gives each item tab two panes on the same spot, a grid of icons and a text list. Only the grid
// is handed to the tab control; which of the two is visible is settled by HideAllItemPanes and
// ShowCurrentItemPane.
void NCPawnViewerWnd::CreateItemPanes()
{
    for (INT Tab = 0; Tab < ItemTabCount; ++Tab)
    {
        auto* Grid = new NCPawnView_InvenItemWnd;
        Grid->SetPosition(16.f, 317.f, 272.f, 140.f);
        if (RegisterControl(Grid, ViewerGridStyle))
            m_pItemGrids[Tab] = Grid;
        auto* Text = new NCPawnView_InvenTextWnd;
        Text->SetPosition(15.f, 317.f, 272.f, 140.f);
        if (RegisterControl(Text, ViewerTextPaneStyle))
            m_pItemTexts[Tab] = Text;
    }
    auto* Tabs = new NCTabControl;
    Tabs->SetControlID(ID_ItemTabControl);
    Tabs->SetPosition(10.f, 291.f, 232.f, 16.f);
    if (!RegisterControl(Tabs, ViewerControlStyle))
        return;
    m_pItemTabs = Tabs;
    // Captions: system strings, or texts where the id is 0.
    const struct
    {
        INT SystemStringID;
        const TCHAR* Caption;
    } ItemTabs[ItemTabCount] = {
        {38, nullptr}, {39, nullptr}, {37, nullptr}, {40, nullptr},
        {230, nullptr}, {0, TEXT("무기")}, {49, nullptr}, {0, TEXT("검색")},
    };
    // The position of a tab here is the number GetItemTabIndex returns, so reordering the captions
    // means changing that method too. Eight tabs of width 29 fill the control's 232.
    for (INT Tab = 0; Tab < ItemTabCount; ++Tab)
    {
        const FString Caption = ItemTabs[Tab].Caption ? FString(ItemTabs[Tab].Caption)
                                                      : GQvGameData->GetSystemString(ItemTabs[Tab].SystemStringID);
        Tabs->AddTabControl(*Caption, m_pItemGrids[Tab], ViewerItemTabWidth, ViewerTabHeight, ViewerTabTexture,
                            ViewerTabPushedTexture, 0, -1, 0, 0);
    }
}

INT NCPawnViewerWnd::OnCreate()
{
    guard(NCPawnViewerWnd::OnCreate);
    NCWnd::OnCreate();
    AddFrame(1, 0, 0);
    m_pBandA = LoadTexture(ViewerBandATexture, 1);
    m_pBandB = LoadTexture(ViewerBandBTexture, 1);
    for (INT& Weapon : m_FirstWeapons)
        Weapon = -1;
    // The pages and panes come first; the character list at the end needs the selection window
    // made further down.
    CreateToolPages();
    CreateItemPanes();

    // Starts checked, so the item tabs open with the icon grids and not the text lists.
    m_pGraphicViewCheck = AddCheckBox(ID_GraphicViewCheck, 248.f, 292.f, 39.f, 16.f, TEXT("gui"), 1);
    // The character selection window stands at the left of the screen, under the root window.
    if (NCWindowBase* Root = GetRootWindow())
    {
        auto* Select = new NCPawnView_CharacterSelectWnd;
        Select->SetPosition(10.f, 54.f, 235.f, 565.f);
        if (Root->RegisterChildWindow(Select, ViewerCharacterSelectStyle))
            m_pCharacterSelectWnd = Select;
        else
            delete Select;
    }
    auto* HandKinds = new NCComboBox;
    HandKinds->SetControlID(ID_HandKindCombo);
    HandKinds->SetPosition(10.f, 555.f, 70.f, 17.f);
    if (RegisterControl(HandKinds, ViewerControlStyle))
    {
        m_pHandKindCombo = HandKinds;
        // The entries are picked by position, so their order is the hand kind except for the last
        // one, which OnEquipWeaponTypeBtnClick translates.
        for (const TCHAR* Entry : ViewerHandKindEntries)
            HandKinds->AddString(Entry);
    }
    m_pEquipWeaponButton = AddButton(ID_EquipWeaponButton, 85.f, 555.f, 32.f, 16.f, 443);
    AddButton(ID_SaveButton, 127.f, 555.f, 32.f, 16.f, FString(TEXT("저장")));
    AddButton(ID_LoadButton, 169.f, 555.f, 52.f, 16.f, FString(TEXT("불러오기")));
    AddButton(ID_ResetButton, 229.f, 555.f, 42.f, 16.f, FString(TEXT("초기화")));
    m_pSearchEdit = AddEditBox(ID_FindEdit, NCEditBox::EDIT_Default, 10.f, 535.f, 60.f, 16.f);
    AddButton(ID_FindButton, 80.f, 535.f, 32.f, 16.f, FString(TEXT("찾기")));
    AddButton(ID_ReloadItemButton, 122.f, 535.f, 52.f, 16.f, 422);
    m_pTimeStopCheck = AddCheckBox(ID_TimeStopCheck, 182.f, 535.f, 70.f, 16.f, TEXT("시간멈춤"), 0);
    AddButton(ID_DuplicateButton, 10.f, 515.f, 32.f, 16.f, FString(TEXT("소환")));
    AddButton(ID_AttackModeButton, 50.f, 515.f, 52.f, 16.f, FString(TEXT("공격모드")));
    AddButton(ID_TargetAttackedButton, 108.f, 515.f, 52.f, 16.f, FString(TEXT("타겟피격")));
    AddButton(ID_ChangeCharacterButton, 166.f, 515.f, 52.f, 16.f, FString(TEXT("캐릭변경")));
    m_pFaceRotationCheck = AddCheckBox(ID_FaceRotationCheck, 224.f, 517.f, 67.f, 16.f, TEXT("얼굴회전"), 0);
    m_pMapXEdit = AddEditBox(ID_MapXEdit, NCEditBox::EDIT_Number, 10.f, 575.f, 23.f, 16.f);
    m_pMapYEdit = AddEditBox(ID_MapYEdit, NCEditBox::EDIT_Number, 45.f, 575.f, 23.f, 16.f);
    // Tab leads from the first map number to the second. Only the second box has a case in
    // DispatchWndMsg, so Enter there starts the teleport.
    if (m_pMapXEdit && m_pMapYEdit)
        m_pMapXEdit->SetTabOrder(m_pMapYEdit, nullptr);
    AddButton(ID_TeleportButton, 95.f, 575.f, 40.f, 16.f, FString(TEXT("맵변경")));
    m_pInfiniteZoomCheck = AddCheckBox(ID_InfiniteZoomCheck, 235.f, 575.f, 50.f, 16.f, TEXT("무한줌"), 1);
    m_pHourEdit = AddEditBox(ID_HourEdit, NCEditBox::EDIT_Number, 140.f, 575.f, 25.f, 16.f);
    AddButton(ID_ChangeTimeButton, 170.f, 575.f, 52.f, 16.f, FString(TEXT("시간변경")));
    auto* Colors = new NCColorSelectionCtrl;
    Colors->SetControlID(ID_ColorSelection);
    if (RegisterControl(Colors, ViewerControlStyle))
    {
        m_pColorSelection = Colors;
        // The colour control gets its place from an anchor, and the check box is anchored to the
        // control in turn, so it is created only when the control was registered.
        Colors->SetAnchor(1, NCPoint{10.f, 595.f});
        m_pUseColorCheck = AddCheckBox(ID_UseColorCheck, 0.f, 0.f, 16.f, 16.f, TEXT(""), 0);
        if (m_pUseColorCheck)
            m_pUseColorCheck->SetAnchor(4, 6, Colors, NCPoint{5.f, 0.f});
    }

    // The check box starts checked, and setting its state while creating it does not run the
    // handler; this call puts the setting into effect.
    OnInfiniteZoomCheck();
    // Has to come after the selection window was created, because the names go into that window's
    // combo box.
    AddAllCharacter();
    return 1;
    unguard;
}

INT NCPawnViewerWnd::OnDestroy()
{
    guard(NCPawnViewerWnd::OnDestroy);
    // The root window owns the character selection window; the console takes it away with a
    // replaced viewer.
    m_pCharacterSelectWnd = nullptr;
    // The pointers are cleared before the base class tears the window down, so a handler that runs
    // meanwhile finds null and does nothing.
    for (INT Tab = 0; Tab < ItemTabCount; ++Tab)
    {
        m_pItemGrids[Tab] = nullptr;
        m_pItemTexts[Tab] = nullptr;
    }
    for (NCWnd*& Page : m_pToolPages)
        Page = nullptr;
    m_pItemTabs = m_pToolTabs = nullptr;
    m_pSearchEdit = m_pMapXEdit = m_pMapYEdit = m_pHourEdit = nullptr;
    m_pGraphicViewCheck = m_pFaceRotationCheck = m_pInfiniteZoomCheck = m_pTimeStopCheck = m_pUseColorCheck = nullptr;
    m_pColorSelection = nullptr;
    m_pHandKindCombo = nullptr;
    m_pEquipWeaponButton = nullptr;
    return NCWnd::OnDestroy();
    unguard;
}

INT NCPawnViewerWnd::OnPaint(NCGDevice* Device)
{
    guard(NCPawnViewerWnd::OnPaint);
    NCWnd::OnPaint(Device);
    if (!Device)
        return 1;
    Device->SetClip(GetWindowRect());
    Device->SetOrg(m_fX, m_fY);
    Device->DrawTexture(0, 28, 290, 18, 3, 0, 194, 18, m_pBandA, static_cast<BYTE>(255), 0);
    Device->DrawTexture(0, 289, 290, 18, 0, 0, 240, 18, m_pBandA, static_cast<BYTE>(255), 0);
    Device->DrawTexture(0, 28, 290, 261, 0, 0, 240, 261, m_pBandB, static_cast<BYTE>(255), 0);
    Device->DrawTexture(0, 474, 290, 156, 0, 219, 240, 125, m_pBandB, static_cast<BYTE>(255), 0);
    // The item area takes its background from the current view: one texture behind the icon grid,
    // the other behind the text list. A missing check box counts as the text view.
    const UBOOL bGraphic = m_pGraphicViewCheck && m_pGraphicViewCheck->IsChecked();
    Device->DrawTexture(0, 289, 290, 185, 0, 0, 240, 185, bGraphic ? m_pBandA : m_pBandB, static_cast<BYTE>(255), 0);
    if (FontDrawInfo* Own = GetFontDrawInfo())
    {
        // A copy of the font record carries the yellow, so the separators drawn below with the
        // window's own font keep their colour.
        FontDrawInfo Names = *Own;
        Names.Color = ViewerNameTextColor;
        Device->DrawTextW(10, 466, m_MeshName, &Names, 0);
        Device->DrawTextW(10, 483, m_TexNames[0], &Names, 0);
        Device->DrawTextW(10, 500, m_TexNames[1], &Names, 0);
        // The map edit boxes and these separators read as the map file name X_Y.unr.
        FTextSize Size;
        NCGDevice::GetTextSizeTTF(TEXT("_"), Size, Own, 0, 0, nullptr, 0);
        // Centres the text on the 16 high edit boxes: a text 10 high starts at 575 + 3 = 578. The
        // first box ends at 10 + 23 = 33 and the second at 45 + 23 = 68, so the separators at 35
        // and 69 follow them directly.
        const INT Top = 575 + static_cast<INT>((16.f - Size.Height) / 2.f);
        Device->DrawTextW(35, Top, TEXT("_"), Own, 0);
        Device->DrawTextW(69, Top, TEXT(".unr"), Own, 0);
    }
    Device->SetOrg(0.f, 0.f);
    return 1;
    unguard;
}

// Turns the controls' notifications into handler calls. The base class gets each message first,
// and an id without a case returns 0 as not handled.
INT NCPawnViewerWnd::DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam)
{
    guard(NCPawnViewerWnd::DispatchWndMsg);
    if (NCWnd::DispatchWndMsg(Msg, wParam, lParam))
        return 1;
    if (Msg != WM_NC_NOTIFY)
        return 0;
    // What lParam holds depends on the control: a tab index for the item tabs, a notification code
    // for the edit boxes and a colour for the colour selection.
    const INT Value = static_cast<INT>(lParam);
    switch (static_cast<INT>(static_cast<DWORD>(wParam)))
    {
    case ID_FaceRotationCheck:
        return OnFaceRotationCheck();
    case ID_CloseButton:
        return OnCloseBtnClick();
    case ID_ItemTabControl:
        return OnItemTabChanged(Value);
    case ID_GraphicViewCheck:
        return OnGraphicViewCheck();
    case ID_FindButton:
        return OnFindBtnClick();
    case ID_ReloadItemButton:
        return OnReloadItemBtnClick();
    case ID_EquipWeaponButton:
        return OnEquipWeaponTypeBtnClick();
    case ID_FindEdit:
        return OnFindEditBox(Value);
    case ID_MapYEdit:
        return OnTeleportEditBox(Value);
    case ID_DuplicateButton:
        return OnDuplicateBtnClick();
    case ID_AttackModeButton:
        return OnAttackModeBtnClick();
    case ID_TargetAttackedButton:
        return OnTargetAttackedBtnClick();
    case ID_TeleportButton:
        return OnTeleportMapBtnClick();
    case ID_SaveButton:
        return OnItemSaveBtnClick();
    case ID_LoadButton:
        return OnItemLoadBtnClick();
    case ID_ResetButton:
        return OnItemResetBtnClick();
    case ID_InfiniteZoomCheck:
        return OnInfiniteZoomCheck();
    case ID_ChangeCharacterButton:
        return OnChangeCharacterBtnClick();
    case ID_TimeStopCheck:
        return OnTimeStopCheck();
    case ID_ChangeTimeButton:
        return OnChangeTimeBtnClick();
    case ID_ColorSelection:
        return OnColorVariationColorSelected(static_cast<DWORD>(lParam));
    case ID_UseColorCheck:
        return OnColorVariationUseSelectedColor();
    default:
        return 0;
    }
    unguard;
}

// Item panes.

void NCPawnViewerWnd::HideAllItemPanes()
{
    // Both kinds of pane are hidden for every tab, because the view may have changed since they
    // were shown. The list box inside a text pane is hidden on its own as well.
    for (INT Tab = 0; Tab < ItemTabCount; ++Tab)
    {
        if (m_pItemGrids[Tab])
            m_pItemGrids[Tab]->HideWindow();
        if (m_pItemTexts[Tab])
        {
            m_pItemTexts[Tab]->HideWindow();
            if (NCListBox* List = m_pItemTexts[Tab]->GetListBox())
                List->HideWindow();
        }
    }
}

void NCPawnViewerWnd::ShowCurrentItemPane()
{
    // Does nothing for a tab out of range or one whose grid was not created. It does not hide the
    // other panes, so callers run HideAllItemPanes first.
    if (m_nCurrentTab < 0 || m_nCurrentTab >= ItemTabCount || !m_pItemGrids[m_nCurrentTab])
        return;
    if (m_pGraphicViewCheck && m_pGraphicViewCheck->IsChecked())
    {
        m_pItemGrids[m_nCurrentTab]->ShowWindow();
        return;
    }
    if (NCPawnView_InvenTextWnd* Text = m_pItemTexts[m_nCurrentTab])
    {
        if (NCListBox* List = Text->GetListBox())
            List->ShowWindow();
        Text->ShowWindow();
    }
}

// Empties the grid and the text list together, because a row of the list refers to the grid item
// of the same index.
void NCPawnViewerWnd::ClearItemPane(INT Tab)
{
    if (NCPawnView_InvenItemWnd* Grid = GetItemGrid(Tab))
        Grid->Clear();
    if (NCPawnView_InvenTextWnd* Text = GetItemTextPane(Tab))
    {
        if (NCListBox* List = Text->GetListBox())
            List->Clear();
    }
}

INT NCPawnViewerWnd::OnCloseBtnClick()
{
    return 1;
}

INT NCPawnViewerWnd::OnItemTabChanged(INT Tab)
{
    guard(NCPawnViewerWnd::OnItemTabChanged);
    // The tab is stored first, since ShowCurrentItemPane reads it to choose the pane.
    m_nCurrentTab = Tab;
    HideAllItemPanes();
    ShowCurrentItemPane();
    return 1;
    unguard;
}

INT NCPawnViewerWnd::OnGraphicViewCheck()
{
    guard(NCPawnViewerWnd::OnGraphicViewCheck);
    HideAllItemPanes();
    ShowCurrentItemPane();
    return 1;
    unguard;
}

INT NCPawnViewerWnd::AddItem(UINT Tab, const NCItemInfo& Info)
{
    guard(NCPawnViewerWnd::AddItem);
    // Tab is unsigned, so a negative number passed in becomes a very large one and is turned away
    // by this single test.
    if (Tab >= static_cast<UINT>(ItemTabCount))
        return 1;
    NCPawnView_InvenItemWnd* Grid = m_pItemGrids[Tab];
    // An item the grid refuses gets no text row either, which keeps the row numbers equal to the
    // grid indexes. The method returns 1 in every case, so a caller cannot tell whether the item
    // was added.
    if (!Grid || !Grid->AddItem(Info))
        return 1;
    // The text pane's row stands for the grid's item of the same index.
    NCPawnView_InvenTextWnd* Text = m_pItemTexts[Tab];
    NCListBox* List = Text ? Text->GetListBox() : nullptr;
    // The new item is the last one: with 5 items in the grid after adding, its index is 4, and the
    // row stores 4 as its value.
    if (List && Grid->GetItem(Grid->GetItemNum() - 1))
        List->AddString(*Info.Name, ViewerItemRowColor, Grid->GetItemNum() - 1);
    return 1;
    unguard;
}

// Fills the window's item record from a row of the item table. It returns 0 and leaves Out
// untouched when the item has no name.
UBOOL NCPawnViewerWnd::MakeItemInfo(INT ClassID, const FQvItemDataBase& Item, NCItemInfo& Out)
{
    if (Item.Name.Len() == 0)
        return 0;
    Out.Name = Item.Name;
    Out.Description = Item.Description;
    Out.IconName = Item.IconName;
    Out.IconNameEx1 = Item.ExtraIconNames[0];
    Out.IconNameEx2 = Item.ExtraIconNames[1];
    Out.IconNameEx3 = Item.ExtraIconNames[2];
    Out.IconNameEx4 = Item.ExtraIconNames[3];
    Out.AdditionalName = Item.AdditionalName;
    Out.ItemType = Item.ItemKind;
    Out.ClassID = ClassID;
    // Loaded without the black stand-in, so that an icon which does not load shows the no-image one.
    Out.IconTex = Item.IconName.Len() > 0 ? LoadTexture(Item.IconName, 0) : nullptr;
    if (!Out.IconTex)
    {
        // The icon name is replaced together with the texture, so the two keep naming the same
        // picture.
        Out.IconName = ViewerNoIcon;
        Out.IconTex = LoadTexture(ViewerNoIcon, 0);
    }
    Out.SetCombatValues(Item);
    Out.PopMsgNum = Item.PopMsgNum;
    Out.Attribution = Item.Attribution;
    Out.PropertyParams = Item.PropertyParams;
    Out.Weight = Item.Weight;
    Out.CrystalType = Item.CrystalType;
    // Hand, shot and body part values go over for weapons, the armour type and body part for
    // armour. Everything else is treated as a miscellaneous item.
    switch (Item.ItemKind)
    {
    case QVITEM_Weapon:
        Out.WeaponType = Item.WeaponType;
        Out.SoulshotCount = Item.SoulshotCount;
        Out.SpiritshotCount = Item.SpiritshotCount;
        Out.SlotBitType = Item.BodyPart;
        break;
    case QVITEM_Armor:
        Out.ArmorType = Item.ArmorType;
        Out.SlotBitType = Item.BodyPart;
        break;
    default:
        Out.ConsumeType = Item.ConsumeType;
        Out.ItemSubType = Item.EtcItemType;
        // An arrow is not asked whether it is a recipe, so bRecipe keeps its default for arrows.
        if (Item.IsArrow())
            Out.bArrow = 1;
        else
            Out.bRecipe = Item.IsRecipe();
        break;
    }
    return 1;
}

// Picks the tab for an item, from 0 to 6, and also notes the first weapon met for each hand kind.
// Because of that second effect the order of the calls matters: an entry once set is kept, also
// through a reload.
INT NCPawnViewerWnd::GetItemTabIndex(INT ClassID, const FQvItemDataBase& Item)
{
    if (Item.ItemKind == QVITEM_Armor)
    {
        // Armour is sorted by body part, and a part not listed here goes to tab 6 together with
        // the miscellaneous items.
        switch (Item.BodyPart)
        {
        case 6:
            return 4;
        case 8:
        case 9:
        case 33:
            return 0;
        case 34:
            return 1;
        case 32:
            return 2;
        case 35:
            return 3;
        default:
            return 6;
        }
    }
    if (Item.ItemKind == QVITEM_Weapon)
    {
        const INT HandKind = Item.HandKind;
        // Hand kind 3 is noted only from an item worn in both hands; for the other kinds the first
        // weapon in the table counts.
        if (HandKind < HandKindCount && m_FirstWeapons[HandKind] == -1
            && (HandKind != ViewerDualHandKind || Item.BodyPart == SlotBothHands))
            m_FirstWeapons[HandKind] = ClassID;
        return 5;
    }
    return 6;
}

void NCPawnViewerWnd::AddAllItem()
{
    guard(NCPawnViewerWnd::AddAllItem);
    // Filled at most once until OnReloadItemBtnClick clears the flag. Without the item table the
    // flag stays unset, so a later call can still load.
    if (m_bItemsLoaded || !GQvItemData)
        return;
    for (const auto& Row : GQvItemData->GetRows())
    {
        if (!Row.Value)
            continue;
        // A nameless item leaves its record empty but still takes its place in its tab, and a
        // nameless weapon may be the one its hand kind remembers.
        NCItemInfo Info;
        MakeItemInfo(Row.Key, *Row.Value, Info);
        const INT Tab = GetItemTabIndex(Row.Key, *Row.Value);
        AddItem(Tab, Info);
        // The grid's limit grows by one for each table row, so it follows the size of the table
        // and not a fixed number.
        if (NCPawnView_InvenItemWnd* Grid = m_pItemGrids[Tab])
            Grid->SetMaxItem(Grid->GetMaxItem() + 1);
    }
    m_bItemsLoaded = 1;
    unguard;
}

// Searches the whole item table, not just the items now in the panes. Matches go to the search
// tab, and those that belong to the current tab also replace that tab's contents; the reload
// button brings the full list back.
INT NCPawnViewerWnd::OnFindBtnClick()
{
    guard(NCPawnViewerWnd::OnFindBtnClick);
    const TCHAR* Buffer = m_pSearchEdit ? m_pSearchEdit->GetBuffer() : nullptr;
    const FString Search = Buffer ? FString(Buffer) : FString();
    // Runs before the search, so the panes are set up again even when there is no text or no item
    // table.
    HideAllItemPanes();
    ShowCurrentItemPane();
    ClearItemPane(m_nCurrentTab);
    ClearItemPane(SearchTab);
    if (!Buffer || !GQvItemData)
        return 1;
    // A text that does not begin with a number reads as 0.
    const INT Number = appAtoi(Buffer);
    const auto AddFound = [this](INT Tab, const NCItemInfo& Info) {
        AddItem(Tab, Info);
        if (NCPawnView_InvenItemWnd* Grid = GetItemGrid(Tab))
            Grid->SetMaxItem(Grid->GetMaxItem() + 1);
    };
    for (const auto& Row : GQvItemData->GetRows())
    {
        const FQvItemDataBase* Item = Row.Value;
        if (!Item || Item->Name.Len() == 0)
            continue;
        if (Item->Name.InStr(Search) < 0 && Number != Row.Key)
            continue;
        NCItemInfo Info;
        if (!MakeItemInfo(Row.Key, *Item, Info))
            continue;
        AddFound(SearchTab, Info);
        // GetItemTabIndex returns 0 to 6, so with the last tab, the search tab, in front an item
        // is not added to it twice.
        if (GetItemTabIndex(Row.Key, *Item) == m_nCurrentTab)
            AddFound(m_nCurrentTab, Info);
    }
    return 1;
    unguard;
}

INT NCPawnViewerWnd::OnReloadItemBtnClick()
{
    guard(NCPawnViewerWnd::OnReloadItemBtnClick);
    NCWnd::Clear();
    // The search tab keeps its results.
    for (INT Tab = 0; Tab < SearchTab; ++Tab)
        ClearItemPane(Tab);
    // Without clearing the flag AddAllItem would return at once and leave the tabs empty.
    m_bItemsLoaded = 0;
    AddAllItem();
    return 1;
    unguard;
}

INT NCPawnViewerWnd::OnFindEditBox(INT Notification)
{
    // Only the completing notification starts the search; other codes are taken as handled without
    // action.
    return Notification == NCEditBox::NOTIFY_Complete ? OnFindBtnClick() : 1;
}

INT NCPawnViewerWnd::OnTeleportEditBox(INT Notification)
{
    return Notification == NCEditBox::NOTIFY_Complete ? OnTeleportMapBtnClick() : 1;
}

// The selected record's equipment.

void NCPawnViewerWnd::ApplyRecord(User& Record)
{
    // Points the record at the player's current pawn, which may differ from the one it had, and
    // dresses that pawn. Without a player pawn the record keeps its items but has no pawn.
    Record.Pawn = GConsoleWnd ? GConsoleWnd->GetPlayerSelfPawn() : nullptr;
    if (Record.Pawn)
        Record.SetPawnResource(0);
}

INT NCPawnViewerWnd::OnEquipWeaponTypeBtnClick()
{
    guard(NCPawnViewerWnd::OnEquipWeaponTypeBtnClick);
    User* Record = GetSelectedRecord();
    if (!Record)
        return 1;
    const INT Entry = m_pHandKindCombo ? m_pHandKindCombo->GetSelectedNum() : -1;
    // The list has no entry for kind 6, so position 6 means kind 7 while 0 to 5 stand for
    // themselves. No selection gives -1 and ends in the branch that empties the hands.
    const INT HandKind = Entry == 6 ? 7 : Entry;
    const INT ClassID = GetFirstWeapon(HandKind);
    const FQvItemDataBase* Item = ClassID >= 0 && GQvItemData ? GQvItemData->GetItemData(ClassID) : nullptr;
    if (Item && HandKind != 0)
    {
        const INT Slot = Item->BodyPart;
        // A weapon for both hands and the single hand slots exclude each other, so the opposing
        // slots are emptied first. Putting a weapon in the right hand leaves the left hand's item
        // in place.
        if (Slot == SlotBothHands)
        {
            SetSlot(*Record, SlotRightHand, 0);
            SetSlot(*Record, SlotLeftHand, 0);
        }
        else if (Slot == SlotRightHand || Slot == SlotLeftHand)
        {
            SetSlot(*Record, SlotBothHands, 0);
        }
        SetSlot(*Record, Slot, ClassID);
    }
    else
    {
        // Reached for bare hands, for no selection and for a hand kind with no weapon noted: all
        // three hand slots are emptied.
        SetSlot(*Record, SlotRightHand, 0);
        SetSlot(*Record, SlotLeftHand, 0);
        SetSlot(*Record, SlotBothHands, 0);
    }
    ApplyRecord(*Record);
    return 1;
    unguard;
}

// Shows the item's mesh and texture names at the bottom of the window. The record's equipment is
// not changed here.
void NCPawnViewerWnd::SetItemInfo(INT ClassID, INT RosterIndex)
{
    guard(NCPawnViewerWnd::SetItemInfo);
    const FQvItemDataBase* Item = GQvItemData ? GQvItemData->GetItemData(ClassID) : nullptr;
    if (!Item)
        return;
    NCComboBox* Names = m_pCharacterSelectWnd ? m_pCharacterSelectWnd->GetNameComboBox() : nullptr;
    // Armour has a mesh per character type, so the type is read from the name list's row of the
    // same number as the roster index. Weapons do not use it.
    const INT MeshType = Names ? Names->GetReserved(RosterIndex) : -1;
    const UBOOL bWeapon = Item->ItemKind == QVITEM_Weapon;
    const FString Mesh = bWeapon ? Item->GetMeshName(0) : Item->GetMeshNameByType(MeshType);
    // "Package.Mesh" shows as ".Mesh".
    const INT Dot = Mesh.InStr(TEXT("."));
    // The cut starts at the dot and keeps it. A name without a dot is shown whole.
    CopyName(m_MeshName, Dot >= 0 ? Mesh.Mid(Dot) : Mesh);
    for (INT Index = 0; Index < 2; ++Index)
        CopyName(m_TexNames[Index], bWeapon ? Item->GetTexName(0, Index) : Item->GetTexNameByType(MeshType, Index));
    if (bWeapon)
    {
        if (APawn* Pawn = GConsoleWnd ? GConsoleWnd->GetPlayerSelfPawn() : nullptr)
        {
            // The weapon's attribute byte sets the pawn flag word's bit 0x4 (the same bit as the
            // collision switch).
            if (Item->Attribution >= 0)
                Pawn->PawnFlags |= APawn::NoCollisionCheckFlag;
            else
                Pawn->PawnFlags &= ~APawn::NoCollisionCheckFlag;
        }
    }
    unguard;
}

// The ini file.

void NCPawnViewerWnd::ReadEquipment(User& Record) const
{
    for (const auto& Entry : ViewerEquipmentKeys)
    {
        INT ClassID = 0;
        // A key missing from the ini file leaves the record's slot as it was, while a saved 0
        // empties it.
        if (GConfig->GetInt(IniSection, Entry.Key, ClassID, IniFile))
            SetSlot(Record, Entry.Slot, ClassID);
    }
}

INT NCPawnViewerWnd::OnItemSaveBtnClick()
{
    guard(NCPawnViewerWnd::OnItemSaveBtnClick);
    User* Record = GetSelectedRecord();
    if (!Record)
        return 1;
    // Empty slots are written as well, so a later load clears them and does not leave old items
    // on.
    for (const auto& Entry : ViewerEquipmentKeys)
        GConfig->SetInt(IniSection, Entry.Key, Record->ItemClassIDs[Entry.Slot], IniFile);
    // The key holds the roster index, not a race number. InitCharacter reads it back as such. The
    // selection window is known to exist here, since a record was found through it.
    GConfig->SetInt(IniSection, TEXT("Race"), m_pCharacterSelectWnd->GetSelectedRosterIndex(), IniFile);
    GConfig->SetInt(IniSection, TEXT("HairStyle"), Record->GetHairStyle(), IniFile);
    GConfig->SetInt(IniSection, TEXT("HairColor"), Record->GetHairColor(), IniFile);
    GConfig->SetInt(IniSection, TEXT("FaceStyle"), Record->GetFaceStyle(), IniFile);
    GConfig->Flush(1);
    return 1;
    unguard;
}

INT NCPawnViewerWnd::OnItemLoadBtnClick()
{
    guard(NCPawnViewerWnd::OnItemLoadBtnClick);
    User* Record = GetSelectedRecord();
    if (!Record)
        return 1;
    // Only the equipment is read for the button; the saved character, hair and face are used by
    // InitCharacter alone.
    ReadEquipment(*Record);
    // The record is applied to the pawn it has; only the equip button and the start-up load put
    // it on the player's pawn.
    Record->SetPawnResource(0);
    return 1;
    unguard;
}

INT NCPawnViewerWnd::OnItemResetBtnClick()
{
    guard(NCPawnViewerWnd::OnItemResetBtnClick);
    User* Record = GetSelectedRecord();
    if (!Record)
        return 1;
    // These are the same nine slots the ini file keeps; the record's other slots stay as they are.
    for (INT Slot : ViewerResetSlots)
        SetSlot(*Record, Slot, 0);
    Record->SetPawnResource(0);
    return 1;
    unguard;
}

// Brings up the starting character. With LoadItem off it is roster entry 0 with nothing read for
// it; with LoadItem on, the saved roster index, equipment, hair and face are used.
void NCPawnViewerWnd::InitCharacter()
{
    guard(NCPawnViewerWnd::InitCharacter);
    UBOOL bLoadItem = 0;
    GConfig->GetBool(IniSection, TEXT("LoadItem"), bLoadItem, IniFile);
    INT RosterIndex = 0;
    if (bLoadItem)
        GConfig->GetInt(IniSection, TEXT("Race"), RosterIndex, IniFile);
    // The index comes from a file that can be edited, so it is checked before it is used; a bad
    // one is logged and no character is spawned.
    User* Record = GetRosterRecord(RosterIndex);
    if (!Record)
    {
        debugf(TEXT("PawnViewer: the saved character %d is not in the roster"), RosterIndex);
        return;
    }
    // The character is spawned before the saved equipment is read, and ApplyRecord at the end
    // dresses the pawn the player has by then.
    if (m_pCharacterSelectWnd)
        m_pCharacterSelectWnd->SpawnPawnviewerCharacter(RosterIndex);
    if (!bLoadItem)
        return;
    ReadEquipment(*Record);
    INT Value = 0;
    // Each value is set only when its key is present, so one missing key does not affect the
    // others or carry over a value read before.
    if (GConfig->GetInt(IniSection, TEXT("HairStyle"), Value, IniFile))
        Record->SetHairStyle(Value);
    if (GConfig->GetInt(IniSection, TEXT("HairColor"), Value, IniFile))
        Record->SetHairColor(Value);
    if (GConfig->GetInt(IniSection, TEXT("FaceStyle"), Value, IniFile))
        Record->SetFaceStyle(Value);
    ApplyRecord(*Record);
    unguard;
}

void NCPawnViewerWnd::AddAllCharacter()
{
    guard(NCPawnViewerWnd::AddAllCharacter);
    for (INT Index = 0; Index < RosterSize; ++Index)
    {
        User& Record = m_Roster[Index];
        // Clears the whole record, equipment included, before its race, sex and class are set from
        // the table entry of the same index.
        Record.Reset();
        const NPawnClassType& Type = GPawnClassType[Index];
        Record.SetClassType(Type.Race, Type.Sex, Type.Class);
    }
    NCComboBox* Names = m_pCharacterSelectWnd ? m_pCharacterSelectWnd->GetNameComboBox() : nullptr;
    if (!Names)
        return;
    const FQvGameData::FCharacterKindNames& Kinds = GQvGameData->CharacterKindNames;
    // The row order must match the roster, because SetItemInfo uses a roster index to read a row's
    // reserved value: row 2 is race 0, gender 0, class kind 1, and gives mesh type 8. The rows are
    // appended to what the list already holds.
    for (const auto& Row : ViewerCharacterRows)
    {
        const FString Text = FString::Printf(TEXT("%s%s%s"), *CharacterKindName(Kinds, Row.Race),
                                             *Kinds.GenderNames[Row.Gender], *Kinds.ClassKindNames[Row.ClassKind]);
        Names->AddString(*Text, Row.MeshType);
    }
    unguard;
}
