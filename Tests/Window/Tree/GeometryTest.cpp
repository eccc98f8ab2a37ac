// Moving, sizing, clipping and the remembered positions of a window.
#include "WindowTreeTest.h"

#include "Window/NCPositionInfo.h"
#include "Window/NWndUtil.h"

#include <cmath>

using GeometryTest = WindowTreeTest;

// Intersects asks only whether a corner of the argument lies in the rectangle it is called on, so
// the answer can depend on which rectangle asks. Two rectangles that cross without a corner in
// each other do not count as meeting.
TEST(RectIntersectTest, ACornerOfTheOtherRectangleInsideIntersects)
{
    const NCRect Base{0.f, 0.f, 100.f, 100.f};
    // Each case holds both answers. For the covering one, Base finds no corner of the other in
    // itself, while the other, reaching from -50 to 150, finds all four corners of Base. Edges
    // count as inside: a rectangle starting at x 100 still meets Base, one starting at 101 does
    // not.
    const struct
    {
        NCRect Other;
        UBOOL bBaseMeetsOther;
        UBOOL bOtherMeetsBase;
        const char* What;
    } Cases[] = {
        {{50.f, 50.f, 100.f, 100.f}, 1, 1, "a corner of each inside the other"},
        {{-10.f, 40.f, 120.f, 20.f}, 0, 0, "crossing like a plus sign"},
        {{-50.f, -50.f, 200.f, 200.f}, 0, 1, "covering it"},
        {{10.f, 10.f, 10.f, 10.f}, 1, 0, "inside it"},
        {{-10.f, 40.f, 60.f, 20.f}, 1, 0, "reaching in from the left edge"},
        {{100.f, 0.f, 10.f, 10.f}, 1, 1, "touching its edge"},
        {{101.f, 0.f, 10.f, 10.f}, 0, 0, "beside it"},
        {{0.f, -20.f, 10.f, 10.f}, 0, 0, "above it"},
    };
    for (const auto& Case : Cases)
    {
        EXPECT_EQ(Base.Intersects(Case.Other), Case.bBaseMeetsOther) << Case.What;
        EXPECT_EQ(Case.Other.Intersects(Base), Case.bOtherMeetsBase) << Case.What;
    }
}

TEST_F(GeometryTest, SetPositionIsRelativeToTheParentAndMovesTheChildren)
{
    NCTreeWnd* Parent = AddWnd(Root, TEXT("Parent"), NCWS_Shown, 100.f, 50.f, 300.f, 300.f);
    NCTreeWnd* Window = AddWnd(Parent, TEXT("Window"), NCWS_Shown, 0.f, 0.f, 40.f, 30.f);
    NCTreeWnd* Child = AddWnd(Window, TEXT("Child"), NCWS_Shown, 5.f, 5.f);
    // A width and height of 0 keep the present 40 by 30 instead of collapsing the window. The
    // position is added to the parent's corner: 100 + 10 and 50 + 20 give 110, 70.
    Window->SetPosition(10.f, 20.f, 0.f, 0.f, 0, 0, 3);
    EXPECT_EQ(Window->GetWindowRect(), (NCRect{110.f, 70.f, 40.f, 30.f}));
    // The child keeps its offset of 5, 5 from the moved window, so 110 + 5 and 70 + 5.
    EXPECT_EQ(Child->GetWindowRect(), (NCRect{115.f, 75.f, 10.f, 10.f}));
    // The client rectangle holds the same size with the position measured from the parent, not
    // from the screen.
    EXPECT_EQ(Window->GetClientRect(), (NCRect{10.f, 20.f, 40.f, 30.f}));
    EXPECT_EQ(Window->GetCurrentPos(), (NCPoint{10.f, 20.f}));
}

TEST_F(GeometryTest, MovingCarriesMovableChildrenAndReplacesAnchoredOnes)
{
    NCTreeWnd* Parent = AddWnd(Root, TEXT("Parent"), NCWS_Shown, 100.f, 100.f, 100.f, 100.f);
    NCTreeWnd* Movable = AddWnd(Parent, TEXT("Movable"), NCWS_Shown, 10.f, 10.f);
    NCTreeWnd* Settled = AddWnd(Parent, TEXT("Settled"), NCWS_Shown | NCWS_Settled, 20.f, 20.f);
    NCTreeWnd* Elsewhere = AddWnd(Root, TEXT("Elsewhere"), NCWS_Shown, 500.f, 500.f);
    NCTreeWnd* Anchored = AddWnd(Parent, TEXT("Anchored"));
    // The anchor target lies outside Parent, so a wrongly carried window shows at once: the move
    // below would put it at 509, 499 instead of 502, 503.
    Anchored->SetAnchor(1, 1, Elsewhere, NCPoint{2.f, 3.f});
    EXPECT_FALSE(Settled->IsMovableChildWindow());

    Parent->MoveWindow(7.f, -4.f, 0.f);
    EXPECT_EQ(Parent->GetWindowRect().X, 107.f);
    // Carried by the delta: 110 + 7 and 110 - 4.
    EXPECT_EQ(Movable->GetWindowRect(), (NCRect{117.f, 106.f, 10.f, 10.f}));
    // NCWS_Settled holds the child at its screen position, so its offset from the parent changes
    // instead.
    EXPECT_EQ(Settled->GetWindowRect(), (NCRect{120.f, 120.f, 10.f, 10.f}));
    // An anchored child is placed from its anchor again: 500 + 2 and 500 + 3, untouched by
    // Parent's delta.
    EXPECT_EQ(Anchored->GetWindowRect(), (NCRect{502.f, 503.f, 10.f, 10.f}));

    // No move at all for a zero delta, whatever the time.
    Parent->MoveWindow(0.f, 0.f, 5.f);
    EXPECT_EQ(Parent->GetWindowRect().X, 107.f);
    // A transition with a time of 0 is refused even though its delta is not zero.
    EXPECT_FALSE(Parent->SetPositionTransition(3.f, 3.f, 0.f));
}

TEST_F(GeometryTest, MoveWindowAbsAndClientPlaceTheWindow)
{
    NCTreeWnd* Parent = AddWnd(Root, TEXT("Parent"), NCWS_Shown, 100.f, 50.f, 100.f, 100.f);
    NCTreeWnd* Window = AddWnd(Parent, TEXT("Window"));
    // MoveWindowAbs takes screen coordinates, so the parent's 100, 50 is not added.
    Window->MoveWindowAbs(300.f, 200.f, 0.f);
    EXPECT_EQ(Window->GetWindowRect().X, 300.f);
    EXPECT_EQ(Window->GetWindowRect().Y, 200.f);
    // MoveWindowClient counts from the parent's corner: 100 + 5 and 50 + 6, wherever the window
    // stood before.
    Window->MoveWindowClient(5.f, 6.f);
    EXPECT_EQ(Window->GetWindowRect().X, 105.f);
    EXPECT_EQ(Window->GetWindowRect().Y, 56.f);
    // MoveWindowEX adds whole-pixel deltas to the present position: 105 - 5 and 56 + 4.
    Window->MoveWindowEX(-5, 4);
    EXPECT_EQ(Window->GetWindowRect().X, 100.f);
    EXPECT_EQ(Window->GetWindowRect().Y, 60.f);
}

// A second argument of 0 displaces the window and 1 takes that displacement back. The two calls
// must come in pairs, or the window would drift from its place.
TEST_F(GeometryTest, AShakeAndItsReturnLeaveTheWindowWhereItWas)
{
    NCTreeWnd* Window = AddWnd(Root, TEXT("Window"), NCWS_Shown, 100.f, 100.f);
    // Only the bounds of the displacement are checked, not its direction: at least one axis must
    // move, and neither by more than 5. Sixteen rounds also show that no remainder builds up.
    for (INT Round = 0; Round < 16; ++Round)
    {
        Window->MoveWindowShake(5, 0, 0.f);
        const NCRect Shaken = Window->GetWindowRect();
        EXPECT_TRUE(Shaken.X != 100.f || Shaken.Y != 100.f);
        EXPECT_LE(std::abs(Shaken.X - 100.f), 5.f);
        EXPECT_LE(std::abs(Shaken.Y - 100.f), 5.f);
        Window->MoveWindowShake(5, 1, 0.f);
        EXPECT_EQ(Window->GetWindowRect(), (NCRect{100.f, 100.f, 10.f, 10.f}));
    }
    // A shake of strength 0 has no displacement to apply, so no return call is needed after it.
    Window->MoveWindowShake(0, 0, 0.f);
    EXPECT_EQ(Window->GetWindowRect(), (NCRect{100.f, 100.f, 10.f, 10.f}));
}

TEST_F(GeometryTest, SetWindowSizeKeepsSizesNonNegative)
{
    NCTreeWnd* Window = AddWnd(Root, TEXT("Window"));
    // Each axis is limited by itself: the negative width becomes 0 while the height of 40 is taken
    // as given.
    Window->SetWindowSize(-5.f, 40.f);
    EXPECT_EQ(Window->GetWindowRect().Width, 0.f);
    EXPECT_EQ(Window->GetWindowRect().Height, 40.f);
}

TEST_F(GeometryTest, SetWindowSize43CutsTheLargestFourByThreeRectangle)
{
    const struct
    {
        // The axis with too much room is cut. For 800 by 300 the height decides, 300 * 4 / 3 = 400
        // wide; for 400 by 600 the width decides, 400 * 3 / 4 = 300 high. A size already in
        // proportion is unchanged.
        FLOAT Width, Height, ExpectedWidth, ExpectedHeight;
    } Cases[] = {{800.f, 300.f, 400.f, 300.f}, {400.f, 600.f, 400.f, 300.f}, {400.f, 300.f, 400.f, 300.f}};
    NCTreeWnd* Window = AddWnd(Root, TEXT("Window"));
    for (const auto& Case : Cases)
    {
        Window->SetWindowSize43(Case.Width, Case.Height);
        EXPECT_EQ(Window->GetWindowRect().Width, Case.ExpectedWidth) << Case.Width << "x" << Case.Height;
        EXPECT_EQ(Window->GetWindowRect().Height, Case.ExpectedHeight) << Case.Width << "x" << Case.Height;
    }
}

TEST_F(GeometryTest, ARelativeSizeLeavesOutATopFrameDecoration)
{
    const struct
    {
        // With direction 0 the frame's 30 pixels are taken off the target's height before the rate
        // applies: (100 - 30) * 1 - 20 = 50. With direction 1 the full height counts: 100 - 20 =
        // 80.
        INT Direction;
        FLOAT ExpectedHeight;
    } Cases[] = {{0, 50.f}, {1, 80.f}};
    for (const auto& Case : Cases)
    {
        NCTreeWnd* Target = AddWnd(Root, TEXT("Target"), NCWS_Shown | NCWS_Frame, 0.f, 0.f, 200.f, 100.f);
        NCFrameCtrl* Frame = AddWnd<NCFrameCtrl>(Target, TEXT("Frame"), NCWS_Shown, 0.f, 0.f, 200.f, 30.f);
        Frame->SetFrameDirectionType(Case.Direction);
        Target->SetFrameDecoration(Frame);
        NCTreeWnd* Window = AddWnd(Root, TEXT("Window"));
        Window->SetWindowSizeRel(0.5f, 1.f, 10, -20, Target);
        // The decoration does not affect the width: 200 * 0.5 + 10 = 110 in both cases.
        EXPECT_EQ(Window->GetWindowRect().Width, 110.f) << Case.Direction;
        EXPECT_EQ(Window->GetWindowRect().Height, Case.ExpectedHeight) << Case.Direction;
        EXPECT_EQ(Window->GetRelativeSizeTarget(), Target);
        RemoveWnd(Window);
        RemoveWnd(Target);
    }
}

TEST_F(GeometryTest, ARelativeSizeWhoseTargetIsDestroyedFollowsTheParent)
{
    NCTreeWnd* Parent = AddWnd(Root, TEXT("Parent"), NCWS_Shown, 0.f, 0.f, 100.f, 80.f);
    NCTreeWnd* Target = AddWnd(Parent, TEXT("Target"), NCWS_Shown, 0.f, 0.f, 40.f, 30.f);
    NCTreeWnd* Follower = AddWnd(Parent, TEXT("Follower"));
    Follower->SetWindowSizeRel(1.f, 1.f, 0, 0, Target);
    EXPECT_EQ(Follower->GetWindowRect().Width, 40.f);
    RemoveWnd(Target);
    // The parent takes the place of the destroyed target, so the follower is not left pointing at
    // a window that is gone.
    EXPECT_EQ(Follower->GetRelativeSizeTarget(), Parent);
    // The size passed here does not win: while the window has a relative size, the call works it
    // out again, now from the parent's 100 by 80.
    Follower->SetWindowSize(0.f, 0.f);
    EXPECT_EQ(Follower->GetWindowRect(), (NCRect{0.f, 0.f, 100.f, 80.f}));
}

TEST_F(GeometryTest, ChildrenFollowTheSizeOfTheirParent)
{
    NCTreeWnd* Parent = AddWnd(Root, TEXT("Parent"), NCWS_Shown, 0.f, 0.f, 100.f, 100.f);
    NCTreeWnd* Same = AddWnd(Parent, TEXT("Same"), NCWS_Shown | NCWS_SizeWithParent);
    NCTreeWnd* Half = AddWnd(Parent, TEXT("Half"));
    // A null target means that the rates are taken from the parent.
    Half->SetWindowSizeRel(0.5f, 0.5f, 0, 0, nullptr);
    NCTreeWnd* Corner = AddWnd(Parent, TEXT("Corner"));
    // Point 9 joins the bottom right corners of both windows, and the offset pulls the child
    // inwards. After the resize X is 300 - 10 - 10 = 280 and Y is 200 - 10 - 10 = 180.
    Corner->SetAnchor(9, NCPoint{-10.f, -10.f});
    NCTreeWnd* Fixed = AddWnd(Parent, TEXT("Fixed"));

    Parent->SetWindowSize(300.f, 200.f);
    EXPECT_EQ(Same->GetWindowRect(), (NCRect{0.f, 0.f, 300.f, 200.f}));
    EXPECT_EQ(Half->GetWindowRect(), (NCRect{0.f, 0.f, 150.f, 100.f}));
    EXPECT_EQ(Corner->GetWindowRect(), (NCRect{280.f, 180.f, 10.f, 10.f}));
    // A child with neither the style, a relative size nor an anchor keeps its size and place.
    EXPECT_EQ(Fixed->GetWindowRect(), (NCRect{0.f, 0.f, 10.f, 10.f}));
}

TEST_F(GeometryTest, AddWindowSizeFixesTheAxisItGrowsAndKeepsTheOtherFollowing)
{
    NCTreeWnd* Parent = AddWnd(Root, TEXT("Parent"), NCWS_Shown, 0.f, 0.f, 100.f, 100.f);
    NCTreeWnd* Window = AddWnd(Parent, TEXT("Window"));
    Window->SetWindowSizeRel(1.f, 1.f, 0, 0, nullptr);
    // Growing the height by 10 turns it into a fixed size: its rate becomes 0 and its offset 100 +
    // 10 = 110. The zero width delta leaves the width rate at 1.
    Window->AddWindowSize(0.f, 10.f);
    EXPECT_EQ(Window->GetWindowRect().Height, 110.f);
    Parent->SetWindowSize(200.f, 50.f);
    // The width follows the parent to 200, while the height stays at 110 although the parent
    // shrank to 50.
    EXPECT_EQ(Window->GetWindowRect().Width, 200.f);
    EXPECT_EQ(Window->GetWindowRect().Height, 110.f);
    FLOAT WidthRate, HeightRate;
    INT WidthOffset, HeightOffset;
    Window->GetWindowSizeRel(WidthRate, HeightRate, WidthOffset, HeightOffset);
    EXPECT_EQ(WidthRate, 1.f);
    EXPECT_EQ(HeightRate, 0.f);
    EXPECT_EQ(HeightOffset, 110);

    // Negative rates drop the relative size; a window without one simply grows.
    Window->SetWindowSizeRel(-1.f, -1.f, 0, 0, nullptr);
    EXPECT_FALSE(Window->IsRelativeSize());
    Window->AddWindowSize(5.f, 5.f);
    EXPECT_EQ(Window->GetWindowRect().Width, 205.f);
}

TEST_F(GeometryTest, AWindowKeptInsideItsParentIsClippedOrHidden)
{
    NCTreeWnd* Parent = AddWnd(Root, TEXT("Parent"), NCWS_Shown, 100.f, 100.f, 200.f, 200.f);
    NCTreeWnd* Window = AddWnd(Parent, TEXT("Window"), NCWS_Shown | NCWS_KeptInsideParent, 0.f, 0.f, 40.f, 40.f);
    // The window would span x 80 to 120, but the parent begins at 100. The 20 pixels cut from the
    // left become the clip offset, and the rectangle keeps the remaining 20.
    Window->SetPosition(-20.f, 10.f, 40.f, 40.f);
    EXPECT_EQ(Window->GetWindowRect(), (NCRect{100.f, 110.f, 20.f, 40.f}));
    EXPECT_EQ(Window->GetClipOffsetX(), 20);
    EXPECT_EQ(Window->GetClipOffsetY(), 0);
    EXPECT_TRUE(Window->IsShowWindow(0));

    Window->SetPosition(180.f, 190.f, 40.f, 40.f);
    // Cut at the parent's far edges, 300 on both axes: 300 - 280 leaves 20 of the width and 300 -
    // 290 leaves 10 of the height.
    EXPECT_EQ(Window->GetWindowRect(), (NCRect{280.f, 290.f, 20.f, 10.f}));

    Window->SetPosition(500.f, 10.f, 40.f, 40.f);
    // Nothing of the window is left inside the parent, which ends at 300 while the window would
    // start at 600, so it is not shown at all.
    EXPECT_FALSE(Window->IsShowWindow(0));
}

TEST_F(GeometryTest, IsOutOfRangeOnlyForAWindowOffTheRootWindow)
{
    NCTreeWnd* Window = AddWnd(Root, TEXT("Window"));
    const struct
    {
        NCRect Rect;
        // The answer depends on the window's corners, not on the area it covers, so a window that
        // spans the whole screen still counts as out when no corner is on it.
        UBOOL bOut;
    } Cases[] = {
        {{10.f, 10.f, 10.f, 10.f}, 0},
        {{-5.f, -5.f, 10.f, 10.f}, 0},         // one corner on the screen
        {{-100.f, -100.f, 3000.f, 3000.f}, 1}, // larger than the screen, no corner on it
        {{-100.f, 300.f, 3000.f, 50.f}, 1},    // wider than the screen, no corner on it
        {{2000.f, 10.f, 10.f, 10.f}, 1},
    };
    for (const auto& Case : Cases)
    {
        Window->SetPosition(Case.Rect.X, Case.Rect.Y, Case.Rect.Width, Case.Rect.Height);
        EXPECT_EQ(Window->IsOutOfRange(), Case.bOut) << Case.Rect.X << "," << Case.Rect.Width;
    }
}

TEST_F(GeometryTest, ASavedDefaultPositionComesBackByItsKinds)
{
    const struct
    {
        // Kind 2 centres the window in the 1024 by 768 root: (1024 - 300) / 2 = 362 and (768 -
        // 100) / 2 = 334. Kinds 3 and 0 bring back the coordinate on one axis only: 3 works for Y
        // but gives 0 for X, and 0 works for X but gives 0 for Y.
        INT XKind, YKind;
        FLOAT X, Y;
        FLOAT ExpectedX, ExpectedY;
    } Cases[] = {
        {0, 3, 30.f, 40.f, 30.f, 40.f},
        {1, 4, 30.f, 40.f, 30.f, 40.f},
        {2, 2, 30.f, 40.f, 362.f, 334.f},
        {5, 5, 30.f, 40.f, 30.f, 40.f},
        {3, 0, 30.f, 40.f, 0.f, 0.f},
    };
    for (const auto& Case : Cases)
    {
        NCTreeWnd* Window = AddWnd(Root, TEXT("Window"));
        Window->SetPosition(Case.X, Case.Y, 300.f, 100.f, 1, Case.XKind, Case.YKind);
        EXPECT_TRUE(Window->IsExistSavedDefaultPosition());
        // Moves away from every expected place, so that the return cannot pass by the window
        // having stayed put.
        Window->MoveWindowAbs(700.f, 600.f, 0.f);
        Window->MoveWindowToSavedDefaultPosition();
        EXPECT_EQ(Window->GetWindowRect().X, Case.ExpectedX) << Case.XKind;
        EXPECT_EQ(Window->GetWindowRect().Y, Case.ExpectedY) << Case.YKind;
        RemoveWnd(Window);
    }
}

TEST_F(GeometryTest, TheDefaultPositionAnchorsToTheParentAndAppliesItsSize)
{
    NCTreeWnd* Parent = AddWnd(Root, TEXT("Parent"), NCWS_Shown, 100.f, 100.f, 400.f, 300.f);
    NCTreeWnd* Window = AddWnd(Parent, TEXT("Window"), NCWS_Shown, 0.f, 0.f, 50.f, 40.f);
    Window->SetDefaultPositionInfo(9, 0, -5, -5, 80, -1);
    EXPECT_TRUE(Window->IsValidDefaultPositionInfo());
    Window->SetDefaultPosition();
    // The position is worked out with the old width, before the stored 80 is applied: 500 - 5 - 50
    // = 445 and 400 - 5 - 40 = 355. The stored height of -1 leaves the height at 40.
    EXPECT_EQ(Window->GetWindowRect(), (NCRect{445.f, 355.f, 80.f, 40.f}));
    // The second value of the record was 0, so the point was used once for placing and no anchor
    // remains.
    EXPECT_FALSE(Window->IsAnchored());

    // An anchored record keeps the window at the parent's corner.
    Window->SetDefaultPositionInfo(1, 1, 10, 20, -1, -1);
    Window->SetDefaultPosition();
    EXPECT_TRUE(Window->IsAnchored());
    Parent->MoveWindow(10.f, 10.f, 0.f);
    // The anchor follows the parent, now at 110, 110: plus 10 and 20 this gives 120, 130. Both
    // stored sizes are -1, so the 80 by 40 from before stays.
    EXPECT_EQ(Window->GetWindowRect(), (NCRect{120.f, 130.f, 80.f, 40.f}));
    // Without a resize grip there is nothing to send the default size to, and the answer is 0.
    EXPECT_EQ(Window->SendResizeFrameMessage(), 0);
}

TEST_F(GeometryTest, TheDefaultSizeGoesThroughTheResizeGrip)
{
    NCTreeWnd* Window = AddWnd(Root, TEXT("Window"), NCWS_Shown | NCWS_ResizeGrip, 0.f, 0.f, 100.f, 100.f);
    NCResizeFrame* Grip = AddWnd<NCResizeFrame>(Window, TEXT("Grip"));
    Window->SetResizeGrip(Grip);
    // The maximum must leave room for the growth asked for below, 150 pixels, or the offset would
    // be cut short.
    Grip->SetResizeMaxValue(500);
    Window->SetDefaultPositionInfo(1, 0, 0, 0, 300, 250);
    EXPECT_EQ(Window->SendResizeFrameMessage(), 1);
    // A grip of no direction takes nothing.
    EXPECT_EQ(Window->GetWindowRect().Width, 100.f);
    RemoveWnd(Grip);
    NCResizeFrame* Bottom = new NCResizeFrame(RESIZE_Bottom);
    Bottom->SetPosition(0.f, 90.f, 100.f, 10.f);
    ASSERT_NE(Window->RegisterChildWindow(Bottom, NCWS_Shown), nullptr);
    Bottom->SetResizeMaxValue(500);
    Window->SetResizeGrip(Bottom);
    // A bottom grip can only change the height, so the stored width of 300 has no effect. The
    // height grows by 250 - 100 = 150, which is also the offset the grip then holds.
    EXPECT_EQ(Window->SendResizeFrameMessage(), 1);
    EXPECT_EQ(Window->GetWindowRect(), (NCRect{0.f, 0.f, 100.f, 250.f}));
    EXPECT_EQ(Bottom->GetResizeOffset(), 150);
}
