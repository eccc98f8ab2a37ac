// The game-data callback set: read-only answers from the engine's game data.
#include "GlobalDelegateSupport.h"

#include "GameData.h"
#include "Flash/GameDataGFxDelegate.h"

using Scaleform::GFx::Value;
using namespace GlobalDelegate;

// Builds the full callback name passed to Reply by turning the argument into text: GetZoneName
// gives "GameData_GFxDelegate::GetZoneName". The argument is not checked against the method it
// stands in, so a copied callback needs its own name here.
#define GAME_DATA_DELEGATE_NAME(Callback) TEXT("GameData_GFxDelegate::" #Callback)

namespace
{
using GameDataSet = GameData_GFxDelegate;

// Pairs the name a movie calls with the method that answers it. Accept hands over this table and
// nothing else, so a new callback also needs an entry here, spelled as the movies spell it.
const FDelegateCallback GameDataCallbacks[] = {
    {"GetZoneName", &GameDataSet::GetZoneName},
    {"GetFactionName", &GameDataSet::GetFactionName},
    {"GetHuntingZoneData", &GameDataSet::GetHuntingZoneData},
    {"GetQuestData", &GameDataSet::GetQuestData},
    {"GetNpcData", &GameDataSet::GetNpcData},
    {"GetMSData", &GameDataSet::GetMSData},
    {"GetExceptionLocInfo", &GameDataSet::GetExceptionLocInfo},
    {"GetZoneNameInfoNum", &GameDataSet::GetZoneNameInfoNum},
    {"GetZoneNameInfoByIndex", &GameDataSet::GetZoneNameInfoByIndex},
    {"GetZoneNameInfoByID", &GameDataSet::GetZoneNameInfoByID},
    {"GetZoneNameInfoByLocation", &GameDataSet::GetZoneNameInfoByLocation},
    {"GetCastleNameInfo", &GameDataSet::GetCastleNameInfo},
    {"GetMinimapRegionInfo", &GameDataSet::GetMinimapRegionInfo},
    {"GetRaidInfoNum", &GameDataSet::GetRaidInfoNum},
    {"GetRaidInfoByIndex", &GameDataSet::GetRaidInfoByIndex},
};

Value GameDataText(const FString& Text)
{
    return Value(*Text);
}

Value GameDataInt(INT Number)
{
    return Value(Number);
}

// The zone map as the movies read it; {"nID": -1} without one.
Value ZoneObject(const FxDelegateArgs& Params, const FQvZoneMapData* Zone)
{
    // The object has this one member, so a movie has to test nID before it reads the others, which
    // would be undefined.
    if (!Zone)
        return MakeObject(Params, {{"nID", GameDataInt(-1)}});
    // The name comes from a separate lookup by zone ID, so a map can exist without one; the movie
    // then gets empty text instead of a missing member.
    const FString* Name = GQvGameData->GetZoneNameFromID(Zone->ZoneID);
    // The height limits are cast to INT, which drops a fraction toward zero, so -120.7 would
    // arrive as -120. The scale stays a double because its fraction matters to the map.
    return MakeObject(Params, {
                                  {"nID", GameDataInt(Zone->ZoneID)},
                                  {"nTop", GameDataInt(static_cast<INT>(Zone->HighestZ))},
                                  {"nBottom", GameDataInt(static_cast<INT>(Zone->LowestZ))},
                                  {"szName", GameDataText(Name ? *Name : FString())},
                                  {"nTownBtnPosX", GameDataInt(Zone->TownButtonX)},
                                  {"nTownBtnPosY", GameDataInt(Zone->TownButtonY)},
                                  {"nTownMapX", GameDataInt(Zone->OriginX)},
                                  {"nTownMapY", GameDataInt(Zone->OriginY)},
                                  {"nTownMapWidth", GameDataInt(Zone->MapWidth)},
                                  {"nTownMapHeight", GameDataInt(Zone->MapHeight)},
                                  {"dTownMapScale", Value(static_cast<DOUBLE>(Zone->Scale))},
                                  {"szTownMapTex", GameDataText(Zone->TownMapTexture)},
                                  {"nContinent", GameDataInt(Zone->Continent)},
                                  {"nCurrentLayer", GameDataInt(Zone->CurrentLayer)},
                                  {"nTotalLayers", GameDataInt(Zone->TotalLayers)},
                                  {"nTownCenterX", GameDataInt(Zone->DefaultCenterX)},
                                  {"nTownCenterY", GameDataInt(Zone->DefaultCenterY)},
                              });
}

Value IntArrayOf(const FxDelegateArgs& Params, const TArray<INT>& From)
{
    // Starts out undefined; the conversion replaces it with an array created by the calling movie,
    // which is the movie that will receive the answer.
    Value Array;
    TArrayToGFxArray(From, Params.GetMovie(), Array);
    return Array;
}

// Needed beside IntArrayOf because an array of WORD is a different type from an array of INT and
// picks its own overload of TArrayToGFxArray.
Value WordArrayOf(const FxDelegateArgs& Params, const TArray<WORD>& From)
{
    Value Array;
    TArrayToGFxArray(From, Params.GetMovie(), Array);
    return Array;
}

// GetFactionName and GetHuntingZoneData both stay silent while this is false, so hunting zones
// also depend on the faction table being filled.
UBOOL HasFactions()
{
    return GQvGameData->GetFactionTable().Num() > 0;
}

// The raid slot of an index, or null for an index outside the table or a slot not in use.
const FQvRaidData* RaidSlot(INT Index)
{
    // Movies choose the index, so the range is tested before the lookup. The valid indices run
    // from 0 to RaidSlotCount - 1.
    if (Index < 0 || Index >= GameData_GFxDelegate::RaidSlotCount)
        return nullptr;
    const FQvRaidData* Raid = GQvGameData->GetRaidData(Index);
    // A slot whose MonsterID is 0 or negative counts as unused. The count and the lookup by index
    // both go through this test, so they agree on which slots exist.
    return Raid && Raid->MonsterID > 0 ? Raid : nullptr;
}
}

void GameData_GFxDelegate::Accept(CallbackProcessor& Processor)
{
    AcceptCallbacks(Processor, GameDataCallbacks);
}

void GameData_GFxDelegate::GetZoneName(const FxDelegateArgs& Params)
{
    // guard opens a block that unguard closes, so the two must stay paired in a method. Returning
    // early from between them is fine.
    guard(GameData_GFxDelegate::GetZoneName);
    INT ZoneID = 0;
    // When the arguments cannot be read the method returns without a reply, as the other callbacks
    // here that take arguments do.
    if (!ReadArgs(Params, ZoneID))
        return;
    // An unknown zone is still answered, with empty text. The faction lookup below sends no reply
    // at all in that case.
    const FString* Name = GQvGameData->GetZoneNameFromID(ZoneID);
    Reply(Params, GameDataText(Name ? *Name : FString()), GAME_DATA_DELEGATE_NAME(GetZoneName));
    unguard;
}

void GameData_GFxDelegate::GetFactionName(const FxDelegateArgs& Params)
{
    guard(GameData_GFxDelegate::GetFactionName);
    INT FactionID = 0;
    // The arguments are read first, and the table is checked only when that succeeded. Either
    // failure ends the call before the faction lookup.
    if (!ReadArgs(Params, FactionID) || !HasFactions())
        return;
    if (const FQvFactionData* Faction = GQvGameData->GetFactionData(FactionID))
        Reply(Params, GameDataText(Faction->Name), GAME_DATA_DELEGATE_NAME(GetFactionName));
    unguard;
}

void GameData_GFxDelegate::GetHuntingZoneData(const FxDelegateArgs& Params)
{
    guard(GameData_GFxDelegate::GetHuntingZoneData);
    INT ZoneID = 0;
    if (!ReadArgs(Params, ZoneID) || !HasFactions())
        return;
    const FQvHuntingZoneData* Zone = GQvGameData->GetHuntingZoneData(ZoneID);
    // An unknown zone gets no reply, so a movie cannot tell it apart from an empty faction table
    // or unreadable arguments.
    if (!Zone)
        return;
    // World coordinates go out as doubles and keep their fraction, unlike the raid positions
    // further down, which are cut to whole numbers. The region ID passes through WORD, which keeps
    // the low 16 bits, so the movie sees a value from 0 to 65535. The quest IDs become an array of
    // the calling movie.
    Value Answer = MakeObject(Params, {
                                          {"nType", GameDataInt(Zone->Type)},
                                          {"nMinLevel", GameDataInt(Zone->MinLevel)},
                                          {"nMaxLevel", GameDataInt(Zone->MaxLevel)},
                                          {"nWorldLocX", Value(static_cast<DOUBLE>(Zone->WorldLocation.X))},
                                          {"nWorldLocY", Value(static_cast<DOUBLE>(Zone->WorldLocation.Y))},
                                          {"nWorldLocZ", Value(static_cast<DOUBLE>(Zone->WorldLocation.Z))},
                                          {"Desc", GameDataText(Zone->Description)},
                                          {"strName", GameDataText(Zone->Name)},
                                          {"nSearchZoneID", GameDataInt(Zone->SearchZoneID)},
                                          {"nRegionID", GameDataInt(static_cast<WORD>(Zone->RegionID))},
                                          {"nNpcID", GameDataInt(Zone->NpcID)},
                                          {"arrQuestIDs", IntArrayOf(Params, Zone->QuestIDs)},
                                          {"nInstantZoneID", GameDataInt(Zone->InstantZoneID)},
                                      });
    Reply(Params, Answer, GAME_DATA_DELEGATE_NAME(GetHuntingZoneData));
    unguard;
}

void GameData_GFxDelegate::GetQuestData(const FxDelegateArgs& Params)
{
    guard(GameData_GFxDelegate::GetQuestData);
    INT QuestID = 0;
    INT Level = 0;
    // Both numbers are needed because a quest entry is looked up by ID and level together. An
    // empty quest table ends the call before that lookup.
    if (!ReadArgs(Params, QuestID, Level) || GQvGameData->GetQuestTable().Num() == 0)
        return;
    const FQvQuestData* Quest = GQvGameData->GetQuestData(QuestID, Level);
    if (!Quest)
        return;
    // The member names are what the movies read, and they differ between callbacks: the zone is
    // SearchZoneID here but nSearchZoneID for hunting zones and raids. Renaming one breaks its
    // readers without a compile error.
    Value Answer = MakeObject(Params, {
                                          {"Name", GameDataText(Quest->Name)},
                                          {"SubName", GameDataText(Quest->SubName)},
                                          {"Description", GameDataText(Quest->Description)},
                                          {"StartNpcIDs", IntArrayOf(Params, Quest->StartNpcIDs)},
                                          {"StartNpcX", Value(static_cast<DOUBLE>(Quest->StartNpcLocation.X))},
                                          {"StartNpcY", Value(static_cast<DOUBLE>(Quest->StartNpcLocation.Y))},
                                          {"StartNpcZ", Value(static_cast<DOUBLE>(Quest->StartNpcLocation.Z))},
                                          {"SearchZoneID", GameDataInt(Quest->ZoneID)},
                                          {"FactionID", GameDataInt(Quest->FactionID)},
                                      });
    Reply(Params, Answer, GAME_DATA_DELEGATE_NAME(GetQuestData));
    unguard;
}

void GameData_GFxDelegate::GetNpcData(const FxDelegateArgs& Params)
{
    guard(GameData_GFxDelegate::GetNpcData);
    INT NpcID = 0;
    if (!ReadArgs(Params, NpcID))
        return;
    const FQvNpcData* Npc = GQvGameData->GetNpcData(NpcID);
    // No reply for an unknown NPC; the pointer is dereferenced for each member below, so this test
    // must stay ahead of them.
    if (!Npc)
        return;
    // The properties are stored as WORD and widened to INT on the way, which is why they go
    // through WordArrayOf.
    Value Answer = MakeObject(Params, {
                                          {"Name", GameDataText(Npc->Name)},
                                          {"NickName", GameDataText(Npc->Nick)},
                                          {"ClassName", GameDataText(Npc->PawnClassName)},
                                          {"NpcProperty", WordArrayOf(Params, Npc->Properties)},
                                      });
    Reply(Params, Answer, GAME_DATA_DELEGATE_NAME(GetNpcData));
    unguard;
}

void GameData_GFxDelegate::GetMSData(const FxDelegateArgs& Params)
{
    guard(GameData_GFxDelegate::GetMSData);
    INT SkillID = 0;
    INT Level = 0;
    INT SubLevel = 0;
    if (!ReadArgs(Params, SkillID, Level, SubLevel))
        return;
    // ID, level and sublevel together select the entry, so two sublevels of one skill can answer
    // with different texts.
    const FQvMagicSkillData* Skill = GQvGameData->GetMSData(SkillID, Level, SubLevel);
    if (!Skill)
        return;
    // The skill composes these three texts on request and writes them into the strings given, so
    // the calls have to run before the answer object reads them. The name and icon fields are
    // taken from the entry directly.
    FString Description;
    FString EnchantName;
    FString EnchantDescription;
    Skill->MakeDescription(Description);
    Skill->MakeEnchantName(EnchantName);
    Skill->MakeEnchantDescription(EnchantDescription);
    Value Answer = MakeObject(Params, {
                                          {"Name", Value(Skill->GetName())},
                                          {"IconName", GameDataText(Skill->TexName)},
                                          {"IconPanel", GameDataText(Skill->IconPanel)},
                                          {"Description", GameDataText(Description)},
                                          {"EnchantName", GameDataText(EnchantName)},
                                          {"EnchantDescription", GameDataText(EnchantDescription)},
                                      });
    Reply(Params, Answer, GAME_DATA_DELEGATE_NAME(GetMSData));
    unguard;
}

void GameData_GFxDelegate::GetExceptionLocInfo(const FxDelegateArgs& Params)
{
    guard(GameData_GFxDelegate::GetExceptionLocInfo);
    INT X = 0;
    INT Y = 0;
    INT Z = 0;
    if (!ReadExactArgs(Params, X, Y, Z))
        return;
    // Filled through the reference by FindExceptionLocation, and sent only when a place was found.
    INT Continent = 0;
    const FQvExceptLocData* Place = FindExceptionLocation(X, Y, Z, Continent);
    // Both outcomes are answered. A movie that gets bIsExceptionLoc false knows the location is
    // ordinary, whereas unreadable arguments bring no reply. The position and continent are
    // present only in the true case.
    Value Answer = Place ? MakeObject(Params, {
                                                  {"bIsExceptionLoc", Value(true)},
                                                  {"nPosX", GameDataInt(Place->MinimapX)},
                                                  {"nPosY", GameDataInt(Place->MinimapY)},
                                                  {"nContinent", GameDataInt(Continent)},
                                              })
                         : MakeObject(Params, {{"bIsExceptionLoc", Value(false)}});
    Reply(Params, Answer, GAME_DATA_DELEGATE_NAME(GetExceptionLocInfo));
    unguard;
}

// Works in two steps: the zone map table turns the location into an ID and reports the continent
// through the reference, then the ID is turned into its entry. Callers must test the result for
// null before using it.
const FQvExceptLocData* GameData_GFxDelegate::FindExceptionLocation(INT X, INT Y, INT Z, INT& Continent)
{
    const FQvZoneMapTable& Maps = GQvGameData->GetZoneMapTable();
    return Maps.GetExceptLoc(Maps.GetExceptLocID(X, Y, Z, Continent, 1));
}

void GameData_GFxDelegate::GetZoneNameInfoNum(const FxDelegateArgs& Params)
{
    guard(GameData_GFxDelegate::GetZoneNameInfoNum);
    // The number of zones bounds the index of GetZoneNameInfoByIndex: with 40 zones the valid
    // indices are 0 to 39.
    Reply(Params, GameDataInt(GQvGameData->GetZoneMapTable().GetZones().Num()), GAME_DATA_DELEGATE_NAME(GetZoneNameInfoNum));
    unguard;
}

void GameData_GFxDelegate::GetZoneNameInfoByIndex(const FxDelegateArgs& Params)
{
    guard(GameData_GFxDelegate::GetZoneNameInfoByIndex);
    INT Index = 0;
    if (!ReadExactArgs(Params, Index))
        return;
    // Held by reference because the address of an element is passed on below; a copy would cost
    // the whole table on every call.
    const TArray<FQvZoneMapData>& Zones = GQvGameData->GetZoneMapTable().GetZones();
    // An index outside the array is answered with nID -1 instead of silence, so a movie that steps
    // past the end gets a clear stop mark.
    Reply(Params, ZoneObject(Params, Zones.IsValidIndex(Index) ? &Zones[Index] : nullptr),
          GAME_DATA_DELEGATE_NAME(GetZoneNameInfoByIndex));
    unguard;
}

void GameData_GFxDelegate::GetZoneNameInfoByID(const FxDelegateArgs& Params)
{
    guard(GameData_GFxDelegate::GetZoneNameInfoByID);
    INT MapIndex = 0;
    // The number is a key for FindZone, the same lookup GetZoneNameInfoByLocation makes with the
    // key it computes. A key without a zone is answered with nID -1.
    if (ReadExactArgs(Params, MapIndex))
        Reply(Params, ZoneObject(Params, GQvGameData->GetZoneMapTable().FindZone(MapIndex)),
              GAME_DATA_DELEGATE_NAME(GetZoneNameInfoByID));
    unguard;
}

void GameData_GFxDelegate::GetZoneNameInfoByLocation(const FxDelegateArgs& Params)
{
    guard(GameData_GFxDelegate::GetZoneNameInfoByLocation);
    INT X = 0;
    INT Y = 0;
    INT Z = 0;
    if (!ReadExactArgs(Params, X, Y, Z))
        return;
    const FQvZoneMapTable& Maps = GQvGameData->GetZoneMapTable();
    // A negative key means that no zone covers the location. FindZone is then skipped and the null
    // leads to the nID -1 answer.
    const INT Key = Maps.GetZoneKey(X, Y, Z);
    Reply(Params, ZoneObject(Params, Key >= 0 ? Maps.FindZone(Key) : nullptr),
          GAME_DATA_DELEGATE_NAME(GetZoneNameInfoByLocation));
    unguard;
}

void GameData_GFxDelegate::GetCastleNameInfo(const FxDelegateArgs& Params)
{
    guard(GameData_GFxDelegate::GetCastleNameInfo);
    INT CastleID = 0;
    if (!ReadExactArgs(Params, CastleID))
        return;
    // The name decides whether the castle exists for this callback: without it there is no reply.
    // The location text is optional and becomes empty when missing.
    const FString* Name = GQvGameData->FindTableName(QVNAMES_Castle, CastleID);
    if (!Name)
        return;
    const FString* Location = GQvGameData->FindTableName(QVNAMES_CastleLocation, CastleID);
    Value Answer = MakeObject(Params, {
                                          {"szName", GameDataText(*Name)},
                                          {"szLoc", GameDataText(Location ? *Location : FString())},
                                          {"nRegionID", GameDataInt(GQvGameData->GetCastleRegionID(CastleID))},
                                      });
    Reply(Params, Answer, GAME_DATA_DELEGATE_NAME(GetCastleNameInfo));
    unguard;
}

void GameData_GFxDelegate::GetMinimapRegionInfo(const FxDelegateArgs& Params)
{
    guard(GameData_GFxDelegate::GetMinimapRegionInfo);
    INT RegionID = 0;
    if (!ReadExactArgs(Params, RegionID))
        return;
    const FQvMinimapRegionData* Region = GQvGameData->GetMinimapRegionData(RegionID);
    // An unknown region gets no reply, and the entry may be read only after this test.
    if (!Region)
        return;
    // The position is sent as X and Y without a height, because it places an icon on a flat map.
    // The description offsets are sent as stored, so adding them to a position is left to the
    // movie.
    Value Answer = MakeObject(Params, {
                                          {"szIconNormal", GameDataText(Region->TexNormal)},
                                          {"szIconOver", GameDataText(Region->TexOver)},
                                          {"szIconPushed", GameDataText(Region->TexPushed)},
                                          {"nWorldLocX", GameDataInt(Region->WorldX)},
                                          {"nWorldLocY", GameDataInt(Region->WorldY)},
                                          {"nIconWidth", GameDataInt(Region->Width)},
                                          {"nIconHeight", GameDataInt(Region->Height)},
                                          {"nDescOffsetX", GameDataInt(Region->DescOffsetX)},
                                          {"nDescOffsetY", GameDataInt(Region->DescOffsetY)},
                                          {"szDescFontName", GameDataText(Region->DescFontName)},
                                      });
    Reply(Params, Answer, GAME_DATA_DELEGATE_NAME(GetMinimapRegionInfo));
    unguard;
}

void GameData_GFxDelegate::GetRaidInfoNum(const FxDelegateArgs& Params)
{
    guard(GameData_GFxDelegate::GetRaidInfoNum);
    INT Count = 0;
    // The comparison adds 1 for a used slot and 0 for an unused one, so the result is the number
    // of used slots, not the highest index.
    for (INT Index = 0; Index < RaidSlotCount; ++Index)
        Count += RaidSlot(Index) != nullptr;
    Reply(Params, GameDataInt(Count), GAME_DATA_DELEGATE_NAME(GetRaidInfoNum));
    unguard;
}

void GameData_GFxDelegate::GetRaidInfoByIndex(const FxDelegateArgs& Params)
{
    guard(GameData_GFxDelegate::GetRaidInfoByIndex);
    INT Index = 0;
    if (!ReadExactArgs(Params, Index))
        return;
    // The index is a slot number, not a position among the used slots. With slots 0, 1 and 5 in
    // use the count is 3, index 2 gets no reply and index 5 gives the third raid.
    const FQvRaidData* Raid = RaidSlot(Index);
    if (!Raid)
        return;
    // The coordinates are cut toward zero to whole numbers: -1200.9 is sent as -1200.
    Value Answer = MakeObject(Params, {
                                          {"nRaidNPCID", GameDataInt(Raid->MonsterID)},
                                          {"nLevel", GameDataInt(Raid->MonsterLevel)},
                                          {"nSearchZoneID", GameDataInt(Raid->MonsterZone)},
                                          {"nLocX", GameDataInt(static_cast<INT>(Raid->Location.X))},
                                          {"nLocY", GameDataInt(static_cast<INT>(Raid->Location.Y))},
                                          {"nLocZ", GameDataInt(static_cast<INT>(Raid->Location.Z))},
                                          {"nMinLevel", GameDataInt(Raid->RecommendMinLevel)},
                                          {"nMaxLevel", GameDataInt(Raid->RecommendMaxLevel)},
                                      });
    Reply(Params, Answer, GAME_DATA_DELEGATE_NAME(GetRaidInfoByIndex));
    unguard;
}
