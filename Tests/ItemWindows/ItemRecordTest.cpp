/*
 * Checks how an item's fields survive the trip between the item object, the script record and the
 * Flash object, and how an item works out its state from game data, the clock and its own fields.
 * One item with many fields set is copied out and read back, so a value cut short, sign-extended
 * wrongly or dropped on either leg shows up as a mismatch. Several other tests first fill the
 * global item or skill tables and then build or reset an item, because the item looks its class up
 * there at that moment. The reuse delay test installs a fake clock before it reads the delay, and
 * the fixture puts the real clock back after each test.
 */
#include "Binding/ScriptStructsControl.h"
#include "Binding/ScriptStructsItem.h"
#include "ExactText.h"
#include "GameData.h"
#include "MagicSkillData.h"
#include "GFxValue.h"
#include "ItemData.h"
#include "IconTimerTextures.h"
#include "ItemRecords.h"
#include "ItemWindows/NCItem.h"
#include "Printers.h"
#include "TextTest.h"
#include "Time.h"
#include "Window/NCDrawItem.h"

#include <gtest/gtest.h>

#include <memory>

using Scaleform::GFx::Value;

namespace
{
// Needs more than 32 bits: 4294967296 + 705032704 = 5000000000, so the high half is 1 and the low
// half is 705032704. A conversion that drops the high half cannot return this value.
constexpr SQWORD FiveBillion = 5000000000LL;

// A started console measures the tooltips that items carry.
class ItemRecordTest : public FTextTest
{
protected:
    void TearDown() override
    {
        // The clock is shared by the whole process, so a fake one left in place would stop time
        // for the tests that follow.
        appUseRealClock();
        FTextTest::TearDown();
    }

    // An item with every kind of field set away from its default.
    static std::unique_ptr<NCItem> FullItem()
    {
        auto Item = std::make_unique<NCItem>();
        Item->ClassID = 57;
        Item->ServerID = 9001;
        Item->Name = TEXT("Sword of Dawn");
        Item->IconName = TEXT("Icon.sword");
        Item->ItemNum = FiveBillion;
        // A negative 64-bit value shows whether the sign survives being split into two halves and
        // joined again.
        Item->Price = -FiveBillion;
        // This is bit 40 alone, so the low 32 bits are zero and a truncated copy would read as no
        // slot at all.
        Item->SlotBitType = 0x10000000000LL;
        Item->n64DefaultPriceFromScript = FiveBillion + 1;
        Item->Reserved64 = -2;
        // Exactly 2 to the power 32: the high half is 1 and the low half is 0, which catches
        // halves stored in the wrong order.
        Item->DefaultPrice = 4294967296LL;
        Item->AllItemCount = 7;
        Item->SubLevel = 3;
        // The largest unsigned 16-bit value. Widened as a signed number it would come back as -1
        // instead.
        Item->Blessed = 65535;
        // The flags differ between neighbours, so a flag written to the bit beside its own changes
        // the sums that the tests build from them.
        Item->bEquipped = 1;
        Item->bRecipe = 0;
        Item->bArrow = 1;
        Item->bShowCount = 1;
        Item->bIsLock = 1;
        Item->SecurityLockable = 0;
        Item->SecurityLock = 1;
        Item->IsToggleSkill = 1;
        Item->IsToggle = 0;
        // Not a plain on or off value: 3 would shrink to 1 if this field were carried as a
        // boolean.
        Item->bDisabled = 3;
        // The order is attack type, attack value, then the defence values from fire (1) to unholy
        // (-6). The two negative values test the sign at both ends of the list.
        Item->SetAttributes({2, -150, 1, 2, 3, 4, 5, -6});
        Item->pAvoid = 2.5f;
        // Only the second list is filled, so a copy that shifts the lists by one place is noticed.
        Item->EnsoulOptionIDs[1] = {7001, 7002};
        Item->RemainReuseDelay = 4.5f;
        return Item;
    }
};
}

// Copies the full item into a record and builds two kinds of object from that record, checking the
// record's raw halves and bits before the round trip. Looking only at the round trip would miss
// halves or bits that both directions mix up in the same way.
TEST_F(ItemRecordTest, ScriptRecordKeepsSixtyFourBitValuesAsHalvesAndFlagsAsBits)
{
    const auto Item = FullItem();
    FItemInfo Info;
    // A value put there beforehand, because the flags share storage with these remaining bits. The
    // copy has to write its own flags and leave the 5 alone, which is checked below.
    Info.FlagWordRest = 5;
    Item->Copy(Info);

    EXPECT_EQ(Info.ItemNum.HighValue, 1);
    EXPECT_EQ(Info.ItemNum.LowValue, 705032704);
    EXPECT_EQ(Info.DefaultPrice.HighValue, 1);
    EXPECT_EQ(Info.DefaultPrice.LowValue, 0);
    EXPECT_EQ(Info.Blessed, 65535);
    EXPECT_EQ(Info.AttackAttributeValue, -150);
    EXPECT_EQ(Info.DefenseAttributeValueUnholy, -6);
    // Weights each flag by a power of two so that one comparison covers four: 1 + 0 + 4 + 8 = 13.
    EXPECT_EQ(Info.bEquipped + 2 * Info.bRecipe + 4 * Info.bArrow + 8 * Info.bShowCount, 13u);
    EXPECT_EQ(Info.FlagWordRest, 5u);
    // The same weighting for the lock flags: bIsLock gives 1, SecurityLockable 0 and SecurityLock
    // 4, so the sum is 5.
    EXPECT_EQ(Info.bIsLock + 2 * Info.SecurityLockable + 4 * Info.SecurityLock, 5u);
    EXPECT_EQ(Info.IsToggleSkill + 2 * Info.IsToggle, 1u);

    NCItem Back(Info);
    EXPECT_EQ(Back.ItemNum, FiveBillion);
    EXPECT_EQ(Back.Price, -FiveBillion);
    EXPECT_EQ(Back.SlotBitType, 0x10000000000LL);
    EXPECT_EQ(Back.n64DefaultPriceFromScript, FiveBillion + 1);
    EXPECT_EQ(Back.Reserved64, -2);
    EXPECT_EQ(Back.Blessed, 65535);
    EXPECT_EQ(Back.AttackAttributeType, 2);
    EXPECT_EQ(Back.DefenseAttributeValueFire, 1);
    EXPECT_EQ(Back.bArrow, 1);
    EXPECT_EQ(Back.bShowCount, 1);
    EXPECT_EQ(Back.IsToggleSkill, 1);
    EXPECT_EQ(Back.EnsoulOptionIDs[1].Num(), 2);
    EXPECT_EQ(Back.pAvoid, 2.5f);
    // An item made from a script record keeps its own lock flags; a description takes them.
    EXPECT_EQ(Back.bIsLock, 0);
    EXPECT_EQ(Back.SecurityLock, 0);
    NCItemInfo Description(Info);
    EXPECT_EQ(Description.bIsLock, 1);
    EXPECT_EQ(Description.SecurityLock, 1);
    EXPECT_EQ(Description.ItemNum, FiveBillion);
}

// The record's fields are wider than the item's. Building the item keeps the low 16 bits: 0x12345
// becomes 0x2345 and 0x1FFFF becomes 0xFFFF. Attribute values are signed, so -1 stays -1, while
// Blessed is unsigned and reads 65535 rather than -1.
TEST_F(ItemRecordTest, AttributeValuesWidenWithTheirSignAndComeBackFromTheLowHalf)
{
    FItemInfo Info;
    Info.AttackAttributeValue = 0x12345;
    Info.DefenseAttributeValueHoly = -1;
    Info.Blessed = 0x1FFFF;
    const NCItem Item(Info);
    EXPECT_EQ(Item.AttackAttributeValue, 0x2345);
    EXPECT_EQ(Item.DefenseAttributeValueHoly, -1);
    EXPECT_EQ(Item.Blessed, 0xFFFF);
}

TEST_F(ItemRecordTest, FlashObjectCarriesSixtyFourBitValuesAsDecimalText)
{
    const auto Item = FullItem();
    Value Object;
    // This overload publishes the item itself, so flags arrive as integers and item-only members
    // such as SubLevel are present, unlike the object that Convert makes from a record.
    Item->Copy(Object);

    Value Member;
    ASSERT_TRUE(Object.GetMember("ItemNum", &Member));
    EXPECT_TEXT_EQ(FString(Member.GetStringW()), TEXT("5000000000"));
    ASSERT_TRUE(Object.GetMember("bEquipped", &Member));
    EXPECT_EQ(Member.GetType(), Value::VT_Int);
    ASSERT_TRUE(Object.GetMember("pAvoid", &Member));
    EXPECT_EQ(Member.GetType(), Value::VT_Number);
    EXPECT_TRUE(Object.GetMember("SubLevel", &Member));
    // The option lists and the selection mark are not published, so Flash code cannot read them
    // from this object.
    EXPECT_FALSE(Object.GetMember("EnsoulOptionIDs", &Member));
    EXPECT_FALSE(Object.GetMember("bSelected", &Member));

    FItemInfo Back;
    // The way back parses the decimal text into the two halves again, and Get joins them to one
    // 64-bit number, sign included.
    NCItem::Copy(Object, Back);
    EXPECT_EQ(Back.ItemNum.Get(), FiveBillion);
    EXPECT_EQ(Back.Price.Get(), -FiveBillion);
    EXPECT_EQ(Back.bArrow, 1u);
    EXPECT_EQ(Back.SecurityLock, 1u);
    EXPECT_EQ(Back.bDisabled, 3);
    EXPECT_TEXT_EQ(Back.Name, TEXT("Sword of Dawn"));
}

TEST_F(ItemRecordTest, ConvertedScriptRecordUsesBooleansAndLeavesOutItemOnlyMembers)
{
    FItemInfo Info;
    // The temporary item lives until the end of this statement, which is long enough because the
    // record is complete when Copy returns.
    FullItem()->Copy(Info);
    Value Object;
    NCItem::Convert(Info, Object);

    Value Member;
    ASSERT_TRUE(Object.GetMember("bShowCount", &Member));
    EXPECT_EQ(Member.GetType(), Value::VT_Boolean);
    EXPECT_TRUE(Member.GetBool());
    ASSERT_TRUE(Object.GetMember("bDisabled", &Member));
    // bDisabled stays an integer although bShowCount becomes a boolean, because it can hold values
    // such as 3.
    EXPECT_EQ(Member.GetType(), Value::VT_Int);
    EXPECT_FALSE(Object.GetMember("SubLevel", &Member));
    EXPECT_FALSE(Object.GetMember("n64DefaultPriceFromScript", &Member));

    FItemInfo Back;
    // The same reader accepts flags stored as booleans here and as integers in the object made
    // from an item. A member that the object lacks leaves the record's field as it was, so
    // SubLevel keeps its initial 0.
    NCItem::Copy(Object, Back);
    EXPECT_EQ(Back.ItemNum.Get(), FiveBillion);
    EXPECT_EQ(Back.bEquipped + 2 * Back.bRecipe + 4 * Back.bArrow + 8 * Back.bShowCount, 13u);
    EXPECT_EQ(Back.IsToggleSkill, 1u);
    EXPECT_EQ(Back.SubLevel, 0);
}

// A description and an item start from different values: current durability is 0 in one and -1 in
// the other. Clear is not the same as building a new object either, since some fields outlive it.
TEST_F(ItemRecordTest, DefaultsDifferInCurrentDurabilityAndClearKeepsDescriptionAttributes)
{
    const NCItemInfo Fresh;
    EXPECT_EQ(Fresh.CurrentDurability, 0);
    EXPECT_EQ(Fresh.AttackAttributeType, -2);
    EXPECT_EQ(Fresh.ReuseDelayShareGroupID, -1);
    const NCItem Item;
    EXPECT_EQ(Item.CurrentDurability, -1);
    EXPECT_EQ(Item.Level, -1);
    EXPECT_NE(Item.GetFlags() & NCItem::ItemObjectFlag, 0u);

    NCItemInfo Info;
    Info.AttackAttributeValue = 40;
    Info.ItemNum = 3;
    Info.Clear();
    // Clear resets the count but not the attributes, so code that reuses a description has to
    // overwrite the attributes itself.
    EXPECT_EQ(Info.AttackAttributeValue, 40);
    EXPECT_EQ(Info.ItemNum, 0);

    NCItem Changed;
    Changed.LookChangeItemName = TEXT("Robe");
    Changed.LookChangeIconPanel = TEXT("Panel.Look");
    Changed.UltimateSkillLevel = 4;
    Changed.Clear();
    EXPECT_TRUE(Changed.LookChangeItemName.IsEmpty());
    EXPECT_TRUE(Changed.LookChangeIconPanel.IsEmpty());
    // The skill level also outlives Clear, while both look-change texts are emptied.
    EXPECT_EQ(Changed.UltimateSkillLevel, 4);
}

// The stored delay is the time left when it was received, not a running counter. The time left now
// is the delay minus the seconds passed since ReceivedAppSec, and it stops at 0.
TEST_F(ItemRecordTest, ReuseDelayRunsOnTheHostClockAndClearsItsTooltipLine)
{
    appUseFakeClock(100.0, 0);
    NCItem Item;
    Item.RemainReuseDelay = 10.f;
    Item.ReceivedAppSec = 100.f;
    FDrawItemInfo Line;
    Line.Type = 1;
    Line.Tag = TEXT("Type=ReuseDelay Value=10");
    // The tooltip has this one line only, so removing it leaves the tooltip with no content, which
    // is what the last check relies on.
    FCustomTooltip Content;
    Content.DrawItems.AddItem(Line);
    Item.Tooltip.SetTooltipInfo(Content);
    ASSERT_NE(Item.Tooltip.GetDrawItem(TEXT("ReuseDelay")), nullptr);

    appAdvanceFakeClock(4.0);
    // The clock reads 104, so 10 - (104 - 100) = 6 seconds are left.
    EXPECT_FLOAT_EQ(Item.GetRemainReuseDelay(), 6.f);
    Item.UpdateRemainReuseDelay(nullptr);
    // Updating while time is left must not store the 6. ReceivedAppSec still says 100, so the
    // passed seconds would be subtracted twice at the next reading.
    EXPECT_FLOAT_EQ(Item.RemainReuseDelay, 10.f);
    EXPECT_TRUE(Item.Tooltip.IsExistTooltipInfo());

    // The clock now reads 111, which is 11 seconds after receipt. The difference of -1 is reported
    // as 0, and the update then clears the stored delay and drops its tooltip line.
    appAdvanceFakeClock(7.0);
    EXPECT_EQ(Item.GetRemainReuseDelay(), 0.f);
    Item.UpdateRemainReuseDelay(nullptr);
    EXPECT_EQ(Item.RemainReuseDelay, 0.f);
    EXPECT_FALSE(Item.Tooltip.IsExistTooltipInfo());
}

// An item is highlighted when its next use, CurUseCount + 1, is listed among the effect counts and
// MaxUseCount is not 0. With 2 uses so far, a listed 3 matches and a listed 2 does not. The sum is
// compared as a byte, so after 255 uses the next one is 256, which wraps to 0 and matches a listed
// 0.
TEST_F(ItemRecordTest, UseCountHighlightComparesTheNextUseAsAByte)
{
    FQvItemDataBase Potion;
    Potion.UseCountItemID = 900;
    // Class 70 leads to use count record 900, and the loop stores a different record under that
    // number before it builds each item.
    GQvItemData->SetItemData(70, Potion);
    const struct
    {
        std::initializer_list<BYTE> EffectCounts;
        INT CurUseCount, MaxUseCount, Expected;
    } Cases[] = {
        {{3}, 2, 5, 1},
        {{2}, 2, 5, 0},
        {{3}, 2, 0, 0},
        {{0}, 255, 5, 1},
    };
    for (const auto& Case : Cases)
    {
        FQvUseCountItemData UseCount;
        for (BYTE Count : Case.EffectCounts)
            UseCount.EffectCounts.AddItem(Count);
        GQvItemData->SetUseCountItemData(900, UseCount);
        NCItemInfo Info;
        Info.ClassID = 70;
        Info.CurUseCount = Case.CurUseCount;
        Info.MaxUseCount = Case.MaxUseCount;
        const NCItem Item(Info);
        EXPECT_EQ(Item.bHighlighted, Case.Expected) << Case.CurUseCount << " " << Case.MaxUseCount;
    }
}

// The slot comes from a table, not from shifting by the body part: body part 19 gives bit 28, 20
// gives bit 29 and 41 gives no slot. The item type depends on the kind: for armour on the body
// part, for weapons on the weapon type (0 gives 1, 3 gives 0), and for other items on whether they
// have related quests (3 if so, otherwise 5).
TEST_F(ItemRecordTest, GameDataGivesSlotBitsAndItemTypeByKind)
{
    const struct
    {
        BYTE Kind;
        BYTE BodyPart;
        BYTE WeaponType;
        bool bQuests;
        SQWORD Slot;
        INT ItemType;
    } Cases[] = {
        {QVITEM_Armor, 19, 0, false, 0x10000000, 1},
        {QVITEM_Armor, 20, 0, false, 0x20000000, 2},
        {QVITEM_Armor, 41, 0, false, 0, 1},
        {QVITEM_Armor, 1, 0, false, 0x2, 2},
        {QVITEM_Weapon, 40, 0, false, 0x100, 1},
        {QVITEM_Weapon, 40, 3, false, 0x100, 0},
        {QVITEM_Etc, 0, 0, true, 0, 3},
        {QVITEM_Etc, 0, 0, false, 0, 5},
    };
    for (const auto& Case : Cases)
    {
        FQvItemDataBase Data;
        Data.ItemKind = Case.Kind;
        Data.BodyPart = Case.BodyPart;
        Data.WeaponType = Case.WeaponType;
        Data.MaxEnergy = 12;
        if (Case.bQuests)
            Data.RelatedQuestIDs.AddItem(301);
        // The data is handed over directly, so class 5 needs no entry in the global table.
        const NCItem Item(5, Data);
        EXPECT_EQ(Item.SlotBitType, Case.Slot) << int(Case.Kind) << " " << int(Case.BodyPart);
        EXPECT_EQ(Item.ItemType, Case.ItemType) << int(Case.Kind) << " " << int(Case.BodyPart);
        EXPECT_EQ(Item.ZB_CurrentEnergy, 12);
    }
}

TEST_F(ItemRecordTest, InventoryRecordTakesGameDataWhenTheClassHasIt)
{
    FQvItemDataBase Robe;
    Robe.ItemKind = QVITEM_Armor;
    Robe.BodyPart = 9;
    Robe.Name = TEXT("Robe");
    GQvItemData->SetItemData(20, Robe);
    FQvItemDataBase Sword;
    Sword.ItemKind = QVITEM_Weapon;
    Sword.Name = TEXT("Sword");
    Sword.RandomDamage = 10;
    Sword.SecurityLockable = 1;
    GQvItemData->SetItemData(21, Sword);

    ItemSlotRecord Record;
    Record.ClassID = 21;
    Record.ServerID = 400;
    // A value that the game data would not give, to show that the record's own item type wins.
    Record.ItemType = -3;
    Record.Usable = 0;
    Record.SecurityLock = 1;
    Record.LookChangeItemID = 20;
    Record.Level = 4;
    Record.SubLevel = 1001;
    const NCItem Item(Record);
    EXPECT_TEXT_EQ(Item.Name, TEXT("Sword"));
    EXPECT_EQ(Item.ItemType, -3);
    EXPECT_EQ(Item.Level, 4);
    EXPECT_EQ(Item.SubLevel, 1001);
    EXPECT_EQ(Item.RandomDamage, 10);
    // The record says whether the item is usable and the item stores the opposite, so Usable 0
    // becomes bDisabled 1.
    EXPECT_EQ(Item.bDisabled, 1);
    EXPECT_EQ(Item.SecurityLockable, 1);
    EXPECT_EQ(Item.SecurityLock, 1);
    // The look-change name is not in the record. It is looked up through LookChangeItemID 20, so
    // that class needs game data of its own.
    EXPECT_TEXT_EQ(Item.LookChangeItemName, TEXT("Robe"));
    EXPECT_TEXT_EQ(Item.LookChangeIconPanel, TEXT("BranchSys3.Icon.pannel_lookChange_All"));

    // Only the class changes. Without game data the record's own ServerID is still taken, but the
    // name stays empty and the lock flag stays 0 although the record sets it.
    Record.ClassID = 99;
    const NCItem Unknown(Record);
    EXPECT_TRUE(Unknown.Name.IsEmpty());
    EXPECT_EQ(Unknown.ServerID, 400);
    EXPECT_EQ(Unknown.SecurityLock, 0);
}

TEST_F(ItemRecordTest, IconIndexChoosesAnExtraIcon)
{
    NCItem Item;
    UTexture* Textures[5] = {};
    // Made-up addresses from 0x1000 to 0x1040 that differ from each other. They can only be
    // compared, so nothing called while they are set may read through them.
    for (INT Index = 0; Index < 5; ++Index)
        Textures[Index] = reinterpret_cast<UTexture*>(static_cast<PTRINT>(0x1000 + Index * 0x10));
    Item.IconTex = Textures[0];
    Item.IconTexEx1 = Textures[1];
    Item.IconTexEx2 = Textures[2];
    Item.IconTexEx3 = Textures[3];
    Item.IconTexEx4 = Textures[4];
    // Indexes 1 to 4 choose an extra icon. Index 0 and those outside the range, such as 5 and -1,
    // fall back to the main icon.
    const struct
    {
        INT IconIndex;
        INT Expected;
    } Cases[] = {{0, 0}, {1, 1}, {3, 3}, {4, 4}, {5, 0}, {-1, 0}};
    for (const auto& Case : Cases)
    {
        Item.IconIndex = Case.IconIndex;
        EXPECT_EQ(Item.GetCurrentIconTex(), Textures[Case.Expected]) << Case.IconIndex;
    }
    Item.IconIndex = 0;
}

// A refined weapon (either refinery option above 0) shows the weapon's variation icon of its icon
// index; without one that loads, and for anything else, the plain icon.
TEST_F(ItemRecordTest, ARefinedWeaponLoadsItsVariationIcon)
{
    UTexture* Plain = RegisterTestTexture(TEXT("Icon.weapon_plain"));
    UTexture* Variation = RegisterTestTexture(TEXT("Icon.weapon_variation1"));
    FQvItemDataBase Weapon;
    Weapon.ItemKind = QVITEM_Weapon;
    // Only the second name is registered as a texture, so index 0 stands for a variation icon that
    // does not load.
    Weapon.VariationIconNames = {TEXT("Icon.weapon_variation0"), TEXT("Icon.weapon_variation1")};
    GQvItemData->SetItemData(31, Weapon);
    // Copied from the weapon with its variation names, so the kind is the only difference that can
    // explain the plain icon.
    FQvItemDataBase Armor = Weapon;
    Armor.ItemKind = QVITEM_Armor;
    GQvItemData->SetItemData(32, Armor);
    const struct
    {
        const char* Name;
        INT ClassID, RefineryOp1, RefineryOp2, IconIndex;
        UTexture* Expected;
    } Cases[] = {
        {"refined by the first option", 31, 5, 0, 1, Variation},
        {"refined by the second option", 31, 0, 7, 1, Variation},
        {"not refined", 31, 0, 0, 1, Plain},
        {"variation icon that does not load", 31, 5, 0, 0, Plain},
        {"variation index outside the list", 31, 5, 0, 4, Plain},
        {"refined armour", 32, 5, 0, 1, Plain},
    };
    for (const auto& Case : Cases)
    {
        NCItemInfo Info;
        Info.ClassID = Case.ClassID;
        Info.RefineryOp1 = Case.RefineryOp1;
        Info.RefineryOp2 = Case.RefineryOp2;
        Info.IconIndex = Case.IconIndex;
        Info.IconName = TEXT("Icon.weapon_plain");
        Info.LoadIconTex(1);
        EXPECT_EQ(Info.IconTex, Case.Expected) << Case.Name;
    }
}

// CopyItem is selective: the counts, enchant options and selection come across, while
// PropertyParams and the two skill flags do not, and the target keeps its own ultimate skill
// level. The tooltip is duplicated, so its draw items have different addresses and clearing the
// source does not empty the copy.
TEST_F(ItemRecordTest, CopyItemNamesItsSourceAndCopiesTheTooltipOnItsOwn)
{
    const auto Source = FullItem();
    Source->EnchantOption1 = 1;
    Source->EnchantOption2 = 2;
    Source->EnchantOption3 = 3;
    Source->bSelected = 1;
    Source->PropertyParams = 9;
    Source->bMagicSkillToChange = 1;
    FDrawItemInfo Line;
    Line.Type = 1;
    Line.Tag = TEXT("Type=Name");
    FCustomTooltip Content;
    Content.DrawItems.AddItem(Line);
    Source->Tooltip.SetTooltipInfo(Content);

    auto Copy = std::make_unique<NCItem>();
    Copy->UltimateSkillLevel = 6;
    Copy->CopyItem(*Source);
    EXPECT_EQ(Copy->EnchantOption1, 1);
    EXPECT_EQ(Copy->EnchantOption2, 2);
    EXPECT_EQ(Copy->EnchantOption3, 3);
    EXPECT_EQ(Copy->ItemNum, FiveBillion);
    EXPECT_EQ(Copy->bSelected, 1);
    EXPECT_EQ(Copy->PropertyParams, 0);
    EXPECT_EQ(Copy->IsToggleSkill, 0);
    EXPECT_EQ(Copy->bMagicSkillToChange, 0);
    EXPECT_EQ(Copy->UltimateSkillLevel, 6);
    EXPECT_TEXT_EQ(Copy->SourceName, Source->GetFullName());
    ASSERT_NE(Copy->Tooltip.GetDrawItem(TEXT("Name")), nullptr);
    EXPECT_NE(Copy->Tooltip.GetDrawItem(TEXT("Name")), Source->Tooltip.GetDrawItem(TEXT("Name")));
    Source->Tooltip.Clear();
    EXPECT_NE(Copy->Tooltip.GetDrawItem(TEXT("Name")), nullptr);
}

TEST_F(ItemRecordTest, StackableMeansConsumeTypeOneToThree)
{
    NCItem Item;
    for (INT Type = -1; Type <= 4; ++Type)
    {
        Item.ConsumeType = Type;
        EXPECT_EQ(Item.IsStackable(), Type >= 1 && Type <= 3) << Type;
    }
}

// The result tells whether the item counts as a skill. For sub types 2 and 7 the level is looked
// up again, and as no skill was registered for this item the stored 5 becomes 0. Other sub types
// return 0 and keep the 5.
TEST_F(ItemRecordTest, OnlySkillsTakeTheirUltimateLevelFromTheSkillData)
{
    const struct
    {
        INT SubType, Result, Level;
    } Cases[] = {{2, 1, 0}, {7, 1, 0}, {1, 0, 5}, {4, 0, 5}};
    for (const auto& Case : Cases)
    {
        NCItem Item;
        Item.ItemSubType = Case.SubType;
        Item.UltimateSkillLevel = 5;
        EXPECT_EQ(Item.ResetUltimateSkill(), Case.Result) << Case.SubType;
        EXPECT_EQ(Item.GetUltimateSkillLevel(), Case.Level) << Case.SubType;
    }
}

// Skills (sub types 2 and 7) take their toggle flag from the skill data, and skills (sub type 2)
// their changing with the magic attribute; other items keep theirs.
TEST_F(ItemRecordTest, OnlySkillsTakeTheirToggleAndChangeFlagsFromTheSkillData)
{
    FQvMagicSkillData Toggle;
    Toggle.SkillID = 77;
    // The item below is given the same level, because the skill data is stored for an id together
    // with a level.
    Toggle.SkillLevel = 2;
    Toggle.OperateType = 3; // toggle
    Toggle.bMagicToChangeByAttribute = 1;
    GQvGameData->SetMagicSkillData(Toggle);
    const struct
    {
        INT SubType;
        INT ClassID;
        INT Kept;
        INT Expected;
    } Cases[] = {{2, 77, 0, 1}, {7, 77, 0, 1}, {2, 78, 1, 0}, {1, 77, 1, 1}, {4, 77, 0, 0}};
    for (const auto& Case : Cases)
    {
        NCItem Item;
        Item.ItemSubType = Case.SubType;
        Item.ClassID = Case.ClassID;
        Item.Level = 2;
        Item.IsToggleSkill = Case.Kept;
        Item.bMagicSkillToChange = Case.Kept;
        Item.ResetIsToggleSkill();
        Item.ResetIsMagicSkillToChange();
        EXPECT_EQ(Item.GetIsToggleSkill(), Case.Expected) << Case.SubType << " " << Case.ClassID;
        // Sub type 7 takes the toggle flag from the skill data but not this one, so here it is
        // expected to keep its earlier value.
        EXPECT_EQ(Item.bMagicSkillToChange, Case.SubType == 7 ? Case.Kept : Case.Expected)
            << Case.SubType << " " << Case.ClassID;
    }
}
