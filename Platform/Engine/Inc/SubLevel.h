// The master level's streamed sub-levels as the developer commands read them: the sub-level a
// location lies in (the stand-in answers the one a test or the host set on the level), its BSP
// model with the zone of each leaf, and the display of the model's bounds
// (gShowBspBoundListRender), whose set-ups are kept as lines.
#pragma once

#include "Array.h"
#include "CoreRecords.h"
#include "Map.h"
#include "Malloc.h"
#include "String.h"

class ULevel;

class CORE_API UModel
{
public:
    DECLARE_GMALLOC_NEW

    // The model's name, as the bound display records it.
    FString Name;
    // The zone of each leaf; a leaf not listed is in zone 0.
    TMap<INT, INT> LeafZones;
    INT GetLeafZone(INT Leaf) const
    {
        const INT* Zone = LeafZones.Find(Leaf);
        return Zone ? *Zone : 0;
    }
};

class CORE_API USWLevel
{
public:
    DECLARE_GMALLOC_NEW

    UModel Model;
};

class CORE_API UMasterLevel
{
public:
    // The sub-level of the level at the location; null for none.
    static USWLevel* GetCurrentSWLevel(ULevel* Level, const FVector& Location);
};

class CORE_API FBspBoundListRender
{
public:
    // Shows the bounds of the model's BSP nodes ("SetupBspBound <model>").
    void SetupBspBound(const UModel* Model)
    {
        Calls.AddItem(FString(TEXT("SetupBspBound ")) + Model->Name);
        bHasBounds = 1;
    }
    // Forgets the bounds ("DeleteAll").
    void DeleteAll()
    {
        Calls.AddItem(TEXT("DeleteAll"));
        bHasBounds = 0;
    }
    UBOOL IsShowCollisionBound() const { return bShowCollision; }
    UBOOL IsShowRenderBound() const { return bShowRender; }
    void SetShowCollisionBound(UBOOL bShow) { bShowCollision = bShow; }
    void SetShowRenderBound(UBOOL bShow) { bShowRender = bShow; }
    UBOOL HasBounds() const { return bHasBounds; }

    TArray<FString> Calls;

private:
    UBOOL bHasBounds = 0;
    UBOOL bShowCollision = 0;
    UBOOL bShowRender = 0;
};

CORE_API extern FBspBoundListRender gShowBspBoundListRender;
