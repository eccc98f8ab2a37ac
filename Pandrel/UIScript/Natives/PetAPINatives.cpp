// The natives of UPetAPI (the pet inventory window) and of UVehicleAPI (the airship controls and
// the airship teleport).
#include "Binding/PetAPI.h"

#include "Binding/RequestNative.h"
#include "Binding/ScriptStructsItem.h"
#include "GameData/NCDataManager.h"
#include "Handlers/ItemEvents.h"
#include "Window/NWndUtil.h"
#include "Window/UIEvent.h"

// Moves items between the player and the pet, uses pet items, reports the pet's inventory and
// steers the airship. The two move natives check the item, pack the values into a QvParamStack and
// hand it to the console, so the push order is part of the request. The inventory native answers
// through UI events, not a return value. Climbing and sinking run as named shortcut commands,
// while the teleport is a direct console request.
IMPLEMENT_SCRIPT_CLASS(UPetAPI)
IMPLEMENT_SCRIPT_CLASS(UVehicleAPI)

IMPLEMENT_SCRIPT_NATIVE(UPetAPI, RequestGetItemFromPet)
IMPLEMENT_SCRIPT_NATIVE(UPetAPI, RequestGiveItemToPet)
IMPLEMENT_SCRIPT_NATIVE(UPetAPI, RequestPetInventoryItemList)
IMPLEMENT_SCRIPT_NATIVE(UPetAPI, RequestPetUseItem)
IMPLEMENT_SCRIPT_NATIVE(UVehicleAPI, AirShipMoveDown)
IMPLEMENT_SCRIPT_NATIVE(UVehicleAPI, AirShipMoveUp)
IMPLEMENT_SCRIPT_NATIVE(UVehicleAPI, GetVehicle)
IMPLEMENT_SCRIPT_NATIVE(UVehicleAPI, RequestExAirShipTeleport)

namespace
{
// An item and count that may move: a server id and a count of 1 or more.
UBOOL IsPetMove(const FItemID& Item, SQWORD Count)
{
    // Both tests must hold: server id 5 with count 0 is refused, and so is server id 0 with count
    // 10. The callers then return without sending anything or telling the script.
    return Item.ServerID >= 1 && Count >= 1;
}

// The airship commands run as the keyboard runs its bound commands (none while they are locked).
void RunAirShipCommand(FFrame& Stack, const TCHAR* Command)
{
    // Both callers pass a string literal, so the captured pointer stays valid for as long as the
    // lambda may need it.
    RunConsoleRequest<>(Stack, [Command](NConsoleWnd& Console) { Console.ExecuteShortcutCommand(Command, 0, 0.0); });
}
}

void UPetAPI::execRequestGetItemFromPet(FFrame& Stack, void* const)
{
    guard(UPetAPI::execRequestGetItemFromPet);
    RunConsoleRequest<FItemID, FINT64, UBOOL>(
        Stack, [](NConsoleWnd& Console, const FItemID& Item, const FINT64& Count, UBOOL bFlag) {
            if (!IsPetMove(Item, Count.Get()))
                return;
            // The order is id, count, flag. The count is pushed as the full 64-bit value, while
            // the two INTs go through PushInt.
            QvParamStack Values;
            PushInt(Values, Item.ServerID);
            Values.PushBack(Count.Get());
            // UBOOL is an integer type, so any nonzero value from the script is reduced to 1
            // before it is sent.
            PushInt(Values, bFlag ? 1 : 0);
            Console.RequestGetItemFromPet(Values);
        });
    unguard;
}

void UPetAPI::execRequestGiveItemToPet(FFrame& Stack, void* const)
{
    guard(UPetAPI::execRequestGiveItemToPet);
    RunConsoleRequest<FItemID, FINT64>(Stack, [](NConsoleWnd& Console, const FItemID& Item, const FINT64& Count) {
        if (!IsPetMove(Item, Count.Get()))
            return;
        // The same layout as taking an item back, but without the trailing flag.
        QvParamStack Values;
        PushInt(Values, Item.ServerID);
        Values.PushBack(Count.Get());
        Console.RequestGiveItemToPet(Values);
    });
    unguard;
}

void UPetAPI::execRequestPetUseItem(FFrame& Stack, void* const)
{
    guard(UPetAPI::execRequestPetUseItem);
    RunConsoleRequest<FItemID>(Stack, [](NConsoleWnd& Console, const FItemID& Item) {
        if (Item.ServerID >= 1)
            Console.RequestPetUseItem(Item.ServerID);
    });
    unguard;
}

void UPetAPI::execRequestPetInventoryItemList(FFrame& Stack, void* const)
{
    guard(UPetAPI::execRequestPetInventoryItemList);
    RunConsoleRequest<>(Stack, [](NConsoleWnd& Console) {
        // The list event goes out before any item and carries no text. It is raised even when the
        // pet holds nothing or there is no data manager, so a script sees it on every request.
        ExecuteUIEvent(PetInventoryListEvent, FString());
        const NCDataManager* Data = Console.GetDataManager();
        // The count is read afresh at each step: a script may change the inventory on an event.
        for (INT Index = 0; Data && Index < Data->PetInventoryGetCount(); ++Index)
        {
            const NCItem* Item = Data->PetInventoryGetNth(Index);
            // A null entry is skipped without ending the walk: with entries 0 and 2 filled and 1
            // null, two add events are raised.
            if (!Item)
                continue;
            // A new NCParam for each item keeps one item's values out of the next item's text.
            NCParam Param;
            NWndUtil::NCItemToNCParam(Item, Param);
            ExecuteUIEvent(PetInventoryAddEvent, Param.GetText());
        }
    });
    unguard;
}

void UVehicleAPI::execAirShipMoveUp(FFrame& Stack, void* const)
{
    guard(UVehicleAPI::execAirShipMoveUp);
    RunAirShipCommand(Stack, TEXT("MoveUpAirship"));
    unguard;
}

void UVehicleAPI::execAirShipMoveDown(FFrame& Stack, void* const)
{
    guard(UVehicleAPI::execAirShipMoveDown);
    RunAirShipCommand(Stack, TEXT("MoveDownAirship"));
    unguard;
}

void UVehicleAPI::execGetVehicle(FFrame& Stack, void* const Result)
{
    guard(UVehicleAPI::execGetVehicle);
    const INT VehicleID = ReadParam<INT>(Stack);
    FinishParams(Stack);
    const FQvVehicleData* Vehicle = GConsoleWnd ? GConsoleWnd->GetVehicleData(VehicleID) : nullptr;
    // Gives the script the record's ObjectID, or 0 when there is no console or no record for this
    // id.
    ReturnValue<INT>(Result, Vehicle ? Vehicle->ObjectID : 0);
    unguard;
}

void UVehicleAPI::execRequestExAirShipTeleport(FFrame& Stack, void* const)
{
    guard(UVehicleAPI::execRequestExAirShipTeleport);
    RunConsoleRequest<INT>(Stack, [](NConsoleWnd& Console, INT TeleportID) { Console.RequestExAirShipTeleport(TeleportID); });
    unguard;
}
