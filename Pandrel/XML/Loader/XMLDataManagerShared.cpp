// XMLDataManager: the shared definitions of the store (fonts, styles, chat channels, head display,
// key-binding groups) applied to the managers that use them, and taken down again.
#include "Loader/XMLDataManager.h"

#include "Console/NConsoleWnd.h"
#include "Elements/XMLChatChannelDefinition.h"
#include "Elements/XMLFontDefinition.h"
#include "Elements/XMLHeadDisplayDefinition.h"
#include "Elements/XMLShortcutData.h"
#include "Elements/XMLStyleData.h"
#include "Handlers/NCShortcutManager.h"
#include "Loader/XMLUIManager.h"

namespace
{
XMLUIManager* SharedMessages()
{
    return XMLUIManager::GetObj();
}

// Takes the member by reference so that it is null afterwards: the create methods test for null,
// and a second call deletes nothing.
template <typename T>
void DeleteAndClearShared(T*& Definition)
{
    delete Definition;
    Definition = nullptr;
}
}

// A missing or failing font definition is logged, but the result is still 1, so the caller cannot
// tell from it that fonts are lacking.
UBOOL XMLDataManager::CreateFontDefinition()
{
    if (!m_XMLFontDefinition || !m_XMLFontDefinition->Create())
        SharedMessages()->PrintErrorMsg(TEXT("XMLDataManager: Failed to Create Font"));
    return 1;
}

UBOOL XMLDataManager::CreateStyles()
{
    SharedMessages()->PrintMsg(TEXT("Starting to load styles from XML..."));
    UBOOL bAllCreated = 1;
    for (const XMLStyleData* Style : m_StyleList)
    {
        SharedMessages()->PrintMsg(TEXT("Loading styles [%s]..."), *Style->GetStyleName());
        // One failing style does not stop the rest; it only suppresses the closing success
        // message. The result is 1 either way.
        if (Style->Create())
            continue;
        SharedMessages()->PrintErrorMsg(TEXT("XMLDataManager:Failed to load style(section=%s)"), *Style->GetStyleName());
        bAllCreated = 0;
    }
    if (bAllCreated)
        SharedMessages()->PrintMsg(TEXT("Finished loading styles from XML with no error."));
    return 1;
}

// A missing or failing chat channel definition is reported with the font's message.
UBOOL XMLDataManager::CreateChatChannelDefinition()
{
    if (!m_XMLChatChannelDefinition || !m_XMLChatChannelDefinition->Create())
        SharedMessages()->PrintErrorMsg(TEXT("XMLDataManager: Failed to Create Font"));
    return 1;
}

// The definition is needed only while it is applied and is freed straight after, whether Create
// succeeded or not. A second call without a newly read document therefore finds null and logs the
// error.
UBOOL XMLDataManager::CreateHeadDisplayDefinition()
{
    if (!m_XMLHeadDisplayDefinition || !m_XMLHeadDisplayDefinition->Create())
        SharedMessages()->PrintErrorMsg(TEXT("XMLHeadDisplayDefinition: Failed to Create head display"));
    return DestroyHeadDisplayDefinition();
}

// Unlike CreateStyles, this stops at the first null or failing entry and returns 0. Shortcuts
// created before it stay: with the third of five failing, two remain and the last two are not
// tried.
UBOOL XMLDataManager::CreateShortcuts()
{
    SharedMessages()->PrintMsg(TEXT("Starting to create Shortcuts..."));
    for (const XMLShortcutData* Shortcut : m_ShortcutList)
    {
        if (!Shortcut)
        {
            SharedMessages()->PrintErrorMsg(TEXT("XMLDataManager:contains undefined Shortcut!!"));
            return 0;
        }
        SharedMessages()->PrintMsg(TEXT("Creating %s..."), *Shortcut->GetName());
        if (!Shortcut->Create())
        {
            SharedMessages()->PrintErrorMsg(TEXT("XMLDataManager:Shortcut(%s) creation failed!!"), *Shortcut->GetName());
            return 0;
        }
    }
    SharedMessages()->PrintMsg(TEXT("Finished creating Shortcuts with no error."));
    return 1;
}

UBOOL XMLDataManager::DestroyFontDefinition()
{
    DeleteAndClearShared(m_XMLFontDefinition);
    return 1;
}

// Uses PrintFreeingMsg because the store may be freed while the UI manager is being destroyed.
UBOOL XMLDataManager::DestroyStyles()
{
    PrintFreeingMsg(TEXT("Starting to destroy Styles..."));
    for (XMLStyleData* Style : m_StyleList)
        delete Style;
    // The list owns its styles. It must be emptied after the deletes, or CreateStyles would walk
    // dead pointers.
    m_StyleList.Empty();
    PrintFreeingMsg(TEXT("Finished destroying Styles with no error."));
    return 1;
}

UBOOL XMLDataManager::DestroyChatChannelDefinition()
{
    DeleteAndClearShared(m_XMLChatChannelDefinition);
    return 1;
}

UBOOL XMLDataManager::DestroyHeadDisplayDefinition()
{
    DeleteAndClearShared(m_XMLHeadDisplayDefinition);
    return 1;
}

// Acts on the console's shortcut manager only; the records in m_ShortcutList are not freed here.
UBOOL XMLDataManager::DestroyShortcuts()
{
    SharedMessages()->PrintMsg(TEXT("Starting to destroy Shortcuts..."));
    // Without a console or a shortcut manager there is nothing to take down, and the call still
    // succeeds.
    if (NCShortcutManager* Shortcuts = GConsoleWnd ? GConsoleWnd->GetShortcutManager() : nullptr)
        Shortcuts->DestroyShortcut();
    SharedMessages()->PrintMsg(TEXT("Finished destroying Shortcuts with no error."));
    return 1;
}
