/*
 * Turns an enchant level into a bonus that rises once every three levels and stops rising at a
 * cap. The public functions differ only in their factor and in the helper they use. DamageStep
 * counts the first step as one and BonusTier counts it as zero, so levels 1 to 3 already earn a
 * damage bonus but no tier bonus.
 */
#include "GameData/EnchantBonus.h"

#include <algorithm>

namespace
{
constexpr INT DamageLevelCap = 15;
constexpr INT TierLevelCap = 9;

// Integer division groups the levels: 1 to 3 give 0, 4 to 6 give 1. Level 0 also gives 0, because
// -1 / 3 truncates toward zero.
INT StepOf(INT Level, INT Cap)
{
    return (std::min(Level, Cap) - 1) / 3;
}

// With K 12, level 7 gives 12 * 3 = 36, and from level 13 on the result stays at 60.
DOUBLE DamageStep(DOUBLE K, INT Level)
{
    return K * (StepOf(Level, DamageLevelCap) + 1);
}

// With K 2.0, level 5 gives 2.0, and from level 7 on the result stays at 4.0.
DOUBLE BonusTier(DOUBLE K, INT Level)
{
    return K * StepOf(Level, TierLevelCap);
}
}

DOUBLE EnchantDamageBonus01(INT Level) { return DamageStep(6, Level); }
DOUBLE EnchantDamageBonus02(INT Level) { return DamageStep(6, Level); }
DOUBLE EnchantDamageBonus03(INT Level) { return DamageStep(7, Level); }
DOUBLE EnchantDamageBonus04(INT Level) { return DamageStep(12, Level); }
DOUBLE EnchantDamageBonus05(INT Level) { return DamageStep(7, Level); }
DOUBLE EnchantDamageBonus06(INT Level) { return DamageStep(9, Level); }
DOUBLE EnchantDamageBonus07(INT Level) { return DamageStep(9, Level); }
DOUBLE EnchantDamageBonus08(INT Level) { return DamageStep(11, Level); }
DOUBLE EnchantDamageBonus09(INT Level) { return DamageStep(18, Level); }
DOUBLE EnchantDamageBonus10(INT Level) { return DamageStep(11, Level); }
DOUBLE EnchantDamageBonus11(INT Level) { return DamageStep(5, Level); }
DOUBLE EnchantDamageBonus12(INT Level) { return DamageStep(8, Level); }

DOUBLE EnchantBonusTier01(INT Level) { return BonusTier(0.2, Level); }
DOUBLE EnchantBonusTier02(INT Level) { return BonusTier(0.3, Level); }
DOUBLE EnchantBonusTier03(INT Level) { return BonusTier(2.0, Level); }
DOUBLE EnchantBonusTier04(INT Level) { return BonusTier(1.4, Level); }
DOUBLE EnchantBonusTier05(INT Level) { return BonusTier(3.0, Level); }
DOUBLE EnchantBonusTier06(INT Level) { return BonusTier(2.0, Level); }
DOUBLE EnchantBonusTier07(INT Level) { return BonusTier(0.34, Level); }
DOUBLE EnchantBonusTier08(INT Level) { return BonusTier(0.5, Level); }
DOUBLE EnchantBonusTier09(INT Level) { return BonusTier(0.2, Level); }
DOUBLE EnchantBonusTier10(INT Level) { return BonusTier(0.3, Level); }
DOUBLE EnchantBonusTier11(INT Level) { return BonusTier(0.6, Level); }
DOUBLE EnchantBonusTier12(INT Level) { return BonusTier(1.0, Level); }
