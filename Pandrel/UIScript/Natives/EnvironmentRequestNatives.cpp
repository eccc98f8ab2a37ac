// The sky, post-effect and weather natives of UUIScript. They carry request names but send nothing
// to the server: the sky natives set the engine's sun and atmosphere and the time of day, the
// post-effect natives pass their values to the console's post-effect requests, and the weather
// natives read their parameters and change nothing.
#include "Binding/EnvironmentTime.h"
#include "Binding/RequestNative.h"
#include "Binding/UIScript.h"
#include "SceneManager.h"


// Applies visual settings from script straight to engine objects or to the console. The sky
// natives share a helper that reads one float and hands it to a small setter working on the scene
// manager. The post-effect natives either let the request helper read a few simple values or,
// where vectors are involved, read them one by one and test for the console themselves. The
// weather natives consume their parameter and stop. Throughout, parameters are finished before
// anything is changed, and the values are passed on without range checks.
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestNatureRenderBlendingRate)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestNatureRenderDir)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestNatureRenderIntensity)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestNatureRenderMie)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestNatureRenderRayleigh)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestNatureRenderTurbidity)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestNatureRenderTime)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestSetPostEffect)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestSetColorGradingEffect)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestSetHSVConversionEffect)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestSetRGBConversionEffect)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestSetYCbCrConversionEffect)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestSetColorGradingVal)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestSetHSVVal)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestSetYCbCrVal)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestSetRGBVal)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestSetRainEmitterParticleNum)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestSetRainMeshScale)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestSetRainSpeed)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestSetRainWeight)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestSetSnowEmitterParticleNum)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestSetSnowMeshScale)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestSetSnowSpeed)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestSetSnowWeight)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestSetWeatherEffect)

namespace
{
// Reads one float, finishes and hands it to Set.
template <typename TSet>
void SetSkyValue(FFrame& Stack, TSet&& Set)
{
    // The value is taken and the parameter list closed before Set runs, so a setter may return
    // early, as the time of day does, without leaving the script frame half read.
    const FLOAT Value = ReadParam<FLOAT>(Stack);
    FinishParams(Stack);
    Set(*CSceneManager::GetObj(), Value);
}

// Reads a vector given as three float parameters.
FVector ReadVector(FFrame& Stack)
{
    // The components are read in separate statements because each read moves the script frame
    // forward: parameters 1, 2, 3 become X=1, Y=2, Z=3. Written as arguments of one call, the
    // reads would have no guaranteed order in C++. FinishParams is left to the caller, since more
    // parameters may follow.
    FVector Vector;
    Vector.X = ReadParam<FLOAT>(Stack);
    Vector.Y = ReadParam<FLOAT>(Stack);
    Vector.Z = ReadParam<FLOAT>(Stack);
    return Vector;
}

// The values of an HSV or YCbCr setting: a float, an int, two vectors and a float.
struct FConversionValues
{
    // The members stand in the order in which the script passes them. The numbers start at zero;
    // the two vectors have no initialiser here and get their values from ReadConversionValues.
    FLOAT First = 0.f;
    INT Kind = 0;
    FVector A;
    FVector B;
    FLOAT Value = 0.f;
};

FConversionValues ReadConversionValues(FFrame& Stack)
{
    // Consumes nine script parameters in all: a float, an int, three floats for A, three for B and
    // a last float. The order of these statements is the parameter order, so moving one would
    // shift every value after it.
    FConversionValues Values;
    Values.First = ReadParam<FLOAT>(Stack);
    Values.Kind = ReadParam<INT>(Stack);
    Values.A = ReadVector(Stack);
    Values.B = ReadVector(Stack);
    Values.Value = ReadParam<FLOAT>(Stack);
    // Closes the list on behalf of the callers, which must not call FinishParams again.
    FinishParams(Stack);
    return Values;
}

// A weather native: reads its one parameter of type T and changes nothing.
template <typename T>
void IgnoreWeatherValue(FFrame& Stack)
{
    // The value is dropped, but the read is still needed to step the script frame past the
    // parameter. T has to match the type declared in script, which is why the particle counts use
    // INT and the scales, speeds and weights FLOAT.
    ReadParam<T>(Stack);
    FinishParams(Stack);
}
}

void UUIScript::execRequestNatureRenderBlendingRate(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestNatureRenderBlendingRate);
    // The one sky setting stored directly in a field of the scene manager; the others go through
    // its sun or atmosphere object.
    SetSkyValue(Stack, [](CSceneManager& Scene, FLOAT Value) { Scene.BlendingRate = Value; });
    unguard;
}

void UUIScript::execRequestNatureRenderDir(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestNatureRenderDir);
    // The setter reaches the atmosphere through the scene manager on each call, so no pointer to
    // it is held between calls.
    SetSkyValue(Stack, [](CSceneManager& Scene, FLOAT Value) {
        Scene.GetAtmosphere()->SetDirectionalityFactor(Value);
    });
    unguard;
}

void UUIScript::execRequestNatureRenderIntensity(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestNatureRenderIntensity);
    SetSkyValue(Stack, [](CSceneManager& Scene, FLOAT Value) { Scene.GetSun()->SetIntensity(Value); });
    unguard;
}

void UUIScript::execRequestNatureRenderMie(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestNatureRenderMie);
    SetSkyValue(Stack, [](CSceneManager& Scene, FLOAT Value) { Scene.GetAtmosphere()->SetMieFactor(Value); });
    unguard;
}

void UUIScript::execRequestNatureRenderRayleigh(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestNatureRenderRayleigh);
    SetSkyValue(Stack, [](CSceneManager& Scene, FLOAT Value) { Scene.GetAtmosphere()->SetRayFactor(Value); });
    unguard;
}

void UUIScript::execRequestNatureRenderTurbidity(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestNatureRenderTurbidity);
    SetSkyValue(Stack, [](CSceneManager& Scene, FLOAT Value) { Scene.GetAtmosphere()->SetTurbidity(Value); });
    unguard;
}

void UUIScript::execRequestNatureRenderTime(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestNatureRenderTime);
    SetSkyValue(Stack, [](CSceneManager& Scene, FLOAT Hours) {
        // The sun is moved before the engine is looked up, so its position changes even when there
        // is no console, engine or environment to take the new time.
        Scene.GetSun()->SetPosition(Hours);
        // Each step of this chain tolerates a missing link before it, so one test of Environment
        // covers all three. Past that test Engine is known to be non-null too, which the last call
        // relies on.
        UGameEngine* Engine = GConsoleWnd ? GConsoleWnd->GetEngine() : nullptr;
        UGameEngine::FEnvManager* Environment = Engine ? Engine->GetEnvManager() : nullptr;
        // This return leaves only the lambda; the native itself still runs on to its unguard.
        if (!Environment)
            return;
        // The same hour goes to the sun and to the environment, which keeps the two in step. The
        // time is set and both time states are zeroed before the engine goes over the master
        // level, so that pass sees the new values.
        SetEnvironmentTime(*Environment, Hours);
        Environment->TimeStates[0] = 0;
        Environment->TimeStates[1] = 0;
        Engine->IterateMasterLevel();
    });
    unguard;
}

void UUIScript::execRequestSetPostEffect(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestSetPostEffect);
    // Both ints are handed over in script order, with the effect number first; neither is checked
    // here against a known set of effects.
    RunConsoleRequest<INT, INT>(Stack, [](NConsoleWnd& Console, INT Effect, INT Value) {
        Console.RequestSetPostEffect(Effect, Value);
    });
    unguard;
}

void UUIScript::execRequestSetColorGradingEffect(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestSetColorGradingEffect);
    RunConsoleRequest<INT>(Stack, [](NConsoleWnd& Console, INT Value) { Console.RequestSetColorGradingEffect(Value); });
    unguard;
}

void UUIScript::execRequestSetHSVConversionEffect(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestSetHSVConversionEffect);
    // The switch is passed as an int, not reduced to true or false, so values other than 0 and 1
    // also reach the console. The RGB and YCbCr switches below do the same.
    RunConsoleRequest<INT>(Stack, [](NConsoleWnd& Console, INT Value) {
        Console.RequestSetHSVConversionEffect(Value);
    });
    unguard;
}

void UUIScript::execRequestSetRGBConversionEffect(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestSetRGBConversionEffect);
    RunConsoleRequest<INT>(Stack, [](NConsoleWnd& Console, INT Value) {
        Console.RequestSetRGBConversionEffect(Value);
    });
    unguard;
}

void UUIScript::execRequestSetYCbCrConversionEffect(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestSetYCbCrConversionEffect);
    RunConsoleRequest<INT>(Stack, [](NConsoleWnd& Console, INT Value) {
        Console.RequestSetYCbCrConversionEffect(Value);
    });
    unguard;
}

void UUIScript::execRequestSetColorGradingVal(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestSetColorGradingVal);
    // The type list gives the script's parameter order, and the lambda's parameters must follow
    // it: an int, two strings, then a float.
    RunConsoleRequest<INT, FString, FString, FLOAT>(
        Stack, [](NConsoleWnd& Console, INT Kind, const FString& First, const FString& Second, FLOAT Value) {
            Console.RequestSetColorGradingVal(Kind, First, Second, Value);
        });
    unguard;
}

void UUIScript::execRequestSetHSVVal(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestSetHSVVal);
    // All nine values are read before the console is tested, so a missing console drops the
    // setting but not the parameters. The YCbCr native works the same way and differs only in the
    // console function it calls.
    const FConversionValues Values = ReadConversionValues(Stack);
    if (GConsoleWnd)
        GConsoleWnd->RequestSetHSVVal(Values.First, Values.Kind, Values.A, Values.B, Values.Value);
    unguard;
}

void UUIScript::execRequestSetYCbCrVal(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestSetYCbCrVal);
    const FConversionValues Values = ReadConversionValues(Stack);
    if (GConsoleWnd)
        GConsoleWnd->RequestSetYCbCrVal(Values.First, Values.Kind, Values.A, Values.B, Values.Value);
    unguard;
}

void UUIScript::execRequestSetRGBVal(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestSetRGBVal);
    // Read by hand because this setting has no leading float: it takes eight parameters where
    // ReadConversionValues takes nine, and using that helper would read the int as a float and
    // shift the rest.
    const INT Kind = ReadParam<INT>(Stack);
    const FVector A = ReadVector(Stack);
    const FVector B = ReadVector(Stack);
    const FLOAT Value = ReadParam<FLOAT>(Stack);
    FinishParams(Stack);
    if (GConsoleWnd)
        GConsoleWnd->RequestSetRGBVal(Kind, A, B, Value);
    unguard;
}

void UUIScript::execRequestSetRainEmitterParticleNum(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestSetRainEmitterParticleNum);
    // The native stays callable from script with its declared parameter, but the number has no
    // effect; the same holds for the other rain and snow natives and the weather switch below.
    IgnoreWeatherValue<INT>(Stack);
    unguard;
}

void UUIScript::execRequestSetRainMeshScale(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestSetRainMeshScale);
    IgnoreWeatherValue<FLOAT>(Stack);
    unguard;
}

void UUIScript::execRequestSetRainSpeed(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestSetRainSpeed);
    IgnoreWeatherValue<FLOAT>(Stack);
    unguard;
}

void UUIScript::execRequestSetRainWeight(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestSetRainWeight);
    IgnoreWeatherValue<FLOAT>(Stack);
    unguard;
}

void UUIScript::execRequestSetSnowEmitterParticleNum(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestSetSnowEmitterParticleNum);
    IgnoreWeatherValue<INT>(Stack);
    unguard;
}

void UUIScript::execRequestSetSnowMeshScale(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestSetSnowMeshScale);
    IgnoreWeatherValue<FLOAT>(Stack);
    unguard;
}

void UUIScript::execRequestSetSnowSpeed(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestSetSnowSpeed);
    IgnoreWeatherValue<FLOAT>(Stack);
    unguard;
}

void UUIScript::execRequestSetSnowWeight(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestSetSnowWeight);
    IgnoreWeatherValue<FLOAT>(Stack);
    unguard;
}

void UUIScript::execRequestSetWeatherEffect(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestSetWeatherEffect);
    IgnoreWeatherValue<INT>(Stack);
    unguard;
}
