// NCPledgeManagerV2: the clan groups and their members, the clan skill table, the queries on
// them, and the replays of the clan state that the UI asks for.
#include "Handlers/NCPledgeManager.h"

#include "Console/NConsoleWnd.h"
#include "GameData.h"
#include "Handlers/PledgeInfo.h"
#include "UserRecord.h"
#include "Window/UIEvent.h"

#include <iterator>

namespace
{
// Keeps the clan as a list of groups and one flat skill table. A message speaks of clan types,
// storage of group indexes, and GetIndexFromType with IsValidIndex stands between the two, so a
// type without a group stores nothing. Events get their id and form from FormOf through MakeEvent.
// The renew and member list replays join the stored groups with the clan record that GConsoleWnd
// finds by m_nPledgeID, so SetPledgeInfo has to come before them.
constexpr INT PledgeV2GroupTypes[] = {0, 100};
constexpr INT PledgeV2RankNames = 10;
constexpr INT PledgeMemberListEvent = 5000;
}

NCPledgeManagerV2::NCPledgeManagerV2()
{
    // The qualified call runs this class's own Clear, which gives two groups; the V1 constructor
    // then resets them to its eight.
    NCPledgeManagerV2::Clear();
}

void NCPledgeManagerV2::Clear()
{
    ResetGroups(INT(std::size(PledgeV2GroupTypes)));
}

// Puts blank groups in place of the old ones. Names, members, the skill table and the clan ID all
// go together, so a caller of Clear loses the skills along with the members.
void NCPledgeManagerV2::ResetGroups(INT GroupCount)
{
    m_Groups.Empty();
    for (INT Index = 0; Index < GroupCount; ++Index)
        m_Groups.AddItem(FClanInfo());
    m_Skills.Empty();
    m_nPledgeID = -1;
}

NCPledgeManagerV2::FEventForm NCPledgeManagerV2::FormOf(EPledgeEvent Event) const
{
    using F = NCPledgeEvent::EForm;
    // The event value is the index, so the rows must keep the order of EPledgeEvent and a new
    // event needs its row at the same place. One id can stand in both forms: 10500 is text at
    // index 0 and an object at index 9.
    static constexpr FEventForm Forms[PE_Count] = {
        {10500, F::Text},   {10560, F::Text},   {10610, F::Text},   {10450, F::Object}, {10460, F::Object},
        {10470, F::Object}, {10480, F::Object}, {10490, F::Object}, {10510, F::Object}, {10500, F::Object},
        {10520, F::Object}, {10570, F::Object}, {10580, F::Object}, {10530, F::Object}, {10540, F::Object},
        {10600, F::Object}, {10630, F::Object}, {10640, F::Object}, {10620, F::Object}, {10550, F::Object},
        {10470, F::Text},   {10450, F::Text},   {10490, F::Text},
    };
    return Forms[Event];
}

NCPledgeEvent NCPledgeManagerV2::MakeEvent(EPledgeEvent Event) const
{
    const FEventForm Form = FormOf(Event);
    return NCPledgeEvent(Form.EventID, Form.Form);
}

void NCPledgeManagerV2::SetPledgeInfo(INT ClanID, INT ClanType, const TCHAR* ClanName, const TCHAR* MasterName)
{
    // The ID is kept even when the type has no group. In this class's table type 200 gives index
    // -1, so only the ID changes and the names are dropped.
    m_nPledgeID = ClanID;
    const INT Index = GetIndexFromType(ClanType);
    if (!IsValidIndex(Index))
        return;
    m_Groups[Index].ClanName = ClanName ? ClanName : TEXT("");
    m_Groups[Index].ClanMasterName = MasterName ? MasterName : TEXT("");
}

// An entry is known by skill ID and clan index together, so one skill can have a level for the
// whole clan and another for a sub-clan. A known pair gets the new level in place, which keeps
// each pair single in the table.
void NCPledgeManagerV2::SetPledgeSkill(INT ClanIndex, INT SkillID, INT Level)
{
    for (FSkillEntry& Entry : m_Skills)
    {
        if (Entry.SkillID == SkillID && Entry.ClanIndex == ClanIndex)
        {
            Entry.Level = Level;
            return;
        }
    }
    m_Skills.AddItem(FSkillEntry{SkillID, Level, ClanIndex});
}

void NCPledgeManagerV2::RemovePledgeSkill(INT SkillID)
{
    for (INT Index = 0; Index < m_Skills.Num(); ++Index)
    {
        if (m_Skills[Index].SkillID == SkillID)
        {
            m_Skills.Remove(Index);
            return;
        }
    }
}

// Looks at whole-clan entries only; a skill held just by a sub-clan gives -1 here.
INT NCPledgeManagerV2::GetSkillLevel(INT SkillID)
{
    return GetSubClanSkillLevel(SkillID, EntireClanIndex);
}

INT NCPledgeManagerV2::GetSubClanSkillLevel(INT SkillID, INT ClanIndex)
{
    for (const FSkillEntry& Entry : m_Skills)
    {
        if (Entry.SkillID == SkillID && Entry.ClanIndex == ClanIndex)
            return Entry.Level;
    }
    return -1;
}

void NCPledgeManagerV2::HandleUIRequestGetPledgeSkill()
{
    RaiseSkills(EntireClanIndex);
}

void NCPledgeManagerV2::HandleUIRequestGetSubPledgeSkill(INT ClanIndex)
{
    RaiseSkills(ClanIndex);
}

// The matches are gathered first because the count goes out ahead of the entries, and because no
// event is raised when there are none.
void NCPledgeManagerV2::RaiseSkills(INT ClanIndex)
{
    TArray<FSkillEntry> Found;
    for (const FSkillEntry& Entry : m_Skills)
    {
        if (Entry.ClanIndex == ClanIndex)
            Found.AddItem(Entry);
    }
    if (!Found.Num())
        return;
    NCPledgeEvent Event = MakeEvent(PE_Skills);
    if (ClanIndex == EntireClanIndex)
        Event.Add(TEXT("Type"), FString(TEXT("EntireClan")));
    else
        Event.Add(TEXT("Type"), FString(TEXT("SubClan"))).Add(TEXT("ClanIndex"), ClanIndex);
    Event.Add(TEXT("Count"), Found.Num());
    for (INT Index = 0; Index < Found.Num(); ++Index)
    {
        // ClassID carries the skill ID. The index is written into the key, so the values stay flat
        // in either form, unlike the elements of AddEntry: two skills give ClassID_0,
        // SkillLevel_0, ClassID_1, SkillLevel_1.
        Event.Add(*FString::Printf(TEXT("ClassID_%d"), Index), Found[Index].SkillID);
        Event.Add(*FString::Printf(TEXT("SkillLevel_%d"), Index), Found[Index].Level);
    }
    Event.Raise();
}

// Searches group by group and stops at the first match. The pointer leads into the group's own
// list, so it must not be used once that list has changed. Either position argument may be null,
// and both are written only on a match.
FClanMemberInfo* NCPledgeManagerV2::FindMember(const FString& Name, INT* GroupIndex, INT* MemberIndex)
{
    for (INT Group = 0; Group < m_Groups.Num(); ++Group)
    {
        TArray<FClanMemberInfo>& Members = m_Groups[Group].MemberList;
        for (INT Member = 0; Member < Members.Num(); ++Member)
        {
            if (Members[Member].Name == Name)
            {
                if (GroupIndex)
                    *GroupIndex = Group;
                if (MemberIndex)
                    *MemberIndex = Member;
                return &Members[Member];
            }
        }
    }
    return nullptr;
}

void NCPledgeManagerV2::AddMember(const FClanMemberInfo& Member)
{
    const INT Index = GetIndexFromType(Member.ClanType);
    if (IsValidIndex(Index))
        m_Groups[Index].MemberList.AddItem(Member);
}

void NCPledgeManagerV2::UpdateMember(const FClanMemberInfo& Member)
{
    INT Group = 0;
    INT Position = 0;
    FClanMemberInfo* Stored = FindMember(Member.Name, &Group, &Position);
    // An unknown name is ignored, not added.
    if (!Stored)
        return;
    if (Stored->ClanType == Member.ClanType)
    {
        *Stored = Member;
        return;
    }
    // A changed type moves the member: type 0 to 100 takes it out of group 0 and appends it to
    // group 1. Stored must not be used after this removal. When the new type has no group, the
    // member is gone from the manager.
    m_Groups[Group].MemberList.Remove(Position);
    AddMember(Member);
}

void NCPledgeManagerV2::DeleteMember(const TCHAR* Name)
{
    const FString Wanted = Name ? Name : TEXT("");
    INT Group = 0;
    INT Position = 0;
    if (FindMember(Wanted, &Group, &Position))
    {
        m_Groups[Group].MemberList.Remove(Position);
        return;
    }
    // Reached only when no group holds the name. A null name is searched for and reported as empty
    // text.
    MakeEvent(PE_UnknownMemberDeleted).Add(TEXT("Name"), Wanted).Raise();
}

UBOOL NCPledgeManagerV2::IsValidIndex(INT GroupIndex)
{
    // Also turns away the -1 of GetIndexFromType, so callers can pass that result straight in.
    return GroupIndex >= 0 && GroupIndex < m_Groups.Num();
}

INT NCPledgeManagerV2::GetIndexFromType(INT ClanType)
{
    // The place in the table is the group index: type 0 gives 0, 100 gives 1 and any other type
    // -1.
    for (INT Index = 0; Index < INT(std::size(PledgeV2GroupTypes)); ++Index)
    {
        if (PledgeV2GroupTypes[Index] == ClanType)
            return Index;
    }
    return -1;
}

INT NCPledgeManagerV2::GetTypeFromIndex(INT GroupIndex)
{
    return GroupIndex >= 0 && GroupIndex < INT(std::size(PledgeV2GroupTypes)) ? PledgeV2GroupTypes[GroupIndex] : -1;
}

FString NCPledgeManagerV2::GetUserRankString(INT Rank)
{
    // Ranks 0 to 9 are used directly as entries of the name table. A rank outside them, or an
    // entry that is not found, gives empty text.
    if (Rank < 0 || Rank >= PledgeV2RankNames)
        return FString();
    const FString* Name = GQvGameData->FindTableName(QVNAMES_PledgeMemberRank, Rank);
    return Name ? *Name : FString();
}

void NCPledgeManagerV2::AddAuthorityKeys(NCPledgeEvent& Event, const User& Player) const
{
    // The key at an index names the PledgeAuthority value at the same index, so both orders must
    // agree. A larger PledgeAuthorityCount without a new key would leave a null key at the end.
    static const TCHAR* const Keys[User::PledgeAuthorityCount] = {
        TEXT("Join"),  TEXT("NickName"),      TEXT("ClanCrest"),  TEXT("War"),
        TEXT("Grade"), TEXT("ManagerMaster"), TEXT("OustMember"), TEXT("ControlSystem")};
    Event.Add(TEXT("ClanMaster"), Player.PledgeMaster);
    for (INT Index = 0; Index < User::PledgeAuthorityCount; ++Index)
        Event.Add(Keys[Index], INT(Player.PledgeAuthority[Index]));
}

void NCPledgeManagerV2::HandleUIRequestRenewPledgeInfo()
{
    RenewPledgeInfo(1, 1);
}

void NCPledgeManagerV2::RenewPledgeInfo(UBOOL bWithAgitType, UBOOL bEndEachGroup)
{
    guard(NCPledgeManagerV2::RenewPledgeInfo);
    // Without a clan record nothing is raised, not even the start event.
    const PledgeInfo* Record = GConsoleWnd ? GConsoleWnd->GetPledgeInfo(m_nPledgeID) : nullptr;
    if (!Record)
        return;
    MakeEvent(PE_RenewStart).Raise();
    for (INT Index = 0; Index < m_Groups.Num(); ++Index)
    {
        const FClanInfo& Group = m_Groups[Index];
        // A group with neither name counts as unused and is skipped together with its members.
        if (Group.ClanName.IsEmpty() && Group.ClanMasterName.IsEmpty())
            continue;
        NCPledgeEvent Info = MakeEvent(PE_RenewPledgeInfo);
        // Type and names come from the group, the rest from the one clan record, so those values
        // repeat for each group.
        Info.Add(TEXT("ClanID"), Record->ClanID)
            .Add(TEXT("ClanType"), GetTypeFromIndex(Index))
            .Add(TEXT("ClanName"), Group.ClanName)
            .Add(TEXT("ClanMasterName"), Group.ClanMasterName)
            .Add(TEXT("CrestID"), Record->CrestID)
            .Add(TEXT("SkillLevel"), Record->SkillLevel)
            .Add(TEXT("CastleID"), Record->CastleID)
            .Add(TEXT("AgitID"), Record->AgitID);
        if (bWithAgitType)
            Info.Add(TEXT("AgitType"), Record->AgitType);
        Info.Add(TEXT("FortressID"), Record->FortressID)
            .Add(TEXT("ClanRank"), Record->ClanRank)
            .Add(TEXT("ClanNameValue"), Record->ClanNameValue)
            .Add(TEXT("Status"), Record->Status)
            .Add(TEXT("Guilty"), Record->Guilty)
            .Add(TEXT("AllianceID"), Record->AllianceID)
            .Add(TEXT("AllianceName"), Record->AllianceName)
            .Add(TEXT("AllianceCrestID"), Record->AllianceCrestID)
            .Add(TEXT("InWar"), Record->InWar)
            .Add(TEXT("JoinDominionWarID"), Record->JoinDominionWarID)
            .Raise();
        for (const FClanMemberInfo& Member : Group.MemberList)
        {
            MakeEvent(PE_RenewMember)
                .Add(TEXT("Name"), Member.Name)
                .Add(TEXT("Level"), Member.Level)
                .Add(TEXT("Class"), Member.Class)
                .Add(TEXT("Gender"), Member.Gender)
                .Add(TEXT("Race"), Member.Race)
                .Add(TEXT("ID"), Member.ID)
                .Add(TEXT("ClanType"), Member.ClanType)
                .Add(TEXT("HaveMaster"), Member.HaveMaster)
                .Raise();
        }
        if (bEndEachGroup)
            AddPledgeInfoEnd();
    }
    // GConsoleWnd needs no new test, since Record could only come from it. The player's rights go
    // out last, after all groups.
    const User* Player = GConsoleWnd->GetPlayerInfo();
    if (!Player)
        return;
    NCPledgeEvent Auth = MakeEvent(PE_MyAuth);
    AddAuthorityKeys(Auth, *Player);
    Auth.Raise();
    unguard;
}

// "Num" counts the entries sent: the player is left out only when found among the members.
// A fixed "members minus one" would make the reader drop an entry whenever the player is not
// among them, and would send -1 for a clan with no members, so the count of entries goes out.
void NCPledgeManagerV2::RequestPledgeMemberList()
{
    guard(NCPledgeManagerV2::RequestPledgeMemberList);
    if (!GConsoleWnd)
        return;
    NCParam Param;
    if (!GConsoleWnd->GetPledgeInfo(m_nPledgeID))
    {
        // No clan record still gets an answer, a list of 0 members.
        Param.AddParam(TEXT("Num"), 0);
        ExecuteUIEvent(PledgeMemberListEvent, Param.GetText());
        return;
    }
    const User* Player = GConsoleWnd->GetPlayerInfo();
    // The character selected in the lobby stands in when there is no player. If that is missing
    // too, no member is left out below.
    if (!Player)
        Player = GConsoleWnd->GetLobbySelectedCharacterInfo();
    TArray<const FClanMemberInfo*> Sent;
    for (const FClanInfo& Group : m_Groups)
    {
        if (Group.ClanName.IsEmpty() && Group.ClanMasterName.IsEmpty())
            continue;
        for (const FClanMemberInfo& Member : Group.MemberList)
        {
            // The comparison ignores case. Pointers are enough for Sent, as no member list changes
            // before the text is built.
            if (!Player || appStricmp(*Member.Name, Player->GetRealName()) != 0)
                Sent.AddItem(&Member);
        }
    }
    Param.AddParam(TEXT("Num"), Sent.Num());
    for (INT Index = 0; Index < Sent.Num(); ++Index)
    {
        Param.AddParam(FString::Printf(TEXT("Name%d"), Index), Sent[Index]->Name);
        Param.AddParam(FString::Printf(TEXT("FriendClass%d"), Index), Sent[Index]->Class);
        Param.AddParam(FString::Printf(TEXT("FriendLevel%d"), Index), Sent[Index]->Level);
        // The logon value is worked out from the member's ID: above 0 gives 1, while 0 or less
        // gives 0.
        Param.AddParam(FString::Printf(TEXT("FriendLogon%d"), Index), Sent[Index]->ID > 0 ? 1 : 0);
    }
    ExecuteUIEvent(PledgeMemberListEvent, Param.GetText());
    unguard;
}
