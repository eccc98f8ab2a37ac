// XMLMultiEditData: the definition of a "MultiEdit" element: the maximum and shown row counts and
// the maximum text length of the NCMultiEdit it makes. Nothing is inherited through "extends": a
// value not given leaves the control's own default.
#pragma once

#include "Elements/XMLUIData.h"
#include "Loader/XMLNode.h"

class PANDREL_API XMLMultiEditData : public XMLUIData
{
public:
    // The base record, then "maxRow", "showRow" and "maxLength" (each not given when absent).
    UBOOL Process(XMLNode* Node, const FString& ParentName) override;
    // Builds the NCMultiEdit with both row counts when both are given (else one and one), then
    // its text limit when given.
    UBOOL Create(TMap<FString, NCWnd*>* NameTable, NCWnd* Parent) override;
    // The base record, then maximum rows, shown rows and maximum length.
    void Serialize(FArchive& Ar) override;
    // The UI editor's rows on the live NCMultiEdit: "maxRow", "showRow" and "maxLength" by number.
    // Other paths go to the base rows.
    INT AccessProperty(NCWnd* Wnd, const FString& Path, NUIEditorPropertyValue& Value,
                       const XMLPropertyMode& Mode) override;

    INT GetMaxRow() const { return m_iMaxRow; }
    INT GetShowRow() const { return m_iShowRow; }
    INT GetMaxLength() const { return m_iMaxLength; }

private:
    INT m_iMaxRow = XML_UNDEFINED_INT;
    INT m_iShowRow = XML_UNDEFINED_INT;
    INT m_iMaxLength = XML_UNDEFINED_INT;
};
