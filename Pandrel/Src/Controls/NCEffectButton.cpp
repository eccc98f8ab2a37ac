// NCEffectButton: the glow and blink effect, the release action and the paint.
#include "Controls/NCEffectButton.h"

#include "GameEngine.h"
#include "Window/NCGDevice.h"
#include "Window/NCParam.h"
#include "Console/NConsoleWnd.h"
#include "Texture.h"
#include "Window/NWndUtil.h"
#include "Window/UIEvent.h"

// Runs a glow and a blink over an ordinary button, using three timers whose ticks OnTimer turns
// into state for OnPaint to read. SetData stores a value and starts the effect: two glow layers
// fade in and out while one of them grows, and afterwards the highlight texture flashes on
// alternate blink ticks. Releasing the left button sends the stored value on, by a route that
// depends on the button's type, and stops the blink timer. The timers are set with this object as
// their target, so OnDestroy ends them before the base class does its own work.
IMPLEMENT_SCRIPT_CLASS(NCEffectButton)

namespace
{
constexpr const TCHAR* DefaultGlowTexture1 = TEXT("qvui_ch3.etc.glowbtn1");
constexpr const TCHAR* DefaultGlowTexture2 = TEXT("qvui_ch3.etc.glowbtn2");
constexpr INT InitialGlowSize = 50;
constexpr INT GlowSizeStep = 5;
// 255 is exactly 17 steps of 15. StepFade turns round only past a limit, so one glow takes 18 fade
// ticks up and 18 down.
constexpr INT GlowAlphaStep = 15;
constexpr INT FullAlpha = 255;
// The effect is laid out for a 32 x 32 button: both glow layers are centred on its middle.
constexpr INT ButtonExtent = 32;
constexpr INT GlowExtent = 128;
constexpr INT GlowCentre = ButtonExtent / 2;
// Gives 16 - 64 = -48, so the fixed layer reaches from -48 to 80 around the 32 pixel button.
constexpr INT GlowOffset = GlowCentre - GlowExtent / 2;

UTexture* LoadEffectTexture(const FString& Name)
{
    // An empty name gives null, which the setters store as it is: the layer then has no texture,
    // and if that happens before creation OnCreate fills in the default.
    return Name.Len() > 0 ? NCObject::LoadTexture(Name, 1) : nullptr;
}

}

NCEffectButton::NCEffectButton() = default;

NCEffectButton::NCEffectButton(INT Type, const FString& Normal, const FString& Pushed, const FString& Highlight,
                               const FString& EffectTex1, const FString& EffectTex2)
    : NCButton(Normal, Pushed, Highlight, 0), m_nType(Type)
{
    SetEffectTex1(EffectTex1);
    SetEffectTex2(EffectTex2);
}

void NCEffectButton::SetEffectTex1(const FString& Name)
{
    m_pEffectTex1 = LoadEffectTexture(Name);
}

void NCEffectButton::SetEffectTex2(const FString& Name)
{
    m_pEffectTex2 = LoadEffectTexture(Name);
}

FString NCEffectButton::GetEffectTex1() const
{
    return NWndUtil::GetTextureName(m_pEffectTex1);
}

FString NCEffectButton::GetEffectTex2() const
{
    return NWndUtil::GetTextureName(m_pEffectTex2);
}

void NCEffectButton::ResetEffectState()
{
    m_bFadingIn = 0;
    m_nGlowAlpha = 0;
    m_nGlowSize = InitialGlowSize;
    m_bGlowRunning = 0;
    m_bBlinkRunning = 0;
}

INT NCEffectButton::OnCreate()
{
    guard(NCEffectButton::OnCreate);
    NCButton::OnCreate();
    // Only a layer that still has no texture gets a default, so names given before creation win.
    if (!m_pEffectTex1)
        m_pEffectTex1 = LoadTexture(DefaultGlowTexture1, 1);
    if (!m_pEffectTex2)
        m_pEffectTex2 = LoadTexture(DefaultGlowTexture2, 1);
    ResetEffectState();
    return 1;
    unguard;
}

INT NCEffectButton::OnDestroy()
{
    guard(NCEffectButton::OnDestroy);
    EndEffect();
    return NCButton::OnDestroy();
    unguard;
}

void NCEffectButton::SetData(INT Data)
{
    // Kept until the release, when SendReleaseAction passes it on.
    m_nData = Data;
    StartEffect();
}

// A restart during the glow adds a second pair of fade and growth timers to the running one: the
// glow then steps twice a frame. Each end of the glow kills one pair, so both pairs still end.
void NCEffectButton::StartEffect()
{
    guard(NCEffectButton::StartEffect);
    m_nGlowSize = InitialGlowSize;
    m_nGlowAlpha = 0;
    m_bFadingIn = 1;
    // A blink that is already running keeps its timer and its phase; only the glow starts again
    // from the beginning.
    if (!m_bBlinkRunning)
    {
        m_nBlinkTimerID = NConsoleWnd::NSetTimer(BlinkTimerID, static_cast<UINT>(m_nBlinkInterval), this);
        m_bBlinkRunning = 1;
    }
    m_nFadeTimerID = NConsoleWnd::NSetTimer(FadeTimerID, FadeInterval, this);
    m_nGrowTimerID = NConsoleWnd::NSetTimer(GrowTimerID, GrowInterval, this);
    m_bGlowRunning = 1;
    unguard;
}

// Ends the glow alone. The blink timer goes on, and with m_bGlowRunning cleared OnPaint changes
// from the glow layers to the blinking highlight.
void NCEffectButton::StopGlow()
{
    NConsoleWnd::NKillTimer(FadeTimerID, this);
    NConsoleWnd::NKillTimer(GrowTimerID, this);
    m_bGlowRunning = 0;
}

void NCEffectButton::EndEffect()
{
    guard(NCEffectButton::EndEffect);
    m_bBlinkRunning = 0;
    // With the phase left set, OnPaint would go on drawing the highlight after the effect has
    // ended.
    m_bBlinkPhase = 0;
    NConsoleWnd::NKillTimer(BlinkTimerID, this);
    StopGlow();
    unguard;
}

INT NCEffectButton::OnTimer(INT TimerID)
{
    guard(NCEffectButton::OnTimer);
    switch (TimerID)
    {
    case BlinkTimerID:
        m_bBlinkPhase = !m_bBlinkPhase;
        break;
    case FadeTimerID:
        StepFade();
        break;
    case GrowTimerID:
        // Growth has no limit of its own; it ends when StepFade stops the glow and this timer with
        // it.
        m_nGlowSize += GlowSizeStep;
        break;
    default:
        break;
    }
    return 1;
    unguard;
}

// The glow rises to full opacity, holds one step, falls to nothing, holds one step and ends.
void NCEffectButton::StepFade()
{
    if (m_bFadingIn)
    {
        m_nGlowAlpha += GlowAlphaStep;
        // Reaching 255 does not turn the fade. The next tick computes 270, is cut back to 255 and
        // starts the fall, which also keeps the value within the BYTE that DrawGlow casts it to.
        if (m_nGlowAlpha > FullAlpha)
        {
            m_nGlowAlpha = FullAlpha;
            m_bFadingIn = 0;
        }
        return;
    }
    m_nGlowAlpha -= GlowAlphaStep;
    // The fall lands on 0 exactly; the tick after that computes -15, restores 0 and ends the glow.
    if (m_nGlowAlpha < 0)
    {
        m_nGlowAlpha = 0;
        m_bFadingIn = 1;
        StopGlow();
    }
}

INT NCEffectButton::OnLButtonUp(WPARAM wParam, LPARAM Point)
{
    guard(NCEffectButton::OnLButtonUp);
    NCButton::OnLButtonUp(wParam, Point);
    SendReleaseAction();
    // Only the blink stops here. A glow in progress runs to its own end through StepFade.
    NConsoleWnd::NKillTimer(BlinkTimerID, this);
    m_bBlinkRunning = 0;
    return 1;
    unguard;
}

void NCEffectButton::SendReleaseAction()
{
    // A type other than these two sends nothing on release.
    if (m_nType == ET_Tutorial)
    {
        if (GConsoleWnd && GConsoleWnd->GetEngine())
            GConsoleWnd->GetEngine()->GetNetworkHandler()->RequestTutorialMarkPressed(0, m_nData);
    }
    else if (m_nType == ET_Quest)
    {
        NCParam Param;
        Param.AddParam(TEXT("QuestID"), m_nData);
        ExecuteUIEvent(QuestEffectEventID, Param.GetText());
    }
}

INT NCEffectButton::OnPaint(NCGDevice* Device)
{
    guard(NCEffectButton::OnPaint);
    Device->SetOrg(m_fX, m_fY);
    Device->SetClip(GetWindowRect());
    DrawButton(Device);
    // The glow takes precedence: the blink phase keeps flipping underneath it but shows only once
    // the glow is over.
    if (m_bGlowRunning)
        DrawGlow(Device);
    else if (m_bBlinkPhase)
        Device->DrawTexture(0, 0, ButtonExtent, ButtonExtent, 0, 0, ButtonExtent, ButtonExtent, m_pHighlightTexture,
                            static_cast<BYTE>(FullAlpha), 1);
    Device->Flush();
    Device->SetOrg(0.f, 0.f);
    return 1;
    unguard;
}

// The first layer is a fixed square; the second grows from half its size by the glow size.
void NCEffectButton::DrawGlow(NCGDevice* Device)
{
    const BYTE Alpha = static_cast<BYTE>(m_nGlowAlpha);
    Device->DrawTexture(GlowOffset, GlowOffset, GlowExtent, GlowExtent, 0, 0, GlowExtent, GlowExtent, m_pEffectTex1,
                        Alpha, 0);
    // The glow size is a percentage of 128: 50 gives 64 pixels, 55 gives 70 after the integer
    // division and 100 gives 128. Taking half the result off the centre makes the layer grow
    // evenly on all sides.
    const INT Size = m_nGlowSize * GlowExtent / 100;
    Device->DrawTexture(GlowCentre - Size / 2, GlowCentre - Size / 2, Size, Size, 0, 0, GlowExtent, GlowExtent,
                        m_pEffectTex2, Alpha, 0);
}
