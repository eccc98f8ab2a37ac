// The console's inventory receivers and item requests: the inventory cache follows the server's
// item list and changes, the inventory windows hear each step; the pet's inventory likewise in
// the data manager. Also the storage limits, the zone title and the character creation's
// recommendation data, which share the item code.
#include "Console/NConsoleWnd.h"
#include "Flash/GFxParamObject.h"
#include "GameData/NCDataManager.h"
#include "GameData/NCInventoryManager.h"
#include "GameEngine.h"
#include "Handlers/ItemEvents.h"
#include "Handlers/NCReceiverRegistry.h"
#include "Tools/NCPawnCreateWnd.h"
#include "Window/NCConsole.h"
#include "Window/NCParam.h"
#include "Window/NWndUtil.h"
#include "Window/UIEvent.h"

namespace
{
// Returns the word the inventory windows get as "type". A work type outside the three known ones
// gives null, which UpdateInventoryItem takes as the sign to drop the change.
const TCHAR* WorkTypeWord(INT WorkType)
{
    switch (WorkType)
    {
    case NCInventoryManager::WORK_Add:
        return TEXT("add");
    case NCInventoryManager::WORK_Update:
        return TEXT("update");
    case NCInventoryManager::WORK_Delete:
        return TEXT("delete");
    default:
        return nullptr;
    }
}

// The storage limits in the order the server sends them.
constexpr const char* StorageLimitKeys[] = {"inventory",   "warehousePrivate",  "warehouseClan", "privateShopSell",
                                            "privateShopBuy", "dwarvenRecipe", "recipe",        "extrabelt",
                                            "questItem",   "dwarvenRecipeShop", "recipeShop"};

// The engine passes a missing name as null; the game script gives it as an empty text.
const TCHAR* ZoneNameOrNull(const FString& Text)
{
    // The result points into Text itself, so it holds only while that string lives unchanged. The
    // ShowZoneTitle receiver keeps its names in a local array until the call returns.
    return Text.IsEmpty() ? nullptr : *Text;
}

// The UI states in which the zone title shows.
constexpr const TCHAR* ZoneTitleStates[] = {TEXT("GAMINGSTATE"), TEXT("ARENAGAMINGSTATE"), TEXT("ARENABATTLESTATE")};
}

// Begins a fresh list. The cache is emptied before the events go out, so a window that reads it on
// the start event finds no items of the previous list. The items then come one at a time through
// AddInventoryItem, and EndItemList closes the run.
void NConsoleWnd::ReceiveItemList(INT bOpen)
{
    guard(NConsoleWnd::ReceiveItemList);
    if (m_pInventoryManager)
        m_pInventoryManager->Clear();
    RaiseEmptyEvent(InventoryListStartEvent);
    RaiseIntEvent(InventoryListOpenEvent, TEXT("Open"), bOpen);
    unguard;
}

void NConsoleWnd::AddInventoryItem(const ItemSlotRecord& Record)
{
    guard(NConsoleWnd::AddInventoryItem);
    NCParam Param;
    // The cache and the windows take the item only if its record converts to parameters, so
    // neither holds an item the other was not told about.
    if (NWndUtil::ItemInfoToNCParam(Record, Param))
    {
        // Cached before the event is raised, so that a window handling the event can already look
        // the item up.
        if (m_pInventoryManager)
            m_pInventoryManager->AddItem(Record);
        ExecuteUIEvent(InventoryItemAddEvent, Param.GetText());
    }
    // A period of 0 or less means there is nothing to track. This step does not depend on the
    // conversion above.
    if (Record.CurrentPeriod >= 1)
        UpdatePeriodItem(Record.ServerID, Record.CurrentPeriod);
    unguard;
}

// Both checks, the work type and the conversion, come before the cache is touched, so a rejected
// change leaves cache and windows as they were.
void NConsoleWnd::UpdateInventoryItem(INT WorkType, const ItemSlotRecord& Record)
{
    guard(NConsoleWnd::UpdateInventoryItem);
    const TCHAR* Word = WorkTypeWord(WorkType);
    if (!Word)
    {
        debugf(NAME_Warning, TEXT("NConsoleWnd::UpdateInventoryItem: work type %d is not 1 to 3; ignored"), WorkType);
        return;
    }
    NCParam Param;
    // The windows get the word while the cache below gets the number: WORK_Delete travels as type
    // "delete" here. The pet's counterpart sends the number itself, under "WorkType".
    Param.AddParam(TEXT("type"), FString(Word));
    if (!NWndUtil::ItemInfoToNCParam(Record, Param))
        return;
    if (m_pInventoryManager)
        m_pInventoryManager->UpdateItem(WorkType, Record);
    Param.AddParam(TEXT("Order"), Record.Order);
    ExecuteUIEvent(InventoryItemUpdateEvent, Param.GetText());
    unguard;
}

// Changes the cache alone. No event is raised, so the windows are not told from here.
void NConsoleWnd::SetItemUsability(INT Mode, const TArray<INT>& ClassIDs)
{
    guard(NConsoleWnd::SetItemUsability);
    if (m_pInventoryManager)
        m_pInventoryManager->SetItemUsability(Mode, ClassIDs);
    unguard;
}

void NConsoleWnd::EndItemList()
{
    guard(NConsoleWnd::EndItemList);
    RaiseEmptyEvent(InventoryListEndEvent);
    unguard;
}

void NConsoleWnd::OnExStorageMaxCountPacket(QvParamStack& Stack)
{
    guard(NConsoleWnd::OnExStorageMaxCountPacket);
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::OnExStorageMaxCountPacket"));
    // The position in the message decides the meaning: the fourth integer becomes privateShopSell.
    // A new limit needs its key at the matching place in StorageLimitKeys and one more "i" in the
    // receiver's format.
    INT Limits[std::size(StorageLimitKeys)];
    for (INT& Limit : Limits)
        Limit = Values.ReadInt();
    // Tested once after all the reads. A single failed read discards the whole set, so the windows
    // never see a partly filled one.
    if (!Values.IsValid())
        return;
    NCParam Param;
    GFxParamObject FlashParams;
    for (size_t Index = 0; Index < std::size(StorageLimitKeys); ++Index)
    {
        // The same limits are built twice under the same names, for the script windows and for the
        // Flash ones. Only the former need the key widened from UTF-8.
        Param.AddParam(*FString::FromUtf8(StorageLimitKeys[Index]), Limits[Index]);
        FlashParams.AddMember(StorageLimitKeys[Index], Limits[Index]);
    }
    ExecuteUIEvent(StorageMaxCountEvent, Param.GetText());
    ExecuteGFxEvent(StorageMaxCountEvent, &FlashParams);
    unguard;
}

void NConsoleWnd::ShowZoneTitle(const TCHAR* ZoneName, const TCHAR* SubZoneName1, const TCHAR* SubZoneName2)
{
    guard(NConsoleWnd::ShowZoneTitle);
    // One matching state is enough. In any other state the title is dropped, not kept for later.
    UBOOL bShown = 0;
    for (const TCHAR* State : ZoneTitleStates)
        bShown |= GetUIState() == State;
    if (!bShown)
        return;
    NCParam Param;
    const std::pair<const TCHAR*, const TCHAR*> Names[] = {
        {TEXT("ZoneName"), ZoneName}, {TEXT("SubZoneName1"), SubZoneName1}, {TEXT("SubZoneName2"), SubZoneName2}};
    for (const auto& [Key, Name] : Names)
    {
        // A null name leaves its key out altogether. With a zone name and two nulls, the event
        // carries ZoneName alone.
        if (Name)
            Param.AddParam(Key, FString(Name));
    }
    ExecuteUIEvent(ZoneTitleEvent, Param.GetText());
    unguard;
}

void NConsoleWnd::AddRecommandedData(QvParamStack& Stack)
{
    guard(NConsoleWnd::AddRecommandedData);
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::AddRecommandedData"));
    NCPawnCreateWnd::FRecommendedValues Block;
    for (INT& Value : Block)
        Value = Values.ReadInt();
    NCWnd* Window = m_pConsole ? m_pConsole->GetNativeWindows().PawnCreateWnd : nullptr;
    // The cast is unchecked and relies on the PawnCreateWnd slot holding an NCPawnCreateWnd.
    // Without that window, or after a failed read, the block is dropped.
    if (Window && Values.IsValid())
        static_cast<NCPawnCreateWnd*>(Window)->AddRecommandedData(Block);
    unguard;
}

// Like the other requests here, it does nothing without an engine and leaves the cache alone.
void NConsoleWnd::RequestItemList()
{
    guard(NConsoleWnd::RequestItemList);
    if (m_pEngine)
        m_pEngine->GetNetworkHandler()->RequestItemList();
    unguard;
}

void NConsoleWnd::RequestUseItem(INT ServerID)
{
    guard(NConsoleWnd::RequestUseItem);
    if (!m_pEngine)
        return;
    // The handler takes its values by position: the item's ServerID first, then the PK mode, both
    // widened to 64 bits.
    QvParamStack Stack;
    Stack.PushBack(static_cast<SQWORD>(ServerID));
    Stack.PushBack(static_cast<SQWORD>(IsPKMode()));
    m_pEngine->GetNetworkHandler()->RequestUseItem(Stack);
    unguard;
}

void NConsoleWnd::RequestDropItem(ItemSlotRecord Record, FLOAT X, FLOAT Y, FLOAT Z)
{
    guard(NConsoleWnd::RequestDropItem);
    if (m_pEngine)
        m_pEngine->GetNetworkHandler()->RequestDropItem(Record, X, Y, Z);
    unguard;
}

void NConsoleWnd::RequestDestroyItem(ItemSlotRecord Record)
{
    guard(NConsoleWnd::RequestDestroyItem);
    if (m_pEngine)
        m_pEngine->GetNetworkHandler()->RequestDestroyItem(Record);
    unguard;
}

void NConsoleWnd::RequestUnequipItem(QvParamStack& Stack)
{
    guard(NConsoleWnd::RequestUnequipItem);
    if (m_pEngine)
        m_pEngine->GetNetworkHandler()->RequestUnequipItem(Stack);
    unguard;
}

void NConsoleWnd::RequestCrystallizeItem(INT ServerID, SQWORD Amount)
{
    guard(NConsoleWnd::RequestCrystallizeItem);
    if (m_pEngine)
        m_pEngine->GetNetworkHandler()->RequestCrystallizeItem(ServerID, Amount);
    unguard;
}

void NConsoleWnd::RequestCrystallizeItemCancel()
{
    guard(NConsoleWnd::RequestCrystallizeItemCancel);
    if (m_pEngine)
        m_pEngine->GetNetworkHandler()->RequestCrystallizeItemCancel();
    unguard;
}

// The pet's list opens with this one event, which carries no open flag.
void NConsoleWnd::ReceivePetItemList()
{
    guard(NConsoleWnd::ReceivePetItemList);
    if (m_pDataManager)
        m_pDataManager->PetInventoryClear();
    RaiseEmptyEvent(PetInventoryListEvent);
    unguard;
}

void NConsoleWnd::AddPetInventoryItem(const ItemSlotRecord& Record)
{
    guard(NConsoleWnd::AddPetInventoryItem);
    if (m_pDataManager)
        m_pDataManager->PetInventoryAddItem(Record);
    RaiseItemEvent(PetInventoryAddEvent, Record);
    unguard;
}

// The data manager is updated before the conversion, so a record that does not convert still
// changes the pet's inventory but raises no event. The work type is passed on as it came.
void NConsoleWnd::UpdatePetInventoryItem(INT WorkType, const ItemSlotRecord& Record)
{
    guard(NConsoleWnd::UpdatePetInventoryItem);
    if (m_pDataManager)
        m_pDataManager->PetInventoryUpdateItem(WorkType, Record);
    NCParam Param;
    if (!NWndUtil::ItemInfoToNCParam(Record, Param))
        return;
    Param.AddParam(TEXT("WorkType"), WorkType);
    ExecuteUIEvent(PetInventoryUpdateEvent, Param.GetText());
    unguard;
}

namespace
{
// Initialising this constant runs the lambda at program start-up, which enters the receivers in
// the registry by name. No call from elsewhere is needed.
const UBOOL InventoryReceiversRegistered = [] {
    for (const FReceiverEntry& Entry : {
             ArgsReceiver<&NConsoleWnd::ReceiveItemList>(TEXT("ReceiveItemList")),
             ArgsReceiver<&NConsoleWnd::AddInventoryItem>(TEXT("AddInventoryItem")),
             ArgsReceiver<&NConsoleWnd::UpdateInventoryItem>(TEXT("UpdateInventoryItem")),
             FReceiverEntry{TEXT("SetItemUsability"), TEXT("i+"),
                            [](NConsoleWnd& Console, QvParamStack& Stack, const TCHAR* Name) {
                                // Reads must follow the format "i+": first the mode, then the
                                // integers after it as the list.
                                NCReceiverValues Values(Stack, Name);
                                const INT Mode = Values.ReadInt();
                                const TArray<INT> ClassIDs = Values.ReadIntList();
                                if (Values.IsValid())
                                    Console.SetItemUsability(Mode, ClassIDs);
                            }},
             ArgsReceiver<&NConsoleWnd::EndItemList>(TEXT("EndItemList")),
             FReceiverEntry{TEXT("OnExStorageMaxCountPacket"), TEXT("iiiiiiiiiii"),
                            [](NConsoleWnd& Console, QvParamStack& Stack, const TCHAR*) {
                                // The stack is handed on unread, since the method reads and checks
                                // the values itself.
                                Console.OnExStorageMaxCountPacket(Stack);
                            }},
             FReceiverEntry{TEXT("ShowZoneTitle"), TEXT("ttt"),
                            [](NConsoleWnd& Console, QvParamStack& Stack, const TCHAR* Name) {
                                NCReceiverValues Values(Stack, Name);
                                // A braced list is evaluated left to right, so the texts are read
                                // in message order. Reading them directly as call arguments would
                                // give no such guarantee.
                                const FString Names[] = {Values.ReadText(), Values.ReadText(), Values.ReadText()};
                                if (Values.IsValid())
                                    Console.ShowZoneTitle(ZoneNameOrNull(Names[0]), ZoneNameOrNull(Names[1]),
                                                          ZoneNameOrNull(Names[2]));
                            }},
             StackReceiver<&NConsoleWnd::AddRecommandedData>(TEXT("AddRecommandedData"), TEXT("iiiiiiiiiiiiiiiiiiii")),
             ArgsReceiver<&NConsoleWnd::EndRecommandedData>(TEXT("EndRecommandedData")),
             ArgsReceiver<&NConsoleWnd::ReceivePetItemList>(TEXT("ReceivePetItemList")),
             ArgsReceiver<&NConsoleWnd::AddPetInventoryItem>(TEXT("AddPetInventoryItem")),
             ArgsReceiver<&NConsoleWnd::UpdatePetInventoryItem>(TEXT("UpdatePetInventoryItem")),
         })
        NCReceiverRegistry::Register(Entry);
    // The value only gives the constant something to hold; the registration above is what counts.
    return 1;
}();
}
