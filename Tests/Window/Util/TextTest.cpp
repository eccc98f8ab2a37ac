/*
 * Checks the text helpers of NWndUtil: measuring width in narrow units, Hangul endings, searching
 * and splitting text, masking, and translating anchor and enumeration names to values and back.
 * Most tests run a table of cases through one helper. The last part wraps text on a canvas with a
 * fixed-width font, so that the point where a text gets shortened can be worked out by hand.
 */
#include "WindowUtilTest.h"

#include "ExactText.h"
#include "ObjectEnum.h"
#include "Binding/UIEventManager.h"

#include <initializer_list>
#include <vector>

using FTextTest = FWindowUtilTest;

TEST_F(FTextTest, NativeLengthCountsNarrowCharactersOnceAndAllOthersTwice)
{
    struct FCase
    {
        const TCHAR* Text;
        INT Expected;
    };
    // Each character adds 1 or 2, so the sum shows which side of an edge it falls on: U+0020 and
    // U+024F add 1 each and U+0250 adds 2, giving 4.
    const FCase Cases[] = {
        {TEXT("ab\tc"), 5},                 // a control character is wide
        {TEXT("Sixteen letters!"), 16},
        {TEXT("한국어"), 6},                 // Hangul
        {TEXT("漢字"), 4},                   // CJK
        {TEXT("Ωμ"), 4},                    // Greek is outside the narrow ranges
        {TEXT("Привет"), 6},                // basic Cyrillic
        {TEXT("Ёё"), 4},                    // Cyrillic beyond the basic block
        {TEXT("\u0020\u024F\u0250"), 4},    // edges of Latin Extended
        {TEXT("\u1E00\u1EFF\u20A0\u20CF\u20D0"), 6},
        {TEXT("\u2C60\u2C7F\uA720\uA7FF"), 4},
        {TEXT("\uFF61\uFFDC\uFFDD\uFFE8\uFFEE\uFFEF"), 8},
        {TEXT(""), 0},
        {nullptr, 0},
    };
    for (const FCase& Case : Cases)
        EXPECT_EQ(NWndUtil::GetNativeStrLen(Case.Text), Case.Expected) << Utf8(FString(Case.Text));

    // Counting stops at the first zero, so the b behind it is not seen.
    const TCHAR Embedded[] = {u'a', 0, u'b', 0};
    EXPECT_EQ(NWndUtil::GetNativeStrLen(Embedded), 1);
}

TEST_F(FTextTest, FinalConsonantCheckIsZeroOnlyForSyllablesWithOne)
{
    // Syllables run from 0xAC00 to 0xD7A3 in runs of 28, and the first of each run has no final
    // consonant. 0xAC1C is 28 past the start and gives 1; 0xAC1B is 27 past it and gives 0.
    // Characters outside the syllables also give 1.
    const std::pair<TCHAR, INT> Cases[] = {
        {0xAC00, 1}, // first syllable: no final consonant
        {0xAC01, 0},
        {0xAC1C, 1}, // next run of 28
        {0xAC1B, 0},
        {0xD7A3, 0}, // last syllable
        {0xD7A4, 1}, // past the syllables
        {0xABFF, 1},
        {u'A', 1},
        {u'1', 1},
    };
    for (const auto& [Ch, Expected] : Cases)
        EXPECT_EQ(NWndUtil::Han_ChongSung_AType_Check(Ch), Expected) << static_cast<INT>(Ch);
}

TEST_F(FTextTest, StrstrWspMatchesWithBlanksSkippedInBoth)
{
    struct FCase
    {
        const TCHAR* Pattern;
        const TCHAR* Text;
        bool bFound;
        INT Start;
        INT End;
    };
    // Start and End are positions in the text with its blanks counted, and End is one past the
    // match: in "xa  by" the a is at 1 and the b at 4, so the match is 1 to 5. A pattern with
    // nothing but blanks matches nothing.
    const FCase Cases[] = {
        {TEXT("a b"), TEXT("xa  by"), true, 1, 5},
        {TEXT("ab"), TEXT("a b"), true, 0, 3},
        {TEXT(" ab "), TEXT("  ab  "), true, 2, 4},
        {TEXT("aab"), TEXT("aaab"), true, 1, 4}, // restarts after the previous start
        {TEXT("abc"), TEXT("ab"), false, 0, 0},
        {TEXT("b"), TEXT("abc"), true, 1, 2},
        {TEXT("B"), TEXT("abc"), false, 0, 0},
        {TEXT("   "), TEXT("a b"), false, 0, 0},
        {TEXT(""), TEXT("abc"), false, 0, 0},
        {TEXT("a"), TEXT(""), false, 0, 0},
        {nullptr, TEXT("abc"), false, 0, 0},
        {TEXT("a"), nullptr, false, 0, 0},
    };
    for (const FCase& Case : Cases)
    {
        INT Start = -1;
        INT End = -1;
        const bool bFound = NWndUtil::StrstrWsp(Case.Pattern, Case.Text, Start, End);
        EXPECT_EQ(bFound, Case.bFound) << Utf8(FString(Case.Pattern)) << " in " << Utf8(FString(Case.Text));
        // The positions are checked just for a match; the zeros in the other cases are fillers.
        if (Case.bFound)
        {
            EXPECT_EQ(Start, Case.Start) << Utf8(FString(Case.Pattern));
            EXPECT_EQ(End, Case.End) << Utf8(FString(Case.Pattern));
        }
    }
}

TEST_F(FTextTest, GetLeftStringWalksSeparatedTokensInPlace)
{
    FString Source(TEXT("\bfirst  \bsecond\b \bthird "));
    // The function cuts tokens inside the text it is given, so it needs a writable copy, and the
    // view brings no terminating zero of its own.
    std::vector<TCHAR> Buffer(Source.View().begin(), Source.View().end());
    Buffer.push_back(0);

    std::vector<std::string> Tokens;
    TCHAR* Rest = Buffer.data();
    TCHAR* Token = nullptr;
    while (*Rest)
    {
        Token = nullptr;
        // Returns where the next token starts; the loop ends when that is the terminating zero.
        Rest = NWndUtil::GetLeftString(Rest, Token);
        ASSERT_NE(Token, nullptr);
        Tokens.push_back(Utf8(FString(Token)));
    }
    // The blank token keeps its first character; the trailing blanks of the others are cut.
    EXPECT_EQ(Tokens, (std::vector<std::string>{"first", "second", " ", "third"}));

    TCHAR Empty[] = {0};
    Token = nullptr;
    // With nothing to split, the same pointer comes back and the token is left as it was.
    EXPECT_EQ(NWndUtil::GetLeftString(Empty, Token), Empty);
    EXPECT_EQ(Token, nullptr);
    EXPECT_EQ(NWndUtil::GetLeftString(nullptr, Token), nullptr);
}

TEST_F(FTextTest, PasswordAndNewLineTexts)
{
    // One star for each character, wide or narrow: five narrow ones and one Hangul syllable give
    // six.
    EXPECT_EQ(Utf8(NWndUtil::GetPasswordString(TEXT("pass 한"))), "******");
    EXPECT_EQ(Utf8(NWndUtil::GetPasswordString(TEXT(""))), "");
    // A backslash followed by n becomes a carriage return and line feed. A backslash before
    // something else or at the end stays, and so does a real line feed.
    EXPECT_EQ(Utf8(NWndUtil::GetNewLineString(TEXT("a\\nb\\n\\"))), "a\r\nb\r\n\\");
    EXPECT_EQ(Utf8(NWndUtil::GetNewLineString(TEXT("n\\ \n"))), "n\\ \n");
}

TEST_F(FTextTest, AnchorNamesAndValuesTranslateBothWays)
{
    const char* Names[] = {"TopLeft",    "TopCenter",    "TopRight",    "CenterLeft", "CenterCenter",
                           "CenterRight", "BottomLeft", "BottomCenter", "BottomRight"};
    for (INT Value = 1; Value <= 9; ++Value)
    {
        // The values run from 1 to 9 row by row, while the array starts at 0.
        EXPECT_EQ(Utf8(NWndUtil::GetAnchorType2Text(Value)), Names[Value - 1]);
        EXPECT_EQ(NWndUtil::GetText2AnchorType(FString::FromUtf8(Names[Value - 1])), Value);
    }
    // Names match regardless of case. An unknown or empty name gives ANCHOR_None, and a value
    // outside 1 to 9 gives an empty text.
    EXPECT_EQ(NWndUtil::GetText2AnchorType(TEXT("bottomright")), ANCHOR_BottomRight);
    EXPECT_EQ(NWndUtil::GetText2AnchorType(TEXT("Middle")), ANCHOR_None);
    EXPECT_EQ(NWndUtil::GetText2AnchorType(TEXT("")), ANCHOR_None);
    EXPECT_EQ(Utf8(NWndUtil::GetAnchorType2Text(0)), "");
    EXPECT_EQ(Utf8(NWndUtil::GetAnchorType2Text(10)), "");
}

namespace
{
// Enumerations of the UI scripts' class, one also declared (in another order) outside it, and one
// declared only outside it.
void DeclareEnumLookupEnums()
{
    const auto Names = [](std::initializer_list<const TCHAR*> List) {
        TArray<FName> Out;
        for (const TCHAR* Name : List)
            Out.AddItem(FName(Name));
        return Out;
    };
    UObject* const Elsewhere = UObject::GetTransientPackage();
    // Static, so that the enumerations outlive this call and are built once even if it is
    // repeated.
    static UEnum Colours(EC_NativeConstructor, UUIEventManager::StaticClass(), TEXT("ELookupColour"),
                         Names({TEXT("LC_Red"), TEXT("LC_Green"), TEXT("LC_Blue")}));
    static UEnum SharedOutside(EC_NativeConstructor, Elsewhere, TEXT("ELookupShared"),
                               Names({TEXT("LS_First"), TEXT("LS_Second")}));
    // The order is reversed against the one outside, so the value tells which was found: LS_First
    // is 1 here and 0 there.
    static UEnum SharedInside(EC_NativeConstructor, UUIEventManager::StaticClass(), TEXT("ELookupShared"),
                              Names({TEXT("LS_Second"), TEXT("LS_First")}));
    static UEnum OutsideOnly(EC_NativeConstructor, Elsewhere, TEXT("ELookupOutside"),
                             Names({TEXT("LO_First"), TEXT("LO_Second")}));
}
}

TEST_F(FTextTest, EnumerationsAreLookedUpAmongThoseOfTheUIScriptsClass)
{
    DeclareEnumLookupEnums();
    struct FCase
    {
        const TCHAR* Enum;
        const TCHAR* Text;
        INT Value;
    };
    const FCase Found[] = {
        {TEXT("ELookupColour"), TEXT("LC_Red"), 0},    {TEXT("ELookupColour"), TEXT("LC_Blue"), 2},
        {TEXT("elookupcolour"), TEXT("LC_Green"), 1},  {TEXT("ELookupShared"), TEXT("LS_First"), 1},
        {TEXT("ELookupShared"), TEXT("LS_Second"), 0},
    };
    for (const FCase& Case : Found)
    {
        EXPECT_EQ(NWndUtil::GetText2Enum(Case.Enum, Case.Text), Case.Value) << Utf8(Case.Enum);
        EXPECT_TEXT_EQ(NWndUtil::GetEnum2Text(Case.Enum, Case.Value), FString(Case.Text));
    }
    EXPECT_EQ(NWndUtil::GetText2Enum(TEXT("ELookupColour"), TEXT("lc_blue")), 2);

    // The values are used for the opposite lookup, which must fail too: 3 is one past LC_Blue, and
    // -1 lies below the first entry.
    const FCase Missing[] = {
        {TEXT("ELookupOutside"), TEXT("LO_Second"), 1}, {TEXT("ELookupNowhere"), TEXT("LC_Red"), 0},
        {TEXT("ELookupColour"), TEXT("LC_Purple"), 3},  {TEXT("ELookupColour"), TEXT(""), -1},
    };
    for (const FCase& Case : Missing)
    {
        EXPECT_EQ(NWndUtil::GetText2Enum(Case.Enum, Case.Text), INDEX_NONE) << Utf8(Case.Text);
        EXPECT_TRUE(NWndUtil::GetEnum2Text(Case.Enum, Case.Value).IsEmpty()) << Case.Value;
    }
}

// A canvas with a font of 10-pixel characters in 20-pixel lines.
class FEllipsisTest : public FWindowUtilTest
{
protected:
    void SetUp() override
    {
        FWindowUtilTest::SetUp();
        Info.Font = Fonts.CreateFixedFont(TEXT("Fixed"), 10, 20);
        // The test needs the canvas for measuring, not for its pixels.
        Canvas.SetRasterize(0);
    }

    // Declared before Canvas, which is given its address and is destroyed first.
    UFontManager Fonts;
    UCanvas Canvas{64, 64, &Fonts};
    FontDrawInfo Info;
};

TEST_F(FEllipsisTest, ShortensFromTheEndAndEndsInTwoDotsUntilTheWrappedTextFits)
{
    struct FCase
    {
        const char* Text;
        INT MaxHeight;
        const char* Expected;
    };
    // Five characters fit a line of 50 pixels.
    const FCase Cases[] = {
        {"abcde", 20, "abcde"},        // fits: unchanged
        {"abcdefgh", 20, "abc.."},     // two lines shortened to one
        {"abcdefghijklm", 40, "abcdefgh.."},
        {"abcdefgh", 0, ".."},         // a text that never fits ends as two dots
        {"ab", 0, "ab"},               // 2 characters are never measured
    };
    for (const FCase& Case : Cases)
    {
        const FString Result =
            NWndUtil::EllipsisStringMultiline(FString::FromUtf8(Case.Text), 50, Case.MaxHeight, &Info, Canvas);
        EXPECT_EQ(Utf8(Result), Case.Expected) << Case.Text << " in " << Case.MaxHeight;
    }
}
