/*
 * Adds the owner kind and four flags to an item so that it can stand in a shortcut slot. Init,
 * Clear and CopyItem run the base version first and then set these fields, so a new field belongs
 * in all three.
 */
#include "Handlers/NCShortCutItem.h"

#include "Console/NConsoleWnd.h"
#include "GameData/NCDataManager.h"
#include "Handlers/NCShortcutItemManager.h"
#include "ItemWindows/NAlterTimeIcon.h"

IMPLEMENT_SCRIPT_CLASS(NCShortCutItem)

void NCShortCutItem::Init(const NCItemInfo& Info)
{
    NCItem::Init(Info);
    OwnerKind = Info.OwnerKind;
    bUsed = 0;
    bActivity = 0;
    bAuto = 0;
    bInvalid = 0;
}

void NCShortCutItem::Clear()
{
    NCItem::Clear();
    OwnerKind = 0;
    bUsed = 0;
    bActivity = 0;
    bAuto = 0;
    bInvalid = 0;
}

void NCShortCutItem::CopyItem(const NCShortCutItem& Other)
{
    NCItem::CopyItem(Other);
    OwnerKind = Other.OwnerKind;
    bUsed = Other.bUsed;
    bActivity = Other.bActivity;
    bAuto = Other.bAuto;
    bInvalid = Other.bInvalid;
}

// Reserved counts as well, so the same item bound for another slot does not match.
INT NCShortCutItem::Compare(const NCItemInfo& Info) const
{
    return ItemType == Info.ItemType && Reserved == Info.Reserved && Name == Info.Name ? 1 : 0;
}

INT NCShortCutItem::GetActiveClassID() const
{
    if (!NCShortcutItemManager::IsSkillType(ItemSubType))
        return ClassID;
    NCDataManager* Data = GConsoleWnd ? GConsoleWnd->GetDataManager() : nullptr;
    const NAlterTimeIcon* Alter = Data ? Data->AlterTimeFindItemUsingOriginalClassID(ClassID) : nullptr;
    // An altered ID replaces ClassID only while the alter icon is outside its inactivity time;
    // otherwise ClassID comes back.
    return Alter && !Alter->IsInactivityTime() ? Alter->GetAlteredClassID() : ClassID;
}
