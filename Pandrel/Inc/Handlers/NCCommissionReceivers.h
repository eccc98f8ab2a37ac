// NCCommissionReceivers: the console's commission trade receivers
// (Handlers/Items/NConsoleWndFeatureRequests.cpp), as the engine calls them through the receiver
// registry. A registered item's line comes as the fields of the server's record: its commission
// id and price, its item type, period type and expiry, the seller (list lines only) and the item.
#pragma once

#include "Core.h"
#include "Binding/Package.h"

class NConsoleWnd;
struct ItemSlotRecord;

class PANDREL_API NCCommissionReceivers
{
public:
    static void ShowCommission(NConsoleWnd& Console, INT Result);
    static void ResponseCommissionRegistrableItemCnt(NConsoleWnd& Console, INT Count);
    static void ResponseCommissionRegistrableItemList(NConsoleWnd& Console, const ItemSlotRecord& Item);
    static void ResponseCommissionInfo(NConsoleWnd& Console, INT Result, INT ClassID, SQWORD PrePrice, SQWORD Amount,
                                       INT Period);
    static void ResponseCommissionListStart(NConsoleWnd& Console, INT MoreThanMax, INT ItemCount, INT ListType);
    static void ResponseCommissionListEachItem(NConsoleWnd& Console, SQWORD CommissionDBId, SQWORD CommissionPrice,
                                               INT CommissionItemType, INT PeriodType, INT ExpireTime,
                                               const FString& SellerName, const ItemSlotRecord& Item);
    static void ResponseCommissionListSearchFail(NConsoleWnd& Console, INT ErrorMsg);
    static void ResponseCommissionBuyInfo(NConsoleWnd& Console, SQWORD CommissionDBId, SQWORD CommissionPrice,
                                          INT CommissionItemType, const ItemSlotRecord& Item);
    static void ResponseCommissionBuyItem(NConsoleWnd& Console, INT Result, INT Enchant, INT ClassID, SQWORD Amount);
    static void ResponseCommissionDelete(NConsoleWnd& Console, INT Result);
    static void ResponseCommissionRegister(NConsoleWnd& Console, INT Result, INT MsgId);
    static void CommissionCloseWindow(NConsoleWnd& Console);
    static void CommissionRegisterWindowClose(NConsoleWnd& Console);
};
