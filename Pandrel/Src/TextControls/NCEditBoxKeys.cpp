// NCEditBox: keys, caret steps, selection, deletion, copy, cut and paste.
#include "TextControls/NCEditBox.h"

#include "Chat/NCChatManager.h"
#include "Clipboard.h"
#include "Console/NConsoleWnd.h"
#include "GameEngine.h"
#include "TextControls/NCCandidateBox.h"
#include "TextControls/NCIME.h"
#include "TextControls/NCIMEManager.h"
#include "Window/NCGDevice.h"
#include "Window/NCParam.h"
#include "Window/NWndUtil.h"

#include <algorithm>

namespace
{
// The values are Windows virtual-key codes, so the key from a message is compared with them
// directly.
enum EVirtualKey : INT
{
    KEY_Back = 8,
    KEY_Enter = 13,
    KEY_Shift = 16,
    KEY_Control = 17,
    KEY_Alt = 18,
    KEY_CapsLock = 20,
    KEY_Escape = 27,
    KEY_Space = 32,
    KEY_End = 35,
    KEY_Home = 36,
    KEY_Left = 37,
    KEY_Up = 38,
    KEY_Right = 39,
    KEY_Down = 40,
    KEY_Delete = 46,
    KEY_C = 67,
    KEY_V = 86,
    KEY_X = 88,
    KEY_NumLock = 144,
    // The key went to the input method.
    KEY_Processed = 229,
};

// RunChatKey hands this pair to the chat manager: the Up arrow sends the first, the Down arrow the
// second, and only for a box of the chat type.
constexpr INT WhisperPrevious = 4;
constexpr INT WhisperNext = 5;
// The Chinese input method whose composition box has a cursor of its own.
constexpr INT CompositeCursorInput = 10;
// The flags of the arrow keys that reach the box as key 229.
constexpr LPARAM ProcessedLeftArrow = 0x14B0001;
// The key's flags are compared whole, repeat count in the low word included, so a message matches
// only with a count of 1.
constexpr LPARAM ProcessedRightArrow = 0x14D0001;
// Within this distance of the left edge, a caret step left scrolls back.
constexpr INT ScrollBackZone = 13;

void RunChatKey(INT Kind)
{
    if (GConsoleWnd && GConsoleWnd->GetChatManager())
        GConsoleWnd->GetChatManager()->OnChatEditBox(Kind);
}

// Turns a run of Thai cells into a number of characters, because the strings are cut by character
// while the caret and the selection count cells. A Count past the end is clipped: two cells asked
// of an array that holds one give the length of that one. First is not clipped, so it must not be
// negative.
INT CellLengths(const TArray<FThaiCharCell>& Cells, INT First, INT Count)
{
    INT Length = 0;
    for (INT Index = First; Index < First + Count && Index < Cells.Num(); ++Index)
        Length += CharCluster::GetLength(Cells[Index]);
    return Length;
}
}

// Asks the first viewport's input for the key's present state. Without a console, engine or
// viewport the answer is 0, so Ctrl commands do nothing then.
UBOOL NCEditBox::IsModifierHeld(INT VirtualKey)
{
    UGameEngine* Engine = GConsoleWnd ? GConsoleWnd->GetEngine() : nullptr;
    UViewport* Viewport = Engine ? Engine->GetFirstViewport() : nullptr;
    return Viewport && Viewport->GetInput()->KeyDown(VirtualKey);
}

// The box handles the key first and the framework gets it afterwards in every case, even when the
// box has used it or lacks focus. The answer is 1 when either of them took the key.
INT NCEditBox::OnKeyDown(WPARAM Key, LPARAM lParam)
{
    guard(NCEditBox::OnKeyDown);
    const INT Used = IsFocused() && IsEnabled() ? HandleKeyDown(static_cast<INT>(Key), lParam) : 0;
    const INT Framework = NControl::OnKeyDown(Key, lParam);
    return Used || Framework;
    unguard;
}

INT NCEditBox::OnKeyUp(WPARAM Key, LPARAM lParam)
{
    guard(NCEditBox::OnKeyUp);
    // Releasing Shift ends the extending of a selection, while the selected length and width stay
    // for a later copy, cut or deletion.
    if (Key == KEY_Shift)
        m_bSelecting = 0;
    // The range from KEY_End to KEY_Down covers 35 to 40, which is End, Home and the four arrows.
    const UBOOL bConsumed = Key == KEY_Back || Key == KEY_CapsLock || Key == KEY_Space ||
                            (Key >= KEY_End && Key <= KEY_Down) || Key == KEY_Delete || Key == KEY_NumLock;
    const INT Framework = NControl::OnKeyUp(Key, lParam);
    return bConsumed || Framework;
    unguard;
}

// Answers 1 for a key the box has consumed and 0 for one it leaves to the framework's answer.
// OnKeyDown calls it only for a focused and enabled box.
INT NCEditBox::HandleKeyDown(INT Key, LPARAM Flags)
{
    guard(NCEditBox::HandleKeyDown);
    const UBOOL bCtrlCommand = IsEnableCopynPaste() && IsModifierHeld(KEY_Control);
    switch (Key)
    {
    case KEY_Back:
    {
        // While the input method is composing, Backspace is consumed here and the text already in
        // the box stays as it is.
        if (!IsIMEIdle())
            return 1;
        // A selection uses up the key press: it is deleted and the character before it stays.
        if (DeleteClipBoard())
            return 0;
        // The deletion comes before the refresh, which looks at the strings to see whether the box
        // is now empty. The answer is kept aside because it is 0 when a number box stepped over a
        // separator.
        const INT Answer = DeleteBefore();
        RefreshAfterDeletion();
        return Answer;
    }
    case KEY_Enter:
        return HandleEnter();
    // The flag lasts beyond this message: until Shift or the mouse button is released, the arrows,
    // Home and End change the selection and leave the caret where it is.
    case KEY_Shift:
        m_bSelecting = 1;
        return 1;
    case KEY_CapsLock:
    case KEY_NumLock:
        return !IsModifierHeld(KEY_Control) && !IsModifierHeld(KEY_Alt) && !IsModifierHeld(KEY_Shift);
    case KEY_Escape:
        SendEventMessage(NOTIFY_Escape);
        return 0;
    case KEY_Space:
        return 1;
    case KEY_End:
        m_bSelecting ? SelectToEnd() : MoveCaretEnd();
        return 1;
    case KEY_Home:
        m_bSelecting ? SelectToStart() : MoveCaretHome();
        return 1;
    case KEY_Left:
        MoveCursorLeft(1);
        return 1;
    case KEY_Right:
        MoveCursorRight(1);
        // Outside Thai mode StepCaretRight does not scroll, so the show start is brought up to
        // date here. A step left does its own scrolling.
        AdjustShowStartNum();
        return 1;
    case KEY_Up:
    case KEY_Down:
        if (m_nEditType == EDIT_Chat)
            RunChatKey(Key == KEY_Up ? WhisperPrevious : WhisperNext);
        if (m_bAutoComplete)
            StepAutoComplete(Key == KEY_Up);
        return 1;
    case KEY_Delete:
        // The selection is tried first, so Shift does not stop it from being deleted. With Shift
        // held and nothing selected, Delete removes nothing.
        if (DeleteClipBoard() || m_bSelecting)
            return 0;
        DeleteAfter();
        return 1;
    case KEY_C:
        if (!bCtrlCommand)
            return 0;
        CopySelection();
        return 1;
    case KEY_V:
        if (!bCtrlCommand)
            return 0;
        Paste();
        return 1;
    case KEY_X:
        if (!bCtrlCommand)
            return 0;
        // A password never leaves the box, neither copied nor cut.
        if (m_nEditType != EDIT_Password)
        {
            // The copy has to come first, because DeleteClipBoard clears the selection that
            // CopySelection reads.
            CopySelection();
            DeleteClipBoard();
        }
        return 1;
    case KEY_Processed:
        if (NCIME::GetCurrentInputLanguage() == CompositeCursorInput)
        {
            NCCompositeBox* Box = m_pIMEManager ? m_pIMEManager->GetCompositeBox() : nullptr;
            if (Box && Flags == ProcessedLeftArrow)
                Box->MoveCursorLeft();
            else if (Box && Flags == ProcessedRightArrow)
                Box->MoveCursorRight();
        }
        return 1;
    default:
        return 0;
    }
    unguard;
}

// Deletion.

// After a deletion the list shows what still matches; an emptied box closes it and shows the
// history next time.
void NCEditBox::RefreshAfterDeletion()
{
    if (!m_bAutoComplete)
        return;
    // A pending composition counts as text, so a box that holds nothing else is not yet treated as
    // empty.
    if (m_strFore.IsEmpty() && m_strComposition.IsEmpty() && m_strBack.IsEmpty())
    {
        m_bHistoryRefill = 1;
        SetExpandMode(0);
        return;
    }
    RefreshAutoComplete();
}

// The character before the caret. A number box steps its caret over a separator first and
// deletes the digit before it; the answer is then 0.
INT NCEditBox::DeleteBefore()
{
    guard(NCEditBox::DeleteBefore);
    TArray<FString> Fore;
    // Positions are counted here, not characters: with links on, a whole link is one entry, and
    // its full width goes to the scrolling below.
    GetPartPositions(1, Fore);
    if (Fore.Num() == 0)
        return 1;
    if (m_nEditType == EDIT_Number && !m_bTextLinkOn && m_strFore[m_strFore.Len() - 1] == TEXT(','))
    {
        // With "1," before the caret and "234" after it, the separator moves over to give "1" and
        // ",234", and the nested call then deletes the "1".
        m_strBack = FString(TEXT(",")) + m_strBack;
        m_strFore = m_strFore.LeftChop(1);
        DeleteBefore();
        return 0;
    }
    // This must run before the removal, since it measures the text before the caret with the
    // doomed character still in it.
    ScrollBackForDelete(GetPositionTextWidth(Fore.Last(), 0));
    RemoveLastForePosition();
    m_bRoom = 1;
    if (IsThaiMode())
        RebuildThaiCells(1, 1);
    // Once the whole text fits, composition included, nothing may stay hidden on the left, so the
    // show start returns to 0.
    if (GetStrWidth(m_strFore) + GetStrWidth(m_strComposition) + GetStrWidth(m_strBack) <= GetVisibleWidth())
        m_nShowStart = 0;
    // The separators are set anew after the digit is gone; with one character or none left there
    // is nothing to group.
    if (m_nEditType == EDIT_Number && GetTextLength() > 1)
        SetCommaStr();
    NotifyEditBoxChange();
    return 1;
    unguard;
}

// Backspace scrolls back by the width the deletion frees: one or two characters (Thai: cells),
// or not at all while the rest still fills the box.
void NCEditBox::ScrollBackForDelete(INT DeletedWidth)
{
    // The show start can lie beyond the text before the caret, so it is limited to that length. At
    // 0 nothing is hidden and there is nothing to scroll back.
    const INT Start = std::min(m_nShowStart, m_strFore.Len());
    if (Start <= 0)
        return;
    const UBOOL bRestFills = GetStrWidth(m_strFore.Mid(Start)) >= GetVisibleWidth() - ScrollMargin;
    INT StepOne = 1;
    INT StepTwo = 2;
    INT WidthOne = 0;
    INT WidthTwo = 0;
    UBOOL bStay = 0;
    if (IsThaiMode())
    {
        // Only the hidden text is split into cells. Start is above 0 here, so that text is not
        // empty when the last cell is read.
        TArray<FThaiCharCell> Cells;
        NCIMEManager::MakeThaiCells(*m_strFore.Left(Start), Cells);
        const INT Count = Cells.Num();
        WidthOne = GetThaiClusterWidth(Cells.Last());
        WidthTwo = WidthOne + (Count > 1 ? GetThaiClusterWidth(Cells.Last(1)) : 0);
        StepOne = CellLengths(Cells, Count - 1, 1);
        StepTwo = CellLengths(Cells, std::max(Count - 2, 0), 2);
        bStay = DeletedWidth < ScrollMargin && WidthOne > ScrollMargin - 1 && bRestFills;
    }
    else
    {
        WidthOne = GetCharWidth(m_strFore[Start - 1], 0);
        // With a single hidden character this stays 0 and fails the lower bound of 7 below, so two
        // characters are never stepped back where only one exists.
        WidthTwo = Start >= 2 ? GetStrWidth(m_strFore.Mid(Start - 2, 2)) : 0;
        bStay = DeletedWidth < WidthOne && bRestFills;
    }
    // A wide deletion can uncover two narrow characters at once: from a show start of 5, two plain
    // characters lead to 3. Otherwise one step leads to 4, unless the view is to stay.
    if (DeletedWidth >= ScrollMargin && WidthTwo >= 7 && WidthTwo <= ScrollMargin)
        m_nShowStart = Start - StepTwo;
    else if (!bStay)
        m_nShowStart = Start - StepOne;
    m_nShowStart = std::max(m_nShowStart, 0);
}

// The character after the caret: it passes the caret and goes as Backspace takes it (Thai: the
// first cell goes at once).
INT NCEditBox::DeleteAfter()
{
    guard(NCEditBox::DeleteAfter);
    if (GetBackPositions() == 0)
        return 1;
    if (UsesThaiCells())
    {
        // The whole first cell goes in one cut, since removing part of it would leave marks
        // without their base. Without any cached cell one character is taken.
        m_strBack = m_strBack.Mid(m_BackCells.Num() > 0 ? CharCluster::GetLength(m_BackCells[0]) : 1);
        NotifyEditBoxChange();
        RebuildThaiCells(1, 1);
    }
    else
    {
        // In a number box with "12" before the caret and "3,456" after it, the step passes the 3
        // and also the separator, giving "123," and "456". DeleteBefore then moves the separator
        // back and deletes the 3.
        StepCaretRight(1);
        AdjustShowStartNum();
        DeleteBefore();
        RefreshAfterDeletion();
    }
    // The deletion may leave the caret right before a separator, where a number box does not let
    // it rest, so it steps past.
    if (m_nEditType == EDIT_Number && m_strBack.Len() > 0 && m_strBack[0] == TEXT(','))
    {
        StepCaretRight(1);
        AdjustShowStartNum();
    }
    UpdateRoom();
    return 1;
    unguard;
}

// Deletes the selected text and leaves the clipboard alone. The answer is 1 when there was a
// selection, which is how Backspace and Delete know that their work is done.
UBOOL NCEditBox::DeleteClipBoard()
{
    guard(NCEditBox::DeleteClipBoard);
    // The sign gives the side: positive counts positions after the caret, negative those before
    // it. The value is saved because clearing the selection and every caret step set the field to
    // 0.
    const INT Length = m_nSelectionLength;
    if (Length == 0)
        return 0;
    ClearSelection();
    for (INT Step = 0; Step < std::abs(Length); ++Step)
    {
        if (Length > 0)
        {
            DeleteAfter();
            continue;
        }
        // The selection counts cells, but DeleteBefore takes one character. For a length of -2
        // over cells of 3 and 1 characters, the first pass deletes 1 character and the second 3.
        // The size is read anew in each pass because the cells are rebuilt after every deletion.
        const INT Characters =
            UsesThaiCells() && m_ForeCells.Num() > 0 ? CharCluster::GetLength(m_ForeCells.Last()) : 1;
        for (INT Character = 0; Character < Characters; ++Character)
            DeleteBefore();
    }
    return 1;
    unguard;
}

// Home and End.

void NCEditBox::MoveCaretHome()
{
    // An old selection is dropped even when the caret turns out not to be movable.
    ClearSelection();
    if (!CanMoveCaret())
        return;
    // With links on, the link lines are joined rather than the shown strings, which hold the
    // titles alone and would lose the links.
    if (m_bTextLinkOn)
        SetLinkLines(FString(), m_ForeLink.GetLinkText() + m_BackLink.GetLinkText());
    else
    {
        m_strBack = m_strFore + m_strBack;
        m_strFore.Empty();
    }
    if (IsThaiMode())
        RebuildThaiCells(1, 1);
    m_nShowStart = 0;
    NotifyCursorMove();
}

void NCEditBox::MoveCaretEnd()
{
    ClearSelection();
    if (!CanMoveCaret())
        return;
    if (m_bTextLinkOn)
        SetLinkLines(m_ForeLink.GetLinkText() + m_BackLink.GetLinkText(), FString());
    else
    {
        m_strFore += m_strBack;
        m_strBack.Empty();
    }
    // The cells are derived from the two strings and must be rebuilt whenever text changes sides.
    if (IsThaiMode())
        RebuildThaiCells(1, 1);
    AdjustShowStartNum();
    NotifyCursorMove();
}

// Replaces any earlier selection with everything after the caret. The caret itself keeps its place
// in the text; only the view scrolls.
void NCEditBox::SelectToEnd()
{
    m_nSelectionLength = GetBackPositions();
    m_nSelectionWidth = GetPartWidth(0);
    AdjustShowStartNum();
    NotifyCursorMove();
}

// The length becomes negative for the side before the caret, while the width stays positive.
// Painting takes the direction from the length alone.
void NCEditBox::SelectToStart()
{
    m_nSelectionLength = -GetForePositions();
    m_nSelectionWidth = GetPartWidth(1);
    m_nShowStart = 0;
    NotifyCursorMove();
}

void NCEditBox::AllSelect()
{
    guard(NCEditBox::AllSelect);
    MoveToLastCursor();
    m_nSelectionLength = -GetForePositions();
    // A password is drawn as stars, so its width is the star's width times the number of
    // characters.
    m_nSelectionWidth = m_nEditType == EDIT_Password ? m_strFore.Len() * GetCharWidth(TEXT('*'), 1) : GetPartWidth(1);
    unguard;
}

void NCEditBox::ClearSelection()
{
    m_nSelectionLength = 0;
    m_nSelectionWidth = 0;
}

// Caret steps and selection.

void NCEditBox::MoveCursorLeft(UBOOL bNotify)
{
    guard(NCEditBox::MoveCursorLeft);
    if (!m_bSelecting)
    {
        StepCaretLeft(bNotify);
        return;
    }
    if (m_nSelectionLength <= 0)
    {
        ExtendSelectionLeft();
        return;
    }
    // A selection right of the caret loses its last position.
    const INT Last = m_nSelectionLength - 1;
    m_nSelectionWidth -= GetPositionWidth(0, Last, m_nEditType == EDIT_Password, 1);
    --m_nSelectionLength;
    unguard;
}

void NCEditBox::MoveCursorRight(UBOOL bNotify)
{
    guard(NCEditBox::MoveCursorRight);
    if (!m_bSelecting)
    {
        StepCaretRight(bNotify);
        return;
    }
    if (m_nSelectionLength < 0)
    {
        // A selection left of the caret loses its first position.
        if (-m_nSelectionLength > GetForePositions())
            return;
        // With 5 positions before the caret and a length of -2, the first selected index is 3. Its
        // width is taken off and the length becomes -1.
        const INT First = GetForePositions() + m_nSelectionLength;
        m_nSelectionWidth -= GetPositionWidth(1, First, m_nEditType == EDIT_Password, 1);
        ++m_nSelectionLength;
        return;
    }
    ExtendSelectionRight();
    unguard;
}

void NCEditBox::ExtendSelectionLeft()
{
    if (-m_nSelectionLength >= GetForePositions())
        return;
    // The next position to take in lies just left of the selection: with 5 positions and a length
    // of -2 it is index 2.
    const INT Position = GetForePositions() + m_nSelectionLength - 1;
    m_nSelectionWidth += GetPositionWidth(1, Position, m_nEditType == EDIT_Password, 1);
    --m_nSelectionLength;
    // The selection now reaches back to where the text starts on screen, so the view scrolls by
    // one to show its end.
    if (m_nSelectionWidth >= m_nCaretX - m_nOffsetX - TextInset)
        m_nShowStart = std::max(m_nShowStart - 1, 0);
}

void NCEditBox::ExtendSelectionRight()
{
    if (m_nSelectionLength >= GetBackPositions())
        return;
    // The length doubles as the index of the next unselected position: with 2 selected, 0 and 1
    // are taken and 2 follows.
    const INT Position = m_nSelectionLength;
    m_nSelectionWidth += GetPositionWidth(0, Position, m_nEditType == EDIT_Password, 1);
    ++m_nSelectionLength;
    if (static_cast<INT>(m_fWidth) - TextInset <= m_nCaretX + m_nSelectionWidth)
        ++m_nShowStart;
}

// Moves one position, or one Thai cell, from the text before the caret to the text after it, and
// answers 0 when it cannot. A number box moves twice over a separator: "1," and "234" become "1"
// and ",234", then an empty part and "1,234".
UBOOL NCEditBox::StepCaretLeft(UBOOL bNotify)
{
    ClearSelection();
    if (!CanMoveCaret() || GetForePositions() == 0)
        return 0;
    const INT Step = UsesThaiCells() && m_ForeCells.Num() > 0 ? CharCluster::GetLength(m_ForeCells.Last()) : 1;
    // The caret's pixel position dates from the last painting, so this tests where the caret stood
    // before the step.
    if (m_nCaretX < ScrollBackZone)
        m_nShowStart = std::max(m_nShowStart - Step, 0);
    if (m_bTextLinkOn)
        StepLinkCaret(1);
    else
    {
        m_strBack = m_strFore.Right(Step) + m_strBack;
        m_strFore = m_strFore.LeftChop(Step);
    }
    if (IsThaiMode())
        RebuildThaiCells(1, 1);
    // A number box never leaves the caret right before a separator.
    if (m_nEditType == EDIT_Number && m_strBack.Len() > 0 && m_strBack[0] == TEXT(','))
        StepCaretLeft(bNotify);
    if (bNotify)
        NotifyCursorMove();
    return 1;
}

UBOOL NCEditBox::StepCaretRight(UBOOL bNotify)
{
    ClearSelection();
    if (!CanMoveCaret() || GetBackPositions() == 0)
        return 0;
    INT Step = 1;
    if (UsesThaiCells() && m_BackCells.Num() > 0)
    {
        Step = CharCluster::GetLength(m_BackCells[0]);
        // Only Thai text scrolls here. For other text HandleKeyDown and DeleteAfter adjust the
        // show start after the step.
        if (m_nCaretX >= GetVisibleWidth() - ScrollMargin)
            m_nShowStart += Step;
    }
    if (m_bTextLinkOn)
        StepLinkCaret(0);
    else
    {
        // The text is copied over before it is cut from the other side; in the opposite order the
        // wrong characters would move.
        m_strFore += m_strBack.Left(Step);
        m_strBack = m_strBack.Mid(Step);
    }
    if (IsThaiMode())
        RebuildThaiCells(1, 1);
    // From "1" and "2,345" the first step gives "12" and ",345", and this second one gives "12,"
    // and "345".
    if (m_nEditType == EDIT_Number && m_strBack.Len() > 0 && m_strBack[0] == TEXT(','))
        StepCaretRight(bNotify);
    if (bNotify)
        NotifyCursorMove();
    return 1;
}

// Copy, cut and paste.

void NCEditBox::CopySelection()
{
    guard(NCEditBox::CopySelection);
    // A password never leaves the box.
    if (m_nEditType == EDIT_Password || m_nSelectionLength == 0)
        return;
    const INT Positions = std::abs(m_nSelectionLength);
    FString Copied;
    if (m_bTextLinkOn)
    {
        // Links copy as their titles: the paste takes no markup.
        TArray<FString> Part;
        // A selection before the caret covers the last positions of its part: 2 selected out of 6
        // start at index 4. One after the caret starts at 0.
        GetPartPositions(m_nSelectionLength > 0 ? 0 : 1, Part);
        Copied = GetShownPositions(Part, m_nSelectionLength > 0 ? 0 : Part.Num() - Positions, Positions);
    }
    else if (m_nSelectionLength < 0)
    {
        const INT Count =
            IsThaiMode() ? CellLengths(m_ForeCells, m_ForeCells.Num() - Positions, Positions) : Positions;
        Copied = m_strFore.Right(Count);
    }
    else
        Copied = m_strBack.Left(IsThaiMode() ? CellLengths(m_BackCells, 0, Positions) : Positions);
    // The box's own copy lets Paste still find the text when the system clipboard gives back
    // nothing.
    s_strClipboard = Copied;
    appClipboardCopy(*Copied);
    unguard;
}

FString NCEditBox::CapPasteForEvent(const FString& Text) const
{
    // The scripts read a parameter value up to its longest.
    if (Text.Len() <= NCParam::MaxValueLength)
        return Text;
    debugf(NAME_Warning, TEXT("A paste into %s of %d characters is cut to the %d a script can read"), *m_strName,
           Text.Len(), NCParam::MaxValueLength);
    return Text.Left(NCParam::MaxValueLength);
}

// The clipboard is outside input: its control characters are dropped, so that a paste makes no
// link (links enter only through the natives, by their markers) and no line break in the box.
FString NCEditBox::WithoutControlCharacters(const FString& Text)
{
    FString Kept;
    for (const TCHAR Ch : Text.View())
        if (!IsControlCharacter(Ch))
            Kept += Ch;
    return Kept;
}

// The text goes in whole at the caret, as added text does: any character the clipboard holds
// (Hangul, kana, ideographs), and nothing when it would pass the box's limit.
void NCEditBox::Paste()
{
    guard(NCEditBox::Paste);
    FString Text = appClipboardPaste();
    // In this mode the box does not change: the text goes to the scripts under the box's full path
    // name, and an empty clipboard raises no event.
    if (m_nCopyPasteMode == COPYPASTE_Event)
    {
        if (!Text.IsEmpty() && GConsoleWnd)
            GConsoleWnd->PasteEvent(GetFullPathNameW(), CapPasteForEvent(Text));
        return;
    }
    if (Text.IsEmpty())
        Text = s_strClipboard;
    // Returning before the deletion below means that a paste of nothing leaves the selected text
    // alone.
    if (Text.IsEmpty())
        return;
    // The selection goes first, so the pasted text enters at the caret in its place.
    DeleteClipBoard();
    AddString(*WithoutControlCharacters(Text), 1);
    unguard;
}
