// The frame window's flip about an axis: the angle and alpha of each tick, the side it ends on,
// the UI event at the end, and the capture it is drawn from while it turns.
#include "ControlsTest.h"
#include "ExactText.h"

#include "Texture.h"
#include "Loader/XMLUIManager.h"

#include <cmath>

namespace
{
constexpr INT RotationEndedEvent = 3360;
const FVector UpAxis{0.f, 1.f, 0.f};

class FrameRotationTest : public ControlsTest
{
protected:
    void SetUp() override
    {
        ControlsTest::SetUp();
        Listener = NewScript();
        XMLUIManager::GetObj()->RegisterUIEvent(RotationEndedEvent, Listener);
        Window = AddFrame(TEXT("Card"), nullptr, 100.f, 100.f, 200.f, 100.f, nullptr, TEXT("SampleUI.Frame.Background"));
    }
    void TearDown() override
    {
        XMLUIManager::GetObj()->UnregisterUIEvent(Listener);
        delete Listener;
        ControlsTest::TearDown();
    }

    // The rotation angle and alpha after each of Count ticks of a quarter second.
    TArray<FString> TickQuarters(INT Count)
    {
        TArray<FString> Steps;
        for (INT Step = 0; Step < Count; ++Step)
        {
            Tick(1, 0.25f);
            Steps.AddItem(FString::Printf(TEXT("%g %d"), Window->GetRotationAngle(), Window->GetAlpha()));
        }
        return Steps;
    }

    UUIScript* Listener = nullptr;
    NCControlsTestFrame* Window = nullptr;
};
}

TEST_F(FrameRotationTest, ATurnEndsOnTheOtherSideWithItsEndAlphaAndOneEvent)
{
    const TCHAR* const Ended = TEXT("OnEvent 3360 WindowName=\x7F" "Card\x7F");
    Window->Rotate(0, 1000, UpAxis, 255, 0, 0, 0.0);
    EXPECT_EQ(Window->GetAxisVector(), UpAxis);
    // Each tick turns the window by the angle the tick before reached and sets the new alpha.
    EXPECT_TEXT_EQ(TickQuarters(5), Lines({TEXT("0 127"), TEXT("45 0"), TEXT("90 0"), TEXT("135 0"), TEXT("180 0")}));
    EXPECT_FALSE(Window->IsFront());
    EXPECT_FALSE(Window->GetRotateInfo().bActive);
    EXPECT_TEXT_EQ(Journal(), Lines({Ended}));

    // The way back turns from 180 to 360 and shows the front again; reversed, the front turns
    // the other way.
    Journal().Empty();
    Window->Rotate(0, 1000, UpAxis, 0, 255, 0, 0.0);
    EXPECT_TEXT_EQ(TickQuarters(5),
              Lines({TEXT("180 127"), TEXT("225 255"), TEXT("270 255"), TEXT("315 255"), TEXT("0 255")}));
    EXPECT_TRUE(Window->IsFront());
    EXPECT_TEXT_EQ(Journal(), Lines({Ended}));
    Window->Rotate(0, 1000, UpAxis, 255, 255, 1, 0.0);
    Tick(1, 0.25f);
    EXPECT_TEXT_EQ(TickQuarters(2), Lines({TEXT("-45 255"), TEXT("-90 255")}));
}

TEST_F(FrameRotationTest, EqualAlphasStayOpaqueDuringTheTurnAndTheCurveShapesTheAngle)
{
    Window->Rotate(0, 1000, UpAxis, 100, 100, 0, 2.0);
    Tick(1, 0.5f);
    Tick(1, 0.5f);
    // Half way: 0.5 x 180 x sin(22.5 degrees) squared.
    const DOUBLE Sine = std::sin(22.5 * 0.017453292519943295);
    EXPECT_FLOAT_EQ(Window->GetRotationAngle(), static_cast<FLOAT>(0.5 * 180.0 * static_cast<FLOAT>(Sine * Sine)));
    EXPECT_EQ(Window->GetAlpha(), 255);
    Tick(4, 0.5f);
    EXPECT_FALSE(Window->GetRotateInfo().bActive);
    EXPECT_EQ(Window->GetAlpha(), 100);
}

TEST_F(FrameRotationTest, ATurnOfNoDurationEndsAtTheNextTick)
{
    Window->Rotate(0, 0, UpAxis, 255, 0, 0, 10.0);
    Tick(2, 0.1f);
    EXPECT_FALSE(Window->GetRotateInfo().bActive);
    EXPECT_FALSE(Window->IsFront());
    EXPECT_EQ(Window->GetRotationAngle(), 180.f);
    EXPECT_EQ(Window->GetAlpha(), 0);
}

TEST_F(FrameRotationTest, ACapturedWindowIsDrawnFromItsPictureUntilTheTurnEnds)
{
    Canvas()->SetRasterize(1);
    Window->Rotate(1, 1000, UpAxis, 255, 255, 0, 0.0);
    UTexture* Capture = Window->GetRotationTexture();
    ASSERT_NE(Capture, nullptr);
    EXPECT_EQ(Capture->GetUSize(), 200);
    EXPECT_EQ(Capture->GetVSize(), 100);
    EXPECT_EQ(Capture->ObjectFlags & 0x4008000u, 0x4008000u);
    // The picture holds the background the window painted.
    EXPECT_NE(Capture->GetPixels().At(100, 50).A, 0);

    Paint();
    TArray<FString> Drawn;
    for (const FCanvasCall& Call : Canvas()->GetCalls())
    {
        const UTexture* Texture = dynamic_cast<const UTexture*>(Call.Material);
        if (Call.Op != COP_DrawTile || !Texture)
            continue;
        if (Texture == Capture)
            Drawn.AddItem(FString::Printf(TEXT("capture %g %g %g %g"), Call.X, Call.Y, Call.Width, Call.Height));
        else if (Texture->GetName().Equals(TEXT("SampleUI.Frame.Background")))
            Drawn.AddItem(TEXT("background"));
    }
    EXPECT_TEXT_EQ(Drawn, Lines({TEXT("capture 100 100 200 100")}));

    // A second start keeps the one capture; the end frees it and the background comes back.
    Window->Rotate(1, 1000, UpAxis, 255, 255, 0, 0.0);
    EXPECT_EQ(Window->GetRotationTexture(), Capture);
    Tick(6, 0.25f);
    EXPECT_EQ(Window->GetRotationTexture(), nullptr);
    EXPECT_FALSE(Window->GetRotateInfo().bCapture);
}

TEST_F(FrameRotationTest, InitRotationEndsATurnAndResetsTheLook)
{
    Window->Rotate(1, 1000, UpAxis, 255, 0, 0, 0.0);
    Tick(3, 0.25f);
    Window->InitRotation();
    EXPECT_FALSE(Window->GetRotateInfo().bActive);
    EXPECT_TRUE(Window->IsFront());
    EXPECT_EQ(Window->GetRotationTexture(), nullptr);
    EXPECT_EQ(Window->GetAlpha(), 255);
    EXPECT_EQ(Window->GetRotationAngle(), 0.f);
    EXPECT_EQ(Window->GetAxisVector(), FVector());
    Tick(2, 0.25f);
    EXPECT_EQ(Window->GetRotationAngle(), 0.f);
    EXPECT_TEXT_EQ(Journal(), TArray<FString>());
}
