/*
 * Works out which parts of the plate above a character's head may show. A UserCondition is filled
 * first from the user record; it settles who the target is to the player, and the other two
 * conditions take it as input. TargetNameCondition then sets one flag per plate part and, only
 * when extra information is allowed for the target, has StatusBarCondition choose the bars. The
 * answers also depend on the option globals and on the name manager, so the same target can give
 * other flags after an option changes. Nothing is drawn here.
 */
#include "Overlays/HeadDisplayCondition.h"

#include "Console/NConsoleWnd.h"
#include "Controller.h"
#include "GameData.h"
#include "GameEngine.h"
#include "OptionGlobals.h"
#include "Overlays/NCTargetNameManager.h"
#include "UserRecord.h"

#include <cmath>

namespace HeadDisplay
{
namespace
{
constexpr FLOAT HPBarNearRange = 600.f;
constexpr FLOAT TargetBarRange = 2000.f;
// The dominion values of the castles start at this value.
constexpr INT FirstDominionValue = 81;
constexpr INT LastVirtualNameCode = 19;
constexpr INT ServerTypeWithoutBars = 2;
// Store modes.
constexpr SWORD ObservingStore = 7;

UBOOL IsChatStoreMode(SWORD Mode)
{
    return Mode == 0 || Mode == 2 || Mode == 4 || Mode == 6;
}

UBOOL IsPlayerDecoy(const SceneContext& Scene, const User& Target)
{
    // Only a decoy whose master is found in the world and is itself no NPC counts; an unknown
    // master leaves it an ordinary NPC for the name rules.
    if (Target.DecoyKind != 2 || !Scene.Engine)
        return 0;
    const User* Master = const_cast<UGameEngine*>(Scene.Engine)->GetWorldView()->FindUser(Target.GetDecoyMasterID());
    return Master && !Master->bNPC;
}

const NCTargetNameManager& Manager(const SceneContext& Scene)
{
    // The scene's own manager wins over the shared one. The result is dereferenced unchecked, so
    // one of the two has to exist.
    return Scene.Manager ? *Scene.Manager : *NCTargetNameManager::GetObj();
}

// The private stores (sale, buy, package sale, and the workshop with its own flag): shown when their
// message matched or shop messages are not limited to matched ones.
UBOOL IsStoreBalloonShown(const SceneContext& Scene, const User& Target)
{
    constexpr INT WorkshopKind = 3;
    const INT Kind = Target.GetStoreKind();
    if (Kind == 0 || (Target.StoreMark != Kind && GQvShowShopMsg == 1))
        return 0;
    return Kind == WorkshopKind ? Manager(Scene).m_bShowCraftChatBalloon != 0 : Manager(Scene).m_bShowShopChatBalloon != 0;
}
}

FLOAT SceneContext::DistanceTo(const APawn* Pawn) const
{
    // A missing end gives a distance near the largest float, so the range tests below fail as if
    // the target were too far away.
    if (!Viewer || !Pawn)
        return 3.4e38f;
    const FLOAT DX = Pawn->Location.X - Viewer->Location.X;
    const FLOAT DY = Pawn->Location.Y - Viewer->Location.Y;
    const FLOAT DZ = Pawn->Location.Z - Viewer->Location.Z;
    return std::sqrt(DX * DX + DY * DY + DZ * DZ);
}

UBOOL SceneContext::IsViewerTarget(const APawn* Pawn) const
{
    return Pawn && Viewer && Viewer->Controller && Viewer->Controller->Target == Pawn;
}

UBOOL SceneContext::IsPlayerOrDecoy(const User& Target) const
{
    // An ID of 0 means there is no player; without this test a record with ID 0 would be taken for
    // the player.
    return PlayerID != 0 &&
           (Target.ID == PlayerID || (Target.bNPC && Target.GetDecoyMasterID() == PlayerID));
}

UBOOL SceneContext::IsReplayWithoutNames() const
{
    return GQvReplayMode && !(Engine && Engine->IsDrawNameOnReplay());
}

INT UserCondition::GetUserType(const User& Target)
{
    if (!Target.bNPC)
        return UT_Player;
    // Servants are NPC records too, so this test has to come before the NPC mark; a marked servant
    // stays UT_Servant.
    if (Target.bServant)
        return UT_Servant;
    return Target.bNpcKindMark ? UT_MarkedNpc : UT_Npc;
}

void UserCondition::Initialize(const SceneContext& Scene, const User* Target, INT Broadcast)
{
    Clear();
    if (!Target)
        return;
    IsPlayer = Scene.IsPlayerOrDecoy(*Target);
    Hostile = Target->IsHostileForSkillBarTexture() ? 1 : 0;
    VirtualName = Target->DisguiseType >= 1 && Target->DisguiseType <= LastVirtualNameCode;
    UserType = GetUserType(*Target);
    // Castle 81 becomes index 0 and castle 84 index 3. Lower values turn negative, such as 80 to
    // -1, which WarMarkElement rejects as out of range.
    DominionID = Target->DominionCastleID - FirstDominionValue;
    // The two relation words lay out their bits differently, so the player flag must travel with
    // the bits to whoever reads them.
    RelationBits = static_cast<INT>(Target->Relations[IsPlayer ? 1 : 0]);
    PvPPenalty = Target->HasPvPPointPenalty() ? 1 : 0;
    TacticalSign = Target->TacticalSign != 0 ? Target->TacticalSign : -1;
    BroadcastValue = Broadcast;
    if (Target->Pawn)
    {
        ColosseumTeam = Target->Pawn->ColosseumTeam;
        ColosseumPartyNum = Target->Pawn->ColosseumPartyNum;
    }
}

void StatusBarCondition::Initialize(const SceneContext& Scene, const User& Target, const UserCondition& Condition)
{
    // The steps below overwrite each other, so their order is the priority: a later test that
    // clears HPBar beats an earlier one that sets it.
    Clear();
    const FLOAT Distance = Scene.DistanceTo(Target.Pawn);
    const NCTargetNameManager& Plates = Manager(Scene);
    if (Condition.IsPlayer)
    {
        HPBar = BreathBar = BowBar = 1;
    }
    else
    {
        // At 1500 units the bar shows only on the viewer's current target; below 600 it shows on
        // others too, and from 2000 on not even the target has it.
        HPBar = Distance < HPBarNearRange || (Distance < TargetBarRange && Scene.IsViewerTarget(Target.Pawn));
    }
    // This lifts the distance limit but not the two tests after it: a target with no maximum HP or
    // an NPC that may not show HP still loses the bar.
    if (Plates.IsShowHpGaugeAll())
        HPBar = 1;
    if (Target.MaxHP == 0)
        HPBar = 0;
    if (Target.bNPC && !(GConsoleWnd && GConsoleWnd->IsHPShowableNPC(Target.CurrentClassID)))
        HPBar = 0;
    if (Target.BowDuration == 0.f)
        BowBar = 0;
    if (Target.BreathDuration == 0.f)
        BreathBar = 0;
    HungerBar = Target.bServant && Scene.PetID > 0 && Target.ID == Scene.PetID;
    if (GQvServerType == ServerTypeWithoutBars && !Plates.IsShowHpGaugeAll())
        HPBar = 0;
}

void TargetNameCondition::Initialize(const SceneContext& Scene, const User& Target, const UserCondition& Condition,
                                     INT TargetingKind)
{
    Clear();
    // A suppressed plate keeps the cleared state, so no later flag, not even the chat box, is set.
    if (Target.Pawn && Target.Pawn->bNamePlateSuppressed)
        return;
    Name = IsNeedToShowName(Scene, &Target, Condition);
    if (IsNeedToShowPersonalInfo(Scene, Target, Condition))
    {
        // The nickname depends on the name being shown, while the crests do not. A crest flag is
        // only permission: DrawTexture skips a target without a crest texture.
        NickName = Name && Target.GetNickName() != nullptr;
        PartyMatchingMsg = IsNeedToShowPartyMatchingMessage(Target, Condition);
        PledgeCrest = 1;
        AllyCrest = 1;
    }
    TacticalSign = Target.TacticalSign != 0;
    TargetingMark = TargetingKind != 0;
    QuestMark = Target.Pawn && Target.Pawn->QuestMark;
    BroadcastObserver = Condition.BroadcastValue != 0;
    ChatBox = IsNeedToShowChatBox(Scene, Target, Condition);
    if (IsShowableAddtionalInfo(Scene, Target, Condition))
    {
        StatusBar.Initialize(Scene, Target, Condition);
        CastingBar = IsNeedToShowCastingBar(Scene, Target, Condition);
    }
    NewbieMark = IsNeedToShowNewbieMark(Scene, Target);
    APGrade = IsNeedToShowAPGrade(Target);
}

void TargetNameCondition::Initialize()
{
    Clear();
    if (GQvShowNPCName)
        Name = NickName = 1;
}

void TargetNameCondition::SetAll()
{
    Name = PledgeCrest = AllyCrest = NickName = TacticalSign = BroadcastObserver = PartyMatchingMsg = 1;
    TargetingMark = QuestMark = CastingBar = ChatBox = NewbieMark = APGrade = 1;
    StatusBar.HPBar = StatusBar.BreathBar = StatusBar.BowBar = StatusBar.HungerBar = 1;
}

UBOOL TargetNameCondition::IsNeedToShowName(const SceneContext& Scene, const User* Target,
                                            const UserCondition& Condition)
{
    if (!Target || Scene.IsReplayWithoutNames())
        return 0;
    const UBOOL bPlayerDecoy = IsPlayerDecoy(Scene, *Target);
    UBOOL bShown = 0;
    // The first matching relation decides alone. A party member with party names off stays unnamed
    // even when names of other players are on.
    if (Condition.IsPlayer)
    {
        bShown = GQvShowMyName;
    }
    else if (Condition.RelationBits & PartyMemberRelation)
    {
        if (!Target->bNPC || bPlayerDecoy)
            bShown = GQvShowPartyMemberName;
    }
    else if (Condition.RelationBits & PledgeMemberRelation)
    {
        if (!Target->bNPC)
            bShown = GQvShowPledgeMemberName;
    }
    else if (!Target->bNPC || bPlayerDecoy)
    {
        bShown = GQvShowOtherPCName;
    }
    if (!Target->bServant)
    {
        // An NPC without the kind mark is named even with NPC names turned off. This part can only
        // switch a name on, never off.
        if (Target->bNPC && !bPlayerDecoy && (GQvShowNPCName || !Target->bNpcKindMark))
            bShown = 1;
    }
    else if (Target->bMyServant ? GQvShowMyServantName : GQvShowOtherServantName)
    {
        bShown = 1;
    }
    return Condition.BroadcastValue != BroadcastNamesHidden && bShown;
}

UBOOL TargetNameCondition::IsNeedToShowPersonalInfo(const SceneContext& Scene, const User& Target,
                                                    const UserCondition& Condition)
{
    if (Scene.IsReplayWithoutNames())
        return 0;
    return !Condition.VirtualName && !Target.bAliasMark && !Target.bSecondAliasMark &&
           Condition.BroadcastValue != BroadcastNamesHidden;
}

UBOOL TargetNameCondition::IsNeedToShowPartyMatchingMessage(const User& Target, const UserCondition& Condition)
{
    if (Condition.UserType == UT_MarkedNpc || Condition.UserType == UT_Npc || Condition.UserType == UT_Servant)
        return 0;
    return Condition.BroadcastValue != BroadcastNamesHidden && Target.PartyMatchingMark == 1;
}

UBOOL TargetNameCondition::IsShowableAddtionalInfo(const SceneContext& Scene, const User& Target,
                                                   const UserCondition& Condition)
{
    if (Scene.IsReplayWithoutNames())
        return 0;
    const NCTargetNameManager& Plates = Manager(Scene);
    if (Plates.IsShowHpGaugeAll())
        return 1;
    // With server type 2 the player passes whatever the manager says; StatusBarCondition then
    // drops the HP bar, so breath and bow can remain.
    if (Condition.IsPlayer)
        return GQvServerType == ServerTypeWithoutBars ? 1 : Plates.m_bShowMine != 0;
    if (Condition.RelationBits & PartyMemberRelation)
        return Target.bServant ? Plates.m_bShowPartySummonPet != 0 : Plates.m_bShowParty != 0;
    if (Target.bMyServant)
        return Plates.m_bShowMySummonPet != 0;
    if (!Target.bNPC || Target.bServant || Target.IsDecoy())
        return 0;
    return Plates.m_bShowNPC != 0;
}

UBOOL TargetNameCondition::IsNeedToShowCastingBar(const SceneContext& Scene, const User& Target,
                                                  const UserCondition& Condition)
{
    if (Condition.IsPlayer)
        return 0;
    return Scene.IsViewerTarget(Target.Pawn) && Scene.DistanceTo(Target.Pawn) < TargetBarRange;
}

UBOOL TargetNameCondition::IsNeedToShowChatBox(const SceneContext& Scene, const User& Target,
                                               const UserCondition& Condition)
{
    const APawn* Pawn = Target.Pawn;
    if (!Pawn || !Pawn->Controller)
        return 0;
    if (GQvReplayMode && !(Scene.Engine && Scene.Engine->UseChatDataOnReplay()))
        return 0;
    const NCTargetNameManager& Plates = Manager(Scene);
    // Range is tested before the show-all switch below, so that switch cannot bring up balloons
    // that are too far away.
    if (Scene.DistanceTo(Pawn) > static_cast<FLOAT>(Plates.GetGfxChatBoxVisibleRange()))
        return 0;
    if (Plates.IsShowChatBox())
        return 1;
    // A replay takes this path for any store mode, so stores show their chat text there and not
    // their store message.
    if (IsChatStoreMode(Target.StoreMode) || GQvReplayMode)
    {
        if (Pawn->GetChatState() == 0 || Pawn->GetChatState() == 1)
            return 0;
        if (Condition.UserType == UT_Player)
            return Plates.m_bShowPcChatBalloon != 0;
        if (Condition.UserType == UT_MarkedNpc || Condition.UserType == UT_Npc)
            return Plates.m_bShowNpcChatBalloon != 0;
        return 1;
    }
    // Observers are tested before the shop options, which therefore cannot hide their balloon.
    if (Target.StoreMode == ObservingStore)
        return 1;
    if (Pawn->Controller->bBalloonSuppressed || GQvShowShopMsg == 2)
        return 0;
    return IsStoreBalloonShown(Scene, Target);
}

UBOOL TargetNameCondition::IsNeedToShowNewbieMark(const SceneContext& Scene, const User& Target)
{
    if (Scene.IsReplayWithoutNames() || !Manager(Scene).GetLectureMark() || !GQvShowLectureMark)
        return 0;
    return Target.NewbieValue == 1 || Target.NewbieValue == 2;
}

UBOOL TargetNameCondition::IsNeedToShowAPGrade(const User& Target)
{
    return !GQvHideAPGradeMark && Target.GetAbilityPointGrade() != 0;
}
}
