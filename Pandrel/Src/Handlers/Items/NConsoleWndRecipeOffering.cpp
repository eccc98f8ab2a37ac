// The recipe offering: what the recipe book and the recipe shops keep of the recipe last shown,
// and the extra success rate that items offered with a craft give; and the recipe receivers: the
// recipe book, the recipe shops the player manages and visits, and a recipe's make information,
// which keeps the book's or the shop's offering before its event. The book list and a shop
// recipe's information also go to the Flash windows.
#include "Console/NConsoleWnd.h"
#include "Flash/GFxParamObject.h"
#include "GameData.h"
#include "Handlers/NCReceiverRegistry.h"
#include "Window/NCParam.h"
#include "Window/UIEvent.h"

#include <algorithm>
#include <limits>

// Gives -1 after ResetRecipeOfferingData, until the next recipe is set. The book and the shop keep
// separate offerings, and IsShop picks between them.
INT NConsoleWnd::GetRecipeOfferingID(INT IsShop) const
{
    return RecipeOffering(IsShop).RecipeID;
}

void NConsoleWnd::SetRecipeOfferingData(INT IsShop, INT RecipeID, SQWORD MaxOffering)
{
    FRecipeOffering& Offering = RecipeOffering(IsShop);
    Offering.RecipeID = RecipeID;
    // A recipe the game data lacks gets no extra rate, rather than the last recipe's.
    const FQvRecipeData* Recipe = GQvGameData->GetRecipeDataByIndex(RecipeID);
    // What is missing to a full 100 percent: a recipe with a success rate of 70 leaves 30. The 0
    // for an unknown recipe makes RefreshRecipeOfferingRate return 0.
    Offering.RemainingRate = Recipe ? 100 - Recipe->SuccessRate : 0;
    Offering.MaxOffering = MaxOffering;
}

// Clears only the offering IsShop picks. The -1 in the rate and the maximum also turns the extra
// rate off, since RefreshRecipeOfferingRate needs both above zero.
void NConsoleWnd::ResetRecipeOfferingData(INT IsShop)
{
    FRecipeOffering& Offering = RecipeOffering(IsShop);
    Offering.RecipeID = -1;
    Offering.RemainingRate = -1;
    Offering.MaxOffering = -1;
}

// The extra rate is the offered share of the missing rate, never more than the missing rate; a
// negative offering gives a negative rate.
INT NConsoleWnd::RefreshRecipeOfferingRate(SQWORD Offered, INT IsShop) const
{
    const FRecipeOffering& Offering = RecipeOffering(IsShop);
    // Covers a reset offering, a recipe that already succeeds fully and one that takes no
    // offering. It also keeps the division below from dividing by zero.
    if (Offering.RemainingRate <= 0 || Offering.MaxOffering <= 0)
        return 0;
    // Divided as floats, because an integer division would give 0 for every offer below the
    // maximum. With 30 missing and a maximum of 1000, an offer of 250 is a share of 0.25 and a
    // bonus of 7.5.
    const FLOAT Share = static_cast<FLOAT>(Offered) / static_cast<FLOAT>(Offering.MaxOffering);
    // Held within an int before it becomes one, so a huge offer either way cannot overflow.
    const FLOAT Bonus = std::clamp(static_cast<FLOAT>(Offering.RemainingRate) * Share,
                                   static_cast<FLOAT>(std::numeric_limits<INT>::min()),
                                   static_cast<FLOAT>(Offering.RemainingRate));
    // The fraction is cut off toward zero, not rounded: 7.5 becomes 7 and -7.5 becomes -7.
    return static_cast<INT>(Bonus);
}

namespace
{
// The ids under which the scripts get the recipe events. The Flash windows get 800 and 820 under
// the same numbers, so changing one of those affects both sides.
enum ERecipeEvent : INT
{
    RecipeShopSellListEvent = 780,
    RecipeShopSellItemEvent = 790,
    RecipeShopItemInfoEvent = 800,
    RecipeBookItemListEvent = 820,
    RecipeBookItemEvent = 830,
    RecipeItemMakeInfoEvent = 840,
    RecipeShopManageListEvent = 850,
    RecipeShopManageItemEvent = 860,
    RecipeShopRegisteredItemEvent = 870,
};

// The values passed as IsShop when an offering is stored: 0 selects the book's and 1 the shop's.
constexpr INT RecipeBookOffering = 0;
constexpr INT RecipeShopOffering = 1;

// Shared by the items of a shop being managed and of a shop being visited; the event id is the
// only difference between them.
void RaiseRecipeItem(INT EventID, INT RecipeID, INT CanbeMade, SQWORD MakingFee)
{
    NCParam Param;
    Param.AddParam(TEXT("RecipeID"), RecipeID);
    Param.AddParam(TEXT("CanbeMade"), CanbeMade);
    Param.AddParam(TEXT("MakingFee"), MakingFee);
    ExecuteUIEvent(EventID, Param.GetText());
}

// For the lists whose lines need nothing but the recipe: the book's items and those a managed shop
// can choose from.
void RaiseRecipeID(INT EventID, INT RecipeID)
{
    NCParam Param;
    Param.AddParam(TEXT("RecipeID"), RecipeID);
    ExecuteUIEvent(EventID, Param.GetText());
}
}

void NConsoleWnd::ReceiveRecipeBookItemList(INT Type, INT CurrentMP)
{
    guard(NConsoleWnd::ReceiveRecipeBookItemList);
    NCParam Param;
    Param.AddParam(TEXT("Type"), Type);
    Param.AddParam(TEXT("CurrentMP"), CurrentMP);
    ExecuteUIEvent(RecipeBookItemListEvent, Param.GetText());
    // The Flash windows get the same two values under the same event id, after the scripts. The
    // object lives on the stack and is passed by address, so it is valid only during the call.
    GFxParamObject FlashParams;
    FlashParams.AddMember("Type", Type);
    FlashParams.AddMember("CurrentMP", CurrentMP);
    ExecuteGFxEvent(RecipeBookItemListEvent, &FlashParams);
    unguard;
}

void NConsoleWnd::AddRecipeBookItem(INT RecipeID)
{
    guard(NConsoleWnd::AddRecipeBookItem);
    RaiseRecipeID(RecipeBookItemEvent, RecipeID);
    unguard;
}

// Registered like the others, so the message has a receiver, but it does nothing with the value.
void NConsoleWnd::AddRecipeBookItem2(INT) {}

// The seven reads follow the registered type string "iiiiiil": six ints, then the 64-bit maximum
// offering. Reordering them would put values under the wrong names.
void NConsoleWnd::ReceiveRecipeItemMakeInfo(QvParamStack& Stack)
{
    guard(NConsoleWnd::ReceiveRecipeItemMakeInfo);
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::ReceiveRecipeItemMakeInfo"));
    const INT RecipeID = Values.ReadInt();
    const INT CurrentMP = Values.ReadInt();
    const INT MaxMP = Values.ReadInt();
    const INT MakingResult = Values.ReadInt();
    const INT Type = Values.ReadInt();
    const INT UseOffering = Values.ReadInt();
    const SQWORD MaxOffering = Values.ReadInt64();
    // Leaves before anything is stored, so a faulty message keeps the book's earlier offering and
    // raises no event.
    if (!Values.IsValid())
        return;
    // Stored before the event is raised, so a script that asks for the recipe id or the extra rate
    // while handling it gets this recipe's and not the last one's. The event does not carry the
    // maximum; it is kept only here.
    SetRecipeOfferingData(RecipeBookOffering, RecipeID, MaxOffering);
    NCParam Param;
    Param.AddParam(TEXT("RecipeID"), RecipeID);
    Param.AddParam(TEXT("CurrentMP"), CurrentMP);
    Param.AddParam(TEXT("MaxMP"), MaxMP);
    Param.AddParam(TEXT("MakingResult"), MakingResult);
    Param.AddParam(TEXT("Type"), Type);
    Param.AddParam(TEXT("UseOffering"), UseOffering);
    ExecuteUIEvent(RecipeItemMakeInfoEvent, Param.GetText());
    unguard;
}

// Only the type is passed on; the other two values belong to the message's signature and are not
// used.
void NConsoleWnd::ReceiveRecipeShopManageList(INT Type, INT, INT)
{
    guard(NConsoleWnd::ReceiveRecipeShopManageList);
    NCParam Param;
    Param.AddParam(TEXT("Type"), Type);
    ExecuteUIEvent(RecipeShopManageListEvent, Param.GetText());
    unguard;
}

// The second value of the message is ignored; the line carries the recipe id alone.
void NConsoleWnd::AddRecipeShopManageItem(INT RecipeID, INT)
{
    guard(NConsoleWnd::AddRecipeShopManageItem);
    RaiseRecipeID(RecipeShopManageItemEvent, RecipeID);
    unguard;
}

void NConsoleWnd::AddRecipeShopRegisterdItem(INT RecipeID, INT CanbeMade, SQWORD MakingFee)
{
    guard(NConsoleWnd::AddRecipeShopRegisterdItem);
    RaiseRecipeItem(RecipeShopRegisteredItemEvent, RecipeID, CanbeMade, MakingFee);
    unguard;
}

// Opens the visited shop's list with the player's means; its lines follow as separate events from
// AddRecipeShopSellItem.
void NConsoleWnd::ReceiveRecipeShopSellList(INT ServerID, INT CurrentMP, INT MaxMP, SQWORD Zovuz)
{
    guard(NConsoleWnd::ReceiveRecipeShopSellList);
    NCParam Param;
    Param.AddParam(TEXT("ServerID"), ServerID);
    Param.AddParam(TEXT("CurrentMP"), CurrentMP);
    Param.AddParam(TEXT("MaxMP"), MaxMP);
    Param.AddParam(TEXT("Zovuz"), Zovuz);
    ExecuteUIEvent(RecipeShopSellListEvent, Param.GetText());
    unguard;
}

// Accepts its message without any effect, like AddRecipeBookItem2.
void NConsoleWnd::ReceiveRecipeShopSellList2(INT) {}

void NConsoleWnd::AddRecipeShopSellItem(INT RecipeID, INT CanbeMade, SQWORD MakingFee)
{
    guard(NConsoleWnd::AddRecipeShopSellItem);
    RaiseRecipeItem(RecipeShopSellItemEvent, RecipeID, CanbeMade, MakingFee);
    unguard;
}

void NConsoleWnd::ReceiveRecipeShopItemInfo(INT MerchantID, INT RecipeID, INT CurrentMP, INT MaxMP, INT MakingResult,
                                            SQWORD Zovuz, INT UseOffering, SQWORD MaxOffering)
{
    guard(NConsoleWnd::ReceiveRecipeShopItemInfo);
    // Goes to the shop's offering, so the recipe last shown in the book keeps its own. As with the
    // book, it must come before the events.
    SetRecipeOfferingData(RecipeShopOffering, RecipeID, MaxOffering);
    NCParam Param;
    Param.AddParam(TEXT("MerchantID"), MerchantID);
    Param.AddParam(TEXT("RecipeID"), RecipeID);
    Param.AddParam(TEXT("CurrentMP"), CurrentMP);
    Param.AddParam(TEXT("MaxMP"), MaxMP);
    Param.AddParam(TEXT("MakingResult"), MakingResult);
    Param.AddParam(TEXT("Zovuz"), Zovuz);
    Param.AddParam(TEXT("UseOffering"), UseOffering);
    ExecuteUIEvent(RecipeShopItemInfoEvent, Param.GetText());
    // The Flash windows get the same values but the offering flag; the zovuz as a number.
    GFxParamObject FlashParams;
    FlashParams.AddMember("MerchantID", MerchantID);
    FlashParams.AddMember("RecipeID", RecipeID);
    FlashParams.AddMember("CurrentMP", CurrentMP);
    FlashParams.AddMember("MaxMP", MaxMP);
    FlashParams.AddMember("MakingResult", MakingResult);
    // A double holds whole numbers exactly up to 2 to the power of 53; a larger amount may reach
    // Flash rounded, while the script event above keeps all 64 bits.
    FlashParams.AddMember("Zovuz", static_cast<DOUBLE>(Zovuz));
    ExecuteGFxEvent(RecipeShopItemInfoEvent, &FlashParams);
    unguard;
}

namespace
{
// Runs during static initialization. Only the make information reads a raw stack and so needs a
// type string; the others are registered by their function alone.
const UBOOL RecipeReceiversRegistered = [] {
    for (const FReceiverEntry& Entry : {
             ArgsReceiver<&NConsoleWnd::ReceiveRecipeBookItemList>(TEXT("ReceiveRecipeBookItemList")),
             ArgsReceiver<&NConsoleWnd::AddRecipeBookItem>(TEXT("AddRecipeBookItem")),
             ArgsReceiver<&NConsoleWnd::AddRecipeBookItem2>(TEXT("AddRecipeBookItem2")),
             StackReceiver<&NConsoleWnd::ReceiveRecipeItemMakeInfo>(TEXT("ReceiveRecipeItemMakeInfo"),
                                                                                 TEXT("iiiiiil")),
             ArgsReceiver<&NConsoleWnd::ReceiveRecipeShopManageList>(TEXT("ReceiveRecipeShopManageList")),
             ArgsReceiver<&NConsoleWnd::AddRecipeShopManageItem>(TEXT("AddRecipeShopManageItem")),
             ArgsReceiver<&NConsoleWnd::AddRecipeShopRegisterdItem>(TEXT("AddRecipeShopRegisterdItem")),
             ArgsReceiver<&NConsoleWnd::ReceiveRecipeShopSellList>(TEXT("ReceiveRecipeShopSellList")),
             ArgsReceiver<&NConsoleWnd::ReceiveRecipeShopSellList2>(TEXT("ReceiveRecipeShopSellList2")),
             ArgsReceiver<&NConsoleWnd::AddRecipeShopSellItem>(TEXT("AddRecipeShopSellItem")),
             ArgsReceiver<&NConsoleWnd::ReceiveRecipeShopItemInfo>(TEXT("ReceiveRecipeShopItemInfo")),
         })
        NCReceiverRegistry::Register(Entry);
    return 1;
}();
}
