// Report list records: cells set from and read back into the script structures, inserting up to
// the limit, changing, deleting, the rows' gauges, and sorting.
#include "ListCtrlTest.h"

#include "ExactText.h"
#include "GameEngine.h"
#include "Texture.h"
#include "TestWindows.h"
#include "Controls/NCStatusBarCtrl.h"

#include <algorithm>

namespace
{
using ListCtrlRecordsTest = ListCtrlTest;

constexpr const TCHAR* CellTexture = TEXT("ListTest.Cell.Main");
constexpr const TCHAR* OverlayTexture = TEXT("ListTest.Cell.Overlay");

// Width doubles as a tag: the tests give each entry its own width, so the widths read back tell
// which entries survived and at which index.
FLVTexture SmallTexture(UTexture* Texture, INT Width)
{
    FLVTexture Small;
    Small.Texture = Texture;
    Small.Width = Width;
    Small.Height = 8;
    return Small;
}

// Walks the list's child windows instead of its rows, so a gauge window left behind by a deleted
// row or a cleared list is still counted.
INT GaugeCount(NCWindowBase* List)
{
    INT Count = 0;
    for (NCChildNode* Node = List->GetChildHead(); Node; Node = Node->Next)
        Count += Cast<NCStatusBarCtrl>(Node->Handle->Window) ? 1 : 0;
    return Count;
}

// A record whose cell 1 carries the row's gauge.
FLVDataRecord GaugeRecord(INT Value, INT Maximum)
{
    FLVDataRecord Made;
    Made.LVDataList.Add(2);
    Made.bRecordFlag = 1;
    Made.RecordValue = 1;
    Made.RecordValue2 = 40;
    Made.RecordValue3 = 6;
    // These two become the gauge's current value and maximum: the gauge test reads GetCurrent() 2
    // and GetMaximum() 0 from GaugeRecord(2, 0).
    Made.LVDataList[1].CellValue1 = Value;
    Made.LVDataList[1].CellValue2 = Maximum;
    return Made;
}
}

// Sets a cell from a filled structure, looks at the stored form, and reads it back into a fresh
// structure. Then it sets the same cell from an empty structure, to tell what a second Set clears
// from what it leaves standing.
TEST_F(ListCtrlRecordsTest, ACellReadsBackWhatItWasGiven)
{
    // The cell and overlay textures are given by name, so they are registered before Set looks
    // them up. The pointer is kept because the icon and extra textures are handed over as
    // pointers.
    UTexture* Main = RegisterEngineTexture(new UTexture(CellTexture, FImage(16, 16)));
    RegisterEngineTexture(new UTexture(OverlayTexture, FImage(8, 8)));
    FLVData Given;
    Given.szData = TEXT("Text");
    Given.szReserved = TEXT("data");
    Given.szSubData = TEXT("key");
    Given.nReserved1 = 7;
    Given.TextAlignMode = 3;
    Given.bUseTextColor = 1;
    Given.TextColor = FColor(1, 2, 3, 0);
    Given.IconTexName = CellTexture;
    Given.IconWidth = 12;
    Given.IconHeight = 10;
    Given.OverlayTexName3 = OverlayTexture;
    Given.OverlayTexValues2[0] = 4;
    // Captions at 0 and 2 with one icon texture: icon 2 has none, and none is read for it.
    Given.SlotTexts[0] = TEXT("a");
    Given.SlotTexts[2] = TEXT("c");
    Given.SlotTextures.AddItem(SmallTexture(Main, 5));
    // The widths run from 1 to 20, so the width of the last entry read back shows where the list
    // was cut.
    for (INT Index = 0; Index < 20; ++Index)
        Given.ExtraTextures.AddItem(SmallTexture(Main, Index + 1));

    NCLVData Cell;
    Cell.Set(Given);
    // The colour is packed as alpha, red, green, blue with a full alpha: (1, 2, 3) given with
    // alpha 0 is stored as 0xFF010203.
    EXPECT_EQ(Cell.TextColor, 0xFF010203u);
    EXPECT_EQ(Cell.bNoTexture, 0);
    // The overlay names count from 1 and their value arrays from 0, so OverlayTexName3 and
    // OverlayTexValues2 both describe Overlays[2].
    EXPECT_EQ(Cell.Overlays[2].Values[0], 4);
    EXPECT_EQ(Cell.IconTextures[2].Texture, nullptr);

    FLVData Read;
    Cell.Get(Read);
    EXPECT_TEXT_EQ(Read.szData, FString(TEXT("Text")));
    EXPECT_TEXT_EQ(Read.szReserved, FString(TEXT("data")));
    EXPECT_TEXT_EQ(Read.szSubData, FString(TEXT("key")));
    EXPECT_EQ(Read.nReserved1, 7);
    EXPECT_EQ(Read.TextAlignMode, 3);
    EXPECT_TEXT_EQ(Read.IconTexName, FString(CellTexture));
    EXPECT_EQ(Read.IconWidth, 12);
    EXPECT_TEXT_EQ(Read.OverlayTexName3, FString(OverlayTexture));
    EXPECT_TEXT_EQ(Read.OverlayTexName1, FString());
    // Icon 2 has a caption but no texture, and it adds no entry after the one of icon 0. Its
    // caption still comes back, so the two lists read back need not be equally long.
    EXPECT_EQ(Read.SlotTextures.Num(), 1);
    EXPECT_TEXT_EQ(Read.SlotTexts[2], FString(TEXT("c")));
    // The texture list keeps the first 16.
    ASSERT_EQ(Read.ExtraTextures.Num(), NCLVData::TextureListSize);
    EXPECT_EQ(Read.ExtraTextures.Last().Width, 16);

    // An empty texture name draws the text again; an icon strip without a first caption clears.
    FLVData Plain;
    Cell.Set(Plain);
    EXPECT_EQ(Cell.bNoTexture, 1);
    EXPECT_EQ(Cell.MainTexture, nullptr);
    EXPECT_EQ(Cell.Overlays[2].Texture, nullptr);
    EXPECT_TEXT_EQ(Cell.IconTexts[2], FString());
    // Plain asks for no text colour, so the colour from the first Set stays. A cell that is set
    // again keeps its old colour until a structure brings a new one.
    EXPECT_EQ(Cell.TextColor, 0xFF010203u);
}

// Icon textures come back at the index of their icon, zeroed where an icon has none.
TEST_F(ListCtrlRecordsTest, IconTexturesReadBackAtTheirIconsIndex)
{
    UTexture* Main = RegisterEngineTexture(new UTexture(CellTexture, FImage(16, 16)));
    // Two kinds of gap are made here: icon 1 has a caption but a null texture, and icon 2 has
    // neither caption nor texture. Icons 0 and 3 are complete, so the gaps lie between two good
    // entries.
    FLVData Given;
    for (const INT Icon : {0, 1, 3})
        Given.SlotTexts[Icon] = TEXT("x");
    Given.SlotTextures.AddItem(SmallTexture(Main, 1));
    Given.SlotTextures.AddItem(SmallTexture(nullptr, 2));
    Given.SlotTextures.AddItem(SmallTexture(nullptr, 3));
    Given.SlotTextures.AddItem(SmallTexture(Main, 4));
    NCLVData Cell;
    Cell.Set(Given);
    FLVData Read;
    Cell.Get(Read);
    ASSERT_EQ(Read.SlotTextures.Num(), 4);
    EXPECT_EQ(Read.SlotTextures[0].Width, 1);
    // The entry was given with width 2 and comes back with 0: without a texture the whole entry is
    // zeroed, its size included. It still takes its place, so that icon 3 is found at index 3 and
    // not at 1.
    EXPECT_EQ(Read.SlotTextures[1].Width, 0);
    EXPECT_EQ(Read.SlotTextures[2].Width, 0);
    EXPECT_EQ(Read.SlotTextures[3].Width, 4);
}

// The list is built for at most 2 records, so the third insertion is refused with 0. The rest
// reads the rows back and deletes them, with indexes outside the rows tried along the way.
TEST_F(ListCtrlRecordsTest, InsertingStopsAtTheLimitAndConsumesTheRecord)
{
    NCListCtrl* List = AddList(new NCListCtrl(2, 10, 0, nullptr, 0, 17, 0));
    AddColumns(List, {100});
    FLVDataRecord First = Record({TEXT("a"), TEXT("b")});
    First.szReserved = TEXT("row");
    // The value needs more than 32 bits so that the loss of its high half shows: 0x100000005 has 1
    // in the high half and 5 in the low half, and 5 is what GetRecord gives back.
    First.nReserved1 = FINT64(0x100000005LL);
    EXPECT_EQ(List->InsertData(First), 1);
    // A successful insertion empties the caller's record, cells and texts alike. Code that needs
    // the record afterwards must insert a copy, as the neighbour exchange test does.
    EXPECT_EQ(First.LVDataList.Num(), 0);
    EXPECT_TEXT_EQ(First.szReserved, FString());
    FLVDataRecord Second = Record({TEXT("c")});
    EXPECT_EQ(List->InsertData(Second), 1);
    FLVDataRecord Third = Record({TEXT("d")});
    EXPECT_EQ(List->InsertData(Third), 0);
    // A refused record keeps its cells, so the caller can still use it.
    EXPECT_EQ(Third.LVDataList.Num(), 1);
    EXPECT_EQ(List->GetRecordCount(), 2);

    // Reading back: the values' high halves are 0; an index outside the rows leaves the output.
    FLVDataRecord Read;
    List->GetRecord(0, Read);
    EXPECT_TEXT_EQ(Read.szReserved, FString(TEXT("row")));
    EXPECT_EQ(Read.nReserved1.Get(), 5);
    ASSERT_EQ(Read.LVDataList.Num(), 2);
    EXPECT_TEXT_EQ(Read.LVDataList[1].szData, FString(TEXT("b")));
    FLVDataRecord Untouched = Record({TEXT("keep")});
    // With two rows, 2 is the first index past the end and -1 the first one before the start.
    List->GetRecord(2, Untouched);
    List->GetRecord(-1, Untouched);
    EXPECT_TEXT_EQ(Untouched.LVDataList[0].szData, FString(TEXT("keep")));

    // Index 5 names no row and must change nothing. The next call removes row 0, so "c" being left
    // alone shows that exactly one row went.
    List->DeleteItem(5);
    List->DeleteItem(0);
    EXPECT_TEXT_EQ(ColumnTexts(List, 0), TArray<FString>({TEXT("c")}));
    List->DeleteAllItems();
    EXPECT_EQ(List->GetRecordCount(), 0);
    EXPECT_EQ(List->GetSelectedNum(), -1);
}

// Changes one row of two cells through ModifyRecord and checks both columns after each attempt, so
// that a refused change that had still written some cells would be noticed.
TEST_F(ListCtrlRecordsTest, ModifyingChangesTheGivenCellsAndRefusesMore)
{
    NCListCtrl* List = AddList(new NCListCtrl);
    AddColumns(List, {100, 100});
    FLVDataRecord Row = Record({TEXT("a"), TEXT("b")});
    List->InsertData(Row);
    const struct
    {
        const char* Label;
        INT Index;
        FLVDataRecord Change;
        INT Result;
        TArray<FString> First;
        TArray<FString> Second;
    } Cases[] = {
        {"fewer cells", 0, Record({TEXT("x")}), 1, TArray<FString>({TEXT("x")}), TArray<FString>({TEXT("b")})},
        {"more cells", 0, Record({TEXT("1"), TEXT("2"), TEXT("3")}), 0, TArray<FString>({TEXT("x")}),
         TArray<FString>({TEXT("b")})},
        {"outside the rows", 1, Record({TEXT("y")}), 0, TArray<FString>({TEXT("x")}), TArray<FString>({TEXT("b")})},
    };
    // The cases share one row and run in order. The "x" expected by the two refused changes is the
    // one written by the first case, so reordering the table breaks it.
    for (const auto& Case : Cases)
    {
        EXPECT_EQ(List->ModifyRecord(Case.Index, Case.Change), Case.Result) << Case.Label;
        EXPECT_TEXT_EQ(ColumnTexts(List, 0), Case.First) << Case.Label;
        EXPECT_TEXT_EQ(ColumnTexts(List, 1), Case.Second) << Case.Label;
    }
}

// A gauge maximum of 0 is shown as 1 on insertion but kept as given by a change; turning the gauge
// off destroys it, and deleting the rows destroys theirs.
TEST_F(ListCtrlRecordsTest, RowGaugesAreMadeChangedAndDestroyedWithTheirRows)
{
    NCListCtrl* List = AddList(new NCListCtrl);
    AddColumns(List, {100, 100});
    FLVDataRecord Row = GaugeRecord(3, 0);
    List->InsertData(Row);
    NCStatusBarCtrl* Gauge = List->GetRow(0)->GetCell(1)->Gauge;
    ASSERT_NE(Gauge, nullptr);
    EXPECT_EQ(Gauge->GetMaximum(), 1);
    EXPECT_EQ(Gauge->GetCurrent(), 3);
    // The gauge is a child window of the list and not of a header or row, which is why GaugeCount
    // finds it among the list's children.
    EXPECT_EQ(Gauge->GetParentWnd(), List);

    EXPECT_EQ(List->ModifyRecord(0, GaugeRecord(2, 0)), 1);
    // The same pointer is expected: a change updates the existing gauge window and does not
    // replace it, so a held pointer stays good until the gauge is turned off or its row goes.
    EXPECT_EQ(List->GetRow(0)->GetCell(1)->Gauge, Gauge);
    EXPECT_EQ(Gauge->GetMaximum(), 0);
    EXPECT_EQ(Gauge->GetCurrent(), 2);

    // Record() does not set bRecordFlag, and a change without that flag takes the gauge away while
    // the row itself stays.
    FLVDataRecord Off = Record({TEXT("a"), TEXT("b")});
    EXPECT_EQ(List->ModifyRecord(0, Off), 1);
    EXPECT_EQ(List->GetRow(0)->GetCell(1)->Gauge, nullptr);
    EXPECT_EQ(GaugeCount(List), 0);

    // Row 0 lost its gauge above, so this second row brings the one gauge that DeleteAllItems has
    // to destroy.
    FLVDataRecord Again = GaugeRecord(1, 5);
    List->InsertData(Again);
    List->DeleteAllItems();
    EXPECT_EQ(GaugeCount(List), 0);
}

// Each case fills a fresh list and clicks the header twice, the first click sorting upwards and
// the second downwards. The second sort starts from the result of the first, not from the inserted
// order.
TEST_F(ListCtrlRecordsTest, SortingOrdersRowsByTheColumnAndFlipsOnEachHeaderClick)
{
    const struct
    {
        const char* Label;
        INT bNumber;
        std::initializer_list<const TCHAR*> Texts;
        TArray<FString> Ascending;
        TArray<FString> Descending;
    } Cases[] = {
        {"text, letter case ignored", 0, {TEXT("b"), TEXT("A"), TEXT("c")},
         TArray<FString>({TEXT("A"), TEXT("b"), TEXT("c")}), TArray<FString>({TEXT("c"), TEXT("b"), TEXT("A")})},
        {"numbers, a word counts 0", 1, {TEXT("10"), TEXT("9"), TEXT("x"), TEXT("-2")},
         TArray<FString>({TEXT("-2"), TEXT("x"), TEXT("9"), TEXT("10")}),
         TArray<FString>({TEXT("10"), TEXT("9"), TEXT("x"), TEXT("-2")})},
        {"equal texts keep their order", 0, {TEXT("b2"), TEXT("a"), TEXT("B2")},
         TArray<FString>({TEXT("a"), TEXT("b2"), TEXT("B2")}), TArray<FString>({TEXT("b2"), TEXT("B2"), TEXT("a")})},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.Label);
        NCListCtrl* List = AddList(new NCListCtrl);
        AddColumns(List, {100}, Case.bNumber);
        for (const TCHAR* Text : Case.Texts)
        {
            FLVDataRecord Row = Record({Text});
            List->InsertData(Row);
        }
        List->OnHeaderClick(0);
        EXPECT_TEXT_EQ(ColumnTexts(List, 0), Case.Ascending);
        List->OnHeaderClick(0);
        EXPECT_TEXT_EQ(ColumnTexts(List, 0), Case.Descending);
        // AddList gives lists the same name, control id and place by default, so the old list goes
        // before the next case adds its own.
        RemoveWnd(List);
    }
}

// A higher priority keeps a row before a lower one; a row without the column's cell sorts as an
// empty text.
TEST_F(ListCtrlRecordsTest, SortPrioritiesAndMissingCellsAreRespected)
{
    NCListCtrl* List = AddList(new NCListCtrl);
    AddColumns(List, {50, 50});
    const struct
    {
        const TCHAR* First;
        const TCHAR* Second;
        INT Priority;
    } Rows[] = {{TEXT("r0"), TEXT("b"), 1}, {TEXT("r1"), TEXT("a"), 0}, {TEXT("r2"), nullptr, 0}};
    for (const auto& Row : Rows)
    {
        // For a null second text the record gets one cell, so that column 1 is truly missing in
        // row r2 and not just empty.
        FLVDataRecord Made = Row.Second ? Record({Row.First, Row.Second}) : Record({Row.First});
        // The priority is kept in the cell of the sorted column, so a row without that cell has
        // nowhere to put one.
        if (Row.Second)
            Made.LVDataList[1].SortValue = Row.Priority;
        List->InsertData(Made);
    }
    List->Sort(1);
    // "b" outranks "a" by priority and stays before it; the missing cell moves ahead of "a".
    EXPECT_TEXT_EQ(ColumnTexts(List, 0), TArray<FString>({TEXT("r0"), TEXT("r2"), TEXT("r1")}));
}

// Sorting gives the rows that exchanging out-of-order neighbours pass by pass gives (a first row
// of higher priority is never exchanged; a numeric column compares as text from the first pair
// whose first row has a sort key): random columns of texts, numbers, priorities and sort keys
// against that exchange, in both directions.
TEST_F(ListCtrlRecordsTest, SortingGivesTheRowsOfNeighbourExchanges)
{
    struct FCase
    {
        // Whether the columns are numeric.
        INT bNumber;
        // How many priorities are drawn from, counted from 0: with 1 they are all 0 and play no
        // part, with 3 they are 0, 1 or 2.
        INT Priorities;
        // About one row in this many gets a sort key; 0 gives none.
        INT KeyEvery;
    };
    const FCase Cases[] = {{0, 1, 0}, {0, 3, 0}, {1, 2, 0}, {0, 2, 3}, {1, 1, 4}, {1, 3, 2}};
    // A fixed seed makes each run draw the same rows, so a failure can be repeated from the case
    // and round in its message.
    UINT Seed = 12345u;
    const auto Next = [&Seed](UINT Range) {
        // The unsigned product wraps around at 32 bits, which is well defined. The result is taken
        // from the upper half because the low bits of such a generator repeat after few steps.
        // Range must not be 0.
        Seed = Seed * 1103515245u + 12345u;
        return static_cast<INT>((Seed >> 16) % Range);
    };
    for (const FCase& Case : Cases)
    {
        for (INT Round = 0; Round < 40; ++Round)
        {
            const INT Count = 1 + Next(24);
            TArray<FLVDataRecord> Rows;
            for (INT Index = 0; Index < Count; ++Index)
            {
                // The name in column 0 identifies the row by its inserted index. Column 1 is drawn
                // from few values and repeats often, so comparing its texts could not show whether
                // equal rows kept their order.
                const FString Name = FString::Printf(TEXT("r%d"), Index);
                const FString Text = Next(5) == 0 ? FString(TEXT("x")) : FString::Printf(TEXT("%c%d"), TEXT('a') + Next(3), Next(6));
                // Next(9) - 3 gives numbers from -3 to 5, so negative numbers and repeats both
                // turn up.
                FLVDataRecord Made = Record({*Name, *(Case.bNumber ? FString::Printf(TEXT("%d"), Next(9) - 3) : Text)});
                Made.LVDataList[1].SortValue = Next(static_cast<UINT>(Case.Priorities));
                // KeyEvery is tested first because Next(0) would divide by zero.
                if (Case.KeyEvery && Next(static_cast<UINT>(Case.KeyEvery)) == 0)
                    Made.LVDataList[1].szSubData = FString::Printf(TEXT("k%d"), Next(7));
                Rows.AddItem(Made);
            }
            for (const INT bAscend : {1, 0})
            {
                // The reference: the rows exchanged pass by pass.
                TArray<INT> Expected;
                TArray<FLVData> Cells;
                for (INT Index = 0; Index < Count; ++Index)
                {
                    Expected.AddItem(Index);
                    Cells.AddItem(Rows[Index].LVDataList[1]);
                }
                // A fresh copy for each direction, because the first keyed row met as the first of
                // a pair clears it for all later pairs and passes.
                INT bNumber = Case.bNumber;
                for (INT Pass = 0; Pass < Count; ++Pass)
                {
                    // The second bound keeps Index + 1 inside the rows. With 4 rows the passes
                    // compare 3, 3, 2 and 1 pairs. Priorities and the switch to text make the
                    // result depend on which pairs meet and when, so these bounds belong to the
                    // reference.
                    for (INT Index = 0; Index < Count - Pass && Index < Count - 1; ++Index)
                    {
                        const FLVData& First = Cells[Expected[Index]];
                        const FLVData& Second = Cells[Expected[Index + 1]];
                        if (First.szSubData.Len() > 0)
                            bNumber = 0;
                        // Each side picks its own text: a key replaces the shown text, and a keyed
                        // row next to one without a key compares its key with the other's shown
                        // text.
                        const FString& FirstText = First.szSubData.Len() > 0 ? First.szSubData : First.szData;
                        const FString& SecondText = Second.szSubData.Len() > 0 ? Second.szSubData : Second.szData;
                        // A priority can hold a row in place but does not lift one. Upwards, "b"
                        // with priority 1 before "a" with 0 stays, while "a" with 0 before "b"
                        // with 1 also stays, because their texts are already in order.
                        if (NCListCtrl::NeedToExchange(bNumber, bAscend, FirstText, SecondText) &&
                            First.SortValue <= Second.SortValue)
                            std::swap(Expected[Index], Expected[Index + 1]);
                    }
                }
                NCListCtrl* List = AddList(new NCListCtrl);
                AddColumns(List, {50, 50}, Case.bNumber);
                for (const FLVDataRecord& Row : Rows)
                {
                    // Insertion empties the record it is given, and Rows is needed again for the
                    // other direction.
                    FLVDataRecord Copy = Row;
                    List->InsertData(Copy);
                }
                // Sort takes its direction from the column's header, so setting it here gives
                // either direction without header clicks.
                List->GetColumnCtrl(1)->bAscend = bAscend;
                List->Sort(1);
                TArray<FString> ExpectedNames;
                for (const INT Index : Expected)
                    ExpectedNames.AddItem(FString::Printf(TEXT("r%d"), Index));
                EXPECT_TEXT_EQ(ColumnTexts(List, 0), ExpectedNames)
                    << "number " << Case.bNumber << ", priorities " << Case.Priorities << ", keys " << Case.KeyEvery
                    << ", ascending " << bAscend << ", round " << Round;
                RemoveWnd(List);
            }
        }
    }
}

// A number column compares numbers until the first compared pair whose first row has a sort key
// ("8" keyed "8", "x" keyed "5"); from that pair on, the sort compares as text.
TEST_F(ListCtrlRecordsTest, ANumberColumnSortsAsTextFromThePairWhoseFirstRowHasASortKey)
{
    // Second case: "8" is keyed and comes first, so text comparing starts at once and "10" moves
    // before "8". Third case: 9 and 8 are exchanged as numbers, then the second pass meets "8"
    // first, turns to text and carries "10" to the top.
    const struct
    {
        std::initializer_list<const TCHAR*> Start;
        std::initializer_list<const TCHAR*> Sorted;
    } Cases[] = {
        {{TEXT("10"), TEXT("9"), TEXT("8")}, {TEXT("8"), TEXT("9"), TEXT("10")}},
        {{TEXT("8"), TEXT("10"), TEXT("9")}, {TEXT("10"), TEXT("8"), TEXT("9")}},
        {{TEXT("9"), TEXT("8"), TEXT("10")}, {TEXT("10"), TEXT("8"), TEXT("9")}},
        {{TEXT("10"), TEXT("9"), TEXT("x")}, {TEXT("x"), TEXT("9"), TEXT("10")}},
    };
    for (const auto& Case : Cases)
    {
        NCListCtrl* List = AddList(new NCListCtrl);
        AddColumns(List, {100}, 1);
        for (const TCHAR* Text : Case.Start)
        {
            FLVDataRecord Row = Record({Text});
            // The key of "8" equals its text, so it changes nothing but the way of comparing. The
            // key of "x" differs: the row sorts as 5, where the word by itself would count 0.
            if (FString(Text) == TEXT("8"))
                Row.LVDataList[0].szSubData = TEXT("8");
            else if (FString(Text) == TEXT("x"))
                Row.LVDataList[0].szSubData = TEXT("5");
            List->InsertData(Row);
        }
        List->OnHeaderClick(0);
        TArray<FString> Sorted;
        for (const TCHAR* Text : Case.Sorted)
            Sorted.AddItem(Text);
        EXPECT_TEXT_EQ(ColumnTexts(List, 0), Sorted) << Utf8(*Case.Start.begin());
        RemoveWnd(List);
    }
}

// The selected row stays selected across a sort; a friend list keeps its marked friend on top.
TEST_F(ListCtrlRecordsTest, SortingKeepsTheSelectionAndAFriendListsMarkedRowOnTop)
{
    // The name passed here is what makes this a friend list; the other tests use plain names.
    NCListCtrl* List = AddList(new NCListCtrl, 300.f, 170.f, TEXT("FriendList"));
    AddColumns(List, {100});
    for (const TCHAR* Text : {TEXT("c"), TEXT("b"), TEXT("a")})
    {
        FLVDataRecord Row = Record({Text});
        if (Text[0] == TEXT('c'))
        {
            // This text colour is the mark. Without it "c" would sort last, behind "a" and "b".
            Row.LVDataList[0].bUseTextColor = 1;
            Row.LVDataList[0].TextColor = FColor(0xFF, 0xC0, 0xCB);
        }
        List->InsertData(Row);
    }
    List->SetSelectedNum(1, 0);
    List->OnHeaderClick(0);
    EXPECT_TEXT_EQ(ColumnTexts(List, 0), TArray<FString>({TEXT("c"), TEXT("a"), TEXT("b")}));
    // Row "b" was selected at index 1 and stands at index 2 after the sort: the selection follows
    // the row and not the position.
    EXPECT_EQ(List->GetSelectedNum(), 2);
}

// Clearing destroys the rows' gauges and the header windows with the columns; removing a column
// renumbers the headers after it and chains them again from the list's left edge.
TEST_F(ListCtrlRecordsTest, ClearingAndRemovingColumnsLeaveNoStrayWindows)
{
    NCListCtrl* List = AddList(new NCListCtrl);
    AddColumns(List, {100, 80, 60});
    List->RemoveColumn(0);
    // Three widths and the filler made four columns, and one was removed.
    ASSERT_EQ(List->GetColumnCount(), 3);
    for (INT Column = 0; Column < List->GetColumnCount(); ++Column)
    {
        EXPECT_EQ(List->GetColumnCtrl(Column)->ColumnIndex, Column);
        EXPECT_EQ(List->GetColumnCtrl(Column)->EventValue, Column);
    }
    EXPECT_EQ(static_cast<INT>(List->GetColumnCtrl(0)->GetWindowRect().X), ListX);
    // The column 80 wide is now the first, so the next header starts 80 pixels from the list's
    // left edge. Changing its width to 50 must then move that header along.
    EXPECT_EQ(static_cast<INT>(List->GetColumnCtrl(1)->GetWindowRect().X), ListX + 80);
    List->SetColumnWidth(0, 50);
    EXPECT_EQ(static_cast<INT>(List->GetColumnCtrl(1)->GetWindowRect().X), ListX + 50);

    FLVDataRecord Row = GaugeRecord(1, 5);
    List->InsertData(Row);
    List->Clear();
    EXPECT_EQ(List->GetRecordCount(), 0);
    EXPECT_EQ(List->GetColumnCount(), 0);
    // The headers are counted among the child windows, because a column count of 0 would not show
    // a header window left behind.
    INT Headers = 0;
    for (NCChildNode* Node = List->GetChildHead(); Node; Node = Node->Next)
        Headers += Cast<NCHeaderCtrl>(Node->Handle->Window) ? 1 : 0;
    EXPECT_EQ(Headers, 0);
    EXPECT_EQ(GaugeCount(List), 0);
}
