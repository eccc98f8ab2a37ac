// UUIDATA_NPC, UUIDATA_HUNTINGZONE and UUIDATA_GAMETIP: static game data for the scripts: NPC
// records and the central cache's walk over them, hunting zones and game tips.
#include "GameData/UIDataClasses.h"

#include "Binding/ScriptStructsClientData.h"
#include "Binding/ScriptStructsContent.h"
#include "DataNatives.h"

using namespace DataNatives;

// Gives scripts the static records of NPCs, hunting zones and game tips. The natives read an id or
// index from the script stack, ask GQvGameData for the record and copy one field, or a whole
// structure, to the script. They differ when there is no record: NPC natives answer with an empty
// string, 0 or false, while the zone natives for single fields leave the result unwritten, so a
// script should ask IsValidData first. The NPC walk goes through the NCDataManager, which keeps
// the position between calls.
IMPLEMENT_SCRIPT_CLASS(UUIDATA_GAMETIP)
IMPLEMENT_SCRIPT_CLASS(UUIDATA_HUNTINGZONE)
IMPLEMENT_SCRIPT_CLASS(UUIDATA_NPC)

IMPLEMENT_SCRIPT_NATIVE(UUIDATA_GAMETIP, GetDataByIndex)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_GAMETIP, GetDataCount)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_HUNTINGZONE, GetHuntingDescription)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_HUNTINGZONE, GetHuntingZone)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_HUNTINGZONE, GetHuntingZoneData)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_HUNTINGZONE, GetHuntingZoneLoc)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_HUNTINGZONE, GetHuntingZoneName)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_HUNTINGZONE, GetHuntingZoneType)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_HUNTINGZONE, GetMaxLevel)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_HUNTINGZONE, GetMinLevel)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_HUNTINGZONE, IsValidData)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_NPC, GetFirstID)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_NPC, GetMentoringNPCId)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_NPC, GetNPCIconName)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_NPC, GetNPCMesh)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_NPC, GetNPCName)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_NPC, GetNPCTexture)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_NPC, GetNextID)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_NPC, GetNpcProperty)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_NPC, GetSummonGrade)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_NPC, GetSummonMaxCount)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_NPC, GetSummonSort)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_NPC, IsValidData)

namespace
{
// The NPC the mentoring windows talk to.
constexpr INT MentoringNpcID = 33587;
// The textures of an NPC that the scripts may ask for: 0 to 6.
constexpr INT NpcTextureSlots = 7;

// The record of an NPC id above 0; null otherwise.
const FQvNpcData* FindNpc(INT NpcID)
{
    // Ids of 0 and below never reach the table, so the mesh and texture natives have a single null
    // case for a bad id and for a missing record.
    return NpcID > 0 ? GQvGameData->GetNpcData(NpcID) : nullptr;
}

// The natives that ask the engine about an NPC id, with Missing for an id below 1.
template <typename T>
void ReturnNpcAnswer(FFrame& Stack, void* const Result, T (FQvGameData::*Getter)(INT) const, const T& Missing)
{
    // T is deduced from the getter and from Missing alike, so the two must agree exactly:
    // FString() for the name getters, plain 0 for the INT ones.
    const INT NpcID = ReadIntOnly(Stack);
    // Only the sign of the id is tested here. For an id above 0 that has no record, the answer is
    // whatever the getter gives.
    ReturnValue<T>(Result, NpcID > 0 ? (GQvGameData->*Getter)(NpcID) : Missing);
}

// Reads the zone id of a native and finishes; the zone's record or null.
const FQvHuntingZoneData* ReadZone(FFrame& Stack)
{
    return GQvGameData->GetHuntingZoneData(ReadIntOnly(Stack));
}

// The natives that hand on one field of a hunting zone; nothing is written without it.
template <typename T>
void ReturnZoneField(FFrame& Stack, void* const Result, T FQvHuntingZoneData::*Field)
{
    // The result slot keeps what it held before the call when there is no record. That differs
    // from the NPC natives, which always write an answer.
    if (const FQvHuntingZoneData* Zone = ReadZone(Stack))
        ReturnValue<T>(Result, Zone->*Field);
}

// Copies the record except for its description, which has a native of its own, and its zone id,
// which the script passed in.
void FillHuntingZone(const FQvHuntingZoneData& Zone, FHuntingZoneUIData& Out)
{
    Out.strName = Zone.Name;
    Out.nType = Zone.Type;
    Out.nMinLevel = Zone.MinLevel;
    Out.nMaxLevel = Zone.MaxLevel;
    // The script structure has no vector, so the location is split into its three parts;
    // GetHuntingZoneLoc returns it whole.
    Out.nWorldLocX = Zone.WorldLocation.X;
    Out.nWorldLocY = Zone.WorldLocation.Y;
    Out.nWorldLocZ = Zone.WorldLocation.Z;
    Out.nSearchZoneID = Zone.SearchZoneID;
    Out.nRegionID = Zone.RegionID;
    Out.nNpcID = Zone.NpcID;
    Out.arrQuestIDs = Zone.QuestIDs;
    Out.nInstantZoneID = Zone.InstantZoneID;
}

void FillGameTip(const FQvGameTipData& Tip, FGameTipData& Out)
{
    Out.TipID = Tip.TipID;
    Out.TipValue1 = Tip.Value1;
    Out.TipValue2 = Tip.Value2;
    // Written as exactly 1 or 0, whatever nonzero value the record's flag might hold.
    Out.bTipFlag = Tip.bFlag ? 1 : 0;
    Out.TipText = Tip.Text;
    Out.TipName = Tip.Name;
}
}

// UUIDATA_NPC.

void UUIDATA_NPC::execGetFirstID(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_NPC::execGetFirstID);
    FinishParams(Stack);
    NCDataManager* Data = DataManager();
    // The parameters are finished before the manager is looked at, so the script goes on correctly
    // even when there is none and the answer is -1.
    ReturnValue<INT>(Result, Data ? Data->NPCDataGetFirstID() : -1);
    unguard;
}

// Takes no id: the position is the manager's. Two scripts that walk the NPCs at the same time
// would therefore move each other's walk on.
void UUIDATA_NPC::execGetNextID(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_NPC::execGetNextID);
    FinishParams(Stack);
    NCDataManager* Data = DataManager();
    ReturnValue<INT>(Result, Data ? Data->NPCDataGetNextID() : -1);
    unguard;
}

void UUIDATA_NPC::execIsValidData(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_NPC::execIsValidData);
    // Asks the table directly, without FindNpc's test for ids of 0 and below; the answer depends
    // on the record alone.
    ReturnBool(Result, GQvGameData->GetNpcData(ReadIntOnly(Stack)) != nullptr);
    unguard;
}

void UUIDATA_NPC::execGetNPCName(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_NPC::execGetNPCName);
    ReturnNpcAnswer(Stack, Result, &FQvGameData::GetNpcName, FString());
    unguard;
}

void UUIDATA_NPC::execGetNPCIconName(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_NPC::execGetNPCIconName);
    ReturnNpcAnswer(Stack, Result, &FQvGameData::GetNpcIconName, FString());
    unguard;
}

void UUIDATA_NPC::execGetNPCMesh(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_NPC::execGetNPCMesh);
    const FQvNpcData* Npc = FindNpc(ReadIntOnly(Stack));
    ReturnString(Result, Npc ? Npc->MeshName : FString());
    unguard;
}

void UUIDATA_NPC::execGetNPCTexture(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_NPC::execGetNPCTexture);
    const INT NpcID = ReadParam<INT>(Stack);
    const INT Index = ReadParam<INT>(Stack);
    FinishParams(Stack);
    const FQvNpcData* Npc = FindNpc(NpcID);
    // Two limits apply. Index 5 on an NPC with three textures is refused by the array's own test,
    // and index 7 by the slot limit even if the record has more. Npc is tested first because the
    // later tests use it.
    const bool bShown = Npc && Index >= 0 && Index < NpcTextureSlots && Npc->TextureNames.IsValidIndex(Index);
    ReturnString(Result, bShown ? Npc->TextureNames[Index] : FString());
    unguard;
}

void UUIDATA_NPC::execGetNpcProperty(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_NPC::execGetNpcProperty);
    const INT NpcID = ReadParam<INT>(Stack);
    TOutParam<TArray<INT>> Properties(Stack);
    FinishParams(Stack);
    const FQvNpcData* Npc = GQvGameData->GetNpcData(NpcID);
    // Without a record the script's array stays untouched, and only the false result tells the
    // script so.
    if (!Npc)
    {
        ReturnBool(Result, false);
        return;
    }
    // Emptied only now that there is something to put in, so the array ends up with exactly this
    // NPC's properties.
    Properties->Empty();
    // The record keeps WORD values and the script array holds INT, so each one is widened as it is
    // added.
    for (WORD Property : Npc->Properties)
        Properties->AddItem(Property);
    ReturnBool(Result, true);
    unguard;
}

void UUIDATA_NPC::execGetSummonGrade(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_NPC::execGetSummonGrade);
    ReturnNpcAnswer(Stack, Result, &FQvGameData::GetNpcSummonGrade, 0);
    unguard;
}

void UUIDATA_NPC::execGetSummonMaxCount(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_NPC::execGetSummonMaxCount);
    ReturnNpcAnswer(Stack, Result, &FQvGameData::GetNpcSummonMaxCount, 0);
    unguard;
}

void UUIDATA_NPC::execGetSummonSort(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_NPC::execGetSummonSort);
    ReturnNpcAnswer(Stack, Result, &FQvGameData::GetNpcSummonSort, 0);
    unguard;
}

void UUIDATA_NPC::execGetMentoringNPCId(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_NPC::execGetMentoringNPCId);
    // Has to run although the native takes no parameters, since it moves the script past the end
    // of the call.
    FinishParams(Stack);
    ReturnValue<INT>(Result, MentoringNpcID);
    unguard;
}

// UUIDATA_HUNTINGZONE.

void UUIDATA_HUNTINGZONE::execIsValidData(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_HUNTINGZONE::execIsValidData);
    const FQvHuntingZoneData* Zone = ReadZone(Stack);
    // A record alone is not enough: its own zone id must be above 0 as well.
    ReturnBool(Result, Zone && Zone->ZoneID > 0);
    unguard;
}

void UUIDATA_HUNTINGZONE::execGetHuntingZoneName(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_HUNTINGZONE::execGetHuntingZoneName);
    ReturnZoneField(Stack, Result, &FQvHuntingZoneData::Name);
    unguard;
}

void UUIDATA_HUNTINGZONE::execGetHuntingDescription(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_HUNTINGZONE::execGetHuntingDescription);
    ReturnZoneField(Stack, Result, &FQvHuntingZoneData::Description);
    unguard;
}

void UUIDATA_HUNTINGZONE::execGetHuntingZoneType(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_HUNTINGZONE::execGetHuntingZoneType);
    ReturnZoneField(Stack, Result, &FQvHuntingZoneData::Type);
    unguard;
}

void UUIDATA_HUNTINGZONE::execGetMinLevel(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_HUNTINGZONE::execGetMinLevel);
    ReturnZoneField(Stack, Result, &FQvHuntingZoneData::MinLevel);
    unguard;
}

void UUIDATA_HUNTINGZONE::execGetMaxLevel(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_HUNTINGZONE::execGetMaxLevel);
    ReturnZoneField(Stack, Result, &FQvHuntingZoneData::MaxLevel);
    unguard;
}

// Returns the location as one vector, where GetHuntingZoneData gives three separate numbers.
void UUIDATA_HUNTINGZONE::execGetHuntingZoneLoc(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_HUNTINGZONE::execGetHuntingZoneLoc);
    ReturnZoneField(Stack, Result, &FQvHuntingZoneData::WorldLocation);
    unguard;
}

void UUIDATA_HUNTINGZONE::execGetHuntingZone(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_HUNTINGZONE::execGetHuntingZone);
    // What comes back is the search zone's id from the record, not the id the script passed in.
    ReturnZoneField(Stack, Result, &FQvHuntingZoneData::SearchZoneID);
    unguard;
}

// Has no result, so an unknown zone shows only in the structure staying as the script passed it.
void UUIDATA_HUNTINGZONE::execGetHuntingZoneData(FFrame& Stack, void* const)
{
    guard(UUIDATA_HUNTINGZONE::execGetHuntingZoneData);
    const INT ZoneID = ReadParam<INT>(Stack);
    TOutParam<FHuntingZoneUIData> Data(Stack);
    FinishParams(Stack);
    if (const FQvHuntingZoneData* Zone = GQvGameData->GetHuntingZoneData(ZoneID))
        FillHuntingZone(*Zone, *Data);
    unguard;
}

// UUIDATA_GAMETIP.

void UUIDATA_GAMETIP::execGetDataCount(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_GAMETIP::execGetDataCount);
    FinishParams(Stack);
    ReturnValue<INT>(Result, GQvGameData->GetGameTipDataCount());
    unguard;
}

// The record is looked up by index. When there is none the result is false and the script's
// structure keeps its old contents, so the result should be tested before the tip is used.
void UUIDATA_GAMETIP::execGetDataByIndex(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_GAMETIP::execGetDataByIndex);
    const INT Index = ReadParam<INT>(Stack);
    TOutParam<FGameTipData> Tip(Stack);
    FinishParams(Stack);
    const FQvGameTipData* Record = GQvGameData->GetGameTipData(Index);
    if (Record)
        FillGameTip(*Record, *Tip);
    ReturnBool(Result, Record != nullptr);
    unguard;
}
