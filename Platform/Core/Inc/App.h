// The host's app helpers: text comparison and search, number conversion and rounding, and
// printf-style formatting into caller buffers. A null text pointer reads as the empty text everywhere.
#pragma once

#include "CoreTypes.h"
#include "String.h"

#include <cmath>
#include <cstdarg>

// Comparisons give <0, 0 or >0 by 16-bit code units; the i forms fold letters with appToUpper.
CORE_API INT appStrcmp(const TCHAR* A, const TCHAR* B);
CORE_API INT appStricmp(const TCHAR* A, const TCHAR* B);
CORE_API INT appStrnicmp(const TCHAR* A, const TCHAR* B, INT Count);

// Searches return the first occurrence in Str, or null. An empty Find is never found, so that a
// search loop over a list of words cannot spin on an empty word.
CORE_API const TCHAR* appStrstr(const TCHAR* Str, const TCHAR* Find);
CORE_API const TCHAR* appStristr(const TCHAR* Str, const TCHAR* Find);
// Like appStristr, but skips every occurrence that starts inside a longer word (one preceded by
// an ASCII letter or digit, or by a character outside ASCII), so "ID" finds "ID=5" and not the
// end of "classID=3".
CORE_API const TCHAR* appStrfind(const TCHAR* Str, const TCHAR* Find);

// Copies at most Count - 1 characters of Src and always ends Dest with a terminator (Count > 0).
CORE_API TCHAR* appStrncpy(TCHAR* Dest, const TCHAR* Src, INT Count);

// Read a leading decimal number after optional blanks and one sign; no number gives 0. Values out
// of range saturate at the type's limits (appAtof: at the largest finite float; a value too small
// for a double gives 0). appAtof takes digits, one point and an exponent, not "inf" or "nan".
CORE_API INT appAtoi(const TCHAR* Str);
CORE_API SQWORD appAtoI64(const TCHAR* Str);
CORE_API FLOAT appAtof(const TCHAR* Str);
CORE_API FString appItoa(INT Value);
// The host's pseudo-random numbers, 0 to 32,767, one sequence per process; appSRand starts it
// again from a seed (appResetHostGlobals seeds it with 1).
CORE_API INT appRand();
CORE_API void appSRand(DWORD Seed);
// A whole number as an INT, held to the INT range; NaN gives 0.
inline INT appSaturateToInt(DOUBLE Value)
{
    if (std::isnan(Value))
        return 0;
    if (Value <= -2147483648.0)
        return -MAXINT - 1;
    if (Value >= 2147483647.0)
        return MAXINT;
    return static_cast<INT>(Value);
}

// The nearest whole number, halves rounded up; held to the INT range, NaN gives 0.
inline INT appRound(FLOAT Value)
{
    return appSaturateToInt(std::floor(Value + 0.5f));
}
// The smallest whole number not below, and the largest not above, the value; held as appRound.
inline INT appCeil(FLOAT Value)
{
    return appSaturateToInt(std::ceil(static_cast<DOUBLE>(Value)));
}
inline INT appFloor(FLOAT Value)
{
    return appSaturateToInt(std::floor(static_cast<DOUBLE>(Value)));
}
// The part after the point, with the value's sign (-1.25 gives -0.25); 0 for an infinite value
// and NaN for NaN.
inline FLOAT appFractional(FLOAT Value)
{
    return std::isinf(Value) ? 0.f : Value - std::trunc(Value);
}

// Where a formatter takes its arguments from. The variadic forms read a va_list through it; other
// callers (such as the fuzz target) supply typed values so that no format can misread them. A source
// may return any value: the formatter narrows it to the conversion's size.
class CORE_API FPrintfArgs
{
public:
    // The integer size that a conversion's length modifier selects.
    enum class ESize
    {
        Int,      // none: int
        Long,     // l: long
        LongLong, // ll: long long
        Int64,    // I64: 64-bit integer
    };

    virtual ~FPrintfArgs() = default;
    virtual SQWORD NextSigned(ESize Size) = 0;
    virtual QWORD NextUnsigned(ESize Size) = 0;
    virtual DOUBLE NextDouble() = 0;
    virtual const TCHAR* NextString() = 0;
    virtual const void* NextPointer() = 0;
};

// The host's printf conventions, shared by every formatting entry:
// - %d %i %u %x %X %o with the length modifiers l, ll and I64; %c takes a TCHAR promoted to int;
//   %s takes a const TCHAR* (null prints "(null)"); %f %e %E %g %G take a double; %p prints as the
//   C library does ("0x1f", null "(nil)"); %% prints one %.
// - Flags - + blank # 0, width and precision as in C, also given as * (a negative * width
//   left-justifies, a negative * precision counts as none). Widths and numeric precisions are
//   capped at FORMAT_FIELD_LIMIT characters.
// - Any other conversion (%n, %hd, %a, a % at the end ...) is copied to the output as written and
//   reads no argument, not even for a * in it.
constexpr INT FORMAT_FIELD_LIMIT = 65536;

CORE_API FString appFormat(const TCHAR* Format, FPrintfArgs& Args);

// Bounded formatting: writes at most Count - 1 characters and a terminator into Dest (nothing when
// Count <= 0) and returns the length of the whole formatted text, so a result >= Count tells that
// the text was cut.
CORE_API INT appSnprintf(TCHAR* Dest, INT Count, const TCHAR* Format, ...);
CORE_API INT appVsnprintf(TCHAR* Dest, INT Count, const TCHAR* Format, va_list Args);

// The host's appSprintf, for the callers that format into a fixed character array: the array's
// size bounds the output, so it cannot overrun. A bare pointer is not accepted: use appSnprintf.
template <SIZE_T N>
INT appSprintf(TCHAR (&Dest)[N], const TCHAR* Format, ...)
{
    static_assert(N > 0 && N <= static_cast<SIZE_T>(MAXINT), "appSprintf needs a character array");
    va_list Args;
    va_start(Args, Format);
    const INT Length = appVsnprintf(Dest, static_cast<INT>(N), Format, Args);
    va_end(Args);
    return Length;
}
