// The callback sets of the Flash growth windows: AbilityWnd_GFxDelegate (handler id 19) for the
// ability-point window, which reads the game database's "Ability" table and sends the window's
// requests, and UpgradeSystemWnd_GFxDelegate (handler id 31) for the item-upgrade window, which
// reads the upgrades of the game data, lists the player's items that can be upgraded, shows the
// tooltip of an upgrade's result and sends the upgrade request. Calls without a movie do nothing.
#pragma once

#include "Flash/FxDelegate.h"

class PANDREL_API AbilityWnd_GFxDelegate : public FxDelegateHandler
{
public:
    // How many arrays of ability values an apply request takes.
    static constexpr INT ApplyArrayCount = 3;

    void Accept(CallbackProcessor& Processor) override;

    // The ability at a cell (type, depth, column); undefined when no row matches. The search
    // starts at the row found last and goes round the table once.
    static void GetAbilityItem(const FxDelegateArgs& Params);
    static void RequestAbilityList(const FxDelegateArgs& Params);
    // Up to three arrays of even length: each array's length, then its elements.
    static void RequestAbilityApply(const FxDelegateArgs& Params);
    static void RequestChangeAbilityPoint(const FxDelegateArgs& Params);
    static void RequestResetAbilityPoint(const FxDelegateArgs& Params);
    static void RequestAbilityWndOpen(const FxDelegateArgs& Params);
    static void RequestAbilityWndClose(const FxDelegateArgs& Params);
};

class PANDREL_API UpgradeSystemWnd_GFxDelegate : public FxDelegateHandler
{
public:
    void Accept(CallbackProcessor& Processor) override;

    // The server ids of the player's items (inventory, equipped, quest items) that are not locked
    // and have an upgrade.
    static void GetUpgradableItemList(const FxDelegateArgs& Params);
    // The upgrade of an item class and enchant value; an empty object when there is none.
    static void GetUpgradeSystemData(const FxDelegateArgs& Params);
    static void RequestUpgradeItem(const FxDelegateArgs& Params);
    // The item an upgrade makes, with the refinery, attribute, appearance and soul-crystal
    // options of the held item, as a tooltip.
    static void ShowUpgradeResultItemToolTip(const FxDelegateArgs& Params);
};
