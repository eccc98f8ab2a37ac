// XMLDocument: one parsed UI definition document (a libxml2 DOM), validated against the UI
// schema while it loads, with the lookup of its root element and the setting of a value
// addressed by an XPath. Also the error record of a load and the scope that every libxml2 call
// of the XML layer runs in.
#pragma once

#include "Core.h"
#include "Binding/Package.h"

#include <memory>

struct _xmlDoc;
struct _xmlError;
struct _xmlParserCtxt;
struct _xmlParserInput;
class XMLNode;
class XMLSchemaCollection;

// The target namespace of "Schema.xsd"; XPaths reach its elements through the prefix "a".
constexpr const char* XML_UI_NAMESPACE = "urn:pandrel:ui";

// Where and why a load failed: empty file and reason and line -1 after a successful load.
struct XMLLoadErrorInfo
{
    FString File;
    FString Reason;
    INT Line = -1;
};

// While it lives, libxml2 fetches nothing over the network (external entities and schema imports
// included) and prints nothing: the first error it reports is kept here.
class PANDREL_API FXMLErrorScope
{
public:
    FXMLErrorScope();
    ~FXMLErrorScope();
    FXMLErrorScope(const FXMLErrorScope&) = delete;
    FXMLErrorScope& operator=(const FXMLErrorScope&) = delete;

    UBOOL HasError() const { return bHasError; }
    const XMLLoadErrorInfo& GetFirstError() const { return FirstError; }
    // Records an error of the layer's own (kept only when it is the first).
    void AddError(const FString& File, INT Line, const FString& Reason);

private:
    using FStructuredHandler = void (*)(void*, _xmlError*);
    using FGenericHandler = void (*)(void*, const char*, ...);
    using FEntityLoader = _xmlParserInput* (*)(const char*, const char*, _xmlParserCtxt*);

    static void Collect(void* Scope, _xmlError* Error);

    XMLLoadErrorInfo FirstError;
    UBOOL bHasError = 0;
    FStructuredHandler PreviousHandler;
    void* PreviousContext;
    FGenericHandler PreviousGenericHandler;
    void* PreviousGenericContext;
    FEntityLoader PreviousLoader;
};

// A file's bytes, in a block that the read fills without clearing it first.
struct FXMLFileBytes
{
    std::unique_ptr<BYTE[]> Data;
    INT Num = 0;
};

// Reads a whole file through GFileManager. A failure is added to the scope.
UBOOL XMLReadDocumentBytes(const FString& FileName, FXMLFileBytes& OutBytes, FXMLErrorScope& Scope);
// Parses bytes as a document without network access, entity substitution or DTD loading; null
// (and the error in the scope) when they are not a well-formed namespace-correct document, when
// they hold a document type declaration (definition documents declare no entities).
_xmlDoc* XMLParseDocumentBytes(const FXMLFileBytes& Bytes, const FString& FileName, FXMLErrorScope& Scope);

class PANDREL_API XMLDocument
{
public:
    DECLARE_GMALLOC_NEW

    explicit XMLDocument(const FString& FileName);
    virtual ~XMLDocument();
    XMLDocument(const XMLDocument&) = delete;
    XMLDocument& operator=(const XMLDocument&) = delete;

    // Frees the DOM; wrappers of its nodes must not be used afterwards.
    virtual void Destroy();

    // Parses the file and, with a schema collection, validates it. A failure is reported with
    // file, line and reason, and leaves the document without a DOM. OutBytes, when given, takes
    // the bytes read on success.
    UBOOL Load(const FString& FileName, XMLLoadErrorInfo& Error, XMLSchemaCollection* Schemas,
               FXMLFileBytes* OutBytes = nullptr);
    // Hands the parsed DOM to the caller, who frees it; the document is left without one.
    _xmlDoc* ReleaseDocument();
    // Stands for a DOM parsed before from SourceBytes bytes and kept by someone else, read-only:
    // the document copies it the first time its DOM is asked for.
    void ShareParsed(std::shared_ptr<const _xmlDoc> Document, INT SourceBytes);
    FString GetFileName() const { return m_strFileName; }
    // The document element of that name in the UI namespace (cached per name), or null.
    XMLNode* GetRootNode(const FString& RootName);
    // Sets the value of the attribute or text node that the XPath (prefix "a" for UI elements)
    // selects first; 0 when it selects nothing, something else, or does not compile. Evaluation
    // stops (reported, 0) past a number of steps that grows linearly with the document's size.
    UBOOL SetXPathValue(const FString& XPath, const FString& Value);
    // The DOM itself, for readers that need more than the node wrappers (such as the header comment).
    _xmlDoc* GetInterfacePtr() const { return OwnDocument(); }

private:
    _xmlDoc* OwnDocument() const;

    mutable _xmlDoc* m_pDocument = nullptr;
    // A DOM shared with its keeper until it is first asked for.
    mutable std::shared_ptr<const _xmlDoc> m_pSharedDocument;
    XMLNode* m_pRootNode = nullptr;
    FString m_strRootName;
    FString m_strFileName;
    // The most evaluation steps one XPath may take on this document.
    SQWORD m_XPathStepLimit = 0;
};
