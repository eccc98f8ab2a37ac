// NCDataManager: the UI-side cache of game data, a host object owned by the console and kept in
// the root set. So far it holds the player's macros.
#pragma once

#include "NCMacro.h"
#include "ScriptClass.h"

class PANDREL_API NCDataManager : public UObject
{
    DECLARE_SCRIPT_CLASS(NCDataManager, UObject)

    INT MacroGetCount() const { return m_Macros.Num(); }
    // The macro at Index; null outside 0..count-1.
    NCMacro* MacroGetNth(INT Index) const { return m_Macros.IsValidIndex(Index) ? m_Macros[Index] : nullptr; }

private:
    TArray<NCMacro*> m_Macros;
};
