/*
 * Simulates the Windows input method manager in memory: the Imm functions answer from one shared
 * state that the ImmStub functions fill, and many of them log their call as text for a test to
 * compare. Two context handles exist, the window's own and the one ImmCreateContext gives;
 * composition, candidates and status are answered for the own one only. The ANSI composition query
 * converts the same stored text through the code page of the active layout's language.
 */
#include "Imm.h"

#include "WinLocale.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <string>

namespace
{
// Both words are 0x0409, US English; the low word is the language ActiveAnsiCodePage asks the
// locale about.
constexpr DWORD EnglishLayout = 0x04090409;

struct FImmState
{
    DWORD Conversion = 0;
    DWORD Sentence = 0;
    BOOL bOpen = TRUE;
    // The active layout, with its file name in IMEFileName; it is set apart from the Installed
    // list and need not be in it.
    DWORD Layout = EnglishLayout;
    FString IMEFileName;
    TArray<FString> Calls;
    HIMC Associated = nullptr;
    // Tells an association with null from none made yet: while this is 0, the own context counts
    // as the associated one.
    UBOOL bAssociatedSet = 0;
    UBOOL bModuleContext = 0;
    FImmComposition Composition;
    TArray<FString> Candidates;
    DWORD Selection = 0;
    // Set with the candidates, and moved afterwards by ImmNotifyIME.
    DWORD PageStart = 0;
    DWORD PageSize = 0;
    UBOOL bReadingExported = 0;
    FString Reading;
    INT ReadingError = -1;
    struct FLayout
    {
        DWORD Layout;
        FString Description;
        FString IMEFileName;
    };
    // ImmIsIME and ImmGetDescriptionW look only here, so an active layout must be added as well
    // before they know it.
    TArray<FLayout> Installed;
};

FImmState& ImmState()
{
    static FImmState Instance;
    return Instance;
}

HIMC TheContext()
{
    // Only the address counts: it is non-null, differs from the module context's and stays the
    // same for the life of the process.
    static int Context;
    return reinterpret_cast<HIMC>(&Context);
}

HIMC ModuleContext()
{
    static int Context;
    return reinterpret_cast<HIMC>(&Context);
}

// The word the call log uses for a context; a non-null handle other than the own one is logged as
// the module's without further check.
const TCHAR* ContextName(HIMC Context)
{
    if (!Context)
        return TEXT("none");
    return Context == TheContext() ? TEXT("own") : TEXT("module");
}

// With a null Buffer answers the size needed, else the bytes copied: 10 bytes into a buffer of 6
// copy 6 and answer 6. No terminator is added.
LONG CopyBytes(const void* Source, DWORD Size, void* Buffer, DWORD Bytes)
{
    // An empty part may have no storage at all: nothing is copied from it.
    if (Buffer && Bytes > 0 && Size > 0)
        std::memcpy(Buffer, Source, std::min(Size, Bytes));
    return static_cast<LONG>(Buffer ? std::min(Size, Bytes) : Size);
}

// Cuts the text to fit and terminates it: 5 characters with Length 4 write 3 and the terminator
// and answer 3. With Length 0 Buffer is not touched and the answer is 0, not the length needed.
UINT CopyText(const FString& Text, TCHAR* Buffer, UINT Length)
{
    const UINT Count = Length > 0 ? std::min<UINT>(static_cast<UINT>(Text.Len()), Length - 1) : 0;
    for (UINT Index = 0; Index < Count; ++Index)
        Buffer[Index] = Text[static_cast<INT>(Index)];
    if (Length > 0)
        Buffer[Count] = 0;
    return Count;
}

// The function handed out by ImmStub_GetReadingStringExport. Unlike CopyText it writes no
// terminator, so the caller must go by the count; a null Buffer asks for the full length. The
// other outputs are filled in both cases, each only when its pointer is given.
UINT StubGetReadingString(HIMC, UINT Length, TCHAR* Buffer, INT* ErrorIndex, BOOL* bVertical, UINT* MaxLength)
{
    const FString& Reading = ImmState().Reading;
    if (ErrorIndex)
        *ErrorIndex = ImmState().ReadingError;
    if (bVertical)
        *bVertical = FALSE;
    if (MaxLength)
        *MaxLength = 64;
    if (!Buffer)
        return static_cast<UINT>(Reading.Len());
    const UINT Count = std::min<UINT>(static_cast<UINT>(Reading.Len()), Length);
    for (UINT Index = 0; Index < Count; ++Index)
        Buffer[Index] = Reading[static_cast<INT>(Index)];
    return Count;
}
}

// Gives the same handle on each call; bModuleContext alone tells whether it is live, so a second
// create makes no second context.
HIMC ImmCreateContext()
{
    ImmState().Calls.AddItem(TEXT("ImmCreateContext"));
    ImmState().bModuleContext = 1;
    return ModuleContext();
}

BOOL ImmDestroyContext(HIMC Context)
{
    ImmState().Calls.AddItem(TEXT("ImmDestroyContext"));
    // Worked out before the flag is cleared below, so that the second of two destroys in a row
    // answers FALSE.
    const BOOL bKnown = Context == ModuleContext() && ImmState().bModuleContext;
    ImmState().bModuleContext = 0;
    return bKnown;
}

// Answers the context associated before, which is the own one on the first call. The window is not
// read: one association serves all windows.
HIMC ImmAssociateContext(HWND, HIMC Context)
{
    ImmState().Calls.AddItem(FString(TEXT("ImmAssociateContext ")) + ContextName(Context));
    const HIMC Previous = ImmState().bAssociatedSet ? ImmState().Associated : TheContext();
    ImmState().Associated = Context;
    ImmState().bAssociatedSet = 1;
    return Previous;
}

BOOL ImmAssociateContextEx(HWND, HIMC Context, DWORD Flags)
{
    ImmState().Calls.AddItem(FString::Printf(TEXT("ImmAssociateContextEx %s 0x%x"), ContextName(Context), Flags));
    // With IACE_DEFAULT the own context comes back whatever Context says; the log above still
    // names the context that was passed.
    ImmState().Associated = (Flags & IACE_DEFAULT) ? TheContext() : Context;
    ImmState().bAssociatedSet = 1;
    return TRUE;
}

HIMC ImmStub_GetAssociatedContext()
{
    return ImmState().bAssociatedSet ? ImmState().Associated : TheContext();
}

HWND ImmGetDefaultIMEWnd(HWND)
{
    static int Window;
    return reinterpret_cast<HWND>(&Window);
}

BOOL ShowWindow(HWND, INT Command)
{
    ImmState().Calls.AddItem(FString::Printf(TEXT("ShowWindow IME %d"), Command));
    return TRUE;
}

// Sizes and answers are in bytes, not characters: a composition of 3 characters answers 3 *
// sizeof(TCHAR), without a terminator. A context other than the own one answers 0, the same as an
// empty part.
LONG ImmGetCompositionStringW(HIMC Context, DWORD Part, void* Buffer, DWORD Bytes)
{
    if (Context != TheContext())
        return 0;
    const FImmComposition& Comp = ImmState().Composition;
    switch (Part)
    {
    case GCS_RESULTSTR:
        return CopyBytes(*Comp.Result, static_cast<DWORD>(Comp.Result.Len()) * sizeof(TCHAR), Buffer, Bytes);
    case GCS_COMPSTR:
        return CopyBytes(*Comp.Composition, static_cast<DWORD>(Comp.Composition.Len()) * sizeof(TCHAR), Buffer,
                         Bytes);
    case GCS_COMPATTR:
        return CopyBytes(Comp.Attributes.GetData(), static_cast<DWORD>(Comp.Attributes.Num()), Buffer, Bytes);
    case GCS_COMPCLAUSE:
        return CopyBytes(Comp.Clauses.GetData(), static_cast<DWORD>(Comp.Clauses.Num()) * sizeof(DWORD), Buffer,
                         Bytes);
    case GCS_CURSORPOS:
        // The position is the return value itself; nothing is written to Buffer.
        return Comp.Cursor;
    default:
        return 0;
    }
}

namespace
{
// Takes the low word of the active layout as the language and parses the decimal digits the locale
// writes. When it writes none, the zeroed Digits parse as 0, which is CP_ACP.
UINT ActiveAnsiCodePage()
{
    ANSICHAR Digits[10] = {};
    GetLocaleInfoA(MAKELCID(static_cast<WORD>(ImmState().Layout & 0xFFFF), SORT_DEFAULT), LOCALE_IDEFAULTANSICODEPAGE,
                   Digits, 10);
    return static_cast<UINT>(std::strtoul(Digits, nullptr, 10));
}

// The text in the code page; each unit's byte count in Widths when asked.
std::string AnsiBytes(const FString& Text, UINT CodePage, TArray<INT>* Widths = nullptr)
{
    std::string Bytes;
    for (INT Index = 0; Index < Text.Len(); ++Index)
    {
        ANSICHAR Unit[8] = {};
        // Converted one unit at a time so that each gets its own width: in code page 932 a kana
        // counts 2 and a Latin letter 1. A unit that does not convert counts 0 and adds no bytes.
        const INT Count = WideCharToMultiByte(CodePage, 0, *Text + Index, 1, Unit, 8, nullptr, nullptr);
        Bytes.append(Unit, static_cast<size_t>(Count));
        if (Widths)
            Widths->AddItem(Count);
    }
    return Bytes;
}
}

// Works in bytes of the code page, so the attributes and clause offsets, stored per character, are
// worked out anew from the widths of the composition's characters.
LONG ImmGetCompositionStringA(HIMC Context, DWORD Part, void* Buffer, DWORD Bytes)
{
    if (Context != TheContext())
        return 0;
    const FImmComposition& Comp = ImmState().Composition;
    const UINT CodePage = ActiveAnsiCodePage();
    TArray<INT> Widths;
    const std::string Composition = AnsiBytes(Comp.Composition, CodePage, &Widths);
    switch (Part)
    {
    case GCS_RESULTSTR:
    {
        const std::string Result = AnsiBytes(Comp.Result, CodePage);
        return CopyBytes(Result.data(), static_cast<DWORD>(Result.size()), Buffer, Bytes);
    }
    case GCS_COMPSTR:
        return CopyBytes(Composition.data(), static_cast<DWORD>(Composition.size()), Buffer, Bytes);
    case GCS_COMPATTR:
    {
        // Each attribute is repeated for the bytes of its character: widths 2 and 1 with
        // attributes 1 and 0 give 1, 1, 0.
        TArray<BYTE> Attributes;
        for (INT Index = 0; Index < Comp.Attributes.Num() && Index < Widths.Num(); ++Index)
            for (INT Byte = 0; Byte < Widths[Index]; ++Byte)
                Attributes.AddItem(Comp.Attributes[Index]);
        return CopyBytes(Attributes.GetData(), static_cast<DWORD>(Attributes.Num()), Buffer, Bytes);
    }
    case GCS_COMPCLAUSE:
    {
        // A character index becomes the sum of the widths before it: with widths 2, 2 and 1, the
        // clause bounds 0, 2, 3 become 0, 4, 5. An index past the end stops at the total.
        TArray<DWORD> Clauses;
        for (const DWORD Clause : Comp.Clauses)
        {
            DWORD Offset = 0;
            for (INT Index = 0; Index < static_cast<INT>(Clause) && Index < Widths.Num(); ++Index)
                Offset += static_cast<DWORD>(Widths[Index]);
            Clauses.AddItem(Offset);
        }
        return CopyBytes(Clauses.GetData(), static_cast<DWORD>(Clauses.Num()) * sizeof(DWORD), Buffer, Bytes);
    }
    default:
        return ImmGetCompositionStringW(Context, Part, Buffer, Bytes);
    }
}

// Builds the list as one block: the fixed fields, an offset for each candidate, then the
// terminated strings in the same order. A null List or too few Bytes answers the size needed and
// writes nothing, so callers ask twice; another context or an empty list answers 0.
DWORD ImmGetCandidateListW(HIMC Context, DWORD, CANDIDATELIST* List, DWORD Bytes)
{
    const FImmState& State = ImmState();
    if (Context != TheContext() || State.Candidates.Num() == 0)
        return 0;
    const DWORD Count = static_cast<DWORD>(State.Candidates.Num());
    // Measured from where dwOffset begins instead of by sizeof, because the offset table grows
    // with the candidates: three of them take three DWORDs.
    const DWORD Header = offsetof(CANDIDATELIST, dwOffset) + Count * sizeof(DWORD);
    DWORD Size = Header;
    for (const FString& Candidate : State.Candidates)
        Size += static_cast<DWORD>(Candidate.Len() + 1) * sizeof(TCHAR);
    if (!List || Bytes < Size)
        return Size;
    // Also supplies the terminator of each string, which the copies below leave out.
    std::memset(List, 0, Size);
    List->dwSize = Size;
    List->dwCount = Count;
    List->dwSelection = State.Selection;
    List->dwPageStart = State.PageStart;
    List->dwPageSize = State.PageSize;
    DWORD Offset = Header;
    BYTE* Base = reinterpret_cast<BYTE*>(List);
    for (DWORD Index = 0; Index < Count; ++Index)
    {
        const FString& Candidate = State.Candidates[static_cast<INT>(Index)];
        // Offsets count bytes from the start of List, not from the end of the table.
        std::memcpy(Base + offsetof(CANDIDATELIST, dwOffset) + Index * sizeof(DWORD), &Offset, sizeof(DWORD));
        if (Candidate.Len() > 0)
            std::memcpy(Base + Offset, *Candidate, static_cast<size_t>(Candidate.Len()) * sizeof(TCHAR));
        Offset += static_cast<DWORD>(Candidate.Len() + 1) * sizeof(TCHAR);
    }
    return Size;
}

// Logs each action, but only NI_SETCANDIDATE_PAGESTART changes anything: the next candidate list
// reports Value as its page start.
BOOL ImmNotifyIME(HIMC Context, DWORD Action, DWORD Index, DWORD Value)
{
    ImmState().Calls.AddItem(FString::Printf(TEXT("ImmNotifyIME 0x%x 0x%x %u"), Action, Index, Value));
    if (Action == NI_SETCANDIDATE_PAGESTART)
        ImmState().PageStart = Value;
    return Context == TheContext();
}

// An installed layout is an input method when its entry names a file; a layout that is not
// installed is none.
BOOL ImmIsIME(HKL Layout)
{
    for (const FImmState::FLayout& Entry : ImmState().Installed)
        if (Entry.Layout == reinterpret_cast<uintptr_t>(Layout))
            return !Entry.IMEFileName.IsEmpty();
    return FALSE;
}

// A null Layouts asks for the number installed; otherwise the answer is the number copied, so with
// 3 installed a Count of 2 answers 2.
UINT GetKeyboardLayoutList(INT Count, HKL* Layouts)
{
    const TArray<FImmState::FLayout>& Installed = ImmState().Installed;
    if (!Layouts)
        return static_cast<UINT>(Installed.Num());
    const INT Copied = std::min(Count, Installed.Num());
    for (INT Index = 0; Index < Copied; ++Index)
        Layouts[Index] = reinterpret_cast<HKL>(static_cast<uintptr_t>(Installed[Index].Layout));
    return static_cast<UINT>(Copied);
}

UINT ImmGetDescriptionW(HKL Layout, TCHAR* Buffer, UINT Length)
{
    for (const FImmState::FLayout& Entry : ImmState().Installed)
        if (Entry.Layout == reinterpret_cast<uintptr_t>(Layout))
            return CopyText(Entry.Description, Buffer, Length);
    return CopyText(FString(), Buffer, Length);
}

// Null while no reading string is exported, so the caller must test the pointer before calling it.
GetReadingStringFunc ImmStub_GetReadingStringExport(HKL)
{
    return ImmState().bReadingExported ? &StubGetReadingString : nullptr;
}

// Depends on the file name of the active layout, not on the layout passed in; without a name the
// version is 0.
DWORD ImmStub_GetIMEFileVersion(HKL)
{
    return ImmState().IMEFileName.IsEmpty() ? 0 : 0x00050001;
}

void ImmStub_SetComposition(const FImmComposition& Composition)
{
    ImmState().Composition = Composition;
}

void ImmStub_SetCandidates(const TArray<FString>& Candidates, DWORD Selection, DWORD PageStart, DWORD PageSize)
{
    ImmState().Candidates = Candidates;
    ImmState().Selection = Selection;
    ImmState().PageStart = PageStart;
    ImmState().PageSize = PageSize;
}

void ImmStub_SetReadingString(UBOOL bExported, const FString& Reading, INT ErrorIndex)
{
    ImmState().bReadingExported = bExported;
    ImmState().Reading = Reading;
    ImmState().ReadingError = ErrorIndex;
}

void ImmStub_AddInstalledLayout(DWORD Layout, const FString& Description, const FString& IMEFileName)
{
    ImmState().Installed.AddItem({Layout, Description, IMEFileName});
}

HIMC ImmGetContext(HWND)
{
    ImmState().Calls.AddItem(TEXT("ImmGetContext"));
    return TheContext();
}

BOOL ImmReleaseContext(HWND, HIMC Context)
{
    ImmState().Calls.AddItem(TEXT("ImmReleaseContext"));
    return Context == TheContext();
}

// Logged before the context is checked, so a refused call shows in the log too. Either output may
// be null.
BOOL ImmGetConversionStatus(HIMC Context, DWORD* Conversion, DWORD* Sentence)
{
    ImmState().Calls.AddItem(TEXT("ImmGetConversionStatus"));
    if (Context != TheContext())
        return FALSE;
    if (Conversion)
        *Conversion = ImmState().Conversion;
    if (Sentence)
        *Sentence = ImmState().Sentence;
    return TRUE;
}

BOOL ImmSetConversionStatus(HIMC Context, DWORD Conversion, DWORD Sentence)
{
    // The log line holds the conversion mode only; a changed sentence mode does not show in it.
    ImmState().Calls.AddItem(FString::Printf(TEXT("ImmSetConversionStatus 0x%x"), Conversion));
    if (Context != TheContext())
        return FALSE;
    ImmState().Conversion = Conversion;
    ImmState().Sentence = Sentence;
    return TRUE;
}

BOOL ImmIsUIMessageW(HWND, UINT Msg, WPARAM, LPARAM)
{
    switch (Msg)
    {
    case WM_IME_STARTCOMPOSITION:
    case WM_IME_ENDCOMPOSITION:
    case WM_IME_COMPOSITION:
    case WM_IME_SETCONTEXT:
    case WM_IME_NOTIFY:
    case WM_IME_COMPOSITIONFULL:
        return 1;
    default:
        return 0;
    }
}

// Leaves no line in the call log, unlike ImmGetConversionStatus, which matters to a test that
// compares the whole log.
BOOL ImmGetOpenStatus(HIMC Context)
{
    return Context == TheContext() && ImmState().bOpen;
}

HKL GetKeyboardLayout(DWORD)
{
    return reinterpret_cast<HKL>(static_cast<uintptr_t>(ImmState().Layout));
}

// The active layout is tried first, so its file name hides that of an installed entry with the
// same value, even when the active one is empty. An unknown layout gives an empty string and 0.
UINT ImmGetIMEFileNameW(HKL Layout, TCHAR* Buffer, UINT Length)
{
    const DWORD Value = static_cast<DWORD>(reinterpret_cast<uintptr_t>(Layout));
    if (Value == ImmState().Layout)
        return CopyText(ImmState().IMEFileName, Buffer, Length);
    for (const FImmState::FLayout& Entry : ImmState().Installed)
        if (Entry.Layout == Value)
            return CopyText(Entry.IMEFileName, Buffer, Length);
    return CopyText(FString(), Buffer, Length);
}

void ImmStub_SetOpenStatus(BOOL bOpen)
{
    ImmState().bOpen = bOpen;
}

void ImmStub_SetKeyboardLayout(DWORD Layout, const FString& IMEFileName)
{
    ImmState().Layout = Layout;
    ImmState().IMEFileName = IMEFileName;
}

void ImmStub_SetConversionMode(DWORD Conversion)
{
    ImmState().Conversion = Conversion;
}

DWORD ImmStub_GetConversionMode()
{
    return ImmState().Conversion;
}

// A reference to the live log: later Imm calls add to it and ImmStub_ClearCalls empties it, so a
// caller that compares two moments needs a copy.
const TArray<FString>& ImmStub_GetCalls()
{
    return ImmState().Calls;
}

void ImmStub_ClearCalls()
{
    ImmState().Calls.Empty();
}

// The context handles are addresses outside this state, so handles taken before a reset still
// compare equal after it.
void ImmStub_Reset()
{
    ImmState() = FImmState();
}
