// ShortcutItemWndIconDrawer: the icon drawer of a shortcut bar slot: the icon, its panels, the
// slot's button frame, then the overlays: the cover of a skill that cannot be used, or the stack
// count, the macro's short name, the bookmark's title, the toggle mark (also for an auto-used
// shortcut), the changed and recipe effects, the cool time (a macro's: that of its commands), the
// alter time, the ultimate effect and the lock.
#pragma once

#include "ItemWindows/ItemIconDrawer.h"

class NCShortCutItem;
class NCShortcutItemWnd;

class PANDREL_API ShortcutItemWndIconDrawer : public ItemIconDrawer
{
public:
    ShortcutItemWndIconDrawer(NCGDevice* InDevice, NCShortcutItemWnd* InSlot, NCShortCutItem* InItem);

    INT Draw() override;
    void DrawIcon();
    void DrawPanel();
    void DrawButton();
    void DrawEffect();
    void DrawEffectWithDisableSkill();
    void DrawEffectWithDefault();
    // A stackable item (not of item type 4) of an item shortcut.
    INT IsNeedToShowCount() const;
    void DrawCountOfStack();
    // The item's toggle mark, or an auto-used shortcut.
    INT IsToggle() const;
    void DrawBookmarkEffect();
    // A macro's short name.
    void DrawMacroEffect();
    // The icon of the skill a running macro's current command uses while that command waits out
    // its delay, then the macro's transition effect over the icon box; 1 when the skill icon was
    // drawn.
    INT DrawIcon_ItemTransition(INT MacroID);

private:
    NCGDevice* Device;
    NCShortcutItemWnd* Slot;
    NCShortCutItem* Item;
};
