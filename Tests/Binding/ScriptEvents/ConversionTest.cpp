// Conversions of engine records into script structures: each documented field comes from its
// documented place.
#include "ScriptEventsTest.h"

#include "MagicSkillData.h"
#include "Window/NWndUtil.h"
#include "PetRecord.h"
#include "Binding/ScriptStructsCharacter.h"
#include "Binding/ScriptStructsSkill.h"
#include "UserRecord.h"

#include <cstring>
#include <vector>

namespace
{
// Gives each test its own script object, through which the user, pet and summon records are
// converted. The item and skill conversions are static calls on NWndUtil and don't use it; the
// item tests put the rows they need into the global GQvItemData.
class ConversionTest : public FScriptEventsTest
{
protected:
    void SetUp() override
    {
        // The base set-up comes first, so that the script object is created in the state the base
        // prepares.
        FScriptEventsTest::SetUp();
        Script = NewObject<UUIScript>(UUIScript::StaticClass());
    }

    UUIScript* Script = nullptr;
};

// Fills the fields of weapons, armour and other items all at once, whatever Kind says, so that a
// test can tell which of them the conversion takes for each kind. Several values show a wrong
// width or sign: 65535 would come out as -1 through a signed 16-bit value, and the negative ones
// would turn large through an unsigned one.
FQvItemDataBase ItemRow(BYTE Kind, BYTE BodyPart)
{
    FQvItemDataBase Row;
    Row.ItemKind = Kind;
    Row.BodyPart = BodyPart;
    Row.Name = TEXT("Row name");
    Row.IconName = TEXT("Icon.Sword");
    Row.TooltipTexture = TEXT("Tooltip.Sword");
    Row.PDefense = 65535;
    Row.MoveSpeed = 200;
    Row.PHitRate = 1.5f;
    Row.EnchantBonus = 12;
    Row.Attribution = -3;
    Row.MaxEnergy = 50;
    Row.LookChangeIconID = 77;
    Row.Weight = 1200;
    Row.MaterialType = 4;
    Row.Durability = -5;
    Row.CrystalType = 3;
    Row.WeaponType = 0;
    Row.SoulshotCount = 2;
    Row.ArmorType = 6;
    Row.ConsumeType = -1;
    Row.EtcItemType = 14;
    return Row;
}

// An item record left over from another item.
FItemInfo UsedItem()
{
    FItemInfo Item;
    Item.ItemNum = FINT64(5);
    Item.SlotBitType = FINT64(0x40);
    Item.LookChangeItemID = 9;
    Item.LookChangeItemName = TEXT("old look");
    Item.EnsoulOption[0].OptionIDs = {1, 2};
    Item.EnsoulOption[1].OptionIDs = {3};
    // The conversion has to replace this value with -1, whereas the attack speed below has to
    // survive it.
    Item.ZB_CurrentEnergy = 10;
    Item.mAttackSpeed = 7.f;
    // A filler other than zero shows whether places that the row has no value for are zeroed or
    // just left as they were.
    for (INT& Value : Item.ExtraValues2)
        Value = 99;
    return Item;
}
}

// Id 123 gets no row here. The class id is still 0 afterwards, so the requested id must not be
// written before the lookup has succeeded.
TEST_F(ConversionTest, AnItemWithoutGameDataLeavesTheRecordAlone)
{
    FItemInfo Item = UsedItem();
    EXPECT_FALSE(NWndUtil::GetFItemInfo(123, Item));
    EXPECT_EQ(Item.ItemNum, FINT64(5));
    EXPECT_EQ(Item.ClassID, 0);
}

// Converts into a record that already describes another item. Row fields overwrite it, and the
// per-item state (count, changed look, ensoul options, current energy) goes back to its starting
// values.
TEST_F(ConversionTest, AnItemFromTheGameDataStartsOverItsState)
{
    FQvItemDataBase Row = ItemRow(QVITEM_Etc, 0);
    Row.ExtraValues = {1, 2, 3};
    GQvItemData->SetItemData(57, Row);
    FItemInfo Item = UsedItem();
    ASSERT_TRUE(NWndUtil::GetFItemInfo(57, Item));

    EXPECT_EQ(Item.ClassID, 57);
    EXPECT_TEXT_EQ(Item.Name, FString(TEXT("Row name")));
    EXPECT_TEXT_EQ(Item.IconName, FString(TEXT("Icon.Sword")));
    EXPECT_TEXT_EQ(Item.tooltipTexutre, FString(TEXT("Tooltip.Sword")));
    EXPECT_EQ(Item.pDefense, 65535.f);
    EXPECT_EQ(Item.MoveSpeed, 200.f);
    EXPECT_EQ(Item.pHitRate, 1.5f);
    // The one old value checked here that outlives the conversion: 7 comes from UsedItem, not from
    // the row.
    EXPECT_EQ(Item.mAttackSpeed, 7.f);
    EXPECT_EQ(Item.enchant_bonus, 12);
    EXPECT_EQ(Item.Attribution, -3);
    EXPECT_EQ(Item.ZB_MaxEnergy, 50);
    EXPECT_EQ(Item.ZB_CurrentEnergy, -1);
    EXPECT_EQ(Item.LookChangeIconID, 77);
    EXPECT_EQ(Item.ItemNum, FINT64());
    EXPECT_EQ(Item.LookChangeItemID, 0);
    EXPECT_TRUE(Item.LookChangeItemName.IsEmpty());
    // Counts can't be negative, so a sum of 0 means that both option lists are empty.
    EXPECT_EQ(Item.EnsoulOption[0].OptionIDs.Num() + Item.EnsoulOption[1].OptionIDs.Num(), 0);
    // The initialiser zeroes the places after the third, so the comparison of the whole array also
    // demands that the old 99s are gone.
    const INT ExpectedExtra[FItemInfo::ExtraValueCount] = {1, 2, 3};
    EXPECT_EQ(std::memcmp(Item.ExtraValues2, ExpectedExtra, sizeof(ExpectedExtra)), 0);

    // The same id gets a longer list. The tenth place, which was zero after the first conversion,
    // must now hold the tenth value.
    Row.ExtraValues = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    GQvItemData->SetItemData(57, Row);
    ASSERT_TRUE(NWndUtil::GetFItemInfo(57, Item));
    EXPECT_EQ(Item.ExtraValues2[9], 10);
}

// Kind 7 belongs to none of the kinds with rules of their own. Its number is passed on as the item
// type, and the 0x40 left in the record is cleared.
TEST_F(ConversionTest, AnItemOfAnUnknownKindKeepsItsKindAndHasNoSlotBits)
{
    GQvItemData->SetItemData(57, ItemRow(7, 0));
    FItemInfo Item = UsedItem();
    ASSERT_TRUE(NWndUtil::GetFItemInfo(57, Item));
    EXPECT_EQ(Item.ItemType, 7);
    EXPECT_EQ(Item.SlotBitType, FINT64());
}

TEST_F(ConversionTest, TheKindOfAnItemDecidesItsTypeAndValues)
{
    struct FCase
    {
        const char* What;
        BYTE Kind;
        BYTE BodyPart;
        BYTE WeaponType;
        INT ItemType;
        SQWORD Slot;
    };
    // The slot is the bit of the body part: part 40 gives bit 8, 0x100, and part 10 gives bit 19,
    // 0x80000. A weapon is of type 1 only in the row with part 40 and weapon type 0; changing
    // either gives 0. Armour is of type 1 or 2 by its body part, and neighbours can differ: 26
    // gives 1, 27 gives 2. The last row has body part 0, which would map to bit 0, yet expects no
    // bits, so this kind must not use the mapping.
    const FCase Cases[] = {
        {"weapon in the right hand, type 0", QVITEM_Weapon, 40, 0, 1, 0x100},
        {"weapon in the right hand, type 3", QVITEM_Weapon, 40, 3, 0, 0x100},
        {"two-handed weapon", QVITEM_Weapon, 10, 0, 0, 0x80000},
        {"earring", QVITEM_Armor, 1, 0, 2, 0x2},
        {"accessory from body part 11", QVITEM_Armor, 11, 0, 2, 0x100000},
        {"accessory from body part 31", QVITEM_Armor, 31, 0, 2, 0x10000000000LL},
        {"body armour", QVITEM_Armor, 10, 0, 1, 0x80000},
        {"armour of body part 26", QVITEM_Armor, 26, 0, 1, 0x800000000LL},
        {"accessory from body part 27", QVITEM_Armor, 27, 0, 2, 0x1000000000LL},
        // An item that is worn nowhere ends with no slot bits, whatever the record held (0x40).
        {"other item", QVITEM_Etc, 0, 0, 5, 0},
    };
    for (const FCase& Case : Cases)
    {
        FQvItemDataBase Row = ItemRow(Case.Kind, Case.BodyPart);
        Row.WeaponType = Case.WeaponType;
        GQvItemData->SetItemData(1, Row);
        FItemInfo Item = UsedItem();
        ASSERT_TRUE(NWndUtil::GetFItemInfo(1, Item)) << Case.What;
        EXPECT_EQ(Item.ItemType, Case.ItemType) << Case.What;
        EXPECT_EQ(Item.SlotBitType.Get(), Case.Slot) << Case.What;
        // Weight and durability are taken from the row for all three kinds.
        EXPECT_EQ(Item.Weight, 1200) << Case.What;
        EXPECT_EQ(Item.Durability, -5) << Case.What;
        // From here on, each field belongs to one kind and must hold a default for the others.
        // ItemRow fills them all, so armour type 6 on a weapon, for example, would show a value
        // copied without regard to the kind.
        EXPECT_EQ(Item.SoulshotCount, Case.Kind == QVITEM_Weapon ? 2 : 0) << Case.What;
        EXPECT_EQ(Item.ArmorType, Case.Kind == QVITEM_Armor ? 6 : -1) << Case.What;
        EXPECT_EQ(Item.BodyPart, Case.Kind == QVITEM_Armor ? Case.BodyPart : -1) << Case.What;
        // Here the row's own value is -1 and the default is 0, the reverse of the fields around
        // it.
        EXPECT_EQ(Item.ConsumeType, Case.Kind == QVITEM_Etc ? -1 : 0) << Case.What;
        EXPECT_EQ(Item.ItemSubType, Case.Kind == QVITEM_Etc ? 14 : -1) << Case.What;
    }
}

TEST_F(ConversionTest, BodyPartsMapToTheirSlotBits)
{
    // The index is the body part, the value its bit number. The order has jumps: part 6 is bit 6,
    // part 7 is bit 14, and bits 7 and 8 belong to parts 39 and 40.
    const INT Shifts[] = {0,  1,  2,  3,  4,  5,  6,  14, 15, 17, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29,
                          30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 9,  10, 11, 12, 13, 16, 18, 7,  8};
    // The 1 is widened before the shift because the bit numbers go up to 40, beyond a 32-bit
    // integer.
    for (INT BodyPart = 0; BodyPart < 41; ++BodyPart)
        EXPECT_EQ(NWndUtil::BodyPartToSlotBits(BodyPart), SQWORD(1) << Shifts[BodyPart]) << BodyPart;
    // Both neighbours of the valid range 0 to 40 give no bits.
    EXPECT_EQ(NWndUtil::BodyPartToSlotBits(41), 0);
    EXPECT_EQ(NWndUtil::BodyPartToSlotBits(-1), 0);
}

TEST_F(ConversionTest, AUserFillsEveryValueInOrder)
{
    User Record;
    Record.ID = 501;
    Record.Name = TEXT("Aria");
    // Writes the 24 letters a to x into every place up to InlineNameLength, with no terminator
    // among them, so the conversion has to stop at the length.
    for (INT Index = 0; Index < User::InlineNameLength; ++Index)
        Record.Name2[Index] = static_cast<TCHAR>(TEXT('a') + Index);
    Record.Level = 80;
    // Just above 32 bits: a value cut to its low half would arrive as 3.
    Record.SP = 4294967296LL + 3;
    Record.MaxCP = 2000;
    Record.UserValue64B = -2;
    Record.UserValues7[16] = 716;
    // 0.25, like 12.5 below, is exact in a float, so the checks can ask for equality after the
    // narrowing from double.
    Record.UserValueDouble = 0.25;
    Record.UserValues8[11] = 811;
    Record.UserValues8Short[0] = -12;
    Record.UserValues8Short[1] = 13;
    Record.bHero = 1;
    Record.bUserFlags[3] = 1;
    Record.AttrValues[7] = -100;
    Record.UserValue9Short = -9;
    Record.UserValues9[2] = 93;
    Record.DecoyMasterID = 44;
    Record.ExpPercentRate = 12.5;
    Record.UltimateSkillPoint = 3;
    Record.RemainAbilityPoint = 250;

    FUserInfo Info;
    // The record has no pawn, so this position must still be there after the conversion.
    Info.locX = 1.f;
    Script->User2FUserInfo(&Record, &Info);
    EXPECT_EQ(Info.nID, 501);
    EXPECT_TEXT_EQ(Info.Name, FString(TEXT("Aria")));
    EXPECT_TEXT_EQ(Info.Name2, FString(TEXT("abcdefghijklmnopqrstuvwx")));
    EXPECT_EQ(Info.nLevel, 80);
    EXPECT_EQ(Info.nSP, FINT64(4294967296LL + 3));
    EXPECT_EQ(Info.MaxCP, 2000);
    EXPECT_EQ(Info.UserValue64B.Get(), -2);
    EXPECT_EQ(Info.UserValues7[16], 716);
    EXPECT_EQ(Info.fUserValue, 0.25f);
    EXPECT_EQ(Info.UserValues8[11], 811);
    // The two short values follow the twelve of UserValues8, at places 12 and 13.
    EXPECT_EQ(Info.UserValues8[12], -12);
    EXPECT_EQ(Info.UserValues8[13], 13);
    EXPECT_EQ(Info.bHero, 1u);
    // The record's flag at index 3 arrives in the field numbered 6.
    EXPECT_EQ(Info.bUserFlag6, 1u);
    EXPECT_EQ(Info.IsNPC, 0u);
    EXPECT_EQ(Info.locX, 1.f);
    EXPECT_EQ(Info.AttrValues[7], -100);
    // The single short value takes place 0 and moves the array up by one, so the record's index 2
    // is found at 3.
    EXPECT_EQ(Info.UserValues9[0], -9);
    EXPECT_EQ(Info.UserValues9[3], 93);
    EXPECT_EQ(Info.DecoyMasterID, 44);
    EXPECT_EQ(Info.fExpPercentRate, 12.5f);
    EXPECT_EQ(Info.UltimateSkillPoint, 3);
    EXPECT_EQ(Info.nRemainAbilityPoint, 250);
    EXPECT_TRUE(Info.Name3.IsEmpty());
}

// The position comes from the pawn's location and not from the record itself. The second half
// passes no record at all, which must leave the structure as it was.
TEST_F(ConversionTest, AUserWithABodyGivesItsPosition)
{
    APawn Pawn;
    Pawn.Location = {10.f, -20.f, 30.f};
    User Record;
    Record.Pawn = &Pawn;
    FUserInfo Info;
    Script->User2FUserInfo(&Record, &Info);
    EXPECT_EQ(Info.locX, 10.f);
    EXPECT_EQ(Info.locY, -20.f);
    EXPECT_EQ(Info.locZ, 30.f);

    FUserInfo Untouched;
    Untouched.nID = 7;
    Script->User2FUserInfo(nullptr, &Untouched);
    EXPECT_EQ(Untouched.nID, 7);
}

TEST_F(ConversionTest, PetsAndSummonsAreReadByPosition)
{
    // Position p holds 1000 + p; the name fills its whole field.
    const auto FillRecord = [](FQvServantRecord& Record) {
        for (INT Position = 0; Position < FQvServantRecord::PositionCount; ++Position)
        {
            // Positions that hold no plain value are skipped.
            if (FQvServantRecord::IsValuePosition(Position))
                Record.SetAt(Position, 1000 + Position);
        }
        for (INT Index = 0; Index < FQvServantRecord::NameLength; ++Index)
            Record.Name[Index] = static_cast<TCHAR>(TEXT('A') + Index);
    };
    PetInfo Pet;
    FillRecord(Pet);
    SummonInfo Summon;
    FillRecord(Summon);
    FPetInfo PetInfo;
    FSummonInfo SummonInfo;
    Script->Pet2FPetInfo(&Pet, &PetInfo);
    Script->Pet2FSummonInfo(&Summon, &SummonInfo);

    // The source position of each entry, in target order. Pets and summons take the same positions
    // but order 25 and 27 to 30 differently: the sixth entry comes from 25 for a pet and from 27
    // for a summon.
    const std::vector<INT> PetValues3 = {21, 22, 23, 24, 26, 25, 27, 28, 31, 29, 30, 52, 32, 54, 55, 17, 18, 1, 33};
    const std::vector<INT> SummonValues3 = {21, 22, 23, 24, 26, 27, 28, 29, 31, 30, 25, 52, 32, 54, 55, 17, 18, 1, 33};
    const auto Positions = [](const FServantInfoFields& Info) {
        std::vector<INT> Result;
        // Undoes the offset from FillRecord: a value of 1026 was read from position 26.
        for (const INT Value : Info.PetValues3)
            Result.push_back(Value - 1000);
        return Result;
    };
    EXPECT_EQ(Positions(PetInfo), PetValues3);
    EXPECT_EQ(Positions(SummonInfo), SummonValues3);

    // Both structures share this base, and apart from PetValues3 they must be filled from the same
    // positions.
    for (const FServantInfoFields* Info : {static_cast<const FServantInfoFields*>(&PetInfo),
                                           static_cast<const FServantInfoFields*>(&SummonInfo)})
    {
        EXPECT_EQ(Info->nID, 1002);
        EXPECT_EQ(Info->nID2, 1003);
        EXPECT_EQ(Info->Name.Len(), FQvServantRecord::NameLength);
        EXPECT_EQ(Info->Name[29], TEXT('A') + 29);
        EXPECT_EQ(Info->PetValue1, 1008);
        EXPECT_EQ(Info->PetValues2[0], 1004);
        EXPECT_EQ(Info->PetValues2[3], 1007);
        // A 64-bit value from positions p, p + 1: its high half from p + 1, its low half from p.
        EXPECT_EQ(Info->PetValue64A.HighValue, 1010);
        EXPECT_EQ(Info->PetValue64A.LowValue, 1009);
        EXPECT_EQ(Info->PetValue64B.LowValue, 1011);
        // C starts at position 15 and D at 13, so the letters don't follow the order of the
        // positions.
        EXPECT_EQ(Info->PetValue64C.LowValue, 1015);
        EXPECT_EQ(Info->PetValue64D.LowValue, 1013);
        EXPECT_EQ(Info->PetValue64E.HighValue, 1020);
    }
}

TEST_F(ConversionTest, AShortServantNameEndsAtItsTerminator)
{
    PetInfo Pet;
    Pet.Name[0] = TEXT('K');
    Pet.Name[1] = TEXT('i');
    // Position 2 is the id, which shows that the rest of the record is still read after a short
    // name.
    Pet.SetAt(2, 77);
    FPetInfo Info;
    Script->Pet2FPetInfo(&Pet, &Info);
    EXPECT_TEXT_EQ(Info.Name, FString(TEXT("Ki")));
    EXPECT_EQ(Info.nID, 77);
}

TEST_F(ConversionTest, AMissingRecordOrStructureChangesNothing)
{
    PetInfo Pet;
    Pet.SetAt(2, 5);
    FPetInfo PetInfo;
    PetInfo.nID = 9;
    Script->Pet2FPetInfo(nullptr, &PetInfo);
    // Passing no target has nothing to compare afterwards; the call just has to return.
    Script->Pet2FPetInfo(&Pet, nullptr);
    EXPECT_EQ(PetInfo.nID, 9);

    FSummonInfo SummonInfo;
    SummonInfo.nID = 9;
    Script->Pet2FSummonInfo(nullptr, &SummonInfo);
    EXPECT_EQ(SummonInfo.nID, 9);
}

// Converts two skills into the same structure to show which texts an empty source clears and which
// it leaves. The numbers again test width and sign: 60000 would turn negative in a signed 16-bit
// value, and 200 in a signed byte.
TEST_F(ConversionTest, ASkillFillsItsRecordAndKeepsTheNamesItsDataLacks)
{
    FQvMagicSkillData First;
    First.SkillID = 60000;
    First.SkillSubLevel = 1001;
    First.SkillLevel = 200;
    First.MpConsume = -4;
    First.RumbleSelf = -3;
    First.Name = TEXT("Might");
    First.Description = TEXT("Raises attack.");
    First.EnchantName = TEXT("Power");
    First.AnimName = TEXT("Anim.Might");
    First.TexName = TEXT("Icon.Might");
    First.IconPanel = TEXT("Panel.Might");
    First.SkillPresetName = TEXT("Preset.Might");
    First.EnchantIcon = TEXT("Enchant.Might");

    FSkillInfo Info;
    // Not part of the skill data, so the conversion has to keep it.
    Info.IsUsed = 1;
    ASSERT_TRUE(NWndUtil::MagicSkillData2FSkillInfo(&First, &Info));
    EXPECT_EQ(Info.SkillID, 60000);
    EXPECT_EQ(Info.SkillSubLevel, 1001);
    EXPECT_EQ(Info.SkillLevel, 200);
    EXPECT_EQ(Info.MpConsume, -4);
    EXPECT_EQ(Info.RumbleSelf, -3);
    EXPECT_EQ(Info.Enchanted, 1);
    EXPECT_EQ(Info.IsUsed, 1u);
    EXPECT_TEXT_EQ(Info.SkillName, FString(TEXT("Might")));
    EXPECT_TEXT_EQ(Info.SkillDesc, FString(TEXT("Raises attack.")));
    EXPECT_TEXT_EQ(Info.EnchantName, FString(TEXT("Power")));
    EXPECT_TEXT_EQ(Info.AnimName, FString(TEXT("Anim.Might")));

    // Sets only a name and a description. The enchant name and icon must be emptied and Enchanted
    // must return to 0, while the animation, preset, texture and panel names stay those of the
    // first skill.
    FQvMagicSkillData Second;
    Second.Name = TEXT("Haste");
    Second.Description = TEXT("Faster.");
    ASSERT_TRUE(NWndUtil::MagicSkillData2FSkillInfo(&Second, &Info));
    EXPECT_EQ(Info.Enchanted, 0);
    EXPECT_TEXT_EQ(Info.SkillDesc, FString(TEXT("Faster.")));
    EXPECT_TRUE(Info.EnchantName.IsEmpty());
    EXPECT_TRUE(Info.EnchantIcon.IsEmpty());
    EXPECT_TEXT_EQ(Info.AnimName, FString(TEXT("Anim.Might")));
    EXPECT_TEXT_EQ(Info.SkillPresetName, FString(TEXT("Preset.Might")));
    EXPECT_TEXT_EQ(Info.TexName, FString(TEXT("Icon.Might")));
    EXPECT_TEXT_EQ(Info.IconPanel, FString(TEXT("Panel.Might")));

    // A kept name is replaced as soon as the data has one of its own.
    Second.TexName = TEXT("Icon.Haste");
    ASSERT_TRUE(NWndUtil::MagicSkillData2FSkillInfo(&Second, &Info));
    EXPECT_TEXT_EQ(Info.TexName, FString(TEXT("Icon.Haste")));

    // A missing source or target is reported by the result, and the structure still holds the
    // second skill.
    EXPECT_FALSE(NWndUtil::MagicSkillData2FSkillInfo(nullptr, &Info));
    EXPECT_FALSE(NWndUtil::MagicSkillData2FSkillInfo(&First, nullptr));
    EXPECT_TEXT_EQ(Info.SkillName, FString(TEXT("Haste")));
}
