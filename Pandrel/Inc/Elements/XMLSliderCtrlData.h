// XMLSliderCtrlData: the definition of a "SliderCtrl" element: the ticks, the thumb and step
// buttons and the textures of the NCSliderCtrl it makes. Settings left at -1 (integers) or empty
// (texts) keep the control's own.
#pragma once

#include "Elements/XMLUIData.h"

class NCSliderCtrl;

struct XMLSliderCtrlRecord
{
    INT VerticalType = XML_TRISTATE_UNSET;
    INT NumOfTick = -1;
    INT CurrTick = -1;
    INT ThumbBtnWidth = -1;
    INT ThumbBtnHeight = -1;
    INT ThumbBtnInclusive = 0;
    INT PushBtnWidth = -1;
    INT PushBtnHeight = -1;
    INT PushBtnAutoHitTime = -1;
    FString DecreaseBtnNormalTexture;
    FString DecreaseBtnDownTexture;
    FString IncreaseBtnNormalTexture;
    FString IncreaseBtnDownTexture;
    FString BackTexture;
    FString DisableBackTexture;
    FString TickTexture;
    FString ThumbBtnNormalTexture;
    FString ThumbBtnDownTexture;
};

class PANDREL_API XMLSliderCtrlData : public XMLUIData
{
public:
    XMLSliderCtrlData();

    // The base record, then the slider's attributes; 0 (with its message) at the first required
    // one that is missing, keeping the values read before it.
    UBOOL Process(XMLNode* Node, const FString& ParentName) override;
    // Builds the NCSliderCtrl under Parent, then applies the settings that are given.
    UBOOL Create(TMap<FString, NCWnd*>* NameTable, NCWnd* Parent) override;
    // The base record, then the slider record in its own order.
    void Serialize(FArchive& Ar) override;
    // The UI editor's rows of the element on its live control, after the base's.
    INT AccessProperty(NCWnd* Control, const FString& Path, NUIEditorPropertyValue& Value,
                       const XMLPropertyMode& Mode) override;

    const XMLSliderCtrlRecord& GetRecord() const { return m_Record; }

private:
    // A required attribute: 0 (with its message) when it reads as not given.
    UBOOL ReadRequiredInt(XMLNode* Node, const TCHAR* Attribute, INT& Field);
    UBOOL ReadRequiredText(XMLNode* Node, const TCHAR* Attribute, FString& Field);
    void ApplySettings(NCSliderCtrl* Slider) const;

    XMLSliderCtrlRecord m_Record;
};
