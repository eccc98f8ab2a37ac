// The round radar map: markers inside the sight area and on its rim, marker reuse, the tiles cut
// to the view, rotation of the children, and the plain radar window's fade and paint.
#include "../ControlsTest.h"
#include "PlayerPawn.h"

#include "Overlays/NCRadarMapCtrl.h"
#include "Overlays/NCRadarObjectCtrl.h"
#include "Overlays/NCRadarWnd.h"
#include "Level.h"
#include "PlayerController.h"
#include "Texture.h"
#include "TextureRegistry.h"
#include "UIEventRecorder.h"
#include "Window/UIEventIDs.h"

#include <cmath>

namespace
{
// World units per radar-map pixel along x (the y axis has its own scale).
constexpr FLOAT WorldPerMapX = 16384.f / 123.f;
// The radar stands away from the screen's corner and at unequal offsets, so an expectation that
// mixes window with screen coordinates, or x with y, fails.
constexpr FLOAT RadarLeft = 40.f;
constexpr FLOAT RadarTop = 30.f;

// Places a 160 x 160 radar over a player pawn, with marker types named after their size. The
// control's centre is (80, 80) in its own coordinates, and at the default magnification one map
// pixel covers two window pixels. The expected positions below rest on these numbers.
class RadarMapTest : public ControlsTest
{
protected:
    void SetUp() override
    {
        ControlsTest::SetUp();
        // R.Map3 is left out on purpose: the tile test expects its absence to be logged and
        // replaced by the black texture.
        for (const TCHAR* Name : {TEXT("R.In"), TEXT("R.Out"), TEXT("R.Party"), TEXT("R.Map1"), TEXT("R.Map2")})
            RegisterEngineTexture(new UTexture(Name, FImage(8, 8)));
        SetPlayerPawn(Engine, &Player);
        // The x offset is 8.5 x 16384 units at 123 map pixels per 16384, so map x is 1045.5. That
        // puts the edge between the first two map tiles inside the view.
        Player.Location = FVector{-327680.f + 8.5f * 16384.f, -262144.f + 65536.f, 0.f};
        Radar = new NCRadarMapCtrl;
        Root()->RegisterChildWindow(Radar, NCWS_Shown);
        Radar->SetWindowName(TEXT("Radar"), 0);
        Radar->MoveWindowAbs(RadarLeft, RadarTop, 0.f);
        Radar->SetWindowSize(160.f, 160.f);
        // Markers keep unrotated positions unless a test turns rotation on itself.
        Radar->SetEnableRotation(0);
        // The first three pictures are the same and the last differs, so a button's foreground
        // shows whether its marker counts as inside or outside.
        for (INT Size : {16, 32, 66, 67})
            Radar->AddObjectTypeData(FString::Printf(TEXT("T%d"), Size), TEXT("R.In"), TEXT("R.In"), TEXT("R.In"),
                                     TEXT("R.Out"), Size, Size, 0);
        // This type has its own inside picture, so a reused marker can be seen to have dropped its
        // former type.
        Radar->AddObjectTypeData(TEXT("Party"), TEXT("R.Party"), TEXT("R.Party"), TEXT("R.Party"), TEXT("R.Out"), 16,
                                 16, 0);
    }
    void TearDown() override
    {
        // The engine must not keep a pointer to the pawn, which dies with the fixture.
        SetPlayerPawn(Engine, nullptr);
        ControlsTest::TearDown();
    }

    // Adds the object at the player's place moved by (Dx, Dy) world units and ticks once.
    NCRadarObjectCtrl* AddAt(INT ObjectID, const TCHAR* Type, FLOAT Dx, FLOAT Dy)
    {
        const FVector& At = Player.Location;
        EXPECT_TRUE(Radar->AddObj(ObjectID, Type, TEXT(""), static_cast<INT>(At.X + Dx), static_cast<INT>(At.Y + Dy),
                                  0));
        // Markers are placed on the tick, so state and position are read after it.
        Tick(1, SixtiethSecond);
        // The first marker in use with this id is returned. When ids are duplicated that is the
        // earlier one, so a test that needs the later one must take it from the list itself.
        for (NCRadarObjectCtrl* Marker : Radar->GetMarkers())
        {
            if (Marker && !Marker->IsEmpty() && Marker->GetObjectID() == ObjectID)
                return Marker;
        }
        return nullptr;
    }

    APawn Player;
    // Registered under the root window in SetUp; the fixture does not delete it.
    NCRadarMapCtrl* Radar = nullptr;
};
}

// The sizes lie on either side of the limit: 33 x 1.41421 is 46.67, just under 46.8, while 33.5 x
// 1.41421 is 47.38, just over it. A marker can therefore count as outside by its size alone, even
// at the player's own place.
TEST_F(RadarMapTest, AMarkerGoesToTheRimWhenItsCornerLiesAtTheSightRadiusOrBeyond)
{
    // At the player's place a marker's corner lies (w / 2) x sqrt(2) from the centre (80, 80);
    // the sight radius is 0.65 x (80 - 8) = 46.8.
    const struct
    {
        const TCHAR* Type;
        INT State;
    } Cases[] = {
        {TEXT("T32"), NCRadarObjectCtrl::STATE_Inside},
        {TEXT("T66"), NCRadarObjectCtrl::STATE_Inside},
        {TEXT("T67"), NCRadarObjectCtrl::STATE_Outside},
    };
    // Markers of earlier cases stay on the radar, so each case needs its own id for AddAt to find
    // the right one.
    INT ObjectID = 1;
    for (const auto& Case : Cases)
    {
        NCRadarObjectCtrl* Marker = AddAt(ObjectID++, Case.Type, 0.f, 0.f);
        ASSERT_NE(Marker, nullptr);
        EXPECT_EQ(Marker->GetState(), Case.State) << FString(Case.Type).ToUtf8();
        EXPECT_TEXT_EQ(Marker->GetButton()->GetForeground(),
                       FString(Case.State == NCRadarObjectCtrl::STATE_Inside ? TEXT("R.In") : TEXT("R.Out")));
    }
}

TEST_F(RadarMapTest, AMarkerBeyondTheSightSitsOnTheRimTurnedOutward)
{
    // The rim's step is 72 / 10 x 0.65 = 4.68 pixels; a 16-pixel marker's corner is placed at
    // (rim x + 72, rim y + 72).
    const FLOAT Step = 4.68f;
    // About 33.09 pixels along each axis, which puts the corner at 105.09 or 38.91.
    const FLOAT Diagonal = 0.70710677f * 10.f * Step;
    const struct
    {
        // Both offsets come to about 123 map pixels, 16384 units along x but 16418 along y because
        // the scales differ. That is 246 window pixels, far beyond the sight radius.
        FLOAT Dx, Dy;
        // The expected corner is relative to the radar. Rotation runs clockwise from straight up,
        // so right is 90 and above-left is 315.
        FLOAT X, Y, Rotation;
    } Cases[] = {
        // Due right (the corner's 8 pixels above the centre still match the 0-degree slope).
        {123.f * WorldPerMapX, 0.f, 72.f + 10.f * Step, 72.f, 90.f},
        // 45 degrees below-right.
        {123.f * WorldPerMapX, 16418.f, 72.f + Diagonal, 72.f + Diagonal, 135.f},
        // Above-left: mirrored into x < 0, y < 0, angle + 180.
        {-123.f * WorldPerMapX, -16418.f, 72.f - Diagonal, 72.f - Diagonal, 225.f + 90.f},
    };
    INT ObjectID = 10;
    for (const auto& Case : Cases)
    {
        NCRadarObjectCtrl* Marker = AddAt(ObjectID++, TEXT("T16"), Case.Dx, Case.Dy);
        ASSERT_NE(Marker, nullptr);
        EXPECT_EQ(Marker->GetState(), NCRadarObjectCtrl::STATE_Outside);
        const NCRect Rect = Marker->GetWindowRect();
        // Window rectangles are in screen coordinates, hence the radar's own corner is taken off.
        EXPECT_NEAR(Rect.X - RadarLeft, Case.X, 0.01f);
        EXPECT_NEAR(Rect.Y - RadarTop, Case.Y, 0.01f);
        EXPECT_NEAR(Marker->GetDirectionAngle(), Case.Rotation, 0.001f);
        EXPECT_NEAR(Marker->GetButton()->GetRotationAngle(), Case.Rotation, 0.001f);
        // Turning about z spins the picture within the plane of the screen.
        EXPECT_EQ(Marker->GetButton()->GetAxisVector(), (FVector{0.f, 0.f, 1.f}));
    }
}

// Deleting empties a marker but leaves it in the list, and the next object added takes it over.
// The pointers to both markers therefore stay usable through the whole test.
TEST_F(RadarMapTest, ADeletedMarkerIsReusedAndDuplicateIdsGiveTwoMarkers)
{
    AddAt(7, TEXT("T32"), 0.f, 0.f);
    AddAt(7, TEXT("T16"), 0.f, 0.f);
    ASSERT_EQ(Radar->GetMarkers().Num(), 2);
    NCRadarObjectCtrl* First = Radar->GetMarkers()[0];
    NCRadarObjectCtrl* Second = Radar->GetMarkers()[1];

    // With two markers under id 7, one call frees the first and leaves the second in use.
    Radar->DeleteObj(7);
    EXPECT_TRUE(First->IsEmpty());
    EXPECT_FALSE(First->IsShowWindow(0));
    EXPECT_FALSE(Second->IsEmpty());

    NCRadarObjectCtrl* Reused = AddAt(8, TEXT("Party"), 0.f, 0.f);
    // Reuse must replace all that the old object left behind: picture, button name (type followed
    // by id), size and control id.
    EXPECT_EQ(Reused, First);
    EXPECT_EQ(Radar->GetMarkers().Num(), 2);
    EXPECT_TEXT_EQ(Reused->GetButton()->GetForeground(), FString(TEXT("R.Party")));
    EXPECT_TEXT_EQ(Reused->GetButton()->GetWindowName(), FString(TEXT("Party8")));
    EXPECT_EQ(Reused->GetWindowRect().Width, 16.f);
    EXPECT_EQ(Reused->GetControlID(), 8);

    // An unknown type places nothing; a moved object follows at the next tick.
    EXPECT_FALSE(Radar->AddObj(9, TEXT("Nothing"), TEXT(""), 0, 0, 0));
    const NCRect Before = Second->GetWindowRect();
    // Id 7 now belongs to the second marker alone. Moving it by 4 map pixels must shift it by 8
    // window pixels, but not before the tick.
    Radar->UpdateObj(7, static_cast<INT>(Player.Location.X + 4.f * WorldPerMapX), static_cast<INT>(Player.Location.Y),
                     0);
    EXPECT_EQ(Second->GetWindowRect().X, Before.X);
    Tick(1, SixtiethSecond);
    EXPECT_NEAR(Second->GetWindowRect().X - Before.X, 8.f, 0.01f);
}

// Any magnification is stored. At 0 a marker keeps its place (no position is computed) and no
// tile is drawn; a negative one places markers at finite positions and draws no tile.
TEST_F(RadarMapTest, AnyMagnificationIsStoredAndZeroOrBelowDrawsNoTile)
{
    Radar->SetMapTexture(TEXT("R.Map"));
    NCRadarObjectCtrl* Marker = AddAt(1, TEXT("T16"), 0.f, 0.f);
    ASSERT_NE(Marker, nullptr);
    const auto TilesDrawn = [&] {
        Paint();
        INT Tiles = 0;
        for (const FCanvasCall& Call : Canvas()->GetCalls())
            Tiles += Call.Op == COP_DrawMaskedTile ? 1 : 0;
        return Tiles;
    };
    // Shows that tiles are drawn at the default magnification; without this the zero counts below
    // would prove nothing.
    ASSERT_GT(TilesDrawn(), 0);

    Radar->SetMagnification(0.f);
    EXPECT_EQ(Radar->GetMagnification(), 0.f);
    const NCRect Before = Marker->GetWindowRect();
    // At the default magnification a move of 40 map pixels would shift the marker visibly, so an
    // unchanged rectangle shows that no position was computed.
    Radar->UpdateObj(1, static_cast<INT>(Player.Location.X + 40.f * WorldPerMapX), static_cast<INT>(Player.Location.Y),
                     0);
    Tick(1, SixtiethSecond);
    EXPECT_EQ(Marker->GetWindowRect().X, Before.X);
    EXPECT_EQ(Marker->GetWindowRect().Y, Before.Y);
    EXPECT_EQ(TilesDrawn(), 0);

    Radar->SetMagnification(-1.f);
    EXPECT_EQ(Radar->GetMagnification(), -1.f);
    Tick(1, SixtiethSecond);
    // The place itself is left open; the check rejects NaN and infinity.
    EXPECT_TRUE(std::isfinite(Marker->GetWindowRect().X));
    EXPECT_TRUE(std::isfinite(Marker->GetWindowRect().Y));
    EXPECT_EQ(TilesDrawn(), 0);
}

TEST_F(RadarMapTest, TheViewDrawsTheTileUnderItsLeftEdgeAndTheNextOne)
{
    // Capturing has to begin before the map texture is set, as the missing tile is logged while
    // the tiles are looked up.
    FLogCapture Log;
    Radar->SetMapTexture(TEXT("R.Map"));
    // The layer comes back as the extra value of each tile draw, the last number in the strings
    // below.
    Radar->SetLayer(3.f);
    ASSERT_NE(Radar->GetTile(0), nullptr);
    EXPECT_EQ(Radar->GetTile(0)->UAddressMode, 2);
    // A tile without its texture is the black one, and says so.
    ASSERT_NE(Radar->GetTile(2), nullptr);
    EXPECT_TEXT_EQ(Radar->GetTile(2)->GetName(), FString(TEXT("Default.BlackTexture")));
    EXPECT_TRUE(Log.Contains(TEXT("Can not find Texture : R.Map3")));
    Tick(1, SixtiethSecond);
    // The player is at map (1045.5, 491); 160 window pixels at 0.5 show 80 map pixels.
    EXPECT_EQ(Radar->GetCenter(), (NCPoint{1045.5f, 491.f}));
    Paint();
    TArray<FString> Drawn;
    for (const FCanvasCall& Call : Canvas()->GetCalls())
    {
        if (Call.Op == COP_DrawMaskedTile)
            Drawn.AddItem(FString::Printf(TEXT("%s %g %g %g %g / %g %g %g %g / %g"),
                                          *static_cast<const UTexture*>(Call.Material)->GetName(), Call.X, Call.Y,
                                          Call.Width, Call.Height, Call.U, Call.V, Call.UL, Call.VL, Call.ExtraFloat));
    }
    ASSERT_EQ(Drawn.Num(), 2);
    // The view starts at map (1045.5 - 40, 491 - 40) = (1005.5, 451). The first tile is 1024 wide,
    // so 18.5 map pixels of it remain, or 37 window pixels. The second tile continues at 40 + 37 =
    // 77 with the other 61.5 map pixels, or 123 window pixels.
    EXPECT_TEXT_EQ(Drawn[0], FString(TEXT("R.Map1 40 30 37 160 / 1005.5 451 18.5 80 / 3")));
    EXPECT_TEXT_EQ(Drawn[1], FString(TEXT("R.Map2 77 30 123 160 / 0 451 61.5 80 / 3")));

    Radar->SetMapInvisible(1);
    Paint();
    // This relies on a paint replacing the recorded calls; the two tiles of the paint before would
    // otherwise still be found.
    for (const FCanvasCall& Call : Canvas()->GetCalls())
        EXPECT_NE(Call.Op, COP_DrawMaskedTile);
}

TEST_F(RadarMapTest, WithRotationTheChildrenTurnAboutTheControlsCentre)
{
    NCRadarObjectCtrl* Marker = AddAt(3, TEXT("T16"), 0.f, 0.f);
    ASSERT_NE(Marker, nullptr);
    AQuorvanePlayerController Controller;
    Controller.Pawn = &Player;
    // The radar takes its heading from the controller of the first viewport.
    Engine.GetFirstViewport()->Actor = &Controller;
    // A yaw of -16384 turns the map by 0 degrees; 0 turns it by -90.
    const struct
    {
        // A full turn is 65536 units, so the angle is -(yaw + 16384) x 360 / 65536; a yaw of 16384
        // gives -180.
        INT Yaw;
        FLOAT Angle;
    } Cases[] = {{-16384, 0.f}, {0, -90.f}, {16384, -180.f}};
    Radar->SetEnableRotation(1);
    for (const auto& Case : Cases)
    {
        Controller.Rotation.Yaw = Case.Yaw;
        Tick(1, SixtiethSecond);
        EXPECT_NEAR(Radar->GetRotationAngle(), Case.Angle, 0.001f);
        EXPECT_NEAR(Marker->GetRotationAngle(), Case.Angle, 0.001f);
        // A marker at the centre keeps its place.
        const NCRect Rect = Marker->GetWindowRect();
        // Half of the 16-pixel marker is added to compare its centre, not its corner, with the
        // radar's centre.
        EXPECT_NEAR(Rect.X + 8.f, RadarLeft + 80.f, 0.01f);
        EXPECT_NEAR(Rect.Y + 8.f, RadarTop + 80.f, 0.01f);
    }
    // The controller is a local object, so the viewport must drop it before the test returns.
    Engine.GetFirstViewport()->Actor = nullptr;
}

namespace
{
using RadarWndTest = ControlsTest;
}

// The test calls the timer handler by hand, so no real time passes. The second colour is the
// amount added at each step and the first is the colour the fade ends on. A fade of 350 ms takes
// three steps, leaving 250, 150 and 50, and the fourth call ends it.
TEST_F(RadarWndTest, AFadeStepsEveryHundredMillisecondsAndAnnouncesItsEnd)
{
    FUIEventRecorder Events;
    Events.Listen({RadarFadeEndEvent});
    auto* Radar = new NCRadarWnd;
    Root()->RegisterChildWindow(Radar, NCWS_Shown);
    Radar->SetFade(350, NCRadarWnd::FFadeColor{200.f, 100.f, 50.f}, NCRadarWnd::FFadeColor{10.f, 5.f, 1.f},
                   NCRadarWnd::FadeTimerID);
    // Another timer changes nothing.
    Radar->OnTimer(NCRadarWnd::FadeTimerID + 1);
    EXPECT_EQ(Radar->GetFadeTimeLeft(), 350);
    const FLOAT Reds[] = {10.f, 20.f, 30.f};
    for (FLOAT Red : Reds)
    {
        Radar->OnTimer(NCRadarWnd::FadeTimerID);
        EXPECT_EQ(Radar->GetCurrentColor().R, Red);
        EXPECT_EQ(Events.Count(RadarFadeEndEvent), 0);
    }
    // The last call does not add another step: red jumps from 30 to the end value 200, the step
    // colour is cleared and the event is sent once.
    Radar->OnTimer(NCRadarWnd::FadeTimerID);
    EXPECT_EQ(Radar->GetCurrentColor().R, 200.f);
    EXPECT_EQ(Radar->GetCurrentColor().B, 50.f);
    EXPECT_EQ(Radar->GetFinalColor().R, 0.f);
    EXPECT_EQ(Radar->GetFadeTimeLeft(), 0);
    EXPECT_EQ(Events.Count(RadarFadeEndEvent), 1);

    // Without a recorded timer the fade ends silently.
    Radar->SetFade(50, NCRadarWnd::FFadeColor{1.f, 2.f, 3.f}, NCRadarWnd::FFadeColor{}, 0);
    // 50 ms is less than one step, so a single call finishes the fade. The count stays at the 1
    // left by the first fade.
    Radar->OnTimer(NCRadarWnd::FadeTimerID);
    EXPECT_EQ(Radar->GetCurrentColor().G, 2.f);
    EXPECT_EQ(Events.Count(RadarFadeEndEvent), 1);
}

TEST_F(RadarWndTest, PaintDrawsTheBackgroundThenTheTargetsThenTheOtherMarks)
{
    auto* Radar = new NCRadarWnd;
    Root()->RegisterChildWindow(Radar, NCWS_Shown);
    Radar->MoveWindowAbs(10.f, 20.f, 0.f);
    Radar->SetWindowSize(100.f, 100.f);
    // The fraction shows that colour parts are cut to whole numbers, not rounded: 12.9 is drawn as
    // 12.
    Radar->SetCurrentColor(NCRadarWnd::FFadeColor{12.9f, 34.f, 56.f});
    Radar->GetTargets().AddItem(NCRadarWnd::FTarget{5, 6, 0});
    Radar->GetTargets().AddItem(NCRadarWnd::FTarget{7, 8, 0});
    Paint();
    const TArray<FCanvasSpecialCall>& Drawn = Canvas()->GetSpecialCalls();
    // One background, two targets and one call for the other marks; stopping here on a mismatch
    // keeps the indexes below within the list.
    ASSERT_EQ(Drawn.Num(), 4);
    EXPECT_EQ(Drawn[0].Op, CSOP_DrawRadarBack);
    EXPECT_EQ(Drawn[0].Color, FColor(12, 34, 56, 255));
    EXPECT_EQ(Drawn[1].Op, CSOP_DrawRadarTarget);
    EXPECT_EQ(Drawn[1].X, 5.f);
    // Together with the x of 5 above, the y of 8 shows that targets are drawn in the order they
    // were added.
    EXPECT_EQ(Drawn[2].Y, 8.f);
    EXPECT_EQ(Drawn[3].Op, CSOP_DrawRadarEtc);
}
