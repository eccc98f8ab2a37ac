// UClientSpawnedPawnManager: the test pawns that the client spawns for developers, and what they
// are told to do: the skills they use (added ids, or emptied) and the abnormal states they show
// (a type and a cycle in seconds). The stand-in's pawn count is what a test or the host sets;
// every order is kept in Calls ("AddSkillId 3", "ClearSkillArray", "AddAbnormal 2 1.50").
#pragma once

#include "Array.h"
#include "CoreTypes.h"
#include "Singleton.h"
#include "String.h"

class APawn;

class CORE_API UClientSpawnedPawnManager : public TSingleton<UClientSpawnedPawnManager>
{
public:
    INT GetSpawnedPawnNum() const { return SpawnedPawnNum; }
    void AddSkillId(INT SkillID) { Calls.AddItem(FString::Printf(TEXT("AddSkillId %d"), SkillID)); }
    void ClearSkillArray() { Calls.AddItem(TEXT("ClearSkillArray")); }
    void AddAbnormal(INT Type, FLOAT Cycle) { Calls.AddItem(FString::Printf(TEXT("AddAbnormal %d %.2f"), Type, Cycle)); }

    // The spawned pawn of the index (0 to GetSpawnedPawnNum() - 1); null outside Pawns.
    APawn* GetSpecifiedPawn(INT Index) const { return Index >= 0 && Index < Pawns.Num() ? Pawns(Index) : nullptr; }

    INT SpawnedPawnNum = 0;
    // The spawned pawns (not owned), as the host or a test sets them.
    TArray<APawn*> Pawns;
    TArray<FString> Calls;
};
