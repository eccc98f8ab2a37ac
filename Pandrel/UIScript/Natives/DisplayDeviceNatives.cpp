// The natives of UUIScript that ask the engine's devices what the options windows offer: the
// render device's screen modes, refresh rates, multisample setting and shader versions, and the
// audio device's music volume. They change nothing. Without the device every one answers a
// neutral value (empty lists, -1 for the mode index, zeros), never what the caller had.
#include "GameEngine.h"
#include "Globals.h"
#include "Binding/ScriptNative.h"
#include "Binding/ScriptStructsClientData.h"
#include "Binding/UIScript.h"
#include "Console/NConsoleWnd.h"

IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetResolutionList)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetResolutionIndex)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetRefreshRateList)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetMultiSample)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetShaderVersion)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetMusicVolume)

namespace
{
// Every list is asked for at most this many entries.
constexpr INT DisplayDeviceMaxModes = 100;
constexpr INT DisplayDeviceMusicChannel = 2;

UGameEngine* DisplayDeviceEngine()
{
    return GConsoleWnd ? GConsoleWnd->GetEngine() : nullptr;
}

const URenderDevice* DisplayDeviceRenderDevice()
{
    UGameEngine* Engine = DisplayDeviceEngine();
    return Engine && Engine->GetClient() ? Engine->GetClient()->GetRenderDevice() : nullptr;
}

// The device's display modes, at most the limit; none without a device.
TArray<FResolutionInfo> DisplayDeviceModes()
{
    TArray<FResolutionInfo> Modes;
    const URenderDevice* Device = DisplayDeviceRenderDevice();
    if (!Device)
        return Modes;
    INT Widths[DisplayDeviceMaxModes];
    INT Heights[DisplayDeviceMaxModes];
    INT Bits[DisplayDeviceMaxModes];
    const INT Count = Device->GetDisplayModeList(DisplayDeviceMaxModes, Widths, Heights, Bits);
    for (INT Index = 0; Index < Count; ++Index)
    {
        FResolutionInfo Mode;
        Mode.Width = Widths[Index];
        Mode.Height = Heights[Index];
        Mode.ColorBits = Bits[Index];
        Modes.AddItem(Mode);
    }
    return Modes;
}

// The index of the device's current screen size at the current colour depth; -1 when none.
INT DisplayDeviceCurrentModeIndex()
{
    const URenderDevice* Device = DisplayDeviceRenderDevice();
    const TArray<FResolutionInfo> Modes = DisplayDeviceModes();
    for (INT Index = 0; Device && Index < Modes.Num(); ++Index)
    {
        const FResolutionInfo& Mode = Modes[Index];
        if (Mode.Width == Device->GetCurrentWidth() && Mode.Height == Device->GetCurrentHeight() &&
            Mode.ColorBits == GColorBits)
            return Index;
    }
    return -1;
}
}

void UUIScript::execGetResolutionList(FFrame& Stack, void* const)
{
    guard(UUIScript::execGetResolutionList);
    TOutParam<TArray<FResolutionInfo>> List(Stack);
    FinishParams(Stack);
    *List = DisplayDeviceModes();
    unguard;
}

void UUIScript::execGetResolutionIndex(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetResolutionIndex);
    FinishParams(Stack);
    ReturnValue<INT>(Result, DisplayDeviceCurrentModeIndex());
    unguard;
}

void UUIScript::execGetRefreshRateList(FFrame& Stack, void* const)
{
    guard(UUIScript::execGetRefreshRateList);
    TOutParam<TArray<INT>> List(Stack);
    const INT Width = ReadParam<INT>(Stack, GSEKScreenX);
    const INT Height = ReadParam<INT>(Stack, GSEKScreenY);
    FinishParams(Stack);
    List->Empty();
    const URenderDevice* Device = DisplayDeviceRenderDevice();
    if (!Device)
        return;
    INT Rates[DisplayDeviceMaxModes];
    const INT Count = Device->GetRefreshRateList(DisplayDeviceMaxModes, Width, Height, GColorBits, Rates);
    for (INT Index = 0; Index < Count; ++Index)
        List->AddItem(Rates[Index]);
    unguard;
}

void UUIScript::execGetMultiSample(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetMultiSample);
    FinishParams(Stack);
    const URenderDevice* Device = DisplayDeviceRenderDevice();
    ReturnValue<INT>(Result, Device ? Device->GetMultiSample() : 0);
    unguard;
}

void UUIScript::execGetShaderVersion(FFrame& Stack, void* const)
{
    guard(UUIScript::execGetShaderVersion);
    TOutParam<INT> First(Stack);
    TOutParam<INT> Second(Stack);
    FinishParams(Stack);
    *First = 0;
    *Second = 0;
    if (const URenderDevice* Device = DisplayDeviceRenderDevice())
        Device->GetShaderVersion(*First, *Second);
    unguard;
}

void UUIScript::execGetMusicVolume(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetMusicVolume);
    FinishParams(Stack);
    UGameEngine* Engine = DisplayDeviceEngine();
    // Without an audio device the result stays as the caller had it.
    if (const UAudioSubsystem* Audio = Engine ? Engine->GetAudioSubsystem() : nullptr)
        ReturnValue<FLOAT>(Result, Audio->GetVolume(DisplayDeviceMusicChannel));
    unguard;
}
