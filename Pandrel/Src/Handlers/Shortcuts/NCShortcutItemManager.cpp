// The shortcut bar's slots: their records, pages, filling and deleting, the anti-repeat delays
// and the auto-use flags.
#include "Handlers/NCShortcutItemManager.h"

#include "GameData.h"
#include "MagicSkillData.h"
#include "ParamStack.h"
#include "Console/NCOptionManager.h"
#include "Console/NConsoleWnd.h"
#include "GameData/NCDataManager.h"
#include "GameData/NMagicSkillDataManager.h"
#include "Handlers/NCShortCutItem.h"
#include "Handlers/NCShortcutUseServices.h"
#include "ItemWindows/NCCoolTimeIcon.h"
#include "Window/NCObject.h"
#include "Window/NCParam.h"
#include "Window/UIEvent.h"
#include "Window/UIEventIDs.h"

#include <algorithm>
#include <limits>

IMPLEMENT_SCRIPT_CLASS(FShortcutItemInfo)
IMPLEMENT_SCRIPT_CLASS(NCShortcutItemManager)

namespace
{
constexpr DWORD ShortcutObjectFlag = 0x04000000;
constexpr INT ShortcutPageChangedEvent = 640;
// The engine's command string of the shortcut-use chat command.
constexpr INT UseShortcutCommandString = 27;
// Actions that may be used again on the next frame.
constexpr INT UndelayedActions[] = {4, 5, 92};

NCDataManager* ShortcutDataManager()
{
    return GConsoleWnd ? GConsoleWnd->GetDataManager() : nullptr;
}

NCShortcutUseServices* ShortcutServices()
{
    return GConsoleWnd ? GConsoleWnd->GetShortcutUseServices() : nullptr;
}

UBOOL IsSoulShot(INT ClassID)
{
    NCShortcutUseServices* Services = ShortcutServices();
    return Services && Services->IsSoulShotItem(ClassID);
}

// Listeners get the four values by name; DeleteShortcutItem passes SCT_Empty with -1 for both IDs
// to announce an emptied slot.
void RaiseShortcutEvent(INT Type, INT ClassID, INT ServerID, INT ShortcutID)
{
    NCParam Param;
    Param.AddParam(TEXT("ShortcutType"), Type);
    Param.AddParam(TEXT("ClassID"), ClassID);
    Param.AddParam(TEXT("ServerID"), ServerID);
    Param.AddParam(TEXT("ShortcutID"), ShortcutID);
    ExecuteUIEvent(ShortcutSlotChangedEvent, Param.GetText());
}
}

void FShortcutItemInfo::Init()
{
    Delay.Reset();
    Item = Cast<NCShortCutItem>(StaticConstructObject(NCShortCutItem::StaticClass(), GetTransientPackage(), FName(), 0,
                                                      nullptr, GError, nullptr));
    check(Item);
    // Rooted so that garbage collection leaves the item alone until Destroy unroots it.
    Item->AddToRoot();
    Item->Clear();
}

void FShortcutItemInfo::Destroy()
{
    Delay.Reset();
    if (Item)
    {
        Item->RemoveFromRoot();
        delete Item;
        Item = nullptr;
    }
    ClearFlags(ShortcutObjectFlag);
    Super::Destroy();
}

NCShortcutItemManager::NCShortcutItemManager()
{
    Init();
}

// Builds a record with its item for each slot at once. They stay until Destroy, and emptying a
// slot only clears its contents, so Slot and Item can count on finding them.
void NCShortcutItemManager::Init()
{
    for (FShortcutItemInfo*& Record : m_Slots)
    {
        Record = Cast<FShortcutItemInfo>(StaticConstructObject(FShortcutItemInfo::StaticClass(), GetTransientPackage(),
                                                               FName(), 0, nullptr, GError, nullptr));
        check(Record);
        Record->SetFlags(ShortcutObjectFlag);
        Record->Init();
    }
    m_nCurrentPage = 0;
    m_nReservedShortcutID = -1;
    // Loads the count texture now, so that a later GetShortCutCountTexture can answer from the
    // cache.
    GetShortCutCountTexture();
}

void NCShortcutItemManager::Destroy()
{
    ReleaseTextures();
    for (FShortcutItemInfo*& Record : m_Slots)
    {
        delete Record;
        Record = nullptr;
    }
    ClearFlags(ShortcutObjectFlag);
    Super::Destroy();
}

UBOOL NCShortcutItemManager::IsShortcutWndLocked()
{
    // Starts at 0, so the bar counts as unlocked if the option is not written.
    INT bLocked = 0;
    NCOptionManager::GetObjPtr()->GetOptionBool(TEXT("Game"), TEXT("IsLockShortcutWnd"), bLocked);
    return bLocked != 0;
}

// Does no range check: a caller tests IsValidShortcutID first or loops from 0 to SlotCount - 1. A
// missing record stops at the check.
FShortcutItemInfo& NCShortcutItemManager::Slot(INT ShortcutID) const
{
    FShortcutItemInfo* Record = m_Slots[ShortcutID];
    check(Record);
    return *Record;
}

NCShortCutItem& NCShortcutItemManager::Item(INT ShortcutID) const
{
    NCShortCutItem* ShortcutItem = Slot(ShortcutID).Item;
    check(ShortcutItem);
    return *ShortcutItem;
}

void NCShortcutItemManager::RaiseSlotChanged(INT ShortcutID) const
{
    // Reads the slot as it is now, so the call belongs after the change.
    const NCShortCutItem& Changed = Item(ShortcutID);
    RaiseShortcutEvent(Changed.GetShortcutType(), Changed.ClassID, Changed.ServerID, ShortcutID);
}

void NCShortcutItemManager::Clear()
{
    for (INT ShortcutID = 0; ShortcutID < SlotCount; ++ShortcutID)
        ClearShortcutItem(ShortcutID);
}

NCShortCutItem* NCShortcutItemManager::GetShortcutItem(INT ShortcutID) const
{
    return IsValidShortcutID(ShortcutID) ? &Item(ShortcutID) : nullptr;
}

ShortcutDelayInfo* NCShortcutItemManager::GetShortcutDelay(INT ShortcutID) const
{
    return IsValidShortcutID(ShortcutID) ? &Slot(ShortcutID).Delay : nullptr;
}

void NCShortcutItemManager::SetActivity(INT ShortcutID, UBOOL bActivity)
{
    if (IsValidShortcutID(ShortcutID))
        Item(ShortcutID).SetActivity(bActivity);
}

// Clears the item and its delay on this side only: no event is raised and nothing is requested.
// DeleteShortcutItem adds both around it.
INT NCShortcutItemManager::ClearShortcutItem(INT ShortcutID)
{
    if (!IsValidShortcutID(ShortcutID))
        return 0;
    Item(ShortcutID).Clear();
    Slot(ShortcutID).Delay.Reset();
    return 1;
}

INT NCShortcutItemManager::FindShortcutItem(INT ClassID, TArray<INT>& Out) const
{
    // Old contents are dropped first, so an empty Out means that no slot holds the class.
    Out.Empty();
    for (INT ShortcutID = 0; ShortcutID < SlotCount; ++ShortcutID)
    {
        if (Item(ShortcutID).ClassID == ClassID)
            Out.AddItem(ShortcutID);
    }
    return 1;
}

INT NCShortcutItemManager::SetShortcutPage(INT Page)
{
    if (Page < 0 || Page >= PageCount)
        return 0;
    m_nCurrentPage = Page;
    NCParam Param;
    Param.AddParam(TEXT("ShortcutPage"), Page);
    ExecuteUIEvent(ShortcutPageChangedEvent, Param.GetText());
    return 1;
}

INT NCShortcutItemManager::ShortcutPageDown()
{
    // Wraps at the end: from PageCount - 1 the sum is PageCount and the remainder 0.
    return SetShortcutPage((m_nCurrentPage + 1) % PageCount);
}

INT NCShortcutItemManager::ShortcutPageUp()
{
    // Page 0 needs its own case, since -1 % PageCount does not give the last page.
    return SetShortcutPage(m_nCurrentPage == 0 ? PageCount - 1 : m_nCurrentPage - 1);
}

// Fills the slot named by Info.Reserved, replacing what it held. The order matters: the old auto
// flag is read before the clear, the icon is loaded before Info goes to Init, and the delay setup
// comes late because it writes to the filled item. Info is changed on the way, as it receives the
// icon texture.
INT NCShortcutItemManager::AddShortcutItem(NCItemInfo& Info)
{
    guard(NCShortcutItemManager::AddShortcutItem);
    const INT ShortcutID = Info.Reserved;
    if (!IsValidShortcutID(ShortcutID))
        return 0;
    NCShortCutItem& Target = Item(ShortcutID);
    // Filling a slot again with the same item keeps its auto flag; a different item starts with 0.
    const INT bKeptAuto = Target.Compare(Info) ? Target.GetAutoEquip() : 0;
    ClearShortcutItem(ShortcutID);
    SetShortcutIconTexture(Info);
    Target.Init(Info);
    Target.SetUsed(1);
    Target.SetInvalid(0);
    Target.SetActivity(1);
    Target.SetAutoEquip(bKeptAuto);
    // Registered before SetShortcutDelayInfo, which looks up the cool time of a skill.
    if (NCDataManager* Data = ShortcutDataManager())
        Data->CoolTimeAddItem(Info.ClassID, Info.ItemSubType, Info.ReuseDelayShareGroupID);
    const TCHAR* Command = GQvGameData ? GQvGameData->GetCommandString(UseShortcutCommandString) : nullptr;
    // Page and position count from 1: slot 0 gives 1 1, and slot SlotsPerPage, the first of the
    // second page, gives 2 1.
    Target.MacroCommand = FString::Printf(TEXT("%s%s %d %d"), TEXT("/"), Command ? Command : TEXT(""),
                                          ShortcutID / SlotsPerPage + 1, ShortcutID % SlotsPerPage + 1);
    SetShortcutDelayInfo(Info);
    RaiseShortcutEvent(Info.ItemSubType, Info.ClassID, Info.ServerID, ShortcutID);
    return 1;
    unguard;
}

void NCShortcutItemManager::SetShortcutIconTexture(NCItemInfo& Info)
{
    Info.LoadIconTex(0);
    // The fallback depends on the kind; the check below stops if even that texture fails to load.
    if (!Info.IconTex)
        Info.IconTex = NCObject::LoadTexture(Info.ItemSubType == SCT_Macro ? TEXT("QvUI.MacroWnd.MACRO_ICON105")
                                                                          : TEXT("Default.BlackTexture"),
                                             1);
    check(Info.IconTex);
}

void NCShortcutItemManager::SetShortcutDelayInfo(const NCItemInfo& Info)
{
    if (!IsValidShortcutID(Info.Reserved))
        return;
    ShortcutDelayInfo& Delay = Slot(Info.Reserved).Delay;
    NCShortCutItem& Target = Item(Info.Reserved);
    Delay.Reset();
    // Stays in force for a skill that follows its cool time, as TickDelay uses it when no cool
    // time is found.
    Delay.Delay = DefaultDelay;
    switch (Info.ItemSubType)
    {
    case SCT_Item:
        if (IsSoulShot(Info.ClassID))
        {
            Delay.Delay = SoulShotDelay;
            // Another slot may already run this soul shot automatically; the new slot then takes
            // on the same state.
            if (IsAutoEquipItem(Info.ClassID))
                Target.SetAutoEquip(1);
        }
        break;
    case SCT_Skill:
    case SCT_Skill2:
    {
        if (NMagicSkillDataManager::GetObjPtr()->IsToggleSkill(Info.ClassID, Info.Level, Info.SubLevel))
            Delay.Delay = ToggleSkillDelay;
        else
            Delay.bFollowsCoolTime = 1;
        const FQvMagicSkillData* Skill =
            GQvGameData ? GQvGameData->GetMSData(Info.ClassID, Info.Level, Info.SubLevel) : nullptr;
        if (Skill && Skill->EnchantSkillLevel != 0)
            Skill->MakeEnchantName(Target.AdditionalName);
        NCCoolTimeIcon* CoolTime = nullptr;
        NCDataManager* Data = ShortcutDataManager();
        if (Data && Data->CoolTimeFindItem(Info.ClassID, Info.ItemSubType, &CoolTime) && CoolTime->IsStarted())
            CoolTime->StartCoolTime(CoolTime);
        break;
    }
    case SCT_Action:
        for (const INT Action : UndelayedActions)
        {
            // TickDelay frees a slot once Elapsed exceeds Delay, so with 0 a frame of 16 ms is
            // enough.
            if (Info.ClassID == Action)
                Delay.Delay = 0;
        }
        break;
    default:
        break;
    }
}

void NCShortcutItemManager::Tick(FLOAT DeltaSeconds)
{
    // A frame time that is negative (or not a number) advances no delay, and one past the range
    // of the count takes its largest value: turning such a time into an unsigned count is undefined.
    constexpr DWORD Longest = std::numeric_limits<DWORD>::max();
    // Seconds become milliseconds, and the cast below cuts off the fraction: 0.0165 s counts as
    // 16.
    const FLOAT Exact = DeltaSeconds * 1000.f;
    // As a FLOAT, Longest rounds up to 4294967296, one past the DWORD range, so the test has to be
    // >= for the cast to stay in range.
    const DWORD Milliseconds = !(Exact > 0.f) ? 0 : Exact >= static_cast<FLOAT>(Longest) ? Longest : static_cast<DWORD>(Exact);
    for (INT ShortcutID = 0; ShortcutID < SlotCount; ++ShortcutID)
    {
        FShortcutItemInfo* Record = m_Slots[ShortcutID];
        const NCShortCutItem* ShortcutItem = Record ? Record->Item : nullptr;
        if (ShortcutItem && ShortcutItem->ClassID >= 0 && ShortcutItem->GetShortcutType() >= 0)
            TickDelay(Record->Delay, *ShortcutItem, Milliseconds);
    }
}

// A slot that follows a cool time the bar has no record of (a second-kind skill) falls back to
// its millisecond delay, so that it does not stay busy for good.
void NCShortcutItemManager::TickDelay(ShortcutDelayInfo& Delay, const NCShortCutItem& ShortcutItem,
                                      DWORD Milliseconds) const
{
    NCCoolTimeIcon* CoolTime = nullptr;
    NCDataManager* Data = ShortcutDataManager();
    if (Delay.bFollowsCoolTime && Data &&
        Data->CoolTimeFindItem(ShortcutItem.ClassID, ShortcutItem.GetShortcutType(), &CoolTime))
    {
        // Brought up to date before IsEnded is asked, so bBusy matches this frame. The millisecond
        // count plays no part while the cool time decides.
        CoolTime->UpdateCoolTime();
        Delay.bBusy = CoolTime->IsEnded() ? 0 : 1;
        if (!Delay.bBusy)
            Delay.Elapsed = 0;
        return;
    }
    if (!Delay.bBusy)
        return;
    // The count stops at its largest value rather than wrapping round to a short time.
    Delay.Elapsed += std::min(Milliseconds, std::numeric_limits<DWORD>::max() - Delay.Elapsed);
    // Strictly greater: with a Delay of 100 and frames of 40 ms, the slot is busy at 40 and 80 and
    // free at 120.
    if (Delay.Elapsed > Delay.Delay)
    {
        Delay.Elapsed = 0;
        Delay.bBusy = 0;
    }
}

// Returns 0 only for an ID out of range; a locked bar returns 1 with the slot left as it is.
INT NCShortcutItemManager::DeleteShortcutItem(INT ShortcutID)
{
    guard(NCShortcutItemManager::DeleteShortcutItem);
    if (!IsValidShortcutID(ShortcutID))
        return 0;
    if (IsShortcutWndLocked())
        return 1;
    NCShortCutItem& Deleted = Item(ShortcutID);
    if (!NConsoleWnd::IsUseAutoSoulShot() && Deleted.IsAutoEquip() && IsSoulShot(Deleted.ClassID))
    {
        UBOOL bHeldElsewhere = 0;
        // The loop ends at the first other slot with the same class; only when there is none is
        // the automatic use switched off.
        for (INT Other = 0; Other < SlotCount && !bHeldElsewhere; ++Other)
            bHeldElsewhere = Other != ShortcutID && Item(Other).ClassID == Deleted.ClassID;
        if (!bHeldElsewhere)
            RequestAutoSoulShot(Deleted.ClassID, 0);
    }
    if (GConsoleWnd)
    {
        QvParamStack Stack;
        Stack.PushBack(static_cast<SQWORD>(ShortcutID));
        GConsoleWnd->RequestShortCutDel(Stack);
    }
    // Emptied last, because Deleted refers to this very item and its ClassID is needed above.
    ClearShortcutItem(ShortcutID);
    RaiseShortcutEvent(SCT_Empty, -1, -1, ShortcutID);
    return 1;
    unguard;
}

// Sets the flag in each used slot that holds ClassID. The pair 0 and 0 is a reset: it turns the
// flag off in all used slots, whatever they hold, macros included.
void NCShortcutItemManager::SetAutoSoulShot(INT ClassID, INT bOn)
{
    for (INT ShortcutID = 0; ShortcutID < SlotCount; ++ShortcutID)
    {
        NCShortCutItem& Target = Item(ShortcutID);
        if (!Target.IsUsed())
            continue;
        if (Target.ItemType != -1 && Target.ClassID == ClassID)
            Target.SetAutoEquip(bOn);
        else if (ClassID == 0 && bOn == 0)
            Target.SetAutoEquip(0);
    }
}

INT NCShortcutItemManager::IsAutoEquipItem(INT ClassID) const
{
    for (INT ShortcutID = 0; ShortcutID < SlotCount; ++ShortcutID)
    {
        const NCShortCutItem& Target = Item(ShortcutID);
        if (Target.IsUsed() && Target.ClassID == ClassID && Target.IsAutoEquip())
            return 1;
    }
    return 0;
}

void NCShortcutItemManager::RequestAutoSoulShot(INT ClassID, INT bOn)
{
    NCShortcutUseServices* Services = ShortcutServices();
    if (NConsoleWnd::IsUseAutoSoulShot() || !Services)
        return;
    QvParamStack Stack;
    Stack.PushBack(static_cast<SQWORD>(ClassID));
    Stack.PushBack(static_cast<SQWORD>(bOn));
    Services->RequestAutoSoulShot(Stack);
}

// One macro at most is automatic on the bar: running macros and old flags are stopped first, and
// only then is MacroID switched on. With bOn 0 the work ends after the stop.
INT NCShortcutItemManager::SetAutoMacro(INT MacroID, INT bOn)
{
    NCDataManager* Data = ShortcutDataManager();
    if (Data)
        Data->MacroStopAllExecution();
    StopAllAutoMacro();
    if (!bOn)
        return 1;
    if (Data)
        Data->MacroSetAuto(MacroID);
    for (INT ShortcutID = 0; ShortcutID < SlotCount; ++ShortcutID)
    {
        NCShortCutItem& Target = Item(ShortcutID);
        if (Target.IsUsed() && Target.GetShortcutType() == SCT_Macro && Target.ClassID == MacroID)
            Target.SetAutoEquip(1);
    }
    return 1;
}

void NCShortcutItemManager::StopAllAutoMacro()
{
    for (INT ShortcutID = 0; ShortcutID < SlotCount; ++ShortcutID)
    {
        NCShortCutItem& Target = Item(ShortcutID);
        if (Target.GetShortcutType() == SCT_Macro)
            Target.SetAutoEquip(0);
    }
}

// Marks the slots only. From the next Tick they take their busy state from the cool time if one is
// found, else from the millisecond delay.
void NCShortcutItemManager::ConverToCooltimeShortcut(INT ClassID)
{
    TArray<INT> Found;
    FindShortcutItem(ClassID, Found);
    for (const INT ShortcutID : Found)
        Slot(ShortcutID).Delay.bFollowsCoolTime = 1;
}

// First half of a mark and sweep: mark all slots, fill the current ones again through
// AddShortcutItem, which takes the mark off, then call ClearInvalidShortcut. If only slots 3 and 5
// are filled again, the rest are emptied.
INT NCShortcutItemManager::SetAllShortcutInvalid()
{
    for (INT ShortcutID = 0; ShortcutID < SlotCount; ++ShortcutID)
        Item(ShortcutID).SetInvalid(1);
    return 1;
}

// Raises no event for the slots it empties.
INT NCShortcutItemManager::ClearInvalidShortcut()
{
    for (INT ShortcutID = 0; ShortcutID < SlotCount; ++ShortcutID)
    {
        if (Item(ShortcutID).IsInvalid())
        {
            ClearShortcutItem(ShortcutID);
            Item(ShortcutID).SetInvalid(0);
        }
    }
    return 1;
}
