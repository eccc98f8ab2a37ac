// The root window manager: NCAbstractMain, its interface, and NCVirtualWndMain, the one
// implementation. It hands every registered window its window handle and keeps the registry of
// live handles (at most MaxRegisteredWindows) and the lists that routing and painting walk:
// top-level windows (index 0 is the root window), modal, captured and stuckable windows.
//
// Start-up and teardown, as the console does them:
//     NCVirtualWndMain* Main = new NCVirtualWndMain;       // host object, transient package
//     NCConsole* Root = NCConsole::CreateRootWindow(Main);  // "Console", top-level handle 0
//     ...
//     Main->UnRegisterPandrel(Root->GetHandle());           // destroys the whole tree
//     delete Root;
//     delete Main;
#pragma once

#include "Window/NCObject.h"
#include "Window/NCWndHandle.h"
#include "WinCursor.h"
#include "Window/WindowMessages.h"

class NCGDevice;
class NCVirtualWndMain;
class NCWindowBase;
class NCWindowDebugInfoManagerWnd;
class UCanvas;
class UTexture;

// Never built as itself: its class builds NCObjects. The operations have neutral bodies for
// the same reason as NCWindowBase's.
class PANDREL_API NCAbstractMain : public NCObject
{
    DECLARE_SCRIPT_CLASS(NCAbstractMain, NCObject)

    // Virtual operations, in slot order.
    virtual NCWndHandle* RegisterPandrel(NCWindowBase* Window, DWORD Style, NCWndHandle* Parent);
    virtual void UnRegisterPandrel(NCWndHandle* Handle);
    virtual NCWndHandle* FindPandrel(INT X, INT Y);
    virtual void AddModalWindow(NCWndHandle* Handle);
    virtual void DeleteModalWindow(NCWndHandle* Handle);
    virtual void AddCapturedWindow(NCWndHandle* Handle);
    virtual void DeleteCapturedWindow(NCWndHandle* Handle);
    virtual void AddStuckableWindow(NCWndHandle* Handle);
    virtual void DeleteStuckableWindow(NCWndHandle* Handle);
    virtual INT IsHoldShortCut();
    virtual void CaptureWindow(NCWndHandle* Handle, UTexture* Target);
    virtual INT GetCapturedWndCnt();
    virtual void ReleaseFocus();
};

class PANDREL_API NCVirtualWndMain : public NCAbstractMain
{
    DECLARE_SCRIPT_CLASS(NCVirtualWndMain, NCAbstractMain)

    // Live handles at most.
    static constexpr INT MaxRegisteredWindows = 25000;

    // Null, changing nothing, when MaxRegisteredWindows handles are live. The window's style word
    // is replaced by Style; a Flash window gets Style added instead.
    NCWndHandle* RegisterPandrel(NCWindowBase* Window, DWORD Style, NCWndHandle* Parent) override;
    // Takes the handle out of every list, the modal list included, sends the window message 2
    // (which unregisters its children first), then frees the handle and clears the window's.
    void UnRegisterPandrel(NCWndHandle* Handle) override;
    // The deepest window under the point, searching the top-level windows first to last.
    NCWndHandle* FindPandrel(INT X, INT Y) override;
    void AddModalWindow(NCWndHandle* Handle) override;
    // When modal windows remain, the top-most one gets the focus.
    void DeleteModalWindow(NCWndHandle* Handle) override;
    void AddCapturedWindow(NCWndHandle* Handle) override;
    void DeleteCapturedWindow(NCWndHandle* Handle) override;
    void AddStuckableWindow(NCWndHandle* Handle) override;
    void DeleteStuckableWindow(NCWndHandle* Handle) override;
    // The number of modal windows: shortcut keys are held back while there are any.
    INT IsHoldShortCut() override;
    INT GetCapturedWndCnt() override;
    // The engine's question whether the interface holds the player's input (both values are
    // unused): 0 when the root window's front-most shown child is a Flash window with the input
    // focus or a window that lets left clicks through (NCWS_Virtual), else 1.
    INT IsInterfaceFocused(INT, INT) const;
    // Releases the focused window's focus, if a window has it.
    void ReleaseFocus() override;
    // Paints the window and its subtree alone into Target, through a capture of the engine's
    // first viewport's canvas; the rectangle taken is the window's, widened by how far its frame
    // decoration reaches out. Nothing without the window or the viewport; a viewport that does
    // not lock captures nothing.
    void CaptureWindow(NCWndHandle* Handle, UTexture* Target) override;

    // Whether the handle is the first top-level window, the root window.
    UBOOL IsMainConsole(NCWndHandle* Handle) const { return m_TopLevelList.Num() > 0 && m_TopLevelList[0] == Handle; }

    // Creates the drawing device, which loads its textures.
    NCVirtualWndMain();
    // Destroys the cursors and the drawing device, then the host's Destroy.
    void Destroy() override;

    // The drawing device. The console binds the host canvas for one paint pass at a time.
    INT SetGDevice(UCanvas* Canvas);
    void ReleaseGDevice();
    NCGDevice* GetGDevice() const { return m_pGDevice; }

    // The single entry of input, and of the paint message (15), into the window tree: filters,
    // diverts everything to the top-most modal window while there is one, and routes mouse
    // buttons to the window under the pointer (which gets the focus), keys, input-method
    // messages and the wheel to the focused window, and stores mouse moves for the once-a-frame
    // ProcessPendingMouseMoveMessage. 1 when handled.
    INT DispatchSystemMessage(UINT Msg, WPARAM wParam, LPARAM lParam);
    // Whether the message number is one the dispatcher looks at.
    static UBOOL MessageFilter(UINT Msg);
    // Routes the mouse move stored this frame, if any, to the window under the pointer.
    void ProcessPendingMouseMoveMessage();
    // Finds the window under the point in the tree of Handle, focuses it and delivers the
    // message: the window's answer for 513 and 516, 1 for the double clicks; 0 when none is there.
    INT SetFocusingWindow(NCWndHandle* Handle, INT X, INT Y, UINT Msg, WPARAM wParam, LPARAM lParam);
    INT HandleMsgLButtonDown(UINT Msg, WPARAM wParam, LPARAM lParam);
    // Keys, input-method messages, the wheel and button-ups: to the captured windows and the
    // focused window; the wheel falls back to the focused window's descendants (when it holds a
    // scroll window) and then to its ancestors.
    INT PassToFocusedWindow(UINT Msg, WPARAM wParam, LPARAM lParam);
    INT PassMSGToPointingWnd(UINT Ignored, WPARAM wParam, LPARAM Position);
    // PassMSGToPointingWnd within the tree of Handle (while Handle is modal).
    INT PassToMouseMoveWindow(NCWndHandle* Handle, UINT Msg, WPARAM wParam, LPARAM Position);
    // Offers a drop (0x505) to the window under the point in the tree of Handle; its answer, 0
    // when there is none.
    INT PassToCursorWindow(NCWndHandle* Handle, UINT Ignored, WPARAM Dragged, LPARAM Position);
    // Offers the message to the descendants of Handle, depth first from the head, until one takes it.
    INT PassToOneChildWindow(NCWndHandle* Handle, UINT Msg, WPARAM wParam, LPARAM lParam);
    // Sends the message to every descendant of Handle and then to Handle's window; its answer.
    INT PassToAllChildWindow(NCWndHandle* Handle, UINT Msg, WPARAM wParam, LPARAM lParam);
    // The dispatcher while Modal is the top-most modal window: only its tree is reachable.
    INT DispatchWndModalMsg(NCWndHandle* Modal, UINT Msg, WPARAM wParam, LPARAM lParam);
    // Makes Handle the window under the pointer: mouse out to the old one, mouse over to the new.
    void SetCursorOnWindow(NCWndHandle* Handle, WPARAM wParam, LPARAM lParam);
    // With a handle, whether it is the window under the pointer; with null, whether there is one.
    UBOOL IsCursorOnWindow(NCWndHandle* Handle) const;
    // Whether the game's first viewport is full-screen.
    static UBOOL IsFullscreen();
    // Screen to client coordinates of the game window unless full-screen, and back.
    static LPARAM CoordCompensate(LPARAM Position);
    static LPARAM CoordRecompense(LPARAM Position);

    // The paint pass (message 15): every shown top-level window with its subtree, in list order,
    // then its post-paint step and the developer overlays.
    void DrawChildWindow(NCWndHandle* Handle);
    void PostDrawChildWindow(NCWndHandle* Handle);
    void DrawWindowEnableTracker(NCWndHandle* Handle);
    void DrawWindowDebugInfo(NCWndHandle* Handle);

    // Cursors: indices 0 to 9 are the module's cursor resources, 10 the system arrow.
    static constexpr INT CursorCount = 11;
    static constexpr INT DragItemCursor = 4;
    static constexpr INT SystemArrowCursor = 10;
    void LoadCursors();
    // With colour cursors off, the system arrow (current index -1); else cursor Index (0 to 9),
    // index 4 with a texture being the colour cursor built from it.
    void SetCursorShape(INT Index, UTexture* Texture, UTexture* Overlay);
    // Builds the colour cursor from a DXT1 or DXT3 texture (and an overlay drawn over it), makes
    // it the game window's class cursor and shows it.
    void MakeColorCursor(UTexture* Texture, UTexture* Overlay);
    void DestroyCursors();
    INT GetCurrentCursor() const { return m_nCurrentCursor; }
    HCURSOR GetCursorHandle(INT Index) const;
    // Null when no colour cursor exists.
    HCURSOR GetColorCursor() const { return m_bColorCursor ? m_hColorCursor : nullptr; }

    // The pointer search in the tree of Handle: the deepest shown window under the point (the
    // child list walked from the head), remembered as the last pointing window.
    NCWndHandle* FindPointingWindow(NCWndHandle* Handle, INT X, INT Y, UBOOL bAccept);
    // Whether the point counts as over the window: it is in the current state, is hit, and is
    // not pass-through (or, pass-through, fades by dynamic alpha while no focus is being sought).
    UBOOL IsCursoredWindow(NCWndHandle* Handle, INT X, INT Y);

    INT GetRegisteredCount() const { return m_nRegisteredCount; }
    const TArray<NCWndHandle*>& GetRegistry() const
    {
        CloseRegistryHoles();
        return m_Registry;
    }
    const TArray<NCWndHandle*>& GetTopLevelList() const { return m_TopLevelList; }
    const TArray<NCWndHandle*>& GetModalList() const { return m_ModalList; }
    const TArray<NCWndHandle*>& GetCapturedList() const { return m_CapturedList; }
    const TArray<NCWndHandle*>& GetStuckableList() const { return m_StuckableList; }
    NCWndHandle* GetCursorWnd() const { return m_pCursorWnd; }
    NCWndHandle* GetLastPointingWnd() const { return m_pLastPointingWnd; }

private:
    // A scroll window and its frame windows up to the top-level one hold a scroll window (the
    // wheel reaches it through them).
    static void MarkScrollWindowHolders(NCWindowBase* ScrollWindow, NCWndHandle* Parent);
    // A handle leaves the registry in constant time: its slot becomes a hole, and the holes are
    // closed (keeping the order) once they outnumber the handles, or before the registry is read.
    INT RemoveFromRegistry(NCWndHandle* Handle);
    void CloseRegistryHoles() const;
    NCWndHandle* FindPointingChild(NCWindowBase* Window, INT X, INT Y, UBOOL bAccept);
    // IsCursoredWindow for a window the caller knows to be in the current state.
    UBOOL IsCursoredCurrentWindow(NCWindowBase* Window, INT X, INT Y);
    // Iconable and minimised: the pointer and the paint pass reach only its icon.
    static UBOOL IsIconified(NCWindowBase* Window);
    // Shown with every ancestor; a minimised window counts as shown, standing as its icon.
    static UBOOL IsShownWithAncestors(NCWindowBase* Window);

    INT m_nRegisteredCount = 0;
    mutable TArray<NCWndHandle*> m_Registry;
    mutable INT m_nRegistryHoles = 0;
    TArray<NCWndHandle*> m_TopLevelList;
    TArray<NCWndHandle*> m_ModalList;
    TArray<NCWndHandle*> m_CapturedList;
    NCWndHandle* m_pCursorWnd = nullptr;
    NCWndHandle* m_pLastPointingWnd = nullptr;
    BYTE m_bFocusing = 0;
    TArray<NCWndHandle*> m_StuckableList;

    // Paint pass and routing helpers.
    void PaintWindows();
    void PaintWindowAndChildren(NCWindowBase* Window, UBOOL bRotatable);
    // An iconified window's icon, as a window of its own without its children.
    void PaintIcon(NCWindowBase* Window);
    HCURSOR BuildColorCursor(UTexture* Texture, UTexture* Overlay) const;
    void PostPaintTooltip();
    UBOOL PostPaintTooltipWindow();
    void DrawTrackerBoxes(NCWindowBase* Window);
    void DrawDebugBoxes(NCWindowBase* Window);
    void DrawWindowInfo(NCWindowDebugInfoManagerWnd* Overlay, NCWindowBase* Window);
    void DrawDebugBox(NCWindowBase* Window);
    INT FocusTopWindowAt(UINT Msg, WPARAM wParam, LPARAM Position);
    INT PassToInputMethodWindows(NCWindowBase* Focused, UINT Msg, WPARAM wParam, LPARAM lParam);
    INT PassWheelToFocusedWindow(NCWndHandle* Focused, WPARAM wParam, LPARAM lParam);
    void SendMoveToCapturedWindows(UINT Msg, WPARAM wParam, LPARAM Position);
    INT DeliverMouseMove(NCWndHandle* Found, WPARAM wParam, LPARAM Position, UBOOL bDragMessageToFlash);
    void StoreMouseMove(WPARAM wParam, LPARAM lParam);
    // The left button's release: ends a double click, or frees the drag cursor; whether an item
    // is being dragged and drops now.
    UBOOL EndLeftButtonPress();
    void DropDraggedItem(LPARAM Position);
    void DropDraggedItemModal(LPARAM Position);
    void ShowArrowForUnclaimedRightClick();

    NCGDevice* m_pGDevice = nullptr;
    FLOAT m_fLastMouseX = 0.f;
    FLOAT m_fLastMouseY = 0.f;
    UBOOL m_bPendingMouseMove = 0;
    LPARAM m_PendingMousePosition = 0;
    WPARAM m_PendingMouseWParam = 0;
    UBOOL m_bDoubleClick = 0;
    HCURSOR m_Cursors[CursorCount] = {};
    INT m_nCurrentCursor = 0;
    HCURSOR m_hColorCursor = nullptr;
    UBOOL m_bColorCursor = 0;
};
