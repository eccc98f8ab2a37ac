// The console's receivers of three server-driven contents that it only relays: the Darede cube
// record board, the AI timer event and the dominion war with its join list and owned dominions.
// None keeps state; lists of owned dominions become numbered keys counted from 1.
#include "Console/NConsoleWnd.h"
#include "GameEngine.h"
#include "Handlers/ContentEventIDs.h"
#include "Handlers/ItemEvents.h"
#include "Handlers/NCReceiverRegistry.h"

namespace
{
// "HaveOwnthingDominionID1" carries the first id.
void AddOwnedDominions(NCParam& Param, const TArray<INT>& OwnedDominionIDs)
{
    // The ids 81 and 85 become HaveOwnthingDominionID1=81 and HaveOwnthingDominionID2=85; an empty
    // list adds no key at all. The odd spelling is part of the key, so changing it here alone
    // would break any reader of it.
    for (INT Index = 0; Index < OwnedDominionIDs.Num(); ++Index)
        Param.AddParam(FString::Printf(TEXT("HaveOwnthingDominionID%d"), Index + 1), OwnedDominionIDs[Index]);
}
}

// Opens the record board. Count is relayed as received and is not compared with the number of
// OnDaredeCubeRecordItem rows that follow.
void NConsoleWnd::OnDaredeCubeRecordBegin(INT Status, INT Count)
{
    guard(NConsoleWnd::OnDaredeCubeRecordBegin);
    RaiseIntKeysEvent(DaredeCubeRecordBeginEvent, {{TEXT("Status"), Status}, {TEXT("Count"), Count}});
    unguard;
}

void NConsoleWnd::OnDaredeCubeRecordItem(const FString& Name, INT KillPoint)
{
    guard(NConsoleWnd::OnDaredeCubeRecordItem);
    NCParam Param;
    Param.AddParam(TEXT("Name"), Name);
    Param.AddParam(TEXT("KillPoint"), KillPoint);
    ExecuteUIEvent(DaredeCubeRecordItemEvent, Param.GetText());
    unguard;
}

void NConsoleWnd::OnDaredeCubeRecordEnd()
{
    guard(NConsoleWnd::OnDaredeCubeRecordEnd);
    RaiseEmptyEvent(DaredeCubeRecordEndEvent);
    unguard;
}

// The player's own record comes as an event of its own and without a name, so it can't be confused
// with a row of the board, although both use the key KillPoint.
void NConsoleWnd::OnDaredeCubeRecordMyItem(INT KillPoint)
{
    guard(NConsoleWnd::OnDaredeCubeRecordMyItem);
    RaiseIntEvent(DaredeCubeRecordMyItemEvent, TEXT("KillPoint"), KillPoint);
    unguard;
}

void NConsoleWnd::OnDaredeCubeRecordRetire()
{
    guard(NConsoleWnd::OnDaredeCubeRecordRetire);
    RaiseEmptyEvent(DaredeCubeRecordRetireEvent);
    unguard;
}

// The EventID argument is only data for the UI; the event raised is AITimerEvent whatever its
// value.
void NConsoleWnd::OnAITimerEvent(INT UserID, INT EventID, INT Ask, INT Reply, const FString& Param1,
                                 const FString& Param2, const FString& Param3, const FString& Param4,
                                 const FString& Param5, const FString& Param6)
{
    guard(NConsoleWnd::OnAITimerEvent);
    NCParam Param;
    Param.AddParam(TEXT("UserID"), UserID);
    Param.AddParam(TEXT("EventID"), EventID);
    Param.AddParam(TEXT("Ask"), Ask);
    Param.AddParam(TEXT("Reply"), Reply);
    // Holds pointers to the caller's strings so that they can be numbered in a loop without
    // copying them; they are valid for the length of this call.
    const FString* Texts[] = {&Param1, &Param2, &Param3, &Param4, &Param5, &Param6};
    // The bound must match the number of entries in Texts. Index 0 gives Param1 and index 5 gives
    // Param6, and empty texts get their key as well.
    for (INT Index = 0; Index < 6; ++Index)
        Param.AddParam(FString::Printf(TEXT("Param%d"), Index + 1), *Texts[Index]);
    ExecuteUIEvent(AITimerEvent, Param.GetText());
    unguard;
}

// Opens the join list with the data of the dominion itself. The enemy dominions follow one by one
// through OnShowDominionWarJoinListEnemyDominionInfo until OnShowDominionWarJoinListEnd;
// EnemyDominionCnt is relayed and not checked against them.
void NConsoleWnd::OnShowDominionWarJoinListStart(INT DominionID, const FString& ClanName,
                                                 const FString& ClanMasterName, const FString& AllianceName,
                                                 INT JoinedClanCnt, INT JoinedUserCnt, INT NextDominionWarDate,
                                                 INT CurrentDate, INT MyClanJoinDominionID, INT UserJoinDominionID,
                                                 INT ImMaster, INT EnemyDominionCnt)
{
    guard(NConsoleWnd::OnShowDominionWarJoinListStart);
    NCParam Param;
    Param.AddParam(TEXT("DominionID"), DominionID);
    Param.AddParam(TEXT("ClanName"), ClanName);
    Param.AddParam(TEXT("ClanMasterName"), ClanMasterName);
    Param.AddParam(TEXT("AllianceName"), AllianceName);
    Param.AddParam(TEXT("JoinedClanCnt"), JoinedClanCnt);
    Param.AddParam(TEXT("JoinedUserCnt"), JoinedUserCnt);
    Param.AddParam(TEXT("NextDominionWarDate"), NextDominionWarDate);
    Param.AddParam(TEXT("CurrentDate"), CurrentDate);
    Param.AddParam(TEXT("MyClanJoinDominionID"), MyClanJoinDominionID);
    Param.AddParam(TEXT("UserJoinDominionID"), UserJoinDominionID);
    Param.AddParam(TEXT("ImMaster"), ImMaster);
    Param.AddParam(TEXT("EnemyDominionCnt"), EnemyDominionCnt);
    ExecuteUIEvent(DominionWarJoinListStartEvent, Param.GetText());
    unguard;
}

// Unlike OnDominionInfo this event has no key for the number of owned dominions, so a reader has
// to go on from HaveOwnthingDominionID1 until a key is absent.
void NConsoleWnd::OnShowDominionWarJoinListEnemyDominionInfo(INT EnemyDominionID, const TArray<INT>& OwnedDominionIDs)
{
    guard(NConsoleWnd::OnShowDominionWarJoinListEnemyDominionInfo);
    NCParam Param;
    // This key starts with a small letter, unlike the others here; keep it as it is, since readers
    // look it up by its text.
    Param.AddParam(TEXT("enemyDominionID"), EnemyDominionID);
    AddOwnedDominions(Param, OwnedDominionIDs);
    ExecuteUIEvent(DominionWarJoinListEnemyEvent, Param.GetText());
    unguard;
}

void NConsoleWnd::OnShowDominionWarJoinListEnd()
{
    guard(NConsoleWnd::OnShowDominionWarJoinListEnd);
    RaiseEmptyEvent(DominionWarJoinListEndEvent);
    unguard;
}

void NConsoleWnd::OnDominionInfoCnt(INT Count)
{
    guard(NConsoleWnd::OnDominionInfoCnt);
    RaiseIntEvent(DominionInfoCntEvent, TEXT("DominionInfoCnt"), Count);
    unguard;
}

// One dominion of the overview, whose size OnDominionInfoCnt reports in a separate event.
void NConsoleWnd::OnDominionInfo(INT DominionID, const FString& DominionName, const FString& ClanName,
                                 const TArray<INT>& OwnedDominionIDs, INT NextDate)
{
    guard(NConsoleWnd::OnDominionInfo);
    NCParam Param;
    Param.AddParam(TEXT("DominionID"), DominionID);
    Param.AddParam(TEXT("DominionName"), DominionName);
    Param.AddParam(TEXT("ClanName"), ClanName);
    // The count is taken from the list itself, so it agrees with the numbered keys added next: two
    // ids give DominionsOwnCnt=2 and the keys 1 and 2.
    Param.AddParam(TEXT("DominionsOwnCnt"), OwnedDominionIDs.Num());
    AddOwnedDominions(Param, OwnedDominionIDs);
    Param.AddParam(TEXT("NextDate"), NextDate);
    ExecuteUIEvent(DominionInfoEvent, Param.GetText());
    unguard;
}

// The coordinates are sent as plain integers under PosX, PosY and PosZ, one event per call.
void NConsoleWnd::OnDominionsOwnPos(INT DominionID, INT X, INT Y, INT Z)
{
    guard(NConsoleWnd::OnDominionsOwnPos);
    RaiseIntKeysEvent(DominionsOwnPosEvent,
                      {{TEXT("DominionID"), DominionID}, {TEXT("PosX"), X}, {TEXT("PosY"), Y}, {TEXT("PosZ"), Z}});
    unguard;
}

void NConsoleWnd::OnDominionWarChannelSet(INT Channel)
{
    guard(NConsoleWnd::OnDominionWarChannelSet);
    RaiseIntEvent(DominionWarChannelSetEvent, TEXT("DominionWarChannelSet"), Channel);
    unguard;
}

void NConsoleWnd::OnDominionWarStart()
{
    guard(NConsoleWnd::OnDominionWarStart);
    RaiseEmptyEvent(DominionWarStartEvent);
    unguard;
}

void NConsoleWnd::OnDominionWarEnd()
{
    guard(NConsoleWnd::OnDominionWarEnd);
    RaiseEmptyEvent(DominionWarEndEvent);
    unguard;
}

// Goes out to the server, so it is not among the receivers registered below. It returns 0 without
// an engine and otherwise the result of Request.
INT NConsoleWnd::RequestDominionInfo()
{
    guard(NConsoleWnd::RequestDominionInfo);
    return m_pEngine ? m_pEngine->GetNetworkHandler()->Request(TEXT("RequestDominionInfo")) : 0;
    unguard;
}

namespace
{
// The enemy dominion, then the counted owned dominion ids.
void PlayDominionWarJoinListEnemyDominionInfo(NConsoleWnd& Console, QvParamStack& Stack, const TCHAR* Name)
{
    NCReceiverValues Values(Stack, Name);
    // Kept in named locals because C++ leaves the order in which call arguments are evaluated
    // open; reading inside the call could swap the id and the list.
    const INT EnemyDominionID = Values.ReadInt();
    const TArray<INT> Owned = Values.ReadIntList();
    // Validity is asked for only after all reads, so a message that fails to read raises no event.
    if (Values.IsValid())
        Console.OnShowDominionWarJoinListEnemyDominionInfo(EnemyDominionID, Owned);
}

// The dominion, its name and clan, the counted owned dominion ids, then the next date.
void PlayDominionInfo(NConsoleWnd& Console, QvParamStack& Stack, const TCHAR* Name)
{
    NCReceiverValues Values(Stack, Name);
    const INT DominionID = Values.ReadInt();
    const FString DominionName = Values.ReadText();
    const FString ClanName = Values.ReadText();
    const TArray<INT> Owned = Values.ReadIntList();
    // The date stands behind a list of varying length, so its place in the message depends on the
    // id count; it can be read only once the list has been consumed.
    const INT NextDate = Values.ReadInt();
    // A failure in any of the five reads drops the whole message, so the UI gets no dominion with
    // some of its fields missing.
    if (Values.IsValid())
        Console.OnDominionInfo(DominionID, DominionName, ClanName, Owned, NextDate);
}

// Runs during the initialisation of global objects, before any of these messages can be played;
// the value 1 itself carries no meaning.
const UBOOL DominionWarReceiversRegistered = [] {
    // A new receiver needs its row here, under the name its message is sent with; the method alone
    // is not enough to be found by that name.
    for (const FReceiverEntry& Entry : {
             // The two methods that take an id list have play functions of their own, since the
             // number of their values varies. Their formats end in "+" for that reason, and the
             // letters before it must stay in step with the reads in those functions.
             ArgsReceiver<&NConsoleWnd::OnDaredeCubeRecordBegin>(TEXT("OnDaredeCubeRecordBegin")),
             ArgsReceiver<&NConsoleWnd::OnDaredeCubeRecordItem>(TEXT("OnDaredeCubeRecordItem")),
             ArgsReceiver<&NConsoleWnd::OnDaredeCubeRecordEnd>(TEXT("OnDaredeCubeRecordEnd")),
             ArgsReceiver<&NConsoleWnd::OnDaredeCubeRecordMyItem>(TEXT("OnDaredeCubeRecordMyItem")),
             ArgsReceiver<&NConsoleWnd::OnDaredeCubeRecordRetire>(TEXT("OnDaredeCubeRecordRetire")),
             ArgsReceiver<&NConsoleWnd::OnAITimerEvent>(TEXT("OnAITimerEvent")),
             ArgsReceiver<&NConsoleWnd::OnShowDominionWarJoinListStart>(TEXT("OnShowDominionWarJoinListStart")),
             FReceiverEntry{TEXT("OnShowDominionWarJoinListEnemyDominionInfo"), TEXT("ii+"),
                            PlayDominionWarJoinListEnemyDominionInfo},
             ArgsReceiver<&NConsoleWnd::OnShowDominionWarJoinListEnd>(TEXT("OnShowDominionWarJoinListEnd")),
             ArgsReceiver<&NConsoleWnd::OnDominionInfoCnt>(TEXT("OnDominionInfoCnt")),
             FReceiverEntry{TEXT("OnDominionInfo"), TEXT("itti+"), PlayDominionInfo},
             ArgsReceiver<&NConsoleWnd::OnDominionsOwnPos>(TEXT("OnDominionsOwnPos")),
             ArgsReceiver<&NConsoleWnd::OnDominionWarChannelSet>(TEXT("OnDominionWarChannelSet")),
             ArgsReceiver<&NConsoleWnd::OnDominionWarStart>(TEXT("OnDominionWarStart")),
             ArgsReceiver<&NConsoleWnd::OnDominionWarEnd>(TEXT("OnDominionWarEnd")),
         })
        NCReceiverRegistry::Register(Entry);
    return 1;
}();
}
