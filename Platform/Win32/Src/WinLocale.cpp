/*
 * Answers version, locale and text conversion calls. Both conversions take the same path: the code
 * page becomes an iconv name, Convert turns the whole input into a byte string, and CopyOut
 * applies the caller's buffer size. CP_ACP is resolved through the shared state, while
 * GetLocaleInfoA works from the language id alone and does not look at that state.
 */
#include "WinLocale.h"

#include <cstdio>
#include <cstring>
#include <iconv.h>
#include <string>

namespace
{
struct FLocaleState
{
    DWORD PlatformId = VER_PLATFORM_WIN32_NT;
    DWORD Major = 6;
    DWORD Minor = 1;
    UINT AnsiCodePage = 1252;
};

FLocaleState& LocaleState()
{
    static FLocaleState State;
    return State;
}

// The ANSI code page of a language id: by its primary language, and for Chinese by its country.
UINT AnsiCodePageOf(WORD Language)
{
    // The low ten bits are the primary language: 0x0419 gives 0x19 and so 1251, while 0x0804 and
    // 0x0404 both give 0x04 and need the full id to tell 936 from 950.
    switch (Language & 0x3FF)
    {
    case 0x04:
        return Language == 0x0804 || Language == 0x1004 ? 936 : 950;
    case 0x11:
        return 932;
    case 0x12:
        return 949;
    case 0x15:
        return 1250;
    case 0x19:
        return 1251;
    case 0x1E:
        return 874;
    case 0x1F:
        return 1254;
    default:
        return 1252;
    }
}

// Converts Input through iconv between the two encodings; false when either is unknown or the
// input does not convert whole.
bool Convert(const char* To, const char* From, const char* Input, size_t InputBytes, std::string& Output)
{
    iconv_t Converter = iconv_open(To, From);
    if (Converter == reinterpret_cast<iconv_t>(-1))
        return false;
    // Four output bytes per input byte plus 8, so 3 bytes get 20. Output that did not fit would
    // make iconv fail.
    Output.assign(InputBytes * 4 + 8, '\0');
    char* In = const_cast<char*>(Input);
    char* Out = Output.data();
    size_t InLeft = InputBytes;
    size_t OutLeft = Output.size();
    const size_t Result = iconv(Converter, &In, &InLeft, &Out, &OutLeft);
    // Closed before the result is tested, so that a failed conversion frees the converter too.
    iconv_close(Converter);
    if (Result == static_cast<size_t>(-1))
        return false;
    // OutLeft is the unused tail; cutting it leaves just the converted bytes.
    Output.resize(Output.size() - OutLeft);
    return true;
}

std::string CodePageName(UINT CodePage)
{
    return "CP" + std::to_string(CodePage == CP_ACP ? LocaleState().AnsiCodePage : CodePage);
}

// Naming the byte order keeps iconv from writing a byte order mark, which would count as an extra
// unit.
constexpr const char* WideName = __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__ ? "UTF-16LE" : "UTF-16BE";

// Copies the converted units into the buffer; the count written, or needed with no buffer.
template <typename TUnit>
INT CopyOut(const std::string& Converted, TUnit* Buffer, INT BufferCount)
{
    // Counts units, not bytes: 10 bytes of UTF-16 are 5.
    const INT Count = static_cast<INT>(Converted.size() / sizeof(TUnit));
    // Tested before the buffer, so a size query may pass null.
    if (BufferCount == 0)
        return Count;
    if (!Buffer || BufferCount < Count)
        return 0;
    std::memcpy(Buffer, Converted.data(), Converted.size());
    return Count;
}
}

BOOL GetVersionExW(OSVERSIONINFOW* Info)
{
    if (!Info)
        return FALSE;
    Info->dwMajorVersion = LocaleState().Major;
    Info->dwMinorVersion = LocaleState().Minor;
    Info->dwBuildNumber = 0;
    Info->dwPlatformId = LocaleState().PlatformId;
    Info->szCSDVersion[0] = 0;
    return TRUE;
}

INT GetLocaleInfoA(LCID Locale, LCTYPE Type, ANSICHAR* Buffer, INT Length)
{
    if (Type != LOCALE_IDEFAULTANSICODEPAGE || !Buffer || Length <= 0)
        return 0;
    const INT Written =
        std::snprintf(Buffer, static_cast<size_t>(Length), "%u", AnsiCodePageOf(static_cast<WORD>(Locale & 0xFFFF)));
    // snprintf does not count the terminator: "1252" gives 4, so 5 is returned and Length must be
    // at least 5.
    return Written < Length ? Written + 1 : 0;
}

INT MultiByteToWideChar(UINT CodePage, DWORD, const ANSICHAR* Bytes, INT ByteCount, TCHAR* Wide, INT WideCount)
{
    if (!Bytes)
        return 0;
    // A negative count takes in the terminator, so "abc" with -1 converts 4 characters. With an
    // explicit count no terminator is added.
    const size_t Count = ByteCount < 0 ? std::strlen(Bytes) + 1 : static_cast<size_t>(ByteCount);
    std::string Converted;
    if (!Convert(WideName, CodePageName(CodePage).c_str(), Bytes, Count, Converted))
        return 0;
    return CopyOut(Converted, Wide, WideCount);
}

INT WideCharToMultiByte(UINT CodePage, DWORD, const TCHAR* Wide, INT WideCount, ANSICHAR* Bytes, INT ByteCount,
                        const ANSICHAR*, BOOL* bUsedDefault)
{
    // Cleared before the checks, so it also reads FALSE after a failed call.
    if (bUsedDefault)
        *bUsedDefault = FALSE;
    if (!Wide)
        return 0;
    const size_t Units =
        WideCount < 0 ? std::char_traits<TCHAR>::length(Wide) + 1 : static_cast<size_t>(WideCount);
    std::string Converted;
    if (!Convert(CodePageName(CodePage).c_str(), WideName, reinterpret_cast<const char*>(Wide),
                 Units * sizeof(TCHAR), Converted))
        return 0;
    return CopyOut(Converted, Bytes, ByteCount);
}

void Win32Stub_SetVersion(DWORD PlatformId, DWORD Major, DWORD Minor)
{
    LocaleState().PlatformId = PlatformId;
    LocaleState().Major = Major;
    LocaleState().Minor = Minor;
}

void Win32Stub_SetAnsiCodePage(UINT CodePage)
{
    LocaleState().AnsiCodePage = CodePage;
}

void Win32Stub_ResetLocale()
{
    LocaleState() = FLocaleState();
}
