// NCSliderCtrl: a slider with discrete stops (ticks): a track drawn from a back texture, tick
// marks at the interior stops, a draggable thumb and two optional step buttons at the track's
// ends. A click on the track or a drag of the thumb snaps the thumb to the nearest tick; every
// placement of the thumb raises OnModifyCurrentTickSliderCtrl with the current tick. The slider
// element creates the window first (which makes the children) and then applies its settings.
#pragma once

#include "Window/NCWnd.h"

class NCPushButton;
class NCThumbButton;
class UTexture;

class PANDREL_API NCSliderCtrl : public NControl
{
    DECLARE_SCRIPT_CLASS(NCSliderCtrl, NControl)

public:
    // The control identities of the children.
    static constexpr INT ThumbIdentity = static_cast<INT>(0xF0F01415);
    static constexpr INT LeftButtonIdentity = static_cast<INT>(0xF0F01416);
    static constexpr INT RightButtonIdentity = static_cast<INT>(0xF0F01417);
    static constexpr INT DefaultAutoHitTime = 300;
    static constexpr INT DefaultTickCount = 2;

    NCSliderCtrl();

    // Passed on to the thumb; no layout.
    void SetIsVerticalType(INT Vertical);
    INT GetIsVerticalType() const { return m_nVertical; }
    // The spacing follows at the next placement.
    void SetTotalTickCount(INT Count) { m_nTotalTickCount = Count; }
    INT GetTotalTickCount() const { return m_nTotalTickCount; }
    // Clamped to the ticks (a count below 1 counts as 1), then the thumb is placed.
    void SetCurrentTick(INT Tick);
    INT GetCurrentTick() const { return m_nCurrentTick; }
    // Sizes of the children (kept across the other side); nothing, or 0, without them.
    void SetThumbButtonWidth(INT Width);
    void SetThumbButtonHeight(INT Height);
    INT GetThumbButtonWidth() const;
    INT GetThumbButtonHeight() const;
    void SetPushButtonWidth(INT Width);
    void SetPushButtonHeight(INT Height);
    INT GetPushButtonWidth() const;
    INT GetPushButtonHeight() const;
    // The repeat interval of the held step buttons.
    void SetPushButtonAutoHitTime(INT IntervalMs);
    INT GetPushButtonAutoHitTime() const { return m_nAutoHitTime; }
    // 0 centres the thumb on its stop (style 0x10 on thumb and control); 1 keeps it inside.
    void SetThumbBtnInclusive(INT Inclusive);
    INT GetThumbBtnInclusive() const { return m_nThumbInclusive; }

    // A named texture loads with fallback; an empty name clears it. Getters: the path name.
    void SetBackTexture(const FString& Name);
    void SetDisableBackTexture(const FString& Name);
    void SetTickTexture(const FString& Name);
    FString GetBackTexture() const;
    FString GetDisableTexture() const;
    FString GetTickTexture() const;
    // The children's looks.
    void SetThumbButtonForeTexture(const FString& Name);
    void SetThumbButtonBackTexture(const FString& Name);
    void SetThumbButtonHighLightTexture(const FString& Name);
    void SetLeftButtonForeTexture(const FString& Name);
    void SetLeftButtonBackTexture(const FString& Name);
    void SetRightButtonForeTexture(const FString& Name);
    void SetRightButtonBackTexture(const FString& Name);
    FString GetThumbButtonForeTexture() const;
    FString GetThumbButtonBackTexture() const;
    FString GetLeftButtonForeTexture() const;
    FString GetLeftButtonBackTexture() const;
    FString GetRightButtonForeTexture() const;
    FString GetRightButtonBackTexture() const;

    // Whether the thumb is held by the mouse.
    UBOOL IsMouseScrolling() const;
    NCThumbButton* GetThumb() const { return m_pThumb; }
    NCPushButton* GetLeftButton() const { return m_pLeftButton; }
    NCPushButton* GetRightButton() const { return m_pRightButton; }
    INT GetTrackLength() const { return m_nTrackLength; }
    FLOAT GetTickSpacing() const { return m_fTickSpacing; }

    // Added operation: snaps to the tick under a screen coordinate along the track.
    virtual INT OnScrollMove(INT Coordinate);

    // Every setting back to its first value; a created control keeps its children.
    void Clear() override;
    // The thumb's drag notifications become snaps.
    INT DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam) override;
    // The slider's USliderCtrlHandle, by its full name.
    void CreateScriptHandle() override;
    // The track, then the tick marks of the interior stops.
    INT OnPaint(NCGDevice* Device) override;
    // A click on the track jumps to the nearest tick.
    INT OnLButtonDown(WPARAM wParam, LPARAM Point) override;
    // The window, the default back textures, the step buttons and the thumb.
    INT OnCreate() override;

private:
    // The track length and the tick spacing for the current sizes.
    void CalcSliderVariable();
    // The thumb's place relative to the control: along the track at the current tick, centred
    // across it.
    INT GetThumbPositionX() const;
    INT GetThumbPositionY() const;
    // Places the thumb at the current tick and raises the script event.
    void RepositionCurrentTick();
    FLOAT Length() const { return m_nVertical ? m_fHeight : m_fWidth; }
    // The step buttons' and the thumb's extent along the track.
    FLOAT StepButtonLength() const;
    FLOAT ThumbLength() const;
    NCPushButton* AddStepButton(INT Identity, INT AnchorPoint);

    INT m_nVertical = 0;
    UTexture* m_pBackTexture = nullptr;
    UTexture* m_pDisabledBackTexture = nullptr;
    UTexture* m_pTickTexture = nullptr;
    NCThumbButton* m_pThumb = nullptr;
    NCPushButton* m_pLeftButton = nullptr;
    NCPushButton* m_pRightButton = nullptr;
    INT m_nAutoHitTime = DefaultAutoHitTime;
    INT m_nThumbInclusive = 1;
    INT m_nTotalTickCount = DefaultTickCount;
    INT m_nCurrentTick = 0;
    INT m_nTrackLength = 0;
    FLOAT m_fTickSpacing = 0.f;
};
