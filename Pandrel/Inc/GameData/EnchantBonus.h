// The enchant-bonus formulas: functions of an enchant level that the enchant-bonus queries pick
// from their tables by position.
//
// Damage steps give k x (q + 1) and item-bonus tiers k x q, where q is (level - 1) / 3 (integer
// division toward zero) with the level capped at 15 and 9 respectively.
#pragma once

#include "Core.h"
#include "Binding/Package.h"

// Physical table, first row: k = 6, 6, 7, 12, 7; second row: 9, 9, 11, 18, 11; magical: 5, 8.
PANDREL_API DOUBLE EnchantDamageBonus01(INT Level);
PANDREL_API DOUBLE EnchantDamageBonus02(INT Level);
PANDREL_API DOUBLE EnchantDamageBonus03(INT Level);
PANDREL_API DOUBLE EnchantDamageBonus04(INT Level);
PANDREL_API DOUBLE EnchantDamageBonus05(INT Level);
PANDREL_API DOUBLE EnchantDamageBonus06(INT Level);
PANDREL_API DOUBLE EnchantDamageBonus07(INT Level);
PANDREL_API DOUBLE EnchantDamageBonus08(INT Level);
PANDREL_API DOUBLE EnchantDamageBonus09(INT Level);
PANDREL_API DOUBLE EnchantDamageBonus10(INT Level);
PANDREL_API DOUBLE EnchantDamageBonus11(INT Level);
PANDREL_API DOUBLE EnchantDamageBonus12(INT Level);

// k = 0.2, 0.3, 2.0, 1.4, 3.0, 2.0, 0.34, 0.5, 0.2, 0.3, 0.6; the twelfth is q itself.
PANDREL_API DOUBLE EnchantBonusTier01(INT Level);
PANDREL_API DOUBLE EnchantBonusTier02(INT Level);
PANDREL_API DOUBLE EnchantBonusTier03(INT Level);
PANDREL_API DOUBLE EnchantBonusTier04(INT Level);
PANDREL_API DOUBLE EnchantBonusTier05(INT Level);
PANDREL_API DOUBLE EnchantBonusTier06(INT Level);
PANDREL_API DOUBLE EnchantBonusTier07(INT Level);
PANDREL_API DOUBLE EnchantBonusTier08(INT Level);
PANDREL_API DOUBLE EnchantBonusTier09(INT Level);
PANDREL_API DOUBLE EnchantBonusTier10(INT Level);
PANDREL_API DOUBLE EnchantBonusTier11(INT Level);
PANDREL_API DOUBLE EnchantBonusTier12(INT Level);
