// The recipe offering: what the recipe book and the recipe shops keep of the recipe last shown,
// and the extra success rate that items offered with a craft give.
#include "Console/NConsoleWnd.h"

#include "GameData.h"

#include <algorithm>

INT NConsoleWnd::GetRecipeOfferingID(INT IsShop) const
{
    return RecipeOffering(IsShop).RecipeID;
}

void NConsoleWnd::SetRecipeOfferingData(INT IsShop, INT RecipeID, SQWORD MaxOffering)
{
    FRecipeOffering& Offering = RecipeOffering(IsShop);
    Offering.RecipeID = RecipeID;
    if (const FQvRecipeData* Recipe = GQvGameData->GetRecipeDataByIndex(RecipeID))
        Offering.RemainingRate = 100 - Recipe->SuccessRate;
    Offering.MaxOffering = MaxOffering;
}

void NConsoleWnd::ResetRecipeOfferingData(INT IsShop)
{
    FRecipeOffering& Offering = RecipeOffering(IsShop);
    Offering.RecipeID = -1;
    Offering.RemainingRate = -1;
    Offering.MaxOffering = -1;
}

// A negative offering gives no rate rather than a negative one.
INT NConsoleWnd::RefreshRecipeOfferingRate(SQWORD Offered, INT IsShop) const
{
    const FRecipeOffering& Offering = RecipeOffering(IsShop);
    if (Offering.RemainingRate <= 0 || Offering.MaxOffering <= 0)
        return 0;
    const FLOAT Share = static_cast<FLOAT>(Offered) / static_cast<FLOAT>(Offering.MaxOffering);
    // Held to the missing rate before it becomes an int, so a huge offer cannot overflow.
    const FLOAT Bonus = std::clamp(static_cast<FLOAT>(Offering.RemainingRate) * Share, 0.f,
                                   static_cast<FLOAT>(Offering.RemainingRate));
    return static_cast<INT>(Bonus);
}
