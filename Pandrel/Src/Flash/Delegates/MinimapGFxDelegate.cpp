// The Flash minimap's callback set: world requests and the party members' locations.
#include "GlobalDelegateSupport.h"

#include "GameEngine.h"
#include "NetworkHandler.h"
#include "Console/ClientPackets.h"
#include "Console/NConsoleWnd.h"
#include "Flash/MinimapGFxDelegate.h"
#include "GameData/NCDataManager.h"
#include "GameData/NCPartyMemberInfo.h"
#include "Handlers/ConsoleInfoCache.h"

using Scaleform::GFx::Value;
using namespace GlobalDelegate;

// Connects the Flash minimap to the game server and to the client's party data. Accept binds the
// script names; after that each callback runs on its own and keeps no state between calls. The
// world requests go out through the network handler and send nothing back to the movie from here.
// The party callback is the exception: it reads the console window's data and replies at once with
// an array of positions.
void Minimap_GFxDelegate::Accept(CallbackProcessor& Processor)
{
    Processor.Process("RequestAllCastleInfo", &RequestAllCastleInfo);
    Processor.Process("RequestAllFortressInfo", &RequestAllFortressInfo);
    Processor.Process("RequestShowAgitSiegeInfo", &RequestShowAgitSiegeInfo);
    Processor.Process("RequestSeedPhase", &RequestSeedPhase);
    Processor.Process("RequestInzoneWaitingTime", &RequestInzoneWaitingTime);
    Processor.Process("RequestRaidBossSpawnInfo", &RequestRaidBossSpawnInfo);
    Processor.Process("RequestRaidServerInfo", &RequestRaidServerInfo);
    Processor.Process("RequestCursedWeaponLocation", &RequestCursedWeaponLocation);
    Processor.Process("RequestItemAuctionStatus", &RequestItemAuctionStatus);
    Processor.Process("GetPartyMemberLocation", &GetPartyMemberLocation);
}

void Minimap_GFxDelegate::RequestAllCastleInfo(const FxDelegateArgs&)
{
    guard(Minimap_GFxDelegate::RequestAllCastleInfo);
    SendRequest(TEXT("RequestAllCastleInfo"));
    unguard;
}

void Minimap_GFxDelegate::RequestAllFortressInfo(const FxDelegateArgs&)
{
    guard(Minimap_GFxDelegate::RequestAllFortressInfo);
    SendRequest(TEXT("RequestAllFortressInfo"));
    unguard;
}

void Minimap_GFxDelegate::RequestShowAgitSiegeInfo(const FxDelegateArgs&)
{
    guard(Minimap_GFxDelegate::RequestShowAgitSiegeInfo);
    SendRequest(TEXT("RequestShowAgitSiegeInfo"));
    unguard;
}

void Minimap_GFxDelegate::RequestSeedPhase(const FxDelegateArgs&)
{
    guard(Minimap_GFxDelegate::RequestSeedPhase);
    SendRequest(TEXT("RequestSeedPhase"));
    unguard;
}

void Minimap_GFxDelegate::RequestInzoneWaitingTime(const FxDelegateArgs& Params)
{
    guard(Minimap_GFxDelegate::RequestInzoneWaitingTime);
    bool bValue = false;
    UNetworkHandler* Network = ConsoleNetwork();
    // The flag travels as a number: true sends 1, false sends 0. A wrong argument or a missing
    // network handler drops the request.
    if (ReadExactArgs(Params, bValue) && Network)
        Network->RequestWithValue(TEXT("RequestInzoneWaitingTime"), bValue ? 1 : 0);
    unguard;
}

void Minimap_GFxDelegate::RequestRaidBossSpawnInfo(const FxDelegateArgs& Params)
{
    guard(Minimap_GFxDelegate::RequestRaidBossSpawnInfo);
    UNetworkHandler* Network = ConsoleNetwork();
    // The count is checked before Params[0] is touched, and the array type before its size is
    // asked for.
    if (Params.GetArgCount() != 1 || !Params[0].IsArray() || !Network)
        return;
    qv::C_EX_RAID_BOSS_SPAWN_INFO Packet;
    for (INT Index = 0; Index < Params[0].GetArraySize(); ++Index)
    {
        Value Element;
        INT BossID = 0;
        // An element that cannot be fetched or converted is skipped without ending the loop: if
        // the second of three fails, the packet carries the first and third IDs, in that order.
        if (Params[0].GetElement(Index, &Element) && GFxValueToInt(Element, BossID))
            Packet.Ids.AddItem(BossID);
    }
    // This is outside the loop, so one packet carries all the IDs, and an empty array still sends
    // a packet with no IDs.
    Network->SendPacket(TEXT("RequestRaidBossSpawnInfo"), Packet);
    unguard;
}

void Minimap_GFxDelegate::RequestRaidServerInfo(const FxDelegateArgs&)
{
    guard(Minimap_GFxDelegate::RequestRaidServerInfo);
    SendRequest(TEXT("RequestRaidServerInfo"));
    unguard;
}

void Minimap_GFxDelegate::RequestCursedWeaponLocation(const FxDelegateArgs&)
{
    guard(Minimap_GFxDelegate::RequestCursedWeaponLocation);
    SendRequest(TEXT("RequestCursedWeaponLocation"));
    unguard;
}

void Minimap_GFxDelegate::RequestItemAuctionStatus(const FxDelegateArgs&)
{
    guard(Minimap_GFxDelegate::RequestItemAuctionStatus);
    SendRequest(TEXT("RequestItemAuctionStatus"));
    unguard;
}

void Minimap_GFxDelegate::GetPartyMemberLocation(const FxDelegateArgs& Params)
{
    guard(Minimap_GFxDelegate::GetPartyMemberLocation);
    // The array and its objects belong to the calling movie, so without one there is nothing to
    // build or answer.
    if (!Params.GetMovie())
        return;
    Value Members = NewArray(Params);
    const NCDataManager* Data = GConsoleWnd ? GConsoleWnd->GetDataManager() : nullptr;
    const TMap<INT, PartyInfo*>* Locations = GConsoleWnd ? GConsoleWnd->GetPartyInfoMap() : nullptr;
    // When the console window, its data manager or the party map is missing, the loop is skipped
    // and the movie receives an empty array.
    if (Data && Locations)
    {
        for (const auto& Entry : *Locations)
        {
            const PartyInfo* Member = Entry.Value;
            // HasLocation is asked first, so members without a position cost no lookup. The
            // member's ID is the creature ID that links the map entry to its party record.
            const NCPartyMemberInfo* Info = Member->HasLocation() ? Data->GetPartyMemberInfoWithCreatureID(Member->MemberID) : nullptr;
            // A member lacking a position or a record is left out, so the array can be shorter
            // than the party and its indexes are not party slots.
            if (!Info)
                continue;
            // Two sources are joined here: the name comes from the data manager's record, the
            // coordinates from the party map's entry.
            Members.PushBack(MakeObject(Params, {{"szName", Value(*Info->Name.GetRealName())},
                                                 {"nLocX", Value(Member->X)},
                                                 {"nLocY", Value(Member->Y)},
                                                 {"nLocZ", Value(Member->Z)}}));
        }
    }
    Reply(Params, Members, TEXT("Minimap_GFxDelegate::GetPartyMemberLocation"));
    unguard;
}
