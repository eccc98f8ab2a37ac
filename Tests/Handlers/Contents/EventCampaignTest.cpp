// The event campaign receivers: one quest per (id, step, goal group) started from the game data,
// its own events with the goal group's key, progress and time alarms shown once each, the result
// list, and the account premium level raised in every console state but the game's.
#include "ContentsTest.h"

#include "GameData/NDynamicQuestManager.h"
#include "Handlers/HtmlEventIDs.h"

// Sets up one event content with two goal groups before each test. The recorder also listens to
// CampaignProgressEvent, so a progress event of the ordinary campaign kind would be noticed as an
// extra line.
class EventCampaignTest : public ContentsTest
{
protected:
    void SetUp() override
    {
        ContentsTest::SetUp();
        Recorder.Listen({AccountPremiumLevelEvent, EventCampaignStartEvent, EventCampaignProgressEvent,
                         EventCampaignFinishEvent, EventCampaignResultEvent, CampaignProgressEvent,
                         ExShowScreenMessageEvent});
        // Content 100 at step 1 with two goal groups: the first with goals 31 and 32, a time alarm
        // at 10 minutes and a progress alarm of goal 31 at half; the second with goal 41 only.
        FQvDynamicQuestGoalGroup First;
        First.Goals.AddItem(FQvDynamicQuestGoalData{31, TEXT("Gather")});
        First.Goals.AddItem(FQvDynamicQuestGoalData{32, TEXT("Deliver")});
        First.TimeAlarms.AddItem(FQvDynamicQuestAlarmData{100, 10, TEXT("Ten minutes")});
        First.ProgressAlarms.AddItem(FQvDynamicQuestAlarmData{31, 50, TEXT("Half")});
        FQvDynamicQuestGoalGroup Second;
        Second.Goals.AddItem(FQvDynamicQuestGoalData{41, TEXT("Defend")});
        FQvEventContentData Content;
        Content.Name = TEXT("Harvest Festival");
        // The position in this list is the goal group number used in the messages: First is group
        // 0 and Second is group 1. Swapping the two lines would change what the tests expect.
        Content.GoalGroups.AddItem(First);
        Content.GoalGroups.AddItem(Second);
        // Stored under id 100 and step 1 alone, so starts for step 2 or id 400 find no data.
        GQvGameData->SetEventContentData(100, 1, Content);
    }

    static NDynamicQuestManager& Quests() { return *NDynamicQuestManager::GetObj(); }
};

TEST_F(EventCampaignTest, StartsAddOneQuestPerGoalGroupTheGameDataHas)
{
    // A repeated start of group 0 is ignored, yet group 1 of the same id and step is a quest of
    // its own. Group 2 lies past the two groups of the game data, so it raises nothing and adds no
    // quest.
    PlayCases({
        {TEXT("OnReceiveEventCampaignStart"), {100, 1, 0}, {TEXT("9500 ID=100 STEP=1 GOALGROUPID=0")}},
        {TEXT("OnReceiveEventCampaignStart"), {100, 1, 0}, {}},
        {TEXT("OnReceiveEventCampaignStart"), {100, 1, 1}, {TEXT("9500 ID=100 STEP=1 GOALGROUPID=1")}},
        {TEXT("OnReceiveEventCampaignStart"), {100, 1, 2}, {}},
        {TEXT("OnReceiveEventCampaignStart"), {100, 2, 0}, {}},
        {TEXT("OnReceiveEventCampaignStart"), {400, 1, 0}, {}},
    });
    EXPECT_EQ(Quests().GetCount(), 2);
    const DynamicQuest* Second = Quests().GetDynamicQuestGroup(100, 1, 1);
    ASSERT_NE(Second, nullptr);
    EXPECT_TRUE(Second->IsEventContent());
    // Stops the test if the goal list has another length, so that the next line does not read a
    // missing element. Goal 41 there shows that the quest took its goals from the second group,
    // not the first.
    ASSERT_EQ(Second->Goals.Num(), 1);
    EXPECT_EQ(Second->Goals[0]->GoalID, 41);
}

TEST_F(EventCampaignTest, ProgressIsStoredPerGoalGroupAndRaisedWithItsGoals)
{
    // Two groups run side by side to show that an update reaches one of them. For group 0, code
    // 0x1FF has the low byte 0xFF, which is -1 as a signed byte: state 3 is kept, but the goal
    // still moves from 5 to 6. For group 1, code 0 becomes state 1 and goal 41 gets 7 of 9. Group
    // 7 has no quest, so neither its update nor its progress message has an effect.
    Play(TEXT("OnReceiveEventCampaignStart"), {100, 1, 0});
    Play(TEXT("OnReceiveEventCampaignStart"), {100, 1, 1});
    // Drops the start events so that the cases below see just their own lines.
    TakeLines();
    PlayCases({
        // State code 2 is state 3 (a code of 0x1FF, low byte -1, keeps it); the update has no event.
        {TEXT("OnUpdateEventCampaignProgressInfo"), {100, 1, 0, 2, 32, 5, 20}, {}},
        {TEXT("OnUpdateEventCampaignProgressInfo"), {100, 1, 0, 0x1FF, 32, 6, 20}, {}},
        {TEXT("OnUpdateEventCampaignProgressInfo"), {100, 1, 1, 0, 41, 7, 9}, {}},
        {TEXT("OnUpdateEventCampaignProgressInfo"), {100, 1, 7, 0, 41, 8, 9}, {}},
        {TEXT("OnReceiveEventCampaignProgressInfo"), {100, 1, 0, 40, 1200},
         {TEXT("9510 ID=100 STEP=1 GOALGROUPID=0 STATE=3 ParticipantsCnt=40 RemainTimeInSec=1200 GoalCnt=2 "
               "CurValue_0=0 GoalValue_0=0 CurValue_1=6 GoalValue_1=20")}},
        {TEXT("OnReceiveEventCampaignProgressInfo"), {100, 1, 1, 3, 1200},
         {TEXT("9510 ID=100 STEP=1 GOALGROUPID=1 STATE=1 ParticipantsCnt=3 RemainTimeInSec=1200 GoalCnt=1 "
               "CurValue_0=7 GoalValue_0=9")}},
        {TEXT("OnReceiveEventCampaignProgressInfo"), {100, 1, 7, 3, 1200}, {}},
        // As a dynamic content of its id alone an event campaign raises nothing.
        {TEXT("OnReceiveDynamicContentProgressInfo"), {100, 1, 3, 1200}, {}},
    });
}

TEST_F(EventCampaignTest, AlarmsAreShownOnceWhenTheirThresholdIsReached)
{
    // Group 0 is the one with alarms. Its progress goes from 49 percent to 50, which shows the
    // message, and then to 90, which does not repeat it. The time goes from 11 minutes to 10,
    // which shows it, and then to 0 for 30 seconds, again without a repeat. State code 1 is
    // reported as STATE=2 throughout.
    Play(TEXT("OnReceiveEventCampaignStart"), {100, 1, 0});
    TakeLines();
    PlayCases({
        // 49 of 100 is below half; a goal value of 0 measures nothing.
        {TEXT("OnUpdateEventCampaignProgressInfo"), {100, 1, 0, 1, 31, 49, 100}, {}},
        {TEXT("OnUpdateEventCampaignProgressInfo"), {100, 1, 0, 1, 31, 60, 0}, {}},
        {TEXT("OnUpdateEventCampaignProgressInfo"), {100, 1, 0, 1, 31, 50, 100}, {*AlarmLine(TEXT("Half"))}},
        {TEXT("OnUpdateEventCampaignProgressInfo"), {100, 1, 0, 1, 31, 90, 100}, {}},
        // 660 seconds are 11 minutes, 659 are 10.
        {TEXT("OnReceiveEventCampaignProgressInfo"), {100, 1, 0, 1, 660},
         {TEXT("9510 ID=100 STEP=1 GOALGROUPID=0 STATE=2 ParticipantsCnt=1 RemainTimeInSec=660 GoalCnt=2 "
               "CurValue_0=90 GoalValue_0=100 CurValue_1=0 GoalValue_1=0")}},
        {TEXT("OnReceiveEventCampaignProgressInfo"), {100, 1, 0, 1, 659},
         {TEXT("9510 ID=100 STEP=1 GOALGROUPID=0 STATE=2 ParticipantsCnt=1 RemainTimeInSec=659 GoalCnt=2 "
               "CurValue_0=90 GoalValue_0=100 CurValue_1=0 GoalValue_1=0"),
          *AlarmLine(TEXT("Ten minutes"))}},
        {TEXT("OnReceiveEventCampaignProgressInfo"), {100, 1, 0, 1, 30},
         {TEXT("9510 ID=100 STEP=1 GOALGROUPID=0 STATE=2 ParticipantsCnt=1 RemainTimeInSec=30 GoalCnt=2 "
               "CurValue_0=90 GoalValue_0=100 CurValue_1=0 GoalValue_1=0")}},
    });
}

TEST_F(EventCampaignTest, AFinishRemovesOnlyItsGoalGroup)
{
    Play(TEXT("OnReceiveEventCampaignStart"), {100, 1, 0});
    Play(TEXT("OnReceiveEventCampaignStart"), {100, 1, 1});
    TakeLines();
    // Group 5 matches no quest. Group 0 raises its finish event the first time and nothing the
    // second, because the quest is gone by then.
    PlayCases({
        {TEXT("OnReceiveEventCampaignFinish"), {100, 1, 5}, {}},
        {TEXT("OnReceiveEventCampaignFinish"), {100, 1, 0}, {TEXT("9520 ID=100 STEP=1 GOALGROUPID=0")}},
        {TEXT("OnReceiveEventCampaignFinish"), {100, 1, 0}, {}},
    });
    EXPECT_EQ(Quests().GetDynamicQuestGroup(100, 1, 0), nullptr);
    const DynamicQuest* Remaining = Quests().GetDynamicQuestGroup(100, 1, 1);
    ASSERT_NE(Remaining, nullptr);
    // Finishing group 0 must not deactivate the other quest with the same id and step.
    EXPECT_TRUE(Remaining->IsActive());
    EXPECT_EQ(Quests().GetCount(), 1);
}

TEST_F(EventCampaignTest, TheResultListsTheNamesWithoutLookingUpTheQuest)
{
    // No quest has been started, and the second case even uses an id without game data, yet its
    // empty list is raised. The third case promises two names and holds one, so nothing is raised,
    // not even with the name that did arrive.
    PlayCases({
        {TEXT("OnReceiveEvnetCampaignResult"), {100, 1, 0, 2, TEXT("Aldo"), TEXT("Bree")},
         {TEXT("9530 ID=100 STEP=1 GOALGROUPID=0 ListCnt=2 Name_0=|Aldo| Name_1=|Bree|")}},
        {TEXT("OnReceiveEvnetCampaignResult"), {400, 2, 3, 0}, {TEXT("9530 ID=400 STEP=2 GOALGROUPID=3 ListCnt=0")}},
        {TEXT("OnReceiveEvnetCampaignResult"), {100, 1, 0, 2, TEXT("Aldo")}, {}},
    });
}

TEST_F(EventCampaignTest, ThePremiumLevelIsRaisedOutsideTheGame)
{
    for (const QvConsoleState State : {QCS_None, QCS_Login, QCS_CharacterSelect, QCS_BeautyShop, QCS_TrainingRoom})
    {
        // Set before each case because the receiver decides by the console's current state; the
        // same level 2 is sent each time, so the state is all that varies.
        Console->SetState(State);
        PlayCases({{TEXT("ReceiveAccountPremiumLevel"), {2}, {TEXT("3028 premiumLevel=2")}}});
    }
    // The same message as in the loop, now in the game state, must raise no event.
    Console->SetState(QCS_Game);
    PlayCases({{TEXT("ReceiveAccountPremiumLevel"), {2}, {}}});
}
