// NCEditBox: typed and composed characters, the character rules of the edit types and client
// languages, the Thai composition rule, the limit and the thousands separators of number boxes.
#include "TextControls/NCEditBox.h"

#include "Chat/NCChatManager.h"
#include "Console/NConsoleWnd.h"
#include "TextControls/NCIME.h"
#include "TextControls/NCIMEManager.h"
#include "Window/NCGDevice.h"
#include "Window/NWndUtil.h"

namespace
{
constexpr TCHAR Backspace = 8;
constexpr TCHAR Enter = 13;
constexpr TCHAR WhisperQuote = TEXT('"');
constexpr INT WhisperAttach = 3;
constexpr INT SaraAm = 0x0E33;
constexpr INT SaraAa = 0x0E32;

// The input-language codes that accept more than the client's ranges.
constexpr INT AnyCharacterInput = 13;
constexpr INT ChineseDirectInput = 9;
constexpr INT ThaiKeyboard = 14;

// OnChar's Thai check takes kinds from 1 to THAI_Thanthakhat. Kinds in that range that have no
// name here are treated like a consonant, which may stand anywhere.
enum EThaiClass : INT
{
    THAI_Blank = 1,
    THAI_Consonant = 2,
    THAI_SaraAm = 3,
    THAI_UpperLower = 4,
    THAI_ToneMark = 8,
    THAI_Thanthakhat = 9,
};

UBOOL InRange(TCHAR Ch, INT First, INT Last)
{
    return Ch >= First && Ch <= Last;
}

UBOOL IsDigit(TCHAR Ch)
{
    return InRange(Ch, TEXT('0'), TEXT('9'));
}

// The languages that have no input method of their own type English only.
UBOOL IsEnglishOnlyLanguage(INT Language)
{
    switch (Language)
    {
    case 1:
    case 6:
    case 7:
    case 9:
    case 10:
    case 11:
    case 12:
    case 13:
        return 1;
    default:
        return 0;
    }
}

// The European clients' Latin and currency ranges.
UBOOL IsEuropeanCharacter(TCHAR Ch)
{
    return InRange(Ch, 0x007E, 0x024F) || InRange(Ch, 0x2C60, 0x2C7F) || InRange(Ch, 0xA720, 0xA7FF) ||
           InRange(Ch, 0x1E00, 0x1EFF) || InRange(Ch, 0x20A0, 0x20CF);
}

// The glyph advance of a character in the canvas's current font; 0 without a canvas.
INT GlyphAdvance(TCHAR Ch)
{
    FTextSize Size;
    return Ch && NCGDevice::GetCharSize(Ch, Size, FONTID()) ? static_cast<INT>(Size.Width) : 0;
}

// SetCommaStr compares these counts before and after formatting to find how far the caret moves.
INT CountCommas(const FString& Text)
{
    INT Count = 0;
    for (const TCHAR Ch : Text.View())
        Count += Ch == TEXT(',');
    return Count;
}
}

// The type and language rules run before anything changes, so a refused character leaves the
// selection in place. Backspace passes the room check and is never inserted, but in a box whose
// type accepts it the room flag and the list are still refreshed.
INT NCEditBox::OnChar(WPARAM wParam, LPARAM)
{
    guard(NCEditBox::OnChar);
    const TCHAR Ch = static_cast<TCHAR>(wParam);
    // A full box still takes a character that replaces a selection.
    if (!IsEnabled() || (Ch != Backspace && !m_bRoom && m_nSelectionWidth < 1) || !IsAcceptedByType(Ch))
        return 1;
    if (IsInsertable(Ch))
    {
        DeleteClipBoard();
        // Read after the selection is deleted, so a quote typed over selected text at the start
        // still counts as the first character.
        const UBOOL bForeWasEmpty = m_strFore.IsEmpty();
        if (!AppendChar(Ch))
            return 1;
        AppendToForeLink(FString(&Ch, 1));
        NotifyEditBoxChange();
        CheckWhisperQuote(bForeWasEmpty, FString(&Ch, 1));
        if (IsThaiMode())
            RebuildThaiCells(1, 0);
        // The separators go in before scrolling, because ScrollAfterTyping measures the fore
        // string as it will be shown.
        if (m_nEditType == EDIT_Number)
            SetCommaStr();
        ScrollAfterTyping(Ch);
    }
    UpdateRoom();
    if (m_bAutoComplete && Ch != Enter)
        RefreshAutoComplete();
    return 1;
    unguard;
}

// Full-width digits are refused in number boxes, since IsDigit knows only '0' to '9'.
UBOOL NCEditBox::IsAcceptedByType(TCHAR Ch) const
{
    if (m_nEditType == EDIT_Number)
        return IsDigit(Ch);
    if (m_nEditType == EDIT_SignedDecimal)
        return IsDigit(Ch) || Ch == TEXT('-') || Ch == TEXT('.');
    return 1;
}

UBOOL NCEditBox::IsControlCharacter(TCHAR Ch)
{
    return Ch < 0x0020 || Ch == 0x007F;
}

// The first rule that matches accepts the character. ASCII and its full-width forms pass for every
// client; the later ranges depend on the client language or the current input language.
UBOOL NCEditBox::IsInsertable(TCHAR Ch)
{
    // Control characters never enter the text (Backspace, Escape, line ends, link markers),
    // whatever the input method.
    if (IsControlCharacter(Ch))
        return 0;
    if (InRange(Ch, 0x0020, 0x007E) || InRange(Ch, 0xFF01, 0xFF5E))
        return 1;
    if (GLanguageType == 3 && InRange(Ch, 0x3400, 0xFA2D))
        return 1;
    if (GLanguageType == NCIMEManager::ThaiLanguage && IsValidThaiChar(Ch))
        return 1;
    const INT Input = NCIME::GetCurrentInputLanguage();
    if (Input == AnyCharacterInput || (Input == ChineseDirectInput && Ch > 0x0081))
        return 1;
    if (GLanguageType != 8 && InRange(Ch, 0x0410, 0x044F))
        return 1;
    return GLanguageType >= 9 && IsEuropeanCharacter(Ch);
}

// Judges the character by the last two before the caret; kind 0 stands for no character there. A
// tone mark needs a blank, a consonant or an upper or lower vowel just before it. After a
// consonant and a tone mark, sara am is accepted (Last 8, BeforeLast 2), but an upper or lower
// vowel is refused.
UBOOL NCEditBox::IsValidThaiChar(TCHAR Ch)
{
    if (NCIME::GetCurrentInputLanguage() != ThaiKeyboard)
        return 0;
    const INT Kind = NCIMEManager::WhatKindOfThaiChar(Ch);
    if (Kind == 0 || Kind > THAI_Thanthakhat)
        return 0;
    const INT Length = m_strFore.Len();
    const INT Last = Length > 0 ? NCIMEManager::WhatKindOfThaiChar(m_strFore[Length - 1]) : 0;
    const INT BeforeLast = Length > 1 ? NCIMEManager::WhatKindOfThaiChar(m_strFore[Length - 2]) : 0;
    const UBOOL bAfterBase = Last == THAI_Blank || Last == THAI_Consonant;
    switch (Kind)
    {
    case THAI_SaraAm:
        return Length > 0 && (bAfterBase || (Last == THAI_ToneMark && BeforeLast == THAI_Consonant));
    case THAI_UpperLower:
        return Length > 0 && bAfterBase;
    case THAI_ToneMark:
    case THAI_Thanthakhat:
        return Length > 0 && (bAfterBase || Last == THAI_UpperLower);
    default:
        return 1;
    }
}

// Changes the fore string only; the caller updates the link, the cells and the commas. With a
// limit of 10, a text of 9 takes one more character and a text of 10 refuses it.
UBOOL NCEditBox::AppendChar(TCHAR Ch)
{
    if (HasLimit() && GetTextLength() + 1 > m_nLimitedCharNum)
        return 0;
    m_strFore += Ch;
    return 1;
}

// Only a lone quote counts: a composed result that merely begins with one does not match. Text
// after the caret does not prevent it.
void NCEditBox::CheckWhisperQuote(UBOOL bForeWasEmpty, const FString& Inserted)
{
    if (bForeWasEmpty && m_nEditType == EDIT_Chat && Inserted == FString(&WhisperQuote, 1) && GConsoleWnd &&
        GConsoleWnd->GetChatManager())
        GConsoleWnd->GetChatManager()->OnChatEditBox(WhisperAttach);
}

// The text from the show start no longer fits: scroll by one or two characters (Thai: cells).
void NCEditBox::ScrollAfterTyping(TCHAR Ch)
{
    if (m_nShowStart >= m_strFore.Len() || GetStrWidth(m_strFore.Mid(m_nShowStart)) <= GetVisibleWidth())
        return;
    if (!IsThaiMode())
    {
        // Dropping one narrow character may not make room for a wide one. If the new character is
        // 12 wide and the first shown is 6, two are dropped; if the widths are reversed, one is
        // enough.
        m_nShowStart += GetCharWidth(Ch, 0) >= GetCharWidth(m_strFore[m_nShowStart], 0) ? 2 : 1;
        return;
    }
    // The show start counts characters while the cells count clusters, so it is converted here and
    // then moved by a whole cell's length, which keeps a base together with its marks.
    const INT Cell = NCIMEManager::GetThaiCharacterNum(m_strFore.Left(m_nShowStart));
    if (Cell >= m_ForeCells.Num())
        return;
    const INT First = GetThaiClusterWidth(m_ForeCells[Cell]);
    const UBOOL bHasNext = Cell + 1 < m_ForeCells.Num();
    const INT Both = First + (bHasNext ? GetThaiClusterWidth(m_ForeCells[Cell + 1]) : 0);
    m_nShowStart += CharCluster::GetLength(m_ForeCells[Cell]);
    if (First >= Both && bHasNext)
        m_nShowStart += CharCluster::GetLength(m_ForeCells[Cell + 1]);
}

void NCEditBox::AppendResult(const FString& Result)
{
    guard(NCEditBox::AppendResult);
    // An empty result returns before the change notification.
    if (Result.IsEmpty())
        return;
    const UBOOL bForeWasEmpty = m_strFore.IsEmpty();
    m_strFore += Result;
    AppendToForeLink(Result);
    NotifyEditBoxChange();
    CheckWhisperQuote(bForeWasEmpty, Result);
    // The cells follow the fore string, which the caret and scroll operations walk by cell.
    if (IsThaiMode())
        RebuildThaiCells(1, 0);
    unguard;
}

// Regroups the whole number and splits it again at the caret. With "12" before the caret and "34"
// after it, "1,234" has one comma in its first two characters, so the caret becomes 2 + 1 - 0 = 3
// and the parts are "1,2" and "34".
void NCEditBox::SetCommaStr()
{
    guard(NCEditBox::SetCommaStr);
    const FString OldFore = m_strFore;
    const INT ForeLength = OldFore.Len();
    FString Formatted;
    NWndUtil::MakeCostString(Formatted, GetBuffer());
    const INT Caret = ForeLength + CountCommas(Formatted.Left(ForeLength)) - CountCommas(OldFore);
    const INT Limit = HasLimit() ? m_nLimitedCharNum : NumberRoomWithoutLimit;
    m_strFore = Formatted;
    m_strBack.Empty();
    // A caret at the end, or at or past the limit, leaves the whole number in the fore string and
    // the back string empty.
    if (Caret < m_strFore.Len() && Caret < Limit)
    {
        m_strBack = m_strFore.Mid(Caret);
        m_strFore = m_strFore.Left(Caret);
    }
    // Both strings were rewritten, so both sets of cells are rebuilt; typing a character changes
    // only the fore cells.
    if (IsThaiMode())
        RebuildThaiCells(1, 1);
    m_bRoom = GetTextLength() < Limit;
    unguard;
}

void NCEditBox::UpdateEditLanguageType()
{
    const UBOOL bEnglishType = m_nEditType == EDIT_Password || m_nEditType == EDIT_Number ||
                               m_nEditType == EDIT_SignedDecimal || m_nEditType == EDIT_ID;
    m_nInputLanguageType = IsEnglishOnlyLanguage(GLanguageType) || bEnglishType ? 1 : 0;
    if (m_pIMEManager)
        m_pIMEManager->SetEditLanguageType(m_nInputLanguageType);
}

// A lone character counts by its own advance. Otherwise the base and the vowel beside it are
// added: a base of 10 and a vowel of 6 give 16, whatever marks the cell holds. Sara am beside a
// base is measured as sara aa because its ring sits above the line.
INT NCEditBox::GetThaiClusterWidth(const FThaiCharCell& Cell)
{
    if (Cell.Slots[THAISLOT_Single])
        return GlyphAdvance(Cell.Slots[THAISLOT_Single]);
    // Only the vowel written beside the base takes room; marks above and below it take none.
    const TCHAR Vowel = Cell.Slots[THAISLOT_Leading];
    if (Cell.Slots[THAISLOT_Base])
        return GlyphAdvance(Cell.Slots[THAISLOT_Base]) + GlyphAdvance(Vowel == SaraAm ? SaraAa : Vowel);
    // Without a base, the vowel or else the mark gives the width; an empty cell gives 0, since
    // GlyphAdvance returns 0 for a null character.
    return GlyphAdvance(Vowel ? Vowel : Cell.Slots[THAISLOT_Mark]);
}
