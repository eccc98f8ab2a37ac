// UUIDATA_INVENTORY through the call builder: finding the player's items by server id and class
// id in the inventory, equipped and quest lists, and listing them as script records.
#include "DataNativesTest.h"

#include "GameData/NCInventoryManager.h"

namespace
{
constexpr INT ClassPotion = 10;
constexpr INT ClassBow = 20;
constexpr INT ClassLetter = 30;

class InventoryNativesTest : public FDataNativesTest
{
protected:
    void SetUp() override
    {
        // The base set-up comes first, as it starts the console and empties the tables into which
        // the rows go.
        FDataNativesTest::SetUp();
        for (INT ClassID : {ClassPotion, ClassBow, ClassLetter})
            GQvItemData->SetItemData(ClassID, ItemRow(TEXT("Thing")));
    }

    // Inventory: potions 1 and 2; equipped: a bow 3 and a potion 4; quest items: letter 5.
    void FillInventory()
    {
        // Potions lie both in the inventory and among the equipped items, so a search by class has
        // to cross lists, while each server id is in one list only.
        NCInventoryManager* Inventory = Console->GetInventoryManager();
        ASSERT_NE(Inventory, nullptr);
        Inventory->AddInvenItem(Record(1, ClassPotion));
        Inventory->AddInvenItem(Record(2, ClassPotion));
        Inventory->AddEquipItem(Record(3, ClassBow));
        Inventory->AddEquipItem(Record(4, ClassPotion));
        Inventory->AddQuestItem(Record(5, ClassLetter));
    }

    static TArray<INT> ServerIDs(const TArray<FItemInfo>& Items)
    {
        TArray<INT> IDs;
        for (const FItemInfo& Item : Items)
            IDs.AddItem(Item.ServerID);
        return IDs;
    }

    // The listing native's count and the server ids the array holds afterwards.
    static INT List(const TCHAR* Native, TArray<FItemInfo>& Items, const TArray<INT>& Before = {})
    {
        // Arguments in Before are pushed ahead of the array, matching natives that take a class id
        // first. For natives with only the array, it stays empty.
        return InventoryNatives::Call<INT>(Native, [&](FScriptCall& Call) {
            for (INT ID : Before)
                Call.Int(ID);
            Call.Variable(Items);
        }, 77);
    }
};

TEST_F(InventoryNativesTest, FindItemSearchesEveryListAndWritesOnlyWhatItFinds)
{
    FillInventory();
    FItemInfo Info;
    // The value -7 belongs to no item, so it shows whether a failed search wrote to the record.
    // That search must come before the successful ones.
    Info.ServerID = -7;
    const auto Find = [&](INT ServerID) {
        return InventoryNatives::Call<UBOOL>(TEXT("FindItem"), [&](FScriptCall& Call) {
            Call.Int(ServerID).Variable(Info);
        }, 7);
    };
    EXPECT_EQ(Find(99), 0);
    EXPECT_EQ(Info.ServerID, -7);
    // One server id from each list: 1 from the inventory, 3 from the equipped items and 5 from the
    // quest items.
    for (INT ServerID : {1, 3, 5})
    {
        EXPECT_EQ(Find(ServerID), 1) << ServerID;
        EXPECT_EQ(Info.ServerID, ServerID);
    }
    // The record still holds the last item found, number 5, so its class must be the letter's.
    EXPECT_EQ(Info.ClassID, ClassLetter);
}

TEST_F(InventoryNativesTest, ListsAppendInTheirListOrder)
{
    FillInventory();
    struct FCase
    {
        const TCHAR* Native;
        TArray<INT> Arguments;
        TArray<INT> ServerIDs;
    };
    // The full list runs through equipped, inventory and quest items: 3, 4, 1, 2, 5. The search by
    // class goes through the inventory before the equipped items, so potions come as 1, 2, 4.
    for (const FCase& Case : {FCase{TEXT("GetAllInvenItem"), {}, {1, 2}}, FCase{TEXT("GetAllEquipItem"), {}, {3, 4}},
                              FCase{TEXT("GetAllQuestItem"), {}, {5}}, FCase{TEXT("GetAllItem"), {}, {3, 4, 1, 2, 5}},
                              FCase{TEXT("FindItemByClassID"), {ClassPotion}, {1, 2, 4}},
                              FCase{TEXT("FindItemByClassID"), {ClassLetter}, {5}},
                              FCase{TEXT("FindItemByClassID"), {99}, {}}})
    {
        TArray<FItemInfo> Items;
        // An entry with server id 42 is already in the array. It must stay in front, as these
        // natives append.
        Items.AddItem(FItemInfo());
        Items[0].ServerID = 42;
        // The returned count covers only the items added by the call, not the entry that was there
        // before.
        EXPECT_EQ(List(Case.Native, Items, Case.Arguments), Case.ServerIDs.Num()) << FString(Case.Native).ToUtf8();
        TArray<INT> Expected = {42};
        for (INT ID : Case.ServerIDs)
            Expected.AddItem(ID);
        EXPECT_EQ(ServerIDs(Items), Expected) << FString(Case.Native).ToUtf8();
    }
}

TEST_F(InventoryNativesTest, AnEmptyCacheListsNothing)
{
    // FillInventory is not called here, so the manager's lists hold nothing, and the array must
    // stay empty with a count of 0.
    TArray<FItemInfo> Items;
    EXPECT_EQ(List(TEXT("GetAllItem"), Items), 0);
    EXPECT_EQ(Items.Num(), 0);
    EXPECT_EQ(InventoryNatives::Call<UBOOL>(TEXT("HasItem"), Ints({1}), 7), 0);
}

TEST_F(InventoryNativesTest, HeldTestsLookInTheirLists)
{
    FillInventory();
    struct FCase
    {
        const TCHAR* Native;
        INT ID;
        UBOOL Expected;
    };
    // The general tests accept an item from any of the three lists, shown by 1, 3 and 5. The quest
    // and equip tests look only in their own list: 1 is held but is no quest item, and 5 is held
    // but not equipped.
    for (const FCase& Case : {FCase{TEXT("HasItem"), 1, 1}, FCase{TEXT("HasItem"), 3, 1}, FCase{TEXT("HasItem"), 5, 1},
                              FCase{TEXT("HasItem"), 9, 0}, FCase{TEXT("HasItemByClassID"), ClassBow, 1},
                              FCase{TEXT("HasItemByClassID"), ClassLetter, 1}, FCase{TEXT("HasItemByClassID"), 99, 0},
                              FCase{TEXT("IsQuestItem"), 5, 1}, FCase{TEXT("IsQuestItem"), 1, 0},
                              FCase{TEXT("IsQuestItemByClassID"), ClassLetter, 1},
                              FCase{TEXT("IsQuestItemByClassID"), ClassPotion, 0},
                              FCase{TEXT("IsEquipItem"), 5, 0}, FCase{TEXT("IsEquipItemByClassID"), ClassLetter, 0}})
    {
        EXPECT_EQ(InventoryNatives::Call<UBOOL>(Case.Native, Ints({Case.ID}), 7), Case.Expected)
            << FString(Case.Native).ToUtf8() << " " << Case.ID;
    }
}
}
