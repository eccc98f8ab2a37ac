/*
 * Turns characters into coverage bitmaps from one of three sources: a font file read by FreeType,
 * plain blocks of a fixed size, or rectangles in a bitmap font's texture. GetGlyph looks in the
 * cache and calls RenderGlyph of the source on a miss. The source fills an FGlyph with an advance,
 * offsets and one byte of coverage per pixel. appCreateFreeTypeFace opens the file and hands the
 * FreeType library and face to the new object, which releases them in its destructor.
 */
#include "FontFace.h"

#include "Log.h"
#include "QvFont.h"
#include "SystemFonts.h"
#include "Texture.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>

namespace
{
// Sizes outside this range are refused: a size from a definition file must not make huge bitmaps.
constexpr INT MaxPixelSize = 256;

class FFreeTypeFace : public FFontFace
{
public:
    // InFace must already have its pixel size set, because the base class is given heights read
    // from the scaled metrics.
    FFreeTypeFace(FT_Library InLibrary, FT_Face InFace, INT InPixelSize)
        : FFontFace(InPixelSize, LineHeight(InFace), CeilPixels(InFace->size->metrics.ascender)), Library(InLibrary),
          Face(InFace), PixelSize(InPixelSize)
    {
    }
    ~FFreeTypeFace() override
    {
        // Faces go before the library: FT_Done_FreeType destroys what the library still holds, and
        // releasing a face after that would use freed memory.
        for (const FFallbackFace& Fallback : Fallbacks)
        {
            if (Fallback.Face)
                FT_Done_Face(Fallback.Face);
        }
        FT_Done_Face(Face);
        FT_Done_FreeType(Library);
    }
    // A copy would release the same FreeType handles a second time.
    FFreeTypeFace(const FFreeTypeFace&) = delete;
    FFreeTypeFace& operator=(const FFreeTypeFace&) = delete;

protected:
    // A character the font lacks comes from the installed face that covers it; only when none
    // does is the font's missing-glyph picture drawn.
    void RenderGlyph(TCHAR Ch, FGlyph& Out) override
    {
        FT_Face Drawn = Face;
        // FreeType returns index 0 for a character the face lacks. Control characters below 32 do
        // not start a search of the installed fonts.
        if (Ch >= 32 && FT_Get_Char_Index(Face, Ch) == 0)
        {
            if (FT_Face Fallback = FallbackFor(Ch))
                Drawn = Fallback;
        }
        // On failure Out stays empty, and GetGlyph caches it like any other glyph.
        if (FT_Load_Char(Drawn, Ch, FT_LOAD_RENDER) != 0)
            return;
        const FT_GlyphSlot Slot = Drawn->glyph;
        // FreeType counts the advance in 64ths of a pixel: 544 is 8.5 pixels.
        Out.Advance = static_cast<FLOAT>(Slot->advance.x) / 64.f;
        Out.Left = Slot->bitmap_left;
        Out.Top = Slot->bitmap_top;
        // A bitmap in another format, such as one bit per pixel, keeps its advance but gets no
        // picture.
        if (Slot->bitmap.pixel_mode != FT_PIXEL_MODE_GRAY)
            return;
        Out.Width = static_cast<INT>(Slot->bitmap.width);
        Out.Rows = static_cast<INT>(Slot->bitmap.rows);
        Out.Coverage.Add(Out.Width * Out.Rows);
        for (INT Row = 0; Row < Out.Rows; ++Row)
        {
            // Pitch is the byte distance between rows and can differ from the width, so rows are
            // copied one at a time into the packed Coverage.
            const BYTE* Source = Slot->bitmap.buffer + Row * Slot->bitmap.pitch;
            for (INT Column = 0; Column < Out.Width; ++Column)
                Out.Coverage[Row * Out.Width + Column] = Source[Column];
        }
    }

private:
    // An installed face opened at this font's size; a face FreeType cannot open is kept as null
    // so that it is tried once.
    struct FFallbackFace
    {
        FString Path;
        INT FaceIndex = 0;
        FT_Face Face = nullptr;
    };

    // Characters covered by the same file and face index share one opened face. It belongs to
    // Fallbacks, so callers must not release it.
    FT_Face FallbackFor(TCHAR Ch)
    {
        FSystemFontFace Wanted;
        if (!appFindSystemFontForChar(Ch, Wanted))
            return nullptr;
        for (const FFallbackFace& Fallback : Fallbacks)
        {
            if (Fallback.FaceIndex == Wanted.FaceIndex && Fallback.Path == Wanted.Path)
                return Fallback.Face;
        }
        // The entry is added before the file is opened, so a failure is remembered too and later
        // characters get null without another try.
        FFallbackFace& Fallback = Fallbacks[Fallbacks.AddItem(FFallbackFace{Wanted.Path, Wanted.FaceIndex, nullptr})];
        if (FT_New_Face(Library, Wanted.Path.ToUtf8().c_str(), Wanted.FaceIndex, &Fallback.Face) != 0 ||
            FT_Set_Pixel_Sizes(Fallback.Face, 0, PixelSize) != 0)
        {
            debugf(NAME_Warning, TEXT("Font %s: not a font file FreeType can read (face %d, size %d)"), *Wanted.Path,
                   Wanted.FaceIndex, PixelSize);
            // The face is set here when the file opened but refused the size.
            if (Fallback.Face)
                FT_Done_Face(Fallback.Face);
            Fallback.Face = nullptr;
        }
        return Fallback.Face;
    }

    // Rounds 64ths up to whole pixels: 833 is just over 13, so it gives 14.
    static INT CeilPixels(FT_Pos Value) { return static_cast<INT>(std::ceil(static_cast<double>(Value) / 64.0)); }
    static INT LineHeight(FT_Face Face)
    {
        // The descender is negative below the baseline, hence the sign change. Ascender 833 and
        // descender -200 round separately to 14 and 4, a line of 18.
        return CeilPixels(Face->size->metrics.ascender) + CeilPixels(-Face->size->metrics.descender);
    }

    FT_Library Library;
    FT_Face Face;
    INT PixelSize;
    TArray<FFallbackFace> Fallbacks;
};
}

const FGlyph& FFontFace::GetGlyph(TCHAR Ch)
{
    const auto Found = Glyphs.find(Ch);
    if (Found != Glyphs.end())
        return Found->second;
    // The entry exists before rendering, so a glyph that cannot be rendered is cached empty and
    // not tried again.
    FGlyph& Glyph = Glyphs[Ch];
    RenderGlyph(Ch, Glyph);
    return Glyph;
}

FFixedAdvanceFace::FFixedAdvanceFace(INT InAdvance, INT InHeight)
    : FFontFace(InHeight, InHeight, InHeight), Advance(InAdvance)
{
}

void FFixedAdvanceFace::RenderGlyph(TCHAR Ch, FGlyph& Out)
{
    Out.Advance = static_cast<FLOAT>(Advance);
    // A space, or a cell too small to leave a margin, has an advance but no picture.
    if (Ch == ' ' || Advance < 3 || GetHeight() < 3)
        return;
    // The block leaves a one-pixel margin on each side: advance 8 and height 10 give 6 by 8
    // pixels.
    Out.Left = 1;
    Out.Top = GetHeight() - 1;
    Out.Width = Advance - 2;
    Out.Rows = GetHeight() - 2;
    Out.Coverage.Add(Out.Width * Out.Rows);
    for (BYTE& Coverage : Out.Coverage)
        Coverage = 255;
}

FBitmapFontFace::FBitmapFontFace(UQvFont* InFont, INT InHeight) : FFontFace(InHeight, InHeight, InHeight), Font(InFont)
{
}

void FBitmapFontFace::RenderGlyph(TCHAR Ch, FGlyph& Out)
{
    const FQvFontGlyph* Glyph = Font->GetGlyph(Ch);
    if (!Glyph)
        Glyph = Font->GetGlyph('?');
    if (!Glyph)
    {
        // With neither the character nor a question mark in the font, a blank half the height wide
        // takes its place.
        Out.Advance = static_cast<FLOAT>(GetHeight() / 2);
        return;
    }
    // The advance is the full width, even if the picture is clipped below.
    Out.Advance = static_cast<FLOAT>(Glyph->UL);
    const UTexture* Texture = Font->GetFontTexture();
    if (!Texture)
        return;
    // The rectangle comes from a file: only the part inside the texture is read.
    const INT Left = std::max(Glyph->U, 0);
    const INT Top = std::max(Glyph->V, 0);
    // The sum is made in 64 bits because U plus UL could overflow an INT. U 250 and UL 10 in a
    // texture 256 wide end at 256, leaving 6 columns.
    const INT Right =
        static_cast<INT>(std::min(static_cast<SQWORD>(Glyph->U) + Glyph->UL, static_cast<SQWORD>(Texture->GetUSize())));
    const INT Bottom =
        static_cast<INT>(std::min(static_cast<SQWORD>(Glyph->V) + Glyph->VL, static_cast<SQWORD>(Texture->GetVSize())));
    if (Right <= Left || Bottom <= Top)
        return;
    // Clipping on the left or top shifts the picture so that the rest stays in place: U -2 gives
    // Left 0 and an offset of 2.
    Out.Left = Left - Glyph->U;
    Out.Top = GetAscent() - (Top - Glyph->V);
    Out.Width = Right - Left;
    Out.Rows = Bottom - Top;
    Out.Coverage.Add(Out.Width * Out.Rows);
    for (INT Row = 0; Row < Out.Rows; ++Row)
    {
        // Coverage is the alpha of the texture; its colours are not used.
        for (INT Column = 0; Column < Out.Width; ++Column)
            Out.Coverage[Row * Out.Width + Column] = Texture->GetPixels().At(Left + Column, Top + Row).A;
    }
}

// Returns a new face that the caller must delete, or null after a logged warning. Each face has a
// FreeType library of its own.
FFontFace* appCreateFreeTypeFace(const FString& Path, INT PixelSize, INT FaceIndex)
{
    if (PixelSize < 1 || PixelSize > MaxPixelSize || FaceIndex < 0)
    {
        debugf(NAME_Warning, TEXT("Font %s: size %d or face index %d out of range"), *Path, PixelSize, FaceIndex);
        return nullptr;
    }
    FT_Library Library = nullptr;
    if (FT_Init_FreeType(&Library) != 0)
    {
        debugf(NAME_Warning, TEXT("Font %s: FreeType could not start"), *Path);
        return nullptr;
    }
    FT_Face Face = nullptr;
    if (FT_New_Face(Library, Path.ToUtf8().c_str(), FaceIndex, &Face) != 0 || FT_Set_Pixel_Sizes(Face, 0, PixelSize) != 0)
    {
        debugf(NAME_Warning, TEXT("Font %s: not a font file FreeType can read (face %d, size %d)"), *Path, FaceIndex,
               PixelSize);
        // A face that opened but refused the size must be released before its library.
        if (Face)
            FT_Done_Face(Face);
        FT_Done_FreeType(Library);
        return nullptr;
    }
    return new FFreeTypeFace(Library, Face, PixelSize);
}
