// USSAOAPI through the call builder: every value lands unchanged in its field of the engine's
// configuration object, and a second call overwrites the first.
#include "ClassNatives.h"
#include "QvConfiguration.h"
#include "Binding/SSAOAPI.h"

#include <gtest/gtest.h>

namespace
{
using SSAONatives = TClassNatives<USSAOAPI>;
using FSSAO = QvConfiguration::FSSAO;
}

// Two tables drive the test: each row names a native and the field it must write, so a new native
// needs only a new row.
TEST(SSAOAPITest, EveryValueIsStoredUnchangedInItsField)
{
    const struct
    {
        const TCHAR* Native;
        FLOAT FSSAO::*Field;
    } FloatCases[] = {
        {TEXT("SSAO_Strength"), &FSSAO::Strength},
        {TEXT("SSAO_MaxIntensity"), &FSSAO::MaxIntensity},
        {TEXT("SSAO_FadeFront"), &FSSAO::FadeFront},
        {TEXT("SSAO_DepthDifference"), &FSSAO::DepthDifference},
        {TEXT("SSAO_NoiseScale"), &FSSAO::NoiseScale},
        {TEXT("SSAO_SampleDistance"), &FSSAO::SampleDistance},
        {TEXT("SSAO_BlurIntensity"), &FSSAO::BlurIntensity},
        {TEXT("SSAO_BlurDepthDifference"), &FSSAO::BlurDepthDifference},
        {TEXT("SSAO_BlurNormalDifference"), &FSSAO::BlurNormalDifference},
    };
    for (const auto& Case : FloatCases)
    {
        // Zero comes last on purpose: the field holds -0.75 by then, so a native that ignored zero
        // would be caught. 2.5 and -0.75 lie outside 0 to 1, so clamping would show too, and all
        // three values are exact in binary, which lets EXPECT_EQ compare floats.
        for (FLOAT Value : {2.5f, -0.75f, 0.f})
        {
            SSAONatives::Run(Case.Native, [=](FScriptCall& Call) { Call.Float(Value); });
            EXPECT_EQ(QvConfiguration::GetObj()->SSAO.*Case.Field, Value) << Utf8(Case.Native);
        }
    }
    const struct
    {
        const TCHAR* Native;
        INT FSSAO::*Field;
    } IntCases[] = {{TEXT("SSAO_Level"), &FSSAO::Level}, {TEXT("SSAO_Blend"), &FSSAO::Blend}};
    for (const auto& Case : IntCases)
    {
        for (INT Value : {3, -1, 0})
        {
            SSAONatives::Run(Case.Native, [=](FScriptCall& Call) { Call.Int(Value); });
            EXPECT_EQ(QvConfiguration::GetObj()->SSAO.*Case.Field, Value) << Utf8(Case.Native);
        }
    }
    // Only its own field changes.
    SSAONatives::Run(TEXT("SSAO_Level"), [](FScriptCall& Call) { Call.Int(4); });
    // Level still has to read 4 after this; a native that wrote into the wrong field would leave 9
    // there.
    SSAONatives::Run(TEXT("SSAO_Blend"), [](FScriptCall& Call) { Call.Int(9); });
    EXPECT_EQ(QvConfiguration::GetObj()->SSAO.Level, 4);
    // The configuration object is shared through GetObj, so it is dropped here to keep the 4 and
    // the 9 out of later tests.
    QvConfiguration::DestroyObj();
}
