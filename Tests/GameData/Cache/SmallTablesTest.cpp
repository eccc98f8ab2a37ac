// The central cache's smaller groups: the pet's inventory, the private market, virtual names of
// transformations and dominion wars, class lines and names, the manor list, dominion flags,
// tutorial marks and quest debug switches, and which of them a restart's Clear empties.
#include "../GameDataTest.h"

#include "Texture.h"
#include "TextureRegistry.h"
#include "UserRecord.h"
#include "GameData/NCDataManager.h"
#include "ItemWindows/NCItem.h"
#include "Window/NCObject.h"
#include "Window/NWndUtil.h"

namespace
{
// The tests fill the global item and game-data tables, drive an NCDataManager through its public
// calls and read the stored values back. Server records and table rows meet through the class id:
// a record brings the count and enchantment, while the row brings the name and other fixed values.
// The fixture empties the tables before it makes the cache, and a test that needs rows in place at
// construction, or a new cache for each case, makes a local one. Several tests end with Clear,
// because some groups are emptied by it and others need a call of their own.
constexpr INT PetFood = 2515;

// Expands inclusive first-to-last pairs into one flat list, in the order given: {10, 17} gives
// eight ids and {123, 123} gives one. The tests compare whole lists, so the order of the pairs
// counts as much as their content.
TArray<INT> ClassRange(std::initializer_list<std::pair<INT, INT>> Ranges)
{
    TArray<INT> Out;
    for (const auto& [First, Last] : Ranges)
    {
        for (INT ClassID = First; ClassID <= Last; ++ClassID)
            Out.AddItem(ClassID);
    }
    return Out;
}
}

class FSmallTablesTest : public FGameDataTest
{
protected:
    // The base SetUp empties the item table, so the food row has to be set after it. Without that
    // row the pet records would have no game data to take their name from.
    void SetUp() override
    {
        FGameDataTest::SetUp();
        GQvItemData->SetItemData(PetFood, ItemRow(TEXT("Wolf Food")));
        Data = new NCDataManager;
    }
    // The cache goes first, while the singletons and tables that the base TearDown removes still
    // exist.
    void TearDown() override
    {
        delete Data;
        FGameDataTest::TearDown();
    }

    NCDataManager* Data = nullptr;
};

TEST_F(FSmallTablesTest, ThePetInventoryHolds160ItemsButAnAddingUpdateStillAppends)
{
    // One more record than the inventory takes: ids 1 to 160 are stored and 161 is refused without
    // an error, which the failed look-up below shows.
    for (INT ServerID = 1; ServerID <= 161; ++ServerID)
        Data->PetInventoryAddItem(Record(ServerID, PetFood));
    EXPECT_EQ(Data->PetInventoryGetCount(), 160);
    EXPECT_EQ(Data->PetInventoryFindItem(161), nullptr);

    // Update type 1 adds, and it does not apply the limit of 160. The new item lands at index 160,
    // the 161st place, so index 161 is the first one past the end.
    EXPECT_EQ(Data->PetInventoryUpdateItem(1, Record(500, PetFood)), 1);
    EXPECT_EQ(Data->PetInventoryGetCount(), 161);
    EXPECT_EQ(Data->PetInventoryGetNth(160)->ServerID, 500);
    EXPECT_EQ(Data->PetInventoryGetNth(161), nullptr);
    EXPECT_EQ(Data->PetInventoryGetNth(-1), nullptr);
}

TEST_F(FSmallTablesTest, APetItemIsUpdatedInPlaceOrRemovedByItsServerId)
{
    Data->PetInventoryAddItem(Record(1, PetFood, 5));
    Data->PetInventoryAddItem(Record(2, PetFood, 6));
    // The item a window looked up before the update is the one that shows the new values.
    NCItem* Held = Data->PetInventoryFindItem(1);
    ASSERT_NE(Held, nullptr);
    // Update type 2 changes an item that is already held. The stored object itself is rewritten,
    // so a pointer taken earlier stays valid and the item keeps its index.
    EXPECT_EQ(Data->PetInventoryUpdateItem(2, Record(1, PetFood, 50)), 1);
    EXPECT_EQ(Held->ItemNum, 50);
    EXPECT_TEXT_EQ(Held->Name, TEXT("Wolf Food"));
    EXPECT_EQ(Data->PetInventoryGetNth(0), Held);

    // Three refusals, each answered with 0: removing the unknown item 9 (type 3), changing the
    // unknown item 9 (type 2), and an unknown type 4 even though item 1 is held.
    EXPECT_EQ(Data->PetInventoryUpdateItem(3, Record(9, PetFood)), 0);
    EXPECT_EQ(Data->PetInventoryUpdateItem(2, Record(9, PetFood)), 0);
    EXPECT_EQ(Data->PetInventoryUpdateItem(4, Record(1, PetFood)), 0);
    // After this removal Held must not be used any more; the remaining checks look up item 2
    // afresh.
    EXPECT_EQ(Data->PetInventoryUpdateItem(3, Record(1, PetFood)), 1);
    EXPECT_EQ(Data->PetInventoryGetCount(), 1);
    EXPECT_EQ(Data->PetInventoryFindItem(2)->ItemNum, 6);
    EXPECT_EQ(Data->PetInventoryFindItem(0), nullptr);
}

// The conversion is static and needs no cache, just the item table. Values come from three places:
// the class row, the server's record, and the row of the look-change class.
TEST_F(FSmallTablesTest, AServerRecordBecomesAnItemWithTheGameDataAndTheRecordsOwnValues)
{
    FQvItemDataBase Sword = ItemRow(TEXT("Sword"), QVITEM_Weapon, 3);
    Sword.WeaponType = 1;
    Sword.SoulshotCount = 2;
    Sword.PAttack = 100;
    Sword.TooltipTexture = TEXT("Tip.Sword");
    Sword.SecurityLockable = 1;
    GQvItemData->SetItemData(10, Sword);
    FQvItemDataBase Cloak = ItemRow(TEXT("Cloak"), QVITEM_Armor);
    Cloak.BodyPart = 9;
    GQvItemData->SetItemData(20, Cloak);
    ItemSlotRecord Slot = Record(7, 10, 1);
    Slot.ItemType = 0;
    Slot.Enchanted = 4;
    Slot.Usable = 0;
    Slot.LookChangeItemID = 20;
    // The record says 11 for refinery and 30 for durability, and the caller's description says 7
    // and 12. A result of 0 can therefore have come from neither of them.
    Slot.RefineryOp1 = 11;
    Slot.CurrentDurability = 30;
    Slot.SecurityLock = 1;
    Slot.EnsoulOptionIDs[1].AddItem(44);

    // The caller's description holds another item's values.
    const auto Prefilled = [] {
        NCItemInfo Info;
        Info.Name = TEXT("Old name");
        Info.ServerID = 99;
        Info.ClassID = 77;
        Info.RefineryOp1 = 7;
        Info.Price = 500;
        Info.CurrentDurability = 12;
        return Info;
    };
    NCItemInfo Item = Prefilled();
    NCDataManager::PetInventoryInfo2ItemInfo(Slot, Item);
    EXPECT_TEXT_EQ(Item.Name, TEXT("Sword"));
    EXPECT_EQ(Item.Enchanted, 4);
    EXPECT_FLOAT_EQ(Item.pAttack, 100.f);
    EXPECT_EQ(Item.WeaponType, 1);
    EXPECT_EQ(Item.SoulshotCount, 2);
    EXPECT_EQ(Item.CrystalType, 3);
    // The sense is turned round on the way: the record's Usable of 0 becomes bDisabled of 1.
    EXPECT_EQ(Item.bDisabled, 1);
    // The record holds just the class id 20 for the changed look, so its name has to be looked up
    // in the item table a second time.
    EXPECT_TEXT_EQ(Item.LookChangeItemName, TEXT("Cloak"));
    EXPECT_TEXT_EQ(Item.LookChangeIconPanel, TEXT("BranchSys3.Icon.pannel_lookChange_All"));
    EXPECT_TEXT_EQ(Item.tooltipTexutre, TEXT("Tip.Sword"));
    EXPECT_EQ(Item.SecurityLockable, 1);
    EXPECT_EQ(Item.SecurityLock, 1);
    // The options are kept in separate lists by index, and the one option added at index 1 must
    // arrive at the same index.
    EXPECT_EQ(Item.EnsoulOptionIDs[1].Num(), 1);
    // Refinery, durability and prices come neither from the record nor from the caller's values:
    // they are a default description's.
    EXPECT_EQ(Item.RefineryOp1, 0);
    EXPECT_EQ(Item.Price, 0);
    EXPECT_EQ(Item.CurrentDurability, 0);

    // A class without game data, or a negative one, leaves a default description.
    for (const INT ClassID : {999, -1})
    {
        // Each round starts from a newly prefilled description. If one were shared, the reset made
        // for class 999 would hide a missing reset for class -1.
        NCItemInfo Stopped = Prefilled();
        NCDataManager::PetInventoryInfo2ItemInfo(Record(8, ClassID), Stopped);
        EXPECT_TRUE(Stopped.Name.IsEmpty()) << ClassID;
        EXPECT_EQ(Stopped.ServerID, 0) << ClassID;
        EXPECT_EQ(Stopped.ClassID, 0) << ClassID;
        EXPECT_EQ(Stopped.RefineryOp1, 0) << ClassID;
        EXPECT_EQ(Stopped.Price, 0) << ClassID;
    }
}

TEST_F(FSmallTablesTest, MarketItemsAreNamedWithTheirEnchantAndMerchantsReplacedById)
{
    GQvItemData->SetItemData(10, ItemRow(TEXT("Sword")));
    ItemSlotRecord Enchanted = Record(1, 10);
    Enchanted.Enchanted = 3;
    Data->AddPrivateMarketItemInfo(Enchanted);
    Data->AddPrivateMarketItemInfo(Record(2, 10));
    // The enchantment is put before the name when it is above zero: 3 gives "+3 Sword", while item
    // 2 of the same class, with none, gives the bare name.
    EXPECT_TEXT_EQ(Data->FindPriavteMarketItemName(1), TEXT("+3 Sword"));
    EXPECT_TEXT_EQ(Data->FindPriavteMarketItemName(2), TEXT("Sword"));
    EXPECT_TEXT_EQ(Data->FindPriavteMarketItemName(3), TEXT(""));
    // Server id 2 is already held, and adding it again makes the look-up answer the newer record,
    // with count 9.
    Data->AddPrivateMarketItemInfo(Record(2, 10, 9));
    EXPECT_EQ(Data->FindPriavteMarketItem(2)->ItemNum, 9);

    Data->AddPrivateMarketMerchantInfo(5, TEXT("Trader"), 1.f, 2.f, 3.f);
    // The same merchant id again replaces both the name and the location, so no part of the first
    // entry remains.
    Data->AddPrivateMarketMerchantInfo(5, TEXT("Seller"), 4.f, 5.f, 6.f);
    EXPECT_TEXT_EQ(Data->FindPrivateMarketMerchantName(5), TEXT("Seller"));
    EXPECT_EQ(Data->FindPrivateMarketMerchantLocation(5), (FVector{4.f, 5.f, 6.f}));
    // An unknown merchant is answered with an empty name and a default vector, so a caller cannot
    // tell it by the location alone from a merchant standing at the origin.
    EXPECT_TEXT_EQ(Data->FindPrivateMarketMerchantName(6), TEXT(""));
    EXPECT_EQ(Data->FindPrivateMarketMerchantLocation(6), FVector());

    // A restart empties the items and keeps the merchants.
    Data->Clear();
    EXPECT_EQ(Data->FindPriavteMarketItem(1), nullptr);
    EXPECT_TEXT_EQ(Data->FindPrivateMarketMerchantName(5), TEXT("Seller"));
    // The merchants need this call of their own, since Clear has just left them in place.
    Data->DeleteAllPrivateMarketMerchantInfo();
    EXPECT_TEXT_EQ(Data->FindPrivateMarketMerchantName(5), TEXT(""));
}

TEST_F(FSmallTablesTest, AUserGetsTheVirtualNameOfItsCursedTransformationOrItsDominionWar)
{
    // The name of a transformation is found in two steps: transformation id and level lead to an
    // NPC id, and that NPC's row holds the name. Transformation 9 at level 1 has the NPC id 0, so
    // it leads to no name.
    GQvGameData->SetNpcData(31000, FQvNpcData(TEXT("Bloodfang")));
    GQvGameData->SetTransformData(FQvTransformData{8, 2, 31000});
    GQvGameData->SetTransformData(FQvTransformData{9, 1, 0});
    GQvGameData->SetTableName(QVNAMES_DominionWarName, 81, TEXT("Ashford Knight"));
    struct FCase
    {
        INT Disguise, TransformID, TransformLevel, Castle;
        const TCHAR* Expected;
    };
    // Disguise 5 with transformation 8 gives the NPC's name although castle 81 is set too.
    // Disguise 0 ignores the same transformation and takes the castle's name. Disguise 20 gives
    // nothing although its transformation has an NPC. Disguise 19, with no NPC to name, does not
    // fall back to castle 81. Castle 82 has no name in the table.
    for (const FCase& Case : {FCase{5, 8, 2, 81, TEXT("Bloodfang")}, FCase{0, 8, 2, 81, TEXT("Ashford Knight")},
                              FCase{20, 8, 2, 0, TEXT("")}, FCase{19, 9, 1, 81, TEXT("")},
                              FCase{0, 0, 0, 82, TEXT("")}})
    {
        // The cases share the user name Anna, so a cache kept between them could answer with the
        // name of the case before.
        NCDataManager Cache;
        User Record;
        Record.DisguiseType = Case.Disguise;
        Record.TransformID = Case.TransformID;
        // The level of the transformation travels in UserValue1; together with TransformID it
        // selects the row.
        Record.UserValue1 = Case.TransformLevel;
        Record.DominionCastleID = Case.Castle;
        Cache.VirtualNameAdd(TEXT("Anna"), &Record);
        EXPECT_TEXT_EQ(Cache.VirtualNameGet(TEXT("Anna")), Case.Expected) << Case.Disguise << " " << Case.Castle;
        // The name must be readable from the user's record as well as from the cache, and the two
        // must agree.
        EXPECT_TEXT_EQ(Record.GetVirtualName(), Case.Expected);
    }
}

TEST_F(FSmallTablesTest, ClassLinesAndClassNames)
{
    EXPECT_EQ(Data->GetClassGroup(94), 10);
    EXPECT_EQ(Data->GetClassGroup(132), 123);
    EXPECT_EQ(Data->GetClassGroup(60), 0);
    TArray<INT> Mage;
    // The -1 put in beforehand must still be first afterwards: the call appends to the caller's
    // list and does not empty it.
    Mage.AddItem(-1);
    Data->GetEnableClassList(10, Mage);
    TArray<INT> Expected = ClassRange({{-1, -1}, {10, 17}, {94, 98}, {143, 146}, {166, 181}});
    EXPECT_EQ(Mage, Expected);
    TArray<INT> Fighter;
    Data->GetEnableClassList(123, Fighter);
    EXPECT_EQ(Fighter, ClassRange({{123, 123}, {125, 125}, {127, 128}, {131, 132}, {139, 142}, {148, 165}}));
    TArray<INT> Other;
    Data->GetEnableClassList(182, Other);
    // In this line just the even ids from 182 to 190 belong together, so a plain range would take
    // in five classes too many at most, and four between the ends.
    EXPECT_EQ(Other, ClassRange({{182, 182}, {184, 184}, {186, 186}, {188, 188}, {190, 190}}));

    struct FCase
    {
        INT ClassID, Expected;
    };
    // The ids stand near the edges of the numbering: 191 still has a string and 192 has none. 60
    // and 147 are gaps inside it. An id without a string gives 0, and so does -1.
    for (const FCase& Case : {FCase{0, 247}, FCase{57, 304}, FCase{60, 0}, FCase{88, 1159}, FCase{136, 1574},
                              FCase{140, 2478}, FCase{147, 0}, FCase{181, 3065}, FCase{189, 3310},
                              FCase{191, 3645}, FCase{192, 0}, FCase{-1, 0}})
        EXPECT_EQ(Data->GetClassNameSysStringIndexByClassIndex(Case.ClassID), Case.Expected) << Case.ClassID;
}

TEST_F(FSmallTablesTest, TheManorListAnswersInvalidOutsideIt)
{
    Data->AddManorInfo(3, TEXT("Ashford"));
    EXPECT_EQ(Data->GetManorCount(), 1);
    EXPECT_TEXT_EQ(Data->GetManorName(0), TEXT("Ashford"));
    EXPECT_EQ(Data->GetManorID(0), 3);
    // The two getters report a bad index differently: the name is the text "Invalid" and the id is
    // -1. With one manor, index 1 is already outside.
    EXPECT_TEXT_EQ(Data->GetManorName(-1), TEXT("Invalid"));
    EXPECT_EQ(Data->GetManorID(1), -1);
    // Clear leaves the manor list as it was; ClearManorInfo is what empties it, so a new list from
    // the server has to be preceded by that call to avoid adding to the old one.
    Data->Clear();
    EXPECT_EQ(Data->GetManorCount(), 1);
    Data->ClearManorInfo();
    EXPECT_EQ(Data->GetManorCount(), 0);
}

TEST_F(FSmallTablesTest, TutorialMarksAreStoredTopBitFirstAndClearedOnRestart)
{
    Data->TutorialListMark(0);
    // 1023 is the last mark that is stored. The marks 1024 and -1 that follow must be dropped, as
    // they would lie outside the block.
    Data->TutorialListMark(1023);
    Data->TutorialListMark(1024);
    Data->TutorialListMark(-1);
    EXPECT_NE(Data->TutorialListCheck(0), 0);
    EXPECT_EQ(Data->TutorialListCheck(1), 0);
    EXPECT_NE(Data->TutorialListCheck(1023), 0);
    EXPECT_EQ(Data->TutorialListCheck(1024), 0);
    EXPECT_EQ(Data->TutorialListCheck(-1), 0);

    BYTE Block[NCDataManager::TutorialListBytes] = {};
    // Bits are counted from the top of each byte, so 0x40 is the second bit of byte 1: 1 * 8 + 1
    // gives mark 9.
    Block[1] = 0x40;
    // Init replaces the whole block and does not merge it, so the mark 0 set earlier is gone.
    Data->TutorialListInit(Block);
    EXPECT_EQ(Data->TutorialListCheck(0), 0);
    EXPECT_NE(Data->TutorialListCheck(9), 0);
    Data->Clear();
    EXPECT_EQ(Data->TutorialListCheck(9), 0);
}

TEST_F(FSmallTablesTest, QuestDebugSwitchesSurviveARestart)
{
    // Kind -1 switches all 32 kinds together. Kind 3 is then set singly and ends at 0, which must
    // leave the other 31 on.
    Data->SetQuestDebugInfo(-1, 1);
    Data->SetQuestDebugInfo(3, 0x100);
    Data->SetQuestDebugInfo(3, 0);
    for (INT Kind = 0; Kind < 32; ++Kind)
        EXPECT_EQ(Data->IsShowQuestDebugInfo(Kind), Kind != 3) << Kind;
    // A kind past the 32 tested above is not answered with false: 33 reads as on here.
    EXPECT_TRUE(Data->IsShowQuestDebugInfo(33));
    Data->Clear();
    EXPECT_TRUE(Data->IsShowQuestDebugInfo(0));
    Data->SetQuestDebugInfo(-1, 0);
    EXPECT_FALSE(Data->IsShowQuestDebugInfo(0));
}

TEST_F(FSmallTablesTest, DominionFlagsAreLoadedOnceEachAtConstruction)
{
    GQvGameData->SetDominionData(0, FQvDominionData{1, 81, TEXT("Missing.Flag.Ashford")});
    GQvGameData->SetDominionData(1, FQvDominionData{0, 82, TEXT("Missing.Flag.Brightwater")});
    GQvGameData->SetDominionData(2, FQvDominionData{1, 83, TEXT("")});
    // Loaded first so that the pointer can be compared with what the cache falls back to.
    UTexture* Default = NWndUtil::LoadTexture(FString(TEXT("Default.BlackTexture")), 0);
    ASSERT_NE(Default, nullptr);
    // The flags are loaded by the constructor, and the fixture's cache was built before these rows
    // existed, so a new cache is needed here. Dominion 82 names a texture too, but its row starts
    // with 0 and it gets no flag.
    NCDataManager Cache;
    // A missing texture falls back to the default one.
    EXPECT_EQ(Cache.GetDominionFlagIconTex(81), Default);
    EXPECT_EQ(Cache.GetDominionFlagIconTex(82), nullptr);
    EXPECT_EQ(Cache.GetDominionFlagIconTex(83), nullptr);
}

TEST_F(FSmallTablesTest, ARestartEmptiesThePartyAndThePetInventory)
{
    auto* Member = new NCPartyMemberInfo;
    Member->SetCreatureID(1);
    Data->AddPartyMember(Member);
    Data->PetInventoryAddItem(Record(1, PetFood));
    // One call empties both groups, in contrast to the merchants, manors and quest debug switches,
    // which outlive it.
    Data->Clear();
    EXPECT_EQ(Data->GetPartyMemberCount(), 0);
    EXPECT_EQ(Data->PetInventoryGetCount(), 0);
}
