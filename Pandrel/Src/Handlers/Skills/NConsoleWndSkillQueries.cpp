// NConsoleWnd: the console's queries of the player's skills.
#include "Console/NConsoleWnd.h"
#include "GameData/NCDataManager.h"

INT NConsoleWnd::IsToggleOn(INT SkillID)
{
    if (!m_pDataManager)
        return 0;
    for (INT Index = 0; Index < m_pDataManager->BuffGetCount(); ++Index)
    {
        if (m_pDataManager->BuffGetClassID(Index) == SkillID)
            return 1;
    }
    return 0;
}
