// The console's receivers of small contents that pass server values on to their windows: the
// world raid server, raid boss spawns, factions, the monster book with the player's trophy
// progress, a stage-scoring content, the Duzaro event and the Christmas seal.
#include "Console/NConsoleWnd.h"
#include "ContentRecords.h"
#include "Handlers/ContentEventIDs.h"
#include "Handlers/ItemEvents.h"
#include "Handlers/NCReceiverRegistry.h"
#include "UserRecord.h"

namespace
{
// The stage-scoring content's type that the window shows.
constexpr INT AIContentStageType = 0;
}

void NConsoleWnd::ShowXMasSeal(INT ClassID)
{
    guard(NConsoleWnd::ShowXMasSeal);
    // The event carries the item's class id as its only key.
    RaiseIntEvent(XMasSealEvent, TEXT("ClassID"), ClassID);
    unguard;
}

void NConsoleWnd::OnExAIContentUIEvent(QvParamStack& Stack)
{
    guard(NConsoleWnd::OnExAIContentUIEvent);
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::OnExAIContentUIEvent"));
    const INT Type = Values.ReadInt();
    const INT InstantZoneID = Values.ReadInt();
    const INT StageNum = Values.ReadInt();
    const INT CurStageScore = Values.ReadInt();
    const INT TotalStageScore = Values.ReadInt();
    // The type is tested only after all five values were read. Messages of other types are dropped
    // without an event, so the Type key sent below is always AIContentStageType.
    if (!Values.IsValid() || Type != AIContentStageType)
        return;
    RaiseIntKeysEvent(AIContentEvent, {{TEXT("Type"), Type},
                                       {TEXT("InstantZoneID"), InstantZoneID},
                                       {TEXT("StageNum"), StageNum},
                                       {TEXT("CurStageScore"), CurStageScore},
                                       {TEXT("TotalStageScore"), TotalStageScore}});
    unguard;
}

void NConsoleWnd::OnExDuzaroEventStepUIEvent(QvParamStack& Stack)
{
    guard(NConsoleWnd::OnExDuzaroEventStepUIEvent);
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::OnExDuzaroEventStepUIEvent"));
    // The three values are read into locals first, so the message order does not depend on how the
    // event's key list is written.
    const INT Step = Values.ReadInt();
    const INT RemainTime = Values.ReadInt();
    const INT GoalPoint = Values.ReadInt();
    if (Values.IsValid())
        RaiseIntKeysEvent(DuzaroEventStepEvent,
                          {{TEXT("Step"), Step}, {TEXT("RemainTime"), RemainTime}, {TEXT("GoalPoint"), GoalPoint}});
    unguard;
}

void NConsoleWnd::OnExDuzaroEventPointUIEvent(QvParamStack& Stack)
{
    guard(NConsoleWnd::OnExDuzaroEventPointUIEvent);
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::OnExDuzaroEventPointUIEvent"));
    const INT CurPoint = Values.ReadInt();
    // Only the current points are sent here. The goal they count towards came earlier or comes
    // later through OnExDuzaroEventStepUIEvent, as GoalPoint.
    if (Values.IsValid())
        RaiseIntEvent(DuzaroEventPointEvent, TEXT("CurPoint"), CurPoint);
    unguard;
}

void NConsoleWnd::OnReceiveExFactionInfo(INT RequestType, INT UserServerID)
{
    guard(NConsoleWnd::OnReceiveExFactionInfo);
    // The event holds no faction values, only the kind of request and the user they belong to.
    RaiseIntKeysEvent(FactionInfoEvent, {{TEXT("RequestType"), RequestType}, {TEXT("UserServerID"), UserServerID}});
    unguard;
}

// Turns a list of book ids into a start event, one update per id and an end event. The ids 5 and 9
// raise four events in all; an empty message raises just the start and the end.
void NConsoleWnd::OnReceiveMonsterBookUpdate(QvParamStack& Stack)
{
    guard(NConsoleWnd::OnReceiveMonsterBookUpdate);
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::OnReceiveMonsterBookUpdate"));
    // All ids are collected before the first event. If they were sent while being read, a broken
    // message could leave the window with a start that has no end.
    TArray<INT> BookIDs;
    // The message has no count, so each remaining value is one id. The second condition ends the
    // loop as soon as a read fails.
    while (Values.Remaining() > 0 && Values.IsValid())
        BookIDs.AddItem(Values.ReadSigned16());
    if (!Values.IsValid())
        return;
    RaiseEmptyEvent(MonsterBookUpdateStartEvent);
    // Without the player's record (no pawn yet) every entry reads as not started.
    const User* Player = GetPlayerInfo();
    for (const INT BookID : BookIDs)
    {
        // The server sends only the ids; the progress itself comes from the player's record. Info
        // is null without a player, and may also be null for a book the record does not know.
        const FQvUserMonsterBookInfo* Info = Player ? Player->GetUserMonsterBookInfo(BookID) : nullptr;
        // Without a record the level and count are 0 but the maximum is 1, so a progress of count
        // over maximum comes to 0 / 1 and not to a division by zero.
        RaiseIntKeysEvent(MonsterBookUpdateEvent, {{TEXT("nMonsterBookID"), BookID},
                                                   {TEXT("nTrophyLevel"), Info ? Info->Level : 0},
                                                   {TEXT("nTrophyCount"), Info ? Info->Count : 0},
                                                   {TEXT("nTrophyMax"), Info ? Info->MaxCount : 1}});
    }
    // Closes the sequence opened above, also when no ids lay between.
    RaiseEmptyEvent(MonsterBookUpdateEndEvent);
    unguard;
}

void NConsoleWnd::OnReceiveMonsterBookRewardIcon()
{
    guard(NConsoleWnd::OnReceiveMonsterBookRewardIcon);
    // A bare signal without keys, unlike OnReceiveFactionDataRewardIcon below, which names the
    // factions.
    RaiseEmptyEvent(MonsterBookRewardIconEvent);
    unguard;
}

void NConsoleWnd::OnReceiveFactionDataRewardIcon(QvParamStack& Stack)
{
    guard(NConsoleWnd::OnReceiveFactionDataRewardIcon);
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::OnReceiveFactionDataRewardIcon"));
    // There is no count in the message: what remains is the count, one faction id per value. It
    // has to be taken before the loop, because each read makes Remaining() smaller.
    const INT Count = Values.Remaining();
    NCParam Param;
    Param.AddParam(TEXT("Count"), Count);
    // These keys have no underscore before the index (FactionID0, FactionID1), unlike the NpcId_0
    // of the raid boss list.
    for (INT Index = 0; Index < Count; ++Index)
        Param.AddParam(FString::Printf(TEXT("FactionID%d"), Index), Values.ReadInt64());
    if (Values.IsValid())
        ExecuteUIEvent(FactionRewardIconEvent, Param.GetText());
    unguard;
}

void NConsoleWnd::OnReceiveMonsterBookOpenResult(INT Result)
{
    guard(NConsoleWnd::OnReceiveMonsterBookOpenResult);
    // The result is passed on as received; what it means is left to the receiver of the event.
    RaiseIntEvent(MonsterBookOpenResultEvent, TEXT("Result"), Result);
    unguard;
}

void NConsoleWnd::OnReceiveMonsterBookCloseForce()
{
    guard(NConsoleWnd::OnReceiveMonsterBookCloseForce);
    RaiseEmptyEvent(MonsterBookCloseForceEvent);
    unguard;
}

void NConsoleWnd::OnReceiveFactionLevelUpNotify()
{
    guard(NConsoleWnd::OnReceiveFactionLevelUpNotify);
    RaiseEmptyEvent(FactionLevelUpEvent);
    unguard;
}

// The method's spelling is repeated as text in the registration at the end, so renaming one means
// looking at the other and at whoever sends that name.
void NConsoleWnd::SendGotoWorldRaidServerUIEvnet()
{
    guard(NConsoleWnd::SendGotoWorldRaidServerUIEvnet);
    RaiseEmptyEvent(GotoWorldRaidServerEvent);
    unguard;
}

void NConsoleWnd::OnReceiveExRaidBossSpawnInfo(const FRaidBossSpawnInfo& Info)
{
    guard(NConsoleWnd::OnReceiveExRaidBossSpawnInfo);
    NCParam Param;
    // The count comes from the record, while the loop goes by the length of the list.
    // PlayExRaidBossSpawnInfo sets them equal; another caller has to do the same, or NpcCount will
    // not match the NpcId_ keys.
    Param.AddParam(TEXT("NpcCount"), Info.Count);
    for (INT Index = 0; Index < Info.NpcIDs.Num(); ++Index)
        Param.AddParam(FString::Printf(TEXT("NpcId_%d"), Index), Info.NpcIDs[Index]);
    ExecuteUIEvent(RaidBossSpawnInfoEvent, Param.GetText());
    unguard;
}

void NConsoleWnd::OnReceiveExRaidServerInfo(const FRaidServerInfo& Info)
{
    guard(NConsoleWnd::OnReceiveExRaidServerInfo);
    // Both states go out together in one event, so the window gets the raid and the castle siege
    // from the same message.
    RaiseIntKeysEvent(RaidServerInfoEvent, {{TEXT("WorldRaidState"), Info.WorldRaidState},
                                            {TEXT("WorldCastleSiegeState"), Info.WorldCastleSiegeState}});
    unguard;
}

namespace
{
// The record as a message: the counted NPC ids.
void PlayExRaidBossSpawnInfo(NConsoleWnd& Console, QvParamStack& Stack, const TCHAR* Name)
{
    NCReceiverValues Values(Stack, Name);
    FRaidBossSpawnInfo Info;
    // Reads the leading count and the ids after it in one call; the record's Count is then taken
    // from the list itself, not from the message.
    Info.NpcIDs = Values.ReadIntList();
    Info.Count = Info.NpcIDs.Num();
    if (Values.IsValid())
        Console.OnReceiveExRaidBossSpawnInfo(Info);
}

// The two states, signed bytes.
void PlayExRaidServerInfo(NConsoleWnd& Console, QvParamStack& Stack, const TCHAR* Name)
{
    NCReceiverValues Values(Stack, Name);
    FRaidServerInfo Info;
    // The registration lists both values as "ii": they arrive as numbers, and only the reading
    // here narrows them to signed bytes.
    Info.WorldRaidState = Values.ReadSignedByte();
    Info.WorldCastleSiegeState = Values.ReadSignedByte();
    if (Values.IsValid())
        Console.OnReceiveExRaidServerInfo(Info);
}

// Runs during static set-up and registers each receiver under the name it is called by. The last
// two entries need their own functions above, because their methods take a record, which has to be
// filled from the message first.
const UBOOL RaidFactionReceiversRegistered = [] {
    for (const FReceiverEntry& Entry : {
             ArgsReceiver<&NConsoleWnd::ShowXMasSeal>(TEXT("ShowXMasSeal")),
             StackReceiver<&NConsoleWnd::OnExAIContentUIEvent>(TEXT("OnExAIContentUIEvent"), TEXT("iiiii")),
             StackReceiver<&NConsoleWnd::OnExDuzaroEventStepUIEvent>(TEXT("OnExDuzaroEventStepUIEvent"), TEXT("iii")),
             StackReceiver<&NConsoleWnd::OnExDuzaroEventPointUIEvent>(TEXT("OnExDuzaroEventPointUIEvent"), TEXT("i")),
             ArgsReceiver<&NConsoleWnd::OnReceiveExFactionInfo>(TEXT("OnReceiveExFactionInfo")),
             StackReceiver<&NConsoleWnd::OnReceiveMonsterBookUpdate>(TEXT("OnReceiveMonsterBookUpdate"), TEXT("+")),
             ArgsReceiver<&NConsoleWnd::OnReceiveMonsterBookRewardIcon>(TEXT("OnReceiveMonsterBookRewardIcon")),
             StackReceiver<&NConsoleWnd::OnReceiveFactionDataRewardIcon>(TEXT("OnReceiveFactionDataRewardIcon"),
                                                                          TEXT("+")),
             ArgsReceiver<&NConsoleWnd::OnReceiveMonsterBookOpenResult>(TEXT("OnReceiveMonsterBookOpenResult")),
             ArgsReceiver<&NConsoleWnd::OnReceiveMonsterBookCloseForce>(TEXT("OnReceiveMonsterBookCloseForce")),
             ArgsReceiver<&NConsoleWnd::OnReceiveFactionLevelUpNotify>(TEXT("OnReceiveFactionLevelUpNotify")),
             ArgsReceiver<&NConsoleWnd::SendGotoWorldRaidServerUIEvnet>(TEXT("SendGotoWorldRaidServerUIEvnet")),
             FReceiverEntry{TEXT("OnReceiveExRaidBossSpawnInfo"), TEXT("i+"), PlayExRaidBossSpawnInfo},
             FReceiverEntry{TEXT("OnReceiveExRaidServerInfo"), TEXT("ii"), PlayExRaidServerInfo},
         })
        NCReceiverRegistry::Register(Entry);
    return 1;
}();
}
