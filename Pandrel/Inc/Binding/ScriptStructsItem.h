// Script structures of items: FItemInfo with its companions and the small item-list records.
//
// Every script structure keeps the scripts' field order. A bool is one bit of a 32-bit word that
// it shares with the bools declared right next to it (the word's other bits, its "rest", stay 0);
// a 64-bit value is an FINT64 (high half first). The default constructor gives every field its
// listed default (0, false or empty otherwise); copies are deep. Each structure defines out of
// line exactly the members the module exports for it.
#pragma once

#include "Core.h"
#include "Binding/Package.h"

struct PANDREL_API FItemID
{
    FItemID();
    FItemID(const FItemID&) = default;
    FItemID& operator=(const FItemID&);

    INT ClassID = 0;
    INT ServerID = 0;
};

// One entry of a mail being sent: an int and a 64-bit value (the scripts and the server give
// them their roles).
struct FPostEntry
{
    INT Value = 0;
    FINT64 Amount;
};

// The soul options of one slot, in order.
struct PANDREL_API FEnsoulOptionInfo
{
    FEnsoulOptionInfo();
    FEnsoulOptionInfo(const FEnsoulOptionInfo&);
    FEnsoulOptionInfo& operator=(const FEnsoulOptionInfo&);
    ~FEnsoulOptionInfo();

    TArray<INT> OptionIDs;
};

// One item as scripts and Flash movies see it; item windows also show skills and macros in it.
struct PANDREL_API FItemInfo
{
    static constexpr INT ExtraValueCount = 10;
    static constexpr INT EnsoulSlotCount = 2;

    FItemInfo();
    FItemInfo(const FItemInfo&);
    FItemInfo& operator=(const FItemInfo&);
    ~FItemInfo();

    INT ClassID = 0;
    INT ServerID = 0;
    FString Name;
    FString AdditionalName;
    FString IconName;
    FString IconNameEx1;
    FString IconNameEx2;
    FString IconNameEx3;
    FString IconNameEx4;
    FString ForeTexture;
    FString Description;
    FString DragSrcName;
    FString IconPanel;
    INT DragSrcReserved = 0;
    FString MacroCommand;
    // 0 weapon, 1 armour, 2 accessory, 5 other item.
    INT ItemType = -1;
    INT ItemSubType = -1;
    FINT64 ItemNum;
    FINT64 Price;
    INT Level = -1;
    INT SubLevel = 0;
    FINT64 SlotBitType;
    INT Weight = 0;
    INT MaterialType = -1;
    INT WeaponType = -1;
    FLOAT pDefense = 0.f;
    FLOAT mDefense = 0.f;
    FLOAT pAttack = 0.f;
    FLOAT mAttack = 0.f;
    FLOAT pAttackSpeed = 0.f;
    FLOAT mAttackSpeed = 0.f;
    FLOAT pHitRate = 0.f;
    FLOAT mHitRate = 0.f;
    FLOAT pCriRate = 0.f;
    FLOAT mCriRate = 0.f;
    FLOAT MoveSpeed = 0.f;
    FLOAT ShieldDefense = 0.f;
    FLOAT ShieldDefenseRate = 0.f;
    FLOAT pAvoid = 0.f;
    FLOAT mAvoid = 0.f;
    INT enchant_bonus = 0;
    FINT64 n64DefaultPriceFromScript;
    INT Durability = 0;
    INT CrystalType = 0;
    INT RandomDamage = 0;
    INT MpConsume = 0;
    INT ArmorType = -1;
    INT Damaged = 0;
    INT Enchanted = 0;
    INT MpBonus = 0;
    INT SoulshotCount = 0;
    INT SpiritshotCount = 0;
    INT PopMsgNum = 0;
    INT BodyPart = -1;
    INT RefineryOp1 = 0;
    INT RefineryOp2 = 0;
    INT CurrentDurability = -1;
    INT CurrentPeriod = 0;
    INT EnchantOption1 = 0;
    INT EnchantOption2 = 0;
    INT EnchantOption3 = 0;
    INT Reserved = -1;
    FINT64 Reserved64;
    FINT64 DefaultPrice;
    INT ConsumeType = 0;
    INT Blessed = 0;
    FINT64 AllItemCount;
    INT IconIndex = 0;
    DWORD bEquipped : 1 = 0;
    DWORD bRecipe : 1 = 0;
    DWORD bArrow : 1 = 0;
    DWORD bShowCount : 1 = 0;
    DWORD FlagWordRest : 28 = 0;
    INT bDisabled = 0;
    INT iSkillDisabled = 0;
    DWORD bIsLock : 1 = 0;
    DWORD SecurityLockable : 1 = 0;
    DWORD SecurityLock : 1 = 0;
    DWORD LockWordRest : 29 = 0;
    INT AttackAttributeType = -2;
    INT AttackAttributeValue = 0;
    INT DefenseAttributeValueFire = 0;
    INT DefenseAttributeValueWater = 0;
    INT DefenseAttributeValueWind = 0;
    INT DefenseAttributeValueEarth = 0;
    INT DefenseAttributeValueHoly = 0;
    INT DefenseAttributeValueUnholy = 0;
    // Carried for the scripts only.
    INT ExtraValues1[ExtraValueCount] = {};
    INT ReuseDelayShareGroupID = -1;
    INT Attribution = 0;
    INT PropertyParams = 0;
    DWORD IsToggleSkill : 1 = 0;
    DWORD IsToggle : 1 = 0;
    DWORD ToggleWordRest : 30 = 0;
    INT IsZBPremium = 0;
    // The game data's value list of the item.
    INT ExtraValues2[ExtraValueCount] = {};
    INT ZB_CurrentEnergy = -1;
    INT ZB_MaxEnergy = -1;
    INT LookChangeIconID = 0;
    INT LookChangeItemID = 0;
    FString LookChangeItemName;
    FString LookChangeIconPanel;
    FEnsoulOptionInfo EnsoulOption[EnsoulSlotCount];
    INT Order = 0;
    FString tooltipTexutre;
    INT CurUseCount = 0;
    INT MaxUseCount = 0;
    FLOAT RemainReuseDelay = 0.f;
    FLOAT MaxReuseDelay = 0.f;
    FLOAT ReceivedAppSec = 0.f;
};

// Stat bonuses that an enchant level gives a weapon or an armour piece.
struct PANDREL_API FItemEnchantBonusValue
{
    static constexpr INT BonusCount = 11;

    FItemEnchantBonusValue();
    FItemEnchantBonusValue(const FItemEnchantBonusValue&) = default;
    FItemEnchantBonusValue& operator=(const FItemEnchantBonusValue&);

    FLOAT BonusValues[BonusCount] = {};
};

struct PANDREL_API FArmorEnchantBonusValue
{
    static constexpr INT BonusCount = 11;

    FArmorEnchantBonusValue();
    FArmorEnchantBonusValue(const FArmorEnchantBonusValue&) = default;
    FArmorEnchantBonusValue& operator=(const FArmorEnchantBonusValue&);

    FLOAT BonusValues[BonusCount] = {};
};

// The small item-list records: carried for the scripts, filled by no native of the module.
struct PANDREL_API FRequestItem
{
    FRequestItem() = default;
    FRequestItem(const FRequestItem&) = default;
    FRequestItem& operator=(const FRequestItem&);

    INT RequestValue1 = 0;
    INT RequestValue2 = 0;
    INT RequestValue3 = 0;
};

struct PANDREL_API FOfferingItemList
{
    FOfferingItemList() = default;
    FOfferingItemList(const FOfferingItemList&) = default;
    FOfferingItemList& operator=(const FOfferingItemList&);

    INT OfferingValue1 = 0;
    INT OfferingValue2 = 0;
    INT OfferingValue3 = 0;
};

struct PANDREL_API FCommissionPremiumItemInfo
{
    FCommissionPremiumItemInfo() = default;
    FCommissionPremiumItemInfo(const FCommissionPremiumItemInfo&);
    FCommissionPremiumItemInfo& operator=(const FCommissionPremiumItemInfo&);
    ~FCommissionPremiumItemInfo();

    INT PremiumValue1 = 0;
    FString PremiumName;
    INT PremiumValues[4] = {};
};

struct PANDREL_API FProductItem
{
    FProductItem() = default;
    FProductItem(const FProductItem&);
    FProductItem& operator=(const FProductItem&);
    ~FProductItem();

    INT ProductItemValues[4] = {};
    FString ProductItemName;
};

struct PANDREL_API FProductInfo
{
    FProductInfo() = default;
    FProductInfo(const FProductInfo&);
    FProductInfo& operator=(const FProductInfo&);
    ~FProductInfo();

    INT ProductValues1[13] = {};
    FString ProductName1;
    FString ProductName2;
    INT ProductValues2[10] = {};
    FString ProductName3;
    FString ProductName4;
    TArray<FProductItem> ProductItems;
};
