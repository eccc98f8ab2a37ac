/*
 * Tests both sides of UCanvas: the list of calls it records and the picture it paints. The clip
 * and the rotation are state that later calls pick up, so the order of calls within a test
 * matters, while SetRasterize turns off the painting and leaves the recording on. Pixel checks sit
 * on either side of an edge to show which pixels belong to a shape. The last test leaves the
 * canvas for a render target, draws into it through the device and then paints it back as a
 * material.
 */
#include "ExactText.h"
#include "Engine.h"

#include <gtest/gtest.h>

namespace
{
const FColor Red(255, 0, 0);
const FColor Blue(0, 0, 255);
const FColor Black(0, 0, 0);

// A 2 x 2 texture: red, blue on top; green, white below.
UTexture MakeQuadTexture()
{
    FImage Pixels(2, 2);
    Pixels.At(0, 0) = Red;
    Pixels.At(1, 0) = Blue;
    Pixels.At(0, 1) = FColor(0, 255, 0);
    Pixels.At(1, 1) = FColor(255, 255, 255);
    return UTexture(TEXT("Test.Quad"), std::move(Pixels));
}
}

TEST(CanvasTest, RecordsDrawCallsWithTheClipAndColourInEffect)
{
    UTexture Texture = MakeQuadTexture();
    UCanvas Canvas(64, 32);
    Canvas.SetClip(4, 5, 20, 10);
    Canvas.DrawTile(6, 7, 8, 9, 0.f, 0.f, 2.f, 2.f, &Texture, FColor(10, 20, 30, 40), 1);
    Canvas.DrawLine(1.f, 2.f, 30.f, 2.f, FColor::FromDWORD(0xFF808080), 0);
    Canvas.DrawTextTTFToCanvas(3.f, 4.f, TEXT("hi"), nullptr, 200, 0, 0, nullptr, nullptr);

    const TArray<FCanvasCall>& Calls = Canvas.GetCalls();
    // SetClip is itself recorded, so three drawing calls make four entries.
    ASSERT_EQ(Calls.Num(), 4);
    EXPECT_EQ(Calls[0].Op, COP_SetClip);
    const FCanvasClip Clip{4, 5, 20, 10};
    EXPECT_EQ(Calls[0].Clip, Clip);

    const FCanvasCall& Tile = Calls[1];
    EXPECT_EQ(Tile.Op, COP_DrawTile);
    EXPECT_EQ(Tile.Clip, Clip);
    EXPECT_EQ(Tile.X, 6.f);
    EXPECT_EQ(Tile.Y, 7.f);
    EXPECT_EQ(Tile.Width, 8.f);
    EXPECT_EQ(Tile.Height, 9.f);
    EXPECT_EQ(Tile.UL, 2.f);
    EXPECT_EQ(Tile.Material, &Texture);
    EXPECT_EQ(Tile.Color, FColor(10, 20, 30, 40));
    // DrawTile has no alpha argument of its own; the value is the alpha of the draw colour.
    EXPECT_EQ(Tile.Alpha, 40);
    EXPECT_EQ(Tile.Flag, 1);

    EXPECT_EQ(Calls[2].Op, COP_DrawLine);
    EXPECT_EQ(Calls[2].X2, 30.f);
    EXPECT_EQ(Calls[2].Color.DWColor(), 0xFF808080u);

    EXPECT_EQ(Calls[3].Op, COP_DrawText);
    EXPECT_TEXT_EQ(Calls[3].Text, FString(TEXT("hi")));
    EXPECT_EQ(Calls[3].Alpha, 200);
    // Without font information the text is recorded as white with the alpha that was passed.
    EXPECT_EQ(Calls[3].Color, FColor(255, 255, 255, 200));
    EXPECT_STREQ(reinterpret_cast<const char*>(GetCanvasOpName(COP_DrawText)),
                 reinterpret_cast<const char*>(TEXT("DrawText")));

    Canvas.ClearCalls();
    EXPECT_EQ(Canvas.GetCalls().Num(), 0);
}

// A call keeps the clip in effect when it was made: one set before the record was cleared, one
// set after the record was read part way, and the whole canvas after a reset.
TEST(CanvasTest, RecordsTheClipInEffectAcrossClearingAndReadingPartWay)
{
    UCanvas Canvas(64, 32);
    Canvas.SetRasterize(0);
    Canvas.SetClip(4, 5, 20, 10);
    // Clearing drops the recorded calls but not the clip, so the next rectangle must still carry
    // 4, 5, 20, 10.
    Canvas.ClearCalls();
    Canvas.DrawRect(1.f, 1.f, 2.f, 2.f, Red, 0);
    // Reads the record in the middle on purpose: the calls that follow must still get the right
    // clip.
    ASSERT_EQ(Canvas.GetCalls().Num(), 1);
    Canvas.DrawTextTTFToCanvas(0.f, 0.f, TEXT(""), nullptr, 255, 0, 0, nullptr, nullptr);
    Canvas.SetClip(1, 2, 3, 4);
    Canvas.DrawTextTTFToCanvas(0.f, 0.f, TEXT("ab"), nullptr, 255, 0, 0, nullptr, nullptr);
    Canvas.Reset();
    Canvas.DrawRect(1.f, 1.f, 2.f, 2.f, Blue, 0);

    const TArray<FCanvasCall>& Calls = Canvas.GetCalls();
    ASSERT_EQ(Calls.Num(), 6);
    const FCanvasClip Before{4, 5, 20, 10};
    const FCanvasClip After{1, 2, 3, 4};
    const FCanvasClip Whole{0, 0, 64, 32};
    // One entry per call since the clearing: rectangle, empty text, SetClip, text, Reset,
    // rectangle. SetClip and Reset are recorded with the clip they establish, not the one they
    // replace.
    const FCanvasClip Expected[] = {Before, Before, After, After, Whole, Whole};
    for (INT Index = 0; Index < Calls.Num(); ++Index)
        EXPECT_EQ(Calls[Index].Clip, Expected[Index]) << "call " << Index;
    EXPECT_TEXT_EQ(Calls[1].Text, FString());
    EXPECT_TEXT_EQ(Calls[3].Text, FString(TEXT("ab")));
}

TEST(CanvasTest, PaintsTexturesStretchedAndRectanglesSolid)
{
    UTexture Texture = MakeQuadTexture();
    UCanvas Canvas(16, 16);
    // A new canvas is transparent; filling it makes an unpainted pixel opaque black, which the
    // checks below compare with.
    Canvas.ClearImage(Black);
    // Each texel becomes a 4 x 4 block.
    Canvas.DrawTile(0, 0, 8, 8, 0.f, 0.f, 2.f, 2.f, &Texture, FColor(255, 255, 255), 0);
    Canvas.DrawRect(10.f, 10.f, 3.f, 2.f, Blue, 0);

    const FImage& Image = Canvas.GetImage();
    EXPECT_EQ(Image.At(0, 0), Red);
    EXPECT_EQ(Image.At(3, 3), Red);
    EXPECT_EQ(Image.At(4, 0), Blue);
    EXPECT_EQ(Image.At(0, 4), FColor(0, 255, 0));
    EXPECT_EQ(Image.At(7, 7), FColor(255, 255, 255));
    EXPECT_EQ(Image.At(8, 8), Black);
    EXPECT_EQ(Image.At(10, 10), Blue);
    EXPECT_EQ(Image.At(12, 11), Blue);
    // The far edges are exclusive: from 10 with a width of 3 the last column is 12, and with a
    // height of 2 the last row is 11.
    EXPECT_EQ(Image.At(13, 11), Black);
    EXPECT_EQ(Image.At(12, 12), Black);
}

TEST(CanvasTest, TilesWrapAndTheDrawColourMultiplies)
{
    UTexture Texture = MakeQuadTexture();
    UCanvas Canvas(8, 1);
    // Four texels across a 2-texel texture: red, blue, red, blue; green channel halved away.
    Canvas.DrawTile(0, 0, 8, 1, 0.f, 0.f, 4.f, 1.f, &Texture, FColor(255, 128, 128), 0);
    EXPECT_EQ(Canvas.GetImage().At(1, 0), Red);
    // The channels multiply as fractions of 255: blue 255 x 128 / 255 = 128. Red texels come out
    // unchanged because the draw colour's red is 255 and they have no green or blue to dim.
    EXPECT_EQ(Canvas.GetImage().At(3, 0), FColor(0, 0, 128));
    EXPECT_EQ(Canvas.GetImage().At(5, 0), Red);
}

TEST(CanvasTest, BlendsOverWhatIsThere)
{
    UTexture Red2(TEXT("Test.Red"), FImage(1, 1, Red));
    UCanvas Canvas(3, 1);
    Canvas.ClearImage(FColor(255, 255, 255));
    Canvas.DrawRect(0.f, 0.f, 1.f, 1.f, FColor(0, 0, 0, 128), 0);
    Canvas.DrawRect(1.f, 0.f, 1.f, 1.f, FColor(255, 0, 0, 0), 0);
    Canvas.DrawStretchedTile(2.f, 0.f, 1.f, 1.f, 0.f, 0.f, 1.f, 1.f, &Red2, 64);

    const FImage& Image = Canvas.GetImage();
    // Black at alpha 128 leaves 255 - 128 = 127 of the white, and the opaque background stays
    // opaque.
    EXPECT_EQ(Image.At(0, 0), FColor(127, 127, 127, 255));
    EXPECT_EQ(Image.At(1, 0), FColor(255, 255, 255));
    // Alpha 64 leaves 255 - 64 = 191 of the white's green and blue, while red is 255 in both.
    EXPECT_EQ(Image.At(2, 0), FColor(255, 191, 191));

    UCanvas Clear(1, 1);
    Clear.DrawRect(0.f, 0.f, 1.f, 1.f, FColor(200, 0, 0, 128), 0);
    // Over a transparent pixel the colour is stored as given, not multiplied by its alpha: red
    // stays 200 and does not drop to about 100.
    EXPECT_EQ(Clear.GetImage().At(0, 0), FColor(200, 0, 0, 128));
}

TEST(CanvasTest, PaintsOnlyInsideTheClip)
{
    UCanvas Canvas(10, 10);
    // A start and a size, so columns and rows 2 to 4 can be painted.
    Canvas.SetClip(2, 2, 3, 3);
    Canvas.DrawRect(0.f, 0.f, 10.f, 10.f, Red, 0);
    Canvas.DrawLine(0.f, 0.f, 9.f, 9.f, Blue, 0);
    const FImage& Image = Canvas.GetImage();
    EXPECT_EQ(Image.At(1, 2), FColor(0, 0, 0, 0));
    EXPECT_EQ(Image.At(2, 4), Red);
    EXPECT_EQ(Image.At(4, 2), Red);
    EXPECT_EQ(Image.At(5, 2), FColor(0, 0, 0, 0));
    // The diagonal was drawn after the rectangle and covers it at (3, 3), but it is cut at (1, 1)
    // and (5, 5) just as the rectangle is.
    EXPECT_EQ(Image.At(3, 3), Blue);
    EXPECT_EQ(Image.At(1, 1), FColor(0, 0, 0, 0));
    EXPECT_EQ(Image.At(5, 5), FColor(0, 0, 0, 0));

    Canvas.Reset();
    EXPECT_EQ(Canvas.GetClip(), (FCanvasClip{0, 0, 10, 10}));
}

TEST(CanvasTest, LinesIncludeBothEnds)
{
    UCanvas Canvas(6, 3);
    Canvas.DrawLine(1.f, 1.f, 4.f, 1.f, Red, 0);
    EXPECT_EQ(Canvas.GetImage().At(0, 1).A, 0);
    EXPECT_EQ(Canvas.GetImage().At(1, 1), Red);
    // The end point belongs to the line, so 1 to 4 paints four pixels; a rectangle leaves out its
    // far edge.
    EXPECT_EQ(Canvas.GetImage().At(4, 1), Red);
    EXPECT_EQ(Canvas.GetImage().At(5, 1).A, 0);
}

TEST(CanvasTest, RotatesAboutTheCentreUntilCleared)
{
    UCanvas Canvas(20, 20);
    // A wide bar through the centre, turned a quarter about the screen's normal, stands upright.
    Canvas.SetAxisAngleRotation(FVector{0.f, 0.f, 1.f}, 90.f, 10, 10);
    Canvas.DrawRect(4.f, 9.f, 12.f, 2.f, Red, 0);
    EXPECT_TRUE(Canvas.GetCalls().Last().bRotated);
    // The bar covers x 4 to 16 and y 9 to 11. A quarter turn about (10, 10) swaps the two ranges,
    // so (10, 5) is painted and (5, 10), inside the unturned bar, is not.
    EXPECT_EQ(Canvas.GetImage().At(10, 5), Red);
    EXPECT_EQ(Canvas.GetImage().At(5, 10).A, 0);

    // The rotation applies to each later call until this one, so the small rectangle lands where
    // its coordinates say.
    Canvas.ClearRotation();
    Canvas.DrawRect(0.f, 0.f, 2.f, 2.f, Blue, 0);
    EXPECT_FALSE(Canvas.GetCalls().Last().bRotated);
    EXPECT_EQ(Canvas.GetImage().At(1, 1), Blue);
}

TEST(CanvasTest, RecordsWithoutPaintingWhenRasterisingIsOff)
{
    UCanvas Canvas(4, 4);
    Canvas.SetRasterize(0);
    Canvas.DrawRect(0.f, 0.f, 4.f, 4.f, Red, 0);
    EXPECT_EQ(Canvas.GetCalls().Num(), 1);
    EXPECT_EQ(Canvas.GetImage().At(2, 2).A, 0);
}

TEST(CanvasTest, ANullMaterialIsRecordedAndPaintsNothing)
{
    UCanvas Canvas(4, 4);
    Canvas.DrawMaterialTile(0.f, 0.f, 4.f, 4.f, 0.f, 0.f, 1.f, 1.f, nullptr, 255, 0);
    // The call is recorded even though there is nothing to paint, so a missing material still
    // shows up in the record.
    ASSERT_EQ(Canvas.GetCalls().Num(), 1);
    EXPECT_EQ(Canvas.GetCalls()[0].Material, nullptr);
    EXPECT_EQ(Canvas.GetImage().At(0, 0).A, 0);
}

TEST(CanvasTest, MaterialsOtherThanTexturesPaint)
{
    UConstantColor Caret(FColor(1, 2, 3));
    UFinalBlend Blend;
    // The blend points at the colour and holds no picture itself. The check at (3, 0) finds the
    // colour behind it, so painting goes through this pointer.
    Blend.Material = &Caret;
    UCanvas Canvas(4, 1);
    Canvas.DrawMaterialTile(0.f, 0.f, 2.f, 1.f, 0.f, 0.f, 1.f, 1.f, &Caret, 255, 0);
    Canvas.DrawStretchedTileFloat(2.f, 0.f, 2.f, 1.f, &Blend, 0, 255);
    EXPECT_EQ(Canvas.GetImage().At(1, 0), FColor(1, 2, 3));
    EXPECT_EQ(Canvas.GetImage().At(3, 0), FColor(1, 2, 3));
}

TEST(CanvasTest, ARenderTargetTakesTheDevicesDrawingUntilTheFrameEndsAndShowsItAsAMaterial)
{
    UClient Client;
    UViewport* Viewport = Client.AddViewport(nullptr, 8, 8, nullptr);
    FD3D9Device& Device = *Client.GetRenderDevice()->GetD3DDevice();
    FRenderInterface* Render = Viewport->GetRenderInterface();
    FAuxRenderTarget Target(4, 4, 0, 1);
    EXPECT_EQ(Target.Sample(1.f, 1.f).A, 0) << "nothing drawn yet";

    Render->Begin();
    Render->SetRenderTarget(&Target, 0);
    // Stops the test if the surface was not switched, because the drawing below would then go to
    // the viewport's own canvas.
    ASSERT_NE(Device.Surface, Viewport->GetCanvas());
    Render->Clear(1, FColor(0, 0, 0, 0), 1, 1.f, 0, 0);
    Device.Surface->DrawRect(1.f, 1.f, 2.f, 2.f, Red, 0);
    Render->End();
    // Ending the frame gives the device its canvas back without another SetRenderTarget call.
    EXPECT_EQ(Device.Surface, Viewport->GetCanvas());

    EXPECT_EQ(Target.Sample(1.f, 1.f).DWColor(), Red.DWColor());
    EXPECT_EQ(Target.Sample(0.f, 0.f).A, 0);
    // A position outside the target is transparent; it does not wrap round as a tiled texture
    // does.
    EXPECT_EQ(Target.Sample(9.f, 1.f).A, 0) << "outside the picture";
    UFinalBlend Blend;
    Blend.Material = &Target;
    // The 4 x 4 target is drawn at its own size, so pixel (2, 2) shows the texel (2, 2) inside the
    // red square, while the transparent texel (0, 0) leaves the canvas untouched.
    Viewport->GetCanvas()->DrawTileFloat(0.f, 0.f, 4.f, 4.f, 0.f, 0.f, 4.f, 4.f, &Blend, 255, 0);
    EXPECT_EQ(Viewport->GetCanvas()->GetImage().At(2, 2).DWColor(), Red.DWColor());
    EXPECT_EQ(Viewport->GetCanvas()->GetImage().At(0, 0).A, 0);
}
