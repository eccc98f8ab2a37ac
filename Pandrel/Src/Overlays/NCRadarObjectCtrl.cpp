/*
 * Shows one radar object as a textured button inside the control. CreateData fills the control
 * from a type record and builds the button on first use, and SetState then swaps its textures as
 * the object moves between inside and outside. Rotation and axis changes go to the base class
 * first and then to the button.
 */
#include "Overlays/NCRadarObjectCtrl.h"

#include "Controls/NCButton.h"
#include "Overlays/NCRadarMapCtrl.h"

IMPLEMENT_SCRIPT_CLASS(NCRadarObjectCtrl)

namespace
{
constexpr DWORD MarkerButtonOption = 4;
constexpr DWORD MarkerButtonStyle = 0x02;
constexpr INT MarkerAnchorPoint = 1;
}

void NCRadarObjectCtrl::CreateData(INT ObjectID, INT, FLOAT X, FLOAT Y, FLOAT Z, const RadarObjectTypeData& Type)
{
    guard(NCRadarObjectCtrl::CreateData);
    m_nEmptyCount = 0;
    m_fDirectionAngle = 0.f;
    m_strTypeName = Type.Name;
    m_nObjectID = ObjectID;
    m_vWorldLoc = FVector{X, Y, Z};
    // The button is built once; a later CreateData refills it with another type's name, textures
    // and size.
    if (!m_pButton)
        RegisterButtonObject(Type);
    m_pButton->SetWindowName(FString::Printf(TEXT("%s%d"), *Type.Name, ObjectID), 0);
    m_pButton->SetForeground(Type.NormalTexture);
    m_pButton->SetBackground(Type.PushedTexture);
    m_pButton->SetHighlight(Type.HighlightTexture);
    m_pButton->SetWindowSize(static_cast<FLOAT>(Type.Width), static_cast<FLOAT>(Type.Height));
    // Set directly because the inside textures are already on the button; ChangedState would read
    // the stored names, which are only filled below.
    m_nState = STATE_Inside;
    m_strInsideNormal = Type.NormalTexture;
    m_strInsidePushed = Type.PushedTexture;
    m_strInsideHighlight = Type.HighlightTexture;
    m_strOutside = Type.OutsideTexture;
    ShowWindow();
    unguard;
}

void NCRadarObjectCtrl::RegisterButtonObject(const RadarObjectTypeData& Type)
{
    m_pButton = new NCButton(Type.NormalTexture, Type.PushedTexture, Type.HighlightTexture, MarkerButtonOption);
    m_pButton->SetControlID(ButtonControlID);
    RegisterChildWindow(m_pButton, MarkerButtonStyle);
    m_pButton->SetAnchor(MarkerAnchorPoint, MarkerAnchorPoint, this, NCPoint{0.f, 0.f});
}

void NCRadarObjectCtrl::ClearData()
{
    IncreaseEmptyHit();
    HideWindow();
}

void NCRadarObjectCtrl::SetState(INT State)
{
    if (State == m_nState)
        return;
    m_nState = State;
    ChangedState();
}

void NCRadarObjectCtrl::ChangedState()
{
    if (!m_pButton)
        return;
    // Any state other than STATE_Inside counts as outside and shows one texture for all three
    // button looks.
    const UBOOL bInside = m_nState == STATE_Inside;
    m_pButton->SetForeground(bInside ? m_strInsideNormal : m_strOutside);
    m_pButton->SetBackground(bInside ? m_strInsidePushed : m_strOutside);
    m_pButton->SetHighlight(bInside ? m_strInsideHighlight : m_strOutside);
}

void NCRadarObjectCtrl::SetRotationAngle(FLOAT Angle)
{
    NControl::SetRotationAngle(Angle);
    // With a direction angle of 30 and an Angle of 90 the button gets 120.
    if (m_pButton)
        m_pButton->SetRotationAngle(m_fDirectionAngle + Angle);
}

void NCRadarObjectCtrl::SetAxisVector(const FVector& Axis)
{
    NControl::SetAxisVector(Axis);
    if (m_pButton)
        m_pButton->SetAxisVector(Axis);
}
