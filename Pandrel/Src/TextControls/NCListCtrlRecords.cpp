// NCListCtrl: inserting, changing, reading back, deleting and sorting rows; the rows' gauges.
#include "TextControls/NCListCtrl.h"

#include "Controls/NCSliderBar.h"
#include "Controls/NCStatusBarCtrl.h"
#include "TextControls/NCHeaderCtrl.h"

#include <algorithm>

namespace
{
constexpr DWORD ListRecordsGaugeStyle = 10;
constexpr INT ListRecordsDigitWidth = 8;
constexpr INT ListRecordsDigitHeight = 12;
constexpr DWORD ListRecordsFriendColors[] = {0xFFC32E61, 0xFFFFC0CB};

// The cell's text that sorting compares: its sort key when it has one.
const FString& ListRecordsSortText(const NCLVData* Cell)
{
    static const FString Empty{};
    if (!Cell)
        return Empty;
    return Cell->SortKey.Len() > 0 ? Cell->SortKey : Cell->Text;
}

INT ListRecordsFold(TCHAR Ch)
{
    return Ch >= TEXT('A') && Ch <= TEXT('Z') ? Ch - TEXT('A') + TEXT('a') : Ch;
}

// Case-insensitive for A to Z, by code unit otherwise: negative, 0 or positive.
INT ListRecordsCompareText(const FString& First, const FString& Second)
{
    const INT FirstLen = First.Len();
    const INT SecondLen = Second.Len();
    for (INT Index = 0; Index < FirstLen && Index < SecondLen; ++Index)
    {
        const INT Difference = ListRecordsFold(First[Index]) - ListRecordsFold(Second[Index]);
        if (Difference != 0)
            return Difference;
    }
    return FirstLen - SecondLen;
}
}

// Rows.

INT NCListCtrl::InsertData(FLVDataRecord& Record)
{
    guard(NCListCtrl::InsertData);
    if (m_Rows.Num() >= m_nMaxRow)
        return 0;
    auto* Row = new NCLVDataRecord(Record.LVDataList.Num());
    Row->SetRecordValues(Record);
    for (INT Index = 0; Index < Record.LVDataList.Num(); ++Index)
        Row->Cells[Index].Set(Record.LVDataList[Index]);
    if (!InsertData(Row))
    {
        delete Row;
        return 0;
    }
    Record.LVDataList.Empty();
    Record.szReserved = FString();
    return 1;
    unguard;
}

INT NCListCtrl::InsertData(NCLVDataRecord* Row)
{
    guard(NCListCtrl::InsertData);
    if (!Row || m_Rows.Num() >= m_nMaxRow)
        return 0;
    if (NCLVData* Cell = Row->GetGaugeCell())
        Cell->Gauge = CreateGauge(*Row);
    m_Rows.AddItem(Row);
    RearrangeScrollBar();
    ResizeScrollBar();
    RecalculatePageBrowser();
    return 1;
    unguard;
}

NCStatusBarCtrl* NCListCtrl::CreateGauge(const NCLVDataRecord& Row)
{
    auto* Gauge = new NCStatusBarCtrl;
    ApplyGaugeLook(Gauge, Row);
    const NCLVData& Cell = Row.Cells[Row.GaugeColumn];
    Gauge->SetPoint(Cell.GaugeValue, Cell.GaugeMax > 0 ? Cell.GaugeMax : 1);
    RegisterChildWindow(Gauge, ListRecordsGaugeStyle);
    return Gauge;
}

void NCListCtrl::ApplyGaugeLook(NCStatusBarCtrl* Gauge, const NCLVDataRecord& Row) const
{
    Gauge->SetForeLeftTex(Row.GaugeTextures[0]);
    Gauge->SetForeRightTex(Row.GaugeTextures[2]);
    Gauge->SetForeTex(Row.GaugeTextures[1]);
    Gauge->SetBackLeftTex(Row.GaugeTextures[3]);
    Gauge->SetBackRightTex(Row.GaugeTextures[5]);
    Gauge->SetBackTex(Row.GaugeTextures[4]);
    Gauge->SetGaugeFontTextureName(TEXT("Qvui_ct1.Misc_df_statusnumber"));
    Gauge->SetGaugeFontSize(ListRecordsDigitWidth, ListRecordsDigitHeight);
    Gauge->SetPosition(0.f, 0.f, static_cast<FLOAT>(Row.GaugeWidth), static_cast<FLOAT>(Row.GaugeHeight));
}

INT NCListCtrl::ModifyRecord(INT Index, const FLVDataRecord& Record)
{
    guard(NCListCtrl::ModifyRecord);
    if (!m_Rows.IsValidIndex(Index) || Record.LVDataList.Num() > m_Rows[Index]->GetCellCount())
        return 0;
    NCLVDataRecord& Row = *m_Rows[Index];
    const INT NewColumn = Record.RecordValue;
    if (Record.bRecordFlag && NewColumn >= 0 && NewColumn < Record.LVDataList.Num())
    {
        NCLVData* OldCell = Row.GetGaugeCell();
        NCStatusBarCtrl* Gauge = OldCell ? OldCell->Gauge : nullptr;
        if (OldCell && NewColumn != Row.GaugeColumn)
            OldCell->Gauge = nullptr;
        if (!Gauge)
        {
            Gauge = new NCStatusBarCtrl;
            RegisterChildWindow(Gauge, ListRecordsGaugeStyle);
        }
        Row.Cells[NewColumn].Gauge = Gauge;
        Row.SetRecordValues(Record);
        ApplyGaugeLook(Gauge, Row);
        const FLVData& Values = Record.LVDataList[NewColumn];
        Gauge->SetPoint(Values.CellValue1, Values.CellValue2);
    }
    else if (Record.bRecordFlag)
    {
        // A gauge column outside the record leaves the gauge where it is, still owned by its cell.
        const UBOOL bUseGauge = Row.bUseGauge;
        const INT GaugeColumn = Row.GaugeColumn;
        Row.SetRecordValues(Record);
        Row.bUseGauge = bUseGauge;
        Row.GaugeColumn = GaugeColumn;
    }
    else
    {
        DestroyGauge(Row);
        Row.SetRecordValues(Record);
    }
    for (INT Cell = 0; Cell < Record.LVDataList.Num(); ++Cell)
        Row.Cells[Cell].Set(Record.LVDataList[Cell]);
    return 1;
    unguard;
}

void NCListCtrl::DeleteItem(INT Index)
{
    guard(NCListCtrl::DeleteItem);
    if (!m_Rows.IsValidIndex(Index))
        return;
    NCLVDataRecord* Row = m_Rows[Index];
    DestroyGauge(*Row);
    m_Rows.Remove(Index);
    delete Row;
    RearrangeScrollBar();
    ResizeScrollBar();
    unguard;
}

void NCListCtrl::DeleteAllItems()
{
    guard(NCListCtrl::DeleteAllItems);
    DestroyRows();
    for (NCSliderBar* Slider : {m_pVerticalSlider, m_pHorizontalSlider})
    {
        if (Slider)
            Slider->Clear();
    }
    m_nSelectedNum = m_nPointedNum = -1;
    m_nStartRow = m_nRowCount = m_nHorizontalOffset = 0;
    RecalculatePageBrowser();
    unguard;
}

void NCListCtrl::SwapRows(INT First, INT Second)
{
    if (!m_Rows.IsValidIndex(First) || !m_Rows.IsValidIndex(Second))
        return;
    std::swap(m_Rows[First], m_Rows[Second]);
    if (m_nSelectedNum == First)
        m_nSelectedNum = Second;
    else if (m_nSelectedNum == Second)
        m_nSelectedNum = First;
}

void NCListCtrl::GetRecord(INT Index, FLVDataRecord& Record) const
{
    if (m_Rows.IsValidIndex(Index) && m_Rows[Index])
        m_Rows[Index]->Get(Record);
}

void NCListCtrl::GetSelectedRecord(FLVDataRecord& Record) const
{
    GetRecord(m_nSelectedNum, Record);
}

NCLVDataRecord* NCListCtrl::GetSelectedData() const
{
    return m_Rows.IsValidIndex(m_nSelectedNum) ? m_Rows[m_nSelectedNum] : nullptr;
}

// Sorting.

INT NCListCtrl::NeedToExchangeForString(INT bAscend, const FString& First, const FString& Second)
{
    const INT Order = ListRecordsCompareText(First, Second);
    return bAscend ? Order > 0 : Order < 0;
}

INT NCListCtrl::NeedToExchangeForNumber(INT bAscend, const FString& First, const FString& Second)
{
    const INT FirstNumber = appAtoi(*First);
    const INT SecondNumber = appAtoi(*Second);
    return bAscend ? FirstNumber > SecondNumber : FirstNumber < SecondNumber;
}

INT NCListCtrl::NeedToExchange(INT bNumber, INT bAscend, const FString& First, const FString& Second)
{
    return bNumber ? NeedToExchangeForNumber(bAscend, First, Second)
                   : NeedToExchangeForString(bAscend, First, Second);
}

UBOOL NCListCtrl::IsPlainSortColumn(INT Column, INT bNumber) const
{
    for (const NCLVDataRecord* Row : m_Rows)
    {
        const NCLVData* Cell = Row->GetCell(Column);
        const INT Priority = Cell ? Cell->SortPriority : 0;
        const NCLVData* FirstCell = m_Rows[0]->GetCell(Column);
        if (Priority != (FirstCell ? FirstCell->SortPriority : 0))
            return 0;
        if (bNumber && Cell && Cell->SortKey.Len() > 0)
            return 0;
    }
    return 1;
}

// Neighbours change places while out of order, unless the first has the higher sort priority;
// once a sort key has been compared, numeric columns compare as text for the rest of the sort.
void NCListCtrl::ExchangeSort(INT Column, INT bNumber, INT bAscend)
{
    const INT Count = m_Rows.Num();
    for (INT Pass = 0; Pass < Count; ++Pass)
    {
        for (INT Index = 0; Index < Count - Pass && Index < Count - 1; ++Index)
        {
            const NCLVData* First = m_Rows[Index]->GetCell(Column);
            const NCLVData* Second = m_Rows[Index + 1]->GetCell(Column);
            if (First && First->SortKey.Len() > 0)
                bNumber = 0;
            if (!NeedToExchange(bNumber, bAscend, ListRecordsSortText(First), ListRecordsSortText(Second)))
                continue;
            if ((First ? First->SortPriority : 0) <= (Second ? Second->SortPriority : 0))
                std::swap(m_Rows[Index], m_Rows[Index + 1]);
        }
    }
}

void NCListCtrl::Sort(INT Column)
{
    guard(NCListCtrl::Sort);
    const NCHeaderCtrl* Header = GetColumnCtrl(Column);
    if (!Header || m_Rows.Num() == 0)
        return;
    const INT bNumber = Header->bNumber;
    const INT bAscend = Header->bAscend;
    if (IsPlainSortColumn(Column, bNumber))
    {
        // Equal priorities and no switch to text: the exchange sort's order is the stable order.
        std::stable_sort(m_Rows.begin(), m_Rows.end(), [&](const NCLVDataRecord* First, const NCLVDataRecord* Second) {
            return NeedToExchange(bNumber, bAscend, ListRecordsSortText(Second->GetCell(Column)),
                                  ListRecordsSortText(First->GetCell(Column))) != 0;
        });
    }
    else
    {
        ExchangeSort(Column, bNumber, bAscend);
    }
    if (GetWindowName().Equals(TEXT("FriendList")))
        MoveFriendToTop();
    unguard;
}

void NCListCtrl::MoveFriendToTop()
{
    for (INT Index = 0; Index < m_Rows.Num(); ++Index)
    {
        const NCLVData* First = m_Rows[Index]->GetCell(0);
        if (!First || std::find(std::begin(ListRecordsFriendColors), std::end(ListRecordsFriendColors),
                                First->TextColor) == std::end(ListRecordsFriendColors))
            continue;
        NCLVDataRecord* Row = m_Rows[Index];
        m_Rows.Remove(Index);
        m_Rows.InsertItem(Row, 0);
        return;
    }
}
