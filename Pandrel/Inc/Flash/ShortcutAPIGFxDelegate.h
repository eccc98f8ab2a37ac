// ShortcutAPI_GFxDelegate: the callback set of the Flash key-binding and shortcut windows (handler
// id 10). It reads and edits the console's key bindings (groups, bindings as command records,
// special keys, the lock, the copy the server keeps), changes the shortcut bar's page, uses a
// slot, and tells the skill data which conditions of the skill icons changed. A command record
// is a Flash object with the texts "sCommand", "Key", "subkey1", "subkey2", "sState",
// "sCategory", "sAction" and the int "id". Queries answer only when the call has a movie.
#pragma once

#include "Flash/FxDelegate.h"

class PANDREL_API ShortcutAPI_GFxDelegate : public FxDelegateHandler
{
public:
    void Accept(CallbackProcessor& Processor) override;

    // The shortcut bar: a page of 0 to 21 and a slot of the bar; others are refused.
    static void SetShortcutPage(const FxDelegateArgs& Params);
    static void ExecuteShortcutBySlot(const FxDelegateArgs& Params);

    // Bindings. (group, record) binds in a modifiable group; (record) stores a special key.
    static void AssignSpecialKey(const FxDelegateArgs& Params);
    static void AssignCommand(const FxDelegateArgs& Params);
    static void GetGroupCommandList(const FxDelegateArgs& Params);
    static void GetAssignedKeyFromCommand(const FxDelegateArgs& Params);
    static void RequestShortcutScriptData(const FxDelegateArgs& Params);

    // Groups.
    static void GetGroupList(const FxDelegateArgs& Params);
    static void GetActiveGroupList(const FxDelegateArgs& Params);
    static void ActivateGroup(const FxDelegateArgs& Params);
    static void DeactivateGroup(const FxDelegateArgs& Params);
    static void DeactivateAll(const FxDelegateArgs& Params);
    static void RestoreDefault(const FxDelegateArgs& Params);
    static void Clear(const FxDelegateArgs& Params);

    // The lock of key commands and the copy the server keeps.
    static void LockShortcut(const FxDelegateArgs& Params);
    static void UnlockShortcut(const FxDelegateArgs& Params);
    static void Save(const FxDelegateArgs& Params);
    static void RequestList(const FxDelegateArgs& Params);

    // The skill icons' conditions that changed: stat, item, cost, caster's and target's abnormal
    // state, ultimate skill point, or all of them.
    static void UpdateSkillIconByStat(const FxDelegateArgs& Params);
    static void UpdateSkillIconByItem(const FxDelegateArgs& Params);
    static void UpdateSkillIconByCost(const FxDelegateArgs& Params);
    static void UpdateSkillIcon(const FxDelegateArgs& Params);
    static void UpdateSkillIconByCasterAbnormalState(const FxDelegateArgs& Params);
    static void UpdateSkillIconByTargetAbnormalState(const FxDelegateArgs& Params);
    static void UpdateSkillIconByUltimateSkillPoint(const FxDelegateArgs& Params);
};
