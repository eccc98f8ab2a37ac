// The console's alter skills: which alter skills a trigger switches on and off, their timers in
// the data manager, and the three Flash events of the shortcut window; and the skill cool times
// the server starts and resets.
#include "Console/NConsoleWnd.h"
#include "GameData.h"
#include "Binding/ScriptStructsClientData.h"
#include "Flash/GFxUIManager.h"
#include "GameData/NCCooltimeManager.h"
#include "GameData/NCDataManager.h"
#include "Handlers/NCReceiverRegistry.h"
#include "Handlers/NCShortcutItemManager.h"
#include "Handlers/NCShortcutManager.h"
#include "Handlers/SkillWindowEventIDs.h"
#include "ItemWindows/NCCoolTimeIcon.h"
#include "Window/NCParam.h"

namespace
{
// The alter type of an automatic trigger from the server.
constexpr INT AutomaticAlterType = 3;
// These three are the Windows virtual key codes of Shift, Ctrl and Alt.
constexpr INT BindingShiftKey = 16;
constexpr INT BindingCtrlKey = 17;
constexpr INT BindingAltKey = 18;
}

INT NConsoleWnd::SetInvalidAlterSkill(INT Type)
{
    // TriggerAutoAlterSkill uses this result as a condition, so the 0 given without a data manager
    // also prevents an activation there.
    return m_pDataManager ? m_pDataManager->SetInvalidAlterSkill(Type) : 0;
}

INT NConsoleWnd::InactivaInvalidAlterSkill()
{
    guard(NConsoleWnd::InactivaInvalidAlterSkill);
    if (!m_pDataManager)
        return 0;
    // The IDs are gathered before the first removal, because InactivateAlterSkill changes the data
    // manager's timers while the loop runs.
    TArray<INT> Invalid;
    m_pDataManager->GetInvalidAlterSkillList(Invalid);
    for (const INT BaseSkillID : Invalid)
        InactivateAlterSkill(BaseSkillID);
    // The result is 0 in every case and does not tell how many skills were removed.
    return 0;
    unguard;
}

INT NConsoleWnd::ClearAlterSkill(INT Type)
{
    guard(NConsoleWnd::ClearAlterSkill);
    // Marking must come before the sweep, which removes only what the data manager already lists
    // as invalid.
    SetInvalidAlterSkill(Type);
    InactivaInvalidAlterSkill();
    return 1;
    unguard;
}

UBOOL NConsoleWnd::IsActivatableAlterSkill(const FQvAlterSkillData& Pair)
{
    // The player must currently have the base skill, and it must not be altered already. A
    // repeated trigger is therefore refused and does not restart the running timer.
    return m_pDataManager && m_pDataManager->IsContainsCurrentSkill(Pair.BaseSkillID) &&
           !m_pDataManager->IsActivateAlterSkill(Pair.BaseSkillID);
}

// The alter skill is announced with the first shortcut slot that holds its base skill (-1: none).
INT NConsoleWnd::ActivateAlterSkill(const FQvAlterSkillData& Pair, INT Seconds)
{
    guard(NConsoleWnd::ActivateAlterSkill);
    if (!m_pDataManager)
        return 1;
    // The pair is added before its timer starts, since the start names only the base skill.
    m_pDataManager->AlterTimeAddItem(Pair.BaseSkillID, Pair.AlterSkillID);
    m_pDataManager->AlterTimeStart(Pair.BaseSkillID, static_cast<FLOAT>(Seconds));
    // The list stays empty without a shortcut item manager, and -1 is then announced. If the skill
    // sits in slots 5 and 17, in that order, only 5 is passed on.
    TArray<INT> Slots;
    if (m_pShortcutItemManager)
        m_pShortcutItemManager->FindShortcutItem(Pair.BaseSkillID, Slots);
    SendGFXEventActivateAlterSkill(Pair, Slots.Num() ? Slots[0] : -1, Seconds);
    return 1;
    unguard;
}

INT NConsoleWnd::InactivateAlterSkill(INT BaseSkillID)
{
    guard(NConsoleWnd::InactivateAlterSkill);
    // The event goes out only if a timer was really removed, so an ID that is not active causes no
    // Flash traffic. Callers pass the base skill's ID, not the alter skill's.
    const INT Removed = m_pDataManager ? m_pDataManager->AlterTimeRemoveItem(BaseSkillID) : 0;
    if (Removed)
        SendGFXEventInactivateAlterSkill();
    return Removed;
    unguard;
}

INT NConsoleWnd::TriggerAutoAlterSkill(INT BaseSkillID, INT AlterSkillID, INT Seconds)
{
    guard(NConsoleWnd::TriggerAutoAlterSkill);
    FQvAlterSkillData Pair;
    Pair.BaseSkillID = BaseSkillID;
    Pair.AlterSkillID = AlterSkillID;
    // The order matters: the automatic alter skills are marked first, and the new pair is examined
    // only after that. The sweep below runs in either case, so a trigger that activates nothing
    // still ends the skills marked as invalid.
    if (SetInvalidAlterSkill(AutomaticAlterType) && IsActivatableAlterSkill(Pair))
        ActivateAlterSkill(Pair, Seconds);
    InactivaInvalidAlterSkill();
    return 1;
    unguard;
}

UBOOL NConsoleWnd::UpdateAlterSkillAboutAbnormalState(INT ObjectType, INT TriggerID, INT Seconds)
{
    guard(NConsoleWnd::UpdateAlterSkillAboutAbnormalState);
    if (!m_pDataManager)
        return 0;
    TArray<INT> RecordIDs;
    // One trigger can match several records, and each is tried by itself. The result is 1 as soon
    // as at least one of them was activated.
    GQvGameData->FindAlterSkill(ObjectType, TriggerID, RecordIDs);
    UBOOL bActivated = 0;
    for (const INT RecordID : RecordIDs)
    {
        const FQvAlterSkillData* Pair = GQvGameData->GetAlterSkillData(RecordID);
        // A record ID without data is skipped and does not end the loop.
        if (Pair && IsActivatableAlterSkill(*Pair))
        {
            ActivateAlterSkill(*Pair, Seconds);
            bActivated = 1;
        }
    }
    return bActivated;
    unguard;
}

void NConsoleWnd::StartCoolTime(INT SkillID, INT Kind, FLOAT Total, FLOAT Remaining, INT Value)
{
    guard(NConsoleWnd::StartCoolTime);
    // Impossible times are dropped before they reach a timer: a total of 10 with 12 remaining is
    // ignored, while 10 with 10 is a timer that has just begun.
    if (Total < 0.f || Remaining > Total || !m_pDataManager)
        return;
    // The data manager takes the remaining time before the value and the total last, unlike this
    // method's own parameters. Both times are floats, so a swap would compile unnoticed.
    m_pDataManager->CoolTimeStart(SkillID, Kind, Remaining, Value, Total);
    // The timer keeps the fractional times; the Flash event gets whole numbers.
    UpdateAlterSkillCoolTime(SkillID, appSaturateToInt(Total), appSaturateToInt(Remaining));
    unguard;
}

void NConsoleWnd::ReceiveUseShardGroupItem(INT ItemID, INT Value, INT Remaining, INT Total)
{
    guard(NConsoleWnd::ReceiveUseShardGroupItem);
    // The times arrive here with the remaining one first, the reverse of StartCoolTime. The timer
    // is filed under the item kind, and no alter skill event follows.
    if (m_pDataManager)
        m_pDataManager->CoolTimeStart(ItemID, NCCooltimeManager::COOLTIME_Item, static_cast<FLOAT>(Remaining), Value,
                                      static_cast<FLOAT>(Total));
    unguard;
}

void NConsoleWnd::ResetSkillCoolTime()
{
    guard(NConsoleWnd::ResetSkillCoolTime);
    if (m_pDataManager)
        m_pDataManager->CoolTimeReset();
    unguard;
}

INT NConsoleWnd::UpdateAlterSkillCoolTime(INT SkillID, INT Total, INT Remaining)
{
    // The query takes no skill ID, so it asks about alter skills as a whole. StartCoolTime starts
    // its timer before it comes here, so the query sees the state after that start.
    if (m_pDataManager && m_pDataManager->IsExistAlterSkillStartedCoolTime())
        SendGFXEventUseActiveAlterSkill(SkillID, Total, Remaining);
    return 1;
}

// Only a shortcut number above 0 has its key binding announced: shortcut number 0 (the first
// slot of the first page) and no slot at all go with an empty key and no modifier flags.
void NConsoleWnd::SendGFXEventActivateAlterSkill(const FQvAlterSkillData& Pair, INT Slot, INT Seconds)
{
    guard(NConsoleWnd::SendGFXEventActivateAlterSkill);
    NCParam Param;
    Param.AddParam(TEXT("originalSkillID"), Pair.BaseSkillID);
    Param.AddParam(TEXT("skillID"), Pair.AlterSkillID);
    Param.AddParam(TEXT("level"), 1);
    Param.AddParam(TEXT("time"), Seconds);
    // These defaults are what the window receives when no binding is found, so all keys of the
    // event are present in every case.
    FString MainKey;
    INT bAlt = 0, bShift = 0, bCtrl = 0;
    FShortcutCommandItem Binding;
    if (Slot > 0 && m_pShortcutManager && m_pShortcutManager->GetKeyFromReserved(Slot, Binding))
    {
        bShift = NCShortcutManager::IsUsedKey(Binding, BindingShiftKey);
        bCtrl = NCShortcutManager::IsUsedKey(Binding, BindingCtrlKey);
        bAlt = NCShortcutManager::IsUsedKey(Binding, BindingAltKey);
        // The main key is sent only if it is a known input key. The modifier flags are set
        // independently, so they can accompany an empty key.
        if (NCShortcutManager::GetInputKey(Binding.Key))
            MainKey = Binding.Key;
    }
    Param.AddParam(TEXT("mainKey"), MainKey);
    Param.AddParam(TEXT("altFlag"), bAlt);
    Param.AddParam(TEXT("shiftFlag"), bShift);
    Param.AddParam(TEXT("ctrlFlag"), bCtrl);
    INT Total = 0, Remaining = 0;
    NCCoolTimeIcon* Icon = nullptr;
    // The cool time looked up is that of the alter skill, not of the base skill it replaces. Both
    // times stay 0 unless an icon exists and its timer is running.
    if (m_pDataManager && m_pDataManager->CoolTimeFindItem(Pair.AlterSkillID, NCCooltimeManager::COOLTIME_Skill, &Icon) &&
        Icon && Icon->IsStarted())
    {
        Total = Icon->GetTotalTime();
        Remaining = Icon->GetRemainingTime();
    }
    Param.AddParam(TEXT("totalCoolTime"), Total);
    Param.AddParam(TEXT("remainCoolTime"), Remaining);
    GFxUIManager::GetObjPtr()->ExecuteUIEvent(ActivateAlterSkillEvent, Param.GetText());
    unguard;
}

void NConsoleWnd::SendGFXEventInactivateAlterSkill()
{
    // The event carries no parameters, so the window is not told which skill ended.
    GFxUIManager::GetObjPtr()->ExecuteUIEvent(InactivateAlterSkillEvent, FString());
}

void NConsoleWnd::SendGFXEventUseActiveAlterSkill(INT SkillID, INT Total, INT Remaining)
{
    NCParam Param;
    Param.AddParam(TEXT("skillID"), SkillID);
    Param.AddParam(TEXT("totalCoolTime"), Total);
    Param.AddParam(TEXT("remainCoolTime"), Remaining);
    GFxUIManager::GetObjPtr()->ExecuteUIEvent(UseActiveAlterSkillEvent, Param.GetText());
}

namespace
{
// Runs during static initialisation. The text beside each method is the name it is registered
// under, so renaming a method does not change it, but changing the text does.
const UBOOL AlterSkillReceiversRegistered = [] {
    for (const FReceiverEntry& Entry : {
             ArgsReceiver<&NConsoleWnd::TriggerAutoAlterSkill>(TEXT("TriggerAutoAlterSkill")),
             ArgsReceiver<&NConsoleWnd::ClearAlterSkill>(TEXT("ClearAlterSkill")),
             ArgsReceiver<&NConsoleWnd::StartCoolTime>(TEXT("StartCoolTime")),
             ArgsReceiver<&NConsoleWnd::ReceiveUseShardGroupItem>(TEXT("ReceiveUseShardGroupItem")),
             ArgsReceiver<&NConsoleWnd::ResetSkillCoolTime>(TEXT("ResetSkillCoolTime")),
         })
        NCReceiverRegistry::Register(Entry);
    return 1;
}();
}
