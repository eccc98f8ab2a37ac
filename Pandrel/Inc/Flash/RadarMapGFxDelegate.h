// RadarMap_GFxDelegate: the callback set (handler id 24) of the Flash radar and town-map movies.
// Its callbacks read the game data, the quest records, the player, the camera, the game clock and
// the objects around the player, and answer one value each; none sends a request or raises an
// event. A call without a movie, with too few arguments or with an argument that is not a number
// answers nothing. Object answers are arrays filled by member name, as the movies read them.
#pragma once

#include "Flash/FxDelegate.h"

class FString;

class PANDREL_API RadarMap_GFxDelegate : public FxDelegateHandler
{
public:
    // 16-bit rotation units of one turn, and of a quarter turn.
    static constexpr INT YawUnitsPerTurn = 65536;
    static constexpr INT YawQuarterTurn = 16384;

    void Accept(CallbackProcessor& Processor) override;

    // The objects of a type around the player: one object per record at the record's index, the
    // player's own index left empty.
    static void RequestObjectAround(const FxDelegateArgs& Params);
    // {"CameraDegree", "PCDegree"}: the camera's and the player's heading in degrees.
    static void ComputeRotationAngle(const FxDelegateArgs& Params);
    // {"ID"}: the NPC the quest starts at for the player (0 for none).
    static void FindQuestStartNPCID(const FxDelegateArgs& Params);
    static void RequestCurrentZoneInfo(const FxDelegateArgs& Params);
    // The town-map texture of the zone of a position, when the position lies on a zone map.
    static void HasTownMap(const FxDelegateArgs& Params);
    static void CheckExceptionalLocation(const FxDelegateArgs& Params);
    // {"HasTownMap", "inTownX", "inTownY"}: the zone map of the player's position, and the
    // argument position on it.
    static void ComputeLocationInTownMap(const FxDelegateArgs& Params);
    static void RequestTargetQuestNPCName(const FxDelegateArgs& Params);
    static void RequestNPCScriptData(const FxDelegateArgs& Params);
    // {"GameHour", "GameMinute"}: the game clock.
    static void RequestCurrentTimeInfo(const FxDelegateArgs& Params);
    // The circles a quest marks on the map.
    static void GetQuestCircleInfo(const FxDelegateArgs& Params);

    // The zone map key of a world position: 0 off every zone map and for a zone whose map record
    // has no town map; the key otherwise, with the town map's texture in TownMap (left as it was
    // when the key has no record).
    static INT GetZoneKey(INT X, INT Y, INT Z, FString& TownMap);
};
