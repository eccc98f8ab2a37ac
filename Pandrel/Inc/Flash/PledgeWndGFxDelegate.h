// PledgeWnd_GFxDelegate: the callback set of the Flash clan window (handler id 35). Its callbacks
// send the clan requests of the window (members, grades and privileges, invitations, wars, crests
// and emblems, nicknames, bonus, contribution, level, mastery, skills, announcements), ask the
// console's clan manager to replay its data to the window, and answer queries from the clan
// information cache and the game data. Each callback checks the argument count and converts each
// argument before it acts; a call that fails the checks does nothing and, except where a callback
// says otherwise, answers nothing. Queries answer only when the call has a movie.
#pragma once

#include "Flash/FxDelegate.h"

class PANDREL_API PledgeWnd_GFxDelegate : public FxDelegateHandler
{
public:
    // Privileges a clan grade has, one flag each.
    static constexpr INT PrivilegeCount = 32;
    static constexpr INT MasterGrade = 7;

    void Accept(CallbackProcessor& Processor) override;

    // Members, grades and privileges.
    static void GetPledgeMemberInfo(const FxDelegateArgs& Params);
    static void GetPledgeGradeList(const FxDelegateArgs& Params);
    static void RequestPledgeChangeGrade(const FxDelegateArgs& Params);
    static void RequestPledgeLeave(const FxDelegateArgs& Params);
    static void RequestPledgeExpelMember(const FxDelegateArgs& Params);
    static void RequestPledgeAskJoint(const FxDelegateArgs& Params);
    static void RequestPledgeAskJointByName(const FxDelegateArgs& Params);
    static void RequestPledgeReorganizeMember(const FxDelegateArgs& Params);
    static void RequestPledgeChangeNickName(const FxDelegateArgs& Params);
    static void RequestPledgeAuth(const FxDelegateArgs& Params);
    // The privilege flags from the array's first 32 elements (1 for a non-zero int).
    static void RequestEditPledgeAuth(const FxDelegateArgs& Params);
    static void RequestPledgeMemberAuth(const FxDelegateArgs& Params);
    // The default privileges of grades 1 to 7 as an array of 32 ints (0 or 1).
    static void GetPledgeDefaultAuth(const FxDelegateArgs& Params);

    // Wars.
    static void RequestPledgeWarList(const FxDelegateArgs& Params);
    static void RequestPledgeDeclareWar(const FxDelegateArgs& Params);
    static void RequestPledgeWithdrawWar(const FxDelegateArgs& Params);

    // Crests and emblems: uploads of a chosen file, deletions, presence for the player's clan
    // and texture names by clan id.
    static void RequestPledgeRegisterCrest(const FxDelegateArgs& Params);
    static void RequestPledgeUnregisterCrest(const FxDelegateArgs& Params);
    static void RequestPledgeRegisterEmblem(const FxDelegateArgs& Params);
    static void RequestPledgeUnregisterEmblem(const FxDelegateArgs& Params);
    static void RequestDeletePledgeCrest(const FxDelegateArgs& Params);
    static void RequestDeletePledgeEmblem(const FxDelegateArgs& Params);
    static void RequestDeleteAllyCrest(const FxDelegateArgs& Params);
    static void HasPledgeCrest(const FxDelegateArgs& Params);
    static void HasPledgeEmblem(const FxDelegateArgs& Params);
    static void HasAllyCrest(const FxDelegateArgs& Params);
    static void GetCrestTexture(const FxDelegateArgs& Params);
    // The emblem texture's name; the texture is loaded from the crest package when the engine
    // has not made it.
    static void GetEmblemTexture(const FxDelegateArgs& Params);
    static void GetAllianceCrestTexture(const FxDelegateArgs& Params);

    // The clan information cache and the clan manager.
    static void GetPledgeName(const FxDelegateArgs& Params);
    static void GetPledgeNameValue(const FxDelegateArgs& Params);
    static void GetAllianceName(const FxDelegateArgs& Params);
    static void GetPledgeInfo(const FxDelegateArgs& Params);
    static void GetPledgeSkillList(const FxDelegateArgs& Params);
    static void GetPledgeSkillLevel(const FxDelegateArgs& Params);

    // Bonus, contribution, level, mastery, skills and announcements.
    static void RequestPledgeBonusOpen(const FxDelegateArgs& Params);
    static void RequestPledgeBonusReward(const FxDelegateArgs& Params);
    static void RequestPledgeBonusRewardList(const FxDelegateArgs& Params);
    // The ini switch of the clan bonus for the server type; 0 on other server types.
    static void IsUserPledgeBonus(const FxDelegateArgs& Params);
    static void RequestPledgeContributionRank(const FxDelegateArgs& Params);
    static void RequestPledgeContributionInfo(const FxDelegateArgs& Params);
    static void RequestPledgeContributionReward(const FxDelegateArgs& Params);
    static void RequestPledgeLevelUp(const FxDelegateArgs& Params);
    static void RequestPledgeMasteryInfo(const FxDelegateArgs& Params);
    static void RequestPledgeMasterySet(const FxDelegateArgs& Params);
    static void RequestPledgeMasteryReset(const FxDelegateArgs& Params);
    static void RequestExPledgeSkillInfo(const FxDelegateArgs& Params);
    static void RequestExPledgeSkillActivate(const FxDelegateArgs& Params);
    static void RequestExPledgeAnnounce(const FxDelegateArgs& Params);
    static void RequestExPledgeAnnounceSet(const FxDelegateArgs& Params);

    // Game data.
    static void GetCastleName(const FxDelegateArgs& Params);
    static void GetInZoneNameWithZoneID(const FxDelegateArgs& Params);
    // Every clan mastery of the game data as an object, in the table's order.
    static void GetPledgeMasteryInfo(const FxDelegateArgs& Params);
    static void GetPledgeLevelDesc(const FxDelegateArgs& Params);
};
