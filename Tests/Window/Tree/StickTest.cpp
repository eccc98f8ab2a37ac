// Windows stuck to each other and to the screen edges: the stick lists on both sides, the groups
// they form, and the rearrangement that keeps a group's place when its container is resized.
#include "WindowTreeTest.h"
#include "ExactText.h"

#include <string>
#include <vector>

// Sticks windows together and checks what each side remembers, which windows form a group and
// where a group goes when the root is resized. A stick is kept in lists on both windows, under
// opposite sides, and a group is found by following those lists from window to window. The two
// sides can differ: placing a window empties its own lists while its neighbours still name it.
// Several tests rely on the fixture's root being 1024 by 768 at the start.
class StickTest : public WindowTreeTest
{
protected:
    // A stuckable frame window under the root window.
    NCTreeFrameWnd* AddStuckable(const TCHAR* Name, FLOAT X, FLOAT Y, FLOAT Width, FLOAT Height)
    {
        return AddWnd<NCTreeFrameWnd>(Root, Name, NCWS_Shown | NCWS_Stuckable, X, Y, Width, Height);
    }

    NCWnd* RootWnd() const { return Cast<NCWnd>(Root); }

    static TArray<FString> GroupNames(NCWnd* Window)
    {
        TArray<NCWnd*> Group;
        // The list begins with the window itself, so a window stuck to nothing gives just its own
        // name.
        Window->GetStuckWndList(Group);
        TArray<FString> Names;
        for (NCWnd* Member : Group)
            Names.AddItem(Member->GetWindowName());
        return Names;
    }
};

TEST(StickDirectionTest, EachSideIsOppositeTheOtherSideOfItsPair)
{
    EXPECT_EQ(NCWnd::GetOppStickDirection(SD_TOP), SD_BOTTOM);
    EXPECT_EQ(NCWnd::GetOppStickDirection(SD_LEFT), SD_RIGHT);
    EXPECT_EQ(NCWnd::GetOppStickDirection(SD_RIGHT), SD_LEFT);
    EXPECT_EQ(NCWnd::GetOppStickDirection(SD_BOTTOM), SD_TOP);
}

TEST_F(StickTest, ADirectionOutsideTheFourSidesIsAFailedCheckWithItsText)
{
    // Static, because the hook is a plain function pointer and its lambda cannot capture a local.
    // It outlives one run of the test, hence the clear.
    static std::vector<std::string> Checks;
    Checks.clear();
    const FFailAssertHook Previous =
        appSetFailAssertHook([](const ANSICHAR* Expr, const ANSICHAR*, INT) { Checks.push_back(Expr); });
    NCWnd* A = AddStuckable(TEXT("A"), 0.f, 0.f, 50.f, 50.f);
    NCWnd::GetOppStickDirection(7);
    const UBOOL bStuck = A->IsStuck(SD_MAX, nullptr);
    A->StickWnd(-1, nullptr);
    // Put back before the expectations, so that checks failing later do not end up in this list.
    appSetFailAssertHook(Previous);

    const std::string Range = "0 <= a_nStickDirection && a_nStickDirection < SD_MAX";
    // GetOppStickDirection reports the bare FALSE, while IsStuck and StickWnd report the range.
    // After the report they still return: IsStuck answers false and StickWnd adds nothing.
    EXPECT_EQ(Checks, (std::vector<std::string>{"FALSE", Range, Range}));
    EXPECT_FALSE(bStuck);
    EXPECT_TEXT_EQ(GroupNames(A), TArray<FString>({TEXT("A")}));
}

TEST_F(StickTest, AStickIsRecordedOnBothWindowsByOneSideOnly)
{
    NCWnd* A = AddStuckable(TEXT("A"), 100.f, 0.f, 50.f, 50.f);
    NCWnd* B = AddStuckable(TEXT("B"), 0.f, 0.f, 100.f, 50.f);

    // One call writes both lists: B under the left side of A, and A under the right side of B.
    A->StickWnd(SD_LEFT, B->GetHandle());
    EXPECT_TRUE(A->IsStuck(SD_LEFT, B->GetHandle()));
    EXPECT_TRUE(B->IsStuck(SD_RIGHT, A->GetHandle()));

    // Touching by another side replaces the first on both windows.
    A->StickWnd(SD_TOP, B->GetHandle());
    EXPECT_FALSE(A->IsStuck(SD_LEFT, B->GetHandle()));
    EXPECT_FALSE(B->IsStuck(SD_RIGHT, A->GetHandle()));
    EXPECT_TRUE(B->IsStuck(SD_BOTTOM, A->GetHandle()));

    // A screen edge is the null handle, and no window records it.
    A->StickWnd(SD_LEFT, nullptr);
    EXPECT_TRUE(A->IsStuck(SD_LEFT, nullptr));
    EXPECT_FALSE(A->IsStuck(SD_RIGHT, nullptr));

    // Removes the stick from both windows but leaves the screen edge, which is an entry of its
    // own.
    A->UnstickWnd(SD_TOP, B->GetHandle());
    EXPECT_FALSE(A->IsStuck(SD_TOP, B->GetHandle()));
    EXPECT_FALSE(B->IsStuck(SD_BOTTOM, A->GetHandle()));
    EXPECT_TRUE(A->IsStuck(SD_LEFT, nullptr));
}

TEST_F(StickTest, PlacingOrResizingAWindowEmptiesItsOwnSticksOnly)
{
    const struct
    {
        const char* Name;
        // The lambdas capture nothing, so they convert to this plain function pointer.
        void (*Place)(NCWnd*);
    } Cases[] = {
        {"SetPosition", [](NCWnd* W) { W->SetPosition(300.f, 300.f, 0.f, 0.f, 0, 0, 3); }},
        {"SetWindowSize", [](NCWnd* W) { W->SetWindowSize(60.f, 50.f); }},
        {"SetReposition", [](NCWnd* W) { W->SetReposition(300, 300, NCRect{0.f, 0.f, 800.f, 600.f}); }},
    };
    for (const auto& Case : Cases)
    {
        NCWnd* A = AddStuckable(TEXT("A"), 0.f, 0.f, 50.f, 50.f);
        NCWnd* B = AddStuckable(TEXT("B"), 50.f, 0.f, 50.f, 50.f);
        NCWnd* C = AddStuckable(TEXT("C"), 0.f, 50.f, 50.f, 50.f);
        A->StickWnd(SD_RIGHT, B->GetHandle());
        A->StickWnd(SD_BOTTOM, C->GetHandle());
        A->StickWnd(SD_LEFT, nullptr);

        Case.Place(A);
        EXPECT_TEXT_EQ(GroupNames(A), TArray<FString>({TEXT("A")})) << Case.Name;
        EXPECT_FALSE(A->IsStuck(SD_LEFT, nullptr)) << Case.Name;
        // The windows it was stuck to still list it.
        EXPECT_TRUE(B->IsStuck(SD_LEFT, A->GetHandle())) << Case.Name;
        // C still leads to A, but the emptied lists of A lead no further, so B is not reached.
        EXPECT_TEXT_EQ(GroupNames(C), TArray<FString>({TEXT("C"), TEXT("A")})) << Case.Name;
        for (NCWnd* Window : {A, B, C})
            RemoveWnd(Window);
    }
}

TEST_F(StickTest, TheWindowsStuckToADestroyedWindowKeepNoHandleOfIt)
{
    NCWnd* A = AddStuckable(TEXT("A"), 0.f, 0.f, 50.f, 50.f);
    NCWnd* B = AddStuckable(TEXT("B"), 50.f, 0.f, 50.f, 50.f);
    NCWnd* C = AddStuckable(TEXT("C"), 50.f, 50.f, 50.f, 50.f);
    // A was placed elsewhere after the stick: B still lists it, A no longer lists B.
    A->StickWnd(SD_RIGHT, B->GetHandle());
    // Leaves a one-sided stick, so destroying A cannot rely on A's own lists to find the windows
    // that still name it.
    A->SetPosition(300.f, 300.f, 0.f, 0.f);
    B->StickWnd(SD_BOTTOM, C->GetHandle());

    RemoveWnd(A);
    EXPECT_TEXT_EQ(GroupNames(B), TArray<FString>({TEXT("B"), TEXT("C")}));
    RemoveWnd(B);
    EXPECT_TEXT_EQ(GroupNames(C), TArray<FString>({TEXT("C")}));
}

TEST_F(StickTest, AGroupIsEveryWindowReachedThroughSticksOnceWithItsBoundingRectangle)
{
    NCWnd* A = AddStuckable(TEXT("A"), 100.f, 100.f, 100.f, 50.f);
    NCWnd* B = AddStuckable(TEXT("B"), 200.f, 80.f, 60.f, 100.f);
    NCWnd* C = AddStuckable(TEXT("C"), 40.f, 150.f, 220.f, 30.f);
    AddStuckable(TEXT("Alone"), 0.f, 0.f, 10.f, 10.f);
    A->StickWnd(SD_RIGHT, B->GetHandle());
    B->StickWnd(SD_BOTTOM, C->GetHandle());
    // A circle of sticks lists each window once.
    C->StickWnd(SD_TOP, A->GetHandle());

    EXPECT_TEXT_EQ(GroupNames(A), TArray<FString>({TEXT("A"), TEXT("B"), TEXT("C")}));

    // The rectangle and the four windows are both input and result: they start as A, and the group
    // then widens them.
    NCRect Rect = A->GetWindowRect();
    NCWnd* Left = A;
    NCWnd* Right = A;
    NCWnd* Top = A;
    NCWnd* Bottom = A;
    A->GetPositioningRect(Rect, Left, Right, Top, Bottom);
    // The group reaches from x 40 (C) to 260 and from y 80 (B) to 180, hence 220 by 100.
    EXPECT_EQ(Rect, (NCRect{40.f, 80.f, 220.f, 100.f}));
    EXPECT_EQ(Left, C);
    // B and C both end at x 260, and both at y 180 for the bottom. On a tie the window reached
    // first stays, which is B.
    EXPECT_EQ(Right, B);
    EXPECT_EQ(Top, B);
    EXPECT_EQ(Bottom, B);
}

TEST_F(StickTest, AResizedContainerMovesEachGroupOnceToKeepItsShareOfTheFreeRoom)
{
    NCWnd* A = AddStuckable(TEXT("A"), 350.f, 100.f, 150.f, 50.f);
    NCWnd* B = AddStuckable(TEXT("B"), 500.f, 100.f, 150.f, 50.f);
    A->StickWnd(SD_RIGHT, B->GetHandle());

    RootWnd()->SetWindowSize(1280.f, 768.f);

    // The pair is 300 wide, so the root has 1024 - 300 = 724 free pixels before and 1280 - 300 =
    // 980 after. The left share of 350 / 724 is kept, which moves the group by about 123.757.
    // Moving it once per member would double that.
    const FLOAT Shift = 350.f / 724.f * 980.f - 350.f;
    EXPECT_FLOAT_EQ(A->GetWindowRect().X, 350.f + Shift);
    EXPECT_FLOAT_EQ(B->GetWindowRect().X, 500.f + Shift);
    EXPECT_NEAR(A->GetWindowRect().X, 473.757f, 0.001f);
    // The vertical share: 100 of the 718 free pixels above, the same height.
    EXPECT_FLOAT_EQ(A->GetWindowRect().Y, 100.f / 718.f * 718.f);
    // Unlike placing a window, this rearrangement keeps the sticks.
    EXPECT_TRUE(A->IsStuck(SD_RIGHT, B->GetHandle()));
}

TEST_F(StickTest, WithLittleFreeRoomTheShareIsKeptAndAGroupThatDoesNotFitGoesToTheEdge)
{
    NCWnd* A = AddStuckable(TEXT("A"), 350.f, 0.f, 300.f, 50.f);
    RootWnd()->SetWindowSize(450.f, 768.f);
    // The free room shrinks from 724 to 450 - 300 = 150 pixels, which puts the window at about
    // 72.5.
    EXPECT_FLOAT_EQ(A->GetWindowRect().X, 350.f / 724.f * 150.f);

    // From 150 free pixels the share measured before is kept, wherever the window went since.
    A->MoveWindowEX(-static_cast<INT>(A->GetWindowRect().X), 0);
    RootWnd()->SetWindowSize(1280.f, 768.f);
    // Measured anew from its place near the left edge, the share would give only about 3.4; the
    // remembered 350 / 724 gives about 473.8.
    EXPECT_FLOAT_EQ(A->GetWindowRect().X, 350.f / 724.f * 980.f);

    RootWnd()->SetWindowSize(200.f, 768.f);
    // A width of 300 does not fit into 200, so there is no free room to share out.
    EXPECT_EQ(A->GetWindowRect().X, 0.f);
}
