// NCButton: construction, textures, caption, enabling and the disable timer.
#include "Controls/NCButton.h"

#include "GameData.h"
#include "Console/NConsoleWnd.h"
#include "Texture.h"
#include "Window/NWndUtil.h"
#include "Handles/UButtonHandle.h"
#include "Binding/UIScript.h"
#include "Loader/WindowHandleManager.h"

IMPLEMENT_SCRIPT_CLASS(NCButton)

namespace
{
constexpr const TCHAR* DefaultNormalTexture = TEXT("qvui_ct1.Button.Button_DF");
constexpr const TCHAR* DefaultPushedTexture = TEXT("qvui_ct1.Button.Button_DF_click");
constexpr FLOAT DefaultWidth = 76.f;
constexpr FLOAT DefaultHeight = 23.f;

// A named texture, or null for an empty name.
UTexture* LoadNamedTexture(const FString& Name, INT bFallback)
{
    // The empty name is tested here so that no load is attempted for it; the setters below
    // therefore clear their texture when given an empty string.
    return Name.Len() > 0 ? NCObject::LoadTexture(Name, bFallback) : nullptr;
}

}

NCButton::NCButton()
{
    Initialize(FString(), FString(), FString(), FString(), FString(), 0);
}

NCButton::NCButton(const FString& Normal, const FString& Pushed, const FString& Highlight, DWORD Option)
{
    Initialize(Normal, Pushed, Highlight, FString(), FString(), Option);
}

NCButton::NCButton(const FString& Normal, const FString& Pushed, DWORD Option)
{
    Initialize(Normal, Pushed, FString(), FString(), FString(), Option);
}

NCButton::NCButton(const FString& Normal, const FString& Pushed, const FString& Highlight, const FString& Drop,
                   const FString& Disabled, DWORD Option)
{
    Initialize(Normal, Pushed, Highlight, Drop, Disabled, Option);
}

NCButton::NCButton(DWORD Option)
{
    Initialize(DefaultNormalTexture, DefaultPushedTexture, FString(), FString(), FString(), Option);
    // Only this constructor sets a size, the one that goes with the default skin; the others leave
    // the window size to the caller.
    SetWindowSize(DefaultWidth, DefaultHeight);
}

NCButton::NCButton(UTexture* Normal, UTexture* Pushed, UTexture* Highlight)
{
    // Initialize nulls the texture fields, so the pointers are assigned after it. Without a
    // highlight texture the option bit is set, and the hover state is then drawn with the normal
    // texture.
    Initialize(FString(), FString(), FString(), FString(), FString(), Highlight ? 0 : OPTION_NoHighlight);
    m_pNormalTexture = Normal;
    m_pPushedTexture = Pushed;
    m_pHighlightTexture = Highlight;
}

// Puts the members listed here into a known state first and loads textures second. The order
// matters: the highlight step tests m_pHighlightTexture and may add a bit to m_dwOption, so both
// must already hold their starting values. Empty names leave their texture null.
void NCButton::Initialize(const FString& Normal, const FString& Pushed, const FString& Highlight, const FString& Drop,
                          const FString& Disabled, DWORD Option)
{
    guard(NCButton::Initialize);
    m_dwTextColor = EnabledTextColor;
    m_pBlinkTexture = m_pNormalTexture = m_pPushedTexture = m_pHighlightTexture = nullptr;
    m_pDropTexture = m_pDisabledTexture = m_pIconTexture = nullptr;
    m_bBlink = m_bDescriptionToolTip = m_bDisableTimer = m_bCounting = 0;
    m_strCaption.Empty();
    m_CaptionSize.Invalidate();
    m_strToolTip.Empty();
    m_nNameIndex = -1;
    m_nNameOffsetX = m_nNameOffsetY = m_nDisableDuration = m_nContentAlign = m_nButtonValue = 0;
    m_bDefaultSound = 1;
    m_nButtonState = BS_Normal;
    m_dwOption = Option;
    if (Normal.Len() > 0)
        SetForeground(Normal);
    if (Pushed.Len() > 0)
        SetBackground(Pushed);
    if (!(m_dwOption & OPTION_NoHighlight))
    {
        if (Highlight.Len() > 0)
            SetHighlight(Highlight);
        // A normal texture "X" brings its highlight "X_over" when there is one.
        if (Normal.Len() > 0 && !m_pHighlightTexture)
        {
            // Also reached when a highlight name was given but did not load. If no "_over" texture
            // is found either, the button is marked as having no highlight.
            m_pHighlightTexture = NWndUtil::LoadTexture(Normal.View(), TEXT("_over"), 0);
            if (!m_pHighlightTexture)
                SetNoHighlight(1);
        }
    }
    if (Drop.Len() > 0)
        SetDrop(Drop);
    if (Disabled.Len() > 0)
        SetDisableTexture(Disabled);
    unguard;
}

// Textures.

INT NCButton::SetForeground(const FString& Name)
{
    m_pNormalTexture = LoadNamedTexture(Name, 1);
    return 1;
}

INT NCButton::SetBackground(const FString& Name)
{
    m_pPushedTexture = LoadNamedTexture(Name, 1);
    return 1;
}

INT NCButton::SetHighlight(const FString& Name)
{
    m_pHighlightTexture = LoadNamedTexture(Name, 0);
    return 1;
}

INT NCButton::SetDrop(const FString& Name)
{
    m_pDropTexture = LoadNamedTexture(Name, 1);
    return 1;
}

void NCButton::SetDisableTexture(const FString& Name)
{
    m_pDisabledTexture = LoadNamedTexture(Name, 1);
}

void NCButton::SetIconTexture(const FString& Name)
{
    m_pIconTexture = LoadNamedTexture(Name, 0);
}

void NCButton::SetBlinkTexture(const FString& Name)
{
    m_pBlinkTexture = LoadNamedTexture(Name, 1);
}

FString NCButton::GetForeground() const
{
    return NWndUtil::GetTextureName(m_pNormalTexture);
}

FString NCButton::GetBackground() const
{
    return NWndUtil::GetTextureName(m_pPushedTexture);
}

FString NCButton::GetHighlight() const
{
    return NWndUtil::GetTextureName(m_pHighlightTexture);
}

FString NCButton::GetDrop() const
{
    return NWndUtil::GetTextureName(m_pDropTexture);
}

FString NCButton::GetDisableTexture() const
{
    return NWndUtil::GetTextureName(m_pDisabledTexture);
}

// Empty pushed or highlight names share the normal texture, so those states still have something
// to draw. The option word is left alone: with OPTION_NoHighlight set, the new highlight is stored
// but not drawn.
void NCButton::SetTexture(const FString& Normal, const FString& Pushed, const FString& Highlight)
{
    guard(NCButton::SetTexture);
    m_pNormalTexture = LoadTexture(Normal, 1);
    m_pPushedTexture = Pushed.Len() > 0 ? LoadTexture(Pushed, 1) : m_pNormalTexture;
    m_pHighlightTexture = Highlight.Len() > 0 ? LoadTexture(Highlight, 1) : m_pNormalTexture;
    unguard;
}

// Unlike the overload with names, a null Pushed is stored as null, and DrawButton then paints no
// state texture while the button is pushed.
void NCButton::SetTexture(UTexture* Normal, UTexture* Pushed, UTexture* Highlight)
{
    m_pNormalTexture = Normal;
    m_pPushedTexture = Pushed;
    m_pHighlightTexture = Highlight ? Highlight : Normal;
}

void NCButton::SetNoHighlight(UBOOL bNoHighlight)
{
    // OnKeyDown compares the whole option word with OPTION_KeyActivation, so changing this bit can
    // also change whether Enter and Space work.
    m_dwOption = bNoHighlight ? (m_dwOption | OPTION_NoHighlight) : (m_dwOption & ~OPTION_NoHighlight);
}

// Caption.

void NCButton::SetButtonName(INT SystemStringID)
{
    guard(NCButton::SetButtonName);
    ClearName();
    m_nNameIndex = SystemStringID;
    // The unsigned cast lets one comparison reject both ends: -1 becomes 4294967295 and fails. An
    // ID out of range, or missing game data, leaves the caption empty while m_nNameIndex keeps the
    // ID.
    if (static_cast<UINT>(SystemStringID) < FQvGameData::MaxSystemStrings && GQvGameData)
        m_strCaption = GQvGameData->GetSystemString(SystemStringID);
    unguard;
}

void NCButton::SetButtonName(const FString& Text)
{
    ClearName();
    if (Text.Len() > 0)
        m_strCaption = Text;
}

void NCButton::ClearName()
{
    m_nNameIndex = -1;
    m_strCaption.Empty();
    // The stored measurement belongs to the old text, so it must go whenever the caption changes;
    // CalculateContentSize measures the new one while painting.
    m_CaptionSize.Invalidate();
}

// Enabling and the disable period.

void NCButton::SetEnable(UBOOL bEnable)
{
    guard(NCButton::SetEnable);
    NControl::SetEnable(bEnable);
    // DrawName copies this colour into the font settings, so the caption follows the enabled state
    // even when there is no disabled texture.
    m_dwTextColor = bEnable ? EnabledTextColor : DisabledTextColor;
    unguard;
}

// Only arms the feature; the period itself starts with the next click, in OnClickButton. A
// duration of zero or less switches it off for later clicks, and a period already running is not
// stopped here.
void NCButton::SetDisableTimer(INT DurationMs)
{
    m_bDisableTimer = DurationMs > 0;
    m_nDisableDuration = DurationMs;
}

// Called by OnClickButton after the click has been reported. It does not disable the button
// itself: it sets m_bCounting, and the caller then calls SetEnable(0). Parent and script get 0 for
// the start of the period and 1 from OnTimer for its end. With a duration of 3000 the button is
// disabled after the click and enabled again when the 3000 ms timer fires.
void NCButton::StartDisableTimer(UUIScript* Script)
{
    m_nTimerID = NConsoleWnd::NSetTimer(DisableTimerID, static_cast<UINT>(m_nDisableDuration), this);
    m_bCounting = 1;
    m_nButtonState = BS_Normal;
    SendMessageToParent(WM_NC_BUTTONTIMER, static_cast<WPARAM>(m_nControlID), 0);
    if (Script)
        Script->eventOnButtonTimer(0);
}

INT NCButton::OnTimer(INT TimerID)
{
    guard(NCButton::OnTimer);
    // Timers other than the one started by StartDisableTimer are ignored.
    if (TimerID != m_nTimerID)
        return 1;
    SetEnable(1);
    // The timer is killed on its first tick, which makes the period a single one per click.
    NConsoleWnd::NKillTimer(TimerID, this);
    m_bCounting = 0;
    // Pointer moves did not change the look while the button was disabled, so the state is worked
    // out afresh from where the pointer is now.
    m_nButtonState = StateUnderPointer();
    SendMessageToParent(WM_NC_BUTTONTIMER, static_cast<WPARAM>(m_nControlID), 1);
    if (UUIScript* Script = GetUIScript())
        Script->eventOnButtonTimer(1);
    return 1;
    unguard;
}

INT NCButton::OnDestroy()
{
    guard(NCButton::OnDestroy);
    // A running timer names this window as its target, so it is killed before the window goes
    // away.
    if (m_bCounting)
        NConsoleWnd::NKillTimer(m_nTimerID, this);
    m_bCounting = 0;
    // The handle is detached only if it still points here; one that has been given another target
    // keeps it.
    if (m_pScriptHandle && m_pScriptHandle->GetTargetWnd() == this)
        m_pScriptHandle->SetTargetWnd(nullptr);
    return NControl::OnDestroy();
    unguard;
}

void NCButton::CreateScriptHandle()
{
    guard(NCButton::CreateScriptHandle);
    // The type matters to OnClickButton, which casts the handle to UButtonHandle before passing it
    // to the script.
    CreateScriptHandleT<UButtonHandle>();
    unguard;
}
