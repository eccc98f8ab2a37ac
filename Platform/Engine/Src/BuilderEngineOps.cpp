#include "BuilderEngineOps.h"

#include "UserRecord.h"

#include <map>

namespace
{
struct FBuilderEngineState
{
    TArray<FString> Calls;
    TArray<INT> UsingCrests;
    std::map<const ULevel*, FBeautyShopCameraSettings> BeautyShopCameras;
    TArray<FQvTeleportLocationData> TeleportLocations;
};

FBuilderEngineState& BuilderEngineState()
{
    static FBuilderEngineState State;
    return State;
}
}

TArray<FString>& BuilderEngineCalls()
{
    return BuilderEngineState().Calls;
}

void appResetBuilderEngineOps()
{
    BuilderEngineState() = FBuilderEngineState();
}

UBOOL appStaticExec(const TCHAR* Command, FOutputDevice&)
{
    BuilderEngineCalls().AddItem(FString(TEXT("StaticExec ")) + (Command ? Command : TEXT("")));
    return 1;
}

void appCloseServerConnection(UGameEngine&, INT Reason)
{
    BuilderEngineCalls().AddItem(FString::Printf(TEXT("CloseServerConnection %d"), Reason));
}

void appUseNewFace(User& Record, UBOOL bUse, INT Face)
{
    BuilderEngineCalls().AddItem(FString::Printf(TEXT("UseNewFace %d %d %d"), Record.ID, bUse ? 1 : 0, Face));
}

void appStopAllSounds(UAudioSubsystem&, FLOAT FadeSeconds)
{
    BuilderEngineCalls().AddItem(FString::Printf(TEXT("StopAllSounds %g"), FadeSeconds));
}

void appStopAllVoices(UAudioSubsystem&, FLOAT FadeSeconds)
{
    BuilderEngineCalls().AddItem(FString::Printf(TEXT("StopAllVoices %g"), FadeSeconds));
}

void appStopAll(UAudioSubsystem&, INT Flag)
{
    BuilderEngineCalls().AddItem(FString::Printf(TEXT("StopAll %d"), Flag));
}

void appGetUsingCrestList(UNetworkHandler&, TArray<INT>& Out)
{
    BuilderEngineCalls().AddItem(TEXT("GetUsingCrestList"));
    Out = BuilderEngineState().UsingCrests;
}

TArray<INT>& UsingCrestList()
{
    return BuilderEngineState().UsingCrests;
}

FBeautyShopCameraSettings& appBeautyShopCameraSettings(ULevel& Level)
{
    return BuilderEngineState().BeautyShopCameras[&Level];
}

TArray<FQvTeleportLocationData>& TeleportLocationList()
{
    return BuilderEngineState().TeleportLocations;
}
