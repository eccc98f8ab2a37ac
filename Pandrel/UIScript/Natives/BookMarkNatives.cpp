// The natives of the teleport bookmark window and of the world map's requests. The bookmark
// requests and most map requests go to the engine's network object itself; listing and position
// answers come from the console's bookmark cache.
#include "Binding/WorldMapAPI.h"
#include "Binding/RequestNative.h"
#include "Binding/ScriptStructsItem.h"
#include "Console/ClientPackets.h"
#include "Handlers/NCShortcutItemManager.h"

// Carries the script's bookmark and map requests along two routes, the network object and the
// console window. Slots arrive as item ids, of which only the class id is used as the slot number.
// The bookmark natives return a bool that mostly means the call was taken, not that the server
// agreed, while the map natives return nothing. Swapping two slots also updates the local
// shortcuts, and reading a position is answered locally.
IMPLEMENT_SCRIPT_CLASS(UBookMarkAPI)
IMPLEMENT_SCRIPT_NATIVE(UBookMarkAPI, RequestBookMarkSlotInfo)
IMPLEMENT_SCRIPT_NATIVE(UBookMarkAPI, RequestSaveBookMarkSlot)
IMPLEMENT_SCRIPT_NATIVE(UBookMarkAPI, RequestModifyBookMarkSlot)
IMPLEMENT_SCRIPT_NATIVE(UBookMarkAPI, RequestChangeBookMarkSlot)
IMPLEMENT_SCRIPT_NATIVE(UBookMarkAPI, RequestDeleteBookMarkSlot)
IMPLEMENT_SCRIPT_NATIVE(UBookMarkAPI, RequestTelePortBookMark)
IMPLEMENT_SCRIPT_NATIVE(UBookMarkAPI, RequestShowBookMark)
IMPLEMENT_SCRIPT_NATIVE(UBookMarkAPI, RequestGetBookMarkPos)

IMPLEMENT_SCRIPT_CLASS(UMiniMapAPI)
IMPLEMENT_SCRIPT_NATIVE(UMiniMapAPI, RequestCursedWeaponList)
IMPLEMENT_SCRIPT_NATIVE(UMiniMapAPI, RequestCursedWeaponLocation)
IMPLEMENT_SCRIPT_NATIVE(UMiniMapAPI, RequestItemAuctionStatus)
IMPLEMENT_SCRIPT_NATIVE(UMiniMapAPI, RequestRaidServerInfo)
IMPLEMENT_SCRIPT_NATIVE(UMiniMapAPI, RequestShowAgitSiegeInfo)
IMPLEMENT_SCRIPT_NATIVE(UMiniMapAPI, RequestSeedPhase)
IMPLEMENT_SCRIPT_NATIVE(UMiniMapAPI, RequestRaidBossSpawnInfo)

namespace
{
// The longest name and tag a new bookmark may have.
constexpr INT MaxBookMarkNameLength = 64;
// Both limits are inclusive and count characters: a tag of 4 passes and one of 5 is refused.
constexpr INT MaxBookMarkTagLength = 4;

// A request without values to the network object, when there is one.
void SendPlainNetworkRequest(FFrame& Stack, const TCHAR* Operation)
{
    // The operation text alone selects the request, so a new request without values needs only a
    // new string.
    RunNetworkRequest<>(Stack, [Operation](UNetworkHandler& Network) { Network.Request(Operation); });
}

// A request of one bookmark slot to the network object; the native answers true.
void SendSlotRequest(FFrame& Stack, void* const Result, const TCHAR* Operation)
{
    // The slot number travels in the ClassID field of the item id; the server id is ignored.
    RunNetworkRequest<FItemID>(Stack, [Operation](UNetworkHandler& Network, const FItemID& Slot) {
        Network.RequestWithValue(Operation, Slot.ClassID);
    });
    // Result is written after the request and does not depend on it, so true also comes back when
    // there was no network object.
    ReturnBool(Result, true);
}
}

void UBookMarkAPI::execRequestBookMarkSlotInfo(FFrame& Stack, void* const Result)
{
    guard(UBookMarkAPI::execRequestBookMarkSlotInfo);
    SendPlainNetworkRequest(Stack, TEXT("RequestBookMarkSlotInfo"));
    ReturnBool(Result, true);
    unguard;
}

void UBookMarkAPI::execRequestSaveBookMarkSlot(FFrame& Stack, void* const Result)
{
    guard(UBookMarkAPI::execRequestSaveBookMarkSlot);
    // The parameters are read by hand here, not through RunNetworkRequest, because the length
    // check has to choose the returned value.
    const FString Name = ReadParam<FString>(Stack);
    const INT Icon = ReadParam<INT>(Stack);
    const FString Tag = ReadParam<FString>(Stack);
    FinishParams(Stack);
    // Either text over its limit refuses the whole bookmark, and nothing is sent. This is the one
    // case in which a bookmark native answers false.
    if (Name.Len() > MaxBookMarkNameLength || Tag.Len() > MaxBookMarkTagLength)
    {
        ReturnBool(Result, false);
        return;
    }
    // The values travel as a list of texts in the order name, icon, tag, so the icon number is
    // turned into text first.
    if (UNetworkHandler* Network = GetRequestNetwork())
        Network->RequestWithArguments(TEXT("RequestSaveBookMarkSlot"), {Name, appItoa(Icon), Tag});
    ReturnBool(Result, true);
    unguard;
}

void UBookMarkAPI::execRequestModifyBookMarkSlot(FFrame& Stack, void* const Result)
{
    guard(UBookMarkAPI::execRequestModifyBookMarkSlot);
    RunNetworkRequest<FItemID, FString, INT, FString>(
        Stack, [](UNetworkHandler& Network, const FItemID& Slot, const FString& Name, INT Icon, const FString& Tag) {
            // The slot number comes first in the list, and the other three follow in the same
            // order as for saving.
            Network.RequestWithArguments(TEXT("RequestModifyBookMarkSlot"),
                                         {appItoa(Slot.ClassID), Name, appItoa(Icon), Tag});
        });
    ReturnBool(Result, true);
    unguard;
}

void UBookMarkAPI::execRequestChangeBookMarkSlot(FFrame& Stack, void* const Result)
{
    guard(UBookMarkAPI::execRequestChangeBookMarkSlot);
    const FItemID First = ReadParam<FItemID>(Stack);
    const FItemID Second = ReadParam<FItemID>(Stack);
    FinishParams(Stack);
    // The request carries both slot numbers, in the script's order.
    if (UNetworkHandler* Network = GetRequestNetwork())
        Network->RequestWithValues(TEXT("RequestChangeBookMarkSlot"), First.ClassID, Second.ClassID);
    // The shortcut manager gets the same pair in the same order, so a change from slots 3 and 5
    // reaches it as 3 and 5. This step does not wait for an answer to the request, and it runs
    // even when there is no network object.
    if (NCShortcutItemManager* Shortcuts = GConsoleWnd ? GConsoleWnd->GetShortcutItemManager() : nullptr)
        Shortcuts->ModifyBookMarkID(First.ClassID, Second.ClassID);
    ReturnBool(Result, true);
    unguard;
}

void UBookMarkAPI::execRequestDeleteBookMarkSlot(FFrame& Stack, void* const Result)
{
    guard(UBookMarkAPI::execRequestDeleteBookMarkSlot);
    SendSlotRequest(Stack, Result, TEXT("RequestDeleteBookMarkSlot"));
    unguard;
}

void UBookMarkAPI::execRequestTelePortBookMark(FFrame& Stack, void* const Result)
{
    guard(UBookMarkAPI::execRequestTelePortBookMark);
    // The operation text is spelled with a small p, unlike the native's name. It is passed on as a
    // string, so the compiler would not notice a change.
    SendSlotRequest(Stack, Result, TEXT("RequestTeleportBookMark"));
    unguard;
}

void UBookMarkAPI::execRequestShowBookMark(FFrame& Stack, void* const Result)
{
    guard(UBookMarkAPI::execRequestShowBookMark);
    // Goes through the console window and not the network object, as does the position lookup
    // below.
    RunConsoleRequest<>(Stack, [](NConsoleWnd& Console) { Console.ShowBookMark(); });
    ReturnBool(Result, true);
    unguard;
}

void UBookMarkAPI::execRequestGetBookMarkPos(FFrame& Stack, void* const Result)
{
    guard(UBookMarkAPI::execRequestGetBookMarkPos);
    const FItemID Slot = ReadParam<FItemID>(Stack);
    TOutParam<FVector> Position(Stack);
    FinishParams(Stack);
    // The position comes straight from the console, so the script has it when the call returns.
    // Without a console Position is not assigned here, and the answer is still true.
    if (GConsoleWnd)
        *Position = GConsoleWnd->GetBookMarkPos(Slot.ClassID);
    ReturnBool(Result, true);
    unguard;
}

void UMiniMapAPI::execRequestCursedWeaponList(FFrame& Stack, void* const)
{
    guard(UMiniMapAPI::execRequestCursedWeaponList);
    // The two cursed weapon requests and the seed phase use the console's own methods; the other
    // map requests in this group go to the network object.
    RunConsoleRequest<>(Stack, [](NConsoleWnd& Console) { Console.RequestCursedWeaponList(); });
    unguard;
}

void UMiniMapAPI::execRequestCursedWeaponLocation(FFrame& Stack, void* const)
{
    guard(UMiniMapAPI::execRequestCursedWeaponLocation);
    RunConsoleRequest<>(Stack, [](NConsoleWnd& Console) { Console.RequestCursedWeaponLocation(); });
    unguard;
}

void UMiniMapAPI::execRequestItemAuctionStatus(FFrame& Stack, void* const)
{
    guard(UMiniMapAPI::execRequestItemAuctionStatus);
    SendPlainNetworkRequest(Stack, TEXT("RequestItemAuctionStatus"));
    unguard;
}

void UMiniMapAPI::execRequestRaidServerInfo(FFrame& Stack, void* const)
{
    guard(UMiniMapAPI::execRequestRaidServerInfo);
    SendPlainNetworkRequest(Stack, TEXT("RequestRaidServerInfo"));
    unguard;
}

void UMiniMapAPI::execRequestShowAgitSiegeInfo(FFrame& Stack, void* const)
{
    guard(UMiniMapAPI::execRequestShowAgitSiegeInfo);
    SendPlainNetworkRequest(Stack, TEXT("RequestShowAgitSiegeInfo"));
    unguard;
}

void UMiniMapAPI::execRequestSeedPhase(FFrame& Stack, void* const)
{
    guard(UMiniMapAPI::execRequestSeedPhase);
    RunConsoleRequest<>(Stack, [](NConsoleWnd& Console) { Console.RequestSeedPhase(); });
    unguard;
}

void UMiniMapAPI::execRequestRaidBossSpawnInfo(FFrame& Stack, void* const)
{
    guard(UMiniMapAPI::execRequestRaidBossSpawnInfo);
    // The array is declared as an out parameter by the script but is only read here.
    TOutParam<TArray<INT>> BossIDs(Stack);
    FinishParams(Stack);
    // The network is looked up after FinishParams, so leaving early keeps the script stack in
    // order.
    UNetworkHandler* Network = GetRequestNetwork();
    if (!Network)
        return;
    // The ids are copied in the script's order, duplicates included. An empty array still sends a
    // packet, one without ids.
    qv::C_EX_RAID_BOSS_SPAWN_INFO Packet;
    for (const INT ID : *BossIDs)
        Packet.Ids.AddItem(ID);
    Network->SendPacket(TEXT("RequestRaidBossSpawnInfo"), Packet);
    unguard;
}
