// XMLManager: the process-wide owner of the XML layer of the UI definition loader. It loads the
// UI schema and the definition documents (through libxml2), makes the node wrappers handed out
// by the documents, and frees all of them only in its unload operations.
#pragma once

#include "Core.h"
#include "Binding/Package.h"

struct _xmlNode;
struct FXMLFileBytes;
class XMLDocument;
class XMLNode;
class XMLSchemaCollection;
class XMLSchemaComplexType;

// The log kind of the UI managers' warnings and errors.
constexpr INT NAME_XMLUI = 789;

class PANDREL_API XMLManager : public TSingleton<XMLManager>
{
public:
    XMLManager();
    virtual ~XMLManager();

    void Init();
    // Parses the schema file as a document (kept in the document list) and compiles that parse
    // into a new schema collection, which validates every document loaded afterwards. A file holding the
    // bytes of the schema compiled last is neither parsed nor compiled again: its document shares
    // that parse.
    UBOOL LoadSchema(const FString& Path);
    // Loads and validates a document; on success it is kept and written to OutDocument.
    UBOOL LoadDocument(const FString& FileName, XMLDocument** OutDocument);
    XMLNode* CreateNode(_xmlNode* Node);
    // The record tree of an element's complex type, or null; the caller owns the tree.
    XMLSchemaComplexType* GetSchemaComplexType(const FString& ElementName);
    UBOOL UnloadSchema();
    // Frees the documents; the element names reported for them may be reported again.
    UBOOL UnloadDocuments();
    UBOOL DestroyNodes();
    void Destroy();

    const XMLSchemaCollection* GetSchemaCollection() const { return m_pSchemaCollection; }
    const TArray<XMLDocument*>& GetDocumentList() const { return m_DocumentList; }
    const TArray<XMLNode*>& GetNodeList() const { return m_NodeList; }

private:
    UBOOL LoadDocumentWith(const FString& FileName, XMLSchemaCollection* Schemas, XMLDocument** OutDocument,
                           FXMLFileBytes* OutBytes = nullptr);

    XMLSchemaCollection* m_pSchemaCollection = nullptr;
    TArray<XMLNode*> m_NodeList;
    TArray<XMLDocument*> m_DocumentList;
};
