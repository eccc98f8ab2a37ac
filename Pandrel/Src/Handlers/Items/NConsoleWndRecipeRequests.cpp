// The console's recipe requests: the recipe book, crafting from it, and the manufacturing shop
// (its list, message and closing, a customer's look at it and order). Each passes its values to
// the engine's network object; the offerings travel as a stack of each entry's value and its
// 64-bit count.
#include "Console/NConsoleWnd.h"

#include "GameEngine.h"
#include "Binding/ScriptStructsItem.h"

namespace
{
// The leading value, then each offering entry's value and its 64-bit count (high half first).
QvParamStack OfferingStack(INT Leading, const TArray<FOfferingItemList>& Offering)
{
    QvParamStack Stack;
    Stack.PushBack(static_cast<SQWORD>(Leading));
    for (const FOfferingItemList& Entry : Offering)
    {
        Stack.PushBack(static_cast<SQWORD>(Entry.OfferingValue1));
        FINT64 Count;
        Count.HighValue = Entry.OfferingValue2;
        Count.LowValue = Entry.OfferingValue3;
        Stack.PushBack(Count.Get());
    }
    return Stack;
}
}

#define RECIPE_NETWORK_OR_ZERO(Call) (m_pEngine ? m_pEngine->GetNetworkHandler()->Call : 0)

INT NConsoleWnd::RequestRecipeBookOpen(QvParamStack& Stack)
{
    guard(NConsoleWnd::RequestRecipeBookOpen);
    return RECIPE_NETWORK_OR_ZERO(RequestWithStack(TEXT("RequestRecipeBookOpen"), Stack));
    unguard;
}

INT NConsoleWnd::RequestRecipeItemDelete(INT RecipeID)
{
    guard(NConsoleWnd::RequestRecipeItemDelete);
    return RECIPE_NETWORK_OR_ZERO(RequestWithValue(TEXT("RequestRecipeItemDelete"), RecipeID));
    unguard;
}

INT NConsoleWnd::RequestRecipeItemMakeSelf(INT RecipeID, INT Value, const TArray<FOfferingItemList>& Offering)
{
    guard(NConsoleWnd::RequestRecipeItemMakeSelf);
    return RECIPE_NETWORK_OR_ZERO(RequestRecipeItemMakeSelf(RecipeID, OfferingStack(Value, Offering)));
    unguard;
}

INT NConsoleWnd::RequestRecipeShopListSet(QvParamStack& Stack)
{
    guard(NConsoleWnd::RequestRecipeShopListSet);
    return RECIPE_NETWORK_OR_ZERO(RequestWithStack(TEXT("RequestRecipeShopListSet"), Stack));
    unguard;
}

INT NConsoleWnd::RequestRecipeShopMakeDo(INT OwnerID, INT RecipeID, SQWORD Fee, INT Value,
                                         const TArray<FOfferingItemList>& Offering)
{
    guard(NConsoleWnd::RequestRecipeShopMakeDo);
    return RECIPE_NETWORK_OR_ZERO(RequestRecipeShopMakeDo(OwnerID, RecipeID, Fee, OfferingStack(Value, Offering)));
    unguard;
}

INT NConsoleWnd::RequestRecipeShopMakeInfo(INT OwnerID, INT RecipeID)
{
    guard(NConsoleWnd::RequestRecipeShopMakeInfo);
    return RECIPE_NETWORK_OR_ZERO(RequestWithValues(TEXT("RequestRecipeShopMakeInfo"), OwnerID, RecipeID));
    unguard;
}

INT NConsoleWnd::RequestRecipeShopManageQuit()
{
    guard(NConsoleWnd::RequestRecipeShopManageQuit);
    return RECIPE_NETWORK_OR_ZERO(Request(TEXT("RequestRecipeShopManageQuit")));
    unguard;
}

INT NConsoleWnd::RequestRecipeShopMessageSet(const TCHAR* Message)
{
    guard(NConsoleWnd::RequestRecipeShopMessageSet);
    return RECIPE_NETWORK_OR_ZERO(RequestWithText(TEXT("RequestRecipeShopMessageSet"), Message));
    unguard;
}

INT NConsoleWnd::RequestRecipeShopSellList(INT OwnerID)
{
    guard(NConsoleWnd::RequestRecipeShopSellList);
    return RECIPE_NETWORK_OR_ZERO(RequestWithValue(TEXT("RequestRecipeShopSellList"), OwnerID));
    unguard;
}
