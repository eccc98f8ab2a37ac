// The UI events of the premium shop and event receivers: the cash shop, the goods inventory,
// VIP and the lucky game, attendance and card rewards, event campaigns, the card up-down game,
// the music companion, Dazov notices, the to-do list and one-day rewards, the beauty shop and
// clan hall decorations; and the helpers that raise an event of int keys.
#pragma once

#include "Core.h"
#include "Flash/GFxParamObject.h"
#include "Window/NCParam.h"
#include "Window/UIEvent.h"

#include <initializer_list>
#include <utility>

// The cash shop.
constexpr INT CashShopTabEvent = 9011;
constexpr INT CashShopTabUnusedEvent = 9012;
constexpr INT CashShopListMarker1Event = 9013;
constexpr INT CashShopListMarker2Event = 9014;
constexpr INT CashShopNewIconEvent = 9015;
constexpr INT CashShopTabsStartEvent = 9016;
constexpr INT CashShopProductListEvent = 9020;
constexpr INT CashShopNewProductEvent = 9021;
constexpr INT CashShopListMarker0Event = 9022;
constexpr INT CashShopProductItemEvent = 9023;
constexpr INT CashShopRecentProductEvent = 9025;
constexpr INT CashShopBasketProductEvent = 9026;
constexpr INT CashShopRecentItemEvent = 9027;
constexpr INT CashShopBasketItemEvent = 9028;
constexpr INT CashShopProductInfoEvent = 9030;
constexpr INT CashShopProductInfoFlaggedEvent = 9031;
constexpr INT CashShopItemInfoEvent = 9040;
constexpr INT CashShopItemInfoFlaggedEvent = 9041;
constexpr INT CashShopGamePointEvent = 9050;
constexpr INT CashShopEventCoinEvent = 9051;
constexpr INT CashShopBuyResultEvent = 9060;
constexpr INT CashShopPresentResultEvent = 9061;
constexpr INT CashShopPremiumStateEvent = 9080;
constexpr INT CashShopFireEventEvent = 9090;
constexpr INT CashShopEventBuffEvent = 9091;
constexpr INT HalloweenEventWndEvent = 9101;
constexpr INT ChristmasEventWndEvent = 9110;
constexpr INT MinigameMyRankingEvent = 9120;
constexpr INT MinigameAllRankingEvent = 9121;
constexpr INT ValentineEventWndEvent = 9130;
constexpr INT RestartEnableNpcEvent = 9140;
constexpr INT AnniversaryEventFlashEvent = 9681;
constexpr INT InvitationEventSettingEvent = 10000;
constexpr INT InvitationEventEnergyEvent = 10001;
constexpr INT AprilEventMsg = 6041;

// The goods inventory's result (script windows only).
constexpr INT GoodsInventoryResultEvent = 5604;
constexpr INT GoodsInventoryChangedEvent = 5603;

// A byte-wide value passed in an int: its sign-extended low byte.
inline INT SignExtendByte(INT Value)
{
    return static_cast<signed char>(Value);
}

// Raises a text event of int keys in order.
inline UBOOL RaiseIntKeys(INT EventID, std::initializer_list<std::pair<const TCHAR*, INT>> Keys)
{
    NCParam Param;
    for (const auto& [Key, Value] : Keys)
        Param.AddParam(Key, Value);
    return ExecuteUIEvent(EventID, Param.GetText());
}

// Raises a Flash object event of int members in order.
inline UBOOL RaiseFlashIntMembers(INT EventID, std::initializer_list<std::pair<const char*, INT>> Members)
{
    GFxParamObject Params;
    for (const auto& [Name, Value] : Members)
        Params.AddMember(Name, Value);
    return ExecuteGFxEvent(EventID, &Params);
}
