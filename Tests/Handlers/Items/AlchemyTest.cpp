// The alchemy receivers and requests: the skill list to the scripts and the Flash window, the
// Flash window's results, and the packets its requests send.
#include "ItemHandlerTest.h"

#include "Console/ClientPackets.h"
#include "FlashParams.h"
#include "Flash/GFxUIManager.h"

#include <string>

namespace
{
std::string LastFlashEvent()
{
    const auto& Event = GFxUIManager::GetObj()->GetLastValueEvent();
    return std::to_string(Event.EventID) + " " + DescribeFlashParams(Event.Params);
}
}

TEST_F(ItemHandlerTest, AlchemyResultsReachTheScriptsAndTheFlashWindow)
{
    Recorder.Listen({9873});
    // The remaining cool time comes as a decimal (seconds); the events carry it truncated.
    Play(TEXT("ReceiveAlchemySkillList"), {2, 17943, 1, TEXT("12.7"), 0, 17944, 2, TEXT("0"), 1});
    EXPECT_TEXT_EQ(Recorder.Lines(),
                   Lines({Line(9873, TEXT("SkillListCount=2 Type_1=0 SkillID_1=17943 SkillLevel_1=1 RemainCooltime_1=12 "
                                          "Type_2=1 SkillID_2=17944 SkillLevel_2=2 RemainCooltime_2=0"))}));
    EXPECT_EQ(LastFlashEvent(), "9870 {SkillListCount=2 {Type=0 SkillID=17943 SkillLevel=1 RemainCooltime=12} "
                                "{Type=1 SkillID=17944 SkillLevel=2 RemainCooltime=0}}");
    Play(TEXT("ReceiveAlchemyTryMixCube"), {0xFF, 1, 2, ZovuzID, SQWORD(5000000000)});
    EXPECT_EQ(LastFlashEvent(), "9880 {nSuccessInfo=-1 {ResultType=2 ResultItemClassID=57 ResultItemAmount=5000000000}}");
    Play(TEXT("ReceiveAlchemyConversion"), {1, 3, 2});
    EXPECT_EQ(LastFlashEvent(), "9890 {nSuccessInfo=1 nSuccessCount=3 nFailCount=2}");
    // A count beyond the entries that follow, or a cool time that is no decimal, changes nothing.
    Recorder.Clear();
    Play(TEXT("ReceiveAlchemySkillList"), {3, 17943, 1, TEXT("30"), 0});
    Play(TEXT("ReceiveAlchemySkillList"), {1, 17943, 1, 30, 0});
    Play(TEXT("ReceiveAlchemySkillList"), {1, 17943, 1, TEXT("soon"), 0});
    EXPECT_EQ(Recorder.Events.Num(), 0);
    // Cool times past the INT range of seconds show as its ends.
    Play(TEXT("ReceiveAlchemySkillList"), {2, 17943, 1, TEXT("8.2e18"), 0, 17944, 1, TEXT("-8.2e18"), 0});
    EXPECT_TEXT_EQ(Recorder.Lines(),
                   Lines({Line(9873, TEXT("SkillListCount=2 Type_1=0 SkillID_1=17943 SkillLevel_1=1 "
                                          "RemainCooltime_1=2147483647 Type_2=0 SkillID_2=17944 SkillLevel_2=1 "
                                          "RemainCooltime_2=-2147483648"))}));
}

TEST_F(ItemHandlerTest, AlchemyRequestsSendTheirPacketsAsTheWindowBuiltThem)
{
    // An amount or a try count of 0 is the server's to judge.
    qv::C_AlchemyTryMixCube Cube;
    Cube.Items = {{ZovuzID, 3}, {1463, 0}};
    Console->RequestAlchemyTryMixCube(Cube);
    qv::C_AlchemyConversion Conversion;
    Conversion.nTryCount = 0;
    Console->RequestAlchemyConversion(Conversion);
    QvParamStack Empty;
    Console->RequestAlchemySkillList(Empty);
    const auto& Sent = Engine.GetNetworkHandler()->GetRequests();
    ASSERT_EQ(Sent.Num(), 3);
    EXPECT_TEXT_EQ(Sent[0].Operation, FString(TEXT("RequestAlchemyTryMixCube")));
    const BYTE Expected[] = {2, 0, 0, 0, 57, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0xB7, 0x05, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    ASSERT_EQ(Sent[0].PacketBytes.Num(), INT(sizeof(Expected)));
    EXPECT_EQ(memcmp(Sent[0].PacketBytes.GetData(), Expected, sizeof(Expected)), 0);
    EXPECT_TEXT_EQ(Sent[1].Operation, FString(TEXT("RequestAlchemyConversion")));
    EXPECT_TEXT_EQ(Sent[2].Operation, FString(TEXT("RequestAlchemySkillList")));
}
