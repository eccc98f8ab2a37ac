// The host's printf: one formatter that reads its arguments through FPrintfArgs, behind
// FString::Printf, appFormat and the bounded appSnprintf forms. Integers, characters and strings
// are formatted here; floating-point bodies come from the C library's snprintf with a format
// built here from the parsed flags, so they round exactly as the C library does.
#include "App.h"
#include "String.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <string>
#include <utility>

namespace
{
using ESize = FPrintfArgs::ESize;

// One parsed conversion. ReadSpec fills it from the format; a width or precision given as * stays
// open until ReadStarArgs takes it from the arguments.
struct FFormatSpec
{
    bool bLeft = false;
    bool bPlus = false;
    bool bSpace = false;
    bool bAlt = false;
    bool bZero = false;
    bool bWidthArg = false;
    bool bPrecisionArg = false;
    INT Width = 0;
    INT Precision = -1; // -1: none given
    ESize Size = ESize::Int;
    TCHAR Conversion = 0;
};

// Reads the arguments of a va_list in the C types that each conversion takes.
class FVaListArgs final : public FPrintfArgs
{
public:
    // Works on a copy, so the caller's list is not advanced here and the caller still ends its
    // own.
    explicit FVaListArgs(va_list Source) { va_copy(Args, Source); }
    ~FVaListArgs() override { va_end(Args); }
    FVaListArgs(const FVaListArgs&) = delete;
    FVaListArgs& operator=(const FVaListArgs&) = delete;

    SQWORD NextSigned(ESize Size) override
    {
        switch (Size)
        {
        case ESize::Long:
            return va_arg(Args, long);
        case ESize::LongLong:
            return va_arg(Args, long long);
        case ESize::Int64:
            return va_arg(Args, SQWORD);
        case ESize::Int:
            break;
        }
        // Types smaller than int reach a variadic call promoted to int, so this read serves them
        // too.
        return va_arg(Args, int);
    }
    QWORD NextUnsigned(ESize Size) override
    {
        switch (Size)
        {
        case ESize::Long:
            return va_arg(Args, unsigned long);
        case ESize::LongLong:
            return va_arg(Args, unsigned long long);
        case ESize::Int64:
            return va_arg(Args, QWORD);
        case ESize::Int:
            break;
        }
        return va_arg(Args, unsigned int);
    }
    DOUBLE NextDouble() override { return va_arg(Args, double); }
    const TCHAR* NextString() override { return va_arg(Args, const TCHAR*); }
    const void* NextPointer() override { return va_arg(Args, const void*); }

private:
    va_list Args;
};

// Cuts a value to the size the format names, for argument sources that hand back more bits than
// that. With ESize::Int, 0x1FFFFFFFF becomes -1.
SQWORD NarrowSigned(SQWORD Value, ESize Size)
{
    switch (Size)
    {
    case ESize::Int:
        return static_cast<INT>(Value);
    case ESize::Long:
        return static_cast<long>(Value);
    case ESize::LongLong:
    case ESize::Int64:
        break;
    }
    return Value;
}

// Without this a -1 widened to 64 bits would print under %x as sixteen f's; cut to a DWORD it
// prints as ffffffff.
QWORD NarrowUnsigned(QWORD Value, ESize Size)
{
    switch (Size)
    {
    case ESize::Int:
        return static_cast<DWORD>(Value);
    case ESize::Long:
        return static_cast<unsigned long>(Value);
    case ESize::LongLong:
    case ESize::Int64:
        break;
    }
    return Value;
}

// AppendConversion sends whatever it has no case for to AppendFloat, so a character added to this
// list without a case there would read a double. The count of 14 must follow the list.
bool IsKnownConversion(TCHAR Ch)
{
    return Ch != 0 && std::char_traits<TCHAR>::find(u"diuxXocspfeEgG", 14, Ch) != nullptr;
}

// A run of digits, capped at FORMAT_FIELD_LIMIT.
INT ReadFieldNumber(const TCHAR*& P)
{
    // The cap applies at each digit, so a long run cannot make the value grow, yet all its digits
    // are consumed. No digits at all give 0.
    INT Value = 0;
    for (; appIsDigit(*P); ++P)
        Value = std::min(Value * 10 + (*P - u'0'), FORMAT_FIELD_LIMIT);
    return Value;
}

// Flags may come in any order and repeat. A leading 0 is taken here, before the width is read:
// "%08d" sets bZero and leaves 8 as the width.
void ReadFlags(const TCHAR*& P, FFormatSpec& Spec)
{
    for (;; ++P)
    {
        switch (*P)
        {
        case u'-': Spec.bLeft = true; break;
        case u'+': Spec.bPlus = true; break;
        case u' ': Spec.bSpace = true; break;
        case u'#': Spec.bAlt = true; break;
        case u'0': Spec.bZero = true; break;
        default: return;
        }
    }
}

// "ll" has to be tried before "l", or the second l would be taken for the conversion character.
// With no size given, Spec keeps ESize::Int and P stays where it was.
void ReadSize(const TCHAR*& P, FFormatSpec& Spec)
{
    if (P[0] == u'I' && P[1] == u'6' && P[2] == u'4')
    {
        Spec.Size = ESize::Int64;
        P += 3;
    }
    else if (P[0] == u'l' && P[1] == u'l')
    {
        Spec.Size = ESize::LongLong;
        P += 2;
    }
    else if (P[0] == u'l')
    {
        Spec.Size = ESize::Long;
        P += 1;
    }
}

// Parses one conversion; P points just after its '%'. Returns the position after the conversion
// character, or the end of the format when it ends first (Spec.Conversion is then 0).
const TCHAR* ReadSpec(const TCHAR* P, FFormatSpec& Spec)
{
    // The order of the steps is the grammar of a conversion. "%-8.3lld" gives bLeft, Width 8,
    // Precision 3, ESize::LongLong and the conversion d.
    ReadFlags(P, Spec);
    if (*P == u'*')
    {
        Spec.bWidthArg = true;
        ++P;
    }
    else
    {
        Spec.Width = ReadFieldNumber(P);
    }
    if (*P == u'.')
    {
        ++P;
        if (*P == u'*')
        {
            Spec.bPrecisionArg = true;
            ++P;
        }
        else
        {
            // A point without digits means precision 0, not the default: "%.f" prints no decimals.
            Spec.Precision = ReadFieldNumber(P);
        }
    }
    ReadSize(P, Spec);
    Spec.Conversion = *P;
    // At the terminator P stays put, so that the loop in appFormat sees the end of the text and
    // does not step over it.
    return *P ? P + 1 : P;
}

// Takes the * width and precision from the arguments, in that order, as C does.
void ReadStarArgs(FFormatSpec& Spec, FPrintfArgs& Args)
{
    if (Spec.bWidthArg)
    {
        // Held in 64 bits because negating the smallest INT would overflow in 32. A negative width
        // means left alignment: -8 acts as the flag - with width 8.
        SQWORD Width = static_cast<INT>(Args.NextSigned(ESize::Int));
        if (Width < 0)
        {
            Spec.bLeft = true;
            Width = -Width;
        }
        Spec.Width = static_cast<INT>(std::min<SQWORD>(Width, FORMAT_FIELD_LIMIT));
    }
    if (Spec.bPrecisionArg)
    {
        const INT Precision = static_cast<INT>(Args.NextSigned(ESize::Int));
        // A negative precision counts as none given, as in C.
        Spec.Precision = Precision < 0 ? -1 : std::min(Precision, FORMAT_FIELD_LIMIT);
    }
}

void AppendRepeated(FString& Out, TCHAR Ch, INT Count)
{
    for (INT i = 0; i < Count; ++i)
        Out += Ch;
}

// The step through unsigned char keeps a byte above 0x7F from being sign-extended into a different
// character.
void AppendAscii(FString& Out, const char* Text, INT Count)
{
    for (INT i = 0; i < Count; ++i)
        Out += static_cast<TCHAR>(static_cast<unsigned char>(Text[i]));
}

// Body padded with blanks to the field width, on the left or (flag -) on the right.
void AppendPadded(FString& Out, const FFormatSpec& Spec, const TCHAR* Body, INT Length)
{
    // A body longer than the width gets no padding and is never cut.
    const INT Padding = std::max(Spec.Width - Length, 0);
    if (!Spec.bLeft)
        AppendRepeated(Out, u' ', Padding);
    Out.AppendChars(Body, Length);
    if (Spec.bLeft)
        AppendRepeated(Out, u' ', Padding);
}

// A null string prints "(null)" as the C library does: whole or not at all when the precision
// is too short for it.
void AppendString(FString& Out, const FFormatSpec& Spec, const TCHAR* Str)
{
    constexpr INT NullTextLength = 6;
    if (!Str)
        Str = Spec.Precision < 0 || Spec.Precision >= NullTextLength ? TEXT("(null)") : TEXT("");
    INT Length = 0;
    while (Str[Length] && (Spec.Precision < 0 || Length < Spec.Precision))
        ++Length;
    AppendPadded(Out, Spec, Str, Length);
}

// The length is fixed at 1, so a zero character is appended like any other and counts in the
// length of the result.
void AppendChar(FString& Out, const FFormatSpec& Spec, TCHAR Ch)
{
    AppendPadded(Out, Spec, &Ch, 1);
}

INT IntegerBase(TCHAR Conversion)
{
    return Conversion == u'o' ? 8 : (Conversion == u'x' || Conversion == u'X' || Conversion == u'p') ? 16 : 10;
}

// Sign or radix prefix of an integer, as C writes it; a pointer takes the sign flags as a signed
// number does.
INT IntegerPrefix(const FFormatSpec& Spec, QWORD Magnitude, bool bNegative, char* Prefix)
{
    // At most three characters are written: a sign, then 0 and x. Unsigned conversions ignore the
    // flags + and space, and a zero value gets no 0x, as in C.
    INT Length = 0;
    const bool bSigned = Spec.Conversion == u'd' || Spec.Conversion == u'i' || Spec.Conversion == u'p';
    if (bNegative)
        Prefix[Length++] = '-';
    else if (bSigned && Spec.bPlus)
        Prefix[Length++] = '+';
    else if (bSigned && Spec.bSpace)
        Prefix[Length++] = ' ';
    if (Spec.bAlt && Magnitude != 0 && IntegerBase(Spec.Conversion) == 16)
    {
        Prefix[Length++] = '0';
        Prefix[Length++] = Spec.Conversion == u'X' ? 'X' : 'x';
    }
    return Length;
}

// Writes blanks, prefix, zeros and digits in that order. A 64-bit value takes at most 22 digits,
// in octal, so Digits has ample room.
void AppendInteger(FString& Out, const FFormatSpec& Spec, QWORD Magnitude, bool bNegative)
{
    char Digits[72];
    INT DigitCount = 0;
    // Zero with an explicit precision of 0 prints no digits, as C requires.
    if (Spec.Precision != 0 || Magnitude != 0)
        DigitCount = static_cast<INT>(std::to_chars(Digits, Digits + sizeof(Digits), Magnitude, IntegerBase(Spec.Conversion)).ptr - Digits);
    if (Spec.Conversion == u'X')
        std::transform(Digits, Digits + DigitCount, Digits, [](char Ch) { return Ch >= 'a' ? static_cast<char>(Ch - 'a' + 'A') : Ch; });

    INT Zeros = std::max(Spec.Precision - DigitCount, 0);
    // "%#o" needs one leading 0: 8 prints as 010, while 0 already begins with one. With precision
    // 0 a zero value has no digits, and this supplies its only one. DigitCount is tested first
    // because Digits is unset in that case.
    if (Spec.bAlt && Spec.Conversion == u'o' && Zeros == 0 && (DigitCount == 0 || Digits[0] != '0'))
        Zeros = 1;
    char Prefix[4];
    const INT PrefixLength = IntegerPrefix(Spec, Magnitude, bNegative, Prefix);

    INT Padding = std::max(Spec.Width - (PrefixLength + Zeros + DigitCount), 0);
    // The flag 0 turns the padding into zeros after the prefix: "%+06d" of 42 has a prefix of 1, 2
    // digits and 3 of padding, giving +00042. A precision or the flag - switches this off, so
    // "%08.3d" of 5 gives five blanks and 005.
    if (!Spec.bLeft && Spec.bZero && Spec.Precision < 0)
    {
        Zeros += Padding;
        Padding = 0;
    }
    if (!Spec.bLeft)
        AppendRepeated(Out, u' ', Padding);
    AppendAscii(Out, Prefix, PrefixLength);
    AppendRepeated(Out, u'0', Zeros);
    AppendAscii(Out, Digits, DigitCount);
    if (Spec.bLeft)
        AppendRepeated(Out, u' ', Padding);
}

void AppendPointer(FString& Out, const FFormatSpec& Spec, const void* Pointer)
{
    if (!Pointer)
    {
        AppendPadded(Out, Spec, TEXT("(nil)"), 5);
        return;
    }
    // A copy with the flag # forced on, so that the address gets its 0x; IntegerBase already
    // treats p as hexadecimal.
    FFormatSpec HexSpec = Spec;
    HexSpec.bAlt = true;
    AppendInteger(Out, HexSpec, reinterpret_cast<uintptr_t>(Pointer), false);
}

using FNarrowText = std::basic_string<char, std::char_traits<char>, TStdAllocator<char>>;

// Rebuilds the conversion as a narrow format for snprintf. With all five flags it takes 11
// characters with the terminator, within the 16 of Format.
void AppendFloat(FString& Out, const FFormatSpec& Spec, DOUBLE Value)
{
    char Format[16];
    INT Length = 0;
    Format[Length++] = '%';
    const std::pair<bool, char> Flags[] = {{Spec.bLeft, '-'}, {Spec.bPlus, '+'}, {Spec.bSpace, ' '}, {Spec.bAlt, '#'}, {Spec.bZero, '0'}};
    for (const auto& [bSet, Flag] : Flags)
        if (bSet)
            Format[Length++] = Flag;
    // Width and precision go in as arguments, so no numbers have to be written into the format.
    Format[Length++] = '*';
    Format[Length++] = '.';
    Format[Length++] = '*';
    Format[Length++] = static_cast<char>(Spec.Conversion);
    Format[Length] = 0;

    // The format always carries a precision, so C's default of 6 has to be filled in here.
    const INT Precision = Spec.Precision < 0 ? 6 : Spec.Precision;
    char Small[128];
    // Needed leaves out the terminator: 127 characters still fit in Small, while 128 take the
    // second pass into a buffer of 129.
    const INT Needed = std::snprintf(Small, sizeof(Small), Format, Spec.Width, Precision, Value);
    // When snprintf fails, the conversion adds nothing to the text.
    if (Needed < 0)
        return;
    if (Needed < static_cast<INT>(sizeof(Small)))
    {
        AppendAscii(Out, Small, Needed);
        return;
    }
    FNarrowText Large(static_cast<SIZE_T>(Needed) + 1, '\0');
    std::snprintf(Large.data(), Large.size(), Format, Spec.Width, Precision, Value);
    AppendAscii(Out, Large.data(), Needed);
}

// The * arguments stand before the value in the list, so they have to be taken first; any other
// order would shift every later argument.
void AppendConversion(FString& Out, FFormatSpec& Spec, FPrintfArgs& Args)
{
    ReadStarArgs(Spec, Args);
    switch (Spec.Conversion)
    {
    case u'd':
    case u'i':
    {
        const SQWORD Value = NarrowSigned(Args.NextSigned(Spec.Size), Spec.Size);
        // Negated as unsigned, since the smallest SQWORD has no positive counterpart: it gives
        // 2^63 without overflow.
        const QWORD Magnitude = Value < 0 ? 0 - static_cast<QWORD>(Value) : static_cast<QWORD>(Value);
        AppendInteger(Out, Spec, Magnitude, Value < 0);
        break;
    }
    case u'u':
    case u'x':
    case u'X':
    case u'o':
        AppendInteger(Out, Spec, NarrowUnsigned(Args.NextUnsigned(Spec.Size), Spec.Size), false);
        break;
    case u'c':
        // A character is passed as an int whatever size the format names.
        AppendChar(Out, Spec, static_cast<TCHAR>(Args.NextSigned(ESize::Int)));
        break;
    case u's':
        AppendString(Out, Spec, Args.NextString());
        break;
    case u'p':
        AppendPointer(Out, Spec, Args.NextPointer());
        break;
    default:
        // Only f, e, E, g and G arrive here, because appFormat lets through known conversions
        // alone.
        AppendFloat(Out, Spec, Args.NextDouble());
        break;
    }
}
}

// Copies literal runs whole and hands each known conversion to AppendConversion. An unknown or
// unfinished one is copied as written and takes no argument, so "100%" prints unchanged. A null
// format gives an empty text.
FString appFormat(const TCHAR* Format, FPrintfArgs& Args)
{
    FString Out;
    const TCHAR* P = Format ? Format : TEXT("");
    while (*P)
    {
        const TCHAR* Literal = P;
        while (*P && *P != u'%')
            ++P;
        Out.AppendChars(Literal, static_cast<INT>(P - Literal));
        if (!*P)
            break;
        if (P[1] == u'%')
        {
            Out += u'%';
            P += 2;
            continue;
        }
        FFormatSpec Spec;
        const TCHAR* End = ReadSpec(P + 1, Spec);
        if (IsKnownConversion(Spec.Conversion))
            AppendConversion(Out, Spec, Args);
        else
            Out.AppendChars(P, static_cast<INT>(End - P));
        P = End;
    }
    return Out;
}

FString FString::Printf(const TCHAR* Format, ...)
{
    va_list Args;
    va_start(Args, Format);
    FString Result = PrintfV(Format, Args);
    va_end(Args);
    return Result;
}

FString FString::PrintfV(const TCHAR* Format, va_list Args)
{
    FVaListArgs Source(Args);
    return appFormat(Format, Source);
}

// Returns the length of the whole text even when it was cut, so a result of Count or more means
// that it did not fit. With Count 4, "hello" leaves "hel" in Dest and returns 5. A null Dest or a
// Count of 0 only measures.
INT appVsnprintf(TCHAR* Dest, INT Count, const TCHAR* Format, va_list Args)
{
    const FString Text = FString::PrintfV(Format, Args);
    if (Dest && Count > 0)
    {
        const INT Copied = std::min(Text.Len(), Count - 1);
        std::char_traits<TCHAR>::copy(Dest, *Text, static_cast<SIZE_T>(Copied));
        Dest[Copied] = 0;
    }
    return Text.Len();
}

INT appSnprintf(TCHAR* Dest, INT Count, const TCHAR* Format, ...)
{
    va_list Args;
    va_start(Args, Format);
    const INT Length = appVsnprintf(Dest, Count, Format, Args);
    va_end(Args);
    return Length;
}
