// UFontManager: the engine's TrueType fonts by name. Fonts are created from font files (FreeType),
// from the engine's bitmap fonts, or as fixed-advance fonts for layout tests; one of them is the default font, used wherever a
// drawing description names no valid font.
//
// Font files are looked up by their file name alone (any folder part of the given path is
// dropped), first in <data>/Fonts, then among the system's installed fonts (fontconfig). A
// character that a TrueType font lacks is drawn from the installed face that covers it.
#pragma once

#include "Array.h"
#include "CoreTypes.h"
#include "Font.h"
#include "FontFace.h"
#include "Malloc.h"
#include "String.h"

class UQvFont;

class CORE_API UFontManager
{
public:
    DECLARE_GMALLOC_NEW

    UFontManager() = default;
    ~UFontManager() { Clean(); }
    UFontManager(const UFontManager&) = delete;
    UFontManager& operator=(const UFontManager&) = delete;

    // Creates (or, for a name that exists, re-creates under the same identifier) a font from face
    // FaceIndex of a font file at Size pixels; an invalid identifier, with a warning, when the file
    // is not found or not readable.
    FONTID CreateFontFace(const TCHAR* Name, const TCHAR* FileName, INT Size, INT FaceIndex, const FontProperty* Property);
    // A font whose every character advances Advance pixels in lines Height pixels high.
    FONTID CreateFixedFont(const TCHAR* Name, INT Advance, INT Height);
    // A font drawn from the glyphs of an engine bitmap font, in lines Height pixels high; an
    // invalid identifier, with a warning, without a font or for a height outside 1 to 256. The
    // bitmap font must outlive the font of that name.
    FONTID CreateBitmapFont(const TCHAR* Name, UQvFont* Font, INT Height);

    // The font of that name (letter case ignored); an invalid identifier when there is none.
    FONTID GetFont(const TCHAR* Name) const;
    FString GetFontName(FONTID Font) const;
    // Makes the named font the default and Color the default text colour; 0 when there is no such font.
    UBOOL SetDefault(const TCHAR* Name, DWORD Color);
    FONTID GetDefaultFontID() const { return DefaultFont; }
    DWORD GetDefaultColor() const { return DefaultColor; }

    // Metrics of a font (0 for an unknown one): nominal height, line height, gap added between lines.
    INT GetHeight(FONTID Font) const;
    INT GetMaxHeight(FONTID Font) const;
    INT GetLineGap(FONTID Font) const;
    void SetLineGap(FONTID Font, INT LineGap);
    void SetUnderLineOffset(FONTID Font, INT Offset);

    // The face of a font, or of the default font when Font names none; null when neither exists.
    FFontFace* GetFace(FONTID Font) const;

    // Changes whenever a font, a line gap or the default font changes; no two managers, and no two
    // states of one, share a value. A text measured under one value keeps its size while it holds.
    INT GetLayoutGeneration() const { return LayoutGeneration; }

    // Drops every rendered glyph; fonts stay.
    void ClearFontCache();
    // Removes every font and the default.
    void Clean();

private:
    struct FFontEntry
    {
        FString Name;
        FONTID Id;
        FFontFace* Face = nullptr;
    };

    FONTID AddFace(const TCHAR* Name, FFontFace* Face);
    void ChangeLayout();
    const FFontEntry* FindEntry(FONTID Font) const;

    TArray<FFontEntry> Fonts;
    INT NextId = 0;
    FONTID DefaultFont;
    DWORD DefaultColor = 0xFFFFFFFF;
    INT LayoutGeneration = NewLayoutGeneration();

    static INT NewLayoutGeneration();
};
