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

class APawn;
struct FQvDroppedItem;
class UViewport;

// The length in characters of a Thai display cell: 1 without a base character (slot 1), else 1
// for the base and 1 for each of slots 0, 2, 3, 4 and 6 that is set.
struct PANDREL_API CharCluster
{
    static INT GetLength(const FThaiCharCell& Cell);
};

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
    // At the origin itself: the texture turned by Angle degrees inside the mask texture.
    void DrawRotateTextureWithMask(INT Width, INT Height, INT U, INT V, INT UL, INT VL, UTexture* Texture,
                                   UTexture* Mask, FLOAT Angle, BYTE Alpha);
    void DrawLine(INT X1, INT Y1, INT X2, INT Y2, FColor Color, INT Extra);
    // Four lines: top, bottom, left, right.
    void DrawBox(INT X, INT Y, INT Width, INT Height, FColor Color);
    void DrawRect(INT X, INT Y, INT Width, INT Height, FColor Color, INT Extra);
    // DrawTextTTF with Option, 0, no sections, alpha 255 and no output.
    INT DrawTextW(INT X, INT Y, const TCHAR* Text, const FontDrawInfo* Info, INT Option);
    // 0 for a null text; else the canvas's text drawing and its result.
    INT DrawTextTTF(INT X, INT Y, const TCHAR* Text, const FontDrawInfo* Info, INT OptionA, INT OptionB,
                    const TArray<FFontSection>* Sections, BYTE Alpha, INT* Output);

    // The viewport operation: the world of Viewport shown in the rectangle.
    void DrawViewport(UViewport* Viewport, INT X, INT Y, INT Width, INT Height);

    // Game drawing (NCGDeviceSpecial.cpp): positions relative to the origin, alphas through
    // GetFinalAlpha, like the operations above; each needs a bound canvas.
    // Digits with digit texture Kind (0, 1 or 2: cells of 5 x 5, 8 x 8 and 11 x 14; any other
    // kind draws with no texture and a zero cell), at alpha 255 - Transparency.
    void DrawSpecialDigit(INT Kind, INT X, INT Y, FColor Color, const TCHAR* Text, BYTE Transparency);
    // Digits with any texture, in light grey at alpha 255; the two integers are not read.
    void DrawSpecialDigit(UTexture* Texture, INT CellWidth, INT CellHeight, INT X, INT Y, INT, const TCHAR* Text, INT);
    // Characters x cell width by the cell height (8 x 8 for kind 1, whatever cell is given);
    // 0 x 0 for a null text. The fourth argument is not read.
    static void GetTextSizeSpecialDigit(const TCHAR* Text, FTextSize& Size, INT Kind, INT, INT CellWidth,
                                        INT CellHeight);
    // A map unit's text in light grey; the two integers are not read.
    void DrawUnit(INT X, INT Y, const FString& Text, INT, INT);
    // 0 x 0 without a bound canvas.
    void GetUnitSize(FTextSize& Size, const FString& Text);
    // The radar; a target's position is on the canvas (the origin is not added).
    void DrawRadarBack(FColor Color);
    void DrawRadarEtc();
    void DrawRadarTarget(INT X, INT Y);
    // Nothing for a null material; the last value is not read.
    void DrawMinimapLoc(INT X, INT Y, UMaterial* Material, INT);
    // The clan's crest (16 x 12 from texel row 4) at the origin; 1, or 0 when the clan has no
    // loaded crest. The two integers are not read.
    INT DrawPledgeCrest(INT, INT, INT ClanID);
    // A text at a world position; the five values after the text are not read.
    void Draw3DCoordText(const FVector& Position, FColor Color, const FString& Text, INT, INT, INT, INT, INT);
    // A character's 3D model in a view, at the device's alpha.
    void DrawCharacterViewportSceneNode(APawn* Pawn, const FVector& Location, const FRotator& Rotation,
                                        const INT (&Options)[5], UTexture* Texture1, UTexture* Texture2);
    // The name of a dropped item, centred over its projected position and standing on it, drawn on
    // the console's canvas: "+enchant " (violet), the refined name (grey), " additional name" and
    // " (label xN) " (yellow), "(count)" (grey), each part when it is not empty. Nothing without
    // the canvas, its viewport or the viewport's actor, or for an item without a name.
    static void Draw3DCoordItemName(const FVector& Position, const FQvDroppedItem& Item);

    // Measuring on the console's canvas; a zero size and 0 for a null text or without a canvas.
    static INT GetTextSize(const TCHAR* Text, FTextSize& Size, INT WrapWidth);
    static INT GetTextSizeTTF(const TCHAR* Text, FTextSize& Size, const FontDrawInfo* Info, INT WrapWidth,
                              INT FirstLineX, INT* OutLineBreaks, INT Flag);
    // The default font for an invalid Font.
    static UBOOL GetCharSize(TCHAR Ch, FTextSize& Size, FONTID Font);

    // Text split into lines of at most Width pixels, measured character by character in the
    // default font on the console's canvas (NCGDeviceText.cpp). One split is in progress for the
    // whole module, continued by whoever calls next. DivideStringWithWidth starts it on (at most
    // 2,047 characters of) Text and gives the first line; NextStringWithWidth gives the next one.
    // A line lives until the next call; null for a null text, without the console's canvas, when
    // the text is used up, or when the line would be empty (a character wider than Width).
    //
    // A line feed ends its line and stays in it; a carriage return stays without ending it; other
    // control characters are dropped. With GEnglishCountry a line that overflows inside a word
    // ends before the last blank, and the next line begins with that blank. Thai text
    // (GLanguageType 5) is taken in display cells (ThaiCharUtil), without word wrapping.
    static const TCHAR* DivideStringWithWidth(const TCHAR* Text, DWORD Width);
    static const TCHAR* NextStringWithWidth(DWORD Width);
    // The next piece of the same split as the script natives take it: the running width is kept
    // in whole pixels (truncated after every character) and, with GEnglishCountry, an overflowing
    // piece is cut at the last blank it holds after its first character, the overflowing
    // character itself never counting as that blank. Thai text as NextStringWithWidth takes it.
    static const TCHAR* NextScriptStringWithWidth(DWORD Width);

private:
    static UBOOL IsLoaded(const UTexture* Texture);
    static FLOAT AsFloat(INT Value) { return static_cast<FLOAT>(Value); }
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
