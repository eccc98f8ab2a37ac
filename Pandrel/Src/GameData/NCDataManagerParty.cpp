// The central cache's party: its members in the party window's order, their servants and signs.
#include "GameData/NCDataManager.h"

#include "UserRecord.h"
#include "Console/NConsoleWnd.h"

// Returns 1 when the member was taken, and from then on the cache owns and deletes it. On 0 (null,
// or an id already in the party) nothing is stored and the object stays with the caller. The
// ordered list and the map by id hold the same pointers, so they must change together.
INT NCDataManager::AddPartyMember(NCPartyMemberInfo* Member)
{
    if (!Member || IsPartyMember(Member->GetCreatureID()))
        return 0;
    m_PartyMembers.AddItem(Member);
    m_PartyMembersByID.Set(Member->GetCreatureID(), Member);
    return 1;
}

// Data for a creature that is not in the party is ignored; no member is created for it.
void NCDataManager::UpdatePartyData(INT CreatureID, const NCUserName& Name, INT CurHP, INT MaxHP, INT CurMP,
                                    INT MaxMP, INT CurCP, INT MaxCP, INT ClassID, INT Level, INT Vitality,
                                    INT Substitute)
{
    if (NCPartyMemberInfo* Member = GetPartyMemberInfoWithCreatureID(CreatureID))
        Member->UpdatePartyInfo(Name, CurHP, MaxHP, CurMP, MaxMP, CurCP, MaxCP, ClassID, Level, Vitality, Substitute);
}

// Returns 1 even when no such member exists, so the result does not tell whether one was removed.
INT NCDataManager::DeletePartyMember(INT CreatureID)
{
    const INT Index = GetPartyMemberIndexWithCreatureID(CreatureID);
    if (Index != -1)
    {
        // The object is deleted through the list and then dropped from both containers. The map
        // entry is removed by the CreatureID argument, which does not depend on the deleted
        // object.
        delete m_PartyMembers[Index];
        m_PartyMembers.Remove(Index);
        m_PartyMembersByID.Remove(CreatureID);
    }
    return 1;
}

INT NCDataManager::DeleteAllPartyMember()
{
    for (NCPartyMemberInfo* Member : m_PartyMembers)
    {
        Member->Init();
        delete Member;
    }
    // Both containers hold the pointers just deleted, so both are emptied before anything can look
    // a member up again.
    m_PartyMembers.Empty();
    m_PartyMembersByID.Empty();
    return 1;
}

// Copies the pet's data over the member's single pet record, so a second call replaces the first
// pet. The caller keeps Pet.
INT NCDataManager::AddPartyPet(INT MasterID, const PartyMemberPetInfo* Pet)
{
    NCPartyMemberInfo* Master = GetPartyMemberInfoWithCreatureID(MasterID);
    if (!Master || !Pet)
        return 0;
    Master->GetPet() = *Pet;
    return 1;
}

// Copies the whole summon record into the entry that the member supplies for this ServantID.
// Returns 0 if the master is not in the party or Summon is null.
INT NCDataManager::AddPartySummon(INT MasterID, const PartyMemberSummonInfo* Summon)
{
    NCPartyMemberInfo* Master = GetPartyMemberInfoWithCreatureID(MasterID);
    if (!Master || !Summon)
        return 0;
    *Master->AddPartyMemberSummonInfo(Summon->ServantID) = *Summon;
    return 1;
}

void NCDataManager::UpdatePartyPetData(INT MasterID, INT ServantID, INT ClassID, INT Type, INT HP, INT MaxHP, INT MP,
                                       INT MaxMP)
{
    if (NCPartyMemberInfo* Master = GetPartyMemberInfoWithCreatureID(MasterID))
        Master->UpdatePartyPetInfo(ServantID, ClassID, Type, HP, MaxHP, MP, MaxMP);
}

void NCDataManager::UpdatePartySummonData(INT MasterID, INT ServantID, INT ClassID, INT Type, INT HP, INT MaxHP,
                                          INT MP, INT MaxMP)
{
    if (NCPartyMemberInfo* Master = GetPartyMemberInfoWithCreatureID(MasterID))
        Master->UpdatePartySummonInfo(ServantID, ClassID, Type, HP, MaxHP, MP, MaxMP);
}

void NCDataManager::DeletePartyPetData(INT MasterID)
{
    if (NCPartyMemberInfo* Master = GetPartyMemberInfoWithCreatureID(MasterID))
        Master->ClearPartyMemberPetInfo();
}

void NCDataManager::DeletePartySummmonData(INT MasterID, INT ServantID)
{
    if (NCPartyMemberInfo* Master = GetPartyMemberInfoWithCreatureID(MasterID))
        Master->DeletePartyMemberSummonInfo(ServantID);
}

// Offers the id to the members in window order and stops at the first that accepts it. Whether an
// id matches is decided by the member, not here; 0 means none accepted it.
INT NCDataManager::SetPartyMemberTacticalSign(INT CreatureID, INT Sign)
{
    for (NCPartyMemberInfo* Member : m_PartyMembers)
    {
        if (Member->SetTacticalSign(CreatureID, Sign))
            return 1;
    }
    return 0;
}

INT NCDataManager::GetPartyMemberTacticalSign(INT CreatureID, INT& OutSign) const
{
    for (const NCPartyMemberInfo* Member : m_PartyMembers)
    {
        if (Member->GetTacticalSign(CreatureID, OutSign))
            return 1;
    }
    return 0;
}

// Walks the list because the position is wanted, and the map by id holds no positions. Returns -1
// when the creature is not a member.
INT NCDataManager::GetPartyMemberIndexWithCreatureID(INT CreatureID) const
{
    for (INT Index = 0; Index < m_PartyMembers.Num(); ++Index)
    {
        if (m_PartyMembers[Index]->GetCreatureID() == CreatureID)
            return Index;
    }
    return -1;
}

NCPartyMemberInfo* NCDataManager::GetPartyMemberInfoWithCreatureID(INT CreatureID) const
{
    // Find returns the address of the stored pointer, or null for an unknown id, hence the second
    // dereference.
    NCPartyMemberInfo* const* Member = m_PartyMembersByID.Find(CreatureID);
    return Member ? *Member : nullptr;
}

INT NCDataManager::GetPartyMemberCreatureID(INT Index) const
{
    return m_PartyMembers.IsValidIndex(Index) ? m_PartyMembers[Index]->GetCreatureID() : -1;
}

// A virtual name that is in use wins over bServerName if the caller asks for it. A bad index, or a
// member whose id is not positive, gives an empty string.
FString NCDataManager::GetPartyMemberName(INT Index, UBOOL bServerName, UBOOL bVirtualName) const
{
    if (!m_PartyMembers.IsValidIndex(Index) || m_PartyMembers[Index]->GetCreatureID() <= 0)
        return FString();
    const NCPartyMemberInfo& Member = *m_PartyMembers[Index];
    if (bVirtualName && Member.GetUseVirtualName())
        return Member.GetVitualName();
    return bServerName ? Member.Name.GetServerName() : Member.Name.GetRealName();
}

FString NCDataManager::GetPartyMemberVirtualNameByRealName(const FString& RealName) const
{
    for (const NCPartyMemberInfo* Member : m_PartyMembers)
    {
        // Members not using a virtual name are passed over even if their real name matches, so an
        // empty result can also mean "no virtual name in use".
        if (Member->GetUseVirtualName() && Member->Name.GetRealName() == RealName)
            return Member->GetVitualName();
    }
    return FString();
}

// To is the member's final position, counted after the removal. With A, B, C, D, moving 0 to 2
// first leaves B, C, D and then gives B, C, A, D. Moving to the last index still works, since the
// shortened list accepts an insert at its end. The map by id needs no change.
void NCDataManager::MovePartyMember(INT From, INT To)
{
    if (!m_PartyMembers.IsValidIndex(From) || !m_PartyMembers.IsValidIndex(To) || From == To)
        return;
    NCPartyMemberInfo* Member = m_PartyMembers[From];
    m_PartyMembers.Remove(From);
    m_PartyMembers.InsertItem(Member, To);
}

UBOOL NCDataManager::AmIMaster() const
{
    const User* Me = GConsoleWnd ? GConsoleWnd->GetUserDataInfo(m_MyUserID) : nullptr;
    return Me && (Me->Relations[1] & User::PartyLeaderRelation) != 0;
}

// Returns the leader's user record, which is looked up in the console window and not owned by the
// caller. A member without such a record is skipped, so null can mean that the leader has no
// record here, not that there is no leader.
User* NCDataManager::GetMyPartyMaster() const
{
    if (!GConsoleWnd)
        return nullptr;
    for (const NCPartyMemberInfo* Member : m_PartyMembers)
    {
        User* Record = GConsoleWnd->GetUserDataInfo(Member->GetCreatureID());
        if (!Record)
            continue;
        const UBOOL bMe = Member->GetCreatureID() == m_MyUserID;
        // The leader bit in Relations[0] counts for any member, but the one in Relations[1] counts
        // only for the player's own record, the same word that AmIMaster tests.
        if ((Record->Relations[0] & User::PartyLeaderRelation) ||
            (bMe && (Record->Relations[1] & User::PartyLeaderRelation)))
            return Record;
    }
    return nullptr;
}
