// The player's basic actions and targeting: what each action sends to the network object (or
// which system message it shows instead), the gate of a pending target request, assisting, and
// the thin social requests.
#include "../HandlerTest.h"

#include "GameData.h"
#include "OptionGlobals.h"
#include "GameData/NCDataManager.h"
#include "TargetingScene.h"
#include "Handlers/TargetingEventIDs.h"
#include "Window/UIEventIDs.h"

// Calls the console's action and targeting functions and compares, as text, the requests that
// reach the network object and the script events that are raised. A test builds an FTargetingScene
// with the player and one other character, selects a target in it and sets on the network object
// what its look-ups will find. Target requests share the engine's pending flag, which next-target
// sets and which then holds back further targeting and attacks. The position in most requests is
// the player's own, (10,20,30), not the target's.
class ActionsTest : public HandlerTest
{
protected:
    void SetUp() override
    {
        HandlerTest::SetUp();
        // These are the message numbers the table below expects after "Index=". Each gets a text,
        // so the console has data to show for it.
        for (const INT Id : {50, 144, 185, 187, 242, 1400})
        {
            FQvSystemMsgData Message;
            Message.Format = FString::Printf(TEXT("message %d"), Id);
            GQvGameData->SetSystemMsgData(Id, Message);
        }
        Recorder.Listen({ScriptMessageEvent, PartyMatchingEvent, Action63Event, Action64Event});
    }
};

// Each case checks both outlets, so a null request or event is itself an expectation: nothing may
// go out that way.
TEST_F(ActionsTest, EachActionSendsItsRequestOrShowsItsMessage)
{
    enum ESelection
    {
        Nothing,
        Player,
        Npc,
        // A player who carries a virtual name; the duel action sends nothing for such a target.
        Disguised,
        // The player's controller targets an actor the world knows no user record of.
        TargetOnly,
    };
    // Having no target and having one without a user record are different cases. Dismiss shows
    // message 187 for the first and stays silent for the second, while ChangeLeader answers the
    // second with message 1400. Actions given as bare numbers go to the server as RequestActionUse
    // with the number and the force flag, so action 10 with force becomes "10|1|0".
    const struct
    {
        INT Action;
        ESelection Selection;
        INT bForce;
        const TCHAR* Request;
        const TCHAR* Event;
    } Cases[] = {
        {ACTION_Attack, Player, 0, TEXT("RequestAction 200|(10,20,30)|0"), nullptr},
        {ACTION_Attack, Player, 1, TEXT("RequestForceAttack 200|(10,20,30)|0"), nullptr},
        {ACTION_Attack, Nothing, 0, nullptr, nullptr},
        {ACTION_Trade, Player, 0, TEXT("RequestTrade 200"), nullptr},
        {ACTION_PickUp, Nothing, 0, TEXT("RequestAction 77|(10,20,30)|0"), nullptr},
        {ACTION_PartyInvite, Player, 0, TEXT("RequestInviteParty Brenna|2"), nullptr},
        {ACTION_PartyInvite, Npc, 0, nullptr, TEXT("580 Index=185")},
        {ACTION_PartyInvite, Nothing, 0, nullptr, TEXT("580 Index=185")},
        {ACTION_LeaveParty, Nothing, 0, TEXT("RequestWithdrawParty"), nullptr},
        {ACTION_Dismiss, Player, 0, TEXT("RequestDismissPartyMember Brenna"), nullptr},
        {ACTION_Dismiss, Nothing, 0, nullptr, TEXT("580 Index=187")},
        {ACTION_Dismiss, TargetOnly, 0, nullptr, nullptr},
        {ACTION_PartyMatching, Nothing, 0, nullptr, TEXT("4870")},
        {ACTION_TargetNearest, Nothing, 0, TEXT("RequestSelectTarget 55"), nullptr},
        {ACTION_Recommend, Nothing, 0, nullptr, TEXT("580 Index=242")},
        {ACTION_Recommend, Npc, 0, nullptr, TEXT("580 Index=144")},
        {ACTION_Recommend, Player, 0, TEXT("RequestEvaluate 200"), nullptr},
        {ACTION_ChangeLeader, Player, 0, TEXT("RequestChangePartyLeader Brenna"), nullptr},
        {ACTION_ChangeLeader, TargetOnly, 0, nullptr, TEXT("580 Index=1400")},
        {ACTION_CommandChannelInvite, Player, 0, TEXT("RequestInviteMpcc Brenna"), nullptr},
        {ACTION_CommandChannelInvite, Npc, 0, nullptr, TEXT("580 Index=50")},
        {ACTION_Duel, Player, 0, TEXT("RequestDuelStart Brenna|0"), nullptr},
        {ACTION_PartyDuel, Player, 0, TEXT("RequestDuelStart Brenna|1"), nullptr},
        {ACTION_Duel, Disguised, 0, nullptr, nullptr},
        {ACTION_DuelSurrender, Nothing, 0, TEXT("RequestDuelSurrender"), nullptr},
        {ACTION_Action63, Nothing, 0, TEXT("RequestAction63"), TEXT("3520")},
        {ACTION_Action64, Nothing, 0, nullptr, TEXT("3451")},
        {ACTION_FriendInvite, Player, 0, TEXT("RequestAddFriend Brenna"), nullptr},
        {ACTION_FriendInvite, Npc, 0, nullptr, nullptr},
        {10, Nothing, 1, TEXT("RequestActionUse 10|1|0"), nullptr},
        {1, Nothing, 0, TEXT("RequestActionUse 1|0|0"), nullptr},
        {93, Player, 0, TEXT("RequestActionUse 93|0|0"), nullptr},
    };
    // This setting is sent along with a party invitation, which is why the expected request ends
    // in "|2".
    GQvPartyLooting = 2;
    for (const auto& Case : Cases)
    {
        // Built anew for each case, so a virtual name or a removed user record does not carry over
        // to the next one.
        FTargetingScene Scene(Engine);
        // The look-up answers differ from the other character's ID 200: a request for 77 comes
        // from the pick-up and one for 55 from target-nearest, not from the selection.
        Engine.GetNetworkHandler()->NearestItemID = 77;
        Engine.GetNetworkHandler()->NearestObjectID = 55;
        Scene.Other.bNPC = Case.Selection == Npc;
        if (Case.Selection == Disguised)
            Scene.Other.SetVirtualName(TEXT("Masked"));
        Scene.Select(Case.Selection == Nothing ? nullptr : &Scene.Other);
        // Done after Select, so the controller keeps its target while the world no longer finds a
        // user for that ID.
        if (Case.Selection == TargetOnly)
            Engine.GetWorldView()->Users.Remove(FTargetingScene::OtherID);
        // Emptied right before the action, so that building and selecting do not count towards the
        // case.
        Engine.GetNetworkHandler()->ClearRequests();
        Recorder.Clear();
        Console->UseAction(Case.Action, Case.bForce, 0);
        EXPECT_TEXT_EQ(Requests(), Case.Request ? Lines({Case.Request}) : TArray<FString>()) << Case.Action;
        EXPECT_TEXT_EQ(Recorder.Lines(), Case.Event ? Lines({Case.Event}) : TArray<FString>()) << Case.Action;
    }
}

TEST_F(ActionsTest, HeldKeysOverrideTheFlagsPassed)
{
    FTargetingScene Scene(Engine);
    Scene.Select(&Scene.Other);
    // The attack key works in every client but the Korean one for young players.
    GLanguageType = 1;
    // Both actions below pass 0 for force, yet the attack goes out as RequestForceAttack and
    // action 12 with a 1, because this mode overrides the argument.
    Console->EnablePKMode();
    Console->UseAction(ACTION_Attack, 0, 0);
    Console->UseAction(12, 0, 0);
    EXPECT_TEXT_EQ(Requests(), Lines({TEXT("RequestForceAttack 200|(10,20,30)|0"), TEXT("RequestActionUse 12|1|0")}));
}

TEST_F(ActionsTest, AnUnlistedActionSelectsItselfInItsToggleGroup)
{
    for (const INT ActionID : {10, 12})
    {
        FQvActionData Action;
        Action.ActionID = ActionID;
        // Both actions share group 3, which lets the end of the test check that selecting 12 does
        // not select 10 as well.
        Action.ToggleGroup = 3;
        GQvGameData->SetActionData(Action);
    }
    Console->GetDataManager()->InitCurrentSelectedToggleAction();
    // Shows that 12 starts unselected, so the 1 found later is the result of UseAction.
    ASSERT_EQ(Console->GetDataManager()->IsExistSelectedToggleAction(12), 0);
    Console->UseAction(12, 0, 0);
    EXPECT_EQ(Console->GetDataManager()->IsExistSelectedToggleAction(12), 1);
    EXPECT_EQ(Console->GetDataManager()->IsExistSelectedToggleAction(10), 0);
}

TEST_F(ActionsTest, TheRecommendationTakesTheNewVoteFormWhenTheHostUsesIt)
{
    FTargetingScene Scene(Engine);
    Scene.Select(&Scene.Other);
    // Changes the form of the request, not its target: the same selection otherwise gives
    // "RequestEvaluate 200".
    GQvNewVoteSystem = 1;
    Console->UseAction(ACTION_Recommend, 0, 0);
    EXPECT_TEXT_EQ(Requests(), Lines({TEXT("RequestVoteNew 200")}));
}

// The first next-target call sends its request and sets the pending flag. The second call and the
// attack find it set and send nothing, so three calls leave one request.
TEST_F(ActionsTest, APendingTargetRequestHoldsBackTargetingAndAttacks)
{
    FTargetingScene Scene(Engine);
    Engine.GetNetworkHandler()->TargetOrder.AddItem(FTargetingScene::OtherID);
    Console->RequestNextTarget(0, 0);
    Console->RequestNextTarget(0, 0);
    // Aimed at (1,2,3) rather than the player's position, so this attack could be told apart from
    // the targeting request if it did go out.
    Console->RequestAttack(FTargetingScene::OtherID, FVector{1.f, 2.f, 3.f}, 0, 0);
    EXPECT_TEXT_EQ(Requests(), Lines({TEXT("RequestAction 200|(10,20,30)|0")}));
    EXPECT_FLOAT_EQ(Engine.GetNetworkHandler()->LastLookUpRange, 600.f);
    EXPECT_EQ(Engine.bTargetRequestPending, 1);

    // Cleared by hand, since nothing in the test answers the request. The same attack then gets
    // through.
    Engine.bTargetRequestPending = 0;
    Engine.bHasLandMark = 1;
    Console->RequestAttack(FTargetingScene::OtherID, FVector{1.f, 2.f, 3.f}, 0, 1);
    // An attack sends the position it was given, not the player's, and its last argument comes out
    // as the final 1. It also deletes the landmark set above, once.
    EXPECT_TEXT_EQ(Requests().Last(), TEXT("RequestAction 200|(1,2,3)|1"));
    EXPECT_EQ(Engine.LandMarkDeletes, 1);
}

TEST_F(ActionsTest, TargetLookUpsThatFindNothingUsableSendNothing)
{
    FTargetingScene Scene(Engine);
    UNetworkHandler* Network = Engine.GetNetworkHandler();
    // The network object has no target order and no nearest object yet, so the look-ups come back
    // empty.
    Console->RequestPrevTarget(0, 0);
    Console->RequestTargetNearest();
    Console->RequestGetItem(200);
    Network->TargetOrder.AddItem(FTargetingScene::OtherID);
    // The look-up now finds the character, but an invalid user record is not targeted. Below, the
    // record is valid again and the missing pawn holds next-target back.
    Scene.Other.bValid = 0;
    Console->RequestNextTarget(0, 0);
    Scene.Other.bValid = 1;
    Scene.Other.Pawn = nullptr;
    Console->RequestNextTarget(0, 0);
    EXPECT_TEXT_EQ(Requests(), TArray<FString>());
    // Look-ups that fail must leave the flag clear; a flag set without a request would hold back
    // later targeting.
    EXPECT_EQ(Engine.bTargetRequestPending, 0);

    // The pawn is still missing, yet previous-target sends its request, so it does not share
    // next-target's need for a pawn.
    Console->RequestPrevTarget(0, 0);
    EXPECT_TEXT_EQ(Requests(), Lines({TEXT("RequestAction 200|(10,20,30)|0")}));
}

TEST_F(ActionsTest, AssistActsOnWhatTheAssistedCharacterTargets)
{
    FTargetingScene Scene(Engine);
    APawn Wolf;
    Wolf.ObjectID = 900;
    // Assisting follows two steps: from the player's selection to that character's controller, and
    // from there to its target, the wolf.
    Scene.OtherController.Target = &Wolf;
    Scene.Select(&Scene.Other);
    // An object the network object does not know: nothing.
    Console->RequestAssist();
    EXPECT_TEXT_EQ(Requests(), TArray<FString>());

    // Makes ID 900 known to the network object, the one thing the silent attempt above lacked.
    Engine.GetNetworkHandler()->Objects.Set(900, &Wolf);
    Console->RequestAssist();
    // Naming the character, using the selection and receiving the assist action all give the same
    // request. The pending flag is not reset between the three, and it holds none of them back.
    Console->RequestAssist(FTargetingScene::OtherID);
    Console->ReceiveAction(ACTION_Assist);
    // The assisted character targets the player, whose record is not yet valid: nothing.
    Scene.OtherController.Target = &Scene.PlayerPawn;
    // The comparison below lists three requests for four attempts, so this last one is shown to
    // have sent nothing.
    Scene.Player.bValid = 0;
    Console->RequestAssist();
    EXPECT_TEXT_EQ(Requests(), Lines({TEXT("RequestAction 900|(10,20,30)|0"), TEXT("RequestAction 900|(10,20,30)|0"),
                                      TEXT("RequestAction 900|(10,20,30)|0")}));
}

TEST_F(ActionsTest, ReceivedActionsTargetPickUpOrAssist)
{
    FTargetingScene Scene(Engine);
    Engine.GetNetworkHandler()->TargetOrder.AddItem(FTargetingScene::OtherID);
    Engine.GetNetworkHandler()->NearestItemID = 77;
    // Unlike UseAction, which passes unlisted numbers on to the server, a received action that is
    // not handled has no effect.
    Console->ReceiveAction(7);
    EXPECT_TEXT_EQ(Requests(), TArray<FString>());
    Console->ReceiveAction(ACTION_PickUp);
    // Checked before the next action, whose own look-up could overwrite the recorded range.
    EXPECT_FLOAT_EQ(Engine.GetNetworkHandler()->LastLookUpRange, 600.f);
    Console->ReceiveAction(ACTION_PrevTarget);
    EXPECT_TEXT_EQ(Requests(), Lines({TEXT("RequestAction 77|(10,20,30)|0"), TEXT("RequestAction 200|(10,20,30)|0")}));
}

TEST_F(ActionsTest, ClearingTheAimedRegionStopsTheAimingActions)
{
    FTargetingScene Scene(Engine);
    // The return value and the stopping are separate results: 12 is stopped like 6 and 11 but
    // returns 0, while 3 is left alone and also returns 0. Callers cannot read a 0 as "nothing
    // happened".
    const struct
    {
        INT PrimeAction;
        INT Result;
        UBOOL bStopped;
    } Cases[] = {{6, 1, 1}, {11, 1, 1}, {12, 0, 1}, {3, 0, 0}};
    for (const auto& Case : Cases)
    {
        // Calls gathers entries from case to case, so it is emptied for the count of one to belong
        // to the current case.
        Scene.PlayerPawn.Calls.Empty();
        Scene.PlayerPawn.PrimeAction = Case.PrimeAction;
        EXPECT_EQ(Console->ClearProjectedSkillRegion(), Case.Result) << Case.PrimeAction;
        EXPECT_EQ(Scene.PlayerPawn.Calls.Num(), Case.bStopped ? 1 : 0) << Case.PrimeAction;
    }
}

TEST_F(ActionsTest, SelectionQueriesFollowThePlayersController)
{
    FTargetingScene Scene(Engine);
    // With no selection the queries answer 0 and null; callers have to allow for both.
    EXPECT_EQ(Console->GetSelectedCreatureID(), 0);
    EXPECT_EQ(Console->GetSelectedActorPointer(), nullptr);
    Scene.Select(&Scene.Other);
    EXPECT_EQ(Console->GetSelectedCreatureID(), FTargetingScene::OtherID);
    // The selected actor is the selection itself, user record or not.
    EXPECT_EQ(Console->GetSelectedActorPointer(), &Scene.OtherPawn);
    EXPECT_FALSE(Console->IsSelfSelectedActor());
    APawn Chest;
    Chest.ObjectID = 901;
    // Set directly on the controller because the chest has no user record that Scene.Select could
    // be given.
    Scene.PlayerController.Target = &Chest;
    EXPECT_EQ(Console->GetSelectedActorPointer(), &Chest);
    Scene.Select(&Scene.Player);
    EXPECT_TRUE(Console->IsSelfSelectedActor());
    EXPECT_EQ(Console->GetPlayerPawnPosition(), (FVector{10.f, 20.f, 30.f}));
}

TEST_F(ActionsTest, TheThinRequestsSendTheirValuesInOrder)
{
    // The block functions share one request and differ in its first number: 2 asks for the list, 0
    // adds a name, 1 removes one, and 3 and 4 are sent alone.
    Console->RequestBlockList();
    Console->RequestAddBlock(TEXT("Corvin"));
    Console->RequestRemoveBlock(TEXT("Corvin"));
    Console->RequestBlockKind3();
    Console->RequestBlockKind4();
    EXPECT_EQ(Console->RequestFriendInfoList(), 1);
    Console->RequestRemoveFriend(TEXT("Corvin"));
    Console->RequestDelAllyCrest();
    // Requests that take a parameter stack read their values in the order pushed, so for the
    // nickname below the character's name comes first and the title second.
    QvParamStack Leader = MakeStack({TEXT("Corvin")});
    Console->RequestCommandChannelBanParty(Leader);
    Console->RequestByChatCommand30(9);
    QvParamStack Nickname = MakeStack({TEXT("Mira"), TEXT("Warden")});
    Console->RequestGiveNickName(Nickname);
    Console->RequestResetNickname();
    Console->RequestSurrenderPledgeWarEX(TEXT("Ravens"));
    Console->RequestDispel(1, 2, 3, 4);
    // A null target adds no request: the expected list has fourteen lines for fifteen calls and
    // ends with the dispel.
    Console->RequestTargetCancel(nullptr);
    EXPECT_TEXT_EQ(Requests(), Lines({TEXT("RequestBlock 2"), TEXT("RequestBlock 0|Corvin"), TEXT("RequestBlock 1|Corvin"),
                                      TEXT("RequestBlock 3"), TEXT("RequestBlock 4"), TEXT("RequestFriendInfoList"),
                                      TEXT("RequestRemoveFriend Corvin"), TEXT("RequestDelAllyCrest 0|0"),
                                      TEXT("RequestCommandChannelBanParty Corvin"), TEXT("RequestByChatCommand30 9"),
                                      TEXT("RequestGiveNickName Mira|Warden"), TEXT("RequestResetNickname"),
                                      TEXT("RequestSurrenderPledgeWarEX Ravens"), TEXT("RequestDispel 1|2|3|4")}));
}
