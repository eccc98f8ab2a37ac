/*
 * Forwards 2D drawing to a registered canvas, applying the device's own origin, alpha and clip
 * limits on the way. Drawing positions are relative to the current origin, which nested callers
 * shift and restore with a push and a matching pop. Clip rectangles are taken without the origin
 * and are cut down to the base clip while one is in use. A canvas has to be registered before
 * drawing or clipping, whereas text is measured through the global console canvas.
 */
#include "Window/NCGDevice.h"

#include "Console/NConsoleWnd.h"

#include <algorithm>

IMPLEMENT_SCRIPT_CLASS(NCGDevice)

namespace
{
// The index is the digit kind, so the order must match the DigitCells table in
// NCGDeviceSpecial.cpp, which gives the cell size for the same kind.
const TCHAR* const DigitTextureNames[NCGDevice::DigitTextureCount] = {
    TEXT("SEK.cbui13"),
    TEXT("QvUI.Pandrel.Number"),
    TEXT("QvUI_CH3.Etc.XLargeNumber"),
};

// The canvas style of masked drawing.
constexpr BYTE MaskedStyle = 5;
}

// Binding.

INT NCGDevice::RegisterDevice(UCanvas* Canvas)
{
    // The pointer is borrowed: unregistering just clears it and does not delete the canvas.
    m_pCanvas = Canvas;
    return 1;
}

void NCGDevice::UnRegisterDevice()
{
    m_pCanvas = nullptr;
}

// Fills the table that DrawSpecialDigit reads by kind.
void NCGDevice::InitTextures()
{
    guard(NCGDevice::InitTextures);
    for (INT Index = 0; Index < DigitTextureCount; ++Index)
        m_pDigitTextures[Index] = LoadTexture(DigitTextureNames[Index], 0);
    unguard;
}

UTexture* NCGDevice::GetDigitTexture(INT Index) const
{
    // An index outside the table gives null, which the drawing methods that test IsLoaded then
    // skip.
    return Index >= 0 && Index < DigitTextureCount ? m_pDigitTextures[Index] : nullptr;
}

// Origin.

void NCGDevice::SetOrg(FLOAT X, FLOAT Y)
{
    // Replaces the origin but leaves the stack alone, so a later PopOrg still subtracts its pushed
    // offset from the value set here.
    m_fOrgX = X;
    m_fOrgY = Y;
}

// Offsets add up: from an origin of 100, pushing 10 and then 5 gives 115, and two pops lead back
// through 110 to 100.
void NCGDevice::PushOrg(const NCPoint& Offset)
{
    m_OrgStack.AddItem(Offset);
    m_fOrgX += Offset.X;
    m_fOrgY += Offset.Y;
}

void NCGDevice::PopOrg()
{
    // A pop without a matching push changes nothing.
    if (m_OrgStack.Num() == 0)
        return;
    const NCPoint Offset = m_OrgStack.Last();
    m_OrgStack.Remove(m_OrgStack.Num() - 1);
    m_fOrgX -= Offset.X;
    m_fOrgY -= Offset.Y;
}

// Alpha.

BYTE NCGDevice::GetFinalAlpha(BYTE Alpha) const
{
    // 255 means "use the device's alpha", and other values pass through unchanged. With m_byAlpha
    // at 200, an argument of 255 gives 200, or 100 while m_bTransparency is set; an argument of
    // 128 stays 128 in both cases.
    if (Alpha != 255)
        return Alpha;
    return m_bTransparency ? static_cast<BYTE>(m_byAlpha >> 1) : m_byAlpha;
}

// Clipping.

NCRect NCGDevice::ClipToBase(const NCRect& Rect) const
{
    if (!m_bUseBaseClip)
        return Rect;
    NCRect Clipped;
    Clipped.X = std::max(Rect.X, m_BaseClip.X);
    Clipped.Y = std::max(Rect.Y, m_BaseClip.Y);
    // The right edge is the smaller of the two right edges, and the width is measured from the
    // clipped left. Without overlap it goes negative: X 0, width 50 against a base of X 100, width
    // 100 gives 50 - 100 = -50. Callers therefore clamp the size to zero.
    Clipped.Width = std::min(Rect.X + Rect.Width, m_BaseClip.X + m_BaseClip.Width) - Clipped.X;
    Clipped.Height = std::min(Rect.Y + Rect.Height, m_BaseClip.Y + m_BaseClip.Height) - Clipped.Y;
    return Clipped;
}

void NCGDevice::SetClip(const NCRect& Rect)
{
    SetClip(Rect.X, Rect.Y, Rect.Width, Rect.Height);
}

void NCGDevice::SetClip(FLOAT X, FLOAT Y, FLOAT Width, FLOAT Height)
{
    NCRect Clip = ClipToBase(NCRect{X, Y, Width, Height});
    Clip.Width = std::max(Clip.Width, 0.f);
    Clip.Height = std::max(Clip.Height, 0.f);
    // The casts drop the fractions, so a width of 10.9 becomes 10.
    m_pCanvas->SetClip(static_cast<INT>(Clip.X), static_cast<INT>(Clip.Y), static_cast<INT>(Clip.Width),
                       static_cast<INT>(Clip.Height));
}

// With bReplace the rectangle becomes the new base; otherwise it can just narrow the base in use,
// or is taken whole if there is none. The canvas is not touched here, so the new limit first shows
// at the next SetClip.
void NCGDevice::SetBaseClip(UBOOL bReplace, const NCRect& Rect)
{
    NCRect Clip = bReplace ? Rect : ClipToBase(Rect);
    Clip.Width = std::max(Clip.Width, 0.f);
    Clip.Height = std::max(Clip.Height, 0.f);
    m_bUseBaseClip = 1;
    m_BaseClip = Clip;
}

void NCGDevice::ReleaseBaseClip()
{
    m_bUseBaseClip = 0;
    m_BaseClip = NCRect();
}

UBOOL NCGDevice::IsUseBaseClip(NCRect& Rect) const
{
    // Rect is written just when a base clip is in use; otherwise the caller's value stays as it
    // was.
    if (m_bUseBaseClip)
        Rect = m_BaseClip;
    return m_bUseBaseClip;
}

// Canvas state.

void NCGDevice::SetAxisAngleRotation(const FVector& Axis, FLOAT Angle, INT CenterX, INT CenterY)
{
    m_pCanvas->SetAxisAngleRotation(Axis, Angle, CenterX, CenterY);
}

void NCGDevice::ClearRotation()
{
    m_pCanvas->ClearRotation();
}

void NCGDevice::Flush()
{
    m_pCanvas->Flush();
}

// Drawing.

UBOOL NCGDevice::IsLoaded(const UTexture* Texture)
{
    // A texture counts as unloaded when it is null or when both of its sizes are zero.
    return Texture && (Texture->GetUSize() != 0 || Texture->GetVSize() != 0);
}

void NCGDevice::DrawTexture(INT X, INT Y, INT Width, INT Height, INT U, INT V, INT UL, INT VL, UTexture* Texture,
                            FColor Color, INT Flag)
{
    if (!IsLoaded(Texture))
        return;
    // The alpha is resolved here, once, for both DrawTexture overloads; the other one hands its
    // value over unresolved.
    Color.A = GetFinalAlpha(Color.A);
    m_pCanvas->DrawTile(CanvasX(X), CanvasY(Y), Width, Height, AsFloat(U), AsFloat(V), AsFloat(UL), AsFloat(VL),
                        Texture, Color, Flag);
}

void NCGDevice::DrawTexture(INT X, INT Y, INT Width, INT Height, INT U, INT V, INT UL, INT VL, UTexture* Texture,
                            BYTE Alpha, INT Flag)
{
    DrawTexture(X, Y, Width, Height, U, V, UL, VL, Texture, FColor(255, 255, 255, Alpha), Flag);
}

// The two unnamed arguments are the source offset, which is ignored: the source rectangle starts
// at 0, 0.
void NCGDevice::DrawStretchedTexture(INT X, INT Y, INT Width, INT Height, INT, INT, INT UL, INT VL,
                                     UTexture* Texture, BYTE Alpha)
{
    if (!IsLoaded(Texture))
        return;
    m_pCanvas->DrawStretchedTile(m_fOrgX + AsFloat(X), m_fOrgY + AsFloat(Y), AsFloat(Width), AsFloat(Height), 0.f,
                                 0.f, AsFloat(UL), AsFloat(VL), Texture, GetFinalAlpha(Alpha));
}

void NCGDevice::DrawStretchedTexture(FLOAT X, FLOAT Y, FLOAT Width, FLOAT Height, UTexture* Texture, INT Flag,
                                     BYTE Alpha)
{
    if (!IsLoaded(Texture))
        return;
    m_pCanvas->DrawStretchedTileFloat(m_fOrgX + X, m_fOrgY + Y, Width, Height, Texture, Flag, GetFinalAlpha(Alpha));
}

void NCGDevice::DrawTextureFloat(FLOAT X, FLOAT Y, FLOAT Width, FLOAT Height, FLOAT U, FLOAT V, FLOAT UL, FLOAT VL,
                                 UTexture* Texture)
{
    if (!IsLoaded(Texture))
        return;
    // Passing 255 selects the device's alpha, since this method takes none from the caller.
    m_pCanvas->DrawTileFloat(m_fOrgX + X, m_fOrgY + Y, Width, Height, U, V, UL, VL, Texture, GetFinalAlpha(255), 1);
}

void NCGDevice::DrawMaskedTexture(FLOAT X, FLOAT Y, FLOAT Width, FLOAT Height, FLOAT U, FLOAT V, FLOAT UL, FLOAT VL,
                                  FLOAT Extra, UTexture* Texture, BYTE Alpha)
{
    if (!IsLoaded(Texture))
        return;
    // The style belongs to the canvas and outlives this call, so it is saved and put back for
    // whatever is drawn next.
    const BYTE SavedStyle = m_pCanvas->GetStyle();
    m_pCanvas->SetStyle(MaskedStyle);
    m_pCanvas->DrawMaskedTile(m_fOrgX + X, m_fOrgY + Y, Width, Height, U, V, UL, VL, Extra, Texture,
                              GetFinalAlpha(Alpha), 1);
    m_pCanvas->SetStyle(SavedStyle);
}

// Brightness is passed on in place of an alpha, so the device's alpha has no effect here.
void NCGDevice::DrawBrightenTexture(INT X, INT Y, INT Width, INT Height, INT, INT, INT UL, INT VL,
                                    UTexture* Texture, INT Brightness)
{
    if (!IsLoaded(Texture))
        return;
    m_pCanvas->DrawBrightenTile(m_fOrgX + AsFloat(X), m_fOrgY + AsFloat(Y), AsFloat(Width), AsFloat(Height), 0.f,
                                0.f, AsFloat(UL), AsFloat(VL), Texture, Brightness);
}

void NCGDevice::DrawMaterial(INT X, INT Y, INT Width, INT Height, INT, INT, INT UL, INT VL, UMaterial* Material,
                             BYTE Alpha, INT Flag)
{
    m_pCanvas->DrawMaterialTile(m_fOrgX + AsFloat(X), m_fOrgY + AsFloat(Y), AsFloat(Width), AsFloat(Height), 0.f,
                                0.f, AsFloat(UL), AsFloat(VL), Material, GetFinalAlpha(Alpha), Flag);
}

// There is no position argument: the tile goes at the origin itself, so callers place it with
// SetOrg or PushOrg.
void NCGDevice::DrawRotateTextureWithMask(INT Width, INT Height, INT U, INT V, INT UL, INT VL, UTexture* Texture,
                                          UTexture* Mask, FLOAT Angle, BYTE Alpha)
{
    if (!IsLoaded(Texture))
        return;
    m_pCanvas->DrawRotatingMaskedTile(m_fOrgX, m_fOrgY, AsFloat(Width), AsFloat(Height), AsFloat(U), AsFloat(V),
                                      AsFloat(UL), AsFloat(VL), Texture, Mask, Angle, GetFinalAlpha(Alpha), 1);
}

// The colour goes to the canvas as given, without GetFinalAlpha.
void NCGDevice::DrawLine(INT X1, INT Y1, INT X2, INT Y2, FColor Color, INT Extra)
{
    m_pCanvas->DrawLine(m_fOrgX + AsFloat(X1), m_fOrgY + AsFloat(Y1), m_fOrgX + AsFloat(X2), m_fOrgY + AsFloat(Y2),
                        Color, Extra);
}

void NCGDevice::DrawBox(INT X, INT Y, INT Width, INT Height, FColor Color)
{
    // DrawLine adds the origin, so it must not be added here as well. The far sides lie at X +
    // Width and Y + Height: X 5 with width 10 puts the vertical sides at 5 and 15.
    DrawLine(X, Y, X + Width, Y, Color, 0);
    DrawLine(X, Y + Height, X + Width, Y + Height, Color, 0);
    DrawLine(X, Y, X, Y + Height, Color, 0);
    DrawLine(X + Width, Y, X + Width, Y + Height, Color, 0);
}

void NCGDevice::DrawRect(INT X, INT Y, INT Width, INT Height, FColor Color, INT Extra)
{
    m_pCanvas->DrawRect(m_fOrgX + AsFloat(X), m_fOrgY + AsFloat(Y), AsFloat(Width), AsFloat(Height), Color, Extra);
}

void NCGDevice::DrawViewport(UViewport* Viewport, INT X, INT Y, INT Width, INT Height)
{
    m_pCanvas->DrawViewport(Viewport, m_fOrgX + AsFloat(X), m_fOrgY + AsFloat(Y), AsFloat(Width), AsFloat(Height));
}

INT NCGDevice::DrawTextW(INT X, INT Y, const TCHAR* Text, const FontDrawInfo* Info, INT Option)
{
    return DrawTextTTF(X, Y, Text, Info, Option, 0, nullptr, 255, nullptr);
}

INT NCGDevice::DrawTextTTF(INT X, INT Y, const TCHAR* Text, const FontDrawInfo* Info, INT OptionA, INT OptionB,
                           const TArray<FFontSection>* Sections, BYTE Alpha, INT* Output)
{
    if (!Text)
        return 0;
    // The canvas takes the alpha ahead of the two options, unlike this method's own parameter
    // order.
    return m_pCanvas->DrawTextTTFToCanvas(m_fOrgX + AsFloat(X), m_fOrgY + AsFloat(Y), Text, Info, GetFinalAlpha(Alpha),
                                          OptionA, OptionB, Sections, Output);
}

// Measuring.

INT NCGDevice::GetTextSize(const TCHAR* Text, FTextSize& Size, INT WrapWidth)
{
    return GetTextSizeTTF(Text, Size, nullptr, WrapWidth, 0, nullptr, 0);
}

INT NCGDevice::GetTextSizeTTF(const TCHAR* Text, FTextSize& Size, const FontDrawInfo* Info, INT WrapWidth,
                              INT FirstLineX, INT* OutLineBreaks, INT Flag)
{
    // The size is cleared first, so a null text or an absent canvas leaves zeros instead of the
    // caller's old values.
    Size = FTextSize();
    if (!Text || !GConsoleCanvas)
        return 0;
    return GConsoleCanvas->GetTextSizeTTF(Size, Text, Info, WrapWidth, FirstLineX, OutLineBreaks, Flag);
}

UBOOL NCGDevice::GetCharSize(TCHAR Ch, FTextSize& Size, FONTID Font)
{
    Size = FTextSize();
    return GConsoleCanvas ? GConsoleCanvas->GetCharSizeTTF(Size, Ch, Font) : 0;
}
