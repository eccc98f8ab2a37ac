// The quest data: the one-record cache over the engine's quests, the walk quest by quest, the
// dynamic quests with their goals and alarms, and what the console's reset and restart clear.
#include "../GameDataTest.h"

#include "Globals.h"
#include "GameData/NDynamicQuestManager.h"
#include "GameData/NQuestDataManager.h"

namespace
{
// The tests put quest records into the engine's table or hand dynamic quests to their manager,
// then check what the look-ups, walks and removals answer. Both managers are singletons that the
// base TearDown destroys, so no test sees another's quests or walk position. The quest walk keeps
// its position between calls: GetFirstID starts it and GetNextID moves it on. Dynamic quests are
// built either by Init from the content tables or by hand with just the fields a look-up compares.
void AddQuest(INT QuestID, INT Level)
{
    FQvQuestData Quest;
    Quest.QuestID = QuestID;
    Quest.Level = Level;
    GQvGameData->SetQuestData(Quest);
}

// Makes a quest without Init, so it has no name, goals or alarms. It is allocated with new and the
// tests pass it to AddDynamicQuest without deleting it themselves. The default State of 0 counts
// as unfinished.
template <typename Kind>
Kind* NewQuest(INT ID, INT Step, INT State = 0)
{
    auto* Quest = new Kind;
    Quest->ID = ID;
    Quest->Step = Step;
    Quest->State = State;
    return Quest;
}
}

class FQuestDataTest : public FGameDataTest
{
protected:
    void TearDown() override
    {
        // The server type is a global that emptying the tables does not touch, so a value left by
        // one test would reach the next.
        GQvServerType = 0;
        FGameDataTest::TearDown();
    }
    // Both references are bound when the fixture object is made, before SetUp, and they dangle
    // once the base TearDown has destroyed the singletons.
    NQuestDataManager& Quests = *NQuestDataManager::GetObjPtr();
    NDynamicQuestManager& Dynamic = *NDynamicQuestManager::GetObjPtr();
};

TEST_F(FQuestDataTest, ALookUpAnswersTheEnginesRecordAndAMissAnswersNull)
{
    AddQuest(5, 1);
    const FQvQuestData* First = Quests.GetQuestData(5, 1);
    ASSERT_NE(First, nullptr);
    EXPECT_EQ(Quests.GetQuestData(5, 1), First);
    // The miss comes between two look-ups of quest 5: whatever the one-record cache holds after
    // it, the next look-up must find the right record again.
    EXPECT_EQ(Quests.GetQuestData(6, 1), nullptr);
    GQvServerType = 3;
    EXPECT_EQ(Quests.GetQuestData(5, 1), First);
    // The level is part of the key, so the record remembered for quest 5 at level 1 must not
    // answer for level 2.
    EXPECT_EQ(Quests.GetQuestData(5, 2), nullptr);
}

TEST_F(FQuestDataTest, TheWalkSkipsOnlyConsecutiveRecordsOfOneQuest)
{
    // Without a walk begun by GetFirstID, and on an empty table, the answer is -1.
    EXPECT_EQ(Quests.GetNextID(), -1);
    EXPECT_EQ(Quests.GetFirstID(), -1);
    EXPECT_EQ(Quests.GetNextID(), -1);
    AddQuest(5, 1);
    AddQuest(5, 2);
    AddQuest(7, 1);
    // The table order is now 5, 5, 7, 5. The walk compares each record with the one before it, so
    // it answers 5, 7 and then 5 again; a caller that wants each quest once has to drop repeats
    // itself.
    AddQuest(5, 3);
    EXPECT_EQ(Quests.GetFirstID(), 5);
    EXPECT_EQ(Quests.GetNextID(), 7);
    EXPECT_EQ(Quests.GetNextID(), 5);
    EXPECT_EQ(Quests.GetNextID(), -1);
    // The end is stable: further calls keep giving -1 until GetFirstID starts over.
    EXPECT_EQ(Quests.GetNextID(), -1);
    EXPECT_EQ(Quests.GetFirstID(), 5);
}

TEST_F(FQuestDataTest, ADynamicQuestIsFilledFromItsContentOrGoalGroup)
{
    FQvDynamicContentData Campaign;
    Campaign.Name = TEXT("Siege");
    Campaign.Goals.AddItem(FQvDynamicQuestGoalData{31, TEXT("Kill")});
    // An alarm's first number is its key: the content id 100 for time alarms, the goal id 31 for
    // progress alarms. Two time alarms share a key, so the map must keep several entries for one
    // key.
    Campaign.TimeAlarms.AddItem(FQvDynamicQuestAlarmData{100, 10, TEXT("Ten minutes")});
    Campaign.TimeAlarms.AddItem(FQvDynamicQuestAlarmData{100, 1, TEXT("One minute")});
    Campaign.ProgressAlarms.AddItem(FQvDynamicQuestAlarmData{31, 50, TEXT("Half")});
    GQvGameData->SetDynamicContentData(100, 1, Campaign);
    CampaignContent Quest;
    ASSERT_TRUE(Quest.Init(100, 1));
    EXPECT_TEXT_EQ(Quest.Name, TEXT("Siege"));
    // A quest filled by the plain Init belongs to no goal group, which -1 marks; InitEvent stores
    // the group's index here.
    EXPECT_EQ(Quest.GoalGroupID, -1);
    ASSERT_EQ(Quest.Goals.Num(), 1);
    EXPECT_EQ(Quest.Goals[0]->GoalID, 31);
    EXPECT_EQ(Quest.Goals[0]->GoalValue, 0);
    TArray<DynamicQuestAlarm*> Alarms;
    Quest.TimeAlarms.MultiFind(100, Alarms);
    EXPECT_EQ(Alarms.Num(), 2);
    Alarms.Empty();
    Quest.ProgressAlarms.MultiFind(31, Alarms);
    ASSERT_EQ(Alarms.Num(), 1);
    EXPECT_EQ(Alarms[0]->Threshold, 50);
    EXPECT_EQ(Alarms[0]->bShown, 0);
    ZoneQuestContent Missing;
    // The content exists for step 1 only, so id 100 with step 2 fails.
    EXPECT_FALSE(Missing.Init(100, 2));

    FQvEventContentData Event;
    Event.Name = TEXT("Festival");
    Event.GoalGroups.AddItem(FQvDynamicQuestGoalGroup());
    // The group at index 0 is empty and the one at index 1 carries the campaign's goals, so the
    // one goal found below proves that the right group was read. The quest's name still comes from
    // the event.
    Event.GoalGroups.AddItem(Campaign);
    GQvGameData->SetEventContentData(200, 1, Event);
    EventContent Festival;
    ASSERT_TRUE(Festival.InitEvent(200, 1, 1));
    EXPECT_TEXT_EQ(Festival.Name, TEXT("Festival"));
    EXPECT_EQ(Festival.GoalGroupID, 1);
    EXPECT_EQ(Festival.Goals.Num(), 1);
    EventContent OutOfGroups;
    // With two groups the valid indexes are 0 and 1, so 2 and -1 are refused.
    EXPECT_FALSE(OutOfGroups.InitEvent(200, 1, 2));
    EXPECT_FALSE(OutOfGroups.InitEvent(200, 1, -1));
}

TEST_F(FQuestDataTest, DynamicQuestsAreFoundAndRemovedFirstMatchFirst)
{
    Dynamic.AddDynamicQuest(NewQuest<ZoneQuestContent>(3, 0));
    ZoneQuestContent* Second = NewQuest<ZoneQuestContent>(3, 2);
    EXPECT_EQ(Dynamic.AddDynamicQuest(Second), 1);
    // The quest with id 3 and step 0 was added first, yet the look-up passes over it and answers
    // the one at step 2.
    EXPECT_EQ(Dynamic.GetDynamicQuest(3), Second);
    EXPECT_EQ(Dynamic.GetDynamicQuest(4), nullptr);

    EventContent* Group = NewQuest<EventContent>(9, 1);
    Group->GoalGroupID = 2;
    Dynamic.AddDynamicQuest(Group);
    EXPECT_EQ(Dynamic.GetDynamicQuestGroup(9, 1, 2), Group);
    EXPECT_EQ(Dynamic.GetDynamicQuestGroup(9, 1, 1), nullptr);

    Dynamic.AddDynamicQuest(NewQuest<ZoneQuestContent>(3, 2));
    // Two quests now match id 3 and step 2, and one call removes just the first of them, leaving
    // three of the four. Second may not be used after this.
    Dynamic.RemoveDynamicQuest(3, 2);
    EXPECT_EQ(Dynamic.GetCount(), 3);
    EXPECT_NE(Dynamic.GetDynamicQuest(3), nullptr);
    Dynamic.RemoveDynamicQuestGroup(9, 1, 2);
    // Nothing matches 8, so the count falls from 3 to 2 through the group removal alone.
    Dynamic.RemoveDynamicQuest(8, 8);
    EXPECT_EQ(Dynamic.GetCount(), 2);
}

TEST_F(FQuestDataTest, OnlyUnfinishedQuestsOfAKindAreActive)
{
    EXPECT_FALSE(Dynamic.IsActivedCampaignExist());
    Dynamic.AddDynamicQuest(NewQuest<CampaignContent>(1, 1, DynamicQuest::FinishedState));
    EXPECT_FALSE(Dynamic.IsActivedCampaignExist());
    Dynamic.AddDynamicQuest(NewQuest<CampaignContent>(2, 1));
    EXPECT_TRUE(Dynamic.IsActivedCampaignExist());
    EXPECT_FALSE(Dynamic.IsActivedZoneQuestExist());
    EXPECT_FALSE(Dynamic.IsActivedZBCampaignExist());
    // The ZB campaign check answers for event contents, and state 4 is not the finished state.
    Dynamic.AddDynamicQuest(NewQuest<EventContent>(3, 1, 4));
    EXPECT_TRUE(Dynamic.IsActivedZBCampaignExist());
    Dynamic.clearContents();
    EXPECT_EQ(Dynamic.GetCount(), 0);
    EXPECT_FALSE(Dynamic.IsActivedCampaignExist());
}

class FQuestDataConsoleTest : public FGameDataConsoleTest
{
};

TEST_F(FQuestDataConsoleTest, AUIDataResetEndsTheQuestWalkAndARestartEndsTheDynamicQuests)
{
    AddQuest(5, 1);
    AddQuest(7, 1);
    NQuestDataManager* Quests = NQuestDataManager::GetObjPtr();
    EXPECT_EQ(Quests->GetFirstID(), 5);
    Console->RequestResetUIData();
    // Quest 7 would come next after 5, so -1 shows that the reset ended the walk.
    EXPECT_EQ(Quests->GetNextID(), -1);

    NDynamicQuestManager::GetObjPtr()->AddDynamicQuest(NewQuest<CampaignContent>(1, 1));
    Console->ClearDataForRestart();
    EXPECT_EQ(NDynamicQuestManager::GetObjPtr()->GetCount(), 0);
}
