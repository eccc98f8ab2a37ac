// NCIcon: the icon a minimisable window shrinks into, a hidden child of its window until the
// window is minimised. It records where the pointer grabbed it (window sticking reads the grab
// point), carries its picture and label, and starts its alarm display when its window is told of
// something new while minimised.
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

    // Shown and not yet alarming: starts the alarm timer.
    void NotifyAlarm() override;
    INT OnLButtonDown(WPARAM wParam, LPARAM Point) override;

private:
    FString m_strTextureName;
    UTexture* m_pIconTexture = nullptr;
    NCPoint m_GrabPoint;
    INT m_nLabelID = 0;
    FString m_strLabel;
    UBOOL m_bAlarming = 0;
};
