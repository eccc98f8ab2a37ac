// NCIME: the input-method object, its protocol towards its control and the process-wide
// switches of the input method.
#include "TextControls/NCIME.h"

#include "Console/NConsoleWnd.h"
#include "Imm.h"
#include "TextControls/NCIMEProtocol.h"
#include "Window/UIEvent.h"
#include "Window/UIEventIDs.h"

#include <algorithm>

IMPLEMENT_SCRIPT_CLASS(NCIME)

namespace
{
constexpr DWORD NativeConversionMode = 0x0001;

// The chat entry's input method; cleared when it goes.
NCIME* GChatIME = nullptr;

// The UI states whose chat box takes typed text directly.
constexpr const TCHAR* DirectChatStates[] = {TEXT("ArenaGamingState"), TEXT("ArenaPickState"),
                                             TEXT("ArenaBattleState"), TEXT("GamingState")};

enum EPrimaryLanguage : DWORD
{
    LANG_CHINESE = 0x04,
    LANG_GERMAN = 0x07,
    LANG_ENGLISH = 0x09,
    LANG_FRENCH = 0x0C,
    LANG_JAPANESE = 0x11,
    LANG_KOREAN = 0x12,
    LANG_POLISH = 0x15,
    LANG_RUSSIAN = 0x19,
    LANG_THAI = 0x1E,
    LANG_TURKISH = 0x1F,
};

FString IMEFileName(HKL Layout)
{
    TCHAR Buffer[260] = {};
    ImmGetIMEFileNameW(Layout, Buffer, 260);
    return FString(Buffer);
}

// The Chinese input methods by their device id and the client language.
INT ChineseInputLanguage(HKL Layout, DWORD Device)
{
    const INT Client = GLanguageType;
    if (Device == 0xE002)
        return 4;
    if (Device == 0xE006)
        return 5;
    if (Device == 0xE008 || (Client == 3 && Device == 0xE001))
        return 6;
    if (IMEFileName(Layout).Caps() == TEXT("CINTLGNT.IME"))
        return 4;
    if (Client == 3 && Device == 0xE020)
        return 7;
    if (Device == 0xE00E)
        return 8;
    if (Client == 4 && Device == 0xE001)
        return 9;
    if (Device == 0xE004)
        return 10;
    if (Client == 4 && (Device == 0xE020 || Device == 0xE022))
        return 11;
    if (Client == 4 && Device == 0xE025)
        return 12;
    if (Device == 0xE023)
        return 13;
    return 1;
}

UBOOL IsInputMethodOpen()
{
    HIMC Context = ImmGetContext(GConsoleHwnd);
    const UBOOL bOpen = ImmGetOpenStatus(Context);
    ImmReleaseContext(GConsoleHwnd, Context);
    return bOpen;
}

UBOOL IsHangulMode()
{
    HIMC Context = ImmGetContext(GConsoleHwnd);
    DWORD Conversion = 0;
    DWORD Sentence = 0;
    const UBOOL bRead = ImmGetConversionStatus(Context, &Conversion, &Sentence);
    ImmReleaseContext(GConsoleHwnd, Context);
    return bRead && (Conversion & NativeConversionMode);
}

FString Truncated(const TCHAR* Text, INT Length, INT MaxUnits)
{
    return Text && Length > 0 ? FString(Text, std::min(Length, MaxUnits)) : FString();
}
}

// The process-wide switches.

void NCIME::EnableIME()
{
    ExecuteUIEvent(InputMethodEvent, FString());
}

void NCIME::DisableIME(UBOOL)
{
    ExecuteUIEvent(InputMethodEvent, FString());
}

void NCIME::EnableGFxIME(UBOOL)
{
    ReleaseChatIME();
    ExecuteUIEvent(InputMethodEvent, FString());
}

void NCIME::SetChatEditBoxIME(NCIME* IME)
{
    GChatIME = IME;
}

void NCIME::SetChatIME()
{
    if (GChatIME)
        GChatIME->SetIME();
}

void NCIME::ReleaseChatIME()
{
    if (GChatIME)
        GChatIME->ReleaseIME();
}

UBOOL NCIME::IsEnterChattingIME()
{
    if (GIsEnterChatting || !GConsoleWnd)
        return 1;
    const FString& State = GConsoleWnd->GetUIState();
    return std::none_of(std::begin(DirectChatStates), std::end(DirectChatStates),
                        [&State](const TCHAR* Name) { return State == Name; });
}

INT NCIME::GetCurrentInputLanguage()
{
    guard(NCIME::GetCurrentInputLanguage);
    HKL Layout = GetKeyboardLayout(0);
    const DWORD Value = static_cast<DWORD>(reinterpret_cast<uintptr_t>(Layout));
    switch (Value & 0x3FF)
    {
    case LANG_CHINESE:
    {
        const INT Code = ChineseInputLanguage(Layout, Value >> 16);
        return IsInputMethodOpen() ? Code : 1;
    }
    case LANG_ENGLISH:
        return 1;
    case LANG_GERMAN:
        return 16;
    case LANG_FRENCH:
        return 17;
    case LANG_JAPANESE:
        return IsInputMethodOpen() ? 2 : 1;
    case LANG_KOREAN:
        return IsHangulMode() ? 0 : 1;
    case LANG_POLISH:
        return 18;
    case LANG_RUSSIAN:
        return 15;
    case LANG_THAI:
        return 14;
    case LANG_TURKISH:
        return 19;
    default:
        return -1;
    }
    unguard;
}

// The object.

void NCIME::SetIME()
{
    guard(NCIME::SetIME);
    if (m_bActive)
        return;
    m_bActive = 1;
    if (IsEngInputOnly())
        DisableIME(0);
    else
        EnableIME();
    unguard;
}

void NCIME::ReleaseIME()
{
    guard(NCIME::ReleaseIME);
    if (!m_bActive)
        return;
    m_bActive = 0;
    SetCompositionStr(nullptr, 0);
    FinalizeString();
    if (IsEnterChattingIME())
        DisableIME(!IsEngInputOnly());
    else if (this != GChatIME)
        SetChatIME();
    m_nStatus = StatusIdle;
    unguard;
}

NCCompositeBox* NCIME::GetCompositeBox()
{
    return nullptr;
}

NCCandidateBox* NCIME::GetCandidateBox()
{
    return m_pCandidateBox;
}

void NCIME::FinalizeString()
{
}

INT NCIME::OnDestroy()
{
    guard(NCIME::OnDestroy);
    if (GChatIME == this)
        GChatIME = nullptr;
    m_pCandidateBox = nullptr;
    NControl::OnDestroy();
    return 1;
    unguard;
}

void NCIME::SetCompositionStr(const TCHAR* Text, INT Length)
{
    guard(NCIME::SetCompositionStr);
    m_strComposition = Truncated(Text, Length, MaxStringUnits);
    const WPARAM Last = m_strComposition.IsEmpty() ? 0 : m_strComposition[m_strComposition.Len() - 1];
    SendMessageToParent(WM_NIME_COMPSTR, Last, 0);
    unguard;
}

void NCIME::SetResultStr(const TCHAR* Text, INT Length)
{
    guard(NCIME::SetResultStr);
    m_strResult = Truncated(Text, Length, MaxStringUnits);
    SendMessageToParent(WM_NIME_RESULTSTR, 0, 0);
    unguard;
}

void NCIME::SetCompositionCursor(INT Position)
{
    guard(NCIME::SetCompositionCursor);
    m_nCursorPos = Position;
    SendMessageToParent(WM_NIME_CURSORPOS, static_cast<WPARAM>(Position), 0);
    unguard;
}

void NCIME::SetReadingStr(const TCHAR* Text, INT Length, INT ErrorIndex)
{
    guard(NCIME::SetReadingStr);
    if (!Text || Length <= 0)
        return;
    m_strReading = Truncated(Text, Length, MaxStringUnits);
    SendMessageToParent(WM_NIME_BOPOMOFOSTR, static_cast<WPARAM>(m_strReading.Len()), ErrorIndex);
    unguard;
}

void NCIME::SetCompositionAttributes(const TArray<BYTE>& Attributes)
{
    m_CompAttributes.Empty();
    for (INT Index = 0; Index < Attributes.Num() && Index <= MaxStringUnits; ++Index)
        m_CompAttributes.AddItem(Attributes[Index]);
}
