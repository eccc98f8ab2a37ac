// The UI editor's rows of the "ListBox", "TextListBox" and "ListCtrl" elements on their live
// controls: the list settings, written without laying the list out again, and the report list's
// column group with its check, delete and the one column a write to a missing column appends.
#include "PropertyRowsTest.h"

#include "Controls/NCSliderBar.h"
#include "Elements/XMLListBoxData.h"
#include "Elements/XMLListData.h"
#include "TextControls/NCHeaderCtrl.h"
#include "TextControls/NCListBox.h"
#include "TextControls/NCListCtrl.h"

namespace
{
class PropertyRowsListTest : public PropertyRowsTest
{
protected:
    void SetUp() override
    {
        PropertyRowsTest::SetUp();
        Define(Element("ListBox", "List", R"( maxRow="5")") +
               Element("TextListBox", "TextList", R"( maxRow="5" showRow="3" lineGap="2" isShowScroll="true")") +
               Element("ListCtrl", "Report", R"( headerHeight="22")", "",
                       R"(<ListColumn string="1" width="60" bAscend="true" bClickEnable="true" bNumber="false"/>)"
                       R"(<ListColumn string="2" width="70" bAscend="false" bClickEnable="false" bNumber="true"/>)"));
        List = RowsOf<XMLListBoxData>(TEXT("List"), &ListBox);
        TextList = RowsOf<XMLTextListBoxData>(TEXT("TextList"), &TextListBox);
        Report = RowsOf<XMLListData>(TEXT("Report"), &ReportList);
        ASSERT_TRUE(ListBox && TextListBox && ReportList);
        ASSERT_EQ(ReportList->GetColumnCount(), 3);
    }

    FRows List, TextList, Report;
    NCListBox* ListBox = nullptr;
    NCTextListBox* TextListBox = nullptr;
    NCListCtrl* ReportList = nullptr;
};

INT ListBoxShowRow(NCListBox& List)
{
    return List.GetShowRowSetting();
}
}

TEST_F(PropertyRowsListTest, TheListBoxRowsWriteTheListsSettings)
{
    const FNumberRowCase<NCListBox> Cases[] = {
        {TEXT("maxRow"), 8, [](NCListBox& Box) { return Box.GetMaxRow(); }},
        // The shown rows as set: -1 (rows from the height) reads back as -1.
        {TEXT("showRow"), -1, ListBoxShowRow},
        {TEXT("showRow"), 4, ListBoxShowRow},
        {TEXT("lineGap"), 3, [](NCListBox& Box) { return Box.GetLineGap(); }},
        {TEXT("showLastLine"), 1, [](NCListBox& Box) { return static_cast<INT>(Box.GetShowLastLine()); }},
    };
    ExpectNumberRows(List, *ListBox, Cases);
    ExpectOnlyOwnPaths(List, TEXT("maxRow"), ReportList);
    // The text list box's own row is not the list box's.
    EXPECT_FALSE(List.Write(TEXT("isShowScroll"), 0));
}

TEST_F(PropertyRowsListTest, ALowerRowLimitDropsNoRowAndKeepsTheCountAfterwards)
{
    for (const TCHAR* Row : {TEXT("a"), TEXT("b"), TEXT("c"), TEXT("d")})
        ListBox->AddString(Row, 0xFFFFFFFF, 0);
    EXPECT_TRUE(List.Write(TEXT("maxRow"), 2));
    EXPECT_EQ(ListBox->GetRowCount(), 4);
    ListBox->AddString(TEXT("e"), 0xFFFFFFFF, 0);
    EXPECT_EQ(ListBox->GetRowCount(), 4);
    FString First;
    ListBox->GetText(0, First);
    EXPECT_TEXT_EQ(First, TEXT("b"));
}

TEST_F(PropertyRowsListTest, TheTextListBoxRowsAndItsScrollBarAtOnce)
{
    const FNumberRowCase<NCListBox> Cases[] = {
        {TEXT("maxRow"), 9, [](NCListBox& Box) { return Box.GetMaxRow(); }},
        {TEXT("showRow"), 6, ListBoxShowRow},
        {TEXT("lineGap"), 14, [](NCListBox& Box) { return Box.GetLineGap(); }},
        {TEXT("isShowScroll"), 0, [](NCListBox& Box) { return static_cast<INT>(Box.GetShowScroll()); }},
    };
    ExpectNumberRows<NCListBox>(TextList, *TextListBox, Cases);
    ASSERT_NE(TextListBox->GetSliderBar(), nullptr);
    EXPECT_FALSE(TextListBox->GetSliderBar()->IsShowWindow(0));
    EXPECT_TRUE(TextList.Write(TEXT("isShowScroll"), 1));
    EXPECT_TRUE(TextListBox->GetSliderBar()->IsShowWindow(0));
    EXPECT_FALSE(TextList.Write(TEXT("showLastLine"), 1));
    ExpectOnlyOwnPaths(TextList, TEXT("lineGap"), ListBox);
}

TEST_F(PropertyRowsListTest, TheReportListSettingRows)
{
    // The style bit alone: the bar is neither shown nor hidden by the write.
    ASSERT_NE(ReportList->GetVerticalSlider(), nullptr);
    const UBOOL bBarShown = ReportList->GetVerticalSlider()->IsShowWindow(0);
    const FNumberRowCase<NCListCtrl> Cases[] = {
        {TEXT("maxRow"), 40, [](NCListCtrl& List) { return List.GetMaxRow(); }},
        {TEXT("showRow"), 6, [](NCListCtrl& List) { return List.GetShowRow(); }},
        {TEXT("contentsHeight"), 21, [](NCListCtrl& List) { return List.GetRowHeight(); }},
        {TEXT("headerHeight"), 25, [](NCListCtrl& List) { return List.GetHeaderHeight(); }},
        {TEXT("compareTooltip"), 1, [](NCListCtrl& List) { return List.GetCompareTooltip(); }},
        {TEXT("useVScroll"), 0,
         [](NCListCtrl& List) { return (List.GetStyle() & NCListCtrl::LCS_NoVerticalBar) ? 0 : 1; }},
    };
    ExpectNumberRows(Report, *ReportList, Cases);
    EXPECT_EQ(ReportList->GetColumnCtrl(0)->GetWindowRect().Height, 25.f);
    EXPECT_EQ(ReportList->GetVerticalSlider()->IsShowWindow(0), bBarShown);
    EXPECT_TRUE(Report.Write(TEXT("useVScroll"), 1));
    EXPECT_EQ(ReportList->GetStyle() & NCListCtrl::LCS_NoVerticalBar, 0);
    // Rows per page and row height below 1 take their defaults, so that paging never divides by 0.
    EXPECT_TRUE(Report.Write(TEXT("showRow"), 0));
    EXPECT_EQ(ReportList->GetShowRow(), NCListCtrl::DefaultShowRow);
    EXPECT_TRUE(Report.Write(TEXT("contentsHeight"), -3));
    EXPECT_EQ(ReportList->GetRowHeight(), NCListCtrl::DefaultRowHeight);
    for (const TCHAR* Other : {TEXT("usePageBrowser"), TEXT("useWheelForScroll")})
        EXPECT_FALSE(Report.Write(Other, 1)) << FString(Other).ToUtf8();
    ExpectOnlyOwnPaths(Report, TEXT("maxRow"), ListBox);
}

TEST_F(PropertyRowsListTest, TheColumnFieldsReadAndWriteTheColumnsHeader)
{
    const struct
    {
        const TCHAR* Path;
        INT Before;
        INT Written;
        INT NCHeaderCtrl::*Field;
    } Cases[] = {
        {TEXT("ListColumn.1.string"), 2, 9, &NCHeaderCtrl::Caption},
        {TEXT("ListColumn.1.width"), 70, 90, &NCHeaderCtrl::DeclaredWidth},
        {TEXT("ListColumn.0.bAscend"), 1, 0, &NCHeaderCtrl::bAscend},
        {TEXT("ListColumn.1.bClickEnable"), 0, 1, &NCHeaderCtrl::bClickEnable},
        {TEXT("ListColumn.1.bNumber"), 1, 0, &NCHeaderCtrl::bNumber},
        // A longer word that begins with the group's name names the group.
        {TEXT("ListColumns.0.width"), 60, 50, &NCHeaderCtrl::DeclaredWidth},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(FString(Case.Path).ToUtf8());
        const INT Column = FString(Case.Path).InStr(TEXT(".1.")) != INDEX_NONE ? 1 : 0;
        const NUIEditorPropertyValue Read = Report.Read(Case.Path);
        EXPECT_EQ(Read.Number, Case.Before);
        EXPECT_EQ(Read.bDefault, 0);
        EXPECT_TRUE(Report.Write(Case.Path, Case.Written));
        EXPECT_EQ(ReportList->GetColumnCtrl(Column)->*Case.Field, Case.Written);
        EXPECT_EQ(Report.Read(Case.Path).Number, Case.Written);
    }
    // A width write lays the header out again: the second column starts after the first's 50.
    EXPECT_EQ(ReportList->GetColumnCtrl(1)->GetWindowRect().X - ReportList->GetWindowRect().X, 50.f);
    EXPECT_EQ(ReportList->GetColumnCtrl(1)->GetWindowRect().Width, 90.f);
    // The third part names the field; a number below 0 names no column.
    const struct
    {
        const TCHAR* Path;
        UBOOL bHandled;
    } Paths[] = {{TEXT("ListColumn.0.colour"), 0}, {TEXT("ListColumn.-1.width"), 0}, {TEXT("ListColumn.0.width.x"), 1}};
    for (const auto& Case : Paths)
    {
        UBOOL Answer = !Case.bHandled;
        Report.Read(Case.Path, &Answer);
        EXPECT_EQ(Answer, Case.bHandled) << FString(Case.Path).ToUtf8();
    }
}

TEST_F(PropertyRowsListTest, TheColumnGroupChecksDeletesAndAWriteToAMissingColumnAppendsOne)
{
    // The group alone is handled by every request and changes nothing.
    EXPECT_TRUE(Report.Check(TEXT("ListColumn")));
    EXPECT_TRUE(Report.Delete(TEXT("ListColumn")));
    EXPECT_TRUE(Report.Write(TEXT("ListColumn"), 1));
    EXPECT_EQ(ReportList->GetColumnCount(), 3);

    // Two columns from the document and the closing one.
    EXPECT_TRUE(Report.Check(TEXT("ListColumn.1")));
    EXPECT_TRUE(Report.Check(TEXT("ListColumn.2")));
    EXPECT_FALSE(Report.Check(TEXT("ListColumn.3")));
    UBOOL Answer = 1;
    Report.Read(TEXT("ListColumn.1"), &Answer);
    EXPECT_FALSE(Answer);

    // A read past the end makes no column.
    Report.Read(TEXT("ListColumn.3.width"), &Answer);
    EXPECT_FALSE(Answer);
    EXPECT_EQ(ReportList->GetColumnCount(), 3);

    // A write to the next column makes it, 30 wide and as high as the header, then writes it.
    EXPECT_TRUE(Report.Write(TEXT("ListColumn.3.bNumber"), 1));
    ASSERT_EQ(ReportList->GetColumnCount(), 4);
    const NCHeaderCtrl* Made = ReportList->GetColumnCtrl(3);
    EXPECT_EQ(Made->DeclaredWidth, 30);
    EXPECT_EQ(Made->DeclaredHeight, 22);
    EXPECT_EQ(Made->Caption, 0);
    EXPECT_EQ(Made->bAscend, 1);
    EXPECT_EQ(Made->bClickEnable, 1);
    EXPECT_EQ(Made->bNumber, 1);

    // A write further past the end, or of a field no column has, still appends one default
    // column and is then not handled.
    const TCHAR* const Unhandled[] = {TEXT("ListColumn.7.width"), TEXT("ListColumn.5.colour")};
    for (const TCHAR* Path : Unhandled)
    {
        const INT Before = ReportList->GetColumnCount();
        EXPECT_FALSE(Report.Write(Path, 40)) << FString(Path).ToUtf8();
        ASSERT_EQ(ReportList->GetColumnCount(), Before + 1) << FString(Path).ToUtf8();
        const NCHeaderCtrl* Appended = ReportList->GetColumnCtrl(Before);
        EXPECT_EQ(Appended->DeclaredWidth, 30);
        EXPECT_EQ(Appended->bNumber, 0);
    }

    // Deleting column 2 removes the closing column; one past the end removes nothing.
    EXPECT_TRUE(Report.Delete(TEXT("ListColumn.2")));
    EXPECT_FALSE(Report.Delete(TEXT("ListColumn.5")));
    ASSERT_EQ(ReportList->GetColumnCount(), 5);
    EXPECT_EQ(ReportList->GetColumnCtrl(2)->bNumber, 1);
}

TEST_F(PropertyRowsListTest, AReportListWithoutColumnsMakesItsFirstOfTheDefaultHeight)
{
    while (ReportList->GetColumnCount() > 0)
        ASSERT_TRUE(Report.Delete(TEXT("ListColumn.0")));
    EXPECT_TRUE(Report.Write(TEXT("ListColumn.0.width"), 44));
    ASSERT_EQ(ReportList->GetColumnCount(), 1);
    EXPECT_EQ(ReportList->GetColumnCtrl(0)->DeclaredHeight, 19);
    EXPECT_EQ(ReportList->GetColumnCtrl(0)->DeclaredWidth, 44);
}
