// NCAutoCompleteWnd: the history, the search lists, the filling of the shown list, the mouse and
// the drawing.
#include "TextControls/NCAutoCompleteWnd.h"

#include "TextControls/NCEditBox.h"
#include "Texture.h"
#include "Window/NCGDevice.h"

IMPLEMENT_SCRIPT_CLASS(NCAutoCompleteWnd)

namespace
{
constexpr DWORD TextColor = 0xFFDCDCDC;
constexpr INT RowTextX = 4;
constexpr INT RowTextY = 2;
// The right part of a row highlight.
constexpr INT HighlightRightWidth = 32;
constexpr INT HighlightLeftTextureWidth = 16;
constexpr INT HighlightTextureHeight = 13;
}

const FString& AutoCompletionSearchList::operator()(INT Index) const
{
    check(Index >= 0 && Index < ItemList.Num());
    return ItemList[Index];
}

// Loads two pairs of highlight textures: the key pair marks the row chosen through the edit box,
// the pointer pair the row under the mouse.
INT NCAutoCompleteWnd::OnCreate()
{
    guard(NCAutoCompleteWnd::OnCreate);
    NControl::OnCreate();
    m_pBackground = LoadTexture(TEXT("QvUI_CT1.Combobox_DF_Dropmenu_Bg"), 0);
    m_pKeyLeft = LoadTexture(TEXT("QvUI_CH3.ListCtrl.TextSelect_Over"), 0);
    m_pKeyRight = LoadTexture(TEXT("QvUI_CH3.ListCtrl.TextSelect2_Over"), 0);
    m_pPointerLeft = LoadTexture(TEXT("QvUI_CH3.ListCtrl.TextSelect"), 0);
    m_pPointerRight = LoadTexture(TEXT("QvUI_CH3.ListCtrl.TextSelect2"), 0);
    return 1;
    unguard;
}

INT NCAutoCompleteWnd::OnDestroy()
{
    guard(NCAutoCompleteWnd::OnDestroy);
    m_ShownList.Empty();
    NControl::OnDestroy();
    return 1;
    unguard;
}

// Hands the focus on to the parent window; without a parent nothing happens.
void NCAutoCompleteWnd::SetFocus()
{
    guard(NCAutoCompleteWnd::SetFocus);
    if (NCWindowBase* Parent = GetParentWnd())
        Parent->SetFocus();
    unguard;
}

// The history and the search lists.

UBOOL NCAutoCompleteWnd::AddItemToHistory(const FString& Text)
{
    guard(NCAutoCompleteWnd::AddItemToHistory);
    if (Text.IsEmpty())
        return 0;
    // Removing the text before adding it moves a repeated entry to the newest end instead of
    // storing it twice. The result is 1 for new text and 0 for a repeated one.
    const UBOOL bKnown = m_History.RemoveItem(Text) > 0;
    m_History.AddItem(Text);
    // The oldest entry sits at index 0 and is dropped first.
    if (m_History.Num() > MaxHistory)
        m_History.Remove(0);
    return !bKnown;
    unguard;
}

// Shows the newest entries first, up to MaxShown.
void NCAutoCompleteWnd::FillListWithHistory()
{
    m_ShownList.Empty();
    for (INT Index = m_History.Num() - 1; Index >= 0 && m_ShownList.Num() < MaxShown; --Index)
        m_ShownList.AddItem(m_History[Index]);
}

// Number counts rows from 1 at the top, in the order OnPaint draws them. With five entries, number
// 2 is index 1 in a down list and index 3 otherwise. A number out of range gives an empty string.
FString NCAutoCompleteWnd::GetItemFromAutoCompList(INT Number) const
{
    const INT Index = m_bDownList ? Number - 1 : m_ShownList.Num() - Number;
    return m_ShownList.IsValidIndex(Index) ? m_ShownList[Index] : FString();
}

void NCAutoCompleteWnd::MakeUniqueIDList(TArray<FString>& Names) const
{
    for (const AutoCompletionSearchList& List : m_SearchLists)
    {
        for (const FString& Name : List.ItemList)
            Names.AddUniqueItem(Name);
    }
}

AutoCompletionSearchList* NCAutoCompleteWnd::FindSearchList(INT ListID)
{
    for (AutoCompletionSearchList& List : m_SearchLists)
    {
        if (List.ListID == ListID)
            return &List;
    }
    return nullptr;
}

// Replaces the list that has this ID, so filling twice does not leave two lists.
UBOOL NCAutoCompleteWnd::FillSearchList(const TArray<FString>& Names, INT ListID)
{
    RemoveAdditionalSearchList(ListID);
    AutoCompletionSearchList List;
    List.ItemList = Names;
    List.ListID = ListID;
    m_SearchLists.AddItem(List);
    return 1;
}

UBOOL NCAutoCompleteWnd::AddItemToAdditionalSearchList(const FString& Name, INT ListID)
{
    AutoCompletionSearchList* List = FindSearchList(ListID);
    if (!List)
    {
        AutoCompletionSearchList Empty;
        Empty.ListID = ListID;
        // The pointer is taken to the array's own element after adding, so the name goes into the
        // stored list and not into the local one.
        List = &m_SearchLists[m_SearchLists.AddItem(Empty)];
    }
    List->ItemList.AddUniqueItem(Name);
    return 1;
}

void NCAutoCompleteWnd::RemoveAdditionalSearchList(INT ListID)
{
    // Runs backwards so that a removal does not shift entries still to be looked at.
    for (INT Index = m_SearchLists.Num() - 1; Index >= 0; --Index)
    {
        if (m_SearchLists[Index].ListID == ListID)
            m_SearchLists.Remove(Index);
    }
}

// The result tells whether the list exists, not whether the name was in it.
UBOOL NCAutoCompleteWnd::DeleteItemFromSearchList(const FString& Name, INT ListID)
{
    AutoCompletionSearchList* List = FindSearchList(ListID);
    if (!List)
        return 0;
    List->ItemList.RemoveItem(Name);
    return 1;
}

// Filling.

UBOOL NCAutoCompleteWnd::Matches(const FString& Entry, const FString& Prefix, const FString& Composition,
                                 const FString& Back) const
{
    // The prefix must match exactly; the rest of the entry is left to the Hangul test. With prefix
    // "ab" the entry "abcd" passes on "cd".
    if (Prefix.Len() > 0 && !(Entry.Left(Prefix.Len()) == Prefix))
        return 0;
    return MatchHangulTyping(Composition, Back, Entry.Mid(Prefix.Len()));
}

UBOOL NCAutoCompleteWnd::FillListWithTyping(const FString& Prefix, const FString& Composition, const FString& Back)
{
    guard(NCAutoCompleteWnd::FillListWithTyping);
    m_ShownList.Empty();
    // History comes first, newest entry first, and the search lists fill the places that remain.
    for (INT Index = m_History.Num() - 1; Index >= 0; --Index)
    {
        if (!Matches(m_History[Index], Prefix, Composition, Back))
            continue;
        m_ShownList.AddItem(m_History[Index]);
        // The history alone fills the list: the search lists are not consulted.
        if (m_ShownList.Num() >= MaxShown)
            return 1;
    }
    TArray<FString> Names;
    MakeUniqueIDList(Names);
    for (const FString& Name : Names)
    {
        if (m_ShownList.Num() >= MaxShown)
            break;
        // A name may already be shown from the history, so it is added just once.
        if (Matches(Name, Prefix, Composition, Back))
            m_ShownList.AddUniqueItem(Name);
    }
    return m_ShownList.Num() > 0;
    unguard;
}

// The mouse.

INT NCAutoCompleteWnd::RowAt(LPARAM Point)
{
    const INT X = PointLParamX(Point);
    const INT Y = PointLParamY(Point);
    if (!IsInclude(X, Y, GetWindowRect()))
        return NoRow;
    // Rows are counted from the window's top edge, whichever way the list is ordered. The space
    // below the last entry gives NoRow.
    const INT Row = (Y - static_cast<INT>(m_fY)) / RowHeight;
    return Row >= 0 && Row < m_ShownList.Num() ? Row : NoRow;
}

INT NCAutoCompleteWnd::OnLButtonDown(WPARAM, LPARAM Point)
{
    m_bPressed = 1;
    // The press merely remembers the row; the choice is made on release.
    m_nPressedRow = RowAt(Point);
    return 1;
}

INT NCAutoCompleteWnd::OnLButtonUp(WPARAM, LPARAM Point)
{
    guard(NCAutoCompleteWnd::OnLButtonUp);
    if (!m_bPressed)
        return 0;
    m_bPressed = 0;
    // Releasing outside the window cancels the press and gives up the mouse capture.
    if (!IsInclude(PointLParamX(Point), PointLParamY(Point), GetWindowRect()))
    {
        m_bMouseInside = 0;
        m_nHoverRow = NoRow;
        m_nPressedRow = NoRow;
        ReleaseCapture();
        return 1;
    }
    const INT Row = RowAt(Point);
    // A row is chosen when press and release fall on the same one; a release on another row just
    // moves the highlight there.
    if (Row != NoRow && Row == m_nPressedRow)
    {
        SendEventMessage(Row);
        m_nHoverRow = NoRow;
        // Clearing this along with the capture lets the next move inside the window capture the
        // mouse again.
        m_bMouseInside = 0;
        ReleaseCapture();
    }
    else
        m_nHoverRow = Row;
    m_nPressedRow = NoRow;
    return m_nHoverRow < NoRow;
    unguard;
}

INT NCAutoCompleteWnd::OnMouseMove(WPARAM, LPARAM Point)
{
    guard(NCAutoCompleteWnd::OnMouseMove);
    const UBOOL bInside = IsInclude(PointLParamX(Point), PointLParamY(Point), GetWindowRect());
    // With the button held the capture is kept, so that a release outside still arrives here and
    // can cancel the press.
    if (!bInside && !m_bPressed)
    {
        m_bMouseInside = 0;
        m_nHoverRow = NoRow;
        ReleaseCapture();
        return 1;
    }
    // Capturing on entry is what lets the window see the move that leaves it and drop the
    // highlight.
    if (bInside && !m_bMouseInside)
    {
        m_bMouseInside = 1;
        SetCapture();
    }
    // The highlight stays put while the button is held.
    if (!m_bPressed)
        m_nHoverRow = RowAt(Point);
    return 1;
    unguard;
}

// Drawing.

void NCAutoCompleteWnd::DrawRowHighlight(NCGDevice* Device, INT Y, UTexture* Left, UTexture* Right)
{
    // The left part stretches and the right part keeps its 32 units: at width 200 they cover 0 to
    // 168 and 168 to 200.
    const INT Width = static_cast<INT>(m_fWidth);
    Device->DrawStretchedTexture(0, Y, Width - HighlightRightWidth, RowHeight, 0, 0, HighlightLeftTextureWidth,
                                 HighlightTextureHeight, Left, 255);
    Device->DrawStretchedTexture(Width - HighlightRightWidth, Y, HighlightRightWidth, RowHeight, 0, 0,
                                 HighlightRightWidth, HighlightTextureHeight, Right, 255);
}

INT NCAutoCompleteWnd::OnPaint(NCGDevice* Device)
{
    guard(NCAutoCompleteWnd::OnPaint);
    // From here on coordinates are relative to the window's corner.
    Device->SetOrg(m_fX, m_fY);
    Device->SetClip(GetWindowRect());
    const INT Count = m_ShownList.Num();
    const INT Width = static_cast<INT>(m_fWidth);
    Device->DrawStretchedTexture(0, 0, Width, RowHeight * Count, 0, 0, Width, RowHeight * Count, m_pBackground, 255);
    NCEditBox* EditBox = Cast<NCEditBox>(GetParentWnd());
    // A copy, so the colour set below does not change the font data of the edit box or the
    // control.
    FontDrawInfo Font = EditBox ? *EditBox->GetFontDrawInfo() : *GetFontDrawInfo();
    Font.Color = TextColor;
    for (INT Row = 0; Row < Count; ++Row)
    {
        const INT Y = RowHeight * Row;
        // The mouse highlight wins when both fall on one row. The edit box counts its rows from 1,
        // hence Row + 1.
        if (m_bMouseInside && Row == m_nHoverRow)
            DrawRowHighlight(Device, Y, m_pPointerLeft, m_pPointerRight);
        else if (EditBox && EditBox->GetAutoCompleteIndex() == Row + 1)
            DrawRowHighlight(Device, Y, m_pKeyLeft, m_pKeyRight);
        // Unless the list runs down, the order is reversed: of five entries the top row shows
        // index 4 and the bottom row index 0.
        const FString& Entry = m_ShownList[m_bDownList ? Row : Count - Row - 1];
        Device->DrawTextTTF(RowTextX, Y + RowTextY, *Entry, &Font, 0, 0, nullptr, 255, nullptr);
    }
    Device->Flush();
    // Puts the origin back, so that later drawing on the device is not shifted by this window's
    // position.
    Device->SetOrg(0.f, 0.f);
    return 1;
    unguard;
}
