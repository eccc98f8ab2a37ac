#include "Engine.h"
#include "ExactText.h"
#include "Printers.h"

#include <gtest/gtest.h>

namespace
{
// Fourteen cells of 2 x 1 texels (the digits, "/", "%", "." and "-"); cell d is red d x 15.
UTexture MakeDigits()
{
    FImage Pixels(28, 1);
    for (INT Digit = 0; Digit < 14; ++Digit)
    {
        Pixels.At(Digit * 2, 0) = FColor(static_cast<BYTE>(Digit * 15), 0, 0);
        Pixels.At(Digit * 2 + 1, 0) = FColor(static_cast<BYTE>(Digit * 15), 0, 0);
    }
    return UTexture(TEXT("Digits"), Pixels);
}
}

TEST(CanvasSpecialTest, DigitStringsPaintEachDigitsCellAndSkipOtherCharacters)
{
    UTexture Digits = MakeDigits();
    UCanvas Canvas(16, 4);
    Canvas.DrawRect(0.f, 0.f, 16.f, 4.f, FColor(0, 0, 255), 0);
    Canvas.DrawDigitString(2, 1, 1.f, 2.f, FColor(255, 255, 255), TEXT("3x1"), &Digits, 255);
    EXPECT_EQ(Canvas.GetImage().At(1, 2), FColor(45, 0, 0));
    EXPECT_EQ(Canvas.GetImage().At(2, 2), FColor(45, 0, 0));
    EXPECT_EQ(Canvas.GetImage().At(3, 2), FColor(0, 0, 255));
    EXPECT_EQ(Canvas.GetImage().At(5, 2), FColor(15, 0, 0));
    ASSERT_EQ(Canvas.GetSpecialCalls().Num(), 1);
    EXPECT_EQ(Canvas.GetSpecialCalls()[0].PlainCallsBefore, 1);
}

// A host clears the record every frame: the special calls go with the plain ones, so that a long
// run keeps no record of earlier frames.
TEST(CanvasSpecialTest, ClearingTheRecordEmptiesTheSpecialCallsToo)
{
    UTexture Digits = MakeDigits();
    UCanvas Canvas(16, 4);
    for (INT Frame = 0; Frame < 3; ++Frame)
    {
        Canvas.ClearCalls();
        Canvas.DrawRect(0.f, 0.f, 16.f, 4.f, FColor(0, 0, 255), 0);
        Canvas.DrawDigitString(2, 1, 1.f, 2.f, FColor(255, 255, 255), TEXT("12"), &Digits, 255);
        Canvas.DrawRadarEtc();
        ASSERT_EQ(Canvas.GetSpecialCalls().Num(), 2) << Frame;
        EXPECT_EQ(Canvas.GetSpecialCalls()[0].PlainCallsBefore, 1) << Frame;
    }
}

// The signs that values are written with have cells of their own after the digits.
TEST(CanvasSpecialTest, DigitStringsPaintTheSignsOfNumbers)
{
    UTexture Digits = MakeDigits();
    UCanvas Canvas(16, 1);
    Canvas.DrawDigitString(2, 1, 0.f, 0.f, FColor(255, 255, 255), TEXT("/%.-"), &Digits, 255);
    for (INT Sign = 0; Sign < 4; ++Sign)
        EXPECT_EQ(Canvas.GetImage().At(Sign * 2, 0), FColor(static_cast<BYTE>((10 + Sign) * 15), 0, 0)) << Sign;
}

// A count texture has one more cell, the "H" of "99H"; a texture without it leaves the H's place
// blank instead of painting a cell it does not have.
TEST(CanvasSpecialTest, DigitStringsPaintTheHOnlyFromATextureThatHasItsCell)
{
    FImage CountPixels(30, 1);
    CountPixels.At(28, 0) = FColor(0, 200, 0);
    CountPixels.At(29, 0) = FColor(0, 200, 0);
    UTexture Counts(TEXT("Counts"), CountPixels);
    UTexture Digits = MakeDigits();
    UCanvas Canvas(6, 2);
    Canvas.ClearImage(FColor(0, 0, 255));
    Canvas.DrawDigitString(2, 1, 0.f, 0.f, FColor(255, 255, 255), TEXT("99H"), &Counts, 255);
    Canvas.DrawDigitString(2, 1, 0.f, 1.f, FColor(255, 255, 255), TEXT("99H"), &Digits, 255);
    EXPECT_EQ(Canvas.GetImage().At(4, 0), FColor(0, 200, 0));
    EXPECT_EQ(Canvas.GetImage().At(5, 0), FColor(0, 200, 0));
    EXPECT_EQ(Canvas.GetImage().At(2, 1), FColor(135, 0, 0));
    EXPECT_EQ(Canvas.GetImage().At(4, 1), FColor(0, 0, 255));
    EXPECT_EQ(Canvas.GetImage().At(5, 1), FColor(0, 0, 255));
}

TEST(CanvasSpecialTest, CaptureTakesWhatWasPaintedSinceItStartedAndRestoresThePicture)
{
    UCanvas Canvas(8, 8);
    Canvas.ClearImage(FColor(0, 255, 0));
    UTexture Target(TEXT("Target"), FImage());
    EXPECT_EQ(Canvas.EndCapture(&Target, 0, 0, 4, 4, 1), 0);
    Canvas.StartCapture();
    Canvas.DrawRect(2.f, 2.f, 2.f, 2.f, FColor(255, 0, 0), 0);
    // The rectangle is limited to the canvas.
    EXPECT_EQ(Canvas.EndCapture(&Target, 2, 1, 100, 2, 1), 1);
    ASSERT_EQ(Target.GetUSize(), 6);
    ASSERT_EQ(Target.GetVSize(), 2);
    EXPECT_EQ(Target.GetPixels().At(0, 0), FColor(0, 0, 0, 0));
    EXPECT_EQ(Target.GetPixels().At(0, 1), FColor(255, 0, 0));
    EXPECT_EQ(Canvas.GetImage().At(2, 2), FColor(0, 255, 0));
    EXPECT_FALSE(Canvas.IsCapturing());
}

TEST(CanvasSpecialTest, CameraProjectsAheadToTheMiddleAndTheViewsEdgesToTheScreensEdges)
{
    UGameEngine Engine;
    static int Window;
    UViewport* Viewport = Engine.OpenViewport(reinterpret_cast<HWND>(&Window), 200, 100);
    // Turned a quarter to the left: looking along +Y.
    const FCameraSceneNode Camera(Viewport, FVector{0.f, 0.f, 0.f}, FRotator{0, 16384, 0}, 90.f);
    const UCanvas& Canvas = *Viewport->GetCanvas();
    const struct
    {
        FVector World;
        FLOAT X, Y;
    } Cases[] = {
        {{0.f, 10.f, 0.f}, 100.f, 50.f},
        {{-10.f, 10.f, 0.f}, 200.f, 50.f},
        {{0.f, 10.f, 5.f}, 100.f, 0.f},
    };
    for (const auto& Case : Cases)
    {
        const FVector Screen = Canvas.ClipToScreen(Camera.Project(Case.World));
        EXPECT_NEAR(Screen.X, Case.X, 1e-3f);
        EXPECT_NEAR(Screen.Y, Case.Y, 1e-3f);
    }
    EXPECT_LE(Camera.Project(FVector{0.f, -10.f, 0.f}).W, 0.f) << "behind the camera";
    EXPECT_EQ(Canvas.GetViewport(), Viewport);
}

TEST(ThaiCharUtilTest, CellsHoldABaseWithItsMarksAndCoverTheTextInOrder)
{
    TArray<FThaiCharCell> Cells;
    FString Converted;
    // A leading vowel with its consonant; a consonant with a vowel above, a vowel below, a tone
    // and a second mark above; a mark without a base; a Latin letter.
    ThaiCharUtil::MakeThaiCharArray(TEXT("\u0e40\u0e01\u0e02\u0e34\u0e38\u0e48\u0e4c\u0e48a"), Cells, Converted);
    EXPECT_TEXT_EQ(Converted, TEXT("\u0e40\u0e01\u0e02\u0e34\u0e38\u0e48\u0e4c\u0e48a"));
    ASSERT_EQ(Cells.Num(), 4);
    const WORD Expected[4][8] = {
        {0x0e40, 0x0e01, 0, 0, 0, 0, 0, 0},
        {0, 0x0e02, 0x0e34, 0x0e38, 0x0e48, 0, 0x0e4c, 0},
        {0, 0, 0, 0, 0, 0, 0, 0x0e48},
        {0, 0, 0, 0, 0, 0, 0, u'a'},
    };
    const DWORD Starts[4] = {0, 2, 7, 8};
    for (INT Index = 0; Index < 4; ++Index)
    {
        EXPECT_TRUE(std::equal(std::begin(Expected[Index]), std::end(Expected[Index]), Cells[Index].Slots)) << Index;
        EXPECT_EQ(Cells[Index].Value, Starts[Index]);
    }
    ThaiCharUtil::MakeThaiCharArray(nullptr, Cells, Converted);
    EXPECT_EQ(Cells.Num(), 0);
}
