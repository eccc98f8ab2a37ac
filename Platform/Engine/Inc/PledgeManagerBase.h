// QvPledgeManagerBase: the engine's clan manager interface. The engine hands every decoded clan
// message to the current manager's operation of the same name; the UI module implements the
// manager (one per clan system) and the engine asks the console to choose one. Stack operations
// read the message's values from the parameter stack in order.
#pragma once

#include "CoreTypes.h"
#include "Malloc.h"
#include "ParamStack.h"
#include "PledgeRecords.h"
#include "String.h"

// Declares a purely abstract interface: it holds no data and gives no default behaviour, so the
// outcome of a call depends on the concrete manager behind the pointer or reference. Input arrives
// in three forms: plain arguments, a parameter stack that the implementation unpacks itself, and
// const records whose fields are already separated. A smaller group of operations answers
// questions instead, about skill levels, rank names and the mapping between clan types and group
// indices. The types declared ahead here are used just by pointer or reference, so an
// implementation needs their full definitions before it reads their fields.
struct ItemSlotRecord;
struct PledgeInfo;

class QvPledgeManagerBase
{
public:
    DECLARE_GMALLOC_NEW

    QvPledgeManagerBase() = default;
    // Declaring this constructor suppresses the implicit default one, which is why that is
    // defaulted explicitly above. No move operations are generated either, so a manager can be
    // neither copied nor moved.
    QvPledgeManagerBase(const QvPledgeManagerBase&) = delete;
    QvPledgeManagerBase& operator=(const QvPledgeManagerBase&) = delete;
    // Virtual, so deleting a manager through a base pointer also runs the derived destructor.
    virtual ~QvPledgeManagerBase() = default;

    // As with the other pure virtual operations, a derived class that leaves this one out stays
    // abstract and can't be created.
    virtual void Clear() = 0;
    virtual void SetPledgeInfo(INT ClanID, INT ClanType, const TCHAR* ClanName, const TCHAR* MasterName) = 0;
    virtual void SetPledgeSkill(INT ClanIndex, INT SkillID, INT Level) = 0;
    // Unlike SetPledgeSkill, this carries no clan index, so the call itself doesn't say which
    // group the skill belongs to.
    virtual void RemovePledgeSkill(INT SkillID) = 0;
    virtual void DeleteMember(const TCHAR* Name) = 0;
    // The stack is passed by non-const reference, so reads act on the caller's object, not on a
    // copy. Skipping a value or reading one out of order misaligns those after it.
    virtual void UpdateSubPledge(QvParamStack& Stack) = 0;
    virtual void HandleUIRequestRenewPledgeInfo() = 0;
    virtual void HandleUIRequestGetPledgeSkill() = 0;
    virtual void HandleUIRequestGetSubPledgeSkill(INT ClanIndex) = 0;
    // The level of a skill, -1 when it is not stored.
    virtual INT GetSkillLevel(INT SkillID) = 0;
    // The skill comes first here but second in SetPledgeSkill. For skill 370 in group 2, the
    // setter takes (2, 370, level) and this takes (370, 2); since both are INT, a swap compiles
    // silently.
    virtual INT GetSubClanSkillLevel(INT SkillID, INT ClanIndex) = 0;
    virtual void RequestPledgeMemberList() = 0;
    virtual void ReceivePledgeInfo(QvParamStack& Stack) = 0;
    // Takes a pointer where the later record operations take references, so the signature doesn't
    // rule out null.
    virtual void ReceivePledgeInfoUpdate(const PledgeInfo* Record) = 0;
    virtual void ReceivePledgeMemberList() = 0;
    virtual void DeleteAllPledgeMember() = 0;
    virtual void AddPledgeMember(QvParamStack& Stack) = 0;
    virtual void AddPledgeMemberMultiple(QvParamStack& Stack) = 0;
    virtual void UpdatePledgeMember(QvParamStack& Stack) = 0;
    // Separate from DeleteMember despite the identical parameter; overriding one doesn't cover the
    // other.
    virtual void DeletePledgeMember(const TCHAR* Name) = 0;
    virtual void ReceivePledgeMyAuth(QvParamStack& Stack) = 0;
    // Six INTs in a row: the compiler can't catch arguments passed in the wrong order.
    virtual void OnJoinDominionWarResult(INT DominionID, INT Clan, INT Join, INT Success, INT ClanCount,
                                         INT UserCount) = 0;
    virtual void AskStartPledgeWar(QvParamStack& Stack) = 0;
    virtual void CmdAskStartPledgeWar(QvParamStack& Stack) = 0;
    virtual void AskStopPledgeWar(QvParamStack& Stack) = 0;
    virtual void CmdAskStopPledgeWar(QvParamStack& Stack) = 0;
    virtual void SetPledgePower(QvParamStack& Stack) = 0;
    virtual void ReceivePledgePower(QvParamStack& Stack) = 0;
    virtual void ReceivePledgeMemberInfo(QvParamStack& Stack) = 0;
    virtual void ReceivePledgeWarList(QvParamStack& Stack) = 0;
    virtual void ReceivePledgeSkillList(QvParamStack& Stack) = 0;
    virtual void ReceivePledgeSkillAdd(QvParamStack& Stack) = 0;
    virtual void ReceivePledgeSkillRemove(QvParamStack& Stack) = 0;
    virtual void ReceiveSubPledgeCreated(QvParamStack& Stack) = 0;
    virtual void ReceiveAskJoinPledge(QvParamStack& Stack) = 0;
    virtual void ReceiveOustPledgeMember(QvParamStack& Stack) = 0;
    virtual void ReceiveDismissPledge(QvParamStack& Stack) = 0;
    virtual void ReceiveWithdrawalPledge(QvParamStack& Stack) = 0;
    virtual void ReceiveStartPledgeWar(QvParamStack& Stack) = 0;
    virtual void ReceiveReplyStartPledgeWar(QvParamStack& Stack) = 0;
    virtual void ReceiveStopPledgeWar(QvParamStack& Stack) = 0;
    virtual void ReceiveReplyStopPledgeWar(QvParamStack& Stack) = 0;
    virtual void ReceivePledgePowerGradeList(QvParamStack& Stack) = 0;
    virtual void ReceiveExPledgeRaidRank(const FPledgeRaidRankRecord& Record) = 0;
    virtual void ReceiveExPledgeRaidInfo(const FPledgeRaidInfoRecord& Record) = 0;
    virtual void ReceiveExPledgeContributionRank(const FPledgeContributionRankRecord& Record) = 0;
    virtual void ReceiveExPledgeContributionInfo(const FPledgeContributionInfoRecord& Record) = 0;
    virtual void ReceiveExPledgeContributionReward(const FPledgeResultRecord& Record) = 0;
    // Several operations share this record type, so the method called, not the record, tells which
    // request the result belongs to.
    virtual void ReceiveExPledgeLevelUp(const FPledgeByteResultRecord& Record) = 0;
    virtual void ReceiveExPledgeShowInfoupdate(const FPledgeShowInfoUpdateRecord& Record) = 0;
    virtual void ReceiveExPledgeMasteryInfo(const FPledgeMasteryInfoRecord& Record) = 0;
    virtual void ReceiveExPledgeMasterySet(const FPledgeByteResultRecord& Record) = 0;
    virtual void ReceiveExPledgeMasteryReset(const FPledgeByteResultRecord& Record) = 0;
    virtual void ReceiveExPledgeSkillInfo(const FPledgeSkillInfoRecord& Record) = 0;
    virtual void ReceiveExPledgeSkillActivate(const FPledgeByteResultRecord& Record) = 0;
    virtual void ReceiveExPledgeItemList(INT Count) = 0;
    virtual void ReceiveExPledgeItemActivate(const FPledgeByteResultRecord& Record) = 0;
    virtual void ReceiveExPledgeAnnounce(const FPledgeAnnounceRecord& Record) = 0;
    virtual void ReceiveExPledgeAnnounceSet(const FPledgeAnnounceSetRecord& Record) = 0;
    virtual void ReceiveExSetPledgeCrest(QvParamStack& Stack) = 0;
    virtual void ReceiveExSetPledgeEmblem(QvParamStack& Stack) = 0;
    virtual void ReceiveExSetAllyCrest(QvParamStack& Stack) = 0;
    virtual void ReceiveExPledgeItemBuy(const FPledgeByteResultRecord& Record) = 0;
    virtual void ReceiveExPledgeItemInfo(QvParamStack& Stack, const ItemSlotRecord& Item) = 0;
    virtual void ReceiveSetOustPledgeMember() = 0;
    virtual void ReceiveSetDismissPledge() = 0;
    virtual void AddPledgeInfoEnd() = 0;
    // The name of a member rank; empty for a rank without one.
    virtual FString GetUserRankString(INT Rank) = 0;
    virtual UBOOL IsValidIndex(INT GroupIndex) = 0;
    // -1 for a type or an index the manager has no group for.
    virtual INT GetIndexFromType(INT ClanType) = 0;
    // Reverse of GetIndexFromType. Test either result for -1 before using it as an array
    // subscript.
    virtual INT GetTypeFromIndex(INT GroupIndex) = 0;
};
