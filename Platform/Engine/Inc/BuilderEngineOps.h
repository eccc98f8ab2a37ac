// The engine operations that the client's builder commands call and nothing else does: the
// engine's command interpreter, closing the game server connection, a character's new face,
// stopping every sound of a kind, the clans whose crests are in use, the beauty shop's camera
// settings and the game data's teleport locations. The stand-in keeps each call as a line
// (BuilderEngineCalls); appResetBuilderEngineOps empties the lines and the values a test set.
#pragma once

#include "Array.h"
#include "CoreRecords.h"
#include "CoreTypes.h"
#include "Log.h"
#include "String.h"

class UAudioSubsystem;
class UGameEngine;
class ULevel;
class UNetworkHandler;
class User;

// The calls in order: "StaticExec OBJ GARBAGE", "CloseServerConnection 2", "UseNewFace <user
// id> 1 5", "StopAllSounds 0.5", "StopAllVoices 0",
// "StopAll 0", "GetUsingCrestList".
CORE_API TArray<FString>& BuilderEngineCalls();
CORE_API void appResetBuilderEngineOps();

// The engine's command interpreter (UObject::StaticExec); runs nothing here. 1.
CORE_API UBOOL appStaticExec(const TCHAR* Command, FOutputDevice& Ar);
// Closes the engine's connection to the game server for the reason.
CORE_API void appCloseServerConnection(UGameEngine& Engine, INT Reason);
// The character shows the face of that number (bUse) or its own again (User::UseNewFace).
CORE_API void appUseNewFace(User& Record, UBOOL bUse, INT Face);

// The audio subsystem's stops of all sounds, all voices or everything, with the fade-out time
// (all music stops through UAudioSubsystem::StopAllMusic).
CORE_API void appStopAllSounds(UAudioSubsystem& Audio, FLOAT FadeSeconds);
CORE_API void appStopAllVoices(UAudioSubsystem& Audio, FLOAT FadeSeconds);
CORE_API void appStopAll(UAudioSubsystem& Audio, INT Flag);

// The network's list of the clans whose crests are in use, as a test sets it (UsingCrestList).
CORE_API void appGetUsingCrestList(UNetworkHandler& Network, TArray<INT>& Out);
CORE_API TArray<INT>& UsingCrestList();

// The beauty shop's camera settings held by a level's game information.
struct FBeautyShopCameraSettings
{
    FLOAT DampingFactor = 0.f;
    FLOAT VDR = 0.f;
    FLOAT WheelRatio = 0.f;
};
CORE_API FBeautyShopCameraSettings& appBeautyShopCameraSettings(ULevel& Level);

// A place of the world that testers' tours visit; the game data's list, in its order.
struct FQvTeleportLocationData
{
    FVector Location;
};
CORE_API TArray<FQvTeleportLocationData>& TeleportLocationList();
