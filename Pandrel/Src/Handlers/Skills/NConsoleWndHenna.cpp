// The console's dye (henna) requests and receivers: the dye shop's lists and a dye's details, the
// player's own dyes (kept in the dye cache) and a game master's view of another player's dyes; and
// two events the host raises.
#include "Console/NConsoleWnd.h"
#include "GameData.h"
#include "GameEngine.h"
#include "ItemData.h"
#include "GameData/NCDataManager.h"
#include "GameData/NCHennaData.h"
#include "Handlers/NCReceiverRegistry.h"
#include "Handlers/SkillWindowEventIDs.h"
#include "Window/NCParam.h"
#include "Window/NWndUtil.h"
#include "Window/UIEvent.h"

INT NConsoleWnd::RequestHennaItemList()
{
    guard(NConsoleWnd::RequestHennaItemList);
    // This request and RequestHennaUnEquipList use the console's own engine pointer and answer 0
    // without one. The requests that carry a dye id go through HennaNetwork instead.
    return m_pEngine ? m_pEngine->GetNetworkHandler()->RequestHennaItemList() : 0;
    unguard;
}

INT NConsoleWnd::RequestHennaUnEquipList()
{
    guard(NConsoleWnd::RequestHennaUnEquipList);
    return m_pEngine ? m_pEngine->GetNetworkHandler()->RequestHennaUnEquipList() : 0;
    unguard;
}

namespace
{
// Reaches the network object through the global console, not through the console the method was
// called on. A missing console or engine gives null, which each caller turns into a result of 0.
UNetworkHandler* HennaNetwork()
{
    return GConsoleWnd && GConsoleWnd->GetEngine() ? GConsoleWnd->GetEngine()->GetNetworkHandler() : nullptr;
}
}

// The dye id is passed on as given, without a range check, and the network object's answer is
// returned unchanged. The three requests below follow the same pattern.
INT NConsoleWnd::RequestHennaItemInfo(INT HennaID)
{
    guard(NConsoleWnd::RequestHennaItemInfo);
    UNetworkHandler* Network = HennaNetwork();
    return Network ? Network->RequestHennaItemInfo(HennaID) : 0;
    unguard;
}

INT NConsoleWnd::RequestHennaEquip(INT HennaID)
{
    guard(NConsoleWnd::RequestHennaEquip);
    UNetworkHandler* Network = HennaNetwork();
    return Network ? Network->RequestHennaEquip(HennaID) : 0;
    unguard;
}

INT NConsoleWnd::RequestHennaUnEquipInfo(INT HennaID)
{
    guard(NConsoleWnd::RequestHennaUnEquipInfo);
    UNetworkHandler* Network = HennaNetwork();
    return Network ? Network->RequestHennaUnEquipInfo(HennaID) : 0;
    unguard;
}

INT NConsoleWnd::RequestHennaUnEquip(INT HennaID)
{
    guard(NConsoleWnd::RequestHennaUnEquip);
    UNetworkHandler* Network = HennaNetwork();
    return Network ? Network->RequestHennaUnEquip(HennaID) : 0;
    unguard;
}

void NConsoleWnd::ShowInventoryWnd()
{
    guard(NConsoleWnd::ShowInventoryWnd);
    // The event has no parameters, so its text is empty; the event id alone is the message.
    ExecuteUIEvent(ShowInventoryWndEvent, FString());
    unguard;
}

void NConsoleWnd::RaiseUIEvent3400()
{
    guard(NConsoleWnd::RaiseUIEvent3400);
    ExecuteUIEvent(HostWindowEvent3400, FString());
    unguard;
}

namespace
{
// Shared by the equip and the unequip list, which differ only in the event id. The value stays
// 64-bit all the way into the parameter text.
void RaiseZovuz(INT EventID, SQWORD Zovuz)
{
    NCParam Param;
    Param.AddParam(TEXT("Zovuz"), Zovuz);
    ExecuteUIEvent(EventID, Param.GetText());
}

// The list entry of a dye: its texts, then its ids, the dye items it needs and its fee.
void RaiseHennaListEntry(INT EventID, const FString& Name, const FString& Description, const FString& IconName,
                         const HennaInfoRecord& Henna)
{
    // The three texts come in as arguments because the two lists take them from different tables:
    // the equip list from the dye item's row, the unequip list from the dye's own record.
    NCParam Param;
    Param.AddParam(TEXT("Name"), Name);
    Param.AddParam(TEXT("Description"), Description);
    Param.AddParam(TEXT("IconName"), IconName);
    Param.AddParam(TEXT("HennaID"), Henna.HennaID);
    Param.AddParam(TEXT("ClassID"), Henna.ClassID);
    Param.AddParam(TEXT("NumberOfItem"), Henna.Num);
    Param.AddParam(TEXT("Fee"), Henna.Fee);
    ExecuteUIEvent(EventID, Param.GetText());
}

// A dye's details with its dye item's and its own texts; a premium dye (the odd event) also with
// its description. Nothing when the game data lacks either record.
void RaiseHennaItemInfo(INT EventID, const HennaItemInfoRecord& Henna)
{
    // The two lookups use different ids: ClassID finds the dye item, HennaID the dye itself. Both
    // results are dereferenced below, so both must be present before any parameter is added.
    const FQvItemDataBase* Dye = GQvItemData->GetItemData(Henna.ClassID);
    const FQvHennaData* Pattern = GQvGameData->GetHennaData(Henna.HennaID);
    if (!Dye || !Pattern)
        return;
    NCParam Param;
    // HennaItemInfoRecord passes as a HennaInfoRecord, so the common fields go through the same
    // helper as in RaiseHennaRecord. The item count and Zovuz are added separately here.
    NWndUtil::HennaInfoToNCParam(Henna, Param);
    Param.AddParam(TEXT("NumOfItem"), Henna.Num);
    Param.AddParam(TEXT("Zovuz"), Henna.Zovuz);
    Param.AddParam(TEXT("DyeIconName"), Dye->IconName);
    Param.AddParam(TEXT("DyeName"), Dye->Name);
    Param.AddParam(TEXT("TattooIconName"), Pattern->IconName);
    Param.AddParam(TEXT("TattooName"), Pattern->Name);
    Param.AddParam(TEXT("TattooAddName"), Pattern->AddName);
    // The premium form is raised under the next event id, so with a base id of 100 it would be
    // 101. Each base id passed in therefore needs the id after it reserved for this. EventID is a
    // copy, so the caller's value doesn't change.
    if (Henna.Premium > 0)
    {
        Param.AddParam(TEXT("Description"), Pattern->Description);
        ++EventID;
    }
    ExecuteUIEvent(EventID, Param.GetText());
}

// Serves both the player's own dye record and the game master's view, told apart only by the event
// id.
void RaiseHennaRecord(INT EventID, const HennaInfoRecord& Henna)
{
    NCParam Param;
    NWndUtil::HennaInfoToNCParam(Henna, Param);
    ExecuteUIEvent(EventID, Param.GetText());
}

// The counterpart of RaiseHennaRecord for a single dye, again shared by the player's and the game
// master's receivers.
void RaiseHennaSlot(INT EventID, INT HennaID, INT bActive)
{
    NCParam Param;
    Param.AddParam(TEXT("ID"), HennaID);
    Param.AddParam(TEXT("bActive"), bActive);
    ExecuteUIEvent(EventID, Param.GetText());
}
}

// Carries only the Zovuz value; the dyes of the list arrive one by one through AddHennaEquipInfo,
// each as an event of its own.
void NConsoleWnd::ReceiveHennaEquipList(SQWORD Zovuz)
{
    guard(NConsoleWnd::ReceiveHennaEquipList);
    RaiseZovuz(HennaEquipListEvent, Zovuz);
    unguard;
}

void NConsoleWnd::AddHennaEquipInfo(const HennaInfoRecord& Henna)
{
    guard(NConsoleWnd::AddHennaEquipInfo);
    // An entry whose dye item is not in the item data is skipped without an event, so a window may
    // get fewer rows than were received.
    if (const FQvItemDataBase* Dye = GQvItemData->GetItemData(Henna.ClassID))
        RaiseHennaListEntry(HennaEquipInfoEvent, Dye->Name, Dye->Description, Dye->IconName, Henna);
    unguard;
}

void NConsoleWnd::ReceiveHennaItemInfo(const HennaItemInfoRecord& Henna)
{
    guard(NConsoleWnd::ReceiveHennaItemInfo);
    RaiseHennaItemInfo(HennaItemInfoEvent, Henna);
    unguard;
}

void NConsoleWnd::ReceiveHennaUnequipList(SQWORD Zovuz)
{
    guard(NConsoleWnd::ReceiveHennaUnequipList);
    RaiseZovuz(HennaUnequipListEvent, Zovuz);
    unguard;
}

void NConsoleWnd::AddHennaUnequipInfo(const HennaInfoRecord& Henna)
{
    guard(NConsoleWnd::AddHennaUnequipInfo);
    // Here the lookup is by HennaID, and the dye's AddName fills the description parameter. An
    // unknown dye is skipped, as in the equip list.
    if (const FQvHennaData* Pattern = GQvGameData->GetHennaData(Henna.HennaID))
        RaiseHennaListEntry(HennaUnequipInfoEvent, Pattern->Name, Pattern->AddName, Pattern->IconName, Henna);
    unguard;
}

void NConsoleWnd::ReceiveHennaUnequipItemInfo(const HennaItemInfoRecord& Henna)
{
    guard(NConsoleWnd::ReceiveHennaUnequipItemInfo);
    // An id of -1 says there is no dye to describe and has its own event without parameters. Any
    // other id goes to the lookup, which raises nothing if the dye or its item is unknown.
    if (Henna.HennaID == -1)
        ExecuteUIEvent(HennaUnequipNoneEvent, FString());
    else
        RaiseHennaItemInfo(HennaUnequipItemInfoEvent, Henna);
    unguard;
}

// Starts the player's dye list afresh: the cached dyes are cleared and AddHennaInfo then adds them
// one at a time. The record itself goes only into the event and is not cached here.
void NConsoleWnd::ReceiveHennaInfo(const HennaInfoRecord& Henna)
{
    guard(NConsoleWnd::ReceiveHennaInfo);
    // The cache is cleared before the event is raised, so a handler that reads it during the event
    // doesn't find the previous dyes. Without a data manager the event still goes out.
    if (m_pDataManager)
        m_pDataManager->GetHennaData()->ClearHennaInfo();
    RaiseHennaRecord(HennaInfoEvent, Henna);
    unguard;
}

void NConsoleWnd::AddHennaInfo(INT HennaID, INT bActive)
{
    guard(NConsoleWnd::AddHennaInfo);
    // Ids of 0 and below are neither cached nor reported.
    if (HennaID < 1)
        return;
    if (m_pDataManager)
        m_pDataManager->GetHennaData()->AddHennaInfo(HennaID, bActive);
    // Raised after the cache has the dye, and also when there is no data manager to cache it.
    RaiseHennaSlot(HennaSlotEvent, HennaID, bActive);
    unguard;
}

// One receiver for three actions: an id of 0 or below clears the premium dye, otherwise bUpdate
// chooses between updating and adding. Unlike AddHennaInfo, it raises no event at all without a
// data manager.
void NConsoleWnd::AddPremiumHennaInfo(INT HennaID, INT ExpireTime, INT bActive, INT bUpdate)
{
    guard(NConsoleWnd::AddPremiumHennaInfo);
    if (!m_pDataManager)
        return;
    NCHennaData* Hennas = m_pDataManager->GetHennaData();
    if (HennaID <= 0)
    {
        // The clear comes before the event, and the return keeps the id from being stored as a
        // dye.
        Hennas->ClearPremiumHennaInfo();
        ExecuteUIEvent(PremiumHennaClearedEvent, FString());
        return;
    }
    if (bUpdate)
        Hennas->UpdatePremiumHennaInfo(HennaID, ExpireTime, bActive);
    else
        Hennas->AddPremiumHennaInfo(HennaID, ExpireTime, bActive);
    // The same event follows an add and an update, so a window can't tell them apart by it.
    // bActive goes to the cache but not into the event.
    NCParam Param;
    Param.AddParam(TEXT("ID"), HennaID);
    Param.AddParam(TEXT("ExpireTime"), ExpireTime);
    ExecuteUIEvent(PremiumHennaEvent, Param.GetText());
    unguard;
}

// Another player's dyes go straight to the event. The dye cache holds the player's own dyes, so
// none of the game master receivers may touch it.
void NConsoleWnd::GMReceiveHennaInfo(const HennaInfoRecord& Henna)
{
    guard(NConsoleWnd::GMReceiveHennaInfo);
    RaiseHennaRecord(GMHennaInfoEvent, Henna);
    unguard;
}

// Has no lower limit on the id, unlike AddHennaInfo: an id of 0 is raised as well.
void NConsoleWnd::GMAddHennaInfo(INT HennaID, INT bActive)
{
    guard(NConsoleWnd::GMAddHennaInfo);
    RaiseHennaSlot(GMHennaSlotEvent, HennaID, bActive);
    unguard;
}

// Reports a period and the active flag, where the player's own premium event has ExpireTime and no
// flag.
void NConsoleWnd::GMAddPremiumHennaInfo(INT HennaID, INT Period, INT bActive)
{
    guard(NConsoleWnd::GMAddPremiumHennaInfo);
    NCParam Param;
    Param.AddParam(TEXT("ID"), HennaID);
    Param.AddParam(TEXT("bActive"), bActive);
    Param.AddParam(TEXT("Period"), Period);
    ExecuteUIEvent(GMPremiumHennaEvent, Param.GetText());
    unguard;
}

namespace
{
// A dye record as a message gives it: ids, dye items needed and fee (64-bit), the usable flag,
// the eight stats' now and change values, the premium flag and the period.
void ReadHennaRecord(NCReceiverValues& Values, HennaInfoRecord& Henna)
{
    // Each read takes the next value of the message, so the order of these lines is the message
    // layout; moving one would give a field its neighbour's value.
    Henna.HennaID = Values.ReadInt();
    Henna.ClassID = Values.ReadInt();
    Henna.Num = Values.ReadInt64();
    Henna.Fee = Values.ReadInt64();
    Henna.CanUse = Values.ReadInt();
    // The values alternate, now and change of the first stat, then now and change of the second,
    // and so on through the array.
    for (HennaInfoRecord::FStat& Stat : Henna.Stats)
    {
        Stat.Now = Values.ReadInt();
        // The cast keeps the low 16 bits as a signed number, so 65533 is read as a change of -3.
        Stat.Change = static_cast<SWORD>(Values.ReadInt());
    }
    Henna.Premium = Values.ReadInt();
    Henna.Period = Values.ReadInt();
}

constexpr const TCHAR* HennaRecordKinds = TEXT("iillliiiiiiiiiiiiiiiiii");
constexpr const TCHAR* HennaItemRecordKinds = TEXT("iillliiiiiiiiiiiiiiiiiil");

// The receiving method is a template argument, so the lambda needs no capture and each method gets
// its own reader function. The method is called only when the whole record was read without error.
template <void (NConsoleWnd::*Receiver)(const HennaInfoRecord&)>
FReceiverEntry HennaRecordReceiver(const TCHAR* Name)
{
    return FReceiverEntry{Name, HennaRecordKinds, [](NConsoleWnd& Console, QvParamStack& Stack, const TCHAR* QualifiedName) {
                              NCReceiverValues Values(Stack, QualifiedName);
                              HennaInfoRecord Henna;
                              ReadHennaRecord(Values, Henna);
                              if (Values.IsValid())
                                  (Console.*Receiver)(Henna);
                          }};
}

// Does the same for methods that take the longer item record.
template <void (NConsoleWnd::*Receiver)(const HennaItemInfoRecord&)>
FReceiverEntry HennaItemRecordReceiver(const TCHAR* Name)
{
    return FReceiverEntry{Name, HennaItemRecordKinds,
                          [](NConsoleWnd& Console, QvParamStack& Stack, const TCHAR* QualifiedName) {
                              NCReceiverValues Values(Stack, QualifiedName);
                              HennaItemInfoRecord Henna;
                              ReadHennaRecord(Values, Henna);
                              // Zovuz stands after the shared part of the message, so it can only
                              // be read once ReadHennaRecord has taken all of its values.
                              Henna.Zovuz = Values.ReadInt64();
                              if (Values.IsValid())
                                  (Console.*Receiver)(Henna);
                          }};
}

// Initialising this constant registers the dye receivers before main runs; its value has no other
// use here.
const UBOOL HennaReceiversRegistered = [] {
    for (const FReceiverEntry& Entry : {
             // Methods with plain arguments are registered through ArgsReceiver; those that take a
             // dye record need one of the two templates above to assemble it first.
             ArgsReceiver<&NConsoleWnd::ReceiveHennaEquipList>(TEXT("ReceiveHennaEquipList")),
             HennaRecordReceiver<&NConsoleWnd::AddHennaEquipInfo>(TEXT("AddHennaEquipInfo")),
             HennaItemRecordReceiver<&NConsoleWnd::ReceiveHennaItemInfo>(TEXT("ReceiveHennaItemInfo")),
             ArgsReceiver<&NConsoleWnd::ReceiveHennaUnequipList>(TEXT("ReceiveHennaUnequipList")),
             HennaRecordReceiver<&NConsoleWnd::AddHennaUnequipInfo>(TEXT("AddHennaUnequipInfo")),
             HennaItemRecordReceiver<&NConsoleWnd::ReceiveHennaUnequipItemInfo>(TEXT("ReceiveHennaUnequipItemInfo")),
             HennaRecordReceiver<&NConsoleWnd::ReceiveHennaInfo>(TEXT("ReceiveHennaInfo")),
             ArgsReceiver<&NConsoleWnd::AddHennaInfo>(TEXT("AddHennaInfo")),
             ArgsReceiver<&NConsoleWnd::AddPremiumHennaInfo>(TEXT("AddPremiumHennaInfo")),
             HennaRecordReceiver<&NConsoleWnd::GMReceiveHennaInfo>(TEXT("GMReceiveHennaInfo")),
             ArgsReceiver<&NConsoleWnd::GMAddHennaInfo>(TEXT("GMAddHennaInfo")),
             ArgsReceiver<&NConsoleWnd::GMAddPremiumHennaInfo>(TEXT("GMAddPremiumHennaInfo")),
             ArgsReceiver<&NConsoleWnd::ShowInventoryWnd>(TEXT("ShowInventoryWnd")),
             ArgsReceiver<&NConsoleWnd::RaiseUIEvent3400>(TEXT("RaiseUIEvent3400")),
         })
        NCReceiverRegistry::Register(Entry);
    return 1;
}();
}
