// NCEffectButton: a button that draws attention to itself. The script starts the effect with a
// tutorial mark or quest id: two glow layers fade in and out around the button while the second
// one grows, and a blink timer shows the highlight texture in every other phase until the effect
// is ended or the button is released. A release sends the tutorial-mark request (type 0) or
// raises the quest UI event (type 1) with the id.
#pragma once

#include "Controls/NCButton.h"
#include "Window/UIEventIDs.h"

class PANDREL_API NCEffectButton : public NCButton
{
    DECLARE_SCRIPT_CLASS(NCEffectButton, NCButton)

public:
    enum EEffectType : INT
    {
        ET_Tutorial = 0,
        ET_Quest = 1,
    };
    // The UI timers of the effect, per button.
    static constexpr INT BlinkTimerID = 0xF0E0F0;
    static constexpr INT FadeTimerID = 0xF0E0F1;
    static constexpr INT GrowTimerID = 0xF0E0F2;
    static constexpr INT DefaultBlinkInterval = 500;
    static constexpr INT FadeInterval = 10;
    static constexpr INT GrowInterval = 50;
    // The UI event a released quest button raises, with "QuestID".
    static constexpr INT QuestEffectEventID = QuestEffectEvent;

    // The default button look, type 0, no effect textures.
    NCEffectButton();
    // The button textures as NCButton takes them; each effect texture is loaded with fallback
    // when named.
    NCEffectButton(INT Type, const FString& Normal, const FString& Pushed, const FString& Highlight,
                   const FString& EffectTex1, const FString& EffectTex2);

    void SetType(INT Type) { m_nType = Type; }
    INT GetType() const { return m_nType; }
    // A named texture loads with fallback; an empty name clears the slot.
    void SetEffectTex1(const FString& Name);
    void SetEffectTex2(const FString& Name);
    // The texture's path name, or empty.
    FString GetEffectTex1() const;
    FString GetEffectTex2() const;

    // Stores the tutorial mark or quest id and starts the effect.
    void SetData(INT Data);
    INT GetEffectData() const { return m_nData; }
    // Restarts the glow from nothing and keeps (or starts) the blinking.
    void StartEffect();
    // Stops glow and blinking and hides the highlight.
    void EndEffect();

    UBOOL IsGlowing() const { return m_bGlowRunning; }
    UBOOL IsBlinking() const { return m_bBlinkRunning; }
    UBOOL GetBlinkPhase() const { return m_bBlinkPhase; }
    INT GetGlowAlpha() const { return m_nGlowAlpha; }
    INT GetGlowSize() const { return m_nGlowSize; }

    // Loads the default glow textures into the empty slots and resets the effect.
    INT OnCreate() override;
    // Stops the effect's timers before the window goes.
    INT OnDestroy() override;
    INT OnTimer(INT TimerID) override;
    // The button's release, then the tutorial request or quest event, then the blinking stops.
    INT OnLButtonUp(WPARAM wParam, LPARAM Point) override;
    // The button, then the glow (while it runs) or the blink highlight, laid out for 32 x 32.
    INT OnPaint(NCGDevice* Device) override;

private:
    void ResetEffectState();
    void StepFade();
    void StopGlow();
    void SendReleaseAction();
    void DrawGlow(NCGDevice* Device);

    INT m_nBlinkInterval = DefaultBlinkInterval;
    INT m_nBlinkTimerID = 0;
    UBOOL m_bBlinkPhase = 0;
    INT m_nType = ET_Tutorial;
    INT m_nData = 0;
    UTexture* m_pEffectTex1 = nullptr;
    UTexture* m_pEffectTex2 = nullptr;
    INT m_nFadeTimerID = 0;
    INT m_nGrowTimerID = 0;
    INT m_nGlowAlpha = 0;
    INT m_nGlowSize = 50;
    UBOOL m_bFadingIn = 0;
    UBOOL m_bGlowRunning = 0;
    UBOOL m_bBlinkRunning = 0;
};
