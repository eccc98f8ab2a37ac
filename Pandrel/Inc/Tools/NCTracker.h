// The UI editor's tracker of one selected window: NCTracker, a full-screen top-level window that
// draws a frame where its window is and shows the frame's coordinates; its eight resize handles
// (NCTrackerPoint) just outside the frame; and its move box (NCTrackerMoveBox), which follows the
// pointer while the selection moves. Every gesture acts on all trackers of the manager at once.
#pragma once

#include "Window/NCWnd.h"

class NCTrackerManager;
class NCTrackerMoveBox;
class NCTrackerPoint;
class UTexture;

class PANDREL_API NCTracker : public NControl
{
    DECLARE_SCRIPT_CLASS(NCTracker, NControl)

public:
    enum EState : INT
    {
        State_Idle = 0,
        State_Moving = 1,
        State_DragDrop = 2,
        State_Resizing = 3,
    };
    static constexpr INT PointCount = 8;
    // A handle's side; the handles sit this far outside the frame.
    static constexpr INT PointSize = 6;

    INT OnCreate() override;
    INT OnPaint(NCGDevice* Device) override;
    // Escape, the arrows, Delete and Ctrl+C / Ctrl+V. 0.
    INT OnKeyDown(WPARAM Key, LPARAM lParam) override;

    // Binds the tracker to the window of Handle and chooses its first state.
    void SetWnd(NCWndHandle* Handle);
    NCWndHandle* GetWnd() const { return m_pWndHandle; }
    // The bound window, null without one.
    NCWnd* GetTargetWnd() const;
    // The bound window was destroyed: the tracker keeps no reference to it.
    void ForgetWnd() { m_pWndHandle = nullptr; }
    void SetState(INT State);
    INT GetState() const { return m_nState; }
    void SetTrackerRect(const NCRect& Rect);
    NCRect GetTrackerRect() const { return m_TrackerRect; }
    // Places the handles and the move box around the frame.
    void RearrangeTracker();
    void SetTrackerManager(NCTrackerManager* Manager) { m_pManager = Manager; }
    NCTrackerManager* GetTrackerManager() const { return m_pManager; }
    void SetLastTracker(UBOOL bLast) { m_bLastTracker = bLast; }
    UBOOL IsLastTracker() const { return m_bLastTracker; }
    NCTrackerPoint* GetPoint(INT Index) const { return m_pPoints[Index]; }
    NCTrackerMoveBox* GetMoveBox() const { return m_pMoveBox; }

private:
    void ShowPoints(UBOOL bShow);
    // The move box shown and focused; on the last tracker it is pressed where the pointer is.
    void StartMoveBox();
    // The last tracker hands its window a button release and the focus, without a new tracker.
    void ReturnFocusToWnd();
    UBOOL IsFrameDrawn();
    void PaintCoordinates(NCGDevice* Device);

    INT m_nState = State_Idle;
    NCWndHandle* m_pWndHandle = nullptr;
    NCTrackerPoint* m_pPoints[PointCount] = {};
    NCTrackerMoveBox* m_pMoveBox = nullptr;
    NCRect m_TrackerRect;
    NCTrackerManager* m_pManager = nullptr;
    UBOOL m_bLastTracker = 0;
    // Paints left before a move shows its coordinates.
    INT m_nCoordinatesDelay = 0;
};

class PANDREL_API NCTrackerMoveBox : public NControl
{
    DECLARE_SCRIPT_CLASS(NCTrackerMoveBox, NControl)

public:
    INT OnPaint(NCGDevice* Device) override;
    // While pressed, every tracker of the selection follows the pointer.
    INT OnMouseMove(WPARAM wParam, LPARAM Point) override;
    INT OnLButtonUp(WPARAM wParam, LPARAM Point) override;
    INT OnRButtonUp(WPARAM wParam, LPARAM Point) override;

    void SetTrackerManager(NCTrackerManager* Manager) { m_pManager = Manager; }
    NCTrackerManager* GetTrackerManager() const { return m_pManager; }
    void StartMove();
    // Releases the pointer and writes the moved frames into their windows.
    void EndMove();

private:
    NCTrackerManager* m_pManager = nullptr;
};

class PANDREL_API NCTrackerPoint : public NControl
{
    DECLARE_SCRIPT_CLASS(NCTrackerPoint, NControl)

public:
    // Loads the handle's textures when it has none yet.
    INT OnCreate() override;
    INT OnPaint(NCGDevice* Device) override;
    // Forwards the key to the tracker.
    INT OnKeyDown(WPARAM Key, LPARAM lParam) override;
    // While pressed, every tracker of the selection is resized by the handle's rule.
    INT OnMouseMove(WPARAM wParam, LPARAM Point) override;
    INT OnLButtonDown(WPARAM wParam, LPARAM Point) override;
    INT OnLButtonUp(WPARAM wParam, LPARAM Point) override;
    // A right press on a handle moves the selection.
    INT OnRButtonDown(WPARAM wParam, LPARAM Point) override;

    // 1 top-left, 2 top-centre, 3 top-right, 4 centre-left, 5 centre-right, 6 bottom-left,
    // 7 bottom-centre, 8 bottom-right.
    void SetType(INT Type) { m_nType = Type; }
    INT GetType() const { return m_nType; }
    void SetTrackerManager(NCTrackerManager* Manager) { m_pManager = Manager; }
    NCTrackerManager* GetTrackerManager() const { return m_pManager; }
    UTexture* GetCurrentTexture() const { return m_pCurrentTexture; }
    void StartResize();
    void EndResize();

    // Rect changed by a drag of (Dx, Dy) on a handle of that type.
    static NCRect ResizeRect(const NCRect& Rect, INT Type, FLOAT Dx, FLOAT Dy);

private:
    INT m_nType = 0;
    UTexture* m_pCurrentTexture = nullptr;
    UTexture* m_pNormalTexture = nullptr;
    UTexture* m_pHoverTexture = nullptr;
    NCTrackerManager* m_pManager = nullptr;
};
