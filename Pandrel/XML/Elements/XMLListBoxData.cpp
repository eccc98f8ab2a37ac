#include "Elements/XMLListBoxData.h"

#include "Loader/XMLNode.h"
#include "TextControls/NCListBox.h"

// XMLListBoxData.

XMLListBoxData::XMLListBoxData()
{
    XMLListBoxData::Init();
}

void XMLListBoxData::Init()
{
    XMLUIData::Init();
    m_iMaxRow = XML_UNDEFINED_INT;
    m_iShowRow = XML_UNDEFINED_INT;
    m_iShowLastLine = XML_TRISTATE_UNSET;
}

UBOOL XMLListBoxData::Process(XMLNode* Node, const FString& ParentName)
{
    if (!XMLUIData::Process(Node, ParentName))
    {
        ReportError(TEXT("XMLListBoxData(%s):default property processing failed!!"));
        return 0;
    }
    const INT MaxRow = Node->GetAttributeInt(TEXT("maxRow"));
    if (MaxRow == XML_UNDEFINED_INT)
    {
        ReportError(TEXT("XMLListBoxData(%s):maxRow is not defined!!"));
        return 0;
    }
    SetMaxRow(MaxRow);
    SetShowRow(IntOrIfUndefined(Node->GetAttributeInt(TEXT("showRow")), -1));
    // A word other than "true" or "false" reads as off, like an absent switch.
    SetShowLastLine(Node->GetAttributeBool(TEXT("showLastLine")) == 1 ? 1 : 0);
    m_iLineGap = ZeroIfUndefined(Node->GetAttributeInt(TEXT("lineGap")));
    return 1;
}

void XMLListBoxData::Serialize(FArchive& Ar)
{
    XMLUIData::Serialize(Ar);
    Ar << m_iMaxRow << m_iShowRow << m_iShowLastLine << m_iLineGap;
}

UBOOL XMLListBoxData::Create(TMap<FString, NCWnd*>* NameTable, NCWnd* Parent)
{
    guard(XMLListBoxData::Create);
    NCListBox* ListBox = new NCListBox(m_iMaxRow, m_iShowRow);
    ListBox->SetShowLastLine(m_iShowLastLine);
    ListBox->SetLineGap(m_iLineGap);
    m_pWnd = ListBox;
    if (!CreateDefaultProperty(NameTable, Parent))
    {
        ReportError(TEXT("XMLListBoxData(%s):failed to create default property!!"));
        return 0;
    }
    return 1;
    unguard;
}

// XMLTextListBoxData.

UBOOL XMLTextListBoxData::Process(XMLNode* Node, const FString& ParentName)
{
    if (!XMLUIData::Process(Node, ParentName))
    {
        ReportError(TEXT("XMLTextListBoxData(%s):default property processing failed!!"));
        return 0;
    }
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
}

void XMLTextListBoxData::Serialize(FArchive& Ar)
{
    XMLUIData::Serialize(Ar);
    Ar << m_iShowRow << m_iMaxRow << m_iLineGap << m_iShowScroll;
}

UBOOL XMLTextListBoxData::Create(TMap<FString, NCWnd*>* NameTable, NCWnd* Parent)
{
    guard(XMLTextListBoxData::Create);
    m_pWnd = new NCTextListBox(m_iMaxRow, m_iShowRow, m_iShowScroll, m_iLineGap);
    if (!CreateDefaultProperty(NameTable, Parent))
    {
        ReportError(TEXT("XMLTextListBoxData(%s):failed to create default property!!"));
        return 0;
    }
    return 1;
    unguard;
}
