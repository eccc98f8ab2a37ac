// Fly move: the player's flight by message type, other characters' flights, the destination
// marks placed towards each destination, the use of a mark, and the end of the flight.
#include "../HandlerTest.h"
#include "Handlers/NCReceiverRegistry.h"

#include "Actor.h"
#include "GameData.h"
#include "Handlers/WorldEventIDs.h"
#include "Level.h"
#include "PlayerController.h"
#include "TargetingScene.h"

#include <functional>
#include <memory>

namespace
{
// A destination as the tests write it. Receive turns it into five numbers, cutting the coordinates
// to whole ones, so a place with fractions would not come back equal.
struct FFlyDest
{
    INT ID;
    FVector At;
};

// Sent as the flight's id in the fly move messages, and also the key under which the harbour's
// name is stored, so the two have to agree for the name to be found.
constexpr INT FlyMoveID = 7;
// From the player's root bone at (10, 20, 30): 500 units away at a yaw of 53 degrees, and 500
// units straight back along x.
const FFlyDest Harbour{3, FVector{310.f, 420.f, 30.f}};
// The id -1 is what makes this the landing point: its mark gets a different mesh and effect, and
// using it sends no request.
const FFlyDest Landing{-1, FVector{-490.f, 20.f, 30.f}};
}

// Plays fly move messages through the receiver registry, so the reading of the stack is tested
// along with the flight. Results are read back from the call logs of the pawns, the controller and
// the level, from the network requests and from the recorded events. State carries over between
// the rows of a table, so tests put the flight into a known state and call ForgetCalls before the
// step they check.
class FlyMoveTest : public HandlerTest
{
protected:
    void SetUp() override
    {
        HandlerTest::SetUp();
        Scene = std::make_unique<FTargetingScene>(Engine);
        Scene->PlayerPawn.BoneOrigin = FVector{10.f, 20.f, 30.f};
        Controller.Pawn = &Scene->PlayerPawn;
        Engine.GetFirstViewport()->Actor = &Controller;
        Engine.GetWorldView()->Level = &Level;
        // The mesh and class names are shared by all tests and one test removes some, so they are
        // restored both here and in TearDown.
        FActorResources::Get().Reset();
        Recorder.Listen({FlyMoveMarkFocusEvent, FlyMoveStartEvent});
    }
    void TearDown() override
    {
        Engine.GetWorldView()->MouseOverActor = nullptr;
        // The controller's pawn belongs to Scene, so it leaves the viewport first. The level stays
        // in the world view through the base teardown, and Scene is freed only after that.
        Engine.GetFirstViewport()->Actor = nullptr;
        HandlerTest::TearDown();
        Engine.GetWorldView()->Level = nullptr;
        Scene.reset();
        FActorResources::Get().Reset();
    }

    // The message names the flying character by its world object id; null: an id nobody has.
    INT FlierID(const APawn* Pawn) const
    {
        if (!Pawn)
            return 999;
        // Any pawn but OtherPawn is sent under the player's id, so a further pawn would need a
        // case of its own.
        return Pawn == &Scene->OtherPawn ? FTargetingScene::OtherID : FTargetingScene::PlayerID;
    }
    // Plays the fly move message as the host does: the flier's id, then the values.
    void Fly(const TCHAR* Receiver, const APawn* Pawn, const TArray<FStackValue>& Values)
    {
        QvParamStack Stack = MakeStack({FlierID(Pawn)});
        for (const FStackValue& Value : Values)
        {
            if (Value.bText)
                Stack.PushBack(Value.Text);
            else
                Stack.PushBack(Value.Number);
        }
        // A failed assertion leaves this helper only; the calling test carries on with its next
        // line.
        ASSERT_TRUE(NCReceiverRegistry::Invoke(*Console, Receiver, Stack));
    }
    // The player's fly move of the type to the destinations (further id 0 each).
    void Receive(INT Type, const TArray<FFlyDest>& Dests, APawn* Pawn = nullptr)
    {
        // Four numbers lead the message, the last being the count, and five follow for each
        // destination. One flight to the harbour becomes 0, 120, 7, 1, then 3, 0, 310, 420, 30.
        TArray<FStackValue> Values = {Type, 120, FlyMoveID, Dests.Num()};
        for (const FFlyDest& Dest : Dests)
        {
            for (const INT Value : {Dest.ID, 0, static_cast<INT>(Dest.At.X), static_cast<INT>(Dest.At.Y),
                                    static_cast<INT>(Dest.At.Z)})
                Values.AddItem(Value);
        }
        Fly(TEXT("ReceiveFlyMove"), Pawn ? Pawn : &Scene->PlayerPawn, Values);
    }
    // Sends the values as they stand, for messages whose count does not fit their list, which
    // Receive cannot build.
    void ReceiveRaw(APawn* Pawn, std::initializer_list<FStackValue> Values)
    {
        Fly(TEXT("ReceiveFlyMove"), Pawn, Values);
    }
    void Broadcast(APawn* Pawn, std::initializer_list<FStackValue> Values)
    {
        Fly(TEXT("ReceiveFlyMoveBroadcast"), Pawn, Values);
    }

    TArray<INT> DestIDs() const
    {
        TArray<INT> IDs;
        for (const FlyMoveDestInfo& Dest : Console->GetFlyMoveDests())
            IDs.AddItem(Dest.DestinationID);
        return IDs;
    }
    // The index is not checked, so the destination must still be listed. Null means that it has no
    // mark at present.
    AActor* Mark(INT Index) const { return Console->GetFlyMoveDests()[Index].Mark; }
    // Empties the logs but not the flight: the flying flag, the destinations and their marks stay
    // as they are.
    void ForgetCalls()
    {
        Scene->PlayerPawn.Calls.Empty();
        Scene->OtherPawn.Calls.Empty();
        Controller.MoveCalls.Empty();
        Level.Calls.Empty();
        Engine.GetNetworkHandler()->ClearRequests();
        Recorder.Clear();
    }
    // A new flight to the harbour and the landing point with their marks shown.
    void FlyWithMarks()
    {
        // Ending the flight first empties the list and takes its marks, so a row does not inherit
        // what the one before it left.
        Play(TEXT("SetFlyMoving"), {0});
        Receive(0, {Harbour, Landing});
        Play(TEXT("ShowFlyMoveDestMark"), {1});
        ForgetCalls();
    }

    // Built on Engine after the base SetUp and freed in TearDown, so its pawns exist only between
    // the two.
    std::unique_ptr<FTargetingScene> Scene;
    AQuorvanePlayerController Controller;
    ULevel Level;
};

TEST_F(FlyMoveTest, ThePlayersFlightStartsByItsTypeUnlessAlreadyFlying)
{
    // When the player is already flying, the pawn is not told to start and the controller's
    // movement is not cleared; just the group call and the new list remain. That holds for the
    // one-way type 2 as well, which then lists its destination instead of sending it.
    const struct
    {
        UBOOL bWasFlying;
        INT Type;
        TArray<FFlyDest> Dests;
        TArray<FString> PawnCalls;
        TArray<FString> ControllerCalls;
        TArray<FString> Requests;
        TArray<INT> Listed;
    } Cases[] = {
        {0, 0, {Harbour, Landing}, {TEXT("StartJump 1")}, {TEXT("SetFixedDefaultGroupNo 4 1"), TEXT("ClearMoving")}, {},
         {3, -1}},
        {0, 1, {Harbour}, {TEXT("StartJump 1")}, {TEXT("SetFixedDefaultGroupNo 4 1"), TEXT("ClearMoving")}, {}, {3}},
        {1, 0, {Harbour, Landing}, {}, {TEXT("SetFixedDefaultGroupNo 4 1")}, {}, {3, -1}},
        // A one-way move goes at once: the destination is sent and the list stays empty.
        {0, 2, {Harbour}, {TEXT("StartMove (310,420,30) 7")},
         {TEXT("SetFixedDefaultGroupNo 4 1"), TEXT("ClearMoving")}, {TEXT("RequestFlyMoveDestination 3")}, {}},
        {1, 2, {Harbour}, {}, {TEXT("SetFixedDefaultGroupNo 4 1")}, {}, {3}},
    };
    for (const auto& Case : Cases)
    {
        Play(TEXT("SetFlyMoving"), {0});
        // When bWasFlying is 1, these three destinations are still listed as the row's message
        // arrives, so Listed shows that a message replaces the old list and does not add to it.
        // When it is 0, the next call empties the list.
        Receive(0, {Landing, Landing, Landing});
        Play(TEXT("SetFlyMoving"), {INT(Case.bWasFlying)});
        ForgetCalls();
        Receive(Case.Type, Case.Dests);
        EXPECT_TEXT_EQ(Scene->PlayerPawn.Calls, Case.PawnCalls) << Case.Type << " " << Case.bWasFlying;
        EXPECT_TEXT_EQ(Controller.MoveCalls, Case.ControllerCalls) << Case.Type << " " << Case.bWasFlying;
        EXPECT_TEXT_EQ(Requests(), Case.Requests) << Case.Type << " " << Case.bWasFlying;
        EXPECT_EQ(DestIDs(), Case.Listed) << Case.Type << " " << Case.bWasFlying;
        EXPECT_EQ(Console->IsFlyMoving(), 1);
    }
}

TEST_F(FlyMoveTest, BadFlyMoveMessagesChangeNothing)
{
    // A valid flight is under way first, so that a bad message has a list and a flying flag to
    // spoil.
    Receive(0, {Harbour, Landing});
    ForgetCalls();
    // A message is taken whole or not at all. The short one announces two destinations and so
    // needs 14 values, but carries 9; even its complete first destination must not replace the
    // list.
    const struct
    {
        const char* What;
        std::function<void()> Send;
    } Cases[] = {
        {"unknown type", [&] { Receive(3, {Harbour}); }},
        {"one-way move to two places", [&] { Receive(2, {Harbour, Landing}); }},
        {"one-way move to none", [&] { Receive(2, {}); }},
        {"list shorter than its count", [&] { ReceiveRaw(&Scene->PlayerPawn, {0, 120, FlyMoveID, 2, 3, 0, 310, 420, 30}); }},
        {"negative count", [&] { ReceiveRaw(&Scene->PlayerPawn, {0, 120, FlyMoveID, -1}); }},
        {"another character's pawn", [&] { Receive(0, {Harbour}, &Scene->OtherPawn); }},
        {"no pawn", [&] { ReceiveRaw(nullptr, {0, 120, FlyMoveID, 1, 3, 0, 310, 420, 30}); }},
    };
    for (const auto& Case : Cases)
    {
        Case.Send();
        EXPECT_EQ(DestIDs(), (TArray<INT>{3, -1})) << Case.What;
        EXPECT_EQ(Console->IsFlyMoving(), 1) << Case.What;
        EXPECT_TEXT_EQ(Scene->PlayerPawn.Calls, Lines({})) << Case.What;
        EXPECT_TEXT_EQ(Controller.MoveCalls, Lines({})) << Case.What;
        EXPECT_TEXT_EQ(Requests(), Lines({})) << Case.What;
    }
    // Without the player's controller nothing starts either.
    Engine.GetFirstViewport()->Actor = nullptr;
    Receive(2, {Harbour});
    EXPECT_EQ(DestIDs(), (TArray<INT>{3, -1}));
    EXPECT_TEXT_EQ(Requests(), Lines({}));
}

// The message gives no bound on its destinations: a long list is taken whole, each with its mark.
TEST_F(FlyMoveTest, ALongDestinationListIsTakenWhole)
{
    TArray<FFlyDest> Many;
    TArray<INT> IDs;
    // The destinations share one place, so the ids 1 to 1001 are what tells them apart. Index
    // 1000, checked at the end, is the last of them.
    for (INT Index = 0; Index < 1001; ++Index)
    {
        Many.AddItem(FFlyDest{Index + 1, Harbour.At});
        IDs.AddItem(Index + 1);
    }
    Receive(0, Many);
    EXPECT_EQ(DestIDs(), IDs);
    EXPECT_EQ(Console->IsFlyMoving(), 1);
    Play(TEXT("ShowFlyMoveDestMark"), {1});
    EXPECT_NE(Mark(1000), nullptr);
}

TEST_F(FlyMoveTest, OtherCharactersFlightsAreReplayedOnTheirPawns)
{
    // After the type come a 99, the first place, another 99 and the second place. The 99s appear
    // in no expected call, so a value read from the wrong position would show. Type 0 uses the
    // second place alone, while types 1 and 2 use both. Type 3 and the message that ends two
    // values early do nothing.
    const struct
    {
        std::initializer_list<FStackValue> Values;
        TArray<FString> Calls;
    } Cases[] = {
        {{0, 99, 1, 2, 3, 99, 4, 5, 6}, {TEXT("StartJump (4,5,6) 1")}},
        {{1, 99, 1, 2, 3, 99, 4, 5, 6}, {TEXT("StartMove (1,2,3) (4,5,6) 4")}},
        {{2, 99, 1, 2, 3, 99, 4, 5, 6}, {TEXT("StartMove (1,2,3) (4,5,6) 7")}},
        {{3, 99, 1, 2, 3, 99, 4, 5, 6}, {}},
        {{1, 99, 1, 2, 3, 99, 4}, {}},
    };
    for (const auto& Case : Cases)
    {
        ForgetCalls();
        Broadcast(&Scene->OtherPawn, Case.Values);
        EXPECT_TEXT_EQ(Scene->OtherPawn.Calls, Case.Calls);
    }
    // The player's own flights come as the player's messages only.
    Broadcast(&Scene->PlayerPawn, {1, 99, 1, 2, 3, 99, 4, 5, 6});
    EXPECT_TEXT_EQ(Scene->PlayerPawn.Calls, Lines({}));
}

TEST_F(FlyMoveTest, MarksStandEightyUnitsFromTheRootBoneTowardsTheirDestinations)
{
    Receive(0, {Harbour, Landing});
    ForgetCalls();
    Play(TEXT("ShowFlyMoveDestMark"), {1});
    // The harbour lies (300,400,0) from the bone, a distance of 500, so 80 units along that line
    // are (48,64,0) and the mark stands at (58,84,30). A full turn is 65536, which makes 53.13
    // degrees 9672. The landing point lies straight back, so its mark stands at x = 10 - 80 = -70
    // with half a turn, written as -32768.
    EXPECT_TEXT_EQ(Level.Calls,
                   Lines({TEXT("SpawnActor Engine.SpawnableStaticMeshActor (58,84,30) 0 9672 0 1 0 None"),
                          TEXT("SpawnActor QuorvaneEffect.gs_flymove_eff_a (58,84,30) 0 9672 0 0 0 None"),
                          TEXT("SpawnActor Engine.SpawnableStaticMeshActor (-70,20,30) 0 -32768 0 1 0 None"),
                          TEXT("SpawnActor QuorvaneEffect.gs_flymove_eff_a_land (-70,20,30) 0 -32768 0 0 0 None")}));
    ASSERT_NE(Mark(0), nullptr);
    ASSERT_NE(Mark(1), nullptr);
    EXPECT_TEXT_EQ(Mark(0)->Calls,
                   Lines({TEXT("SetStaticMesh Field_movement_S.newspeaking_move_04"), TEXT("SetCollision 1 1 0")}));
    EXPECT_TEXT_EQ(Mark(1)->Calls,
                   Lines({TEXT("SetStaticMesh Field_movement_S.newspeaking_move_05"), TEXT("SetCollision 1 1 0")}));

    // Removing the mark under the pointer first tells the scripts the pointer left it.
    Engine.GetWorldView()->MouseOverActor = Mark(1);
    Play(TEXT("ShowFlyMoveDestMark"), {0});
    EXPECT_TEXT_EQ(Recorder.Lines(), Lines({TEXT("9230")}));
    // The world view must not go on pointing at a mark that has been removed.
    EXPECT_EQ(Engine.GetWorldView()->MouseOverActor, nullptr);
    EXPECT_EQ(Mark(0), nullptr);
    EXPECT_EQ(Mark(1), nullptr);
    // The effects stay with the level; the marks are gone.
    for (const AActor* Actor : Level.GetActors())
        EXPECT_NE(Actor->ClassName, FString(ASpawnableStaticMeshActor::StaticClassName));
    // Hiding the marks leaves the destinations listed, so they can be shown again during the same
    // flight.
    EXPECT_EQ(DestIDs(), (TArray<INT>{3, -1}));
}

TEST_F(FlyMoveTest, AMarkOrEffectWithoutItsResourceIsLeftOut)
{
    Receive(0, {Harbour, Landing});
    // Mark and effect are made independently. Without the landing mesh its mark is missing but
    // both effects appear, and without the ordinary effect both marks still stand. Without the
    // mark class there are no marks at all, yet still two effects.
    const struct
    {
        const char* What;
        std::function<void()> Remove;
        UBOOL bMarks[2];
        INT Effects;
    } Cases[] = {
        {"landing mesh", [] { FActorResources::Get().MeshNames.RemoveItem(TEXT("Field_movement_S.newspeaking_move_05")); },
         {1, 0}, 2},
        {"ordinary effect", [] { FActorResources::Get().ClassNames.RemoveItem(TEXT("QuorvaneEffect.gs_flymove_eff_a")); },
         {1, 1}, 1},
        {"mark class", [this] { Level.UnknownClasses.AddItem(ASpawnableStaticMeshActor::StaticClassName); }, {0, 0}, 2},
    };
    for (const auto& Case : Cases)
    {
        // The old marks are taken down and all resources restored before one is removed, so each
        // row lacks just its own resource and the marks are made anew.
        Play(TEXT("ShowFlyMoveDestMark"), {0});
        FActorResources::Get().Reset();
        Level.UnknownClasses.Empty();
        Case.Remove();
        ForgetCalls();
        Play(TEXT("ShowFlyMoveDestMark"), {1});
        INT Effects = 0;
        // InStr gives 0 for a match at the very start, so this adds one for each call that begins
        // with the effect prefix and passes over the marks.
        for (const FString& Call : Level.Calls)
            Effects += Call.InStr(TEXT("SpawnActor QuorvaneEffect.")) == 0;
        EXPECT_EQ(Mark(0) != nullptr, Case.bMarks[0]) << Case.What;
        EXPECT_EQ(Mark(1) != nullptr, Case.bMarks[1]) << Case.What;
        EXPECT_EQ(Effects, Case.Effects) << Case.What;
    }
}

TEST_F(FlyMoveTest, UsingAMarkMovesChoosesOrNamesItsDestination)
{
    // A name is stored for the harbour alone; focus on the landing point, which has none, is
    // expected to raise no event.
    GQvGameData->SetFlyMoveName(FlyMoveID, Harbour.ID, TEXT("Harbour Terrace"));
    // A click takes the marks down in both cases, but the list differs: the harbour's click keeps
    // both destinations and sends id 3, while the landing point's click empties the list and sends
    // nothing. Focus events and the unknown double click leave the flight as it is.
    const struct
    {
        INT MarkIndex; // -1: an actor that is no mark
        const TCHAR* Event;
        TArray<FString> PawnCalls;
        TArray<FString> Requests;
        TArray<FString> Events;
        TArray<INT> Listed;
        UBOOL bMarksLeft;
    } Cases[] = {
        {0, TEXT("click"), {TEXT("StartMove (310,420,30) 6")}, {TEXT("RequestFlyMoveDestination 3")}, {}, {3, -1}, 0},
        // The landing point is the server's to know: nothing is sent and the flight's list ends.
        {1, TEXT("click"), {TEXT("StartMove (-490,20,30) 6")}, {}, {}, {}, 0},
        {0, TEXT("getfocus"), {}, {}, {TEXT("9230 string=|Harbour Terrace|")}, {3, -1}, 1},
        {1, TEXT("getfocus"), {}, {}, {}, {3, -1}, 1},
        {0, TEXT("lostfocus"), {}, {}, {TEXT("9230")}, {3, -1}, 1},
        {0, TEXT("dblclick"), {}, {}, {}, {3, -1}, 1},
        {-1, TEXT("click"), {}, {}, {}, {3, -1}, 1},
    };
    for (const auto& Case : Cases)
    {
        FlyWithMarks();
        AActor Other;
        Console->HandleFlyMoveMouseEvent(Case.MarkIndex < 0 ? &Other : Mark(Case.MarkIndex), Case.Event);
        EXPECT_TEXT_EQ(Scene->PlayerPawn.Calls, Case.PawnCalls) << Utf8(Case.Event) << Case.MarkIndex;
        EXPECT_TEXT_EQ(Requests(), Case.Requests) << Utf8(Case.Event) << Case.MarkIndex;
        EXPECT_TEXT_EQ(Recorder.Lines(), Case.Events) << Utf8(Case.Event) << Case.MarkIndex;
        EXPECT_EQ(DestIDs(), Case.Listed) << Utf8(Case.Event) << Case.MarkIndex;
        // Mark reads the destination list by index, and that list is empty after the landing point
        // is used, so the marks can be asked for only while something is listed.
        if (Case.Listed.Num() > 0)
        {
            EXPECT_EQ(Mark(0) != nullptr, Case.bMarksLeft) << Utf8(Case.Event) << Case.MarkIndex;
        }
    }
}

TEST_F(FlyMoveTest, TheFlightsEndEmptiesTheListAndTakesItsMarks)
{
    FlyWithMarks();
    FVector Position{1.f, 1.f, 1.f};
    // Starts at an id no destination has, so a refused call that still wrote its output would
    // show.
    INT DestinationID = 99;
    // Two destinations are no express destination.
    EXPECT_EQ(Console->GetFlyMoveExpressDest(Position, DestinationID), 0);
    EXPECT_EQ(DestinationID, 99);

    Play(TEXT("SetFlyMoving"), {0});
    EXPECT_EQ(Console->IsFlyMoveDestEmpty(), 1);
    EXPECT_EQ(Console->IsFlyMoving(), 0);
    for (const AActor* Actor : Level.GetActors())
        EXPECT_NE(Actor->ClassName, FString(ASpawnableStaticMeshActor::StaticClassName));

    // While flying, the one destination listed is taken once.
    Receive(0, {Harbour});
    // Taking the destination also removes it from the list, which is why the second call below
    // returns 0.
    EXPECT_EQ(Console->GetFlyMoveExpressDest(Position, DestinationID), 1);
    EXPECT_EQ(Position, Harbour.At);
    EXPECT_EQ(DestinationID, Harbour.ID);
    EXPECT_EQ(Console->IsFlyMoveDestEmpty(), 1);
    EXPECT_EQ(Console->GetFlyMoveExpressDest(Position, DestinationID), 0);

    QvParamStack None;
    ASSERT_TRUE(NCReceiverRegistry::Invoke(*Console, TEXT("OnNotifyFlyMoveStart"), None));
    // The log was last emptied in FlyWithMarks. A single line therefore also shows that ending the
    // flight with no mark under the pointer raised no 9230.
    EXPECT_TEXT_EQ(Recorder.Lines(), Lines({TEXT("9231")}));
}
