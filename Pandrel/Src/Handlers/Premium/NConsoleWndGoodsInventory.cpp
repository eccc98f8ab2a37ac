// The goods inventory's console side: the server's list of bought and presented goods fills
// NCGoodsInventoryManager (an entry's two server keys travel as its 64-bit server id, the first
// in the high half), the list is asked for and an entry taken out, and the goods icons are looked
// up. The refresh cycle's state moves as the server's messages arrive.
#include "Console/NConsoleWnd.h"
#include "GameData.h"
#include "GameEngine.h"
#include "Handlers/NCReceiverRegistry.h"
#include "Handlers/PremiumEventIDs.h"
#include "ItemData.h"
#include "Loader/XMLUIManager.h"

#include <cstdint>
#include <limits>

namespace
{
// Kind 1 raises an event for the UI and kind 3 just moves the manager's state; any other kind, 2
// included, has no effect in GoodsInventroyChangedNoti.
constexpr INT GoodsChangedKind = 1;
constexpr INT GoodsReloadKind = 3;
constexpr INT PremiumGoodsType = 0;
constexpr INT OrdinaryGoodsType = 1;
constexpr INT PremiumCondition = 1;

// Both keys pass through DWORD before they are widened, so a negative Key2 cannot spread its sign
// over the high half: keys 1 and -1 give 0x00000001FFFFFFFF. RequestUseGoodsInventoryItem undoes
// this packing, so the two must change together.
SQWORD GoodsServerID(INT Key1, INT Key2)
{
    return static_cast<SQWORD>((static_cast<QWORD>(static_cast<DWORD>(Key1)) << 32) | static_cast<DWORD>(Key2));
}

// The gift flag arrives as a signed byte and is widened with its sign.
INT GiftFlag(INT Gift)
{
    // The low eight bits decide the value: 1 stays 1, 255 becomes -1 and 256 becomes 0.
    return static_cast<int8_t>(Gift);
}

// The server's remaining seconds within what the count-down can show; a value outside is logged.
SQWORD ShownRemainSeconds(SQWORD Seconds)
{
    // The limit is held in 64 bits so that the comparison is made on the full value of Seconds.
    constexpr SQWORD Longest = std::numeric_limits<INT>::max();
    if (Seconds >= 0 && Seconds <= Longest)
        return Seconds;
    // The log shows the received value and its replacement: -5 is taken as 0, and 3000000000 as
    // 2147483647.
    debugf(NAME_Warning, TEXT("NConsoleWnd::GoodsInventroyAddItem: remaining time %I64d taken as %I64d"), Seconds,
           Seconds < 0 ? 0 : Longest);
    return Seconds < 0 ? 0 : Longest;
}
}

void NConsoleWnd::GoodsInventroyChangedNoti(INT Kind)
{
    guard(NConsoleWnd::GoodsInventroyChangedNoti);
    if (Kind == GoodsChangedKind)
        ExecuteUIEvent(GoodsInventoryChangedEvent, FString());
    else if (Kind == GoodsReloadKind)
        m_GoodsInventory.SetState(NCGoodsInventoryManager::GIS_ChangeAnnounced);
    unguard;
}

void NConsoleWnd::GoodsInventroyClearItemList()
{
    guard(NConsoleWnd::GoodsInventroyClearItemList);
    m_GoodsInventory.ClearItemList();
    unguard;
}

// The name joins the item's name and the count, so five of an item read as its name followed by "
// X5". The entry has no message and 0 remaining seconds, and its sole content is the item itself.
// The unnamed last argument is received and ignored.
void NConsoleWnd::GoodsInventroyAddPremiumItem(INT Key1, INT Key2, INT Gift, const FString& Sender, INT ItemClassID,
                                               INT Count, INT)
{
    guard(NConsoleWnd::GoodsInventroyAddPremiumItem);
    const FString Name = FString::Printf(TEXT("%s X%d"), *GQvItemData->GetItemName(ItemClassID), Count);
    const INT Index = m_GoodsInventory.AddItem(PremiumGoodsType, GoodsServerID(Key1, Key2), ItemClassID, Name,
                                               GQvItemData->GetItemDescription(ItemClassID), 0, PremiumCondition,
                                               GiftFlag(Gift), Sender, FString());
    // An index of -1 means there is no entry to hang the content on.
    if (Index != -1)
        m_GoodsInventory.AddContainItem(Index, ItemClassID, Count);
    unguard;
}

INT NConsoleWnd::GoodsInventroyAddItem(INT Key1, INT Key2, INT IconID, const FString& Name, const FString& Description,
                                       INT RemainLow, INT RemainHigh, INT ConditionType, INT Gift, const FString& Sender,
                                       const FString& SenderMessage)
{
    guard(NConsoleWnd::GoodsInventroyAddItem);
    // The low half goes through DWORD for the same reason as in GoodsServerID. RemainHigh 0 with
    // RemainLow -1 gives 4294967295 seconds, which ShownRemainSeconds then cuts to 2147483647.
    const SQWORD Remain = static_cast<SQWORD>((static_cast<QWORD>(static_cast<DWORD>(RemainHigh)) << 32) |
                                              static_cast<DWORD>(RemainLow));
    return m_GoodsInventory.AddItem(OrdinaryGoodsType, GoodsServerID(Key1, Key2), IconID, Name, Description,
                                    ShownRemainSeconds(Remain), ConditionType, GiftFlag(Gift), Sender,
                                    SenderMessage);
    unguard;
}

void NConsoleWnd::GoodsInventroyAddContainItem(INT Index, INT ItemClassID, INT Count, INT)
{
    guard(NConsoleWnd::GoodsInventroyAddContainItem);
    m_GoodsInventory.AddContainItem(Index, ItemClassID, static_cast<SQWORD>(Count));
    unguard;
}

// Ends a fill: the selection is updated first, then the list, and the state becomes GIS_Current
// last, once both are done.
void NConsoleWnd::GoodsInventroyItemListUpdated()
{
    guard(NConsoleWnd::GoodsInventroyItemListUpdated);
    m_GoodsInventory.UpdateSelectedIndex();
    m_GoodsInventory.ItemListUpdated();
    m_GoodsInventory.SetState(NCGoodsInventoryManager::GIS_Current);
    unguard;
}

void NConsoleWnd::GoodsInventroyResult(INT Result)
{
    guard(NConsoleWnd::GoodsInventroyResult);
    // A negative result drops the state, the selection and the entries before the event goes out,
    // so a UI handler that asks the manager finds the emptied list. Zero and positive results
    // leave the manager as it is.
    if (Result < 0)
    {
        m_GoodsInventory.SetState(NCGoodsInventoryManager::GIS_NoList);
        m_GoodsInventory.SetSelectedIndex(-1);
        m_GoodsInventory.ClearItemList();
    }
    NCParam Param;
    Param.AddParam(TEXT("Result"), Result);
    XMLUIManager::GetObj()->ExecuteUIEvent(GoodsInventoryResultEvent, Param.GetText());
    unguard;
}

// A GoodsID without an icon gives a null pointer from the table, answered with a default FName.
FName NConsoleWnd::GetGoodsIconName(INT GoodsID) const
{
    const FString* IconName = GQvGameData->GetShopTables().GetGoodsIconName(GoodsID);
    return IconName ? FName(**IconName) : FName();
}

INT NConsoleWnd::RequestUseGoodsInventoryItem(INT Index)
{
    guard(NConsoleWnd::RequestUseGoodsInventoryItem);
    INT GoodsType = 0;
    SQWORD ServerID = 0;
    SQWORD Quantity = 0;
    // Without an engine, or when the manager has no data for Index, nothing is sent and the result
    // is 0.
    if (!m_pEngine || !m_GoodsInventory.IndexToServerData(Index, GoodsType, ServerID, Quantity))
        return 0;
    // The unsigned cast makes the shift bring in zeros; 0x00000001FFFFFFFF splits back into 1 and
    // -1.
    const INT Key1 = static_cast<INT>(static_cast<QWORD>(ServerID) >> 32);
    const INT Key2 = static_cast<INT>(static_cast<DWORD>(ServerID));
    // The arguments travel as text; Quantity is 64 bits wide, so it is formatted with %I64d where
    // the INT values use appItoa.
    return m_pEngine->GetNetworkHandler()->RequestWithArguments(
        TEXT("RequestUseGoodsInventoryItem"),
        {appItoa(GoodsType), appItoa(Key1), appItoa(Key2), FString::Printf(TEXT("%I64d"), Quantity)});
    unguard;
}

namespace
{
// The lambda runs while globals are initialised; the constant exists so that this registration
// happens. The method is bound at compile time, but the message name is a separate string that
// must be kept equal to the name the message arrives under.
const UBOOL GoodsInventoryReceiversRegistered = [] {
    for (const FReceiverEntry& Entry : {
             ArgsReceiver<&NConsoleWnd::GoodsInventroyChangedNoti>(TEXT("GoodsInventroyChangedNoti")),
             ArgsReceiver<&NConsoleWnd::GoodsInventroyClearItemList>(TEXT("GoodsInventroyClearItemList")),
             ArgsReceiver<&NConsoleWnd::GoodsInventroyAddPremiumItem>(TEXT("GoodsInventroyAddPremiumItem")),
             ArgsReceiver<&NConsoleWnd::GoodsInventroyAddItem>(TEXT("GoodsInventroyAddItem")),
             ArgsReceiver<&NConsoleWnd::GoodsInventroyAddContainItem>(TEXT("GoodsInventroyAddContainItem")),
             ArgsReceiver<&NConsoleWnd::GoodsInventroyItemListUpdated>(TEXT("GoodsInventroyItemListUpdated")),
             ArgsReceiver<&NConsoleWnd::GoodsInventroyResult>(TEXT("GoodsInventroyResult")),
         })
        NCReceiverRegistry::Register(Entry);
    return 1;
}();
}
