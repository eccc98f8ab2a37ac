// Item, dye and multisell records to parameter texts, and skills to Flash objects: the golden key
// sequence of each converter, with every key read back by the parameter reader in its kind.
#include "StructuresTest.h"

#include "GFxValue.h"
#include "ItemRecords.h"
#include "Binding/ScriptStructsSkill.h"
#include "ItemWindows/NCItem.h"
#include "Window/NCParam.h"
#include "Window/NWndUtil.h"

#include <algorithm>
#include <sstream>
#include <vector>

namespace
{
// The fixture registers item data under these two ids. The sword record and the sword object carry
// SwordID as their class and RobeID as their look. The expected rows spell the numbers out as
// "1001" and "2002", so a new value here has to be changed there too.
constexpr INT SwordID = 1001;
constexpr INT RobeID = 2002;

// One pair of a parameter text: its key, its kind ('i' int, 'l' 64-bit int, 'f' float, 's'
// string) and its value as written.
struct FParamRow
{
    // Keys are compared with their exact case: one converter writes "iconPanel", another
    // "IconPanel", and a row serves just the spelling it has.
    const char* Key;
    // A letter other than 'i', 'l' or 'f' is read back as a string, but only 's' and 'l' are
    // wrapped in the expected text.
    char Kind;
    // The value must be spelled exactly as the converter prints it, because the whole text is
    // compared. A float needs six decimals: 1.5 is written "1.500000".
    const char* Value;
};
using FParamRows = std::vector<FParamRow>;

// Builds one row list from shared and test-specific pieces. The order of the parts is the order
// the keys must have in the text, and repeated keys are kept, so a row listed twice is expected
// twice.
FParamRows Concat(std::initializer_list<FParamRows> Parts)
{
    // The parts are copied, which leaves the shared row constants unchanged for the next test.
    FParamRows All;
    for (const FParamRows& Part : Parts)
        All.insert(All.end(), Part.begin(), Part.end());
    return All;
}

// The text the rows make: strings and 64-bit integers wrapped in the delimiter.
std::string TextOf(const FParamRows& Rows)
{
    // Pairs are joined by one space. Rows {"a", 'i', "1"} and {"b", 's', "x"} give a=1, a space,
    // then b= with x between two 0x7f characters.
    std::string Text;
    for (const FParamRow& Row : Rows)
    {
        // 64-bit integers are wrapped like strings while 32-bit integers and floats stand bare, so
        // a converter that writes a value in the wrong integer width changes the text even if the
        // digits agree.
        const bool bWrapped = Row.Kind == 's' || Row.Kind == 'l';
        // An empty Text marks the first pair, which gets no leading space. Turning Key into a
        // std::string makes the chain a string concatenation; the pieces around it are plain
        // character pointers, which cannot be added to each other.
        Text += (Text.empty() ? "" : " ") + std::string(Row.Key) + "=" + (bWrapped ? "\x7f" : "") + Row.Value +
                (bWrapped ? "\x7f" : "");
    }
    return Text;
}

// Lists the keys in the order the parameter's own parser finds them, so a value that breaks the
// text apart shows up as extra or missing keys.
std::vector<std::string> KeysOf(const NCParam& Param)
{
    // The parser fills both arrays, but the values are dropped here; callers read them by key
    // instead.
    TArray<FString> Keys, Values;
    Param.ParseMatchesAndValues(Keys, Values);
    std::vector<std::string> Result;
    for (const FString& Key : Keys)
        Result.push_back(Utf8(Key));
    return Result;
}

// The keys of Param strictly between the first After and the first Before.
std::vector<std::string> KeysBetween(const NCParam& Param, const std::string& After, const std::string& Before)
{
    // Lets a test check one stretch of a long text. A missing After gives an empty list, and a
    // missing Before gives all keys up to the end. After and Before must differ, since the second
    // search starts at After itself.
    const std::vector<std::string> Keys = KeysOf(Param);
    const auto From = std::find(Keys.begin(), Keys.end(), After);
    // Starting at From skips a Before that stands ahead of After, so the range cannot run
    // backwards.
    const auto To = std::find(From, Keys.end(), Before);
    // From + 1 leaves out After itself and would step past the end if After was not found, hence
    // the test before it.
    return From == Keys.end() ? std::vector<std::string>() : std::vector<std::string>(From + 1, To);
}

// The converter wrote exactly the rows, in order and in their kinds, and the reader gives each
// key's value back.
void ExpectParams(const NCParam& Param, const FParamRows& Rows)
{
    // Three checks that complement each other: the key list shows order and extra keys, the full
    // text shows spelling and wrapping, and the read-back shows that a consumer gets the value.
    // They are EXPECT checks, so one failure does not hide the others.
    std::vector<std::string> Expected;
    for (const FParamRow& Row : Rows)
        Expected.push_back(Row.Key);
    EXPECT_EQ(KeysOf(Param), Expected);
    // Comparing the whole text also catches a wrong number format or a missing delimiter that the
    // reader might tolerate.
    EXPECT_EQ(Utf8(Param.GetText()), TextOf(Rows));
    for (const FParamRow& Row : Rows)
    {
        // The variables are declared inside the loop, so a value read for one key cannot make the
        // next key pass.
        const FString Key = FString::FromUtf8(Row.Key);
        const FString Written = FString::FromUtf8(Row.Value);
        FString Text;
        // Zero is also a legal expected value, as for itemType, so the checks below need the
        // reader's return value as well as the number.
        INT Int = 0;
        SQWORD Int64 = 0;
        FLOAT Float = 0.f;
        switch (Row.Kind)
        {
        case 'i':
            // The qualified call takes GetValue from NCParamParse even if NCParam declares
            // functions of that name. The type of the second argument then picks the overload,
            // which is how a row's kind is tested.
            EXPECT_TRUE(Param.NCParamParse::GetValue(Key, Int) && Int == appAtoi(*Written)) << Row.Key;
            break;
        case 'l':
            // The 64-bit conversion matters here: 4294967301 is 2^32 + 5 and would come back as 5
            // if it were cut to 32 bits.
            EXPECT_TRUE(Param.NCParamParse::GetValue(Key, Int64) && Int64 == appAtoI64(*Written)) << Row.Key;
            break;
        case 'f':
            // Exact comparison works because the floats in these rows, such as 0.5, 2.25 and
            // 100.5, have exact binary forms and survive six printed decimals. A value like 0.1
            // would make this check fragile.
            EXPECT_TRUE(Param.NCParamParse::GetValue(Key, Float) && Float == appAtof(*Written)) << Row.Key;
            break;
        // Strings are compared by content, and an empty one still has to be found: a key with an
        // empty value is not the same as an absent key.
        default:
            EXPECT_TRUE(Param.NCParamParse::GetValue(Key, Text) && Text.Equals(Written)) << Row.Key;
            break;
        }
    }
}

// The data side of the sword. Many members differ from the sword object's, so an expected value
// tells which source a converter read: the icon is "Icon.Sword" here and "Icon.Object" there.
// Members of other item kinds are filled as well, which lets a test switch ItemKind alone.
FQvItemDataBase SwordData()
{
    FQvItemDataBase Data;
    Data.ItemKind = QVITEM_Weapon;
    Data.Name = TEXT("Sword of Dawn");
    Data.AdditionalName = TEXT("Gleaming");
    Data.IconName = TEXT("Icon.Sword");
    // The array counts from 0 and the keys from 1: element 0 holds "Icon.Ex1" and is expected
    // under iconNameEx1.
    for (INT Index = 0; Index < 4; ++Index)
        Data.ExtraIconNames[Index] = FString::Printf(TEXT("Icon.Ex%d"), Index + 1);
    Data.IconPanel = TEXT("Panel.Sword");
    Data.Description = TEXT("A blade.");
    Data.TooltipTexture = TEXT("Tooltip.Sword");
    Data.PDefense = 11;
    Data.MDefense = 12;
    Data.PAttack = 13;
    Data.MAttack = 14;
    // The largest unsigned 16-bit number; it must come out as 65535 and not as -1. PropertyParams
    // 40000 and quest id 60000 below test the same thing.
    Data.PAttackSpeed = 65535;
    Data.PCriRate = 1.5f;
    Data.MCriRate = 2.25f;
    Data.PHitRate = 3.5f;
    Data.MHitRate = 4.75f;
    Data.ShieldDefense = 15;
    Data.ShieldDefenseRate = 200;
    Data.MoveSpeed = 16;
    Data.PAvoid = 5.5f;
    Data.MAvoid = 6.5f;
    Data.Attribution = -3;
    Data.PropertyParams = 40000;
    Data.SecurityLockable = 1;
    // Above 2^32, so the price survives only if it stays 64 bits wide all the way to the text.
    Data.ScriptDefaultPrice = 5000000000LL;
    Data.PopMsgNum = -7;
    // Two ids give relatedQuestCnt=2 followed by relatedQuestID0 and relatedQuestID1, numbered
    // from 0.
    Data.RelatedQuestIDs = {501, 60000};
    Data.MaxEnergy = 90;
    Data.LookChangeIconID = 77;
    Data.Weight = 1200;
    Data.MaterialType = 4;
    Data.Durability = -5;
    Data.CrystalType = 3;
    Data.WeaponType = 6;
    Data.RandomDamage = 10;
    Data.MpConsume = 8;
    Data.SoulshotCount = 2;
    Data.SpiritshotCount = 1;
    Data.MpBonus = 33;
    Data.ArmorType = 5;
    Data.BodyPart = 14;
    Data.ConsumeType = -1;
    // For an item of kind QVITEM_Etc this number is what ItemSubType is expected to show.
    Data.EtcItemType = 12;
    // Points to a separate use-count entry. The data alone yields no use-count keys; one test
    // registers an entry under this id to bring them out.
    Data.UseCountItemID = 900;
    return Data;
}

// A robe worn over the whole body: the look an item may take.
FQvItemDataBase RobeData()
{
    FQvItemDataBase Data;
    Data.ItemKind = QVITEM_Armor;
    // Body part 9 selects the look panel ending in "_All". The cloak case changes just this number
    // to 8 and gets the plain panel.
    Data.BodyPart = 9;
    Data.Name = TEXT("Robe of Ages");
    return Data;
}

// The item's own state, as opposed to the shared data of its class. It is returned by value, so a
// test may change its copy freely.
ItemSlotRecord SwordRecord()
{
    ItemSlotRecord Item;
    Item.ServerID = 70001;
    Item.ClassID = SwordID;
    Item.Order = 9;
    // 2^32 + 5: a count cut to 32 bits would read 5.
    Item.ItemNum = 4294967301LL;
    Item.ItemType = 0;
    // Expected as 65535 and so checks an unsigned reading, while Equipped below is -1 and checks a
    // signed one.
    Item.Blessed = 65535;
    Item.Equipped = -1;
    // Hexadecimal 100 is 256, the number the rows expect, in the wrapped 64-bit form.
    Item.SlotBitType = 0x100;
    Item.Enchanted = 16;
    Item.Damaged = 2;
    Item.RefineryOp1 = 301;
    Item.RefineryOp2 = 302;
    Item.CurrentDurability = -1;
    Item.CurrentPeriod = 3600;
    // The text reports the opposite sense: Usable 0 is expected as disabled=1.
    Item.Usable = 0;
    Item.SecurityLock = 1;
    Item.AttackAttributeType = -2;
    Item.AttackAttributeValue = 150;
    // The order is fire, water, wind, earth, holy, unholy, as in the attribute rows. Distinct
    // numbers reveal swapped elements, and the last one is negative to show that the sign is kept.
    const SWORD Defense[] = {1, 2, 3, 4, 5, -6};
    std::copy(std::begin(Defense), std::end(Defense), Item.DefenseAttributeValues);
    Item.EnchantOptions[0] = 31;
    Item.EnchantOptions[1] = 32;
    Item.EnchantOptions[2] = 33;
    Item.LookChangeItemID = RobeID;
    // The second list stays empty on purpose: a converter must still write EnsoulOptionNum_2=0,
    // with no id keys after it.
    Item.EnsoulOptionIDs[0] = {7001, 7002};
    Item.CurUseCount = 3;
    Item.RemainReuseDelay = 1.25f;
    Item.ReceivedAppSec = 100.5f;
    Item.Price = 1000;
    Item.DefaultPrice = 800;
    Item.Reserved = -1;
    Item.Reserved64 = -9;
    // Appears in the multisell text only, and there only if the caller asks for the probability.
    Item.MultiSellProbability = 35;
    // Paired in the text with a maximum that comes from the item data, 90, so ZB_CurrentEnergy and
    // ZB_MaxEnergy have different sources.
    Item.CurrentEnergy = 40;
    return Item;
}

// Shared by the record and object converters, because SwordRecord and SwordObject hold the same
// eight numbers. The multisell text has the same values under other key names and needs its own
// rows.
const FParamRows AttributeRows = {
    {"AttackAttributeType", 'i', "-2"},       {"AttackAttributeValue", 'i', "150"},
    {"DefenseAttributeValueFire", 'i', "1"},  {"DefenseAttributeValueWater", 'i', "2"},
    {"DefenseAttributeValueWind", 'i', "3"},  {"DefenseAttributeValueEarth", 'i', "4"},
    {"DefenseAttributeValueHoly", 'i', "5"},  {"DefenseAttributeValueUnholy", 'i', "-6"},
};

// These keys start in lower case even in the text of the object's own members, where the
// neighbouring keys start with a capital.
const FParamRows EnchantOptionRows = {
    {"enchantOption1", 'i', "31"}, {"enchantOption2", 'i', "32"}, {"enchantOption3", 'i', "33"}};

// The first soul-option list holds two ids, the second none.
const FParamRows EnsoulRows = {
    {"EnsoulOptionNum_1", 'i', "2"},
    {"EnsoulOptionID_1_1", 'i', "7001"},
    {"EnsoulOptionID_1_2", 'i', "7002"},
    {"EnsoulOptionNum_2", 'i', "0"},
};

// Values that come from the record and need no item data, which is why the normal text and the
// fallback text share them.
const FParamRows RecordStateRows = {
    {"itemType", 'i', "0"},        {"serverID", 'i', "70001"},         {"itemNum", 'l', "4294967301"},
    {"slotBitType", 'l', "256"},   {"enchanted", 'i', "16"},           {"blessed", 'i', "65535"},
    {"damaged", 'i', "2"},         {"equipped", 'i', "-1"},            {"price", 'l', "1000"},
    {"reserved", 'i', "-1"},       {"reserved64", 'l', "-9"},          {"defaultPrice", 'l', "800"},
    {"refineryOp1", 'i', "301"},   {"refineryOp2", 'i', "302"},        {"currentDurability", 'i', "-1"},
    {"currentPeriod", 'i', "3600"}, {"disabled", 'i', "1"},
};

// Same order as the Combat array in SwordObject, so row n, counted from 1, holds 0.5 * n: pAttack
// is third and reads 1.5. All are floats here, whereas the record text writes several of these
// keys as integers.
const FParamRows ObjectCombatRows = {
    {"pDefense", 'f', "0.500000"},       {"mDefense", 'f', "1.000000"},      {"pAttack", 'f', "1.500000"},
    {"mAttack", 'f', "2.000000"},        {"shieldDefense", 'f', "2.500000"}, {"shieldDefenseRate", 'f', "3.000000"},
    {"pCriRate", 'f', "3.500000"},       {"mCriRate", 'f', "4.000000"},      {"pHitRate", 'f', "4.500000"},
    {"mHitRate", 'f', "5.000000"},       {"pAttackSpeed", 'f', "5.500000"},  {"mAttackSpeed", 'f', "6.000000"},
    {"pAvoid", 'f', "6.500000"},         {"mAvoid", 'f', "7.000000"},        {"MoveSpeed", 'f', "7.500000"},
};

// Keys written for a weapon. The data and the object hold equal numbers for them, so the rows fit
// both converters but do not show which source was read.
const FParamRows SwordKindRows = {
    {"weight", 'i', "1200"},     {"materialType", 'i', "4"}, {"weaponType", 'i', "6"},
    {"durability", 'i', "-5"},   {"crystalType", 'i', "3"},  {"randomDamage", 'i', "10"},
    {"mpConsume", 'i', "8"},
};

// Gives the tests a store with both items in it and an item object to convert. Tests replace
// entries in the shared GQvItemData by registering the same id again.
class FRecordParamTest : public FStructuresTest
{
protected:
    void SetUp() override
    {
        // The base fixture is set up first, and the two entries are added on top of its state.
        FStructuresTest::SetUp();
        GQvItemData->SetItemData(SwordID, SwordData());
        GQvItemData->SetItemData(RobeID, RobeData());
    }

    // The item object of the sword, its fifteen combat values 0.5 apart.
    NCItem* SwordObject()
    {
        // The object repeats many numbers of SwordRecord so that row lists can be shared, and
        // deviates from the item data where the source of a value matters: maximum energy is 91
        // here and 90 there, the look icon 78 here and 77 there.
        NCItem* Item = NewObject<NCItem>(NCItem::StaticClass());
        Item->Name = TEXT("Sword of Dawn (object)");
        Item->AdditionalName = TEXT("Gleaming");
        Item->IconName = TEXT("Icon.Object");
        // The first three extra icons stay unset; the text of the object's own members is expected
        // to write them with empty values.
        Item->IconNameEx4 = TEXT("Icon.ObjectEx4");
        Item->IconPanel = TEXT("Panel.Object");
        Item->ForeTexture = TEXT("Fore.Object");
        Item->Description = TEXT("The object's text.");
        // Comes out under the key FullName, not under the member's own name.
        Item->SourceName = TEXT("+16 Sword of Dawn");
        Item->DragSrcName = TEXT("InventoryWnd.Items");
        Item->DragSrcReserved = 4;
        Item->MacroCommand = TEXT("/use");
        Item->ItemType = 0;
        Item->ItemSubType = 1;
        Item->ServerID = 70001;
        Item->ClassID = SwordID;
        Item->Level = 85;
        Item->SubLevel = 2;
        // Written twice in the text of the object's own members, as ItemNum and again as Count.
        Item->ItemNum = 4294967301LL;
        Item->Price = 1000;
        Item->SlotBitType = 0x100;
        Item->Weight = 1200;
        Item->MaterialType = 4;
        Item->WeaponType = 6;
        Item->Reserved = -1;
        Item->Reserved64 = -9;
        Item->Enchanted = 16;
        Item->Blessed = 65535;
        Item->ConsumeType = 0;
        Item->bEquipped = 1;
        Item->bSelected = 1;
        Item->Durability = -5;
        Item->CrystalType = 3;
        Item->RandomDamage = 10;
        Item->MpConsume = 8;
        Item->ArmorType = -1;
        Item->Damaged = 2;
        // Pointers to the members in the order of ObjectCombatRows, so one loop can fill them. A
        // member added or moved here needs the same change in the rows and in the loop's bound of
        // 15.
        FLOAT* Combat[] = {&Item->pDefense,     &Item->mDefense,      &Item->pAttack,  &Item->mAttack,
                           &Item->ShieldDefense, &Item->ShieldDefenseRate, &Item->pCriRate, &Item->mCriRate,
                           &Item->pHitRate,     &Item->mHitRate,      &Item->pAttackSpeed, &Item->mAttackSpeed,
                           &Item->pAvoid,       &Item->mAvoid,        &Item->MoveSpeed};
        // Index 0 gives pDefense 0.5 and index 14 gives MoveSpeed 7.5; as no two values are equal,
        // swapped members are noticed.
        for (INT Index = 0; Index < 15; ++Index)
            *Combat[Index] = 0.5f * static_cast<FLOAT>(Index + 1);
        Item->enchant_bonus = 12;
        // Differs from the data's 5000000000, so both object texts show that this price is taken
        // from the object.
        Item->n64DefaultPriceFromScript = 6000000000LL;
        Item->bArrow = 0;
        Item->bRecipe = 1;
        Item->MpBonus = 33;
        Item->SoulshotCount = 2;
        Item->SpiritshotCount = 1;
        Item->DefaultPrice = 800;
        Item->PopMsgNum = -7;
        Item->BodyPart = 14;
        Item->RefineryOp1 = 301;
        Item->RefineryOp2 = 302;
        Item->CurrentDurability = -1;
        Item->CurrentPeriod = 3600;
        Item->EnchantOption1 = 31;
        Item->EnchantOption2 = 32;
        Item->EnchantOption3 = 33;
        Item->bIsLock = 1;
        Item->SecurityLockable = 1;
        Item->SecurityLock = 0;
        // 2^33, whose low 32 bits are all zero: a count cut to 32 bits would read 0.
        Item->AllItemCount = 8589934592LL;
        Item->ReuseDelayShareGroupID = 5;
        Item->bShowCount = 1;
        Item->bDisabled = 0;
        // Attack type, attack value, then the six defence values, equal to those of SwordRecord.
        Item->SetAttributes({-2, 150, 1, 2, 3, 4, 5, -6});
        Item->IsZBPremium = 1;
        Item->ZB_CurrentEnergy = 40;
        Item->ZB_MaxEnergy = 91;
        Item->LookChangeIconID = 78;
        Item->LookChangeItemID = RobeID;
        // Differs from the data's "Robe of Ages". The full conversion looks the name up by
        // LookChangeItemID; the conversion of the object's own members writes this text.
        Item->LookChangeItemName = TEXT("Robe (object)");
        Item->LookChangeIconPanel = TEXT("Panel.Look");
        Item->EnsoulOptionIDs[0] = {7001, 7002};
        Item->Order = 9;
        Item->tooltipTexutre = TEXT("Tooltip.Object");
        Item->CurUseCount = 3;
        // The maximum count and the maximum delay stand beside the current values here, while for
        // a record they come from the use-count entry.
        Item->MaxUseCount = 10;
        Item->RemainReuseDelay = 1.25f;
        Item->MaxReuseDelay = 30.f;
        Item->ReceivedAppSec = 100.5f;
        return Item;
    }
};
}

// Pins down how record and data are woven together: names, icons and combat values come from the
// data, counts, enchantment and lock state from the record. The look's name is found through the
// record's LookChangeItemID in the robe's data.
TEST_F(FRecordParamTest, AnItemRecordWritesItsKeysInOrder)
{
    NCParam Param;
    // A result of 1 means the text was written; without it the comparison below would say nothing,
    // so the test stops here.
    ASSERT_EQ(NWndUtil::ItemInfoToNCParam(SwordRecord(), Param), 1);
    // Combat values are split by kind: defences, attacks and speeds are integers, while the
    // critical, hit and avoid rates are floats.
    ExpectParams(Param, Concat({
                            {
                                {"classID", 'i', "1001"},
                                {"name", 's', "Sword of Dawn"},
                                {"additionalName", 's', "Gleaming"},
                                {"iconName", 's', "Icon.Sword"},
                                {"iconPanel", 's', "Panel.Sword"},
                                {"iconNameEx1", 's', "Icon.Ex1"},
                                {"iconNameEx2", 's', "Icon.Ex2"},
                                {"iconNameEx3", 's', "Icon.Ex3"},
                                {"iconNameEx4", 's', "Icon.Ex4"},
                                {"description", 's', "A blade."},
                            },
                            RecordStateRows,
                            {{"SecurityLockable", 'i', "1"}, {"SecurityLock", 'i', "1"}},
                            EnchantOptionRows,
                            {
                                {"n64DefaultPriceFromScript", 'l', "5000000000"},
                                {"relatedQuestCnt", 'i', "2"},
                                {"relatedQuestID0", 'i', "501"},
                                {"relatedQuestID1", 'i', "60000"},
                                {"attribution", 'i', "-3"},
                                {"propertyParams", 'i', "40000"},
                                {"pDefense", 'i', "11"},
                                {"mDefense", 'i', "12"},
                                {"pAttack", 'i', "13"},
                                {"mAttack", 'i', "14"},
                                {"shieldDefense", 'i', "15"},
                                {"shieldDefenseRate", 'i', "200"},
                                {"pCriRate", 'f', "1.500000"},
                                {"mCriRate", 'f', "2.250000"},
                                {"pHitRate", 'f', "3.500000"},
                                {"mHitRate", 'f', "4.750000"},
                                {"pAttackSpeed", 'i', "65535"},
                                {"pAvoid", 'f', "5.500000"},
                                {"mAvoid", 'f', "6.500000"},
                                {"MoveSpeed", 'i', "16"},
                            },
                            SwordKindRows,
                            {{"soulshotCount", 'i', "2"}, {"spiritshotCount", 'i', "1"}, {"ItemSubType", 'i', "1"}},
                            AttributeRows,
                            {
                                {"ZB_CurrentEnergy", 'i', "40"},
                                {"ZB_MaxEnergy", 'i', "90"},
                                {"LookChangeIconID", 'i', "77"},
                                {"LookChangeItemID", 'i', "2002"},
                                {"LookChangeItemName", 's', "Robe of Ages"},
                                {"LookChangeIconPanel", 's', "BranchSys3.Icon.pannel_lookChange_All"},
                            },
                            EnsoulRows,
                            {{"Order", 'i', "9"}, {"PopMsgNum", 'i', "-7"}, {"tooltipTexutre", 's', "Tooltip.Sword"}},
                        }));
}

// The object converter mixes its sources differently. Name, icon panel, tooltip and combat values
// come from the object, but icon, description, maximum energy and look come from the item data.
TEST_F(FRecordParamTest, AnItemObjectWritesItsKeysInOrder)
{
    NCParam Param;
    NWndUtil::NCItemToNCParam(SwordObject(), Param);
    // Two spots differ from the record text: attribution stands between the quest count and the
    // quest ids, and avoidModify is 5.5, which is the data's PAvoid and not the object's 6.5.
    ExpectParams(Param, Concat({
                            {
                                {"classID", 'i', "1001"},
                                {"name", 's', "Sword of Dawn (object)"},
                                {"additionalName", 's', "Gleaming"},
                                {"iconName", 's', "Icon.Sword"},
                                {"IconPanel", 's', "Panel.Object"},
                                {"description", 's', "A blade."},
                                {"itemType", 'i', "0"},
                                {"serverID", 'i', "70001"},
                                {"itemNum", 'l', "4294967301"},
                                {"slotBitType", 'l', "256"},
                                {"enchanted", 'i', "16"},
                                {"blessed", 'i', "65535"},
                                {"damaged", 'i', "2"},
                                {"equipped", 'i', "1"},
                                {"price", 'l', "1000"},
                                {"reserved", 'i', "-1"},
                                {"reserved64", 'l', "-9"},
                                {"defaultPrice", 'l', "800"},
                                {"SecurityLockable", 'i', "1"},
                                {"SecurityLock", 'i', "0"},
                            },
                            AttributeRows,
                            EnchantOptionRows,
                            {
                                {"relatedQuestCnt", 'i', "2"},
                                {"attribution", 'i', "-3"},
                                {"relatedQuestID0", 'i', "501"},
                                {"relatedQuestID1", 'i', "60000"},
                            },
                            ObjectCombatRows,
                            {{"n64DefaultPriceFromScript", 'l', "6000000000"}},
                            SwordKindRows,
                            {{"avoidModify", 'f', "5.500000"}, {"soulshotCount", 'i', "2"}, {"spiritshotCount", 'i', "1"}},
                            {
                                {"ZB_CurrentEnergy", 'i', "40"},
                                {"ZB_MaxEnergy", 'i', "90"},
                                {"LookChangeIconID", 'i', "77"},
                                {"LookChangeItemID", 'i', "2002"},
                                {"LookChangeItemName", 's', "Robe of Ages"},
                                {"LookChangeIconPanel", 's', "BranchSys3.Icon.pannel_lookChange_All"},
                            },
                            EnsoulRows,
                            {{"Order", 'i', "9"}, {"tooltipTexutre", 's', "Tooltip.Object"}},
                        }));
}

// Here the object's members win over the item data: the icon is "Icon.Object" and the maximum
// energy 91. Attribution and related quests are the exception and still come from the data.
TEST_F(FRecordParamTest, AnItemObjectAloneWritesItsOwnMembersInOrder)
{
    NCParam Param;
    NWndUtil::NCItemOnlyToNCParam(SwordObject(), Param);
    // Unset texts are written as empty values and not left out, and the use-count keys at the end
    // appear although no use-count entry is registered.
    ExpectParams(Param, Concat({
                            {
                                {"Name", 's', "Sword of Dawn (object)"},
                                {"AdditionalName", 's', "Gleaming"},
                                {"IconName", 's', "Icon.Object"},
                                {"IconNameEx1", 's', ""},
                                {"IconNameEx2", 's', ""},
                                {"IconNameEx3", 's', ""},
                                {"IconNameEx4", 's', "Icon.ObjectEx4"},
                                {"IconPanel", 's', "Panel.Object"},
                                {"ForeTexture", 's', "Fore.Object"},
                                {"Description", 's', "The object's text."},
                                {"FullName", 's', "+16 Sword of Dawn"},
                                {"DragSrcName", 's', "InventoryWnd.Items"},
                                {"DragSrcReserved", 'i', "4"},
                                {"MacroCommand", 's', "/use"},
                                {"ItemType", 'i', "0"},
                                {"ItemSubType", 'i', "1"},
                                {"ServerID", 'i', "70001"},
                                {"ClassID", 'i', "1001"},
                                {"Level", 'i', "85"},
                                {"SubLevel", 'i', "2"},
                                {"ItemNum", 'l', "4294967301"},
                                {"Price", 'l', "1000"},
                                {"SlotBitType", 'l', "256"},
                                {"Weight", 'i', "1200"},
                                {"MaterialType", 'i', "4"},
                                {"WeaponType", 'i', "6"},
                                {"Reserved", 'i', "-1"},
                                {"Reserved64", 'l', "-9"},
                                {"Enchanted", 'i', "16"},
                                {"Blessed", 'i', "65535"},
                                {"ConsumeType", 'i', "0"},
                                {"Equipped", 'i', "1"},
                                {"Count", 'l', "4294967301"},
                                {"Selected", 'i', "1"},
                                {"Durability", 'i', "-5"},
                                {"CrystalType", 'i', "3"},
                                {"RandomDamage", 'i', "10"},
                                {"MpConsume", 'i', "8"},
                                {"ArmorType", 'i', "-1"},
                                {"Damaged", 'i', "2"},
                            },
                            ObjectCombatRows,
                            {
                                {"enchant_bonus", 'i', "12"},
                                {"n64DefaultPriceFromScript", 'l', "6000000000"},
                                {"Arrow", 'i', "0"},
                                {"Recipe", 'i', "1"},
                                {"MpBonus", 'i', "33"},
                                {"SoulshotCount", 'i', "2"},
                                {"SpiritshotCount", 'i', "1"},
                                {"DefaultPrice", 'l', "800"},
                                {"PopMsgNum", 'i', "-7"},
                                {"BodyPart", 'i', "14"},
                                {"RefineryOp1", 'i', "301"},
                                {"RefineryOp2", 'i', "302"},
                                {"CurrentDurability", 'i', "-1"},
                                {"CurrentPeriod", 'i', "3600"},
                            },
                            EnchantOptionRows,
                            {
                                {"Lock", 'i', "1"},
                                {"SecurityLockable", 'i', "1"},
                                {"SecurityLock", 'i', "0"},
                                {"AllItemCount", 'l', "8589934592"},
                                {"ReuseDelayShareGroupID", 'i', "5"},
                                {"ShowCount", 'i', "1"},
                                {"Disabled", 'i', "0"},
                            },
                            AttributeRows,
                            {
                                {"relatedQuestCnt", 'i', "2"},
                                {"attribution", 'i', "-3"},
                                {"relatedQuestID0", 'i', "501"},
                                {"relatedQuestID1", 'i', "60000"},
                                {"IsZBPremium", 'i', "1"},
                                {"ZB_CurrentEnergy", 'i', "40"},
                                {"ZB_MaxEnergy", 'i', "91"},
                                {"LookChangeIconID", 'i', "78"},
                                {"LookChangeItemID", 'i', "2002"},
                                {"LookChangeItemName", 's', "Robe (object)"},
                                {"LookChangeIconPanel", 's', "Panel.Look"},
                            },
                            EnsoulRows,
                            {
                                {"Order", 'i', "9"},
                                {"tooltipTexutre", 's', "Tooltip.Object"},
                                {"CurUseCount", 'i', "3"},
                                {"MaxUseCount", 'i', "10"},
                                {"RemainReuseDelay", 'f', "1.250000"},
                                {"MaxReuseDelay", 'f', "30.000000"},
                                {"ReceivedAppSec", 'f', "100.500000"},
                            },
                        }));
}

// The fallback ignores item data even where it exists: the sword is registered, yet the name is
// the class id as text and the icon and description are fixed strings. No combat, look or
// soul-option keys follow.
TEST_F(FRecordParamTest, AnItemWithoutClientDataWritesTheFallbackKeys)
{
    NCParam Param;
    ASSERT_EQ(NWndUtil::NotExistItemInfoToNCParam(SwordRecord(), Param), 1);
    // The lock state goes under the key lockecd in this text, where the normal record text uses
    // SecurityLock.
    ExpectParams(Param, Concat({
                            {
                                {"classID", 'i', "1001"},
                                {"name", 's', "1001"},
                                {"iconName", 's', "Default.BlackTexture"},
                                {"description", 's', "There is no client script data"},
                            },
                            RecordStateRows,
                            {{"lockecd", 'i', "1"}},
                            EnchantOptionRows,
                            AttributeRows,
                            {{"Order", 'i', "9"}},
                        }));
}

TEST_F(FRecordParamTest, ADyeSlotReplacesTheTextWithItsKeys)
{
    HennaInfoRecord Henna;
    Henna.HennaID = 11;
    Henna.ClassID = 4400;
    Henna.Num = 3;
    Henna.Fee = 5000000000LL;
    Henna.CanUse = 1;
    // One change per stat, with mixed signs. The last is the smallest signed 16-bit number, which
    // must reach the text as -32768.
    const SWORD Changes[] = {1, -2, 3, -4, 5, -6, 7, -32768};
    // StatCount may not exceed the eight entries of Changes. Stat 2 gets the pair 12 and 3,
    // expected as CONnow=12 and CONchange=3.
    for (INT Stat = 0; Stat < HennaInfoRecord::StatCount; ++Stat)
        Henna.Stats[Stat] = {10 + Stat, Changes[Stat]};
    Henna.Premium = 1;
    Henna.Period = 86400;

    // The parameter starts with an old HennaID and an unrelated key. Had the converter appended
    // its keys, the list would show HennaID twice and Stale would survive, and the exact
    // comparison would fail.
    NCParam Param(TEXT("HennaID=99 Stale=1"));
    NWndUtil::HennaInfoToNCParam(Henna, Param);
    ExpectParams(Param, {
                            {"HennaID", 'i', "11"},     {"ClassID", 'i', "4400"},    {"Num", 'l', "3"},
                            {"Fee", 'l', "5000000000"}, {"CanUse", 'i', "1"},        {"INTnow", 'i', "10"},
                            {"INTchange", 'i', "1"},    {"STRnow", 'i', "11"},       {"STRchange", 'i', "-2"},
                            {"CONnow", 'i', "12"},      {"CONchange", 'i', "3"},     {"MENnow", 'i', "13"},
                            {"MENchange", 'i', "-4"},   {"DEXnow", 'i', "14"},       {"DEXchange", 'i', "5"},
                            {"WITnow", 'i', "15"},      {"WITchange", 'i', "-6"},    {"LUCnow", 'i', "16"},
                            {"LUCchange", 'i', "7"},    {"CHAnow", 'i', "17"},       {"CHAchange", 'i', "-32768"},
                            {"Premium", 'i', "1"},      {"Period", 'i', "86400"},
                        });
}

// A buy type of -1 describes the entry by its class, count and slot; buy type 0 writes just the
// type in their place. The enchantment, refinery, attribute and soul-option keys follow in both
// forms.
TEST_F(FRecordParamTest, AMultisellEntryIsDescribedByItsClassOrItsBuyType)
{
    // The same values as AttributeRows, but under keys that begin with Attr, so the shared rows
    // cannot be used.
    const FParamRows Common = Concat({
        {
            {"Enchant", 'i', "16"},
            {"RefineryOp1", 'i', "301"},
            {"RefineryOp2", 'i', "302"},
            {"AttrAttackType", 'i', "-2"},
            {"AttrAttackValue", 'i', "150"},
            {"AttrDefenseValueFire", 'i', "1"},
            {"AttrDefenseValueWater", 'i', "2"},
            {"AttrDefenseValueWind", 'i', "3"},
            {"AttrDefenseValueEarth", 'i', "4"},
            {"AttrDefenseValueHoly", 'i', "5"},
            {"AttrDefenseValueUnholy", 'i', "-6"},
        },
        EnsoulRows,
    });
    // The leading 77 is the list id passed as an argument; the other values are read from the
    // record.
    const FParamRows ByClass = {
        {"MultiSellInfoID", 'i', "77"}, {"ClassID", 'i', "1001"},         {"SlotBitType", 'l', "256"},
        {"ItemType", 'i', "0"},         {"ItemCount", 'l', "4294967301"},
    };
    struct FCase
    {
        const char* What;
        // Tested here with -1, meaning none, and with 0, which already counts as a real type.
        INT BuyType;
        // Has an effect in the class form only: the buy-type case passes 1 and still expects no
        // Probability key.
        INT bProbability;
        // The rows expected ahead of the common ones; they are the part that varies between cases.
        FParamRows Head;
    };
    const FCase Cases[] = {
        {"by class with its probability", -1, 1, Concat({ByClass, {{"Probability", 'i', "35"}}})},
        {"by class", -1, 0, ByClass},
        {"by buy type 0", 0, 1, {{"MultiSellInfoID", 'i', "77"}, {"BuyType", 'i', "0"}}},
    };
    for (const FCase& Case : Cases)
    {
        // Adds the case's description to failure messages, since the checks inside ExpectParams
        // look the same for all cases.
        SCOPED_TRACE(Case.What);
        NCParam Param;
        NWndUtil::MultiSellItemInfoToNCParam(77, SwordRecord(), Param, Case.BuyType, Case.bProbability);
        ExpectParams(Param, Concat({Case.Head, Common}));
    }
}

// Changes the kind in the item data while record and object stay the same, and looks at just the
// stretch of keys that depends on it. Both converters take the kind from the data, so the
// unchanged object follows it too.
TEST_F(FRecordParamTest, TheItemKindDecidesTheKindKeys)
{
    struct FCase
    {
        const char* What;
        BYTE Kind;
        BYTE bArrow;
        BYTE bRecipe;
        // Whether a use-count entry is registered for the case, not a member of the item data.
        UBOOL bUseCount;
        // Record and object need separate lists: for the same kind the record text has
        // ItemSubType, and for etc items the object text has etcItemType.
        std::vector<std::string> RecordKeys;
        std::vector<std::string> ObjectKeys;
    };
    const std::vector<std::string> UseCount = {"CurUseCount", "MaxUseCount", "RemainReuseDelay", "MaxReuseDelay",
                                               "ReceivedAppSec"};
    const std::vector<std::string> Etc = {"weight", "materialType", "durability", "crystalType", "consumeType"};
    // The first list is taken by value and extended, so Etc can serve as the base of several cases
    // without growing.
    const auto With = [](std::vector<std::string> Keys, const std::vector<std::string>& More) {
        Keys.insert(Keys.end(), More.begin(), More.end());
        return Keys;
    };
    // An item that is both arrow and recipe gets only the arrow key. Kind 7 matches no known kind:
    // the record keeps just ItemSubType, the object writes nothing, and the use-count keys stay
    // out although an entry is registered.
    const FCase Cases[] = {
        {"armour", QVITEM_Armor, 0, 0, 0,
         {"weight", "materialType", "durability", "crystalType", "armorType", "mpBonus", "bodyPart", "ItemSubType"},
         {"weight", "materialType", "durability", "crystalType", "armorType", "mpBonus"}},
        {"arrow that is also a recipe", QVITEM_Etc, 1, 1, 0, With(Etc, {"ItemSubType", "arrow"}),
         With(Etc, {"etcItemType"})},
        {"recipe", QVITEM_Etc, 0, 1, 0, With(Etc, {"ItemSubType", "recipe"}), With(Etc, {"etcItemType"})},
        {"item used up in uses", QVITEM_Etc, 0, 0, 1, With(With(Etc, {"ItemSubType"}), UseCount),
         With(With(Etc, {"etcItemType"}), UseCount)},
        {"unknown kind", 7, 0, 0, 1, {"ItemSubType"}, {}},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.What);
        FQvItemDataBase Data = SwordData();
        Data.ItemKind = Case.Kind;
        Data.bArrow = Case.bArrow;
        Data.bRecipe = Case.bRecipe;
        // Starts the case from an emptied store. This removes the robe as well, which does no harm
        // because the look keys lie outside both stretches checked below.
        GQvItemData->Clear();
        GQvItemData->SetItemData(SwordID, Data);
        // The 30 is the longest reuse delay and the 10 the highest number of uses, as the checks
        // at the end of the loop show.
        if (Case.bUseCount)
            GQvItemData->SetUseCountItemData(Data.UseCountItemID, {30.f, 10, {}});

        NCParam Record;
        ASSERT_EQ(NWndUtil::ItemInfoToNCParam(SwordRecord(), Record), 1);
        // MoveSpeed is the last combat key and AttackAttributeType the first attribute key, so
        // this range is what the kind decides.
        EXPECT_EQ(KeysBetween(Record, "MoveSpeed", "AttackAttributeType"), Case.RecordKeys);
        NCParam Object;
        NWndUtil::NCItemToNCParam(SwordObject(), Object);
        // The object text has its attribute keys much earlier, so other neighbours mark the range
        // here.
        EXPECT_EQ(KeysBetween(Object, "n64DefaultPriceFromScript", "ZB_CurrentEnergy"), Case.ObjectKeys);

        INT SubType = 0;
        EXPECT_TRUE(Record.NCParamParse::GetValue(TEXT("ItemSubType"), SubType));
        // Etc items show the data's EtcItemType, 12; the other kinds tested, including the unknown
        // one, show 1.
        EXPECT_EQ(SubType, Case.Kind == QVITEM_Etc ? 12 : 1);
        // Checked on the record because its own members hold no maximum values. The object's
        // members are 30 and 10 as well and could not tell where the numbers came from.
        if (Case.bUseCount && Case.Kind == QVITEM_Etc)
        {
            FLOAT MaxDelay = 0.f;
            INT MaxUses = 0;
            EXPECT_TRUE(Record.NCParamParse::GetValue(TEXT("MaxReuseDelay"), MaxDelay) && MaxDelay == 30.f);
            EXPECT_TRUE(Record.NCParamParse::GetValue(TEXT("MaxUseCount"), MaxUses) && MaxUses == 10);
        }
    }
}

// The key LookChangeItemName is written in all these cases, with an empty value if there is no
// look to show. LookChangeIconPanel follows only when a name was found.
TEST_F(FRecordParamTest, TheLookOfAnItemIsNamedOnlyWhenItCanBeShown)
{
    // A copy of the robe that differs in its body part, so it keeps the name "Robe of Ages" and
    // only the panel changes.
    FQvItemDataBase Cloak = RobeData();
    Cloak.BodyPart = 8;
    GQvItemData->SetItemData(3003, Cloak);
    struct FCase
    {
        const char* What;
        INT ClassID;
        INT LookChangeItemID;
        // Values by position, name first and panel second. A single empty string therefore means
        // an empty name and no panel key.
        std::vector<std::string> RecordValues;
        std::vector<std::string> ObjectValues;
    };
    const std::string All = "BranchSys3.Icon.pannel_lookChange_All";
    const std::string Plain = "BranchSys3.Icon.pannel_lookChange";
    // Look id 0 and an id without data give the same result. Class 4442 separates the converters:
    // the record text leaves the look unnamed, while the object text names it as for any other
    // item here.
    const FCase Cases[] = {
        {"a robe over the whole body", SwordID, RobeID, {"Robe of Ages", All}, {"Robe of Ages", All}},
        {"a cloak", SwordID, 3003, {"Robe of Ages", Plain}, {"Robe of Ages", Plain}},
        {"no look", SwordID, 0, {""}, {""}},
        {"a look without game data", SwordID, 4004, {""}, {""}},
        {"the exempt item", 4442, RobeID, {""}, {"Robe of Ages", All}},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.What);
        // Gives the case's class id sword data, since a class without data would stop both
        // conversions before the look is reached.
        GQvItemData->SetItemData(Case.ClassID, SwordData());
        ItemSlotRecord Item = SwordRecord();
        Item.ClassID = Case.ClassID;
        Item.LookChangeItemID = Case.LookChangeItemID;
        NCItem* Object = SwordObject();
        Object->ClassID = Case.ClassID;
        Object->LookChangeItemID = Case.LookChangeItemID;
        NCParam Record, FromObject;
        NWndUtil::ItemInfoToNCParam(Item, Record);
        NWndUtil::NCItemToNCParam(Object, FromObject);
        // Runs the same checks on both texts; the pairs hold pointers, so the parameters
        // themselves are not copied.
        for (auto [Param, Expected] : {std::pair{&Record, Case.RecordValues}, std::pair{&FromObject, Case.ObjectValues}})
        {
            // LookChangeItemID is written just before the look keys and EnsoulOptionNum_1 just
            // after them, so the range holds nothing else.
            std::vector<std::string> Keys = KeysBetween(*Param, "LookChangeItemID", "EnsoulOptionNum_1");
            std::vector<std::string> Values;
            for (const std::string& Key : Keys)
            {
                FString Value;
                Param->NCParamParse::GetValue(FString::FromUtf8(Key), Value);
                Values.push_back(Utf8(Value));
            }
            EXPECT_EQ(Values, Expected);
            const std::vector<std::string> LookKeys = {"LookChangeItemName", "LookChangeIconPanel"};
            // Compares with as many of the two key names as values are expected: one value
            // requires LookChangeItemName alone, two require both. An expected list may not be
            // longer than two.
            EXPECT_EQ(Keys, std::vector<std::string>(LookKeys.begin(), LookKeys.begin() + Expected.size()));
        }
    }
}

// A conversion that is refused must leave the parameter untouched, so that no half-written text
// reaches a consumer.
TEST_F(FRecordParamTest, ItemsWithoutGameDataWriteNothing)
{
    ItemSlotRecord Unknown = SwordRecord();
    Unknown.ClassID = 5555;
    ItemSlotRecord Negative = SwordRecord();
    Negative.ClassID = -1;
    // Data is offered under -1 too, yet the conversion must still return 0: registering an entry
    // does not make a negative class id valid.
    GQvItemData->SetItemData(-1, SwordData());
    for (const ItemSlotRecord* Item : {&Unknown, &Negative})
    {
        NCParam Param;
        EXPECT_EQ(NWndUtil::ItemInfoToNCParam(*Item, Param), 0);
        EXPECT_TRUE(Param.GetText().IsEmpty());
    }

    NCItem* Object = SwordObject();
    NCParam Param;
    // The four refused calls share one parameter, and a single check after them shows that none
    // wrote anything.
    NWndUtil::NCItemToNCParam(nullptr, Param);
    NWndUtil::NCItemOnlyToNCParam(nullptr, Param);
    Object->ClassID = 5555;
    NWndUtil::NCItemToNCParam(Object, Param);
    Object->ClassID = -1;
    NWndUtil::NCItemToNCParam(Object, Param);
    EXPECT_TRUE(Param.GetText().IsEmpty());

    // The object's own members need no game data; the related quests do.
    Object->ClassID = 5555;
    // The parameter is still empty at this point, so the keys read next come from this call alone.
    NWndUtil::NCItemOnlyToNCParam(Object, Param);
    const std::vector<std::string> Keys = KeysOf(Param);
    // Without an entry for class 5555 the quest count is left out altogether and not written as 0.
    EXPECT_EQ(std::count(Keys.begin(), Keys.end(), "relatedQuestCnt"), 0);
    // The first and last keys show that the text is complete on both sides of the missing quest
    // part.
    EXPECT_EQ(Keys.front(), "Name");
    EXPECT_EQ(Keys.back(), "ReceivedAppSec");
}

// Empty texts are treated differently by the two object converters: this one drops the key, the
// one for the object's own members writes an empty value.
TEST_F(FRecordParamTest, AnObjectWithoutAdditionalNameOrDataIconLeavesThoseKeysOut)
{
    FQvItemDataBase Data = SwordData();
    // The object still has "Icon.Object", so the missing key also shows that the object's icon is
    // not used as a substitute.
    Data.IconName.Empty();
    GQvItemData->SetItemData(SwordID, Data);
    NCItem* Object = SwordObject();
    Object->AdditionalName.Empty();
    NCParam Param;
    NWndUtil::NCItemToNCParam(Object, Param);
    const std::vector<std::string> Keys = KeysOf(Param);
    // The normal start is classID, name, additionalName, iconName, IconPanel, description. With
    // two keys gone, the first four close up to those listed here.
    EXPECT_EQ(std::vector<std::string>(Keys.begin(), Keys.begin() + 4),
              (std::vector<std::string>{"classID", "name", "IconPanel", "description"}));
}

// Texts are free-form, yet they are stored between delimiters in a text of key=value pairs. A
// delimiter inside a name must not end the value early and turn the rest into keys of its own.
TEST_F(FRecordParamTest, ServerTextsCannotForgeOrShadowKeys)
{
    FQvItemDataBase Data = SwordData();
    // The literal is split because a hexadecimal escape takes all hex digits that follow: "\x7fF"
    // would be read as one character and swallow the F of "Forged".
    Data.Name = TEXT("Sword\x7f iconName=\x7f"
                     "Forged\x7f classID=7");
    // Tries another control character. This text stands ahead of the real serverID, so a forged
    // key here would come first.
    Data.AdditionalName = TEXT("\x1b serverID=1");
    GQvItemData->SetItemData(SwordID, Data);
    NCParam Param;
    ASSERT_EQ(NWndUtil::ItemInfoToNCParam(SwordRecord(), Param), 1);

    FString Name, Icon;
    INT ClassID = 0, ServerID = 0;
    EXPECT_TRUE(Param.NCParamParse::GetValue(TEXT("name"), Name));
    // The 0x7f characters are gone, while the harmless remainder stays as ordinary text inside the
    // name, equals signs included.
    EXPECT_EQ(Utf8(Name), "Sword iconName=Forged classID=7");
    EXPECT_TRUE(Param.NCParamParse::GetValue(TEXT("iconName"), Icon));
    // The name precedes the icon in the text, so a forged iconName would be met before the real
    // one.
    EXPECT_EQ(Utf8(Icon), "Icon.Sword");
    EXPECT_TRUE(Param.NCParamParse::GetValue(TEXT("classID"), ClassID));
    EXPECT_EQ(ClassID, SwordID);
    EXPECT_TRUE(Param.NCParamParse::GetValue(TEXT("serverID"), ServerID));
    EXPECT_EQ(ServerID, 70001);
}

// Checks type and value of the members as well as their order, because a Flash script sees a
// number, a boolean and a string as different things.
TEST_F(FRecordParamTest, ASkillBecomesAFlashObjectOfItsFields)
{
    FSkillInfo Skill;
    Skill.SkillName = TEXT("Might");
    Skill.SkillDesc = TEXT("Raises attack.");
    Skill.SkillID = 1068;
    Skill.SkillLevel = 3;
    Skill.SkillSubLevel = 1001;
    Skill.OperateType = 2;
    Skill.MpConsume = -4;
    Skill.HpConsume = 5;
    Skill.CastRange = 400;
    Skill.CastStyle = 1;
    Skill.HitTime = 1.5f;
    Skill.CoolTime = 0.25f;
    Skill.ReuseDelay = 60.f;
    // Becomes a Flash boolean, whereas the neighbouring flags IsMagic and IsDouble become
    // integers.
    Skill.IsUsed = 1;
    Skill.IsMagic = 1;
    Skill.IsDouble = 0;
    Skill.AnimName = TEXT("Anim.Might");
    Skill.SkillPresetName = TEXT("Preset.Might");
    Skill.TexName = TEXT("Icon.Might");
    Skill.IconPanel = TEXT("Panel.Might");
    Skill.IconType = 6;
    Skill.Debuff = 0;
    Skill.EnchantName = TEXT("Power");
    Skill.EnchantDesc = TEXT("More power.");
    Skill.Enchanted = 1;
    Skill.EnchantSkillLevel = 9;
    Skill.EnchantIcon = TEXT("Enchant.Might");
    Skill.RumbleSelf = -3;
    Skill.RumbleTarget = 4;
    Skill.MagicType = 2;

    using Scaleform::GFx::Value;
    struct FMember
    {
        const char* Name;
        Value::ValueType Type;
        // The value as ShowValue prints it, so that members of different types fit into one table.
        std::string Shown;
    };
    // The table order counts too: it is compared with the order of the object's member names at
    // the end.
    const FMember Expected[] = {
        {"SkillName", Value::VT_StringW, "Might"},
        {"SkillDesc", Value::VT_StringW, "Raises attack."},
        {"SkillID", Value::VT_Int, "1068"},
        {"SkillLevel", Value::VT_Int, "3"},
        {"SkillSubLevel", Value::VT_Int, "1001"},
        {"OperateType", Value::VT_Int, "2"},
        {"MpConsume", Value::VT_Int, "-4"},
        {"HpConsume", Value::VT_Int, "5"},
        {"CastRange", Value::VT_Int, "400"},
        {"CastStyle", Value::VT_Int, "1"},
        {"HitTime", Value::VT_Number, "1.5"},
        {"CoolTime", Value::VT_Number, "0.25"},
        {"ReuseDelay", Value::VT_Number, "60"},
        {"IsUsed", Value::VT_Boolean, "true"},
        {"IsMagic", Value::VT_Int, "1"},
        {"IsDouble", Value::VT_Int, "0"},
        {"AnimName", Value::VT_StringW, "Anim.Might"},
        {"SkillPresetName", Value::VT_StringW, "Preset.Might"},
        {"TexName", Value::VT_StringW, "Icon.Might"},
        {"IconPanel", Value::VT_StringW, "Panel.Might"},
        {"IconType", Value::VT_Int, "6"},
        {"Debuff", Value::VT_Int, "0"},
        {"EnchantName", Value::VT_StringW, "Power"},
        {"EnchantDesc", Value::VT_StringW, "More power."},
        {"Enchanted", Value::VT_Int, "1"},
        {"EnchantSkillLevel", Value::VT_Int, "9"},
        {"EnchantIcon", Value::VT_StringW, "Enchant.Might"},
        {"RumbleSelf", Value::VT_Int, "-3"},
        {"RumbleTarget", Value::VT_Int, "4"},
        {"MagicType", Value::VT_Int, "2"},
    };
    // Turns a member into text according to its actual type. Numbers go through a stream in its
    // default format, which drops trailing zeros: 60.0 shows as "60" and 0.25 as "0.25".
    const auto ShowValue = [](const Value& Member) -> std::string {
        switch (Member.GetType())
        {
        case Value::VT_StringW:
            return Utf8(FString(Member.GetStringW()));
        case Value::VT_Int:
            return std::to_string(Member.GetInt());
        case Value::VT_Boolean:
            return Member.GetBool() ? "true" : "false";
        default:
            return (std::ostringstream() << Member.GetNumber()).str();
        }
    };

    Value Object = Value::CreateObject();
    ASSERT_TRUE(NWndUtil::FSkillInfoToGFxValue(&Skill, &Object));
    std::vector<std::string> Names;
    for (const FMember& Member : Expected)
    {
        Names.push_back(Member.Name);
        Value Read;
        // Stops at a missing member, since its type and value would be meaningless.
        ASSERT_TRUE(Object.GetMember(Member.Name, &Read)) << Member.Name;
        EXPECT_EQ(Read.GetType(), Member.Type) << Member.Name;
        EXPECT_EQ(ShowValue(Read), Member.Shown) << Member.Name;
    }
    // The loop above finds missing members only; comparing the full name list also catches extra
    // ones and a changed order.
    EXPECT_EQ(Object.GetMemberNames(), Names);

    // A null skill or a null target must give false, and the object passed with the null skill
    // must not have gained any members.
    Value Untouched = Value::CreateObject();
    EXPECT_FALSE(NWndUtil::FSkillInfoToGFxValue(nullptr, &Untouched));
    EXPECT_FALSE(NWndUtil::FSkillInfoToGFxValue(&Skill, nullptr));
    EXPECT_TRUE(Untouched.GetMemberNames().empty());
}
