// The quest target the radar, the minimap and the 3D arrow follow, the rule that aims the arrow
// (at the target, at the gatekeeper who can teleport the player there, or at the target as a far
// teleport destination), and the server's radar, map and observer-mode messages.
#include "Console/NConsoleWnd.h"
#include "GameData.h"
#include "GameData/NCDataManager.h"
#include "Handlers/NCReceiverRegistry.h"
#include "Handlers/WorldEventIDs.h"
#include "Overlays/NCTargetNameManager.h"
#include "Window/NCParam.h"
#include "Window/UIEvent.h"

#include <cfloat>
#include <cmath>

namespace
{
// World units per metre: the arrow's rule measures in metres.
constexpr FLOAT RadarUnitsPerMetre = 25.555555f;
// Beyond this many metres a target in another zone is reached through a gatekeeper.
constexpr FLOAT RadarGatekeeperMetres = 500.f;
// The zones in which a map change keeps the target HP gauges as they are.
constexpr INT RadarGaugeZones[] = {49, 267};
// The chat colours of the arrow's debug line: labels, the result word and the position.
constexpr DWORD RadarDebugLabelColor = 0xFFB09B79;
constexpr DWORD RadarDebugResultColor = 0xFFFFFF00;
constexpr DWORD RadarDebugPositionColor = 0xFF00FFFF;

enum class ERadarArrowAim
{
    Target,
    Gatekeeper,
    Teleport,
};

// The case the rule chose and the debug line that names it.
struct FRadarArrowChoice
{
    ERadarArrowAim Aim = ERadarArrowAim::Target;
    FString DebugLine;
};

FLOAT RadarMetres(const FVector& From, const FVector& To)
{
    const FLOAT DX = To.X - From.X;
    const FLOAT DY = To.Y - From.Y;
    const FLOAT DZ = To.Z - From.Z;
    return std::sqrt(DX * DX + DY * DY + DZ * DZ) / RadarUnitsPerMetre;
}

// The player stands in the gatekeeper's zone (a town): a far target, or one in a zone the
// gatekeeper serves, is reached through him.
FRadarArrowChoice RadarChooseInTown(const FQvNPCTeleporterData& Gate, INT PlayerZone, INT TargetZone, FLOAT A)
{
    if (TargetZone == PlayerZone)
        return {ERadarArrowAim::Target, TEXT("\uB9C8\uC744, \uAC19\uC740 \uC874")};
    const UBOOL bFar = A > RadarGatekeeperMetres;
    if (!bFar && Gate.TeleportZoneIDs.ContainsItem(TargetZone))
        return {ERadarArrowAim::Gatekeeper,
                FString::Printf(TEXT("\uB9C8\uC744, \uB2E4\uB978 \uC874, A=%.1f, teleport_zone_id=%d"), A, TargetZone)};
    return {bFar ? ERadarArrowAim::Gatekeeper : ERadarArrowAim::Target,
            FString::Printf(TEXT("\uB9C8\uC744, \uB2E4\uB978 \uC874, A=%.1fm"), A)};
}

// The player is in the field: a far target with a far gatekeeper is a teleport destination.
FRadarArrowChoice RadarChooseInField(INT PlayerZone, INT TargetZone, FLOAT A, FLOAT B)
{
    if (TargetZone == PlayerZone)
        return {ERadarArrowAim::Target, TEXT("\uD544\uB4DC, \uAC19\uC740 \uC874")};
    const FString Line = FString::Printf(TEXT("\uD544\uB4DC, \uB2E4\uB978 \uC874, A=%.1fm, B=%.1fm"), A, B);
    if (A > RadarGatekeeperMetres && B > RadarGatekeeperMetres)
        return {ERadarArrowAim::Teleport, Line};
    return {A > RadarGatekeeperMetres ? ERadarArrowAim::Gatekeeper : ERadarArrowAim::Target, Line};
}

const TCHAR* RadarAimWord(ERadarArrowAim Aim)
{
    switch (Aim)
    {
    case ERadarArrowAim::Gatekeeper:
        return TEXT("GateKeeper ");
    case ERadarArrowAim::Teleport:
        return TEXT("Teleport ");
    default:
        return TEXT("Target ");
    }
}

NCParam RadarPositionParam(INT X, INT Y, INT Z)
{
    NCParam Param;
    Param.AddParam(TEXT("X"), X);
    Param.AddParam(TEXT("Y"), Y);
    Param.AddParam(TEXT("Z"), Z);
    return Param;
}

// The events of a radar message by kind (mark, delete, clear) for the radar and the minimap.
constexpr INT RadarKindEvents[3] = {RadarMarkEvent, RadarDeleteMarkEvent, RadarClearMarksEvent};
constexpr INT MinimapKindEvents[3] = {MinimapMarkEvent, MinimapDeleteMarkEvent, MinimapClearMarksEvent};
constexpr INT RadarClearKind = 2;
}

INT NConsoleWnd::IsShowTargetInRadar() const
{
    return m_pDataManager ? m_pDataManager->ShowTargetInRadar : 0;
}

INT NConsoleWnd::IsShowArrow() const
{
    return m_pDataManager ? m_pDataManager->ShowArrow : 0;
}

void NConsoleWnd::SetTargetName(const FString& Name)
{
    if (m_pDataManager)
        m_pDataManager->TargetName = Name;
}

FVector NConsoleWnd::GetTargetPos() const
{
    return m_pDataManager ? m_pDataManager->TargetPos : FVector();
}

void NConsoleWnd::SetTargetPos(const FVector& Position)
{
    if (!m_pDataManager)
        return;
    m_pDataManager->TargetPos = Position;
    Set3DArrowTargetPos(Position, 1);
}

INT NConsoleWnd::GetQuestID() const
{
    return m_pDataManager ? m_pDataManager->QuestID : 0;
}

void NConsoleWnd::SetQuestID(INT QuestID)
{
    if (m_pDataManager)
        m_pDataManager->QuestID = QuestID;
}

FVector NConsoleWnd::Get3DArrowTargetPos() const
{
    return m_pDataManager ? m_pDataManager->Arrow3DTargetPos : FVector();
}

INT NConsoleWnd::Get3DArrowTargetType() const
{
    return m_pDataManager ? m_pDataManager->Arrow3DTargetType : 0;
}

void NConsoleWnd::Set3DArrowTargetPos(const FVector& Target, INT)
{
    guard(NConsoleWnd::Set3DArrowTargetPos);
    NCDataManager* Data = m_pDataManager;
    if (!Data || !Data->bQuestOn || !GQvGameData)
        return;
    const FVector Player = GetPlayerPawnPosition();
    const UBOOL bVintrel = GQvServerType == ServerType::ST_VINTREL;
    const FQvNPCTeleporterData* Gate = GQvGameData->GetNearestTeleporter(Player);
    if (!Gate && !bVintrel)
        return;
    const INT PlayerZone = GQvGameData->GetZoneID(Player);
    const INT TargetZone = GQvGameData->GetZoneID(Target);
    const FLOAT A = RadarMetres(Player, Target);
    const FLOAT B = bVintrel ? FLT_MAX : RadarMetres(Player, Gate->Location);

    FRadarArrowChoice Choice;
    if (bVintrel)
        Choice = {ERadarArrowAim::Target, FString::Printf(TEXT("Vintrel server, A=%.1fm,"), A)};
    else if (Gate->ZoneID == PlayerZone)
        Choice = RadarChooseInTown(*Gate, PlayerZone, TargetZone, A);
    else
        Choice = RadarChooseInField(PlayerZone, TargetZone, A, B);
    const UBOOL bDebug = Data->IsShowQuestDebugInfo(1);
    if (bDebug)
        AddSystemMessage(Choice.DebugLine, INDEX_NONE, 2);

    FVector Shown = Target;
    if (Choice.Aim != ERadarArrowAim::Gatekeeper)
    {
        Data->Arrow3DTargetPos = Target;
        Data->Arrow3DTargetType = Choice.Aim == ERadarArrowAim::Target ? 1 : 3;
    }
    else if (Target == FVector())
    {
        // A target without a position: the arrow goes out and keeps where it pointed.
        Shown = Gate->Location;
        Data->ShowArrow = 0;
        Data->Arrow3DTargetType = 0;
    }
    else
    {
        Shown = Data->Arrow3DTargetPos = Gate->Location;
        Data->Arrow3DTargetType = 2;
    }
    if (!bDebug)
        return;
    AddStyledMessage(TEXT("3DArrow : "), 1, RadarDebugLabelColor, 1);
    AddStyledMessage(RadarAimWord(Choice.Aim), 3, RadarDebugResultColor, 1);
    AddStyledMessage(FString::Printf(TEXT("(%.1f, %.1f, %.1f)"), Shown.X, Shown.Y, Shown.Z), 3,
                     RadarDebugPositionColor, 1);
    PrintStyledMessage();
    unguard;
}

void NConsoleWnd::ReceiveShowRadar(INT Kind, INT Where, INT X, INT Y, INT Z)
{
    guard(NConsoleWnd::ReceiveShowRadar);
    if (Kind == 0)
    {
        // The server's mark takes the arrow over until the quest target is switched on again.
        SetShowArrow(1);
        if (m_pDataManager)
        {
            m_pDataManager->bQuestOn = 0;
            m_pDataManager->Arrow3DTargetPos = FVector{static_cast<FLOAT>(X), static_cast<FLOAT>(Y), static_cast<FLOAT>(Z)};
            m_pDataManager->Arrow3DTargetType = 4;
        }
    }
    else if (Kind == RadarClearKind)
        SetShowArrow(0);
    if (Kind < 0 || Kind > RadarClearKind)
        return;
    const FString Text = Kind == RadarClearKind ? FString() : RadarPositionParam(X, Y, Z).GetText();
    if (Where == 0 || Where == 2)
        ExecuteUIEvent(RadarKindEvents[Kind], Text);
    if (Where == 1 || Where == 2)
        ExecuteUIEvent(MinimapKindEvents[Kind], Text);
    unguard;
}

void NConsoleWnd::ReceiveDeleteRadar(INT X, INT Y, INT Z)
{
    guard(NConsoleWnd::ReceiveDeleteRadar);
    ExecuteUIEvent(MinimapDeleteMarkEvent, RadarPositionParam(X, Y, Z).GetText());
    unguard;
}

void NConsoleWnd::ShowMinimap(INT SSQStatus)
{
    guard(NConsoleWnd::ShowMinimap);
    NCParam Param;
    Param.AddParam(TEXT("SSQStatus"), SSQStatus);
    ExecuteUIEvent(ShowMinimapEvent, Param.GetText());
    unguard;
}

void NConsoleWnd::ChangeMap()
{
    guard(NConsoleWnd::ChangeMap);
    ExecuteUIEvent(ChangeMapEvent, FString());
    const INT Zone = GQvGameData ? GQvGameData->GetCurrentZoneID() : 0;
    if (Zone != RadarGaugeZones[0] && Zone != RadarGaugeZones[1])
        NCTargetNameManager::GetObjPtr()->SetShowHpGaugeAll(0);
    unguard;
}

void NConsoleWnd::ReceiveShowTownMapPacket(QvParamStack& Stack)
{
    guard(NConsoleWnd::ReceiveShowTownMapPacket);
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::ReceiveShowTownMapPacket"));
    const FString TownMapName = Values.ReadText();
    const INT UserX = Values.ReadInt();
    const INT UserY = Values.ReadInt();
    if (!Values.IsValid())
        return;
    NCParam Param;
    Param.AddParam(TEXT("TownMapName"), TownMapName);
    Param.AddParam(TEXT("UserPosX"), UserX);
    Param.AddParam(TEXT("UserPosY"), UserY);
    ExecuteUIEvent(ShowTownMapEvent, Param.GetText());
    unguard;
}

void NConsoleWnd::ReceiveObserverModeOnPacket()
{
    guard(NConsoleWnd::ReceiveObserverModeOnPacket);
    // The host's mark flag is kept aside only when a window took the observer mode.
    if (ExecuteUIEvent(ObserverModeOnEvent, FString()))
        SetPrevQvMark(GIsQvMark);
    unguard;
}

void NConsoleWnd::ReceiveObserverModeOffPacket()
{
    guard(NConsoleWnd::ReceiveObserverModeOffPacket);
    if (ExecuteUIEvent(ObserverModeOffEvent, FString()))
        RestorePrevQvMark();
    unguard;
}

namespace
{
const UBOOL RadarReceiversRegistered = [] {
    for (const FReceiverEntry& Entry : {
             ArgsReceiver<&NConsoleWnd::ReceiveShowRadar>(TEXT("ReceiveShowRadar")),
             ArgsReceiver<&NConsoleWnd::ReceiveDeleteRadar>(TEXT("ReceiveDeleteRadar")),
             ArgsReceiver<&NConsoleWnd::ShowMinimap>(TEXT("ShowMinimap")),
             ArgsReceiver<&NConsoleWnd::ChangeMap>(TEXT("ChangeMap")),
             StackReceiver<&NConsoleWnd::ReceiveShowTownMapPacket>(TEXT("ReceiveShowTownMapPacket"), TEXT("tii")),
             ArgsReceiver<&NConsoleWnd::ReceiveObserverModeOnPacket>(TEXT("ReceiveObserverModeOnPacket")),
             ArgsReceiver<&NConsoleWnd::ReceiveObserverModeOffPacket>(TEXT("ReceiveObserverModeOffPacket")),
         })
        NCReceiverRegistry::Register(Entry);
    return 1;
}();
}
