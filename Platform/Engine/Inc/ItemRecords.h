// ItemSlotRecord: the engine's record of one item instance, as the console's item receivers get
// it and the inventory keeps it (its layout and defaults are the engine's); HennaInfoRecord: the engine's record of one dye slot. Tests fill
// them directly.
#pragma once

#include "Array.h"
#include "CoreTypes.h"
#include "Malloc.h"

struct ItemSlotRecord
{
    DECLARE_GMALLOC_NEW

    static constexpr INT DefenseAttributeCount = 6;
    static constexpr INT EnsoulSlotCount = 2;

    INT ServerID = 0;
    INT ClassID = 0;
    // The level and sub-level of a record that stands for a skill; -1 and 0 for a plain item.
    INT Level = -1;
    INT SubLevel = 0;
    // Display order.
    INT Order = 0;
    SQWORD ItemNum = 0;
    // 0 weapon, 1 armour, 2 accessory, 3 quest item.
    SWORD ItemType = -1;
    WORD Blessed = 0;
    SWORD Equipped = 0;
    SQWORD SlotBitType = 0;
    INT Enchanted = 0;
    INT Damaged = 0;
    INT RefineryOp1 = 0;
    INT RefineryOp2 = 0;
    INT CurrentDurability = -1;
    INT CurrentPeriod = 0;
    // 1 when the item can be used.
    SWORD Usable = 1;
    SWORD SecurityLock = 0;
    // -2: none.
    SWORD AttackAttributeType = -2;
    SWORD AttackAttributeValue = 0;
    // Fire, water, wind, earth, holy, unholy.
    SWORD DefenseAttributeValues[DefenseAttributeCount] = {};
    INT EnchantOptions[3] = {};
    INT LookChangeItemID = 0;
    TArray<INT> EnsoulOptionIDs[EnsoulSlotCount];
    SWORD CurUseCount = 0;
    FLOAT RemainReuseDelay = 0.f;
    FLOAT ReceivedAppSec = 0.f;
    INT Unread1 = 0;
    INT Unread2 = 0;
    SQWORD Price = 0;
    SQWORD DefaultPrice = 0;
    INT Reserved = -1;
    SQWORD Reserved64 = 0;
    INT MultiSellProbability = 0;
    INT CurrentEnergy = -1;
    INT MaxEnergy = -1;
};

struct HennaInfoRecord
{
    // INT, STR, CON, MEN, DEX, WIT, LUC, CHA.
    static constexpr INT StatCount = 8;

    struct FStat
    {
        INT Now = 0;
        SWORD Change = 0;
    };

    INT HennaID = 0;
    INT ClassID = 0;
    SQWORD Num = 0;
    SQWORD Fee = 0;
    INT CanUse = 0;
    FStat Stats[StatCount];
    INT Premium = 0;
    INT Period = 0;
};

// A dye's record in the shop's item-information messages: the dye record and the currency held.
struct HennaItemInfoRecord : HennaInfoRecord
{
    SQWORD Zovuz = 0;
};
