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
// The end of a selection the caret is at.
inline constexpr INT TS_AE_NONE = 0;
inline constexpr INT TS_AE_START = 1;
inline constexpr INT TS_AE_END = 2;
// The store's static status flag: it lays its text out in regions.
inline constexpr DWORD TS_SS_REGIONS = 0x2;

struct TS_STATUS
{
    DWORD dwDynamicFlags;
    DWORD dwStaticFlags;
};

// A text attribute the framework asked for: its GUID ("{...}"), the overlap id and its value
// (the framework's 32-bit value kind).
struct TS_ATTRVAL
{
    FString idAttr;
    DWORD dwOverlapId;
    INT varValue;
};

struct RECT
{
    LONG left;
    LONG top;
    LONG right;
    LONG bottom;
};

// The framework's data object of formatted text; the store gives none.
class IDataObject;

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
// Forgets the calls made so far; the state stays (a host clears the record every frame).
CORE_API void TsfStub_ClearCalls();
// The current input language (a LANGID; 0 when the framework cannot tell) and the GUID of the
// language's default keyboard profile, as "{...}".
CORE_API void TsfStub_SetLanguage(DWORD LangID, const FString& DefaultProfile);
CORE_API DWORD TsfStub_GetLanguage();
CORE_API const FString& TsfStub_GetDefaultProfile();
// The display attribute byte of each composed character (the framework's attribute property).
CORE_API void TsfStub_SetDisplayAttributes(const TArray<BYTE>& Attributes);
CORE_API const TArray<BYTE>& TsfStub_GetDisplayAttributes();
// The category manager's atom of a GUID ("{...}"): the same atom for the same GUID, numbered
// from 1 in the order GUIDs were first registered.
CORE_API DWORD TsfRegisterGUID(const FString& Guid);
// No calls, no language, no attributes, no atoms.
CORE_API void TsfStub_Reset();
