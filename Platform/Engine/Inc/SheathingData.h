// FQvSheathingEntry: how the engine hangs a sheathed weapon on one side of a character: the bone
// it hangs from, its turn and offsets, and whether it is hidden.
#pragma once

#include "CoreRecords.h"
#include "String.h"

struct FQvSheathingEntry
{
    // Empty for no valid bone.
    FString BoneName;
    FRotator Rotation;
    FVector Offset;
    FVector MantleOffset;
    // Bit 0: the sheathed weapon is hidden.
    DWORD Flags = 0;
};
