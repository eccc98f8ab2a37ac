/*
 * Compiles an XSD through libxml2, keeps the compiled schema together with its document, and turns
 * complex types of that document into records of attributes and child elements. Loading first
 * drops the held schema, then takes over the last compiled one if path and bytes match, or goes
 * through Compile. GetComplexType then works on the document tree, not on the compiled schema: it
 * finds the type and recurses through CreateComplexTypeAtDepth and AddChildElements, while the
 * helpers at the top resolve references, types and facets. The records made by one such call hang
 * on the root record, whose name map owns them.
 */
#include "Loader/XMLSchemaCollection.h"

#include "Loader/XMLDocument.h"
#include "Loader/XMLManager.h"
#include "Loader/XMLUIManager.h"
#include "Window/ReadNesting.h"

#include <libxml/tree.h>
#include <libxml/xmlschemas.h>

#include <cstring>
#include <string>

namespace
{
constexpr const char* XSD_NAMESPACE = "http://www.w3.org/2001/XMLSchema";

// Compares the namespace by URI, so the prefix a schema uses does not matter. Null, text and
// comment nodes and elements without a namespace give false, which lets callers walk raw sibling
// lists and pass on a null node unchecked.
UBOOL IsXsd(const xmlNode* Node, const char* LocalName)
{
    return Node && Node->type == XML_ELEMENT_NODE && Node->ns &&
           std::strcmp(reinterpret_cast<const char*>(Node->ns->href), XSD_NAMESPACE) == 0 &&
           std::strcmp(reinterpret_cast<const char*>(Node->name), LocalName) == 0;
}

// A missing attribute and an empty one both come back as an empty string. Where the difference
// counts, xmlHasProp has to be asked, as AttributeDefault does.
std::string Property(xmlNode* Node, const char* Name)
{
    // libxml2 returns a copy that the caller must free, so the text is taken into Result before
    // the copy is released.
    xmlChar* Value = xmlGetNoNsProp(Node, BAD_CAST Name);
    std::string Result = Value ? reinterpret_cast<const char*>(Value) : "";
    xmlFree(Value);
    return Result;
}

// Looks at direct children only and returns the first match. Node itself must not be null.
xmlNode* FirstXsdChild(xmlNode* Node, const char* LocalName)
{
    for (xmlNode* Child = Node->children; Child; Child = Child->next)
    {
        if (IsXsd(Child, LocalName))
            return Child;
    }
    return nullptr;
}

// A QName of the schema resolved against the declarations in scope at Node.
struct FQName
{
    std::string Namespace;
    std::string LocalName;
};

// With xs bound to the XSD namespace, "xs:string" gives that namespace and "string". A name
// without a colon is looked up with a null prefix, which means the default namespace in scope. A
// prefix that is not declared leaves Namespace empty and still yields the local name.
FQName ResolveQName(xmlNode* Node, const std::string& QName)
{
    const SIZE_T Colon = QName.find(':');
    const std::string Prefix = Colon == std::string::npos ? "" : QName.substr(0, Colon);
    const xmlNs* Ns = xmlSearchNs(Node->doc, Node, Prefix.empty() ? nullptr : BAD_CAST Prefix.c_str());
    return {Ns ? reinterpret_cast<const char*>(Ns->href) : "", Colon == std::string::npos ? QName : QName.substr(Colon + 1)};
}

// The top-level declaration of that kind ("complexType", "simpleType", "element") and name.
xmlNode* FindGlobal(xmlNode* Any, const char* Kind, const std::string& Name)
{
    // Any serves only to reach the document; the search runs over the children of its root
    // element, so nested declarations are not found. The name is compared without a namespace.
    for (xmlNode* Child = xmlDocGetRootElement(Any->doc)->children; Child; Child = Child->next)
    {
        if (IsXsd(Child, Kind) && Property(Child, "name") == Name)
            return Child;
    }
    return nullptr;
}

// The type a declaration gives its element or attribute: a built-in type by name (Definition
// null), or the xs:complexType / xs:simpleType node that defines it (named or anonymous).
struct FDeclaredType
{
    // Empty for an anonymous type, whose Definition is then the inline node.
    std::string Name;
    xmlNode* Definition = nullptr;

    // Holds for a built-in type too: IsXsd answers false for the null Definition.
    UBOOL IsComplex() const { return IsXsd(Definition, "complexType"); }
    UBOOL IsSimpleDefinition() const { return IsXsd(Definition, "simpleType"); }
};

// The "type" attribute wins, then an inline complexType, then an inline simpleType, and last
// ImplicitType. Callers pass "anyType" for elements and "anySimpleType" for attributes;
// AttributeKind does not know the latter, so an attribute without any type ends up left out by
// GetAttributes.
FDeclaredType DeclaredType(xmlNode* Declaration, const char* ImplicitType)
{
    const std::string TypeName = Property(Declaration, "type");
    if (TypeName.empty())
    {
        if (xmlNode* Anonymous = FirstXsdChild(Declaration, "complexType"))
            return {"", Anonymous};
        if (xmlNode* Anonymous = FirstXsdChild(Declaration, "simpleType"))
            return {"", Anonymous};
        return {ImplicitType, nullptr};
    }
    const FQName Type = ResolveQName(Declaration, TypeName);
    if (Type.Namespace == XSD_NAMESPACE)
        return {Type.LocalName, nullptr};
    // Simple and complex types share one set of names in XSD, so in a valid schema at most one of
    // the two lookups can succeed.
    xmlNode* Definition = FindGlobal(Declaration, "complexType", Type.LocalName);
    return {Type.LocalName, Definition ? Definition : FindGlobal(Declaration, "simpleType", Type.LocalName)};
}

// An element particle: its own declaration, or the top-level one its "ref" names.
xmlNode* ElementDeclaration(xmlNode* Particle)
{
    const std::string Ref = Property(Particle, "ref");
    // Null when the reference names no top-level element. Name and type have to be read from the
    // result, but the occurrence limits from the particle, because those belong to the place of
    // use.
    return Ref.empty() ? Particle : FindGlobal(Particle, "element", ResolveQName(Particle, Ref).LocalName);
}

// An attribute use: its own declaration, or the top-level one its "ref" names (null when the
// schema has none of that name).
xmlNode* AttributeDeclaration(xmlNode* Use)
{
    const std::string Ref = Property(Use, "ref");
    return Ref.empty() ? Use : FindGlobal(Use, "attribute", ResolveQName(Use, Ref).LocalName);
}

// The default of an attribute use: its own, else that of the declaration it refers to.
std::string AttributeDefault(xmlNode* Use, xmlNode* Declaration)
{
    // The presence test matters: default="" on the use is a value of its own and overrides the
    // declaration's default, though Property would read it like a missing one.
    return xmlHasProp(Use, BAD_CAST "default") ? Property(Use, "default") : Property(Declaration, "default");
}

// Reads minOccurs or maxOccurs. An absent attribute counts as 1, the XSD default, "unbounded"
// becomes -1, and "3" becomes 3.
INT Occurs(xmlNode* Particle, const char* Name)
{
    const std::string Value = Property(Particle, Name);
    if (Value.empty())
        return 1;
    return Value == "unbounded" ? -1 : appAtoi(*FString::FromUtf8(Value));
}

// The sequence or choice that holds a complex type's child elements, or null.
xmlNode* ContentModel(xmlNode* ComplexType)
{
    // The first child that settles the content decides, and others such as an annotation are
    // passed over. A type built by complexContent gives null here, so it gets attributes from its
    // extension but no child records.
    for (xmlNode* Child = ComplexType->children; Child; Child = Child->next)
    {
        if (IsXsd(Child, "sequence") || IsXsd(Child, "choice"))
            return Child;
        if (IsXsd(Child, "all") || IsXsd(Child, "group") || IsXsd(Child, "simpleContent") || IsXsd(Child, "complexContent"))
            return nullptr;
    }
    return nullptr;
}

// Empty when the restriction lacks the facet. Only the first facet of that name is read, which
// suits facets that occur once; enumerations are walked separately.
FString FacetValue(xmlNode* Restriction, const char* Facet)
{
    xmlNode* Node = FirstXsdChild(Restriction, Facet);
    return Node ? FString::FromUtf8(Property(Node, "value")) : FString();
}

// The xs:attribute nodes (declarations or references) held by Holder (a complex type, an
// extension or an attribute group) in schema order, an attribute group's in the place of its
// reference. Groups cannot refer to each other in a loop: such a schema does not compile.
void CollectHeldAttributes(xmlNode* Holder, TArray<xmlNode*>& Out)
{
    for (xmlNode* Child = Holder->children; Child; Child = Child->next)
    {
        if (IsXsd(Child, "attribute"))
            Out.AddItem(Child);
        if (!IsXsd(Child, "attributeGroup"))
            continue;
        // A group without "ref" has nothing to look up and adds nothing, and neither does a
        // reference that names no top-level group.
        const std::string Ref = Property(Child, "ref");
        // Recursing at this point keeps the order: attribute a, a group of b and c, then attribute
        // d gives a, b, c, d.
        if (xmlNode* Group = Ref.empty() ? nullptr : FindGlobal(Child, "attributeGroup", ResolveQName(Child, Ref).LocalName))
            CollectHeldAttributes(Group, Out);
    }
}

// The attribute declarations of a complex type in schema order: for a type built by
// complexContent/extension, those of its base type (and of the base's own bases) first, then its
// own. A chain of bases deeper than Limit (a loop among them) stops there.
void CollectAttributeDeclarations(xmlNode* ComplexType, TArray<xmlNode*>& Out, INT Limit)
{
    // Picks up attributes held directly by the type. A type with complexContent holds its own
    // inside the extension instead, so they are added further down, after those of the base.
    CollectHeldAttributes(ComplexType, Out);
    for (xmlNode* Child = ComplexType->children; Child; Child = Child->next)
    {
        if (!IsXsd(Child, "complexContent"))
            continue;
        xmlNode* Extension = FirstXsdChild(Child, "extension");
        if (!Extension)
            continue;
        const FQName Base = ResolveQName(Extension, Property(Extension, "base"));
        // A base from the XSD namespace itself, such as xs:anyType, has no node in this document
        // to search for.
        xmlNode* BaseType = Base.Namespace == XSD_NAMESPACE ? nullptr : FindGlobal(Extension, "complexType", Base.LocalName);
        // Limit falls by one for each base. At 0 the base is no longer followed, but the
        // extension's own attributes are still added below, so a loop of bases ends with a finite
        // list.
        if (BaseType && Limit > 0)
            CollectAttributeDeclarations(BaseType, Out, Limit - 1);
        CollectHeldAttributes(Extension, Out);
    }
}

// Kind and restriction of an attribute type; type 0 when the kind is none the records know.
struct FAttributeKind
{
    INT Type = 0;
    INT Restriction = XMLSchemaAttribute::RESTRICTION_None;
    INT MinInclusive = 0;
    INT MaxInclusive = 0;
    TArray<FString> Words;
};

// Only one level of restriction is read: the base must itself be string, integer or int. A
// restriction of some other base, or a type made as a list or union, keeps Type 0.
FAttributeKind KindFromRestriction(xmlNode* SimpleType)
{
    FAttributeKind Kind;
    xmlNode* Restriction = FirstXsdChild(SimpleType, "restriction");
    if (!Restriction)
        return Kind;
    const FString Base = FString::FromUtf8(ResolveQName(Restriction, Property(Restriction, "base")).LocalName);
    if (Base == TEXT("string"))
    {
        Kind.Type = XMLSchemaAttribute::TYPE_String;
        Kind.Restriction = XMLSchemaAttribute::RESTRICTION_Enumeration;
        // Enumeration facets repeat, so each child is visited; a string type allowing "Left" and
        // "Right" gives Words with these two in schema order.
        for (xmlNode* Facet = Restriction->children; Facet; Facet = Facet->next)
        {
            if (IsXsd(Facet, "enumeration"))
                Kind.Words.AddItem(FString::FromUtf8(Property(Facet, "value")));
        }
    }
    else if (Base == TEXT("integer") || Base == TEXT("int"))
    {
        Kind.Type = XMLSchemaAttribute::TYPE_Integer;
        Kind.Restriction = XMLSchemaAttribute::RESTRICTION_Range;
        Kind.MinInclusive = appAtoi(*FacetValue(Restriction, "minInclusive"));
        Kind.MaxInclusive = appAtoi(*FacetValue(Restriction, "maxInclusive"));
    }
    return Kind;
}

// The names of built-in types are tried before the definition. An anonymous type has an empty name
// and so falls through to its simpleType node. Whatever matches nothing, such as "float", keeps
// Type 0, which makes GetAttributes leave the attribute out.
FAttributeKind AttributeKind(const FDeclaredType& Type)
{
    const FString Name = FString::FromUtf8(Type.Name);
    FAttributeKind Kind;
    if (Name == TEXT("boolean"))
        Kind.Type = XMLSchemaAttribute::TYPE_Boolean;
    else if (Name == TEXT("int") || Name == TEXT("integer"))
        Kind.Type = XMLSchemaAttribute::TYPE_Integer;
    else if (Name == TEXT("string") || Name == TEXT("anyType"))
        Kind.Type = XMLSchemaAttribute::TYPE_String;
    else if (Type.IsSimpleDefinition())
        Kind = KindFromRestriction(Type.Definition);
    return Kind;
}
}

void XMLSchemaAttribute::SetAttribute(const FString& Name, INT Type, INT Required, const FString& DefaultValue)
{
    m_strName = Name;
    m_iType = Type;
    m_iRequired = Required;
    m_strDefaultValue = DefaultValue;
}

// Clears first so that the bounds or words of an earlier restriction do not survive a change of
// kind. Only the values that belong to the new kind are stored: bounds for a range, and the
// strings for any other kind.
void XMLSchemaAttribute::SetAttributeRestriction(INT RestrictionType, INT MinInclusive, INT MaxInclusive,
                                                 const TArray<FString>& Strings)
{
    ClearRestriction();
    m_iRestrictionType = RestrictionType;
    if (RestrictionType == RESTRICTION_Range)
    {
        m_iMinInclusive = MinInclusive;
        m_iMaxInclusive = MaxInclusive;
    }
    else
    {
        m_RestrictionStrings = Strings;
    }
}

// Resets the values but not the kind of restriction; SetAttributeRestriction sets the kind right
// after calling this.
void XMLSchemaAttribute::ClearRestriction()
{
    m_iMinInclusive = 0;
    m_iMaxInclusive = 0;
    m_RestrictionStrings.Empty();
}

XMLSchemaComplexType::~XMLSchemaComplexType()
{
    Clear();
}

// A MaxOccurs of -1 stands for "unbounded", as Occurs returns it. A record made by GetComplexType
// carries -99 in both, since it comes from a type looked up by name and not from an element
// particle.
void XMLSchemaComplexType::SetOccurs(INT MinOccurs, INT MaxOccurs)
{
    m_iMinOccurs = MinOccurs;
    m_iMaxOccurs = MaxOccurs;
}

void XMLSchemaComplexType::GetOccurs(INT& OutMinOccurs, INT& OutMaxOccurs) const
{
    OutMinOccurs = m_iMinOccurs;
    OutMaxOccurs = m_iMaxOccurs;
}

void XMLSchemaComplexType::SetRoot(INT)
{
    m_iRoot = 1;
}

// Keeps a plain pointer and does not own the child: deletion goes through the root's name map. The
// same record may therefore stand in several child lists, or in its own when a type contains
// itself. Null is ignored.
void XMLSchemaComplexType::AddChildComplexType(XMLSchemaComplexType* Child)
{
    if (Child)
        m_ChildComplexTypes.AddItem(Child);
}

XMLSchemaComplexType* XMLSchemaComplexType::FindComplexTypeMap(const FString& Name) const
{
    return m_ComplexTypeMap.FindRef(Name);
}

// The map takes ownership of the record, as Clear deletes its values. CreateComplexTypeAtDepth
// looks a name up before adding it, so no live record is replaced.
void XMLSchemaComplexType::AddComplexTypeMap(const FString& Name, XMLSchemaComplexType* ComplexType)
{
    m_ComplexTypeMap.Set(Name, ComplexType);
}

// Only the root has a filled map, so deleting the root deletes the whole tree, while Clear on any
// other record frees just its attributes.
void XMLSchemaComplexType::Clear()
{
    for (auto& Pair : m_ComplexTypeMap)
    {
        if (Pair.Value != this)
            delete Pair.Value;
    }
    m_ComplexTypeMap.Empty();
    // These pointers name records that the map owned, so the list is emptied without deleting.
    m_ChildComplexTypes.Empty();
    for (XMLSchemaAttribute* Attribute : m_Attributes)
        delete Attribute;
    m_Attributes.Empty();
}

// A compiled schema with the document it was compiled from, and the file and bytes it was read from.
struct XMLSchemaCollection::FCompiled
{
    // Path and Bytes are the key by which a later load recognises the schema and skips compiling.
    FString Path;
    FXMLFileBytes Bytes;
    xmlDocPtr Document = nullptr;
    xmlSchemaPtr Schema = nullptr;

    FCompiled(const FString& InPath, FXMLFileBytes&& InBytes, xmlDocPtr InDocument, xmlSchemaPtr InSchema)
        : Path(InPath), Bytes(std::move(InBytes)), Document(InDocument), Schema(InSchema)
    {
    }
    ~FCompiled()
    {
        // The components of a compiled schema point into the document tree, so the schema is freed
        // first and the document has to live as long as it does.
        xmlSchemaFree(Schema);
        xmlFreeDoc(Document);
    }
    // A copy would free the same schema and document twice.
    FCompiled(const FCompiled&) = delete;
    FCompiled& operator=(const FCompiled&) = delete;

    UBOOL IsReadFrom(const FString& OtherPath, const FXMLFileBytes& OtherBytes) const
    {
        // The sizes are compared first so that memcmp does not read past the end of the shorter
        // buffer.
        return Path.Equals(OtherPath) && Bytes.Num == OtherBytes.Num &&
               std::memcmp(Bytes.Data.get(), OtherBytes.Data.get(), Bytes.Num) == 0;
    }
};

// The conversion loads the same schema on every run, and compiling it is a large part of a small
// interface's load. Never destroyed: libxml2 may be cleaned up before static destructors run.
std::shared_ptr<const XMLSchemaCollection::FCompiled>& XMLSchemaCollection::LastCompiled()
{
    // There is one slot, empty at first. Replacing its content frees the earlier schema once no
    // collection or shared document holds it any more.
    static auto* Last = new std::shared_ptr<const FCompiled>();
    return *Last;
}

// Whether compiling the schema reads other files, which may change while this one does not.
UBOOL XMLSchemaCollection::HasOtherSchemaFiles(_xmlDoc* Document)
{
    // The document must have a root element. Compile asks only after the schema has compiled,
    // which guarantees one.
    for (xmlNode* Child = xmlDocGetRootElement(Document)->children; Child; Child = Child->next)
    {
        if (IsXsd(Child, "include") || IsXsd(Child, "import") || IsXsd(Child, "redefine"))
            return 1;
    }
    return 0;
}

XMLSchemaCollection::~XMLSchemaCollection()
{
    Destroy();
}

void XMLSchemaCollection::Destroy()
{
    // Gives up only this collection's share. The schema itself lives on while LastCompiled,
    // another collection or a document from GetSharedDocument holds it.
    m_pCompiled.reset();
}

_xmlSchema* XMLSchemaCollection::GetInterfacePtr() const
{
    // The pointer is borrowed: it can go stale once this collection is destroyed or loads again.
    return m_pCompiled ? m_pCompiled->Schema : nullptr;
}

UBOOL XMLSchemaCollection::Load(const FString& Path)
{
    guard(XMLSchemaCollection::Load);
    // Dropping the old schema up front means a failed load leaves the collection empty and not
    // with the previous schema.
    Destroy();
    FXMLErrorScope Scope;
    FXMLFileBytes Bytes;
    const UBOOL bRead = XMLReadDocumentBytes(Path, Bytes, Scope);
    // The file is read in any case, because its bytes decide whether the compiled schema still
    // fits. Only parsing and compiling are saved.
    if (bRead && ReuseCompiled(Path, Bytes))
        return 1;
    // Compile is entered with a null document too when reading or parsing failed, as it is the
    // place that prints the error and returns 0.
    xmlDocPtr Document = bRead ? XMLParseDocumentBytes(Bytes, Path, Scope) : nullptr;
    return Compile(Path, std::move(Bytes), Document, Scope);
    unguard;
}

// Takes ownership of Document whether or not it compiles. Bytes must be what Document was parsed
// from, because they become the key for later reuse.
UBOOL XMLSchemaCollection::LoadParsed(const FString& Path, FXMLFileBytes&& Bytes, _xmlDoc* Document)
{
    guard(XMLSchemaCollection::LoadParsed);
    Destroy();
    FXMLErrorScope Scope;
    return Compile(Path, std::move(Bytes), Document, Scope);
    unguard;
}

UBOOL XMLSchemaCollection::Compile(const FString& Path, FXMLFileBytes&& Bytes, _xmlDoc* Document, FXMLErrorScope& Scope)
{
    xmlNodePtr Root = Document ? xmlDocGetRootElement(Document) : nullptr;
    // Checked before compiling, so that a well-formed schema meant for something else is reported
    // as such, with the line of its root element.
    if (Root && !(IsXsd(Root, "schema") && Property(Root, "targetNamespace") == XML_UI_NAMESPACE))
        Scope.AddError(Path, static_cast<INT>(xmlGetLineNo(Root)),
                       FString::Printf(TEXT("the schema's target namespace is not %s"), *FString::FromUtf8(XML_UI_NAMESPACE)));
    xmlSchemaPtr Schema = nullptr;
    if (!Scope.HasError())
    {
        xmlSchemaParserCtxtPtr Parser = xmlSchemaNewDocParserCtxt(Document);
        Schema = Parser ? xmlSchemaParse(Parser) : nullptr;
        // The parser context is needed only while compiling and goes in either case; libxml2
        // accepts null here.
        xmlSchemaFreeParserCtxt(Parser);
        if (!Schema)
            Scope.AddError(Path, 0, TEXT("the schema does not compile"));
    }
    // An error in the Scope fails the load even if a schema was returned, so both pointers are
    // freed here; either may be null, which libxml2 allows. From this branch on nobody owns them.
    if (Scope.HasError())
    {
        xmlSchemaFree(Schema);
        xmlFreeDoc(Document);
        const XMLLoadErrorInfo& Error = Scope.GetFirstError();
        // An error that names no file is reported under the path being loaded.
        XMLUIManager::GetObj()->PrintErrorMsg(TEXT("XMLSchemaCollection:failed to load schema!! File=%s Line=%d Reason=%s!!"),
                         Error.File.IsEmpty() ? *Path : *Error.File, Error.Line, *Error.Reason);
        return 0;
    }
    // From here FCompiled owns the document and the schema and frees both.
    m_pCompiled = std::make_shared<const FCompiled>(Path, std::move(Bytes), Document, Schema);
    // The key covers the bytes of this one file. A schema that pulls in others could match while
    // one of those has changed, so it is not offered for reuse.
    if (!HasOtherSchemaFiles(Document))
        LastCompiled() = m_pCompiled;
    return 1;
}

UBOOL XMLSchemaCollection::ReuseCompiled(const FString& Path, const FXMLFileBytes& Bytes)
{
    const std::shared_ptr<const FCompiled>& Last = LastCompiled();
    // On a mismatch m_pCompiled is left as it is; the callers have already emptied it.
    if (!Last || !Last->IsReadFrom(Path, Bytes))
        return 0;
    m_pCompiled = Last;
    return 1;
}

// Succeeds only through reuse and never parses or compiles. When it returns 0 the collection is
// empty, and a full Load is needed to fill it.
UBOOL XMLSchemaCollection::LoadIfCompiled(const FString& Path)
{
    Destroy();
    if (!LastCompiled())
        return 0;
    FXMLErrorScope Scope;
    FXMLFileBytes Bytes;
    return XMLReadDocumentBytes(Path, Bytes, Scope) && ReuseCompiled(Path, Bytes);
}

std::shared_ptr<const _xmlDoc> XMLSchemaCollection::GetSharedDocument() const
{
    if (!m_pCompiled)
        return nullptr;
    // The aliasing constructor points at the document but counts as a holder of the whole
    // FCompiled, so the tree stays valid after this collection is destroyed or loads another
    // schema.
    return std::shared_ptr<const _xmlDoc>(m_pCompiled, m_pCompiled->Document);
}

INT XMLSchemaCollection::GetDocumentBytes() const
{
    return m_pCompiled ? m_pCompiled->Bytes.Num : 0;
}

// Looks for the top-level complexType named after the element plus "Type", so "Button" finds
// "ButtonType". Null when no schema is loaded or no such type exists. The record is built anew on
// each call and belongs to the caller; deleting it deletes the tree below it.
XMLSchemaComplexType* XMLSchemaCollection::GetComplexType(const FString& ElementName)
{
    guard(XMLSchemaCollection::GetComplexType);
    if (ElementName.IsEmpty() || !m_pCompiled)
        return nullptr;
    const FString TypeName = ElementName + TEXT("Type");
    for (xmlNode* Type = xmlDocGetRootElement(m_pCompiled->Document)->children; Type; Type = Type->next)
    {
        if (!IsXsd(Type, "complexType") && !IsXsd(Type, "simpleType"))
            continue;
        if (FString::FromUtf8(Property(Type, "name")) == TypeName && IsXsd(Type, "complexType"))
            return CreateNewComplexType(Type, ElementName, nullptr, -99, -99);
    }
    return nullptr;
    unguard;
}

XMLSchemaComplexType* XMLSchemaCollection::CreateNewComplexType(_xmlNode* ComplexType, const FString& Name,
                                                                 XMLSchemaComplexType* Root, INT MinOccurs, INT MaxOccurs)
{
    guard(XMLSchemaCollection::CreateNewComplexType);
    return CreateComplexTypeAtDepth(ComplexType, Name, Root, MinOccurs, MaxOccurs, 0);
    unguard;
}

// Root is null only for the first record, which then becomes the root for the calls below it.
// ComplexType may be null; the record then has a name and limits but no attributes or children.
XMLSchemaComplexType* XMLSchemaCollection::CreateComplexTypeAtDepth(_xmlNode* ComplexType, const FString& Name,
                                                                     XMLSchemaComplexType* Root, INT MinOccurs,
                                                                     INT MaxOccurs, INT Depth)
{
    if (Root)
    {
        // Records are kept by element name, one for each name within a root. A repeated name gets
        // the record made at its first use, with the limits of that use.
        if (XMLSchemaComplexType* Existing = Root->FindComplexTypeMap(Name))
            return Existing;
    }
    XMLSchemaComplexType* Record = new XMLSchemaComplexType();
    if (!Root)
    {
        Record->SetRoot(1);
        Root = Record;
    }
    Record->SetComplexTypeName(Name);
    GetAttributes(ComplexType, &Record->GetAttributeList());
    Record->SetOccurs(MinOccurs, MaxOccurs);
    // Entered before the children are built, so that an element nested inside itself finds this
    // record instead of recursing until the depth limit.
    Root->AddComplexTypeMap(Name, Record);

    xmlNode* Model = ComplexType ? ContentModel(ComplexType) : nullptr;
    if (!Model)
        return Record;
    // The record tree is built by recursion: a schema whose chain of distinct types runs deeper
    // than any reader follows would take it past the stack, so the tree is cut there (reported).
    if (Depth >= GMaxReadNesting)
    {
        XMLUIManager::GetObj()->PrintErrorMsg(TEXT("XMLSchemaCollection:complex types nest deeper than %d levels(%s)!!"), GMaxReadNesting, *Name);
        return Record;
    }
    AddChildElements(Model, Record, Root, Depth);
    return Record;
}

void XMLSchemaCollection::AddChildElements(_xmlNode* Model, XMLSchemaComplexType* Record, XMLSchemaComplexType* Root, INT Depth)
{
    // The flag stays set only if the model is a choice and each complex child in it occurs exactly
    // once. A choice of one child with 1 and 1 and another with 0 and "unbounded" ends with 0,
    // because the second clears it.
    INT bHaveChoiceElements = IsXsd(Model, "choice");
    for (xmlNode* Particle = Model->children; Particle; Particle = Particle->next)
    {
        if (!IsXsd(Particle, "element"))
            continue;
        xmlNode* Declaration = ElementDeclaration(Particle);
        if (!Declaration)
            continue;
        const FDeclaredType Type = DeclaredType(Declaration, "anyType");
        // Elements of a built-in or simple type get no record and, being skipped before the limits
        // are read, have no say in the choice flag.
        if (!Type.IsComplex())
            continue;
        const INT MinOccurs = Occurs(Particle, "minOccurs");
        const INT MaxOccurs = Occurs(Particle, "maxOccurs");
        if (MinOccurs != 1 || MaxOccurs != 1)
            bHaveChoiceElements = 0;
        // The name comes from the declaration, since a particle that uses "ref" has no name of its
        // own.
        const FString ElementName = FString::FromUtf8(Property(Declaration, "name"));
        Record->AddChildComplexType(
            CreateComplexTypeAtDepth(Type.Definition, ElementName, Root, MinOccurs, MaxOccurs, Depth + 1));
    }
    Record->SetHaveChoiceElements(bHaveChoiceElements);
}

void XMLSchemaCollection::GetAttributes(_xmlNode* ComplexType, TArray<XMLSchemaAttribute*>* List)
{
    guard(XMLSchemaCollection::GetAttributes);
    if (!ComplexType || !List)
        return;
    // The list owns its attributes, so a refill deletes the old ones before emptying it.
    for (XMLSchemaAttribute* Attribute : *List)
        delete Attribute;
    List->Empty();
    TArray<xmlNode*> Uses;
    CollectAttributeDeclarations(ComplexType, Uses, GMaxReadNesting);
    for (xmlNode* Use : Uses)
    {
        xmlNode* Declaration = AttributeDeclaration(Use);
        if (!Declaration)
            continue;
        const FAttributeKind Kind = AttributeKind(DeclaredType(Declaration, "anySimpleType"));
        if (Kind.Type == 0)
            continue;
        XMLSchemaAttribute* Attribute = new XMLSchemaAttribute();
        // Name and type come from the declaration and "use" from the place of use, so a reference
        // with use="required" makes a shared attribute required for this type alone.
        Attribute->SetAttribute(FString::FromUtf8(Property(Declaration, "name")), Kind.Type,
                                Property(Use, "use") == "required", FString::FromUtf8(AttributeDefault(Use, Declaration)));
        if (Kind.Restriction != XMLSchemaAttribute::RESTRICTION_None)
            Attribute->SetAttributeRestriction(Kind.Restriction, Kind.MinInclusive, Kind.MaxInclusive, Kind.Words);
        List->AddItem(Attribute);
    }
    unguard;
}
