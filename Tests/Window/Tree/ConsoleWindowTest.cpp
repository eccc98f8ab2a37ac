// What a window does with the console around it: transitions run by the frame tick, the free
// resize grip limited by the viewport, showing during a cut-scene, timers of framework objects.
#include "WindowTreeTest.h"

#include "Loader/XMLUIManager.h"

using WindowTickTest = ConsoleWindowTreeTest;

TEST_F(WindowTickTest, AnAlphaTransitionStepsWithTheFrameTimeAndEndsOnItsTarget)
{
    NCTreeWnd* Window = AddWnd(Root, TEXT("Window"));
    // A quarter of the second passes in each frame, so each step adds 255 / 4 = 63.75. The two
    // frames after the end must add no further step and no second finish.
    Window->StartAlphaTransition(0.f, 255.f, 1.f);
    TickFrames(4, 0.25f);
    const TArray<FLOAT> Expected = {63.75f, 127.5f, 191.25f, 255.f};
    EXPECT_EQ(Window->Alphas, Expected);
    EXPECT_EQ(Window->AlphaFinishedCount, 1);
    TickFrames(2, 0.25f);
    EXPECT_EQ(Window->Alphas.Num(), 4);
}

// The window's own fades, on plain windows: asking again for the fade under way keeps its timing;
// a parent's alpha stops its children's fades; a reset forgets the fade's target too; a negative
// time stores a fade that never runs.
TEST_F(WindowTickTest, FadesKeepTheirTimingAndGiveWayToTheParentsAlpha)
{
    NCWnd* Parent = new NCWnd;
    NCWnd* Child = new NCWnd;
    ASSERT_NE(Root->RegisterChildWindow(Parent, NCWS_Shown), nullptr);
    ASSERT_NE(Parent->RegisterChildWindow(Child, NCWS_Shown), nullptr);

    // The fade runs from 255 to 0 in two seconds, so after half a second 255 * 0.75 = 191.25 is
    // left, read as 191.
    Child->SetAlpha(0.f, 2.f, 0);
    TickFrames(1, 0.5f);
    EXPECT_EQ(Child->GetAlpha(), 191);
    // Had this call restarted the fade, two seconds would run again from 191 and the next frame
    // would give about 143. The kept timing gives half of 255, which is 127.
    Child->SetAlpha(0.f, 2.f, 0);
    TickFrames(1, 0.5f);
    EXPECT_EQ(Child->GetAlpha(), 127);

    // A time of zero applies the alpha at once and hands it to the child. The child's fade had a
    // second left to run, so a value still at 128 two frames later shows that it was stopped.
    Parent->SetAlpha(128.f, 0.f, 0);
    EXPECT_EQ(Child->GetAlpha(), 128);
    TickFrames(2, 0.5f);
    EXPECT_EQ(Child->GetAlpha(), 128);

    Parent->SetAlpha(50.f, 1.f, 0);
    TickFrames(1, 0.5f);
    // The last argument of 1 makes this a reset. It breaks off the fade to 50, and the next frame
    // leaves the alpha at 200.
    Parent->SetAlpha(200.f, 0.f, 1);
    TickFrames(1, 0.5f);
    EXPECT_EQ(Parent->GetAlpha(), 200);
    // This has the same target and time as the fade that was reset. It must count as new and start
    // from 200, so halfway it reads (200 + 50) / 2 = 125.
    Parent->SetAlpha(50.f, 1.f, 0);
    TickFrames(1, 0.5f);
    EXPECT_EQ(Parent->GetAlpha(), 125);
    EXPECT_EQ(Child->GetAlpha(), 125);

    TickFrames(1, 0.5f);
    EXPECT_EQ(Parent->GetAlpha(), 50);
    // Neither the parent nor the child moves from 50, although the stored target is 0.
    Parent->SetAlpha(0.f, -1.f, 0);
    TickFrames(2, 0.5f);
    EXPECT_EQ(Parent->GetAlpha(), 50);
    EXPECT_EQ(Child->GetAlpha(), 50);
    Root->UnRegisterChildWindow(Parent->GetHandle());
    delete Parent;
}

TEST_F(WindowTickTest, APositionTransitionSlidesInWholePixelsAndEndsOnItsTarget)
{
    NCTreeWnd* Window = AddWnd(Root, TEXT("Window"), NCWS_Shown, 100.f, 100.f);
    NCTreeWnd* Child = AddWnd(Window, TEXT("Child"));
    Window->MoveWindow(10.f, -5.f, 1.f);
    EXPECT_EQ(Window->GetWindowRect().X, 100.f);
    // The distance covered is cut toward zero, not the position: after one frame 2.5 becomes 2 and
    // -1.25 becomes -1, giving 102 and 99. The last frame lands exactly on 110 and 95.
    const FLOAT ExpectedX[] = {102.f, 105.f, 107.f, 110.f};
    const FLOAT ExpectedY[] = {99.f, 98.f, 97.f, 95.f};
    for (INT Frame = 0; Frame < 4; ++Frame)
    {
        TickFrames(1, 0.25f);
        EXPECT_EQ(Window->GetWindowRect().X, ExpectedX[Frame]) << Frame;
        EXPECT_EQ(Window->GetWindowRect().Y, ExpectedY[Frame]) << Frame;
    }
    EXPECT_EQ(Window->PositionFinishedCount, 1);
    EXPECT_EQ(Child->GetWindowRect().X, 110.f);
    // The stored target is back to zero once the slide has ended.
    EXPECT_EQ(Window->GetMoveTargetX(), 0.f);
}

TEST_F(WindowTickTest, ADragDuringASlideMovesItsTargetToo)
{
    NCTreeWnd* Window = AddWnd(Root, TEXT("Window"), NCWS_Shown | NCWS_Draggable, 100.f, 100.f, 50.f, 50.f);
    // The slide aims at (200, 100). Dragging the pointer down by 20 while it runs shifts that
    // target to (200, 120).
    Window->MoveWindow(100.f, 0.f, 1.f);
    Window->DispatchWndMsg(WM_LBUTTONDOWN, 1, MakePointLParam(110, 110));
    Window->DispatchWndMsg(WM_MOUSEMOVE, 1, MakePointLParam(110, 130));
    EXPECT_EQ(Window->GetMoveTargetX(), 200.f);
    EXPECT_EQ(Window->GetMoveTargetY(), 120.f);
    // Outside a drag a move leaves the target alone.
    Window->MoveWindowEX(0, 5);
    EXPECT_EQ(Window->GetMoveTargetY(), 120.f);
    // The slide ends on its target whatever moves came in between, including the extra 5 pixels
    // above.
    TickFrames(4, 0.25f);
    EXPECT_EQ(Window->GetWindowRect().X, 200.f);
    EXPECT_EQ(Window->GetWindowRect().Y, 120.f);
}

using HostInputTest = ConsoleWindowTreeTest;

TEST_F(HostInputTest, AWindowDraggedThroughTheConsoleFollowsThePointer)
{
    NCTreeWnd* Window = AddWnd(Root, TEXT("Window"), NCWS_Shown | NCWS_Draggable, 100.f, 100.f, 50.f, 50.f);
    // Messages enter through the console rather than the window, so its hit test and mouse
    // tracking take part. Each batch is followed by PostProcessMessage before a result is read.
    const auto Send = [this](UINT Msg, WPARAM wParam, INT X, INT Y) {
        Console->DispatchWndMsg(GConsoleHwnd, Msg, wParam, MakePointLParam(X, Y));
    };
    Send(WM_LBUTTONDOWN, 1, 110, 110);
    Send(WM_MOUSEMOVE, 1, 115, 107);
    Console->PostProcessMessage();
    // The pointer went from (110, 110) to (115, 107), so the window moves by 5 and -3.
    EXPECT_EQ(Window->GetWindowRect(), (NCRect{105.f, 97.f, 50.f, 50.f}));
    EXPECT_TRUE(Window->IsMouseOver());
    Send(WM_LBUTTONUP, 0, 115, 107);
    // The pointer is still over the window but the button is up, so the window has to stay where
    // the drag left it.
    Send(WM_MOUSEMOVE, 0, 140, 140);
    Console->PostProcessMessage();
    EXPECT_EQ(Window->GetWindowRect(), (NCRect{105.f, 97.f, 50.f, 50.f}));
    EXPECT_FALSE(Window->IsLButtonDown());
    Send(WM_MOUSEMOVE, 0, 500, 500);
    Console->PostProcessMessage();
    EXPECT_FALSE(Window->IsMouseOver());
}

using FreeResizeTest = ConsoleWindowTreeTest;

TEST_F(FreeResizeTest, AFreeGripGrowsBothAxesAndTheChatWindowTellsTheScripts)
{
    GGFxEnable = 1;
    UUIScript* Listener = NewScript();
    XMLUIManager::GetObj()->RegisterUIEvent(555, Listener);
    // Both windows go through the same resize; the name alone decides whether event 555 is sent.
    for (const TCHAR* Name : {TEXT("ChatWnd"), TEXT("OtherWnd")})
    {
        NCTreeWnd* Window = AddWnd(Root, Name, NCWS_Shown | NCWS_ResizeGrip, 100.f, 300.f, 300.f, 200.f);
        NCFreeResizeFrame* Grip = AddWnd<NCFreeResizeFrame>(Window, TEXT("Grip"));
        Grip->SetResizeMaxValue(100);
        Window->SetResizeGrip(Grip);
        Journal().Empty();
        // dx 20 in the high bits, dy 30 in the low bits.
        EXPECT_EQ(Window->DispatchWndMsg(WM_NC_NOTIFY, NCFreeResizeFrameControlID, MakePointLParam(30, 20)), 1);
        // The width grows to the right and the height grows upward: the top goes from 300 to 270
        // while the bottom edge stays at 500.
        EXPECT_EQ(Window->GetWindowRect(), (NCRect{100.f, 270.f, 320.f, 230.f})) << FString(Name).ToUtf8();
        EXPECT_EQ(Grip->GetResizeOffset(), 20);
        EXPECT_EQ(Grip->GetResizeOffset2(), 30);
        const UBOOL bChat = FString(Name) == TEXT("ChatWnd");
        EXPECT_EQ(Journal().Num(), bChat ? 1 : 0);
        if (bChat)
        {
            EXPECT_TEXT_EQ(Journal()[0], FString(TEXT("event 555 WindowName=\x7F"
                                                      "ChatWnd\x7F Width=320.000000 Height=230.000000")));
        }
        // The width grows by at most 0.8 of the viewport width less 384 in all.
        Window->DispatchWndMsg(WM_NC_NOTIFY, NCFreeResizeFrameControlID, MakePointLParam(0, 1000));
        // The limit is on the total, so the 20 pixels of the first drag count toward it. With a
        // viewport 1024 wide it would be 819 - 384 = 435.
        EXPECT_EQ(Grip->GetResizeOffset(), static_cast<INT>(0.8f * GSEKScreenX) - 384);
        RemoveWnd(Window);
    }
}

using DragDropTest = ConsoleWindowTreeTest;

TEST_F(DragDropTest, ADragOverWindowsEndsTheDragOverOfTheOneBefore)
{
    NCTreeWnd* Frame = AddWnd(Root, TEXT("Frame"));
    // The script is set on the frame alone and still gets the drag events of the windows inside
    // it.
    Frame->Script = NewScript();
    NCTreeWnd* B = AddWnd(Frame, TEXT("B"));
    NCTreeWnd* C = AddWnd(Frame, TEXT("C"));
    EXPECT_EQ(B->DispatchWndMsg(WM_NC_DRAGITEM, 0, 0), 0);
    EXPECT_EQ(Console->GetCurrentDraggingWnd(), B);
    // A repeated drag message over the same window is not a change, so nothing is journaled until
    // the drag reaches C.
    EXPECT_EQ(B->DispatchWndMsg(WM_NC_DRAGITEM, 0, 0), 0);
    EXPECT_EQ(Journal().Num(), 0);
    C->DispatchWndMsg(WM_NC_DRAGITEM, 0, 0);
    EXPECT_EQ(Console->GetCurrentDraggingWnd(), C);
    ASSERT_EQ(Journal().Num(), 1);
    EXPECT_TEXT_EQ(Journal()[0], FString(TEXT("OnDragItemEnd B")));
}

TEST_F(DragDropTest, AWindowDroppedOnAnotherIsReportedWithBothHandles)
{
    NCTreeWnd* Frame = AddWnd(Root, TEXT("Frame"));
    Frame->Script = NewScript();
    NCTreeWnd* Target = AddWnd(Frame, TEXT("Target"));
    NCTreeWnd* Dropped = AddWnd(Frame, TEXT("Dropped"));
    Console->SetDragDropState(1, nullptr, nullptr, Dropped);
    // Makes Target the window under the drag first; the drop then ends that drag-over, which is
    // the second line expected in the journal.
    Target->DispatchWndMsg(WM_NC_DRAGITEM, 0, 0);
    // The message carries the address of the UObject part, so the cast to the base comes before
    // the conversion to an integer, as the two addresses can differ.
    EXPECT_EQ(Target->DispatchWndMsg(WM_NC_DROPITEM, reinterpret_cast<WPARAM>(static_cast<UObject*>(Dropped)),
                                     MakePointLParam(12, 34)),
              1);
    EXPECT_EQ(Console->GetDropTargetWnd(), Target);
    EXPECT_EQ(Console->GetCurrentDraggingWnd(), nullptr);
    EXPECT_TEXT_EQ(Journal(), Lines({TEXT("OnDropWnd Target Dropped 12 34"), TEXT("OnDragItemEnd Target")}));
    // Clears the drag state so that the console does not keep a pointer to Dropped.
    Console->SetDragDropState(0, nullptr, nullptr, nullptr);
}

using SceneTest = ConsoleWindowTreeTest;

TEST_F(SceneTest, DuringACutSceneOnlyWindowsAllowedToShowAppear)
{
    Engine.bPlayingScene = 1;
    // All three windows start hidden, so it is the ShowWindow call during the scene that is
    // tested. Either of the two permissions is enough.
    NCTreeWnd* Plain = AddWnd(Root, TEXT("Plain"), 0);
    NCTreeWnd* Allowed = AddWnd(Root, TEXT("Allowed"), 0);
    Allowed->SetCanBeShownDuringScene(1);
    NCTreeWnd* Unconditional = AddWnd(Root, TEXT("Unconditional"), 0);
    Unconditional->SetUnConditionalShow(1);
    for (NCTreeWnd* Window : {Plain, Allowed, Unconditional})
        Window->ShowWindow();
    EXPECT_FALSE(Plain->IsShowWindow(0));
    EXPECT_TRUE(Allowed->IsShowWindow(0));
    EXPECT_TRUE(Unconditional->IsShowWindow(0));
    Engine.bPlayingScene = 0;
    Plain->ShowWindow();
    EXPECT_TRUE(Plain->IsShowWindow(0));
}

TEST_F(SceneTest, AFrameworkObjectSetsAndKillsTimersOfItsOwn)
{
    NCTreeWnd* Window = AddWnd(Root, TEXT("Window"));
    // Timers are counted relative to this number, as the console may already have some of its own.
    const INT TimersBefore = Console->GetTimers().Num();
    EXPECT_EQ(Window->NSetTimer(3, 1000), 3);
    ASSERT_EQ(Console->GetTimers().Num(), TimersBefore + 1);
    EXPECT_EQ(Console->GetTimers().Last().Owner, Window);
    EXPECT_EQ(Console->GetTimers().Last().Interval, 1000u);
    EXPECT_EQ(Window->NKillTimer(3), 1);
    // The timer is already gone, and a second kill answers 0.
    EXPECT_EQ(Window->NKillTimer(3), 0);
    Console->Tick(0.5f);
    EXPECT_EQ(NCObject::GetDeltaTime(), 0.5f);
}

TEST_F(SceneTest, AFrameworkObjectReadsThePointerOfTheFirstViewport)
{
    Engine.GetFirstViewport()->MouseX = 12.7f;
    Engine.GetFirstViewport()->MouseY = 34.2f;
    INT X = 0, Y = 0;
    // X and Y receive the pointer position of the first viewport with the fraction cut off, so
    // 12.7 is read as 12.
    EXPECT_EQ(NCObject::GetViewportSize(X, Y), 1);
    EXPECT_EQ(X, 12);
    EXPECT_EQ(Y, 34);
}
