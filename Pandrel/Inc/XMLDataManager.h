// XMLDataManager: the definition store of the UI. It holds the top-level window definitions
// (each with its tree of control definitions) and the shared definitions, filled either by
// processing the definition documents one by one (after each document's localization overlay
// for the current language) or by importing the cache file "Interface.xdat".
#pragma once

#include "Core.h"
#include "Map.h"
#include "Package.h"

class XMLChatChannelDefinition;
class XMLDefaultPositionData;
class XMLDocument;
class XMLFontDefinition;
class XMLHeadDisplayDefinition;
class XMLNode;
class XMLShortcutData;
class XMLStyleData;
class XMLUIData;
class XMLWindowData;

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
    // report) at the first failure, a duplicate top-level window name among them.
    UBOOL ProcessDocument(XMLDocument* Document);
    // A new empty definition for an element name of a control, or null for any other name.
    static XMLUIData* CreateUIData(const FString& ElementName);
    // The definition at the dotted path, below Parent when given, else among the top-level
    // windows; null (with a report) when there is none.
    XMLUIData* GetData(const FString& Path, XMLUIData* Parent);

    // The whole store in the layout of "Interface.xdat"; reads when the archive loads. A file
    // that does not hold exactly such a store sets the archive's error flag.
    virtual void Serialize(FArchive& Ar);
    // Imports the store from "Interface.xdat"; 0 when it is missing, empty, truncated or
    // corrupt, and then the store is left empty.
    UBOOL LoadXdat();
    // Writes the store to "Interface.xdat"; 0 when the file cannot be written.
    UBOOL SaveXdat();
    // Appends the shortcut sets at the head of "Interface.xdat" to the store.
    void LoadShortcutUIDataInXDat();

    void DestroyUIData();
    void DestroyData();
    void DestroyWindowDataList();
    void DestroyDefaultPositionDataList();
    void DestroyShortcutUIData();

    const TArray<XMLWindowData*>& GetWindowDataList() const { return m_WindowDataList; }
    XMLWindowData* FindWindowData(const FString& Name) const { return m_WindowDataMap.FindRef(Name); }
    const TArray<XMLShortcutData*>& GetShortcuts() const { return m_ShortcutList; }
    const TArray<XMLDefaultPositionData*>& GetDefaultPositions() const { return m_DefaultPositionList; }
    const TArray<XMLStyleData*>& GetStyles() const { return m_StyleList; }
    XMLFontDefinition* GetFontDefinition() const { return m_XMLFontDefinition; }
    XMLChatChannelDefinition* GetChatChannelDefinition() const { return m_XMLChatChannelDefinition; }
    XMLHeadDisplayDefinition* GetHeadDisplayDefinition() const { return m_XMLHeadDisplayDefinition; }

private:
    // Name among the children of Parent when given, else among the top-level windows.
    XMLUIData* FindChildOrWindow(const FString& Name, XMLUIData* Parent) const;
    UBOOL ProcessWindows(XMLNode* Root);
    template <typename T>
    UBOOL ProcessList(XMLNode* Root, const TCHAR* ElementName, TArray<T*>& List, const TCHAR* ProcessFailure);
    template <typename T>
    UBOOL ProcessUnique(XMLNode* Root, const TCHAR* ElementName, T*& Stored, const TCHAR* ProcessFailure);
    UBOOL ApplyOverlay(XMLDocument* Document, XMLNode* Localization);
    void SerializeWindows(FArchive& Ar);
    void SerializeFontDefinition(FArchive& Ar);
    void SerializeHeadDisplay(FArchive& Ar);
    void SerializeShortcuts(FArchive& Ar);
    template <typename T>
    static void SerializeList(FArchive& Ar, TArray<T*>& List);
    static FString GetXdatFileName();

    TMap<FString, XMLWindowData*> m_WindowDataMap;
    TArray<XMLWindowData*> m_WindowDataList;
    TArray<XMLShortcutData*> m_ShortcutList;
    TArray<XMLDefaultPositionData*> m_DefaultPositionList;
    XMLFontDefinition* m_XMLFontDefinition = nullptr;
    TArray<XMLStyleData*> m_StyleList;
    XMLChatChannelDefinition* m_XMLChatChannelDefinition = nullptr;
    XMLHeadDisplayDefinition* m_XMLHeadDisplayDefinition = nullptr;
};
