// The content, record, daily reward, target and world request natives: the requests they send,
// the to-do list's server-type switch, and the one-day reward answered from the game data.
#include "RequestNativesTest.h"

#include "GameData.h"

// Adds nothing to the base fixture and only gives these tests their own name. They run natives by
// name and compare the requests sent, or, for the one-day rewards, the returned strings and raised
// events. The to-do list test changes global switches and resets them itself.
class ContentRequestNativesTest : public RequestNativesTest
{
};

TEST_F(ContentRequestNativesTest, ContentAndWorldRequests)
{
    // A left-out argument of RequestInzoneWaitingTime counts as 1, while an explicit 0 is kept.
    // RequestRestartPoint drops the point -1 but sends 0. The question mark, self target and
    // target user calls send nothing here. Some requests have another name than their native, as
    // RequestRaidRecord does, which sends RequestGetBossRecord.
    ExpectSends({
        {TEXT("RequestJoinCuriousHouse"), {}, {TEXT("RequestJoinCuriousHouse")}},
        {TEXT("RequestLeaveCuriousHouse"), {}, {TEXT("RequestLeaveCuriousHouse")}},
        {TEXT("RequestObservingListCuriousHouse"), {}, {TEXT("RequestObservingListCuriousHouse")}},
        {TEXT("RequestObservingCuriousHouse"), Ints({4}), {TEXT("RequestObservingCuriousHouse 4")}},
        {TEXT("RequestLeaveObservingCuriousHouse"), {}, {TEXT("RequestLeaveObservingCuriousHouse")}},
        {TEXT("RequestJoinDominionWar"), Ints({1, 2, 3, 4}), {TEXT("RequestJoinDominionWar 1|2|3|4")}},
        {TEXT("RequestInzoneWaitingTime"), [](FScriptCall& Call) { Call.LeaveOut(); },
         {TEXT("RequestInzoneWaitingTime 1")}},
        {TEXT("RequestInzoneWaitingTime"), Ints({0}), {TEXT("RequestInzoneWaitingTime 0")}},
        {TEXT("RequestOneDayRewardReceive"), Ints({5}), {TEXT("RequestOneDayRewardReceive 5")}},
        {TEXT("RequestPVPMatchRecord"), {}, {TEXT("RequestPVPMatchRecord")}},
        {TEXT("RequestRaidRecord"), {}, {TEXT("RequestGetBossRecord 0")}},
        {TEXT("RequestStartShowDaredeCubeRank"), {}, {TEXT("RequestStartShowDaredeCubeRank")}},
        {TEXT("RequestStopShowDaredeCubeRank"), {}, {TEXT("RequestStopShowDaredeCubeRank")}},
        {TEXT("RequestTutorialMarkPressed"), Ints({2, 9}), {TEXT("RequestTutorialMarkPressed 2|9")}},
        {TEXT("RequestTutorialQuestionMarkPressed"), Ints({3}), {}},
        {TEXT("RequestSelfTarget"), {}, {}},
        {TEXT("RequestTargetUser"), Ints({5}), {}},
        {TEXT("RequestTargetCancel"), {}, {TEXT("RequestTargetCancel 1")}},
        {TEXT("RequestSkillList"), {}, {TEXT("RequestSkillList")}},
        {TEXT("RequestOpenMinimap"), {}, {TEXT("RequestOpenMinimap")}},
        {TEXT("RequestObserverModeEnd"), {}, {TEXT("RequestObserverEndPacket")}},
        {TEXT("RequestRestartPoint"), Ints({-1, 5}), {}},
        {TEXT("RequestRestartPoint"), Ints({0, 5}), {TEXT("RequestRestartPoint 0|5")}},
        {TEXT("RequestShowVisionMovie"), {}, {TEXT("RequestCallToChangeClass 1")}},
    });
}

// Server type 1 follows the Live switch and type 2 the Vintrel switch; the other switch has no
// effect. Type 3 has neither, so the pages stay off even with both switches on.
TEST_F(ContentRequestNativesTest, TheToDoListPagesNeedItOnTheServerType)
{
    const struct
    {
        INT ServerType;
        UBOOL bLive;
        UBOOL bVintrel;
        UBOOL bInUse;
    } Cases[] = {
        {1, 1, 0, 1},
        {1, 0, 1, 0},
        {2, 0, 1, 1},
        {2, 1, 0, 0},
        {3, 1, 1, 0},
    };
    for (const auto& Case : Cases)
    {
        GQvServerType = Case.ServerType;
        GQvUseTodoListLive = Case.bLive;
        GQvUseTodoListVintrel = Case.bVintrel;
        Run(TEXT("RequestTodoListHTML"), [](FScriptCall& Call) { Call.Int(7).String(TEXT("12")); });
        Run(TEXT("RequestTodoListInzone"), Ints({7}));
        Run(TEXT("RequestTodoListRecommand"), Ints({8}));
        Run(TEXT("RequestTodoListOneDayReward"));
        TArray<FString> Expected;
        // The inzone and recommendation pages share one request and differ in its first number: 2
        // with the value 7, and 1 with the value 8.
        if (Case.bInUse)
            Expected = {TEXT("RequestTodoListHTML 7|12"), TEXT("RequestTodoList 2|7"), TEXT("RequestTodoList 1|8")};
        // The one-day reward page does not depend on the switches, so its request is expected in
        // every case, after the others.
        Expected.AddItem(TEXT("RequestTodoList 9|0"));
        EXPECT_TEXT_EQ(Sent(), Expected) << Case.ServerType;
    }
    // The server type and both switches are globals and would otherwise carry over into later
    // tests.
    appResetHostGlobals();
}

TEST_F(ContentRequestNativesTest, OneDayRewardsAnswerFromTheGameData)
{
    FQvOneDayRewardData Reward;
    Reward.Description = TEXT("Hunt ten wolves");
    Reward.Period = TEXT("Daily");
    Reward.Items = {{57, 2}, {58, 3}, {59, 1}};
    // Only reward 5 is stored; 6 stands for an unknown reward in the calls below.
    GQvGameData->SetOneDayRewardData(5, Reward);

    // The result starts as "stale", so an empty string for reward 6 shows that the native cleared
    // it and did not just leave it alone.
    const auto Text = [&](const TCHAR* Native, INT RewardID) {
        FString Result(TEXT("stale"));
        Run(Native, Ints({RewardID}), &Result);
        return Result;
    };
    EXPECT_TEXT_EQ(Text(TEXT("RequestOneDayRewardDesc"), 5), FString(TEXT("Hunt ten wolves")));
    EXPECT_TEXT_EQ(Text(TEXT("RequestOneDayRewardPeriod"), 5), FString(TEXT("Daily")));
    EXPECT_TRUE(Text(TEXT("RequestOneDayRewardDesc"), 6).IsEmpty());
    EXPECT_TRUE(Text(TEXT("RequestOneDayRewardPeriod"), 6).IsEmpty());

    Listen({20173, 20174, 20175});
    Run(TEXT("RequestOneDayRewardItemList"), Ints({5}));
    // An unknown reward still raises the opening event 20173 and the closing event 20175, with no
    // item event between them.
    Run(TEXT("RequestOneDayRewardItemList"), Ints({6}));
    TArray<FString> Raised;
    for (const FRaisedEvent& Event : Events)
        Raised.AddItem(FString::Printf(TEXT("%d %s"), Event.EventID, *Event.Param));
    // Reward 5 raises one 20174 event per item, in stored order, between the opening and closing
    // events. That makes five events, and reward 6 adds two more.
    EXPECT_TEXT_EQ(Raised, (TArray<FString>{TEXT("20173 "), TEXT("20174 classID=57 itemCount=2"),
                                            TEXT("20174 classID=58 itemCount=3"), TEXT("20174 classID=59 itemCount=1"),
                                            TEXT("20175 "), TEXT("20173 "), TEXT("20175 ")}));
    // All the answers come from the game data, so nothing may have reached the network object.
    EXPECT_EQ(Network().GetRequests().Num(), 0);
}
