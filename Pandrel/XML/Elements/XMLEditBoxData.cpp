/*
 * Builds an NCEditBox from an XML element and gives the editor access to the properties of the
 * live box by name. Process turns the attributes into fields and replaces some missing ones with
 * defaults at once. Create passes part of the fields to the box's constructor and sets the others
 * afterwards if they were given. AccessProperty works on the control and not on the fields, with
 * word tables for two properties and number rows for the others.
 */
#include "Elements/XMLEditBoxData.h"

#include "Elements/XMLPropertyRows.h"
#include "Loader/XMLNode.h"
#include "TextControls/NCEditBox.h"

namespace
{
// The editor's words of the edit types and copy-and-paste modes; a word outside them writes type
// "Default" (0) or mode "false" (0), and a number outside them reads as that word.
const XMLPropertyWord EditBoxTypeWords[] = {{TEXT("Default"), 0}, {TEXT("Chat"), 1}, {TEXT("Password"), 2},
                                            {TEXT("Number"), 3},  {TEXT("Date"), 5}, {TEXT("Time"), 6},
                                            {TEXT("ID"), 7}};
const XMLPropertyWord EditBoxCopyPasteWords[] = {{TEXT("false"), NCEditBox::COPYPASTE_Off},
                                                 {TEXT("true"), NCEditBox::COPYPASTE_On},
                                                 {TEXT("event"), NCEditBox::COPYPASTE_Event}};

// The names are the attribute names that Process reads. editBoxType and EnableCopyNPaste have no
// row, because AccessProperty handles them as words before it searches this table.
const XMLNumberRow<NCEditBox> EditBoxNumberRows[] = {
    {TEXT("maxLength"), [](NCEditBox& Box) { return Box.GetLimitedCharNum(); },
     [](NCEditBox& Box, INT Count) { Box.SetLimitedCharNum(Count); }},
    {TEXT("bShowCursor"), [](NCEditBox& Box) { return Box.GetShowCurProp(); },
     [](NCEditBox& Box, INT Show) { Box.SetShowCurProp(Show); }},
    {TEXT("ChatMarkOn"), [](NCEditBox& Box) { return Box.GetChatMark(); },
     [](NCEditBox& Box, INT On) { Box.SetChatMark(On); }},
    {TEXT("OffsetX"), [](NCEditBox& Box) { return Box.GetOffsetX(); },
     [](NCEditBox& Box, INT Offset) { Box.SetOffsetX(Offset); }},
    {TEXT("bCandidateBoxShowUpPos"), [](NCEditBox& Box) { return Box.GetCandidateBoxShowUpPos(); },
     [](NCEditBox& Box, INT Above) { Box.SetCandidateBoxShowUpPos(Above); }},
    // Only the flag: the list window is made when the box is created with it on.
    {TEXT("UseAutoCompletion"), [](NCEditBox& Box) { return static_cast<INT>(Box.GetAutoComplete()); },
     [](NCEditBox& Box, INT On) { Box.SetAutoComplete(On); }},
};

// A word row whose read starts from the word of 0, so a number without a word reads as that.
template <INT N, typename TGet, typename TSet>
INT EditBoxWordRow(const XMLPropertyWord (&Words)[N], NUIEditorPropertyValue& Value, UBOOL bSet, TGet Get, TSet Set)
{
    // The word of 0 is stored first and stays when the number has no word of its own. A box of
    // type 4, which the type table lacks, therefore reads as "Default"; without this step the text
    // would be whatever the caller left in Value.
    if (!bSet)
        XMLNumberToWord(Words, 0, Value.Text);
    return XMLAccessWordRow(Words, 0, Value, bSet, Get, Set);
}
}

XMLEditBoxData::XMLEditBoxData()
{
    // The undefined and unset markers record that no value was given, which Create tests before it
    // calls the setters for length, cursor and offset. Auto-completion and the copy-and-paste mode
    // start with real values instead, both off.
    m_iMaxLength = XML_UNDEFINED_INT;
    m_iShowCursor = XML_TRISTATE_UNSET;
    m_iChatMark = XML_TRISTATE_UNSET;
    m_iOffsetX = XML_UNDEFINED_INT;
    m_iCandidateBoxShowUpPos = XML_TRISTATE_UNSET;
    m_iUseAutoCompletion = 0;
    m_iCopyPasteMode = NCEditBox::COPYPASTE_Off;
}

// A missing flag is turned into 0 here, because Create passes the field to the box's constructor
// without a test for the unset marker. A given 0 or 1 is stored as it is.
void XMLEditBoxData::SetChatMark(INT ChatMark)
{
    m_iChatMark = ChatMark == XML_TRISTATE_UNSET ? 0 : ChatMark;
}

UBOOL XMLEditBoxData::Process(XMLNode* Node, const FString& ParentName)
{
    guard(XMLEditBoxData::Process);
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
    // This flag defaults to on, unlike the chat mark: a missing attribute gives 1, while a given 0
    // stays 0. The marker is replaced at this point since Create passes the field on untested.
    m_iCandidateBoxShowUpPos = CandidateBoxAbove == XML_TRISTATE_UNSET ? 1 : CandidateBoxAbove;
    SetEnableCopyNPaste(Node->GetAttributeEditBoxPasteEvent(TEXT("EnableCopyNPaste")));
    return 1;
    unguard;
}

void XMLEditBoxData::Serialize(FArchive& Ar)
{
    guard(XMLEditBoxData::Serialize);
    XMLUIData::Serialize(Ar);
    // Reading and writing share this one sequence, so a field that is added or moved changes the
    // cache layout, and data written before the change no longer lines up.
    Ar << m_iEditBoxType << m_iMaxLength << m_iShowCursor << m_iChatMark << m_iOffsetX << m_iCandidateBoxShowUpPos
       << m_iUseAutoCompletion << m_iCopyPasteMode;
    unguard;
}

UBOOL XMLEditBoxData::Create(TMap<FString, NCWnd*>* NameTable, NCWnd* Parent)
{
    guard(XMLEditBoxData::Create);
    // Auto-completion has to be known at construction, since setting the flag on a finished box
    // does not make its list window.
    NCEditBox* Box = new NCEditBox(m_iEditBoxType, 0, m_iCandidateBoxShowUpPos, 0, m_iChatMark, m_iUseAutoCompletion);
    // Cursor, length and offset are set only when given, so the box otherwise keeps the values it
    // was constructed with.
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

INT XMLEditBoxData::AccessProperty(NCWnd* Wnd, const FString& Path, NUIEditorPropertyValue& Value,
                                   const XMLPropertyMode& Mode)
{
    guard(XMLEditBoxData::AccessProperty);
    const UBOOL bSet = Mode.bSet;
    // Rows expects Parts to hold at least one name. The two word properties are tested first, and
    // any other name goes to the number table, whose result is returned unchanged.
    auto Rows = [&](NCEditBox& Box, const TArray<FString>& Parts) {
        const FString& Name = Parts[0];
        if (Name == TEXT("editBoxType"))
            return EditBoxWordRow(EditBoxTypeWords, Value, bSet, [&Box] { return Box.GetType(); },
                                  [&Box](INT Type) { Box.SetType(Type); });
        if (Name == TEXT("EnableCopyNPaste"))
            return EditBoxWordRow(EditBoxCopyPasteWords, Value, bSet, [&Box] { return Box.GetEnableCopynPaste(); },
                                  [&Box](INT PasteMode) { Box.SetEnableCopynPaste(PasteMode); });
        return XMLAccessNumberRow(EditBoxNumberRows, Box, Name, Value, bSet);
    };
    return XMLAccessElementRows<NCEditBox>(*this, Wnd, Path, Value, Mode, Rows);
    unguard;
}
