// XMLMinimapCtrlData: the definition of the "MinimapCtrl" element, the minimap (NCMinimapWnd):
// six show switches and the icon types of its "MiniMapCtrlIconType" children.
#pragma once

#include "Elements/XMLUIData.h"
#include "Overlays/MinimapIcons.h"

class PANDREL_API XMLMinimapCtrlData : public XMLUIData
{
public:
    static constexpr INT SwitchCount = 6;

    // The base record, the switches (anything but "true" is 0) and the icon types; a second
    // reading replaces the types of the first.
    UBOOL Process(XMLNode* Node, const FString& ParentName) override;
    // Builds the minimap with the switches and hands it every icon type, which the minimap copies;
    // the definition then lets go of them, so a later creation from it registers none.
    UBOOL Create(TMap<FString, NCWnd*>* NameTable, NCWnd* Parent) override;
    // The base record, the six switches, the count and per icon type its id, three names, width,
    // height, offsets and priority; reading appends the types after those already held.
    void Serialize(FArchive& Ar) override;
    // The switches and "MiniMapCtrlIconType.<index>.<field>" (index N is the type of id N + 1).
    INT AccessProperty(NCWnd* Control, const FString& Path, NUIEditorPropertyValue& Value,
                       const XMLPropertyMode& Mode) override;
    void Destroy() override;

    INT GetSwitch(INT Index) const { return m_Switches[Index]; }
    const TArray<minimap::IconTypeDesc>& GetIconTypes() const { return m_IconTypes; }

private:
    INT m_Switches[SwitchCount] = {-1, -1, -1, -1, -1, -1};
    TArray<minimap::IconTypeDesc> m_IconTypes;
};
