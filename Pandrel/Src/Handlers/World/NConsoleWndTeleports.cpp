// The console's teleport and airship receivers: the loading state shown while the player is
// teleported, the forwarders of the teleport bookmarks, the airship's state, altitude and
// teleport list for the airship windows, the airship teleport request, and the player's
// weapon-sheathing settings.
#include "Console/NConsoleWnd.h"
#include "GameData/NCUserBookMarkManager.h"
#include "GameEngine.h"
#include "Handlers/NCReceiverRegistry.h"
#include "Handlers/WorldEventIDs.h"
#include "Loader/XMLUIManager.h"
#include "NetworkHandler.h"
#include "SheathingData.h"
#include "UserRecord.h"
#include "Window/NCParam.h"
#include "Window/UIEvent.h"
#include "Window/UIEventIDs.h"

namespace
{
// The age limit the loading screen shows while the player is teleported.
constexpr INT TeleportServerAgeLimit = 2;
// The vehicle move kind of an airship teleport.
constexpr INT AirShipTeleportMoveKind = 4;
}

// Puts the UI into LoadingState and remembers the state it came from, for EndTeleportLoading to
// restore. The two calls belong in pairs: a second begin without an end would remember
// LoadingState itself. The age limit is sent first, so it is known before the loading state
// appears.
void NConsoleWnd::BeginTeleportLoading()
{
    guard(NConsoleWnd::BeginTeleportLoading);
    NCParam Param;
    Param.AddParam(TEXT("ServerAgeLimit"), TeleportServerAgeLimit);
    XMLUIManager::GetObj()->ExecuteUIEvent(ServerAgeLimitEvent, Param.GetText());
    // Must come before SetUIState, or the name saved would be that of the loading state.
    m_StateManager.SavedStateName = GetUIState();
    SetUIState(TEXT("LoadingState"), 0);
    unguard;
}

// Goes back to the state saved by BeginTeleportLoading. The saved name is not cleared here, so
// this relies on a begin having come before it.
void NConsoleWnd::EndTeleportLoading()
{
    guard(NConsoleWnd::EndTeleportLoading);
    // A copy: the state change may touch the saved name.
    const FString Saved = m_StateManager.SavedStateName;
    SetUIState(Saved, 0);
    unguard;
}

void NConsoleWnd::ShowBookMark()
{
    guard(NConsoleWnd::ShowBookMark);
    NCUserBookMarkManager::GetObj()->HandleBookMarkList();
    unguard;
}

// The three bookmark methods that take or give slot data hold nothing themselves; the bookmark
// manager is the only owner of the slots.
void NConsoleWnd::InitializeBookMarkInfo(INT SlotCount, INT UsedSlotCount)
{
    guard(NConsoleWnd::InitializeBookMarkInfo);
    NCUserBookMarkManager::GetObj()->initialize(SlotCount, UsedSlotCount);
    unguard;
}

void NConsoleWnd::AddBookMarkSlot(INT Slot, const FVector& Position, const FString& Title, INT IconID,
                                  const FString& IconName)
{
    guard(NConsoleWnd::AddBookMarkSlot);
    NCUserBookMarkManager::GetObj()->addBookMarkSlot(Slot, Position, Title, IconID, IconName);
    unguard;
}

FVector NConsoleWnd::GetBookMarkPos(INT Slot)
{
    return NCUserBookMarkManager::GetObj()->getBookMarkPos(Slot);
}

void NConsoleWnd::OnAirShipUpdate(INT VehicleID)
{
    guard(NConsoleWnd::OnAirShipUpdate);
    // A replay raises no airship events, and an id of 0 or less names no vehicle to report.
    if (GQvReplayMode || VehicleID <= 0)
        return;
    NCParam Param;
    Param.AddParam(TEXT("VehicleID"), VehicleID);
    ExecuteUIEvent(AirShipUpdateEvent, Param.GetText());
    unguard;
}

// Tells the windows which airship it concerns, who steers it and whether that is the player, as
// given by bDriver.
void NConsoleWnd::OnAirShipState(INT VehicleID, INT bDriver)
{
    guard(NConsoleWnd::OnAirShipState);
    if (GQvReplayMode)
        return;
    NCParam Param;
    Param.AddParam(TEXT("VehicleID"), VehicleID);
    // DriverID is left out when the vehicle is not known, so a handler of this event must cope
    // with the key being absent.
    if (const FQvVehicleData* Vehicle = GetVehicleData(VehicleID))
        Param.AddParam(TEXT("DriverID"), Vehicle->DriverID);
    Param.AddParam(TEXT("IsDriver"), bDriver);
    ExecuteUIEvent(AirShipStateEvent, Param.GetText());
    unguard;
}

// Only the height is passed on. The receiver still reads X and Y, because the message carries a
// whole position and Z comes last.
void NConsoleWnd::OnAirShipAltitude(const FVector& Position)
{
    guard(NConsoleWnd::OnAirShipAltitude);
    if (GQvReplayMode)
        return;
    NCParam Param;
    Param.AddParam(TEXT("Z"), Position.Z);
    ExecuteUIEvent(AirShipAltitudeEvent, Param.GetText());
    unguard;
}

// The header names the airport; each further line one teleport with its fuel and destination.
void NConsoleWnd::OnExAirShipTeleportList(INT bHeader, INT A, INT B, INT C, INT D, INT E)
{
    guard(NConsoleWnd::OnExAirShipTeleportList);
    NCParam Param;
    // The same parameters serve two kinds of line. In a header A is the airport and B to E are
    // ignored; the return keeps a header from being sent as a teleport too.
    if (bHeader)
    {
        Param.AddParam(TEXT("AirportID"), A);
        ExecuteUIEvent(AirShipTeleportHeaderEvent, Param.GetText());
        return;
    }
    // For a teleport line, A is its id, B the fuel and C, D, E the destination. A call with 0, 7,
    // 50, 100, 200, 300 sends ID 7, FuelConsume 50 and the point 100, 200, 300. Each line is its
    // own event, so the window gathers the list.
    Param.AddParam(TEXT("ID"), A);
    Param.AddParam(TEXT("FuelConsume"), B);
    Param.AddParam(TEXT("X"), C);
    Param.AddParam(TEXT("Y"), D);
    Param.AddParam(TEXT("Z"), E);
    ExecuteUIEvent(AirShipTeleportEvent, Param.GetText());
    unguard;
}

namespace
{
// Writes one weapon side into Param. The side's name goes in front of each key, which lets both
// sides share one text without clashing.
void AddSheathing(NCParam& Param, const TCHAR* Side, const FQvSheathingEntry& Entry)
{
    // Joins side and name: "Left" with "BoneName" gives "LeftBoneName". Renaming a part here
    // changes the keys that the window has to look up.
    const auto Key = [Side](const TCHAR* Name) { return FString::Printf(TEXT("%s%s"), Side, Name); };
    Param.AddParam(Key(TEXT("BoneName")), Entry.BoneName);
    Param.AddParam(Key(TEXT("RotationPitch")), Entry.Rotation.Pitch);
    Param.AddParam(Key(TEXT("RotationYaw")), Entry.Rotation.Yaw);
    Param.AddParam(Key(TEXT("RotationRoll")), Entry.Rotation.Roll);
    Param.AddParam(Key(TEXT("OffsetX")), Entry.Offset.X);
    Param.AddParam(Key(TEXT("OffsetY")), Entry.Offset.Y);
    Param.AddParam(Key(TEXT("OffsetZ")), Entry.Offset.Z);
    Param.AddParam(Key(TEXT("MantleOffsetX")), Entry.MantleOffset.X);
    Param.AddParam(Key(TEXT("MantleOffsetY")), Entry.MantleOffset.Y);
    Param.AddParam(Key(TEXT("MantleOffsetZ")), Entry.MantleOffset.Z);
    // Only the lowest bit of Flags is sent, as 0 or 1: flags of 3 give 1, flags of 2 give 0.
    Param.AddParam(Key(TEXT("HideSheathing")), static_cast<INT>(Entry.Flags & 1));
}
}

// Sends both sides in a single event, so the window never has to show one side's new settings
// beside the other's old ones.
void NConsoleWnd::SendToSheathingMgrUI(const FQvSheathingEntry& Left, const FQvSheathingEntry& Right)
{
    guard(NConsoleWnd::SendToSheathingMgrUI);
    NCParam Param;
    AddSheathing(Param, TEXT("Left"), Left);
    AddSheathing(Param, TEXT("Right"), Right);
    XMLUIManager::GetObj()->ExecuteUIEvent(SheathingSettingsEvent, Param.GetText());
    unguard;
}

namespace
{
// Reads one value per statement, which fixes the order X, Y, Z. Passed as arguments of a single
// call, the reads could run in any order and swap the axes. Validity is left for the caller to
// check.
FVector ReadPosition(NCReceiverValues& Values)
{
    FVector Position;
    Position.X = static_cast<FLOAT>(Values.ReadInt());
    Position.Y = static_cast<FLOAT>(Values.ReadInt());
    Position.Z = static_cast<FLOAT>(Values.ReadInt());
    return Position;
}

// Positions come as three whole numbers.
const UBOOL TeleportReceiversRegistered = [] {
    // Runs during static initialisation, as the constant's initialiser. Methods with plain
    // arguments go through ArgsReceiver; the two that take an FVector have entries written by
    // hand, since one position is spread over three values of the stack.
    for (const FReceiverEntry& Entry : {
             ArgsReceiver<&NConsoleWnd::BeginTeleportLoading>(TEXT("BeginTeleportLoading")),
             ArgsReceiver<&NConsoleWnd::EndTeleportLoading>(TEXT("EndTeleportLoading")),
             ArgsReceiver<&NConsoleWnd::ShowBookMark>(TEXT("ShowBookMark")),
             ArgsReceiver<&NConsoleWnd::InitializeBookMarkInfo>(TEXT("InitializeBookMarkInfo")),
             FReceiverEntry{TEXT("AddBookMarkSlot"), TEXT("iiiitit"),
                            [](NConsoleWnd& Console, QvParamStack& Stack, const TCHAR* Name) {
                                // The reads must follow the signature "iiiitit" exactly: slot, X,
                                // Y, Z, title, icon id, icon name. A change to one needs the same
                                // change to the other.
                                NCReceiverValues Values(Stack, Name);
                                const INT Slot = Values.ReadInt();
                                const FVector Position = ReadPosition(Values);
                                const FString Title = Values.ReadText();
                                const INT IconID = Values.ReadInt();
                                const FString IconName = Values.ReadText();
                                // One test after all the reads is enough: a message that fails it
                                // adds no slot, so no half-read bookmark is stored.
                                if (Values.IsValid())
                                    Console.AddBookMarkSlot(Slot, Position, Title, IconID, IconName);
                            }},
             ArgsReceiver<&NConsoleWnd::OnAirShipUpdate>(TEXT("OnAirShipUpdate")),
             ArgsReceiver<&NConsoleWnd::OnAirShipState>(TEXT("OnAirShipState")),
             FReceiverEntry{TEXT("OnAirShipAltitude"), TEXT("iii"),
                            [](NConsoleWnd& Console, QvParamStack& Stack, const TCHAR* Name) {
                                NCReceiverValues Values(Stack, Name);
                                const FVector Position = ReadPosition(Values);
                                if (Values.IsValid())
                                    Console.OnAirShipAltitude(Position);
                            }},
             ArgsReceiver<&NConsoleWnd::OnExAirShipTeleportList>(TEXT("OnExAirShipTeleportList")),
         })
        NCReceiverRegistry::Register(Entry);
    return 1;
}();
}

// Asks the server to send the airship to the teleport with this id. It works only while the
// player's own pawn is a vehicle; otherwise nothing is sent and the caller is not told.
void NConsoleWnd::RequestExAirShipTeleport(INT TeleportID)
{
    guard(NConsoleWnd::RequestExAirShipTeleport);
    // The vehicle moves from where it is, as the network object's vehicle move with the vehicle
    // both as the vehicle and as the pawn that moves.
    const APawn* Vehicle = GetPlayerController() ? GetPlayerSelfPawn() : nullptr;
    UGameEngine* Engine = GetEngine();
    if (!Engine || !Vehicle || !Vehicle->bVehicleClass)
        return;
    const FString VehicleText = appItoa(Vehicle->ObjectID);
    // %g drops trailing zeros, so a vehicle at 1500.5, -200.0, 64.0 is written as
    // (1500.5,-200,64).
    const FString Location =
        FString::Printf(TEXT("(%g,%g,%g)"), Vehicle->Location.X, Vehicle->Location.Y, Vehicle->Location.Z);
    // The arguments are matched by position: vehicle, two places, moving pawn, 0, move kind,
    // teleport id. Both places are the present location, so the destination is told by TeleportID
    // alone.
    Engine->GetNetworkHandler()->RequestWithTexts(TEXT("RequestVehicleMove"),
                                                  {VehicleText, Location, Location, VehicleText, appItoa(0),
                                                   appItoa(AirShipTeleportMoveKind), appItoa(TeleportID)});
    unguard;
}
