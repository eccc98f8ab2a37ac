/*
 * Reads a multi-line edit's row counts and text limit from its XML node, streams them through an
 * archive and builds the NCMultiEdit from them. Process or a loading Serialize fills the three
 * fields, and Create uses them afterwards. AccessProperty goes through the number rows instead,
 * whose getters and setters touch the live control rather than those fields.
 */
#include "Elements/XMLMultiEditData.h"

#include "Elements/XMLPropertyRows.h"
#include "Loader/XMLNode.h"
#include "TextControls/NCMultiEdit.h"

namespace
{
const XMLNumberRow<NCMultiEdit> MultiEditNumberRows[] = {
    {TEXT("maxRow"), [](NCMultiEdit& Edit) { return Edit.GetMaxRow(); },
     [](NCMultiEdit& Edit, INT Rows) { Edit.SetMaxRow(Rows); }},
    {TEXT("showRow"), [](NCMultiEdit& Edit) { return Edit.GetShowRow(); },
     [](NCMultiEdit& Edit, INT Rows) { Edit.SetShowRow(Rows); }},
    {TEXT("maxLength"), [](NCMultiEdit& Edit) { return Edit.GetMaxSizeOfText(); },
     [](NCMultiEdit& Edit, INT Size) { Edit.SetMaxSizeOfText(Size); }},
};
}

UBOOL XMLMultiEditData::Process(XMLNode* Node, const FString& ParentName)
{
    guard(XMLMultiEditData::Process);
    if (!XMLUIData::Process(Node, ParentName))
    {
        ReportError(TEXT("XMLMultiEditData(%s):default property processing failed!!"));
        return 0;
    }
    m_iMaxRow = Node->GetAttributeInt(TEXT("maxRow"));
    m_iShowRow = Node->GetAttributeInt(TEXT("showRow"));
    m_iMaxLength = Node->GetAttributeInt(TEXT("maxLength"));
    return 1;
    unguard;
}

void XMLMultiEditData::Serialize(FArchive& Ar)
{
    guard(XMLMultiEditData::Serialize);
    XMLUIData::Serialize(Ar);
    // Saving and loading share this line, so its order is the stored layout. Reordering the fields
    // would load existing data into the wrong ones.
    Ar << m_iMaxRow << m_iShowRow << m_iMaxLength;
    unguard;
}

UBOOL XMLMultiEditData::Create(TMap<FString, NCWnd*>* NameTable, NCWnd* Parent)
{
    guard(XMLMultiEditData::Create);
    // A row count that stands alone has no effect.
    const UBOOL bRowsGiven = m_iMaxRow != XML_UNDEFINED_INT && m_iShowRow != XML_UNDEFINED_INT;
    // With maxRow 10 and showRow undefined, the control is built as 1 by 1, not as 10 by 1.
    NCMultiEdit* Edit = bRowsGiven ? new NCMultiEdit(m_iMaxRow, m_iShowRow) : new NCMultiEdit(1, 1);
    // Without the attribute, the limit the control was constructed with stays in force.
    if (m_iMaxLength != XML_UNDEFINED_INT)
        Edit->SetMaxSizeOfText(m_iMaxLength);
    // CreateDefaultProperty is not passed the control, so m_pWnd has to point at it before the
    // call.
    m_pWnd = Edit;
    if (!CreateDefaultProperty(NameTable, Parent))
    {
        ReportError(TEXT("XMLMultiEditData(%s):failed to create default property!!"));
        return 0;
    }
    return 1;
    unguard;
}

INT XMLMultiEditData::AccessProperty(NCWnd* Wnd, const FString& Path, NUIEditorPropertyValue& Value,
                                     const XMLPropertyMode& Mode)
{
    guard(XMLMultiEditData::AccessProperty);
    return XMLAccessElementRows<NCMultiEdit>(*this, Wnd, Path, Value, Mode,
                                             [&](NCMultiEdit& Edit, const TArray<FString>& Parts) {
                                                 return XMLAccessNumberRow(MultiEditNumberRows, Edit, Parts[0],
                                                                           Value, Mode.bSet);
                                             });
    unguard;
}
