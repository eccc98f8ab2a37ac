// XMLFontDefinition: the "FontDefinition" element of the UI documents: the default font and its
// colour, and one XMLFontData per "FontData" child, each a font face that Create makes in the
// engine's font manager under its name. Windows and styles ask the font manager for fonts by
// these names.
#pragma once

#include "Core.h"
#include "Binding/Package.h"

class XMLNode;
struct FontProperty;

class PANDREL_API XMLFontData
{
public:
    DECLARE_GMALLOC_NEW

    static constexpr INT NoLineGap = -9999;
    static constexpr INT NoUnderLineOffset = -9999;

    // 0 (with a report) without "name", "fileName" or "size".
    UBOOL Process(XMLNode* Node);
    // Creates the face; 0 (with a report) when the font manager gives no valid font. 1 without
    // an engine or font manager.
    UBOOL Create() const;
    void Serialize(FArchive& Ar);

    const FString& GetName() const { return m_strName; }
    const FString& GetFileName() const { return m_strFileName; }
    const FString& GetLocation() const { return m_strLocation; }
    INT GetSize() const { return m_iSize; }
    INT GetFaceIndex() const { return m_iFaceIndex; }
    INT GetLineGap() const { return m_iLineGap; }
    INT GetUnderLineOffset() const { return m_iUnderLineOffset; }
    // The property record handed to the font manager (the flag, stroke and shadow).
    FontProperty GetProperty() const;
    UBOOL HasProperty() const { return m_iStroke || m_iShadow || m_iPropertyFlag; }
    // The path handed to the font manager: the file name, inside the Fonts folder of the Windows
    // folder for the location "windows".
    FString GetFilePath() const;

private:
    FString m_strName;
    FString m_strFileName;
    FString m_strLocation;
    INT m_iSize = 0;
    INT m_iFaceIndex = 0;
    INT m_iLineGap = NoLineGap;
    // 1 when "index" reads "true" (a numeric index leaves it 0).
    INT m_iPropertyFlag = 0;
    INT m_iStroke = 0;
    // Volume and offsets are 0 unless a "Stroke" or "Shadow" child sets them, so that the cache
    // is the same for equal documents.
    INT m_iStrokeVolume = 0;
    INT m_iShadow = 0;
    INT m_iShadowOffsetX = 0;
    INT m_iShadowOffsetY = 0;
    INT m_iUnderLineOffset = NoUnderLineOffset;
};

class PANDREL_API XMLFontDefinition
{
public:
    DECLARE_GMALLOC_NEW

    XMLFontDefinition() = default;
    ~XMLFontDefinition();
    XMLFontDefinition(const XMLFontDefinition&) = delete;
    XMLFontDefinition& operator=(const XMLFontDefinition&) = delete;

    // 0 (with a report) without "defaultFontName", without a complete "DefaultColor" or when a
    // "FontData" fails; the fonts read before stay.
    UBOOL Process(XMLNode* Node);
    // Creates every face (a failed one is reported and skipped), then sets the default font. 1.
    UBOOL Create() const;
    void Serialize(FArchive& Ar);

    const FString& GetDefaultFontName() const { return m_strDefaultFontName; }
    DWORD GetDefaultColor() const { return m_DefaultColor; }
    const TArray<XMLFontData*>& GetFonts() const { return m_Fonts; }

private:
    FString m_strDefaultFontName = TEXT("undefined");
    DWORD m_DefaultColor = 0;
    TArray<XMLFontData*> m_Fonts;
};
