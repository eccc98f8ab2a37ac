// NCWindowBase: the child list and its order, and the lookups in the tree.
#include "Window/NCConsole.h"
#include "Window/NCVirtualWndMain.h"
#include "Window/NCWnd.h"
#include "Loader/XMLUIManager.h"

// The child list: head = front-most child.

NCChildNode* NCWindowBase::FindChildNode(NCWndHandle* Handle) const
{
    // The list entry is embedded in the handle, so membership is a test of its owner and needs no
    // walk. A null handle, or one held by another window's list, gives null.
    return Handle && Handle->ChildNode.Owner == this ? &Handle->ChildNode : nullptr;
}

// Relinking a child that is always on back may change which one comes first; AddChild keeps the
// remembered one itself.
void NCWindowBase::LinkChildBefore(NCChildNode* Node, NCChildNode* Before)
{
    // Node must be out of the list here. A null Before appends at the tail. Both links of Node are
    // set first, because the statement that redirects Before->Prev overwrites the neighbour that
    // Node->Prev is read from.
    Node->Next = Before;
    Node->Prev = Before ? Before->Prev : m_pChildTail;
    (Node->Prev ? Node->Prev->Next : m_pChildHead) = Node;
    (Before ? Before->Prev : m_pChildTail) = Node;
    if (Node->Handle->Window->GetWindowStyle() & NCWS_AlwaysOnBack)
        m_bFirstChildOnBackKnown = 0;
}

// Finds the front-most always-on-back child by a walk and remembers it. Null is a valid remembered
// answer, meaning there is no such child, so a separate flag tells whether the answer is known.
NCChildNode* NCWindowBase::FirstChildOnBack()
{
    if (!m_bFirstChildOnBackKnown)
    {
        m_pFirstChildOnBack = m_pChildHead;
        while (m_pFirstChildOnBack && !(m_pFirstChildOnBack->Handle->Window->GetWindowStyle() & NCWS_AlwaysOnBack))
            m_pFirstChildOnBack = m_pFirstChildOnBack->Next;
        m_bFirstChildOnBackKnown = 1;
    }
    return m_pFirstChildOnBack;
}

// Expects the new style to be stored in m_dwStyle already, as NCWnd::SetWindowStyle does; the
// exclusive or leaves just the bits that changed. The parent only forgets its remembered child:
// this window keeps its place in the list.
void NCWindowBase::NoteStyleChange(DWORD OldStyle)
{
    if (!((OldStyle ^ m_dwStyle) & NCWS_AlwaysOnBack))
        return;
    if (NCWindowBase* Parent = GetParentWnd())
        Parent->m_bFirstChildOnBackKnown = 0;
}

// Always-on-top children go to the head, always-on-back ones to the tail, the others in front
// of the first always-on-back child (the UI editor appends every child).
void NCWindowBase::AddChild(NCWndHandle* Handle)
{
    guard(NCWindowBase::AddChild);
    // The handle holds its one list entry: a child still in another window's list leaves it first.
    if (NCWindowBase* Holder = Handle->ChildNode.Owner)
        Holder->DeleteChild(Handle);
    Handle->Parent = m_pHandle;
    NCChildNode* Node = &Handle->ChildNode;
    Node->Handle = Handle;
    Node->Owner = this;
    const DWORD ChildStyle = Handle->Window->GetWindowStyle();
    // Null means the tail, which is what always-on-back children and every child in the UI editor
    // get.
    NCChildNode* Before = nullptr;
    if (!GQvIsUIEditor)
    {
        if (ChildStyle & NCWS_AlwaysOnTop)
            Before = m_pChildHead;
        else if (!(ChildStyle & NCWS_AlwaysOnBack))
            Before = FirstChildOnBack();
    }
    // Both values are read before linking, because LinkChildBefore clears the known flag when the
    // new child is always on back.
    const UBOOL bWasKnown = m_bFirstChildOnBackKnown;
    NCChildNode* const FirstOnBack = m_pFirstChildOnBack;
    LinkChildBefore(Node, Before);
    // A child always on back went to the tail, behind the first such child if there is one, or
    // to the head (always on top as well), in front of every child.
    if ((ChildStyle & NCWS_AlwaysOnBack) && bWasKnown)
    {
        m_pFirstChildOnBack = FirstOnBack && Node != m_pChildHead ? FirstOnBack : Node;
        m_bFirstChildOnBackKnown = 1;
    }
    const FString& ChildName = Handle->Window->GetWindowName();
    if (ChildName.Len() > 0)
    {
        if (!m_pChildNameMap)
            m_pChildNameMap = std::make_unique<TFoldedNameMap<NCWndHandle*>>();
        // A second child with an equal name takes over the map entry. The earlier one stays in the
        // list but is no longer found through the map.
        m_pChildNameMap->insert_or_assign(ChildName, Handle);
    }
    unguard;
}

// Owner is left set, so a caller can relink the node at another place; DeleteChild clears it for
// good. Removing any node other than the remembered one cannot change which always-on-back child
// comes first.
void NCWindowBase::UnlinkChild(NCChildNode* Node)
{
    (Node->Prev ? Node->Prev->Next : m_pChildHead) = Node->Next;
    (Node->Next ? Node->Next->Prev : m_pChildTail) = Node->Prev;
    Node->Prev = Node->Next = nullptr;
    if (Node == m_pFirstChildOnBack)
        m_bFirstChildOnBackKnown = 0;
}

// Node must have a successor, read before UnlinkChild clears Node->Next. With A B C and Node = A,
// unlinking leaves B C and linking before C gives B A C.
void NCWindowBase::SwapWithNext(NCChildNode* Node)
{
    NCChildNode* Next = Node->Next;
    UnlinkChild(Node);
    LinkChildBefore(Node, Next->Next);
}

void NCWindowBase::DeleteChild(NCWndHandle* Handle)
{
    guard(NCWindowBase::DeleteChild);
    NCChildNode* Node = FindChildNode(Handle);
    if (!Node)
        return;
    // By handle: a child renamed since it was added is still mapped under its old name. The
    // current name finds it at once unless it was renamed.
    if (m_pChildNameMap)
    {
        TFoldedNameMap<NCWndHandle*>& Names = *m_pChildNameMap;
        const auto Current = Handle->Window ? Names.find(Handle->Window->GetWindowName()) : Names.end();
        // The entry under the current name may belong to another child with an equal name, so the
        // handle is compared before erasing.
        if (Current != Names.end() && Current->second == Handle)
            Names.erase(Current);
        else
            std::erase_if(Names, [Handle](const auto& Pair) { return Pair.second == Handle; });
    }
    UnlinkChild(Node);
    // With no owner, FindChildNode no longer finds the child, and AddChild can take the handle
    // without removing it from a list first.
    Node->Owner = nullptr;
    unguard;
}

// Raises the child as far as always-on-top siblings allow, then raises this window in its parent
// in the same way, up the tree. The climb stops below a parent that is always on back.
void NCWindowBase::SetHeadWindow(NCWndHandle* Handle)
{
    guard(NCWindowBase::SetHeadWindow);
    // Node stays null when the child is already in front or is not in this list; the climb to the
    // parents below still takes place.
    NCChildNode* Node = m_pChildHead && m_pChildHead->Handle != Handle ? FindChildNode(Handle) : nullptr;
    if (Node)
    {
        UnlinkChild(Node);
        const auto IsOnTop = [](const NCChildNode* Each) {
            return (Each->Handle->Window->GetWindowStyle() & NCWS_AlwaysOnTop) != 0;
        };
        if (IsOnTop(Node) || !m_pChildHead || !IsOnTop(m_pChildHead))
            LinkChildBefore(Node, m_pChildHead);
        else
        {
            // Skips the leading run of always-on-top children. With T1 T2 A B, where T1 and T2 are
            // on top, raising B stops at A and gives T1 T2 B A. If all the others are on top,
            // Behind is null and the child goes to the tail.
            NCChildNode* Behind = m_pChildHead->Next;
            while (Behind && IsOnTop(Behind))
                Behind = Behind->Next;
            LinkChildBefore(Node, Behind);
            // A Flash window that was just in front loses the focus it shows.
            if (Behind && Behind->Handle->Window->IsGFxFlashWnd())
                Behind->Handle->Window->DispatchWndMsg(WM_NC_LOSTFOCUS, 0, 0);
        }
    }
    NCWindowBase* Parent = GetParentWnd();
    if (Parent && !(Parent->GetWindowStyle() & NCWS_AlwaysOnBack))
        Parent->SetHeadWindow(m_pHandle);
    unguard;
}

// Unlike SetHeadWindow, this passes always-on-top siblings too and leaves the parents' order
// alone.
void NCWindowBase::ForceSetHeadWindow(NCWndHandle* Handle)
{
    guard(NCWindowBase::ForceSetHeadWindow);
    NCChildNode* Node = FindChildNode(Handle);
    if (!Node || Node == m_pChildHead)
        return;
    UnlinkChild(Node);
    LinkChildBefore(Node, m_pChildHead);
    unguard;
}

void NCWindowBase::SetTailWindow(NCWndHandle* Handle)
{
    guard(NCWindowBase::SetTailWindow);
    // The style tested is that of this window, the holder of the list, and not that of the child.
    if (!(m_dwStyle & NCWS_AlwaysOnBack))
        return;
    NCChildNode* Node = FindChildNode(Handle);
    if (!Node || Node == m_pChildTail)
        return;
    UnlinkChild(Node);
    LinkChildBefore(Node, nullptr);
    unguard;
}

void NCWindowBase::BringToFront()
{
    guard(NCWindowBase::BringToFront);
    NCWindowBase* Parent = GetParentWnd();
    if (!Parent || !IsShowWindow(1))
        return;
    // Combining the two styles ends the call if either the parent or this window is always on
    // back.
    if ((Parent->GetWindowStyle() | m_dwStyle) & NCWS_AlwaysOnBack)
        return;
    Parent->SetHeadWindow(m_pHandle);
    unguard;
}

// Reorders this window in its parent's list: 1 moves it to the front, 2 one step forward, 3 one
// step back and 4 to the tail. The on-top and on-back styles are not consulted.
void NCWindowBase::ChangeControlOrder(INT Kind)
{
    guard(NCWindowBase::ChangeControlOrder);
    NCWindowBase* Parent = GetParentWnd();
    if (!Parent || Cast<NCConsole>(Parent) || Parent->GetWindowName() == TEXT("Worksheet"))
        return;
    NCChildNode* Node = Parent->FindChildNode(m_pHandle);
    if (!Node)
        return;
    switch (Kind)
    {
    case 1:
        if (Node->Prev)
        {
            Parent->UnlinkChild(Node);
            Parent->LinkChildBefore(Node, Parent->m_pChildHead);
        }
        break;
    case 2:
        // Stepping forward is the previous sibling stepping back, so the swap starts from that
        // sibling.
        if (Node->Prev)
            Parent->SwapWithNext(Node->Prev);
        break;
    case 3:
        if (Node->Next)
            Parent->SwapWithNext(Node);
        break;
    case 4:
        if (Node->Next)
        {
            Parent->UnlinkChild(Node);
            Parent->LinkChildBefore(Node, nullptr);
        }
        break;
    default:
        break;
    }
    unguard;
}

// A child counts as head when no shown, non-virtual sibling lies in front of it. With A hidden and
// B and C shown, in that order, A and B give 1 and C gives 0.
UBOOL NCWindowBase::IsChildHead(NCWndHandle* Handle)
{
    guard(NCWindowBase::IsChildHead);
    for (NCChildNode* Node = m_pChildHead; Node; Node = Node->Next)
    {
        if (Node->Handle == Handle)
            return 1;
        const DWORD Style = Node->Handle->Window->GetWindowStyle();
        if ((Style & NCWS_Shown) && !(Style & NCWS_Virtual))
            return 0;
    }
    return 0;
    unguard;
}

NCWndHandle* NCWindowBase::FindChildWnd(const FString& Name, UBOOL bRecursive)
{
    guard(NCWindowBase::FindChildWnd);
    if (NCWndHandle* Found = m_pChildNameMap ? FindFoldedName(*m_pChildNameMap, Name.View()) : nullptr)
        return Found;
    if (!bRecursive)
        return nullptr;
    // Each child looks in its own name map before going deeper, so a direct child is found ahead
    // of any deeper window of that name.
    for (NCChildNode* Node = m_pChildHead; Node; Node = Node->Next)
    {
        if (NCWndHandle* Found = Node->Handle->Window->FindChildWnd(Name, 1))
            return Found;
    }
    return nullptr;
    unguard;
}

// Compares current names instead of using the map, so a renamed child is found under its new name.
// The walk finishes one child's subtree before the next child: a match deep under the first child
// wins over a direct second child.
NCWindowBase* NCWindowBase::GetChildWindow(const FString& Name)
{
    guard(NCWindowBase::GetChildWindow);
    for (NCChildNode* Node = m_pChildHead; Node; Node = Node->Next)
    {
        NCWindowBase* Child = Node->Handle->Window;
        if (Child->GetWindowName() == Name)
            return Child;
        if (NCWindowBase* Found = Child->GetChildWindow(Name))
            return Found;
    }
    return nullptr;
    unguard;
}

NCWindowBase* NCWindowBase::GetChildWindowWithClassName(const FString& ClassName, UBOOL bRecursive)
{
    guard(NCWindowBase::GetChildWindowWithClassName);
    // Class names are interned: a name the table lacks is no window's class, and every other
    // comparison is one of two handles. The walk runs on every lookup by name that misses.
    const FName RegisteredName(*(FString(TEXT("C")) + ClassName), FNAME_Find);
    // The name is passed without its leading C: "ItemWnd" looks for the class CItemWnd.
    NCWindowBase* Found = RegisteredName.IsNone() ? nullptr : FindChildOfClass(RegisteredName, bRecursive);
    if (Found)
        XMLUIManager::GetObj()->PrintErrorMsg(TEXT("Found child window by class name(%s)"), *Found->GetWindowName());
    return Found;
    unguard;
}

// Matches the exact class only; a child of a derived class has another name and is passed over.
NCWindowBase* NCWindowBase::FindChildOfClass(FName RegisteredName, UBOOL bRecursive)
{
    for (NCChildNode* Node = m_pChildHead; Node; Node = Node->Next)
    {
        NCWindowBase* Child = Node->Handle->Window;
        if (Child->GetClass()->GetFName() == RegisteredName)
            return Child;
        if (bRecursive)
        {
            if (NCWindowBase* Found = Child->FindChildOfClass(RegisteredName, 1))
                return Found;
        }
    }
    return nullptr;
}

// Tests each child's own shown bit, front to back, without asking whether the parents are shown.
NCWindowBase* NCWindowBase::GetFirstChildWnd()
{
    for (NCChildNode* Node = m_pChildHead; Node; Node = Node->Next)
    {
        if (Node->Handle->Window->GetWindowStyle() & NCWS_Shown)
            return Node->Handle->Window;
    }
    return nullptr;
}

// Climbs the parents, so any depth counts. A window is not a child of itself, and a null argument
// gives 0.
UBOOL NCWindowBase::IsChildOf(const NCWindowBase* Window) const
{
    for (NCWindowBase* Ancestor = GetParentWnd(); Ancestor; Ancestor = Ancestor->GetParentWnd())
    {
        if (Ancestor == Window)
            return 1;
    }
    return 0;
}

NCWndHandle* NCWindowBase::FindPandrel(INT X, INT Y)
{
    NCVirtualWndMain* Main = GetMain();
    return Main ? Main->FindPandrel(X, Y) : nullptr;
}

NCWindowBase* NCWindowBase::GetRootWindow() const
{
    NCVirtualWndMain* Main = GetMain();
    // The list must be tested for entries before its first one is taken as the root; callers get
    // null until there is one.
    if (!Main || Main->GetTopLevelList().Num() == 0)
        return nullptr;
    return Main->GetTopLevelList()[0]->Window;
}
