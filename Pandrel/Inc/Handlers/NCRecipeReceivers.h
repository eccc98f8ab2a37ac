// NCRecipeReceivers: the console's recipe receivers (Handlers/Items/NConsoleWndRecipeOffering.cpp),
// as the engine calls them through the receiver registry: the recipe book, the recipe shops being
// managed and visited, and a recipe's make information, which also fills the book's or the shop's
// recipe offering (NConsoleWnd::SetRecipeOfferingData). The list-2 forms carry nothing the windows
// use.
#pragma once

#include "Core.h"
#include "Binding/Package.h"

class NConsoleWnd;
class QvParamStack;

class PANDREL_API NCRecipeReceivers
{
public:
    static void ReceiveRecipeBookItemList(NConsoleWnd& Console, INT Type, INT CurrentMP);
    static void AddRecipeBookItem(NConsoleWnd& Console, INT RecipeID);
    static void AddRecipeBookItem2(NConsoleWnd& Console, INT Value);
    // Recipe id, current MP, max MP, making result, type, offering used (each an int), then the
    // offering value that gives the whole missing rate (64-bit).
    static void ReceiveRecipeItemMakeInfo(NConsoleWnd& Console, QvParamStack& Stack);
    static void ReceiveRecipeShopManageList(NConsoleWnd& Console, INT Type, INT Second, INT Third);
    static void AddRecipeShopManageItem(NConsoleWnd& Console, INT RecipeID, INT Value);
    static void AddRecipeShopRegisterdItem(NConsoleWnd& Console, INT RecipeID, INT CanbeMade, SQWORD MakingFee);
    static void ReceiveRecipeShopSellList(NConsoleWnd& Console, INT ServerID, INT CurrentMP, INT MaxMP, SQWORD Zovuz);
    static void ReceiveRecipeShopSellList2(NConsoleWnd& Console, INT Value);
    static void AddRecipeShopSellItem(NConsoleWnd& Console, INT RecipeID, INT CanbeMade, SQWORD MakingFee);
    static void ReceiveRecipeShopItemInfo(NConsoleWnd& Console, INT MerchantID, INT RecipeID, INT CurrentMP, INT MaxMP,
                                          INT MakingResult, SQWORD Zovuz, INT UseOffering, SQWORD MaxOffering);
};
