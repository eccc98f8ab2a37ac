#include "Loader/XMLManager.h"

#include "Loader/XMLDocument.h"
#include "Loader/XMLNode.h"
#include "Loader/XMLSchemaCollection.h"
#include "Loader/XMLUIManager.h"

XMLManager::XMLManager()
{
    guard(XMLManager::XMLManager);
    Init();
    unguard;
}

XMLManager::~XMLManager()
{
    Destroy();
    DestroyNodes();
}

void XMLManager::Init()
{
    m_pSchemaCollection = nullptr;
}

UBOOL XMLManager::LoadSchema(const FString& Path)
{
    guard(XMLManager::LoadSchema);
    XMLSchemaCollection* Collection = new XMLSchemaCollection();
    if (Collection->LoadIfCompiled(Path))
    {
        // The bytes of the schema compiled last: the document it was parsed into stands for this one.
        XMLDocument* SchemaDocument = new XMLDocument(Path);
        SchemaDocument->ShareParsed(Collection->GetSharedDocument(), Collection->GetDocumentBytes());
        m_DocumentList.AddItem(SchemaDocument);
    }
    else
    {
        // The schema file is checked by compiling it, not against the UI schema it replaces. It is
        // compiled from the document parsed here, which then stands for the compiled one.
        XMLDocument* SchemaDocument = nullptr;
        FXMLFileBytes Bytes;
        if (!LoadDocumentWith(Path, nullptr, &SchemaDocument, &Bytes) ||
            !Collection->LoadParsed(Path, std::move(Bytes), SchemaDocument->ReleaseDocument()))
        {
            delete Collection;
            return 0;
        }
        SchemaDocument->ShareParsed(Collection->GetSharedDocument(), Collection->GetDocumentBytes());
    }
    delete m_pSchemaCollection;
    m_pSchemaCollection = Collection;
    return 1;
    unguard;
}

UBOOL XMLManager::LoadDocument(const FString& FileName, XMLDocument** OutDocument)
{
    guard(XMLManager::LoadDocument);
    return LoadDocumentWith(FileName, m_pSchemaCollection, OutDocument);
    unguard;
}

UBOOL XMLManager::LoadDocumentWith(const FString& FileName, XMLSchemaCollection* Schemas, XMLDocument** OutDocument,
                                   FXMLFileBytes* OutBytes)
{
    if (!OutDocument)
    {
        XMLUIManager::GetObj()->PrintErrorMsg(TEXT("XMLManager:tried to load NULL document!!"));
        return 0;
    }
    XMLDocument* Document = new XMLDocument(FileName);
    XMLLoadErrorInfo Error;
    if (!Document->Load(FileName, Error, Schemas, OutBytes))
    {
        delete Document;
        return 0;
    }
    *OutDocument = Document;
    m_DocumentList.AddItem(Document);
    return 1;
}

XMLNode* XMLManager::CreateNode(_xmlNode* Node)
{
    guard(XMLManager::CreateNode);
    XMLNode* Wrapper = new XMLNode(Node, this);
    m_NodeList.AddItem(Wrapper);
    return Wrapper;
    unguard;
}

XMLSchemaComplexType* XMLManager::GetSchemaComplexType(const FString& ElementName)
{
    guard(XMLManager::GetSchemaComplexType);
    return m_pSchemaCollection ? m_pSchemaCollection->GetComplexType(ElementName) : nullptr;
    unguard;
}

UBOOL XMLManager::UnloadSchema()
{
    guard(XMLManager::UnloadSchema);
    delete m_pSchemaCollection;
    m_pSchemaCollection = nullptr;
    return 1;
    unguard;
}

UBOOL XMLManager::UnloadDocuments()
{
    guard(XMLManager::UnloadDocuments);
    // Every wrapper points into one of these documents: let go before the DOMs are freed, so that
    // a wrapper used afterwards reads as empty instead of touching freed memory.
    for (XMLNode* Node : m_NodeList)
        Node->Destroy();
    for (XMLDocument* Document : m_DocumentList)
        delete Document;
    m_DocumentList.Empty();
    return 1;
    unguard;
}

UBOOL XMLManager::DestroyNodes()
{
    guard(XMLManager::DestroyNodes);
    for (XMLNode* Node : m_NodeList)
        delete Node;
    m_NodeList.Empty();
    return 1;
    unguard;
}

void XMLManager::Destroy()
{
    guard(XMLManager::Destroy);
    UnloadSchema();
    UnloadDocuments();
    unguard;
}
