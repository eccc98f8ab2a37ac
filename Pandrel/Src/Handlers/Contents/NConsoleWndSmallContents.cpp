// The console's receivers and requests of small contents that share nothing but the console:
// PC cafe points, the compass zone code (kept), the boss record, the adventurer guide book, the
// birthday alarm, vitality, the seed map, the Halloween event's ranker lists, in-zone waiting
// times, the wish card, the lucky game's start and betting result (kept for the lucky-game
// window, which reads it once), the training room mode's start and end, and its check on every
// update of the mode's UI state.
#include "Console/NConsoleWnd.h"
#include "Controller.h"
#include "Flash/GFxParamObject.h"
#include "GameEngine.h"
#include "Globals.h"
#include "Handlers/ContentEventIDs.h"
#include "Handlers/ItemEvents.h"
#include "Handlers/NCReceiverRegistry.h"
#include "PlayerController.h"
#include "UserRecord.h"
#include "Window/NCConsole.h"

namespace
{
// The engine's flag that marks the training room mode.
constexpr DWORD TrainingRoomEngineFlag = 4;
// Controller flags: while the first is set the mode cannot be left; the second is cleared when
// the mode ends.
constexpr DWORD TrainingRoomEndLockedFlag = 0x80000;
// Cleared in OnReceiveTrainingRoomEnd through the player's controller, if there is one at that
// moment.
constexpr DWORD TrainingRoomActiveFlag = 0x100000;
// Cleared on the controller when the check aims it at a target it found.
constexpr DWORD TrainingRoomAttackFlag = 0x200000;
// The check looks for a target within this range, after none (-1).
constexpr FLOAT TrainingRoomSearchRange = 600.f;
constexpr INT TrainingRoomSearchAfterNone = -1;
// The player controller's own turning that already turns the character back.
constexpr INT TrainingRoomAutoTurnMode = 0x8000;
// Compared for exact equality together with the mode above, so a controller turning with any other
// range does not count as turning the character back.
constexpr FLOAT TrainingRoomAutoTurnRange = 200.f;
constexpr FLOAT TrainingRoomFadeSeconds = 3000.f;
constexpr INT TrainingRoomFadeType = 2;
// The server type of the arena servers.
constexpr INT ArenaServerType = 3;

// Gives null both when the player has no pawn and when the pawn has no controller, so callers test
// the result before touching the flags.
AController* PlayerController(NConsoleWnd& Console)
{
    APawn* Pawn = Console.GetPlayerSelfPawn();
    return Pawn ? Pawn->Controller : nullptr;
}
}

void NConsoleWnd::OnExPCCafePointInfo(QvParamStack& Stack)
{
    guard(NConsoleWnd::OnExPCCafePointInfo);
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::OnExPCCafePointInfo"));
    // The values are read in message order and checked before anything is raised. PeriodType and
    // PointType are read as signed bytes, although the signature lists all six values alike as i.
    const INT TotalPoint = Values.ReadInt();
    const INT AddPoint = Values.ReadInt();
    const INT PeriodType = Values.ReadSignedByte();
    const INT RemainTime = Values.ReadInt();
    const INT PointType = Values.ReadSignedByte();
    const INT Show = Values.ReadInt();
    if (!Values.IsValid())
        return;
    RaiseIntKeysEvent(PCCafePointInfoEvent, {{TEXT("TotalPoint"), TotalPoint},
                                             {TEXT("AddPoint"), AddPoint},
                                             {TEXT("PeriodType"), PeriodType},
                                             {TEXT("RemainTime"), RemainTime},
                                             {TEXT("PointType"), PointType},
                                             {TEXT("Show"), Show}});
    unguard;
}

void NConsoleWnd::OnExSetCompassZoneCode(QvParamStack& Stack)
{
    guard(NConsoleWnd::OnExSetCompassZoneCode);
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::OnExSetCompassZoneCode"));
    const INT ZoneCode = Values.ReadInt();
    if (!Values.IsValid())
        return;
    // Stored only after the check, so a message that cannot be read leaves the previous zone code
    // in place. It is also stored before the event goes out, so the console already holds the new
    // code by then.
    m_CompassZoneCode = ZoneCode;
    RaiseIntEvent(CompassZoneCodeEvent, TEXT("ZoneCode"), ZoneCode);
    unguard;
}

void NConsoleWnd::OnExGetBossRecord(QvParamStack& Stack)
{
    guard(NConsoleWnd::OnExGetBossRecord);
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::OnExGetBossRecord"));
    // Filled during the reading and thrown away if the message turns out invalid; the check after
    // the loop covers the header and the entries together.
    NCParam Param;
    Param.AddParam(TEXT("RaidRank"), Values.ReadInt());
    Param.AddParam(TEXT("SeasonPoint"), Values.ReadInt());
    // Three values belong to each monster. A count of 2 makes the loop take six values and write
    // the keys MonsterID0 to TotalPoint1, numbered from 0 and without an underscore.
    const INT Count = Values.ReadCount(3);
    Param.AddParam(TEXT("Count"), Count);
    for (INT Index = 0; Index < Count; ++Index)
    {
        Param.AddParam(FString::Printf(TEXT("MonsterID%d"), Index), Values.ReadInt());
        Param.AddParam(FString::Printf(TEXT("CurrentPoint%d"), Index), Values.ReadInt());
        Param.AddParam(FString::Printf(TEXT("TotalPoint%d"), Index), Values.ReadInt());
    }
    if (Values.IsValid())
        ExecuteUIEvent(BossRecordEvent, Param.GetText());
    unguard;
}

void NConsoleWnd::OnExShowAdventurerGuideBook()
{
    guard(NConsoleWnd::OnExShowAdventurerGuideBook);
    // There is nothing to pass on, so the event goes out without parameters, as the birthday alarm
    // below does too.
    RaiseEmptyEvent(AdventurerGuideBookEvent);
    unguard;
}

void NConsoleWnd::ShowBirthdayItemAlarm()
{
    guard(NConsoleWnd::ShowBirthdayItemAlarm);
    RaiseEmptyEvent(BirthdayItemAlarmEvent);
    unguard;
}

void NConsoleWnd::OnVitalityPointInfo(INT Vitality)
{
    guard(NConsoleWnd::OnVitalityPointInfo);
    RaiseIntEvent(VitalityPointInfoEvent, TEXT("Vitality"), Vitality);
    unguard;
}

void NConsoleWnd::OnVitalityEffectInfo(INT VitalityPoint, INT VitalityBonus, INT VitalityExtraBonus, INT RestoreCount,
                                       INT MaxRestoreCount, INT Flag)
{
    guard(NConsoleWnd::OnVitalityEffectInfo);
    // The flag is not sent on; it picks the event. With 0 the plain event is raised, with any
    // other value the flagged one, and both carry the same five keys.
    RaiseIntKeysEvent(Flag == 0 ? VitalityEffectInfoEvent : VitalityEffectInfoFlaggedEvent,
                      {{TEXT("vitalityPoint"), VitalityPoint},
                       {TEXT("vitalityBonus"), VitalityBonus},
                       {TEXT("vitalityExtraBonus"), VitalityExtraBonus},
                       {TEXT("restoreCount"), RestoreCount},
                       {TEXT("maxRestoreCount"), MaxRestoreCount}});
    unguard;
}

void NConsoleWnd::OnLoginVitalityEffectInfo(INT VitalityBonus, INT VitalItemCount)
{
    guard(NConsoleWnd::OnLoginVitalityEffectInfo);
    // Uses the vitalityBonus key of the full effect event, with the same lower-case start, but
    // under its own event and without the points and restore counts.
    RaiseIntKeysEvent(LoginVitalityEffectInfoEvent,
                      {{TEXT("vitalityBonus"), VitalityBonus}, {TEXT("vitalItemCount"), VitalItemCount}});
    unguard;
}

INT NConsoleWnd::RequestSeedPhase()
{
    guard(NConsoleWnd::RequestSeedPhase);
    // Without an engine the request is not sent and 0 is returned. The request takes no values, so
    // its name is all that is passed.
    return m_pEngine ? m_pEngine->GetNetworkHandler()->Request(TEXT("RequestSeedPhase")) : 0;
    unguard;
}

void NConsoleWnd::OnShowSeedMapInfo(QvParamStack& Stack)
{
    guard(NConsoleWnd::OnShowSeedMapInfo);
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::OnShowSeedMapInfo"));
    // The count is the first value of this message, with two values per seed after it. With a
    // count of 0 the event is still raised, with SeedCount 0 and no zone keys.
    const INT Count = Values.ReadCount(2);
    NCParam Param;
    Param.AddParam(TEXT("SeedCount"), Count);
    for (INT Index = 0; Index < Count; ++Index)
    {
        // These keys have an underscore before the index, as in HuntingZoneID_0, while the boss
        // record's keys do not. Listeners depend on the exact spelling.
        Param.AddParam(FString::Printf(TEXT("HuntingZoneID_%d"), Index), Values.ReadInt());
        Param.AddParam(FString::Printf(TEXT("SysMsgNo_%d"), Index), Values.ReadInt());
    }
    if (Values.IsValid())
        ExecuteUIEvent(SeedMapInfoEvent, Param.GetText());
    unguard;
}

void NConsoleWnd::ZB_SetEventRankerList(INT EventID, INT ListKind, INT Count, INT BestScore, INT MyScore)
{
    guard(NConsoleWnd::ZB_SetEventRankerList);
    // Lists of another event and list kinds other than 0 and 1 are dropped without an event. This
    // also lets the choice below treat anything that is not 0 as the player's own list.
    if (EventID != HalloweenEventID || (ListKind != 0 && ListKind != 1))
        return;
    RaiseIntKeysEvent(ListKind == 0 ? HalloweenRankerListEvent : HalloweenMyRankerListEvent,
                      {{TEXT("Count"), Count}, {TEXT("BestScore"), BestScore}, {TEXT("MyScore"), MyScore}});
    unguard;
}

void NConsoleWnd::ZB_SetHalloweenEvent(INT Show)
{
    guard(NConsoleWnd::ZB_SetHalloweenEvent);
    // Passed on as received, without the narrowing to 0 or 1 that the in-zone window's show flag
    // gets.
    RaiseIntEvent(HalloweenEventEvent, TEXT("Show"), Show);
    unguard;
}

INT NConsoleWnd::RequestZB_EventRankerList(INT First, INT Second, INT Third)
{
    guard(NConsoleWnd::RequestZB_EventRankerList);
    // The three numbers go out in the order of the parameters, and nothing is checked here. The
    // answer is not awaited; ranker lists come in through ZB_SetEventRankerList.
    return m_pEngine
               ? m_pEngine->GetNetworkHandler()->RequestWithInts(TEXT("RequestZB_EventRankerList"), {First, Second, Third})
               : 0;
    unguard;
}

void NConsoleWnd::OnInzoneWaitingInfo(const FInzoneWaitingInfo& Info)
{
    guard(NConsoleWnd::OnInzoneWaitingInfo);
    NCParam Param;
    // Any value other than zero becomes 1, so the interface can compare it with 1.
    Param.AddParam(TEXT("ShowWindow"), Info.bShowWindow ? 1 : 0);
    Param.AddParam(TEXT("currentInzoneID"), Info.CurrentInzoneID);
    // Taken from the array and not from a separate count, so it always agrees with the number of
    // blockedInzoneID keys written below. With nothing blocked it is 0 and no such keys follow.
    Param.AddParam(TEXT("sizeOfBlockedInzone"), Info.BlockedInzones.Num());
    for (INT Index = 0; Index < Info.BlockedInzones.Num(); ++Index)
    {
        Param.AddParam(FString::Printf(TEXT("blockedInzoneID_%d"), Index), Info.BlockedInzones[Index].InzoneID);
        Param.AddParam(FString::Printf(TEXT("blockedInzoneLeftSeconds_%d"), Index),
                       Info.BlockedInzones[Index].LeftSeconds);
    }
    ExecuteUIEvent(InzoneWaitingInfoEvent, Param.GetText());
    unguard;
}

void NConsoleWnd::ReceiveEventShowXMasWishCard(INT Result)
{
    guard(NConsoleWnd::ReceiveEventShowXMasWishCard);
    // This event goes to the Flash side, which takes a parameter object instead of a parameter
    // text. The object lives on the stack and is passed by address, so it exists only until this
    // method returns.
    GFxParamObject Params;
    Params.AddMember("result", Result);
    ExecuteGFxEvent(XMasWishCardEvent, &Params);
    unguard;
}

void NConsoleWnd::OnReceiveLuckyGameStart(INT BettingType, INT Ticket)
{
    guard(NConsoleWnd::OnReceiveLuckyGameStart);
    GFxParamObject Params;
    // The start passes its two values straight on and stores nothing; only the betting result is
    // kept in the console.
    Params.AddMember("BettingType", BettingType);
    Params.AddMember("Ticket", Ticket);
    ExecuteGFxEvent(LuckyGameStartEvent, &Params);
    unguard;
}

void NConsoleWnd::OnReceiveBettingLuckyGameResult(INT Result, INT BettingType, INT TicketResult,
                                                  const TArray<FLuckyGameResultReward>& Rewards)
{
    guard(NConsoleWnd::OnReceiveBettingLuckyGameResult);
    // The record is filled completely before the event is raised, so a window that reads it in
    // answer finds the new result. A result that nobody has read yet is overwritten.
    m_LuckyGameResult.bFresh = 1;
    m_LuckyGameResult.Result = Result;
    m_LuckyGameResult.BettingType = BettingType;
    m_LuckyGameResult.TicketResult = TicketResult;
    m_LuckyGameResult.Rewards = Rewards;
    // The event carries three values and leaves the rewards out. The window fetches those through
    // GetLuckyGameResult.
    GFxParamObject Params;
    Params.AddMember("Result", Result);
    Params.AddMember("BettingType", BettingType);
    Params.AddMember("TicketResult", TicketResult);
    ExecuteGFxEvent(LuckyGameBettingResultEvent, &Params);
    unguard;
}

const FLuckyGameResult& NConsoleWnd::GetLuckyGameResult()
{
    // The first call after a result returns it and marks it as read. A second call finds the mark
    // gone, empties the record and returns that, so the same rewards are not shown twice.
    if (!m_LuckyGameResult.bFresh)
        m_LuckyGameResult = FLuckyGameResult();
    // The data stays in the record after this; only the mark is cleared. The caller's reference
    // therefore keeps its contents until the next call or the next result, and must be copied if
    // needed for longer.
    m_LuckyGameResult.bFresh = 0;
    return m_LuckyGameResult;
}

void NConsoleWnd::OnReceiveTrainingRoomStart(INT CurrentTime, INT MaxTimeSec, FLOAT MinExp, FLOAT MinSp)
{
    guard(NConsoleWnd::OnReceiveTrainingRoomStart);
    if (m_pEngine)
    {
        // Sets one bit and leaves the engine's other flags alone; OnReceiveTrainingRoomEnd takes
        // the same bit away again.
        m_pEngine->EngineFlags |= TrainingRoomEngineFlag;
        m_pEngine->ScreenFadeIn(TrainingRoomFadeSeconds, TrainingRoomFadeType);
    }
    if (m_pConsole)
        m_pConsole->CloseAllWindow();
    // The state is kept in two places, the console's own and the state manager's, and both are
    // changed together here and at the end. OnTrainingRoomStateCheck looks at the console's own
    // state, so without this line it would do nothing.
    SetState(QCS_TrainingRoom);
    m_StateManager.SetState(TEXT("TrainingRoomState"), 0);
    // The Flash window counts whole minutes, a started one included.
    const INT MaxMinutes = MaxTimeSec / 60 + (MaxTimeSec % 60 > 0 ? 1 : 0);
    // The rounding above goes upwards: 61 seconds give 1 + 1 = 2 minutes, 120 seconds give exactly
    // 2, and 0 seconds stay 0.
    GFxParamObject Params;
    Params.AddMember("Result", 1);
    Params.AddMember("CurrentTime", CurrentTime);
    Params.AddMember("MaxTime", MaxMinutes);
    Params.AddMember("MinExp", static_cast<DOUBLE>(MinExp));
    Params.AddMember("MinSp", static_cast<DOUBLE>(MinSp));
    ExecuteGFxEvent(TrainingRoomStartEvent, &Params);
    // The interface event uses the same key, MaxTime, but in seconds. For a limit of 90 seconds
    // the Flash window gets 2 and this event gets 90.
    RaiseIntEvent(TrainingRoomMaxTimeEvent, TEXT("MaxTime"), MaxTimeSec);
    // Switches the damage text off for the length of the mode. The old setting is not remembered;
    // the end sets it to 1.
    GQvShowDamageText = 0;
    unguard;
}

INT NConsoleWnd::RequestTrainingRoomEnd()
{
    guard(NConsoleWnd::RequestTrainingRoomEnd);
    const AController* Controller = PlayerController(*this);
    // Nothing is sent while the lock flag is set. A missing controller does not block the request,
    // as there is no flag to read. The caller gets 0 here just as it does without an engine.
    if (Controller && (Controller->ControllerFlags & TrainingRoomEndLockedFlag))
        return 0;
    return m_pEngine ? m_pEngine->GetNetworkHandler()->Request(TEXT("RequestTrainingRoomEnd")) : 0;
    unguard;
}

void NConsoleWnd::OnReceiveTrainingRoomEnd()
{
    guard(NConsoleWnd::OnReceiveTrainingRoomEnd);
    // Undoes the flag set at the start. The steps of this method do not depend on each other's
    // success: without an engine or a controller the states are still put back.
    if (m_pEngine)
        m_pEngine->EngineFlags &= ~TrainingRoomEngineFlag;
    SetState(QCS_Game);
    // The state to return to depends on the server type, because arena servers have a gaming state
    // of their own.
    m_StateManager.SetState(GQvServerType == ArenaServerType ? TEXT("ArenaGamingState") : TEXT("GamingState"), 0);
    if (AController* Controller = PlayerController(*this))
        Controller->ControllerFlags &= ~TrainingRoomActiveFlag;
    GQvShowDamageText = 1;
    unguard;
}

void NConsoleWnd::OnTrainingRoomStateCheck()
{
    guard(NConsoleWnd::OnTrainingRoomStateCheck);
    // The check is called on every update but works only in the training room state, so elsewhere
    // it ends here at little cost.
    if (!m_pEngine || GetState() != QCS_TrainingRoom)
        return;
    User* Player = GetPlayerInfo();
    APawn* Pawn = Player ? Player->Pawn : nullptr;
    if (!Pawn)
        return;
    // May be null; the helper below then sends no command, while the rest of the check goes on.
    UViewport* Viewport = m_pEngine->GetFirstViewport();
    auto TurnCharacterBack = [Viewport] {
        if (Viewport)
            Viewport->Exec(TEXT("TURNCHARACTERBACK"), *GLog);
    };
    // With no target selected and no attack intended, the check looks for a target itself. If
    // either is present, it goes on to the facing part further down.
    const User* Selected = GetSelectedUser();
    if (!Selected && !Pawn->IsAttackIntend())
    {
        const User* Found =
            m_pEngine->GetNetworkHandler()->FindNextTarget(TrainingRoomSearchRange, TrainingRoomSearchAfterNone);
        // The target must have a pawn and be marked valid, since its pawn is handed to the
        // controller below.
        if (Found && Found->Pawn && Found->bValid)
        {
            m_pEngine->bAutoTargetChosen = 1;
            if (AController* Controller = Pawn->Controller)
            {
                // Aims the controller first and then clears the attack flag, leaving the
                // controller's other flags as they are. A pawn without a controller skips both
                // steps, but the player's pawn resource is still set after them.
                Controller->SetTarget(Found->Pawn);
                Controller->ControllerFlags &= ~TrainingRoomAttackFlag;
            }
            Player->SetPawnResource(0);
        }
        // Done whether or not a target was found. The return after it leaves the timer untouched,
        // neither advanced nor reset.
        TurnCharacterBack();
        return;
    }
    // Adds up the update times for as long as the pawn keeps its facing: three updates of 0.1
    // bring it to 0.3. The first update without bKeepsFacing sets it back to 0.
    m_fTrainingRoomCheckTimer += m_fDeltaTime;
    if (Pawn->bKeepsFacing)
        return;
    m_fTrainingRoomCheckTimer = 0.f;
    const AQuorvanePlayerController* Turning = GetPlayerController();
    // The command is skipped only when the controller has exactly the auto-turn mode and range
    // that already do this work. Without a controller, or with either value different, the
    // character is turned back from here.
    if (!Turning || Turning->AutoTurnMode != TrainingRoomAutoTurnMode ||
        Turning->AutoTurnRange != TrainingRoomAutoTurnRange)
        TurnCharacterBack();
    // Comes after the turning back, so that facing the selected target is the last order given.
    // The selection can be missing here, because an intended attack alone is enough to get this
    // far.
    if (Selected && Selected->Pawn)
        m_pEngine->FaceUser(Player, Selected);
    unguard;
}

namespace
{
// The engine's record as a message: the show flag, the current zone, the counted pairs of a
// blocked zone and its seconds.
void PlayInzoneWaitingInfo(NConsoleWnd& Console, QvParamStack& Stack, const TCHAR* Name)
{
    // Builds the record that OnInzoneWaitingInfo expects, since that receiver takes a structure
    // and not single values. The signature iii+ covers the flag, the zone and the count before the
    // pairs.
    NCReceiverValues Values(Stack, Name);
    FInzoneWaitingInfo Info;
    Info.bShowWindow = static_cast<BYTE>(Values.ReadInt());
    Info.CurrentInzoneID = Values.ReadInt();
    const INT Count = Values.ReadCount(2);
    for (INT Index = 0; Index < Count; ++Index)
    {
        FBlockedInzone Blocked;
        Blocked.InzoneID = Values.ReadInt();
        Blocked.LeftSeconds = Values.ReadInt();
        // The local is added to the array once both its values are read; with a count of 0 the
        // array stays empty and the receiver is still called.
        Info.BlockedInzones.AddItem(Blocked);
    }
    if (Values.IsValid())
        Console.OnInzoneWaitingInfo(Info);
}

// The three values, then the counted rewards of reward type, item id and amount.
void PlayBettingLuckyGameResult(NConsoleWnd& Console, QvParamStack& Stack, const TCHAR* Name)
{
    NCReceiverValues Values(Stack, Name);
    const INT Result = Values.ReadInt();
    const INT BettingType = Values.ReadInt();
    const INT TicketResult = Values.ReadInt();
    // The count is the fourth number, and three values follow for each reward, so 2 rewards make
    // ten values in all. The 3 has to match the reads in the loop.
    const INT Count = Values.ReadCount(3);
    TArray<FLuckyGameResultReward> Rewards;
    for (INT Index = 0; Index < Count; ++Index)
    {
        FLuckyGameResultReward Reward;
        Reward.RewardType = Values.ReadInt();
        Reward.ItemID = Values.ReadInt();
        Reward.ItemAmount = Values.ReadInt();
        Rewards.AddItem(Reward);
    }
    // An unreadable message never reaches the receiver, so the result stored earlier and its read
    // mark stay as they were.
    if (Values.IsValid())
        Console.OnReceiveBettingLuckyGameResult(Result, BettingType, TicketResult, Rewards);
}

// Registers the receivers by name while the globals are set up. The in-zone and betting results
// are entered with their own functions, because their receivers take a record or an array; a
// signature given here must match the order in which the values are read.
const UBOOL SmallContentReceiversRegistered = [] {
    for (const FReceiverEntry& Entry : {
             StackReceiver<&NConsoleWnd::OnExPCCafePointInfo>(TEXT("OnExPCCafePointInfo"), TEXT("iiiiii")),
             StackReceiver<&NConsoleWnd::OnExSetCompassZoneCode>(TEXT("OnExSetCompassZoneCode"), TEXT("i")),
             StackReceiver<&NConsoleWnd::OnExGetBossRecord>(TEXT("OnExGetBossRecord"), TEXT("iii+")),
             ArgsReceiver<&NConsoleWnd::OnExShowAdventurerGuideBook>(TEXT("OnExShowAdventurerGuideBook")),
             ArgsReceiver<&NConsoleWnd::ShowBirthdayItemAlarm>(TEXT("ShowBirthdayItemAlarm")),
             ArgsReceiver<&NConsoleWnd::OnVitalityPointInfo>(TEXT("OnVitalityPointInfo")),
             ArgsReceiver<&NConsoleWnd::OnVitalityEffectInfo>(TEXT("OnVitalityEffectInfo")),
             ArgsReceiver<&NConsoleWnd::OnLoginVitalityEffectInfo>(TEXT("OnLoginVitalityEffectInfo")),
             StackReceiver<&NConsoleWnd::OnShowSeedMapInfo>(TEXT("OnShowSeedMapInfo"), TEXT("i+")),
             ArgsReceiver<&NConsoleWnd::ZB_SetEventRankerList>(TEXT("ZB_SetEventRankerList")),
             ArgsReceiver<&NConsoleWnd::ZB_SetHalloweenEvent>(TEXT("ZB_SetHalloweenEvent")),
             FReceiverEntry{TEXT("OnInzoneWaitingInfo"), TEXT("iii+"), PlayInzoneWaitingInfo},
             ArgsReceiver<&NConsoleWnd::ReceiveEventShowXMasWishCard>(TEXT("ReceiveEventShowXMasWishCard")),
             ArgsReceiver<&NConsoleWnd::OnReceiveLuckyGameStart>(TEXT("OnReceiveLuckyGameStart")),
             FReceiverEntry{TEXT("OnReceiveBettingLuckyGameResult"), TEXT("iiii+"), PlayBettingLuckyGameResult},
             ArgsReceiver<&NConsoleWnd::OnReceiveTrainingRoomStart>(TEXT("OnReceiveTrainingRoomStart")),
             ArgsReceiver<&NConsoleWnd::OnReceiveTrainingRoomStatusUpdate>(TEXT("OnReceiveTrainingRoomStatusUpdate")),
             ArgsReceiver<&NConsoleWnd::OnReceiveTrainingRoomEnd>(TEXT("OnReceiveTrainingRoomEnd")),
         })
        NCReceiverRegistry::Register(Entry);
    // Returned only to give the constant a value; the work is done by the loop above.
    return 1;
}();
}
