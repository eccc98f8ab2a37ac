/*
 * Glyph files are built in memory byte by byte, loaded into a font, and checked through the font's
 * lookups. Most tests pass the bytes straight to LoadGlyphs, while those that need a texture write
 * them to a temporary folder and go through LoadFont. A file starts with an optional four-byte
 * tag, two header values and a set count; each set then gives its first code, its glyph count and
 * its glyphs. A load returns 0 or -1, and a refused one must leave the font empty, even if it held
 * glyphs before.
 */
#include "Printers.h"
#include "ExactText.h"
#include "GlobalTempObjects.h"
#include "TempFolder.h"
#include "Window/NQvFont.h"
#include "Window/NCObject.h"

#include <gtest/gtest.h>

#include <fstream>

namespace
{
// The bytes of a glyph file, written field by field.
class FFontFile
{
public:
    // Exactly four bytes are written, without a terminator, so Text needs at least four
    // characters.
    FFontFile& Tag(const char* Text)
    {
        for (INT Index = 0; Index < 4; ++Index)
            Bytes.AddItem(static_cast<BYTE>(Text[Index]));
        return *this;
    }
    // The lowest byte goes first: 9 becomes 09 00 00 00. The cast to DWORD makes the shifts of a
    // negative value well defined, so -1 becomes four FF bytes.
    FFontFile& Int(INT Value)
    {
        for (INT Shift = 0; Shift < 32; Shift += 8)
            Bytes.AddItem(static_cast<BYTE>(static_cast<DWORD>(Value) >> Shift));
        return *this;
    }
    // A glyph takes sixteen bytes; in a v1.1 file the caller adds its mask as one more Int.
    FFontFile& Glyph(INT U, INT UL, INT V, INT VL) { return Int(U).Int(UL).Int(V).Int(VL); }
    // A variant table whose entry Index holds Value, every other entry -1.
    FFontFile& Variants(INT Index, INT Value)
    {
        for (INT Entry = 0; Entry < NCharSetEX::VariantCount; ++Entry)
            Int(Entry == Index ? Value : -1);
        return *this;
    }

    TArray<BYTE> Bytes;
};

FString WriteFile(const FTempFolder& Folder, const FFontFile& File)
{
    const FString Path = Folder.File("sample.fnt");
    // Binary mode matters: the U of 10 in PlainAB is a 0A byte, which text mode on Windows would
    // expand to 0D 0A. The temporary stream closes at the end of the statement, so the file is
    // complete before its path is returned.
    std::ofstream(Path.ToUtf8(), std::ios::binary)
        .write(reinterpret_cast<const char*>(File.Bytes.GetData()), File.Bytes.Num());
    return Path;
}

class BitmapFontTest : public ::testing::Test
{
protected:
    void SetUp() override { GLog->bEchoToStderr = 0; }
    void TearDown() override
    {
        // This has to run before delete, while the object still exists.
        Font->ConditionalDestroy();
        delete Font;
    }

    INT Load(const FFontFile& File)
    {
        FBufferReader Reader(File.Bytes);
        // The name given here is the one the refusal message in the log must carry.
        return Font->LoadGlyphs(Reader, TEXT("test.fnt"));
    }
    // 'A' is in the PlainAB set, so a null glyph after a failed load shows that the earlier glyphs
    // are gone too.
    void ExpectEmpty() const
    {
        EXPECT_EQ(Font->GetSetCount(), 0);
        EXPECT_EQ(Font->GetHeaderValueA(), 0);
        EXPECT_EQ(Font->GetGlyph('A'), nullptr);
        EXPECT_FALSE(Font->HasFontTexture());
    }

    NQvFont* Font = new NQvFont;
};

// A plain set of 'A' and 'B' whose glyphs sit at U 10 and 20.
FFontFile PlainAB()
{
    FFontFile File;
    File.Tag("v1.0").Int(9).Int(8).Int(1).Int('A').Int(2).Glyph(10, 6, 0, 9).Glyph(20, 6, 0, 9);
    return File;
}
}

TEST_F(BitmapFontTest, ExtendedSetCoversExactlyTheCodesItDeclares)
{
    FFontFile File;
    // One set of three glyphs from code 44032, with 7 in entry 2 of its variant table. The glyph
    // masks are 0x4, 0x1 and 0x0.
    File.Tag("v1.1").Int(11).Int(22).Int(1).Int(44032).Int(3).Variants(2, 7);
    File.Glyph(0, 12, 0, 12).Int(0x4).Glyph(12, 12, 0, 12).Int(0x1).Glyph(24, 12, 0, 12).Int(0x0);
    ASSERT_EQ(Load(File), 0);
    EXPECT_EQ(Font->GetVersion(), 1);
    EXPECT_EQ(Font->GetHeaderValueA(), 11);
    EXPECT_EQ(Font->GetHeaderValueB(), 22);
    EXPECT_EQ(Font->GetGlyph(44031), nullptr);
    // The last code is first plus count minus one, 44032 + 3 - 1 = 44034; the codes on either side
    // of the range must find nothing.
    for (INT Code = 44032; Code <= 44034; ++Code)
    {
        const FQvFontGlyph* Glyph = Font->GetGlyph(static_cast<TCHAR>(Code));
        ASSERT_NE(Glyph, nullptr) << Code;
        EXPECT_EQ(Glyph->U, (Code - 44032) * 12);
    }
    EXPECT_EQ(Font->GetGlyph(44035), nullptr);
    EXPECT_EQ(Font->GetGlyphVariantMask(44032), 0x4u);
    EXPECT_EQ(Font->GetGlyphVariantMask(44035), 0u);
    // The highest bit of the asked bits picks the table entry; the glyph must share a bit.
    EXPECT_EQ(Font->GetGlyphVariant(44032, 0x4), 7);
    // 0x5 has bits 0 and 2. The higher one picks entry 2, which holds 7, and the glyph's mask 0x4
    // shares that bit.
    EXPECT_EQ(Font->GetGlyphVariant(44032, 0x5), 7);
    EXPECT_EQ(Font->GetGlyphVariant(44032, 0x8), 0);
    EXPECT_EQ(Font->GetGlyphVariant(44034, 0x5), 0);
    EXPECT_EQ(Font->GetGlyphVariant(44032, 0), 0);
    // Bit 2 is shared here as well, but the highest bit asked for is 31, so entry 2 is not used
    // and the answer is 0.
    EXPECT_EQ(Font->GetGlyphVariant(44032, static_cast<INT>(0x80000004u)), 0);
}

TEST_F(BitmapFontTest, UntaggedFileReadsAsVersion0FromItsFirstByte)
{
    FFontFile File;
    // The first four bytes are no tag, so they must be read again as the first header value, 9.
    File.Int(9).Int(8).Int(1).Int('A').Int(1).Glyph(3, 6, 0, 9);
    ASSERT_EQ(Load(File), 0);
    EXPECT_EQ(Font->GetVersion(), 0);
    EXPECT_EQ(Font->GetHeaderValueA(), 9);
    ASSERT_NE(Font->GetGlyph('A'), nullptr);
    EXPECT_EQ(Font->GetGlyph('A')->U, 3);
    EXPECT_EQ(Font->GetGlyphVariantMask('A'), 0u);
    EXPECT_EQ(Font->GetGlyphVariant('A', 1), 0);
}

TEST_F(BitmapFontTest, AGlyphWithoutWidthOrHeightIsMissingAndLaterSetsAnswer)
{
    FFontFile File;
    File.Tag("v1.0").Int(9).Int(8).Int(3);
    // The first set covers both codes, but 'A' has no width and 'B' no height. The lookup goes on
    // to the later sets, which give 'B' a U of 3 and 'A' a U of 4.
    File.Int('A').Int(2).Glyph(1, 0, 0, 9).Glyph(2, 6, 0, 0);
    File.Int('B').Int(1).Glyph(3, 6, 0, 9);
    File.Int('A').Int(1).Glyph(4, 6, 0, 9);
    ASSERT_EQ(Load(File), 0);
    ASSERT_NE(Font->GetGlyph('A'), nullptr);
    EXPECT_EQ(Font->GetGlyph('A')->U, 4);
    ASSERT_NE(Font->GetGlyph('B'), nullptr);
    EXPECT_EQ(Font->GetGlyph('B')->U, 3);
}

// Short files and forged counts are refused whole: -1, an empty font, a line in the log.
TEST_F(BitmapFontTest, RefusesShortFilesAndImpossibleCounts)
{
    // File is taken by value and returned as a copy, so the chained calls do not touch the
    // caller's object and no reference to the parameter escapes.
    const auto Set = [](FFontFile File, INT Count) { return File.Int('A').Int(Count); };
    // Each entry breaks one thing. The cut variant table belongs to a set of zero glyphs, so only
    // the table can fail, and the extended glyph has its full table and sixteen bytes but lacks
    // the four of its mask.
    const struct
    {
        const char* Name;
        FFontFile File;
    } Cases[] = {
        {"no bytes", FFontFile()},
        {"header cut short", FFontFile().Tag("v1.0").Int(9)},
        {"negative set count", FFontFile().Tag("v1.0").Int(9).Int(8).Int(-1)},
        {"set count beyond the file", FFontFile().Tag("v1.0").Int(9).Int(8).Int(0x7FFFFFFF)},
        {"fewer sets than counted", Set(FFontFile().Tag("v1.0").Int(9).Int(8).Int(2), 1).Glyph(0, 6, 0, 9)},
        {"negative glyph count", Set(FFontFile().Tag("v1.0").Int(9).Int(8).Int(1), -5)},
        {"glyph count beyond the file", Set(FFontFile().Tag("v1.0").Int(9).Int(8).Int(1), 1000).Glyph(0, 6, 0, 9)},
        {"last glyph cut short", Set(FFontFile().Tag("v1.0").Int(9).Int(8).Int(1), 1).Int(0).Int(6)},
        {"variant table cut short", Set(FFontFile().Tag("v1.1").Int(9).Int(8).Int(1), 0).Int(1)},
        {"extended glyph without its mask", Set(FFontFile().Tag("v1.1").Int(9).Int(8).Int(1), 1).Variants(0, 0).Glyph(0, 6, 0, 9)},
    };
    for (const auto& Case : Cases)
    {
        // A good font is loaded first, so the refusal also has to clear what was there.
        ASSERT_EQ(Load(PlainAB()), 0);
        FLogCapture Log;
        EXPECT_EQ(Load(Case.File), -1) << Case.Name;
        ExpectEmpty();
        EXPECT_TRUE(Log.Contains(TEXT("Font file test.fnt refused"))) << Case.Name;
    }
}

TEST_F(BitmapFontTest, LoadsTheFileAndFindsTheTexture)
{
    FTempFolder Folder;
    const FString Path = WriteFile(Folder, PlainAB());

    ASSERT_EQ(Font->LoadFont(TEXT("SampleUI.Button.Normal"), *Path), 0);
    ASSERT_TRUE(Font->HasFontTexture());
    // The pointer is kept because the font no longer gives it out once cleared, and the mark is
    // checked after that.
    UTexture* const Texture = Font->GetFontTexture();
    EXPECT_TEXT_EQ(Texture->GetName(), TEXT("SampleUI.Button.Normal"));
    EXPECT_EQ(Font->GetGlyph('B')->U, 20);
    // The font's texture carries the native mark, which the UI compile's collection keeps.
    EXPECT_EQ(Texture->ObjectFlags & RF_NativeObject, RF_NativeObject);

    FLogCapture Log;
    EXPECT_EQ(Font->LoadFont(TEXT("SampleUI.Button.Normal"), *Folder.File("missing.fnt")), -1);
    ExpectEmpty();
    EXPECT_EQ(Texture->ObjectFlags & RF_NativeObject, 0u) << "a cleared font releases its texture's mark";

    // A texture that cannot be found leaves the glyphs without a texture.
    ASSERT_EQ(Font->LoadFont(TEXT("SampleUI.NoSuch.Texture"), *Path), 0);
    // A missing texture is not a failed load: LoadFont returned 0 and the glyphs can be looked up,
    // but there is no material to draw them with.
    EXPECT_NE(Font->GetGlyph('A'), nullptr);
    EXPECT_FALSE(Font->HasFontTexture());
    EXPECT_EQ(Font->GetFontMaterial(0), nullptr);
}

TEST_F(BitmapFontTest, MaterialsDrawTheFontTextureOnePerKindOneAndOneForTheOthers)
{
    FTempFolder Folder;
    const FString Path = WriteFile(Folder, PlainAB());
    ASSERT_EQ(Font->LoadFont(TEXT("SampleUI.Button.Normal"), *Path), 0);

    auto* KindOne = dynamic_cast<UFinalBlend*>(Font->GetFontMaterial(1));
    auto* KindTwo = dynamic_cast<UFinalBlend*>(Font->GetFontMaterial(2));
    ASSERT_NE(KindOne, nullptr);
    ASSERT_NE(KindTwo, nullptr);
    EXPECT_NE(KindOne, KindTwo);
    // Kind 0 gets the same object as kind 2; only kind 1 has its own.
    EXPECT_EQ(Font->GetFontMaterial(0), KindTwo);
    EXPECT_EQ(KindOne->Material, Font->GetFontTexture());
    EXPECT_EQ(KindOne->FrameBufferBlending, 2);
    EXPECT_EQ(KindOne->Flags & 0xFu, 0xFu);
    EXPECT_EQ(KindOne->AlphaRef, 0);
    // Both live among the host's objects kept for the rest of the run.
    const TArray<UFinalBlend*>& Kept = UGlobalTempObjects<UFinalBlend>::GetGlobalObjects();
    EXPECT_TRUE(Kept.ContainsItem(KindOne));
    EXPECT_TRUE(Kept.ContainsItem(KindTwo));

    Font->ClearFont();
    ExpectEmpty();
    EXPECT_EQ(Font->GetFontMaterial(1), nullptr);
}
