// UCanvas: the engine canvas the module draws on. Every state change and draw call is recorded
// with its final coordinates, the clip in effect, colour, alpha, material and text, for tests;
// unless rasterising is switched off, each draw is also painted into the canvas's RGBA picture.
//
// Painting: tiles map the source region U, V, UL, VL (in texels, wrapping) onto the destination
// rectangle, the texel colour multiplied by the draw's colour; rectangles fill with their colour;
// lines are one pixel wide, both ends included; text is drawn with the font manager's fonts, its
// top-left corner at the position given. Everything blends over what is there (straight alpha),
// inside the clip, and through the rotation while one is set (an axis and an angle in degrees
// about a centre, seen from the front).
#pragma once

#include "Array.h"
#include "CanvasRaster.h"
#include "CanvasSpecial.h"
#include "CoreRecords.h"
#include "CoreTypes.h"
#include "Font.h"
#include "FontManager.h"
#include "Image.h"
#include "Malloc.h"
#include "Material.h"
#include "String.h"
#include "TextLayout.h"

enum ECanvasOp : BYTE
{
    COP_SetClip,
    COP_Reset,
    COP_Flush,
    COP_SetRotation,
    COP_ClearRotation,
    COP_DrawTile,
    COP_DrawStretchedTile,
    COP_DrawStretchedTileFloat,
    COP_DrawTileFloat,
    COP_DrawMaskedTile,
    COP_DrawRotatingMaskedTile,
    COP_DrawBrightenTile,
    COP_DrawMaterialTile,
    COP_DrawDepthTile,
    COP_DrawLine,
    COP_DrawRect,
    COP_DrawText,
    COP_HandleResolutionChange,
};

CORE_API const TCHAR* GetCanvasOpName(ECanvasOp Op);

// One recorded call. Fields an operation does not take stay at their defaults.
struct FCanvasCall
{
    ECanvasOp Op = COP_Flush;
    // Final position and size; a line's first point, and a rotation's centre.
    FLOAT X = 0.f, Y = 0.f, Width = 0.f, Height = 0.f;
    // A line's second point.
    FLOAT X2 = 0.f, Y2 = 0.f;
    // The source region, in texels.
    FLOAT U = 0.f, V = 0.f, UL = 0.f, VL = 0.f;
    // The masked tile's fifth value, the rotating tile's angle, a rotation's angle, the depth
    // tile's depth.
    FLOAT ExtraFloat = 0.f;
    // The brighten tile's brightness.
    INT ExtraInt = 0;
    FVector Axis;
    // The colour painted with: for tiles the multiplying colour (its alpha is the draw's alpha),
    // for text the text colour with the draw's alpha applied.
    FColor Color;
    // The alpha argument as given.
    BYTE Alpha = 255;
    // The flag, option or extra argument as given.
    INT Flag = 0;
    UMaterial* Material = nullptr;
    // The mask of a rotating masked tile.
    UMaterial* Mask = nullptr;
    FString Text;
    FontDrawInfo Font;
    INT WrapWidth = 0, FirstLineX = 0;
    // A text's inked box, final coordinates: where its glyphs cover at least half of a pixel (its
    // whole box when the canvas does not paint, or when nothing of it has ink).
    FLOAT InkX = 0.f, InkY = 0.f, InkWidth = 0.f, InkHeight = 0.f;
    // The state in effect: the clip (for COP_SetClip the new one), the style byte, whether rotated.
    FCanvasClip Clip;
    BYTE Style = 1;
    UBOOL bRotated = 0;
};

class CORE_API UCanvas
{
public:
    DECLARE_GMALLOC_NEW

    // A canvas of Width x Height pixels, transparent black, clipped to its whole area.
    UCanvas(INT Width, INT Height, UFontManager* InFonts = nullptr);
    UCanvas(const UCanvas&) = delete;
    UCanvas& operator=(const UCanvas&) = delete;

    INT GetWidth() const { return Image.GetWidth(); }
    INT GetHeight() const { return Image.GetHeight(); }
    UFontManager* GetFontManager() const { return Fonts; }
    void SetFontManager(UFontManager* InFonts) { Fonts = InFonts; }

    // Picture converters (CanvasDXT.cpp): read an uncompressed bitmap (8 bits with a colour table,
    // 24 or 32 bits) or, for DXT3, also a true-colour TGA, and write it as a DDS texture file of
    // DXT1 (no alpha) or DXT3 (4-bit alpha) blocks; OutSize gets the file's size. 0 when the
    // source cannot be read or decoded or the target cannot be written. The trailing values are
    // taken as the callers pass them.
    UBOOL MakeBMPToDXT1(const TCHAR* Source, const TCHAR* Target, INT& OutSize, INT Option);
    UBOOL MakeTextureToDXT3(const TCHAR* Source, const TCHAR* Target, INT& OutSize, INT First, INT Second, INT Third);

    // The record, oldest call first; ClearCalls empties it and the special record (keeping their
    // storage).
    const TArray<FCanvasCall>& GetCalls() const;
    void ClearCalls();
    // The painted picture.
    const FImage& GetImage() const { return Image; }
    void ClearImage(FColor Color) { Image.Fill(Color); }
    // With rasterising off the canvas only records.
    void SetRasterize(UBOOL bOn) { bRasterize = bOn; }
    UBOOL IsRasterizing() const { return bRasterize; }

    // State.
    void SetClip(INT X, INT Y, INT Width, INT Height);
    const FCanvasClip& GetClip() const { return Clip; }
    // The whole canvas as clip, style 1, no rotation.
    void Reset();
    void Flush();
    // The viewport's resolution changed; the host rebinds its render targets. Recorded only.
    void HandleResolutionChange() { Record(COP_HandleResolutionChange); }
    BYTE GetStyle() const { return Style; }
    void SetStyle(BYTE InStyle) { Style = InStyle; }
    void SetAxisAngleRotation(const FVector& Axis, FLOAT AngleDegrees, INT CenterX, INT CenterY);
    void ClearRotation();
    UBOOL IsRotated() const { return bRotated; }

    // Tiles. A null material is recorded and paints nothing.
    void DrawTile(INT X, INT Y, INT Width, INT Height, FLOAT U, FLOAT V, FLOAT UL, FLOAT VL, UMaterial* Material,
                  FColor Color, INT Flag);
    void DrawStretchedTile(FLOAT X, FLOAT Y, FLOAT Width, FLOAT Height, FLOAT U, FLOAT V, FLOAT UL, FLOAT VL,
                           UMaterial* Material, BYTE Alpha);
    // The whole material (a texture's whole size; one texel of any other material).
    void DrawStretchedTileFloat(FLOAT X, FLOAT Y, FLOAT Width, FLOAT Height, UMaterial* Material, INT Flag, BYTE Alpha);
    void DrawTileFloat(FLOAT X, FLOAT Y, FLOAT Width, FLOAT Height, FLOAT U, FLOAT V, FLOAT UL, FLOAT VL,
                       UMaterial* Material, BYTE Alpha, INT Flag);
    // Painted as a plain tile; the fifth value is recorded.
    void DrawMaskedTile(FLOAT X, FLOAT Y, FLOAT Width, FLOAT Height, FLOAT U, FLOAT V, FLOAT UL, FLOAT VL,
                        FLOAT Extra, UMaterial* Material, BYTE Alpha, INT Flag);
    // The material turned by Angle degrees inside Mask: painted as a plain tile; the mask and the
    // angle are recorded.
    void DrawRotatingMaskedTile(FLOAT X, FLOAT Y, FLOAT Width, FLOAT Height, FLOAT U, FLOAT V, FLOAT UL, FLOAT VL,
                                UMaterial* Material, UMaterial* Mask, FLOAT Angle, BYTE Alpha, INT Flag);
    // Painted as a plain opaque tile; the brightness is recorded.
    void DrawBrightenTile(FLOAT X, FLOAT Y, FLOAT Width, FLOAT Height, FLOAT U, FLOAT V, FLOAT UL, FLOAT VL,
                          UMaterial* Material, INT Brightness);
    void DrawMaterialTile(FLOAT X, FLOAT Y, FLOAT Width, FLOAT Height, FLOAT U, FLOAT V, FLOAT UL, FLOAT VL,
                          UMaterial* Material, BYTE Alpha, INT Flag);
    // A tile at a scene depth Z in a colour: painted as a plain tile; the depth is recorded.
    void DrawDepthTile(FLOAT X, FLOAT Y, FLOAT Width, FLOAT Height, FLOAT U, FLOAT V, FLOAT UL, FLOAT VL, FLOAT Z,
                       UMaterial* Material, FColor Color);

    // Lines and filled rectangles in a colour (ARGB); Extra is recorded.
    void DrawLine(FLOAT X1, FLOAT Y1, FLOAT X2, FLOAT Y2, FColor Color, INT Extra);
    void DrawRect(FLOAT X, FLOAT Y, FLOAT Width, FLOAT Height, FColor Color, INT Extra);

    // Draws Text (nothing, and 0, for null) with its top-left corner at (X, Y), laid out as
    // FTextLayout describes; the text colour's alpha is multiplied by Alpha. Returns where the
    // last line ends (from X) and gives the number of line breaks.
    INT DrawTextTTFToCanvas(FLOAT X, FLOAT Y, const TCHAR* Text, const FontDrawInfo* Info, BYTE Alpha, INT WrapWidth,
                            INT FirstLineX, const TArray<FFontSection>* Sections, INT* OutLineBreaks);
    // Measures Text as DrawTextTTFToCanvas would draw it (0 x 0 and 0 for null or without a font).
    // Flag is accepted for callers that pass it and changes nothing.
    INT GetTextSizeTTF(FTextSize& Size, const TCHAR* Text, const FontDrawInfo* Info, INT WrapWidth, INT FirstLineX,
                       INT* OutLineBreaks, INT Flag);
    // The advance and line height of one character in Font (the default font when Font is not
    // valid); 0, and 0 x 0, when there is no such font.
    UBOOL GetCharSizeTTF(FTextSize& Size, TCHAR Ch, FONTID Font);

    // The game's own drawing (CanvasSpecial.cpp), recorded in GetSpecialCalls. The viewport the
    // canvas belongs to, if any (its camera projects world positions).
    const TArray<FCanvasSpecialCall>& GetSpecialCalls() const { return SpecialCalls; }
    void ClearSpecialCalls() { SpecialCalls.Empty(); }
    UViewport* GetViewport() const { return Viewport; }
    void SetViewport(UViewport* InViewport) { Viewport = InViewport; }
    // The digits of Text from a texture of CellWidth x CellHeight cells, "0" to "9" and then "/",
    // "%", ".", "-" and "H" left to right; any other character, or one whose cell lies beyond the
    // texture, takes its place and draws nothing.
    void DrawDigitString(INT CellWidth, INT CellHeight, FLOAT X, FLOAT Y, FColor Color, const TCHAR* Text,
                         UTexture* Texture, BYTE Alpha);
    // A map unit's text in the default font; its size.
    void DrawUnit(FLOAT X, FLOAT Y, const FString& Text, FColor Color, INT Flag);
    void GetUnitSize(FTextSize& Size, const FString& Text);
    // The radar's background fills the clip; its other marks are recorded only; a target is a
    // 3 x 3 mark centred on the point.
    void DrawRadarBack(FColor Color);
    void DrawRadarEtc();
    void DrawRadarTarget(INT X, INT Y);
    // A minimap mark: the material, a texture at its own size, centred on the point.
    void DrawMinimapLoc(FLOAT X, FLOAT Y, UMaterial* Material, BYTE Alpha);
    // What needs the 3D world is recorded: character views (painted as a placeholder with the
    // camera's values) and viewports; texts at world positions are also painted when the viewport
    // has a camera (its actor).
    void Draw3DCoordText(const FVector& Position, FColor Color, const FString& Text, UTexture* Texture, INT OptionA,
                         INT OptionB);
    void DrawCharacterViewportSceneNode(APawn* Pawn, const FVector& Location, const FRotator& Rotation,
                                        const INT (&Options)[5], UTexture* Texture1, UTexture* Texture2, BYTE Alpha);
    void DrawViewport(UViewport* InViewport, FLOAT X, FLOAT Y, FLOAT Width, FLOAT Height);
    // Between StartCapture and EndCapture the canvas paints into a transparent picture of its
    // size; EndCapture gives the rectangle of it (limited to the canvas) to Target as its pixels
    // and paints on the canvas's own picture again. 0 without a capture or target.
    void StartCapture();
    UBOOL EndCapture(UTexture* Target, INT X, INT Y, INT Width, INT Height, INT Flag);
    UBOOL IsCapturing() const { return bCapturing; }
    // The engine's text animation (text that writes itself out): switched on or off with its
    // speed, and begun and ended around the text it applies to. Each call is recorded (a
    // switch's on flag in Options[0], its speed in X); the stand-in keeps the last switch.
    void SetTextAnim(UBOOL bOn, FLOAT Speed);
    void StartTextAnim();
    void EndTextAnim();
    UBOOL IsTextAnim() const { return bTextAnim; }
    // The pixel position of a clip-space point (FSceneNode::Project).
    FVector ClipToScreen(const FPlane& Clip) const;
    // Once per frame the UI asks the canvas to take the nine-piece textures drawn since the last
    // call; the stand-in only counts the calls.
    void CaptureSplit9Textures() { ++Split9Captures; }
    INT Split9Captures = 0;
    // Readies the canvas for painting while the engine loads; the stand-in counts the calls.
    void PrepareForLoadingScreen() { ++LoadingPreparations; }
    INT LoadingPreparations = 0;

private:
    FCanvasSpecialCall& RecordSpecial(ECanvasSpecialOp Op);

    // What a call records as it is made. A frame only writes records and tests read them, so a
    // record is one cache line and GetCalls spells it out as an FCanvasCall when asked: a line's
    // second point and a rotation's axis take the source region's fields; a text lives in Texts,
    // its characters in TextChars; a clip lives in Clips, named by the record that sets it (a set
    // clip or a reset), and the clip in effect at any other record is the one set last.
    struct FCallRecord
    {
        BYTE Op = COP_Flush;
        BYTE Alpha = 255;
        BYTE Style = 1;
        BYTE bRotated = 0;
        FColor Color;
        FLOAT X = 0.f, Y = 0.f, Width = 0.f, Height = 0.f;
        // A tile's source region; a text's inked box.
        FLOAT U = 0.f, V = 0.f, UL = 0.f, VL = 0.f;
        UMaterial* Material = nullptr;
        INT Flag = 0;
        // A text's index in Texts, a rotating masked tile's mask's in Masks, a clip's in Clips.
        INT ExtraInt = 0;
        FLOAT ExtraFloat = 0.f;
    };
    static_assert(sizeof(FCallRecord) == 64, "a call record is one cache line");
    struct FTextRecord
    {
        INT First = 0, Length = 0;
        FontDrawInfo Font;
        INT WrapWidth = 0, FirstLineX = 0;
    };

    FCallRecord& Record(ECanvasOp Op);
    // Records a set clip or a reset with the clip now in effect.
    void RecordClip(ECanvasOp Op);
    FCallRecord& RecordTile(ECanvasOp Op, FLOAT X, FLOAT Y, FLOAT Width, FLOAT Height, FLOAT U, FLOAT V, FLOAT UL,
                            FLOAT VL, UMaterial* Material, FColor Color, INT Flag);
    FCanvasCall SpellOut(const FCallRecord& Call) const;
    void PaintTile(const FCallRecord& Call);
    void PaintText(FLOAT X, FLOAT Y, const FTextLayout& Layout, BYTE Alpha);
    void PaintCharacterPlaceholder(const FCanvasSpecialCall& Record);
    void PlaceWorldText(FCanvasSpecialCall& Record);
    void PaintGlyph(FLOAT PenX, FLOAT Baseline, const FLaidOutGlyph& Placed, FColor Color);

    FImage Image;
    FCanvasRasterizer Rasterizer;
    UFontManager* Fonts;
    TArray<FCallRecord> Records;
    TArray<FTextRecord> Texts;
    TArray<TCHAR> TextChars;
    TArray<UMaterial*> Masks;
    TArray<FCanvasClip> Clips;
    // The records spelled out so far, and the clip in effect after the last of them.
    mutable TArray<FCanvasCall> Calls;
    mutable FCanvasClip SpelledClip;
    FCanvasClip Clip;
    BYTE Style = 1;
    UBOOL bRotated = 0;
    UBOOL bRasterize = 1;
    TArray<FCanvasSpecialCall> SpecialCalls;
    UViewport* Viewport = nullptr;
    FImage SavedImage;
    UBOOL bCapturing = 0;
    UBOOL bTextAnim = 0;
};
