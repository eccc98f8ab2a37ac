// The console's receivers of the player's pet and summons, and of the player's own record: they
// keep the pet record and the summon records of the console's cache and raise the events that the
// pet, summon and character windows react to.
#include "Console/NConsoleWnd.h"
#include "GameEngine.h"
#include "ItemData.h"
#include "GameData/NCDataManager.h"
#include "Handlers/ConsoleInfoCache.h"
#include "Handlers/NCReceiverRegistry.h"
#include "Handlers/NCShortcutItemManager.h"
#include "Handlers/WorldEventIDs.h"
#include "PlayerController.h"
#include "Window/NCParam.h"
#include "Window/UIEvent.h"

namespace
{
// Turns messages about the pet, the summons and the player into changes of one shared cache,
// m_pInfoCache, and into UI events whose text holds a few keys and values. The pet is a single
// record whose server id tells whether it exists, while summons are separate records found by
// server id. Deletion changes the cache first and closes the window afterwards, so a handler that
// asks IsHavePet or GetSummonNum sees the new state. Without a cache, record changes are dropped
// and record lookups give null. Requests run the other way, from the console to the engine's
// network handler.
void RaiseWithInt(INT EventID, const TCHAR* Key, INT Value)
{
    NCParam Param;
    Param.AddParam(Key, Value);
    ExecuteUIEvent(EventID, Param.GetText());
}
}

void NConsoleWnd::DeleteServant(INT Kind, INT ServerID)
{
    guard(NConsoleWnd::DeleteServant);
    if (Kind == ServantPet)
    {
        // The id -1 marks the pet as gone, because IsHavePet wants an id above 0. The record
        // itself stays in the cache and is filled again by the next SetPetInfo.
        SetPetInfo(ServantPet, -1, 0, 0, 0);
        HidePetWnd(ServantPet);
    }
    else if (Kind == ServantSummon)
    {
        DeleteSummonInfo(ServerID);
        // The summons share one window, so it closes only with the last of them. With two summons,
        // the first deletion leaves a count of 1 and the window stays; the second leaves 0 and
        // hides it.
        if (GetSummonNum() == 0)
            HidePetWnd(ServantSummon);
    }
    unguard;
}

// Kind picks the event, and a kind that is neither summon nor pet raises nothing. The server id
// travels in the event's text, so the window knows whose status to show.
void NConsoleWnd::ShowPetStatusWnd(INT Kind, INT ServerID)
{
    guard(NConsoleWnd::ShowPetStatusWnd);
    if (Kind == ServantSummon)
        RaiseWithInt(ShowSummonStatusEvent, TEXT("serverID"), ServerID);
    else if (Kind == ServantPet)
        RaiseWithInt(ShowPetStatusEvent, TEXT("serverID"), ServerID);
    unguard;
}

void NConsoleWnd::ShowPetPartyWnd(INT Kind)
{
    guard(NConsoleWnd::ShowPetPartyWnd);
    if (Kind == ServantSummon)
        ExecuteUIEvent(ShowSummonPartyEvent, FString());
    else if (Kind == ServantPet)
        ExecuteUIEvent(ShowPetPartyEvent, FString());
    unguard;
}

void NConsoleWnd::HidePetWnd(INT Kind)
{
    guard(NConsoleWnd::HidePetWnd);
    if (Kind == ServantSummon)
        ExecuteUIEvent(HideSummonEvent, FString());
    else if (Kind == ServantPet && m_pInfoCache)
        ExecuteUIEvent(HidePetEvent, FString());
    // The sound follows the event, so handlers of the hide event have run before it starts.
    // DeleteServant gets its closing sound from here and needs none of its own.
    PlayConsoleSound(PetWindowCloseSound);
    unguard;
}

void NConsoleWnd::ShowPetNameBtn(INT bShow)
{
    guard(NConsoleWnd::ShowPetNameBtn);
    // Any nonzero value is sent as 1, so the window has just two values to tell apart.
    RaiseWithInt(ShowPetNameBtnEvent, TEXT("Show"), bShow ? 1 : 0);
    unguard;
}

// The argument is ignored and the event carries no id: there is one pet record, so a listener has
// no choice to make between servants.
void NConsoleWnd::ReceivePetStatusInfo(INT)
{
    guard(NConsoleWnd::ReceivePetStatusInfo);
    ExecuteUIEvent(PetStatusInfoEvent, FString());
    unguard;
}

void NConsoleWnd::ReceiveSummonStatusInfo(QvParamStack& Stack)
{
    guard(NConsoleWnd::ReceiveSummonStatusInfo);
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::ReceiveSummonStatusInfo"));
    const INT ServerID = Values.ReadInt();
    // Validity is tested after the read, so a stack that did not yield the id raises no event. The
    // key is spelled ServerID, as in OnSummonInfoUpdate, which raises the same event; the show and
    // delete events spell it serverID.
    if (Values.IsValid())
        RaiseWithInt(SummonStatusInfoEvent, TEXT("ServerID"), ServerID);
    unguard;
}

void NConsoleWnd::SetSummonRemainTime(INT RemainTime, INT MaxTime)
{
    guard(NConsoleWnd::SetSummonRemainTime);
    NCParam Param;
    Param.AddParam(TEXT("RemainTime"), RemainTime);
    Param.AddParam(TEXT("MaxTime"), MaxTime);
    ExecuteUIEvent(SummonRemainTimeEvent, Param.GetText());
    unguard;
}

// Only a pet that exists (a server id above 0) matches: no object is the pet before one came or
// after it was dismissed.
INT NConsoleWnd::IsPet(INT ServerID)
{
    return IsHavePet() && ServerID == ConsoleInfoCache::GetServerID(m_pInfoCache->Pet) ? 1 : 0;
}

INT NConsoleWnd::IsSummon(INT ServerID)
{
    return m_pInfoCache && m_pInfoCache->FindSummon(ServerID) ? 1 : 0;
}

void NConsoleWnd::OnFlightTransform(INT bFly)
{
    guard(NConsoleWnd::OnFlightTransform);
    // A slot kept for use after the change of body is no longer good.
    if (m_pShortcutItemManager)
        m_pShortcutItemManager->SetReservedShortcutItemNo(-1);
    RaiseWithInt(FlightTransformEvent, TEXT("IsFly"), bFly);
    unguard;
}

namespace
{
// The nickname colours an etc item of a type offers: the first colour index, the number of
// colours and the system string of the first colour's name.
struct FNicknameColors
{
    // Compared with the item row's own EtcItemType; an entry applies only on an exact match.
    INT EtcItemType;
    INT FirstIndex;
    INT Count;
    INT FirstSysString;
};
// Type 61 offers indices 0 to 9 with strings 1751 to 1760, and type 62 indices 10 to 13 with
// strings 3402 to 3405. The index ranges must not overlap, or one index would stand for two
// colours.
constexpr FNicknameColors NicknameColorItems[] = {{61, 0, 10, 1751}, {62, 10, 4, 3402}};
}

// Builds the colour list for the window from the item's class id. An unknown item, or one that is
// not an etc item, ends the method before the event, so no window reacts.
void NConsoleWnd::OnChangeNicknameNColor(INT ClassID)
{
    guard(NConsoleWnd::OnChangeNicknameNColor);
    NCParam Param;
    Param.AddParam(TEXT("ClassID"), ClassID);
    const FQvItemDataBase* Row = GQvItemData->GetItemData(ClassID);
    if (!Row || Row->ItemKind != QVITEM_Etc)
        return;
    for (const FNicknameColors& Colors : NicknameColorItems)
    {
        if (Colors.EtcItemType != Row->EtcItemType)
            continue;
        for (INT Number = 1; Number <= Colors.Count; ++Number)
        {
            // Keys count from 1 but the first colour is at FirstIndex itself, hence the - 1. For
            // type 62 and Number 4 this gives ColorIndex4 = 10 + 4 - 1 = 13, and the string is
            // 3402 + 4 - 1 = 3405.
            Param.AddParam(FString::Printf(TEXT("ColorIndex%d"), Number), Colors.FirstIndex + Number - 1);
            Param.AddParam(FString::Printf(TEXT("ColorSysStringID%d"), Number), Colors.FirstSysString + Number - 1);
        }
        // Added only for a matching type. An etc item of another type still raises the event, with
        // ClassID alone and no colour count.
        Param.AddParam(TEXT("NumOfColorIndex"), Colors.Count);
    }
    ExecuteUIEvent(NicknameColorEvent, Param.GetText());
    unguard;
}

void NConsoleWnd::SetMyUserID(INT UserID)
{
    guard(NConsoleWnd::SetMyUserID);
    if (m_pDataManager)
        m_pDataManager->SetMyUserID(UserID);
    unguard;
}

// Points into the cache, not to a copy, and is non-null even when there is no pet. Ask IsHavePet
// before relying on the contents.
PetInfo* NConsoleWnd::GetPetInfo()
{
    return m_pInfoCache ? &m_pInfoCache->Pet : nullptr;
}

SummonInfo* NConsoleWnd::AddSummonInfo(INT ServerID)
{
    return m_pInfoCache ? m_pInfoCache->AddSummon(ServerID) : nullptr;
}

SummonInfo* NConsoleWnd::GetSummonInfo(INT ServerID)
{
    return m_pInfoCache ? m_pInfoCache->FindSummon(ServerID) : nullptr;
}

void NConsoleWnd::SetSummonPoint(INT First, INT Second)
{
    guard(NConsoleWnd::SetSummonPoint);
    if (!m_pInfoCache)
        return;
    m_pInfoCache->SummonPoints[0] = First;
    m_pInfoCache->SummonPoints[1] = Second;
    unguard;
}

// Without a cache both references keep what the caller had in them, so the caller should set them
// beforehand.
void NConsoleWnd::GetSummonPoint(INT& First, INT& Second)
{
    if (!m_pInfoCache)
        return;
    First = m_pInfoCache->SummonPoints[0];
    Second = m_pInfoCache->SummonPoints[1];
}

// Clears the records without raising SummonDeletedEvent or hiding the window, unlike the path
// through DeleteServant.
void NConsoleWnd::DeleteAllSummonInfo()
{
    guard(NConsoleWnd::DeleteAllSummonInfo);
    if (m_pInfoCache)
        m_pInfoCache->RemoveAllSummons();
    unguard;
}

// Hands out the live map, so a change made through the pointer changes what GetSummonNum and
// GetSummonInfo answer.
TMap<INT, SummonInfo*>* NConsoleWnd::GetSummonInfoMap()
{
    return m_pInfoCache ? &m_pInfoCache->Summons : nullptr;
}

UBOOL NConsoleWnd::IsHavePet()
{
    return m_pInfoCache && ConsoleInfoCache::GetServerID(m_pInfoCache->Pet) > 0;
}

// ServerID selects the record through AddSummonInfo, while ServerIDValue is the id written into
// it.
void NConsoleWnd::SetSummonInfo(INT ServerID, INT Kind, INT ServerIDValue, INT A, INT B, INT C)
{
    guard(NConsoleWnd::SetSummonInfo);
    if (SummonInfo* Record = AddSummonInfo(ServerID))
        ConsoleInfoCache::SetServant(*Record, Kind, ServerIDValue, A, B, C);
    unguard;
}

INT NConsoleWnd::GetSummonNum()
{
    return m_pInfoCache ? m_pInfoCache->Summons.Num() : 0;
}

void NConsoleWnd::SetPetInfo(INT Kind, INT ServerID, INT A, INT B, INT C)
{
    guard(NConsoleWnd::SetPetInfo);
    if (m_pInfoCache)
        ConsoleInfoCache::SetServant(m_pInfoCache->Pet, Kind, ServerID, A, B, C);
    unguard;
}

void NConsoleWnd::DeleteSummonInfo(INT ServerID)
{
    guard(NConsoleWnd::DeleteSummonInfo);
    // The event is raised only if a record was really removed, so a repeated deletion of the same
    // id does not tell the windows twice.
    if (m_pInfoCache && m_pInfoCache->RemoveSummon(ServerID))
        RaiseWithInt(SummonDeletedEvent, TEXT("serverID"), ServerID);
    unguard;
}

void NConsoleWnd::HideMyPawn(INT bHide)
{
    guard(NConsoleWnd::HideMyPawn);
    if (AQuorvanePlayerController* Controller = GetPlayerController())
        Controller->HideMyPawn(bHide);
    unguard;
}

// Like the other pet requests below, this is dropped silently when there is no engine. Nothing in
// the cache changes here; the pet record is altered only by SetPetInfo.
void NConsoleWnd::RequestChangePetName(const TCHAR* Name)
{
    if (m_pEngine)
        m_pEngine->GetNetworkHandler()->RequestChangePetName(Name);
}

// The stack is handed on unread, so its layout is a matter between the caller and the network
// handler.
void NConsoleWnd::RequestGetItemFromPet(QvParamStack& Stack)
{
    if (m_pEngine)
        m_pEngine->GetNetworkHandler()->RequestGetItemFromPet(Stack);
}

void NConsoleWnd::RequestGiveItemToPet(QvParamStack& Stack)
{
    if (m_pEngine)
        m_pEngine->GetNetworkHandler()->RequestGiveItemToPet(Stack);
}

void NConsoleWnd::RequestPetUseItem(INT ItemServerID)
{
    if (m_pEngine)
        m_pEngine->GetNetworkHandler()->RequestPetUseItem(ItemServerID);
}

namespace
{
// The lambda runs while the program's static objects are initialised, before any message can
// arrive. The constant exists only to trigger it, so the registry must be usable at that early
// stage. A method that should answer a message needs its entry in this list.
const UBOOL ServantReceiversRegistered = [] {
    for (const FReceiverEntry& Entry : {
             ArgsReceiver<&NConsoleWnd::DeleteServant>(TEXT("DeleteServant")),
             ArgsReceiver<&NConsoleWnd::ShowPetStatusWnd>(TEXT("ShowPetStatusWnd")),
             ArgsReceiver<&NConsoleWnd::ShowPetPartyWnd>(TEXT("ShowPetPartyWnd")),
             ArgsReceiver<&NConsoleWnd::HidePetWnd>(TEXT("HidePetWnd")),
             ArgsReceiver<&NConsoleWnd::ShowPetNameBtn>(TEXT("ShowPetNameBtn")),
             ArgsReceiver<&NConsoleWnd::ReceivePetStatusInfo>(TEXT("ReceivePetStatusInfo")),
             FReceiverEntry{TEXT("ReceiveSummonStatusInfo"), TEXT("i"),
                            [](NConsoleWnd& Console, QvParamStack& Stack, const TCHAR*) {
                                // The method reads its own value from the stack, so this entry
                                // states the signature "i" by hand and passes the stack through.
                                Console.ReceiveSummonStatusInfo(Stack);
                            }},
             ArgsReceiver<&NConsoleWnd::SetSummonRemainTime>(TEXT("SetSummonRemainTime")),
             ArgsReceiver<&NConsoleWnd::OnUserInfoUpdate>(TEXT("OnUserInfoUpdate")),
             ArgsReceiver<&NConsoleWnd::OnUserEquipSlotUpdate>(TEXT("OnUserEquipSlotUpdate")),
             ArgsReceiver<&NConsoleWnd::OnFlightTransform>(TEXT("OnFlightTransform")),
             ArgsReceiver<&NConsoleWnd::SetSummonPoint>(TEXT("SetSummonPoint")),
             ArgsReceiver<&NConsoleWnd::DeleteAllSummonInfo>(TEXT("DeleteAllSummonInfo")),
             ArgsReceiver<&NConsoleWnd::SetSummonInfo>(TEXT("SetSummonInfo")),
             ArgsReceiver<&NConsoleWnd::SetPetInfo>(TEXT("SetPetInfo")),
             ArgsReceiver<&NConsoleWnd::HideMyPawn>(TEXT("HideMyPawn")),
             ArgsReceiver<&NConsoleWnd::OnChangeNicknameNColor>(TEXT("OnChangeNicknameNColor")),
             ArgsReceiver<&NConsoleWnd::SetMyUserID>(TEXT("SetMyUserID")),
         })
        NCReceiverRegistry::Register(Entry);
    return 1;
}();
}
