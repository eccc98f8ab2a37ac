/*
 * Checks what one console tick does: it keeps the frame time, pumps Steam, shows queued warnings,
 * runs timers and then ticks the enabled windows. The fixture starts the console first, and the
 * journal shows which windows were reached and in what order.
 */
#include "ConsoleTest.h"

#include "SteamAPI.h"

class TickTest : public ConsoleTest
{
protected:
    void SetUp() override
    {
        ConsoleTest::SetUp();
        StartConsole();
    }
};

TEST_F(TickTest, KeepsTheFrameTime)
{
    TickFrames(1, 0.125f);
    EXPECT_EQ(Console->GetDeltaTime(), 0.125f);
}

TEST_F(TickTest, TicksEachEnabledWindowOncePerFrameInListOrder)
{
    NCJournalWnd* First = AddWnd(TEXT("First"));
    NCJournalWnd* Second = AddWnd(TEXT("Second"));
    AddWnd(TEXT("Idle"));
    NConsoleWnd::EnableTick(Second);
    NConsoleWnd::EnableTick(First);
    // Enabling a window twice neither adds a second entry nor moves it, so Second stays ahead of
    // First.
    NConsoleWnd::EnableTick(Second);
    TickFrames(1, 0.1f);
    const TArray<FString> Expected = {TEXT("tick Second"), TEXT("tick First")};
    EXPECT_TEXT_EQ(Journal(), Expected);

    NConsoleWnd::DisableTick(Second);
    Journal().Empty();
    TickFrames(1, 0.1f);
    EXPECT_TEXT_EQ(Journal(), Lines({TEXT("tick First")}));
}

TEST_F(TickTest, ADestroyedWindowStopsTicking)
{
    NCJournalWnd* Doomed = AddWnd(TEXT("Doomed"));
    NConsoleWnd::EnableTick(Doomed);
    RemoveWnd(Doomed);
    // Clears the "destroy Doomed" line left by RemoveWnd.
    Journal().Empty();
    TickFrames(1, 0.1f);
    EXPECT_EQ(Journal().Num(), 0);
}

TEST_F(TickTest, TimersRunBeforeTheWindowTicks)
{
    NCJournalWnd* Window = AddWnd(TEXT("Both"));
    NConsoleWnd::EnableTick(Window);
    // Set after EnableTick, so the expected order cannot come from the order of these calls.
    // Interval 0 is due as 0.1 s passes.
    NConsoleWnd::NSetTimer(1, 0, Window);
    TickFrames(1, 0.1f);
    const TArray<FString> Expected = {TEXT("timer Both 1"), TEXT("tick Both")};
    EXPECT_TEXT_EQ(Journal(), Expected);
}

TEST_F(TickTest, PumpsSteamCallbacksOnlyWhenSteamIsOn)
{
    TickFrames(2, 0.1f);
    EXPECT_EQ(SteamStub_GetRunCount(), 0);
    GQvUseSteam = 1;
    TickFrames(2, 0.1f);
    EXPECT_EQ(SteamStub_GetRunCount(), 2);
}

TEST_F(TickTest, ShowsWarningsQueuedByOtherThreads)
{
    FLogCapture Log;
    appQueueWarningMessage(TEXT("from a worker"));
    TickFrames(1, 0.1f);
    EXPECT_TRUE(Log.Contains(TEXT("from a worker")));
}
