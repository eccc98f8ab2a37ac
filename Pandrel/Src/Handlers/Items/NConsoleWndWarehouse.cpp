// The console's warehouse, freight and refund receivers and requests. The lists are not cached:
// the windows keep what the events deliver. The console keeps, per warehouse category, the class
// ids the server says stack in the inventory and in the warehouse.
#include "Console/NConsoleWnd.h"
#include "GameEngine.h"
#include "ItemData.h"
#include "Handlers/ItemEvents.h"
#include "Handlers/NCReceiverRegistry.h"
#include "Window/NCParam.h"
#include "Window/UIEvent.h"

namespace
{
// A category as the engine passes it: a 16-bit value, sign-extended.
INT WarehouseCategory(INT Value)
{
    // The narrowing keeps the low 16 bits: 2 stays 2, 65535 becomes -1 and 65537 becomes 1.
    // Storing and looking up both go through here, so such values meet under the same key.
    return static_cast<SWORD>(Value);
}

// Deposit and withdrawal share one open event; the "type" word alone separates them, and the
// category is narrowed before the window sees it.
void RaiseWarehouseOpen(INT Category, const TCHAR* Type, SQWORD Zovuz, INT ItemCount)
{
    NCParam Param;
    Param.AddParam(TEXT("category"), WarehouseCategory(Category));
    Param.AddParam(TEXT("type"), FString(Type));
    Param.AddParam(TEXT("zovuz"), Zovuz);
    Param.AddParam(TEXT("itemCount"), ItemCount);
    ExecuteUIEvent(WarehouseOpenEvent, Param.GetText());
}

UBOOL ListHolds(const TMap<INT, TArray<INT>>& Lists, INT Category, INT ClassID)
{
    // The category must be narrowed exactly as when the list was stored, or a value such as 65537
    // would miss the list kept under 1.
    const TArray<INT>* List = Lists.Find(WarehouseCategory(Category));
    // A category for which no list has arrived gives a null pointer and counts as not holding the
    // item.
    return List && List->ContainsItem(ClassID);
}
}

// Prepares the item list as well as the shop list, then opens; the withdrawal below prepares only
// the shop list.
void NConsoleWnd::ReceiveDepositPacket(INT Category, SQWORD Zovuz, INT ItemCount)
{
    guard(NConsoleWnd::ReceiveDepositPacket);
    RaiseEmptyEvent(ShopListPrepareEvent);
    RaiseEmptyEvent(ItemListPrepareEvent);
    RaiseWarehouseOpen(Category, TEXT("deposit"), Zovuz, ItemCount);
    unguard;
}

void NConsoleWnd::ReceiveWithdrawPacket(INT Category, SQWORD Zovuz, INT ItemCount)
{
    guard(NConsoleWnd::ReceiveWithdrawPacket);
    RaiseEmptyEvent(ShopListPrepareEvent);
    RaiseWarehouseOpen(Category, TEXT("withdraw"), Zovuz, ItemCount);
    unguard;
}

void NConsoleWnd::AddDepositItem(const ItemSlotRecord& Record)
{
    guard(NConsoleWnd::AddDepositItem);
    RaiseItemEvent(WarehouseItemEvent, Record);
    unguard;
}

// Stricter than AddDepositItem: the class id is checked against the item data first, and a
// warehouse countdown may be started afterwards.
void NConsoleWnd::AddWithdrawItem(const ItemSlotRecord& Record)
{
    guard(NConsoleWnd::AddWithdrawItem);
    // A negative id is rejected before it can be used for the lookup. An item without data is
    // skipped whole, with neither an event nor a countdown.
    if (Record.ClassID < 0 || !GQvItemData->GetItemData(Record.ClassID))
        return;
    RaiseItemEvent(WarehouseItemEvent, Record);
    // The window hears of the item first and its period second. The record's Reserved field serves
    // as the item id here, and a period of 0 or less starts no countdown.
    if (Record.CurrentPeriod >= 1)
        UpdateWareHousePeriodItem(Record.Reserved, Record.CurrentPeriod);
    unguard;
}

void NConsoleWnd::DeleteWareHouseItem(const ItemSlotRecord& Record)
{
    guard(NConsoleWnd::DeleteWareHouseItem);
    RaiseItemEvent(WarehouseItemDeleteEvent, Record);
    unguard;
}

void NConsoleWnd::ReceiveWareHouseDonePacket(QvParamStack& Stack)
{
    guard(NConsoleWnd::ReceiveWareHouseDonePacket);
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::ReceiveWareHouseDonePacket"));
    const SQWORD Done = Values.ReadInt64();
    // Success stays silent; only a readable 0 brings the failure message. The value is cut to 32
    // bits before the comparison, and an unreadable one shows nothing.
    if (Values.IsValid() && static_cast<INT>(Done) == 0)
        AddSystemMessage(WarehouseFailedMessage);
    unguard;
}

void NConsoleWnd::InventoryStackableItemList(INT Category, const TArray<INT>& ClassIDs)
{
    guard(NConsoleWnd::InventoryStackableItemList);
    // Set replaces the list already stored for this category, so each message must bring the
    // complete list; an empty one makes HasStackableItemInInventory answer no for every item.
    m_InventoryStackables.Set(WarehouseCategory(Category), ClassIDs);
    unguard;
}

// Kept in a map of its own, since the same category can have different stackable items on the
// warehouse side.
void NConsoleWnd::WareHouseStackableItemList(INT Category, const TArray<INT>& ClassIDs)
{
    guard(NConsoleWnd::WareHouseStackableItemList);
    m_WareHouseStackables.Set(WarehouseCategory(Category), ClassIDs);
    unguard;
}

// Answers from the last list received and asks the server nothing, so before the first list the
// answer is no.
UBOOL NConsoleWnd::HasStackableItemInInventory(INT Category, INT ClassID) const
{
    return ListHolds(m_InventoryStackables, Category, ClassID);
}

UBOOL NConsoleWnd::HasStackableItemInWareHouse(INT Category, INT ClassID) const
{
    return ListHolds(m_WareHouseStackables, Category, ClassID);
}

// Raised ahead of the recipients, which AddPackageToList then delivers one event at a time.
void NConsoleWnd::StartPackageToList()
{
    guard(NConsoleWnd::StartPackageToList);
    RaiseEmptyEvent(PackageTargetListStartEvent);
    unguard;
}

void NConsoleWnd::AddPackageToList(INT CharacterID, const FString& Name)
{
    guard(NConsoleWnd::AddPackageToList);
    NCParam Param;
    Param.AddParam(TEXT("id"), CharacterID);
    Param.AddParam(TEXT("name"), Name);
    ExecuteUIEvent(PackageTargetEvent, Param.GetText());
    unguard;
}

// Opens the list of items that can be sent to one recipient; the destination id is given only
// here, not with the items that follow.
void NConsoleWnd::StartSendableItemList(INT DestinationID, SQWORD Zovuz)
{
    guard(NConsoleWnd::StartSendableItemList);
    NCParam Param;
    Param.AddParam(TEXT("zovuz"), Zovuz);
    Param.AddParam(TEXT("destinationID"), DestinationID);
    ExecuteUIEvent(SendableListStartEvent, Param.GetText());
    unguard;
}

void NConsoleWnd::AddSendableItemList(const ItemSlotRecord& Record)
{
    guard(NConsoleWnd::AddSendableItemList);
    RaiseItemEvent(SendableItemEvent, Record);
    unguard;
}

// A refund is shown through the shop's own start and item events, with "refund" as the type beside
// the "buy", "sell" and "preview" used there.
INT NConsoleWnd::OnStartRefundList(INT ItemCount)
{
    guard(NConsoleWnd::OnStartRefundList);
    NCParam Param;
    Param.AddParam(TEXT("type"), FString(TEXT("refund")));
    Param.AddParam(TEXT("nInventoryItemCount"), ItemCount);
    ExecuteUIEvent(ShopListStartEvent, Param.GetText());
    // The result is a fixed 1 and says nothing about whether a window handled the event.
    return 1;
    unguard;
}

INT NConsoleWnd::OnAddRefundList(const ItemSlotRecord& Record)
{
    guard(NConsoleWnd::OnAddRefundList);
    RaiseItemEvent(ShopItemEvent, Record);
    return 1;
    unguard;
}

INT NConsoleWnd::OnEndTransactionList(INT ListType)
{
    guard(NConsoleWnd::OnEndTransactionList);
    // ListType is no warehouse category, but it is narrowed to 16 signed bits by the same helper,
    // so 65535 is reported as -1.
    RaiseIntEvent(ShopListEndEvent, TEXT("type"), WarehouseCategory(ListType));
    return 1;
    unguard;
}

// This and the requests below forward the script's stack untouched, and quietly send nothing when
// there is no engine.
void NConsoleWnd::RequestWarehouseDeposit(QvParamStack& Stack)
{
    guard(NConsoleWnd::RequestWarehouseDeposit);
    if (m_pEngine)
        m_pEngine->GetNetworkHandler()->RequestWithStack(TEXT("RequestWarehouseDeposit"), Stack);
    unguard;
}

void NConsoleWnd::RequestWarehouseWithdraw(QvParamStack& Stack)
{
    guard(NConsoleWnd::RequestWarehouseWithdraw);
    if (m_pEngine)
        m_pEngine->GetNetworkHandler()->RequestWithStack(TEXT("RequestWarehouseWithdraw"), Stack);
    unguard;
}

// Asks for the list that StartSendableItemList and AddSendableItemList handle, while
// RequestPackageSend sends off the chosen items.
void NConsoleWnd::RequestPackageSendableItemList(QvParamStack& Stack)
{
    guard(NConsoleWnd::RequestPackageSendableItemList);
    if (m_pEngine)
        m_pEngine->GetNetworkHandler()->RequestWithStack(TEXT("RequestPackageSendableItemList"), Stack);
    unguard;
}

void NConsoleWnd::RequestPackageSend(QvParamStack& Stack)
{
    guard(NConsoleWnd::RequestPackageSend);
    if (m_pEngine)
        m_pEngine->GetNetworkHandler()->RequestWithStack(TEXT("RequestPackageSend"), Stack);
    unguard;
}

void NConsoleWnd::RequestRefundItem(QvParamStack& Stack)
{
    guard(NConsoleWnd::RequestRefundItem);
    if (m_pEngine)
        m_pEngine->GetNetworkHandler()->RequestWithStack(TEXT("RequestRefundItem"), Stack);
    unguard;
}

namespace
{
// A receiver of a category and a class-id list.
template <void (NConsoleWnd::*Receiver)(INT, const TArray<INT>&)>
FReceiverEntry StackableListReceiver(const TCHAR* Name)
{
    // The method is a template argument, so the lambda needs no capture and each method gets an
    // entry function of its own.
    return FReceiverEntry{Name, TEXT("i+"), [](NConsoleWnd& Console, QvParamStack& Stack, const TCHAR* Qualified) {
                              NCReceiverValues Values(Stack, Qualified);
                              // The category has to be read before the list, as both come off the
                              // same stack in turn.
                              const INT Category = Values.ReadInt();
                              const TArray<INT> ClassIDs = Values.ReadIntList();
                              // One check after both reads covers them together; a message that
                              // fails it leaves the stored list as it was.
                              if (Values.IsValid())
                                  (Console.*Receiver)(Category, ClassIDs);
                          }};
}

// Filled during static initialization like the other tables, with three kinds of entries: by
// signature, by hand for the done packet, and by the template above for the stackable lists.
const UBOOL WarehouseReceiversRegistered = [] {
    for (const FReceiverEntry& Entry : {
             ArgsReceiver<&NConsoleWnd::ReceiveDepositPacket>(TEXT("ReceiveDepositPacket")),
             ArgsReceiver<&NConsoleWnd::ReceiveWithdrawPacket>(TEXT("ReceiveWithdrawPacket")),
             ArgsReceiver<&NConsoleWnd::AddDepositItem>(TEXT("AddDepositItem")),
             ArgsReceiver<&NConsoleWnd::AddWithdrawItem>(TEXT("AddWithdrawItem")),
             ArgsReceiver<&NConsoleWnd::DeleteWareHouseItem>(TEXT("DeleteWareHouseItem")),
             FReceiverEntry{TEXT("ReceiveWareHouseDonePacket"), TEXT("l"),
                            [](NConsoleWnd& Console, QvParamStack& Stack, const TCHAR*) {
                                // The stack is handed over unread because the method itself reads
                                // and checks the 64-bit value.
                                Console.ReceiveWareHouseDonePacket(Stack);
                            }},
             StackableListReceiver<&NConsoleWnd::InventoryStackableItemList>(TEXT("InventoryStackableItemList")),
             StackableListReceiver<&NConsoleWnd::WareHouseStackableItemList>(TEXT("WareHouseStackableItemList")),
             ArgsReceiver<&NConsoleWnd::StartPackageToList>(TEXT("StartPackageToList")),
             ArgsReceiver<&NConsoleWnd::AddPackageToList>(TEXT("AddPackageToList")),
             ArgsReceiver<&NConsoleWnd::StartSendableItemList>(TEXT("StartSendableItemList")),
             ArgsReceiver<&NConsoleWnd::AddSendableItemList>(TEXT("AddSendableItemList")),
             ArgsReceiver<&NConsoleWnd::OnStartRefundList>(TEXT("OnStartRefundList")),
             ArgsReceiver<&NConsoleWnd::OnAddRefundList>(TEXT("OnAddRefundList")),
             ArgsReceiver<&NConsoleWnd::OnEndTransactionList>(TEXT("OnEndTransactionList")),
         })
        NCReceiverRegistry::Register(Entry);
    return 1;
}();
}
