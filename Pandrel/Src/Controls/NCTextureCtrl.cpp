// NCTextureCtrl: the texture and its parameters, texel reads, automatic rotation and the drag of
// a draggable texture.
#include "Controls/NCTextureCtrl.h"

#include "Console/NConsoleWnd.h"
#include "Handles/UTextureHandle.h"
#include "PlayerController.h"
#include "Texture.h"
#include "Window/NWndUtil.h"
#include "WinInput.h"

#include <algorithm>

// Holds a texture, the region of it to show and its tint, and changes them on behalf of scripts,
// the tick and the mouse. The region is m_fU, m_fV, m_fUSize and m_fVSize, which painting reads
// later. Automatic rotation is switched on by SetAutoRotateType and refreshed in Tick from the
// player's yaw. A drag starts in OnLButtonDown, pans the region in OnMouseMove together with the
// windows anchored to the control, and gives up the cursor lock in OnLButtonUp.
IMPLEMENT_SCRIPT_CLASS(NCTextureCtrl)

namespace
{
constexpr WPARAM DragButtonBit = 0x0001;
constexpr FLOAT TextureYawUnitsPerTurn = 65536.f;
// A quarter of the units per turn: 360 * 16384 / 65536 = 90 degrees.
constexpr INT TextureQuarterTurn = 16384;

// A name with no texture behind it gives none (no fallback texture, no message): the texture
// control draws nothing for it. A texture element without a file hands its control the name
// "undefined", so the black fallback would cover every such texture until a script sets one.
UTexture* LoadIfPresent(const FString& Name)
{
    return NCObject::LoadTexture(Name, 0);
}

// The offset after a pan by Delta, kept within 0 .. Size - Extent.
FLOAT PannedOffset(FLOAT Offset, INT Delta, FLOAT Size, FLOAT Extent)
{
    // Subtracted because pulling the texture to the right uncovers what lies further left. With
    // Size 512 and Extent 200 the limit is 312: offset 300 and Delta -30 give 330, cut to 312.
    const FLOAT Panned = Offset - static_cast<FLOAT>(Delta);
    if (Panned < 0.f)
        return 0.f;
    return Panned >= Size - Extent ? Size - Extent : Panned;
}
}

NCTextureCtrl::NCTextureCtrl(const FString& TextureName, INT Type, const NCRect& Coords) : m_nType(Type)
{
    CreateTexture(TextureName);
    m_fU = Coords.X;
    m_fV = Coords.Y;
    m_fUSize = Coords.Width;
    m_fVSize = Coords.Height;
}

UTexture* NCTextureCtrl::GetTexture()
{
    return m_pTexture;
}

// An empty name drops the texture, and the name already held is not loaded again. A name that
// fails to load leaves null, so asking for it once more tries the load again.
void NCTextureCtrl::CreateTexture(const FString& Name)
{
    guard(NCTextureCtrl::CreateTexture);
    if (Name.IsEmpty())
        m_pTexture = nullptr;
    else if (!m_pTexture || m_pTexture->GetName() != Name)
        m_pTexture = LoadIfPresent(Name);
    unguard;
}

UBOOL NCTextureCtrl::SetTexture(const FString& Name)
{
    CreateTexture(Name);
    return GetTexture() != nullptr;
}

// Returns 1 even for null, unlike the overload by name, which reports whether a texture is held
// afterwards.
UBOOL NCTextureCtrl::SetTexture(UTexture* Texture)
{
    m_pTexture = Texture;
    return 1;
}

FString NCTextureCtrl::GetTextureName()
{
    return NWndUtil::GetTextureName(GetTexture());
}

// An empty name keeps the present mask, while a name that fails to load replaces it with null and
// so ends masked painting. Both return 0.
UBOOL NCTextureCtrl::SetAlphaMaskTexture(const FString& Name)
{
    guard(NCTextureCtrl::SetAlphaMaskTexture);
    if (Name.IsEmpty())
        return 0;
    m_pAlphaMaskTexture = LoadIfPresent(Name);
    return m_pAlphaMaskTexture != nullptr;
    unguard;
}

FString NCTextureCtrl::GetAlphaMaskTextureName() const
{
    return NWndUtil::GetTextureName(m_pAlphaMaskTexture);
}

// Sets the size of the region taken from the texture, not that of the control. Painting replaces a
// 0 with the control's own width or height.
void NCTextureCtrl::SetTextureSize(INT Width, INT Height)
{
    m_fUSize = static_cast<FLOAT>(Width);
    m_fVSize = static_cast<FLOAT>(Height);
}

void NCTextureCtrl::GetTextureSize(INT& Width, INT& Height) const
{
    Width = static_cast<INT>(m_fUSize);
    Height = static_cast<INT>(m_fVSize);
}

void NCTextureCtrl::SetTextureAlpha(INT Alpha)
{
    m_Color.A = static_cast<BYTE>(std::clamp(Alpha, 0, 255));
}

// Alpha is left out on purpose of the copy: it changes through SetTextureAlpha, so a new tint
// keeps the present opacity.
void NCTextureCtrl::SetColorModify(FColor Color)
{
    m_Color.R = Color.R;
    m_Color.G = Color.G;
    m_Color.B = Color.B;
}

// Returns 0 for a missing texture, a point outside it or a failed conversion, which a caller can't
// tell from a texel whose value is 0.
DWORD NCTextureCtrl::GetColor(INT X, INT Y)
{
    guard(NCTextureCtrl::GetColor);
    UTexture* Texture = GetTexture();
    if (!Texture || X < 0 || Y < 0 || X >= Texture->GetUSize() || Y >= Texture->GetVSize())
        return 0;
    // Texels lie row by row: in a texture 256 wide, X 3 and Y 2 give 2 * 256 + 3 = 515.
    const INT Index = Y * Texture->GetUSize() + X;
    if (Texture->GetFormat() == TEXF_RGBA8)
        return Texture->GetPixels().GetData()[Index].DWColor();
    // Other formats are converted as a whole for this one texel, so reading many texels this way
    // is costly.
    TArray<FColor> Texels;
    return Texture->ConvertDXT(Texels) && Index < Texels.Num() ? Texels[Index].DWColor() : 0;
    unguard;
}

void NCTextureCtrl::SetAutoRotateType(INT Type)
{
    guard(NCTextureCtrl::SetAutoRotateType);
    m_nAutoRotateType = Type;
    if (Type != TEXTUREROTATE_None)
    {
        SetAxisVector(FVector{0.f, 0.f, 1.f});
        EnableTick();
        return;
    }
    // Clears the axis and the angle so that the last rotation doesn't stay. Ticking is not
    // switched off here; Tick checks the type itself.
    SetAxisVector(FVector{});
    SetRotationAngle(0.f);
    unguard;
}

void NCTextureCtrl::SetRotatingDirection(INT Direction)
{
    if (Direction == 1 || Direction == -1)
        m_nRotatingDirection = Direction;
}

// Turns yaw units into degrees, signed by m_nRotatingDirection. With direction 1, a camera yaw of
// 0 gives 90 degrees and a pawn yaw of 16384 gives -90. Without a controller, a pawn or a rotation
// type the angle is 0.
FLOAT NCTextureCtrl::GetCurrentAngle() const
{
    guard(NCTextureCtrl::GetCurrentAngle);
    const AQuorvanePlayerController* Controller = GConsoleWnd ? GConsoleWnd->GetPlayerController() : nullptr;
    if (!Controller)
        return 0.f;
    INT Yaw = 0;
    if (m_nAutoRotateType == TEXTUREROTATE_Camera)
        Yaw = Controller->Rotation.Yaw + TextureQuarterTurn;
    else if (m_nAutoRotateType == TEXTUREROTATE_Pawn && Controller->bHasPawn)
        Yaw = -Controller->PawnYaw;
    return static_cast<FLOAT>(m_nRotatingDirection) * 360.f * static_cast<FLOAT>(Yaw) / TextureYawUnitsPerTurn;
    unguard;
}

void NCTextureCtrl::Tick(FLOAT Delta)
{
    guard(NCTextureCtrl::Tick);
    NControl::Tick(Delta);
    // With a mask, painting passes GetCurrentAngle to the device itself, so the control's own
    // rotation angle is left alone here.
    if (m_nAutoRotateType != TEXTUREROTATE_None && !m_pAlphaMaskTexture)
        SetRotationAngle(GetCurrentAngle());
    unguard;
}

void NCTextureCtrl::CreateScriptHandle()
{
    guard(NCTextureCtrl::CreateScriptHandle);
    CreateScriptHandleT<UTextureHandle>();
    unguard;
}

INT NCTextureCtrl::OnLButtonDown(WPARAM wParam, LPARAM Point)
{
    guard(NCTextureCtrl::OnLButtonDown);
    m_nDragX = PointLParamX(Point);
    m_nDragY = PointLParamY(Point);
    NControl::OnLButtonDown(wParam, Point);
    return 1;
    unguard;
}

INT NCTextureCtrl::OnMouseMove(WPARAM wParam, LPARAM Point)
{
    guard(NCTextureCtrl::OnMouseMove);
    NControl::OnMouseMove(wParam, Point);
    if (!(wParam & DragButtonBit) || m_nType != TEXTURECTRL_Draggable)
        return 1;
    const INT X = PointLParamX(Point);
    const INT Y = PointLParamY(Point);
    const INT OldU = static_cast<INT>(m_fU);
    const INT OldV = static_cast<INT>(m_fV);
    m_fU = PannedOffset(m_fU, X - m_nDragX, m_fUSize, m_fWidth);
    m_fV = PannedOffset(m_fV, Y - m_nDragY, m_fVSize, m_fHeight);
    // Anchored windows follow the offset actually reached, in whole texels as it is drawn, not the
    // mouse. At offset 310 with a limit of 312, a pull of 10 to the left moves them by only 2.
    MoveAnchoredWindows(static_cast<INT>(m_fU) - OldU, static_cast<INT>(m_fV) - OldV);
    // The next move is measured from here; keeping the press point would add the same distance
    // again on every move.
    m_nDragX = X;
    m_nDragY = Y;
    SetQvCursor(DragCursor, nullptr);
    SetDragCursorLock();
    return 1;
    unguard;
}

INT NCTextureCtrl::OnLButtonUp(WPARAM wParam, LPARAM Point)
{
    guard(NCTextureCtrl::OnLButtonUp);
    NControl::OnLButtonUp(wParam, Point);
    if (m_nType == TEXTURECTRL_Draggable)
        ClearDragCursorLock();
    return 1;
    unguard;
}

void NCTextureCtrl::MoveAnchoredWindows(INT Du, INT Dv)
{
    AnchorWindow& Anchor = GetAnchor();
    for (INT Index = 0; Index < Anchor.GetSizeOfAnchorChildWnd(); ++Index)
    {
        NCWindowBase* Child = Anchor.GetAnchorChildWnd(Index);
        if (!Child)
            continue;
        const NCPoint Offset = Child->GetAnchorOffset();
        // Children move against the offset: when m_fU grows by 5 the picture slides 5 to the left,
        // and so do they.
        Child->SetAnchorOffset(NCPoint{Offset.X - static_cast<FLOAT>(Du), Offset.Y - static_cast<FLOAT>(Dv)});
        Child->ApplyAnchor();
    }
}
