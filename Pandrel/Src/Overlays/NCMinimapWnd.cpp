// NCMinimapWnd: construction and lifecycle, the transforms between world and map pixels, the
// choice of the map shown, continents, layers and the town-map buttons' clicks.
#include "Overlays/NCMinimapWnd.h"

#include "Console/NConsoleWnd.h"
#include "Controls/NCButton.h"
#include "GameData.h"
#include "Handles/UMinimapCtrlHandle.h"
#include "Overlays/NCRegionInfoCtrl.h"
#include "Window/NCParam.h"
#include "Window/NCTooltip.h"
#include "Window/UIEvent.h"
#include "Window/UIEventIDs.h"

IMPLEMENT_SCRIPT_CLASS(NCMinimapWnd)

namespace
{
// The world map: one map pixel covers 8192 / 41 world units; continent 0 starts at x -163840,
// continent 1 at x -327680, both at y -262144.
constexpr FLOAT WorldMapScale = 41.f / 8192.f;
constexpr FLOAT ContinentOriginX[NCMinimapWnd::ContinentCount] = {163840.f, 327680.f};
constexpr FLOAT WorldOriginY = 262144.f;
constexpr INT ContinentBorderX = -163839;
// At 41 pixels for 8192 units, 1968 pixels span 393216 world units, x -163840 to 229376 on
// continent 0. The height of 2624 spans 524288 units, y -262144 to 262144.
constexpr INT DefaultMapWidths[NCMinimapWnd::ContinentCount] = {1968, 819};
constexpr INT DefaultMapHeight = 2624;

// The scroll that centres Point on a map of MapSize in a window of WindowSize.
INT CentredScroll(INT Point, INT MapSize, FLOAT WindowSize)
{
    // Near an edge the scroll stops at the map's border instead of centring. On a map of 1968 in a
    // window of 400, point 100 gives 0, point 1000 gives 800 and point 1900 gives 1568.
    if (static_cast<FLOAT>(Point) < WindowSize / 2.f)
        return 0;
    if (static_cast<FLOAT>(Point) > static_cast<FLOAT>(MapSize) - WindowSize / 2.f)
        return NCMinimapWnd::ToWhole(static_cast<FLOAT>(MapSize) - WindowSize);
    return NCMinimapWnd::ToWhole(static_cast<FLOAT>(Point) - WindowSize / 2.f);
}

// Reads GQvGameData without a test, so callers check it first or already hold a zone found through
// FindZone.
FQvZoneMapTable& ZoneTable()
{
    return GQvGameData->GetZoneMapTable();
}

// Without a console window the position is all zero, which AdjustMapView takes as no position and
// ignores.
FVector PlayerPosition()
{
    return GConsoleWnd ? GConsoleWnd->GetPlayerPawnPosition() : FVector{};
}
}

NCMinimapWnd::NCMinimapWnd() = default;

NCMinimapWnd::NCMinimapWnd(INT bShowTime, INT bShowTown, INT bShowGrid, INT bShowMyLocMark, INT bShowMyLocText,
                           INT bShowSSQText)
    : m_bShowTime(bShowTime), m_bShowTown(bShowTown), m_bShowGrid(bShowGrid), m_bShowMyLocMark(bShowMyLocMark),
      m_bShowMyLocText(bShowMyLocText), m_bShowSSQText(bShowSSQText)
{
}


const FQvZoneMapData* NCMinimapWnd::FindZone(INT MapIndex)
{
    return GQvGameData ? ZoneTable().FindZone(MapIndex) : nullptr;
}

INT NCMinimapWnd::OnCreate()
{
    guard(NCMinimapWnd::OnCreate);
    NCWnd::OnCreate();
    CreateBackgroundTexture();
    CreateCurseWeaponTooltip();
    CreatePartyMemberButton();
    InitializeMapData();
    InitializeIconType();
    InitializeQuestIcon();
    m_Direction.Initialize();
    CreateRegionLayers();
    return 1;
    unguard;
}

INT NCMinimapWnd::OnDestroy()
{
    guard(NCMinimapWnd::OnDestroy);
    // The party buttons and the layers are forgotten here, not deleted. The members are cleared
    // before NCWnd::OnDestroy, so nothing it reaches can find a dead child through them.
    for (NCButton*& Button : m_PartyButtons)
        Button = nullptr;
    m_bGridTooltipShown = 0;
    m_TownButtons[0].clear();
    m_TownButtons[1].clear();
    m_TargetLocs.Empty();
    m_pGridTooltip.reset();
    m_TownMaps.Empty();
    m_QuestIcons.clear();
    m_IconTypes.clear();
    m_RegionInfos.Empty();
    for (INT Continent = 0; Continent < ContinentCount; ++Continent)
    {
        m_ContinentLayers[Continent] = nullptr;
        for (NCWnd*& Layer : m_RegionLayers[Continent])
            Layer = nullptr;
    }
    NCWnd::OnDestroy();
    return 1;
    unguard;
}

void NCMinimapWnd::CreateScriptHandle()
{
    guard(NCMinimapWnd::CreateScriptHandle);
    if (GetWindowName().Len())
        CreateScriptHandleT<UMinimapCtrlHandle>();
    unguard;
}

void NCMinimapWnd::ShowWindow()
{
    NCWnd::ShowWindow();
    ExecuteUIEvent(MinimapWorldMapShownEvent, FString());
}

void NCMinimapWnd::InitializeMapData()
{
    guard(NCMinimapWnd::InitializeMapData);
    // The old list and its buttons go first because a town button's ID stands for a position in
    // m_TownMaps, as OnBtnClick shows; buttons of an earlier list would point at the wrong towns.
    m_TownMaps.Empty();
    DestroyTownButtons();
    InitializeMapIDList();
    CreateTownMapTexture();
    CreateWorldMapTexture();
    EnableTick();
    unguard;
}

// Converts X and Y in place from world units to map pixels. Map 0 is the world map, where Z is not
// used and a continent out of range leaves both values as they came.
void NCMinimapWnd::WorldPos2MinimapPos(INT& X, INT& Y, INT Z, INT MapIndex, INT Continent)
{
    if (MapIndex != 0)
    {
        const FQvZoneMapData* Zone = FindZone(MapIndex);
        const FLOAT Height = static_cast<FLOAT>(Z);
        if (!Zone || Height > Zone->HighestZ || Height < Zone->LowestZ)
        {
            // A height outside the zone's range means the point is not on this map. The pair -1,
            // -1 marks that, and the range test in OnBtnClick rejects it.
            X = Y = -1;
            return;
        }
        // With an origin of 1000 and a scale of 0.5, world x 3000 becomes pixel 1000.
        X = ToWhole(static_cast<FLOAT>(X - Zone->OriginX) * Zone->Scale);
        Y = ToWhole(static_cast<FLOAT>(Y - Zone->OriginY) * Zone->Scale);
        return;
    }
    if (Continent < 0 || Continent >= ContinentCount)
        return;
    // World point (0, 0) on continent 0 becomes pixel (820, 1312).
    X = ToWhole((static_cast<FLOAT>(X) + ContinentOriginX[Continent]) * WorldMapScale);
    Y = ToWhole((static_cast<FLOAT>(Y) + WorldOriginY) * WorldMapScale);
}

// The reverse of WorldPos2MinimapPos, but for the world map it uses the continent being shown. One
// world-map pixel covers about 200 units, so a point converted there and back returns only roughly
// to its place.
UBOOL NCMinimapWnd::MinimapPos2WorldPos(INT& X, INT& Y, INT MapIndex) const
{
    if (MapIndex != 0)
    {
        const FQvZoneMapData* Zone = FindZone(MapIndex);
        if (!Zone || Zone->Scale == 0.f)
            return 0;
        X = ToWhole(static_cast<FLOAT>(X) / Zone->Scale) + Zone->OriginX;
        Y = ToWhole(static_cast<FLOAT>(Y) / Zone->Scale) + Zone->OriginY;
        return 1;
    }
    if (m_nContinent < 0 || m_nContinent >= ContinentCount)
        return 1;
    X = ToWhole(static_cast<FLOAT>(X) / WorldMapScale) - static_cast<INT>(ContinentOriginX[m_nContinent]);
    Y = ToWhole(static_cast<FLOAT>(Y) / WorldMapScale) - static_cast<INT>(WorldOriginY);
    return 1;
}

void NCMinimapWnd::GetMinimapLocationWithException(INT X, INT Y, INT Z, INT MapIndex, MinimapLocation& Out) const
{
    Out.Continent = m_nContinent;
    // GetExceptLocID also writes the continent of the place it finds, so Out.Continent can differ
    // from the one shown. IsExceptionInOtherContinent depends on that.
    Out.ExceptionIndex = GQvGameData ? ZoneTable().GetExceptLocID(X, Y, Z, Out.Continent, 1) : INDEX_NONE;
    const FQvExceptLocData* Exception = GQvGameData ? ZoneTable().GetExceptLoc(Out.ExceptionIndex) : nullptr;
    // On the world map a special place is shown at the fixed pixel its record gives. On a zone map
    // the ordinary transform applies to it too.
    if (IsWorldmapState() && Exception)
    {
        Out.X = Exception->MinimapX;
        Out.Y = Exception->MinimapY;
        return;
    }
    Out.X = X;
    Out.Y = Y;
    WorldPos2MinimapPos(Out.X, Out.Y, Z, MapIndex, m_nContinent);
}

void NCMinimapWnd::GetPlayerMinimapPosition(INT MapIndex, MinimapLocation& Out) const
{
    const FVector Player = PlayerPosition();
    GetMinimapLocationWithException(ToWhole(Player.X), ToWhole(Player.Y), ToWhole(Player.Z), MapIndex, Out);
}

// An ordinary place gives 0 here even when it lies on the other continent; the question is asked
// just of places from the exception table.
UBOOL NCMinimapWnd::IsExceptionInOtherContinent(const MinimapLocation& Location) const
{
    return Location.ExceptionIndex != INDEX_NONE && Location.Continent != m_nContinent;
}

// OutX and OutY are filled even when the result is 0. Map pixel 820 with a scroll of 700 becomes
// window pixel 120.
UBOOL NCMinimapWnd::GetWindowPosition(INT X, INT Y, INT Z, INT& OutX, INT& OutY) const
{
    MinimapLocation Location;
    GetTargetMinimapPosition(X, Y, Z, m_nMapIndex, Location);
    OutX = Location.X - m_nScrollX;
    OutY = Location.Y - m_nScrollY;
    return !IsExceptionInOtherContinent(Location);
}

INT NCMinimapWnd::GetContinent(INT X, INT Y, INT Z) const
{
    // The exception table comes first, since a special place may belong to a continent its x does
    // not tell. Otherwise x -163840 is on continent 1 and x -163839 on continent 0.
    INT Continent = 0;
    if (GQvGameData && ZoneTable().GetExceptLocID(X, Y, Z, Continent, 1) != INDEX_NONE)
        return Continent;
    return X < ContinentBorderX ? 1 : 0;
}

// Gives the map to show for a world point, with 0 for the world map: when town maps are off, no
// zone is found or the zone has no town map. A key without a zone record is returned as it is.
INT NCMinimapWnd::FindMapIndex(INT X, INT Y, INT Z)
{
    guard(NCMinimapWnd::FindMapIndex);
    if (!m_bShowTown || !GQvGameData)
        return 0;
    const FVector Player = PlayerPosition();
    // The player's own point takes the zone the table already holds as current instead of a search
    // by coordinates. Both sides are compared as whole numbers, so callers must round the position
    // with ToWhole as well.
    const UBOOL bPlayer = X == ToWhole(Player.X) && Y == ToWhole(Player.Y) && Z == ToWhole(Player.Z);
    const INT Key = bPlayer ? ZoneTable().GetCurrentZoneKey() : ZoneTable().GetZoneKey(X, Y, Z);
    if (Key == INDEX_NONE)
        return 0;
    m_nLastZoneKey = Key;
    const FQvZoneMapData* Zone = FindZone(Key);
    return Zone && !Zone->HasTownMap() ? 0 : Key;
    unguard;
}

INT NCMinimapWnd::GetMapWidth(INT MapIndex) const
{
    const FQvZoneMapData* Zone = FindZone(MapIndex);
    // The world map and zones without a town map take the size that SetContinent chose for the
    // continent.
    return Zone && Zone->HasTownMap() ? Zone->MapWidth : m_nDefaultMapWidth;
}

INT NCMinimapWnd::GetMapHeight(INT MapIndex) const
{
    const FQvZoneMapData* Zone = FindZone(MapIndex);
    return Zone && Zone->HasTownMap() ? Zone->MapHeight : m_nDefaultMapHeight;
}

UBOOL NCMinimapWnd::IsPlayerInCurrentLayer()
{
    const FVector Player = PlayerPosition();
    return FindMapIndex(ToWhole(Player.X), ToWhole(Player.Y), ToWhole(Player.Z)) == m_nMapIndex;
}

// Stores the scroll as given, so the caller must keep it within the map.
void NCMinimapWnd::SetScroll(INT X, INT Y)
{
    m_nScrollX = X;
    m_nScrollY = Y;
    ReArrangeChildWnd();
}

// Sets the scroll alone; the caller has to run ReArrangeChildWnd afterwards to bring the child
// windows along.
void NCMinimapWnd::CentreOn(INT X, INT Y, INT MapWidth, INT MapHeight)
{
    m_nScrollX = CentredScroll(X, MapWidth, m_fWidth);
    m_nScrollY = CentredScroll(Y, MapHeight, m_fHeight);
}

void NCMinimapWnd::RaiseLayerEvent(const FQvZoneMapData& Zone)
{
    NCParam Param;
    Param.AddParam(TEXT("CurrentLayer"), static_cast<INT>(Zone.CurrentLayer));
    Param.AddParam(TEXT("TotalLayers"), static_cast<INT>(Zone.TotalLayers));
    ExecuteUIEvent(MinimapLayerEvent, Param.GetText());
}

void NCMinimapWnd::AdjustReduceBtn()
{
    ExecuteUIEvent(IsWorldmapState() ? MinimapWorldMapShownEvent : MinimapZoneMapShownEvent, FString());
}

// Centres the view on a world point. With bKeepMap 0 the view changes to the map of that point;
// otherwise the map stays as long as the point is on it, and the world map is shown if not.
void NCMinimapWnd::AdjustMapView(INT X, INT Y, INT Z, UBOOL bKeepMap, UBOOL bSnap)
{
    guard(NCMinimapWnd::AdjustMapView);
    if (X == 0 && Y == 0 && Z == 0)
        return;
    const INT Found = FindMapIndex(X, Y, Z);
    if (!bKeepMap)
    {
        // Saved just while the world map is up, because a zone map's scroll would spoil the
        // position ReduceBtnClick restores.
        if (IsWorldmapState())
        {
            m_nSavedScrollX = m_nScrollX;
            m_nSavedScrollY = m_nScrollY;
        }
        m_nMapIndex = Found;
    }
    else if (Found != m_nMapIndex)
    {
        m_nMapIndex = 0;
    }
    MinimapLocation Location;
    GetMinimapLocationWithException(X, Y, Z, m_nMapIndex, Location);
    if (IsExceptionInOtherContinent(Location))
        return;
    const FQvZoneMapData* Zone = FindZone(m_nMapIndex);
    // The world map needs a record too: if the table has none for map 0, the view is not centred.
    if (!Zone)
    {
        debugf(NAME_Warning, TEXT("NCMinimapWnd: no zone record for map %d"), m_nMapIndex);
        return;
    }
    if (Zone->HasLayers())
        RaiseLayerEvent(*Zone);
    else
        ExecuteUIEvent(MinimapNoLayerEvent, FString());
    const INT MapWidth = GetMapWidth(m_nMapIndex);
    const INT MapHeight = GetMapHeight(m_nMapIndex);
    if (MapWidth < 1 || MapHeight < 1)
        return;
    AdjustReduceBtn();
    if (bSnap)
    {
        // Moves the point to the middle of its grid square. With a GridSize of 40, say, 130
        // becomes 120 + 20 = 140.
        Location.X = Location.X / GridSize * GridSize + GridSize / 2;
        Location.Y = Location.Y / GridSize * GridSize + GridSize / 2;
    }
    CentreOn(Location.X, Location.Y, MapWidth, MapHeight);
    ReArrangeChildWnd();
    unguard;
}

INT NCMinimapWnd::ReduceBtnClick()
{
    guard(NCMinimapWnd::ReduceBtnClick);
    if (!IsWorldmapState())
    {
        const FQvZoneMapData* Zone = FindZone(m_nMapIndex);
        if (Zone && Zone->HasLayers())
            ExecuteUIEvent(MinimapNoLayerEvent, FString());
        // The index is set to 0 before AdjustMapView runs with bKeepMap 1; with 0 it would open
        // the player's town map again. The restored scroll remains when AdjustMapView returns
        // early, as for a player in a special place on the other continent, and is otherwise
        // replaced by centring.
        m_nMapIndex = 0;
        m_nScrollX = m_nSavedScrollX;
        m_nScrollY = m_nSavedScrollY;
    }
    const FVector Player = PlayerPosition();
    AdjustMapView(ToWhole(Player.X), ToWhole(Player.Y), ToWhole(Player.Z), 1, 0);
    RearrangeOpenTownMapButton();
    SetFocus();
    return 1;
    unguard;
}

INT NCMinimapWnd::OnBtnClick(INT ID)
{
    guard(NCMinimapWnd::OnBtnClick);
    if (ID < TownButtonBaseID || ID >= TownButtonBaseID + TownButtonCount)
        return 0;
    const INT Position = ID - TownButtonBaseID;
    // A button's ID less the base is its position in m_TownMaps. A position without a zone still
    // returns 1, because the ID was one of this window's.
    const FQvZoneMapData* Zone = m_TownMaps.IsValidIndex(Position) ? FindZone(m_TownMaps[Position].MapIndex) : nullptr;
    if (!Zone)
        return 1;
    m_nMapIndex = Zone->MapIndex;
    // Saved before CentreOn replaces the scroll, so that ReduceBtnClick can go back to it.
    m_nSavedScrollX = m_nScrollX;
    m_nSavedScrollY = m_nScrollY;
    if (Zone->HasLayers())
        RaiseLayerEvent(*Zone);
    HideAllTownButtons();
    const INT MapWidth = GetMapWidth(m_nMapIndex);
    const INT MapHeight = GetMapHeight(m_nMapIndex);
    if (MapWidth < 1 || MapHeight < 1)
        return 0;
    const FVector Player = PlayerPosition();
    INT X = ToWhole(Player.X), Y = ToWhole(Player.Y);
    WorldPos2MinimapPos(X, Y, ToWhole(Player.Z), m_nMapIndex, m_nContinent);
    auto IsInRange = [Zone](INT PX, INT PY) {
        return PX >= 0 && PX <= Zone->MapWidth && PY >= 0 && PY <= Zone->MapHeight;
    };
    // The player is not on this map, so the zone's default centre is used. It is in world units
    // and goes through the same transform, with the zone's lowest height to meet the height test.
    // If that fails too, the map opens at its top left corner.
    if (!IsInRange(X, Y))
    {
        X = Zone->DefaultCenterX;
        Y = Zone->DefaultCenterY;
        WorldPos2MinimapPos(X, Y, ToWhole(Zone->LowestZ), m_nMapIndex, m_nContinent);
    }
    if (IsInRange(X, Y))
        CentreOn(X, Y, MapWidth, MapHeight);
    else
        m_nScrollX = m_nScrollY = 0;
    SetFocus();
    ReArrangeChildWnd();
    NCParam Param;
    Param.AddParam(TEXT("ZoneID"), static_cast<INT>(Zone->ZoneID));
    ExecuteUIEvent(MinimapZoneMapShownEvent, Param.GetText());
    return 1;
    unguard;
}

void NCMinimapWnd::SetContinent(INT Continent)
{
    guard(NCMinimapWnd::SetContinent);
    m_nContinent = Continent;
    if (Continent == 0 || Continent == 1)
    {
        // The default size must change before the scroll is limited below, as GetMapWidth and
        // GetMapHeight return it for the world map.
        m_nDefaultMapWidth = DefaultMapWidths[Continent];
        m_nDefaultMapHeight = DefaultMapHeight;
        for (auto& Entry : m_TownButtons[1 - Continent])
            Entry.second->HideWindow();
    }
    // Pulls the scroll back onto the new map. Going to continent 1 with its width of 819 in a
    // window of 400 leaves a span of 419, so a scroll of 1500 becomes 419; a map smaller than the
    // window gets 0.
    const INT SpanX = GetMapWidth(m_nMapIndex) - ToWhole(m_fWidth);
    if (SpanX < 0)
        m_nScrollX = 0;
    else if (SpanX < m_nScrollX)
        m_nScrollX = SpanX;
    const INT SpanY = GetMapHeight(m_nMapIndex) - ToWhole(m_fHeight);
    if (SpanY < 0)
        m_nScrollY = 0;
    else if (SpanY < m_nScrollY)
        m_nScrollY = SpanY;
    for (INT Index = 0; Index < ContinentCount; ++Index)
    {
        if (!m_ContinentLayers[Index])
            continue;
        if (Index == Continent)
            m_ContinentLayers[Index]->ShowWindow();
        else
            m_ContinentLayers[Index]->HideWindow();
    }
    unguard;
}

void NCMinimapWnd::ShowCertainLayer(INT Layer)
{
    guard(NCMinimapWnd::ShowCertainLayer);
    const FQvZoneMapData* Zone = FindZone(m_nMapIndex);
    if (!Zone || !Zone->HasLayers() || Zone->CurrentLayer < 1)
        return;
    if (Layer == 0 || Layer > Zone->TotalLayers)
    {
        debugf(NAME_Warning, TEXT("Invalid Layer Number!"));
        return;
    }
    if (Layer == Zone->CurrentLayer)
        return;
    // Relies on the layers of a zone lying next to each other in the table, in layer order. If the
    // map shown is layer 2 at position 12, layer 3 is at 13.
    const INT Target = ZoneTable().FindPosition(m_nMapIndex) + Layer - Zone->CurrentLayer;
    if (!ZoneTable().GetZones().IsValidIndex(Target))
    {
        debugf(NAME_Warning, TEXT("NCMinimapWnd: layer %d of map %d lies outside the zone table"), Layer, m_nMapIndex);
        return;
    }
    m_nMapIndex = ZoneTable().GetZones()[Target].MapIndex;
    ReArrangeChildWnd();
    unguard;
}

void NCMinimapWnd::SetWindowSize(FLOAT Width, FLOAT Height)
{
    guard(NCMinimapWnd::SetWindowSize);
    // The base call comes first because the checks below read m_fWidth and m_fHeight, not the
    // parameters.
    NCWnd::SetWindowSize(Width, Height);
    UBOOL bChanged = 0;
    const INT MapWidth = GetMapWidth(m_nMapIndex);
    const INT MapHeight = GetMapHeight(m_nMapIndex);
    if (static_cast<FLOAT>(m_nScrollX) + m_fWidth > static_cast<FLOAT>(MapWidth))
    {
        // Keeps the map's right edge at the window's: with a map of 1968 and a scroll of 1600, a
        // width of 500 moves the scroll to 1468.
        m_nScrollX = ToWhole(static_cast<FLOAT>(MapWidth) - m_fWidth);
        bChanged = 1;
    }
    if (static_cast<FLOAT>(m_nScrollY) + m_fHeight > static_cast<FLOAT>(MapHeight))
    {
        m_nScrollY = ToWhole(static_cast<FLOAT>(MapHeight) - m_fHeight);
        bChanged = 1;
    }
    if (bChanged)
        ReArrangeChildWnd();
    unguard;
}

void NCMinimapWnd::ReArrangeChildWnd()
{
    RearrangeOpenTownMapButton();
    ReArrangeRegionInfoWnd();
}

void NCMinimapWnd::GetGridNum(INT X, INT Y, INT& Column, INT& Row) const
{
    // Grid squares belong to the world map, hence map 0, for which the height is ignored. X and Y
    // are copies, so the caller's values stay as they are.
    WorldPos2MinimapPos(X, Y, 0, 0, m_nContinent);
    Column = X / GridSize;
    Row = Y / GridSize;
}
