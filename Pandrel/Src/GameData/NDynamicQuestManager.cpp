/*
 * Keeps owned quest records in a list, where several may share an ID and differ in step or goal
 * group. Searches return the first match, and the returned pointer dies when that record is
 * removed.
 */
#include "GameData/NDynamicQuestManager.h"

INT NDynamicQuestManager::AddDynamicQuest(DynamicQuest* Quest)
{
    return m_Quests.AddItem(Quest);
}

// A record with Step 0 is passed over here, though GetDynamicQuestGroup can still find it.
DynamicQuest* NDynamicQuestManager::GetDynamicQuest(INT ID) const
{
    for (DynamicQuest* Quest : m_Quests)
    {
        if (Quest->ID == ID && Quest->Step != 0)
            return Quest;
    }
    return nullptr;
}

DynamicQuest* NDynamicQuestManager::GetDynamicQuestGroup(INT ID, INT Step, INT GoalGroupID) const
{
    for (DynamicQuest* Quest : m_Quests)
    {
        if (Quest->ID == ID && Quest->Step == Step && Quest->GoalGroupID == GoalGroupID)
            return Quest;
    }
    return nullptr;
}

void NDynamicQuestManager::RemoveAt(INT Index)
{
    delete m_Quests[Index];
    m_Quests.Remove(Index);
}

// Removes the first match and leaves the loop at once, because Remove shifts the later entries
// down under the index.
void NDynamicQuestManager::RemoveDynamicQuest(INT ID, INT Step)
{
    for (INT Index = 0; Index < m_Quests.Num(); ++Index)
    {
        if (m_Quests[Index]->ID == ID && m_Quests[Index]->Step == Step)
            return RemoveAt(Index);
    }
}

void NDynamicQuestManager::RemoveDynamicQuestGroup(INT ID, INT Step, INT GoalGroupID)
{
    if (DynamicQuest* Quest = GetDynamicQuestGroup(ID, Step, GoalGroupID))
        RemoveAt(m_Quests.FindItemIndex(Quest));
}

void NDynamicQuestManager::clearContents()
{
    for (DynamicQuest* Quest : m_Quests)
        delete Quest;
    m_Quests.Empty();
}

// The caller picks the kind through a member function pointer; one quest must pass both that test
// and IsActive.
UBOOL NDynamicQuestManager::HasActive(UBOOL (DynamicQuest::*IsKind)() const) const
{
    for (const DynamicQuest* Quest : m_Quests)
    {
        if ((Quest->*IsKind)() && Quest->IsActive())
            return 1;
    }
    return 0;
}
