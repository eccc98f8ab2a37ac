// Script structures: their defaults, deep copies, bool words and 64-bit halves.
#include "ScriptEventsTest.h"

#include "Binding/ScriptStructsCharacter.h"
#include "Binding/ScriptStructsSkill.h"
#include "FieldWords.h"

#include <cstring>

namespace
{
// The two 32-bit halves of an INT64 field as they lie in memory.
std::pair<INT, INT> Halves(const FINT64& Field)
{
    // sizeof(Words) is 8 bytes, so just the two halves are copied, in memory order and without
    // relying on the member names of FINT64.
    INT Words[2];
    std::memcpy(Words, &Field, sizeof(Words));
    return {Words[0], Words[1]};
}
}

TEST(ScriptStructTest, ADefaultItemHasTheListedDefaults)
{
    // A const object without an initializer compiles only if its class has a constructor of its
    // own or default member values, so an FItemInfo stripped of both would stop the build here.
    const FItemInfo Item;
    struct FCase
    {
        const char* Field;
        // The pointer to member lets one loop read INT fields by different names. Fields of other
        // types and bit fields do not fit it, so they are checked after the loop.
        INT FItemInfo::*Member;
        INT Value;
    };
    const FCase Cases[] = {
        {"ItemType", &FItemInfo::ItemType, -1},
        {"ItemSubType", &FItemInfo::ItemSubType, -1},
        {"Level", &FItemInfo::Level, -1},
        {"MaterialType", &FItemInfo::MaterialType, -1},
        {"WeaponType", &FItemInfo::WeaponType, -1},
        {"ArmorType", &FItemInfo::ArmorType, -1},
        {"BodyPart", &FItemInfo::BodyPart, -1},
        {"CurrentDurability", &FItemInfo::CurrentDurability, -1},
        {"Reserved", &FItemInfo::Reserved, -1},
        {"ReuseDelayShareGroupID", &FItemInfo::ReuseDelayShareGroupID, -1},
        {"ZB_CurrentEnergy", &FItemInfo::ZB_CurrentEnergy, -1},
        {"ZB_MaxEnergy", &FItemInfo::ZB_MaxEnergy, -1},
        {"AttackAttributeType", &FItemInfo::AttackAttributeType, -2},
        {"ClassID", &FItemInfo::ClassID, 0},
        {"SubLevel", &FItemInfo::SubLevel, 0},
        {"Weight", &FItemInfo::Weight, 0},
        {"Durability", &FItemInfo::Durability, 0},
        {"Enchanted", &FItemInfo::Enchanted, 0},
        {"bDisabled", &FItemInfo::bDisabled, 0},
        {"Order", &FItemInfo::Order, 0},
    };
    for (const FCase& Case : Cases)
        EXPECT_EQ(Item.*Case.Member, Case.Value) << Case.Field;
    EXPECT_EQ(Item.ItemNum, FINT64());
    EXPECT_EQ(Item.AllItemCount, FINT64());
    EXPECT_EQ(Item.pDefense, 0.f);
    EXPECT_EQ(Item.ReceivedAppSec, 0.f);
    // A bit field has no address, so WordAfter is given the field in front of the flags and reads
    // the whole 32-bit word behind it. Zero means that no flag of that word starts set. A field
    // inserted between the two would make these checks read the wrong word.
    EXPECT_EQ(WordAfter(Item.IconIndex), 0u);
    EXPECT_EQ(WordAfter(Item.iSkillDisabled), 0u);
    EXPECT_EQ(WordAfter(Item.PropertyParams), 0u);
    for (const INT Value : Item.ExtraValues2)
        EXPECT_EQ(Value, 0);
    EXPECT_TRUE(Item.Name.IsEmpty());
    EXPECT_TRUE(Item.tooltipTexutre.IsEmpty());
    // A count is not negative, so a sum of 0 means that both lists are empty.
    EXPECT_EQ(Item.EnsoulOption[0].OptionIDs.Num() + Item.EnsoulOption[1].OptionIDs.Num(), 0);
}

TEST(ScriptStructTest, BoolFieldsAreBitsOfOneWord)
{
    struct FCase
    {
        const char* Field;
        // Lambdas without captures convert to plain function pointers, which lets a table row
        // carry its own setter and reader.
        void (*Set)(FItemInfo&);
        DWORD (*Word)(const FItemInfo&);
        DWORD Value;
    };
    const auto FlagWord = [](const FItemInfo& I) { return WordAfter(I.IconIndex); };
    const auto LockWord = [](const FItemInfo& I) { return WordAfter(I.iSkillDisabled); };
    const auto ToggleWord = [](const FItemInfo& I) { return WordAfter(I.PropertyParams); };
    // The value gives the bit position: bEquipped is bit 0 (1), bRecipe bit 1 (2) and bShowCount
    // bit 3 (8), so one bit lies between the last two. Adding, removing or moving a flag in front
    // of one of these shifts its value and fails its row.
    const FCase Cases[] = {
        {"bEquipped", [](FItemInfo& I) { I.bEquipped = 1; }, FlagWord, 1},
        {"bRecipe", [](FItemInfo& I) { I.bRecipe = 1; }, FlagWord, 2},
        {"bShowCount", [](FItemInfo& I) { I.bShowCount = 1; }, FlagWord, 8},
        {"SecurityLock", [](FItemInfo& I) { I.SecurityLock = 1; }, LockWord, 4},
        {"IsToggle", [](FItemInfo& I) { I.IsToggle = 1; }, ToggleWord, 2},
    };
    for (const FCase& Case : Cases)
    {
        // A new item for each case keeps the word free of bits set by earlier cases, so the whole
        // word can be compared.
        FItemInfo Item;
        Case.Set(Item);
        EXPECT_EQ(Case.Word(Item), Case.Value) << Case.Field;
        // The same word is read from a copy, because a copy constructor that lists its members
        // could leave a flag out.
        EXPECT_EQ(Case.Word(FItemInfo(Item)), Case.Value) << Case.Field;
    }
}

TEST(ScriptStructTest, AnInt64FieldKeepsItsHighHalfFirst)
{
    FItemInfo Item;
    // 4294967296 is 2^32, so the high half is 1 and the low half 0. For -2 the high half holds
    // only sign bits, which read as -1, and the low half reads as -2.
    Item.ItemNum = FINT64(4294967296LL);
    Item.Price = FINT64(-2);
    EXPECT_EQ(Halves(Item.ItemNum), std::make_pair(1, 0));
    EXPECT_EQ(Halves(Item.Price), std::make_pair(-1, -2));
    EXPECT_EQ(Item.ItemNum.Get(), 4294967296LL);
}

TEST(ScriptStructTest, CopiesOfAnItemOwnTheirLists)
{
    FItemInfo Source;
    Source.Name = TEXT("Sword of the long name that lives on the heap");
    Source.EnsoulOption[0].OptionIDs = {11, 12, 13};
    Source.EnsoulOption[1].OptionIDs = {21};
    Source.bArrow = 1;
    Source.ExtraValues1[9] = 99;

    FItemInfo Copy(Source);
    FItemInfo Assigned;
    Assigned = Source;
    // The targets are checked and then changed in turn. If Assigned shared a list with Copy, the
    // second pass would find 0 where it expects 11.
    for (FItemInfo* Target : {&Copy, &Assigned})
    {
        EXPECT_EQ(Target->EnsoulOption[0].OptionIDs, (TArray<INT>{11, 12, 13}));
        EXPECT_EQ(Target->EnsoulOption[1].OptionIDs, (TArray<INT>{21}));
        EXPECT_EQ(Target->bArrow, 1u);
        EXPECT_EQ(Target->ExtraValues1[9], 99);
        Target->EnsoulOption[0].OptionIDs[0] = 0;
        Target->EnsoulOption[1].OptionIDs.Empty();
        // Writing a single character in place would show up in Source if the two strings shared a
        // buffer.
        Target->Name[0] = TEXT('s');
    }
    EXPECT_EQ(Source.EnsoulOption[0].OptionIDs, (TArray<INT>{11, 12, 13}));
    EXPECT_EQ(Source.EnsoulOption[1].OptionIDs.Num(), 1);
    EXPECT_EQ(Source.Name[0], TEXT('S'));

    FItemInfo& Same = Copy;
    // Self-assignment must keep the content; an operator that emptied its target before reading
    // the source would lose the list. The first ID is 0 here because the loop above overwrote it.
    Copy = Same;
    EXPECT_EQ(Copy.EnsoulOption[0].OptionIDs, (TArray<INT>{0, 12, 13}));
}

TEST(ScriptStructTest, CharacterAndSkillStructuresHaveTheirDefaults)
{
    EXPECT_EQ(FPartyMemberPetInfo().Type, -1);
    EXPECT_EQ(FPartyMemberSummonedInfo().Type, 0);
    EXPECT_EQ(FToppingSkillExtraInfo().ExtraValue, -1);
    EXPECT_EQ(FToppingSkillExtraInfo().bExtraFlag, 0u);

    const FUserInfo User;
    EXPECT_EQ(User.nSP, FINT64());
    EXPECT_EQ(WordAfter(User.nNobless), 0u);
    EXPECT_EQ(User.locX, 0.f);
    EXPECT_EQ(User.nRemainAbilityPoint, 0);

    const FSkillInfo Skill;
    EXPECT_EQ(Skill.IsUsed, 0u);
    EXPECT_EQ(Skill.Enchanted, 0);
    EXPECT_TRUE(Skill.EnchantIcon.IsEmpty());

    const FPetInfo Pet;
    EXPECT_EQ(Pet.PetValue64E, FINT64());
    // Besides the value, the index needs an array of at least 19 elements; the two lines below
    // need at least 21 and 11.
    EXPECT_EQ(Pet.PetValues3[18], 0);
    EXPECT_EQ(FHennaInfo().HennaValues[20], 0);
    EXPECT_EQ(FItemEnchantBonusValue().BonusValues[10], 0.f);
}

TEST(ScriptStructTest, TheUserFlagsShareOneWord)
{
    FUserInfo User;
    User.IsNPC = 1;
    User.bUserFlag6 = 1;
    // 0x22 is 0x20 + 0x02, so the two flags are bits 5 and 1 of the same word and the other bits
    // stay 0.
    EXPECT_EQ(WordAfter(User.nNobless), 0x22u);
}

TEST(ScriptStructTest, CopiesOfAClanOwnTheirMembers)
{
    FClanInfo Clan;
    Clan.ClanName = TEXT("Wardens");
    for (const TCHAR* Name : {TEXT("First member with a long name"), TEXT("Second member with a long name")})
    {
        FClanMemberInfo Member;
        Member.Name = Name;
        Member.ClanType = 100;
        Clan.MemberList.AddItem(Member);
    }
    FClanInfo Copy = Clan;
    // Two depths are tested: changing one character would reveal a shared string buffer, and
    // replacing the second name would reveal a shared member array.
    Copy.MemberList[0].Name[0] = TEXT('f');
    Copy.MemberList[1].Name = TEXT("Renamed");
    EXPECT_TEXT_EQ(Clan.MemberList[0].Name, FString(TEXT("First member with a long name")));
    EXPECT_TEXT_EQ(Clan.MemberList[1].Name, FString(TEXT("Second member with a long name")));
    EXPECT_EQ(Copy.MemberList[1].ClanType, 100);
}

TEST(ScriptStructTest, CopiesOfAProductOwnTheirItems)
{
    FProductInfo Product;
    Product.ProductName4 = TEXT("Bundle");
    Product.ProductValues2[9] = 5;
    FProductItem Item;
    Item.ProductItemName = TEXT("Potion");
    Item.ProductItemValues[3] = 7;
    Product.ProductItems.AddItem(Item);

    FProductInfo Copy(Product);
    // Only the copy's item is renamed, so the original must still say Potion, while the values
    // that were not touched must have come across unchanged.
    Copy.ProductItems[0].ProductItemName = TEXT("Elixir");
    EXPECT_TEXT_EQ(Product.ProductItems[0].ProductItemName, FString(TEXT("Potion")));
    EXPECT_EQ(Copy.ProductItems[0].ProductItemValues[3], 7);
    EXPECT_EQ(Copy.ProductValues2[9], 5);
    EXPECT_TEXT_EQ(Copy.ProductName4, FString(TEXT("Bundle")));
}
