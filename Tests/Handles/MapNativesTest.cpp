// The natives of the map controls run through the call builder: the radar map's handle, and the
// minimap's handle and API, on a live control, on a missing window and on one of another class.
#include "HandlesTest.h"
#include "PlayerPawn.h"

#include "ExactText.h"
#include "UIEventRecorder.h"

#include "Binding/ScriptStructsContent.h"
#include "GameData.h"
#include "Handles/UMinimapCtrlHandle.h"
#include "Handles/URadarMapCtrlHandle.h"
#include "Handles/UUIAPI_WINDOW.h"
#include "Level.h"
#include "Overlays/NCMinimapWnd.h"
#include "Overlays/NCRegionInfoCtrl.h"
#include "Overlays/NCRadarMapCtrl.h"
#include "Overlays/NCRadarObjectCtrl.h"
#include "Window/UIEventIDs.h"

namespace
{
// "Main" with the radar map "Radar" and the minimap "Map", which overlap at its top left corner,
// and one default zone map in the game data.
class MapNativesTest : public HandlesTest
{
protected:
    void SetUp() override
    {
        HandlesTest::SetUp();
        Main = AddWnd(TEXT("Main"), nullptr, 0.f, 0.f, 400.f, 300.f);
        Radar = AddWnd<NCRadarMapCtrl>(TEXT("Radar"), Main, 0.f, 0.f, 160.f, 160.f);
        // Registers the one object type that the radar test may add; a name that is not registered
        // makes no marker.
        Radar->AddObjectTypeData(TEXT("Party"), TEXT("N"), TEXT("P"), TEXT("H"), TEXT("O"), 16, 16, 0);
        Minimap = AddWnd<NCMinimapWnd>(TEXT("Map"), Main, 0.f, 0.f, 300.f, 200.f);
        FQvZoneMapData World;
        // The table belongs to the global game data and not to the fixture, so TearDown has to
        // empty it again.
        GQvGameData->GetZoneMapTable().SetZone(World);
    }
    void TearDown() override
    {
        // Removes the zone from SetUp and also the extra location that the continent test adds;
        // left in place, they could change the answers in later tests.
        GQvGameData->GetZoneMapTable().Clear();
        HandlesTest::TearDown();
    }

    // Looks the handle up on each call, so tests that use it more than once keep the result. The
    // base handle type is enough, because Run finds natives by name.
    UWindowHandle* MapHandle() { return HandleOf(TEXT("Main.Map"), UMinimapCtrlHandle::StaticClass()); }

    NCWnd* Main = nullptr;
    NCRadarMapCtrl* Radar = nullptr;
    NCMinimapWnd* Minimap = nullptr;
};
}

// Adds, moves and deletes one marker through the handle, then checks that a handle without a
// window leaves the live radar alone.
TEST_F(MapNativesTest, RadarNativesReachTheRadarMap)
{
    UWindowHandle* Handle = HandleOf(TEXT("Main.Radar"), URadarMapCtrlHandle::StaticClass());
    ASSERT_NE(Handle, nullptr);
    Run(Handle, TEXT("AddObject"), [](FScriptCall& Call) {
        Call.Int(5).String(TEXT("Party")).String(TEXT("Anna")).Int(100).Int(200).Int(300);
    });
    // The type "Unknown" was not registered, so this call must add nothing and the count below
    // stays 1.
    Run(Handle, TEXT("AddObject"), [](FScriptCall& Call) {
        Call.Int(6).String(TEXT("Unknown")).String(TEXT("")).Int(0).Int(0).Int(0);
    });
    ASSERT_EQ(Radar->GetMarkers().Num(), 1);
    // Kept over the following calls: UpdateObject moves this same marker, and DeleteObject empties
    // it without destroying it, so IsEmpty can still be asked.
    NCRadarObjectCtrl* Marker = Radar->GetMarkers()[0];
    EXPECT_EQ(Marker->GetObjectID(), 5);
    // The parentheses keep the macro from taking the commas inside the braces as separators of its
    // arguments.
    EXPECT_EQ(Marker->GetWorldLoc(), (FVector{100.f, 200.f, 300.f}));
    EXPECT_TEXT_EQ(Marker->GetTooltipText(), FString(TEXT("Anna")));

    Run(Handle, TEXT("UpdateObject"), [](FScriptCall& Call) { Call.Int(5).Int(7).Int(8).Int(9); });
    EXPECT_EQ(Marker->GetWorldLoc(), (FVector{7.f, 8.f, 9.f}));
    // 1.5 has an exact float value, so it can be compared for equality.
    Run(Handle, TEXT("SetMagnification"), [](FScriptCall& Call) { Call.Float(1.5f); });
    EXPECT_EQ(Radar->GetMagnification(), 1.5f);
    // No check reads rotation or visibility; the two calls only have to go through.
    Run(Handle, TEXT("SetEnableRotation"), [](FScriptCall& Call) { Call.Bool(0); });
    Run(Handle, TEXT("SetMapInvisible"), [](FScriptCall& Call) { Call.Bool(1); });
    Run(Handle, TEXT("DeleteObject"), [](FScriptCall& Call) { Call.Int(5); });
    EXPECT_TRUE(Marker->IsEmpty());

    // Without its window a native does nothing.
    UWindowHandle* Missing = HandleOf(TEXT("Main.Gone"), URadarMapCtrlHandle::StaticClass());
    ASSERT_NE(Missing, nullptr);
    // The 3 must not reach the radar map, which keeps the 1.5 from above.
    Run(Missing, TEXT("SetMagnification"), [](FScriptCall& Call) { Call.Float(3.f); });
    EXPECT_EQ(Radar->GetMagnification(), 1.5f);
}

// The request works on the engine and not on the window, so a handle without a window is used
// throughout.
TEST_F(MapNativesTest, ObjectsAroundRaiseOneEventEachEvenWithoutTheWindow)
{
    FUIEventRecorder Events;
    // The recorder has to listen before the native runs, or the events would be missed.
    Events.Listen({RadarObjectAroundEvent});
    UWindowHandle* Missing = HandleOf(TEXT("Main.Gone"), URadarMapCtrlHandle::StaticClass());
    ASSERT_NE(Missing, nullptr);
    // No objects are set yet, so the query reaches the engine but no event follows. The recorded
    // text shows the order of the arguments, type then the two numbers, and that the numbers
    // arrive as floats.
    Run(Missing, TEXT("RequestObjectAround"), [](FScriptCall& Call) { Call.Int(2).Int(100).Int(300); });
    EXPECT_EQ(Events.Count(RadarObjectAroundEvent), 0);
    ASSERT_EQ(Engine.AroundQueries.Num(), 1);
    EXPECT_TEXT_EQ(Engine.AroundQueries[0], FString(TEXT("2 100.0 300.0")));

    UGameEngine::FAroundObject Wolf;
    Wolf.ID = 11;
    Wolf.Name = TEXT("Wolf");
    Wolf.Location = FVector{1.f, 2.f, 3.f};
    // Has an id but no name, and must still raise its event.
    UGameEngine::FAroundObject Nameless;
    Nameless.ID = 12;
    Engine.ObjectsAround.AddItem(Wolf);
    Engine.ObjectsAround.AddItem(Nameless);
    // Now two objects are around, so two events come, in the order in which the objects were
    // added.
    Run(Missing, TEXT("RequestObjectAround"), [](FScriptCall& Call) { Call.Int(2).Int(0).Int(0); });
    const TArray<FString> Params = Events.Params(RadarObjectAroundEvent);
    ASSERT_EQ(Params.Num(), 2);
    // Type repeats the first argument of the request; the other values describe the object.
    EXPECT_TEXT_EQ(ChatParam(Params[0], TEXT("Type")), FString(TEXT("2")));
    EXPECT_TEXT_EQ(ChatParam(Params[0], TEXT("ID")), FString(TEXT("11")));
    EXPECT_TEXT_EQ(ChatParam(Params[0], TEXT("Name")), FString(TEXT("Wolf")));
    // Compared as a number so that the count of decimals in the text does not matter.
    EXPECT_EQ(appAtof(*ChatParam(Params[0], TEXT("Z"))), 3.f);
    EXPECT_TEXT_EQ(ChatParam(Params[1], TEXT("ID")), FString(TEXT("12")));
}

// The native changes a global setting, so it has to work for a handle without a window too.
TEST_F(MapNativesTest, SwitchSingleMeshModeWorksWithoutTheRadarMap)
{
    UWindowHandle* Missing = HandleOf(TEXT("Main.Gone"), URadarMapCtrlHandle::StaticClass());
    ASSERT_NE(Missing, nullptr);
    Run(Missing, TEXT("SwitchSingleMeshMode"), [](FScriptCall& Call) { Call.Bool(1); });
    // Checked as above 0 rather than equal to 1: the test asks just for "on".
    EXPECT_GT(GQvUseSingleMeshRendering, 0);
    // Besides being tested, switching off puts the global back for the tests that follow.
    Run(Missing, TEXT("SwitchSingleMeshMode"), [](FScriptCall& Call) { Call.Bool(0); });
    EXPECT_EQ(GQvUseSingleMeshRendering, 0);
}

// Takes targets, grid icons, quest icons, direction icons and the view in turn. The view comes
// last because RequestReduceBtn leaves the minimap in its world map state.
TEST_F(MapNativesTest, MinimapHandleNativesReachTheMinimap)
{
    UWindowHandle* Handle = MapHandle();
    ASSERT_NE(Handle, nullptr);
    // The fractions show how a location is stored: cut towards zero, so -200.9 becomes -200, where
    // rounding down would give -201.
    const FVector Target{100.9f, -200.9f, 300.5f};
    Run(Handle, TEXT("AddTarget"), [&](FScriptCall& Call) { Call.Struct(Target); });
    // The same x and y with another z adds no second target, and the first one keeps its z of 300.
    Run(Handle, TEXT("AddTarget"), [](FScriptCall& Call) { Call.Struct(FVector{100.9f, -200.9f, 0.5f}); });
    ASSERT_EQ(Minimap->GetTargetLocs().Num(), 1);
    EXPECT_EQ(Minimap->GetTargetLocs()[0], (FVector{100.f, -200.f, 300.f}));
    // Uses the location with its fractions; the stored target has none, so the native has to cut
    // it the same way to find it.
    Run(Handle, TEXT("DeleteTarget"), [&](FScriptCall& Call) { Call.Struct(Target); });
    EXPECT_EQ(Minimap->GetTargetLocs().Num(), 0);
    // Added again because DeleteAllTarget would prove nothing on an empty list.
    Run(Handle, TEXT("AddTarget"), [&](FScriptCall& Call) { Call.Struct(Target); });
    Run(Handle, TEXT("DeleteAllTarget"));
    EXPECT_EQ(Minimap->GetTargetLocs().Num(), 0);

    // Needs to be a variable, since the native takes the location by reference; the last argument
    // of the call is left out.
    FVector Cell{-100000.f, -100000.f, 0.f};
    Run(Handle, TEXT("DrawGridIcon"), [&](FScriptCall& Call) {
        Call.String(TEXT("Grid")).String(TEXT("Over")).Variable(Cell).Bool(1).Int(0).Int(0).LeaveOut();
    });
    UBOOL bOverlapped = 0;
    // The four numbers are two points, x and y each: (-100000, 0) and (-99990, 10). They lie 10
    // units apart on both axes and count as overlapping.
    Run(Handle, TEXT("IsOverlapped"), [](FScriptCall& Call) { Call.Int(-100000).Int(0).Int(-99990).Int(10); },
        &bOverlapped);
    EXPECT_TRUE(bOverlapped);
    // Empties the grid icons, so the one drawn above must be gone.
    Run(Handle, TEXT("DeleteAllCursedWeaponIcon"));
    EXPECT_EQ(Minimap->GetGridIcons().Num(), 0);

    Run(Handle, TEXT("RegisterQuestIcon"), [](FScriptCall& Call) {
        Call.Int(12).Int(1).Int(2).Int(3).String(TEXT("default"));
    });
    // A registered icon is found at the end of the list.
    ASSERT_EQ(Minimap->GetQuestIcons().back()->GetQuestID(), 12);
    Run(Handle, TEXT("EraseQuestIcon"), [](FScriptCall& Call) { Call.Int(12); });
    // Reads the end of the list again, so it needs at least one entry to be left after the erase.
    EXPECT_NE(Minimap->GetQuestIcons().back()->GetQuestID(), 12);
    Run(Handle, TEXT("SetShowQuest"), [](FScriptCall& Call) { Call.Bool(1); });
    EXPECT_TRUE(Minimap->IsQuestOn());

    // Setting a destination also enables the icon; DisableDirIcon below turns it off again.
    Run(Handle, TEXT("SetDirIconDest"), [](FScriptCall& Call) {
        Call.Int(1).Struct(FVector{5.f, 6.f, 7.f}).String(TEXT("Home"));
    });
    EXPECT_TRUE(Minimap->GetDirection().GetIcon(1)->bEnabled);
    EXPECT_EQ(Minimap->GetDirection().GetIcon(1)->Destination, (FVector{5.f, 6.f, 7.f}));
    Run(Handle, TEXT("DisableDirIcon"), [](FScriptCall& Call) { Call.Int(1); });
    EXPECT_FALSE(Minimap->GetDirection().GetIcon(1)->bEnabled);

    Run(Handle, TEXT("SetContinent"), [](FScriptCall& Call) { Call.Int(1); });
    EXPECT_EQ(Minimap->GetCurrentContinent(), 1);
    Run(Handle, TEXT("SetSSQStatus"), [](FScriptCall& Call) { Call.Int(3); });
    EXPECT_EQ(Minimap->GetSSQStatus(), 3);
    Run(Handle, TEXT("SetDrawTeleportPath"), [](FScriptCall& Call) { Call.Bool(1); });
    // Only the location given: the map may change, no snapping.
    Run(Handle, TEXT("AdjustMapView"), [](FScriptCall& Call) {
        Call.Struct(FVector{-300000.f, -200000.f, 5.f}).LeaveOut().LeaveOut();
    });
    // y -200000 lies 62144 units below the map's origin offset of 262144. At 41 pixels for 8192
    // units that is 311 after the cast, and half the minimap's height of 200 is taken off to
    // centre it, which gives 211.
    EXPECT_EQ(Minimap->GetScrollY(), static_cast<INT>(62144.f * 41.f / 8192.f) - 100);
    Run(Handle, TEXT("RequestReduceBtn"));
    EXPECT_TRUE(Minimap->IsWorldmapState());
}

// Regions are told apart by type and index together, while some natives select by one of the two
// alone; the three entries are chosen to show the difference.
TEST_F(MapNativesTest, MinimapRegionNativesAddUpdateShowAndErase)
{
    UWindowHandle* Handle = MapHandle();
    ASSERT_NE(Handle, nullptr);
    FMinimapRegionInfo Region;
    Region.RegionType = 3;
    Region.Index = 4;
    // This native takes a record; AddRegionInfo takes the same data as a text of name and value
    // pairs.
    Run(Handle, TEXT("AddRegionInfoCtrl"), [&](FScriptCall& Call) { Call.Struct(Region); });
    Run(Handle, TEXT("AddRegionInfo"), [](FScriptCall& Call) { Call.String(TEXT("RegionType=3 Index=5")); });
    // Shares index 4 with the first region but has another type. The list is now 3/4, 3/5, 1/4.
    Run(Handle, TEXT("AddRegionInfo"), [](FScriptCall& Call) { Call.String(TEXT("RegionType=1 Index=4")); });
    ASSERT_EQ(Minimap->GetRegionInfos().Num(), 3);
    Region.Tooltip = TEXT("Camp");
    Run(Handle, TEXT("UpdateRegionInfoCtrl"), [&](FScriptCall& Call) { Call.Struct(Region); });
    EXPECT_TEXT_EQ(Minimap->GetRegionInfos()[0]->GetTooltipText(), FString(TEXT("Camp")));
    // The index comes as an argument and the type from the text, so this reaches region 3/5 at
    // position 1.
    Run(Handle, TEXT("UpdateRegionInfo"), [](FScriptCall& Call) { Call.Int(5).String(TEXT("RegionType=3 Tooltip=Pit")); });
    EXPECT_TEXT_EQ(Minimap->GetRegionInfos()[1]->GetTooltipText(), FString(TEXT("Pit")));
    Run(Handle, TEXT("SetShowRegionInfoByType"), [](FScriptCall& Call) { Call.Int(3).Bool(0); });
    EXPECT_FALSE(Minimap->GetRegionInfos()[0]->IsShowWindow(1));
    // Type first, then index: removes 1/4 and leaves 3/4, although both have index 4.
    Run(Handle, TEXT("EraseRegionInfoCtrl"), [](FScriptCall& Call) { Call.Int(1).Int(4); });
    EXPECT_EQ(Minimap->GetRegionInfos().Num(), 2);
    // Selects by index alone. 1/4 is already gone, so 3/4 is the one removed and 3/5 stays for the
    // erase by type.
    Run(Handle, TEXT("EraseRegionInfo"), [](FScriptCall& Call) { Call.Int(4); });
    EXPECT_EQ(Minimap->GetRegionInfos().Num(), 1);
    Run(Handle, TEXT("EraseRegionInfoByType"), [](FScriptCall& Call) { Call.Int(3); });
    EXPECT_EQ(Minimap->GetRegionInfos().Num(), 0);
    // Puts one region back so that EraseAllRegionInfo has something to remove.
    Run(Handle, TEXT("AddRegionInfoCtrl"), [&](FScriptCall& Call) { Call.Struct(Region); });
    Run(Handle, TEXT("EraseAllRegionInfo"));
    EXPECT_EQ(Minimap->GetRegionInfos().Num(), 0);
}

// GetContinent asks about a given location, GetPlayerContinent about the player's pawn; both are
// run with and without a minimap.
TEST_F(MapNativesTest, MinimapContinentQueriesAnswerWithAndWithoutTheWindow)
{
    // A box that reaches up to 100 on each axis and answers with continent 1; the player at (50,
    // 50, 50) is inside it.
    FQvExceptLocData Island;
    Island.MaxX = Island.MaxY = Island.MaxZ = 100;
    Island.Continent = 1;
    GQvGameData->GetZoneMapTable().AddExceptLoc(Island);
    // A local object that the engine only points to, so the pointer is taken back at the end of
    // the test, before the pawn goes out of scope.
    APawn Player;
    Player.Location = FVector{50.f, 50.f, 50.f};
    SetPlayerPawn(Engine, &Player);
    UWindowHandle* Missing = HandleOf(TEXT("Main.Gone"), UMinimapCtrlHandle::StaticClass());
    ASSERT_NE(Missing, nullptr);
    const struct
    {
        UWindowHandle* Handle;
        const TCHAR* Native;
        FVector Location;
        // The first and third cases ask about the same place: the minimap answers 1, and a handle
        // without one answers 0. GetPlayerContinent needs no minimap and gives the box's 1. Its
        // Location is not used.
        INT Answer;
    } Cases[] = {
        {MapHandle(), TEXT("GetContinent"), FVector{-200000.f, 0.f, 0.f}, 1},
        {MapHandle(), TEXT("GetContinent"), FVector{-100.f, 0.f, 0.f}, 0},
        {Missing, TEXT("GetContinent"), FVector{-200000.f, 0.f, 0.f}, 0},
        {Missing, TEXT("GetPlayerContinent"), FVector{}, 1},
    };
    for (const auto& Case : Cases)
    {
        // 77 is none of the expected answers, so each case has to write its own.
        INT Answer = 77;
        // GetPlayerContinent takes no arguments, so the location must not be passed to it.
        if (FString(Case.Native) == TEXT("GetContinent"))
            Run(Case.Handle, Case.Native, [&](FScriptCall& Call) { Call.Struct(Case.Location); }, &Answer);
        else
            Run(Case.Handle, Case.Native, &Answer);
        EXPECT_EQ(Answer, Case.Answer) << FString(Case.Native).ToUtf8();
    }
    // The engine holds a pointer to the pawn, so moving the pawn is enough. x 500 is outside the
    // box, and the answer becomes -1.
    Player.Location = FVector{500.f, 50.f, 50.f};
    INT Answer = 77;
    Run(MapHandle(), TEXT("GetPlayerContinent"), &Answer);
    EXPECT_EQ(Answer, -1);
    SetPlayerPawn(Engine, nullptr);
}

// Repeats the handle's natives through the API, where the window's name comes before the other
// arguments.
TEST_F(MapNativesTest, MinimapApiNativesFindTheMinimapByName)
{
    UObject* Api = NewObject<UUIAPI_MINIMAPCTRL>();
    const TCHAR* Name = TEXT("Main.Map");
    Run(Api, TEXT("AddTarget"), [&](FScriptCall& Call) { Call.String(Name).Struct(FVector{1.f, 2.f, 3.f}); });
    ASSERT_EQ(Minimap->GetTargetLocs().Num(), 1);
    Run(Api, TEXT("DeleteTarget"), [&](FScriptCall& Call) { Call.String(Name).Struct(FVector{1.f, 2.f, 3.f}); });
    EXPECT_EQ(Minimap->GetTargetLocs().Num(), 0);
    Run(Api, TEXT("AddTarget"), [&](FScriptCall& Call) { Call.String(Name).Struct(FVector{1.f, 2.f, 3.f}); });
    Run(Api, TEXT("DeleteAllTarget"), [&](FScriptCall& Call) { Call.String(Name); });
    EXPECT_EQ(Minimap->GetTargetLocs().Num(), 0);
    FVector Cell{-100000.f, -100000.f, 0.f};
    // Gives all arguments, including the last one that the handle test leaves out.
    Run(Api, TEXT("DrawGridIcon"), [&](FScriptCall& Call) {
        Call.String(Name).String(TEXT("Grid")).String(TEXT("Over")).Variable(Cell).Bool(0).Int(1).Int(1).String(TEXT("Tip"));
    });
    Run(Api, TEXT("DeleteAllCursedWeaponIcon"), [&](FScriptCall& Call) { Call.String(Name); });
    // 7 is neither of the two answers a native would write, so it can show whether one was written
    // at all.
    UBOOL bOverlapped = 7;
    // The points (0, 0) and (20000, 0) are too far apart to overlap, and the 7 must be replaced by
    // 0.
    Run(Api, TEXT("IsOverlapped"), [&](FScriptCall& Call) { Call.String(Name).Int(0).Int(0).Int(20000).Int(0); },
        &bOverlapped);
    EXPECT_FALSE(bOverlapped);
    // Set back to 7, because the call before has overwritten it.
    bOverlapped = 7;
    Run(Api, TEXT("IsOverlapped"), [](FScriptCall& Call) { Call.String(TEXT("Main.Gone")).Int(0).Int(0).Int(0).Int(0); },
        &bOverlapped);
    EXPECT_EQ(bOverlapped, 7) << "the answer stays unwritten without the window";
    Run(Api, TEXT("SetSSQStatus"), [&](FScriptCall& Call) { Call.String(Name).Int(2); });
    EXPECT_EQ(Minimap->GetSSQStatus(), 2);
    Run(Api, TEXT("SetShowQuest"), [&](FScriptCall& Call) { Call.String(Name).Bool(1); });
    EXPECT_TRUE(Minimap->IsQuestOn());
    // Reward data is stored under id 8 alone. With it the daily quest is shown; the same call with
    // id 9 finds no data and ends with nothing shown, even though its flag is on.
    FQvOneDayRewardData Reward;
    Reward.Targets.AddItem(FQvOneDayRewardTarget{1, 2, 3, 0.5f});
    GQvGameData->SetOneDayRewardData(8, Reward);
    Run(Api, TEXT("SetDailyQuest"), [&](FScriptCall& Call) { Call.String(Name).Bool(1).Int(8); });
    EXPECT_TRUE(Minimap->IsDailyQuestShown());
    Run(Api, TEXT("SetDailyQuest"), [&](FScriptCall& Call) { Call.String(Name).Bool(1).Int(9); });
    EXPECT_FALSE(Minimap->IsDailyQuestShown());
    Run(Api, TEXT("AdjustMapView"), [&](FScriptCall& Call) {
        Call.String(Name).Struct(FVector{-100000.f, 0.f, 0.f}).Bool(0).Int(1);
    });
    // The last argument of 1 turns snapping on, so the view is centred on 335 instead of 319; 150
    // is half the minimap's width of 300.
    EXPECT_EQ(Minimap->GetScrollX(), 335 - 150) << "map x 319 snaps to the centre of cell 5";
    // The check comes after all three calls, so neither ShowCertainLayer nor ResetMinimapData may
    // leave the world map state that RequestReduceBtn sets.
    Run(Api, TEXT("RequestReduceBtn"), [&](FScriptCall& Call) { Call.String(Name); });
    Run(Api, TEXT("ShowCertainLayer"), [&](FScriptCall& Call) { Call.String(Name).Int(2); });
    Run(Api, TEXT("ResetMinimapData"), [&](FScriptCall& Call) { Call.String(Name); });
    EXPECT_TRUE(Minimap->IsWorldmapState());
}
