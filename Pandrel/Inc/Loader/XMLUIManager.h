// XMLUIManager: the UI manager. It loads and unloads the UI definition, destroys the windows on a
// reload, keeps the registry of live windows by name and finds windows by dotted names, keeps the
// registry of which scripts listen to which UI events and delivers each raised event to them, and
// reports the UI's errors, warnings and messages to the log and the UI debug window.
#pragma once

#include "Core.h"
#include "FoldedNameMap.h"
#include "Binding/Package.h"
#include "Window/UIEventRegistry.h"
#include "Loader/XMLDataManager.h"
#include "Loader/XMLManager.h"

class NCWindowBase;
class NCWnd;
class UObject;
class UUIScript;
class XMLDocumentInfo;
class XMLSchemaCollection;

// Window name to live window; names hash and compare ignoring letter case.
using FWindowNameMap = TMap<FString, NCWnd*>;
using FCloneWindowMap = TMultiMap<FString, NCWnd*>;

// One control of a window as the UI editor lists it.
struct XMLControlRecord
{
    INT ControlType = 0;
    FString Name;
    // The dotted path from the listed window down to the control.
    FString FullPath;
    FString HandleClassName;
};

class PANDREL_API XMLUIManager : public TSingleton<XMLUIManager>
{
public:
    XMLUIManager();

    // Life cycle (XMLUIManager.cpp).
    // Fills the definition store; 1 when it was filled. Normally the cache "Interface.xdat" is
    // imported; while new data is forced, every definition document of the interface folder is
    // validated and processed, the store exported to the cache and imported again from it. The
    // first document that fails stops the conversion and unloads everything.
    UBOOL LoadXML(INT CheckDependency);
    // Applies the shared definitions, makes the script event names and the scripts, and ends
    // with UI event 691 to the scripts; 1 on success.
    UBOOL CreateWindows();
    // Unloads the schema, the documents and the node wrappers, then frees the parsed definitions;
    // the first failure is reported and gives 0.
    UBOOL UnloadXML();
    // Unregisters and deletes every window of the name map and empties the name and clone maps.
    UBOOL DestroyWindows();
    // Reloads the UI: destroys every window, the window definitions and every script handle,
    // recompiles the UI scripts unless the command holds "skipcompile" (a failed compile is
    // reported and the reload goes on), loads the definition again and recreates the windows of
    // the current UI state; 1 on success.
    UBOOL ReloadUIScripts(const FString& Command);
    // Makes LoadXML parse the documents instead of importing the cache; never cleared again.
    void SetForceCreateNewData(INT bForce) { m_bForceCreateNewData = bForce; }
    INT GetForceCreateNewData() const { return m_bForceCreateNewData; }
    // 0 for a localization overlay ("_localization.xml", any letter case), which is read only
    // through its base document; 1 for a definition document to process.
    static UBOOL FilterFile(const FString& FileName);
    // Nonzero when the compiled UI scripts are up to date. While new data is forced, the package
    // is deleted and 0 returned, so that it is rebuilt.
    INT CheckDependencyUC();
    // Compiles the UI scripts with the host's script compiler unless they are up to date; 0 when
    // the compile failed (or the host has no compiler), with the reason on the UI debug output.
    INT CompileUIScripts();
    // CompileUIScripts unless the scripts are up to date; 0, reported, when the compile failed.
    UBOOL RecompileUIScripts();
    // The cache is always taken as up to date.
    INT CheckDependencyXdat() const { return 1; }
    // For a host that edits the documents: forces new data (LoadXML then converts) when
    // "Interface.xdat" is missing, empty or not newer than the schema and every document of the
    // interface folder; 1 when it did.
    UBOOL ForceNewDataWhenXdatIsStale();
    XMLDataManager& GetDataManager() { return m_DataManager; }

    // Messages (XMLUIManager.cpp). Each formats printf style, at most 4,096 characters (PrintMsg
    // 9,192). The UI debug window gets kind 1 for errors, 2 for warnings, 0 for the rest.
    // "XMLUI ERROR - %s" to the warning log; "ERROR - %s" to the UI debug window unless only the
    // XML UI runs.
    void PrintErrorMsg(const TCHAR* Format, ...);
    // With script debug information on, "XMLUI Warning - %s" to the warning log; "Warning - %s"
    // to the UI debug window unless only the XML UI runs.
    void PrintWarningMsg(const TCHAR* Format, ...);
    // With script debug information on, "XMLUI - %s" to the log.
    void PrintSuccessMsg(const TCHAR* Format, ...);
    // The text through PrintScriptDebugMsg.
    void PrintMsg(const TCHAR* Format, ...);
    // The text to the UI debug window as a script's line.
    void PrintScriptMsg(const FString& Text);
    // The text to PrintMsgOutput and to the UI debug window as a plain line.
    void PrintScriptDebugMsg(const FString& Text);
    // With script debug information on, "XMLUI - %s" to the log; formatted only then.
    void PrintMsgOutput(const TCHAR* Format, ...);

    // Window name registry (XMLUIManagerWindows.cpp). The current name map is the name map except
    // while the UI editor loads a window document into a map of its own.
    FWindowNameMap* GetCurrentNameMap() const { return m_pCurrentNameMap; }
    void SetCurrentNameMap(FWindowNameMap* Map) { m_pCurrentNameMap = Map; }
    // Stores the name for the window in the current map, replacing an entry of that name.
    void AddWindow(NCWnd* Window, const FString& Name);
    // The number of entries removed; 0 when there is no current map.
    INT RemoveWindow(const FString& Name);
    // Enters the window under its new name in the current map (its old name leaves it); 0 for a
    // null window, an empty name, no current map or a name another window holds.
    INT RenameWindow(NCWindowBase* Window, const FString& NewName);
    // The UI editor's clones: one more window under its name, and the removal of that pair.
    void AddCloneWindow(NCWnd* Window);
    void RemoveCloneWindow(NCWnd* Window);
    // With a clone id of 0 or less the window of the current map; else the clone of that id.
    NCWnd* GetWindow(const FString& Name, INT CloneID);

    // Lookups by dotted name ("Top.Child.Grandchild"), ignoring letter case
    // (XMLUIManagerWindows.cpp). GetWindowPtr creates a defined top-level window on demand and
    // reports what it cannot find.
    NCWnd* GetWindowPtr(const FString& Name, UBOOL bStrict = 0);
    NCWnd* FindControl(const FString& Name, NCWindowBase* Parent, INT CloneID, UBOOL bStrict, UBOOL bReport);
    // FindControl with the strict flag: no deep search below a search root.
    NCWnd* FindControlXML(const FString& Name, NCWindowBase* Parent, INT CloneID, UBOOL bReport);
    // Starts a search: clears the search root and remembers the name for the reports.
    void PresetFindControl(const FString& Name);
    NCWnd* FindControlInternal(const FString& Name, NCWindowBase* Parent, INT CloneID, UBOOL bStrict, UBOOL bReport);
    // The window or descendant of Window that the path names, depth first; null when none.
    NCWnd* FindChildControl(NCWindowBase* Window, const FString& Name);
    // The control of that name inside the window's top frame window, else FindControl of the
    // name; null for a null window or an empty name.
    NCWindowBase* FindControlInOrder(NCWindowBase* Window, const FString& Name);

    // The control types of the definition elements, numbered 1 to 42; 0 is unknown
    // (XMLUIManagerControlTypes.cpp). The number of an element name (0 for none), the element
    // name of a number (empty for none), and the script handle class of a type: "<element>Handle"
    // when "Pandrel.<element>Handle" loads, else the same without "Ctrl", else empty.
    static INT GetXMLControlIndex(const FString& ElementName);
    static FString GetXMLControlString(INT ControlType);
    static FString GetXMLControlHandleName(INT ControlType);

    // Creation on demand (XMLUIManagerCreation.cpp). CreateParentWindow asks for the top-level
    // window of the path (its first segment); 0 for a path starting with ".".
    UBOOL CreateParentWindow(const FString& Name);
    // Creates the windows that the definitions give for the name. 1.
    UBOOL CreateWindowByName(const FString& Name);
    // Creates the top-level window that the script's definition belongs to, with its children.
    UBOOL CreateWindowByUIScript(UUIScript* Script);
    // Creates the windows that the definitions assign to the state (its proper name) and that do
    // not exist yet.
    void CreateWindowsInState(const FString& StateName);

    // UI events (XMLUIManagerEvents.cpp).
    // Subscribes a script to an event; a null script or a repeated pair is ignored.
    void RegisterUIEvent(INT EventID, UObject* Script);
    // Removes every subscription of the script.
    void UnregisterUIEvent(UObject* Script);
    // Delivers the event to every script registered for it when it is raised, the newest
    // registration first, creating a script's window first when it does not exist yet; 1 when any
    // script is registered.
    UBOOL ExecuteUIEvent(INT EventID, const FString& Param);
    // Takes a script that is being destroyed off the lists of the deliveries under way.
    void ForgetDestroyedScript(const UUIScript* Script);
    void ToggleViewEventMsg();
    UBOOL IsViewEventMsg() const { return m_bViewEventMsg; }
    // Makes the script event names (PANDREL_OnLoad ...) from the names the script package knows.
    void InitializeAllUIScript();

    // The UI editor's view of windows (XMLUIManagerEditor.cpp).
    // The window and, for a container, its controls in child-list order, each shown with its
    // ancestors and of a type with a script handle class; ParentPath prefixes the full paths.
    void GetXMLControlList(NCWnd* Window, TArray<XMLControlRecord>* List, const FString& ParentPath);
    // Writes the script skeleton of the window (its handles, their lookups and a click function
    // per button) to the file FileName names; 0 when refused (no window of a control type, no
    // header texts, no file name) or not written.
    UBOOL MakeBaseUC(const FString& ClassName, const FString& FileName, NCWnd* Window);
    // The UI editor's window documents (XMLUIManagerEditorDocuments.cpp), the files the editor
    // names. LoadXMLWindow creates the windows of the document under Parent (the root window
    // when null) as clones: the n-th loaded under a name has clone id n and is found only by that
    // id; each keeps the document's header texts. It answers the last window loaded, or null; it
    // loads nothing outside the UI editor.
    NCWnd* LoadXMLWindow(const FString& FileName, NCWnd* Parent);
    // Writes the window as a document with the header texts it keeps; 0 when refused (no window
    // of a control type, no header texts, no file name, a comment that cannot be written, no
    // schema) or not written. A refused document leaves the file as it was.
    UBOOL SaveXMLWindow(const FString& FileName, NCWnd* Window);
    // Writes the window's element at Depth: its attributes and groups as the schema describes
    // them, read from the window; then, unless its definition extends another, its shown
    // controls; then its end.
    void WriteXMLWindow(FArchive* Writer, NCWnd* Window, INT Depth);

private:
    // The end of the path's segment that starts at Start: the next "." unless the segment starts
    // with one, when the whole rest is one segment.
    static INT SegmentEnd(const FString& Name, INT Start);
    NCWnd* FindChildControlFrom(NCWindowBase* Window, const FString& Name, INT Start);
    NCWnd* FindTopSegment(const FString& First, NCWindowBase* Parent, INT CloneID, UBOOL bStrict, UBOOL bReport);
    void DestroyNamedWindows();
    // Imports the cache file, or the bytes just written to it.
    UBOOL ImportXdat(TArray<BYTE>* Written = nullptr);
    UBOOL ConvertDocuments();
    // Loads, localizes and processes one document; a failure is reported and unloads everything.
    UBOOL LoadDefinitionDocument(const FString& FileName);
    // The UI editor's documents: the schema and document loaded, processed and their windows
    // created into Loaded; the schema to write with; the writing of one window.
    UBOOL LoadEditorDocument(const FString& Path, XMLDocumentInfo& Info, FWindowNameMap& Loaded, NCWnd* Parent);
    UBOOL LoadEditorSchema(XMLSchemaCollection& Schema);
    void WriteXMLWindowWith(FArchive& Ar, NCWnd* Window, INT Depth, XMLSchemaCollection& Schema);

    XMLDataManager m_DataManager;
    FWindowNameMap m_NameMap;
    FWindowNameMap* m_pCurrentNameMap = &m_NameMap;
    // While the named windows are destroyed: those still to destroy, by name.
    TFoldedNameMap<NCWnd*>* m_pWindowsToDestroy = nullptr;
    FCloneWindowMap m_CloneMap;
    FUIEventRegistry m_EventRegistry;
    // The listener lists of the deliveries under way, the innermost last.
    TArray<TArray<UUIScript*>*> m_DeliveryLists;
    INT m_bForceCreateNewData = 0;
    UBOOL m_bViewEventMsg = 0;
    NCWnd* m_pSearchRoot = nullptr;
    FString m_strSearchedName;
};
