// The natives of the item auction and of the consignment sale: their values handed to the
// console's requests, the registration's period and discount chosen by the premium item.
#include "Binding/MarketAPI.h"
#include "Binding/RequestNative.h"

// These natives pass auction and consignment sale calls from scripts to the console window. Apart
// from the seller ID getter, which returns a constant, they go through RunConsoleRequest: its
// template arguments give the types of the script parameters in order, and the lambda receives the
// console followed by those values. 64-bit values arrive as FINT64 and are unwrapped with Get()
// just before the console call. Only the registration alters what the script gave:
// ChooseCommissionTerms replaces its period and premium item with a matched set of period kind,
// discount flag and item ID.
IMPLEMENT_SCRIPT_CLASS(UAuctionAPI)
IMPLEMENT_SCRIPT_NATIVE(UAuctionAPI, RequestInfoItemAuction)
IMPLEMENT_SCRIPT_NATIVE(UAuctionAPI, RequestBidItemAuction)

IMPLEMENT_SCRIPT_CLASS(UConsignmentSaleAPI)
IMPLEMENT_SCRIPT_NATIVE(UConsignmentSaleAPI, GetCommissionSellerID)
IMPLEMENT_SCRIPT_NATIVE(UConsignmentSaleAPI, RequestCommissionInfo)
IMPLEMENT_SCRIPT_NATIVE(UConsignmentSaleAPI, RequestCommissionRegister)
IMPLEMENT_SCRIPT_NATIVE(UConsignmentSaleAPI, RequestCommissionList)
IMPLEMENT_SCRIPT_NATIVE(UConsignmentSaleAPI, RequestCommissionBuyInfo)
IMPLEMENT_SCRIPT_NATIVE(UConsignmentSaleAPI, RequestCommissionBuyItem)
IMPLEMENT_SCRIPT_NATIVE(UConsignmentSaleAPI, RequestCommissionDelete)
IMPLEMENT_SCRIPT_NATIVE(UConsignmentSaleAPI, RequestCommissionCancel)
IMPLEMENT_SCRIPT_NATIVE(UConsignmentSaleAPI, RequestCommissionRegisteredItem)
IMPLEMENT_SCRIPT_NATIVE(UConsignmentSaleAPI, RequestCommissionRegistrableItemList)
IMPLEMENT_SCRIPT_NATIVE(UConsignmentSaleAPI, RequestCommissionSellingPremiumItemList)

namespace
{
constexpr INT CommissionSellerID = 2670;

// A registration's period kind, discount flag and premium item.
struct FCommissionTerms
{
    // These defaults are the fallback terms: kind 3, no discount, no premium item. The premium
    // table fills the fields by position, so their order here must stay in step with its rows.
    INT PeriodKind = 3;
    INT DiscountFlag = 0;
    INT PremiumItemID = 0;
};

// The premium registration items and the terms each grants.
constexpr FCommissionTerms PremiumTerms[] = {
    {3, 1, 22351},
    {3, 2, 22352},
    {4, 0, 22353},
    {5, 0, 22354},
};

// The period the script chose counts only without a premium item and up to kind 3; a known
// premium item sets its own terms; anything else registers with the defaults.
FCommissionTerms ChooseCommissionTerms(INT Period, INT PremiumItemID)
{
    FCommissionTerms Terms;
    // Period 2 with item 0 gives kind 2, flag 0, item 0. Period 5 with item 0 fails this test,
    // matches no row below and ends with the defaults, so the longer kinds 4 and 5 are reached
    // only through a premium item.
    if (PremiumItemID <= 0 && Period <= 3)
    {
        Terms.PeriodKind = Period;
        return Terms;
    }
    // The script's period plays no part in a match: period 1 with item 22353 still gives kind 4,
    // flag 0.
    for (const FCommissionTerms& Premium : PremiumTerms)
        if (Premium.PremiumItemID == PremiumItemID)
            return Premium;
    // An unknown item ID is dropped rather than passed on: item 999 with period 2 gives kind 3,
    // flag 0, item 0, losing the chosen period as well.
    return Terms;
}
}

void UAuctionAPI::execRequestInfoItemAuction(FFrame& Stack, void* const)
{
    guard(UAuctionAPI::execRequestInfoItemAuction);
    RunConsoleRequest<INT>(Stack,
                           [](NConsoleWnd& Console, INT AuctionID) { Console.RequestInfoItemAuction(AuctionID); });
    unguard;
}

void UAuctionAPI::execRequestBidItemAuction(FFrame& Stack, void* const)
{
    guard(UAuctionAPI::execRequestBidItemAuction);
    // The bid is 64-bit, so it is passed as FINT64 rather than narrowed to INT.
    RunConsoleRequest<INT, FINT64>(Stack, [](NConsoleWnd& Console, INT AuctionID, const FINT64& Bid) {
        Console.RequestBidItemAuction(AuctionID, Bid.Get());
    });
    unguard;
}

void UConsignmentSaleAPI::execGetCommissionSellerID(FFrame& Stack, void* const Result)
{
    guard(UConsignmentSaleAPI::execGetCommissionSellerID);
    // There are no parameters to read, but the call's parameter list still has to be closed before
    // the result is written. The console is not needed for this answer.
    FinishParams(Stack);
    ReturnValue<INT>(Result, CommissionSellerID);
    unguard;
}

void UConsignmentSaleAPI::execRequestCommissionInfo(FFrame& Stack, void* const)
{
    guard(UConsignmentSaleAPI::execRequestCommissionInfo);
    RunConsoleRequest<INT>(Stack, [](NConsoleWnd& Console, INT Value) { Console.RequestCommissionInfo(Value); });
    unguard;
}

void UConsignmentSaleAPI::execRequestCommissionRegister(FFrame& Stack, void* const)
{
    guard(UConsignmentSaleAPI::execRequestCommissionRegister);
    RunConsoleRequest<INT, FString, FINT64, FINT64, INT, INT>(
        Stack, [](NConsoleWnd& Console, INT ItemID, const FString& ItemName, const FINT64& First, const FINT64& Second,
                  INT Period, INT PremiumItemID) {
            // The console gets the period and premium item from Terms, not the script's raw
            // values, so the three always agree: period 1 with item 22354 is sent as kind 5, flag
            // 0, item 22354. The item, its name and the two 64-bit values go through unchanged.
            const FCommissionTerms Terms = ChooseCommissionTerms(Period, PremiumItemID);
            Console.RequestCommissionRegister(ItemID, ItemName, First.Get(), Second.Get(), Terms.PeriodKind,
                                              Terms.DiscountFlag, Terms.PremiumItemID);
        });
    unguard;
}

void UConsignmentSaleAPI::execRequestCommissionList(FFrame& Stack, void* const)
{
    guard(UConsignmentSaleAPI::execRequestCommissionList);
    // The first four values share one type, so the compiler would not notice two of them swapped;
    // they must keep the same order here, in the lambda and in the console call.
    RunConsoleRequest<INT, INT, INT, INT, FString>(
        Stack, [](NConsoleWnd& Console, INT First, INT Second, INT Third, INT Fourth, const FString& SearchText) {
            Console.RequestCommissionList(First, Second, Third, Fourth, SearchText);
        });
    unguard;
}

void UConsignmentSaleAPI::execRequestCommissionBuyInfo(FFrame& Stack, void* const)
{
    guard(UConsignmentSaleAPI::execRequestCommissionBuyInfo);
    // The listing is named by a 64-bit ID, which comes before the kind. The purchase native below
    // takes the same pair and differs only in the console method it calls.
    RunConsoleRequest<FINT64, INT>(Stack, [](NConsoleWnd& Console, const FINT64& CommissionID, INT Kind) {
        Console.RequestCommissionBuyInfo(CommissionID.Get(), Kind);
    });
    unguard;
}

void UConsignmentSaleAPI::execRequestCommissionBuyItem(FFrame& Stack, void* const)
{
    guard(UConsignmentSaleAPI::execRequestCommissionBuyItem);
    RunConsoleRequest<FINT64, INT>(Stack, [](NConsoleWnd& Console, const FINT64& CommissionID, INT Kind) {
        Console.RequestCommissionBuyItem(CommissionID.Get(), Kind);
    });
    unguard;
}

void UConsignmentSaleAPI::execRequestCommissionDelete(FFrame& Stack, void* const)
{
    guard(UConsignmentSaleAPI::execRequestCommissionDelete);
    // The two numbers after the 64-bit ID are forwarded in the script's order, with no check here.
    RunConsoleRequest<FINT64, INT, INT>(
        Stack, [](NConsoleWnd& Console, const FINT64& CommissionID, INT First, INT Second) {
            Console.RequestCommissionDelete(CommissionID.Get(), First, Second);
        });
    unguard;
}

void UConsignmentSaleAPI::execRequestCommissionCancel(FFrame& Stack, void* const)
{
    guard(UConsignmentSaleAPI::execRequestCommissionCancel);
    RunConsoleRequest<>(Stack, [](NConsoleWnd& Console) { Console.RequestCommissionCancel(); });
    unguard;
}

void UConsignmentSaleAPI::execRequestCommissionRegisteredItem(FFrame& Stack, void* const)
{
    guard(UConsignmentSaleAPI::execRequestCommissionRegisteredItem);
    RunConsoleRequest<>(Stack, [](NConsoleWnd& Console) { Console.RequestCommissionRegisteredItem(); });
    unguard;
}

void UConsignmentSaleAPI::execRequestCommissionRegistrableItemList(FFrame& Stack, void* const)
{
    guard(UConsignmentSaleAPI::execRequestCommissionRegistrableItemList);
    RunConsoleRequest<>(Stack, [](NConsoleWnd& Console) { Console.RequestCommissionRegistrableItemList(); });
    unguard;
}

void UConsignmentSaleAPI::execRequestCommissionSellingPremiumItemList(FFrame& Stack, void* const)
{
    guard(UConsignmentSaleAPI::execRequestCommissionSellingPremiumItemList);
    // This is the one native here whose console method does not share its name: it starts with
    // Send instead of Request.
    RunConsoleRequest<>(Stack, [](NConsoleWnd& Console) { Console.SendCommissionSellingPremiumItemList(); });
    unguard;
}
