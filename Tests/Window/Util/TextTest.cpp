#include "WindowUtilTest.h"

#include <vector>

using FTextTest = FWindowUtilTest;

TEST_F(FTextTest, NativeLengthCountsNarrowCharactersOnceAndAllOthersTwice)
{
    struct FCase
    {
        const TCHAR* Text;
        INT Expected;
    };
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

    const TCHAR Embedded[] = {u'a', 0, u'b', 0};
    EXPECT_EQ(NWndUtil::GetNativeStrLen(Embedded), 1);
}

TEST_F(FTextTest, FinalConsonantCheckIsZeroOnlyForSyllablesWithOne)
{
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
    std::vector<TCHAR> Buffer(Source.View().begin(), Source.View().end());
    Buffer.push_back(0);

    std::vector<std::string> Tokens;
    TCHAR* Rest = Buffer.data();
    TCHAR* Token = nullptr;
    while (*Rest)
    {
        Token = nullptr;
        Rest = NWndUtil::GetLeftString(Rest, Token);
        ASSERT_NE(Token, nullptr);
        Tokens.push_back(Utf8(FString(Token)));
    }
    // The blank token keeps its first character; the trailing blanks of the others are cut.
    EXPECT_EQ(Tokens, (std::vector<std::string>{"first", "second", " ", "third"}));

    TCHAR Empty[] = {0};
    Token = nullptr;
    EXPECT_EQ(NWndUtil::GetLeftString(Empty, Token), Empty);
    EXPECT_EQ(Token, nullptr);
    EXPECT_EQ(NWndUtil::GetLeftString(nullptr, Token), nullptr);
}

TEST_F(FTextTest, PasswordAndNewLineTexts)
{
    EXPECT_EQ(Utf8(NWndUtil::GetPasswordString(TEXT("pass 한"))), "******");
    EXPECT_EQ(Utf8(NWndUtil::GetPasswordString(TEXT(""))), "");
    EXPECT_EQ(Utf8(NWndUtil::GetNewLineString(TEXT("a\\nb\\n\\"))), "a\r\nb\r\n\\");
    EXPECT_EQ(Utf8(NWndUtil::GetNewLineString(TEXT("n\\ \n"))), "n\\ \n");
}

TEST_F(FTextTest, AnchorNamesAndValuesTranslateBothWays)
{
    const char* Names[] = {"TopLeft",    "TopCenter",    "TopRight",    "CenterLeft", "CenterCenter",
                           "CenterRight", "BottomLeft", "BottomCenter", "BottomRight"};
    for (INT Value = 1; Value <= 9; ++Value)
    {
        EXPECT_EQ(Utf8(NWndUtil::GetAnchorType2Text(Value)), Names[Value - 1]);
        EXPECT_EQ(NWndUtil::GetText2AnchorType(FString::FromUtf8(Names[Value - 1])), Value);
    }
    EXPECT_EQ(NWndUtil::GetText2AnchorType(TEXT("bottomright")), ANCHOR_BottomRight);
    EXPECT_EQ(NWndUtil::GetText2AnchorType(TEXT("Middle")), ANCHOR_None);
    EXPECT_EQ(NWndUtil::GetText2AnchorType(TEXT("")), ANCHOR_None);
    EXPECT_EQ(Utf8(NWndUtil::GetAnchorType2Text(0)), "");
    EXPECT_EQ(Utf8(NWndUtil::GetAnchorType2Text(10)), "");
}

// A canvas with a font of 10-pixel characters in 20-pixel lines.
class FEllipsisTest : public FWindowUtilTest
{
protected:
    void SetUp() override
    {
        FWindowUtilTest::SetUp();
        Info.Font = Fonts.CreateFixedFont(TEXT("Fixed"), 10, 20);
        Canvas.SetRasterize(0);
    }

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
