// NCMultiEdit: the row layout. Each data line begins a new row; its characters, with the
// composition placed at the caret while it is laid out inline, fill a row until the next one
// would pass the wrap width, which then begins the next row. Characters are measured one at a
// time with the canvas's current text settings.
#include "TextControls/NCMultiEdit.h"

#include "Controls/NCSliderBar.h"
#include "GameEngine.h"
#include "TextControls/NCIME.h"
#include "TextControls/NCIMEManager.h"
#include "Window/NCGDevice.h"

#include <algorithm>

namespace
{
// Turns the data lines into wrapped rows and answers what depends on them: how many rows there
// are, where a row begins, where the caret stands and which row is shown first. BreakLine and
// CountRowsToLineEnd walk a line with the same helpers, so both wrap by the same rule. They count
// in laid-out positions, which include an inline composition, and ToIndex turns a position back
// into an index. LayOutRows builds its rows anew at each call, while SetVisibleRect refreshes the
// stored total, caret and scroll row.
constexpr TCHAR MultiEditLineFeed = 0x000A;
constexpr TCHAR MultiEditCarriageReturn = 0x000D;

// Places a character Width wide at X on the current row; true when it passes the wrap width and
// begins the next row instead. A character wider than the wrap width stands alone on its row.
UBOOL PlaceOnRow(INT& X, INT Width, INT WrapWidth)
{
    // With a wrap width of 100 and X at 96, a character 8 wide wraps and leaves X at 8, while one
    // 4 wide ends exactly at 100 and stays. X > 0 keeps a character wider than the row from
    // leaving an empty row before it.
    if (X > 0 && X + Width > WrapWidth)
    {
        X = Width;
        return 1;
    }
    X += Width;
    return 0;
}
}

INT NCMultiEdit::GetStrLenWithoutNewLine(const FString& Text)
{
    const INT Length = Text.Len();
    if (Length >= 2 && Text[Length - 2] == MultiEditCarriageReturn && Text[Length - 1] == MultiEditLineFeed)
        return Length - 2;
    if (Length >= 1 && Text[Length - 1] == MultiEditLineFeed)
        return Length - 1;
    return Length;
}

INT NCMultiEdit::MeasureChar(TCHAR Ch)
{
    const TCHAR Text[2] = {Ch, 0};
    FTextSize Size;
    NCGDevice::GetTextSizeTTF(Text, Size, nullptr, 0, 0, nullptr, 0);
    return static_cast<INT>(Size.Width);
}

UBOOL NCMultiEdit::IsComposing() const
{
    return m_pIMEManager && m_pIMEManager->GetIMEStatus() == NCIME::StatusComposing;
}

UBOOL NCMultiEdit::IsCompositionInline() const
{
    if (!IsComposing() || m_CompStr.IsEmpty())
        return 0;
    const INT Mode = NCIME::GetCurrentInputLanguage();
    // The Chinese input methods show their composition in the composition box; the Chinese client
    // gives it room in the rows only with input mode 8.
    if (GLanguageType == NCIMEManager::ChinaLanguage)
        return Mode == 8;
    return Mode < 9 || Mode > 12;
}

INT NCMultiEdit::CompLengthIn(INT Line, UBOOL bWithComposition) const
{
    return bWithComposition && Line == m_iCaretLine && IsCompositionInline() ? m_CompStr.Len() : 0;
}

TCHAR NCMultiEdit::LaidOutChar(const FString& Text, INT Line, INT Position, INT CompLength) const
{
    if (CompLength == 0 || Line != m_iCaretLine || Position < m_iCaretIndex)
        return Text[Position];
    if (Position < m_iCaretIndex + CompLength)
        return m_CompStr[Position - m_iCaretIndex];
    // With the caret at 3 and a composition of 2 characters, positions 3 and 4 come from the
    // composition and position 5 reads Text[3].
    return Text[Position - CompLength];
}

// Count must be the text length plus the composition length for the same bWithComposition, or the
// walk misses characters or reads past the end. Begins gets the entry 0 first, so an empty line
// still takes one row.
void NCMultiEdit::BreakLine(INT Line, INT Count, UBOOL bWithComposition, TArray<INT>& Begins)
{
    const FString Text = m_Lines(Line)->m_Str;
    const INT CompLength = CompLengthIn(Line, bWithComposition);
    const INT WrapWidth = GetWrapWidth();
    Begins.Empty();
    Begins.AddItem(0);
    INT X = 0;
    for (INT Position = 0; Position < Count; ++Position)
    {
        if (PlaceOnRow(X, MeasureChar(LaidOutChar(Text, Line, Position, CompLength)), WrapWidth))
            Begins.AddItem(Position);
    }
}

void NCMultiEdit::LayOutRows(TArray<FRow>& Rows)
{
    Rows.Empty();
    TArray<INT> Begins;
    for (INT Line = 0; Line < m_Lines.GetStrNum(); ++Line)
    {
        const INT Count = m_Lines(Line)->StrLen() + CompLengthIn(Line, 1);
        BreakLine(Line, Count, 1, Begins);
        // Rows are half open: begins 0 and 12 with a Count of 20 give 0 up to 12 and 12 up to 20.
        for (INT Row = 0; Row < Begins.Num(); ++Row)
            Rows.AddItem(FRow{Line, Begins[Row], Row + 1 < Begins.Num() ? Begins[Row + 1] : Count});
    }
}

// Undoes the mapping of LaidOutChar. With the caret at 3 and a composition of 2, position 4 gives
// 1 with bInComp set and position 5 gives 3 with it clear; the index means nothing without the
// flag.
INT NCMultiEdit::ToIndex(INT Line, INT Position, UBOOL& bInComp) const
{
    const INT CompLength = CompLengthIn(Line, 1);
    bInComp = CompLength > 0 && Position >= m_iCaretIndex && Position < m_iCaretIndex + CompLength;
    if (bInComp)
        return Position - m_iCaretIndex;
    return CompLength > 0 && Position >= m_iCaretIndex ? Position - CompLength : Position;
}

INT NCMultiEdit::CaretPosition() const
{
    const INT CompLength = CompLengthIn(m_iCaretLine, 1);
    if (CompLength == 0)
        return m_iCaretIndex;
    const UBOOL bCaretInComposition = GLanguageType == NCIMEManager::KoreanLanguage ||
                                      GLanguageType == NCIMEManager::JapaneseLanguage ||
                                      GLanguageType == NCIMEManager::TaiwanLanguage;
    if (!bCaretInComposition)
        return m_iCaretIndex + CompLength;
    // A composition length above zero implies that IsComposing found a manager, so the pointer
    // needs no check here.
    return m_iCaretIndex + std::clamp(m_pIMEManager->GetCursorPos(), 0, CompLength);
}

INT NCMultiEdit::CalculateLineNum(INT Line, UBOOL bWithComposition)
{
    if (Line < 0 || Line >= m_iDataLineNum)
        return 0;
    TArray<INT> Begins;
    BreakLine(Line, m_Lines(Line)->StrLen() + CompLengthIn(Line, bWithComposition), bWithComposition, Begins);
    return Begins.Num();
}

void NCMultiEdit::AddVisibleLineNum(INT Line, INT OldRows, UBOOL bWithComposition)
{
    const INT Rows = CalculateLineNum(Line, bWithComposition);
    // Only growth is added: going from 2 to 3 rows adds 1, while a line that now takes fewer rows
    // leaves the total as it is until SetVisibleRect counts again.
    if (Rows > OldRows)
        m_iTotalRow += Rows - OldRows;
}

INT NCMultiEdit::SetVisibleRect()
{
    // Starts at 1 and grows with each wrap and line feed, so during the walk m_iTotalRow - 1 is
    // the zero-based row being filled. CountRowsToLineEnd relies on this for the caret row.
    m_iTotalRow = 1;
    const INT CaretAt = CaretPosition();
    for (INT Line = 0; Line < m_Lines.GetStrNum(); ++Line)
    {
        CountRowsToLineEnd(Line, CaretAt);
        const FString& Text = m_Lines(Line)->m_Str;
        if (!Text.IsEmpty() && Text[Text.Len() - 1] == MultiEditLineFeed)
            ++m_iTotalRow;
    }
    RefreshStartLineNum();
    RecalculateTotalSizeOfText();
    return 1;
}

void NCMultiEdit::CountRowsToLineEnd(INT Line, INT CaretAt)
{
    const FString Text = m_Lines(Line)->m_Str;
    const INT CompLength = CompLengthIn(Line, 1);
    const INT Count = Text.Len() + CompLength;
    const INT Last = GetStrLenWithoutNewLine(Text) + CompLength;
    const INT WrapWidth = GetWrapWidth();
    INT X = 0;
    for (INT Position = 0; Position <= Last; ++Position)
    {
        // X is read before the character at the caret is placed, so a caret at a wrap boundary
        // stays at the end of the upper row instead of moving to the start of the next.
        if (Line == m_iCaretLine && Position == CaretAt)
        {
            m_iCaretX = X;
            m_iCaretRow = m_iTotalRow - 1;
        }
        // The last position is the first line end character, or the end of the line (no width).
        const INT Width = Position < Count ? MeasureChar(LaidOutChar(Text, Line, Position, CompLength)) : 0;
        m_iTotalRow += PlaceOnRow(X, Width, WrapWidth);
    }
}

void NCMultiEdit::KeepCaretRowOnCaretLine()
{
    TArray<FRow> Rows;
    LayOutRows(Rows);
    const INT Position = CaretPosition();
    // Position may equal End, because the caret can stand behind the last character of a row.
    const UBOOL bHolds = m_iCaretRow >= 0 && m_iCaretRow < Rows.Num() && Rows[m_iCaretRow].Line == m_iCaretLine &&
                         Rows[m_iCaretRow].Begin <= Position && Position <= Rows[m_iCaretRow].End;
    if (!bHolds)
        SetVisibleRect();
}

INT NCMultiEdit::FindFirstIndexInRow(INT Row)
{
    TArray<FRow> Rows;
    LayOutRows(Rows);
    // Both limits are needed: a last line that ends in a line feed can count one row more in
    // m_iTotalRow than LayOutRows yields.
    if (Row < 0 || Row >= m_iTotalRow || Row >= Rows.Num())
        return -1;
    UBOOL bInComp = 0;
    const INT Index = ToIndex(Rows[Row].Line, Rows[Row].Begin, bInComp);
    m_bCompInRow = bInComp;
    return Index;
}

INT NCMultiEdit::FindDataRow(INT Row)
{
    TArray<FRow> Rows;
    LayOutRows(Rows);
    if (Row < 0 || Row >= m_iTotalRow || Row >= Rows.Num())
        return -1;
    return Rows[Row].Line;
}

INT NCMultiEdit::FindNextIndexInRow(INT Start, INT Line)
{
    if (Line < 0 || Line >= m_Lines.GetStrNum())
        return -1;
    const INT CompLength = CompLengthIn(Line, 1);
    INT Position = Start;
    // m_bCompInRow, left by the previous row lookup, tells whether Start counts within the
    // composition or the text. With the caret at 3 and a composition of 2, text index 4 becomes
    // position 6.
    if (CompLength > 0)
        Position = m_bCompInRow ? m_iCaretIndex + Start : (Start >= m_iCaretIndex ? Start + CompLength : Start);
    TArray<INT> Begins;
    BreakLine(Line, m_Lines(Line)->StrLen() + CompLength, 1, Begins);
    INT Row = 0;
    while (Row + 1 < Begins.Num() && Begins[Row + 1] <= Position)
        ++Row;
    if (Row + 1 < Begins.Num())
    {
        UBOOL bInComp = 0;
        const INT Next = ToIndex(Line, Begins[Row + 1], bInComp);
        m_bCompInRow = bInComp;
        return Next;
    }
    // The row runs to the end of the line; the next line may begin inside the composition.
    m_bCompInRow = Line + 1 == m_iCaretLine && m_iCaretIndex == 0 && IsCompositionInline();
    return 0;
}

void NCMultiEdit::FindCaretXPos(INT Line, INT Index)
{
    if (Line < 0 || Line >= m_iDataLineNum)
        return;
    const FString Text = m_Lines(Line)->m_Str;
    if (Index > Text.Len())
        return;
    const INT WrapWidth = GetWrapWidth();
    INT X = 0;
    // Walks the stored text only, so a composition in progress does not shift this X.
    for (INT At = 0; At < Index; ++At)
        PlaceOnRow(X, MeasureChar(Text[At]), WrapWidth);
    m_iCaretX = X;
}

void NCMultiEdit::RefreshStartLineNum()
{
    const INT Shown = m_iVisibleRow;
    // With 5 rows shown from row 0 and the caret on row 7, the start becomes 3. The next step
    // closes empty space below the last row, and the caret check comes last so that a caret above
    // the view decides.
    if (m_iCaretRow >= m_iStartRow + Shown)
        m_iStartRow = m_iCaretRow - Shown + 1;
    if (m_iTotalRow < m_iStartRow + Shown && m_iStartRow > 0)
        m_iStartRow = std::max(m_iTotalRow - Shown, 0);
    if (m_iCaretRow < m_iStartRow)
        m_iStartRow = m_iCaretRow;
}

// Limits and the whole text.

void NCMultiEdit::SetMaxSizeOfText(const INT& Size)
{
    m_iMaxSizeOfText = Size;
}

INT NCMultiEdit::RecalculateTotalSizeOfText()
{
    m_iTotalSizeOfText = m_Lines.GetTotalDataSize();
    m_bEnableInsertText = !(IsNeedToCheckLimiteSizeOfText() && m_iTotalSizeOfText >= m_iMaxSizeOfText);
    return 1;
}

INT NCMultiEdit::GetLengthOfEnbleInsertString(const TCHAR* Text)
{
    if (!Text)
        return 0;
    const INT Length = appStrlen(Text);
    if (!IsNeedToCheckLimiteSizeOfText())
        return Length;
    // Tries ever shorter prefixes. With 95 characters stored, a limit of 100 and "abcd\r\nef" to
    // insert, cuts 8 to 6 are too long and cut 5 would end on the carriage return, so 4 is
    // returned.
    for (INT Cut = Length; Cut > 0; --Cut)
    {
        // A prefix never ends between a carriage return and its line feed.
        const INT Prefix = Text[Cut - 1] == MultiEditCarriageReturn ? Cut - 1 : Cut;
        if (m_iTotalSizeOfText + Prefix <= m_iMaxSizeOfText)
            return Prefix;
    }
    return 0;
}

const TCHAR* NCMultiEdit::GetBuffer()
{
    // The control owns the buffer, and the pointer returned is valid only until the next call, so
    // callers must not free it. It is cleared before the empty case returns, which leaves no
    // pointer to freed memory.
    delete[] m_pBuffer;
    m_pBuffer = nullptr;
    const INT Total = m_Lines.GetTotalDataSize();
    if (Total == 0)
        return nullptr;
    m_pBuffer = new TCHAR[Total + 1];
    INT At = 0;
    for (INT Line = 0; Line < m_Lines.GetStrNum(); ++Line)
    {
        const FString& Text = m_Lines(Line)->m_Str;
        std::copy_n(*Text, Text.Len(), m_pBuffer + At);
        At += Text.Len();
    }
    m_pBuffer[At] = 0;
    return m_pBuffer;
}
