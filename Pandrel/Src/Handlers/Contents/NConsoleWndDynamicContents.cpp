// The console's receivers of dynamic contents, campaigns, zone quests and event campaigns: one
// DynamicQuest per running content in NDynamicQuestManager (an event campaign's by its id, step
// and goal group), from its start to its finish; its state and goal values as the server reports
// them; the events of the campaign and zone-quest windows chosen by the quest's kind, and the
// event campaign's own; the final rankings; the content's alarm texts shown once each as screen
// messages when the time left or the goal progress reaches them; and the account premium level.
#include "Console/NConsoleWnd.h"
#include "GameData/NCDataManager.h"
#include "GameData/NDynamicQuestManager.h"
#include "Handlers/ContentEventIDs.h"
#include "Handlers/ItemEvents.h"
#include "Handlers/NCReceiverRegistry.h"
#include "UserRecord.h"

#include <algorithm>

namespace
{
// The screen message of an alarm: in the middle of the screen for two seconds.
constexpr INT AlarmMessageType = 1;
constexpr INT AlarmWindowType = 2;
constexpr INT AlarmLifeTime = 2000;
constexpr INT AlarmAnimationType = 1;

NDynamicQuestManager& Quests()
{
    return *NDynamicQuestManager::GetObj();
}

// The campaign's event, the zone quest's, or 0 for another kind.
INT EventOfKind(const DynamicQuest& Quest, INT CampaignEvent, INT ZoneQuestEvent)
{
    if (Quest.IsCampaignContent())
        return CampaignEvent;
    if (Quest.IsZoneQuestContent())
        return ZoneQuestEvent;
    return 0;
}

void RaiseIDStep(INT EventID, INT ID, INT Step)
{
    if (EventID)
        RaiseIntKeysEvent(EventID, {{TEXT("ID"), ID}, {TEXT("STEP"), Step}});
}

// Starts the content unless one of the id runs; nothing when the game data has none.
template <typename TContent>
void StartContent(INT ID, INT Step, INT EventID)
{
    if (Quests().GetDynamicQuest(ID))
        return;
    auto* Quest = new TContent;
    if (!Quest->Init(ID, Step))
    {
        delete Quest;
        return;
    }
    Quests().AddDynamicQuest(Quest);
    RaiseIDStep(EventID, ID, Step);
}

// The alarms held under the key whose threshold the value has reached.
template <typename TReached>
void PrintReachedAlarms(NConsoleWnd& Console, const TMultiMap<INT, DynamicQuestAlarm*>& Alarms, INT Key,
                        TReached Reached)
{
    TArray<DynamicQuestAlarm*> Found;
    Alarms.MultiFind(Key, Found);
    for (DynamicQuestAlarm* Alarm : Found)
    {
        if (!Alarm)
            break;
        if (Reached(Alarm->Threshold))
            Console.PrintDynamicQuestAlarmScreenMsg(Alarm);
    }
}

// One row of a zone quest's ranking.
struct FZoneQuestRow
{
    const FString& Name;
    INT StandardPoint;
    INT ExtraPoint;
    INT TotalPoint;
};

void AddRankingRow(NCParam& Param, INT Row, const FZoneQuestRow& Values)
{
    Param.AddParam(FString::Printf(TEXT("Name_%d"), Row), Values.Name);
    Param.AddParam(FString::Printf(TEXT("StandardPoint_%d"), Row), Values.StandardPoint);
    Param.AddParam(FString::Printf(TEXT("ExtraPoint_%d"), Row), Values.ExtraPoint);
    Param.AddParam(FString::Printf(TEXT("TotalPoint_%d"), Row), Values.TotalPoint);
}

void AddMyRanking(NCParam& Param, INT Row, const FZoneQuestRow& Values)
{
    Param.AddParam(TEXT("MyName"), Values.Name);
    Param.AddParam(TEXT("MyStandardPoint"), Values.StandardPoint);
    Param.AddParam(TEXT("MyExtraPoint"), Values.ExtraPoint);
    Param.AddParam(TEXT("MyTotalPoint"), Values.TotalPoint);
    Param.AddParam(TEXT("MyRanking"), Row + 1);
}

// The server's report on one goal: the quest's state code and the goal's two counts.
struct FQuestGoalProgress
{
    INT StateCode;
    INT GoalID;
    INT CurrentValue;
    INT GoalValue;
};

// Stores the state and the goal's counts, then shows the goal's progress alarms reached.
void UpdateQuestProgress(NConsoleWnd& Console, DynamicQuest& Quest, const FQuestGoalProgress& Progress)
{
    // The server's codes 0 to 3 are the states 1 to 4.
    const INT Code = LowSignedByte(Progress.StateCode);
    if (Code >= 0 && Code <= 3)
        Quest.State = Code + 1;
    for (DynamicQuestGoal* Goal : Quest.Goals)
    {
        if (Goal && Goal->GoalID == Progress.GoalID)
        {
            Goal->CurrentValue = Progress.CurrentValue;
            Goal->GoalValue = Progress.GoalValue;
            break;
        }
    }
    // A goal of 0 has no progress to measure; a negative one measures as any other.
    if (Progress.GoalValue == 0)
        return;
    const FLOAT Ratio = static_cast<FLOAT>(Progress.CurrentValue) * 100.0f / static_cast<FLOAT>(Progress.GoalValue);
    const INT Percent = static_cast<INT>(std::clamp(Ratio, -2147483520.f, 2147483520.f));
    PrintReachedAlarms(Console, Quest.ProgressAlarms, Progress.GoalID,
                       [Percent](INT Threshold) { return Percent >= Threshold; });
}

// The progress keys after the quest's id keys: its state, the two counts and every goal's values.
void AddQuestProgressKeys(NCParam& Param, const DynamicQuest& Quest, INT Participants, INT RemainSeconds)
{
    Param.AddParam(TEXT("STATE"), Quest.State);
    Param.AddParam(TEXT("ParticipantsCnt"), Participants);
    Param.AddParam(TEXT("RemainTimeInSec"), RemainSeconds);
    Param.AddParam(TEXT("GoalCnt"), Quest.Goals.Num());
    for (INT Index = 0; Index < Quest.Goals.Num(); ++Index)
    {
        const DynamicQuestGoal* Goal = Quest.Goals[Index];
        Param.AddParam(FString::Printf(TEXT("CurValue_%d"), Index), Goal ? Goal->CurrentValue : 0);
        Param.AddParam(FString::Printf(TEXT("GoalValue_%d"), Index), Goal ? Goal->GoalValue : 0);
    }
}

// Shows the time alarms of the content reached by the whole minutes left.
void PrintQuestTimeAlarms(NConsoleWnd& Console, const DynamicQuest& Quest, INT RemainSeconds)
{
    const INT RemainMinutes = RemainSeconds / 60;
    PrintReachedAlarms(Console, Quest.TimeAlarms, Quest.ID,
                       [RemainMinutes](INT Threshold) { return RemainMinutes <= Threshold; });
}

// The names of the final list, counted and numbered from 0.
void AddQuestNameList(NCParam& Param, const TArray<FString>& Names)
{
    Param.AddParam(TEXT("ListCnt"), Names.Num());
    for (INT Index = 0; Index < Names.Num(); ++Index)
        Param.AddParam(FString::Printf(TEXT("Name_%d"), Index), Names[Index]);
}

void RaiseEventCampaignKeys(INT EventID, INT ID, INT Step, INT GoalGroupID)
{
    RaiseIntKeysEvent(EventID, {{TEXT("ID"), ID}, {TEXT("STEP"), Step}, {TEXT("GOALGROUPID"), GoalGroupID}});
}
}

void NConsoleWnd::OnReceiveCampaignStart(INT ID, INT Step)
{
    guard(NConsoleWnd::OnReceiveCampaignStart);
    StartContent<CampaignContent>(ID, Step, CampaignStartEvent);
    unguard;
}

void NConsoleWnd::OnReceiveZoneQuestStart(INT ID, INT Step)
{
    guard(NConsoleWnd::OnReceiveZoneQuestStart);
    StartContent<ZoneQuestContent>(ID, Step, ZoneQuestStartEvent);
    unguard;
}

void NConsoleWnd::OnUpdateDynamicContentProgressInfo(INT ID, INT, INT StateCode, INT GoalID, INT CurrentValue,
                                                     INT GoalValue)
{
    guard(NConsoleWnd::OnUpdateDynamicContentProgressInfo);
    if (DynamicQuest* Quest = Quests().GetDynamicQuest(ID))
        UpdateQuestProgress(*this, *Quest, {StateCode, GoalID, CurrentValue, GoalValue});
    unguard;
}

void NConsoleWnd::OnReceiveDynamicContentProgressInfo(INT ID, INT Step, INT Participants, INT RemainSeconds)
{
    guard(NConsoleWnd::OnReceiveDynamicContentProgressInfo);
    DynamicQuest* Quest = Quests().GetDynamicQuest(ID);
    if (!Quest)
        return;
    if (const INT EventID = EventOfKind(*Quest, CampaignProgressEvent, ZoneQuestProgressEvent))
    {
        NCParam Param;
        Param.AddParam(TEXT("ID"), ID);
        Param.AddParam(TEXT("STEP"), Step);
        AddQuestProgressKeys(Param, *Quest, Participants, RemainSeconds);
        ExecuteUIEvent(EventID, Param.GetText());
    }
    PrintQuestTimeAlarms(*this, *Quest, RemainSeconds);
    unguard;
}

void NConsoleWnd::OnReceiveDynamicContentRewardStart(INT ID, INT Step)
{
    guard(NConsoleWnd::OnReceiveDynamicContentRewardStart);
    DynamicQuest* Quest = Quests().GetDynamicQuest(ID);
    if (!Quest)
        return;
    Quest->State = 2;
    RaiseIDStep(EventOfKind(*Quest, CampaignRewardStartEvent, ZoneQuestRewardStartEvent), ID, Step);
    unguard;
}

void NConsoleWnd::OnReceiveDynamicContentFinish(INT ID, INT Step)
{
    guard(NConsoleWnd::OnReceiveDynamicContentFinish);
    DynamicQuest* Quest = Quests().GetDynamicQuest(ID);
    if (!Quest)
        return;
    Quest->State = DynamicQuest::FinishedState;
    RaiseIDStep(EventOfKind(*Quest, CampaignFinishEvent, ZoneQuestFinishEvent), ID, Step);
    Quests().RemoveDynamicQuest(ID, Step);
    unguard;
}

void NConsoleWnd::OnReceiveCampaignResult(INT ID, INT Step, const TArray<FString>& Names)
{
    guard(NConsoleWnd::OnReceiveCampaignResult);
    NCParam Param;
    Param.AddParam(TEXT("ID"), ID);
    Param.AddParam(TEXT("STEP"), Step);
    AddQuestNameList(Param, Names);
    ExecuteUIEvent(CampaignResultEvent, Param.GetText());
    unguard;
}

void NConsoleWnd::OnReceiveZoneQuestResult(INT ID, INT Step, const TArray<FString>& Names,
                                           const TArray<INT>& StandardPoints, const TArray<INT>& ExtraPoints,
                                           const TArray<INT>& TotalPoints)
{
    guard(NConsoleWnd::OnReceiveZoneQuestResult);
    // The record of the player's own pawn: while driving, the vehicle's record, not the driver's.
    const APawn* Pawn = GetPlayerSelfPawn();
    const User* Player = Pawn ? GetUserDataInfo(Pawn->ObjectID) : nullptr;
    if (!Player)
        return;
    const FString& MyName = Player->GetServerName();
    // The four arrays run in parallel; rows go only as far as the shortest of them, since a row that
    // one array lacks would be read past that array's end. "ListCnt" stays the number of names.
    const INT Rows = std::min({Names.Num(), StandardPoints.Num(), ExtraPoints.Num(), TotalPoints.Num()});
    NCParam Param;
    Param.AddParam(TEXT("ID"), ID);
    Param.AddParam(TEXT("STEP"), Step);
    Param.AddParam(TEXT("ListCnt"), Names.Num());
    auto RowAt = [&](INT Row) {
        return FZoneQuestRow{Names[Row], StandardPoints[Row], ExtraPoints[Row], TotalPoints[Row]};
    };
    UBOOL bPlayerListed = 0;
    for (INT Row = 0; Row < Rows; ++Row)
    {
        if (Names[Row].Equals(MyName))
        {
            bPlayerListed = 1;
            AddMyRanking(Param, Row, RowAt(Row));
        }
        AddRankingRow(Param, Row, RowAt(Row));
    }
    // Without the player's own row the party leader's stands for it.
    const User* Leader = m_pDataManager && !bPlayerListed ? m_pDataManager->GetMyPartyMaster() : nullptr;
    for (INT Row = 0; Leader && Row < Rows; ++Row)
    {
        if (Names[Row].Equals(Leader->GetServerName()))
        {
            AddMyRanking(Param, Row, RowAt(Row));
            break;
        }
    }
    ExecuteUIEvent(ZoneQuestResultEvent, Param.GetText());
    unguard;
}

void NConsoleWnd::ReceiveAccountPremiumLevel(INT PremiumLevel)
{
    guard(NConsoleWnd::ReceiveAccountPremiumLevel);
    if (GetState() == QCS_Game)
        return;
    RaiseIntEvent(AccountPremiumLevelEvent, TEXT("premiumLevel"), PremiumLevel);
    unguard;
}

void NConsoleWnd::OnReceiveEventCampaignStart(INT ID, INT Step, INT GoalGroupID)
{
    guard(NConsoleWnd::OnReceiveEventCampaignStart);
    if (Quests().GetDynamicQuestGroup(ID, Step, GoalGroupID))
        return;
    auto* Quest = new EventContent;
    if (!Quest->InitEvent(ID, Step, GoalGroupID))
    {
        delete Quest;
        return;
    }
    Quests().AddDynamicQuest(Quest);
    RaiseEventCampaignKeys(EventCampaignStartEvent, ID, Step, GoalGroupID);
    unguard;
}

void NConsoleWnd::OnReceiveEventCampaignFinish(INT ID, INT Step, INT GoalGroupID)
{
    guard(NConsoleWnd::OnReceiveEventCampaignFinish);
    DynamicQuest* Quest = Quests().GetDynamicQuestGroup(ID, Step, GoalGroupID);
    if (!Quest)
        return;
    Quest->State = DynamicQuest::FinishedState;
    RaiseEventCampaignKeys(EventCampaignFinishEvent, ID, Step, GoalGroupID);
    Quests().RemoveDynamicQuestGroup(ID, Step, GoalGroupID);
    unguard;
}

void NConsoleWnd::OnUpdateEventCampaignProgressInfo(INT ID, INT Step, INT GoalGroupID, INT StateCode, INT GoalID,
                                                    INT CurrentValue, INT GoalValue)
{
    guard(NConsoleWnd::OnUpdateEventCampaignProgressInfo);
    if (DynamicQuest* Quest = Quests().GetDynamicQuestGroup(ID, Step, GoalGroupID))
        UpdateQuestProgress(*this, *Quest, {StateCode, GoalID, CurrentValue, GoalValue});
    unguard;
}

void NConsoleWnd::OnReceiveEventCampaignProgressInfo(INT ID, INT Step, INT GoalGroupID, INT Participants,
                                                     INT RemainSeconds)
{
    guard(NConsoleWnd::OnReceiveEventCampaignProgressInfo);
    DynamicQuest* Quest = Quests().GetDynamicQuestGroup(ID, Step, GoalGroupID);
    if (!Quest)
        return;
    NCParam Param;
    Param.AddParam(TEXT("ID"), ID);
    Param.AddParam(TEXT("STEP"), Step);
    Param.AddParam(TEXT("GOALGROUPID"), GoalGroupID);
    AddQuestProgressKeys(Param, *Quest, Participants, RemainSeconds);
    ExecuteUIEvent(EventCampaignProgressEvent, Param.GetText());
    PrintQuestTimeAlarms(*this, *Quest, RemainSeconds);
    unguard;
}

void NConsoleWnd::OnReceiveEvnetCampaignResult(INT ID, INT Step, INT GoalGroupID, const TArray<FString>& Names)
{
    guard(NConsoleWnd::OnReceiveEvnetCampaignResult);
    NCParam Param;
    Param.AddParam(TEXT("ID"), ID);
    Param.AddParam(TEXT("STEP"), Step);
    Param.AddParam(TEXT("GOALGROUPID"), GoalGroupID);
    AddQuestNameList(Param, Names);
    ExecuteUIEvent(EventCampaignResultEvent, Param.GetText());
    unguard;
}

void NConsoleWnd::PrintDynamicQuestAlarmScreenMsg(DynamicQuestAlarm* Alarm)
{
    if (!Alarm || Alarm->bShown == 1)
        return;
    Alarm->bShown = 1;
    QvParamStack Stack;
    // Type, number, window, font size, font type, colour, shadow, background, life time, animation.
    for (const INT Value : {AlarmMessageType, 0, AlarmWindowType, 0, 0, 0, 0, 0, AlarmLifeTime, AlarmAnimationType})
        Stack.PushBack(static_cast<SQWORD>(Value));
    Stack.PushBack(Alarm->Message);
    OnExShowScreenMessage(Stack, 0);
}

namespace
{
// Counted names of the ranking.
TArray<FString> ReadNames(NCReceiverValues& Values)
{
    TArray<FString> Names;
    const INT Count = Values.ReadCount(1);
    for (INT Index = 0; Index < Count; ++Index)
        Names.AddItem(Values.ReadText());
    return Names;
}

void PlayCampaignResult(NConsoleWnd& Console, QvParamStack& Stack, const TCHAR* Name)
{
    NCReceiverValues Values(Stack, Name);
    const INT ID = Values.ReadInt();
    const INT Step = Values.ReadInt();
    const TArray<FString> Names = ReadNames(Values);
    if (Values.IsValid())
        Console.OnReceiveCampaignResult(ID, Step, Names);
}

// The id and step, the counted names, then the three counted point lists.
void PlayZoneQuestResult(NConsoleWnd& Console, QvParamStack& Stack, const TCHAR* Name)
{
    NCReceiverValues Values(Stack, Name);
    const INT ID = Values.ReadInt();
    const INT Step = Values.ReadInt();
    const TArray<FString> Names = ReadNames(Values);
    const TArray<INT> Standard = Values.ReadIntList();
    const TArray<INT> Extra = Values.ReadIntList();
    const TArray<INT> Total = Values.ReadIntList();
    if (Values.IsValid())
        Console.OnReceiveZoneQuestResult(ID, Step, Names, Standard, Extra, Total);
}

// The id, step and goal group, then the counted names.
void PlayEventCampaignResult(NConsoleWnd& Console, QvParamStack& Stack, const TCHAR* Name)
{
    NCReceiverValues Values(Stack, Name);
    const INT ID = Values.ReadInt();
    const INT Step = Values.ReadInt();
    const INT GoalGroupID = Values.ReadInt();
    const TArray<FString> Names = ReadNames(Values);
    if (Values.IsValid())
        Console.OnReceiveEvnetCampaignResult(ID, Step, GoalGroupID, Names);
}

const UBOOL DynamicContentReceiversRegistered = [] {
    for (const FReceiverEntry& Entry : {
             ArgsReceiver<&NConsoleWnd::OnReceiveCampaignStart>(TEXT("OnReceiveCampaignStart")),
             ArgsReceiver<&NConsoleWnd::OnReceiveZoneQuestStart>(TEXT("OnReceiveZoneQuestStart")),
             ArgsReceiver<&NConsoleWnd::OnUpdateDynamicContentProgressInfo>(
                 TEXT("OnUpdateDynamicContentProgressInfo")),
             ArgsReceiver<&NConsoleWnd::OnReceiveDynamicContentProgressInfo>(
                 TEXT("OnReceiveDynamicContentProgressInfo")),
             ArgsReceiver<&NConsoleWnd::OnReceiveDynamicContentRewardStart>(
                 TEXT("OnReceiveDynamicContentRewardStart")),
             ArgsReceiver<&NConsoleWnd::OnReceiveDynamicContentFinish>(TEXT("OnReceiveDynamicContentFinish")),
             FReceiverEntry{TEXT("OnReceiveCampaignResult"), TEXT("iii+"), PlayCampaignResult},
             FReceiverEntry{TEXT("OnReceiveZoneQuestResult"), TEXT("iii+"), PlayZoneQuestResult},
             ArgsReceiver<&NConsoleWnd::ReceiveAccountPremiumLevel>(TEXT("ReceiveAccountPremiumLevel")),
             ArgsReceiver<&NConsoleWnd::OnReceiveEventCampaignStart>(TEXT("OnReceiveEventCampaignStart")),
             ArgsReceiver<&NConsoleWnd::OnReceiveEventCampaignFinish>(TEXT("OnReceiveEventCampaignFinish")),
             ArgsReceiver<&NConsoleWnd::OnUpdateEventCampaignProgressInfo>(
                 TEXT("OnUpdateEventCampaignProgressInfo")),
             ArgsReceiver<&NConsoleWnd::OnReceiveEventCampaignProgressInfo>(
                 TEXT("OnReceiveEventCampaignProgressInfo")),
             FReceiverEntry{TEXT("OnReceiveEvnetCampaignResult"), TEXT("iiii+"), PlayEventCampaignResult},
         })
        NCReceiverRegistry::Register(Entry);
    return 1;
}();
}
