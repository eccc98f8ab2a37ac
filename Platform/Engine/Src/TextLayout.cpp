#include "TextLayout.h"

#include "Globals.h"

#include <algorithm>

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
    // An English client breaks an overflowing line at its last blank, not inside a word.
    const UBOOL bWordWrap = GEnglishCountry != 0;
    for (INT Index = 0; Text[Index]; ++Index)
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
        // A blank that overflows ends its line and takes no room at the start of the next.
        UBOOL bEndsLine = 0;
        if (WrapWidth > 0 && PenX > 0.f && PenX + Glyph.Advance > static_cast<FLOAT>(WrapWidth))
        {
            if (bWordWrap && Ch != ' ' && BlankX > 0.f)
                BreakAtBlank();
            else
            {
                StartLine();
                bEndsLine = Ch == ' ';
            }
        }
        if (Ch == ' ' && !bEndsLine)
        {
            BlankX = PenX;
            AfterBlankX = PenX + Glyph.Advance;
            AfterBlankGlyph = Glyphs.Num() + (bKeepGlyphs ? 1 : 0);
        }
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
    BlankX = 0.f;
    ++NumLines;
}

// The line ends before its last blank; what follows the blank moves to the next line's start.
void FTextLayout::BreakAtBlank()
{
    Widest = std::max(Widest, BlankX);
    for (INT Index = AfterBlankGlyph; Index < Glyphs.Num(); ++Index)
    {
        Glyphs[Index].X -= AfterBlankX;
        Glyphs[Index].Line = NumLines;
    }
    PenX -= AfterBlankX;
    BlankX = 0.f;
    ++NumLines;
}

INT FTextLayout::GetLineStep() const
{
    return MainFace ? MainFace->GetMaxHeight() + MainFace->LineGap : 0;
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
    Size.Height = static_cast<FLOAT>(NumLines * GetLineStep() - MainFace->LineGap);
    return Size;
}
