/*
 * Checks the external calls by which a Flash movie asks for items, classes, inventory entries and
 * rows of game data tables. The fixture fills the global tables with one item and one class, and
 * each test calls by name and compares the answer as text. In those texts "none" means that the
 * call gave no answer, while an empty string, "{}" and "Undefined" are answers. Inventory entries
 * and the imported table are added by the tests that need them, before their first call.
 */
#include "GlobalDelegateTest.h"

#include "GameData.h"
#include "GameDatabase.h"
#include "ItemData.h"
#include "ItemRecords.h"
#include "GameData/NCInventoryManager.h"

#include <cmath>
#include <limits>

using Scaleform::GFx::Value;

namespace
{
// Ids without a row here, such as item 101 and class 5, serve the cases that find nothing.
class FGlobalGameDataTest : public FGlobalDelegateTest
{
protected:
    void SetUp() override
    {
        FGlobalDelegateTest::SetUp();
        FQvItemDataBase Cap;
        Cap.ItemKind = QVITEM_Armor;
        Cap.Name = TEXT("Cap");
        Cap.IconName = TEXT("icon.cap");
        GQvItemData->SetItemData(100, Cap);
        FQvClassInfoData Knight;
        Knight.TransferDegree = 2;
        GQvGameData->SetClassInfoData(4, Knight);
    }
    void TearDown() override
    {
        // The tables are globals that outlive the fixture; left filled, they would still answer in
        // the next test.
        GQvGameData->Clear();
        GQvItemData->Clear();
        FGlobalDelegateTest::TearDown();
    }
};
}

TEST_F(FGlobalGameDataTest, ItemsAreFoundInTheTableOfTheirCategory)
{
    // Item 100 is found without a category and with "ARMOR" or 1, but not with 0, "weapon", 7 or
    // NaN. The narrow string "shoe" answers as if no category were given. The id must be a number:
    // the text "100" finds nothing, while 100.5 is cut to 100. What a failed call answers depends
    // on its name.
    const struct
    {
        const char* Name;
        std::vector<Value> Args;
        const TCHAR* Answer;
    } Cases[] = {
        {"GetItemName", {Value(100)}, TEXT("Cap")},
        {"GetItemName", {Value(100), Value(TEXT("ARMOR"))}, TEXT("Cap")},
        {"GetItemName", {Value(100), Value(1)}, TEXT("Cap")},
        {"GetItemName", {Value(100), Value("shoe")}, TEXT("Cap")},
        {"GetItemName", {Value(100), Value(0)}, TEXT("")},
        {"GetItemName", {Value(100), Value(TEXT("weapon"))}, TEXT("")},
        {"GetItemName", {Value(100), Value(7)}, TEXT("")},
        {"GetItemName", {Value(100), Value(std::nan(""))}, TEXT("")},
        {"GetItemName", {Value(-100)}, TEXT("")},
        {"GetItemName", {Value(TEXT("100"))}, TEXT("")},
        {"GetItemName", {}, TEXT("")},
        {"GetItemIcon", {Value(100.5), Value(TEXT("armor"))}, TEXT("icon.cap")},
        {"GetItemIcon", {Value(101)}, TEXT("")},
        {"GetItemInfo", {Value(101)}, TEXT("{}")},
        {"GetItemInfo", {}, TEXT("{}")},
        {"GetSkillInfo", {Value(1), Value(1)}, TEXT("{}")},
        {"GetClassIndex", {Value(2)}, TEXT("0")},
        {"GetClassIndex", {}, TEXT("none")},
        {"GetClassType", {}, TEXT("")},
        {"GetInventoryItemCount", {Value(TEXT("57"))}, TEXT("none")},
        {"GetPledgeCrestTex", {Value(1), Value(2)}, TEXT("")},
        {"GetAllianceCrestTex", {}, TEXT("")},
    };
    for (const auto& Case : Cases)
        EXPECT_TEXT_EQ(Call(Case.Name, Case.Args), FString(Case.Answer)) << Case.Name << " " << Case.Args.size();
}

TEST_F(FGlobalGameDataTest, ClassDegreesAndThePlayersItems)
{
    // Both entries have class id 100 but different server ids, and they go into different lists,
    // so finding 7 and 8 below shows that worn and quest items are both searched.
    ItemSlotRecord Worn;
    Worn.ServerID = 7;
    Worn.ClassID = 100;
    Console->GetInventoryManager()->AddEquipItem(Worn);
    ItemSlotRecord Letter;
    Letter.ServerID = 8;
    Letter.ClassID = 100;
    Console->GetInventoryManager()->AddQuestItem(Letter);
    // For the class degree 4.5 is cut to 4 and an extra argument is ignored. GetInventoryItemInfo
    // is stricter: 7 followed by 8 answers "{}" although entry 7 exists. 1e12 does not fit a
    // 32-bit INT and gets no answer.
    const struct
    {
        const char* Name;
        std::vector<Value> Args;
        const TCHAR* Answer;
    } Cases[] = {
        {"GetClassTransferDegree", {Value(4)}, TEXT("2")},
        {"GetClassTransferDegree", {Value(4.5), Value(TEXT("extra"))}, TEXT("2")},
        {"GetClassTransferDegree", {Value(5)}, TEXT("none")},
        {"GetClassTransferDegree", {Value(std::nan(""))}, TEXT("none")},
        {"GetClassTransferDegree", {Value(1e12)}, TEXT("none")},
        {"GetClassTransferDegree", {Value(TEXT("4"))}, TEXT("none")},
        {"GetClassTransferDegree", {}, TEXT("none")},
        {"GetInventoryItemInfo", {Value(9)}, TEXT("{}")},
        {"GetInventoryItemInfo", {Value(7), Value(8)}, TEXT("{}")},
        {"GetInventoryItemInfo", {Value(TEXT("7"))}, TEXT("{}")},
        {"GetInventoryItemInfo", {Value(-std::numeric_limits<DOUBLE>::infinity())}, TEXT("{}")},
        {"GetInventoryItemInfo", {}, TEXT("{}")},
    };
    for (const auto& Case : Cases)
        EXPECT_TEXT_EQ(Call(Case.Name, Case.Args), FString(Case.Answer)) << Case.Name << " " << Case.Args.size();

    for (INT ServerID : {7, 8})
    {
        const FString Item = Call("GetInventoryItemInfo", {Value(ServerID)});
        // Looking for parts of the text leaves the other fields free to change. The name is not
        // set on the entry; it comes from the row of item 100.
        EXPECT_NE(Item.InStr(FString::Printf(TEXT("ServerID=%d"), ServerID)), INDEX_NONE) << Utf8(Item);
        EXPECT_NE(Item.InStr(TEXT("Name=Cap")), INDEX_NONE) << Utf8(Item);
    }
}

TEST_F(FGlobalGameDataTest, GameDataRowsAreSelectedByTheirFieldsType)
{
    // The header gives each column a name and a type letter. River's price is 2 to the power of
    // 40, too large for 32 bits, and Keep's empty levels and tags are left out of its answer.
    QvGDB::GetGameDataBase().ImportTable(TEXT("Places"),
                                         TEXT("id:d\tname:s\tx:f\tprice:q\tlevels:i\ttags:m\n"
                                              "1\tRiver\t1.5\t1099511627776\t1,20\ttown,port\n"
                                              "2\tKeep\t-3\t5\t\t\n"
                                              "3\tMill\t-3\t5\t40\tfarm\n"),
                                         TEXT("Places.tsv"));
    const TCHAR* const River = TEXT("{id=1,name=River,x=1.500000,price=1099511627776,levels={[0]=1[1]=20},"
                                    "tags={[0]=town[1]=port}}");
    // A usable query without a match answers "Undefined"; an unusable one gets no answer. The
    // value must suit the field: price takes digits as text and refuses the number 7, while id
    // refuses the text "1". No row has an x of -5, yet with 0 as fourth argument the two rows at
    // -3 come back as a list.
    const struct
    {
        std::vector<Value> Args;
        const TCHAR* Answer;
    } Cases[] = {
        {{Value(TEXT("Places")), Value(TEXT("id")), Value(1)}, River},
        {{Value(TEXT("places")), Value(TEXT("NAME")), Value("Keep")}, TEXT("{id=2,name=Keep,x=-3.000000,price=5}")},
        {{Value(TEXT("Places")), Value(TEXT("price")), Value(TEXT("1099511627776"))}, River},
        {{Value(TEXT("Places")), Value(TEXT("x")), Value(1.5)}, River},
        {{Value(TEXT("Places")), Value(TEXT("x")), Value(-5), Value(0)},
         TEXT("{[0]={id=2,name=Keep,x=-3.000000,price=5}[1]={id=3,name=Mill,x=-3.000000,price=5,levels={[0]=40},"
              "tags={[0]=farm}}}")},
        {{Value(TEXT("Places")), Value(TEXT("x")), Value(1.5), Value(TEXT("2"))}, River},
        {{Value(TEXT("Places")), Value(TEXT("id")), Value(4)}, TEXT("Undefined")},
        {{Value(TEXT("Places")), Value(TEXT("id")), Value(1e300)}, TEXT("Undefined")},
        {{Value(TEXT("Places")), Value(TEXT("x")), Value(std::nan(""))}, TEXT("none")},
        {{Value(TEXT("Places")), Value(TEXT("price")), Value(7)}, TEXT("none")},
        {{Value(TEXT("Places")), Value(TEXT("levels")), Value(1)}, TEXT("none")},
        {{Value(TEXT("Places")), Value(TEXT("id")), Value(TEXT("1"))}, TEXT("none")},
        {{Value(TEXT("Places")), Value(TEXT("nothing")), Value(1)}, TEXT("none")},
        {{Value(TEXT("Nowhere")), Value(TEXT("id")), Value(1)}, TEXT("none")},
        {{Value(TEXT("Places"))}, TEXT("none")},
        {{Value(3), Value(TEXT("id")), Value(1)}, TEXT("none")},
    };
    for (const auto& Case : Cases)
        EXPECT_TEXT_EQ(Call("GetGameData", Case.Args), FString(Case.Answer)) << Case.Args.size();

    // Two arguments, or a field that is not text, select the whole table.
    for (const std::vector<Value>& All : {std::vector<Value>{Value(TEXT("Places")), Value(TEXT("id"))},
                                          std::vector<Value>{Value(TEXT("Places")), Value(5), Value(1)}})
    {
        const FString Rows = Call("GetGameData", All);
        // Ten characters reach just past the id of the first row.
        EXPECT_EQ(Rows.Left(10), FString(TEXT("{[0]={id=1"))) << Utf8(Rows);
        EXPECT_NE(Rows.InStr(TEXT("[2]={id=3")), INDEX_NONE) << Utf8(Rows);
    }
}
