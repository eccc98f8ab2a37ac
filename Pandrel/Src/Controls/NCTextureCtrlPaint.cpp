// NCTextureCtrl: painting. The control draws in its own coordinates, clipped to its parent's
// rectangle; with an alpha mask the texture turns inside the mask whatever the type.
#include "Controls/NCTextureCtrl.h"

#include "Window/NCGDevice.h"
#include "Texture.h"

#include <algorithm>

namespace
{
constexpr INT TextureCtrlDrawFlag = 1;
// The login logo stands this far down the screen (its share of the height).
constexpr FLOAT LogoHeightShare = 0.28f;

INT TexelCount(FLOAT Value)
{
    return static_cast<INT>(Value);
}

// Extent / Tile, rounded up; 0 for a tile below 1 pixel.
INT TextureTileCount(INT Extent, INT Tile)
{
    return Tile < 1 || Extent < 1 ? 0 : (Extent + Tile - 1) / Tile;
}

// An offset of a draggable texture: within 0 .. Size - Extent, else 0 when that range is empty.
FLOAT ClampedOffset(FLOAT Offset, FLOAT Size, FLOAT Extent)
{
    const FLOAT Room = Size - Extent;
    return Room <= 0.f ? 0.f : std::clamp(Offset, 0.f, Room);
}
}

INT NCTextureCtrl::OnPaint(NCGDevice* Device)
{
    guard(NCTextureCtrl::OnPaint);
    if (m_bScreenCentered)
    {
        m_fX = static_cast<FLOAT>(GSEKScreenX / 2) - m_fWidth * 0.5f;
        m_fY = static_cast<FLOAT>(GSEKScreenY) * LogoHeightShare - m_fWidth * 0.5f;
    }
    SetClipToParent(Device);
    Device->SetOrg(m_fX, m_fY);
    if (UTexture* Texture = GetTexture())
        DrawTexture(Device, Texture);
    else if (m_nPledgeID != 0)
        Device->DrawPledgeCrest(0, 0, m_nPledgeID);
    Device->SetOrg(0.f, 0.f);
    Device->Flush();
    return 1;
    unguard;
}

// The parent's rectangle limits the clip's left and top edge and, where the control reaches past
// it, its width and height. A control without a parent clips to itself.
void NCTextureCtrl::SetClipToParent(NCGDevice* Device)
{
    NCWindowBase* Parent = GetParentWnd();
    if (!Parent)
    {
        Device->SetClip(GetWindowRect());
        return;
    }
    const NCRect Bounds = Parent->GetWindowRect();
    const FLOAT Right = Bounds.X + Bounds.Width;
    const FLOAT Bottom = Bounds.Y + Bounds.Height;
    const FLOAT Width = Right > m_fX + m_fWidth ? m_fWidth : Right - m_fX;
    const FLOAT Height = Bottom > m_fY + m_fHeight ? m_fHeight : Bottom - m_fY;
    Device->SetClip(std::max(Bounds.X, m_fX), std::max(Bounds.Y, m_fY), Width, Height);
}

void NCTextureCtrl::DrawTexture(NCGDevice* Device, UTexture* Texture)
{
    const INT Width = TexelCount(m_fWidth);
    const INT Height = TexelCount(m_fHeight);
    const INT U = TexelCount(m_fU);
    const INT V = TexelCount(m_fV);
    const INT RegionWidth = m_fUSize != 0.f ? TexelCount(m_fUSize) : Width;
    const INT RegionHeight = m_fVSize != 0.f ? TexelCount(m_fVSize) : Height;
    if (m_pAlphaMaskTexture)
    {
        Device->DrawRotateTextureWithMask(Width, Height, U, V, RegionWidth, RegionHeight, Texture, m_pAlphaMaskTexture,
                                          GetCurrentAngle(), m_Color.A);
        return;
    }
    switch (m_nType)
    {
    case TEXTURECTRL_Stretch:
        Device->DrawTexture(0, 0, Width, Height, U, V, RegionWidth, RegionHeight, Texture, m_Color, TextureCtrlDrawFlag);
        break;
    case TEXTURECTRL_Normal:
    case TEXTURECTRL_Control:
        Device->DrawTexture(0, 0, RegionWidth, RegionHeight, U, V, RegionWidth, RegionHeight, Texture, m_Color,
                            TextureCtrlDrawFlag);
        break;
    case TEXTURECTRL_Tile:
        DrawTiles(Device, Texture, RegionWidth, RegionHeight);
        break;
    case TEXTURECTRL_Draggable:
        ClampDragOffset();
        Device->DrawTexture(0, 0, Width, Height, TexelCount(m_fU), TexelCount(m_fV), Width, Height, Texture, m_Color,
                            TextureCtrlDrawFlag);
        break;
    case TEXTURECTRL_Mask:
        Device->DrawMaskedTexture(0.f, 0.f, m_fWidth, m_fHeight, static_cast<FLOAT>(U), static_cast<FLOAT>(V),
                                  static_cast<FLOAT>(RegionWidth), static_cast<FLOAT>(RegionHeight), m_fMaskLayer,
                                  Texture, m_Color.A);
        break;
    default:
        break;
    }
}

// Row by row from the top-left corner; the last row and column may reach past the control and
// the clip cuts them. A region below 1 pixel draws nothing.
void NCTextureCtrl::DrawTiles(NCGDevice* Device, UTexture* Texture, INT TileWidth, INT TileHeight)
{
    const INT Columns = TextureTileCount(TexelCount(m_fWidth), TileWidth);
    const INT Rows = TextureTileCount(TexelCount(m_fHeight), TileHeight);
    for (INT Row = 0; Row < Rows; ++Row)
    {
        for (INT Column = 0; Column < Columns; ++Column)
        {
            Device->DrawTexture(Column * TileWidth, Row * TileHeight, TileWidth, TileHeight, TexelCount(m_fU), TexelCount(m_fV),
                                TileWidth, TileHeight, Texture, m_Color, TextureCtrlDrawFlag);
        }
    }
}

void NCTextureCtrl::ClampDragOffset()
{
    m_fU = ClampedOffset(m_fU, m_fUSize, m_fWidth);
    m_fV = ClampedOffset(m_fV, m_fVSize, m_fHeight);
}
