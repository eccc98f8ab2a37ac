/*
 * Keeps the set of registered window handles and the ordered lists the root window manager works
 * from: top-level, modal, captured and stuckable. Registration creates a handle, gives it a
 * registry slot and files it by parent and style; unregistration takes it out of the lists, tells
 * the window it is being destroyed and frees the handle. A freed registry slot is emptied, not
 * shifted over, so the index stored in each handle stays right until the holes are closed
 * together. The abstract base answers the same calls by doing nothing.
 */
#include "Window/NCVirtualWndMain.h"
#include "Window/NCWnd.h"

IMPLEMENT_SCRIPT_CLASS_CONSTRUCTED_AS(NCAbstractMain, NCObject)
IMPLEMENT_SCRIPT_CLASS(NCVirtualWndMain)

NCWndHandle* NCAbstractMain::RegisterPandrel(NCWindowBase*, DWORD, NCWndHandle*)
{
    return nullptr;
}
void NCAbstractMain::UnRegisterPandrel(NCWndHandle*) {}
NCWndHandle* NCAbstractMain::FindPandrel(INT, INT)
{
    return nullptr;
}
void NCAbstractMain::AddModalWindow(NCWndHandle*) {}
void NCAbstractMain::DeleteModalWindow(NCWndHandle*) {}
void NCAbstractMain::AddCapturedWindow(NCWndHandle*) {}
void NCAbstractMain::DeleteCapturedWindow(NCWndHandle*) {}
void NCAbstractMain::AddStuckableWindow(NCWndHandle*) {}
void NCAbstractMain::DeleteStuckableWindow(NCWndHandle*) {}
INT NCAbstractMain::IsHoldShortCut()
{
    return 0;
}
void NCAbstractMain::CaptureWindow(NCWndHandle*, UTexture*) {}
INT NCAbstractMain::GetCapturedWndCnt()
{
    return 0;
}
void NCAbstractMain::ReleaseFocus() {}

// Registry.

namespace
{
// Removes a handle entered once in the list; searching from the back finds the newest soonest.
INT RemoveEntry(TArray<NCWndHandle*>& List, NCWndHandle* Handle)
{
    for (INT Index = List.Num() - 1; Index >= 0; --Index)
    {
        if (List[Index] == Handle)
        {
            List.Remove(Index);
            return 1;
        }
    }
    return 0;
}
}

// Window must not be null: it is used without a test. The new handle is returned to the caller and
// is not written into the window here.
NCWndHandle* NCVirtualWndMain::RegisterPandrel(NCWindowBase* Window, DWORD Style, NCWndHandle* Parent)
{
    guard(NCVirtualWndMain::RegisterPandrel);
    // The limit is on live handles, not on registry slots, which also include holes. At the limit
    // the caller gets null before anything has been created.
    if (m_nRegisteredCount >= MaxRegisteredWindows)
        return nullptr;
    NCWndHandle* Handle = new NCWndHandle;
    Handle->Marker = 1;
    Handle->Window = Window;
    if (Window->IsGFxFlashWnd())
        Window->AddWindowStyle(Style);
    else
        Window->SetWindowStyle(Style);
    Handle->Main = this;
    Handle->Parent = Parent;
    // AddItem returns the slot it used; keeping it in the handle lets RemoveFromRegistry go
    // straight to the slot without a search.
    Handle->RegistryIndex = m_Registry.AddItem(Handle);
    ++m_nRegisteredCount;
    if (Window->GetWindowStyle() & NCWS_Stuckable)
        AddStuckableWindow(Handle);
    // Order matters in this list: the first parentless window registered becomes entry 0, which
    // painting, focus and drop code treat as the root window.
    if (!Parent)
        m_TopLevelList.AddItem(Handle);
    // The name is made once for the program: names are never removed from the name table.
    static const FName ScrollWndClassName(TEXT("CScrollWnd"));
    if (Window->IsOfClassNamed(ScrollWndClassName))
        MarkScrollWindowHolders(Window, Parent);
    return Handle;
    unguard;
}

// Sets the style bit that PassWheelToFocusedWindow tests before it searches a subtree for a window
// to take the wheel. The scroll window and its frame ancestors get it; ancestors of other classes
// are passed over.
void NCVirtualWndMain::MarkScrollWindowHolders(NCWindowBase* ScrollWindow, NCWndHandle* Parent)
{
    ScrollWindow->AddWindowStyle(NCWS_HoldsScrollWnd);
    for (NCWndHandle* Ancestor = Parent; Ancestor && Ancestor->Window; Ancestor = Ancestor->Parent)
    {
        NCWindowBase* Window = Ancestor->Window;
        if (!Window->IsOfClassNamed(TEXT("CFrameWnd")))
            continue;
        Window->AddWindowStyle(NCWS_HoldsScrollWnd);
        // The outermost frame ends the walk. With CConsole > frame A > frame B > scroll window, B
        // is marked and the walk goes on, then A is marked and the walk stops, as its parent is
        // the console.
        if (Ancestor->Parent && Ancestor->Parent->Window && Ancestor->Parent->Window->IsOfClassNamed(TEXT("CConsole")))
            return;
    }
}

void NCVirtualWndMain::UnRegisterPandrel(NCWndHandle* Handle)
{
    guard(NCVirtualWndMain::UnRegisterPandrel);
    if (!Handle)
        return;
    // The tooltip post-paint reads this pointer on later frames, so it must not outlive the
    // handle.
    if (m_pLastPointingWnd == Handle)
        m_pLastPointingWnd = nullptr;
    if (!Handle->Parent)
        RemoveEntry(m_TopLevelList, Handle);
    DeleteStuckableWindow(Handle);
    DeleteCapturedWindow(Handle);
    // A modal window destroyed while shown never hides: it leaves the modal list here.
    m_ModalList.RemoveItem(Handle);
    // SetCursorOnWindow sends the mouse-out message through this pointer, so it too has to be
    // dropped before the handle is freed.
    if (m_pCursorWnd == Handle)
        m_pCursorWnd = nullptr;
    NCWindowBase* Window = Handle->Window;
    // The handle is still allocated and still in the registry while the destroy handler runs, but
    // it has already left the lists above.
    if (Window)
        Window->DispatchWndMsg(WM_DESTROY, 0, 0);
    m_nRegisteredCount -= RemoveFromRegistry(Handle);
    // Tested after the destroy message, so a focus which the handler leaves on this handle is
    // cleared as well.
    if (NCWindowBase::GetFocusedHandle() == Handle)
        NCWindowBase::SetFocusedHandle(nullptr);
    // A window that already points to another handle keeps it.
    if (Window && Window->m_pHandle == Handle)
        Window->m_pHandle = nullptr;
    delete Handle;
    unguard;
}

// Returns how many entries left the registry, 0 or 1, which the caller subtracts from the live
// count. A handle whose slot is out of range or holds something else changes nothing.
INT NCVirtualWndMain::RemoveFromRegistry(NCWndHandle* Handle)
{
    const INT Index = Handle->RegistryIndex;
    if (Index < 0 || Index >= m_Registry.Num() || m_Registry[Index] != Handle)
        return 0;
    m_Registry[Index] = nullptr;
    Handle->RegistryIndex = INDEX_NONE;
    // Closing holes costs a pass over the whole registry, so it waits until more than half the
    // slots are empty: with 10 slots the sixth hole triggers it (6 > 5), leaving 4 handles.
    if (++m_nRegistryHoles > m_Registry.Num() / 2)
        CloseRegistryHoles();
    return 1;
}

// Slides the live handles down in their order and cuts off the tail. From [A, null, B, null], A
// keeps index 0, B gets index 1, and the last two slots are removed.
void NCVirtualWndMain::CloseRegistryHoles() const
{
    if (m_nRegistryHoles == 0)
        return;
    INT Kept = 0;
    for (INT Index = 0; Index < m_Registry.Num(); ++Index)
    {
        if (NCWndHandle* Handle = m_Registry[Index])
        {
            Handle->RegistryIndex = Kept;
            m_Registry[Kept++] = Handle;
        }
    }
    m_Registry.Remove(Kept, m_Registry.Num() - Kept);
    m_nRegistryHoles = 0;
}

// Lists. Every operation ignores a null handle; adding keeps one entry per handle.

void NCVirtualWndMain::AddModalWindow(NCWndHandle* Handle)
{
    if (Handle)
        m_ModalList.AddUniqueItem(Handle);
}

void NCVirtualWndMain::DeleteModalWindow(NCWndHandle* Handle)
{
    guard(NCVirtualWndMain::DeleteModalWindow);
    if (!Handle)
        return;
    m_ModalList.RemoveItem(Handle);
    // The last entry is the active modal window and takes the focus back. UnRegisterPandrel
    // removes from the list directly, so destroying a modal window does not move the focus here.
    if (m_ModalList.Num() > 0 && m_ModalList.Last()->Window)
        m_ModalList.Last()->Window->SetFocus();
    unguard;
}

void NCVirtualWndMain::AddCapturedWindow(NCWndHandle* Handle)
{
    if (Handle)
        m_CapturedList.AddUniqueItem(Handle);
}

void NCVirtualWndMain::DeleteCapturedWindow(NCWndHandle* Handle)
{
    if (Handle)
        m_CapturedList.RemoveItem(Handle);
}

void NCVirtualWndMain::AddStuckableWindow(NCWndHandle* Handle)
{
    if (Handle)
        m_StuckableList.AddUniqueItem(Handle);
}

void NCVirtualWndMain::DeleteStuckableWindow(NCWndHandle* Handle)
{
    if (Handle)
        m_StuckableList.RemoveItem(Handle);
}

INT NCVirtualWndMain::IsHoldShortCut()
{
    return m_ModalList.Num();
}

// Judged by the root's front-most shown child alone: 0 when it is a focused Flash window or has
// the virtual style, otherwise 1. With no root or no shown child the answer is 1.
INT NCVirtualWndMain::IsInterfaceFocused(INT, INT) const
{
    NCWindowBase* Root = m_TopLevelList.Num() > 0 && m_TopLevelList[0] ? m_TopLevelList[0]->Window : nullptr;
    for (const NCChildNode* Node = Root ? Root->GetChildHead() : nullptr; Node; Node = Node->Next)
    {
        NCWindowBase* Front = Node->Handle ? Node->Handle->Window : nullptr;
        if (!Front || !(Front->GetWindowStyle() & NCWS_Shown))
            continue;
        if (Front->IsGFxFlashWnd() && Front->IsFocused())
            return 0;
        return (Front->GetWindowStyle() & NCWS_Virtual) ? 0 : 1;
    }
    return 1;
}

INT NCVirtualWndMain::GetCapturedWndCnt()
{
    return m_CapturedList.Num();
}

void NCVirtualWndMain::ReleaseFocus()
{
    guard(NCVirtualWndMain::ReleaseFocus);
    NCWndHandle* Focused = NCWindowBase::GetFocusedHandle();
    if (Focused && Focused->Window)
        Focused->Window->ReleaseFocus();
    unguard;
}

// The pointer search.

NCWndHandle* NCVirtualWndMain::FindPandrel(INT X, INT Y)
{
    guard(NCVirtualWndMain::FindPandrel);
    // Goes from the first entry up, while the click and move routing goes from the last entry
    // down. The search also updates m_pLastPointingWnd.
    for (INT Index = 0; Index < m_TopLevelList.Num(); ++Index)
    {
        NCWndHandle* TopLevel = m_TopLevelList[Index];
        if (!TopLevel->Window)
            continue;
        if (NCWndHandle* Found = FindPointingWindow(TopLevel, X, Y, 1))
            return Found;
    }
    return nullptr;
    unguard;
}
