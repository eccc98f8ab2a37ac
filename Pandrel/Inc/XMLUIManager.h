// XMLUIManager: the UI manager. It keeps the registry of which scripts listen to which UI
// events and delivers each raised event to them, and reports the UI's errors and warnings.
#pragma once

#include "Core.h"
#include "Package.h"
#include "UIEventRegistry.h"
#include "XMLManager.h"

class NCWindowBase;
class UObject;
class UUIScript;

class PANDREL_API XMLUIManager : public TSingleton<XMLUIManager>
{
public:
    // Fills the definition store from the cache "Interface.xdat"; 1 when it was filled.
    UBOOL LoadXML(INT CheckDependency);
    // Applies the shared definitions, makes the script event names and the scripts, and ends
    // with UI event 691 to the scripts; 1 on success.
    UBOOL CreateWindows();

    // Subscribes a script to an event; a null script or a repeated pair is ignored.
    void RegisterUIEvent(INT EventID, UObject* Script);
    // Removes every subscription of the script.
    void UnregisterUIEvent(UObject* Script);
    // Delivers the event to every script registered for it, the newest registration first,
    // creating a script's window first when it does not exist yet; 1 when any script is registered.
    UBOOL ExecuteUIEvent(INT EventID, const FString& Param);
    void ToggleViewEventMsg();
    UBOOL IsViewEventMsg() const { return m_bViewEventMsg; }
    // Makes the script event names (PANDREL_OnLoad ...) from the names the script package knows.
    void InitializeAllUIScript();
    // Creates the top-level window that the script's definition belongs to, with its children.
    UBOOL CreateWindowByUIScript(UUIScript* Script);
    // Creates the windows that the definitions assign to the state (its proper name) and that do
    // not exist yet.
    void CreateWindowsInState(const FString& StateName);

    // Window lookups of the window classes. FindControlInOrder: the control of that name inside
    // the window's top frame window, else the first registered window of that name; null for a
    // null window or an empty name.
    NCWindowBase* FindControlInOrder(NCWindowBase* Window, const FString& Name);
    // Creates the windows that the definitions give for the name. 1.
    UBOOL CreateWindowByName(const FString& Name);
    // Enters the window under its new name in the current name map; 0 when that cannot be done.
    INT RenameWindow(NCWindowBase* Window, const FString& NewName);

    // "XMLUI ERROR - %s" to the warning log, "ERROR - %s" to the UI debug window.
    void PrintErrorMsg(const TCHAR* Format, ...);
    // With script debug information on, "XMLUI Warning - %s" to the warning log; "Warning - %s"
    // to the UI debug window.
    void PrintWarningMsg(const TCHAR* Format, ...);
    // The text to the UI debug window.
    void PrintMsg(const TCHAR* Text);

private:
    FUIEventRegistry m_EventRegistry;
    UBOOL m_bViewEventMsg = 0;
};
