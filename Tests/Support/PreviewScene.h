// The engine's world as character viewports use it: a recording level put into the engine's world
// view, the NPC records whose pawns a viewport spawns, and the player's appearance record.
#pragma once

#include "GameData.h"
#include "GameEngine.h"
#include "Level.h"
#include "UserRecord.h"

struct FPreviewScene
{
    explicit FPreviewScene(UGameEngine& Engine) { Engine.GetWorldView()->Level = &Level; }

    // An NPC of the game data with its pawn class.
    static void AddNpc(INT NpcID, const TCHAR* PawnClass)
    {
        FQvNpcData Npc(FString(TEXT("Npc")));
        Npc.PawnClassName = PawnClass;
        GQvGameData->SetNpcData(NpcID, Npc);
    }

    // The player's appearance: its pawn class and mesh type.
    static User Player(const TCHAR* PawnClass, INT MeshType = 0)
    {
        User Record;
        Record.PawnClassName = PawnClass;
        Record.MeshType = MeshType;
        return Record;
    }

    // The level's calls since the last look, then forgotten.
    TArray<FString> TakeCalls()
    {
        TArray<FString> Calls = Level.Calls;
        Level.Calls.Empty();
        return Calls;
    }

    ULevel Level;
};
