// The settings sync with the server: the ini files at logout, the server's copies, the UI event
// counts.
#include "../States/StatesTest.h"
#include "Printers.h"

#include "Config.h"
#include "OptionGlobals.h"
#include "Console/ClientPackets.h"
#include "GameData.h"
#include "GameData/NCDataManager.h"
#include "OptionGlobals.h"
#include "Window/NUIStatsManager.h"
#include "Window/NWndUtil.h"
#include "Window/UIEvent.h"

#include <string>

namespace
{
// The helpers read back what the console handed to the engine's network handler, so the tests
// judge the bytes of a packet and not the calls that led to it. Files go in through SetIniText,
// and packets come out through Sent, which keeps the order of sending.
class SettingsSyncTest : public StatesTest
{
protected:
    UNetworkHandler* Network() { return Engine.GetNetworkHandler(); }

    // The packets sent under the operation's name, in order.
    TArray<TArray<BYTE>> Sent(const TCHAR* Operation)
    {
        TArray<TArray<BYTE>> Packets;
        for (const FNetworkRequest& Request : Network()->GetRequests())
        {
            if (Request.Operation.Equals(Operation))
                Packets.AddItem(Request.PacketBytes);
        }
        return Packets;
    }

    // A failed read is reported by EXPECT_TRUE but does not stop the test. The caller then gets
    // the packet as far as it was filled, so later checks on it may fail as well.
    static qv::CS_ClientINI ReadClientINI(TArray<BYTE> Bytes)
    {
        qv::CS_ClientINI Packet;
        PacketStream Stream(Bytes.GetData(), Bytes.Num());
        EXPECT_TRUE(Packet.Read(Stream));
        return Packet;
    }

    // One element per character and no terminating zero: Num() equals the length of the text, as
    // the content of a received packet is counted.
    static TArray<ANSICHAR> Chars(const std::string& Text)
    {
        TArray<ANSICHAR> Out;
        for (char Ch : Text)
            Out.AddItem(Ch);
        return Out;
    }

    // The count is passed along with the pointer because the content carries no terminating zero
    // to stop at.
    static std::string Text(const qv::CS_ClientINI& Packet)
    {
        return std::string(Packet.Content.GetData(), Packet.Content.Num());
    }

    // Statistics read from the file's text. The manager reads its list when it is made, and the
    // console's start-up events have made one already: it is made again.
    static NUIStatsManager* StatsOf(const char* Text)
    {
        // The text has to be in place before GetObj makes the new manager, or the list would be
        // read from the old text. A pointer kept from an earlier call belongs to the destroyed
        // manager, so use the one returned here.
        SetIniText(TEXT("UIStats.int"), Text);
        NUIStatsManager::DestroyObj();
        return NUIStatsManager::GetObj();
    }
    // Listing the events 30, 10 and 20, with sending wanted.
    static NUIStatsManager* ListingStats()
    {
        // The ids are neither ascending nor in the order the tests execute them, so a test can
        // tell that the packet does not follow the order of execution.
        return StatsOf("[UIEventList]\nbUseSendingExecutedUIEventData=True\nNumOfEvents=3\nUIEvent1=30\n"
                       "UIEvent2=10\nUIEvent3=20\n");
    }
    // The (id, count) pairs of the sent packets, in order.
    TArray<TArray<BYTE>> SentCounts() { return Sent(TEXT("C_ExecutedUIEventsCount")); }
    // Builds the expected packet: a four-byte count with the low byte first, then four bytes of id
    // and four of count for each pair. {{10, 2}, {20, 2}} becomes 2 0 0 0, 10 0 0 0 2 0 0 0, 20 0
    // 0 0 2 0 0 0, twenty bytes in all. The BYTE parameters keep ids and counts at 255 or below.
    static TArray<BYTE> Pairs(std::initializer_list<std::pair<BYTE, BYTE>> Counts)
    {
        TArray<BYTE> Bytes{static_cast<BYTE>(Counts.size()), 0, 0, 0};
        for (const auto& [ID, Count] : Counts)
        {
            // The zeros are written as BYTE(0) because the elements of a braced list in a
            // range-for must share one type; a plain 0 is an int and would not compile beside ID.
            for (const BYTE Byte : {ID, BYTE(0), BYTE(0), BYTE(0), Count, BYTE(0), BYTE(0), BYTE(0)})
                Bytes.AddItem(Byte);
        }
        return Bytes;
    }
};
}

TEST_F(SettingsSyncTest, LogoutSendsTheLayoutAndTheChatFilterButNotTheOptions)
{
    SetIniText(TEXT("ChatFilter.ini"), "[Global]\nOldChatting=1\n");
    // The options file is given a text too, so its absence from the packets is a choice of the
    // logout and not the result of an empty file.
    SetIniText(TEXT("Option.ini"), "[Game]\nA=1\n");
    GSEKScreenX = 1280;
    GSEKScreenY = 960;
    EXPECT_TRUE(Console->SendDataWhileLogout());

    const TArray<TArray<BYTE>> Packets = Sent(TEXT("CS_ClientINI"));
    // The checks below index both packets, so the test has to stop here if one is missing.
    ASSERT_EQ(Packets.Num(), 2);
    const qv::CS_ClientINI WindowsInfo = ReadClientINI(Packets[0]);
    EXPECT_EQ(WindowsInfo.nKind, 0);
    EXPECT_NE(Text(WindowsInfo).find("[ScreenSize]"), std::string::npos);
    EXPECT_NE(Text(WindowsInfo).find("w=1280"), std::string::npos);
    const qv::CS_ClientINI ChatFilter = ReadClientINI(Packets[1]);
    EXPECT_EQ(ChatFilter.nKind, 1);
    EXPECT_EQ(Text(ChatFilter), "[Global]\nOldChatting=1\n");
    // On the wire: the kind byte, the int16 count of the file's bytes, then the bytes.
    TArray<BYTE> ChatFilterBytes{1, 23, 0};
    // The count 23 is 9 bytes for the "[Global]" line and 14 for the next, line feeds included. It
    // is sent low byte first, as 23 and 0.
    for (const char Ch : std::string("[Global]\nOldChatting=1\n"))
        ChatFilterBytes.AddItem(static_cast<BYTE>(Ch));
    EXPECT_EQ(Packets[1], ChatFilterBytes);
    // Nothing was counted: no statistics packet.
    EXPECT_EQ(Sent(TEXT("C_ExecutedUIEventsCount")).Num(), 0);
}

TEST_F(SettingsSyncTest, OnlyKnownKindsAreSentAndTheScreenSizeIsStoredAlways)
{
    SetIniText(TEXT("Option.ini"), "[Game]\nA=1\n");
    GSEKScreenX = 800;
    // Kind 2 is sent when asked for directly, although the logout leaves it out. Kind 3 stands for
    // no file and adds no packet, so the count below stays at one.
    EXPECT_EQ(Console->SendClientINI(2), NConsoleWnd::CIS_Sent);
    EXPECT_EQ(Console->SendClientINI(3), NConsoleWnd::CIS_NothingToSend);
    ASSERT_EQ(Sent(TEXT("CS_ClientINI")).Num(), 1);
    EXPECT_EQ(ReadClientINI(Sent(TEXT("CS_ClientINI"))[0]).nKind, 2);
    INT Width = 0;
    // Neither call asked for the layout, kind 0, yet the current width has been written to the
    // windows' information.
    EXPECT_TRUE(NWndUtil::GetWindowsInfoInt(TEXT("ScreenSize"), TEXT("w"), Width));
    EXPECT_EQ(Width, 800);
}

TEST_F(SettingsSyncTest, AFileTooLargeForThePacketIsReportedNotLeftSilentlyStale)
{
    // The section line, the key and the last line feed add 17 bytes to the MaxTextLength
    // characters of the value, which puts the text over the limit.
    const std::string Huge = "[Global]\nFilter=" + std::string(PacketStream::MaxTextLength, 'x') + "\n";
    SetIniText(TEXT("ChatFilter.ini"), Huge.c_str());
    FLogCapture Log;
    EXPECT_EQ(Console->SendClientINI(1), NConsoleWnd::CIS_TooLarge);
    // One file that does not fit makes the whole logout report failure, but it does not hold back
    // the layout. The single packet below also shows that the direct call above sent nothing.
    EXPECT_FALSE(Console->SendDataWhileLogout());
    EXPECT_EQ(Sent(TEXT("CS_ClientINI")).Num(), 1); // the layout only
    EXPECT_TRUE(Log.Contains(TEXT("ChatFilter.ini")));
}

TEST_F(SettingsSyncTest, TheServersCopiesReplaceTheFilesAndAreAnnounced)
{
    Listen({6200, 6210});
    const std::string Layout = "[ScreenSize]\nw=1024\nh=768\n[SomeWnd]\nx=10\ny=20\n";
    Console->OnReceiveClientINI(0, Chars(Layout));
    INT X = 0;
    // The key stood in the received text alone, so finding it shows that the server's copy is now
    // the one being read.
    EXPECT_TRUE(NWndUtil::GetWindowsInfoInt(TEXT("SomeWnd"), TEXT("x"), X));
    EXPECT_EQ(EventCount(6200), 1);

    const std::string Filter = "[Global]\nOldChatting=1\n";
    Console->OnReceiveClientINI(1, Chars(Filter));
    UBOOL bOld = 0;
    EXPECT_TRUE(GConfig->GetBool(TEXT("Global"), TEXT("OldChatting"), bOld, TEXT("ChatFilter.ini")));
    EXPECT_EQ(EventCount(6210), 1);

    // The options are not applied.
    Console->OnReceiveClientINI(2, Chars(Filter));
    // The text just accepted as the chat filter arrives here as kind 2. Its key must not turn up
    // in Option.ini.
    EXPECT_FALSE(GConfig->GetBool(TEXT("Global"), TEXT("OldChatting"), bOld, TEXT("Option.ini")));
}

TEST_F(SettingsSyncTest, TheFileListsEachReadableEventOnceInItsOrder)
{
    // Listed holds the ids expected in the packet after each of 5, 7 and 9 was executed once.
    struct FCase
    {
        const char* Text;
        UBOOL bSendingWanted;
        TArray<INT> Listed;
    };
    // A missing switch reads as off. In the third case the keys 1 to 4 are tried and the gap at 2
    // does not end the search, which leaves 7 and 9. Without NumOfEvents no key is tried, so the
    // last case lists nothing although sending is wanted.
    const FCase Cases[] = {
        {"[UIEventList]\nNumOfEvents=1\nUIEvent1=5\n", 0, {5}},
        {"[UIEventList]\nbUseSendingExecutedUIEventData=False\nNumOfEvents=1\nUIEvent1=5\n", 0, {5}},
        // The second key is missing, the fourth repeats the first id.
        {"[UIEventList]\nbUseSendingExecutedUIEventData=True\nNumOfEvents=4\nUIEvent1=7\nUIEvent3=9\nUIEvent4=7\n",
         1, {7, 9}},
        {"[UIEventList]\nbUseSendingExecutedUIEventData=True\nUIEvent1=5\n", 1, {}},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Text);
        NUIStatsManager* Stats = StatsOf(Case.Text);
        EXPECT_EQ(Stats->bSendingWanted, Case.bSendingWanted);
        // Counting is switched on by hand because the first two cases do not want sending, and a
        // game start would leave it off for them. Their lists can be checked all the same.
        Stats->bCounting = 1;
        // An event with a count of zero is left out of the packet, so every id has to be executed
        // before the packet can show which ones are listed.
        for (const INT ID : {5, 7, 9})
            Stats->CountExecutedUIEvent(ID);
        qv::C_ExecutedUIEventsCount Packet;
        Stats->GetExecutedUIEventData(Packet);
        TArray<INT> Listed;
        for (const qv::FExecutedUIEvent& Event : Packet.Events)
            Listed.AddItem(Event.nEventID);
        EXPECT_EQ(Listed, Case.Listed);
    }
}

TEST_F(SettingsSyncTest, CountsRunFromTheGameStartToTheFirstSendThatHasSome)
{
    NUIStatsManager* Stats = ListingStats();
    // The game has not started, so this execution is not counted.
    Stats->CountExecutedUIEvent(10);
    Console->SendExecutedUIEventsCount();
    EXPECT_EQ(SentCounts().Num(), 0);

    Console->RequestGameStart(0);
    // With nothing counted yet no packet goes out, and counting goes on instead of ending with
    // this empty report.
    Console->SendExecutedUIEventsCount();
    EXPECT_EQ(SentCounts().Num(), 0);
    EXPECT_TRUE(Stats->bCounting);

    // 40 is not on the list and is ignored. With the 10 executed after the second request the
    // counts are 2 for 10 and 2 for 20, and the unused 30 is left out.
    for (const INT ID : {20, 20, 40, 10})
        ExecuteUIEvent(ID, FString());
    // A second request keeps the counts running.
    Console->RequestGameStart(0);
    ExecuteUIEvent(10, FString());
    Console->SendExecutedUIEventsCount();
    ASSERT_EQ(SentCounts().Num(), 1);
    EXPECT_EQ(SentCounts()[0], Pairs({{10, 2}, {20, 2}}));

    // The report above ended the counting, so this event is lost and the logout has no statistics
    // to send.
    ExecuteUIEvent(30, FString());
    Console->SendDataWhileLogout();
    EXPECT_EQ(SentCounts().Num(), 1);
    EXPECT_EQ(Stats->GetCount(30), 0);

    Console->RequestGameStart(0);
    ExecuteUIEvent(30, FString());
    Console->SendExecutedUIEventsCount();
    ASSERT_EQ(SentCounts().Num(), 2);
    // The new start begins from zero: the earlier counts of 10 and 20 do not come back.
    EXPECT_EQ(SentCounts()[1], Pairs({{30, 1}}));
}

// A console without an engine has nothing to send the counts through: the report ends all the
// same, as one that went out does.
TEST_F(SettingsSyncTest, CountsAConsoleWithoutAnEngineCannotSendAreDropped)
{
    NUIStatsManager* Stats = ListingStats();
    Console->RequestGameStart(0);
    ExecuteUIEvent(10, FString());
    auto* Bare = Cast<NConsoleWnd>(UObject::StaticConstructObject(NConsoleWnd::StaticClass(),
                                                                  UObject::GetTransientPackage(), FName(), 0, nullptr,
                                                                  GError, nullptr));
    ASSERT_NE(Bare, nullptr);
    // The statistics manager is one object shared by all consoles, so this console ends the
    // counting that the other one began.
    Bare->SendExecutedUIEventsCount();
    Bare->ConditionalDestroy();
    delete Bare;
    EXPECT_FALSE(Stats->bCounting);
    EXPECT_EQ(SentCounts().Num(), 0);
}

TEST_F(SettingsSyncTest, WithoutSendingWantedCountingNeverStarts)
{
    // The event is listed but the switch is missing, so the game start below leaves bCounting off.
    NUIStatsManager* Stats = StatsOf("[UIEventList]\nNumOfEvents=1\nUIEvent1=100\n");
    Console->RequestGameStart(0);
    ExecuteUIEvent(100, FString());
    Console->SendExecutedUIEventsCount();
    EXPECT_FALSE(Stats->bCounting);
    EXPECT_EQ(SentCounts().Num(), 0);
}

TEST_F(SettingsSyncTest, SmallEntriesRaiseTheirEvents)
{
    Listen({6110, 8000});
    QvParamStack Stack;
    Stack.PushBack(3);
    Console->ReceiveExtraWorldChattingCnt(Stack);
    EXPECT_TEXT_EQ(EventParams(6110), (TArray<FString>{TEXT("ExtraWorldChattingCnt=3")}));
    EXPECT_EQ(NConsoleWnd::GetReleaseMode(), 3);
    // This flag alone turns the release mode from 3 to 2.
    GQvTestServer = 1;
    EXPECT_EQ(NConsoleWnd::GetReleaseMode(), 2);
}

// A reset of the UI data announces itself, then drops the data manager's walks over the engine's
// tables: a walk under way gives nothing more until it is started again.
TEST_F(SettingsSyncTest, ResettingTheUIDataDropsTheDataManagersWalks)
{
    Listen({8000});
    // Two records are needed: with a single one the walk would be at its end anyway, and the -1
    // after the reset would prove nothing.
    for (const INT ID : {1, 2})
        GQvGameData->SetNpcData(ID, FQvNpcData{});
    NCDataManager* Data = Console->GetDataManager();
    ASSERT_EQ(Data->NPCDataGetFirstID(), 1);
    Console->RequestResetUIData();
    EXPECT_EQ(EventCount(8000), 1);
    EXPECT_EQ(Data->NPCDataGetNextID(), -1);
    // Starting again finds both ids, so the reset dropped the position of the walk and kept the
    // records.
    EXPECT_EQ(Data->NPCDataGetFirstID(), 1);
    EXPECT_EQ(Data->NPCDataGetNextID(), 2);
    // The game data is global, and the two records would otherwise still be there for the next
    // test.
    GQvGameData->Clear();
}

// No Flash movie is driven by a script yet: the report says so.
TEST_F(SettingsSyncTest, TheFlashMemoryReportNamesNoMovie)
{
    // The old text shows that the report replaces what the string held and does not append to it.
    FString Report = TEXT("old");
    EXPECT_TEXT_EQ(Console->GFxMemReport(Report, 2), TEXT("None"));
    EXPECT_TEXT_EQ(Report, TEXT("None"));
}
