// UClientSpawnedPawnManager: the test pawns that the client spawns for developers, and what they
// are told to do: the skills they use (added ids, or emptied) and the abnormal states they show
// (a type and a cycle in seconds). The stand-in's pawn count is what a test or the host sets;
// every order is kept in Calls ("AddSkillId 3", "ClearSkillArray", "AddAbnormal 2 1.50").
#pragma once

#include "Array.h"
#include "CoreTypes.h"
#include "Singleton.h"
#include "String.h"

class CORE_API UClientSpawnedPawnManager : public TSingleton<UClientSpawnedPawnManager>
{
public:
    INT GetSpawnedPawnNum() const { return SpawnedPawnNum; }
    void AddSkillId(INT SkillID) { Calls.AddItem(FString::Printf(TEXT("AddSkillId %d"), SkillID)); }
    void ClearSkillArray() { Calls.AddItem(TEXT("ClearSkillArray")); }
    void AddAbnormal(INT Type, FLOAT Cycle) { Calls.AddItem(FString::Printf(TEXT("AddAbnormal %d %.2f"), Type, Cycle)); }

    INT SpawnedPawnNum = 0;
    TArray<FString> Calls;
};
