/*
 * Notes canvas calls as compact records and, while rasterising is on, paints them at once through
 * the software rasterizer. The drawing methods fill an FCallRecord through Record or RecordTile,
 * then pass it to PaintTile, PaintText or the rasterizer itself. Data of varying size or rare use
 * (texts, masks, clips) sits in side arrays that a record refers to by index. GetCalls expands the
 * records into FCanvasCall entries later and in order, because an expanded call carries the clip
 * that was in force when it was made. Measuring text uses the same layout class as drawing it, but
 * leaves no record.
 */
#include "Canvas.h"

#include "Texture.h"

namespace
{
// Indexed by the ECanvasOp value, so the order must follow the enum. The static_assert catches a
// wrong count, but not two names that are swapped.
const TCHAR* const OpNames[] = {
    TEXT("SetClip"),        TEXT("Reset"),          TEXT("Flush"),
    TEXT("SetRotation"),    TEXT("ClearRotation"),  TEXT("DrawTile"),
    TEXT("DrawStretchedTile"), TEXT("DrawStretchedTileFloat"), TEXT("DrawTileFloat"),
    TEXT("DrawMaskedTile"), TEXT("DrawRotatingMaskedTile"), TEXT("DrawBrightenTile"),
    TEXT("DrawMaterialTile"), TEXT("DrawDepthTile"), TEXT("DrawLine"),     TEXT("DrawRect"),
    TEXT("DrawText"),       TEXT("HandleResolutionChange"),
};
static_assert(sizeof(OpNames) / sizeof(OpNames[0]) == COP_HandleResolutionChange + 1, "one name per canvas operation");

FColor WhiteWithAlpha(BYTE Alpha)
{
    return FColor(255, 255, 255, Alpha);
}

// Multiplies two bytes as fractions of 255, rounded to the nearest: 255 by 128 gives (32640 + 127)
// / 255 = 128. Scaling by 255 leaves a value unchanged.
BYTE Scale(BYTE Value, BYTE By)
{
    return static_cast<BYTE>((Value * By + 127) / 255);
}

FColor Modulate(FColor Texel, FColor By)
{
    return FColor(Scale(Texel.R, By.R), Scale(Texel.G, By.G), Scale(Texel.B, By.B), Scale(Texel.A, By.A));
}

// Multiplies the alpha instead of replacing it, so a colour with alpha 128 drawn at alpha 128 ends
// at 64.
FColor WithAlpha(FColor Color, BYTE Alpha)
{
    Color.A = Scale(Color.A, Alpha);
    return Color;
}
}

// A value past the last operation gives an empty string instead of reading beyond the table.
const TCHAR* GetCanvasOpName(ECanvasOp Op)
{
    return Op <= COP_HandleResolutionChange ? OpNames[Op] : TEXT("");
}

// The rasterizer and both clips are set up from Image, so Image has to be declared before them:
// members are initialised in the order of their declaration, not in the order written here.
// Starting SpelledClip at the whole image gives calls made before the first SetClip a valid clip.
UCanvas::UCanvas(INT Width, INT Height, UFontManager* InFonts)
    : Image(Width, Height), Rasterizer(Image), Fonts(InFonts), SpelledClip{0, 0, Image.GetWidth(), Image.GetHeight()},
      Clip(SpelledClip)
{
}

// Stamps the new record with the style and rotation flag of this moment, so a method that changes
// them must do so first. The reference points into Records and holds only until the next record is
// added, which may move the array.
UCanvas::FCallRecord& UCanvas::Record(ECanvasOp Op)
{
    FCallRecord& Call = Records[Records.Add()];
    Call.Op = static_cast<BYTE>(Op);
    Call.Style = Style;
    Call.bRotated = static_cast<BYTE>(bRotated);
    return Call;
}

// Stores the current Clip, which the caller must already have changed, and leaves its index in
// ExtraInt for SpellOut.
void UCanvas::RecordClip(ECanvasOp Op)
{
    const INT Index = Clips.AddItem(Clip);
    Record(Op).ExtraInt = Index;
}

// The slots U, V, UL, VL and ExtraInt are shared, and their meaning depends on the operation. A
// change in a method that fills them therefore needs the matching change in this switch. The
// method also moves SpelledClip on, so records must be expanded once each and in order.
FCanvasCall UCanvas::SpellOut(const FCallRecord& Record) const
{
    FCanvasCall Call;
    Call.Op = static_cast<ECanvasOp>(Record.Op);
    Call.X = Record.X;
    Call.Y = Record.Y;
    Call.Width = Record.Width;
    Call.Height = Record.Height;
    Call.ExtraFloat = Record.ExtraFloat;
    Call.Color = Record.Color;
    Call.Alpha = Record.Alpha;
    Call.Flag = Record.Flag;
    Call.Material = Record.Material;
    // Only these two operations store a clip; later calls inherit it. A tile recorded after a
    // SetClip with index 3 gets Clips[3] without holding an index itself.
    if (Record.Op == COP_SetClip || Record.Op == COP_Reset)
        SpelledClip = Clips[Record.ExtraInt];
    Call.Clip = SpelledClip;
    Call.Style = Record.Style;
    Call.bRotated = Record.bRotated;
    switch (Record.Op)
    {
    case COP_DrawLine:
        Call.X2 = Record.U;
        Call.Y2 = Record.V;
        break;
    case COP_SetRotation:
        Call.Axis = FVector{Record.U, Record.V, Record.UL};
        break;
    case COP_DrawText:
    {
        // The text is cut out of the shared character array by start and length, so no terminator
        // has to be stored.
        const FTextRecord& Text = Texts[Record.ExtraInt];
        Call.Text = Text.Length > 0 ? FString(TextChars.GetData() + Text.First, Text.Length) : FString();
        Call.Font = Text.Font;
        Call.WrapWidth = Text.WrapWidth;
        Call.FirstLineX = Text.FirstLineX;
        Call.InkX = Record.U;
        Call.InkY = Record.V;
        Call.InkWidth = Record.UL;
        Call.InkHeight = Record.VL;
        break;
    }
    case COP_DrawRotatingMaskedTile:
        Call.Mask = Masks[Record.ExtraInt];
        Call.U = Record.U;
        Call.V = Record.V;
        Call.UL = Record.UL;
        Call.VL = Record.VL;
        break;
    default:
        Call.U = Record.U;
        Call.V = Record.V;
        Call.UL = Record.UL;
        Call.VL = Record.VL;
        Call.ExtraInt = Record.ExtraInt;
        break;
    }
    return Call;
}

const TArray<FCanvasCall>& UCanvas::GetCalls() const
{
    // Expands only what was added since the last request: with 10 entries in Calls and 12 in
    // Records, two are spelled out. The caller gets a reference to this cache, which changes with
    // the next GetCalls or ClearCalls.
    for (INT Index = Calls.Num(); Index < Records.Num(); ++Index)
        Calls.AddItem(SpellOut(Records[Index]));
    return Calls;
}

void UCanvas::ClearCalls()
{
    // The records hold indices into the side arrays, so all of them must be emptied together.
    // Passing the old count keeps room for as many entries, which saves growing the arrays again.
    Records.Empty(Records.Num());
    Texts.Empty(Texts.Num());
    TextChars.Empty(TextChars.Num());
    Masks.Empty(Masks.Num());
    Clips.Empty(Clips.Num());
    Calls.Empty(Calls.Num());
    SpecialCalls.Empty(SpecialCalls.Num());
    // The SetClip that made the current clip is gone from the records, so the expansion has to
    // start again from the live value. Otherwise the next calls would show the clip of the last
    // call that was expanded.
    SpelledClip = Clip;
}

void UCanvas::SetClip(INT X, INT Y, INT Width, INT Height)
{
    // The record keeps the rectangle as given, even where it reaches outside the image; the
    // rasterizer limits its own copy.
    Clip = FCanvasClip{X, Y, Width, Height};
    Rasterizer.SetClip(Clip);
    RecordClip(COP_SetClip);
}

void UCanvas::Reset()
{
    Clip = FCanvasClip{0, 0, GetWidth(), GetHeight()};
    Rasterizer.SetClip(Clip);
    // Style and rotation are restored before the record is made, so the entry for the reset
    // already shows the state after it.
    Style = 1;
    bRotated = 0;
    Rasterizer.ClearRotation();
    RecordClip(COP_Reset);
}

void UCanvas::Flush()
{
    // Nothing is queued, since each drawing method paints before it returns; a flush only leaves
    // its entry.
    Record(COP_Flush);
}

void UCanvas::SetAxisAngleRotation(const FVector& Axis, FLOAT AngleDegrees, INT CenterX, INT CenterY)
{
    // Set before Record, so that the entry for this call is itself marked as rotated. The axis
    // then travels in U, V and UL.
    bRotated = 1;
    Rasterizer.SetRotation(Axis, AngleDegrees, static_cast<FLOAT>(CenterX), static_cast<FLOAT>(CenterY));
    FCallRecord& Call = Record(COP_SetRotation);
    Call.U = Axis.X;
    Call.V = Axis.Y;
    Call.UL = Axis.Z;
    Call.ExtraFloat = AngleDegrees;
    Call.X = static_cast<FLOAT>(CenterX);
    Call.Y = static_cast<FLOAT>(CenterY);
}

void UCanvas::ClearRotation()
{
    bRotated = 0;
    Rasterizer.ClearRotation();
    Record(COP_ClearRotation);
}

// Fills what the tile operations have in common. Callers with a further value write it through the
// returned reference before they add anything else.
UCanvas::FCallRecord& UCanvas::RecordTile(ECanvasOp Op, FLOAT X, FLOAT Y, FLOAT Width, FLOAT Height, FLOAT U, FLOAT V,
                                 FLOAT UL, FLOAT VL, UMaterial* Material, FColor Color, INT Flag)
{
    FCallRecord& Call = Record(Op);
    Call.X = X;
    Call.Y = Y;
    Call.Width = Width;
    Call.Height = Height;
    Call.U = U;
    Call.V = V;
    Call.UL = UL;
    Call.VL = VL;
    Call.Material = Material;
    Call.Color = Color;
    Call.Alpha = Color.A;
    Call.Flag = Flag;
    return Call;
}

void UCanvas::PaintTile(const FCallRecord& Call)
{
    // A tile without a material stays in the record but paints nothing.
    if (!bRasterize || !Call.Material)
        return;
    const UMaterial& Material = *Call.Material;
    // S and T are fractions of the way across the rectangle, so they walk the texture span: U 32
    // with UL 64 samples at 64 in the middle. A negative UL or VL runs backwards and mirrors the
    // picture.
    Rasterizer.FillRect(Call.X, Call.Y, Call.Width, Call.Height,
                        [&](FLOAT S, FLOAT T)
                        { return Modulate(Material.Sample(Call.U + S * Call.UL, Call.V + T * Call.VL), Call.Color); });
}

void UCanvas::DrawTile(INT X, INT Y, INT Width, INT Height, FLOAT U, FLOAT V, FLOAT UL, FLOAT VL, UMaterial* Material,
                       FColor Color, INT Flag)
{
    PaintTile(RecordTile(COP_DrawTile, static_cast<FLOAT>(X), static_cast<FLOAT>(Y), static_cast<FLOAT>(Width),
                         static_cast<FLOAT>(Height), U, V, UL, VL, Material, Color, Flag));
}

void UCanvas::DrawStretchedTile(FLOAT X, FLOAT Y, FLOAT Width, FLOAT Height, FLOAT U, FLOAT V, FLOAT UL, FLOAT VL,
                                UMaterial* Material, BYTE Alpha)
{
    PaintTile(RecordTile(COP_DrawStretchedTile, X, Y, Width, Height, U, V, UL, VL, Material, WhiteWithAlpha(Alpha), 0));
}

void UCanvas::DrawStretchedTileFloat(FLOAT X, FLOAT Y, FLOAT Width, FLOAT Height, UMaterial* Material, INT Flag,
                                     BYTE Alpha)
{
    // The whole texture is spread over the rectangle: one of 256 x 128 gives UL 256 and VL 128.
    // The cast yields null both for a null material and for one that is not a UTexture, and the
    // span is then 1.
    const UTexture* Texture = dynamic_cast<const UTexture*>(Material);
    const FLOAT UL = Texture ? static_cast<FLOAT>(Texture->GetUSize()) : 1.f;
    const FLOAT VL = Texture ? static_cast<FLOAT>(Texture->GetVSize()) : 1.f;
    PaintTile(RecordTile(COP_DrawStretchedTileFloat, X, Y, Width, Height, 0.f, 0.f, UL, VL, Material,
                         WhiteWithAlpha(Alpha), Flag));
}

void UCanvas::DrawTileFloat(FLOAT X, FLOAT Y, FLOAT Width, FLOAT Height, FLOAT U, FLOAT V, FLOAT UL, FLOAT VL,
                            UMaterial* Material, BYTE Alpha, INT Flag)
{
    PaintTile(RecordTile(COP_DrawTileFloat, X, Y, Width, Height, U, V, UL, VL, Material, WhiteWithAlpha(Alpha), Flag));
}

void UCanvas::DrawMaskedTile(FLOAT X, FLOAT Y, FLOAT Width, FLOAT Height, FLOAT U, FLOAT V, FLOAT UL, FLOAT VL,
                             FLOAT Extra, UMaterial* Material, BYTE Alpha, INT Flag)
{
    FCallRecord& Call =
        RecordTile(COP_DrawMaskedTile, X, Y, Width, Height, U, V, UL, VL, Material, WhiteWithAlpha(Alpha), Flag);
    // PaintTile does not read this value, so the painted result is that of DrawTileFloat with the
    // same arguments.
    Call.ExtraFloat = Extra;
    PaintTile(Call);
}

void UCanvas::DrawRotatingMaskedTile(FLOAT X, FLOAT Y, FLOAT Width, FLOAT Height, FLOAT U, FLOAT V, FLOAT UL, FLOAT VL,
                                     UMaterial* Material, UMaterial* Mask, FLOAT Angle, BYTE Alpha, INT Flag)
{
    FCallRecord& Call = RecordTile(COP_DrawRotatingMaskedTile, X, Y, Width, Height, U, V, UL, VL, Material,
                                   WhiteWithAlpha(Alpha), Flag);
    // The index stands in for the mask pointer until SpellOut looks it up. Neither the mask nor
    // the angle is read by PaintTile; they reach a reader through GetCalls.
    Call.ExtraInt = Masks.AddItem(Mask);
    Call.ExtraFloat = Angle;
    PaintTile(Call);
}

void UCanvas::DrawBrightenTile(FLOAT X, FLOAT Y, FLOAT Width, FLOAT Height, FLOAT U, FLOAT V, FLOAT UL, FLOAT VL,
                               UMaterial* Material, INT Brightness)
{
    FCallRecord& Call =
        RecordTile(COP_DrawBrightenTile, X, Y, Width, Height, U, V, UL, VL, Material, WhiteWithAlpha(255), 0);
    // Brightness goes straight into ExtraInt, which the default case of SpellOut hands back as it
    // is.
    Call.ExtraInt = Brightness;
    PaintTile(Call);
}

void UCanvas::DrawMaterialTile(FLOAT X, FLOAT Y, FLOAT Width, FLOAT Height, FLOAT U, FLOAT V, FLOAT UL, FLOAT VL,
                               UMaterial* Material, BYTE Alpha, INT Flag)
{
    PaintTile(
        RecordTile(COP_DrawMaterialTile, X, Y, Width, Height, U, V, UL, VL, Material, WhiteWithAlpha(Alpha), Flag));
}

void UCanvas::DrawDepthTile(FLOAT X, FLOAT Y, FLOAT Width, FLOAT Height, FLOAT U, FLOAT V, FLOAT UL, FLOAT VL, FLOAT Z,
                            UMaterial* Material, FColor Color)
{
    FCallRecord& Call = RecordTile(COP_DrawDepthTile, X, Y, Width, Height, U, V, UL, VL, Material, Color, 0);
    Call.ExtraFloat = Z;
    PaintTile(Call);
}

void UCanvas::DrawLine(FLOAT X1, FLOAT Y1, FLOAT X2, FLOAT Y2, FColor Color, INT Extra)
{
    FCallRecord& Call = Record(COP_DrawLine);
    Call.X = X1;
    Call.Y = Y1;
    // A record has no fields for a second point, so the end of the line borrows U and V; SpellOut
    // returns them as X2 and Y2.
    Call.U = X2;
    Call.V = Y2;
    Call.Color = Color;
    Call.Alpha = Color.A;
    Call.Flag = Extra;
    if (bRasterize)
        Rasterizer.DrawLine(X1, Y1, X2, Y2, Color);
}

void UCanvas::DrawRect(FLOAT X, FLOAT Y, FLOAT Width, FLOAT Height, FColor Color, INT Extra)
{
    FCallRecord& Call = Record(COP_DrawRect);
    Call.X = X;
    Call.Y = Y;
    Call.Width = Width;
    Call.Height = Height;
    Call.Color = Color;
    Call.Alpha = Color.A;
    Call.Flag = Extra;
    if (bRasterize)
        Rasterizer.FillRect(X, Y, Width, Height, [Color](FLOAT, FLOAT) { return Color; });
}

// Records the text first, then lays it out to learn its size, its ink box and the end position it
// returns. Null text returns 0 and leaves no record; without a font manager the record stays, but
// without a size. In both cases OutLineBreaks is not written.
INT UCanvas::DrawTextTTFToCanvas(FLOAT X, FLOAT Y, const TCHAR* Text, const FontDrawInfo* Info, BYTE Alpha,
                                 INT WrapWidth, INT FirstLineX, const TArray<FFontSection>* Sections,
                                 INT* OutLineBreaks)
{
    if (!Text)
        return 0;
    FCallRecord& Call = Record(COP_DrawText);
    Call.X = X;
    Call.Y = Y;
    const INT Length = appStrlen(Text);
    // Characters and font settings are copied, because the calls are read later, when the caller's
    // text and Info may be gone. A null Info is recorded as default settings.
    Call.ExtraInt =
        Texts.AddItem(FTextRecord{TextChars.Append(Text, Length), Length, Info ? *Info : FontDrawInfo(), WrapWidth, FirstLineX});
    Call.Alpha = Alpha;
    const FontDrawInfo& Font = Texts.Last().Font;
    const DWORD DefaultColor = Fonts ? Fonts->GetDefaultColor() : 0xFFFFFFFF;
    // An explicit colour wins over the manager's default, and without a manager the default is
    // opaque white. The alpha of the call is multiplied into whichever was chosen.
    Call.Color = WithAlpha(FColor::FromDWORD(Font.HasColor() ? Font.Color : DefaultColor), Alpha);
    if (!Fonts)
        return 0;
    // The glyphs are kept only to be painted; the record needs the size alone.
    const FTextLayout Layout(*Fonts, Text, Info, Sections, WrapWidth, FirstLineX, bRasterize);
    const FTextSize Size = Layout.GetSize();
    Call.Width = Size.Width;
    Call.Height = Size.Height;
    // The box starts as the full text size, which stands for any side that GetInkBox leaves alone.
    FLOAT InkLeft = 0.f, InkTop = 0.f, InkRight = Size.Width, InkBottom = Size.Height;
    Layout.GetInkBox(InkLeft, InkTop, InkRight, InkBottom);
    // The ink box is stored in canvas coordinates: text at X 100 whose ink begins 2 pixels further
    // left gives U 98.
    Call.U = X + InkLeft;
    Call.V = Y + InkTop;
    Call.UL = InkRight - InkLeft;
    Call.VL = InkBottom - InkTop;
    if (OutLineBreaks)
        *OutLineBreaks = Layout.GetLineBreaks();
    if (bRasterize)
        PaintText(X, Y, Layout, Alpha);
    return static_cast<INT>(Layout.GetEndX());
}

void UCanvas::PaintText(FLOAT X, FLOAT Y, const FTextLayout& Layout, BYTE Alpha)
{
    for (const FLaidOutGlyph& Placed : Layout.GetGlyphs())
    {
        const FLOAT Baseline = Y + static_cast<FLOAT>(Placed.Line * Layout.GetLineStep() + Layout.GetAscent());
        PaintGlyph(X + Placed.X, Baseline, Placed, WithAlpha(Placed.Color, Alpha));
    }
}

// Paints in layers from back to front: shadow, outline, glyph, then the line through or under it.
// Another order would let the dark layers cover the coloured text.
void UCanvas::PaintGlyph(FLOAT PenX, FLOAT Baseline, const FLaidOutGlyph& Placed, FColor Color)
{
    const FGlyph& Glyph = *Placed.Glyph;
    const FontProperty& Property = Placed.Face->Property;
    const auto PaintCoverage = [&](FLOAT OffsetX, FLOAT OffsetY, FColor Ink)
    {
        // A glyph without pixels, such as a space, has no coverage to read, yet it still gets its
        // piece of an underline further down.
        if (Glyph.Width <= 0 || Glyph.Rows <= 0)
            return;
        // Top counts upwards from the baseline while y grows downwards, hence the subtraction.
        Rasterizer.FillRect(PenX + static_cast<FLOAT>(Glyph.Left) + OffsetX,
                            Baseline - static_cast<FLOAT>(Glyph.Top) + OffsetY, static_cast<FLOAT>(Glyph.Width),
                            static_cast<FLOAT>(Glyph.Rows),
                            [&](FLOAT S, FLOAT T)
                            {
                                // Turns the fractions back into a cell of the coverage bitmap: S
                                // 0.5 in a glyph 8 wide reads column 4. The coverage then scales
                                // the alpha of the ink, which gives the soft edges.
                                const INT Column = static_cast<INT>(S * static_cast<FLOAT>(Glyph.Width));
                                const INT Row = static_cast<INT>(T * static_cast<FLOAT>(Glyph.Rows));
                                return WithAlpha(Ink, Glyph.Coverage[Row * Glyph.Width + Column]);
                            });
    };
    // Shadow and outline are black but take the alpha of the text, so they fade together with it.
    const FColor Dark(0, 0, 0, Color.A);
    if (Property.Shadow)
        PaintCoverage(static_cast<FLOAT>(Property.ShadowOffsetX), static_cast<FLOAT>(Property.ShadowOffsetY), Dark);
    if (Property.Stroke)
    {
        // The outline is the glyph stamped at the offsets around it: a reach of 1 gives 8 stamps,
        // a reach of 2 gives 24. The centre is left out because the coloured glyph covers it
        // afterwards.
        const INT Reach = Property.StrokeVolume ? 2 : 1;
        for (INT DY = -Reach; DY <= Reach; ++DY)
        {
            for (INT DX = -Reach; DX <= Reach; ++DX)
            {
                if (DX != 0 || DY != 0)
                    PaintCoverage(static_cast<FLOAT>(DX), static_cast<FLOAT>(DY), Dark);
            }
        }
    }
    PaintCoverage(0.f, 0.f, Color);
    if (Placed.LineType == FLT_UnderLine || Placed.LineType == FLT_LineThrough)
    {
        // An underline lies below the baseline by the offset of the face, a strike-through above
        // it by a third of the ascent, so 4 pixels for an ascent of 12. Each glyph draws its own
        // piece as wide as its advance, so the pieces of neighbouring glyphs meet.
        const FLOAT LineY = Placed.LineType == FLT_UnderLine
                                ? Baseline + static_cast<FLOAT>(Placed.Face->UnderLineOffset)
                                : Baseline - static_cast<FLOAT>(Placed.Face->GetAscent() / 3);
        Rasterizer.FillRect(PenX, LineY, Glyph.Advance, 1.f, [Color](FLOAT, FLOAT) { return Color; });
    }
}

INT UCanvas::GetTextSizeTTF(FTextSize& Size, const TCHAR* Text, const FontDrawInfo* Info, INT WrapWidth,
                            INT FirstLineX, INT* OutLineBreaks, INT)
{
    // The outputs are reset before the early return, so a caller without text or fonts does not
    // read old values.
    Size = FTextSize();
    if (OutLineBreaks)
        *OutLineBreaks = 0;
    if (!Text || !Fonts)
        return 0;
    // No sections are passed, and the last argument tells the layout not to keep glyphs, as
    // nothing is painted.
    const FTextLayout Layout(*Fonts, Text, Info, nullptr, WrapWidth, FirstLineX, 0);
    Size = Layout.GetSize();
    if (OutLineBreaks)
        *OutLineBreaks = Layout.GetLineBreaks();
    return static_cast<INT>(Layout.GetEndX());
}

UBOOL UCanvas::GetCharSizeTTF(FTextSize& Size, TCHAR Ch, FONTID Font)
{
    Size = FTextSize();
    FFontFace* Face = Fonts ? Fonts->GetFace(Font) : nullptr;
    if (!Face)
        return 0;
    // The width is the advance to the next character, not the width of the ink. The height is the
    // maximum of the face, so it does not depend on the character.
    Size.Width = Face->GetGlyph(Ch).Advance;
    Size.Height = static_cast<FLOAT>(Face->GetMaxHeight());
    return 1;
}
