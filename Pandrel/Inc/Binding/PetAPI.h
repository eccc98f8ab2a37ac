// UPetAPI: the pet inventory window: items moved between the player's inventory and the pet's,
// an item the pet uses, and the pet's inventory listed to the scripts. UVehicleAPI: the airship
// controls: up and down as the keyboard's bound commands, the engine's vehicle record, and the
// airship teleport.
#pragma once

#include "Binding/UIEventManager.h"

class PANDREL_API UPetAPI : public UUIEventManager
{
    DECLARE_SCRIPT_CLASS(UPetAPI, UUIEventManager)

    // (FItemID Item, int64 Count, bool): nothing below a server id or a count of 1.
    void execRequestGetItemFromPet(FFrame& Stack, void* const Result);
    // (FItemID Item, int64 Count)
    void execRequestGiveItemToPet(FFrame& Stack, void* const Result);
    void execRequestPetUseItem(FFrame& Stack, void* const Result);
    // UI event 1060, then 1070 with each item of the pet's inventory; nothing is sent.
    void execRequestPetInventoryItemList(FFrame& Stack, void* const Result);
};

class PANDREL_API UVehicleAPI : public UUIEventManager
{
    DECLARE_SCRIPT_CLASS(UVehicleAPI, UUIEventManager)

    void execAirShipMoveUp(FFrame& Stack, void* const Result);
    void execAirShipMoveDown(FFrame& Stack, void* const Result);
    // (int VehicleID): int, the vehicle's object id; 0 for a vehicle the engine does not know.
    void execGetVehicle(FFrame& Stack, void* const Result);
    // (int TeleportID): takes the airship the player steers to the teleport of the index.
    void execRequestExAirShipTeleport(FFrame& Stack, void* const Result);
};
