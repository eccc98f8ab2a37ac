// NConsoleWnd: the creation screen's sample character: one pawn of the race, sex and class the
// player looks at, placed from the game data's table and turned by the player.
#include "Console/NConsoleWnd.h"

#include "DefaultCharacters.h"
#include "GameEngine.h"
#include "Level.h"
#include "Log.h"

#include <cmath>

namespace
{
constexpr INT DefaultCharacterFacingYaw = 16384;
// The range holds exactly 65536 yaws, one full turn, so each direction has a single value in it:
// -32768 lies just outside and becomes 32768.
constexpr INT DefaultCharacterYawMin = -32767;
constexpr INT DefaultCharacterYawMax = 32768;
constexpr INT DefaultCharacterYawTurn = 65536;
// Beyond this a yaw has no int: converting it is undefined.
constexpr FLOAT DefaultCharacterYawLimit = 2147483648.f;

UBOOL DefaultCharacterIsIndex(INT Index)
{
    // The cast turns a negative index into a huge unsigned one, so a single comparison rejects
    // both ends: -1 becomes 4294967295.
    return static_cast<UINT>(Index) < static_cast<UINT>(DefaultCharacterCount);
}
}

// A level handed in wins and the engine's is only the fallback. The result can still be null after
// the warning, so callers have to test it.
ULevel* NConsoleWnd::GetDefaultCharacterLevel(ULevel* Level)
{
    if (!Level && m_pEngine)
        Level = m_pEngine->GetLevel();
    if (!Level)
        debugf(NAME_Warning, TEXT("The creation screen's sample character needs a level; there is none"));
    return Level;
}

void NConsoleWnd::InitializeDefaultCharacters()
{
    guard(NConsoleWnd::InitializeDefaultCharacters);
    // The pawn goes first because its destruction finds it through m_DefaultCharacter.
    if (m_DefaultCharacter.Pawn)
        DestroyDefaultCharacterPawn();
    m_DefaultCharacter.Reset();
    unguard;
}

void NConsoleWnd::ShowDefaultCharacter(INT Index)
{
    guard(NConsoleWnd::ShowDefaultCharacter);
    ULevel* Level = GetDefaultCharacterLevel(nullptr);
    if (!Level || !DefaultCharacterIsIndex(Index))
        return;
    // A pawn already standing is kept whatever Index asks for; to swap characters, go through
    // ChangeShowingDefaultCharacter, which removes the old one first.
    if (!m_DefaultCharacter.Pawn)
        PlaceDefaultCharacter(Index, Level);
    m_nShownDefaultIndex = Index;
    unguard;
}

// Copies the table's entry for Index into m_DefaultCharacter, then spawns a controller with its
// pawn from it. At most one sample pawn is held: the call does nothing while
// m_DefaultCharacter.Pawn is set.
void NConsoleWnd::PlaceDefaultCharacter(INT Index, ULevel* Level)
{
    guard(NConsoleWnd::PlaceDefaultCharacter);
    Level = GetDefaultCharacterLevel(Level);
    if (!Level || !DefaultCharacterIsIndex(Index) || m_DefaultCharacter.Pawn)
        return;
    const NPawnClassType& Type = GPawnClassType[Index];
    // Has to come before the spawn, which asks the same record for the class name.
    m_DefaultCharacter.SetClassType(Type.Race, Type.Sex, Type.Class);
    const FQvDefaultCharacterData& Data = GQvDefaultCharacters[Index];
    for (INT Value = 0; Value < 4; ++Value)
        m_DefaultCharacter.Appearance[Value] = Data.Appearance[Value];
    if (Data.ItemA == Data.ItemB)
        m_DefaultCharacter.OnePieceItemID = Data.ItemA;
    m_DefaultCharacter.UpperItemID = Data.ItemA;
    m_DefaultCharacter.LowerItemID = Data.ItemB;
    AController* Controller = SpawnCharacter(TEXT("Engine.PlayerController"), m_DefaultCharacter.GetClassNameW(),
                                             Data.Location(), FRotator{0, DefaultCharacterFacingYaw, 0}, Level);
    if (!Controller)
        return;
    APawn* Pawn = Controller->Pawn;
    m_DefaultCharacter.Pawn = Pawn;
    Pawn->TurnFlags &= ~APawn::TurnTowardsFlag;
    Pawn->SetPhysicsState(1, 0, FVector{0.f, 0.f, 1.f});
    // This call is given no pawn, so the new one is stored in the record beforehand.
    m_DefaultCharacter.SetPawnResource(0);
    Pawn->PawnFlags2 |= APawn::PlacedPawnFlag;
    unguard;
}

void NConsoleWnd::DestroyDefaultCharacterPawn()
{
    guard(NConsoleWnd::DestroyDefaultCharacterPawn);
    ULevel* Level = GetDefaultCharacterLevel(nullptr);
    APawn* Pawn = m_DefaultCharacter.Pawn;
    if (!Level || !Pawn)
        return;
    Pawn->ObjectFlags &= ~APawn::SpawnedObjectFlag;
    // Read out before the pawn is destroyed, as the pawn is the only way to its controller here.
    AController* Controller = Pawn->Controller;
    Level->DestroyActor(Pawn);
    if (Controller)
        Level->DestroyActor(Controller);
    // The null pointer lets the next character be placed and turns the turning methods into no-ops
    // until then.
    m_DefaultCharacter.Pawn = nullptr;
    unguard;
}

void NConsoleWnd::ChangeShowingDefaultCharacter(INT Index, INT)
{
    guard(NConsoleWnd::ChangeShowingDefaultCharacter);
    // Must precede the show call, which places nothing while a pawn is held. An index out of range
    // therefore leaves the screen without a character.
    DestroyDefaultCharacterPawn();
    ShowDefaultCharacter(Index);
    unguard;
}

void NConsoleWnd::ClearAllDefaultCharacters()
{
    guard(NConsoleWnd::ClearAllDefaultCharacters);
    DestroyDefaultCharacterPawn();
    // No table entry has this index, so it stands for nothing shown. The rest of the record stays;
    // InitializeDefaultCharacters is what resets it.
    m_nShownDefaultIndex = -1;
    unguard;
}

// Starts a turn that needs no further calls: the rate and flag stay on the pawn until
// DefaultCharacterStop clears the flag. The rate loses its fraction, so 0.9 becomes 0.
void NConsoleWnd::DefaultCharacterTurn(FLOAT TurnRate)
{
    APawn* Pawn = m_DefaultCharacter.Pawn;
    if (!Pawn)
        return;
    Pawn->TurnFlags = (Pawn->TurnFlags & ~APawn::TurnTowardsFlag) | APawn::TurnContinuousFlag;
    Pawn->TurnRate = static_cast<INT>(TurnRate);
    Pawn->AnimFlags &= ~1u;
}

void NConsoleWnd::DefaultCharacterMouseTurn(FLOAT YawDelta)
{
    guard(NConsoleWnd::DefaultCharacterMouseTurn);
    APawn* Pawn = m_DefaultCharacter.Pawn;
    // Asked of the engine directly, so a missing level ends the turn without the warning that
    // GetDefaultCharacterLevel writes.
    ULevel* Level = m_pEngine ? m_pEngine->GetLevel() : nullptr;
    if (!Pawn || !Level)
        return;
    Pawn->AnimFlags &= ~1u;
    Pawn->TurnFlags = (Pawn->TurnFlags & ~APawn::TurnRotateFlag) | APawn::TurnTowardsFlag;
    const FLOAT Turned = static_cast<FLOAT>(Pawn->Rotation.Yaw) + YawDelta;
    // A yaw outside the int range (or not a number) has no truncated value: the turn is ignored
    // rather than converted with an undefined result.
    if (!(Turned >= -DefaultCharacterYawLimit && Turned < DefaultCharacterYawLimit))
        return;
    INT Yaw = static_cast<INT>(Turned);
    // Brings the yaw back into one turn: 32000 plus a delta of 1000 gives 33000, which is above
    // 32768 and becomes -32536.
    while (Yaw < DefaultCharacterYawMin)
        Yaw += DefaultCharacterYawTurn;
    while (Yaw > DefaultCharacterYawMax)
        Yaw -= DefaultCharacterYawTurn;
    FRotator Rotation = Pawn->Rotation;
    Rotation.Yaw = Yaw;
    FCheckResult Hit;
    // The zero offset makes this a turn on the spot. Hit is only there because the call wants it;
    // the result is not read.
    Level->MoveActor(Pawn, FVector{}, Rotation, Hit);
    unguard;
}

void NConsoleWnd::DefaultCharacterStop()
{
    APawn* Pawn = m_DefaultCharacter.Pawn;
    if (!Pawn)
        return;
    Pawn->TurnFlags &= ~(APawn::TurnTowardsFlag | APawn::TurnContinuousFlag);
    // Makes the present facing the wanted one, so no rotation is left over to turn towards.
    Pawn->DesiredRotation = Pawn->Rotation;
}
