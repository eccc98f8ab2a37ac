// NCCooltimeManager: one cool time for every item class, skill and action whose re-use delay the
// UI shows, kept by the data manager (made with it, deleted in its Destroy), so that every icon of
// an id, and every id of a reuse group, starts and ends its cool time together. Records exist only
// for ids a window added; starting never makes one.
#pragma once

#include "Core.h"
#include "Binding/ScriptClass.h"

class NCCoolTimeIcon;

class PANDREL_API NCCooltimeManager : public UObject
{
    DECLARE_SCRIPT_CLASS(NCCooltimeManager, UObject)

    // The kinds of cool time, as the shortcut kinds.
    enum ECoolTimeKind : INT
    {
        COOLTIME_Item = 1,
        COOLTIME_Skill = 2,
        COOLTIME_Action = 3,
    };

    void Destroy() override;

    // The record of the id, made when it has none, with the reuse group (-1 none) given; null
    // for a kind that is no cool-time kind.
    NCCoolTimeIcon* CoolTimeAddItem(INT ID, INT Kind, INT ReuseGroup);
    // 1 with the record of the id into Out; else 0 (and Out null).
    INT CoolTimeFindItem(INT ID, INT Kind, NCCoolTimeIcon** Out) const;
    // Whether the id's cool time runs; kinds other than skill and action count as items.
    INT IsProgressing(INT ID, INT Kind) const;
    // Starts the id's cool time and those of its reuse group; for an id without a record, the
    // records of the group given. Nothing when Total < 0 or Remaining > Total.
    void CoolTimeStart(INT ID, INT Kind, FLOAT Remaining, INT ReuseGroup, FLOAT Total);
    // Ends every skill cool time.
    void CoolTimeReset();
    // Deletes every record.
    void CoolTimeClear();

private:
    using FCoolTimeMap = TMap<INT, NCCoolTimeIcon*>;
    // The map of a cool-time kind; null for any other kind.
    FCoolTimeMap* GetCoolTimeMap(INT Kind);
    const FCoolTimeMap* GetCoolTimeMap(INT Kind) const { return const_cast<NCCooltimeManager*>(this)->GetCoolTimeMap(Kind); }
    // The map of a kind, the item map for any kind but skill and action.
    const FCoolTimeMap& GetCoolTimeMapOrItems(INT Kind) const;
    static void StartGroup(FCoolTimeMap& Map, INT ReuseGroup, INT SkipID, FLOAT Total, FLOAT Remaining);

    FCoolTimeMap m_SkillCoolTimes;
    FCoolTimeMap m_ItemCoolTimes;
    FCoolTimeMap m_ActionCoolTimes;
};
