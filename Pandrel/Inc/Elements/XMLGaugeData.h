// The gauge elements: "StatusBar" (XMLStatusBarCtrlData, an NCStatusBarCtrl with its textures,
// title, unit, digit font and scale marks), "BarCtrl" (XMLBarCtrlData, an NCBarCtrl of six
// textures) and "Progress" (XMLProgressData, an NCProgressCtrl).
#pragma once

#include "Elements/XMLUIData.h"

class NCProgressCtrl;
class NCStatusBarCtrl;

// One row of scale marks of a status bar definition.
struct XMLTextureInfo
{
    FString TextureName;
    INT NumberOfMarks = 0;
    INT MarkWidth = 0;
    INT MarkHeight = 0;
};

class PANDREL_API XMLStatusBarCtrlData : public XMLUIData
{
public:
    XMLStatusBarCtrlData();

    // The base record, the "GaugeText" child, the "ScaleMark" children in document order, then
    // the element's attributes; absent values stay not given (-9999, "undefined", -1).
    UBOOL Process(XMLNode* Node, const FString& ParentName) override;
    // Builds the NCStatusBarCtrl and applies every setting that is given, then the scale marks.
    UBOOL Create(TMap<FString, NCWnd*>* NameTable, NCWnd* Parent) override;
    // The base record, then the status bar record; reading replaces the scale marks.
    void Serialize(FArchive& Ar) override;
    // The UI editor's rows of the element on its live control, after the base's.
    INT AccessProperty(NCWnd* Control, const FString& Path, NUIEditorPropertyValue& Value,
                       const XMLPropertyMode& Mode) override;

    const TArray<XMLTextureInfo>& GetScaleMarks() const { return m_aScaleMarkData; }
    const FString& GetTitle() const { return m_strTitle; }
    INT GetDrawPoint() const { return m_iDrawPoint; }

private:
    void ProcessGaugeText(XMLNode* Node);
    UBOOL ProcessScaleMarks(XMLNode* Node);
    void ApplySettings(NCStatusBarCtrl* Bar) const;

    FString m_strTitle;
    INT m_iTitleIndex;
    INT m_iBarWidth;
    INT m_iBarHeight;
    // Fore, fore left, fore right, back, back left, back right, regeneration left, regeneration,
    // regeneration right, warning, warning left, warning right.
    static constexpr INT TextureCount = 12;
    FString m_strTextures[TextureCount];
    FString m_strUnit;
    INT m_iDrawPoint;
    FString m_strGaugeTextTexture;
    INT m_iGaugeTextFontWidth;
    INT m_iGaugeTextFontHeight;
    TArray<XMLTextureInfo> m_aScaleMarkData;
};

class PANDREL_API XMLBarCtrlData : public XMLUIData
{
public:
    XMLBarCtrlData();

    // The base record, then the six textures and the two sizes through the setters.
    UBOOL Process(XMLNode* Node, const FString& ParentName) override;
    // Builds the NCBarCtrl and applies every setting, empty ones included.
    UBOOL Create(TMap<FString, NCWnd*>* NameTable, NCWnd* Parent) override;
    void Serialize(FArchive& Ar) override;
    // The UI editor's rows of the element on its live control, after the base's.
    INT AccessProperty(NCWnd* Control, const FString& Path, NUIEditorPropertyValue& Value,
                       const XMLPropertyMode& Mode) override;

    // "undefined" is stored as an empty text, -9999 as 0.
    virtual void SetForeTexture(const FString& Name);
    virtual void SetBackTexture(const FString& Name);
    virtual void SetForeLeftTexture(const FString& Name);
    virtual void SetBackLeftTexture(const FString& Name);
    virtual void SetForeRightTexture(const FString& Name);
    virtual void SetBackRightTexture(const FString& Name);
    virtual void SetUSize(INT Size);
    virtual void SetVSize(INT Size);

private:
    FString m_strForeLeftTexture;
    FString m_strForeTexture;
    FString m_strForeRightTexture;
    FString m_strBackLeftTexture;
    FString m_strBackTexture;
    FString m_strBackRightTexture;
    INT m_iUSize;
    INT m_iVSize;
};

class PANDREL_API XMLProgressData : public XMLUIData
{
public:
    XMLProgressData();

    // The base record, then the type word, the six textures, the texture size (4 x 12 when not
    // given) and the gap (0 when not given).
    UBOOL Process(XMLNode* Node, const FString& ParentName) override;
    // Builds the NCProgressCtrl, then applies the textures, gap, size and the type that the word
    // names in the script enumeration "EProgressBarType" ("PBT_" + word); a word the enumeration
    // lacks gives the type -1.
    UBOOL Create(TMap<FString, NCWnd*>* NameTable, NCWnd* Parent) override;
    void Serialize(FArchive& Ar) override;
    // The UI editor's rows of the element on its live control, after the base's.
    INT AccessProperty(NCWnd* Control, const FString& Path, NUIEditorPropertyValue& Value,
                       const XMLPropertyMode& Mode) override;

    const FString& GetTypeWord() const { return m_strType; }

private:
    void ApplyType(NCProgressCtrl* Progress) const;

    FString m_strType;
    FString m_strBackLeftTexture;
    FString m_strBackTexture;
    FString m_strBackRightTexture;
    FString m_strBarLeftTexture;
    FString m_strBarTexture;
    FString m_strBarRightTexture;
    INT m_iUSize = 4;
    INT m_iVSize = 12;
    INT m_iGap = 0;
};

// The definition of a gauge, status icon or name element ("StatusBar", "BarCtrl", "Progress",
// "StatusIconCtrl", "NameCtrl", letter case ignored); null for any other element name.
PANDREL_API XMLUIData* NewGaugeElementData(const FString& ElementName);
