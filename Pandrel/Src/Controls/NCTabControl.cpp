// NCTabControl: adding tabs (directly or from the pending records at load), removing them and
// the per-tab settings.
#include "Controls/NCTabControl.h"

#include "GameData.h"
#include "Controls/NCTabButton.h"
#include "Handles/UTabHandle.h"
#include "Loader/XMLNode.h"
#include "Loader/XMLUIManager.h"
#include "Window/NCGDevice.h"
#include "Window/NWndUtil.h"

// Builds a row of tab buttons and ties each to a window through three lists that share one index:
// buttons, windows and window names. Tabs come from direct calls or from records stored earlier
// and turned into tabs in OnLoad, and both ways end in FinishTab, which adds to the lists and
// moves the next free X position on. Whatever changes one list has to change the others at the
// same index, and the buttons' own numbers must follow. OnCreate has to run before tabs are added,
// because it sets the ID the buttons receive.
IMPLEMENT_SCRIPT_CLASS(NCTabControl)

INT NCTabControl::s_nNextButtonIdentity = NCTabControl::FirstButtonIdentity;

namespace
{
constexpr const TCHAR* DefaultNormalTexture = TEXT("Default.BlackTexture");
constexpr const TCHAR* DefaultPushedTexture = TEXT("Default.Darkyellow");
constexpr INT CaptionMarginX = 10;
constexpr INT CaptionMarginY = 5;
constexpr INT LastSystemStringID = 9999;
constexpr DWORD TabButtonStyle = NCWS_Shown | NCWS_CustomTooltip;
constexpr DWORD MovableTabButtonStyle = TabButtonStyle | NCWS_Draggable | NCWS_ChildrenOutside;
// Tab buttons of a system-string caption: key activation, with or without the highlight.
constexpr DWORD PlainButtonType = NCButton::OPTION_KeyActivation;
constexpr DWORD NoHighlightButtonType = NCButton::OPTION_KeyActivation | NCButton::OPTION_NoHighlight;

FString SystemString(INT ID)
{
    // The unsigned cast lets one comparison reject both ends: -1 becomes 4294967295, which is
    // above the limit. An ID out of range or missing game data gives an empty string.
    if (static_cast<UINT>(ID) > LastSystemStringID || !GQvGameData)
        return FString();
    return GQvGameData->GetSystemString(ID);
}
}

INT NCTabControl::OnCreate()
{
    guard(NCTabControl::OnCreate);
    NControl::OnCreate();
    // Every tab control takes its own number, and MakeTabButton gives that same number to all its
    // buttons as their control ID.
    m_nButtonIdentity = s_nNextButtonIdentity++;
    return 1;
    unguard;
}

void NCTabControl::CreateScriptHandle()
{
    guard(NCTabControl::CreateScriptHandle);
    CreateScriptHandleT<UTabHandle>();
    unguard;
}

// A size counts only if both parts are given; one zero replaces both. A width of 80 with height 0
// and text measuring 60 by 14 becomes 70 by 19.
void NCTabControl::MeasureCaption(const FString& Caption, INT& Width, INT& Height)
{
    if (Width != 0 && Height != 0)
        return;
    FTextSize Size;
    NCGDevice::GetTextSize(*Caption, Size, 0);
    Width = static_cast<INT>(Size.Width) + CaptionMarginX;
    Height = static_cast<INT>(Size.Height) + CaptionMarginY;
}

// Creates a button at the next free position and registers it as a child. If registration fails
// the button is deleted and null returned; the position moves on only in FinishTab, so a failure
// leaves no gap in the row.
NCTabButton* NCTabControl::MakeTabButton(const FString& Normal, const FString& Pushed, DWORD Option, INT Width,
                                         INT Height, DWORD Style)
{
    NCTabButton* Button = new NCTabButton(Normal, Pushed, Option);
    Button->SetControlID(m_nButtonIdentity);
    Button->SetPosition(static_cast<FLOAT>(m_nNextTabX), 0.f, static_cast<FLOAT>(Width), static_cast<FLOAT>(Height));
    if (!RegisterChildWindow(Button, Style))
    {
        delete Button;
        return nullptr;
    }
    return Button;
}

INT NCTabControl::FinishTab(NCTabButton* Button, NCWnd* Window, INT Width, INT Gap, INT TooltipID, INT TextOffsetX,
                            INT TextOffsetY)
{
    // The count before the button is added is the index it will get, so the number and the list
    // position agree.
    Button->SetArrayNum(m_TabButtons.Num());
    Button->SetNameOffset(TextOffsetX + 2, TextOffsetY + 1);
    Button->SetGap(Gap);
    Button->SetToolTip(TooltipID);
    // The first tab starts out pushed, as the chosen one, and later tabs start in the normal look.
    Button->SetForeGround(m_TabButtons.Num() == 0 ? 0 : 1);
    // A tab 70 wide with a gap of 2, added at X 0, puts the next one at 72.
    m_nNextTabX += Width + Gap;
    m_TabButtons.AddItem(Button);
    m_TabWindows.AddItem(Window);
    // A tab without a window still adds an entry to each list, here an empty name; otherwise the
    // indices would drift apart.
    m_WindowNames.AddItem(Window ? Window->GetWindowName() : FString());
    if (Window)
        Window->AddWindowStyle(NCWS_TabControl);
    return m_TabButtons.Num() - 1;
}

// Adds a tab with literal caption text. The window may be null here, but a null caption gives -1.
// On success the result is the new tab's index.
INT NCTabControl::AddTabControl(const TCHAR* Caption, NCWnd* Window, INT Width, INT Height, const TCHAR* NormalTexture,
                                const TCHAR* PushedTexture, INT Gap, INT TooltipID, INT TextOffsetX, INT TextOffsetY)
{
    guard(NCTabControl::AddTabControl);
    if (!Caption)
        return -1;
    if (m_TabButtons.Num() == 0)
        m_pCurrentWindow = Window;
    MeasureCaption(Caption, Width, Height);
    // Both textures are needed; if either is null, the two defaults are used together.
    const UBOOL bNamed = NormalTexture && PushedTexture;
    NCTabButton* Button = MakeTabButton(bNamed ? NormalTexture : DefaultNormalTexture,
                                        bNamed ? PushedTexture : DefaultPushedTexture, 0, Width, Height, TabButtonStyle);
    if (!Button)
        return -1;
    Button->SetButtonName(FString(Caption));
    return FinishTab(Button, Window, Width, Gap, TooltipID, TextOffsetX, TextOffsetY);
    unguard;
}

// Adds a tab captioned by a system string ID. Unlike the text version it insists on a window, and
// it also handles movable tabs, the blink texture and the button type.
INT NCTabControl::AddTabControl(INT CaptionID, NCWnd* Window, const FString& BlinkTexture, INT Width, INT Height,
                                const FString& NormalTexture, const FString& PushedTexture, INT Gap, INT TooltipID,
                                UBOOL bMovable, UBOOL bButtonType, INT TextOffsetX, INT TextOffsetY)
{
    guard(NCTabControl::AddTabControl);
    if (!Window)
        return -1;
    if (m_TabButtons.Num() == 0)
        m_pCurrentWindow = Window;
    MeasureCaption(SystemString(CaptionID), Width, Height);
    // One movable tab is enough to put the whole control into movable mode; a fixed tab added
    // later does not switch it off.
    if (bMovable)
        SetMovableMode(1);
    NCTabButton* Button = MakeTabButton(NormalTexture, PushedTexture,
                                        bButtonType ? NoHighlightButtonType : PlainButtonType, Width, Height,
                                        bMovable ? MovableTabButtonStyle : TabButtonStyle);
    if (!Button)
        return -1;
    if (Window->GetFullPathNameW().Len() > 0)
        Button->SetFullPathName(Window->GetFullPathNameW() + TEXT(".TabButton"));
    // Has to run before FinishTab, which moves the next free position on; at this point it still
    // equals the X where the button was placed, and that becomes its home.
    Button->SetDefaultAnchorOffset(static_cast<FLOAT>(m_nNextTabX), 0.f);
    Button->SetButtonName(CaptionID);
    Button->SetMovable(bMovable);
    if (BlinkTexture.Len() > 0)
        Button->SetBlinkTexture(BlinkTexture);
    return FinishTab(Button, Window, Width, Gap, TooltipID, TextOffsetX, TextOffsetY);
    unguard;
}

// Only stores the record. The window is known by name at this point and is looked up in OnLoad.
void NCTabControl::AddTabControlInfoList(const TabControlInfo& Info)
{
    m_PendingTabs.AddItem(Info);
}

INT NCTabControl::AddPendingTab(const TabControlInfo& Info, NCWnd* Window)
{
    // Undefined caption text means the record names its caption by ID, and this picks the matching
    // version of AddTabControl.
    if (Info.CaptionText.Equals(XML_UNDEFINED_STRING))
        return AddTabControl(Info.CaptionID, Window, Info.BlinkTexture, Info.Width, Info.Height, Info.NormalTexture,
                             Info.PushedTexture, Info.Gap, Info.TooltipID, Info.bMovable, Info.bButtonType,
                             Info.TextOffsetX, Info.TextOffsetY);
    return AddTabControl(*Info.CaptionText, Window, Info.Width, Info.Height, *Info.NormalTexture, *Info.PushedTexture,
                         Info.Gap, Info.TooltipID, Info.TextOffsetX, Info.TextOffsetY);
}

// Turns the stored records into tabs in their order. A record whose window is not found is logged
// and skipped, so the tabs after it get lower indices than their records had.
INT NCTabControl::OnLoad()
{
    guard(NCTabControl::OnLoad);
    NControl::OnLoad();
    for (const TabControlInfo& Info : m_PendingTabs)
    {
        NCWnd* Window = Cast<NCWnd>(XMLUIManager::GetObj()->FindControlInOrder(this, Info.WindowName));
        if (!Window)
        {
            XMLUIManager::GetObj()->PrintErrorMsg(TEXT("NCTabControl::OnLoad() : Can't Find Window : '%s'"),
                                                  *Info.WindowName);
            continue;
        }
        const INT Index = AddPendingTab(Info, Window);
        // FinishTab stored the window's own name; the name written in the record replaces it,
        // since that is the one the lookup used.
        if (Index >= 0)
            m_WindowNames[Index] = Info.WindowName;
        Window->AddWindowStyle(NCWS_TabControl);
    }
    // Emptied so that another OnLoad would not add the same tabs again.
    m_PendingTabs.Empty();
    SetTopOrder(0, 1);
    return 1;
    unguard;
}

INT NCTabControl::OnDestroy()
{
    guard(NCTabControl::OnDestroy);
    // Drops the pointers only; no button or window is deleted here.
    m_TabButtons.Empty();
    m_TabWindows.Empty();
    m_WindowNames.Empty();
    m_pCurrentWindow = nullptr;
    return NControl::OnDestroy();
    unguard;
}

// Removal. The buttons after the removed one take its place in the row and its numbers, so that
// their clicks keep addressing their own tabs.
void NCTabControl::RemoveTabControl(INT Index)
{
    guard(NCTabControl::RemoveTabControl);
    if (!IsValidIndex(Index))
        return;
    // The pointer is kept because the list entry is about to go and the button must still be
    // unregistered and deleted.
    NCTabButton* Button = m_TabButtons[Index];
    m_TabButtons.Remove(Index);
    m_TabWindows.Remove(Index);
    m_WindowNames.Remove(Index);
    if (Button)
    {
        // Unregistering comes before the delete, while the button can still give its handle, and
        // so that the parent does not keep a child that no longer exists.
        UnRegisterChildWindow(Button->GetHandle());
        delete Button;
    }
    // Removing tab 1 of four turns the old tabs 2 and 3 into 1 and 2; without new numbers their
    // clicks would address the wrong entries.
    for (INT Later = Index; Later < m_TabButtons.Num(); ++Later)
        m_TabButtons[Later]->SetArrayNum(Later);
    RearrangeButtonAnchor();
    unguard;
}

// Lays the row out again from X 0 and leaves the next free position behind the last tab. Widths of
// 70 and 80 with gaps of 2 place the buttons at 0 and 72, and the next tab at 154.
void NCTabControl::RearrangeButtonAnchor()
{
    guard(NCTabControl::RearrangeButtonAnchor);
    m_nNextTabX = 0;
    for (NCTabButton* Button : m_TabButtons)
    {
        Button->SetAnchor(ANCHOR_TopLeft, ANCHOR_TopLeft, this, NCPoint{static_cast<FLOAT>(m_nNextTabX), 0.f});
        // The anchor serves only to place the button; clearing it leaves the button unattached, as
        // a movable tab needs.
        Button->ClearAnchor();
        m_nNextTabX += Button->GetGap() + static_cast<INT>(Button->GetWindowRect().Width);
    }
    unguard;
}

// Changes the one movable bit and leaves the other flags alone.
void NCTabControl::SetMovableMode(UBOOL bOn)
{
    m_dwTabFlags = bOn ? (m_dwTabFlags | TabFlagMovable) : (m_dwTabFlags & ~TabFlagMovable);
}

// Works the mode out afresh from the buttons, so it ends up off when no movable tab is left,
// including when there are no tabs.
void NCTabControl::UpdateMovable()
{
    UBOOL bAny = 0;
    for (NCTabButton* Button : m_TabButtons)
        bAny |= Button->GetMovable() != 0;
    SetMovableMode(bAny);
}

// Control name followed by the index: a control named Menu gives Menu2 for index 2.
FString NCTabControl::MakeTabButtonName(INT Index) const
{
    return FString::Printf(TEXT("%s%d"), *m_strName, Index);
}

NCWnd* NCTabControl::GetTabWindow(INT Index) const
{
    return IsValidIndex(Index) ? m_TabWindows[Index] : nullptr;
}

// Tells whether the tab's button is enabled, not whether its window is the one being shown. An
// invalid index counts as inactive.
UBOOL NCTabControl::IsActiveTab(INT Index) const
{
    return IsValidIndex(Index) && m_TabButtons[Index]->IsEnabled();
}

UBOOL NCTabControl::IsSplit(INT Index) const
{
    return IsValidIndex(Index) && m_TabButtons[Index]->IsSplit();
}

// Finds the window's tab by a linear search and answers for the first match; a window that belongs
// to no tab gives 0.
UBOOL NCTabControl::IsSplit(NCWnd* Window) const
{
    for (INT Index = 0; Index < m_TabWindows.Num(); ++Index)
    {
        if (m_TabWindows[Index] == Window)
            return IsSplit(Index);
    }
    return 0;
}

// Per-tab settings.

void NCTabControl::SetDisable(INT Index, UBOOL bDisable)
{
    guard(NCTabControl::SetDisable);
    // The lower limit is 1, not 0: the first tab cannot be disabled, or enabled, through this
    // method.
    if (Index < 1 || Index >= m_TabButtons.Num())
        return;
    NCTabButton* Button = m_TabButtons[Index];
    Button->SetEnable(bDisable ? 0 : 1);
    // The drag style matters only in movable mode. There a disabled tab loses it, so that it can
    // be neither clicked nor dragged.
    if (!IsMovableMode())
        return;
    if (bDisable)
        Button->RemoveWindowStyle(NCWS_Draggable);
    else
        Button->AddWindowStyle(NCWS_Draggable);
    unguard;
}

// Like the setters below, this ignores an invalid index without reporting it, so callers need not
// check the range first.
void NCTabControl::SetButtonName(INT Index, const FString& Text)
{
    if (IsValidIndex(Index))
        m_TabButtons[Index]->SetButtonName(Text);
}

void NCTabControl::SetButtonBlink(INT Index, UBOOL bBlink)
{
    if (IsValidIndex(Index))
        m_TabButtons[Index]->SetEnableBlink(bBlink);
}

void NCTabControl::SetButtonDisableTexture(INT Index, const FString& Texture)
{
    if (IsValidIndex(Index))
        m_TabButtons[Index]->SetDisableTexture(Texture);
}

void NCTabControl::SetTabControlTexture(INT Index, const FString& Normal, const FString& Pushed,
                                        const FString& Highlight)
{
    if (IsValidIndex(Index))
        m_TabButtons[Index]->SetTexture(Normal, Pushed, Highlight);
}
