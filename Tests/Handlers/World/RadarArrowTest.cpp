// The quest target and the 3D arrow: what the arrow points at by zone, distance and gatekeeper,
// its debug lines, and the server's radar, map and observer-mode messages.
#include "../HandlerTest.h"
#include "PlayerPawn.h"

#include "GameData/NCDataManager.h"
#include "Handlers/WorldEventIDs.h"
#include "Overlays/NCTargetNameManager.h"
#include "UserRecord.h"
#include "WorldView.h"

namespace
{
// World units in one metre. The tests give distances in metres, and the debug line prints them in
// metres too.
constexpr FLOAT UnitsPerMetre = 25.555555f;
// Zone keys are the map squares (32768 units a side): the player stands in square 0 of zone 10,
// targets lie in square 1 (zone 20) or square 2 (zone 30).
constexpr INT PlayerZone = 10;
constexpr INT OtherZone = 20;
constexpr INT GatekeeperZone = 30;
// The player is 2768 units, about 108 m, short of the border at 32768. So Ahead(100) is still in
// his zone, while Ahead(400) to Ahead(600) lie in the next square.
constexpr FLOAT PlayerX = 30000.f;

FVector Ahead(FLOAT Metres)
{
    return FVector{PlayerX + Metres * UnitsPerMetre, 0.f, 0.f};
}
}

// Sets up a small world along the X axis, aims the quest target with SetTargetPos and reads back
// the arrow's type, position and visibility. The zones, the gatekeepers and the player's position
// have to be in place first, since the arrow is worked out inside that call. The arrow follows the
// target only while the quest target is on, so SetUp switches it on. The later tests play server
// messages instead and check events and global flags.
class RadarArrowTest : public HandlerTest
{
protected:
    void SetUp() override
    {
        HandlerTest::SetUp();
        SetZones();
        Pawn.Location = FVector{PlayerX, 0.f, 0.f};
        SetPlayerPawn(Engine, &Pawn);
        Console->SetQuestOn(1);
    }

    void TearDown() override
    {
        // The pawn is a member of the fixture, so the engine has to let go of it before the
        // fixture is destroyed.
        SetPlayerPawn(Engine, nullptr);
        HandlerTest::TearDown();
    }

    // The game data with its zones and without gatekeepers.
    static void SetZones()
    {
        // Clearing first also removes the gatekeeper of the previous case, which could otherwise
        // be picked as the nearest one.
        GQvGameData->Clear();
        SetZone(FVector{}, PlayerZone);
        SetZone(Ahead(501.f), OtherZone);
        SetZone(FVector{70000.f, 0.f, 0.f}, GatekeeperZone);
    }

    static void SetZone(const FVector& Location, INT ZoneID)
    {
        FQvZoneData Zone;
        Zone.ZoneID = static_cast<SWORD>(ZoneID);
        // The key covers a whole map square, so one location is enough to give every point of that
        // square its zone.
        GQvGameData->SetZoneData(GQvGameData->GetZoneKey(Location), Zone);
    }

    // The gatekeeper nearest to the player, Metres behind him, standing in a zone and sending
    // players to the given zones.
    static FVector Behind(FLOAT Metres) { return FVector{PlayerX - Metres * UnitsPerMetre, 0.f, 0.f}; }
    // The zone is stored as given and not derived from the location. A gate 400 m behind the
    // player lies in his own square, yet with zone 30 it counts as standing elsewhere, which makes
    // the "field" cases.
    static void AddGatekeeper(INT ZoneID, FLOAT Metres, std::initializer_list<INT> TeleportZones = {})
    {
        FQvNPCTeleporterData Gate;
        Gate.ZoneID = ZoneID;
        Gate.Location = Behind(Metres);
        for (const INT Zone : TeleportZones)
            Gate.TeleportZoneIDs.AddItem(Zone);
        GQvGameData->AddNPCTeleporterData(Gate);
    }

    APawn Pawn;
};

// Type 1 aims at the target, type 2 at the gatekeeper, and type 3 again at the target when both it
// and the gatekeeper are more than 500 m away. In town, the gatekeeper stands in the player's
// zone, and a target in another zone moves the arrow to him if it is beyond 500 m or in a zone he
// serves. In the field, he must also be within 500 m.
TEST_F(RadarArrowTest, TheArrowPointsAtTheTargetTheGatekeeperOrTheTeleportDestination)
{
    const FVector Far = FVector{1.f, 2.f, 3.f};
    const struct
    {
        const char* Case;
        INT GateZone;
        FLOAT GateMetres;
        std::initializer_list<INT> TeleportZones;
        FLOAT TargetMetres;
        INT Type;
        UBOOL bAtGate;
    } Cases[] = {
        {"town, same zone", PlayerZone, 100.f, {}, 300.f, 1, 0},
        // 500 m is not beyond the gatekeeper's reach.
        {"town, other zone, 500 m", PlayerZone, 100.f, {}, 500.f, 1, 0},
        {"town, other zone, 501 m", PlayerZone, 100.f, {}, 501.f, 2, 1},
        {"town, other zone the gatekeeper serves", PlayerZone, 100.f, {OtherZone}, 400.f, 2, 1},
        {"field, same zone", GatekeeperZone, 400.f, {}, 300.f, 1, 0},
        {"field, other zone, near", GatekeeperZone, 400.f, {}, 500.f, 1, 0},
        {"field, far target, near gatekeeper", GatekeeperZone, 400.f, {}, 600.f, 2, 1},
        {"field, far target, gatekeeper at 500 m", GatekeeperZone, 500.f, {}, 600.f, 2, 1},
        {"field, far target, far gatekeeper", GatekeeperZone, 600.f, {}, 600.f, 3, 0},
    };
    for (const auto& Case : Cases)
    {
        SetZones();
        AddGatekeeper(Case.GateZone, Case.GateMetres, Case.TeleportZones);
        // The same zone as the player's: a target within the player's map square.
        const FVector Target = Case.TargetMetres == 300.f ? Behind(300.f) : Ahead(Case.TargetMetres);
        // Starts the arrow at a point no case expects, so a SetTargetPos that fails to move it is
        // noticed.
        Console->Set3DArrowTargetPos(Far, 1);
        Console->SetTargetPos(Target);
        EXPECT_EQ(Console->GetTargetPos(), Target) << Case.Case;
        EXPECT_EQ(Console->Get3DArrowTargetType(), Case.Type) << Case.Case;
        const FVector Expected = Case.bAtGate ? Behind(Case.GateMetres) : Target;
        EXPECT_EQ(Console->Get3DArrowTargetPos(), Expected) << Case.Case;
    }
}

TEST_F(RadarArrowTest, ATargetWithoutPositionPutsTheArrowOutWhereItWas)
{
    // The player stands in a town far from the world's origin.
    Pawn.Location = FVector{PlayerX + 40000.f, 0.f, 0.f};
    SetZone(Pawn.Location, GatekeeperZone);
    FQvNPCTeleporterData Gate;
    Gate.ZoneID = GatekeeperZone;
    Gate.Location = Pawn.Location;
    GQvGameData->AddNPCTeleporterData(Gate);
    Console->SetShowArrow(1);
    const FVector InTown{Pawn.Location.X + 1000.f, 0.f, 0.f};
    Console->SetTargetPos(InTown);
    ASSERT_EQ(Console->Get3DArrowTargetType(), 1);

    // The origin lies in another zone, far away: the gatekeeper's case.
    Console->SetTargetPos(FVector{});
    EXPECT_EQ(Console->Get3DArrowTargetType(), 0);
    EXPECT_EQ(Console->IsShowArrow(), 0);
    EXPECT_EQ(Console->Get3DArrowTargetPos(), InTown);
}

// No gatekeeper is added. The first target, in another zone, leaves the arrow at type 0 and the
// origin; under ST_VINTREL the same call aims it straight at the target.
TEST_F(RadarArrowTest, WithoutAGatekeeperOnlyTheVintrelEditionAimsTheArrow)
{
    Console->SetTargetPos(Ahead(501.f));
    EXPECT_EQ(Console->Get3DArrowTargetType(), 0);
    EXPECT_EQ(Console->Get3DArrowTargetPos(), FVector());

    GQvServerType = ServerType::ST_VINTREL;
    Console->SetTargetPos(Ahead(501.f));
    EXPECT_EQ(Console->Get3DArrowTargetType(), 1);
    EXPECT_EQ(Console->Get3DArrowTargetPos(), Ahead(501.f));

    // With the quest target off the arrow stays.
    Console->SetQuestOn(0);
    Console->Set3DArrowTargetPos(Ahead(100.f), 1);
    EXPECT_EQ(Console->Get3DArrowTargetPos(), Ahead(501.f));
}

// One SetTargetPos writes two chat lines: first the case with the distance to the target, then the
// result. The target is 501 m away in another zone, so the result is the gatekeeper 100 m behind
// the player, at x = 27444.4.
TEST_F(RadarArrowTest, TheArrowDebugNamesTheCaseAndTheResult)
{
    Console->GetDataManager()->SetQuestDebugInfo(1, 1);
    AddGatekeeper(PlayerZone, 100.f);
    Recorder.Listen({ChatMessageEvent});
    Console->SetTargetPos(Ahead(501.f));
    const TArray<FString> Chat = Recorder.Params(ChatMessageEvent);
    ASSERT_EQ(Chat.Num(), 2);
    EXPECT_TEXT_EQ(ChatParam(Chat[0], TEXT("Msg")), FString(TEXT("\uB9C8\uC744, \uB2E4\uB978 \uC874, A=501.0m")));
    const FString Styled = ChatParam(Chat[1], TEXT("Msg"));
    const FString GateAt = FString::Printf(TEXT("(%.1f, 0.0, 0.0)"), Behind(100.f).X);
    // Checked by its beginning and by pieces, not as a whole line; InStr returning 0 means the
    // text starts there.
    EXPECT_TRUE(Styled.InStr(TEXT("3DArrow : ")) == 0) << Utf8(Styled);
    EXPECT_NE(Styled.InStr(TEXT("GateKeeper ")), INDEX_NONE) << Utf8(Styled);
    EXPECT_NE(Styled.InStr(GateAt), INDEX_NONE) << Utf8(Styled);
}

// In ReceiveShowRadar the first value picks the action (0 mark, 1 delete, 2 clear) and the second
// where it goes: 0 raises the 1730 to 1750 group, 1 the 1790 to 1810 group, and 2 both. A value of
// 3 in either place raises nothing. ReceiveDeleteRadar raises 1800 alone.
TEST_F(RadarArrowTest, RadarMessagesRaiseTheRadarAndMinimapEvents)
{
    Recorder.Listen({RadarMarkEvent, RadarDeleteMarkEvent, RadarClearMarksEvent, MinimapMarkEvent,
                     MinimapDeleteMarkEvent, MinimapClearMarksEvent, ShowTownMapEvent, ShowMinimapEvent});
    PlayCases({
        {TEXT("ReceiveShowRadar"), {0, 2, 10, -20, 30}, {TEXT("1730 X=10 Y=-20 Z=30"), TEXT("1790 X=10 Y=-20 Z=30")}},
        {TEXT("ReceiveShowRadar"), {1, 0, 1, 2, 3}, {TEXT("1740 X=1 Y=2 Z=3")}},
        {TEXT("ReceiveShowRadar"), {1, 1, 1, 2, 3}, {TEXT("1800 X=1 Y=2 Z=3")}},
        {TEXT("ReceiveShowRadar"), {2, 2, 1, 2, 3}, {TEXT("1750"), TEXT("1810")}},
        {TEXT("ReceiveShowRadar"), {3, 2, 1, 2, 3}, {}},
        {TEXT("ReceiveShowRadar"), {0, 3, 1, 2, 3}, {}},
        {TEXT("ReceiveDeleteRadar"), {4, 5, 6}, {TEXT("1800 X=4 Y=5 Z=6")}},
        {TEXT("ShowMinimap"), {2}, {TEXT("1780 SSQStatus=2")}},
        {TEXT("ReceiveShowTownMapPacket"), {TEXT("Harbor"), 100, -200},
         {TEXT("1770 TownMapName=|Harbor| UserPosX=100 UserPosY=-200")}},
    });
}

TEST_F(RadarArrowTest, AServerMarkTakesTheArrowOverUntilTheQuestTargetIsOnAgain)
{
    Recorder.Listen({RadarMarkEvent, MinimapMarkEvent});
    // No gatekeeper is set up here, so the test uses the server type that aims at a target without
    // one.
    GQvServerType = ServerType::ST_VINTREL;
    Play(TEXT("ReceiveShowRadar"), {0, 2, 10, -20, 30});
    EXPECT_EQ(Console->Get3DArrowTargetType(), 4);
    EXPECT_EQ(Console->Get3DArrowTargetPos(), (FVector{10.f, -20.f, 30.f}));
    EXPECT_EQ(Console->IsShowArrow(), 1);

    // While the server's mark holds the arrow, a new quest target does not move it. SetQuestOn(1)
    // gives the arrow back, but it is the next SetTargetPos that aims it.
    Console->SetTargetPos(Ahead(100.f));
    EXPECT_EQ(Console->Get3DArrowTargetType(), 4);
    Console->SetQuestOn(1);
    Console->SetTargetPos(Ahead(100.f));
    EXPECT_EQ(Console->Get3DArrowTargetType(), 1);

    Play(TEXT("ReceiveShowRadar"), {2, 0, 0, 0, 0});
    EXPECT_EQ(Console->IsShowArrow(), 0);
}

TEST_F(RadarArrowTest, AMapChangeHidesTheTargetGaugesOutsideTheKeptZones)
{
    Recorder.Listen({ChangeMapEvent});
    NCTargetNameManager* Plates = NCTargetNameManager::GetObjPtr();
    for (const INT Zone : {49, 267, 50})
    {
        // Switched on again for each zone, so the result shows what this map change did and not an
        // earlier one.
        Plates->SetShowHpGaugeAll(1);
        // The zone must be set before the message, since ChangeMap decides by the current zone: 49
        // and 267 keep the gauges, 50 hides them. The event is raised for all three.
        GQvGameData->CurrentZoneID = Zone;
        Play(TEXT("ChangeMap"), {});
        EXPECT_EQ(Plates->IsShowHpGaugeAll(), Zone == 50 ? 0 : 1) << Zone;
    }
    EXPECT_EQ(Recorder.Count(ChangeMapEvent), 3);
}

// The first message comes before the recorder listens, so nothing takes the event and the flag
// stays 1. Once it listens, switching on sets the flag to 0 and switching off brings back the 1
// kept aside.
TEST_F(RadarArrowTest, TheObserverModeKeepsTheMarkFlagAsideOnlyWhenAWindowTookIt)
{
    GIsQvMark = 1;
    Play(TEXT("ReceiveObserverModeOnPacket"), {});
    EXPECT_EQ(GIsQvMark, 1u) << "no window took the observer mode";

    Recorder.Listen({ObserverModeOnEvent, ObserverModeOffEvent});
    Play(TEXT("ReceiveObserverModeOnPacket"), {});
    EXPECT_EQ(GIsQvMark, 0u);
    Play(TEXT("ReceiveObserverModeOffPacket"), {});
    EXPECT_EQ(GIsQvMark, 1u);
}
