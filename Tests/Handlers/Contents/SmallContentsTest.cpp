// The small content receivers: keys by table with the signed low bytes of the PC cafe values, the
// vitality and Halloween event choices, the lucky game result read once, the training room's
// start and end with the engine calls and states they make, its check on every update (a target
// found and aimed at, the character turned back or towards the selected user), and the requests.
#include "ContentsTest.h"
#include "PlayerPawn.h"

#include "Controller.h"
#include "Globals.h"
#include "PlayerController.h"
#include "TargetingScene.h"
#include "UserRecord.h"
#include "WorldView.h"

class SmallContentsTest : public ContentsTest
{
protected:
    void SetUp() override
    {
        ContentsTest::SetUp();
        // The flash events 9650, 10022, 10023 and 10031 are not in this list, because the tests
        // check them through PlayFlashCases and not through recorded lines. A test for a further
        // text event needs its number added here.
        Recorder.Listen({CompassZoneCodeEvent, BossRecordEvent, AdventurerGuideBookEvent, PCCafePointInfoEvent,
                         BirthdayItemAlarmEvent, VitalityPointInfoEvent, VitalityEffectInfoEvent,
                         VitalityEffectInfoFlaggedEvent, LoginVitalityEffectInfoEvent, SeedMapInfoEvent,
                         InzoneWaitingInfoEvent, HalloweenEventEvent, HalloweenRankerListEvent,
                         HalloweenMyRankerListEvent, TrainingRoomMaxTimeEvent});
    }

    void TearDown() override
    {
        // The pawn is a member of this fixture, so the engine has to let go of it before the
        // fixture is destroyed.
        SetPlayerPawn(Engine, nullptr);
        ContentsTest::TearDown();
    }

    // The player's pawn driven by a controller of these flags.
    void GivePawn(DWORD ControllerFlags)
    {
        // The engine gets pointers to the members and no copies, so a test can change
        // Controller.ControllerFlags later and the console sees the new value without another
        // call.
        Controller.ControllerFlags = ControllerFlags;
        Pawn.Controller = &Controller;
        SetPlayerPawn(Engine, &Pawn);
    }

    // Declared before the pawn, so that it is destroyed after the pawn that points to it.
    AController Controller;
    APawn Pawn;
};

TEST_F(SmallContentsTest, ReceiversRaiseTheirKeys)
{
    // Byte values keep only their low byte: 0x1FF becomes -1 and 0x102 becomes 2. The boss record
    // announces 2 rows; with the values of only one it raises nothing. The sixth vitality value
    // picks the event, 4110 for 0 and 4111 for 5, and is not written as a key. The ranker list
    // needs the date 20091031, and its second value picks 9102 for 0, 9103 for 1 and no event for
    // 2.
    PlayCases({
        {TEXT("OnExPCCafePointInfo"), {1000, 50, 0x1FF, 3600, 0x102, 1},
         {TEXT("1910 TotalPoint=1000 AddPoint=50 PeriodType=-1 RemainTime=3600 PointType=2 Show=1")}},
        {TEXT("OnExSetCompassZoneCode"), {7}, {TEXT("110 ZoneCode=7")}},
        {TEXT("OnExGetBossRecord"), {3, 900, 2, 29001, 10, 40, 29002, 0, 5},
         {TEXT("120 RaidRank=3 SeasonPoint=900 Count=2 MonsterID0=29001 CurrentPoint0=10 TotalPoint0=40 "
               "MonsterID1=29002 CurrentPoint1=0 TotalPoint1=5")}},
        {TEXT("OnExGetBossRecord"), {3, 900, 2, 29001, 10, 40}, {}},
        {TEXT("OnExShowAdventurerGuideBook"), {}, {TEXT("130")}},
        {TEXT("ShowBirthdayItemAlarm"), {}, {TEXT("3560")}},
        {TEXT("OnVitalityPointInfo"), {140000}, {TEXT("4100 Vitality=140000")}},
        {TEXT("OnVitalityEffectInfo"), {100, 200, 50, 1, 5, 0},
         {TEXT("4110 vitalityPoint=100 vitalityBonus=200 vitalityExtraBonus=50 restoreCount=1 maxRestoreCount=5")}},
        {TEXT("OnVitalityEffectInfo"), {100, 200, 50, 1, 5, 5},
         {TEXT("4111 vitalityPoint=100 vitalityBonus=200 vitalityExtraBonus=50 restoreCount=1 maxRestoreCount=5")}},
        {TEXT("OnLoginVitalityEffectInfo"), {300, 2}, {TEXT("4120 vitalityBonus=300 vitalItemCount=2")}},
        {TEXT("OnShowSeedMapInfo"), {1, 12, 2901}, {TEXT("4200 SeedCount=1 HuntingZoneID_0=12 SysMsgNo_0=2901")}},
        {TEXT("OnShowSeedMapInfo"), {0}, {TEXT("4200 SeedCount=0")}},
        {TEXT("ZB_SetEventRankerList"), {20091031, 0, 10, 900, 40}, {TEXT("9102 Count=10 BestScore=900 MyScore=40")}},
        {TEXT("ZB_SetEventRankerList"), {20091031, 1, 10, 900, 40}, {TEXT("9103 Count=10 BestScore=900 MyScore=40")}},
        {TEXT("ZB_SetEventRankerList"), {20091031, 2, 10, 900, 40}, {}},
        {TEXT("ZB_SetEventRankerList"), {20091030, 0, 10, 900, 40}, {}},
        {TEXT("ZB_SetHalloweenEvent"), {1}, {TEXT("9101 Show=1")}},
        {TEXT("OnInzoneWaitingInfo"), {1, 40, 2, 41, 600, 42, 30},
         {TEXT("5860 ShowWindow=1 currentInzoneID=40 sizeOfBlockedInzone=2 blockedInzoneID_0=41 "
               "blockedInzoneLeftSeconds_0=600 blockedInzoneID_1=42 blockedInzoneLeftSeconds_1=30")}},
        {TEXT("OnInzoneWaitingInfo"), {0, 0, 0}, {TEXT("5860 ShowWindow=0 currentInzoneID=0 sizeOfBlockedInzone=0")}},
        {TEXT("OnReceiveTrainingRoomStatusUpdate"), {}, {}},
    });
    // The zone code is also kept by the console, besides being raised as event 110, and the
    // messages played after it leave it at 7.
    EXPECT_EQ(Console->GetCompassZoneCode(), 7);
}

TEST_F(SmallContentsTest, FlashReceiversRaiseTheirObjects)
{
    // The lucky game's object holds only the first three values. The fourth is the number of
    // rewards, here 1, followed by a type, an item and an amount; these are reached through
    // GetLuckyGameResult.
    PlayFlashCases({
        {TEXT("ReceiveEventShowXMasWishCard"), {1}, {"9650 {result=1}"}},
        {TEXT("OnReceiveLuckyGameStart"), {2, 5}, {"10022 {BettingType=2 Ticket=5}"}},
        {TEXT("OnReceiveBettingLuckyGameResult"), {1, 2, 3, 1, 0, 57, 100},
         {"10023 {Result=1 BettingType=2 TicketResult=3}"}},
    });
}

TEST_F(SmallContentsTest, TheLuckyGameResultIsReadOnce)
{
    // Two rewards of three values each follow the count: 0, 57, 100 and then 1, 58, 2.
    Play(TEXT("OnReceiveBettingLuckyGameResult"), {1, 2, 3, 2, 0, 57, 100, 1, 58, 2});
    // Taken as a copy, so that the second call cannot change what is compared here.
    const FLuckyGameResult First = Console->GetLuckyGameResult();
    EXPECT_EQ(First.Result, 1);
    EXPECT_EQ(First.BettingType, 2);
    EXPECT_EQ(First.TicketResult, 3);
    ASSERT_EQ(First.Rewards.Num(), 2);
    EXPECT_EQ(First.Rewards[1].RewardType, 1);
    EXPECT_EQ(First.Rewards[1].ItemID, 58);
    EXPECT_EQ(First.Rewards[1].ItemAmount, 2);
    // Reading the result uses it up: the next call gives zeros and no rewards until another result
    // arrives.
    const FLuckyGameResult& Second = Console->GetLuckyGameResult();
    EXPECT_EQ(Second.Result, 0);
    EXPECT_EQ(Second.BettingType, 0);
    EXPECT_EQ(Second.TicketResult, 0);
    EXPECT_EQ(Second.Rewards.Num(), 0);
}

TEST_F(SmallContentsTest, TrainingRoomStartCountsStartedMinutesAndEntersTheMode)
{
    // Set to 1 first, so that the 0 at the end can only come from the training room's start.
    GQvShowDamageText = 1;
    // The maximum comes in seconds and is rounded up to minutes for the flash object: 600 gives 10
    // and 601 gives 11. The current time stays as sent, 120.
    PlayFlashCases({
        // The minimums come as decimal texts; the record prints numbers rounded.
        {TEXT("OnReceiveTrainingRoomStart"), {120, 600, TEXT("1500.75"), TEXT("30")},
         {"10031 {Result=1 CurrentTime=120 MaxTime=10 MinExp=1501 MinSp=30}"}},
        {TEXT("OnReceiveTrainingRoomStart"), {0, 601, TEXT("0"), TEXT("0")},
         {"10031 {Result=1 CurrentTime=0 MaxTime=11 MinExp=0 MinSp=0}"}},
    });
    // The text event carries the same maximum in seconds, not rounded, so the two events of one
    // message differ in unit.
    EXPECT_TEXT_EQ(TakeLines(), Lines({TEXT("10034 MaxTime=600"), TEXT("10034 MaxTime=601")}));
    EXPECT_EQ(Engine.EngineFlags & 4, 4u);
    // The fade is asked for at each start, also when the mode is already on.
    EXPECT_TEXT_EQ(Engine.ScreenFades, Lines({TEXT("3000 2"), TEXT("3000 2")}));
    EXPECT_EQ(Console->GetState(), QCS_TrainingRoom);
    ExpectUIState(TEXT("TrainingRoomState"));
    EXPECT_EQ(GQvShowDamageText, 0);
}

TEST_F(SmallContentsTest, TrainingRoomEndLeavesTheModeForTheServersGamingState)
{
    struct FCase
    {
        INT ServerType;
        const TCHAR* State;
    };
    // Server type 3 returns to the arena's state and type 0 to the usual one; everything else must
    // come out the same for both.
    for (const FCase& Case : {FCase{3, TEXT("ArenaGamingState")}, FCase{0, TEXT("GamingState")}})
    {
        // Bit 0x100000 must be gone after the round trip while 0x1 stays, so the flags are changed
        // bit by bit and not overwritten. The engine flags below work likewise: 4 is cleared and 2
        // survives.
        GivePawn(0x100000 | 0x1);
        Engine.EngineFlags = 4 | 2;
        GQvServerType = Case.ServerType;
        // The start has to come first: it puts the console in the training room and turns the
        // damage text off, which gives the end something to undo.
        Play(TEXT("OnReceiveTrainingRoomStart"), {0, 60, TEXT("0"), TEXT("0")});
        Play(TEXT("OnReceiveTrainingRoomEnd"), {});
        EXPECT_EQ(Engine.EngineFlags, 2u);
        EXPECT_EQ(Controller.ControllerFlags, 0x1u);
        EXPECT_EQ(Console->GetState(), QCS_Game);
        ExpectUIState(Case.State);
        EXPECT_EQ(GQvShowDamageText, 1);
    }
}

TEST_F(SmallContentsTest, RequestsGoToTheNetworkObjectUnlessTheTrainingRoomIsLocked)
{
    // With flag 0x80000 on the player's controller, the request to end training is held back. The
    // same call goes out below once the flags are 0.
    GivePawn(0x80000);
    Console->RequestTrainingRoomEnd();
    Controller.ControllerFlags = 0;
    SendCases({
        {[](NConsoleWnd& Console) { Console.RequestTrainingRoomEnd(); }, TEXT("RequestTrainingRoomEnd")},
        {[](NConsoleWnd& Console) { Console.RequestSeedPhase(); }, TEXT("RequestSeedPhase")},
        {[](NConsoleWnd& Console) { Console.RequestZB_EventRankerList(20091031, 0, 1); },
         TEXT("RequestZB_EventRankerList 20091031|0|1")},
    });
}

// The check makes three separate decisions. It aims only if nothing is selected, the pawn does not
// intend to attack and the user found is valid. It turns the character back unless the pawn keeps
// its facing or the controller turns by itself. It faces the selected user unless the pawn keeps
// its facing. A selected target can therefore cause both a turn back and a facing call.
TEST_F(SmallContentsTest, TrainingRoomCheckAimsAtAUserNearbyOrTurnsTowardsTheSelectedOne)
{
    constexpr DWORD AttackFlag = 0x200000;
    struct FCase
    {
        const char* Name;
        UBOOL bSelected;
        UBOOL bAttackIntend;
        // The user the network object's search finds: none, an invalid record or a valid one.
        INT Found;
        BYTE bKeepsFacing;
        // The turn back is left out only for mode 0x8000 together with range 200. At range 150 the
        // same mode still gets the command.
        INT AutoTurnMode;
        FLOAT AutoTurnRange;
        UBOOL bAimed;
        UBOOL bTurnedBack;
        UBOOL bFaced;
    };
    enum { NoneFound, InvalidFound, ValidFound };
    const FCase Cases[] = {
        {"nothing found", 0, 0, NoneFound, 0, 0, 0.f, 0, 1, 0},
        {"an invalid record found", 0, 0, InvalidFound, 0, 0, 0.f, 0, 1, 0},
        {"a user found", 0, 0, ValidFound, 0, 0, 0.f, 1, 1, 0},
        {"attacking without a target", 0, 1, ValidFound, 0, 0, 0.f, 0, 1, 0},
        {"a target selected", 1, 0, ValidFound, 0, 0, 0.f, 0, 1, 1},
        {"the controller turns back itself", 1, 0, ValidFound, 0, 0x8000, 200.f, 0, 0, 1},
        {"another turning range", 1, 0, ValidFound, 0, 0x8000, 150.f, 0, 1, 1},
        {"the pawn keeps facing", 1, 0, ValidFound, 1, 0, 0.f, 0, 0, 0},
    };
    UViewport* Viewport = Engine.GetFirstViewport();
    for (const FCase& Case : Cases)
    {
        // A new scene for each case, so the target and flags set by one case do not reach the
        // next.
        FTargetingScene Scene(Engine);
        Console->SetState(QCS_TrainingRoom);
        Scene.Other.bValid = Case.Found == ValidFound;
        if (Case.Found != NoneFound)
            Engine.GetNetworkHandler()->TargetOrder.AddItem(FTargetingScene::OtherID);
        Scene.Select(Case.bSelected ? &Scene.Other : nullptr);
        Scene.PlayerPawn.bAttackIntend = Case.bAttackIntend;
        Scene.PlayerPawn.bKeepsFacing = Case.bKeepsFacing;
        // The extra bit 0x1 shows that aiming clears the attack flag alone: the flags go from
        // 0x200001 to 0x1.
        Scene.PlayerController.ControllerFlags = AttackFlag | 0x1;
        // The turning values are read from the viewport's actor, while the target and flags are
        // checked on the scene's own controller. The two are different objects here.
        AQuorvanePlayerController Turning;
        Turning.AutoTurnMode = Case.AutoTurnMode;
        Turning.AutoTurnRange = Case.AutoTurnRange;
        Turning.Pawn = &Scene.PlayerPawn;
        Viewport->Actor = &Turning;
        // The viewport and the engine outlast the case, so what they recorded is emptied just
        // before the check.
        Viewport->Commands.Empty();
        Engine.FacingCalls.Empty();
        Engine.bAutoTargetChosen = 0;

        Console->OnTrainingRoomStateCheck();

        // Turning ends with this pass of the loop, so the viewport must not keep pointing to it.
        Viewport->Actor = nullptr;
        EXPECT_EQ(Engine.bAutoTargetChosen, Case.bAimed) << Case.Name;
        // The target is the other pawn in two ways: the check has just aimed at it, or it was
        // selected beforehand and left alone.
        EXPECT_EQ(Scene.PlayerController.Target == &Scene.OtherPawn, Case.bAimed || Case.bSelected) << Case.Name;
        EXPECT_EQ(Scene.PlayerController.ControllerFlags, Case.bAimed ? 0x1u : AttackFlag | 0x1) << Case.Name;
        EXPECT_TEXT_EQ(Scene.Player.EngineCalls,
                       Case.bAimed ? Lines({TEXT("SetPawnResource 0")}) : TArray<FString>()) << Case.Name;
        EXPECT_TEXT_EQ(Viewport->Commands,
                       Case.bTurnedBack ? Lines({TEXT("TURNCHARACTERBACK")}) : TArray<FString>()) << Case.Name;
        EXPECT_TEXT_EQ(Engine.FacingCalls,
                       Case.bFaced ? Lines({TEXT("FaceUser 100 200")}) : TArray<FString>()) << Case.Name;
    }
}

// Each call lacks one condition: the first has the pawn but the wrong state, the second has the
// state but no pawn.
TEST_F(SmallContentsTest, TrainingRoomCheckWaitsForTheModeAndThePlayersPawn)
{
    FTargetingScene Scene(Engine);
    // A user is there to be found, so the missing aim below comes from the conditions and not from
    // an empty search.
    Engine.GetNetworkHandler()->TargetOrder.AddItem(FTargetingScene::OtherID);
    UViewport* Viewport = Engine.GetFirstViewport();
    Console->SetState(QCS_Game);
    Console->OnTrainingRoomStateCheck();
    Console->SetState(QCS_TrainingRoom);
    Scene.Player.Pawn = nullptr;
    Console->OnTrainingRoomStateCheck();
    // Looked at once after both calls, which is enough because neither may leave a trace.
    EXPECT_EQ(Viewport->Commands.Num(), 0);
    EXPECT_EQ(Engine.bAutoTargetChosen, 0);
    EXPECT_EQ(Scene.PlayerController.Target, nullptr);
}
