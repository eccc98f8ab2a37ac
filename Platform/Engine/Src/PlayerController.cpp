#include "PlayerController.h"

#include "UserRecord.h"

void AQuorvanePlayerController::SetViewTarget(const APawn* Target)
{
    ViewTargets.AddItem(Target ? FString::Printf(TEXT("%d"), Target->ObjectID) : FString(TEXT("None")));
}
