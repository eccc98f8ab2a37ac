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

// Past the level where its tier stops growing every level adds the same bonus, so any level is
// answered at once and exactly; the figures are held to the INT range.
TEST_F(QueryNativesTest, EnchantBonusesOfAnyLevelAreExactAndHeldToTheIntRange)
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
    const struct
    {
        const char* Name;
        INT Answer, Expected;
    } Cases[] = {
        // 2 + 2 + 2 + 4 + 4 + 4 + 6 + 6 + 6, then 6 a level.
        {"R armour, level 10", Defense(8, 10, 0), 42},
        {"R armour, level 100,000,000", Defense(8, 100000000, 0), 599999982},
        {"R armour, the largest level", Defense(8, MAXINT, 100), MAXINT},
        {"R armour, a negative level", Defense(8, -MAXINT - 1, 100), 100},
        {"S armour, the largest level", Defense(5, MAXINT, 100), MAXINT},
        {"S armour, the smallest level", Defense(5, -MAXINT - 1, -100), -MAXINT - 1},
        // Tiers 6, 12, 18, 24, 30 three levels each, then 30 a level; 45 a level for kind 1.
        {"R weapon, level 1,000,000", Damage(8, 1000000, 0, 0), 29999820},
        {"R weapon of kind 1, level 1,000,000", Damage(8, 1000000, 0, 1), 44999730},
        {"R weapon, the largest level", Damage(8, MAXINT, MAXINT, 0), MAXINT},
        {"B weapon, the largest level", Damage(3, MAXINT, 10, 0), MAXINT},
    };
    for (const auto& Case : Cases)
        EXPECT_EQ(Case.Answer, Case.Expected) << Case.Name;

    // The armour slot's bonuses are added to what the structure held: 0 + 0 + 0 + 2 + 2 + 2 + 4 + 4 + 4,
    // then 4 a level, for the first; 1.4 and 2.8 for the second.
    FArmorEnchantBonusValue Armor;
    Armor.BonusValues[0] = 1.f;
    EXPECT_EQ(CallInt(TEXT("GetArmorBonusEnchantValue"),
                      [&](FScriptCall& Call) { Call.Struct(FINT64(0x400)).Int(8).Int(1000000).Int(0).Variable(Armor); }),
              1);
    EXPECT_FLOAT_EQ(Armor.BonusValues[0], 3999983.f);
    EXPECT_NEAR(Armor.BonusValues[1], 2799987.4f, 0.5f);
    EXPECT_EQ(CallInt(TEXT("GetArmorBonusEnchantValue"),
                      [&](FScriptCall& Call) { Call.Struct(FINT64(0x400)).Int(8).Int(MAXINT).Int(0).Variable(Armor); }),
              1);
    EXPECT_FLOAT_EQ(Armor.BonusValues[0], static_cast<FLOAT>(3999983.0 + 4.0 * (MAXINT - 9.0) + 18.0));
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

TEST_F(QueryNativesTest, GradesAndSlotsAnswerTheirTextOrTheEmptyString)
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
    EXPECT_TEXT_EQ(Slot(TwoHandedAndHighBit), TEXT(""));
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
    const INT Jewels[User::JewelCount] = {0, 501, 0, 777, 501, 0};
    std::copy(std::begin(Jewels), std::end(Jewels), Player.JewelServerIDs);
    Engine.GetWorldView()->Users.Set(Player.ID, &Player);
    PlayerBody.Place(*Engine.GetWorldView(), Player.ID);
    const struct
    {
        INT ServerID;
        INT Place;
    } Cases[] = {{501, 1}, {777, 3}, {900, -1}, {0, -1}, {-1, -1}};
    for (const auto& Case : Cases)
        EXPECT_EQ(JewelIndex(Case.ServerID), Case.Place) << Case.ServerID;
    Engine.GetWorldView()->Users.Remove(Player.ID);
    Engine.GetWorldView()->PlayerID = 0;
    Engine.GetWorldView()->PlayerPawn = nullptr;
}
