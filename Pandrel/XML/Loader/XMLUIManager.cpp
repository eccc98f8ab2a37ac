// XMLUIManager: the life cycle of the UI definition (load, unload, destruction of the windows)
// and the message functions.
#include "Loader/XMLUIManager.h"

#include "FileManager.h"
#include "GameEngine.h"
#include "Parse.h"
#include "Console/NConsoleWnd.h"
#include "Tools/NCTrackerManager.h"
#include "Window/NCWnd.h"
#include "Window/NWndUtil.h"
#include "Window/UIEventIDs.h"
#include "Loader/WindowHandleManager.h"

namespace
{
// Limits in characters, used by FormatMessage: errors, warnings and success messages are cut at
// the first, plain messages at the second.
constexpr INT MaxMessageLength = 4096;
constexpr INT MaxPlainMessageLength = 9192;
// The log kind of the success messages.
constexpr INT NAME_XMLUISuccess = 795;
// The UI debug window's kinds of line.
constexpr INT DebugWndPlain = 0;
constexpr INT DebugWndError = 1;
constexpr INT DebugWndWarning = 2;
constexpr const TCHAR* CompiledScriptPackage = TEXT("..\\System\\Interface.u");
// The definition cache, in the current folder.
constexpr const TCHAR* XdatFileName = TEXT("Interface.xdat");

// Formats the whole text and then keeps the first MaxLength characters. Args is used up
// afterwards, and the caller still has to end it.
FString FormatMessage(INT MaxLength, const TCHAR* Format, va_list Args)
{
    return FString::PrintfV(Format, Args).Left(MaxLength);
}

void PrintToDebugWnd(const FString& Text, INT Kind, UBOOL bFromScript)
{
    // Before the console window exists, or once it is gone, the line is dropped.
    if (GConsoleWnd)
        GConsoleWnd->PrintMsgUIDebugWnd(*Text, Kind, bFromScript);
}
}

// Nothing has to be registered before documents load: the XML layer is libxml2.
XMLUIManager::XMLUIManager() = default;

// Chooses between rebuilding the definition from the XML documents and reading the cache. With
// CheckDependency 0 and no forced rebuild, the cache is used without asking whether it is up to
// date.
UBOOL XMLUIManager::LoadXML(INT CheckDependency)
{
    guard(XMLUIManager::LoadXML);
    if (m_bForceCreateNewData || (CheckDependency && !CheckDependencyXdat()))
        return ConvertDocuments();
    return ImportXdat();
    unguard;
}

// With Written the bytes are moved out of the caller's array and the file is not the source, so
// the array must not be used again; without it the data manager loads the cache by itself.
UBOOL XMLUIManager::ImportXdat(TArray<BYTE>* Written)
{
    PrintMsg(TEXT("Importing MetaData from interface.xdat..."));
    if (!(Written ? m_DataManager.LoadXdat(std::move(*Written)) : m_DataManager.LoadXdat()))
    {
        PrintErrorMsg(TEXT("Failed to import MetaData!!"));
        return 0;
    }
    PrintMsg(TEXT("Finished importing MetaData from interface.xdat with no error"));
    return 1;
}

// The running UI always works from what the cache holds, also right after a conversion: the
// store is imported again from the bytes just written to the file.
UBOOL XMLUIManager::ConvertDocuments()
{
    const FString Folder = NWndUtil::GetInterfaceDir();
    const FString SchemaPath = FString::Printf(TEXT("%s\\Schema.xsd"), *Folder);
    // The schema goes in ahead of the documents, and without it none of them is loaded.
    if (!XMLManager::GetObj()->LoadSchema(SchemaPath))
    {
        PrintErrorMsg(TEXT("XMLUIManager:failed to load schema!!(%s)"), *SchemaPath);
        return 0;
    }
    debugf(TEXT("Loading XML documents..."));
    TArray<FString> Files;
    NWndUtil::GetFileList(1, &Files, Folder, TEXT(".xml"), 0);
    for (const FString& File : Files)
    {
        // The first document that fails ends the conversion. LoadDefinitionDocument has by then
        // printed the reason and unloaded everything, so nothing more is done here.
        if (FilterFile(File) && !LoadDefinitionDocument(File))
            return 0;
    }
    PrintMsg(TEXT("Finished loading XML documents with no error."));
    PrintMsg(TEXT("Exporting MetaData to interface.xdat..."));
    TArray<BYTE> Written;
    // Fills Written with the exported bytes, which the import below reads back.
    if (!m_DataManager.SaveXdat(&Written))
    {
        PrintErrorMsg(TEXT("Failed to export MetaData!!"));
        return 0;
    }
    PrintMsg(TEXT("Finished exporting MetaData to interface.xdat with no error"));
    // Has to follow the export: it also destroys the UI data that SaveXdat writes out. The import
    // then starts from an empty store.
    UnloadXML();
    return ImportXdat(&Written);
}

// Takes one document through loading, pre-processing and processing, and stops at the first step
// that fails. A failure also drops what earlier documents contributed, since UnloadXML clears the
// manager and the UI data as a whole.
UBOOL XMLUIManager::LoadDefinitionDocument(const FString& FileName)
{
    XMLDocument* Document = nullptr;
    // Serves both as the failure flag and as the message format, so each text assigned to it needs
    // exactly one %s for the file name.
    const TCHAR* Failure = nullptr;
    if (!XMLManager::GetObj()->LoadDocument(FileName, &Document))
        Failure = TEXT("XMLUIManager:failed to load document!!(%s)");
    else
    {
        if (!ParseParam(appCmdLine(), TEXT("SILENTBUILD")))
            debugf(TEXT("Loading %s..."), *FileName);
        if (!m_DataManager.PreProcessDocument(Document))
            Failure = TEXT("XMLUIManager:failed to pre process document!!(%s)");
        else if (!m_DataManager.ProcessDocument(Document))
            Failure = TEXT("XMLUIManager:failed to process document!!(%s)");
    }
    if (!Failure)
        return 1;
    PrintErrorMsg(Failure, *FileName);
    UnloadXML();
    return 0;
}

// Builds the running UI from the loaded data. Fonts, styles and constants are made before the
// scripts are initialised, and shortcuts after them. Only constants and shortcuts can stop the
// run.
UBOOL XMLUIManager::CreateWindows()
{
    guard(XMLUIManager::CreateWindows);
    m_DataManager.CreateFontDefinition();
    m_DataManager.CreateStyles();
    if (!m_DataManager.CreateConstant())
        return 0;
    m_DataManager.CreateChatChannelDefinition();
    m_DataManager.CreateHeadDisplayDefinition();
    InitializeAllUIScript();
    m_DataManager.CreateFrameWndScript();
    if (!m_DataManager.CreateShortcuts())
        return 0;
    // Sent last, so it reaches the UI only when all the steps above are through.
    ExecuteUIEvent(EndOfCreateWindowsEvent, FString());
    return 1;
    unguard;
}

// Stops at the first step that fails, so the UI data is destroyed only after schema, documents and
// nodes are gone.
UBOOL XMLUIManager::UnloadXML()
{
    guard(XMLUIManager::UnloadXML);
    XMLManager* Manager = XMLManager::GetObj();
    if (!Manager->UnloadSchema())
    {
        PrintErrorMsg(TEXT("XMLUIManager:failed to unload schema!!"));
        return 0;
    }
    if (!Manager->UnloadDocuments())
    {
        PrintErrorMsg(TEXT("XMLUIManager:failed to unload documents!!"));
        return 0;
    }
    if (!Manager->DestroyNodes())
    {
        PrintErrorMsg(TEXT("XMLUIManager:failed to destroy nodes!!"));
        return 0;
    }
    m_DataManager.DestroyUIData();
    return 1;
    unguard;
}

UBOOL XMLUIManager::DestroyWindows()
{
    guard(XMLUIManager::DestroyWindows);
    // The tracker is cleared while the windows still exist.
    if (NCTrackerManager* Trackers = GConsoleWnd ? GConsoleWnd->GetTrackerManager() : nullptr)
        Trackers->ClearTracker();
    PrintMsg(TEXT("Destroying windows..."));
    debugf(TEXT("- Destroying Window List"));
    // The names are listed now because DestroyNamedWindows empties the map before it deletes
    // anything.
    for (const auto& Entry : m_NameMap)
    {
        check(Entry.Value);
        debugf(TEXT("\t%s"), *Entry.Key);
    }
    debugf(TEXT("- Start destroying"));
    DestroyNamedWindows();
    PrintMsg(TEXT("Finished destroying windows."));
    // The map was already emptied once; this drops any name entered while the windows were going.
    m_NameMap.Empty();
    m_CloneMap.Empty();
    // Shortcuts, constants, fonts and styles are taken down only after the windows have been
    // deleted.
    m_DataManager.DestroyShortcuts();
    m_DataManager.DestroyConstant();
    m_DataManager.DestroyFontDefinition();
    m_DataManager.DestroyStyles();
    m_DataManager.DestroyChatChannelDefinition();
    m_DataManager.DestroyHeadDisplayDefinition();
    if (GConsoleWnd && GConsoleWnd->GetEngine())
        GConsoleWnd->GetEngine()->GetFontManager()->Clean();
    return 1;
    unguard;
}

// Every script handle goes with the windows: the scripts made anew ask for new ones.
UBOOL XMLUIManager::ReloadUIScripts(const FString& Command)
{
    guard(XMLUIManager::ReloadUIScripts);
    // Nothing is reloaded unless the old windows are gone.
    if (!DestroyWindows())
    {
        PrintErrorMsg(TEXT("NConsoleWnd:Failed to destroy windows"));
        return 0;
    }
    m_DataManager.DestroyWindowDataList();
    m_DataManager.DestroyDefaultPositionDataList();
    WindowHandleManager::GetObj()->DestroyAllHandles();
    const TCHAR* Options = *Command;
    // The command word "skipcompile" leaves the scripts as they are. A failed recompile is only
    // reported and the reload goes on. ParseCommand moves the pointer it is given, hence the local
    // Options.
    if (!ParseCommand(&Options, TEXT("skipcompile")) && !RecompileUIScripts())
        PrintErrorMsg(TEXT("NConsoleWnd:Failed to recompile ui scirpt!"));
    if (GConsoleWnd && GConsoleWnd->GetEngine())
        GConsoleWnd->GetEngine()->GetFontManager()->ClearFontCache();
    // The dependency check is on, so a cache found out of date is rebuilt from the documents.
    if (!LoadXML(1))
    {
        PrintErrorMsg(TEXT("NConsoleWnd:Failed to load XML"));
        return 0;
    }
    if (!CreateWindows())
    {
        PrintErrorMsg(TEXT("NConsoleWnd:Failed to create windows"));
        return 0;
    }
    // Comes after CreateWindows, which builds from the data manager.
    m_DataManager.DestroyData();
    if (GConsoleWnd)
    {
        // The reload happens in the middle of a UI state, so the windows of that state are created
        // here instead of waiting for a change of state.
        CreateWindowsInState(GConsoleWnd->GetUIState());
        GConsoleWnd->UpdateJoypadStatus();
    }
    return 1;
    unguard;
}

// One window per entry the map had at the start, oldest first. The map is emptied first, so that
// each window leaving it as it is destroyed costs nothing; a window that the destruction of
// another takes with it leaves the windows still to destroy as it goes (RemoveWindow).
void XMLUIManager::DestroyNamedWindows()
{
    // Entries fixes the order and the set of windows to visit, while Remaining tells which of them
    // still exist.
    TArray<FWindowNameMap::FPair> Entries;
    TFoldedNameMap<NCWnd*> Remaining;
    for (const auto& Entry : m_NameMap)
    {
        Entries.AddItem(Entry);
        Remaining.emplace(Entry.Key, Entry.Value);
    }
    m_NameMap.Empty();
    // Points at a local map, so it must be reset before this method returns.
    m_pWindowsToDestroy = &Remaining;
    for (const auto& Entry : Entries)
    {
        const auto Found = Remaining.find(Entry.Key);
        // Entry.Value may already be deleted here and is only compared, not followed. If deleting
        // A takes its child B along, B has left Remaining and is passed over when its turn comes.
        if (Found == Remaining.end() || Found->second != Entry.Value)
            continue;
        // Taken out before the delete, so the window is no longer listed while its destructor
        // runs, and the iterator is not used after the map may have changed.
        Remaining.erase(Found);
        NCWnd* Window = Entry.Value;
        PrintMsg(TEXT("\tDestroying %s"), *Entry.Key);
        // The parent lives on at this point and would otherwise keep the handle of a deleted
        // window.
        if (NCWindowBase* Parent = Window->GetParentWnd())
            Parent->UnRegisterChildWindow(Window->GetHandle());
        delete Window;
        // The current map may be another one: the entry leaves it in any case.
        RemoveWindow(Entry.Key);
    }
    m_pWindowsToDestroy = nullptr;
}

UBOOL XMLUIManager::FilterFile(const FString& FileName)
{
    // Lower-casing first makes the test ignore case: "Chat_Localization.XML" is skipped like
    // "chat_localization.xml". The result is true for files to load.
    return FileName.Locs().InStr(TEXT("_localization.xml")) == INDEX_NONE;
}

// File times are whole seconds: a document written in the second the cache was written may be
// newer, so it counts as changed.
UBOOL XMLUIManager::ForceNewDataWhenXdatIsStale()
{
    guard(XMLUIManager::ForceNewDataWhenXdatIsStale);
    // A missing or empty cache gets the time 0, which counts as stale below whatever the documents
    // say.
    const SQWORD CacheTime = GFileManager->FileSize(XdatFileName) > 0 ? GFileManager->GetFileTime(XdatFileName) : 0;
    const FString Folder = NWndUtil::GetInterfaceDir();
    TArray<FString> Sources;
    NWndUtil::GetFileList(1, &Sources, Folder, TEXT(".xml"), 0);
    // The schema counts as a source like the documents. The list is not passed through FilterFile,
    // so a changed localization document makes the cache stale as well.
    Sources.AddItem(FString::Printf(TEXT("%s\\Schema.xsd"), *Folder));
    UBOOL bStale = CacheTime == 0;
    // Stops at the first source that is new enough. With a cache time of 100, a source of 99 is
    // older and one of 100 already counts as changed.
    for (INT Index = 0; Index < Sources.Num() && !bStale; ++Index)
        bStale = GFileManager->GetFileTime(*Sources[Index]) >= CacheTime;
    // Only ever switches the flag on; a fresh cache does not cancel a rebuild asked for elsewhere.
    if (bStale)
        SetForceCreateNewData(1);
    return bStale;
    unguard;
}

INT XMLUIManager::CheckDependencyUC()
{
    guard(XMLUIManager::CheckDependencyUC);
    // Without a forced rebuild the usual check decides. With one, the compiled script package is
    // deleted if it is there, and the answer is 0 whatever the file times are.
    if (!m_bForceCreateNewData)
        return NWndUtil::CheckDependency();
    if (GFileManager->GetFileTime(CompiledScriptPackage) != 0)
        GFileManager->Delete(CompiledScriptPackage, 0, 1);
    return 0;
    unguard;
}

void XMLUIManager::PrintErrorMsg(const TCHAR* Format, ...)
{
    va_list Args;
    va_start(Args, Format);
    const FString Text = FormatMessage(MaxMessageLength, Format, Args);
    va_end(Args);
    // The finished text goes in as an argument and not as the format, so a percent sign in it is
    // not read a second time. Errors are logged whatever the debug setting is.
    GWarn->Logf(NAME_XMLUI, TEXT("XMLUI ERROR - %s"), *Text);
    if (!GIsOnlyXMLUI)
        PrintToDebugWnd(FString::Printf(TEXT("ERROR - %s"), *Text), DebugWndError, 0);
}

void XMLUIManager::PrintWarningMsg(const TCHAR* Format, ...)
{
    va_list Args;
    va_start(Args, Format);
    const FString Text = FormatMessage(MaxMessageLength, Format, Args);
    va_end(Args);
    // The setting governs the log alone; the debug window gets the warning either way, unless
    // GIsOnlyXMLUI is set.
    if (GQvShowUIScriptDebugInfo)
        GWarn->Logf(NAME_XMLUI, TEXT("XMLUI Warning - %s"), *Text);
    if (!GIsOnlyXMLUI)
        PrintToDebugWnd(FString::Printf(TEXT("Warning - %s"), *Text), DebugWndWarning, 0);
}

// Goes to the log under its own kind, and only with script debug info on; the debug window does
// not get it.
void XMLUIManager::PrintSuccessMsg(const TCHAR* Format, ...)
{
    va_list Args;
    va_start(Args, Format);
    const FString Text = FormatMessage(MaxMessageLength, Format, Args);
    va_end(Args);
    if (GQvShowUIScriptDebugInfo)
        debugf(NAME_XMLUISuccess, TEXT("XMLUI - %s"), *Text);
}

// Ends in PrintScriptDebugMsg, so the text reaches the debug window even when the log output is
// off.
void XMLUIManager::PrintMsg(const TCHAR* Format, ...)
{
    va_list Args;
    va_start(Args, Format);
    const FString Text = FormatMessage(MaxPlainMessageLength, Format, Args);
    va_end(Args);
    PrintScriptDebugMsg(Text);
}

// Marks the line as coming from a script and writes nothing to the log.
void XMLUIManager::PrintScriptMsg(const FString& Text)
{
    PrintToDebugWnd(Text, DebugWndPlain, 1);
}

void XMLUIManager::PrintScriptDebugMsg(const FString& Text)
{
    // Passed through "%s" because the text may hold percent signs, which would otherwise be taken
    // as format fields without arguments.
    PrintMsgOutput(TEXT("%s"), *Text);
    PrintToDebugWnd(Text, DebugWndPlain, 0);
}

void XMLUIManager::PrintMsgOutput(const TCHAR* Format, ...)
{
    // Tested before the arguments are touched, so a message costs no formatting when debug info is
    // off.
    if (!GQvShowUIScriptDebugInfo)
        return;
    va_list Args;
    va_start(Args, Format);
    const FString Text = FString::PrintfV(Format, Args);
    va_end(Args);
    debugf(TEXT("XMLUI - %s"), *Text);
}
