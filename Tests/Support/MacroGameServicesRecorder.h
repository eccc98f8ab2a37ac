// A stand-in for the shortcut bar, skill use and item use as macros and bound commands reach
// them: slots a test fills, and every use kept as a line ("UseShortcut 3", "UseSkill 101 0 0",
// "UseItem 77", "UseAction 55", "UpdateMacro 5 1", "StopAutoMacro").
#pragma once

#include "Handlers/NCMacroGameServices.h"

#include <map>
#include <utility>

class FMacroGameServicesRecorder : public NCMacroGameServices
{
public:
    struct FSlot
    {
        INT Type;
        INT ClassID;
    };

    void SetSlot(INT Page, INT Position, INT Type, INT ClassID) { Slots[{Page, Position}] = FSlot{Type, ClassID}; }

    UBOOL GetShortcutSlot(INT Page, INT Position, INT& Type, INT& ClassID) override
    {
        const auto Found = Slots.find({Page, Position});
        if (Found == Slots.end())
            return 0;
        Type = Found->second.Type;
        ClassID = Found->second.ClassID;
        return 1;
    }
    void UseShortcut(INT ShortcutID, INT, INT) override { Note(FString::Printf(TEXT("UseShortcut %d"), ShortcutID)); }
    void UpdateShortCutMacro(INT MacroID, INT Change) override
    {
        Note(FString::Printf(TEXT("UpdateMacro %d %d"), MacroID, Change));
    }
    void StopAllAutoMacro() override { Note(TEXT("StopAutoMacro")); }
    void SetReservedShortcutItemNo(INT ShortcutID) override { Reserved = ShortcutID; }
    INT GetReservedShortcutItemNo() override { return Reserved; }
    void SetShortcutPage(INT InPage) override { Page = InPage; }
    void ProcessMacroUseSkill(INT SkillID, INT bForce, INT bStand) override
    {
        Note(FString::Printf(TEXT("UseSkill %d %d %d"), SkillID, bForce, bStand));
    }
    void RequestUseItem(INT ServerID) override { Note(FString::Printf(TEXT("UseItem %d"), ServerID)); }
    void UseAction(INT ActionID, INT, INT) override { Note(FString::Printf(TEXT("UseAction %d"), ActionID)); }
    INT ClearProjectedSkillRegion() override { return bSkillRegionShown; }

    // The lines noted since the last call, emptied.
    TArray<FString> Take()
    {
        TArray<FString> Out = Calls;
        Calls.Empty();
        return Out;
    }

    INT Reserved = -1;
    INT Page = -1;
    INT bSkillRegionShown = 0;

private:
    void Note(const FString& Line) { Calls.AddItem(Line); }

    std::map<std::pair<INT, INT>, FSlot> Slots;
    TArray<FString> Calls;
};
