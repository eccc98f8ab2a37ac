// The feature script classes of the item auction (UAuctionAPI) and of the consignment sale
// (UConsignmentSaleAPI). They keep no state. Source: UIScript/Natives/MarketNatives.cpp.
#pragma once

#include "Binding/UIEventManager.h"

class PANDREL_API UAuctionAPI : public UObject
{
    DECLARE_SCRIPT_CLASS(UAuctionAPI, UObject)

    void execRequestInfoItemAuction(FFrame& Stack, void* const Result);
    void execRequestBidItemAuction(FFrame& Stack, void* const Result);
};

class PANDREL_API UConsignmentSaleAPI : public UObject
{
    DECLARE_SCRIPT_CLASS(UConsignmentSaleAPI, UObject)

    void execGetCommissionSellerID(FFrame& Stack, void* const Result);
    void execRequestCommissionInfo(FFrame& Stack, void* const Result);
    // The period kind, discount flag and premium item follow from the period and the premium
    // registration item the script gives.
    void execRequestCommissionRegister(FFrame& Stack, void* const Result);
    void execRequestCommissionList(FFrame& Stack, void* const Result);
    void execRequestCommissionBuyInfo(FFrame& Stack, void* const Result);
    void execRequestCommissionBuyItem(FFrame& Stack, void* const Result);
    void execRequestCommissionDelete(FFrame& Stack, void* const Result);
    void execRequestCommissionCancel(FFrame& Stack, void* const Result);
    void execRequestCommissionRegisteredItem(FFrame& Stack, void* const Result);
    void execRequestCommissionRegistrableItemList(FFrame& Stack, void* const Result);
    // Lists the premium registration items the player owns as UI events; nothing is sent.
    void execRequestCommissionSellingPremiumItemList(FFrame& Stack, void* const Result);
};
