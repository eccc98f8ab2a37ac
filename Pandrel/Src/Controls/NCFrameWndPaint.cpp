// NCFrameWnd: the background texture over the paint area and the drag-over mark. Textures load
// when they are set, never while painting.
#include "Controls/NCFrameWnd.h"

#include "Controls/NCFrameCtrl.h"
#include "Window/NCEditorInfo.h"
#include "Window/NCGDevice.h"
#include "Texture.h"
#include "Window/NWndUtil.h"

#include <algorithm>

namespace
{
// Both alphas are on a scale to 255, so the marks tint the window and its own painting shows
// through.
constexpr BYTE DragOverAlpha = 50;
constexpr BYTE EditorMarkAlpha = 50;
constexpr const TCHAR* VirtualMarkTexture = TEXT("Default.Icon.Bluetexture");
constexpr const TCHAR* HiddenMarkTexture = TEXT("Default.Icon.Redtexture");
constexpr const TCHAR* EditorDragOverTexture = TEXT("Default.Icon.WhiteTexture");
// Compared with GetFrameDirectionType. Any other value gives an empty paint area and leaves the
// clip at the window's own rectangle.
constexpr INT TopDecoration = 0;
constexpr INT LeftDecoration = 1;

// Area is relative to the origin OnPaint sets, not to the screen. Fractions are cut toward zero,
// so a width of 99.8 is drawn as 99.
void DrawWhole(NCGDevice* Device, UTexture* Texture, const NCRect& Area, BYTE Alpha)
{
    const INT Width = static_cast<INT>(Area.Width);
    const INT Height = static_cast<INT>(Area.Height);
    Device->DrawTexture(static_cast<INT>(Area.X), static_cast<INT>(Area.Y), Width, Height, 0, 0, Width, Height, Texture,
                        Alpha, 1);
}
}

void NCFrameWnd::SetBackTexture(const FString& Name)
{
    // An empty name takes the texture away, and OnPaint then draws no background.
    m_pBackTexture = Name.Len() > 0 ? LoadTexture(Name, 1) : nullptr;
}

FString NCFrameWnd::GetBackTexture() const
{
    return NWndUtil::GetTextureName(m_pBackTexture);
}

void NCFrameWnd::SetDragOverTexture(const FString& Name)
{
    m_pDragOverTexture = Name.Len() > 0 ? LoadTexture(Name, 1) : nullptr;
}

// Without a decoration the whole window; with one, the part beside it, within the clip.
NCRect NCFrameWnd::GetPaintArea(const NCRect& Clip)
{
    if (!(m_dwStyle & NCWS_Frame))
        return NCRect{0.f, 0.f, m_fWidth, m_fHeight};
    NCFrameCtrl* Decoration = Cast<NCFrameCtrl>(m_pFrame);
    // A window with the frame style but no NCFrameCtrl gets an empty area, so its background
    // covers nothing.
    if (!Decoration)
        return NCRect{};
    const NCRect Frame = Decoration->GetWindowRect();
    switch (Decoration->GetFrameDirectionType())
    {
    case TopDecoration:
        // Clip is in screen coordinates and the result is relative to the window. For a window at
        // (100, 50) sized 300 by 200, with a big bar 20 high, MarginX 0 and MarginY 4, the clip is
        // (92, 46, 316, 211) and the area (-8, 20, 316, 187): it starts below the bar and ends at
        // the clip's bottom.
        return NCRect{Clip.X - m_fX, Frame.Height, Clip.Width, Clip.Height - Frame.Height - (m_fY - Clip.Y)};
    case LeftDecoration:
        return NCRect{Frame.Width, Clip.Y - m_fY, Clip.Width - Frame.Width - (m_fX - Clip.X), Clip.Height};
    default:
        return NCRect{};
    }
}

// A decoration draws outside the window by its margins, at least by its size type's reach (8 for a
// big one, 2 for a small one) across the bar, and the reach below (7, 1) beyond the window's edge.
NCRect NCFrameWnd::GetClipRect()
{
    NCRect Rect = GetWindowRect();
    NCFrameCtrl* Decoration = Cast<NCFrameCtrl>(m_pFrame);
    if (!Decoration)
        return Rect;
    const INT SizeType = Decoration->GetFrameSizeType();
    const FLOAT Across = SizeType == NCFrameCtrl::SIZE_Big ? 8.f : SizeType == NCFrameCtrl::SIZE_Small ? 2.f : 0.f;
    const FLOAT Beyond = SizeType == NCFrameCtrl::SIZE_Big ? 7.f : SizeType == NCFrameCtrl::SIZE_Small ? 1.f : 0.f;
    // The larger of the two wins: a big decoration with MarginX 5 reaches 8, with MarginX 12 it
    // reaches 12.
    const FLOAT Margin = std::max(Across, static_cast<FLOAT>(Decoration->GetMarginX()));
    const FLOAT MarginY = static_cast<FLOAT>(Decoration->GetMarginY());
    switch (Decoration->GetFrameDirectionType())
    {
    case TopDecoration:
        return NCRect{Rect.X - Margin, Rect.Y - MarginY, Rect.Width + 2.f * Margin, Rect.Height + Beyond + MarginY};
    case LeftDecoration:
        // For a bar on the left the margins swap axes: MarginY widens the left side, and Margin
        // the top and bottom.
        return NCRect{Rect.X - MarginY, Rect.Y - Margin, Rect.Width + Beyond + MarginY, Rect.Height + 2.f * Margin};
    default:
        return Rect;
    }
}

INT NCFrameWnd::OnPaint(NCGDevice* Device)
{
    guard(NCFrameWnd::OnPaint);
    NCWindowBase* Parent = GetParentWnd();
    if (m_bUseParentClipRect && Parent)
        Device->SetBaseClip(0, Parent->GetWindowRect());
    if (m_bDrawerClipOn)
        Device->SetBaseClip(0, m_DrawerClipRect);
    const NCRect Clip = GetClipRect();
    // Everything drawn below is relative to the window's corner, which is why the clip is shifted
    // by m_fX and m_fY before it serves as an area. The origin goes back to zero at the end so
    // that later drawing is not displaced.
    Device->SetOrg(m_fX, m_fY);
    Device->SetClip(Clip);
    // During a turn with a captured picture, that picture replaces the background and fills the
    // whole clip, decoration included.
    if (m_RotateInfo.bCapture && m_pRotationTexture)
        DrawWhole(Device, m_pRotationTexture, NCRect{Clip.X - m_fX, Clip.Y - m_fY, Clip.Width, Clip.Height}, 255);
    else if (m_pBackTexture)
        DrawWhole(Device, m_pBackTexture, GetPaintArea(Clip), 255);
    // Runs before the drag-over mark because it may load the texture that the mark needs in this
    // same pass.
    if (IsEditable())
        DrawVirtualBackTextureForUIEditor(Device);
    if (m_bDragOver && m_pDragOverTexture)
        DrawWhole(Device, m_pDragOverTexture, NCRect{0.f, 0.f, m_fWidth, m_fHeight}, DragOverAlpha);
    Device->Flush();
    Device->SetOrg(0.f, 0.f);
    return 1;
    unguard;
}

// The marks' textures are the engine's, looked up when drawn.
void NCFrameWnd::DrawVirtualBackTextureForUIEditor(NCGDevice* Device)
{
    guard(NCFrameWnd::DrawVirtualBackTextureForUIEditor);
    const NCRect Whole{0.f, 0.f, m_fWidth, m_fHeight};
    if ((m_dwStyle & NCWS_Virtual) && GQvShowVirtualWindowBackground)
        DrawWhole(Device, LoadTexture(VirtualMarkTexture, 1), Whole, EditorMarkAlpha);
    if (GQvShowVirtualWindowBackground && GetEditorInfo()->Hidden)
        DrawWhole(Device, LoadTexture(HiddenMarkTexture, 1), Whole, EditorMarkAlpha);
    // Loads the default only when none is set, so a texture chosen for the window is kept and the
    // load is not repeated on each paint.
    if (!m_pDragOverTexture)
        SetDragOverTexture(EditorDragOverTexture);
    unguard;
}
