// NCDataManager: the player's macros.
#include "GameData/NCDataManager.h"

IMPLEMENT_SCRIPT_CLASS(NCDataManager)

void NCDataManager::Destroy()
{
    guard(NCDataManager::Destroy);
    FreeMacros();
    Super::Destroy();
    unguard;
}

void NCDataManager::Clear()
{
    guard(NCDataManager::Clear);
    MacroStopAllExecution();
    FreeMacros();
    bQuestOn = 0;
    Arrow3DTargetType = 0;
    unguard;
}

void NCDataManager::FreeMacros()
{
    for (NCMacro* Macro : m_Macros)
        delete Macro;
    m_Macros.Empty();
}

NCMacro* NCDataManager::MacroAdd(const MacroRecord& Record)
{
    guard(NCDataManager::MacroAdd);
    if (Record.MacroID == 0 || m_Macros.Num() >= MaxMacros)
        return nullptr;
    NCMacro* Macro = new NCMacro(Record);
    m_Macros.AddItem(Macro);
    return Macro;
    unguard;
}

void NCDataManager::MacroStopAllExecution()
{
    guard(NCDataManager::MacroStopAllExecution);
    for (NCMacro* Macro : m_Macros)
    {
        if (Macro->IsRunning())
            Macro->StopMacroExecution();
    }
    unguard;
}
