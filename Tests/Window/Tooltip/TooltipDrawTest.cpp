// Tooltip boxes on the recording canvas, the window's tooltip settings and its fade-in.
#include "TooltipTest.h"

#include "GameData.h"
#include "Window/NCTooltip.h"

#include <utility>

namespace
{
// The tile of the content's white texture piece, Width wide.
const FCanvasCall* ContentPiece(const UCanvas& Canvas, FLOAT Width)
{
    // The first match in call order is returned, so a piece is known only by its exact width.
    // Tests that draw several pieces give each its own width, such as 61, 81, 41 and 51.
    for (const FCanvasCall& Call : Canvas.GetCalls())
    {
        if (Call.Op == COP_DrawTile && Call.Width == Width &&
            Call.Material == LoadEngineTexture(TEXT("Default.WhiteTexture")))
            return &Call;
    }
    // Null means that no such piece was drawn, which the short-form test counts on for its hidden
    // lines.
    return nullptr;
}

// The fixture points the main window's device at the recording canvas, so a test can call the
// drawer directly and read back what it drew.
class TooltipDrawTest : public TooltipTest
{
protected:
    void SetUp() override
    {
        // The base set-up comes first, because the device and the canvas are both reached through
        // it. Clearing last drops whatever was recorded before the test body starts.
        TooltipTest::SetUp();
        Device()->RegisterDevice(Canvas());
        Canvas()->ClearCalls();
    }

    NCGDevice* Device() const { return Main()->GetGDevice(); }

    // A content filled from an answer of one piece of that size.
    static void Fill(TooltipInfo& Info, INT Width, INT Height) { Info.SetTooltipInfo(SizedAnswer(Width, Height)); }

    // Each test gets a new drawer, so an alpha set in one test does not reach the next.
    NCTooltip Drawer;
};
}

TEST_F(TooltipDrawTest, AFullBoxSitsAboveItsPointInsideTheScreen)
{
    TooltipInfo Info;
    Fill(Info, 190, 60);
    ASSERT_EQ(Info.GetFullSize().Width, 190.f);
    ASSERT_EQ(Info.GetFullSize().Height, 60.f);
    struct FCase
    {
        FLOAT X, Y;
        FCanvasClip Box;
    };
    // The box is the content plus 5 on every side: 190 + 10 by 60 + 10. Its bottom edge stands on
    // the point, so Y is 300 - 70 = 230. On the right it is held at 1024 - 200 = 824, and on the
    // left at 0.
    const FCase Cases[] = {
        {100, 300, {100, 230, 200, 70}},
        {900, 300, {824, 230, 200, 70}}, // ends at the screen's right edge
        {100, 40, {132, 0, 200, 70}},    // no room above: at the top, 32 to the right
        {-20, 300, {0, 230, 200, 70}},
    };
    for (const FCase& Case : Cases)
    {
        Canvas()->ClearCalls();
        Drawer.DrawTooltip(Device(), &Info, Case.X, Case.Y, 0.f, 0.f, 0.f, 0.f);
        const TArray<FCanvasClip> Clips = PaintedClips(*Canvas());
        ASSERT_EQ(Clips.Num(), 1) << Case.X << "," << Case.Y;
        EXPECT_EQ(Clips[0], Case.Box) << Case.X << "," << Case.Y;
        const FCanvasCall* Piece = ContentPiece(*Canvas(), 190.f);
        ASSERT_NE(Piece, nullptr);
        EXPECT_EQ(Piece->X, Case.Box.X + 5.f);
        EXPECT_EQ(Piece->Y, Case.Box.Y + 5.f);
        // The device origin must be back at zero after each call, or the next thing drawn would be
        // shifted by the box's position.
        EXPECT_EQ(Device()->GetOrg(), (NCPoint{0.f, 0.f}));
    }
}

TEST_F(TooltipDrawTest, TheBackgroundIsNinePiecesAroundTheBox)
{
    TooltipInfo Info;
    Fill(Info, 190, 60);
    Drawer.SetAlpha(100);
    Drawer.DrawTooltip(Device(), &Info, 100, 300, 0.f, 0.f, 0.f, 0.f);
    TArray<FString> Pieces;
    for (const FCanvasCall& Call : Canvas()->GetCalls())
    {
        // Leaving out the white content tile and the calls without a material keeps just the
        // background pieces.
        if (Call.Material && Call.Material != LoadEngineTexture(TEXT("Default.WhiteTexture")))
        {
            Pieces.AddItem(FString::Printf(TEXT("%d,%d %dx%d"), static_cast<INT>(Call.X), static_cast<INT>(Call.Y),
                                           static_cast<INT>(Call.Width), static_cast<INT>(Call.Height)));
            EXPECT_EQ(Call.Alpha, 100);
        }
    }
    // The corners are 8x8, so the right ones start at 100 + 200 - 8 = 292 and the bottom ones at
    // 230 + 70 - 8 = 292. The edges fill the 184 and 54 between them. The comparison also fixes
    // the drawing order: corners, edges, then the middle.
    EXPECT_TEXT_EQ(Pieces, Lines({TEXT("100,230 8x8"), TEXT("292,230 8x8"), TEXT("100,292 8x8"),
                                  TEXT("292,292 8x8"), TEXT("108,230 184x8"), TEXT("100,238 8x54"),
                                  TEXT("292,238 8x54"), TEXT("108,292 184x8"), TEXT("108,238 184x54")}));
}

TEST_F(TooltipDrawTest, AShortBoxWithoutRoomAboveGoesBelowItsPoint)
{
    TooltipInfo Info;
    Fill(Info, 190, 60);
    // A 70 high box does not fit above Y 30, so its top goes on the point and X stays at 100. The
    // full form moves to the top of the screen and 32 to the right instead.
    Drawer.DrawSimpleTooltip(Device(), &Info, 100, 30, 0.f, 0.f);
    EXPECT_EQ(PaintedClips(*Canvas()), (TArray<FCanvasClip>{FCanvasClip{100, 30, 200, 70}}));
}

TEST_F(TooltipDrawTest, AShortBoxHoldsTheHeadLinesAndAFullBoxEveryLine)
{
    // Four lines, 61x10, 81x20, 41x30 and 51x5; the first two make the short form.
    FCustomTooltip Head = SizedAnswer(61, 10);
    Head.HeadLineCount = 2;
    for (const auto& [Width, Height] : {std::pair{81, 20}, std::pair{41, 30}, std::pair{51, 5}})
    {
        FDrawItemInfo Line = SizedAnswer(Width, Height).DrawItems[0];
        // Without the line break the piece would continue the line before it, and there would be
        // no separate lines to count.
        Line.bLineBreak = 1;
        Head.DrawItems.AddItem(Line);
    }
    TooltipInfo Info;
    Info.SetTooltipInfo(Head);

    // The top of each line's piece as drawn; -1 where it is not drawn.
    const auto LineTops = [this] {
        TArray<FLOAT> Tops;
        for (const FLOAT Width : {61.f, 81.f, 41.f, 51.f})
        {
            const FCanvasCall* Piece = ContentPiece(*Canvas(), Width);
            Tops.AddItem(Piece ? Piece->Y : -1.f);
        }
        return Tops;
    };

    // The short box is 81 + 10 wide, from the wider of the two head lines, and 10 + 20 + 10 high,
    // so it starts at 300 - 40 = 260.
    Drawer.DrawSimpleTooltip(Device(), &Info, 100, 300, 0.f, 0.f);
    EXPECT_EQ(PaintedClips(*Canvas()), (TArray<FCanvasClip>{FCanvasClip{100, 260, 91, 40}}));
    EXPECT_EQ(LineTops(), (TArray<FLOAT>{265.f, 275.f, -1.f, -1.f}));

    // Otherwise the short box's clip and pieces would still be found among the calls of the full
    // one.
    Canvas()->ClearCalls();
    // All four lines add up to 65, so the box is 75 high and starts at 225. Each line begins where
    // the one above it ends: 230, then 240, 260 and 290.
    Drawer.DrawTooltip(Device(), &Info, 100, 300, 0.f, 0.f, 0.f, 0.f);
    EXPECT_EQ(PaintedClips(*Canvas()), (TArray<FCanvasClip>{FCanvasClip{100, 225, 91, 75}}));
    EXPECT_EQ(LineTops(), (TArray<FLOAT>{230.f, 240.f, 260.f, 290.f}));
}

TEST_F(TooltipDrawTest, ComparedBoxesFollowOnTheRightAndTheRowStaysOnTheScreen)
{
    TooltipInfo Info, Wide, Empty;
    Fill(Info, 190, 60);
    Fill(Wide, 150, 40);
    // The null entry is skipped and takes no room, while the empty content still gets a box of its
    // own. The row starts at 1024 - 370 = 654.
    const TArray<TooltipInfo*> Compared{&Wide, nullptr, &Empty};
    Drawer.DrawComparedTooltip(Device(), &Info, Compared, 900, 300, 0.f, 0.f);
    // The row is 200 + 160 + 10 wide and ends at the screen's edge; the empty box keeps the
    // previous box's height.
    EXPECT_EQ(PaintedClips(*Canvas()),
              (TArray<FCanvasClip>{FCanvasClip{654, 230, 200, 70}, FCanvasClip{854, 230, 160, 50},
                                   FCanvasClip{1014, 230, 0, 50}}));
}

TEST_F(TooltipDrawTest, TooltipSettingsOfAWindow)
{
    NCPaintTestWnd* Window = AddWnd(TEXT("W"), 10, 10, 50, 50);
    Window->SetTooltipType(FString(TEXT("Text")));
    EXPECT_TRUE(Window->GetWindowStyle() & NCWS_CustomTooltip);
    Window->SetTooltipType(FString());
    EXPECT_FALSE(Window->GetWindowStyle() & NCWS_CustomTooltip);

    GQvGameData->SetSystemString(12, FString(TEXT("From the table")));
    Window->SetTooltipText(FString(TEXT("Own")));
    // The order matters: id 0 leaves the text alone, so it has to run while "Own" is still set. Id
    // 10000 yields no string and empties the text.
    const std::pair<INT, const TCHAR*> Texts[] = {
        {0, TEXT("Own")}, {12, TEXT("From the table")}, {10000, TEXT("")}};
    for (const auto& [Id, Text] : Texts)
    {
        Window->SetTooltipText(Id);
        EXPECT_TEXT_EQ(Window->GetTooltipText(), Text) << Id;
    }

    // A setter drops the content built before.
    Answer = SizedAnswer(10, 10);
    ASSERT_TRUE(Manager()->MakeTooltipInfo(12, Window->GetTooltipInfo()));
    // Even setting the id the content was built from drops it.
    Window->SetTooltipText(12);
    EXPECT_FALSE(Window->GetTooltipInfo()->IsExistTooltipInfo());
}

TEST_F(TooltipDrawTest, AHoveredWindowsTooltipFadesInByTheFrameShareOfItsAppearanceTime)
{
    Answer = SizedAnswer(30, 10);
    NCPaintTestWnd* Window = AddWnd(TEXT("W"), 100, 200, 50, 50);
    Window->SetTooltipType(FString(TEXT("Text")));
    Window->SetTooltipText(FString(TEXT("Tip")));
    Window->SetTooltipAppearanceTime(200);
    Send(WM_MOUSEMOVE, 0, MakePointLParam(120, 220));
    Console->PostProcessMessage();

    TArray<INT> Alphas;
    for (INT Frame = 0; Frame < 12; ++Frame)
    {
        // A frame of 20 ms out of 200 adds a tenth of 255, cut to 25. The fraction is lost on
        // every frame, so the tenth frame reaches 250 and the eleventh is held at 255.
        Console->Tick(0.02f);
        Paint();
        Alphas.AddItem(Window->GetTooltip()->GetAlpha());
    }
    EXPECT_EQ(Alphas, (TArray<INT>{25, 50, 75, 100, 125, 150, 175, 200, 225, 250, 255, 255}));
    // Built once, drawn above the window's top-left corner at the faded alpha.
    EXPECT_EQ(Requests().Num(), 1);
    const FCanvasCall* Piece = ContentPiece(*Canvas(), 30.f);
    ASSERT_NE(Piece, nullptr);
    EXPECT_EQ(Piece->X, 105.f);
    // The box is 10 + 10 high and stands on the window's top edge at 200, with the content 5
    // inside it.
    EXPECT_EQ(Piece->Y, 200.f - 20.f + 5.f);

    // Another window taking the tooltip fades its own in anew.
    NCPaintTestWnd* Other = AddWnd(TEXT("O"), 300, 200, 50, 50);
    Other->SetTooltipType(FString(TEXT("Text")));
    Other->SetTooltipAppearanceTime(200);
    // Starting from full alpha shows that taking the tooltip resets it: one frame later it is 25,
    // not 255.
    Other->GetTooltip()->SetAlpha(255);
    Send(WM_MOUSEMOVE, 0, MakePointLParam(320, 220));
    Console->PostProcessMessage();
    Console->Tick(0.02f);
    Paint();
    EXPECT_EQ(Other->GetTooltip()->GetAlpha(), 25);
}
