// The target window, gauges and cast bars: the events the receivers raise with their keys in
// order, the target requests, and which reserved cast bars are drawn.
#include "../HandlerTest.h"
#include "PlayerPawn.h"

#include "GameData.h"
#include "SceneNode.h"
#include "Stats.h"
#include "TargetingScene.h"
#include "Viewport.h"
#include "Handlers/NCReceiverRegistry.h"
#include "Handlers/TargetingEventIDs.h"

// Plays the engine's target, gauge and cast messages to the console and compares the events,
// requests and drawn bars they lead to. Events pass through the Recorder, requests through the
// network handler, and bars are noted by the viewport. Cast bars take two steps: a reservation
// stores caster and place, and the next drawing decides which bars concern the player, draws those
// and empties the list. The second fixture builds on the first and adds a scene with a casting
// character for that part. Some receivers also ask a host flag or the server type, which the tests
// switch midway to show both answers.
class TargetingTest : public HandlerTest
{
protected:
    void SetUp() override
    {
        HandlerTest::SetUp();
        // Each gauge has two event numbers, the base and the one after it, so both are listed;
        // without the second, the event for a flag other than 0 would go unrecorded.
        Recorder.Listen({TargetLevelDiffEvent, MyTargetUpdateEvent, TargetSkillInfoEvent, TargetSkillCancelEvent,
                         OwnSkillInfoEvent, OwnSkillCancelEvent, HPGaugeEvent, HPGaugeEvent + 1, MaxHPGaugeEvent,
                         MaxHPGaugeEvent + 1, MPGaugeEvent, MPGaugeEvent + 1, MaxMPGaugeEvent, MaxMPGaugeEvent + 1,
                         CPGaugeEvent, CPGaugeEvent + 1, MaxCPGaugeEvent, MaxCPGaugeEvent + 1});
    }
};

TEST_F(TargetingTest, GaugesRaiseTheBaseEventForFlagZeroAndTheNextForAnyOtherFlag)
{
    const struct
    {
        const TCHAR* Receiver;
        const TCHAR* Key;
        // Written as plain numbers while SetUp listens through the constants, so a constant that
        // changes its value makes the comparison fail.
        INT BaseEvent;
    } Gauges[] = {
        {TEXT("OnUpdateHPbarEachWindow"), TEXT("CurrentHP"), 190},  {TEXT("OnUpdateMaxHPbarEachWindow"), TEXT("MaxHP"), 200},
        {TEXT("OnUpdateMPbarEachWindow"), TEXT("CurrentMP"), 210},  {TEXT("OnUpdateMaxMPbarEachWindow"), TEXT("MaxMP"), 220},
        {TEXT("OnUpdateCPbarEachWindow"), TEXT("CurrentCP"), 230},  {TEXT("OnUpdateMaxCPbarEachWindow"), TEXT("MaxCP"), 240},
    };
    for (const auto& Gauge : Gauges)
    {
        Recorder.Clear();
        // The values are id, amount and flag. Flag 0 gives the base event, such as 190, and flag 5
        // gives 191; the flag itself is not among the keys.
        Play(Gauge.Receiver, {77, 1500, 0});
        Play(Gauge.Receiver, {77, 1400, 5});
        const FString First = FString::Printf(TEXT("%d ServerID=77 %s=1500"), Gauge.BaseEvent, Gauge.Key);
        const FString Second = FString::Printf(TEXT("%d ServerID=77 %s=1400"), Gauge.BaseEvent + 1, Gauge.Key);
        // The list takes bare pointers into the two strings, which is why they are named variables
        // that outlive the comparison.
        EXPECT_TEXT_EQ(Recorder.Lines(), Lines({*First, *Second})) << Utf8(Gauge.Receiver);
    }
}

TEST_F(TargetingTest, TargetWindowEvents)
{
    FTargetingScene Scene(Engine);
    Play(TEXT("ReceiveTargetLevelDiff"), {-3});
    // Nothing selected: an update of id 0 or of another id raises nothing.
    Play(TEXT("OnTargetStatusUpdate"), {0});
    // Now an update for the player's id is ignored since another character is selected, and only
    // the selected one's id raises 980.
    Scene.Select(&Scene.Other);
    Play(TEXT("OnTargetStatusUpdate"), {FTargetingScene::PlayerID});
    Play(TEXT("OnTargetStatusUpdate"), {FTargetingScene::OtherID});
    Play(TEXT("SendTargetSkillCancel"), {});
    // The flag decides over the player's own cancel: this first one raises nothing, the same call
    // after the flag is set raises 5340. The target's cancel above doesn't need the flag.
    Play(TEXT("SendOwnSkillCancel"), {});
    GIsDaDerIzive = 1;
    Play(TEXT("SendOwnSkillCancel"), {});
    // Seven messages, four events: the two updates for other ids and the first own cancel are
    // missing.
    EXPECT_TEXT_EQ(Recorder.Lines(), Lines({TEXT("300 LevelDiff=-3"), TEXT("980"), TEXT("982"), TEXT("5340")}));
}

TEST_F(TargetingTest, TheTargetsCastingSlotsNameOnlySkillsTheEngineKnows)
{
    FTargetingScene Scene(Engine);
    FQvMagicSkillData Bolt;
    Bolt.SkillID = 1177;
    Bolt.SkillLevel = 1;
    Bolt.Name = TEXT("Gust Bolt");
    Bolt.bResistCast = 1;
    GQvGameData->SetMagicSkillData(Bolt);
    Scene.Other.bHostileForSkillBar = 1;
    // A slot holds its in-use mark, the total time, the elapsed time and the skill as id, level
    // and sub-level. The row added above fits this one, so the slot gets name and resist key.
    Scene.Other.CastingSlots[0] = {1, 2.5f, 1.f, {1177, 1, 0}};
    // Skill 9999 has no data: its slot still reports use and times, but the keys for name and
    // resistance are left out.
    Scene.Other.CastingSlots[1] = {1, 4.f, 0.5f, {9999, 1, 0}};
    Play(TEXT("SendTargetSkillInfo"), {FTargetingScene::OtherID});
    // An id that belongs to nobody raises the event all the same, without members, which is the
    // bare 981 in the list.
    Play(TEXT("SendTargetSkillInfo"), {12345});
    // The player's own cast, only while the host shows it.
    Scene.Player.CastingSlots[0] = {1, 2.5f, 1.f, {1177, 1, 0}};
    // Raises nothing, as the host flag is not set yet; the second call gives the 5330 line.
    Play(TEXT("SendOwnSkillInfo"), {});
    GIsDaDerIzive = 1;
    Play(TEXT("SendOwnSkillInfo"), {});
    // Under server type 2 the target's cast raises no event, though the same id gave one above.
    GQvServerType = 2;
    Play(TEXT("SendTargetSkillInfo"), {FTargetingScene::OtherID});
    // The player's own event differs in two ways: it has no resist key, and its unused second slot
    // appears as bUseSlot2=0.
    EXPECT_TEXT_EQ(Recorder.Lines(),
                   Lines({TEXT("981 bIsHostile=1 bUseSlot1=1 fTotalTimeSlot1=2.500000 fElapsedTimeSlot1=1.000000 "
                               "SkillNameSlot1=|Gust Bolt| ResistCast1=1 bUseSlot2=1 fTotalTimeSlot2=4.000000 "
                               "fElapsedTimeSlot2=0.500000"),
                          TEXT("981"),
                          TEXT("5330 bUseSlot1=1 fTotalTimeSlot1=2.500000 fElapsedTimeSlot1=1.000000 "
                               "SkillNameSlot1=|Gust Bolt| bUseSlot2=0")}));
}

TEST_F(TargetingTest, TargetRequestsActFromThePlayersPlace)
{
    FTargetingScene Scene(Engine);
    Console->RequestSelfTarget();
    // The place given here is passed on as it is, while targeting oneself or another by id uses
    // the player's place (10,20,30).
    Console->RequestAction(300, FVector{1.f, 2.f, 3.f});
    Console->RequestTargetUser(300);
    // Without a pawn there is no place to act from, so the two calls that need one send nothing
    // and the list stays at three requests.
    SetPlayerPawn(Engine, nullptr);
    Console->RequestSelfTarget();
    Console->RequestTargetUser(300);
    EXPECT_TEXT_EQ(Requests(), Lines({TEXT("RequestAction 100|(10,20,30)|0"), TEXT("RequestAction 300|(1,2,3)|0"),
                                      TEXT("RequestAction 300|(10,20,30)|0")}));
}

TEST_F(TargetingTest, NamePlatesCountTheirDrawingApartFromTheWorlds)
{
    FTargetingScene Scene(Engine);
    FCameraSceneNode Camera(Engine.GetFirstViewport(), FVector(), FRotator(), 90.f);
    DWORD NameColor = 0xFFFFFFFF, NickColor = 0xFFFFFFFF;
    // A counter that can't be found counts as zero runs, so the values taken beforehand are usable
    // even if nothing has been clocked yet.
    const auto Runs = [](INT Counter) {
        const FStats::FCycleCounter* Found = GStats.FindCounter(Counter);
        return Found ? Found->Runs : 0;
    };
    const auto Running = [](INT Counter) {
        const FStats::FCycleCounter* Found = GStats.FindCounter(Counter);
        return Found && Found->bRunning;
    };
    // The counters are global and may have run before, so the checks use differences from here.
    const INT WorldRuns = Runs(GEngineStats.WorldDrawCycles);
    const INT PlateRuns = Runs(GEngineStats.NamePlateCycles);

    // The plate is drawn while the world's counter runs, as it would be within a frame's drawing.
    GStats.Clock(GEngineStats.WorldDrawCycles);
    Console->DrawTargetName(&Camera, nullptr, FVector{500.f, 0.f, 0.f}, NameColor, &Scene.Other, 0, 0, NickColor);
    EXPECT_EQ(Runs(GEngineStats.NamePlateCycles), PlateRuns + 1);
    EXPECT_FALSE(Running(GEngineStats.NamePlateCycles));
    EXPECT_TRUE(Running(GEngineStats.WorldDrawCycles)) << "the world's counter runs on after the plate";
    // One run is the start above, the other the restart after the plate: the world's counter is
    // paused while the plate's own counter runs, so the time isn't counted twice.
    EXPECT_EQ(Runs(GEngineStats.WorldDrawCycles), WorldRuns + 2);

    GStats.Unclock(GEngineStats.WorldDrawCycles);
    // The same drawing with the world's counter stopped. The plate may restart only what it paused
    // itself, or time after the world's drawing would be added to it.
    Console->DrawTargetName(&Camera, nullptr, FVector{500.f, 0.f, 0.f}, NameColor, &Scene.Other, 0, 0, NickColor);
    EXPECT_EQ(Runs(GEngineStats.NamePlateCycles), PlateRuns + 2);
    EXPECT_FALSE(Running(GEngineStats.WorldDrawCycles)) << "a paused world stays paused";
}

class SkillBreathBarTest : public TargetingTest
{
protected:
    void SetUp() override
    {
        TargetingTest::SetUp();
        Scene = new FTargetingScene(Engine);
        Scene->Other.bCasting = 1;
        // With 4 seconds in total and 1 left, 3 seconds are cast; the bars show this as 3 quarters
        // of 96 pixels, that is 72.
        Scene->Other.CastTotalTime = 4.f;
        Scene->Other.CastRemainingTime = 1.f;
    }
    void TearDown() override
    {
        // The scene was built on the fixture's engine, so it goes before the base class takes its
        // own things down.
        delete Scene;
        TargetingTest::TearDown();
    }

    // Draws through a camera at the origin looking along X; the bars drawn.
    TArray<FString> Draw()
    {
        UViewport* Viewport = Engine.GetFirstViewport();
        // Without this, a second drawing in the same test would also return the bars of the first.
        Viewport->BarCalls.Empty();
        FCameraSceneNode Node(Viewport, FVector(), FRotator(), 90.f);
        Console->DrawSkillBreathBar(&Node, Viewport);
        return Viewport->BarCalls;
    }

    FTargetingScene* Scene = nullptr;
};

TEST_F(SkillBreathBarTest, TheLastReservationOfAFrameIsDrawnLiftedByItsDistance)
{
    // Selecting the caster makes its bar one that concerns the player; otherwise none would be
    // drawn.
    Scene->Select(&Scene->Other);
    // The engine reserves by name, the place as decimal texts.
    Play(TEXT("ReserveSkillBreathBarDrawing"), {FTargetingScene::OtherID, TEXT("500"), TEXT("0"), TEXT("0")});
    // Replaces the reservation at 500 for the same caster, so one bar comes out and not two. The
    // later "far" is no number and is ignored, which leaves 2000 in force.
    Play(TEXT("ReserveSkillBreathBarDrawing"), {FTargetingScene::OtherID, TEXT("2000.0"), TEXT("0"), TEXT("0")});
    Play(TEXT("ReserveSkillBreathBarDrawing"), {FTargetingScene::OtherID, TEXT("far"), TEXT("0"), TEXT("0")});
    // 2,000 units away: lifted 12 units up; 3 of 4 seconds cast: 72 of 96 pixels.
    EXPECT_TEXT_EQ(Draw(), Lines({TEXT("SkillBreathBar (2000,0,12) 72 2 3 96 0")}));
    // Drawing uses the reservations up, so the next frame starts with none.
    EXPECT_EQ(Console->GetReservedSkillBreathBars().Num(), 0);
}

TEST_F(SkillBreathBarTest, TheEngineReservesAndDrawsTheBarsThroughItsConsole)
{
    Scene->Select(&Scene->Other);
    UViewport* Viewport = Engine.GetFirstViewport();
    Viewport->BarCalls.Empty();
    FCameraSceneNode Node(Viewport, FVector(), FRotator(), 90.f);
    // The calls go through the engine's own console type, so they reach the handlers only if these
    // override the engine's methods with matching parameters.
    UQvConsoleWnd* EngineConsole = GQvConsole;
    ASSERT_EQ(EngineConsole, Console);
    EngineConsole->ReserveSkillBreathBarDrawing(FTargetingScene::OtherID, FVector{1000.f, 0.f, 0.f});
    EngineConsole->DrawSkillBreathBar(&Node, Viewport);
    // At 1000 units the lift is 6, half of the 12 at 2000, so it grows evenly with the distance.
    EXPECT_TEXT_EQ(Viewport->BarCalls, Lines({TEXT("SkillBreathBar (1000,0,6) 72 2 3 96 0")}));
    EXPECT_EQ(Console->GetReservedSkillBreathBars().Num(), 0);
}

TEST_F(SkillBreathBarTest, OnlyTheBarsThePlayerIsConcernedWithAreDrawn)
{
    // A bar is drawn if the player targets the caster, or if the caster targets the player and
    // also shows its cast to the target. Neither half of the second condition is enough alone.
    const struct
    {
        UBOOL bPlayerTargetsCaster;
        UBOOL bCasterTargetsPlayer;
        UBOOL bShowsCastToTarget;
        UBOOL bDrawn;
    } Cases[] = {
        {0, 0, 0, 0}, {0, 0, 1, 0}, {0, 1, 0, 0}, {0, 1, 1, 1}, {1, 0, 0, 1},
    };
    for (const auto& Case : Cases)
    {
        Scene->Select(Case.bPlayerTargetsCaster ? &Scene->Other : nullptr);
        Scene->OtherController.Target = Case.bCasterTargetsPlayer ? &Scene->PlayerPawn : nullptr;
        Scene->Other.bShowsCastToTarget = Case.bShowsCastToTarget;
        Console->ReserveSkillBreathBarDrawing(FTargetingScene::OtherID, FVector{1000.f, 0.f, 0.f});
        EXPECT_EQ(Draw().Num(), Case.bDrawn ? 1 : 0)
            << Case.bPlayerTargetsCaster << Case.bCasterTargetsPlayer << Case.bShowsCastToTarget;
        // Bars that were not drawn leave the list as well, so they can't turn up in a later frame.
        EXPECT_EQ(Console->GetReservedSkillBreathBars().Num(), 0);
    }
}

TEST_F(SkillBreathBarTest, ACastWithoutLengthOrRunningOverShowsNoWrappedFill)
{
    Scene->Select(&Scene->Other);
    Scene->OtherPawn.bHostile = 1;
    // More time left than the whole cast has: 4 - 6 = -2 seconds would be a fill of -48 pixels,
    // which is held at 0.
    Scene->Other.CastRemainingTime = 6.f;
    Console->ReserveSkillBreathBarDrawing(FTargetingScene::OtherID, FVector{1000.f, 0.f, 0.f});
    // The player's own cast bar is always drawn.
    Scene->Player.bCasting = 1;
    // The player's cast was given no total time, so its share can't be worked out and no bar is
    // drawn for it, although the player's bar is otherwise not tied to any target.
    Console->ReserveSkillBreathBarDrawing(FTargetingScene::PlayerID, FVector{1000.f, 0.f, 0.f});
    // The single bar is the other character's: fill 0 for the cast running over, and the last
    // value 1 because its pawn is hostile.
    EXPECT_TEXT_EQ(Draw(), Lines({TEXT("SkillBreathBar (1000,0,6) 0 2 3 96 1")}));
}
