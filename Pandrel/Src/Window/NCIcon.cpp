#include "Window/NCIcon.h"

#include "GameData.h"
#include "Texture.h"

IMPLEMENT_SCRIPT_CLASS(NCIcon)

void NCIcon::SetIconEnable(const FString& TextureName, INT LabelID)
{
    guard(NCIcon::SetIconEnable);
    if (!TextureName.IsEmpty())
        m_pIconTexture = LoadTexture(TextureName, 1);
    m_strTextureName = TextureName;
    if (LabelID < 0)
        return;
    m_nLabelID = LabelID;
    m_strLabel = LabelID < FQvGameData::MaxSystemStrings && GQvGameData ? GQvGameData->GetSystemString(LabelID) : FString();
    unguard;
}

void NCIcon::GetIconInfo(FString& TextureName, INT& LabelID) const
{
    TextureName = m_strTextureName;
    LabelID = m_nLabelID;
}

void NCIcon::NotifyAlarm()
{
    guard(NCIcon::NotifyAlarm);
    if (!(m_dwStyle & NCWS_Shown) || m_bAlarming)
        return;
    m_bAlarming = 1;
    NSetTimer(AlarmTimerID, AlarmIntervalMs);
    unguard;
}

INT NCIcon::OnLButtonDown(WPARAM wParam, LPARAM Point)
{
    guard(NCIcon::OnLButtonDown);
    NCWnd::OnLButtonDown(wParam, Point);
    m_GrabPoint =
        NCPoint{static_cast<FLOAT>(PointLParamX(Point)) - m_fX, static_cast<FLOAT>(PointLParamY(Point)) - m_fY};
    return 1;
    unguard;
}
