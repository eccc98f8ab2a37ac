/*
 * Runs a countdown shown as an animated box with the remaining seconds on top. Create loads the
 * textures and resets the state, Start notes the clock and the length, and Update recomputes the
 * remaining time before it moves the state on. The state goes from the start animation to the
 * steady one and ends as stopped, and it selects the texture that is drawn. Call Create before
 * SetClassID, because its reset zeroes both class ids.
 */
#include "ItemWindows/NAlterTimeIcon.h"

#include "GameData/NMagicSkillDataManager.h"
#include "Texture.h"
#include "Time.h"
#include "Window/NCGDevice.h"
#include "Window/NWndUtil.h"

#include <algorithm>

namespace
{
constexpr INT BoxOffset = -3;
constexpr INT BoxSize = 40;
constexpr FLOAT MinAnimationRate = 0.1f;
constexpr FLOAT MaxAnimationRate = 100.f;
constexpr INT DigitKind = 2;
constexpr INT DigitCellWidth = 11;
constexpr DWORD DigitColor = 0xFFDCDCDC;
constexpr BYTE DigitTransparency = 204;
}

void NAlterTimeIcon::Create()
{
    Clear();
    m_StartTexture = NWndUtil::LoadTexture(TEXT("Qv_SKILLTIME.AlterSkillStart_00"), 1);
    m_OnTexture = NWndUtil::LoadTexture(TEXT("Qv_SKILLTIME.AlterSkillOn_00"), 1);
    m_BoxX = BoxOffset;
    m_BoxY = BoxOffset;
    m_BoxWidth = BoxSize;
    m_BoxHeight = BoxSize;
    m_bInvalid = 0;
}

void NAlterTimeIcon::Clear()
{
    m_StartTime = 0.0;
    m_Total = 0;
    m_Remaining = 0;
    m_State = STATE_Idle;
    m_ClassID = 0;
    m_AlteredClassID = 0;
}

void NAlterTimeIcon::SetClassID(INT InClassID, INT InAlteredClassID)
{
    m_ClassID = InClassID;
    m_AlteredClassID = InAlteredClassID;
    LoadAlterSkillIconTexture();
}

INT NAlterTimeIcon::LoadAlterSkillIconTexture()
{
    const TCHAR* Icon = NMagicSkillDataManager::GetObj()->GetMSIcon(m_AlteredClassID, 1, 0);
    if (!Icon)
        return 0;
    // Reached only when an icon name was found; otherwise the icon texture loaded earlier stays in
    // place.
    m_AlterSkillIcon = NWndUtil::LoadTexture(Icon, 1);
    return 1;
}

void NAlterTimeIcon::Start(DOUBLE Seconds)
{
    m_State = STATE_StartAnimation;
    m_StartTime = appSecondsQPC();
    // The fraction is dropped: 30.9 seconds counts down from 30.
    m_Total = static_cast<INT>(Seconds);
    m_Remaining = m_Total;
}

void NAlterTimeIcon::Stop()
{
    // Create resets this mark, while Start and Clear leave it as it is.
    m_bInvalid = 1;
    m_State = STATE_Stopped;
}

DOUBLE NAlterTimeIcon::GetDeltaTime() const
{
    // Clamped so that a clock reading before the start time counts as no time passed.
    return std::max(0.0, appSecondsQPC() - m_StartTime);
}

INT NAlterTimeIcon::Update()
{
    if (m_State == STATE_Idle)
        return 0;
    UpdateTime();
    UpdateState();
    return 1;
}

void NAlterTimeIcon::UpdateTime()
{
    // Derived afresh from the start time, so irregular updates add up no error. With a total of 30
    // and 4.2 seconds gone, the result is 30 - 4 = 26, and it never drops below 0.
    m_Remaining = std::max(0, m_Total - static_cast<INT>(GetDeltaTime()));
}

INT NAlterTimeIcon::UpdateState()
{
    // Tested before the animation step, so a timer can stop straight from its start animation.
    if (IsInactivityTime())
    {
        Stop();
        return 0;
    }
    if (m_State == STATE_StartAnimation)
        UpdateStartState();
    return 1;
}

void NAlterTimeIcon::UpdateStartState()
{
    if (!m_StartTexture)
        return;
    // The lower bound keeps the division below from meeting a zero rate. Ten frames at rate 20
    // last 0.5 seconds; at rate 0 they count as 0.1 a second and last 100.
    const FLOAT Rate = std::clamp(m_StartTexture->FrameRate, MinAnimationRate, MaxAnimationRate);
    const DOUBLE Length = static_cast<DOUBLE>(m_StartTexture->FrameCount) / Rate;
    if (GetDeltaTime() <= Length)
        return;
    m_StartTexture->AnimPosition = 0.f;
    m_State = STATE_On;
}

UTexture* NAlterTimeIcon::GetCurrentTexture() const
{
    if (m_State == STATE_StartAnimation)
        return m_StartTexture;
    if (m_State == STATE_On)
        return m_OnTexture;
    return nullptr;
}

FString NAlterTimeIcon::GetRemainTimeConvertFString() const
{
    return FString::Printf(TEXT("%d"), m_Remaining);
}

INT NAlterTimeIcon::DrawAlterTimeIcon(NCGDevice* Device, INT X, INT Y, INT)
{
    if (!Device)
        return 0;
    Device->DrawTexture(X + m_BoxX, Y + m_BoxY, m_BoxWidth, m_BoxHeight, 0, 0, m_BoxWidth, m_BoxHeight,
                        GetCurrentTexture(), static_cast<BYTE>(255), 1);
    if (IsEnableDrawAlterTimeText())
        DrawAlterTimeText(Device, X, Y);
    return 1;
}

void NAlterTimeIcon::DrawAlterTimeText(NCGDevice* Device, INT X, INT Y)
{
    const FString Text = GetRemainTimeConvertFString();
    // The box spans X - 3 to X + 37, so its middle is X + 17, and half the text width is taken off
    // that. "12" is 2 * 11 = 22 wide and starts at X + 6.
    Device->DrawSpecialDigit(DigitKind, X + 17 - (Text.Len() * DigitCellWidth) / 2, Y + 9,
                             FColor::FromDWORD(DigitColor), *Text, DigitTransparency);
}
