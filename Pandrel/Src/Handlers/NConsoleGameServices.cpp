/*
 * Passes shortcut, macro, skill and item calls on to the console, adding little beyond checks for
 * a missing object. Most calls go straight to Console; those for the page, the reserved number and
 * stopping macros first fetch the shortcut item manager from it. The slot lookup and the soul shot
 * test use class-level functions of NConsoleWnd, so they don't touch Console. No result is cached
 * here.
 */
#include "Handlers/NConsoleGameServices.h"

#include "Console/NConsoleWnd.h"
#include "Handlers/NCShortCutItem.h"
#include "Handlers/NCShortcutItemManager.h"

// Returns 0 for a missing or unused slot and then leaves Type and ClassID as they were, so a
// caller must test the result before reading them.
UBOOL NConsoleGameServices::GetShortcutSlot(INT Page, INT Position, INT& Type, INT& ClassID)
{
    const NCShortCutItem* Item = NConsoleWnd::GetShortcutItem(Page, Position);
    if (!Item || !Item->IsUsed())
        return 0;
    Type = Item->GetShortcutType();
    ClassID = Item->ClassID;
    return 1;
}

void NConsoleGameServices::UseShortcut(INT ShortcutID, INT bForceAttack, INT bStandStill)
{
    Console.UseShortcut(ShortcutID, bForceAttack, bStandStill);
}

void NConsoleGameServices::UpdateShortCutMacro(INT MacroID, INT Change)
{
    Console.UpdateShortCutMacro(MacroID, Change);
}

void NConsoleGameServices::StopAllAutoMacro()
{
    // The manager is fetched anew on each call and may be null, in which case the request is
    // dropped silently.
    if (NCShortcutItemManager* Bar = Console.GetShortcutItemManager())
        Bar->StopAllAutoMacro();
}

void NConsoleGameServices::SetReservedShortcutItemNo(INT ShortcutID)
{
    if (NCShortcutItemManager* Bar = Console.GetShortcutItemManager())
        Bar->SetReservedShortcutItemNo(ShortcutID);
}

// Gives -1 when there is no manager, so that its absence can't be mistaken for number 0.
INT NConsoleGameServices::GetReservedShortcutItemNo()
{
    const NCShortcutItemManager* Bar = Console.GetShortcutItemManager();
    return Bar ? Bar->GetReservedShortcutItemNo() : -1;
}

void NConsoleGameServices::SetShortcutPage(INT Page)
{
    if (NCShortcutItemManager* Bar = Console.GetShortcutItemManager())
        Bar->SetShortcutPage(Page);
}

void NConsoleGameServices::ProcessMacroUseSkill(INT SkillID, INT bForceAttack, INT bStandStill)
{
    Console.ProcessMacroUseSkill(SkillID, bForceAttack, bStandStill);
}

void NConsoleGameServices::RequestUseItem(INT ServerID)
{
    Console.RequestUseItem(ServerID);
}

void NConsoleGameServices::UseAction(INT ActionID, INT bForceAttack, INT bStandStill)
{
    Console.UseAction(ActionID, bForceAttack, bStandStill);
}

INT NConsoleGameServices::ClearProjectedSkillRegion()
{
    return Console.ClearProjectedSkillRegion();
}

UBOOL NConsoleGameServices::IsSoulShotItem(INT ClassID)
{
    return NConsoleWnd::IsSoulShotItem(ClassID);
}

void NConsoleGameServices::RequestAutoSoulShot(QvParamStack& Stack)
{
    Console.RequestAutoSoulShot(Stack);
}

void NConsoleGameServices::ProcessUseSkill(INT SkillID, INT bForceAttack, INT bStandStill)
{
    Console.ProcessUseSkill(SkillID, bForceAttack, bStandStill);
}

UBOOL NConsoleGameServices::AmIItemCreator()
{
    return Console.AmIItemCreator();
}

void NConsoleGameServices::RequestRecipeItemMakeInfo(INT RecipeID)
{
    Console.RequestRecipeItemMakeInfo(RecipeID);
}
