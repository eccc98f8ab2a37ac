// NCHennaData: the player's dyes (hennas) and the one premium dye, kept by the data manager for
// the dye windows. The console's dye receivers fill it.
#pragma once

#include "Core.h"
#include "Binding/ScriptClass.h"

struct FHennaSlotInfo
{
    DECLARE_GMALLOC_NEW

    INT HennaID = 0;
    // 0 or 1.
    INT bActive = 0;
    INT Reserved[2] = {};
};

struct FPremiumHennaInfo
{
    DECLARE_GMALLOC_NEW

    INT HennaID = 0;
    INT bActive = 0;
    // 1 once added.
    INT bPresent = 0;
    INT ExpireTime = 0;
};

class PANDREL_API NCHennaData : public UObject
{
    DECLARE_SCRIPT_CLASS(NCHennaData, UObject)

    NCHennaData();
    // Clears the dyes, then the host's Destroy.
    void Destroy() override;

    // Empties the dyes and the premium dye.
    void ClearHennaInfo();
    void AddHennaInfo(INT HennaID, INT bActive);
    INT GetHennaInfoCount() const { return m_Hennas.Num(); }
    // Null outside the list.
    const FHennaSlotInfo* GetHennaInfo(INT Index) const
    {
        return m_Hennas.IsValidIndex(Index) ? m_Hennas[Index] : nullptr;
    }

    void ClearPremiumHennaInfo();
    // Replaces the premium dye; active only when the flag is exactly 1.
    void AddPremiumHennaInfo(INT HennaID, INT ExpireTime, INT bActive);
    // Changes the premium dye, the flag kept as given; nothing without one.
    void UpdatePremiumHennaInfo(INT HennaID, INT ExpireTime, INT bActive);
    // Null without one.
    const FPremiumHennaInfo* GetPremiumHennaInfo() const { return m_pPremiumHenna; }

private:
    TArray<FHennaSlotInfo*> m_Hennas;
    FPremiumHennaInfo* m_pPremiumHenna = nullptr;
};
