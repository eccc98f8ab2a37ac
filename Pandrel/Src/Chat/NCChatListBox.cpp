// NCChatListBox: chat rows, their layout in screen lines and scrolling by lines.
#include "Chat/NCChatListBox.h"

#include "Chat/NCChatManager.h"
#include "Console/NConsoleWnd.h"
#include "Controls/NCFrameCtrl.h"
#include "Controls/NCSliderBar.h"
#include "FontManager.h"
#include "GameEngine.h"
#include "Handles/UChatWindowHandle.h"
#include "Window/NCGDevice.h"
#include "Window/NWndUtil.h"

#include <algorithm>

// Keeps chat rows and shows them by screen line, since one row can wrap over several. The total
// line count, the line at the top of the view, and the start row with its offset into that row
// describe one position and have to change together. A view state says whether the text does not
// yet fill the view, sits at its end, or has lines below. New text is parsed, measured and
// appended in AddString, which scrolls according to that state. Buttons, wheel and slider change
// the position, while a size or font change measures the rows again and then repairs position and
// state.
IMPLEMENT_SCRIPT_CLASS(NCChatListBox)

namespace
{
constexpr INT ChatWheelDelta = 120;
constexpr INT ChatRowCheckLine = 668;
constexpr INT ChatGripX = 332;
constexpr INT ChatGripSize = 16;
constexpr INT ChatGripMaxResize = 300;
constexpr INT ChatGripOffsetX = 5;
constexpr INT ChatScrollBarX = 5;
constexpr INT ChatScrollBarY = 10;
constexpr FLOAT ChatFallbackWidth = 400.f;
constexpr FLOAT ChatFallbackHeight = 200.f;

// Null until both the console and its engine exist, so callers test the result before measuring.
UFontManager* ChatFonts()
{
    UGameEngine* Engine = GConsoleWnd ? GConsoleWnd->GetEngine() : nullptr;
    return Engine ? Engine->GetFontManager() : nullptr;
}

// The list's font, or the default font when it names none.
FONTID ChatFontOf(const FontDrawInfo* Info, const UFontManager& Fonts)
{
    return Info && !Fonts.GetFontName(Info->Font).IsEmpty() ? Info->Font : Fonts.GetDefaultFontID();
}

void SetRowFont(NCTextLink& Link, FONTID Font)
{
    for (INT Index = 0; Index < Link.GetItemCount(); ++Index)
        Link.GetItem(Index)->SetFontID(Font);
}
}

NCChatListBox::NCChatListBox() : NCTextListBox(DefaultMaxRow, DefaultShowRow, 1, DefaultLineGap)
{
}

void NCChatListBox::CreateScriptHandle()
{
    guard(NCChatListBox::CreateScriptHandle);
    CreateScriptHandleT<UChatWindowHandle>();
    unguard;
}

void NCChatListBox::SetWindowStyle(DWORD Style)
{
    guard(NCChatListBox::SetWindowStyle);
    NCTextListBox::SetWindowStyle(Style | NCWS_Virtual);
    unguard;
}

// The cast relies on the rows being NCChatLBData, which is what AddString creates and
// AppendChatRow stores.
NCChatLBData* NCChatListBox::GetChatLBData(INT Index) const
{
    if (Index < 0 || Index >= GetRowCount())
        appFailAssert("index<LBNum", "Src\\NChatListBox", ChatRowCheckLine);
    return static_cast<NCChatLBData*>(RowAt(Index));
}

INT NCChatListBox::AvailableWidth() const
{
    return static_cast<INT>(m_fWidth - static_cast<FLOAT>(m_iOffsetX));
}

INT NCChatListBox::FontHeight() const
{
    const UFontManager* Fonts = ChatFonts();
    return Fonts ? Fonts->GetHeight(ChatFontOf(const_cast<NCChatListBox*>(this)->GetFontDrawInfo(), *Fonts)) : 0;
}

// At least 1, because UpdateShowRow divides by it and the font height is 0 when there is no font
// manager.
INT NCChatListBox::LineHeight() const
{
    return std::max(FontHeight() + m_iLineGap, 1);
}

// Counts the screen lines a row takes by carrying the pen position X from one item to the next.
// The count starts at 1, so even a link without items takes up a line.
INT NCChatListBox::LayoutRow(const NCTextLink& Link) const
{
    const INT Avail = AvailableWidth();
    const FontDrawInfo* Font = const_cast<NCChatListBox*>(this)->GetFontDrawInfo();
    INT Lines = 1;
    INT X = 0;
    for (INT Index = 0; Index < Link.GetItemCount(); ++Index)
    {
        const NCTextDrawItem* Item = Link.GetItem(Index);
        INT Wraps = 0;
        // An icon or mark is not split: if it does not fit, it moves whole to the next line. With
        // 200 available and X at 190, a width of 16 would reach 206, so X becomes 16 and one wrap
        // is counted.
        auto Reserve = [&](INT Width) {
            X += Width;
            if (X > Avail)
            {
                X = Width;
                ++Wraps;
            }
        };
        if (Item->IsUserIconShowable())
            Reserve(UserIconWidth);
        FTextSize Size;
        INT Breaks = 0;
        // The text starts at the current X and wraps within Avail; the returned X is where the
        // next item goes on, and Breaks adds the wraps made inside the text.
        X = NCGDevice::GetTextSizeTTF(*Item->GetText(0), Size, Font, Avail, X, &Breaks, 0);
        Wraps += Breaks;
        if (Item->IsItemType())
            Reserve(ItemMarkWidth);
        Lines += Wraps;
    }
    return Lines;
}

void NCChatListBox::DropOldest()
{
    // The line count has to be read before RemoveLine, while row 0 is still the row being dropped.
    m_iMaxSliderColumn -= GetChatLBData(0)->LineCount;
    RemoveLine();
}

// LineCount must be set before this call, because it is added to the total that the scroll
// arithmetic relies on.
void NCChatListBox::AppendChatRow(NCChatLBData* Row)
{
    m_Rows.AddItem(Row);
    m_iBottomRow = GetRowCount();
    m_iMaxSliderColumn += Row->LineCount;
}

void NCChatListBox::AddString(const TCHAR* Text, DWORD Color, INT Data, INT)
{
    guard(NCChatListBox::AddString);
    if (!Text)
        return;
    auto* Row = new NCChatLBData(FString(), Color, 0, Data);
    Row->Link.Make(this, FString(Text), 0);
    // The plain text comes from the parsed link. If nothing is left of it, the row is deleted
    // here, as the list does not own it yet.
    Row->Text = Row->Link.GetFullText(0);
    if (Row->Text.IsEmpty())
    {
        delete Row;
        ResizeScrollBar();
        return;
    }
    SetRowFont(Row->Link, GetFontDrawInfo()->Font);
    Row->LineCount = LayoutRow(Row->Link);
    const UBOOL bFull = m_iBottomRow >= m_iMaxRow && GetRowCount() > 0;
    switch (m_CSState)
    {
    // There are lines below the view, so the new row is appended without scrolling to it.
    case CSS_Scrollable:
        if (bFull && m_iStartRow == 0)
        {
            // The row at the top of the view is the one being dropped, so the view goes to the
            // first line of the next row.
            m_iScrollOffset = 0;
            m_iCurrentSliderColumn = 0;
            DropOldest();
        }
        else if (bFull)
        {
            m_iCurrentSliderColumn -= GetChatLBData(0)->LineCount;
            DropOldest();
            --m_iStartRow;
        }
        AppendChatRow(Row);
        break;
    case CSS_NotFilled:
    {
        if (bFull)
            DropOldest();
        AppendChatRow(Row);
        // Lines that no longer fit. With 10 lines shown, 9 present and a new row of 3, Below is 2
        // and the view moves down by 2; an exact fit needs no move, just the new state.
        const INT Below = m_iMaxSliderColumn - m_iShowRow;
        if (Below > 0)
            MoveDown(Below);
        else if (Below == 0)
            m_CSState = CSS_Bottom;
        break;
    }
    case CSS_Bottom:
    {
        INT Lines = Row->LineCount;
        if (bFull && m_iStartRow == 0)
        {
            m_iCurrentSliderColumn = 0;
            m_iScrollOffset = 0;
            Lines -= GetChatLBData(0)->LineCount;
            if (Lines < 0)
            {
                Lines = 0;
                m_CSState = CSS_NotFilled;
            }
        }
        else if (bFull)
        {
            // Taking the dropped row out of the position first keeps the same text on top, so the
            // move below only has to cover the new row.
            --m_iStartRow;
            m_iCurrentSliderColumn -= GetChatLBData(0)->LineCount;
        }
        if (bFull)
            DropOldest();
        AppendChatRow(Row);
        // This has to follow the append, because MoveDown limits the distance by the total line
        // count.
        MoveDown(Lines);
        break;
    }
    default:
        GError->Logf(TEXT("Unknown CSS State"));
        // The row was not appended in this branch, so it is freed here.
        delete Row;
        break;
    }
    ResizeScrollBar();
    unguard;
}

void NCChatListBox::Clear()
{
    guard(NCChatListBox::Clear);
    NCTextListBox::Clear();
    m_iScrollOffset = 0;
    m_iCurrentSliderColumn = 0;
    m_iMaxSliderColumn = 0;
    m_CSState = CSS_NotFilled;
    unguard;
}

// Only logs. The loops in MoveDown and MoveUp end by their own conditions, at the last or the
// first row.
void NCChatListBox::GuardLoop(INT& Passes) const
{
    if (++Passes >= m_iMaxRow)
        GError->Logf(TEXT("Chatting Calculation Error"));
}

void NCChatListBox::PositionSlider()
{
    if (m_pSliderBar)
        m_pSliderBar->SetCurrentPos(m_iCurrentSliderColumn);
    UpdateTextLink();
}

// Below is the number of lines under the view: zero means the end is showing, a negative value
// means blank space under the text.
void NCChatListBox::NoteStateAfterMove()
{
    const INT Below = m_iMaxSliderColumn - m_iShowRow - m_iCurrentSliderColumn;
    m_CSState = Below == 0 ? CSS_Bottom : Below < 0 ? CSS_NotFilled : CSS_Scrollable;
}

void NCChatListBox::MoveDown(INT Lines)
{
    guard(NCChatListBox::MoveDown);
    const INT Below = m_iMaxSliderColumn - m_iCurrentSliderColumn - m_iShowRow;
    if (m_iBottomRow == 0 || Below <= 0)
        return;
    // Stops the view at the last full page, so the top line does not pass the total less the lines
    // shown.
    Lines = std::min(Lines, Below);
    INT Moved = 0;
    INT Passes = 0;
    // Rest is the distance to the next row's first line. With 3 lines in the start row, offset 1
    // and 4 lines to move, Rest is 2; if the next row has 5 lines, the view ends there at offset 2
    // with Moved at 4.
    INT Rest = GetChatLBData(m_iStartRow)->LineCount - m_iScrollOffset;
    while (Lines >= Rest && m_iStartRow + 1 < GetRowCount())
    {
        GuardLoop(Passes);
        ++m_iStartRow;
        Lines -= Rest;
        Moved += Rest;
        m_iScrollOffset = 0;
        Rest = GetChatLBData(m_iStartRow)->LineCount;
    }
    m_iScrollOffset += Lines;
    Moved += Lines;
    m_iCurrentSliderColumn += Moved;
    PositionSlider();
    NoteStateAfterMove();
    unguard;
}

void NCChatListBox::MoveUp(INT Lines)
{
    guard(NCChatListBox::MoveUp);
    if (m_iBottomRow == 0)
        return;
    INT Moved = 0;
    INT Passes = 0;
    // Step is the distance to the last line of the row above, hence the extra 1. From offset 1,
    // moving 4 lines with a 3-line row above, 2 lines reach its last line and the other 2 bring
    // the offset from 2 to 0.
    INT Step = m_iScrollOffset + 1;
    UBOOL bAtTop = 0;
    while (Lines >= Step)
    {
        if (m_iStartRow == 0)
        {
            // No row above is left, so only the remaining offset counts as moved and the rest of
            // the request is dropped.
            Moved += m_iScrollOffset;
            m_iScrollOffset = 0;
            bAtTop = 1;
            break;
        }
        GuardLoop(Passes);
        --m_iStartRow;
        Lines -= Step;
        Moved += Step;
        Step = GetChatLBData(m_iStartRow)->LineCount;
        m_iScrollOffset = Step - 1;
    }
    if (!bAtTop)
    {
        m_iScrollOffset -= Lines;
        Moved += Lines;
    }
    m_iCurrentSliderColumn -= Moved;
    PositionSlider();
    if (Moved > 0)
        m_CSState = CSS_Scrollable;
    unguard;
}

// Computed from the line counts, not from the stored state.
UBOOL NCChatListBox::ISScrollable() const
{
    return m_iMaxSliderColumn - m_iCurrentSliderColumn - m_iShowRow > 0;
}

INT NCChatListBox::OnScrollMove(INT Line)
{
    guard(NCChatListBox::OnScrollMove);
    // The line is kept within the rows: one outside them would leave the start row, its offset and
    // the slider apart, and a negative offset reads lines before the first row (out-of-range read).
    Line = std::clamp(Line, 0, std::max(m_iMaxSliderColumn - 1, 0));
    INT Before = 0;
    for (INT Row = 0; Row < GetRowCount(); ++Row)
    {
        const INT Lines = GetChatLBData(Row)->LineCount;
        if (Before + Lines > Line)
        {
            m_iStartRow = Row;
            m_iScrollOffset = Line - Before;
            break;
        }
        Before += Lines;
    }
    m_iCurrentSliderColumn = Line;
    UpdateTextLink();
    NoteStateAfterMove();
    return 1;
    unguard;
}

INT NCChatListBox::OnUpBtnClick()
{
    MoveUp(1);
    return 1;
}

INT NCChatListBox::OnDownBtnClick()
{
    if (m_CSState == CSS_Scrollable)
        MoveDown(1);
    return 1;
}

INT NCChatListBox::OnMouseWheel(WPARAM wParam, LPARAM)
{
    guard(NCChatListBox::OnMouseWheel);
    // The high word is signed: 0xFF88 is -120, one notch down. The division drops anything less
    // than a full notch, and each notch scrolls one line.
    const INT Notches = static_cast<SWORD>((static_cast<UINT>(wParam) >> 16) & 0xFFFF) / ChatWheelDelta;
    if (Notches > 0)
        MoveUp(Notches);
    else if (Notches < 0)
        MoveDown(-Notches);
    return 1;
    unguard;
}

void NCChatListBox::ResizeScrollBar()
{
    guard(NCChatListBox::ResizeScrollBar);
    if (GetRowCount() > 0)
        m_iBottomRow = GetRowCount();
    if (m_pSliderBar)
    {
        m_pSliderBar->SetMaxRange(m_iMaxSliderColumn, m_iShowRow);
        m_pSliderBar->SetCurrentPos(m_iCurrentSliderColumn);
    }
    UpdateTextLink();
    unguard;
}

// Measures the rows again, keeping the start row on top and rebuilding the total and the top line
// from the new counts. Returns 0 if there are no rows, or if the width is unchanged and bForce is
// not set.
UBOOL NCChatListBox::UpdateLines(UBOOL bForce)
{
    guard(NCChatListBox::UpdateLines);
    const INT Width = static_cast<INT>(m_fWidth);
    if (m_iBottomRow == 0 || (!bForce && m_iLayoutWidth == Width))
        return 0;
    m_iLayoutWidth = Width;
    m_iMaxSliderColumn = 0;
    m_iCurrentSliderColumn = 0;
    for (INT Index = 0; Index < GetRowCount(); ++Index)
    {
        NCChatLBData* Row = GetChatLBData(Index);
        Row->LineCount = LayoutRow(Row->Link);
        m_iMaxSliderColumn += Row->LineCount;
        if (Index < m_iStartRow)
            m_iCurrentSliderColumn += Row->LineCount;
        else if (Index == m_iStartRow)
        {
            // The start row may now wrap into fewer lines: offset 3 in a row that shrinks from 4
            // lines to 2 becomes 1. LayoutRow returns at least 1, so the upper bound is not
            // negative.
            m_iScrollOffset = std::clamp(m_iScrollOffset, 0, Row->LineCount - 1);
            m_iCurrentSliderColumn += m_iScrollOffset;
        }
        Row->Link.DrawOff();
    }
    return 1;
    unguard;
}

UBOOL NCChatListBox::UpdateShowRow()
{
    guard(NCChatListBox::UpdateShowRow);
    if (UFontManager* Fonts = ChatFonts())
    {
        const FONTID Font = ChatFontOf(GetFontDrawInfo(), *Fonts);
        // Makes the line pitch the font's maximum height plus 1. A height of 12 with a maximum of
        // 15 gives a gap of 4 and a pitch of 16.
        const INT Gap = Fonts->GetMaxHeight(Font) - Fonts->GetHeight(Font) + 1;
        if (Gap != m_iLineGap)
        {
            m_iLineGap = Gap;
            Fonts->SetLineGap(Font, Gap);
        }
    }
    const INT Pitch = LineHeight();
    const INT Rows = static_cast<INT>(m_fHeight - static_cast<FLOAT>(m_iOffsetY)) / Pitch;
    if (Rows > 0 && m_fWidth > 0.f)
    {
        if (Rows == m_iShowRow)
            return 0;
        m_iShowRow = Rows;
        return 1;
    }
    // Reached when no line fits or the width is not positive. The base version is called because
    // this class's own SetWindowSize would run UpdateAll again.
    NCTextListBox::SetWindowSize(ChatFallbackWidth, ChatFallbackHeight);
    m_iShowRow = std::max(static_cast<INT>(ChatFallbackHeight - static_cast<FLOAT>(m_iOffsetY)) / Pitch, 1);
    return 1;
    unguard;
}

void NCChatListBox::UpdateStartRow()
{
    guard(NCChatListBox::UpdateStartRow);
    const INT Below = m_iMaxSliderColumn - m_iShowRow - m_iCurrentSliderColumn;
    if (Below == 0)
        m_CSState = CSS_Bottom;
    else if (Below > 0)
    {
        // A reader who has scrolled up keeps the position; otherwise the view follows the end of
        // the text.
        if (m_CSState != CSS_Scrollable)
            MoveDown(Below);
    }
    else if (m_iCurrentSliderColumn >= -Below)
    {
        MoveUp(-Below);
        m_CSState = CSS_Bottom;
    }
    else
    {
        m_CSState = CSS_NotFilled;
        m_iStartRow = 0;
        m_iScrollOffset = 0;
        m_iCurrentSliderColumn = 0;
    }
    unguard;
}

// UpdateStartRow compares the total lines with the lines shown, so both are refreshed before it;
// the slider then takes the final values.
void NCChatListBox::UpdateAll()
{
    guard(NCChatListBox::UpdateAll);
    UpdateLines(1);
    UpdateShowRow();
    UpdateStartRow();
    ResizeScrollBar();
    unguard;
}

void NCChatListBox::SetWindowSize(FLOAT Width, FLOAT Height)
{
    guard(NCChatListBox::SetWindowSize);
    NCTextListBox::SetWindowSize(Width, Height);
    if (IsShowWindow(0))
        UpdateAll();
    unguard;
}

FONTID NCChatListBox::SetFontIDByName(const FString& FontName, UBOOL bRecursive)
{
    guard(NCChatListBox::SetFontIDByName);
    const FONTID Font = NCTextListBox::SetFontIDByName(FontName, bRecursive);
    // Rows already in the list hold the font in their link items, so they are changed too.
    // UpdateAll then measures with force, as a new font alters the wrapping even at the same
    // width.
    for (INT Index = 0; Index < GetRowCount(); ++Index)
        SetRowFont(GetChatLBData(Index)->Link, GetFontDrawInfo()->Font);
    UpdateAll();
    return Font;
    unguard;
}

// Only the left and top are inset; reducing the size by the same amounts keeps the right and
// bottom edges in place.
NCRect NCChatListBox::GetClipRect()
{
    const NCRect Rect = GetWindowRect();
    const FLOAT X = static_cast<FLOAT>(m_iOffsetX);
    const FLOAT Y = static_cast<FLOAT>(m_iOffsetY);
    return NCRect{Rect.X + X, Rect.Y + Y, Rect.Width - X, Rect.Height - Y};
}

INT NCChatListBox::OnCreate()
{
    guard(NCChatListBox::OnCreate);
    NCTextListBox::OnCreate();
    AddResizeFrame(static_cast<FLOAT>(ChatGripX), 0.f, static_cast<FLOAT>(ChatGripSize),
                   static_cast<FLOAT>(ChatGripSize), RESIZE_Free);
    if (auto* Grip = dynamic_cast<NCResizeFrame*>(GetResizeFrame()))
    {
        Grip->SetResizeMaxValue(ChatGripMaxResize);
        Grip->SetAnchor(ANCHOR_TopRight, ANCHOR_TopRight, this, NCPoint{static_cast<FLOAT>(ChatGripOffsetX), 0.f});
        // The grip starts hidden; EnableResizing shows it later.
        Grip->HideWindow();
    }
    SetScrollBarPosition(ChatScrollBarX, ChatScrollBarY, 0);
    m_iOffsetX = TextInsetX;
    m_iOffsetY = TextInsetY;
    return 1;
    unguard;
}

void NCChatListBox::EnableTexture(UBOOL bEnable)
{
    guard(NCChatListBox::EnableTexture);
    // Stored before the calls to EnableResizing, which reads it to decide whether the grip may
    // show.
    m_bTexture = bEnable;
    if (!bEnable)
    {
        EnableResizing(0);
        return;
    }
    const struct
    {
        // A reference to the member, so the loaded texture stays in the list box and is not loaded
        // again the next time.
        UTexture*& Texture;
        const TCHAR* Name;
    } Backgrounds[] = {
        {m_pBackTop, TEXT("QvUI_CH3.ChatWnd.Chatting_Back2")},
        {m_pBackMiddle, TEXT("QvUI_CH3.ChatWnd.Chatting_Back3")},
        {m_pBackBottom, TEXT("QvUI_CH3.ChatWnd.Chatting_Back4")},
    };
    for (const auto& Background : Backgrounds)
    {
        if (!Background.Texture)
            Background.Texture = NCObject::LoadTexture(Background.Name, 1);
    }
    const NCXMLChatManager* Chat = GConsoleWnd ? GConsoleWnd->GetChatManager() : nullptr;
    if (Chat && Chat->IsChatWndResizing())
        EnableResizing(1);
    unguard;
}

void NCChatListBox::EnableResizing(UBOOL bEnable)
{
    guard(NCChatListBox::EnableResizing);
    // The grip needs both the request and the background texture, so enabling resizing on an
    // untextured list leaves it hidden.
    NWndUtil::ShowWindows({GetResizeFrame()}, bEnable && m_bTexture);
    unguard;
}
