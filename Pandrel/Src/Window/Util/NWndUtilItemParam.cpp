/*
 * Turns items, hennas and multi-sell entries into the named values of an NCParam. Items come
 * either as an ItemSlotRecord or as an NCItem object; converters that need game data look it up by
 * class id, then call small helpers, shared through templates and overloads, that add keys group
 * by group. Values of the single item come from the record or object, and facts about its class
 * from the data row or the object's own copies. FillItemFromItemData works the other way round and
 * fills an object from a data row. Only the henna converter clears the NCParam first; the others
 * add to it.
 */
#include "ItemData.h"
#include "ItemRecords.h"
#include "Window/NCParam.h"
#include "Window/NWndUtil.h"
#include "ItemWindows/NCItem.h"

#include <iterator>

namespace
{
// The item whose look is never named after the item it takes its look from.
constexpr INT LookChangeExemptClassID = 4442;
constexpr BYTE LookChangeAllBodyPart = 9;

// The order is a contract: entry N names the value that DefenseAttributeValue returns for index N,
// so 2 is wind in both.
const TCHAR* const DefenseAttributeKeys[] = {
    TEXT("DefenseAttributeValueFire"),  TEXT("DefenseAttributeValueWater"), TEXT("DefenseAttributeValueWind"),
    TEXT("DefenseAttributeValueEarth"), TEXT("DefenseAttributeValueHoly"),  TEXT("DefenseAttributeValueUnholy"),
};

// Same element order as DefenseAttributeKeys, under the names of the multi-sell set. AddAttributes
// takes a reference to exactly six keys, so an array of another length does not compile.
const TCHAR* const MultiSellDefenseKeys[] = {
    TEXT("AttrDefenseValueFire"),  TEXT("AttrDefenseValueWater"), TEXT("AttrDefenseValueWind"),
    TEXT("AttrDefenseValueEarth"), TEXT("AttrDefenseValueHoly"),  TEXT("AttrDefenseValueUnholy"),
};

// One row for each HennaInfoRecord stat, in the order of its Stats array: column 0 takes the
// present value and column 1 the change. A new stat needs a row here, or HennaInfoToNCParam reads
// past the end.
const TCHAR* const HennaStatKeys[][2] = {
    {TEXT("INTnow"), TEXT("INTchange")}, {TEXT("STRnow"), TEXT("STRchange")}, {TEXT("CONnow"), TEXT("CONchange")},
    {TEXT("MENnow"), TEXT("MENchange")}, {TEXT("DEXnow"), TEXT("DEXchange")}, {TEXT("WITnow"), TEXT("WITchange")},
    {TEXT("LUCnow"), TEXT("LUCchange")}, {TEXT("CHAnow"), TEXT("CHAchange")},
};

// Negative ids are turned away before the lookup. Null means that there is no data for the item,
// so callers must test the result before using it.
const FQvItemDataBase* FindItemData(INT ClassID)
{
    return ClassID >= 0 ? GQvItemData->GetItemData(ClassID) : nullptr;
}

// The record already keeps its values in an array, whose order must be that of
// DefenseAttributeKeys. Index must be 0 to 5, as AddAttributes passes it.
SWORD DefenseAttributeValue(const ItemSlotRecord& Item, INT Index)
{
    return Item.DefenseAttributeValues[Index];
}

// An item object has six separate fields, so they are lined up in key order first; swapping two
// here would put a value under the wrong element's key.
SWORD DefenseAttributeValue(const NCItem& Item, INT Index)
{
    const SWORD Values[] = {Item.DefenseAttributeValueFire,  Item.DefenseAttributeValueWater,
                            Item.DefenseAttributeValueWind,  Item.DefenseAttributeValueEarth,
                            Item.DefenseAttributeValueHoly,  Item.DefenseAttributeValueUnholy};
    return Values[Index];
}

// A record and an object name this flag differently; the overload pair lets AddItemState serve
// both with one template body.
INT EquippedOf(const ItemSlotRecord& Item)
{
    return Item.Equipped;
}

INT EquippedOf(const NCItem& Item)
{
    return Item.bEquipped;
}

// The attack attribute and the six defence attributes, from an item record or an item object.
template <typename TItem>
void AddAttributes(const TItem& Item, NCParam& Param, const TCHAR* AttackTypeKey, const TCHAR* AttackValueKey,
                   const TCHAR* const (&DefenseKeys)[6])
{
    Param.AddParam(AttackTypeKey, static_cast<INT>(Item.AttackAttributeType));
    Param.AddParam(AttackValueKey, static_cast<INT>(Item.AttackAttributeValue));
    // The overload of DefenseAttributeValue is picked by TItem, which is what lets one loop serve
    // records and objects. The bound equals the length of the key array.
    for (INT Index = 0; Index < 6; ++Index)
        Param.AddParam(DefenseKeys[Index], static_cast<INT>(DefenseAttributeValue(Item, Index)));
}

// The short form uses the ordinary key names; multi-sell calls the longer one with its own.
template <typename TItem>
void AddAttributes(const TItem& Item, NCParam& Param)
{
    AddAttributes(Item, Param, TEXT("AttackAttributeType"), TEXT("AttackAttributeValue"), DefenseAttributeKeys);
}

// Each soul-option list's size, then its ids; lists and entries are numbered from 1.
void AddEnsoulOptions(const TArray<INT> (&Lists)[2], NCParam& Param)
{
    for (INT List = 0; List < 2; ++List)
    {
        // The count is added even for an empty list, so a reader can rely on it. A first list of
        // 501 and 502 gives EnsoulOptionNum_1=2, EnsoulOptionID_1_1=501 and
        // EnsoulOptionID_1_2=502.
        Param.AddParam(*FString::Printf(TEXT("EnsoulOptionNum_%d"), List + 1), Lists[List].Num());
        for (INT Entry = 0; Entry < Lists[List].Num(); ++Entry)
            Param.AddParam(*FString::Printf(TEXT("EnsoulOptionID_%d_%d"), List + 1, Entry + 1), Lists[List][Entry]);
    }
}

// The quests the item is used in, numbered from 0; the attribution between the count and the
// ids when bAttributionFirst, else after the ids.
void AddRelatedQuests(const FQvItemDataBase& Data, NCParam& Param, UBOOL bAttributionFirst)
{
    Param.AddParam(TEXT("relatedQuestCnt"), Data.RelatedQuestIDs.Num());
    // ItemInfoToNCParam passes 0 and both object converters pass 1; either way attribution is
    // added exactly once.
    if (bAttributionFirst)
        Param.AddParam(TEXT("attribution"), static_cast<INT>(Data.Attribution));
    for (INT Index = 0; Index < Data.RelatedQuestIDs.Num(); ++Index)
        Param.AddParam(*FString::Printf(TEXT("relatedQuestID%d"), Index), static_cast<INT>(Data.RelatedQuestIDs[Index]));
    if (!bAttributionFirst)
        Param.AddParam(TEXT("attribution"), static_cast<INT>(Data.Attribution));
}

// The name of the item whose look the item takes, and its panel; only an empty name when the
// item takes no look.
void AddLookChange(INT LookChangeItemID, UBOOL bAllowed, NCParam& Param)
{
    // Three cases end in null: the look is not allowed, the id is 0 or less, or the id has no game
    // data.
    const FQvItemDataBase* Look = bAllowed && LookChangeItemID > 0 ? FindItemData(LookChangeItemID) : nullptr;
    if (!Look)
    {
        Param.AddParam(TEXT("LookChangeItemName"), FString());
        return;
    }
    Param.AddParam(TEXT("LookChangeItemName"), Look->Name);
    // Both tests are needed: an item of another kind with the same BodyPart value still gets the
    // ordinary panel.
    const UBOOL bAllBody = Look->ItemKind == QVITEM_Armor && Look->BodyPart == LookChangeAllBodyPart;
    Param.AddParam(TEXT("LookChangeIconPanel"), FString(bAllBody ? TEXT("BranchSys3.Icon.pannel_lookChange_All")
                                                                 : TEXT("BranchSys3.Icon.pannel_lookChange")));
}

// The values every kind of item data has.
void AddMaterialKeys(const FQvItemDataBase& Data, NCParam& Param)
{
    Param.AddParam(TEXT("weight"), static_cast<INT>(Data.Weight));
    Param.AddParam(TEXT("materialType"), static_cast<INT>(Data.MaterialType));
}

// Kept apart from AddMaterialKeys because a weapon's type goes between the two groups, while
// armour and other items add them back to back.
void AddDurabilityKeys(const FQvItemDataBase& Data, NCParam& Param)
{
    Param.AddParam(TEXT("durability"), static_cast<INT>(Data.Durability));
    Param.AddParam(TEXT("crystalType"), static_cast<INT>(Data.CrystalType));
}

// Separate from AddWeaponKeys because the object converter puts avoidModify between them and the
// record converter does not.
void AddWeaponAmmunition(const FQvItemDataBase& Data, NCParam& Param)
{
    Param.AddParam(TEXT("soulshotCount"), static_cast<INT>(Data.SoulshotCount));
    Param.AddParam(TEXT("spiritshotCount"), static_cast<INT>(Data.SpiritshotCount));
}

// Weight to random damage and mana consumption of a weapon.
void AddWeaponKeys(const FQvItemDataBase& Data, NCParam& Param)
{
    AddMaterialKeys(Data, Param);
    Param.AddParam(TEXT("weaponType"), static_cast<INT>(Data.WeaponType));
    AddDurabilityKeys(Data, Param);
    Param.AddParam(TEXT("randomDamage"), static_cast<INT>(Data.RandomDamage));
    Param.AddParam(TEXT("mpConsume"), static_cast<INT>(Data.MpConsume));
}

// bodyPart is not among these keys: AddItemRecordKindKeys adds it itself after this call, and
// AddItemObjectKindKeys leaves it out.
void AddArmorKeys(const FQvItemDataBase& Data, NCParam& Param)
{
    AddMaterialKeys(Data, Param);
    AddDurabilityKeys(Data, Param);
    Param.AddParam(TEXT("armorType"), static_cast<INT>(Data.ArmorType));
    Param.AddParam(TEXT("mpBonus"), static_cast<INT>(Data.MpBonus));
}

void AddEtcKeys(const FQvItemDataBase& Data, NCParam& Param)
{
    AddMaterialKeys(Data, Param);
    AddDurabilityKeys(Data, Param);
    Param.AddParam(TEXT("consumeType"), static_cast<INT>(Data.ConsumeType));
}

// The uses of an item used up in a number of uses: the item's count and delays around the
// use-count row's limits.
template <typename TItem>
void AddUseCount(const FQvItemDataBase& Data, const TItem& Item, NCParam& Param)
{
    // Without a use-count row none of the five keys is added, so a reader must allow for their
    // absence and not expect zeros.
    const FQvUseCountItemData* UseCount = GQvItemData->GetUseCountItemData(Data.UseCountItemID);
    if (!UseCount)
        return;
    Param.AddParam(TEXT("CurUseCount"), static_cast<INT>(Item.CurUseCount));
    Param.AddParam(TEXT("MaxUseCount"), static_cast<INT>(UseCount->MaxUseCount));
    Param.AddParam(TEXT("RemainReuseDelay"), Item.RemainReuseDelay);
    Param.AddParam(TEXT("MaxReuseDelay"), UseCount->MaxReuseDelay);
    Param.AddParam(TEXT("ReceivedAppSec"), Item.ReceivedAppSec);
}

void AddItemRecordKindKeys(const FQvItemDataBase& Data, const ItemSlotRecord& Item, NCParam& Param)
{
    // Stays 1 for weapons, armour and unknown kinds; only QVITEM_Etc replaces it with its own
    // EtcItemType.
    INT SubType = 1;
    switch (Data.ItemKind)
    {
    case QVITEM_Weapon:
        AddWeaponKeys(Data, Param);
        AddWeaponAmmunition(Data, Param);
        break;
    case QVITEM_Armor:
        AddArmorKeys(Data, Param);
        Param.AddParam(TEXT("bodyPart"), static_cast<INT>(Data.BodyPart));
        break;
    case QVITEM_Etc:
        AddEtcKeys(Data, Param);
        SubType = Data.EtcItemType;
        break;
    default:
        break;
    }
    Param.AddParam(TEXT("ItemSubType"), SubType);
    if (Data.ItemKind != QVITEM_Etc)
        return;
    // At most one of the two flags is added, arrow taking precedence, and a missing key stands for
    // no.
    if (Data.IsArrow())
        Param.AddParam(TEXT("arrow"), FString(TEXT("1")));
    else if (Data.IsRecipe())
        Param.AddParam(TEXT("recipe"), FString(TEXT("1")));
    AddUseCount(Data, Item, Param);
}

// The object counterpart of AddItemRecordKindKeys: it writes no ItemSubType, arrow, recipe or
// bodyPart, and gives the etc type under etcItemType instead. An unknown kind adds nothing.
void AddItemObjectKindKeys(const FQvItemDataBase& Data, const NCItem& Item, NCParam& Param)
{
    switch (Data.ItemKind)
    {
    case QVITEM_Weapon:
        AddWeaponKeys(Data, Param);
        // Taken from the data row, while the pAvoid key of the same set comes from the object
        // through AddObjectCombatValues.
        Param.AddParam(TEXT("avoidModify"), Data.PAvoid);
        AddWeaponAmmunition(Data, Param);
        break;
    case QVITEM_Armor:
        AddArmorKeys(Data, Param);
        break;
    case QVITEM_Etc:
        AddEtcKeys(Data, Param);
        Param.AddParam(TEXT("etcItemType"), Data.EtcItemType);
        AddUseCount(Data, Item, Param);
        break;
    default:
        break;
    }
}

// From the item's type to its default price: an item record and an item object name these alike.
template <typename TItem>
void AddItemState(const TItem& Item, NCParam& Param)
{
    // Both item types must keep these member names, since the template reads them directly; only
    // the equipped flag goes through EquippedOf.
    Param.AddParam(TEXT("itemType"), static_cast<INT>(Item.ItemType));
    Param.AddParam(TEXT("serverID"), Item.ServerID);
    Param.AddParam(TEXT("itemNum"), Item.ItemNum);
    Param.AddParam(TEXT("slotBitType"), Item.SlotBitType);
    Param.AddParam(TEXT("enchanted"), Item.Enchanted);
    Param.AddParam(TEXT("blessed"), static_cast<INT>(Item.Blessed));
    Param.AddParam(TEXT("damaged"), Item.Damaged);
    Param.AddParam(TEXT("equipped"), EquippedOf(Item));
    Param.AddParam(TEXT("price"), Item.Price);
    Param.AddParam(TEXT("reserved"), Item.Reserved);
    Param.AddParam(TEXT("reserved64"), Item.Reserved64);
    Param.AddParam(TEXT("defaultPrice"), Item.DefaultPrice);
}

// The keys of an item record that also describe an item without game data, from its type to
// its disabled state.
void AddItemRecordState(const ItemSlotRecord& Item, NCParam& Param)
{
    AddItemState(Item, Param);
    Param.AddParam(TEXT("refineryOp1"), Item.RefineryOp1);
    Param.AddParam(TEXT("refineryOp2"), Item.RefineryOp2);
    Param.AddParam(TEXT("currentDurability"), Item.CurrentDurability);
    Param.AddParam(TEXT("currentPeriod"), Item.CurrentPeriod);
    // The flag is turned round: Usable 0 gives disabled 1, and a Usable of any other value gives
    // 0.
    Param.AddParam(TEXT("disabled"), Item.Usable == 0 ? 1 : 0);
}

// The reference to an array of three fixes the count at compile time; objects, which hold three
// separate fields, pass them as a braced list.
void AddEnchantOptions(const INT (&Options)[3], NCParam& Param)
{
    Param.AddParam(TEXT("enchantOption1"), Options[0]);
    Param.AddParam(TEXT("enchantOption2"), Options[1]);
    Param.AddParam(TEXT("enchantOption3"), Options[2]);
}

// The combat values of the item data, as integers where the data keeps integers.
void AddDataCombatValues(const FQvItemDataBase& Data, NCParam& Param)
{
    // The critical, hit and avoid values go in uncast, so that a fraction is not cut off here.
    // Unlike the object's set, this one has no mAttackSpeed.
    Param.AddParam(TEXT("pDefense"), static_cast<INT>(Data.PDefense));
    Param.AddParam(TEXT("mDefense"), static_cast<INT>(Data.MDefense));
    Param.AddParam(TEXT("pAttack"), static_cast<INT>(Data.PAttack));
    Param.AddParam(TEXT("mAttack"), static_cast<INT>(Data.MAttack));
    Param.AddParam(TEXT("shieldDefense"), static_cast<INT>(Data.ShieldDefense));
    Param.AddParam(TEXT("shieldDefenseRate"), static_cast<INT>(Data.ShieldDefenseRate));
    Param.AddParam(TEXT("pCriRate"), Data.PCriRate);
    Param.AddParam(TEXT("mCriRate"), Data.MCriRate);
    Param.AddParam(TEXT("pHitRate"), Data.PHitRate);
    Param.AddParam(TEXT("mHitRate"), Data.MHitRate);
    Param.AddParam(TEXT("pAttackSpeed"), static_cast<INT>(Data.PAttackSpeed));
    Param.AddParam(TEXT("pAvoid"), Data.PAvoid);
    Param.AddParam(TEXT("mAvoid"), Data.MAvoid);
    Param.AddParam(TEXT("MoveSpeed"), static_cast<INT>(Data.MoveSpeed));
}

// The fifteen combat values of an item object.
void AddObjectCombatValues(const NCItem& Item, NCParam& Param)
{
    // Read from the object and not the data row, so values set on the object after
    // FillItemFromItemData are the ones passed on.
    Param.AddParam(TEXT("pDefense"), Item.pDefense);
    Param.AddParam(TEXT("mDefense"), Item.mDefense);
    Param.AddParam(TEXT("pAttack"), Item.pAttack);
    Param.AddParam(TEXT("mAttack"), Item.mAttack);
    Param.AddParam(TEXT("shieldDefense"), Item.ShieldDefense);
    Param.AddParam(TEXT("shieldDefenseRate"), Item.ShieldDefenseRate);
    Param.AddParam(TEXT("pCriRate"), Item.pCriRate);
    Param.AddParam(TEXT("mCriRate"), Item.mCriRate);
    Param.AddParam(TEXT("pHitRate"), Item.pHitRate);
    Param.AddParam(TEXT("mHitRate"), Item.mHitRate);
    Param.AddParam(TEXT("pAttackSpeed"), Item.pAttackSpeed);
    Param.AddParam(TEXT("mAttackSpeed"), Item.mAttackSpeed);
    Param.AddParam(TEXT("pAvoid"), Item.pAvoid);
    Param.AddParam(TEXT("mAvoid"), Item.mAvoid);
    Param.AddParam(TEXT("MoveSpeed"), Item.MoveSpeed);
}

void AddObjectHeader(const NCItem& Item, const FQvItemDataBase& Data, NCParam& Param)
{
    Param.AddParam(TEXT("classID"), Item.ClassID);
    Param.AddParam(TEXT("name"), Item.Name);
    // An empty additional name or icon name adds no key, unlike ItemInfoToNCParam, which adds both
    // whatever they hold.
    if (!Item.AdditionalName.IsEmpty())
        Param.AddParam(TEXT("additionalName"), Item.AdditionalName);
    if (!Data.IconName.IsEmpty())
        Param.AddParam(TEXT("iconName"), Data.IconName);
    Param.AddParam(TEXT("IconPanel"), Item.IconPanel);
    Param.AddParam(TEXT("description"), GQvItemData->GetItemDescription(Item.ClassID));
}

void AddObjectTexts(const NCItem& Item, NCParam& Param)
{
    // These texts are added even when empty, and here IconName is the object's own, which
    // FillItemFromItemData may have changed to the fallback image.
    Param.AddParam(TEXT("Name"), Item.Name);
    Param.AddParam(TEXT("AdditionalName"), Item.AdditionalName);
    Param.AddParam(TEXT("IconName"), Item.IconName);
    Param.AddParam(TEXT("IconNameEx1"), Item.IconNameEx1);
    Param.AddParam(TEXT("IconNameEx2"), Item.IconNameEx2);
    Param.AddParam(TEXT("IconNameEx3"), Item.IconNameEx3);
    Param.AddParam(TEXT("IconNameEx4"), Item.IconNameEx4);
    Param.AddParam(TEXT("IconPanel"), Item.IconPanel);
    Param.AddParam(TEXT("ForeTexture"), Item.ForeTexture);
    Param.AddParam(TEXT("Description"), Item.Description);
    Param.AddParam(TEXT("FullName"), Item.SourceName);
    Param.AddParam(TEXT("DragSrcName"), Item.DragSrcName);
    Param.AddParam(TEXT("DragSrcReserved"), Item.DragSrcReserved);
    Param.AddParam(TEXT("MacroCommand"), Item.MacroCommand);
}

// From the item type to the damaged state, in the object's own names.
void AddObjectIdentity(const NCItem& Item, NCParam& Param)
{
    Param.AddParam(TEXT("ItemType"), Item.ItemType);
    Param.AddParam(TEXT("ItemSubType"), Item.ItemSubType);
    Param.AddParam(TEXT("ServerID"), Item.ServerID);
    Param.AddParam(TEXT("ClassID"), Item.ClassID);
    Param.AddParam(TEXT("Level"), Item.Level);
    Param.AddParam(TEXT("SubLevel"), Item.SubLevel);
    Param.AddParam(TEXT("ItemNum"), Item.ItemNum);
    Param.AddParam(TEXT("Price"), Item.Price);
    Param.AddParam(TEXT("SlotBitType"), Item.SlotBitType);
    Param.AddParam(TEXT("Weight"), Item.Weight);
    Param.AddParam(TEXT("MaterialType"), Item.MaterialType);
    Param.AddParam(TEXT("WeaponType"), Item.WeaponType);
    Param.AddParam(TEXT("Reserved"), Item.Reserved);
    Param.AddParam(TEXT("Reserved64"), Item.Reserved64);
    Param.AddParam(TEXT("Enchanted"), Item.Enchanted);
    Param.AddParam(TEXT("Blessed"), static_cast<INT>(Item.Blessed));
    Param.AddParam(TEXT("ConsumeType"), Item.ConsumeType);
    Param.AddParam(TEXT("Equipped"), Item.bEquipped);
    Param.AddParam(TEXT("Count"), Item.ItemNum);
    Param.AddParam(TEXT("Selected"), Item.bSelected);
    Param.AddParam(TEXT("Durability"), Item.Durability);
    Param.AddParam(TEXT("CrystalType"), Item.CrystalType);
    Param.AddParam(TEXT("RandomDamage"), Item.RandomDamage);
    Param.AddParam(TEXT("MpConsume"), Item.MpConsume);
    Param.AddParam(TEXT("ArmorType"), Item.ArmorType);
    Param.AddParam(TEXT("Damaged"), Item.Damaged);
}

// From the enchant bonus to the disabled state, in the object's own names.
void AddObjectDetails(const NCItem& Item, NCParam& Param)
{
    Param.AddParam(TEXT("enchant_bonus"), Item.enchant_bonus);
    Param.AddParam(TEXT("n64DefaultPriceFromScript"), Item.n64DefaultPriceFromScript);
    Param.AddParam(TEXT("Arrow"), Item.bArrow);
    Param.AddParam(TEXT("Recipe"), Item.bRecipe);
    Param.AddParam(TEXT("MpBonus"), Item.MpBonus);
    Param.AddParam(TEXT("SoulshotCount"), Item.SoulshotCount);
    Param.AddParam(TEXT("SpiritshotCount"), Item.SpiritshotCount);
    Param.AddParam(TEXT("DefaultPrice"), Item.DefaultPrice);
    Param.AddParam(TEXT("PopMsgNum"), Item.PopMsgNum);
    Param.AddParam(TEXT("BodyPart"), Item.BodyPart);
    Param.AddParam(TEXT("RefineryOp1"), Item.RefineryOp1);
    Param.AddParam(TEXT("RefineryOp2"), Item.RefineryOp2);
    Param.AddParam(TEXT("CurrentDurability"), Item.CurrentDurability);
    Param.AddParam(TEXT("CurrentPeriod"), Item.CurrentPeriod);
    AddEnchantOptions({Item.EnchantOption1, Item.EnchantOption2, Item.EnchantOption3}, Param);
    Param.AddParam(TEXT("Lock"), Item.bIsLock);
    Param.AddParam(TEXT("SecurityLockable"), Item.SecurityLockable);
    Param.AddParam(TEXT("SecurityLock"), Item.SecurityLock);
    Param.AddParam(TEXT("AllItemCount"), Item.AllItemCount);
    Param.AddParam(TEXT("ReuseDelayShareGroupID"), Item.ReuseDelayShareGroupID);
    Param.AddParam(TEXT("ShowCount"), Item.bShowCount);
    Param.AddParam(TEXT("Disabled"), Item.bDisabled);
}
}

// Nothing is added before the data row is found, so a return of 0 leaves Param as it was.
// NotExistItemInfoToNCParam builds a set that needs no data row.
INT NWndUtil::ItemInfoToNCParam(const ItemSlotRecord& Item, NCParam& Param)
{
    guard(NWndUtil::ItemInfoToNCParam);
    const FQvItemDataBase* Data = FindItemData(Item.ClassID);
    if (!Data)
        return 0;
    Param.AddParam(TEXT("classID"), Item.ClassID);
    Param.AddParam(TEXT("name"), GQvItemData->GetItemName(Item.ClassID));
    Param.AddParam(TEXT("additionalName"), Data->AdditionalName);
    Param.AddParam(TEXT("iconName"), Data->IconName);
    Param.AddParam(TEXT("iconPanel"), Data->IconPanel);
    for (INT Index = 0; Index < 4; ++Index)
        Param.AddParam(*FString::Printf(TEXT("iconNameEx%d"), Index + 1), Data->ExtraIconNames[Index]);
    Param.AddParam(TEXT("description"), GQvItemData->GetItemDescription(Item.ClassID));
    AddItemRecordState(Item, Param);
    Param.AddParam(TEXT("SecurityLockable"), static_cast<INT>(Data->SecurityLockable));
    Param.AddParam(TEXT("SecurityLock"), static_cast<INT>(Item.SecurityLock));
    AddEnchantOptions(Item.EnchantOptions, Param);
    Param.AddParam(TEXT("n64DefaultPriceFromScript"), Data->ScriptDefaultPrice);
    AddRelatedQuests(*Data, Param, 0);
    Param.AddParam(TEXT("propertyParams"), static_cast<INT>(Data->PropertyParams));
    AddDataCombatValues(*Data, Param);
    AddItemRecordKindKeys(*Data, Item, Param);
    AddAttributes(Item, Param);
    Param.AddParam(TEXT("ZB_CurrentEnergy"), Item.CurrentEnergy);
    Param.AddParam(TEXT("ZB_MaxEnergy"), Data->MaxEnergy);
    Param.AddParam(TEXT("LookChangeIconID"), Data->LookChangeIconID);
    Param.AddParam(TEXT("LookChangeItemID"), Item.LookChangeItemID);
    // For the exempt class the id just added stays in the set, but the name is empty and no look
    // panel is given.
    AddLookChange(Item.LookChangeItemID, Item.ClassID != LookChangeExemptClassID, Param);
    AddEnsoulOptions(Item.EnsoulOptionIDs, Param);
    Param.AddParam(TEXT("Order"), Item.Order);
    Param.AddParam(TEXT("PopMsgNum"), static_cast<INT>(Data->PopMsgNum));
    Param.AddParam(TEXT("tooltipTexutre"), Data->TooltipTexture);
    return 1;
    unguard;
}

namespace
{
// Whether the item record's fifteen numeric properties are all zero.
UBOOL ItemDataHasNoProperties(const FQvItemDataBase& Row)
{
    // One value other than zero is enough to make this false. EnchantBonus counts here, though it
    // is not among the combat values that AddDataCombatValues writes.
    return Row.PDefense == 0 && Row.MDefense == 0 && Row.PAttack == 0 && Row.MAttack == 0 && Row.PAttackSpeed == 0 &&
           Row.EnchantBonus == 0 && Row.PHitRate == 0.f && Row.MHitRate == 0.f && Row.PCriRate == 0.f &&
           Row.MCriRate == 0.f && Row.ShieldDefense == 0 && Row.ShieldDefenseRate == 0 && Row.MoveSpeed == 0 &&
           Row.PAvoid == 0.f && Row.MAvoid == 0.f;
}
}

// Assigns the fields a data row can supply; those of the single item, such as ServerID and
// ItemNum, are not assigned here and remain the caller's task.
void NWndUtil::FillItemFromItemData(NCItem& Item, INT ClassID, const FQvItemDataBase& Row)
{
    Item.ClassID = ClassID;
    Item.Name = Row.Name;
    Item.AdditionalName = Row.AdditionalName;
    Item.Description = Row.Description;
    Item.IconName = Row.IconName;
    Item.IconNameEx1 = Row.ExtraIconNames[0];
    Item.IconNameEx2 = Row.ExtraIconNames[1];
    Item.IconNameEx3 = Row.ExtraIconNames[2];
    Item.IconNameEx4 = Row.ExtraIconNames[3];
    Item.IconPanel = Row.IconPanel;
    Item.IconTex = NWndUtil::LoadTexture(Item.IconName, 0);
    // The name is replaced along with the texture so that the two agree; otherwise IconName would
    // go on naming an image that did not load.
    if (!Item.IconTex)
    {
        Item.IconName = TEXT("Icon.NoImage");
        Item.IconTex = NWndUtil::LoadTexture(Item.IconName, 0);
    }
    Item.Weight = Row.Weight;
    Item.MaterialType = Row.MaterialType;
    Item.CrystalType = Row.CrystalType;
    Item.Durability = Row.Durability;
    Item.ConsumeType = Row.ConsumeType;
    Item.SetCombatValues(Row);
    Item.enchant_bonus = Row.EnchantBonus;
    // Must come before the branches below, because the last of them may replace it.
    Item.ItemType = Row.ItemKind;
    // Weapons and armour get slot bits and leave the arrow and recipe flags alone; other kinds do
    // the reverse.
    if (Row.ItemKind == QVITEM_Weapon || Row.ItemKind == QVITEM_Armor)
        Item.SlotBitType = NWndUtil::BodyPartToSlotBits(Row.BodyPart);
    else
    {
        Item.bArrow = Row.IsArrow();
        Item.bRecipe = Row.IsRecipe();
        // An item that is neither weapon nor armour and has no properties gets type 5 in place of
        // its ItemKind; with a MoveSpeed of 1 it would keep ItemKind.
        if (ItemDataHasNoProperties(Row))
            Item.ItemType = 5;
    }
}

// Joins two sources: state and combat values come from the object, while weight, durability,
// quests and similar facts come from its data row. Param stays untouched when Item is null or its
// class has no data.
void NWndUtil::NCItemToNCParam(const NCItem* Item, NCParam& Param)
{
    guard(NWndUtil::NCItemToNCParam);
    const FQvItemDataBase* Data = Item ? FindItemData(Item->ClassID) : nullptr;
    if (!Data)
        return;
    AddObjectHeader(*Item, *Data, Param);
    AddItemState(*Item, Param);
    Param.AddParam(TEXT("SecurityLockable"), Item->SecurityLockable);
    Param.AddParam(TEXT("SecurityLock"), Item->SecurityLock);
    AddAttributes(*Item, Param);
    AddEnchantOptions({Item->EnchantOption1, Item->EnchantOption2, Item->EnchantOption3}, Param);
    AddRelatedQuests(*Data, Param, 1);
    AddObjectCombatValues(*Item, Param);
    Param.AddParam(TEXT("n64DefaultPriceFromScript"), Item->n64DefaultPriceFromScript);
    AddItemObjectKindKeys(*Data, *Item, Param);
    Param.AddParam(TEXT("ZB_CurrentEnergy"), Item->ZB_CurrentEnergy);
    Param.AddParam(TEXT("ZB_MaxEnergy"), Data->MaxEnergy);
    Param.AddParam(TEXT("LookChangeIconID"), Data->LookChangeIconID);
    Param.AddParam(TEXT("LookChangeItemID"), Item->LookChangeItemID);
    // Passing 1 means that LookChangeExemptClassID has no effect for objects.
    AddLookChange(Item->LookChangeItemID, 1, Param);
    AddEnsoulOptions(Item->EnsoulOptionIDs, Param);
    Param.AddParam(TEXT("Order"), Item->Order);
    Param.AddParam(TEXT("tooltipTexutre"), Item->tooltipTexutre);
    unguard;
}

// Gives the object's own fields, so it works for a class without game data as well; the
// look-change name and panel are the stored ones and are not looked up.
void NWndUtil::NCItemOnlyToNCParam(const NCItem* Item, NCParam& Param)
{
    guard(NWndUtil::NCItemOnlyToNCParam);
    if (!Item)
        return;
    AddObjectTexts(*Item, Param);
    AddObjectIdentity(*Item, Param);
    AddObjectCombatValues(*Item, Param);
    AddObjectDetails(*Item, Param);
    AddAttributes(*Item, Param);
    // The one lookup here: without a data row the quest count, quest ids and attribution are left
    // out, and the rest of the set is unaffected.
    if (const FQvItemDataBase* Data = FindItemData(Item->ClassID))
        AddRelatedQuests(*Data, Param, 1);
    Param.AddParam(TEXT("IsZBPremium"), Item->IsZBPremium);
    Param.AddParam(TEXT("ZB_CurrentEnergy"), Item->ZB_CurrentEnergy);
    Param.AddParam(TEXT("ZB_MaxEnergy"), Item->ZB_MaxEnergy);
    Param.AddParam(TEXT("LookChangeIconID"), Item->LookChangeIconID);
    Param.AddParam(TEXT("LookChangeItemID"), Item->LookChangeItemID);
    Param.AddParam(TEXT("LookChangeItemName"), Item->LookChangeItemName);
    Param.AddParam(TEXT("LookChangeIconPanel"), Item->LookChangeIconPanel);
    AddEnsoulOptions(Item->EnsoulOptionIDs, Param);
    Param.AddParam(TEXT("Order"), Item->Order);
    Param.AddParam(TEXT("tooltipTexutre"), Item->tooltipTexutre);
    // Added whether or not the item's uses are limited, whereas AddUseCount leaves these keys out
    // when there is no use-count row.
    Param.AddParam(TEXT("CurUseCount"), Item->CurUseCount);
    Param.AddParam(TEXT("MaxUseCount"), Item->MaxUseCount);
    Param.AddParam(TEXT("RemainReuseDelay"), Item->RemainReuseDelay);
    Param.AddParam(TEXT("MaxReuseDelay"), Item->MaxReuseDelay);
    Param.AddParam(TEXT("ReceivedAppSec"), Item->ReceivedAppSec);
    unguard;
}

// Describes a record without any lookup in the item data: fixed texts stand in for the icon and
// description. It has no failure case, so the result is 1 each time.
INT NWndUtil::NotExistItemInfoToNCParam(const ItemSlotRecord& Item, NCParam& Param)
{
    guard(NWndUtil::NotExistItemInfoToNCParam);
    Param.AddParam(TEXT("classID"), Item.ClassID);
    // The class id serves as the name, so class 57 is named "57".
    Param.AddParam(TEXT("name"), FString::Printf(TEXT("%d"), Item.ClassID));
    Param.AddParam(TEXT("iconName"), FString(TEXT("Default.BlackTexture")));
    Param.AddParam(TEXT("description"), FString(TEXT("There is no client script data")));
    // Shared with ItemInfoToNCParam, so both sets have the same keys from itemType to disabled.
    AddItemRecordState(Item, Param);
    Param.AddParam(TEXT("lockecd"), static_cast<INT>(Item.SecurityLock));
    AddEnchantOptions(Item.EnchantOptions, Param);
    AddAttributes(Item, Param);
    Param.AddParam(TEXT("Order"), Item.Order);
    return 1;
    unguard;
}

void NWndUtil::HennaInfoToNCParam(const HennaInfoRecord& Henna, NCParam& Param)
{
    guard(NWndUtil::HennaInfoToNCParam);
    // Values the caller added earlier are lost here; the other converters keep them.
    Param.Clear();
    Param.AddParam(TEXT("HennaID"), Henna.HennaID);
    Param.AddParam(TEXT("ClassID"), Henna.ClassID);
    Param.AddParam(TEXT("Num"), Henna.Num);
    Param.AddParam(TEXT("Fee"), Henna.Fee);
    Param.AddParam(TEXT("CanUse"), Henna.CanUse);
    // StatCount must not exceed the rows of HennaStatKeys, which is indexed alongside Stats. Stat
    // 0 adds INTnow and INTchange.
    for (INT Stat = 0; Stat < HennaInfoRecord::StatCount; ++Stat)
    {
        Param.AddParam(HennaStatKeys[Stat][0], Henna.Stats[Stat].Now);
        Param.AddParam(HennaStatKeys[Stat][1], static_cast<INT>(Henna.Stats[Stat].Change));
    }
    Param.AddParam(TEXT("Premium"), Henna.Premium);
    Param.AddParam(TEXT("Period"), Henna.Period);
    unguard;
}

// A negative BuyType marks an entry described by its item; 0 or more marks one described by
// BuyType, and then no ClassID, slot, type, count or probability is added.
void NWndUtil::MultiSellItemInfoToNCParam(INT MultiSellInfoID, const ItemSlotRecord& Item, NCParam& Param,
                                          INT BuyType, INT bProbability)
{
    guard(NWndUtil::MultiSellItemInfoToNCParam);
    Param.AddParam(TEXT("MultiSellInfoID"), MultiSellInfoID);
    if (BuyType < 0)
    {
        Param.AddParam(TEXT("ClassID"), Item.ClassID);
        Param.AddParam(TEXT("SlotBitType"), Item.SlotBitType);
        Param.AddParam(TEXT("ItemType"), static_cast<INT>(Item.ItemType));
        Param.AddParam(TEXT("ItemCount"), Item.ItemNum);
        // bProbability matters only in this branch; with a BuyType of 0 or more it is ignored.
        if (bProbability)
            Param.AddParam(TEXT("Probability"), Item.MultiSellProbability);
    }
    else
    {
        Param.AddParam(TEXT("BuyType"), BuyType);
    }
    Param.AddParam(TEXT("Enchant"), Item.Enchanted);
    Param.AddParam(TEXT("RefineryOp1"), Item.RefineryOp1);
    Param.AddParam(TEXT("RefineryOp2"), Item.RefineryOp2);
    AddAttributes(Item, Param, TEXT("AttrAttackType"), TEXT("AttrAttackValue"), MultiSellDefenseKeys);
    AddEnsoulOptions(Item.EnsoulOptionIDs, Param);
    unguard;
}
