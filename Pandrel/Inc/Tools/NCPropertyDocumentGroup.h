// NCPropertyDocumentGroup: the element text of one window for a saved window document: the
// element's attributes and child elements as the schema describes them, read from the live
// control through its definition by property path and written back as the element's text.
#pragma once

#include "Core.h"
#include "Binding/Package.h"
#include "Tools/NUIEditorTaskManager.h"

class NCWnd;
class XMLSchemaComplexType;
class XMLUIData;

// One attribute of a group: its schema kind and the value read, and whether it is written.
struct NCPropertyAttribute
{
    FString Name;
    INT Type = 0;
    INT bRequired = 0;
    NUIEditorPropertyValue Value;
    UBOOL bWrite = 0;
};

class PANDREL_API NCPropertyDocumentGroup
{
public:
    DECLARE_GMALLOC_NEW

    // Repeated child elements are read up to this many times.
    static constexpr INT MaxRepeats = 65536;

    NCPropertyDocumentGroup() = default;
    ~NCPropertyDocumentGroup();
    NCPropertyDocumentGroup(const NCPropertyDocumentGroup&) = delete;
    NCPropertyDocumentGroup& operator=(const NCPropertyDocumentGroup&) = delete;

    // Describes the group by the record tree of its element's complex type, which must live until
    // the values are read, under the element's name; an empty Name takes the record's name.
    void SetComplexType(XMLSchemaComplexType* Type, const FString& Name);
    // The element name of the group.
    FString GetGroupName() const { return m_strName; }
    // Reads the control's values through the definition's property access: every attribute of
    // the group and of every child element the control uses (a required one always; of a choice
    // the first in use; a repeated one for each index in use, as "<name>.<index>").
    void GetControlValue(XMLUIData* Definition, NCWnd* Window);
    // Writes the element at Depth (tabs) with the attributes read; with bLeaveOpen the element's
    // end is left to the caller, who writes more children first.
    void ExportXML(FArchive& Ar, INT Depth, UBOOL bLeaveOpen) const;

    const TArray<NCPropertyAttribute>& GetAttributes() const { return m_Attributes; }
    const TArray<NCPropertyDocumentGroup*>& GetGroups() const { return m_Groups; }

    // Text escaped for a double-quoted attribute value: markup characters and the white space
    // that attribute reading would turn into blanks become references; the other control
    // characters, which no document may hold, are left out.
    static FString EscapeAttribute(const FString& Text);

private:
    // Reads the group whose properties lie under Path (empty for the element itself).
    void ReadAt(XMLUIData* Definition, NCWnd* Window, const FString& Path, INT Depth);
    void ReadAttributes(XMLUIData* Definition, NCWnd* Window, const FString& Path);
    // A new group of the record read at Path, appended to the groups.
    void AddGroup(XMLSchemaComplexType* Type, XMLUIData* Definition, NCWnd* Window, const FString& Path, INT Depth);

    FString m_strName;
    XMLSchemaComplexType* m_pType = nullptr;
    TArray<NCPropertyAttribute> m_Attributes;
    // The child elements in use, in the schema's order; owned.
    TArray<NCPropertyDocumentGroup*> m_Groups;
};
