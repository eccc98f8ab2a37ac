// NCButton: painting. The state texture is mapped one texel to one pixel from the window's crop
// offsets; icon and caption form one group placed by the content alignment.
#include "Controls/NCButton.h"

#include "Controls/NCFrameCtrl.h"
#include "Controls/NCFrameWnd.h"
#include "Window/NCGDevice.h"
#include "Console/NConsoleWnd.h"
#include "Texture.h"

#include <algorithm>

namespace
{
constexpr INT AlignLeft = 2;
constexpr INT AlignRight = 3;
// Used at the edge and between icon and caption for left and right alignment. Centred content has
// no gap, though the width allowed for the caption is still reduced by one.
constexpr FLOAT ContentGap = 4.f;
}

// Not a plain getter: in the drop state it may also change m_nButtonState. A null result means
// that no state texture is painted.
UTexture* NCButton::GetButtonTextureForDraw()
{
    switch (m_nButtonState)
    {
    case BS_Normal:
        return m_pNormalTexture;
    case BS_Pushed:
        return m_pPushedTexture;
    case BS_Highlight:
        return m_pHighlightTexture && !(m_dwOption & OPTION_NoHighlight) ? m_pHighlightTexture : m_pNormalTexture;
    case BS_Drop:
    {
        UTexture* Texture = m_pDropTexture ? m_pDropTexture : m_pNormalTexture;
        // OnDragItem only enters the drop state; this is where it ends once no drag is in
        // progress. The current paint still uses the drop texture, and the next one sees
        // BS_Normal.
        if (!GConsoleWnd || GConsoleWnd->GetDragDropState(nullptr, nullptr) == NConsoleWnd::DDS_None)
            m_nButtonState = BS_Normal;
        return Texture;
    }
    default:
        return nullptr;
    }
}

// Narrows the clip only when the parent is an NCFrameCtrl inside an NCFrameWnd whose drawer clip
// is on; otherwise the button's own rectangle is used.
NCRect NCButton::GetPaintClipRect()
{
    const NCRect Rect = GetWindowRect();
    NCFrameCtrl* Decoration = Cast<NCFrameCtrl>(GetParentWnd());
    NCFrameWnd* Frame = Decoration ? Cast<NCFrameWnd>(Decoration->GetParentWnd()) : nullptr;
    if (!Frame || !Frame->IsDrawerClipOn())
        return Rect;
    const NCRect& Drawer = Frame->GetDrawerClipRect();
    // Intersects the two rectangles by their edges. A button from 100 to 176 and a drawer from 0
    // to 150 give Left 100, Right 150 and a width of 50.
    const FLOAT Left = std::max(Rect.X, Drawer.X);
    const FLOAT Top = std::max(Rect.Y, Drawer.Y);
    const FLOAT Right = std::min(Rect.X + Rect.Width, Drawer.X + Drawer.Width);
    const FLOAT Bottom = std::min(Rect.Y + Rect.Height, Drawer.Y + Drawer.Height);
    return NCRect{Left, Top, Right - Left, Bottom - Top};
}

INT NCButton::OnPaint(NCGDevice* Device)
{
    guard(NCButton::OnPaint);
    // With the origin at the button's corner, the drawing methods below work in coordinates local
    // to the button. The origin is put back to 0, 0 after the flush, so it does not carry over to
    // whatever is drawn next.
    Device->SetOrg(m_fX, m_fY);
    Device->SetClip(GetPaintClipRect());
    DrawButton(Device);
    Device->Flush();
    Device->SetOrg(0.f, 0.f);
    return 1;
    unguard;
}

void NCButton::DrawStateTexture(NCGDevice* Device, UTexture* Texture)
{
    const INT Width = static_cast<INT>(m_fWidth);
    const INT Height = static_cast<INT>(m_fHeight);
    Device->DrawTexture(0, 0, Width, Height, m_nClipOffsetX, m_nClipOffsetY, Width, Height, Texture,
                        static_cast<BYTE>(255), 1);
}

void NCButton::DrawButton(NCGDevice* Device)
{
    UTexture* Texture = GetButtonTextureForDraw();
    // The disabled texture overrides any state. The state lookup above still runs first, so a
    // finished drag is noticed on a disabled button too.
    if (!m_bEnable && m_pDisabledTexture)
        Texture = m_pDisabledTexture;
    if (Texture)
    {
        // This path keeps fractional sizes, while DrawStateTexture cuts them to whole pixels: a
        // width of 76.5 is drawn as 76.
        if (m_dwOption & OPTION_FloatDraw)
            Device->DrawTextureFloat(0.f, 0.f, m_fWidth, m_fHeight, static_cast<FLOAT>(m_nClipOffsetX),
                                     static_cast<FLOAT>(m_nClipOffsetY), m_fWidth, m_fHeight, Texture);
        else
            DrawStateTexture(Device, Texture);
    }
    NCRect IconRect;
    NCRect NameRect;
    CalculateContentSize(IconRect, NameRect);
    DrawIcon(Device, IconRect);
    DrawName(Device, NameRect);
    // Drawn last, so the blink texture lies over the icon and the caption.
    if (m_bBlink && m_pBlinkTexture)
        DrawStateTexture(Device, m_pBlinkTexture);
}

// Sizes are filled in before positions because each X depends on both widths. The results are
// local to the button.
void NCButton::CalculateContentSize(NCRect& IconRect, NCRect& NameRect)
{
    IconRect.Width = m_pIconTexture ? static_cast<FLOAT>(m_pIconTexture->GetUSize()) : 0.f;
    IconRect.Height = m_pIconTexture ? static_cast<FLOAT>(m_pIconTexture->GetVSize()) : 0.f;
    FTextSize NameSize;
    // The caption gets what the icon leaves: a button 76 wide with an icon of 16 allows 76 - 16 -
    // 4 = 56.
    if (m_strCaption.Len() > 0)
        NameSize = m_CaptionSize.Measure(m_strCaption, *GetFontDrawInfo(),
                                         static_cast<INT>(m_fWidth - IconRect.Width - ContentGap));
    NameRect.Width = NameSize.Width;
    NameRect.Height = NameSize.Height;
    const FLOAT OffsetX = static_cast<FLOAT>(m_nNameOffsetX);
    const FLOAT OffsetY = static_cast<FLOAT>(m_nNameOffsetY);
    // Centres each part on the middle line by itself. With height 23 and an icon of 16, Y is 11.5
    // - 8 = 3.5, which DrawIcon cuts to 3.
    IconRect.Y = m_fHeight * 0.5f + OffsetY - IconRect.Height * 0.5f;
    NameRect.Y = m_fHeight * 0.5f + OffsetY - NameRect.Height * 0.5f;
    switch (m_nContentAlign)
    {
    case AlignLeft:
        // With an icon of 16 and no offset, the icon starts at 4 and the caption at 24.
        IconRect.X = OffsetX + ContentGap;
        NameRect.X = OffsetX + ContentGap + IconRect.Width + ContentGap;
        break;
    case AlignRight:
        // Laid out from the right edge: for width 76, caption 30 and icon 16, the caption starts
        // at 42 and the icon at 22, ending 4 before the caption.
        NameRect.X = OffsetX + m_fWidth - (NameRect.Width + ContentGap);
        IconRect.X = OffsetX + m_fWidth - (NameRect.Width + ContentGap + IconRect.Width + ContentGap);
        break;
    default:
        // Centres the pair as one block. With the same sizes the icon starts at 38 - 23 = 15 and
        // the caption at 38 - 7 = 31, exactly where the icon ends.
        IconRect.X = m_fWidth * 0.5f + OffsetX - (NameRect.Width + IconRect.Width) * 0.5f;
        NameRect.X = m_fWidth * 0.5f + OffsetX - (NameRect.Width - IconRect.Width) * 0.5f;
        break;
    }
}

void NCButton::DrawIcon(NCGDevice* Device, const NCRect& IconRect)
{
    if (!m_pIconTexture)
        return;
    const INT Width = static_cast<INT>(IconRect.Width);
    const INT Height = static_cast<INT>(IconRect.Height);
    Device->DrawTexture(static_cast<INT>(IconRect.X), static_cast<INT>(IconRect.Y), Width, Height, m_nClipOffsetX,
                        m_nClipOffsetY, Width, Height, m_pIconTexture, static_cast<BYTE>(255), 1);
}

void NCButton::DrawName(NCGDevice* Device, const NCRect& NameRect)
{
    if (m_strCaption.Len() == 0)
        return;
    // A copy, so that setting the colour does not alter the font settings that GetFontDrawInfo
    // hands out.
    FontDrawInfo Info = *GetFontDrawInfo();
    Info.Color = m_dwTextColor;
    Device->DrawTextTTF(static_cast<INT>(NameRect.X), static_cast<INT>(NameRect.Y), *m_strCaption, &Info,
                        static_cast<INT>(NameRect.Width), 0, nullptr, static_cast<BYTE>(255), nullptr);
}
