// NCEditBox: the auto-complete side of the edit box. The list is filled from the typed text or
// the history, opened under or above the box, stepped by Up and Down (the entry stepped to
// replaces the text; stepping back to 0 restores the user's own) and taken by a click.
#include "TextControls/NCEditBox.h"

#include "TextControls/NCAutoCompleteWnd.h"
#include "TextControls/NCIMEManager.h"
#include "Window/NWndUtil.h"

namespace
{
constexpr INT KoreanLanguage = 0;
}

UBOOL NCEditBox::CreateAutoCompleteWnd()
{
    guard(NCEditBox::CreateAutoCompleteWnd);
    if (m_pAutoCompleteWnd)
        return 0;
    NCAutoCompleteWnd* List = new NCAutoCompleteWnd;
    List->SetControlID(static_cast<INT>(AutoCompleteControlID));
    if (!RegisterChildWindow(List, 0))
    {
        delete List;
        return 0;
    }
    m_pAutoCompleteWnd = List;
    return 1;
    unguard;
}

UBOOL NCEditBox::FillAutoCompleteListWithTyping(const FString& Fore, const FString& Composition, const FString& Back)
{
    guard(NCEditBox::FillAutoCompleteListWithTyping);
    if (!m_bAutoComplete || !m_pAutoCompleteWnd || (Fore.IsEmpty() && Composition.IsEmpty() && Back.IsEmpty()))
        return 0;
    // A Korean syllable typed whole still matches what it can become.
    if (GLanguageType == KoreanLanguage && Composition.IsEmpty() && Fore.Len() > 0)
        return m_pAutoCompleteWnd->FillListWithTyping(Fore.LeftChop(1), Fore.Right(1), Back);
    return m_pAutoCompleteWnd->FillListWithTyping(Fore, Composition, Back);
    unguard;
}

UBOOL NCEditBox::FillAutoCompleteListWithHistory()
{
    if (!m_bAutoComplete || !m_pAutoCompleteWnd)
        return 0;
    if (m_bHistoryRefill)
    {
        m_pAutoCompleteWnd->FillListWithHistory();
        m_bHistoryRefill = 0;
    }
    return m_pAutoCompleteWnd->GetShownCount() > 0;
}

UBOOL NCEditBox::SetExpandMode(UBOOL bOpen)
{
    guard(NCEditBox::SetExpandMode);
    if (!m_bAutoComplete || !m_pAutoCompleteWnd)
        return 0;
    if (bOpen)
    {
        m_strSavedFore = m_bTextLinkOn ? m_ForeLink.GetLinkText() : m_strFore;
        m_strSavedBack = m_bTextLinkOn ? m_BackLink.GetLinkText() : m_strBack;
        m_strSavedComposition = m_strComposition;
        m_nSavedShowStart = m_nShowStart;
        const INT ListHeight = NCAutoCompleteWnd::RowHeight * GetAutoCompleteItemNum();
        const INT Top = static_cast<INT>(m_fY);
        const INT Bottom = Top + static_cast<INT>(m_fHeight);
        // The side asked for, unless the screen has room only on the other.
        UBOOL bBelow = m_pAutoCompleteWnd->IsDownList();
        if (bBelow && Bottom + ListHeight > GSEKScreenY && Top - ListHeight >= 0)
            bBelow = 0;
        else if (!bBelow && Top - ListHeight < 0 && Bottom + ListHeight <= GSEKScreenY)
            bBelow = 1;
        m_pAutoCompleteWnd->SetDownList(bBelow);
        m_pAutoCompleteWnd->ShowWindow();
        m_pAutoCompleteWnd->SetWindowSize(m_fWidth, static_cast<FLOAT>(ListHeight));
        m_pAutoCompleteWnd->SetAnchor(ANCHOR_TopLeft,
                                      NCPoint{0.f, bBelow ? m_fHeight : static_cast<FLOAT>(-ListHeight)});
        AddWindowStyle(NCWS_ExpandMode);
    }
    else
    {
        m_pAutoCompleteWnd->HideWindow();
        m_nAutoCompleteIndex = 0;
        m_strSavedFore.Empty();
        m_strSavedBack.Empty();
        m_strSavedComposition.Empty();
        m_nSavedShowStart = 0;
        RemoveWindowStyle(NCWS_ExpandMode);
    }
    m_bListShown = bOpen;
    // The list lies outside the box and its ancestors: they pass the mouse on to it.
    NCWindowBase* Root = GetRootWindow();
    for (NCWindowBase* Ancestor = GetParentWnd(); Ancestor && Ancestor != Root; Ancestor = Ancestor->GetParentWnd())
    {
        if (bOpen)
            Ancestor->AddWindowStyle(NCWS_ExpandMode);
        else
            Ancestor->RemoveWindowStyle(NCWS_ExpandMode);
    }
    return 1;
    unguard;
}

INT NCEditBox::GetAutoCompleteItemNum() const
{
    return m_pAutoCompleteWnd ? m_pAutoCompleteWnd->GetShownCount() : 0;
}

UBOOL NCEditBox::AddItemToAutoCompleteHistory(const FString& Text)
{
    return m_pAutoCompleteWnd && m_pAutoCompleteWnd->AddItemToHistory(Text);
}

void NCEditBox::RestoreTextFromParts()
{
    SetTextParts(m_strSavedFore + m_strSavedComposition, m_strSavedBack);
    m_nShowStart = m_nSavedShowStart;
}

void NCEditBox::ToggleAutoComplete()
{
    guard(NCEditBox::ToggleAutoComplete);
    SetExpandMode(0);
    if (!m_bAutoComplete && !m_pAutoCompleteWnd)
        CreateAutoCompleteWnd();
    m_bAutoComplete = !m_bAutoComplete;
    unguard;
}

INT NCEditBox::OnAutoCompleteClick(INT Row)
{
    guard(NCEditBox::OnAutoCompleteClick);
    if (m_pIMEManager)
    {
        m_pIMEManager->ReleaseIME();
        m_pIMEManager->SetIME();
    }
    SetTextParts(m_pAutoCompleteWnd ? m_pAutoCompleteWnd->GetItemFromAutoCompList(Row + 1) : FString(), FString());
    SetExpandMode(0);
    m_strComposition.Empty();
    HandleEnter();
    return 1;
    unguard;
}

// Up steps back through the entries, Down forward; past either end is the user's own text. A
// closed list opens with what matches (the history for an empty box): above for Up, below for
// Down.
void NCEditBox::StepAutoComplete(UBOOL bUp)
{
    guard(NCEditBox::StepAutoComplete);
    if (!m_pAutoCompleteWnd)
        return;
    const INT Count = GetAutoCompleteItemNum();
    if (!m_bListShown)
    {
        const UBOOL bEmpty = m_strFore.IsEmpty() && m_strComposition.IsEmpty() && m_strBack.IsEmpty();
        if (bEmpty ? FillAutoCompleteListWithHistory() : FillAutoCompleteListWithTyping(m_strFore, m_strComposition, m_strBack))
        {
            m_pAutoCompleteWnd->SetDownList(!bUp);
            SetExpandMode(1);
        }
        return;
    }
    if (bUp)
        m_nAutoCompleteIndex = (m_nAutoCompleteIndex < 1 ? Count : m_nAutoCompleteIndex - 1) % (Count + 1);
    else
        m_nAutoCompleteIndex = (m_nAutoCompleteIndex + 1) % (Count + 1);
    ShowAutoCompleteEntry();
    unguard;
}

void NCEditBox::ShowAutoCompleteEntry()
{
    if (m_nAutoCompleteIndex == 0)
    {
        RestoreTextFromParts();
        return;
    }
    SetTextParts(m_pAutoCompleteWnd->GetItemFromAutoCompList(m_nAutoCompleteIndex), FString());
    m_strComposition.Empty();
    AdjustShowStartNum();
}

void NCEditBox::RefreshAutoComplete()
{
    SetExpandMode(FillAutoCompleteListWithTyping(m_strFore, m_strComposition, m_strBack));
}
