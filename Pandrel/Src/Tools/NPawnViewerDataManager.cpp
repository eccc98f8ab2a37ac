/*
 * Spawns random test pawns around the player and keeps them in a list, next to a fixed set of
 * character records and a list of skill IDs. The constructor fills the records and the skill list
 * from the global game data, which must be loaded by then. CreateTestPawn and ReCreateTestPawn
 * both get their entry from CreatePawn, which picks a kind, dresses a temporary record and spawns
 * the pawn with its controller. Entries are reached by index, and destroying a pawn only empties
 * its slot, so the other indexes stay valid.
 */
#include "Tools/NPawnViewerDataManager.h"

#include "Console/NConsoleWnd.h"
#include "DefaultCharacters.h"
#include "GameData.h"
#include "GameEngine.h"
#include "Tools/ViewerSpawn.h"

#include <cmath>
#include <numbers>

namespace
{
// The class types a ClassTestPawn is drawn from, and what it wears in paperdoll slot 7.
constexpr INT PawnViewerClassTestTypes[] = {0, 1, 4, 5, 7, 8};
constexpr INT PawnViewerClassTestSlot = 7;
constexpr INT PawnViewerClassTestItem = 273;
constexpr FLOAT PawnViewerSpawnHeight = 50.f;
constexpr DOUBLE PawnViewerSpawnDistance = 300.0;
// Skills with this operate type are not for test pawns.
constexpr BYTE PawnViewerExcludedOperateType = 2;

// A random number from 0 up to 1 (not reaching it), from the host's random sequence.
FLOAT PawnViewerFrand()
{
    return static_cast<FLOAT>(appRand()) / 32768.f;
}

// A random whole number from 0 to Count - 1.
INT PawnViewerRandomIndex(INT Count)
{
    // The cast drops the fraction: with Count 6 a draw of 0.5 gives 2.97, so index 2. The factor
    // 0.99 keeps the product below Count, at the price of a slightly rarer last index.
    return static_cast<INT>(PawnViewerFrand() * 0.99f * static_cast<FLOAT>(Count));
}

// ClassType indexes GPawnClassType unchecked, so callers must pass a number within that table.
void PawnViewerSetClassType(User& Record, INT ClassType)
{
    const NPawnClassType& Type = GPawnClassType[ClassType];
    Record.SetClassType(Type.Race, Type.Sex, Type.Class);
}

APawn* PawnViewerPlayerPawn()
{
    AQuorvanePlayerController* Controller = GConsoleWnd ? GConsoleWnd->GetPlayerController() : nullptr;
    return Controller ? Controller->Pawn : nullptr;
}

ULevel* PawnViewerLevel()
{
    UGameEngine* Engine = GConsoleWnd ? GConsoleWnd->GetEngine() : nullptr;
    return Engine ? Engine->GetLevel() : nullptr;
}
}

NPawnViewerDataManager::NPawnViewerDataManager()
{
    for (INT Index = 0; Index < CharacterCount; ++Index)
        PawnViewerSetClassType(m_Characters[Index], Index);
    for (const auto& Entry : GQvGameData->GetMagicSkillTable())
    {
        const FQvMagicSkillData& Skill = *Entry.Value;
        // Taking level 1 alone keeps a skill with several levels from being listed once per level.
        if (!Skill.AnimName.IsEmpty() && Skill.SkillLevel == 1 && Skill.OperateType != PawnViewerExcludedOperateType)
            m_UsableSkills.AddItem(Skill.SkillID);
    }
}

User* NPawnViewerDataManager::GetCharacterData(INT Index)
{
    // An index out of range falls back to record 0, so the answer is never null.
    return &m_Characters[Index >= 0 && Index < CharacterCount ? Index : 0];
}

void NPawnViewerDataManager::CreateTestPawn(FLOAT Percent)
{
    guard(NPawnViewerDataManager::CreateTestPawn);
    const FTestPawn Entry = CreatePawn(Percent);
    if (Entry.Pawn)
        m_TestPawns.AddItem(Entry);
    unguard;
}

void NPawnViewerDataManager::ReCreateTestPawn(FLOAT Percent, INT Index)
{
    guard(NPawnViewerDataManager::ReCreateTestPawn);
    if (!IsTestPawnIndex(Index))
        return;
    // The new pawn is made before the slot is touched, so a failed spawn leaves the old entry in
    // place.
    const FTestPawn Entry = CreatePawn(Percent);
    if (Entry.Pawn)
        m_TestPawns(Index) = Entry;
    unguard;
}

void NPawnViewerDataManager::DestroyTestPawn(INT Index)
{
    guard(NPawnViewerDataManager::DestroyTestPawn);
    ULevel* Level = PawnViewerLevel();
    if (!IsTestPawnIndex(Index) || !Level)
        return;
    Level->DestroyActor(m_TestPawns(Index).Pawn);
    // The slot stays with its kind, and GetTestPawn answers null for it from now on.
    m_TestPawns(Index).Pawn = nullptr;
    unguard;
}

APawn* NPawnViewerDataManager::GetTestPawn(INT Index) const
{
    return IsTestPawnIndex(Index) ? m_TestPawns(Index).Pawn : nullptr;
}

INT NPawnViewerDataManager::GetTestPawnType(INT Index) const
{
    return IsTestPawnIndex(Index) ? m_TestPawns(Index).Kind : 0;
}

INT NPawnViewerDataManager::GetSkill(INT Index) const
{
    return Index >= 0 && Index < m_UsableSkills.Num() ? m_UsableSkills(Index) : 0;
}

INT NPawnViewerDataManager::ReadStyle(const INT (&Map)[StyleRowCount], INT Row)
{
    return Row >= 0 && Row < StyleRowCount ? Map[Row] : 0;
}

INT NPawnViewerDataManager::WriteStyle(INT (&Map)[StyleRowCount], INT Row, INT Value)
{
    // A row out of range writes nothing, and the row comes back unchanged either way, so the
    // result does not tell whether a value was stored.
    if (Row >= 0 && Row < StyleRowCount)
        Map[Row] = Value;
    return Row;
}

NPawnViewerDataManager::FTestPawn NPawnViewerDataManager::CreatePawn(FLOAT Percent)
{
    guard(NPawnViewerDataManager::CreatePawn);
    FTestPawn Entry;
    User Record;
    // Percent is the chance of a class pawn: 0 never gives one, 100 always does, as the draw stays
    // below 100.
    Entry.Kind = Percent > PawnViewerFrand() * 100.f ? ClassTestPawn : SkillTestPawn;
    if (Entry.Kind == ClassTestPawn)
    {
        // The 6 must match the number of entries in PawnViewerClassTestTypes.
        PawnViewerSetClassType(Record, PawnViewerClassTestTypes[PawnViewerRandomIndex(6)]);
        Record.ItemClassIDs[PawnViewerClassTestSlot] = PawnViewerClassTestItem;
    }
    else
    {
        PawnViewerSetClassType(Record, PawnViewerRandomIndex(DefaultCharacterCount));
        Record.ItemClassIDs[User::RightHandWeaponSlot] = 1;
    }

    const APawn* Player = PawnViewerPlayerPawn();
    ULevel* Level = PawnViewerLevel();
    if (!Player || !Level)
        return Entry;
    // Half a circle only: test pawns gather on one side of the player.
    const DOUBLE Angle = static_cast<DOUBLE>(PawnViewerFrand()) * std::numbers::pi;
    // With an angle of pi/2 and a draw of 0.5 the pawn lands 150 units along Y from the player and
    // barely moves on X.
    const DOUBLE Distance = static_cast<DOUBLE>(PawnViewerFrand()) * PawnViewerSpawnDistance;
    FVector Location = Player->Location;
    Location.Z += PawnViewerSpawnHeight;
    Location.X = static_cast<FLOAT>(Location.X + std::cos(Angle) * Distance);
    Location.Y = static_cast<FLOAT>(Location.Y + std::sin(Angle) * Distance);

    AController* Controller = SpawnViewerController(*Level);
    APawn* Pawn = Controller ? SpawnViewerPawn(*Level, *Controller, Record.GetClassNameW(), Location, FRotator())
                             : nullptr;
    if (!Pawn)
    {
        // A controller without its pawn would stay in the level for good.
        if (Controller)
            Level->DestroyActor(Controller);
        return Entry;
    }
    // Record ends with this call; only the pawn pointer and the kind in Entry go back to the
    // caller.
    Record.Pawn = Pawn;
    Record.bNPC = 0;
    Record.SetPawnResource(0);
    Pawn->PlayAnimation(0, Pawn->GetWaitAnimName(), 1.f, 0.f, 1, 0, 0);
    Entry.Pawn = Pawn;
    return Entry;
    unguard;
}
