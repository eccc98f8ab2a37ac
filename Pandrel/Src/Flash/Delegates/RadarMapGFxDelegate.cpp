// The radar and town-map callback set.
#include "GlobalDelegateSupport.h"

#include "GameData.h"
#include "GameEngine.h"
#include "PlayerController.h"
#include "UserRecord.h"
#include "Console/NConsoleWnd.h"
#include "Flash/GameDataGFxDelegate.h"
#include "Flash/RadarMapGFxDelegate.h"
#include "GameData/NQuestDataManager.h"

using Scaleform::GFx::Value;
using namespace GlobalDelegate;

// The callback's name is turned into text and joined to the class prefix, so
// RADAR_DELEGATE_NAME(HasTownMap) gives "RadarMap_GFxDelegate::HasTownMap". The compiler does not
// compare that text with a real method, so a renamed callback needs its Reply line changed by
// hand.
#define RADAR_DELEGATE_NAME(Callback) TEXT("RadarMap_GFxDelegate::" #Callback)

namespace
{
using RadarSet = RadarMap_GFxDelegate;

// Accept hands this table to the callback processor. The text and the method beside it are
// separate entries: a new callback needs its own row here, and changing a text changes the name
// the movies must call.
const FDelegateCallback RadarCallbacks[] = {
    {"RequestObjectAround", &RadarSet::RequestObjectAround},
    {"ComputeRotationAngle", &RadarSet::ComputeRotationAngle},
    {"FindQuestStartNPCID", &RadarSet::FindQuestStartNPCID},
    {"RequestCurrentZoneInfo", &RadarSet::RequestCurrentZoneInfo},
    {"HasTownMap", &RadarSet::HasTownMap},
    {"CheckExceptionalLocation", &RadarSet::CheckExceptionalLocation},
    {"ComputeLocationInTownMap", &RadarSet::ComputeLocationInTownMap},
    {"RequestTargetQuestNPCName", &RadarSet::RequestTargetQuestNPCName},
    {"RequestNPCScriptData", &RadarSet::RequestNPCScriptData},
    {"RequestCurrentTimeInfo", &RadarSet::RequestCurrentTimeInfo},
    {"GetQuestCircleInfo", &RadarSet::GetQuestCircleInfo},
};

// An answer of the movies' form: an array whose members are set by name.
Value RadarAnswer(const FxDelegateArgs& Params, std::initializer_list<std::pair<const char*, Value>> Members)
{
    // Members set by name on an array do not become numbered elements, so a movie must read this
    // answer by member name, not by length or index.
    Value Answer = NewArray(Params);
    for (const auto& [Name, Member] : Members)
        Answer.SetMember(Name, Member);
    return Answer;
}

// The first arguments as ints, for a call that has a movie.
template <typename... T>
bool ReadRadarArgs(const FxDelegateArgs& Params, T&... Out)
{
    // The movie is tested first, so without one the arguments are not read and the caller stops
    // before it builds an answer.
    return Params.GetMovie() && ReadArgs(Params, Out...);
}

// Turns an engine yaw into degrees with the sign reversed and a quarter-turn offset. If
// YawQuarterTurn is a quarter of YawUnitsPerTurn, a yaw of 0 gives -90 and a yaw of one quarter
// turn gives -180. The result is not wrapped, so a yaw of one full turn gives -450.
DOUBLE YawDegrees(INT Yaw)
{
    return static_cast<FLOAT>(Yaw + RadarMap_GFxDelegate::YawQuarterTurn) * -360.0f *
           (1.0f / static_cast<FLOAT>(RadarMap_GFxDelegate::YawUnitsPerTurn));
}

// The start NPC of a quest with several: the first whose mark condition lets the player through.
INT StartNpcForPlayer(INT QuestID, const TArray<INT>& StartNpcIDs)
{
    // Without a player there is no race or class to test, so the search ends with 0, the same
    // answer as when no condition fits.
    const User* Player = GConsoleWnd ? GConsoleWnd->GetPlayerInfo() : nullptr;
    if (!Player)
        return 0;
    for (const INT NpcID : StartNpcIDs)
    {
        // A start NPC with no mark condition for this quest is passed over, not accepted. When
        // several conditions fit the player, the order of the quest's list decides.
        const FQvQuestMarkConditionData* Condition = GQvGameData->GetQuestMarkConditionData(QuestID, NpcID);
        if (Condition && Condition->CheckRaceThenClass(Player->Race, Player->CurrentClassID))
            return Condition->NpcID;
    }
    return 0;
}
}

void RadarMap_GFxDelegate::Accept(CallbackProcessor& Processor)
{
    AcceptCallbacks(Processor, RadarCallbacks);
}

// Finds the zone key for a world position, giving 0 where there is no zone or the zone has no town
// map. TownMap is written on the last path alone; on the others it keeps what the caller passed
// in, so callers start with an empty one.
INT RadarMap_GFxDelegate::GetZoneKey(INT X, INT Y, INT Z, FString& TownMap)
{
    const FQvZoneMapTable& Maps = GQvGameData->GetZoneMapTable();
    const INT Key = Maps.GetZoneKey(X, Y, Z);
    // INDEX_NONE becomes 0 so that callers can treat a key of 1 or more as the sign of a town map.
    if (Key == INDEX_NONE)
        return 0;
    const FQvZoneMapData* Zone = Maps.FindZone(Key);
    if (!Zone)
        return Key;
    if (!Zone->HasTownMap())
        return 0;
    TownMap = Zone->TownMapTexture;
    return Key;
}

void RadarMap_GFxDelegate::RequestObjectAround(const FxDelegateArgs& Params)
{
    // guard opens a block that unguard closes, so the two must stay paired. Early returns leave
    // from inside that block.
    guard(RadarMap_GFxDelegate::RequestObjectAround);
    INT Type = 0;
    INT First = 0;
    INT Second = 0;
    UGameEngine* Engine = ConsoleEngine();
    if (!ReadRadarArgs(Params, Type, First, Second) || !Engine)
        return;
    TArray<UGameEngine::FAroundObject> Found;
    // The two numbers arrive as ints and are passed on as floats. If nothing is found, the movie
    // still gets an empty array; a failed read or a missing engine gives no reply.
    Engine->GetObjectsAround(Type, static_cast<FLOAT>(First), static_cast<FLOAT>(Second), Found);
    Value Answer = NewArray(Params);
    for (INT Index = 0; Index < Found.Num(); ++Index)
    {
        const UGameEngine::FAroundObject& Object = Found[Index];
        // The player's own entry is left out, but the others keep the engine's index. With the
        // player at index 1 of three objects, elements 0 and 2 are set and element 1 is not, so a
        // movie must allow for a gap.
        if (Object.bIsMe)
            continue;
        Answer.SetElement(Index, MakeObject(Params, {
                                                        {"RequestType", Value(Type)},
                                                        {"ID", Value(Object.ID)},
                                                        {"Name", Value(*Object.Name)},
                                                        {"NickName", Value(*Object.NickName)},
                                                        {"X", Value(static_cast<DOUBLE>(Object.Location.X))},
                                                        {"Y", Value(static_cast<DOUBLE>(Object.Location.Y))},
                                                        {"Z", Value(static_cast<DOUBLE>(Object.Location.Z))},
                                                        {"NPCType", Value(Object.NpcType)},
                                                        {"networkType", Value(Object.CreatureKind)},
                                                    }));
    }
    Reply(Params, Answer, RADAR_DELEGATE_NAME(RequestObjectAround));
    unguard;
}

void RadarMap_GFxDelegate::ComputeRotationAngle(const FxDelegateArgs& Params)
{
    guard(RadarMap_GFxDelegate::ComputeRotationAngle);
    // The engine, its first viewport and that viewport's controller are followed one by one, and a
    // missing link ends the call without a reply.
    const UGameEngine* Engine = ConsoleEngine();
    const UViewport* Viewport = Engine ? Engine->GetFirstViewport() : nullptr;
    const AQuorvanePlayerController* Camera = Viewport ? Viewport->Actor : nullptr;
    if (!Params.GetMovie() || !Camera)
        return;
    const INT PawnYaw = Camera->bHasPawn ? Camera->PawnYaw : 0;
    // Without a pawn, PCDegree is a plain 0.0. Sending a yaw of 0 through YawDegrees would instead
    // report the quarter-turn offset as if a pawn faced that way.
    Value Answer = RadarAnswer(Params, {
                                           {"CameraDegree", Value(YawDegrees(Camera->Rotation.Yaw))},
                                           {"PCDegree", Value(Camera->bHasPawn ? YawDegrees(PawnYaw) : 0.0)},
                                       });
    Reply(Params, Answer, RADAR_DELEGATE_NAME(ComputeRotationAngle));
    unguard;
}

void RadarMap_GFxDelegate::FindQuestStartNPCID(const FxDelegateArgs& Params)
{
    guard(RadarMap_GFxDelegate::FindQuestStartNPCID);
    INT QuestID = 0;
    INT Level = 0;
    if (!ReadRadarArgs(Params, QuestID, Level))
        return;
    const FQvQuestData* Quest = NQuestDataManager::GetObj()->GetQuestData(QuestID, Level);
    // A sole start NPC is taken without testing its mark condition; the player's race and class
    // matter only from two NPCs up. An unknown quest, an empty list or no fitting NPC leaves 0,
    // which is still sent.
    INT NpcID = 0;
    if (Quest && Quest->StartNpcIDs.Num() == 1)
        NpcID = Quest->StartNpcIDs[0];
    else if (Quest && Quest->StartNpcIDs.Num() > 1)
        NpcID = StartNpcForPlayer(QuestID, Quest->StartNpcIDs);
    Reply(Params, RadarAnswer(Params, {{"ID", Value(NpcID)}}), RADAR_DELEGATE_NAME(FindQuestStartNPCID));
    unguard;
}

void RadarMap_GFxDelegate::RequestCurrentZoneInfo(const FxDelegateArgs& Params)
{
    guard(RadarMap_GFxDelegate::RequestCurrentZoneInfo);
    const INT ZoneID = GQvGameData->GetCurrentZoneID();
    // The name may be missing for a zone ID, so the reply then carries the ID with an empty text.
    // In the reply, the first star follows the pointer and the second takes the characters of the
    // FString.
    const FString* Name = GQvGameData->GetZoneNameFromID(ZoneID);
    Reply(Params, RadarAnswer(Params, {{"ZoneID", Value(ZoneID)}, {"ZoneName", Value(Name ? **Name : TEXT(""))}}),
          RADAR_DELEGATE_NAME(RequestCurrentZoneInfo));
    unguard;
}

void RadarMap_GFxDelegate::HasTownMap(const FxDelegateArgs& Params)
{
    guard(RadarMap_GFxDelegate::HasTownMap);
    INT X = 0;
    INT Y = 0;
    INT Z = 0;
    FString TownMap;
    // The town map's texture name is the whole answer. A position that yields no key gets no reply
    // at all, not an empty one.
    if (ReadRadarArgs(Params, X, Y, Z) && GetZoneKey(X, Y, Z, TownMap) > 0)
        Reply(Params, Value(*TownMap), RADAR_DELEGATE_NAME(HasTownMap));
    unguard;
}

void RadarMap_GFxDelegate::CheckExceptionalLocation(const FxDelegateArgs& Params)
{
    guard(RadarMap_GFxDelegate::CheckExceptionalLocation);
    INT X = 0;
    INT Y = 0;
    INT Z = 0;
    if (!ReadRadarArgs(Params, X, Y, Z))
        return;
    // The lookup needs somewhere to put the continent, though the answer does not use it.
    INT Continent = 0;
    const FQvExceptLocData* Place = GameData_GFxDelegate::FindExceptionLocation(X, Y, Z, Continent);
    // A movie must test bModified first, because modX and modY exist only when an exceptional
    // place was found.
    Value Answer = Place ? RadarAnswer(Params, {
                                                   {"bModified", Value(true)},
                                                   {"modX", Value(Place->MinimapX)},
                                                   {"modY", Value(Place->MinimapY)},
                                               })
                         : RadarAnswer(Params, {{"bModified", Value(false)}});
    Reply(Params, Answer, RADAR_DELEGATE_NAME(CheckExceptionalLocation));
    unguard;
}

void RadarMap_GFxDelegate::ComputeLocationInTownMap(const FxDelegateArgs& Params)
{
    guard(RadarMap_GFxDelegate::ComputeLocationInTownMap);
    INT X = 0;
    INT Y = 0;
    INT Z = 0;
    const User* Player = GConsoleWnd ? GConsoleWnd->GetPlayerInfo() : nullptr;
    if (!ReadRadarArgs(Params, X, Y, Z) || !Player || !Player->Pawn)
        return;
    const FVector& Own = Player->Pawn->Location;
    FString TownMap;
    // The zone comes from where the player's pawn stands, not from the point in the arguments.
    // That point is then placed on the map of the player's zone, even if it lies outside it.
    const INT Key = GetZoneKey(static_cast<INT>(Own.X), static_cast<INT>(Own.Y), static_cast<INT>(Own.Z), TownMap);
    const FQvZoneMapData* Zone = GQvGameData->GetZoneMapTable().FindZone(Key);
    // Both stay -1 when no zone row is found for the key.
    INT InTownX = -1;
    INT InTownY = -1;
    if (Zone)
    {
        // The origin is subtracted while both numbers are still ints, which keeps large
        // coordinates exact before the scaling. With X 1500, OriginX 1000 and Scale 0.5 the result
        // is 250; fractions are cut off toward zero.
        InTownX = static_cast<INT>(static_cast<FLOAT>(X - Zone->OriginX) * Zone->Scale);
        InTownY = static_cast<INT>(static_cast<FLOAT>(Y - Zone->OriginY) * Zone->Scale);
    }
    Value Answer = RadarAnswer(Params, {
                                           {"HasTownMap", Value(Key >= 1)},
                                           {"inTownX", Value(InTownX)},
                                           {"inTownY", Value(InTownY)},
                                       });
    Reply(Params, Answer, RADAR_DELEGATE_NAME(ComputeLocationInTownMap));
    unguard;
}

void RadarMap_GFxDelegate::RequestTargetQuestNPCName(const FxDelegateArgs& Params)
{
    guard(RadarMap_GFxDelegate::RequestTargetQuestNPCName);
    INT QuestID = 0;
    INT Level = 0;
    if (!ReadRadarArgs(Params, QuestID, Level))
        return;
    // An unknown quest and level gets no reply.
    if (const FQvQuestData* Quest = NQuestDataManager::GetObj()->GetQuestData(QuestID, Level))
        Reply(Params, Value(*Quest->TargetName), RADAR_DELEGATE_NAME(RequestTargetQuestNPCName));
    unguard;
}

void RadarMap_GFxDelegate::RequestNPCScriptData(const FxDelegateArgs& Params)
{
    guard(RadarMap_GFxDelegate::RequestNPCScriptData);
    INT NpcID = 0;
    if (!ReadRadarArgs(Params, NpcID) || NpcID <= 0)
        return;
    Value Answer = NewArray(Params);
    const FString Name = GQvGameData->GetNpcName(NpcID);
    // An NPC without a name still gets an answer, but without the npcName member. An ID of 0 or
    // less was turned away earlier with no reply.
    if (Name.Len())
        Answer.SetMember("npcName", Value(*Name));
    Reply(Params, Answer, RADAR_DELEGATE_NAME(RequestNPCScriptData));
    unguard;
}

void RadarMap_GFxDelegate::RequestCurrentTimeInfo(const FxDelegateArgs& Params)
{
    guard(RadarMap_GFxDelegate::RequestCurrentTimeInfo);
    UGameEngine* Engine = ConsoleEngine();
    if (!Params.GetMovie() || !Engine || !Engine->GetEnvManager())
        return;
    const UGameEngine::FEnvManager& Env = *Engine->GetEnvManager();
    // While the candle event is on, its fake time replaces the clock, so the movie shows the
    // event's hour.
    const DOUBLE Time = Env.GetCandleEventState() ? Env.GetFakeTime() : Env.GetClock();
    INT Hour = static_cast<INT>(Time);
    // The time is in hours with a fraction: 13.75 gives hour 13 and 0.75 * 60 = 45 minutes.
    INT Minute = static_cast<INT>((Time - Hour) * 60.0);
    // Keeps the minute at 59 or below by carrying into the hour; 13 hours and 60 minutes would
    // become 14 and 0.
    if (Minute > 59)
    {
        Minute -= 60;
        ++Hour;
    }
    Reply(Params, RadarAnswer(Params, {{"GameHour", Value(Hour)}, {"GameMinute", Value(Minute)}}),
          RADAR_DELEGATE_NAME(RequestCurrentTimeInfo));
    unguard;
}

void RadarMap_GFxDelegate::GetQuestCircleInfo(const FxDelegateArgs& Params)
{
    guard(RadarMap_GFxDelegate::GetQuestCircleInfo);
    INT QuestID = 0;
    INT Level = 0;
    if (!ReadRadarArgs(Params, QuestID, Level))
        return;
    const FQvQuestData* Quest = GQvGameData->GetQuestData(QuestID, Level);
    if (!Quest)
        return;
    // A quest without destinations sends an empty array, while an unknown quest has already
    // returned without a reply.
    Value Answer = NewArray(Params);
    for (INT Index = 0; Index < Quest->Destinations.Num(); ++Index)
    {
        const FQvQuestDestination& Circle = Quest->Destinations[Index];
        // CircleType counts from 0 while AreaSize counts from 1: a size of 3 gives 2 and a size of
        // 1 gives 0. Sizes of 0 or less also give 0, so the movie cannot tell them from 1.
        Answer.SetElement(Index, MakeObject(Params, {
                                                        {"worldX", Value(static_cast<DOUBLE>(Circle.Location.X))},
                                                        {"worldY", Value(static_cast<DOUBLE>(Circle.Location.Y))},
                                                        {"worldZ", Value(static_cast<DOUBLE>(Circle.Location.Z))},
                                                        {"CircleType", Value(Circle.AreaSize > 0 ? Circle.AreaSize - 1 : 0)},
                                                    }));
    }
    Reply(Params, Answer, RADAR_DELEGATE_NAME(GetQuestCircleInfo));
    unguard;
}
