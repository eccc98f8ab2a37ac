// XMLChatWindowData: the definition of the "ChatWindow" element, which makes the chat list
// NCChatListBox. Its own values are the list's line gap and the indent of its continuation
// lines, each kept as the list's own when the definition does not give it. Nothing is
// inherited along "extends".
#pragma once

#include "Elements/XMLUIData.h"
#include "Loader/XMLNode.h"

class PANDREL_API XMLChatWindowData : public XMLUIData
{
public:
    // The base record, then "lineGap" and "NextLineOffsetX" (each optional).
    UBOOL Process(XMLNode* Node, const FString& ParentName) override;
    // Builds the NCChatListBox under Parent with the values given.
    UBOOL Create(TMap<FString, NCWnd*>* NameTable, NCWnd* Parent) override;
    // The base record, then the line gap and the continuation indent.
    void Serialize(FArchive& Ar) override;
    // The UI editor's rows on the live list: "lineGap" and "NextLineOffsetX" by number. Other
    // paths go to the base rows.
    INT AccessProperty(NCWnd* Wnd, const FString& Path, NUIEditorPropertyValue& Value,
                       const XMLPropertyMode& Mode) override;

    INT GetLineGap() const { return m_iLineGap; }
    INT GetNextLineOffsetX() const { return m_iNextLineOffsetX; }

private:
    INT m_iLineGap = XML_UNDEFINED_INT;
    INT m_iNextLineOffsetX = XML_UNDEFINED_INT;
};
