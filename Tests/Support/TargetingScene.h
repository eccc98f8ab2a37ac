// A small world for the targeting and skill tests: the player and one other character, each a
// user record with a pawn and a controller, placed in the engine's world view. The object id of
// each is its user record's id. Nothing is selected until Select.
#pragma once

#include "Controller.h"
#include "GameEngine.h"
#include "PlayerPawn.h"
#include "UserRecord.h"

struct FTargetingScene
{
    static constexpr INT PlayerID = 100;
    static constexpr INT OtherID = 200;

    explicit FTargetingScene(UGameEngine& InEngine) : Engine(InEngine)
    {
        Setup(Player, PlayerPawn, PlayerController, PlayerID, TEXT("Aldric"), FVector{10.f, 20.f, 30.f});
        Setup(Other, OtherPawn, OtherController, OtherID, TEXT("Brenna"), FVector{110.f, 20.f, 30.f});
        FQvWorldView* World = Engine.GetWorldView();
        World->PlayerID = PlayerID;
        SetPlayerPawn(Engine, &PlayerPawn);
    }
    ~FTargetingScene()
    {
        FQvWorldView* World = Engine.GetWorldView();
        World->Users.Empty();
        World->PlayerID = 0;
        SetPlayerPawn(Engine, nullptr);
        Engine.GetNetworkHandler()->Objects.Empty();
        Engine.GetNetworkHandler()->TargetOrder.Empty();
    }
    FTargetingScene(const FTargetingScene&) = delete;
    FTargetingScene& operator=(const FTargetingScene&) = delete;

    // The player selects the character (null: nothing): the player's controller targets it.
    void Select(User* Selected) { PlayerController.Target = Selected ? Selected->Pawn : nullptr; }

    UGameEngine& Engine;
    User Player;
    User Other;
    APawn PlayerPawn;
    APawn OtherPawn;
    AController PlayerController;
    AController OtherController;

private:
    void Setup(User& Record, APawn& Pawn, AController& Controller, INT ID, const TCHAR* Name, const FVector& Location)
    {
        Record.ID = ID;
        Record.Name = Name;
        Record.Pawn = &Pawn;
        Pawn.ObjectID = ID;
        Pawn.Location = Location;
        Pawn.Controller = &Controller;
        Controller.Pawn = &Pawn;
        Engine.GetWorldView()->Users.Set(ID, &Record);
    }
};
