// NCSliderCtrl: its children, settings and textures.
#include "Controls/NCSliderCtrl.h"

#include "Controls/NCPushButton.h"
#include "Controls/NCThumbButton.h"
#include "Handles/USliderCtrlHandle.h"
#include "Texture.h"
#include "Window/NWndUtil.h"

// Sets up a slider made of two step buttons and a thumb, and holds its settings. OnCreate builds
// the children, so setters that act on a child do nothing before it, while the orientation, tick
// and repeat time are stored and used on creation. A change of tick or child size ends in
// RepositionCurrentTick, which recomputes the track, moves the thumb and notifies the script. The
// child pointers stay null if registration fails, hence the checks throughout.
IMPLEMENT_SCRIPT_CLASS(NCSliderCtrl)

namespace
{
constexpr const TCHAR* DefaultBackTexture = TEXT("QvUI_CH3.Button.slider_back");
constexpr const TCHAR* ThumbTexture = TEXT("QvUI_CH3.button.slider_cursor");
constexpr const TCHAR* ThumbPushedTexture = TEXT("QvUI_CH3.button.slider_cursor_down");
constexpr FLOAT ThumbWidth = 8.f;
constexpr FLOAT ThumbHeight = 16.f;

// An empty name gives null, which is how the texture setters below clear a texture.
UTexture* LoadNamed(const FString& Name)
{
    return Name.Len() > 0 ? NCObject::LoadTexture(Name, 1) : nullptr;
}

FString PathName(const UTexture* Texture)
{
    return Texture ? Texture->GetName() : FString();
}

// A missing button reads as an empty name, so the getters work before OnCreate.
FString ForegroundOf(const NCButton* Button)
{
    return Button ? Button->GetForeground() : FString();
}

FString BackgroundOf(const NCButton* Button)
{
    return Button ? Button->GetBackground() : FString();
}
}

NCSliderCtrl::NCSliderCtrl()
{
    Clear();
}

// A created control keeps its children: without them the thumb could not be placed again.
void NCSliderCtrl::Clear()
{
    m_nVertical = 0;
    m_pBackTexture = m_pDisabledBackTexture = m_pTickTexture = nullptr;
    m_nAutoHitTime = DefaultAutoHitTime;
    m_nThumbInclusive = 1;
    m_nTotalTickCount = DefaultTickCount;
    m_nCurrentTick = 0;
    // Track length and spacing stay zero until CalcSliderVariable derives them from the current
    // sizes.
    m_nTrackLength = 0;
    m_fTickSpacing = 0.f;
}

void NCSliderCtrl::CreateScriptHandle()
{
    guard(NCSliderCtrl::CreateScriptHandle);
    CreateScriptHandleT<USliderCtrlHandle>();
    unguard;
}

// Both buttons start with no size; SetPushButtonWidth and SetPushButtonHeight give them one.
// Returns null if the button could not be registered.
NCPushButton* NCSliderCtrl::AddStepButton(INT Identity, INT AnchorPoint)
{
    NCPushButton* Button = new NCPushButton;
    Button->SetRepeatOn(1);
    // Takes the stored repeat time, so a value set before creation reaches the button.
    Button->SetRepeatInterval(m_nAutoHitTime);
    Button->SetControlID(Identity);
    Button->SetPosition(0.f, 0.f, 0.f, 0.f);
    if (!RegisterChildWindow(Button, NCWS_Shown))
    {
        // A refused button has no parent to own it, so it is freed here.
        delete Button;
        return nullptr;
    }
    Button->SetAnchor(AnchorPoint, NCPoint{});
    return Button;
}

// The step buttons come before the thumb because its offset along the track starts after the first
// of them.
INT NCSliderCtrl::OnCreate()
{
    guard(NCSliderCtrl::OnCreate);
    NControl::OnCreate();
    // A texture chosen before creation is kept. One cleared before creation is replaced by the
    // default, while one cleared later stays empty.
    if (!m_pBackTexture)
        m_pBackTexture = LoadTexture(DefaultBackTexture, 1);
    if (!m_pDisabledBackTexture)
        m_pDisabledBackTexture = LoadTexture(DefaultBackTexture, 1);
    m_pLeftButton = AddStepButton(LeftButtonIdentity, ANCHOR_TopLeft);
    m_pRightButton = AddStepButton(RightButtonIdentity, ANCHOR_TopRight);
    NCThumbButton* Thumb = new NCThumbButton(ThumbTexture, ThumbPushedTexture, m_nVertical);
    Thumb->SetControlID(ThumbIdentity);
    // Only a provisional place: m_pThumb is still null here, so the centring across the track
    // counts the thumb's size as zero. The call at the end of this method sets the real place.
    Thumb->SetPosition(static_cast<FLOAT>(GetThumbPositionX()), static_cast<FLOAT>(GetThumbPositionY()), ThumbWidth,
                       ThumbHeight);
    if (RegisterChildWindow(Thumb, NCWS_Shown))
        m_pThumb = Thumb;
    else
        delete Thumb;
    // This also raises the script's tick event, so a script already attached hears of the first
    // tick during creation.
    RepositionCurrentTick();
    return 1;
    unguard;
}

// Settings.

void NCSliderCtrl::SetIsVerticalType(INT Vertical)
{
    // Only the flag and the thumb's own type change here. Track length, spacing and thumb place
    // follow at the next RepositionCurrentTick.
    m_nVertical = Vertical;
    if (m_pThumb)
        m_pThumb->SetVerticalType(Vertical);
}

void NCSliderCtrl::SetCurrentTick(INT Tick)
{
    guard(NCSliderCtrl::SetCurrentTick);
    // Ticks run from 0 to count - 1: with 5 ticks a request for 9 gives 4 and -2 gives 0. A count
    // of 1 or less leaves only tick 0.
    const INT LastTick = m_nTotalTickCount > 1 ? m_nTotalTickCount - 1 : 0;
    m_nCurrentTick = Tick < 0 ? 0 : std::min(Tick, LastTick);
    // Runs even if the tick is unchanged, so each call notifies the script.
    RepositionCurrentTick();
    unguard;
}

void NCSliderCtrl::SetThumbButtonWidth(INT Width)
{
    guard(NCSliderCtrl::SetThumbButtonWidth);
    if (!m_pThumb)
        return;
    m_pThumb->SetWindowSize(static_cast<FLOAT>(Width), m_pThumb->GetWindowRect().Height);
    // The thumb's size enters both the usable track length and the centring across it, so the
    // layout has to be redone.
    RepositionCurrentTick();
    unguard;
}

void NCSliderCtrl::SetThumbButtonHeight(INT Height)
{
    guard(NCSliderCtrl::SetThumbButtonHeight);
    if (!m_pThumb)
        return;
    m_pThumb->SetWindowSize(m_pThumb->GetWindowRect().Width, static_cast<FLOAT>(Height));
    RepositionCurrentTick();
    unguard;
}

INT NCSliderCtrl::GetThumbButtonWidth() const
{
    return m_pThumb ? static_cast<INT>(m_pThumb->GetWindowRect().Width) : 0;
}

INT NCSliderCtrl::GetThumbButtonHeight() const
{
    return m_pThumb ? static_cast<INT>(m_pThumb->GetWindowRect().Height) : 0;
}

// Does nothing unless both buttons exist, which keeps the pair equal in size.
void NCSliderCtrl::SetPushButtonWidth(INT Width)
{
    guard(NCSliderCtrl::SetPushButtonWidth);
    if (!m_pLeftButton || !m_pRightButton)
        return;
    // The left button's height is given to both, so a differing height on the right one is
    // overwritten.
    const FLOAT Height = m_pLeftButton->GetWindowRect().Height;
    m_pLeftButton->SetWindowSize(static_cast<FLOAT>(Width), Height);
    m_pRightButton->SetWindowSize(static_cast<FLOAT>(Width), Height);
    // Twice the button length is taken off the track, so tick spacing changes with it.
    RepositionCurrentTick();
    unguard;
}

void NCSliderCtrl::SetPushButtonHeight(INT Height)
{
    guard(NCSliderCtrl::SetPushButtonHeight);
    if (!m_pLeftButton || !m_pRightButton)
        return;
    const FLOAT Width = m_pLeftButton->GetWindowRect().Width;
    m_pLeftButton->SetWindowSize(Width, static_cast<FLOAT>(Height));
    m_pRightButton->SetWindowSize(Width, static_cast<FLOAT>(Height));
    RepositionCurrentTick();
    unguard;
}

INT NCSliderCtrl::GetPushButtonWidth() const
{
    // The left button stands for the pair.
    return m_pLeftButton ? static_cast<INT>(m_pLeftButton->GetWindowRect().Width) : 0;
}

INT NCSliderCtrl::GetPushButtonHeight() const
{
    return m_pLeftButton ? static_cast<INT>(m_pLeftButton->GetWindowRect().Height) : 0;
}

void NCSliderCtrl::SetPushButtonAutoHitTime(INT IntervalMs)
{
    // Stored first so that buttons created later get it too; existing ones are updated at once.
    m_nAutoHitTime = IntervalMs;
    for (NCPushButton* Button : {m_pLeftButton, m_pRightButton})
    {
        if (Button)
            Button->SetRepeatInterval(IntervalMs);
    }
}

void NCSliderCtrl::SetThumbBtnInclusive(INT Inclusive)
{
    m_nThumbInclusive = Inclusive;
    if (Inclusive || !m_pThumb)
        return;
    // Without the thumb's length taken off, the track lets the thumb overhang its ends. The style
    // goes on both windows, and a later inclusive setting does not take it off again.
    m_pThumb->AddWindowStyle(NCWS_ChildrenOutside);
    AddWindowStyle(NCWS_ChildrenOutside);
}

UBOOL NCSliderCtrl::IsMouseScrolling() const
{
    // Read from the thumb's button state, so there is no separate drag flag to keep in step.
    return m_pThumb && m_pThumb->GetButtonState() == NCButton::BS_Pushed;
}

// Textures.

void NCSliderCtrl::SetBackTexture(const FString& Name)
{
    // A null result is allowed: OnPaint then draws no background.
    m_pBackTexture = LoadNamed(Name);
}

void NCSliderCtrl::SetDisableBackTexture(const FString& Name)
{
    m_pDisabledBackTexture = LoadNamed(Name);
}

void NCSliderCtrl::SetTickTexture(const FString& Name)
{
    m_pTickTexture = LoadNamed(Name);
}

FString NCSliderCtrl::GetBackTexture() const
{
    return PathName(m_pBackTexture);
}

FString NCSliderCtrl::GetDisableTexture() const
{
    return PathName(m_pDisabledBackTexture);
}

FString NCSliderCtrl::GetTickTexture() const
{
    return PathName(m_pTickTexture);
}

// The name is not remembered when there is no thumb yet, so it has to be set after OnCreate. The
// same goes for the step button textures below.
void NCSliderCtrl::SetThumbButtonForeTexture(const FString& Name)
{
    if (m_pThumb)
        m_pThumb->SetForeground(Name);
}

void NCSliderCtrl::SetThumbButtonBackTexture(const FString& Name)
{
    if (m_pThumb)
        m_pThumb->SetBackground(Name);
}

void NCSliderCtrl::SetThumbButtonHighLightTexture(const FString& Name)
{
    if (m_pThumb)
        m_pThumb->SetHighlight(Name);
}

void NCSliderCtrl::SetLeftButtonForeTexture(const FString& Name)
{
    if (m_pLeftButton)
        m_pLeftButton->SetForeground(Name);
}

void NCSliderCtrl::SetLeftButtonBackTexture(const FString& Name)
{
    if (m_pLeftButton)
        m_pLeftButton->SetBackground(Name);
}

void NCSliderCtrl::SetRightButtonForeTexture(const FString& Name)
{
    if (m_pRightButton)
        m_pRightButton->SetForeground(Name);
}

void NCSliderCtrl::SetRightButtonBackTexture(const FString& Name)
{
    if (m_pRightButton)
        m_pRightButton->SetBackground(Name);
}

FString NCSliderCtrl::GetThumbButtonForeTexture() const
{
    return ForegroundOf(m_pThumb);
}

FString NCSliderCtrl::GetThumbButtonBackTexture() const
{
    return BackgroundOf(m_pThumb);
}

FString NCSliderCtrl::GetLeftButtonForeTexture() const
{
    return ForegroundOf(m_pLeftButton);
}

FString NCSliderCtrl::GetLeftButtonBackTexture() const
{
    return BackgroundOf(m_pLeftButton);
}

FString NCSliderCtrl::GetRightButtonForeTexture() const
{
    return ForegroundOf(m_pRightButton);
}

FString NCSliderCtrl::GetRightButtonBackTexture() const
{
    return BackgroundOf(m_pRightButton);
}
