// The console's fishing: the Flash events of fishing started, ended and automatic fishing
// available, the equipped lure's mesh and texture for the fishing viewport, and the automatic
// fishing request.
#include "Console/NConsoleWnd.h"
#include "Flash/GFxParamObject.h"
#include "GameData/NCInventoryManager.h"
#include "GameEngine.h"
#include "Handlers/WorldEventIDs.h"
#include "ItemData.h"
#include "NetworkHandler.h"
#include "Window/UIEvent.h"

namespace
{
// The etc item type of a fishing lure.
constexpr INT FishingLureEtcItemType = 16;
}

void NConsoleWnd::OnFishing(UBOOL bStarted)
{
    guard(NConsoleWnd::OnFishing);
    GFxParamObject Params;
    ExecuteGFxEvent((bStarted & 0xFF) ? FishingStartedEvent : FishingEndedEvent, &Params);
    unguard;
}

void NConsoleWnd::OnAutoFishAvailable(UBOOL bAvailable)
{
    guard(NConsoleWnd::OnAutoFishAvailable);
    GFxParamObject Params;
    Params.AddMember("Available", (bAvailable & 0xFF) != 0);
    ExecuteGFxEvent(AutoFishAvailableEvent, &Params);
    unguard;
}

void NConsoleWnd::GetFishLureFromInventory(FName& Mesh, FName& Texture)
{
    guard(NConsoleWnd::GetFishLureFromInventory);
    Mesh = FName();
    Texture = FName();
    if (!m_pInventoryManager || !GQvItemData)
        return;
    for (INT Index = 0; Index < m_pInventoryManager->GetEquipItemCount(); ++Index)
    {
        ItemSlotRecord Item;
        if (!m_pInventoryManager->GetEquipItem(Index, Item))
            continue;
        const FQvItemDataBase* Data = GQvItemData->GetItemData(Item.ClassID);
        if (Data && Data->ItemKind == QVITEM_Etc && Data->EtcItemType == FishingLureEtcItemType)
        {
            Mesh = FName(*Data->GetMeshName(0));
            Texture = FName(*Data->GetTexName(0));
            return;
        }
    }
    unguard;
}

INT NConsoleWnd::RequestAutoFish(INT Value)
{
    guard(NConsoleWnd::RequestAutoFish);
    return m_pEngine ? m_pEngine->GetNetworkHandler()->RequestWithValue(TEXT("RequestAutoFish"), Value) : 0;
    unguard;
}
