// The natives of URecipeAPI (the recipe book and the manufacturing shop) and of URefineryAPI
// (the refining window). Items go out by their server id.
#include "Binding/RecipeAPI.h"

#include "Binding/RequestNative.h"
#include "Binding/ScriptStructsItem.h"

// Forwards the script's recipe, manufacturing shop and refining calls to the console window,
// reducing item arguments to their server ids. Simple calls go through RunConsoleRequest, while
// those that also take an array of offerings read their parameters by hand and test GConsoleWnd
// themselves. Natives of the same shape share a helper that is given the console method to call as
// a member pointer. The recipe and shop calls that name a recipe or an owner drop ids below 1
// without any answer to the script; the refinery calls pass their ids on without such a test.
IMPLEMENT_SCRIPT_CLASS(URecipeAPI)
IMPLEMENT_SCRIPT_CLASS(URefineryAPI)

IMPLEMENT_SCRIPT_NATIVE(URecipeAPI, RequestRecipeBookOpen)
IMPLEMENT_SCRIPT_NATIVE(URecipeAPI, RequestRecipeItemDelete)
IMPLEMENT_SCRIPT_NATIVE(URecipeAPI, RequestRecipeItemMakeInfo)
IMPLEMENT_SCRIPT_NATIVE(URecipeAPI, RequestRecipeItemMakeSelf)
IMPLEMENT_SCRIPT_NATIVE(URecipeAPI, RequestRecipeShopListSet)
IMPLEMENT_SCRIPT_NATIVE(URecipeAPI, RequestRecipeShopMakeDo)
IMPLEMENT_SCRIPT_NATIVE(URecipeAPI, RequestRecipeShopMakeInfo)
IMPLEMENT_SCRIPT_NATIVE(URecipeAPI, RequestRecipeShopManageQuit)
IMPLEMENT_SCRIPT_NATIVE(URecipeAPI, RequestRecipeShopMessageSet)
IMPLEMENT_SCRIPT_NATIVE(URecipeAPI, RequestRecipeShopSellList)
IMPLEMENT_SCRIPT_NATIVE(URefineryAPI, ConfirmCancelItem)
IMPLEMENT_SCRIPT_NATIVE(URefineryAPI, ConfirmGemStone)
IMPLEMENT_SCRIPT_NATIVE(URefineryAPI, ConfirmRefinerItem)
IMPLEMENT_SCRIPT_NATIVE(URefineryAPI, ConfirmTargetItem)
IMPLEMENT_SCRIPT_NATIVE(URefineryAPI, RequestRefine)
IMPLEMENT_SCRIPT_NATIVE(URefineryAPI, RequestRefineCancel)

namespace
{
// The recipe natives that act only on an id of 1 or more.
void SendRecipeID(FFrame& Stack, INT (NConsoleWnd::*Request)(INT))
{
    // The parameter is read and the list finished before any test, because the script stack has to
    // be moved past the call's arguments even when no request follows.
    const FItemID Recipe = ReadParam<FItemID>(Stack);
    FinishParams(Stack);
    // A server id of 1 is sent; 0 and negative ids end here, as does a call made while there is no
    // console window.
    if (GConsoleWnd && Recipe.ServerID >= 1)
        (GConsoleWnd->*Request)(Recipe.ServerID);
}

// The refinery natives that send the server id of one item.
void SendRefineryItem(FFrame& Stack, INT (NConsoleWnd::*Request)(INT))
{
    // The request method is captured by value, so one lambda serves each native that sends a
    // single item. The server id goes on whatever its value, without the test that SendRecipeID
    // makes.
    RunConsoleRequest<FItemID>(Stack, [Request](NConsoleWnd& Console, const FItemID& Item) {
        (Console.*Request)(Item.ServerID);
    });
}

// The refinery natives that send the item, the refiner, the gem stone and the gem stones' count.
void SendRefineryGemStones(FFrame& Stack, INT (NConsoleWnd::*Request)(INT, INT, INT, SQWORD))
{
    // The order is target, refiner, gem stone, count, and three of the four share a type, so the
    // compiler would not notice two of them being swapped. Get() turns the script's 64-bit struct
    // into the SQWORD that the request takes.
    RunConsoleRequest<FItemID, FItemID, FItemID, FINT64>(
        Stack, [Request](NConsoleWnd& Console, const FItemID& Target, const FItemID& Refiner, const FItemID& GemStone,
                         const FINT64& Count) {
            (Console.*Request)(Target.ServerID, Refiner.ServerID, GemStone.ServerID, Count.Get());
        });
}
}

void URecipeAPI::execRequestRecipeBookOpen(FFrame& Stack, void* const)
{
    guard(URecipeAPI::execRequestRecipeBookOpen);
    RunConsoleRequest<INT>(Stack, [](NConsoleWnd& Console, INT BookType) {
        QvParamStack Values;
        PushInt(Values, BookType);
        Console.RequestRecipeBookOpen(Values);
    });
    unguard;
}

void URecipeAPI::execRequestRecipeItemDelete(FFrame& Stack, void* const)
{
    guard(URecipeAPI::execRequestRecipeItemDelete);
    SendRecipeID(Stack, &NConsoleWnd::RequestRecipeItemDelete);
    unguard;
}

void URecipeAPI::execRequestRecipeItemMakeInfo(FFrame& Stack, void* const)
{
    guard(URecipeAPI::execRequestRecipeItemMakeInfo);
    RunConsoleRequest<FItemID>(Stack, [](NConsoleWnd& Console, const FItemID& Recipe) {
        // The same lower limit as in SendRecipeID, tested here inside the lambda, after the
        // argument has been read.
        if (Recipe.ServerID >= 1)
            Console.RequestRecipeItemMakeInfo(Recipe.ServerID);
    });
    unguard;
}

void URecipeAPI::execRequestRecipeItemMakeSelf(FFrame& Stack, void* const)
{
    guard(URecipeAPI::execRequestRecipeItemMakeSelf);
    // The reads follow the order of the script's parameters. The recipe comes as a plain INT here,
    // not as an FItemID, so the test below looks at the number itself.
    const INT RecipeID = ReadParam<INT>(Stack);
    const INT Value = ReadParam<INT>(Stack);
    // The array is bound as an out parameter, so the request works on it through *Offering. It has
    // to be bound before FinishParams, while the script's arguments are still being read.
    TOutParam<TArray<FOfferingItemList>> Offering(Stack);
    FinishParams(Stack);
    if (GConsoleWnd && RecipeID >= 1)
        GConsoleWnd->RequestRecipeItemMakeSelf(RecipeID, Value, *Offering);
    unguard;
}

void URecipeAPI::execRequestRecipeShopListSet(FFrame& Stack, void* const)
{
    guard(URecipeAPI::execRequestRecipeShopListSet);
    RunConsoleRequest<FString>(Stack, [](NConsoleWnd& Console, const FString& List) {
        FListTextReader Reader(List);
        // The text names its entries by index. With a "Max" of 2 the loop reads ServerID_0,
        // Price_0, ServerID_1 and Price_1, in that order, so each id is followed by its own price.
        const INT Count = Reader.PushCount(TEXT("Max"));
        for (INT Index = 0; Index < Count; ++Index)
        {
            Reader.PushIntAt(TEXT("ServerID_%d"), Index);
            Reader.PushInt64At(TEXT("Price_%d"), Index);
        }
        // A count of 0 skips the loop, and the request is still made with what the reader's stack
        // holds by then.
        Console.RequestRecipeShopListSet(Reader.GetStack());
    });
    unguard;
}

void URecipeAPI::execRequestRecipeShopMessageSet(FFrame& Stack, void* const)
{
    guard(URecipeAPI::execRequestRecipeShopMessageSet);
    RunConsoleRequest<FString>(Stack, [](NConsoleWnd& Console, const FString& Message) {
        // The pointer from *Message refers to the string's own buffer, so it can be relied on only
        // while this call runs.
        Console.RequestRecipeShopMessageSet(*Message);
    });
    unguard;
}

void URecipeAPI::execRequestRecipeShopManageQuit(FFrame& Stack, void* const)
{
    guard(URecipeAPI::execRequestRecipeShopManageQuit);
    RunConsoleRequest<>(Stack, [](NConsoleWnd& Console) { Console.RequestRecipeShopManageQuit(); });
    unguard;
}

void URecipeAPI::execRequestRecipeShopSellList(FFrame& Stack, void* const)
{
    guard(URecipeAPI::execRequestRecipeShopSellList);
    RunConsoleRequest<INT>(Stack, [](NConsoleWnd& Console, INT OwnerID) {
        // Owner ids below 1 send nothing.
        if (OwnerID >= 1)
            Console.RequestRecipeShopSellList(OwnerID);
    });
    unguard;
}

void URecipeAPI::execRequestRecipeShopMakeInfo(FFrame& Stack, void* const)
{
    guard(URecipeAPI::execRequestRecipeShopMakeInfo);
    RunConsoleRequest<INT, INT>(Stack, [](NConsoleWnd& Console, INT OwnerID, INT RecipeID) {
        // Both ids have to be 1 or more: owner 7 with recipe 0 sends nothing.
        if (OwnerID >= 1 && RecipeID >= 1)
            Console.RequestRecipeShopMakeInfo(OwnerID, RecipeID);
    });
    unguard;
}

void URecipeAPI::execRequestRecipeShopMakeDo(FFrame& Stack, void* const)
{
    guard(URecipeAPI::execRequestRecipeShopMakeDo);
    const INT OwnerID = ReadParam<INT>(Stack);
    const INT RecipeID = ReadParam<INT>(Stack);
    // The fee is unwrapped to SQWORD as it is read. Its place between the recipe and the next INT
    // is fixed by the script's parameter order.
    const SQWORD Fee = ReadParam<FINT64>(Stack).Get();
    const INT Value = ReadParam<INT>(Stack);
    TOutParam<TArray<FOfferingItemList>> Offering(Stack);
    FinishParams(Stack);
    // These tests come after FinishParams, so a refused call still leaves the script stack at the
    // right place. The fee and the value are not tested.
    if (GConsoleWnd && OwnerID >= 1 && RecipeID >= 1)
        GConsoleWnd->RequestRecipeShopMakeDo(OwnerID, RecipeID, Fee, Value, *Offering);
    unguard;
}

void URefineryAPI::execConfirmTargetItem(FFrame& Stack, void* const)
{
    guard(URefineryAPI::execConfirmTargetItem);
    SendRefineryItem(Stack, &NConsoleWnd::RequestConfirmTargetItem);
    unguard;
}

void URefineryAPI::execConfirmRefinerItem(FFrame& Stack, void* const)
{
    guard(URefineryAPI::execConfirmRefinerItem);
    // The target goes along with the refiner, target first, so this native needs its own lambda
    // where the single-item confirmations share SendRefineryItem.
    RunConsoleRequest<FItemID, FItemID>(Stack, [](NConsoleWnd& Console, const FItemID& Target, const FItemID& Refiner) {
        Console.RequestConfirmRefinerItem(Target.ServerID, Refiner.ServerID);
    });
    unguard;
}

void URefineryAPI::execConfirmGemStone(FFrame& Stack, void* const)
{
    guard(URefineryAPI::execConfirmGemStone);
    // Confirming the gem stones and starting the refining take the same four arguments; the two
    // natives differ only in the console method they name.
    SendRefineryGemStones(Stack, &NConsoleWnd::RequestConfirmGemStone);
    unguard;
}

void URefineryAPI::execRequestRefine(FFrame& Stack, void* const)
{
    guard(URefineryAPI::execRequestRefine);
    SendRefineryGemStones(Stack, &NConsoleWnd::RequestRefine);
    unguard;
}

void URefineryAPI::execConfirmCancelItem(FFrame& Stack, void* const)
{
    guard(URefineryAPI::execConfirmCancelItem);
    SendRefineryItem(Stack, &NConsoleWnd::RequestConfirmCancelItem);
    unguard;
}

void URefineryAPI::execRequestRefineCancel(FFrame& Stack, void* const)
{
    guard(URefineryAPI::execRequestRefineCancel);
    SendRefineryItem(Stack, &NConsoleWnd::RequestRefineCancel);
    unguard;
}
