/*
 * Checks the UTF-16 printf family mostly against the C library: one narrow format and one set of
 * arguments go through both, and the two results must agree. Fixed expectations take over where
 * the C library has no equal, as with UTF-16 strings, unknown conversions, capped fields and the
 * bounded buffer forms. The last test swaps the variadic arguments for a recording source, which
 * shows which kind of value each conversion asks for and in what order.
 */
#include "ExactText.h"
#include "Core.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace
{
FString Widen(const std::string& Ascii)
{
    return FString::FromUtf8(Ascii);
}

// The C library's output for a narrow format, widened to UTF-16.
template <typename... TArgs>
FString LibcPrintf(const std::string& Format, TArgs... Args)
{
    // snprintf cuts at 1023 characters, so a case must stay shorter than that. The longest float
    // here, %f of 1e300, has 301 digits, a point and 6 decimals, 308 in all.
    char Buffer[1024];
    std::snprintf(Buffer, sizeof(Buffer), Format.c_str(), Args...);
    return Widen(Buffer);
}

// Our output for the same format, given in UTF-16.
template <typename... TArgs>
FString HostPrintf(const std::string& Format, TArgs... Args)
{
    // The widened format is a temporary that lives until the end of the full expression, so the
    // pointer stays valid throughout the call.
    return FString::Printf(*Widen(Format), Args...);
}

template <typename TValue>
void ExpectSameAsLibc(const std::vector<std::string>& Formats, const std::vector<TValue>& Values)
{
    // Compared as UTF-8 because == on FString ignores case, which would let the digits of %x pass
    // for those of %X.
    for (const std::string& Format : Formats)
        for (const TValue Value : Values)
            EXPECT_EQ(HostPrintf(Format, Value).ToUtf8(), LibcPrintf(Format, Value).ToUtf8()) << Format << " of " << Value;
}

// Used to turn "[%25I64d]" into "[%25lld]" for the C library. The search resumes behind the
// inserted text, so a To that contains From is not replaced again. From must not be empty: it
// would be found at each new position and the loop would not end.
std::string Replace(std::string Text, const std::string& From, const std::string& To)
{
    for (SIZE_T At = Text.find(From); At != std::string::npos; At = Text.find(From, At + To.size()))
        Text.replace(At, From.size(), To);
    return Text;
}
}

TEST(SprintfTest, IntConversionsMatchTheCLibrary)
{
    // Includes the flags that cancel each other in C: "+" beats the space, and a precision
    // switches off zero padding, so "[%08.3d]" of 42 is "[     042]". Zero at precision 0 prints
    // no digits, except that "#" with octal still gives "0".
    ExpectSameAsLibc<int>({"%d", "%i", "[%5d]", "[%-5d]", "%05d", "%+d", "% d", "%+ d", "%.3d", "[%8.3d]", "[%-8.3d]",
                           "[%08.3d]", "[%.0d]", "[%-+06d]", "%u", "%+u", "% u", "%x", "%X", "%#x", "%#X", "[%#10x]",
                           "[%-#10x]", "%#010x", "%o", "%#o", "[%#.0o]", "[%.0x]", "%#5.3o"},
                          {0, 1, -1, 42, -42, 255, INT_MAX, INT_MIN});
}

TEST(SprintfTest, SixtyFourBitConversionsMatchTheCLibrary)
{
    // 1LL << 32 and -(1LL << 40) have 32 zero low bits, so a conversion that read just an int
    // would print 0.
    const std::vector<long long> Values = {0, -1, 1LL << 32, -(1LL << 40), LLONG_MAX, LLONG_MIN};
    for (const std::string Format : {"%I64d", "%I64u", "%I64x", "%I64X", "[%25I64d]", "[%-+25I64d]", "%#I64o", "%lld", "%llu", "%llx"})
        for (const long long Value : Values)
            EXPECT_EQ(HostPrintf(Format, Value).ToUtf8(), LibcPrintf(Replace(Format, "I64", "ll"), Value).ToUtf8()) << Format << " of " << Value;
    // long is 32 or 64 bits wide depending on the platform, so its limits come from the headers
    // and the C library supplies the matching text.
    ExpectSameAsLibc<long>({"%ld", "%lu", "%lx", "[%+12ld]"}, {0L, -7L, LONG_MAX, LONG_MIN});
}

TEST(SprintfTest, FloatConversionsMatchTheCLibrary)
{
    // 0.125 at two decimals and -2.25 at one are exact ties in binary, so they show the rounding
    // rule. Infinities and NaN must be padded with spaces even under the "0" flag.
    ExpectSameAsLibc<double>({"%f", "%.2f", "[%10.3f]", "[%-10.1f]", "%+f", "% f", "%010.2f", "%.0f", "%#.0f", "%e",
                              "%E", "%.0e", "%#.0e", "[%12.4e]", "%g", "%G", "%.3g", "%#g", "%.10g", "[%-+12.3G]", "%2.1f",
                              "%1.f"},
                             {0.0, -0.0, 1.5, -2.25, 0.125, 3.14159265358979, 1e-5, 123456789.0, 2.5e15, 1e300, -1e-300,
                              HUGE_VAL, -HUGE_VAL, NAN});
}

TEST(SprintfTest, StarWidthAndPrecisionComeFromArgumentsAsInC)
{
    EXPECT_EQ(HostPrintf("[%*d]", 5, 42), LibcPrintf("[%*d]", 5, 42));
    // A negative width argument means the "-" flag with the width 5, giving "[42   ]".
    EXPECT_EQ(HostPrintf("[%*d]", -5, 42), LibcPrintf("[%*d]", -5, 42));
    EXPECT_EQ(HostPrintf("[%.*d]", 4, 7), LibcPrintf("[%.*d]", 4, 7));
    // A negative precision argument counts as none given, so the result is "[7]" and not a padded
    // number.
    EXPECT_EQ(HostPrintf("[%.*d]", -1, 7), LibcPrintf("[%.*d]", -1, 7));
    EXPECT_EQ(HostPrintf("[%*.*f]", 9, 2, 2.5), LibcPrintf("[%*.*f]", 9, 2, 2.5));
    EXPECT_EQ(FString::Printf(TEXT("[%*.*s]"), -6, 2, TEXT("abc")), TEXT("[ab    ]"));
}

TEST(SprintfTest, PointersPrintAsTheCLibraryDoes)
{
    int Target = 0;
    for (const std::string Format : {"%p", "[%20p]", "[%-20p]", "%+p", "% p", "[%+20p]", "[% -20p]", "%+ p"})
    {
        // Both sides get the same address, so the comparison holds although the address differs
        // from run to run.
        EXPECT_EQ(HostPrintf(Format, &Target), LibcPrintf(Format, &Target)) << Format;
        EXPECT_EQ(HostPrintf(Format, nullptr), LibcPrintf(Format, nullptr)) << Format;
    }
}

TEST(SprintfTest, ANullStringPrintsAsTheCLibraryDoesAtEveryPrecision)
{
    // The precisions run across 6, the length of "(null)", because a C library may drop the text
    // whole instead of cutting it: glibc prints nothing for "%.5s". The casts give each side a
    // null of its own character type.
    for (const std::string Format : {"%s", "[%.0s]", "[%.3s]", "[%.5s]", "[%.6s]", "[%.7s]", "[%10.3s]", "[%-10s]"})
        EXPECT_EQ(HostPrintf(Format, static_cast<const TCHAR*>(nullptr)).ToUtf8(),
                  LibcPrintf(Format, static_cast<const char*>(nullptr)).ToUtf8())
            << Format;
}

TEST(SprintfTest, StringsAndCharactersAreUtf16)
{
    struct FCase
    {
        const TCHAR* Format;
        const TCHAR* Arg;
        const TCHAR* Expected;
    };
    // Widths count UTF-16 units, so one Hangul syllable in "[%4s]" gets three spaces. The "0" flag
    // pads strings with spaces, and "(null)" in the format itself is plain text.
    const FCase Cases[] = {
        {TEXT("%s"), TEXT("abc"), TEXT("abc")},
        {TEXT("[%6s]"), TEXT("abc"), TEXT("[   abc]")},
        {TEXT("[%-6s]"), TEXT("abc"), TEXT("[abc   ]")},
        {TEXT("[%06s]"), TEXT("abc"), TEXT("[   abc]")},
        {TEXT("%.2s"), TEXT("abc"), TEXT("ab")},
        {TEXT("[%5.1s]"), TEXT("abc"), TEXT("[    a]")},
        {TEXT("%s"), nullptr, TEXT("(null)")},
        {TEXT("%s(null)"), TEXT("/"), TEXT("/(null)")},
        {TEXT("<%s>"), TEXT("한국어 Текст"), TEXT("<한국어 Текст>")},
        {TEXT("[%4s]"), TEXT("한"), TEXT("[   한]")},
        {TEXT("%s"), TEXT("\U0001F600"), TEXT("\U0001F600")},
    };
    for (const FCase& Case : Cases)
        EXPECT_TEXT_EQ(FString::Printf(Case.Format, Case.Arg), Case.Expected) << FString(Case.Format).ToUtf8();

    EXPECT_TEXT_EQ(FString::Printf(TEXT("%c%c"), TEXT('A'), TEXT('z')), TEXT("Az"));
    EXPECT_TEXT_EQ(FString::Printf(TEXT("[%3c][%-2c]"), TEXT('한'), TEXT('b')), TEXT("[  한][b ]"));
    EXPECT_TEXT_EQ(FString::Printf(TEXT("%d%%"), 50), TEXT("50%"));
}

TEST(SprintfTest, UnknownConversionsAreCopiedAndReadNoArgument)
{
    // Each format ends with %d so that a wrongly consumed argument would show as a wrong number.
    struct FCase
    {
        const TCHAR* Format;
        const TCHAR* Expected;
    };
    // The star in "%*q" must not use up the 7 before the q proves unknown, otherwise %d would have
    // nothing left to read. A conversion cut off by the end of the format, such as "%5", is copied
    // as well.
    const FCase Cases[] = {
        {TEXT("%q|%d"), TEXT("%q|7")},       {TEXT("%*q|%d"), TEXT("%*q|7")},   {TEXT("%-5.*k|%d"), TEXT("%-5.*k|7")},
        {TEXT("%n|%d"), TEXT("%n|7")},       {TEXT("%hd|%d"), TEXT("%hd|7")},   {TEXT("%I6d|%d"), TEXT("%I6d|7")},
        {TEXT("%Lf|%d"), TEXT("%Lf|7")},     {TEXT("%a|%d"), TEXT("%a|7")},     {TEXT("100%|%d"), TEXT("100%|7")},
        {TEXT("%d|%"), TEXT("7|%")},         {TEXT("%d|%5"), TEXT("7|%5")},     {TEXT("%d|%.*"), TEXT("7|%.*")},
    };
    for (const FCase& Case : Cases)
        EXPECT_TEXT_EQ(FString::Printf(Case.Format, 7), Case.Expected) << FString(Case.Format).ToUtf8();
}

TEST(SprintfTest, OutputGrowsWithoutLimitButFieldsAreCapped)
{
    const FString Long = FString::FromUtf8(std::string(100000, 'x'));
    const FString Text = FString::Printf(TEXT("[%s]%s"), *Long, *Long);
    // Two texts of 100000 and two brackets. The first bracket is at index 0 and the text fills 1
    // to 100000, which puts the closing one at 100001.
    EXPECT_EQ(Text.Len(), 200002);
    EXPECT_EQ(Text[100001], u']');

    EXPECT_EQ(FString::Printf(TEXT("%100000d"), 1).Len(), FORMAT_FIELD_LIMIT);
    // The cap applies to the decimals; the "1" and the point come on top, hence the 2.
    EXPECT_EQ(FString::Printf(TEXT("%.99999999999f"), 1.0).Len(), FORMAT_FIELD_LIMIT + 2);
    // INT_MIN has no positive counterpart in an int, so negating it for left alignment needs care
    // before the cap applies.
    EXPECT_EQ(FString::Printf(TEXT("%*d"), INT_MIN, 1).Len(), FORMAT_FIELD_LIMIT);
}

TEST(SprintfTest, BoundedFormsNeverOverrunAndReportTheFullLength)
{
    TCHAR Buffer[8];
    std::fill(std::begin(Buffer), std::end(Buffer), u'#');
    // A size of 6 leaves room for five characters and the terminator, while the result is the 11
    // of the whole "hello world". The "#" behind the limit shows that nothing was written there.
    EXPECT_EQ(appSnprintf(Buffer, 6, TEXT("hello %s"), TEXT("world")), 11);
    EXPECT_TEXT_EQ(FString(Buffer), TEXT("hello"));
    EXPECT_EQ(Buffer[6], u'#');

    // With size 0 not even a terminator is written, so the "h" of the previous call stays.
    EXPECT_EQ(appSnprintf(Buffer, 0, TEXT("%d"), 12345), 5);
    EXPECT_EQ(Buffer[0], u'h');

    // No size is passed, yet the output stops at seven characters and a terminator, the eight
    // elements of the array.
    EXPECT_EQ(appSprintf(Buffer, TEXT("%s_CashShop_Cateory"), TEXT("KR")), 19);
    EXPECT_TEXT_EQ(FString(Buffer), TEXT("KR_Cash"));

    TCHAR Section[256] = {};
    EXPECT_EQ(appSprintf(Section, TEXT("%s_CashShop_Cateory_Vintrel"), TEXT("RU")), 27);
    EXPECT_TEXT_EQ(FString(Section), TEXT("RU_CashShop_Cateory_Vintrel"));
}

namespace
{
// Hands out fixed values, wider than the conversions take, and records what was asked for.
class FRecordingArgs final : public FPrintfArgs
{
public:
    SQWORD NextSigned(ESize Size) override
    {
        // A capital letter marks a 64-bit request, so Asked shows size as well as kind and order.
        Asked += Size == ESize::Int ? "i" : "I";
        return (SQWORD(1) << 32) - 5; // As an int: -5.
    }
    QWORD NextUnsigned(ESize Size) override
    {
        Asked += Size == ESize::Int64 ? "U" : "u";
        return ~QWORD(0);
    }
    DOUBLE NextDouble() override
    {
        Asked += "f";
        return 0.5;
    }
    const TCHAR* NextString() override
    {
        Asked += "s";
        return nullptr;
    }
    const void* NextPointer() override
    {
        Asked += "p";
        return nullptr;
    }

    // One letter per value fetched, in the order of the calls.
    std::string Asked;
};
}

TEST(SprintfTest, TypedArgumentsAreReadInOrderAndNarrowedToTheConversion)
{
    FRecordingArgs Args;
    const FString Text = appFormat(TEXT("%d %I64d %u %I64u %*s %.1f %p %c %q"), Args);
    // The star reads 2^32 - 5 as the int -5: left aligned in 5, which "(null)" already exceeds
    // with its 6 characters. %c keeps the low 16 bits of the same value, 0xFFFB, whose UTF-8 form
    // is EF BF BB. "%q" fetches nothing, so Asked ends with the "i" of %c.
    EXPECT_EQ(Text.ToUtf8(), "-5 4294967291 4294967295 18446744073709551615 (null) 0.5 (nil) \xEF\xBF\xBB %q");
    EXPECT_EQ(Args.Asked, "iIuUisfpi");
    EXPECT_TRUE(appFormat(nullptr, Args).IsEmpty());
}
