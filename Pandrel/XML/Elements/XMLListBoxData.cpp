/*
 * Carries two kinds of list box from their XML attributes, or from an archive, to a live control.
 * Process or a loading Serialize fills the definition's fields and has to run before Create, which
 * builds the control from them and keeps it in m_pWnd. The first kind insists on maxRow alone,
 * while the text kind fails unless all four of its attributes are given. AccessProperty works on
 * the live control and does not write the definition's own fields, so an edit there does not
 * change what Serialize saves.
 */
#include "Elements/XMLListBoxData.h"

#include "Elements/XMLPropertyRows.h"
#include "Loader/XMLNode.h"
#include "TextControls/NCListBox.h"

namespace
{
// The rows of both list elements: the list's own members, shown at its next added row or paint.
const XMLNumberRow<NCListBox> ListBoxSharedRows[] = {
    {TEXT("maxRow"), [](NCListBox& List) { return List.GetMaxRow(); },
     [](NCListBox& List, INT Rows) { List.SetMaxRow(Rows); }},
    {TEXT("showRow"), [](NCListBox& List) { return List.GetShowRowSetting(); },
     [](NCListBox& List, INT Rows) { List.SetShowRow(Rows); }},
    {TEXT("lineGap"), [](NCListBox& List) { return List.GetLineGap(); },
     [](NCListBox& List, INT Gap) { List.SetLineGap(Gap); }},
};
// Kept apart from the shared rows so that the text list does not answer to this name.
const XMLNumberRow<NCListBox> ListBoxOwnRows[] = {
    {TEXT("showLastLine"), [](NCListBox& List) { return static_cast<INT>(List.GetShowLastLine()); },
     [](NCListBox& List, INT On) { List.SetShowLastLine(On); }},
};
// The counterpart for the text list; the plain list box does not look here.
const XMLNumberRow<NCListBox> TextListBoxOwnRows[] = {
    {TEXT("isShowScroll"), [](NCListBox& List) { return static_cast<INT>(List.GetShowScroll()); },
     [](NCListBox& List, INT Show) { List.SetShowScroll(Show); }},
};
}

// XMLListBoxData.

XMLListBoxData::XMLListBoxData()
{
    // These markers stand for "not read yet". The switch has its own marker because it is read as
    // a tri-state and not as a number.
    m_iMaxRow = XML_UNDEFINED_INT;
    m_iShowRow = XML_UNDEFINED_INT;
    m_iShowLastLine = XML_TRISTATE_UNSET;
}

UBOOL XMLListBoxData::Process(XMLNode* Node, const FString& ParentName)
{
    guard(XMLListBoxData::Process);
    if (!XMLUIData::Process(Node, ParentName))
    {
        ReportError(TEXT("XMLListBoxData(%s):default property processing failed!!"));
        return 0;
    }
    // Read into a local first, so a missing maxRow leaves the field as it was.
    const INT MaxRow = Node->GetAttributeInt(TEXT("maxRow"));
    if (MaxRow == XML_UNDEFINED_INT)
    {
        ReportError(TEXT("XMLListBoxData(%s):maxRow is not defined!!"));
        return 0;
    }
    SetMaxRow(MaxRow);
    // An absent showRow becomes -1, which Create passes to the list box as it is; showRow="5"
    // stays 5.
    SetShowRow(IntOrIfUndefined(Node->GetAttributeInt(TEXT("showRow")), -1));
    // A word other than "true" or "false" reads as off, like an absent switch.
    SetShowLastLine(Node->GetAttributeBool(TEXT("showLastLine")) == 1 ? 1 : 0);
    m_iLineGap = ZeroIfUndefined(Node->GetAttributeInt(TEXT("lineGap")));
    return 1;
    unguard;
}

void XMLListBoxData::Serialize(FArchive& Ar)
{
    guard(XMLListBoxData::Serialize);
    XMLUIData::Serialize(Ar);
    // The same line saves and loads, so the order of the fields is the stored layout. Changing it
    // would make existing data load into the wrong fields.
    Ar << m_iMaxRow << m_iShowRow << m_iShowLastLine << m_iLineGap;
    unguard;
}

UBOOL XMLListBoxData::Create(TMap<FString, NCWnd*>* NameTable, NCWnd* Parent)
{
    guard(XMLListBoxData::Create);
    NCListBox* ListBox = new NCListBox(m_iMaxRow, m_iShowRow);
    // The constructor used here takes only the two row counts, so the remaining settings are
    // applied afterwards.
    ListBox->SetShowLastLine(m_iShowLastLine);
    ListBox->SetLineGap(m_iLineGap);
    // Stored before CreateDefaultProperty, which is handed only the name table and the parent.
    // When that call fails, m_pWnd still points at the new list box.
    m_pWnd = ListBox;
    if (!CreateDefaultProperty(NameTable, Parent))
    {
        ReportError(TEXT("XMLListBoxData(%s):failed to create default property!!"));
        return 0;
    }
    return 1;
    unguard;
}

INT XMLListBoxData::AccessProperty(NCWnd* Wnd, const FString& Path, NUIEditorPropertyValue& Value,
                                   const XMLPropertyMode& Mode)
{
    guard(XMLListBoxData::AccessProperty);
    auto Rows = [&](NCListBox& List, const TArray<FString>& Parts) {
        // The second table is searched only when the first did not handle the name; a name in
        // neither gives 0.
        return XMLAccessNumberRow(ListBoxSharedRows, List, Parts[0], Value, Mode.bSet) ||
               XMLAccessNumberRow(ListBoxOwnRows, List, Parts[0], Value, Mode.bSet);
    };
    return XMLAccessElementRows<NCListBox>(*this, Wnd, Path, Value, Mode, Rows);
    unguard;
}

// XMLTextListBoxData.

UBOOL XMLTextListBoxData::Process(XMLNode* Node, const FString& ParentName)
{
    guard(XMLTextListBoxData::Process);
    if (!XMLUIData::Process(Node, ParentName))
    {
        ReportError(TEXT("XMLTextListBoxData(%s):default property processing failed!!"));
        return 0;
    }
    // Field is a reference, so the loop writes straight into the members. Missing serves twice: it
    // is the value that means absent, and it selects the reader, with XML_TRISTATE_UNSET choosing
    // the switch reader. That needs the two markers to have different values.
    const struct
    {
        const TCHAR* Attribute;
        INT& Field;
        INT Missing;
        const TCHAR* Message;
    } Required[] = {
        {TEXT("maxRow"), m_iMaxRow, XML_UNDEFINED_INT, TEXT("XMLTextListBoxData(%s):maxRow is not defined!!")},
        {TEXT("showRow"), m_iShowRow, XML_UNDEFINED_INT, TEXT("XMLTextListBoxData(%s):showRow is not defined!!")},
        {TEXT("lineGap"), m_iLineGap, XML_UNDEFINED_INT, TEXT("XMLTextListBoxData(%s):lineGap is not defined!!")},
        {TEXT("isShowScroll"), m_iShowScroll, XML_TRISTATE_UNSET,
         TEXT("XMLTextListBoxData(%s):isShowScroll is not defined!!")},
    };
    // Stops at the first missing attribute. Without lineGap, for example, maxRow and showRow are
    // already stored, lineGap holds its marker and isShowScroll has not been read.
    for (const auto& Attribute : Required)
    {
        Attribute.Field = Attribute.Missing == XML_TRISTATE_UNSET ? Node->GetAttributeBool(Attribute.Attribute)
                                                                  : Node->GetAttributeInt(Attribute.Attribute);
        if (Attribute.Field == Attribute.Missing)
        {
            ReportError(Attribute.Message);
            return 0;
        }
    }
    return 1;
    unguard;
}

void XMLTextListBoxData::Serialize(FArchive& Ar)
{
    guard(XMLTextListBoxData::Serialize);
    XMLUIData::Serialize(Ar);
    // Here showRow comes before maxRow, the reverse of XMLListBoxData, so the two layouts are not
    // interchangeable.
    Ar << m_iShowRow << m_iMaxRow << m_iLineGap << m_iShowScroll;
    unguard;
}

UBOOL XMLTextListBoxData::Create(TMap<FString, NCWnd*>* NameTable, NCWnd* Parent)
{
    guard(XMLTextListBoxData::Create);
    // The scroll switch goes before the line gap. Both are INT, so swapping them would still
    // compile.
    m_pWnd = new NCTextListBox(m_iMaxRow, m_iShowRow, m_iShowScroll, m_iLineGap);
    if (!CreateDefaultProperty(NameTable, Parent))
    {
        ReportError(TEXT("XMLTextListBoxData(%s):failed to create default property!!"));
        return 0;
    }
    return 1;
    unguard;
}

INT XMLTextListBoxData::AccessProperty(NCWnd* Wnd, const FString& Path, NUIEditorPropertyValue& Value,
                                       const XMLPropertyMode& Mode)
{
    guard(XMLTextListBoxData::AccessProperty);
    // The lambda takes the NCListBox base, which lets the shared rows serve this control too.
    auto Rows = [&](NCListBox& List, const TArray<FString>& Parts) {
        return XMLAccessNumberRow(ListBoxSharedRows, List, Parts[0], Value, Mode.bSet) ||
               XMLAccessNumberRow(TextListBoxOwnRows, List, Parts[0], Value, Mode.bSet);
    };
    return XMLAccessElementRows<NCTextListBox>(*this, Wnd, Path, Value, Mode, Rows);
    unguard;
}
