// XMLSchemaCollection: the compiled UI schema ("Schema.xsd") that validates the definition
// documents, and the walker that describes an element's complex type to the UI editor as a tree
// of plain records (XMLSchemaComplexType, XMLSchemaAttribute).
#pragma once

#include "Core.h"
#include "Binding/Package.h"

#include <memory>

struct _xmlDoc;
struct _xmlNode;
struct _xmlSchema;
struct FXMLFileBytes;
class FXMLErrorScope;

// One attribute of a complex type: its kind, default, use and restriction.
class PANDREL_API XMLSchemaAttribute
{
public:
    DECLARE_GMALLOC_NEW

    enum EType : INT
    {
        TYPE_Boolean = 1,
        TYPE_Integer = 2,
        TYPE_String = 3,
    };
    enum ERestriction : INT
    {
        RESTRICTION_None = 0,
        RESTRICTION_Range = 1,
        RESTRICTION_Enumeration = 2,
    };

    void SetAttribute(const FString& Name, INT Type, INT Required, const FString& DefaultValue);
    // Range (1): the bounds; any other type: a copy of the words.
    void SetAttributeRestriction(INT RestrictionType, INT MinInclusive, INT MaxInclusive, const TArray<FString>& Strings);
    // Bounds to 0 and no words; the restriction type stays.
    void ClearRestriction();
    void Clear() { ClearRestriction(); }

    FString GetAttributeName() const { return m_strName; }
    INT GetAttributeType() const { return m_iType; }
    INT GetRequired() const { return m_iRequired; }
    FString GetDefaultValue() const { return m_strDefaultValue; }
    INT GetAttributeRestrictionType() const { return m_iRestrictionType; }
    TArray<FString>& GetAttributeRestrictionStringList() { return m_RestrictionStrings; }
    INT GetMinInclusive() const { return m_iMinInclusive; }
    INT GetMaxInclusive() const { return m_iMaxInclusive; }

private:
    FString m_strName;
    INT m_iType = 0;
    INT m_iRequired = 0;
    FString m_strDefaultValue;
    INT m_iRestrictionType = RESTRICTION_None;
    TArray<FString> m_RestrictionStrings;
    INT m_iMinInclusive = 0;
    INT m_iMaxInclusive = 0;
};

// The complex type of one element: its attributes and its complex-typed child elements. The root
// of a tree keeps every record of the tree by element name and owns them all.
class PANDREL_API XMLSchemaComplexType
{
public:
    DECLARE_GMALLOC_NEW

    XMLSchemaComplexType() = default;
    ~XMLSchemaComplexType();
    XMLSchemaComplexType(const XMLSchemaComplexType&) = delete;
    XMLSchemaComplexType& operator=(const XMLSchemaComplexType&) = delete;

    void SetComplexTypeName(const FString& Name) { m_strName = Name; }
    FString GetComplexTypeName() const { return m_strName; }
    void SetOccurs(INT MinOccurs, INT MaxOccurs);
    void GetOccurs(INT& OutMinOccurs, INT& OutMaxOccurs) const;
    void SetHaveChoiceElements(INT bHave) { m_iHaveChoiceElements = bHave; }
    INT GetHaveChoiceElements() const { return m_iHaveChoiceElements; }
    // Marks the record as a root, whatever the argument.
    void SetRoot(INT bRoot);
    INT GetRoot() const { return m_iRoot; }
    TArray<XMLSchemaAttribute*>& GetAttributeList() { return m_Attributes; }
    TArray<XMLSchemaComplexType*>& GetChildComplexTypeList() { return m_ChildComplexTypes; }
    void AddChildComplexType(XMLSchemaComplexType* Child);
    XMLSchemaComplexType* FindComplexTypeMap(const FString& Name) const;
    void AddComplexTypeMap(const FString& Name, XMLSchemaComplexType* ComplexType);
    // Deletes every record of the map but this one and every attribute record; forgets the children.
    void Clear();

private:
    FString m_strName;
    INT m_iMinOccurs = 0;
    INT m_iMaxOccurs = 0;
    INT m_iHaveChoiceElements = 0;
    INT m_iRoot = 0;
    TArray<XMLSchemaComplexType*> m_ChildComplexTypes;
    TArray<XMLSchemaAttribute*> m_Attributes;
    TMap<FString, XMLSchemaComplexType*> m_ComplexTypeMap;
};

class PANDREL_API XMLSchemaCollection
{
public:
    DECLARE_GMALLOC_NEW

    XMLSchemaCollection() = default;
    virtual ~XMLSchemaCollection();
    XMLSchemaCollection(const XMLSchemaCollection&) = delete;
    XMLSchemaCollection& operator=(const XMLSchemaCollection&) = delete;

    virtual void Destroy();

    // Parses and compiles the schema file; its target namespace must be the UI namespace.
    // A schema that does not compile is reported with file, line and reason and gives 0.
    // The same file with the same contents as the last one compiled reuses its compiled form.
    UBOOL Load(const FString& Path);
    // As Load, from the file's bytes already read and parsed into Document, which the collection
    // takes (and frees when the schema does not compile).
    UBOOL LoadParsed(const FString& Path, FXMLFileBytes&& Bytes, _xmlDoc* Document);
    // Takes the compiled form of the last schema compiled when the file still holds the bytes it
    // was compiled from; gives 0, reporting nothing, otherwise.
    UBOOL LoadIfCompiled(const FString& Path);
    // The document the schema was compiled from (read-only, kept while the holder keeps it) and
    // its size in bytes; null before a successful load.
    std::shared_ptr<const _xmlDoc> GetSharedDocument() const;
    INT GetDocumentBytes() const;
    // The compiled schema that documents are validated against; null before a successful Load.
    _xmlSchema* GetInterfacePtr() const;
    // The record tree of the complex type named after the element ("%sType"), or null.
    XMLSchemaComplexType* GetComplexType(const FString& ElementName);
    XMLSchemaComplexType* CreateNewComplexType(_xmlNode* ComplexType, const FString& Name, XMLSchemaComplexType* Root,
                                               INT MinOccurs, INT MaxOccurs);
    void GetAttributes(_xmlNode* ComplexType, TArray<XMLSchemaAttribute*>* List);

private:
    XMLSchemaComplexType* CreateComplexTypeAtDepth(_xmlNode* ComplexType, const FString& Name, XMLSchemaComplexType* Root,
                                                   INT MinOccurs, INT MaxOccurs, INT Depth);
    void AddChildElements(_xmlNode* Model, XMLSchemaComplexType* Record, XMLSchemaComplexType* Root, INT Depth);

    struct FCompiled;
    static std::shared_ptr<const FCompiled>& LastCompiled();
    static UBOOL HasOtherSchemaFiles(_xmlDoc* Document);
    UBOOL ReuseCompiled(const FString& Path, const FXMLFileBytes& Bytes);
    // Checks the parsed schema's namespace and compiles it, reporting the scope's first error.
    UBOOL Compile(const FString& Path, FXMLFileBytes&& Bytes, _xmlDoc* Document, FXMLErrorScope& Scope);

    // Shared with the collections loaded from the same file and with the process's last-compiled
    // record, and never changed: validation and the type walker only read it.
    std::shared_ptr<const FCompiled> m_pCompiled;
};
