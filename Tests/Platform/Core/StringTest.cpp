/*
 * Pins down how FString compares, slices, searches, splits, converts to and from UTF-8, folds case
 * and stamps its content. Most tests run a table of inputs and exact results, with the
 * out-of-range and empty inputs beside the plain ones. Case folding depends on the global
 * GLanguageType, so the test that changes it resets the host globals at its start and end.
 */
#include "Core.h"
#include "ExactText.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

TEST(FStringTest, EqualityIgnoresCaseButEqualsDoesNot)
{
    // Because == accepts a difference in case, a test that cares about exact letters needs Equals
    // or another exact comparison.
    const FString A(TEXT("Console"));
    EXPECT_TRUE(A == TEXT("CONSOLE"));
    EXPECT_FALSE(A.Equals(FString(TEXT("CONSOLE"))));
}

TEST(FStringTest, LeftMidRightClampToTheText)
{
    const FString Text(TEXT("abcdef"));
    struct FCase
    {
        FString Result;
        const TCHAR* Expected;
    };
    // Counts and positions outside the text are clamped. A negative start in Mid moves to 0
    // without shortening the count, so Mid(-2, 3) gives three characters. INT_MIN and INT_MAX are
    // there because a length minus the count, or a start plus the count, would overflow an INT.
    const FCase Cases[] = {
        {Text.Left(2), TEXT("ab")},       {Text.Left(-1), TEXT("")},       {Text.Left(99), TEXT("abcdef")},
        {Text.Left(INT_MAX), TEXT("abcdef")},
        {Text.LeftChop(2), TEXT("abcd")}, {Text.LeftChop(99), TEXT("")},   {Text.LeftChop(-3), TEXT("abcdef")},
        {Text.LeftChop(INT_MIN), TEXT("abcdef")},
        {Text.Right(2), TEXT("ef")},      {Text.Right(-1), TEXT("")},      {Text.Right(99), TEXT("abcdef")},
        {Text.Mid(2), TEXT("cdef")},      {Text.Mid(2, 2), TEXT("cd")},    {Text.Mid(4, 99), TEXT("ef")},
        {Text.Mid(-2, 3), TEXT("abc")},   {Text.Mid(9), TEXT("")},         {Text.Mid(1, -1), TEXT("")},
        {Text.Mid(INT_MAX, INT_MAX), TEXT("")},
    };
    for (const FCase& Case : Cases)
        EXPECT_TEXT_EQ(Case.Result, Case.Expected);
}

TEST(FStringTest, InStrFindsExactOccurrencesFromEitherEnd)
{
    const FString Text(TEXT("abcABCabc"));
    EXPECT_EQ(Text.InStr(TEXT("abc")), 0);
    // TRUE searches from the right end, but the index still counts from the left.
    EXPECT_EQ(Text.InStr(TEXT("abc"), TRUE), 6);
    EXPECT_EQ(Text.InStr(TEXT("ABC")), 3);
    EXPECT_EQ(Text.InStr(TEXT("xyz")), INDEX_NONE);
    EXPECT_EQ(Text.InStr(FString(TEXT("cA"))), 2);
}

TEST(FStringTest, SubstituteReplacesEveryOccurrence)
{
    const FString Text(TEXT("a.b.A.B"));
    EXPECT_TEXT_EQ(Text.Substitute(TEXT("."), TEXT("::")), TEXT("a::b::A::B"));
    EXPECT_TEXT_EQ(Text.Substitute(TEXT("a"), TEXT("x")), TEXT("x.b.A.B"));
    // TRUE makes the search ignore case. The replacement goes in as given, so "A" also becomes a
    // small "x".
    EXPECT_TEXT_EQ(Text.Substitute(TEXT("a"), TEXT("x"), TRUE), TEXT("x.b.x.B"));
    EXPECT_TEXT_EQ(Text.Substitute(TEXT("A.B"), TEXT("-"), TRUE), TEXT("-.-"));
    // An empty search text matches nothing and leaves the string as it is.
    EXPECT_TEXT_EQ(Text.Substitute(TEXT(""), TEXT("x")), Text);
    // Matches are taken from the left and do not overlap: the first two letters become "b" and the
    // third stays.
    EXPECT_TEXT_EQ(FString(TEXT("aaa")).Substitute(TEXT("aa"), TEXT("b")), TEXT("ba"));
}

TEST(FStringTest, ParseIntoArrayKeepsEmptyParts)
{
    struct FCase
    {
        const TCHAR* Text;
        const TCHAR* Delim;
        std::vector<std::string> Parts;
    };
    // Each delimiter separates two parts, even empty ones, so the four commas of ",a,,b," give
    // five parts. An empty delimiter never splits, and an empty text gives no parts rather than
    // one empty part.
    const FCase Cases[] = {
        {TEXT("a,b,c"), TEXT(","), {"a", "b", "c"}},
        {TEXT(",a,,b,"), TEXT(","), {"", "a", "", "b", ""}},
        {TEXT("a::b"), TEXT("::"), {"a", "b"}},
        {TEXT("abc"), TEXT(","), {"abc"}},
        {TEXT("abc"), TEXT(""), {"abc"}},
        {TEXT(""), TEXT(","), {}},
    };
    for (const FCase& Case : Cases)
    {
        TArray<FString> Out;
        // The old entry must be gone afterwards: the call replaces the array's contents and does
        // not append to them.
        Out.AddItem(FString(TEXT("stale")));
        EXPECT_EQ(FString(Case.Text).ParseIntoArray(Case.Delim, &Out), static_cast<INT>(Case.Parts.size()));
        std::vector<std::string> Parts;
        for (INT i = 0; i < Out.Num(); ++i)
            Parts.push_back(Out[i].ToUtf8());
        EXPECT_EQ(Parts, Case.Parts) << FString(Case.Text).ToUtf8();
    }
}

TEST(FStringTest, Utf8RoundTripsEveryPlane)
{
    const std::string Utf8 = "A\xC3\xA9\xD0\x96\xED\x95\x9C\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF"; // A é Ж 한 😀 U+10FFFF
    const FString Text = FString::FromUtf8(Utf8);
    // Four characters take one UTF-16 unit each and the last two take a surrogate pair each: 4 + 2
    // x 2 = 8.
    ASSERT_EQ(Text.Len(), 8);
    // U+1F600 less 0x10000 is 0xF600. Its upper ten bits, 0x3D, give 0xD83D and its lower ten,
    // 0x200, give 0xDE00.
    EXPECT_EQ(Text[4], 0xD83D);
    EXPECT_EQ(Text[5], 0xDE00);
    EXPECT_EQ(Text[6], 0xDBFF);
    EXPECT_EQ(Text[7], 0xDFFF);
    EXPECT_EQ(Text.ToUtf8(), Utf8);
}

TEST(FStringTest, MalformedUtf8BecomesReplacementCharacters)
{
    struct FCase
    {
        std::string Utf8;
        std::u16string Expected;
    };
    // Each rejected byte gets its own replacement character, so the cut "\xE2\x82" yields two and
    // not one for the whole sequence. Decoding resumes at the very next byte, which is why the "("
    // after a lone lead byte survives. F4 90 80 80 would be 0x110000, just past the last code
    // point.
    const FCase Cases[] = {
        {"a\x80z", u"a\uFFFDz"},                 // stray continuation byte
        {"a\xE2\x82", u"a\uFFFD\uFFFD"},         // cut at the end
        {"\xE2(z", u"\uFFFD(z"},                 // lead byte without continuation
        {"\xC0\xAF", u"\uFFFD\uFFFD"},           // overlong "/"
        {"\xE0\x80\x80", u"\uFFFD\uFFFD\uFFFD"}, // overlong NUL
        {"\xF0\x82\x82\xAC", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"}, // encoded surrogate
        {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"\xFF", u"\uFFFD"},
    };
    for (const FCase& Case : Cases)
        EXPECT_TRUE(FString::FromUtf8(Case.Utf8).View() == Case.Expected) << FString::FromUtf8(Case.Utf8).ToUtf8();

    // Surrogates without a partner have no UTF-8 form, so each is written as U+FFFD, the bytes EF
    // BF BD.
    const TCHAR LoneSurrogates[] = {0xD800, u'x', 0xDC00, 0};
    EXPECT_EQ(FString(LoneSurrogates).ToUtf8(), "\xEF\xBF\xBDx\xEF\xBF\xBD");
}

TEST(FStringTest, CyrillicFoldsOnlyUnderLanguageTypesEightAndNine)
{
    const FString Lower(TEXT("привет, world"));
    const FString Upper(TEXT("ПРИВЕТ, WORLD"));

    // Starts from the default language type, under which the Latin letters fold and the Cyrillic
    // ones do not.
    appResetHostGlobals();
    EXPECT_TEXT_EQ(Lower.Caps(), TEXT("привет, WORLD"));
    EXPECT_FALSE(Lower == Upper);
    EXPECT_EQ(appToLower(0x0416), 0x0416);

    GLanguageType = 8;
    EXPECT_TEXT_EQ(Lower.Caps(), Upper);
    EXPECT_TEXT_EQ(Upper.Locs(), Lower);
    EXPECT_TRUE(Lower == Upper);
    // Strings that compare equal must hash equal, so the hash has to follow the same language rule
    // as ==.
    EXPECT_EQ(appStrihash(*Lower), appStrihash(*Upper));
    EXPECT_EQ(appToUpper(0x0451), 0x0451); // ё lies outside the folded range.

    GLanguageType = 9;
    EXPECT_TRUE(Lower == Upper);

    GLanguageType = 7;
    EXPECT_FALSE(Lower == Upper);
    // Later tests in the process would otherwise inherit the language type. The checks above are
    // EXPECTs, which carry on after a failure, so this line is still reached.
    appResetHostGlobals();
}

// A stamp names a text: it stays while the text does and changes with every change of it, also one
// that keeps the buffer and the length; a copy or another string has its own.
TEST(FStringTest, AContentStampLastsAsLongAsTheText)
{
    const FString Long(TEXT("a text too long to be held inline"));
    // A text short enough to be held inline has the stamp 0, so 0 cannot tell two short texts
    // apart.
    EXPECT_EQ(FString(TEXT("short")).ContentStamp(), 0u);
    const QWORD Stamp = Long.ContentStamp();
    EXPECT_NE(Stamp, 0u);
    EXPECT_EQ(Long.ContentStamp(), Stamp);
    EXPECT_NE(FString(Long).ContentStamp(), Stamp);
    EXPECT_NE(FString(TEXT("another text too long to be inline")).ContentStamp(), Stamp);

    FString Moved(Long);
    const QWORD MovedStamp = Moved.ContentStamp();
    const FString Taken(std::move(Moved));
    // Moving hands the stamp over with the text, unlike copying.
    EXPECT_EQ(Taken.ContentStamp(), MovedStamp);

    const struct
    {
        const char* What;
        void (*Change)(FString& Text);
    } Changes[] = {
        {"a character written", [](FString& Text) { Text[3] = u'X'; }},
        {"emptied", [](FString& Text) { Text.Empty(); }},
        {"emptied and refilled in place", [](FString& Text) {
             // The refilled text has the old length and differs only in the case of its last
             // letter, so == would call it equal to the old one; the stamp must differ all the
             // same.
             Text.Empty();
             Text += TEXT("a text too long to be held inlinE");
         }},
        {"appended to", [](FString& Text) { Text += TEXT("!"); }},
        {"assigned a text of the same length",
         [](FString& Text) { Text = FString(TEXT("A TEXT TOO LONG TO BE HELD INLINE")); }},
        {"assigned characters", [](FString& Text) { Text.AssignChars(TEXT("a text"), 6); }},
        {"assigned a bare text", [](FString& Text) { Text = TEXT("a text too long to be held inlinf"); }},
        {"assigned a short string", [](FString& Text) { Text = FString(TEXT("short")); }},
    };
    for (const auto& Change : Changes)
    {
        // Each change works on a fresh copy, so no case sees the effect of the one before.
        FString Text(Long);
        const QWORD Before = Text.ContentStamp();
        Change.Change(Text);
        EXPECT_NE(Text.ContentStamp(), Before) << Change.What;
    }
}
