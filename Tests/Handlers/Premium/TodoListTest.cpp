// The to-do list and one-day rewards: entries and pages by table, rewards joined with the game
// data (an unknown reward still raising its event), the item list replayed from the game data,
// the window's switch per server type, and the requests.
#include "PremiumTest.h"
#include "LobbyGlobals.h"

// Feeds to-do list and one-day reward messages to the console and checks the event lines, the item
// list replay, the window's switch and the requests. SetUp puts rewards 11 and 12 into the game
// data, and the reward receiver and RequestOneDayRewardItemList join their ids with those records.
// Reward 13 is left out on purpose, so the tests can show what an id without a record does.
class TodoListTest : public PremiumTest
{
protected:
    void SetUp() override
    {
        PremiumTest::SetUp();
        FQvOneDayRewardData Hunt;
        Hunt.QuestRangeCount = 1;
        // The target and the values below come back in event 20171 for reward 11, while its name,
        // status and counts come from the message.
        Hunt.Targets.AddItem(FQvOneDayRewardTarget{100, -200, 30, 1.f});
        Hunt.Items.AddItem(FQvOneDayRewardItem{57, 3});
        Hunt.Items.AddItem(FQvOneDayRewardItem{58, 1});
        Hunt.ResetPeriod = 1;
        Hunt.NewEvent = 1;
        Hunt.MinLevel = 20;
        Hunt.MaxLevel = 99;
        // The days are numbered from 0 in the event: two entries give CanConditionDayCount=2,
        // CanConditionDay0=6 and CanConditionDay1=7.
        Hunt.ConditionDays.AddItem(6);
        Hunt.ConditionDays.AddItem(7);
        GQvGameData->SetOneDayRewardData(11, Hunt);
        // Just the quest range is set, so the event for reward 12 shows the defaults: a zero
        // target, zero levels and a day count of 0 with no day keys after it.
        FQvOneDayRewardData Gather;
        Gather.QuestRangeCount = 1;
        GQvGameData->SetOneDayRewardData(12, Gather);
    }
};

TEST_F(TodoListTest, EntriesPagesAndRewardsRaiseTheirKeysInOrder)
{
    // Both list receivers raise 20161 but with different keys: the fourth value is the time for a
    // recommendation and the level for an inzone. Reward 13 has no record, so its 20171 comes
    // without keys. In the last case 20177 comes before 20176, and 0x100000007 keeps its low 32
    // bits, 7.
    PlayCases({
        {TEXT("OnReceiveTodoListStartOption"), {}, {TEXT("20160")}},
        {TEXT("OnReceiveTodoListRecommand"),
         {1, TEXT("q7"), TEXT("Ruins"), TEXT("20:00"), TEXT("40-50"), TEXT("2/5"), 3},
         {TEXT("20161 listType=1 typeID=|q7| name=|Ruins| time=|20:00| level=|40-50| progress=|2/5| priority=3")}},
        {TEXT("OnReceiveTodoListInzone"),
         {2, TEXT("z3"), TEXT("Crypt"), TEXT("60"), TEXT("daily"), TEXT("1-7"), 1},
         {TEXT("20161 listType=2 typeID=|z3| name=|Crypt| level=|60| enterInfo=|daily| personNum=|1-7| priority=1")}},
        {TEXT("OnReceiveTodoListHTML"), {2, TEXT("z3"), TEXT("<html>Go</html>")},
         {TEXT("20162 listType=2 typeID=|z3| html=|<html>Go</html>|")}},
        {TEXT("OnReceiveOneDayRewardListStart"), {1, 3, 10, 20, 30},
         {TEXT("20170 UseInzone=1 ServerDay=3 DayRemainTime=10 WeekRemainTime=20 MonthRemainTime=30")}},
        {TEXT("OnReceiveOneDayRewardList"), {5, 11, TEXT("Hunt"), 1, 2, 4},
         {TEXT("20171 serverID=5 rewardID=11 rewardName=|Hunt| rewardStatus=1 CurrentCount=2 MaxCount=4 "
               "ShowQuestRange=1 TargetX=100.000000 TargetY=-200.000000 TargetZ=30.000000 ResetPeriod=1 "
               "CanConditionLvMin=20 CanConditionLvMax=99 NewEvent=1 CanConditionDayCount=2 CanConditionDay0=6 "
               "CanConditionDay1=7")}},
        {TEXT("OnReceiveOneDayRewardList"), {5, 12, TEXT("Gather"), 0, 0, 1},
         {TEXT("20171 serverID=5 rewardID=12 rewardName=|Gather| rewardStatus=0 CurrentCount=0 MaxCount=1 "
               "ShowQuestRange=1 TargetX=0.000000 TargetY=0.000000 TargetZ=0.000000 ResetPeriod=0 "
               "CanConditionLvMin=0 CanConditionLvMax=0 NewEvent=0 CanConditionDayCount=0")}},
        {TEXT("OnReceiveOneDayRewardList"), {5, 13, TEXT("Unknown"), 0, 0, 1}, {TEXT("20171")}},
        {TEXT("OnReceiveConnectedTimeAndGettableReward"), {30, 2, 40, 1, SQWORD(0x100000007LL)},
         {TEXT("20177 rewardCount=2"),
          TEXT("20176 accessTime=30 rewardCount=2 QTAccessTime=40 QTRewardCount=1 NewYearEventAccessTime=7")}},
    });
}

TEST_F(TodoListTest, ARewardsItemListIsReplayedFromTheGameData)
{
    // The list is framed by 20173 and 20175 with one 20174 per item. Reward 13 gives the frame
    // with nothing between, so a window still learns that the list has ended.
    Console->RequestOneDayRewardItemList(11);
    Console->RequestOneDayRewardItemList(13);
    EXPECT_TEXT_EQ(TakeLines(), Lines({TEXT("20173"), TEXT("20174 classID=57 itemCount=3"),
                                       TEXT("20174 classID=58 itemCount=1"), TEXT("20175"), TEXT("20173"),
                                       TEXT("20175")}));
    EXPECT_EQ(Requests().Num(), 0);
}

TEST_F(TodoListTest, TheWindowIsUsedOnlyWhereTheServerTypesSwitchSaysSo)
{
    struct FCase
    {
        INT ServerType;
        UBOOL bLive, bVintrel;
        INT Expected;
    };
    // Type 1 follows the live switch and type 2 the Vintrel one. Their rows set the two switches
    // to opposite values, so reading the wrong one fails. Types 3 and 0 give 0 even with both
    // switches on.
    for (const FCase& Case : {FCase{1, 1, 0, 1}, FCase{1, 0, 1, 0}, FCase{2, 0, 1, 1}, FCase{2, 1, 0, 0},
                              FCase{3, 1, 1, 0}, FCase{0, 1, 1, 0}})
    {
        GQvServerType = Case.ServerType;
        GQvUseTodoListLive = Case.bLive;
        GQvUseTodoListVintrel = Case.bVintrel;
        EXPECT_EQ(NConsoleWnd::IsUseTodoList(), Case.Expected) << Case.ServerType;
    }
}

TEST_F(TodoListTest, RequestsSendTheirValues)
{
    // The two keys are ordered: 4, 9 finds reward 11, while 9, 4 has no entry and gives 0.
    Shop().SetOnedayRewardId(4, 9, 11);
    EXPECT_EQ(Console->FindIdToOnedayRewardId(4, 9), 11);
    EXPECT_EQ(Console->FindIdToOnedayRewardId(9, 4), 0);
    // Three of the calls share RequestTodoList and differ in the list type sent first; the one-day
    // reward call sends 0 as its second value.
    SendCases({
        {[](NConsoleWnd& C) { C.RequestTodoListRecommand(1, 5); }, TEXT("RequestTodoList 1|5")},
        {[](NConsoleWnd& C) { C.RequestTodoListInzone(2, 6); }, TEXT("RequestTodoList 2|6")},
        {[](NConsoleWnd& C) { C.RequestTodoListHTML(2, 7); }, TEXT("RequestTodoListHTML 2|7")},
        {[](NConsoleWnd& C) { C.RequestTodoListOneDayReward(3); }, TEXT("RequestTodoList 3|0")},
        {[](NConsoleWnd& C) { C.RequestOneDayRewardReceive(11); }, TEXT("RequestOneDayRewardReceive 11")},
    });
}
