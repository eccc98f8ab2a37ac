/*
 * Checks when console timers fire, whom they notify and when they leave the list. Each tick makes
 * one pass: elapsed time grows by the frame time, a timer past its interval fires at most once,
 * and the interval is subtracted. Killing only marks a timer, and a later pass removes it. Tests
 * feed chosen frame times and read the journal; counts are relative to BaseTimers, because the
 * console's own windows run timers too.
 */
#include "ConsoleTest.h"

namespace
{
// The frames (from 1) in which Window got message 275 for TimerID.
TArray<INT> FiringFrames(const TArray<TArray<FString>>& JournalPerFrame, const FString& Entry)
{
    TArray<INT> Frames;
    for (INT Frame = 0; Frame < JournalPerFrame.Num(); ++Frame)
    {
        // A frame is listed once however often the entry occurs in it, so this does not detect a
        // double firing within one frame.
        if (JournalPerFrame[Frame].ContainsItem(Entry))
            Frames.AddItem(Frame + 1);
    }
    return Frames;
}
}

class TimerTest : public ConsoleTest
{
protected:
    void SetUp() override
    {
        ConsoleTest::SetUp();
        StartConsole();
        Owner = AddWnd(TEXT("Owner"));
        // The timers the console's own windows run (the caret of each edit box) come first.
        BaseTimers = Console->GetTimers().Num();
    }

    // Ticks one frame per delta and returns the journal of each frame.
    TArray<TArray<FString>> RunFrames(const TArray<FLOAT>& Deltas)
    {
        TArray<TArray<FString>> PerFrame;
        for (FLOAT Delta : Deltas)
        {
            // Emptied before each tick, so lines from setup or from the previous frame do not
            // count towards this one.
            Journal().Empty();
            TickFrames(1, Delta);
            PerFrame.AddItem(Journal());
        }
        return PerFrame;
    }

    NCJournalWnd* Owner = nullptr;
    INT BaseTimers = 0;
};

TEST_F(TimerTest, FiresOnTheFrameWhoseTimeIsStrictlyPastTheInterval)
{
    struct FCase
    {
        UINT Interval;
        TArray<FLOAT> Deltas;
        TArray<INT> Expected;
    };
    // In the first case 1.25 s fires on frame 5 and leaves 0.25 s. Frame 8 reaches exactly 1 s and
    // does not fire; frame 9 does. In the second, 3.5 s falls to 2.5, 1.5 and 0.5 s over three
    // firings, then stops. Quarter and half seconds are exact in binary, which the strict
    // comparison relies on.
    const FCase Cases[] = {
        // 1,000 ms at 0.25 s: not on the fourth frame (exactly 1 s), on the fifth.
        {1000, {0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f}, {5, 9}},
        // After a 3.5 s frame: once in that frame, then once a frame while still behind.
        {1000, {3.5f, 0.f, 0.f, 0.f, 0.f}, {1, 2, 3}},
        // Interval 0: every frame once any time has passed, even a frame of no time. even a frame of no time.
        {0, {0.f, 0.01f, 0.01f, 0.f}, {2, 3, 4}},
    };
    for (const FCase& Case : Cases)
    {
        // A new window for each case, removed at the end, keeps timer 7 of one case from firing in
        // the next.
        NCJournalWnd* Window = AddWnd(TEXT("Timed"));
        NConsoleWnd::NSetTimer(7, Case.Interval, Window);
        EXPECT_EQ(FiringFrames(RunFrames(Case.Deltas), TEXT("timer Timed 7")), Case.Expected)
            << "interval " << Case.Interval;
        RemoveWnd(Window);
    }
}

TEST_F(TimerTest, TheScriptEventComesBeforeTheTimerMessage)
{
    GiveScript(Owner);
    EXPECT_EQ(NConsoleWnd::NSetTimer(42, 1000, Owner), 42);
    const TArray<TArray<FString>> PerFrame = RunFrames({0.25f, 0.25f, 0.25f, 0.25f, 0.25f});
    const TArray<FString> Expected = {TEXT("script Owner 42"), TEXT("timer Owner 42")};
    // Index 4 is the fifth frame, where 1.25 s is first past the 1000 ms interval.
    EXPECT_EQ(PerFrame[4], Expected);
    for (INT Frame = 0; Frame < 4; ++Frame)
        EXPECT_EQ(PerFrame[Frame].Num(), 0) << "frame " << Frame + 1;
}

TEST_F(TimerTest, DueTimersAreNotifiedInCreationOrder)
{
    NCJournalWnd* Second = AddWnd(TEXT("Second"));
    // The ids run 2, 1, 3 and the owners alternate, so sorting by id or grouping by window would
    // fail.
    NConsoleWnd::NSetTimer(2, 100, Second);
    NConsoleWnd::NSetTimer(1, 100, Owner);
    NConsoleWnd::NSetTimer(3, 100, Second);
    const TArray<TArray<FString>> PerFrame = RunFrames({0.2f});
    const TArray<FString> Expected = {TEXT("timer Second 2"), TEXT("timer Owner 1"), TEXT("timer Second 3")};
    EXPECT_EQ(PerFrame[0], Expected);
}

TEST_F(TimerTest, AKilledTimerNeverFiresAndIsRemovedAtTheNextPass)
{
    NConsoleWnd::NSetTimer(5, 100, Owner);
    EXPECT_EQ(NConsoleWnd::NKillTimer(5, Owner), 1);
    // The killed timer is still in the list, because no pass has run since.
    ASSERT_EQ(Console->GetTimers().Num(), BaseTimers + 1);
    EXPECT_EQ(FiringFrames(RunFrames({1.f, 1.f}), TEXT("timer Owner 5")).Num(), 0);
    EXPECT_EQ(Console->GetTimers().Num(), BaseTimers);
}

TEST_F(TimerTest, KillingMatchesIdAndOwnerAndTakesOneTimerAtATime)
{
    NCJournalWnd* Other = AddWnd(TEXT("Other"));
    NConsoleWnd::NSetTimer(9, 100, Owner);
    NConsoleWnd::NSetTimer(9, 100, Owner);
    EXPECT_EQ(NConsoleWnd::NKillTimer(9, Other), 0);
    // Takes one of the two identical timers; the other still fires in the next frame.
    EXPECT_EQ(NConsoleWnd::NKillTimer(9, Owner), 1);
    EXPECT_EQ(JournalCount(TEXT("timer Owner 9")), 0);
    TickFrames(1, 0.2f);
    EXPECT_EQ(JournalCount(TEXT("timer Owner 9")), 1);
    EXPECT_EQ(NConsoleWnd::NKillTimer(9, Owner), 1);
    // The last timer is marked but not yet removed, and a marked timer is not matched again.
    EXPECT_EQ(NConsoleWnd::NKillTimer(9, Owner), 0);
    TickFrames(1, 0.2f);
    EXPECT_EQ(JournalCount(TEXT("timer Owner 9")), 1);
}

TEST_F(TimerTest, ATimerWithoutOwnerCountsButNotifiesNobody)
{
    NConsoleWnd::NSetTimer(1, 1000, nullptr);
    TickFrames(1, 1.5f);
    ASSERT_EQ(Console->GetTimers().Num(), BaseTimers + 1);
    // 1.5 s less the 1 s interval leaves 0.5 s: the timer came due and was counted down although
    // nobody was told. New timers go to the end, so Last is this one.
    EXPECT_FLOAT_EQ(Console->GetTimers().Last().Elapsed, 0.5f);
    EXPECT_EQ(Journal().Num(), 0);
}

TEST_F(TimerTest, ATimerKilledInItsOwnHandlerHasFiredAndIsGoneNextPass)
{
    Owner->OnTimerAction = [](NCJournalWnd* Self, INT TimerID) { NConsoleWnd::NKillTimer(TimerID, Self); };
    NConsoleWnd::NSetTimer(4, 100, Owner);
    // Frame 1 fires and the handler marks the timer; a later frame removes it.
    TickFrames(3, 0.2f);
    EXPECT_EQ(JournalCount(TEXT("timer Owner 4")), 1);
    EXPECT_EQ(Console->GetTimers().Num(), BaseTimers);
}

TEST_F(TimerTest, ATimerSetByAHandlerIsFirstCountedNextFrame)
{
    Owner->OnTimerAction = [](NCJournalWnd* Self, INT TimerID) {
        if (TimerID == 1)
            NConsoleWnd::NSetTimer(2, 0, Self);
    };
    NConsoleWnd::NSetTimer(1, 100, Owner);
    TickFrames(1, 0.2f);
    EXPECT_EQ(JournalCount(TEXT("timer Owner 2")), 0);
    TickFrames(1, 0.01f);
    // Timer 1 fires again in this frame, at about 0.11 s, and sets another timer 2. That one also
    // waits for the next frame, so the count is 1.
    EXPECT_EQ(JournalCount(TEXT("timer Owner 2")), 1);
}

TEST_F(TimerTest, ADestroyedWindowsTimersNeverFire)
{
    NCJournalWnd* Doomed = AddWnd(TEXT("Doomed"));
    NConsoleWnd::NSetTimer(1, 100, Doomed);
    NConsoleWnd::NSetTimer(2, 100, Doomed);
    NConsoleWnd::NSetTimer(3, 100, Owner);
    RemoveWnd(Doomed);
    const TArray<NCTimerInfo>& Timers = Console->GetTimers();
    // Starts past the console's own timers. Both of Doomed's timers must be marked as soon as it
    // is removed, before any pass, and timer 3 left alone.
    for (INT Index = BaseTimers; Index < Timers.Num(); ++Index)
        EXPECT_EQ(Timers[Index].bKilled, UBOOL(Timers[Index].ID != 3)) << Timers[Index].ID;
    TickFrames(1, 0.2f);
    const TArray<FString> Expected = {TEXT("destroy Doomed"), TEXT("timer Owner 3")};
    EXPECT_TEXT_EQ(Journal(), Expected);
    EXPECT_EQ(Console->GetTimers().Num(), BaseTimers + 1);
}

TEST_F(TimerTest, AWindowDestroyedByAnEarlierTimerInTheSamePassIsNotNotified)
{
    // Static because OnTimerAction is a plain function pointer, which a lambda with captures
    // cannot convert to.
    static NCJournalWnd* Victim;
    Victim = AddWnd(TEXT("Victim"));
    Owner->OnTimerAction = [](NCJournalWnd*, INT) {
        // The check and the reset below keep a further firing from removing the window twice.
        if (Victim)
            RemoveWnd(Victim);
        Victim = nullptr;
    };
    NConsoleWnd::NSetTimer(1, 100, Owner);
    // Created after Owner's timer and due in the same pass, so Victim is gone by the time its turn
    // comes.
    NConsoleWnd::NSetTimer(2, 100, Victim);
    TickFrames(1, 0.2f);
    const TArray<FString> Expected = {TEXT("timer Owner 1"), TEXT("destroy Victim")};
    EXPECT_TEXT_EQ(Journal(), Expected);
}

TEST_F(TimerTest, FinalizeEmptiesTheTimers)
{
    NConsoleWnd::NSetTimer(1, 100, Owner);
    Console->Finalize();
    // Zero rather than BaseTimers: the timers of the console's own windows go as well.
    EXPECT_EQ(Console->GetTimers().Num(), 0);
}
