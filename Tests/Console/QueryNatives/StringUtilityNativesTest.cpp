// The string and number utilities: splitting into an array, the keyword test, letter case and
// the float conversions, with the empty and out-of-range inputs the scripts can pass.
#include "QueryNativesTest.h"

#include <cmath>
#include <limits>

// Feeds literal inputs to the text and number natives and compares the answers with tables of
// expected results. Nearly all calls go through the base fixture's helpers, while splitting has
// its own because its answer comes back in an array argument. The tables pair ordinary input with
// the borders: empty texts and delimiters, halves, values too large for an integer, infinity and
// not-a-number.
class StringUtilityNativesTest : public QueryNativesTest
{
protected:
    // The array is taken by value, so the native changes a copy and the caller's array can serve
    // every case. The native is run without a place for a result, since the parts arrive in the
    // variable.
    TArray<FString> Split(const TCHAR* Text, const TCHAR* Delimiter, TArray<FString> Parts)
    {
        FScriptCall Run;
        Run.String(Text).String(Delimiter).Variable(Parts);
        EXPECT_TRUE(Run.Run(Script, TEXT("StringIntoArray")));
        EXPECT_EQ(Run.StoppedAt(), Run.EndOfCall());
        return Parts;
    }

    // Only the pointers are captured, so the three texts must outlive the call.
    static FArguments Texts(const TCHAR* A, const TCHAR* B, const TCHAR* C)
    {
        return [=](FScriptCall& Call) { Call.String(A).String(B).String(C); };
    }

    static FArguments Number(FLOAT Value)
    {
        return [=](FScriptCall& Call) { Call.Float(Value); };
    }
};

TEST_F(StringUtilityNativesTest, SplittingReplacesWhatTheArrayHeld)
{
    // Longer than any expected result, so entries left over from before would show as extra parts.
    const TArray<FString> Earlier{TEXT("a"), TEXT("b"), TEXT("c"), TEXT("d"), TEXT("e")};
    // A delimiter of several characters is matched as a whole. An empty delimiter leaves the text
    // in one piece, and an empty text gives one empty part, not an empty array.
    const struct
    {
        const TCHAR* Text;
        const TCHAR* Delimiter;
        TArray<FString> Expected;
    } Cases[] = {
        {TEXT("red,green,blue"), TEXT(","), {TEXT("red"), TEXT("green"), TEXT("blue")}},
        {TEXT("one<>two"), TEXT("<>"), {TEXT("one"), TEXT("two")}},
        {TEXT("red,green"), TEXT(""), {TEXT("red,green")}},
        {TEXT(""), TEXT(","), {TEXT("")}},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Utf8(Case.Text));
        EXPECT_TEXT_EQ(Split(Case.Text, Case.Delimiter, Earlier), Case.Expected);
    }
}

TEST_F(StringUtilityNativesTest, EveryNonBlankKeywordMustOccur)
{
    // Letter case is ignored and blank keywords are skipped, so a list made only of blanks matches
    // with nothing left to fail. An entirely empty list, an empty text or an empty delimiter
    // answers 0 instead; with the empty delimiter that holds even though the word sword occurs in
    // the text.
    const struct
    {
        const TCHAR* Text;
        const TCHAR* Keywords;
        const TCHAR* Delimiter;
        INT Expected;
    } Cases[] = {
        {TEXT("sharp sword"), TEXT("sword;sharp"), TEXT(";"), 1},
        {TEXT("sharp sword"), TEXT("sword;sharp;shield"), TEXT(";"), 0},
        {TEXT("Sharp Sword"), TEXT("sword"), TEXT(";"), 1},
        {TEXT("sharp sword"), TEXT("sword; ;"), TEXT(";"), 1},
        {TEXT("sharp sword"), TEXT(" ; "), TEXT(";"), 1},
        {TEXT("sharp sword"), TEXT("sword"), TEXT(""), 0},
        {TEXT(""), TEXT("sword"), TEXT(";"), 0},
        {TEXT("sharp sword"), TEXT(""), TEXT(";"), 0},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Utf8(Case.Keywords));
        EXPECT_EQ(CallInt(TEXT("StringMatching"), Texts(Case.Text, Case.Keywords, Case.Delimiter)), Case.Expected);
    }
}

TEST_F(StringUtilityNativesTest, LetterCaseChangesOnlyLetters)
{
    const auto One = [](const TCHAR* Text) { return [=](FScriptCall& Call) { Call.String(Text); }; };
    EXPECT_TEXT_EQ(CallText(TEXT("ToLower"), One(TEXT("Level 5 ABC"))), FString(TEXT("level 5 abc")));
    EXPECT_TEXT_EQ(CallText(TEXT("ToUpper"), One(TEXT("Level 5 abc"))), FString(TEXT("LEVEL 5 ABC")));
    EXPECT_TEXT_EQ(CallText(TEXT("ToUpper"), One(TEXT(""))), FString());
}

TEST_F(StringUtilityNativesTest, FloatsBecomeWholeNumbersHeldToTheIntRange)
{
    const FLOAT Infinity = std::numeric_limits<FLOAT>::infinity();
    const FLOAT NaN = std::numeric_limits<FLOAT>::quiet_NaN();
    // Halves round upward and not away from zero: 2.5 gives 3 but -2.5 gives -2, which is the
    // floor of the value plus one half. In the same way -0.75 becomes the floor of -0.25, which is
    // -1. Values beyond the integer range stop at its ends, infinity included, and not-a-number
    // becomes 0.
    const struct
    {
        FLOAT Value;
        INT Ceil, Floor, Round;
    } Cases[] = {
        {2.25f, 3, 2, 2},       {2.5f, 3, 2, 3},        {-2.5f, -2, -3, -2},   {-0.75f, 0, -1, -1},
        {7.0f, 7, 7, 7},        {1e30f, MAXINT, MAXINT, MAXINT},             {-1e30f, -MAXINT - 1, -MAXINT - 1, -MAXINT - 1},
        {Infinity, MAXINT, MAXINT, MAXINT},            {NaN, 0, 0, 0},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.Value);
        EXPECT_EQ(CallInt(TEXT("appCeil"), Number(Case.Value)), Case.Ceil);
        EXPECT_EQ(CallInt(TEXT("appFloor"), Number(Case.Value)), Case.Floor);
        EXPECT_EQ(CallInt(TEXT("appRound"), Number(Case.Value)), Case.Round);
    }
}

TEST_F(StringUtilityNativesTest, TheFractionalPartKeepsTheSign)
{
    // The whole part is cut off toward zero, so -1.25 leaves -0.25; taking the floor first would
    // leave 0.75. Infinity has to give 0, where subtracting its whole part from it would give
    // not-a-number.
    const struct
    {
        FLOAT Value;
        FLOAT Expected;
    } Cases[] = {{2.25f, 0.25f}, {-1.25f, -0.25f}, {3.0f, 0.f}, {std::numeric_limits<FLOAT>::infinity(), 0.f}};
    for (const auto& Case : Cases)
        EXPECT_FLOAT_EQ(Call<FLOAT>(TEXT("appFractional"), Number(Case.Value), -7.f), Case.Expected) << Case.Value;
}
