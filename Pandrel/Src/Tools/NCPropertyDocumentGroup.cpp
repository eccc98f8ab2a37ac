// NCPropertyDocumentGroup: an element's attributes and child elements, read from a live control
// through its definition's property access and written as document text.
#include "Tools/NCPropertyDocumentGroup.h"

#include "Elements/XMLUIData.h"
#include "Loader/XMLSchemaCollection.h"
#include "Window/NWndUtil.h"
#include "Window/ReadNesting.h"

namespace
{
// An empty path stands for the element being read itself, so its names get no leading dot: "" and
// "width" give "width", while "Item.0" and "width" give "Item.0.width".
FString NCPropertyDocumentGroupJoin(const FString& Path, const FString& Name)
{
    return Path.Len() > 0 ? Path + TEXT(".") + Name : Name;
}

// Only the answer matters here. The second mode flag sets this question apart from the plain read
// in ReadAttributes, and the value record is thrown away.
UBOOL NCPropertyDocumentGroupInUse(XMLUIData* Definition, NCWnd* Window, const FString& Path)
{
    NUIEditorPropertyValue Scratch;
    return Definition->AccessProperty(Window, Path, Scratch, XMLPropertyMode{0, 1, 0}) != 0;
}

FString NCPropertyDocumentGroupValueText(const NCPropertyAttribute& Attribute)
{
    switch (Attribute.Type)
    {
    case XMLSchemaAttribute::TYPE_Boolean:
        return Attribute.Value.Number ? TEXT("true") : TEXT("false");
    case XMLSchemaAttribute::TYPE_Integer:
        return FString::Printf(TEXT("%d"), Attribute.Value.Number);
    default:
        return Attribute.Value.Text;
    }
}
}

// The child groups are owned; the schema type in m_pType is only pointed at and has to outlive
// this group.
NCPropertyDocumentGroup::~NCPropertyDocumentGroup()
{
    for (NCPropertyDocumentGroup* Group : m_Groups)
        delete Group;
}

// An empty name falls back to the type's name, which becomes the element name in the document. A
// given name is kept, with or without a type.
void NCPropertyDocumentGroup::SetComplexType(XMLSchemaComplexType* Type, const FString& Name)
{
    m_pType = Type;
    m_strName = Name.Len() > 0 || !Type ? Name : Type->GetComplexTypeName();
}

void NCPropertyDocumentGroup::GetControlValue(XMLUIData* Definition, NCWnd* Window)
{
    guard(NCPropertyDocumentGroup::GetControlValue);
    if (Definition && Window && m_pType)
        ReadAt(Definition, Window, FString(), 0);
    unguard;
}

// Path leads from the outermost element down to this one and is empty for the outermost. m_pType
// must be set: GetControlValue tests it, and AddGroup passes a type from the child list.
void NCPropertyDocumentGroup::ReadAt(XMLUIData* Definition, NCWnd* Window, const FString& Path, INT Depth)
{
    ReadAttributes(Definition, Window, Path);
    // The groups are read by recursion, and a schema whose type holds itself as a required child
    // would nest them without end: they stop as deep as any definition can nest.
    if (Depth >= GMaxReadNesting)
        return;
    UBOOL bChoiceTaken = 0;
    for (XMLSchemaComplexType* Child : m_pType->GetChildComplexTypeList())
    {
        INT MinOccurs = 0;
        INT MaxOccurs = 0;
        Child->GetOccurs(MinOccurs, MaxOccurs);
        const FString ChildPath = NCPropertyDocumentGroupJoin(Path, Child->GetComplexTypeName());
        // Instances are asked for by number from 0, as in "Item.0" and "Item.1", and the first one
        // not in use ends the search. With 0 and 2 in use, only 0 is read. MaxRepeats bounds the
        // loop if the control answers every number.
        if (MaxOccurs != 1)
        {
            for (INT Index = 0; Index < MaxRepeats; ++Index)
            {
                const FString ItemPath = FString::Printf(TEXT("%s.%d"), *ChildPath, Index);
                if (!NCPropertyDocumentGroupInUse(Definition, Window, ItemPath))
                    break;
                AddGroup(Child, Definition, Window, ItemPath, Depth);
            }
            continue;
        }
        // Of a choice, only the first child in use is taken, in schema order. MinOccurs is not
        // looked at, since a choice needs just one of its children.
        if (m_pType->GetHaveChoiceElements())
        {
            if (bChoiceTaken || !NCPropertyDocumentGroupInUse(Definition, Window, ChildPath))
                continue;
            bChoiceTaken = 1;
        }
        else if (MinOccurs < 1 && !NCPropertyDocumentGroupInUse(Definition, Window, ChildPath))
            continue;
        // A required child gets here without being asked for, so its element is written even if
        // the control does not use it.
        AddGroup(Child, Definition, Window, ChildPath, Depth);
    }
}

// A required attribute is always written, so that the document stays valid. Another is written
// when the control answers it with a value other than its default; an empty text is left out.
void NCPropertyDocumentGroup::ReadAttributes(XMLUIData* Definition, NCWnd* Window, const FString& Path)
{
    m_Attributes.Empty();
    for (XMLSchemaAttribute* Schema : m_pType->GetAttributeList())
    {
        NCPropertyAttribute Attribute;
        Attribute.Name = Schema->GetAttributeName();
        Attribute.Type = Schema->GetAttributeType();
        Attribute.bRequired = Schema->GetRequired();
        const INT Answer =
            Definition->AccessProperty(Window, NCPropertyDocumentGroupJoin(Path, Attribute.Name), Attribute.Value, XMLPropertyMode{});
        const UBOOL bEmptyText = Attribute.Type == XMLSchemaAttribute::TYPE_String && Attribute.Value.Text.Len() == 0;
        // An optional integer that is answered and not flagged as default is written; an optional
        // text "" is not. A required text "" is still written, as an empty attribute. Attributes
        // that are not written stay in the list with bWrite at 0.
        Attribute.bWrite = Attribute.bRequired || (Answer != 0 && !Attribute.Value.bDefault && !bEmptyText);
        m_Attributes.AddItem(Attribute);
    }
}

// The instance number is part of Path only. The group is named after its type, so "Item.0" and
// "Item.1" both become Item elements. m_Groups takes over the new group.
void NCPropertyDocumentGroup::AddGroup(XMLSchemaComplexType* Type, XMLUIData* Definition, NCWnd* Window, const FString& Path,
                               INT Depth)
{
    NCPropertyDocumentGroup* Group = new NCPropertyDocumentGroup;
    Group->SetComplexType(Type, FString());
    Group->ReadAt(Definition, Window, Path, Depth + 1);
    m_Groups.AddItem(Group);
}

// With bLeaveOpen the caller has to write the end tag, and can put more children before it. The
// child groups are written closed in any case.
void NCPropertyDocumentGroup::ExportXML(FArchive& Ar, INT Depth, UBOOL bLeaveOpen) const
{
    guard(NCPropertyDocumentGroup::ExportXML);
    FString Indent;
    for (INT Level = 0; Level < Depth; ++Level)
        Indent += TEXT("\t");
    FString Text = Indent + TEXT("<") + m_strName;
    for (const NCPropertyAttribute& Attribute : m_Attributes)
    {
        if (Attribute.bWrite)
            Text += FString::Printf(TEXT(" %s=\"%s\""), *Attribute.Name, *EscapeAttribute(NCPropertyDocumentGroupValueText(Attribute)));
    }
    // An element without groups normally ends in "/>", but one left open needs ">" so that content
    // can follow.
    const UBOOL bEmpty = m_Groups.Num() == 0 && !bLeaveOpen;
    Text += bEmpty ? TEXT("/>\r\n") : TEXT(">\r\n");
    NWndUtil::WriteString(Ar, Text);
    for (const NCPropertyDocumentGroup* Group : m_Groups)
        Group->ExportXML(Ar, Depth + 1, 0);
    if (!bEmpty && !bLeaveOpen)
        NWndUtil::WriteString(Ar, Indent + TEXT("</") + m_strName + TEXT(">\r\n"));
    unguard;
}

// Works character by character, so the ampersand of an added entity is not escaped again: a<b
// becomes a&lt;b. Tab and line breaks become character references, because an XML parser turns the
// plain characters into spaces inside an attribute.
FString NCPropertyDocumentGroup::EscapeAttribute(const FString& Text)
{
    FString Escaped;
    for (INT Index = 0; Index < Text.Len(); ++Index)
    {
        const TCHAR Char = Text[Index];
        switch (Char)
        {
        case '&': Escaped += TEXT("&amp;"); break;
        case '<': Escaped += TEXT("&lt;"); break;
        case '>': Escaped += TEXT("&gt;"); break;
        case '"': Escaped += TEXT("&quot;"); break;
        case '\t': Escaped += TEXT("&#9;"); break;
        case '\n': Escaped += TEXT("&#10;"); break;
        case '\r': Escaped += TEXT("&#13;"); break;
        default:
            // Other control characters cannot appear in a document at all.
            if (Char >= 0x20)
                Escaped += Char;
            break;
        }
    }
    return Escaped;
}
