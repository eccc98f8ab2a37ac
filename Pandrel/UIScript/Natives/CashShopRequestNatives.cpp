// The request natives of UUIScript for the cash shop (products, basket, purchases and presents,
// points, the event ranking and the mini-game scores), the account and VIP attendance windows,
// the card rewards and the castle war's season reward. Each passes its values to the console's
// request as the script gives them.
#include "Binding/RequestNative.h"
#include "Binding/UIScript.h"

// Reads the script's parameters and calls the matching request of the console window. Requests
// with no value or a single int share two helpers that take the console's method as a pointer,
// while those with other parameters spell out their types in place. The type list given to
// RunConsoleRequest has to match the script's declaration in number, type and order. Only the
// category index native returns something to the script.
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestZB_ProductList)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestZB_ProductInfo)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestZB_RecentProductList)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestZB_AddBasketProductInfo)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestZB_DeleteBasketProductInfo)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestZB_BuyProduct)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestZB_PresentBuyProduct)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestZB_GamePoint)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestZB_EventRankerList)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestZB_MinigameInsertScore)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestZB_MinigameLoadScores)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestZB_CashShopNewICon)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestZb_CashShopCateoryIndex)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestAccountAttendanceInfo)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestAccountAttendanceReward)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestAttendanceWndOpen)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestAttendanceCheck)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestCardReward)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestEntireCardRewardList)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestCastleWarSeasonReward)

namespace
{
// Reads no parameters and runs the console's request.
void CashShopRequestSendNoValues(FFrame& Stack, INT (NConsoleWnd::*Send)())
{
    // Send can be any console method without parameters that returns an INT. That INT is dropped,
    // so the script learns nothing from it.
    RunConsoleRequest<>(Stack, [Send](NConsoleWnd& Console) { (Console.*Send)(); });
}

// Reads one int and hands it to the console's request.
void CashShopRequestSendOneInt(FFrame& Stack, INT (NConsoleWnd::*Send)(INT))
{
    // The int is passed on unchecked, so what it means and which values are valid is up to the
    // chosen console method.
    RunConsoleRequest<INT>(Stack, [Send](NConsoleWnd& Console, INT Value) { (Console.*Send)(Value); });
}
}

void UUIScript::execRequestZB_ProductList(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestZB_ProductList);
    // Passing the method's address lets the compiler check its signature: a console method with
    // other parameters would not fit the helper.
    CashShopRequestSendOneInt(Stack, &NConsoleWnd::RequestZB_ProductList);
    unguard;
}

void UUIScript::execRequestZB_ProductInfo(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestZB_ProductInfo);
    // Two values do not fit the helpers, so the types are listed here. Both are ints, so swapping
    // them would compile without a warning.
    RunConsoleRequest<INT, INT>(Stack, [](NConsoleWnd& Console, INT ProductID, INT Flag) {
        Console.RequestZB_ProductInfo(ProductID, Flag);
    });
    unguard;
}

void UUIScript::execRequestZB_RecentProductList(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestZB_RecentProductList);
    // Takes no list of products from the script; the console's method alone decides what is asked
    // for.
    CashShopRequestSendNoValues(Stack, &NConsoleWnd::RequestZB_RecentProductList);
    unguard;
}

void UUIScript::execRequestZB_AddBasketProductInfo(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestZB_AddBasketProductInfo);
    // Adding to the basket and deleting from it take the same single int and differ only in the
    // console method.
    CashShopRequestSendOneInt(Stack, &NConsoleWnd::RequestZB_AddBasketProductInfo);
    unguard;
}

void UUIScript::execRequestZB_DeleteBasketProductInfo(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestZB_DeleteBasketProductInfo);
    CashShopRequestSendOneInt(Stack, &NConsoleWnd::RequestZB_DeleteBasketProductInfo);
    unguard;
}

void UUIScript::execRequestZB_BuyProduct(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestZB_BuyProduct);
    // Product first, then count, in the order in which the script passes them. A count of 0 or
    // below is not filtered here.
    RunConsoleRequest<INT, INT>(Stack, [](NConsoleWnd& Console, INT ProductID, INT Count) {
        Console.RequestZB_BuyProduct(ProductID, Count);
    });
    unguard;
}

void UUIScript::execRequestZB_PresentBuyProduct(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestZB_PresentBuyProduct);
    // Reads four values: product and count as for a plain purchase, then the receiver's name and
    // the message. Neither text is tested for being empty or too long before it goes to the
    // console.
    RunConsoleRequest<INT, INT, FString, FString>(
        Stack, [](NConsoleWnd& Console, INT ProductID, INT Count, const FString& ReceiverName, const FString& Message) {
            Console.RequestZB_PresentBuyProduct(ProductID, Count, ReceiverName, Message);
        });
    unguard;
}

void UUIScript::execRequestZB_GamePoint(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestZB_GamePoint);
    // The script's value is read and not sent: the request has none.
    RunConsoleRequest<INT>(Stack, [](NConsoleWnd& Console, INT) { Console.RequestZB_GamePoint(); });
    unguard;
}

void UUIScript::execRequestZB_EventRankerList(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestZB_EventRankerList);
    // The three ints keep the script's order all the way to the console, and all of them are
    // needed to keep the stack aligned even if a caller has no use for one.
    RunConsoleRequest<INT, INT, INT>(Stack, [](NConsoleWnd& Console, INT First, INT Second, INT Third) {
        Console.RequestZB_EventRankerList(First, Second, Third);
    });
    unguard;
}

void UUIScript::execRequestZB_MinigameInsertScore(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestZB_MinigameInsertScore);
    // The score is the only value handed over; nothing else about the game goes with it.
    CashShopRequestSendOneInt(Stack, &NConsoleWnd::RequestZB_MinigameInsertScore);
    unguard;
}

void UUIScript::execRequestZB_MinigameLoadScores(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestZB_MinigameLoadScores);
    CashShopRequestSendNoValues(Stack, &NConsoleWnd::RequestZB_MinigameLoadScores);
    unguard;
}

void UUIScript::execRequestZB_CashShopNewICon(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestZB_CashShopNewICon);
    // The server type is tested inside the callback, so the script's call is finished in the usual
    // way on every server. On a Vintrel server the request is simply not made.
    RunConsoleRequest<>(Stack, [](NConsoleWnd& Console) {
        if (GQvServerType != ServerType::ST_VINTREL)
            Console.RequestZB_NewIConCashBtnWnd();
    });
    unguard;
}

void UUIScript::execRequestZb_CashShopCateoryIndex(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execRequestZb_CashShopCateoryIndex);
    // Does not use RunConsoleRequest because the console's INT has to reach the script.
    FinishParams(Stack);
    // The value is what InitZB_CashShop returns. 0 also stands for a missing console, so the
    // script cannot tell the two apart when the console itself answers 0.
    ReturnValue<INT>(Result, GConsoleWnd ? GConsoleWnd->InitZB_CashShop() : 0);
    unguard;
}

void UUIScript::execRequestAccountAttendanceInfo(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestAccountAttendanceInfo);
    CashShopRequestSendNoValues(Stack, &NConsoleWnd::RequestAccountAttendanceInfo);
    unguard;
}

void UUIScript::execRequestAccountAttendanceReward(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestAccountAttendanceReward);
    // The parameter is a byte in the script, so it is read as BYTE. The helper for one int would
    // read the wrong type from the stack.
    RunConsoleRequest<BYTE>(Stack, [](NConsoleWnd& Console, BYTE Button) {
        Console.RequestAccountAttendanceReward(Button);
    });
    unguard;
}

void UUIScript::execRequestAttendanceWndOpen(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestAttendanceWndOpen);
    // The native and the console method have different names: opening the attendance window asks
    // for the VIP attendance item list.
    CashShopRequestSendNoValues(Stack, &NConsoleWnd::RequestVipAttendanceItemList);
    unguard;
}

void UUIScript::execRequestAttendanceCheck(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestAttendanceCheck);
    // Maps to the console's VIP attendance check, which is separate from the account attendance
    // requests above.
    CashShopRequestSendNoValues(Stack, &NConsoleWnd::RequestVipAttendanceCheck);
    unguard;
}

void UUIScript::execRequestCardReward(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestCardReward);
    // One card reward is chosen by the script's int, while the request for the entire list below
    // takes no value.
    CashShopRequestSendOneInt(Stack, &NConsoleWnd::RequestCardReward);
    unguard;
}

void UUIScript::execRequestEntireCardRewardList(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestEntireCardRewardList);
    CashShopRequestSendNoValues(Stack, &NConsoleWnd::RequestEntireCardRewardList);
    unguard;
}

void UUIScript::execRequestCastleWarSeasonReward(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestCastleWarSeasonReward);
    // The script's int goes to the console as it is, and any reply does not come back through this
    // call.
    CashShopRequestSendOneInt(Stack, &NConsoleWnd::RequestCastleWarSeasonReward);
    unguard;
}
