// NCXMLTreeCtrl: the scripted tree's operations by path, its tree window and scrolling.
#include "TextControls/NCXMLTreeCtrl.h"

#include "Binding/ScriptStructsControl.h"
#include "Handles/UTreeHandle.h"
#include "TreeCtrlScrolling.h"
#include "Window/NCGDevice.h"

// Gives scripts a scrolling tree control whose nodes are named by path. Each operation resolves
// its path with the tree's FindNode and passes the node on, so callers hold no node pointers; an
// unknown path or an absent tree window ends in an empty, zero or ignored result. The tree window
// exists between OnCreate and OnDestroy, and the expansion settings are kept in the control as
// well so that they can be set before it exists. When painting, the control takes its scroll range
// from the tree's content height.
IMPLEMENT_SCRIPT_CLASS(NCXMLTreeCtrl)

NCXMLTreeCtrl::NCXMLTreeCtrl(UBOOL bSaveExpanded, UBOOL bMultiExpand)
    : m_bSaveExpanded(bSaveExpanded), m_bMultiExpand(bMultiExpand)
{
}

INT NCXMLTreeCtrl::OnCreate()
{
    guard(NCXMLTreeCtrl::OnCreate);
    NCScrollWnd::OnCreate();
    m_pTree = TreeCtrlScrolling::AddTreeWindow(this, new NCXMLTree, NCWS_Shown | NCWS_CustomTooltip);
    if (!m_pTree)
        return 1;
    // Brings the new tree up to date with the height and settings the control received before the
    // tree existed.
    m_pTree->SetVisibleHeight(static_cast<INT>(m_fHeight));
    m_pTree->SetSaveExpandedNode(m_bSaveExpanded);
    m_pTree->SetMultiExpand(m_bMultiExpand);
    return 1;
    unguard;
}

INT NCXMLTreeCtrl::OnDestroy()
{
    guard(NCXMLTreeCtrl::OnDestroy);
    // The setters and path operations test this pointer, so once it is dropped they leave the tree
    // alone.
    m_pTree = nullptr;
    return NCScrollWnd::OnDestroy();
    unguard;
}

void NCXMLTreeCtrl::CreateScriptHandle()
{
    guard(NCXMLTreeCtrl::CreateScriptHandle);
    CreateScriptHandleT<UTreeHandle>();
    unguard;
}

void NCXMLTreeCtrl::SetWindowSize(FLOAT Width, FLOAT Height)
{
    guard(NCXMLTreeCtrl::SetWindowSize);
    NCScrollWnd::SetWindowSize(Width, Height);
    if (!m_pTree)
        return;
    // The tree is narrower than the control by BarRoom, while the visible height follows the
    // control's full height. Before creation just the base size changes, and OnCreate picks the
    // height up.
    m_pTree->SetWindowSize(Width - TreeCtrlScrolling::BarRoom, Height);
    m_pTree->SetVisibleHeight(static_cast<INT>(Height));
    unguard;
}

// Operations by path.

FString NCXMLTreeCtrl::InsertNode(const FString& ParentPath, const FXMLTreeNodeInfo& Info)
{
    guard(NCXMLTreeCtrl::InsertNode);
    if (!m_pTree)
        return FString();
    // An empty parent path, or one that names no node, inserts the node as the root.
    const NCXMLTreeNode* Node = m_pTree->InsertNode(m_pTree->FindNode(ParentPath), Info);
    // An empty result means the insert was refused, for an empty name or a path in use. Otherwise
    // the path is built from the stored names, so its letter case may differ from ParentPath.
    return Node ? Node->GetPath() : FString();
    unguard;
}

void NCXMLTreeCtrl::InsertNodeItem(const FString& Path, const FXMLTreeNodeItemInfo& Info)
{
    if (m_pTree)
        m_pTree->InsertNodeItem(m_pTree->FindNode(Path), Info);
}

void NCXMLTreeCtrl::SetNodeItemText(const FString& Path, INT Key, const FString& Text)
{
    if (m_pTree)
        m_pTree->SetNodeItemText(m_pTree->FindNode(Path), Key, Text);
}

void NCXMLTreeCtrl::SetNodeItemTexture(const FString& Path, INT Key, const FString& TextureName, INT RegionWidth,
                                       INT RegionHeight, INT Which)
{
    if (m_pTree)
        m_pTree->SetNodeItemTexture(m_pTree->FindNode(Path), Key, TextureName, RegionWidth, RegionHeight, Which);
}

void NCXMLTreeCtrl::SetExpandedNode(const FString& Path, UBOOL bExpanded)
{
    if (m_pTree)
        m_pTree->SetExpandedNode(m_pTree->FindNode(Path), bExpanded);
}

// Gives 0 for a closed node and for a path that names none; IsNodeNameExist tells the two apart.
UBOOL NCXMLTreeCtrl::IsExpandedNode(const FString& Path) const
{
    const NCXMLTreeNode* Node = m_pTree ? m_pTree->FindNode(Path) : nullptr;
    return Node ? Node->bExpanded : 0;
}

UBOOL NCXMLTreeCtrl::IsNodeNameExist(const FString& Path) const
{
    return m_pTree && m_pTree->FindNode(Path);
}

// Lists direct children only, each as a full path that can be passed back to the other operations.
// For "root" with children a and b the result is "root.a", PathSeparator, "root.b". If
// bExpandedOnly is set, closed children are left out without leaving an empty entry.
FString NCXMLTreeCtrl::JoinChildPaths(const FString& Path, UBOOL bExpandedOnly) const
{
    const NCXMLTreeNode* Node = m_pTree ? m_pTree->FindNode(Path) : nullptr;
    FString Joined;
    if (!Node)
        return Joined;
    const FString Prefix = Node->GetPath() + TEXT(".");
    for (const NCXMLTreeNode* Child : Node->Children)
    {
        if (bExpandedOnly && !Child->bExpanded)
            continue;
        if (!Joined.IsEmpty())
            Joined += PathSeparator;
        Joined += Prefix;
        Joined += Child->Name;
    }
    return Joined;
}

FString NCXMLTreeCtrl::GetChildNode(const FString& Path) const
{
    return JoinChildPaths(Path, 0);
}

// An open node deeper down is not listed; the caller has to ask again with the child's path.
FString NCXMLTreeCtrl::GetExpandedNode(const FString& Path) const
{
    return JoinChildPaths(Path, 1);
}

FString NCXMLTreeCtrl::GetParentNode(const FString& Path) const
{
    const NCXMLTreeNode* Node = m_pTree ? m_pTree->FindNode(Path) : nullptr;
    // A root and an unknown path both give an empty text.
    return Node && Node->Parent ? Node->Parent->GetPath() : FString();
}

UBOOL NCXMLTreeCtrl::DeleteNode(const FString& Path)
{
    guard(NCXMLTreeCtrl::DeleteNode);
    NCXMLTreeNode* Node = m_pTree ? m_pTree->FindNode(Path) : nullptr;
    if (!Node)
        return 0;
    // The 1 also forgets the node's remembered state, so a node inserted later under this path is
    // not reopened by it. Clear keeps those states.
    m_pTree->DeleteNode(Node, 1);
    return 1;
    unguard;
}

void NCXMLTreeCtrl::SetSaveExpandedNode(UBOOL bSave)
{
    // Stored even without a tree, since OnCreate hands the value on.
    m_bSaveExpanded = bSave;
    if (m_pTree)
        m_pTree->SetSaveExpandedNode(bSave);
}

void NCXMLTreeCtrl::SetMultiExpand(UBOOL bMulti)
{
    m_bMultiExpand = bMulti;
    if (m_pTree)
        m_pTree->SetMultiExpand(bMulti);
}

void NCXMLTreeCtrl::Clear()
{
    guard(NCXMLTreeCtrl::Clear);
    if (m_pTree)
        m_pTree->Clear();
    unguard;
}

// Paint and scrolling.

INT NCXMLTreeCtrl::OnPaint(NCGDevice* Device)
{
    guard(NCXMLTreeCtrl::OnPaint);
    Device->SetClip(GetWindowRect());
    if (m_pTree)
        SetMaxHeight2(m_pTree->GetContentHeight());
    return 1;
    unguard;
}

void NCXMLTreeCtrl::OnScrolled()
{
    TreeCtrlScrolling::FollowScroll(this, m_pTree);
}

INT NCXMLTreeCtrl::OnKeyDown(WPARAM Key, LPARAM lParam)
{
    guard(NCXMLTreeCtrl::OnKeyDown);
    // While disabled, the control keeps keys, the wheel and the scroll buttons from the base
    // class, so the view stays where it is. A key then returns 0, the others 1.
    return IsEnabled() ? NCScrollWnd::OnKeyDown(Key, lParam) : 0;
    unguard;
}

INT NCXMLTreeCtrl::OnMouseWheel(WPARAM wParam, LPARAM lParam)
{
    guard(NCXMLTreeCtrl::OnMouseWheel);
    return IsEnabled() ? NCScrollWnd::OnMouseWheel(wParam, lParam) : 1;
    unguard;
}

INT NCXMLTreeCtrl::OnUpBtnClick()
{
    guard(NCXMLTreeCtrl::OnUpBtnClick);
    return IsEnabled() ? NCScrollWnd::OnUpBtnClick() : 1;
    unguard;
}

INT NCXMLTreeCtrl::OnDownBtnClick()
{
    guard(NCXMLTreeCtrl::OnDownBtnClick);
    return IsEnabled() ? NCScrollWnd::OnDownBtnClick() : 1;
    unguard;
}

INT NCXMLTreeCtrl::OnScrollMove(INT SliderPosition)
{
    guard(NCXMLTreeCtrl::OnScrollMove);
    // The slider counts down from the top while offsets go negative: position 50 requests -50,
    // limited by ClampOffset. A disabled control ignores the move.
    if (IsEnabled())
        ScrollTo(ClampOffset(static_cast<FLOAT>(-SliderPosition)), 0);
    return 1;
    unguard;
}

INT NCXMLTreeCtrl::DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam)
{
    return NCScrollWnd::DispatchWndMsg(Msg, wParam, lParam);
}
