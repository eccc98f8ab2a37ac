// NCTrackerManager: the UI editor's selection of windows, one tracker (a move-and-resize frame)
// per selected window. The console owns one manager, made with the root window and ticked once per
// frame. Every geometry change of the trackers becomes an undoable property change of the UI
// editor's history, which writes it into the windows.
#pragma once

#include "Core.h"
#include "Binding/Package.h"
#include "Window/NCGeometry.h"

class NCTracker;
class NCWnd;
class NCWindowBase;
struct NCWndHandle;

class PANDREL_API NCTrackerManager
{
public:
    DECLARE_GMALLOC_NEW

    // The alignments of ExecuteAlign, to the last tracker's frame.
    enum EAlign : INT
    {
        Align_Left = 0,
        Align_Center = 1,
        Align_Right = 2,
        Align_Width = 3,
        Align_Height = 4,
    };

    NCTrackerManager() = default;
    // Removes and frees every tracker without telling the scripts.
    ~NCTrackerManager();
    NCTrackerManager(const NCTrackerManager&) = delete;
    NCTrackerManager& operator=(const NCTrackerManager&) = delete;

    // The selection step of a click on the window of Handle: a plain click selects it alone, a
    // Shift-click adds it or, when it was selected, takes it out. UI event 2920 names the window
    // made the last tracker; emptying the selection raises 2930.
    void AttachTracker(NCWndHandle* Handle);
    // Removes the tracker of the window of Handle; an emptied selection is cleared.
    void DetachTracker(NCWndHandle* Handle);
    // Removes every tracker; UI event 2930 unless the events are locked.
    void ClearTracker();
    // One-shot requests carried out by the next Tick, the clear first.
    void ReserveClearTracker() { m_bClearRequest = 1; }
    void SetClearTrackerByNextTick() { m_bClearRequest = 1; }
    void ReserveAttachTracker(NCWnd* Window) { m_pReservedWnd = Window; }
    // Frees the trackers removed since the last tick, then carries out the requests.
    void Tick();
    // A destroyed window: its tracker is unbound and the selection cleared at the next tick; a
    // destroyed tracker leaves the lists.
    void ForgetWindow(NCWindowBase* Window);

    // Every tracker enters the state, in order.
    void SetState(INT State);
    const TArray<NCTracker*>& GetTrackerList() const { return m_Trackers; }
    INT GetTrackerCount() const { return m_Trackers.Num(); }
    // The tracker attached last while it is still selected; null otherwise.
    NCTracker* GetLastTracker() const;
    NCTracker* FindTracker(NCWndHandle* Handle) const;
    // A new full-screen tracker registered as a top-level window; null when it cannot be.
    NCTracker* CreateNewTracker();
    // Events 2920 and 2930 are held back while locked or while the last window is dragged
    // virtually.
    UBOOL IsLockXMLEvent() const;
    void SetLockXMLEvent(UBOOL bLock) { m_bLockXMLEvent = bLock; }
    // The selected windows' registry handles, in tracker order.
    void GetAttachedWindowList(TArray<NCWndHandle*>& Handles) const;
    // The last tracker's window handle; null without one.
    NCWndHandle* GetAttachedWindow() const;

    // Set while a mouse press focuses a window: the new tracker starts moving at once.
    void SetMouseLButton(UBOOL bDown) { m_bMouseLButton = bDown; }
    UBOOL GetMouseLButton() const { return m_bMouseLButton; }
    void SetIgnoreAttachTracker(UBOOL bIgnore) { m_bIgnoreAttach = bIgnore; }
    UBOOL GetIgnoreAttachTracker() const { return m_bIgnoreAttach; }
    NCWnd* GetClipboardWnd() const { return m_pClipboardWnd; }

    // Writes every tracker frame that differs from its window into the window, as one undo step,
    // and returns the trackers to idle. A tracker whose window is gone or hidden leaves.
    void ApplyTarget();
    // One property change per value of the new rectangle that differs from the old one.
    void AddTrackerTask(NCWnd* Window, const NCRect& New, const NCRect& Old);
    // Aligns the other selected windows to the last tracker's frame, as one undo step.
    void ExecuteAlign(INT Kind);
    // Deletes the selected windows (each an undo step) and clears the selection; stops at a
    // window without a parent.
    void DeleteAttachedWindow();
    void ClipboardCopy();
    // A new control of the copied window's type in the last tracker's container, selected.
    void ClipboardPaste();

private:
    void RemoveTracker(NCTracker* Tracker);
    void FreeRemovedTrackers();

    TArray<NCTracker*> m_Trackers;
    // Out of the selection, hidden and unbound, unregistered at the next tick.
    TArray<NCTracker*> m_RemovedTrackers;
    UBOOL m_bMouseLButton = 0;
    UBOOL m_bLockXMLEvent = 0;
    UBOOL m_bIgnoreAttach = 0;
    UBOOL m_bClearRequest = 0;
    NCWnd* m_pReservedWnd = nullptr;
    NCWnd* m_pClipboardWnd = nullptr;
};
