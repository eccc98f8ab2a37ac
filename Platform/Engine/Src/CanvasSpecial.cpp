// UCanvas: the game's own drawing. Everything is recorded in the special record; what has a
// picture of its own without the 3D world is also painted.
#include "Canvas.h"

#include "SceneNode.h"
#include "Texture.h"
#include "Viewport.h"

#include <algorithm>
#include <cmath>

namespace
{
// The cells of a digit texture, left to right: the digits, then the signs that numbers are
// written with, then the "H" of counts shown as "99H" (only count textures are that wide).
constexpr const TCHAR* DigitCells = TEXT("0123456789/%.-H");

// The cell of a character in a digit texture; -1 for a character that has none.
INT DigitCell(TCHAR Ch)
{
    // The position in the string is the cell number, so 7 is in cell 7 and the slash in cell 10.
    for (INT Cell = 0; DigitCells[Cell]; ++Cell)
    {
        if (DigitCells[Cell] == Ch)
            return Cell;
    }
    return -1;
}

// The side of the mark in pixels; being odd, it leaves one pixel on each side of the target.
constexpr FLOAT RadarTargetSize = 3.f;

// Multiplies the two alphas with rounding: 200 at 128 gives 100.
FColor WithScaledAlpha(FColor Color, BYTE Alpha)
{
    Color.A = static_cast<BYTE>((Color.A * Alpha + 127) / 255);
    return Color;
}
}

// Special calls have a list of their own, so each notes how many plain calls came before it; a
// reader can then merge both lists in order. ClearCalls empties the two together, which keeps the
// counts valid. The reference holds only until the next special call is added.
FCanvasSpecialCall& UCanvas::RecordSpecial(ECanvasSpecialOp Op)
{
    FCanvasSpecialCall& Call = SpecialCalls[SpecialCalls.Add()];
    Call.Op = Op;
    Call.PlainCallsBefore = Records.Num();
    return Call;
}

void UCanvas::DrawDigitString(INT CellWidth, INT CellHeight, FLOAT X, FLOAT Y, FColor Color, const TCHAR* Text,
                              UTexture* Texture, BYTE Alpha)
{
    FCanvasSpecialCall& Record = RecordSpecial(CSOP_DrawDigitString);
    Record.X = X;
    Record.Y = Y;
    Record.Width = static_cast<FLOAT>(CellWidth);
    Record.Height = static_cast<FLOAT>(CellHeight);
    Record.Color = Color;
    Record.Alpha = Alpha;
    Record.Text = Text ? Text : TEXT("");
    Record.Material = Texture;
    // The call is recorded even when it cannot be painted.
    if (!Text || !Texture || CellWidth <= 0 || CellHeight <= 0)
        return;
    // A local record that is never added to Records: PaintTile needs its fields, but the digits
    // must not appear as plain calls beside the special one.
    FCallRecord Cell;
    Cell.Material = Texture;
    Cell.Color = WithScaledAlpha(Color, Alpha);
    Cell.Y = Y;
    Cell.Width = static_cast<FLOAT>(CellWidth);
    Cell.Height = static_cast<FLOAT>(CellHeight);
    // The texture span equals the cell size, so digits are painted one texel to a pixel.
    Cell.UL = Cell.Width;
    Cell.VL = Cell.Height;
    for (INT Index = 0; Text[Index]; ++Index)
    {
        const INT Digit = DigitCell(Text[Index]);
        // Skips characters without a cell and cells that the texture is too narrow for. With cells
        // 16 wide, the last one ends at 256, while a texture of 128 stops after cell 7.
        if (Digit < 0 || (Digit + 1) * CellWidth > Texture->GetUSize())
            continue;
        // The place follows from the index in the text, so a skipped character leaves a gap one
        // cell wide.
        Cell.X = X + static_cast<FLOAT>(Index * CellWidth);
        Cell.U = static_cast<FLOAT>(Digit * CellWidth);
        PaintTile(Cell);
    }
}

void UCanvas::DrawUnit(FLOAT X, FLOAT Y, const FString& Text, FColor Color, INT Flag)
{
    FCanvasSpecialCall& Record = RecordSpecial(CSOP_DrawUnit);
    Record.X = X;
    Record.Y = Y;
    Record.Text = Text;
    Record.Color = Color;
    Record.Options[0] = Flag;
    // The record carries no size, so the layout is worth making only when it will be painted.
    if (!Fonts || !bRasterize)
        return;
    const FontDrawInfo Info(FONTID(), Color.DWColor(), 0, FLT_NotGiven, 0.f, 0);
    // The colour already holds its alpha, so 255 passes it on unchanged.
    PaintText(X, Y, FTextLayout(*Fonts, *Text, &Info, nullptr, 0, 0), 255);
}

void UCanvas::GetUnitSize(FTextSize& Size, const FString& Text)
{
    GetTextSizeTTF(Size, *Text, nullptr, 0, 0, nullptr, 0);
}

void UCanvas::DrawRadarBack(FColor Color)
{
    RecordSpecial(CSOP_DrawRadarBack).Color = Color;
    // The background fills the current clip and has no size of its own, so the clip must be set to
    // the radar's area beforehand.
    if (bRasterize)
        Rasterizer.FillRect(static_cast<FLOAT>(Clip.X), static_cast<FLOAT>(Clip.Y), static_cast<FLOAT>(Clip.Width),
                            static_cast<FLOAT>(Clip.Height), [Color](FLOAT, FLOAT) { return Color; });
}

void UCanvas::DrawRadarEtc()
{
    RecordSpecial(CSOP_DrawRadarEtc);
}

void UCanvas::DrawRadarTarget(INT X, INT Y)
{
    FCanvasSpecialCall& Record = RecordSpecial(CSOP_DrawRadarTarget);
    Record.X = static_cast<FLOAT>(X);
    Record.Y = static_cast<FLOAT>(Y);
    const FColor Mark(255, 255, 255);
    if (bRasterize)
        Rasterizer.FillRect(Record.X - 1.f, Record.Y - 1.f, RadarTargetSize, RadarTargetSize,
                            [Mark](FLOAT, FLOAT) { return Mark; });
}

void UCanvas::DrawMinimapLoc(FLOAT X, FLOAT Y, UMaterial* Material, BYTE Alpha)
{
    FCanvasSpecialCall& Record = RecordSpecial(CSOP_DrawMinimapLoc);
    Record.X = X;
    Record.Y = Y;
    Record.Material = Material;
    Record.Alpha = Alpha;
    const UTexture* Texture = dynamic_cast<const UTexture*>(Material);
    // Centring needs a size, which only a UTexture offers here; another material is recorded but
    // not painted.
    if (!Texture)
        return;
    FCallRecord Mark;
    Mark.Material = Material;
    Mark.Color = FColor(255, 255, 255, Alpha);
    Mark.Width = Mark.UL = static_cast<FLOAT>(Texture->GetUSize());
    Mark.Height = Mark.VL = static_cast<FLOAT>(Texture->GetVSize());
    // The given point is the middle of the mark: a texture 32 wide at X 100 starts at 84.
    Mark.X = X - Mark.Width / 2.f;
    Mark.Y = Y - Mark.Height / 2.f;
    PaintTile(Mark);
}

void UCanvas::Draw3DCoordText(const FVector& Position, FColor Color, const FString& Text, UTexture* Texture,
                              INT OptionA, INT OptionB)
{
    FCanvasSpecialCall& Record = RecordSpecial(CSOP_Draw3DCoordText);
    Record.Location = Position;
    Record.Color = Color;
    Record.Text = Text;
    Record.Material = Texture;
    Record.Options[0] = OptionA;
    Record.Options[1] = OptionB;
    // Comes last, because it reads the position, colour and text from the record.
    PlaceWorldText(Record);
}

// With a camera on the viewport, a text at a world position stands centred above the point it
// projects to: the record keeps that rectangle, and a rasterised frame paints the text there.
// Behind the camera it is not seen (the rectangle stays empty).
void UCanvas::PlaceWorldText(FCanvasSpecialCall& Record)
{
    const AQuorvanePlayerController* Camera = Viewport ? Viewport->Actor : nullptr;
    if (!Fonts || !Camera)
        return;
    // This local Clip is the projected point and hides the canvas clip of the same name.
    const FPlane Clip =
        FCameraSceneNode(Viewport, Camera->Location, Camera->Rotation, Camera->FovAngle).Project(Record.Location);
    if (Clip.W <= 0.f)
        return;
    const FVector Screen = ClipToScreen(Clip);
    const FontDrawInfo Info(FONTID(), Record.Color.DWColor(), 0, FLT_NotGiven, 0.f, 0);
    const FTextLayout Layout(*Fonts, *Record.Text, &Info, nullptr, 0, 0, bRasterize);
    const FTextSize Size = Layout.GetSize();
    // Half the width to the left and the full height up: a text of 80 x 12 over the point (400,
    // 300) starts at (360, 288).
    Record.X = Screen.X - Size.Width * 0.5f;
    Record.Y = Screen.Y - Size.Height;
    Record.Width = Size.Width;
    Record.Height = Size.Height;
    if (bRasterize)
        PaintText(Record.X, Record.Y, Layout, 255);
}

void UCanvas::DrawCharacterViewportSceneNode(APawn* Pawn, const FVector& Location, const FRotator& Rotation,
                                             const INT (&Options)[5], UTexture* Texture1, UTexture* Texture2,
                                             BYTE Alpha)
{
    FCanvasSpecialCall& Record = RecordSpecial(CSOP_DrawCharacterViewport);
    Record.Pawn = Pawn;
    Record.Location = Location;
    Record.Rotation = Rotation;
    // The parameter is a reference to an array of exactly five values, the same five that the
    // placeholder reads.
    std::copy(std::begin(Options), std::end(Options), Record.Options);
    Record.Material = Texture1;
    Record.Material2 = Texture2;
    Record.Alpha = Alpha;
    PaintCharacterPlaceholder(Record);
}

// The scene of a character view needs the 3D world; in its place the rectangle (distance, x, y,
// width, height in the options) shows a dark backdrop and a figure that narrows as the camera moves
// away and turns with the yaw.
void UCanvas::PaintCharacterPlaceholder(const FCanvasSpecialCall& Record)
{
    // At least 1, because the figure's height is divided by it.
    const FLOAT Distance = static_cast<FLOAT>(std::max(Record.Options[0], 1));
    const FLOAT X = static_cast<FLOAT>(Record.Options[1]);
    const FLOAT Y = static_cast<FLOAT>(Record.Options[2]);
    const FLOAT Width = static_cast<FLOAT>(Record.Options[3]);
    const FLOAT Height = static_cast<FLOAT>(Record.Options[4]);
    if (!bRasterize || Width <= 0.f || Height <= 0.f)
        return;
    const BYTE Alpha = Record.Alpha;
    // T runs down the rectangle, so the backdrop brightens from (30, 34, 48) at the top towards
    // (60, 64, 88) at the bottom.
    Rasterizer.FillRect(X, Y, Width, Height, [Alpha](FLOAT, FLOAT T) {
        return FColor(static_cast<BYTE>(30 + 30 * T), static_cast<BYTE>(34 + 30 * T), static_cast<BYTE>(48 + 40 * T),
                      Alpha);
    });
    constexpr FLOAT TurnUnits = 65536.f;
    // The mask brings any yaw into one turn, negative ones included: 16384 gives 0.25 and -16384
    // gives 0.75.
    const FLOAT Turn = static_cast<FLOAT>(Record.Rotation.Yaw & 0xFFFF) / TurnUnits;
    // Up to a distance of about 187 the figure keeps 0.8 of the rectangle's height; beyond that it
    // shrinks, to half the height at 300.
    const FLOAT FigureHeight = std::min(Height * 0.8f, Height * 150.f / Distance);
    // The width swings with the turn, from 0.30 of the height when facing forward to 0.15 at half
    // a turn and back again.
    const FLOAT FigureWidth = FigureHeight * (0.15f + 0.15f * std::abs(1.f - 2.f * Turn));
    const FLOAT FigureX = X + Width / 2.f - FigureWidth / 2.f;
    const FLOAT FigureY = Y + Height - FigureHeight - Height * 0.05f;
    const auto Shade = [Turn, Alpha](FLOAT S, FLOAT) {
        // S runs across each painted part, so the light share grows from the left with the turn;
        // at 0.25 the left quarter is light.
        const BYTE Light = static_cast<BYTE>(S < Turn ? 200 : 140);
        return FColor(Light, static_cast<BYTE>(Light - 20), static_cast<BYTE>(Light - 60), Alpha);
    };
    // A head above a body.
    const FLOAT Head = FigureHeight * 0.2f;
    Rasterizer.FillRect(FigureX + FigureWidth * 0.25f, FigureY, FigureWidth * 0.5f, Head, Shade);
    // The body starts a tenth of the head's height below the head, which leaves a gap that parts
    // the two.
    Rasterizer.FillRect(FigureX, FigureY + Head * 1.1f, FigureWidth, FigureHeight - Head * 1.1f, Shade);
}

void UCanvas::DrawViewport(UViewport* InViewport, FLOAT X, FLOAT Y, FLOAT Width, FLOAT Height)
{
    // Only the viewport and its rectangle are noted; nothing is painted here.
    FCanvasSpecialCall& Record = RecordSpecial(CSOP_DrawViewport);
    Record.Viewport = InViewport;
    Record.X = X;
    Record.Y = Y;
    Record.Width = Width;
    Record.Height = Height;
}

void UCanvas::StartCapture()
{
    RecordSpecial(CSOP_StartCapture);
    // A second start is recorded but changes nothing, as it would overwrite SavedImage and lose
    // the canvas picture.
    if (bCapturing)
        return;
    // The picture is set aside and drawing goes on in a new one held by the same member, since the
    // rasterizer was bound to Image when the canvas was made. The size must stay the same, because
    // the rasterizer's clip was limited to it.
    SavedImage = std::move(Image);
    Image = FImage(SavedImage.GetWidth(), SavedImage.GetHeight());
    bCapturing = 1;
}

UBOOL UCanvas::EndCapture(UTexture* Target, INT X, INT Y, INT Width, INT Height, INT Flag)
{
    FCanvasSpecialCall& Record = RecordSpecial(CSOP_EndCapture);
    Record.Material = Target;
    Record.X = static_cast<FLOAT>(X);
    Record.Y = static_cast<FLOAT>(Y);
    Record.Width = static_cast<FLOAT>(Width);
    Record.Height = static_cast<FLOAT>(Height);
    Record.Options[0] = Flag;
    if (!bCapturing)
        return 0;
    // The area is cut to the canvas: X -10 with a width of 50 gives 0 to 40. The right and bottom
    // sides are summed in 64 bits and never fall below the left and top, so the captured size
    // cannot be negative.
    const INT Left = std::clamp(X, 0, GetWidth()), Top = std::clamp(Y, 0, GetHeight());
    const INT Right = static_cast<INT>(std::clamp(static_cast<SQWORD>(X) + Width, static_cast<SQWORD>(Left),
                                                  static_cast<SQWORD>(GetWidth())));
    const INT Bottom = static_cast<INT>(std::clamp(static_cast<SQWORD>(Y) + Height, static_cast<SQWORD>(Top),
                                                   static_cast<SQWORD>(GetHeight())));
    FImage Captured(Right - Left, Bottom - Top);
    for (INT Row = 0; Row < Captured.GetHeight(); ++Row)
    {
        for (INT Column = 0; Column < Captured.GetWidth(); ++Column)
            Captured.At(Column, Row) = Image.At(Left + Column, Top + Row);
    }
    // The pixels have been copied out by now, as this line discards the captured drawing. It
    // stands before the test of Target, so a missing texture still ends the capture and brings the
    // canvas back.
    Image = std::move(SavedImage);
    SavedImage = FImage();
    bCapturing = 0;
    if (!Target)
        return 0;
    Target->SetPixels(std::move(Captured));
    return 1;
}

FVector UCanvas::ClipToScreen(const FPlane& Clip) const
{
    FVector Screen;
    // Maps -1 to 1 onto the canvas and turns y over, as it points up in clip space: on 800 x 600
    // the point (0.5, 0.5) becomes (600, 150). W is not used, so X and Y must already be divided
    // by it.
    Screen.X = (Clip.X + 1.f) * 0.5f * static_cast<FLOAT>(GetWidth());
    Screen.Y = (1.f - Clip.Y) * 0.5f * static_cast<FLOAT>(GetHeight());
    Screen.Z = Clip.Z;
    return Screen;
}

void UCanvas::SetTextAnim(UBOOL bOn, FLOAT Speed)
{
    FCanvasSpecialCall& Record = RecordSpecial(CSOP_SetTextAnim);
    Record.Options[0] = bOn ? 1 : 0;
    Record.X = Speed;
    // Any non-zero value is stored as 1. The speed is kept only in the record.
    bTextAnim = bOn ? 1 : 0;
}

void UCanvas::StartTextAnim()
{
    // Leaves bTextAnim alone, as does EndTextAnim; the flag follows SetTextAnim.
    RecordSpecial(CSOP_StartTextAnim);
}

void UCanvas::EndTextAnim()
{
    RecordSpecial(CSOP_EndTextAnim);
}
