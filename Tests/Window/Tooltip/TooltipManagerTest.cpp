// Tooltip requests to the scripts: what each request sends, when a built content is asked for
// again, compare tooltips of equipped items, and the Flash tooltips.
#include "TooltipTest.h"

#include "GameData.h"
#include "ItemData.h"
#include "ItemRecords.h"
#include "GameData/NCInventoryManager.h"
#include "GameData/NCPeriodItemManager.h"
#include "ItemWindows/NCItem.h"
#include "Window/NCParam.h"

#include <functional>

namespace
{
// An unequipped item of type 0 in the slots given, owned by the test.
struct FTestItem
{
    // The item already exists when this body runs, since its member initializer comes first. The
    // defaults give an item that can be compared; a test passes another type or the equipped mark
    // to get one that cannot.
    explicit FTestItem(SQWORD SlotBits, INT Type = 0, INT Equipped = 0)
    {
        Item->SlotBitType = SlotBits;
        Item->ItemType = Type;
        Item->bEquipped = Equipped;
    }
    ~FTestItem()
    {
        // The struct is the single owner of its item, so it must not be copied: each copy would
        // delete the same object. The item's own tooltip content goes with it.
        Item->ConditionalDestroy();
        delete Item;
    }
    NCItem* Item = Cast<NCItem>(UObject::StaticConstructObject(NCItem::StaticClass(), UObject::GetTransientPackage(),
                                                               FName(), 0, nullptr, GError, nullptr));
};

ItemSlotRecord EquippedRecord(INT ServerID, SQWORD SlotBits)
{
    ItemSlotRecord Record;
    Record.ServerID = ServerID;
    // The class follows from the server id, so record 1 has class 7001. A test that wants names
    // for the item has to register item data under that number.
    Record.ClassID = 7000 + ServerID;
    Record.ItemType = 1;
    Record.Equipped = 1;
    Record.SlotBitType = SlotBits;
    return Record;
}
}

TEST_F(TooltipTest, ASecondRequestAsksNothingUntilTheLanguageChanges)
{
    Answer = SizedAnswer(40, 12);
    TooltipInfo Info;

    EXPECT_TRUE(Manager()->MakeTooltipInfo(12, &Info));
    // The content is already built, so this call succeeds without sending anything.
    EXPECT_TRUE(Manager()->MakeTooltipInfo(12, &Info));
    ASSERT_EQ(Requests().Num(), 1);
    EXPECT_TEXT_EQ(LastRequestValue(TEXT("ID")), TEXT("12"));
    EXPECT_EQ(Info.GetFullSize().Width, 40.f);

    // A different width makes a rebuilt content distinguishable from the one kept from before.
    Answer = SizedAnswer(70, 12);
    // The reset makes contents that are already built out of date. The next call asks once more,
    // and the one after it uses the new content again, which gives two requests in total.
    Manager()->ResetItemLanguage();
    EXPECT_TRUE(Manager()->MakeTooltipInfo(12, &Info));
    EXPECT_TRUE(Manager()->MakeTooltipInfo(12, &Info));
    EXPECT_EQ(Requests().Num(), 2);
    EXPECT_EQ(Info.GetFullSize().Width, 70.f);
}

TEST_F(TooltipTest, AnUnansweredRequestLeavesTheContentEmptyAndAsksAgain)
{
    // No answer is set in this test, so requests go out but nothing fills the content. A content
    // left empty does not count as built, and the same text is asked for again.
    TooltipInfo Info;
    EXPECT_FALSE(Manager()->MakeTooltipInfo(FString(TEXT("Hello")), &Info, 0));
    EXPECT_FALSE(Info.IsExistTooltipInfo());
    EXPECT_FALSE(Manager()->MakeTooltipInfo(FString(TEXT("Hello")), &Info, 0));
    EXPECT_EQ(Requests().Num(), 2);
    // Nothing to ask for: no request at all.
    EXPECT_FALSE(Manager()->MakeTooltipInfo(FString(), &Info, 0));
    // Id 0 and a null content are both turned down before a request is sent, so the count stays at
    // 2.
    EXPECT_FALSE(Manager()->MakeTooltipInfo(0, &Info));
    EXPECT_FALSE(Manager()->MakeTooltipInfo(12, nullptr));
    EXPECT_EQ(Requests().Num(), 2);
}

TEST_F(TooltipTest, EachRequestDescribesWhatIsHovered)
{
    // The item is declared before the cases because one of the lambdas holds a reference to it.
    FTestItem Hovered(0x10);
    Hovered.Item->ClassID = 321;
    struct FCase
    {
        const char* Name;
        // The content argument is ignored by the requests that fill another one, such as the
        // item's own.
        std::function<void(NCTooltipManager&, TooltipInfo&)> Request;
        std::vector<std::pair<const TCHAR*, const TCHAR*>> Keys;
    };
    // In the character case 0x19 is 16 + 8 + 1. The relation values are the masked bits themselves
    // and not 0 or 1, so the alliance reads 8 and the GM 16. The level passes through a signed
    // byte: 200 - 256 = -56.
    const FCase Cases[] = {
        {"text", [](NCTooltipManager& M, TooltipInfo& I) { M.MakeTooltipInfo(FString(TEXT("Hi")), &I, 0); },
         {{TEXT("SourceType"), TEXT("0")}, {TEXT("TooltipType"), TEXT("Text")}, {TEXT("Text"), TEXT("Hi")}}},
        {"description", [](NCTooltipManager& M, TooltipInfo& I) { M.MakeTooltipInfo(FString(TEXT("Hi")), &I, 1); },
         {{TEXT("TooltipType"), TEXT("Description")}}},
        {"typed text",
         [](NCTooltipManager& M, TooltipInfo& I) {
             M.MakeTooltipInfo(FString(TEXT("Hi")), FString(TEXT("Quest")), &I);
         },
         {{TEXT("SourceType"), TEXT("0")}, {TEXT("TooltipType"), TEXT("Quest")}}},
        {"character",
         [](NCTooltipManager& M, TooltipInfo& I) { M.MakeTooltipInfo(FString(TEXT("Ann")), 0x19, 200, &I); },
         {{TEXT("TooltipType"), TEXT("UserFakeInfo")},
          {TEXT("CharName"), TEXT("Ann")},
          {TEXT("IsFriend"), TEXT("1")},
          {TEXT("IsPledge"), TEXT("0")},
          {TEXT("IsAlliance"), TEXT("8")},
          {TEXT("IsGM"), TEXT("16")},
          {TEXT("Level"), TEXT("-56")}}},
        {"item",
         [&Hovered](NCTooltipManager& M, TooltipInfo&) {
             // With a null content the item's own tooltip is filled. The last argument is the
             // compare mark, sent as IsCompareItem.
             M.MakeTooltipInfo(Hovered.Item, FString(TEXT("Inventory")), nullptr, 1);
         },
         {{TEXT("SourceType"), TEXT("1")},
          {TEXT("TooltipType"), TEXT("Inventory")},
          {TEXT("IsCompareItem"), TEXT("1")},
          {TEXT("ClassID"), TEXT("321")}}},
        {"Flash text",
         [](NCTooltipManager& M, TooltipInfo&) {
             M.MakeGfxTextTooltipInfo(1, 2, 3, 4, FString(TEXT("Go")), FString(TEXT("Map")));
         },
         {{TEXT("SourceType"), TEXT("0")}, {TEXT("TooltipType"), TEXT("Map")}, {TEXT("Text"), TEXT("Go")}}},
    };
    for (const FCase& Case : Cases)
    {
        // Each case starts with an empty content, so an earlier answer cannot hold back its
        // request.
        TooltipInfo Info;
        Case.Request(*Manager(), Info);
        // Just the listed keys are compared; a request may carry more of them without failing
        // here.
        for (const auto& [Key, Value] : Case.Keys)
            EXPECT_TEXT_EQ(LastRequestValue(Key), Value) << Case.Name << " " << FString(Key).ToUtf8();
    }
}

TEST_F(TooltipTest, AnItemContentIsRebuiltForAnotherCompareMark)
{
    Answer = SizedAnswer(10, 10);
    FTestItem Hovered(0x10);
    const FString Type(TEXT("Inventory"));
    EXPECT_TRUE(Manager()->MakeTooltipInfo(Hovered.Item, Type, nullptr, 0));
    EXPECT_TRUE(Manager()->MakeTooltipInfo(Hovered.Item, Type, nullptr, 0));
    EXPECT_EQ(Requests().Num(), 1);
    // The mark is part of what makes a built content reusable. The content was built with mark 0,
    // so asking with mark 1 sends a new request and stores the new mark in the item's tooltip.
    EXPECT_TRUE(Manager()->MakeTooltipInfo(Hovered.Item, Type, nullptr, 1));
    EXPECT_EQ(Requests().Num(), 2);
    EXPECT_EQ(Hovered.Item->Tooltip.IsCompareTooltip(), 1);
}

TEST_F(TooltipTest, CompareTooltipsGatherOnlyEquippedItemsOfTheSlotGroup)
{
    Answer = SizedAnswer(10, 10);
    // Slot groups: 0x10 and 0x20 share the group 0x30; 0x80 is in 0x4080; 0x40000000 is not
    // compared at all and is not kept.
    Manager()->AddCompareTooltipItem(EquippedRecord(1, 0x10));
    Manager()->AddCompareTooltipItem(EquippedRecord(2, 0x80));
    Manager()->AddCompareTooltipItem(EquippedRecord(3, 0x20));
    Manager()->AddCompareTooltipItem(EquippedRecord(4, 0x40000000));
    FTestItem Hovered(0x10);
    TArray<TooltipInfo*> Compared;

    // Slot 0x10 stands for the group 0x30, which takes in records 1 and 3 but not record 2 in
    // 0x4080. One request goes out for each match in the order they were added, so the last one
    // names server id 3.
    ASSERT_TRUE(Manager()->MakeCompareTooltipInfo(FString(TEXT("Inventory")), Hovered.Item, Compared));
    ASSERT_EQ(Requests().Num(), 2);
    EXPECT_TEXT_EQ(LastRequestValue(TEXT("IsComparingEquip")), TEXT("1"));
    EXPECT_TEXT_EQ(LastRequestValue(TEXT("ServerID")), TEXT("3"));
    EXPECT_EQ(Compared.Num(), 2);

    // Built once: asked again, nothing is requested.
    ASSERT_TRUE(Manager()->MakeCompareTooltipInfo(FString(TEXT("Inventory")), Hovered.Item, Compared));
    EXPECT_EQ(Requests().Num(), 2);

    // Items are removed by server id. The same list is passed in again and ends up with one entry,
    // so each call empties it before filling it.
    Manager()->DeleteCompareTooltipItem(1);
    ASSERT_TRUE(Manager()->MakeCompareTooltipInfo(FString(TEXT("Inventory")), Hovered.Item, Compared));
    EXPECT_EQ(Compared.Num(), 1);

    // This slot bit lies above the low 32 bits, so the mask has to stay 64 bits wide on its way
    // through. Nothing equipped shares its group: the call fails and still empties the list.
    FTestItem Ring(0x100000000LL);
    EXPECT_FALSE(Manager()->MakeCompareTooltipInfo(FString(TEXT("Inventory")), Ring.Item, Compared));
    EXPECT_EQ(Compared.Num(), 0);
    FTestItem Boots(0x40);
    EXPECT_FALSE(Manager()->MakeCompareTooltipInfo(FString(TEXT("Inventory")), Boots.Item, Compared));
}

// The copy of an equipped item describes the whole record the server sent: its names, level,
// refinery and enchant options, attributes, durability and period.
TEST_F(TooltipTest, AComparedEquippedItemIsDescribedByItsWholeRecord)
{
    Answer = SizedAnswer(10, 10);
    FQvItemDataBase Data;
    // The names are not part of the record. They are looked up by class, here 7001, which is 7000
    // plus server id 1.
    Data.Name = TEXT("Longsword");
    Data.AdditionalName = TEXT("Keen");
    GQvItemData->SetItemData(7001, Data);
    ItemSlotRecord Worn = EquippedRecord(1, 0x10);
    Worn.Level = 4;
    Worn.RefineryOp1 = 31;
    Worn.RefineryOp2 = 32;
    Worn.EnchantOptions[0] = 41;
    // The array counts from 0 and the request keys from 1, so index 2 is sent as enchantOption3.
    Worn.EnchantOptions[2] = 43;
    Worn.AttackAttributeType = 2;
    Worn.AttackAttributeValue = 150;
    Worn.CurrentDurability = 77;
    Worn.CurrentPeriod = 3600;
    Manager()->AddCompareTooltipItem(Worn);
    FTestItem Hovered(0x10);
    TArray<TooltipInfo*> Compared;
    ASSERT_TRUE(Manager()->MakeCompareTooltipInfo(FString(TEXT("Inventory")), Hovered.Item, Compared));

    // Durability and CurrentDurability are separate values: the record sets just the current one,
    // so the other is sent as 0.
    const std::pair<const TCHAR*, const TCHAR*> Keys[] = {
        {TEXT("ServerID"), TEXT("1")},          {TEXT("Name"), TEXT("Longsword")},
        {TEXT("AdditionalName"), TEXT("Keen")}, {TEXT("Level"), TEXT("4")},
        {TEXT("RefineryOp1"), TEXT("31")},      {TEXT("RefineryOp2"), TEXT("32")},
        {TEXT("enchantOption1"), TEXT("41")},   {TEXT("enchantOption3"), TEXT("43")},
        {TEXT("AttackAttributeType"), TEXT("2")}, {TEXT("AttackAttributeValue"), TEXT("150")},
        {TEXT("CurrentDurability"), TEXT("77")}, {TEXT("Durability"), TEXT("0")},
        {TEXT("CurrentPeriod"), TEXT("3600")},
    };
    for (const auto& [Key, Value] : Keys)
        EXPECT_TEXT_EQ(LastRequestValue(Key), Value) << FString(Key).ToUtf8();
    // The item data is global, so it is emptied here to keep class 7001 out of later tests.
    GQvItemData->Clear();
}

TEST_F(TooltipTest, ARowComparesOnlyWhenItIsNotEquipped)
{
    Answer = SizedAnswer(10, 10);
    Manager()->AddCompareTooltipItem(EquippedRecord(1, 0x10));
    // A row is described by parameter text instead of an item object. Its slot 0x20 differs from
    // the equipped 0x10, but both belong to the group 0x30, so the two are compared.
    NCParam Row;
    Row.AddParam(TEXT("slotBitType"), static_cast<SQWORD>(0x20));
    Row.AddParam(TEXT("ItemType"), 1);
    TArray<TooltipInfo*> Compared;
    EXPECT_TRUE(Manager()->MakeCompareTooltipInfo(Row.GetText(), FString(TEXT("Shop")), Compared));
    EXPECT_TEXT_EQ(LastRequestValue(TEXT("SourceType")), TEXT("2"));

    // The same row with the equipped mark added is no longer compared, although its slot group
    // still matches.
    Row.AddParam(TEXT("Equipped"), 1);
    TArray<TooltipInfo*> None;
    EXPECT_FALSE(Manager()->MakeCompareTooltipInfo(Row.GetText(), FString(TEXT("Shop")), None));
    EXPECT_EQ(None.Num(), 0);
}

TEST_F(TooltipTest, SlotGroupsAndComparableItems)
{
    // The result is the union of all slots in the group, so each member gives the same mask: 0x80
    // and 0x4000 both give 0x4080. A slot without partners, such as 0x1, gives just itself.
    const std::pair<SQWORD, SQWORD> Groups[] = {
        {0x80, 0x4080}, {0x4000, 0x4080}, {0x400, 0x8400}, {0x2, 0x6}, {0x20, 0x30}, {0x10000, 0xD0000}, {0x1, 0x1}};
    for (const auto& [Bits, Group] : Groups)
        EXPECT_EQ(NCCompareTooltipManager::GetCompareBit(Bits), Group) << Bits;

    FTestItem Weapon(0x10, 0);
    FTestItem Quest(0x10, 3);
    FTestItem Worn(0x10, 1, 1);
    // What the pointer refers to does not matter here: a plain 0 will do, and only null means that
    // there is nothing to compare with.
    const int Other = 0;
    EXPECT_TRUE(NCTooltipManager::IsComparableTooltip(Weapon.Item, &Other));
    EXPECT_FALSE(NCTooltipManager::IsComparableTooltip(Weapon.Item, nullptr));
    // Type 3 is refused even when it is not equipped, and the worn item is refused for its
    // equipped mark.
    EXPECT_FALSE(NCTooltipManager::IsComparableTooltip(Quest.Item, &Other));
    EXPECT_FALSE(NCTooltipManager::IsComparableTooltip(Worn.Item, &Other));
}

TEST_F(TooltipTest, FlashSkillTooltipsNeedTheSkillInTheGameData)
{
    // The answer is ready from the start, so the two failures below come from the missing skill
    // and not from silent scripts.
    Answer = SizedAnswer(10, 10);
    EXPECT_EQ(Console->ShowGFxSkillTooltip(0, 0, 10, 10, 0, 1, 0, FString(TEXT("Skill"))), 0);
    EXPECT_EQ(Console->ShowGFxSkillTooltip(0, 0, 10, 10, 55, 1, 0, FString(TEXT("Skill"))), 0);
    EXPECT_EQ(Requests().Num(), 0);

    FQvMagicSkillData Skill;
    Skill.SkillID = 55;
    Skill.SkillLevel = 1;
    Skill.Name = TEXT("Fireball");
    Skill.EnchantName = TEXT("Power");
    GQvGameData->SetMagicSkillData(Skill);
    // The call that failed above now succeeds, because skill 55 at level 1 is in the game data.
    // The skill's enchant name is sent as AdditionalName.
    EXPECT_EQ(Console->ShowGFxSkillTooltip(0, 0, 10, 10, 55, 1, 0, FString(TEXT("Skill"))), 1);
    EXPECT_TRUE(Manager()->IsGfxTooltipShown());
    EXPECT_TEXT_EQ(LastRequestValue(TEXT("Name")), TEXT("Fireball"));
    EXPECT_TEXT_EQ(LastRequestValue(TEXT("AdditionalName")), TEXT("Power"));
    Console->HideGFxTooltip();
    EXPECT_FALSE(Manager()->IsGfxTooltipShown());
}

TEST_F(TooltipTest, AnItemByClassIDIsAskedForEveryTimeAndKeptAsTheOwnedItem)
{
    FQvItemDataBase Data;
    GQvItemData->SetItemData(500, Data);
    // The helper's values for an equipped item are overwritten to get a carried one of type 3 and
    // class 500.
    ItemSlotRecord Quest = EquippedRecord(9, 0);
    Quest.ClassID = 500;
    Quest.Equipped = 0;
    Quest.ItemType = 3;
    Console->GetInventoryManager()->AddItem(Quest);

    // The class is known and the item is owned, yet the result is null, because an item is
    // returned only when its tooltip was filled.
    EXPECT_EQ(Manager()->MakeTooltipInfo(500, 1, FString(TEXT("Quest"))), nullptr); // nobody answers
    EXPECT_TEXT_EQ(LastRequestValue(TEXT("classID")), TEXT("500"));

    Answer = SizedAnswer(10, 10);
    NCItem* First = Manager()->MakeTooltipInfo(500, 1, FString(TEXT("Quest")));
    ASSERT_NE(First, nullptr);
    // The class id alone was given, so server id 9 shows that the owned item was found in the
    // inventory.
    EXPECT_EQ(First->ServerID, 9);
    EXPECT_TRUE(First->GetFlags() & 0x4000000);
    EXPECT_TRUE(First->Tooltip.IsExistTooltipInfo());
    NCItem* Second = Manager()->MakeTooltipInfo(500, 2, FString(TEXT("Quest")));
    ASSERT_NE(Second, nullptr);
    // The unanswered call and the two answered ones make three: a content built before is not used
    // again on this path. The source type of the last request matches the 2 passed to it.
    EXPECT_EQ(Requests().Num(), 3);
    EXPECT_TEXT_EQ(LastRequestValue(TEXT("SourceType")), TEXT("2"));

    // Class 501 has no item data. A request still goes out, but without that class id in it, and
    // the result is null although an answer is set.
    EXPECT_EQ(Manager()->MakeTooltipInfo(501, 1, FString(TEXT("Quest"))), nullptr);
    EXPECT_EQ(Requests().Num(), 4);
    EXPECT_TEXT_EQ(LastRequestValue(TEXT("classID")), TEXT("missing"));
    GQvItemData->Clear();
}

// A shortcut's content is used again only while nothing on its item changes over time; a remaining
// period found goes into the item first.
TEST_F(TooltipTest, AShortcutItemIsAskedForAgainWhileItsValuesChange)
{
    Answer = SizedAnswer(10, 10);
    NCPeriodItemManager* Periods = NCPeriodItemManager::GetObjPtr();
    // Periods are kept apart for carried and warehouse items, so the cases reach the first by
    // ServerID and the second by Reserved.
    Periods->UpdatePeriodItem(6, 120);
    Periods->UpdateWareHousePeriodItem(44, 30);
    ItemSlotRecord Charged = EquippedRecord(7, 0x10);
    Charged.CurrentEnergy = 5;
    Charged.MaxEnergy = 10;
    Console->GetInventoryManager()->AddItem(Charged);
    struct FCase
    {
        const char* Name;
        INT ServerID;
        INT Reserved;
        INT Durability;
        INT ExpectedRequests;
        INT ExpectedPeriod;
    };
    // Each case asks twice, so 1 means that the second call used the built content again and 2
    // that it asked anew. Warehouse id 45 has no period entered, so nothing about it changes and
    // one request is enough.
    const FCase Cases[] = {
        {"nothing changes", 5, 0, 0, 1, 0},
        {"durability", 5, 0, 3, 2, 0},
        {"remaining period", 6, 0, 0, 2, 120},
        {"energy", 7, 0, 0, 2, 0},
        {"warehouse period", 0, 44, 0, 2, 30},
        {"warehouse item without a period", 0, 45, 0, 1, 0},
    };
    for (const FCase& Case : Cases)
    {
        // The count has to start at zero for every case, and the new item below brings an empty
        // content with it.
        Journal().Empty();
        FTestItem Slotted(0x10);
        Slotted.Item->ServerID = Case.ServerID;
        Slotted.Item->Reserved = Case.Reserved;
        Slotted.Item->Durability = Case.Durability;
        EXPECT_TRUE(Manager()->MakeTooltipInfoShortcut(Slotted.Item, 3, nullptr)) << Case.Name;
        EXPECT_TRUE(Manager()->MakeTooltipInfoShortcut(Slotted.Item, 3, nullptr)) << Case.Name;
        EXPECT_EQ(Requests().Num(), Case.ExpectedRequests) << Case.Name;
        // The remaining period, such as 120 for server id 6, has been written into the item
        // itself; it stays 0 where none was found.
        EXPECT_EQ(Slotted.Item->CurrentPeriod, Case.ExpectedPeriod) << Case.Name;
        EXPECT_TRUE(Slotted.Item->Tooltip.IsExistTooltipInfo()) << Case.Name;
    }
    // These values belong to the last case, which is why Reserved is 45.
    EXPECT_TEXT_EQ(LastRequestValue(TEXT("SourceType")), TEXT("1"));
    EXPECT_TEXT_EQ(LastRequestValue(TEXT("TooltipType")), TEXT("Shortcut"));
    EXPECT_TEXT_EQ(LastRequestValue(TEXT("ShortcutID")), TEXT("3"));
    EXPECT_TEXT_EQ(LastRequestValue(TEXT("Reserved")), TEXT("45"));

    // A given content is filled instead of the item's; without an answer it stays empty.
    FTestItem Changing(0x10);
    // A durability above 0 makes the item count as changing, so each call below sends its request
    // even when the content is already filled.
    Changing.Item->Durability = 1;
    TooltipInfo Info;
    EXPECT_TRUE(Manager()->MakeTooltipInfoShortcut(Changing.Item, 4, &Info));
    EXPECT_TRUE(Info.IsExistTooltipInfo());
    EXPECT_FALSE(Changing.Item->Tooltip.IsExistTooltipInfo());
    Answer.reset();
    // The content was filled by the call before, so the failed request also has to empty it and
    // must not leave the old answer in place.
    EXPECT_FALSE(Manager()->MakeTooltipInfoShortcut(Changing.Item, 4, &Info));
    EXPECT_FALSE(Info.IsExistTooltipInfo());
    EXPECT_FALSE(Manager()->MakeTooltipInfoShortcut(nullptr, 4, &Info));
    // The period manager is shared by the whole program, so its entries are removed before the
    // next test.
    Periods->DeleteAllItem();
}

// The energy of an inventory or equipped item; for another id, whether the given values show some.
TEST_F(TooltipTest, AnItemsEnergyComesFromTheListsOrFromTheGivenValues)
{
    ItemSlotRecord Charged = EquippedRecord(7, 0x10);
    Charged.CurrentEnergy = 5;
    Charged.MaxEnergy = 10;
    const NCInventoryManager* Inventory = Console->GetInventoryManager();
    Console->GetInventoryManager()->AddItem(Charged);
    // Neither start value is one the item has, so the 5 and 10 read below must come from the item.
    INT Energy = -1;
    INT MaxEnergy = -1;
    EXPECT_TRUE(Inventory->GetItemEnergy(7, Energy, MaxEnergy));
    EXPECT_EQ(Energy, 5);
    EXPECT_EQ(MaxEnergy, 10);
    // Id 8 is in no list, so the given values are judged and left as they are. A current energy of
    // 0 still counts as having energy; with the maximum unchanged at 100, -1 does not.
    Energy = 0;
    MaxEnergy = 100;
    EXPECT_TRUE(Inventory->GetItemEnergy(8, Energy, MaxEnergy));
    EXPECT_EQ(Energy, 0);
    EXPECT_EQ(MaxEnergy, 100);
    Energy = -1;
    EXPECT_FALSE(Inventory->GetItemEnergy(8, Energy, MaxEnergy));
}
