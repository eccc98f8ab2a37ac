// List boxes and text list boxes: kept and dropped rows, the shown count, following the newest
// row, scrolling by buttons, wheel and slider, hit tests, clicks and their events, wrapping, and
// the recorded painting.
#include "TextControlsTest.h"

#include "ExactText.h"
#include "TestWindows.h"
#include "Controls/NCPushButton.h"
#include "Controls/NCSliderBar.h"
#include "TextControls/NCListBox.h"
#include "TextControls/NCTextLinkBox.h"
#include "TextControls/TextLinkInfo.h"
#include "WinInput.h"

#include <string>

namespace
{
// The control ID comes back as the second number of the notification in the journal, as in "0x501
// 31 4".
constexpr INT ListId = 31;
// The list's place in the frame.
constexpr INT ListLeft = TextControlsTest::FrameX + 20;
// Both constants repeat the 20, 20 that AddList passes to SetPosition; if one changes, the clicks
// and the expected drawing places miss the list.
constexpr INT ListTop = TextControlsTest::FrameY + 20;

// Builds the wParam of a wheel message: the high word holds the signed distance, 120 per notch,
// positive for up. The mask keeps a negative distance within 16 bits: -5 notches are -600, which
// becomes 0xFDA8 in the high word.
WPARAM WheelSteps(INT Notches)
{
    return static_cast<WPARAM>(static_cast<UINT>((Notches * 120) & 0xFFFF) << 16);
}

class ListBoxTest : public TextControlsTest
{
protected:
    // A shown list named "List" in the frame, 200 x Height.
    template <typename TList>
    TList* AddList(TList* List, FLOAT Height = 100.f, FLOAT Width = 200.f)
    {
        List->SetWindowName(TEXT("List"), 0);
        List->SetFullPathName(TEXT("TextFrame.List"));
        List->SetControlID(ListId);
        List->SetPosition(20.f, 20.f, Width, Height);
        EXPECT_NE(Frame->RegisterChildWindow(List, NCWS_Shown), nullptr);
        // Setting up may leave entries in the journal; emptying it lets a test compare the journal
        // with its own events alone.
        Journal().Empty();
        return List;
    }

    // Rows "R0" .. with data 100 + their number.
    static void AddRows(NCListBox* List, INT Count)
    {
        // The numbers start at 0 on each call, so a second call adds "R0" and data 100 again
        // rather than going on from the last row.
        for (INT Index = 0; Index < Count; ++Index)
            List->AddString(*FString::Printf(TEXT("R%d"), Index), 0xFF102030, 100 + Index);
    }

    // Reads all the rows the list keeps, whether or not they are scrolled into view.
    static TArray<FString> RowTexts(const NCListBox* List)
    {
        TArray<FString> Texts;
        for (INT Index = 0; Index < List->GetRowCount(); ++Index)
            Texts.AddItem(List->GetRow(Index)->Text);
        return Texts;
    }

    void RightClick(INT X, INT Y)
    {
        // Goes through the console with screen coordinates, so the list gets the click by its
        // place, unlike a message sent straight to the list.
        Console->DispatchWndMsg(GConsoleHwnd, WM_RBUTTONDOWN, 0, MakePointLParam(X, Y));
        Console->DispatchWndMsg(GConsoleHwnd, WM_RBUTTONUP, 0, MakePointLParam(X, Y));
    }
};
}

TEST_F(ListBoxTest, AFullListDropsItsOldestRowAndKeepsItsCount)
{
    NCListBox* List = AddList(new NCListBox(3, 10));
    AddRows(List, 4);
    // The bottom row is one past the last kept row: 3 after three rows are kept, 0-based.
    EXPECT_EQ(List->GetBottomRow(), 3);
    EXPECT_TEXT_EQ(RowTexts(List), TArray<FString>({TEXT("R1"), TEXT("R2"), TEXT("R3")}));
    // The data moves along with its row: dropping R0 makes R1 row 0, with its 101.
    EXPECT_EQ(List->GetItemData(0), 101);

    // A lower limit drops nothing now; each later row drops the oldest one.
    List->SetMaxRow(1);
    List->AddString(TEXT("R4"), 0, 104);
    EXPECT_TEXT_EQ(RowTexts(List), TArray<FString>({TEXT("R2"), TEXT("R3"), TEXT("R4")}));

    List->Clear();
    EXPECT_EQ(List->GetRowCount(), 0);
    List->SetMaxRow(5);
    List->AddString(TEXT("Again"), 0, 7);
    // After Clear the numbering begins at 0 again, with nothing left over from the rows dropped
    // before.
    EXPECT_EQ(List->GetStartRow(), 0);
    EXPECT_EQ(List->GetBottomRow(), 1);
    EXPECT_EQ(List->GetItemData(0), 7);
}

TEST_F(ListBoxTest, AListFullOverAndOverKeepsItsNewestRowsInOrder)
{
    // Twenty-five rows pass through a list of four, so the oldest place is reused several times.
    // Expected is a plain model of the same rule, compared after each row and not only at the end.
    NCListBox* List = AddList(new NCListBox(4, 2));
    List->SetShowLastLine(1);
    TArray<FString> Expected;
    for (INT Index = 0; Index < 25; ++Index)
    {
        List->AddString(*FString::Printf(TEXT("R%d"), Index), 0, 100 + Index);
        Expected.AddItem(FString::Printf(TEXT("R%d"), Index));
        if (Expected.Num() > 4)
            Expected.Remove(0);
        ASSERT_TEXT_EQ(RowTexts(List), Expected) << Index;
        // At Index 10 the list holds R7 to R10, so row 0 has data 107. Until the fourth row
        // nothing has been dropped and it stays 100.
        EXPECT_EQ(List->GetItemData(0), 100 + std::max(Index - 3, 0)) << Index;
        EXPECT_EQ(List->GetItemData(Expected.Num()), -1) << Index;
        EXPECT_EQ(List->GetBottomRow(), Expected.Num()) << Index;
        // The start row is the row count less the two shown: 0 up to two rows, 1 with three, and 2
        // from the fourth row on, as the count no longer grows.
        EXPECT_EQ(List->GetStartRow(), std::clamp(Index - 1, 0, 2)) << Index;
    }

    // Dropping by hand keeps the order; a cleared list starts afresh.
    List->RemoveLine();
    // R21 to R24 are held at this point, and each call takes the oldest.
    List->RemoveLine();
    EXPECT_TEXT_EQ(RowTexts(List), TArray<FString>({TEXT("R23"), TEXT("R24")}));
    EXPECT_EQ(List->GetItemData(1), 124);
    List->Clear();
    AddRows(List, 6);
    EXPECT_TEXT_EQ(RowTexts(List), TArray<FString>({TEXT("R2"), TEXT("R3"), TEXT("R4"), TEXT("R5")}));
}

TEST_F(ListBoxTest, RowReadsAnswerMinusOneOutsideTheRowsAndGiveLongRowsWhole)
{
    NCListBox* List = AddList(new NCListBox);
    const FString Long = FString((std::u16string(300, u'x') + u"end").c_str());
    List->AddString(*Long, 0, 5);
    List->AddString(TEXT(""), 0, 6);
    FString Text;
    EXPECT_EQ(List->GetText(0, Text), 303);
    EXPECT_TEXT_EQ(Text, Long);
    // Row 1 exists but is empty, and it answers -1 just like the places outside the rows. A -1
    // from GetText therefore does not prove that there is no row; GetItemData below still finds
    // it. The output text is emptied as well, so the long row's text does not linger in it.
    for (INT Index : {-1, 1, 2})
    {
        EXPECT_EQ(List->GetText(Index, Text), -1) << Index;
        EXPECT_TRUE(Text.IsEmpty());
    }
    EXPECT_EQ(List->GetItemData(1), 6);
    EXPECT_EQ(List->GetItemData(2), -1);
    EXPECT_EQ(List->GetItemData(-1), -1);
}

TEST_F(ListBoxTest, TheShownCountAndFollowingTheNewestRow)
{
    NCListBox* Derived = AddList(new NCListBox(100, -1), 100.f);
    // A shown count of -1 is worked out from the height: 100 pixels hold 8 whole rows of 12, and
    // the remaining 4 pixels give no row.
    EXPECT_EQ(Derived->GetShowRow(), 8);

    const struct
    {
        UBOOL bShowLastLine;
        INT StartAfterThree;
    } Cases[] = {{1, 1}, {0, 0}};
    for (const auto& Case : Cases)
    {
        // This list never joins the frame, so following the newest row works without a parent
        // window.
        NCListBox List(100, 2);
        List.SetShowLastLine(Case.bShowLastLine);
        AddRows(&List, 2);
        EXPECT_EQ(List.GetStartRow(), 0);
        AddRows(&List, 1);
        // The third row no longer fits in two: a following list moves on to 3 - 2 = 1, the other
        // stays at the top.
        EXPECT_EQ(List.GetStartRow(), Case.StartAfterThree) << Case.bShowLastLine;
    }
}

TEST_F(ListBoxTest, TheScrollBarPartsAreMadeNamedAndShownWithTheList)
{
    NCListBox* List = AddList(new NCListBox(100, 5));
    const struct
    {
        NCWnd* Part;
        INT Identity;
        const TCHAR* Name;
    } Parts[] = {{List->GetUpButton(), static_cast<INT>(0xF0F01406), TEXT("TextFrame.List.UpBtn")},
                 {List->GetDownButton(), static_cast<INT>(0xF0F01407), TEXT("TextFrame.List.DownBtn")},
                 {List->GetSliderBar(), static_cast<INT>(0xF0F01408), TEXT("TextFrame.List.Slider")}};
    for (const auto& Part : Parts)
    {
        ASSERT_NE(Part.Part, nullptr);
        // The parts are held as NCWnd to fit in one table, and the control ID is read through
        // NControl, so each part listed must be one.
        EXPECT_EQ(static_cast<NControl*>(Part.Part)->GetControlID(), Part.Identity);
        EXPECT_TEXT_EQ(Part.Part->GetFullPathNameW(), FString(Part.Name));
    }
    EXPECT_EQ(List->GetUpButton()->GetRepeatInterval(), 200);
    // Hiding the scroll bar has to outlast a later ShowWindow of the list; only SetShowScroll(1)
    // brings the parts back.
    List->SetShowScroll(0);
    for (const auto& Part : Parts)
        EXPECT_FALSE(Part.Part->IsShowWindow(0));
    List->ShowWindow();
    EXPECT_FALSE(List->GetSliderBar()->IsShowWindow(0));
    List->SetShowScroll(1);
    EXPECT_TRUE(List->GetSliderBar()->IsShowWindow(0));
}

TEST_F(ListBoxTest, ButtonsWheelAndSliderScrollWithinTheRows)
{
    NCListBox* List = AddList(new NCListBox(100, 4));
    AddRows(List, 3);
    // All rows fit: the buttons do nothing, a downward wheel goes back to the top.
    List->DispatchWndMsg(WM_NC_NOTIFY, NCListBox::DownButtonID, 0);
    EXPECT_EQ(List->GetStartRow(), 0);
    // Seven rows with four shown make 3 the last start row, the limit used by the steps below.
    AddRows(List, 4);

    // Each step goes on from the start row the last one left, so their order matters: the wheel
    // goes from 1 towards 6 and stops at 3, "up" gives 2, and five notches up stop at 0.
    const struct
    {
        const char* Step;
        UINT Msg;
        WPARAM wParam;
        LPARAM lParam;
        INT Start;
    } Steps[] = {
        {"down", WM_NC_NOTIFY, static_cast<WPARAM>(NCListBox::DownButtonID), 0, 1},
        {"wheel down 5, stops at rows - shown", WM_MOUSEWHEEL, WheelSteps(-5), 0, 3},
        {"down at the end", WM_NC_NOTIFY, static_cast<WPARAM>(NCListBox::DownButtonID), 0, 3},
        {"up", WM_NC_NOTIFY, static_cast<WPARAM>(NCListBox::UpButtonID), 0, 2},
        {"wheel up 5, stops at 0", WM_MOUSEWHEEL, WheelSteps(5), 0, 0},
        {"up at the top", WM_NC_NOTIFY, static_cast<WPARAM>(NCListBox::UpButtonID), 0, 0},
        {"slider", WM_NC_NOTIFY, static_cast<WPARAM>(NCListBox::SliderID), 2, 2},
    };
    for (const auto& Step : Steps)
    {
        // The answer is 1 even for a step that cannot move, such as "down at the end".
        EXPECT_EQ(List->DispatchWndMsg(Step.Msg, Step.wParam, Step.lParam), 1) << Step.Step;
        EXPECT_EQ(List->GetStartRow(), Step.Start) << Step.Step;
        // The slider's step is left out because the test sends the notification itself, without
        // moving the slider; its own position says nothing there.
        if (Step.Msg != WM_NC_NOTIFY || Step.wParam != static_cast<WPARAM>(NCListBox::SliderID))
        {
            EXPECT_EQ(List->GetSliderBar()->GetCurrentPos(), Step.Start) << Step.Step;
        }
    }
    // The range is the number of rows and the page the number shown, so the slider's range is not
    // the last start row, 3.
    EXPECT_EQ(List->GetSliderBar()->GetRange(), 7);
    EXPECT_EQ(List->GetSliderBar()->GetPageSize(), 4);

    // The script's position goes through the slider's own notification.
    List->SetScrollPosition(1);
    EXPECT_EQ(List->GetStartRow(), 1);
    EXPECT_EQ(List->GetSliderBar()->GetCurrentPos(), 1);

    NCListBox* Short = new NCListBox(100, 10);
    // Puts the start row at 2 although the three rows to come would all fit in ten, so that the
    // wheel has something to undo.
    Short->SetStartRow(2);
    AddRows(Short, 3);
    Short->DispatchWndMsg(WM_MOUSEWHEEL, WheelSteps(-1), 0);
    EXPECT_EQ(Short->GetStartRow(), 0);
    // Deleted by hand, because this list was never registered with the frame.
    delete Short;
}

// Rows are 12 + gap pixels apart from the draw offset, counted from the start row.
TEST_F(ListBoxTest, TheHitTestFindsTheShownRowUnderThePoint)
{
    NCListBox* List = AddList(new NCListBox(100, 3), 100.f);
    // The gap of 4 makes a pitch of 16, and the offset puts the first shown row at 5.
    List->SetLineGap(4);
    List->SetDrawOffset(0, 5);
    AddRows(List, 6);
    List->SetStartRow(2);
    // Row 2 covers y 5 to 20, row 3 starts at 21, and y 52 is (52 - 5) / 16 = 2 rows further down,
    // row 4. At 53 row 5 exists but is not among the three shown, so the answer is -1. The other
    // misses lie above the offset or outside the list's 200 x 100.
    const struct
    {
        INT X, Y;
        INT Row;
    } Cases[] = {
        {10, 5, 2},  {10, 20, 2}, {10, 21, 3}, {199, 52, 4}, {10, 53, -1},
        {10, 4, -1}, {-1, 10, -1}, {201, 10, -1}, {10, 101, -1},
    };
    for (const auto& Case : Cases)
        EXPECT_EQ(List->GetPointedNum(ListLeft + Case.X, ListTop + Case.Y), Case.Row) << Case.X << "," << Case.Y;
}

TEST_F(ListBoxTest, ClicksSelectARowNotifyAndRaiseTheScriptEvents)
{
    NCListBox* List = AddList(new NCListBox(100, 8));
    AddRows(List, 6);
    // Three pixels into the fifth row of 12, which is row 4.
    Click(ListLeft + 10, ListTop + 4 * 12 + 3);
    EXPECT_EQ(List->GetSelectedRow(), 4);
    // The right button and the double click report the row of the last left click, wherever the
    // pointer is now.
    RightClick(ListLeft + 10, ListTop + 1);
    List->DispatchWndMsg(WM_LBUTTONDBLCLK, 0, MakePointLParam(ListLeft + 10, ListTop + 1));
    // The left click gives two entries, the notification with the list's ID and the row, then the
    // script event. The other two clicks were made over row 0 and still say 4.
    EXPECT_EQ(Journal(), Lines({TEXT("0x501 31 4"), TEXT("OnLButtonClickListBoxItem List 4"),
                                TEXT("OnRButtonClickListBoxItem List 4"), TEXT("OnDBClickListBoxItem List 4")}));

    // Below the rows: nothing selected, no event.
    Journal().Empty();
    // Six rows end at 72, so 90 is inside the list but under its last row. The click also takes
    // back the selection of row 4.
    Click(ListLeft + 10, ListTop + 90);
    EXPECT_EQ(List->GetSelectedRow(), -1);
    EXPECT_EQ(Journal().Num(), 0);
}

TEST_F(ListBoxTest, TheListPaintsItsShownRowsAndTheSelectedRowsBar)
{
    NCListBox* List = AddList(new NCListBox(100, 2), 100.f, 120.f);
    List->SetLineGap(3);
    List->SetDrawOffset(4, 1);
    AddRows(List, 4);
    List->SetStartRow(1);
    // With a pitch of 15 and an offset of 1, y 16 is the second shown row; counted from start row
    // 1 that is row 2.
    Click(ListLeft + 10, ListTop + 16);
    ASSERT_EQ(List->GetSelectedRow(), 2);
    Paint();
    // A row is cut to the width less 15.
    const TArray<FCanvasCall> Texts = CallsOf(COP_DrawText);
    ASSERT_EQ(Texts.Num(), 2);
    const struct
    {
        const TCHAR* Text;
        FLOAT Y;
        DWORD Color;
    } Rows[] = {{TEXT("R1"), 1.f, 0xFF102030}, {TEXT("R2"), 16.f, 0xFFDCDCDC}};
    // The selected row is drawn in the selection's text colour instead of the colour it was added
    // with.
    for (INT Index = 0; Index < 2; ++Index)
    {
        EXPECT_TEXT_EQ(Texts[Index].Text, FString(Rows[Index].Text));
        EXPECT_EQ(Texts[Index].X, ListLeft + 4.f);
        EXPECT_EQ(Texts[Index].Y, ListTop + Rows[Index].Y);
        EXPECT_EQ(Texts[Index].Font.Color, Rows[Index].Color);
    }
    const TArray<FCanvasCall> Bars = CallsOf(COP_DrawRect);
    ASSERT_EQ(Bars.Num(), 1);
    // The bar starts at the list's left edge, not at the draw offset of 4, and one pixel above its
    // row's text. Its height is the whole pitch, gap included.
    EXPECT_EQ(Bars[0].X, ListLeft + 0.f);
    EXPECT_EQ(Bars[0].Y, ListTop + 15.f);
    EXPECT_EQ(Bars[0].Width, 102.f);
    EXPECT_EQ(Bars[0].Height, 15.f);
    EXPECT_EQ(Bars[0].Color.DWColor(), 0xFF646464u);
}

// The width less 22 is the room of a first row, less the indent that of the continuation rows.
TEST_F(ListBoxTest, ATextListBoxWrapsItsTextsAndFollowsItsNewestRow)
{
    NCTextListBox* List = AddList(new NCTextListBox(100, 3, 1, 14), 100.f, 122.f);
    List->AddString(TEXT("ABCDEFGHIJKLMNOPQRST"), 0xFF00FF00, 9, 20);
    // At 10 pixels a character, 122 - 22 = 100 holds 10 characters in the first row, and 100 - 20
    // = 80 holds 8 in the next, which leaves "ST".
    EXPECT_TEXT_EQ(RowTexts(List), TArray<FString>({TEXT("ABCDEFGHIJ"), TEXT("KLMNOPQR"), TEXT("ST")}));
    EXPECT_EQ(List->GetRow(1)->OffsetX, 20);
    EXPECT_EQ(List->GetRow(0)->OffsetX, 0);
    // The data given once for the text is found on its last row too, so a click on a continuation
    // row can still be traced to the text.
    EXPECT_EQ(List->GetItemData(2), 9);
    EXPECT_EQ(List->GetStartRow(), 0);

    // A null text adds no row: the three wrapped rows and the two below make 5.
    List->AddString(nullptr, 0, 0, 0);
    // The text holds a backslash and an n, not a line feed. The pair breaks the row, and the row
    // before the break keeps "\r\n" at its end.
    List->AddString(TEXT("one\\ntwo"), 0xFF0000FF, -1, 0);
    EXPECT_EQ(List->GetRowCount(), 5);
    EXPECT_TEXT_EQ(List->GetRow(3)->Text, FString(TEXT("one\r\n")));
    EXPECT_TEXT_EQ(List->GetRow(4)->Text, FString(TEXT("two")));
    // Five rows less the three shown.
    EXPECT_EQ(List->GetStartRow(), 2);
}

// Rows are drawn at the line gap as the pitch, the continuation rows at their indent plus 2.
TEST_F(ListBoxTest, ATextListBoxPaintsItsRowsAtItsPitchAndIndent)
{
    NCTextListBox* List = AddList(new NCTextListBox(100, 5, 1, 14), 100.f, 122.f);
    List->AddString(TEXT("ABCDEFGHIJKLMNOPQRST"), 0xFF00FF00, -1, 20);
    Paint();
    const TArray<FCanvasCall> Texts = CallsOf(COP_DrawText);
    ASSERT_EQ(Texts.Num(), 3);
    const FLOAT Xs[] = {2.f, 22.f, 22.f};
    for (INT Index = 0; Index < 3; ++Index)
    {
        EXPECT_EQ(Texts[Index].X, ListLeft + Xs[Index]) << Index;
        // Rows step by 14 alone, whereas the plain list adds its gap to the row height.
        EXPECT_EQ(Texts[Index].Y, ListTop + 14.f * Index - FontHeight / 2 + 9) << Index;
        EXPECT_EQ(Texts[Index].Font.Color, 0xFF00FF00u);
    }
    EXPECT_EQ(CallsOf(COP_DrawRect).Num(), 0);
}

// Each row keeps the links of its own characters; scrolling hides their link windows.
TEST_F(ListBoxTest, ATextListBoxRowKeepsTheLinksThatFallInIt)
{
    // The width of 72 leaves 50 pixels, 5 characters a row, so the break falls inside "Sword":
    // "Swo" ends the first row and "rd" starts the second, each as a link piece of its own.
    NCTextListBox* List = AddList(new NCTextListBox(100, 1, 1, 14), 100.f, 72.f);
    TextLinkInfo Info(TLT_ItemKind, 57, static_cast<INT>(0xFF00FF00), TEXT("Sword"), TEXTLINK_Link, 0);
    FString Link;
    Info.MakeTextLink(Link, 1);
    List->AddString(*(FString(TEXT("ab")) + Link + TEXT("cd")), 0xFFDCDCDC, -1, 0);
    EXPECT_TEXT_EQ(RowTexts(List), TArray<FString>({TEXT("abSwo"), TEXT("rdcd")}));
    const NCTextLink& First = List->GetRow(0)->Link;
    const NCTextLink& Second = List->GetRow(1)->Link;
    EXPECT_TEXT_EQ(First.GetFullText(0), TEXT("abSwo"));
    EXPECT_TEXT_EQ(Second.GetFullText(0), TEXT("rdcd"));
    ASSERT_EQ(First.GetItemCount(), 2);
    EXPECT_EQ(First.GetItem(1)->GetType(), TDI_Link);
    EXPECT_EQ(Second.GetItem(0)->GetType(), TDI_Link);
    NCTextLinkBox* Box = First.GetItem(1)->GetTextLink();
    ASSERT_NE(Box, nullptr);
    // The link windows belong to the list itself, which is why ChildNames can count them at the
    // end.
    EXPECT_EQ(Box->GetParentWnd(), List);

    // Shown by hand, since nothing is painted in this test; otherwise the hiding below would prove
    // nothing.
    Box->ShowWindow();
    List->SetScrollPosition(0);
    EXPECT_FALSE(Box->IsShowWindow(0));
    // First, Second and Box point into the rows and must not be used after this.
    List->Clear();
    EXPECT_EQ(ChildNames(List).Num(), 3) << "the scroll parts; the rows took their link windows";
}
