// XMLStyleData: a "Style" element of the UI documents: a named text style (a font by name, a line
// decoration and a colour) that Create registers with the style manager, from which text drawing
// takes styles by name. The fonts must exist by then (the font definition is created first).
#pragma once

#include "Core.h"
#include "Binding/Package.h"

class XMLNode;

class PANDREL_API XMLStyleData
{
public:
    DECLARE_GMALLOC_NEW

    static constexpr INT NoColor = -9999;

    // 0 (with a report) without "Name" or "FontName".
    UBOOL Process(XMLNode* Node);
    // Registers the style; a style whose font does not exist is left out. 1.
    UBOOL Create() const;
    void Serialize(FArchive& Ar);

    FString GetStyleName() const { return m_strStyleName; }
    const FString& GetFontName() const { return m_strFontName; }
    const FString& GetLine() const { return m_strLine; }
    INT GetColor() const { return m_iColor; }

private:
    FString m_strStyleName = TEXT("undefined");
    FString m_strFontName = TEXT("undefined");
    FString m_strLine = TEXT("undefined");
    INT m_iColor = NoColor;
};
