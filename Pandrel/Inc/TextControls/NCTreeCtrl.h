// NCTreeCtrl: a scroll window holding one NCTree, a control that draws a tree of NCTVItem records.
// Each item has an expand button, an optional icon and a name, and shows its children indented
// below it while expanded. A click selects an item and toggles it; the wheel, the bar's buttons and
// its slider scroll the tree.
#pragma once

#include "Controls/NCScrollWnd.h"
#include "Window/NCGeometry.h"

class UTexture;

// One item of a plain tree. The data, texts and extra fields travel with a copy and are not read.
struct PANDREL_API NCTVItem
{
    DECLARE_GMALLOC_NEW

    NCTVItem() = default;
    NCTVItem(const NCTVItem&) = delete;
    NCTVItem& operator=(const NCTVItem&) = delete;
    // Deletes the children, depth first.
    ~NCTVItem();

    // A new item with the template's texts, rectangles, indent, offsets, flags and textures.
    static NCTVItem* CopyOf(const NCTVItem& Template);
    // Removes the child from the children and deletes it; nothing for another item.
    void DeleteChildItem(NCTVItem* Child);

    INT Data[3] = {};
    FString Name;
    FString LongText;
    FString Text1;
    FString Text2;
    NCRect TextRect;
    NCRect IconRect;
    NCRect ButtonRect;
    INT Indent = 0;
    INT CollapsedButtonOffset = 0;
    INT Reserved = 0;
    UBOOL bCenterOnIcon = 1;
    UTexture* Icon = nullptr;
    UTexture* ExpandedButton = nullptr;
    UTexture* CollapsedButton = nullptr;
    NCTVItem* Parent = nullptr;
    TArray<NCTVItem*> Children;
    UBOOL bExpanded = 0;
    UBOOL bFlag = 0;
    UBOOL bVisible = 1;
    UBOOL bSelected = 0;
};

class PANDREL_API NCTree : public NControl
{
    DECLARE_SCRIPT_CLASS(NCTree, NControl)

public:
    NCTree();

    // A copy of the template appended to the parent's children; without a parent the copy becomes
    // the root when there is none. Null for a null template or when a root exists already.
    virtual NCTVItem* InsertItem(const NCTVItem* Template, NCTVItem* Parent);
    virtual void DeleteAllItems();
    // Draws the item and its expanded children at (X, Y); the height used.
    virtual INT DrawItem(NCGDevice* Device, NCTVItem* Item, INT X, INT Y);
    // Deletes the item with its descendants and clears the tree's references into them.
    void DeleteItem(NCTVItem* Item);
    // The visible item whose button or text rectangle holds the point (tree coordinates).
    NCTVItem* HitTest(NCTVItem* Item, FLOAT X, FLOAT Y) const;

    NCTVItem* GetRootItem() const { return m_pRoot; }
    NCTVItem* GetSelectedItem() const { return m_pSelected; }
    NCTVItem* GetHoverItem() const { return m_pHover; }
    INT GetContentHeight() const { return m_nContentHeight; }
    INT GetScrollOffset() const { return m_nScrollOffset; }
    void SetScrollOffset(INT Offset) { m_nScrollOffset = Offset; }

    INT DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam) override;
    // The items go with the tree, registered or not.
    void Destroy() override;
    INT OnDestroy() override;
    INT OnPaint(NCGDevice* Device) override;
    INT OnMouseMove(WPARAM wParam, LPARAM Point) override;
    INT OnLButtonDown(WPARAM wParam, LPARAM Point) override;

private:
    UBOOL Holds(const NCTVItem* Ancestor, const NCTVItem* Item) const;

    NCTVItem* m_pRoot = nullptr;
    NCTVItem* m_pSelected = nullptr;
    NCTVItem* m_pHover = nullptr;
    INT m_nContentHeight = 0;
    INT m_nScrollOffset = 0;
    UTexture* m_pSelectTexture = nullptr;
    UTexture* m_pSelectTexture2 = nullptr;
};

class PANDREL_API NCTreeCtrl : public NCScrollWnd
{
    DECLARE_SCRIPT_CLASS(NCTreeCtrl, NCScrollWnd)

public:
    NCTreeCtrl() = default;

    NCTree* GetTree() const { return m_pTree; }

    INT DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam) override;
    // Deletes every item and brings the tree and the bar back to the top.
    void Clear() override;
    INT OnPaint(NCGDevice* Device) override;
    INT OnCreate() override;
    INT OnDestroy() override;
    // The slider's position is the offset, to the pixel.
    INT OnScrollMove(INT SliderPosition) override;
    // The tree window follows every scroll step.
    void OnScrolled() override;

private:
    NCTree* m_pTree = nullptr;
};
