// NCListCtrl: inserting, changing, reading back and deleting rows; the rows' gauges.
#include "TextControls/NCListCtrl.h"

#include "Controls/NCSliderBar.h"
#include "Controls/NCStatusBarCtrl.h"
#include "TextControls/NCHeaderCtrl.h"

#include <utility>

namespace
{
constexpr DWORD ListRecordsGaugeStyle = 10;
constexpr INT ListRecordsDigitWidth = 8;
constexpr INT ListRecordsDigitHeight = 12;
}

// Rows.

INT NCListCtrl::InsertData(FLVDataRecord& Record)
{
    guard(NCListCtrl::InsertData);
    // Checked before anything is allocated, so a full list costs nothing and leaves the caller's
    // record alone.
    if (m_Rows.Num() >= m_nMaxRow)
        return 0;
    auto* Row = new NCLVDataRecord(Record.LVDataList.Num());
    Row->SetRecordValues(Record);
    for (INT Index = 0; Index < Record.LVDataList.Num(); ++Index)
        Row->Cells[Index].Set(Record.LVDataList[Index]);
    // The other overload keeps the row only when it returns 1. On failure the row still belongs to
    // this method and is deleted here.
    if (!InsertData(Row))
    {
        delete Row;
        return 0;
    }
    // The caller's cells are emptied only after success, so a refused record can be used again.
    Record.LVDataList.Empty();
    Record.szReserved = FString();
    return 1;
    unguard;
}

// On success the list owns the row, and DeleteItem later deletes it. RearrangeScrollBar has to run
// before ResizeScrollBar because it may change m_nShowRow, which ResizeScrollBar passes to the
// slider.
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
    // A maximum of zero or less is replaced by 1, so the gauge gets a positive range.
    Gauge->SetPoint(Cell.GaugeValue, Cell.GaugeMax > 0 ? Cell.GaugeMax : 1);
    RegisterChildWindow(Gauge, ListRecordsGaugeStyle);
    return Gauge;
}

// Reads textures and size from the row, so ModifyRecord calls it only after SetRecordValues.
// Textures 0 to 2 are the front's left, middle and right, and 3 to 5 the same for the back. The
// position 0, 0 lasts until DrawCell places the gauge.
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
    // A record with more cells than the row is refused whole; with fewer cells, the remaining
    // cells of the row are not set.
    if (!m_Rows.IsValidIndex(Index) || Record.LVDataList.Num() > m_Rows[Index]->GetCellCount())
        return 0;
    NCLVDataRecord& Row = *m_Rows[Index];
    const INT NewColumn = Record.RecordValue;
    if (Record.bRecordFlag && NewColumn >= 0 && NewColumn < Record.LVDataList.Num())
    {
        // Looked up before SetRecordValues replaces the gauge column. An existing gauge is moved
        // to the new cell and removed from the old one, so that two cells never hold the same
        // gauge.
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
        // Done while the row still has its old gauge column, before the new values overwrite it.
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
    // The pointer leaves the array before the row is deleted, so the scroll bar updates below
    // never see a deleted row.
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
    // Comes after the resets because the page browser is filled from m_nStartRow and m_nRowCount.
    RecalculatePageBrowser();
    unguard;
}

void NCListCtrl::SwapRows(INT First, INT Second)
{
    if (!m_Rows.IsValidIndex(First) || !m_Rows.IsValidIndex(Second))
        return;
    std::swap(m_Rows[First], m_Rows[Second]);
    // The selection follows the record, not the position: after swapping 2 and 5, a selection of 2
    // becomes 5.
    if (m_nSelectedNum == First)
        m_nSelectedNum = Second;
    else if (m_nSelectedNum == Second)
        m_nSelectedNum = First;
}

void NCListCtrl::GetRecord(INT Index, FLVDataRecord& Record) const
{
    // A bad index leaves Record as the caller passed it. GetSelectedRecord relies on this when
    // nothing is selected and the index is -1.
    if (m_Rows.IsValidIndex(Index) && m_Rows[Index])
        m_Rows[Index]->Get(Record);
}

void NCListCtrl::GetSelectedRecord(FLVDataRecord& Record) const
{
    GetRecord(m_nSelectedNum, Record);
}

// The list keeps ownership, so the pointer must not be used after the row is deleted.
NCLVDataRecord* NCListCtrl::GetSelectedData() const
{
    return m_Rows.IsValidIndex(m_nSelectedNum) ? m_Rows[m_nSelectedNum] : nullptr;
}
