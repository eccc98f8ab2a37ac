/*
 * Reports whether the shortcut window is locked and removes single shortcut slots. A removal first
 * goes to the console as a request, then a UI event describes the emptied slot to the scripts.
 */
#include "Handlers/NCShortcutItemManager.h"

#include "ParamStack.h"
#include "Console/NCOptionManager.h"
#include "Console/NConsoleWnd.h"
#include "Window/NCParam.h"
#include "Window/UIEvent.h"
#include "Window/UIEventIDs.h"

IMPLEMENT_SCRIPT_CLASS(NCShortcutItemManager)

UBOOL NCShortcutItemManager::IsShortcutWndLocked()
{
    INT bLocked = 0;
    NCOptionManager::GetObjPtr()->GetOptionBool(TEXT("Game"), TEXT("IsLockShortcutWnd"), bLocked);
    return bLocked != 0;
}

void NCShortcutItemManager::ResetItemLanguage()
{
    ExecuteUIEvent(ShortcutSlotChangedEvent, FString());
}

INT NCShortcutItemManager::DeleteShortcutItem(INT ShortcutID)
{
    guard(NCShortcutItemManager::DeleteShortcutItem);
    // A negative number names no slot either.
    if (static_cast<DWORD>(ShortcutID) > static_cast<DWORD>(MaxShortcutID))
        return 0;
    // A locked window keeps its slot yet answers 1, so 0 means only a number out of range.
    if (IsShortcutWndLocked())
        return 1;
    if (GConsoleWnd)
    {
        QvParamStack Stack;
        Stack.PushBack(static_cast<SQWORD>(ShortcutID));
        GConsoleWnd->RequestShortCutDel(Stack);
    }
    // Type 0 and the two ids of -1 describe the slot as empty.
    NCParam Param;
    Param.AddParam(TEXT("ShortcutType"), 0);
    Param.AddParam(TEXT("ClassID"), -1);
    Param.AddParam(TEXT("ServerID"), -1);
    Param.AddParam(TEXT("ShortcutID"), ShortcutID);
    ExecuteUIEvent(ShortcutSlotChangedEvent, Param.GetText());
    return 1;
    unguard;
}
