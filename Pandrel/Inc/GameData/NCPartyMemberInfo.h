// The party's records as the central cache keeps them: a member's vital values, name, class and
// level (PartyMemberInfo), its pet and its summons (PartyMemberServantBase and its two kinds),
// its tactical sign and the virtual names that a dominion war gives (NCPartyMemberInfo).
#pragma once

#include "Core.h"
#include "Binding/Package.h"
#include "UserName.h"

struct PartyMemberBase
{
    INT CurHP = 0;
    INT MaxHP = 0;
    INT CurMP = 0;
    INT MaxMP = 0;
    INT TacticalSign = 0;
};

struct PartyMemberInfo : PartyMemberBase
{
    PartyMemberInfo() { Init(); }
    // Zeroes every value but the name.
    void Init();
    // Name and values; the tactical sign and the creature id stay.
    void UpdateData(const NCUserName& InName, INT InCurHP, INT InMaxHP, INT InCurMP, INT InMaxMP, INT InCurCP,
                    INT InMaxCP, INT InClassID, INT InLevel, INT InVitality, INT InSubstitute);

    NCUserName Name;
    INT Substitute = 0;
    INT Vitality = 0;
    INT Level = 0;
    INT ClassID = 0;
    INT CurCP = 0;
    INT MaxCP = 0;
    INT CreatureID = 0;
};

// A member's pet or summon.
struct PartyMemberServantBase : PartyMemberBase
{
    static constexpr INT SummonType = 1;
    static constexpr INT PetType = 2;

    PartyMemberServantBase() { Init(); }
    // Zeroes the values; no servant (id -1) of class 0.
    void Init();
    void UpdateServant(INT InType, INT InServantID, INT InClassID, INT InHP, INT InMaxHP, INT InMP, INT InMaxMP);
    void SetServant(INT InMasterID, INT InType, INT InServantID, INT InClassID, INT InHP, INT InMaxHP, INT InMP,
                    INT InMaxMP);

    INT MasterID = 0;
    INT ServantType = 0;
    INT ServantID = -1;
    // The servant's NPC class.
    INT ClassID = 0;
};

struct PartyMemberPetInfo : PartyMemberServantBase
{
};

struct PartyMemberSummonInfo : PartyMemberServantBase
{
    DECLARE_GMALLOC_NEW
};

// One party member, owned by the central cache once added.
class PANDREL_API NCPartyMemberInfo : public PartyMemberInfo
{
public:
    DECLARE_GMALLOC_NEW

    NCPartyMemberInfo() = default;
    ~NCPartyMemberInfo() { DeleteAllPartyMemberSummonInfo(); }
    NCPartyMemberInfo(const NCPartyMemberInfo&) = delete;
    NCPartyMemberInfo& operator=(const NCPartyMemberInfo&) = delete;

    // Zeroes the member, its pet and every summon record (the summons stay listed).
    void Init();
    void SetCreatureID(INT ID) { CreatureID = ID; }
    INT GetCreatureID() const { return CreatureID; }
    void UpdatePartyInfo(const NCUserName& InName, INT InCurHP, INT InMaxHP, INT InCurMP, INT InMaxMP, INT InCurCP,
                         INT InMaxCP, INT InClassID, INT InLevel, INT InVitality, INT InSubstitute)
    {
        UpdateData(InName, InCurHP, InMaxHP, InCurMP, InMaxMP, InCurCP, InMaxCP, InClassID, InLevel, InVitality,
                   InSubstitute);
    }

    // The pet; the member has one while its servant id is above 0. Its master id stays on update.
    PartyMemberPetInfo& GetPet() { return m_Pet; }
    const PartyMemberPetInfo& GetPet() const { return m_Pet; }
    UBOOL HasPet() const { return m_Pet.ServantID > 0; }
    void UpdatePartyPetInfo(INT ServantID, INT ClassID, INT Type, INT HP, INT MaxHP, INT MP, INT MaxMP)
    {
        m_Pet.UpdateServant(Type, ServantID, ClassID, HP, MaxHP, MP, MaxMP);
    }
    void ClearPartyMemberPetInfo() { m_Pet.Init(); }

    // The summon of the servant id, made empty and listed when absent.
    PartyMemberSummonInfo* AddPartyMemberSummonInfo(INT ServantID);
    PartyMemberSummonInfo* GetPartyMemberSummonInfo(INT ServantID) const;
    INT GetPartyMemberSummonCount() const { return m_Summons.Num(); }
    // Nothing for a servant id that is not listed.
    void UpdatePartySummonInfo(INT ServantID, INT ClassID, INT Type, INT HP, INT MaxHP, INT MP, INT MaxMP);
    void DeletePartyMemberSummonInfo(INT ServantID);
    void DeleteAllPartyMemberSummonInfo();

    // The sign of the member, its pet or one of its summons, whichever has the creature id (in
    // that order); 0, and nothing changed or read, when none has it.
    INT SetTacticalSign(INT ID, INT Sign);
    INT GetTacticalSign(INT ID, INT& OutSign) const;

    void SetUseVirtualName(INT bUse) { m_bUseVirtualName = bUse; }
    INT GetUseVirtualName() const { return m_bUseVirtualName; }
    // Above 0: the dominion war's name becomes the virtual name (and the servants' when the member
    // has any); 0 empties them; below 0 only the id is kept.
    void SetDominionIDForVName(INT DominionID);
    INT GetDominionIDForVName() const { return m_DominionIDForVName; }
    const FString& GetVitualName() const { return m_VirtualName; }
    const FString& GetSummonVirtualName() const { return m_SummonVirtualName; }
    void SetSummonVirtualName(const FString& Name) { m_SummonVirtualName = Name; }

private:
    PartyMemberBase* FindSignHolder(INT ID);
    UBOOL HasServant() const { return HasPet() || m_Summons.Num() > 0; }

    PartyMemberPetInfo m_Pet;
    TMap<INT, PartyMemberSummonInfo*> m_Summons;
    INT m_bUseVirtualName = 0;
    INT m_DominionIDForVName = 0;
    FString m_VirtualName;
    FString m_SummonVirtualName;
};
