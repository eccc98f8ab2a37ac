/*
 * Turns XML elements into the radar map control and the radar window. For the map, Process gathers
 * a texture name, a layer and a list of object type records, Serialize moves the same data through
 * the cache archive, and Create copies it into a new NCRadarMapCtrl. AccessProperty serves the UI
 * editor and works on the live control, not on the records. The radar window has only the shared
 * attributes.
 */
#include "Elements/XMLRadarMapCtrlData.h"
#include "Elements/XMLPropertyRows.h"

#include "Loader/XMLNode.h"
#include "Overlays/NCRadarMapCtrl.h"
#include "Overlays/NCRadarWnd.h"

#include <algorithm>

namespace
{
// Serves both as the child element name that Process looks for and as the start of the editor's
// property paths.
constexpr const TCHAR* ObjectTypeGroup = TEXT("RadarMapCtrlObjectType");
// The smallest cache record of an object type: five empty names and three integers.
constexpr INT MinObjectTypeRecordSize = 5 * 1 + 3 * 4;
// What the UI editor adds when it writes a field of a type beyond the last.
constexpr const TCHAR* EditorTypeName = TEXT("DefaultType");
constexpr const TCHAR* EditorTypeTexture = TEXT("QvUI_CH3.Minimap.minimap_party");
constexpr INT EditorTypeSize = 16;

// The field order is the cache layout. MinObjectTypeRecordSize counts these eight fields, so a
// field added or removed here has to change that constant too.
FArchive& operator<<(FArchive& Ar, XMLRadarObjectTypeRecord& Type)
{
    return Ar << Type.TypeName << Type.NormalTexName << Type.PushedTexName << Type.OverTexName << Type.OutsideTexName
              << Type.Width << Type.Height << Type.Top;
}

XMLRadarObjectTypeRecord ReadObjectType(XMLNode& Node)
{
    XMLRadarObjectTypeRecord Type;
    Type.TypeName = Node.GetAttributeString(TEXT("TypeName"));
    Type.NormalTexName = Node.GetAttributeString(TEXT("NormalTexName"));
    Type.OutsideTexName = Node.GetAttributeString(TEXT("OutsideTexName"));
    Type.PushedTexName = Node.GetAttributeString(TEXT("PushedTexName"));
    Type.OverTexName = Node.GetAttributeString(TEXT("OverTexName"));
    Type.Width = Node.GetAttributeInt(TEXT("Width"));
    Type.Height = Node.GetAttributeInt(TEXT("Height"));
    // Any value other than 1 is stored as 0, so Top is strictly 0 or 1.
    Type.Top = Node.GetAttributeBool(TEXT("Top")) == 1 ? 1 : 0;
    return Type;
}

// Looks the field up among the texts first and the numbers second, then reads or writes it through
// a pointer to member. A name found in neither gives 0.
INT AccessObjectTypeField(RadarObjectTypeData& Type, const FString& Field, NUIEditorPropertyValue& Value, UBOOL bSet)
{
    struct FTextField
    {
        const TCHAR* Name;
        FString RadarObjectTypeData::*Member;
    };
    static const FTextField Texts[] = {
        {TEXT("TypeName"), &RadarObjectTypeData::Name},
        {TEXT("NormalTexName"), &RadarObjectTypeData::NormalTexture},
        {TEXT("OutsideTexName"), &RadarObjectTypeData::OutsideTexture},
        {TEXT("PushedTexName"), &RadarObjectTypeData::PushedTexture},
        {TEXT("OverTexName"), &RadarObjectTypeData::HighlightTexture},
    };
    for (const FTextField& Text : Texts)
    {
        if (Field == Text.Name)
            return XMLAccessTextRow(Value, bSet, [&] { return Type.*Text.Member; },
                                    [&](const FString& New) { Type.*Text.Member = New; });
    }
    INT RadarObjectTypeData::*Number = Field == TEXT("Width")    ? &RadarObjectTypeData::Width
                                       : Field == TEXT("Height") ? &RadarObjectTypeData::Height
                                       : Field == TEXT("Top")    ? &RadarObjectTypeData::Top
                                                                 : nullptr;
    if (!Number)
        return 0;
    return XMLAccessIntegerRow(Value, bSet, [&] { return Type.*Number; }, [&](INT New) { Type.*Number = New; });
}

// Handles a path split into group, index and field. The group alone is accepted with 1, an index
// alone checks or deletes that type, and an index with a field reads or writes the field.
INT AccessObjectType(NCRadarMapCtrl& Radar, const TArray<FString>& Parts, NUIEditorPropertyValue& Value,
                     const XMLPropertyMode& Mode)
{
    if (Parts.Num() < 2)
        return 1;
    const INT Index = appAtoi(*Parts[1]);
    // A negative index would pass the comparison with the count below, so it has to be refused
    // first.
    if (Index < 0)
        return 0;
    const UBOOL bValid = Index < Radar.GetObjectTypeDataCnt();
    if (Parts.Num() == 2)
    {
        // A check that also carries the delete flag removes nothing. It falls to the return below,
        // which only tells whether the index exists.
        if (Mode.bDelete && !Mode.bCheck && bValid)
        {
            Radar.RemoveObjectTypeData(Index);
            return 1;
        }
        return Mode.bCheck && bValid;
    }
    if (!bValid)
    {
        // Only a write may go on with an index past the end; a read returns 0 and leaves the list
        // alone.
        if (!Mode.bSet)
            return 0;
        Radar.AddObjectTypeData(EditorTypeName, EditorTypeTexture, EditorTypeTexture, EditorTypeTexture,
                                EditorTypeTexture, EditorTypeSize, EditorTypeSize, 0);
    }
    RadarObjectTypeData* Type = Radar.GetObjectTypeData(Index);
    return Type ? AccessObjectTypeField(*Type, Parts[2], Value, Mode.bSet) : 0;
}
}

UBOOL XMLRadarMapCtrlData::Process(XMLNode* Node, const FString& ParentName)
{
    guard(XMLRadarMapCtrlData::Process);
    if (!XMLUIData::Process(Node, ParentName))
    {
        ReportError(TEXT("XMLRadarMapCtrlData(%s):default property processing failed!!"));
        return 0;
    }
    // A missing texture name or layer is no error here: they become an empty string and zero.
    m_strMapTextureName = EmptyIfUndefined(Node->GetAttributeString(TEXT("MapTextureName")));
    m_fLayer = ZeroIfUndefined(Node->GetAttributeFloat(TEXT("Layer")));
    TArray<XMLNode*> Children;
    if (!Node->GetChildNodeList(ObjectTypeGroup, &Children))
    {
        ReportError(TEXT("XMLRadarMapCtrlData(%s):failed to get child node list"));
        return 0;
    }
    // Emptying first makes a repeated Process replace the types instead of adding to them.
    m_ObjectTypes.Empty();
    for (XMLNode* Child : Children)
        m_ObjectTypes.AddItem(ReadObjectType(*Child));
    return 1;
    unguard;
}

void XMLRadarMapCtrlData::Serialize(FArchive& Ar)
{
    guard(XMLRadarMapCtrlData::Serialize);
    XMLUIData::Serialize(Ar);
    Ar << m_strMapTextureName << m_fLayer;
    // When saving, this count is written; when loading, the next line overwrites it with the
    // stored one.
    INT Count = m_ObjectTypes.Num();
    Ar << Count;
    if (Ar.IsSaving())
    {
        for (XMLRadarObjectTypeRecord& Type : m_ObjectTypes)
            Ar << Type;
        return;
    }
    // A record takes at least 17 bytes, which bounds a believable count. With 100 bytes left, 100
    // / 17 gives 5, so a count of 6 is refused before any record is read.
    if (Ar.IsError() || Count < 0 || Count > (Ar.TotalSize() - Ar.Tell()) / MinObjectTypeRecordSize)
    {
        Ar.SetError();
        return;
    }
    // The error flag is tested before each record, so data that ends too soon stops the loop
    // instead of running it to Count.
    for (INT Index = 0; Index < Count && !Ar.IsError(); ++Index)
    {
        XMLRadarObjectTypeRecord Type;
        Ar << Type;
        m_ObjectTypes.AddItem(Type);
    }
    unguard;
}

UBOOL XMLRadarMapCtrlData::Create(TMap<FString, NCWnd*>* NameTable, NCWnd* Parent)
{
    guard(XMLRadarMapCtrlData::Create);
    auto* Radar = new NCRadarMapCtrl(m_strMapTextureName);
    AddPandrelStyle(NCWS_CustomTooltip);
    Radar->SetLayer(m_fLayer);
    // The four texture names share one type, so the compiler would not notice a swap. The order
    // here is normal, pushed, over, outside, which differs from the order in which ReadObjectType
    // fetches them.
    for (const XMLRadarObjectTypeRecord& Type : m_ObjectTypes)
        Radar->AddObjectTypeData(Type.TypeName, Type.NormalTexName, Type.PushedTexName, Type.OverTexName,
                                 Type.OutsideTexName, Type.Width, Type.Height, Type.Top);
    m_pWnd = Radar;
    if (!CreateDefaultProperty(NameTable, Parent))
    {
        ReportError(TEXT("XMLRadarMapCtrlData(%s):failed to create default property!!"));
        return 0;
    }
    return 1;
    unguard;
}

INT XMLRadarMapCtrlData::AccessProperty(NCWnd* Control, const FString& Path, NUIEditorPropertyValue& Value,
                                        const XMLPropertyMode& Mode)
{
    guard(XMLRadarMapCtrlData::AccessProperty);
    return XMLAccessElementRows<NCRadarMapCtrl>(
        *this, Control, Path, Value, Mode, [&](NCRadarMapCtrl& Radar, const TArray<FString>& Parts) {
            if (Parts[0] == TEXT("MapTextureName"))
                return XMLAccessTextRow(Value, Mode.bSet, [&] { return Radar.GetMapTexture(); },
                                        [&](const FString& Name) { Radar.SetMapTexture(Name); });
            // The editor sees the layer as a whole number: 1.5 reads as 1, and writing that back
            // stores 1.0.
            if (Parts[0] == TEXT("Layer"))
                return XMLAccessIntegerRow(Value, Mode.bSet, [&] { return static_cast<INT>(Radar.GetLayer()); },
                                           [&](INT Layer) { Radar.SetLayer(static_cast<FLOAT>(Layer)); });
            // InStr gives 0 when the part begins with the group name, so a part with further text
            // after the name matches as well.
            if (Parts[0].InStr(ObjectTypeGroup) == 0)
                return AccessObjectType(Radar, Parts, Value, Mode);
            return 0;
        });
    unguard;
}

void XMLRadarMapCtrlData::Destroy()
{
    guard(XMLRadarMapCtrlData::Destroy);
    XMLUIData::Destroy();
    m_ObjectTypes.Empty();
    unguard;
}

UBOOL XMLRadarData::Process(XMLNode* Node, const FString& ParentName)
{
    guard(XMLRadarData::Process);
    if (!XMLUIData::Process(Node, ParentName))
    {
        ReportError(TEXT("XMLRadarData(%s):default property processing failed!!"));
        return 0;
    }
    return 1;
    unguard;
}

UBOOL XMLRadarData::Create(TMap<FString, NCWnd*>* NameTable, NCWnd* Parent)
{
    guard(XMLRadarData::Create);
    m_pWnd = new NCRadarWnd;
    if (!CreateDefaultProperty(NameTable, Parent))
    {
        ReportError(TEXT("XMLRadarData(%s):failed to create default property!!"));
        return 0;
    }
    return 1;
    unguard;
}
