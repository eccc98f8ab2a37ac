/*
 * Checks that a bitmap font's glyphs are cut out of the alpha channel of its texture, first
 * through FBitmapFontFace alone and then through UFontManager and a canvas. A test font serves
 * glyph rectangles from a map, and its texture gives each texel its own alpha, so a coverage value
 * tells which texel it came from. The font holds bare pointers to textures on the test's stack.
 */
#include "Engine.h"

#include <gtest/gtest.h>

#include <map>

namespace
{
// A bitmap font whose glyphs and texture a test sets.
class UTestQvFont : public UQvFont
{
    DECLARE_CLASS(UTestQvFont, UQvFont)

    UTexture* GetFontTexture() override { return Texture; }
    // The pointer leads into the map, so it is valid until that glyph is erased or the map is
    // cleared.
    const FQvFontGlyph* GetGlyph(TCHAR Ch) override
    {
        const auto Found = Glyphs.find(Ch);
        return Found != Glyphs.end() ? &Found->second : nullptr;
    }

    UTexture* Texture = nullptr;
    std::map<TCHAR, FQvFontGlyph> Glyphs;
};

// An 8 x 4 texture whose alpha is 10 x column + row.
UTexture MakeTexture()
{
    FImage Pixels(8, 4);
    for (INT Y = 0; Y < 4; ++Y)
    {
        for (INT X = 0; X < 8; ++X)
            Pixels.At(X, Y) = FColor(255, 255, 255, static_cast<BYTE>(10 * X + Y));
    }
    return UTexture(TEXT("Font"), Pixels);
}
}

IMPLEMENT_CLASS(UTestQvFont, 0, TEXT("PlatformTests"))

TEST(BitmapFontFaceTest, GlyphsAreTheTexturesAlphaInsideTheTextureOnly)
{
    UTexture Texture = MakeTexture();
    UTestQvFont* Font = new UTestQvFont;
    Font->Texture = &Texture;
    // Reaches past the right and bottom edges of the texture.
    Font->Glyphs['A'] = FQvFontGlyph{6, 4, 1, 4};
    // The four numbers are first column, width, first row and height.
    Font->Glyphs['?'] = FQvFontGlyph{0, 2, 0, 2};
    FBitmapFontFace Face(Font, 6);

    const FGlyph& A = Face.GetGlyph('A');
    EXPECT_EQ(A.Advance, 4.f);
    // The glyph asks for 4 x 4 texels from column 6, row 1, but the 8 x 4 texture has just 2
    // columns and 3 rows left there. The advance keeps the full width of 4.
    ASSERT_EQ(A.Width, 2);
    ASSERT_EQ(A.Rows, 3);
    EXPECT_EQ(A.Top, 6);
    EXPECT_EQ(A.Coverage[0], 61);
    // Row 2, column 1 of the cut is texel (7, 3): 10 x 7 + 3 = 73.
    EXPECT_EQ(A.Coverage[2 * 2 + 1], 73);
    // A character without a glyph takes that of "?".
    EXPECT_EQ(Face.GetGlyph('B').Advance, 2.f);
    EXPECT_EQ(Face.GetGlyph('B').Coverage[3], 11);

    Font->Glyphs.clear();
    // The glyphs read above are cached in the face, so a change in the font needs this call to
    // show.
    Face.ClearCache();
    // Without even a "?" the glyph is blank and advances by 3, half the height of 6.
    EXPECT_EQ(Face.GetGlyph('A').Advance, 3.f);
    EXPECT_EQ(Face.GetGlyph('A').Width, 0);
    Font->ConditionalDestroy();
    delete Font;
}

TEST(BitmapFontFaceTest, FontManagerDrawsWithTheBitmapFont)
{
    UTexture Texture = MakeTexture();
    UTestQvFont* Font = new UTestQvFont;
    Font->Texture = &Texture;
    Font->Glyphs['A'] = FQvFontGlyph{0, 3, 0, 4};
    UFontManager Fonts;
    FLogCapture Log;
    // The message is expected, so it is kept off stderr until the check is done.
    GLog->bEchoToStderr = 0;
    EXPECT_FALSE(Fonts.CreateBitmapFont(TEXT("Broken"), nullptr, 6).IsValid());
    EXPECT_TRUE(Log.Contains(TEXT("Font Broken: no bitmap font")));
    GLog->bEchoToStderr = 1;
    const FONTID Id = Fonts.CreateBitmapFont(TEXT("Pixel"), Font, 6);
    ASSERT_TRUE(Id.IsValid());
    UCanvas Canvas(10, 10, &Fonts);
    const FontDrawInfo Info(Id, 0xFFFFFFFF, 0, FLT_NotGiven, 0.f, 0);
    FTextSize Size;
    Canvas.GetTextSizeTTF(Size, TEXT("AA"), &Info, 0, 0, nullptr, 0);
    // Two glyphs that advance by 3 each.
    EXPECT_EQ(Size.Width, 6.f);
    EXPECT_EQ(Size.Height, 6.f);
    Canvas.DrawTextTTFToCanvas(0.f, 0.f, TEXT("A"), &Info, 255, 0, 0, nullptr, nullptr);
    // Drawn at the origin, texel (2, 3) lands on the same pixel with its alpha of 23; column 3
    // lies past the glyph's width.
    EXPECT_EQ(Canvas.GetImage().At(2, 3).A, 23);
    EXPECT_EQ(Canvas.GetImage().At(3, 3).A, 0);
    Fonts.Clean();
    Font->ConditionalDestroy();
    delete Font;
}
