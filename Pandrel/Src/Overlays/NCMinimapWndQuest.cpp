// NCMinimapWnd: icon types, quest icons in priority order, their destination circles, the
// builder's quest circles, the hover test and the quest tooltip.
#include "Overlays/NCMinimapWnd.h"

#include "Console/NConsoleWnd.h"
#include "GameData/NCDataManager.h"
#include "GameData.h"
#include "Loader/XMLUIManager.h"
#include "Texture.h"
#include "Window/NCGDevice.h"

#include <algorithm>

namespace
{
// Keeps the quest icons of the minimap in one list sorted by falling priority and draws them with
// their destination circles. Icon types live in a map by ID, and icons are drawn through a lookup
// by type ID that falls back to the default type, so InitializeIconType has to run before icons
// are set up. ProcessQuestTooltip turns a pointer position into m_nHoveredQuestIcon and
// m_bQuestTooltip, which later choose the pictures and fill the tooltip. Daily quest areas and
// builder circles have their own state and do not use the icon list.
constexpr const TCHAR* DefaultIconTexture = TEXT("QvUI_CH3.Minimap.MapIcon_Mark");
constexpr INT DefaultIconSize = 32;
// Pixel sizes by size index; the textures below use the same index, then 0 for the normal picture
// and 1 for the hovered one.
constexpr INT CircleSizes[3] = {42, 74, 106};
constexpr const TCHAR* CircleTextures[3][2] = {
    {TEXT("QvUI_CT1.Minimap_DF_Icon_Area_Destination_S"), TEXT("QvUI_CT1.Minimap_DF_Icon_Area_Destination_S_Over")},
    {TEXT("QvUI_CT1.Minimap_DF_Icon_Area_Destination_M"), TEXT("QvUI_CT1.Minimap_DF_Icon_Area_Destination_M_Over")},
    {TEXT("QvUI_CT1.Minimap_DF_Icon_Area_Destination_L"), TEXT("QvUI_CT1.Minimap_DF_Icon_Area_Destination_L_Over")},
};
constexpr const TCHAR* DailyQuestAreaTexture = TEXT("QvUI_CT1.Minimap.Minimap_DF_Icon_Area_Campaign_L");
constexpr INT DailyQuestAreaSize = 106;
// An icon closer than this to the window's edge does not react to the pointer.
constexpr INT HoverEdge = 5;
constexpr INT HoverReach = 20;
constexpr INT QuestTooltipLineGap = 2;

}

// Registers the fallback that GetIconType returns for unknown IDs. Without it such a lookup gives
// null and the icon is not created or drawn.
void NCMinimapWnd::InitializeIconType()
{
    minimap::IconTypeDesc Default;
    Default.TypeID = minimap::ICON_Default;
    Default.NormalTexName = Default.PushedTexName = Default.OverTexName = DefaultIconTexture;
    Default.Width = Default.Height = DefaultIconSize;
    AddIconType(Default);
}

void NCMinimapWnd::InitializeQuestIcon()
{
    if (minimap::IconTypeInfo* Type = GetIconType(minimap::ICON_QuestTarget))
    {
        auto Target = std::make_unique<minimap::QuestTargetIcon>();
        Target->Initialize(*Type);
        InsertQuestIcon(std::move(Target));
    }
    for (INT Size = 0; Size < 3; ++Size)
    {
        for (INT Over = 0; Over < 2; ++Over)
            m_CircleTextures[Size][Over] = LoadTexture(CircleTextures[Size][Over], 0);
    }
    m_pDailyQuestArea = LoadTexture(DailyQuestAreaTexture, 0);
}

// The ID is stored in any case, but the flag is set only if reward data exists for it. Drawing
// looks the data up again instead of keeping a pointer to it.
void NCMinimapWnd::SetDailyQuest(UBOOL bShow, INT RewardID)
{
    m_nDailyQuestID = RewardID;
    m_bDailyQuest = bShow && GQvGameData && GQvGameData->GetOneDayRewardSystem(RewardID);
}

void NCMinimapWnd::DrawDailyQuestTarget(NCGDevice* Device)
{
    const FQvOneDayRewardData* Reward =
        m_bDailyQuest && GQvGameData ? GQvGameData->GetOneDayRewardSystem(m_nDailyQuestID) : nullptr;
    if (!Reward || !IsWorldmapState() || !m_pDailyQuestArea)
        return;
    for (const FQvOneDayRewardTarget& Target : Reward->Targets)
    {
        INT X = 0, Y = 0;
        if (!GetWindowPosition(Target.X, Target.Y, Target.Z, X, Y))
            continue;
        // The area is scaled around its centre: a Scale of 0.5 gives 53 pixels, drawn from X - 26,
        // while the source rectangle stays at the full 106.
        const INT Size = ToWhole(Target.Scale * static_cast<FLOAT>(DailyQuestAreaSize));
        Device->DrawStretchedTexture(X - Size / 2, Y - Size / 2, Size, Size, 0, 0, DailyQuestAreaSize,
                                     DailyQuestAreaSize, m_pDailyQuestArea, 255);
    }
}

// An existing type with the same ID is replaced and destroyed, so a pointer obtained earlier from
// GetIconType for that ID is no longer valid.
void NCMinimapWnd::AddIconType(const minimap::IconTypeDesc& Desc)
{
    m_IconTypes[Desc.TypeID] = std::make_unique<minimap::IconTypeInfo>(Desc);
}

void NCMinimapWnd::RemoveIconType(INT TypeID)
{
    m_IconTypes.erase(TypeID);
}

// Removes the default type too; until it is added again, GetIconType returns null for every ID not
// registered since.
void NCMinimapWnd::RemoveAllIconTypes()
{
    m_IconTypes.clear();
}

minimap::IconTypeInfo* NCMinimapWnd::GetIconType(INT TypeID)
{
    auto Found = m_IconTypes.find(TypeID);
    if (Found == m_IconTypes.end())
        Found = m_IconTypes.find(minimap::ICON_Default);
    return Found == m_IconTypes.end() ? nullptr : Found->second.get();
}

// Inserts before the first icon of lower priority, so equal priorities keep their order of
// arrival. Adding priority 3 to 5, 3, 1 gives 5, 3, 3, 1. A negative priority goes straight to the
// end.
void NCMinimapWnd::InsertQuestIcon(std::unique_ptr<minimap::QuestIcon> Icon)
{
    const INT Priority = Icon->GetPriority();
    auto At = m_QuestIcons.end();
    if (Priority >= 0)
        At = std::find_if(m_QuestIcons.begin(), m_QuestIcons.end(),
                          [Priority](const auto& Other) { return Other->GetPriority() < Priority; });
    m_QuestIcons.insert(At, std::move(Icon));
}

void NCMinimapWnd::RegisterQuestIcon(INT QuestID, const FVector& Location, const FString& TypeName)
{
    guard(NCMinimapWnd::RegisterQuestIcon);
    const INT TypeID = minimap::DefaultIconTypeInfo::ConvertStringToIconType(TypeName);
    // An unknown name is refused, but a known type that has not been registered still gets the
    // default type from GetIconType.
    minimap::IconTypeInfo* Type = TypeID == minimap::ICON_Invalid ? nullptr : GetIconType(TypeID);
    if (!Type)
    {
        XMLUIManager::GetObj()->PrintErrorMsg(TEXT("register quest icon type(name=%s) is not valid!"), *TypeName);
        return;
    }
    std::unique_ptr<minimap::QuestIcon> Icon;
    for (auto It = m_QuestIcons.begin(); It != m_QuestIcons.end(); ++It)
    {
        // Icons that are not erasable are passed over, so registering or erasing a quest cannot
        // touch them even if the ID matches.
        if ((*It)->IsErasable() && (*It)->GetQuestID() == QuestID)
        {
            // The icon is taken out of the list and inserted again below, because its priority may
            // differ after Initialize and the list must stay sorted. The pointer is moved out
            // before the erase, which would otherwise destroy the icon.
            Icon = std::move(*It);
            m_QuestIcons.erase(It);
            break;
        }
    }
    if (!Icon)
        Icon = std::make_unique<minimap::QuestDefaultIcon>();
    Icon->Initialize(*Type);
    Icon->SetQuestID(QuestID);
    Icon->SetLocation(Location);
    InsertQuestIcon(std::move(Icon));
    unguard;
}

void NCMinimapWnd::EraseQuestIcon(INT QuestID)
{
    for (auto It = m_QuestIcons.begin(); It != m_QuestIcons.end(); ++It)
    {
        if ((*It)->IsErasable() && (*It)->GetQuestID() == QuestID)
        {
            m_QuestIcons.erase(It);
            // Returning at once matters, since the erase has made the iterator invalid.
            return;
        }
    }
}

void NCMinimapWnd::SetQuestOn(INT bOn)
{
    m_bQuestOn = bOn;
    NCDataManager* Target = GConsoleWnd ? GConsoleWnd->GetDataManager() : nullptr;
    // Switching off also resets the shared target position to zero; switching on again does not
    // bring it back.
    if (!bOn && Target)
        Target->TargetPos = FVector{};
}

void NCMinimapWnd::DrawQuestTarget(NCGDevice* Device)
{
    guard(NCMinimapWnd::DrawQuestTarget);
    for (const auto& Icon : m_QuestIcons)
    {
        // Every icon is updated even while quest display is off, so its state is current when the
        // display is turned on.
        Icon->Update();
        if (!m_bQuestOn)
            continue;
        // Circles are drawn just before their own icon, so the circle of a later icon can cover an
        // icon drawn earlier.
        if (IsWorldmapState())
            DrawQuestDestinations(Device, *Icon);
        DrawQuestIcon(Device, *Icon);
    }
    unguard;
}

void NCMinimapWnd::DrawQuestIcon(NCGDevice* Device, minimap::QuestIcon& Icon)
{
    if (Icon.IsInvalid())
        return;
    const minimap::IconTypeInfo* Type = GetIconType(Icon.GetIconType());
    INT X = 0, Y = 0;
    const FVector& At = Icon.GetLocation();
    if (!Type || !GetWindowPosition(ToWhole(At.X), ToWhole(At.Y), ToWhole(At.Z), X, Y) || !IsInsideMargin(X, Y))
        return;
    // Under the pointer every icon shows its normal picture, else its over picture.
    UTexture* Texture = m_bQuestTooltip ? Type->GetNormal() : Type->GetOver();
    if (!Texture)
        return;
    Device->DrawTexture(X + Type->OffsetX, Y + Type->OffsetY, Type->Width, Type->Height, 0, 0, Type->Width,
                        Type->Height, Texture, 255, 0);
}

void NCMinimapWnd::DrawQuestDestinations(NCGDevice* Device, minimap::QuestIcon& Icon)
{
    if (Icon.IsInvalid() || !GQvGameData)
        return;
    const FQvQuestData* Quest = GQvGameData->GetQuestData(Icon.GetQuestID(), Icon.GetQuestLevel());
    if (!Quest)
        return;
    // AreaSize counts from 1 and the circle tables from 0. Sizes 0 and 1 both give index 0, size 3
    // gives 2, and size 4 gives 3, which DrawQuestCircleArea refuses.
    for (const FQvQuestDestination& Destination : Quest->Destinations)
        DrawQuestCircleArea(Device, Destination.Location, Destination.AreaSize < 1 ? 0 : Destination.AreaSize - 1);
}

void NCMinimapWnd::DrawQuestCircleArea(NCGDevice* Device, const FVector& Location, INT SizeIndex)
{
    if (SizeIndex < 0 || SizeIndex > 2)
        return;
    MinimapLocation Map;
    GetTargetMinimapPosition(ToWhole(Location.X), ToWhole(Location.Y), ToWhole(Location.Z), m_nMapIndex, Map);
    const INT Size = CircleSizes[SizeIndex];
    UTexture* Texture = m_CircleTextures[SizeIndex][m_bQuestTooltip ? 1 : 0];
    if (!Texture)
        return;
    // The whole texture is fitted into a square centred on the map position. Position is not
    // tested against the window; the clip set by BeginPaintPass cuts what lies outside.
    Device->DrawTexture(Map.X - m_nScrollX - Size / 2, Map.Y - m_nScrollY - Size / 2, Size, Size, 0, 0,
                        Texture->GetUSize(), Texture->GetVSize(), Texture, 255, 0);
}

// With bAdd the location joins a list that grows until HideBuilderQuestCircle; without it a circle
// follows the player. One size is shared by all circles, so the latest call resizes the earlier
// ones too.
void NCMinimapWnd::ShowBuilderQuestCircle(INT SizeIndex, INT bAdd, const FVector& Location)
{
    m_bBuilderCircle = 1;
    m_nBuilderCircleSize = SizeIndex;
    if (bAdd)
        m_BuilderCircles.AddItem(Location);
    else
        m_bBuilderCircleAtPlayer = 1;
}

void NCMinimapWnd::HideBuilderQuestCircle()
{
    m_bBuilderCircle = 0;
    m_bBuilderCircleAtPlayer = 0;
    m_BuilderCircles.Empty();
}

void NCMinimapWnd::DrawBuilderQuestCircleArea(NCGDevice* Device)
{
    if (!m_bBuilderCircle)
        return;
    if (m_bBuilderCircleAtPlayer && GConsoleWnd)
        DrawQuestCircleArea(Device, GConsoleWnd->GetPlayerPawnPosition(), m_nBuilderCircleSize);
    for (const FVector& Location : m_BuilderCircles)
        DrawQuestCircleArea(Device, Location, m_nBuilderCircleSize);
}

UBOOL NCMinimapWnd::IsMouseOveredQuestIcon(minimap::QuestIcon& Icon, INT X, INT Y)
{
    if (Icon.IsInvalid() || !m_bQuestOn)
        return 0;
    INT IconX = 0, IconY = 0;
    const FVector& At = Icon.GetLocation();
    if (!GetWindowPosition(ToWhole(At.X), ToWhole(At.Y), ToWhole(At.Z), IconX, IconY))
        return 0;
    const UBOOL bInsideWindow = IconX >= HoverEdge && static_cast<FLOAT>(IconX) <= m_fWidth - HoverEdge &&
                                IconY >= HoverEdge && static_cast<FLOAT>(IconY) < m_fHeight - HoverEdge;
    // The sensitive square extends right and up from the icon's map position. For an icon at (100,
    // 100) a pointer at (110, 90) hits, and one at (110, 110) does not.
    return bInsideWindow && X >= IconX && X <= IconX + HoverReach && Y >= IconY - HoverReach && Y <= IconY;
}

// The first hit wins, which is the icon of highest priority because of the list order.
// m_bQuestTooltip is one flag for the window, so a single hovered icon changes the pictures of all
// icons and circles.
void NCMinimapWnd::ProcessQuestTooltip(INT X, INT Y)
{
    m_nHoveredQuestIcon = INDEX_NONE;
    for (INT Index = 0; Index < static_cast<INT>(m_QuestIcons.size()); ++Index)
    {
        if (IsMouseOveredQuestIcon(*m_QuestIcons[Index], X, Y))
        {
            m_nHoveredQuestIcon = Index;
            break;
        }
    }
    m_bQuestTooltip = m_nHoveredQuestIcon >= 0;
}

void NCMinimapWnd::DrawQuestIconTooltip(NCGDevice* Device)
{
    // The index comes from the last hover test, and icons may have been erased since, so it is
    // checked against the current size.
    if (m_nHoveredQuestIcon < 0 || m_nHoveredQuestIcon >= static_cast<INT>(m_QuestIcons.size()))
        return;
    minimap::QuestIcon& Icon = *m_QuestIcons[m_nHoveredQuestIcon];
    INT X = 0, Y = 0;
    const FVector& At = Icon.GetLocation();
    if (Icon.IsInvalid() || !GetWindowPosition(ToWhole(At.X), ToWhole(At.Y), ToWhole(At.Z), X, Y))
        return;
    // The target name above the quest's name; a line that is not there takes no height, the
    // two-pixel gap stays.
    const UBOOL bTargetName = Icon.HasTargetName();
    const UBOOL bQuestName = Icon.GetQuestID() > 0 && GConsoleWnd;
    const FString TargetName = bTargetName ? Icon.GetTargetName() : FString();
    const FString QuestName =
        bQuestName ? GConsoleWnd->GetQuestName(Icon.GetQuestID(), Icon.GetQuestLevel()) : FString();
    const FTextSize First = bTargetName ? MeasureTooltipLine(TargetName) : FTextSize();
    const FTextSize Second = bQuestName ? MeasureTooltipLine(QuestName) : FTextSize();
    INT TextX = 0, TextY = 0;
    // The frame takes the wider line and both heights plus the gap, and returns where the text
    // starts. Heights of 14 and 12 make 28, and the quest name then starts 16 below TextY.
    DrawTooltipFrame(Device, X, Y, static_cast<INT>(std::max(First.Width, Second.Width)),
                     static_cast<INT>(First.Height + Second.Height) + QuestTooltipLineGap, 0, TextX, TextY);
    if (bTargetName)
        DrawTooltipLine(Device, TextX, TextY, TargetName);
    DrawTooltipLine(Device, TextX, TextY + static_cast<INT>(First.Height) + QuestTooltipLineGap, QuestName);
}
