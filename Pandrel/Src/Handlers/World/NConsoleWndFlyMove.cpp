// Fly move: the player's guided flight between the fixed points the server sends, the clickable
// marks placed in the world towards the destinations, the choice of a destination, and the
// flights of other characters replayed on their pawns. The engine animates every flight.
#include "Console/NConsoleWnd.h"
#include "GameData.h"
#include "GameEngine.h"
#include "Handlers/NCReceiverRegistry.h"
#include "Handlers/NCReceiverValues.h"
#include "Handlers/WorldEventIDs.h"
#include "Level.h"
#include "NetworkHandler.h"
#include "PlayerController.h"
#include "UserRecord.h"
#include "Window/NCParam.h"
#include "Window/UIEvent.h"

#include <cmath>
#include <numbers>

namespace
{
// The first value both receivers read for a flight. ReceiveFlyMove treats Jump and Move alike;
// only the broadcast tells them apart.
enum EFlyMoveType
{
    FLYMOVE_Jump = 0,
    FLYMOVE_Move = 1,
    FLYMOVE_OneWay = 2,
};

// The pawn states of a flight, as the engine knows them.
constexpr INT FlyMoveStateJump = 1;
// A move by another character's pawn, a move the player chose by clicking a mark, and a one-way
// move, which both receivers use.
constexpr INT FlyMoveStateBroadcastMove = 4;
constexpr INT FlyMoveStateChosenMove = 6;
constexpr INT FlyMoveStateOneWayMove = 7;

// The player's controller flies in its own default group.
constexpr INT FlyMoveDefaultGroup = 4;
// A mark stands this far from the player's root bone towards its destination.
constexpr FLOAT FlyMoveMarkDistance = 80.f;
constexpr DWORD FlyMoveMeshLoadFlags = 0x2000;
// The destination ID, the extra ID and three coordinates; this must match what the loop in
// ReceiveFlyMove reads.
constexpr INT FlyMoveValuesPerDest = 5;

// [0] an ordinary destination, [1] the landing point.
const TCHAR* const FlyMoveMarkMeshes[2] = {TEXT("Field_movement_S.newspeaking_move_04"),
                                           TEXT("Field_movement_S.newspeaking_move_05")};
const TCHAR* const FlyMoveMarkEffects[2] = {TEXT("QuorvaneEffect.gs_flymove_eff_a"),
                                            TEXT("QuorvaneEffect.gs_flymove_eff_a_land")};

// The result indexes the mesh and effect arrays above, so their order and this choice must change
// together.
INT FlyMoveMarkKind(const FlyMoveDestInfo& Dest)
{
    return Dest.DestinationID == FlyMoveDestInfo::LandingDestinationID ? 1 : 0;
}

// Each coordinate is read in its own statement because the reads consume the message in order; as
// arguments of one function call their order would be unspecified.
FVector FlyMoveReadPosition(NCReceiverValues& Values)
{
    FVector Position;
    Position.X = static_cast<FLOAT>(Values.ReadInt());
    Position.Y = static_cast<FLOAT>(Values.ReadInt());
    Position.Z = static_cast<FLOAT>(Values.ReadInt());
    return Position;
}

// An angle in radians as an engine rotation unit, in -32768 to 32767.
INT FlyMoveRotationUnits(double Radians)
{
    // Half a turn is 32768 units, and the mask wraps the angle into one full turn. For example,
    // -pi/2 gives -16384, masked to 49152, which the next line brings back to -16384; pi gives
    // 32768 and ends as -32768.
    const INT Units = static_cast<INT>(std::lround(Radians * 32768.0 / std::numbers::pi)) & 0xFFFF;
    return Units > 32767 ? Units - 65536 : Units;
}
}

// Reads and checks the whole message before changing any flight state, then replaces the
// destinations and, if no flight was under way, starts one. A rejected message leaves the current
// destinations and marks as they were.
void NConsoleWnd::ReceiveFlyMove(APawn* Pawn, QvParamStack& Stack)
{
    guard(NConsoleWnd::ReceiveFlyMove);
    if (!Pawn)
        return;
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::ReceiveFlyMove"));
    const INT Type = Values.ReadInt();
    const INT Height = Values.ReadInt();
    const INT MoveID = Values.ReadInt();
    const INT Count = Values.ReadCount(FlyMoveValuesPerDest);
    // Must be taken before SetFlyMoving(1) below, after which it would no longer tell a new flight
    // from a running one.
    const UBOOL bWasFlyMoving = IsFlyMoving();
    debugf(TEXT("FlyMove type: %d, height: %d, count: %d, bWasFlyMoving %d"), Type, Height, Count, bWasFlyMoving);
    TArray<FlyMoveDestInfo> Dests;
    for (INT Index = 0; Index < Count; ++Index)
    {
        FlyMoveDestInfo Dest;
        Dest.MoveID = MoveID;
        Dest.DestinationID = Values.ReadInt();
        Dest.ExtraID = Values.ReadInt();
        Dest.Position = FlyMoveReadPosition(Values);
        Dests.AddItem(Dest);
    }
    if (!Values.IsValid())
        return;
    if (Type != FLYMOVE_Jump && Type != FLYMOVE_Move && Type != FLYMOVE_OneWay)
    {
        debugf(NAME_Warning, TEXT("NConsoleWnd::ReceiveFlyMove: unknown type %d"), Type);
        return;
    }
    // The one-way branch below takes the first destination without asking, so an empty list must
    // not get that far.
    if (Type == FLYMOVE_OneWay && Count != 1)
    {
        debugf(NAME_Warning, TEXT("NConsoleWnd::ReceiveFlyMove: a one-way move with %d destinations"), Count);
        return;
    }
    AQuorvanePlayerController* Controller = GetPlayerController();
    if (Pawn != GetPlayerSelfPawn() || !Controller)
    {
        debugf(NAME_Warning, TEXT("NConsoleWnd::ReceiveFlyMove: not the player's own pawn and controller"));
        return;
    }
    // The old marks go before the list is replaced: the list holds the pointers through which they
    // are found and destroyed.
    ShowFlyMoveDestMark(0);
    SetFlyMoving(1);
    Controller->SetFixedDefaultGroupNo(FlyMoveDefaultGroup, 1);
    m_FlyMoveDests = Dests;
    // During a flight the message only supplies the next destinations; the pawn is not made to
    // jump again.
    if (bWasFlyMoving)
        return;
    Controller->ClearMoving();
    if (Type != FLYMOVE_OneWay)
    {
        // The marks come when the engine asks for them, once the jump is under way.
        Pawn->StartJump(FlyMoveStateJump);
        return;
    }
    // A copy, since the list is emptied before the move starts. With the list empty no mark can be
    // placed for this flight and GetFlyMoveExpressDest returns 0.
    const FlyMoveDestInfo Dest = m_FlyMoveDests[0];
    RequestFlyMoveDestination(Dest.DestinationID);
    m_FlyMoveDests.Empty();
    Pawn->StartMove(Dest.Position, FlyMoveStateOneWayMove);
    unguard;
}

// Replays another character's flight on its pawn; it touches neither the destination list nor the
// flying flag, which belong to the player.
void NConsoleWnd::ReceiveFlyMoveBroadcast(APawn* Pawn, QvParamStack& Stack)
{
    guard(NConsoleWnd::ReceiveFlyMoveBroadcast);
    if (!Pawn)
        return;
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::ReceiveFlyMoveBroadcast"));
    const INT Type = Values.ReadInt();
    // Skipped values still have to be consumed, here and before the end point, or the coordinates
    // after them would be read from the wrong places.
    Values.Skip();
    const FVector Start = FlyMoveReadPosition(Values);
    Values.Skip();
    const FVector End = FlyMoveReadPosition(Values);
    if (!Values.IsValid())
        return;
    // The player's own flight is driven by ReceiveFlyMove, so a broadcast about the own pawn is
    // dropped.
    if (Pawn == GetPlayerSelfPawn())
    {
        debugf(NAME_Warning, TEXT("NConsoleWnd::ReceiveFlyMoveBroadcast: the player's own pawn"));
        return;
    }
    switch (Type)
    {
    case FLYMOVE_Jump:
        // A jump needs only the end point; the start was read to keep the message in step.
        Pawn->StartJump(End, FlyMoveStateJump);
        break;
    case FLYMOVE_Move:
        Pawn->StartMove(Start, End, FlyMoveStateBroadcastMove);
        break;
    case FLYMOVE_OneWay:
        Pawn->StartMove(Start, End, FlyMoveStateOneWayMove);
        break;
    default:
        break;
    }
    unguard;
}

// Zero takes the marks down but keeps the destinations, so a later call can show them again. Any
// other value rebuilds each mark from the pawn's present position.
void NConsoleWnd::ShowFlyMoveDestMark(INT bShow)
{
    guard(NConsoleWnd::ShowFlyMoveDestMark);
    if (!bShow)
    {
        for (FlyMoveDestInfo& Dest : m_FlyMoveDests)
            RemoveFlyMoveMark(Dest);
        return;
    }
    const APawn* Pawn = GetPlayerSelfPawn();
    const FVector Origin = Pawn ? Pawn->GetBoneCoordsWithBoneIndex(0).Origin : FVector();
    FActorResources& Resources = FActorResources::Get();
    UStaticMesh* Meshes[2];
    const FActorClass* Effects[2];
    // Both kinds are loaded once before the loop and shared by all the destinations.
    for (INT Kind = 0; Kind < 2; ++Kind)
    {
        Meshes[Kind] = Resources.LoadStaticMesh(FlyMoveMarkMeshes[Kind], FlyMoveMeshLoadFlags);
        Effects[Kind] = Resources.LoadClass(FlyMoveMarkEffects[Kind], 0);
    }
    for (FlyMoveDestInfo& Dest : m_FlyMoveDests)
    {
        // Removing first keeps a repeated call from leaving a second mark behind. Without a pawn
        // there is no origin to measure from, so old marks go and no new ones come.
        RemoveFlyMoveMark(Dest);
        if (Pawn)
            PlaceFlyMoveMark(Dest, Origin, Meshes, Effects);
    }
    unguard;
}

void NConsoleWnd::RemoveFlyMoveMark(FlyMoveDestInfo& Dest)
{
    if (!Dest.Mark)
        return;
    FQvWorldView* World = m_pEngine ? m_pEngine->GetWorldView() : nullptr;
    // The hover pointer is cleared before the actor is destroyed, or it would keep pointing at it.
    // The empty event is the one a lost focus sends, as the mark can no longer report that itself.
    if (World && World->MouseOverActor == Dest.Mark)
    {
        World->MouseOverActor = nullptr;
        ExecuteUIEvent(FlyMoveMarkFocusEvent, FString());
    }
    if (ULevel* Level = World ? World->Level : nullptr)
        Level->DestroyActor(Dest.Mark);
    Dest.Mark = nullptr;
}

void NConsoleWnd::PlaceFlyMoveMark(FlyMoveDestInfo& Dest, const FVector& Origin, UStaticMesh* const Meshes[2],
                                   const FActorClass* const Effects[2])
{
    ULevel* Level = m_pEngine ? m_pEngine->GetLevel() : nullptr;
    if (!Level)
        return;
    const INT Kind = FlyMoveMarkKind(Dest);
    const double DX = Dest.Position.X - Origin.X;
    const double DY = Dest.Position.Y - Origin.Y;
    const double DZ = Dest.Position.Z - Origin.Z;
    const double Length = std::sqrt(DX * DX + DY * DY + DZ * DZ);
    // With a destination at an offset of (300, 400, 0) the length is 500 and the scale 0.16, so
    // the mark stands at an offset of (48, 64, 0), 80 units away. A zero length gives scale 0,
    // which avoids the division and leaves the mark at the origin.
    const double Scale = Length > 0.0 ? FlyMoveMarkDistance / Length : 0.0;
    const FVector Spot{static_cast<FLOAT>(Origin.X + DX * Scale), static_cast<FLOAT>(Origin.Y + DY * Scale),
                       static_cast<FLOAT>(Origin.Z + DZ * Scale)};
    // The mark stands upright, facing its destination.
    FRotator Rotation;
    Rotation.Yaw = Length > 0.0 ? FlyMoveRotationUnits(std::atan2(DY, DX)) : 0;
    // Without its mesh a mark could not be seen or clicked: none is placed.
    ASpawnableStaticMeshActor* Mark = Meshes[Kind] ? Level->SpawnStaticMeshActor(Spot, Rotation, 1, 0) : nullptr;
    if (Mark)
    {
        Mark->ActorFlags &= ~AActor::NotPickableFlag;
        Mark->SetStaticMesh(Meshes[Kind]);
        Mark->SetCollision(1, 1, 0);
    }
    // The effect is the level's; it is not kept.
    if (Effects[Kind])
        Level->SpawnActor(*Effects[Kind], Spot, Rotation, 0, 0, nullptr);
    // Null if the mesh or the actor could not be had; RemoveFlyMoveMark and the mouse handler both
    // pass over such a destination.
    Dest.Mark = Mark;
}

void NConsoleWnd::HandleFlyMoveMouseEvent(AActor* Mark, const FString& Event)
{
    guard(NConsoleWnd::HandleFlyMoveMouseEvent);
    const FlyMoveDestInfo* Found = nullptr;
    for (const FlyMoveDestInfo& Dest : m_FlyMoveDests)
    {
        // The test of Mark matters because destinations without a mark hold null, and a null actor
        // would match the first of them.
        if (Mark && Dest.Mark == Mark)
        {
            Found = &Dest;
            break;
        }
    }
    if (!Found)
        return;
    // A copy: the list may be emptied below.
    const FlyMoveDestInfo Dest = *Found;
    if (Event == TEXT("click"))
    {
        if (APawn* Pawn = GetPlayerSelfPawn())
            Pawn->StartMove(Dest.Position, FlyMoveStateChosenMove);
        // Landing sends no request and ends the choice by emptying the list. An ordinary
        // destination is reported to the server, and the list stays, with its marks taken down.
        const UBOOL bLanding = Dest.DestinationID == FlyMoveDestInfo::LandingDestinationID;
        if (!bLanding)
            RequestFlyMoveDestination(Dest.DestinationID);
        ShowFlyMoveDestMark(0);
        if (bLanding)
            m_FlyMoveDests.Empty();
    }
    else if (Event == TEXT("getfocus"))
    {
        const FString* Name = GQvGameData ? GQvGameData->FindFlyMoveName(Dest.MoveID, Dest.DestinationID) : nullptr;
        // Without a name no event is sent, so the interface is not told of the focus.
        if (Name)
        {
            NCParam Param;
            Param.AddParam(TEXT("string"), *Name);
            ExecuteUIEvent(FlyMoveMarkFocusEvent, Param.GetText());
        }
    }
    else if (Event == TEXT("lostfocus"))
        ExecuteUIEvent(FlyMoveMarkFocusEvent, FString());
    unguard;
}

// Starting only sets the flag. Ending also drops the marks and destinations, the marks first
// because the list leads to them.
void NConsoleWnd::SetFlyMoving(INT bFlyMoving)
{
    guard(NConsoleWnd::SetFlyMoving);
    m_bFlyMoving = bFlyMoving;
    if (bFlyMoving)
        return;
    // Marks still standing go with their destinations.
    ShowFlyMoveDestMark(0);
    m_FlyMoveDests.Empty();
    unguard;
}

// Hands out the sole destination of a flight and uses it up: the list is emptied, so a second call
// returns 0. With no flight, or with none or several destinations, both outputs are left
// untouched.
INT NConsoleWnd::GetFlyMoveExpressDest(FVector& Position, INT& DestinationID)
{
    if (!m_bFlyMoving || m_FlyMoveDests.Num() != 1)
        return 0;
    Position = m_FlyMoveDests[0].Position;
    DestinationID = m_FlyMoveDests[0].DestinationID;
    ShowFlyMoveDestMark(0);
    m_FlyMoveDests.Empty();
    return 1;
}

void NConsoleWnd::OnNotifyFlyMoveStart()
{
    guard(NConsoleWnd::OnNotifyFlyMoveStart);
    ExecuteUIEvent(FlyMoveStartEvent, FString());
    unguard;
}

void NConsoleWnd::RequestFlyMoveDestination(INT DestinationID)
{
    guard(NConsoleWnd::RequestFlyMoveDestination);
    if (m_pEngine)
        m_pEngine->GetNetworkHandler()->RequestWithValue(TEXT("RequestFlyMoveDestination"), DestinationID);
    unguard;
}

namespace
{
// The engine passes the flying character's pawn; a message names the character by its world object
// id before the flight's values. An id the world does not hold, or a character without a pawn,
// gives the receiver no pawn (it then does nothing).
template <void (NConsoleWnd::*Receiver)(APawn*, QvParamStack&)>
FReceiverEntry FlierReceiver(const TCHAR* Name, const TCHAR* Kinds)
{
    return FReceiverEntry{Name, Kinds, [](NConsoleWnd& Console, QvParamStack& Stack, const TCHAR* QualifiedName) {
                              NCReceiverValues Values(Stack, QualifiedName);
                              // Takes the object ID off the stack first, so that the receiver,
                              // given the same stack, begins at the flight type.
                              const INT ObjectID = Values.ReadInt();
                              if (!Values.IsValid())
                                  return;
                              User* Flier = Console.GetUserDataInfo(ObjectID);
                              (Console.*Receiver)(Flier ? Flier->Pawn : nullptr, Stack);
                          }};
}

// Registration happens as a side effect of initializing this constant, during static
// initialization.
const UBOOL FlyMoveReceiversRegistered = [] {
    for (const FReceiverEntry& Entry : {
             // The five i kinds are the object ID, type, height, move ID and count, with the
             // destinations after them. The broadcast has a fixed ten: object ID, type, two
             // skipped values and two positions of three coordinates. A change to what a receiver
             // reads needs its string changed too.
             FlierReceiver<&NConsoleWnd::ReceiveFlyMove>(TEXT("ReceiveFlyMove"), TEXT("iiiii+")),
             FlierReceiver<&NConsoleWnd::ReceiveFlyMoveBroadcast>(TEXT("ReceiveFlyMoveBroadcast"), TEXT("iiiiiiiiii")),
             ArgsReceiver<&NConsoleWnd::OnNotifyFlyMoveStart>(TEXT("OnNotifyFlyMoveStart")),
             ArgsReceiver<&NConsoleWnd::ShowFlyMoveDestMark>(TEXT("ShowFlyMoveDestMark")),
             ArgsReceiver<&NConsoleWnd::SetFlyMoving>(TEXT("SetFlyMoving")),
         })
        NCReceiverRegistry::Register(Entry);
    return 1;
}();
}
