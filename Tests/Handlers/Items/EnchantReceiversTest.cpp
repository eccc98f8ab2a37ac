// The enchanting receivers, the special-item receivers and the item transformation receivers
// (crystallizing estimate, shape shifting, ensoul and extraction with their option lists, attribute
// change, upgrade system): their events with the keys in order, and the attribute stone's check of
// every candidate item.
#include "ItemHandlerTest.h"

#include "GameData/NCInventoryManager.h"
#include "GameData/NCPremiumItemManager.h"

// Plays server messages for enchanting, compounding, attributes, locking, premium items and item
// transformation, then compares what the recorder heard as text: the event number, then its keys
// in order. Most tests are tables whose rows name a receiver, the values on its stack and the
// expected line, with a null or empty expectation for a message that must raise nothing. The
// attribute stone is covered twice: its verdict code is asked for directly on hand-made records,
// then the receiver is played against an inventory that holds such records. The transformation
// tests use their own fixture, which listens for another set of events.
TEST_F(ItemHandlerTest, EnchantAndLockReceiversRaiseTheirEventsWithTheirKeysInOrder)
{
    // The 64-bit counts here are above the 32-bit range, so a receiver that narrowed them would
    // show another number: 4294967297 would become 1. ReceiveNewEnchantPushOneOK is played with 0
    // and still expects Result=1, so that key does not echo the value on the stack. A byte of 0xFF
    // in OnReceiveExLockedResult is expected as -1, which means it is read as signed.
    const struct
    {
        const TCHAR* Receiver;
        std::initializer_list<FStackValue> Values;
        // The whole recorded line, or null when nothing may be raised. The null rows are a
        // ReceiveNewEnchantFail that lacks its second value, and a chosen lock scroll that is a
        // sword or has no item data. A scroll of another etc type is different: it still raises
        // its event, with LockType=|Error|.
        const TCHAR* Expected;
    } Cases[] = {
        {TEXT("SelectItemToEnchant"), {6569}, TEXT("2860 ClassID=6569")},
        {TEXT("ReceiveEnchantResult"), {2, SwordID, SQWORD(5000000000), 7, 1, 2, 3},
         TEXT("2870 Result=2 ClassID=1 Count=|5000000000| EnchantValue=7 EnchantOption1=1 EnchantOption2=2 "
              "EnchantOption3=3")},
        {TEXT("ReceiveExPutEnchantTargetItemResult"), {3}, TEXT("2880 Result=3")},
        {TEXT("ReceiveExPutEnchantSupportItemResult"), {0}, TEXT("2881 Result=0")},
        {TEXT("ReceiveExPutEnchantScrollItemResult"), {1}, TEXT("2882 Result=1")},
        {TEXT("ReceiveExRemoveEnchantSupportItemResult"), {}, TEXT("2883")},
        {TEXT("ReceiveNewEnchantPushOneOK"), {0}, TEXT("9760 Result=1")},
        {TEXT("ReceiveNewEnchantPushOneFail"), {0}, TEXT("9770")},
        {TEXT("ReceiveNewEnchantPushTwoOK"), {0}, TEXT("9780")},
        {TEXT("ReceiveNewEnchantPushTwoFail"), {0}, TEXT("9790")},
        {TEXT("ReceiveNewEnchantRemoveOneOK"), {0}, TEXT("9800")},
        {TEXT("ReceiveNewEnchantRemoveOneFail"), {0}, TEXT("9810")},
        {TEXT("ReceiveNewEnchantRemoveTwoOK"), {0}, TEXT("9820")},
        {TEXT("ReceiveNewEnchantRemoveTwoFail"), {0}, TEXT("9830")},
        {TEXT("ReceiveNewEnchantSuccess"), {SwordID}, TEXT("9840 ItemClassID=1")},
        {TEXT("ReceiveNewEnchantFail"), {SwordID, 20}, TEXT("9850 ItemClassID=1 DeleteItemID=20")},
        {TEXT("ReceiveNewEnchantFail"), {SwordID}, nullptr},
        {TEXT("ReceiveNewEnchantRetryToPutItemsOK"), {0}, TEXT("9851")},
        {TEXT("ReceiveNewEnchantRetryToPutItemsFail"), {0}, TEXT("9852")},
        {TEXT("ReceiveAttributeEnchantResult"), {1, 1, 0, 25, 50, 2, 1},
         TEXT("2895 Result=1 IsWeapon=1 AttrType=0 BeforeAttrValue=25 AfterAttrValue=50 SuccessCount=2 FailCount=1")},
        {TEXT("ReceiveShowRemoveAttributeEnchantWnd"), {3}, TEXT("2896 Count=3")},
        {TEXT("AddRemoveAttributeEnchantItemData"), {20, SQWORD(4294967297)}, TEXT("2897 ServerID=20 Zovuz=|4294967297|")},
        {TEXT("ReceiveRemoveAttributeEnchantResult"), {1, 20, 2}, TEXT("2898 Result=1 ItemID=20 RemovedAttr=2")},
        {TEXT("OnReceiveExChooseLockedItem"), {LockScrollID}, TEXT("11000 ScrollItemClassID=9001 LockType=|Lock|")},
        {TEXT("OnReceiveExChooseLockedItem"), {UnlockScrollID}, TEXT("11000 ScrollItemClassID=9002 LockType=|Unlock|")},
        {TEXT("OnReceiveExChooseLockedItem"), {OtherScrollID}, TEXT("11000 ScrollItemClassID=9003 LockType=|Error|")},
        {TEXT("OnReceiveExChooseLockedItem"), {SwordID}, nullptr},
        {TEXT("OnReceiveExChooseLockedItem"), {UnknownID}, nullptr},
        {TEXT("OnReceiveExLockedResult"), {1, 0xFF}, TEXT("11010 Lock=1 Result=-1")},
    };
    for (const auto& Case : Cases)
    {
        // Without this a row would be compared with the events of the rows before it as well.
        Recorder.Clear();
        Play(Case.Receiver, Case.Values);
        EXPECT_TEXT_EQ(Recorder.Lines(), Case.Expected ? Lines({Case.Expected}) : TArray<FString>())
            << Utf8(Case.Receiver);
    }
}

// Each row gives a record, the stone's element flags and the stone's level, and expects one code,
// where 0 means the stone fits. The rows sit on the edges of the rules, so a limit that moves by
// one point breaks a row: at level 1 a weapon value of 24 passes and 25 is refused.
TEST_F(ItemHandlerTest, TheAttributeStoneFitsByTheItemsElementsAndTheLevelsLimits)
{
    // Type is the element the weapon already carries. Type -2 does not clash with a fire stone,
    // while type 1 does.
    const auto Weapon = [](SWORD Type, SWORD Value) {
        ItemSlotRecord Record = Item(1, SwordID);
        Record.ItemType = 0;
        Record.AttackAttributeType = Type;
        Record.AttackAttributeValue = Value;
        return Record;
    };
    // Each pair is an element index and the defence value stored there; elements not listed keep
    // the record's default. The slot defaults to one that takes attributes, so a row names a slot
    // only to test the refusal.
    const auto Armor = [](std::initializer_list<std::pair<INT, SWORD>> Defenses, SQWORD Slot = 0x400) {
        ItemSlotRecord Record = Item(2, ShirtID);
        Record.ItemType = 1;
        Record.SlotBitType = Slot;
        for (const auto& [Element, Value] : Defenses)
            Record.DefenseAttributeValues[Element] = Value;
        return Record;
    };
    // One flag per element, with a 1 at the stone's own index: index 0 for Fire, index 4 for Holy.
    constexpr INT Fire[NConsoleWnd::ElementCount] = {1, 0, 0, 0, 0, 0};
    constexpr INT Holy[NConsoleWnd::ElementCount] = {0, 0, 0, 0, 1, 0};
    // It has the shirt's class id but ItemType 2, and is refused with the same code 5 as armour in
    // slot 0x100.
    ItemSlotRecord Necklace = Item(3, ShirtID);
    Necklace.ItemType = 2;
    const struct
    {
        ItemSlotRecord Record;
        // A reference to an array of fixed length, so a row binds to Fire or Holy without a copy,
        // and an array of another length would not compile.
        const INT (&Flags)[NConsoleWnd::ElementCount];
        INT Level;
        // Code 4 is a value at or over the level's limit: weapon value 100 is refused at level 2
        // and fits at level 3. Code 2 is a weapon of another element. For armour a Fire stone is
        // measured against index 1, where 12 gives 4 at level 1, while a value at its own index 0
        // gives 1. Code 6 comes with three elements filled, and it wins over 1, since index 4 is
        // filled too in the Holy row. Code 5 covers a wrong kind or slot and levels 0 and 10.
        INT Code;
    } Cases[] = {
        {Weapon(-2, 24), Fire, 1, 0},
        {Weapon(-2, 25), Fire, 1, 4},
        {Weapon(0, 100), Fire, 2, 4},
        {Weapon(0, 100), Fire, 3, 0},
        {Weapon(1, 10), Fire, 9, 2},
        {Armor({{1, 12}}), Fire, 1, 4},
        {Armor({{0, 5}}), Fire, 1, 1},
        {Armor({{0, 60}, {2, 60}, {4, 60}}), Holy, 3, 6},
        {Armor({{0, 60}, {2, 60}}), Holy, 3, 0},
        {Armor({}, 0x100), Fire, 1, 5},
        {Necklace, Fire, 1, 5},
        {Weapon(-2, 0), Fire, 0, 5},
        {Weapon(-2, 0), Fire, 10, 5},
    };
    // A failing row prints its whole record and level, since the rows have no names.
    for (const auto& Case : Cases)
        EXPECT_EQ(NConsoleWnd::AvailableAttributeEnchantItem(Case.Record, Case.Flags, Case.Level), Case.Code)
            << Utf8(NCItemRecordText::Write(Case.Record)) << " level " << Case.Level;
}

// Of the four candidates sent, two raise a candidate event. The shield sits in slot 0x100, which
// takes no attributes, and id 99 is not held; both are passed over without an event. The worn
// shirt is still offered, so being equipped does not rule an item out.
TEST_F(ItemHandlerTest, AStoneIsOfferedForTheHeldCandidatesThatTakeAttributes)
{
    ItemSlotRecord Sword = Item(20, SwordID);
    Sword.ItemType = 0;
    ItemSlotRecord Worn = Item(21, ShirtID);
    Worn.ItemType = 1;
    Worn.SlotBitType = 0x400;
    Worn.Equipped = 1;
    ItemSlotRecord Shield = Item(22, ShieldID);
    Shield.ItemType = 1;
    Shield.SlotBitType = 0x100;
    // The items go straight into the manager instead of through AddInventoryItem, so no inventory
    // event gets in front of the expected lines.
    for (const ItemSlotRecord& Held : {Sword, Worn, Shield})
        Console->GetInventoryManager()->AddItem(Held);
    // The order is class id, stone count, six element flags, stone level, number of candidates,
    // then their server ids. Here that is a level 1 fire stone with 4 candidates: 20, 21, 22 and
    // 99.
    Play(TEXT("SelectItemToAttributeEnchant"), {9546, SQWORD(3000000000), 1, 0, 0, 0, 0, 0, 1, 4, 20, 21, 22, 99});
    EXPECT_TEXT_EQ(Recorder.Lines(), Lines({Line(2893, TEXT("ClassID=9546 ItemCount=|3000000000|")),
                                            Line(2894, Keys(Sword) + TEXT(" Ispossible=0")),
                                            Line(2894, Keys(Worn) + TEXT(" Ispossible=0"))}));
}

TEST_F(ItemHandlerTest, PremiumItemsGoToTheirManager)
{
    // The count of 1 checked below depends on the list starting out empty.
    Play(TEXT("InitializePremiumItemList"), {});
    // The first two values are the low and high halves of the 64-bit id: 5 and 1 give 1 * 2^32 +
    // 5, which is 0x100000005.
    Play(TEXT("AddPremiumItem"), {5, 1, 0, ZovuzID, 7, 0, TEXT("Shop")});
    EXPECT_EQ(NCPremiumItemManager::GetObjPtr()->GetCount(), 1);
    SQWORD DBID = 0;
    INT ClassID = 0;
    SQWORD Amount = 0;
    // The three variables are filled by reference and start at 0, so the values checked next must
    // come from the manager's entry at index 0.
    Console->RequestWithDrawItemInfo(0, DBID, ClassID, Amount);
    EXPECT_EQ(DBID, 0x100000005LL);
    EXPECT_EQ(ClassID, ZovuzID);
    EXPECT_EQ(Amount, 7);
    Play(TEXT("ShowPremiumItemAlarm"), {});
    // The alarm is the sole event expected, so filling the list raises none of the events listened
    // for.
    EXPECT_TEXT_EQ(Recorder.Lines(), Lines({Line(3460)}));
}

namespace
{
// Adds the transformation events to what a test can hear; the item data and the record helpers
// come from the base fixture.
class ItemTransformTest : public ItemHandlerTest
{
protected:
    void SetUp() override
    {
        // The base set-up has to run first, because it makes its own Listen call and registers the
        // items.
        ItemHandlerTest::SetUp();
        Recorder.Listen({5140, 5141, 5142, 5730, 5731, 5732, 5733, 9260, 9280, 9290, 9300, 10060, 10061, 10062, 10063,
                         10190, 10191});
    }
};
}

TEST_F(ItemTransformTest, ReceiversRaiseTheirEventsWithTheirKeysInOrder)
{
    // Each row lists the lines it expects, and an empty list means no event. The probability
    // arrives as text and is written with six decimals, so "12.5" becomes 12.500000. The upgrade
    // system's flag and result are read as signed 16-bit values: 0xFFFE is 65534 - 65536 = -2.
    // ResultID 70123 does not fit in 16 bits and must arrive whole.
    PlayCases({
        {TEXT("ExGetCrystalizingEstimation"), {1463, 12, TEXT("12.5")},
         {TEXT("5140 ItemID=1463 CrystalCnt=12 Probability=12.500000")}},
        {TEXT("ExGetCrystalizingEstimationEnd"), {}, {TEXT("5141")}},
        {TEXT("ExGetCrystalizingFail"), {}, {TEXT("5142")}},
        {TEXT("OnChoose_Shape_Shifting_Item"), {1, 2, 9400}, {TEXT("9260 ShapeType=1 ShapeShiftingType=2 ClassID=9400")}},
        {TEXT("OnShape_Shifting_Result"), {1, 9400, 9401, 3600},
         {TEXT("9280 Result=1 WeaponClassID=9400 LookWeaponClassID=9401 CurrentPeriod=3600")}},
        {TEXT("OnPut_Shape_Shifting_Target_Item_Result"), {1, SQWORD(3000000000)},
         {TEXT("9290 Result=1 Zovuz=|3000000000|")}},
        {TEXT("OnPut_Shape_Shifting_Extraction_Item_Result"), {0}, {TEXT("9300 Result=0")}},
        {TEXT("ReceiveEnsoulWndShow"), {}, {TEXT("10060")}},
        {TEXT("ReceiveShowEnSoulExtraction"), {}, {TEXT("10062")}},
        {TEXT("OnChangeAttributeItemListStart"), {3, 1}, {TEXT("5730 groupID=3")}},
        {TEXT("OnChangeAttributeItemDetail"), {0, 20, 0, 0, 150, -5},
         {TEXT("5732 attr_fire=0 attr_water=20 attr_wind=0 attr_earth=0 attr_holy=150 attr_unholy=-5")}},
        {TEXT("OnChangeAttributeItemResult"), {1}, {TEXT("5733 result=1")}},
        {TEXT("OnReceiveExShowUpgradeSystem"), {1}, {TEXT("10190 Flag=1")}},
        {TEXT("OnReceiveExShowUpgradeSystem"), {0xFFFE}, {TEXT("10190 Flag=-2")}},
        {TEXT("OnReceiveExUpgradeSystemResult"), {0xFFFF, 70123}, {TEXT("10191 Result=-1 ResultID=70123")}},
        // Short messages raise nothing.
        {TEXT("OnShape_Shifting_Result"), {1, 9400, 9401}, {}},
        {TEXT("ExGetCrystalizingEstimation"), {1463, 12}, {}},
    });
}

TEST_F(ItemTransformTest, EnsoulResultsCarryTheOptionListsOfBothSlotKindsOnlyWhenTheyQualify)
{
    // After the result come a count and its option ids for the first slot kind, then the same for
    // the second: 1, 2, 11, 12, 0 is two options and then none. Results 1 and 2 read the lists; 0
    // and -1 raise the bare result even when lists follow. In the refused rows a count of 3 has
    // two values behind it, the second count is missing, or a count is -1. The message is then
    // dropped whole, without even its result.
    PlayCases({
        {TEXT("ReceiveEnsoulResult"), {1, 2, 11, 12, 0},
         {TEXT("10061 Result=1 EnsoulOptionNum_1=2 EnsoulOptionID_1_1=11 EnsoulOptionID_1_2=12 EnsoulOptionNum_2=0")}},
        {TEXT("ReceiveEnsoulResult"), {2, 0, 1, 31}, {TEXT("10061 Result=2 EnsoulOptionNum_1=0 EnsoulOptionNum_2=1 "
                                                           "EnsoulOptionID_2_1=31")}},
        {TEXT("ReceiveEnsoulResult"), {0, 2, 11, 12, 0}, {TEXT("10061 Result=0")}},
        {TEXT("ReceiveEnsoulResult"), {-1}, {TEXT("10061 Result=-1")}},
        {TEXT("ReceiveEnSoulExtractionResult"), {1, 1, 11, 0},
         {TEXT("10063 ExtractionResult=1 EnsoulOptionNum_1=1 EnsoulOptionID_1_1=11 EnsoulOptionNum_2=0")}},
        {TEXT("ReceiveEnSoulExtractionResult"), {0}, {TEXT("10063 ExtractionResult=0")}},
        // Counts beyond the values that follow, or missing, make the message invalid.
        {TEXT("ReceiveEnsoulResult"), {1, 3, 11, 12}, {}},
        {TEXT("ReceiveEnsoulResult"), {1, 1, 11}, {}},
        {TEXT("ReceiveEnSoulExtractionResult"), {1, -1, 0}, {}},
    });
}

TEST_F(ItemTransformTest, AnAttributeListOfNoItemsTellsThePlayerAndCancelsTheChange)
{
    // The notice to the player is a system message, not an item event, so it is recorded
    // separately.
    ListenMessages({3669});
    // The second value is the number of items. With 0 the start event stays away, and the player
    // gets message 3669 while a cancel request goes to the server.
    Play(TEXT("OnChangeAttributeItemListStart"), {3, 0});
    EXPECT_EQ(Recorder.Params(5730).Num(), 0);
    EXPECT_EQ(ShownMessages(), TArray<INT>({3669}));
    EXPECT_TEXT_EQ(Requests(), Lines({TEXT("RequestChangeAttributeCancel")}));

    ItemSlotRecord Sword = Item(5100, SwordID);
    Recorder.Clear();
    Play(TEXT("OnChangeAttributeItemListAdd"), {AsValue(Sword)});
    // This item has no game data, so it is skipped and the sword's line stands alone.
    Play(TEXT("OnChangeAttributeItemListAdd"), {AsValue(Item(5101, UnknownID))});
    EXPECT_TEXT_EQ(Recorder.Lines(), Lines({Line(5731, Keys(Sword))}));
}
