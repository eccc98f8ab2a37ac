// The developers' message windows of the script UI and of the Flash UI: the console's lines by
// kind into their lists and colours, the time stamp and the rows cut to the list's width, the
// Flash window's filters, the row limits, and the host log's script warnings while the script
// UI's window exists.
#include "StatesTest.h"

#include "LogHook.h"
#include "RepeatText.h"
#include "ScopedTimeZone.h"
#include "Controls/NCCheckBox.h"
#include "TextControls/NCListBox.h"
#include "Tools/NCGFxDebugWnd.h"
#include "Tools/NCXMLDebugWnd.h"

namespace
{
// Full-alpha ARGB values, compared as the eight hex digits that Rows prints, so Red reads as
// "ffff0000" there.
constexpr DWORD Red = 0xffff0000;
constexpr DWORD Yellow = 0xffffff00;
constexpr DWORD White = 0xffffffff;
constexpr DWORD Grey = 0xffdcdcdc;
// 2023-11-14 22:13:20 UTC.
constexpr SQWORD StampTime = 1700000000;
// Eleven characters with the trailing space. It holds only while the fixture's fixed clock and UTC
// zone are both in force, and it counts towards the width of a line's first row.
const TCHAR* const Stamp = TEXT("(22:13:20) ");

// The rows of a list as "text|colour".
TArray<FString> Rows(const NCListBox* List)
{
    // A null list gives an empty array rather than a crash, since the loop tests the pointer on
    // each pass.
    TArray<FString> Shown;
    for (INT Index = 0; List && Index < List->GetRowCount(); ++Index)
    {
        const NCLBData* Row = List->GetRow(Index);
        Shown.AddItem(FString::Printf(TEXT("%s|%08x"), *Row->Text, Row->Color));
    }
    return Shown;
}

// Builds the expected row in the same "text|colour" form as Rows, with the stamp in front, so that
// the two can be compared as plain text.
FString Row(const TCHAR* Text, DWORD Colour)
{
    return FString::Printf(TEXT("%s%s|%08x"), Stamp, Text, Colour);
}
}

class DebugMessageWindowsTest : public StatesTest
{
protected:
    void SetUp() override
    {
        StatesTest::SetUp();
        // The clock is fixed after the base set-up and before a test prints anything, so every
        // line printed by a test carries the same stamp.
        appUseFakeClock(0.0, StampTime);
        // What the console's start said is not looked at.
        for (NCListBox* List : {XML()->GetDebugListBox(), XML()->GetWarningListBox(), XML()->GetErrorListBox(),
                                XML()->GetScriptListBox(), GFx()->GetDebugListBox()})
            List->Clear();
    }
    void TearDown() override
    {
        // The real clock comes back before the base class tears down, so the fixed time does not
        // outlast the test.
        appUseRealClock();
        StatesTest::TearDown();
    }

    // Read from the console on each call and not kept, so it turns null once the window is
    // unregistered; the tests of a window going rely on that.
    NCXMLDebugWnd* XML() { return Console->GetConsole()->GetNativeWindows().XMLDebugWnd; }
    NCGFxDebugWnd* GFx() { return Console->GetConsole()->GetNativeWindows().GFxDebugWnd; }
    // Finds the filter box of a call by its caption, or returns null when no box carries that
    // name.
    NCCheckBox* CallBox(const TCHAR* Caption)
    {
        for (NCCheckBox* Box : GFx()->GetCallBoxes())
        {
            if (Box->GetTitleText().Equals(Caption))
                return Box;
        }
        return nullptr;
    }

    // As a member it is in place before SetUp runs and is undone after TearDown. In another zone
    // the hour of the stamp would differ.
    FScopedTimeZone Zone{"UTC"};
};

TEST_F(DebugMessageWindowsTest, EachKindReachesItsListsInItsColours)
{
    ASSERT_NE(XML(), nullptr);
    // The first number is the kind, 1 for an error and 2 for a warning; the second marks a script
    // line. This error has the script mark as well, to show which of the two decides.
    Console->PrintMsgUIDebugWnd(TEXT("error"), 1, 1);
    Console->PrintMsgUIDebugWnd(TEXT("warning"), 2, 0);
    Console->PrintMsgUIDebugWnd(TEXT("script"), 0, 1);
    Console->PrintMsgUIDebugWnd(TEXT("other script"), 7, 1);
    Console->PrintMsgUIDebugWnd(TEXT("plain"), 0, 0);
    // The "All" list takes every line in the order printed, and here the colour alone tells the
    // kinds apart.
    EXPECT_TEXT_EQ(Rows(XML()->GetDebugListBox()),
                   Lines({*Row(TEXT("error"), Red), *Row(TEXT("warning"), Yellow), *Row(TEXT("script"), White),
                          *Row(TEXT("other script"), White), *Row(TEXT("plain"), Grey)}));
    EXPECT_TEXT_EQ(Rows(XML()->GetErrorListBox()), Lines({*Row(TEXT("error"), Grey)}));
    EXPECT_TEXT_EQ(Rows(XML()->GetWarningListBox()), Lines({*Row(TEXT("warning"), Grey)}));
    // The error printed with the script mark is absent: the error kind wins over the mark. Kind 7
    // is neither error nor warning, so there the mark decides. Rows in the lists of one kind stay
    // grey.
    EXPECT_TEXT_EQ(Rows(XML()->GetScriptListBox()),
                   Lines({*Row(TEXT("script"), Grey), *Row(TEXT("other script"), Grey)}));

    // Clearing empties the "All" list only.
    XML()->Clear();
    EXPECT_EQ(XML()->GetDebugListBox()->GetRowCount(), 0);
    EXPECT_EQ(XML()->GetErrorListBox()->GetRowCount(), 1);

    ASSERT_NE(GFx(), nullptr);
    // The Flash window has no script mark and one list for all kinds; kind 3 falls back to grey.
    Console->PrintMsgGFxDebugWnd(TEXT("error"), 1);
    Console->PrintMsgGFxDebugWnd(TEXT("warning"), 2);
    Console->PrintMsgGFxDebugWnd(TEXT("plain"), 3);
    EXPECT_TEXT_EQ(Rows(GFx()->GetDebugListBox()),
                   Lines({*Row(TEXT("error"), Red), *Row(TEXT("warning"), Yellow), *Row(TEXT("plain"), Grey)}));
}

TEST_F(DebugMessageWindowsTest, ALineIsCutIntoRowsAsWideAsTheList)
{
    NCListBox* List = XML()->GetDebugListBox();
    // 200 pixels hold 25 characters a row.
    List->SetWindowSizeRel(0.f, 0.86f, 200, 0, nullptr);
    // 89 characters and the 11 of the stamp make 100, which is exactly four rows of 25 with no
    // short row at the end.
    const FString Text = RepeatText(TEXT("a"), 89);
    Console->PrintMsgUIDebugWnd(*Text, 0, 0);
    const FString Whole = FString(Stamp) + Text;
    ASSERT_EQ(List->GetRowCount(), 4);
    // The stamp is cut along with the text, so row 0 is the stamp and 14 letters, and the later
    // rows have no stamp of their own.
    for (INT Index = 0; Index < 4; ++Index)
        EXPECT_TEXT_EQ(List->GetRow(Index)->Text, Whole.Mid(Index * 25, 25)) << Index;

    // Too narrow for one character: nothing is added.
    List->SetWindowSizeRel(0.f, 0.86f, 7, 0, nullptr);
    Console->PrintMsgUIDebugWnd(TEXT("lost"), 0, 0);
    // The four rows from before are still there: narrowing the list neither cuts them again nor
    // removes them.
    EXPECT_EQ(List->GetRowCount(), 4);
}

TEST_F(DebugMessageWindowsTest, TheFlashWindowLetsThroughOnlyWhatItsTickedBoxesName)
{
    ASSERT_NE(GFx(), nullptr);
    ASSERT_NE(GFx()->GetReturnBox(), nullptr);
    // With the boxes unticked, a call or event is held back only if a box names it: "PlaySound"
    // has one, "OpenWindow" and 777 have none. A "Ret - " line needs the return box, while "Return
    // of something" lacks that prefix and passes as plain text. An empty line still makes a row.
    const struct
    {
        const TCHAR* Text;
        UBOOL bShown;
    } Unticked[] = {
        {TEXT("Call - PlaySound(3)"), 0},
        {TEXT("Event - 540 Msg=x"), 0},
        {TEXT("Event - 1890"), 0},
        {TEXT("Call - OpenWindow"), 1},
        {TEXT("Event - 777"), 1},
        {TEXT("Ret - OpenWindow : 1"), 0},
        {TEXT("Return of something"), 1},
        {TEXT(""), 1},
        {TEXT("plain"), 1},
    };
    for (const auto& Case : Unticked)
    {
        // Emptied before each case, so the row count is 0 or 1 for this line alone.
        GFx()->Clear();
        Console->PrintMsgGFxDebugWnd(Case.Text, 0);
        EXPECT_EQ(GFx()->GetDebugListBox()->GetRowCount(), Case.bShown ? 1 : 0) << FString(Case.Text).ToUtf8();
    }

    // A ticked return box shows returns, unless they name a call whose box is unticked.
    GFx()->GetReturnBox()->SetChecked(1);
    CallBox(TEXT("PlaySound"))->SetChecked(1);
    // "OpenWindow" has no box, so the return box alone lets its return through. "GetPlayerInfo"
    // has an unticked one, which still holds its return back. Ticking the return box does nothing
    // for calls, as "GetSystemString" shows.
    const struct
    {
        const TCHAR* Text;
        UBOOL bShown;
    } Ticked[] = {
        {TEXT("Ret - OpenWindow : 1"), 1},
        {TEXT("Ret - GetPlayerInfo : 1"), 0},
        {TEXT("Ret - PlaySound : 1"), 1},
        {TEXT("Call - PlaySound(3)"), 1},
        {TEXT("Call - GetSystemString(5)"), 0},
    };
    for (const auto& Case : Ticked)
    {
        GFx()->Clear();
        Console->PrintMsgGFxDebugWnd(Case.Text, 0);
        EXPECT_EQ(GFx()->GetDebugListBox()->GetRowCount(), Case.bShown ? 1 : 0) << FString(Case.Text).ToUtf8();
    }
}

TEST_F(DebugMessageWindowsTest, TheFlashBoxesFlowInRowsAboveTheList)
{
    // Places are taken relative to the window's corner, so the test does not depend on where the
    // window stands.
    const NCRect Window = GFx()->GetWindowRect();
    // Where a box sits in the window: x, y and width.
    const auto Place = [&](NCWnd* Box) {
        const NCRect Rect = Box->GetWindowRect();
        return FString::Printf(TEXT("%d,%d,%d"), static_cast<INT>(Rect.X - Window.X),
                               static_cast<INT>(Rect.Y - Window.Y), static_cast<INT>(Rect.Width));
    };
    // Boxes follow each other without a gap: this one starts at 10 and is 70 wide, so the first
    // event box starts at 80.
    EXPECT_TEXT_EQ(Place(GFx()->GetReturnBox()), TEXT("10,30,70"));
    EXPECT_TEXT_EQ(Place(GFx()->GetEventBoxes()[0]), TEXT("80,30,46"));
    EXPECT_TEXT_EQ(Place(GFx()->GetCallBoxes()[3]), TEXT("502,30,142"));
    // "ConvertNumberStringToZovuz" would pass x 970: a new row 12 lower.
    EXPECT_TEXT_EQ(Place(GFx()->GetCallBoxes()[5]), TEXT("10,42,230"));
    EXPECT_TEXT_EQ(Place(GFx()->GetCallBoxes()[8]), TEXT("596,42,214"));
    // The second row starts at 42 and a row is 12 high, which ends it at 54; the list begins two
    // pixels below.
    EXPECT_EQ(GFx()->GetDebugListBox()->GetWindowRect().Y - Window.Y, 56.f);
}

TEST_F(DebugMessageWindowsTest, FullListsPushOutTheirOldestRows)
{
    for (INT Line = 1; Line <= NCGFxDebugWnd::RowLimit + 1; ++Line)
        Console->PrintMsgGFxDebugWnd(*FString::Printf(TEXT("line %d"), Line), 0);
    NCListBox* Flash = GFx()->GetDebugListBox();
    ASSERT_EQ(Flash->GetRowCount(), 2000);
    EXPECT_TEXT_EQ(Flash->GetRow(0)->Text, FString(Stamp) + TEXT("line 2"));

    // Printed as errors, so each line goes to both the "All" and the error list and one loop fills
    // the two; each drops its own oldest row.
    for (INT Line = 1; Line <= NCXMLDebugWnd::RowLimit + 1; ++Line)
        Console->PrintMsgUIDebugWnd(*FString::Printf(TEXT("line %d"), Line), 1, 0);
    for (NCListBox* List : {XML()->GetDebugListBox(), XML()->GetErrorListBox()})
    {
        ASSERT_EQ(List->GetRowCount(), 1000);
        EXPECT_TEXT_EQ(List->GetRow(0)->Text, FString(Stamp) + TEXT("line 2"));
    }
}

TEST_F(DebugMessageWindowsTest, TheHostsScriptWarningsArriveWhileTheScriptWindowLives)
{
    // The cast matters: the hook holds the window's output device part, whose address may differ
    // from that of the window itself.
    ASSERT_EQ(GLogHook2, static_cast<FOutputDevice*>(XML()));
    debugf(NCXMLDebugWnd::ScriptWarningLogKind, TEXT("Accessed None"));
    debugf(TEXT("an ordinary line"));
    EXPECT_TEXT_EQ(Rows(XML()->GetErrorListBox()), Lines({*Row(TEXT("ScriptWarning: Accessed None"), Grey)}));
    // Only the script warning made a row; the ordinary line passed through the same hook and was
    // left out.
    EXPECT_EQ(XML()->GetDebugListBox()->GetRowCount(), 1);

    // The Flash window going leaves the hook alone.
    Console->GetConsole()->UnRegisterChildWindow(GFx()->GetHandle());
    EXPECT_EQ(GFx(), nullptr);
    EXPECT_EQ(GLogHook2, static_cast<FOutputDevice*>(XML()));
    // With its window gone the console drops the line, and the call has to return normally.
    Console->PrintMsgGFxDebugWnd(TEXT("dropped"), 1);

    Console->GetConsole()->UnRegisterChildWindow(XML()->GetHandle());
    EXPECT_EQ(XML(), nullptr);
    EXPECT_EQ(GLogHook2, nullptr);
    // Neither the log nor the console has a window to write to now, and both calls must still
    // return.
    debugf(NCXMLDebugWnd::ScriptWarningLogKind, TEXT("after"));
    Console->PrintMsgUIDebugWnd(TEXT("dropped"), 1, 0);
}

TEST_F(DebugMessageWindowsTest, AScriptWindowGoingNeverHandsTheLogToADestroyedOne)
{
    // Kept in a variable because the test needs this very window after a second one is registered,
    // whatever XML() then returns.
    NCXMLDebugWnd* First = XML();
    auto* Second = new NCXMLDebugWnd;
    // The error list must be wide enough to hold the stamp and the warning in one row, or the
    // comparison below would see it cut.
    Second->SetPosition(0.f, 0.f, 1000.f, 400.f);
    ASSERT_NE(Console->GetConsole()->RegisterChildWindow(Second, NCWS_Shown), nullptr);
    ASSERT_EQ(GLogHook2, static_cast<FOutputDevice*>(Second));

    // The first window going leaves the second one's hook in place.
    Console->GetConsole()->UnRegisterChildWindow(First->GetHandle());
    // Unregistering does not free the window, so the test deletes it, and only after the console
    // has let go of it.
    delete First;
    EXPECT_EQ(GLogHook2, static_cast<FOutputDevice*>(Second));
    debugf(NCXMLDebugWnd::ScriptWarningLogKind, TEXT("heard"));
    EXPECT_TEXT_EQ(Rows(Second->GetErrorListBox()), Lines({*Row(TEXT("ScriptWarning: heard"), Grey)}));

    // The second one going clears the hook rather than giving back the first, now freed.
    Console->GetConsole()->UnRegisterChildWindow(Second->GetHandle());
    delete Second;
    EXPECT_EQ(GLogHook2, nullptr);
    // Both windows are freed by now, so a hook left on either would make this line write into
    // freed memory.
    debugf(NCXMLDebugWnd::ScriptWarningLogKind, TEXT("after"));
}

TEST_F(DebugMessageWindowsTest, TheCloseRequestHidesAWindow)
{
    XML()->ShowWindow();
    EXPECT_TRUE(XML()->IsShowWindow(0));
    // A result of 1 means the window handled the message. It is only hidden, not destroyed, so it
    // can be shown again below.
    EXPECT_EQ(XML()->DispatchWndMsg(0x501, 0xF000001D, 0), 1);
    EXPECT_FALSE(XML()->IsShowWindow(0));
    // Showing again shows the selected tab's list.
    XML()->ShowWindow();
    EXPECT_TRUE(XML()->GetDebugListBox()->IsShowWindow(0));
    // Showing the window must not show all its lists at once, or the tabs would lie over each
    // other.
    EXPECT_FALSE(XML()->GetErrorListBox()->IsShowWindow(0));
}
