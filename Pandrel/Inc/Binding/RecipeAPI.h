// URecipeAPI: the recipe windows' requests: the player's recipe book (open, look at, craft from,
// delete a recipe) and the manufacturing shop (its offered list, message and closing; a
// customer's look at another player's shop and order). URefineryAPI: the refining window's
// placements confirmed with the server, the refinement and its removal. Each native sends at most
// one request; the answers come back as UI events of the console.
#pragma once

#include "Binding/UIEventManager.h"

class PANDREL_API URecipeAPI : public UUIEventManager
{
    DECLARE_SCRIPT_CLASS(URecipeAPI, UUIEventManager)

    // The recipe book; a recipe's FItemID with a server id below 1 sends nothing.
    void execRequestRecipeBookOpen(FFrame& Stack, void* const Result);
    void execRequestRecipeItemDelete(FFrame& Stack, void* const Result);
    void execRequestRecipeItemMakeInfo(FFrame& Stack, void* const Result);
    // (int RecipeID, int Value, array<FOfferingItemList> Offering)
    void execRequestRecipeItemMakeSelf(FFrame& Stack, void* const Result);
    // The own manufacturing shop: (string List) with "Max" and per entry "ServerID_%d", "Price_%d".
    void execRequestRecipeShopListSet(FFrame& Stack, void* const Result);
    void execRequestRecipeShopMessageSet(FFrame& Stack, void* const Result);
    void execRequestRecipeShopManageQuit(FFrame& Stack, void* const Result);
    // Another player's shop; an owner or recipe id below 1 sends nothing.
    void execRequestRecipeShopSellList(FFrame& Stack, void* const Result);
    void execRequestRecipeShopMakeInfo(FFrame& Stack, void* const Result);
    // (int OwnerID, int RecipeID, int64 Fee, int Value, array<FOfferingItemList> Offering)
    void execRequestRecipeShopMakeDo(FFrame& Stack, void* const Result);
};

class PANDREL_API URefineryAPI : public UUIEventManager
{
    DECLARE_SCRIPT_CLASS(URefineryAPI, UUIEventManager)

    void execConfirmTargetItem(FFrame& Stack, void* const Result);
    void execConfirmRefinerItem(FFrame& Stack, void* const Result);
    // (FItemID Target, FItemID Refiner, FItemID GemStone, int64 Count)
    void execConfirmGemStone(FFrame& Stack, void* const Result);
    void execRequestRefine(FFrame& Stack, void* const Result);
    void execConfirmCancelItem(FFrame& Stack, void* const Result);
    void execRequestRefineCancel(FFrame& Stack, void* const Result);
};
