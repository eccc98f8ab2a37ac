// Minimap_GFxDelegate: the callback set of the Flash minimap (handler id 30): requests for the
// world's castles, fortresses, clan-hall sieges, seed phase, instance-zone waiting times, raid
// bosses and servers, cursed weapons and the item auction, and the party members' locations.
#pragma once

#include "Flash/FxDelegate.h"

class PANDREL_API Minimap_GFxDelegate : public FxDelegateHandler
{
public:
    void Accept(CallbackProcessor& Processor) override;

    static void RequestAllCastleInfo(const FxDelegateArgs& Params);
    static void RequestAllFortressInfo(const FxDelegateArgs& Params);
    static void RequestShowAgitSiegeInfo(const FxDelegateArgs& Params);
    static void RequestSeedPhase(const FxDelegateArgs& Params);
    // (bool): exactly one.
    static void RequestInzoneWaitingTime(const FxDelegateArgs& Params);
    // (array of boss ids): exactly one; elements that are not ints are skipped.
    static void RequestRaidBossSpawnInfo(const FxDelegateArgs& Params);
    static void RequestRaidServerInfo(const FxDelegateArgs& Params);
    static void RequestCursedWeaponLocation(const FxDelegateArgs& Params);
    static void RequestItemAuctionStatus(const FxDelegateArgs& Params);
    // An array of {"szName", "nLocX", "nLocY", "nLocZ"} of the party members whose place is known.
    static void GetPartyMemberLocation(const FxDelegateArgs& Params);
};
