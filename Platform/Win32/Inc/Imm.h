// IMM32, the input-method calls the module makes on the game window's input context, over one
// recording context: its conversion mode and open status (a test sets them) and the calls made on
// it; and the active keyboard layout with the file name of its input method. A test also plays
// the input method itself: the parts of the composition the next update carries, the candidate
// list and the reading string; the module reads them back as it would from the system.
#pragma once

#include "Array.h"
#include "CoreTypes.h"
#include "String.h"
#include "Win32Types.h"

typedef struct HIMC__* HIMC;
// A keyboard layout: the language id in the low word (the primary language in its low 10 bits),
// the input method's device id in the high word.
typedef struct HKL__* HKL;

// The conversion mode's full-shape (double-width) bit.
inline constexpr DWORD IME_CMODE_FULLSHAPE = 0x0008;

CORE_API HIMC ImmGetContext(HWND Window);
CORE_API BOOL ImmReleaseContext(HWND Window, HIMC Context);
CORE_API BOOL ImmGetConversionStatus(HIMC Context, DWORD* Conversion, DWORD* Sentence);
CORE_API BOOL ImmSetConversionStatus(HIMC Context, DWORD Conversion, DWORD Sentence);
CORE_API BOOL ImmGetOpenStatus(HIMC Context);
// Whether the message belongs to the input method's own windows (composition, context, notices);
// with a null window nothing is sent anywhere.
CORE_API BOOL ImmIsUIMessageW(HWND IMEWindow, UINT Msg, WPARAM wParam, LPARAM lParam);
// The active layout of the thread (any thread: there is one).
CORE_API HKL GetKeyboardLayout(DWORD ThreadID);
// Copies the layout's input-method file name into Buffer (at most Length units with the
// terminator) and answers its length; 0, and an empty buffer, for a layout without one.
CORE_API UINT ImmGetIMEFileNameW(HKL Layout, TCHAR* Buffer, UINT Length);

// Composition parts (the GCS_* flags of WM_IME_COMPOSITION's lParam).
inline constexpr DWORD GCS_COMPSTR = 0x0008;
inline constexpr DWORD GCS_COMPATTR = 0x0010;
inline constexpr DWORD GCS_COMPCLAUSE = 0x0020;
inline constexpr DWORD GCS_CURSORPOS = 0x0080;
inline constexpr DWORD GCS_RESULTSTR = 0x0800;
// ImmNotifyIME actions and their indexes.
inline constexpr DWORD NI_CLOSECANDIDATE = 0x0011;
inline constexpr DWORD NI_SETCANDIDATE_PAGESTART = 0x0016;
inline constexpr DWORD NI_COMPOSITIONSTR = 0x0015;
inline constexpr DWORD CPS_COMPLETE = 0x0001;
inline constexpr DWORD CPS_CANCEL = 0x0004;
// WM_IME_NOTIFY commands, and the input method's character message.
inline constexpr WPARAM IMN_CHANGECANDIDATE = 3;
inline constexpr WPARAM IMN_CLOSECANDIDATE = 4;
inline constexpr WPARAM IMN_OPENCANDIDATE = 5;
inline constexpr WPARAM IMN_SETCONVERSIONMODE = 6;
inline constexpr WPARAM IMN_SETSENTENCEMODE = 7;
inline constexpr WPARAM IMN_SETOPENSTATUS = 8;
inline constexpr WPARAM IMN_PRIVATE = 14;
inline constexpr UINT WM_IME_CHAR = 0x286;
// The conversion mode's native (Hangul, kana, Chinese) bit.
inline constexpr DWORD IME_CMODE_NATIVE = 0x0001;

// The candidate list as the system hands it over: a header, then Count offsets from the list's
// start, then the zero-terminated candidates.
struct CANDIDATELIST
{
    DWORD dwSize;
    DWORD dwStyle;
    DWORD dwCount;
    DWORD dwSelection;
    DWORD dwPageStart;
    DWORD dwPageSize;
    DWORD dwOffset[1];
};

// The input method's reading-string export: with a null buffer the length of the reading.
typedef UINT (*GetReadingStringFunc)(HIMC Context, UINT Length, TCHAR* Buffer, INT* ErrorIndex, BOOL* bVertical,
                                     UINT* MaxLength);

CORE_API HIMC ImmCreateContext();
CORE_API BOOL ImmDestroyContext(HIMC Context);
// Answers the context the window had.
CORE_API HIMC ImmAssociateContext(HWND Window, HIMC Context);
// With IACE_DEFAULT the window gets its own context back; with no flags it gets Context (none
// detaches the input method).
inline constexpr DWORD IACE_DEFAULT = 0x0010;
CORE_API BOOL ImmAssociateContextEx(HWND Window, HIMC Context, DWORD Flags);
// The context the window has now (null after associating none).
CORE_API HIMC ImmStub_GetAssociatedContext();
// The system's default input-method window, hidden by ImmStub_HideDefaultIMEWindow's caller.
CORE_API HWND ImmGetDefaultIMEWnd(HWND Window);
CORE_API BOOL ShowWindow(HWND Window, INT Command);
inline constexpr INT SW_HIDE = 0;
// Bytes of the part (or, for GCS_CURSORPOS, the caret), copying at most Bytes into Buffer.
CORE_API LONG ImmGetCompositionStringW(HIMC Context, DWORD Part, void* Buffer, DWORD Bytes);
// The byte-string call: the texts in the ANSI code page of the active layout's language, one
// attribute byte per byte of the composition, clause offsets counted in bytes; the caret as the
// wide call gives it.
CORE_API LONG ImmGetCompositionStringA(HIMC Context, DWORD Part, void* Buffer, DWORD Bytes);
// Bytes of the list; copies it when Bytes holds it.
CORE_API DWORD ImmGetCandidateListW(HIMC Context, DWORD Index, CANDIDATELIST* List, DWORD Bytes);
CORE_API BOOL ImmNotifyIME(HIMC Context, DWORD Action, DWORD Index, DWORD Value);
CORE_API BOOL ImmIsIME(HKL Layout);
CORE_API UINT GetKeyboardLayoutList(INT Count, HKL* Layouts);
CORE_API UINT ImmGetDescriptionW(HKL Layout, TCHAR* Buffer, UINT Length);
// The layout's reading-string export, null when its input method has none.
CORE_API GetReadingStringFunc ImmStub_GetReadingStringExport(HKL Layout);
// The most significant double word of the input method's file version; 0 when unreadable.
CORE_API DWORD ImmStub_GetIMEFileVersion(HKL Layout);

// What the next composition read answers: the result, the composition, one attribute byte per
// composed character, clause offsets and the caret.
struct FImmComposition
{
    FString Result;
    FString Composition;
    TArray<BYTE> Attributes;
    TArray<DWORD> Clauses;
    INT Cursor = 0;
};
CORE_API void ImmStub_SetComposition(const FImmComposition& Composition);
// The candidate list (no list with no candidates).
CORE_API void ImmStub_SetCandidates(const TArray<FString>& Candidates, DWORD Selection, DWORD PageStart,
                                    DWORD PageSize);
// The reading string of the input method, exported when bExported.
CORE_API void ImmStub_SetReadingString(UBOOL bExported, const FString& Reading, INT ErrorIndex);
// The installed layouts (ImmIsIME holds for those with an IME file name set here).
CORE_API void ImmStub_AddInstalledLayout(DWORD Layout, const FString& Description, const FString& IMEFileName);
CORE_API void ImmStub_SetConversionMode(DWORD Conversion);
CORE_API DWORD ImmStub_GetConversionMode();
CORE_API void ImmStub_SetOpenStatus(BOOL bOpen);
// The active layout (0x04090409, US English, after a reset) and its input method's file name.
CORE_API void ImmStub_SetKeyboardLayout(DWORD Layout, const FString& IMEFileName);
// The calls in order: "ImmGetContext", "ImmGetConversionStatus", "ImmSetConversionStatus 0x0",
// "ImmReleaseContext" (the set call with the new conversion mode in hex), "ImmAssociateContext
// own|module|none", "ImmAssociateContextEx own|module|none 0x10" (the context and the flags), "ImmCreateContext", "ImmDestroyContext", "ImmNotifyIME 0x15 0x1 0" (action,
// index in hex, value), "ShowWindow IME 0".
CORE_API const TArray<FString>& ImmStub_GetCalls();
// Forgets the calls made so far; the state stays (a host clears the record every frame).
CORE_API void ImmStub_ClearCalls();
// Conversion mode 0, open, the US English layout, no calls.
CORE_API void ImmStub_Reset();
