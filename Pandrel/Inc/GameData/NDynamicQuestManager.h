// NDynamicQuestManager: the dynamic quests running now, in the order they were added; a
// process-wide singleton that owns them. "First" below is the lowest position.
#pragma once

#include "Core.h"
#include "GameData/DynamicQuest.h"

class PANDREL_API NDynamicQuestManager : public TSingleton<NDynamicQuestManager>
{
public:
    ~NDynamicQuestManager() override { clearContents(); }

    // Takes the quest; its position.
    INT AddDynamicQuest(DynamicQuest* Quest);
    // The first quest of the id past step 0; null for none.
    DynamicQuest* GetDynamicQuest(INT ID) const;
    DynamicQuest* GetDynamicQuestGroup(INT ID, INT Step, INT GoalGroupID) const;
    // Deletes the first quest that matches; nothing when none does.
    void RemoveDynamicQuest(INT ID, INT Step);
    void RemoveDynamicQuestGroup(INT ID, INT Step, INT GoalGroupID);
    void clearContents();
    INT GetCount() const { return m_Quests.Num(); }
    const TArray<DynamicQuest*>& GetQuests() const { return m_Quests; }

    // Whether an unfinished quest of the kind runs.
    UBOOL IsActivedCampaignExist() const { return HasActive(&DynamicQuest::IsCampaignContent); }
    UBOOL IsActivedZoneQuestExist() const { return HasActive(&DynamicQuest::IsZoneQuestContent); }
    UBOOL IsActivedZBCampaignExist() const { return HasActive(&DynamicQuest::IsEventContent); }

private:
    void RemoveAt(INT Index);
    UBOOL HasActive(UBOOL (DynamicQuest::*IsKind)() const) const;

    TArray<DynamicQuest*> m_Quests;
};
