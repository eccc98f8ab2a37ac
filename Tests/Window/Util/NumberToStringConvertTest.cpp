/*
 * Checks the converter that writes a digit text with the group, digit and unit words of a
 * language. The words come from system strings as comma-separated lists, which the fixture fills
 * with markers so that an expected result shows which word was used. A new Converter is made for
 * each conversion, and they share the fixture's ConvertCache, so whatever carries over from one
 * call to the next does so through the cache. Texts that cannot be written with words come out
 * grouped with commas or empty.
 */
#include "WindowUtilTest.h"

#include <string>

using namespace NumberToStringConvert;

// Word lists with plain markers: digit words d1..d9, unit words u0.., group words G (four-digit
// groups), E (three-digit groups) and the Thai words T0 (million), T1 (final one), T2 (tens two).
class FNumberToStringConvertTest : public FWindowUtilTest
{
protected:
    void SetUp() override
    {
        FWindowUtilTest::SetUp();
        // The last group has no word, so the five G words cover six groups of four digits, and the
        // seven E words cover eight groups of three. Both come to 24 digits.
        SetSystemStrings({{469, "gold"},
                          {1278, "d1,d2,d3,d4,d5,d6,d7,d8,d9"},
                          {1279, "u0,u1,u2,u3,u4"},
                          {1280, "G0,G1,G2,G3,G4"},
                          {1281, "E0,E1,E2,E3,E4,E5,E6"},
                          {1282, "T0,T1,T2"}});
    }

    std::string Convert(INT LanguageType, const TCHAR* Digits, INT Flags = 0)
    {
        Converter Convert(Cache);
        Convert.SetConfig(ConvertConfig{Flags, LanguageType});
        // Starts with other text so that a conversion that leaves the output untouched would show
        // up.
        FString Out(TEXT("previous"));
        Convert(Out, Digits);
        return Utf8(Out);
    }

    ConvertCache Cache;
};

TEST_F(FNumberToStringConvertTest, EachLanguageWritesItsSegmentsAndWords)
{
    struct FCase
    {
        INT LanguageType;
        const TCHAR* Digits;
        const char* Expected;
    };
    // Language 5 writes shorter numbers digit by digit with a unit word and skips zeros, so 305
    // gives d3u1d5. A one in the tens writes the unit word alone, and a final one becomes T1
    // unless it is the whole number. From a million up, digits are used: the point follows the
    // millions and T0 ends the text.
    const FCase Cases[] = {
        {0, TEXT("1234567890"), "12G1 3456G0 7890"},
        {0, TEXT("100000000"), "1G1"},          // all-zero groups write nothing, not even their word
        {0, TEXT("100010001"), "1G1 1G0 1"},     // leading zeros of a group are skipped
        {0, TEXT("1234"), "1234"},
        {2, TEXT("12345"), "1G0 2345"},
        {1, TEXT("1234567"), "1E1 234E0 567"},
        {13, TEXT("1000"), "1E0"},
        {5, TEXT("1234567"), "1.234,567T0"},
        {5, TEXT("1234567890"), "1,234.567,890T0"},
        {5, TEXT("1000000"), "1.000,000T0"},
        {5, TEXT("21"), "T2u0T1"},
        {5, TEXT("11"), "u0T1"},
        {5, TEXT("121"), "d1u1T2u0T1"},
        {5, TEXT("20"), "T2u0"},
        {5, TEXT("1"), "d1"},
        {5, TEXT("305"), "d3u1d5"},
        {5, TEXT("654321"), "d6u4d5u3d4u2d3u1T2u0T1"},
        {0, TEXT("007"), "7"},
    };
    for (const FCase& Case : Cases)
    {
        // Without this, a case could be answered from the text stored by an earlier one.
        Cache.Clear();
        EXPECT_EQ(Convert(Case.LanguageType, Case.Digits), Case.Expected)
            << Case.LanguageType << " " << Utf8(FString(Case.Digits));
    }
}

TEST_F(FNumberToStringConvertTest, InvalidTextsAreEmptyAndUnwritableNumbersFallBackToCommas)
{
    struct FCase
    {
        const TCHAR* Digits;
        const char* Expected;
    };
    // A single zero and texts with something other than digits give nothing. Longer texts of zeros
    // have no group to write, so they come out as given, with commas. At 25 digits there are seven
    // groups of four but words for only six.
    const FCase Cases[] = {
        {TEXT("0"), ""},
        {TEXT(""), ""},
        {nullptr, ""},
        {TEXT("12a4"), ""},
        {TEXT("-12"), ""},
        {TEXT("1234567890123456789012345"), "1,234,567,890,123,456,789,012,345"}, // 25 digits
        {TEXT("00"), "00"},
        {TEXT("0000"), "0,000"},
        {TEXT("123456789012345678901234"), "1234G4 5678G3 9012G2 3456G1 7890G0 1234"},
    };
    for (const FCase& Case : Cases)
        EXPECT_EQ(Convert(0, Case.Digits), Case.Expected) << Utf8(FString(Case.Digits));

    // More groups than the language has words for.
    SetSystemStrings({{1280, "G0,G1"}});
    EXPECT_EQ(Convert(0, TEXT("1234567890123")), "1,234,567,890,123");
    // Twelve digits make three groups and need two words, which are still there; the thirteen
    // digits above needed a third.
    EXPECT_EQ(Convert(0, TEXT("123456789012")), "1234G1 5678G0 9012");
}

TEST_F(FNumberToStringConvertTest, TheCurrencyWordFollowsEveryNonEmptyResult)
{
    EXPECT_EQ(Convert(1, TEXT("1234"), CONVERT_ZovuzWord), "1E0 234 gold");
    // The cached text does not contain the currency word; it is added after the lookup, so the
    // second call gives the same result.
    EXPECT_EQ(Convert(1, TEXT("1234"), CONVERT_ZovuzWord), "1E0 234 gold"); // from the cache
    EXPECT_EQ(Convert(1, TEXT("1234567890123456789012345"), CONVERT_ZovuzWord),
              "1,234,567,890,123,456,789,012,345 gold");
    EXPECT_EQ(Convert(1, TEXT("0"), CONVERT_ZovuzWord), "");
}

TEST_F(FNumberToStringConvertTest, DigitWordsWriteEachDigitWithThePlaceInItsGroup)
{
    // The unit words start again in each group: the 1 stands alone before E0, and in 234 the 2
    // gets u1, the 3 gets u0 and the 4 gets none.
    EXPECT_EQ(Convert(1, TEXT("1234"), CONVERT_DigitWords), "d1E0 d2u1d3u0d4");
    EXPECT_EQ(Convert(0, TEXT("205"), CONVERT_DigitWords), "d2u1d5");
}

TEST_F(FNumberToStringConvertTest, TheCacheKeepsTheTextOfTheGivenDigitsPerSlot)
{
    EXPECT_EQ(Convert(0, TEXT("007")), "7");
    // "007": middle digit 0 plus first digit 0 gives slot 0.
    EXPECT_EQ(Utf8(Cache.Inputs[0]), "007");
    EXPECT_EQ(Utf8(Cache.Outputs[0]), "7");

    // A cached text is used as it is.
    Cache.Outputs[0] = TEXT("cached");
    EXPECT_EQ(Convert(0, TEXT("007"), CONVERT_ZovuzWord), "cached gold");

    // "12" and "1" share slot 2: the later replaces the earlier.
    Convert(0, TEXT("12"));
    EXPECT_EQ(Utf8(Cache.Inputs[2]), "12");
    Convert(0, TEXT("1"));
    EXPECT_EQ(Utf8(Cache.Inputs[2]), "1");
}

TEST_F(FNumberToStringConvertTest, ChangedWordsOrLanguageEmptyTheCache)
{
    EXPECT_EQ(Convert(0, TEXT("12345")), "1G0 2345");
    // The digits stay the same across these calls, so a cache that was not emptied would still
    // answer with 1G0 2345.
    SetSystemStrings({{1280, "X0"}});
    EXPECT_EQ(Convert(0, TEXT("12345")), "1X0 2345");
    EXPECT_EQ(Convert(1, TEXT("12345")), "12E0 345");
}
