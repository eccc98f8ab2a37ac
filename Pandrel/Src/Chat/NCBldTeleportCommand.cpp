// The automatic teleport tour: a step machine ticked by the builder command manager.
#include "Chat/NCBldToolCommands.h"

#include "GameData.h"
#include "NCBldCmdShared.h"
#include "UserRecord.h"

#include <cmath>

namespace
{
// Both waits are in seconds, as Update compares them with the summed DeltaSeconds.
constexpr FLOAT TourShortWait = 1.f;
constexpr FLOAT TourTeleportWait = 10.f;
// The host's nearly-zero tolerance of a vector's components.
constexpr FLOAT TourNearlyZero = 1.e-4f;

// Selects the list that LocationCount and GetTeleportLocation read; both must treat it alike, or
// the range check would cover the wrong list.
enum ETourSource : INT
{
    TourGameData = 0,
    TourCustom = 1,
};
}

INT NCBldCmdAutomaticTeleport::RunCmd(const TCHAR* Args)
{
    if (!GIsDaDerIzive)
        return 0;
    const TCHAR* Stream = Args;
    if (ParseCommand(&Stream, TEXT("auto")))
    {
        // The source is set before Start, which counts the locations of the chosen list.
        m_nSource = TourGameData;
        Start();
    }
    else if (ParseCommand(&Stream, TEXT("custom")))
    {
        m_nSource = TourCustom;
        Start();
    }
    else if (ParseCommand(&Stream, TEXT("reg")))
    {
        // A coordinate that is not given is 0.
        FVector Location;
        Parse(Stream, TEXT("x="), Location.X);
        Parse(Stream, TEXT("y="), Location.Y);
        Parse(Stream, TEXT("z="), Location.Z);
        RegisterTeleportLocation(Location);
    }
    else if (ParseCommand(&Stream, TEXT("stop")))
        Stop();
    return 1;
}

void NCBldCmdAutomaticTeleport::Update(FLOAT DeltaSeconds)
{
    m_fElapsed += DeltaSeconds;
    // Time gathers until the current step's wait is over; then the step acts and the next one
    // begins.
    if (m_fElapsed < m_fWait)
        return;
    if (!GConsoleWnd || !GConsoleWnd->GetPlayerSelfPawn())
    {
        Stop();
        return;
    }
    ProcessState();
    // RequestTeleport may have stopped the tour, and NextState would move it out of TourIdle
    // again.
    if (IsActive())
        NextState();
}

void NCBldCmdAutomaticTeleport::Start()
{
    // A tour without locations does not start.
    if (LocationCount() == 0)
    {
        Stop();
        return;
    }
    m_nIndex = 0;
    // From TourIdle, NextState takes its counting branch and not the one for a finished location.
    m_nStep = TourIdle;
    SetActive(1);
    NextState();
}

void NCBldCmdAutomaticTeleport::Stop()
{
    m_nStep = TourIdle;
    SetActive(0);
}

void NCBldCmdAutomaticTeleport::NextState()
{
    m_fElapsed = 0.f;
    // After a location is done, the step stays TourAdvancing if the player already stands at the
    // next one, so that one is passed over too. Otherwise a teleport becomes due.
    if (m_nStep == TourAdvancing)
    {
        // Where the player already stands (x and y) is skipped.
        APawn* Pawn = GConsoleWnd ? GConsoleWnd->GetPlayerSelfPawn() : nullptr;
        const FVector Target = GetTeleportLocation();
        if (!Pawn || std::fabs(Pawn->Location.X - Target.X) > TourNearlyZero ||
            std::fabs(Pawn->Location.Y - Target.Y) > TourNearlyZero)
            m_nStep = TourTeleportDue;
    }
    else
        ++m_nStep;
    if (m_nStep == TourTeleportDue || m_nStep == TourAdvancing)
        m_fWait = TourShortWait;
    else if (m_nStep == TourWaiting)
        m_fWait = TourTeleportWait;
}

void NCBldCmdAutomaticTeleport::ProcessState()
{
    if (m_nStep == TourTeleportDue)
        RequestTeleport();
    else if (m_nStep == TourAdvancing)
        CompleteTeleport();
}

void NCBldCmdAutomaticTeleport::RequestTeleport()
{
    if (m_nIndex >= LocationCount())
    {
        Stop();
        return;
    }
    const FVector Location = GetTeleportLocation();
    // The casts drop the fraction: 1234.9 is sent as 1234.
    const FString Command = FString::Printf(TEXT("teleport %d %d %d"), static_cast<INT>(Location.X),
                                            static_cast<INT>(Location.Y), static_cast<INT>(Location.Z));
    QvParamStack Request;
    Request.PushBack(Command);
    GConsoleWnd->RequestBuilderCommand(Request);
    QvParamStack Shown;
    Shown.PushBack(static_cast<SQWORD>(0));
    Shown.PushBack(static_cast<SQWORD>(0));
    Shown.PushBack(TEXT("Autotel"));
    Shown.PushBack(Command);
    GConsoleWnd->DisplayChatMsg2(Shown);
}

void NCBldCmdAutomaticTeleport::CompleteTeleport()
{
    const INT Count = LocationCount();
    // The index wraps, so the tour repeats until stopped: with three locations it runs 0, 1, 2, 0.
    // The test avoids dividing by zero.
    m_nIndex = Count > 0 ? (m_nIndex + 1) % Count : 0;
}

INT NCBldCmdAutomaticTeleport::LocationCount() const
{
    return m_nSource == TourCustom ? m_CustomLocations.Num() : (GQvGameData ? GQvGameData->TeleportLocations.Num() : 0);
}

FVector NCBldCmdAutomaticTeleport::GetTeleportLocation() const
{
    // Missing game data counts as no locations, so this check also protects the GQvGameData access
    // below.
    if (m_nIndex < 0 || m_nIndex >= LocationCount())
        return FVector();
    return m_nSource == TourCustom ? m_CustomLocations[m_nIndex] : GQvGameData->TeleportLocations[m_nIndex].Location;
}
