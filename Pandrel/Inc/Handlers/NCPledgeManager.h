// The clan managers: the player's clan groups with their members, the clan skill table and the
// clan messages of the engine turned into UI events. NCPledgeManagerV2 serves the newer clan
// system (two groups: the main clan and sub-clan 100; mostly Flash object events for the Flash
// clan window); NCPledgeManagerV1 the older one (eight groups, script text events only, without
// the newer messages). The console owns the one the ini file selects (NConsoleWnd::SetPledgeManager).
#pragma once

#include "Core.h"
#include "Binding/Package.h"
#include "Binding/ScriptStructsCharacter.h"
#include "Handlers/NCPledgeEvent.h"
#include "PledgeManagerBase.h"

class User;

class PANDREL_API NCPledgeManagerV2 : public QvPledgeManagerBase
{
public:
    // The clan index of the skills of the whole clan.
    static constexpr INT EntireClanIndex = 2147483647;
    // The clan authority values of a grade.
    static constexpr INT PowerValueCount = 32;

    struct FSkillEntry
    {
        INT SkillID = 0;
        INT Level = 0;
        INT ClanIndex = 0;
    };

    NCPledgeManagerV2();

    void Clear() override;
    void SetPledgeInfo(INT ClanID, INT ClanType, const TCHAR* ClanName, const TCHAR* MasterName) override;
    void SetPledgeSkill(INT ClanIndex, INT SkillID, INT Level) override;
    void RemovePledgeSkill(INT SkillID) override;
    void DeleteMember(const TCHAR* Name) override;
    void UpdateSubPledge(QvParamStack& Stack) override;
    void HandleUIRequestRenewPledgeInfo() override;
    void HandleUIRequestGetPledgeSkill() override;
    void HandleUIRequestGetSubPledgeSkill(INT ClanIndex) override;
    INT GetSkillLevel(INT SkillID) override;
    INT GetSubClanSkillLevel(INT SkillID, INT ClanIndex) override;
    void RequestPledgeMemberList() override;
    void ReceivePledgeInfo(QvParamStack& Stack) override;
    void ReceivePledgeInfoUpdate(const PledgeInfo* Record) override;
    void ReceivePledgeMemberList() override;
    void DeleteAllPledgeMember() override;
    void AddPledgeMember(QvParamStack& Stack) override;
    void AddPledgeMemberMultiple(QvParamStack& Stack) override;
    void UpdatePledgeMember(QvParamStack& Stack) override;
    void DeletePledgeMember(const TCHAR* Name) override;
    void ReceivePledgeMyAuth(QvParamStack& Stack) override;
    void OnJoinDominionWarResult(INT DominionID, INT Clan, INT Join, INT Success, INT ClanCount,
                                 INT UserCount) override;
    void AskStartPledgeWar(QvParamStack& Stack) override;
    void CmdAskStartPledgeWar(QvParamStack& Stack) override;
    void AskStopPledgeWar(QvParamStack& Stack) override;
    void CmdAskStopPledgeWar(QvParamStack& Stack) override;
    void SetPledgePower(QvParamStack& Stack) override;
    void ReceivePledgePower(QvParamStack& Stack) override;
    void ReceivePledgeMemberInfo(QvParamStack& Stack) override;
    void ReceivePledgeWarList(QvParamStack& Stack) override;
    void ReceivePledgeSkillList(QvParamStack& Stack) override;
    void ReceivePledgeSkillAdd(QvParamStack& Stack) override;
    void ReceivePledgeSkillRemove(QvParamStack& Stack) override;
    void ReceiveSubPledgeCreated(QvParamStack& Stack) override;
    void ReceiveAskJoinPledge(QvParamStack& Stack) override;
    void ReceiveOustPledgeMember(QvParamStack& Stack) override;
    void ReceiveDismissPledge(QvParamStack& Stack) override;
    void ReceiveWithdrawalPledge(QvParamStack& Stack) override;
    void ReceiveStartPledgeWar(QvParamStack& Stack) override;
    void ReceiveReplyStartPledgeWar(QvParamStack& Stack) override;
    void ReceiveStopPledgeWar(QvParamStack& Stack) override;
    void ReceiveReplyStopPledgeWar(QvParamStack& Stack) override;
    void ReceivePledgePowerGradeList(QvParamStack& Stack) override;
    void ReceiveExPledgeRaidRank(const FPledgeRaidRankRecord& Record) override;
    void ReceiveExPledgeRaidInfo(const FPledgeRaidInfoRecord& Record) override;
    void ReceiveExPledgeContributionRank(const FPledgeContributionRankRecord& Record) override;
    void ReceiveExPledgeContributionInfo(const FPledgeContributionInfoRecord& Record) override;
    void ReceiveExPledgeContributionReward(const FPledgeResultRecord& Record) override;
    void ReceiveExPledgeLevelUp(const FPledgeByteResultRecord& Record) override;
    void ReceiveExPledgeShowInfoupdate(const FPledgeShowInfoUpdateRecord& Record) override;
    void ReceiveExPledgeMasteryInfo(const FPledgeMasteryInfoRecord& Record) override;
    void ReceiveExPledgeMasterySet(const FPledgeByteResultRecord& Record) override;
    void ReceiveExPledgeMasteryReset(const FPledgeByteResultRecord& Record) override;
    void ReceiveExPledgeSkillInfo(const FPledgeSkillInfoRecord& Record) override;
    void ReceiveExPledgeSkillActivate(const FPledgeByteResultRecord& Record) override;
    void ReceiveExPledgeItemList(INT Count) override;
    void ReceiveExPledgeItemActivate(const FPledgeByteResultRecord& Record) override;
    void ReceiveExPledgeAnnounce(const FPledgeAnnounceRecord& Record) override;
    void ReceiveExPledgeAnnounceSet(const FPledgeAnnounceSetRecord& Record) override;
    void ReceiveExSetPledgeCrest(QvParamStack& Stack) override;
    void ReceiveExSetPledgeEmblem(QvParamStack& Stack) override;
    void ReceiveExSetAllyCrest(QvParamStack& Stack) override;
    void ReceiveExPledgeItemBuy(const FPledgeByteResultRecord& Record) override;
    void ReceiveExPledgeItemInfo(QvParamStack& Stack, const ItemSlotRecord& Item) override;
    void ReceiveSetOustPledgeMember() override;
    void ReceiveSetDismissPledge() override;
    void AddPledgeInfoEnd() override;
    FString GetUserRankString(INT Rank) override;
    UBOOL IsValidIndex(INT GroupIndex) override;
    INT GetIndexFromType(INT ClanType) override;
    INT GetTypeFromIndex(INT GroupIndex) override;

    // A copy of the member lands at the end of the group of its clan type; dropped when the
    // type has no group.
    void AddMember(const FClanMemberInfo& Member);
    // The first member of that name takes the record's values, or moves (through AddMember) when
    // its clan type changed; nothing when no member has the name.
    void UpdateMember(const FClanMemberInfo& Member);

    INT GetPledgeID() const { return m_nPledgeID; }
    const TArray<FClanInfo>& GetGroups() const { return m_Groups; }
    const TArray<FSkillEntry>& GetSkills() const { return m_Skills; }

protected:
    // The events whose id and form differ between the versions; 0 for a version without one.
    enum EPledgeEvent
    {
        PE_UnknownMemberDeleted,
        PE_SubPledge,
        PE_Skills,
        PE_PledgeInfo,
        PE_PledgeInfoUpdate,
        PE_MemberList,
        PE_AddMember,
        PE_AddMemberMultiple,
        PE_UpdateMember,
        PE_DeleteMember,
        PE_MyAuth,
        PE_DominionWarResult,
        PE_AskStartWar,
        PE_SetPower,
        PE_Power,
        PE_MemberInfo,
        PE_WarListEntry,
        PE_WarListEnd,
        PE_SkillsChanged,
        PE_PowerGradeList,
        PE_RenewStart,
        PE_RenewPledgeInfo,
        PE_RenewMember,
        PE_Count,
    };
    struct FEventForm
    {
        INT EventID;
        NCPledgeEvent::EForm Form;
    };
    virtual FEventForm FormOf(EPledgeEvent Event) const;
    NCPledgeEvent MakeEvent(EPledgeEvent Event) const;
    // One "PowerValue" entry per power, in order.
    static void AddPowerEntries(NCPledgeEvent& Event, const INT (&Powers)[PowerValueCount]);

    // The groups after a clear, in index order: one per clan type the version knows.
    void ResetGroups(INT GroupCount);
    // The replay of the whole clan: the version chooses whether the info carries "AgitType" and
    // whether each group ends with AddPledgeInfoEnd.
    void RenewPledgeInfo(UBOOL bWithAgitType, UBOOL bEndEachGroup);
    // The player's clan authority as the keys of the version's authority event.
    virtual void AddAuthorityKeys(NCPledgeEvent& Event, const User& Player) const;
    // The keys that end a member's event after "ClanType".
    enum EMemberKeys
    {
        MK_Active,
        MK_MasterThenActive,
        MK_ActiveThenMaster,
    };
    // The keys a member of the full list is raised with: its activity, and in the older clan
    // system its has-master value after it.
    virtual EMemberKeys KeysOfListedMember() const { return MK_Active; }
    // The skills of one clan index to the UI; nothing when there are none.
    void RaiseSkills(INT ClanIndex);
    // A stack of one optional clan name: its text when it holds one, else empty.
    static FString ReadOptionalName(QvParamStack& Stack);
    // An invitation that may be answered: no at once when nobody knows the inviter, else dialog 14.
    static void AskJoinPledge(INT InviterID, const FString& InviterName, const FString& ClanName, INT Message,
                              const FString& SubClanName);
    static void RaiseResult(INT EventID, INT Result);

    INT m_nPledgeID = -1;
    TArray<FClanInfo> m_Groups;
    TArray<FSkillEntry> m_Skills;

private:
    FClanMemberInfo* FindMember(const FString& Name, INT* GroupIndex = nullptr, INT* MemberIndex = nullptr);
    void RaiseMember(EPledgeEvent Event, const FClanMemberInfo& Member, EMemberKeys Keys);
};

class PANDREL_API NCPledgeManagerV1 : public NCPledgeManagerV2
{
public:
    NCPledgeManagerV1();

    void Clear() override;
    void HandleUIRequestRenewPledgeInfo() override;
    void AskStartPledgeWar(QvParamStack& Stack) override;
    void CmdAskStartPledgeWar(QvParamStack& Stack) override;
    void AskStopPledgeWar(QvParamStack& Stack) override;
    void CmdAskStopPledgeWar(QvParamStack& Stack) override;
    void ReceivePledgePower(QvParamStack& Stack) override;
    void ReceivePledgeSkillList(QvParamStack& Stack) override;
    void ReceiveSubPledgeCreated(QvParamStack& Stack) override;
    void ReceiveAskJoinPledge(QvParamStack& Stack) override;
    void ReceiveWithdrawalPledge(QvParamStack& Stack) override;
    void ReceiveExPledgeRaidRank(const FPledgeRaidRankRecord&) override {}
    void ReceiveExPledgeRaidInfo(const FPledgeRaidInfoRecord&) override {}
    void ReceiveExPledgeContributionRank(const FPledgeContributionRankRecord&) override {}
    void ReceiveExPledgeContributionInfo(const FPledgeContributionInfoRecord&) override {}
    void ReceiveExPledgeContributionReward(const FPledgeResultRecord&) override {}
    void ReceiveExPledgeLevelUp(const FPledgeByteResultRecord&) override {}
    void ReceiveExPledgeShowInfoupdate(const FPledgeShowInfoUpdateRecord&) override {}
    void ReceiveExPledgeMasteryInfo(const FPledgeMasteryInfoRecord&) override {}
    void ReceiveExPledgeMasterySet(const FPledgeByteResultRecord&) override {}
    void ReceiveExPledgeMasteryReset(const FPledgeByteResultRecord&) override {}
    void ReceiveExPledgeSkillInfo(const FPledgeSkillInfoRecord&) override {}
    void ReceiveExPledgeSkillActivate(const FPledgeByteResultRecord&) override {}
    void ReceiveExPledgeItemList(INT) override {}
    void ReceiveExPledgeItemActivate(const FPledgeByteResultRecord&) override {}
    void ReceiveExPledgeAnnounce(const FPledgeAnnounceRecord&) override {}
    void ReceiveExPledgeAnnounceSet(const FPledgeAnnounceSetRecord&) override {}
    void ReceiveExSetPledgeCrest(QvParamStack&) override {}
    void ReceiveExSetPledgeEmblem(QvParamStack&) override {}
    void ReceiveExSetAllyCrest(QvParamStack&) override {}
    void ReceiveExPledgeItemBuy(const FPledgeByteResultRecord&) override {}
    void ReceiveExPledgeItemInfo(QvParamStack&, const ItemSlotRecord&) override {}
    void ReceiveSetOustPledgeMember() override {}
    void ReceiveSetDismissPledge() override {}
    void AddPledgeInfoEnd() override {}
    FString GetUserRankString(INT Rank) override;
    INT GetIndexFromType(INT ClanType) override;
    INT GetTypeFromIndex(INT GroupIndex) override;

protected:
    FEventForm FormOf(EPledgeEvent Event) const override;
    void AddAuthorityKeys(NCPledgeEvent& Event, const User& Player) const override;
    EMemberKeys KeysOfListedMember() const override { return MK_ActiveThenMaster; }

private:
    // The dialog that asks for the clan name to declare or end a war on, preset with the stack's.
    static void AskWarClanName(QvParamStack& Stack, INT DialogID, INT Message);
};
