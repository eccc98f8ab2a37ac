// The sky, post-effect and weather natives: the sky and the time of day set on the engine, the
// post-effect values passed on in order, and the weather natives changing nothing.
#include "RequestNativesTest.h"

#include "PostEffEnvManager.h"
#include "SceneManager.h"

#include <limits>

// Runs natives that act on the local engine and reads their effect back from the objects they
// change: the scene manager's sun and atmosphere, the engine's environment clock and call records,
// and the post-effect manager. The network object is read only to show that no request went out.
// The scene and post-effect managers are reached through static accessors, so the fixture destroys
// both after each test.
class EnvironmentRequestNativesTest : public RequestNativesTest
{
protected:
    // Both managers outlive a test unless destroyed, and values such as a blending rate of 0.25 or
    // the recorded Calls would then show up in the next one. They go before the base fixture is
    // torn down.
    void TearDown() override
    {
        CSceneManager::DestroyObj();
        UPostEffEnvManager::DestroyObj();
        RequestNativesTest::TearDown();
    }

    // The values are copied into a vector because the array behind an initializer_list ends with
    // the calling expression, while the returned filler can run later.
    static FArguments Floats(std::initializer_list<FLOAT> Values)
    {
        return [Copy = std::vector<FLOAT>(Values)](FScriptCall& Call) {
            for (const FLOAT Value : Copy)
                Call.Float(Value);
        };
    }
};

TEST_F(EnvironmentRequestNativesTest, TheSkyNativesSetTheSunAndTheAtmosphere)
{
    // Every native gets a different value, so one that wrote to another's field would fail a check
    // below. The values pass through without arithmetic, which is why exact float comparison
    // holds.
    Run(TEXT("RequestNatureRenderBlendingRate"), Floats({0.25f}));
    Run(TEXT("RequestNatureRenderDir"), Floats({0.5f}));
    Run(TEXT("RequestNatureRenderIntensity"), Floats({2.f}));
    Run(TEXT("RequestNatureRenderMie"), Floats({3.f}));
    Run(TEXT("RequestNatureRenderRayleigh"), Floats({4.f}));
    Run(TEXT("RequestNatureRenderTurbidity"), Floats({5.f}));
    CSceneManager& Scene = *CSceneManager::GetObj();
    EXPECT_EQ(Scene.BlendingRate, 0.25f);
    EXPECT_EQ(Scene.GetAtmosphere()->DirectionalityFactor, 0.5f);
    EXPECT_EQ(Scene.GetSun()->Intensity, 2.f);
    EXPECT_EQ(Scene.GetAtmosphere()->MieFactor, 3.f);
    EXPECT_EQ(Scene.GetAtmosphere()->RayFactor, 4.f);
    EXPECT_EQ(Scene.GetAtmosphere()->Turbidity, 5.f);
    EXPECT_EQ(Network().GetRequests().Num(), 0);
}

TEST_F(EnvironmentRequestNativesTest, TheTimeOfDaySetsTheSunAndTheEnvironmentClock)
{
    // Hour is the whole part and Minute the fraction times 60, both truncated: 13.99 gives 13 and
    // 59.4, kept as 59. With the low 8 bits, 300 becomes 300 - 256 = 44, and -1.5 gives -1 and
    // -30, stored as 255 and 226. NaN and infinity have no integer value in C++, and both must
    // come out as 0:00.
    const struct
    {
        FLOAT Hours;
        INT Hour;
        INT Minute;
    } Cases[] = {
        {7.5f, 7, 30},
        {13.99f, 13, 59},
        {24.5f, 24, 30},
        // The bytes keep the low 8 bits of hour and minute.
        {300.f, 44, 0},
        {256.5f, 0, 30},
        {-1.5f, 255, 226},
        {std::numeric_limits<FLOAT>::quiet_NaN(), 0, 0},
        {std::numeric_limits<FLOAT>::infinity(), 0, 0},
    };
    UGameEngine::FEnvManager& Environment = *Engine.GetEnvManager();
    for (const auto& Case : Cases)
    {
        // Set to -1 in every round so that the zeros checked below must come from this call and
        // not from the one before.
        Environment.TimeStates[0] = Environment.TimeStates[1] = -1;
        // The counter keeps growing over the loop, so each round compares with its own starting
        // value: one call must add exactly one iteration.
        const INT Iterations = Engine.MasterLevelIterations;
        Run(TEXT("RequestNatureRenderTime"), Floats({Case.Hours}));
        EXPECT_EQ(Environment.Hour, Case.Hour) << Case.Hours;
        EXPECT_EQ(Environment.Minute, Case.Minute) << Case.Hours;
        EXPECT_EQ(Environment.Second, 0.f);
        EXPECT_EQ(Environment.TimeStates[0], 0);
        EXPECT_EQ(Environment.TimeStates[1], 0);
        EXPECT_EQ(Engine.MasterLevelIterations, Iterations + 1);
    }
    // The last case left infinity behind, so an ordinary time is set again. The sun takes the
    // hours as the undivided float, not as hour and minute.
    Run(TEXT("RequestNatureRenderTime"), Floats({7.5f}));
    EXPECT_EQ(CSceneManager::GetObj()->GetSun()->Position, 7.5f);
}

TEST_F(EnvironmentRequestNativesTest, PostEffectsReachTheEngineInOrder)
{
    Run(TEXT("RequestSetPostEffect"), Ints({3, 1}));
    Run(TEXT("RequestSetColorGradingEffect"), Ints({1}));
    Run(TEXT("RequestSetHSVConversionEffect"), Ints({0}));
    Run(TEXT("RequestSetRGBConversionEffect"), Ints({2}));
    Run(TEXT("RequestSetYCbCrConversionEffect"), Ints({-1}));
    EXPECT_TEXT_EQ(Engine.PostEffectCalls,
                   (TArray<FString>{TEXT("SetPostEffect 3 1"), TEXT("SetColorGradingEffect 1"),
                                    TEXT("SetHSVConversionEffect 0"), TEXT("SetRGBConversionEffect 2"),
                                    TEXT("SetYCbCrConversionEffect -1")}));

    // These go to the post-effect manager, not to the engine's own call list. Arguments must be
    // pushed in the order the native reads them, and that order differs: the RGB native starts
    // with the integer, the HSV and YCbCr natives with a float.
    Run(TEXT("RequestSetColorGradingVal"),
        [](FScriptCall& Call) { Call.Int(2).String(TEXT("LUT_A")).String(TEXT("LUT_B")).Float(0.75f); });
    Run(TEXT("RequestSetHSVVal"), [](FScriptCall& Call) {
        Call.Float(0.5f).Int(1).Float(1).Float(2).Float(3).Float(4).Float(5).Float(6).Float(0.25f);
    });
    Run(TEXT("RequestSetYCbCrVal"), [](FScriptCall& Call) {
        Call.Float(1.5f).Int(2).Float(-1).Float(-2).Float(-3).Float(7).Float(8).Float(9).Float(1);
    });
    Run(TEXT("RequestSetRGBVal"), [](FScriptCall& Call) {
        Call.Int(4).Float(0.1f).Float(0.2f).Float(0.3f).Float(0.4f).Float(0.5f).Float(0.6f).Float(2);
    });
    // Each record has a 0 after the integer that the script did not pass. The six floats in a row
    // arrive as two triples, so 1 to 6 become (1,2,3) (4,5,6), and the last float stays on its
    // own.
    EXPECT_TEXT_EQ(UPostEffEnvManager::GetObj()->Calls,
                   (TArray<FString>{TEXT("SetColorGradingVal 2 0 LUT_A LUT_B 0.75"),
                                    TEXT("SetHSVVal 0.5 1 0 (1,2,3) (4,5,6) 0.25"),
                                    TEXT("SetYCbCrVal 1.5 2 0 (-1,-2,-3) (7,8,9) 1"),
                                    TEXT("SetRGBVal 4 0 (0.1,0.2,0.3) (0.4,0.5,0.6) 2")}));
    EXPECT_EQ(Network().GetRequests().Num(), 0);
}

TEST_F(EnvironmentRequestNativesTest, WeatherNativesChangeNothing)
{
    const struct
    {
        const TCHAR* Native;
        FArguments Arguments;
    } Cases[] = {
        {TEXT("RequestSetRainEmitterParticleNum"), Ints({100})},
        {TEXT("RequestSetRainMeshScale"), Floats({2.f})},
        {TEXT("RequestSetRainSpeed"), Floats({2.f})},
        {TEXT("RequestSetRainWeight"), Floats({2.f})},
        {TEXT("RequestSetSnowEmitterParticleNum"), Ints({100})},
        {TEXT("RequestSetSnowMeshScale"), Floats({2.f})},
        {TEXT("RequestSetSnowSpeed"), Floats({2.f})},
        {TEXT("RequestSetSnowWeight"), Floats({2.f})},
        {TEXT("RequestSetWeatherEffect"), Ints({1})},
    };
    for (const auto& Case : Cases)
        Run(Case.Native, Case.Arguments);
    // Three places where a native of this group could leave a trace: requests, engine post-effect
    // calls and level iterations. The last two are compared with zero itself, so nothing earlier
    // in the test may touch them.
    EXPECT_EQ(Network().GetRequests().Num(), 0);
    EXPECT_EQ(Engine.PostEffectCalls.Num(), 0);
    EXPECT_EQ(Engine.MasterLevelIterations, 0);
}
