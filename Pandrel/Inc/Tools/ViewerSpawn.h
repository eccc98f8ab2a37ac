// The viewer tools' way of putting a character into the world: a player controller first, then
// a pawn owned by it, the two linked both ways and set moving; and dropping a spawned pawn onto
// the ground below it.
#pragma once

#include "Level.h"
#include "Binding/Package.h"

// The controller class every viewer spawn starts with.
inline constexpr const TCHAR* ViewerControllerClass = TEXT("Engine.PlayerController");

// A controller of ViewerControllerClass in the level; null when the spawn fails.
PANDREL_API AController* SpawnViewerController(ULevel& Level);
// A pawn of the class at the place, owned by the controller, which takes it as its pawn (and its
// class as its pawn class); both get the actor state byte 4 and the pawn walks (movement mode 1
// with the floor direction (0, 0, 1)). Null when the class is unknown or the spawn fails.
PANDREL_API APawn* SpawnViewerPawn(ULevel& Level, AController& Controller, const FString& PawnClass,
                                   const FVector& Location, const FRotator& Rotation);
// Finishes a spawn: the pawn and controller linked both ways, state byte 4, walking.
PANDREL_API void SettleViewerPawn(APawn& Pawn, AController& Controller);
// Traces down from Top to Bottom, widening both by 30 each try, at most 30 times, and moves the
// pawn to the first floor hit (raised by 2.15 less twelve times the hit time when that is below
// 1.9). Without a hit the pawn stays where it is.
PANDREL_API void DropViewerPawnOnGround(ULevel& Level, APawn& Pawn, FVector Top, FVector Bottom);
