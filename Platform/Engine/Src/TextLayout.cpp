#include "TextLayout.h"

#include "Globals.h"
#include "LineBreaks.h"

#include <algorithm>
#include <optional>

FTextLayout::FTextLayout(const UFontManager& Fonts, const TCHAR* Text, const FontDrawInfo* Info,
                         const TArray<FFontSection>* Sections, INT WrapWidth, INT FirstLineX, UBOOL bKeepGlyphs)
{
    const FontDrawInfo Main = Info ? *Info : FontDrawInfo();
    MainFace = Fonts.GetFace(Main.Font);
    if (!MainFace)
        return;
    PenX = static_cast<FLOAT>(FirstLineX);
    if (!Text || !*Text)
        return;
    NumLines = 1;
    // An English client breaks an overflowing line at its last blank, not inside a word; the
    // others where their break rules allow.
    const UBOOL bWordWrap = GEnglishCountry != 0;
    const INT Length = appStrlen(Text);
    const std::optional<FLineBreaks> Breaks =
        WrapWidth > 0 && !bWordWrap ? std::optional<FLineBreaks>(std::in_place, Text, Length) : std::nullopt;
    for (INT Index = 0; Index < Length; ++Index)
    {
        const TCHAR Ch = Text[Index];
        if (Ch == '\n')
        {
            StartLine();
            continue;
        }
        if (Ch < 32)
            continue;
        // Without sections every character has the main font: no font lookup per character.
        const FontDrawInfo CharInfo = Sections ? InfoAt(Index, Main, Sections) : Main;
        FFontFace* Face = Sections ? Fonts.GetFace(CharInfo.Font) : MainFace;
        const FGlyph& Glyph = Face->GetGlyph(Ch);
        // A text that continues a line (its first line starts to the right) may also begin on the
        // next line, so that a number at its start moves there whole.
        if (Breaks && (Breaks->MayBreakBefore(Index) || (Index == 0 && FirstLineX > 0)))
            NoteBreak(PenX, PenX, Glyphs.Num());
        // A blank that overflows ends its line and takes no room at the start of the next.
        UBOOL bEndsLine = 0;
        if (WrapWidth > 0 && PenX > 0.f && PenX + Glyph.Advance > static_cast<FLOAT>(WrapWidth))
        {
            if (Ch != ' ' && BreakX > 0.f)
                BreakAtLastBreak();
            else
            {
                StartLine();
                bEndsLine = Ch == ' ';
            }
        }
        if (bWordWrap && Ch == ' ' && !bEndsLine)
            NoteBreak(PenX, PenX + Glyph.Advance, Glyphs.Num() + (bKeepGlyphs ? 1 : 0));
        if (bKeepGlyphs)
            AddGlyph(Glyph, Face, CharInfo, Fonts.GetDefaultColor());
        if (!bEndsLine)
            PenX += Glyph.Advance;
    }
    Widest = std::max(Widest, PenX);
}

void FTextLayout::AddGlyph(const FGlyph& Glyph, FFontFace* Face, const FontDrawInfo& CharInfo, DWORD DefaultColor)
{
    FLaidOutGlyph Placed;
    Placed.Glyph = &Glyph;
    Placed.Face = Face;
    Placed.Color = FColor::FromDWORD(CharInfo.HasColor() ? CharInfo.Color : DefaultColor);
    Placed.LineType = CharInfo.LineType;
    Placed.X = PenX;
    Placed.Line = NumLines - 1;
    Glyphs.AddItem(Placed);
}

FontDrawInfo FTextLayout::InfoAt(INT Index, const FontDrawInfo& Main, const TArray<FFontSection>* Sections) const
{
    FontDrawInfo Result = Main;
    if (Sections)
    {
        for (const FFontSection& Section : *Sections)
        {
            if (Index <= Section.LastIndex)
            {
                Result.CopyOnlyValid(Section.Info);
                break;
            }
        }
    }
    return Result;
}

void FTextLayout::StartLine()
{
    Widest = std::max(Widest, PenX);
    PenX = 0.f;
    BreakX = 0.f;
    ++NumLines;
}

void FTextLayout::NoteBreak(FLOAT LineEndX, FLOAT NextLineX, INT FirstMovedGlyph)
{
    BreakX = LineEndX;
    AfterBreakX = NextLineX;
    AfterBreakGlyph = FirstMovedGlyph;
}

// The line ends at its last break; what follows the break moves to the next line's start.
void FTextLayout::BreakAtLastBreak()
{
    Widest = std::max(Widest, BreakX);
    for (INT Index = AfterBreakGlyph; Index < Glyphs.Num(); ++Index)
    {
        Glyphs[Index].X -= AfterBreakX;
        Glyphs[Index].Line = NumLines;
    }
    PenX -= AfterBreakX;
    BreakX = 0.f;
    ++NumLines;
}

// The font's height and line gap, as the UI counts a line; never less than the face's own line
// height, so that the lines of a face whose gap was never set do not overlap.
INT FTextLayout::GetLineStep() const
{
    return MainFace ? std::max(MainFace->GetMaxHeight(), MainFace->GetHeight() + MainFace->LineGap) : 0;
}

namespace
{
// A pixel is inked when the glyph covers at least half of it; the faint edge of a letter's
// smoothing is not.
constexpr BYTE InkedCoverage = 128;

// The inked part of a glyph's bitmap: its first and last inked columns and rows; false when no
// pixel is inked.
UBOOL FindGlyphInk(const FGlyph& Glyph, INT& FirstColumn, INT& FirstRow, INT& LastColumn, INT& LastRow)
{
    UBOOL bInked = 0;
    for (INT Row = 0; Row < Glyph.Rows; ++Row)
    {
        for (INT Column = 0; Column < Glyph.Width; ++Column)
        {
            if (Glyph.Coverage[Row * Glyph.Width + Column] < InkedCoverage)
                continue;
            FirstColumn = bInked ? std::min(FirstColumn, Column) : Column;
            LastColumn = bInked ? std::max(LastColumn, Column) : Column;
            FirstRow = bInked ? FirstRow : Row;
            LastRow = Row;
            bInked = 1;
        }
    }
    return bInked;
}
}

UBOOL FTextLayout::GetInkBox(FLOAT& Left, FLOAT& Top, FLOAT& Right, FLOAT& Bottom) const
{
    UBOOL bInked = 0;
    for (const FLaidOutGlyph& Placed : Glyphs)
    {
        const FGlyph& Glyph = *Placed.Glyph;
        INT FirstColumn = 0, FirstRow = 0, LastColumn = 0, LastRow = 0;
        if (!FindGlyphInk(Glyph, FirstColumn, FirstRow, LastColumn, LastRow))
            continue;
        const FLOAT GlyphX = Placed.X + static_cast<FLOAT>(Glyph.Left);
        const FLOAT GlyphY = static_cast<FLOAT>(Placed.Line * GetLineStep() + GetAscent() - Glyph.Top);
        const FLOAT InkLeft = GlyphX + static_cast<FLOAT>(FirstColumn);
        const FLOAT InkTop = GlyphY + static_cast<FLOAT>(FirstRow);
        const FLOAT InkRight = GlyphX + static_cast<FLOAT>(LastColumn + 1);
        const FLOAT InkBottom = GlyphY + static_cast<FLOAT>(LastRow + 1);
        Left = bInked ? std::min(Left, InkLeft) : InkLeft;
        Top = bInked ? std::min(Top, InkTop) : InkTop;
        Right = bInked ? std::max(Right, InkRight) : InkRight;
        Bottom = bInked ? std::max(Bottom, InkBottom) : InkBottom;
        bInked = 1;
    }
    return bInked;
}

INT FTextLayout::GetAscent() const
{
    return MainFace ? MainFace->GetAscent() : 0;
}

FTextSize FTextLayout::GetSize() const
{
    if (NumLines == 0)
        return FTextSize();
    FTextSize Size;
    Size.Width = Widest;
    Size.Height = static_cast<FLOAT>((NumLines - 1) * GetLineStep() + MainFace->GetMaxHeight());
    return Size;
}
