// The console's accessors of the engine's world: user records by name, the camera, the input
// object, the player's world id, vehicles and server objects, and time differences.
#include "../HandlerTest.h"
#include "PlayerPawn.h"

#include "NetworkHandler.h"
#include "PlayerController.h"
#include "Viewport.h"

// Plants users, pawns, controllers, vehicles and server objects in the engine and checks what the
// console's accessors answer from them. The answers follow links: the first viewport's actor leads
// to the player's pawn, the pawn's object id or its driver to a user record, and the pawn's own
// controller to the selected target. The users, pawns and controllers are locals whose addresses
// the engine holds, and the fixture has no teardown of its own, so each test takes them out again
// before it ends.
class EngineAccessorsTest : public HandlerTest
{
};

TEST_F(EngineAccessorsTest, FindsAUserRecordByNameAndNothingForAnUnknownOrEmptyName)
{
    User Aldric;
    Aldric.ID = 7;
    Aldric.Name = TEXT("Aldric");
    // The table is keyed by id and holds the address of the local record, while the console is
    // asked by name, so the match has to come from the record's Name.
    Engine.GetWorldView()->Users.Set(Aldric.ID, &Aldric);
    EXPECT_EQ(Console->GetUserDataInfo(TEXT("Aldric")), &Aldric);
    EXPECT_EQ(Console->GetUserDataInfo(TEXT("Brenna")), nullptr);
    EXPECT_EQ(Console->GetUserDataInfo(TEXT("")), nullptr);
    // The cast gives the null the type of a name. A null name must find no record, just as the
    // empty one does.
    EXPECT_EQ(Console->GetUserDataInfo(static_cast<const TCHAR*>(nullptr)), nullptr);
    Engine.GetWorldView()->Users.Empty();
}

TEST_F(EngineAccessorsTest, AnswersFromTheFirstViewportAndTheNetworkObject)
{
    // With no actor in the viewport the camera answers a default vector.
    EXPECT_EQ(Console->GetCameraPosition(), FVector());
    AQuorvanePlayerController Controller;
    Controller.Location = FVector{1.f, -2.f, 3.5f};
    Engine.GetFirstViewport()->Actor = &Controller;
    EXPECT_EQ(Console->GetCameraPosition(), (FVector{1.f, -2.f, 3.5f}));
    Engine.GetFirstViewport()->Actor = nullptr;

    // The actor has been taken out again by now: the input object belongs to the viewport and must
    // be found without one.
    EXPECT_EQ(Console->GetInputPointer(), Engine.GetFirstViewport()->GetInput());
    Engine.GetNetworkHandler()->MyWorldID = 12;
    EXPECT_EQ(Console->GetMyWorldID(), 12);
    // The result is the first time less the second, with its sign: 940 less 1000 gives -60, which
    // an unsigned subtraction would turn into a huge number.
    EXPECT_FLOAT_EQ(Console->GetDiffTime(1000, 940), 60.f);
    EXPECT_FLOAT_EQ(Console->GetDiffTime(940, 1000), -60.f);
}

TEST_F(EngineAccessorsTest, VehiclesAndServerObjectsComeFromTheNetworkObjectById)
{
    UNetworkHandler* Network = Engine.GetNetworkHandler();
    Network->Vehicles.Set(31, FQvVehicleData{100});
    FQvServerObjectInfo Gate;
    Gate.StaticObjectID = 24190001;
    Gate.HP = 500;
    Gate.MaxHP = 800;
    Network->ServerObjects.Set(41, Gate);
    const struct
    {
        INT ID;
        INT DriverID;
        INT StaticObjectID;
    } Cases[] = {{31, 100, -1}, {41, -1, 24190001}, {0, -1, -1}, {-5, -1, -1}};
    // Both lookups are made for each id. 31 is known only as a vehicle and 41 only as a server
    // object, so a search in the wrong table would show. The ids 0 and -5 must give null, which
    // the table writes as -1.
    for (const auto& Case : Cases)
    {
        const FQvVehicleData* Vehicle = Console->GetVehicleData(Case.ID);
        const FQvServerObjectInfo* Object = Console->GetServerObjectInfo(Case.ID);
        EXPECT_EQ(Vehicle ? Vehicle->DriverID : -1, Case.DriverID) << Case.ID;
        EXPECT_EQ(Object ? Object->StaticObjectID : -1, Case.StaticObjectID) << Case.ID;
    }
    EXPECT_EQ(Console->GetServerObjectInfo(41)->MaxHP, 800);
}

// The actor under the pointer: the vehicle for a part of one, the part itself without a vehicle
// owner, and for players only no pawn whose record is missing or an NPC's. An item on the ground
// is the target item and no targeted actor.
TEST_F(EngineAccessorsTest, TheTargetedActorSkipsNonPlayersOnRequestAndMapsVehicleParts)
{
    User Player;
    Player.ID = 5;
    User Npc;
    Npc.ID = 6;
    Npc.bNPC = 1;
    APawn PlayerPawn;
    PlayerPawn.ObjectID = Player.ID;
    APawn NpcPawn;
    NpcPawn.ObjectID = Npc.ID;
    APawn Unknown;
    Unknown.ObjectID = 9;
    APawn Vehicle;
    Vehicle.bVehicleClass = 1;
    APawn Part;
    Part.bVehiclePartClass = 1;
    Part.PartOwner = &Vehicle;
    APawn LoosePart;
    LoosePart.bVehiclePartClass = 1;
    // The owner is a plain pawn, not a vehicle, so the part answers for itself. Neither this part
    // nor the vehicle has a user record set up, yet both are returned when only players are asked
    // for; the missing record rules out the pawn with id 9 but not these.
    LoosePart.PartOwner = &PlayerPawn;
    APawn Pickup;
    Pickup.bPickupClass = 1;
    FQvWorldView* World = Engine.GetWorldView();
    World->Users.Set(Player.ID, &Player);
    World->Users.Set(Npc.ID, &Npc);
    const struct
    {
        const char* Name;
        APawn* Pointed;
        APawn* Any;
        APawn* PlayersOnly;
        APawn* Item;
    } Cases[] = {
        {"nothing", nullptr, nullptr, nullptr, nullptr},
        {"a player", &PlayerPawn, &PlayerPawn, &PlayerPawn, nullptr},
        {"an NPC", &NpcPawn, &NpcPawn, nullptr, nullptr},
        {"a pawn without a record", &Unknown, &Unknown, nullptr, nullptr},
        {"a vehicle's part", &Part, &Vehicle, &Vehicle, nullptr},
        {"a part without a vehicle owner", &LoosePart, &LoosePart, &LoosePart, nullptr},
        {"an item on the ground", &Pickup, nullptr, nullptr, &Pickup},
    };
    for (const auto& Case : Cases)
    {
        World->PointedActor = Case.Pointed;
        EXPECT_EQ(Console->GetTargetedActor(0), Case.Any) << Case.Name;
        EXPECT_EQ(Console->GetTargetedActor(1), Case.PlayersOnly) << Case.Name;
        EXPECT_EQ(Console->GetTargetItem(), Case.Item) << Case.Name;
    }
    // The pointed actor and the records are locals of this test, so the world view must let go of
    // them before it returns.
    World->PointedActor = nullptr;
    World->Users.Empty();
}

// The player's pawn is the one the first viewport's actor drives: a pawn the controller is given
// becomes the player's, with its record and its selection.
TEST_F(EngineAccessorsTest, ThePlayersPawnIsTheFirstViewportActorsPawn)
{
    EXPECT_EQ(Console->GetPlayerSelfPawn(), nullptr) << "no actor";
    AQuorvanePlayerController Controller;
    Engine.GetFirstViewport()->Actor = &Controller;
    EXPECT_EQ(Console->GetPlayerSelfPawn(), nullptr) << "an actor without a pawn";

    User Player;
    Player.ID = 5;
    User Other;
    Other.ID = 6;
    APawn OtherPawn;
    OtherPawn.ObjectID = Other.ID;
    APawn Body;
    Body.ObjectID = Player.ID;
    // The selection is read from the controller attached to the pawn, not from the one in the
    // viewport. Keeping the two apart makes a read from the wrong one miss OtherPawn.
    AController BodyController;
    Body.Controller = &BodyController;
    BodyController.Target = &OtherPawn;
    FQvWorldView* World = Engine.GetWorldView();
    World->Users.Set(Player.ID, &Player);
    World->Users.Set(Other.ID, &Other);
    // This link is all that joins the viewport to the player. PlayerID is not set in this test, so
    // the record must be found through the pawn's object id, 5.
    Controller.Pawn = &Body;
    EXPECT_EQ(Console->GetPlayerSelfPawn(), &Body);
    EXPECT_EQ(Console->GetPlayerInfo(), &Player);
    EXPECT_EQ(Console->GetSelectedActorPointer(), &OtherPawn);
    EXPECT_EQ(Console->GetSelectedUser(), &Other);
    EXPECT_FALSE(Console->IsSelfSelectedActor());

    BodyController.Target = &Body;
    EXPECT_TRUE(Console->IsSelfSelectedActor());
    Engine.GetFirstViewport()->Actor = nullptr;
    World->Users.Empty();
}

// The player's record is that of the player's pawn, or of the driver while the pawn is a vehicle;
// none without a pawn.
TEST_F(EngineAccessorsTest, ThePlayersRecordIsThePawnsOrTheVehicleDriversOne)
{
    User Player;
    Player.ID = 5;
    User VehicleRecord;
    VehicleRecord.ID = 30;
    APawn Body;
    Body.ObjectID = Player.ID;
    APawn Airship;
    Airship.ObjectID = VehicleRecord.ID;
    Airship.bVehicleClass = 1;
    FQvWorldView* World = Engine.GetWorldView();
    World->Users.Set(Player.ID, &Player);
    World->Users.Set(VehicleRecord.ID, &VehicleRecord);
    // The id is set before there is a pawn, so the next check shows that a known id with a
    // matching record is not enough.
    World->PlayerID = Player.ID;
    EXPECT_EQ(Console->GetPlayerInfo(), nullptr) << "no pawn";
    SetPlayerPawn(Engine, &Body);
    EXPECT_EQ(Console->GetPlayerInfo(), &Player);
    SetPlayerPawn(Engine, &Airship);
    EXPECT_EQ(Console->GetPlayerInfo(), &VehicleRecord) << "a vehicle without a driver";
    // The vehicle keeps its own record, 30, but from now on the driver's object id, 5, decides.
    // Without a driver the vehicle's own record was the answer.
    Airship.Driver = &Body;
    EXPECT_EQ(Console->GetPlayerInfo(), &Player);
    SetPlayerPawn(Engine, nullptr);
    World->PlayerID = 0;
    World->Users.Empty();
}
