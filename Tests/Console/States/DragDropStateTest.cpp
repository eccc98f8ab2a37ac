// The console's drag-and-drop state: the cursor of a drag and of a whole stack's drag, the
// dragged item's tooltip, and a drag that ends with the window it carries.
#include "StatesTest.h"

#include "HostConsole.h"
#include "TestWindows.h"
#include "Texture.h"
#include "TextureRegistry.h"
#include "WinCursor.h"
#include "Binding/ScriptStructsControl.h"
#include "ItemWindows/NCItem.h"
#include "Window/TooltipInfo.h"

#include <memory>

namespace
{
// 4 x 4 DXT1 blocks: an item icon whose second pixel is transparent, and an opaque red picture.
const TArray<BYTE> DragIconBlock = {0x1F, 0x00, 0x00, 0xF8, 0x0E, 0x00, 0x00, 0x00};
const TArray<BYTE> RedBlock = {0x00, 0xF8, 0x1F, 0x00, 0, 0, 0, 0};
}

class DragDropStateTest : public StatesTest
{
protected:
    // The second pixel of the colour cursor shown for the drag.
    FColor DragCursorPixel() const
    {
        const FWin32Cursor* Cursor = Win32Stub_GetCursor(Console->GetVirtualWndMain()->GetColorCursor());
        return Cursor ? Cursor->Image.At(1, 0) : FColor(1, 2, 3, 4);
    }
};

// A whole stack is dragged with the root window's drag texture over the item's icon, and its
// tooltip content, shown while dragged, is made anew afterwards; a single item keeps both as
// they are.
TEST_F(DragDropStateTest, AWholeStackCarriesTheDragTextureAndItsTooltipIsMadeAnew)
{
    // The root window takes its drag texture when it is made.
    Console->ConditionalDestroy();
    delete Console;
    RegisterEngineTexture(
        UTexture::CreateDXT(TEXT("QvUI_CH3.InventoryWnd.totalamount_ondragicon"), TEXF_DXT1, 4, 4, RedBlock));
    Console = ConstructHostConsole(Engine);
    ASSERT_EQ(Console->Init(&Engine), 1);
    std::unique_ptr<UTexture> Icon(UTexture::CreateDXT(TEXT("Test.DragIcon"), TEXF_DXT1, 4, 4, DragIconBlock));
    NCItem* Item = Cast<NCItem>(UObject::StaticConstructObject(NCItem::StaticClass(), UObject::GetTransientPackage(),
                                                               FName(), 0, nullptr, GError, nullptr));
    NCStateJournalWnd* Source = AddWnd(TEXT("Bag"), NCWS_Shown);

    const struct
    {
        INT State;
        FColor Pixel;
        UBOOL bTooltipKept;
    } Cases[] = {{1, FColor(0, 0, 0, 0), 1}, {2, FColor(255, 0, 0), 0}};
    for (const auto& Case : Cases)
    {
        Item->Tooltip.SetTooltipInfo(FCustomTooltip());
        Console->SetQvCursor(0, nullptr, nullptr);
        Console->SetDragDropState(Case.State, Item, Icon.get(), Source);
        EXPECT_EQ(Console->GetVirtualWndMain()->GetCurrentCursor(), NCVirtualWndMain::DragItemCursor) << Case.State;
        EXPECT_EQ(DragCursorPixel(), Case.Pixel) << Case.State;
        EXPECT_TRUE(Item->Tooltip.IsExistTooltipInfo()) << Case.State;
        Console->SetDragDropState(NConsoleWnd::DDS_None, nullptr, nullptr, nullptr);
        EXPECT_EQ(Item->Tooltip.IsExistTooltipInfo(), Case.bTooltipKept) << Case.State;
    }
    Item->ConditionalDestroy();
    delete Item;
}

// A window carried by a drag, or the one a drag began in, ends the drag when it is destroyed.
TEST_F(DragDropStateTest, ADragEndsWithTheWindowItCarries)
{
    NCStateJournalWnd* Carried = AddWnd(TEXT("Carried"), NCWS_Shown);
    NCStateJournalWnd* Source = AddWnd(TEXT("Source"), NCWS_Shown);
    Console->SetDragDropState(1, Carried, nullptr, Source);
    RemoveWnd(Carried);
    EXPECT_EQ(Console->GetDragDropState(nullptr, nullptr), NConsoleWnd::DDS_None);

    NCStateJournalWnd* Other = AddWnd(TEXT("Other"), NCWS_Shown);
    Console->SetDragDropState(1, Other, nullptr, Source);
    RemoveWnd(Source);
    EXPECT_EQ(Console->GetDragDropState(nullptr, nullptr), NConsoleWnd::DDS_None);
}
