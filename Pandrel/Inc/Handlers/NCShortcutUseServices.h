// NCShortcutUseServices: what the shortcut bar asks of the console's skill, item, action and
// soulshot handlers, which live in their own handler folders: whether an item is a soulshot, the
// automatic soulshot request, and the uses of a skill, an action, an item or a recipe. The console
// holds one (NConsoleWnd::SetShortcutUseServices); without it no item counts as a soulshot and
// those uses send nothing.
#pragma once

#include "Core.h"
#include "Binding/Package.h"

class PANDREL_API NCShortcutUseServices
{
public:
    virtual ~NCShortcutUseServices() = default;

    virtual UBOOL IsSoulShotItem(INT ClassID) = 0;
    // The stack holds the soulshot's class id and 1 (on) or 0 (off).
    virtual void RequestAutoSoulShot(QvParamStack& Stack) = 0;
    // Cancels the player's pending ground-target skill; nonzero when it did (the use stops there).
    virtual INT ClearProjectedSkillRegion() = 0;
    virtual void ProcessUseSkill(INT SkillID, INT bForceAttack, INT bStandStill) = 0;
    virtual void UseAction(INT ActionID, INT bForceAttack, INT bStandStill) = 0;
    virtual void RequestUseItem(INT ServerID) = 0;
    // Whether the player makes items (a recipe then asks before it is used).
    virtual UBOOL AmIItemCreator() = 0;
    virtual void RequestRecipeItemMakeInfo(INT RecipeID) = 0;
};
