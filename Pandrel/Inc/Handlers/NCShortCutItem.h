// NCShortCutItem: the item of one shortcut slot: an item icon object with what the shortcut adds
// to it: whose item it is and the slot's flags. Its ItemSubType is the shortcut type (1 item,
// 2 and 7 skill, 3 action, 4 macro, 5 recipe, 6 teleport bookmark; -1 cleared) and its Reserved
// the slot's shortcut number.
#pragma once

#include "ItemWindows/NCItem.h"

class PANDREL_API NCShortCutItem : public NCItem
{
    DECLARE_SCRIPT_CLASS(NCShortCutItem, NCItem)

    using NCItem::Init;
    // The item of the record with the record's owner kind; every flag off.
    void Init(const NCItemInfo& Info) override;
    // The item emptied: every field and flag back to its default.
    void Clear();
    // Another shortcut's item with its owner kind and flags (a shortcut dragged between slots).
    void CopyItem(const NCShortCutItem& Other);
    // 1 when the record describes the same shortcut on the same slot: equal item type, shortcut
    // number and name.
    INT Compare(const NCItemInfo& Info) const;

    INT GetShortcutType() const { return ItemSubType; }
    INT GetShortcutID() const { return Reserved; }
    UBOOL IsUsed() const { return bUsed; }
    void SetUsed(UBOOL bInUsed) { bUsed = bInUsed; }
    UBOOL IsActivity() const { return bActivity; }
    void SetActivity(UBOOL bInActivity) { bActivity = bInActivity; }
    INT GetAutoEquip() const { return bAuto; }
    UBOOL IsAutoEquip() const { return bAuto != 0; }
    void SetAutoEquip(INT bInAuto) { bAuto = bInAuto; }
    UBOOL IsInvalid() const { return bInvalid; }
    void SetInvalid(UBOOL bInInvalid) { bInvalid = bInInvalid; }
    // The skill used and timed for a skill shortcut: the altered skill while an alter time of the
    // skill runs, else the skill itself; the class id for other shortcuts.
    INT GetActiveClassID() const;

    // 1 an item of the player's inventory or equipment, 2 an item of the pet's inventory; other
    // values as the server sent them.
    INT OwnerKind = 0;
    // The slot holds a shortcut.
    UBOOL bUsed = 0;
    // Usable now; 0 shows it inactive.
    UBOOL bActivity = 0;
    // Auto soulshot on for an item, auto-repeat on for a macro.
    INT bAuto = 0;
    // Not sent again by the server in its last full list.
    UBOOL bInvalid = 0;
};
