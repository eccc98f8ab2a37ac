// The console's operations around special items: the countdowns of period items (the period-item
// manager keeps them), the premium items waiting to be withdrawn (the premium-item manager), and
// the lock scroll's choice and the result of a lock or unlock.
#include "Console/NConsoleWnd.h"
#include "GameData/NCPeriodItemManager.h"
#include "GameData/NCPremiumItemManager.h"
#include "Handlers/ItemEvents.h"
#include "Handlers/NCReceiverRegistry.h"
#include "ItemData.h"
#include "Window/NCParam.h"
#include "Window/UIEvent.h"

namespace
{
// Passes news about special items to the managers that own it, and turns lock scroll messages into
// UI events. The period and premium receivers hold no state and leave all work to their manager,
// while the two lock receivers build the event themselves. Premium items are handled in separate
// calls to reset the list, add entries and show it or its alarm, and one entry can be read back by
// index. The two constants here decide which word a chosen scroll is announced with.
constexpr INT LockScrollEtcType = 70;
constexpr INT UnlockScrollEtcType = 71;
}

void NConsoleWnd::UpdatePeriodItem(INT ServerID, INT Seconds)
{
    guard(NConsoleWnd::UpdatePeriodItem);
    // Items in the inventory are addressed by server id, while the warehouse variant below goes by
    // an item id; the two are kept apart by calling different manager methods.
    NCPeriodItemManager::GetObjPtr()->UpdatePeriodItem(ServerID, Seconds);
    unguard;
}

// Besides being a receiver, this is called by AddWithdrawItem for a warehouse item whose period is
// at least 1.
void NConsoleWnd::UpdateWareHousePeriodItem(INT ItemID, INT Seconds)
{
    guard(NConsoleWnd::UpdateWareHousePeriodItem);
    NCPeriodItemManager::GetObjPtr()->UpdateWareHousePeriodItem(ItemID, Seconds);
    unguard;
}

void NConsoleWnd::InitializePremiumItemList()
{
    guard(NConsoleWnd::InitializePremiumItemList);
    NCPremiumItemManager::GetObjPtr()->Initialize();
    unguard;
}

// The DBID and the amount each arrive as two 32-bit halves, low before high, and are handed on in
// that order. With so many neighbouring INT arguments a swapped pair would compile without
// complaint.
INT NConsoleWnd::AddPremiumItem(INT DBIDLow, INT DBIDHigh, INT Gift, INT ItemClassID, INT AmountLow, INT AmountHigh,
                                const FString& SenderName)
{
    guard(NConsoleWnd::AddPremiumItem);
    return NCPremiumItemManager::GetObjPtr()->AddPremiumItem(DBIDLow, DBIDHigh, Gift, ItemClassID, AmountLow,
                                                             AmountHigh, SenderName);
    unguard;
}

void NConsoleWnd::ShowPremiumItemList()
{
    guard(NConsoleWnd::ShowPremiumItemList);
    NCPremiumItemManager::GetObjPtr()->HandlePremiumItemList();
    unguard;
}

void NConsoleWnd::ShowPremiumItemAlarm()
{
    guard(NConsoleWnd::ShowPremiumItemAlarm);
    NCPremiumItemManager::GetObjPtr()->HandlePremiumItemAlarm();
    unguard;
}

// The answer comes back through the three reference parameters, with the DBID and amount as whole
// 64-bit values instead of halves. It is not in the receiver table below.
void NConsoleWnd::RequestWithDrawItemInfo(INT Index, SQWORD& ItemDBID, INT& ItemClassID, SQWORD& Amount)
{
    guard(NConsoleWnd::RequestWithDrawItemInfo);
    NCPremiumItemManager::GetObjPtr()->GetWithDrawItemInfo(Index, ItemDBID, ItemClassID, Amount);
    unguard;
}

void NConsoleWnd::OnReceiveExChooseLockedItem(INT ScrollClassID)
{
    guard(NConsoleWnd::OnReceiveExChooseLockedItem);
    const FQvItemDataBase* Data = GQvItemData->GetItemData(ScrollClassID);
    // The null test must stand first, as the second test reads through the pointer. An unknown
    // class id or an item of another kind ends here without an event.
    if (!Data || Data->ItemKind != QVITEM_Etc)
        return;
    // Type 70 gives "Lock" and 71 gives "Unlock"; any other etc item, say type 5, gives "Error",
    // and the event is still raised with that word.
    const TCHAR* LockType = Data->EtcItemType == LockScrollEtcType     ? TEXT("Lock")
                            : Data->EtcItemType == UnlockScrollEtcType ? TEXT("Unlock")
                                                                       : TEXT("Error");
    NCParam Param;
    Param.AddParam(TEXT("ScrollItemClassID"), ScrollClassID);
    Param.AddParam(TEXT("LockType"), FString(LockType));
    ExecuteUIEvent(LockScrollChosenEvent, Param.GetText());
    unguard;
}

void NConsoleWnd::OnReceiveExLockedResult(INT LockFlag, INT Result)
{
    guard(NConsoleWnd::OnReceiveExLockedResult);
    NCParam Param;
    // Only the low byte counts and it is read as signed: 1 stays 1, while 255 becomes -1. Result
    // below is narrowed in the same way.
    Param.AddParam(TEXT("Lock"), INT(static_cast<signed char>(LockFlag)));
    Param.AddParam(TEXT("Result"), INT(static_cast<signed char>(Result)));
    ExecuteUIEvent(LockResultEvent, Param.GetText());
    unguard;
}

namespace
{
// Runs at static initialization; the value itself just gives the lambda something to initialize.
const UBOOL SpecialItemReceiversRegistered = [] {
    for (const FReceiverEntry& Entry : {
             ArgsReceiver<&NConsoleWnd::UpdatePeriodItem>(TEXT("UpdatePeriodItem")),
             ArgsReceiver<&NConsoleWnd::UpdateWareHousePeriodItem>(TEXT("UpdateWareHousePeriodItem")),
             ArgsReceiver<&NConsoleWnd::InitializePremiumItemList>(TEXT("InitializePremiumItemList")),
             ArgsReceiver<&NConsoleWnd::AddPremiumItem>(TEXT("AddPremiumItem")),
             ArgsReceiver<&NConsoleWnd::ShowPremiumItemList>(TEXT("ShowPremiumItemList")),
             ArgsReceiver<&NConsoleWnd::ShowPremiumItemAlarm>(TEXT("ShowPremiumItemAlarm")),
             ArgsReceiver<&NConsoleWnd::OnReceiveExChooseLockedItem>(TEXT("OnReceiveExChooseLockedItem")),
             ArgsReceiver<&NConsoleWnd::OnReceiveExLockedResult>(TEXT("OnReceiveExLockedResult")),
         })
        NCReceiverRegistry::Register(Entry);
    return 1;
}();
}
