// The bonuses enchant levels add to an item's attack and defence. Below the R grades (crystal
// types under 8) a level count is multiplied by an entry of the enchant table; from the R grades
// on, per-level tiers are summed level by level in single precision and truncated. Every figure
// is held to the INT range, and any level is answered at a small cost, since the level comes
// from scripts and the server unchecked.
#include "Console/NConsoleWnd.h"
#include "Binding/ScriptStructsItem.h"
#include "ItemData.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace
{
constexpr INT FirstRGrade = 8;
constexpr INT TableCrystalTypes = 8;
constexpr INT WeaponClasses = 5;

constexpr INT StatPhysicalDefense = 0;
constexpr INT StatMagicalDefense = 1;
constexpr INT StatPhysicalDamage = 2;
constexpr INT StatMagicalDamage = 3;
constexpr INT StatShieldDefense = 12;

// Physical damage multipliers of the first edition by weapon class, crystal types 0 to 7, and of
// the second edition by weapon class; magical ones likewise.
constexpr FLOAT PhysicalDamageTable[WeaponClasses][TableCrystalTypes] = {
    {2, 2, 3, 3, 4, 5, 5, 5}, {2, 2, 3, 3, 4, 5, 5, 5}, {2, 2, 4, 4, 5, 6, 6, 6}, {4, 4, 6, 6, 8, 10, 10, 10},
    {3, 3, 5, 5, 6, 7, 7, 7}};
constexpr FLOAT PhysicalDamageSecondEdition[WeaponClasses] = {4, 4, 5, 8, 5};
constexpr FLOAT MagicalDamageTable[TableCrystalTypes] = {2, 2, 3, 3, 3, 4, 4, 4};
constexpr FLOAT MagicalDamageSecondEdition = 3;

// Weapon tier coefficients by weapon class: ordinary and second kind.
constexpr FLOAT PhysicalTier[2][WeaponClasses] = {{6, 6, 7, 12, 7}, {9, 9, 11, 18, 11}};
constexpr FLOAT MagicalTier[2] = {5, 8};

// The coefficient row of an enchant kind: 0 ordinary, 1 second kind, -1 for a kind with none.
INT KindRow(INT Kind)
{
    return Kind == 1 ? 1 : Kind >= -2 && Kind <= 0 ? 0 : -1;
}

UBOOL IsSecondEdition()
{
    return GQvServerType == 2;
}

// The levels after which the armour and the weapon tiers stop growing.
constexpr INT ArmorTierCap = 9;
constexpr INT WeaponTierCap = 15;

// The armour tier of level i: levels 1 to 3 give 0, 4 to 6 give k, 7 and above 2k.
FLOAT ArmorTier(INT Level, FLOAT K)
{
    return static_cast<FLOAT>((std::min(Level, ArmorTierCap) - 1) / 3) * K;
}

// The weapon tier of level i: one k more every three levels, up to level 15.
FLOAT WeaponTier(INT Level, FLOAT K)
{
    return static_cast<FLOAT>((std::min(Level, WeaponTierCap) - 1) / 3 + 1) * K;
}

// The same bits: also a NaN that stays the same NaN.
UBOOL SameFloat(FLOAT A, FLOAT B)
{
    return std::bit_cast<DWORD>(A) == std::bit_cast<DWORD>(B);
}

// Within one binade of the sum (same sign, same exponent), adding a fixed positive step moves a
// sum by one fixed amount once two additions in a row agree: the rounding depends only on the
// step and the binade's unit, and a tie, rounded to even, leaves an even sum that stays even.
// Answers how many additions, at most Count, are known to move Sum by that amount, and the amount.
INT AdditionsWithinBinade(FLOAT Sum, FLOAT Step, INT Count, DOUBLE& Amount)
{
    if (Count < 2 || !std::isnormal(Sum) || !(Step > 0.f))
        return 0;
    const FLOAT Next = Sum + Step;
    Amount = static_cast<DOUBLE>(Next) - Sum;
    if (Amount <= 0.0 || static_cast<DOUBLE>(Next + Step) - Next != Amount)
        return 0;
    INT Exponent = 0;
    std::frexp(std::fabs(Sum), &Exponent);
    const DOUBLE Unit = std::ldexp(1.0, Exponent - 24);
    // Each counted addition starts from a sum whose exact sum with the step lies a unit inside
    // the binade, so that it rounds to this binade's unit.
    const DOUBLE Room = Sum > 0.f ? std::ldexp(1.0, Exponent) - 2.0 * Unit - Step - Sum
                                  : -std::ldexp(1.0, Exponent - 1) - Unit - Step - Sum;
    if (Room < 0.0)
        return 0;
    return static_cast<INT>(std::min(std::floor(Room / Amount), static_cast<DOUBLE>(Count)));
}

// Sum after Count single-precision additions of Step, one addition at a time. The result is the
// same bit for bit; runs of additions that move the sum by the same amount are done as one
// multiplication, and once an addition leaves the sum as it was, so do all the later ones. The
// cost therefore stays small for any count.
FLOAT AddRepeatedly(FLOAT Sum, FLOAT Step, INT Count)
{
    while (Count > 0)
    {
        const FLOAT Next = Sum + Step;
        if (SameFloat(Next, Sum))
            return Sum;
        Sum = Next;
        --Count;
        DOUBLE Amount = 0.0;
        const INT Run = AdditionsWithinBinade(Sum, Step, Count, Amount);
        if (Run > 0)
        {
            Sum = static_cast<FLOAT>(Sum + Run * Amount);
            Count -= Run;
        }
    }
    return Sum;
}

// Start plus the tiers of levels 1 to Level, added one level at a time in single precision; past
// the cap every level adds the cap's tier.
template <typename FTier>
FLOAT SumTiers(FLOAT Start, INT Level, INT Cap, FTier Tier)
{
    FLOAT Sum = Start;
    for (INT Each = 1; Each <= std::min(Level, Cap); ++Each)
        Sum += Tier(Each);
    return Level > Cap ? AddRepeatedly(Sum, Tier(Cap), Level - Cap) : Sum;
}

INT AddSaturated(INT Base, INT Bonus)
{
    return appSaturateToInt(static_cast<DOUBLE>(Base) + Bonus);
}

// A level count times an enchant table entry, truncated.
INT ScaleByTable(INT Count, FLOAT Factor)
{
    return appSaturateToInt(static_cast<FLOAT>(Count) * Factor);
}

INT DefenseBonus(INT StatKind, INT CrystalType, INT Level, INT Kind)
{
    const INT Value = NConsoleWnd::GetArmorEnchantedValue(Level, CrystalType, Kind);
    if (CrystalType >= FirstRGrade)
        return Value;
    return ScaleByTable(Value, NConsoleWnd::GetEnchantTableValue(StatKind, 0, CrystalType));
}

INT DamageBonus(INT StatKind, INT WeaponType, SQWORD SlotBits, INT CrystalType, INT Level, INT Kind)
{
    if (Level == 0)
        return 0;
    const INT WeaponClass = NConsoleWnd::GetItemTypeForEnchantAddFromAttackType(WeaponType, SlotBits);
    if (CrystalType < FirstRGrade)
        return ScaleByTable(NConsoleWnd::GetWeaponEnchantedNum(Level),
                            NConsoleWnd::GetEnchantTableValue(StatKind, WeaponClass, CrystalType));
    const INT Row = KindRow(Kind);
    if (Row < 0)
        return 0;
    const FLOAT K = StatKind == StatPhysicalDamage ? PhysicalTier[Row][WeaponClass] : MagicalTier[Row];
    return appSaturateToInt(SumTiers(0.f, Level, WeaponTierCap, [K](INT Each) { return WeaponTier(Each, K); }));
}

// A member of the bonus values and its tier coefficients (ordinary, second kind).
struct FBonusMember
{
    INT Bit;
    INT Member;
    FLOAT K[2];
};

// The item bonus: the item data's stat bit that sets each member.
constexpr FBonusMember ItemBonusMembers[] = {
    {0x4, 1, {2.0f, 3.0f}},    {0x8, 2, {1.4f, 2.0f}},    {0x100, 3, {0.34f, 0.5f}}, {0x200, 4, {0.34f, 0.5f}},
    {0x400, 7, {0.6f, 1.0f}},  {0x2000, 8, {0.2f, 0.3f}}, {0x4000, 9, {0.2f, 0.3f}}, {0x40, 10, {0.2f, 0.3f}},
    {0x80, 11, {0.2f, 0.3f}},
};

// The armour bonus: the slot whose members grow.
constexpr FBonusMember ArmorBonusMembers[] = {
    {0x40, 8, {0.2f, 0.3f}},   {0x40, 9, {0.2f, 0.3f}},    {0x200, 10, {0.2f, 0.3f}}, {0x200, 11, {0.2f, 0.3f}},
    {0x400, 1, {2.0f, 3.0f}},  {0x400, 2, {1.4f, 2.0f}},   {0x800, 3, {0.34f, 0.5f}}, {0x800, 4, {0.34f, 0.5f}},
    {0x1000, 7, {0.6f, 1.0f}},
};
}

INT NConsoleWnd::GetWeaponEnchantedNum(INT Level)
{
    return Level <= 3 ? Level : appSaturateToInt(2.0 * Level - 3);
}

INT NConsoleWnd::GetArmorEnchantedValue(INT Level, INT CrystalType, INT Kind)
{
    if (CrystalType < FirstRGrade)
        return Level <= 3 ? Level : appSaturateToInt(3.0 * Level - 6);
    const INT Row = KindRow(Kind);
    if (Row < 0)
        return 0;
    const FLOAT K = Row ? 3.f : 2.f;
    return appSaturateToInt(SumTiers(0.f, Level, ArmorTierCap, [K](INT Each) { return ArmorTier(Each, K) + K; }));
}

FLOAT NConsoleWnd::GetEnchantTableValue(INT StatKind, INT WeaponClass, INT CrystalType)
{
    if (WeaponClass < 0 || WeaponClass >= WeaponClasses || CrystalType < 0 || CrystalType >= TableCrystalTypes)
        return 0.f;
    switch (StatKind)
    {
    case StatPhysicalDefense:
        return WeaponClass == 1 && CrystalType == 6 ? 5.f : WeaponClass == 2 && CrystalType == 6 ? 6.f : 1.f;
    case StatMagicalDefense:
        return WeaponClass == 3 && CrystalType == 4 ? 8.f : 1.f;
    case StatShieldDefense:
        return WeaponClass == 0 ? 1.f : 0.f;
    case StatPhysicalDamage:
        return IsSecondEdition() ? PhysicalDamageSecondEdition[WeaponClass] : PhysicalDamageTable[WeaponClass][CrystalType];
    case StatMagicalDamage:
        return IsSecondEdition() ? MagicalDamageSecondEdition : MagicalDamageTable[CrystalType];
    default:
        return 0.f;
    }
}

INT NConsoleWnd::GetEnchantedPhysicalDefenseBonus(INT CrystalType, INT Level, INT Kind)
{
    return DefenseBonus(StatPhysicalDefense, CrystalType, Level, Kind);
}

INT NConsoleWnd::GetEnchantedMagicalDefenseBonus(INT CrystalType, INT Level, INT Kind)
{
    return DefenseBonus(StatMagicalDefense, CrystalType, Level, Kind);
}

INT NConsoleWnd::GetEnchantedShieldDefenseBonus(INT CrystalType, INT Level, INT Kind)
{
    return DefenseBonus(StatShieldDefense, CrystalType, Level, Kind);
}

INT NConsoleWnd::GetPhysicalDefense(INT CrystalType, INT Level, INT BaseValue, INT Kind)
{
    return AddSaturated(BaseValue, GetEnchantedPhysicalDefenseBonus(CrystalType, Level, Kind));
}

INT NConsoleWnd::GetMagicalDefense(INT CrystalType, INT Level, INT BaseValue, INT Kind)
{
    return AddSaturated(BaseValue, GetEnchantedMagicalDefenseBonus(CrystalType, Level, Kind));
}

INT NConsoleWnd::GetShieldDefense(INT CrystalType, INT Level, INT BaseValue, INT Kind)
{
    return AddSaturated(BaseValue, GetEnchantedShieldDefenseBonus(CrystalType, Level, Kind));
}

INT NConsoleWnd::GetItemTypeForEnchantAddFromAttackType(INT WeaponType, SQWORD SlotBits)
{
    switch (WeaponType)
    {
    case 1:
    case 2:
        return SlotBits == 0x4000 ? 2 : 1;
    case 3:
    case 4:
    case 7:
    case 11:
        return 1;
    case 5:
    case 8:
    case 13:
    case 15:
    case 18:
        return 2;
    case 6:
        return 3;
    case 12:
    case 17:
        return 4;
    default:
        return 0;
    }
}

INT NConsoleWnd::GetEnchantedPhysicalDamageBonus(INT WeaponType, SQWORD SlotBits, INT CrystalType, INT Level, INT Kind)
{
    return DamageBonus(StatPhysicalDamage, WeaponType, SlotBits, CrystalType, Level, Kind);
}

INT NConsoleWnd::GetEnchantedMagicalDamageBonus(INT WeaponType, SQWORD SlotBits, INT CrystalType, INT Level, INT Kind)
{
    return DamageBonus(StatMagicalDamage, WeaponType, SlotBits, CrystalType, Level, Kind);
}

INT NConsoleWnd::GetPhysicalDamage(INT WeaponType, SQWORD SlotBits, INT CrystalType, INT Level, INT BaseValue, INT Kind)
{
    return AddSaturated(BaseValue, GetEnchantedPhysicalDamageBonus(WeaponType, SlotBits, CrystalType, Level, Kind));
}

INT NConsoleWnd::GetMagicalDamage(INT WeaponType, SQWORD SlotBits, INT CrystalType, INT Level, INT BaseValue, INT Kind)
{
    return AddSaturated(BaseValue, GetEnchantedMagicalDamageBonus(WeaponType, SlotBits, CrystalType, Level, Kind));
}

void NConsoleWnd::GetItemBonusEnchantValue(INT ClassID, INT CrystalType, INT Level, INT Kind, FItemEnchantBonusValue& Out)
{
    const FQvItemDataBase* Data = ClassID >= 0 ? GQvItemData->GetItemData(ClassID) : nullptr;
    if (CrystalType < FirstRGrade || Level == 0 || !Data)
        return;
    const INT Row = Kind == 1 ? 1 : 0;
    for (const FBonusMember& Each : ItemBonusMembers)
    {
        if (Data->EnchantStatBits & Each.Bit)
            Out.BonusValues[Each.Member - 1] =
                SumTiers(0.f, Level, ArmorTierCap, [&](INT Step) { return ArmorTier(Step, Each.K[Row]); });
    }
}

void NConsoleWnd::GetArmorBonusEnchantValue(SQWORD SlotBits, INT CrystalType, INT Level, INT Kind,
                                            FArmorEnchantBonusValue& Out)
{
    const INT Row = KindRow(Kind);
    if (CrystalType < FirstRGrade || Level == 0 || SlotBits < 64 || SlotBits > 4096 || Row < 0)
        return;
    for (const FBonusMember& Each : ArmorBonusMembers)
    {
        if (SlotBits != Each.Bit)
            continue;
        FLOAT& Value = Out.BonusValues[Each.Member - 1];
        const auto Tier = [&](INT Step) { return ArmorTier(Step, Each.K[Row]); };
        Value = SumTiers(Value, Level, ArmorTierCap, Tier);
    }
}
