#include "Elements/XMLMultiEditData.h"

#include "Loader/XMLNode.h"
#include "TextControls/NCMultiEdit.h"

UBOOL XMLMultiEditData::Process(XMLNode* Node, const FString& ParentName)
{
    if (!XMLUIData::Process(Node, ParentName))
    {
        ReportError(TEXT("XMLMultiEditData(%s):default property processing failed!!"));
        return 0;
    }
    m_iMaxRow = Node->GetAttributeInt(TEXT("maxRow"));
    m_iShowRow = Node->GetAttributeInt(TEXT("showRow"));
    m_iMaxLength = Node->GetAttributeInt(TEXT("maxLength"));
    return 1;
}

void XMLMultiEditData::Serialize(FArchive& Ar)
{
    XMLUIData::Serialize(Ar);
    Ar << m_iMaxRow << m_iShowRow << m_iMaxLength;
}

UBOOL XMLMultiEditData::Create(TMap<FString, NCWnd*>* NameTable, NCWnd* Parent)
{
    guard(XMLMultiEditData::Create);
    // A row count that stands alone has no effect.
    const UBOOL bRowsGiven = m_iMaxRow != XML_UNDEFINED_INT && m_iShowRow != XML_UNDEFINED_INT;
    NCMultiEdit* Edit = bRowsGiven ? new NCMultiEdit(m_iMaxRow, m_iShowRow) : new NCMultiEdit(1, 1);
    if (m_iMaxLength != XML_UNDEFINED_INT)
        Edit->SetMaxSizeOfText(m_iMaxLength);
    m_pWnd = Edit;
    if (!CreateDefaultProperty(NameTable, Parent))
    {
        ReportError(TEXT("XMLMultiEditData(%s):failed to create default property!!"));
        return 0;
    }
    return 1;
    unguard;
}
