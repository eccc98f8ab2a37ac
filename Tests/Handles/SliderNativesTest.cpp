// The slider control's natives, through its handle and by name through its API.
#include "HandlesTest.h"

#include "Controls/NCSliderCtrl.h"
#include "Handles/USliderCtrlHandle.h"

namespace
{
class SliderNativesTest : public HandlesTest
{
protected:
    void SetUp() override
    {
        HandlesTest::SetUp();
        Main = AddWnd(TEXT("Main"), nullptr, 0.f, 0.f, 400.f, 300.f);
        Slider = AddWnd<NCSliderCtrl>(TEXT("Slider"), Main, 10.f, 10.f, 200.f, 16.f);
        // Natives called on this object find the slider by the path in their first argument, so it
        // needs no window of its own.
        Api = NewObject<UUIAPI_SLIDERCTRL>();
    }
    void TearDown() override
    {
        // The fixture owns the API object; the windows made with AddWnd are not deleted here.
        delete Api;
        HandlesTest::TearDown();
    }

    NCWnd* Main = nullptr;
    NCSliderCtrl* Slider = nullptr;
    UUIAPI_SLIDERCTRL* Api = nullptr;
};
}

TEST_F(SliderNativesTest, TheHandleAndTheApiSetAndReadTheTicks)
{
    // This handle comes from the slider itself and not from a path lookup, so its class is checked
    // before slider natives are run on it.
    UWindowHandle* Handle = Slider->GetScriptHandle();
    ASSERT_NE(Handle, nullptr);
    ASSERT_TRUE(Handle->IsA(USliderCtrlHandle::StaticClass()));
    Run(Handle, TEXT("SetTotalTickCount"), [](FScriptCall& Call) { Call.Int(10); });
    Run(Handle, TEXT("SetCurrentTick"), [](FScriptCall& Call) { Call.Int(4); });
    INT Total = 0, Current = 0;
    Run(Handle, TEXT("GetTotalTickCount"), &Total);
    Run(Handle, TEXT("GetCurrentTick"), &Current);
    EXPECT_EQ(Total, 10);
    EXPECT_EQ(Current, 4);

    Run(Api, TEXT("SetCurrentTick"), [](FScriptCall& Call) { Call.String(TEXT("Main.Slider")).Int(7); });
    Run(Api, TEXT("GetCurrentTick"), [](FScriptCall& Call) { Call.String(TEXT("Main.Slider")); }, &Current);
    // Read both from the control and through the API: the first proves that the 7 arrived, the
    // second that the getter reports it.
    EXPECT_EQ(Slider->GetCurrentTick(), 7);
    EXPECT_EQ(Current, 7);

    // A missing window: the count answers 0, the current tick writes nothing.
    Total = Current = 99;
    Run(Api, TEXT("GetTotalTickCount"), [](FScriptCall& Call) { Call.String(TEXT("Main.None")); }, &Total);
    Run(Api, TEXT("GetCurrentTick"), [](FScriptCall& Call) { Call.String(TEXT("Main.None")); }, &Current);
    EXPECT_EQ(Total, 0);
    EXPECT_EQ(Current, 99);
}

TEST_F(SliderNativesTest, IsMouseScrollingAsksOnlyAWindowTheHandleHasResolved)
{
    UWindowHandle* ByName = HandleOf(TEXT("Main.Slider"), USliderCtrlHandle::StaticClass());
    ASSERT_NE(ByName, nullptr);
    // Makes sure the handle starts without a window, whatever HandleOf may have bound.
    ByName->SetTargetWnd(nullptr);
    // Starts as true, so a false afterwards must have been written by the native.
    UBOOL bScrolling = 1;
    Run(ByName, TEXT("IsMouseScrolling"), &bScrolling);
    EXPECT_FALSE(bScrolling);
    // Any other native resolves the window; after that the slider answers (not dragged here).
    INT Total = 0;
    Run(ByName, TEXT("GetTotalTickCount"), &Total);
    // The answer is false both before and after, so this check is the one that shows the handle
    // has resolved its window in between.
    EXPECT_EQ(ByName->GetTargetWnd(), Slider);
    bScrolling = 1;
    Run(ByName, TEXT("IsMouseScrolling"), &bScrolling);
    EXPECT_FALSE(bScrolling);
}
