// NSheatheDataManager: live changes, from the pawn viewer's scripts, of how the player's own
// character carries its sheathed weapon on each side: hidden or not, attach offset, rotation and
// bone. Each change goes straight to the mesh container of the player's pawn, for the weapon type
// the pawn holds at that moment; nothing is kept here. Without a player pawn or container every
// change does nothing.
#pragma once

#include "CoreRecords.h"
#include "Singleton.h"
#include "Binding/Package.h"
#include "String.h"

class PANDREL_API NSheatheDataManager : public TSingleton<NSheatheDataManager>
{
public:
    // Side: 0 the right, 1 the left; other values do nothing.
    void ApplySheathingHide(INT Side, INT bHide);
    void ApplyAttachOffset(INT Side, const FVector& Offset);
    void ApplyAttachRotation(INT Side, const FRotator& Rotation);
    void ApplyAttachBoneName(INT Side, const FString& Bone);
};
