// NCListBox and NCTextListBox: lists of text rows with a vertical scroll bar (an up and a down
// push button and a slider bar). A list box keeps at most its maximum row count, dropping the
// oldest row when a row is added to a full list; it shows a number of rows from its start row,
// selects a row with a left click (notifying the parent with 0x501 and the row, and raising
// OnLButtonClickListBoxItem) and raises OnRButtonClickListBoxItem and OnDBClickListBoxItem with the
// row of the last left click. A text list box wraps every added text into as many rows as the
// width needs, indents the continuation rows, follows its newest row and draws its rows at its
// line gap as the whole line pitch. A left click builds the row's tooltip through the tooltip
// manager, drawn over the row; a text list box keeps the text links of each row with it, their
// link windows hidden whenever the list scrolls.
#pragma once

#include "TextControls/NCTextLink.h"
#include "Window/NCWnd.h"
#include "Window/TooltipInfo.h"

#include <algorithm>

class NCPushButton;
class NCSliderBar;
class UTexture;

// One row of a list: its text, colour, the x offset of its text and the caller's datum, with its
// tooltip and the text links that fall in it.
struct NCLBData
{
    DECLARE_GMALLOC_NEW

    NCLBData(const FString& InText, DWORD InColor, INT InOffsetX, INT InData)
        : Text(InText), Color(InColor), OffsetX(InOffsetX), Data(InData)
    {
    }
    NCLBData(const NCLBData&) = delete;
    NCLBData& operator=(const NCLBData&) = delete;
    // Lists of other row kinds delete their rows through this type.
    virtual ~NCLBData() = default;

    FString Text;
    DWORD Color = 0;
    INT OffsetX = 0;
    INT Data = -1;
    TooltipInfo Tooltip;
    NCTextLink Link;
};

class PANDREL_API NCListBox : public NControl
{
    DECLARE_SCRIPT_CLASS(NCListBox, NControl)

public:
    static constexpr INT UpButtonID = static_cast<INT>(0xF0F01406);
    static constexpr INT DownButtonID = static_cast<INT>(0xF0F01407);
    static constexpr INT SliderID = static_cast<INT>(0xF0F01408);
    static constexpr INT RowHeight = 12;
    static constexpr INT ScrollBarWidth = 15;
    static constexpr DWORD SelectedBackColor = 0xFF646464;
    static constexpr DWORD SelectedTextColor = 0xFFDCDCDC;

    NCListBox() : NCListBox(100, 10) {}
    NCListBox(INT MaxRow, INT ShowRow);

    INT GetStartRow() const { return m_iStartRow; }
    // Stores the row and hides the rows' link windows.
    void SetStartRow(INT Row);
    // The rows shown: the own count, or the height / 12 when it is -1.
    INT GetShowRow() const;
    void SetShowRow(INT ShowRow) { m_iShowRow = ShowRow; }
    // The own count as set, -1 included.
    INT GetShowRowSetting() const { return m_iShowRow; }
    INT GetMaxRow() const { return m_iMaxRow; }
    void SetMaxRow(INT MaxRow) { m_iMaxRow = MaxRow; }
    INT GetBottomRow() const { return m_iBottomRow; }
    INT GetRowCount() const { return m_Rows.Num() - m_iFirstRow; }
    INT GetSelectedRow() const { return m_iPointedNum; }
    INT GetLineGap() const { return m_iLineGap; }
    void SetLineGap(INT LineGap) { m_iLineGap = LineGap; }
    UBOOL GetShowLastLine() const { return m_bShowLastLine; }
    void SetShowLastLine(UBOOL bShowLastLine) { m_bShowLastLine = bShowLastLine; }
    void SetDrawOffset(INT X, INT Y);
    INT GetOffsetX() const { return m_iOffsetX; }
    INT GetOffsetY() const { return m_iOffsetY; }

    // The row's whole text into Text, with its length; -1 (Text emptied) for an index outside the
    // rows. Long rows come back whole.
    INT GetText(INT Index, FString& Text) const;
    // The row's datum; -1 for an index outside the rows.
    INT GetItemData(INT Index) const;
    const NCLBData* GetRow(INT Index) const;

    // Shows or hides the up and down buttons and the slider.
    void SetShowScroll(UBOOL bShow);
    UBOOL GetShowScroll() const { return m_bShowScroll; }
    void InitScrollBarSize();
    // Both buttons repeat every 200 ms.
    void SetScrollButtonTime();
    // Drops the oldest row; nothing without rows.
    void RemoveLine();
    // Hides the link windows of every row.
    void UpdateTextLink();
    // The slider's range and position for the rows and the start row.
    void UpdateScrollRange();
    NCSliderBar* GetSliderBar() const { return m_pSliderBar; }
    NCPushButton* GetUpButton() const { return m_pUpButton; }
    NCPushButton* GetDownButton() const { return m_pDownButton; }

    INT DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam) override;
    void ShowWindow() override;
    void Clear() override;
    INT OnDestroy() override;
    // The rows go with the list, created or not.
    void Destroy() override;
    void CreateScriptHandle() override;
    void SetScrollBarPosition(INT X, INT Y, INT Height) override;
    void GetScrollBarPosition(INT& X, INT& Y, INT& Height) override;
    INT OnPaint(NCGDevice* Device) override;
    // The selected row's tooltip over the row.
    INT OnPostPaint(NCGDevice* Device) override;
    INT OnLButtonDown(WPARAM wParam, LPARAM Point) override;
    INT OnRButtonDown(WPARAM wParam, LPARAM Point) override;
    INT OnCreate() override;
    INT OnLButtonDblClick(WPARAM wParam, LPARAM Point) override;
    INT OnMouseWheel(WPARAM wParam, LPARAM lParam) override;

    // The row under a point in mouse-message coordinates, -1 for none; kept as the selected row.
    virtual INT GetPointedNum(INT X, INT Y);
    virtual void ResizeScrollBar();
    virtual void AddString(const TCHAR* Text, DWORD Color, INT Data);
    // Moves the slider there and lets it report the position, so the list follows.
    virtual void SetScrollPosition(INT Position);
    virtual INT OnUpBtnClick();
    virtual INT OnDownBtnClick();
    virtual INT OnScrollMove(INT Position);

protected:
    // Counts a new row (dropping the oldest when full), scrolling by one when asked and the rows
    // exceed the shown count; then appends it (the list owns it) and resizes the scroll bar.
    void AppendRow(NCLBData* Row, UBOOL bFollowLastRow);
    void DeleteRows();
    // The new start row, with the slider following.
    void ScrollTo(INT StartRow);
    // Stores the bar's offsets and places its parts there, by the given corners.
    void PlaceScrollBar(INT X, INT Y, INT Height, INT TopCorner, INT BottomCorner);
    INT ShownRowsEnd() const;
    // The row at an index counted from the oldest kept row; the index must be valid.
    NCLBData* RowAt(INT Index) const { return m_Rows[m_iFirstRow + Index]; }

    // Oldest first from m_iFirstRow; the slots before it held dropped rows and are reclaimed once
    // they make up half the array, so dropping the oldest row costs constant time on average.
    // Owned.
    TArray<NCLBData*> m_Rows;
    INT m_iFirstRow = 0;
    NCPushButton* m_pUpButton = nullptr;
    NCPushButton* m_pDownButton = nullptr;
    NCSliderBar* m_pSliderBar = nullptr;
    UTexture* m_pBackTexture = nullptr;
    UTexture* m_pTextSelectTex = nullptr;
    UTexture* m_pTextSelectTex2 = nullptr;
    UTexture* m_pTextBackLineTex = nullptr;
    INT m_iShowRow = 10;
    INT m_iMaxRow = 100;
    INT m_iStartRow = 0;
    INT m_iBottomRow = 0;
    INT m_iPointedNum = -1;
    INT m_iOffsetX = 0;
    INT m_iOffsetY = 0;
    INT m_iLineGap = 0;
    UBOOL m_bShowLastLine = 0;
    INT m_iScrollBarOffsetX = 0;
    INT m_iScrollBarOffsetY = 0;
    INT m_iScrollBarOffsetHeight = 0;
    UBOOL m_bShowScroll = 1;
};

class PANDREL_API NCTextListBox : public NCListBox
{
    DECLARE_SCRIPT_CLASS(NCTextListBox, NCListBox)

public:
    // The room the scroll bar and margins take from the width a row may fill.
    static constexpr INT WrapMargin = 22;
    static constexpr INT TextOffsetX = 2;

    NCTextListBox() = default;
    NCTextListBox(INT MaxRow, INT ShowRow, UBOOL bShowScroll, INT LinePitch);

    // Wraps the text (the marker "\n" breaks a line) into rows that fit the width; continuation
    // rows are indented by OffsetX. Nothing for a null text or when no part fits.
    virtual void AddString(const TCHAR* Text, DWORD Color, INT Data, INT OffsetX);
    using NCListBox::AddString;

    void CreateScriptHandle() override;
    void SetScrollBarPosition(INT X, INT Y, INT Height) override;
    INT OnPaint(NCGDevice* Device) override;
    INT OnCreate() override;
};
