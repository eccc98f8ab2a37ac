/*
 * Builds an NCChatListBox from an XML element and gives access to its two spacing values by name.
 * Process stores the attributes, Serialize carries them through an archive, and Create passes on
 * those that were given. AccessProperty reads and writes the live control through a table of rows,
 * so a change made there does not reach the stored fields.
 */
#include "Elements/XMLChatWindowData.h"

#include "Chat/NCChatListBox.h"
#include "Elements/XMLPropertyRows.h"

namespace
{
// The row names are the attribute names that Process reads; keep the two in step when one is
// renamed or added.
const XMLNumberRow<NCChatListBox> ChatWindowRows[] = {
    {TEXT("lineGap"), [](NCChatListBox& List) { return List.GetLineGap(); },
     [](NCChatListBox& List, INT Gap) { List.SetLineGap(Gap); }},
    {TEXT("NextLineOffsetX"), [](NCChatListBox& List) { return List.GetNextLineOffsetX(); },
     [](NCChatListBox& List, INT Offset) { List.SetNextLineOffsetX(Offset); }},
};
}

UBOOL XMLChatWindowData::Process(XMLNode* Node, const FString& ParentName)
{
    guard(XMLChatWindowData::Process);
    if (!XMLUIData::Process(Node, ParentName))
    {
        ReportError(TEXT("XMLChatWindowData(%s):default property processing failed!!"));
        return 0;
    }
    m_iLineGap = Node->GetAttributeInt(TEXT("lineGap"));
    m_iNextLineOffsetX = Node->GetAttributeInt(TEXT("NextLineOffsetX"));
    return 1;
    unguard;
}

void XMLChatWindowData::Serialize(FArchive& Ar)
{
    guard(XMLChatWindowData::Serialize);
    XMLUIData::Serialize(Ar);
    Ar << m_iLineGap << m_iNextLineOffsetX;
    unguard;
}

UBOOL XMLChatWindowData::Create(TMap<FString, NCWnd*>* NameTable, NCWnd* Parent)
{
    guard(XMLChatWindowData::Create);
    auto* List = new NCChatListBox;
    // A value that was not given is skipped, so the list box keeps the one it was constructed
    // with; the XML_UNDEFINED_INT marker would otherwise be set as a real distance.
    if (m_iLineGap != XML_UNDEFINED_INT)
        List->SetLineGap(m_iLineGap);
    if (m_iNextLineOffsetX != XML_UNDEFINED_INT)
        List->SetNextLineOffsetX(m_iNextLineOffsetX);
    m_pWnd = List;
    if (!CreateDefaultProperty(NameTable, Parent))
    {
        ReportError(TEXT("XMLChatWindowData(%s):failed to create default property!!"));
        return 0;
    }
    return 1;
    unguard;
}

INT XMLChatWindowData::AccessProperty(NCWnd* Wnd, const FString& Path, NUIEditorPropertyValue& Value,
                                      const XMLPropertyMode& Mode)
{
    guard(XMLChatWindowData::AccessProperty);
    auto Rows = [&](NCChatListBox& List, const TArray<FString>& Parts) {
        return XMLAccessNumberRow(ChatWindowRows, List, Parts[0], Value, Mode.bSet);
    };
    return XMLAccessElementRows<NCChatListBox>(*this, Wnd, Path, Value, Mode, Rows);
    unguard;
}
