/*
 * A window with one child is captured into a texture, and the result is checked by pixels, by the
 * calls made on the viewport and by the canvas's special calls. The fixture turns on rasterizing
 * and fills the frame with a background colour, so a pixel shows who painted it. Target starts
 * with an empty image, so a size of 0 afterwards means nothing was captured.
 */
#include "Controls/NCFrameCtrl.h"
#include "ExactText.h"
#include "TextTest.h"
#include "Window/NCWnd.h"

namespace
{
const FColor Background(0, 255, 0);
const FColor Red(255, 0, 0);
const FColor Blue(0, 0, 255);

// Fills its rectangle with its colour.
class NCCaptureTestWnd : public NCWnd
{
    DECLARE_SCRIPT_CLASS(NCCaptureTestWnd, NCWnd)

    INT OnPaint(NCGDevice* Device) override
    {
        // DrawRect is given whole numbers, so fractions of the rectangle are cut off.
        const NCRect Rect = GetWindowRect();
        Device->DrawRect(static_cast<INT>(Rect.X), static_cast<INT>(Rect.Y), static_cast<INT>(Rect.Width),
                         static_cast<INT>(Rect.Height), Fill, 0);
        return 1;
    }

    FColor Fill;
};

class CaptureTest : public FTextTest
{
protected:
    void SetUp() override
    {
        FTextTest::SetUp();
        Device()->UnRegisterDevice();
        Canvas()->SetRasterize(1);
        Canvas()->ClearImage(Background);
        Window = AddWnd(Console->GetConsole(), 100.f, 50.f, 20.f, 10.f, Red);
        // The child's position is relative to its parent: it covers 5 to 9 on both axes of the
        // captured image.
        AddWnd(Window, 5.f, 5.f, 5.f, 5.f, Blue);
    }
    void TearDown() override
    {
        delete Target;
        FTextTest::TearDown();
    }

    static NCCaptureTestWnd* AddWnd(NCWindowBase* Parent, FLOAT X, FLOAT Y, FLOAT Width, FLOAT Height, FColor Fill)
    {
        auto* Window = new NCCaptureTestWnd;
        Window->Fill = Fill;
        Window->SetPosition(X, Y, Width, Height);
        // EXPECT is used because ASSERT returns without a value and cannot stand in a function
        // that returns one.
        EXPECT_NE(Parent->RegisterChildWindow(Window, NCWS_Shown), nullptr);
        return Window;
    }
    void Capture() { Console->GetVirtualWndMain()->CaptureWindow(Window->GetHandle(), Target); }
    UViewport* Viewport() const { return Engine.GetFirstViewport(); }

    NCCaptureTestWnd* Window = nullptr;
    UTexture* Target = new UTexture(TEXT("Capture"), FImage());
};
}

IMPLEMENT_CLASS(NCCaptureTestWnd, 0, TEXT("TextTests"))

TEST_F(CaptureTest, PaintsTheWindowAndItsChildrenIntoTheTextureAndLeavesTheFrameAlone)
{
    Capture();
    ASSERT_EQ(Target->GetUSize(), 20);
    ASSERT_EQ(Target->GetVSize(), 10);
    // The image starts at the window's corner, so (0, 0) is (100, 50) on the frame and (19, 9) is
    // the window's last pixel.
    EXPECT_EQ(Target->GetPixels().At(0, 0), Red);
    EXPECT_EQ(Target->GetPixels().At(5, 5), Blue);
    EXPECT_EQ(Target->GetPixels().At(19, 9), Red);
    EXPECT_EQ(Canvas()->GetImage().At(100, 50), Background);
    EXPECT_FALSE(Canvas()->IsCapturing());
    EXPECT_EQ(Device()->GetCanvas(), nullptr);

    EXPECT_TEXT_EQ(Viewport()->GetRenderInterface()->Calls, Lines({TEXT("Clear 0 FF000000 1 1.0 1 0")}));
    EXPECT_TEXT_EQ(Viewport()->FrameCalls, Lines({TEXT("Lock"), TEXT("Unlock"), TEXT("CompleteFrame")}));
    const TArray<FCanvasSpecialCall>& Special = SpecialCalls();
    ASSERT_EQ(Special.Num(), 2);
    EXPECT_EQ(Special[0].Op, CSOP_StartCapture);
    EXPECT_EQ(Special[1].Op, CSOP_EndCapture);
    EXPECT_EQ(Special[1].Options[0], 1);
}

TEST_F(CaptureTest, CompletesAnOutstandingFrameFirstAndCapturesNothingWhenTheViewportDoesNotLock)
{
    Viewport()->Lock();
    // The list is emptied after the lock, so it shows the capture's own calls; the lock itself has
    // to come before bLockFails is set.
    Viewport()->FrameCalls.Empty();
    Viewport()->bLockFails = 1;
    Capture();
    // The first CompleteFrame ends the outstanding frame. The lock then fails, so there is no
    // Unlock, yet the frame is completed again.
    EXPECT_TEXT_EQ(Viewport()->FrameCalls, Lines({TEXT("CompleteFrame"), TEXT("Lock"), TEXT("CompleteFrame")}));
    EXPECT_EQ(Target->GetUSize(), 0);
    EXPECT_EQ(SpecialCalls().Num(), 0);
}

// A frame decoration reaches beyond the window: the capture takes it too.
TEST_F(CaptureTest, TakesTheFrameDecorationsReachToo)
{
    Window->AddFrame(1, 0, 0);
    const auto* Frame = Cast<NCFrameCtrl>(Window->GetFrame());
    ASSERT_NE(Frame, nullptr);
    const NCRect Rect = Window->GetWindowRect();
    Capture();
    const FCanvasSpecialCall& End = SpecialCalls().Last();
    EXPECT_EQ(End.X, Rect.X - Frame->GetMarginX());
    EXPECT_EQ(End.Y, Rect.Y - Frame->GetMarginY());
    EXPECT_EQ(End.Width, Rect.Width + 2 * Frame->GetMarginX());
    // The margin is added on both sides but only above, so the bottom edge stays put: a vertical
    // margin of 4 would turn Y 50 and height 10 into 46 and 14, still ending at 60.
    EXPECT_EQ(End.Height, Rect.Height + Frame->GetMarginY());
}
