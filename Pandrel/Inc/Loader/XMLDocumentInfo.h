// XMLDocumentInfo: the header texts of one definition document (its comment, default namespace,
// xsi namespace and schema location), which the UI editor keeps with each window it loads so that
// it can write the document back.
#pragma once

#include "Core.h"

class XMLDocumentInfo
{
public:
    DECLARE_GMALLOC_NEW

    FString GetComment() const { return m_strComment; }
    FString GetNameSpace() const { return m_strNameSpace; }
    FString GetXSI() const { return m_strXSI; }
    FString GetSchemaLocation() const { return m_strSchemaLocation; }
    void SetComment(const FString& Text) { m_strComment = Text; }
    void SetNameSpace(const FString& Text) { m_strNameSpace = Text; }
    void SetXSI(const FString& Text) { m_strXSI = Text; }
    void SetSchemaLocation(const FString& Text) { m_strSchemaLocation = Text; }
    void Clear() { *this = XMLDocumentInfo(); }

private:
    FString m_strComment;
    FString m_strNameSpace;
    FString m_strXSI;
    FString m_strSchemaLocation;
};
