// The button keeps its caption's measured size between paints: every change that moves the
// caption (its text, the button's size, its font, the fonts themselves) must show on the next paint.
#include "ControlsTest.h"

#include "Window/NCGDevice.h"

#include <functional>

namespace
{
constexpr INT NarrowAdvance = 7;
// Characters advance 7 units, so the 12 of "Close it now" need 84 while the 60 wide button leaves
// 56 once the gap of 4 is taken off.
constexpr INT NarrowHeight = 12;
// Narrow enough that "Close it now" wraps into two lines.
constexpr FLOAT ButtonWidth = 60.f;
constexpr FLOAT ButtonHeight = 40.f;
// Taken off the button's width to get the width the caption may wrap in.
constexpr FLOAT ContentGap = 4.f;

class ButtonCaptionTest : public ControlsTest
{
protected:
    void SetUp() override
    {
        ControlsTest::SetUp();
        Fonts().CreateFixedFont(TEXT("Narrow"), NarrowAdvance, NarrowHeight);
        Wide = Fonts().CreateFixedFont(TEXT("Wide"), 11, 16);
        // The button has no font of its own at first, so the default font decides its caption
        // size.
        ASSERT_TRUE(Fonts().SetDefault(TEXT("Narrow"), 0xFFFFFFFF));
        NCFrameWnd* Frame = AddFrame(TEXT("Frame"), NewScript(), 100.f, 100.f, 300.f, 200.f);
        Button = AddButton(Frame, TEXT("Btn"), 7, 20.f, 20.f);
        Button->SetWindowSize(ButtonWidth, ButtonHeight);
        Button->SetButtonName(FString(TEXT("Close it now")));
    }

    UFontManager& Fonts() { return *Engine.GetFontManager(); }

    // Paints, then returns the last text call of that paint, or null when no text was drawn. The
    // pointer leads into the canvas's own call list, so copy what you need from it before painting
    // again.
    const FCanvasCall* PaintedCaption()
    {
        Paint();
        const FCanvasCall* Caption = nullptr;
        for (const FCanvasCall& Call : Canvas()->GetCalls())
        {
            if (Call.Op == COP_DrawText)
                Caption = &Call;
        }
        return Caption;
    }

    // Where the caption belongs now, measured afresh: centred in the button.
    NCPoint ExpectedCaptionPosition()
    {
        // The offsets are cut to whole units before the button's position is added. A caption
        // measured 14 by 12 in the 60 by 40 button lands at offset 23, 14.
        const NCRect Rect = Button->GetWindowRect();
        FTextSize Size;
        NCGDevice::GetTextSizeTTF(*Button->GetButtonName(), Size, Button->GetFontDrawInfo(),
                                  static_cast<INT>(Rect.Width - ContentGap), 0, nullptr, 0);
        return NCPoint{Rect.X + static_cast<FLOAT>(static_cast<INT>(Rect.Width * 0.5f - Size.Width * 0.5f)),
                       Rect.Y + static_cast<FLOAT>(static_cast<INT>(Rect.Height * 0.5f - Size.Height * 0.5f))};
    }

    NCButton* Button = nullptr;
    FONTID Wide;
};
}

TEST_F(ButtonCaptionTest, EveryChangeThatMovesTheCaptionShowsOnTheNextPaint)
{
    // The steps run in order on one button and build on each other. Clearing the window font
    // brings the default "Narrow" back, which the two steps after it then alter, and the last step
    // needs the button still without its own font.
    const std::pair<const char*, std::function<void()>> Changes[] = {
        {"caption text", [&] { Button->SetButtonName(FString(TEXT("OK"))); }},
        {"caption cleared and set again", [&] {
             Button->ClearName();
             Button->SetButtonName(FString(TEXT("Close it now, really")));
         }},
        {"button wider", [&] { Button->SetWindowSize(200.f, ButtonHeight); }},
        {"button narrower", [&] { Button->SetWindowSize(ButtonWidth, ButtonHeight); }},
        {"window font", [&] { Button->SetFontDrawInfo(FontDrawInfo(Wide, 0, 0, FLT_NotGiven, 0.f, 0), 0); }},
        {"window font cleared", [&] { Button->ClearFontDrawInfo(); }},
        {"font re-created", [&] { Fonts().CreateFixedFont(TEXT("Narrow"), 9, 15); }},
        {"line gap", [&] { Fonts().SetLineGap(Fonts().GetFont(TEXT("Narrow")), 6); }},
        {"default font", [&] { Fonts().SetDefault(TEXT("Wide"), 0xFFFFFFFF); }},
    };
    for (const auto& [Name, Change] : Changes)
    {
        const FCanvasCall* Before = PaintedCaption();
        ASSERT_NE(Before, nullptr) << Name;
        // Copied by value, because the paint further down records new calls.
        const NCPoint Old{Before->X, Before->Y};
        Change();
        const NCPoint Expected = ExpectedCaptionPosition();
        // Without a real move, a stale measured size would give the right position by chance and
        // the step would prove nothing.
        ASSERT_TRUE(Expected.X != Old.X || Expected.Y != Old.Y) << Name << ": the change must move the caption";
        const FCanvasCall* After = PaintedCaption();
        ASSERT_NE(After, nullptr) << Name;
        EXPECT_EQ(After->X, Expected.X) << Name;
        EXPECT_EQ(After->Y, Expected.Y) << Name;
    }
}
