// NCXMLTreeNode and NCXMLTree: the scripted tree's nodes, its node map and remembered states,
// expanding, hit tests and the pointer.
#include "TextControls/NCXMLTreeCtrl.h"

#include "Binding/ScriptStructsControl.h"
#include "Binding/UIScript.h"
#include "Window/NCObject.h"
#include "ItemWindows/NCItem.h"
#include "Window/TooltipInfo.h"

#include "FoldedNameMap.h"

// Keeps a tree of scripted nodes that are addressed by dotted paths such as "root.a.b", and
// reports clicks on them to the script. NCXMLTree owns the nodes through m_pRoot and
// m_FormerRoots, while m_NodeMap finds them by path hash without owning them, so a node has to
// leave the map before it is freed. Remembered expanded states are keyed by the same hash and
// outlive the nodes, which lets a rebuilt tree open the same branches. Pointer input goes through
// NodeAt to HitTest, which relies on the rectangle stored in each node.
IMPLEMENT_SCRIPT_CLASS(NCXMLTree)

namespace
{
// A texture by name; none for an empty name.
UTexture* XMLTreeTexture(const FString& Name)
{
    return Name.IsEmpty() ? nullptr : NCObject::LoadTexture(*Name, 1);
}

// The texture when the name is not empty, else the one kept.
UTexture* XMLTreeTextureOr(const FString& Name, UTexture* Kept)
{
    return Name.IsEmpty() ? Kept : NCObject::LoadTexture(*Name, 1);
}

// Root nodes and lookups by full path both start from this value; with different seeds FindNode
// would miss nodes that exist.
constexpr QWORD XMLTreePathSeed = 14695981039346656037ull;

// Folded FNV-1a over the text continued from Hash: a child's path hash goes on from its parent's
// over "." and its name, so the hash of a whole path needs no built path.
QWORD XMLTreePathHash(QWORD Hash, std::u16string_view Text)
{
    for (const TCHAR Unit : Text)
    {
        // Folding makes "Quest" and "QUEST" hash alike. It has to agree with FFoldedNameEqual in
        // HasPath, or paths that compare equal could be looked up under different hashes. The
        // multiplication is meant to wrap around at 64 bits.
        Hash ^= static_cast<QWORD>(appToUpper(Unit));
        Hash *= 1099511628211ull;
    }
    return Hash;
}

QWORD XMLTreeChildPathHash(const NCXMLTreeNode* Parent, const FString& Name)
{
    // A root has no leading dot, so its hash is that of its name alone. For a child "a" of "root"
    // the result equals the hash of the text "root.a".
    if (!Parent)
        return XMLTreePathHash(XMLTreePathSeed, Name.View());
    return XMLTreePathHash(XMLTreePathHash(Parent->PathHash, u"."), Name.View());
}
}

// NCXMLTreeNode.

NCXMLTreeNode::NCXMLTreeNode() = default;

NCXMLTreeNode::~NCXMLTreeNode()
{
    Clear();
}

// Frees what the node owns: its child branches, its items and both tooltip objects. The textures
// it points to are not deleted. The pointers are reset, so the destructor can run this again after
// an explicit call.
void NCXMLTreeNode::Clear()
{
    for (NCXMLTreeNode* Child : Children)
        delete Child;
    Children.Empty();
    for (NCXMLTreeNodeItem* Item : Items)
        delete Item;
    Items.Empty();
    Name = FString();
    delete Tooltip;
    Tooltip = nullptr;
    delete TooltipItem;
    TooltipItem = nullptr;
}

FString NCXMLTreeNode::GetPath() const
{
    if (!Parent)
        return Name;
    TArray<const NCXMLTreeNode*> Chain;
    // Collected from the node up and read back from the end: for "root.a.b" the chain is b, a,
    // root, so the text starts with root and then takes indexes 1 and 0.
    for (const NCXMLTreeNode* Node = this; Node; Node = Node->Parent)
        Chain.AddItem(Node);
    FString Path = Chain.Last()->Name;
    for (INT Index = Chain.Num() - 2; Index >= 0; --Index)
    {
        Path += TEXT(".");
        Path += Chain[Index]->Name;
    }
    return Path;
}

// Compares from the last name towards the root, so no path text is built. For "root.a.b" on node b
// it strips "b" and the dot, goes on with a and then root, and succeeds if nothing remains. Names
// are compared without regard to case.
UBOOL NCXMLTreeNode::HasPath(std::u16string_view Path) const
{
    for (const NCXMLTreeNode* Node = this;;)
    {
        const std::u16string_view Own = Node->Name.View();
        if (Path.size() < Own.size() || !FFoldedNameEqual()(Path.substr(Path.size() - Own.size()), Own))
            return 0;
        Path.remove_suffix(Own.size());
        Node = Node->Parent;
        if (!Node)
            return Path.empty();
        if (Path.empty() || Path.back() != u'.')
            return 0;
        Path.remove_suffix(1);
    }
}

NCRect NCXMLTreeNode::GetRect() const
{
    return NCRect{static_cast<FLOAT>(HitX), static_cast<FLOAT>(HitY), static_cast<FLOAT>(HitWidth),
                  static_cast<FLOAT>(HitHeight)};
}

void NCXMLTreeNode::SetRect(INT X, INT Y, INT Width, INT Height)
{
    HitX = X;
    HitY = Y;
    HitWidth = Width;
    HitHeight = Height;
}

// The node takes ownership of the item and deletes it in Clear; null is ignored.
void NCXMLTreeNode::InsertNodeItem(NCXMLTreeNodeItem* Item)
{
    if (Item)
        Items.AddItem(Item);
}

void NCXMLTreeNode::InsertChildNode(NCXMLTreeNode* Child)
{
    if (!Child)
        return;
    // GetPath, HasPath and the hover check in DeleteNode climb this link, so it must be set
    // together with the entry in Children.
    Child->Parent = this;
    Children.AddItem(Child);
}

// If several items share a key, the one inserted first is returned.
NCXMLTreeNodeItem* NCXMLTreeNode::FindItem(INT Key) const
{
    for (NCXMLTreeNodeItem* Item : Items)
    {
        if (Item->Key == Key)
            return Item;
    }
    return nullptr;
}

// NCXMLTree: nodes.

NCXMLTree::NCXMLTree()
{
    m_pBackTop = NCObject::LoadTexture(TEXT("QvUI_CH3.QUESTWND.QUESTWNDPANEL1"), 1);
    m_pBackMiddle = NCObject::LoadTexture(TEXT("QvUI_CH3.QUESTWND.QUESTWNDPANEL2"), 1);
    m_pBackBottom = NCObject::LoadTexture(TEXT("QvUI_CH3.QUESTWND.QUESTWNDPANEL3"), 1);
    m_pRowLine = NCObject::LoadTexture(TEXT("QvUI_CH3.Etc.TextBackline"), 1);
}

// Returns null for an empty name or a path already in use, also when that path belongs to a former
// root. On success the tree owns the node; the pointer is only good until the node is deleted or
// the tree cleared.
NCXMLTreeNode* NCXMLTree::InsertNode(NCXMLTreeNode* Parent, const FXMLTreeNodeInfo& Info)
{
    guard(NCXMLTree::InsertNode);
    if (Info.strName.IsEmpty())
        return nullptr;
    const FString Path = Parent ? Parent->GetPath() + TEXT(".") + Info.strName : Info.strName;
    NCWnd* Control = Cast<NCWnd>(GetParentWnd());
    const FString ControlName = Control ? Control->GetWindowName() : FString();
    if (FindNode(Path))
    {
        debugf(TEXT("Duplicate insert node(%s) to %s treectrl. "), *Path, *ControlName);
        return nullptr;
    }
    NCXMLTreeNode* Node = new NCXMLTreeNode;
    CopyNodeFromInfo(Node, Info);
    // The name and hash must be final before the node enters the map. Changing either later would
    // make the node, and any nodes below it, unreachable by path.
    Node->Name = Info.strName;
    Node->PathHash = XMLTreeChildPathHash(Parent, Info.strName);
    if (Parent)
    {
        Parent->InsertChildNode(Node);
    }
    else
    {
        // A root inserted while another exists replaces it; the former root and its nodes are
        // still found by path and are freed with the tree.
        if (m_pRoot)
            m_FormerRoots.AddItem(m_pRoot);
        // HitTest does not look below a closed node, so a new root starts open to make its
        // children reachable.
        Node->bExpanded = 1;
        m_pRoot = Node;
    }
    // Several nodes may share a hash, so the map allows equal keys and FindNode settles the match
    // with HasPath.
    m_NodeMap.emplace(Node->PathHash, Node);
    // A remembered state can open the node but not close it: a root stays open whatever was saved.
    if (m_bSaveExpanded && m_SavedStates.FindRef(Node->PathHash) != 0)
        Node->bExpanded = 1;
    return Node;
    unguard;
}

// An empty texture name keeps the texture the node already has, and the background and button
// values are read only when their flag is set. The tooltip object is created once and refilled
// afterwards.
void NCXMLTree::CopyNodeFromInfo(NCXMLTreeNode* Node, const FXMLTreeNodeInfo& Info)
{
    guard(NCXMLTree::CopyNodeFromInfo);
    if (!Node->Tooltip)
        Node->Tooltip = new TooltipInfo;
    Node->Tooltip->SetTooltipInfo(Info.Tooltip);
    Node->bTooltipAtPointer = Info.bTooltipFlag;
    Node->OffsetX = Info.nOffSetX;
    Node->OffsetY = Info.nOffSetY;
    Node->bBackground = Info.bDrawBackground;
    if (Node->bBackground)
    {
        Node->bRowLines = Info.bDrawStripe;
        Node->RowLineSpacing = Info.nStripeHeight;
        Node->BackWidth = Info.BackTexValues[0];
        Node->BackRegionWidth = Info.BackTexValues[1];
        Node->BackOffsetX = Info.BackTexValues[2];
        Node->BackOffsetY = Info.BackTexValues[3];
        Node->BackExtraHeight = Info.BackTexValues[4];
    }
    Node->BarTexture = XMLTreeTextureOr(Info.ExpandTexName1, Node->BarTexture);
    Node->BarEndTexture = XMLTreeTextureOr(Info.ExpandTexName2, Node->BarEndTexture);
    for (INT Index = 0; Index < 8; ++Index)
        Node->BarValues[Index] = Info.ExpandTexValues[Index];
    Node->bHasButton = Info.bShowButton;
    if (Node->bHasButton)
    {
        Node->CollapsedButton = XMLTreeTextureOr(Info.ButtonTexCollapsed, Node->CollapsedButton);
        Node->ExpandedButton = XMLTreeTextureOr(Info.ButtonTexExpanded, Node->ExpandedButton);
        Node->CollapsedHoverButton = XMLTreeTextureOr(Info.ButtonTexCollapsedOver, Node->CollapsedHoverButton);
        Node->ExpandedHoverButton = XMLTreeTextureOr(Info.ButtonTexExpandedOver, Node->ExpandedHoverButton);
        Node->ButtonWidth = Info.ButtonValues[0];
        Node->ButtonHeight = Info.ButtonValues[1];
        Node->ButtonOffsetX = Info.ButtonValues[2];
        Node->ButtonOffsetY = Info.ButtonValues[3];
    }
    unguard;
}

void NCXMLTree::InsertNodeItem(NCXMLTreeNode* Node, const FXMLTreeNodeItemInfo& Info)
{
    guard(NCXMLTree::InsertNodeItem);
    if (!Node)
        return;
    NCXMLTreeNodeItem* Item = new NCXMLTreeNodeItem;
    Item->Kind = Info.eType;
    Item->OffsetX = Info.nOffSetX;
    Item->OffsetY = Info.nOffSetY;
    Item->bNewLine = Info.bLineBreak;
    Item->bEndsHitArea = Info.bPieceFlag;
    switch (Item->Kind)
    {
    case NCXMLTreeNodeItem::KIND_Spacer:
        Item->SpacerHeight = Info.nBlankHeight;
        break;
    case NCXMLTreeNodeItem::KIND_Text:
        Item->Key = Info.nID;
        Item->Text = Info.strText;
        // A colour of 0 means none was given and leaves the item's default in place.
        if (Info.nTextColor != 0)
            Item->TextColor = Info.nTextColor;
        Item->bOneLine = Info.bOneLine;
        Item->VerticalAlign = Info.TextValue1;
        Item->Height = Info.TextValue2;
        Item->MaxWidth = Info.TextValue3;
        // These two values belong to the node, not the item, so a later text item with a positive
        // first value replaces them.
        if (Info.LineValue1 > 0)
        {
            Node->TooltipItemClassID = Info.LineValue1;
            Node->TooltipItemCount = Info.LineValue2;
        }
        break;
    case NCXMLTreeNodeItem::KIND_Texture:
        Item->Key = Info.nID;
        Item->TextureWidth = Info.nTexWidth;
        Item->TextureHeight = Info.nTexHeight;
        // Without a region size the drawn size is used: a width of 32 with a region width of 0
        // gives a region of 32.
        Item->TextureRegionWidth = Info.nTexUWidth > 0 ? Info.nTexUWidth : Info.nTexWidth;
        Item->TextureRegionHeight = Info.nTexVHeight > 0 ? Info.nTexVHeight : Info.nTexHeight;
        Item->Texture = XMLTreeTexture(Info.strTexName1);
        Item->HoverTexture = XMLTreeTexture(Info.strTexName2);
        Item->ExpandedTexture = XMLTreeTexture(Info.strTexName3);
        break;
    default:
        break;
    }
    Node->InsertNodeItem(Item);
    unguard;
}

void NCXMLTree::SetNodeItemText(NCXMLTreeNode* Node, INT Key, const FString& Text)
{
    if (NCXMLTreeNodeItem* Item = Node ? Node->FindItem(Key) : nullptr)
        Item->Text = Text;
}

void NCXMLTree::SetNodeItemTexture(NCXMLTreeNode* Node, INT Key, const FString& TextureName, INT RegionWidth,
                                   INT RegionHeight, INT Which)
{
    NCXMLTreeNodeItem* Item = Node ? Node->FindItem(Key) : nullptr;
    if (!Item)
        return;
    // Zero or a negative size keeps the current region. An empty texture name, by contrast, clears
    // the chosen texture.
    if (RegionWidth > 0)
        Item->TextureRegionWidth = RegionWidth;
    if (RegionHeight > 0)
        Item->TextureRegionHeight = RegionHeight;
    UTexture* Texture = XMLTreeTexture(TextureName);
    if (Which == 1)
        Item->HoverTexture = Texture;
    else if (Which == 2)
        Item->ExpandedTexture = Texture;
    else
        Item->Texture = Texture;
}

NCXMLTreeNode* NCXMLTree::FindNode(const FString& Path) const
{
    if (Path.IsEmpty())
        return nullptr;
    // Equal hashes do not prove equal paths, so each candidate is checked against the text.
    const auto [First, Last] = m_NodeMap.equal_range(XMLTreePathHash(XMLTreePathSeed, Path.View()));
    for (auto Found = First; Found != Last; ++Found)
    {
        if (Found->second->HasPath(Path.View()))
            return Found->second;
    }
    return nullptr;
}

// Works from the hash alone, so the path need not name a node that exists now.
INT NCXMLTree::GetSavedState(const FString& Path) const
{
    return m_SavedStates.FindRef(XMLTreePathHash(XMLTreePathSeed, Path.View()));
}

// Takes the whole branch out of the map but frees nothing. The entry is matched by pointer because
// another node may have the same hash, and the loop ends at the erase, which invalidates the
// iterator.
void NCXMLTree::DeleteNodeFromMap(NCXMLTreeNode* Node)
{
    for (NCXMLTreeNode* Child : Node->Children)
        DeleteNodeFromMap(Child);
    const auto [First, Last] = m_NodeMap.equal_range(Node->PathHash);
    for (auto Found = First; Found != Last; ++Found)
    {
        if (Found->second == Node)
        {
            m_NodeMap.erase(Found);
            return;
        }
    }
}

void NCXMLTree::DeleteNode(NCXMLTreeNode* Node, UBOOL bForget)
{
    guard(NCXMLTree::DeleteNode);
    if (!Node)
        return;
    // Must come before the delete, as it walks the children and reads their hashes.
    DeleteNodeFromMap(Node);
    if (bForget)
        m_SavedStates.Remove(Node->PathHash);
    // The hover may be the node itself or anything below it, so the search climbs from the hover.
    for (const NCXMLTreeNode* Hovered = m_pHover; Hovered; Hovered = Hovered->Parent)
    {
        if (Hovered == Node)
        {
            m_pHover = nullptr;
            break;
        }
    }
    // The node may be a child, the root or a former root. It is taken out of whichever holds it,
    // since a pointer left behind would be freed a second time by Clear.
    if (Node->Parent)
        Node->Parent->Children.RemoveItem(Node);
    if (Node == m_pRoot)
        m_pRoot = nullptr;
    m_FormerRoots.RemoveItem(Node);
    delete Node;
    unguard;
}

void NCXMLTree::SetExpandedNode(NCXMLTreeNode* Node, UBOOL bExpanded)
{
    if (!Node)
        return;
    // Without multiple expansion, at most one child of the root is opened through here: all are
    // closed, Node among them, and then Node gets its value. The order matters, and deeper levels
    // are not affected.
    if (!m_bMultiExpand && Node->Parent && Node->Parent == m_pRoot)
    {
        for (NCXMLTreeNode* Sibling : m_pRoot->Children)
            Sibling->bExpanded = 0;
    }
    Node->bExpanded = bExpanded;
}

NCXMLTreeNode* NCXMLTree::HitTest(INT X, INT Y, NCXMLTreeNode* Node) const
{
    if (!Node)
        return nullptr;
    // The rectangle is half open, so one of zero size is never hit.
    if (X >= Node->HitX && X < Node->HitX + Node->HitWidth && Y >= Node->HitY && Y < Node->HitY + Node->HitHeight)
        return Node;
    if (!Node->bExpanded)
        return nullptr;
    for (NCXMLTreeNode* Child : Node->Children)
    {
        if (NCXMLTreeNode* Hit = HitTest(X, Y, Child))
            return Hit;
    }
    return nullptr;
}

// Empties the rectangles of all descendants, open or not, so that none can be hit at an old
// position. The node's own rectangle is kept.
void NCXMLTree::SetChildHidden(NCXMLTreeNode* Node)
{
    for (NCXMLTreeNode* Child : Node->Children)
    {
        Child->SetRect(0, 0, 0, 0);
        SetChildHidden(Child);
    }
}

// The remembered states are left alone, so nodes inserted again under the same paths can reopen.
// OnDestroy is where they are dropped.
void NCXMLTree::Clear()
{
    guard(NCXMLTree::Clear);
    delete m_pRoot;
    m_pRoot = nullptr;
    for (NCXMLTreeNode* Former : m_FormerRoots)
        delete Former;
    m_FormerRoots.Empty();
    m_pHover = nullptr;
    m_NodeMap.clear();
    unguard;
}

void NCXMLTree::Destroy()
{
    guard(NCXMLTree::Destroy);
    Clear();
    NControl::Destroy();
    unguard;
}

INT NCXMLTree::OnDestroy()
{
    guard(NCXMLTree::OnDestroy);
    Clear();
    m_SavedStates.Empty();
    return NControl::OnDestroy();
    unguard;
}

void NCXMLTree::SetFocus()
{
    guard(NCXMLTree::SetFocus);
    if (NCWindowBase* Control = GetParentWnd())
        Control->SetFocus();
    unguard;
}

// NCXMLTree: the pointer.

NCXMLTreeNode* NCXMLTree::NodeAt(LPARAM Point) const
{
    // Node rectangles are relative to the tree window: a point at 130 with the window at 100 is
    // tested as 30.
    const INT X = PointLParamX(Point) - static_cast<INT>(m_fX);
    const INT Y = PointLParamY(Point) - static_cast<INT>(m_fY);
    return HitTest(X, Y, m_pRoot);
}

INT NCXMLTree::OnMouseMove(WPARAM, LPARAM Point)
{
    if (!IsEnabled())
        return 0;
    // Stores the position relative to the window and does not change m_pHover. A disabled tree
    // keeps the last position.
    m_fPointerX = static_cast<FLOAT>(PointLParamX(Point)) - m_fX;
    m_fPointerY = static_cast<FLOAT>(PointLParamY(Point)) - m_fY;
    return 0;
}

INT NCXMLTree::OnLButtonDown(WPARAM, LPARAM Point)
{
    guard(NCXMLTree::OnLButtonDown);
    if (!IsEnabled())
        return 1;
    NCXMLTreeNode* Node = NodeAt(Point);
    if (!Node)
        return 1;
    // The script may delete or clear nodes while handling the click, so the path is taken
    // beforehand and Node is not used after the event. The toggle comes first, so the script
    // already sees the new state.
    const FString Path = Node->GetPath();
    SetExpandedNode(Node, !Node->bExpanded);
    if (UUIScript* Script = GetUIScript())
        Script->eventOnClickButton(Path);
    return 1;
    unguard;
}

// Shared by the right button and the left double click, which raise the same script event. Neither
// expands or collapses the node here.
void NCXMLTree::RaiseDoubleClick(LPARAM Point)
{
    NCXMLTreeNode* Node = IsEnabled() ? NodeAt(Point) : nullptr;
    if (!Node)
        return;
    if (UUIScript* Script = GetUIScript())
        Script->eventOnDBClickItem(Node->GetPath(), 0);
}

INT NCXMLTree::OnRButtonDown(WPARAM, LPARAM Point)
{
    guard(NCXMLTree::OnRButtonDown);
    RaiseDoubleClick(Point);
    return 1;
    unguard;
}

INT NCXMLTree::OnLButtonDblClick(WPARAM, LPARAM Point)
{
    guard(NCXMLTree::OnLButtonDblClick);
    RaiseDoubleClick(Point);
    return 1;
    unguard;
}

INT NCXMLTree::DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam)
{
    return NCWnd::DispatchWndMsg(Msg, wParam, lParam);
}
