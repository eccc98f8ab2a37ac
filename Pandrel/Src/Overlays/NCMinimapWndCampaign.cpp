// NCMinimapWnd: the marks of the running campaigns, pins and areas at the places of their content
// records (but those on the other continent), and the tooltip of the pin under the pointer, which
// also marks its campaign hovered.
#include "Overlays/NCMinimapWnd.h"

#include "GameData.h"
#include "GameData/NDynamicQuestManager.h"
#include "Window/KeptTexture.h"
#include "Window/NCGDevice.h"

#include <cmath>

namespace
{
constexpr INT RunningCampaignState = 1;
constexpr INT PinKind = 0;
constexpr INT MarkKindCount = 4;
constexpr INT PinEdge = 5;
constexpr DOUBLE PinReach = 10.0;

// By mark kind (a pin, then the small, middle and large area): the size drawn and how far its
// top-left lies left of and above the place.
struct FCampaignMarkLook
{
    INT Width;
    INT Height;
    INT Left;
    INT Up;
};
constexpr FCampaignMarkLook MarkLooks[MarkKindCount] = {
    {22, 23, 4, 17}, {42, 42, 21, 21}, {74, 74, 37, 37}, {106, 106, 53, 53}};

// Loaded on first use and kept: by mark kind, the plain and the hovered picture.
FKeptTexture CampaignTextures[MarkKindCount][2] = {
    {FKeptTexture(TEXT("QvUI_CT1.Minimap_DF_Icon_Pin_Campaign")),
     FKeptTexture(TEXT("QvUI_CT1.Minimap_DF_Icon_Pin_Campaign_Over"))},
    {FKeptTexture(TEXT("QvUI_CT1.Minimap_DF_Icon_Area_Campaign_S")),
     FKeptTexture(TEXT("QvUI_CT1.Minimap_DF_Icon_Area_Campaign_S_Over"))},
    {FKeptTexture(TEXT("QvUI_CT1.Minimap_DF_Icon_Area_Campaign_M")),
     FKeptTexture(TEXT("QvUI_CT1.Minimap_DF_Icon_Area_Campaign_M_Over"))},
    {FKeptTexture(TEXT("QvUI_CT1.Minimap_DF_Icon_Area_Campaign_L")),
     FKeptTexture(TEXT("QvUI_CT1.Minimap_DF_Icon_Area_Campaign_L_Over"))},
};
}

void NCMinimapWnd::GetCampaignMarks(TArray<FCampaignMark>& Out) const
{
    Out.Empty();
    if (!GQvGameData)
        return;
    for (const DynamicQuest* Quest : NDynamicQuestManager::GetObj()->GetQuests())
    {
        if (!Quest->IsCampaignContent() || Quest->State != RunningCampaignState)
            continue;
        const FQvDynamicContentData* Record = GQvGameData->GetDynamicContentData(Quest->ID, Quest->Step);
        if (!Record)
            continue;
        for (const FQvDynamicContentPosition& Place : Record->Positions)
        {
            // A place shown on the other continent's world map is no mark of this one.
            FCampaignMark Mark;
            if (!GetWindowPosition(Place.X, Place.Y, 0, Mark.X, Mark.Y))
                continue;
            Mark.Kind = Place.AreaKind;
            Mark.ContentID = Quest->ID;
            Mark.Step = Quest->Step;
            Mark.TooltipKind = Record->TooltipKind;
            Mark.Name = &Record->Name;
            Out.AddItem(Mark);
        }
    }
}

// Pins on every map, areas on the world map only; the hovered campaign in its over pictures.
void NCMinimapWnd::DrawCampaignIcon(NCGDevice* Device)
{
    TArray<FCampaignMark> Marks;
    GetCampaignMarks(Marks);
    for (const FCampaignMark& Mark : Marks)
    {
        if (Mark.Kind < 0 || Mark.Kind >= MarkKindCount || (Mark.Kind != PinKind && !IsWorldmapState()))
            continue;
        const UBOOL bHovered = Mark.ContentID == m_nHoveredCampaignID && Mark.Step == m_nHoveredCampaignStep;
        UTexture* Texture = CampaignTextures[Mark.Kind][bHovered ? 1 : 0].Load(0);
        if (!Texture)
            continue;
        const FCampaignMarkLook& Look = MarkLooks[Mark.Kind];
        Device->DrawTexture(Mark.X - Look.Left, Mark.Y - Look.Up, Look.Width, Look.Height, 0, 0, Look.Width,
                            Look.Height, Texture, 255, 0);
    }
}

// The first pin under the pointer marks its campaign hovered for the next paint and shows the
// content's name when its tooltip kind asks for one.
void NCMinimapWnd::DrawCampaignIconTooltip(NCGDevice* Device)
{
    m_nHoveredCampaignID = -1;
    m_nHoveredCampaignStep = -1;
    TArray<FCampaignMark> Marks;
    GetCampaignMarks(Marks);
    for (const FCampaignMark& Mark : Marks)
    {
        if (Mark.Kind != PinKind || !IsPinUnderPointer(Mark.X, Mark.Y))
            continue;
        m_nHoveredCampaignID = Mark.ContentID;
        m_nHoveredCampaignStep = Mark.Step;
        if (Mark.TooltipKind != 0 && Mark.TooltipKind != 1)
            DrawTooltipBox(Device, Mark.X, Mark.Y, *Mark.Name, 0);
        return;
    }
}

// A pin 5 pixels inside the window whose head, 3 pixels right of and above its place, lies
// within 10 pixels of the pointer.
UBOOL NCMinimapWnd::IsPinUnderPointer(INT X, INT Y) const
{
    if (X < PinEdge || static_cast<FLOAT>(X) > m_fWidth - PinEdge || Y < PinEdge ||
        static_cast<FLOAT>(Y) >= m_fHeight - PinEdge)
        return 0;
    const DOUBLE DX = static_cast<DOUBLE>(m_nPointerX - (X + 3));
    const DOUBLE DY = static_cast<DOUBLE>(m_nPointerY - (Y - 3));
    return std::sqrt(DX * DX + DY * DY) < PinReach;
}
