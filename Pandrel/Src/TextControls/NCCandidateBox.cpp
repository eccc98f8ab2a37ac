// NCCandidateBox and NCCompositeBox: filling, paging, keys and clicks, and painting.
#include "TextControls/NCCandidateBox.h"

#include "Material.h"
#include "Texture.h"
#include "Window/NCGDevice.h"
#include "Window/NWndUtil.h"
#include "Window/WindowMessages.h"

#include <algorithm>

// Paints and steers two small text input windows: a paged candidate list and a one-line
// composition box with a cursor. Candidates sit in one flat array; a page is m_nPageSize rows
// counted from m_nPageStart, and moving the selection drags the page start along. Painting and hit
// testing both map a row to m_nPageStart + Row, so what is drawn and what is clicked agree. The
// composition box keeps its cursor in view by moving m_nViewStart by whole characters.
IMPLEMENT_SCRIPT_CLASS(NCCandidateBox)
IMPLEMENT_SCRIPT_CLASS(NCCompositeBox)

namespace
{
constexpr INT CandLeftWidth = 18;
constexpr INT CandTallRowFrameHeight = 136;
constexpr INT CandShortRowFrameHeight = 151;
constexpr INT CandThreePieceStyle = 5;
constexpr INT CandRowTextX = 21;
constexpr INT CandRowTextY = 4;
constexpr INT CandHighlightX = 19;
constexpr INT CandHighlightY = 2;
// The top byte supplies the alpha in OnCreate, where 0xB4FFFFFF >> 24 gives 180.
constexpr DWORD CandSelectionColor = 0xB4FFFFFF;
constexpr INT CandKeyPRIOR = 33;
constexpr INT CandKeyNEXT = 34;
constexpr INT CandKeyUP = 38;
constexpr INT CandKeyDOWN = 40;
constexpr INT CandCompositeWidth = 100;
constexpr INT CandCompositeHeight = 15;

INT CandTextWidth(const FString& Text)
{
    FTextSize Size;
    NCGDevice::GetTextSize(*Text, Size, 0);
    return static_cast<INT>(Size.Width);
}

// Works on a copy, so the font info shared with the unselected rows keeps its own colour. A null
// Info starts from a default one.
FontDrawInfo CandInColor(const FontDrawInfo* Info, DWORD Color)
{
    FontDrawInfo Copy = Info ? *Info : FontDrawInfo();
    Copy.Color = Color;
    return Copy;
}
}

// The candidate box.

void NCCandidateBox::SetSize(INT Width, INT Height)
{
    const INT Current = static_cast<INT>(m_fWidth);
    // A width below MinWidth, such as the 0 that SetHeightForRows passes, means "keep the current
    // width", which is then raised to MinWidth if it is smaller.
    const INT NewWidth = Width >= MinWidth ? Width : std::max(Current, MinWidth);
    SetWindowSize(static_cast<FLOAT>(NewWidth), static_cast<FLOAT>(Height));
}

void NCCandidateBox::SetHeightForRows(INT Rows)
{
    // Fewer rows get the taller box: 4 rows give 150, 5 rows give 135.
    SetSize(0, Rows < 5 ? 150 : 135);
}

void NCCandidateBox::SelectNext()
{
    // The last candidate is a stop; the selection does not wrap to the first.
    if (m_nSelected + 1 >= GetCount())
        return;
    ++m_nSelected;
    // Relies on pages starting at multiples of the page size. With 9 rows, stepping from 8 to 9
    // turns the page and puts its start at 9.
    if (m_nPageSize > 0 && m_nSelected % m_nPageSize == 0)
        m_nPageStart = m_nSelected;
}

void NCCandidateBox::SelectPrevious()
{
    if (m_nSelected <= 0)
    {
        m_nPageStart = 0;
        return;
    }
    // Old is the index before the step. With 9 rows a page, going from 18 to 17 leaves a page
    // start, as 18 % 9 is 0, and the page before it starts at 18 - 9 = 9.
    const INT Old = m_nSelected--;
    // Landing on the first candidate resets the page start even when no page size is set.
    if (Old == 1)
        m_nPageStart = 0;
    else if (m_nPageSize > 0 && Old % m_nPageSize == 0)
        m_nPageStart = Old - m_nPageSize;
}

// Drops the texts but leaves the selection and the page start as they are, so whoever refills the
// list has to set those too.
void NCCandidateBox::ClearCandidates()
{
    m_Candidates.Empty();
}

void NCCandidateBox::AddCandidate(const TCHAR* Text)
{
    // Null is stored as an empty candidate rather than skipped, which keeps later indexes in step
    // with the caller's list.
    const FString Candidate(Text ? Text : TEXT(""));
    m_Candidates.AddItem(Candidate.Len() > MaxCandidateUnits ? Candidate.Left(MaxCandidateUnits) : Candidate);
}

// The margins shift the clickable area in OnLButtonDown; PaintRows places its text by fixed
// constants instead.
void NCCandidateBox::SetMargins(INT Left, INT Top)
{
    m_nLeftMargin = Left;
    m_nTopMargin = Top;
}

void NCCandidateBox::ShowWindow()
{
    guard(NCCandidateBox::ShowWindow);
    NCWnd::ShowWindow();
    // Set at each call, even if the box was visible already, and held until TakeShownMark collects
    // it.
    m_bShownMark = 1;
    unguard;
}

// Reading clears the mark, so one showing is reported once: a second call without a new ShowWindow
// returns 0.
UBOOL NCCandidateBox::TakeShownMark()
{
    const UBOOL bShown = m_bShownMark;
    m_bShownMark = 0;
    return bShown;
}

UBOOL NCCandidateBox::IsInclude(INT X, INT Y)
{
    // Both edges count as inside: a box at 10 with width 100 covers 10 through 110.
    return X >= m_fX && X <= m_fX + m_fWidth && Y >= m_fY && Y <= m_fY + m_fHeight;
}

INT NCCandidateBox::DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam)
{
    guard(NCCandidateBox::DispatchWndMsg);
    // The base class has the first say; the clicks below are seen here if it leaves them
    // unhandled.
    if (NCWnd::DispatchWndMsg(Msg, wParam, lParam))
        return 1;
    if (Msg == WM_LBUTTONDOWN)
        return OnLButtonDown(wParam, lParam);
    if (Msg == WM_LBUTTONUP)
        return OnLButtonUp(wParam, lParam);
    return 0;
    unguard;
}

INT NCCandidateBox::OnKeyDown(WPARAM Key, LPARAM lParam)
{
    guard(NCCandidateBox::OnKeyDown);
    switch (Key)
    {
    case CandKeyPRIOR:
    case CandKeyNEXT:
        // The page keys toggle the box itself. Pages turn as a side effect of the up and down
        // keys, through SelectPrevious and SelectNext.
        IsShowWindow(0) ? HideWindow() : ShowWindow();
        break;
    case CandKeyUP:
        SelectPrevious();
        break;
    case CandKeyDOWN:
        SelectNext();
        break;
    default:
        break;
    }
    return NCWnd::OnKeyDown(Key, lParam);
    unguard;
}

INT NCCandidateBox::OnLButtonDown(WPARAM, LPARAM Position)
{
    guard(NCCandidateBox::OnLButtonDown);
    // The message position is in the same space as the window origin, so subtracting the origin
    // gives a position inside the box.
    const INT X = PointLParamX(Position) - static_cast<INT>(m_fX);
    const INT Y = PointLParamY(Position) - static_cast<INT>(m_fY);
    const INT RowWidth = static_cast<INT>(m_fWidth) - 2 * m_nLeftMargin;
    for (INT Row = 0; Row < m_nPageSize && m_nPageStart + Row < GetCount(); ++Row)
    {
        const INT Top = m_nTopMargin + Row * m_nRowHeight;
        // Rows share their edges and the loop runs on after a match, so the lower row wins. With a
        // top margin of 0 and rows 15 high, Y = 15 fits rows 0 and 1 and selects row 1.
        if (X >= m_nLeftMargin && X <= m_nLeftMargin + RowWidth && Y >= Top && Y <= Top + m_nRowHeight)
            m_nSelected = m_nPageStart + Row;
    }
    // A click that hits no row is consumed as well and leaves the selection unchanged.
    return 1;
    unguard;
}

// The press has already set the selection, so the release just closes the box.
INT NCCandidateBox::OnLButtonUp(WPARAM, LPARAM)
{
    if (IsShowWindow(0))
        HideWindow();
    return 1;
}

INT NCCandidateBox::OnCreate()
{
    guard(NCCandidateBox::OnCreate);
    NCWnd::OnCreate();
    m_pLeft09 = LoadTexture(TEXT("QvUI_CT1.CandidateWnd_df_09_left"), 0);
    m_pLeftDisabled09 = LoadTexture(TEXT("QvUI_CT1.CandidateWnd_df_09_left_Disable"), 0);
    m_pLeft19 = LoadTexture(TEXT("QvUI_CT1.CandidateWnd_df_19_left"), 0);
    m_pLeftDisabled19 = LoadTexture(TEXT("QvUI_CT1.CandidateWnd_df_19_left_Disable"), 0);
    m_pCenter09 = LoadTexture(TEXT("QvUI_CT1.CandidateWnd_df_09_center"), 0);
    m_pCenter19 = LoadTexture(TEXT("QvUI_CT1.CandidateWnd_df_19_center"), 0);
    m_pRight09 = LoadTexture(TEXT("QvUI_CT1.CandidateWnd_df_09_right"), 0);
    m_pRight19 = LoadTexture(TEXT("QvUI_CT1.CandidateWnd_df_19_right"), 0);
    // Keeps a repeated create from leaking the earlier colour; on the first create the pointer is
    // null and delete does nothing.
    delete m_pSelectionColor;
    m_pSelectionColor = new UConstantColor(FColor(255, 255, 255, static_cast<BYTE>(CandSelectionColor >> 24)));
    return 1;
    unguard;
}

INT NCCandidateBox::OnDestroy()
{
    guard(NCCandidateBox::OnDestroy);
    ClearCandidates();
    delete m_pSelectionColor;
    m_pSelectionColor = nullptr;
    return NCWnd::OnDestroy();
    unguard;
}

INT NCCandidateBox::OnPaint(NCGDevice* Device)
{
    guard(NCCandidateBox::OnPaint);
    // From here on coordinates are relative to the box. The origin goes back to 0, 0 at the end,
    // or later painting would be shifted.
    Device->SetOrg(m_fX, m_fY);
    Device->SetClip(GetWindowRect());
    PaintFrame(Device, static_cast<INT>(m_fWidth));
    PaintRows(Device);
    Device->Flush();
    Device->SetOrg(0.f, 0.f);
    return 1;
    unguard;
}

void NCCandidateBox::PaintFrame(NCGDevice* Device, INT Width)
{
    if (!IsFrameStyle())
        return;
    const UBOOL bShort = IsShortRowFrame();
    const INT H = bShort ? CandShortRowFrameHeight : CandTallRowFrameHeight;
    UTexture* Left = bShort ? m_pLeft09 : m_pLeft19;
    if (m_nFrameStyle == CandThreePieceStyle)
    {
        // Three pieces build the strip: a top of 3, a middle from 3 to 138, and a bottom that
        // starts at 135 and so covers the last 3 of the middle.
        Device->DrawTexture(0, 0, CandLeftWidth, 3, 0, 0, CandLeftWidth, 3, Left, static_cast<BYTE>(255), 0);
        Device->DrawTexture(0, 3, CandLeftWidth, 135, 0, 18, CandLeftWidth, 137, Left, static_cast<BYTE>(255), 0);
        Device->DrawTexture(0, 135, CandLeftWidth, 18, 0, 2, CandLeftWidth, 18, Left, static_cast<BYTE>(255), 0);
    }
    else
        Device->DrawTexture(0, 0, CandLeftWidth, H + 2, 0, 0, CandLeftWidth, H + 2, Left, static_cast<BYTE>(255), 0);
    // Rows without a candidate get the disabled strip. With 6 candidates, 9 rows and a row height
    // of 15 it starts at 91 and is 47 high. The test uses the whole count, so a short last page of
    // a longer list keeps the normal strip.
    if (GetCount() < m_nPageSize)
    {
        const INT Y = GetCount() * m_nRowHeight + 1;
        const INT Height = (m_nPageSize - GetCount()) * m_nRowHeight + 2;
        Device->DrawTexture(1, Y, 16, Height, 1, Y, 16, Height, bShort ? m_pLeftDisabled09 : m_pLeftDisabled19,
                            static_cast<BYTE>(255), 0);
    }
    // The centre stretches a 12 wide texture from 18 to Width + 3, exactly where the right cap
    // begins. Changing one of these numbers means changing the other.
    Device->DrawTexture(CandLeftWidth, 0, Width - 15, H, 0, 0, 12, H, bShort ? m_pCenter09 : m_pCenter19,
                        static_cast<BYTE>(255), 0);
    Device->DrawTexture(Width + 3, 0, 4, H, 0, 0, 4, H, bShort ? m_pRight09 : m_pRight19, static_cast<BYTE>(255), 0);
}

void NCCandidateBox::PaintRows(NCGDevice* Device)
{
    const FontDrawInfo* Font = GetFontDrawInfo();
    for (INT Row = 0; Row < m_nPageSize && m_nPageStart + Row < GetCount(); ++Row)
    {
        const INT Index = m_nPageStart + Row;
        const FString& Text = m_Candidates[Index];
        if (Index != m_nSelected)
        {
            Device->DrawTextTTF(CandRowTextX, Row * m_nRowHeight + CandRowTextY, *Text, Font, 0, 0, nullptr, 255, nullptr);
            continue;
        }
        // Equals Row as long as the page starts at a multiple of the page size, the rule that
        // SelectNext and SelectPrevious keep.
        const INT HighlightRow = m_nPageSize > 0 ? m_nSelected % m_nPageSize : 0;
        // Drawn before the text, which has to lie on top. It starts 2 left of the text and, being
        // 3 wider, ends 1 past it.
        Device->DrawMaterial(CandHighlightX, HighlightRow * m_nRowHeight + CandHighlightY, CandTextWidth(Text) + 3, m_nRowHeight,
                             0, 0, 1, 1, m_pSelectionColor, 255, 0);
        const FontDrawInfo Selected = CandInColor(Font, m_dwSelectedTextColor);
        Device->DrawTextTTF(CandRowTextX, Row * m_nRowHeight + CandRowTextY, *Text, &Selected, 0, 0, nullptr, 255, nullptr);
    }
}

// The composition box.

NCCompositeBox::NCCompositeBox(UBOOL bSized)
{
    if (bSized)
        SetWindowSize(static_cast<FLOAT>(CandCompositeWidth), static_cast<FLOAT>(CandCompositeHeight));
}

INT NCCompositeBox::OnCreate()
{
    guard(NCCompositeBox::OnCreate);
    NCWnd::OnCreate();
    m_pBackground = LoadTexture(TEXT("Default.BlackTexture"), 0);
    m_strText.Empty();
    return 1;
    unguard;
}

// Null leaves the old text alone; an empty string clears it.
void NCCompositeBox::SetString(const TCHAR* Text)
{
    if (!Text)
        return;
    // FollowCursor can only move the view forward, so it must start from 0 to find the right place
    // for the new text.
    m_nViewStart = 0;
    m_strText = Text;
    FollowCursor();
}

void NCCompositeBox::MoveCursorLeft()
{
    if (m_nCursor <= 0)
        return;
    --m_nCursor;
    // When the cursor steps out on the left, the view start goes with it.
    m_nViewStart = std::min(m_nViewStart, m_nCursor);
}

void NCCompositeBox::MoveCursorRight()
{
    // The cursor may stand at Len(), the place behind the last character.
    if (m_nCursor < m_strText.Len())
        ++m_nCursor;
    FollowCursor();
}

void NCCompositeBox::FollowCursor()
{
    // Characters drop off the left one at a time until the text up to the cursor fits. The loop
    // ends at the cursor at the latest, where nothing is left to measure.
    while (m_nViewStart < m_nCursor && CandTextWidth(m_strText.Mid(m_nViewStart, m_nCursor - m_nViewStart)) > VisibleWidth)
        ++m_nViewStart;
}

INT NCCompositeBox::OnPaint(NCGDevice* Device)
{
    guard(NCCompositeBox::OnPaint);
    Device->SetOrg(m_fX, m_fY);
    Device->SetClip(GetWindowRect());
    if (m_pBackground)
        Device->DrawStretchedTexture(0.f, 0.f, m_fWidth, m_fHeight, m_pBackground, 0, 255);
    const FontDrawInfo* Font = GetFontDrawInfo();
    INT X = 0;
    INT Index = m_nViewStart;
    // A character that begins at or before VisibleWidth is still drawn, and the clip rectangle
    // cuts what sticks out.
    for (; Index < m_strText.Len() && X <= VisibleWidth; ++Index)
    {
        if (Index == m_nCursor && m_bShowCursor)
            Device->DrawTextTTF(X + 1, 3, TEXT("|"), Font, 0, 0, nullptr, 255, nullptr);
        const FString Ch = m_strText.Mid(Index, 1);
        Device->DrawTextTTF(X + 3, 3, *Ch, Font, 0, 0, nullptr, 255, nullptr);
        X += CandTextWidth(Ch);
    }
    // Covers a cursor behind the last drawn character, which the loop does not reach.
    if (Index == m_nCursor && m_bShowCursor)
        Device->DrawTextTTF(X + 1, 3, TEXT("|"), Font, 0, 0, nullptr, 255, nullptr);
    Device->Flush();
    Device->SetOrg(0.f, 0.f);
    return 1;
    unguard;
}
