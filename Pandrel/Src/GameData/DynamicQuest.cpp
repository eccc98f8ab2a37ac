/*
 * Copies one step of a quest from the loaded game data into an object that owns its own goals and
 * alarms. Init uses the step's content record itself as the goal group, while InitEvent picks one
 * group by index, and both pass it to Fill. The destructor frees what Fill allocated.
 */
#include "GameData/DynamicQuest.h"

#include "GameData.h"

namespace
{
void AddAlarms(const TArray<FQvDynamicQuestAlarmData>& Entries, TMultiMap<INT, DynamicQuestAlarm*>& Out)
{
    for (const FQvDynamicQuestAlarmData& Entry : Entries)
    {
        auto* Alarm = new DynamicQuestAlarm;
        Alarm->Threshold = Entry.Threshold;
        Alarm->Message = Entry.Message;
        Out.Add(Entry.Key, Alarm);
    }
}

void DeleteAlarms(TMultiMap<INT, DynamicQuestAlarm*>& Alarms)
{
    for (auto& Pair : Alarms)
        delete Pair.Value;
    Alarms.Empty();
}
}

DynamicQuest::~DynamicQuest()
{
    for (DynamicQuestGoal* Goal : Goals)
        delete Goal;
    DeleteAlarms(TimeAlarms);
    DeleteAlarms(ProgressAlarms);
}

// Appends without clearing, so it expects an object that holds no goals or alarms yet.
void DynamicQuest::Fill(const FString& InName, const FQvDynamicQuestGoalGroup& Group)
{
    Name = InName;
    for (const FQvDynamicQuestGoalData& Entry : Group.Goals)
    {
        auto* Goal = new DynamicQuestGoal;
        Goal->GoalID = Entry.GoalID;
        Goal->Name = Entry.Name;
        Goals.AddItem(Goal);
    }
    AddAlarms(Group.TimeAlarms, TimeAlarms);
    AddAlarms(Group.ProgressAlarms, ProgressAlarms);
}

UBOOL DynamicQuest::Init(INT InID, INT InStep)
{
    ID = InID;
    Step = InStep;
    GoalGroupID = -1;
    State = 0;
    const FQvDynamicContentData* Content = GQvGameData->GetDynamicContentData(InID, InStep);
    if (!Content)
        return 0;
    Fill(Content->Name, *Content);
    return 1;
}

// Fails on a missing record or a group index outside the list. The ID fields are already set by
// then, but name, goals and alarms stay untouched.
UBOOL DynamicQuest::InitEvent(INT InID, INT InStep, INT InGoalGroupID)
{
    ID = InID;
    Step = InStep;
    GoalGroupID = InGoalGroupID;
    State = 0;
    const FQvEventContentData* Content = GQvGameData->GetEventContentData(InID, InStep);
    if (!Content || !Content->GoalGroups.IsValidIndex(InGoalGroupID))
        return 0;
    Fill(Content->Name, Content->GoalGroups[InGoalGroupID]);
    return 1;
}
