/*
 * Hosts one input-method control as a child window and puts a uniform set of calls in front of it,
 * so that the owner need not know which kind is running. Creation picks the kind from process-wide
 * settings and attaches it; from then on the listed notices arriving from the child are relayed to
 * this control's own parent. Calls going down share the m_pIME pointer and test it first,
 * answering null, -1 or nothing when no input method is attached. The Thai helpers at the end need
 * no input method, only the client language global.
 */
#include "TextControls/NCIMEManager.h"

#include "TextControls/NCCandidateBox.h"
#include "TextControls/NCIME.h"
#include "TextControls/NCIMEMessageInterface.h"
#include "TextControls/NTSFIME.h"
#include "TextControls/NCIMEProtocol.h"
#include "ThaiCharUtil.h"

IMPLEMENT_SCRIPT_CLASS(NCIMEManager)

namespace
{
UBOOL IsPassedOn(UINT Msg)
{
    switch (Msg)
    {
    case WM_NIME_COMPSTR:
    case WM_NIME_RESULTSTR:
    case WM_NIME_GETCANDBOXPOS:
    case WM_NIME_ENDCOMPOSITION:
    case WM_NIME_CANDSTR:
    case WM_NIME_CURSORPOS:
    case WM_NIME_BOPOMOFOSTR:
    case WM_NIME_STARTCOMPOSITION:
        return 1;
    default:
        return 0;
    }
}
}

INT NCIMEManager::DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam)
{
    guard(NCIMEManager::DispatchWndMsg);
    if (NControl::DispatchWndMsg(Msg, wParam, lParam))
        return 1;
    // Reserved notices end here: they count as handled but are not relayed to the parent.
    if (Msg == WM_NIME_RESERVED)
        return 1;
    if (!IsPassedOn(Msg))
        return 0;
    SendMessageToParent(Msg, wParam, lParam);
    return 1;
    unguard;
}

INT NCIMEManager::OnDestroy()
{
    guard(NCIMEManager::OnDestroy);
    // Dropped before the base class tears the window down, so a call made during teardown no
    // longer reaches the input method through this pointer.
    m_pIME = nullptr;
    NControl::OnDestroy();
    return 1;
    unguard;
}

INT NCIMEManager::OnCreate()
{
    guard(NCIMEManager::OnCreate);
    NControl::OnCreate();
    if (NCIME* IME = MakeIME(m_nEditLanguageType))
        AttachIME(IME);
    return 1;
    unguard;
}

NCIME* NCIMEManager::MakeIME(INT EditLanguageType)
{
    // The order of the tests is the precedence: GUseTSF wins over the language, and a Korean
    // client keeps its own input method even when GEnglishCountry is set. A null result makes
    // OnCreate skip the attachment.
    if (GUseTSF)
        return new NTSFIME(0);
    if (GLanguageType == KoreanLanguage)
        return new NCKoreanIME(EditLanguageType);
    if (GEnglishCountry)
        return new NCRussiaIME(EditLanguageType);
    switch (GLanguageType)
    {
    case JapaneseLanguage:
        return new NCJapaneseIME(EditLanguageType);
    case TaiwanLanguage:
        return new NCTaiwanIME(EditLanguageType);
    case ChinaLanguage:
        return new NCChineseIME(EditLanguageType);
    case ThaiLanguage:
        return new NCThaiIME(EditLanguageType);
    case RussiaLanguage:
        return new NCRussiaIME(EditLanguageType);
    default:
        return nullptr;
    }
}

void NCIMEManager::AttachIME(NCIME* IME)
{
    guard(NCIMEManager::AttachIME);
    if (!IME)
        return;
    if (m_pIME)
    {
        UnRegisterChildWindow(m_pIME->GetHandle());
        m_pIME = nullptr;
    }
    // m_pIME is set only once registration has succeeded; on failure the new object is deleted
    // here and the control is left without an input method.
    if (!RegisterChildWindow(IME, NCWS_Shown))
    {
        delete IME;
        return;
    }
    m_pIME = IME;
    m_pIME->SetEditLanguageType(m_nEditLanguageType);
    unguard;
}

// A control of a client language without an input method has none: the log says so once for the
// control, and the operations answer their neutral values.
UBOOL NCIMEManager::HasIME() const
{
    if (m_pIME)
        return 1;
    if (!m_bMissingIMEReported)
    {
        m_bMissingIMEReported = 1;
        debugf(NAME_Warning, TEXT("Check failed: m_pIME [File:Src\\NIMEManager]: no input method for client language %d"),
               GLanguageType);
    }
    return 0;
}

const TCHAR* NCIMEManager::GetCompStr() const
{
    return HasIME() ? *m_pIME->GetCompositionStr() : nullptr;
}

const TCHAR* NCIMEManager::GetResultStr() const
{
    return HasIME() ? *m_pIME->GetResultStr() : nullptr;
}

const TCHAR* NCIMEManager::GetBopomofoStr() const
{
    return HasIME() ? *m_pIME->GetReadingStr() : nullptr;
}

INT NCIMEManager::GetCursorPos() const
{
    return HasIME() ? m_pIME->GetCompositionCursor() : -1;
}

INT NCIMEManager::GetIMEStatus() const
{
    return HasIME() ? m_pIME->GetStatus() : -1;
}

void NCIMEManager::SetIME()
{
    if (HasIME())
        m_pIME->SetIME();
}

void NCIMEManager::ReleaseIME()
{
    if (HasIME())
        m_pIME->ReleaseIME();
}

void NCIMEManager::FinalizeString()
{
    if (HasIME())
        m_pIME->FinalizeString();
}

NCCompositeBox* NCIMEManager::GetCompositeBox() const
{
    return HasIME() ? m_pIME->GetCompositeBox() : nullptr;
}

NCCompositeBox* NCIMEManager::ShowCompositionInCompositeBox(const TCHAR* Composition) const
{
    guard(NCIMEManager::ShowCompositionInCompositeBox);
    // The cast also yields null for a null m_pIME, so this path needs no HasIME call and logs
    // nothing. The cursor moves at most one step per call: from 3 characters to 5 it goes right
    // once, and at equal length it stays.
    const auto* Chinese = dynamic_cast<const NCChineseIME*>(m_pIME);
    NCCompositeBox* Box = Chinese ? m_pIME->GetCompositeBox() : nullptr;
    if (!Box || !Composition)
        return nullptr;
    Box->SetString(Composition);
    const INT Length = FString(Composition).Len();
    const INT PreviousLength = Chinese->GetPreviousComposition().Len();
    if (Length < PreviousLength)
        Box->MoveCursorLeft();
    else if (Length > PreviousLength)
        Box->MoveCursorRight();
    return Box;
    unguard;
}

NCCandidateBox* NCIMEManager::GetCandidateBox() const
{
    return HasIME() ? m_pIME->GetCandidateBox() : nullptr;
}

void NCIMEManager::SetEditLanguageType(INT Type)
{
    // Stored even without an input method, because AttachIME hands the stored value to whichever
    // one is attached later.
    m_nEditLanguageType = Type;
    if (HasIME())
        m_pIME->SetEditLanguageType(Type);
}

void NCIMEManager::MakeThaiCells(const TCHAR* Text, TArray<FThaiCharCell>& Cells)
{
    FString Converted;
    ThaiCharUtil::MakeThaiCharArray(Text, Cells, Converted);
}

INT NCIMEManager::GetThaiCharacterNum(const FString& Text)
{
    if (GLanguageType != ThaiLanguage)
        return Text.Len();
    TArray<FThaiCharCell> Cells;
    MakeThaiCells(*Text, Cells);
    return Cells.Num();
}

INT NCIMEManager::WhatKindOfThaiChar(TCHAR Ch)
{
    // Classes hold for the Thai client only; elsewhere, and for characters matched by no test, the
    // answer is 0. Neighbours can differ: 0x0E32 gives 5, 0x0E33 gives 3 and 0x0E34 gives 4.
    if (GLanguageType != ThaiLanguage)
        return 0;
    if (Ch == 0x0020)
        return 1;
    if (Ch >= 0x0E01 && Ch <= 0x0E2F)
        return 2;
    if (Ch == 0x0E33)
        return 3;
    if (Ch == 0x0E31 || (Ch >= 0x0E34 && Ch <= 0x0E3A) || Ch == 0x0E47 || Ch == 0x0E4D)
        return 4;
    if (Ch == 0x0E30 || Ch == 0x0E32 || (Ch >= 0x0E40 && Ch <= 0x0E45))
        return 5;
    if (Ch == 0x0E3F || Ch == 0x0E46)
        return 6;
    if (Ch >= 0x0E50 && Ch <= 0x0E59)
        return 7;
    if (Ch >= 0x0E48 && Ch <= 0x0E4B)
        return 8;
    if (Ch == 0x0E4C)
        return 9;
    return 0;
}
