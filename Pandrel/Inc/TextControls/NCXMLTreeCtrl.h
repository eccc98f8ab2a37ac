// NCXMLTreeCtrl: the tree control of the UI definitions and the scripts. A scroll window holding
// one NCXMLTree, which lays out and draws a tree of NCXMLTreeNode records. Every node has a name and
// is addressed by its path, the names from the root down joined with "."; a node's row is made of
// node items (texts, textures and spacers) laid out left to right with line breaks, and a node may
// carry an expand button, a three-piece background with row lines, a bar while expanded and a
// tooltip. A click toggles a node and calls the window's script; with save-expanded on, the tree
// remembers by path which nodes were expanded and reopens them when they are inserted again.
#pragma once

#include "Controls/NCScrollWnd.h"
#include "Window/NCGeometry.h"

#include <string_view>
#include <unordered_map>

class NCItem;

class TooltipInfo;
class UTexture;
struct FCustomTooltip;
struct FXMLTreeNodeInfo;
struct FXMLTreeNodeItemInfo;

// One piece of a node's row.
struct PANDREL_API NCXMLTreeNodeItem
{
    DECLARE_GMALLOC_NEW

    enum EKind : INT
    {
        KIND_Spacer = 0,
        KIND_Text = 1,
        KIND_Texture = 2,
    };

    INT Kind = KIND_Text;
    INT OffsetX = 0;
    INT OffsetY = 0;
    UBOOL bNewLine = 0;
    // The node's hit area ends before this item.
    UBOOL bEndsHitArea = 0;
    INT SpacerHeight = 0;
    // Finds the item later.
    INT Key = 0;
    FString Text;
    INT TextColor = -1;
    UBOOL bOneLine = 0;
    // 2 centres the text in the height.
    INT VerticalAlign = 0;
    INT Height = 0;
    INT MaxWidth = 0;
    INT TextureWidth = 0;
    INT TextureHeight = 0;
    INT TextureRegionWidth = 0;
    INT TextureRegionHeight = 0;
    UTexture* Texture = nullptr;
    UTexture* HoverTexture = nullptr;
    UTexture* ExpandedTexture = nullptr;
};

// One node: its place in the tree, its look and its row.
struct PANDREL_API NCXMLTreeNode
{
    DECLARE_GMALLOC_NEW

    NCXMLTreeNode();
    NCXMLTreeNode(const NCXMLTreeNode&) = delete;
    NCXMLTreeNode& operator=(const NCXMLTreeNode&) = delete;
    ~NCXMLTreeNode();

    // Deletes the descendants (depth first), the items, the name and the tooltip.
    void Clear();
    // The names from the root down joined by "." (a node keeps only its own name, so a deep tree
    // holds its names once).
    FString GetPath() const;
    // Whether the path, letter case ignored, names this node.
    UBOOL HasPath(std::u16string_view Path) const;
    NCRect GetRect() const;
    void SetRect(INT X, INT Y, INT Width, INT Height);
    // Null is ignored.
    void InsertNodeItem(NCXMLTreeNodeItem* Item);
    // Null is ignored; the child's parent becomes this node.
    void InsertChildNode(NCXMLTreeNode* Child);
    // The first item with the key, or null.
    NCXMLTreeNodeItem* FindItem(INT Key) const;

    NCXMLTreeNode* Parent = nullptr;
    INT HitX = 0;
    INT HitY = 0;
    INT HitWidth = 0;
    INT HitHeight = 0;
    UBOOL bHasButton = 0;
    UBOOL bExpanded = 0;
    FString Name;
    // The folded hash of the whole path, continued from the parent's.
    QWORD PathHash = 0;
    INT OffsetX = 0;
    INT OffsetY = 0;
    TArray<NCXMLTreeNode*> Children;
    TArray<NCXMLTreeNodeItem*> Items;
    UBOOL bBackground = 0;
    UBOOL bRowLines = 0;
    INT RowLineSpacing = 18;
    INT BackWidth = 0;
    INT BackRegionWidth = 0;
    INT BackOffsetX = 0;
    INT BackOffsetY = 0;
    INT BackExtraHeight = 0;
    UTexture* BarTexture = nullptr;
    UTexture* BarEndTexture = nullptr;
    // Bar x offset, y offset, height, end width, bar region width and height, end region width and
    // height.
    INT BarValues[8] = {};
    INT ButtonWidth = 0;
    INT ButtonHeight = 0;
    INT ButtonOffsetX = 0;
    INT ButtonOffsetY = 0;
    UTexture* CollapsedButton = nullptr;
    UTexture* ExpandedButton = nullptr;
    UTexture* CollapsedHoverButton = nullptr;
    UTexture* ExpandedHoverButton = nullptr;
    TooltipInfo* Tooltip = nullptr;
    UBOOL bTooltipAtPointer = 0;
    INT TooltipItemClassID = -1;
    INT TooltipItemCount = 0;
    // The item whose tooltip the node shows, made from the game data on first use; owned.
    NCItem* TooltipItem = nullptr;
};

class PANDREL_API NCXMLTree : public NControl
{
    DECLARE_SCRIPT_CLASS(NCXMLTree, NControl)

public:
    NCXMLTree();

    // A node made from the description under Parent (the root without one); null for an empty
    // name, for a path already in the tree (logged) and, without a parent, while a root exists.
    NCXMLTreeNode* InsertNode(NCXMLTreeNode* Parent, const FXMLTreeNodeInfo& Info);
    NCXMLTreeNode* FindNode(const FString& Path) const;
    // Deletes the node with its descendants and their map entries; bForget also drops the node's
    // remembered expanded state.
    void DeleteNode(NCXMLTreeNode* Node, UBOOL bForget);
    // With multi-expand off, a node directly under the root first collapses its siblings.
    void SetExpandedNode(NCXMLTreeNode* Node, UBOOL bExpanded);
    // The node whose hit rectangle holds the point, else one of its expanded descendants.
    NCXMLTreeNode* HitTest(INT X, INT Y, NCXMLTreeNode* Node) const;
    // Zeroes the hit rectangles of every descendant, so hidden nodes cannot be hit.
    void SetChildHidden(NCXMLTreeNode* Node);
    void CopyNodeFromInfo(NCXMLTreeNode* Node, const FXMLTreeNodeInfo& Info);
    void SetNodeItemText(NCXMLTreeNode* Node, INT Key, const FString& Text);
    void SetNodeItemTexture(NCXMLTreeNode* Node, INT Key, const FString& TextureName, INT RegionWidth,
                            INT RegionHeight, INT Which);
    void InsertNodeItem(NCXMLTreeNode* Node, const FXMLTreeNodeItemInfo& Info);

    NCXMLTreeNode* GetRootNode() const { return m_pRoot; }
    NCXMLTreeNode* GetHoverNode() const { return m_pHover; }
    INT GetContentHeight() const { return m_nContentHeight; }
    INT GetNodeCount() const { return static_cast<INT>(m_NodeMap.size()); }
    INT GetSavedState(const FString& Path) const;
    void SetScrollOffset(INT Offset) { m_nScrollOffset = Offset; }
    INT GetScrollOffset() const { return m_nScrollOffset; }
    void SetVisibleHeight(INT Height) { m_nVisibleHeight = Height; }
    void SetSaveExpandedNode(UBOOL bSave) { m_bSaveExpanded = bSave; }
    UBOOL GetSaveExpandedNode() const { return m_bSaveExpanded; }
    void SetMultiExpand(UBOOL bMulti) { m_bMultiExpand = bMulti; }
    UBOOL GetMultiExpand() const { return m_bMultiExpand; }

    // Draws the node, its row and its expanded children at (X, Y); the height used.
    virtual INT DrawTreeNode(NCGDevice* Device, NCXMLTreeNode* Node, INT X, INT Y);

    INT DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam) override;
    // Deletes every node; the remembered states stay.
    void Clear() override;
    // The focus goes to the control.
    void SetFocus() override;
    // The nodes go with the tree, registered or not.
    void Destroy() override;
    INT OnDestroy() override;
    INT OnPaint(NCGDevice* Device) override;
    INT OnPostPaint(NCGDevice* Device) override;
    // The hovered node's tooltip: its item's, built by the tooltip manager with the tooltip type
    // of the tree's parent window, or the node's own; null when there is none to show.
    TooltipInfo* GetHoverTooltipInfo();
    INT OnMouseMove(WPARAM wParam, LPARAM Point) override;
    INT OnLButtonDown(WPARAM wParam, LPARAM Point) override;
    INT OnRButtonDown(WPARAM wParam, LPARAM Point) override;
    INT OnLButtonDblClick(WPARAM wParam, LPARAM Point) override;

private:
    struct FRowLayout;

    void DeleteNodeFromMap(NCXMLTreeNode* Node);
    void DrawBackground(NCGDevice* Device, const NCXMLTreeNode* Node, INT RowY);
    void DrawButtonAndBar(NCGDevice* Device, const NCXMLTreeNode* Node, UBOOL bHovered, FRowLayout& Row);
    void DrawText(NCGDevice* Device, const NCXMLTreeNodeItem* Item, FRowLayout& Row);
    // The node under the point in mouse-message coordinates.
    NCXMLTreeNode* NodeAt(LPARAM Point) const;
    void RaiseDoubleClick(LPARAM Point);

    INT m_nContentHeight = 0;
    INT m_nScrollOffset = 0;
    INT m_nVisibleHeight = 0;
    UBOOL m_bSaveExpanded = 0;
    UBOOL m_bMultiExpand = 0;
    NCXMLTreeNode* m_pRoot = nullptr;
    // Roots replaced by a later root: no longer drawn, still in the node map, owned until Clear.
    TArray<NCXMLTreeNode*> m_FormerRoots;
    NCXMLTreeNode* m_pHover = nullptr;
    // Expanded states by path hash: they outlive their nodes, and paint records them row by row
    // without building paths.
    TMap<QWORD, INT> m_SavedStates;
    // Nodes by path hash; a lookup checks the node's path, so paths that share a hash stay apart.
    std::unordered_multimap<QWORD, NCXMLTreeNode*> m_NodeMap;
    UTexture* m_pBackTop = nullptr;
    UTexture* m_pBackMiddle = nullptr;
    UTexture* m_pBackBottom = nullptr;
    UTexture* m_pRowLine = nullptr;
    FLOAT m_fPointerX = -1.f;
    FLOAT m_fPointerY = -1.f;
};

class PANDREL_API NCXMLTreeCtrl : public NCScrollWnd
{
    DECLARE_SCRIPT_CLASS(NCXMLTreeCtrl, NCScrollWnd)

public:
    // Joins the paths of a node list.
    static constexpr const TCHAR* PathSeparator = TEXT("|");

    NCXMLTreeCtrl() = default;
    NCXMLTreeCtrl(UBOOL bSaveExpanded, UBOOL bMultiExpand);

    // The new node's path, or "" when nothing was inserted. An empty parent path, or on an empty
    // tree one that names no node, makes the root; with a root, a parent path that names no node
    // is reported and inserts nothing.
    FString InsertNode(const FString& ParentPath, const FXMLTreeNodeInfo& Info);
    void InsertNodeItem(const FString& Path, const FXMLTreeNodeItemInfo& Info);
    void SetNodeItemText(const FString& Path, INT Key, const FString& Text);
    void SetNodeItemTexture(const FString& Path, INT Key, const FString& TextureName, INT RegionWidth,
                            INT RegionHeight, INT Which);
    void SetExpandedNode(const FString& Path, UBOOL bExpanded);
    UBOOL IsExpandedNode(const FString& Path) const;
    UBOOL IsNodeNameExist(const FString& Path) const;
    FString GetChildNode(const FString& Path) const;
    FString GetExpandedNode(const FString& Path) const;
    FString GetParentNode(const FString& Path) const;
    UBOOL DeleteNode(const FString& Path);
    void SetSaveExpandedNode(UBOOL bSave);
    UBOOL GetSaveExpandedNode() const { return m_bSaveExpanded; }
    void SetMultiExpand(UBOOL bMulti);
    UBOOL GetMultiExpand() const { return m_bMultiExpand; }
    NCXMLTree* GetTree() const { return m_pTree; }

    INT DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam) override;
    void Clear() override;
    INT OnDestroy() override;
    void CreateScriptHandle() override;
    void SetWindowSize(FLOAT Width, FLOAT Height) override;
    INT OnPaint(NCGDevice* Device) override;
    INT OnKeyDown(WPARAM Key, LPARAM lParam) override;
    INT OnCreate() override;
    // Scrolling is ignored while the control is disabled; the slider's position is the offset, to
    // the pixel.
    INT OnMouseWheel(WPARAM wParam, LPARAM lParam) override;
    INT OnUpBtnClick() override;
    INT OnDownBtnClick() override;
    INT OnScrollMove(INT SliderPosition) override;
    // The tree window follows every scroll step.
    void OnScrolled() override;

private:
    // The paths of the node's children (only the expanded ones with bExpandedOnly) joined.
    FString JoinChildPaths(const FString& Path, UBOOL bExpandedOnly) const;

    NCXMLTree* m_pTree = nullptr;
    UBOOL m_bSaveExpanded = 0;
    UBOOL m_bMultiExpand = 0;
};
