// The root window manager's message routing: the dispatcher, the pointer search, focus on click,
// the focused window's messages, coalesced mouse moves, mouse over and out, modal windows and
// the drop of a dragged item.
#include "GameEngine.h"
#include "Imm.h"
#include "Input.h"
#include "Controls/NCFrameCtrl.h"
#include "Controls/NCTabButton.h"
#include "Flash/GFxFlashWnd.h"
#include "Flash/GFxUIManager.h"
#include "GameData/NCDataManager.h"
#include "Window/NCVirtualWndMain.h"
#include "Window/NCWnd.h"
#include "Console/NConsoleWnd.h"
#include "Tools/NCTrackerManager.h"
#include "Window/NCIcon.h"
#include "WinInput.h"

namespace
{
// The message numbers the dispatcher looks at; every other one is unhandled at once.
constexpr UINT FilteredMessages[] = {
    WM_LBUTTONDBLCLK, WM_RBUTTONDBLCLK, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_RBUTTONDOWN, WM_RBUTTONUP,
    WM_MOUSEMOVE, WM_KEYDOWN, WM_KEYUP, WM_CHAR, WM_PAINT, WM_INPUTLANGCHANGE, WM_IME_SETCONTEXT,
    WM_IME_STARTCOMPOSITION, WM_IME_COMPOSITION, WM_IME_ENDCOMPOSITION, WM_IME_COMPOSITIONFULL, WM_IME_NOTIFY,
    WM_IME_CONTROL, WM_IME_KEYDOWN, WM_CREATE, WM_DESTROY, WM_TIMER, WM_MOUSEWHEEL, WM_MOVE, WM_SYSKEYDOWN,
    WM_SYSKEYUP, WM_SETCURSOR, WM_NC_POSTPAINT, WM_NC_LANGUAGECHANGED, WM_MBUTTONDOWN, WM_MBUTTONUP,
};
// Fails the build when an entry is added or lost without this count being changed too.
static_assert(sizeof(FilteredMessages) / sizeof(FilteredMessages[0]) == 32);

constexpr WPARAM EscapeKey = 27;

UViewport* FirstViewport()
{
    UGameEngine* Engine = GConsoleWnd ? GConsoleWnd->GetEngine() : nullptr;
    return Engine ? Engine->GetFirstViewport() : nullptr;
}

UBOOL IsHostRightButtonDown()
{
    UViewport* Viewport = FirstViewport();
    return Viewport && Viewport->GetInput()->KeyDown(UInput::RightMouseKey);
}

// The low word of the WM_SETCURSOR lParam is the hit-test code; outside the client area the cursor
// is left to Windows.
UBOOL IsClientHitTest(LPARAM lParam)
{
    return (lParam & 0xFFFF) == HTCLIENT;
}

// The key, character and input-method messages, which go to the focused window as they are, also
// while a modal window is up.
UBOOL IsKeyOrInputMethodMessage(UINT Msg)
{
    switch (Msg)
    {
    case WM_INPUTLANGCHANGE:
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_CHAR:
    case WM_IME_STARTCOMPOSITION:
    case WM_IME_ENDCOMPOSITION:
    case WM_IME_COMPOSITION:
    case WM_IME_SETCONTEXT:
    case WM_IME_NOTIFY:
    case WM_IME_CONTROL:
    case WM_IME_COMPOSITIONFULL:
    case WM_IME_KEYDOWN:
        return 1;
    default:
        return 0;
    }
}

// The messages of the focused window that pass without coordinate conversion.
UBOOL IsFocusedWindowMessage(UINT Msg)
{
    // The system keys are added here and not in the list above, because the modal path uses that
    // list alone: while a modal window is up, system keys do not reach the focused window.
    return IsKeyOrInputMethodMessage(Msg) || Msg == WM_SYSKEYDOWN || Msg == WM_SYSKEYUP;
}

// Unpacks a position, runs one of the two Windows conversions on it and packs it again. With the
// client area's corner at screen point (100, 50), ScreenToClient turns (130, 70) into (30, 20),
// and ClientToScreen turns it back.
LPARAM ConvertPosition(LPARAM Position, BOOL (*Convert)(HWND, POINT*))
{
    POINT Point{PointLParamX(Position), PointLParamY(Position)};
    Convert(GConsoleHwnd, &Point);
    return MakePointLParam(Point.x, Point.y);
}

// Switches the game window's input method out of full-shape mode.
void LeaveFullShapeMode()
{
    HIMC Context = ImmGetContext(GConsoleHwnd);
    DWORD Conversion = 0;
    DWORD Sentence = 0;
    ImmGetConversionStatus(Context, &Conversion, &Sentence);
    // Only the full-shape bit is cleared; the other conversion bits and the sentence mode are
    // written back as they were read.
    if (Conversion & IME_CMODE_FULLSHAPE)
        ImmSetConversionStatus(Context, Conversion & ~IME_CMODE_FULLSHAPE, Sentence);
    // Each context taken with ImmGetContext has to be released, also when nothing was changed.
    ImmReleaseContext(GConsoleHwnd, Context);
}

// The movie of a focused Flash window, through the Flash UI manager's registry; none for other
// windows or while no Flash UI runs.
TRefPtr<GFxFlashObj> FocusedFlashMovie(NCWindowBase* Window)
{
    GFxFlashWnd* FlashWnd = Window && Window->IsGFxFlashWnd() ? Cast<GFxFlashWnd>(Window) : nullptr;
    if (!FlashWnd || !GFxUIManager::Exists())
        return nullptr;
    return GFxUIManager::GetObj()->GetFlashObjectFromUniqueID(FlashWnd->GetMovieID());
}

// A frame decoration or a tab button does not take the pointer while the UI editor edits its
// window.
UBOOL IsDecorationOfEditedWindow(NCWindowBase* Window)
{
    NCWindowBase* Parent = Window->GetParentWnd();
    return Parent && Parent->IsEditable() &&
           (Window->IsA(NCFrameCtrl::StaticClass()) || Window->IsA(NCTabButton::StaticClass()));
}

// While the player's controller makes the UI inactive, mouse moves are not routed.
UBOOL IsUIInactive()
{
    // With no console window or no controller yet, the UI counts as active and moves are routed.
    const AQuorvanePlayerController* Controller = GConsoleWnd ? GConsoleWnd->GetPlayerController() : nullptr;
    return Controller && Controller->IsUIInactive();
}

INT DragDropState(UObject** Dragged, NCWindowBase** Source)
{
    // Without a console window neither output is written, so callers set their variables to null
    // first.
    return GConsoleWnd ? GConsoleWnd->GetDragDropState(Dragged, Source) : NConsoleWnd::DDS_None;
}

void EndDrag()
{
    if (GConsoleWnd)
        GConsoleWnd->SetDragDropState(NConsoleWnd::DDS_None, nullptr, nullptr, nullptr);
}
}

UBOOL NCVirtualWndMain::MessageFilter(UINT Msg)
{
    for (UINT Filtered : FilteredMessages)
    {
        if (Filtered == Msg)
            return 1;
    }
    return 0;
}

UBOOL NCVirtualWndMain::IsFullscreen()
{
    UViewport* Viewport = FirstViewport();
    return Viewport && Viewport->IsFullscreen();
}

// Converts from screen to client only in a window; in full-screen mode the position passes
// unchanged. CoordRecompense is the opposite case: it converts from client to screen only in
// full-screen mode. Applying the wrong one shifts the hit test by the window's place on the
// screen.
LPARAM NCVirtualWndMain::CoordCompensate(LPARAM Position)
{
    return IsFullscreen() ? Position : ConvertPosition(Position, &ScreenToClient);
}

LPARAM NCVirtualWndMain::CoordRecompense(LPARAM Position)
{
    return IsFullscreen() ? ConvertPosition(Position, &ClientToScreen) : Position;
}

// The dispatcher.

INT NCVirtualWndMain::DispatchSystemMessage(UINT Msg, WPARAM wParam, LPARAM lParam)
{
    guard(NCVirtualWndMain::DispatchSystemMessage);
    // The order of the tests below decides who gets a message: first an open modal window, then a
    // running full-screen movie, then the focused window for keys and input-method messages, and
    // last the switch. Painting passes the first two, so the interface is still drawn.
    if (!MessageFilter(Msg))
        return 0;
    // The last modal window added is the active one. A right-button release goes the normal way if
    // the input still reports that button as down, so it also clears the double-click flag. The
    // modal handler's result is ignored: the message counts as handled.
    if (Msg != WM_PAINT && m_ModalList.Num() > 0 && !(Msg == WM_RBUTTONUP && IsHostRightButtonDown()))
    {
        DispatchWndModalMsg(m_ModalList.Last(), Msg, wParam, lParam);
        return 1;
    }
    if (GQvIsMovieRender && Msg != WM_PAINT)
    {
        // Only releasing Escape has an effect while a movie plays; other messages are swallowed.
        if (Msg == WM_KEYUP && wParam == EscapeKey && GConsoleWnd)
            GConsoleWnd->OffFullScreenMovie();
        return 1;
    }
    if (IsFocusedWindowMessage(Msg))
        return PassToFocusedWindow(Msg, wParam, lParam) != 0;
    switch (Msg)
    {
    case WM_PAINT:
        PaintWindows();
        return 0;
    case WM_SETCURSOR:
        if (!GQvUseColorCursor || !IsClientHitTest(lParam))
            return 0;
        // Windows asks for the cursor again as the pointer moves, so the current shape is set
        // again each time. Returning 1 claims the message.
        SetCursorShape(m_nCurrentCursor, nullptr, nullptr);
        return 1;
    case WM_RBUTTONUP:
        m_bDoubleClick = 0;
        return PassToFocusedWindow(Msg, wParam, CoordCompensate(lParam)) != 0;
    case WM_MOVE:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_MOUSEWHEEL:
        return PassToFocusedWindow(Msg, wParam, CoordCompensate(lParam)) != 0;
    case WM_MOUSEMOVE:
        // The move is only stored here; ProcessPendingMouseMoveMessage routes it later, so several
        // moves in between cost one pointer search.
        if (!IsUIInactive())
            StoreMouseMove(wParam, CoordRecompense(lParam));
        return 0;
    case WM_LBUTTONDOWN:
        if (NCDataManager* DataManager = GConsoleWnd ? GConsoleWnd->GetDataManager() : nullptr)
            DataManager->MacroStopAllExecution();
        return HandleMsgLButtonDown(Msg, wParam, lParam);
    case WM_LBUTTONUP:
        // The drop is made before the focused window sees the release. The release is passed on in
        // either case, whether or not something was being dragged.
        if (EndLeftButtonPress())
            DropDraggedItem(lParam);
        return PassToFocusedWindow(Msg, wParam, CoordCompensate(lParam)) != 0;
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
        // Until a button release clears it, this flag makes HandleMsgLButtonDown swallow a left
        // press and keeps a left release from dropping an item.
        m_bDoubleClick = 1;
        if (FocusTopWindowAt(Msg, wParam, CoordRecompense(lParam)))
            return 1;
        // A click that no window takes removes the focus from the interface.
        ReleaseFocus();
        return 0;
    case WM_RBUTTONDOWN:
        if (FocusTopWindowAt(Msg, wParam, CoordCompensate(lParam)))
            return 1;
        ShowArrowForUnclaimedRightClick();
        ReleaseFocus();
        return 0;
    case WM_NC_LANGUAGECHANGED:
        for (INT Index = 0; Index < m_TopLevelList.Num(); ++Index)
            PassToAllChildWindow(m_TopLevelList[Index], Msg, wParam, lParam);
        return 0;
    default:
        return 0;
    }
    unguard;
}

// Only a move to a new position waits for the frame's routing; the last one wins.
void NCVirtualWndMain::StoreMouseMove(WPARAM wParam, LPARAM Position)
{
    const FLOAT X = static_cast<FLOAT>(PointLParamX(Position));
    const FLOAT Y = static_cast<FLOAT>(PointLParamY(Position));
    // Only the position is compared: a repeat with other button flags in wParam is dropped as
    // well. The position is kept after routing, so a pointer at rest causes no further searches.
    if (X == m_fLastMouseX && Y == m_fLastMouseY)
        return;
    m_fLastMouseX = X;
    m_fLastMouseY = Y;
    m_bPendingMouseMove = 1;
    m_PendingMousePosition = Position;
    m_PendingMouseWParam = wParam;
}

void NCVirtualWndMain::ShowArrowForUnclaimedRightClick()
{
    if (!GQvUseColorCursor)
        return;
    NCObject::ClearDragCursorLock();
    // Sets the cursor directly and leaves m_nCurrentCursor as it was, so the next WM_SETCURSOR
    // brings the recorded shape back.
    SetCursor(m_Cursors[0]);
}

// Walks the shown top-level windows from the top-most down; 1 at the first that takes the message.
INT NCVirtualWndMain::FocusTopWindowAt(UINT Msg, WPARAM wParam, LPARAM Position)
{
    const INT X = PointLParamX(Position);
    const INT Y = PointLParamY(Position);
    for (INT Index = m_TopLevelList.Num() - 1; Index >= 0; --Index)
    {
        // A window that refused the message may still have run focus and message handlers, and
        // these can shorten the list. An index now past the end is skipped.
        if (Index >= m_TopLevelList.Num())
            continue;
        NCWndHandle* Handle = m_TopLevelList[Index];
        if (!Handle->Window || !(Handle->Window->GetWindowStyle() & NCWS_Shown))
            continue;
        if (SetFocusingWindow(Handle, X, Y, Msg, wParam, Position))
            return 1;
    }
    return 0;
}

INT NCVirtualWndMain::HandleMsgLButtonDown(UINT Msg, WPARAM wParam, LPARAM lParam)
{
    guard(NCVirtualWndMain::HandleMsgLButtonDown);
    // The button-down that follows a double click is swallowed.
    if (m_bDoubleClick)
        return 1;
    // A new press cancels a drag still under way. This comes before the routing, so a drag which
    // the pressed window starts in its handler is not cancelled with it.
    EndDrag();
    if (FocusTopWindowAt(Msg, wParam, CoordCompensate(lParam)))
        return 1;
    ReleaseFocus();
    return 0;
    unguard;
}

// Finds the window under the point in one tree, gives it the focus and sends it the message. 0
// means the caller should try the next tree.
INT NCVirtualWndMain::SetFocusingWindow(NCWndHandle* Handle, INT X, INT Y, UINT Msg, WPARAM wParam, LPARAM lParam)
{
    guard(NCVirtualWndMain::SetFocusingWindow);
    // While this is set, IsCursoredCurrentWindow lets clicks fall through every pass-through
    // window. It covers the search alone, so searches made by the handlers below follow the normal
    // rule.
    m_bFocusing = 1;
    NCWndHandle* Found = FindPointingWindow(Handle, X, Y, 1);
    m_bFocusing = 0;
    if (!Found || !Found->Window)
        return 0;
    NCWindowBase* Window = Found->Window;
    // A window that already has the focus is not given it again; it only gets the message.
    if (Found != NCWindowBase::GetFocusedHandle())
    {
        // A window the UI editor selects on this press starts moving with it.
        NCTrackerManager* Trackers = GConsoleWnd ? GConsoleWnd->GetTrackerManager() : nullptr;
        if (Trackers)
            Trackers->SetMouseLButton(1);
        Window->SetFocus();
        if (Trackers)
            Trackers->SetMouseLButton(0);
    }
    const INT Result = Window->DispatchWndMsg(Msg, wParam, lParam);
    // Only a single press can be refused. If its handler returns 0, FocusTopWindowAt goes on to
    // the next top-level window; a double click counts as taken once a window was found.
    return Msg == WM_LBUTTONDOWN || Msg == WM_RBUTTONDOWN ? Result : 1;
    unguard;
}

// The pointer search.

NCWndHandle* NCVirtualWndMain::FindPointingWindow(NCWndHandle* Handle, INT X, INT Y, UBOOL bAccept)
{
    guard(NCVirtualWndMain::FindPointingWindow);
    if (!Handle)
        return nullptr;
    // A search from the main console starts afresh: if it finds nothing, no window is left
    // recorded as being under the pointer. A failed search of another tree keeps the earlier
    // record.
    if (IsMainConsole(Handle))
        m_pLastPointingWnd = nullptr;
    NCWindowBase* Window = Handle->Window;
    // A window rejected here hides its whole subtree from the pointer.
    if (!Window || (Window->GetWindowStyle() & NCWS_IgnoredByPointer) || !Window->IsCurrentState() ||
        !Window->IsVisible())
        return nullptr;
    // Kept for two uses: it opens the search of the children, which a window forcing dispatch to
    // its children gets even without it, and it decides at the end whether the window itself can
    // be the answer.
    const UBOOL bCursored = IsCursoredCurrentWindow(Window, X, Y);
    // A minimised window is reached only through its icon, wherever the pointer is.
    NCWndHandle* Found = nullptr;
    if (IsIconified(Window))
    {
        NCIcon* Icon = Window->GetIcon();
        Found = Icon ? FindPointingWindow(Icon->GetHandle(), X, Y, 1) : nullptr;
    }
    else if ((bCursored || Window->IsForceDispatchMessageToChild()) && Window->IsShowWindow(0))
        Found = FindPointingChild(Window, X, Y, bAccept);
    if (Found)
    {
        m_pLastPointingWnd = Found;
        return Found;
    }
    if (!bCursored || !bAccept || IsDecorationOfEditedWindow(Window))
        return nullptr;
    m_pLastPointingWnd = Handle;
    return Handle;
    unguard;
}

NCWndHandle* NCVirtualWndMain::FindPointingChild(NCWindowBase* Window, INT X, INT Y, UBOOL bAccept)
{
    // Goes from head to tail, the reverse of the paint order, so where siblings overlap the one
    // painted last is found first.
    for (NCChildNode* Node = Window->GetChildHead(); Node; Node = Node->Next)
    {
        if (NCWndHandle* Found = FindPointingWindow(Node->Handle, X, Y, bAccept))
            return Found;
    }
    return nullptr;
}

UBOOL NCVirtualWndMain::IsIconified(NCWindowBase* Window)
{
    return (Window->GetWindowStyle() & NCWS_Iconable) && Window->IsMinimizedWindow();
}

UBOOL NCVirtualWndMain::IsCursoredWindow(NCWndHandle* Handle, INT X, INT Y)
{
    NCWindowBase* Window = Handle ? Handle->Window : nullptr;
    return Window && Window->IsCurrentState() && IsCursoredCurrentWindow(Window, X, Y);
}

UBOOL NCVirtualWndMain::IsCursoredCurrentWindow(NCWindowBase* Window, INT X, INT Y)
{
    guard(NCVirtualWndMain::IsCursoredWindow);
    // A pass-through window is normally not hit. One with dynamic alpha is the exception outside a
    // click search, so it can react to the pointer being over it while clicks still go through.
    if (Window->IsPassThrough() && (m_bFocusing || !Window->IsDynamicAlpha()))
        return 0;
    return Window->IsFocus(X, Y);
    unguard;
}

// The focused window.

INT NCVirtualWndMain::PassToFocusedWindow(UINT Msg, WPARAM wParam, LPARAM lParam)
{
    guard(NCVirtualWndMain::PassToFocusedWindow);
    NCWndHandle* Focused = NCWindowBase::GetFocusedHandle();
    NCWindowBase* Window = Focused ? Focused->Window : nullptr;
    // A focused Flash window's movie sees every message first, whatever happens to it next.
    const TRefPtr<GFxFlashObj> Movie = FocusedFlashMovie(Window);
    if (Movie)
        Movie->PreProcessKeyEvent(Msg, wParam, lParam);
    switch (Msg)
    {
    case WM_IME_SETCONTEXT:
        // A focused Flash window ends this message here: its movie has already seen it above.
        if (Window && Window->IsGFxFlashWnd())
            return 1;
        [[fallthrough]];
    case WM_IME_STARTCOMPOSITION:
    case WM_IME_ENDCOMPOSITION:
    case WM_IME_COMPOSITION:
    case WM_IME_NOTIFY:
        if (!Window)
            return 0;
        // The movie is asked first, and what it handles goes no further.
        if (Movie && Movie->ProcessIMEMessageByGFx(Msg, wParam, lParam))
            return 1;
        return PassToInputMethodWindows(Window, Msg, wParam, lParam);
    case WM_INPUTLANGCHANGE:
    case WM_IME_CONTROL:
    case WM_IME_COMPOSITIONFULL:
        return Window ? PassToInputMethodWindows(Window, Msg, wParam, lParam) : 0;
    case WM_IME_KEYDOWN:
        if (Movie && Movie->ProcessIMEMessageByGFx(Msg, wParam, lParam))
            return 1;
        if (GLanguageType == 0)
            LeaveFullShapeMode();
        return 0;
    case WM_MOUSEWHEEL:
        return Window ? PassWheelToFocusedWindow(Focused, wParam, lParam) : 0;
    default:
        break;
    }
    // Noted before the handlers run, so a focused window that is also captured gets the message
    // once. If such a handler moves the focus, the newly focused window does not get this message.
    UBOOL bFocusedIsCaptured = 0;
    for (INT Index = 0; Index < m_CapturedList.Num(); ++Index)
    {
        NCWndHandle* Captured = m_CapturedList[Index];
        bFocusedIsCaptured |= Captured == Focused;
        if (Captured && Captured->Window)
            Captured->Window->DispatchWndMsg(Msg, wParam, lParam);
    }
    // The focused handle is read again: a captured window's handler may have moved the focus.
    Focused = NCWindowBase::GetFocusedHandle();
    // Returns 0 here even if captured windows handled the message; only the focused window's own
    // answer is reported.
    if (bFocusedIsCaptured || !Focused || !Focused->Window)
        return 0;
    return Focused->Window->DispatchWndMsg(Msg, wParam, lParam) != 0;
    unguard;
}

// A window that edits text hands input-method messages to the per-language input-method
// windows under its input-method managers; any other focused window takes them itself.
INT NCVirtualWndMain::PassToInputMethodWindows(NCWindowBase* Focused, UINT Msg, WPARAM wParam, LPARAM lParam)
{
    if (!Focused->IsHasEditAbility())
        return Focused->DispatchWndMsg(Msg, wParam, lParam) != 0;
    NCWnd* FocusedWnd = Cast<NCWnd>(Focused);
    // The notification's own lParam is replaced for these windows before it is handed down.
    if (Msg == WM_IME_NOTIFY && FocusedWnd && FocusedWnd->IsEnglishIMEOnly())
        lParam = -1;
    INT Result = 0;
    // Looks exactly two levels down: the managers among the children, then the windows under each
    // manager. All of those get the message, and the result is 1 if at least one of them handled
    // it.
    for (NCChildNode* Node = Focused->GetChildHead(); Node; Node = Node->Next)
    {
        NCWnd* Manager = Cast<NCWnd>(Node->Handle->Window);
        if (!Manager || !Manager->IsIMEManager())
            continue;
        for (NCChildNode* Editor = Manager->GetChildHead(); Editor; Editor = Editor->Next)
            Result |= Editor->Handle->Window->DispatchWndMsg(Msg, wParam, lParam) != 0;
    }
    return Result;
}

// Tries the focused window, then its descendants, then its ancestors from the nearest up, and
// stops at the first that takes the turn. A list inside a panel therefore scrolls before the panel
// around it does.
INT NCVirtualWndMain::PassWheelToFocusedWindow(NCWndHandle* Focused, WPARAM wParam, LPARAM lParam)
{
    NCWindowBase* Window = Focused->Window;
    if (Window->DispatchWndMsg(WM_MOUSEWHEEL, wParam, lParam))
        return 1;
    // MarkScrollWindowHolders sets this bit at registration; without it the subtree is not
    // searched at all.
    if (Window->GetWindowStyle() & NCWS_HoldsScrollWnd)
    {
        if (const INT Result = PassToOneChildWindow(Focused, WM_MOUSEWHEEL, wParam, lParam))
            return Result;
    }
    for (NCWindowBase* Ancestor = Window->GetParentWnd(); Ancestor; Ancestor = Ancestor->GetParentWnd())
    {
        if (const INT Result = Ancestor->DispatchWndMsg(WM_MOUSEWHEEL, wParam, lParam))
            return Result;
    }
    return 0;
}

// Offers the message down the tree, each child before its own children, and stops at the first
// that takes it. The window of Handle itself is not asked, so the caller must have tried it
// already.
INT NCVirtualWndMain::PassToOneChildWindow(NCWndHandle* Handle, UINT Msg, WPARAM wParam, LPARAM lParam)
{
    guard(NCVirtualWndMain::PassToOneChildWindow);
    NCWindowBase* Window = Handle ? Handle->Window : nullptr;
    if (!Window)
        return 0;
    for (NCChildNode* Node = Window->GetChildHead(); Node; Node = Node->Next)
    {
        if (Node->Handle->Window->DispatchWndMsg(Msg, wParam, lParam))
            return 1;
        if (PassToOneChildWindow(Node->Handle, Msg, wParam, lParam))
            return 1;
    }
    return 0;
    unguard;
}

// Reaches the whole tree, children before their parent, and no answer stops it. The value returned
// is that of the top window alone.
INT NCVirtualWndMain::PassToAllChildWindow(NCWndHandle* Handle, UINT Msg, WPARAM wParam, LPARAM lParam)
{
    guard(NCVirtualWndMain::PassToAllChildWindow);
    NCWindowBase* Window = Handle ? Handle->Window : nullptr;
    if (!Window)
        return 0;
    for (NCChildNode* Node = Window->GetChildHead(); Node; Node = Node->Next)
        PassToAllChildWindow(Node->Handle, Msg, wParam, lParam);
    return Window->DispatchWndMsg(Msg, wParam, lParam);
    unguard;
}

// Mouse moves.

void NCVirtualWndMain::ProcessPendingMouseMoveMessage()
{
    guard(NCVirtualWndMain::ProcessPendingMouseMoveMessage);
    if (!m_bPendingMouseMove)
        return;
    // A result of 0 means no window lies under the pointer; the cursor window is then cleared,
    // which sends the last one its mouse-out message.
    if (!PassMSGToPointingWnd(0, m_PendingMouseWParam, m_PendingMousePosition))
        SetCursorOnWindow(nullptr, m_PendingMouseWParam, m_PendingMousePosition);
    m_bPendingMouseMove = 0;
    unguard;
}

void NCVirtualWndMain::SendMoveToCapturedWindows(UINT Msg, WPARAM wParam, LPARAM Position)
{
    for (INT Index = 0; Index < m_CapturedList.Num(); ++Index)
    {
        NCWndHandle* hCapturedWnd = m_CapturedList[Index];
        if (!hCapturedWnd)
            appFailAssert("hCapturedWnd", "Src\\VirtualMain", __LINE__);
        else if (hCapturedWnd->Window)
            hCapturedWnd->Window->DispatchWndMsg(Msg, wParam, Position);
    }
}

INT NCVirtualWndMain::PassMSGToPointingWnd(UINT, WPARAM wParam, LPARAM Position)
{
    guard(NCVirtualWndMain::PassMSGToPointingWnd);
    // Captured windows get the move wherever the pointer is, which lets them follow it outside
    // their own area.
    SendMoveToCapturedWindows(WM_MOUSEMOVE, wParam, Position);
    const INT X = PointLParamX(Position);
    const INT Y = PointLParamY(Position);
    NCWndHandle* Found = nullptr;
    // The move goes to one window only: the loop ends at the first tree with a match, whatever
    // that window's handler returns. The length is read again as captured windows' handlers may
    // have changed the list.
    for (INT Index = m_TopLevelList.Num() - 1; Index >= 0 && !Found; --Index)
    {
        NCWndHandle* Handle = Index < m_TopLevelList.Num() ? m_TopLevelList[Index] : nullptr;
        if (Handle && Handle->Window && Handle->Window->IsShowWindow(0))
            Found = FindPointingWindow(Handle, X, Y, 1);
    }
    if (!Found)
        return 0;
    return DeliverMouseMove(Found, wParam, Position, 0);
    unguard;
}

// The modal counterpart of PassMSGToPointingWnd: the search stays inside the tree of Handle, so
// windows outside it get no move unless they are captured.
INT NCVirtualWndMain::PassToMouseMoveWindow(NCWndHandle* Handle, UINT Msg, WPARAM wParam, LPARAM Position)
{
    guard(NCVirtualWndMain::PassToMouseMoveWindow);
    SendMoveToCapturedWindows(Msg, wParam, Position);
    NCWndHandle* Found = FindPointingWindow(Handle, PointLParamX(Position), PointLParamY(Position), 1);
    if (!Found)
        return 0;
    return DeliverMouseMove(Found, wParam, Position, 1);
    unguard;
}

// Mouse over and out, then the move itself; with the left button held, the drag message first
// while an item is dragged, and 0x519 instead of 512 (for a Flash window only when
// bDragMessageToFlash).
INT NCVirtualWndMain::DeliverMouseMove(NCWndHandle* Found, WPARAM wParam, LPARAM Position, UBOOL bDragMessageToFlash)
{
    SetCursorOnWindow(Found, wParam, Position);
    // A mouse-over handler may have destroyed the window: unregistering it cleared the cursor window.
    if (m_pCursorWnd != Found || !Found->Window)
        return 1;
    NCWindowBase* Window = Found->Window;
    // Without the left button this is a plain move, and the drag state is not looked at.
    if (!(wParam & MK_LBUTTON))
    {
        Window->DispatchWndMsg(WM_MOUSEMOVE, wParam, Position);
        return 1;
    }
    UObject* Dragged = nullptr;
    NCWindowBase* Source = nullptr;
    if (DragDropState(&Dragged, &Source) != NConsoleWnd::DDS_None)
        Window->DispatchWndMsg(WM_NC_DRAGITEM, reinterpret_cast<WPARAM>(Dragged), reinterpret_cast<LPARAM>(Source));
    // Flash windows get the plain move on the normal route and the drag message on the modal one,
    // where bDragMessageToFlash is 1.
    const UBOOL bPlainMove = !bDragMessageToFlash && Window->IsGFxFlashWnd();
    const UINT Msg = bPlainMove ? static_cast<UINT>(WM_MOUSEMOVE) : static_cast<UINT>(WM_NC_LBUTTONDRAG);
    Window->DispatchWndMsg(Msg, wParam, Position);
    return 1;
}

void NCVirtualWndMain::SetCursorOnWindow(NCWndHandle* Handle, WPARAM wParam, LPARAM lParam)
{
    guard(NCVirtualWndMain::SetCursorOnWindow);
    NCWindowBase* NewWindow = Handle ? Handle->Window : nullptr;
    NCWindowBase* OldWindow = m_pCursorWnd ? m_pCursorWnd->Window : nullptr;
    // Windows are compared, not handles, so moving about inside one window sends no over or out
    // messages.
    if (NewWindow == OldWindow)
        return;
    // The old window is told first, so no two windows count the pointer as theirs at once.
    if (OldWindow)
        OldWindow->DispatchWndMsg(WM_NC_MOUSEOUT, wParam, lParam);
    if (NewWindow)
        NewWindow->DispatchWndMsg(WM_NC_MOUSEOVER, wParam, lParam);
    m_pCursorWnd = Handle;
    unguard;
}

// A null handle asks whether the pointer is over any window at all.
UBOOL NCVirtualWndMain::IsCursorOnWindow(NCWndHandle* Handle) const
{
    return Handle ? Handle == m_pCursorWnd : m_pCursorWnd != nullptr;
}

// Drag and drop.

INT NCVirtualWndMain::PassToCursorWindow(NCWndHandle* Handle, UINT, WPARAM Dragged, LPARAM Position)
{
    guard(NCVirtualWndMain::PassToCursorWindow);
    NCWndHandle* Found = FindPointingWindow(Handle, PointLParamX(Position), PointLParamY(Position), 1);
    if (!Found || !Found->Window)
        return 0;
    return Found->Window->DispatchWndMsg(WM_NC_DROPITEM, Dragged, Position);
    unguard;
}

// Tells whether this release should drop an item. The release that ends a double click only clears
// the flag and returns 0, leaving the drag state and the cursor lock alone.
UBOOL NCVirtualWndMain::EndLeftButtonPress()
{
    if (m_bDoubleClick)
    {
        m_bDoubleClick = 0;
        return 0;
    }
    NCObject::ClearDragCursorLock();
    return DragDropState(nullptr, nullptr) != NConsoleWnd::DDS_None;
}

// Offers the drop to each shown top-level tree, the top-most first; every acceptance is told to
// the source, and a drop nobody accepts goes back to the source with the root window as target.
void NCVirtualWndMain::DropDraggedItem(LPARAM Position)
{
    UObject* Dragged = nullptr;
    NCWindowBase* Source = nullptr;
    // Read before the item is offered, because a window's drop handler may reset the drag state.
    DragDropState(&Dragged, &Source);
    const LPARAM DropPosition = CoordCompensate(Position);
    UBOOL bAccepted = 0;
    for (INT Index = m_TopLevelList.Num() - 1; Index >= 0; --Index)
    {
        NCWndHandle* Handle = Index < m_TopLevelList.Num() ? m_TopLevelList[Index] : nullptr;
        if (!Handle || !Handle->Window || !Handle->Window->IsShowWindow(0))
            continue;
        if (!PassToCursorWindow(Handle, 0, reinterpret_cast<WPARAM>(Dragged), DropPosition))
            continue;
        bAccepted = 1;
        // An acceptor that has itself ended the drag stops the search, and the source is not told.
        // Otherwise the source is told, and the item is offered to the lower trees as well.
        if (DragDropState(nullptr, nullptr) == NConsoleWnd::DDS_None)
            break;
        if (Source)
            Source->DispatchWndMsg(WM_NC_DROPITEMSOURCE, reinterpret_cast<WPARAM>(Dragged),
                                   reinterpret_cast<LPARAM>(GConsoleWnd->GetDropTargetWnd()));
    }
    if (!bAccepted && Source && m_TopLevelList.Num() > 0)
        Source->DispatchWndMsg(WM_NC_DROPITEMSOURCE, reinterpret_cast<WPARAM>(Dragged),
                               reinterpret_cast<LPARAM>(m_TopLevelList[0]->Window));
    // Comes last, since the loop uses the drag state to see whether an acceptor has ended the
    // drag.
    EndDrag();
}

// While a modal window is open the drop is offered without telling the source.
void NCVirtualWndMain::DropDraggedItemModal(LPARAM Position)
{
    UObject* Dragged = nullptr;
    DragDropState(&Dragged, nullptr);
    const LPARAM DropPosition = CoordCompensate(Position);
    // Goes through all shown trees whatever they answer, so more than one window can receive the
    // item, including windows outside the modal one.
    for (INT Index = m_TopLevelList.Num() - 1; Index >= 0; --Index)
    {
        NCWndHandle* Handle = Index < m_TopLevelList.Num() ? m_TopLevelList[Index] : nullptr;
        if (Handle && Handle->Window && Handle->Window->IsShowWindow(0))
            PassToCursorWindow(Handle, 0, reinterpret_cast<WPARAM>(Dragged), DropPosition);
    }
    EndDrag();
}

// Modal windows.

INT NCVirtualWndMain::DispatchWndModalMsg(NCWndHandle* Modal, UINT Msg, WPARAM wParam, LPARAM lParam)
{
    guard(NCVirtualWndMain::DispatchWndModalMsg);
    // A modal window that is null, gone or hidden still blocks the others: presses and moves are
    // then consumed without reaching a window.
    const UBOOL bModalShown = Modal && Modal->Window && Modal->Window->IsShowWindow(0);
    // Under a modal window the focused window gets moves and wheel turns unconverted too.
    if (IsKeyOrInputMethodMessage(Msg) || Msg == WM_MOVE || Msg == WM_MOUSEWHEEL)
        return PassToFocusedWindow(Msg, wParam, lParam);
    switch (Msg)
    {
    case WM_SETCURSOR:
        // Only answers whether the message would be claimed; the cursor shape is not set again on
        // this route.
        return GQvUseColorCursor && IsClientHitTest(lParam);
    case WM_MOUSEMOVE:
        // Routed at once, not stored for the frame as on the normal route.
        if (bModalShown)
            PassToMouseMoveWindow(Modal, WM_MOUSEMOVE, wParam, CoordRecompense(lParam));
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    {
        const LPARAM Position = CoordCompensate(lParam);
        if (bModalShown &&
            SetFocusingWindow(Modal, PointLParamX(Position), PointLParamY(Position), Msg, wParam, Position))
            return 1;
        if (Msg == WM_RBUTTONDOWN)
            ShowArrowForUnclaimedRightClick();
        // A press outside the modal window is dropped and the focus stays where it is, whereas the
        // normal route releases it.
        return 0;
    }
    case WM_LBUTTONUP:
        if (EndLeftButtonPress())
            DropDraggedItemModal(lParam);
        return PassToFocusedWindow(Msg, wParam, CoordCompensate(lParam));
    case WM_RBUTTONUP:
        return PassToFocusedWindow(Msg, wParam, CoordCompensate(lParam));
    // Whatever is not named above, such as system keys and the middle button, ends here while a
    // modal window is open.
    default:
        return 0;
    }
    unguard;
}
