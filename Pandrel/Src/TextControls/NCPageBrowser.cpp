// NCPageBrowser: its parts, page numbering and colours, page number clicks and the dividers.
#include "TextControls/NCPageBrowser.h"

#include "Controls/NCPushButton.h"
#include "TextControls/NCTextBox.h"
#include "Window/NCGDevice.h"
#include "Window/NWndUtil.h"

// Builds a page navigation strip from child controls: two buttons, a row of number boxes and two
// more buttons, each anchored to the control before it. SetCurrentPageColor stores the current
// page in m_nCurrentPage, which RenumberingPageGroup and ResetShowPageNumber read, so it has to
// run before them when the page changes. Renumbering gives the boxes their labels and page values;
// the reset hides surplus boxes and fits the window. A press on a visible box sends the parent a
// message with the zero-based page and leaves m_nCurrentPage alone.
IMPLEMENT_SCRIPT_CLASS(NCPageBrowser)

namespace
{
constexpr FLOAT PageBrowserButtonSize = 15.f;
constexpr FLOAT PageBrowserBoxHeight = 15.f;
// Equals the gap of 2 that the anchors leave between number boxes, so OnPaint can fit a divider
// there without touching either box.
constexpr INT PageBrowserDividerWidth = 2;
constexpr INT PageBrowserDividerHeight = 11;
constexpr DWORD PageBrowserPartStyle = NCWS_Shown;

NCPoint PageBrowserOffset(INT X, INT Y)
{
    return NCPoint{static_cast<FLOAT>(X), static_cast<FLOAT>(Y)};
}

// The box width that fits the numbers of a page group.
FLOAT PageBrowserBoxWidth(INT Group)
{
    // With ten boxes to a group, group 9 ends at page 100 and is the first to need three digits;
    // group 99 ends at 1000 and needs four.
    if (Group <= 8)
        return 22.f;
    return Group <= 98 ? 30.f : 38.f;
}
}

NCPushButton* NCPageBrowser::MakeButton(const TCHAR* Name, INT Identity)
{
    const FString Base = FString(TEXT("QvUI_CT1.PageList_DF_Btn_")) + Name;
    auto* Button = new NCPushButton(Base, Base + TEXT("_Down"));
    Button->SetDisableTexture(Base + TEXT("_Disable"));
    Button->SetControlID(Identity);
    Button->SetFullPathName(GetFullPathNameW() + TEXT(".") + Name);
    Button->SetPosition(0.f, 0.f, PageBrowserButtonSize, PageBrowserButtonSize);
    RegisterChildWindow(Button, PageBrowserPartStyle);
    return Button;
}

void NCPageBrowser::Init()
{
    guard(NCPageBrowser::Init);
    m_pFirstButton = MakeButton(TEXT("First"), FirstPageID);
    m_pFirstButton->SetAnchor(ANCHOR_TopLeft, ANCHOR_TopLeft, this, PageBrowserOffset(0, 0));
    m_pPrevButton = MakeButton(TEXT("Pre"), PrevGroupID);
    m_pPrevButton->SetAnchor(ANCHOR_TopLeft, ANCHOR_TopRight, m_pFirstButton, PageBrowserOffset(1, 0));
    NCWnd* Left = m_pPrevButton;
    for (INT Index = 0; Index < PagesPerGroup; ++Index)
    {
        NCTextBox::FCreateInfo Info;
        Info.Text = FString::Printf(TEXT("%d"), Index + 1);
        Info.TextColor = NCTextBox::DefaultTextColor;
        auto* Box = new NCTextBox(Info);
        Box->SetAlign(TBA_Center);
        // Auto size has to be off, because the box would otherwise resize its window to the text
        // and lose the width chosen for the group.
        Box->SetAutoSize(0);
        Box->SetControlID(NumberBoxID);
        Box->SetFullPathName(GetFullPathNameW() + FString::Printf(TEXT(".Page%d"), Index));
        Box->SetPosition(0.f, 0.f, PageBrowserBoxWidth(0), PageBrowserBoxHeight);
        RegisterChildWindow(Box, PageBrowserPartStyle);
        Box->SetAnchor(ANCHOR_TopLeft, ANCHOR_TopRight, Left, PageBrowserOffset(2, 0));
        // The page value stays 0 until RenumberingPageGroup fills in the real one.
        m_Entries[Index] = FPageEntry{Box, 0};
        Left = Box;
    }
    m_pNextButton = MakeButton(TEXT("Next"), NextGroupID);
    AnchorNextButtonTo(Left);
    m_pLastButton = MakeButton(TEXT("End"), LastPageID);
    m_pLastButton->SetAnchor(ANCHOR_TopLeft, ANCHOR_TopRight, m_pNextButton, PageBrowserOffset(1, 0));
    m_pDivider = NCObject::LoadTexture(TEXT("QvUI_CT1.PageList_DF_NumberDivider"), 1);
    unguard;
}

void NCPageBrowser::AnchorNextButtonTo(NCWnd* Box)
{
    if (!m_pNextButton || !Box)
        return;
    m_pNextButton->ClearAnchor();
    m_pNextButton->SetAnchor(ANCHOR_TopLeft, ANCHOR_TopRight, Box, PageBrowserOffset(2, 0));
}

void NCPageBrowser::SetCurrentPageColor(INT StartRow, INT RowsPerPage)
{
    guard(NCPageBrowser::SetCurrentPageColor);
    // Row 45 at 10 rows per page is page 4, so with ten boxes the fifth gets the current colour.
    // Zero or negative RowsPerPage selects page 0 instead of dividing.
    m_nCurrentPage = RowsPerPage > 0 ? StartRow / RowsPerPage : 0;
    for (INT Index = 0; Index < PagesPerGroup; ++Index)
    {
        NCTextBox* Box = m_Entries[Index].Box;
        if (!Box)
            continue;
        if (!Box->IsEnabled())
            Box->SetTextColor(DisabledPageColor);
        else
            Box->SetTextColor(Index == m_nCurrentPage % PagesPerGroup ? CurrentPageColor : OtherPageColor);
    }
    unguard;
}

void NCPageBrowser::RenumberingPageGroup()
{
    guard(NCPageBrowser::RenumberingPageGroup);
    const INT Group = m_nCurrentPage / PagesPerGroup;
    // Page 23 with ten boxes is in group 2, so the labels run from 21 to 30 while the entries
    // store 20 to 29.
    const INT FirstPage = Group * PagesPerGroup;
    const FLOAT Height = m_Entries[0].Box ? m_Entries[0].Box->GetWindowRect().Height : PageBrowserBoxHeight;
    for (INT Index = 0; Index < PagesPerGroup; ++Index)
    {
        NCTextBox* Box = m_Entries[Index].Box;
        if (!Box)
            continue;
        // The size comes before the text because SetText centres the label using the box's current
        // width.
        Box->SetWindowSize(PageBrowserBoxWidth(Group), Height);
        Box->SetText(FString::Printf(TEXT("%d"), FirstPage + Index + 1));
        m_Entries[Index].Page = FirstPage + Index;
    }
    unguard;
}

void NCPageBrowser::ResetShowPageNumber(INT RowCount, INT RowsPerPage)
{
    guard(NCPageBrowser::ResetShowPageNumber);
    if (RowsPerPage <= 0)
        return;
    // Rounds up: 123 rows at 10 per page give 122 / 10 + 1 = 13 pages, and 120 rows give 12.
    const INT Pages = (RowCount - 1) / RowsPerPage + 1;
    // With 13 pages and ten boxes, current page 11 is in the last group and 3 boxes show. An exact
    // 20 pages yields group 2, which holds no page, so pages 10 to 19 show the full ten.
    const UBOOL bLastGroup = Pages / PagesPerGroup == m_nCurrentPage / PagesPerGroup;
    const INT Shown = bLastGroup ? Pages % PagesPerGroup : PagesPerGroup;
    NCWnd* LastShown = m_Entries[0].Box;
    for (INT Index = 0; Index < PagesPerGroup; ++Index)
    {
        NCTextBox* Box = m_Entries[Index].Box;
        if (!Box)
            continue;
        if (Index < Shown)
        {
            Box->ShowWindow();
            LastShown = Box;
        }
        else
        {
            Box->HideWindow();
        }
    }
    // The next button moves first, since the last button hangs on it and FitSizeToChildren
    // measures up to the last button's right edge.
    AnchorNextButtonTo(LastShown);
    FitSizeToChildren();
    unguard;
}

void NCPageBrowser::FitSizeToChildren()
{
    if (!m_pFirstButton || !m_pLastButton)
        return;
    const NCRect First = m_pFirstButton->GetWindowRect();
    const NCRect Last = m_pLastButton->GetWindowRect();
    SetWindowSize(Last.X + Last.Width - First.X, m_fHeight);
}

void NCPageBrowser::EnablePrevPage(UBOOL bEnable)
{
    for (NCPushButton* Button : {m_pFirstButton, m_pPrevButton})
    {
        if (Button)
            Button->SetEnable(bEnable);
    }
}

void NCPageBrowser::EnableNextPage(UBOOL bEnable)
{
    for (NCPushButton* Button : {m_pNextButton, m_pLastButton})
    {
        if (Button)
            Button->SetEnable(bEnable);
    }
}

INT NCPageBrowser::OnLButtonDown(WPARAM, LPARAM Point)
{
    guard(NCPageBrowser::OnLButtonDown);
    const INT X = PointLParamX(Point);
    const INT Y = PointLParamY(Point);
    NCWindowBase* Parent = GetParentWnd();
    for (const FPageEntry& Entry : m_Entries)
    {
        // Hidden boxes keep their page values, so without the visibility test a click past the
        // final page could report one that does not exist.
        if (Entry.Box && Entry.Box->IsShowWindow(0) && Entry.Box->IsInclude(X, Y))
        {
            if (Parent)
                Parent->DispatchWndMsg(PageClickMessage, static_cast<WPARAM>(Entry.Page), 0);
            break;
        }
    }
    return 1;
    unguard;
}

INT NCPageBrowser::OnDestroy()
{
    guard(NCPageBrowser::OnDestroy);
    // Cleared before the base class tears the window down, so that methods called later find null
    // and skip the missing parts.
    m_pFirstButton = m_pLastButton = m_pPrevButton = m_pNextButton = nullptr;
    for (FPageEntry& Entry : m_Entries)
        Entry.Box = nullptr;
    return NControl::OnDestroy();
    unguard;
}

INT NCPageBrowser::OnPaint(NCGDevice* Device)
{
    guard(NCPageBrowser::OnPaint);
    const NCRect Rect = GetWindowRect();
    Device->SetBaseClip(1, Rect);
    Device->SetOrg(m_fX, m_fY);
    Device->SetClip(Rect);
    // Starts at 1 because a divider sits in the gap to the left of its box, and the first box has
    // none.
    for (INT Index = 1; Index < PagesPerGroup; ++Index)
    {
        NCTextBox* Box = m_Entries[Index].Box;
        if (!Box || !Box->IsShowWindow(0))
            continue;
        const NCRect BoxRect = Box->GetWindowRect();
        const INT X = static_cast<INT>(BoxRect.X - m_fX) - PageBrowserDividerWidth;
        // Centres the divider on the box, then lifts it by one: a box 15 high at the window's top
        // gives (15 - 11) * 0.5 - 1 = 1.
        const INT Y = static_cast<INT>((BoxRect.Height - PageBrowserDividerHeight) * 0.5f + (BoxRect.Y - m_fY) - 1.f);
        Device->DrawTexture(X, Y, PageBrowserDividerWidth, PageBrowserDividerHeight, 0, 0, PageBrowserDividerWidth,
                            PageBrowserDividerHeight, m_pDivider, static_cast<BYTE>(255), 0);
    }
    Device->Flush();
    Device->SetOrg(0.f, 0.f);
    return 1;
    unguard;
}
