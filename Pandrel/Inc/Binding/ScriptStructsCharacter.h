// Script structures of characters: users, the player's pet and summons, party members and their
// servants, clans and their members, and dye slots. The rules of script structures (field order,
// bool words, FINT64 halves, defaults, deep copies, out-of-line exported members) are those of
// ScriptStructsItem.h.
#pragma once

#include "Core.h"
#include "Binding/Package.h"

// One character as the engine's user record describes it; the unnamed values are the record's,
// in its order.
struct PANDREL_API FUserInfo
{
    FUserInfo();
    FUserInfo(const FUserInfo&);
    FUserInfo& operator=(const FUserInfo&);
    ~FUserInfo();

    INT nID = 0;
    FString Name;
    FString Name2;
    FString Name3;
    INT UserValue1 = 0;
    INT nRace = 0;
    INT nOriginalClassID = 0;
    INT nLevel = 0;
    INT UserValue2 = 0;
    INT nCurrentClassID = 0;
    FINT64 nSP;
    INT HP = 0;
    INT MaxHP = 0;
    INT MP = 0;
    INT MaxMP = 0;
    INT CP = 0;
    INT MaxCP = 0;
    FINT64 UserValue64A;
    INT UserValue5 = 0;
    INT nClanID = 0;
    INT UserValue6 = 0;
    FINT64 UserValue64B;
    INT UserValues7[17] = {};
    FLOAT fUserValue = 0.f;
    INT UserValues8[14] = {};
    INT nNobless = 0;
    DWORD bHero : 1 = 0;
    DWORD IsNPC : 1 = 0;
    DWORD bUserFlag3 : 1 = 0;
    DWORD bUserFlag4 : 1 = 0;
    DWORD bUserFlag5 : 1 = 0;
    DWORD bUserFlag6 : 1 = 0;
    DWORD FlagWordRest : 26 = 0;
    FLOAT locX = 0.f;
    FLOAT locY = 0.f;
    FLOAT locZ = 0.f;
    INT AttrValues[8] = {};
    INT TransformID = 0;
    INT UserValues9[4] = {};
    INT NickColor = 0;
    INT UserValues10[3] = {};
    INT DecoyMasterID = 0;
    INT UserValues11[7] = {};
    FLOAT fExpPercentRate = 0.f;
    INT UltimateSkillPoint = 0;
    INT TacticalSign = 0;
    INT nRemainAbilityPoint = 0;
};

// The fields of FPetInfo and FSummonInfo, which share their layout.
struct FServantInfoFields
{
    static constexpr INT Values2Count = 4;
    static constexpr INT Values3Count = 19;

    INT nID = 0;
    INT nID2 = 0;
    FString Name;
    INT PetValue1 = 0;
    FINT64 PetValue64A;
    INT PetValues2[Values2Count] = {};
    // Current experience, experience of the next level, experience of the current level.
    FINT64 PetValue64B;
    FINT64 PetValue64C;
    FINT64 PetValue64D;
    FINT64 PetValue64E;
    INT PetValues3[Values3Count] = {};
};

struct PANDREL_API FPetInfo : FServantInfoFields
{
    FPetInfo();
    FPetInfo(const FPetInfo&);
    FPetInfo& operator=(const FPetInfo&);
    ~FPetInfo();
};

struct PANDREL_API FSummonInfo : FServantInfoFields
{
    FSummonInfo();
    FSummonInfo(const FSummonInfo&);
    FSummonInfo& operator=(const FSummonInfo&);
    ~FSummonInfo();
};

struct PANDREL_API FPartyMemberInfo
{
    FPartyMemberInfo();
    FPartyMemberInfo(const FPartyMemberInfo&);
    FPartyMemberInfo& operator=(const FPartyMemberInfo&);
    ~FPartyMemberInfo();

    // The member's creature id; 1 or more for a present member.
    INT ID = 0;
    FString Name;
    INT CurHP = 0;
    INT MaxHP = 0;
    INT CurMP = 0;
    INT MaxMP = 0;
    INT CurCP = 0;
    INT MaxCP = 0;
    INT Vitality = 0;
    INT ClassID = 0;
    INT Level = 0;
    DWORD bHasPet : 1 = 0;
    DWORD FlagWordRest : 31 = 0;
    INT SummonCount = 0;
    INT Substitute = 0;
};

// A party member's pet; Type is 1 for a summon, 2 for a pet.
struct PANDREL_API FPartyMemberPetInfo
{
    FPartyMemberPetInfo();
    FPartyMemberPetInfo(const FPartyMemberPetInfo&) = default;
    FPartyMemberPetInfo& operator=(const FPartyMemberPetInfo&);

    INT MasterID = 0;
    INT ID = 0;
    INT ClassID = 0;
    INT Type = -1;
    INT HP = 0;
    INT MaxHP = 0;
    INT MP = 0;
    INT MaxMP = 0;
};

// One of a party member's summons, laid out as FPartyMemberPetInfo.
struct PANDREL_API FPartyMemberSummonedInfo
{
    FPartyMemberSummonedInfo();
    FPartyMemberSummonedInfo(const FPartyMemberSummonedInfo&) = default;
    FPartyMemberSummonedInfo& operator=(const FPartyMemberSummonedInfo&);

    INT MasterID = 0;
    INT ID = 0;
    INT ClassID = 0;
    INT Type = 0;
    INT HP = 0;
    INT MaxHP = 0;
    INT MP = 0;
    INT MaxMP = 0;
};

struct PANDREL_API FClanMemberInfo
{
    FClanMemberInfo();
    FClanMemberInfo(const FClanMemberInfo&);
    FClanMemberInfo& operator=(const FClanMemberInfo&);
    ~FClanMemberInfo();

    // The clan unit the member belongs to.
    INT ClanType = 0;
    FString Name;
    INT Level = 0;
    INT Class = 0;
    INT Gender = 0;
    INT Race = 0;
    INT ID = 0;
    INT MemberActive = 0;
    INT HaveMaster = 0;
};

// One clan unit.
struct PANDREL_API FClanInfo
{
    FClanInfo();
    FClanInfo(const FClanInfo&);
    FClanInfo& operator=(const FClanInfo&);
    ~FClanInfo();

    TArray<FClanMemberInfo> MemberList;
    FString ClanName;
    FString ClanMasterName;
};

// One dye slot, carried for the scripts only.
struct PANDREL_API FHennaInfo
{
    static constexpr INT ValueCount = 21;

    FHennaInfo();
    FHennaInfo(const FHennaInfo&) = default;
    FHennaInfo& operator=(const FHennaInfo&);

    INT HennaValues[ValueCount] = {};
};

// A name kept inline in an engine record: its characters up to the terminator, at most Capacity
// of them (a name that fills its field has no terminator).
PANDREL_API FString InlineName(const TCHAR* Name, INT Capacity);
