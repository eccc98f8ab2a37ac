// The console's receivers of the curious house (an instanced arena: its members, time, result and
// observer list, relayed as events; the observer mode also switches the UI state), of castle
// morality (kept per castle in the console's castle information map) and of the two token
// events, whose state goes to the Flash windows unless there is nothing to show to a player who
// holds the event's buff already.
#include "Console/NConsoleWnd.h"
#include "Flash/GFxParamObject.h"
#include "GameData/NCDataManager.h"
#include "GameEngine.h"
#include "Handlers/ContentEventIDs.h"
#include "Handlers/ItemEvents.h"
#include "Handlers/NCReceiverRegistry.h"

namespace
{
// A missing data manager counts as not holding the buff, so the token events are then never
// suppressed and their state still goes to Flash.
UBOOL PlayerHoldsBuff(const NCDataManager* DataManager, INT SkillID)
{
    // Level and sub-level 0: the buff at any level.
    return DataManager && DataManager->HaveBuff(MagicSkillUniqueKey{SkillID, 0, 0});
}

// Raises the token event's state unless it is suppressed; 1 when raised.
INT RaiseTokenEventState(INT EventID, GFxParamObject& Params, UBOOL bSuppressed)
{
    // The caller has built Params in full by now; suppression just drops them.
    // UpdateEventRozevState and UpdateEventZazavarState hand the 0 or 1 on as their own result.
    if (bSuppressed)
        return 0;
    ExecuteGFxEvent(EventID, &Params);
    return 1;
}

// For events that carry no data: ExecuteGFxEvent still gets the address of an object, one without
// members, rather than a null pointer. The object lives on the stack, so its address is good only
// until this function returns.
void RaiseEmptyFlashObject(INT EventID)
{
    GFxParamObject Params;
    ExecuteGFxEvent(EventID, &Params);
}
}

void NConsoleWnd::OnCuriousHouseState(INT State)
{
    // In Unreal's manner guard opens a block that unguard closes, so neither can be removed alone,
    // and locals declared between them end at unguard.
    guard(NConsoleWnd::OnCuriousHouseState);
    RaiseIntEvent(CuriousHouseStateEvent, TEXT("State"), State);
    unguard;
}

void NConsoleWnd::OnCuriousHouseEnter()
{
    guard(NConsoleWnd::OnCuriousHouseEnter);
    RaiseEmptyEvent(CuriousHouseEnterEvent);
    unguard;
}

void NConsoleWnd::OnCuriousHouseLeave()
{
    guard(NConsoleWnd::OnCuriousHouseLeave);
    RaiseEmptyEvent(CuriousHouseLeaveEvent);
    unguard;
}

// Opens the member list; the rows come through OnCuriousHouseMemberList and
// OnCuriousHouseMemberListEnd closes it. Nothing here buffers rows or checks that order: each
// message is relayed as it comes, so collecting them is left to whoever handles the events.
void NConsoleWnd::OnCuriousHouseMemberListStart()
{
    guard(NConsoleWnd::OnCuriousHouseMemberListStart);
    RaiseEmptyEvent(CuriousHouseMemberListStartEvent);
    unguard;
}

void NConsoleWnd::OnCuriousHouseMemberListEnd()
{
    guard(NConsoleWnd::OnCuriousHouseMemberListEnd);
    RaiseEmptyEvent(CuriousHouseMemberListEndEvent);
    unguard;
}

// Of the two member messages this one alone carries the name; OnCuriousHouseMemberUpdate
// identifies the member by ServerID only. HP and CP go out as InitialHP and InitialCP here but as
// CurrentHP and CurrentCP there, so a handler reads different keys for the two events.
void NConsoleWnd::OnCuriousHouseMemberList(INT ServerID, const FString& UserName, INT MaxHP, INT MaxCP, INT InitialHP,
                                           INT InitialCP)
{
    guard(NConsoleWnd::OnCuriousHouseMemberList);
    // The name is a text, which is why the parameters are filled one by one; RaiseIntKeysEvent,
    // enough for the update, is given integer pairs.
    NCParam Param;
    Param.AddParam(TEXT("ServerID"), ServerID);
    Param.AddParam(TEXT("UserName"), UserName);
    Param.AddParam(TEXT("MaxHP"), MaxHP);
    Param.AddParam(TEXT("MaxCP"), MaxCP);
    Param.AddParam(TEXT("InitialHP"), InitialHP);
    Param.AddParam(TEXT("InitialCP"), InitialCP);
    ExecuteUIEvent(CuriousHouseMemberListEvent, Param.GetText());
    unguard;
}

void NConsoleWnd::OnCuriousHouseMemberUpdate(INT ServerID, INT MaxHP, INT MaxCP, INT CurrentHP, INT CurrentCP)
{
    guard(NConsoleWnd::OnCuriousHouseMemberUpdate);
    RaiseIntKeysEvent(CuriousHouseMemberUpdateEvent, {{TEXT("ServerID"), ServerID},
                                                      {TEXT("MaxHP"), MaxHP},
                                                      {TEXT("MaxCP"), MaxCP},
                                                      {TEXT("CurrentHP"), CurrentHP},
                                                      {TEXT("CurrentCP"), CurrentCP}});
    unguard;
}

void NConsoleWnd::OnCuriousHouseRemainTime(INT Seconds)
{
    guard(NConsoleWnd::OnCuriousHouseRemainTime);
    RaiseIntEvent(CuriousHouseRemainTimeEvent, TEXT("RemainTimeInSec"), Seconds);
    unguard;
}

void NConsoleWnd::OnCuriousHouseResultIsVictory(INT Victory)
{
    guard(NConsoleWnd::OnCuriousHouseResultIsVictory);
    // Only the low 16 bits of the argument count, as with the observer mode, so 65537 goes out as
    // 1.
    RaiseIntEvent(CuriousHouseResultIsVictoryEvent, TEXT("isVictory"), LowSigned16(Victory));
    unguard;
}

// Opens the result rows, which come through OnCuriousHouseResult until OnCuriousHouseResultEnd.
// Victory or defeat arrives apart from them in OnCuriousHouseResultIsVictory, and no order between
// the two is enforced here.
void NConsoleWnd::OnCuriousHouseResultStart()
{
    guard(NConsoleWnd::OnCuriousHouseResultStart);
    RaiseEmptyEvent(CuriousHouseResultStartEvent);
    unguard;
}

void NConsoleWnd::OnCuriousHouseResultEnd()
{
    guard(NConsoleWnd::OnCuriousHouseResultEnd);
    RaiseEmptyEvent(CuriousHouseResultEndEvent);
    unguard;
}

// A result row has no ServerID, so it can be matched to a row of the member list by UserName only.
void NConsoleWnd::OnCuriousHouseResult(const FString& UserName, INT ClassID, INT LifeTimeInSec, INT KillCnt)
{
    guard(NConsoleWnd::OnCuriousHouseResult);
    NCParam Param;
    Param.AddParam(TEXT("UserName"), UserName);
    Param.AddParam(TEXT("ClassID"), ClassID);
    Param.AddParam(TEXT("LifeTimeInSec"), LifeTimeInSec);
    Param.AddParam(TEXT("KillCnt"), KillCnt);
    ExecuteUIEvent(CuriousHouseResultEvent, Param.GetText());
    unguard;
}

void NConsoleWnd::OnCuriousHouseObserveListStart()
{
    guard(NConsoleWnd::OnCuriousHouseObserveListStart);
    RaiseEmptyEvent(CuriousHouseObserveListStartEvent);
    unguard;
}

void NConsoleWnd::OnCuriousHouseObserveList(INT ID, const FString& HouseName, INT State, INT Count)
{
    guard(NConsoleWnd::OnCuriousHouseObserveList);
    NCParam Param;
    Param.AddParam(TEXT("ID"), ID);
    Param.AddParam(TEXT("HouseName"), HouseName);
    Param.AddParam(TEXT("State"), State);
    Param.AddParam(TEXT("Count"), Count);
    ExecuteUIEvent(CuriousHouseObserveListEvent, Param.GetText());
    unguard;
}

void NConsoleWnd::OnCuriousHouseObserveListEnd()
{
    guard(NConsoleWnd::OnCuriousHouseObserveListEnd);
    RaiseEmptyEvent(CuriousHouseObserveListEndEvent);
    unguard;
}

// Mode 0 starts observing and any other value ends it. Since the upper bits are ignored, 65536
// starts it too, while 1 ends it.
void NConsoleWnd::OnCuriousHouseObserveMode(INT Mode)
{
    guard(NConsoleWnd::OnCuriousHouseObserveMode);
    // Only the low 16 bits carry the mode.
    if (LowSigned16(Mode) == 0)
    {
        // In both branches the event is raised before SetUIState is called; keep that order if a
        // handler depends on the state it finds.
        RaiseEmptyEvent(CuriousHouseObserverModeEvent);
        SetUIState(TEXT("CuriousHouseObserverState"), 0);
        // Without this return, entering the observer mode would run on into the lines below, raise
        // the end event and set GamingState at once.
        return;
    }
    // Reached for every nonzero mode, even when no observing was started before: the last mode is
    // not remembered, so a repeated message raises the event again.
    RaiseEmptyEvent(CuriousHouseObserverEndEvent);
    SetUIState(TEXT("GamingState"), 0);
    unguard;
}

void NConsoleWnd::OnUpdateCastleMorality(INT CastleID, INT Morality)
{
    guard(NConsoleWnd::OnUpdateCastleMorality);
    // Without a map the report is dropped, not held for later.
    if (!m_pCastleInfoMap)
        return;
    // Each castle has one entry: the first report adds it and later ones overwrite it, so castle 3
    // reported with 10 and then 20 ends as a single entry with 20. The reference points into the
    // map and must not be used after another entry is added.
    FCastleInfo& Castle = m_pCastleInfoMap->FindOrAdd(CastleID);
    // The id is the map's key and is stored in the entry as well, so code that holds only the
    // FCastleInfo can tell which castle it belongs to.
    Castle.CastleID = CastleID;
    Castle.Morality = Morality;
    unguard;
}

void NConsoleWnd::DeleteCastleMoralityInfo()
{
    // Empties the map but keeps it, so the next OnUpdateCastleMorality can add entries again.
    // Whole entries go, not just their morality values.
    if (m_pCastleInfoMap)
        m_pCastleInfoMap->Empty();
}

// Returns 1 when the state was raised and 0 when it was held back. For a player with the buff,
// ItemCount -1 and Enabled 0 give 0; ItemCount 0 gives 1, because zero items still count as
// something to show.
INT NConsoleWnd::UpdateEventRozevState(INT CurrentState, INT Progress, INT CurrentRewardItem, INT ItemCount,
                                       INT Enabled)
{
    guard(NConsoleWnd::UpdateEventRozevState);
    GFxParamObject Params;
    Params.AddMember("CurrentState", CurrentState);
    Params.AddMember("Progress", Progress);
    Params.AddMember("CurrentRewardItem", CurrentRewardItem);
    Params.AddMember("ItemCount", ItemCount);
    Params.AddMember("Enabled", Enabled);
    const UBOOL bNothingToShow = ItemCount < 0 && Enabled == 0;
    // The && keeps the buff from being looked up unless there is nothing to show.
    return RaiseTokenEventState(EventRozevStateEvent, Params,
                                bNothingToShow && PlayerHoldsBuff(m_pDataManager, EventRozevBuffID));
    unguard;
}

void NConsoleWnd::NotifyEventRozevJackpotUser()
{
    guard(NConsoleWnd::NotifyEventRozevJackpotUser);
    RaiseEmptyFlashObject(EventRozevJackpotEvent);
    unguard;
}

// An outgoing request, so it has no entry in the receiver table below. The result is 0 without an
// engine, otherwise whatever Request returns.
INT NConsoleWnd::RequestEventRozevToken()
{
    guard(NConsoleWnd::RequestEventRozevToken);
    return m_pEngine ? m_pEngine->GetNetworkHandler()->Request(TEXT("RequestEventRozevToken")) : 0;
    unguard;
}

// Follows the rule of UpdateEventRozevState, with RewardTokenCount and Participated in the place
// of ItemCount and Enabled. Running has no say in it: with RewardTokenCount -1 and Participated 0,
// a buff holder gets no event even while bRunning is set.
INT NConsoleWnd::UpdateEventZazavarState(const FZazavarEventState& State)
{
    guard(NConsoleWnd::UpdateEventZazavarState);
    GFxParamObject Params;
    Params.AddMember("CurrentState", State.CurrentState);
    Params.AddMember("Progress", State.Progress);
    Params.AddMember("CurrentRewardItem", State.CurrentRewardItem);
    Params.AddMember("RewardTokenCount", State.RewardTokenCount);
    Params.AddMember("Participated", State.Participated);
    // The comparison passes a bool rather than the stored byte, so every nonzero value arrives as
    // true.
    Params.AddMember("Running", State.bRunning != 0);
    const UBOOL bNothingToShow = State.RewardTokenCount < 0 && State.Participated == 0;
    return RaiseTokenEventState(EventZazavarStateEvent, Params,
                                bNothingToShow && PlayerHoldsBuff(m_pDataManager, EventZazavarBuffID));
    unguard;
}

void NConsoleWnd::NotifyEventZazavarJackpotUser()
{
    guard(NConsoleWnd::NotifyEventZazavarJackpotUser);
    RaiseEmptyFlashObject(EventZazavarJackpotEvent);
    unguard;
}

INT NConsoleWnd::RequestEventZazavarToken()
{
    guard(NConsoleWnd::RequestEventZazavarToken);
    return m_pEngine ? m_pEngine->GetNetworkHandler()->Request(TEXT("RequestEventZazavarToken")) : 0;
    unguard;
}

namespace
{
// The engine's record as a message: its fields in order.
void PlayUpdateEventZazavarState(NConsoleWnd& Console, QvParamStack& Stack, const TCHAR* Name)
{
    // Each read takes the next value of the message, so the statements below must stay in the
    // order in which the fields are sent.
    NCReceiverValues Values(Stack, Name);
    FZazavarEventState State;
    // This value is not passed on to Flash, but it has to be read: without this line CurrentState
    // would take it and each later field would be off by one.
    State.Unused = Values.ReadInt();
    State.CurrentState = Values.ReadInt();
    State.Progress = Values.ReadInt();
    State.CurrentRewardItem = Values.ReadInt();
    State.RewardTokenCount = Values.ReadInt();
    State.Participated = Values.ReadInt();
    // The cast keeps the low 8 bits: 1 stays 1, while 256 becomes 0 and Running then goes out as
    // false.
    State.bRunning = static_cast<BYTE>(Values.ReadInt());
    // Checked once, after the last read, so a message that fails to read raises nothing instead of
    // a half-filled state.
    if (Values.IsValid())
        Console.UpdateEventZazavarState(State);
}

// The lambda runs while the program's global objects are being initialised, and the constant
// exists only to trigger it. Register therefore has to work at that early point, whatever order
// the files are initialised in.
const UBOOL CuriousHouseReceiversRegistered = [] {
    // The entries live only as long as this loop, so a reference to one must not be kept beyond
    // it.
    for (const FReceiverEntry& Entry : {
             // ArgsReceiver gets the method itself as a template argument. UpdateEventZazavarState
             // takes a struct instead of single values, so it has its own play function, and the
             // seven letters of its format match the seven reads there.
             ArgsReceiver<&NConsoleWnd::OnCuriousHouseState>(TEXT("OnCuriousHouseState")),
             ArgsReceiver<&NConsoleWnd::OnCuriousHouseEnter>(TEXT("OnCuriousHouseEnter")),
             ArgsReceiver<&NConsoleWnd::OnCuriousHouseLeave>(TEXT("OnCuriousHouseLeave")),
             ArgsReceiver<&NConsoleWnd::OnCuriousHouseMemberListStart>(TEXT("OnCuriousHouseMemberListStart")),
             ArgsReceiver<&NConsoleWnd::OnCuriousHouseMemberListEnd>(TEXT("OnCuriousHouseMemberListEnd")),
             ArgsReceiver<&NConsoleWnd::OnCuriousHouseMemberList>(TEXT("OnCuriousHouseMemberList")),
             ArgsReceiver<&NConsoleWnd::OnCuriousHouseMemberUpdate>(TEXT("OnCuriousHouseMemberUpdate")),
             ArgsReceiver<&NConsoleWnd::OnCuriousHouseRemainTime>(TEXT("OnCuriousHouseRemainTime")),
             ArgsReceiver<&NConsoleWnd::OnCuriousHouseResultIsVictory>(TEXT("OnCuriousHouseResultIsVictory")),
             ArgsReceiver<&NConsoleWnd::OnCuriousHouseResultStart>(TEXT("OnCuriousHouseResultStart")),
             ArgsReceiver<&NConsoleWnd::OnCuriousHouseResultEnd>(TEXT("OnCuriousHouseResultEnd")),
             ArgsReceiver<&NConsoleWnd::OnCuriousHouseResult>(TEXT("OnCuriousHouseResult")),
             ArgsReceiver<&NConsoleWnd::OnCuriousHouseObserveListStart>(TEXT("OnCuriousHouseObserveListStart")),
             ArgsReceiver<&NConsoleWnd::OnCuriousHouseObserveList>(TEXT("OnCuriousHouseObserveList")),
             ArgsReceiver<&NConsoleWnd::OnCuriousHouseObserveListEnd>(TEXT("OnCuriousHouseObserveListEnd")),
             ArgsReceiver<&NConsoleWnd::OnCuriousHouseObserveMode>(TEXT("OnCuriousHouseObserveMode")),
             ArgsReceiver<&NConsoleWnd::OnUpdateCastleMorality>(TEXT("OnUpdateCastleMorality")),
             ArgsReceiver<&NConsoleWnd::UpdateEventRozevState>(TEXT("UpdateEventRozevState")),
             ArgsReceiver<&NConsoleWnd::NotifyEventRozevJackpotUser>(TEXT("NotifyEventRozevJackpotUser")),
             FReceiverEntry{TEXT("UpdateEventZazavarState"), TEXT("iiiiiii"), PlayUpdateEventZazavarState},
             ArgsReceiver<&NConsoleWnd::NotifyEventZazavarJackpotUser>(TEXT("NotifyEventZazavarJackpotUser")),
         })
        NCReceiverRegistry::Register(Entry);
    return 1;
}();
}
