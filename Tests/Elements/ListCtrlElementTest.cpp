// The "ListCtrl" element: its attributes and defaults, its "ListColumn" children read as written,
// the cache record, and the report list it builds with the filler column.
#include "ElementsTest.h"

#include "Elements/XMLListData.h"
#include "TextControls/NCHeaderCtrl.h"
#include "TextControls/NCListCtrl.h"

namespace
{
using ListCtrlElementTest = ElementsTest;

// Reads list definitions with their columns, sends them through the cache and builds the live list
// from them. The column markup goes from full to empty: one column with every attribute used here,
// one with only a caption and a width, and one with none, so a single definition shows given and
// missing values side by side. Two helpers flatten a list and a column into number arrays. Missing
// column values stay marked as missing all the way to the header control, whereas several list
// attributes get a default while being read.
const char* const ThreeColumns = R"(<ListColumn string="5" width="80" bNumber="true" bAscend="false" bClickEnable="true"/>)"
                                 R"(<ListColumn string="6" width="60"/>)"
                                 R"(<ListColumn/>)";

TArray<INT> ListFields(const XMLListData& Data)
{
    // The first eight numbers stand in the order of the cache record. The ninth, the style bits,
    // is not among the record's values.
    return TArray<INT>({Data.GetMaxRow(), Data.GetShowRow(), Data.GetUseVScroll(), Data.GetContentsHeight(),
                        Data.GetHeaderHeight(), Data.GetUsePageBrowser(), Data.GetUseWheelForScroll(),
                        Data.GetCompareTooltip(), Data.GetStyleBits()});
}

TArray<INT> ColumnFields(const XMLListData::FColumnData& Column)
{
    // Ascend and click come before the number switch, unlike in the markup, where "bNumber" is
    // written first. The cache record uses this same order.
    return TArray<INT>({Column.String, Column.Width, Column.Ascend, Column.ClickEnable, Column.Number});
}
}

TEST_F(ListCtrlElementTest, AListReadsItsAttributesWithTheirDefaults)
{
    // With no attributes the maximum is 100 rows and the header 19 high, while the shown rows and
    // the contents height stay at -9999 for the control to settle. The last number follows the
    // switches: 7 with those of the first case, 0 with the defaults.
    const struct
    {
        const char* Label;
        const char* Attributes;
        TArray<INT> Fields;
    } Cases[] = {
        {"all", R"( maxRow="20" showRow="5" useVScroll="false" contentsHeight="18" headerHeight="21" usePageBrowser="true" useWheelForScroll="false" compareTooltip="true")",
         TArray<INT>({20, 5, 0, 18, 21, 1, 0, 1, 7})},
        {"none", "", TArray<INT>({100, -9999, 1, -9999, 19, 0, 1, 0, 0})},
    };
    for (const auto& Case : Cases)
    {
        XMLDataManager Local;
        ASSERT_TRUE(TryDefine(Element("ListCtrl", "L", Case.Attributes), Local)) << Case.Label;
        XMLListData* Data = Definition<XMLListData>(TEXT("L"), Local);
        ASSERT_NE(Data, nullptr);
        EXPECT_EQ(ListFields(*Data), Case.Fields) << Case.Label;
        EXPECT_EQ(Data->GetColumns().Num(), 0) << Case.Label;
    }
}

// Column attributes are kept as read: a missing width is -9999 and a missing switch -1.
TEST_F(ListCtrlElementTest, ColumnsAreReadInOrderWithoutDefaults)
{
    Define(Element("ListCtrl", "L", "", "", ThreeColumns));
    const XMLListData* Data = Definition<XMLListData>(TEXT("L"));
    // The count must stop the test when it is wrong, because the lines below index the columns
    // directly.
    ASSERT_EQ(Data->GetColumns().Num(), 3);
    EXPECT_EQ(ColumnFields(Data->GetColumns()[0]), TArray<INT>({5, 80, 0, 1, 1}));
    EXPECT_EQ(ColumnFields(Data->GetColumns()[1]), TArray<INT>({6, 60, -1, -1, -1}));
    EXPECT_EQ(ColumnFields(Data->GetColumns()[2]), TArray<INT>({-9999, -9999, -1, -1, -1}));
}

// The record after the base: eight values, the count 3, then fifteen values.
TEST_F(ListCtrlElementTest, TheCacheRecordReadsBackAndWritesTheSameBytesAgain)
{
    XMLDataManager Original;
    ASSERT_TRUE(TryDefine(Element("ListCtrl", "L", R"( maxRow="20" showRow="5")", "", ThreeColumns), Original));
    ASSERT_TRUE(Original.SaveXdat());
    XMLDataManager Imported;
    ASSERT_TRUE(Imported.LoadXdat());
    XMLListData* Read = Definition<XMLListData>(TEXT("L"), Imported);
    ASSERT_NE(Read, nullptr);
    const TArray<BYTE> Bytes = RecordBytes(*Read);
    EXPECT_EQ(Bytes, RecordBytes(*Definition<XMLListData>(TEXT("L"), Original)));
    // That makes 24 numbers of four bytes, 96 bytes in all. The missing values are written as
    // -9999 and -1, so a column read from the cache still shows what was left out.
    EXPECT_EQ(Tail(Bytes, 4 * (8 + 1 + 15)),
              Written(INT(20), INT(5), INT(1), INT(-9999), INT(19), INT(0), INT(1), INT(0), INT(3), INT(5), INT(80),
                      INT(0), INT(1), INT(1), INT(6), INT(60), INT(-1), INT(-1), INT(-1), INT(-9999), INT(-9999),
                      INT(-1), INT(-1), INT(-1)));
    // Reading the record again replaces the columns instead of adding to them.
    TArray<BYTE> Again = Bytes;
    FBufferReader Reader(Again);
    Read->Serialize(Reader);
    // The count stays 3 and does not grow to 6, so the reader has to empty the array before it
    // fills it.
    EXPECT_EQ(Read->GetColumns().Num(), 3);
}

TEST_F(ListCtrlElementTest, TheListIsBuiltWithItsColumnsAndTheFiller)
{
    // The maximum of 2 rows is smaller than the 4 shown rows on purpose: both numbers reach the
    // control as given, and neither is adjusted to the other.
    Define(Element("ListCtrl", "L", R"( maxRow="2" showRow="4" usePageBrowser="true")", "", ThreeColumns) +
           Element("ListCtrl", "Bare", ""));
    NCListCtrl* List = Created<NCListCtrl>(TEXT("L"));
    ASSERT_NE(List, nullptr);
    EXPECT_EQ(List->GetMaxRow(), 2);
    EXPECT_EQ(List->GetShowRow(), 4);
    EXPECT_EQ(List->GetStyle(), NCListCtrl::LCS_Paged);
    // Three declared columns and the filler make four, with the filler last at index 3.
    ASSERT_EQ(List->GetColumnCount(), 4);
    EXPECT_EQ(List->GetColumnCtrl(0)->Caption, 5);
    EXPECT_EQ(List->GetColumnCtrl(0)->bNumber, 1);
    // The second column has no click switch, and its -1 reaches the header unchanged. Code that
    // tests this field must therefore expect a third value besides 0 and 1.
    EXPECT_EQ(List->GetColumnCtrl(1)->bClickEnable, -1);
    const NCHeaderCtrl* Filler = List->GetColumnCtrl(3);
    EXPECT_EQ(Filler->Caption, -1);
    EXPECT_EQ(Filler->bClickEnable, 0);
    // The height comes from the list's default header height of 19, as the markup gives none.
    EXPECT_EQ(Filler->DeclaredHeight, 19);
    EXPECT_NE(List->GetPageBrowser(), nullptr);

    // Without "showRow" and "contentsHeight" the list takes its defaults; it always has the filler.
    NCListCtrl* Bare = Created<NCListCtrl>(TEXT("Bare"));
    ASSERT_NE(Bare, nullptr);
    EXPECT_EQ(Bare->GetColumnCount(), 1);
    // The definition holds -9999 for both values. The control must keep its own constants here
    // instead of taking that marker as a size.
    EXPECT_EQ(Bare->GetShowRow(), NCListCtrl::DefaultShowRow);
    EXPECT_EQ(Bare->GetRowHeight(), NCListCtrl::DefaultRowHeight);
    // Unlike the shown rows, this number comes from the definition, where a missing "maxRow"
    // already reads as 100.
    EXPECT_EQ(Bare->GetMaxRow(), 100);
}
