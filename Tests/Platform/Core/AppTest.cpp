/*
 * Checks the core text functions on 16 bit strings: searching, comparing, bounded copying and
 * conversion between text and numbers. The tests are mostly tables of inputs with exact results,
 * and none depends on another. Much of their weight is on the edges, where null, empty, malformed
 * or oversized input has to give a defined result instead of a failure.
 */
#include "ExactText.h"
#include "Core.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cstdint>

namespace
{
// Index of a search result in Str, or -1 for null.
INT IndexOf(const TCHAR* Str, const TCHAR* Found)
{
    // Found has to point into Str for the subtraction to mean anything. A match at the start is 0,
    // so a miss needs the separate -1.
    return Found ? static_cast<INT>(Found - Str) : -1;
}
}

TEST(AppTest, StrfindIgnoresCaseAndSkipsOccurrencesInsideLongerWords)
{
    struct FCase
    {
        const TCHAR* Str;
        const TCHAR* Find;
        INT Expected;
    };
    // A match is refused when a letter or digit stands right before it, Hangul included: in
    // "classID=3 ID=5" the ID at 5 is passed over for the one at 10. An underscore does not block,
    // and what follows the match is not looked at, so "reserved" is found in "reserved64" at 0.
    const FCase Cases[] = {
        {TEXT("classID=3 ID=5"), TEXT("ID"), 10},
        {TEXT("ClassID=3 currentDurability=7 durability=9"), TEXT("durability"), 30},
        {TEXT("defaultPrice=1 price=2"), TEXT("price"), 15},
        {TEXT("1ID=2 ID=3"), TEXT("ID"), 6},
        {TEXT("itemType=1"), TEXT("ItemType"), 0},
        {TEXT("x=1 itemtype=4"), TEXT("ITEMTYPE"), 4},
        {TEXT("Name=\x7FTom\x7F equipped=1"), TEXT("Equipped"), 11},
        {TEXT("reserved64=5 reserved=7"), TEXT("reserved"), 0},
        {TEXT("item_ID=4"), TEXT("ID"), 5},
        {TEXT("아이디ID=4 ID=5"), TEXT("ID"), 8},
        {TEXT("classID=3"), TEXT("ID"), -1},
        {TEXT("abc"), TEXT("abcd"), -1},
        {TEXT("abc"), TEXT("zz"), -1},
        {TEXT(""), TEXT("ID"), -1},
        {TEXT("ID=1"), TEXT(""), -1},
    };
    for (const FCase& Case : Cases)
        EXPECT_EQ(IndexOf(Case.Str, appStrfind(Case.Str, Case.Find)), Case.Expected) << FString(Case.Str).ToUtf8();
    EXPECT_EQ(appStrfind(nullptr, TEXT("ID")), nullptr);
    EXPECT_EQ(appStrfind(TEXT("ID"), nullptr), nullptr);
}

TEST(AppTest, StrstrIsExactAndStristrIgnoresCaseWithoutTheWordRule)
{
    const TCHAR* Text = TEXT("Long SWORD of classID");
    EXPECT_EQ(IndexOf(Text, appStrstr(Text, TEXT("SWORD"))), 5);
    EXPECT_EQ(appStrstr(Text, TEXT("sword")), nullptr);
    EXPECT_EQ(IndexOf(Text, appStristr(Text, TEXT("sword"))), 5);
    // Found inside classID, where appStrfind would refuse it because of the letter before.
    EXPECT_EQ(IndexOf(Text, appStristr(Text, TEXT("id"))), 19);
    EXPECT_EQ(appStristr(Text, TEXT("")), nullptr);
    EXPECT_EQ(appStrstr(nullptr, TEXT("a")), nullptr);
}

TEST(AppTest, ComparisonsOrderByCodeUnitAndFoldCaseWhereAsked)
{
    EXPECT_EQ(appStrcmp(TEXT("abc"), TEXT("abc")), 0);
    EXPECT_LT(appStrcmp(TEXT("ABC"), TEXT("abc")), 0);
    EXPECT_LT(appStrcmp(TEXT("ab"), TEXT("abc")), 0);
    EXPECT_GT(appStrcmp(TEXT("b"), TEXT("abc")), 0);
    // Null compares as an empty string.
    EXPECT_EQ(appStrcmp(nullptr, TEXT("")), 0);

    EXPECT_EQ(appStricmp(TEXT("Guard"), TEXT("gUARD")), 0);
    EXPECT_LT(appStricmp(TEXT("guard"), TEXT("guards")), 0);
    EXPECT_GT(appStricmp(TEXT("x"), nullptr), 0);

    EXPECT_EQ(appStrnicmp(TEXT("UIDebug"), TEXT("uid"), 3), 0);
    EXPECT_NE(appStrnicmp(TEXT("UI"), TEXT("uid"), 3), 0);
    EXPECT_EQ(appStrnicmp(TEXT("a"), TEXT("b"), 0), 0);
}

TEST(AppTest, StrncpyCutsAndAlwaysTerminates)
{
    TCHAR Buffer[8];
    std::fill(std::begin(Buffer), std::end(Buffer), u'#');
    // The size counts the terminator, so 5 leaves room for four characters and the asterisk is
    // cut. Nothing past the terminator is touched here, as the fill in Buffer[5] shows; a size of
    // 0 writes nothing at all.
    appStrncpy(Buffer, TEXT("zone*"), 5);
    EXPECT_TEXT_EQ(FString(Buffer), TEXT("zone"));
    EXPECT_EQ(Buffer[5], u'#');
    appStrncpy(Buffer, TEXT("ab"), 8);
    EXPECT_TEXT_EQ(FString(Buffer), TEXT("ab"));
    appStrncpy(Buffer, TEXT("xyz"), 0);
    EXPECT_EQ(Buffer[0], u'a');
}

TEST(AppTest, IntegerConversionsReadALeadingNumberAndSaturate)
{
    struct FCase
    {
        const TCHAR* Text;
        INT Int;
        SQWORD Int64;
    };
    // Reading stops at the first character that does not fit, and a sign must be followed directly
    // by a digit. The two widths saturate separately: 99999999999 becomes INT_MAX as an INT but is
    // kept whole in 64 bits.
    const FCase Cases[] = {
        {TEXT("42"), 42, 42},
        {TEXT("  \t-17abc"), -17, -17},
        {TEXT("+5"), 5, 5},
        {TEXT("3.9"), 3, 3},
        {TEXT("abc"), 0, 0},
        {TEXT(""), 0, 0},
        {TEXT("- 5"), 0, 0},
        {TEXT("--5"), 0, 0},
        {TEXT("2147483647"), INT_MAX, 2147483647},
        {TEXT("-2147483648"), INT_MIN, -2147483648LL},
        {TEXT("99999999999"), INT_MAX, 99999999999LL},
        {TEXT("-99999999999"), INT_MIN, -99999999999LL},
        {TEXT("9223372036854775807"), INT_MAX, INT64_MAX},
        {TEXT("-9223372036854775808"), INT_MIN, INT64_MIN},
        {TEXT("99999999999999999999999"), INT_MAX, INT64_MAX},
        {TEXT("-99999999999999999999999"), INT_MIN, INT64_MIN},
    };
    for (const FCase& Case : Cases)
    {
        EXPECT_EQ(appAtoi(Case.Text), Case.Int) << FString(Case.Text).ToUtf8();
        EXPECT_EQ(appAtoI64(Case.Text), Case.Int64) << FString(Case.Text).ToUtf8();
    }
    EXPECT_EQ(appAtoi(nullptr), 0);
    EXPECT_EQ(appAtoI64(nullptr), 0);
}

TEST(AppTest, FloatConversionReadsADecimalNumberAndSaturates)
{
    struct FCase
    {
        const TCHAR* Text;
        FLOAT Expected;
    };
    // An exponent without digits is dropped, so "3e+" is 3, and "0x10" stops after its 0. Numbers
    // too large for a FLOAT give FLT_MAX with their sign, not infinity.
    const FCase Cases[] = {
        {TEXT("1.5"), 1.5f},       {TEXT(" -2.25e2x"), -225.0f}, {TEXT(".5"), 0.5f},    {TEXT("5."), 5.0f},
        {TEXT("+7E-1"), 0.7f},     {TEXT("3e"), 3.0f},           {TEXT("3e+"), 3.0f},   {TEXT("abc"), 0.0f},
        {TEXT("."), 0.0f},         {TEXT("-"), 0.0f},            {TEXT("inf"), 0.0f},   {TEXT("nan"), 0.0f},
        {TEXT("0x10"), 0.0f},      {TEXT("1e999"), FLT_MAX},     {TEXT("-1e39"), -FLT_MAX},
        {TEXT("1e-999"), 0.0f},    {TEXT(""), 0.0f},
    };
    for (const FCase& Case : Cases)
        EXPECT_EQ(appAtof(Case.Text), Case.Expected) << FString(Case.Text).ToUtf8();
    EXPECT_EQ(appAtof(nullptr), 0.0f);
}

TEST(AppTest, ItoaWritesDecimal)
{
    EXPECT_TEXT_EQ(appItoa(0), TEXT("0"));
    EXPECT_TEXT_EQ(appItoa(-255), TEXT("-255"));
    EXPECT_TEXT_EQ(appItoa(INT_MAX), TEXT("2147483647"));
    // The magnitude of INT_MIN does not fit in an INT, so negating it before writing the digits
    // would overflow.
    EXPECT_TEXT_EQ(appItoa(INT_MIN), TEXT("-2147483648"));
    EXPECT_EQ(appAtoi(*appItoa(-98765)), -98765);
}
