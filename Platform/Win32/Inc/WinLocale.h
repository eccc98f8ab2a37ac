// The system's version, the locale's ANSI code page of a language, and the code-page conversions.
// A test sets the version and the system's own ANSI code page; text is converted by the C
// library's iconv.
#pragma once

#include "CoreTypes.h"
#include "Win32Types.h"

struct OSVERSIONINFOW
{
    DWORD dwOSVersionInfoSize;
    DWORD dwMajorVersion;
    DWORD dwMinorVersion;
    DWORD dwBuildNumber;
    DWORD dwPlatformId;
    TCHAR szCSDVersion[128];
};
inline constexpr DWORD VER_PLATFORM_WIN32_WINDOWS = 1;
inline constexpr DWORD VER_PLATFORM_WIN32_NT = 2;

// The version set by Win32Stub_SetVersion (Windows NT 6.1 after a reset).
CORE_API BOOL GetVersionExW(OSVERSIONINFOW* Info);

typedef DWORD LCID;
typedef DWORD LCTYPE;
inline constexpr LCTYPE LOCALE_IDEFAULTANSICODEPAGE = 0x1004;
inline constexpr WORD SORT_DEFAULT = 0;
constexpr LCID MAKELCID(WORD Language, WORD Sort)
{
    return static_cast<LCID>(Sort) << 16 | Language;
}

// LOCALE_IDEFAULTANSICODEPAGE: the ANSI code page of the locale's language as decimal digits,
// zero-terminated within Length bytes; the characters written, 0 for another type.
CORE_API INT GetLocaleInfoA(LCID Locale, LCTYPE Type, ANSICHAR* Buffer, INT Length);

// The system's own ANSI code page.
inline constexpr UINT CP_ACP = 0;
// Converts ByteCount bytes (-1: up to and with the terminator) of the code page into at most
// WideCount units; with WideCount 0 only counts them. The units written (or needed); 0 when the
// code page is unknown, the bytes do not convert or the buffer is too small.
CORE_API INT MultiByteToWideChar(UINT CodePage, DWORD Flags, const ANSICHAR* Bytes, INT ByteCount, TCHAR* Wide,
                                 INT WideCount);
// The other way, with the same counting rules; characters the code page lacks fail the conversion.
CORE_API INT WideCharToMultiByte(UINT CodePage, DWORD Flags, const TCHAR* Wide, INT WideCount, ANSICHAR* Bytes,
                                 INT ByteCount, const ANSICHAR* DefaultChar, BOOL* bUsedDefault);

CORE_API void Win32Stub_SetVersion(DWORD PlatformId, DWORD Major, DWORD Minor);
CORE_API void Win32Stub_SetAnsiCodePage(UINT CodePage);
// Windows NT 6.1 with the ANSI code page 1252.
CORE_API void Win32Stub_ResetLocale();
