// The natives of USSAOAPI: each stores its value in the ambient-occlusion block of the engine's
// configuration object.
#include "Binding/SSAOAPI.h"

#include "QvConfiguration.h"
#include "Binding/ScriptNative.h"

// Lets the script set the ambient-occlusion values one at a time. Each native names a field of the
// configuration's SSAO block by member pointer, and StoreSSAOValue does the reading and storing
// for all of them. The values are stored as the script gives them, with no range test, and nothing
// here reports back or applies them.
IMPLEMENT_SCRIPT_CLASS(USSAOAPI)

IMPLEMENT_SCRIPT_NATIVE(USSAOAPI, SSAO_Blend)
IMPLEMENT_SCRIPT_NATIVE(USSAOAPI, SSAO_BlurDepthDifference)
IMPLEMENT_SCRIPT_NATIVE(USSAOAPI, SSAO_BlurIntensity)
IMPLEMENT_SCRIPT_NATIVE(USSAOAPI, SSAO_BlurNormalDifference)
IMPLEMENT_SCRIPT_NATIVE(USSAOAPI, SSAO_DepthDifference)
IMPLEMENT_SCRIPT_NATIVE(USSAOAPI, SSAO_FadeFront)
IMPLEMENT_SCRIPT_NATIVE(USSAOAPI, SSAO_Level)
IMPLEMENT_SCRIPT_NATIVE(USSAOAPI, SSAO_MaxIntensity)
IMPLEMENT_SCRIPT_NATIVE(USSAOAPI, SSAO_NoiseScale)
IMPLEMENT_SCRIPT_NATIVE(USSAOAPI, SSAO_SampleDistance)
IMPLEMENT_SCRIPT_NATIVE(USSAOAPI, SSAO_Strength)

namespace
{
// Reads the one value, finishes, and stores it in its field of the configuration object.
template <typename T>
void StoreSSAOValue(FFrame& Stack, T QvConfiguration::FSSAO::*Field)
{
    // T is both the type read from the script and the type of the field. As the callers spell it
    // out, naming a field of another type fails to compile instead of converting the value
    // silently.
    const T Value = ReadParam<T>(Stack);
    FinishParams(Stack);
    // The configuration object has to exist by the time a script calls these natives, since its
    // pointer is used at once.
    QvConfiguration::GetObj()->SSAO.*Field = Value;
}
}

void USSAOAPI::execSSAO_Level(FFrame& Stack, void* const)
{
    guard(USSAOAPI::execSSAO_Level);
    // Level and Blend are the two whole-number settings; the natives below read a FLOAT.
    StoreSSAOValue<INT>(Stack, &QvConfiguration::FSSAO::Level);
    unguard;
}

void USSAOAPI::execSSAO_Blend(FFrame& Stack, void* const)
{
    guard(USSAOAPI::execSSAO_Blend);
    StoreSSAOValue<INT>(Stack, &QvConfiguration::FSSAO::Blend);
    unguard;
}

void USSAOAPI::execSSAO_Strength(FFrame& Stack, void* const)
{
    guard(USSAOAPI::execSSAO_Strength);
    StoreSSAOValue<FLOAT>(Stack, &QvConfiguration::FSSAO::Strength);
    unguard;
}

void USSAOAPI::execSSAO_MaxIntensity(FFrame& Stack, void* const)
{
    guard(USSAOAPI::execSSAO_MaxIntensity);
    StoreSSAOValue<FLOAT>(Stack, &QvConfiguration::FSSAO::MaxIntensity);
    unguard;
}

void USSAOAPI::execSSAO_FadeFront(FFrame& Stack, void* const)
{
    guard(USSAOAPI::execSSAO_FadeFront);
    StoreSSAOValue<FLOAT>(Stack, &QvConfiguration::FSSAO::FadeFront);
    unguard;
}

void USSAOAPI::execSSAO_DepthDifference(FFrame& Stack, void* const)
{
    guard(USSAOAPI::execSSAO_DepthDifference);
    // This is a separate field from BlurDepthDifference, which has its own native below; setting
    // one leaves the other as it was.
    StoreSSAOValue<FLOAT>(Stack, &QvConfiguration::FSSAO::DepthDifference);
    unguard;
}

void USSAOAPI::execSSAO_NoiseScale(FFrame& Stack, void* const)
{
    guard(USSAOAPI::execSSAO_NoiseScale);
    StoreSSAOValue<FLOAT>(Stack, &QvConfiguration::FSSAO::NoiseScale);
    unguard;
}

void USSAOAPI::execSSAO_SampleDistance(FFrame& Stack, void* const)
{
    guard(USSAOAPI::execSSAO_SampleDistance);
    StoreSSAOValue<FLOAT>(Stack, &QvConfiguration::FSSAO::SampleDistance);
    unguard;
}

void USSAOAPI::execSSAO_BlurIntensity(FFrame& Stack, void* const)
{
    guard(USSAOAPI::execSSAO_BlurIntensity);
    StoreSSAOValue<FLOAT>(Stack, &QvConfiguration::FSSAO::BlurIntensity);
    unguard;
}

void USSAOAPI::execSSAO_BlurDepthDifference(FFrame& Stack, void* const)
{
    guard(USSAOAPI::execSSAO_BlurDepthDifference);
    StoreSSAOValue<FLOAT>(Stack, &QvConfiguration::FSSAO::BlurDepthDifference);
    unguard;
}

void USSAOAPI::execSSAO_BlurNormalDifference(FFrame& Stack, void* const)
{
    guard(USSAOAPI::execSSAO_BlurNormalDifference);
    StoreSSAOValue<FLOAT>(Stack, &QvConfiguration::FSSAO::BlurNormalDifference);
    unguard;
}
