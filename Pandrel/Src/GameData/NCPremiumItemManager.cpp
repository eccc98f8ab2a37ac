/*
 * Holds premium items as owned heap records and passes them to the interface as events. The index
 * AddPremiumItem returns is the number the list event sends as ID_n and GetWithDrawItemInfo takes
 * back, so it holds only until DeleteAllItem empties the list.
 */
#include "GameData/NCPremiumItemManager.h"

#include "Window/NCParam.h"
#include "Window/UIEvent.h"

namespace
{
constexpr INT PremiumItemAlarmEvent = 3460;
constexpr INT PremiumItemListEvent = 3461;

// Casting Low to DWORD first stops a negative half from sign-extending over the high bits: Low -1
// and High 1 give 8589934591, not -1.
SQWORD FromHalves(INT Low, INT High)
{
    return static_cast<SQWORD>((static_cast<QWORD>(static_cast<DWORD>(High)) << 32) | static_cast<DWORD>(Low));
}
}

void NCPremiumItemManager::DeleteAllItem()
{
    for (PremiumItemInfo* Item : m_Items)
        delete Item;
    m_Items.Empty();
}

// Appends without looking for an existing ItemDBID, so the same item added twice takes two
// entries.
INT NCPremiumItemManager::AddPremiumItem(INT DBIDLow, INT DBIDHigh, INT Gift, INT ItemClassID, INT AmountLow,
                                         INT AmountHigh, const FString& SenderName)
{
    auto* Item = new PremiumItemInfo;
    Item->ItemDBID = FromHalves(DBIDLow, DBIDHigh);
    Item->Gift = Gift;
    Item->ItemClassID = ItemClassID;
    Item->Amount = FromHalves(AmountLow, AmountHigh);
    Item->SenderName = SenderName;
    return m_Items.AddItem(Item);
}

void NCPremiumItemManager::HandlePremiumItemList() const
{
    guard(NCPremiumItemManager::HandlePremiumItemList);
    NCParam Param;
    Param.AddParam(TEXT("ItemCount"), m_Items.Num());
    for (INT Index = 0; Index < m_Items.Num(); ++Index)
    {
        const PremiumItemInfo& Item = *m_Items[Index];
        Param.AddParam(*FString::Printf(TEXT("ID_%d"), Index), Index);
        Param.AddParam(*FString::Printf(TEXT("Gift_%d"), Index), Item.Gift);
        Param.AddParam(*FString::Printf(TEXT("ItemClassID_%d"), Index), Item.ItemClassID);
        Param.AddParam(*FString::Printf(TEXT("ItemAmount_%d"), Index), Item.Amount);
        Param.AddParam(*FString::Printf(TEXT("SenderCharacter_%d"), Index), Item.SenderName);
    }
    ExecuteUIEvent(PremiumItemListEvent, Param.GetText());
    unguard;
}

void NCPremiumItemManager::HandlePremiumItemAlarm() const
{
    ExecuteUIEvent(PremiumItemAlarmEvent, FString());
}

// An index outside the list leaves the three outputs as the caller set them, so they need values
// beforehand.
void NCPremiumItemManager::GetWithDrawItemInfo(INT Index, SQWORD& ItemDBID, INT& ItemClassID, SQWORD& Amount) const
{
    if (!m_Items.IsValidIndex(Index))
        return;
    ItemDBID = m_Items[Index]->ItemDBID;
    ItemClassID = m_Items[Index]->ItemClassID;
    Amount = m_Items[Index]->Amount;
}
