// The UI events of the item receivers (inventory, pet inventory, warehouse and freight, shops,
// trade, enchanting and special items), and the item-event helpers they share.
#pragma once

#include "Core.h"
#include "ItemRecords.h"

// The inventory and the pet's inventory.
inline constexpr INT InventoryListStartEvent = 2570;
inline constexpr INT InventoryListOpenEvent = 2580;
inline constexpr INT InventoryItemAddEvent = 2600;
inline constexpr INT InventoryItemUpdateEvent = 2610;
inline constexpr INT InventoryListEndEvent = 2620;
inline constexpr INT StorageMaxCountEvent = 2070;
inline constexpr INT ZoneTitleEvent = 2420;
inline constexpr INT PetInventoryListEvent = 1060;
inline constexpr INT PetInventoryAddEvent = 1070;
inline constexpr INT PetInventoryUpdateEvent = 1080;
// Raised with empty texts before a shop, warehouse or trade list opens.
inline constexpr INT ShopListPrepareEvent = 3280;
inline constexpr INT ItemListPrepareEvent = 2590;
// The warehouse, freight and refunds.
inline constexpr INT WarehouseOpenEvent = 2100;
inline constexpr INT WarehouseItemEvent = 2110;
inline constexpr INT WarehouseItemDeleteEvent = 2111;
inline constexpr INT PackageTargetListStartEvent = 2140;
inline constexpr INT PackageTargetEvent = 2150;
inline constexpr INT SendableListStartEvent = 2160;
inline constexpr INT SendableItemEvent = 2170;
inline constexpr INT WarehouseFailedMessage = 307;
// NPC shops (shared with the refund list) and the manor.
inline constexpr INT ShopListStartEvent = 2080;
inline constexpr INT ShopListEndEvent = 2081;
inline constexpr INT ShopItemEvent = 2090;
inline constexpr INT ManorListStartEvent = 2680;
inline constexpr INT ManorItemEvent = 2690;
// Trade between players.
inline constexpr INT TradeStartEvent = 1950;
inline constexpr INT TradeItemEvent = 1960;
inline constexpr INT TradeDoneEvent = 1970;
inline constexpr INT TradeOtherOkEvent = 1980;
inline constexpr INT TradeInventoryUpdateEvent = 1990;
inline constexpr INT TradeDemandEvent = 2000;
// Scroll enchanting.
inline constexpr INT EnchantScrollSelectEvent = 2860;
inline constexpr INT EnchantResultEvent = 2870;
inline constexpr INT EnchantTargetPutEvent = 2880;
inline constexpr INT EnchantSupportPutEvent = 2881;
inline constexpr INT EnchantScrollPutEvent = 2882;
inline constexpr INT EnchantSupportRemoveEvent = 2883;
// Compound enchanting.
inline constexpr INT CompoundPushOneOkEvent = 9760;
inline constexpr INT CompoundPushOneFailEvent = 9770;
inline constexpr INT CompoundPushTwoOkEvent = 9780;
inline constexpr INT CompoundPushTwoFailEvent = 9790;
inline constexpr INT CompoundRemoveOneOkEvent = 9800;
inline constexpr INT CompoundRemoveOneFailEvent = 9810;
inline constexpr INT CompoundRemoveTwoOkEvent = 9820;
inline constexpr INT CompoundRemoveTwoFailEvent = 9830;
inline constexpr INT CompoundSuccessEvent = 9840;
inline constexpr INT CompoundFailEvent = 9850;
inline constexpr INT CompoundRetryOkEvent = 9851;
inline constexpr INT CompoundRetryFailEvent = 9852;
// Attribute enchanting.
inline constexpr INT AttributeStoneSelectEvent = 2893;
inline constexpr INT AttributeCandidateEvent = 2894;
inline constexpr INT AttributeResultEvent = 2895;
inline constexpr INT AttributeRemoveWndEvent = 2896;
inline constexpr INT AttributeRemoveItemEvent = 2897;
inline constexpr INT AttributeRemoveResultEvent = 2898;
// Locked items.
inline constexpr INT LockScrollChosenEvent = 11000;
inline constexpr INT LockResultEvent = 11010;

// Raises the event with the record's item-info keys (NWndUtil::ItemInfoToNCParam); false, and
// nothing raised, for a class id the game data has no item for.
PANDREL_API UBOOL RaiseItemEvent(INT EventID, const ItemSlotRecord& Record);
// Raises the event with one int key, or with nothing.
PANDREL_API void RaiseIntEvent(INT EventID, const TCHAR* Key, INT Value);
PANDREL_API void RaiseEmptyEvent(INT EventID);
