// XMLListBoxData and XMLTextListBoxData: the definitions of the "ListBox" element (maximum and
// shown row counts, show-last-line switch and line gap of the NCListBox it makes) and of the
// "TextListBox" element (shown and maximum row counts, line pitch and scroll bar switch of the
// NCTextListBox it makes). Neither inherits values along "extends".
#pragma once

#include "Elements/XMLUIData.h"
#include "Loader/XMLNode.h"

class PANDREL_API XMLListBoxData : public XMLUIData
{
public:
    XMLListBoxData();

    // The base record, then the list box's attributes; 0 (with a report) without "maxRow".
    UBOOL Process(XMLNode* Node, const FString& ParentName) override;
    // Builds the NCListBox under Parent with the row counts, then sets its switch and gap.
    UBOOL Create(TMap<FString, NCWnd*>* NameTable, NCWnd* Parent) override;
    // The base record, then maximum rows, shown rows, show last line and line gap.
    void Serialize(FArchive& Ar) override;
    // The UI editor's rows on the live NCListBox: "maxRow", "showRow", "showLastLine" and "lineGap"
    // by number, written into the list's settings without laying it out again. Other paths go to
    // the base rows.
    INT AccessProperty(NCWnd* Wnd, const FString& Path, NUIEditorPropertyValue& Value,
                       const XMLPropertyMode& Mode) override;

    virtual void SetMaxRow(INT MaxRow) { m_iMaxRow = MaxRow; }
    virtual void SetShowRow(INT ShowRow) { m_iShowRow = ShowRow; }
    virtual void SetShowLastLine(INT ShowLastLine) { m_iShowLastLine = ShowLastLine; }

    // Read-only views for tests and tools.
    INT GetMaxRow() const { return m_iMaxRow; }
    INT GetShowRow() const { return m_iShowRow; }
    INT GetShowLastLine() const { return m_iShowLastLine; }
    INT GetLineGap() const { return m_iLineGap; }

private:
    INT m_iMaxRow;
    INT m_iShowRow;
    INT m_iShowLastLine;
    INT m_iLineGap = 0;
};

class PANDREL_API XMLTextListBoxData : public XMLUIData
{
public:
    // The base record, then the four attributes, every one required; 0 (with its message) at the
    // first that is missing, keeping the values read before it.
    UBOOL Process(XMLNode* Node, const FString& ParentName) override;
    // Builds the NCTextListBox under Parent with the four values.
    UBOOL Create(TMap<FString, NCWnd*>* NameTable, NCWnd* Parent) override;
    // The base record, then shown rows, maximum rows, line gap and show scroll.
    void Serialize(FArchive& Ar) override;
    // The UI editor's rows on the live NCTextListBox: "maxRow", "showRow" and "lineGap" as the list
    // box's, and "isShowScroll", which shows or hides the scroll bar at once. Other paths go to the
    // base rows.
    INT AccessProperty(NCWnd* Wnd, const FString& Path, NUIEditorPropertyValue& Value,
                       const XMLPropertyMode& Mode) override;

    INT GetShowRow() const { return m_iShowRow; }
    INT GetMaxRow() const { return m_iMaxRow; }
    INT GetLineGap() const { return m_iLineGap; }
    INT GetShowScroll() const { return m_iShowScroll; }

private:
    INT m_iShowRow = XML_UNDEFINED_INT;
    INT m_iMaxRow = XML_UNDEFINED_INT;
    INT m_iLineGap = XML_UNDEFINED_INT;
    INT m_iShowScroll = XML_TRISTATE_UNSET;
};
