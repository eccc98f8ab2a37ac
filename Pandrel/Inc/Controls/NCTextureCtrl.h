// NCTextureCtrl: one engine texture inside a window: stretched, at its own size, tiled, as a
// draggable view onto a larger texture, or through the canvas's mask; through an alpha mask it
// turns with the camera or the pawn. Without a texture it shows a pledge crest when given one.
// It raises no script event and sends no notification.
#pragma once

#include "Window/NCWnd.h"

class UTexture;

// The drawing modes (the "type" words of the definition).
enum ETextureCtrlType : INT
{
    TEXTURECTRL_Stretch = 0,
    TEXTURECTRL_Normal = 1,
    TEXTURECTRL_Tile = 2,
    TEXTURECTRL_Draggable = 3,
    TEXTURECTRL_Control = 4,
    TEXTURECTRL_Mask = 5,
};

// What an automatic rotation follows.
enum ETextureAutoRotate : INT
{
    TEXTUREROTATE_None = 0,
    TEXTUREROTATE_Camera = 1,
    TEXTUREROTATE_Pawn = 2,
};

class PANDREL_API NCTextureCtrl : public NControl
{
    DECLARE_SCRIPT_CLASS(NCTextureCtrl, NControl)

public:
    // The cursor shown while a draggable texture is dragged.
    static constexpr INT DragCursor = 3;

    NCTextureCtrl() = default;
    // Type, texture and the drawn region (u, v, usize, vsize as the rectangle's members).
    NCTextureCtrl(const FString& TextureName, INT Type, const NCRect& Coords);

    // Added after the operations of NControl.
    virtual UTexture* GetTexture();
    // An empty name clears the texture; a name equal to the loaded texture's keeps it; any other
    // loads it (null when the engine has none).
    virtual void CreateTexture(const FString& Name);

    // Whether a texture is set afterwards.
    UBOOL SetTexture(const FString& Name);
    // The object as it is, null too. 1.
    UBOOL SetTexture(UTexture* Texture);
    FString GetTextureName();
    // The crest shows only while no texture is set.
    void SetTextureWithPledgeCrest(INT PledgeID) { m_nPledgeID = PledgeID; }
    INT GetPledgeID() const { return m_nPledgeID; }
    // An empty name changes nothing (false); any other loads the mask, null too, and tells
    // whether one was loaded.
    UBOOL SetAlphaMaskTexture(const FString& Name);
    UTexture* GetAlphaMaskTexture() const { return m_pAlphaMaskTexture; }
    FString GetAlphaMaskTextureName() const;

    // Stored without a range check.
    void SetTextureCtrlType(INT Type) { m_nType = Type; }
    INT GetTextureCtrlType() const { return m_nType; }
    void SetU(INT U) { m_fU = static_cast<FLOAT>(U); }
    void SetV(INT V) { m_fV = static_cast<FLOAT>(V); }
    INT GetU() const { return static_cast<INT>(m_fU); }
    INT GetV() const { return static_cast<INT>(m_fV); }
    // 0 stands for the control's own width (height).
    void SetTextureSize(INT Width, INT Height);
    void GetTextureSize(INT& Width, INT& Height) const;
    // Clamped to 0..255.
    void SetTextureAlpha(INT Alpha);
    INT GetTextureAlpha() const { return m_Color.A; }
    // The colour channels; the alpha stays.
    void SetColorModify(FColor Color);
    FColor GetColorModify() const { return m_Color; }
    void SetMaskLayer(FLOAT Layer) { m_fMaskLayer = Layer; }
    FLOAT GetMaskLayer() const { return m_fMaskLayer; }
    // The login logo's mode: every paint first moves the control to its place on the screen.
    void SetScreenCentered(UBOOL bCentered) { m_bScreenCentered = bCentered; }

    // A type other than none turns the window about the z axis and asks for ticks; none clears
    // the rotation (ticks stay requested).
    void SetAutoRotateType(INT Type);
    INT GetAutoRotateType() const { return m_nAutoRotateType; }
    // Only 1 and -1 are taken.
    void SetRotatingDirection(INT Direction);
    INT GetRotatingDirection() const { return m_nRotatingDirection; }
    // Degrees: the camera's yaw plus a quarter turn, or minus the pawn's yaw, times the
    // direction; 0 without a player controller.
    FLOAT GetCurrentAngle() const;
    // The 32-bit texel at column X, row Y; 0 without a texture or outside it.
    DWORD GetColor(INT X, INT Y);

    // Follows the automatic rotation unless an alpha mask turns the texture instead.
    void Tick(FLOAT Delta) override;
    // The texture control's UTextureHandle, by its full name.
    void CreateScriptHandle() override;
    INT OnPaint(NCGDevice* Device) override;
    // A draggable texture pans while the left button is held.
    INT OnMouseMove(WPARAM wParam, LPARAM Point) override;
    INT OnLButtonDown(WPARAM wParam, LPARAM Point) override;
    INT OnLButtonUp(WPARAM wParam, LPARAM Point) override;

private:
    void SetClipToParent(NCGDevice* Device);
    void DrawTexture(NCGDevice* Device, UTexture* Texture);
    void DrawTiles(NCGDevice* Device, UTexture* Texture, INT TileWidth, INT TileHeight);
    void ClampDragOffset();
    // Moves the windows anchored to this control by the change of the offset.
    void MoveAnchoredWindows(INT Du, INT Dv);

    UBOOL m_bScreenCentered = 0;
    INT m_nType = TEXTURECTRL_Stretch;
    FLOAT m_fU = 0.f;
    FLOAT m_fV = 0.f;
    FLOAT m_fUSize = 0.f;
    FLOAT m_fVSize = 0.f;
    INT m_nPledgeID = 0;
    INT m_nDragX = 0;
    INT m_nDragY = 0;
    INT m_nAutoRotateType = TEXTUREROTATE_None;
    FLOAT m_fMaskLayer = 0.f;
    INT m_nRotatingDirection = -1;
    FColor m_Color{255, 255, 255, 255};
    UTexture* m_pTexture = nullptr;
    UTexture* m_pAlphaMaskTexture = nullptr;
};
