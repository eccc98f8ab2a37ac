// NCIMEMessageInterface: the IMM family's routing of the system's input-method messages, the
// composition and candidate reads they share, the process-wide context switching; and the
// Korean, Japanese, Thai and Russian input methods.
#include "TextControls/NCIMEMessageInterface.h"

#include "CompositionSection.h"
#include "Console/NConsoleWnd.h"
#include "UserHardWareInformation.h"
#include "Window/NCVirtualWndMain.h"
#include "TextControls/NCCandidateBox.h"
#include "TextControls/NCIMEProtocol.h"
#include "Window/NCGDevice.h"
#include "Window/UIEvent.h"
#include "Window/UIEventIDs.h"
#include "WinLocale.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

IMPLEMENT_SCRIPT_CLASS(NCIMEMessageInterface)
IMPLEMENT_SCRIPT_CLASS(NCKoreanIME)
IMPLEMENT_SCRIPT_CLASS(NCJapaneseIME)
IMPLEMENT_SCRIPT_CLASS(NCThaiIME)
IMPLEMENT_SCRIPT_CLASS(NCRussiaIME)

namespace
{
// Reads stop two bytes short of the buffer so that the terminator always fits.
constexpr DWORD StringReadBytes = 2046;
// Also sizes the clause buffer in ReadClauses, where 1024 bytes hold 256 offsets of four bytes.
constexpr DWORD AttributeReadBytes = 1024;
constexpr INT ImmCandidateBoxHeight = 135;
constexpr INT ImmCandidateBoxMargin = 20;

// The game window's own context, saved once, and the module's, given to Flash windows.
HIMC GOwnContext = nullptr;
// Kept apart from the handle so that a null context counts as saved too and is not asked for again
// on each call.
UBOOL GOwnContextSaved = 0;
HIMC GModuleContext = nullptr;

// Primary language ids, compared with the low ten bits of a keyboard layout. Three of them come
// from the class constants, which keeps this table in step with the IsValidLayout tests below.
enum EPrimaryLanguage : DWORD
{
    LANG_CHINESE = NCIMEMessageInterface::PrimaryChinese,
    LANG_GERMAN = 0x07,
    LANG_ENGLISH = 0x09,
    LANG_FRENCH = 0x0C,
    LANG_JAPANESE = NCIMEMessageInterface::PrimaryJapanese,
    LANG_KOREAN = NCIMEMessageInterface::PrimaryKorean,
    LANG_POLISH = 0x15,
    LANG_RUSSIAN = 0x19,
    LANG_THAI = 0x1E,
    LANG_TURKISH = 0x1F,
};


// The buffer starts zeroed, so a layout without an input-method file gives an empty string;
// ReadReadingString relies on that.
FString IMEFileName(HKL Layout)
{
    TCHAR Buffer[260] = {};
    ImmGetIMEFileNameW(Layout, Buffer, 260);
    return FString(Buffer);
}

// The Chinese input methods by their device id and the client language.
INT ChineseInputLanguage(HKL Layout, DWORD Device)
{
    // The first match wins, so the order matters: device 0xE008 gives 6 before the file name is
    // looked at. Some devices depend on the client as well: 0xE001 gives 6 for client 3 and 9 for
    // client 4, and 0xE020 gives 7 or 11. Anything unmatched ends as 1.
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
    // Asks for the context associated with the window at this moment, not the one saved by
    // Context(), because the two differ while the module's context is in use. Each ImmGetContext
    // needs its matching release.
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
    // A failed read counts as not Hangul, so GetCurrentInputLanguage then answers 1.
    return bRead && (Conversion & IME_CMODE_NATIVE);
}

// A part of the byte-string call: the bytes the system gives, at most MaxBytes of them.
TArray<BYTE> ReadBytes(DWORD Part, DWORD MaxBytes)
{
    TArray<BYTE> Bytes;
    // The array is allocated at full size and cut down to what was read: 6 bytes out of 1024
    // remove the last 1018. The system reports errors as negative lengths, which the clamp turns
    // into an empty array.
    Bytes.AddZeroed(static_cast<INT>(MaxBytes));
    const LONG Read = ImmGetCompositionStringA(NCIMEMessageInterface::Context(), Part, Bytes.GetData(), MaxBytes);
    const INT Kept = std::clamp<INT>(static_cast<INT>(Read), 0, static_cast<INT>(MaxBytes));
    Bytes.Remove(Kept, Bytes.Num() - Kept);
    return Bytes;
}

void RaiseInputMethodEvent()
{
    ExecuteUIEvent(InputMethodEvent, FString());
}

}

// Process-wide switching.

DWORD NCIMEMessageInterface::ActiveLayout()
{
    // A layout handle is as wide as a pointer, but the language and device ids used here lie in
    // its low 32 bits.
    return static_cast<DWORD>(reinterpret_cast<uintptr_t>(GetKeyboardLayout(0)));
}

HIMC NCIMEMessageInterface::Context()
{
    // The first call fixes the context for all later reads and notifications, until Uninitialize
    // clears the flag. The handle is released at once but stays in use, since the release only
    // pairs with the get.
    if (!GOwnContextSaved)
    {
        GOwnContext = ImmGetContext(GConsoleHwnd);
        ImmReleaseContext(GConsoleHwnd, GOwnContext);
        GOwnContextSaved = 1;
    }
    return GOwnContext;
}

void NCIMEMessageInterface::Initialize()
{
    guard(NCIMEMessageInterface::Initialize);
    // The window's own context has to be saved before the module's is associated below; afterwards
    // ImmGetContext would return the module's context instead.
    if (!GOwnContextSaved)
    {
        Context();
        UseCustomUI();
    }
    if (!GModuleContext)
    {
        GModuleContext = ImmCreateContext();
        ImmAssociateContext(GConsoleHwnd, GModuleContext);
    }
    // The first call, with no buffer, only returns the number of layouts; the second fills the
    // array sized from it. Plain keyboard layouts are skipped, and the rest are reported with
    // their low word as language id.
    const UINT Count = GetKeyboardLayoutList(0, nullptr);
    TArray<HKL> Layouts;
    Layouts.AddZeroed(static_cast<INT>(Count));
    GetKeyboardLayoutList(static_cast<INT>(Count), Layouts.GetData());
    for (HKL Layout : Layouts)
    {
        if (!ImmIsIME(Layout))
            continue;
        TCHAR Description[100] = {};
        ImmGetDescriptionW(Layout, Description, 100);
        const DWORD Value = static_cast<DWORD>(reinterpret_cast<uintptr_t>(Layout));
        QvUserHardWareInformation::GetObj()->AddIMEInfo(Value & 0xFFFF, Value, Description, IMEFileName(Layout));
    }
    unguard;
}

void NCIMEMessageInterface::Uninitialize()
{
    guard(NCIMEMessageInterface::Uninitialize);
    // Without a module context there is nothing to undo, so a repeated call does nothing.
    if (!GModuleContext)
        return;
    // The context is taken off the window before it is destroyed, so the window does not keep a
    // dead handle.
    ImmAssociateContext(GConsoleHwnd, nullptr);
    ImmDestroyContext(GModuleContext);
    GModuleContext = nullptr;
    GOwnContextSaved = 0;
    GOwnContext = nullptr;
    unguard;
}

void NCIMEMessageInterface::EnableIME()
{
    ImmAssociateContext(GConsoleHwnd, Context());
}

void NCIMEMessageInterface::DisableIME()
{
    ImmAssociateContext(GConsoleHwnd, nullptr);
}

void NCIMEMessageInterface::EnableGFxIME(UBOOL bEnable)
{
    // Associating null takes input-method handling off the window. This switch uses the module's
    // context where EnableIME uses the saved one, and before Initialize has run the module's
    // context is still null.
    ImmAssociateContext(GConsoleHwnd, bEnable ? GModuleContext : nullptr);
}

void NCIMEMessageInterface::UseCustomUI()
{
    ::ShowWindow(ImmGetDefaultIMEWnd(GConsoleHwnd), SW_HIDE);
}

INT NCIMEMessageInterface::GetCurrentInputLanguage()
{
    guard(NCIMEMessageInterface::GetCurrentInputLanguage);
    // The layout alone settles most languages. Chinese, Japanese and Korean also depend on the
    // state of the input method, and give 1, the same answer as English, while it is closed or not
    // in Hangul mode. A language outside the table gives -1.
    HKL Layout = GetKeyboardLayout(0);
    const DWORD Value = static_cast<DWORD>(reinterpret_cast<uintptr_t>(Layout));
    switch (Value & 0x3FF)
    {
    case LANG_CHINESE:
    {
        // The high word is the device id: layout 0xE0080404 has device 0xE008 and primary language
        // 0x0404 & 0x3FF = 0x04, so the code is 6 while the input method is open.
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

// Routing.

INT NCIMEMessageInterface::DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam)
{
    guard(NCIMEMessageInterface::DispatchWndMsg);
    // The base class goes first, and a message it handles never reaches the handlers below. Their
    // return value goes back to the caller unchanged, so a handler that answers 0 leaves its
    // message unhandled.
    if (NCIME::DispatchWndMsg(Msg, wParam, lParam))
        return 1;
    switch (Msg)
    {
    case WM_IME_NOTIFY:
        return OnImeNotify(wParam, lParam);
    case WM_IME_STARTCOMPOSITION:
        return OnImeStartComposition(wParam, lParam);
    case WM_IME_ENDCOMPOSITION:
        return OnImeEndComposition();
    case WM_IME_SETCONTEXT:
        return OnImeSetContext();
    case WM_IME_COMPOSITION:
        return OnImeComposition(wParam, lParam);
    case WM_INPUTLANGCHANGE:
        return OnInputLangChange();
    case WM_IME_CHAR:
        return OnImeChar();
    case WM_NIME_SHOWCANDBOX:
        return OnImeShowCandBox(static_cast<INT>(wParam), static_cast<INT>(lParam));
    default:
        return 0;
    }
    unguard;
}

INT NCIMEMessageInterface::OnCreate()
{
    guard(NCIMEMessageInterface::OnCreate);
    NCIME::OnCreate();
    // Hides the system's default input-method window, as compositions and candidates are shown by
    // this program's own controls.
    UseCustomUI();
    if (HasCandidateBox())
        CreateCandidateBox();
    return 1;
    unguard;
}

void NCIMEMessageInterface::ShowWindow()
{
    NCIME::ShowWindow();
    // Comes after the base call so that the box ends up hidden whatever that call did to it; it is
    // shown when a position arrives with WM_NIME_SHOWCANDBOX.
    HideCandidateBox();
}

INT NCIMEMessageInterface::OnDestroy()
{
    guard(NCIMEMessageInterface::OnDestroy);
    DeleteCandList();
    return NCIME::OnDestroy();
    unguard;
}

INT NCIMEMessageInterface::OnImeNotify(WPARAM Command, LPARAM Data)
{
    // Mode changes raise the interface event only while this input method is active, and a
    // sentence mode change with Data -1 is ignored. The answer is 0 even when the event was
    // raised.
    if (m_bActive && (Command == IMN_SETCONVERSIONMODE || Command == IMN_SETOPENSTATUS ||
                      (Command == IMN_SETSENTENCEMODE && Data != -1)))
        RaiseInputMethodEvent();
    return 0;
}

INT NCIMEMessageInterface::OnImeStartComposition(WPARAM wParam, LPARAM lParam)
{
    SendMessageToParent(WM_NIME_STARTCOMPOSITION, wParam, lParam);
    m_nStatus = StatusComposing;
    return 1;
}

INT NCIMEMessageInterface::OnImeEndComposition()
{
    m_nStatus = StatusIdle;
    return 1;
}

INT NCIMEMessageInterface::OnImeSetContext()
{
    // The message is consumed in fullscreen only; in windowed mode it is reported as unhandled.
    return NCVirtualWndMain::IsFullscreen();
}

INT NCIMEMessageInterface::OnImeComposition(WPARAM, LPARAM)
{
    return 1;
}

INT NCIMEMessageInterface::OnInputLangChange()
{
    return 1;
}

INT NCIMEMessageInterface::OnImeChar()
{
    return 1;
}

INT NCIMEMessageInterface::OnImeShowCandBox(INT, INT)
{
    return 0;
}

// Composition reads.

// Strings come as wide strings, or on systems without them as bytes of the object's code page.
FString NCIMEMessageInterface::ReadString(DWORD Part) const
{
    // Here the length counts bytes of the code page, so the units come from the conversion. At
    // most 1023 units are converted into the 1024-unit buffer, and a failed conversion gives 0 and
    // thus an empty string.
    if (!IsUnicodeIMM())
    {
        const TArray<BYTE> Bytes = ReadBytes(Part, StringReadBytes);
        TCHAR Buffer[1024] = {};
        const INT Units = Bytes.Num() > 0 ? MultiByteToWideChar(m_nCodePage, 0, reinterpret_cast<const ANSICHAR*>(Bytes.GetData()),
                                                                 Bytes.Num(), Buffer, 1023)
                                          : 0;
        return FString(Buffer, std::clamp(Units, 0, 1023));
    }
    TCHAR Buffer[1024] = {};
    // The wide call also reports its length in bytes, so 10 bytes make 5 units. Negative error
    // results clamp to 0.
    const LONG Bytes = ImmGetCompositionStringW(Context(), Part, Buffer, StringReadBytes);
    const INT Units = std::clamp<INT>(static_cast<INT>(Bytes) / 2, 0, 1023);
    return FString(Buffer, Units);
}

UBOOL NCIMEMessageInterface::ReadsPartsAsBytes(UBOOL bInEveryClient) const
{
    // Byte reads need a system without the wide calls and, unless the caller asks for them in
    // every client, a client language from 2 to 4.
    return !IsUnicodeIMM() && (bInEveryClient || (GLanguageType >= 2 && GLanguageType <= 4));
}

// Where each composed character's bytes start in the byte string of the code page, and where the
// string ends: byte attributes and byte clause offsets are read at these to fit the characters.
TArray<INT> NCIMEMessageInterface::CompositionByteStarts() const
{
    // The result has one entry more than there are characters. For a one-byte, a two-byte and
    // another one-byte character it is 0, 1, 3, 4. A character that fails to convert still counts
    // as one byte, so the offsets keep rising.
    TArray<INT> Starts;
    INT Offset = 0;
    for (INT Index = 0; Index < m_strComposition.Len(); ++Index)
    {
        Starts.AddItem(Offset);
        ANSICHAR Unit[8] = {};
        Offset += std::max(1, WideCharToMultiByte(m_nCodePage, 0, *m_strComposition + Index, 1, Unit, 8, nullptr, nullptr));
    }
    Starts.AddItem(Offset);
    return Starts;
}

void NCIMEMessageInterface::ReadResult(LPARAM Flags, UBOOL bCommitNotice)
{
    // A message without a result clears the previous one, so an old commit is not read twice.
    if (!(Flags & GCS_RESULTSTR))
    {
        m_strResult.Empty();
        return;
    }
    const FString Result = ReadString(GCS_RESULTSTR);
    SetResultStr(*Result, Result.Len());
    if (bCommitNotice)
        SendMessageToParent(WM_NIME_CANDSTR, 1, 1);
}

void NCIMEMessageInterface::ReadComposition(LPARAM Flags)
{
    // Without the flag the composition becomes empty. This has to run before the attribute, clause
    // and caret reads, which measure themselves against m_strComposition.
    const FString Composition = (Flags & GCS_COMPSTR) ? ReadString(GCS_COMPSTR) : FString();
    SetCompositionStr(*Composition, Composition.Len());
}

void NCIMEMessageInterface::ReadAttributes(LPARAM Flags, UBOOL bBytesInEveryClient)
{
    TArray<BYTE> Attributes;
    if ((Flags & GCS_COMPATTR) && ReadsPartsAsBytes(bBytesInEveryClient))
    {
        const TArray<BYTE> ByteAttributes = ReadBytes(GCS_COMPATTR, AttributeReadBytes);
        const TArray<INT> Starts = CompositionByteStarts();
        // Each character takes the attribute of its first byte: with starts 0, 1, 3, 4 the bytes
        // 0, 1 and 3 are kept. The last start is the end of the string and has no attribute, hence
        // Index + 1.
        for (INT Index = 0; Index + 1 < Starts.Num() && Starts[Index] < ByteAttributes.Num(); ++Index)
            Attributes.AddItem(ByteAttributes[Starts[Index]]);
    }
    else if (Flags & GCS_COMPATTR)
    {
        BYTE Buffer[AttributeReadBytes] = {};
        const LONG Bytes = ImmGetCompositionStringW(Context(), GCS_COMPATTR, Buffer, AttributeReadBytes);
        for (LONG Index = 0; Index < std::clamp<LONG>(Bytes, 0, AttributeReadBytes); ++Index)
            Attributes.AddItem(Buffer[Index]);
    }
    // Set even when nothing was read, so attributes of an earlier composition do not linger. The
    // notice below carries zeros, unlike the ones ReadResult sends on a commit.
    SetCompositionAttributes(Attributes);
    if (Attributes.Num() > 0 && Attributes[0] == COMPATTR_Input)
        SendMessageToParent(WM_NIME_CANDSTR, 0, 0);
}

void NCIMEMessageInterface::ReadClauses(LPARAM Flags, UBOOL bBytesInEveryClient)
{
    TArray<INT> Clauses;
    if ((Flags & GCS_COMPCLAUSE) && ReadsPartsAsBytes(bBytesInEveryClient))
    {
        const TArray<BYTE> Bytes = ReadBytes(GCS_COMPCLAUSE, AttributeReadBytes);
        const TArray<INT> Starts = CompositionByteStarts();
        // Offsets arrive as four-byte values in a plain byte array and are copied out because the
        // array promises no alignment. With starts 0, 1, 3, 4 a byte offset of 3 becomes character
        // 2; an offset past the end stops at the string's length. A trailing partial value is
        // ignored.
        for (INT Offset = 0; Offset + 4 <= Bytes.Num(); Offset += 4)
        {
            DWORD ByteOffset = 0;
            std::memcpy(&ByteOffset, &Bytes[Offset], sizeof(ByteOffset));
            // The character whose bytes start at or after the clause's byte offset.
            INT Character = 0;
            while (Character + 1 < Starts.Num() && Starts[Character] < static_cast<INT>(ByteOffset))
                ++Character;
            Clauses.AddItem(Character);
        }
    }
    else if (Flags & GCS_COMPCLAUSE)
    {
        DWORD Buffer[AttributeReadBytes / sizeof(DWORD)] = {};
        // The wide call gives offsets in characters, so no mapping is needed; its length is still
        // in bytes, and 12 bytes hold 3 offsets.
        const LONG Bytes = ImmGetCompositionStringW(Context(), GCS_COMPCLAUSE, Buffer, AttributeReadBytes);
        for (LONG Index = 0; Index < std::clamp<LONG>(Bytes, 0, AttributeReadBytes) / 4; ++Index)
            Clauses.AddItem(static_cast<INT>(Buffer[Index]));
    }
    SetCompositionClauses(Clauses);
}

UBOOL NCIMEMessageInterface::HasUnconvertedAttribute() const
{
    for (BYTE Attribute : m_CompAttributes)
        if (Attribute == COMPATTR_Input)
            return 1;
    return 0;
}

void NCIMEMessageInterface::ReadCursor(LPARAM Flags, UBOOL bAlwaysAsk)
{
    // Without the flag the caret stays where it was. Otherwise the system is asked only if the
    // caller insists or some character is still unconverted; else the caret goes to the end. The
    // attributes must therefore be read first.
    if (!(Flags & GCS_CURSORPOS))
        return;
    const INT Caret = bAlwaysAsk || HasUnconvertedAttribute()
                          ? static_cast<INT>(ImmGetCompositionStringW(Context(), GCS_CURSORPOS, nullptr, 0))
                          : m_strComposition.Len();
    SetCompositionCursor(Caret);
}

// Candidates.

const CANDIDATELIST* NCIMEMessageInterface::GetCandList() const
{
    // The pointer looks into m_CandList and is valid only until the list is read again or deleted.
    return m_CandList.Num() ? reinterpret_cast<const CANDIDATELIST*>(m_CandList.GetData()) : nullptr;
}

FString NCIMEMessageInterface::GetCandidate(DWORD Index) const
{
    const CANDIDATELIST* List = GetCandList();
    // An index past the count gives an empty string. ReadCandList has already checked that the
    // offset table for this count fits the buffer, which makes the copy below stay inside it.
    if (!List || Index >= List->dwCount)
        return FString();
    DWORD Offset = 0;
    std::memcpy(&Offset, m_CandList.GetData() + offsetof(CANDIDATELIST, dwOffset) + Index * sizeof(DWORD), sizeof(DWORD));
    if (Offset >= static_cast<DWORD>(m_CandList.Num()))
        return FString();
    const auto* Text = reinterpret_cast<const TCHAR*>(m_CandList.GetData() + Offset);
    // Bounds the scan in case the text has no terminator: in a list of 1000 bytes, text at offset
    // 990 can have at most 5 units.
    const INT MaxUnits = static_cast<INT>((static_cast<DWORD>(m_CandList.Num()) - Offset) / sizeof(TCHAR));
    INT Length = 0;
    while (Length < MaxUnits && Text[Length])
        ++Length;
    return FString(Text, Length);
}

UBOOL NCIMEMessageInterface::ReadCandList()
{
    // The call without a buffer returns the size needed. The old list is dropped before that size
    // is judged, so every failure leaves the list empty rather than stale.
    const DWORD Size = ImmGetCandidateListW(Context(), 0, nullptr, 0);
    DeleteCandList();
    if (Size < sizeof(CANDIDATELIST))
        return 0;
    m_CandList.AddZeroed(static_cast<INT>(Size));
    auto* List = reinterpret_cast<CANDIDATELIST*>(m_CandList.GetData());
    List->dwSize = Size;
    if (ImmGetCandidateListW(Context(), 0, List, Size) != Size)
    {
        DeleteCandList();
        return 0;
    }
    // A list whose offsets do not fit its size is not used.
    const DWORD Header = offsetof(CANDIDATELIST, dwOffset);
    // The offset table starts after six DWORDs, at byte 24, so a list of 64 bytes has room for at
    // most (64 - 24) / 4 = 10 offsets.
    if (List->dwCount > (Size - Header) / sizeof(DWORD))
    {
        DeleteCandList();
        return 0;
    }
    return 1;
}

DWORD NCIMEMessageInterface::RequestPageStart(DWORD PageSize, UBOOL bAlwaysRequest)
{
    // Needs a loaded list, as the pointer is not tested. The selection is rounded down to its
    // page: with a page size of 9, selection 20 gives 20 / 9 * 9 = 18. A page size of 0 gives page
    // start 0 and avoids the division.
    const CANDIDATELIST* List = GetCandList();
    const DWORD PageStart = List->dwSelection && PageSize ? List->dwSelection / PageSize * PageSize : 0;
    if (bAlwaysRequest || PageStart != List->dwPageStart)
        ImmNotifyIME(Context(), NI_SETCANDIDATE_PAGESTART, 0, PageStart);
    return PageStart;
}

void NCIMEMessageInterface::LoadCandList()
{
    guard(NCIMEMessageInterface::LoadCandList);
    if (!ReadCandList())
        return;
    RequestPageStart(GetCandList()->dwPageSize ? NCCandidateBox::DefaultPageSize : 0, 0);
    SetCandBoxInfo();
    unguard;
}

void NCIMEMessageInterface::DeleteCandList()
{
    m_CandList.Empty();
}

void NCIMEMessageInterface::SetCandBoxInfo()
{
    guard(NCIMEMessageInterface::SetCandBoxInfo);
    const CANDIDATELIST* List = GetCandList();
    if (!m_pCandidateBox || !List)
        return;
    // Only the current page is copied into the box, which is why its own page start is set to 0
    // further down. With page start 18 and selection 20, the box gets row 2 as selected.
    m_pCandidateBox->ClearCandidates();
    INT Widest = 0;
    for (DWORD Index = List->dwPageStart; Index < List->dwCount && Index < List->dwPageStart + List->dwPageSize;
         ++Index)
    {
        const FString Candidate = GetCandidate(Index);
        m_pCandidateBox->AddCandidate(*Candidate);
        // The row is counted from the page start rather than taken modulo 9: pages of 10 (the
        // Chinese code-9 layout) would otherwise highlight the wrong row, or none for the tenth.
        if (Index == List->dwSelection)
            m_pCandidateBox->SetSelected(static_cast<INT>(Index - List->dwPageStart));
        FTextSize Size;
        NCGDevice::GetTextSize(*Candidate, Size, 0);
        Widest = std::max(Widest, static_cast<INT>(Size.Width));
    }
    m_pCandidateBox->SetPageStart(0);
    // The width follows the widest candidate of this page, so a text 80 wide makes a box 100 wide,
    // while the height is fixed.
    m_pCandidateBox->SetSize(Widest + ImmCandidateBoxMargin, ImmCandidateBoxHeight);
    // The parent learns through the handle which control is asking for a position.
    SendMessageToParent(WM_NIME_GETCANDBOXPOS, reinterpret_cast<WPARAM>(GetHandle()), 0);
    unguard;
}

void NCIMEMessageInterface::NotifyFinalize(UBOOL bCloseCandidates)
{
    // Completing comes first so that the text typed so far is committed; cancelling first would
    // discard it. The cancel then clears what is left.
    ImmNotifyIME(Context(), NI_COMPOSITIONSTR, CPS_COMPLETE, 0);
    ImmNotifyIME(Context(), NI_COMPOSITIONSTR, CPS_CANCEL, 0);
    if (bCloseCandidates)
        ImmNotifyIME(Context(), NI_CLOSECANDIDATE, 0, 0);
}

void NCIMEMessageInterface::ReadReadingString(GetReadingStringFunc Export)
{
    guard(NCIMEMessageInterface::ReadReadingString);
    HKL Layout = GetKeyboardLayout(0);
    const DWORD Value = ActiveLayout();
    const UBOOL bReadingLayout = Value == 0xE00E0804 || Value == 0xE0080404 || Value == 0xE0090404;
    // Export is tested before the file version is asked for, and a version of 0 for whatever
    // reason ends the read without sending anything.
    const DWORD Version =
        bReadingLayout && Export && !IMEFileName(Layout).IsEmpty() ? ImmStub_GetIMEFileVersion(Layout) & 0x00FF00FF : 0;
    if (!Version)
        return;
    INT ErrorIndex = -1;
    BOOL bVertical = FALSE;
    UINT MaxLength = 0;
    // The call with length 0 asks how long the reading is. The cap bounds the buffer, so a
    // reported 1500 becomes 1023 with 1024 units allocated, and the zeroed last unit terminates
    // the text. The second result is capped again by the length allocated.
    const UINT Length = std::min<UINT>(Export(Context(), 0, nullptr, &ErrorIndex, &bVertical, &MaxLength), 1023);
    TArray<TCHAR> Buffer;
    Buffer.AddZeroed(static_cast<INT>(Length) + 1);
    const UINT Copied = std::min(Export(Context(), Length, Buffer.GetData(), &ErrorIndex, &bVertical, &MaxLength), Length);
    SendReadingStr(Buffer.GetData(), static_cast<INT>(Copied), ErrorIndex);
    unguard;
}

// Korean.

UBOOL NCKoreanIME::IsValidLayout() const
{
    // Only the primary language is compared, so regional variants of the layout pass as well.
    return (ActiveLayout() & 0x3FF) == PrimaryKorean;
}

INT NCKoreanIME::OnImeComposition(WPARAM, LPARAM Flags)
{
    guard(NCKoreanIME::OnImeComposition);
    // Under another layout the message is consumed but the stored strings stay untouched.
    if (!IsValidLayout())
        return 1;
    ReadResult(Flags, 0);
    ReadComposition(Flags);
    return 1;
    unguard;
}

void NCKoreanIME::FinalizeString()
{
    NotifyFinalize(0);
}

// Japanese.

UBOOL NCJapaneseIME::IsValidLayout() const
{
    return (ActiveLayout() & 0x3FF) == PrimaryJapanese;
}

// The full update: result, composition, attributes, clauses and caret, each in its own guard.
INT NCJapaneseIME::OnImeComposition(WPARAM, LPARAM Flags)
{
    guard(NCJapaneseIME::OnImeComposition);
    if (!IsValidLayout())
        return 1;
    // The order matters: attributes and clauses are fitted to the composition just read, and the
    // caret read looks at the attributes just stored.
    IME_COMPOSITION_SECTION(NCJapaneseIME, GCS_RESULTSTR, ReadResult(Flags, 1));
    IME_COMPOSITION_SECTION(NCJapaneseIME, GCS_COMPSTR, ReadComposition(Flags));
    IME_COMPOSITION_SECTION(NCJapaneseIME, GCS_COMPATTR, ReadAttributes(Flags));
    IME_COMPOSITION_SECTION(NCJapaneseIME, GCS_COMPCLAUSE, ReadClauses(Flags));
    IME_COMPOSITION_SECTION(NCJapaneseIME, GCS_CURSORPOS, ReadCursor(Flags, 0));
    return 1;
    unguard;
}

INT NCJapaneseIME::OnImeNotify(WPARAM Command, LPARAM Data)
{
    guard(NCJapaneseIME::OnImeNotify);
    if (!m_bActive)
        return NCIMEMessageInterface::OnImeNotify(Command, Data);
    switch (Command)
    {
    case IMN_CHANGECANDIDATE:
    case IMN_OPENCANDIDATE:
        LoadCandList();
        return 1;
    case IMN_CLOSECANDIDATE:
        // Data is a bit mask of candidate lists, and 1 means the first list alone, the one
        // ReadCandList loads. Other values are consumed without touching the box.
        if (Data == 1)
        {
            DeleteCandList();
            HideCandidateBox();
        }
        return 1;
    default:
        return NCIMEMessageInterface::OnImeNotify(Command, Data);
    }
    unguard;
}

INT NCJapaneseIME::OnImeEndComposition()
{
    m_nStatus = StatusIdle;
    // Unlike the base handler, this one also tells the parent that the composition has ended.
    SendMessageToParent(WM_NIME_ENDCOMPOSITION, 0, 0);
    return 1;
}

INT NCJapaneseIME::OnImeShowCandBox(INT X, INT Y)
{
    ShowCandidateBoxAt(X, Y, 6, ImmCandidateBoxHeight, m_pCandidateBox ? m_pCandidateBox->GetPageSize() : 0);
    return 1;
}

void NCJapaneseIME::FinalizeString()
{
    NotifyFinalize(1);
    // The list and the box are cleared directly here, without waiting for the close notice from
    // the system.
    DeleteCandList();
    HideCandidateBox();
}

// Thai and Russian.

void NCThaiIME::FinalizeString()
{
    NotifyFinalize(1);
}

INT NCRussiaIME::OnImeNotify(WPARAM Command, LPARAM Data)
{
    return m_bActive ? NCIMEMessageInterface::OnImeNotify(Command, Data) : 0;
}
