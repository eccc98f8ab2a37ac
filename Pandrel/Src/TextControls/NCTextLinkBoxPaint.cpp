// NCTextLinkBox: painting the title over its lines, the item icon after its end, the character
// icon before it, and the line rectangles that hit testing uses.
#include "TextControls/NCTextLinkBox.h"

#include "Texture.h"
#include "Console/NConsoleWnd.h"
#include "GameEngine.h"
#include "GameData/NServerItemManager.h"
#include "ItemWindows/NCItem.h"
#include "Window/NCTooltip.h"
#include "Window/NCTooltipManager.h"
#include "Window/NCGDevice.h"
#include "Window/NWndUtil.h"

#include <algorithm>

namespace
{
constexpr BYTE LinkBoxAlpha = 255;
constexpr const TCHAR* ItemInfoIcon = TEXT("QvUI_CT1.ChatWindow_Df_ItemInfoIcon");
constexpr const TCHAR* ItemInfoIconOver = TEXT("QvUI_CT1.ChatWindow_Df_ItemInfoIcon_Over");
// The outline of the line rectangles when the host shows window boxes at level 2.
constexpr DWORD LineRectOutline = 0xFF00FF00;
constexpr INT ShowLineRectsLevel = 2;

NCRect Intersection(const NCRect& A, const NCRect& B)
{
    const FLOAT Left = std::max(A.X, B.X);
    const FLOAT Top = std::max(A.Y, B.Y);
    const FLOAT Right = std::min(A.X + A.Width, B.X + B.Width);
    const FLOAT Bottom = std::min(A.Y + A.Height, B.Y + B.Height);
    return NCRect{Left, Top, std::max(Right - Left, 0.f), std::max(Bottom - Top, 0.f)};
}

void DrawIcon(NCGDevice* Device, INT X, INT Y, INT Extent, UTexture* Texture)
{
    Device->DrawTexture(X, Y, Extent, Extent, 0, 0, Extent, Extent, Texture, LinkBoxAlpha, 0);
}

// Where an item tooltip is shown (on the screen): the title's last line, or the box.
NCRect LinkBoxTooltipRect(NCTextLinkBox& Box)
{
    const NCRect BoxRect = Box.GetWindowRect();
    if (Box.GetLineRects().Num() == 0)
        return BoxRect;
    const NCRect& Last = Box.GetLineRects().Last();
    return NCRect{BoxRect.X + Last.X, BoxRect.Y + Last.Y, Last.Width, Last.Height};
}

void DrawTooltipAt(NCGDevice* Device, NCTooltip* Tooltip, const TooltipInfo* Info, const NCRect& Rect)
{
    Tooltip->DrawTooltip(Device, Info, 0.f, 0.f, Rect.X, Rect.Y, Rect.Width, Rect.Height);
}
}

INT NCTextLinkBox::GetLineHeight()
{
    const FONTID Font = GetFontDrawInfo()->Font;
    UGameEngine* Engine = GConsoleWnd ? GConsoleWnd->GetEngine() : nullptr;
    if (!Font.IsValid() || !Engine)
        return DefaultLineHeight;
    const UFontManager* Fonts = Engine->GetFontManager();
    return Fonts->GetHeight(Font) + Fonts->GetLineGap(Font);
}

void NCTextLinkBox::BuildLineRects(INT LineBreaks, INT End, INT LineHeight)
{
    m_LineRects.Empty();
    for (INT Line = 0; Line <= LineBreaks && LineBreaks > 0; ++Line)
    {
        NCRect Rect;
        Rect.X = static_cast<FLOAT>(Line == 0 ? 0 : m_iLineStartDistance);
        Rect.Y = static_cast<FLOAT>(Line * LineHeight);
        if (Line == 0)
            Rect.Width = static_cast<FLOAT>(m_iWrapWidth + m_iLineStartDistance);
        else
            Rect.Width = static_cast<FLOAT>(Line == LineBreaks ? End : m_iWrapWidth);
        Rect.Height = static_cast<FLOAT>(LineHeight);
        m_LineRects.AddItem(Rect);
    }
}

INT NCTextLinkBox::OnPaint(NCGDevice* Device)
{
    guard(NCTextLinkBox::OnPaint);
    Device->SetOrg(m_fX, m_fY);
    NCRect Clip = GetWindowRect();
    if (NCWnd* Parent = Cast<NCWnd>(GetParentWnd()))
        Clip = Intersection(Clip, Parent->GetClipRect());
    Device->SetClip(Clip);
    const INT LineHeight = GetLineHeight();
    const UBOOL bUserIcon = IsUserIconShowable();
    const INT IconRoom = bUserIcon ? UserIconExtent : 0;
    // The title starts at the box's left edge (after the user icon); wrapped lines start where the
    // parent's line starts, m_iLineStartDistance from that edge.
    INT LineBreaks = 0;
    const INT Drawn = Device->DrawTextTTF(m_iLineStartDistance, 0, *m_Text, GetFontDrawInfo(), m_iWrapWidth,
                                          IconRoom - m_iLineStartDistance, nullptr, LinkBoxAlpha, &LineBreaks);
    // The end of the last line: from the box's edge on the first line, from the line start after.
    INT End = LineBreaks > 0 ? Drawn : Drawn + m_iLineStartDistance;
    const UBOOL bItemIcon = m_bEndShown && IsItemType();
    if (bItemIcon)
    {
        const INT LineEnd = End - (LineBreaks > 0 ? 0 : m_iLineStartDistance);
        if (m_iWrapWidth > 0 && LineEnd + ItemIconExtent > m_iWrapWidth)
        {
            End = ItemIconExtent;
            ++LineBreaks;
        }
        else
            End += ItemIconExtent;
    }
    if (m_bRectsPending)
    {
        BuildLineRects(LineBreaks, End, LineHeight);
        m_bRectsPending = 0;
    }
    const UBOOL bHovered = IsMouseOver();
    if (bItemIcon)
    {
        const UBOOL bIconHovered = bHovered && IsCursorOnIcon(NCPoint{m_fLastPointerX, m_fLastPointerY});
        UTexture* Icon = NCObject::LoadTexture(bIconHovered ? ItemInfoIconOver : ItemInfoIcon, 1);
        if (m_iWrapWidth < 1)
            DrawIcon(Device, static_cast<INT>(m_fWidth) - ItemIconExtent, 1, ItemIconExtent, Icon);
        else
            DrawIcon(Device, End - ItemIconExtent + (LineBreaks > 0 ? m_iLineStartDistance : 0),
                     LineBreaks * LineHeight + 1, ItemIconExtent, Icon);
    }
    else if (bUserIcon)
        DrawUserIcon(Device, bHovered);
    Device->Flush();
    Device->SetOrg(0.f, 0.f);
    if (GQvShowWindowBox == ShowLineRectsLevel)
    {
        for (const NCRect& Rect : m_LineRects)
            Device->DrawBox(static_cast<INT>(m_fX + Rect.X), static_cast<INT>(m_fY + Rect.Y), static_cast<INT>(Rect.Width),
                            static_cast<INT>(Rect.Height), FColor::FromDWORD(LineRectOutline));
    }
    return 1;
    unguard;
}

void NCTextLinkBox::DrawUserIcon(NCGDevice* Device, UBOOL bHovered)
{
    if (UTexture* Plate = GetUserPlate(bHovered))
        DrawIcon(Device, 0, 1, UserIconExtent, Plate);
    DrawIcon(Device, 0, 1, UserIconExtent, GetUserIcon());
}

// While its icon was clicked, an item link shows the tooltip of its item: a held item as the
// server described it (nothing before the server answered), a kind of item its own; at the title's
// last line, or at the box. A character link's box shows the tooltip prepared for it.
INT NCTextLinkBox::OnPostPaint(NCGDevice* Device)
{
    guard(NCTextLinkBox::OnPostPaint);
    m_pTooltipItem = nullptr;
    NCTooltip* Tooltip = GetTooltip();
    if (m_bItemTooltip && IsItemType())
    {
        m_pTooltipItem =
            m_iType == TLT_HeldItem ? NServerItemManager::GetObjPtr()->GetServerItemData(m_iID) : m_pOwnItem;
        NCTooltipManager* Manager = GConsoleWnd ? GConsoleWnd->GetTooltipManager() : nullptr;
        if (!m_pTooltipItem || !Manager)
            return 1;
        Manager->MakeTooltipInfo(m_pTooltipItem, GetTooltipType(), nullptr, 0);
        if (Tooltip)
            DrawTooltipAt(Device, Tooltip, &m_pTooltipItem->Tooltip, LinkBoxTooltipRect(*this));
    }
    else if (IsUserIconShowable() && Tooltip)
        DrawTooltipAt(Device, Tooltip, Tooltip->GetTooltipInfo(), GetWindowRect());
    return 1;
    unguard;
}
