// NCHeaderCtrl: one column header of a report list control. It draws the column's tab (one
// stretched texture, or left, middle and right parts) in its normal, pressed or pointed-at look
// and the caption from the system strings; a click on it asks its list to sort (0x501 with its
// identity and column), and a press, drag and release on the border between two columns, or a
// double click on it, asks the list to resize or fit the column left of the border.
#pragma once

#include "Window/NCWnd.h"

class UTexture;
struct NCLVColumn;

class PANDREL_API NCHeaderCtrl : public NControl
{
    DECLARE_SCRIPT_CLASS(NCHeaderCtrl, NControl)

public:
    // The notifications to the list (0x501 wParam).
    static constexpr INT ClickID = 0x0F0F00F5;
    static constexpr INT BorderDragID = 0x0F0F00F6;
    static constexpr INT BorderDownID = 0x0F0F00F7;
    static constexpr INT BorderUpID = 0x0F0F00F8;
    static constexpr INT BorderDblClickID = 0x0F0F00FA;
    static constexpr DWORD CaptionColor = 0xFFE6DCBE;
    // How close to a border the pointer grabs it.
    static constexpr INT BorderZone = 4;
    static constexpr INT ResizeCursor = 6;

    enum EVisualState
    {
        HVS_Normal = 0,
        HVS_Pressed = 1,
        HVS_Over = 2,
    };

    enum EPart
    {
        HP_Left = 0,
        HP_Middle = 1,
        HP_Right = 2,
        HP_Count = 3,
    };

    NCHeaderCtrl() = default;

    // Takes the caption, switches and declared size and loads the textures.
    void InsertData(const NCLVColumn& Column);

    INT DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam) override;
    INT OnPaint(NCGDevice* Device) override;
    INT OnMouseMove(WPARAM wParam, LPARAM Point) override;
    INT OnLButtonDown(WPARAM wParam, LPARAM Point) override;
    INT OnLButtonUp(WPARAM wParam, LPARAM Point) override;
    INT OnLButtonDblClick(WPARAM wParam, LPARAM Point) override;

    // The fields the list reads and writes.
    INT Caption = -1;
    INT ColumnIndex = 0;
    INT VisualState = HVS_Normal;
    INT bClickEnable = 1;
    INT bNumber = 0;
    INT bAscend = 1;
    INT bDragging = 0;
    INT DeclaredWidth = 0;
    INT DeclaredHeight = 0;
    INT TextOffset = 0;
    // Stored on every left-button release (screen coordinates).
    WORD LastPointX = 0;
    WORD LastPointY = 0;
    // 0 left, 1 centre, 2 right.
    INT Alignment = 1;
    // What the sort click sends; -1 sends nothing.
    INT EventValue = 0;

    UTexture* GetSingleTexture(INT State) const { return m_SingleTextures[State]; }
    UTexture* GetPartTexture(INT State, INT Part) const { return m_PartTextures[State][Part]; }

private:
    class NCListCtrl* ParentList() const;
    // Which border the pointer is on: the column left of it, or -1 (also for the list's outer
    // borders). bStrictInside also asks the pointer to be inside the header horizontally.
    INT BorderColumnAt(INT X, INT Y, UBOOL bStrictInside);

    UTexture* m_SingleTextures[3] = {};
    UTexture* m_PartTextures[3][HP_Count] = {};
};
