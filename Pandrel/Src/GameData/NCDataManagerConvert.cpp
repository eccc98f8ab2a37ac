// NCDataManager: the conversions of the engine's contents records into the scripts' structures.
#include "GameData/NCDataManager.h"

#include "UserRecord.h"
#include "Binding/ScriptStructFill.h"
#include "Binding/ScriptStructsContent.h"
#include "Console/NConsoleWnd.h"

namespace
{
// Replaces the contents of To with the values of From, in the same order, casting each one to To's
// element type. Emptying To first lets a caller pass a structure that was filled before without
// its lists growing.
template <typename TFrom, typename TTo>
void CopyList(const TArray<TFrom>& From, TArray<TTo>& To)
{
    To.Empty();
    for (const TFrom& Value : From)
        To.AddItem(static_cast<TTo>(Value));
}

// Returns null when there is no console window, no player record yet, or no progress for this book
// entry. Callers must handle all three cases as "no progress".
const FQvUserMonsterBookInfo* PlayerMonsterBookInfo(INT BookID)
{
    const User* Player = GConsoleWnd ? GConsoleWnd->GetPlayerInfo() : nullptr;
    return Player ? Player->GetUserMonsterBookInfo(BookID) : nullptr;
}
}

// Fills the script structure from the book record plus lookups by id: the NPC, the player's
// progress, the zone and the faction. The fields taken from the NPC, zone and faction are written
// when the lookup succeeds; otherwise they keep what Out already held.
void NCDataManager::ConvertMonsterBookDataToUIData(const FQvMonsterBookData* Record, FQvMonsterBookUIData* Out)
{
    if (!Record || !Out)
        return;
    Out->nMonsterBookID = Record->BookID;
    Out->nSortOrder = Record->SortOrder;
    Out->nNpcID = Record->NpcID;
    Out->nNpcLevel = Record->NpcLevel;
    if (const FQvNpcData* Npc = GQvGameData->GetNpcData(Record->NpcID))
    {
        Out->strNpcName = Npc->Name;
        Out->strNpcNick = Npc->Nick;
        // The HP and MP fields carry rewards here: the NPC's experience and SP, each scaled by the
        // book entry's own factor. RewardExp 1000 with ExpFactor 3 gives 3000. The cast to SQWORD
        // drops a fraction if the product has one.
        Out->nNpcHP = FINT64(static_cast<SQWORD>(Npc->RewardExp * Record->ExpFactor));
        Out->nNpcMP = FINT64(static_cast<SQWORD>(Npc->RewardSP * Record->SpFactor));
        CopyList(Npc->Properties, Out->arrNpcProperty);
    }
    const FQvUserMonsterBookInfo* Progress = PlayerMonsterBookInfo(Record->BookID);
    // A default record stands in when the player has no progress, so the three trophy fields are
    // still overwritten, with that structure's defaults.
    const FQvUserMonsterBookInfo NoProgress;
    Out->nTrophyLevel = (Progress ? Progress : &NoProgress)->Level;
    Out->nTrophyCount = (Progress ? Progress : &NoProgress)->Count;
    Out->nTrophyMax = (Progress ? Progress : &NoProgress)->MaxCount;
    CopyList(Record->RewardItemIDs, Out->arrDropItemID);
    // Names run parallel to arrDropItemID: the name at an index belongs to the item id at the same
    // index, so both lists must be built from the same source in the same order.
    Out->arrDropItemName.Empty();
    for (const INT ItemID : Record->RewardItemIDs)
        Out->arrDropItemName.AddItem(GQvItemData->GetItemName(ItemID));
    Out->strCardTexture = Record->CardTexture;
    Out->strCardPanel = Record->CardPanel;
    Out->nZoneID = Record->HuntingZoneID;
    if (const FQvHuntingZoneData* Zone = GQvGameData->GetHuntingZoneData(Record->HuntingZoneID))
        Out->strZoneName = Zone->Name;
    Out->nFactionID = Record->FactionID;
    if (const FQvFactionData* Faction = GQvGameData->GetFactionData(Record->FactionID))
    {
        Out->strFactionName = Faction->Name;
        Out->strFactionEmblem = Faction->EmblemTexture;
    }
    CopyList(Record->Values, Out->arrRewardFP);
    Out->arrRewardExp.Empty();
    for (const FQvMonsterBookData::FPair& Pair : Record->Pairs)
    {
        // The pair's second number goes into the high half and the first into the low half. A pair
        // with First 5 and Second 7 gives HighValue 7 and LowValue 5, so scripts must take the
        // halves apart in that order.
        FINT64 Swapped;
        Swapped.HighValue = Pair.Second;
        Swapped.LowValue = Pair.First;
        Out->arrRewardExp.AddItem(Swapped);
    }
    // The order of these pointers decides which record list goes where: Lists[0] to the SP
    // rewards, Lists[1] to Lists[4] to the item rewards 1 to 4. The loop's bound of 5 must match
    // the number of pointers.
    TArray<INT>* Lists[] = {&Out->arrRewardSP, &Out->arrRewardItem1, &Out->arrRewardItem2, &Out->arrRewardItem3,
                            &Out->arrRewardItem4};
    for (INT Index = 0; Index < 5; ++Index)
        *Lists[Index] = Record->Lists[Index];
    Out->nViewX = Record->ViewX;
    Out->nViewY = Record->ViewY;
    Out->fViewScale = Record->ViewScale;
    Out->nViewRot = Record->ViewRot;
    Out->nViewDist = Record->ViewDist;
}

void NCDataManager::ConvertEventAlarmDatatoUIData(const FQvEventAlarmData* Record, FEventAlarmUIData* Out)
{
    if (!Record || !Out)
        return;
    Out->EventID = Record->EventID;
    Out->EventValue1 = Record->Value1;
    Out->EventName = Record->Name;
    Out->EventDesc = Record->Description;
    Out->StartDate = Record->StartDate;
    Out->EndDate = Record->EndDate;
    Out->StartTime = Record->StartTime;
    Out->EndTime = Record->EndTime;
    Out->EventValue2 = Record->Value2;
    Out->EventValue3 = Record->Value3;
    // The loop below assigns by index, so the array is first grown to DayCount entries. A
    // structure filled earlier already has them and is overwritten in place.
    while (Out->DayValues.Num() < FQvEventAlarmData::DayCount)
        Out->DayValues.AddItem(0);
    for (INT Day = 0; Day < FQvEventAlarmData::DayCount; ++Day)
        Out->DayValues[Day] = Record->DayValues[Day];
    Out->EventText = Record->Text;
    // Each stamp combines a date with the time of the same end of the event, so the raw dates and
    // times above and these stamps come from the same four record fields.
    Out->StartTimeStamp = MakeEventAlarmTimeStamp(Record->StartDate, Record->StartTime);
    Out->EndTimeStamp = MakeEventAlarmTimeStamp(Record->EndDate, Record->EndTime);
}

void NCDataManager::ConvertFactionDataToUIData(const FQvFactionData* Record, FQvFactionUIData* Out)
{
    if (!Record || !Out)
        return;
    Out->FactionID = Record->FactionID;
    Out->FactionName = Record->Name;
    Out->EmblemTexture = Record->EmblemTexture;
    Out->EmblemBigTexture = Record->EmblemBigTexture;
    Out->FactionDesc = Record->Description;
    Out->FactionNPCName.Empty();
    for (const INT NpcID : Record->NpcIDs)
        Out->FactionNPCName.AddItem(GQvGameData->GetNpcName(NpcID));
    Out->FactionAreaZoneID.Empty();
    Out->FactionAreaName.Empty();
    Out->FactionAreaLevel.Empty();
    // A zone that cannot be found still adds an entry (0, an empty name, 0), which keeps the three
    // area arrays the same length and matched by index.
    for (const INT ZoneID : Record->HuntingZoneIDs)
    {
        const FQvHuntingZoneData* Zone = GQvGameData->GetHuntingZoneData(ZoneID);
        Out->FactionAreaZoneID.AddItem(Zone ? Zone->ZoneID : 0);
        Out->FactionAreaName.AddItem(Zone ? Zone->Name : FString());
        Out->FactionAreaLevel.AddItem(Zone ? Zone->MinLevel : 0);
    }
    Out->nRegionID = Record->RegionID;
    Out->MonsterbookUse = Record->MonsterBookUse;
    Out->LevelDataArray.Empty();
    for (const FQvFactionLevelData& Level : Record->Levels)
    {
        FQvFactionLevelUIData LevelOut;
        LevelOut.FactionLevel = Level.Level;
        LevelOut.IconTexture = Level.IconTexture;
        // QuestPairs is a flat list of quest id, level, quest id, level. Testing Pair + 1 drops an
        // unpaired last value: {10, 1, 11, 2, 12} gives quest 10 at level 1 and quest 11 at level
        // 2, and 12 is ignored.
        for (INT Pair = 0; Pair + 1 < Level.QuestPairs.Num(); Pair += 2)
        {
            const INT QuestID = Level.QuestPairs[Pair];
            const INT QuestLevel = Level.QuestPairs[Pair + 1];
            LevelOut.QuestID.AddItem(QuestID);
            LevelOut.QuestLevel.AddItem(QuestLevel);
            LevelOut.QuestName.AddItem(GQvGameData->GetQuestName(QuestID, QuestLevel));
        }
        for (INT Reward = 0; Reward < FQvFactionLevelData::RewardCount; ++Reward)
        {
            LevelOut.FactionRewardTitle.AddItem(Level.RewardTitles[Reward]);
            LevelOut.FactionRewardDesc.AddItem(Level.RewardDescs[Reward]);
            LevelOut.FactionRewardGroup.AddItem(Level.RewardGroups[Reward]);
        }
        Out->LevelDataArray.AddItem(LevelOut);
    }
}

void NCDataManager::ConvertUserFactionInfoToUIInfo(const QvUserFactionInfo* Record, FQvUserFactionUIInfo* Out)
{
    if (!Record || !Out)
        return;
    Out->FactionID = Record->FactionID;
    Out->FactionLevel = Record->Level;
    Out->FactionPointRate = Record->PointRate;
    // The lowest bit alone is the flag, so 3 gives 1 and 2 gives 0.
    Out->IsFactionLevelLimited = Record->LevelLimited & 1;
    Out->IsFactionRewardIcon = Record->RewardIcon & 1;
}
