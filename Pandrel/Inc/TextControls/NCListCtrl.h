// NCListCtrl: the report list control: a row of column headers (NCHeaderCtrl) over a page of rows
// of cells (NCLVDataRecord). Rows are appended up to a row limit and reordered only by sorting on
// a header click; header borders drag to resize columns. A vertical scroll bar appears when the
// rows exceed a page, a horizontal one (taking the place of a row unless paged) when the columns
// exceed the width; in paged mode a page browser under the rows moves by pages and groups of ten
// pages. A click selects a row (OnClickListCtrlRecord), a double click notifies the parent and
// raises OnDBClickListCtrlRecord, a click off the rows clears the selection (UI event 5040); the
// pointed row shows its tooltip.
#pragma once

#include "TextControls/NCLVData.h"
#include "Window/NCWnd.h"

class NCHeaderCtrl;
class NCPageBrowser;
class NCPushButton;
class NCSliderBar;
class UTexture;

class PANDREL_API NCListCtrl : public NControl
{
    DECLARE_SCRIPT_CLASS(NCListCtrl, NControl)

public:
    enum EListStyle : INT
    {
        LCS_NoVerticalBar = 1,
        LCS_Paged = 2,
        LCS_NoWheel = 4,
    };

    static constexpr INT UpButtonID = static_cast<INT>(0xF0F01406);
    static constexpr INT DownButtonID = static_cast<INT>(0xF0F01407);
    static constexpr INT LeftButtonID = static_cast<INT>(0xF0F01408);
    static constexpr INT RightButtonID = static_cast<INT>(0xF0F01409);
    static constexpr INT VerticalSliderID = static_cast<INT>(0xF0F01410);
    static constexpr INT HorizontalSliderID = static_cast<INT>(0xF0F01411);
    static constexpr INT PageBrowserID = static_cast<INT>(0xF0F0140B);
    static constexpr INT DefaultMaxRow = 100;
    static constexpr INT DefaultShowRow = 10;
    static constexpr INT DefaultRowHeight = 17;
    static constexpr INT BarExtent = 15;
    static constexpr INT ColumnStep = 10;
    static constexpr INT ButtonRepeatInterval = 200;
    // Pixels per caption character a dragged column keeps in the column-minimum mode.
    static constexpr INT MinimumPixelsPerCaptionChar = 15;
    static constexpr INT DeselectEvent = 5040;

    NCListCtrl() : NCListCtrl(DefaultMaxRow, DefaultShowRow, 0, nullptr, 0, DefaultRowHeight, 0) {}
    // Rows per page and row height below 1 take their defaults, so that paging never divides by 0.
    NCListCtrl(INT MaxRow, INT ShowRow, INT Reserved, void* ReservedPointer, INT Style, INT RowHeight,
               INT CompareTooltip);
    void Init();

    // Settings.
    void SetResizable(INT bResizable) { m_bResizable = bResizable; }
    INT GetResizable() const { return m_bResizable; }
    void SetSelectedSelTooltip(INT bOn) { m_bSelectedRowTooltip = bOn; }
    INT GetSelectedSelTooltipt() const { return m_bSelectedRowTooltip; }
    void SetAppearTooltipAtMouseX(INT bOn) { m_bTooltipAtPointer = bOn; }
    INT GetAppearTooltipAtMouseX() const { return m_bTooltipAtPointer; }
    void SetCompareTooltip(INT Value) override { m_bCompareTooltip = Value; }
    INT GetCompareTooltip() override { return m_bCompareTooltip; }
    void SetColumnMinimumWidth(INT Mode) { m_nColumnMinimumMode = Mode; }
    void EnablePageBrowser(INT bEnable);
    void ShowScrollBar();
    void HideScrollBar();
    INT GetMaxRow() const { return m_nMaxRow; }
    void SetMaxRow(INT MaxRow) { m_nMaxRow = MaxRow; }
    INT GetShowRow() const { return m_nShowRow; }
    // Below 1 takes the default, as in the constructor.
    void SetShowRow(INT ShowRow) { m_nShowRow = ShowRow >= 1 ? ShowRow : DefaultShowRow; }
    INT GetRowHeight() const { return m_nRowHeight; }
    // Below 1 takes the default, as in the constructor.
    void SetRowHeight(INT RowHeight) { m_nRowHeight = RowHeight >= 1 ? RowHeight : DefaultRowHeight; }
    INT GetStyle() const { return m_nStyle; }
    // Only the bits: no bar or page browser is shown or hidden now.
    void SetStyle(INT Style) { m_nStyle = Style; }
    INT GetHeaderHeight() const { return m_nHeaderHeight; }
    INT GetStartRow() const { return m_nStartRow; }
    INT GetHorizontalOffset() const { return m_nHorizontalOffset; }
    INT GetSelectedNum() const { return m_nSelectedNum; }
    INT GetPointedRow() const { return m_nPointedNum; }
    UBOOL IsHorizontalBarShown() const { return m_bHorizontalBar; }
    UBOOL IsVerticalBarNeeded() const { return m_bVerticalBar; }

    // Rows.
    INT InsertData(FLVDataRecord& Record);
    // Takes the row over on success; the caller keeps it when refused (0).
    INT InsertData(NCLVDataRecord* Row);
    INT ModifyRecord(INT Index, const FLVDataRecord& Record);
    void DeleteItem(INT Index);
    void DeleteAllItems();
    void GetRecord(INT Index, FLVDataRecord& Record) const;
    void GetSelectedRecord(FLVDataRecord& Record) const;
    NCLVDataRecord* GetSelectedData() const;
    INT GetRecordCount() const { return m_Rows.Num(); }
    const NCLVDataRecord* GetRow(INT Index) const { return m_Rows.IsValidIndex(Index) ? m_Rows[Index] : nullptr; }
    // Sorts the rows by the column, stably; a cell missing from a row counts as empty text of sort
    // priority 0, and a numeric column sorts as text from the first compared pair whose first row
    // has a sort key.
    void Sort(INT Column);
    static INT NeedToExchange(INT bNumber, INT bAscend, const FString& First, const FString& Second);
    static INT NeedToExchangeForString(INT bAscend, const FString& First, const FString& Second);
    static INT NeedToExchangeForNumber(INT bAscend, const FString& First, const FString& Second);

    // Columns.
    INT AddColumn(const NCLVColumn& Column);
    void RemoveColumn(INT Index);
    NCHeaderCtrl* GetColumnCtrl(INT Index) const;
    INT GetColumnCount() const { return m_Columns.Num(); }
    void RearrangeHeader();
    void SetHeaderHeight(INT Height);
    void SetColumnWidth(INT Index, INT Width);
    void SetColumnString(INT Index, INT Caption);
    void SetHeaderAlignment(INT Index, INT Alignment);
    void SetHeaderTextOffset(INT Index, INT Offset);
    // Fits a column (not the last, the filler) to its widest cell.
    void SetColumnWidthOfList(INT Index);
    INT GetWidthOfAllHeader() const;
    INT CalculateLastColumnWidth() const;
    UBOOL IsCursorOnTheResizeZone(INT Column) const;
    void FitHeaderToWidth(INT Column);
    UBOOL IsResizing() const { return m_bResizing; }
    INT GetResizeColumn() const { return m_nResizeColumn; }

    // Selection.
    void SetSelectedNum(INT Index, INT bScroll);

    // Scroll bars and paging.
    void InitScrollBar();
    void CreateVerticalScrollBar();
    void CreateHorizontalScrollBar();
    void InitScrollBarSize();
    void SetScrollButtonTime();
    void ResizeScrollBar();
    void RearrangeScrollBar();
    void AdjustVSB(INT bHorizontalBar, INT bNeeded);
    void AdjustHSB(INT bShown);
    void IncreaseStartRow();
    void IncreaseStartRowPB(INT Rows);
    void DecreaseStartRow(INT Rows);
    void InitPageBrowser();
    void RecalculatePageBrowser();
    void CheckPBButtonEnable();
    UBOOL IsFirstPage() const;
    UBOOL IsLastPage() const;
    INT OnPageNumberClick(INT Page);
    INT OnFirstPageBtnClick();
    INT OnPrevPageBtnClick();
    INT OnNextPageBtnClick();
    INT OnLastPageBtnClick();
    NCPushButton* GetUpButton() const { return m_pUpButton; }
    NCPushButton* GetDownButton() const { return m_pDownButton; }
    NCPushButton* GetLeftButton() const { return m_pLeftButton; }
    NCPushButton* GetRightButton() const { return m_pRightButton; }
    NCSliderBar* GetVerticalSlider() const { return m_pVerticalSlider; }
    NCSliderBar* GetHorizontalSlider() const { return m_pHorizontalSlider; }
    NCPageBrowser* GetPageBrowser() const { return m_pPageBrowser; }

    // Painting helpers.
    void PaintSelectionTexture(NCGDevice* Device, INT PagePosition);
    void PaintColumnStringWithHasIcon(NCGDevice* Device, const NCLVData& Cell, INT X, INT RowTop, INT ColumnWidth);
    void PaintColumnHasIconWithString(NCGDevice* Device, const NCLVData& Cell, INT X, INT RowTop, INT ColumnWidth);
    static INT GetAlignOffset(INT Align, INT Width, INT TextWidth);

    // Framework operations.
    INT DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam) override;
    void ShowWindow() override;
    void Clear() override;
    INT OnDestroy() override;
    INT OnMouseOut(WPARAM wParam, LPARAM lParam) override;
    void CreateScriptHandle() override;
    INT OnPaint(NCGDevice* Device) override;
    INT OnPostPaint(NCGDevice* Device) override;
    INT OnMouseMove(WPARAM wParam, LPARAM Point) override;
    INT OnLButtonDown(WPARAM wParam, LPARAM Point) override;
    INT OnCreate() override;
    INT OnLButtonDblClick(WPARAM wParam, LPARAM Point) override;
    INT OnMouseWheel(WPARAM wParam, LPARAM lParam) override;

    // The list's own operations, which derived lists override.
    virtual INT GetPointedNum(INT X, INT Y);
    virtual INT OnUpBtnClick();
    virtual INT OnDownBtnClick();
    virtual INT OnLeftBtnClick();
    virtual INT OnRightBtnClick();
    virtual INT OnVerticalScrollMove(INT Position);
    virtual INT OnHorizontalScrollMove(INT Position);
    virtual INT OnHeaderClick(INT Column);
    virtual INT OnHeaderLButtonDown(INT Column);
    virtual INT OnHeaderLButtonUp();
    virtual INT OnHeaderLButtonDblClick(INT Ignored);
    virtual INT OnMovePreviousHeader(INT Column);
    virtual INT OnHeaderMove(INT PointerX);

protected:
    // Exchanges two rows (indexes outside the rows are ignored); the selection stays with its row.
    void SwapRows(INT First, INT Second);

private:
    // Runs the notification handler of a part's identity; -1 for an unknown identity.
    INT DispatchNotification(INT Identity, LPARAM Value);
    // Creates a status gauge for the row's gauge cell as a child of the list.
    NCStatusBarCtrl* CreateGauge(const NCLVDataRecord& Row);
    void ApplyGaugeLook(NCStatusBarCtrl* Gauge, const NCLVDataRecord& Row) const;
    void DestroyGauge(NCLVDataRecord& Row);
    // Unregisters and deletes a part window.
    void DestroyChild(NCWnd* Child);
    void DestroyRows();
    // The first header moves to the control's left edge minus the horizontal offset.
    void MoveHeadersToOffset();
    void SetVerticalSliderToStartRow();
    void DrawCell(NCGDevice* Device, NCLVDataRecord& Row, NCLVData& Cell, INT X, INT PagePosition, INT ColumnWidth);
    // An icon-mode cell's main texture size, font in the cell's colour and text size.
    struct FIconCellLook
    {
        INT Width = 0;
        INT Height = 0;
        FontDrawInfo Font;
        INT TextWidth = 0;
        INT TextHeight = 0;
    };
    FIconCellLook IconCellLook(const NCLVData& Cell);
    void DrawIconCellText(NCGDevice* Device, const NCLVData& Cell, const FIconCellLook& Look, INT AnchorX, INT PlainX,
                          INT RowTop, INT ColumnWidth);
    void DrawIconStrip(NCGDevice* Device, const NCLVData& Cell, INT X, INT RowTop, INT ColumnWidth);
    void DrawOverlay(NCGDevice* Device, const NCLVData::FOverlay& Overlay, INT X, INT Y);
    void HideOffPageGauges();
    void PaintPointedRowTooltip(NCGDevice* Device);
    // Whether a row's cell in the column has a sort key.
    UBOOL HasSortKey(INT Column) const;
    // The rows that exchanging out-of-order neighbours pass by pass gives, in n log n.
    void SettleSort(INT Column, INT bNumber, INT bAscend);
    // Exchanges out-of-order neighbours pass by pass, the comparison turning to text at the first
    // pair whose first row has a sort key.
    void ExchangeSort(INT Column, INT bNumber, INT bAscend);
    void MoveFriendToTop();
    INT RowTop(INT PagePosition) const { return m_nHeaderHeight + PagePosition * m_nRowHeight; }

    TArray<NCHeaderCtrl*> m_Columns;
    TArray<NCLVDataRecord*> m_Rows;
    INT m_nStyle = 0;
    UTexture* m_pSelectTexture = nullptr;
    UTexture* m_pSelectEndTexture = nullptr;
    UTexture* m_pStripeTexture = nullptr;
    NCPushButton* m_pUpButton = nullptr;
    NCPushButton* m_pDownButton = nullptr;
    NCPushButton* m_pRightButton = nullptr;
    NCPushButton* m_pLeftButton = nullptr;
    NCSliderBar* m_pVerticalSlider = nullptr;
    NCSliderBar* m_pHorizontalSlider = nullptr;
    NCPageBrowser* m_pPageBrowser = nullptr;
    INT m_nShowRow = DefaultShowRow;
    INT m_bResizable = 1;
    INT m_nMaxRow = DefaultMaxRow;
    INT m_nStartRow = 0;
    INT m_nRowCount = 0;
    INT m_nPointedNum = -1;
    INT m_nHorizontalOffset = 0;
    INT m_nHeaderHeight = 0;
    INT m_bResizing = 0;
    INT m_nResizeColumn = -1;
    INT m_bHorizontalBar = 0;
    INT m_bVerticalBar = 0;
    // Set while the horizontal bar has taken a row of the page, so that only that row returns.
    UBOOL m_bRowTakenByBar = 0;
    INT m_nRowHeight = DefaultRowHeight;
    FLOAT m_fLastPointerX = -1.f;
    FLOAT m_fLastPointerY = -1.f;
    INT m_bSelectedRowTooltip = 1;
    INT m_bTooltipAtPointer = 0;
    INT m_nColumnMinimumMode = 0;
    INT m_bCompareTooltip = 0;
    INT m_nSelectedNum = -1;
};
