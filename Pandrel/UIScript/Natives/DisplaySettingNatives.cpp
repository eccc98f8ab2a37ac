// The display and game setting natives of UUIScript: host settings the engine reads when it
// renders or plays, written at once, some with the engine operation that shows the change, and the
// movie and replay recorders. Nothing is stored in "Option.ini" (the option setters do that).
#include "DisplayGlobals.h"
#include "GameEngine.h"
#include "Globals.h"
#include "OptionGlobals.h"
#include "QvConfiguration.h"
#include "UserHardWareInformation.h"
#include "VideoRecoder.h"
#include "Binding/ScriptNative.h"
#include "Binding/UIScript.h"
#include "Console/NConsoleWnd.h"

#include <algorithm>

// Applies display, game and recorder settings from script. Many natives only store one value in a
// global or a configuration field through DisplayWriteSetting, and the change shows when the
// engine next reads it. DisplayApplyLevel adds a range test, and DisplayUseEngine passes the value
// to the engine. Resolution and HDR level are left in QvUserHardWareInformation with a changed
// flag, while gamma and texture detail are applied to the render device at once. Engine and device
// are looked up on every call and may be missing, so each use is tested.
IMPLEMENT_SCRIPT_NATIVE(UUIScript, SetAntialiasing)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, SetBackgroundEffect)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, SetEnableGammaCorrection)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, SetFixedDefaultCamera)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, SetIgnoreFriendInviting)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, SetIgnorePartyInviting)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, SetModelingDetail)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, SetMotionDetail)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, SetReflectionEffect)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, SetShaderWaterEffect)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, SetShadow)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, SetRenderCharacterCount)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, SetWeatherEffect)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, ShowEnableTrackerBox)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, ShowExampleAnimation)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, ShowVirtualWindowBackground)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, SetDOF)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, SetDepthBufferShadow)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, SetEnableWindowDefaultGamma)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, SetTextureDetail)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, SetHDR)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, SetResolution)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, SetEffectDetail)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, SetQvShader)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, SetUseHDRRenderEffect)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, SetMovieCaptureHighQuality)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, SetMovieCaptureLowQuality)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, SetMovieCaptureResolution)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, ToggleReplayRec)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, SwitchSingleMeshMode)

namespace
{
// Bounds for the number of rendered characters. Values outside them are moved to the nearer bound,
// not refused as DisplayApplyLevel does with levels.
constexpr INT DisplayMinRenderCharacters = 10;
constexpr INT DisplayMaxRenderCharacters = 10000;
// The highest level accepted, so 0 to 5 gives six valid levels.
constexpr INT DisplayMaxHDRLevel = 5;
// Both shader versions must be 3.0 or more for the engine's shaders.
constexpr INT DisplayMinShaderVersion = 30;

// Reads the one value (a bool reads as an int), finishes, and writes Convert's value into Target.
template <typename TTarget, typename TConvert>
void DisplayWriteSetting(FFrame& Stack, TTarget& Target, TConvert&& Convert)
{
    // Target was already bound by the caller at this point, so an object that holds the setting is
    // fetched before the parameter is read.
    const INT Value = ReadParam<INT>(Stack);
    FinishParams(Stack);
    // Convert sees the full INT and the cast to the setting's own type comes last. A limit set in
    // Convert therefore works on the script's value and not on a narrowed one.
    Target = static_cast<TTarget>(Convert(Value));
}

// The form without a conversion stores what script passed, with no range test. Use it only where
// every value the script can send is acceptable to the reader of the setting.
template <typename TTarget>
void DisplayWriteSetting(FFrame& Stack, TTarget& Target)
{
    DisplayWriteSetting(Stack, Target, [](INT Value) { return Value; });
}

// Reads the one value and finishes; Apply runs with it only for a value of 0 to Max.
template <typename TApply>
void DisplayApplyLevel(FFrame& Stack, INT Max, TApply&& Apply)
{
    const INT Level = ReadParam<INT>(Stack);
    FinishParams(Stack);
    // Both ends are included. With Max 2 the levels 0, 1 and 2 are applied, while -1 and 3 are
    // dropped without a message and the old setting stays.
    if (Level >= 0 && Level <= Max)
        Apply(Level);
}

UGameEngine* DisplayEngine()
{
    // Null before the console window exists, so the callers test the result.
    return GConsoleWnd ? GConsoleWnd->GetEngine() : nullptr;
}

URenderDevice* DisplayRenderDevice()
{
    UGameEngine* Engine = DisplayEngine();
    // Any missing link of console, engine, client or device gives null. One test on the result
    // therefore covers them all.
    return Engine && Engine->GetClient() ? Engine->GetClient()->GetRenderDevice() : nullptr;
}

// The weather levels of the options, in the engine's order: 1 and 3 are swapped, 2 stands for
// every value the options do not name.
INT DisplayWeatherLevel(INT Level)
{
    switch (Level)
    {
    case 0: return 0;
    case 1: return 3;
    case 3: return 1;
    // This also takes 2 itself, which is why that level has no case of its own. A value such as 7
    // or -1 ends as 2 too, so the stored level is within 0 to 3 for any input.
    default: return 2;
    }
}

// Reads one value and finishes, then runs Use on the console's engine when there is one.
template <typename TValue, typename TUse>
void DisplayUseEngine(FFrame& Stack, TUse&& Use)
{
    // TValue can't be deduced from the arguments and has to be named at the call, as in
    // DisplayUseEngine<INT>. It must match the type declared in script, because it decides how the
    // parameter is read.
    const TValue Value = ReadParam<TValue>(Stack);
    FinishParams(Stack);
    if (UGameEngine* Engine = DisplayEngine())
        Use(*Engine, Value);
}
}

void UUIScript::execSetAntialiasing(FFrame& Stack, void* const)
{
    guard(UUIScript::execSetAntialiasing);
    // Only the global is set; the render device is not told from here.
    DisplayApplyLevel(Stack, 2, [](INT Level) { GQvAntialiasing = Level; });
    unguard;
}

void UUIScript::execSetBackgroundEffect(FFrame& Stack, void* const)
{
    guard(UUIScript::execSetBackgroundEffect);
    DisplayWriteSetting(Stack, GQvRenderDeco);
    unguard;
}

void UUIScript::execSetEnableGammaCorrection(FFrame& Stack, void* const)
{
    guard(UUIScript::execSetEnableGammaCorrection);
    DisplayWriteSetting(Stack, GGammaCorrection);
    unguard;
}

void UUIScript::execSetFixedDefaultCamera(FFrame& Stack, void* const)
{
    guard(UUIScript::execSetFixedDefaultCamera);
    DisplayWriteSetting(Stack, GIsFixedDefaultCamera);
    unguard;
}

void UUIScript::execSetIgnoreFriendInviting(FFrame& Stack, void* const)
{
    guard(UUIScript::execSetIgnoreFriendInviting);
    DisplayWriteSetting(Stack, GIgnoreFriend);
    unguard;
}

void UUIScript::execSetIgnorePartyInviting(FFrame& Stack, void* const)
{
    guard(UUIScript::execSetIgnorePartyInviting);
    DisplayWriteSetting(Stack, GIgnorePartyInviting);
    unguard;
}

void UUIScript::execSetModelingDetail(FFrame& Stack, void* const)
{
    guard(UUIScript::execSetModelingDetail);
    // The script's number is stored without being inverted or limited, so its meaning is that of
    // the global and not of a detail level that grows with quality.
    DisplayWriteSetting(Stack, GQvUseReducePawnLOD);
    unguard;
}

void UUIScript::execSetMotionDetail(FFrame& Stack, void* const)
{
    guard(UUIScript::execSetMotionDetail);
    DisplayWriteSetting(Stack, GQvUseSkipAnim);
    unguard;
}

void UUIScript::execSetReflectionEffect(FFrame& Stack, void* const)
{
    guard(UUIScript::execSetReflectionEffect);
    // The value is kept as a number and not reduced to on or off, so different effect types stay
    // distinct.
    DisplayWriteSetting(Stack, GIsQvWaterEffectType);
    unguard;
}

void UUIScript::execSetShaderWaterEffect(FFrame& Stack, void* const)
{
    guard(UUIScript::execSetShaderWaterEffect);
    DisplayWriteSetting(Stack, GQvShaderWater);
    unguard;
}

void UUIScript::execSetShadow(FFrame& Stack, void* const)
{
    guard(UUIScript::execSetShadow);
    DisplayWriteSetting(Stack, GIsQvProjector);
    unguard;
}

void UUIScript::execSetRenderCharacterCount(FFrame& Stack, void* const)
{
    guard(UUIScript::execSetRenderCharacterCount);
    // For example, 5 is stored as 10, 500 stays 500 and 20000 is stored as 10000.
    DisplayWriteSetting(Stack, GQvRenderActorLimit,
                 [](INT Count) { return std::clamp(Count, DisplayMinRenderCharacters, DisplayMaxRenderCharacters); });
    unguard;
}

void UUIScript::execSetWeatherEffect(FFrame& Stack, void* const)
{
    guard(UUIScript::execSetWeatherEffect);
    // The level is translated on the way in, so the global holds the engine's order: a script
    // value of 1 is stored as 3. Code that compares the global with an option value has to allow
    // for this.
    DisplayWriteSetting(Stack, GQvLevelOfWeather, &DisplayWeatherLevel);
    unguard;
}

void UUIScript::execShowEnableTrackerBox(FFrame& Stack, void* const)
{
    guard(UUIScript::execShowEnableTrackerBox);
    DisplayWriteSetting(Stack, GQvShowEnableTrackerBox);
    unguard;
}

void UUIScript::execShowExampleAnimation(FFrame& Stack, void* const)
{
    guard(UUIScript::execShowExampleAnimation);
    DisplayWriteSetting(Stack, GQvShowExampleAnimation);
    unguard;
}

void UUIScript::execShowVirtualWindowBackground(FFrame& Stack, void* const)
{
    guard(UUIScript::execShowVirtualWindowBackground);
    DisplayWriteSetting(Stack, GQvShowVirtualWindowBackground);
    unguard;
}

void UUIScript::execSetDOF(FFrame& Stack, void* const)
{
    guard(UUIScript::execSetDOF);
    // The target is a field of the shared configuration object and not a global, but it is written
    // by the same helper and just as directly.
    DisplayWriteSetting(Stack, QvConfiguration::GetObj()->DOF);
    unguard;
}

void UUIScript::execSetDepthBufferShadow(FFrame& Stack, void* const)
{
    guard(UUIScript::execSetDepthBufferShadow);
    DisplayWriteSetting(Stack, QvConfiguration::GetObj()->DepthBufferShadow);
    unguard;
}

void UUIScript::execSetEnableWindowDefaultGamma(FFrame& Stack, void* const)
{
    guard(UUIScript::execSetEnableWindowDefaultGamma);
    const UBOOL bDefault = ReadParam<UBOOL>(Stack);
    FinishParams(Stack);
    // The client applies the gamma; without one nothing changes.
    if (URenderDevice* Device = DisplayRenderDevice())
    {
        // ApplyGamma takes no argument, so the new choice must be in the global before the call.
        GDefaultGamma = bDefault;
        Device->ApplyGamma();
    }
    unguard;
}

void UUIScript::execSetTextureDetail(FFrame& Stack, void* const)
{
    guard(UUIScript::execSetTextureDetail);
    DisplayApplyLevel(Stack, 2, [](INT Level) {
        URenderDevice* Device = DisplayRenderDevice();
        // An unchanged level returns early and spares the device an update. Without a device the
        // global keeps its old value, so the same level can still be applied by a later call.
        if (!Device || Level == GQvTextureDetail)
            return;
        // The level is stored first because UpdateTextureDetail is not given it as an argument.
        GQvTextureDetail = Level;
        Device->UpdateTextureDetail();
    });
    unguard;
}

void UUIScript::execSetHDR(FFrame& Stack, void* const)
{
    guard(UUIScript::execSetHDR);
    DisplayApplyLevel(Stack, DisplayMaxHDRLevel, [](INT Level) {
        QvUserHardWareInformation* Hardware = QvUserHardWareInformation::GetObj();
        // Setting the present level again does not raise the flag, but it does not clear one
        // raised earlier either.
        if (Level == Hardware->HDRLevel)
            return;
        // The level is written before the flag, so code that finds the flag set also finds the new
        // level.
        Hardware->HDRLevel = Level;
        Hardware->bHDRChanged = 1;
    });
    unguard;
}

void UUIScript::execSetResolution(FFrame& Stack, void* const)
{
    guard(UUIScript::execSetResolution);
    const INT Width = ReadParam<INT>(Stack);
    const INT Height = ReadParam<INT>(Stack);
    FinishParams(Stack);
    // The size is only recorded as a request; the screen mode does not change during this call. A
    // second call before the request is taken up overwrites the first, so the last size wins.
    QvUserHardWareInformation* Hardware = QvUserHardWareInformation::GetObj();
    Hardware->RequestedWidth = Width;
    Hardware->RequestedHeight = Height;
    // The flag is raised even if the size equals the current one, unlike in the HDR setter, which
    // compares first.
    Hardware->bResolutionChanged = 1;
    unguard;
}

void UUIScript::execSetEffectDetail(FFrame& Stack, void* const)
{
    guard(UUIScript::execSetEffectDetail);
    // No range is tested on this path; the level reaches the engine as script gave it.
    DisplayUseEngine<INT>(Stack, [](UGameEngine& Engine, INT Level) { Engine.SetEffectDetail(Level); });
    unguard;
}

void UUIScript::execSetQvShader(FFrame& Stack, void* const)
{
    guard(UUIScript::execSetQvShader);
    const UBOOL bWanted = ReadParam<UBOOL>(Stack);
    FinishParams(Stack);
    // Stays 0 when script turns the shaders off, a path that needs no render device.
    INT bOn = 0;
    if (bWanted)
    {
        // Turning the shaders on asks the render device; without one nothing changes.
        URenderDevice* Device = DisplayRenderDevice();
        if (!Device)
            return;
        INT First = 0, Second = 0;
        Device->GetShaderVersion(First, Second);
        // Both versions have to reach the minimum: 30 and 30 give 1, while 30 and 20 give 0. In
        // the second case the call below still runs, so asking for shaders on a device that is too
        // old switches them off.
        bOn = First >= DisplayMinShaderVersion && Second >= DisplayMinShaderVersion;
    }
    if (GConsoleWnd)
        GConsoleWnd->SetQvShader(bOn);
    unguard;
}

void UUIScript::execSetUseHDRRenderEffect(FFrame& Stack, void* const)
{
    guard(UUIScript::execSetUseHDRRenderEffect);
    DisplayUseEngine<UBOOL>(Stack, [](UGameEngine& Engine, UBOOL bOn) { Engine.SetUseHDRRenderEffect(bOn); });
    unguard;
}

void UUIScript::execSetMovieCaptureHighQuality(FFrame& Stack, void* const)
{
    guard(UUIScript::execSetMovieCaptureHighQuality);
    FinishParams(Stack);
    // The choice is not remembered here. Without a recorder the call has no effect, and it has to
    // be repeated once one exists.
    if (GQvVideoRecoder)
        GQvVideoRecoder->SetHighQuality();
    unguard;
}

void UUIScript::execSetMovieCaptureLowQuality(FFrame& Stack, void* const)
{
    guard(UUIScript::execSetMovieCaptureLowQuality);
    FinishParams(Stack);
    if (GQvVideoRecoder)
        GQvVideoRecoder->SetLowQuality();
    unguard;
}

void UUIScript::execSetMovieCaptureResolution(FFrame& Stack, void* const)
{
    guard(UUIScript::execSetMovieCaptureResolution);
    const INT Width = ReadParam<INT>(Stack);
    const INT Height = ReadParam<INT>(Stack);
    FinishParams(Stack);
    // Width and height go to the recorder as given; the capture size is independent of the screen
    // size requested by SetResolution.
    if (GQvVideoRecoder)
        GQvVideoRecoder->SetCaptureResolution(Width, Height);
    unguard;
}

void UUIScript::execToggleReplayRec(FFrame& Stack, void* const)
{
    guard(UUIScript::execToggleReplayRec);
    FinishParams(Stack);
    // One engine call serves for both start and stop. Nothing is returned, so script can't learn
    // from this native whether a recording is now running.
    if (UGameEngine* Engine = DisplayEngine())
        Engine->SaveStartStopOnReplay();
    unguard;
}

void UUIScript::execSwitchSingleMeshMode(FFrame& Stack, void* const)
{
    guard(UUIScript::execSwitchSingleMeshMode);
    const UBOOL bOn = ReadParam<UBOOL>(Stack);
    FinishParams(Stack);
    // The switch is read first and the console tested afterwards, so the script frame is in order
    // even when there is no console to tell.
    if (GConsoleWnd)
        GConsoleWnd->OnSwitchSingleMeshMode(bOn);
    unguard;
}
