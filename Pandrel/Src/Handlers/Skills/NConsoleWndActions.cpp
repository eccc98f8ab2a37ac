// NConsoleWnd: the player's basic actions and targeting, turned into requests to the game server
// through the engine's network object. Nothing waits for an answer: the server's reply comes
// back through the receivers.
#include "Console/NConsoleWnd.h"
#include "Controller.h"
#include "GameEngine.h"
#include "OptionGlobals.h"
#include "Controls/NCDialogBoxInfo.h"
#include "GameData/NCDataManager.h"
#include "Handlers/NCReceiverRegistry.h"
#include "Handlers/TargetingEventIDs.h"
#include "Overlays/NCTargetNameManager.h"
#include "Window/UIEvent.h"

namespace
{
// Both the next and the previous target search use this range; the nearest search reaches a third
// as far. These two are floats because the network object's finders take floats, while the pick-up
// ranges are whole numbers that RequestGetItem converts itself.
constexpr FLOAT NextTargetRange = 600.f;
constexpr FLOAT NearestTargetRange = 200.f;
// Used when the player picks up through UseAction. The same action arriving through ReceiveAction
// searches with 600 instead, three times as far.
constexpr INT PickUpRange = 200;
constexpr INT ReceivedPickUpRange = 600;

// Prime actions of a pawn that aims a skill at the ground.
constexpr INT AimAreaAction = 6;
constexpr INT AimWideAreaAction = 11;
constexpr INT AimOtherAction = 12;

// System messages of actions that lack a fitting target.
constexpr INT NoPartyInviteTargetMsg = 185;
constexpr INT NoDismissTargetMsg = 187;
constexpr INT NoRecommendTargetMsg = 242;
constexpr INT RecommendNotPlayerMsg = 144;
constexpr INT NoLeaderTargetMsg = 1400;
constexpr INT NoCommandChannelTargetMsg = 50;
constexpr INT MatchedStoreQuestionMsg = 1722;
constexpr INT MatchedStoreDialogID = 68;

// A modifier key held overrides the flag passed.
INT HeldOr(INT Held, INT Passed)
{
    // This works as a logical or: HeldOr(1, 0) and HeldOr(0, 1) both give 1, and only HeldOr(0, 0)
    // gives 0. A key that is not held therefore never cancels a flag the caller set.
    return Held ? Held : Passed;
}

UBOOL IsPlayerCharacter(const User* Target)
{
    // A null target counts as no player, so the result of GetSelectedUser can be passed without a
    // test.
    return Target && !Target->bNPC;
}
}

FVector NConsoleWnd::GetPlayerPawnPosition()
{
    const APawn* Pawn = GetPlayerSelfPawn();
    // Without a pawn the result is only a default-built vector and says nothing about where the
    // player is. Callers that need a real position must test the pawn first, as RequestTargetUser
    // does.
    return Pawn ? Pawn->Location : FVector();
}

User* NConsoleWnd::GetNearestUserDataInfo(INT Argument)
{
    return m_pEngine ? m_pEngine->GetNetworkHandler()->GetNearestUser(Argument) : nullptr;
}

User* NConsoleWnd::GetNearestUserDataInfo(const FString& Name)
{
    return m_pEngine ? m_pEngine->GetNetworkHandler()->GetNearestUser(Name) : nullptr;
}

INT NConsoleWnd::GetSelectedCreatureID()
{
    // The target is read from the pawn's controller, not from a user record, so it also covers
    // objects that have no record. 0 stands for no pawn, no controller or no target, and
    // PartyMemberByTarget relies on that.
    const APawn* Pawn = GetPlayerSelfPawn();
    const AController* Controller = Pawn ? Pawn->Controller : nullptr;
    return Controller && Controller->Target ? Controller->Target->ObjectID : 0;
}

APawn* NConsoleWnd::GetSelectedActorPointer()
{
    const APawn* Pawn = GetPlayerSelfPawn();
    return Pawn && Pawn->Controller ? Pawn->Controller->Target : nullptr;
}

UBOOL NConsoleWnd::IsSelfSelectedActor()
{
    // The null test has to stay: with nothing selected and no player info, the comparison alone
    // would find two nulls equal and report a self-selection.
    const User* Selected = GetSelectedUser();
    return Selected && Selected == GetPlayerInfo();
}

void NConsoleWnd::RequestAttack(INT ObjectID, const FVector& Location, INT bForce, INT bStanding)
{
    guard(NConsoleWnd::RequestAttack);
    // RequestNextTarget and RequestPrevTarget raise this flag when they ask for a new target. An
    // attack made while it is up is dropped, not queued.
    if (!m_pEngine || m_pEngine->bTargetRequestPending)
        return;
    // PK mode turns a plain attack into a forced one. With bForce 0 and PK mode on, Force is
    // nonzero and the request goes out as RequestForceAttack.
    const INT Force = HeldOr(IsPKMode(), bForce);
    const INT Standing = HeldOr(IsStandingAttack(), bStanding);
    UNetworkHandler* Network = m_pEngine->GetNetworkHandler();
    // The standing flag travels with either request, but the plain action takes it as a byte, so
    // only values from 0 to 255 survive the cast.
    if (Force)
        Network->RequestForceAttack(ObjectID, Location, Standing);
    else
        Network->RequestAction(ObjectID, Location, static_cast<BYTE>(Standing));
    // The landmark goes only once an attack has been sent; the early return above leaves it in
    // place.
    if (m_pEngine->bHasLandMark)
        m_pEngine->DeleteLandMark(0);
    unguard;
}

void NConsoleWnd::RequestForceAttack(INT ObjectID, const FVector& Location)
{
    guard(NConsoleWnd::RequestForceAttack);
    // Unlike RequestAttack, this sends the standing flag as 0, ignores the held modifiers and the
    // pending flag, and leaves a landmark alone.
    if (m_pEngine)
        m_pEngine->GetNetworkHandler()->RequestForceAttack(ObjectID, Location, 0);
    unguard;
}

void NConsoleWnd::RequestTargetUser(INT ObjectID)
{
    guard(NConsoleWnd::RequestTargetUser);
    // The pawn is tested here because the position sent with the request comes from it.
    if (m_pEngine && GetPlayerSelfPawn())
        m_pEngine->GetNetworkHandler()->RequestAction(ObjectID, GetPlayerPawnPosition(), IsStandingAttack());
    unguard;
}

void NConsoleWnd::RequestAction(INT ObjectID, const FVector& Location)
{
    guard(NConsoleWnd::RequestAction);
    // There is deliberately no test of bTargetRequestPending at this point: the next and previous
    // target requests raise that flag just before they call this method, so a test would swallow
    // their own request.
    if (m_pEngine)
        m_pEngine->GetNetworkHandler()->RequestAction(ObjectID, Location, IsStandingAttack());
    unguard;
}

void NConsoleWnd::RequestSelfTarget()
{
    guard(NConsoleWnd::RequestSelfTarget);
    // Targeting oneself is an ordinary action on the player's own object at its own position.
    // Without a pawn nothing is sent.
    if (const APawn* Pawn = GetPlayerSelfPawn())
        RequestAction(Pawn->ObjectID, Pawn->Location);
    unguard;
}

// The first argument is ignored; the range is fixed by NextTargetRange.
void NConsoleWnd::RequestNextTarget(INT, INT CurrentTargetID)
{
    guard(NConsoleWnd::RequestNextTarget);
    if (!m_pEngine)
        return;
    const User* Found = m_pEngine->GetNetworkHandler()->FindNextTarget(NextTargetRange, CurrentTargetID);
    // The search gives a user record, which must be valid and have a pawn before its ID is used.
    // While an earlier target request is pending, the result is thrown away.
    if (!Found || !Found->bValid || !Found->Pawn || m_pEngine->bTargetRequestPending)
        return;
    // The flag goes up before the request is sent, so that repeated key presses and attacks are
    // held back from here on.
    m_pEngine->bTargetRequestPending = 1;
    RequestAction(Found->ID, GetPlayerPawnPosition());
    unguard;
}

void NConsoleWnd::RequestPrevTarget(INT, INT CurrentTargetID)
{
    guard(NConsoleWnd::RequestPrevTarget);
    if (!m_pEngine)
        return;
    const INT Found = m_pEngine->GetNetworkHandler()->FindPrevTarget(NextTargetRange, CurrentTargetID);
    // This search returns an ID and not a record, so a value above 0 is the sign of a hit, and
    // there is no record whose validity or pawn could be tested.
    if (Found <= 0 || m_pEngine->bTargetRequestPending)
        return;
    m_pEngine->bTargetRequestPending = 1;
    RequestAction(Found, GetPlayerPawnPosition());
    unguard;
}

void NConsoleWnd::RequestTargetNearest()
{
    guard(NConsoleWnd::RequestTargetNearest);
    if (!m_pEngine)
        return;
    UNetworkHandler* Network = m_pEngine->GetNetworkHandler();
    // A null pointer means nothing lies within range. The hit goes out as RequestSelectTarget, not
    // as an action, and this path neither reads nor raises the pending flag.
    if (const INT* Found = Network->FindNearestObject(NearestTargetRange))
        Network->RequestSelectTarget(*Found);
    unguard;
}

void NConsoleWnd::RequestGetItem(INT Range)
{
    guard(NConsoleWnd::RequestGetItem);
    if (!m_pEngine)
        return;
    // Picking up is a plain action on the item's ID, sent with the player's own position. When no
    // item is found, nothing is sent and no message appears.
    if (const INT* Found = m_pEngine->GetNetworkHandler()->FindNearestItem(static_cast<FLOAT>(Range), -1))
        RequestAction(*Found, GetPlayerPawnPosition());
    unguard;
}

namespace
{
// The id of what the creature's controller targets, as the player can act on it: a user record
// must be valid; an object without one must be known to the network object. 0 when any link is
// missing.
INT AssistTargetID(NConsoleWnd& Console, const User* Assisted)
{
    const AController* Controller = Assisted && Assisted->Pawn ? Assisted->Pawn->Controller : nullptr;
    if (!Controller || !Controller->Target || !Console.GetEngine())
        return 0;
    const INT TargetID = Controller->Target->ObjectID;
    // A user record decides the matter by itself: if it is invalid the result is 0, and the object
    // lookup below is not tried as a second chance.
    if (const User* Target = Console.GetUserDataInfo(TargetID))
        return Target->bValid ? Target->ID : 0;
    const APawn* Object = Console.GetEngine()->GetNetworkHandler()->FindObject(TargetID);
    return Object ? Object->ObjectID : 0;
}
}

void NConsoleWnd::RequestAssist()
{
    guard(NConsoleWnd::RequestAssist);
    // An ID of 0 means there is nothing to assist, and the request is silently skipped. The
    // creature assisted is the player's selection here, and the one named by ServerID in the
    // overload.
    if (const INT TargetID = AssistTargetID(*this, GetSelectedUser()))
        RequestAction(TargetID, GetPlayerPawnPosition());
    unguard;
}

void NConsoleWnd::RequestAssist(INT ServerID)
{
    guard(NConsoleWnd::RequestAssist);
    if (const INT TargetID = AssistTargetID(*this, GetUserDataInfo(ServerID)))
        RequestAction(TargetID, GetPlayerPawnPosition());
    unguard;
}

INT NConsoleWnd::RequestActionUse(QvParamStack& Stack)
{
    guard(NConsoleWnd::RequestActionUse);
    // The stack is passed on by request name, so its order of values must be the one built in the
    // default case of UseAction. Without an engine the result is 0.
    return m_pEngine ? m_pEngine->GetNetworkHandler()->RequestWithStack(TEXT("RequestActionUse"), Stack) : 0;
    unguard;
}

INT NConsoleWnd::ClearProjectedSkillRegion()
{
    APawn* Pawn = GetPlayerSelfPawn();
    if (!Pawn)
        return 0;
    // The result tells whether one of these two aims was stopped. AimOtherAction is stopped below
    // as well, yet gives 0, so a caller cannot tell that case from nothing having been stopped.
    if (Pawn->PrimeActionIs(AimAreaAction) || Pawn->PrimeActionIs(AimWideAreaAction))
    {
        Pawn->NActionStop();
        return 1;
    }
    if (Pawn->PrimeActionIs(AimOtherAction))
        Pawn->NActionStop();
    return 0;
}

void NConsoleWnd::ReceiveAction(INT Kind)
{
    guard(NConsoleWnd::ReceiveAction);
    switch (Kind)
    {
    case ACTION_NextTarget:
    case ACTION_PrevTarget:
    {
        const User* Selected = GetSelectedUser();
        RequestNextTarget(0, Selected && Selected->Pawn ? Selected->Pawn->ObjectID : -1);
        break;
    }
    case ACTION_PickUp:
        RequestGetItem(ReceivedPickUpRange);
        break;
    case ACTION_Assist:
        RequestAssist();
        break;
    default:
        break;
    }
    unguard;
}

namespace
{
QvParamStack NameStack(const FString& Name)
{
    QvParamStack Stack;
    Stack.PushBack(Name);
    return Stack;
}

// The party member the player's target is: its server name, or empty when the target is no
// member. bNoTarget tells a missing target (or cache) apart.
FString PartyMemberByTarget(NConsoleWnd& Console, UBOOL& bNoTarget)
{
    const INT TargetID = Console.GetSelectedCreatureID();
    // Set on every call, so the caller can read it after getting an empty name. Target ID 0 gives
    // an empty name with bNoTarget 1; a target outside the party gives an empty name with
    // bNoTarget 0.
    bNoTarget = TargetID == 0 || !Console.GetDataManager();
    if (bNoTarget)
        return FString();
    const NCPartyMemberInfo* Member = Console.GetDataManager()->GetPartyMemberInfoWithCreatureID(TargetID);
    return Member ? Member->Name.GetServerName() : FString();
}

void SendWithName(NConsoleWnd& Console, INT (NConsoleWnd::*Request)(QvParamStack&), const FString& Name)
{
    // The request methods take the stack by non-const reference, so it needs a named local; a
    // temporary would not bind.
    QvParamStack Stack = NameStack(Name);
    (Console.*Request)(Stack);
}
}

INT NConsoleWnd::UseAction(INT ActionID, INT bForce, INT bStanding)
{
    User* Selected = GetSelectedUser();
    // Null both for no selection and for an NPC, so the cases that test only this pointer treat an
    // NPC like a missing target.
    User* SelectedPlayer = IsPlayerCharacter(Selected) ? Selected : nullptr;
    UNetworkHandler* Network = m_pEngine ? m_pEngine->GetNetworkHandler() : nullptr;
    UBOOL bNoTarget = 0;
    switch (ActionID)
    {
    case ACTION_Attack:
    {
        const User* Player = GetPlayerInfo();
        if (!Player || !Player->Pawn)
            break;
        // The raw target is looked up only when no user record is selected, which lets the player
        // attack objects that have none. The position sent is the player's own, not the target's.
        const APawn* Object = Selected ? nullptr : GetSelectedActorPointer();
        if (Selected || Object)
            RequestAttack(Selected ? Selected->ID : Object->ObjectID, Player->Pawn->Location, bForce, bStanding);
        break;
    }
    case ACTION_Trade:
        if (Selected && Selected->Pawn)
            RequestTrade(Selected->Pawn->ObjectID);
        break;
    case ACTION_NextTarget:
        RequestNextTarget(0, GetSelectedCreatureID());
        break;
    case ACTION_PickUp:
        RequestGetItem(PickUpRange);
        break;
    case ACTION_Assist:
        RequestAssist();
        break;
    case ACTION_PartyInvite:
        if (SelectedPlayer)
        {
            // The order of the pushes is part of the request: the name first, then the looting
            // setting.
            QvParamStack Stack = NameStack(SelectedPlayer->GetServerName());
            Stack.PushBack(static_cast<SQWORD>(GQvPartyLooting));
            RequestInviteParty(Stack);
        }
        else
            AddSystemMessage(NoPartyInviteTargetMsg);
        break;
    case ACTION_LeaveParty:
        RequestWithdrawParty();
        break;
    case ACTION_Dismiss:
    {
        // For a selected player the party lookup does not run and bNoTarget stays 0. Three
        // outcomes follow: a name sends the request, no target shows the message, and a target
        // outside the party does nothing.
        const FString Name = SelectedPlayer ? SelectedPlayer->GetServerName() : PartyMemberByTarget(*this, bNoTarget);
        if (!Name.IsEmpty())
            SendWithName(*this, &NConsoleWnd::RequestDismissPartyMember, Name);
        else if (bNoTarget)
            AddSystemMessage(NoDismissTargetMsg);
        break;
    }
    case ACTION_PartyMatching:
        ExecuteUIEvent(PartyMatchingEvent, FString());
        break;
    case ACTION_TargetNearest:
        RequestTargetNearest();
        break;
    case ACTION_Recommend:
        // The order separates the two messages: nothing selected gives 242, an NPC gives 144. A
        // player without a pawn gets neither a request nor a message.
        if (!Selected)
            AddSystemMessage(NoRecommendTargetMsg);
        else if (Selected->bNPC)
            AddSystemMessage(RecommendNotPlayerMsg);
        else if (Network && Selected->Pawn)
            Network->RequestRecommend(Selected->Pawn->ObjectID, GQvNewVoteSystem);
        break;
    case ACTION_ChangeLeader:
    {
        const FString Name = SelectedPlayer ? SelectedPlayer->GetServerName() : PartyMemberByTarget(*this, bNoTarget);
        // In contrast to the dismissal, every empty name leads to the message here, whether the
        // target is missing or is no party member.
        if (!Name.IsEmpty())
            SendWithName(*this, &NConsoleWnd::RequestChangePartyLeader, Name);
        else
            AddSystemMessage(NoLeaderTargetMsg);
        break;
    }
    case ACTION_Replay:
        if (m_pEngine)
            m_pEngine->SaveStartStopOnReplay();
        break;
    case ACTION_CommandChannelInvite:
        if (SelectedPlayer)
            SendWithName(*this, &NConsoleWnd::RequestInviteMpcc, SelectedPlayer->GetServerName());
        else
            AddSystemMessage(NoCommandChannelTargetMsg);
        break;
    case ACTION_MatchedStore:
    {
        // This action sends no request of its own; it only opens the dialog with an edit box for
        // the player's answer.
        NCDialogBoxInfo Info;
        Info.DialogID = MatchedStoreDialogID;
        Info.EditType = 0;
        Info.bFirstDialog = 1;
        Info.bUseEditBox = 1;
        Info.SetMessage(MatchedStoreQuestionMsg);
        ShowDialogBox(&Info);
        break;
    }
    case ACTION_Duel:
    case ACTION_PartyDuel:
        // A player who carries a virtual name cannot be challenged this way, and the action then
        // ends without a message.
        if (SelectedPlayer && SelectedPlayer->GetVirtualName().IsEmpty())
        {
            QvParamStack Stack = NameStack(SelectedPlayer->GetServerName());
            // Both duels share one request; the comparison makes this value 1 for a party duel and
            // 0 for a single one.
            Stack.PushBack(static_cast<SQWORD>(ActionID == ACTION_PartyDuel));
            RequestDuelStart(Stack);
        }
        break;
    case ACTION_DuelSurrender:
        RequestDuelSurrender();
        break;
    case ACTION_Action63:
        // The request needs the network object, but the event below is raised even without it.
        if (Network)
            Network->Request(TEXT("RequestAction63"));
        ExecuteUIEvent(Action63Event, FString());
        break;
    case ACTION_Action64:
        ExecuteUIEvent(Action64Event, FString());
        break;
    case ACTION_ShowAllNames:
        NCTargetNameManager::GetObj()->SendShowAllEvent();
        break;
    case ACTION_FriendInvite:
        if (SelectedPlayer)
            RequestAddFriend(SelectedPlayer->GetServerName());
        break;
    case ACTION_RenderDevice:
    {
        UClient* Client = m_pEngine ? m_pEngine->GetClient() : nullptr;
        // The one case with a result of its own; the others leave the switch and return 0.
        return Client ? Client->GetRenderDevice()->RunActionOperation() : 0;
    }
    case ACTION_PrevTarget:
        RequestPrevTarget(0, GetSelectedCreatureID());
        break;
    default:
    {
        // Actions without a case go to the server as ID, force and standing, in that order. With
        // both arguments 0, PK mode reporting 1 and no standing key held, action 900 is sent as
        // 900, 1, 0. The data manager is told of the action whatever the request returned.
        QvParamStack Stack;
        Stack.PushBack(static_cast<SQWORD>(ActionID));
        Stack.PushBack(static_cast<SQWORD>(HeldOr(IsPKMode(), bForce)));
        Stack.PushBack(static_cast<SQWORD>(HeldOr(IsStandingAttack(), bStanding)));
        RequestActionUse(Stack);
        if (m_pDataManager)
            m_pDataManager->ChangeCurrentSelectedToggleAction(ActionID);
        break;
    }
    }
    return 0;
}

namespace
{
// The lambda runs while the program's static objects are initialised, so the receiver is
// registered without a call from elsewhere. The constant exists only to carry that initialiser.
const UBOOL ActionReceiversRegistered = [] {
    NCReceiverRegistry::Register(ArgsReceiver<&NConsoleWnd::ReceiveAction>(TEXT("ReceiveAction")));
    return 1;
}();
}
