/*
 * Checks the registry of named text styles: adding, replacing and looking up by name, and the two
 * reserved names that also set the level colour and the link font. The manager takes over a style
 * that is added under a name, and Clear puts it back to its defaults. It is a singleton, so the
 * fixture destroys it after each test to keep styles from leaking into the next.
 */
#include "Window/NStyleManager.h"

#include <gtest/gtest.h>

class FStyleManagerTest : public ::testing::Test
{
protected:
    void TearDown() override { TSingleton<NStyleManager>::DestroyObj(); }

    // The caller owns the new style until AddStyleData accepts it.
    static FontDrawInfo* MakeStyle(INT Font, DWORD Color, INT LineType = FLT_NotGiven)
    {
        return new FontDrawInfo(FONTID(Font), Color, 0, LineType, 0.f, 0);
    }

    // Bound when the fixture is constructed, which happens anew for each test, and no longer valid
    // once TearDown has destroyed the object.
    NStyleManager& Styles = *TSingleton<NStyleManager>::GetObjPtr();
};

TEST_F(FStyleManagerTest, StylesAreFoundByNameAndUnknownOrEmptyNamesGiveNone)
{
    FontDrawInfo* Title = MakeStyle(1, 0xFF102030, FLT_UnderLine);
    Styles.AddStyleData(TEXT("Title"), Title);
    EXPECT_EQ(Styles.GetStyleData(TEXT("Title")), Title);
    // Asked again, and once more after a miss, because a lookup must not depend on the one before
    // it.
    EXPECT_EQ(Styles.GetStyleData(TEXT("Title")), Title);
    EXPECT_EQ(Styles.GetStyleData(TEXT("Body")), nullptr);
    EXPECT_EQ(Styles.GetStyleData(TEXT("Title")), Title);

    FontDrawInfo* Unnamed = MakeStyle(2, 0);
    Styles.AddStyleData(TEXT(""), Unnamed);
    EXPECT_EQ(Styles.GetStyleData(TEXT("")), nullptr);
    delete Unnamed; // not taken
    Styles.AddStyleData(TEXT("Nothing"), nullptr);
    EXPECT_EQ(Styles.GetStyleData(TEXT("Nothing")), nullptr);
}

TEST_F(FStyleManagerTest, RegisteringANameAgainReplacesTheStyleEvenAfterALookup)
{
    Styles.AddStyleData(TEXT("Title"), MakeStyle(1, 0xFF000000));
    // This lookup comes before the replacement so that a remembered result would be caught as
    // stale.
    ASSERT_NE(Styles.GetStyleData(TEXT("Title")), nullptr);
    FontDrawInfo* Replacement = MakeStyle(2, 0xFF00FF00);
    Styles.AddStyleData(TEXT("Title"), Replacement);
    EXPECT_EQ(Styles.GetStyleData(TEXT("Title")), Replacement);
    // Adding the same object again must not free it as the style being replaced.
    Styles.AddStyleData(TEXT("Title"), Replacement);
    EXPECT_EQ(Styles.GetStyleData(TEXT("Title")), Replacement);
}

TEST_F(FStyleManagerTest, TheLevelColourStyleSetsTheLevelColourOnlyWithAnAlpha)
{
    EXPECT_EQ(Styles.GetStyleLevelColor(), 0xFFFFCC00u);
    // The top byte of the colour is the alpha. With 00 the level colour keeps its default, though
    // the style can still be found under its name; with 80 the colour is taken over whole.
    FontDrawInfo* NoAlpha = MakeStyle(1, 0x00FF0000);
    Styles.AddStyleData(TEXT("__SystemStyleLevelColor"), NoAlpha);
    EXPECT_EQ(Styles.GetStyleLevelColor(), 0xFFFFCC00u);
    EXPECT_EQ(Styles.GetStyleData(TEXT("__SystemStyleLevelColor")), NoAlpha);

    Styles.AddStyleData(TEXT("__SystemStyleLevelColor"), MakeStyle(1, 0x80FF0000));
    EXPECT_EQ(Styles.GetStyleLevelColor(), 0x80FF0000u);

    Styles.Clear();
    EXPECT_EQ(Styles.GetStyleLevelColor(), 0xFFFFCC00u);
    EXPECT_EQ(Styles.GetStyleData(TEXT("__SystemStyleLevelColor")), nullptr);
}

TEST_F(FStyleManagerTest, TheLinkStyleKeepsACopyOfTheLatestAsTheLinkFont)
{
    EXPECT_EQ(Styles.GetStyleLinkFont(), nullptr);
    Styles.AddStyleData(TEXT("__SystemStyleLink"), MakeStyle(1, 0xFF0000FF, FLT_UnderLine));
    // Differs from the first style in font, colour and line type, so the comparison by value below
    // shows which one was copied.
    FontDrawInfo* Second = MakeStyle(3, 0xFF00FFFF, FLT_LineThrough);
    Styles.AddStyleData(TEXT("__SystemStyleLink"), Second);

    const FontDrawInfo* Link = Styles.GetStyleLinkFont();
    ASSERT_NE(Link, nullptr);
    // A separate object with equal contents: the link font is not the registered style itself.
    EXPECT_NE(Link, Second);
    EXPECT_EQ(*Link, *Second);

    Styles.Clear();
    EXPECT_EQ(Styles.GetStyleLinkFont(), nullptr);
}
