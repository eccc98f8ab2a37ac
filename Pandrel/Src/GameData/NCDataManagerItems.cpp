// The central cache's item lists: the pet's inventory and the private market's merchants and items.
#include "GameData/NCDataManager.h"

#include "ItemRecords.h"
#include "GameData/NItemDataManager.h"
#include "ItemWindows/NCItem.h"
#include "Window/NCObject.h"

namespace
{
// Values of Kind in PetInventoryUpdateItem. Another value changes nothing there and returns 0.
constexpr INT PetItemAdd = 1;
constexpr INT PetItemUpdate = 2;
constexpr INT PetItemRemove = 3;
constexpr INT LookChangeBodyPart = 9;

// Copies the fields that depend on the item's kind. Fields belonging to another kind are left
// alone, so Out must have been reset beforehand, as PetInventoryInfo2ItemInfo does.
void FillFromItemKind(const FQvItemDataBase& Row, NCItemInfo& Out)
{
    Out.Weight = Row.Weight;
    Out.MaterialType = Row.MaterialType;
    Out.CrystalType = Row.CrystalType;
    switch (Row.ItemKind)
    {
    case QVITEM_Weapon:
        Out.WeaponType = Row.WeaponType;
        Out.RandomDamage = Row.RandomDamage;
        Out.MpConsume = Row.MpConsume;
        Out.SoulshotCount = Row.SoulshotCount;
        Out.SpiritshotCount = Row.SpiritshotCount;
        break;
    case QVITEM_Armor:
        Out.Durability = Row.Durability;
        Out.ArmorType = Row.ArmorType;
        Out.MpBonus = Row.MpBonus;
        break;
    // Every kind other than weapon and armor lands here, so a new item kind is treated as a
    // miscellaneous item until it gets its own case.
    default:
        Out.Durability = Row.Durability;
        Out.ConsumeType = Row.ConsumeType;
        Out.ItemSubType = Row.EtcItemType;
        Out.bArrow = Row.IsArrow() ? 1 : 0;
        break;
    }
}

void FillFromRecord(const ItemSlotRecord& Record, NCItemInfo& Out)
{
    Out.ItemType = Record.ItemType;
    Out.ServerID = Record.ServerID;
    Out.ClassID = Record.ClassID;
    Out.ItemNum = Record.ItemNum;
    Out.SlotBitType = Record.SlotBitType;
    Out.Enchanted = Record.Enchanted;
    Out.Blessed = Record.Blessed;
    Out.Damaged = Record.Damaged;
    Out.bEquipped = Record.Equipped;
    const SWORD* Defense = Record.DefenseAttributeValues;
    // The values are positional: attack type, attack value, then the six defense values in the
    // record's order.
    Out.SetAttributes({Record.AttackAttributeType, Record.AttackAttributeValue, Defense[0], Defense[1], Defense[2],
                       Defense[3], Defense[4], Defense[5]});
}

// The id is stored even when it is zero or unknown, but the name and icon panel are set only if
// the look's item row exists.
void FillLookChange(INT LookChangeItemID, NCItemInfo& Out)
{
    Out.LookChangeItemID = LookChangeItemID;
    const FQvItemDataBase* Look = LookChangeItemID > 0 ? GQvItemData->GetItemData(LookChangeItemID) : nullptr;
    if (!Look)
        return;
    Out.LookChangeItemName = Look->Name;
    // The "_All" panel needs both an armor look and body part 9; a weapon look, or armor for
    // another body part, gets the plain one.
    Out.LookChangeIconPanel = Look->ItemKind == QVITEM_Armor && Look->BodyPart == LookChangeBodyPart
                                  ? TEXT("BranchSys3.Icon.pannel_lookChange_All")
                                  : TEXT("BranchSys3.Icon.pannel_lookChange");
}
}

// Merges the static item row, found by ClassID, with the record's own state. Out is reset first,
// and an unknown or negative ClassID returns at that point, so the result is then a default item
// that does not even carry the record's ServerID.
void NCDataManager::PetInventoryInfo2ItemInfo(const ItemSlotRecord& Record, NCItemInfo& Out)
{
    Out = NCItemInfo();
    const FQvItemDataBase* Row = Record.ClassID >= 0 ? GQvItemData->GetItemData(Record.ClassID) : nullptr;
    if (!Row)
        return;
    Out.Name = Row->Name;
    Out.AdditionalName = Row->AdditionalName;
    Out.IconName = Row->IconName;
    Out.IconPanel = Row->IconPanel;
    Out.Description = Row->Description;
    FillFromRecord(Record, Out);
    Out.SetCombatValues(*Row);
    Out.enchant_bonus = Row->EnchantBonus;
    Out.DefaultPrice = Row->ScriptDefaultPrice;
    FillFromItemKind(*Row, Out);
    // The item windows read the flag as "cannot be used now".
    Out.bDisabled = Record.Usable == 0 ? 1 : 0;
    Out.EnchantOption1 = Record.EnchantOptions[0];
    Out.EnchantOption2 = Record.EnchantOptions[1];
    Out.EnchantOption3 = Record.EnchantOptions[2];
    FillLookChange(Record.LookChangeItemID, Out);
    Out.tooltipTexutre = Row->TooltipTexture;
    for (INT Slot = 0; Slot < NCItem::EnsoulSlotCount; ++Slot)
        Out.EnsoulOptionIDs[Slot] = Record.EnsoulOptionIDs[Slot];
    Out.SecurityLockable = Row->SecurityLockable;
    Out.SecurityLock = Record.SecurityLock;
}

// Builds an item object from a record, and does so even if the class is unknown. The caller owns
// the result: the pet inventory and the market map below both release their items with delete.
NCItem* NCDataManager::NewItem(const ItemSlotRecord& Record)
{
    auto* Item = Cast<NCItem>(UObject::StaticConstructObject(NCItem::StaticClass(), UObject::GetTransientPackage(),
                                                             FName(), 0, nullptr, GError, nullptr));
    check(Item);
    Item->SetFlags(RF_NativeObject);
    NCItemInfo Info;
    PetInventoryInfo2ItemInfo(Record, Info);
    Item->Init(Info);
    return Item;
}

// The pet's inventory.

void NCDataManager::PetInventoryClear()
{
    // The list owns its items, so they are deleted before the pointers are dropped. Pointers
    // obtained from PetInventoryFindItem are invalid afterwards.
    for (NCItem* Item : m_PetInventory)
        delete Item;
    m_PetInventory.Empty();
}

void NCDataManager::PetInventoryAddItem(const ItemSlotRecord& Record)
{
    // The limit is tested before NewItem runs, so a record arriving at a full list is ignored
    // without creating an object.
    if (m_PetInventory.Num() < MaxPetInventoryItems)
        m_PetInventory.AddItem(NewItem(Record));
}

// Applies one change: add appends a new item, update rewrites the held one, remove deletes it.
// Returns 1 if the change was made, and 0 if the item is not held or Kind is unknown.
INT NCDataManager::PetInventoryUpdateItem(INT Kind, const ItemSlotRecord& Record)
{
    guard(NCDataManager::PetInventoryUpdateItem);
    if (Kind == PetItemAdd)
    {
        m_PetInventory.AddItem(NewItem(Record));
        return 1;
    }
    NCItem* Held = PetInventoryFindItem(Record.ServerID);
    if (!Held || (Kind != PetItemUpdate && Kind != PetItemRemove))
        return 0;
    if (Kind == PetItemUpdate)
    {
        // The held item takes the fresh item's fields, so that it stays the same object.
        NCItem* Fresh = NewItem(Record);
        // Fresh serves as a carrier for the converted fields and is deleted right after the copy;
        // it never enters the list.
        Held->CopyItem(*Fresh);
        delete Fresh;
        return 1;
    }
    // The pointer leaves the list before the object is deleted. The index is valid because Held
    // was found in this same list.
    m_PetInventory.Remove(m_PetInventory.FindItemIndex(Held));
    delete Held;
    return 1;
    unguard;
}

NCItem* NCDataManager::PetInventoryFindItem(INT ServerID) const
{
    // Zero and negative ids count as "no item", so an item stored with such an id cannot be found
    // this way.
    if (ServerID <= 0)
        return nullptr;
    for (NCItem* Item : m_PetInventory)
    {
        if (Item->ServerID == ServerID)
            return Item;
    }
    return nullptr;
}

// The private market.

void NCDataManager::AddPrivateMarketMerchantInfo(INT MerchantID, const FString& Name, FLOAT X, FLOAT Y, FLOAT Z)
{
    // Set replaces the entry of a known merchant, so sending the same id again updates its name
    // and location.
    m_MarketMerchants.Set(MerchantID, FMarketMerchant{Name, FVector{X, Y, Z}});
}

FString NCDataManager::FindPrivateMarketMerchantName(INT MerchantID) const
{
    const FMarketMerchant* Merchant = m_MarketMerchants.Find(MerchantID);
    return Merchant ? Merchant->Name : FString();
}

FVector NCDataManager::FindPrivateMarketMerchantLocation(INT MerchantID) const
{
    const FMarketMerchant* Merchant = m_MarketMerchants.Find(MerchantID);
    return Merchant ? Merchant->Location : FVector();
}

void NCDataManager::AddPrivateMarketItemInfo(const ItemSlotRecord& Record)
{
    NCItem* Item = NewItem(Record);
    // The map owns its items. An earlier item with the same ServerID must be deleted before Set
    // overwrites its pointer, or it would leak. The key is read from the built item, which for an
    // unknown class holds the default id and not the record's.
    if (NCItem* Old = m_MarketItems.FindRef(Item->ServerID))
        delete Old;
    m_MarketItems.Set(Item->ServerID, Item);
}

FString NCDataManager::FindPriavteMarketItemName(INT ServerID) const
{
    const NCItem* Item = FindPriavteMarketItem(ServerID);
    if (!Item)
        return FString();
    const FString Name =
        NItemDataManager::GetObjPtr()->GetRefineryItemName(Item->Name, Item->RefineryOp1, Item->RefineryOp2);
    // An enchanted item gets its level in front: Enchanted 3 on "Sword" gives "+3 Sword", while 0
    // gives the name alone.
    return Item->Enchanted >= 1 ? FString::Printf(TEXT("+%d "), Item->Enchanted) + Name : Name;
}

void NCDataManager::DeleteAllPrivateMarketItemInfo()
{
    for (auto& Pair : m_MarketItems)
        delete Pair.Value;
    m_MarketItems.Empty();
}
