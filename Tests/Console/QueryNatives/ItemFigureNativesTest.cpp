// The item figure natives: enchanted attack and defence, shot power, enchant bonuses, grades,
// slot captions, carried counts and jewel places.
#include "QueryNativesTest.h"

#include "GameData.h"
#include "Globals.h"
#include "TextureRegistry.h"
#include "UserRecord.h"
#include "WorldPlayer.h"
#include "Binding/ScriptStructsItem.h"
#include "GameData/NCInventoryManager.h"

#include <algorithm>
#include <iterator>

namespace
{
constexpr SQWORD TwoHanded = 0x4000;
// The two-handed bit with a bit of the high half: not a two-handed mask.
constexpr SQWORD TwoHandedAndHighBit = 0x100004000LL;
}

TEST_F(QueryNativesTest, DefenceAddsTheEnchantBonusAndAnOutOfTableGradeAddsNone)
{
    const struct
    {
        const TCHAR* Native;
        INT CrystalType, Level, Base, Kind, Expected;
    } Cases[] = {
        {TEXT("GetPhysicalDefense"), 5, 6, 100, 0, 112},
        {TEXT("GetPhysicalDefense"), 8, 4, 100, 0, 110},
        {TEXT("GetPhysicalDefense"), 8, 4, 100, 1, 115},
        {TEXT("GetPhysicalDefense"), 8, 4, 100, 2, 100},
        {TEXT("GetMagicalDefense"), 2, 3, 50, 0, 53},
        {TEXT("GetShieldDefense"), 1, 5, 40, 0, 49},
        {TEXT("GetPhysicalDefense"), 5, 0, 100, 0, 100},
        {TEXT("GetPhysicalDefense"), -1, 6, 100, 0, 100},
        {TEXT("GetMagicalDefense"), -8, 6, 100, 0, 100},
    };
    for (const auto& Case : Cases)
    {
        EXPECT_EQ(CallInt(Case.Native,
                          [&](FScriptCall& Call) {
                              Call.Int(Case.CrystalType).Int(Case.Level).Int(Case.Base).Int(Case.Kind);
                          }),
                  Case.Expected)
            << Utf8(Case.Native) << " " << Case.CrystalType << " " << Case.Level << " " << Case.Kind;
    }
}

TEST_F(QueryNativesTest, DamageAddsTheWeaponRowsBonusForTheWhole64BitMask)
{
    GQvServerType = 0;
    const struct
    {
        const TCHAR* Native;
        INT AttackType;
        SQWORD SlotBits;
        INT CrystalType, Level, Base, Expected;
    } Cases[] = {
        {TEXT("GetPhysicalDamage"), 1, TwoHanded, 5, 4, 100, 130},
        {TEXT("GetPhysicalDamage"), 1, TwoHandedAndHighBit, 5, 4, 100, 125},
        {TEXT("GetPhysicalDamage"), 6, 0, 5, 0, 100, 100},
        {TEXT("GetPhysicalDamage"), 6, 0, -3, 4, 100, 100},
        {TEXT("GetMagicalDamage"), 1, TwoHanded, 5, 4, 100, 120},
        {TEXT("GetMagicalDamage"), 1, TwoHanded, 9, 0, 100, 100},
    };
    for (const auto& Case : Cases)
    {
        EXPECT_EQ(CallInt(Case.Native,
                          [&](FScriptCall& Call) {
                              Call.Int(Case.AttackType)
                                  .Struct(FINT64(Case.SlotBits))
                                  .Int(Case.CrystalType)
                                  .Int(Case.Level)
                                  .Int(Case.Base)
                                  .Int(0);
                          }),
                  Case.Expected)
            << Utf8(Case.Native) << " " << Case.AttackType << " " << Case.SlotBits << " " << Case.CrystalType;
    }
}

namespace
{
// An R-grade bonus as the game sums it: Start plus the tier of each level 1 to Level, added one
// level at a time in single precision. Past the cap every level adds the cap's tier, so once an
// addition leaves the sum as it was, every later one does too and the loop may stop.
template <typename FTier>
FLOAT LevelByLevel(FLOAT Start, INT Level, INT Cap, FTier Tier)
{
    FLOAT Sum = Start;
    for (INT Each = 1; Each <= std::min(Level, Cap); ++Each)
        Sum += Tier(Each);
    const FLOAT Step = Tier(Cap);
    for (SQWORD Each = Cap + 1; Each <= Level; ++Each)
    {
        const FLOAT Next = Sum + Step;
        if (Next == Sum)
            break;
        Sum = Next;
    }
    return Sum;
}

// The armour tier: levels 1 to 3 give 0, 4 to 6 give k, 7 to 9 and above give 2k.
FLOAT ArmourTier(INT Level, FLOAT K)
{
    return static_cast<FLOAT>((Level - 1) / 3) * K;
}
}

// Every level is added in single precision, however high; the answers are held to the INT range
// and come at once for any level, also the largest and the smallest.
TEST_F(QueryNativesTest, EnchantBonusesOfAnyLevelAreSummedLevelByLevelInSinglePrecision)
{
    GQvServerType = 0;
    const auto Defense = [&](INT CrystalType, INT Level, INT Base) {
        return CallInt(TEXT("GetPhysicalDefense"),
                       [&](FScriptCall& Call) { Call.Int(CrystalType).Int(Level).Int(Base).Int(0); });
    };
    const auto Damage = [&](INT CrystalType, INT Level, INT Base, INT Kind) {
        return CallInt(TEXT("GetPhysicalDamage"), [&](FScriptCall& Call) {
            Call.Int(3).Struct(FINT64(0)).Int(CrystalType).Int(Level).Int(Base).Int(Kind);
        });
    };
    // The defence tiers 2, 4, 6 (ordinary kind); the tiers of a weapon of class 1: 6, 12, ... 30
    // (9, 18, ... 45 for kind 1).
    const auto Defence = [](INT Level) { return static_cast<FLOAT>((Level - 1) / 3 + 1) * 2.f; };
    const auto Weapon = [](FLOAT K) { return [K](INT Level) { return static_cast<FLOAT>((Level - 1) / 3 + 1) * K; }; };
    const auto Truncated = [](FLOAT Sum) { return appSaturateToInt(Sum); };
    const struct
    {
        const char* Name;
        INT Answer, Expected;
    } Cases[] = {
        // 2 + 2 + 2 + 4 + 4 + 4 + 6 + 6 + 6, then 6 a level.
        {"R armour, level 10", Defense(8, 10, 0), 42},
        {"R armour, level 1,000,000", Defense(8, 1000000, 0), Truncated(LevelByLevel(0.f, 1000000, 9, Defence))},
        // From 2^27 on, adding 6 no longer changes a single-precision sum.
        {"R armour, level 100,000,000", Defense(8, 100000000, 0), 134217728},
        {"R armour, the largest level", Defense(8, MAXINT, 100), 100 + 134217728},
        {"R armour, a negative level", Defense(8, -MAXINT - 1, 100), 100},
        {"S armour, the largest level", Defense(5, MAXINT, 100), MAXINT},
        {"S armour, the smallest level", Defense(5, -MAXINT - 1, -100), -MAXINT - 1},
        {"R weapon, level 1,000,000", Damage(8, 1000000, 0, 0), Truncated(LevelByLevel(0.f, 1000000, 15, Weapon(6.f)))},
        {"R weapon of kind 1, level 1,000,000", Damage(8, 1000000, 0, 1),
         Truncated(LevelByLevel(0.f, 1000000, 15, Weapon(9.f)))},
        // From 2^29 on, adding 30 no longer changes it.
        {"R weapon, the largest level", Damage(8, MAXINT, 0, 0), 536870912},
        {"R weapon, the largest level on the largest base", Damage(8, MAXINT, MAXINT, 0), MAXINT},
        {"B weapon, the largest level", Damage(3, MAXINT, 10, 0), MAXINT},
    };
    for (const auto& Case : Cases)
        EXPECT_EQ(Case.Answer, Case.Expected) << Case.Name;

    // The armour slot's bonuses are added to what the structure held, bit for bit as the levels
    // add them: with k 1.4, level 17 gives 34.9999962 (not 35), level 14 gives 26.5999985.
    const auto ArmourBonus = [&](INT Level, FArmorEnchantBonusValue& Armor) {
        return CallInt(TEXT("GetArmorBonusEnchantValue"), [&](FScriptCall& Call) {
            Call.Struct(FINT64(0x400)).Int(8).Int(Level).Int(0).Variable(Armor);
        });
    };
    const struct
    {
        INT Level;
        FLOAT Held;
    } Levels[] = {{14, 0.f}, {17, 0.f}, {100, 0.f}, {1000000, 1.f}, {MAXINT, -3.0e6f}};
    for (const auto& Case : Levels)
    {
        FArmorEnchantBonusValue Armor;
        Armor.BonusValues[0] = Armor.BonusValues[1] = Case.Held;
        EXPECT_EQ(ArmourBonus(Case.Level, Armor), 1);
        const auto Tier = [](FLOAT K) { return [K](INT Level) { return ArmourTier(Level, K); }; };
        EXPECT_EQ(Armor.BonusValues[0], LevelByLevel(Case.Held, Case.Level, 9, Tier(2.f))) << Case.Level;
        EXPECT_EQ(Armor.BonusValues[1], LevelByLevel(Case.Held, Case.Level, 9, Tier(1.4f))) << Case.Level;
    }
    FArmorEnchantBonusValue Armor;
    ArmourBonus(17, Armor);
    EXPECT_EQ(Armor.BonusValues[1], 34.9999962f);
    Armor.BonusValues[1] = 0.f;
    ArmourBonus(14, Armor);
    EXPECT_EQ(Armor.BonusValues[1], 26.5999985f);
}

TEST_F(QueryNativesTest, ShotPowerCountsEnchantLevelsUpToThirty)
{
    GQvGameData->SetEnchantStatBonusConstant(1, 2, 3, FQvEnchantStatBonus{1.5f, 2.5f});
    const auto Power = [&](const TCHAR* Native, INT Level) {
        return Call<FLOAT>(Native, [&](FScriptCall& Call) { Call.Int(1).Int(Level).Int(2).Int(3); }, -7.f);
    };
    EXPECT_FLOAT_EQ(Power(TEXT("GetSoulShotPower"), 10), 15.f);
    EXPECT_FLOAT_EQ(Power(TEXT("GetSoulShotPower"), 40), 45.f);
    EXPECT_FLOAT_EQ(Power(TEXT("GetSpiritShotPower"), 40), 75.f);
}

TEST_F(QueryNativesTest, BonusEnchantValuesBelowTheRGradesLeaveTheStructureAsGiven)
{
    FItemEnchantBonusValue Bonus;
    Bonus.BonusValues[1] = 9.f;
    EXPECT_EQ(CallInt(TEXT("GetItemBonusEnchantValue"),
                      [&](FScriptCall& Call) { Call.Int(100).Int(5).Int(6).Int(0).Variable(Bonus); }),
              1);
    EXPECT_FLOAT_EQ(Bonus.BonusValues[1], 9.f);
    EXPECT_FLOAT_EQ(Bonus.BonusValues[0], 0.f);
}

// A grade without a name or texture answers the empty string; a slot combination without a
// caption leaves the result as the caller had it.
TEST_F(QueryNativesTest, GradesAnswerTheirTextOrTheEmptyStringAndSlotsTheirCaptionOrNothing)
{
    RegisterEngineTexture(new UTexture(TEXT("SampleUI.Grade.C"), FImage(16, 16)));
    GQvGameData->SetSymbolTextureName(TEXT("gradec"), TEXT("SampleUI.Grade.C"));
    SetString(243, TEXT("Two hands"));
    const auto ForCrystalType = [&](const TCHAR* Native, INT CrystalType) {
        return CallText(Native, [&](FScriptCall& Call) { Call.Int(CrystalType); });
    };
    const auto Slot = [&](SQWORD SlotBits) {
        return CallText(TEXT("GetSlotTypeString"), [&](FScriptCall& Call) { Call.Int(0).Struct(FINT64(SlotBits)).Int(0); });
    };
    EXPECT_TEXT_EQ(ForCrystalType(TEXT("GetItemGradeString"), 1), TEXT("graded"));
    EXPECT_TEXT_EQ(ForCrystalType(TEXT("GetItemGradeString"), 11), TEXT("event"));
    EXPECT_TEXT_EQ(ForCrystalType(TEXT("GetItemGradeString"), 0), TEXT(""));
    EXPECT_TEXT_EQ(ForCrystalType(TEXT("GetItemGradeString"), 12), TEXT(""));
    EXPECT_TEXT_EQ(ForCrystalType(TEXT("GetItemGradeTextureName"), 2), TEXT("SampleUI.Grade.C"));
    EXPECT_TEXT_EQ(ForCrystalType(TEXT("GetItemGradeTextureName"), 3), TEXT(""));
    EXPECT_TEXT_EQ(ForCrystalType(TEXT("GetItemGradeTextureName"), -1), TEXT(""));
    EXPECT_TEXT_EQ(Slot(TwoHanded), TEXT("Two hands"));
    EXPECT_TEXT_EQ(Slot(TwoHandedAndHighBit), TEXT("unwritten"));
}

TEST_F(QueryNativesTest, TheCarriedCountSumsQuestItemsAndInventoryButNotWornItems)
{
    const auto Count = [&] {
        return Call<FINT64>(TEXT("GetInventoryItemCount"), [](FScriptCall& Call) { Call.Int(57); }, FINT64(-7)).Get();
    };
    EXPECT_EQ(Count(), 0);
    const struct
    {
        INT ServerID;
        SQWORD Count;
        SWORD ItemType;
        SWORD Equipped;
    } Held[] = {{1, 3000000000LL, 5, 0}, {2, 4, 3, 0}, {3, 1, 0, 1}};
    for (const auto& Each : Held)
    {
        ItemSlotRecord Record;
        Record.ServerID = Each.ServerID;
        Record.ClassID = 57;
        Record.ItemNum = Each.Count;
        Record.ItemType = Each.ItemType;
        Record.Equipped = Each.Equipped;
        Console->GetInventoryManager()->AddItem(Record);
    }
    EXPECT_EQ(Count(), 3000000004LL);
}

TEST_F(QueryNativesTest, AJewelsPlaceIsTheLowestHoldingItsServerId)
{
    const auto JewelIndex = [&](INT ServerID) {
        FItemID Item;
        Item.ClassID = 38931;
        Item.ServerID = ServerID;
        return CallInt(TEXT("GetJewelIndex"), [&](FScriptCall& Call) { Call.Struct(Item); });
    };
    EXPECT_EQ(JewelIndex(501), -1); // no player
    User Player;
    FWorldPlayerPawn PlayerBody;
    Player.ID = 11;
    const INT Jewels[User::JewelCount] = {0, 501, 0, 777, 501, -2000000000};
    std::copy(std::begin(Jewels), std::end(Jewels), Player.JewelServerIDs);
    Engine.GetWorldView()->Users.Set(Player.ID, &Player);
    PlayerBody.Place(Engine, Player.ID);
    const struct
    {
        INT ServerID;
        INT Place;
    } Cases[] = {{501, 1}, {777, 3}, {900, -1}, {-2000000000, 5}, {0, 0}, {-1, -1}};
    for (const auto& Case : Cases)
        EXPECT_EQ(JewelIndex(Case.ServerID), Case.Place) << Case.ServerID;
    Engine.GetWorldView()->Users.Remove(Player.ID);
    Engine.GetWorldView()->PlayerID = 0;
    SetPlayerPawn(Engine, nullptr);
}
