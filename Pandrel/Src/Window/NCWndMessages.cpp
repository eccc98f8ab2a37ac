// NCWnd: message dispatch and the default handlers: mouse buttons and the left-button window
// drag, Tab navigation, focus and mouse-over events, the resize grips and the per-frame Tick.
#include "GameEngine.h"
#include "Controls/NCFrameCtrl.h"
#include "Controls/NCFrameWnd.h"
#include "Flash/UGFxValue.h"
#include "ItemWindows/NCItem.h"
#include "Window/NCParam.h"
#include "Window/NCVirtualWndMain.h"
#include "Window/NCWnd.h"
#include "Console/NConsoleWnd.h"
#include "Window/NWndUtil.h"
#include "Window/UIEvent.h"
#include "Window/UIEventIDs.h"
#include "Binding/UIScript.h"
#include "WinInput.h"
#include "Loader/XMLUIManager.h"

// Turns window messages into handler calls and supplies the default behaviour of a window.
// DispatchWndMsg offers each message to PreDispatchWndMsg first, then DispatchToHandler picks the
// handler by message number. Most input handlers raise an event on the script found through the
// parents, and a nonzero result tells the caller that the message was taken. A press, the moves
// after it and the release share the button flag and the last drag point, so they depend on
// arriving in that order. Resizing works through the grip's stored offset, and Tick advances the
// alpha and position transitions separately from the messages.
UBOOL NCWnd::s_bInMoveMessage = 0;

namespace
{
constexpr WPARAM LeftButtonBit = 0x0001;
constexpr WPARAM TabKey = 9;

// Moves the grip's offset by the delta within 0 .. Max, cutting the delta to fit; whether the
// offset changed.
UBOOL ApplyResizeDelta(INT& Delta, INT& Offset, INT Max)
{
    // A negative offset or a maximum of 0 or less refuses the move. With Offset 90 and Max 100, a
    // Delta of 25 is cut to 10 and Offset becomes 100; with Offset 5, a Delta of -20 is cut to -5
    // and Offset becomes 0.
    if (Offset < 0 || Max <= 0)
        return 0;
    if (Delta > 0 && Offset < Max)
    {
        if (Offset + Delta > Max)
            Delta = Max - Offset;
    }
    else if (Delta < 0 && Offset > 0)
    {
        if (Offset + Delta < 0)
            Delta = -Offset;
    }
    else
        return 0;
    // Delta now holds the part that fits, so a caller that resizes by Delta keeps the window in
    // step with the offset. On the paths that return 0, Delta keeps its uncut value and must not
    // be used as a step.
    Offset += Delta;
    return 1;
}

// The width of the engine's first viewport; 0 without one.
INT GetFirstViewportWidth()
{
    UGameEngine* Engine = GConsoleWnd ? GConsoleWnd->GetEngine() : nullptr;
    UViewport* Viewport = Engine ? Engine->GetFirstViewport() : nullptr;
    return Viewport ? Viewport->GetCanvas()->GetWidth() : 0;
}
}

INT NCWnd::DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam)
{
    guard(NCWnd::DispatchWndMsg);
    // A nonzero result here consumes the message, and the handler below doesn't run.
    if (PreDispatchWndMsg(Msg, wParam, lParam))
        return 1;
    // Handlers may return any nonzero value; callers get exactly 0 or 1.
    return DispatchToHandler(Msg, wParam, lParam) != 0;
    unguard;
}

INT NCWnd::DispatchToHandler(UINT Msg, WPARAM wParam, LPARAM lParam)
{
    // The meaning of wParam and lParam depends on the message: painting carries a device pointer
    // in wParam, a timer its number, and the drag messages an object pointer. A new case must cast
    // them as its sender packed them.
    switch (Msg)
    {
    case WM_CREATE:
        return OnCreate();
    case WM_MOVE:
        return OnMove(wParam, lParam);
    case WM_PAINT:
        return OnPaint(reinterpret_cast<NCGDevice*>(wParam));
    case WM_KEYDOWN:
    // Windows sends the SYSKEY messages for keys pressed while Alt is held. They share the normal
    // handlers, so OnKeyDown has to test for Alt itself.
    case WM_SYSKEYDOWN:
        return OnKeyDown(wParam, lParam);
    case WM_KEYUP:
    case WM_SYSKEYUP:
        return OnKeyUp(wParam, lParam);
    case WM_CHAR:
        return OnChar(wParam, lParam);
    case WM_TIMER:
        return OnTimer(static_cast<INT>(wParam));
    case WM_MOUSEMOVE:
        return OnMouseMove(wParam, lParam);
    case WM_LBUTTONDOWN:
        return OnLButtonDown(wParam, lParam);
    case WM_LBUTTONUP:
        return OnLButtonUp(wParam, lParam);
    case WM_LBUTTONDBLCLK:
        return OnLButtonDblClick(wParam, lParam);
    case WM_RBUTTONDOWN:
        return OnRButtonDown(wParam, lParam);
    case WM_RBUTTONUP:
        return OnRButtonUp(wParam, lParam);
    case WM_RBUTTONDBLCLK:
        return OnRButtonDblClick(wParam, lParam);
    case WM_MBUTTONDOWN:
        return OnMButtonDown(wParam, lParam);
    case WM_MBUTTONUP:
        return OnMButtonUp(wParam, lParam);
    case WM_MOUSEWHEEL:
        return OnMouseWheel(wParam, lParam);
    case WM_NC_NOTIFY:
        return OnNotify(wParam, lParam);
    case WM_NC_DRAGITEM:
        return OnDragItem(wParam, lParam);
    case WM_NC_DRAGITEMEND:
        return OnDragItemEnd(wParam, lParam);
    case WM_NC_DROPITEM:
        return OnDropItem(wParam, lParam);
    case WM_NC_DROPITEMSOURCE:
        return OnDropItemSource(wParam, lParam);
    case WM_NC_MOUSEOVER:
        return OnMouseOver(wParam, lParam);
    case WM_NC_MOUSEOUT:
        return OnMouseOut(wParam, lParam);
    case WM_NC_POSTPAINT:
        // A window that isn't shown skips the drawing but still reports the message as handled.
        if (m_dwStyle & NCWS_Shown)
            OnPostPaintWrapper(reinterpret_cast<NCGDevice*>(wParam));
        return 1;
    case WM_NC_LANGUAGECHANGED:
        return OnLanguageChanged();
    case WM_NC_GOTFOCUS:
        return OnGotFocus();
    default:
        return 0;
    }
}

// Only the two resize grips notify a plain window.
INT NCWnd::OnNotify(WPARAM ControlID, LPARAM Value)
{
    if (ControlID == NCResizeFrameControlID)
        return OnResizeWnd(static_cast<INT>(Value));
    if (ControlID == NCFreeResizeFrameControlID)
        return OnFreeResizeWnd(Value);
    return 0;
}

// A plain window raises its events on the script of its nearest ancestor that owns one.
UUIScript* NCWnd::GetUIScript()
{
    // The parent repeats the same lookup, so the call climbs until some class answers with a
    // script of its own. The result is null when the chain ends without one, which is why every
    // caller tests it.
    NCWindowBase* Parent = GetParentWnd();
    return Parent ? Parent->GetUIScript() : nullptr;
}

void NCWnd::EnableTick()
{
    NConsoleWnd::EnableTick(this);
}

void NCWnd::DisableTick()
{
    NConsoleWnd::DisableTick(this);
}

// The left-button window drag: no threshold, the window follows from the first move.

void NCWnd::SetupLButtonDown()
{
    // The flag and the capture are set together here and dropped together in ReleaseLButtonDown.
    m_bLButtonDown = 1;
    SetCapture();
}

void NCWnd::ReleaseLButtonDown()
{
    ReleaseCapture();
    m_bLButtonDown = 0;
}

UBOOL NCWnd::CheckLButtonDown(WPARAM ButtonState)
{
    // The flag says the button is down but the message's button bits say it isn't, so the release
    // never reached this window. The press is then ended here, and 1 is returned only in that
    // case.
    if (!m_bLButtonDown || (ButtonState & LeftButtonBit))
        return 0;
    ReleaseLButtonDown();
    return 1;
}

NCWnd* NCWnd::GetDragableParentWnd()
{
    guard(NCWnd::GetDragableParentWnd);
    if (!m_bDragParent)
        return nullptr;
    // Every window on the way up must pass the drag on. If A lies in B and B in C, and only C is
    // dragable, a press on A reaches C only when both A and B have m_bDragParent set. The nearest
    // dragable ancestor wins.
    for (NCWnd* Parent = Cast<NCWnd>(GetParentWnd()); Parent; Parent = Cast<NCWnd>(Parent->GetParentWnd()))
    {
        if (Parent->IsDragable())
            return Parent;
        if (!Parent->m_bDragParent)
            return nullptr;
    }
    return nullptr;
    unguard;
}

INT NCWnd::OnLButtonDown(WPARAM wParam, LPARAM Point)
{
    guard(NCWnd::OnLButtonDown);
    // The refusal comes before any state changes, so a virtual window takes neither the flag nor
    // the capture.
    if (IsVirtual())
        return 0;
    SetupLButtonDown();
    if (IsDragable())
    {
        // Paired with ClearDragCursorLock in OnLButtonUp.
        SetDragCursorLock();
        m_fDragX = static_cast<FLOAT>(PointLParamX(Point));
        m_fDragY = static_cast<FLOAT>(PointLParamY(Point));
    }
    else if (NCWnd* Dragable = GetDragableParentWnd())
        Dragable->OnLButtonDown(wParam, Point);
    // This window's own event is raised whether or not it is dragable, and after a dragable parent
    // has handled the same press with its own flag and drag point.
    if (UUIScript* Script = GetUIScript())
        Script->eventOnLButtonDown(GetScriptHandle(), PointLParamX(Point), PointLParamY(Point));
    return 1;
    unguard;
}

INT NCWnd::OnMouseMove(WPARAM wParam, LPARAM Point)
{
    guard(NCWnd::OnMouseMove);
    // Must run before the drag test below, so that a lost release ends the drag instead of letting
    // the window follow the pointer.
    CheckLButtonDown(wParam);
    if (!IsDragable())
    {
        // The parent gets the move whether or not a button is held, and this window then raises no
        // mouse-move event of its own.
        if (NCWnd* Dragable = GetDragableParentWnd())
        {
            Dragable->OnMouseMove(wParam, Point);
            return 1;
        }
        if (UUIScript* Script = GetUIScript())
            Script->eventOnMouseMove(GetScriptHandle(), PointLParamX(Point), PointLParamY(Point));
        return 0;
    }
    // Both conditions are needed: a button pressed somewhere else sets the bit but not this
    // window's flag, and must not start a drag.
    if (m_bLButtonDown && (wParam & LeftButtonBit))
    {
        const FLOAT X = static_cast<FLOAT>(PointLParamX(Point));
        const FLOAT Y = static_cast<FLOAT>(PointLParamY(Point));
        // The step goes through the dispatcher rather than straight to OnMove, so
        // PreDispatchWndMsg sees it too. A press at (100, 50) followed by a move to (103, 48)
        // sends the delta (3, -2).
        DispatchWndMsg(WM_MOVE, 0,
                       MakePointLParam(static_cast<INT>(X - m_fDragX), static_cast<INT>(Y - m_fDragY)));
        // The drag point advances with each message because the delta is relative to the last one.
        // Moves to X 103 and then 105 send 3 and 2; with the point left at 100 they would send 3
        // and 5, and the window would run ahead of the pointer.
        m_fDragX = X;
        m_fDragY = Y;
    }
    return 1;
    unguard;
}

// Message 3: dx in the low 16 bits, dy in the high 16 bits, both signed.
INT NCWnd::OnMove(WPARAM, LPARAM PackedDelta)
{
    guard(NCWnd::OnMove);
    // The flag is static, so it is shared by all windows. It is set only around MoveWindow, and
    // code that runs inside that call can tell a message-driven move from a direct one.
    s_bInMoveMessage = 1;
    MoveWindow(static_cast<FLOAT>(PointLParamX(PackedDelta)), static_cast<FLOAT>(PointLParamY(PackedDelta)), 0.f);
    s_bInMoveMessage = 0;
    return 1;
    unguard;
}

INT NCWnd::OnLButtonUp(WPARAM wParam, LPARAM Point)
{
    guard(NCWnd::OnLButtonUp);
    if (IsVirtual())
        return 0;
    // The press ends before the cases split, so the flag and the capture are dropped even when a
    // parent does the dragging.
    ReleaseLButtonDown();
    if (IsDragable())
    {
        ClearDragCursorLock();
        return 1;
    }
    // A release that belongs to a drag returns 1 and raises no script event here. Only a window
    // that neither drags nor passes the drag on raises eventOnLButtonUp, and it returns 0.
    if (NCWnd* Dragable = GetDragableParentWnd())
    {
        Dragable->OnLButtonUp(wParam, Point);
        return 1;
    }
    if (UUIScript* Script = GetUIScript())
        Script->eventOnLButtonUp(GetScriptHandle(), PointLParamX(Point), PointLParamY(Point));
    return 0;
    unguard;
}

// The other buttons raise their script events; a virtual window refuses every button.

INT NCWnd::OnLButtonDblClick(WPARAM, LPARAM Point)
{
    guard(NCWnd::OnLButtonDblClick);
    if (IsVirtual())
        return 0;
    if (UUIScript* Script = GetUIScript())
        Script->eventOnLButtonDblClick(GetScriptHandle(), PointLParamX(Point), PointLParamY(Point));
    return 1;
    unguard;
}

INT NCWnd::OnRButtonDown(WPARAM, LPARAM Point)
{
    guard(NCWnd::OnRButtonDown);
    if (IsVirtual())
        return 0;
    if (UUIScript* Script = GetUIScript())
        Script->eventOnRButtonDown(GetScriptHandle(), PointLParamX(Point), PointLParamY(Point));
    return 1;
    unguard;
}

INT NCWnd::OnRButtonUp(WPARAM, LPARAM Point)
{
    guard(NCWnd::OnRButtonUp);
    if (IsVirtual())
        return 0;
    if (UUIScript* Script = GetUIScript())
        Script->eventOnRButtonUp(GetScriptHandle(), PointLParamX(Point), PointLParamY(Point));
    // As with a plain left release, the event is raised but the message is reported as not
    // handled; the press and the double click return 1.
    return 0;
    unguard;
}

INT NCWnd::OnRButtonDblClick(WPARAM, LPARAM Point)
{
    guard(NCWnd::OnRButtonDblClick);
    if (IsVirtual())
        return 0;
    if (UUIScript* Script = GetUIScript())
        Script->eventOnRButtonDblClick(GetScriptHandle(), PointLParamX(Point), PointLParamY(Point));
    return 1;
    unguard;
}

INT NCWnd::OnMButtonDown(WPARAM, LPARAM Point)
{
    guard(NCWnd::OnMButtonDown);
    if (IsVirtual())
        return 0;
    if (UUIScript* Script = GetUIScript())
        Script->eventOnMButtonDown(GetScriptHandle(), PointLParamX(Point), PointLParamY(Point));
    // Unlike the left and right buttons, the middle button returns 0 for the press as well, even
    // after the script event.
    return 0;
    unguard;
}

INT NCWnd::OnMButtonUp(WPARAM, LPARAM Point)
{
    guard(NCWnd::OnMButtonUp);
    if (IsVirtual())
        return 0;
    if (UUIScript* Script = GetUIScript())
        Script->eventOnMButtonUp(GetScriptHandle(), PointLParamX(Point), PointLParamY(Point));
    return 0;
    unguard;
}

INT NCWnd::OnMouseWheel(WPARAM, LPARAM)
{
    return 0;
}

INT NCWnd::OnChar(WPARAM, LPARAM)
{
    return 0;
}

INT NCWnd::OnTimer(INT)
{
    return 0;
}

// Keys. Tab (without Ctrl or Alt) moves the focus along the tab order; Shift+Tab backwards.

INT NCWnd::OnKeyDown(WPARAM Key, LPARAM)
{
    guard(NCWnd::OnKeyDown);
    UBOOL bMoved = 0;
    if (Key == TabKey && !NWndUtil::IsKeyDown(VK_CONTROL) && !NWndUtil::IsKeyDown(VK_MENU))
        bMoved = MoveFocusByTab();
    // The script hears of every key, including a Tab that has just moved the focus; the result
    // depends only on whether the focus moved.
    if (UUIScript* Script = GetUIScript())
        Script->eventOnKeyDown(GetScriptHandle(), static_cast<BYTE>(Key));
    return bMoved;
    unguard;
}

UBOOL NCWnd::MoveFocusByTab()
{
    guard(NCWnd::MoveFocusByTab);
    const UBOOL bBackwards = NWndUtil::IsKeyDown(VK_SHIFT);
    // The linked window takes precedence. The name is looked up only when there is no link, and
    // the window found isn't stored, so the lookup repeats on the next Tab.
    NCWindowBase* Target = bBackwards ? m_pTabPreWnd : m_pTabNextWnd;
    const FString& TargetName = bBackwards ? m_strTabPreOrderWnd : m_strTabPostOrderWnd;
    if (!Target && TargetName.Len() > 0)
        Target = XMLUIManager::GetObj()->FindControlInOrder(this, TargetName);
    // With no target the key counts as not handled, and the focus stays where it is.
    if (!Target)
        return 0;
    Target->SetFocus();
    return 1;
    unguard;
}

INT NCWnd::OnKeyUp(WPARAM Key, LPARAM)
{
    guard(NCWnd::OnKeyUp);
    if (UUIScript* Script = GetUIScript())
        Script->eventOnKeyUp(GetScriptHandle(), static_cast<BYTE>(Key));
    return 0;
    unguard;
}

// Focus, mouse over and out, language.

INT NCWnd::OnGotFocus()
{
    // Accepts the message without a script event; only the loss of focus, below, raises
    // eventOnSetFocus, with 0.
    return 1;
}

INT NCWnd::OnLostFocus()
{
    guard(NCWnd::OnLostFocus);
    if (UUIScript* Script = GetUIScript())
        Script->eventOnSetFocus(GetScriptHandle(), 0);
    return 1;
    unguard;
}

INT NCWnd::OnMouseOver(WPARAM, LPARAM)
{
    guard(NCWnd::OnMouseOver);
    if (UUIScript* Script = GetUIScript())
        Script->eventOnMouseOver(GetScriptHandle());
    // The script event carries only the handle. This second event carries names, and follows even
    // when no script was found.
    RaiseMouseOverEvent(MouseOverEvent);
    return 1;
    unguard;
}

INT NCWnd::OnMouseOut(WPARAM, LPARAM)
{
    guard(NCWnd::OnMouseOut);
    if (UUIScript* Script = GetUIScript())
        Script->eventOnMouseOut(GetScriptHandle());
    RaiseMouseOverEvent(MouseOutEvent);
    return 1;
    unguard;
}

void NCWnd::RaiseMouseOverEvent(INT EventID)
{
    // The event identifies the window by its name, so a window without one raises nothing.
    if (m_strName.Len() == 0)
        return;
    static const FString NoTopFrameName{};
    NCWindowBase* TopFrame = NWndUtil::GetTopFrameWnd(this, 1);
    NCParam Param;
    Param.AddParam(TEXT("TopWndName"), TopFrame ? TopFrame->GetWindowName() : NoTopFrameName);
    Param.AddParam(TEXT("Name"), m_strName);
    ExecuteUIEvent(EventID, Param.GetText());
}

INT NCWnd::OnLanguageChanged()
{
    return 1;
}

// The resize grips. The grip keeps how far the window has grown (its offset, 0 to its maximum);
// a delta that would pass either end is cut.

INT NCWnd::OnResizeWnd(INT Delta)
{
    guard(NCWnd::OnResizeWnd);
    NCResizeFrame* Grip = Cast<NCResizeFrame>(GetResizeFrame());
    // A window without the grip style or without a grip of this class ignores the drag but still
    // reports it as handled.
    if (!(m_dwStyle & NCWS_ResizeGrip) || !Grip)
        return 1;
    INT Offset = Grip->GetResizeOffset();
    // Changes both Delta and Offset in place; the code below must use the cut Delta, or the window
    // would grow further than the offset records.
    const UBOOL bChanged = ApplyResizeDelta(Delta, Offset, Grip->GetResizeMaxValue());
    Grip->SetResizeOffset(Offset);
    // Marks the grip for the whole time that sizes and positions change; the mark must be cleared
    // on every path that follows.
    Grip->SetResizing(1);
    if (bChanged)
    {
        const FLOAT Step = static_cast<FLOAT>(Delta);
        // Read before the window changes, so that the left case can put the grip back at the place
        // it had.
        const NCRect GripRect = Grip->GetResizeFrameRect();
        switch (Grip->GetResizeFrameDirection())
        {
        case RESIZE_Top:
            SetWindowSize(m_fWidth, m_fHeight + Step);
            break;
        case RESIZE_Bottom:
        {
            // The height must change first, since the grip is then placed from the new m_fHeight.
            // A window grown from 300 to 320 with a grip 16 high puts the grip at 304, flush with
            // the bottom.
            SetWindowSize(m_fWidth, m_fHeight + Step);
            MoveChildWindow(0.f, 0.f);
            const NCRect Current = Grip->GetWindowRect();
            Grip->SetPosition(Grip->GetClientRect().X, m_fHeight - Current.Height, Current.Width, Current.Height, 0, 0,
                              3);
            break;
        }
        case RESIZE_Right:
            SetWindowSize(m_fWidth + Step, m_fHeight);
            break;
        case RESIZE_Left:
            // Moving left by the same step that widens the window keeps its right edge in place: X
            // 200 and width 300 with a step of 20 become X 180 and width 320, and the right edge
            // stays at 500.
            MoveWindow(-Step, 0.f, 0.f);
            SetWindowSize(m_fWidth + Step, m_fHeight);
            Grip->SetPosition(GripRect.X, GripRect.Y, GripRect.Width, GripRect.Height, 0, 0, 3);
            break;
        default:
            break;
        }
    }
    Grip->SetResizing(0);
    return 1;
    unguard;
}

// dx in the high 16 bits and dy in the low 16 bits, both signed. The horizontal growth is limited
// by the screen, the vertical one by the grip's maximum.
INT NCWnd::OnFreeResizeWnd(LPARAM PackedDelta)
{
    guard(NCWnd::OnFreeResizeWnd);
    NCFreeResizeFrame* Grip = Cast<NCFreeResizeFrame>(GetResizeFrame());
    if (!(m_dwStyle & NCWS_ResizeGrip) || !Grip)
        return 1;
    // The halves are packed the other way round from OnMove, so the Y helper yields dx and the X
    // helper dy.
    INT Dx = PointLParamY(PackedDelta);
    INT Dy = PointLParamX(PackedDelta);
    INT OffsetX = Grip->GetResizeOffset();
    INT OffsetY = Grip->GetResizeOffset2();
    // A viewport 1920 wide gives 1536 - 384 = 1152. Without a viewport the result is -384, and
    // ApplyResizeDelta then refuses any horizontal change while the vertical one still works.
    const INT MaxX = static_cast<INT>(0.8f * static_cast<FLOAT>(GetFirstViewportWidth())) - 384;
    const UBOOL bChangedX = ApplyResizeDelta(Dx, OffsetX, MaxX);
    const UBOOL bChangedY = ApplyResizeDelta(Dy, OffsetY, Grip->GetResizeMaxValue());
    Grip->SetResizeOffset(OffsetX);
    Grip->SetResizeOffset2(OffsetY);
    if (!bChangedX && !bChangedY)
        return 1;
    // A refused axis keeps its uncut delta, so its step has to be forced to 0. At the maximum
    // offset a Dx of 15 is still 15 here, although the window must not widen.
    const FLOAT StepX = bChangedX ? static_cast<FLOAT>(Dx) : 0.f;
    const FLOAT StepY = bChangedY ? static_cast<FLOAT>(Dy) : 0.f;
    Grip->SetResizing(1);
    // Moving up by the added height keeps the bottom edge fixed: Y 400 and height 200 with a step
    // of 30 become Y 370 and height 230, ending at 600 both times. The width grows to the right.
    MoveWindow(0.f, -StepY, 0.f);
    SetWindowSize(m_fWidth + StepX, m_fHeight + StepY);
    // Only the window with this name reports its size. The event follows SetWindowSize so that it
    // carries the new values, and runs while the grip is still marked as resizing.
    if (m_strName == TEXT("ChatWnd"))
    {
        NCParam Param;
        Param.AddParam(TEXT("WindowName"), m_strName);
        Param.AddParam(TEXT("Width"), m_fWidth);
        Param.AddParam(TEXT("Height"), m_fHeight);
        ExecuteUIEvent(ChatWndResizedEvent, Param.GetText());
    }
    Grip->SetResizing(0);
    return 1;
    unguard;
}

// Drag and drop onto windows. The dragged object travels in wParam: an item, a Flash value that
// holds an item, or (dropped) a window. Items and Flash values reach the scripts as item records.

namespace
{
// The item record of a dragged item or Flash value; false for any other object.
UBOOL DraggedItemRecord(WPARAM Dragged, FItemInfo& Out)
{
    // wParam must hold a UObject pointer, since the casts below ask the object for its class.
    UObject* Object = reinterpret_cast<UObject*>(Dragged);
    if (const NCItem* Item = Cast<NCItem>(Object))
    {
        Item->Copy(Out);
        return 1;
    }
    const UGFxValue* FlashValue = Cast<UGFxValue>(Object);
    // Out is left unfilled when the result is 0, so callers must test the result before they use
    // the record.
    if (!FlashValue || FlashValue->IsIgnoredValue())
        return 0;
    NCItem::Copy(*FlashValue->GetValue(), Out);
    return 1;
}

// The drag-over mark of the frame window that contains Window (its drag-over texture shows).
void MarkContainerDragOver(NCWindowBase* Window, UBOOL bDragOver)
{
    // Does nothing when the container isn't a frame window.
    if (NCFrameWnd* Frame = Cast<NCFrameWnd>(NWndUtil::GetContainerWnd(Window)))
        Frame->SetDragOver(bDragOver);
}
}

FString NCWindowBase::GetDropTargetName(NCWindowBase* Target) const
{
    if (!Target)
        return FString();
    // The root window is reported under a fixed name in place of its own; no target gives an empty
    // name.
    return Target == GetRootWindow() ? FString(TEXT("Console")) : Target->GetWindowName();
}

// The pointer passes over the window during a drag: it becomes the console's dragging window,
// which ends the drag-over of the previous one; coming from another window starts its own.
INT NCWnd::OnDragItem(WPARAM Dragged, LPARAM)
{
    guard(NCWnd::OnDragItem);
    if (!GConsoleWnd)
        return 0;
    // Must be read before the next line replaces it, because it decides whether the drag has just
    // entered this window.
    NCWindowBase* Previous = GConsoleWnd->GetCurrentDraggingWnd();
    GConsoleWnd->SetCurrentDraggingWnd(this);
    // Repeated messages over the same window stop here, so the start event isn't raised again on
    // each move. The first window of a drag has no previous one and also gets neither event nor
    // mark.
    if (!Previous || Previous == this)
        return 0;
    FItemInfo Item;
    UUIScript* Script = GetUIScript();
    if (Script && DraggedItemRecord(Dragged, Item))
        Script->eventOnDragItemStart(m_strName, Item);
    // The mark doesn't depend on the script or the record: a dragged window raises no start event
    // but still marks the frame.
    MarkContainerDragOver(this, 1);
    return 0;
    unguard;
}

INT NCWnd::OnDragItemEnd(WPARAM, LPARAM)
{
    guard(NCWnd::OnDragItemEnd);
    if (UUIScript* Script = GetUIScript())
        Script->eventOnDragItemEnd(m_strName);
    MarkContainerDragOver(this, 0);
    return 1;
    unguard;
}

INT NCWnd::OnDropItem(WPARAM Dragged, LPARAM Point)
{
    guard(NCWnd::OnDropItem);
    // The target is recorded before the scripts run, while the dragging window is cleared only
    // after them.
    if (GConsoleWnd)
        GConsoleWnd->SetDropTargetWnd(this);
    const INT X = PointLParamX(Point);
    const INT Y = PointLParamY(Point);
    UUIScript* Script = GetUIScript();
    FItemInfo Item;
    if (DraggedItemRecord(Dragged, Item))
    {
        if (Script)
        {
            // An item drop raises two events, first by window name and then by handle, so a script
            // that handles both acts twice.
            Script->eventOnDropItem(m_strName, Item, X, Y);
            Script->eventOnDropItemWithHandle(GetScriptHandle(), Item, X, Y);
        }
    }
    else if (NCWnd* DroppedWnd = Cast<NCWnd>(reinterpret_cast<UObject*>(Dragged)))
    {
        // A dropped window raises a single event, and only while it is shown.
        if (Script && DroppedWnd->IsShowWindow(1))
            Script->eventOnDropWnd(GetScriptHandle(), DroppedWnd->GetScriptHandle(), X, Y);
    }
    // With no dragging window left, the next drag's first OnDragItem finds no previous one.
    if (GConsoleWnd)
        GConsoleWnd->SetCurrentDraggingWnd(nullptr);
    return 1;
    unguard;
}

// The drag that started here ended on Target (the root window when nobody took it).
INT NCWnd::OnDropItemSource(WPARAM Dragged, LPARAM Target)
{
    guard(NCWnd::OnDropItemSource);
    FItemInfo Item;
    UUIScript* Script = GetUIScript();
    // The last parameter carries a window pointer here, not a point as in OnDropItem. A dragged
    // window yields no record and so raises no event at its source.
    if (Script && DraggedItemRecord(Dragged, Item))
        Script->eventOnDropItemSource(GetDropTargetName(reinterpret_cast<NCWindowBase*>(Target)), Item);
    return 1;
    unguard;
}

// Tick: the alpha and position transitions advance by the console's frame time. The window stays
// in the tick list after they end.

void NCWnd::Tick(FLOAT)
{
    guard(NCWnd::Tick);
    // The parameter is ignored; both transitions use this one reading and so advance by the same
    // time.
    const FLOAT Elapsed = GetDeltaTime();
    TickAlphaTransition(Elapsed);
    TickPositionTransition(Elapsed);
    unguard;
}

void NCWnd::TickAlphaTransition(FLOAT Elapsed)
{
    // m_fAlphaTime is the time left; 0 or less means that no fade is running.
    if (m_fAlphaTime <= 0.f)
        return;
    m_fAlphaTime -= Elapsed;
    if (m_fAlphaTime <= 0.f)
    {
        // The last step sets the target itself instead of adding the rate once more, so rounding
        // and a long frame can't leave the alpha short of it or past it.
        SetAlpha(m_fAlphaTarget, 0.f, 1);
        AlphaTransitionFinished();
        return;
    }
    // An alpha of 100 with a rate of 200 and 0.1 elapsed gives 120. The clamp keeps the value
    // within 0 to 255 whatever the rate.
    FLOAT Alpha = m_fAlpha + m_fAlphaRate * Elapsed;
    Alpha = Alpha < 0.f ? 0.f : (Alpha > 255.f ? 255.f : Alpha);
    SetAlpha(Alpha, 0.f, 0);
}

void NCWnd::TickPositionTransition(FLOAT Elapsed)
{
    if (m_fMoveTime <= 0.f)
        return;
    m_fMoveTime -= Elapsed;
    if (m_fMoveTime <= 0.f)
    {
        // The copies keep the destination whatever MoveWindowAbs does to the transition's fields.
        const FLOAT TargetX = m_fMoveTargetX;
        const FLOAT TargetY = m_fMoveTargetY;
        MoveWindowAbs(TargetX, TargetY, 0.f);
        // All the transition's fields are cleared before PositionTransitionFinished, so that a new
        // move started from there isn't wiped out.
        m_fMoveSpeedX = m_fMoveSpeedY = m_fMoveTime = 0.f;
        m_fMoveRemainX = m_fMoveRemainY = 0.f;
        m_fMoveTargetX = m_fMoveTargetY = 0.f;
        PositionTransitionFinished();
        return;
    }
    // Only whole pixels are moved, and the fraction is carried over. At speed 30 with 0.025
    // elapsed, the first tick collects 0.75 and moves 0; the second reaches 1.5, moves 1 and keeps
    // 0.5. Without the carry, slow moves would stand still until the final jump.
    m_fMoveRemainX += m_fMoveSpeedX * Elapsed;
    m_fMoveRemainY += m_fMoveSpeedY * Elapsed;
    // The cast cuts toward zero, so leftward and upward moves work alike: -1.5 moves -1 and keeps
    // -0.5.
    const INT StepX = static_cast<INT>(m_fMoveRemainX);
    const INT StepY = static_cast<INT>(m_fMoveRemainY);
    m_fMoveRemainX -= static_cast<FLOAT>(StepX);
    m_fMoveRemainY -= static_cast<FLOAT>(StepY);
    MoveWindowAbs(m_fX + static_cast<FLOAT>(StepX), m_fY + static_cast<FLOAT>(StepY), 0.f);
}

// Does nothing by default; it is called once a move has reached its target and its fields are
// cleared.
void NCWnd::PositionTransitionFinished() {}
