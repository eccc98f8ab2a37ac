/*
 * Shows a text in a dialog box through the global console, doing nothing when there is none, and
 * registers script objects with XMLUIManager for UI events.
 */
#include "Controls/NCDialogBoxInfo.h"
#include "Console/NConsoleWnd.h"
#include "Loader/XMLUIManager.h"

void NConsoleWnd::ShowMessageBox(const FString& Text)
{
    guard(NConsoleWnd::ShowMessageBox);
    if (!GConsoleWnd)
        return;
    NCDialogBoxInfo Info;
    Info.DialogID = NCDialogBoxInfo::MessageBoxDialogID;
    Info.bFirstDialog = 1;
    Info.SetMessage(*Text);
    GConsoleWnd->ShowDialogBox(&Info);
    unguard;
}

void NConsoleWnd::RegisterUIEvent(INT EventID, UObject* Script)
{
    XMLUIManager::GetObj()->RegisterUIEvent(EventID, Script);
}
