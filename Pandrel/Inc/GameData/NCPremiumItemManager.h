// NCPremiumItemManager: the premium items waiting on the server to be withdrawn, as the server
// last listed them; a process-wide singleton fed by the console's premium-item receivers. It hands
// the list to the scripts as one UI event (3461, an entry known by its place in the list), raises
// the alarm that premium items wait (3460), and answers which item a list place names when the
// engine builds a withdraw request.
#pragma once

#include "Core.h"
#include "Binding/Package.h"

struct PremiumItemInfo
{
    DECLARE_GMALLOC_NEW

    SQWORD ItemDBID = 0;
    INT Gift = 0;
    INT ItemClassID = 0;
    SQWORD Amount = 0;
    FString SenderName;
};

class PANDREL_API NCPremiumItemManager : public TSingleton<NCPremiumItemManager>
{
public:
    ~NCPremiumItemManager() override { DeleteAllItem(); }

    void Initialize() { DeleteAllItem(); }
    void DeleteAllItem();
    // Appends an entry (the 64-bit values as two halves, the low one first); its place.
    INT AddPremiumItem(INT DBIDLow, INT DBIDHigh, INT Gift, INT ItemClassID, INT AmountLow, INT AmountHigh,
                       const FString& SenderName);
    // UI event 3461: "ItemCount", then per entry its place, gift flag, class id, amount and sender.
    void HandlePremiumItemList() const;
    // UI event 3460 with an empty parameter text.
    void HandlePremiumItemAlarm() const;
    // The entry at Index; the outputs are untouched for an index outside the list.
    void GetWithDrawItemInfo(INT Index, SQWORD& ItemDBID, INT& ItemClassID, SQWORD& Amount) const;
    INT GetCount() const { return m_Items.Num(); }

private:
    TArray<PremiumItemInfo*> m_Items;
};
