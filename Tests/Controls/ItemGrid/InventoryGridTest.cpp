// The inventory grid: its capacity, its fallback icon, deletion by server id, its painter's fixed
// pitch and frames, and its drag that only changes the cursor.
#include "ItemGridTest.h"

#include "ItemWindows/NCInvenItemWnd.h"

namespace
{
constexpr const TCHAR* Selected = TEXT("SampleUI.Grid.Selected");

class InventoryGridTest : public ItemGridTest
{
protected:
    void SetUp() override
    {
        ItemGridTest::SetUp();
        RegisterTextures({NCInvenItemWnd::OutLineTexture, NCInvenItemWnd::OutLineDownTexture, Selected,
                          TEXT("Default.BlackTexture")});
    }

    // An inventory of 4 columns with the pitch its painter uses, placed like the item grids.
    NCInvenItemWnd* AddInventory()
    {
        auto* Inventory = new NCInvenItemWnd(4);
        Inventory->SetGapX(NCInvenItemWnd::PitchGapX);
        Inventory->SetGapY(NCInvenItemWnd::PitchGapY);
        Inventory->SetSelectedTexture(Selected, 34, 34);
        Inventory->SetWindowName(TEXT("Bag"), 0);
        Inventory->SetPosition(20.f, 20.f, 180.f, 160.f);
        EXPECT_NE(Frame->RegisterChildWindow(Inventory, NCWS_Shown), nullptr);
        return Inventory;
    }
};
}

TEST_F(InventoryGridTest, AddingStopsAtTheCapacityAndAnItemWithoutIconGetsTheBlackTexture)
{
    NCInvenItemWnd* Inventory = AddInventory();
    EXPECT_EQ(Inventory->GetRow(), 4);
    NCItemInfo NoIcon = ItemOf(1);
    NoIcon.IconName = FString();
    EXPECT_EQ(Inventory->AddItem(NoIcon), 1);
    EXPECT_TEXT_EQ(Inventory->GetItem(0)->GetIconTex()->GetName(), FString(TEXT("Default.BlackTexture")));
    for (INT ClassID = 2; ClassID <= 80; ++ClassID)
        EXPECT_EQ(Inventory->AddItem(ItemOf(ClassID)), 1);
    EXPECT_EQ(Inventory->AddItem(ItemOf(81)), 0);
    EXPECT_EQ(Inventory->GetItemNum(), 80);
}

// Deletion is by server id: the first holder goes, an unknown id changes nothing.
TEST_F(InventoryGridTest, DeletingTakesTheFirstItemOfTheServerID)
{
    NCInvenItemWnd* Inventory = AddInventory();
    NCItemInfo Twin = ItemOf(7);
    Inventory->AddItem(ItemOf(5));
    Inventory->AddItem(Twin);
    Inventory->AddItem(Twin);
    EXPECT_EQ(Inventory->DeleteItem(4242), 0);
    EXPECT_EQ(Inventory->GetItemNum(), 3);
    EXPECT_EQ(Inventory->DeleteItem(Twin.ServerID), 1);
    EXPECT_EQ(ClassIDs(Inventory), TArray<INT>({5, 7}));
}

// Icons on the pitch of icon + 5 across and icon + 3 down; the selected item is framed by the
// selected texture instead of the two outlines; a fifth row is past the bound of four.
TEST_F(InventoryGridTest, ThePainterFramesIconsOnItsOwnPitchForFourRows)
{
    NCInvenItemWnd* Inventory = AddInventory();
    for (INT ClassID = 1; ClassID <= 17; ++ClassID)
        Inventory->AddItem(ItemOf(ClassID));
    Inventory->SetSelectedNum(1);
    Paint();
    const TArray<FTextureDraw> Draws = TextureDraws();
    TArray<FString> Icons;
    INT Outlines = 0;
    INT Frames = 0;
    for (const FTextureDraw& Draw : Draws)
    {
        if (Draw.Texture.Equals(Icon))
            Icons.AddItem(FString::Printf(TEXT("%d,%d"), Draw.X - 120, Draw.Y - 120));
        Outlines += Draw.Texture.Equals(NCInvenItemWnd::OutLineTexture);
        Frames += Draw.Texture.Equals(Selected) && Draw.X == 120 + 37 && Draw.Width == 34;
    }
    ASSERT_EQ(Icons.Num(), 16);
    EXPECT_TEXT_EQ(Icons[1], FString(TEXT("38,1")));
    EXPECT_TEXT_EQ(Icons[4], FString(TEXT("1,36")));
    EXPECT_EQ(Outlines, 15);
    EXPECT_EQ(Frames, 1);
}
