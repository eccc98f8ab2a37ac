// NCMinimapWnd: the world-map tiles and town maps it loads, the town-map buttons, the grid and
// the three paint passes with the order of the marks.
#include "Overlays/NCMinimapWnd.h"

#include "Controls/NCButton.h"
#include "GameData.h"
#include "Overlays/NCRegionInfoCtrl.h"
#include "Window/NCGDevice.h"
#include "Window/NWndUtil.h"

#include <algorithm>

namespace
{
// Draws the minimap window's background, either one town's map or the world tiles that the scroll
// position selects, and manages the buttons lying over the world view. InitializeMapIDList has to
// fill m_TownMaps first, because CreateTownMapTexture walks that list to load textures and create
// buttons. Each paint pass is bracketed by BeginPaintPass and EndPaintPass, so the drawing code in
// between works in window-relative pixels. Tiles, buttons and grid all derive from m_nScrollX,
// m_nScrollY and m_nContinent; the buttons follow a change of these only when
// RearrangeOpenTownMapButton runs.
constexpr const TCHAR* DefaultWorldMap = TEXT("QvFont.Minimap.worldmap");
constexpr const TCHAR* DefaultTownMapPackage = TEXT("QvFont.TownMap");
constexpr const TCHAR* LayeredButton[3] = {TEXT("QvUI_CT1.Minimap.Minimap_DF_PlusBtn_Purple"),
                                           TEXT("QvUI_CT1.Minimap.Minimap_DF_PlusBtn_Purple_Down"),
                                           TEXT("QvUI_CT1.Minimap.Minimap_DF_PlusBtn_Purple_Over")};
constexpr const TCHAR* PlainButton[2] = {TEXT("QvUI_CT1.Minimap.Minimap_DF_PLUSBTN_BLUE"),
                                         TEXT("QvUI_CT1.Minimap.Minimap_DF_PLUSBTN_BLUE_DOWN")};
constexpr DWORD TownButtonStyle = 0x500002;
constexpr FLOAT TownButtonSize = 32.f;
// ShowWorldTownButtons parks a button at this coordinate on both axes when its place is scrolled
// out of view.
constexpr FLOAT OffScreen = 9999.f;
// The edition of server type 2 has no teleport tiles and no tiles in its first tile column.
constexpr BYTE GridAlpha = 64;
// Index 0 is the x a column label must exceed, index 1 the y a row label must exceed. Lines nearer
// to the top left corner than that get no number.
constexpr INT GridLabelRoom[2] = {15, 20};
// Indexed by continent: at scroll 0 the column numbers begin at 14 on continent 0 and at 1 on
// continent 1.
constexpr INT GridLabelStart[2] = {14, 1};
constexpr INT OtherContinentLabelStart = 20;

// "<country>_<suffix>" of the country's section of "localization.ini", else Default.
FString LocalizedTexture(const TCHAR* Suffix, const TCHAR* Default)
{
    // Name starts out as Default, so a lookup that finds no entry leaves the built-in name in
    // place.
    FString Name = Default;
    GConfig->GetString(GCountryName, *NWndUtil::JoinTexts(GCountryName, Suffix), Name, TEXT("localization.ini"));
    return Name;
}

// Tiles are stored row by row, three to a row, as the index in DrawWorldMap shows, so indices 0, 3
// and 6 form the first column.
UBOOL IsVintrelHiddenTile(INT Tile)
{
    return Tile % 3 == 0;
}
}

// Appends one entry per zone that has a town map, with the texture still null. The list is not
// emptied first, so a second call would add the same zones again.
void NCMinimapWnd::InitializeMapIDList()
{
    if (!GQvGameData)
        return;
    for (const FQvZoneMapData& Zone : GQvGameData->GetZoneMapTable().GetZones())
    {
        if (Zone.HasTownMap())
            m_TownMaps.AddItem(FTownMap{Zone.MapIndex, nullptr});
    }
}

void NCMinimapWnd::CreateTownMapTexture()
{
    guard(NCMinimapWnd::CreateTownMapTexture);
    if (!m_bShowTown)
        return;
    const FString Package = LocalizedTexture(TEXT("_TownMap"), DefaultTownMapPackage);
    for (INT Position = 0; Position < m_TownMaps.Num(); ++Position)
    {
        const FQvZoneMapData* Zone = FindZone(m_TownMaps[Position].MapIndex);
        // A skipped entry stays in m_TownMaps with a null texture, and OnPaint then falls back to
        // the world map.
        if (!Zone || (GQvServerType == ServerType::ST_VINTREL && Zone->Continent == 1))
            continue;
        // The control ID carries the position in m_TownMaps, while the button is stored under its
        // MapIndex. Reordering the list after this point would leave the IDs pointing at other
        // towns.
        CreateTownButton(TownButtonBaseID + Position, Zone->MapIndex, *Zone);
        m_TownMaps[Position].Texture =
            LoadTexture(FString::Printf(TEXT("%s.%s"), *Package, *Zone->TownMapTexture), 0);
    }
    unguard;
}

// The array holds the plain tiles in its first half and the teleport tiles in its second,
// WorldTileCount apart. Texture names count from 1, so tile 0 loads "<base>1" and
// "<base>1_teleport".
void NCMinimapWnd::CreateWorldMapTexture()
{
    guard(NCMinimapWnd::CreateWorldMapTexture);
    const FString Base = LocalizedTexture(TEXT("_minimap"), DefaultWorldMap);
    for (INT Tile = 0; Tile < WorldTileCount; ++Tile)
    {
        UTexture*& Plain = m_WorldTiles[Tile];
        UTexture*& Teleport = m_WorldTiles[Tile + WorldTileCount];
        if (GQvServerType != ServerType::ST_VINTREL)
        {
            Plain = LoadTexture(FString::Printf(TEXT("%s%d"), *Base, Tile + 1), 0);
            Teleport = LoadTexture(FString::Printf(TEXT("%s%d_teleport"), *Base, Tile + 1), 0);
            continue;
        }
        Plain = IsVintrelHiddenTile(Tile) ? nullptr
                                          : LoadTexture(FString::Printf(TEXT("%s%d_Vintrel"), *Base, Tile + 1), 0);
        Teleport = nullptr;
    }
    unguard;
}

void NCMinimapWnd::CreateTownButton(INT ID, INT MapIndex, const FQvZoneMapData& Zone)
{
    // A TownButtonX of -1 marks a zone without a button; its town map can still be loaded by the
    // caller.
    if (Zone.TownButtonX == -1)
        return;
    NCButton* Button = Zone.HasLayers() ? new NCButton(LayeredButton[0], LayeredButton[1], LayeredButton[2], 0)
                                        : new NCButton(PlainButton[0], PlainButton[1], 0);
    Button->SetControlID(ID);
    RegisterChildWindow(Button, TownButtonStyle);
    Button->MoveWindowClient(static_cast<FLOAT>(Zone.TownButtonX - m_nScrollX),
                             static_cast<FLOAT>(Zone.TownButtonY - m_nScrollY));
    Button->SetWindowSize(TownButtonSize, TownButtonSize);
    // Continent is the array index, hence the range test. Only buttons stored here are reached by
    // the show, hide and destroy loops.
    if (Zone.Continent < ContinentCount)
        m_TownButtons[Zone.Continent][MapIndex] = Button;
}

// Continent must be a valid index into m_TownButtons. The lookup uses find rather than the index
// operator, which would insert a null button that the loops over these maps would then
// dereference.
NCButton* NCMinimapWnd::FindTownButton(INT Continent, INT MapIndex) const
{
    const auto Found = m_TownButtons[Continent].find(MapIndex);
    return Found == m_TownButtons[Continent].end() ? nullptr : Found->second;
}

void NCMinimapWnd::DestroyTownButtons()
{
    for (auto& Buttons : m_TownButtons)
    {
        for (auto& Entry : Buttons)
        {
            // The handle is fetched and unregistered while the button still exists; deleting first
            // would leave the parent with a child that is gone.
            if (NCWndHandle* Handle = Entry.second->GetHandle())
                UnRegisterChildWindow(Handle);
            delete Entry.second;
        }
        Buttons.clear();
    }
}

void NCMinimapWnd::HideAllTownButtons()
{
    for (auto& Buttons : m_TownButtons)
    {
        for (auto& Entry : Buttons)
            Entry.second->HideWindow();
    }
}

// Works on the current continent only. Buttons of the other continent keep their state, so a
// switch of continent needs HideAllTownButtons as well.
void NCMinimapWnd::RearrangeOpenTownMapButton()
{
    if (m_nContinent != 0 && m_nContinent != 1)
        return;
    if (!IsWorldmapState())
    {
        for (auto& Entry : m_TownButtons[m_nContinent])
            Entry.second->HideWindow();
        return;
    }
    ShowWorldTownButtons(m_TownButtons[m_nContinent]);
}

void NCMinimapWnd::ShowWorldTownButtons(std::map<INT, NCButton*>& Buttons)
{
    for (auto& Entry : Buttons)
    {
        NCButton* Button = Entry.second;
        if (!Button->IsShowWindow(0))
            Button->ShowWindow();
        const FQvZoneMapData* Zone = FindZone(Entry.first);
        if (!Zone || Zone->TownButtonX == -1)
            continue;
        FLOAT X = static_cast<FLOAT>(Zone->TownButtonX - m_nScrollX);
        FLOAT Y = static_cast<FLOAT>(Zone->TownButtonY - m_nScrollY);
        // The test looks at the button's origin, not its full 32 pixels. With TownButtonX 100 and
        // a scroll of 110, X is -10 and the whole button moves off screen, although 22 pixels of
        // it would still reach into the window.
        if (X < 0.f || Y < 0.f || X > m_fWidth || Y > m_fHeight)
            X = Y = OffScreen;
        Button->MoveWindowClient(X, Y);
        Button->SetWindowSize(TownButtonSize, TownButtonSize);
    }
}

// Intersects one tile with the window along one axis. Source is the offset inside the tile, Dest
// the offset inside the window. If TileSize were 1000, a scroll of 900 and a window of 300 would
// give tile 0 Source 900 and Length 100, and tile 1 Dest 100 and Length 200.
NCMinimapWnd::FTileSpan NCMinimapWnd::GetWorldmapSpan(INT Index, INT Scroll, INT WindowSize) const
{
    FTileSpan Span;
    const INT Start = Index * TileSize;
    if (Start <= Scroll && Scroll < Start + TileSize)
    {
        Span.Source = Scroll - Start;
        Span.Length = std::min(Start + TileSize - Scroll, WindowSize);
    }
    else if (Start - TileSize <= Scroll && Scroll < Start)
    {
        // Length goes to zero or below when the window ends before this tile starts, for example
        // 900 + 50 - 1000 = -50. Callers must skip such spans, as DrawWorldMap does.
        Span.Length = Scroll + WindowSize - Start;
        Span.Dest = WindowSize - Span.Length;
    }
    return Span;
}

void NCMinimapWnd::DrawWorldMap(NCGDevice* Device)
{
    guard(NCMinimapWnd::DrawWorldMap);
    if (m_nContinent != 0 && m_nContinent != 1)
        return;
    // Continent 0 shows tile columns 1 and 2, continent 1 tile column 0.
    const INT FirstColumn = m_nContinent == 0 ? 1 : 0;
    const INT Columns = m_nContinent == 0 ? 2 : 1;
    const UBOOL bTeleport = m_bDrawTeleportPath && GQvServerType != ServerType::ST_VINTREL;
    const INT Width = static_cast<INT>(m_fWidth);
    const INT Height = static_cast<INT>(m_fHeight);
    for (INT Column = 0; Column < Columns; ++Column)
    {
        for (INT Row = 0; Row < 3; ++Row)
        {
            const FTileSpan Across = GetWorldmapSpan(Column, m_nScrollX, Width);
            const FTileSpan Down = GetWorldmapSpan(Row, m_nScrollY, Height);
            if (Across.Length <= 0 || Down.Length <= 0)
                continue;
            // Column counts from the continent's own first column, so scroll 0 is the left edge of
            // that continent. Continent 0 with Row 2 and Column 1 reads tile 2 * 3 + 1 + 1 = 8.
            UTexture* Tile = GetWorldTile(Row * 3 + FirstColumn + Column, bTeleport);
            Device->DrawTexture(Across.Dest, Down.Dest, Across.Length, Down.Length, Across.Source, Down.Source,
                                Across.Length, Down.Length, Tile, 255, 0);
        }
    }
    unguard;
}

void NCMinimapWnd::DrawGrid(NCGDevice* Device)
{
    guard(NCMinimapWnd::DrawGrid);
    const FontDrawInfo* Font = GetFontDrawInfo();
    // The lines fade with the window but never get stronger than GridAlpha.
    const FColor Line(0, 0, 0, static_cast<BYTE>(std::min<INT>(GridAlpha, GetAlpha())));
    const UBOOL bKnown = m_nContinent == 0 || m_nContinent == 1;
    INT Label = bKnown ? m_nScrollX / GridSize + GridLabelStart[m_nContinent] : OtherContinentLabelStart;
    // Distance from the window's left edge to the next grid line. If GridSize were 100, a scroll
    // of 250 would put lines at 50, 150, 250 and so on, with the first labelled 2 + 14 = 16 on
    // continent 0.
    INT V = GridSize - m_nScrollX % GridSize;
    const INT Width = static_cast<INT>(m_fWidth);
    const INT Height = static_cast<INT>(m_fHeight);
    for (INT Step = 0; Step <= Width / GridSize; ++Step, V += GridSize, ++Label)
    {
        // Every label not below 0 is measured, and its line starts below it even where the label
        // is not drawn.
        FTextSize Size;
        const FString Text = FString::Printf(TEXT("%d"), Label);
        if (Label >= 0)
            NCGDevice::GetTextSizeTTF(*Text, Size, Font, 0, 0, nullptr, 0);
        if (V > GridLabelRoom[0] && Label >= 0)
            Device->DrawTextW(V - static_cast<INT>(Size.Width) / 2, 2, *Text, Font, 0);
        Device->DrawLine(V, static_cast<INT>(Size.Height), V, Height, Line, 0);
    }
    Label = bKnown ? m_nScrollY / GridSize + 1 : OtherContinentLabelStart;
    INT H = GridSize - m_nScrollY % GridSize;
    for (INT Step = 0; Step <= Height / GridSize; ++Step, H += GridSize, ++Label)
    {
        FTextSize Size;
        const FString Text = FString::Printf(TEXT("%d"), Label);
        if (Label >= 0)
            NCGDevice::GetTextSizeTTF(*Text, Size, Font, 0, 0, nullptr, 0);
        if (H > GridLabelRoom[1] && Label >= 0)
            Device->DrawTextW(0, H - static_cast<INT>(Size.Height) / 2, *Text, Font, 0);
        Device->DrawLine(static_cast<INT>(Size.Width), H, Width, H, Line, 0);
    }
    unguard;
}

// Clips to the window and moves the origin to its corner. Every pass that calls this must end with
// EndPaintPass, or the origin stays shifted for whatever is drawn next.
void NCMinimapWnd::BeginPaintPass(NCGDevice* Device)
{
    const NCRect Rect = GetWindowRect();
    Device->SetBaseClip(1, Rect);
    Device->SetClip(Rect);
    Device->SetOrg(m_fX, m_fY);
}

void NCMinimapWnd::EndPaintPass(NCGDevice* Device)
{
    // Flushing comes before the origin reset, so the pass is submitted while the window's origin
    // still applies.
    Device->Flush();
    Device->SetOrg(0.f, 0.f);
}

INT NCMinimapWnd::OnPaint(NCGDevice* Device)
{
    guard(NCMinimapWnd::OnPaint);
    BeginPaintPass(Device);
    const FTownMap* TownMap = nullptr;
    for (const FTownMap& Entry : m_TownMaps)
    {
        if (Entry.MapIndex == m_nMapIndex && !IsWorldmapState())
            TownMap = &Entry;
    }
    // A town map is drawn one to one: the source rectangle has the window's size and starts at the
    // scroll position. Without a town entry or its texture the world map is drawn instead.
    if (TownMap && TownMap->Texture)
        Device->DrawTexture(0, 0, static_cast<INT>(m_fWidth), static_cast<INT>(m_fHeight), m_nScrollX, m_nScrollY,
                            static_cast<INT>(m_fWidth), static_cast<INT>(m_fHeight), TownMap->Texture, 255, 0);
    else
        DrawWorldMap(Device);
    EndPaintPass(Device);
    return 1;
    unguard;
}

// Later calls paint over earlier ones, so the order here is the stacking order: own location at
// the bottom, quest marks above the grid, and the direction mark on top.
void NCMinimapWnd::DrawAfterChild(NCGDevice* Device)
{
    guard(NCMinimapWnd::DrawAfterChild);
    BeginPaintPass(Device);
    if (m_bShowMyLocMark)
        DrawMyLocation(Device);
    DrawPartyMember();
    if (IsWorldmapState())
        DrawCursedWeaponIcon(Device);
    if (IsWorldmapState() && m_bShowGrid)
        DrawGrid(Device);
    DrawMinimapTarget(Device);
    DrawCampaignIcon(Device);
    DrawDailyQuestTarget(Device);
    DrawQuestTarget(Device);
    DrawBuilderQuestCircleArea(Device);
    m_Direction.Draw(Device, *this);
    EndPaintPass(Device);
    unguard;
}

// Draws the tooltips in a pass of their own. The hover flags and m_nHoveredQuestIcon are only read
// here; ProcessQuestTooltip sets the quest ones beforehand.
INT NCMinimapWnd::OnPostPaint(NCGDevice* Device)
{
    guard(NCMinimapWnd::OnPostPaint);
    if (!GIsDaDerIzive)
        return 0;
    BeginPaintPass(Device);
    if (m_bOverMyLocation)
        DrawMyLocationTooltip(Device);
    DrawCampaignIconTooltip(Device);
    if (m_bGridTooltipShown && m_pGridTooltip)
        m_pGridTooltip->DrawTooltip(Device, m_pGridTooltip->GetTooltipInfo(), m_GridTooltipRect.X,
                                    m_GridTooltipRect.Y, m_fX, m_fY, m_GridTooltipRect.Width,
                                    m_GridTooltipRect.Height);
    if (m_bQuestTooltip)
        DrawQuestIconTooltip(Device);
    m_Direction.DrawTooltip(Device, GetWindowRect(), m_nPointerX, m_nPointerY);
    EndPaintPass(Device);
    return 0;
    unguard;
}
