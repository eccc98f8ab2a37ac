// The dynamic content receivers: quests started once per id from the game data, events chosen by
// the quest's kind, progress and time alarms shown once each as screen messages, the zone quest
// ranking with the player's (or the party leader's) rows, and messages for unknown ids ignored.
#include "ContentsTest.h"

#include "GameData/NCDataManager.h"
#include "GameData/NCPartyMemberInfo.h"
#include "GameData/NDynamicQuestManager.h"
#include "Handlers/HtmlEventIDs.h"
#include "UserRecord.h"
#include "WorldPlayer.h"
#include "WorldView.h"

// Gives each test the same quest data and listens to the campaign and zone quest events together,
// so an event of the wrong kind shows up as an unexpected line. Player and PlayerBody are used by
// the ranking tests, which need a player with a name and a pawn.
class DynamicContentsTest : public ContentsTest
{
protected:
    void SetUp() override
    {
        ContentsTest::SetUp();
        Recorder.Listen({CampaignStartEvent, ZoneQuestStartEvent, CampaignProgressEvent, ZoneQuestProgressEvent,
                         CampaignFinishEvent, ZoneQuestFinishEvent, CampaignRewardStartEvent, ZoneQuestRewardStartEvent,
                         CampaignResultEvent, ZoneQuestResultEvent, ExShowScreenMessageEvent});
        // Content 100 (step 1) with goal 31, a time alarm at 10 minutes and a progress alarm at half.
        FQvDynamicContentData Content;
        Content.Goals.AddItem(FQvDynamicQuestGoalData{31, TEXT("Kill")});
        Content.Goals.AddItem(FQvDynamicQuestGoalData{32, TEXT("Guard")});
        Content.TimeAlarms.AddItem(FQvDynamicQuestAlarmData{100, 10, TEXT("Ten minutes")});
        // The alarm is tied to goal 31 and set at 50 percent of that goal's value; progress on
        // goal 32 has no alarm.
        Content.ProgressAlarms.AddItem(FQvDynamicQuestAlarmData{31, 50, TEXT("Half")});
        GQvGameData->SetDynamicContentData(100, 1, Content);
        GQvGameData->SetDynamicContentData(200, 1, Content);
        // The same content is stored under three keys. Ids 100 and 200 have step 1, so one can be
        // started as a campaign and the other as a zone quest, and 300 has step 0 for the test of
        // that special case. Id 400 is left without data on purpose by the tests that need an
        // unknown quest.
        GQvGameData->SetDynamicContentData(300, 0, Content);
    }

    void TearDown() override
    {
        // The world view holds the address of Player, which is a member of this fixture, so the
        // entry is removed before the fixture is destroyed. This also runs for tests that did not
        // register the player.
        Engine.GetWorldView()->Users.Remove(Player.ID);
        ContentsTest::TearDown();
    }

    // Makes the fixture's user the current player: the record supplies the name compared with the
    // ranking, and the pawn leads to the record through the same id. The two ids must match, or
    // the ranking finds no record.
    void BecomePlayer(const TCHAR* Name)
    {
        Player.ID = 21;
        Player.Name = Name;
        Engine.GetWorldView()->Users.Set(Player.ID, &Player);
        PlayerBody.Place(Engine, Player.ID);
    }

    static NDynamicQuestManager& Quests() { return *NDynamicQuestManager::GetObj(); }

    User Player;
    FWorldPlayerPawn PlayerBody;
};

TEST_F(DynamicContentsTest, StartsAddAQuestOncePerIdAndOnlyWithGameData)
{
    // An id is shared by both kinds: once 100 runs as a campaign, a zone quest start for 100
    // raises nothing. Id 400 has no game data, so its start neither raises an event nor adds a
    // quest.
    PlayCases({
        {TEXT("OnReceiveCampaignStart"), {100, 1}, {TEXT("5210 ID=100 STEP=1")}},
        {TEXT("OnReceiveCampaignStart"), {100, 1}, {}},
        {TEXT("OnReceiveZoneQuestStart"), {100, 1}, {}},
        {TEXT("OnReceiveZoneQuestStart"), {200, 1}, {TEXT("5220 ID=200 STEP=1")}},
        {TEXT("OnReceiveCampaignStart"), {400, 1}, {}},
    });
    // Shows that the rejected zone quest start did not replace the campaign under the same id.
    EXPECT_TRUE(Quests().GetDynamicQuest(100)->IsCampaignContent());
    EXPECT_TRUE(Quests().GetDynamicQuest(200)->IsZoneQuestContent());
    EXPECT_EQ(Quests().GetDynamicQuest(400), nullptr);
}

TEST_F(DynamicContentsTest, AStepZeroQuestIsAddedButNeverFoundAgain)
{
    // The second start raises its event again because the lookup does not find the first quest.
    // For the same reason the reward and finish messages raise nothing.
    PlayCases({
        {TEXT("OnReceiveCampaignStart"), {300, 0}, {TEXT("5210 ID=300 STEP=0")}},
        {TEXT("OnReceiveCampaignStart"), {300, 0}, {TEXT("5210 ID=300 STEP=0")}},
        {TEXT("OnReceiveDynamicContentRewardStart"), {300, 0}, {}},
        {TEXT("OnReceiveDynamicContentFinish"), {300, 0}, {}},
    });
    // Both starts added an entry, and the finish removed neither.
    EXPECT_EQ(Quests().GetCount(), 2);
}

TEST_F(DynamicContentsTest, ProgressEventsCarryTheStoredStateAndGoalsByKind)
{
    // The first update sets goal 32, the second in the list, to 5 of 20, and state code 2 becomes
    // 3. The second update names goal 99, which the quest lacks, so neither the state nor the
    // goals change. Quest 200 gets no update and still reports STATE=0, which shows that progress
    // is kept per quest. The repeated finish of 100 raises nothing because the first one removed
    // it.
    Play(TEXT("OnReceiveCampaignStart"), {100, 1});
    Play(TEXT("OnReceiveZoneQuestStart"), {200, 1});
    // Drops the two start events so that the cases below see only their own lines.
    TakeLines();
    // State codes 0 to 3 become 1 to 4; a code past them (here 0x104, whose low byte is 4) keeps it.
    PlayCases({
        {TEXT("OnUpdateDynamicContentProgressInfo"), {100, 0, 2, 32, 5, 20}, {}},
        {TEXT("OnUpdateDynamicContentProgressInfo"), {100, 0, 0x104, 99, 1, 0}, {}},
        {TEXT("OnReceiveDynamicContentProgressInfo"), {100, 1, 40, 1200},
         {TEXT("5230 ID=100 STEP=1 STATE=3 ParticipantsCnt=40 RemainTimeInSec=1200 GoalCnt=2 CurValue_0=0 "
               "GoalValue_0=0 CurValue_1=5 GoalValue_1=20")}},
        {TEXT("OnReceiveDynamicContentProgressInfo"), {200, 1, 3, 1200},
         {TEXT("5240 ID=200 STEP=1 STATE=0 ParticipantsCnt=3 RemainTimeInSec=1200 GoalCnt=2 CurValue_0=0 "
               "GoalValue_0=0 CurValue_1=0 GoalValue_1=0")}},
        {TEXT("OnReceiveDynamicContentProgressInfo"), {999, 1, 3, 1200}, {}},
        {TEXT("OnReceiveDynamicContentRewardStart"), {100, 1}, {TEXT("5270 ID=100 STEP=1")}},
        {TEXT("OnReceiveDynamicContentRewardStart"), {200, 1}, {TEXT("5280 ID=200 STEP=1")}},
        {TEXT("OnReceiveDynamicContentFinish"), {100, 1}, {TEXT("5250 ID=100 STEP=1")}},
        {TEXT("OnReceiveDynamicContentFinish"), {200, 1}, {TEXT("5260 ID=200 STEP=1")}},
        {TEXT("OnReceiveDynamicContentFinish"), {100, 1}, {}},
    });
    EXPECT_EQ(Quests().GetDynamicQuest(100), nullptr);
    EXPECT_EQ(Quests().GetDynamicQuest(200), nullptr);
}

TEST_F(DynamicContentsTest, AFinishedEventContentIsRemovedWithoutAnEvent)
{
    auto* Event = new EventContent;
    Event->ID = 500;
    Event->Step = 1;
    // Added straight to the manager, since the fixture has no game data for 500. The manager is
    // given the raw pointer, and the test does not delete it.
    Quests().AddDynamicQuest(Event);
    PlayCases({
        {TEXT("OnReceiveDynamicContentProgressInfo"), {500, 1, 3, 60}, {}},
        {TEXT("OnReceiveDynamicContentFinish"), {500, 1}, {}},
    });
    EXPECT_EQ(Quests().GetDynamicQuest(500), nullptr);
}

TEST_F(DynamicContentsTest, AlarmsAreShownOnceWhenTheirThresholdIsReached)
{
    // One quest runs through both alarms. The percentages are 49, not measured, 50 and 90: the
    // message appears at 50 and is not repeated at 90. The minutes are 660 / 60 = 11, 659 / 60 =
    // 10 and 59 / 60 = 0: the alarm comes at 10 and is not repeated at 0. The progress event is
    // raised each time, ahead of the alarm's screen message.
    Play(TEXT("OnReceiveCampaignStart"), {100, 1});
    TakeLines();
    PlayCases({
        // 49 of 100 is below half; a goal value of 0 measures nothing.
        {TEXT("OnUpdateDynamicContentProgressInfo"), {100, 0, 1, 31, 49, 100}, {}},
        {TEXT("OnUpdateDynamicContentProgressInfo"), {100, 0, 1, 31, 60, 0}, {}},
        {TEXT("OnUpdateDynamicContentProgressInfo"), {100, 0, 1, 31, 50, 100}, {*AlarmLine(TEXT("Half"))}},
        {TEXT("OnUpdateDynamicContentProgressInfo"), {100, 0, 1, 31, 90, 100}, {}},
        // 659 seconds are 10 minutes; 660 are 11.
        {TEXT("OnReceiveDynamicContentProgressInfo"), {100, 1, 1, 660},
         {TEXT("5230 ID=100 STEP=1 STATE=2 ParticipantsCnt=1 RemainTimeInSec=660 GoalCnt=2 CurValue_0=90 "
               "GoalValue_0=100 CurValue_1=0 GoalValue_1=0")}},
        {TEXT("OnReceiveDynamicContentProgressInfo"), {100, 1, 1, 659},
         {TEXT("5230 ID=100 STEP=1 STATE=2 ParticipantsCnt=1 RemainTimeInSec=659 GoalCnt=2 CurValue_0=90 "
               "GoalValue_0=100 CurValue_1=0 GoalValue_1=0"),
          *AlarmLine(TEXT("Ten minutes"))}},
        {TEXT("OnReceiveDynamicContentProgressInfo"), {100, 1, 1, 59},
         {TEXT("5230 ID=100 STEP=1 STATE=2 ParticipantsCnt=1 RemainTimeInSec=59 GoalCnt=2 CurValue_0=90 "
               "GoalValue_0=100 CurValue_1=0 GoalValue_1=0")}},
    });
    // A null alarm must be accepted and print nothing.
    Console->PrintDynamicQuestAlarmScreenMsg(nullptr);
    EXPECT_EQ(Recorder.Lines().Num(), 0);
}

// Only a goal of 0 measures nothing: a negative goal gives the percent of its own sign rule, and a
// count far past its goal cannot overflow the percent.
TEST_F(DynamicContentsTest, ANegativeGoalMeasuresProgressToo)
{
    Play(TEXT("OnReceiveCampaignStart"), {100, 1});
    // A second quest is needed because the alarm of quest 100 is used up once shown; quest 200 has
    // the same content but its own alarm state.
    Play(TEXT("OnReceiveZoneQuestStart"), {200, 1});
    TakeLines();
    // -10 of -100 is 10 percent and stays silent, while -50 of -100 is 50 and shows the alarm. 90
    // of -100 is -90, below the threshold. The last case would need 2147483647 * 100, which does
    // not fit in 32 bits; a wrapped product would be -100 and miss the alarm.
    PlayCases({
        {TEXT("OnUpdateDynamicContentProgressInfo"), {100, 0, 1, 31, -10, -100}, {}},
        {TEXT("OnUpdateDynamicContentProgressInfo"), {100, 0, 1, 31, -50, -100}, {*AlarmLine(TEXT("Half"))}},
        {TEXT("OnUpdateDynamicContentProgressInfo"), {200, 0, 1, 31, 90, -100}, {}},
        {TEXT("OnUpdateDynamicContentProgressInfo"), {200, 0, 1, 31, 2147483647, 1}, {*AlarmLine(TEXT("Half"))}},
    });
}

TEST_F(DynamicContentsTest, CampaignResultListsTheNames)
{
    // No quest is started first, so the result must not depend on a running one. A count of 0 is
    // still raised, with no name keys.
    PlayCases({
        {TEXT("OnReceiveCampaignResult"), {100, 1, 2, TEXT("Aldo"), TEXT("Bree")},
         {TEXT("5301 ID=100 STEP=1 ListCnt=2 Name_0=|Aldo| Name_1=|Bree|")}},
        {TEXT("OnReceiveCampaignResult"), {100, 1, 0}, {TEXT("5301 ID=100 STEP=1 ListCnt=0")}},
    });
}

TEST_F(DynamicContentsTest, ZoneQuestRankingMarksEachOfThePlayersRows)
{
    // Without the player's record nothing is raised.
    PlayCases({{TEXT("OnReceiveZoneQuestResult"), {200, 1, 1, TEXT("Aldo"), 1, 5, 1, 1, 1, 6}, {}}});
    // The same kind of message raised nothing just before, so from here on the difference is the
    // player's record.
    BecomePlayer(TEXT("Aldo"));
    // After the names come three lists, each led by its own count: standard 5, 4, 3, extra 3, 1, 2
    // and total 8, 5, 5. The player's keys go in front of each matching row, so rows 1 and 3 both
    // add them; "aldo" does not match, as case counts. In the second message there are two names
    // but one standard point, so one row is raised while ListCnt stays 2.
    PlayCases({
        {TEXT("OnReceiveZoneQuestResult"),
         {200, 1, 3, TEXT("Aldo"), TEXT("aldo"), TEXT("Aldo"), 3, 5, 4, 3, 3, 3, 1, 2, 3, 8, 5, 5},
         {TEXT("5302 ID=200 STEP=1 ListCnt=3 MyName=|Aldo| MyStandardPoint=5 MyExtraPoint=3 MyTotalPoint=8 "
               "MyRanking=1 Name_0=|Aldo| StandardPoint_0=5 ExtraPoint_0=3 TotalPoint_0=8 Name_1=|aldo| "
               "StandardPoint_1=4 ExtraPoint_1=1 TotalPoint_1=5 MyName=|Aldo| MyStandardPoint=3 MyExtraPoint=2 "
               "MyTotalPoint=5 MyRanking=3 Name_2=|Aldo| StandardPoint_2=3 ExtraPoint_2=2 TotalPoint_2=5")}},
        // Lists of unequal length: only the rows all four describe.
        {TEXT("OnReceiveZoneQuestResult"), {200, 1, 2, TEXT("Bree"), TEXT("Cato"), 1, 5, 2, 1, 1, 2, 6, 2},
         {TEXT("5302 ID=200 STEP=1 ListCnt=2 Name_0=|Bree| StandardPoint_0=5 ExtraPoint_0=1 TotalPoint_0=6")}},
    });
}

TEST_F(DynamicContentsTest, ZoneQuestRankingTakesTheRecordOfThePlayersOwnPawn)
{
    // The player drives a vehicle (id 30) whose driver is the character "Aldo" (id 21).
    Player.ID = 21;
    Player.Name = TEXT("Aldo");
    Engine.GetWorldView()->Users.Set(Player.ID, &Player);
    APawn DriverPawn;
    DriverPawn.ObjectID = Player.ID;
    // The player's pawn is the vehicle, so the ranking must look up id 30 and not the driver's id
    // 21.
    FWorldPlayerPawn VehicleBody(Engine, 30);
    VehicleBody.Pawn.bVehicleClass = 1;
    VehicleBody.Pawn.Driver = &DriverPawn;
    // Without a record for the vehicle nothing is raised.
    PlayCases({{TEXT("OnReceiveZoneQuestResult"), {200, 1, 1, TEXT("Aldo"), 1, 5, 1, 3, 1, 8}, {}}});
    // The vehicle's record names the player "Wagon": the driver's row is not the player's.
    User Vehicle;
    Vehicle.ID = 30;
    Vehicle.Name = TEXT("Wagon");
    Engine.GetWorldView()->Users.Set(Vehicle.ID, &Vehicle);
    // The row named Aldo belongs to the driver and gets no MyName keys, because the player's name
    // is now Wagon. Following the driver to his record would add them.
    PlayCases({{TEXT("OnReceiveZoneQuestResult"), {200, 1, 1, TEXT("Aldo"), 1, 5, 1, 3, 1, 8},
                {TEXT("5302 ID=200 STEP=1 ListCnt=1 Name_0=|Aldo| StandardPoint_0=5 ExtraPoint_0=3 TotalPoint_0=8")}}});
    // Vehicle is a local variable whose address is in the world view, so it is taken out before
    // the test returns. Player is removed in TearDown.
    Engine.GetWorldView()->Users.Remove(Vehicle.ID);
}

TEST_F(DynamicContentsTest, ZoneQuestRankingFallsBackToThePartyLeadersRow)
{
    BecomePlayer(TEXT("Aldo"));
    User Leader;
    Leader.ID = 22;
    Leader.Name = TEXT("Cato");
    // This relation is what marks the user as the party's leader; the party member entry below
    // supplies just the id that leads to this record.
    Leader.Relations[0] = User::PartyLeaderRelation;
    Engine.GetWorldView()->Users.Set(Leader.ID, &Leader);
    auto* Member = new NCPartyMemberInfo;
    Member->SetCreatureID(Leader.ID);
    // The member is created with new and handed to the data manager; the test does not delete it.
    Console->GetDataManager()->AddPartyMember(Member);
    // Aldo is in no row, so the leader's row is used in his place. Cato is second, so the keys in
    // front of his row are MyName=|Cato|, points 4, 1 and 5, and MyRanking=2.
    PlayCases({
        {TEXT("OnReceiveZoneQuestResult"), {200, 1, 2, TEXT("Bree"), TEXT("Cato"), 2, 5, 4, 2, 1, 1, 2, 6, 5},
         {TEXT("5302 ID=200 STEP=1 ListCnt=2 Name_0=|Bree| StandardPoint_0=5 ExtraPoint_0=1 TotalPoint_0=6 "
               "Name_1=|Cato| StandardPoint_1=4 ExtraPoint_1=1 TotalPoint_1=5 MyName=|Cato| MyStandardPoint=4 "
               "MyExtraPoint=1 MyTotalPoint=5 MyRanking=2")}},
    });
    // Leader is local to this test, so its address must leave the world view before it goes out of
    // scope.
    Engine.GetWorldView()->Users.Remove(Leader.ID);
}
