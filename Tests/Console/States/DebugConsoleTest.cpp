// The developers' text console: lines coloured by log kind, the host log while it is closed, one
// console however often it is opened, and the input method's traces.
#include "StatesTest.h"

#include "ExactText.h"
#include "Log.h"
#include "WinConsole.h"
#include "TextControls/NCIME.h"
#include "Tools/NConsoleManager.h"

namespace
{
class DebugConsoleTest : public StatesTest
{
protected:
    void SetUp() override
    {
        StatesTest::SetUp();
        // Resetting comes before recording, so a test starts with no writes or pending failures
        // from an earlier one.
        ConsoleStub_Reset();
        ConsoleStub_Record();
    }
    void TearDown() override
    {
        // The base is torn down first, so that whatever it still writes to the console is dropped
        // by the reset.
        StatesTest::TearDown();
        ConsoleStub_Reset();
    }

    static NConsoleManager& Manager() { return *NConsoleManager::GetObjPtr(); }

    // The recorded writes as "attribute:text" (attribute in hex).
    static TArray<FString> Writes()
    {
        // Colour and text go into one string, so a single comparison checks both along with the
        // order of the writes.
        TArray<FString> Shown;
        for (const FConsoleStubWrite& Write : ConsoleStub_Writes())
            Shown.AddItem(FString::Printf(TEXT("%02X:%s"), Write.Attribute, *Write.Text));
        return Shown;
    }
};
}

TEST_F(DebugConsoleTest, EachLogKindPrintsInItsColourAndALineBreakOnlyWhenAsked)
{
    // The last two kinds, 0 and 800, have no colour of their own and fall back to 0x0F.
    const struct
    {
        INT Kind;
        WORD Attribute;
    } Cases[] = {
        {634, 0x07}, {767, 0x0E}, {807, 0x0E}, {789, 0x0C}, {802, 0x0C}, {795, 0x0A},
        {803, 0x0A}, {804, 0x69}, {805, 0x0B}, {806, 0x0D}, {0, 0x0F},   {800, 0x0F},
    };
    // Without an open console the lines would go to the host log and nothing would be recorded.
    Manager().ShowConsole();
    TArray<FString> Expected;
    for (const auto& Case : Cases)
    {
        Manager().PrintConsole(TEXT("line"), Case.Kind, 1);
        Expected.AddItem(FString::Printf(TEXT("%02X:line"), Case.Attribute));
        // The line break is a write of its own in the same colour, so each printed line gives two
        // entries.
        Expected.AddItem(FString::Printf(TEXT("%02X:\n"), Case.Attribute));
    }
    EXPECT_TEXT_EQ(Writes(), Expected);
    // Writes returns everything since the reset, so the expected list grows instead of starting
    // again.
    Expected.AddItem(TEXT("0C:no break"));
    Expected.AddItem(TEXT("0A:hosted"));
    Expected.AddItem(TEXT("0A:\n"));
    Manager().PrintConsole(TEXT("no break"), 802, 0);
    // The call without a third argument adds the line break, unlike the 0 passed just above.
    Manager().PrintConsole(FString(TEXT("hosted")), 795);
    EXPECT_TEXT_EQ(Writes(), Expected);
}

TEST_F(DebugConsoleTest, WithoutAnOpenConsoleLinesGoToTheHostLog)
{
    FLogCapture Log;
    Manager().PrintConsole(TEXT("early"), 802, 1);
    EXPECT_TRUE(Log.Contains(TEXT("PrintConsole: early")));
    EXPECT_EQ(ConsoleStub_Writes().Num(), 0);

    // A console that was opened and closed must behave like one that was never opened.
    Manager().ShowConsole();
    Manager().HideConsole();
    Log.Clear();
    Manager().PrintConsole(TEXT("late"), 0, 1);
    EXPECT_TRUE(Log.Contains(TEXT("PrintConsole: late")));
    EXPECT_EQ(ConsoleStub_Writes().Num(), 0);
}

TEST_F(DebugConsoleTest, OneConsoleIsOpenedAtATimeAndFailuresAreLoggedAndLeaveItClosed)
{
    FLogCapture Log;
    Manager().ShowConsole();
    Manager().ShowConsole();
    // The second ShowConsole finds the console open and allocates nothing. Only after HideConsole
    // does the count go to 2.
    EXPECT_EQ(ConsoleStub_AllocCount(), 1);
    Manager().HideConsole();
    Manager().ShowConsole();
    EXPECT_EQ(ConsoleStub_AllocCount(), 2);
    EXPECT_TRUE(Manager().IsOpen());

    ConsoleStub_FailNextFree();
    Manager().HideConsole();
    EXPECT_TRUE(Log.Contains(TEXT("FreeConsole Failed")));
    // The manager counts itself closed even when freeing failed.
    EXPECT_FALSE(Manager().IsOpen());

    // The manager's own close was made to fail, so the console is freed directly before the
    // failing open is tried.
    FreeConsole();
    ConsoleStub_FailNextAlloc();
    Manager().ShowConsole();
    EXPECT_TRUE(Log.Contains(TEXT("AllocConsole Failed")));
    // Both failures are logged under kind 767, one for the free and one for the allocation.
    EXPECT_EQ(Log.Count(767), 2);
    EXPECT_FALSE(Manager().IsOpen());
    Manager().PrintConsole(TEXT("still logged"), 0, 1);
    EXPECT_TRUE(Log.Contains(TEXT("PrintConsole: still logged")));
}

TEST_F(DebugConsoleTest, TheInputMethodTracesOnlyWhenAskedAndClosesTheConsoleWhenItStops)
{
    // With the trace switch still off, starting the input method must not open a console.
    NCIME::Initialize();
    EXPECT_EQ(ConsoleStub_AllocCount(), 0);
    GQvIMEShowConsole = 1;
    // The value 17 makes Initialize take the branch whose trace is expected below.
    GRunningOS = 17;
    NCIME::Initialize();
    EXPECT_TEXT_EQ(Writes(), Lines({TEXT("0F:NCIME::Initialize"), TEXT("0F:\n"),
                                    TEXT("0B:\tOS >= Vista GUseTSF = TRUE"), TEXT("0B:\n")}));
    NCIME::Uninitialize();
    EXPECT_FALSE(Manager().IsOpen());
    // The root window's own input method goes with it.
    GQvIMEShowConsole = 0;
    GUseTSF = 0;
}

TEST(ConsoleColourTest, AttributesBecomeAnsiForegroundAndBackgroundColours)
{
    // The low hex digit is the foreground and the high one the background. In 0x69 the 9 is bright
    // blue, ANSI 94, and the 6 is yellow, ANSI 43.
    const struct
    {
        WORD Attribute;
        const char* Sequence;
    } Cases[] = {
        {0x07, "\x1b[37;40m"}, {0x0C, "\x1b[91;40m"}, {0x0E, "\x1b[93;40m"},
        {0x0B, "\x1b[96;40m"}, {0x69, "\x1b[94;43m"}, {0x0F, "\x1b[97;40m"},
    };
    for (const auto& Case : Cases)
        EXPECT_EQ(appConsoleAnsiColour(Case.Attribute), Case.Sequence) << Case.Attribute;
}

TEST_F(DebugConsoleTest, TheConsolesEntryPointsReachTheTextConsole)
{
    GConsoleWnd->ShowConsole();
    EXPECT_TRUE(Manager().IsOpen());
    // Kind 805 gives 0x0B and the 0 asks for no line break, so exactly one write is expected.
    GConsoleWnd->PrintConsole(FString(TEXT("shown")), 805, 0);
    EXPECT_TEXT_EQ(Writes(), TArray<FString>({TEXT("0B:shown")}));
    GConsoleWnd->HideConsole();
    // Clearing after the console is hidden must not open it again.
    GConsoleWnd->ClearConsole();
    EXPECT_FALSE(Manager().IsOpen());
}
