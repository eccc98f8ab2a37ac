// NCXMLTree: laying out and drawing the nodes, the paint pass and the node tooltips.
#include "TextControls/NCXMLTreeCtrl.h"

#include "Canvas.h"
#include "ItemData.h"
#include "Console/NConsoleWnd.h"
#include "ItemWindows/NCItem.h"
#include "Window/NCTooltipManager.h"
#include "Window/NCGDevice.h"
#include "Window/NCTooltip.h"
#include "Window/NWndUtil.h"
#include "Window/TooltipInfo.h"

#include <algorithm>

namespace
{
// Height of the strips that close the node background at top and bottom; the middle texture is
// stretched over whatever lies between them.
constexpr INT XMLTreeBackCap = 8;
constexpr INT XMLTreeRowLineRegionWidth = 8;
constexpr INT XMLTreeRowLineRegionHeight = 15;
constexpr INT XMLTreeRightMargin = 2;
constexpr INT XMLTreeTextMargin = 5;
constexpr INT XMLTreeCentred = 2;
constexpr BYTE XMLTreeOpaque = 255;

// Indexes into a node's BarValues, in the order the numbers are stored there. Moving or inserting
// a name changes which stored number each draw call reads.
enum EXMLTreeBarValue : INT
{
    BAR_OffsetX,
    BAR_OffsetY,
    BAR_Height,
    BAR_EndWidth,
    BAR_RegionWidth,
    BAR_RegionHeight,
    BAR_EndRegionWidth,
    BAR_EndRegionHeight,
};
}

// Where the row of a node being drawn stands.
struct NCXMLTree::FRowLayout
{
    // X0 and Y0 stay at the node's own corner while X and Y are the pen that moves from item to
    // item. RowHeight covers just the open row; closing a row folds it into Height.
    INT X0 = 0;
    INT Y0 = 0;
    INT X = 0;
    INT Y = 0;
    INT RowHeight = 0;
    INT RowWidth = 0;
    INT WidestX = 0;
    INT Height = 0;

    void Advance(INT Dx)
    {
        X += Dx;
        RowWidth += Dx;
    }
};

// The Hit fields are read before DrawTreeNode calls SetRect in this pass, because the background
// has to go under items that have not been measured yet.
void NCXMLTree::DrawBackground(NCGDevice* Device, const NCXMLTreeNode* Node, INT RowY)
{
    const INT X = Node->HitX + Node->BackOffsetX;
    const INT Y = Node->HitY + Node->BackOffsetY;
    const INT Height = Node->HitHeight - Node->OffsetY + Node->BackExtraHeight;
    if (Y <= 0)
        return;
    const INT Width = Node->BackWidth;
    // With Height 40 the top cap covers 0 to 8, the middle is stretched over the next 24 and the
    // bottom cap starts at 32.
    Device->DrawTexture(X, Y, Width, XMLTreeBackCap, 0, 0, Node->BackRegionWidth, XMLTreeBackCap, m_pBackTop,
                        XMLTreeOpaque, 0);
    Device->DrawTexture(X, Y + XMLTreeBackCap, Width, Height - 2 * XMLTreeBackCap, 0, 0, Node->BackRegionWidth,
                        XMLTreeBackCap, m_pBackMiddle, XMLTreeOpaque, 0);
    Device->DrawTexture(X, Y + Height - XMLTreeBackCap, Width, XMLTreeBackCap, 0, 0, Node->BackRegionWidth,
                        XMLTreeBackCap, m_pBackBottom, XMLTreeOpaque, 0);
    if (!Node->bRowLines || Node->RowLineSpacing <= 0)
        return;
    // Alternate rows get a band, beginning with the second. Height 100 with spacing 20 gives five
    // rows, so rows 1 and 3 are drawn, at RowY + 18 and RowY + 58.
    const INT Rows = Height / Node->RowLineSpacing;
    for (INT Row = 1; Row < Rows; Row += 2)
        Device->DrawTexture(X, RowY + Row * Node->RowLineSpacing - 2, Width, Node->RowLineSpacing, 0, 0,
                            XMLTreeRowLineRegionWidth, XMLTreeRowLineRegionHeight, m_pRowLine, XMLTreeOpaque, 0);
}

// The button moves the pen, so the first item starts to its right. The bar leaves the pen alone,
// and the items are drawn after it on the same row.
void NCXMLTree::DrawButtonAndBar(NCGDevice* Device, const NCXMLTreeNode* Node, UBOOL bHovered, FRowLayout& Row)
{
    if (Node->bHasButton)
    {
        // A node without a hover texture falls back to the plain one for its current state.
        UTexture* Button = Node->bExpanded
                               ? (bHovered && Node->ExpandedHoverButton ? Node->ExpandedHoverButton : Node->ExpandedButton)
                               : (bHovered && Node->CollapsedHoverButton ? Node->CollapsedHoverButton
                                                                         : Node->CollapsedButton);
        Device->DrawTexture(Row.X + Node->ButtonOffsetX, Row.Y + Node->ButtonOffsetY, Node->ButtonWidth,
                            Node->ButtonHeight, 0, 0, Node->ButtonWidth, Node->ButtonHeight, Button, XMLTreeOpaque, 0);
        Row.Advance(Node->ButtonOffsetX + Node->ButtonWidth);
        Row.RowHeight = std::max(Row.RowHeight, Node->ButtonOffsetY + Node->ButtonHeight);
    }
    if (!Node->bExpanded || !Node->BarTexture)
        return;
    const INT* Bar = Node->BarValues;
    const INT Left = Row.X + Bar[BAR_OffsetX];
    // Room is left for the end piece if there is one: in a control 300 wide with BAR_EndWidth 10,
    // the stretched part stops at 288.
    const INT Right = static_cast<INT>(m_fWidth) - XMLTreeRightMargin - (Node->BarEndTexture ? Bar[BAR_EndWidth] : 0);
    Device->DrawTexture(Left, Row.Y + Bar[BAR_OffsetY], Right - Left, Bar[BAR_Height], 0, 0, Bar[BAR_RegionWidth],
                        Bar[BAR_RegionHeight], Node->BarTexture, XMLTreeOpaque, 0);
    if (Node->BarEndTexture)
        Device->DrawTexture(static_cast<INT>(m_fWidth) - XMLTreeRightMargin - Bar[BAR_EndWidth] + Bar[BAR_OffsetX],
                            Row.Y + Bar[BAR_OffsetY], Bar[BAR_EndWidth], Bar[BAR_Height], 0, 0,
                            Bar[BAR_EndRegionWidth], Bar[BAR_EndRegionHeight], Node->BarEndTexture, XMLTreeOpaque, 0);
}

void NCXMLTree::DrawText(NCGDevice* Device, const NCXMLTreeNodeItem* Item, FRowLayout& Row)
{
    FString Text = NWndUtil::GetNewLineString(Item->Text);
    // A copy, so setting this item's colour does not change the font the control shares between
    // items.
    FontDrawInfo Font = *GetFontDrawInfo();
    Font.Color = static_cast<DWORD>(Item->TextColor);
    INT TextY = Row.Y + Item->OffsetY;
    INT WrapWidth = 0;
    if (!Item->bOneLine)
    {
        // Wrapping starts from the pen, not from the node's left edge, so text after a button or
        // picture gets just the space that remains.
        WrapWidth = static_cast<INT>(m_fWidth) - Row.X - XMLTreeTextMargin;
        if (Item->MaxWidth > 0)
            WrapWidth = std::min(WrapWidth, Item->MaxWidth);
        if (Item->Height > 0 && Device->GetCanvas())
            Text = NWndUtil::EllipsisStringMultiline(Text, WrapWidth, Item->Height, &Font, *Device->GetCanvas());
    }
    FTextSize Size;
    // Measured after the ellipsis step, since the size decides the centring, the pen and the row
    // height.
    NCGDevice::GetTextSizeTTF(*Text, Size, &Font, WrapWidth, 0, nullptr, 0);
    const INT TextHeight = static_cast<INT>(Size.Height);
    // Height 30 with text 12 high moves the text down by 9. Text taller than the item stays at the
    // top instead of moving up out of its row.
    if (Item->VerticalAlign == XMLTreeCentred && Item->Height - TextHeight >= 0)
        TextY += (Item->Height - TextHeight) / 2;
    Device->DrawTextTTF(Row.X, TextY, *Text, &Font, WrapWidth, 0, nullptr, XMLTreeOpaque, nullptr);
    Row.X += static_cast<INT>(Size.Width);
    Row.WidestX = std::max(Row.WidestX, Row.X);
    Row.RowWidth = std::max(Row.RowWidth, Row.X - Row.X0);
    Row.RowHeight = std::max(Row.RowHeight, TextHeight + Item->OffsetY);
}

// Lays out and draws one node in a single pass, then its children below it when it is expanded.
// Returns the height used, which the caller adds up to place the next sibling.
INT NCXMLTree::DrawTreeNode(NCGDevice* Device, NCXMLTreeNode* Node, INT X, INT Y)
{
    guard(NCXMLTree::DrawTreeNode);
    // Hover is tested against the rectangle stored before this pass, because the new one is known
    // only after the items are laid out.
    const NCRect Last = Node->GetRect();
    const UBOOL bHovered = m_fPointerX >= Last.X && m_fPointerX < Last.X + Last.Width && m_fPointerY >= Last.Y &&
                           m_fPointerY < Last.Y + Last.Height;
    if (bHovered)
        SetCapture();
    else
        ReleaseCapture();

    FRowLayout Row;
    Row.X0 = Row.X = X + Node->OffsetX;
    Row.Y0 = Row.Y = Y + Node->OffsetY;
    if (Node->bBackground)
        DrawBackground(Device, Node, Row.Y0);
    DrawButtonAndBar(Device, Node, bHovered, Row);

    UBOOL bHitFixed = 0;
    for (const NCXMLTreeNodeItem* Item : Node->Items)
    {
        // The first item with this flag freezes the clickable area at what was laid out before it;
        // later flags are ignored. If no row has been closed yet, Height is still 0 and the open
        // row's height is used.
        if (Item->bEndsHitArea && !bHitFixed)
        {
            bHitFixed = 1;
            Node->SetRect(Row.X0, Row.Y0, std::max(0, Row.WidestX - Row.X0),
                          Row.Height != 0 ? Row.Height : Row.RowHeight);
        }
        // A new line and a spacer both close the open row first. After a row 14 high, a spacer of
        // 6 therefore moves the pen down by 20.
        if (Item->bNewLine || Item->Kind == NCXMLTreeNodeItem::KIND_Spacer)
        {
            Row.Y += Row.RowHeight;
            Row.Height += Row.RowHeight;
            Row.X = Row.X0 + Item->OffsetX;
            Row.RowHeight = Row.RowWidth = 0;
        }
        else
        {
            Row.Advance(Item->OffsetX);
        }
        switch (Item->Kind)
        {
        case NCXMLTreeNodeItem::KIND_Spacer:
            Row.Height += Item->SpacerHeight;
            Row.Y += Item->SpacerHeight;
            Row.X = Row.X0;
            break;
        case NCXMLTreeNodeItem::KIND_Text:
            DrawText(Device, Item, Row);
            break;
        case NCXMLTreeNodeItem::KIND_Texture:
        {
            // Hover wins over the expanded state, which wins over the ordinary texture.
            UTexture* Texture = bHovered && Item->HoverTexture ? Item->HoverTexture
                                : Node->bExpanded && Item->ExpandedTexture ? Item->ExpandedTexture
                                                                           : Item->Texture;
            Device->DrawTexture(Row.X, Row.Y + Item->OffsetY, Item->TextureWidth, Item->TextureHeight, 0, 0,
                                Item->TextureRegionWidth, Item->TextureRegionHeight, Texture, XMLTreeOpaque, 0);
            Row.X += Item->TextureWidth;
            Row.RowHeight = std::max(Row.RowHeight, Item->TextureHeight + Item->OffsetY);
            break;
        }
        default:
            break;
        }
    }
    Row.WidestX = std::max(Row.WidestX, Row.RowWidth);
    // No item closes the last row, so its height is added here, before the children are placed
    // under it.
    Row.Height += Row.RowHeight;
    if (!bHitFixed)
        Node->SetRect(Row.X0, Row.Y0, std::max(0, Row.WidestX - Row.X0), std::max(0, Row.Height));
    if (m_bSaveExpanded)
        m_SavedStates.Set(Node->PathHash, Node->bExpanded);

    if (Node->bExpanded)
    {
        // Row.Height grows with each child: own rows of 20 and a first child of 16 put the second
        // child at Y0 + 36.
        for (NCXMLTreeNode* Child : Node->Children)
            Row.Height += DrawTreeNode(Device, Child, Row.X0, Row.Y0 + Row.Height);
    }
    else
    {
        SetChildHidden(Node);
    }
    // Assigned after the children, so where rectangles overlap a parent replaces its child, and a
    // later sibling an earlier one.
    if (bHovered)
        m_pHover = Node;
    // OffsetY is included because Y0 was moved down by it; without it the next sibling would
    // overlap this node.
    return Row.Height + Node->OffsetY;
    unguard;
}

INT NCXMLTree::OnPaint(NCGDevice* Device)
{
    guard(NCXMLTree::OnPaint);
    Device->SetOrg(m_fX, m_fY);
    // Nodes are placed in coordinates of the whole tree; the clip moves down with the scroll
    // offset to show one band of it.
    Device->SetClip(m_fX, m_fY + static_cast<FLOAT>(m_nScrollOffset), m_fWidth, static_cast<FLOAT>(m_nVisibleHeight));
    m_pHover = nullptr;
    // Nodes outside the band are walked too, since the window size set next needs the height of
    // the whole tree.
    m_nContentHeight = m_pRoot ? DrawTreeNode(Device, m_pRoot, 0, 0) : 0;
    NCWnd::SetWindowSize(m_fWidth, static_cast<FLOAT>(m_nContentHeight));
    Device->Flush();
    Device->SetOrg(0.f, 0.f);
    return 1;
    unguard;
}

// The node's own tooltip, at the pointer or at the node, while the pointer is in the shown band.
INT NCXMLTree::OnPostPaint(NCGDevice* Device)
{
    guard(NCXMLTree::OnPostPaint);
    const FLOAT Top = static_cast<FLOAT>(m_nScrollOffset);
    // The pointer is in tree coordinates as well: with offset 100 and visible height 200, it must
    // be from 100 up to but not including 300.
    if (!m_pHover || m_fPointerY < Top || m_fPointerY >= Top + static_cast<FLOAT>(m_nVisibleHeight))
        return 1;
    TooltipInfo* Info = GetHoverTooltipInfo();
    if (!Info || !Info->IsExistTooltipInfo())
        return 1;
    // A node with its own Tooltip gets here without GetHoverTooltipInfo having called
    // CreateTooltip, and m_pTooltip is used below.
    CreateTooltip();
    const NCRect Rect = GetWindowRect();
    const FLOAT X = m_pHover->bTooltipAtPointer ? m_fPointerX : static_cast<FLOAT>(m_pHover->HitX);
    const FLOAT Y = m_pHover->bTooltipAtPointer ? m_fPointerY : static_cast<FLOAT>(m_pHover->HitY);
    Device->SetOrg(Rect.X, Rect.Y);
    m_pTooltip->DrawTooltip(Device, Info, X, Y, Rect.X, Rect.Y, Rect.Width, Rect.Height);
    Device->Flush();
    Device->SetOrg(0.f, 0.f);
    return 1;
    unguard;
}

// Needs m_pHover to be set. Null means there is nothing to show, and OnPostPaint then draws no
// tooltip.
TooltipInfo* NCXMLTree::GetHoverTooltipInfo()
{
    guard(NCXMLTree::GetHoverTooltipInfo);
    if (m_pHover->TooltipItemClassID <= 0)
        return m_pHover->Tooltip;
    NCTooltipManager* Manager = GConsoleWnd ? GConsoleWnd->GetTooltipManager() : nullptr;
    const FQvItemDataBase* Row = GQvItemData ? GQvItemData->GetItemData(m_pHover->TooltipItemClassID) : nullptr;
    if (!Manager || !Row)
        return nullptr;
    // The item is built on the first hover and kept on the node, so later changes to the node's
    // class ID or count do not reach it. The tooltip info is made again on each call.
    if (!m_pHover->TooltipItem)
    {
        m_pHover->TooltipItem = new NCItem;
        NWndUtil::FillItemFromItemData(*m_pHover->TooltipItem, m_pHover->TooltipItemClassID, *Row);
        if (m_pHover->TooltipItemCount > 0)
            m_pHover->TooltipItem->ItemNum = m_pHover->TooltipItemCount;
    }
    CreateTooltip();
    NCWnd* Parent = Cast<NCWnd>(GetParentWnd());
    TooltipInfo* Info = m_pTooltip->GetTooltipInfo();
    Manager->MakeTooltipInfo(m_pHover->TooltipItem, Parent ? Parent->GetTooltipType() : FString(), Info, 0);
    return Info;
    unguard;
}
