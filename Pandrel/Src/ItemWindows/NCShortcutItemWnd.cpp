#include "ItemWindows/NCShortcutItemWnd.h"

#include "Console/NConsoleWnd.h"
#include "Handlers/NCShortcutItemManager.h"

IMPLEMENT_SCRIPT_CLASS(NCShortcutItemWnd)

INT NCShortcutItemWnd::SetItem(INT ShortcutID)
{
    m_ShortcutID = ShortcutID;
    return 1;
}

INT NCShortcutItemWnd::DeleteItem()
{
    guard(NCShortcutItemWnd::DeleteItem);
    if (m_ShortcutID == -1)
        return 0;
    if (NCShortcutItemManager* Manager = GConsoleWnd ? GConsoleWnd->GetShortcutItemManager() : nullptr)
        Manager->DeleteShortcutItem(m_ShortcutID);
    return 1;
    unguard;
}
