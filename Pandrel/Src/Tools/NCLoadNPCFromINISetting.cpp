/*
 * Places NPC pawns in the level and keeps their placements in an ini section, so that an
 * arrangement can be saved and loaded again. Loading removes the pawns placed before, then spawns
 * one for each pair in the section, with the NPC's id as the key and its position and rotation as
 * the value. Placing an NPC by hand takes the same spawn path, which records the placement that
 * saving later writes out.
 */
#include "Tools/NCLoadNPCFromINISetting.h"

#include "Console/NConsoleWnd.h"
#include "GameData.h"
#include "GameEngine.h"
#include "Parse.h"
#include "Tools/ViewerSpawn.h"

namespace
{
// How far above the requested place the search for the ground begins.
constexpr FLOAT NpcArrangementDropHeight = 50.f;

ULevel* NpcArrangementLevel()
{
    UGameEngine* Engine = GConsoleWnd ? GConsoleWnd->GetEngine() : nullptr;
    return Engine ? Engine->GetLevel() : nullptr;
}

// Section names match as the configuration cache matches them, ignoring case.
UBOOL NpcArrangementHasSection()
{
    for (const FString& Section : GConfig->GetSectionNames(NCLoadNPCFromINISetting::ArrangementFile))
    {
        if (Section == NCLoadNPCFromINISetting::ArrangementSection)
            return 1;
    }
    return 0;
}

// The placement a value describes; each part it lacks keeps Placement's.
void NpcArrangementParse(const FString& Value, FNpcPlacement& Placement)
{
    Parse(*Value, TEXT("X="), Placement.Location.X);
    Parse(*Value, TEXT("Y="), Placement.Location.Y);
    Parse(*Value, TEXT("Z="), Placement.Location.Z);
    Parse(*Value, TEXT("Pitch="), Placement.Rotation.Pitch);
    Parse(*Value, TEXT("Yaw="), Placement.Rotation.Yaw);
    Parse(*Value, TEXT("Roll="), Placement.Rotation.Roll);
}
}

// Returns 0 without a player pawn or without the section, else 1, even if some entries spawned
// nothing.
INT NCLoadNPCFromINISetting::LoadNPCFromINI()
{
    guard(NCLoadNPCFromINISetting::LoadNPCFromINI);
    m_FileName = ArrangementFile;
    const APawn* Player = GConsoleWnd ? GConsoleWnd->GetPlayerSelfPawn() : nullptr;
    if (!Player)
        return 0;
    if (ULevel* Level = NpcArrangementLevel())
    {
        // Pawns and placements are cleared together, as spawning below fills both again. This
        // comes before the section test, so loading from a file without the section still clears
        // the level of earlier NPCs.
        for (APawn* Pawn : m_SpawnedPawns)
            Level->DestroyActor(Pawn);
        m_SpawnedPawns.Empty();
        m_Arrangement.Empty();
    }
    if (!NpcArrangementHasSection())
        return 0;
    TArray<FString> Keys;
    TArray<FString> Values;
    GConfig->GetSectionPairs(ArrangementSection, Keys, Values, ArrangementFile);
    for (INT Index = 0; Index < Keys.Num(); ++Index)
    {
        // The player's own place is the fallback: a value holding only "X=100" keeps the player's
        // Y, Z and rotation.
        FNpcPlacement Placement{Player->Location, Player->Rotation};
        NpcArrangementParse(Values(Index), Placement);
        SpawnActorAtMyLocation(appAtoi(*Keys(Index)), Placement.Location, Placement.Rotation);
    }
    return 1;
    unguard;
}

INT NCLoadNPCFromINISetting::SaveNPCSettingToINI()
{
    guard(NCLoadNPCFromINISetting::SaveNPCSettingToINI);
    // Before the first load names the file, NPCs placed with the spawn button still go to the
    // arrangement file: a cache entry without a name is never written, so they would be lost.
    const TCHAR* File = m_FileName.IsEmpty() ? ArrangementFile : *m_FileName;
    // Emptied first, or entries from the previous save would remain beside the new ones.
    GConfig->EmptySection(ArrangementSection, File);
    for (const auto& Entry : m_Arrangement)
    {
        FString Value;
        MakeINIStringFromNPCInfo(Value, Entry.Value);
        GConfig->AddValue(ArrangementSection, *appItoa(Entry.Key), *Value, File);
    }
    return 0;
    unguard;
}

INT NCLoadNPCFromINISetting::SpawnActorAtMyLocation(INT NpcID, const FVector& Location, const FRotator& Rotation)
{
    guard(NCLoadNPCFromINISetting::SpawnActorAtMyLocation);
    ULevel* Level = NpcArrangementLevel();
    AController* Controller = Level ? SpawnViewerController(*Level) : nullptr;
    const FQvNpcData* Npc = Controller ? GQvGameData->GetNpcData(NpcID) : nullptr;
    // Without a controller Npc is null too, so this one test also covers a missing level.
    if (!Npc || !Level->IsKnownClass(Npc->PawnClassName))
        return 0;
    // Recorded before the pawn is spawned, so the placement is saved even if the spawn gives no
    // pawn.
    m_Arrangement.Add(NpcID, FNpcPlacement{Location, Rotation});
    APawn* Pawn = SpawnViewerPawn(*Level, *Controller, Npc->PawnClassName, Location, Rotation);
    if (!Pawn)
        return 0;
    m_SpawnedPawns.AddItem(Pawn);
    Pawn->NpcID = NpcID;

    // A record local to this call; the id and the pawn are filled in before SetPawnResource runs
    // on it.
    User Record;
    Record.bNPC = 1;
    Record.TransformNpcID = NpcID;
    Record.Pawn = Pawn;
    Record.SetPawnResource(0);

    // With Z 100 the drop goes from 150 to 100. CollisionCheck takes the pawn from the controller,
    // not from this function.
    FVector Top = Location;
    Top.Z += NpcArrangementDropHeight;
    FVector Bottom = Location;
    CollisionCheck(Controller, Top, Bottom);
    Pawn->SpawnEnterEvent();
    return 1;
    unguard;
}

// Writes the same keys that NpcArrangementParse reads, as in
// "(X=100,Y=-20,Z=5,Pitch=0,Yaw=16384,Roll=0)". Positions become whole numbers, so their fractions
// are lost on saving.
void NCLoadNPCFromINISetting::MakeINIStringFromNPCInfo(FString& Out, const FNpcPlacement& Placement)
{
    Out = FString::Printf(TEXT("(X=%d,Y=%d,Z=%d,Pitch=%d,Yaw=%d,Roll=%d)"), appSaturateToInt(Placement.Location.X),
                          appSaturateToInt(Placement.Location.Y), appSaturateToInt(Placement.Location.Z),
                          Placement.Rotation.Pitch, Placement.Rotation.Yaw, Placement.Rotation.Roll);
}

void NCLoadNPCFromINISetting::CollisionCheck(AController* Controller, FVector& Top, FVector& Bottom)
{
    ULevel* Level = NpcArrangementLevel();
    if (Level && Controller && Controller->Pawn)
        DropViewerPawnOnGround(*Level, *Controller->Pawn, Top, Bottom);
}
