#include "Loader/XMLDocument.h"

#include "Loader/XMLManager.h"
#include "Loader/XMLNode.h"
#include "Loader/XMLSchemaCollection.h"
#include "Loader/XMLUIManager.h"
#include "Window/ReadNesting.h"

#include <libxml/SAX2.h>
#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/xmlIO.h>
#include <libxml/xmlmemory.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlschemas.h>
#include <libxml/xpath.h>
#include <libxml/xpathInternals.h>

#include <cstring>

namespace
{
// Network off, entities kept as references, no DTD loaded, indentation dropped (as the DOM the
// definitions were written for does), line numbers beyond 65535 kept for the reports, short texts
// kept inside their nodes (an allocation fewer for most attribute values), and no limit on the
// size of the document or of its texts and attribute values (the library's own would refuse a
// document of more than 10 MB).
constexpr int ParseOptions =
    XML_PARSE_NONET | XML_PARSE_NOBLANKS | XML_PARSE_BIG_LINES | XML_PARSE_COMPACT | XML_PARSE_HUGE;

// An XPath of the localization overlay names one node: most visit each node of the document a few
// times. An XPath that takes more steps than these is stopped and reported: an overlay file must not
// hang the client's start for hours with nested searches of the whole document (an obvious fault).
// The bound is high enough that any XPath finishing in about a second passes, even one that grows
// with the square of a document of a thousand windows.
constexpr SQWORD XPathStepsPerByte = 4;
constexpr SQWORD XPathMinSteps = 20000000;
// The error code of an evaluation stopped at the limit.
constexpr int XPathStepLimitError = static_cast<int>(XML_XPATH_EXPRESSION_OK) + static_cast<int>(XPATH_OP_LIMIT_EXCEEDED);

FString TrimmedReason(const char* Message)
{
    std::string Text = Message ? Message : "";
    while (!Text.empty() && (Text.back() == '\n' || Text.back() == ' '))
        Text.pop_back();
    return FString::FromUtf8(Text);
}

UBOOL Validate(xmlDocPtr Document, xmlSchemaPtr Schema, const FString& FileName, FXMLErrorScope& Scope)
{
    xmlSchemaValidCtxtPtr Context = xmlSchemaNewValidCtxt(Schema);
    const int Result = Context ? xmlSchemaValidateDoc(Context, Document) : -1;
    xmlSchemaFreeValidCtxt(Context);
    if (Result != 0)
        Scope.AddError(FileName, 0, TEXT("the document does not match the schema"));
    return Result == 0;
}

// A context for XPaths over the document, with the prefix "a" bound to the UI namespace.
xmlXPathContextPtr NewUIXPathContext(xmlDocPtr Document)
{
    xmlXPathContextPtr Context = xmlXPathNewContext(Document);
    if (!Context)
        return nullptr;
    Context->node = reinterpret_cast<xmlNodePtr>(Document);
    xmlXPathRegisterNs(Context, BAD_CAST "a", BAD_CAST XML_UI_NAMESPACE);
    return Context;
}

// The value of an attribute, text, CDATA, comment or processing instruction; elements and other
// nodes have no value to set.
UBOOL SetNodeValue(xmlNodePtr Node, const std::string& Value)
{
    const xmlChar* Text = BAD_CAST Value.c_str();
    switch (Node->type)
    {
    case XML_ATTRIBUTE_NODE:
        return xmlSetNsProp(Node->parent, Node->ns, Node->name, Text) != nullptr;
    case XML_TEXT_NODE:
    case XML_CDATA_SECTION_NODE:
    case XML_COMMENT_NODE:
    case XML_PI_NODE:
        xmlNodeSetContent(Node, Text);
        return 1;
    default:
        return 0;
    }
}

void IgnoreGenericError(void*, const char*, ...) {}

// libxml2 allocates from the host allocator. Set when the module loads, before libxml2's first
// allocation: a block must be freed by the allocator that made it.
const int GUseHostAllocator = xmlMemSetup(appCFree, appCMalloc, appCRealloc, appCStrdup);

// What the parse hooks below report to: the scope of the load and the document's name.
struct FParseGuard
{
    FXMLErrorScope& Scope;
    const FString& FileName;
};

void StopParse(void* Context, const TCHAR* Reason)
{
    xmlParserCtxtPtr Parser = static_cast<xmlParserCtxtPtr>(Context);
    const FParseGuard* Guard = static_cast<const FParseGuard*>(Parser->_private);
    Guard->Scope.AddError(Guard->FileName, xmlSAX2GetLineNumber(Parser), Reason);
    xmlStopParser(Parser);
}

// Entities can only be declared in a document type declaration: the parse stops at one, before
// any declaration is read.
void RefuseDocumentType(void* Context, const xmlChar*, const xmlChar*, const xmlChar*)
{
    StopParse(Context, TEXT("the document has a document type declaration, which definition documents do not use"));
}

void StartElement(void* Context, const xmlChar* LocalName, const xmlChar* Prefix, const xmlChar* URI,
                  int NamespaceCount, const xmlChar** Namespaces, int AttributeCount, int DefaultedCount,
                  const xmlChar** Attributes)
{
    xmlParserCtxtPtr Parser = static_cast<xmlParserCtxtPtr>(Context);
    // Lifting the size limits lifts the library's nesting limit too; the module's own bound takes
    // its place, since the definitions are read (and windows made) by recursion, which deeper
    // nesting would take past the stack.
    if (Parser->nameNr > GMaxReadNesting)
    {
        StopParse(Context, *FString::Printf(TEXT("Excessive depth in document: %d"), GMaxReadNesting));
        return;
    }
    // Each attribute is five pointers: local name, prefix, URI, value start and value end.
    UBOOL bHasXmlAttribute = 0;
    for (int Index = 0; Index < AttributeCount; ++Index)
        bHasXmlAttribute |= Attributes[5 * Index + 1] == Parser->str_xml;
    // Without a document type only xml:id makes an ID, and nothing a reference: the search for IDs
    // and references among the attributes is skipped on elements without an attribute in the xml
    // namespace, where it would find none.
    if (bHasXmlAttribute)
        Parser->loadsubset &= ~XML_SKIP_IDS;
    else
        Parser->loadsubset |= XML_SKIP_IDS;
    xmlSAX2StartElementNs(Context, LocalName, Prefix, URI, NamespaceCount, Namespaces, AttributeCount, DefaultedCount,
                          Attributes);
}
}

FXMLErrorScope::FXMLErrorScope()
{
    xmlInitParser();
    PreviousHandler = xmlStructuredError;
    PreviousContext = xmlStructuredErrorContext;
    PreviousGenericHandler = xmlGenericError;
    PreviousGenericContext = xmlGenericErrorContext;
    PreviousLoader = xmlGetExternalEntityLoader();
    xmlSetStructuredErrorFunc(this, &FXMLErrorScope::Collect);
    xmlSetGenericErrorFunc(nullptr, &IgnoreGenericError);
    xmlSetExternalEntityLoader(&xmlNoNetExternalEntityLoader);
}

FXMLErrorScope::~FXMLErrorScope()
{
    xmlSetExternalEntityLoader(PreviousLoader);
    xmlSetGenericErrorFunc(PreviousGenericContext, PreviousGenericHandler);
    xmlSetStructuredErrorFunc(PreviousContext, PreviousHandler);
}

void FXMLErrorScope::AddError(const FString& File, INT Line, const FString& Reason)
{
    if (bHasError)
        return;
    bHasError = 1;
    FirstError.File = File;
    FirstError.Line = Line;
    FirstError.Reason = Reason;
}

void FXMLErrorScope::Collect(void* Scope, _xmlError* Error)
{
    if (Error->level < XML_ERR_ERROR)
        return;
    static_cast<FXMLErrorScope*>(Scope)->AddError(FString::FromUtf8(Error->file ? Error->file : ""), Error->line,
                                                   TrimmedReason(Error->message));
}

UBOOL XMLReadDocumentBytes(const FString& FileName, FXMLFileBytes& OutBytes, FXMLErrorScope& Scope)
{
    FArchive* Reader = GFileManager->CreateFileReader(*FileName);
    if (!Reader)
    {
        Scope.AddError(FileName, 0, TEXT("the file cannot be opened"));
        return 0;
    }
    const INT Size = Reader->TotalSize();
    OutBytes.Data = std::make_unique_for_overwrite<BYTE[]>(static_cast<SIZE_T>(Size));
    OutBytes.Num = Size;
    if (Size > 0)
        Reader->Serialize(OutBytes.Data.get(), Size);
    const UBOOL bRead = Reader->Close();
    if (!bRead)
        Scope.AddError(FileName, 0, TEXT("the file cannot be read"));
    delete Reader;
    return bRead;
}

_xmlDoc* XMLParseDocumentBytes(const FXMLFileBytes& Bytes, const FString& FileName, FXMLErrorScope& Scope)
{
    xmlDocPtr Document = nullptr;
    xmlParserCtxtPtr Parser = Bytes.Num > 0 ? xmlNewParserCtxt() : nullptr;
    if (Parser)
    {
        FParseGuard Guard{Scope, FileName};
        Parser->_private = &Guard;
        Parser->sax->internalSubset = &RefuseDocumentType;
        Parser->sax->startElementNs = &StartElement;
        Document = xmlCtxtReadMemory(Parser, reinterpret_cast<const char*>(Bytes.Data.get()), Bytes.Num,
                                     FileName.ToUtf8().c_str(), nullptr, ParseOptions);
        xmlFreeParserCtxt(Parser);
    }
    // Namespace errors leave a tree behind; they fail the document all the same.
    if (Document && Scope.HasError())
    {
        xmlFreeDoc(Document);
        Document = nullptr;
    }
    if (!Document)
        Scope.AddError(FileName, 0, TEXT("the file holds no document"));
    return Document;
}

XMLDocument::XMLDocument(const FString& FileName) : m_strFileName(FileName)
{
}

XMLDocument::~XMLDocument()
{
    Destroy();
}

void XMLDocument::Destroy()
{
    xmlFreeDoc(m_pDocument);
    m_pDocument = nullptr;
    m_pSharedDocument.reset();
}

void XMLDocument::ShareParsed(std::shared_ptr<const _xmlDoc> Document, INT SourceBytes)
{
    Destroy();
    m_pRootNode = nullptr;
    m_strRootName.Empty();
    m_pSharedDocument = std::move(Document);
    m_XPathStepLimit = XPathMinSteps + XPathStepsPerByte * SourceBytes;
}

_xmlDoc* XMLDocument::OwnDocument() const
{
    if (m_pSharedDocument)
    {
        m_pDocument = xmlCopyDoc(const_cast<xmlDocPtr>(m_pSharedDocument.get()), 1);
        m_pSharedDocument.reset();
    }
    return m_pDocument;
}

_xmlDoc* XMLDocument::ReleaseDocument()
{
    _xmlDoc* Document = OwnDocument();
    m_pDocument = nullptr;
    m_pRootNode = nullptr;
    m_strRootName.Empty();
    return Document;
}

UBOOL XMLDocument::Load(const FString& FileName, XMLLoadErrorInfo& Error, XMLSchemaCollection* Schemas,
                        FXMLFileBytes* OutBytes)
{
    guard(XMLDocument::Load);
    Destroy();
    m_pRootNode = nullptr;
    m_strRootName.Empty();

    FXMLErrorScope Scope;
    FXMLFileBytes Bytes;
    xmlDocPtr Document = XMLReadDocumentBytes(FileName, Bytes, Scope) ? XMLParseDocumentBytes(Bytes, FileName, Scope) : nullptr;
    xmlSchemaPtr Schema = Schemas ? Schemas->GetInterfacePtr() : nullptr;
    if (Document && Schema && !Validate(Document, Schema, FileName, Scope))
    {
        xmlFreeDoc(Document);
        Document = nullptr;
    }
    if (!Document)
    {
        Error = Scope.GetFirstError();
        if (Error.File.IsEmpty())
            Error.File = FileName;
        XMLUIManager::GetObj()->PrintErrorMsg(TEXT("XMLDocument:failed to load document!! File=%s Line=%d Reason=%s!!"), *Error.File, Error.Line,
                         *Error.Reason);
        return 0;
    }
    m_pDocument = Document;
    m_XPathStepLimit = XPathMinSteps + XPathStepsPerByte * Bytes.Num;
    if (OutBytes)
        *OutBytes = std::move(Bytes);
    Error = XMLLoadErrorInfo();
    return 1;
    unguard;
}

XMLNode* XMLDocument::GetRootNode(const FString& RootName)
{
    guard(XMLDocument::GetRootNode);
    if (m_pRootNode && m_strRootName == RootName)
        return m_pRootNode;
    m_pRootNode = nullptr;
    m_strRootName.Empty();

    xmlDocPtr Document = OwnDocument();
    xmlNodePtr Root = Document ? xmlDocGetRootElement(Document) : nullptr;
    const UBOOL bInUINamespace =
        Root && Root->ns && std::strcmp(reinterpret_cast<const char*>(Root->ns->href), XML_UI_NAMESPACE) == 0;
    if (bInUINamespace && std::strcmp(reinterpret_cast<const char*>(Root->name), RootName.ToUtf8().c_str()) == 0)
    {
        m_pRootNode = XMLManager::GetObj()->CreateNode(Root);
        m_strRootName = RootName;
    }
    return m_pRootNode;
    unguard;
}

UBOOL XMLDocument::SetXPathValue(const FString& XPath, const FString& Value)
{
    guard(XMLDocument::SetXPathValue);
    xmlDocPtr Document = OwnDocument();
    if (!Document)
        return 0;
    FXMLErrorScope Scope;
    xmlXPathContextPtr Context = NewUIXPathContext(Document);
    if (Context)
        Context->opLimit = static_cast<unsigned long>(m_XPathStepLimit);
    xmlXPathObjectPtr Result = Context ? xmlXPathEvalExpression(BAD_CAST XPath.ToUtf8().c_str(), Context) : nullptr;
    UBOOL bSet = 0;
    if (Context && Context->lastError.code == XPathStepLimitError)
    {
        XMLUIManager::GetObj()->PrintErrorMsg(TEXT("XMLDocument:XPath takes more than %I64d steps on this document!!(%s)"),
                                              m_XPathStepLimit, *XPath);
    }
    else if (!Result || Result->type != XPATH_NODESET)
    {
        XMLUIManager::GetObj()->PrintErrorMsg(TEXT("XMLDocument:invalid XPath!!(%s) Reason=%s"), *XPath,
                         Scope.HasError() ? *Scope.GetFirstError().Reason : TEXT("it selects no nodes"));
    }
    else if (Result->nodesetval && Result->nodesetval->nodeNr > 0)
    {
        bSet = SetNodeValue(Result->nodesetval->nodeTab[0], Value.ToUtf8());
    }
    xmlXPathFreeObject(Result);
    xmlXPathFreeContext(Context);
    return bSet;
    unguard;
}
