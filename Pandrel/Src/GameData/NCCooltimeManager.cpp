/*
 * Tracks cool times in three separate maps, for items, skills and actions, and owns the records in
 * them. CoolTimeAddItem makes a record known, and CoolTimeStart then runs it together with the
 * others of its reuse group in the same map. CoolTimeReset ends running skill cool times but keeps
 * their records, while CoolTimeClear deletes the records of all three maps.
 */
#include "GameData/NCCooltimeManager.h"

#include "ItemWindows/NCCoolTimeIcon.h"

IMPLEMENT_SCRIPT_CLASS(NCCooltimeManager)

void NCCooltimeManager::Destroy()
{
    CoolTimeClear();
    Super::Destroy();
}

NCCooltimeManager::FCoolTimeMap* NCCooltimeManager::GetCoolTimeMap(INT Kind)
{
    switch (Kind)
    {
    case COOLTIME_Item: return &m_ItemCoolTimes;
    case COOLTIME_Skill: return &m_SkillCoolTimes;
    case COOLTIME_Action: return &m_ActionCoolTimes;
    default: return nullptr;
    }
}

// An unknown kind falls back to the item map here, whereas GetCoolTimeMap returns null for it.
// IsProgressing thus answers for items where CoolTimeFindItem finds nothing.
const NCCooltimeManager::FCoolTimeMap& NCCooltimeManager::GetCoolTimeMapOrItems(INT Kind) const
{
    const FCoolTimeMap* Map = Kind == COOLTIME_Skill || Kind == COOLTIME_Action ? GetCoolTimeMap(Kind) : nullptr;
    return Map ? *Map : m_ItemCoolTimes;
}

NCCoolTimeIcon* NCCooltimeManager::CoolTimeAddItem(INT ID, INT Kind, INT ReuseGroup)
{
    FCoolTimeMap* Map = GetCoolTimeMap(Kind);
    if (!Map)
        return nullptr;
    // A known ID keeps its record and only has its reuse group overwritten.
    NCCoolTimeIcon* Record = Map->FindRef(ID);
    if (!Record)
        Record = Map->Set(ID, new NCCoolTimeIcon);
    Record->ID = ID;
    Record->ReuseGroup = ReuseGroup;
    return Record;
}

INT NCCooltimeManager::CoolTimeFindItem(INT ID, INT Kind, NCCoolTimeIcon** Out) const
{
    const FCoolTimeMap* Map = GetCoolTimeMap(Kind);
    NCCoolTimeIcon* Record = Map ? Map->FindRef(ID) : nullptr;
    // Written on failure too, so the caller gets null rather than an old pointer.
    if (Out)
        *Out = Record;
    return Record ? 1 : 0;
}

INT NCCooltimeManager::IsProgressing(INT ID, INT Kind) const
{
    NCCoolTimeIcon* Record = GetCoolTimeMapOrItems(Kind).FindRef(ID);
    return Record && Record->CheckRunning() ? 1 : 0;
}

void NCCooltimeManager::StartGroup(FCoolTimeMap& Map, INT ReuseGroup, INT SkipID, FLOAT Total, FLOAT Remaining)
{
    for (auto& Pair : Map)
    {
        if (Pair.Key != SkipID && Pair.Value->ReuseGroup == ReuseGroup)
            Pair.Value->StartCoolTime(Total, Remaining);
    }
}

void NCCooltimeManager::CoolTimeStart(INT ID, INT Kind, FLOAT Remaining, INT ReuseGroup, FLOAT Total)
{
    // A negative total, or more time left than the total, is ignored.
    if (Total < 0.f || Remaining > Total)
        return;
    FCoolTimeMap* Map = GetCoolTimeMap(Kind);
    if (!Map)
        return;
    if (NCCoolTimeIcon* Record = Map->FindRef(ID))
    {
        Record->StartCoolTime(Total, Remaining);
        // The group stored in the record wins over the argument, which counts only for an ID
        // without a record. -1 means no group. Starting a record of group 3 with 45 of 60 left
        // gives the same 60 and 45 to the other members of group 3.
        if (Record->ReuseGroup != -1)
            StartGroup(*Map, Record->ReuseGroup, ID, Total, Remaining);
    }
    else if (ReuseGroup != -1)
        StartGroup(*Map, ReuseGroup, ID, Total, Remaining);
}

void NCCooltimeManager::CoolTimeReset()
{
    for (auto& Pair : m_SkillCoolTimes)
        Pair.Value->EndCoolTime();
}

void NCCooltimeManager::CoolTimeClear()
{
    for (FCoolTimeMap* Map : {&m_SkillCoolTimes, &m_ItemCoolTimes, &m_ActionCoolTimes})
    {
        for (auto& Pair : *Map)
            delete Pair.Value;
        Map->Empty();
    }
}
