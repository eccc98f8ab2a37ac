/*
 * Exercises the core services one at a time: tagged memory counts, guard blocks and failed checks,
 * queued warnings, log hooks, the parameter stack, singletons, the clock, packed records and the
 * resettable globals. Much of what is tested is process-wide state, such as GErrorHist, GLogHook2,
 * the assert hook and the clock. Tests that install a hook or a fake clock put the former one back
 * at their end, because later tests in the same process would otherwise run with it.
 */
#include "ExactText.h"
#include "Core.h"
#include "LogHook.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <thread>

namespace
{
// A type of its own lets the test's catch clause tell a failed check from any other runtime_error.
struct FThrowingAssert : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

// Throwing carries control out of the failed check and back to the test, with the expression as
// the exception's text.
void ThrowOnFailAssert(const ANSICHAR* Expr, const ANSICHAR*, INT)
{
    throw FThrowingAssert(Expr);
}

// Leaves the guard block by a different exception type for each Kind: a bare text for 0,
// QvException for 1, a standard exception for anything else. No path returns a value.
INT GuardedThrow(INT Kind)
{
    guard(FSample::Run);
    if (Kind == 0)
        throw TEXT("error text");
    if (Kind == 1)
        throw QvException(FString(TEXT("bad packet")));
    throw std::runtime_error("other");
    unguard;
}
}

TEST(MallocTest, TagsCountLiveBlocksAndBytes)
{
    const SQWORD BlocksBefore = GMalloc->LiveBlocks("test-tag");
    void* A = GMalloc->Malloc(100, "test-tag");
    void* B = GMalloc->Malloc(28, "test-tag");
    EXPECT_EQ(GMalloc->LiveBlocks("test-tag"), BlocksBefore + 2);
    // 100 + 28. Unlike the block count, the byte totals are absolute, so nothing else may hold
    // memory under this tag.
    EXPECT_EQ(GMalloc->LiveBytes("test-tag"), 128);
    B = GMalloc->Realloc(B, 60, "test-tag");
    // The resized block counts with its new size alone: 100 + 60, not 100 + 28 + 60.
    EXPECT_EQ(GMalloc->LiveBytes("test-tag"), 160);
    GMalloc->Free(A);
    GMalloc->Free(B);
    EXPECT_EQ(GMalloc->LiveBlocks("test-tag"), BlocksBefore);
    EXPECT_EQ(GMalloc->LiveBytes("test-tag"), 0);
}

TEST(MallocTest, HostContainersAllocateWithTheStdTag)
{
    const SQWORD Before = GMalloc->LiveBlocks("std");
    {
        // The inner scope destroys the array before the count is compared again.
        TArray<INT> Values;
        Values.Add(1000);
        EXPECT_GT(GMalloc->LiveBlocks("std"), Before);
    }
    EXPECT_EQ(GMalloc->LiveBlocks("std"), Before);
}

TEST(GuardTest, ExceptionsPassWithTheMethodNameInTheUnwindHistory)
{
    FLogCapture Log;
    GErrorHist.Empty();
    EXPECT_THROW(GuardedThrow(0), const TCHAR*);
    EXPECT_TRUE(GErrorHist.IsEmpty()); // an error text passes without a trace

    EXPECT_THROW(GuardedThrow(1), QvException);
    EXPECT_TRUE(Log.Contains(TEXT("bad packet")));
    EXPECT_TEXT_EQ(GErrorHist, FString(TEXT("FSample::Run")));

    EXPECT_THROW(GuardedThrow(2), std::runtime_error);
    // The history was not emptied after the previous throw, so this one appends its name to the
    // entry already there.
    EXPECT_TEXT_EQ(GErrorHist, FString(TEXT("FSample::Run <- FSample::Run")));
    GErrorHist.Empty();
}

TEST(GuardTest, FailedCheckReachesTheHookWithItsExpression)
{
    const FFailAssertHook Previous = appSetFailAssertHook(&ThrowOnFailAssert);
    FLogCapture Log;
    const INT Count = 3;
    try
    {
        check(Count == 4);
        ADD_FAILURE() << "check passed";
    }
    catch (const FThrowingAssert& Failure)
    {
        EXPECT_STREQ(Failure.what(), "Count == 4");
    }
    EXPECT_TRUE(Log.Contains(TEXT("Assertion failed: Count == 4")));
    appSetFailAssertHook(Previous);
}

TEST(PendingWarningTest, WarningsFromOtherThreadsAreShownOnTheGameThread)
{
    FLogCapture Log;
    std::thread Worker([] {
        for (INT i = 0; i < 50; ++i)
            appQueueWarningMessage(FString(TEXT("worker warning")));
    });
    // Joining first ensures all 50 warnings are queued, so the zero count below shows that
    // queueing alone logs nothing.
    Worker.join();
    EXPECT_EQ(Log.Count(NAME_Warning), 0);
    appProcessPendingWarningMessage();
    EXPECT_EQ(Log.Count(NAME_Warning), 50);
    appProcessPendingWarningMessage();
    EXPECT_EQ(Log.Count(NAME_Warning), 50);
}

// A log hook that throws still hears the lines after it; a line it writes itself never reaches it.
TEST(LogHookTest, AHookThatThrowsHearsTheNextLine)
{
    struct FThrowingHook : FOutputDevice
    {
        INT Lines = 0;
        void Serialize(const TCHAR*, INT) override
        {
            ++Lines;
            GLog->Log(TEXT("written by the hook"));
            if (Lines == 1)
                throw std::runtime_error("hook");
        }
    } Hook;
    FOutputDevice* const Saved = GLogHook2;
    GLogHook2 = &Hook;
    EXPECT_THROW(GLog->Log(TEXT("first")), std::runtime_error);
    GLog->Log(TEXT("second"));
    // Hook is a local object, so the global pointer must let go of it before the test returns.
    GLogHook2 = Saved;
    EXPECT_EQ(Hook.Lines, 2);
}

TEST(ParamStackTest, ValuesAndOwnedTextsReadFromTheFront)
{
    QvParamStack Stack;
    {
        FString Temporary(TEXT("Long Sword"));
        Stack.PushBack(713);
        Stack.PushBack(Temporary);
        // A value above 32 bits shows that numbers keep their full 64-bit width.
        Stack.PushBack(SQWORD(1) << 40);
    } // the text survives its pusher
    EXPECT_EQ(Stack.Top(), 713);
    EXPECT_TRUE(Stack.IsNextText());
    EXPECT_TEXT_EQ(Stack.TopText(), FString(TEXT("Long Sword")));
    EXPECT_EQ(Stack.Top(), SQWORD(1) << 40);
    Stack.Restart();
    EXPECT_EQ(Stack.Top(), 713);
    // 8 bytes for each number and 2 for each of the text's 10 characters plus its terminator: 38.
    // Reading does not shrink it.
    EXPECT_EQ(Stack.GetBufferSize(), 8 + 11 * 2 + 8);
    EXPECT_EQ(QvParamStack().GetBufferSize(), 0);
}

TEST(ParamStackTest, WrongTypeAndReadingPastTheEndGiveDefaultsAndALogLine)
{
    FLogCapture Log;
    QvParamStack Stack;
    Stack.PushBack(TEXT("text"));
    EXPECT_EQ(Stack.Top(), 0);
    // The mismatched Top() above already consumed the text, so this read is past the end and logs
    // the second warning.
    EXPECT_TRUE(Stack.TopText().IsEmpty());
    EXPECT_EQ(Log.Count(NAME_Warning), 2);
    Stack.Clear();
    EXPECT_EQ(Stack.Num(), 0);
}

namespace
{
INT GLiveProbes = 0;
struct FProbe : TSingleton<FProbe>
{
    FProbe() { ++GLiveProbes; }
    ~FProbe() override { --GLiveProbes; }
};
// A second type shows that appDestroyAllSingletons reaches more than one class.
struct FOtherProbe : TSingleton<FOtherProbe>
{
};
}

TEST(SingletonTest, CreatedOnFirstUseAndDestroyedExplicitly)
{
    EXPECT_FALSE(FProbe::Exists());
    FProbe* First = FProbe::GetObj();
    EXPECT_EQ(First, FProbe::GetObj());
    EXPECT_EQ(GLiveProbes, 1);
    FProbe::DestroyObj();
    EXPECT_EQ(GLiveProbes, 0);
    FProbe::GetObj();
    FOtherProbe::GetObj();
    appDestroyAllSingletons();
    EXPECT_EQ(GLiveProbes, 0);
    EXPECT_FALSE(FOtherProbe::Exists());
}

TEST(TimeTest, FakeClockDrivesSecondsCyclesAndLocalTime)
{
    setenv("TZ", "UTC", 1);
    tzset();
    appUseFakeClock(10.0, 1700000000); // 2023-11-14 22:13:20 UTC
    appAdvanceFakeClock(2.5);
    EXPECT_DOUBLE_EQ(appSeconds(), 12.5);
    EXPECT_EQ(appCycles(), static_cast<DWORD>(12.5 / GSecondsPerCycle));
    INT Year, Month, DayOfWeek, Day, Hour, Min, Sec, MSec;
    appLocalTime(Year, Month, DayOfWeek, Day, Hour, Min, Sec, MSec);
    EXPECT_EQ(Year, 2023);
    EXPECT_EQ(Month, 11);
    EXPECT_EQ(Day, 14);
    EXPECT_EQ(Hour, 22);
    EXPECT_EQ(Min, 13);
    // The Unix time given belongs to second 0 of the clock, not to its starting value of 10:
    // 22:13:20 plus 12.5 seconds is 22:13:32.5.
    EXPECT_EQ(Sec, 32);
    EXPECT_EQ(MSec, 500);
    appUseRealClock();
}

TEST(TimeTest, TimesBeyond2038Split)
{
    setenv("TZ", "UTC", 1);
    tzset();
    INT Year, Month, Day, Hour, Min;
    // This count is above 2147483647, the largest a signed 32-bit time can hold.
    appConvertIntToTime(SQWORD(4102444800), Year, Month, Day, Hour, Min); // 2100-01-01 00:00
    EXPECT_EQ(Year, 2100);
    EXPECT_EQ(Month, 1);
    EXPECT_EQ(Day, 1);
}

TEST(RecordsTest, Int64RecordKeepsHighWordFirst)
{
    // 4294967296 is 2 to the power 32, so the high word is 1 and the low word 0.
    const FINT64 Record(SQWORD(4294967296));
    EXPECT_EQ(Record.HighValue, 1);
    EXPECT_EQ(Record.LowValue, 0);
    EXPECT_EQ(FINT64(-2).Get(), -2);
    FINT64 Low;
    Low.LowValue = -1; // the low word is taken as unsigned
    EXPECT_EQ(Low.Get(), SQWORD(0xFFFFFFFF));
    EXPECT_EQ(FColor::FromDWORD(0x80102030).DWColor(), 0x80102030u);
}

TEST(GlobalsTest, ResetRestoresStartUpValuesAndExitIsRecorded)
{
    GSEKScreenX = 1;
    appRequestExit(0);
    EXPECT_TRUE(GIsRequestingExit);
    appResetHostGlobals();
    EXPECT_EQ(GSEKScreenX, 1024);
    EXPECT_FALSE(GIsRequestingExit);
}
