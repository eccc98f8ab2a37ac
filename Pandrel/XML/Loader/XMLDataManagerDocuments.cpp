// Processing of the definition documents: the localization overlay, then the elements.
#include "Loader/XMLDataManager.h"

#include "FileManager.h"
#include "Elements/XMLChatChannelDefinition.h"
#include "Elements/XMLConstantData.h"
#include "Elements/XMLDefaultPositionData.h"
#include "Elements/XMLOptionData.h"
#include "Loader/XMLDocument.h"
#include "Elements/XMLFontDefinition.h"
#include "Elements/XMLHeadDisplayDefinition.h"
#include "Loader/XMLManager.h"
#include "Loader/XMLNode.h"
#include "Elements/XMLShortcutData.h"
#include "Elements/XMLStyleData.h"
#include "Loader/XMLUIManager.h"
#include "Elements/XMLWindowData.h"

// Turns a parsed definition document into stored records in two steps. PreProcessDocument writes
// the current language's overlay values into the document tree, and ProcessDocument then reads the
// elements from that tree, so the overlay has to come first to reach the records. An overlay that
// is absent, does not load or has another root element leaves the document as it is and counts as
// success. Windows go to the live or the editor store, as GQvIsUIEditor says; the other kinds go
// to a list each or, for single definitions, to one pointer. A record belongs to the store once it
// is added, and is deleted on the spot if reading fails.
UBOOL XMLDataManager::PreProcessDocument(XMLDocument* Document)
{
    // Cutting four characters removes the extension: Foo.xml becomes Foo_localization.xml. A name
    // without a three-letter extension would lose part of itself.
    const FString OverlayName = Document->GetFileName().LeftChop(4) + TEXT("_localization.xml");
    // FileSize is negative for a file that does not exist; having no overlay is the normal case,
    // not an error.
    if (GFileManager->FileSize(*OverlayName) < 0)
        return 1;
    XMLDocument* Overlay = nullptr;
    if (!XMLManager::GetObj()->LoadDocument(OverlayName, &Overlay))
        return 1;
    XMLNode* Root = Overlay->GetRootNode(TEXT("QvUILocalization"));
    if (!Root)
        return 1;
    TArray<XMLNode*> Localizations;
    if (!Root->GetChildNodeList(TEXT("Localization"), &Localizations))
        return 0;
    for (XMLNode* pLocalizationNode : Localizations)
    {
        check(pLocalizationNode);
        // The loop goes on after a match, so several Localization nodes of one language are
        // applied in document order.
        if (pLocalizationNode->GetAttributeLanguageType(TEXT("Language")) != GLanguageType)
            continue;
        if (!ApplyOverlay(Document, pLocalizationNode))
            return 0;
    }
    return 1;
}

UBOOL XMLDataManager::ApplyOverlay(XMLDocument* Document, XMLNode* Localization)
{
    TArray<XMLNode*> Elements;
    if (!Localization->GetChildNodeList(TEXT("LocalizationElement"), &Elements))
        return 0;
    for (XMLNode* pLocalizationElementNode : Elements)
    {
        check(pLocalizationElementNode);
        const FString XPath = pLocalizationElementNode->GetAttributeString(TEXT("XPath"));
        const FString Value = pLocalizationElementNode->GetAttributeString(TEXT("Value"));
        // An empty value is skipped without a message, so an overlay cannot blank out a text.
        if (XPath.IsEmpty() || Value.IsEmpty())
            continue;
        // SetXPathValue changes just the first node the XPath selects. A miss is reported, but the
        // remaining elements are still applied.
        if (!Document->SetXPathValue(XPath, Value))
            XMLUIManager::GetObj()->PrintErrorMsg(TEXT("Localization:cannot find property(XPath=%s)!!"), *XPath);
    }
    return 1;
}

// The kinds in their fixed order; the first element that fails to read fails the document, and
// what was stored before it stays.
UBOOL XMLDataManager::ProcessDocument(XMLDocument* Document)
{
    XMLNode* Root = Document->GetRootNode(TEXT("QvUI"));
    // A document with another root element holds nothing for this store and is not a failure.
    if (!Root)
        return 1;
    // The chain stops at the first failure: if an Option fails, windows and shortcuts are already
    // stored, while default positions and the kinds after them are not read.
    return ProcessWindows(Root) &&
           ProcessList(Root, TEXT("Shortcut"), m_ShortcutList, TEXT("XMLDataManager:failed to process ShortcutData!!")) &&
           ProcessList(Root, TEXT("Option"), m_OptionList, TEXT("XMLDataManager:failed to process OptionData!!")) &&
           ProcessList(Root, TEXT("DefaultPosition"), m_DefaultPositionList,
                       TEXT("XMLDataManager:failed to process DefaultPositionData!!")) &&
           ProcessList(Root, TEXT("Constant"), m_ConstantList, TEXT("XMLDataManager:failed to process ConstantData!!")) &&
           ProcessUnique(Root, TEXT("FontDefinition"), m_XMLFontDefinition, TEXT("XMLDataManager: failed to process FontData")) &&
           ProcessUnique(Root, TEXT("ChatChannelDefinition"), m_XMLChatChannelDefinition,
                         TEXT("XMLDataManager: failed to process FontData")) &&
           ProcessUnique(Root, TEXT("HeadDisplayDefinition"), m_XMLHeadDisplayDefinition,
                         TEXT("XMLDataManager: failed to process head display")) &&
           ProcessList(Root, TEXT("Style"), m_StyleList, TEXT("XMLDataManager:failed to process StyleData!!"));
}

UBOOL XMLDataManager::ProcessWindows(XMLNode* Root)
{
    TArray<XMLNode*> Windows;
    if (!Root->GetChildNodeList(TEXT("Window"), &Windows))
        return 0;
    for (XMLNode* pWindowNode : Windows)
    {
        check(pWindowNode);
        // The cast is unchecked: CreateUIData must return an XMLWindowData for this name.
        XMLWindowData* Window = static_cast<XMLWindowData*>(CreateUIData(TEXT("Window")));
        if (!Window->Process(pWindowNode, FString()))
        {
            XMLUIManager::GetObj()->PrintErrorMsg(TEXT("XMLDataManager:failed to process WindowData(%s)"), *Window->GetNameText());
            delete Window;
            return 0;
        }
        // Tested before storing because Set would replace the earlier definition in the map while
        // the list kept both. The first definition stays and the document fails. List and map hold
        // the same pointers and must be changed together.
        if ((GQvIsUIEditor ? m_EditorWindowDataMap : m_WindowDataMap).Find(Window->GetNameText()))
        {
            XMLUIManager::GetObj()->PrintErrorMsg(TEXT("XMLDataManager:duplicated window name=%s!!"), *Window->GetNameText());
            delete Window;
            return 0;
        }
        (GQvIsUIEditor ? m_EditorWindowDataList : m_WindowDataList).AddItem(Window);
        (GQvIsUIEditor ? m_EditorWindowDataMap : m_WindowDataMap).Set(Window->GetNameText(), Window);
    }
    return 1;
}

// Every element of the kind, in document order; one that fails to read is reported and fails the
// document (it is not stored).
template <typename T>
UBOOL XMLDataManager::ProcessList(XMLNode* Root, const TCHAR* ElementName, TArray<T*>& List, const TCHAR* ProcessFailure)
{
    TArray<XMLNode*> Nodes;
    if (!Root->GetChildNodeList(ElementName, &Nodes))
        return 0;
    for (XMLNode* Node : Nodes)
    {
        check(Node);
        T* Data = new T;
        if (!Data->Process(Node))
        {
            // The text is passed as an argument, so a percent sign in it is not taken for a
            // format.
            XMLUIManager::GetObj()->PrintErrorMsg(TEXT("%s"), ProcessFailure);
            delete Data;
            return 0;
        }
        List.AddItem(Data);
    }
    return 1;
}

// The single element of that name, when there is one: a later document's definition replaces the
// earlier one. One that fails to read is reported and fails the document; the earlier one stays.
template <typename T>
UBOOL XMLDataManager::ProcessUnique(XMLNode* Root, const TCHAR* ElementName, T*& Stored, const TCHAR* ProcessFailure)
{
    XMLNode* Node = nullptr;
    // A document without the element leaves the earlier definition in place.
    if (!Root->GetUniqueChildNode(ElementName, &Node))
        return 1;
    T* Data = new T;
    if (!Data->Process(Node))
    {
        XMLUIManager::GetObj()->PrintErrorMsg(TEXT("%s"), ProcessFailure);
        delete Data;
        return 0;
    }
    // The old record goes only after the new one has been read in full. Stored may be null for the
    // first document, where delete does nothing.
    delete Stored;
    Stored = Data;
    return 1;
}
