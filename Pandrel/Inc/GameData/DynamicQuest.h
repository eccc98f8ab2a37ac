// DynamicQuest: a dynamic quest that the server starts and ends while the player plays: a
// campaign, a zone quest or a goal group of an event campaign. It holds its goals with their
// counts and the alarms the console shows once when time runs out or progress is made.
#pragma once

#include "Core.h"
#include "GameDataRecords.h"
#include "Binding/Package.h"

struct DynamicQuestGoal
{
    DECLARE_GMALLOC_NEW

    FString Name;
    INT GoalID = 0;
    // The count to reach, and the count reached.
    INT GoalValue = 0;
    INT CurrentValue = 0;
};

struct DynamicQuestAlarm
{
    DECLARE_GMALLOC_NEW

    INT Threshold = 0;
    FString Message;
    // Set once the console has shown the message.
    INT bShown = 0;
};

class PANDREL_API DynamicQuest
{
public:
    DECLARE_GMALLOC_NEW

    // 1 to 4 while in progress; FinishedState once the content has finished.
    static constexpr INT FinishedState = 5;

    DynamicQuest() = default;
    virtual ~DynamicQuest();
    DynamicQuest(const DynamicQuest&) = delete;
    DynamicQuest& operator=(const DynamicQuest&) = delete;

    virtual UBOOL IsCampaignContent() const { return 0; }
    virtual UBOOL IsZoneQuestContent() const { return 0; }
    virtual UBOOL IsEventContent() const { return 0; }
    UBOOL IsActive() const { return State != FinishedState; }

    // Fills a campaign or zone quest from the game data; false when it has no such content.
    UBOOL Init(INT InID, INT InStep);
    // Fills an event campaign's goal group; false when the content or the group is missing.
    UBOOL InitEvent(INT InID, INT InStep, INT InGoalGroupID);

    INT ID = 0;
    INT Step = 0;
    // The event campaign's goal group; -1 for the other kinds.
    INT GoalGroupID = -1;
    TArray<DynamicQuestGoal*> Goals;
    INT State = 0;
    // Time alarms by content id (thresholds in minutes); progress alarms by goal id (per cent).
    TMultiMap<INT, DynamicQuestAlarm*> TimeAlarms;
    TMultiMap<INT, DynamicQuestAlarm*> ProgressAlarms;
    FString Name;

private:
    void Fill(const FString& InName, const FQvDynamicQuestGoalGroup& Group);
};

class PANDREL_API CampaignContent : public DynamicQuest
{
public:
    UBOOL IsCampaignContent() const override { return 1; }
};

class PANDREL_API ZoneQuestContent : public DynamicQuest
{
public:
    UBOOL IsZoneQuestContent() const override { return 1; }
};

class PANDREL_API EventContent : public DynamicQuest
{
public:
    UBOOL IsEventContent() const override { return 1; }
};
