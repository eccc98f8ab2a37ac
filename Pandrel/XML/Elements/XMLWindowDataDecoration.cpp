// The decoration steps of creating a window from its definition: the frame decoration, the
// resize grip and the icon.
#include "Elements/XMLWindowData.h"

#include "Controls/NCFrameCtrl.h"
#include "Window/NCIcon.h"
#include "Window/NWndUtil.h"
#include "Loader/XMLNode.h"

namespace
{
constexpr INT LeftDirection = 1;

enum EFrameTexture : INT
{
    TEXTURE_Left = 0,
    TEXTURE_Mid = 1,
    TEXTURE_Right = 2,
    TEXTURE_MinimizeNormal = 3,
    TEXTURE_MinimizePushed = 4,
    TEXTURE_CloseNormal = 5,
    TEXTURE_ClosePushed = 6,
};
}

void XMLWindowData::AddDecorations()
{
    guard(XMLWindowData::AddDecorations);
    if (GetFrame())
        AddFrame();
    if (GetResizeFrame())
        AddResizeFrame();
    const FString IconName = GetIconName();
    if (GetIconable() || (!IconName.IsEmpty() && IsDefined(IconName)))
    {
        m_pWnd->AddIcon();
        if (NCIcon* Icon = m_pWnd->GetIcon())
            Icon->SetIconEnable(IconName, GetTooltip());
    }
    unguard;
}

// A frame given a direction takes its side and size from the definition; otherwise it is a big
// frame along the top.
void XMLWindowData::AddFrame()
{
    guard(XMLWindowData::AddFrame);
    const INT Direction = GetFrameDirection();
    const INT bLeft = Direction == LeftDirection;
    const INT Size = Direction != 0 ? GetFrameSize() : 0;
    m_pWnd->AddFrame(1, bLeft, Size);
    NCFrameCtrl* Frame = Cast<NCFrameCtrl>(m_pWnd->GetFrame());
    if (!Frame)
        return;
    const FString* Textures = m_FrameTextures;
    if (IsDefined(Textures[TEXTURE_Left]))
        Frame->SetBackTextureName(Textures[TEXTURE_Left], Textures[TEXTURE_Mid], Textures[TEXTURE_Mid],
                                  Textures[TEXTURE_Mid], Textures[TEXTURE_Right]);
    if (IsDefined(Textures[TEXTURE_MinimizeNormal]))
        Frame->SetMinimizeBtnTextureName(Textures[TEXTURE_MinimizeNormal], Textures[TEXTURE_MinimizePushed]);
    if (IsDefined(Textures[TEXTURE_CloseNormal]))
        Frame->SetCloseBtnTextureName(Textures[TEXTURE_CloseNormal], Textures[TEXTURE_ClosePushed]);
    if (m_iLeftBackTextureWidth != XML_UNDEFINED_INT)
        Frame->SetBackTextureWidth(m_iLeftBackTextureWidth, m_iMidBackTextureWidth);
    if (m_iFrameMovable != XML_TRISTATE_UNSET)
        Frame->SetFrameMovable(m_iFrameMovable);
    unguard;
}

// A grip on the right edge or the free corner keeps its place from the window's right edge, a top
// grip its place from the right edge too; the others stay where they were put.
void XMLWindowData::AddResizeFrame()
{
    guard(XMLWindowData::AddResizeFrame);
    const XMLResizeFrameRect Rect = GetResizeFrameRect();
    const INT Direction = GetResizeFrameDirection();
    m_pWnd->AddResizeFrame(Rect.X, Rect.Y, Rect.Width, Rect.Height, Direction);
    NCResizeFrame* Grip = Cast<NCResizeFrame>(m_pWnd->GetResizeFrame());
    if (!Grip)
        return;
    Grip->SetResizeMaxValue(GetResizeMaxIncrease());
    const FLOAT WindowWidth = m_pWnd->GetWindowRect().Width;
    const FString& WindowName = m_pWnd->GetWindowName();
    switch (Direction)
    {
    case RESIZE_Right:
    case RESIZE_Free:
        Grip->SetAnchor(ANCHOR_TopRight, ANCHOR_TopRight, WindowName, NCPoint{Rect.X + Rect.Width - WindowWidth, Rect.Y});
        break;
    case RESIZE_Top:
        Grip->SetAnchor(ANCHOR_TopLeft, ANCHOR_TopRight, WindowName, NCPoint{Rect.X - WindowWidth, Rect.Y});
        break;
    default:
        break;
    }
    unguard;
}
