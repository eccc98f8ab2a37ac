// NCScrollWnd: a window with a vertical scroll bar on its right edge, made of an up and a down
// push button and a slider bar between them. It keeps a vertical scroll offset (0 down to the
// minimum offset, the window height less the content height) and the steps by which the buttons,
// the arrow and page keys and the wheel move it, and keeps the slider in step with it.
//
// In container mode (SetBaseClip, as the scroll area element makes it) the window's children are
// ordinary windows that it moves up and down with the slider and clips to its rectangle. Windows
// that draw their own content derive from it instead, draw shifted by the offset and read the last
// scroll delta.
#pragma once

#include "Window/NCWnd.h"

class NCPushButton;
class NCSliderBar;

class PANDREL_API NCScrollWnd : public NCWnd
{
    DECLARE_SCRIPT_CLASS(NCScrollWnd, NCWnd)

public:
    // The first control identity the class gives the parts of its scroll windows.
    static constexpr INT FirstPartIdentity = 4608;
    static constexpr INT BarWidth = 15;
    static constexpr INT DefaultScrollUnit = 15;
    static constexpr UINT DefaultPageStep = 100;
    // Notches of the wheel: wheel delta units per notch; a notch moves three units.
    static constexpr INT WheelDeltaPerNotch = 120;
    static constexpr INT UnitsPerNotch = 3;

    NCScrollWnd() = default;

    // The content height: when it is taller than the window the slider gets the range and the
    // view may scroll down to the difference; else the view goes back to the top.
    void SetMaxHeight(INT ContentHeight);
    // The variant of scrolled trees: resets the view when the thumb ran past the track; the height
    // is not stored.
    void SetMaxHeight2(INT ContentHeight);
    INT GetMaxHeight() const { return m_nContentHeight; }
    // Scrolls to a pixel distance from the top, through the slider's notification.
    void SetScrollPosition(INT Position);
    // The slider's position and thumb back to the start; the window's own offset stays.
    void ClearScrollUnit();

    // Added operations: the three parts' notifications.
    virtual INT OnUpBtnClick();
    virtual INT OnDownBtnClick();
    virtual INT OnScrollMove(INT SliderPosition);
    // After every scroll step, for windows that move content of their own with the offset.
    virtual void OnScrolled() {}

    void SetScrollBarPosition(INT X, INT Top, INT Bottom) override;
    void GetScrollBarPosition(INT& X, INT& Top, INT& Bottom) override;
    void ShowScrollBar(UBOOL bShow);
    UBOOL IsShowScrollBar() const { return m_bShowScrollBar; }
    // Container mode, for good; the argument is not used.
    void SetBaseClip(INT);
    UBOOL IsContainer() const { return m_bContainer; }
    // Both buttons repeat every 200 ms; the argument is not used.
    void SetScrollButtonTime(INT);

    void SetScrollUnit(INT Unit) { m_nScrollUnit = Unit; }
    INT GetScrollUnit() const { return m_nScrollUnit; }
    // Set when a script sets the scroll unit: a wheel notch then moves one unit, not three.
    void SetFixedUnitWheel(UBOOL bFixed) { m_bFixedUnitWheel = bFixed; }
    FLOAT GetScrollOffsetY() const { return m_fScrollOffsetY; }
    INT GetMinOffset() const { return m_nMinOffset; }
    FLOAT GetLastScrollDeltaY() const { return m_fLastDeltaY; }
    UBOOL IsSkipNextWheel() const { return m_bSkipNextWheel; }
    NCSliderBar* GetSliderBar() const { return m_pSlider; }
    NCPushButton* GetUpButton() const { return m_pUpButton; }
    NCPushButton* GetDownButton() const { return m_pDownButton; }

    // The window, then its three parts.
    INT OnCreate() override;
    INT OnDestroy() override;
    // The parts' notifications reach the three operations above.
    INT DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam) override;
    // Shows the window and the whole bar again (when the bar is to be shown).
    void ShowWindow() override;
    // In container mode: no drawing of its own; the children painted after it are clipped to it.
    INT OnPaint(NCGDevice* Device) override;
    // Page Up, Page Down, Up and Down scroll (and count as handled even when they cannot).
    INT OnKeyDown(WPARAM Key, LPARAM lParam) override;
    INT OnMouseWheel(WPARAM wParam, LPARAM lParam) override;

protected:
    // Moves the container's children by the slider's move since their last layout.
    void RearrangeChildWnd();
    // The buttons show while the thumb has room to move.
    void UpdateScrollButtons();

    // The end of every scroll step: the new offset, the slider when asked, the last delta (old
    // offset less new) and the children.
    void ScrollTo(FLOAT NewOffsetY, UBOOL bMoveSlider);
    FLOAT ClampOffset(FLOAT OffsetY) const;

private:
    // A new part at the next identity, registered shown; null when the tree refused it.
    template <typename TPart>
    TPart* AddPart(TPart* Part, INT& Identity);
    void PlaceBar();
    UBOOL IsPart(const NCWindowBase* Window) const;

    FLOAT m_fScrollOffsetY = 0.f;
    FLOAT m_fLastDeltaY = 0.f;
    UINT m_dwPageStep = DefaultPageStep;
    INT m_nScrollUnit = DefaultScrollUnit;
    INT m_nMinOffset = 0;
    INT m_nContentHeight = 0;
    UBOOL m_bShowScrollBar = 1;
    NCPushButton* m_pUpButton = nullptr;
    NCPushButton* m_pDownButton = nullptr;
    INT m_nUpID = 0;
    INT m_nDownID = 0;
    NCSliderBar* m_pSlider = nullptr;
    INT m_nSliderID = 0;
    UBOOL m_bContainer = 0;
    INT m_nLastSliderPos = 0;
    UBOOL m_bPaintedOnce = 0;
    INT m_nBarX = 0;
    INT m_nBarTop = 0;
    INT m_nBarBottom = 0;
    UBOOL m_bFixedUnitWheel = 0;
    UBOOL m_bSkipNextWheel = 0;

    static INT s_nNextPartIdentity;
};
