// The minimap's transforms, continents, views, snapping, dragging, layers, town buttons and the
// game clock.
#include "MinimapTest.h"

#include "Controls/NCButton.h"
#include "GameEngine.h"
#include "Window/UIEventIDs.h"

TEST_F(MinimapTest, WorldPositionsMapToPixelsOfTheirMap)
{
    const struct
    {
        INT X, Y, Z, MapIndex, Continent;
        INT MapX, MapY;
    } Cases[] = {
        {-163840, -262144, 0, 0, 0, 0, 0},
        {-327680, -262144, 0, 0, 1, 0, 0},
        {-163641, 0, 0, 0, 0, 0, 1312},
        {WorldX(400), WorldY(300), 0, 0, 0, 400, 300},
        // Another continent leaves the position as it was.
        {5, 6, 0, 0, 2, 5, 6},
        // A zone map: its origin and scale; outside its height range or without a record -1.
        {-99000, -98500, 0, 10, 0, 10, 15},
        {-99000, -98500, 1001, 10, 0, -1, -1},
        {-99000, -98500, -1001, 10, 0, -1, -1},
        {-99000, -98500, 0, 99, 0, -1, -1},
    };
    for (const auto& Case : Cases)
    {
        INT X = Case.X, Y = Case.Y;
        NCMinimapWnd::WorldPos2MinimapPos(X, Y, Case.Z, Case.MapIndex, Case.Continent);
        EXPECT_EQ(X, Case.MapX) << Case.X << " on map " << Case.MapIndex;
        EXPECT_EQ(Y, Case.MapY) << Case.Y << " on map " << Case.MapIndex;
    }
    // Back to the world: pixel 1 of continent 0 starts at -163641, which maps back to pixel 0.
    INT X = 1, Y = 0;
    EXPECT_TRUE(Minimap->MinimapPos2WorldPos(X, Y, 0));
    EXPECT_EQ(X, -163641);
    EXPECT_EQ(Y, -262144);
    EXPECT_FALSE(Minimap->MinimapPos2WorldPos(X, Y, 99));
}

TEST_F(MinimapTest, TheContinentComesFromAnExceptionLocationElseFromTheBorder)
{
    FQvExceptLocData Island;
    Island.MinX = Island.MinY = Island.MinZ = 0;
    Island.MaxX = Island.MaxY = Island.MaxZ = 100;
    Island.Continent = 1;
    GQvGameData->GetZoneMapTable().AddExceptLoc(Island);
    const struct
    {
        INT X;
        INT Continent;
    } Cases[] = {{-163840, 1}, {-163839, 0}, {-200000, 1}, {50, 1}, {101, 0}};
    for (const auto& Case : Cases)
        EXPECT_EQ(Minimap->GetContinent(Case.X, 50, 50), Case.Continent) << Case.X;
}

TEST_F(MinimapTest, AdjustMapViewCentresTheLocationSnappingToTheGridWhenAsked)
{
    const struct
    {
        INT MapX, MapY;
        UBOOL bSnap;
        INT ScrollX, ScrollY;
    } Cases[] = {
        {400, 300, 0, 250, 200},
        // Cell 6 x 4: the centres 396 and 274.
        {400, 300, 1, 246, 174},
        // Map x 130 snaps to 152, two pixels beyond the half window.
        {130, 300, 1, 2, 174},
        // Near the map's edges the scroll stops at 0 and at the map size less the window.
        {20, 2600, 0, 0, 2424},
        {1960, 10, 0, 1668, 0},
    };
    for (const auto& Case : Cases)
    {
        Minimap->AdjustMapView(WorldX(Case.MapX), WorldY(Case.MapY), 7, 0, Case.bSnap);
        EXPECT_EQ(Minimap->GetScrollX(), Case.ScrollX) << Case.MapX;
        EXPECT_EQ(Minimap->GetScrollY(), Case.ScrollY) << Case.MapY;
    }
    EXPECT_EQ(Events.Count(MinimapNoLayerEvent), 5);
    EXPECT_EQ(Events.Count(MinimapWorldMapShownEvent), 5);

    Minimap->AdjustMapView(0, 0, 0, 0, 0);
    EXPECT_EQ(Minimap->GetScrollX(), 1668);
    EXPECT_EQ(Events.Count(MinimapNoLayerEvent), 5);
}

TEST_F(MinimapTest, DraggingKeepsTheScrollBetweenZeroAndTheMapLessTheWindow)
{
    const struct
    {
        INT StartX, FromX, ToX;
        INT ScrollX;
    } Cases[] = {
        {20, 100, 150, 0},
        {20, 100, 90, 30},
        {1660, 100, 50, 1668},
        {1000, 150, 100, 1050},
    };
    for (const auto& Case : Cases)
    {
        Minimap->SetScroll(Case.StartX, 100);
        PointerAt(Case.FromX, 100);
        PointerAt(Case.ToX, 100, 1);
        EXPECT_EQ(Minimap->GetScrollX(), Case.ScrollX) << Case.StartX << " " << Case.FromX << " " << Case.ToX;
        EXPECT_EQ(Minimap->GetScrollY(), 100);
    }
    // A window wider than its map: a drag towards the end brings the scroll back to 0.
    Minimap->SetWindowSize(2000.f, 200.f);
    Minimap->SetScroll(-32, 0);
    PointerAt(100, 100);
    PointerAt(90, 100, 1);
    EXPECT_EQ(Minimap->GetScrollX(), 0);
}

TEST_F(MinimapTest, TownButtonsOpenTheirZoneAndReportIt)
{
    // The town maps in table order: 10, 20, 21, 22.
    NCButton* Town = Minimap->FindTownButton(0, 10);
    ASSERT_NE(Town, nullptr);
    EXPECT_EQ(Town->GetControlID(), NCMinimapWnd::TownButtonBaseID);
    EXPECT_EQ(Town->GetWindowRect().X, 110.f);
    EXPECT_EQ(Town->GetWindowRect().Width, 32.f);

    EXPECT_EQ(Minimap->DispatchWndMsg(WM_NC_NOTIFY, NCMinimapWnd::TownButtonBaseID, 0), 1);
    EXPECT_EQ(Minimap->GetMapIndex(), 10);
    EXPECT_FALSE(Town->IsShowWindow(0));
    ASSERT_EQ(Events.Count(MinimapZoneMapShownEvent), 1);
    EXPECT_TEXT_EQ(ChatParam(Events.Params(MinimapZoneMapShownEvent)[0], TEXT("ZoneID")), FString(TEXT("77")));
    // The player is elsewhere: the zone's default centre (map 20, 15) lies near the corner.
    EXPECT_EQ(Minimap->GetScrollX(), 0);

    // Layer 2 of the tower, then back to the world map with the scroll kept there.
    Minimap->ReduceBtnClick();
    Minimap->SetScroll(300, 400);
    EXPECT_EQ(Minimap->OnBtnClick(NCMinimapWnd::TownButtonBaseID + 2), 1);
    EXPECT_EQ(Minimap->GetMapIndex(), 21);
    const TArray<FString> Layers = Events.Params(MinimapLayerEvent);
    ASSERT_EQ(Layers.Num(), 1);
    EXPECT_TEXT_EQ(ChatParam(Layers[0], TEXT("CurrentLayer")), FString(TEXT("2")));
    EXPECT_TEXT_EQ(ChatParam(Layers[0], TEXT("TotalLayers")), FString(TEXT("3")));
    const INT NoLayers = Events.Count(MinimapNoLayerEvent);
    Minimap->ReduceBtnClick();
    EXPECT_TRUE(Minimap->IsWorldmapState());
    EXPECT_EQ(Events.Count(MinimapNoLayerEvent), NoLayers + 2) << "leaving the layered map, then the world map's";

    // An id beyond the list is consumed; one outside the range is not.
    EXPECT_EQ(Minimap->OnBtnClick(NCMinimapWnd::TownButtonBaseID + 50), 1);
    EXPECT_EQ(Minimap->OnBtnClick(NCMinimapWnd::TownButtonBaseID + 128), 0);
    EXPECT_TRUE(Minimap->IsWorldmapState());
}

TEST_F(MinimapTest, LayersStepWithinTheZoneAndRefuseInvalidNumbers)
{
    Minimap->OnBtnClick(NCMinimapWnd::TownButtonBaseID + 1);
    ASSERT_EQ(Minimap->GetMapIndex(), 20);
    const struct
    {
        INT Layer;
        INT MapIndex;
    } Cases[] = {{3, 22}, {0, 22}, {4, 22}, {1, 20}, {1, 20}, {2, 21}};
    for (const auto& Case : Cases)
    {
        Minimap->ShowCertainLayer(Case.Layer);
        EXPECT_EQ(Minimap->GetMapIndex(), Case.MapIndex) << Case.Layer;
    }
    // A layer step that would leave the table does nothing.
    FQvZoneMapData Broken = *GQvGameData->GetZoneMapTable().FindZone(22);
    Broken.TotalLayers = 9;
    GQvGameData->GetZoneMapTable().SetZone(Broken);
    Minimap->ShowCertainLayer(3);
    Minimap->ShowCertainLayer(9);
    EXPECT_EQ(Minimap->GetMapIndex(), 22);
}

TEST_F(MinimapTest, ContinentsSetTheWorldMapsSizeAndPullTheScrollBack)
{
    Minimap->SetScroll(1500, 2500);
    Minimap->SetContinent(1);
    EXPECT_EQ(Minimap->GetMapWidth(0), 819);
    EXPECT_EQ(Minimap->GetScrollX(), 519);
    EXPECT_EQ(Minimap->GetScrollY(), 2424);
    EXPECT_FALSE(Minimap->FindTownButton(0, 10)->IsShowWindow(0));
    Minimap->SetContinent(0);
    EXPECT_EQ(Minimap->GetMapWidth(0), 1968);
}

TEST_F(MinimapTest, TheGameMinuteIsReportedWhenItChanges)
{
    UGameEngine::FEnvManager& Env = *Engine.GetEnvManager();
    const struct
    {
        FLOAT Clock, FakeTime;
        UBOOL bCandle;
        const TCHAR* Reported;
    } Cases[] = {
        {13.5f, 0.f, 0, TEXT("13:30")},
        {13.505f, 0.f, 0, nullptr},
        {13.75f, 0.f, 0, TEXT("13:45")},
        {13.75f, 2.25f, 1, TEXT("2:15")},
    };
    for (const auto& Case : Cases)
    {
        Env.Clock = Case.Clock;
        Env.FakeTime = Case.FakeTime;
        Env.bCandleEvent = Case.bCandle;
        const INT Before = Events.Count(MinimapGameTimeEvent);
        Tick(1, SixtiethSecond);
        const TArray<FString> Times = Events.Params(MinimapGameTimeEvent);
        if (!Case.Reported)
        {
            EXPECT_EQ(Times.Num(), Before);
            continue;
        }
        ASSERT_EQ(Times.Num(), Before + 1);
        const FString& Last = Times[Times.Num() - 1];
        EXPECT_TEXT_EQ(ChatParam(Last, TEXT("GameHour")) + TEXT(":") + ChatParam(Last, TEXT("GameMinute")),
                       FString(Case.Reported));
    }
}
