// NCIcon: the icon a minimisable window shrinks into, a hidden child of its window until the
// window is minimised: a 32 x 32 picture with its label below. Dragged, it moves its window with
// it (window sticking reads the grab point); clicked, it restores its window. When its window is
// told of something new while minimised it blinks until it is clicked.
#pragma once

#include "Window/NCWnd.h"

class UTexture;

class PANDREL_API NCIcon : public NControl
{
    DECLARE_SCRIPT_CLASS(NCIcon, NControl)

public:
    // The UI timer of the alarm display.
    static constexpr INT AlarmTimerID = 0xFFF001;
    static constexpr INT AlarmIntervalMs = 500;
    static constexpr INT PictureSize = 32;
    static constexpr DWORD BlinkColor = 0xFF388080;
    static constexpr const TCHAR* LabelBackTexture = TEXT("Default.ChatBack");

    NCIcon() = default;

    // A given name loads the picture (with the fallback texture) and is stored; a label id of 0 or
    // more is stored with its system string as the label (empty from 10000 on), a negative one
    // keeps the label.
    void SetIconEnable(const FString& TextureName, INT LabelID);
    void GetIconInfo(FString& TextureName, INT& LabelID) const;
    UTexture* GetIconTexture() const { return m_pIconTexture; }
    const FString& GetLabel() const { return m_strLabel; }
    // The press point in the icon's own coordinates.
    NCPoint GetGrabPoint() const { return m_GrabPoint; }
    UBOOL IsAlarming() const { return m_bAlarming; }
    UBOOL IsDragging() const { return m_bDragging; }
    UBOOL IsBlinkOn() const { return m_bBlinkOn; }

    // A left double click that the window core leaves is swallowed.
    INT DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam) override;
    // Shown and not yet alarming: starts the alarm timer.
    void NotifyAlarm() override;
    INT OnCreate() override;
    // The picture, brightened while the blink is on; while dragged the window follows the pointer.
    INT OnPaint(NCGDevice* Device) override;
    // The label below the icon on its background, kept on the screen at the right.
    INT OnPostPaint(NCGDevice* Device) override;
    // The alarm timer toggles the blink.
    INT OnTimer(INT TimerID) override;
    // With the left button held, the window moves by the pointer's move.
    INT OnMouseMove(WPARAM wParam, LPARAM Point) override;
    INT OnLButtonDown(WPARAM wParam, LPARAM Point) override;
    // Ends a drag, giving the window the focus; a click without a move restores the window and
    // stops the blink.
    INT OnLButtonUp(WPARAM wParam, LPARAM Point) override;
    INT OnLButtonDblClick(WPARAM wParam, LPARAM Point) override;

private:
    FString m_strTextureName;
    UTexture* m_pIconTexture = nullptr;
    NCPoint m_GrabPoint;
    INT m_nLabelID = 0;
    FString m_strLabel;
    UBOOL m_bAlarming = 0;
    UBOOL m_bDragging = 0;
    UBOOL m_bBlinkOn = 0;
    NCPoint m_LastPointer;
    UTexture* m_pLabelBackTexture = nullptr;

    // Sends the owner window the move by (Dx, Dy).
    void MoveOwner(INT Dx, INT Dy);
};
