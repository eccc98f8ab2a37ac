/*
 * Passes edits of a weapon's attachment (hiding, offset, rotation, bone name) to the mesh
 * container of the player's own pawn. Each public method wraps one container setter in a lambda
 * and gives it to SheatheChange, which finds the container and adds the weapon type. Nothing is
 * stored here, so an edit goes to the type held at the moment of the call.
 */
#include "Tools/NSheatheDataManager.h"

#include "Console/NConsoleWnd.h"
#include "MeshContainer.h"
#include "UserRecord.h"

namespace
{
// Runs Change on the player's pawn's mesh container with the weapon type it holds and the side.
template <typename FChange>
void SheatheChange(INT Side, FChange&& Change)
{
    // Checked before the cast to WeaponMeshAttachSide below, so just these two values reach a
    // setter. Another side, or a missing console, pawn or container, drops the edit silently.
    if (Side != WMAS_Right && Side != WMAS_Left)
        return;
    APawn* Pawn = GConsoleWnd ? GConsoleWnd->GetPlayerSelfPawn() : nullptr;
    UMeshContainer* Container = Pawn ? Pawn->GetMeshContainer() : nullptr;
    if (Container)
        Change(*Container, Container->HeldWeaponType, static_cast<WeaponMeshAttachSide>(Side));
}
}

void NSheatheDataManager::ApplySheathingHide(INT Side, INT bHide)
{
    SheatheChange(Side, [bHide](UMeshContainer& Container, INT WeaponType, WeaponMeshAttachSide AttachSide)
                  { Container.SetWeaponHide(WeaponType, AttachSide, bHide != 0); });
}

void NSheatheDataManager::ApplyAttachOffset(INT Side, const FVector& Offset)
{
    SheatheChange(Side, [&Offset](UMeshContainer& Container, INT WeaponType, WeaponMeshAttachSide AttachSide)
                  { Container.SetWeaponAttachOffset(WeaponType, AttachSide, Offset); });
}

void NSheatheDataManager::ApplyAttachRotation(INT Side, const FRotator& Rotation)
{
    SheatheChange(Side, [&Rotation](UMeshContainer& Container, INT WeaponType, WeaponMeshAttachSide AttachSide)
                  { Container.SetWeaponAttachRotation(WeaponType, AttachSide, Rotation); });
}

void NSheatheDataManager::ApplyAttachBoneName(INT Side, const FString& Bone)
{
    SheatheChange(Side, [&Bone](UMeshContainer& Container, INT WeaponType, WeaponMeshAttachSide AttachSide)
                  { Container.SetWeaponAttachBoneName(WeaponType, AttachSide, Bone); });
}
