#include "TextTest.h"

#include <string>
#include <vector>

namespace
{
using FLines = std::vector<std::u16string>;

constexpr INT Thai = 5;

struct FSplitCase
{
    const char* Name;
    std::u16string Text;
    DWORD Width;
    UBOOL bWordWrap;
    INT Language;
    FLines Expected;
};

FLines Split(const TCHAR* Text, DWORD Width)
{
    FLines Lines;
    for (const TCHAR* Line = NCGDevice::DivideStringWithWidth(Text, Width); Line;
         Line = NCGDevice::NextStringWithWidth(Width))
        Lines.emplace_back(Line);
    return Lines;
}

class TextSplitTest : public FTextTest, public ::testing::WithParamInterface<FSplitCase>
{
};

using TextSplitLimitTest = FTextTest;
}

// Every character of the fixed font is 10 pixels wide.
TEST_P(TextSplitTest, SplitsIntoLinesThatFitTheWidth)
{
    const FSplitCase& Case = GetParam();
    GEnglishCountry = Case.bWordWrap;
    GLanguageType = Case.Language;
    EXPECT_EQ(Split(Case.Text.c_str(), Case.Width), Case.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextSplitTest,
    ::testing::Values(
        // Two words, the width ending inside the second.
        FSplitCase{"WordsWrapped", u"ab cd", 35, 1, 0, {u"ab", u" cd"}},
        FSplitCase{"WordsNotWrapped", u"ab cd", 35, 0, 0, {u"ab ", u"cd"}},
        FSplitCase{"NoSpaces", u"abcdef", 25, 1, 0, {u"ab", u"cd", u"ef"}},
        FSplitCase{"SpaceFirstIsNoCut", u" abcd", 25, 1, 0, {u" a", u"bc", u"d"}},
        FSplitCase{"LineFeedEndsAndStays", u"ab\ncd", 100, 0, 0, {u"ab\n", u"cd"}},
        FSplitCase{"CarriageReturnStaysTabDropped", u"a\rb\tc", 100, 0, 0, {u"a\rbc"}},
        // Link markers and other control characters of tags take no room and are dropped; the
        // blank the line is cut at is found again behind them.
        FSplitCase{"TagsDropped", u"\x08x\x1b\x08 yz", 25, 1, 0, {u"x", u" y", u"z"}},
        FSplitCase{"CutAfterDroppedTab", u"a\tb cd", 35, 1, 0, {u"ab", u" cd"}},
        FSplitCase{"MarkupMeasuredAsText", u"<b>x</b>", 40, 0, 0, {u"<b>x", u"</b>"}},
        FSplitCase{"NarrowerThanOneGlyph", u"abc", 5, 0, 0, {}},
        FSplitCase{"Empty", u"", 100, 0, 0, {}},
        // Thai cells: a consonant with a vowel and a tone above it is one cell, 10 wide.
        FSplitCase{"ThaiCells", u"\u0e01\u0e34\u0e48\u0e07", 15, 0, Thai, {u"\u0e01\u0e34\u0e48", u"\u0e07"}},
        FSplitCase{"ThaiLeadingVowel", u"\u0e40\u0e01\u0e01", 25, 1, Thai, {u"\u0e40\u0e01", u"\u0e01"}},
        FSplitCase{"ThaiLineFeed", u"\u0e01\n\u0e01", 100, 0, Thai, {u"\u0e01\n", u"\u0e01"}},
        // A control cell is taken whatever the total, and its width counts against the next cell.
        FSplitCase{"ThaiCarriageReturnCounts", u"\u0e01\r\u0e01", 25, 0, Thai, {u"\u0e01\r", u"\u0e01"}},
        FSplitCase{"ThaiTabCounts", u"\u0e01\t\u0e01", 25, 0, Thai, {u"\u0e01\t", u"\u0e01"}},
        FSplitCase{"ThaiNarrowerThanOneCell", u"\u0e01", 5, 0, Thai, {}}),
    [](const ::testing::TestParamInfo<FSplitCase>& Info) { return std::string(Info.param.Name); });

TEST_F(TextSplitLimitTest, KeepsAtMost2047CharactersOfTheText)
{
    const std::u16string Long(3000, u'a');
    const FLines Lines = Split(Long.c_str(), 0xFFFFFFFF);
    ASSERT_EQ(Lines.size(), 1u);
    EXPECT_EQ(Lines[0].size(), 2047u);
}

TEST_F(TextSplitLimitTest, NeedsTheConsoleCanvasAndAText)
{
    EXPECT_EQ(NCGDevice::DivideStringWithWidth(nullptr, 100), nullptr);
    UCanvas* Saved = GConsoleCanvas;
    GConsoleCanvas = nullptr;
    EXPECT_EQ(NCGDevice::DivideStringWithWidth(TEXT("abc"), 100), nullptr);
    GConsoleCanvas = Saved;
}

TEST(CharClusterTest, CountsTheBaseAndItsMarksButNotTheReplacementOrSingleSlots)
{
    const struct
    {
        WORD Slots[8];
        INT Length;
    } Cases[] = {
        {{0, 0, 0, 0, 0, 0, 0, u'a'}, 1},
        {{u'x', 0, u'y', 0, 0, 0, 0, 0}, 1},
        {{0, 0x0e01, 0, 0, 0, 0, 0, 0}, 1},
        {{0x0e40, 0x0e01, 0x0e34, 0x0e38, 0x0e48, 0x0e4c, 0x0e47, 0}, 6},
    };
    for (const auto& Case : Cases)
    {
        FThaiCharCell Cell;
        std::copy(std::begin(Case.Slots), std::end(Case.Slots), Cell.Slots);
        EXPECT_EQ(CharCluster::GetLength(Cell), Case.Length);
    }
}

// With a TrueType font the lines are as long as the measured advances allow: each fits, the next
// character would not, and together they give back the text.
TEST_F(TextSplitLimitTest, RealGlyphsFillEachLineToTheWidth)
{
    ASSERT_TRUE(Fonts()->CreateFontFace(TEXT("Sans"), TEXT("DejaVuSans.ttf"), 13, 0, nullptr).IsValid());
    ASSERT_TRUE(Fonts()->SetDefault(TEXT("Sans"), 0xFFFFFFFF));
    const std::u16string Text = u"The quick brown fox jumps over the lazy dog";
    const DWORD Width = 60;
    const auto Advance = [](TCHAR Ch)
    {
        FTextSize Size;
        NCGDevice::GetCharSize(Ch, Size, FONTID());
        return Size.Width;
    };
    const FLines Lines = Split(Text.c_str(), Width);
    ASSERT_GT(Lines.size(), 2u);
    std::u16string Joined;
    for (size_t Index = 0; Index < Lines.size(); ++Index)
    {
        FLOAT LineWidth = 0.f;
        for (const TCHAR Ch : Lines[Index])
            LineWidth += Advance(Ch);
        EXPECT_LE(LineWidth, static_cast<FLOAT>(Width)) << Index;
        if (Index + 1 < Lines.size())
        {
            EXPECT_GT(LineWidth + Advance(Lines[Index + 1][0]), static_cast<FLOAT>(Width)) << Index;
        }
        Joined += Lines[Index];
    }
    EXPECT_EQ(Joined, Text);
}
