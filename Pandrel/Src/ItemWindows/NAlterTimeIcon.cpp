#include "ItemWindows/NAlterTimeIcon.h"

#include "Time.h"
#include "GameData/NMagicSkillDataManager.h"
#include "Window/NWndUtil.h"

void NAlterTimeIcon::Create()
{
    m_pStartTexture = NWndUtil::LoadTexture(FString(TEXT("Qv_SKILLTIME.AlterSkillStart_00")), 1);
    m_pOnTexture = NWndUtil::LoadTexture(FString(TEXT("Qv_SKILLTIME.AlterSkillOn_00")), 1);
    m_pAlteredIcon = nullptr;
    m_nBaseClassID = 0;
    m_nAlteredClassID = 0;
    m_StartTime = 0.0;
    m_nDuration = 0;
    m_nState = 0;
    m_bInvalid = 0;
}

void NAlterTimeIcon::SetClassID(INT BaseClassID, INT AlteredClassID)
{
    m_nBaseClassID = BaseClassID;
    m_nAlteredClassID = AlteredClassID;
    const TCHAR* Icon = NMagicSkillDataManager::GetObj()->GetMSIcon(AlteredClassID, 1, 0);
    m_pAlteredIcon = Icon ? NWndUtil::LoadTexture(FString(Icon), 1) : nullptr;
}

void NAlterTimeIcon::Start(DOUBLE Seconds)
{
    m_StartTime = appSecondsQPC();
    m_nDuration = static_cast<INT>(Seconds);
    m_nState = 1;
}

INT NAlterTimeIcon::GetRemainingTime() const
{
    return m_nState ? m_nDuration - static_cast<INT>(appSecondsQPC() - m_StartTime) : 0;
}
