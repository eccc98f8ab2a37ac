// NCIME: the input-method object, its protocol towards its control and the process-wide
// switches of the input method.
#include "TextControls/NCIME.h"

#include "Console/NConsoleWnd.h"
#include "Imm.h"
#include "TextControls/NCIMEMessageInterface.h"
#include "TextControls/NCCandidateBox.h"
#include "TextControls/NCIMEProtocol.h"
#include "TextControls/NTSFIME.h"
#include "Tools/NConsoleManager.h"
#include "Window/UIEvent.h"
#include "Window/UIEventIDs.h"
#include "WinLocale.h"

#include <algorithm>
#include <cstdlib>

// Holds the text state of one control's input method and routes the process-wide switches to one
// of two backends, NTSFIME or NCIMEMessageInterface, chosen by GUseTSF. Initialize makes that
// choice, so it has to run before the other switches. SetIME and ReleaseIME turn an object on and
// off. In between, the setters store text or cursor first and then notify the parent, whose
// message carries only small values. GChatIME is shared: another object's release can hand the
// input method back to it.
IMPLEMENT_SCRIPT_CLASS(NCIME)

namespace
{
// GRunningOS from which the Text Services Framework is used.
constexpr INT VistaOS = 17;
constexpr INT JapaneseClient = 2;
constexpr INT ChinaClient = 4;
// Log kinds of the input method's trace lines on the developers' text console.
constexpr INT IMETraceTitleKind = 800;
constexpr INT IMETraceDetailKind = 805;

// Whether the system takes wide strings, once asked: 0 unknown, 1 yes, 2 no.
INT GUnicodeIMM = 0;

constexpr INT CandidateBoxWidth = 100;
constexpr INT CandidateBoxHeight = 135;
constexpr DWORD CandidateBoxStyle = 0x1400002;

// The chat entry's input method; cleared when it goes.
NCIME* GChatIME = nullptr;

// The UI states whose chat box takes typed text directly.
constexpr const TCHAR* DirectChatStates[] = {TEXT("ArenaGamingState"), TEXT("ArenaPickState"),
                                             TEXT("ArenaBattleState"), TEXT("GamingState")};

// Null text or a length of zero or less gives an empty string. Longer text is cut at the end: 300
// units with a limit of 256 keep the first 256.
FString Truncated(const TCHAR* Text, INT Length, INT MaxUnits)
{
    return Text && Length > 0 ? FString(Text, std::min(Length, MaxUnits)) : FString();
}
}

// The process-wide switches.

void NCIME::EnableIME()
{
    if (GUseTSF)
        NTSFIME::EnableIME();
    else
        NCIMEMessageInterface::EnableIME();
    ExecuteUIEvent(InputMethodEvent, FString());
}

// bRememberNative matters only to NTSFIME; the message backend takes no such argument.
void NCIME::DisableIME(UBOOL bRememberNative)
{
    if (GUseTSF)
        NTSFIME::DisableIME(bRememberNative);
    else
        NCIMEMessageInterface::DisableIME();
    ExecuteUIEvent(InputMethodEvent, FString());
}

void NCIME::EnableGFxIME(UBOOL bEnable)
{
    // Must come first: releasing the chat object can itself disable the input method, which would
    // undo the enabling below.
    ReleaseChatIME();
    if (GUseTSF)
        NTSFIME::EnableGFxIME();
    else
        NCIMEMessageInterface::EnableGFxIME(bEnable);
    ExecuteUIEvent(InputMethodEvent, FString());
}

// Stores the bare pointer without taking ownership. OnDestroy clears it when that object goes.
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

// Returns 0 only when GIsEnterChatting is off, a console window exists and its UI state is in
// DirectChatStates. ReleaseIME uses the answer to choose between disabling the input method and
// handing it to the chat object.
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
    return GUseTSF ? NTSFIME::GetCurrentInputLanguage() : NCIMEMessageInterface::GetCurrentInputLanguage();
}

void NCIME::Initialize()
{
    guard(NCIME::Initialize);
    // Forgets the cached answer, so that the next IsUnicodeIMM asks the system again.
    GUnicodeIMM = 0;
    NConsoleManager* Trace = GQvIMEShowConsole ? NConsoleManager::GetObjPtr() : nullptr;
    if (Trace)
    {
        Trace->ShowConsole();
        Trace->PrintConsole(TEXT("NCIME::Initialize"), IMETraceTitleKind, 1);
    }
    // On an older system this block is skipped and GUseTSF keeps the value it already had.
    if (GRunningOS >= VistaOS)
    {
        GUseTSF = 1;
        // Zeroed, so that a keyboard layout without an input method file leaves an empty name,
        // which matches neither exception below.
        TCHAR Buffer[260] = {};
        ImmGetIMEFileNameW(GetKeyboardLayout(0), Buffer, 260);
        const FString FileName(Buffer);
        // Two pairings go back to the message backend. A file name containing ATOK does so with
        // GLanguageType 2, but with 4 the framework stays in use.
        if ((GLanguageType == JapaneseClient && FileName.InStr(TEXT("ATOK")) != INDEX_NONE) ||
            (GLanguageType == ChinaClient && FileName.InStr(TEXT("UNISPIM6.IME")) != INDEX_NONE))
            GUseTSF = 0;
        if (Trace)
            Trace->PrintConsole(FString::Printf(TEXT("\tOS >= Vista GUseTSF = %s"), GUseTSF ? TEXT("TRUE") : TEXT("FALSE")),
                                IMETraceDetailKind);
    }
    if (GUseTSF)
        NTSFIME::Initialize();
    else
        NCIMEMessageInterface::Initialize();
    unguard;
}

UBOOL NCIME::IsUnicodeIMM()
{
    if (GUnicodeIMM == 0)
    {
        OSVERSIONINFOW Version = {};
        Version.dwOSVersionInfoSize = sizeof(Version);
        GetVersionExW(&Version);
        // Any NT platform counts as wide. Otherwise the version decides: 4.10 passes and 4.0 does
        // not. If the query fails, the zeroed fields give no.
        const UBOOL bUnicode = Version.dwPlatformId == VER_PLATFORM_WIN32_NT ||
                               (Version.dwMajorVersion == 4 && Version.dwMinorVersion != 0) ||
                               Version.dwMajorVersion > 4;
        GUnicodeIMM = bUnicode ? 1 : 2;
    }
    return GUnicodeIMM == 1;
}

void NCIME::GetCodePageSpecifics()
{
    // The low word of the layout handle is the language identifier; the high word describes the
    // device and is dropped.
    const WORD Language = static_cast<WORD>(reinterpret_cast<uintptr_t>(GetKeyboardLayout(0)) & 0xFFFF);
    ANSICHAR Digits[10] = {};
    // The code page arrives as decimal text, such as 949 for Korean. If the call fails, the zeroed
    // buffer parses to 0.
    GetLocaleInfoA(MAKELCID(Language, SORT_DEFAULT), LOCALE_IDEFAULTANSICODEPAGE, Digits, 10);
    m_nCodePage = static_cast<UINT>(std::strtoul(Digits, nullptr, 10));
}

void NCIME::Uninitialize()
{
    GUnicodeIMM = 0;
    if (GQvIMEShowConsole)
        NConsoleManager::GetObjPtr()->HideConsole();
    // GUseTSF still holds the choice made at startup, so the backend that was started is the one
    // shut down.
    if (GUseTSF)
        NTSFIME::Uninitialize();
    else
        NCIMEMessageInterface::Uninitialize();
}

void NCIME::UseCustomUI()
{
    if (GUseTSF)
        NTSFIME::UseCustomUI();
    else
        NCIMEMessageInterface::UseCustomUI();
}

// Has an effect only with NTSFIME, as does RestoreNative.
void NCIME::ResetNative()
{
    if (GUseTSF)
        NTSFIME::ResetNative();
}

void NCIME::RestoreNative()
{
    if (GUseTSF)
        NTSFIME::RestoreNative();
}

INT NCIME::OnCreate()
{
    guard(NCIME::OnCreate);
    NControl::OnCreate();
    UseCustomUI();
    return 1;
    unguard;
}

// The object.

void NCIME::SetIME()
{
    guard(NCIME::SetIME);
    if (m_bActive)
        return;
    m_bActive = 1;
    // An object limited to English turns the input method off, yet still counts as active, so that
    // ReleaseIME later does its full work.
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
    // Cleared before the parent is notified, so that a release triggered by that message returns
    // at once.
    m_bActive = 0;
    // Empties the composition and tells the parent, so that no half-typed text stays behind.
    SetCompositionStr(nullptr, 0);
    FinalizeString();
    // Outside the direct chat states the input method is switched off, and its native mode is
    // remembered unless the object takes only English. In those states the chat object takes over
    // instead. If the chat object itself is being released, nothing is switched.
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
    // Without this, SetChatIME and ReleaseChatIME would call into a destroyed object.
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
    // The parent gets the last unit of the stored, possibly cut text: the code of b for ab, and 0
    // for an empty composition.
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

// Drops empty input without telling the parent. SendReadingStr has no such check, so calling it
// directly with length 0 clears the reading and sends a length of 0.
void NCIME::SetReadingStr(const TCHAR* Text, INT Length, INT ErrorIndex)
{
    guard(NCIME::SetReadingStr);
    if (Text && Length > 0)
        SendReadingStr(Text, Length, ErrorIndex);
    unguard;
}

void NCIME::SendReadingStr(const TCHAR* Text, INT Length, INT ErrorIndex)
{
    guard(NCIME::SendReadingStr);
    m_strReading = Truncated(Text, Length, MaxStringUnits);
    SendMessageToParent(WM_NIME_BOPOMOFOSTR, static_cast<WPARAM>(m_strReading.Len()), ErrorIndex);
    unguard;
}

void NCIME::SetCompositionAttributes(const TArray<BYTE>& Attributes)
{
    // Emptied first, so that attributes of an earlier, longer composition can't remain.
    m_CompAttributes.Empty();
    for (INT Index = 0; Index < Attributes.Num() && Index <= MaxStringUnits; ++Index)
        m_CompAttributes.AddItem(Attributes[Index]);
}

// The candidate box.

void NCIME::CreateCandidateBox()
{
    auto* Box = new NCCandidateBox;
    Box->SetWindowSize(static_cast<FLOAT>(CandidateBoxWidth), static_cast<FLOAT>(CandidateBoxHeight));
    // If registration fails, the box is deleted here and m_pCandidateBox keeps its old value.
    if (!RegisterChildWindow(Box, CandidateBoxStyle))
    {
        delete Box;
        return;
    }
    // Stays hidden until ShowCandidateBoxAt, which sets the position only for a hidden box.
    Box->HideWindow();
    m_pCandidateBox = Box;
}

void NCIME::HideCandidateBox()
{
    if (m_pCandidateBox && m_pCandidateBox->IsShowWindow(0))
        m_pCandidateBox->HideWindow();
}

void NCIME::ShowCandidateBoxAt(INT X, INT Y, INT Style, INT Height, INT PageSize)
{
    if (!m_pCandidateBox)
        return;
    // A box already on screen is not moved, so it stays in place while its contents change.
    if (!m_pCandidateBox->IsShowWindow(0))
    {
        // The point is in the edit control's coordinates; the control owns this input method's
        // manager.
        NCWindowBase* Manager = GetParentWnd();
        NCWindowBase* Control = Manager ? Manager->GetParentWnd() : nullptr;
        const NCRect Origin = Control ? Control->GetWindowRect() : NCRect{};
        const NCRect Current = m_pCandidateBox->GetWindowRect();
        // MoveWindow gets a distance, not a target. With the control at 200, X at 30 and the box
        // at 50, it moves by 180 and lands at 230. Without a control the origin is 0.
        m_pCandidateBox->MoveWindow(Origin.X + static_cast<FLOAT>(X) - Current.X,
                                    Origin.Y + static_cast<FLOAT>(Y) - Current.Y, 0.f);
    }
    // A negative style leaves the frame, height and page size as they were; the box is still
    // shown.
    if (Style >= 0)
    {
        m_pCandidateBox->SetFrameStyle(Style);
        m_pCandidateBox->SetSize(0, Height);
        m_pCandidateBox->SetPageSize(PageSize);
    }
    m_pCandidateBox->ShowWindow();
}
