// UShortcutAPI: the scripts' side of the key bindings (the console's NCShortcutManager: groups,
// their bindings, the special keys, the lock and the copy the server keeps) and of the shortcut
// bar's page and slots (NCShortcutItemManager). It keeps no state of its own; without a console
// the natives do nothing and answer false.
#pragma once

#include "Binding/UIEventManager.h"

class PANDREL_API UShortcutAPI : public UUIEventManager
{
    DECLARE_SCRIPT_CLASS(UShortcutAPI, UUIEventManager)

    // Groups in force.
    void execActivateGroup(FFrame& Stack, void* const Result);
    void execDeactivateGroup(FFrame& Stack, void* const Result);
    void execDeactivateAll(FFrame& Stack, void* const Result);
    void execGetActiveGroupList(FFrame& Stack, void* const Result);
    void execGetGroupList(FFrame& Stack, void* const Result);
    // Bindings: (string Group, FShortcutCommandItem Item) binds or, with an empty command,
    // unbinds the item's key in a modifiable group.
    void execAssignCommand(FFrame& Stack, void* const Result);
    void execAssignSpecialKey(FFrame& Stack, void* const Result);
    void execGetAssignedKeyFromCommand(FFrame& Stack, void* const Result);
    void execGetGroupCommandList(FFrame& Stack, void* const Result);
    void execClear(FFrame& Stack, void* const Result);
    void execRestoreDefault(FFrame& Stack, void* const Result);
    void execLockShortcut(FFrame& Stack, void* const Result);
    void execUnlockShortcut(FFrame& Stack, void* const Result);
    // The copy the server keeps.
    void execSave(FFrame& Stack, void* const Result);
    void execRequestList(FFrame& Stack, void* const Result);
    // (int ID, out FShortcutScriptData Data): the game data's row of a shortcut command.
    void execRequestShortcutScriptData(FFrame& Stack, void* const Result);
    // The shortcut bar.
    void execSetShortcutPage(FFrame& Stack, void* const Result);
    void execExecuteShortcutBySlot(FFrame& Stack, void* const Result);
};
