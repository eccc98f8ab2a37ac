// Frame windows dragged by their title bars with the sticky-window option on: snapping to the
// screen edges and to other windows, holding while the pointer stays near, letting go when it
// pulls away; and the place stuck groups keep when the screen size changes.
#include "ControlsTest.h"

#include "Controls/NCFrameCtrl.h"

#include <utility>

namespace
{
// Drives real presses and moves on title bars. Helpers share the pointer's place, so a test must
// call Grab before PullBy.
class StickingTest : public ControlsTest
{
protected:
    void SetUp() override
    {
        ControlsTest::SetUp();
        GIsStickyWindow = 1;
    }

    // A shown stuckable frame window, with a big title bar unless told otherwise.
    NCFrameWnd* AddStuckable(const TCHAR* Name, FLOAT X, FLOAT Y, FLOAT Width, FLOAT Height, UBOOL bTitleBar = 1)
    {
        NCFrameWnd* Frame = new NCFrameWnd();
        Frame->SetWindowName(Name, 0);
        Frame->SetPosition(X, Y, Width, Height);
        EXPECT_NE(Root()->RegisterChildWindow(Frame, NCWS_Shown | NCWS_Stuckable), nullptr);
        // AddFrame is what gives the window its title bar. Windows made without it serve as the
        // counterexamples that neither snap nor keep their share.
        if (bTitleBar)
            Frame->AddFrame(1, 0, 0);
        return Frame;
    }

    // Presses the title bar 20 pixels right of and 10 below the window's top-left corner.
    void Grab(NCWnd* Window)
    {
        const NCRect Rect = Window->GetWindowRect();
        // The fixed offset of (20, 10) lets tests work out the window's free position as pointer
        // minus offset.
        Pointer = {static_cast<INT>(Rect.X) + 20, static_cast<INT>(Rect.Y) + 10};
        MoveTo(Pointer.first, Pointer.second);
        Press(Pointer.first, Pointer.second);
    }

    // Moves the held pointer by (Dx, Dy).
    void PullBy(INT Dx, INT Dy)
    {
        // Distances add up from the last pointer place and not from the window. While an edge
        // holds the window the pointer runs ahead of it, and that gap is what decides when it lets
        // go.
        Pointer.first += Dx;
        Pointer.second += Dy;
        MoveTo(Pointer.first, Pointer.second, 1);
    }

    std::pair<INT, INT> Pointer;
};
}

TEST_F(StickingTest, AWindowDraggedNearTheLeftEdgeSnapsHoldsAndLetsGoAtATenPixelPull)
{
    NCFrameWnd* Window = AddStuckable(TEXT("Window"), 100.f, 300.f, 300.f, 200.f);
    Grab(Window);

    // This takes the pointer from 120 to 26 and the window to x = 6. It does not snap yet, because
    // the window was still at 100 before the move.
    PullBy(-94, 0);
    EXPECT_EQ(Window->GetWindowRect().X, 6.f);
    // The rectangle before the move decides: the next move snaps.
    PullBy(1, 0);
    EXPECT_EQ(Window->GetWindowRect().X, 0.f);
    EXPECT_TRUE(Window->IsStuck(SD_LEFT, nullptr));

    // The grab point is 20 pixels in: the pointer 9 pixels from x = 20 holds, 10 lets go.
    for (INT Step : {2, -11, 9})
    {
        PullBy(Step, 0);
        EXPECT_EQ(Window->GetWindowRect().X, 0.f) << Pointer.first;
    }
    // The pointer reaches x = 30, exactly 10 from the grab point's place. The window jumps back
    // under the pointer, to 30 - 20 = 10, and y follows the 5 pixels down.
    PullBy(3, 5);
    EXPECT_EQ(Window->GetWindowRect(), (NCRect{10.f, 305.f, 300.f, 200.f}));
    EXPECT_FALSE(Window->IsStuck(SD_LEFT, nullptr));
    Release(Pointer.first, Pointer.second);
}

TEST_F(StickingTest, ThePullThatLetsGoIsMoreThanTenAtTheBottomEdgeAndTenElsewhere)
{
    struct FCase
    {
        const char* Edge;
        NCRect Start;
        // Brings the window close to its edge in one move. On the 1024 x 768 screen the right case
        // ends at 1020 and the bottom case at 765.
        std::pair<INT, INT> ToBand;
        INT Side;
        // Pulls from the held place: the last one lets go.
        std::pair<INT, INT> Pull10;
        UBOOL bHeldAt10;
    } Cases[] = {
        {"left", {30.f, 300.f, 300.f, 200.f}, {-25, 0}, SD_LEFT, {10, 0}, 0},
        {"top", {100.f, 30.f, 300.f, 200.f}, {0, -25}, SD_TOP, {0, 10}, 0},
        {"right", {700.f, 300.f, 300.f, 200.f}, {20, 0}, SD_RIGHT, {-10, 0}, 0},
        {"bottom", {100.f, 540.f, 300.f, 200.f}, {0, 25}, SD_BOTTOM, {0, -10}, 1},
    };
    for (const FCase& Case : Cases)
    {
        NCFrameWnd* Window = AddStuckable(TEXT("Window"), Case.Start.X, Case.Start.Y, Case.Start.Width,
                                          Case.Start.Height);
        Grab(Window);
        PullBy(Case.ToBand.first, Case.ToBand.second);
        // One more pixel in the same direction, since a snap is decided from the rectangle before
        // the move.
        PullBy(Case.ToBand.first > 0 ? 1 : Case.ToBand.first < 0 ? -1 : 0,
               Case.ToBand.second > 0 ? 1 : Case.ToBand.second < 0 ? -1 : 0);
        ASSERT_TRUE(Window->IsStuck(Case.Side, nullptr)) << Case.Edge;
        // Back to the grab point's place on the edge, then the pull of exactly 10.
        const NCRect Held = Window->GetWindowRect();
        // The snap moved the window but not the pointer. In the left case the pointer is at 24
        // while its place on the held window is 20, so without this step the pull would measure 14
        // and not 10.
        PullBy(static_cast<INT>(Held.X) + 20 - Pointer.first, static_cast<INT>(Held.Y) + 10 - Pointer.second);
        PullBy(Case.Pull10.first, Case.Pull10.second);
        EXPECT_EQ(Window->IsStuck(Case.Side, nullptr), Case.bHeldAt10) << Case.Edge;
        EXPECT_EQ(Window->GetWindowRect() == Held, Case.bHeldAt10 != 0) << Case.Edge;
        Release(Pointer.first, Pointer.second);
        // The window must go before the next case, or it would stay on the screen as something
        // else to snap to.
        RemoveWnd(Window);
    }
}

TEST_F(StickingTest, AWindowSnapsToTheSideOfAnotherAndBothRecordIt)
{
    NCFrameWnd* B = AddStuckable(TEXT("B"), 100.f, 300.f, 200.f, 200.f);
    NCFrameWnd* A = AddStuckable(TEXT("A"), 320.f, 320.f, 300.f, 200.f);
    Grab(A);
    // B's right side is at x = 300, so A at 308 is 8 pixels away and not yet stuck.
    PullBy(-12, 0);
    EXPECT_EQ(A->GetWindowRect().X, 308.f);
    // A purely vertical move is enough to snap: x jumps to 300 while y still follows the pointer
    // to 321.
    PullBy(0, 1);
    EXPECT_EQ(A->GetWindowRect(), (NCRect{300.f, 321.f, 300.f, 200.f}));
    EXPECT_TRUE(A->IsStuck(SD_LEFT, B->GetHandle()));
    EXPECT_TRUE(B->IsStuck(SD_RIGHT, A->GetHandle()));

    // Pulling away lets go on both sides.
    PullBy(15, 0);
    EXPECT_EQ(A->GetWindowRect().X, 323.f);
    EXPECT_FALSE(B->IsStuck(SD_RIGHT, A->GetHandle()));
}

TEST_F(StickingTest, NoSnapToAWindowAnchoredToTheDraggedOneNorForAWindowWithoutTitleBar)
{
    NCFrameWnd* A = AddStuckable(TEXT("A"), 100.f, 300.f, 300.f, 200.f);
    NCFrameWnd* Follower = AddStuckable(TEXT("Follower"), 0.f, 0.f, 100.f, 100.f, 0);
    // The anchor keeps Follower 5 pixels right of A, at 100 + 300 + 5 = 405. That is near enough
    // to snap, yet A must move freely.
    Follower->SetAnchor(1, 3, A, NCPoint{5.f, 0.f});
    Grab(A);
    // Two pulls are needed, because a snap could only come with the second. A ends at 106 and
    // Follower at 411.
    PullBy(3, 0);
    PullBy(3, 0);
    EXPECT_EQ(A->GetWindowRect().X, 106.f);
    EXPECT_EQ(Follower->GetWindowRect().X, 411.f);
    EXPECT_FALSE(A->IsStuck(SD_RIGHT, Follower->GetHandle()));
    Release(Pointer.first, Pointer.second);

    NCFrameWnd* Plain = AddStuckable(TEXT("Plain"), 100.f, 600.f, 100.f, 100.f, 0);
    Plain->MoveWindow(-94.f, 0.f, 0.f);
    // Same distances as in the left edge test, where this second move snapped to 0. Without a
    // title bar the window just goes to 7.
    Plain->MoveWindow(1.f, 0.f, 0.f);
    EXPECT_EQ(Plain->GetWindowRect().X, 7.f);
    EXPECT_FALSE(Plain->IsStuck(SD_LEFT, nullptr));
}

// The pair is 300 wide, so 1024 leaves 724 free pixels with 362 of them, half, on the left. At
// 1280 the free room is 980 and half of it is 490. A pair with neither trait stays at 362.
TEST_F(StickingTest, AWiderScreenKeepsAStuckGroupsShareOfTheFreeRoomForFramedOrDraggableWindows)
{
    struct FCase
    {
        const char* Kind;
        UBOOL bTitleBar;
        DWORD Style;
        FLOAT ExpectedX;
    } Cases[] = {
        {"title bar", 1, 0, 490.f},
        {"draggable", 0, NCWS_Draggable, 490.f},
        {"neither", 0, 0, 362.f},
    };
    for (const FCase& Case : Cases)
    {
        // The previous case left the screen at 1280, so the starting width is put back and applied
        // before the windows are placed.
        GSEKScreenX = 1024;
        Console->RearrangePosition();
        NCFrameWnd* Left = AddStuckable(TEXT("Left"), 362.f, 100.f, 100.f, 100.f, Case.bTitleBar);
        NCFrameWnd* Right = AddStuckable(TEXT("Right"), 462.f, 100.f, 200.f, 100.f, Case.bTitleBar);
        Left->AddWindowStyle(Case.Style);
        Right->AddWindowStyle(Case.Style);
        // Sticks the two directly, without a drag. Left already ends at 462, where Right starts.
        Left->StickWnd(SD_RIGHT, Right->GetHandle());

        GSEKScreenX = 1280;
        Console->RearrangePosition();

        EXPECT_EQ(Root()->GetWindowRect().Width, 1280.f) << Case.Kind;
        EXPECT_EQ(Left->GetWindowRect().X, Case.ExpectedX) << Case.Kind;
        EXPECT_EQ(Right->GetWindowRect().X, Case.ExpectedX + 100.f) << Case.Kind;
        RemoveWnd(Left);
        RemoveWnd(Right);
    }
}

TEST_F(StickingTest, ARearrangementRestoresMinimisedWindowsFirstAndNeedsAScreenSize)
{
    NCFrameWnd* Window = AddStuckable(TEXT("Window"), 100.f, 100.f, 300.f, 200.f);
    Window->AddIcon();
    Window->MinimizeWindow();
    ASSERT_TRUE(Window->IsMinimizedWindow());

    GSEKScreenX = 0;
    GSEKScreenY = 0;
    // With a screen size of zero the call changes nothing: the window stays minimised and the root
    // keeps its width.
    Console->RearrangePosition();
    EXPECT_TRUE(Window->IsMinimizedWindow());
    EXPECT_EQ(Root()->GetWindowRect().Width, 1024.f);

    GSEKScreenX = 1024;
    GSEKScreenY = 768;
    // The size equals the one the root already has, so restoring minimised windows does not depend
    // on a change of size.
    Console->RearrangePosition();
    EXPECT_FALSE(Window->IsMinimizedWindow());
    EXPECT_TRUE(Window->IsShowWindow(0));
}

TEST_F(StickingTest, TheDefaultLayoutSendsEveryTopLevelWindowToItsDefaultPosition)
{
    NCControlsTestFrame* First = AddFrame(TEXT("First"), NewScript(), 300.f, 300.f, 100.f, 100.f);
    NCControlsTestFrame* Second = AddFrame(TEXT("Second"), NewScript(), 500.f, 300.f, 100.f, 100.f);
    First->SetDefaultPositionInfo(1, 0, 10, 20, -1, -1);
    Second->SetDefaultPositionInfo(9, 0, -10, -20, -1, -1);
    GSEKScreenX = 1280;

    // This call also takes over the new screen width. Second is placed from the bottom-right
    // corner: 1280 - 100 - 10 = 1170 and 768 - 100 - 20 = 648.
    Console->DefaultPosition();

    EXPECT_EQ(Root()->GetWindowRect().Width, 1280.f);
    EXPECT_EQ(First->GetWindowRect(), (NCRect{10.f, 20.f, 100.f, 100.f}));
    EXPECT_EQ(Second->GetWindowRect(), (NCRect{1170.f, 648.f, 100.f, 100.f}));
}
