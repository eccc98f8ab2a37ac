// The console's own services join the shortcut bar to the item, skill and recipe handlers and to
// the macros: what a slot holds and what using it sends.
#include "../HandlerTest.h"

#include "ItemData.h"
#include "ItemRecords.h"
#include "GameData/NCInventoryManager.h"
#include "Handlers/NCMacroGameServices.h"
#include "Handlers/NCShortcutItemManager.h"

// Checks the console's built-in services, without a recorder in their place, so using a slot ends
// in a real entry in the request list. SetUp defines the potion, puts it in the inventory and only
// then fills slot 13 with it, because an item slot finds its item by server id. Macros reach the
// bar through GetMacroGameServices.
class ConsoleGameServicesTest : public HandlerTest
{
protected:
    static constexpr INT Potion = 1060;
    static constexpr INT PotionServerID = 5001;
    static constexpr INT RecipeID = 31;

    void SetUp() override
    {
        HandlerTest::SetUp();
        FQvItemDataBase Data;
        Data.Name = TEXT("Restorative");
        Data.ConsumeType = 2;
        GQvItemData->SetItemData(Potion, Data);
        ItemSlotRecord Record;
        Record.ServerID = PotionServerID;
        Record.ClassID = Potion;
        Record.ItemType = 5;
        Record.ItemNum = 40;
        Console->GetInventoryManager()->AddItem(Record);
        // Type 1 is an item and the 1 after the server id names the player as its holder. Slot 13
        // is page 1, position 1: 1 * 12 + 1.
        Play(TEXT("AddShortCutItem"), {1, 13, PotionServerID, 1, -1, 0, 0, 0, 0, 0});
    }
};

TEST_F(ConsoleGameServicesTest, MacrosSeeTheBarsSlotsAndUseThemThroughTheConsole)
{
    NCMacroGameServices* Game = Console->GetMacroGameServices();
    ASSERT_NE(Game, nullptr);
    INT Type = 0;
    INT ClassID = 0;
    // The slot is asked for by page and position and answers with the class id, 1060. Position 2
    // is empty and gives false.
    ASSERT_TRUE(Game->GetShortcutSlot(1, 1, Type, ClassID));
    EXPECT_EQ(Type, 1);
    EXPECT_EQ(ClassID, Potion);
    EXPECT_FALSE(Game->GetShortcutSlot(1, 2, Type, ClassID));

    Game->UseShortcut(13, 0, 0);
    // Using the slot sends the server id of the held item, 5001, not its class id.
    EXPECT_EQ(Requests(), Lines({TEXT("RequestUseItem 5001|0")}));

    Game->SetShortcutPage(3);
    EXPECT_EQ(Console->GetShortcutItemManager()->GetShortcutPage(), 3);
    Game->SetReservedShortcutItemNo(13);
    EXPECT_EQ(Game->GetReservedShortcutItemNo(), 13);
}

TEST_F(ConsoleGameServicesTest, ARecipeSlotAsksForTheRecipesInformation)
{
    // Four values are enough for a recipe slot; its id, 31, goes out unchanged in the request.
    Play(TEXT("AddShortCutItem"), {5, 14, RecipeID, 1});
    Console->UseShortcut(14, 0, 0);
    EXPECT_EQ(Requests(), Lines({TEXT("RequestRecipeItemMakeInfo 31")}));
}
