// The Darede cube record, AI timer and dominion war receivers: keys by table, owned dominions
// numbered from 1 (with the count only in the dominion information), empty texts kept as keys,
// records relayed one for one, and the requests.
#include "ContentsTest.h"

// Subscribes the recorder to the cube record, AI timer and dominion war events, so that the tests
// can compare what the receivers raise, and in which order, as text lines.
class DominionWarTest : public ContentsTest
{
protected:
    void SetUp() override
    {
        ContentsTest::SetUp();
        Recorder.Listen({DaredeCubeRecordBeginEvent, DaredeCubeRecordItemEvent, DaredeCubeRecordEndEvent,
                         DaredeCubeRecordMyItemEvent, DaredeCubeRecordRetireEvent, AITimerEvent,
                         DominionWarJoinListStartEvent, DominionWarJoinListEnemyEvent, DominionWarJoinListEndEvent,
                         DominionInfoCntEvent, DominionInfoEvent, DominionsOwnPosEvent, DominionWarChannelSetEvent,
                         DominionWarStartEvent, DominionWarEndEvent});
    }
};

TEST_F(DominionWarTest, ReceiversRaiseTheirKeys)
{
    // The owned dominion list sits in the middle of the dominion information, so its count decides
    // where the date is read. With 1, 82, 1700000000 the id is 82 and the date follows it; with 0,
    // 0 there are no ids and the second 0 is already the date. The enemy information reads its
    // list the same way, but its count is not raised: 84, 2, 85, 86 gives ids 1 and 2, and 84, 0
    // gives the enemy id alone.
    PlayCases({
        {TEXT("OnAITimerEvent"), {5, 9, 1, 0, TEXT("a"), TEXT(""), TEXT("c"), TEXT(""), TEXT(""), TEXT("f")},
         {TEXT("3550 UserID=5 EventID=9 Ask=1 Reply=0 Param1=|a| Param2=|| Param3=|c| Param4=|| Param5=|| "
               "Param6=|f|")}},
        {TEXT("OnShowDominionWarJoinListStart"),
         {81, TEXT("Oak"), TEXT("Aldo"), TEXT(""), 3, 40, 1700000000, 1690000000, 82, 83, 1, 2},
         {TEXT("3570 DominionID=81 ClanName=|Oak| ClanMasterName=|Aldo| AllianceName=|| JoinedClanCnt=3 "
               "JoinedUserCnt=40 NextDominionWarDate=1700000000 CurrentDate=1690000000 MyClanJoinDominionID=82 "
               "UserJoinDominionID=83 ImMaster=1 EnemyDominionCnt=2")}},
        {TEXT("OnShowDominionWarJoinListEnemyDominionInfo"), {84, 2, 85, 86},
         {TEXT("3571 enemyDominionID=84 HaveOwnthingDominionID1=85 HaveOwnthingDominionID2=86")}},
        {TEXT("OnShowDominionWarJoinListEnemyDominionInfo"), {84, 0}, {TEXT("3571 enemyDominionID=84")}},
        {TEXT("OnShowDominionWarJoinListEnd"), {}, {TEXT("3572")}},
        {TEXT("OnDominionInfoCnt"), {9}, {TEXT("3590 DominionInfoCnt=9")}},
        {TEXT("OnDominionInfo"), {81, TEXT("Thornvale"), TEXT("Oak"), 1, 82, 1700000000},
         {TEXT("3600 DominionID=81 DominionName=|Thornvale| ClanName=|Oak| DominionsOwnCnt=1 "
               "HaveOwnthingDominionID1=82 NextDate=1700000000")}},
        {TEXT("OnDominionInfo"), {81, TEXT("Thornvale"), TEXT(""), 0, 0},
         {TEXT("3600 DominionID=81 DominionName=|Thornvale| ClanName=|| DominionsOwnCnt=0 NextDate=0")}},
        {TEXT("OnDominionsOwnPos"), {81, -100, 200, -3}, {TEXT("3610 DominionID=81 PosX=-100 PosY=200 PosZ=-3")}},
        {TEXT("OnDominionWarChannelSet"), {2}, {TEXT("3620 DominionWarChannelSet=2")}},
        {TEXT("OnDominionWarStart"), {}, {TEXT("3630")}},
        {TEXT("OnDominionWarEnd"), {}, {TEXT("3640")}},
    });
}

TEST_F(DominionWarTest, DaredeCubeRecordsAreRelayedOneForOneInArrivalOrder)
{
    // The begin message announces 2 records, and the player's own record is then played between
    // the two items. It must come out in that same place, which shows that the receivers neither
    // collect the list until the end message nor sort it.
    Play(TEXT("OnDaredeCubeRecordBegin"), {1, 2});
    Play(TEXT("OnDaredeCubeRecordItem"), {TEXT("Aldo"), 30});
    Play(TEXT("OnDaredeCubeRecordMyItem"), {12});
    Play(TEXT("OnDaredeCubeRecordItem"), {TEXT("Bree"), 20});
    Play(TEXT("OnDaredeCubeRecordEnd"), {});
    Play(TEXT("OnDaredeCubeRecordRetire"), {});
    // Taken once after the six messages, so the comparison covers their order as well as their
    // keys.
    EXPECT_TEXT_EQ(TakeLines(), Lines({TEXT("3470 Status=1 Count=2"), TEXT("3480 Name=|Aldo| KillPoint=30"),
                                       TEXT("3500 KillPoint=12"), TEXT("3480 Name=|Bree| KillPoint=20"),
                                       TEXT("3490"), TEXT("3501")}));
}

TEST_F(DominionWarTest, AnOwnedDominionListLongerThanTheMessageChangesNothing)
{
    // The first message claims 3 owned dominions, but only 82 and 0 follow, too few for three ids
    // and the date. The second claims -1. In both cases the expected list is empty: not even the
    // fields read before the count may be raised, since a partial event would show a dominion with
    // missing entries.
    PlayCases({
        {TEXT("OnDominionInfo"), {81, TEXT("Thornvale"), TEXT("Oak"), 3, 82, 0}, {}},
        {TEXT("OnShowDominionWarJoinListEnemyDominionInfo"), {84, -1}, {}},
    });
}

TEST_F(DominionWarTest, RequestsGoToTheNetworkObject)
{
    // The arguments of a request are written after its name, joined by bars in call order, so 81,
    // 1, 0, 1 must come out as 81|1|0|1. Swapped arguments would show up here.
    SendCases({
        {[](NConsoleWnd& Console) { Console.RequestDominionInfo(); }, TEXT("RequestDominionInfo")},
        {[](NConsoleWnd& Console) { Console.RequestJoinDominionWar(81, 1, 0, 1); },
         TEXT("RequestJoinDominionWar 81|1|0|1")},
        {[](NConsoleWnd& Console) { Console.RequestStartShowDaredeCubeRank(); },
         TEXT("RequestStartShowDaredeCubeRank")},
        {[](NConsoleWnd& Console) { Console.RequestStopShowDaredeCubeRank(); }, TEXT("RequestStopShowDaredeCubeRank")},
    });
}
