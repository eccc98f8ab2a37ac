// Loads the input as the NPC arrangement file "NpcLoc.ini" and spawns what it names into a
// recording level (NPCs 1 to 3 exist, with known pawn classes), then saves the arrangement and
// loads the saved text again: the second load must arrange as many NPCs, and saving it again must
// write the same text.
#include "Core.h"
#include "../Tests/Support/HostConsole.h"
#include "../Tests/Support/PlayerPawn.h"

#include "GameData.h"
#include "GameEngine.h"
#include "Level.h"
#include "Console/NConsoleWnd.h"
#include "Tools/NCLoadNPCFromINISetting.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace
{
const TCHAR* const ArrangementFile = NCLoadNPCFromINISetting::ArrangementFile;

// The console and world the NPCs are spawned into; made once, they live as long as the process.
struct FArrangementWorld
{
    FArrangementWorld()
    {
        GLog->bEchoToStderr = 0;
        static int GameWindow;
        Engine.OpenViewport(reinterpret_cast<HWND>(&GameWindow), GSEKScreenX, GSEKScreenY);
        ConstructHostConsole(Engine)->Init(&Engine);
        Player.Location = FVector{10.5f, -20.f, 30.f};
        Player.Rotation = FRotator{1, 2, 3};
        SetPlayerPawn(Engine, &Player);
        for (INT NpcID = 1; NpcID <= 3; ++NpcID)
        {
            FQvNpcData Npc(FString::Printf(TEXT("Npc%d"), NpcID));
            Npc.PawnClassName = FString::Printf(TEXT("Npcs.Npc%d"), NpcID);
            GQvGameData->SetNpcData(NpcID, Npc);
        }
    }
    UGameEngine Engine;
    APawn Player;
};

FArrangementWorld& World()
{
    static FArrangementWorld Instance;
    return Instance;
}

std::string FileText()
{
    INT Size = 0;
    ANSICHAR* Buffer = GConfig->SaveFileToBuffer(ArrangementFile, Size);
    if (!Buffer || Size < 1)
        std::abort();
    std::string Text(Buffer, static_cast<SIZE_T>(Size - 1));
    appFree(Buffer);
    return Text;
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    FArrangementWorld& Scene = World();
    ULevel Level;
    Scene.Engine.GetWorldView()->Level = &Level;
    GConfig->LoadFileFromBuffer(ArrangementFile, reinterpret_cast<const ANSICHAR*>(Data), static_cast<INT>(Size));
    {
        NCLoadNPCFromINISetting Arrangement;
        Arrangement.LoadNPCFromINI();
        if (Arrangement.GetSpawnedPawns().Num() != Arrangement.GetArrangement().Num())
            std::abort();
        Arrangement.SaveNPCSettingToINI();
        const std::string Saved = FileText();

        NCLoadNPCFromINISetting Again;
        Again.LoadNPCFromINI();
        Again.SaveNPCSettingToINI();
        if (FileText() != Saved || Again.GetArrangement().Num() != Arrangement.GetArrangement().Num())
            std::abort();
    }
    Scene.Engine.GetWorldView()->Level = nullptr;
    return 0;
}
