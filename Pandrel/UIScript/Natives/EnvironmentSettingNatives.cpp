// The environment, post-effect and sound natives of UUIScript: lighting switches, test colours,
// the time of day, the client's test gamma, the tone mapping and motion blur, and the sound
// volumes, passed to the engine with their values unchanged. Nothing is stored in the module.
#include "GameEngine.h"
#include "PostEffEnvManager.h"
#include "Binding/EnvironmentTime.h"
#include "Binding/ScriptNative.h"
#include "Binding/UIScript.h"
#include "Console/NConsoleWnd.h"

// Carries script calls about lighting, post effects and sound to the engine objects that act on
// them. A native reads its parameters in order, calls FinishParams, then looks up its target. The
// environment manager, audio device and client are reached through the console window and its
// engine, and a missing link there turns the call into a no-op. Tone mapping and motion blur go
// straight to the post-effect manager. The setters that take one value of the manager come from a
// macro, the rest are written out.
IMPLEMENT_SCRIPT_NATIVE(UUIScript, SetEnableActorAmbient)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, SetEnableBspAmbient)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, SetEnableGodRay)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, SetEnableHsvActorLight)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, SetEnableHsvStaticMeshLight)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, SetEnableHsvTerrainLight)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, SetEnableLightMapIntensity)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, SetEnableSkyBoxColor)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, SetEnableSkyBspAmbient)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, SetEnableStaticMeshAmbient)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, SetEnableTerrainAmbient)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, SetTestActorAmbientColor)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, SetTestBspAmbientColor)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, SetTestHsvActorLightColor)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, SetTestHsvStaticMeshLightColor)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, SetTestHsvTerrainLightColor)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, SetTestSkyBoxColor)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, SetTestSkyBspAmbientColor)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, SetTestStaticMeshAmbientColor)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, SetTestTerrainAmbientColor)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, SetTestBeastLightMapIntensity)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, SetTestGodRayOption)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, SetEnvTime)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, SetEnableGammaSetting)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, SetTestGammaSetting)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, SetHDRRenderVal)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, SetMotionBlurAlpha)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, SetMotionBlurUse)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, SetAmbientVolume)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, SetEffectVolume)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, SetMusicVolume)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, SetSystemVoiceVolume)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, SetNpcVoiceVolume)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, SetSoundVolume)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, TutorialVoiceOn)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, TutorialVoiceOff)

namespace
{
using FEnvManager = UGameEngine::FEnvManager;

// The motion blur's alpha when it is switched on and off.
constexpr BYTE EnvironmentMotionBlurOnAlpha = 50;
// Off is the full byte value 255, not 0, so switching the blur off means writing the higher of the
// two alphas.
constexpr BYTE EnvironmentMotionBlurOffAlpha = 255;

// The engine is looked up again on each call rather than kept, so a native that runs before the
// console window exists simply finds null. The three helpers below build on this one and pass that
// null on.
UGameEngine* EnvironmentEngine()
{
    return GConsoleWnd ? GConsoleWnd->GetEngine() : nullptr;
}

// Null when the console, the engine or the manager itself is absent, so one test by the caller
// covers all three cases.
FEnvManager* EnvironmentManager()
{
    UGameEngine* Engine = EnvironmentEngine();
    return Engine ? Engine->GetEnvManager() : nullptr;
}

// Null also when the engine runs without an audio subsystem; the volume and tutorial voice natives
// then do nothing.
UAudioSubsystem* EnvironmentAudio()
{
    UGameEngine* Engine = EnvironmentEngine();
    return Engine ? Engine->GetAudioSubsystem() : nullptr;
}

// Used by the two gamma natives, whose settings live on the client and not on the environment
// manager.
UClient* EnvironmentClient()
{
    UGameEngine* Engine = EnvironmentEngine();
    return Engine ? Engine->GetClient() : nullptr;
}

// Reads one value of type T, finishes, and hands it to the environment manager's setter.
template <typename T>
void EnvironmentSet(FFrame& Stack, void (FEnvManager::*Set)(T))
{
    const T Value = ReadParam<T>(Stack);
    // The parameters are finished before the manager is looked up, so the script's call is
    // consumed in full even when there is nothing to set.
    FinishParams(Stack);
    if (FEnvManager* Environment = EnvironmentManager())
        (Environment->*Set)(Value);
}

// Reads the volume, finishes, and sets the channel's volume when there is an audio device.
void EnvironmentSetVolume(FFrame& Stack, INT Channel)
{
    // The volume is passed on as read, with no clamping to a range here.
    const FLOAT Volume = ReadParam<FLOAT>(Stack);
    FinishParams(Stack);
    if (UAudioSubsystem* Audio = EnvironmentAudio())
        Audio->SetVolume(Channel, Volume);
}
}

// Name serves twice, for the exec method and for the manager's setter, so the two must be spelled
// alike. Type must be exactly the setter's parameter type, because a pointer to a member function
// does not convert to one with another parameter. ENVIRONMENT_SETTER(SetEnableGodRay, UBOOL), for
// example, defines execSetEnableGodRay, which reads a UBOOL and calls FEnvManager::SetEnableGodRay
// with it.
#define ENVIRONMENT_SETTER(Name, Type)                           \
    void UUIScript::exec##Name(FFrame& Stack, void* const)       \
    {                                                            \
        guard(UUIScript::exec##Name);                            \
        EnvironmentSet<Type>(Stack, &FEnvManager::Name);         \
        unguard;                                                 \
    }

// A new switch or colour needs a line here and an IMPLEMENT_SCRIPT_NATIVE line above; the macro
// supplies only the method body.
ENVIRONMENT_SETTER(SetEnableActorAmbient, UBOOL)
ENVIRONMENT_SETTER(SetEnableBspAmbient, UBOOL)
ENVIRONMENT_SETTER(SetEnableGodRay, UBOOL)
ENVIRONMENT_SETTER(SetEnableHsvActorLight, UBOOL)
ENVIRONMENT_SETTER(SetEnableHsvStaticMeshLight, UBOOL)
ENVIRONMENT_SETTER(SetEnableHsvTerrainLight, UBOOL)
ENVIRONMENT_SETTER(SetEnableLightMapIntensity, UBOOL)
ENVIRONMENT_SETTER(SetEnableSkyBoxColor, UBOOL)
ENVIRONMENT_SETTER(SetEnableSkyBspAmbient, UBOOL)
ENVIRONMENT_SETTER(SetEnableStaticMeshAmbient, UBOOL)
ENVIRONMENT_SETTER(SetEnableTerrainAmbient, UBOOL)
ENVIRONMENT_SETTER(SetTestActorAmbientColor, FColor)
ENVIRONMENT_SETTER(SetTestBspAmbientColor, FColor)
ENVIRONMENT_SETTER(SetTestHsvActorLightColor, FColor)
ENVIRONMENT_SETTER(SetTestHsvStaticMeshLightColor, FColor)
ENVIRONMENT_SETTER(SetTestHsvTerrainLightColor, FColor)
ENVIRONMENT_SETTER(SetTestSkyBoxColor, FColor)
ENVIRONMENT_SETTER(SetTestSkyBspAmbientColor, FColor)
ENVIRONMENT_SETTER(SetTestStaticMeshAmbientColor, FColor)
ENVIRONMENT_SETTER(SetTestTerrainAmbientColor, FColor)

#undef ENVIRONMENT_SETTER

void UUIScript::execSetTestBeastLightMapIntensity(FFrame& Stack, void* const)
{
    guard(UUIScript::execSetTestBeastLightMapIntensity);
    // Each value gets its own local because C++ leaves the evaluation order of call arguments
    // open: two ReadParam calls written inside the setter call could swap the values.
    const FLOAT First = ReadParam<FLOAT>(Stack);
    const FLOAT Second = ReadParam<FLOAT>(Stack);
    FinishParams(Stack);
    if (FEnvManager* Environment = EnvironmentManager())
        Environment->SetTestBeastLightMapIntensity(First, Second);
    unguard;
}

void UUIScript::execSetTestGodRayOption(FFrame& Stack, void* const)
{
    guard(UUIScript::execSetTestGodRayOption);
    // Read one statement at a time, which fixes the order in which the three values leave the
    // script stack.
    const FLOAT First = ReadParam<FLOAT>(Stack);
    const FLOAT Second = ReadParam<FLOAT>(Stack);
    const FLOAT Third = ReadParam<FLOAT>(Stack);
    FinishParams(Stack);
    if (FEnvManager* Environment = EnvironmentManager())
        Environment->SetTestGodRayOption(First, Second, Third);
    unguard;
}

// Goes through the shared SetEnvironmentTime instead of a setter of the manager. That function
// takes the manager by reference, so the null test has to come first.
void UUIScript::execSetEnvTime(FFrame& Stack, void* const)
{
    guard(UUIScript::execSetEnvTime);
    const FLOAT Hours = ReadParam<FLOAT>(Stack);
    FinishParams(Stack);
    if (FEnvManager* Environment = EnvironmentManager())
        SetEnvironmentTime(*Environment, Hours);
    unguard;
}

// Hands only the switch to the client. ApplyGamma is not called here, unlike in
// execSetTestGammaSetting.
void UUIScript::execSetEnableGammaSetting(FFrame& Stack, void* const)
{
    guard(UUIScript::execSetEnableGammaSetting);
    const UBOOL bOn = ReadParam<UBOOL>(Stack);
    FinishParams(Stack);
    if (UClient* Client = EnvironmentClient())
        Client->SetTestGamma(bOn);
    unguard;
}

void UUIScript::execSetTestGammaSetting(FFrame& Stack, void* const)
{
    guard(UUIScript::execSetTestGammaSetting);
    const FLOAT First = ReadParam<FLOAT>(Stack);
    const FLOAT Second = ReadParam<FLOAT>(Stack);
    const FLOAT Third = ReadParam<FLOAT>(Stack);
    FinishParams(Stack);
    if (UClient* Client = EnvironmentClient())
    {
        // The values are stored on the client before the device is told to apply them: ApplyGamma
        // takes no arguments, so in the other order it would run ahead of the new values.
        Client->SetTestGammaSetting(First, Second, Third);
        Client->GetRenderDevice()->ApplyGamma();
    }
    unguard;
}

void UUIScript::execSetHDRRenderVal(FFrame& Stack, void* const)
{
    guard(UUIScript::execSetHDRRenderVal);
    FLOAT Values[4];
    // The loop fills the array in script order, so Values[0] is the first parameter and Values[3]
    // the fourth.
    for (FLOAT& Value : Values)
        Value = ReadParam<FLOAT>(Stack);
    FinishParams(Stack);
    // The post-effect manager is reached through its own GetObj, so this native and the two motion
    // blur ones do not depend on the console window.
    UPostEffEnvManager::GetObj()->SetHDRRenderVal(Values[0], Values[1], Values[2], Values[3]);
    unguard;
}

void UUIScript::execSetMotionBlurAlpha(FFrame& Stack, void* const)
{
    guard(UUIScript::execSetMotionBlurAlpha);
    // A BYTE parameter already limits the alpha to 0 to 255, so no range check is needed.
    const BYTE Alpha = ReadParam<BYTE>(Stack);
    FinishParams(Stack);
    UPostEffEnvManager::GetObj()->SetMotionBlurAlpha(Alpha, 0.f);
    unguard;
}

void UUIScript::execSetMotionBlurUse(FFrame& Stack, void* const)
{
    guard(UUIScript::execSetMotionBlurUse);
    const UBOOL bOn = ReadParam<UBOOL>(Stack);
    FinishParams(Stack);
    // Writes the same alpha as execSetMotionBlurAlpha and so replaces a value set there. After an
    // alpha of 120, switching off writes 255 and switching on again writes 50; the 120 is not
    // restored.
    UPostEffEnvManager::GetObj()->SetMotionBlurAlpha(bOn ? EnvironmentMotionBlurOnAlpha : EnvironmentMotionBlurOffAlpha, 0.f);
    unguard;
}

void UUIScript::execSetAmbientVolume(FFrame& Stack, void* const)
{
    guard(UUIScript::execSetAmbientVolume);
    // The channel number is the only thing that tells the six volume natives apart. They use 0 to
    // 5, one each, and the numbers must agree with the audio subsystem's own channels.
    EnvironmentSetVolume(Stack, 0);
    unguard;
}

void UUIScript::execSetEffectVolume(FFrame& Stack, void* const)
{
    guard(UUIScript::execSetEffectVolume);
    EnvironmentSetVolume(Stack, 1);
    unguard;
}

void UUIScript::execSetMusicVolume(FFrame& Stack, void* const)
{
    guard(UUIScript::execSetMusicVolume);
    EnvironmentSetVolume(Stack, 2);
    unguard;
}

void UUIScript::execSetSystemVoiceVolume(FFrame& Stack, void* const)
{
    guard(UUIScript::execSetSystemVoiceVolume);
    EnvironmentSetVolume(Stack, 3);
    unguard;
}

void UUIScript::execSetNpcVoiceVolume(FFrame& Stack, void* const)
{
    guard(UUIScript::execSetNpcVoiceVolume);
    EnvironmentSetVolume(Stack, 4);
    unguard;
}

void UUIScript::execSetSoundVolume(FFrame& Stack, void* const)
{
    guard(UUIScript::execSetSoundVolume);
    // Sets channel 5 alone; the other five channels are not written from here.
    EnvironmentSetVolume(Stack, 5);
    unguard;
}

void UUIScript::execTutorialVoiceOn(FFrame& Stack, void* const)
{
    guard(UUIScript::execTutorialVoiceOn);
    // A native without parameters still has to finish its call before it does its work.
    FinishParams(Stack);
    if (UAudioSubsystem* Audio = EnvironmentAudio())
        Audio->TutorialVoiceOn();
    unguard;
}

void UUIScript::execTutorialVoiceOff(FFrame& Stack, void* const)
{
    guard(UUIScript::execTutorialVoiceOff);
    FinishParams(Stack);
    if (UAudioSubsystem* Audio = EnvironmentAudio())
        Audio->TutorialVoiceOff();
    unguard;
}
