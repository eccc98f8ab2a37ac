// The network log devices: lines shown in chat under their label, noisy packets filtered out on
// request, lines fed to the statistics, and every line kept in the host log.
#include "ChatTest.h"

#include "Stats.h"
#include "Chat/NetLogOutputDevices.h"

namespace
{
class NetLogTest : public ChatTest
{
public:
    void SetUp() override
    {
        ChatTest::SetUp();
        GLog->bEchoToStderr = 0;
    }

    FLogCapture Log;
    FLogOutChatMsg Device{&Recorder};
};

// The odd lines test the edges: two spaces after a label, a line without a label, and a label and
// packet name in lower case.
const TCHAR* const PacketLines[] = {
    TEXT("(Send) Say2 hello"),          TEXT("(Send) MTL 1 2 3"),          TEXT("(Send)  Attack 5"),
    TEXT("(Receive) NpcSayPacket 7"),   TEXT("(Receive) NetPingPacket"),   TEXT("(Receive) UserInfo 12"),
    TEXT("(Receive) SayPacket2Ex 1"),   TEXT("connection lost"),           TEXT("(send) say2 lower case"),
};
}

TEST_F(NetLogTest, WithoutFilteringEveryLineShowsUnderTheNetlogName)
{
    for (const TCHAR* Line : PacketLines)
        Device.Log(Line);
    TArray<FString> Expected;
    // The label has to be an FString first, as two character pointers cannot be added.
    for (const TCHAR* Line : PacketLines)
        Expected.AddItem(FString(TEXT("Chat (Netlog) ")) + Line);
    EXPECT_TEXT_EQ(Journal(), Expected);
}

TEST_F(NetLogTest, FilteringDropsExcludedPacketsAndLabelsSentAndReceivedLines)
{
    // Filtering is off until this call, and level 0 already turns it on.
    Device.SetFilterLevel(0);
    for (const TCHAR* Line : PacketLines)
        Device.Log(Line);
    // The label moves into the name and the text loses its leading spaces, so "(Send)  Attack 5"
    // shows with one. The lower case say2 line is dropped as well, so exclusion ignores case.
    EXPECT_TEXT_EQ(Journal(), Lines({TEXT("Chat (Send) Attack 5"), TEXT("Chat (Receive) UserInfo 12"),
                                     TEXT("Chat (Netlog) connection lost")}));
    // The filter holds back only the chat display.
    for (const TCHAR* Line : PacketLines)
        EXPECT_TRUE(Log.Contains(Line)) << Utf8(Line) << " reaches the host log";
}

TEST_F(NetLogTest, TheStatisticsDeviceFeedsTheStatisticsAndTheLog)
{
    // The statistics are global, so lines are cleared before and after to keep tests apart.
    GStats.NetlogLines.Empty();
    FNetLogOutStat::Get().Log(TEXT("(Send) Say2 hello"));
    EXPECT_TEXT_EQ(GStats.NetlogLines, Lines({TEXT("(Send) Say2 hello")}));
    EXPECT_TRUE(Log.Contains(TEXT("(Send) Say2 hello")));
    GStats.NetlogLines.Empty();
}
