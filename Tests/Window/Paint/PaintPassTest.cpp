#include "PaintTest.h"

#include "Window/NCIcon.h"

namespace
{
FCanvasClip Clip(INT X, INT Y, INT Width, INT Height)
{
    return FCanvasClip{X, Y, Width, Height};
}

void PrintClip(const FCanvasClip& Value, std::ostream* Out)
{
    *Out << '(' << Value.X << ", " << Value.Y << ", " << Value.Width << ", " << Value.Height << ')';
}

::testing::AssertionResult SameClip(const FCanvasClip& Actual, const FCanvasClip& Expected)
{
    if (Actual == Expected)
        return ::testing::AssertionSuccess();
    std::ostringstream Text;
    PrintClip(Actual, &Text);
    Text << " instead of ";
    PrintClip(Expected, &Text);
    return ::testing::AssertionFailure() << Text.str();
}

// The alpha of the tile drawn at (X, Y) in the last pass; -1 when none was.
INT TileAlphaAt(const UCanvas& Canvas, FLOAT X, FLOAT Y)
{
    for (const FCanvasCall& Call : Canvas.GetCalls())
    {
        if (Call.Op == COP_DrawTile && Call.X == X && Call.Y == Y)
            return Call.Color.A;
    }
    return -1;
}
}

// A top-level window registered beside the root window.
class PaintPassTest : public PaintTest
{
protected:
    NCPaintTestWnd* AddTopLevel(const TCHAR* Name, DWORD Style)
    {
        NCPaintTestWnd* Window = new NCPaintTestWnd;
        Window->SetWindowName(Name, 0);
        Window->SetPosition(600.f, 400.f, 100.f, 100.f);
        NCWndHandle* Handle = Main()->RegisterPandrel(Window, Style, nullptr);
        EXPECT_NE(Handle, nullptr);
        Window->SetHandle(Handle);
        TopLevels.AddItem(Window);
        return Window;
    }

    void TearDown() override
    {
        for (NCPaintTestWnd* Window : TopLevels)
        {
            Main()->UnRegisterPandrel(Window->GetHandle());
            delete Window;
        }
        PaintTest::TearDown();
    }

    TArray<NCPaintTestWnd*> TopLevels;
};

// A plain child is added below its earlier siblings.
TEST_F(PaintPassTest, PaintsBottomMostChildFirstAndSkipsHiddenSubtrees)
{
    NCPaintTestWnd* A = AddWnd(TEXT("A"), 10, 10, 300, 300);
    NCPaintTestWnd* A1 = AddWnd(TEXT("A1"), 10, 10, 100, 100, A);
    AddWnd(TEXT("A1x"), 5, 5, 20, 20, A1);
    NCPaintTestWnd* A3 = AddWnd(TEXT("A3"), 0, 0, 50, 50, A, 0);
    AddWnd(TEXT("A3x"), 0, 0, 10, 10, A3);
    AddWnd(TEXT("A2"), 150, 150, 100, 100, A);
    NCPaintTestWnd* H = AddWnd(TEXT("H"), 0, 0, 50, 50, nullptr, 0);
    AddWnd(TEXT("H1"), 0, 0, 10, 10, H);
    AddWnd(TEXT("B"), 400, 10, 100, 100);

    Paint();

    EXPECT_TEXT_EQ(JournalOf(TEXT("paint ")),
                   Lines({TEXT("paint B"), TEXT("paint A"), TEXT("paint A2"), TEXT("paint A1"), TEXT("paint A1x")}));
}

// A window whose hidden flag is set keeps its shown state but is neither painted nor hit, nor are
// its children; the window under it takes the click.
TEST_F(PaintPassTest, AWindowWithItsHiddenFlagIsNeitherPaintedNorHit)
{
    // A plain window is added below its earlier siblings: Hidden lies over Below.
    NCPaintTestWnd* Hidden = AddWnd(TEXT("Hidden"), 10, 10, 100, 100);
    AddWnd(TEXT("Inner"), 5, 5, 20, 20, Hidden);
    AddWnd(TEXT("Below"), 10, 10, 100, 100);
    Paint();
    EXPECT_TEXT_EQ(JournalOf(TEXT("paint ")), Lines({TEXT("paint Below"), TEXT("paint Hidden"), TEXT("paint Inner")}));

    Hidden->SetHidden(1);
    EXPECT_TRUE(Hidden->IsShowWindow(0));
    EXPECT_FALSE(Hidden->IsVisible());
    Journal().Empty();
    Paint();
    EXPECT_TEXT_EQ(JournalOf(TEXT("paint ")), Lines({TEXT("paint Below")}));
    Journal().Empty();
    Click(20, 20);
    EXPECT_TEXT_EQ(JournalOf(TEXT("ldown ")), Lines({TEXT("ldown Below")}));
}

// While the root window hides the whole interface nothing is painted; the windows keep their own
// shown state and paint again once it shows.
TEST_F(PaintPassTest, NothingIsPaintedWhileTheRootHidesAllWindows)
{
    NCPaintTestWnd* A = AddWnd(TEXT("A"), 10, 10, 100, 100);
    AddTopLevel(TEXT("T"), NCWS_Shown);
    Root()->ToggleHideAllWindow();
    Paint();
    EXPECT_EQ(JournalOf(TEXT("paint ")).Num(), 0);
    EXPECT_TRUE(A->IsShowWindow(0));
    Root()->ToggleHideAllWindow();
    Paint();
    EXPECT_TEXT_EQ(JournalOf(TEXT("paint ")), Lines({TEXT("paint A"), TEXT("paint T"), TEXT("paint T")}));
}

// A minimised window paints only its icon, at the window's alpha; its own paint and its children's
// come back when it is restored.
TEST_F(PaintPassTest, AnIconifiedWindowPaintsOnlyItsIconWithItsAlpha)
{
    NCPaintTestWnd* Window = AddWnd(TEXT("W"), 100, 50, 200, 100, nullptr, NCWS_Shown | NCWS_Iconable);
    AddWnd(TEXT("W1"), 10, 10, 20, 20, Window);
    NCIcon* Icon = Window->GetIcon();
    ASSERT_NE(Icon, nullptr);
    Icon->SetIconEnable(TEXT("SampleUI.Frame.Background"), -1);
    Window->SetTestAlpha(128.f);
    Window->MinimizeWindow();
    Journal().Empty();

    Paint();
    EXPECT_EQ(JournalOf(TEXT("paint W")).Num(), 0);
    EXPECT_EQ(TileAlphaAt(*Canvas(), 100.f, 50.f), 128);

    Window->MaximizeWindow();
    Journal().Empty();
    Paint();
    EXPECT_TEXT_EQ(JournalOf(TEXT("paint W")), Lines({TEXT("paint W"), TEXT("paint W1")}));
}

TEST_F(PaintPassTest, TopLevelWindowPaintsAloneAndWithItsTreeHiddenOnesNot)
{
    NCPaintTestWnd* Shown = AddTopLevel(TEXT("T"), NCWS_Shown);
    AddWnd(TEXT("T1"), 0, 0, 10, 10, Shown);
    NCPaintTestWnd* Hidden = AddTopLevel(TEXT("U"), 0);
    AddWnd(TEXT("U1"), 0, 0, 10, 10, Hidden);

    Paint();

    EXPECT_TEXT_EQ(JournalOf(TEXT("paint ")), Lines({TEXT("paint T"), TEXT("paint T"), TEXT("paint T1")}));
}

// Each window narrows the base clip to itself for its subtree; a window's clip is its rectangle
// within the base clip, and the base clip of a subtree does not reach its siblings.
TEST_F(PaintPassTest, ClipIsTheWindowWithinTheBaseClipOfItsAncestors)
{
    // B and A2 are added first, so they lie above A and A1 and are painted after their trees.
    NCPaintTestWnd* B = AddWnd(TEXT("B"), 300, 300, 50, 50);
    NCPaintTestWnd* A = AddWnd(TEXT("A"), 10, 10, 200, 200);
    NCPaintTestWnd* A2 = AddWnd(TEXT("A2"), 0, 150, 300, 20, A);
    NCPaintTestWnd* A1 = AddWnd(TEXT("A1"), 100, 100, 200, 200, A);
    NCPaintTestWnd* A1x = AddWnd(TEXT("A1x"), 50, -50, 100, 100, A1);
    A->bSetsBaseClip = 1;
    A1->bSetsBaseClip = 1;

    Paint();

    EXPECT_TEXT_EQ(JournalOf(TEXT("paint ")),
                   Lines({TEXT("paint A"), TEXT("paint A1"), TEXT("paint A1x"), TEXT("paint A2"), TEXT("paint B")}));
    EXPECT_TRUE(SameClip(A->PaintedClip, Clip(10, 10, 200, 200)));
    EXPECT_TRUE(SameClip(A1->PaintedClip, Clip(110, 110, 100, 100)));
    EXPECT_TRUE(SameClip(A1x->PaintedClip, Clip(160, 110, 50, 50)));
    EXPECT_TRUE(SameClip(A2->PaintedClip, Clip(10, 160, 200, 20)));
    EXPECT_TRUE(SameClip(B->PaintedClip, Clip(300, 300, 50, 50)));
    NCRect Base;
    EXPECT_FALSE(Main()->GetGDevice()->IsUseBaseClip(Base));
}

// Root children: Top (alpha 200, the root window's active child: added first, it lies above the
// others), Back (alpha 200) with a child (alpha 255), Full (alpha 200, always full alpha).
struct FAlphaCase
{
    UBOOL bTransparencyMode;
    BYTE Back, BackChild, Full, Top;
};

class PaintAlphaTest : public PaintTest, public ::testing::WithParamInterface<FAlphaCase>
{
};

TEST_P(PaintAlphaTest, FullAlphaStandsForTheWindowAlphaHalvedForDimmedRootChildren)
{
    const FAlphaCase& Case = GetParam();
    GIsTransparencyMode = Case.bTransparencyMode;
    NCPaintTestWnd* Top = AddWnd(TEXT("Top"), 400, 10, 100, 100);
    NCPaintTestWnd* Back = AddWnd(TEXT("Back"), 10, 10, 100, 100);
    NCPaintTestWnd* BackChild = AddWnd(TEXT("BackChild"), 10, 10, 20, 20, Back);
    NCPaintTestWnd* Full = AddWnd(TEXT("Full"), 200, 10, 100, 100, nullptr, NCWS_Shown | NCWS_AlwaysFullAlpha);
    for (NCPaintTestWnd* Window : {Back, Full, Top})
        Window->SetTestAlpha(200.f);

    Paint();

    EXPECT_EQ(Back->PaintedAlpha, Case.Back);
    EXPECT_EQ(BackChild->PaintedAlpha, Case.BackChild);
    EXPECT_EQ(Full->PaintedAlpha, Case.Full);
    EXPECT_EQ(Top->PaintedAlpha, Case.Top);
    EXPECT_EQ(TileAlphaAt(*Canvas(), 10.f, 10.f), Case.Back);
    EXPECT_EQ(TileAlphaAt(*Canvas(), 20.f, 20.f), Case.BackChild);
    NCGDevice* Device = Main()->GetGDevice();
    EXPECT_EQ(Device->GetAlpha(), 255);
    EXPECT_FALSE(Device->IsTransparency());
}

INSTANTIATE_TEST_SUITE_P(Modes, PaintAlphaTest,
                         ::testing::Values(FAlphaCase{0, 200, 255, 200, 200}, FAlphaCase{1, 100, 127, 200, 200}));

struct FRotationCase
{
    FVector Axis;
    FLOAT Angle;
    UBOOL bParentRotated;
    UBOOL bChildRotated;
};

class PaintRotationTest : public PaintTest, public ::testing::WithParamInterface<FRotationCase>
{
};

TEST_P(PaintRotationTest, AScreenPlaneAxisRotatesTheChildrenToo)
{
    const FRotationCase& Case = GetParam();
    NCPaintTestWnd* Parent = AddWnd(TEXT("Parent"), 100, 100, 200, 100);
    NCPaintTestWnd* Child = AddWnd(TEXT("Child"), 10, 10, 20, 20, Parent);
    Parent->SetAxisVector(Case.Axis);
    Parent->SetRotationAngle(Case.Angle);

    Paint();

    EXPECT_EQ(Parent->bPaintedRotated, Case.bParentRotated);
    EXPECT_EQ(Child->bPaintedRotated, Case.bChildRotated);
    EXPECT_FALSE(Canvas()->IsRotated());
    if (Case.bParentRotated)
    {
        const FCanvasCall* Rotation = nullptr;
        for (const FCanvasCall& Call : Canvas()->GetCalls())
            Rotation = Call.Op == COP_SetRotation ? &Call : Rotation;
        ASSERT_NE(Rotation, nullptr);
        EXPECT_EQ(Rotation->X, 200.f);
        EXPECT_EQ(Rotation->Y, 150.f);
    }
}

INSTANTIATE_TEST_SUITE_P(Axes, PaintRotationTest,
                         ::testing::Values(FRotationCase{FVector{1.f, 0.f, 0.f}, 30.f, 1, 1},
                                           FRotationCase{FVector{0.f, 0.f, 1.f}, 30.f, 1, 0},
                                           FRotationCase{FVector{0.f, 0.f, 1.f}, 0.f, 0, 0},
                                           FRotationCase{FVector{0.f, 0.f, 0.f}, 30.f, 0, 0}));

TEST_F(PaintPassTest, PostPaintReachesTheNearestShownTooltipWindowUnderThePointerOncePerTopLevelWindow)
{
    NCPaintTestWnd* Outer = AddWnd(TEXT("Outer"), 10, 10, 300, 300, nullptr, NCWS_Shown | NCWS_CustomTooltip);
    NCPaintTestWnd* Tip = AddWnd(TEXT("Tip"), 10, 10, 200, 200, Outer, NCWS_Shown | NCWS_CustomTooltip);
    AddWnd(TEXT("Leaf"), 10, 10, 50, 50, Tip);
    AddTopLevel(TEXT("T"), NCWS_Shown);
    Send(WM_MOUSEMOVE, 0, MakePointLParam(30, 30));
    Console->PostProcessMessage();
    Journal().Empty();

    Paint();

    EXPECT_TEXT_EQ(JournalOf(TEXT("postpaint ")), Lines({TEXT("postpaint Tip"), TEXT("postpaint Tip")}));
}

// A minimised window stands on the screen as its icon: the pointer resting on the icon brings the
// icon the post-paint message, which draws its label under it; away from the icon nothing does.
TEST_F(PaintPassTest, ThePointerRestingOnAMinimisedWindowsIconShowsItsLabelUnderIt)
{
    ASSERT_NE(GQvGameData, nullptr);
    GQvGameData->SetSystemString(1015, TEXT("Shop"));
    NCPaintTestWnd* Window = AddWnd(TEXT("W"), 100, 50, 200, 100, nullptr, NCWS_Shown | NCWS_Iconable);
    NCIcon* Icon = Window->GetIcon();
    ASSERT_NE(Icon, nullptr);
    Icon->SetIconEnable(TEXT("SampleUI.Frame.Background"), 1015);
    Window->MinimizeWindow();
    const auto LabelsDrawn = [this] {
        TArray<FString> Texts;
        for (const FCanvasCall& Call : Canvas()->GetCalls())
        {
            if (Call.Op == COP_DrawText)
                Texts.AddItem(FString::Printf(TEXT("%s at %d %d"), *Call.Text, INT(Call.X), INT(Call.Y)));
        }
        return Texts;
    };

    Send(WM_MOUSEMOVE, 0, MakePointLParam(110, 60));
    Console->PostProcessMessage();
    Paint();
    EXPECT_TEXT_EQ(LabelsDrawn(), Lines({TEXT("Shop at 100 82")}));

    Send(WM_MOUSEMOVE, 0, MakePointLParam(500, 500));
    Console->PostProcessMessage();
    Paint();
    EXPECT_EQ(LabelsDrawn().Num(), 0);
}

TEST_F(PaintPassTest, DebugBoxesOutlineTheDescendantsOfEachTopLevelWindow)
{
    AddWnd(TEXT("A"), 10, 20, 30, 40);
    GQvShowWindowBox = 1;

    Paint();

    TArray<FCanvasCall> Boxes;
    for (const FCanvasCall& Call : Canvas()->GetCalls())
    {
        if (Call.Op == COP_DrawLine)
            Boxes.AddItem(Call);
    }
    // A first (it is behind), then the root window's full-screen window information overlay.
    ASSERT_EQ(Boxes.Num(), 8);
    EXPECT_EQ(Boxes[0].Color, FColor(255, 255, 255));
    EXPECT_EQ(Boxes[0].X, 10.f);
    EXPECT_EQ(Boxes[0].Y, 20.f);
    EXPECT_EQ(Boxes[3].X2, 40.f);
    EXPECT_EQ(Boxes[3].Y2, 60.f);
    EXPECT_EQ(Boxes[7].X2, 1024.f);
    EXPECT_EQ(Boxes[7].Y2, 768.f);
}
