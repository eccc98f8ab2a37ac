// The feature script classes of the teleport bookmark window (UBookMarkAPI) and of the world
// map's requests (UMiniMapAPI). They keep no state. Source: UIScript/Natives/BookMarkNatives.cpp.
#pragma once

#include "Binding/UIEventManager.h"

class PANDREL_API UBookMarkAPI : public UUIEventManager
{
    DECLARE_SCRIPT_CLASS(UBookMarkAPI, UUIEventManager)

    // The bookmark requests go to the engine's network object itself. A bookmark slot is the
    // class id of the script's item id.
    void execRequestBookMarkSlotInfo(FFrame& Stack, void* const Result);
    // A name of more than 64 characters or a tag of more than 4 is refused (false).
    void execRequestSaveBookMarkSlot(FFrame& Stack, void* const Result);
    void execRequestModifyBookMarkSlot(FFrame& Stack, void* const Result);
    // Also swaps the two slots in the bookmark shortcuts.
    void execRequestChangeBookMarkSlot(FFrame& Stack, void* const Result);
    void execRequestDeleteBookMarkSlot(FFrame& Stack, void* const Result);
    void execRequestTelePortBookMark(FFrame& Stack, void* const Result);
    // Answered from the console's bookmark cache; nothing is sent.
    void execRequestShowBookMark(FFrame& Stack, void* const Result);
    void execRequestGetBookMarkPos(FFrame& Stack, void* const Result);
};

class PANDREL_API UMiniMapAPI : public UObject
{
    DECLARE_SCRIPT_CLASS(UMiniMapAPI, UObject)

    void execRequestCursedWeaponList(FFrame& Stack, void* const Result);
    void execRequestCursedWeaponLocation(FFrame& Stack, void* const Result);
    void execRequestItemAuctionStatus(FFrame& Stack, void* const Result);
    void execRequestRaidServerInfo(FFrame& Stack, void* const Result);
    void execRequestShowAgitSiegeInfo(FFrame& Stack, void* const Result);
    void execRequestSeedPhase(FFrame& Stack, void* const Result);
    // The boss ids in the script's order, in one client packet.
    void execRequestRaidBossSpawnInfo(FFrame& Stack, void* const Result);
};
