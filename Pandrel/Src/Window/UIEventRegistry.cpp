/*
 * Maps event ids to the scripts registered for them, storing each pair once and ignoring null
 * scripts.
 */
#include "Window/UIEventRegistry.h"

void FUIEventRegistry::Register(INT EventID, UUIScript* Script)
{
    if (Script && !m_Entries.FindPair(EventID, Script))
        m_Entries.Add(EventID, Script);
}

void FUIEventRegistry::Unregister(UUIScript* Script)
{
    // The ids are collected first because removing pairs inside the loop would change the map
    // while it is being walked.
    TArray<INT> EventIDs;
    for (const auto& Entry : m_Entries)
    {
        if (Entry.Value == Script)
            EventIDs.AddItem(Entry.Key);
    }
    for (const INT EventID : EventIDs)
        m_Entries.RemovePair(EventID, Script);
}
