// The window information overlay: a label over every shown window that follows it, the panels
// right clicks open, the marks of each setting, and labels dropped with their windows.
#include "PaintTest.h"
#include "TestWindows.h"
#include "Printers.h"
#include "Tools/NCWindowDebugInfoWnd.h"

// Tests paint before they ask InfoOf for a label, and tick before they read a label's rectangle or
// aim the pointer at it. What the overlay drew is read back from the canvas calls of the last
// paint, by exact text or by the start of a line.
class WindowInfoOverlayTest : public PaintTest
{
protected:
    void SetUp() override
    {
        PaintTest::SetUp();
        // The setting is a global that outlives the fixture, and tests here change it to 0, 2 or
        // 3, so it is set again before each one.
        GQvShowWindowInfo = 1;
    }

    NCWindowDebugInfoManagerWnd* Overlay() { return Root()->GetNativeWindows().WindowDebugInfoManagerWnd; }
    NCWindowDebugInfoWnd* InfoOf(NCWindowBase* Window) { return Overlay()->FindInfoWnd(Window); }
    void Tick() { Console->Tick(0.1f); }

    // The calls of one kind of the last paint pass.
    TArray<FCanvasCall> CallsOf(ECanvasOp Op)
    {
        TArray<FCanvasCall> Found;
        for (const FCanvasCall& Call : Canvas()->GetCalls())
        {
            if (Call.Op == Op)
                Found.AddItem(Call);
        }
        return Found;
    }
    // The colour of the text drawn exactly as Text; 0 when it was not drawn.
    DWORD TextColor(const TCHAR* Text)
    {
        // The first match answers, so a text drawn twice shows only its first colour. The
        // temporary array lives until the loop ends.
        for (const FCanvasCall& Call : CallsOf(COP_DrawText))
        {
            if (Call.Text.Equals(Text))
                return Call.Color.DWColor();
        }
        return 0;
    }
    // The colour of the first line drawn from (X, Y); 0 when none was.
    DWORD LineColorFrom(FLOAT X, FLOAT Y)
    {
        for (const FCanvasCall& Call : CallsOf(COP_DrawLine))
        {
            // Exact float comparison works because the tests place their windows at whole
            // coordinates.
            if (Call.X == X && Call.Y == Y)
                return Call.Color.DWColor();
        }
        return 0;
    }
};

TEST_F(WindowInfoOverlayTest, EachSettingBoxesAndNamesItsWindows)
{
    AddWnd(TEXT("A"), 10, 20, 30, 40);
    NCPaintTestWnd* Focused = AddWnd(TEXT("B"), 100, 100, 50, 50);
    Focused->SetFocus();
    struct FCase
    {
        INT Setting;
        DWORD BoxA, BoxB, NameA, NameB, RectTextB;
    };
    // Zero means not drawn. Setting 1 boxes and names both windows, with the focused B in red;
    // setting 2 keeps only the focused one, its rectangle added to the name; setting 3 draws none
    // of these while the pointer is over no label.
    const FCase Cases[] = {
        {1, 0xFFFFFFFF, 0xFFFF0000, 0xFF00FF00, 0xFFFF0000, 0},
        {2, 0, 0xFFFF0000, 0, 0, 0xFFFF0000},
        {3, 0, 0, 0, 0, 0},
    };
    for (const FCase& Case : Cases)
    {
        GQvShowWindowInfo = Case.Setting;
        Paint();
        SCOPED_TRACE(Case.Setting);
        EXPECT_EQ(LineColorFrom(10, 20), Case.BoxA);
        EXPECT_EQ(LineColorFrom(100, 100), Case.BoxB);
        EXPECT_EQ(TextColor(TEXT("A")), Case.NameA);
        EXPECT_EQ(TextColor(TEXT("B")), Case.NameB);
        EXPECT_EQ(TextColor(TEXT("B(100.0 100.0 50.0 50.0)")), Case.RectTextB);
    }
}

TEST_F(WindowInfoOverlayTest, WithTheThirdSettingOnlyTheLabelUnderThePointerShowsItsWindow)
{
    AddWnd(TEXT("A"), 10, 20, 300, 200);
    AddWnd(TEXT("B"), 400, 300, 300, 200);
    GQvShowWindowInfo = 3;
    Paint();
    // The label has to be in place before the hit test: at 100 by 20 from (10, 20) it covers the
    // point (15, 25).
    Tick();
    // The pointer's hit test finds A's label, in front of A.
    Main()->FindPandrel(15, 25);
    Paint();
    EXPECT_EQ(TextColor(TEXT("A(10.0 20.0 300.0 200.0)")), 0xFFFF0000u);
    EXPECT_EQ(TextColor(TEXT("B(400.0 300.0 300.0 200.0)")), 0u);
}

TEST_F(WindowInfoOverlayTest, TheLabelCoversAtMostTheCornerOfItsWindowAndGrowsWithItsAlpha)
{
    struct FCase
    {
        FLOAT Width, Height, Alpha;
        FLOAT LabelWidth, LabelHeight;
    };
    // At alpha 30 the label is 100 by 20, cut to the window when that is smaller, and at 200 it
    // fills the window. Alpha 115 is halfway, (115 - 30) / 170 = 0.5, which gives 100 + 0.5 * 200
    // = 200 wide and 20 + 0.5 * 180 = 110 high.
    const FCase Cases[] = {
        {300, 200, 30, 100, 20},
        {60, 10, 30, 60, 10},
        {300, 200, 200, 300, 200},
        {300, 200, 115, 200, 110},
    };
    for (const FCase& Case : Cases)
    {
        NCPaintTestWnd* Window = AddWnd(TEXT("W"), 40, 50, Case.Width, Case.Height);
        Paint();
        NCWindowDebugInfoWnd* Info = InfoOf(Window);
        ASSERT_NE(Info, nullptr);
        Info->SetAlpha(Case.Alpha, 0.f, 1);
        Tick();
        const NCRect Label = Info->GetWindowRect();
        EXPECT_EQ(Label.X, 40.f);
        EXPECT_EQ(Label.Y, 50.f);
        EXPECT_EQ(Label.Width, Case.LabelWidth) << Case.Alpha;
        EXPECT_EQ(Label.Height, Case.LabelHeight) << Case.Alpha;
        // The next case puts a window of the same name in the same place, so this one has to go
        // first.
        RemoveWnd(Window);
    }
}

TEST_F(WindowInfoOverlayTest, RightClicksOpenTheIdentityAndGeometryPanelsAndReturnToTheLabel)
{
    NCPaintTestWnd* Window = AddWnd(TEXT("A"), 10, 20, 300, 200);
    // Centred on the screen (1024 x 768).
    Window->SetAnchor(5, NCPoint{0.f, 0.f});
    Paint();
    Tick();
    NCWindowDebugInfoWnd* Info = InfoOf(Window);
    ASSERT_NE(Info, nullptr);
    EXPECT_EQ(Info->GetAlpha(), 30);

    // Centring puts the window at ((1024 - 300) / 2, (768 - 200) / 2) = (362, 284), so this point
    // is 8 right and 6 down from its corner, inside the 100 by 20 label.
    Send(WM_RBUTTONDOWN, 0, MakePointLParam(370, 290));
    Send(WM_RBUTTONUP, 0, MakePointLParam(370, 290));
    EXPECT_EQ(Info->GetMode(), NCWindowDebugInfoWnd::Mode_Identity);
    // 200 is 0xC8, the top byte of the text colours expected below.
    EXPECT_EQ(Info->GetAlpha(), 200);
    EXPECT_TRUE(Info->HasWindowStyle(NCWS_Draggable));
    Tick();
    // The panel opens with its corner at the clicked point, so the later clicks at (400, 300) land
    // inside it.
    EXPECT_EQ(Info->GetWindowRect(), (NCRect{370.f, 290.f, 200.f, 100.f}));
    Paint();
    // Panel texts are blue, at the panel's alpha.
    EXPECT_EQ(TextColor(TEXT("Class : CPaintTestWnd")), 0xC80000FFu);

    Send(WM_RBUTTONDOWN, 0, MakePointLParam(400, 300));
    // The press alone changes the mode; no release has been sent since.
    EXPECT_EQ(Info->GetMode(), NCWindowDebugInfoWnd::Mode_Geometry);
    Paint();
    // Texts are matched whole, so the two AnchorTarget entries are separate draws, one of them
    // with nothing after the colon.
    for (const TCHAR* Line : {TEXT("X : 362"), TEXT("Width : 300"), TEXT("AnchorTarget : "),
                              TEXT("AnchorTarget : [P]Console"), TEXT("AnchorPointType : CenterCenter"),
                              TEXT("TargetPointType : CenterCenter")})
        EXPECT_EQ(TextColor(Line), 0xC80000FFu) << Utf8(Line);

    Send(WM_RBUTTONDOWN, 0, MakePointLParam(400, 300));
    EXPECT_EQ(Info->GetMode(), NCWindowDebugInfoWnd::Mode_Label);
    EXPECT_EQ(Info->GetAlpha(), 30);
    EXPECT_FALSE(Info->HasWindowStyle(NCWS_Draggable));
}

TEST_F(WindowInfoOverlayTest, TheOverlaysOwnWindowsGetNoLabelsAndTurningItOffHidesTheLabels)
{
    NCPaintTestWnd* Window = AddWnd(TEXT("A"), 10, 20, 30, 40);
    Paint();
    // The labels exist as windows by now, so a second pass would show it if they were given labels
    // of their own.
    Paint();
    NCWindowDebugInfoWnd* Info = InfoOf(Window);
    ASSERT_NE(Info, nullptr);
    EXPECT_EQ(InfoOf(Info), nullptr);
    EXPECT_EQ(InfoOf(Overlay()), nullptr);
    EXPECT_TRUE(Info->IsShowWindow(0));

    GQvShowWindowInfo = 0;
    Paint();
    EXPECT_FALSE(Info->IsShowWindow(0));
    // Turning the overlay off hides the label but keeps it: the lookup still returns the same
    // object.
    EXPECT_EQ(InfoOf(Window), Info);
}

TEST_F(WindowInfoOverlayTest, ADestroyedWindowLosesItsLabelAtOnce)
{
    NCPaintTestWnd* Window = AddWnd(TEXT("A"), 10, 20, 30, 40);
    NCPaintTestWnd* Other = AddWnd(TEXT("B"), 100, 20, 30, 40);
    Paint();
    NCWindowDebugInfoWnd* OtherInfo = InfoOf(Other);
    ASSERT_NE(InfoOf(Window), nullptr);
    RemoveWnd(Window);
    // No tick or paint runs between the removal and these checks, so the label must go with the
    // window itself and not at the next update.
    EXPECT_EQ(InfoOf(Window), nullptr);
    ASSERT_NE(Overlay()->GetChildHead(), nullptr);
    EXPECT_EQ(Overlay()->GetChildHead()->Handle->Window, OtherInfo);
    EXPECT_EQ(Overlay()->GetChildHead()->Next, nullptr);
    Tick();
    Paint();
    EXPECT_EQ(InfoOf(Other), OtherInfo);

    Overlay()->Clear();
    EXPECT_EQ(InfoOf(Other), nullptr);
    EXPECT_EQ(Overlay()->GetChildHead(), nullptr);
}
