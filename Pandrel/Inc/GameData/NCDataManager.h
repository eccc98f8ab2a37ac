// NCDataManager: the UI-side cache of game data, a host object owned by the console and kept in
// the root set. So far it holds the player's macros.
#pragma once

#include "GameData/NCMacro.h"
#include "Binding/ScriptClass.h"

class PANDREL_API NCDataManager : public UObject
{
    DECLARE_SCRIPT_CLASS(NCDataManager, UObject)

    // The most macros a player has.
    static constexpr INT MaxMacros = 48;

    // Frees the macros, then the host's Destroy.
    void Destroy() override;
    // Empties the in-game data of the character that leaves the game (at a restart): its macros,
    // stopped and freed, and its quest target.
    void Clear();
    // The party member records come with the party handlers; none are held yet.
    INT GetPartyMemberCount() const { return 0; }

    // Adds a macro made from the record; null, and nothing stored, for macro id 0 or a full list.
    NCMacro* MacroAdd(const MacroRecord& Record);
    // Stops every running macro.
    void MacroStopAllExecution();
    INT MacroGetCount() const { return m_Macros.Num(); }
    // The macro at Index; null outside 0..count-1.
    NCMacro* MacroGetNth(INT Index) const { return m_Macros.IsValidIndex(Index) ? m_Macros[Index] : nullptr; }
    // Starts one run of the macro of that id; null when there is none.
    NCMacro* MacroSetUsed(INT MacroID)
    {
        for (NCMacro* Macro : m_Macros)
        {
            if (Macro->GetID() == MacroID)
            {
                Macro->SetUsed();
                return Macro;
            }
        }
        return nullptr;
    }

    // The quest target: followed while the flag is set; the 3D arrow's target type (0 none).
    BYTE bQuestOn = 0;
    INT Arrow3DTargetType = 0;
    // Whether the radar shows the quest target and the arrow points at it.
    INT ShowTargetInRadar = 0;
    INT ShowArrow = 0;

private:
    void FreeMacros();

    TArray<NCMacro*> m_Macros;
};
