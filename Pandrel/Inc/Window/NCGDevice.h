// NCGDevice: the drawing device through which every window paints. It wraps the host canvas for
// one paint pass and adds a drawing origin with a push/pop stack (every position a window passes
// is relative to it), a device alpha (an alpha of 255 passed to a draw stands for it, halved
// while the transparency flag is set), a base clip that bounds every clip rectangle, and the rule
// that a texture that is null or of zero size is skipped. Text measuring works without a bound
// canvas: it uses the console's canvas (GConsoleCanvas).
//
// The root window manager owns the one device and binds the canvas (SetGDevice/ReleaseGDevice);
// windows receive it as the wParam of the paint message.
#pragma once

#include "Engine.h"
#include "Window/NCGeometry.h"
#include "Window/NCObject.h"

class PANDREL_API NCGDevice : public NCObject
{
    DECLARE_SCRIPT_CLASS(NCGDevice, NCObject)

    // The digit textures InitTextures loads.
    static constexpr INT DigitTextureCount = 3;

    // Binding.
    INT RegisterDevice(UCanvas* Canvas);
    void UnRegisterDevice();
    UCanvas* GetCanvas() const { return m_pCanvas; }
    // Loads the digit textures by their package paths (a missing one stays null).
    void InitTextures();
    UTexture* GetDigitTexture(INT Index) const;

    // Origin. Pushes and pops must balance; a pop with nothing pushed does nothing.
    void SetOrg(FLOAT X, FLOAT Y);
    void PushOrg(const NCPoint& Offset);
    void PopOrg();
    NCPoint GetOrg() const { return NCPoint{m_fOrgX, m_fOrgY}; }

    // Alpha.
    void SetAlpha(BYTE Alpha) { m_byAlpha = Alpha; }
    BYTE GetAlpha() const { return m_byAlpha; }
    void SetTransparency(UBOOL bOn) { m_bTransparency = bOn; }
    UBOOL IsTransparency() const { return m_bTransparency; }
    // Alpha unchanged, except 255: the device alpha, halved while the transparency flag is set.
    BYTE GetFinalAlpha(BYTE Alpha) const;

    // Clip rectangles are in canvas coordinates (the origin is not added); each is intersected
    // with the base clip, and a negative size becomes 0.
    void SetClip(const NCRect& Rect);
    void SetClip(FLOAT X, FLOAT Y, FLOAT Width, FLOAT Height);
    // Sets the base clip; unless bReplace, intersected with the one in use.
    void SetBaseClip(UBOOL bReplace, const NCRect& Rect);
    void ReleaseBaseClip();
    // Whether a base clip is in use; if so it is copied to Rect.
    UBOOL IsUseBaseClip(NCRect& Rect) const;

    void SetAxisAngleRotation(const FVector& Axis, FLOAT Angle, INT CenterX, INT CenterY);
    void ClearRotation();
    void Flush();

    // Drawing. Positions are relative to the origin; every alpha goes through GetFinalAlpha; the
    // texture forms skip a texture that is null or of zero size.
    void DrawTexture(INT X, INT Y, INT Width, INT Height, INT U, INT V, INT UL, INT VL, UTexture* Texture,
                     FColor Color, INT Flag);
    void DrawTexture(INT X, INT Y, INT Width, INT Height, INT U, INT V, INT UL, INT VL, UTexture* Texture,
                     BYTE Alpha, INT Flag);
    // The whole UL x VL region from (0, 0) stretched over the rectangle; the two integers after
    // the size are not read.
    void DrawStretchedTexture(INT X, INT Y, INT Width, INT Height, INT, INT, INT UL, INT VL, UTexture* Texture,
                              BYTE Alpha);
    void DrawStretchedTexture(FLOAT X, FLOAT Y, FLOAT Width, FLOAT Height, UTexture* Texture, INT Flag, BYTE Alpha);
    // At full alpha (255, that is the device alpha).
    void DrawTextureFloat(FLOAT X, FLOAT Y, FLOAT Width, FLOAT Height, FLOAT U, FLOAT V, FLOAT UL, FLOAT VL,
                          UTexture* Texture);
    // Drawn with the canvas style 5, which is restored afterwards.
    void DrawMaskedTexture(FLOAT X, FLOAT Y, FLOAT Width, FLOAT Height, FLOAT U, FLOAT V, FLOAT UL, FLOAT VL,
                           FLOAT Extra, UTexture* Texture, BYTE Alpha);
    // The brightness is passed as it is (no alpha).
    void DrawBrightenTexture(INT X, INT Y, INT Width, INT Height, INT, INT, INT UL, INT VL, UTexture* Texture,
                             INT Brightness);
    // Any material; none is skipped.
    void DrawMaterial(INT X, INT Y, INT Width, INT Height, INT, INT, INT UL, INT VL, UMaterial* Material, BYTE Alpha,
                      INT Flag);
    // At the origin itself.
    void DrawRotateTextureWithMask(INT Width, INT Height, INT U, INT V, INT UL, INT VL, UTexture* Texture,
                                   INT ExtraInt, FLOAT ExtraFloat, BYTE Alpha);
    void DrawLine(INT X1, INT Y1, INT X2, INT Y2, FColor Color, INT Extra);
    // Four lines: top, bottom, left, right.
    void DrawBox(INT X, INT Y, INT Width, INT Height, FColor Color);
    void DrawRect(INT X, INT Y, INT Width, INT Height, FColor Color, INT Extra);
    // DrawTextTTF with Option, 0, no sections, alpha 255 and no output.
    INT DrawTextW(INT X, INT Y, const TCHAR* Text, const FontDrawInfo* Info, INT Option);
    // 0 for a null text; else the canvas's text drawing and its result.
    INT DrawTextTTF(INT X, INT Y, const TCHAR* Text, const FontDrawInfo* Info, INT OptionA, INT OptionB,
                    const TArray<FFontSection>* Sections, BYTE Alpha, INT* Output);

    // Measuring on the console's canvas; a zero size and 0 for a null text or without a canvas.
    static INT GetTextSize(const TCHAR* Text, FTextSize& Size, INT WrapWidth);
    static INT GetTextSizeTTF(const TCHAR* Text, FTextSize& Size, const FontDrawInfo* Info, INT WrapWidth,
                              INT FirstLineX, INT* OutLineBreaks, INT Flag);
    // The default font for an invalid Font.
    static UBOOL GetCharSize(TCHAR Ch, FTextSize& Size, FONTID Font);

private:
    static UBOOL IsLoaded(const UTexture* Texture);
    // The canvas position of a position relative to the origin.
    INT CanvasX(INT X) const { return static_cast<INT>(m_fOrgX + static_cast<FLOAT>(X)); }
    INT CanvasY(INT Y) const { return static_cast<INT>(m_fOrgY + static_cast<FLOAT>(Y)); }
    NCRect ClipToBase(const NCRect& Rect) const;

    UCanvas* m_pCanvas = nullptr;
    FLOAT m_fOrgX = 0.f;
    FLOAT m_fOrgY = 0.f;
    TArray<NCPoint> m_OrgStack;
    UTexture* m_pDigitTextures[DigitTextureCount] = {};
    UBOOL m_bTransparency = 0;
    BYTE m_byAlpha = 255;
    UBOOL m_bUseBaseClip = 0;
    NCRect m_BaseClip;
};
