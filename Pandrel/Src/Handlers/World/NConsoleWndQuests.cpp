// The console's quest receivers: the player's quest list as the engine fills it and replays it to
// the quest windows, the quests the player could start, quest marks and alarms, and the quest
// lookups and requests of the quest scripts.
#include "Console/NConsoleWnd.h"
#include "GameData.h"
#include "GameEngine.h"
#include "GameData/NCDataManager.h"
#include "Handlers/ConsoleInfoCache.h"
#include "Handlers/NCReceiverRegistry.h"
#include "Handlers/WorldEventIDs.h"
#include "Window/NCParam.h"
#include "Window/UIEvent.h"

#include <unordered_set>
#include <utility>

void NConsoleWnd::EndQuestList()
{
    guard(NConsoleWnd::EndQuestList);
    // In either of these modes the whole call is skipped: no events go out and an old quest target
    // stays as it is.
    if (GIsOnlyQvConsole || GQvThaiHtmlMode)
        return;
    // Clearing comes before the events, so a window that asks for the target while it hears them
    // does not get the position of a quest no longer in the list. The start and end events then
    // bracket the steps that SendQuestList raises.
    DeleteOldQuestTargetPos();
    ExecuteUIEvent(QuestListStartEvent, FString());
    SendQuestList();
    ExecuteUIEvent(QuestListEndEvent, FString());
    unguard;
}

namespace
{
// One event per step of the step value, each completed but the last.
void RaiseQuestSteps(INT EventID, INT QuestID, INT StepValue)
{
    TArray<INT> Steps;
    // The packed step value is unfolded into single steps. If that yields none, the loop does not
    // run and the quest raises no event.
    ConvertQuestLevelFlagToLevelList(Steps, StepValue);
    for (INT Index = 0; Index < Steps.Num(); ++Index)
    {
        NCParam Param;
        Param.AddParam(TEXT("QuestID"), QuestID);
        Param.AddParam(TEXT("Level"), Steps[Index]);
        // Only the last entry counts as still open. Steps 1, 2, 3 are sent with Completed 1, 1, 0,
        // and a single step is sent with 0.
        Param.AddParam(TEXT("Completed"), Index + 1 < Steps.Num() ? 1 : 0);
        ExecuteUIEvent(EventID, Param.GetText());
    }
}

// The quests that have a usable record in the quest-name table, found in one pass over the table.
std::unordered_set<INT> UsableQuestIDs()
{
    // With no game data the set stays empty, and SendQuestList then raises no step for any quest.
    std::unordered_set<INT> IDs;
    if (!GQvGameData)
        return IDs;
    for (const FQvQuestNameData& Row : GQvGameData->GetQuestNameTable())
    {
        // The table can hold several rows for one quest, as rows also differ by level. One usable
        // row is enough, and the set absorbs the repeats.
        if (Row.bUsed)
            IDs.insert(Row.QuestID);
    }
    return IDs;
}
}

// Raises the steps of one quest at once and leaves the cached list alone; AddQuestIDToMyQuestInfo
// does the opposite, storing without an event.
void NConsoleWnd::AddQuestID(INT QuestID, INT StepValue)
{
    guard(NConsoleWnd::AddQuestID);
    if (GetUsedQuestData(QuestID))
        RaiseQuestSteps(QuestListStepEvent, QuestID, StepValue);
    unguard;
}

void NConsoleWnd::GMViewAddQuestID(INT QuestID, INT StepValue)
{
    // The steps of the observed character go out under their own number, so windows showing the
    // player's own quests do not take them for the player's. The cache is not touched either.
    constexpr INT GMViewQuestStepEvent = 2330;
    guard(NConsoleWnd::GMViewAddQuestID);
    if (GetUsedQuestData(QuestID))
        RaiseQuestSteps(GMViewQuestStepEvent, QuestID, StepValue);
    unguard;
}

void NConsoleWnd::SendQuestList()
{
    if (!m_pInfoCache)
        return;
    // Taken first: a quest window may change the list while it hears the events.
    TArray<std::pair<INT, INT>> Quests;
    for (const auto& Pair : m_pInfoCache->Quests.GetQuests())
        Quests.AddItem({Pair.Key, Pair.Value});
    // Each quest is looked up in a set made once, not by a walk of the table per quest.
    const std::unordered_set<INT> Usable = UsableQuestIDs();
    // The loop must run over the copy: if a handler changed the cached list during a walk of the
    // list itself, the walk could break. Changes made meanwhile do not show in this replay.
    for (const auto& [QuestID, StepValue] : Quests)
    {
        // This is the same condition GetUsedQuestData applies in AddQuestID, so a quest is shown
        // or skipped alike on both paths. A change to one has to be made to the other.
        if (Usable.contains(QuestID))
            RaiseQuestSteps(QuestListStepEvent, QuestID, StepValue);
    }
}

namespace
{
// The first usable record of the quest-name table for the quest (and, from 0 up, for that step).
const FQvQuestNameData* FindUsableQuestRecord(INT QuestID, INT Step)
{
    if (!GQvGameData)
        return nullptr;
    // The first match in table order wins. Row has to stay a reference, because its address is
    // returned; a copy would be gone when the function ends. The pointer is good only as long as
    // the table is left unchanged.
    for (const FQvQuestNameData& Row : GQvGameData->GetQuestNameTable())
    {
        if (Row.QuestID == QuestID && Row.bUsed && (Step < 0 || Row.Level == Step))
            return &Row;
    }
    return nullptr;
}
}

const FQvQuestNameData* NConsoleWnd::GetUsedQuestData(INT QuestID)
{
    // A step of -1 switches the level test off, so any usable row of the quest will do.
    return FindUsableQuestRecord(QuestID, -1);
}

FString NConsoleWnd::GetQuestName(INT QuestID, INT Level)
{
    // The sign test is needed because the finder reads a negative step as any step: level -1 would
    // otherwise return the name from the quest's first usable row instead of empty text.
    const FQvQuestNameData* Row = Level >= 0 ? FindUsableQuestRecord(QuestID, Level) : nullptr;
    return Row ? Row->Name : FString();
}

namespace
{
// Reads GQvGameData without a test, so the caller must have made sure it exists, as ShowQuestInfo
// does. A minimum of 0 gives the no-minimum text whatever the maximum is; 20 and 0 give "20"
// followed by the no-maximum text; 20 and 30 give "20~30".
FString QuestLevelText(const FQvQuestNameData& Row)
{
    if (Row.MinLevel <= 0)
        return GQvGameData->QuestNoMinLevelText;
    if (Row.MaxLevel <= 0)
        return FString::Printf(TEXT("%d %s"), Row.MinLevel, *GQvGameData->QuestNoMaxLevelText);
    return FString::Printf(TEXT("%d~%d"), Row.MinLevel, Row.MaxLevel);
}
}

// With several NPCs, only those whose quest mark is meant for the player's race and class are
// named.
void NConsoleWnd::ShowQuestInfo(INT)
{
    guard(NConsoleWnd::ShowQuestInfo);
    // Raised before the game data is tested, so the windows hear that a list begins even when no
    // quest follows.
    ExecuteUIEvent(StartableQuestListEvent, FString());
    if (!GQvGameData)
        return;
    for (const FQvQuestNameData& Row : GQvGameData->GetQuestNameTable())
    {
        // A quest is listed by its row for level 1; the rows of its other steps are passed over,
        // or it would appear once per step.
        if (!Row.bUsed || Row.Level != 1)
            continue;
        NCParam Param;
        Param.AddParam(TEXT("QuestID"), Row.QuestID);
        Param.AddParam(TEXT("QuestName"), Row.Name);
        Param.AddParam(TEXT("QuestRequirement"), Row.Requirement);
        Param.AddParam(TEXT("QuestLevel"), QuestLevelText(Row));
        Param.AddParam(TEXT("QuestType"), Row.QuestType);
        // A single NPC is named without looking at its mark condition, and a quest without NPCs
        // gets the word None. Longer lists are left to the loop below.
        if (Row.NpcIDs.Num() == 1)
            Param.AddParam(TEXT("QuestNpcName"), GQvGameData->GetNpcName(Row.NpcIDs[0]));
        else if (Row.NpcIDs.Num() == 0)
            Param.AddParam(TEXT("QuestNpcName"), FString(TEXT("None")));
        // The count is tested in the loop condition too, so the loop is skipped for the two cases
        // already handled above.
        for (INT Index = 0; Row.NpcIDs.Num() > 1 && Index < Row.NpcIDs.Num(); ++Index)
        {
            const FQvQuestMarkConditionData* Condition =
                GQvGameData->GetQuestMarkConditionData(Row.QuestID, Row.NpcIDs[Index]);
            const User* Player = GetPlayerInfo();
            // The key is added once for each NPC that passes: with three NPCs of which two pass,
            // it is added twice. If none passes, or the player is not known, the event goes out
            // without QuestNpcName.
            if (Condition && Player && Condition->CheckRaceThenClass(Player->Race, Player->CurrentClassID))
                Param.AddParam(TEXT("QuestNpcName"), GQvGameData->GetNpcName(Condition->NpcID));
        }
        Param.AddParam(TEXT("QuestDecription"), Row.Description);
        ExecuteUIEvent(StartableQuestEvent, Param.GetText());
    }
    unguard;
}

void NConsoleWnd::ShowQuestMark(QvParamStack& Stack)
{
    guard(NConsoleWnd::ShowQuestMark);
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::ShowQuestMark"));
    const INT QuestID = Values.ReadInt();
    const INT QuestLevel = Values.ReadInt();
    if (!Values.IsValid())
        return;
    NCParam Param;
    Param.AddParam(TEXT("QuestID"), QuestID);
    Param.AddParam(TEXT("QuestLevel"), QuestLevel);
    ExecuteUIEvent(QuestMarkEvent, Param.GetText());
    unguard;
}

void NConsoleWnd::QuestInfoClear()
{
    guard(NConsoleWnd::QuestInfoClear);
    if (m_pInfoCache)
        m_pInfoCache->Quests.Clear();
    unguard;
}

// Only fills the cache. EndQuestList replays what is cached at that moment, so a quest stored
// after it is not shown until the next replay.
void NConsoleWnd::AddQuestIDToMyQuestInfo(INT QuestID, INT StepValue)
{
    guard(NConsoleWnd::AddQuestIDToMyQuestInfo);
    if (m_pInfoCache)
        m_pInfoCache->Quests.AddQuestID(QuestID, StepValue);
    unguard;
}

// A missing cache also answers 0, so the caller cannot tell it from a quest that is not cleared.
// IsDoingQuest answers in the same way.
INT NConsoleWnd::IsClearedOnetimeQuest(INT QuestID)
{
    return m_pInfoCache && m_pInfoCache->Quests.IsClearedOnetimeQuest(QuestID) ? 1 : 0;
}

INT NConsoleWnd::IsDoingQuest(INT QuestID, INT Step)
{
    return m_pInfoCache && m_pInfoCache->Quests.IsDoingQuest(QuestID, Step) ? 1 : 0;
}

// The pointer comes without a length. The receiver registered below is set up for
// MyQuestInfo::OnetimeQuestBytes bytes, and any other caller has to supply a block of that size.
void NConsoleWnd::SetOneTimeQuestInfo(const BYTE* Bits)
{
    guard(NConsoleWnd::SetOneTimeQuestInfo);
    if (m_pInfoCache)
        m_pInfoCache->Quests.SetOnetimeQuestBits(Bits);
    unguard;
}

void NConsoleWnd::OnExpandQuestAlarmSub1()
{
    guard(NConsoleWnd::OnExpandQuestAlarmSub1);
    ExecuteUIEvent(ExpandQuestAlarmSub1Event, FString());
    unguard;
}

void NConsoleWnd::OnExpandQuestAlarmSub2()
{
    guard(NConsoleWnd::OnExpandQuestAlarmSub2);
    ExecuteUIEvent(ExpandQuestAlarmSub2Event, FString());
    unguard;
}

// The keys go out in another order than the values come in.
void NConsoleWnd::OnReceiveExpandQuestAlarm(QvParamStack& Stack)
{
    guard(NConsoleWnd::OnReceiveExpandQuestAlarm);
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::OnReceiveExpandQuestAlarm"));
    // The values go into locals first because they arrive as quest, type, NPC and count, while the
    // type is sent out first. Reading inside the AddParam calls would swap the quest and the type.
    const INT QuestID = Values.ReadInt();
    const INT Type = Values.ReadInt();
    const INT NpcID = Values.ReadInt();
    const INT KillCount = Values.ReadInt();
    if (!Values.IsValid())
        return;
    NCParam Param;
    Param.AddParam(TEXT("type"), Type);
    Param.AddParam(TEXT("questId"), QuestID);
    Param.AddParam(TEXT("npcId"), NpcID);
    Param.AddParam(TEXT("numOfKillMonsters"), KillCount);
    ExecuteUIEvent(ExpandQuestAlarmEvent, Param.GetText());
    unguard;
}

void NConsoleWnd::RequestAddExpandQuestAlarm(INT Value)
{
    guard(NConsoleWnd::RequestAddExpandQuestAlarm);
    if (m_pEngine)
        m_pEngine->GetNetworkHandler()->RequestAddExpandQuestAlarm(Value);
    unguard;
}

// Only sends the request; the cached list is not changed here, so the quest remains in it until
// the cache is updated by other calls.
void NConsoleWnd::RequestDestroyQuest(INT QuestID)
{
    if (m_pEngine)
        m_pEngine->GetNetworkHandler()->RequestDestroyQuest(QuestID);
}

namespace
{
// Looks for a record by quest and level, with no test of bUsed and no any-step form, unlike
// FindUsableQuestRecord, which searches the quest-name table.
const FQvQuestData* FindQuestData(INT QuestID, INT Level)
{
    return GQvGameData ? GQvGameData->GetQuestData(QuestID, Level) : nullptr;
}
}

FString NConsoleWnd::GetQuestDescrition(INT QuestID, INT Level)
{
    const FQvQuestData* Data = FindQuestData(QuestID, Level);
    return Data ? Data->Description : FString();
}

// 0 stands both for a record that says no and for a quest or level without a record;
// IsShowableJournalQuest does the same.
INT NConsoleWnd::IsShowableItemNumQuest(INT QuestID, INT Level)
{
    const FQvQuestData* Data = FindQuestData(QuestID, Level);
    return Data ? Data->bShowableItemNum : 0;
}

INT NConsoleWnd::IsShowableJournalQuest(INT QuestID, INT Level)
{
    const FQvQuestData* Data = FindQuestData(QuestID, Level);
    return Data ? Data->bShowableJournal : 0;
}

// The target is kept while its quest is still in the cached list, so the cache must be up to date
// before this runs. Only the position is reset; Data->QuestID keeps its value. Without a cache
// nothing can be judged old, and the target stays.
void NConsoleWnd::DeleteOldQuestTargetPos()
{
    NCDataManager* Data = GetDataManager();
    if (Data && m_pInfoCache && !m_pInfoCache->Quests.GetQuests().Find(Data->QuestID))
        Data->TargetPos = FVector();
}

namespace
{
// Registers during static initialisation, in the same way as the GM view receivers. The lookups
// and requests are not in the list, since they are called directly and not raised by name.
const UBOOL QuestReceiversRegistered = [] {
    for (const FReceiverEntry& Entry : {
             ArgsReceiver<&NConsoleWnd::EndQuestList>(TEXT("EndQuestList")),
             ArgsReceiver<&NConsoleWnd::AddQuestID>(TEXT("AddQuestID")),
             ArgsReceiver<&NConsoleWnd::ShowQuestInfo>(TEXT("ShowQuestInfo")),
             StackReceiver<&NConsoleWnd::ShowQuestMark>(TEXT("ShowQuestMark"), TEXT("ii")),
             ArgsReceiver<&NConsoleWnd::QuestInfoClear>(TEXT("QuestInfoClear")),
             ArgsReceiver<&NConsoleWnd::AddQuestIDToMyQuestInfo>(TEXT("AddQuestIDToMyQuestInfo")),
             ArgsReceiver<&NConsoleWnd::OnExpandQuestAlarmSub1>(TEXT("OnExpandQuestAlarmSub1")),
             ArgsReceiver<&NConsoleWnd::OnExpandQuestAlarmSub2>(TEXT("OnExpandQuestAlarmSub2")),
             StackReceiver<&NConsoleWnd::OnReceiveExpandQuestAlarm>(TEXT("OnReceiveExpandQuestAlarm"), TEXT("iiii")),
             // The cleared one-time quests: the bytes of their bit set.
             BytesReceiver<&NConsoleWnd::SetOneTimeQuestInfo, MyQuestInfo::OnetimeQuestBytes>(
                 TEXT("SetOneTimeQuestInfo")),
         })
        NCReceiverRegistry::Register(Entry);
    return 1;
}();
}

// Returns a copy of the text, which is empty when there is no data manager, so the caller needs no
// null test.
FString NConsoleWnd::GetTargetName() const
{
    return m_pDataManager ? m_pDataManager->TargetName : FString();
}
