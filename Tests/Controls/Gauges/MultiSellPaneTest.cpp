// The multisell shop's panes: the information pane's detail view by item type with its content
// height, its list view and name rows, scrolling and the hiding of names that left the pane; the
// needed-item pane's rows and counts; the natives of both panes' control APIs.
#include "GaugesTest.h"

#include "GameData.h"
#include "ItemData.h"
#include "Binding/ScriptStructsItem.h"
#include "Controls/NCNameCtrl.h"
#include "Handles/UUIAPI_WINDOW.h"
#include "ItemWindows/NCItem.h"
#include "ItemWindows/NCVIPShopWnd.h"
#include "Window/NCGDevice.h"

#include <memory>

namespace
{
// The panes at (20, 20) in the frame, at (120, 120) on the canvas, 200 x 100.
constexpr INT PaneX = 120;
constexpr INT PaneY = 120;
// The font made in SetUp is this high, so the expected text positions and content heights below
// follow from it; another height moves them all.
constexpr INT FixedCharHeight = 12;
// From one stat row to the next: the 12 of the font and a gap of 4, so 16.
constexpr INT StatRowStep = FixedCharHeight + 4;
const TCHAR* const ShopIcon = TEXT("Test.Shop.Icon");
const TCHAR* const ShopPanel = TEXT("Test.Shop.Panel");

// A drawn text with its place counted from the pane's top left corner, so a canvas x of 166 is
// stored as 46.
struct FPaneText
{
    FString Text;
    INT X;
    INT Y;
};

struct FStatLabel
{
    INT Index;
    const TCHAR* Text;
};
// SetUp stores each text under its index as a system string, and DrawnLabels finds the rows again
// by the same texts. The texts must differ from each other, or one draw would be counted for two
// rows.
constexpr FStatLabel StatLabels[] = {{52, TEXT("Weight")},       {94, TEXT("P.Atk")},    {95, TEXT("P.Def")},
                             {97, TEXT("Evasion")},      {98, TEXT("M.Atk")},    {99, TEXT("M.Def")},
                             {111, TEXT("Speed")},       {317, TEXT("Block")},   {388, TEXT("MP Bonus")},
                             {404, TEXT("Soulshots")},   {496, TEXT("Spiritshots")}};

class MultiSellPaneTest : public GaugesTest
{
protected:
    // The base fixture comes first, because the pane is registered in the frame it creates. Font,
    // textures and system strings are in place before the first paint, which needs them for its
    // texts and icons.
    void SetUp() override
    {
        GaugesTest::SetUp();
        Engine.GetFontManager()->CreateFixedFont(TEXT("Fixed"), 7, FixedCharHeight);
        ASSERT_TRUE(Engine.GetFontManager()->SetDefault(TEXT("Fixed"), 0xFFFFFFFF));
        RegisterTextures({ShopIcon, ShopPanel, VIPShopRowLayout::IconFrameTexture});
        for (const FStatLabel& Label : StatLabels)
            GQvGameData->SetSystemString(Label.Index, Label.Text);
        Info = AddPane<NCVIPShopItemInfoWnd>(TEXT("Info"), 100.f);
    }

    // The game and item data are globals that outlive the fixture; emptying them keeps the rows of
    // one test out of the next.
    void TearDown() override
    {
        GQvGameData->Clear();
        GQvItemData->Clear();
        GaugesTest::TearDown();
    }

    // The name is made from the class id, so 11 becomes "Item11", which the name controls are
    // checked against. All rows share the same numbers, so a test that compares views varies only
    // the kind here and the type and slot in ItemOf.
    static void AddItemData(INT ClassID, BYTE Kind, const TCHAR* Description = TEXT(""))
    {
        FQvItemDataBase Row;
        Row.ItemKind = Kind;
        Row.Name = FString::Printf(TEXT("Item%d"), ClassID);
        Row.IconName = ShopIcon;
        Row.Description = Description;
        Row.Weight = 120;
        Row.SoulshotCount = 3;
        Row.ArmorType = 3;
        GQvItemData->SetItemData(ClassID, Row);
    }

    // The callers pass *ItemOf(...) straight into SetItemInfo, so the item is destroyed at the end
    // of that statement. The pane is painted later and therefore must not depend on this object
    // still existing. The icon is looked up by name, so its texture has to be registered before.
    static std::unique_ptr<NCItem> ItemOf(INT ClassID, INT ItemType, SQWORD SlotBits = 0)
    {
        auto Item = std::make_unique<NCItem>();
        Item->ClassID = ClassID;
        Item->ItemType = ItemType;
        Item->SlotBitType = SlotBits;
        Item->ItemNum = 1;
        Item->IconTex = FindEngineTexture(ShopIcon);
        return Item;
    }

    // A pane, named, at (20, 20) inside the frame, 200 wide, shown.
    template <typename TPane>
    TPane* AddPane(const TCHAR* Name, FLOAT Height)
    {
        auto* Pane = new TPane;
        Pane->SetWindowName(Name, 0);
        Pane->SetPosition(20.f, 20.f, 200.f, Height);
        // The pane becomes a child of the frame, and the tests never delete it themselves.
        EXPECT_NE(Frame->RegisterChildWindow(Pane, NCWS_Shown), nullptr);
        return Pane;
    }

    // The texts drawn at the last paint, relative to the pane.
    TArray<FPaneText> Texts() const
    {
        TArray<FPaneText> Drawn;
        for (const FCanvasCall& Call : Canvas()->GetCalls())
        {
            // The casts cut off fractions before the pane's origin is subtracted, so positions
            // compare as whole pixels.
            if (Call.Op == COP_DrawText)
                Drawn.AddItem({Call.Text, static_cast<INT>(Call.X) - PaneX, static_cast<INT>(Call.Y) - PaneY});
        }
        return Drawn;
    }

    // The row labels drawn at the last paint, in order.
    TArray<FString> DrawnLabels() const
    {
        TArray<FString> Found;
        for (const FPaneText& Text : Texts())
        {
            for (const FStatLabel& Label : StatLabels)
            {
                // Only whole texts count: titles, separators and values are passed over, which
                // leaves the stat rows in drawing order.
                if (Text.Text.Equals(Label.Text))
                    Found.AddItem(Text.Text);
            }
        }
        return Found;
    }

    // The icon draws of the last paint as "x,y" relative to the pane.
    TArray<FString> IconPlaces() const
    {
        TArray<FString> Places;
        // TextureDraws selects by name prefix, so the panel texture, with its different name, is
        // not counted as an icon.
        for (const FTextureDraw& Draw : TextureDraws(ShopIcon))
            Places.AddItem(FString::Printf(TEXT("%d,%d"), Draw.X - PaneX, Draw.Y - PaneY));
        return Places;
    }

    // Both rectangles are taken from the windows themselves, not from the canvas, so this also
    // works for name controls, which PaintPane does not draw.
    static FString TopLeftOf(NCWnd* Window, NCWnd* Pane)
    {
        const NCRect Rect = Window->GetWindowRect();
        const NCRect PaneRect = Pane->GetWindowRect();
        return FString::Printf(TEXT("%d,%d"), static_cast<INT>(Rect.X - PaneRect.X),
                               static_cast<INT>(Rect.Y - PaneRect.Y));
    }

    // Five weapon entries (content of 185 in the pane of 100), scrolled down by one row.
    void FillAndScrollOneRow()
    {
        // Five rows of 36 and 5 more make the 185. Scrolling by one row height moves the second
        // entry to where the first was.
        AddItemData(10, QVITEM_Weapon);
        for (INT Index = 0; Index < 5; ++Index)
            Info->SetItemInfo(Index, *ItemOf(10, 0));
        PaintPane(Info);
        Info->SetScrollUnit(VIPShopRowLayout::RowHeight);
        Info->SetScrollPosition(VIPShopRowLayout::RowHeight);
    }

    // The pane's own paint (its name controls not), on a cleared canvas.
    void PaintPane(NCWnd* Pane)
    {
        // The calls are cleared so that Texts and IconPlaces see this paint only. OnPaint is
        // called directly instead of painting the whole window tree, which is why no child draws
        // and name controls are checked by their position and text.
        NCGDevice* Device = Console->GetVirtualWndMain()->GetGDevice();
        Device->RegisterDevice(Canvas());
        Canvas()->ClearCalls();
        EXPECT_EQ(Pane->OnPaint(Device), 1);
    }

    // Walks the linked list of children, hidden ones included, so it tells a removed name control
    // from one that is only hidden.
    static INT ChildCount(NCWnd* Window)
    {
        INT Count = 0;
        for (NCChildNode* Node = Window->GetChildHead(); Node; Node = Node->Next)
            ++Count;
        return Count;
    }

    // The object is built in the transient package and handed to the test, which deletes it at its
    // end.
    template <typename TApi>
    static TApi* NewApi()
    {
        return Cast<TApi>(UObject::StaticConstructObject(TApi::StaticClass(), UObject::GetTransientPackage(), FName(),
                                                         0, nullptr, GError, nullptr));
    }

    NCVIPShopItemInfoWnd* Info = nullptr;
};
}

TEST_F(MultiSellPaneTest, TheDetailViewShowsTheRowsOfTheItemsType)
{
    // The item data differ only in kind, so the choice of rows comes from kind, item type and slot
    // bits. Shield and magical armor, for example, share kind and type 1 and differ only in the
    // bits 0x80 and 0x400.
    const struct
    {
        const char* Name;
        BYTE Kind;
        INT ItemType;
        SQWORD SlotBits;
        INT ClassID;
        TArray<FString> Expected;
    } Cases[] = {
        {"weapon", QVITEM_Weapon, 0, 0x4000, 10,
         {TEXT("P.Atk"), TEXT("M.Atk"), TEXT("Speed"), TEXT("Soulshots"), TEXT("Spiritshots"), TEXT("Weight")}},
        {"shield", QVITEM_Armor, 1, 0x80, 11, {TEXT("P.Def"), TEXT("Block"), TEXT("Evasion"), TEXT("Weight")}},
        {"magical armor", QVITEM_Armor, 1, 0x400, 12, {TEXT("MP Bonus"), TEXT("P.Def"), TEXT("Weight")}},
        {"accessory", QVITEM_Armor, 2, 0x8, 13, {TEXT("M.Def"), TEXT("Weight")}},
        {"etc item of type 5", QVITEM_Etc, 5, 0, 14, {TEXT("Weight")}},
        {"quest item", QVITEM_Etc, 3, 0, 15, {}},
        {"item of type 4", QVITEM_Etc, 4, 0, 16, {}},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        AddItemData(Case.ClassID, Case.Kind);
        // Each SetItemInfo call counts as an entry, so without this the second case would already
        // switch the pane to its list view.
        Info->Clear();
        Info->SetItemInfo(0, *ItemOf(Case.ClassID, Case.ItemType, Case.SlotBits));
        PaintPane(Info);
        EXPECT_TEXT_EQ(DrawnLabels(), Case.Expected);
        // The detail view puts its icon at 10,4; the list view starts at 11,6. The icon is drawn
        // even for types without any stat row.
        EXPECT_TEXT_EQ(IconPlaces(), TArray<FString>({TEXT("10,4")}));
    }
}

TEST_F(MultiSellPaneTest, AWeaponTitleStartsWithTheWeaponTypeAndTheSoulshotCountIsAMultiplier)
{
    AddItemData(10, QVITEM_Weapon);
    GQvGameData->SetSystemString(243, TEXT("Two-handed"));
    Info->SetItemInfo(0, *ItemOf(10, 0, 0x4000));
    PaintPane(Info);
    const TArray<FPaneText> Drawn = Texts();
    ASSERT_GT(Drawn.Num(), 0);
    // The weapon type 0 has no name: the title starts with the separator.
    EXPECT_TEXT_EQ(Drawn[0].Text, FString(TEXT(" / Two-handed")));
    EXPECT_EQ(Drawn[0].X, 46);
    EXPECT_EQ(Drawn[0].Y, FixedCharHeight + 12);
    FString Soulshots;
    // The label, the separator and the value are separate draws in a row. Joining the two after
    // the label checks them together, and the bound Index + 2 keeps both reads inside the array.
    for (INT Index = 0; Index + 2 < Drawn.Num(); ++Index)
    {
        if (Drawn[Index].Text.Equals(TEXT("Soulshots")))
            Soulshots = Drawn[Index + 1].Text + Drawn[Index + 2].Text;
    }
    EXPECT_TEXT_EQ(Soulshots, FString(TEXT(" : X 3")));
}

TEST_F(MultiSellPaneTest, TheContentHeightEndsAfterTheLastRowOrAfterTheDescription)
{
    AddItemData(11, QVITEM_Armor);
    AddItemData(21, QVITEM_Armor, TEXT("Sturdy"));
    // 12 + 12 + 20 + 3 * 16 = 92. With a description the text starts one row step lower, at 108,
    // and the content ends after its single line, at 120.
    const INT RowsEnd = FixedCharHeight + 12 + 20 + 3 * StatRowStep;
    // A pane lower than its content keeps the content height.
    Info->SetWindowSize(200.f, 40.f);
    Info->SetItemInfo(0, *ItemOf(11, 1, 0x80));
    PaintPane(Info);
    EXPECT_EQ(Info->GetMaxHeight(), RowsEnd);

    // Emptied first, so that the second item is again the only entry and is shown in the detail
    // view.
    Info->Clear();
    Info->SetItemInfo(0, *ItemOf(21, 1, 0x80));
    PaintPane(Info);
    EXPECT_EQ(Info->GetMaxHeight(), RowsEnd + StatRowStep + FixedCharHeight);
    const TArray<FPaneText> Drawn = Texts();
    ASSERT_GT(Drawn.Num(), 0);
    EXPECT_TEXT_EQ(Drawn.Last().Text, FString(TEXT("Sturdy")));
    EXPECT_EQ(Drawn.Last().X, 10);
    EXPECT_EQ(Drawn.Last().Y, RowsEnd + StatRowStep);
}

TEST_F(MultiSellPaneTest, MoreThanOneEntryMakesAListOfIconsWithTheirNames)
{
    AddItemData(10, QVITEM_Weapon);
    AddItemData(11, QVITEM_Armor);
    Info->SetWindowSize(200.f, 40.f);
    Info->SetItemInfo(0, *ItemOf(10, 0));
    Info->SetItemInfo(1, *ItemOf(11, 1));
    PaintPane(Info);
    // Rows are 36 apart: 6 for the first icon, 6 + 36 = 42 for the second.
    EXPECT_TEXT_EQ(IconPlaces(), TArray<FString>({TEXT("11,6"), TEXT("11,42")}));
    EXPECT_EQ(DrawnLabels().Num(), 0);
    // Two rows and 5 more give 77, although the pane is only 40 high.
    EXPECT_EQ(Info->GetMaxHeight(), 2 * 36 + 5);
    for (INT Row = 0; Row < 2; ++Row)
    {
        NCNameCtrl* Name = Info->GetNameCtrl(Row);
        ASSERT_NE(Name, nullptr);
        EXPECT_TEXT_EQ(TopLeftOf(Name, Info), FString::Printf(TEXT("46,%d"), 36 * Row + 10));
        // The name takes what is left of the pane's width after 64, here 136.
        EXPECT_EQ(static_cast<INT>(Name->GetWindowRect().Width), 200 - 64);
    }
    EXPECT_TEXT_EQ(Info->GetNameCtrl(1)->GetNameText(), FString(TEXT("Item11")));
}

TEST_F(MultiSellPaneTest, CallsCountAsEntriesAndAnEntryWithoutGameDataHasNoName)
{
    AddItemData(10, QVITEM_Weapon);
    Info->SetItemInfo(0, *ItemOf(10, 0));
    // The second call writes index 0 again, yet raises the count to 2. Row 1 exists from then on
    // without an item in it.
    Info->SetItemInfo(0, *ItemOf(10, 0));
    EXPECT_EQ(Info->GetItemCount(), 2);
    PaintPane(Info);
    // Entry 1 is empty: its frame is drawn, but no icon.
    EXPECT_TEXT_EQ(IconPlaces(), TArray<FString>({TEXT("11,6")}));
    EXPECT_EQ(TextureDraws(VIPShopRowLayout::IconFrameTexture).Num(), 2);
    // No item data were stored for class 99: the entry is counted, but no name control is made for
    // it, so GetNameCtrl may answer null for a row within the count.
    Info->SetItemInfo(2, *ItemOf(99, 0));
    EXPECT_EQ(Info->GetItemCount(), 3);
    EXPECT_EQ(Info->GetNameCtrl(2), nullptr);
    // The valid indexes end at 49; 50 and -1 are ignored and do not raise the count either.
    for (INT Index : {50, -1})
        Info->SetItemInfo(Index, *ItemOf(10, 0));
    EXPECT_EQ(Info->GetItemCount(), 3);
}

TEST_F(MultiSellPaneTest, ScrollingMovesIconsAndNamesAndHidesNamesThatLeftThePane)
{
    FillAndScrollOneRow();
    PaintPane(Info);
    // The icon of row 0 goes from 6 to 6 - 36 = -30, and the name of row 1 from 46 to 10. The name
    // of row 0 would stand at -26, above the pane, and is hidden.
    EXPECT_EQ(IconPlaces()[0], FString(TEXT("11,-30")));
    EXPECT_TEXT_EQ(TopLeftOf(Info->GetNameCtrl(1), Info), FString(TEXT("46,10")));
    EXPECT_FALSE(Info->GetNameCtrl(0)->IsShowWindow(0));
    EXPECT_TRUE(Info->GetNameCtrl(1)->IsShowWindow(0));
    // Showing the pane again starts at the top.
    Info->HideWindow();
    Info->ShowWindow();
    EXPECT_EQ(Info->GetScrollOffsetY(), 0.f);
    EXPECT_TEXT_EQ(TopLeftOf(Info->GetNameCtrl(0), Info), FString(TEXT("46,10")));
    EXPECT_TRUE(Info->GetNameCtrl(0)->IsShowWindow(0));
    // Unscrolled, the fifth name stands at 4 * 36 + 10 = 154, below the pane's height of 100, so
    // it stays hidden.
    EXPECT_FALSE(Info->GetNameCtrl(4)->IsShowWindow(0));
}

TEST_F(MultiSellPaneTest, ClearingForgetsEntriesNamesAndTheScroll)
{
    FillAndScrollOneRow();
    // The pane is scrolled at this point, so the offset of 0 checked below comes from Clear
    // itself.
    Info->Clear();
    EXPECT_EQ(Info->GetItemCount(), 0);
    EXPECT_EQ(Info->GetScrollOffsetY(), 0.f);
    EXPECT_EQ(Info->GetNameCtrl(0), nullptr);
    // Only the scroll bar's three parts remain.
    EXPECT_EQ(ChildCount(Info), 3);
    PaintPane(Info);
    EXPECT_EQ(IconPlaces().Num(), 0);
}

TEST_F(MultiSellPaneTest, TheNeededPaneShowsEachRowsCountUnderItsNameAndKeepsItsScroll)
{
    auto* Needed = AddPane<NCVIPShopNeededItemWnd>(TEXT("Needed"), 60.f);
    Info->HideWindow();
    MultiSellNeededItemData Record;
    Record.Name = TEXT("Ore");
    Record.ID = 7;
    Record.Num = 3;
    Needed->AddData(Record, ShopIcon, FString());
    Record.Num = 12;
    // No texture is registered under this icon name, so the second row draws no icon, but it does
    // draw its panel. The first row is the reverse: an icon and an empty panel name.
    Needed->AddData(Record, TEXT("Test.Shop.Missing"), ShopPanel);
    PaintPane(Needed);
    const TArray<FPaneText> Drawn = Texts();
    ASSERT_EQ(Drawn.Num(), 2);
    EXPECT_TEXT_EQ(Drawn[0].Text, FString(TEXT("x 3")));
    EXPECT_EQ(Drawn[0].X, 46);
    EXPECT_EQ(Drawn[0].Y, 25);
    EXPECT_TEXT_EQ(Drawn[1].Text, FString(TEXT("x 12")));
    // One row of 36 below the first count: 25 + 36 = 61.
    EXPECT_EQ(Drawn[1].Y, 61);
    EXPECT_TEXT_EQ(IconPlaces(), TArray<FString>({TEXT("11,6")}));
    EXPECT_EQ(TextureDraws(ShopPanel).Num(), 1);
    EXPECT_EQ(Needed->GetMaxHeight(), 77);
    NCNameCtrl* Name = Needed->GetNameCtrl(1);
    ASSERT_NE(Name, nullptr);
    EXPECT_TEXT_EQ(TopLeftOf(Name, Needed), FString(TEXT("46,46")));
    // Names are wider here than in the information pane's list: 200 - 30 instead of 200 - 64.
    EXPECT_EQ(static_cast<INT>(Name->GetWindowRect().Width), 170);
    EXPECT_EQ(Name->GetStackCount(), 12);

    Needed->SetScrollUnit(1);
    // 17 is the farthest useful position: content of 77 in a pane of 60. The name moves from 46 to
    // 29.
    Needed->SetScrollPosition(17);
    EXPECT_TEXT_EQ(TopLeftOf(Name, Needed), FString(TEXT("46,29")));
    Needed->HideWindow();
    Needed->ShowWindow();
    // The offset is the negative of the scroll position. Hiding and showing keeps it here, while
    // the information pane goes back to 0.
    EXPECT_EQ(Needed->GetScrollOffsetY(), -17.f);
}

TEST_F(MultiSellPaneTest, TheNeededPaneHoldsFiftyRows)
{
    auto* Needed = AddPane<NCVIPShopNeededItemWnd>(TEXT("Needed"), 60.f);
    MultiSellNeededItemData Record;
    for (INT Letter = 0; Letter < 300; ++Letter)
        Record.Name += TEXT("n");
    // One call more than the pane holds: the 51st row is dropped and the last index stays 49. The
    // name of 300 letters is cut to 255.
    for (INT Row = 0; Row < 51; ++Row)
        Needed->AddData(Record);
    EXPECT_EQ(Needed->GetRows().Num(), 50);
    EXPECT_NE(Needed->GetNameCtrl(49), nullptr);
    EXPECT_EQ(Needed->GetRows()[0].Name.Len(), 255);
    Needed->Clear();
    EXPECT_EQ(Needed->GetRows().Num(), 0);
    EXPECT_EQ(Needed->GetNameCtrl(0), nullptr);
}

TEST_F(MultiSellPaneTest, AddDataReadsTheParameterTextMissingKeysGivingZeros)
{
    auto* Needed = AddPane<NCVIPShopNeededItemWnd>(TEXT("Needed"), 60.f);
    // The natives find their pane by this path, which is set by hand because the panes are created
    // directly by the test.
    Needed->SetFullPathName(TEXT("Gauges.Needed"));
    Info->SetFullPathName(TEXT("Gauges.Info"));
    auto* Api = NewApi<UUIAPI_MULTISELLNEEDEDITEM>();
    ASSERT_NE(Api, nullptr);
    const auto AddData = [&](const NCParam& Param) {
        RunNative(Api, TEXT("AddData"), [&](FScriptCall& Call) {
            Call.String(TEXT("Gauges.Needed"));
            Call.String(*Param.GetText());
        });
    };
    NCParam Full;
    Full.AddParam(TEXT("Name"), FString(TEXT("Ore")));
    Full.AddParam(TEXT("ID"), 7);
    Full.AddParam(TEXT("Num"), 4);
    Full.AddParam(TEXT("Icon"), FString(ShopIcon));
    Full.AddParam(TEXT("Enchant"), 2);
    Full.AddParam(TEXT("CrystalType"), 3);
    Full.AddParam(TEXT("ItemType"), 5);
    // The first number in a key picks the list and the second the place in it, both from 1. Two
    // options are announced but only the first id is given, so the list reads 7, 0.
    Full.AddParam(TEXT("EnsoulOptionNum_1"), 2);
    Full.AddParam(TEXT("EnsoulOptionID_1_1"), 7);
    AddData(Full);
    NCParam Bare;
    // The count alone sets the length: 20 without any ids gives twenty zeros, and the negative
    // count gives an empty list.
    Bare.AddParam(TEXT("EnsoulOptionNum_1"), 20);
    Bare.AddParam(TEXT("EnsoulOptionNum_2"), -5);
    AddData(Bare);
    NCParam Huge;
    Huge.AddParam(TEXT("EnsoulOptionNum_1"), 2000000000);
    AddData(Huge);
    ASSERT_EQ(Needed->GetRows().Num(), 3);
    const MultiSellNeededItemData& Row = Needed->GetRows()[0];
    EXPECT_TEXT_EQ(Row.Name, FString(TEXT("Ore")));
    EXPECT_EQ((TArray<INT>{Row.ID, Row.Num, Row.Enchant, Row.CrystalType, Row.ItemType}),
              (TArray<INT>{7, 4, 2, 3, 5}));
    EXPECT_NE(Row.Icon, nullptr);
    EXPECT_EQ(Row.IconPanel, nullptr);
    EXPECT_EQ(Row.EnsoulOptions[0], (TArray<INT>{7, 0}));
    EXPECT_EQ(Row.EnsoulOptions[1].Num(), 0);
    const MultiSellNeededItemData& BareRow = Needed->GetRows()[1];
    EXPECT_EQ(BareRow.ID, 0);
    EXPECT_EQ(BareRow.Icon, nullptr);
    TArray<INT> Zeros;
    Zeros.AddZeroed(20);
    EXPECT_EQ(BareRow.EnsoulOptions[0], Zeros);
    EXPECT_EQ(BareRow.EnsoulOptions[1].Num(), 0);
    // An absurd count is survived: the ids it names read 0, within the text's size.
    const TArray<INT>& HugeList = Needed->GetRows()[2].EnsoulOptions[0];
    // The list's length is held to the length of the parameter text, so a count of two billion
    // cannot make it allocate that much.
    EXPECT_LE(HugeList.Num(), Huge.GetText().Len());
    for (const INT Option : HugeList)
        EXPECT_EQ(Option, 0);

    RunNative(Api, TEXT("Clear"), [](FScriptCall& Call) { Call.String(TEXT("Gauges.Needed")); });
    EXPECT_EQ(Needed->GetRows().Num(), 0);
    // A window of another class is left alone.
    RunNative(Api, TEXT("AddData"), [&](FScriptCall& Call) {
        // The path leads to the information pane, which is not of the class this native fills. The
        // call still reads its arguments, as RunNative demands, but adds nothing.
        Call.String(TEXT("Gauges.Info"));
        Call.String(*Full.GetText());
    });
    EXPECT_EQ(Info->GetItemCount(), 0);
    delete Api;
}

TEST_F(MultiSellPaneTest, SetItemInfoTakesTheScriptRecordWithItsIcon)
{
    AddItemData(10, QVITEM_Weapon);
    Info->SetFullPathName(TEXT("Gauges.Info"));
    auto* Api = NewApi<UUIAPI_MULTISELLITEMINFO>();
    ASSERT_NE(Api, nullptr);
    FItemInfo Record;
    Record.ClassID = 10;
    Record.IconName = ShopIcon;
    Record.IconPanel = ShopPanel;
    // Index 50 lies past the last entry, so of the two calls only the first counts and the count
    // is 1.
    for (INT Index : {0, 50})
    {
        RunNative(Api, TEXT("SetItemInfo"), [&](FScriptCall& Call) {
            Call.String(TEXT("Gauges.Info"));
            Call.Int(Index);
            Call.Struct(Record);
        });
    }
    EXPECT_EQ(Info->GetItemCount(), 1);
    ASSERT_NE(Info->GetItem(0), nullptr);
    // The record carries only texture names; the stored item must have both resolved to textures.
    EXPECT_NE(Info->GetItem(0)->GetIconTex(), nullptr);
    EXPECT_NE(Info->GetItem(0)->GetIconPanel(), nullptr);
    // The record sets no name: the text comes from the item data of class 10.
    EXPECT_TEXT_EQ(Info->GetNameCtrl(0)->GetNameText(), FString(TEXT("Item10")));
    RunNative(Api, TEXT("Clear"), [](FScriptCall& Call) { Call.String(TEXT("Gauges.Info")); });
    EXPECT_EQ(Info->GetItemCount(), 0);
    delete Api;
}
