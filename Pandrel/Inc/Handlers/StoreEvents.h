// The UI events of the multisell, private store and private market receivers.
#pragma once

#include "Core.h"

// Multisell lists: each event has a second id (one more) for lists of the other variant.
inline constexpr INT MultiSellListBeginEvent = 2530;
inline constexpr INT MultiSellListEntryEvent = 2535;
inline constexpr INT MultiSellListItemAEvent = 2540;
inline constexpr INT MultiSellListItemBEvent = 2550;
inline constexpr INT MultiSellListEndEvent = 2560;
inline constexpr INT MultiSellResultEvent = 2565;
// Private stores.
inline constexpr INT PrivateStoreListStartEvent = 2120;
inline constexpr INT PrivateStoreItemEvent = 2130;
inline constexpr INT PrivateStoreBuyingResultEvent = 10220;
inline constexpr INT PrivateStoreSellingResultEvent = 10221;
// The calculator item's notice.
inline constexpr INT CalculatorEvent = 1700;
inline constexpr INT CalculatorClassID = 4393;
