// Measuring without keeping glyphs, and the font manager's layout generation that tells a
// measured caption when it must be measured again.
#include "Engine.h"
#include "TextLayout.h"

#include <functional>
#include <gtest/gtest.h>

namespace
{
struct FMeasureCase
{
    const TCHAR* Text;
    INT WrapWidth;
    // The x at which the first line starts, as for a text that continues a line.
    INT FirstLineX;
    UBOOL bWithSections;
};

class TextMeasureTest : public ::testing::TestWithParam<FMeasureCase>
{
protected:
    void SetUp() override
    {
        Fonts.CreateFixedFont(TEXT("Narrow"), 7, 12);
        // The fonts differ in advance, height and line gap, so a pass that measured a section with
        // the wrong font would give other sizes.
        Wide = Fonts.CreateFixedFont(TEXT("Wide"), 11, 16);
        Fonts.SetLineGap(Wide, 3);
        ASSERT_TRUE(Fonts.SetDefault(TEXT("Narrow"), 0xFFFFFFFF));
        FFontSection Section;
        // The index is inclusive: characters 0 to 2 are wide.
        Section.LastIndex = 2;
        Section.Info.Font = Wide;
        Sections.AddItem(Section);
    }

    UFontManager Fonts;
    FONTID Wide;
    TArray<FFontSection> Sections;
};
}

TEST_P(TextMeasureTest, MeasuringOnlyGivesTheSizesOfTheFullLayout)
{
    const FMeasureCase& Case = GetParam();
    const TArray<FFontSection>* UsedSections = Case.bWithSections ? &Sections : nullptr;
    const FontDrawInfo Info;
    const FTextLayout Full(Fonts, Case.Text, &Info, UsedSections, Case.WrapWidth, Case.FirstLineX);
    // The last argument, 0, asks for sizes only; the layout above leaves it out and keeps its
    // glyphs.
    const FTextLayout Measured(Fonts, Case.Text, &Info, UsedSections, Case.WrapWidth, Case.FirstLineX, 0);
    EXPECT_EQ(Measured.GetSize().Width, Full.GetSize().Width);
    EXPECT_EQ(Measured.GetSize().Height, Full.GetSize().Height);
    EXPECT_EQ(Measured.GetEndX(), Full.GetEndX());
    EXPECT_EQ(Measured.GetLineBreaks(), Full.GetLineBreaks());
    EXPECT_EQ(Measured.GetGlyphs().Num(), 0);
}

// The last row joins a section, wrapping, a start offset and a control character, where two
// separate passes would most easily drift apart.
INSTANTIATE_TEST_SUITE_P(Texts, TextMeasureTest,
                         ::testing::Values(FMeasureCase{TEXT(""), 0, 0, 0}, FMeasureCase{TEXT("Close"), 0, 0, 0},
                                           FMeasureCase{TEXT("one\ntwo three"), 0, 5, 0},
                                           FMeasureCase{TEXT("wraps after a few characters"), 40, 0, 0},
                                           FMeasureCase{TEXT("wide then narrow\tcontrol"), 60, 3, 1}));

TEST(FontLayoutGenerationTest, EveryChangeThatMovesTextGivesANewGeneration)
{
    UFontManager Fonts;
    const FONTID Font = Fonts.CreateFixedFont(TEXT("Fixed"), 7, 12);
    // The changes run in this order on one manager: the default needs the font "Other" made by the
    // first, and cleaning comes last because it drops the fonts the others use.
    const std::pair<const char*, std::function<void()>> Changes[] = {
        {"new font", [&] { Fonts.CreateFixedFont(TEXT("Other"), 9, 14); }},
        {"font re-created", [&] { Fonts.CreateFixedFont(TEXT("Fixed"), 8, 12); }},
        {"default", [&] { Fonts.SetDefault(TEXT("Other"), 0xFF00FF00); }},
        {"line gap", [&] { Fonts.SetLineGap(Font, 2); }},
        {"cleaned", [&] { Fonts.Clean(); }},
    };
    for (const auto& [Name, Change] : Changes)
    {
        // Read anew before each change, so that every change has to move the generation by itself.
        const INT Before = Fonts.GetLayoutGeneration();
        Change();
        EXPECT_NE(Fonts.GetLayoutGeneration(), Before) << Name;
    }
    // Dropping rendered glyphs moves no text.
    const INT Settled = Fonts.GetLayoutGeneration();
    Fonts.ClearFontCache();
    EXPECT_EQ(Fonts.GetLayoutGeneration(), Settled);
}

TEST(FontLayoutGenerationTest, NoTwoManagersShareAGeneration)
{
    UFontManager First;
    First.CreateFixedFont(TEXT("Fixed"), 7, 12);
    UFontManager Second;
    // Here the managers have had a different number of changes; below they have had the same call
    // each. Counters kept per manager from a common start would pass this check and fail the
    // second one.
    EXPECT_NE(First.GetLayoutGeneration(), Second.GetLayoutGeneration());
    Second.CreateFixedFont(TEXT("Fixed"), 7, 12);
    EXPECT_NE(First.GetLayoutGeneration(), Second.GetLayoutGeneration());
}
