// NCStatusIconCtrl: the status effects of a character as rows of square icons. Each icon can have
// a back frame, a debuff frame, a fade that blinks while its effect runs out, its remaining
// seconds as digits and a panel for less than a day left. The control counts every icon's time
// down once a second (timer 505) and blinks them every 100 ms (timer 489). Scripts fill it with
// FStatusIconInfo records; an Alt-click on an icon raises OnClickItem.
//
// NCStatusIconTable holds the rows; NCStatusIconItem is one icon, an NCItem so that item tooltips
// can treat it as an item.
#pragma once

#include "ItemWindows/NCItem.h"
#include "Window/NCWnd.h"

struct FStatusIconInfo;
class UTexture;

class PANDREL_API NCStatusIconItem : public NCItem
{
    DECLARE_SCRIPT_CLASS(NCStatusIconItem, NCItem)

public:
    static constexpr INT DefaultIconSize = 24;

    NCStatusIconItem();
    // The icon's own fields to their defaults; the back texture and the cell stay.
    void Clear();
    // Shown with an icon texture: laid out and drawn.
    UBOOL IsVisible() const { return m_bShown && m_pIconTexture; }

    INT m_nInfoID = 0;
    INT m_nIconSize = DefaultIconSize;
    INT m_nCellSize = DefaultIconSize + 2;
    INT m_nRemainTime = 0;
    // The character that cast the status effect the icon shows.
    INT m_nSpellerID = 0;
    INT m_nBlinkAlpha = 255;
    UBOOL m_bShown = 1;
    UBOOL m_bBlinkFalling = 1;
    UBOOL m_bAlwaysShowTime = 0;
    UBOOL m_bBounceBlink = 0;
    UBOOL m_bFourthFlag = 0;
    INT m_nDebuffType = 0;
    INT m_nExtraValue = 0;
    NCRect m_CellRect;
    UTexture* m_pBackTexture = nullptr;
    UBOOL m_bHideTime = 0;
    UTexture* m_pIconTexture = nullptr;
};

// Rows of icons; rows may be empty. Owns its rows and the items in them.
class PANDREL_API NCStatusIconTable
{
public:
    using FRow = TArray<NCStatusIconItem*>;

    NCStatusIconTable() = default;
    NCStatusIconTable(const NCStatusIconTable&) = delete;
    NCStatusIconTable& operator=(const NCStatusIconTable&) = delete;
    ~NCStatusIconTable() { Clear(); }

    // A new empty row before Index; a negative index appends; past the row count none (null).
    FRow* AddRow(INT Index);
    // Appends (Col -1) or inserts (0 .. column count) the item; 0, and nothing placed, otherwise.
    UBOOL AddCol(NCStatusIconItem* Item, INT Row, INT Col);
    // Null for any index out of range.
    NCStatusIconItem* GetItem(INT Row, INT Col) const;
    INT GetRowCount() const { return m_Rows.Num(); }
    // -1 for an invalid row.
    INT GetColCount(INT Row) const;
    // Destroys the item and removes it; a row left empty goes too.
    void DelItem(INT Row, INT Col);
    // Destroys every item of the row and the row.
    void DeleteRow(INT Row);
    void Clear();
    const TArray<FRow>& GetRows() const { return m_Rows; }

private:
    TArray<FRow> m_Rows;
};

class PANDREL_API NCStatusIconCtrl : public NControl
{
    DECLARE_SCRIPT_CLASS(NCStatusIconCtrl, NControl)

public:
    static constexpr INT CountdownTimerID = 505;
    static constexpr INT BlinkTimerID = 489;
    static constexpr INT AlignLeft = 0;
    static constexpr INT AlignRight = 1;

    NCStatusIconCtrl() = default;
    NCStatusIconCtrl(UBOOL bNoClip, UBOOL bNoTooltip, INT Align, UBOOL bAlarmBelow24Hour);

    // The grid. Every change but AddRow and SetItem ends with a new layout.
    void AddRow(INT Index);
    void AddCol(INT Row, const FStatusIconInfo& Info);
    void AddCol(INT Row, INT Col, const FStatusIconInfo& Info);
    // Fills Item from Info and places it; 0 when the item is null or the table refuses the place
    // (the caller then still owns the item).
    UBOOL InsertStatusIcon(NCStatusIconItem* Item, const FStatusIconInfo& Info, INT Row, INT Col);
    void SetItem(INT Row, INT Col, const FStatusIconInfo& Info);
    void GetItem(INT Row, INT Col, FStatusIconInfo& Info) const;
    void DelItem(INT Row, INT Col);
    INT GetRowCount() const { return m_Table.GetRowCount(); }
    INT GetColCount(INT Row) const { return m_Table.GetColCount(Row); }
    NCStatusIconItem* GetStatusIconItem(INT Row, INT Col) const { return m_Table.GetItem(Row, Col); }
    void SetIconSize(INT Size);

    void SetNoClip(UBOOL bNoClip) { m_bNoClip = bNoClip; }
    UBOOL GetNoClip() const { return m_bNoClip; }
    void SetNoTooltip(UBOOL bNoTooltip) { m_bNoTooltip = bNoTooltip; }
    UBOOL GetNoTooltip() const { return m_bNoTooltip; }
    void SetStatusIconAlign(INT Align) { m_nAlign = Align; }
    INT GetStatusIconAlign() const { return m_nAlign; }
    void SetAlarmBelow24Hour(UBOOL bAlarm) { m_bAlarmBelow24Hour = bAlarm; }
    UBOOL GetAlarmBelow24Hour() const { return m_bAlarmBelow24Hour; }
    NCStatusIconItem* GetPointedItem() const { return m_pPointedItem; }

    // Lays the rows out from the top, widens the window to the widest row and mirrors the rows
    // of a right-aligned grid.
    void CalculateSize();
    // Whether the digits of the icon's time are drawn.
    UBOOL IsRemainTimeShowable(const NCStatusIconItem* Item) const;

    // Over a shown grid: whether the point is on an icon row (mirrored for a right-aligned grid).
    UBOOL IsFocus(INT X, INT Y) override;
    // Empties the grid; the window keeps its size.
    void Clear() override;
    INT OnCreate() override;
    INT OnDestroy() override;
    // The grid's UStatusIconHandle, by its full name; none for an unnamed grid.
    void CreateScriptHandle() override;
    INT OnPaint(NCGDevice* Device) override;
    // The pointed icon's tooltip, built by the scripts with the window's tooltip type, over the icon.
    INT OnPostPaint(NCGDevice* Device) override;
    INT OnTimer(INT TimerID) override;
    INT OnMouseMove(WPARAM wParam, LPARAM Point) override;
    // With the Alt key down, raises OnClickItem with row + column x 10 of the icon clicked.
    INT OnLButtonUp(WPARAM wParam, LPARAM Point) override;

private:
    void CopyStatusIconInfo(NCStatusIconItem* Item, const FStatusIconInfo& Info);
    static void ApplySkillTexts(NCStatusIconItem* Item);
    void AlignRightStatusIcon();
    void DrawStatusIconItem(NCGDevice* Device, const NCStatusIconItem* Item) const;
    void CountDown();
    // The tooltip's piece of that type, if any, shows the seconds.
    static void ShowRemainTime(TooltipInfo& Tooltip, const TCHAR* Type, INT Seconds);
    void Blink();

    UBOOL m_bNoClip = 0;
    UBOOL m_bNoTooltip = 0;
    INT m_nAlign = AlignLeft;
    UBOOL m_bAlarmBelow24Hour = 0;
    NCStatusIconTable m_Table;
    INT m_nTotalHeight = 0;
    INT m_nTotalWidth = 0;
    NCStatusIconItem* m_pPointedItem = nullptr;
    FLOAT m_fPointerX = 0.f;
    FLOAT m_fPointerY = 0.f;
    INT m_nCountdownTimerID = 0;
    INT m_nBlinkTimerID = 0;
    UTexture* m_pDebuffTexture = nullptr;
    UTexture* m_p24HourTexture = nullptr;
};
