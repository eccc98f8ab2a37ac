// The report list's natives through its handle and by name, run as compiled script code runs them.
#include "ExactText.h"
#include "HandlesTest.h"

#include "Handles/UListCtrlHandle.h"
#include "Controls/NCPushButton.h"
#include "TextControls/NCHeaderCtrl.h"
#include "TextControls/NCListCtrl.h"

namespace
{
// "Main" with the report list "List" of two columns and the filler, and the plain window "Plain".
class ListCtrlNativesTest : public HandlesTest
{
protected:
    // The columns are added before any record; the third has width 0 and is the filler.
    void SetUp() override
    {
        HandlesTest::SetUp();
        Main = AddWnd(TEXT("Main"), nullptr, 0.f, 0.f, 400.f, 300.f);
        List = AddWnd<NCListCtrl>(TEXT("List"), Main, 10.f, 10.f, 300.f, 200.f);
        AddWnd(TEXT("Plain"), Main);
        // AddColumn is called once per width, so column index 0 and 1 are the 100-pixel columns
        // and index 2 is the filler.
        for (const INT Width : {100, 100, 0})
        {
            NCLVColumn Column;
            Column.Width = Width;
            Column.Height = 19;
            List->AddColumn(Column);
        }
        Handle = Cast<UListCtrlHandle>(HandleOf(TEXT("Main.List"), UListCtrlHandle::StaticClass()));
        ASSERT_NE(Handle, nullptr);
        Api = NewObject<UUIAPI_LISTCTRL>();
    }

    // Makes a record with one cell for each of the two real columns; the filler gets none.
    static FLVDataRecord Row(const TCHAR* First, const TCHAR* Second)
    {
        FLVDataRecord Made;
        // Add takes a count here: it makes two entries, which must exist before they are indexed
        // below.
        Made.LVDataList.Add(2);
        Made.LVDataList[0].szData = First;
        Made.LVDataList[1].szData = Second;
        return Made;
    }

    NCWnd* Main = nullptr;
    NCListCtrl* List = nullptr;
    UListCtrlHandle* Handle = nullptr;
    UUIAPI_LISTCTRL* Api = nullptr;
};
}

// Follows one list through its changes: a/b and c/d go in, the second becomes x/y, then the first
// is deleted and at last the rest.
TEST_F(ListCtrlNativesTest, RecordsAreInsertedChangedReadAndDeleted)
{
    Run(Handle, TEXT("InsertRecord"), [](FScriptCall& Call) { Call.Struct(Row(TEXT("a"), TEXT("b"))); });
    Run(Api, TEXT("InsertRecord"),
        [](FScriptCall& Call) { Call.String(TEXT("Main.List")).Struct(Row(TEXT("c"), TEXT("d"))); });
    // -5 is no possible count or index, so an unwritten result would be noticed.
    INT Count = -5;
    Run(Handle, TEXT("GetRecordCount"), &Count);
    EXPECT_EQ(Count, 2);

    UBOOL bChanged = 0;
    // Index 1 is the record that was inserted by name.
    Run(Handle, TEXT("ModifyRecord"), [](FScriptCall& Call) { Call.Int(1).Struct(Row(TEXT("x"), TEXT("y"))); },
        &bChanged);
    EXPECT_EQ(bChanged, 1);
    // With two records index 7 does not exist. bChanged still holds 1 from the call before, so the
    // 0 must have been written by the native.
    Run(Api, TEXT("ModifyRecord"),
        [](FScriptCall& Call) { Call.String(TEXT("Main.List")).Int(7).Struct(Row(TEXT("x"), TEXT("y"))); },
        &bChanged);
    EXPECT_EQ(bChanged, 0);

    // Starts without cells; the native has to fill it, and the count is asserted before a cell is
    // read.
    FLVDataRecord Read;
    Run(Handle, TEXT("GetRec"), [&](FScriptCall& Call) { Call.Int(1).Variable(Read); });
    ASSERT_EQ(Read.LVDataList.Num(), 2);
    EXPECT_TEXT_EQ(Read.LVDataList[0].szData, FString(TEXT("x")));

    // Record 0 was not modified, so its second cell must still read "b".
    Run(Handle, TEXT("SetSelectedIndex"), [](FScriptCall& Call) { Call.Int(0).Bool(1); });
    FLVDataRecord Selected;
    Run(Handle, TEXT("GetSelectedRec"), [&](FScriptCall& Call) { Call.Variable(Selected); });
    EXPECT_TEXT_EQ(Selected.LVDataList[1].szData, FString(TEXT("b")));
    INT Index = -5;
    Run(Api, TEXT("GetSelectedIndex"), [](FScriptCall& Call) { Call.String(TEXT("Main.List")); }, &Index);
    EXPECT_EQ(Index, 0);
    // Drops the selection, so the index becomes -1, but keeps the records: one is still left after
    // the delete below.
    Run(Handle, TEXT("InitListCtrl"));
    Run(Handle, TEXT("GetSelectedIndex"), &Index);
    EXPECT_EQ(Index, -1);

    Run(Api, TEXT("DeleteRecord"), [](FScriptCall& Call) { Call.String(TEXT("Main.List")).Int(0); });
    EXPECT_EQ(List->GetRecordCount(), 1);
    Run(Handle, TEXT("DeleteAllItem"));
    EXPECT_EQ(List->GetRecordCount(), 0);
}

// A missing window or another control: GetSelectedIndex answers -1, GetRecordCount leaves its
// result, ModifyRecord answers false.
TEST_F(ListCtrlNativesTest, NativesOnAMissingOrOtherWindowGiveTheirNoWindowResults)
{
    // The first name belongs to a plain window, the second to none; the expected results are the
    // same.
    for (const TCHAR* Name : {TEXT("Main.Plain"), TEXT("Main.Missing")})
    {
        // Adds the window's name to a failure message, since the checks in the loop are the same
        // for both.
        SCOPED_TRACE(Utf8(Name));
        // Start values differ from what a native writes: Index must change from 5 to -1 and
        // bChanged from 1 to 0, while Count staying at 5 shows that nothing was written.
        INT Index = 5;
        Run(Api, TEXT("GetSelectedIndex"), [&](FScriptCall& Call) { Call.String(Name); }, &Index);
        EXPECT_EQ(Index, -1);
        INT Count = 5;
        Run(Api, TEXT("GetRecordCount"), [&](FScriptCall& Call) { Call.String(Name); }, &Count);
        EXPECT_EQ(Count, 5);
        UBOOL bChanged = 1;
        Run(Api, TEXT("ModifyRecord"), [&](FScriptCall& Call) { Call.String(Name).Int(0).Struct(Row(TEXT("a"), TEXT("b"))); },
            &bChanged);
        EXPECT_EQ(bChanged, 0);
    }
}

// Index 0 is a real column, 2 is the filler. Most calls go through the handle; the last one uses
// the name.
TEST_F(ListCtrlNativesTest, ColumnNativesChangeTheirHeaders)
{
    // Fetched once; the natives change this header in place, so the pointer serves for the checks
    // that follow.
    NCHeaderCtrl* First = List->GetColumnCtrl(0);
    // The number given is not stored as it is: 0 becomes an Alignment of 1, and 1 becomes 0. Both
    // directions are checked so that the exchange is not lost.
    Run(Handle, TEXT("SetHeaderAlignment"), [](FScriptCall& Call) { Call.Int(0).Int(0); });
    EXPECT_EQ(First->Alignment, 1);
    Run(Handle, TEXT("SetHeaderAlignment"), [](FScriptCall& Call) { Call.Int(0).Int(1); });
    EXPECT_EQ(First->Alignment, 0);
    // The column's text is passed and kept as a number, not as a string.
    Run(Handle, TEXT("SetColumnString"), [](FScriptCall& Call) { Call.Int(0).Int(42); });
    EXPECT_EQ(First->Caption, 42);
    Run(Handle, TEXT("SetHeaderTextOffset"), [](FScriptCall& Call) { Call.Int(0).Int(6); });
    EXPECT_EQ(First->TextOffset, 6);
    // The width was 100 from SetUp. The rectangle holds floats, hence the cast before comparing.
    Run(Handle, TEXT("SetColumnWidth"), [](FScriptCall& Call) { Call.Int(0).Int(70); });
    EXPECT_EQ(static_cast<INT>(First->GetWindowRect().Width), 70);
    // The last column is the filler, which is never fitted.
    Run(Handle, TEXT("AdjustColumnWidth"), [](FScriptCall& Call) { Call.Int(2); });
    EXPECT_EQ(static_cast<INT>(List->GetColumnCtrl(2)->GetWindowRect().Width), 0);
    Run(Handle, TEXT("SetResizable"), [](FScriptCall& Call) { Call.Bool(0); });
    EXPECT_EQ(List->GetResizable(), 0);
    Run(Handle, TEXT("SetSelectedSelTooltip"), [](FScriptCall& Call) { Call.Bool(0); });
    EXPECT_EQ(List->GetSelectedSelTooltipt(), 0);
    Run(Handle, TEXT("SetAppearTooltipAtMouseX"), [](FScriptCall& Call) { Call.Bool(1); });
    EXPECT_EQ(List->GetAppearTooltipAtMouseX(), 1);
    // The scroll bar's state is read from its up button. It is shown through the handle first and
    // then hidden by name, so both forms have to act on the same list.
    Run(Handle, TEXT("ShowScrollBar"), [](FScriptCall& Call) { Call.Bool(1); });
    EXPECT_TRUE(List->GetUpButton()->IsShowWindow(0));
    Run(Api, TEXT("ShowScrollBar"), [](FScriptCall& Call) { Call.String(TEXT("Main.List")).Bool(0); });
    EXPECT_FALSE(List->GetUpButton()->IsShowWindow(0));
}
