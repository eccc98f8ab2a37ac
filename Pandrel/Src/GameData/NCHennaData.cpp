/*
 * Owns the henna records, a list of slots plus at most one premium record, all allocated here and
 * freed by the clear methods, which Destroy runs before the base class is torn down.
 */
#include "GameData/NCHennaData.h"

#include "Window/NCObject.h"

IMPLEMENT_SCRIPT_CLASS(NCHennaData)

NCHennaData::NCHennaData()
{
    SetFlags(RF_NativeObject);
}

void NCHennaData::Destroy()
{
    ClearHennaInfo();
    Super::Destroy();
}

void NCHennaData::ClearHennaInfo()
{
    for (FHennaSlotInfo* Henna : m_Hennas)
        delete Henna;
    m_Hennas.Empty();
    ClearPremiumHennaInfo();
}

void NCHennaData::AddHennaInfo(INT HennaID, INT bActive)
{
    auto* Henna = new FHennaSlotInfo;
    Henna->HennaID = HennaID;
    Henna->bActive = bActive != 0 ? 1 : 0;
    m_Hennas.AddItem(Henna);
}

void NCHennaData::ClearPremiumHennaInfo()
{
    delete m_pPremiumHenna;
    // The null marks the premium record as absent for UpdatePremiumHennaInfo and keeps a second
    // clear harmless.
    m_pPremiumHenna = nullptr;
}

void NCHennaData::AddPremiumHennaInfo(INT HennaID, INT ExpireTime, INT bActive)
{
    // Frees the previous record, which would leak if the pointer were simply overwritten.
    ClearPremiumHennaInfo();
    m_pPremiumHenna = new FPremiumHennaInfo;
    m_pPremiumHenna->HennaID = HennaID;
    m_pPremiumHenna->bActive = bActive == 1 ? 1 : 0;
    m_pPremiumHenna->bPresent = 1;
    m_pPremiumHenna->ExpireTime = ExpireTime;
}

void NCHennaData::UpdatePremiumHennaInfo(INT HennaID, INT ExpireTime, INT bActive)
{
    // An update without a premium record is dropped; AddPremiumHennaInfo has to come first.
    if (!m_pPremiumHenna)
        return;
    m_pPremiumHenna->HennaID = HennaID;
    m_pPremiumHenna->ExpireTime = ExpireTime;
    m_pPremiumHenna->bActive = bActive;
}
