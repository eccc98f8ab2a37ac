/*
 * Records each view target and possession as text in call order; a null pawn becomes "None" or 0.
 */
#include "PlayerController.h"

#include "UserRecord.h"

void AQuorvanePlayerController::SetViewTarget(const APawn* Target)
{
    ViewTargets.AddItem(Target ? FString::Printf(TEXT("%d"), Target->ObjectID) : FString(TEXT("None")));
}

void AQuorvanePlayerController::Possess(APawn* NewPawn)
{
    MoveCalls.AddItem(FString::Printf(TEXT("Possess %d"), NewPawn ? NewPawn->ObjectID : 0));
}
