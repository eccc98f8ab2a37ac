// NCShortcutItemManager: the contents of the shortcut bars, a host object owned by the console and
// ticked once per frame. The contents come with the shortcut handlers.
#pragma once

#include "Binding/ScriptClass.h"

class PANDREL_API NCShortcutItemManager : public UObject
{
    DECLARE_SCRIPT_CLASS(NCShortcutItemManager, UObject)

    // Shortcut numbers run from 0 to MaxShortcutID (22 pages of 12).
    static constexpr INT MaxShortcutID = 263;

    // Whether the player locked the shortcut bar (option "Game"/"IsLockShortcutWnd").
    static UBOOL IsShortcutWndLocked();

    // Per-frame work of the shortcut items (reuse delays); there are none yet.
    void Tick(FLOAT) {}
    // Rebuilds the shortcut items' texts after a language change and tells the UI (UI event 630).
    void ResetItemLanguage();
    // Removes a shortcut: the delete request to the server, then UI event 630 with the emptied
    // slot. 0 for a number outside 0 to MaxShortcutID; 1 otherwise, with nothing done while the
    // bar is locked.
    INT DeleteShortcutItem(INT ShortcutID);
};
