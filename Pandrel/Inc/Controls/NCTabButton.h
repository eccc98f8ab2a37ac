// NCTabButton: one tab of a tab control. It passes presses, releases and drags on to its tab
// control, which decides what they select, split or merge, and shows the pushed texture while it
// is a background tab.
#pragma once

#include "Controls/NCButton.h"

class NCTabControl;

class PANDREL_API NCTabButton : public NCButton
{
    DECLARE_SCRIPT_CLASS(NCTabButton, NCButton)

public:
    NCTabButton();
    NCTabButton(const FString& Normal, const FString& Pushed, DWORD Option);

    void SetArrayNum(INT Index) { m_nArrayNum = Index; }
    INT GetArrayNum() const { return m_nArrayNum; }
    void SetGap(INT Gap) { m_nGap = Gap; }
    INT GetGap() const { return m_nGap; }
    void SetSplit(UBOOL bSplit) { m_bSplit = bSplit; }
    UBOOL IsSplit() const { return m_bSplit; }
    // A movable tab is draggable (style bits 0x200000 and 0x10).
    void SetMovable(UBOOL bMovable);
    UBOOL GetMovable() const { return m_bMovable; }
    // The tab's home, relative to the tab control's top-left corner.
    void SetDefaultAnchorOffset(FLOAT X, FLOAT Y);
    // A background tab looks pushed, the foreground tab normal.
    void SetForeGround(UBOOL bForeGround);
    UBOOL IsBackground() const { return m_bBackground; }

    // The tab's home rectangle in screen coordinates; 0 for a null rectangle or when the parent
    // is no tab control.
    UBOOL GetOriginalRect(NCRect* Rect);
    // Moves the tab back home; X and Y receive the whole pixels its left and top edges moved.
    void MoveToOrgPosition(INT* X, INT* Y);

    INT OnLButtonDown(WPARAM wParam, LPARAM Point) override;
    INT OnLButtonUp(WPARAM wParam, LPARAM Point) override;
    INT OnRButtonDown(WPARAM wParam, LPARAM Point) override;
    INT OnRButtonUp(WPARAM wParam, LPARAM Point) override;
    INT OnMouseMove(WPARAM wParam, LPARAM Point) override;
    INT OnMouseOut(WPARAM wParam, LPARAM lParam) override;
    // A drag of the tab moved it by the packed delta: the tab control may split it off.
    INT OnMove(WPARAM wParam, LPARAM PackedDelta) override;

private:
    // The parent when it is a tab control, else null (nothing is passed on then).
    NCTabControl* GetTabControl();
    // Pushed for a background tab, else the given state.
    INT StateFor(INT ForegroundState) const { return m_bBackground ? BS_Pushed : ForegroundState; }
    // After either button's release: the look, then the tab control's release step (when enabled).
    void ReleaseToTabControl();

    FLOAT m_fDefaultAnchorOffsetX = 0.f;
    FLOAT m_fDefaultAnchorOffsetY = 0.f;
    INT m_nArrayNum = -1;
    INT m_nGap = 0;
    UBOOL m_bMovable = 0;
    UBOOL m_bSplit = 0;
    UBOOL m_bBackground = 0;
};
