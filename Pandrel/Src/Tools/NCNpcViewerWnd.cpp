// The NPC viewer window: its panes, tabs and search row, the character panel it owns under the
// root window, the weapon list, the item search and the weapons put in the viewer record's hands.
#include "Tools/NCNpcViewerWnd.h"

#include "GameEngine.h"
#include "ItemData.h"
#include "Console/NConsoleWnd.h"
#include "Controls/NCButton.h"
#include "Controls/NCTabControl.h"
#include "ItemWindows/NCItemInfo.h"
#include "TextControls/NCEditBox.h"
#include "Tools/NCNpcViewCharacterSelectWnd.h"
#include "Tools/NCNpcViewInvenItemWnd.h"
#include "Window/NCGDevice.h"

IMPLEMENT_SCRIPT_CLASS(NCNpcViewerWnd)

namespace
{
const TCHAR* const NpcViewerFrameTexture = TEXT("QvUI_CT1.Windows.Windows_DF_Large_Bg");
const TCHAR* const NpcViewerQuestBackTexture = TEXT("QvUI.QuestWnd.questBack3");
const TCHAR* const NpcViewerOptionBackTexture = TEXT("QvUI.etcWnd.OptionBack");
const TCHAR* const NpcViewerTabNormalTexture = TEXT("QvUI.Pandrel.Tab2");
const TCHAR* const NpcViewerTabPushedTexture = TEXT("QvUI.Pandrel.Tab1");
const TCHAR* const NpcViewerButtonTexture = TEXT("QvUI_ch3.button.SmallButton2");
const TCHAR* const NpcViewerButtonDownTexture = TEXT("QvUI_ch3.button.SmallButton2_Down");
constexpr FLOAT NpcViewerTitleHeight = 25.f;
// Both panes lie on the same place; the tabs show one of them.
constexpr FLOAT NpcViewerPaneX = 3.f;
// The panes cover x 3 to 238 and y 64 to 204, which keeps them inside the quest background (240
// wide, y 35 to 220) and above the search row at y 240. Moving one of these means checking the
// others.
constexpr FLOAT NpcViewerPaneY = 64.f;
constexpr FLOAT NpcViewerPaneWidth = 235.f;
constexpr FLOAT NpcViewerPaneHeight = 140.f;
constexpr DWORD NpcViewerPaneStyle = 0x22;
constexpr INT NpcViewerTabWidth = 70;
constexpr INT NpcViewerTabHeight = 16;
// System strings of the tab captions (and of the search button).
constexpr INT NpcViewerWeaponCaption = 2;
constexpr INT NpcViewerSearchCaption = 420;
// The character panel's place and style under the root window.
constexpr FLOAT NpcViewerPanelX = 10.f;
constexpr FLOAT NpcViewerPanelY = 40.f;
constexpr FLOAT NpcViewerPanelWidth = 350.f;
constexpr FLOAT NpcViewerPanelHeight = 628.f;
constexpr DWORD NpcViewerPanelStyle = 0x2000000;
// The quest background's part drawn under the title.
constexpr INT NpcViewerBackY = 35;
constexpr INT NpcViewerBackWidth = 240;
constexpr INT NpcViewerBackHeight = 185;
}

NCNpcViewerWnd::NCNpcViewerWnd() : NCFrameWnd(FString(), FString(), 0)
{
}

// Builds the window in dependency order: the panes come before the tabs that take their pointers,
// and the character panel before AddAllCharacter() fills it. A child that fails to register is
// deleted and its member is not assigned, so the other methods test these pointers before use.
INT NCNpcViewerWnd::OnCreate()
{
    guard(NCNpcViewerWnd::OnCreate);
    NCFrameWnd::OnCreate();
    SetBackTexture(NpcViewerFrameTexture);
    AddFrame(1, 0, 0);
    if (NCWnd* Frame = GetFrame())
        Frame->SetPosition(0.f, 0.f, m_fWidth, NpcViewerTitleHeight);
    m_pQuestBackTexture = LoadTexture(NpcViewerQuestBackTexture, 1);
    m_pOptionBackTexture = LoadTexture(NpcViewerOptionBackTexture, 1);

    for (NCNpcView_InvenItemWnd*& Pane : m_pPanes)
    {
        auto* NewPane = new NCNpcView_InvenItemWnd;
        NewPane->SetPosition(NpcViewerPaneX, NpcViewerPaneY, NpcViewerPaneWidth, NpcViewerPaneHeight);
        if (RegisterChildWindow(NewPane, NpcViewerPaneStyle))
            Pane = NewPane;
        else
            delete NewPane;
    }

    auto* Tabs = new NCTabControl;
    Tabs->SetControlID(TabControlID);
    Tabs->SetPosition(15.f, 37.f, 140.f, 16.f);
    if (RegisterChildWindow(Tabs, NCWS_Shown))
    {
        m_pTabControl = Tabs;
        // The order must match m_pPanes: index 0 is the weapon list and index 1 the search
        // results, and the methods below use those numbers directly. Two tabs of width 70 fill the
        // control's width of 140.
        const INT Captions[PaneCount] = {NpcViewerWeaponCaption, NpcViewerSearchCaption};
        for (INT Pane = 0; Pane < PaneCount; ++Pane)
            Tabs->AddTabControl(Captions[Pane], m_pPanes[Pane], FString(), NpcViewerTabWidth, NpcViewerTabHeight,
                                NpcViewerTabNormalTexture, NpcViewerTabPushedTexture, 0, -1, 0, 0, 0, 0);
    }
    else
    {
        delete Tabs;
    }

    auto* SearchBox = new NCEditBox;
    // The caret blinks only while the box has the focus: the hidden tool keeps no timer running.
    SearchBox->SetCaretTimerWhileFocused(1);
    // The control IDs set here and on the button come back as wParam of WM_NC_NOTIFY, where
    // DispatchWndMsg() switches on them.
    SearchBox->SetControlID(SearchBoxID);
    SearchBox->SetPosition(70.f, 240.f, 50.f, 16.f);
    if (RegisterChildWindow(SearchBox, NCWS_Shown))
        m_pSearchBox = SearchBox;
    else
        delete SearchBox;

    auto* SearchButton = new NCButton(NpcViewerButtonTexture, NpcViewerButtonDownTexture, 0);
    SearchButton->SetControlID(SearchButtonID);
    SearchButton->SetPosition(140.f, 240.f, 34.f, 16.f);
    SearchButton->SetButtonName(NpcViewerSearchCaption);
    if (RegisterChildWindow(SearchButton, NCWS_Shown))
        m_pSearchButton = SearchButton;
    else
        delete SearchButton;

    // EquipItem() takes a null pawn to mean that there is nobody to equip, so the pointers must
    // hold a definite value from the start.
    for (User& Record : m_Records)
        Record.Pawn = nullptr;

    // The panel is a window of its own beside this one, under the root window (which is still
    // being made while it creates this window: the window manager knows it already).
    NCWindowBase* Root = GetRootWindow();
    if (Root)
    {
        auto* Panel = new NCNpcView_CharacterSelectWnd;
        Panel->SetPosition(NpcViewerPanelX, NpcViewerPanelY, NpcViewerPanelWidth, NpcViewerPanelHeight);
        Panel->SetOwnerViewer(this);
        if (Root->RegisterChildWindow(Panel, NpcViewerPanelStyle))
            m_pCharacterPanel = Panel;
        else
            delete Panel;
    }

    // Reset() comes first so that it cannot undo the two values set after it.
    User& Viewer = GetViewerRecord();
    Viewer.Reset();
    Viewer.bNPC = 1;
    Viewer.TransformNpcID = 1;

    AddAllCharacter();
    // Without a console window or an engine the level stays null, and creation still succeeds.
    UGameEngine* Engine = GConsoleWnd ? GConsoleWnd->GetEngine() : nullptr;
    m_pLevel = Engine ? Engine->GetLevel() : nullptr;
    return 1;
    unguard;
}

// Takes down the panel, which is registered under the root window rather than this one, and then
// drops the pointers to this window's own children without deleting them here. The base class
// handles its part last.
INT NCNpcViewerWnd::OnDestroy()
{
    guard(NCNpcViewerWnd::OnDestroy);
    // The panel lives under the root window: it goes with this window, or a new viewer would
    // leave it behind beside its own.
    if (NCNpcView_CharacterSelectWnd* Panel = m_pCharacterPanel)
    {
        // The member is cleared and the panel's link back to this viewer cut before the panel is
        // deleted, so neither side can reach the other during the teardown.
        m_pCharacterPanel = nullptr;
        Panel->SetOwnerViewer(nullptr);
        if (NCWindowBase* Parent = Panel->GetHandle() ? Panel->GetParentWnd() : nullptr)
        {
            // Unregistering needs the panel's handle, so it has to happen while the object still
            // exists.
            Parent->UnRegisterChildWindow(Panel->GetHandle());
            delete Panel;
        }
    }
    for (NCNpcView_InvenItemWnd*& Pane : m_pPanes)
        Pane = nullptr;
    m_pTabControl = nullptr;
    m_pSearchBox = nullptr;
    m_pSearchButton = nullptr;
    return NCFrameWnd::OnDestroy();
    unguard;
}

// The comparison makes a call from a panel that is no longer the current one harmless: only the
// panel held now can clear the pointer.
void NCNpcViewerWnd::ForgetCharacterPanel(const NCNpcView_CharacterSelectWnd* Panel)
{
    if (m_pCharacterPanel == Panel)
        m_pCharacterPanel = nullptr;
}

INT NCNpcViewerWnd::OnPaint(NCGDevice* Device)
{
    guard(NCNpcViewerWnd::OnPaint);
    NCFrameWnd::OnPaint(Device);
    // Drawn after the base class has painted, so the background lies over the frame texture.
    Device->DrawTexture(0, NpcViewerBackY, NpcViewerBackWidth, NpcViewerBackHeight, 0, 0, NpcViewerBackWidth,
                        NpcViewerBackHeight, m_pQuestBackTexture, static_cast<BYTE>(255), 1);
    return 1;
    unguard;
}

void NCNpcViewerWnd::ShowWindow()
{
    guard(NCNpcViewerWnd::ShowWindow);
    if (m_pCharacterPanel)
        m_pCharacterPanel->ShowWindow();
    NCFrameWnd::ShowWindow();
    // Both panes share one place, so the tab control sets up the view after the base class has
    // shown the window.
    if (m_pTabControl)
        m_pTabControl->ViewSetup();
    unguard;
}

void NCNpcViewerWnd::HideWindow()
{
    guard(NCNpcViewerWnd::HideWindow);
    // The panel is not a child of this window, so hiding this window would leave it on screen
    // unless it is hidden as well.
    if (m_pCharacterPanel)
        m_pCharacterPanel->HideWindow();
    NCFrameWnd::HideWindow();
    unguard;
}

// The base handler goes first, and a message it handles never reaches the code below. For
// WM_NC_NOTIFY, wParam is the control ID and lParam the control's own notification value. A return
// of 0 means the message was not handled.
INT NCNpcViewerWnd::DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam)
{
    guard(NCNpcViewerWnd::DispatchWndMsg);
    if (NCWnd::DispatchWndMsg(Msg, wParam, lParam))
        return 1;
    if (Msg == WM_NC_XMLLOADED)
        return NCFrameWnd::OnXMLLoad();
    if (Msg != WM_NC_NOTIFY)
        return 0;
    switch (static_cast<INT>(wParam))
    {
    case SearchButtonID:
        return OnSearchBtnClick();
    case SearchBoxID:
        return OnSearchEditBox(static_cast<INT>(lParam));
    default:
        return 0;
    }
    unguard;
}

// Only the value 1 starts a search; other values from the box are still reported as handled.
INT NCNpcViewerWnd::OnSearchEditBox(INT Value)
{
    if (Value == 1)
        OnSearchBtnClick();
    return 1;
}

// Refills pane 1 with the weapon and etc items whose name contains the typed text, at any position
// in the name. Empty text returns before the pane is cleared, so the previous results stay.
INT NCNpcViewerWnd::OnSearchBtnClick()
{
    guard(NCNpcViewerWnd::OnSearchBtnClick);
    const TCHAR* Text = m_pSearchBox ? m_pSearchBox->GetBuffer() : nullptr;
    if (!Text || !*Text || !GQvItemData)
        return 1;
    const FString Wanted(Text);
    if (m_pPanes[1])
        m_pPanes[1]->Clear();
    for (const auto& Row : GQvItemData->GetRows())
    {
        const FQvItemDataBase& Data = *Row.Value;
        if (Data.Name.IsEmpty() || !appStrstr(*Data.Name, *Wanted))
            continue;
        // MakeItemInfo() fills kind-specific fields for these two kinds only, so other kinds are
        // left out of the results.
        if (Data.ItemKind != QVITEM_Weapon && Data.ItemKind != QVITEM_Etc)
            continue;
        NCItemInfo Info;
        if (MakeItemInfo(Row.Key, Data, Info))
            AddListedItem(1, Info);
    }
    if (m_pTabControl)
        m_pTabControl->SetTopOrder(1, 0);
    return 1;
    unguard;
}

INT NCNpcViewerWnd::AddItem(UINT Pane, NCItemInfo* Info)
{
    guard(NCNpcViewerWnd::AddItem);
    // The cast lets one comparison reject negative indices too: -1 becomes 4294967295, which is
    // above PaneCount. The method returns 1 even when nothing was added.
    NCNpcView_InvenItemWnd* Target = Pane < static_cast<UINT>(PaneCount) ? m_pPanes[Pane] : nullptr;
    if (!Target || !Info)
        return 1;
    Target->AddItem(*Info);
    return 1;
    unguard;
}

void NCNpcViewerWnd::AddListedItem(INT Pane, NCItemInfo& Info)
{
    // The grid refuses items beyond its limit, so the limit grows before each item.
    if (NCNpcView_InvenItemWnd* Target = GetItemPane(Pane))
        Target->SetMaxItem(Target->GetMaxItem() + 1);
    AddItem(static_cast<UINT>(Pane), &Info);
}

// Fills pane 0 once; later calls return at the flag, so weapons are not listed twice. While the
// item data is missing the flag stays unset, so a later call can still fill the list.
INT NCNpcViewerWnd::AddAllItem()
{
    guard(NCNpcViewerWnd::AddAllItem);
    if (m_bWeaponsListed || !GQvItemData)
        return 1;
    for (const auto& Row : GQvItemData->GetRows())
    {
        if (Row.Value->ItemKind != QVITEM_Weapon)
            continue;
        NCItemInfo Info;
        if (MakeItemInfo(Row.Key, *Row.Value, Info))
            AddListedItem(0, Info);
    }
    m_bWeaponsListed = 1;
    return 1;
    unguard;
}

INT NCNpcViewerWnd::AddAllCharacter()
{
    guard(NCNpcViewerWnd::AddAllCharacter);
    if (m_pCharacterPanel)
        m_pCharacterPanel->FillList(1);
    return 1;
    unguard;
}

// Copies an item data row into the form the panes hold. A row without a name returns 0 with Out
// untouched, and callers then skip the item.
UBOOL NCNpcViewerWnd::MakeItemInfo(INT ClassID, const FQvItemDataBase& Row, NCItemInfo& Out)
{
    guard(NCNpcViewerWnd::MakeItemInfo);
    if (Row.Name.IsEmpty())
        return 0;
    Out.Name = Row.Name;
    Out.AdditionalName = Row.AdditionalName;
    Out.IconName = Row.IconName;
    Out.IconNameEx1 = Row.ExtraIconNames[0];
    Out.IconNameEx2 = Row.ExtraIconNames[1];
    Out.IconNameEx3 = Row.ExtraIconNames[2];
    Out.IconNameEx4 = Row.ExtraIconNames[3];
    Out.Description = Row.Description;
    Out.IconTex = Out.IconName.IsEmpty() ? nullptr : NCObject::LoadTexture(Out.IconName, 0);
    if (!Out.IconTex)
    {
        // The name is replaced along with the texture, so the two keep describing the same icon.
        Out.IconName = NoImageIcon;
        Out.IconTex = NCObject::LoadTexture(Out.IconName, 0);
    }
    Out.ItemType = Row.ItemKind;
    Out.ClassID = ClassID;
    Out.SetCombatValues(Row);
    Out.DefaultPrice = Row.ScriptDefaultPrice;
    if (Row.ItemKind == QVITEM_Weapon)
    {
        Out.Weight = Row.Weight;
        Out.WeaponType = Row.WeaponType;
        Out.CrystalType = Row.CrystalType;
        Out.SoulshotCount = Row.SoulshotCount;
        Out.SpiritshotCount = Row.SpiritshotCount;
        // This value travels with the item to EquipItem(), which picks the hand by it. It is set
        // for weapons only; other kinds keep what NCItemInfo starts with.
        Out.SlotBitType = static_cast<SQWORD>(Row.BodyPart);
    }
    else if (Row.ItemKind == QVITEM_Etc)
    {
        Out.Weight = Row.Weight;
        Out.CrystalType = Row.CrystalType;
        Out.ConsumeType = Row.ConsumeType;
        Out.ItemSubType = Row.EtcItemType;
        if (Row.IsArrow())
            Out.bArrow = 1;
        else if (Row.IsRecipe())
            Out.bRecipe = 1;
    }
    return 1;
    unguard;
}

// Puts an item in the viewer record's hands or takes it out, with class ID 0 standing for an empty
// hand. With 5 in the right hand and 7 in the left, a two-handed 9 gives 9 and 0, and the same 9
// again gives 0 and 0. A slot that matches none of the three leaves both hands as they were.
void NCNpcViewerWnd::EquipItem(SQWORD Slot, INT ClassID)
{
    guard(NCNpcViewerWnd::EquipItem);
    User& Viewer = GetViewerRecord();
    if (!Viewer.Pawn || Viewer.Pawn->NpcID == 0)
        return;
    // These are references, so the toggles write straight into the record.
    INT& Right = Viewer.ItemClassIDs[User::RightHandWeaponSlot];
    INT& Left = Viewer.ItemClassIDs[User::LeftHandWeaponSlot];
    // The same item again takes it out of the hand.
    auto Toggle = [ClassID](INT& Entry) { Entry = Entry == ClassID ? 0 : ClassID; };
    if (Slot == BothHandsSlot)
    {
        Toggle(Right);
        Left = 0;
    }
    else if (Slot == RightHandSlot)
    {
        Toggle(Right);
    }
    else if (Slot == LeftHandSlot)
    {
        Toggle(Left);
    }
    // Comes after both hands are settled, so the pawn is updated once from the final pair.
    Viewer.SetPawnResource(0);
    unguard;
}
