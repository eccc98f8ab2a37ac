// FString: the host's UTF-16 string. Equality and ordering ignore letter case the way the host
// does (appToUpper); Equals compares exactly.
#pragma once

#include "Array.h"
#include "CoreTypes.h"
#include "Malloc.h"

#include <cstdarg>
#include <string>
#include <string_view>

// The host's letter folding: a to z always; U+0430 to U+044F too under language types 8 and 9.
// ASCII is folded inline: every case-insensitive compare and hash folds each character.
CORE_API TCHAR appToUpperBeyondAscii(TCHAR Ch);
inline TCHAR appToUpper(TCHAR Ch)
{
    if (Ch < 0x80)
        return Ch >= u'a' && Ch <= u'z' ? static_cast<TCHAR>(Ch - (u'a' - u'A')) : Ch;
    return appToUpperBeyondAscii(Ch);
}
CORE_API TCHAR appToLower(TCHAR Ch);
CORE_API INT appStrlen(const TCHAR* Str);
CORE_API UBOOL appIsDigit(TCHAR Ch);
CORE_API UBOOL appIsAlnum(TCHAR Ch);
CORE_API UBOOL appIsSpace(TCHAR Ch);

class CORE_API FString
{
public:
    using FStorage = std::basic_string<TCHAR, std::char_traits<TCHAR>, TStdAllocator<TCHAR>>;

    FString() = default;
    FString(const TCHAR* Str) : Data(Str ? Str : TEXT("")) {}
    FString(const TCHAR* Str, INT Count) : Data(Str, static_cast<SIZE_T>(Count > 0 ? Count : 0)) {}
    explicit FString(std::u16string_view Str) : Data(Str.data(), Str.size()) {}

    static FString FromUtf8(std::string_view Utf8);
    std::string ToUtf8() const;

    // The host's printf conventions: %s takes a TCHAR string, %I64d a 64-bit integer.
    static FString Printf(const TCHAR* Format, ...);
    static FString PrintfV(const TCHAR* Format, va_list Args);

    const TCHAR* operator*() const { return Data.c_str(); }
    INT Len() const { return static_cast<INT>(Data.size()); }
    UBOOL IsEmpty() const { return Data.empty(); }
    void Empty() { Data.clear(); }
    std::u16string_view View() const { return {Data.data(), Data.size()}; }

    TCHAR& operator[](INT Index) { return Data[static_cast<SIZE_T>(Index)]; }
    TCHAR operator[](INT Index) const { return Data[static_cast<SIZE_T>(Index)]; }

    FString& operator+=(const TCHAR* Str);
    FString& operator+=(const FString& Str);
    FString& operator+=(TCHAR Ch);
    FString& AppendChars(const TCHAR* Str, INT Count);

    // Letter case ignored.
    bool operator==(const FString& Other) const;
    bool operator==(const TCHAR* Other) const;
    bool operator<(const FString& Other) const;
    // Letter case compared.
    UBOOL Equals(const FString& Other) const { return Data == Other.Data; }

    FString Left(INT Count) const;
    FString LeftChop(INT Count) const;
    FString Right(INT Count) const;
    FString Mid(INT Start, INT Count = MAXINT) const;
    // Index of the first (or, with bFromEnd, the last) exact occurrence, INDEX_NONE when absent.
    INT InStr(const TCHAR* Sub, UBOOL bFromEnd = 0) const;
    INT InStr(const FString& Sub, UBOOL bFromEnd = 0) const { return InStr(*Sub, bFromEnd); }
    FString Caps() const;
    FString Locs() const;
    // Every occurrence of From replaced with To; with bIgnoreCase, occurrences match regardless of case.
    FString Substitute(const TCHAR* From, const TCHAR* To, UBOOL bIgnoreCase = 0) const;
    // Splits at every Delim into Out (emptied first), empty parts included; an empty text gives none.
    INT ParseIntoArray(const TCHAR* Delim, TArray<FString>* Out) const;

private:
    FStorage Data;
};

CORE_API FString operator+(const FString& A, const FString& B);
CORE_API FString operator+(const FString& A, const TCHAR* B);
CORE_API FString operator+(const TCHAR* A, const FString& B);
inline bool operator==(const TCHAR* A, const FString& B) { return B == A; }

// Path join: A, one separator, B.
CORE_API FString operator*(const FString& A, const FString& B);
CORE_API FString operator*(const FString& A, const TCHAR* B);

constexpr const TCHAR* PATH_SEPARATOR = TEXT("/");

// The host's case-insensitive string hash (letters folded by appToUpper, each 16-bit character
// fed low byte first through the CRC-32 table).
CORE_API DWORD appStrihash(const TCHAR* Str);
inline DWORD GetTypeHash(const FString& Str) { return appStrihash(*Str); }
