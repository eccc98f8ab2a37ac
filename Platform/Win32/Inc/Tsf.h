// The Text Services Framework as the module's text store meets it: the result codes and flags of
// the text-store contract, the advise sink the framework gives the store, and a recording
// framework: the focus calls the store makes on it (a test reads them), the language and keyboard
// profile it reports, and the display attribute of each composed character (a test sets them).
#pragma once

#include "Array.h"
#include "CoreTypes.h"
#include "String.h"
#include "Win32Types.h"

typedef int32_t HRESULT;

inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT E_NOTIMPL = static_cast<HRESULT>(0x80004001);
inline constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005);
inline constexpr HRESULT E_UNEXPECTED = static_cast<HRESULT>(0x8000FFFF);
inline constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057);
inline constexpr HRESULT CONNECT_E_NOCONNECTION = static_cast<HRESULT>(0x80040200);
inline constexpr HRESULT CONNECT_E_ADVISELIMIT = static_cast<HRESULT>(0x80040201);
inline constexpr HRESULT TS_E_INVALIDPOS = static_cast<HRESULT>(0x80040200);
inline constexpr HRESULT TS_E_NOLOCK = static_cast<HRESULT>(0x80040201);
inline constexpr HRESULT TS_E_SYNCHRONOUS = static_cast<HRESULT>(0x80040208);
inline constexpr HRESULT TS_S_ASYNC = static_cast<HRESULT>(0x00040300);

// Lock requests.
inline constexpr DWORD TS_LF_SYNC = 0x1;
inline constexpr DWORD TS_LF_READ = 0x2;
inline constexpr DWORD TS_LF_READWRITE = 0x6;
// What the sink asks to hear about.
inline constexpr DWORD TS_AS_TEXT_CHANGE = 0x1;
// Insertion flags.
inline constexpr DWORD TS_IAS_NOQUERY = 0x1;
inline constexpr DWORD TS_IAS_QUERYONLY = 0x2;
inline constexpr DWORD TS_ST_CORRECTION = 0x1;
inline constexpr DWORD TS_DEFAULT_SELECTION = 0xFFFFFFFF;
inline constexpr INT TS_LC_CHANGE = 1;

struct TS_TEXTCHANGE
{
    LONG acpStart;
    LONG acpOldEnd;
    LONG acpNewEnd;
};

// The framework's side of the store: told of changes, and given the lock it asked for.
class ITextStoreACPSink
{
public:
    virtual ~ITextStoreACPSink() = default;
    virtual HRESULT OnTextChange(DWORD Flags, const TS_TEXTCHANGE& Change) = 0;
    virtual HRESULT OnSelectionChange() = 0;
    virtual HRESULT OnLayoutChange(INT Change, DWORD View) = 0;
    virtual HRESULT OnLockGranted(DWORD LockFlags) = 0;
};

// The framework's calls the store makes, in order: "AssociateFocus store|kept|none",
// "SetFocus", "TerminateComposition".
CORE_API void TsfNote(const FString& Call);
CORE_API const TArray<FString>& TsfStub_GetCalls();
// The current input language (a LANGID; 0 when the framework cannot tell) and the GUID of the
// language's default keyboard profile, as "{...}".
CORE_API void TsfStub_SetLanguage(DWORD LangID, const FString& DefaultProfile);
CORE_API DWORD TsfStub_GetLanguage();
CORE_API const FString& TsfStub_GetDefaultProfile();
// The display attribute byte of each composed character (the framework's attribute property).
CORE_API void TsfStub_SetDisplayAttributes(const TArray<BYTE>& Attributes);
CORE_API const TArray<BYTE>& TsfStub_GetDisplayAttributes();
// No calls, no language, no attributes.
CORE_API void TsfStub_Reset();
