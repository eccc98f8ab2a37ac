// NCShortCutItem: the item of one shortcut slot: an item icon object with what the shortcut adds
// to it: whose item it is and the slot's flags.
#pragma once

#include "ItemWindows/NCItem.h"

class PANDREL_API NCShortCutItem : public NCItem
{
    DECLARE_SCRIPT_CLASS(NCShortCutItem, NCItem)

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
