#include "FlashWindowTest.h"

#include "Stats.h"
#include "Viewport.h"
#include "WinInput.h"
#include "Flash/UGFxValue.h"
#include "Window/WindowMessages.h"

using Scaleform::GFx::Value;

class FlashWindowInputTest : public FFlashWindowTest
{
protected:
    GFxFlashWnd* ShownWindow(const TCHAR* Name)
    {
        WriteMovie(Name);
        GFxFlashWnd* Window = NewWindow(Name);
        Window->ShowWindow();
        KitCalls(Window);
        Journal().Empty();
        return Window;
    }
};

TEST_F(FlashWindowInputTest, TheWheelScrollsThreeLinesPerStep)
{
    GFxFlashWnd* Window = ShownWindow(TEXT("Wheel"));
    const LPARAM At = MakePointLParam(10, 20);
    for (const INT Delta : {60, 120, -240})
        EXPECT_EQ(Window->DispatchWndMsg(WM_MOUSEWHEEL, static_cast<WPARAM>(static_cast<uint16_t>(Delta)) << 16, At), 1);
    EXPECT_TEXT_EQ(KitCalls(Window), Lines({TEXT("MouseWheel 3 10 20"), TEXT("MouseWheel -6 10 20")}));
}

TEST_F(FlashWindowInputTest, ButtonsReachTheMovieAndAReleaseOffScreenUsesTheLastHeldPosition)
{
    GFxFlashWnd* Window = ShownWindow(TEXT("Mouse"));
    EXPECT_EQ(Window->DispatchWndMsg(WM_LBUTTONDOWN, 0, MakePointLParam(50, 40)), 1);
    Window->DispatchWndMsg(WM_MOUSEMOVE, 0x01, MakePointLParam(60, 45));
    EXPECT_EQ(Window->DispatchWndMsg(WM_LBUTTONUP, 0, MakePointLParam(-5, 45)), 1);
    EXPECT_EQ(GFxFlashWnd::GetLastLButtonPos().X, -1.f);
    EXPECT_EQ(Window->DispatchWndMsg(WM_RBUTTONDOWN, 0, MakePointLParam(1, 1)), 0) << "right clicks are off";
    Window->SetRButtonEnable(1);
    EXPECT_EQ(Window->DispatchWndMsg(WM_RBUTTONDOWN, 0, MakePointLParam(1, 1)), 1);
    Window->SetPassThrough(1);
    EXPECT_EQ(Window->DispatchWndMsg(WM_LBUTTONDOWN, 0, MakePointLParam(2, 2)), 0) << "passed on";
    EXPECT_TEXT_EQ(KitCalls(Window), Lines({TEXT("MouseDown 0 50 40"), TEXT("MouseMove 60 45 1"),
                                            TEXT("MouseUp 0 60 45"), TEXT("MouseDown 1 1 1"),
                                            TEXT("MouseDown 0 2 2")}));
    EXPECT_TRUE(Window->IsFocus(100, 100));
    EXPECT_FALSE(Window->IsFocus(10, 10)) << "outside the frame";
}

// Every hit test of a movie adds its processor cycles to the frame's counter, which the host's next
// frame starts again.
TEST_F(FlashWindowInputTest, HitTestsAreTimedIntoTheFrameCounter)
{
    GFxFlashWnd* Window = ShownWindow(TEXT("Timed"));
    GStats.NextFrame();
    // A test takes less than a cycle of the host's clock now and then: enough of them take one.
    for (INT Tries = 0; Tries < 100000 && GStats.GFxHitTestCycles == 0; ++Tries)
        Window->IsFocus(100, 100);
    EXPECT_GT(GStats.GFxHitTestCycles, 0u);
    GStats.NextFrame();
    EXPECT_EQ(GStats.GFxHitTestCycles, 0u);
}

// Drawing a movie, in the paint pass or on top in the post-paint pass, adds its processor cycles
// to the frame's counter.
TEST_F(FlashWindowInputTest, DrawingIsTimedIntoTheFrameCounter)
{
    GFxFlashWnd* Window = ShownWindow(TEXT("Drawn"));
    for (const UBOOL bOnTop : {0, 1})
    {
        const UINT Drawing = bOnTop ? static_cast<UINT>(WM_NC_POSTPAINT) : static_cast<UINT>(WM_PAINT);
        const UINT Other = bOnTop ? static_cast<UINT>(WM_PAINT) : static_cast<UINT>(WM_NC_POSTPAINT);
        Window->SetRenderOnTop(bOnTop);
        GStats.NextFrame();
        Window->DispatchWndMsg(Other, 0, 0);
        EXPECT_EQ(GStats.GFxRenderCycles, 0u) << "the other pass draws nothing";
        for (INT Tries = 0; Tries < 100000 && GStats.GFxRenderCycles == 0; ++Tries)
            Window->DispatchWndMsg(Drawing, 0, 0);
        EXPECT_GT(GStats.GFxRenderCycles, 0u) << bOnTop;
    }
    GStats.NextFrame();
    EXPECT_EQ(GStats.GFxRenderCycles, 0u);
}

// The engine asks the console to draw a window into its texture: only a window that draws into
// one is drawn, between the target's opening and closing, its drawing is timed into the frame's
// counter, and the call answers what the target's closing answers.
TEST_F(FlashWindowInputTest, TheConsoleDrawsAWindowIntoItsTextureOnTheEnginesAsking)
{
    ShownWindow(TEXT("OnScreen"));
    GFxFlashWnd* Textured = ShownWindow(TEXT("Textured"));
    Textured->ApplyRenderToTexture(0);
    FRenderInterface Target;
    EXPECT_EQ(Console->UpdateGFxWindowTexture(TEXT("OnScreen"), &Target), 0);
    EXPECT_EQ(Console->UpdateGFxWindowTexture(TEXT("NoSuchWindow"), &Target), 0);
    EXPECT_EQ(Target.Calls.Num(), 0) << "the target is left untouched";

    EXPECT_EQ(Console->UpdateGFxWindowTexture(TEXT("Textured"), &Target), 1);
    EXPECT_TEXT_EQ(Target.Calls, Lines({TEXT("Begin"), TEXT("SetRenderTarget 200 100 0"),
                                        TEXT("Clear 1 00000000 1 1.0 0 0"), TEXT("End")}));
    Target.bEndFails = 1;
    EXPECT_EQ(Console->UpdateGFxWindowTexture(TEXT("Textured"), &Target), 0);
    Target.bEndFails = 0;
    GStats.NextFrame();
    for (INT Tries = 0; Tries < 100000 && GStats.GFxRenderCycles == 0; ++Tries)
        Console->UpdateGFxWindowTexture(TEXT("Textured"), &Target);
    EXPECT_GT(GStats.GFxRenderCycles, 0u);
    EXPECT_EQ(Console->GetGFxWindowTexture(TEXT("Textured")), Textured->GetRenderTarget());
    EXPECT_EQ(Console->GetGFxWindowTexture(TEXT("NoSuchWindow")), nullptr);
}

// Without a movie the window takes no mouse message and no key, not even a typing key while it
// has a text field, and Tab moves no focus.
TEST_F(FlashWindowInputTest, AWindowWithoutAMovieTakesNoMouseMessageOrKey)
{
    GFxFlashWnd* Window = NewWindow(TEXT("NoMovie"));
    GFxFlashWnd* Neighbour = ShownWindow(TEXT("Neighbour"));
    EXPECT_EQ(Window->DispatchWndMsg(WM_LBUTTONDOWN, 0, 0), 0);
    EXPECT_EQ(Window->DispatchWndMsg(WM_MOUSEMOVE, 0, 0), 0);
    EXPECT_FALSE(Window->IsFocus(0, 0));
    Window->SetHasTextField(1);
    Window->SetTabPostOrderWnd(TEXT("Neighbour"));
    ShownWindow(TEXT("Focused"));
    ASSERT_FALSE(Neighbour->IsFocused());
    for (const UINT Msg : {WM_KEYDOWN, WM_KEYUP})
    {
        EXPECT_EQ(Window->DispatchWndMsg(Msg, 0x41, 0), 0) << Msg;
        EXPECT_EQ(Window->DispatchWndMsg(Msg, 9, 0), 0) << Msg;
    }
    EXPECT_FALSE(Neighbour->IsFocused());
}

// The focused window's movie sees keys and input-method messages before the window does, and
// keeps the input-method messages it says it took.
TEST_F(FlashWindowInputTest, TheFocusedMovieSeesInputFirstAndMayKeepInputMethodMessages)
{
    GFxFlashWnd* Window = ShownWindow(TEXT("Typing"));
    Window->SetFocus();
    KitCalls(Window);
    Console->DispatchWndMsg(GConsoleHwnd, WM_KEYDOWN, 0x41, 0);
    const TArray<FString> KeyCalls = KitCalls(Window);
    ASSERT_EQ(KeyCalls.Num(), 2);
    EXPECT_TEXT_EQ(KeyCalls[0], TEXT("IME 256 1")) << "pre-processed, then the window's own key";

    const auto Route = [&](UINT Msg) { return Console->DispatchWndMsg(GConsoleHwnd, Msg, 0, 0); };
    EXPECT_EQ(Route(WM_IME_COMPOSITION), 0);
    EXPECT_EQ(Route(WM_IME_KEYDOWN), 0);
    EXPECT_TEXT_EQ(KitCalls(Window), Lines({TEXT("IME 271 1"), TEXT("IME 271 0"), TEXT("IME 656 0")}));
    Window->GetMovie()->SetEventResult(Scaleform::GFx::Event::IME,
                                       Scaleform::GFx::Event::Handled | Scaleform::GFx::Event::NoDefaultAction);
    EXPECT_EQ(Route(WM_IME_COMPOSITION), 1);
    EXPECT_EQ(Route(WM_IME_KEYDOWN), 1);
    EXPECT_TEXT_EQ(KitCalls(Window), Lines({TEXT("IME 271 1"), TEXT("IME 271 0"), TEXT("IME 656 0")}));
}

// Keys become kit key codes; a text field keeps typing keys unless Ctrl or Alt is held.
TEST_F(FlashWindowInputTest, KeysReachTheMovieByTheirKitCodes)
{
    EXPECT_EQ(GFxFlashWnd::GetGFxKeyCode(0x41), 0x41);
    EXPECT_EQ(GFxFlashWnd::GetGFxKeyCode(0x7E), 0x7E);
    EXPECT_EQ(GFxFlashWnd::GetGFxKeyCode(222), 222);
    EXPECT_EQ(GFxFlashWnd::GetGFxKeyCode(0x5B), 0) << "the Windows key";
    EXPECT_EQ(GFxFlashWnd::GetGFxKeyCode(0x7F), 0);

    GFxFlashWnd* Window = ShownWindow(TEXT("Keys"));
    EXPECT_EQ(Window->DispatchWndMsg(WM_KEYDOWN, 0x41, 0), 0) << "no text field: on to the shortcuts";
    Window->DispatchWndMsg(WM_KEYDOWN, 0x5B, 0);
    Window->SetHasTextField(1);
    EXPECT_EQ(Window->DispatchWndMsg(WM_KEYDOWN, 0x41, 0), 1);
    Win32Stub_SetKeyDown(VK_CONTROL, 1);
    EXPECT_EQ(Window->DispatchWndMsg(WM_KEYDOWN, 0x41, 0), 0);
    Win32Stub_SetKeyDown(VK_CONTROL, 0);
    Window->DispatchWndMsg(WM_CHAR, 'x', 0);
    EXPECT_TEXT_EQ(KitCalls(Window), Lines({TEXT("KeyDown 65 97 0"), TEXT("KeyDown 65 97 0"),
                                            TEXT("KeyDown 65 97 2"), TEXT("Char 120")}));
}

// Tab moves the focus to the tab neighbour (named or set); without one the movie gets the key.
TEST_F(FlashWindowInputTest, TabMovesTheFocusToTheNeighbour)
{
    GFxFlashWnd* First = ShownWindow(TEXT("First"));
    GFxFlashWnd* Second = ShownWindow(TEXT("Second"));
    First->SetFocus();
    KitCalls(First);
    EXPECT_EQ(First->DispatchWndMsg(WM_KEYDOWN, 9, 0), 0);
    EXPECT_TEXT_EQ(KitCalls(First), Lines({TEXT("KeyDown 9 0 0")}));
    First->SetTabPostOrderWnd(TEXT("Second"));
    First->DispatchWndMsg(WM_KEYDOWN, 9, 0);
    EXPECT_TRUE(Second->IsFocused());
    EXPECT_TEXT_EQ(KitCalls(First), Lines({}));
}

// With the language that uses Ctrl and Alt together for input, Ctrl+Alt holds back key downs
// with Ctrl.
TEST_F(FlashWindowInputTest, CtrlWithAltIsHeldBackForTheLanguageThatNeedsIt)
{
    GFxFlashWnd* Window = ShownWindow(TEXT("Lang"));
    GLanguageType = 12;
    Win32Stub_SetKeyDown(VK_MENU, 1);
    EXPECT_EQ(Window->DispatchWndMsg(WM_KEYDOWN, 17, 0), 1);
    EXPECT_TRUE(Window->IsCtrlSuppressed());
    Win32Stub_SetKeyDown(VK_MENU, 0);
    Win32Stub_SetKeyDown(VK_CONTROL, 1);
    Window->DispatchWndMsg(WM_KEYDOWN, 0x41, 0);
    EXPECT_TEXT_EQ(KitCalls(Window), Lines({}));
}

// A Flash item dragged from one window into another starts there and ends in the first; dropped
// on the root window it is reported to the source as dropped on "Console".
TEST_F(FlashWindowInputTest, DragAndDropBetweenWindows)
{
    GFxFlashWnd* Source = ShownWindow(TEXT("Source"));
    GFxFlashWnd* Target = ShownWindow(TEXT("Target"));
    Value Item = Value::CreateObject();
    Item.SetMember("IconName", Value(TEXT("icon.sword")));
    Source->SetDragDropState(1, &Item, nullptr);
    UObject* Dragged = nullptr;
    NCWindowBase* From = nullptr;
    ASSERT_EQ(Console->GetDragDropState(&Dragged, &From), 1);
    EXPECT_EQ(From, Source);
    ASSERT_NE(Cast<UGFxValue>(Dragged), nullptr);
    Value Other = Value::CreateObject();
    Target->SetDragDropState(2, &Other, nullptr);
    EXPECT_EQ(Console->GetDragDropState(nullptr, &From), 1) << "a second drag is ignored";

    const WPARAM Payload = reinterpret_cast<WPARAM>(Dragged);
    Source->DispatchWndMsg(WM_NC_DRAGITEM, Payload, 0);
    Source->DispatchWndMsg(WM_NC_DRAGITEM, Payload, 0);
    EXPECT_TEXT_EQ(MovieCalls(), Lines({})) << "inside one window";
    Target->DispatchWndMsg(WM_NC_DRAGITEM, Payload, 0);
    EXPECT_TEXT_EQ(MovieCalls(), Lines({TEXT("onDragItemEnd(Source)"), TEXT("onDragItemStart({IconName=icon.sword},Target)")}));

    Journal().Empty();
    Target->DispatchWndMsg(WM_NC_DROPITEM, Payload, MakePointLParam(-3, 9));
    Source->DispatchWndMsg(WM_NC_DROPITEMSOURCE, Payload, reinterpret_cast<LPARAM>(Root()));
    EXPECT_TEXT_EQ(MovieCalls(), Lines({TEXT("onDropItem({IconName=icon.sword},Target,-3.000000,9.000000)"),
                                        TEXT("onDragItemEnd(Target)"),
                                        TEXT("onDropItemSource({IconName=icon.sword},Console)")}));
    EXPECT_EQ(Console->GetDropTargetWnd(), Target);
}

// Drawing into a texture: the paint pass renders into a target of the screen's size (remade after
// the screen changed) or the movie's (kept), cleared first.
TEST_F(FlashWindowInputTest, RenderToTextureDrawsIntoATargetOfTheChosenSize)
{
    GFxFlashWnd* Screen = ShownWindow(TEXT("Screen"));
    GFxFlashWnd* Frame = ShownWindow(TEXT("Frame"));
    EXPECT_FALSE(Screen->RenderToTexutre(nullptr));
    Screen->ApplyRenderToTexture(1);
    Frame->ApplyRenderToTexture(0);
    FRenderInterface* Interface = Engine.GetFirstViewport()->GetRenderInterface();
    Interface->Calls.Empty();
    Screen->DispatchWndMsg(WM_PAINT, 0, 0);
    Frame->DispatchWndMsg(WM_PAINT, 0, 0);
    EXPECT_TEXT_EQ(Interface->Calls,
                   Lines({TEXT("Begin"), TEXT("SetRenderTarget 1024 768 0"), TEXT("Clear 1 00000000 1 1.0 0 0"),
                          TEXT("End"), TEXT("Begin"), TEXT("SetRenderTarget 200 100 0"),
                          TEXT("Clear 1 00000000 1 1.0 0 0"), TEXT("End")}));
    const TArray<FString> Drawn = KitCalls(Frame);
    EXPECT_TRUE(Drawn.ContainsItem(TEXT("Capture 0")));
    EXPECT_TRUE(Drawn.ContainsItem(TEXT("Viewport 0 0 200 100")));
    EXPECT_EQ(Frame->GetTextureMaterial()->USize, 200);

    GSEKScreenX = 800;
    GSEKScreenY = 600;
    Interface->Calls.Empty();
    Screen->DispatchWndMsg(WM_PAINT, 0, 0);
    Frame->DispatchWndMsg(WM_PAINT, 0, 0);
    EXPECT_TRUE(Interface->Calls.ContainsItem(TEXT("SetRenderTarget 800 600 0")));
    EXPECT_TRUE(Interface->Calls.ContainsItem(TEXT("SetRenderTarget 200 100 0")));
    EXPECT_EQ(Screen->GetTextureMaterial()->VSize, 600);
}
