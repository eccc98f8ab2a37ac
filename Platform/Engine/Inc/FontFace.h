// Font faces behind the font manager: a face renders the glyphs of one font at one size and
// keeps them. Three kinds: TrueType faces read with FreeType, bitmap faces drawn from an engine
// bitmap font's texture, and the fixed-advance face whose every character has the same advance
// and draws as a block, for exact layout tests.
#pragma once

#include "Array.h"
#include "CoreTypes.h"
#include "Font.h"
#include "Malloc.h"
#include "String.h"

#include <unordered_map>

// A rendered glyph: its advance in pixels and its coverage bitmap (Width x Rows bytes, 0 to 255),
// placed Left pixels right of the pen and Top pixels above the baseline.
struct FGlyph
{
    FLOAT Advance = 0.f;
    INT Left = 0;
    INT Top = 0;
    INT Width = 0;
    INT Rows = 0;
    TArray<BYTE> Coverage;
};

class CORE_API FFontFace
{
public:
    DECLARE_GMALLOC_NEW

    virtual ~FFontFace() = default;

    // The glyph of Ch, rendered on first use; a character the font lacks gets the font's
    // missing-glyph picture.
    const FGlyph& GetGlyph(TCHAR Ch);
    void ClearCache() { Glyphs.clear(); }

    // Nominal height (the size asked for), line height, and the baseline's distance from the top
    // of a line, in pixels.
    INT GetHeight() const { return Height; }
    INT GetMaxHeight() const { return MaxHeight; }
    INT GetAscent() const { return Ascent; }

    INT LineGap = 0;
    INT UnderLineOffset = 1;
    FontProperty Property;

protected:
    FFontFace(INT InHeight, INT InMaxHeight, INT InAscent) : Height(InHeight), MaxHeight(InMaxHeight), Ascent(InAscent) {}
    virtual void RenderGlyph(TCHAR Ch, FGlyph& Out) = 0;

private:
    INT Height;
    INT MaxHeight;
    INT Ascent;
    std::unordered_map<TCHAR, FGlyph, std::hash<TCHAR>, std::equal_to<TCHAR>, TStdAllocator<std::pair<const TCHAR, FGlyph>>>
        Glyphs;
};

// Every character advances by Advance pixels and lines are Height pixels high; a character other
// than the blank draws as a solid block one pixel inside its cell.
class CORE_API FFixedAdvanceFace : public FFontFace
{
public:
    FFixedAdvanceFace(INT InAdvance, INT InHeight);

protected:
    void RenderGlyph(TCHAR Ch, FGlyph& Out) override;

private:
    INT Advance;
};

class UQvFont;

// A bitmap font of the engine: the glyphs are rectangles of the font's texture, whose alpha is the
// coverage; each glyph is drawn from the top of its line (Height pixels high) and advances by its
// width. A character without a glyph takes the glyph of "?", or a blank half a line wide. The face
// does not own the font, which must outlive it.
class CORE_API FBitmapFontFace : public FFontFace
{
public:
    FBitmapFontFace(UQvFont* InFont, INT InHeight);

protected:
    void RenderGlyph(TCHAR Ch, FGlyph& Out) override;

private:
    UQvFont* Font;
};

// Opens face FaceIndex of the font file at Path with FreeType at PixelSize pixels; null, with a
// warning, when the file is not a font FreeType can read.
CORE_API FFontFace* appCreateFreeTypeFace(const FString& Path, INT PixelSize, INT FaceIndex);
