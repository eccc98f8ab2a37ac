// NCPushButton: an auto-repeat button, the arrow of scroll bars and sliders. It notifies its
// parent as soon as it is pressed (with its event value) and again with 0 every repeat interval
// while it stays pressed and under the pointer; it never clicks.
#pragma once

#include "Controls/NCButton.h"

class PANDREL_API NCPushButton : public NCButton
{
    DECLARE_SCRIPT_CLASS(NCPushButton, NCButton)

public:
    // The UI timer of the repeats.
    static constexpr INT RepeatTimerID = static_cast<INT>(0xFF000000);
    static constexpr INT DefaultRepeatInterval = 200;

    NCPushButton();
    NCPushButton(const FString& Normal, const FString& Pushed);

    // The owner sets both after construction (the slider sets its own auto-hit time).
    void SetRepeatInterval(INT IntervalMs) { m_nRepeatInterval = IntervalMs; }
    INT GetRepeatInterval() const { return m_nRepeatInterval; }
    void SetRepeatOn(UBOOL bOn) { m_bRepeatOn = bOn; }
    UBOOL IsRepeatOn() const { return m_bRepeatOn; }
    UBOOL IsRepeating() const { return m_bRepeating; }

    // Nothing: a release raises no click.
    INT OnClickButton() override;
    // The button's press, the first notification, then the repeat timer (also when disabled).
    INT OnLButtonDown(WPARAM wParam, LPARAM Point) override;
    INT OnLButtonUp(WPARAM wParam, LPARAM Point) override;
    INT OnMouseOut(WPARAM wParam, LPARAM lParam) override;
    INT OnTimer(INT TimerID) override;
    // Stops the repeats before the window goes.
    INT OnDestroy() override;

private:
    void StopRepeat();

    INT m_nRepeatInterval = DefaultRepeatInterval;
    UBOOL m_bRepeatOn = 1;
    // Set while the repeat timer runs, so that a second press never starts a second timer.
    UBOOL m_bRepeating = 0;
};
