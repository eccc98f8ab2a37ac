// NCXMLTreeCtrl: the scripted tree's operations by path, its tree window and scrolling.
#include "TextControls/NCXMLTreeCtrl.h"

#include "Binding/ScriptStructsControl.h"
#include "Handles/UTreeHandle.h"

IMPLEMENT_SCRIPT_CLASS(NCXMLTreeCtrl)

NCXMLTreeCtrl::NCXMLTreeCtrl()
{
    SetScrollUnit(TreeScrollUnit);
}

NCXMLTreeCtrl::NCXMLTreeCtrl(UBOOL bSaveExpanded, UBOOL bMultiExpand)
    : m_bSaveExpanded(bSaveExpanded), m_bMultiExpand(bMultiExpand)
{
    SetScrollUnit(TreeScrollUnit);
}

INT NCXMLTreeCtrl::OnCreate()
{
    guard(NCXMLTreeCtrl::OnCreate);
    NCScrollWnd::OnCreate();
    NCXMLTree* Tree = new NCXMLTree;
    Tree->SetControlID(TreeControlID);
    Tree->SetPosition(0.f, 0.f, m_fWidth - static_cast<FLOAT>(TreeBarRoom), m_fHeight);
    if (!RegisterChildWindow(Tree, NCWS_Shown | NCWS_CustomTooltip))
    {
        delete Tree;
        return 1;
    }
    m_pTree = Tree;
    Tree->SetVisibleHeight(static_cast<INT>(m_fHeight));
    Tree->SetSaveExpandedNode(m_bSaveExpanded);
    Tree->SetMultiExpand(m_bMultiExpand);
    return 1;
    unguard;
}

INT NCXMLTreeCtrl::OnDestroy()
{
    guard(NCXMLTreeCtrl::OnDestroy);
    m_pTree = nullptr;
    return NCScrollWnd::OnDestroy();
    unguard;
}

void NCXMLTreeCtrl::CreateScriptHandle()
{
    guard(NCXMLTreeCtrl::CreateScriptHandle);
    CreateScriptHandleOfClass(UTreeHandle::StaticClass());
    unguard;
}

void NCXMLTreeCtrl::SetWindowSize(FLOAT Width, FLOAT Height)
{
    guard(NCXMLTreeCtrl::SetWindowSize);
    NCScrollWnd::SetWindowSize(Width, Height);
    if (!m_pTree)
        return;
    m_pTree->SetWindowSize(Width - static_cast<FLOAT>(TreeBarRoom), Height);
    m_pTree->SetVisibleHeight(static_cast<INT>(Height));
    unguard;
}

// Operations by path.

FString NCXMLTreeCtrl::InsertNode(const FString& ParentPath, const FXMLTreeNodeInfo& Info)
{
    guard(NCXMLTreeCtrl::InsertNode);
    if (!m_pTree)
        return FString();
    NCXMLTreeNode* Parent = m_pTree->FindNode(ParentPath);
    if (!ParentPath.IsEmpty() && !Parent)
    {
        debugf(TEXT("Insert node(%s) to %s treectrl: no parent node(%s). "), *Info.strName, *m_strName, *ParentPath);
        return FString();
    }
    const NCXMLTreeNode* Node = m_pTree->InsertNode(Parent, Info);
    return Node ? Node->Path : FString();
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

UBOOL NCXMLTreeCtrl::IsExpandedNode(const FString& Path) const
{
    const NCXMLTreeNode* Node = m_pTree ? m_pTree->FindNode(Path) : nullptr;
    return Node ? Node->bExpanded : 0;
}

UBOOL NCXMLTreeCtrl::IsNodeNameExist(const FString& Path) const
{
    return m_pTree && m_pTree->FindNode(Path);
}

FString NCXMLTreeCtrl::JoinChildPaths(const FString& Path, UBOOL bExpandedOnly) const
{
    const NCXMLTreeNode* Node = m_pTree ? m_pTree->FindNode(Path) : nullptr;
    FString Joined;
    if (!Node)
        return Joined;
    for (const NCXMLTreeNode* Child : Node->Children)
    {
        if (bExpandedOnly && !Child->bExpanded)
            continue;
        if (!Joined.IsEmpty())
            Joined += PathSeparator;
        Joined += Child->Path;
    }
    return Joined;
}

FString NCXMLTreeCtrl::GetChildNode(const FString& Path) const
{
    return JoinChildPaths(Path, 0);
}

FString NCXMLTreeCtrl::GetExpandedNode(const FString& Path) const
{
    return JoinChildPaths(Path, 1);
}

FString NCXMLTreeCtrl::GetParentNode(const FString& Path) const
{
    const NCXMLTreeNode* Node = m_pTree ? m_pTree->FindNode(Path) : nullptr;
    return Node && Node->Parent ? Node->Parent->Path : FString();
}

UBOOL NCXMLTreeCtrl::DeleteNode(const FString& Path)
{
    guard(NCXMLTreeCtrl::DeleteNode);
    NCXMLTreeNode* Node = m_pTree ? m_pTree->FindNode(Path) : nullptr;
    if (!Node)
        return 0;
    m_pTree->DeleteNode(Node, 1);
    return 1;
    unguard;
}

void NCXMLTreeCtrl::SetSaveExpandedNode(UBOOL bSave)
{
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

void NCXMLTreeCtrl::FollowScroll()
{
    if (!m_pTree)
        return;
    const FLOAT Delta = GetLastScrollDeltaY();
    if (Delta != 0.f)
        m_pTree->MoveWindow(0.f, -Delta, 0.f);
    m_pTree->SetScrollOffset(static_cast<INT>(-GetScrollOffsetY()));
}

INT NCXMLTreeCtrl::OnKeyDown(WPARAM Key, LPARAM lParam)
{
    guard(NCXMLTreeCtrl::OnKeyDown);
    if (!IsEnabled())
        return 0;
    const INT Result = NCScrollWnd::OnKeyDown(Key, lParam);
    FollowScroll();
    return Result;
    unguard;
}

INT NCXMLTreeCtrl::OnMouseWheel(WPARAM wParam, LPARAM lParam)
{
    guard(NCXMLTreeCtrl::OnMouseWheel);
    if (!IsEnabled())
        return 1;
    NCScrollWnd::OnMouseWheel(wParam, lParam);
    FollowScroll();
    return 1;
    unguard;
}

INT NCXMLTreeCtrl::OnUpBtnClick()
{
    guard(NCXMLTreeCtrl::OnUpBtnClick);
    if (!IsEnabled())
        return 1;
    NCScrollWnd::OnUpBtnClick();
    FollowScroll();
    return 1;
    unguard;
}

INT NCXMLTreeCtrl::OnDownBtnClick()
{
    guard(NCXMLTreeCtrl::OnDownBtnClick);
    if (!IsEnabled())
        return 1;
    NCScrollWnd::OnDownBtnClick();
    FollowScroll();
    return 1;
    unguard;
}

INT NCXMLTreeCtrl::OnScrollMove(INT SliderPosition)
{
    guard(NCXMLTreeCtrl::OnScrollMove);
    if (!IsEnabled())
        return 1;
    ScrollTo(ClampOffset(static_cast<FLOAT>(-SliderPosition)), 0);
    FollowScroll();
    return 1;
    unguard;
}

INT NCXMLTreeCtrl::DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam)
{
    return NCScrollWnd::DispatchWndMsg(Msg, wParam, lParam);
}
