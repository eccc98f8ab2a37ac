// The benchmark result page: the score reread at each showing and split in two lines, the
// machine's description, and the button back to the replay menu.
#include "PaintTest.h"
#include "Controls/NCButton.h"
#include "Tools/NCBenchMarkResultWnd.h"

// Sets up the page for the tests below: Page() finds the window among the root's native windows,
// and TextAt() reads back what a paint pass drew, so a test changes the engine, shows the page,
// paints and then asks by position.
class BenchMarkResultTest : public PaintTest
{
protected:
    NCBenchMarkResultWnd* Page()
    {
        return static_cast<NCBenchMarkResultWnd*>(Root()->GetNativeWindows().BenchMarkResultWnd);
    }
    // The text drawn at (X, Y) in the last pass; empty when none was.
    FString TextAt(FLOAT X, FLOAT Y)
    {
        // The first text drawn at exactly this position wins. Comparing with == works because the
        // tests ask for small whole numbers, which a FLOAT holds exactly.
        for (const FCanvasCall& Call : Canvas()->GetCalls())
        {
            if (Call.Op == COP_DrawText && Call.X == X && Call.Y == Y)
                return Call.Text;
        }
        return FString();
    }
};

TEST_F(BenchMarkResultTest, TheScoreSplitsAtItsSeparatorAndTheMachineIsDescribedBelow)
{
    GMachineOS = TEXT("OS 10");
    GMachineCPU = TEXT("CPU 4 cores");
    GMachineVideo = TEXT("Video 2 GB");
    GMachineDirectX = TEXT("DirectX 9.0c");
    struct FCase
    {
        const TCHAR* Score;
        const TCHAR* First;
        const TCHAR* Second;
    };
    // The cut falls before the first " -- " and the separator stays with the second part, so a
    // later " -- " does not split again.
    const FCase Cases[] = {
        {TEXT("Score 1234 -- 56 fps -- max"), TEXT("Score 1234"), TEXT(" -- 56 fps -- max")},
        {TEXT("Score 1234"), TEXT("Score 1234"), TEXT("")},
        {TEXT(" -- 56 fps"), TEXT(""), TEXT(" -- 56 fps")},
    };
    for (const FCase& Case : Cases)
    {
        // The score must be set before ShowWindow, which is when the page reads it. HideWindow at
        // the end of the loop makes the next ShowWindow a new showing.
        Engine.BenchMarkScore = Case.Score;
        Page()->ShowWindow();
        Paint();
        EXPECT_TEXT_EQ(Page()->GetScoreText(), Case.Score);
        // An empty expected part is also met when nothing is drawn there, because TextAt then
        // returns an empty string.
        EXPECT_TEXT_EQ(TextAt(100, 150), Case.First);
        EXPECT_TEXT_EQ(TextAt(170, 180), Case.Second);
        Page()->HideWindow();
    }
    // No Paint follows the last HideWindow, so these lines still read the pass of the third case.
    EXPECT_TEXT_EQ(TextAt(100, 230), TEXT("OS 10"));
    EXPECT_TEXT_EQ(TextAt(100, 260), TEXT("CPU 4 cores"));
    EXPECT_TEXT_EQ(TextAt(100, 290), TEXT("Video 2 GB"));
    EXPECT_TEXT_EQ(TextAt(100, 320), TEXT("DirectX 9.0c"));
}

TEST_F(BenchMarkResultTest, TheButtonEndsTheBenchmarkAndReturnsToTheReplayMenu)
{
    GQvReplayMode = 1;
    GIsBenchmarking = 1;
    Engine.bReplayResultState = 1;
    Page()->ShowWindow();
    ASSERT_NE(Page()->GetReturnButton(), nullptr);
    const NCRect Button = Page()->GetReturnButton()->GetWindowRect();
    // The button is placed from the bottom right corner: on a 1024 x 768 screen it would start at
    // (878, 645).
    EXPECT_EQ(Button, (NCRect{static_cast<FLOAT>(GSEKScreenX - 146), static_cast<FLOAT>(GSEKScreenY - 123), 96.f, 23.f}));

    Click(static_cast<INT>(Button.X) + 10, static_cast<INT>(Button.Y) + 10);

    EXPECT_FALSE(GIsBenchmarking);
    EXPECT_EQ(Engine.BenchMarkResets, 1);
    EXPECT_TRUE(Engine.IsReplayMenuStateOnReplay());
    EXPECT_FALSE(Engine.IsReplayResultStateOnReplay());
}
