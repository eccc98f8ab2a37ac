// NConsoleGameServices: the console's own handlers behind what the shortcut bar, running macros and
// bound commands ask of them: the bar's slots, skill, action and item uses, the automatic soulshot
// request and recipes. The console makes one with its managers and sets it for both; a test may
// set a recorder in its place.
#pragma once

#include "Handlers/NCMacroGameServices.h"
#include "Handlers/NCShortcutUseServices.h"

class NConsoleWnd;

class PANDREL_API NConsoleGameServices : public NCMacroGameServices, public NCShortcutUseServices
{
public:
    explicit NConsoleGameServices(NConsoleWnd& InConsole) : Console(InConsole) {}

    UBOOL GetShortcutSlot(INT Page, INT Position, INT& Type, INT& ClassID) override;
    void UseShortcut(INT ShortcutID, INT bForceAttack, INT bStandStill) override;
    void UpdateShortCutMacro(INT MacroID, INT Change) override;
    void StopAllAutoMacro() override;
    void SetReservedShortcutItemNo(INT ShortcutID) override;
    INT GetReservedShortcutItemNo() override;
    void SetShortcutPage(INT Page) override;
    void ProcessMacroUseSkill(INT SkillID, INT bForceAttack, INT bStandStill) override;
    void RequestUseItem(INT ServerID) override;
    void UseAction(INT ActionID, INT bForceAttack, INT bStandStill) override;
    INT ClearProjectedSkillRegion() override;

    UBOOL IsSoulShotItem(INT ClassID) override;
    void RequestAutoSoulShot(QvParamStack& Stack) override;
    void ProcessUseSkill(INT SkillID, INT bForceAttack, INT bStandStill) override;
    UBOOL AmIItemCreator() override;
    void RequestRecipeItemMakeInfo(INT RecipeID) override;

private:
    NConsoleWnd& Console;
};
