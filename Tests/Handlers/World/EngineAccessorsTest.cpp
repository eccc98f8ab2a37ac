// The console's accessors of the engine's world: user records by name, the camera, the input
// object, the player's world id, vehicles and server objects, and time differences.
#include "../HandlerTest.h"

#include "NetworkHandler.h"
#include "PlayerController.h"
#include "Viewport.h"

class EngineAccessorsTest : public HandlerTest
{
};

TEST_F(EngineAccessorsTest, FindsAUserRecordByNameAndNothingForAnUnknownOrEmptyName)
{
    User Aldric;
    Aldric.ID = 7;
    Aldric.Name = TEXT("Aldric");
    Engine.GetWorldView()->Users.Set(Aldric.ID, &Aldric);
    EXPECT_EQ(Console->GetUserDataInfo(TEXT("Aldric")), &Aldric);
    EXPECT_EQ(Console->GetUserDataInfo(TEXT("Brenna")), nullptr);
    EXPECT_EQ(Console->GetUserDataInfo(TEXT("")), nullptr);
    EXPECT_EQ(Console->GetUserDataInfo(static_cast<const TCHAR*>(nullptr)), nullptr);
    Engine.GetWorldView()->Users.Empty();
}

TEST_F(EngineAccessorsTest, AnswersFromTheFirstViewportAndTheNetworkObject)
{
    EXPECT_EQ(Console->GetCameraPosition(), FVector());
    AQuorvanePlayerController Controller;
    Controller.Location = FVector{1.f, -2.f, 3.5f};
    Engine.GetFirstViewport()->Actor = &Controller;
    EXPECT_EQ(Console->GetCameraPosition(), (FVector{1.f, -2.f, 3.5f}));
    Engine.GetFirstViewport()->Actor = nullptr;

    EXPECT_EQ(Console->GetInputPointer(), Engine.GetFirstViewport()->GetInput());
    Engine.GetNetworkHandler()->MyWorldID = 12;
    EXPECT_EQ(Console->GetMyWorldID(), 12);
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
// owner, and for players only no pawn whose record is missing or an NPC's.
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
    LoosePart.PartOwner = &PlayerPawn;
    FQvWorldView* World = Engine.GetWorldView();
    World->Users.Set(Player.ID, &Player);
    World->Users.Set(Npc.ID, &Npc);
    const struct
    {
        const char* Name;
        APawn* Pointed;
        APawn* Any;
        APawn* PlayersOnly;
    } Cases[] = {
        {"nothing", nullptr, nullptr, nullptr},
        {"a player", &PlayerPawn, &PlayerPawn, &PlayerPawn},
        {"an NPC", &NpcPawn, &NpcPawn, nullptr},
        {"a pawn without a record", &Unknown, &Unknown, nullptr},
        {"a vehicle's part", &Part, &Vehicle, &Vehicle},
        {"a part without a vehicle owner", &LoosePart, &LoosePart, &LoosePart},
    };
    for (const auto& Case : Cases)
    {
        World->PointedActor = Case.Pointed;
        EXPECT_EQ(Console->GetTargetedActor(0), Case.Any) << Case.Name;
        EXPECT_EQ(Console->GetTargetedActor(1), Case.PlayersOnly) << Case.Name;
    }
    World->PointedActor = nullptr;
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
    World->PlayerID = Player.ID;
    EXPECT_EQ(Console->GetPlayerInfo(), nullptr) << "no pawn";
    World->PlayerPawn = &Body;
    EXPECT_EQ(Console->GetPlayerInfo(), &Player);
    World->PlayerPawn = &Airship;
    EXPECT_EQ(Console->GetPlayerInfo(), &VehicleRecord) << "a vehicle without a driver";
    Airship.Driver = &Body;
    EXPECT_EQ(Console->GetPlayerInfo(), &Player);
    World->PlayerPawn = nullptr;
    World->PlayerID = 0;
    World->Users.Empty();
}
