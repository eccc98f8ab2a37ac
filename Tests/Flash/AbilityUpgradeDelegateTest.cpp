// The ability-point and item-upgrade windows' callback sets: their names in order, the requests
// and the packet they send, the ability rows found round the table from the last find, the
// upgrades and upgradable items, and the tooltip of an upgrade's result.
#include "WindowDelegateTest.h"

#include "GameData.h"
#include "GameDatabase.h"
#include "ItemData.h"
#include "UIEventRecorder.h"
#include "Flash/AbilityUpgradeGFxDelegates.h"
#include "GameData/NCInventoryManager.h"
#include "Window/UIEventIDs.h"

#include <cmath>

using Scaleform::GFx::Value;

namespace
{
// Registers both callback sets for each test and gives the helpers that make item and upgrade
// records.
class FAbilityUpgradeDelegateTest : public FWindowDelegateTest
{
protected:
    // The base set-up runs first, so that its state is ready when the two sets are registered.
    void SetUp() override
    {
        FWindowDelegateTest::SetUp();
        RegisterSet(GFxUIManager::EDHandler_AbilityWnd);
        RegisterSet(GFxUIManager::EDHandler_UpgradeSystemWnd);
    }
    // The game and item data are global, so they are cleared here to keep a test's records out of
    // the next one.
    void TearDown() override
    {
        GQvGameData->Clear();
        GQvItemData->Clear();
        FWindowDelegateTest::TearDown();
    }

    // A SecurityLock other than 0 marks an item that the upgradable list must leave out.
    static ItemSlotRecord Item(INT ServerID, INT ClassID, SWORD SecurityLock = 0)
    {
        ItemSlotRecord Record;
        Record.ServerID = ServerID;
        Record.ClassID = ClassID;
        Record.ItemNum = 1;
        Record.SecurityLock = SecurityLock;
        return Record;
    }
    // The commission is 2^53 + 1, a whole number that a double cannot hold, so a callback that
    // passed it on as a double would show another figure. The enchant value needed for the upgrade
    // is not set here and reads 0.
    static void AddUpgrade(INT ClassID)
    {
        FQvUpgradeSystemData Upgrade;
        Upgrade.UpgradeID = 4;
        Upgrade.UpgradeClassID = ClassID;
        Upgrade.Materials.AddItem(FQvUpgradeMaterial{57, 3});
        Upgrade.Commission = 9007199254740993LL;
        Upgrade.ResultClassID = 200;
        Upgrade.ResultEnchantValue = 5;
        GQvGameData->SetUpgradeSystemData(Upgrade);
    }
};
}

TEST_F(FAbilityUpgradeDelegateTest, TheSetsRegisterTheirNamesInOrder)
{
    // Whole vectors are compared, so a name that is missing, added or moved fails the test.
    EXPECT_EQ(SetNames(GFxUIManager::EDHandler_AbilityWnd),
              std::vector<std::string>({"GetAbilityItem", "RequestAbilityList", "RequestAbilityApply",
                                        "RequestChangeAbilityPoint", "RequestResetAbilityPoint",
                                        "RequestAbilityWndOpen", "RequestAbilityWndClose"}));
    EXPECT_EQ(SetNames(GFxUIManager::EDHandler_UpgradeSystemWnd),
              std::vector<std::string>({"GetUpgradableItemList", "GetUpgradeSystemData", "RequestUpgradeItem",
                                        "ShowUpgradeResultItemToolTip"}));
}

TEST_F(FAbilityUpgradeDelegateTest, RequestsSendTheirValuesAndBadArgumentsSendNothing)
{
    // RequestAbilityApply sends up to three arrays, each behind its length: {1,2}, {} and
    // {3,4,5,6} give 2|1|2|0|4|3|4|5|6. An argument that is no array is left out and a fourth
    // array is ignored. One array of odd length, or no numbers at all, stops the request.
    const struct
    {
        const char* Name;
        std::vector<Value> Args;
        // An empty list means nothing may be sent. RequestUpgradeItem takes exactly two numbers
        // and sends them as int32, low byte first: 258 is 2,1,0,0 and -1 is four times 255. NaN is
        // refused.
        TArray<FString> Sent;
    } Cases[] = {
        {"RequestAbilityList", {}, {TEXT("RequestAbilityList")}},
        {"RequestChangeAbilityPoint", {}, {TEXT("RequestChangeAbilityPoint")}},
        {"RequestResetAbilityPoint", {}, {TEXT("RequestResetAbilityPoint")}},
        {"RequestAbilityWndOpen", {}, {TEXT("RequestAbilityWndOpen")}},
        {"RequestAbilityWndClose", {Value(1)}, {TEXT("RequestAbilityWndClose")}},
        {"RequestAbilityApply", {Ints({1, 2}), Ints({}), Ints({3, 4, 5, 6})}, {TEXT("RequestAbilityApply 2|1|2|0|4|3|4|5|6")}},
        {"RequestAbilityApply", {Ints({1, 2}), Value(TEXT("x"))}, {TEXT("RequestAbilityApply 2|1|2")}},
        {"RequestAbilityApply", {Value(3), Ints({7, 8})}, {TEXT("RequestAbilityApply 2|7|8")}},
        {"RequestAbilityApply", {Ints({1, 2}), Ints({3, 4, 5})}, {}},
        {"RequestAbilityApply", {Ints({}), Ints({})}, {}},
        {"RequestAbilityApply", {}, {}},
        {"RequestAbilityApply", {Ints({1, 2}), Ints({}), Ints({}), Ints({9, 9})}, {TEXT("RequestAbilityApply 2|1|2|0|0")}},
        {"RequestUpgradeItem", {Value(258), Value(-1)}, {TEXT("RequestUpgradeSystem #2,1,0,0,255,255,255,255")}},
        {"RequestUpgradeItem", {Value(1), Value(2), Value(3)}, {}},
        {"RequestUpgradeItem", {Value(1)}, {}},
        {"RequestUpgradeItem", {Value(1), Value(std::nan(""))}, {}},
    };
    // The number of arguments is printed too, because many cases share a name.
    for (const auto& Case : Cases)
        EXPECT_TEXT_EQ(SentBy(Case.Name, Case.Args), Case.Sent) << Case.Name << " " << Case.Args.size();

    // The length of two is even, so it is the string element that stops the request; "2" is not
    // turned into a number.
    Value Mixed = Ints({1});
    Mixed.PushBack(Value(TEXT("2")));
    EXPECT_TEXT_EQ(SentBy("RequestAbilityApply", {Mixed}), TArray<FString>());
}

TEST_F(FAbilityUpgradeDelegateTest, AbilityCellsAreFoundRoundTheTableFromTheLastFind)
{
    // Without a table the answer is "none", not the "Undefined" of a search that finds no row.
    EXPECT_TEXT_EQ(Call("GetAbilityItem", {Value(1), Value(2), Value(3)}), FString(TEXT("none")));
    // The table as the loader reads it from the game data folder.
    ASSERT_EQ(QvGDB::GetGameDataBase().ImportTable(
                  TEXT("Ability"),
                  TEXT("Type:d\tDepth:d\tColumn:d\tSkillID:d\tSkillLev:d\tRequireSkillID:d\tRequireCount:d\tName:s\t")
                  TEXT("Icon:s\tIconPanel:s\tLevelDesc:m\n")
                  TEXT("1\t2\t3\t101\t1\t0\t0\tMight\tIcon.Might\tIcon.Panel\t+1,+2\n")
                  TEXT("1\t2\t4\t102\t1\t101\t3\tMight\tIcon.Might\tIcon.Panel\t+1,+2\n")
                  TEXT("1\t2\t3\t103\t2\t0\t0\tMight\tIcon.Might\tIcon.Panel\t+1,+2\n"),
                  TEXT("Ability.tsv")),
              3);
    const auto Found = [this](INT Column) { return Call("GetAbilityItem", {Value(1), Value(2), Value(Column)}); };
    // The table's "+1,+2" is expected as an array of two texts.
    const auto Row = [](INT SkillID, INT Level, INT Required, INT Count) {
        return FString::Printf(TEXT("{AbilityID=%d,AbilityLev=%d,RequireAbilityID=%d,RequireCount=%d,Name=Might,")
                               TEXT("Icon=Icon.Might,IconPanel=Icon.Panel,LevelDesc={[0]=+1[1]=+2}}"),
                               SkillID, Level, Required, Count);
    };
    // This find leaves the search at the second row. Column 3 then meets the third row (103)
    // before it would come round to the first (101).
    EXPECT_TEXT_EQ(Found(4), Row(102, 1, 101, 3));
    EXPECT_TEXT_EQ(Found(3), Row(103, 2, 0, 0));
    // The search starts at the row last found, not after it, so asking again gives 103 again and
    // not 101.
    EXPECT_TEXT_EQ(Found(3), Row(103, 2, 0, 0));
    // No row has column 9; the search ends after going round, and later calls still find their
    // rows.
    EXPECT_TEXT_EQ(Found(9), FString(TEXT("Undefined")));
    EXPECT_TEXT_EQ(Found(4), Row(102, 1, 101, 3));
    EXPECT_TEXT_EQ(Call("GetAbilityItem", {Value(1), Value(2)}), FString(TEXT("none")));
}

TEST_F(FAbilityUpgradeDelegateTest, UpgradesAndUpgradableItems)
{
    AddUpgrade(100);
    const FString Upgrade = TEXT("{upgradeID=4,upgradeClassID=100,upgradeEnchantValue=0,")
                            TEXT("upgradeMaterials={[0]={itemClassID=57,itemCount=3}},commissionZovuz=9007199254740993,")
                            TEXT("resultClassID=200,resultEnchantValue=5}");
    // An upgrade is found by class and enchant value together: 100 with 0 matches, 100 with 1 does
    // not. One argument or three give the empty object.
    EXPECT_TEXT_EQ(Call("GetUpgradeSystemData", {Value(100), Value(0)}), Upgrade);
    EXPECT_TEXT_EQ(Call("GetUpgradeSystemData", {Value(100), Value(1)}), FString(TEXT("{}")));
    EXPECT_TEXT_EQ(Call("GetUpgradeSystemData", {Value(100)}), FString(TEXT("{}")));
    EXPECT_TEXT_EQ(Call("GetUpgradeSystemData", {Value(100), Value(0), Value(0)}), FString(TEXT("{}")));

    NCInventoryManager* Inventory = Console->GetInventoryManager();
    // The quest item is added first but listed last. Item 3 is locked and class 101 has no
    // upgrade, so the server ids 2 and 1 remain.
    Inventory->AddQuestItem(Item(1, 100));
    Inventory->AddInvenItem(Item(2, 100));
    Inventory->AddInvenItem(Item(3, 100, 1));
    Inventory->AddInvenItem(Item(4, 101));
    EXPECT_TEXT_EQ(Call("GetUpgradableItemList"), FString(TEXT("{[0]=2[1]=1}")));
}

TEST_F(FAbilityUpgradeDelegateTest, TheResultTooltipCarriesTheHeldItemsOptions)
{
    // Both classes need item data: 100 is the held item and 200 the result of the upgrade.
    FQvItemDataBase Sword;
    Sword.ItemKind = QVITEM_Weapon;
    Sword.Name = TEXT("Sword");
    GQvItemData->SetItemData(200, Sword);
    GQvItemData->SetItemData(100, Sword);
    ItemSlotRecord Held = Item(2, 100);
    Held.RefineryOp1 = 77;
    Console->GetInventoryManager()->AddInvenItem(Held);
    // Must listen before the first call, or that event would not be counted.
    FUIEventRecorder Events;
    Events.Listen({TooltipRequestEvent});

    const auto Show = [this](std::vector<Value> Args) { Call("ShowUpgradeResultItemToolTip", Args); };
    // The fifth argument is the server id of the held item, the sixth the class of the result and
    // the seventh its enchant value.
    Show({Value(1), Value(2), Value(3), Value(4), Value(2), Value(200), Value(5), Value(TEXT("Inventory"))});
    ASSERT_EQ(Events.Count(TooltipRequestEvent), 1);
    const FString Request = Events.Params(TooltipRequestEvent)[0];
    // The enchant value comes from the call and the refinery option from the held item, so the
    // tooltip joins the two.
    EXPECT_NE(Request.InStr(TEXT("Enchanted=5")), INDEX_NONE) << Utf8(Request);
    EXPECT_NE(Request.InStr(TEXT("RefineryOp1=77")), INDEX_NONE) << Utf8(Request);

    // Four calls that must raise no event: server id 0, server id 9 which is not held, class 201
    // without item data, and seven arguments where eight are needed. The count therefore stays at
    // 1.
    Show({Value(1), Value(2), Value(3), Value(4), Value(0), Value(200), Value(5), Value(TEXT("Inventory"))});
    Show({Value(1), Value(2), Value(3), Value(4), Value(9), Value(200), Value(5), Value(TEXT("Inventory"))});
    Show({Value(1), Value(2), Value(3), Value(4), Value(2), Value(201), Value(5), Value(TEXT("Inventory"))});
    Show({Value(1), Value(2), Value(3), Value(4), Value(2), Value(200), Value(5)});
    EXPECT_EQ(Events.Count(TooltipRequestEvent), 1);
}
