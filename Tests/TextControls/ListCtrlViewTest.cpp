// Report list view: header clicks and border drags, the page browser, scroll bars and paging,
// pointing and clicking rows with their events, painting, and the pointed row's tooltip.
#include "ListCtrlTest.h"

#include "ExactText.h"
#include "GameData.h"
#include "GameEngine.h"
#include "ItemData.h"
#include "Texture.h"
#include "Controls/NCPushButton.h"
#include "Controls/NCSliderBar.h"
#include "GameData/NCDataManager.h"
#include "Loader/XMLUIManager.h"
#include "TextControls/NCPageBrowser.h"
#include "TextControls/NCTextBox.h"
#include "Window/NCParam.h"
#include "Window/NCVirtualWndMain.h"
#include "Window/UIEventIDs.h"

namespace
{
using ListCtrlViewTest = ListCtrlTest;

constexpr const TCHAR* FailedSound = TEXT("PlaySound itemsound.click_failed 0");
// Any height inside the header row serves: this is 5 pixels down in headers 19 pixels high.
constexpr INT HeaderMidY = ListCtrlTest::ListY + 5;

// Builds the wParam of a wheel message: the signed distance, 120 a notch, in the high word and no
// key flags in the low word. The mask keeps a negative distance to 16 bits: -1 notch is -120, or
// 0xFF88, giving 0xFF880000. Positive notches scroll up.
WPARAM ListWheel(INT Notches)
{
    return static_cast<WPARAM>(static_cast<UINT>((Notches * 120) & 0xFFFF) << 16);
}

INT RightOf(NCWnd* Wnd)
{
    const NCRect Rect = Wnd->GetWindowRect();
    return static_cast<INT>(Rect.X + Rect.Width);
}
}

// A list has neither scroll bars nor page browser before its first column is added, even when it
// was created as a paged list. Code that asks for these parts earlier gets null and has to allow
// for it.
TEST_F(ListCtrlViewTest, AListWithoutColumnsHasNoPartsUntilTheFirstColumn)
{
    NCListCtrl* List = AddList(new NCListCtrl(100, 10, 0, nullptr, NCListCtrl::LCS_Paged, 17, 0));
    EXPECT_EQ(List->GetVerticalSlider(), nullptr);
    EXPECT_EQ(List->GetHorizontalSlider(), nullptr);
    EXPECT_EQ(List->GetPageBrowser(), nullptr);
    AddColumns(List, {100});
    EXPECT_NE(List->GetVerticalSlider(), nullptr);
    EXPECT_NE(List->GetHorizontalSlider(), nullptr);
    EXPECT_NE(List->GetPageBrowser(), nullptr);
    EXPECT_EQ(List->GetHeaderHeight(), HeaderHeight);
    EXPECT_EQ(List->GetColumnCount(), 2);
    // The filler fills the header row; a height below 1 and fitting the filler change nothing.
    List->OnHeaderLButtonDblClick(0);
    // The list is 300 pixels wide and the first column takes 100, which leaves 200 for the filler.
    EXPECT_EQ(static_cast<INT>(List->GetColumnCtrl(1)->GetWindowRect().Width), 200);
    List->SetHeaderHeight(0);
    EXPECT_EQ(List->GetHeaderHeight(), HeaderHeight);
    // Column 1 is the filler here.
    List->SetColumnWidthOfList(1);
    EXPECT_EQ(static_cast<INT>(List->GetColumnCtrl(1)->GetWindowRect().Width), 200);
}

// A click in the middle of a header sorts; one in its first 5 pixels, one on a border and one on
// a disabled header do not.
TEST_F(ListCtrlViewTest, HeaderClicksSortExceptAtTheEdgeOnABorderOrWhenDisabled)
{
    NCListCtrl* List = AddList(new NCListCtrl);
    AddColumns(List, {100, 100});
    for (const TCHAR* Text : {TEXT("b"), TEXT("c"), TEXT("a")})
    {
        // Both cells hold the same text, so a sort started by either header would show in column
        // 0. That matters for the click near the border between the two.
        FLVDataRecord Row = Record({Text, Text});
        List->InsertData(Row);
    }
    const TArray<FString> Unsorted({TEXT("b"), TEXT("c"), TEXT("a")});
    Click(ListX + 2, HeaderMidY);
    EXPECT_TEXT_EQ(ColumnTexts(List, 0), Unsorted);
    // The border to the next column lies at 100, so this press takes hold of the border and does
    // not count as a click on the header. The release has to end the resizing again, which
    // IsResizing checks.
    Click(ListX + 98, HeaderMidY);
    EXPECT_TEXT_EQ(ColumnTexts(List, 0), Unsorted);
    EXPECT_FALSE(List->IsResizing());
    NCHeaderCtrl* Header = List->GetColumnCtrl(0);
    Header->SetEnable(0);
    Click(ListX + 50, HeaderMidY);
    EXPECT_TEXT_EQ(ColumnTexts(List, 0), Unsorted);
    // The disabled header answers the click with the failure sound and leaves the rows as they
    // are.
    EXPECT_TEXT_EQ(Engine.GetAudioSubsystem()->GetCalls().Last(), FString(FailedSound));
    Header->SetEnable(1);
    Click(ListX + 50, HeaderMidY);
    EXPECT_TEXT_EQ(ColumnTexts(List, 0), TArray<FString>({TEXT("a"), TEXT("b"), TEXT("c")}));
    // The click sorted upwards and then turned the flag, so the next click would sort downwards.
    EXPECT_EQ(Header->bAscend, 0);
}

// Presses near a border in the header row, moves, releases, and checks the width of column 0.
// After each case the list must have left the resizing state, whether or not a drag had begun.
TEST_F(ListCtrlViewTest, DraggingABorderResizesTheColumnLeftOfIt)
{
    // AddColumns gives the first column caption 0, so its header reads "Name". With the minimum
    // width on, its 4 characters of 15 pixels keep the column at 60 or more.
    GQvGameData->SetSystemString(0, TEXT("Name"));
    const struct
    {
        const char* Label;
        INT MinimumMode;
        INT PressX;
        INT ReleaseX;
        INT Width;
    } Cases[] = {
        {"wider", 0, ListX + 98, ListX + 130, 130},
        {"narrower", 0, ListX + 101, ListX + 40, 40},
        {"not below the caption's 15 pixels a character", 1, ListX + 98, ListX + 20, 60},
        {"the first column's left border does not drag", 0, ListX + 1, ListX + 40, 100},
        {"the last column's right border does not drag", 0, ListX + 299, ListX + 250, 100},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.Label);
        NCListCtrl* List = AddList(new NCListCtrl);
        AddColumns(List, {100, 100});
        List->SetColumnMinimumWidth(Case.MinimumMode);
        Console->DispatchWndMsg(GConsoleHwnd, WM_LBUTTONDOWN, MK_LBUTTON, MakePointLParam(Case.PressX, HeaderMidY));
        // Which header took the press depends on the case, so the move is handed to every header.
        for (INT Column = 0; Column < List->GetColumnCount(); ++Column)
            List->GetColumnCtrl(Column)->OnMouseMove(MK_LBUTTON, MakePointLParam(Case.ReleaseX, HeaderMidY));
        Console->DispatchWndMsg(GConsoleHwnd, WM_LBUTTONUP, 0, MakePointLParam(Case.ReleaseX, HeaderMidY));
        EXPECT_EQ(static_cast<INT>(List->GetColumnCtrl(0)->GetWindowRect().Width), Case.Width);
        EXPECT_FALSE(List->IsResizing());
        // -1 means that no column is being resized.
        EXPECT_EQ(List->GetResizeColumn(), -1);
        RemoveWnd(List);
    }
}

// A double click near the left border of column 2 fits column 1 to its widest cell.
TEST_F(ListCtrlViewTest, ADoubleClickOnABorderFitsTheColumnToItsCells)
{
    NCListCtrl* List = AddList(new NCListCtrl);
    AddColumns(List, {60, 60, 60});
    FLVDataRecord Row = Record({TEXT("a"), TEXT("abcdefghijklmnop"), TEXT("c")});
    List->InsertData(Row);
    // Column 2 begins at 60 + 60 = 120, so 121 lies just inside its header, and the column to its
    // left is the one fitted.
    DoubleClick(ListX + 121, HeaderMidY);
    // The widest cell of column 1 has 16 letters, and fitting adds 10 pixels to the width of the
    // text.
    EXPECT_EQ(static_cast<INT>(List->GetColumnCtrl(1)->GetWindowRect().Width), 16 * CharWidth + 10);
    EXPECT_EQ(static_cast<INT>(List->GetColumnCtrl(0)->GetWindowRect().Width), 60);
}

// Follows the page boxes from a partly filled group to a full one, then to groups further on, and
// ends with a click on a box. The list is paged with 10 rows to a page.
TEST_F(ListCtrlViewTest, ThePageBrowserNumbersShowsAndHidesItsPages)
{
    NCListCtrl* List = AddList(new NCListCtrl(1000, 10, 0, nullptr, NCListCtrl::LCS_Paged, 17, 0));
    AddColumns(List, {100});
    AddRows(List, 35);
    NCPageBrowser* Browser = List->GetPageBrowser();
    ASSERT_NE(Browser, nullptr);
    // 35 rows make 4 pages, the last one half full, so boxes 0 to 3 are shown and the others
    // hidden.
    for (INT Box = 0; Box < NCPageBrowser::PagesPerGroup; ++Box)
        EXPECT_EQ(Browser->GetEntry(Box).Box->IsShowWindow(0), Box < 4) << Box;
    // The next button closes up to the last box shown, so the hidden boxes leave no gap.
    EXPECT_EQ(static_cast<INT>(Browser->GetNextButton()->GetWindowRect().X), RightOf(Browser->GetEntry(3).Box) + 2);
    EXPECT_FALSE(Browser->GetPrevButton()->IsEnabled());
    EXPECT_TRUE(Browser->GetNextButton()->IsEnabled());

    // Now there are 100 rows, which make 10 pages and fill every box.
    AddRows(List, 65);
    for (INT Box = 0; Box < NCPageBrowser::PagesPerGroup; ++Box)
        EXPECT_TRUE(Browser->GetEntry(Box).Box->IsShowWindow(0)) << Box;

    const struct
    {
        INT StartRow;
        const TCHAR* FirstNumber;
        // Row 930 is on page 93 counted from 0, whose group shows the numbers 91 to 100; row 850
        // leads to 81 to 90. The first group holds a number of three digits, and its boxes are
        // wider. The browser takes these start rows as given, although the list holds 100 rows.
        INT Width;
    } Groups[] = {{930, TEXT("91"), 30}, {850, TEXT("81"), 22}};
    for (const auto& Group : Groups)
    {
        // The start row and page size have to be set first, because the renumbering works out the
        // group from them.
        Browser->SetCurrentPageColor(Group.StartRow, 10);
        Browser->RenumberingPageGroup();
        EXPECT_TEXT_EQ(Browser->GetEntry(0).Box->GetText(0), FString(Group.FirstNumber));
        EXPECT_EQ(static_cast<INT>(Browser->GetEntry(0).Box->GetWindowRect().Width), Group.Width);
    }

    // A click on box 3 of the group from page 20 asks for page 23.
    Browser->SetCurrentPageColor(200, 10);
    Browser->RenumberingPageGroup();
    const NCRect Box3 = Browser->GetEntry(3).Box->GetWindowRect();
    Click(static_cast<INT>(Box3.X + Box3.Width / 2), static_cast<INT>(Box3.Y + Box3.Height / 2));
    // Page 23 at 10 rows a page starts at row 230. The colour check below shows that the clicked
    // box has become the current page.
    EXPECT_EQ(List->GetStartRow(), 230);
    EXPECT_EQ(Browser->GetEntry(3).Box->GetTextColor(), NCPageBrowser::CurrentPageColor);
}

// Runs each page command once on a new list standing at its first page, then checks the start row,
// the last-page flag and the position of the vertical bar, which must agree with one another.
TEST_F(ListCtrlViewTest, PageCommandsMoveByPagesAndGroups)
{
    const struct
    {
        const char* Label;
        INT Rows;
        INT (NCListCtrl::*Command)();
        INT StartRow;
        UBOOL bLastPage;
    } Cases[] = {
        {"next group from the first page of 100 rows", 100, &NCListCtrl::OnNextPageBtnClick, 90, 1},
        {"last page of 35 rows", 35, &NCListCtrl::OnLastPageBtnClick, 30, 1},
        {"next group of 250 rows", 250, &NCListCtrl::OnNextPageBtnClick, 100, 0},
        {"first page", 35, &NCListCtrl::OnFirstPageBtnClick, 0, 0},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.Label);
        NCListCtrl* List = AddList(new NCListCtrl(1000, 10, 0, nullptr, NCListCtrl::LCS_Paged, 17, 0));
        AddColumns(List, {100});
        AddRows(List, Case.Rows);
        (List->*Case.Command)();
        EXPECT_EQ(List->GetStartRow(), Case.StartRow);
        EXPECT_EQ(List->IsLastPage(), Case.bLastPage);
        EXPECT_EQ(List->GetVerticalSlider()->GetCurrentPos(), Case.StartRow);
        RemoveWnd(List);
    }
}

// The vertical bar comes with the row past a page; the horizontal bar with headers wider than the
// list takes a row's place until they fit again.
TEST_F(ListCtrlViewTest, ScrollBarsComeAndGoWithTheRowsAndTheColumnsWidth)
{
    NCListCtrl* List = AddList(new NCListCtrl);
    AddColumns(List, {100, 100});
    // Ten rows are exactly one page, so no bar is needed yet.
    AddRows(List, 10);
    EXPECT_FALSE(List->IsVerticalBarNeeded());
    EXPECT_FALSE(List->GetVerticalSlider()->IsShowWindow(0));
    AddRows(List, 1);
    EXPECT_TRUE(List->IsVerticalBarNeeded());
    EXPECT_TRUE(List->GetVerticalSlider()->IsShowWindow(0));

    // 100 + 250 is more than the list's 300 pixels, so the headers no longer fit.
    List->SetColumnWidth(1, 250);
    EXPECT_TRUE(List->IsHorizontalBarShown());
    EXPECT_TRUE(List->GetHorizontalSlider()->IsShowWindow(0));
    EXPECT_EQ(List->GetShowRow(), 9);
    List->OnRightBtnClick();
    // One press of the right button moves the view by 10 pixels.
    EXPECT_EQ(List->GetHorizontalOffset(), 10);
    List->SetColumnWidth(1, 100);
    EXPECT_FALSE(List->IsHorizontalBarShown());
    EXPECT_EQ(List->GetShowRow(), 10);
    // The offset goes back to 0 with the bar; otherwise the columns would stay shifted with no bar
    // to bring them back.
    EXPECT_EQ(List->GetHorizontalOffset(), 0);
}

// Drives scrolling by wheel, by buttons and by selecting a row, and checks that the start row
// stays between the first row and the last full page.
TEST_F(ListCtrlViewTest, TheWheelAndTheButtonsScrollWithinTheRows)
{
    NCListCtrl* List = AddList(new NCListCtrl);
    AddColumns(List, {100});
    AddRows(List, 30);
    List->OnMouseWheel(ListWheel(1), 0);
    EXPECT_EQ(List->GetStartRow(), 0);
    // Six turns of 5 notches ask for far more than there is: 30 rows with 10 shown stop at start
    // row 20.
    for (INT Step = 0; Step < 6; ++Step)
        List->OnMouseWheel(ListWheel(-5), 0);
    EXPECT_EQ(List->GetStartRow(), 20);
    EXPECT_EQ(List->GetVerticalSlider()->GetCurrentPos(), 20);
    List->OnUpBtnClick();
    EXPECT_EQ(List->GetStartRow(), 19);

    // This style switches off the wheel alone; the down button still scrolls the list. The list
    // has its own name because the first one is still in the frame.
    NCListCtrl* NoWheel = AddList(new NCListCtrl(100, 10, 0, nullptr, NCListCtrl::LCS_NoWheel, 17, 0), 300.f,
                                  170.f, TEXT("NoWheel"));
    AddColumns(NoWheel, {100});
    AddRows(NoWheel, 30);
    NoWheel->OnMouseWheel(ListWheel(-1), 0);
    EXPECT_EQ(NoWheel->GetStartRow(), 0);
    NoWheel->OnDownBtnClick();
    EXPECT_EQ(NoWheel->GetStartRow(), 1);

    List->SetSelectedNum(15, 1);
    // With 1 as its second argument the call also scrolls the row into view. Row 15 lies above the
    // page that starts at 19, and it becomes the last of the 10 rows shown, 6 to 15.
    EXPECT_EQ(List->GetStartRow(), 6);
    EXPECT_EQ(List->GetVerticalSlider()->GetCurrentPos(), 6);
    // 30 is one past the last row and -2 lies below the -1 of an empty selection. Both are
    // refused, and row 15 stays selected.
    List->SetSelectedNum(30, 1);
    List->SetSelectedNum(-2, 1);
    EXPECT_EQ(List->GetSelectedNum(), 15);
}

// Plays clicks on and off the rows and compares the whole journal, so an extra or missing notice
// fails as well as a wrong order.
TEST_F(ListCtrlViewTest, ClicksSelectRowsAndAClickOffTheRowsClearsTheSelectionOnce)
{
    // The deselection reaches the journal as an event for the script, so the script has to be
    // registered for it first.
    XMLUIManager::GetObj()->RegisterUIEvent(NCListCtrl::DeselectEvent, Script);
    NCListCtrl* List = AddList(new NCListCtrl);
    AddColumns(List, {100});
    AddRows(List, 3);
    NCParam Deselected;
    Deselected.AddParam(TEXT("ListCtrlName"), FString(TEXT("List")));
    Click(ListX + 50, RowY(1));
    // Three rows are shown, so positions 5 and 6 are empty space. The first of these clicks clears
    // the selection and sends the event; the second finds nothing selected and adds nothing to the
    // journal.
    Click(ListX + 50, RowY(5));
    Click(ListX + 50, RowY(6));
    DoubleClick(ListX + 50, RowY(2));
    const TArray<FString> Expected({FString(TEXT("OnClickListCtrlRecord List")),
                                    FString::Printf(TEXT("Event %d "), NCListCtrl::DeselectEvent) + Deselected.GetText(),
                                    FString::Printf(TEXT("0x501 %d 2"), ListId),
                                    FString(TEXT("OnDBClickListCtrlRecord List"))});
    EXPECT_TEXT_EQ(Journal(), Expected);
    EXPECT_EQ(List->GetSelectedNum(), 2);
    FLVDataRecord Selected;
    List->GetSelectedRecord(Selected);
    EXPECT_TEXT_EQ(Selected.LVDataList[0].szData, FString(TEXT("R2")));
}

// With 4 rows of 10 the stripes still cover the odd page positions; a texture cell shows only its
// texture, centred; the filler column draws no cell.
TEST_F(ListCtrlViewTest, PaintingDrawsStripesTheSelectionAndTheCells)
{
    UTexture* Picture = RegisterEngineTexture(new UTexture(TEXT("ListTest.Paint.Picture"), FImage(16, 16)));
    NCListCtrl* List = AddList(new NCListCtrl);
    AddColumns(List, {100});
    // The second text falls under the filler column, which is how the test shows that the filler
    // draws no cell.
    FLVDataRecord Text = Record({TEXT("shown"), TEXT("filler")});
    List->InsertData(Text);
    FLVDataRecord Pictured = Record({TEXT("hidden")});
    Pictured.LVDataList[0].IconTexName = TEXT("ListTest.Paint.Picture");
    Pictured.LVDataList[0].IconWidth = 12;
    Pictured.LVDataList[0].IconHeight = 10;
    List->InsertData(Pictured);
    AddRows(List, 2);
    List->SetSelectedNum(0, 0);
    Paint();

    TArray<INT> StripeTops;
    INT Selections = 0;
    const FCanvasCall* PictureCall = nullptr;
    for (const FCanvasCall& Call : Canvas()->GetCalls())
    {
        // Stripes are recognised by their size: the full 300 pixels of the list and the height of
        // one row.
        if (Call.Op == COP_DrawTile && static_cast<INT>(Call.Width) == 300 && static_cast<INT>(Call.Height) == RowHeight)
            StripeTops.AddItem(static_cast<INT>(Call.Y));
        // Row 0 is the selected one and lies directly below the header, so stretched tiles at that
        // height belong to its selection.
        if (Call.Op == COP_DrawStretchedTile && static_cast<INT>(Call.Y) == ListY + HeaderHeight)
            ++Selections;
        if (Call.Material == Picture)
            PictureCall = &Call;
    }
    TArray<INT> Expected;
    for (const INT Position : {1, 3, 5, 7, 9})
        Expected.AddItem(ListY + HeaderHeight + Position * RowHeight - 1);
    EXPECT_EQ(StripeTops, Expected);
    EXPECT_EQ(Selections, 2);
    ASSERT_NE(PictureCall, nullptr);
    // The column is 100 wide with its middle at 50, and half of the icon's 12 pixels is 6, so the
    // icon starts at 44.
    EXPECT_EQ(static_cast<INT>(PictureCall->X), ListX + 50 - 6);
    EXPECT_EQ(static_cast<INT>(PictureCall->Width), 12);

    TArray<FString> Texts;
    for (const FCanvasCall& Call : CallsOf(COP_DrawText))
        Texts.AddItem(Call.Text);
    EXPECT_TRUE(Texts.ContainsItem(FString(TEXT("shown"))));
    EXPECT_FALSE(Texts.ContainsItem(FString(TEXT("hidden"))));
    EXPECT_FALSE(Texts.ContainsItem(FString(TEXT("filler"))));
    const TArray<FCanvasCall> Calls = CallsOf(COP_DrawText);
    for (const FCanvasCall& Call : Calls)
    {
        if (Call.Text.Equals(TEXT("shown")))
        {
            // Text starts 10 pixels in from the left edge of its column.
            EXPECT_EQ(static_cast<INT>(Call.X), ListX + 10);
        }
    }
}

// Only the selected row shows its tooltip by default; the request carries the row and its cells.
TEST_F(ListCtrlViewTest, ThePointedRowAsksForItsTooltipOnlyWhenSelected)
{
    XMLUIManager::GetObj()->RegisterUIEvent(TooltipRequestEvent, Script);
    NCListCtrl* List = AddList(new NCListCtrl);
    AddColumns(List, {100});
    AddRows(List, 3);
    NCVirtualWndMain* Main = Console->GetVirtualWndMain();
    // The list asks for its tooltip while it handles the post-paint message. That message carries
    // a drawing device, which is set on the main window beforehand and released again afterwards.
    auto PostPaint = [&] {
        Main->SetGDevice(Canvas());
        List->DispatchWndMsg(WM_NC_POSTPAINT, reinterpret_cast<WPARAM>(Main->GetGDevice()), 0);
        Main->ReleaseGDevice();
    };
    List->OnMouseMove(0, MakePointLParam(ListX + 50, RowY(1)));
    EXPECT_EQ(List->GetPointedRow(), 1);
    PostPaint();
    // Row 1 is pointed at but not selected, so nothing is asked for.
    EXPECT_EQ(Journal().Num(), 0);

    List->SetSelectedNum(1, 0);
    PostPaint();
    ASSERT_EQ(Journal().Num(), 1);
    const FString Prefix = FString::Printf(TEXT("Event %d "), TooltipRequestEvent);
    // The prefix has to stand at the very start, because what follows it is read as the parameter
    // string.
    ASSERT_EQ(Journal()[0].InStr(Prefix), 0);
    const NCParam Request(Journal()[0].Mid(Prefix.Len()));
    FString Text;
    INT Columns = 0;
    EXPECT_TRUE(Request.GetValue(FString(TEXT("szData_0")), Text));
    EXPECT_TEXT_EQ(Text, FString(TEXT("R1")));
    EXPECT_TRUE(Request.GetValue(FString(TEXT("MaxColumn")), Columns));
    // AddRows gives each row one cell. The request counts that and not the list's two columns, of
    // which one is the filler.
    EXPECT_EQ(Columns, 1);

    // Row 1 is still selected, but once the pointer has left no row is pointed at, and another
    // post-paint adds no request.
    List->OnMouseOut(0, 0);
    EXPECT_EQ(List->GetPointedRow(), -1);
    PostPaint();
    EXPECT_EQ(Journal().Num(), 1);
}

// An "InventoryWithIcon" list asks for the tooltip of the private-market item its row's first
// value names; a row naming no kept item asks for nothing.
TEST_F(ListCtrlViewTest, AnItemListAsksForTheTooltipOfTheMarketItemItsRowNames)
{
    XMLUIManager::GetObj()->RegisterUIEvent(TooltipRequestEvent, Script);
    FQvItemDataBase Row;
    Row.ItemKind = QVITEM_Etc;
    Row.Name = TEXT("Zovuz");
    // The item data is stored under class id 57, the one the kept market item refers to.
    GQvItemData->SetItemData(57, Row);
    ItemSlotRecord Kept;
    // AddRows gives each row its own number as the first value, so row 1 names server id 1 and
    // finds this item.
    Kept.ServerID = 1;
    Kept.ClassID = 57;
    Console->GetDataManager()->AddPrivateMarketItemInfo(Kept);
    NCListCtrl* List = AddList(new NCListCtrl);
    List->SetTooltipType(TEXT("InventoryWithIcon"));
    AddColumns(List, {100});
    AddRows(List, 3);
    NCVirtualWndMain* Main = Console->GetVirtualWndMain();
    // A row has to be both selected and under the pointer before it asks, so each call arranges
    // the two for its row. RowY fits here because the list is not scrolled.
    auto PostPaintOn = [&](INT Row) {
        List->SetSelectedNum(Row, 0);
        List->OnMouseMove(0, MakePointLParam(ListX + 50, RowY(Row)));
        Main->SetGDevice(Canvas());
        List->DispatchWndMsg(WM_NC_POSTPAINT, reinterpret_cast<WPARAM>(Main->GetGDevice()), 0);
        Main->ReleaseGDevice();
    };
    PostPaintOn(1);
    ASSERT_EQ(Journal().Num(), 1);
    const FString Prefix = FString::Printf(TEXT("Event %d "), TooltipRequestEvent);
    ASSERT_EQ(Journal()[0].InStr(Prefix), 0);
    const NCParam Request(Journal()[0].Mid(Prefix.Len()));
    INT SourceType = 0;
    INT ServerID = 0;
    INT ClassID = 0;
    EXPECT_TRUE(Request.GetValue(FString(TEXT("SourceType")), SourceType));
    EXPECT_EQ(SourceType, 1);
    EXPECT_TRUE(Request.GetValue(FString(TEXT("ServerID")), ServerID));
    EXPECT_EQ(ServerID, 1);
    EXPECT_TRUE(Request.GetValue(FString(TEXT("ClassID")), ClassID));
    EXPECT_EQ(ClassID, 57);

    // Row 2 names server id 2, which no kept item has. The journal stays at one entry although the
    // row is selected and pointed at.
    PostPaintOn(2);
    EXPECT_EQ(Journal().Num(), 1);
}
