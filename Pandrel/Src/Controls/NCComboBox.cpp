// NCComboBox and ComboElem: entries, the list's opening and closing, pointer, keys and wheel.
#include "Controls/NCComboBox.h"

#include "Binding/UIScript.h"
#include "Controls/NCButton.h"
#include "GameData.h"
#include "Handles/UComboBoxHandle.h"
#include "Window/NCConsole.h"
#include "Window/NCGDevice.h"
#include "Window/NWndUtil.h"
#include "Window/WindowMessages.h"

#include <algorithm>

IMPLEMENT_SCRIPT_CLASS(NCComboBox)

namespace
{
constexpr WPARAM ComboUpKey = 0x26;
constexpr WPARAM ComboDownKey = 0x28;
constexpr INT ComboWheelDeltaPerNotch = 120;
constexpr FLOAT ComboButtonExtent = 15.f;

// Both text tables are read through the same member pointer call, so they share one guard: an ID
// at or past Limit, or absent game data, gives an empty string. Negative IDs are not checked here;
// GetString tests for them before calling.
FString ComboTableText(INT ID, INT Limit, FString (FQvGameData::*Read)(INT) const)
{
    if (ID >= Limit || !GQvGameData)
        return FString();
    return (GQvGameData->*Read)(ID);
}
}

// ComboElem.

ComboElem::ComboElem(INT SystemStringID, INT SystemMsgID, const TCHAR* Text)
    : m_nSysStringID(SystemStringID), m_nSysMsgID(SystemMsgID)
{
    // The literal is kept only when both IDs are negative. With an ID set, the text is looked up
    // again on every GetString call instead of being stored.
    if (Text && SystemStringID < 0 && SystemMsgID < 0)
        m_strText = Text;
}

FString ComboElem::GetString() const
{
    // The system string ID wins over the message ID, and either wins over the literal text.
    if (m_nSysStringID >= 0)
        return ComboTableText(m_nSysStringID, FQvGameData::MaxSystemStrings, &FQvGameData::GetSystemString);
    if (m_nSysMsgID >= 0)
        return ComboTableText(m_nSysMsgID, FQvGameData::MaxSystemMessages, &FQvGameData::GetSystemMsgFormat);
    return m_strText;
}

FString ComboElem::GetFileExtString() const
{
    if (m_FileExts.Num() == 0)
        return FString();
    // Extensions "bmp" and "tga" give " (*.bmp;*.tga)". The last one closes the bracket, which is
    // why an empty list has to return earlier: it would leave the bracket open.
    FString Suffix = TEXT(" (");
    for (INT Index = 0; Index < m_FileExts.Num(); ++Index)
        Suffix += FString(TEXT("*.")) + m_FileExts[Index] + (Index + 1 < m_FileExts.Num() ? TEXT(";") : TEXT(")"));
    return Suffix;
}

FString ComboElem::GetShownString() const
{
    return m_bSuffix ? GetString() + GetFileExtString() : GetString();
}

// NCComboBox: entries.

ComboElem& NCComboBox::AppendItem(const ComboElem& Item)
{
    m_Items.AddItem(Item);
    // The reference points into the array, and a later add may move the entries. Callers finish
    // setting up the entry before they append another.
    return m_Items[m_Items.Num() - 1];
}

void NCComboBox::AddString(const TCHAR* Text)
{
    // An empty string is accepted here and makes a blank row; the overload that takes a Reserved
    // value refuses it.
    if (Text)
        AppendItem(ComboElem(-1, -1, Text));
}

void NCComboBox::AddString(const TCHAR* Text, INT Reserved)
{
    if (Text && *Text)
        AppendItem(ComboElem(-1, -1, Text)).SetReserved(Reserved);
}

void NCComboBox::AddString(INT SystemStringID)
{
    if (SystemStringID >= 0)
        AppendItem(ComboElem(SystemStringID, -1, nullptr));
}

void NCComboBox::AddString(INT SystemStringID, INT Reserved)
{
    if (SystemStringID >= 0)
        AppendItem(ComboElem(SystemStringID, -1, nullptr)).SetReserved(Reserved);
}

void NCComboBox::AddStringSystemMsg(INT SystemMsgID)
{
    if (SystemMsgID >= 0)
        AppendItem(ComboElem(-1, SystemMsgID, nullptr));
}

void NCComboBox::AddStringSystemMsg(INT SystemMsgID, INT Reserved)
{
    if (SystemMsgID >= 0)
        AppendItem(ComboElem(-1, SystemMsgID, nullptr)).SetReserved(Reserved);
}

void NCComboBox::AddStringWithColor(const TCHAR* Text, DWORD Color)
{
    if (!Text || !*Text)
        return;
    ComboElem& Item = AppendItem(ComboElem(-1, -1, Text));
    Item.m_bHasColor = 1;
    Item.m_dwColor = Color;
}

void NCComboBox::AddStringWithGap(const TCHAR* Text, INT Gap)
{
    if (Text)
        AppendItem(ComboElem(-1, -1, Text)).m_nGap = Gap;
}

void NCComboBox::AddStringWithFileExt(const TCHAR* Text, const TArray<FString>& Extensions)
{
    if (!Text)
        return;
    ComboElem& Item = AppendItem(ComboElem(-1, -1, Text));
    Item.m_FileExts = Extensions;
    Item.m_bSuffix = 1;
}

void NCComboBox::AddStringWithIcon(const TCHAR* Text, const TCHAR* IconName)
{
    AddStringWithIconWithGap(Text, IconName, 0);
}

void NCComboBox::AddStringWithIconWithGap(const TCHAR* Text, const TCHAR* IconName, INT Gap)
{
    if (!Text || !IconName)
        return;
    ComboElem& Item = AppendItem(ComboElem(-1, -1, Text));
    Item.m_pIcon = NCObject::LoadTexture(IconName, 1);
    Item.m_nGap = Gap;
}

void NCComboBox::AddStringWithIconWithStr(const TCHAR* Text, const TCHAR* IconName, const FString& Additional)
{
    AddStringWithIconWithGapWithStr(Text, IconName, 0, Additional);
}

void NCComboBox::AddStringWithIconWithGapWithStr(const TCHAR* Text, const TCHAR* IconName, INT Gap,
                                                 const FString& Additional)
{
    if (!Text || !IconName)
        return;
    AddStringWithIconWithGap(Text, IconName, Gap);
    // Both pointers were checked above, so the call before this has certainly appended, and the
    // last entry is the new one.
    ComboElem& Item = m_Items[m_Items.Num() - 1];
    Item.m_strAdditional = Additional;
    Item.m_bSuffix = 1;
}

ComboElem* NCComboBox::GetItem(INT Index) const
{
    // Every index from outside goes through this check, so -1 for "nothing selected" and an index
    // left stale by RemoveItem both give null. The pointer holds only until the entry array next
    // changes.
    return Index >= 0 && Index < m_Items.Num() ? const_cast<ComboElem*>(&m_Items[Index]) : nullptr;
}

UBOOL NCComboBox::GetString(INT Index, FString& Text) const
{
    const ComboElem* Item = GetItem(Index);
    // Text is overwritten even when the index is bad, so the caller never keeps an earlier string
    // by mistake.
    Text = Item ? Item->GetString() : FString();
    return Item != nullptr;
}

INT NCComboBox::GetReserved(INT Index) const
{
    const ComboElem* Item = GetItem(Index);
    // -1 also stands for a missing entry, so a caller that stores -1 as a Reserved value cannot
    // tell the two apart.
    return Item ? Item->GetReserved() : -1;
}

// The selected and hover indexes stay as they were: the header shows whichever entry now holds the
// selected place, and nothing once that place is past the end (every read of an entry checks it).
void NCComboBox::RemoveItem(INT Index)
{
    if (!GetItem(Index))
        return;
    m_Items.Remove(Index);
}

void NCComboBox::Clear()
{
    guard(NCComboBox::Clear);
    // Both indexes go back to -1 together with the entries. No selection event is sent for this.
    m_Items.Empty();
    m_nSelected = -1;
    m_nHover = -1;
    unguard;
}

INT NCComboBox::FindItem(const TCHAR* Text) const
{
    if (!Text)
        return -1;
    // The search ignores case and accepts a prefix, and the first hit wins over a closer one: with
    // "Iron Sword" at 0 and "Iron" at 1, "iron" returns 0. An empty search matches only an empty
    // entry, since as a prefix it would match everything. Extension suffixes are not part of the
    // compared text.
    const FString Wanted = FString(Text).Caps();
    for (INT Index = 0; Index < m_Items.Num(); ++Index)
    {
        const FString Shown = m_Items[Index].GetString().Caps();
        const UBOOL bMatch = Wanted.IsEmpty() ? Shown.IsEmpty() : Shown.Left(Wanted.Len()).Equals(Wanted);
        if (bMatch)
            return Index;
    }
    return -1;
}

// NCComboBox: life cycle.

INT NCComboBox::OnCreate()
{
    guard(NCComboBox::OnCreate);
    NCWnd::OnCreate();
    AddWindowStyle(NCWS_ComboBox);
    const TCHAR* const NormalNames[] = {TEXT("QvUI_CH3.Etc.textbox1"), TEXT("QvUI_CH3.Etc.textbox2"),
                                        TEXT("QvUI_CH3.Etc.textbox3")};
    const TCHAR* const DisabledNames[] = {TEXT("QvUI_CH3.Etc.textbox1_disable"), TEXT("QvUI_CH3.Etc.textbox2_disable"),
                                          TEXT("QvUI_CH3.Etc.textbox3_disable")};
    const TCHAR* const FocusNames[] = {TEXT("QvUI_CH3.Etc.inputbox1"), TEXT("QvUI_CH3.Etc.inputbox2"),
                                       TEXT("QvUI_CH3.Etc.inputbox3")};
    for (INT Piece = 0; Piece < 3; ++Piece)
    {
        m_pNormalBack[Piece] = NCObject::LoadTexture(NormalNames[Piece], 1);
        m_pDisabledBack[Piece] = NCObject::LoadTexture(DisabledNames[Piece], 1);
        m_pFocusBack[Piece] = NCObject::LoadTexture(FocusNames[Piece], 1);
    }
    m_pListBack = NCObject::LoadTexture(TEXT("QvUI_CT1.Combobox_DF_Dropmenu_Bg"), 1);
    m_pHoverLeft = NCObject::LoadTexture(TEXT("QvUI_CH3.ListCtrl.TextSelect"), 1);
    m_pHoverRight = NCObject::LoadTexture(TEXT("QvUI_CH3.ListCtrl.TextSelect2"), 1);
    m_pFocusHighlight = NCObject::LoadTexture(TEXT("QvUI_CT1.combobox_DF_select"), 1);

    FTextSize Letter;
    NCGDevice::GetTextSizeTTF(TEXT("A"), Letter, GetFontDrawInfo(), 0, 0, nullptr, 0);
    m_nLetterHeight = static_cast<INT>(Letter.Height);
    // This may still be 0 if the window has no size yet; SetWindowSize then takes the header
    // height from the first height it is given.
    m_nHeaderHeight = static_cast<INT>(GetClientRect().Height);

    NCButton* Button = new NCButton(TEXT("QvUI_CT1.ComboBox.combobox_DF_BTN"),
                                    TEXT("QvUI_CT1.ComboBox.combobox_DF_BTN_down"), 0);
    Button->SetControlID(ExpandButtonID);
    Button->SetWindowSize(ComboButtonExtent, ComboButtonExtent);
    // Only a registered button is kept. On failure it is deleted here and m_pExpandButton is left
    // unset, which is why its users test it for null.
    if (RegisterChildWindow(Button, NCWS_Shown))
        m_pExpandButton = Button;
    else
        delete Button;
    AnchorExpandButton();
    return 1;
    unguard;
}

void NCComboBox::AnchorExpandButton()
{
    // Half the header less 7, about half the button's 15, centres the button: a header of 22 puts
    // it at 4. With no header height yet there is nothing to centre on, so SetWindowSize calls
    // this again later.
    if (m_pExpandButton && m_nHeaderHeight != 0)
        m_pExpandButton->SetAnchor(ANCHOR_TopRight,
                                   NCPoint{-1.f, static_cast<FLOAT>(m_nHeaderHeight / 2 - 7)});
}

void NCComboBox::SetWindowSize(FLOAT Width, FLOAT Height)
{
    guard(NCComboBox::SetWindowSize);
    NCWnd::SetWindowSize(Width, Height);
    // Only the first usable height becomes the header height. SetExpandMode resizes through the
    // NCWnd version, so the height of an open list cannot be taken for it.
    if (m_nHeaderHeight == 0)
    {
        m_nHeaderHeight = static_cast<INT>(Height);
        AnchorExpandButton();
    }
    unguard;
}

INT NCComboBox::OnDestroy()
{
    guard(NCComboBox::OnDestroy);
    Clear();
    m_pExpandButton = nullptr;
    return NControl::OnDestroy();
    unguard;
}

void NCComboBox::CreateScriptHandle()
{
    guard(NCComboBox::CreateScriptHandle);
    CreateScriptHandleT<UComboBoxHandle>();
    unguard;
}

// NCComboBox: opening, selecting and input.

void NCComboBox::SetExpandMode(UBOOL bOpen)
{
    guard(NCComboBox::SetExpandMode);
    // Reduced to 0 or 1 so that the comparison with m_bExpanded holds for any non-zero argument.
    bOpen = bOpen != 0;
    if (bOpen != m_bExpanded)
    {
        // A header of 20 and five rows of 16 open to 100. The height is worked out only when the
        // state changes, so entries added to an open list do not enlarge it until it is reopened.
        const FLOAT Height =
            static_cast<FLOAT>(bOpen ? m_nRowHeight * m_Items.Num() + m_nHeaderHeight : m_nHeaderHeight);
        NCWnd::SetWindowSize(m_fWidth, Height);
    }
    m_bExpanded = bOpen;
    // Each ancestor below the console carries the expand style while the list is open. The walk
    // runs even when the state did not change.
    for (NCWindowBase* Ancestor = GetParentWnd(); Ancestor && !Cast<NCConsole>(Ancestor);
         Ancestor = Ancestor->GetParentWnd())
    {
        if (bOpen)
            Ancestor->AddWindowStyle(NCWS_ExpandMode);
        else
            Ancestor->RemoveWindowStyle(NCWS_ExpandMode);
    }
    unguard;
}

INT NCComboBox::OnExpandBtnClick()
{
    guard(NCComboBox::OnExpandBtnClick);
    if (IsEnabled())
        SetExpandMode(!m_bExpanded);
    return 1;
    unguard;
}

void NCComboBox::NotifySelected()
{
    SendEventMessage(m_nSelected);
    if (UUIScript* Script = GetUIScript())
        Script->eventOnComboBoxItemSelected(m_strName, m_nSelected);
}

INT NCComboBox::OnMouseMove(WPARAM, LPARAM Point)
{
    guard(NCComboBox::OnMouseMove);
    // The point packs X in the low word and Y in the high word. Cutting the difference to a WORD
    // turns a position left of or above the window into a large number (-5 becomes 65531), so the
    // upper bound checks below reject it too.
    const INT X = static_cast<WORD>(static_cast<INT>(static_cast<UINT>(Point) & 0xFFFF) - static_cast<INT>(m_fX));
    const INT Y =
        static_cast<WORD>(static_cast<INT>((static_cast<UINT>(Point) >> 16) & 0xFFFF) - static_cast<INT>(m_fY));
    const UBOOL bInList = X != 0 && X < static_cast<INT>(m_fWidth) && Y > m_nHeaderHeight &&
                          Y < static_cast<INT>(m_fHeight);
    // With a header of 20 and rows of 16, Y 53 gives 33 / 16, row 2. The cap at the last entry
    // matters when entries were removed while the list was open. A closed list is no taller than
    // its header, so the result there is -1.
    m_nHover = bInList ? std::min((Y - m_nHeaderHeight) / m_nRowHeight, m_Items.Num() - 1) : -1;
    return 1;
    unguard;
}

INT NCComboBox::OnLButtonDown(WPARAM, LPARAM)
{
    guard(NCComboBox::OnLButtonDown);
    if (!IsEnabled())
        return 1;
    SetFocus();
    // A click carries no position of its own here; it relies on the row found by the last
    // OnMouseMove. No row means the header was hit, which toggles the list.
    if (m_nHover < 0)
    {
        SetExpandMode(!m_bExpanded);
        return 1;
    }
    SelectHoveredItem();
    return 1;
    unguard;
}

void NCComboBox::SelectHoveredItem()
{
    m_nSelected = m_nHover;
    // The event message goes out while the list is still open, and the script hears of the choice
    // after it has closed. NotifySelected sends both without touching the list.
    SendEventMessage(m_nSelected);
    OnExpandBtnClick();
    if (UUIScript* Script = GetUIScript())
        Script->eventOnComboBoxItemSelected(m_strName, m_nSelected);
}

void NCComboBox::ProcessMoveComboItem(INT Direction)
{
    // Only the sign of Direction counts: positive goes to the previous entry, zero or negative to
    // the next. The ends do not wrap and send no event. From -1, moving down selects entry 0.
    const INT Target = Direction <= 0 ? m_nSelected + 1 : m_nSelected - 1;
    const UBOOL bCanMove = Direction <= 0 ? m_nSelected < m_Items.Num() - 1 : m_nSelected > 0;
    if (!bCanMove)
        return;
    m_nSelected = Target;
    NotifySelected();
}

INT NCComboBox::OnKeyDown(WPARAM Key, LPARAM lParam)
{
    guard(NCComboBox::OnKeyDown);
    if (Key == ComboUpKey)
        ProcessMoveComboItem(1);
    else if (Key == ComboDownKey)
        ProcessMoveComboItem(-1);
    // The arrow keys are passed on to the base as well, after the selection has moved.
    return NCWnd::OnKeyDown(Key, lParam);
    unguard;
}

INT NCComboBox::OnMouseWheel(WPARAM wParam, LPARAM)
{
    guard(NCComboBox::OnMouseWheel);
    if (!IsFocused() || !IsEnabled())
        return 1;
    // The signed cast keeps the direction: a high word of 0xFF88 is -120, or -1 notch. A turn
    // smaller than a notch divides to 0 and is dropped, not saved up. Three notches in one message
    // still move one entry.
    const INT Notches = static_cast<SWORD>((static_cast<UINT>(wParam) >> 16) & 0xFFFF) / ComboWheelDeltaPerNotch;
    if (Notches != 0)
        ProcessMoveComboItem(Notches);
    return 1;
    unguard;
}

// The base dispatch offers keys, the wheel and loading to their handlers already; they are not
// offered a second time here, so one key press steps the selection once (offered again, an Up or
// Down key would step it twice: a plainly wrong result).
INT NCComboBox::DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam)
{
    guard(NCComboBox::DispatchWndMsg);
    if (NCWnd::DispatchWndMsg(Msg, wParam, lParam))
        return 1;
    if (Msg == WM_NC_NOTIFY && static_cast<INT>(wParam) == ExpandButtonID)
        return OnExpandBtnClick() != 0;
    return 0;
    unguard;
}
