// The item-upgrade window's callback set.
#include "GlobalDelegateSupport.h"

#include "GameData.h"
#include "GameEngine.h"
#include "Binding/ScriptStructsItem.h"
#include "Console/ClientPackets.h"
#include "Console/NConsoleWnd.h"
#include "Flash/AbilityUpgradeGFxDelegates.h"
#include "GameData/NCInventoryManager.h"
#include "ItemWindows/NCItem.h"
#include "Window/NWndUtil.h"

using Scaleform::GFx::Value;
using namespace GlobalDelegate;

// The class part is fixed, so UPGRADE_DELEGATE_NAME(GetUpgradeSystemData) gives
// "UpgradeSystemWnd_GFxDelegate::GetUpgradeSystemData". It labels the two callbacks that reply.
#define UPGRADE_DELEGATE_NAME(Callback) TEXT("UpgradeSystemWnd_GFxDelegate::" #Callback)

namespace
{
using UpgradeSet = UpgradeSystemWnd_GFxDelegate;

// The first two callbacks answer the script, the third sends a packet and the last shows a
// tooltip; the latter two give no reply.
const FDelegateCallback UpgradeCallbacks[] = {
    {"GetUpgradableItemList", &UpgradeSet::GetUpgradableItemList},
    {"GetUpgradeSystemData", &UpgradeSet::GetUpgradeSystemData},
    {"RequestUpgradeItem", &UpgradeSet::RequestUpgradeItem},
    {"ShowUpgradeResultItemToolTip", &UpgradeSet::ShowUpgradeResultItemToolTip},
};

// The lists an upgradable item may be in, in the order they are listed.
constexpr INT UpgradableLists[] = {NCInventoryManager::LIST_Inventory, NCInventoryManager::LIST_Equip,
                                   NCInventoryManager::LIST_Quest};

// Null without a console, so callers test the result before using it.
NCInventoryManager* UpgradeInventory()
{
    return GConsoleWnd ? GConsoleWnd->GetInventoryManager() : nullptr;
}

// The held item's record, from the inventory or else the equipped items; false when neither has it.
bool FindHeldItem(INT ServerID, ItemSlotRecord& Out)
{
    const NCInventoryManager* Inventory = UpgradeInventory();
    if (!Inventory)
        return false;
    const INT InInventory = Inventory->FindInvenItem(ServerID);
    // The finders give an index, with a negative number for "not found"; index 0 is a valid slot.
    // Once the inventory has the item its answer is final, and a failed read there does not go on
    // to the equipped items.
    if (InInventory >= 0)
        return Inventory->GetInvenItem(InInventory, Out);
    const INT Equipped = Inventory->FindEquipItem(ServerID);
    return Equipped >= 0 && Inventory->GetEquipItem(Equipped, Out);
}

// The options an upgrade keeps from the item it takes.
void CarryHeldOptions(const FItemInfo& Held, FItemInfo& Result)
{
    // Overwrites just these fields. Whatever else Result holds, such as its class data and enchant
    // value, stays that of the upgraded item, so Result must be filled before this runs.
    Result.RefineryOp1 = Held.RefineryOp1;
    Result.RefineryOp2 = Held.RefineryOp2;
    Result.AttackAttributeType = Held.AttackAttributeType;
    Result.AttackAttributeValue = Held.AttackAttributeValue;
    Result.DefenseAttributeValueFire = Held.DefenseAttributeValueFire;
    Result.DefenseAttributeValueWater = Held.DefenseAttributeValueWater;
    Result.DefenseAttributeValueWind = Held.DefenseAttributeValueWind;
    Result.DefenseAttributeValueEarth = Held.DefenseAttributeValueEarth;
    Result.DefenseAttributeValueHoly = Held.DefenseAttributeValueHoly;
    Result.DefenseAttributeValueUnholy = Held.DefenseAttributeValueUnholy;
    Result.LookChangeItemID = Held.LookChangeItemID;
    Result.LookChangeItemName = Held.LookChangeItemName;
    Result.LookChangeIconPanel = Held.LookChangeIconPanel;
    // The count comes from FItemInfo, the type of both items, so the same slots exist on each
    // side.
    for (INT Slot = 0; Slot < FItemInfo::EnsoulSlotCount; ++Slot)
        Result.EnsoulOption[Slot] = Held.EnsoulOption[Slot];
}
}

void UpgradeSystemWnd_GFxDelegate::Accept(CallbackProcessor& Processor)
{
    AcceptCallbacks(Processor, UpgradeCallbacks);
}

void UpgradeSystemWnd_GFxDelegate::GetUpgradableItemList(const FxDelegateArgs& Params)
{
    guard(UpgradeSystemWnd_GFxDelegate::GetUpgradableItemList);
    if (!Params.GetMovie())
        return;
    // Created before the inventory is looked up, so a missing inventory or missing lists still end
    // in a reply, with an empty array.
    Value ServerIDs = NewArray(Params);
    const NCInventoryManager* Inventory = UpgradeInventory();
    for (const INT Kind : UpgradableLists)
    {
        const TArray<ItemSlotRecord*>* Items = Inventory ? Inventory->GetItemList(Kind) : nullptr;
        if (!Items)
            continue;
        for (const ItemSlotRecord* Item : *Items)
        {
            // An item is listed when it is not locked and has an upgrade for its exact pair of
            // class and enchant value. The same class at another enchant value may therefore be
            // left out. The server ID is sent because it names this one item, while a class ID may
            // be shared by several.
            if (Item->SecurityLock == 0 && GQvGameData->GetUpgradeSystemData(Item->ClassID, Item->Enchanted))
                ServerIDs.PushBack(Value(Item->ServerID));
        }
    }
    Reply(Params, ServerIDs, UPGRADE_DELEGATE_NAME(GetUpgradableItemList));
    unguard;
}

void UpgradeSystemWnd_GFxDelegate::GetUpgradeSystemData(const FxDelegateArgs& Params)
{
    guard(UpgradeSystemWnd_GFxDelegate::GetUpgradeSystemData);
    if (!Params.GetMovie())
        return;
    // Stays an empty object when the arguments do not match or the pair has no upgrade, so the
    // script gets a reply in those cases too and must check for the fields.
    Value Answer = NewObject(Params);
    INT ClassID = 0;
    INT EnchantValue = 0;
    // The lookup runs only after exactly two ints have been read; otherwise the pointer is null
    // and the block below is skipped.
    const FQvUpgradeSystemData* Upgrade =
        ReadExactArgs(Params, ClassID, EnchantValue) ? GQvGameData->GetUpgradeSystemData(ClassID, EnchantValue) : nullptr;
    if (Upgrade)
    {
        // Built first because the answer object takes the finished array as one of its fields. An
        // upgrade without materials gives an empty array.
        Value Materials = NewArray(Params);
        for (INT Index = 0; Index < Upgrade->Materials.Num(); ++Index)
        {
            const FQvUpgradeMaterial& Material = Upgrade->Materials[Index];
            Materials.SetElement(Index, MakeObject(Params, {{"itemClassID", Value(Material.ClassID)},
                                                            {"itemCount", Value(Material.Count)}}));
        }
        // Replaces the empty object. The commission goes as text because it is a 64-bit amount
        // that an INT could not always hold; the other numbers go as they are.
        Answer = MakeObject(Params, {
                                        {"upgradeID", Value(Upgrade->UpgradeID)},
                                        {"upgradeClassID", Value(Upgrade->UpgradeClassID)},
                                        {"upgradeEnchantValue", Value(Upgrade->UpgradeEnchantValue)},
                                        {"upgradeMaterials", Materials},
                                        {"commissionZovuz", Value(*FString::Printf(TEXT("%I64d"), Upgrade->Commission))},
                                        {"resultClassID", Value(Upgrade->ResultClassID)},
                                        {"resultEnchantValue", Value(Upgrade->ResultEnchantValue)},
                                    });
    }
    Reply(Params, Answer, UPGRADE_DELEGATE_NAME(GetUpgradeSystemData));
    unguard;
}

void UpgradeSystemWnd_GFxDelegate::RequestUpgradeItem(const FxDelegateArgs& Params)
{
    guard(UpgradeSystemWnd_GFxDelegate::RequestUpgradeItem);
    qv::C_EX_UPGRADE_SYSTEM_REQUEST Packet;
    // Folds the movie test into the engine lookup, so the one null check below covers both.
    UGameEngine* Engine = Params.GetMovie() ? ConsoleEngine() : nullptr;
    // The arguments are read straight into the packet's fields, in packet order. The packet is
    // sent only if there are exactly two and both can be read, so a half-filled one never leaves.
    if (Engine && ReadExactArgs(Params, Packet.nFirst, Packet.nSecond))
        Engine->GetNetworkHandler()->SendPacket(TEXT("RequestUpgradeSystem"), Packet);
    unguard;
}

void UpgradeSystemWnd_GFxDelegate::ShowUpgradeResultItemToolTip(const FxDelegateArgs& Params)
{
    guard(UpgradeSystemWnd_GFxDelegate::ShowUpgradeResultItemToolTip);
    INT X = 0;
    INT Y = 0;
    INT Width = 0;
    INT Height = 0;
    INT HeldServerID = 0;
    INT ResultClassID = 0;
    INT ResultEnchant = 0;
    FString TooltipText;
    FItemInfo Result;
    // The order matters: GetFItemInfo needs the ResultClassID that ReadArgs has just read. It
    // fills Result with the item's base data, and a class it does not know ends the call without a
    // tooltip.
    if (!Params.GetMovie() || !GConsoleWnd ||
        !ReadArgs(Params, X, Y, Width, Height, HeldServerID, ResultClassID, ResultEnchant, TooltipText) ||
        !NWndUtil::GetFItemInfo(ResultClassID, Result))
        return;
    // Set after the base data is in place, so that the fill does not overwrite the script's value.
    Result.Enchanted = ResultEnchant;
    ItemSlotRecord HeldRecord;
    // The held item is required: with an ID of 0 or less, or one found in neither list, no tooltip
    // is shown, even though the result's own data is known.
    if (HeldServerID <= 0 || !FindHeldItem(HeldServerID, HeldRecord))
        return;
    FItemInfo Held;
    NCItem(HeldRecord).Copy(Held);
    // The held record has been turned into an FItemInfo by way of NCItem so that both sides have
    // the same type. The copy must come before ResultItem is built, because that item is made from
    // Result as it stands at that moment.
    CarryHeldOptions(Held, Result);
    NCItem ResultItem(Result);
    GConsoleWnd->ShowGFxItemTooltip(static_cast<FLOAT>(X), static_cast<FLOAT>(Y), static_cast<FLOAT>(Width),
                                    static_cast<FLOAT>(Height), &ResultItem, TooltipText);
    unguard;
}
