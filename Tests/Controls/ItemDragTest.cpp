// Items dragged between windows through the console's routing: the scripts of the windows passed
// over and dropped on hear of the item, the source hears where it went, and the frame window the
// drag is over shows its drag-over picture until the drag leaves it.
#include "ControlsTest.h"

#include "Flash/UGFxValue.h"
#include "ItemWindows/NCItem.h"

namespace
{
constexpr const TCHAR* DragOverTexture = TEXT("Default.Icon.WhiteTexture");

class ItemDragTest : public ControlsTest
{
protected:
    void SetUp() override
    {
        ControlsTest::SetUp();
        Bag = AddFrame(TEXT("Bag"), NewScript(), 100.f, 100.f, 200.f, 100.f);
        Box = AddFrame(TEXT("Box"), NewScript(), 400.f, 100.f, 200.f, 100.f);
        Box->SetDragOverTexture(DragOverTexture);
        Slot = AddPane(Bag, TEXT("Slot"));
        Pane = AddPane(Box, TEXT("Pane"));
        Item = new NCItem;
        Item->Name = TEXT("Lantern");
    }
    void TearDown() override
    {
        delete Item;
        ControlsTest::TearDown();
    }

    // A plain window at (10, 10) of the frame, 50 x 50.
    static NCWnd* AddPane(NCWindowBase* Frame, const TCHAR* Name)
    {
        auto* Pane = new NCWnd;
        NameAsLoaded(Pane, Name, Frame);
        Pane->SetPosition(10.f, 10.f, 50.f, 50.f);
        EXPECT_NE(Frame->RegisterChildWindow(Pane, NCWS_Shown), nullptr);
        return Pane;
    }

    // Picks Dragged up in the bag's slot and carries it over the box's pane with the button held.
    void DragFromSlotToPane(UObject* Dragged)
    {
        Press(120, 120);
        Console->SetDragDropState(1, Dragged, nullptr, Slot);
        MoveTo(121, 121, 1);
        MoveTo(420, 120, 1);
    }

    UBOOL IsDragOverShown()
    {
        for (const FString& Tile : PaintedTiles())
            if (Tile.InStr(FString(DragOverTexture) + TEXT(" 400 100 200 100")) == 0)
                return 1;
        return 0;
    }

    NCControlsTestFrame* Bag = nullptr;
    NCControlsTestFrame* Box = nullptr;
    NCWnd* Slot = nullptr;
    NCWnd* Pane = nullptr;
    NCItem* Item = nullptr;
};
}

TEST_F(ItemDragTest, AnItemDroppedOnAnotherFrameReachesBothScriptsAndItsDragOverPictureComesAndGoes)
{
    EXPECT_FALSE(IsDragOverShown());
    Journal().Empty();
    DragFromSlotToPane(Item);
    EXPECT_TEXT_EQ(Journal(), Lines({TEXT("OnDragItemEnd Slot"), TEXT("OnDragItemStart Pane Lantern")}));
    EXPECT_TRUE(IsDragOverShown());

    Journal().Empty();
    Release(420, 120);
    EXPECT_TEXT_EQ(Journal(), Lines({TEXT("OnDropItem Pane Lantern 420 120"),
                                     TEXT("OnDropItemWithHandle Pane Lantern 420 120"),
                                     TEXT("OnDragItemEnd Pane"), TEXT("OnDropItemSource Pane Lantern")}));
    EXPECT_FALSE(IsDragOverShown());
    EXPECT_EQ(Console->GetDragDropState(nullptr, nullptr), NConsoleWnd::DDS_None);
}

TEST_F(ItemDragTest, AnItemNobodyTakesIsReportedToItsSourceAsDroppedOnTheConsole)
{
    Press(120, 120);
    Console->SetDragDropState(1, Item, nullptr, Slot);
    MoveTo(121, 121, 1);
    Journal().Empty();
    Release(700, 600);
    EXPECT_TEXT_EQ(Journal(), Lines({TEXT("OnDropItemSource Console Lantern"), TEXT("OnDragItemEnd Slot")}))
        << "the end of the drag ends the drag-over of the window last passed over";
}

// Carried over the box and let go, with no move in between, where no window takes it: the box
// stops showing its drag-over picture and its pane hears that the drag ended.
TEST_F(ItemDragTest, AnItemLetGoWhereNobodyTakesItEndsTheDragOverOfTheWindowLastPassedOver)
{
    DragFromSlotToPane(Item);
    ASSERT_TRUE(IsDragOverShown());
    Journal().Empty();
    Release(700, 600);
    EXPECT_FALSE(IsDragOverShown());
    EXPECT_TEXT_EQ(Journal(), Lines({TEXT("OnDropItemSource Console Lantern"), TEXT("OnDragItemEnd Pane")}));
}

// A Flash value holding an item is read as the item; any other object dragged raises no item event.
TEST_F(ItemDragTest, AFlashItemIsReadFromItsValueAndOtherObjectsRaiseNoItemEvents)
{
    auto* FlashItem = new (UObject::GetTransientPackage()) UGFxValue;
    *FlashItem->GetValue() = Scaleform::GFx::Value::CreateObject();
    FlashItem->GetValue()->SetMember("Name", Scaleform::GFx::Value(TEXT("Torch")));
    DragFromSlotToPane(FlashItem);
    Journal().Empty();
    Release(420, 120);
    EXPECT_TEXT_EQ(Journal(), Lines({TEXT("OnDropItem Pane Torch 420 120"),
                                     TEXT("OnDropItemWithHandle Pane Torch 420 120"),
                                     TEXT("OnDragItemEnd Pane"), TEXT("OnDropItemSource Pane Torch")}));
    delete FlashItem;

    auto* Other = new NCWnd;
    DragFromSlotToPane(Other);
    EXPECT_TRUE(IsDragOverShown()) << "the drag-over mark does not depend on what is dragged";
    Journal().Empty();
    Release(420, 120);
    EXPECT_TEXT_EQ(Journal(), Lines({TEXT("OnDragItemEnd Pane")}));
    delete Other;
}
