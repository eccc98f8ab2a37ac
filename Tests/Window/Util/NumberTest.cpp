/*
 * Checks the number helpers of NWndUtil: comma grouping of integers and of digit texts, zeroing
 * the last digits, and writing a number with group words. Apart from the first, the helpers work
 * on text, so their input may be longer than an integer type can hold, keep its leading zeros, or
 * be empty.
 */
#include "WindowUtilTest.h"

#include <climits>
#include <cstdint>

using FNumberTest = FWindowUtilTest;

TEST_F(FNumberTest, StackableNumbersGroupThreeDigitsWithCommas)
{
    // The minus sign does not count as a digit, so -999 gets no comma. INT64_MIN has no positive
    // counterpart in 64 bits, so a plain negation would overflow.
    const std::pair<SQWORD, const char*> Cases[] = {
        {0, "0"},
        {7, "7"},
        {999, "999"},
        {1000, "1,000"},
        {-1234, "-1,234"},
        {1234567, "1,234,567"},
        {-999, "-999"},
        {100000, "100,000"},
        {INT64_MAX, "9,223,372,036,854,775,807"},
        {INT64_MIN, "-9,223,372,036,854,775,808"},
    };
    for (const auto& [Value, Expected] : Cases)
        EXPECT_EQ(Utf8(NWndUtil::MakeStackableNumStr(Value)), Expected) << Value;
}

TEST_F(FNumberTest, CostStringsGroupTheGivenTextAndLeaveTheOutputForNoText)
{
    const std::pair<const TCHAR*, const char*> Cases[] = {
        {TEXT("1"), "1"},
        {TEXT("123"), "123"},
        {TEXT("1234"), "1,234"},
        {TEXT("0012345"), "0,012,345"},
        {TEXT("123456789012345678901234567890"), "123,456,789,012,345,678,901,234,567,890"},
        {TEXT(""), "kept"},
        {nullptr, "kept"},
    };
    for (const auto& [Digits, Expected] : Cases)
    {
        // The starting text makes it visible that null and empty input leave the output alone.
        FString Out(TEXT("kept"));
        NWndUtil::MakeCostString(Out, Digits);
        EXPECT_EQ(Utf8(Out), Expected) << Utf8(FString(Digits));
    }
}

TEST_F(FNumberTest, CeilingNumZeroesTheLastCharacters)
{
    struct FCase
    {
        const TCHAR* Text;
        INT Count;
        const char* Expected;
    };
    // The digits are replaced and not rounded: 12345 with 2 gives 12300. A count beyond the length
    // zeroes the whole text and a negative one changes nothing. With INT_MIN, subtracting the
    // count from the length would overflow.
    const FCase Cases[] = {
        {TEXT("12345"), 2, "12300"},
        {TEXT("12345"), 0, "12345"},
        {TEXT("12345"), 5, "00000"},
        {TEXT("123"), 7, "000"},
        {TEXT("123"), -2, "123"},
        {TEXT(""), 3, ""},
        {TEXT("123"), -1073741829, "123"},
        {TEXT("123"), INT_MIN, "123"},
        {TEXT("123"), INT_MAX, "000"},
    };
    for (const FCase& Case : Cases)
        EXPECT_EQ(Utf8(NWndUtil::CeilingNum(Case.Text, Case.Count)), Case.Expected) << Case.Count;
}

TEST_F(FNumberTest, ConvertNumToTextUsesTheHostLanguageAndTheCurrencyWordUnlessAskedNot)
{
    SetSystemStrings({{469, "gold"}, {1280, "G0,G1"}, {1281, "E0,E1"}});
    FString Out;
    // The language at the start uses groups of four with the words of string 1280, so 1234567
    // splits into 123 and 4567. String 469 is the currency word, which a nonzero last argument
    // leaves out.
    NWndUtil::ConvertNumToText(Out, TEXT("1234567"), 0);
    EXPECT_EQ(Utf8(Out), "123G0 4567 gold");
    NWndUtil::ConvertNumToText(Out, TEXT("1234567"), 1);
    EXPECT_EQ(Utf8(Out), "123G0 4567");

    GLanguageType = 1;
    NWndUtil::ConvertNumToText(Out, TEXT("1234567"), 1);
    EXPECT_EQ(Utf8(Out), "1E1 234E0 567");
    // Unlike MakeCostString, this one empties the output when there are no digits, and it adds no
    // currency word.
    NWndUtil::ConvertNumToText(Out, TEXT(""), 0);
    EXPECT_EQ(Utf8(Out), "");
}
