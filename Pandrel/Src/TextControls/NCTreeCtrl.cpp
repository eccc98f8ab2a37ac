// NCTVItem, NCTree and NCTreeCtrl: the plain tree's items, drawing, pointing and scrolling.
#include "TextControls/NCTreeCtrl.h"

#include "Texture.h"
#include "TreeCtrlScrolling.h"
#include "Window/NCGDevice.h"

// Draws an indented tree of named items and turns mouse input into a hover, a selection and opened
// or closed branches. NCTree owns the items from m_pRoot down and lays them out while painting:
// DrawItem stores each drawn item's rectangles and HitTest later answers from them, so the pointer
// works on the latest painted layout. NCTreeCtrl is the scrolling frame around it, which creates
// the tree window in OnCreate and reads its measured content height back when painting. Item
// rectangles are relative to the tree window, so moving that window leaves them valid.
IMPLEMENT_SCRIPT_CLASS(NCTree)
IMPLEMENT_SCRIPT_CLASS(NCTreeCtrl)

namespace
{
// Added to the icon height to get the row step: icons 16 high put rows 20 apart.
constexpr INT TreeItemRowGap = 4;
constexpr INT TreeChildIndent = 3;
constexpr INT TreeNameGap = 3;
// The first part of the selection bar stops this far short of the text width and a 32 wide end
// piece follows. For a text width of 200 the first part is 151 wide and the bar ends at 183.
constexpr INT TreeSelectionShort = 49;
constexpr INT TreeContentMargin = 21;

// Gives the point in the space DrawItem uses for item rectangles: 130, 90 on a window at 100, 40
// becomes 30, 50.
NCPoint TreePointOf(const NCWnd* Wnd, LPARAM Point)
{
    const FLOAT X = static_cast<FLOAT>(PointLParamX(Point));
    const FLOAT Y = static_cast<FLOAT>(PointLParamY(Point));
    const NCRect Rect = const_cast<NCWnd*>(Wnd)->GetWindowRect();
    return NCPoint{X - Rect.X, Y - Rect.Y};
}

// The left and top edges count as inside, the right and bottom as outside, so two touching
// rectangles never both hold a point and one of zero size holds none.
UBOOL TreeRectHolds(const NCRect& Rect, FLOAT X, FLOAT Y)
{
    return X >= Rect.X && X < Rect.X + Rect.Width && Y >= Rect.Y && Y < Rect.Y + Rect.Height;
}
}

// NCTVItem.

NCTVItem::~NCTVItem()
{
    // Each child's destructor does the same, so the whole branch goes. The parent's Children is
    // not touched here; DeleteChildItem takes the entry out first.
    for (NCTVItem* Child : Children)
        delete Child;
    Children.Empty();
}

// Parent, Children and the selected, expanded and visible flags are not copied and stay as a new
// item has them. The template remains the caller's. A field added to the item must be added here
// too if inserted items are to carry it.
NCTVItem* NCTVItem::CopyOf(const NCTVItem& Template)
{
    NCTVItem* Item = new NCTVItem;
    for (INT Index = 0; Index < 3; ++Index)
        Item->Data[Index] = Template.Data[Index];
    Item->Name = Template.Name;
    Item->LongText = Template.LongText;
    Item->Text1 = Template.Text1;
    Item->Text2 = Template.Text2;
    Item->TextRect = Template.TextRect;
    Item->IconRect = Template.IconRect;
    Item->ButtonRect = Template.ButtonRect;
    Item->Indent = Template.Indent;
    Item->CollapsedButtonOffset = Template.CollapsedButtonOffset;
    Item->Reserved = Template.Reserved;
    Item->bCenterOnIcon = Template.bCenterOnIcon;
    Item->Icon = Template.Icon;
    Item->ExpandedButton = Template.ExpandedButton;
    Item->CollapsedButton = Template.CollapsedButton;
    return Item;
}

// Child must be a direct child; with any other pointer nothing is removed or freed.
void NCTVItem::DeleteChildItem(NCTVItem* Child)
{
    const INT Index = Children.FindItemIndex(Child);
    if (Index == INDEX_NONE)
        return;
    Children.Remove(Index);
    delete Child;
}

// NCTree.

NCTree::NCTree()
{
    m_pSelectTexture = NCObject::LoadTexture(TEXT("QvUI_CH3.ListCtrl.TextSelect"), 1);
    m_pSelectTexture2 = NCObject::LoadTexture(TEXT("QvUI_CH3.ListCtrl.TextSelect2"), 1);
}

NCTVItem* NCTree::InsertItem(const NCTVItem* Template, NCTVItem* Parent)
{
    guard(NCTree::InsertItem);
    // There is one root at a time: an insert without a parent succeeds only while the tree is
    // empty.
    if (!Template || (!Parent && m_pRoot))
        return nullptr;
    NCTVItem* Item = NCTVItem::CopyOf(*Template);
    if (Parent)
    {
        Item->Parent = Parent;
        Parent->Children.AddItem(Item);
    }
    else
    {
        m_pRoot = Item;
    }
    return Item;
    unguard;
}

// An item holds itself, and a null Item gives 0, so DeleteItem can pass an unset selection or
// hover.
UBOOL NCTree::Holds(const NCTVItem* Ancestor, const NCTVItem* Item) const
{
    for (; Item; Item = Item->Parent)
    {
        if (Item == Ancestor)
            return 1;
    }
    return 0;
}

void NCTree::DeleteItem(NCTVItem* Item)
{
    guard(NCTree::DeleteItem);
    if (!Item)
        return;
    // The selection and hover may lie anywhere in the branch. They are checked before the delete
    // because Holds walks Parent links that are about to be freed.
    if (Holds(Item, m_pSelected))
        m_pSelected = nullptr;
    if (Holds(Item, m_pHover))
        m_pHover = nullptr;
    if (Item->Parent)
    {
        Item->Parent->DeleteChildItem(Item);
        return;
    }
    if (Item == m_pRoot)
        m_pRoot = nullptr;
    delete Item;
    unguard;
}

void NCTree::DeleteAllItems()
{
    guard(NCTree::DeleteAllItems);
    DeleteItem(m_pRoot);
    m_pSelected = m_pHover = nullptr;
    unguard;
}

// Returns the height of the row plus its open descendants, which the caller adds up to place the
// next row. With icons 16 high a leaf returns 20; an open item with two leaves draws them at Y +
// 20 and Y + 40 and returns 60.
INT NCTree::DrawItem(NCGDevice* Device, NCTVItem* Item, INT X, INT Y)
{
    guard(NCTree::DrawItem);
    const INT ButtonWidth = static_cast<INT>(Item->ButtonRect.Width);
    const INT ButtonHeight = static_cast<INT>(Item->ButtonRect.Height);
    if (Item->bExpanded && Item->ExpandedButton)
        Device->DrawTexture(X, Y, ButtonWidth, ButtonHeight, 0, 0, ButtonWidth, ButtonHeight, Item->ExpandedButton,
                            static_cast<BYTE>(255), 0);
    else if (!Item->bExpanded && Item->CollapsedButton)
        Device->DrawTexture(X, Y + Item->CollapsedButtonOffset, ButtonWidth, ButtonHeight, 0, 0, ButtonWidth,
                            ButtonHeight, Item->CollapsedButton, static_cast<BYTE>(255), 0);
    // HitTest reads these positions; the widths and heights still come from the template.
    Item->ButtonRect.X = static_cast<FLOAT>(X);
    Item->ButtonRect.Y = static_cast<FLOAT>(Y);

    const INT IconX = X + ButtonWidth + Item->Indent;
    const INT TextWidth = static_cast<INT>(Item->TextRect.Width);
    const INT TextHeight = static_cast<INT>(Item->TextRect.Height);
    if (Item->bSelected)
    {
        Device->DrawStretchedTexture(IconX, Y, TextWidth - TreeSelectionShort, TextHeight, 0, 0, 16, 13,
                                     m_pSelectTexture, 255);
        Device->DrawStretchedTexture(IconX + TextWidth - TreeSelectionShort, Y, 32, TextHeight, 0, 0, 32, 13,
                                     m_pSelectTexture2, 255);
    }
    const INT IconWidth = static_cast<INT>(Item->IconRect.Width);
    const INT IconHeight = static_cast<INT>(Item->IconRect.Height);
    if (Item->Icon)
        Device->DrawTexture(IconX, Y, IconWidth, IconHeight, 0, 0, IconWidth, IconHeight, Item->Icon,
                            static_cast<BYTE>(255), 0);
    Item->IconRect.X = Item->TextRect.X = static_cast<FLOAT>(IconX);
    Item->IconRect.Y = Item->TextRect.Y = static_cast<FLOAT>(Y);

    FTextSize Letter;
    NCGDevice::GetTextSizeTTF(TEXT("A"), Letter, GetFontDrawInfo(), 0, 0, nullptr, 0);
    // The height of one letter stands for all names, so they align whatever their letters. A 16
    // high icon and a letter 10 high put the name at Y + 1 + 3.
    const INT CentreOn = Item->bCenterOnIcon ? IconHeight : ButtonHeight;
    const INT NameY = Y + 1 + (CentreOn - static_cast<INT>(Letter.Height)) / 2;
    Device->DrawTextTTF(IconX + IconWidth + TreeNameGap, NameY, *Item->Name, GetFontDrawInfo(), 0, 0, nullptr, 255,
                        nullptr);

    INT Row = IconHeight + TreeItemRowGap;
    for (NCTVItem* Child : Item->Children)
    {
        if (Item->bExpanded)
            Row += DrawItem(Device, Child, X + ButtonWidth + TreeChildIndent, Y + Row);
        else
            Child->bVisible = 0;
    }
    return Row;
    unguard;
}

// An item is tried before its children, and a hidden or closed one ends the search of its branch.
// The button and text rectangles count, the icon rectangle is not consulted.
NCTVItem* NCTree::HitTest(NCTVItem* Item, FLOAT X, FLOAT Y) const
{
    if (!Item || !Item->bVisible)
        return nullptr;
    if (TreeRectHolds(Item->ButtonRect, X, Y) || TreeRectHolds(Item->TextRect, X, Y))
        return Item;
    if (!Item->bExpanded)
        return nullptr;
    for (NCTVItem* Child : Item->Children)
    {
        if (NCTVItem* Hit = HitTest(Child, X, Y))
            return Hit;
    }
    return nullptr;
}

INT NCTree::OnPaint(NCGDevice* Device)
{
    guard(NCTree::OnPaint);
    Device->SetOrg(m_fX, m_fY);
    NCWnd* Parent = Cast<NCWnd>(GetParentWnd());
    // The tree window is sized to its whole content below and can be taller than its parent, so
    // the parent's rectangle bounds the drawing.
    Device->SetClip(Parent ? Parent->GetWindowRect() : GetWindowRect());
    if (m_pRoot)
    {
        m_nContentHeight = DrawItem(Device, m_pRoot, 0, 0);
        NCWnd::SetWindowSize(m_fWidth, static_cast<FLOAT>(m_nContentHeight));
    }
    else
    {
        m_nContentHeight = 0;
    }
    Device->Flush();
    Device->SetOrg(0.f, 0.f);
    return 1;
    unguard;
}

INT NCTree::OnMouseMove(WPARAM, LPARAM Point)
{
    guard(NCTree::OnMouseMove);
    NCWnd* Parent = Cast<NCWnd>(GetParentWnd());
    // Rows scrolled out of the parent's rectangle still have rectangles of their own; this test
    // keeps them from becoming the hover.
    const NCRect Band = Parent ? Parent->GetWindowRect() : GetWindowRect();
    const FLOAT ScreenX = static_cast<FLOAT>(PointLParamX(Point));
    const FLOAT ScreenY = static_cast<FLOAT>(PointLParamY(Point));
    const NCPoint At = TreePointOf(this, Point);
    m_pHover = TreeRectHolds(Band, ScreenX, ScreenY) ? HitTest(m_pRoot, At.X, At.Y) : nullptr;
    return 0;
    unguard;
}

// A press on the button or the text both selects the item and toggles it. A press that hits
// nothing keeps the old selection.
INT NCTree::OnLButtonDown(WPARAM, LPARAM Point)
{
    guard(NCTree::OnLButtonDown);
    const NCPoint At = TreePointOf(this, Point);
    NCTVItem* Hit = HitTest(m_pRoot, At.X, At.Y);
    if (!Hit)
        return 1;
    if (m_pSelected)
        m_pSelected->bSelected = 0;
    m_pSelected = Hit;
    Hit->bSelected = 1;
    Hit->bExpanded = !Hit->bExpanded;
    // DrawItem clears bVisible but does not set it, so opening must set it here; otherwise the
    // children would be drawn but not hit.
    for (NCTVItem* Child : Hit->Children)
        Child->bVisible = Hit->bExpanded;
    return 1;
    unguard;
}

INT NCTree::OnDestroy()
{
    guard(NCTree::OnDestroy);
    const INT Result = NControl::OnDestroy();
    DeleteAllItems();
    return Result;
    unguard;
}

void NCTree::Destroy()
{
    guard(NCTree::Destroy);
    // May run as well as OnDestroy: with no root left, DeleteAllItems has nothing to free.
    DeleteAllItems();
    NControl::Destroy();
    unguard;
}

INT NCTree::DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam)
{
    return NCWnd::DispatchWndMsg(Msg, wParam, lParam);
}

// NCTreeCtrl.

INT NCTreeCtrl::OnCreate()
{
    guard(NCTreeCtrl::OnCreate);
    NCScrollWnd::OnCreate();
    m_pTree = TreeCtrlScrolling::AddTreeWindow(this, new NCTree, NCWS_Shown);
    return 1;
    unguard;
}

INT NCTreeCtrl::OnDestroy()
{
    guard(NCTreeCtrl::OnDestroy);
    // Dropped before the base class runs, so a later Clear or OnPaint skips the tree.
    m_pTree = nullptr;
    return NCScrollWnd::OnDestroy();
    unguard;
}

void NCTreeCtrl::OnScrolled()
{
    TreeCtrlScrolling::FollowScroll(this, m_pTree);
}

void NCTreeCtrl::Clear()
{
    guard(NCTreeCtrl::Clear);
    if (!m_pTree)
        return;
    m_pTree->DeleteAllItems();
    SetMaxHeight(0);
    ScrollTo(0.f, 1);
    // The distance that brings the tree's top back to the control's: a control at 100 and a tree
    // scrolled to 60 give 40.
    m_pTree->MoveWindow(0.f, m_fY - m_pTree->GetWindowRect().Y, 0.f);
    m_pTree->SetScrollOffset(0);
    unguard;
}

INT NCTreeCtrl::OnPaint(NCGDevice* Device)
{
    guard(NCTreeCtrl::OnPaint);
    Device->SetClip(GetWindowRect());
    // The height is the one the tree measured in its own latest OnPaint, so opening a branch
    // changes the range once the tree has painted.
    if (m_pTree)
        SetMaxHeight2(m_pTree->GetContentHeight() + TreeContentMargin);
    return 1;
    unguard;
}

INT NCTreeCtrl::OnScrollMove(INT SliderPosition)
{
    guard(NCTreeCtrl::OnScrollMove);
    // Scroll offsets run opposite to the slider: position 120 asks for offset -120, which
    // ClampOffset then limits.
    ScrollTo(ClampOffset(static_cast<FLOAT>(-SliderPosition)), 0);
    return 1;
    unguard;
}

INT NCTreeCtrl::DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam)
{
    return NCScrollWnd::DispatchWndMsg(Msg, wParam, lParam);
}
