// XMLRadarMapCtrlData and XMLRadarData: the definitions of the "RadarMapCtrl" element, the round
// radar map (NCRadarMapCtrl) with its map texture, layer and "RadarMapCtrlObjectType" children,
// and of the "Radar" element, the plain radar window (NCRadarWnd), which adds nothing to the
// common part.
#pragma once

#include "Elements/XMLUIData.h"

// One "RadarMapCtrlObjectType": "undefined" and -9999 stand for what the document did not give.
struct XMLRadarObjectTypeRecord
{
    FString TypeName = UndefinedText();
    FString NormalTexName = UndefinedText();
    FString OutsideTexName = UndefinedText();
    FString PushedTexName = UndefinedText();
    FString OverTexName = UndefinedText();
    INT Width = XML_UNDEFINED_INT;
    INT Height = XML_UNDEFINED_INT;
    INT Top = 0;
};

class PANDREL_API XMLRadarMapCtrlData : public XMLUIData
{
public:
    // The base record, the map texture ("undefined" becomes empty), the layer (0 when not given)
    // and the object types; a second reading replaces the types of the first.
    UBOOL Process(XMLNode* Node, const FString& ParentName) override;
    // Builds the radar map with its layer and every object type; the types stay here.
    UBOOL Create(TMap<FString, NCWnd*>* NameTable, NCWnd* Parent) override;
    // The base record, the map texture, the layer, the count and per type its five names (the
    // outside picture last), width, height and top; reading appends the types after those held.
    void Serialize(FArchive& Ar) override;
    // "MapTextureName", "Layer" and "RadarMapCtrlObjectType.<index>.<field>" of the live map.
    INT AccessProperty(NCWnd* Control, const FString& Path, NUIEditorPropertyValue& Value,
                       const XMLPropertyMode& Mode) override;
    void Destroy() override;

    const FString& GetMapTextureName() const { return m_strMapTextureName; }
    FLOAT GetLayer() const { return m_fLayer; }
    const TArray<XMLRadarObjectTypeRecord>& GetObjectTypes() const { return m_ObjectTypes; }

private:
    FString m_strMapTextureName = UndefinedText();
    FLOAT m_fLayer = XML_UNDEFINED_FLOAT;
    TArray<XMLRadarObjectTypeRecord> m_ObjectTypes;
};

class PANDREL_API XMLRadarData : public XMLUIData
{
public:
    UBOOL Process(XMLNode* Node, const FString& ParentName) override;
    UBOOL Create(TMap<FString, NCWnd*>* NameTable, NCWnd* Parent) override;
};
