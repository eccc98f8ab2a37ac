/*
 * Compares, searches, copies and converts zero-terminated TCHAR text, and draws pseudo-random
 * numbers from one global seed. The comparisons share CompareTexts, and the searches share
 * FindWhere, to which they pass different matchers. Integers are read straight from the code units
 * with saturation, while floating-point text is first cut down to plain ASCII by ReadDecimalText
 * and then given to strtod_l, so the process locale has no say in the result. Null input text
 * reads as empty in the comparisons and number readers, and a search for null or empty text finds
 * nothing.
 */
#include "App.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <clocale>
#include <cstdlib>
#include <limits>
#include <string>

namespace
{
const TCHAR* OrEmpty(const TCHAR* Str) { return Str ? Str : TEXT(""); }

// Text outside ASCII counts as letters, so a key is not found inside a word of another script.
bool IsWordCharacter(TCHAR Ch) { return appIsAlnum(Ch) || Ch >= 0x80; }

INT CompareUnits(TCHAR A, TCHAR B) { return A == B ? 0 : (A < B ? -1 : 1); }

// Compares at most Count code units. The walk stops at the first difference or where both texts
// end together, so neither is read past its terminator: "ab" against "abc" compares 0 with 'c' at
// the third unit and gives -1.
template <bool bIgnoreCase>
INT CompareTexts(const TCHAR* A, const TCHAR* B, INT Count)
{
    A = OrEmpty(A);
    B = OrEmpty(B);
    for (INT i = 0; i < Count; ++i)
    {
        const TCHAR Ca = bIgnoreCase ? appToUpper(A[i]) : A[i];
        const TCHAR Cb = bIgnoreCase ? appToUpper(B[i]) : B[i];
        if (Ca != Cb || !Ca)
            return CompareUnits(Ca, Cb);
    }
    return 0;
}

bool StartsWithIgnoringCase(const TCHAR* Str, const TCHAR* Prefix)
{
    for (; *Prefix; ++Str, ++Prefix)
        if (!*Str || appToUpper(*Str) != appToUpper(*Prefix))
            return false;
    return true;
}

bool StartsWith(const TCHAR* Str, const TCHAR* Prefix)
{
    for (; *Prefix; ++Str, ++Prefix)
        if (*Str != *Prefix)
            return false;
    return true;
}

// The first position P of Str for which Matches(Str, P) holds.
template <typename FMatch>
const TCHAR* FindWhere(const TCHAR* Str, const TCHAR* Find, FMatch Matches)
{
    if (!Str || !Find || !*Find)
        return nullptr;
    for (const TCHAR* P = Str; *P; ++P)
        if (Matches(Str, P))
            return P;
    return nullptr;
}

// Blanks and one sign; returns whether the number is negative.
// appIsDigit's and appIsSpace's rules, inlined: numbers are read on every UI event's key read.
inline bool IsDigitUnit(TCHAR Ch) { return Ch >= u'0' && Ch <= u'9'; }
inline bool IsSpaceUnit(TCHAR Ch) { return Ch == u' ' || (Ch >= u'\t' && Ch <= u'\r'); }

bool SkipBlanksAndSign(const TCHAR*& P)
{
    while (IsSpaceUnit(*P))
        ++P;
    const bool bNegative = *P == u'-';
    if (*P == u'-' || *P == u'+')
        ++P;
    return bNegative;
}

// The leading decimal integer, saturated at the limits of a signed 64-bit integer.
SQWORD ReadInteger(const TCHAR* Str)
{
    const TCHAR* P = OrEmpty(Str);
    const bool bNegative = SkipBlanksAndSign(P);
    // A negative number may reach 2^63, one more than a positive one, so the bound depends on the
    // sign.
    const QWORD Limit = bNegative ? QWORD(1) << 63 : (QWORD(1) << 63) - 1;
    QWORD Magnitude = 0;
    for (; IsDigitUnit(*P); ++P)
    {
        const QWORD Digit = static_cast<QWORD>(*P - u'0');
        // Tested before multiplying, so Magnitude cannot wrap. With 922337203685477580 read so
        // far, a further 7 gives exactly the positive limit, while an 8 makes the right side one
        // smaller and saturates.
        if (Magnitude > (Limit - Digit) / 10)
        {
            Magnitude = Limit;
            break;
        }
        Magnitude = Magnitude * 10 + Digit;
    }
    // Negated while unsigned, because 2^63 has no positive signed counterpart.
    return bNegative ? static_cast<SQWORD>(0 - Magnitude) : static_cast<SQWORD>(Magnitude);
}

using FNarrowText = std::basic_string<char, std::char_traits<char>, TStdAllocator<char>>;

void AppendDigits(const TCHAR*& P, FNarrowText& Out)
{
    for (; appIsDigit(*P); ++P)
        Out += static_cast<char>(*P);
}

void AppendExponent(const TCHAR* P, FNarrowText& Out)
{
    if (*P != u'e' && *P != u'E')
        return;
    const bool bNegative = P[1] == u'-';
    const TCHAR* Digits = P + 1 + (P[1] == u'-' || P[1] == u'+' ? 1 : 0);
    // An 'e' without digits after it is not an exponent: "2em" reads as 2.
    if (!appIsDigit(*Digits))
        return;
    Out += bNegative ? "e-" : "e";
    AppendDigits(Digits, Out);
}

// The leading decimal number of a text (sign, digits, point, digits, exponent) in ASCII; empty
// when the text holds no digit there.
FNarrowText ReadDecimalText(const TCHAR* Str)
{
    const TCHAR* P = OrEmpty(Str);
    FNarrowText Text(SkipBlanksAndSign(P) ? "-" : "");
    const SIZE_T SignLength = Text.size();
    AppendDigits(P, Text);
    SIZE_T DigitCount = Text.size() - SignLength;
    if (*P == u'.')
    {
        Text += '.';
        ++P;
        const SIZE_T PointEnd = Text.size();
        AppendDigits(P, Text);
        DigitCount += Text.size() - PointEnd;
    }
    // Digits on both sides of the point count together, so "5." and ".5" are numbers but a lone
    // "." or "-" is not.
    if (DigitCount == 0)
        return FNarrowText();
    AppendExponent(P, Text);
    return Text;
}

// strtod in the C locale: the decimal point is always '.', whatever locale the process has.
DOUBLE ParseDoubleInCLocale(const char* Text)
{
    static const locale_t CLocale = newlocale(LC_ALL_MASK, "C", locale_t());
    return strtod_l(Text, nullptr, CLocale);
}
}

INT appStrcmp(const TCHAR* A, const TCHAR* B)
{
    return CompareTexts<false>(A, B, MAXINT);
}

INT appStricmp(const TCHAR* A, const TCHAR* B)
{
    return CompareTexts<true>(A, B, MAXINT);
}

INT appStrnicmp(const TCHAR* A, const TCHAR* B, INT Count)
{
    return CompareTexts<true>(A, B, Count);
}

const TCHAR* appStrstr(const TCHAR* Str, const TCHAR* Find)
{
    return FindWhere(Str, Find, [Find](const TCHAR*, const TCHAR* P) { return StartsWith(P, Find); });
}

const TCHAR* appStristr(const TCHAR* Str, const TCHAR* Find)
{
    return FindWhere(Str, Find, [Find](const TCHAR*, const TCHAR* P) { return StartsWithIgnoringCase(P, Find); });
}

const TCHAR* appStrfind(const TCHAR* Str, const TCHAR* Find)
{
    // The test for the start comes first because P[-1] would lie before the text there. Only the
    // front edge is checked: "Port" is passed over in "ViewPort" but found in "Portal".
    return FindWhere(Str, Find, [Find](const TCHAR* Start, const TCHAR* P) {
        return (P == Start || !IsWordCharacter(P[-1])) && StartsWithIgnoringCase(P, Find);
    });
}

TCHAR* appStrncpy(TCHAR* Dest, const TCHAR* Src, INT Count)
{
    // Count includes the terminator: with Count 4, "hello" is stored as "hel".
    if (!Dest || Count <= 0)
        return Dest;
    Src = OrEmpty(Src);
    INT i = 0;
    for (; i < Count - 1 && Src[i]; ++i)
        Dest[i] = Src[i];
    Dest[i] = 0;
    return Dest;
}

INT appAtoi(const TCHAR* Str)
{
    const SQWORD Value = ReadInteger(Str);
    if (Value > std::numeric_limits<INT>::max())
        return std::numeric_limits<INT>::max();
    if (Value < std::numeric_limits<INT>::min())
        return std::numeric_limits<INT>::min();
    return static_cast<INT>(Value);
}

SQWORD appAtoI64(const TCHAR* Str)
{
    return ReadInteger(Str);
}

FLOAT appAtof(const TCHAR* Str)
{
    const FNarrowText Text = ReadDecimalText(Str);
    if (Text.empty())
        return 0.0f;
    const DOUBLE Value = ParseDoubleInCLocale(Text.c_str());
    // Clamped before narrowing, so "1e999", which strtod_l turns into infinity, gives FLT_MAX.
    return static_cast<FLOAT>(std::clamp<DOUBLE>(Value, -FLT_MAX, FLT_MAX));
}

FString appItoa(INT Value)
{
    char Digits[16];
    // to_chars writes no terminator, hence the end pointer. The longest value, -2147483648, takes
    // 11 characters.
    const char* End = std::to_chars(Digits, Digits + sizeof(Digits), Value).ptr;
    FString Result;
    for (const char* P = Digits; P < End; ++P)
        Result += static_cast<TCHAR>(*P);
    return Result;
}

namespace
{
DWORD RandSeed = 1;
}

INT appRand()
{
    // The multiplication wraps at 32 bits by design of the generator, and the result lies in 0 to
    // 32767. From seed 1 the new seed is 2745024, and its upper half gives 41.
    RandSeed = RandSeed * 214013u + 2531011u;
    return static_cast<INT>((RandSeed >> 16) & 0x7FFF);
}

void appSRand(DWORD Seed)
{
    RandSeed = Seed;
}
