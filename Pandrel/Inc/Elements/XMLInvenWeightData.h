// XMLInvenWeightData: the definition of the "InvenWeight" element, the inventory weight gauge
// (NCInvenWeightWnd): whose weight it shows ("Target" "Pet" for the pet's), the size and the
// base names of its bar textures and the digits of its percentage ("GaugeText" child). Nothing is
// required; -9999 and "undefined" stand for what the document does not give.
#pragma once

#include "Elements/XMLUIData.h"

struct XMLInvenWeightRecord
{
    FString Target = UndefinedText();
    INT TextureWidth = XML_UNDEFINED_INT;
    INT TextureHeight = XML_UNDEFINED_INT;
    // Step, warn, added and back textures, each left, mid and right.
    FString Textures[4][3] = {{UndefinedText(), UndefinedText(), UndefinedText()},
                              {UndefinedText(), UndefinedText(), UndefinedText()},
                              {UndefinedText(), UndefinedText(), UndefinedText()},
                              {UndefinedText(), UndefinedText(), UndefinedText()}};
    FString GaugeTextTexture = UndefinedText();
    INT FontWidth = XML_UNDEFINED_INT;
    INT FontHeight = XML_UNDEFINED_INT;
};

class PANDREL_API XMLInvenWeightData : public XMLUIData
{
public:
    // The base record, then the attributes and the "GaugeText" child.
    UBOOL Process(XMLNode* Node, const FString& ParentName) override;
    // Builds the gauge; the target and texture names not given become empty in the definition.
    UBOOL Create(TMap<FString, NCWnd*>* NameTable, NCWnd* Parent) override;
    // The base record, the target, the texture size, the thirteen names, the digit size.
    void Serialize(FArchive& Ar) override;
    // The UI editor's rows of the live gauge, after the base's.
    INT AccessProperty(NCWnd* Control, const FString& Path, NUIEditorPropertyValue& Value,
                       const XMLPropertyMode& Mode) override;

    const XMLInvenWeightRecord& GetRecord() const { return m_Record; }

private:
    XMLInvenWeightRecord m_Record;
};
