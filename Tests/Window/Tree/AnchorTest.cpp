// Anchoring a window to a point of another window, eagerly or by name at load.
#include "WindowTreeTest.h"
#include "ExactText.h"

#include "Window/AnchorWindow.h"
#include "Window/NCEditorInfo.h"
#include "Window/NWndUtil.h"
#include "Log.h"
#include "Loader/XMLUIManager.h"

// Gives each test a target B and a smaller window A under the same root. The expected numbers
// follow from their rectangles: B covers x 200 to 500 and y 200 to 300, and A is 100 by 50.
class AnchorTest : public WindowTreeTest
{
protected:
    void SetUp() override
    {
        WindowTreeTest::SetUp();
        B = AddWnd(Root, TEXT("B"), NCWS_Shown, 200.f, 200.f, 300.f, 100.f);
        // A top-level window made from a definition is found by its name.
        XMLUIManager::GetObj()->AddWindow(B, TEXT("B"));
        A = AddWnd(Root, TEXT("A"), NCWS_Shown, 0.f, 0.f, 100.f, 50.f);
    }

    NCTreeWnd* A = nullptr;
    NCTreeWnd* B = nullptr;
};

namespace
{
const NCPoint NoOffset;
}

TEST(AnchorPointTest, EachTypeNamesAPointOfTheRectangle)
{
    const NCRect Rect{10.f, 20.f, 100.f, 50.f};
    // Types 1 to 9 run row by row from the top left to the bottom right, and type 0 gives the same
    // point as type 1. Type 5 is the centre: 10 + 100/2 = 60 and 20 + 50/2 = 45.
    const NCPoint Expected[] = {{10.f, 20.f},  {10.f, 20.f},  {60.f, 20.f},  {110.f, 20.f}, {10.f, 45.f},
                                {60.f, 45.f},  {110.f, 45.f}, {10.f, 70.f},  {60.f, 70.f},  {110.f, 70.f}};
    for (INT Type = 0; Type <= 9; ++Type)
    {
        NCPoint Point;
        GetPointAboutAnchorPointType(Type, Rect, Point.X, Point.Y);
        EXPECT_EQ(Point, Expected[Type]) << Type;
    }
    EXPECT_TRUE(AnchorWindow::IsNotAnchor(0, 0));
    // One point of zero is still an anchor; only a pair of zeros means there is none.
    EXPECT_FALSE(AnchorWindow::IsNotAnchor(0, 5));
}

TEST_F(AnchorTest, APointIsTiedToThePointOfTheTargetPlusTheOffset)
{
    // B's bottom right corner is (500, 300), and the offset moves it to (490, 290). A's own bottom
    // right corner goes there, so its origin is 490 - 100 = 390 and 290 - 50 = 240.
    EXPECT_EQ(A->SetAnchor(9, 9, B, NCPoint{-10.f, -10.f}), 1);
    EXPECT_EQ(A->GetWindowRect(), (NCRect{390.f, 240.f, 100.f, 50.f}));
    EXPECT_EQ(A->GetAnchorTarget(), B);
    EXPECT_EQ(B->GetAnchor().GetSizeOfAnchorChildWnd(), 1);
    EXPECT_EQ(B->GetAnchor().GetAnchorChildWnd(0), A);
    EXPECT_EQ(B->GetAnchor().GetAnchorChildWnd(1), nullptr);

    // Own point 0 ties the target point to the same point: A centred on B.
    A->SetAnchor(0, 5, B, NoOffset);
    // B's centre is (350, 250); half of A's size taken off gives (300, 225).
    EXPECT_EQ(A->GetWindowRect(), (NCRect{300.f, 225.f, 100.f, 50.f}));
}

TEST_F(AnchorTest, AnAnchoredWindowFollowsItsTargetAndSnapsBack)
{
    // A's top left corner is tied to B's top right corner, so X is 500 + 5 = 505. Moving B by 10
    // and 20 carries A to (515, 220).
    A->SetAnchor(1, 3, B, NCPoint{5.f, 0.f});
    EXPECT_EQ(A->GetWindowRect().X, 505.f);
    B->MoveWindow(10.f, 20.f, 0.f);
    EXPECT_EQ(A->GetWindowRect(), (NCRect{515.f, 220.f, 100.f, 50.f}));
    // A move of the anchored window itself has no lasting effect, as the anchor places it again at
    // once.
    A->MoveWindow(5.f, 5.f, 0.f);
    EXPECT_EQ(A->GetWindowRect(), (NCRect{515.f, 220.f, 100.f, 50.f}));
    // A size change of the target re-places it too.
    B->SetWindowSize(400.f, 100.f);
    // B now starts at 210 and is 400 wide, so its right edge is 610 and the offset brings A to
    // 615.
    EXPECT_EQ(A->GetWindowRect().X, 615.f);
}

TEST_F(AnchorTest, TwoWindowsNeverAnchorEachOther)
{
    A->SetAnchor(1, 1, B, NoOffset);
    // The later call wins: A's anchor to B is dropped before B is tied to A, and B's list of
    // anchored windows is emptied with it.
    B->SetAnchor(1, 1, A, NoOffset);
    EXPECT_FALSE(A->IsAnchored());
    EXPECT_TRUE(B->IsAnchored());
    EXPECT_EQ(B->GetAnchor().GetSizeOfAnchorChildWnd(), 0);
}

TEST_F(AnchorTest, ClearingTheAnchorLeavesTheWindowInPlace)
{
    A->SetAnchor(9, 9, B, NoOffset);
    EXPECT_EQ(A->ClearAnchor(), 1);
    EXPECT_FALSE(A->IsAnchored());
    EXPECT_EQ(B->GetAnchor().GetSizeOfAnchorChildWnd(), 0);
    B->MoveWindow(10.f, 10.f, 0.f);
    // A was placed at 500 - 100 = 400 and 300 - 50 = 250, and B's later move no longer reaches it.
    EXPECT_EQ(A->GetWindowRect(), (NCRect{400.f, 250.f, 100.f, 50.f}));
}

TEST_F(AnchorTest, DestroyingTheTargetUnanchorsItsWindowsWhereTheyAre)
{
    NCTreeWnd* C = AddWnd(Root, TEXT("C"));
    A->SetAnchor(9, 9, B, NoOffset);
    C->SetAnchor(1, 1, B, NoOffset);
    // Both windows must lose their link when the target goes, or their next placement would read a
    // destroyed window.
    RemoveWnd(B);
    B = nullptr;
    EXPECT_FALSE(A->IsAnchored());
    EXPECT_FALSE(C->IsAnchored());
    EXPECT_EQ(A->GetWindowRect(), (NCRect{400.f, 250.f, 100.f, 50.f}));
    // With the anchor gone a plain move sticks again: 400 + 1 = 401.
    A->MoveWindow(1.f, 1.f, 0.f);
    EXPECT_EQ(A->GetWindowRect().X, 401.f);
}

TEST_F(AnchorTest, ALazyAnchorResolvesOnceAtLoad)
{
    NCTreeWnd* Parent = AddWnd(Root, TEXT("Parent"), NCWS_Shown, 10.f, 10.f, 50.f, 50.f);
    NCTreeWnd* Lazy = AddWnd(Parent, TEXT("Lazy"));
    // The parent's right edge is 10 + 50 = 60, and the offset of 1 gives the 61 expected before
    // the load.
    EXPECT_EQ(Lazy->SetAnchor(1, 3, TEXT("B"), NCPoint{1.f, 2.f}), 1);
    // Until the load the parent stands in.
    EXPECT_EQ(Lazy->GetWindowRect().X, 61.f);
    EXPECT_TEXT_EQ(Lazy->GetAnchor().GetTargetName(), FString(TEXT("B")));

    // The load message goes to the parent and reaches the child from there. B's top right corner
    // (500, 200) plus the offset gives (501, 202), and the stored name is cleared.
    Parent->DispatchWndMsg(WM_NC_LOAD, 0, 0);
    EXPECT_EQ(Lazy->GetWindowRect(), (NCRect{501.f, 202.f, 10.f, 10.f}));
    EXPECT_EQ(Lazy->GetAnchor().GetTargetName().Len(), 0);
    EXPECT_EQ(Lazy->GetAnchorTarget(), B);
    B->MoveWindow(0.f, 10.f, 0.f);
    EXPECT_EQ(Lazy->GetWindowRect().Y, 212.f);

    // The name is not looked up again: a second load changes nothing.
    FLogCapture Log;
    Parent->DispatchWndMsg(WM_NC_LOAD, 0, 0);
    EXPECT_EQ(Lazy->GetAnchorTarget(), B);
    EXPECT_EQ(Log.Lines().Num(), 0);
}

TEST_F(AnchorTest, ALazyTargetThatCannotBeFoundIsReportedOnceAndTheParentStays)
{
    NCTreeWnd* Parent = AddWnd(Root, TEXT("Parent"), NCWS_Shown, 10.f, 10.f, 50.f, 50.f);
    NCTreeWnd* Lazy = AddWnd(Parent, TEXT("Lazy"));
    Lazy->SetAnchor(9, 9, TEXT("Nowhere"), NoOffset);
    FLogCapture Log;
    Parent->DispatchWndMsg(WM_NC_LOAD, 0, 0);
    Parent->DispatchWndMsg(WM_NC_LOAD, 0, 0);
    INT Reports = 0;
    for (const FLogCapture::FLine& Line : Log.Lines())
        Reports += Line.Text == TEXT("XMLUI ERROR - Anchor RelativeTo window(name=Nowhere) not found!!");
    EXPECT_EQ(Reports, 1);
    EXPECT_TRUE(Lazy->IsAnchored());
    // The parent's bottom right corner is (60, 60), less the window's own size of 10 by 10. The
    // failed look-up leaves the anchor to the parent working, so the parent's move by 5 carries
    // the window to 55.
    EXPECT_EQ(Lazy->GetWindowRect(), (NCRect{50.f, 50.f, 10.f, 10.f}));
    Parent->MoveWindow(5.f, 0.f, 0.f);
    EXPECT_EQ(Lazy->GetWindowRect().X, 55.f);
}

// A lazy anchor that never resolved is released without looking its name up: nothing is reported
// and nothing is made when the window goes.
TEST_F(AnchorTest, AnUnresolvedLazyAnchorIsReleasedWithoutALookUp)
{
    NCTreeWnd* Lazy = AddWnd(Root, TEXT("Lazy"));
    Lazy->SetAnchor(1, 7, TEXT("Nowhere"), NoOffset);
    // The capture starts after the first lazy anchor is set and covers both ways it can go:
    // replaced by another name, and deleted with its window.
    FLogCapture Log;
    Lazy->SetAnchor(1, 7, TEXT("Elsewhere"), NoOffset);
    Root->UnRegisterChildWindow(Lazy->GetHandle());
    delete Lazy;
    EXPECT_EQ(Log.Lines().Num(), 0);
}

TEST_F(AnchorTest, AnAnchorOnceWhenLoadedPlacesTheWindowAndIsDropped)
{
    NCTreeWnd* Lazy = AddWnd(Root, TEXT("Lazy"));
    EXPECT_TRUE(Lazy->SetAnchorOnceWhenLoaded(1, 7, TEXT("B"), NoOffset));
    Lazy->DispatchWndMsg(WM_NC_LOAD, 0, 0);
    // Point 7 of B is its bottom left corner, (200, 300). The anchor serves for this one
    // placement, so B's move afterwards changes nothing.
    EXPECT_EQ(Lazy->GetWindowRect(), (NCRect{200.f, 300.f, 10.f, 10.f}));
    EXPECT_FALSE(Lazy->IsAnchored());
    B->MoveWindow(50.f, 50.f, 0.f);
    EXPECT_EQ(Lazy->GetWindowRect(), (NCRect{200.f, 300.f, 10.f, 10.f}));

    // Without points nothing is stored; without a name the anchor is dropped at once.
    EXPECT_FALSE(Lazy->SetAnchorOnceWhenLoaded(0, 0, TEXT("B"), NoOffset));
    EXPECT_TRUE(Lazy->SetAnchorOnceWhenLoaded(9, 9, TEXT(""), NoOffset));
    EXPECT_FALSE(Lazy->IsAnchored());
    // The parent's bottom right corner at (1024, 768), less 10 on each axis, gives (1014, 758).
    EXPECT_EQ(Lazy->GetWindowRect(), (NCRect{1014.f, 758.f, 10.f, 10.f}));
}

TEST_F(AnchorTest, AnchorsThatFormACycleDoNotRecurseForever)
{
    NCTreeWnd* Child = AddWnd(A, TEXT("Child"), NCWS_Shown, 10.f, 10.f);
    FLogCapture Log;
    // A is tied to its own child, and a child moves along with its parent, so each placement would
    // set off the next. The test passes by returning at all, with the anchor kept and something
    // logged.
    A->SetAnchor(1, 1, Child, NoOffset);
    A->MoveWindow(3.f, 3.f, 0.f);
    EXPECT_TRUE(A->IsAnchored());
    EXPECT_GT(Log.Lines().Num(), 0);
}

TEST_F(AnchorTest, TheEditorsAnchorPlacesTheWindowWithoutAnchoringItAndTellsTheEditor)
{
    GGFxEnable = 1;
    XMLUIManager::GetObj()->RegisterUIEvent(2950, NewScript());
    NCEditorInfo* Info = A->GetEditorInfo();
    Info->AnchorPoint = 9;
    Info->RelativePoint = 9;
    Info->RelativeTo = TEXT("B");
    Info->OffsetX = -10.f;
    Info->OffsetY = -10.f;
    A->SetCloneID(2);
    // Emptied just before the call, so the comparison below sees only what UpdateEditorAnchor
    // causes.
    Journal().Empty();

    A->UpdateEditorAnchor();

    EXPECT_EQ(A->GetWindowRect(), (NCRect{390.f, 240.f, 100.f, 50.f}));
    EXPECT_FALSE(A->IsAnchored());
    EXPECT_EQ(B->GetAnchor().GetSizeOfAnchorChildWnd(), 0);
    B->MoveWindowEX(10, 10);
    EXPECT_EQ(A->GetWindowRect().X, 390.f);
    // The literal is split before DefaultProperty because a hex escape takes in every hex digit
    // that follows it, and D is one.
    EXPECT_TEXT_EQ(Journal(), TArray<FString>({TEXT("event 2950 ControlName=\x7F") + NWndUtil::GetWindowPathName(A) +
                                               TEXT("\x7F GroupName=\x7F" "DefaultProperty\x7F CloneID=2")}));

    // Without a target name the parent is the target.
    Info->RelativeTo = FString();
    A->UpdateEditorAnchor();
    // The offset of -10 still applies: 1024 - 100 - 10 = 914 and 768 - 50 - 10 = 708.
    EXPECT_EQ(A->GetWindowRect(), (NCRect{914.f, 708.f, 100.f, 50.f}));
}
