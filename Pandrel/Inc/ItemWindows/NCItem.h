// NCItem: the item icon object of item windows: one item (or a skill or macro shown as an item)
// with what its windows, tooltips and UI events show of it. Its members are named by the keys
// under which the item's parameter texts carry them.
#pragma once

#include "Core.h"
#include "Binding/ScriptClass.h"
#include "Window/TooltipInfo.h"

struct ItemSlotRecord;

class PANDREL_API NCItem : public UObject
{
    DECLARE_SCRIPT_CLASS(NCItem, UObject)

    static constexpr INT EnsoulSlotCount = 2;

    // The item of a server's item record: the game data's values of its class (when the game
    // data has the class), then the record's own.
    void SetFromItemRecord(const ItemSlotRecord& Record);

    FString Name;
    FString AdditionalName;
    FString IconName;
    FString IconNameEx1;
    FString IconNameEx2;
    FString IconNameEx3;
    FString IconNameEx4;
    FString IconPanel;
    FString ForeTexture;
    FString Description;
    FString FullName;
    FString DragSrcName;
    INT DragSrcReserved = 0;
    FString MacroCommand;
    INT ItemType = 0;
    INT ItemSubType = 0;
    INT ServerID = 0;
    INT ClassID = 0;
    INT Level = 0;
    INT SubLevel = 0;
    SQWORD ItemNum = 0;
    SQWORD Price = 0;
    SQWORD SlotBitType = 0;
    INT Weight = 0;
    INT MaterialType = 0;
    INT WeaponType = 0;
    INT Reserved = 0;
    SQWORD Reserved64 = 0;
    INT Enchanted = 0;
    WORD Blessed = 0;
    INT ConsumeType = 0;
    INT Equipped = 0;
    SQWORD Count = 0;
    INT Selected = 0;
    INT Durability = 0;
    INT CrystalType = 0;
    INT RandomDamage = 0;
    INT MpConsume = 0;
    INT ArmorType = 0;
    INT Damaged = 0;
    FLOAT pDefense = 0.f;
    FLOAT mDefense = 0.f;
    FLOAT pAttack = 0.f;
    FLOAT mAttack = 0.f;
    FLOAT shieldDefense = 0.f;
    FLOAT shieldDefenseRate = 0.f;
    FLOAT pCriRate = 0.f;
    FLOAT mCriRate = 0.f;
    FLOAT pHitRate = 0.f;
    FLOAT mHitRate = 0.f;
    FLOAT pAttackSpeed = 0.f;
    FLOAT mAttackSpeed = 0.f;
    FLOAT pAvoid = 0.f;
    FLOAT mAvoid = 0.f;
    FLOAT MoveSpeed = 0.f;
    INT enchant_bonus = 0;
    SQWORD n64DefaultPriceFromScript = 0;
    INT Arrow = 0;
    INT Recipe = 0;
    INT MpBonus = 0;
    INT SoulshotCount = 0;
    INT SpiritshotCount = 0;
    SQWORD DefaultPrice = 0;
    INT PopMsgNum = 0;
    INT BodyPart = 0;
    INT RefineryOp1 = 0;
    INT RefineryOp2 = 0;
    INT CurrentDurability = 0;
    INT CurrentPeriod = 0;
    INT EnchantOption1 = 0;
    INT EnchantOption2 = 0;
    INT EnchantOption3 = 0;
    INT Lock = 0;
    INT SecurityLockable = 0;
    INT SecurityLock = 0;
    SQWORD AllItemCount = 0;
    INT ReuseDelayShareGroupID = 0;
    INT ShowCount = 0;
    INT Disabled = 0;
    SWORD AttackAttributeType = 0;
    SWORD AttackAttributeValue = 0;
    // Fire, water, wind, earth, holy, unholy.
    SWORD DefenseAttributeValues[6] = {};
    INT IsZBPremium = 0;
    INT ZB_CurrentEnergy = 0;
    INT ZB_MaxEnergy = 0;
    INT LookChangeIconID = 0;
    INT LookChangeItemID = 0;
    FString LookChangeItemName;
    FString LookChangeIconPanel;
    TArray<INT> EnsoulOptionIDs[EnsoulSlotCount];
    INT Order = 0;
    FString tooltipTexutre;
    INT CurUseCount = 0;
    INT MaxUseCount = 0;
    FLOAT RemainReuseDelay = 0.f;
    FLOAT MaxReuseDelay = 0.f;
    FLOAT ReceivedAppSec = 0.f;

    // The item's own tooltip content, built by the tooltip manager.
    TooltipInfo Tooltip;
};
