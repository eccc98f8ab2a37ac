// XMLDataManager: the definition store of the UI. It holds the top-level window definitions
// (each with its tree of control definitions) and the shared definitions, filled either by
// processing the definition documents one by one (after each document's localization overlay
// for the current language) or by importing the cache file "Interface.xdat".
#pragma once

#include "Core.h"
#include "Map.h"
#include "Binding/Package.h"

class NCWnd;
class UClass;
class UUIScript;
class XMLChatChannelDefinition;
class XMLConstantData;
class XMLDefaultPositionData;
class XMLDocument;
class XMLDocumentInfo;
class XMLFontDefinition;
class XMLHeadDisplayDefinition;
class XMLNode;
class XMLOptionData;
class XMLShortcutData;
class XMLStyleData;
class XMLUIData;
class XMLWindowData;

// A window made by a creation batch, under its definition's name.
struct FXMLCreatedWindow
{
    FString Name;
    NCWnd* Window = nullptr;
};

// A new window and the name of the window it is to be moved under.
struct FXMLParentInfo
{
    NCWnd* Window = nullptr;
    FString ParentName;
};

class PANDREL_API XMLDataManager
{
public:
    DECLARE_GMALLOC_NEW

    XMLDataManager();
    virtual ~XMLDataManager();
    XMLDataManager(const XMLDataManager&) = delete;
    XMLDataManager& operator=(const XMLDataManager&) = delete;

    void Init();

    // Applies the document's "<name>_localization.xml" overlay for GLanguageType; 0 only when
    // the overlay is malformed (a missing or unreadable overlay leaves the document as it is).
    UBOOL PreProcessDocument(XMLDocument* Document);
    // Reads the windows and shared definitions of a "QvUI" document into the store; 0 (with a
    // report) at the first window that fails, a duplicate top-level window name among them. A
    // shared definition that fails is reported and dropped.
    UBOOL ProcessDocument(XMLDocument* Document);
    // A new empty definition for an element name of a control, or null for any other name.
    static XMLUIData* CreateUIData(const FString& ElementName);
    // The definition at the dotted path, below Parent when given, else among the top-level
    // windows; null (with a report) when there is none.
    XMLUIData* GetData(const FString& Path, XMLUIData* Parent);

    // The whole store in the layout of "Interface.xdat"; reads when the archive loads. A file
    // that does not hold exactly such a store sets the archive's error flag.
    virtual void Serialize(FArchive& Ar);
    // Imports the store from "Interface.xdat" (or from bytes read from it); 0 when it is
    // missing, empty, truncated or corrupt, and then the store is left empty.
    UBOOL LoadXdat();
    UBOOL LoadXdat(TArray<BYTE> Bytes);
    // Writes the store to "Interface.xdat"; 0 when the file cannot be written. Written, when
    // given, receives the bytes of the file.
    UBOOL SaveXdat(TArray<BYTE>* Written = nullptr);
    // Appends the shortcut sets at the head of "Interface.xdat" to the store.
    void LoadShortcutUIDataInXDat();

    // The package of the script classes.
    static constexpr const TCHAR* ScriptPackage = TEXT("Interface");

    // Script objects (XMLDataManagerCreate.cpp). Makes one script object per window definition
    // that names a loadable script class and lets it register its UI events; 0 when the package
    // "Interface" cannot be loaded.
    UBOOL CreateFrameWndScript();
    // A new object of the language variant of the script class when that is loaded already,
    // else of the plain class; null for an empty name or an unknown class.
    static UUIScript* CreateScript(const FString& Name);
    // The language variant of the script class when that is loaded already, else the plain
    // class loaded from the package; null for an unknown class.
    static UClass* FindScriptClass(const FString& Name);
    // "Interface.<Name>" with the suffix of the current language type.
    static FString GetScriptNameWithLanguage(const FString& Name);

    // Window creation (XMLDataManagerCreate.cpp). The selections append the definitions to
    // create to Out, skipping those created already.
    void GetCreateWindowArrayByState(const FString& State, TArray<XMLWindowData*>& Out);
    void GetCreateWindowArrayByName(const FString& Name, TArray<XMLWindowData*>& Out);
    // The first definition that GetCreateWindowArrayByName gives for the name itself (not made
    // yet, not its own parent), found by name in one step; null when there is none.
    XMLWindowData* FindWindowToCreate(const FString& Name) const;
    void GetCreateWindowArrayByUIScript(UUIScript* Script, TArray<XMLWindowData*>& Out);
    // Creates the definitions as one batch: re-parenting, 0x510 and 0x511, OnEnterState and the
    // saved placements follow. 1.
    UBOOL CreateWindowsOnCondition(const TArray<XMLWindowData*>& List, TMap<FString, NCWnd*>* NameMap);
    // 1 when the definition's window was made; a failed creation is taken down again.
    UBOOL CreateWindowWithWindowData(XMLWindowData* Data, TMap<FString, NCWnd*>* NameMap);
    void AddParentInfo(NCWnd* Window, const FString& ParentName);
    void ProcessParentInfo(TMap<FString, NCWnd*>* NameMap);
    UBOOL DispatchLOADMSGToWindowMap(const TArray<FXMLCreatedWindow>& Windows);
    UBOOL DispatchEventOnEnterState(const TArray<XMLWindowData*>& List);
    INT AddSavePosWndNewlyCreated(NCWnd* Window) { return m_SavePosWnds.AddItem(Window); }
    INT AddSaveSizeWndNewlyCreated(NCWnd* Window) { return m_SaveSizeWnds.AddItem(Window); }
    void RearrangePosNewlyCreatedWnd();
    XMLWindowData* GetCreatingData() const { return m_pCreatingData; }

    // The shared definitions applied to their managers (XMLDataManagerShared.cpp). A missing or
    // failing definition is reported; only CreateShortcuts can fail (without a key-binding
    // manager).
    UBOOL CreateFontDefinition();
    UBOOL CreateStyles();
    UBOOL CreateChatChannelDefinition();
    // Applies the head display definition, then frees it.
    UBOOL CreateHeadDisplayDefinition();
    UBOOL CreateShortcuts();
    UBOOL DestroyFontDefinition();
    UBOOL DestroyStyles();
    UBOOL DestroyChatChannelDefinition();
    UBOOL DestroyHeadDisplayDefinition();
    // Empties the key-binding manager; the store's shortcut definitions stay.
    UBOOL DestroyShortcuts();

    // In UI-editor mode the editor's window definitions, else the window definitions and default
    // positions; then the shared definitions.
    void DestroyUIData();
    void DestroyData();
    // Unregisters every definition's script from the UI events, deletes the scripts of windows
    // never made, then the definitions.
    void DestroyWindowDataList();
    // A frame window deleting the script it took from a definition: the definition lets go of
    // it, so that no pointer to it stays behind.
    void ForgetScriptObject(const UUIScript* Script);
    void DestroyDefaultPositionDataList();
    void DestroyShortcutUIData();

    // The UI editor's documents (XMLDataManagerEditor.cpp). In UI-editor mode processed documents
    // fill the editor's window definitions instead of the store's. The header texts of a document:
    // its first top-level comment and the namespace attributes of its "QvUI" element; 0 for a null
    // argument or a document without that element.
    UBOOL GetDocumentInfo(XMLDocument* Document, XMLDocumentInfo* Info);
    // Creates the windows of the editor's definitions under Parent (the root window when null),
    // entering the top-level ones in NameMap, and sends them the load messages. 1.
    UBOOL CreateWindowsForUIEditor(TMap<FString, NCWnd*>* NameMap, NCWnd* Parent);
    void DestroyWindowDataListForUIEditor();
    const TArray<XMLWindowData*>& GetEditorWindowDataList() const { return m_EditorWindowDataList; }

    // Options and constants (XMLDataManagerSettings.cpp): both are read from the documents only,
    // never kept in the cache. CreateConstant hands every constant to the
    // console's manager (0, with a report, when one cannot be); DestroyConstant frees the
    // definitions and empties the manager.
    UBOOL DestroyOptions();
    UBOOL CreateConstant();
    UBOOL DestroyConstant();
    const TArray<XMLOptionData*>& GetOptions() const { return m_OptionList; }
    const TArray<XMLConstantData*>& GetConstants() const { return m_ConstantList; }

    const TArray<XMLWindowData*>& GetWindowDataList() const { return m_WindowDataList; }
    // The top-level window definition of that name; in UI-editor mode only the editor's.
    XMLWindowData* FindWindowData(const FString& Name) const;
    const TArray<XMLShortcutData*>& GetShortcuts() const { return m_ShortcutList; }
    const TArray<XMLDefaultPositionData*>& GetDefaultPositions() const { return m_DefaultPositionList; }
    const TArray<XMLStyleData*>& GetStyles() const { return m_StyleList; }
    XMLFontDefinition* GetFontDefinition() const { return m_XMLFontDefinition; }
    XMLChatChannelDefinition* GetChatChannelDefinition() const { return m_XMLChatChannelDefinition; }
    XMLHeadDisplayDefinition* GetHeadDisplayDefinition() const { return m_XMLHeadDisplayDefinition; }

private:
    // A message of the store's freeing; none while the UI manager holding the store is destroyed.
    static void PrintFreeingMsg(const TCHAR* Text);
    // Name among the children of Parent when given, else among the top-level windows.
    XMLUIData* FindChildOrWindow(const FString& Name, XMLUIData* Parent) const;
    UBOOL ProcessWindows(XMLNode* Root);
    template <typename T>
    UBOOL ProcessList(XMLNode* Root, const TCHAR* ElementName, TArray<T*>& List, const TCHAR* ProcessFailure);
    template <typename T>
    UBOOL ProcessUnique(XMLNode* Root, const TCHAR* ElementName, T*& Stored, const TCHAR* ProcessFailure);
    UBOOL ApplyOverlay(XMLDocument* Document, XMLNode* Localization);
    // Imports the store from a reader that holds the whole file (see LoadXdat).
    UBOOL LoadXdat(FArchive& Reader);
    void SerializeWindows(FArchive& Ar);
    void SerializeFontDefinition(FArchive& Ar);
    void SerializeHeadDisplay(FArchive& Ar);
    void SerializeShortcuts(FArchive& Ar);
    template <typename T>
    static void SerializeList(FArchive& Ar, TArray<T*>& List);
    static FString GetXdatFileName();
    // Selects the definition when it exists and is not created yet.
    static void SelectForCreation(XMLWindowData* Data, TArray<XMLWindowData*>& Out);
    static UBOOL IsListed(const TArray<XMLWindowData*>& List, const FString& Name);
    // Unregisters and deletes a window that a failed creation left, and drops its table entry.
    void TakeDownFailedWindow(XMLWindowData* Data, TMap<FString, NCWnd*>* NameMap);

    TMap<FString, XMLWindowData*> m_WindowDataMap;
    TArray<XMLWindowData*> m_WindowDataList;
    TArray<XMLShortcutData*> m_ShortcutList;
    TArray<XMLOptionData*> m_OptionList;
    TArray<XMLDefaultPositionData*> m_DefaultPositionList;
    TArray<XMLConstantData*> m_ConstantList;
    XMLFontDefinition* m_XMLFontDefinition = nullptr;
    TArray<XMLStyleData*> m_StyleList;
    XMLChatChannelDefinition* m_XMLChatChannelDefinition = nullptr;
    XMLHeadDisplayDefinition* m_XMLHeadDisplayDefinition = nullptr;
    // The UI editor's window definitions, by name and in document order.
    TMap<FString, XMLWindowData*> m_EditorWindowDataMap;
    TArray<XMLWindowData*> m_EditorWindowDataList;
    // Window creation: the definition being created, live window -> parent name in insertion
    // order, and the new windows that take a saved position or size.
    XMLWindowData* m_pCreatingData = nullptr;
    TArray<FXMLParentInfo> m_ParentInfo;
    TArray<NCWnd*> m_SavePosWnds;
    TArray<NCWnd*> m_SaveSizeWnds;
};
