// NCMinimapWnd: the region markers, kept in the region-type layer windows of their continent.
#include "Overlays/NCMinimapWnd.h"

#include "Binding/ScriptStructsContent.h"
#include "Controls/NCButton.h"
#include "Overlays/MinimapRegion.h"
#include "Overlays/NCRegionInfoCtrl.h"
#include "Window/NCParam.h"

namespace
{
// Places region markers on the minimap through a tree of windows: one layer per continent, in it
// one layer per region type, and the markers inside those. CreateRegionLayers must run before the
// first AddRegionInfo, which drops a region when its layer is missing. A marker is registered with
// its type layer and also listed in m_RegionInfos, and RemoveRegionInfoAt is the one place that
// undoes both. Whole types are shown or hidden through their layers, without visiting single
// markers.
constexpr DWORD ContinentLayerStyle = 0x0A;
constexpr DWORD RegionLayerStyle = 0x80000A;
constexpr DWORD RegionStyle = 0x22;
constexpr DWORD NoClickStyle = 0x08;

// Shared by the text overloads of AddRegionInfo and UpdateRegionInfo, which only parse and pass on
// to the struct overloads.
FMinimapRegionInfo ParseRegionInfo(const FString& Text)
{
    FMinimapRegionInfo Info;
    ReadMinimapRegionInfo(NCParam(Text), Info);
    return Info;
}
}

void NCMinimapWnd::CreateRegionLayers()
{
    for (INT Continent = 0; Continent < ContinentCount; ++Continent)
    {
        // Continents that already have a layer are left alone, so repeated calls create nothing
        // twice.
        if (m_ContinentLayers[Continent])
            continue;
        NCWnd* Layer = new NCWnd;
        RegisterChildWindow(Layer, ContinentLayerStyle);
        m_ContinentLayers[Continent] = Layer;
        for (NCWnd*& TypeLayer : m_RegionLayers[Continent])
        {
            TypeLayer = new NCWnd;
            Layer->RegisterChildWindow(TypeLayer, RegionLayerStyle);
        }
    }
}

void NCMinimapWnd::AddRegionInfo(const FString& Param)
{
    AddRegionInfo(ParseRegionInfo(Param));
}

void NCMinimapWnd::AddRegionInfo(const FMinimapRegionInfo& Info)
{
    guard(NCMinimapWnd::AddRegionInfo);
    // RegionType serves as an array index just below without a range test there, so it has to lie
    // within 0 and RegionTypeCount - 1 once this check has passed.
    if (!CanAddMinimapRegion(Info, m_RegionInfos.Num()))
        return;
    const FMinimapRegionIconData& Icon = Info.IconData;
    const INT Continent = GetContinent(Icon.WorldX, Icon.WorldY, Icon.WorldZ);
    NCWnd* Layer = Continent >= 0 && Continent < ContinentCount ? m_RegionLayers[Continent][Info.RegionType] : nullptr;
    if (!Layer)
        return;
    auto* Region = new NCRegionInfoCtrl(Info.RegionType, Info.Index, Icon.WorldX, Icon.WorldY, Icon.WorldZ, Continent,
                                        static_cast<FLOAT>(Icon.ExtraX), static_cast<FLOAT>(Icon.ExtraY));
    Region->SetControlID(Info.Index);
    Layer->RegisterChildWindow(Region, RegionStyle);
    // The normal texture alone is enough to set the button here, whereas UpdateRegionInfo asks for
    // all three textures and a positive size.
    if (Icon.BtnTexNormal.Len())
        Region->UpdateImageBtn(Icon.BtnTexNormal, Icon.BtnTexPushed, Icon.BtnTexOver, Icon.BtnWidth, Icon.BtnHeight);
    if (Info.Description.Len())
        Region->UpdateDescriptionText(Info.Description, static_cast<FLOAT>(Icon.DescOffsetX),
                                      static_cast<FLOAT>(Icon.DescOffsetY), Icon.DescFontName,
                                      Info.DescFontColor.DWColor());
    if (Info.Tooltip.Len())
        Region->SetTooltipText(Info.Tooltip);
    if (Icon.bNoClick)
    {
        Region->AddWindowStyle(NoClickStyle);
        // The image button is a window of its own, so it needs the style as well; a region may
        // have none.
        if (Region->GetImageButton())
            Region->GetImageButton()->AddWindowStyle(NoClickStyle);
    }
    Region->Reposition(m_nScrollX, m_nScrollY, m_nMapIndex);
    m_RegionInfos.AddItem(Region);
    unguard;
}

void NCMinimapWnd::UpdateRegionInfo(INT Index, const FString& Param)
{
    FMinimapRegionInfo Info = ParseRegionInfo(Param);
    // The Index argument overrides whatever index the text contains.
    Info.Index = Index;
    UpdateRegionInfo(Info);
}

// Changes only what the info supplies: an empty description or tooltip leaves the old one, so
// neither can be cleared this way. World position and the no-click flag are not read here;
// changing them takes an erase and a new add. The loop does not stop at the first match.
void NCMinimapWnd::UpdateRegionInfo(const FMinimapRegionInfo& Info)
{
    guard(NCMinimapWnd::UpdateRegionInfo);
    const FMinimapRegionIconData& Icon = Info.IconData;
    for (NCRegionInfoCtrl* Region : m_RegionInfos)
    {
        if (Region->GetRegionType() != Info.RegionType || Region->GetIndex() != Info.Index)
            continue;
        if (Icon.BtnTexNormal.Len() && Icon.BtnTexPushed.Len() && Icon.BtnTexOver.Len() && Icon.BtnWidth > 0 &&
            Icon.BtnHeight > 0)
            Region->UpdateImageBtn(Icon.BtnTexNormal, Icon.BtnTexPushed, Icon.BtnTexOver, Icon.BtnWidth,
                                   Icon.BtnHeight);
        if (Info.Description.Len())
            Region->UpdateDescriptionText(Info.Description, static_cast<FLOAT>(Icon.DescOffsetX),
                                          static_cast<FLOAT>(Icon.DescOffsetY), Icon.DescFontName,
                                          Info.DescFontColor.DWColor());
        if (Info.Tooltip.Len())
            Region->SetTooltipText(Info.Tooltip);
        Region->Reposition(m_nScrollX, m_nScrollY, m_nMapIndex);
    }
    unguard;
}

// Position must be valid. The region leaves the list and its parent before it is deleted, because
// its handle is needed for the unregistering. Later entries move down by one.
void NCMinimapWnd::RemoveRegionInfoAt(INT Position)
{
    NCRegionInfoCtrl* Region = m_RegionInfos[Position];
    m_RegionInfos.Remove(Position);
    if (NCWindowBase* Parent = Region->GetParentWnd())
        Parent->UnRegisterChildWindow(Region->GetHandle());
    delete Region;
}

// Ignores the region type and removes the first entry with this index; use the overload with
// RegionType where types share indices.
void NCMinimapWnd::EraseRegionInfo(INT Index)
{
    for (INT Position = 0; Position < m_RegionInfos.Num(); ++Position)
    {
        if (m_RegionInfos[Position]->GetIndex() == Index)
        {
            RemoveRegionInfoAt(Position);
            return;
        }
    }
}

void NCMinimapWnd::EraseRegionInfo(INT RegionType, INT Index)
{
    for (INT Position = 0; Position < m_RegionInfos.Num(); ++Position)
    {
        const NCRegionInfoCtrl* Region = m_RegionInfos[Position];
        if (Region->GetRegionType() == RegionType && Region->GetIndex() == Index)
        {
            RemoveRegionInfoAt(Position);
            return;
        }
    }
}

void NCMinimapWnd::EraseRegionInfoByType(INT RegionType)
{
    // Walks backwards because a removal shifts later entries down. With types 2, 5, 5, 1, a
    // forward walk erasing 5 would remove position 1 and then step over the second 5.
    for (INT Position = m_RegionInfos.Num() - 1; Position >= 0; --Position)
    {
        if (m_RegionInfos[Position]->GetRegionType() == RegionType)
            RemoveRegionInfoAt(Position);
    }
}

void NCMinimapWnd::EraseAllRegionInfo()
{
    while (m_RegionInfos.Num() > 0)
        RemoveRegionInfoAt(m_RegionInfos.Num() - 1);
}

void NCMinimapWnd::SetShowRegionInfoByType(INT RegionType, UBOOL bShow)
{
    if (RegionType < 0 || RegionType >= RegionTypeCount)
        return;
    for (auto& Layers : m_RegionLayers)
    {
        if (!Layers[RegionType])
            continue;
        // Only the value 1 shows the layer; every other value hides it.
        if (bShow == 1)
            Layers[RegionType]->ShowWindow();
        else
            Layers[RegionType]->HideWindow();
    }
}

// Markers hold no link to the scroll position, so this has to run after the scroll or the map
// index changes.
void NCMinimapWnd::ReArrangeRegionInfoWnd()
{
    for (NCRegionInfoCtrl* Region : m_RegionInfos)
        Region->Reposition(m_nScrollX, m_nScrollY, m_nMapIndex);
}
