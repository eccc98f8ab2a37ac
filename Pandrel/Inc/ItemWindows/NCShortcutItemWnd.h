// NCShortcutItemWnd: one slot of the shortcut bar: a button showing the shortcut stored under one
// of the shortcut item manager's shortcut ids. So far it binds to an id and removes its shortcut.
#pragma once

#include "Controls/NCButton.h"

class PANDREL_API NCShortcutItemWnd : public NCButton
{
    DECLARE_SCRIPT_CLASS(NCShortcutItemWnd, NCButton)

    // Binds the slot to a shortcut id; 1.
    INT SetItem(INT ShortcutID);
    INT GetShortcutID() const { return m_ShortcutID; }
    // Asks the shortcut item manager to delete the slot's shortcut: 1, or 0 when unbound.
    INT DeleteItem();

private:
    // Index into the manager's shortcuts; -1 when unbound.
    INT m_ShortcutID = -1;
};
