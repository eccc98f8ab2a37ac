// NCMinimapWnd: the minimap and world map. It shows either the world map of one continent,
// tiled from nine textures, or the town map of one zone (one layer of a layered zone), scrolls by
// dragging, and draws over the map the player, the party, target marks, grid icons, campaign pins
// and areas, quest icons with their destination circles, region markers and direction arrows. The zone table of the
// game data gives the geometry; map index 0 is the world map.
#pragma once

#include "Overlays/MinimapDirection.h"
#include "Overlays/MinimapIcons.h"
#include "Window/NCWnd.h"

#include <map>
#include <memory>
#include <vector>

class NCButton;
class NCRegionInfoCtrl;
class NCTooltip;
struct FMinimapRegionInfo;
struct FQvZoneMapData;
class UMaterial;
class UTexture;

// A world location's place on the minimap: map pixels, the exception location (-1 for none)
// and the continent the exception lookup wrote.
struct MinimapLocation
{
    INT X = 0;
    INT Y = 0;
    INT ExceptionIndex = -1;
    INT Continent = 0;
};

// One grid icon: a picture in a 61-pixel cell of the world map.
struct MinimapIconInfo
{
    UTexture* Texture = nullptr;
    INT X = 0;
    INT Y = 0;
    INT Column = 0;
    INT Row = 0;
    INT Width = 0;
    INT Height = 0;
    FString Tooltip;
};

class PANDREL_API NCMinimapWnd : public NCWnd
{
    DECLARE_SCRIPT_CLASS(NCMinimapWnd, NCWnd)

public:
    static constexpr INT ContinentCount = 2;
    static constexpr INT RegionTypeCount = 9;
    static constexpr INT MaxRegionInfos = 1001;
    static constexpr INT GridSize = 61;
    static constexpr INT TownButtonBaseID = 0xB01000;
    static constexpr INT TownButtonCount = 128;
    static constexpr INT PartyButtonCount = 8;
    static constexpr INT WorldTileCount = 9;
    static constexpr INT TileSize = 1024;
    static constexpr INT MarkMargin = 12;

    // A coordinate truncated toward zero.
    static INT ToWhole(FLOAT Value) { return static_cast<INT>(Value); }

    // All six show switches on.
    NCMinimapWnd();
    NCMinimapWnd(INT bShowTime, INT bShowTown, INT bShowGrid, INT bShowMyLocMark, INT bShowMyLocText,
                 INT bShowSSQText);

    // Views and maps.
    void AdjustMapView(INT X, INT Y, INT Z, UBOOL bKeepMap, UBOOL bSnap);
    INT ReduceBtnClick();
    void SetContinent(INT Continent);
    INT GetContinent(INT X, INT Y, INT Z) const;
    INT GetCurrentContinent() const { return m_nContinent; }
    void ShowCertainLayer(INT Layer);
    void InitializeMapData();
    INT OnBtnClick(INT ID);
    void SetDrawTeleportPath(INT bDraw) { m_bDrawTeleportPath = bDraw; }
    void SetSSQStatus(INT Status) { m_nSSQStatus = Status; }
    INT GetSSQStatus() const { return m_nSSQStatus; }

    // Transforms.
    // Any other continent leaves a world-map position unchanged; a zone map's position is
    // (-1, -1) without the zone or outside its height range.
    static void WorldPos2MinimapPos(INT& X, INT& Y, INT Z, INT MapIndex, INT Continent);
    UBOOL MinimapPos2WorldPos(INT& X, INT& Y, INT MapIndex) const;
    void GetMinimapLocationWithException(INT X, INT Y, INT Z, INT MapIndex, MinimapLocation& Out) const;
    void GetTargetMinimapPosition(INT X, INT Y, INT Z, INT MapIndex, MinimapLocation& Out) const
    {
        GetMinimapLocationWithException(X, Y, Z, MapIndex, Out);
    }
    void GetPlayerMinimapPosition(INT MapIndex, MinimapLocation& Out) const;
    UBOOL IsExceptionInOtherContinent(const MinimapLocation& Location) const;
    // The location's window position (map position less the scroll) on the current map; false
    // for an exception location on the other continent.
    UBOOL GetWindowPosition(INT X, INT Y, INT Z, INT& OutX, INT& OutY) const;
    INT FindMapIndex(INT X, INT Y, INT Z);
    INT GetMapWidth(INT MapIndex) const;
    INT GetMapHeight(INT MapIndex) const;
    UBOOL IsWorldmapState() const { return m_nMapIndex == 0; }
    UBOOL IsPlayerInCurrentLayer();
    void ReArrangeChildWnd();
    void RearrangeOpenTownMapButton();
    void ReArrangeRegionInfoWnd();
    INT GetMapIndex() const { return m_nMapIndex; }
    INT GetScrollX() const { return m_nScrollX; }
    INT GetScrollY() const { return m_nScrollY; }
    void SetScroll(INT X, INT Y);
    // The grid cell of a world location on the world map.
    void GetGridNum(INT X, INT Y, INT& Column, INT& Row) const;

    // Show switches.
    void SetShowTime(INT bShow) { m_bShowTime = bShow; }
    void SetShowTown(INT bShow) { m_bShowTown = bShow; }
    void SetShowGrid(INT bShow) { m_bShowGrid = bShow; }
    void SetShowMyLocMark(INT bShow) { m_bShowMyLocMark = bShow; }
    void SetShowMyLocText(INT bShow) { m_bShowMyLocText = bShow; }
    void SetShowSSQText(INT bShow) { m_bShowSSQText = bShow; }
    INT GetShowTime() const { return m_bShowTime; }
    INT GetShowTown() const { return m_bShowTown; }
    INT GetShowGrid() const { return m_bShowGrid; }
    INT GetShowMyLocMark() const { return m_bShowMyLocMark; }
    INT GetShowMyLocText() const { return m_bShowMyLocText; }
    INT GetShowSSQText() const { return m_bShowSSQText; }

    // Marks.
    void AddTargetLoc(INT X, INT Y, INT Z);
    void DeleteTargetLoc(INT X, INT Y, INT Z);
    const TArray<FVector>& GetTargetLocs() const { return m_TargetLocs; }
    void DrawGridIcon(const FString& Texture, const FString& OverlapTexture, const FVector& Location, INT bRefresh,
                      INT OffsetX, INT OffsetY, const FString& Tooltip);
    UBOOL IsOverlapped(INT X1, INT Y1, INT X2, INT Y2) const;
    void DeleteAllCursedWeaponIcon() { m_GridIcons.Empty(); }
    const TArray<MinimapIconInfo>& GetGridIcons() const { return m_GridIcons; }
    // Shows the targets of the daily reward of the id on the world map; off when there is none.
    void SetDailyQuest(UBOOL bShow, INT RewardID);
    UBOOL IsDailyQuestShown() const { return m_bDailyQuest; }
    // The builder's quest circles: shown at the player (add flag 0) or at each location added,
    // all of one size (0 to 2, the destination circles' sizes).
    void ShowBuilderQuestCircle(INT SizeIndex, INT bAdd, const FVector& Location);
    void HideBuilderQuestCircle();
    UBOOL IsBuilderQuestCircleShown() const { return m_bBuilderCircle; }
    UBOOL IsBuilderQuestCircleAtPlayer() const { return m_bBuilderCircleAtPlayer; }
    INT GetBuilderQuestCircleSize() const { return m_nBuilderCircleSize; }
    const TArray<FVector>& GetBuilderQuestCircles() const { return m_BuilderCircles; }
    NCButton* GetPartyButton(INT Index) const { return m_PartyButtons[Index]; }
    NCPoint GetMyLocationMark() const { return m_MyLocMark; }
    UBOOL IsPointerOverMyLocation() const { return m_bOverMyLocation; }
    UBOOL IsGridTooltipShown() const { return m_bGridTooltipShown; }
    // The campaign whose pin the pointer was over at the last post-paint; -1 and -1 for none.
    INT GetHoveredCampaignID() const { return m_nHoveredCampaignID; }
    INT GetHoveredCampaignStep() const { return m_nHoveredCampaignStep; }

    // Icon types and quest icons.
    void AddIconType(const minimap::IconTypeDesc& Desc);
    void RemoveIconType(INT TypeID);
    void RemoveAllIconTypes();
    // The type of that id, else the default type (id 0), else null.
    minimap::IconTypeInfo* GetIconType(INT TypeID);
    INT GetNumOfIconTypes() const { return static_cast<INT>(m_IconTypes.size()); }
    void RegisterQuestIcon(INT QuestID, const FVector& Location, const FString& TypeName);
    void EraseQuestIcon(INT QuestID);
    void SetQuestOn(INT bOn);
    INT IsQuestOn() const { return m_bQuestOn; }
    const std::vector<std::unique_ptr<minimap::QuestIcon>>& GetQuestIcons() const { return m_QuestIcons; }
    INT GetHoveredQuestIcon() const { return m_nHoveredQuestIcon; }

    // Direction arrows and travel.
    void SetDirIconDest(INT Index, const FVector& Destination, const FString& Tooltip);
    void DisableDirIcon(INT Index);
    TargetDirection& GetDirection() { return m_Direction; }
    void StartMinimapTravel(INT X, INT Y);

    // Region infos.
    void AddRegionInfo(const FString& Param);
    void AddRegionInfo(const FMinimapRegionInfo& Info);
    void UpdateRegionInfo(INT Index, const FString& Param);
    void UpdateRegionInfo(const FMinimapRegionInfo& Info);
    void EraseRegionInfo(INT Index);
    void EraseRegionInfo(INT RegionType, INT Index);
    void EraseRegionInfoByType(INT RegionType);
    void EraseAllRegionInfo();
    void SetShowRegionInfoByType(INT RegionType, UBOOL bShow);
    const TArray<NCRegionInfoCtrl*>& GetRegionInfos() const { return m_RegionInfos; }
    NCWnd* GetRegionTypeLayer(INT Continent, INT RegionType) const { return m_RegionLayers[Continent][RegionType]; }

    // Textures (for the paint passes and their tests).
    UTexture* GetWorldTile(INT Index, UBOOL bTeleport) const { return m_WorldTiles[bTeleport ? Index + WorldTileCount : Index]; }
    NCButton* FindTownButton(INT Continent, INT MapIndex) const;

    // Window overrides.
    INT DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam) override;
    void ShowWindow() override;
    void Clear() override { m_TargetLocs.Empty(); }
    void DrawAfterChild(NCGDevice* Device) override;
    INT OnDestroy() override;
    void CreateScriptHandle() override;
    void SetWindowSize(FLOAT Width, FLOAT Height) override;
    void Tick(FLOAT Delta) override;
    INT OnPaint(NCGDevice* Device) override;
    INT OnPostPaint(NCGDevice* Device) override;
    INT OnMouseMove(WPARAM Buttons, LPARAM Point) override;
    INT OnLButtonDown(WPARAM wParam, LPARAM Point) override;
    INT OnLButtonUp(WPARAM wParam, LPARAM Point) override;
    INT OnCreate() override;

private:
    struct FTownMap
    {
        INT MapIndex = 0;
        UTexture* Texture = nullptr;
    };
    // One axis of a world tile's part in the window.
    struct FTileSpan
    {
        INT Source = 0;
        INT Length = 0;
        INT Dest = 0;
    };

    static const FQvZoneMapData* FindZone(INT MapIndex);
    void CentreOn(INT X, INT Y, INT MapWidth, INT MapHeight);
    void ProcessTime();
    void RaiseLayerEvent(const FQvZoneMapData& Zone);
    void AdjustReduceBtn();
    void DestroyTownButtons();
    void HideAllTownButtons();
    void ShowWorldTownButtons(std::map<INT, NCButton*>& Buttons);
    void InitializeMapIDList();
    void CreateTownMapTexture();
    void CreateWorldMapTexture();
    void CreateTownButton(INT ID, INT MapIndex, const FQvZoneMapData& Zone);
    FTileSpan GetWorldmapSpan(INT Index, INT Scroll, INT WindowSize) const;
    void DrawWorldMap(NCGDevice* Device);
    void DrawGrid(NCGDevice* Device);
    void DragMap(INT X, INT Y);
    void BeginPaintPass(NCGDevice* Device);
    void EndPaintPass(NCGDevice* Device);

    // Marks (NCMinimapWndMarks.cpp).
    void CreateBackgroundTexture();
    void CreateCurseWeaponTooltip();
    void CreatePartyMemberButton();
    UBOOL IsInsideMargin(INT X, INT Y) const;
    void DrawMyLocation(NCGDevice* Device);
    void DrawPartyMember();
    void DrawMinimapTarget(NCGDevice* Device);
    void DrawCursedWeaponIcon(NCGDevice* Device);
    void DrawDailyQuestTarget(NCGDevice* Device);
    void ProcessCursedWeaponTooltip(INT X, INT Y);
    void DrawMyLocationTooltip(NCGDevice* Device);
    // The tooltip box's frame around a text block of Width x Height anchored at a window position
    // (MyLocation: under the mark); where the text block starts.
    void DrawTooltipFrame(NCGDevice* Device, INT AnchorX, INT AnchorY, INT Width, INT Height, UBOOL bMyLocation,
                          INT& TextX, INT& TextY);
    FTextSize MeasureTooltipLine(const FString& Line);
    void DrawTooltipLine(NCGDevice* Device, INT X, INT Y, const FString& Line);
    // The tooltip box of one line.
    void DrawTooltipBox(NCGDevice* Device, INT AnchorX, INT AnchorY, const FString& Line, UBOOL bMyLocation);

    // Campaign marks (NCMinimapWndCampaign.cpp): the places of the running campaigns' content
    // records in window pixels, each with its mark kind and its campaign.
    struct FCampaignMark
    {
        INT X = 0;
        INT Y = 0;
        INT Kind = 0;
        INT ContentID = 0;
        INT Step = 0;
        INT TooltipKind = 0;
        const FString* Name = nullptr;
    };
    void GetCampaignMarks(TArray<FCampaignMark>& Out) const;
    void DrawCampaignIcon(NCGDevice* Device);
    void DrawCampaignIconTooltip(NCGDevice* Device);
    UBOOL IsPinUnderPointer(INT X, INT Y) const;

    // Quest icons (NCMinimapWndQuest.cpp).
    void InitializeIconType();
    void InitializeQuestIcon();
    void InsertQuestIcon(std::unique_ptr<minimap::QuestIcon> Icon);
    void DrawQuestTarget(NCGDevice* Device);
    void DrawQuestIcon(NCGDevice* Device, minimap::QuestIcon& Icon);
    void DrawQuestDestinations(NCGDevice* Device, minimap::QuestIcon& Icon);
    void DrawQuestCircleArea(NCGDevice* Device, const FVector& Location, INT SizeIndex);
    void DrawBuilderQuestCircleArea(NCGDevice* Device);
    UBOOL IsMouseOveredQuestIcon(minimap::QuestIcon& Icon, INT X, INT Y);
    void ProcessQuestTooltip(INT X, INT Y);
    void DrawQuestIconTooltip(NCGDevice* Device);

    // Region infos (NCMinimapWndRegions.cpp).
    void RemoveRegionInfoAt(INT Position);
    void CreateRegionLayers();

    INT m_bDrawTeleportPath = 0;
    std::map<INT, NCButton*> m_TownButtons[ContinentCount];
    INT m_nLastMinute = -1;
    INT m_nDefaultMapWidth = 1968;
    INT m_nDefaultMapHeight = 2624;
    INT m_nContinent = 0;
    UTexture* m_WorldTiles[WorldTileCount * 2] = {};
    TArray<FVector> m_TargetLocs;
    TArray<FTownMap> m_TownMaps;
    TArray<MinimapIconInfo> m_GridIcons;
    NCWnd* m_ContinentLayers[ContinentCount] = {};
    NCWnd* m_RegionLayers[ContinentCount][RegionTypeCount] = {};
    TArray<NCRegionInfoCtrl*> m_RegionInfos;
    std::vector<std::unique_ptr<minimap::QuestIcon>> m_QuestIcons;
    std::map<INT, std::unique_ptr<minimap::IconTypeInfo>> m_IconTypes;
    INT m_bShowTime = 1;
    INT m_bShowTown = 1;
    INT m_bShowGrid = 1;
    INT m_bShowMyLocMark = 1;
    INT m_bShowMyLocText = 1;
    INT m_bShowSSQText = 1;
    UMaterial* m_pMyLocMaterial = nullptr;
    UTexture* m_pTargetMark = nullptr;
    UTexture* m_pMark = nullptr;
    INT m_nSSQStatus = 0;
    INT m_bQuestOn = 0;
    UBOOL m_bOverMyLocation = 0;
    INT m_nHoveredQuestIcon = -1;
    UBOOL m_bQuestTooltip = 0;
    INT m_nMapIndex = 0;
    NCPoint m_MyLocMark;
    INT m_nScrollX = 0;
    INT m_nScrollY = 0;
    INT m_nSavedScrollX = 0;
    INT m_nSavedScrollY = 0;
    INT m_nDragX = 0;
    INT m_nDragY = 0;
    INT m_nLastZoneKey = -1;
    INT m_nPointerX = -1;
    INT m_nPointerY = 0;
    NCRect m_GridTooltipRect;
    std::unique_ptr<NCTooltip> m_pGridTooltip;
    UBOOL m_bGridTooltipShown = 0;
    TargetDirection m_Direction;
    UTexture* m_CircleTextures[3][2] = {};
    NCButton* m_PartyButtons[PartyButtonCount] = {};
    UBOOL m_bDailyQuest = 0;
    INT m_nDailyQuestID = 0;
    UTexture* m_pDailyQuestArea = nullptr;
    INT m_nHoveredCampaignID = -1;
    INT m_nHoveredCampaignStep = -1;
    UBOOL m_bBuilderCircle = 0;
    INT m_nBuilderCircleSize = 0;
    UBOOL m_bBuilderCircleAtPlayer = 0;
    TArray<FVector> m_BuilderCircles;
};
