// NCEditBox: the reactions to the input method's messages. The input method announces a change
// and the box reads the strings back through its input-method manager.
#include "TextControls/NCEditBox.h"

#include "TextControls/NCCandidateBox.h"
#include "TextControls/NCIME.h"
#include "TextControls/NCIMEManager.h"
#include "TextControls/NCIMEProtocol.h"

#include <algorithm>

namespace
{
// The input method that keeps showing its reading while composing.
constexpr INT ReadingKeptInput = 5;
// Rows of the candidate box shown above the box, and the offset below it.
constexpr INT CandidateRowHeight = 15;
constexpr INT CandidateBelowOffset = 17;

UBOOL IsDigitParam(WPARAM wParam)
{
    return wParam >= TEXT('0') && wParam <= TEXT('9');
}

UBOOL IsAllDigits(const FString& Text)
{
    return std::all_of(Text.View().begin(), Text.View().end(), [](TCHAR Ch) { return IsDigitParam(Ch); });
}
}

void NCEditBox::HideReading()
{
    m_bReadingShown = 0;
    m_strReading.Empty();
}

INT NCEditBox::OnNIMEStartComposition(WPARAM, LPARAM)
{
    guard(NCEditBox::OnNIMEStartComposition);
    // The composition replaces the selection.
    DeleteClipBoard();
    return 1;
    unguard;
}

INT NCEditBox::OnNIMECompStr(WPARAM wParam, LPARAM)
{
    guard(NCEditBox::OnNIMECompStr);
    if (NCIME::GetCurrentInputLanguage() != ReadingKeptInput)
        HideReading();
    if (IsNumberBox() && !IsDigitParam(wParam))
        return 1;
    UpdateRoom();
    if (!m_bRoom)
        return 1;
    m_strComposition.Empty();
    if (const TCHAR* Composition = m_pIMEManager ? m_pIMEManager->GetCompStr() : nullptr)
    {
        m_strComposition = Composition;
        if (m_bAutoComplete)
        {
            const UBOOL bFound = m_strComposition.IsEmpty()
                                     ? FillAutoCompleteListWithTyping(m_strSavedFore, m_strSavedComposition,
                                                                      m_strSavedBack)
                                     : FillAutoCompleteListWithTyping(m_strFore, m_strComposition, m_strBack);
            SetExpandMode(bFound);
        }
        const INT Code = NCIME::GetCurrentInputLanguage();
        if (Code == 9 || Code == 10)
            m_pIMEManager->ShowCompositionInCompositeBox(Composition);
    }
    AdjustShowStartNum();
    UpdateRoom();
    return 1;
    unguard;
}

INT NCEditBox::OnNIMEResultStr(WPARAM, LPARAM)
{
    guard(NCEditBox::OnNIMEResultStr);
    HideReading();
    if (!m_bRoom)
        return 1;
    FString Result;
    if (IsNumberBox())
    {
        if (!IsAllDigits(m_strComposition))
            return 1;
        Result = m_strComposition;
    }
    else if (const TCHAR* Text = m_pIMEManager ? m_pIMEManager->GetResultStr() : nullptr)
        Result = Text;
    // The result goes in whole before the caret; only the room flag, checked above, holds it back.
    // An input method is outside input: its control characters are dropped as a paste's are, so
    // that it makes no link (links enter only through the natives, by their markers).
    AppendResult(WithoutControlCharacters(Result));
    m_strComposition.Empty();
    AdjustShowStartNum();
    UpdateRoom();
    return 1;
    unguard;
}

INT NCEditBox::OnNIMECandStr(WPARAM wParam, LPARAM lParam)
{
    guard(NCEditBox::OnNIMECandStr);
    HideReading();
    if (IsNumberBox() && !IsDigitParam(wParam))
        return 1;
    if (const TCHAR* Composition = m_pIMEManager ? m_pIMEManager->GetCompStr() : nullptr)
    {
        if (wParam == 0 && lParam == 0)
            m_strComposition = Composition;
        else if (wParam == 1 && lParam == 1)
            m_strComposition.Empty();
    }
    UpdateRoom();
    return 1;
    unguard;
}

INT NCEditBox::OnNIMEBopomofoStr(WPARAM wParam, LPARAM lParam)
{
    guard(NCEditBox::OnNIMEBopomofoStr);
    m_bReadingShown = 1;
    m_strReading.Empty();
    if (IsNumberBox() && !IsDigitParam(wParam))
        return 1;
    const TCHAR* Reading = m_pIMEManager ? m_pIMEManager->GetBopomofoStr() : nullptr;
    if (!Reading || !*Reading)
        return 1;
    m_nReadingErrorIndex = static_cast<INT>(lParam);
    if (!HasLimit())
        m_strReading = Reading;
    else if (GetTextLength() < m_nLimitedCharNum)
    {
        m_strReading = Reading;
        m_bRoom = 1;
    }
    else
        m_bRoom = 0;
    return 1;
    unguard;
}

INT NCEditBox::OnNIMEReserved(WPARAM, LPARAM)
{
    return 1;
}

// Answers where the candidate box goes: at the composition, moved left so that it does not pass
// the box's right edge, above or below the box.
INT NCEditBox::OnNIMEGetCandBoxPos(WPARAM wParam, LPARAM)
{
    guard(NCEditBox::OnNIMEGetCandBoxPos);
    NCCandidateBox* Box = m_pIMEManager ? m_pIMEManager->GetCandidateBox() : nullptr;
    if (!wParam || !Box)
        return 1;
    const INT Overflow = m_nCompositionX + static_cast<INT>(Box->GetWindowRect().Width) - static_cast<INT>(m_fWidth);
    m_nCandidateBoxOffset =
        m_bCandidateBoxAbove ? -CandidateRowHeight * Box->GetPageSize() - 2 : CandidateBelowOffset;
    SendMessageW(reinterpret_cast<NCWndHandle*>(wParam), WM_NIME_SHOWCANDBOX,
                 static_cast<WPARAM>(m_nCompositionX - std::max(Overflow, 0)), m_nCandidateBoxOffset);
    return 1;
    unguard;
}

INT NCEditBox::OnNIMEEndComposition(WPARAM, LPARAM)
{
    guard(NCEditBox::OnNIMEEndComposition);
    if (!IsIMEIdle())
        return 1;
    m_strComposition.Empty();
    if (NCCompositeBox* Composite = m_pIMEManager ? m_pIMEManager->GetCompositeBox() : nullptr)
        Composite->HideWindow();
    if (NCCandidateBox* Candidates = m_pIMEManager ? m_pIMEManager->GetCandidateBox() : nullptr)
        Candidates->HideWindow();
    return 1;
    unguard;
}

INT NCEditBox::OnNIMECursorPos(WPARAM wParam, LPARAM)
{
    m_nCompositionCursor = static_cast<INT>(wParam);
    return 1;
}
