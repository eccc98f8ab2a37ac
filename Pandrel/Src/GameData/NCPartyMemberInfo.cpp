/*
 * Holds the data of one party member together with its pet and its summons. The summon records are
 * allocated here, owned by the map and keyed by servant id. Tactical signs are stored on whichever
 * of these has the given id, and both sign methods find it through the same search.
 */
#include "GameData/NCPartyMemberInfo.h"

#include "GameData/NCDataManager.h"

namespace
{
// Where the host's crash report places the check of a member's summon records.
constexpr INT PartyMemberSummonCheckLine = 108;
}

void PartyMemberInfo::Init()
{
    // Assigning a fresh base resets all the base fields at once. The fields of the derived type
    // are not covered by this, so a field added there needs its own line below.
    static_cast<PartyMemberBase&>(*this) = PartyMemberBase();
    Substitute = 0;
    Vitality = 0;
    Level = 0;
    ClassID = 0;
    CurCP = 0;
    MaxCP = 0;
    CreatureID = 0;
}

// CreatureID and TacticalSign are not among the values passed in and keep what they had.
void PartyMemberInfo::UpdateData(const NCUserName& InName, INT InCurHP, INT InMaxHP, INT InCurMP, INT InMaxMP,
                                 INT InCurCP, INT InMaxCP, INT InClassID, INT InLevel, INT InVitality,
                                 INT InSubstitute)
{
    Name = InName;
    CurHP = InCurHP;
    MaxHP = InMaxHP;
    CurMP = InCurMP;
    MaxMP = InMaxMP;
    CurCP = InCurCP;
    MaxCP = InMaxCP;
    ClassID = InClassID;
    Level = InLevel;
    Vitality = InVitality;
    Substitute = InSubstitute;
}

void PartyMemberServantBase::Init()
{
    static_cast<PartyMemberBase&>(*this) = PartyMemberBase();
    MasterID = 0;
    ServantType = 0;
    // Starts at -1 rather than 0, so a search for id 0 does not match a servant that was reset.
    ServantID = -1;
    ClassID = 0;
}

void PartyMemberServantBase::UpdateServant(INT InType, INT InServantID, INT InClassID, INT InHP, INT InMaxHP,
                                           INT InMP, INT InMaxMP)
{
    ServantType = InType;
    ServantID = InServantID;
    ClassID = InClassID;
    CurHP = InHP;
    MaxHP = InMaxHP;
    CurMP = InMP;
    MaxMP = InMaxMP;
}

void PartyMemberServantBase::SetServant(INT InMasterID, INT InType, INT InServantID, INT InClassID, INT InHP,
                                        INT InMaxHP, INT InMP, INT InMaxMP)
{
    MasterID = InMasterID;
    UpdateServant(InType, InServantID, InClassID, InHP, InMaxHP, InMP, InMaxMP);
}

// Resets the summon records but leaves them in the map under their keys. Use
// DeleteAllPartyMemberSummonInfo to remove them.
void NCPartyMemberInfo::Init()
{
    PartyMemberInfo::Init();
    m_Pet.Init();
    for (auto& Pair : m_Summons)
    {
        if (!Pair.Value)
            appFailAssert("pInfo", "Src\\NPartyMemberData", PartyMemberSummonCheckLine);
        Pair.Value->Init();
    }
}

PartyMemberSummonInfo* NCPartyMemberInfo::AddPartyMemberSummonInfo(INT ServantID)
{
    if (PartyMemberSummonInfo* Found = GetPartyMemberSummonInfo(ServantID))
        return Found;
    // The key is not copied into the record here. UpdatePartySummonInfo writes ServantID, the
    // field that FindSignHolder compares.
    auto* Summon = new PartyMemberSummonInfo;
    m_Summons.Set(ServantID, Summon);
    return Summon;
}

PartyMemberSummonInfo* NCPartyMemberInfo::GetPartyMemberSummonInfo(INT ServantID) const
{
    return m_Summons.FindRef(ServantID);
}

// Does nothing for an unknown id, so AddPartyMemberSummonInfo has to come first.
void NCPartyMemberInfo::UpdatePartySummonInfo(INT ServantID, INT ClassID, INT Type, INT HP, INT MaxHP, INT MP,
                                              INT MaxMP)
{
    if (PartyMemberSummonInfo* Summon = GetPartyMemberSummonInfo(ServantID))
        Summon->UpdateServant(Type, ServantID, ClassID, HP, MaxHP, MP, MaxMP);
}

void NCPartyMemberInfo::DeletePartyMemberSummonInfo(INT ServantID)
{
    PartyMemberSummonInfo* Summon = GetPartyMemberSummonInfo(ServantID);
    if (!Summon)
        return;
    m_Summons.Remove(ServantID);
    delete Summon;
}

void NCPartyMemberInfo::DeleteAllPartyMemberSummonInfo()
{
    for (auto& Pair : m_Summons)
        delete Pair.Value;
    m_Summons.Empty();
}

// Tries the member, then the pet, then the summons, and returns the first match, still owned by
// this object.
PartyMemberBase* NCPartyMemberInfo::FindSignHolder(INT ID)
{
    if (CreatureID == ID)
        return this;
    if (m_Pet.ServantID == ID)
        return &m_Pet;
    for (auto& Pair : m_Summons)
    {
        if (Pair.Value->ServantID == ID)
            return Pair.Value;
    }
    return nullptr;
}

INT NCPartyMemberInfo::SetTacticalSign(INT ID, INT Sign)
{
    PartyMemberBase* Holder = FindSignHolder(ID);
    if (!Holder)
        return 0;
    Holder->TacticalSign = Sign;
    return 1;
}

INT NCPartyMemberInfo::GetTacticalSign(INT ID, INT& OutSign) const
{
    // The cast lets this const method share the search; the holder is only read.
    const PartyMemberBase* Holder = const_cast<NCPartyMemberInfo*>(this)->FindSignHolder(ID);
    if (!Holder)
        return 0;
    OutSign = Holder->TacticalSign;
    return 1;
}

// A negative id is stored but leaves both names alone, zero clears the virtual name and a positive
// id looks it up. The summon name follows only if there is a servant.
void NCPartyMemberInfo::SetDominionIDForVName(INT DominionID)
{
    m_DominionIDForVName = DominionID;
    if (DominionID < 0)
        return;
    m_VirtualName = DominionID > 0 ? NCDataManager::GetVirtualNameForDominionWar(DominionID) : FString();
    if (HasServant())
        m_SummonVirtualName = m_VirtualName;
}
