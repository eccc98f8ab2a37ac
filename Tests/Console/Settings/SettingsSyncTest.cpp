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

#include <string>

namespace
{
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

    static qv::CS_ClientINI ReadClientINI(TArray<BYTE> Bytes)
    {
        qv::CS_ClientINI Packet;
        PacketStream Stream(Bytes.GetData(), Bytes.Num());
        EXPECT_TRUE(Packet.Read(Stream));
        return Packet;
    }

    static TArray<ANSICHAR> Chars(const std::string& Text)
    {
        TArray<ANSICHAR> Out;
        for (char Ch : Text)
            Out.AddItem(Ch);
        return Out;
    }

    static std::string Text(const qv::CS_ClientINI& Packet)
    {
        return std::string(Packet.Content.GetData(), Packet.Content.Num());
    }

    // Statistics listing the events 100 and 200, counting. The manager reads its list when it is
    // made, and the console's start-up events have made one already: it is made again.
    static NUIStatsManager* CountingStats()
    {
        SetIniText(TEXT("UIStats.int"),
                   "[UIEventList]\nbUseSendingExecutedUIEventData=True\nNumOfEvents=2\nUIEvent1=100\nUIEvent2=200\n");
        NUIStatsManager::DestroyObj();
        NUIStatsManager* Stats = NUIStatsManager::GetObj();
        Stats->StartCounting();
        return Stats;
    }
};
}

TEST_F(SettingsSyncTest, LogoutSendsTheLayoutAndTheChatFilterButNotTheOptions)
{
    SetIniText(TEXT("ChatFilter.ini"), "[Global]\nOldChatting=1\n");
    SetIniText(TEXT("Option.ini"), "[Game]\nA=1\n");
    GSEKScreenX = 1280;
    GSEKScreenY = 960;
    EXPECT_TRUE(Console->SendDataWhileLogout());

    const TArray<TArray<BYTE>> Packets = Sent(TEXT("CS_ClientINI"));
    ASSERT_EQ(Packets.Num(), 2);
    const qv::CS_ClientINI WindowsInfo = ReadClientINI(Packets[0]);
    EXPECT_EQ(WindowsInfo.nKind, 0);
    EXPECT_NE(Text(WindowsInfo).find("[ScreenSize]"), std::string::npos);
    EXPECT_NE(Text(WindowsInfo).find("w=1280"), std::string::npos);
    const qv::CS_ClientINI ChatFilter = ReadClientINI(Packets[1]);
    EXPECT_EQ(ChatFilter.nKind, 1);
    EXPECT_EQ(Text(ChatFilter), "[Global]\nOldChatting=1\n");
    // Nothing was counted: no statistics packet.
    EXPECT_EQ(Sent(TEXT("C_ExecutedUIEventsCount")).Num(), 0);
}

TEST_F(SettingsSyncTest, OnlyKnownKindsAreSentAndTheScreenSizeIsStoredAlways)
{
    SetIniText(TEXT("Option.ini"), "[Game]\nA=1\n");
    GSEKScreenX = 800;
    EXPECT_EQ(Console->SendClientINI(2), NConsoleWnd::CIS_Sent);
    EXPECT_EQ(Console->SendClientINI(3), NConsoleWnd::CIS_NothingToSend);
    ASSERT_EQ(Sent(TEXT("CS_ClientINI")).Num(), 1);
    EXPECT_EQ(ReadClientINI(Sent(TEXT("CS_ClientINI"))[0]).nKind, 2);
    INT Width = 0;
    EXPECT_TRUE(NWndUtil::GetWindowsInfoInt(TEXT("ScreenSize"), TEXT("w"), Width));
    EXPECT_EQ(Width, 800);
}

TEST_F(SettingsSyncTest, AFileTooLargeForThePacketIsReportedNotLeftSilentlyStale)
{
    const std::string Huge = "[Global]\nFilter=" + std::string(PacketStream::MaxTextLength, 'x') + "\n";
    SetIniText(TEXT("ChatFilter.ini"), Huge.c_str());
    FLogCapture Log;
    EXPECT_EQ(Console->SendClientINI(1), NConsoleWnd::CIS_TooLarge);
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
    EXPECT_TRUE(NWndUtil::GetWindowsInfoInt(TEXT("SomeWnd"), TEXT("x"), X));
    EXPECT_EQ(EventCount(6200), 1);

    const std::string Filter = "[Global]\nOldChatting=1\n";
    Console->OnReceiveClientINI(1, Chars(Filter));
    UBOOL bOld = 0;
    EXPECT_TRUE(GConfig->GetBool(TEXT("Global"), TEXT("OldChatting"), bOld, TEXT("ChatFilter.ini")));
    EXPECT_EQ(EventCount(6210), 1);

    // The options are not applied.
    Console->OnReceiveClientINI(2, Chars(Filter));
    EXPECT_FALSE(GConfig->GetBool(TEXT("Global"), TEXT("OldChatting"), bOld, TEXT("Option.ini")));
}

TEST_F(SettingsSyncTest, TheEventCountsAreReportedOncePerChange)
{
    NUIStatsManager* Stats = CountingStats();
    Console->SendExecutedUIEventsCount();
    EXPECT_EQ(Sent(TEXT("C_ExecutedUIEventsCount")).Num(), 0);

    Stats->CountExecutedUIEvent(200);
    Stats->CountExecutedUIEvent(200);
    Stats->CountExecutedUIEvent(300); // not listed
    Console->SendExecutedUIEventsCount();
    Console->SendExecutedUIEventsCount();
    const TArray<TArray<BYTE>> Packets = Sent(TEXT("C_ExecutedUIEventsCount"));
    ASSERT_EQ(Packets.Num(), 1);
    EXPECT_EQ(Packets[0], (TArray<BYTE>{1, 0, 0, 0, 200, 0, 0, 0, 2, 0, 0, 0}));
    EXPECT_FALSE(Stats->IsChanged());

    Stats->CountExecutedUIEvent(100);
    Console->SendDataWhileLogout();
    EXPECT_EQ(Sent(TEXT("C_ExecutedUIEventsCount")).Num(), 2);
}

TEST_F(SettingsSyncTest, SmallEntriesRaiseTheirEvents)
{
    Listen({6110, 8000});
    QvParamStack Stack;
    Stack.PushBack(3);
    Console->ReceiveExtraWorldChattingCnt(Stack);
    EXPECT_TEXT_EQ(EventParams(6110), (TArray<FString>{TEXT("ExtraWorldChattingCnt=3")}));
    EXPECT_EQ(NConsoleWnd::GetReleaseMode(), 3);
    GQvTestServer = 1;
    EXPECT_EQ(NConsoleWnd::GetReleaseMode(), 2);
}

// A reset of the UI data announces itself, then drops the data manager's walks over the engine's
// tables: a walk under way gives nothing more until it is started again.
TEST_F(SettingsSyncTest, ResettingTheUIDataDropsTheDataManagersWalks)
{
    Listen({8000});
    for (const INT ID : {1, 2})
        GQvGameData->SetNpcData(ID, FQvNpcData{});
    NCDataManager* Data = Console->GetDataManager();
    ASSERT_EQ(Data->NPCDataGetFirstID(), 1);
    Console->RequestResetUIData();
    EXPECT_EQ(EventCount(8000), 1);
    EXPECT_EQ(Data->NPCDataGetNextID(), -1);
    EXPECT_EQ(Data->NPCDataGetFirstID(), 1);
    EXPECT_EQ(Data->NPCDataGetNextID(), 2);
    GQvGameData->Clear();
}

// No Flash movie is driven by a script yet: the report says so.
TEST_F(SettingsSyncTest, TheFlashMemoryReportNamesNoMovie)
{
    FString Report = TEXT("old");
    EXPECT_TEXT_EQ(Console->GFxMemReport(Report, 2), TEXT("None"));
    EXPECT_TEXT_EQ(Report, TEXT("None"));
}
