// UUIDATA_QUEST: the quest records of the engine through the quest data manager's one-record
// cache, the walk over the quest table, a few console queries about quests, and the journal
// name shortened for the quest windows.
#include "GameData/UIDataClasses.h"

#include "GameData/NQuestDataManager.h"
#include "UserRecord.h"
#include "Window/NCParam.h"
#include "DataNatives.h"

#include <algorithm>

using namespace DataNatives;

// Answers script questions about quests. Many of the natives take a quest id and a level off the
// script stack, finish the parameters, look the record up through the quest data manager and hand
// one field back through Result. A missing record is not answered alike: some natives leave Result
// untouched, others write an empty string, 0 or false. The start-NPC natives narrow several NPCs
// to one by the player's race and class, and the reward native fills two arrays that run in step.
// The two journal-name shorteners work on a string passed in and use no record.
IMPLEMENT_SCRIPT_CLASS(UUIDATA_QUEST)

IMPLEMENT_SCRIPT_NATIVE(UUIDATA_QUEST, GetClearedQuest)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_QUEST, GetFirstID)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_QUEST, GetIntro)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_QUEST, GetMarkType)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_QUEST, GetMaxLevel)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_QUEST, GetMinLevel)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_QUEST, GetNextID)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_QUEST, GetQuestDescription)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_QUEST, GetQuestIscategory)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_QUEST, GetQuestItem)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_QUEST, GetQuestJournalName)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_QUEST, GetQuestJournalNameLine)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_QUEST, GetQuestJournalNameSplit)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_QUEST, GetQuestName)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_QUEST, GetQuestReward)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_QUEST, GetQuestType)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_QUEST, GetQuestZone)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_QUEST, GetQuestZoneName)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_QUEST, GetRequirement)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_QUEST, GetStartNPCID)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_QUEST, GetStartNPCLoc)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_QUEST, GetTargetLoc)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_QUEST, GetTargetName)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_QUEST, IsMinimapOnly)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_QUEST, IsShowableItemNumQuest)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_QUEST, IsShowableJournalQuest)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_QUEST, IsValidData)

namespace
{
// The item whose reward counts shrink for the quests of the reward penalty.
constexpr INT PenaltyRewardItemID = 57;
// The longest journal name that is given a line break; a longer one is cut to it first.
constexpr INT JournalNameLongest = 511;

// The languages whose characters take two cells, so their journal names are cut at half the width.
bool IsWideLanguage()
{
    // Selects the halved widths of both journal-name natives: 23 characters instead of 46, and 18
    // or 20 instead of 36 or 40.
    return GLanguageType == 0 || GLanguageType == 2 || GLanguageType == 3 || GLanguageType == 4;
}

const FQvQuestData* FindQuest(INT QuestID, INT Level)
{
    return NQuestDataManager::GetObjPtr()->GetQuestData(QuestID, Level);
}

// Reads the quest id and level of a native and finishes.
const FQvQuestData* ReadQuest(FFrame& Stack)
{
    // Each read consumes the next parameter, and C++ does not fix the order in which call
    // arguments are evaluated. Folded into one call, the id and the level could change places.
    const INT QuestID = ReadParam<INT>(Stack);
    const INT Level = ReadParam<INT>(Stack);
    FinishParams(Stack);
    return FindQuest(QuestID, Level);
}

// The natives that hand on one field of the record: nothing is written without it, or the
// missing answer when the native has one.
template <typename T>
void ReturnQuestField(FFrame& Stack, void* const Result, T FQvQuestData::*Field)
{
    // The parameters are consumed before the test, so the stack stays in step when no record is
    // found. Result then keeps what it held before the call.
    if (const FQvQuestData* Quest = ReadQuest(Stack))
        ReturnValue<T>(Result, Quest->*Field);
}

// T is deduced from the field and from Missing alike, so both must have exactly the same type: an
// FString field needs FString(), not a bare literal.
template <typename T>
void ReturnQuestFieldOr(FFrame& Stack, void* const Result, T FQvQuestData::*Field, const T& Missing)
{
    const FQvQuestData* Quest = ReadQuest(Stack);
    ReturnValue<T>(Result, Quest ? Quest->*Field : Missing);
}

// The quest's mark over the first of its start NPCs that the player's race and class may take
// it from; null when none may, or without the player.
const FQvQuestMarkConditionData* FirstPassingStartNpc(const FQvQuestData& Quest)
{
    const User* Player = GConsoleWnd ? GConsoleWnd->GetPlayerInfo() : nullptr;
    if (!Player)
        return nullptr;
    // List order decides: when several NPCs pass, the earliest wins. An NPC without a condition
    // row counts as not passing.
    for (INT NpcID : Quest.StartNpcIDs)
    {
        const FQvQuestMarkConditionData* Condition = GQvGameData->GetQuestMarkConditionData(Quest.QuestID, NpcID);
        if (Condition && Condition->CheckRaceThenClass(Player->Race, Player->CurrentClassID))
            return Condition;
    }
    return nullptr;
}

// A reward count after the penalty of the quests listed for it.
SQWORD PenalizedCount(INT ItemID, SQWORD Count)
{
    if (ItemID != PenaltyRewardItemID)
        return Count;
    // The setting is the percentage that remains, not the part taken off. At 50, a count of 15
    // becomes 7.5 and the cast drops the fraction, leaving 7.
    return static_cast<SQWORD>(static_cast<DOUBLE>(Count) * (GQvF2PQuestRewardPenaltyPer * 0.01));
}

bool IsPenalizedQuest(INT QuestID)
{
    // A setting of 0 switches the penalty off, so the listed quests then pay in full instead of
    // nothing.
    return GQvUseQuestRewardPenaltyPer != 0 && GQvF2PQuestRewardPenaltyQuests.FindItemIndex(QuestID) != INDEX_NONE;
}

// The position of the last space among the characters 1 to Limit-1 of Name; INDEX_NONE when none.
INT LastSpaceBefore(const FString& Name, INT Limit)
{
    // Starting from the smaller of Limit and the length keeps the index inside the name; an empty
    // name starts at -1 and skips the loop. Position 0 is left out so that a cut at the result
    // never leaves an empty first part. For "Find the old key" with Limit 10, the scan starts at
    // position 9 and returns 8.
    for (INT Position = std::min(Limit, Name.Len()) - 1; Position >= 1; --Position)
    {
        if (Name[Position] == TEXT(' '))
            return Position;
    }
    return INDEX_NONE;
}
}

// Begins a walk that GetNextID continues. GetNextID takes no argument, so the position is not the
// caller's own, and a second walk started midway would disturb the first.
void UUIDATA_QUEST::execGetFirstID(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_QUEST::execGetFirstID);
    FinishParams(Stack);
    ReturnValue<INT>(Result, NQuestDataManager::GetObjPtr()->GetFirstID());
    unguard;
}

void UUIDATA_QUEST::execGetNextID(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_QUEST::execGetNextID);
    FinishParams(Stack);
    ReturnValue<INT>(Result, NQuestDataManager::GetObjPtr()->GetNextID());
    unguard;
}

// Takes the id alone and looks it up at level 1. A record whose QuestID is 0 counts as no quest,
// so a non-null pointer is not enough.
void UUIDATA_QUEST::execIsValidData(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_QUEST::execIsValidData);
    const INT QuestID = ReadIntOnly(Stack);
    const FQvQuestData* Quest = FindQuest(QuestID, 1);
    ReturnBool(Result, Quest && Quest->QuestID != 0);
    unguard;
}

// Writes an empty string without a record, whereas the journal name, intro, requirement and target
// name leave Result untouched.
void UUIDATA_QUEST::execGetQuestName(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_QUEST::execGetQuestName);
    ReturnQuestFieldOr(Stack, Result, &FQvQuestData::Name, FString());
    unguard;
}

void UUIDATA_QUEST::execGetQuestJournalName(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_QUEST::execGetQuestJournalName);
    ReturnQuestField(Stack, Result, &FQvQuestData::JournalName);
    unguard;
}

void UUIDATA_QUEST::execGetIntro(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_QUEST::execGetIntro);
    ReturnQuestField(Stack, Result, &FQvQuestData::Intro);
    unguard;
}

void UUIDATA_QUEST::execGetRequirement(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_QUEST::execGetRequirement);
    ReturnQuestField(Stack, Result, &FQvQuestData::Requirement);
    unguard;
}

void UUIDATA_QUEST::execGetTargetName(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_QUEST::execGetTargetName);
    ReturnQuestField(Stack, Result, &FQvQuestData::TargetName);
    unguard;
}

// The two lookups miss differently: an unknown quest leaves Result untouched, while a known quest
// whose zone has no name gives an empty string.
void UUIDATA_QUEST::execGetQuestZoneName(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_QUEST::execGetQuestZoneName);
    const FQvQuestData* Quest = ReadQuest(Stack);
    if (!Quest)
        return;
    const FString* ZoneName = GQvGameData->GetZoneNameFromID(Quest->ZoneID);
    ReturnString(Result, ZoneName ? *ZoneName : FString());
    unguard;
}

// Asks the console window instead of calling FindQuest, and gives an empty string when there is no
// console.
void UUIDATA_QUEST::execGetQuestDescription(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_QUEST::execGetQuestDescription);
    const INT QuestID = ReadParam<INT>(Stack);
    const INT Level = ReadParam<INT>(Stack);
    FinishParams(Stack);
    ReturnString(Result, GConsoleWnd ? GConsoleWnd->GetQuestDescrition(QuestID, Level) : FString());
    unguard;
}

void UUIDATA_QUEST::execGetMinLevel(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_QUEST::execGetMinLevel);
    ReturnQuestField(Stack, Result, &FQvQuestData::MinLevel);
    unguard;
}

void UUIDATA_QUEST::execGetMaxLevel(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_QUEST::execGetMaxLevel);
    ReturnQuestField(Stack, Result, &FQvQuestData::MaxLevel);
    unguard;
}

void UUIDATA_QUEST::execGetQuestType(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_QUEST::execGetQuestType);
    ReturnQuestField(Stack, Result, &FQvQuestData::QuestType);
    unguard;
}

void UUIDATA_QUEST::execGetMarkType(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_QUEST::execGetMarkType);
    ReturnQuestField(Stack, Result, &FQvQuestData::MarkType);
    unguard;
}

void UUIDATA_QUEST::execGetClearedQuest(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_QUEST::execGetClearedQuest);
    ReturnQuestField(Stack, Result, &FQvQuestData::ClearedQuest);
    unguard;
}

void UUIDATA_QUEST::execGetQuestZone(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_QUEST::execGetQuestZone);
    ReturnQuestField(Stack, Result, &FQvQuestData::ZoneID);
    unguard;
}

void UUIDATA_QUEST::execGetQuestIscategory(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_QUEST::execGetQuestIscategory);
    ReturnQuestField(Stack, Result, &FQvQuestData::bCategory);
    unguard;
}

void UUIDATA_QUEST::execIsMinimapOnly(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_QUEST::execIsMinimapOnly);
    ReturnQuestFieldOr(Stack, Result, &FQvQuestData::bMinimapOnly, 0);
    unguard;
}

void UUIDATA_QUEST::execGetTargetLoc(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_QUEST::execGetTargetLoc);
    ReturnQuestField(Stack, Result, &FQvQuestData::TargetLocation);
    unguard;
}

// No start NPC gives 0, and a single one is returned without testing the player. With two or more,
// race and class choose: of 7001 and 7002, where only 7002 passes, the answer is 7002. When none
// passes, Result is left unwritten.
void UUIDATA_QUEST::execGetStartNPCID(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_QUEST::execGetStartNPCID);
    const FQvQuestData* Quest = ReadQuest(Stack);
    if (!Quest)
        return;
    const INT Count = Quest->StartNpcIDs.Num();
    if (Count <= 0)
        ReturnValue<INT>(Result, 0);
    else if (Count == 1)
        ReturnValue<INT>(Result, Quest->StartNpcIDs[0]);
    else if (const FQvQuestMarkConditionData* Condition = FirstPassingStartNpc(*Quest))
        ReturnValue<INT>(Result, Condition->NpcID);
    unguard;
}

// Must choose the same NPC as GetStartNPCID, or id and location would disagree. A single NPC uses
// the record's own location, several use the chosen condition row. With no start NPC nothing is
// written, where GetStartNPCID writes 0.
void UUIDATA_QUEST::execGetStartNPCLoc(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_QUEST::execGetStartNPCLoc);
    const FQvQuestData* Quest = ReadQuest(Stack);
    if (!Quest)
        return;
    const INT Count = Quest->StartNpcIDs.Num();
    if (Count == 1)
        ReturnValue<FVector>(Result, Quest->StartNpcLocation);
    else if (Count >= 2)
    {
        if (const FQvQuestMarkConditionData* Condition = FirstPassingStartNpc(*Quest))
            ReturnValue<FVector>(Result, Condition->Location);
    }
    unguard;
}

void UUIDATA_QUEST::execGetQuestItem(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_QUEST::execGetQuestItem);
    const FQvQuestData* Quest = ReadQuest(Stack);
    // Goal ids and counts that do not pair up give nothing at all.
    if (!Quest || Quest->GoalIDs.Num() != Quest->GoalCounts.Num())
        return;
    NCParam Param;
    // The keys count from 0 to Max - 1. A quest without goals passes the length test and gives a
    // Max of 0.
    Param.AddParam(TEXT("Max"), Quest->GoalIDs.Num());
    for (INT Goal = 0; Goal < Quest->GoalIDs.Num(); ++Goal)
    {
        Param.AddParam(FString::Printf(TEXT("GoalID_%d"), Goal), Quest->GoalIDs[Goal]);
        // The length test does not cover GoalTypes, so a shorter list is filled up with 0. Two
        // goals with a type list holding only 2 give GoalType_0 = 2 and GoalType_1 = 0.
        Param.AddParam(FString::Printf(TEXT("GoalType_%d"), Goal),
                       Quest->GoalTypes.IsValidIndex(Goal) ? Quest->GoalTypes[Goal] : 0);
        Param.AddParam(FString::Printf(TEXT("GoalNum_%d"), Goal), Quest->GoalCounts[Goal]);
    }
    ReturnString(Result, Param.GetText());
    unguard;
}

void UUIDATA_QUEST::execGetQuestReward(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_QUEST::execGetQuestReward);
    const INT QuestID = ReadParam<INT>(Stack);
    const INT Level = ReadParam<INT>(Stack);
    TOutParam<TArray<INT>> ItemIDs(Stack);
    TOutParam<TArray<FINT64>> Counts(Stack);
    FinishParams(Stack);
    const FQvQuestData* Quest = FindQuest(QuestID, Level);
    if (!Quest)
    {
        // The arrays stay as the caller passed them, so only the false answer tells that their
        // content does not belong to this quest.
        ReturnBool(Result, false);
        return;
    }
    ItemIDs->Empty();
    Counts->Empty();
    const bool bPenalized = IsPenalizedQuest(QuestID);
    for (INT Reward = 0; Reward < Quest->RewardItemIDs.Num(); ++Reward)
    {
        const INT ItemID = Quest->RewardItemIDs[Reward];
        // A reward without a count still gets an entry, with 0, so that both arrays keep the same
        // length.
        const SQWORD Count = Quest->RewardCounts.IsValidIndex(Reward) ? Quest->RewardCounts[Reward] : 0;
        ItemIDs->AddItem(ItemID);
        // With the setting at 50, a penalized quest's 1001 of item 57 become 500, while its other
        // rewards keep their counts.
        Counts->AddItem(FINT64(bPenalized ? PenalizedCount(ItemID, Count) : Count));
    }
    ReturnBool(Result, true);
    unguard;
}

void UUIDATA_QUEST::execIsShowableItemNumQuest(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_QUEST::execIsShowableItemNumQuest);
    const INT QuestID = ReadParam<INT>(Stack);
    const INT Level = ReadParam<INT>(Stack);
    FinishParams(Stack);
    ReturnBool(Result, GConsoleWnd && GConsoleWnd->IsShowableItemNumQuest(QuestID, Level) != 0);
    unguard;
}

void UUIDATA_QUEST::execIsShowableJournalQuest(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_QUEST::execIsShowableJournalQuest);
    const INT QuestID = ReadParam<INT>(Stack);
    const INT Level = ReadParam<INT>(Stack);
    FinishParams(Stack);
    ReturnBool(Result, GConsoleWnd && GConsoleWnd->IsShowableJournalQuest(QuestID, Level) != 0);
    unguard;
}

// A long name gets one line break: at its last space within the first line, or, without one,
// after the first line's characters, so that no character is lost.
void UUIDATA_QUEST::execGetQuestJournalNameLine(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_QUEST::execGetQuestJournalNameLine);
    const FString Name = ReadParam<FString>(Stack);
    FinishParams(Stack);
    // The limit includes the break: a first line holds at most 45 characters, or 22 in the wide
    // languages. Names up to that length return unbroken.
    const INT LineLength = IsWideLanguage() ? 23 : 46;
    if (Name.Len() < LineLength)
    {
        ReturnString(Result, Name);
        return;
    }
    const FString Kept = Name.Left(JournalNameLongest);
    const INT Space = LastSpaceBefore(Kept, LineLength);
    // The break replaces the space, so a 60-character name whose last eligible space is at 40
    // becomes lines of 40 and 19 characters. Without a space the break is inserted and replaces
    // nothing. The second line is not broken again, however long it is.
    if (Space != INDEX_NONE)
        ReturnString(Result, Kept.Left(Space) + TEXT("\n") + Kept.Mid(Space + 1));
    else
        ReturnString(Result, Kept.Left(LineLength - 1) + TEXT("\n") + Kept.Mid(LineLength - 1));
    unguard;
}

// A long name is cut after its last space within the width, or inside a word without one, and
// ends in "...".
void UUIDATA_QUEST::execGetQuestJournalNameSplit(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_QUEST::execGetQuestJournalNameSplit);
    const FString Name = ReadParam<FString>(Stack);
    const INT Mode = ReadParam<INT>(Stack);
    FinishParams(Stack);
    INT Width = Mode == 1 ? 36 : 40;
    if (IsWideLanguage())
        Width /= 2;
    // Mode 1 gives 32 and any other mode 36; the wide languages get 14 and 16. Shorter names
    // return whole.
    const INT Kept = Width - 4;
    if (Name.Len() < Kept)
    {
        ReturnString(Result, Name);
        return;
    }
    const INT Space = LastSpaceBefore(Name, Kept);
    // Left stops before the space, so the dots follow the word directly. Width - 5 equals Kept -
    // 1, the most a space can leave too: in mode 1 that is 31 characters, 34 with the dots.
    ReturnString(Result, Name.Left(Space != INDEX_NONE ? Space : Width - 5) + TEXT("..."));
    unguard;
}
