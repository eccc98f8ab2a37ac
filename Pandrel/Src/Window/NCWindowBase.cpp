// NCWindowBase: message pre-dispatch, the style word, registration and destruction, moving,
// showing and hiding, focus, capture and the tab order.
#include "GameEngine.h"
#include "Window/NCPositionInfo.h"
#include "Window/NCVirtualWndMain.h"
#include "Window/NCWnd.h"
#include "Console/NConsoleWnd.h"

// Gives windows a shared base for message handling, style bits, tree membership, movement,
// visibility, focus and tab links. A window joins the tree when its parent calls
// RegisterChildWindow, which obtains a handle from the main object, links it and passes it to the
// child through SetHandle; the main object and the parent are then reached through that handle.
// Messages enter at DispatchWndMsg and fan out to the On... handlers. WM_DESTROY leads to
// OnDestroy, which undoes anchors, tab links, children and focus. Focus is one handle shared by
// all windows, while tab links are raw pointers with back references that must be kept in step.
IMPLEMENT_SCRIPT_CLASS_CONSTRUCTED_AS(NCWindowBase, NCObject)

namespace
{
// A borrowed pointer, null when nothing has focus. UnRegisterChildWindow and OnDestroy clear it so
// that it does not outlast the window it refers to.
NCWndHandle* GFocusedHandle = nullptr;
}

NCWndHandle* NCWindowBase::GetFocusedHandle()
{
    return GFocusedHandle;
}

void NCWindowBase::SetFocusedHandle(NCWndHandle* Handle)
{
    GFocusedHandle = Handle;
}

INT NCWindowBase::DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam)
{
    return PreDispatchWndMsg(Msg, wParam, lParam);
}

// Handler results are reduced to 0 or 1. Messages without a case, including the WM_CREATE sent by
// SetHandle, give 0 here.
INT NCWindowBase::PreDispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM)
{
    guard(NCWindowBase::PreDispatchWndMsg);
    switch (Msg)
    {
    case WM_DESTROY:
        return OnDestroy() != 0;
    case WM_NC_LOSTFOCUS:
        return OnLostFocus() != 0;
    case WM_NC_LOAD:
        return OnLoad() != 0;
    case WM_NC_ENTERSTATE:
        return OnEnterState(wParam) != 0;
    case WM_NC_LEAVESTATE:
        return OnLeaveState(wParam) != 0;
    default:
        return 0;
    }
    unguard;
}

// Style word.

void NCWindowBase::SetWindowStyle(DWORD Style)
{
    // The old word is saved first because NoteStyleChange runs once m_dwStyle already holds the
    // new one.
    const DWORD OldStyle = m_dwStyle;
    m_dwStyle = Style;
    NoteStyleChange(OldStyle);
}

void NCWindowBase::AddWindowStyle(DWORD Bits)
{
    // The qualified name ties the call to this class's SetWindowStyle, even where a derived class
    // has its own.
    NCWindowBase::SetWindowStyle(m_dwStyle | Bits);
}

void NCWindowBase::RemoveWindowStyle(DWORD Bits)
{
    NCWindowBase::SetWindowStyle(m_dwStyle & ~Bits);
}

// Tests this window and, with bCheckParents, its ancestors until one matches. A plain test needs
// all of Bits on a single window; bNegate needs a window with none of them, so it is not the
// opposite answer. With Bits 0x6 and a style of 0x2, Set is 0x2, which is neither 0x6 nor 0, and
// both forms fail for that window.
UBOOL NCWindowBase::HasWindowStyle(DWORD Bits, UBOOL bCheckParents, UBOOL bNegate)
{
    guard(NCWindowBase::HasWindowStyle);
    for (NCWindowBase* Window = this; Window; Window = bCheckParents ? Window->GetParentWnd() : nullptr)
    {
        const DWORD Set = Window->m_dwStyle & Bits;
        if (bNegate ? Set == 0 : Set == Bits)
            return 1;
    }
    return 0;
    unguard;
}

// Registration.

NCVirtualWndMain* NCWindowBase::GetMain() const
{
    return m_pHandle ? m_pHandle->Main : nullptr;
}

NCWindowBase* NCWindowBase::GetParentWnd() const
{
    return m_pHandle && m_pHandle->Parent ? m_pHandle->Parent->Window : nullptr;
}

void NCWindowBase::SetHandle(NCWndHandle* Handle)
{
    guard(NCWindowBase::SetHandle);
    // Stored before WM_CREATE goes out, so a handler for that message can already reach the main
    // object and the parent.
    m_pHandle = Handle;
    DispatchWndMsg(WM_CREATE, 0, 0);
    unguard;
}

// Needs this window to be registered itself, since the main object comes from its own handle. A
// null return means the child was neither linked nor given a handle.
NCWndHandle* NCWindowBase::RegisterChildWindow(NCWindowBase* Child, DWORD Style)
{
    guard(NCWindowBase::RegisterChildWindow);
    if (!Child || !GetMain())
        return nullptr;
    NCWndHandle* ChildHandle = GetMain()->RegisterPandrel(Child, Style, m_pHandle);
    if (!ChildHandle)
        return nullptr;
    AddChild(ChildHandle);
    Child->SetHandle(ChildHandle);
    return ChildHandle;
    unguard;
}

// Drops the handle from focus, the child list and the main object, but does not delete the window
// here; UnRegisterAllChildWindows does that itself.
void NCWindowBase::UnRegisterChildWindow(NCWndHandle* Handle)
{
    guard(NCWindowBase::UnRegisterChildWindow);
    if (!Handle)
        return;
    if (Handle == GetFocusedHandle())
        SetFocusedHandle(nullptr);
    DeleteChild(Handle);
    if (NCVirtualWndMain* Main = GetMain())
        Main->UnRegisterPandrel(Handle);
    unguard;
}

void NCWindowBase::UnRegisterAllChildWindows()
{
    guard(NCWindowBase::UnRegisterAllChildWindows);
    while (m_pChildHead)
    {
        // The window pointer is read before unregistering, so the handle is not needed again for
        // the delete. The loop rereads the head each time and ends only if unregistering removes
        // that node.
        NCWndHandle* ChildHandle = m_pChildHead->Handle;
        NCWindowBase* Child = ChildHandle->Window;
        UnRegisterChildWindow(ChildHandle);
        delete Child;
    }
    unguard;
}

// Children are unregistered while m_pHandle is still in place, because UnRegisterChildWindow finds
// the main object through it. Nulling the position info makes IsValidDefaultPositionInfo answer 0
// and a repeated delete do nothing.
INT NCWindowBase::OnDestroy()
{
    guard(NCWindowBase::OnDestroy);
    DestroyAnchor();
    ReleaseTabOrderLinks();
    UnRegisterAllChildWindows();
    if (IsFocused())
        SetFocusedHandle(nullptr);
    delete m_pDefaultPositionInfo;
    m_pDefaultPositionInfo = nullptr;
    return 1;
    unguard;
}

void NCWindowBase::Destroy()
{
    guard(NCWindowBase::Destroy);
    // Covers destruction that did not pass through OnDestroy. After an earlier release the list
    // and both links are empty, so this changes nothing.
    ReleaseTabOrderLinks();
    Super::Destroy();
    unguard;
}

// Overwrites the flag down the whole subtree. A child that was disabled on its own becomes enabled
// when its parent is enabled.
void NCWindowBase::SetEnable(UBOOL bEnable)
{
    guard(NCWindowBase::SetEnable);
    m_bEnable = bEnable;
    for (NCChildNode* Node = m_pChildHead; Node; Node = Node->Next)
        Node->Handle->Window->SetEnable(bEnable);
    unguard;
}

// An anchored window moves to its anchored place whatever the delta; its movable children
// follow by the same delta (each applying its own anchor), then the windows anchored to it.
void NCWindowBase::MoveChildWindow(FLOAT Dx, FLOAT Dy)
{
    guard(NCWindowBase::MoveChildWindow);
    if (IsAnchored())
        m_Anchor.GetAnchorPoint(Dx, Dy);
    MoveWindowPosition(Dx, Dy);
    for (NCChildNode* Node = m_pChildHead; Node; Node = Node->Next)
    {
        NCWindowBase* Child = Node->Handle->Window;
        // A settled child stays put, and so does its subtree, as the move reaches that only
        // through the child.
        if (!(Child->GetWindowStyle() & NCWS_Settled))
            Child->MoveChildWindow(Dx, Dy);
    }
    // Done last so that dependent windows are placed against the position this window has just
    // taken.
    for (INT Index = 0; Index < m_Anchor.GetSizeOfAnchorChildWnd(); ++Index)
        m_Anchor.GetAnchorChildWnd(Index)->ApplyAnchor();
    unguard;
}

// Showing, hiding, modal membership.

void NCWindowBase::ShowWindow()
{
    guard(NCWindowBase::ShowWindow);
    // During a scene only windows with one of the two flags may appear; a refusal leaves the style
    // and the modal list untouched. A missing console or engine counts as no scene.
    if (!m_bUnConditionalShow && !m_bCanBeShownDuringScene && GConsoleWnd && GConsoleWnd->GetEngine() &&
        GConsoleWnd->GetEngine()->IsPlayingScene())
        return;
    m_dwStyle |= NCWS_Shown;
    // A modal dialog box brings the root window back into the current UI state.
    NCWindowBase* Root = GetRootWindow();
    // Clearing m_bExitState is what makes IsCurrentState true again for the root.
    if (Root && !Root->IsCurrentState() && m_strName == TEXT("DialogBox") && m_bModal)
        Root->m_bExitState = 0;
    if (m_bModal)
        AddModalWindow(m_pHandle);
    unguard;
}

void NCWindowBase::HideWindow()
{
    guard(NCWindowBase::HideWindow);
    // An unconditionally shown window ignores hiding, just as it ignores the scene check in
    // ShowWindow.
    if (m_bUnConditionalShow)
        return;
    m_dwStyle &= ~NCWS_Shown;
    if (m_bModal)
        DeleteModalWindow(m_pHandle);
    unguard;
}

void NCWindowBase::AddModalWindow(NCWndHandle* Handle)
{
    guard(NCWindowBase::AddModalWindow);
    if (NCVirtualWndMain* Main = GetMain())
        Main->AddModalWindow(Handle);
    // The bit goes on this window, not on the one behind Handle, so callers should pass their own
    // handle as ShowWindow does.
    AddWindowStyle(NCWS_InModalList);
    unguard;
}

void NCWindowBase::DeleteModalWindow(NCWndHandle* Handle)
{
    guard(NCWindowBase::DeleteModalWindow);
    if (NCVirtualWndMain* Main = GetMain())
        Main->DeleteModalWindow(Handle);
    RemoveWindowStyle(NCWS_InModalList);
    unguard;
}

// Focus and capture.

UBOOL NCWindowBase::IsFocused()
{
    // Without the null test, an unregistered window would count as focused whenever nothing has
    // focus, since both pointers would be null.
    return m_pHandle && m_pHandle == GetFocusedHandle();
}

INT NCWindowBase::ReleaseFocus()
{
    guard(NCWindowBase::ReleaseFocus);
    if (!IsFocused())
        return 0;
    // Sent before the focus is cleared, so IsFocused is still true when the handler starts.
    const INT Result = DispatchWndMsg(WM_NC_LOSTFOCUS, 0, 0);
    SetFocusedHandle(nullptr);
    return Result;
    unguard;
}

void NCWindowBase::SetCapture()
{
    if (NCVirtualWndMain* Main = GetMain())
        Main->AddCapturedWindow(m_pHandle);
}

void NCWindowBase::ReleaseCapture()
{
    if (NCVirtualWndMain* Main = GetMain())
        Main->DeleteCapturedWindow(m_pHandle);
}

// Tab order.

void NCWindowBase::SetTabOrder(NCWindowBase* Next, NCWindowBase* Previous)
{
    // A null argument leaves that link as it was, so this cannot clear one.
    guard(NCWindowBase::SetTabOrder);
    if (Next)
        SetTabTarget(m_pTabNextWnd, Next);
    if (Previous)
        SetTabTarget(m_pTabPreWnd, Previous);
    unguard;
}

// Field refers to one of the two link members and is written before Old is checked, so Old loses
// its back reference only when neither link uses it. If both links point to A and next becomes B,
// A keeps its entry because the previous link still needs it; once that changes too, the entry
// goes. AddUniqueItem keeps one entry per source even when both links share a target.
void NCWindowBase::SetTabTarget(NCWindowBase*& Field, NCWindowBase* Target)
{
    NCWindowBase* Old = Field;
    Field = Target;
    if (Old && Old != m_pTabNextWnd && Old != m_pTabPreWnd)
        Old->m_TabOrderSources.RemoveItem(this);
    Target->m_TabOrderSources.AddUniqueItem(this);
}

// Cuts both directions: windows that tab to this one lose their pointer, then this one leaves its
// targets' lists. Skipping either half would leave raw pointers to a destroyed window. A window
// linked to itself has its links nulled in the first loop, so the second skips them.
void NCWindowBase::ReleaseTabOrderLinks()
{
    for (NCWindowBase* Source : m_TabOrderSources)
    {
        if (Source->m_pTabNextWnd == this)
            Source->m_pTabNextWnd = nullptr;
        if (Source->m_pTabPreWnd == this)
            Source->m_pTabPreWnd = nullptr;
    }
    m_TabOrderSources.Empty();
    for (NCWindowBase* Target : {m_pTabNextWnd, m_pTabPreWnd})
    {
        if (Target)
            Target->m_TabOrderSources.RemoveItem(this);
    }
    m_pTabNextWnd = m_pTabPreWnd = nullptr;
}

void NCWindowBase::SetTabPreOrderWnd(const FString& Name)
{
    // Only the name is kept; the pointer links change through SetTabOrder.
    m_strTabPreOrderWnd = Name;
}

void NCWindowBase::SetTabPostOrderWnd(const FString& Name)
{
    m_strTabPostOrderWnd = Name;
}

FString NCWindowBase::GetTabPreOrderWnd()
{
    return m_strTabPreOrderWnd;
}

FString NCWindowBase::GetTabPostOrderWnd()
{
    return m_strTabPostOrderWnd;
}

// Plain answers.

INT NCWindowBase::IsClosingOnESC()
{
    return m_bClosingOnESC;
}

// The name affects behaviour, as ShowWindow compares it with "DialogBox" for modal windows. The
// second argument is ignored.
INT NCWindowBase::SetWindowName(const FString& Name, UBOOL)
{
    m_strName = Name;
    return 1;
}

UBOOL NCWindowBase::IsPassThrough()
{
    return (m_dwStyle & NCWS_Virtual) && !(m_dwStyle & NCWS_Editable);
}

UBOOL NCWindowBase::IsForceDispatchMessageToChild()
{
    // Any one of the three bits is enough, unlike HasWindowStyle, which wants them all.
    return (m_dwStyle & (NCWS_Virtual | NCWS_ChildrenOutside | NCWS_ExpandMode)) != 0;
}

UBOOL NCWindowBase::IsCurrentState()
{
    return !m_bExitState;
}

INT NCWindowBase::GetAlpha()
{
    // The cast drops the fraction, so 254.9 gives 254.
    return static_cast<INT>(m_fAlpha);
}

UBOOL NCWindowBase::IsValidDefaultPositionInfo()
{
    return m_pDefaultPositionInfo != nullptr;
}

UBOOL NCWindowBase::IsFocus(INT, INT)
{
    return 0;
}

UBOOL NCWindowBase::IsShowWindow(UBOOL)
{
    // Does not look at NCWS_Shown, so ShowWindow and HideWindow do not alter this answer.
    return 0;
}

UBOOL NCWindowBase::IsGFxFlashWnd()
{
    return 0;
}

UBOOL NCWindowBase::IsHasEditAbility()
{
    return 0;
}

UBOOL NCWindowBase::IsKeyInputWindow()
{
    return 0;
}

UBOOL NCWindowBase::IsDynamicAlpha()
{
    return 0;
}

UBOOL NCWindowBase::IsXMLWnd()
{
    return 0;
}

UBOOL NCWindowBase::IsMinimizedWindow()
{
    return 0;
}

UUIScript* NCWindowBase::GetUIScript()
{
    return nullptr;
}

FVector NCWindowBase::GetAxisVector()
{
    return FVector();
}

FLOAT NCWindowBase::GetRotationAngle()
{
    return 0.f;
}

NCIcon* NCWindowBase::GetIcon()
{
    return nullptr;
}

NControl* NCWindowBase::GetResizeFrame()
{
    return nullptr;
}

NCRect NCWindowBase::GetWindowRect()
{
    return NCRect();
}

INT NCWindowBase::OnLoad()
{
    // The non-zero default makes PreDispatchWndMsg return 1 for WM_NC_LOAD; the lost-focus and
    // state handlers below work the same way.
    return 1;
}

INT NCWindowBase::OnLostFocus()
{
    return 1;
}

INT NCWindowBase::OnMouseOver(WPARAM, LPARAM)
{
    return 1;
}

INT NCWindowBase::OnMouseOut(WPARAM, LPARAM)
{
    return 1;
}

INT NCWindowBase::OnEnterState(WPARAM)
{
    return 1;
}

INT NCWindowBase::OnLeaveState(WPARAM)
{
    return 1;
}

// Operations whose work belongs to the derived windows and the tree services.

void NCWindowBase::Clear() {}
// Leaves the shared focused handle alone; that changes through SetFocusedHandle.
void NCWindowBase::SetFocus() {}
void NCWindowBase::SendPacketWhenHiding() {}
void NCWindowBase::TransparencyModeChanged(INT) {}
void NCWindowBase::RearrangePosition(FLOAT, FLOAT, FLOAT, FLOAT) {}
void NCWindowBase::DrawAfterChild(NCGDevice*) {}
// With this empty body MoveChildWindow still passes the move on to children and anchored windows,
// but the window itself does not shift.
void NCWindowBase::MoveWindowPosition(FLOAT, FLOAT) {}
