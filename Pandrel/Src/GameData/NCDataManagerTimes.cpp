/*
 * Forwards the cache's alter-time and cool-time calls to two managers held by pointer. While a
 * manager is absent, its calls return 0 or null or do nothing, so callers need no check of their
 * own. The two sides meet in IsExistAlterSkillStartedCoolTime, which takes ids from one manager
 * and checks them against the other.
 */
#include "GameData/NCDataManager.h"

#include "GameData/NAlterTimeManager.h"
#include "GameData/NCCooltimeManager.h"

namespace
{
// Cool-time kinds as the callers use them; the last never counts as running.
constexpr INT SkillCoolTimeKind = 2;
constexpr INT UncountedCoolTimeKind = 4;
}

INT NCDataManager::AlterTimeAddItem(INT BaseClassID, INT AlteredClassID)
{
    return m_pAlterTimeManager ? m_pAlterTimeManager->Add(BaseClassID, AlteredClassID) : 0;
}

INT NCDataManager::AlterTimeStart(INT BaseClassID, FLOAT Seconds)
{
    return m_pAlterTimeManager ? m_pAlterTimeManager->Start(BaseClassID, Seconds) : 0;
}

INT NCDataManager::AlterTimeRemoveItem(INT BaseClassID)
{
    return m_pAlterTimeManager ? m_pAlterTimeManager->Remove(BaseClassID) : 0;
}

NAlterTimeIcon* NCDataManager::AlterTimeFindItemUsingOriginalClassID(INT BaseClassID) const
{
    return m_pAlterTimeManager ? m_pAlterTimeManager->Find(BaseClassID) : nullptr;
}

UBOOL NCDataManager::IsExistAlterTime(INT BaseClassID) const
{
    return m_pAlterTimeManager && m_pAlterTimeManager->IsExist(BaseClassID);
}

UBOOL NCDataManager::IsActivateAlterSkill(INT BaseClassID) const
{
    return m_pAlterTimeManager && m_pAlterTimeManager->IsActivate(BaseClassID);
}

INT NCDataManager::SetInvalidAlterSkill(INT Type)
{
    return m_pAlterTimeManager ? m_pAlterTimeManager->SetInvalidItem(Type) : 0;
}

// A result of 1 means that the manager was asked, not that it listed anything; check Out for that.
// Without a manager Out is left untouched.
INT NCDataManager::GetInvalidAlterSkillList(TArray<INT>& Out) const
{
    if (!m_pAlterTimeManager)
        return 0;
    m_pAlterTimeManager->GetInvalidItemList(Out);
    return 1;
}

// Collects the altered skills' ids and tests each as a skill cool time, stopping at the first that
// is running. An empty list gives 0.
UBOOL NCDataManager::IsExistAlterSkillStartedCoolTime() const
{
    if (!m_pAlterTimeManager)
        return 0;
    TArray<INT> AlteredIDs;
    m_pAlterTimeManager->GetAlterdSkillItemList(AlteredIDs);
    for (const INT AlteredID : AlteredIDs)
    {
        if (IsCoolTimeProgressing(AlteredID, SkillCoolTimeKind))
            return 1;
    }
    return 0;
}

NCCoolTimeIcon* NCDataManager::CoolTimeAddItem(INT ID, INT Kind, INT ReuseGroup)
{
    return m_pCooltimeManager ? m_pCooltimeManager->CoolTimeAddItem(ID, Kind, ReuseGroup) : nullptr;
}

void NCDataManager::CoolTimeStart(INT ID, INT Kind, FLOAT Remaining, INT ReuseGroup, FLOAT Total)
{
    if (m_pCooltimeManager)
        m_pCooltimeManager->CoolTimeStart(ID, Kind, Remaining, ReuseGroup, Total);
}

INT NCDataManager::CoolTimeFindItem(INT ID, INT Kind, NCCoolTimeIcon** Out) const
{
    return m_pCooltimeManager ? m_pCooltimeManager->CoolTimeFindItem(ID, Kind, Out) : 0;
}

UBOOL NCDataManager::IsCoolTimeProgressing(INT ID, INT Kind) const
{
    // The excluded kind is tested first, so it reads as not running whatever the manager holds.
    return Kind != UncountedCoolTimeKind && m_pCooltimeManager && m_pCooltimeManager->IsProgressing(ID, Kind);
}

void NCDataManager::CoolTimeReset()
{
    if (m_pCooltimeManager)
        m_pCooltimeManager->CoolTimeReset();
}

void NCDataManager::CoolTimeClear()
{
    if (m_pCooltimeManager)
        m_pCooltimeManager->CoolTimeClear();
}
