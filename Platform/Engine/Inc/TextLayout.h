// FTextLayout: places the characters of a text in lines, as the canvas draws and measures it.
// A line feed starts a new line; other characters below 32 take no room. With a wrap width
// above 0 a character that would end beyond it starts a new line (unless it is the first thing
// on its line); with GEnglishCountry set the line breaks instead at its last blank after the
// line's start, and the words after the blank begin the next line; in the other clients at its
// last place where FLineBreaks lets a line begin (a number moves to the next line whole). The
// first line starts FirstLineX pixels to the right. A line steps down by the main font's height
// plus its line gap (at least the face's line height) and is as high as the face's line height.
#pragma once

#include "Array.h"
#include "CoreRecords.h"
#include "CoreTypes.h"
#include "Font.h"
#include "FontFace.h"
#include "FontManager.h"

struct FLaidOutGlyph
{
    const FGlyph* Glyph = nullptr;
    FFontFace* Face = nullptr;
    FColor Color;
    INT LineType = FLT_NotGiven;
    FLOAT X = 0.f;
    INT Line = 0;
};

class CORE_API FTextLayout
{
public:
    // Characters take the font and colour of their section overlaid on Info (CopyOnlyValid), an
    // invalid font meaning the default font and no colour the default colour. Without
    // bKeepGlyphs the text is only measured: the sizes are the same and GetGlyphs stays empty.
    FTextLayout(const UFontManager& Fonts, const TCHAR* Text, const FontDrawInfo* Info,
                const TArray<FFontSection>* Sections, INT WrapWidth, INT FirstLineX, UBOOL bKeepGlyphs = 1);

    // Whether a font was found at all; without one nothing is laid out.
    UBOOL HasFont() const { return MainFace != nullptr; }
    const TArray<FLaidOutGlyph>& GetGlyphs() const { return Glyphs; }
    // Widest line, and all lines with the gaps between them; 0 x 0 for an empty text.
    FTextSize GetSize() const;
    // Where the last line ends, from the text's left edge.
    FLOAT GetEndX() const { return PenX; }
    INT GetLineBreaks() const { return NumLines > 0 ? NumLines - 1 : 0; }
    INT GetLineStep() const;
    INT GetAscent() const;
    // The box the kept glyphs ink (cover at least half of each pixel), from the text's top-left:
    // false, leaving the values alone, when no glyph was kept or none has ink (blanks only).
    UBOOL GetInkBox(FLOAT& Left, FLOAT& Top, FLOAT& Right, FLOAT& Bottom) const;

private:
    FontDrawInfo InfoAt(INT Index, const FontDrawInfo& Main, const TArray<FFontSection>* Sections) const;
    void StartLine();
    void NoteBreak(FLOAT LineEndX, FLOAT NextLineX, INT FirstMovedGlyph);
    void BreakAtLastBreak();
    void AddGlyph(const FGlyph& Glyph, FFontFace* Face, const FontDrawInfo& CharInfo, DWORD DefaultColor);

    FFontFace* MainFace = nullptr;
    TArray<FLaidOutGlyph> Glyphs;
    FLOAT PenX = 0.f;
    FLOAT Widest = 0.f;
    INT NumLines = 0;
    // The current line's last place to break: where the line would end (0 for none: nothing
    // before it), where the text after it begins (after a blank, past the blank), and the first
    // kept glyph after it.
    FLOAT BreakX = 0.f;
    FLOAT AfterBreakX = 0.f;
    INT AfterBreakGlyph = 0;
};
