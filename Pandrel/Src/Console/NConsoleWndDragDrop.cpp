// The console's item drag-and-drop state: what is dragged, from which window, and which window
// accepted the drop. Item windows start a drag; the root window manager ends it at the drop.
#include "ItemWindows/NCItem.h"
#include "Window/NCConsole.h"
#include "Window/NCVirtualWndMain.h"
#include "Window/NCWnd.h"
#include "Console/NConsoleWnd.h"

INT NConsoleWnd::GetDragDropState(UObject** OutDragged, NCWindowBase** OutSource) const
{
    if (OutDragged)
        *OutDragged = m_pDraggedItem;
    if (OutSource)
        *OutSource = m_pDragSource;
    return m_DragDropState;
}

void NConsoleWnd::SetDragDropState(INT State, UObject* Dragged, UTexture* CursorTexture, NCWindowBase* Source)
{
    guard(NConsoleWnd::SetDragDropState);
    // A stack dragged whole showed its own tooltip content; it is built anew after the drag.
    if (m_DragDropState == 2)
    {
        if (NCItem* Item = Cast<NCItem>(m_pDraggedItem))
            Item->Tooltip.Clear();
    }
    m_DragDropState = State;
    m_pDraggedItem = Dragged;
    m_pDragSource = Source;
    if (State == DDS_None)
    {
        m_pDraggedItem = nullptr;
        m_pDragSource = nullptr;
        m_pDropTargetWnd = nullptr;
        NCObject::ClearDragCursorLock();
        // A drag let go where no window takes it leaves the window last passed over as the
        // dragging window, and nothing else would end its drag-over: its frame would keep showing
        // the drag-over picture, and its script never hear the end, until a later drag passes
        // over another window. Ending the drag ends that drag-over too.
        SetCurrentDraggingWnd(nullptr);
    }
    else if (State == 1 || State == 2)
    {
        // A whole stack (state 2) carries the root window's drag texture beside the cursor.
        UTexture* DragTexture = State == 2 && m_pConsole ? m_pConsole->GetMoveAllItemTexture() : nullptr;
        SetQvCursor(NCVirtualWndMain::DragItemCursor, CursorTexture, DragTexture);
        NCObject::SetDragCursorLock();
    }
    unguard;
}

void NConsoleWnd::SetDropTargetWnd(NCWindowBase* Window)
{
    guard(NConsoleWnd::SetDropTargetWnd);
    if (m_DragDropState == DDS_None)
    {
        appFailAssert("m_DragDropState != DDS_None", "Src\\NConsoleWindow", __LINE__);
        return;
    }
    m_pDropTargetWnd = Window;
    unguard;
}
