// The builder commands of logs and measurement: the log switches and what they say, the network
// log's devices, the packet delay check by table, memory use, the warning thread and the
// commands that let the line go on.
#include "ToolCommandTest.h"

#include "NetLog.h"
#include "PacketTables.h"
#include "RepeatText.h"
#include "Stats.h"
#include "Threads.h"
#include "Chat/NetLogOutputDevices.h"
#include "Console/NConsoleWnd.h"
#include "TextControls/NCListBox.h"
#include "Tools/NCXMLDebugWnd.h"
#include "Tools/NCTimeMeasureManager.h"

#include <chrono>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace
{
// Whether Text is Pattern with each '#' standing for a run of digits, each '0' for one digit, each
// '~' for an optional minus sign and each '*' for a run of characters other than blanks; the
// values of the '#' runs are added to Numbers in order.
bool MatchShape(std::string_view Text, std::string_view Pattern, std::vector<long long>& Numbers)
{
    // The bound is tested before the character is read, so asking at the end of the text is
    // allowed and answers no.
    const auto IsDigit = [&](size_t At) { return At < Text.size() && Text[At] >= '0' && Text[At] <= '9'; };
    size_t At = 0;
    for (const char Want : Pattern)
    {
        const size_t Start = At;
        if (Want == '0' || Want == '~')
        {
            if (Want == '0' && !IsDigit(At))
                return false;
            // The whole test before the question mark is one condition: a '0' moves on by its one
            // digit, a '~' only if a minus sign stands there.
            At += Want == '0' || (At < Text.size() && Text[At] == '-') ? 1 : 0;
        }
        else if (Want == '#')
        {
            // A run takes all the digits it can and never gives any back, so a pattern with a
            // digit place straight after '#' cannot match.
            while (IsDigit(At))
                ++At;
            if (At == Start)
                return false;
            // Values are added as they are met and stay there when a later part fails, so Numbers
            // means something only after a true result.
            Numbers.push_back(std::stoll(std::string(Text.substr(Start, At - Start))));
        }
        else if (Want == '*')
        {
            // The run ends only at a blank or at the end of the text, so in a pattern '*' has to
            // be followed by one of these.
            while (At < Text.size() && Text[At] != ' ')
                ++At;
            if (At == Start)
                return false;
        }
        else if (At < Text.size() && Text[At] == Want)
            ++At;
        else
            return false;
    }
    // Text left over after the pattern is a mismatch too.
    return At == Text.size();
}
}

class LogCommandsTest : public ToolCommandTest
{
protected:
    void TearDown() override
    {
        // The chat device is shared by all tests, and "netlog chat 5" leaves its filter level
        // changed.
        FLogOutChatMsg::Get().SetFilterLevel(1);
        // The packet test points these globals at its own small tables. Names and sizes are
        // cleared together, so no size is left without its table.
        GQvUserPacketTableName = nullptr;
        GQvUserPacketTableSize = 0;
        GQvUserExPacketTableName = nullptr;
        GQvUserExPacketTableSize = 0;
        ToolCommandTest::TearDown();
    }
};

// Each command flips its switch: the first "savelog" turns it on and the second off again, with
// "ltp" in between changing only its own.
TEST_F(LogCommandsTest, TheSavedLogAndTheTimePrecisionSwitchAndSayTheirState)
{
    EXPECT_EQ(Run(TEXT("savelog")), 1);
    EXPECT_EQ(GQvSaveLog, 1);
    EXPECT_EQ(Run(TEXT("ltp")), 1);
    EXPECT_EQ(GQvLogTimePrecision, 1);
    EXPECT_EQ(Run(TEXT("savelog")), 1);
    EXPECT_EQ(GQvSaveLog, 0);
    EXPECT_TEXT_EQ(TakeNotices(), Lines({TEXT("DBG : Save log [On|ff00ff00]"), TEXT("LogTimePrecision [On|ff00ff00]"),
                                         TEXT("DBG : Save log [Off|ffff0000]")}));
}

TEST_F(LogCommandsTest, TheNetworkLogGoesToTheChosenDeviceAndTheFormerOneComesBack)
{
    // A device of the test's own, so that its return can be told from a fall back to GLog.
    FOutputDeviceNull Former;
    GNetworkLog = &Former;
    // Gives the list a line to lose. The later count of zero then shows that it was emptied on the
    // way.
    GStats.Netlog(TEXT("old line"));

    // Not connected: nothing changes and the state is still shown.
    EXPECT_EQ(Run(TEXT("netlog chat 5")), 1);
    EXPECT_EQ(GIsQvNetLog, 0);
    EXPECT_EQ(GNetworkLog, &Former);

    GIsDaDerIzive = 1;
    EXPECT_EQ(Run(TEXT("netlog chat 5")), 1);
    EXPECT_EQ(GIsQvNetLog, 1);
    EXPECT_EQ(GNetworkLog, &FLogOutChatMsg::Get());
    // The number after "chat" becomes the filter level of the device.
    EXPECT_EQ(FLogOutChatMsg::Get().GetFilterLevel(), 5);

    // While the log is on, any netlog line turns it off, whatever device it names. "stat"
    // therefore does not switch from chat to stat here, and the same line has to be run again to
    // choose it.
    EXPECT_EQ(Run(TEXT("netlog stat")), 1);
    EXPECT_EQ(GIsQvNetLog, 0);
    EXPECT_EQ(GNetworkLog, &Former);
    EXPECT_EQ(GStats.NetlogLines.Num(), 0);

    Run(TEXT("netlog stat"));
    EXPECT_EQ(GNetworkLog, &FNetLogOutStat::Get());
    Run(TEXT("netlog"));
    // With the log off, a word that names no device turns it on with GLog.
    Run(TEXT("netlog anything"));
    EXPECT_EQ(GNetworkLog, static_cast<FOutputDevice*>(GLog));
    // One notice for each of the six lines, the first from the line that was refused.
    EXPECT_TEXT_EQ(TakeNotices(),
                   Lines({TEXT("DBG : Network log [Off|ffff0000]"), TEXT("DBG : Network log [Chat|ff00ffff]"),
                          TEXT("DBG : Network log [Off|ffff0000]"), TEXT("DBG : Network log [Stat|ffffff00]"),
                          TEXT("DBG : Network log [Off|ffff0000]"), TEXT("DBG : Network log [On|ff00ff00]")}));
}

TEST_F(LogCommandsTest, NetworkLogLinesReachTheChatWindowAsReceivedChatLines)
{
    GIsDaDerIzive = 1;
    ASSERT_EQ(Run(TEXT("netlog chat 0")), 1);
    // Drops the notice of the switch itself, so that the chat lines counted below come from the
    // log.
    TakeNotices();
    GNetworkLog->Log(TEXT("(Send) Attack 5"));
    // This line must not reach the chat: three lines are logged and two are shown.
    GNetworkLog->Log(TEXT("(Send) Say2 hello"));
    GNetworkLog->Log(*(FString(TEXT("(Receive) ")) + RepeatText(TEXT("x"), 1100)));
    const TArray<FString> Shown = Recorder.Params(ChatLineEvent);
    ASSERT_EQ(Shown.Num(), 2);
    EXPECT_TEXT_EQ(ChatParam(Shown[0], TEXT("Type")), TEXT("0"));
    EXPECT_TEXT_EQ(ChatParam(Shown[0], TEXT("Msg")), TEXT("(Send): Attack 5"));
    // The chat's receiver cuts a line to the chat's length, a network log line as any other.
    EXPECT_TEXT_EQ(ChatParam(Shown[1], TEXT("Msg")), FString(TEXT("(Receive): ")) + RepeatText(TEXT("x"), 1023));
}

TEST_F(LogCommandsTest, ThePacketDelayCheckTakesPacketsOfItsTablesOnly)
{
    // The place of a name in its table is its packet number, so Attack is 1 and ExShowList is 0
    // among the Ex packets.
    static const TCHAR* const Packets[] = {TEXT("Logout"), TEXT("Attack")};
    static const TCHAR* const ExPackets[] = {TEXT("ExShowList")};
    GQvUserPacketTableName = Packets;
    // The size is the first number refused: with two names, "tm packet s 1" is taken while 2 and
    // -1 are invalid.
    GQvUserPacketTableSize = 2;
    GQvUserExPacketTableName = ExPackets;
    GQvUserExPacketTableSize = 1;
    NCTimeMeasureManager& Manager = *Console->GetTimeMeasureManager();

    const struct
    {
        const TCHAR* Line;
        TArray<FString> Notices;
        // The state after the line, which includes what earlier lines switched on. The refused "tm
        // packet ex 1" still expects 1 here because "tm packet s 1" came before it, and "tm packet
        // s" without a number turns that whole kind off but leaves the Ex packets on.
        UBOOL bPacketsChecked;
        UBOOL bExPacketsChecked;
    } Cases[] = {
        {TEXT("tm s 1"), {}, 0, 0},
        {TEXT("tm packet s 2"), {TEXT("Invalid Packet Number(S)")}, 0, 0},
        {TEXT("tm packet s -1"), {TEXT("Invalid Packet Number(S)")}, 0, 0},
        {TEXT("tm packet s 1"),
         {TEXT("TM::PACKET_S - [Attack(1)|ffffff00] is now [On|ff00ff00]"), TEXT("TM::[PACKET_S|ffffff00] is now [On|ff00ff00]")},
         1, 0},
        {TEXT("tm packet ex 1"), {TEXT("Invalid Packet Number(S_EX)")}, 1, 0},
        {TEXT("tm packet ex 0"),
         {TEXT("TM::PACKET_EX - [ExShowList(0)|ffffff00] is now [On|ff00ff00]"),
          TEXT("TM::[PACKET_EX|ffffff00] is now [On|ff00ff00]")},
         1, 1},
        {TEXT("tm packet s"), {TEXT("TM::[PACKET_S|ffffff00] is now [Off|ffff0000]")}, 0, 1},
        {TEXT("tm packet NoSuchPacket"), {TEXT("TM : Unknown Packet Name !!!")}, 0, 1},
    };
    for (const auto& Case : Cases)
    {
        EXPECT_EQ(Run(Case.Line), 1) << Utf8(Case.Line);
        EXPECT_TEXT_EQ(TakeNotices(), Case.Notices) << Utf8(Case.Line);
        EXPECT_EQ(Manager.IsPDTEnabled(NCTimeMeasureManager::PDT_Packet), Case.bPacketsChecked) << Utf8(Case.Line);
        EXPECT_EQ(Manager.IsPDTEnabled(NCTimeMeasureManager::PDT_ExPacket), Case.bExPacketsChecked) << Utf8(Case.Line);
    }
}

TEST_F(LogCommandsTest, MemoryUseIsShownInWholeMillionsOfBytes)
{
    GQvShowUIScriptDebugInfo = 1;
    FLogCapture Log;
    EXPECT_EQ(Run(TEXT("Memory")), 1);
    TArray<FString> Labels;
    for (const FLogCapture::FLine& Line : Log.Lines())
    {
        // Made anew for each line, since MatchShape only adds to it.
        std::vector<long long> Numbers;
        if (!MatchShape(Line.Text.ToUtf8(), "XMLUI - * RAM * : # MB, # Bytes", Numbers))
            continue;
        const long long Bytes = Numbers[1];
        EXPECT_GT(Bytes, 0);
        // A million bytes here is 1000000 and the rest is dropped, so 5999999 bytes are shown as 5
        // MB.
        EXPECT_EQ(Numbers[0], Bytes / 1000000);
        // "XMLUI - " is eight characters long, and the two after it are the label that tells the
        // two lines apart.
        Labels.AddItem(Line.Text.Mid(8, 2));
    }
    EXPECT_TEXT_EQ(Labels, Lines({TEXT("\uD604\uC7AC"), TEXT("\uCD5C\uB300")}));
}

TEST_F(LogCommandsTest, TheWarningThreadPostsTenWarningsThroughTheQueue)
{
    // Both captures have to exist before the command starts its thread, or the first waits and
    // warnings could be missed.
    FSleepCapture Sleeps;
    FLogCapture Log;
    const INT GameThread = QvThreadUtil::Get().GetCurrentThreadIndex();
    // Keeps only warnings that begin with "(Type:", so other log lines do not disturb the count.
    auto WarningTexts = [&] {
        TArray<FString> Texts;
        for (const FLogCapture::FLine& Line : Log.Lines())
            if (Line.Kind == NAME_Warning && Line.Text.InStr(TEXT("(Type:")) == 0)
                Texts.AddItem(Line.Text);
        return Texts;
    };
    // The game thread shows the queued warnings once per frame; the worker's arrive while the
    // test waits for them.
    auto WaitForWarnings = [&](INT Count) {
        // Gives up after 2000 tries of 5 ms, at least ten seconds. A missing warning then fails
        // the count that follows instead of hanging the test.
        for (INT Try = 0; Try < 2000 && WarningTexts().Num() < Count; ++Try)
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            appProcessPendingWarningMessage();
        }
    };

    EXPECT_EQ(Run(TEXT("test_showwarning")), 1);
    WaitForWarnings(10);
    const TArray<FString> First = WarningTexts();
    ASSERT_EQ(First.Num(), 10);
    // -1 stands for not yet known. The first warning sets the thread id and the other nine must
    // carry the same one.
    INT Worker = -1;
    for (INT Code = 0; Code < 10; ++Code)
    {
        const std::string Text = First[Code].ToUtf8();
        std::vector<long long> Numbers;
        ASSERT_TRUE(MatchShape(Text, "(Type:new, Code=#, threadid:#)", Numbers)) << Text;
        EXPECT_EQ(Numbers[0], Code);
        Worker = Worker < 0 ? static_cast<INT>(Numbers[1]) : Worker;
        EXPECT_EQ(Numbers[1], Worker);
    }
    // The warnings have to come from a thread other than the one that runs the command.
    EXPECT_NE(Worker, GameThread);
    const TArray<DOUBLE> Waits = Sleeps.Waits();
    ASSERT_EQ(Waits.Num(), 10);
    for (const DOUBLE Wait : Waits)
    {
        EXPECT_GE(Wait, 1.0);
        EXPECT_LT(Wait, 5.0);
    }

    // "old" stays for every later run.
    Log.Clear();
    Run(TEXT("test_showwarning old"));
    WaitForWarnings(10);
    Run(TEXT("test_showwarning"));
    // The log was not cleared between the two runs, so their warnings add up to twenty. The last
    // ten come from a line typed without "old" and must still say it.
    WaitForWarnings(20);
    const TArray<FString> Later = WarningTexts();
    ASSERT_EQ(Later.Num(), 20);
    for (const FString& Text : Later)
        EXPECT_EQ(Text.InStr(TEXT("(Type:old, ")), 0) << Utf8(Text);
}

TEST_F(LogCommandsTest, TheProfileWordLetsTheLineGoOnAndTheLookupTimingTakesIt)
{
    NCListBox* List = Console->GetConsole()->GetNativeWindows().XMLDebugWnd->GetDebugListBox();
    // Rows left from earlier would be read as results of this lookup.
    List->Clear();
    // The 0 says that the command did not take the line, unlike the 1 of the next one.
    EXPECT_EQ(Run(TEXT("saveprof")), 0);
    EXPECT_EQ(Run(TEXT("testFindControl")), 1);

    // Each lookup's running total goes to the UI debug window as a plain (grey) line, among the
    // lookups' own error lines.
    FString Shown;
    for (INT Row = 0; Row < List->GetRowCount(); ++Row)
    {
        if (List->GetRow(Row)->Color == 0xffdcdcdcu)
            Shown += List->GetRow(Row)->Text;
    }
    std::string Expected;
    // The rows were joined without separators, so the five patterns are too. The zeros are places
    // for any digit: each line has a clock time and a total in milliseconds with six decimals,
    // possibly negative.
    for (INT Lookup = 0; Lookup < 5; ++Lookup)
        Expected += "(00:00:00) GetWindowPtr : * (~#.000000 ms)";
    std::vector<long long> Numbers;
    EXPECT_TRUE(MatchShape(Utf8(Shown), Expected, Numbers)) << Utf8(Shown);
    // Checks the order of two lookups by where they stand in the joined text. A control path that
    // is not found gives -1 and fails.
    EXPECT_GT(Shown.InStr(TEXT("1#.2#.3#.4#.5#")), Shown.InStr(TEXT("OlympiadBuff2Wnd")));
}
