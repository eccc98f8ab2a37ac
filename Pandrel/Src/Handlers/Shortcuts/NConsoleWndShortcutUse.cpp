// Using a shortcut: by its kind (item, skill, action, macro, recipe, bookmark), gated by its
// slot's anti-repeat delay, and refused with the remaining time while its cool time runs;
// putting on a slot's item; the joypad's entry points.
#include "Console/NConsoleWnd.h"

#include "GameEngine.h"
#include "GameDataRecords.h"
#include "ItemData.h"
#include "NetworkHandler.h"
#include "Controls/NCDialogBoxInfo.h"
#include "GameData/NCDataManager.h"
#include "Handlers/NCShortCutItem.h"
#include "Handlers/NCShortcutItemManager.h"
#include "Handlers/NCShortcutUseServices.h"
#include "ItemWindows/NCCoolTimeIcon.h"
#include "Window/NSystemMessageManager.h"

namespace
{
// UseItemShortcut passes this as the dialog id for the recipe branch and PopupMessageDialog for
// the popup branch. The two stay distinct because both dialogs carry the same reserved value, the
// item's server id.
constexpr INT RecipeConfirmDialog = 32;
constexpr INT RecipeConfirmMessage = 798;
constexpr INT PopupMessageDialog = 52;
// The remaining cool time: seconds; minutes and seconds; hours, minutes and seconds.
constexpr INT CoolTimeSecondsMessage = 2303;
constexpr INT CoolTimeMinutesMessage = 2304;
constexpr INT CoolTimeHoursMessage = 2305;
constexpr INT CoolTimeMessageKind = 3;
// Item types that are put on: weapons, armour and accessories.
constexpr INT LastWearableItemType = 2;

// Opens the dialog and returns without sending any use request. The item's server id travels in
// the first reserved value, with -1 in the other two, so the dialog's data still tells which item
// was meant.
void ShowItemDialog(NConsoleWnd& Console, INT DialogID, INT MessageID, const NCShortCutItem& Item, UBOOL bNameTarget)
{
    NCDialogBoxInfo Info;
    Info.DialogID = DialogID;
    Info.bFirstDialog = 1;
    Info.bUseEditBox = 0;
    Info.SetMessage(MessageID);
    if (bNameTarget)
        Info.SetTarget(*Item.Name, nullptr, nullptr);
    Info.SetReserved(Item.ServerID, -1, -1);
    Console.ShowDialogBox(&Info);
}

// The order of the tests decides the outcome. A recipe used by an item creator asks for
// confirmation first, an item with a popup message shows that next, and only an item with neither
// is requested directly. A recipe used by anyone else falls through to the later tests. Owner kind
// 1 goes through the services and kind 2 through the pet request; with another kind and no dialog,
// nothing is sent.
void UseItemShortcut(NConsoleWnd& Console, NCShortcutUseServices* Services, const NCShortCutItem& Item)
{
    if (Item.bRecipe && Services && Services->AmIItemCreator())
        ShowItemDialog(Console, RecipeConfirmDialog, RecipeConfirmMessage, Item, 1);
    else if (Item.GetPopmsgNum() > 0)
        ShowItemDialog(Console, PopupMessageDialog, Item.GetPopmsgNum(), Item, 0);
    else if (Item.OwnerKind == 1 && Services)
        Services->RequestUseItem(Item.ServerID);
    else if (Item.OwnerKind == 2)
        Console.RequestPetUseItem(Item.ServerID);
}

// The shortcut's name as the cool-time message shows it; empty for kinds without one.
FString CoolTimeName(NConsoleWnd& Console, INT Type, INT ID)
{
    const TCHAR* Name = nullptr;
    switch (Type)
    {
    case NCShortcutItemManager::SCT_Item: Name = Console.GetItemName(ID); break;
    // Only the id reaches this function, so the skill's name is asked for with a fixed 1 and 0
    // instead of the level stored in the slot.
    case NCShortcutItemManager::SCT_Skill: Name = Console.GetMSName(ID, 1, 0); break;
    case NCShortcutItemManager::SCT_Action:
    {
        const FQvActionData* Action = GQvGameData ? GQvGameData->GetActionData(ID) : nullptr;
        Name = Action ? *Action->Name : nullptr;
        break;
    }
    default: break;
    }
    // A null name becomes an empty string, so the caller can add it as a message parameter without
    // a test.
    return Name ? FString(Name) : FString();
}
}

// Uses the record at once: neither the slot's activity nor its delay is looked at here, as the
// overload taking a shortcut number does that first. The result is 0 after any dispatch, even when
// the services are absent and nothing was sent.
INT NConsoleWnd::UseShortcut(NCShortCutItem* Item, INT bForceAttack, INT bStandStill)
{
    guard(NConsoleWnd::UseShortcut);
    if (!Item)
        return 0;
    NCShortcutUseServices* Services = m_pShortcutUseServices;
    // A non-zero answer ends the press here: it is returned as it is and the shortcut itself is
    // not used.
    if (const INT Cancelled = Services ? Services->ClearProjectedSkillRegion() : 0)
        return Cancelled;
    // A mode that is on replaces the caller's flag, while a mode that is off leaves it alone. A
    // caller can therefore still force the attack with the mode at 0. The standing flag below
    // works the same way.
    if (const INT PKMode = IsPKMode())
        bForceAttack = PKMode;
    if (const INT Standing = IsStandingAttack())
        bStandStill = Standing;
    switch (Item->GetShortcutType())
    {
    case NCShortcutItemManager::SCT_Item: UseItemShortcut(*this, Services, *Item); break;
    case NCShortcutItemManager::SCT_Skill:
    case NCShortcutItemManager::SCT_Skill2:
        // Skills are used by their active class id, the same id the cool-time check receives,
        // while actions, macros and bookmarks use the plain ClassID.
        if (Services)
            Services->ProcessUseSkill(Item->GetActiveClassID(), bForceAttack, bStandStill);
        break;
    case NCShortcutItemManager::SCT_Action:
        if (Services)
            Services->UseAction(Item->ClassID, bForceAttack, bStandStill);
        break;
    case NCShortcutItemManager::SCT_Macro: UseMacro(Item->ClassID); break;
    case NCShortcutItemManager::SCT_Recipe:
        if (Services)
            Services->RequestRecipeItemMakeInfo(Item->ServerID);
        break;
    case NCShortcutItemManager::SCT_BookMark:
        if (m_pEngine)
            m_pEngine->GetNetworkHandler()->RequestTeleportBookMark(Item->ClassID);
        break;
    default: break;
    }
    return 0;
    // The guard macro opens a block that unguard closes, so this line has to stay although a
    // return stands before it.
    unguard;
}

// The entry by slot number. An empty slot, an inactive one or one without a delay record gives 0
// with no message.
INT NConsoleWnd::UseShortcut(INT ShortcutID, INT bForceAttack, INT bStandStill)
{
    guard(NConsoleWnd::UseShortcut);
    NCShortCutItem* Item = GetShortcutItem(ShortcutID);
    ShortcutDelayInfo* Delay = m_pShortcutItemManager ? m_pShortcutItemManager->GetShortcutDelay(ShortcutID) : nullptr;
    if (!Item || !Item->IsActivity() || !Delay)
        return 0;
    // While the slot is busy the press is not carried out. The player is told the remaining cool
    // time if one is running, and the result of that check is returned.
    if (Delay->bBusy)
        return CheckCooltime(Item->GetShortcutType(), Item->GetActiveClassID());
    // Set before the use, so it holds however the use ends, and a second press of the slot takes
    // the branch above until the flag is cleared elsewhere.
    Delay->bBusy = 1;
    return UseShortcut(Item, bForceAttack, bStandStill);
    unguard;
}

// Sends the use request directly, without the dialogs or the slot's delay that UseShortcut
// applies. Both the slot's item type, 0 to 2, and the kind in the item data must fit.
void NConsoleWnd::Equip(INT ShortcutID)
{
    guard(NConsoleWnd::Equip);
    const NCShortCutItem* Item = GetShortcutItem(ShortcutID);
    if (!Item || Item->GetItemType() < 0 || Item->GetItemType() > LastWearableItemType)
        return;
    const FQvItemDataBase* Data = GQvItemData ? GQvItemData->GetItemData(Item->ClassID) : nullptr;
    if (Data && (Data->ItemKind == QVITEM_Weapon || Data->ItemKind == QVITEM_Armor))
        RequestUseItem(Item->ServerID);
    unguard;
}

// Returns 1 when no cool time is running for the id. It returns 0 for a negative id, for a cool
// time that has just run out, and for one still running; only the last adds a message.
INT NConsoleWnd::CheckCooltime(INT Type, INT ID)
{
    guard(NConsoleWnd::CheckCooltime);
    if (ID < 0)
        return 0;
    NCCoolTimeIcon* CoolTime = nullptr;
    // The order of the tests matters: CoolTime is filled by the search and may be read only once
    // that has succeeded.
    if (!m_pDataManager || !m_pDataManager->CoolTimeFindItem(ID, Type, &CoolTime) || !CoolTime->IsStarted())
        return 1;
    const INT Seconds = CoolTime->GetRemainingTime();
    if (Seconds <= 0)
        return 0;
    // For 3725 seconds this gives 1 hour and 2 minutes, and the last parameter is 3725 % 60 = 5
    // seconds.
    const INT Hours = Seconds / 3600;
    const INT Minutes = Seconds % 3600 / 60;
    TArray<FString> Params;
    Params.AddItem(CoolTimeName(*this, Type, ID));
    INT MessageID = CoolTimeSecondsMessage;
    if (Hours > 0)
    {
        MessageID = CoolTimeHoursMessage;
        Params.AddItem(FString::Printf(TEXT("%d"), Hours));
    }
    // With hours present the minutes are added even when they are 0, because the parameters are
    // matched by position. So 3605 seconds gives name, 1, 0, 5, while 45 seconds gives only name,
    // 45.
    if (Hours > 0 || Minutes > 0)
    {
        MessageID = Hours > 0 ? CoolTimeHoursMessage : CoolTimeMinutesMessage;
        Params.AddItem(FString::Printf(TEXT("%d"), Minutes));
    }
    Params.AddItem(FString::Printf(TEXT("%d"), Seconds % 60));
    const FQvSystemMsgData* Record = GQvGameData ? GQvGameData->GetSystemMsgData(MessageID) : nullptr;
    FString Text;
    NSystemMessageManager::MakeFullSystemMsg(Text, Record ? Record->Format : FString(), Params, 0);
    AddSystemMessage(Text, -1, CoolTimeMessageKind);
    return 0;
    unguard;
}

// Running macros are stopped before the use and not after it, since the slot may itself start a
// macro. They stop even if the slot then turns out to be empty or busy.
INT NConsoleWnd::UseJoyPadShortcut(INT Position)
{
    guard(NConsoleWnd::UseJoyPadShortcut);
    if (m_pDataManager)
        m_pDataManager->MacroStopAllExecution();
    if (!m_pShortcutItemManager)
        return 0;
    m_pShortcutItemManager->StopAllAutoMacro();
    // The position counts within the current page: position 3 on page 2 is slot 2 * SlotsPerPage +
    // 3. Both flags start at 0, but the player's modes can still raise them.
    return UseShortcut(Position + m_pShortcutItemManager->GetShortcutPage() * NCShortcutItemManager::SlotsPerPage, 0, 0);
    unguard;
}

void NConsoleWnd::JoypadShortcutUpDown(INT Direction)
{
    guard(NConsoleWnd::JoypadShortcutUpDown);
    if (!m_pShortcutItemManager)
        return;
    // 0 turns the page down and 1 turns it up; any other value is ignored.
    if (Direction == 0)
        m_pShortcutItemManager->ShortcutPageDown();
    else if (Direction == 1)
        m_pShortcutItemManager->ShortcutPageUp();
    unguard;
}

void NConsoleWnd::RequestRecipeItemMakeInfo(INT RecipeID)
{
    guard(NConsoleWnd::RequestRecipeItemMakeInfo);
    if (m_pEngine)
        m_pEngine->GetNetworkHandler()->RequestRecipeItemMakeInfo(RecipeID);
    unguard;
}
