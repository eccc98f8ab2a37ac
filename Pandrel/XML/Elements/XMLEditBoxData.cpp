#include "Elements/XMLEditBoxData.h"

#include "Loader/XMLNode.h"
#include "TextControls/NCEditBox.h"

XMLEditBoxData::XMLEditBoxData()
{
    XMLEditBoxData::Init();
}

void XMLEditBoxData::Init()
{
    XMLUIData::Init();
    m_iMaxLength = XML_UNDEFINED_INT;
    m_iShowCursor = XML_TRISTATE_UNSET;
    m_iChatMark = XML_TRISTATE_UNSET;
    m_iOffsetX = XML_UNDEFINED_INT;
    m_iCandidateBoxShowUpPos = XML_TRISTATE_UNSET;
    m_iUseAutoCompletion = 0;
    m_iCopyPasteMode = NCEditBox::COPYPASTE_Off;
}

void XMLEditBoxData::SetChatMark(INT ChatMark)
{
    m_iChatMark = ChatMark == XML_TRISTATE_UNSET ? 0 : ChatMark;
}

UBOOL XMLEditBoxData::Process(XMLNode* Node, const FString& ParentName)
{
    if (!XMLUIData::Process(Node, ParentName))
    {
        ReportError(TEXT("XMLEditBoxData(%s):default property processing failed!!"));
        return 0;
    }
    SetEditBoxType(Node->GetAttributeEditBoxType(TEXT("editBoxType")));
    m_iMaxLength = Node->GetAttributeInt(TEXT("maxLength"));
    m_iShowCursor = Node->GetAttributeBool(TEXT("bShowCursor"));
    m_iUseAutoCompletion = Node->GetAttributeBool(TEXT("UseAutoCompletion"));
    const INT ChatMark = Node->GetAttributeBool(TEXT("ChatMarkOn"));
    m_iOffsetX = Node->GetAttributeInt(TEXT("OffsetX"));
    SetChatMark(ChatMark);
    const INT CandidateBoxAbove = Node->GetAttributeBool(TEXT("bCandidateBoxShowUpPos"));
    m_iCandidateBoxShowUpPos = CandidateBoxAbove == XML_TRISTATE_UNSET ? 1 : CandidateBoxAbove;
    SetEnableCopyNPaste(Node->GetAttributeEditBoxPasteEvent(TEXT("EnableCopyNPaste")));
    return 1;
}

void XMLEditBoxData::Serialize(FArchive& Ar)
{
    XMLUIData::Serialize(Ar);
    Ar << m_iEditBoxType << m_iMaxLength << m_iShowCursor << m_iChatMark << m_iOffsetX << m_iCandidateBoxShowUpPos
       << m_iUseAutoCompletion << m_iCopyPasteMode;
}

UBOOL XMLEditBoxData::Create(TMap<FString, NCWnd*>* NameTable, NCWnd* Parent)
{
    guard(XMLEditBoxData::Create);
    NCEditBox* Box = new NCEditBox(m_iEditBoxType, 0, m_iCandidateBoxShowUpPos, 0, m_iChatMark, m_iUseAutoCompletion);
    if (m_iShowCursor != XML_TRISTATE_UNSET)
        Box->SetShowCurProp(m_iShowCursor);
    m_pWnd = Box;
    if (m_iMaxLength != XML_UNDEFINED_INT)
        Box->SetLimitedCharNum(m_iMaxLength);
    if (m_iOffsetX != XML_UNDEFINED_INT)
        Box->SetOffsetX(m_iOffsetX);
    if (m_iCopyPasteMode != XML_UNDEFINED_INT)
        Box->SetEnableCopynPaste(m_iCopyPasteMode);
    if (!CreateDefaultProperty(NameTable, Parent))
    {
        ReportError(TEXT("XMLEditBoxData(%s):default property creation failed!!"));
        return 0;
    }
    return 1;
    unguard;
}
