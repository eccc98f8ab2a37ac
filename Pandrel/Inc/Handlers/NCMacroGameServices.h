// NCMacroGameServices: the shortcut bar, skill use and item use as running macros and bound
// commands reach them. Their own handlers provide them; the console holds the one in use, and
// without one every slot reads as empty and nothing is used.
#pragma once

#include "Core.h"
#include "Binding/Package.h"

class PANDREL_API NCMacroGameServices
{
public:
    virtual ~NCMacroGameServices() = default;

    // The slot at Page (0 to 21) and Position (0 to 11): its shortcut type (1 item, 2 skill,
    // 3 action, 4 macro, 7 skill) and class id; 0, outputs untouched, for an empty slot.
    virtual UBOOL GetShortcutSlot(INT Page, INT Position, INT& Type, INT& ClassID) = 0;
    // Uses the shortcut of that number (page × 12 + position).
    virtual void UseShortcut(INT ShortcutID, INT bForceAttack, INT bStandStill) = 0;
    // A macro was added (1), changed (2) or deleted (0): the slots that hold it follow.
    virtual void UpdateShortCutMacro(INT MacroID, INT Change) = 0;
    // Clears the auto-repeat mark of every macro slot.
    virtual void StopAllAutoMacro() = 0;
    virtual void SetReservedShortcutItemNo(INT ShortcutID) = 0;
    virtual INT GetReservedShortcutItemNo() = 0;
    virtual void SetShortcutPage(INT Page) = 0;
    // Uses the skill as a macro's entry does.
    virtual void ProcessMacroUseSkill(INT SkillID, INT bForceAttack, INT bStandStill) = 0;
    // Asks the server to use the inventory item.
    virtual void RequestUseItem(INT ServerID) = 0;
    // Carries out the player's action.
    virtual void UseAction(INT ActionID, INT bForceAttack, INT bStandStill) = 0;
    // Drops the ground area a skill is aimed at; non-zero when one was shown.
    virtual INT ClearProjectedSkillRegion() = 0;
};
