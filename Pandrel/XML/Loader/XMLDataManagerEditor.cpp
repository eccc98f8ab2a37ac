// The UI editor's side of the definition store: the header texts of a document it loads, and the
// creation of the windows of the editor's definitions.
#include "Loader/XMLDataManager.h"

#include "Elements/XMLWindowData.h"
#include "Loader/XMLDocument.h"
#include "Loader/XMLDocumentInfo.h"
#include "Loader/XMLNode.h"
#include "Loader/XMLUIManager.h"
#include "Window/NCWnd.h"

#include <libxml/tree.h>

// Reads a document's header into an XMLDocumentInfo and, independently of that, builds windows
// from the editor's definition list. CreateWindowsForUIEditor shares re-parenting, take-down and
// load messages with CreateWindowsOnCondition, but has no state entry or saved placement and
// neither tests nor sets the created flag. GetDocumentInfo clears its target first, so when the
// root is not QvUI it returns 0 with at most the comment filled in.
UBOOL XMLDataManager::GetDocumentInfo(XMLDocument* Document, XMLDocumentInfo* Info)
{
    guard(XMLDataManager::GetDocumentInfo);
    if (!Document || !Info)
        return 0;
    Info->Clear();
    if (xmlDocPtr Dom = Document->GetInterfacePtr())
    {
        // Looks only at the document's top-level nodes and takes the first comment; comments
        // inside the root element are not seen.
        for (xmlNodePtr Node = Dom->children; Node; Node = Node->next)
        {
            if (Node->type != XML_COMMENT_NODE)
                continue;
            Info->SetComment(FString::FromUtf8(Node->content ? reinterpret_cast<const char*>(Node->content) : ""));
            break;
        }
    }
    XMLNode* Root = Document->GetRootNode(TEXT("QvUI"));
    if (!Root)
        return 0;
    Info->SetNameSpace(EmptyIfUndefined(Root->GetAttributeString(TEXT("xmlns"))));
    Info->SetXSI(EmptyIfUndefined(Root->GetAttributeString(TEXT("xmlns:xsi"))));
    Info->SetSchemaLocation(EmptyIfUndefined(Root->GetAttributeString(TEXT("xsi:schemaLocation"))));
    return 1;
    unguard;
}

UBOOL XMLDataManager::CreateWindowsForUIEditor(TMap<FString, NCWnd*>* NameMap, NCWnd* Parent)
{
    guard(XMLDataManager::CreateWindowsForUIEditor);
    XMLUIManager* Manager = XMLUIManager::GetObj();
    m_ParentInfo.Empty();
    Manager->PrintMsg(TEXT("Starting to create windows..."));
    INT Errors = 0;
    for (XMLWindowData* Data : m_EditorWindowDataList)
    {
        // A null entry counts as an error, but the other windows are still created.
        if (!Data)
        {
            Manager->PrintErrorMsg(TEXT("XMLDataManager:contains undefined window!!"));
            ++Errors;
            continue;
        }
        if (GIsDaDerIzive && Data->GetName().Equals(TEXT("PawnViewer")))
            continue;
        Manager->PrintMsg(TEXT("Creating %s..."), *Data->GetName());
        m_pCreatingData = Data;
        if (!Data->PreCreate())
        {
            Manager->PrintErrorMsg(TEXT("XMLDataManager:Window(%s) pre-creation failed!!"), *Data->GetName());
            ++Errors;
        }
        else if (!Data->Create(NameMap, Parent))
        {
            TakeDownFailedWindow(Data, NameMap);
            Manager->PrintErrorMsg(TEXT("XMLDataManager:Window(%s) creation failed!!"), *Data->GetName());
            ++Errors;
        }
    }
    m_pCreatingData = nullptr;
    // Under a given Parent the windows stay where they were created, and the recorded parent names
    // are dropped unused.
    if (!Parent)
        ProcessParentInfo(NameMap);
    m_ParentInfo.Empty();
    TArray<FXMLCreatedWindow> Created;
    if (NameMap)
    {
        // The messages go by NameMap, not by what this run created: a window that
        // ProcessParentInfo took out of the map gets none from here, and without a map none are
        // sent. Copying the entries first keeps the walk intact if a handler changes the map.
        for (const auto& Entry : *NameMap)
            Created.AddItem(FXMLCreatedWindow{Entry.Key, Entry.Value});
    }
    DispatchLOADMSGToWindowMap(Created);
    if (Errors == 0)
        Manager->PrintMsgOutput(TEXT("Finished creating windows with no error."));
    else
        Manager->PrintErrorMsg(TEXT("Finished creating windows with %d errors"), Errors);
    return 1;
    unguard;
}
