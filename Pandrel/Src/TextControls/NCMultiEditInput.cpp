// NCMultiEdit: editing. Typed characters and their filter, inserted strings under the limit, the
// caret keys, the mouse, and the input method's composition and committed text.
#include "TextControls/NCMultiEdit.h"

#include "Controls/NCSliderBar.h"
#include "GameEngine.h"
#include "TextControls/NCIMEProtocol.h"
#include "TextControls/NCCandidateBox.h"
#include "TextControls/NCIME.h"
#include "TextControls/NCIMEManager.h"
#include "TextControls/NCIMEProtocol.h"
#include "Window/NCGDevice.h"

#include <algorithm>

namespace
{
// Edits text held as lines, each of which may wrap into several rows. The caret is kept twice, as
// line and index into the text and as row and X on the screen, and each edit or move has to keep
// both in agreement. Typed and inserted text goes through InsertLines, which lays out just the new
// characters; an unfinished composition stays in m_CompStr, outside the lines, until
// InsertCompleteCharacter puts it in. Most edits end in RefreshAfterEdit, which brings the line
// count, start row, scroll bar and text size up to date. A mouse click is carried out as a series
// of Left and Right keys.
constexpr TCHAR MultiEditNewLine = 0x000A;
constexpr const TCHAR* MultiEditEnterText = TEXT("\r\n");
// Input modes (NCIME::GetCurrentInputLanguage).
constexpr INT MultiEditPolishMode = 18;
constexpr INT MultiEditThaiMode = 14;

// One character of a row layout: a new row begins before it when it does not fit the wrap width
// after what the row already holds.
void LayOutChar(INT Width, INT WrapWidth, INT& X, INT& Breaks)
{
    // With a wrap width of 100, a character 10 wide still fits at X 90, but at X 95 it opens a new
    // row and leaves X at 10. The test for X > 0 lets a character wider than the whole row stand
    // at a row's start without a break before it.
    if (X > 0 && X + Width > WrapWidth)
    {
        ++Breaks;
        X = Width;
    }
    else
    {
        X += Width;
    }
}

// Windows virtual key codes. MEKEY_Process is what arrives in place of the real code when the
// input method has taken the key.
enum EMultiEditKey : INT
{
    MEKEY_Back = 0x08,
    MEKEY_Enter = 0x0D,
    MEKEY_PageUp = 0x21,
    MEKEY_PageDown = 0x22,
    MEKEY_End = 0x23,
    MEKEY_Home = 0x24,
    MEKEY_Left = 0x25,
    MEKEY_Up = 0x26,
    MEKEY_Right = 0x27,
    MEKEY_Down = 0x28,
    MEKEY_Delete = 0x2E,
    MEKEY_Process = 0xE5,
};

// The composition box's cursor keys of input mode 10.
constexpr LPARAM MultiEditCompositeLeft = 0x14B0001;
constexpr LPARAM MultiEditCompositeRight = 0x14D0001;

UBOOL MultiEditInRange(TCHAR Ch, TCHAR First, TCHAR Last)
{
    return Ch >= First && Ch <= Last;
}

INT MultiEditThaiCellLength(const FString& Text, UBOOL bLast)
{
    // Gives the length in characters of the text's last or first cell. The result is at least 1,
    // even for empty text, so callers always get a step to take.
    TArray<FThaiCharCell> Cells;
    NCIMEManager::MakeThaiCells(*Text, Cells);
    if (Cells.Num() == 0)
        return 1;
    return std::max(CharCluster::GetLength(Cells[bLast ? Cells.Num() - 1 : 0]), 1);
}

// Up and Down keep the caret's offset from its row's start: in characters, or in character
// clusters in the Thai client. The offset of index To from From:
INT MultiEditRowOffset(const FString& Text, INT From, INT To)
{
    if (GLanguageType != NCIMEManager::ThaiLanguage)
        return To - From;
    TArray<FThaiCharCell> Cells;
    NCIMEManager::MakeThaiCells(*Text.Mid(From, To - From), Cells);
    return Cells.Num();
}

// The index Offset steps after From (never past the text's end in the Thai client).
INT MultiEditAdvance(const FString& Text, INT From, INT Offset)
{
    // This can pass the end of the text, so MoveUp and MoveCaretToNextLine limit the result or
    // test the row's length first.
    if (GLanguageType != NCIMEManager::ThaiLanguage)
        return From + Offset;
    TArray<FThaiCharCell> Cells;
    NCIMEManager::MakeThaiCells(*Text.Mid(From), Cells);
    INT Index = From;
    for (INT Cell = 0; Cell < Offset && Cell < Cells.Num(); ++Cell)
        Index += std::max(CharCluster::GetLength(Cells[Cell]), 1);
    return Index;
}
}

// Conditions.

UBOOL NCMultiEdit::IsEditingAllowed() const
{
    // Mode 18 allows editing during a composition because its composition is committed before the
    // caret leaves it, in OnKeyDown and in the Up and Down moves.
    return NCIME::GetCurrentInputLanguage() == MultiEditPolishMode || !IsComposing();
}

UBOOL NCMultiEdit::IsMovingAllowed() const
{
    // Modes 9 to 12 also let Left, Right, Home and End through during a composition, though not
    // Backspace, Delete, Up or Down.
    const INT Mode = NCIME::GetCurrentInputLanguage();
    return IsEditingAllowed() || (Mode >= 9 && Mode <= 12);
}

void NCMultiEdit::CommitComposition()
{
    // The temporary copy lives until the call returns, so the pointer stays good while
    // InsertCompleteCharacter shortens m_CompStr. With insertion disabled nothing is committed and
    // the composition stays.
    if (!m_CompStr.IsEmpty())
        InsertCompleteCharacter(*FString(m_CompStr));
}

void NCMultiEdit::RefreshAfterEdit()
{
    // The line count is renewed first, and the start row is settled before ResizeScrollBar hands
    // it to the slider.
    m_iDataLineNum = m_Lines.GetStrNum();
    RefreshStartLineNum();
    ResizeScrollBar();
    RecalculateTotalSizeOfText();
}

// Characters.

INT NCMultiEdit::OnChar(WPARAM wParam, LPARAM)
{
    guard(NCMultiEdit::OnChar);
    const TCHAR Ch = static_cast<TCHAR>(wParam);
    const INT Mode = NCIME::GetCurrentInputLanguage();
    // Printable ASCII and the full-width forms pass in every mode; the other ranges depend on the
    // client language or the input mode, and mode 13 takes every character. Outside mode 13,
    // control characters such as Backspace (0x08) and Enter (0x0D) match no range, which leaves
    // them to OnKeyDown. A refused character still counts as handled.
    const UBOOL bAccepted =
        MultiEditInRange(Ch, 0x0020, 0x007E) || MultiEditInRange(Ch, 0xFF01, 0xFF5E) ||
        (GLanguageType == NCIMEManager::ThaiLanguage && IsValidThaiChar(Ch)) || (Mode == 9 && Ch >= 0x0082) ||
        Mode == 13 || (GLanguageType != NCIMEManager::RussiaLanguage && MultiEditInRange(Ch, 0x0410, 0x044F)) ||
        (GLanguageType >= 9 && (MultiEditInRange(Ch, 0x007E, 0x024F) || MultiEditInRange(Ch, 0x1E00, 0x1EFF) ||
                                MultiEditInRange(Ch, 0x20A0, 0x20CF) || MultiEditInRange(Ch, 0x2C60, 0x2C7F) ||
                                MultiEditInRange(Ch, 0xA720, 0xA7FF)));
    if (bAccepted)
        InsertCharacter(Ch);
    return 1;
    unguard;
}

// Decides from the kinds of the one or two characters before the caret whether Ch may follow them.
// At the start of a line the previous kind is -1, so kinds 3, 4, 8 and 9, which need something to
// attach to, are refused there. Kind 3 may also follow kind 8, but just when a kind 2 stands
// before that.
UBOOL NCMultiEdit::IsValidThaiChar(TCHAR Ch)
{
    if (NCIME::GetCurrentInputLanguage() != MultiEditThaiMode)
        return 0;
    const FString Before = m_Lines(m_iCaretLine)->m_Str.Left(m_iCaretIndex);
    const INT Count = Before.Len();
    const INT Previous = Count > 0 ? NCIMEManager::WhatKindOfThaiChar(Before[Count - 1]) : -1;
    const INT BeforePrevious = Count > 1 ? NCIMEManager::WhatKindOfThaiChar(Before[Count - 2]) : -1;
    switch (NCIMEManager::WhatKindOfThaiChar(Ch))
    {
    case 3:
        return Previous == 1 || Previous == 2 || (Previous == 8 && BeforePrevious == 2);
    case 4:
        return Previous == 1 || Previous == 2;
    case 8:
    case 9:
        return Previous == 1 || Previous == 2 || Previous == 4;
    case 1:
    case 2:
    case 5:
    case 6:
    case 7:
        return 1;
    default:
        return 0;
    }
}

// A typed character is held back by m_bEnableInsertText alone; InsertString also asks how much of
// its text fits.
INT NCMultiEdit::InsertCharacter(TCHAR Ch)
{
    guard(NCMultiEdit::InsertCharacter);
    if (!m_bEnableInsertText)
        return 0;
    InsertLines(&Ch, 1);
    RefreshAfterEdit();
    return 1;
    unguard;
}

void NCMultiEdit::AdvanceCaretOver(const FString& Text)
{
    // The text moves as one piece: if it passes the wrap width, all of it goes to the next row.
    // With a wrap width of 100, X 95 and a width of 10, X becomes 10 and the row goes up by one;
    // ending at exactly 100 stays on the row.
    const INT Width = TextWidth(Text);
    m_iCaretX += Width;
    if (m_iCaretX > GetWrapWidth())
    {
        m_iCaretX = Width;
        ++m_iCaretRow;
    }
}

INT NCMultiEdit::InsertString(const TCHAR* Text)
{
    guard(NCMultiEdit::InsertString);
    // Each stretch between line feeds goes in whole, laid out once: the prefix that fits the
    // size limit keeps the limit, as one character at a time would.
    const INT Count = m_bEnableInsertText ? GetLengthOfEnbleInsertString(Text) : 0;
    // Text past the permitted length is dropped. The refresh below runs even if nothing was
    // inserted, and the result is 1 either way.
    if (Count > 0)
        InsertLines(Text, Count);
    RefreshAfterEdit();
    return 1;
    unguard;
}

// Counts the row breaks in the text after the caret when that text starts at X, and remembers the
// answer per X, with -1 for not yet counted. With tail widths 10 and 10 and a wrap width of 30, X
// 10 gives 0 breaks and X 15 gives 1. The answers hold as long as the tail and wrap width do, so
// typing on in the same line rarely has to walk the tail again.
INT NCMultiEdit::TailBreaksFrom(INT X)
{
    TArray<INT>& Known = m_Typing.TailBreaks;
    while (Known.Num() <= X)
        Known.AddItem(-1);
    if (Known[X] < 0)
    {
        INT Breaks = 0;
        INT At = X;
        for (INT Width : m_Typing.TailWidths)
            LayOutChar(Width, m_Typing.WrapWidth, At, Breaks);
        Known[X] = Breaks;
    }
    return Known[X];
}

void NCMultiEdit::KeepTypingLayout()
{
    const INT WrapWidth = GetWrapWidth();
    const FString& Text = m_Lines(m_iCaretLine)->m_Str;
    const FString Composition = CompLengthIn(m_iCaretLine, 1) > 0 ? m_CompStr : FString();
    FTypingLayout& Kept = m_Typing;
    // The kept layout serves again just when nothing it was built from has changed. A key typed
    // right after the last one matches, since InsertLines leaves the layout at the new caret; a
    // caret move, a deletion, a resize or a new composition makes it start over.
    if (Kept.Line == m_iCaretLine && Kept.CaretIndex == m_iCaretIndex && Kept.WrapWidth == WrapWidth &&
        Kept.Composition.Equals(Composition) && Kept.Text.Equals(Text))
        return;
    // The whole object is replaced, so the remembered tail breaks go too; they were counted for
    // the old tail.
    Kept = FTypingLayout();
    Kept.Line = m_iCaretLine;
    Kept.CaretIndex = m_iCaretIndex;
    Kept.WrapWidth = WrapWidth;
    Kept.Composition = Composition;
    Kept.Text = Text;
    // X and Breaks describe the line up to the caret. The two loops below collect the widths after
    // it: the composition first, since it stands at the caret, then the rest of the line.
    for (INT Index = 0; Index < std::min(m_iCaretIndex, Text.Len()); ++Index)
        LayOutChar(MeasureChar(Text[Index]), WrapWidth, Kept.X, Kept.Breaks);
    for (INT Index = 0; Index < Composition.Len(); ++Index)
        Kept.TailWidths.AddItem(MeasureChar(Composition[Index]));
    for (INT Index = m_iCaretIndex; Index < Text.Len(); ++Index)
        Kept.TailWidths.AddItem(MeasureChar(Text[Index]));
}

void NCMultiEdit::InsertLines(const TCHAR* Text, INT Count)
{
    // Has to run before the line is cut at the caret, because it measures the characters on both
    // sides. Inserting "ab", a line feed and "cd" into "XY" at index 1 then cuts off "Y", makes
    // the first line "Xab" with its line feed, and ends with "cdY" on the second.
    KeepTypingLayout();
    FTypingLayout& Kept = m_Typing;
    MString* Line = m_Lines(m_iCaretLine);
    const FString Rest = Line->m_Str.Mid(m_iCaretIndex);
    Line->m_Str = Line->m_Str.Left(m_iCaretIndex);
    // What CalculateLineNum gives for the caret line were the rest still in it.
    auto CaretLineRows = [&] { return m_iCaretLine < m_iDataLineNum ? 1 + Kept.Breaks + TailBreaksFrom(Kept.X) : 0; };
    for (INT Start = 0; Start < Count;)
    {
        if (Text[Start] == MultiEditNewLine)
        {
            Line->m_Str += MultiEditNewLine;
            m_Lines.Add(m_iCaretLine + 1);
            Line = m_Lines(m_iCaretLine + 1);
            SetCaret(m_iCaretLine + 1, 0, m_iCaretRow + 1, 0);
            // CaretLineRows gives 0 for a line that is not yet counted, so the new line has to be
            // included before the next stretch is measured.
            m_iDataLineNum = m_Lines.GetStrNum();
            ++m_iTotalRow;
            // The caret is now at the start of an empty row. The tail widths stay, because the
            // rest of the old line follows the caret into the new one.
            Kept.Breaks = Kept.X = 0;
            ++Start;
            continue;
        }
        INT End = Start + 1;
        while (End < Count && Text[End] != MultiEditNewLine)
            ++End;
        // Counted before the loop below moves Kept.X and Kept.Breaks; the difference afterwards is
        // the number of rows this stretch added.
        const INT OldRows = CaretLineRows();
        Line->m_Str += FString(Text + Start, End - Start);
        m_iCaretIndex += End - Start;
        for (INT Index = Start; Index < End; ++Index)
        {
            // Two positions advance together: the caret's row and X on the screen, and the kept
            // layout that the row count is worked out from.
            AdvanceCaretOver(FString(Text + Index, 1));
            LayOutChar(MeasureChar(Text[Index]), Kept.WrapWidth, Kept.X, Kept.Breaks);
        }
        // Goes from, say, 1 row to 3 by adding 2. The total is never lowered here.
        m_iTotalRow += std::max(CaretLineRows() - OldRows, 0);
        Start = End;
    }
    // The rest goes behind whichever line the text ended in, and the caret index stays in front of
    // it.
    Line->m_Str += Rest;
    // The next key at the new caret goes on from here.
    Kept.Line = m_iCaretLine;
    Kept.CaretIndex = m_iCaretIndex;
    // Includes the rest, because KeepTypingLayout compares the whole line; without this the next
    // key would lay out the line again.
    Kept.Text = Line->m_Str;
}

// The input method's text.

INT NCMultiEdit::InsertCompositionCharacter(const TCHAR* Text)
{
    guard(NCMultiEdit::InsertCompositionCharacter);
    if (!m_bEnableInsertText)
        return 0;
    // The old row count includes the old composition, so it must be taken before m_CompStr is
    // replaced. The new composition takes the place of the previous one and does not touch the
    // line's text.
    const INT OldRows = CalculateLineNum(m_iCaretLine, 1);
    m_CompStr = Text;
    AddVisibleLineNum(m_iCaretLine, OldRows, 1);
    RefreshAfterEdit();
    return 1;
    unguard;
}

INT NCMultiEdit::InsertCompleteCharacter(const TCHAR* Text)
{
    guard(NCMultiEdit::InsertCompleteCharacter);
    if (!m_bEnableInsertText)
        return 0;
    const FString Committed(Text);
    const INT OldRows = CalculateLineNum(m_iCaretLine, 1);
    MString* Line = m_Lines(m_iCaretLine);
    // The text goes in at the caret, and the index and screen position then move past it one
    // character at a time, so that a long text can wrap over several rows.
    Line->m_Str = Line->m_Str.Left(m_iCaretIndex) + Committed + Line->m_Str.Mid(m_iCaretIndex);
    m_iCaretIndex += Committed.Len();
    for (INT Index = 0; Index < Committed.Len(); ++Index)
        AdvanceCaretOver(Committed.Mid(Index, 1));
    // Removes as many characters from the front of the composition as were committed: 2 committed
    // out of 5 leave the last 3. The minimum keeps the start within the composition when the
    // committed text is the longer one.
    m_CompStr = m_CompStr.Mid(std::min(Committed.Len(), m_CompStr.Len()));
    AddVisibleLineNum(m_iCaretLine, OldRows, 1);
    RefreshAfterEdit();
    return 1;
    unguard;
}

// Keys.

INT NCMultiEdit::OnKeyDown(WPARAM Key, LPARAM lParam)
{
    guard(NCMultiEdit::OnKeyDown);
    const INT Mode = NCIME::GetCurrentInputLanguage();
    const INT Code = static_cast<INT>(Key);
    // In this mode these keys first turn the composition into ordinary text, so that the move or
    // the line break acts on the finished line.
    if (Mode == MultiEditPolishMode &&
        (Code == MEKEY_Enter || Code == MEKEY_Home || Code == MEKEY_End || Code == MEKEY_Left || Code == MEKEY_Right))
    {
        // Left steps back over the committed text.
        const INT Committed = m_CompStr.Len();
        CommitComposition();
        if (Code == MEKEY_Left && Committed > 0)
        {
            // The commit left the caret behind the new text, so going back by its length puts the
            // caret in front of it. The ordinary Left step is skipped.
            MoveLeft(Committed);
            RefreshAfterEdit();
            return 1;
        }
    }
    // Cases that break go on to RefreshAfterEdit at the end. Enter returns early because
    // InsertString has already refreshed; Page Up and Page Down are consumed without effect.
    switch (Code)
    {
    case MEKEY_Back:
        if (IsEditingAllowed())
            Backspace();
        break;
    case MEKEY_Enter:
        if (Mode == MultiEditPolishMode || !IsComposing())
            InsertString(MultiEditEnterText);
        return 1;
    case MEKEY_PageUp:
    case MEKEY_PageDown:
        return 1;
    case MEKEY_End:
        MoveEnd();
        return 1;
    case MEKEY_Home:
        MoveHome();
        return 1;
    case MEKEY_Left:
        if (IsMovingAllowed())
            MoveLeft(GLanguageType == NCIMEManager::ThaiLanguage ? ThaiStepBefore() : 1);
        break;
    case MEKEY_Up:
        MoveUp();
        break;
    case MEKEY_Right:
        if (IsMovingAllowed())
            MoveRight(GLanguageType == NCIMEManager::ThaiLanguage ? ThaiStepAfter() : 1);
        break;
    case MEKEY_Down:
        MoveCaretToNextLine();
        break;
    case MEKEY_Delete:
        DeleteForward();
        break;
    case MEKEY_Process:
        if (Mode == 10 && m_pIMEManager)
        {
            if (NCCompositeBox* Box = m_pIMEManager->GetCompositeBox())
            {
                // The key code is the same for every key the input method takes, so lParam alone
                // tells Left from Right here.
                if (lParam == MultiEditCompositeLeft)
                    Box->MoveCursorLeft();
                else if (lParam == MultiEditCompositeRight)
                    Box->MoveCursorRight();
            }
        }
        return 1;
    default:
        NControl::OnKeyDown(Key, lParam);
        return 1;
    }
    RefreshAfterEdit();
    return 1;
    unguard;
}

INT NCMultiEdit::ThaiStepBefore() const
{
    // The cast is there because the lines are read through a call that is not const; the text
    // itself is just copied.
    return MultiEditThaiCellLength(const_cast<MStringArray&>(m_Lines)(m_iCaretLine)->m_Str.Left(m_iCaretIndex), 1);
}

INT NCMultiEdit::ThaiStepAfter() const
{
    return MultiEditThaiCellLength(const_cast<MStringArray&>(m_Lines)(m_iCaretLine)->m_Str.Mid(m_iCaretIndex), 0);
}

INT NCMultiEdit::Backspace()
{
    // A composition is dropped whole before the text is touched. Otherwise one character goes,
    // even in the Thai client, where Left, Right and Delete step over a whole cell. At the very
    // start of the text nothing is removed.
    if (m_CompStr.Len() >= 1)
    {
        m_CompStr.Empty();
    }
    else if (m_iCaretIndex > 0)
    {
        MString* Line = m_Lines(m_iCaretLine);
        Line->m_Str = Line->m_Str.Left(m_iCaretIndex - 1) + Line->m_Str.Mid(m_iCaretIndex);
        --m_iCaretIndex;
    }
    else if (m_iCaretLine > 0)
    {
        // The line joins the end of the previous one, whose line end is dropped.
        const FString Joined = m_Lines(m_iCaretLine)->m_Str;
        MString* Previous = m_Lines(m_iCaretLine - 1);
        const INT JoinAt = GetStrLenWithoutNewLine(Previous->m_Str);
        Previous->m_Str = Previous->m_Str.Left(JoinAt) + Joined;
        // Joined is a copy, so its text outlives the line deleted here. With "abc" and its line
        // end above "de", the lines become "abcde" and the caret goes to index 3, where they meet.
        m_Lines.Delete(m_iCaretLine);
        --m_iCaretLine;
        m_iCaretIndex = JoinAt;
        --m_iDataLineNum;
    }
    return SetVisibleRect();
}

void NCMultiEdit::MoveLeft(INT Step)
{
    if (m_iCaretIndex == 0)
    {
        // At the start of a line the caret goes to the end of the line above, in front of its line
        // end, and to the row directly above. Step plays no part, so crossing a line end always
        // takes one key.
        if (m_iCaretLine == 0)
            return;
        --m_iCaretLine;
        m_iCaretIndex = GetStrLenWithoutNewLine(m_Lines(m_iCaretLine)->m_Str);
        m_iCaretRow = std::max(m_iCaretRow - 1, 0);
        FindCaretXPos(m_iCaretLine, m_iCaretIndex);
        return;
    }
    Step = std::min(Step, m_iCaretIndex);
    // Noted before X changes. A step left from X 0 lands on the row above, where subtracting the
    // width would give a negative X, so the position is looked up instead.
    const UBOOL bAtRowStart = m_iCaretX == 0;
    m_iCaretIndex -= Step;
    m_iCaretX -= TextWidth(m_Lines(m_iCaretLine)->m_Str.Mid(m_iCaretIndex, Step));
    if (bAtRowStart)
    {
        m_iCaretRow = std::max(m_iCaretRow - 1, 0);
        FindCaretXPos(m_iCaretLine, m_iCaretIndex);
    }
}

void NCMultiEdit::MoveRight(INT Step)
{
    const FString Text = m_Lines(m_iCaretLine)->m_Str;
    if (m_iCaretLine + 1 < m_Lines.GetStrNum())
    {
        // On every line but the last, the caret does not go in between or behind the line end
        // characters: from there the next step leads to the start of the following line.
        if (m_iCaretIndex >= GetStrLenWithoutNewLine(Text))
        {
            SetCaret(m_iCaretLine + 1, 0, m_iCaretRow + 1, 0);
            return;
        }
    }
    else if (m_iCaretIndex >= Text.Len())
    {
        return;
    }
    // Limited to what is left of the line, so Mid and the new index stay inside the text.
    Step = std::min(Step, Text.Len() - m_iCaretIndex);
    AdvanceCaretOver(Text.Mid(m_iCaretIndex, Step));
    m_iCaretIndex += Step;
}

void NCMultiEdit::MoveHome()
{
    // Comes first because the index below is found from m_iCaretRow, which has to be a row of the
    // caret's own line.
    KeepCaretRowOnCaretLine();
    if (IsMovingAllowed())
    {
        const INT Start = FindFirstIndexInRow(m_iCaretRow);
        if (Start >= 0)
            m_iCaretIndex = Start;
    }
    m_iCaretX = 0;
}

void NCMultiEdit::MoveEnd()
{
    KeepCaretRowOnCaretLine();
    if (IsMovingAllowed())
    {
        const FString Text = m_Lines(m_iCaretLine)->m_Str;
        if (m_iCaretRow < m_iTotalRow - 1)
        {
            const INT NextStart = FindFirstIndexInRow(m_iCaretRow + 1);
            // If the next row continues the same line, its first index is where this row ends: a
            // line that wraps at index 10 sends the caret from row 0 to index 10. If the next row
            // belongs to another line, the caret stops before the line end.
            m_iCaretIndex = FindDataRow(m_iCaretRow + 1) == m_iCaretLine && NextStart >= 0
                                ? NextStart
                                : GetStrLenWithoutNewLine(Text);
        }
        else
        {
            m_iCaretIndex = Text.Len();
        }
    }
    FindCaretXPos(m_iCaretLine, m_iCaretIndex);
}

void NCMultiEdit::MoveUp()
{
    if (!IsEditingAllowed() || m_iCaretRow <= 0)
        return;
    // Committed before anything is measured, since it changes the line's text and the caret's
    // index and may change its row.
    CommitComposition();
    KeepCaretRowOnCaretLine();
    const INT RowStart = FindFirstIndexInRow(m_iCaretRow);
    const INT AboveStart = FindFirstIndexInRow(m_iCaretRow - 1);
    if (RowStart < 0 || AboveStart < 0)
        return;
    // The distance from the row's start is what Up preserves. With rows starting at 0 and 10 and
    // the caret at 14, the offset is 4 and the caret goes to index 4.
    const INT Offset = MultiEditRowOffset(m_Lines(m_iCaretLine)->m_Str, RowStart, m_iCaretIndex);
    if (RowStart > 0)
    {
        // The row above is part of the same line, so it ends where the present row starts, and the
        // index may not pass that point.
        m_iCaretIndex = std::min(MultiEditAdvance(m_Lines(m_iCaretLine)->m_Str, AboveStart, Offset), RowStart);
    }
    else if (m_iCaretLine > 0)
    {
        --m_iCaretLine;
        const FString& Above = m_Lines(m_iCaretLine)->m_Str;
        // The line above may be shorter than the offset; the caret then stops in front of its line
        // end.
        m_iCaretIndex = std::min(MultiEditAdvance(Above, AboveStart, Offset), GetStrLenWithoutNewLine(Above));
    }
    --m_iCaretRow;
    // At X 0 the caret is at its row's start and goes to the start of the row above, so there is
    // nothing to measure.
    if (m_iCaretX > 0)
        FindCaretXPos(m_iCaretLine, m_iCaretIndex);
}

void NCMultiEdit::MoveCaretToNextLine()
{
    guard(NCMultiEdit::MoveCaretToNextLine);
    if (!IsEditingAllowed() || m_iCaretLine >= m_Lines.GetStrNum() || m_iCaretRow >= m_iTotalRow - 1)
        return;
    CommitComposition();
    KeepCaretRowOnCaretLine();
    const INT RowStart = FindFirstIndexInRow(m_iCaretRow);
    if (RowStart < 0)
        return;
    const INT Offset = MultiEditRowOffset(m_Lines(m_iCaretLine)->m_Str, RowStart, m_iCaretIndex);
    // A local copy, so that the returns below leave the caret's line as it was.
    INT Line = m_iCaretLine;
    INT NextStart = FindNextIndexInRow(RowStart, Line);
    // A result of 0 means that the line has no further row. The move then goes on to the next
    // line, where 0 serves as the first index.
    if (NextStart == 0)
    {
        if (Line + 1 >= m_Lines.GetStrNum())
            return;
        ++Line;
        m_bCompInRow = 0;
    }
    const INT NextEnd = FindNextIndexInRow(NextStart, Line);
    const INT RowEnd = NextEnd > 0 ? NextEnd : GetStrLenWithoutNewLine(m_Lines(Line)->m_Str);
    m_iCaretLine = Line;
    const FString& Text = m_Lines(Line)->m_Str;
    // With the next row running from 20 to 25, an offset of 3 gives 23, while an offset of 8 is
    // more than the row's 5 characters and puts the caret at 25.
    m_iCaretIndex = MultiEditRowOffset(Text, NextStart, RowEnd) < Offset ? RowEnd : MultiEditAdvance(Text, NextStart, Offset);
    ++m_iCaretRow;
    if (m_iCaretX > 0)
        FindCaretXPos(m_iCaretLine, m_iCaretIndex);
    unguard;
}

void NCMultiEdit::DeleteForward()
{
    if (!IsEditingAllowed())
        return;
    const INT Line = m_iCaretLine;
    const INT Index = m_iCaretIndex;
    // Nothing follows the caret at the end of the last line.
    if (Line + 1 >= m_Lines.GetStrNum() && Index >= m_Lines(Line)->StrLen())
        return;
    // Deletes by stepping right and then removing what was passed, so Delete and Right agree on
    // what counts as one step.
    MoveRight(GLanguageType == NCIMEManager::ThaiLanguage ? ThaiStepAfter() : 1);
    // The step crossed a line end, which leaves the caret at index 0 of the next line. With no
    // composition present, Backspace joins the two lines from there.
    if (m_iCaretLine != Line)
    {
        Backspace();
        return;
    }
    // The characters passed go at once (a whole Thai cell).
    MString* Text = m_Lines(Line);
    Text->m_Str = Text->m_Str.Left(Index) + Text->m_Str.Mid(m_iCaretIndex);
    m_iCaretIndex = Index;
    SetVisibleRect();
}

// The mouse.

INT NCMultiEdit::OnLButtonDown(WPARAM, LPARAM Point)
{
    guard(NCMultiEdit::OnLButtonDown);
    if (IsComposing())
    {
        // The input method is released and set again before the click is carried out, since
        // OnKeyDown ignores Left and Right during a composition outside mode 18 and modes 9 to 12.
        m_pIMEManager->ReleaseIME();
        m_pIMEManager->SetIME();
    }
    ClickAt(PointLParamX(Point) - static_cast<INT>(m_fX), PointLParamY(Point) - static_cast<INT>(m_fY));
    return 1;
    unguard;
}

void NCMultiEdit::ClickAt(INT X, INT Y)
{
    const INT Pitch = m_iLineGap + m_iFontHeight;
    // With a gap of 2 and a font height of 12, Y 31 gives (31 - 2) / 14 = 2; a start row of 5
    // makes that row 7 of the text. Clicks above or below the rows count as the first or last
    // shown row. The result counts from the top of the text, so it stays right if the key presses
    // scroll the view.
    const INT Row = (Pitch > 0 ? std::clamp((Y - m_iLineGap) / Pitch, 0, std::max(m_iShowRow - 1, 0)) : 0) + m_iStartRow;
    // Each press moves the caret by one character at most, so the walk ends at the text's ends.
    auto Press = [this](INT Key) {
        const INT Line = m_iCaretLine;
        const INT Index = m_iCaretIndex;
        OnKeyDown(Key, 0);
        return Line != m_iCaretLine || Index != m_iCaretIndex;
    };
    while (m_iCaretRow != Row && Press(m_iCaretRow > Row ? MEKEY_Left : MEKEY_Right))
    {
    }
    const FONTID Font = GetFontDrawInfo()->Font;
    // Returns the character's whole width; the loops below halve it.
    auto HalfWidth = [Font](TCHAR Ch) {
        FTextSize Size;
        NCGDevice::GetCharSize(Ch, Size, Font);
        return static_cast<INT>(Size.Width);
    };
    while (X < m_iCaretX && m_iCaretIndex > 0)
    {
        const INT Width = HalfWidth(m_Lines(m_iCaretLine)->m_Str[m_iCaretIndex - 1]);
        // Stops once the click is right of the middle of the character before the caret. With the
        // caret at X 50 and a width of 10, a click at 46 stays, since 45 < 46, and a click at 44
        // goes one further left.
        if (m_iCaretX - Width / 2 < X || !Press(MEKEY_Left))
            break;
    }
    while (X > m_iCaretX)
    {
        const FString Text = m_Lines(m_iCaretLine)->m_Str;
        if (m_iCaretIndex >= GetStrLenWithoutNewLine(Text))
            break;
        const INT Width = HalfWidth(Text[m_iCaretIndex]);
        // The same rule to the right: from X 50 with a width of 10, a click at 54 stays and one at
        // 56 moves on. A character that would pass the wrap width also ends the walk, because the
        // press would take the caret to the next row.
        if (m_iCaretX + Width / 2 >= X || m_iCaretX + Width > GetWrapWidth() || !Press(MEKEY_Right))
            break;
    }
}

// The input method's messages.

INT NCMultiEdit::OnNIMECompStr(WPARAM, LPARAM)
{
    guard(NCMultiEdit::OnNIMECompStr);
    const INT Mode = NCIME::GetCurrentInputLanguage();
    // A reading shown next to the composition belongs to mode 5; in other modes a leftover one is
    // cleared.
    if (Mode != 5)
    {
        m_bShowBopomofo = 0;
        m_BopomofoStr.Empty();
    }
    const TCHAR* Composition = m_pIMEManager ? m_pIMEManager->GetCompStr() : nullptr;
    if (!Composition || !*Composition)
    {
        m_CompStr.Empty();
        return 1;
    }
    // Refused when insertion is disabled; the old composition must then not stay on display.
    if (!InsertCompositionCharacter(Composition))
    {
        m_CompStr.Empty();
        return 1;
    }
    if (Mode == 9 || Mode == 10)
    {
        // The manager needs no test here, since a composition that is not empty can have come from
        // nowhere else.
        if (NCCompositeBox* Box = m_pIMEManager->ShowCompositionInCompositeBox(Composition))
            Box->SetString(Composition);
    }
    return 1;
    unguard;
}

INT NCMultiEdit::OnNIMEResultStr(WPARAM, LPARAM)
{
    guard(NCMultiEdit::OnNIMEResultStr);
    m_bShowBopomofo = 0;
    m_BopomofoStr.Empty();
    const TCHAR* Result = m_pIMEManager ? m_pIMEManager->GetResultStr() : nullptr;
    // A committed text removes its own length from the composition; an empty result has nothing to
    // commit, so the composition is cleared outright.
    if (Result && *Result)
        InsertCompleteCharacter(Result);
    else
        m_CompStr.Empty();
    return 1;
    unguard;
}

INT NCMultiEdit::OnNIMEGetCandBoxPos(WPARAM wParam, LPARAM)
{
    guard(NCMultiEdit::OnNIMEGetCandBoxPos);
    // wParam is the window that wants the position and gets the answer; without it there is nobody
    // to send to.
    if (!wParam)
        return 1;
    NCCandidateBox* Box = m_pIMEManager ? m_pIMEManager->GetCandidateBox() : nullptr;
    const INT BoxWidth = Box ? static_cast<INT>(Box->GetWindowRect().Width) : 0;
    // How far the box would stick out past the edit's right edge. With an edit 300 wide, a box 100
    // wide and X 250, the overflow is 50 and the box is placed at 200. A missing box counts as 0
    // wide.
    const INT Overflow = std::max(0, m_iCandBoxX + BoxWidth - static_cast<INT>(m_fWidth));
    SendMessageW(reinterpret_cast<NCWndHandle*>(wParam), WM_NIME_SHOWCANDBOX, static_cast<WPARAM>(m_iCandBoxX - Overflow),
                 m_iCandBoxY);
    return 1;
    unguard;
}

INT NCMultiEdit::OnNIMEBopomofoStr(WPARAM, LPARAM lParam)
{
    guard(NCMultiEdit::OnNIMEBopomofoStr);
    m_bShowBopomofo = 1;
    m_BopomofoStr.Empty();
    const TCHAR* Reading = m_pIMEManager ? m_pIMEManager->GetBopomofoStr() : nullptr;
    // lParam gives the index that goes with the reading and is stored just when there is one; with
    // no reading the string stays empty.
    if (Reading && *Reading)
    {
        m_iBopomofoIndex = static_cast<INT>(lParam);
        m_BopomofoStr = Reading;
    }
    return 1;
    unguard;
}

INT NCMultiEdit::OnNIMECandStr(WPARAM, LPARAM)
{
    // Once candidates arrive, the reading is no longer shown.
    m_bShowBopomofo = 0;
    m_BopomofoStr.Empty();
    return 1;
}
