// The environment, post-effect and sound natives: each value reaches its engine operation
// unchanged, the time of day is split into hours and minutes, the motion blur switch maps to its
// alphas and every volume native sets its own channel.
#include "QueryNativesTest.h"

#include "PostEffEnvManager.h"

// Calls the script natives by name with prepared arguments and then reads what they left behind in
// the engine's objects. The environment manager, the post-effect manager and the render device
// each keep a list of the operations they received as text, so most checks compare whole lists.
// The time, gamma and volume natives are checked through the values they store. Those lists and
// values outlast a single call, so a test that loops empties or overwrites them before it checks
// again.
class EnvironmentSettingNativesTest : public QueryNativesTest
{
protected:
    // The returned closure runs later, inside CallInt, so it captures the value by copy; a
    // reference to the parameter would dangle by then.
    static FArguments Switch(UBOOL bOn)
    {
        return [=](FScriptCall& Call) { Call.Bool(bOn); };
    }
    static FArguments Number(FLOAT Value)
    {
        return [=](FScriptCall& Call) { Call.Float(Value); };
    }
    UGameEngine::FEnvManager& Environment() { return *Engine.GetEnvManager(); }
    UAudioSubsystem& Audio() { return *Engine.GetAudioSubsystem(); }
};

TEST_F(EnvironmentSettingNativesTest, LightingSwitchesAndTestValuesReachTheEnvironmentManager)
{
    // Four different components make a swapped or dropped channel show up in the expected text
    // "(10,20,30,40)".
    const FColor Colour(10, 20, 30, 40);
    const auto WithColour = [&](FScriptCall& Call) { Call.Struct(Colour); };
    // The expected line is the operation's name followed by its arguments, with whole floats
    // printed without decimals: 0.5f and 2.f give "0.5 2".
    const struct
    {
        const TCHAR* Native;
        FArguments Arguments;
        const TCHAR* Expected;
    } Cases[] = {
        {TEXT("SetEnableActorAmbient"), Switch(1), TEXT("SetEnableActorAmbient 1")},
        {TEXT("SetEnableBspAmbient"), Switch(0), TEXT("SetEnableBspAmbient 0")},
        {TEXT("SetEnableGodRay"), Switch(1), TEXT("SetEnableGodRay 1")},
        {TEXT("SetEnableHsvActorLight"), Switch(1), TEXT("SetEnableHsvActorLight 1")},
        {TEXT("SetEnableHsvStaticMeshLight"), Switch(1), TEXT("SetEnableHsvStaticMeshLight 1")},
        {TEXT("SetEnableHsvTerrainLight"), Switch(1), TEXT("SetEnableHsvTerrainLight 1")},
        {TEXT("SetEnableLightMapIntensity"), Switch(1), TEXT("SetEnableLightMapIntensity 1")},
        {TEXT("SetEnableSkyBoxColor"), Switch(1), TEXT("SetEnableSkyBoxColor 1")},
        {TEXT("SetEnableSkyBspAmbient"), Switch(1), TEXT("SetEnableSkyBspAmbient 1")},
        {TEXT("SetEnableStaticMeshAmbient"), Switch(1), TEXT("SetEnableStaticMeshAmbient 1")},
        {TEXT("SetEnableTerrainAmbient"), Switch(1), TEXT("SetEnableTerrainAmbient 1")},
        {TEXT("SetTestActorAmbientColor"), WithColour, TEXT("SetTestActorAmbientColor (10,20,30,40)")},
        {TEXT("SetTestBspAmbientColor"), WithColour, TEXT("SetTestBspAmbientColor (10,20,30,40)")},
        {TEXT("SetTestHsvActorLightColor"), WithColour, TEXT("SetTestHsvActorLightColor (10,20,30,40)")},
        {TEXT("SetTestHsvStaticMeshLightColor"), WithColour, TEXT("SetTestHsvStaticMeshLightColor (10,20,30,40)")},
        {TEXT("SetTestHsvTerrainLightColor"), WithColour, TEXT("SetTestHsvTerrainLightColor (10,20,30,40)")},
        {TEXT("SetTestSkyBoxColor"), WithColour, TEXT("SetTestSkyBoxColor (10,20,30,40)")},
        {TEXT("SetTestSkyBspAmbientColor"), WithColour, TEXT("SetTestSkyBspAmbientColor (10,20,30,40)")},
        {TEXT("SetTestStaticMeshAmbientColor"), WithColour, TEXT("SetTestStaticMeshAmbientColor (10,20,30,40)")},
        {TEXT("SetTestTerrainAmbientColor"), WithColour, TEXT("SetTestTerrainAmbientColor (10,20,30,40)")},
        {TEXT("SetTestBeastLightMapIntensity"), [](FScriptCall& Call) { Call.Float(0.5f).Float(2.f); },
         TEXT("SetTestBeastLightMapIntensity 0.5 2")},
        {TEXT("SetTestGodRayOption"), [](FScriptCall& Call) { Call.Float(1.f).Float(-2.5f).Float(3.f); },
         TEXT("SetTestGodRayOption 1 -2.5 3")},
    };
    for (const auto& Case : Cases)
    {
        // Without emptying the list, the lines of earlier cases would still be in it. Comparing
        // the whole list also proves that the native made one call and no second one.
        Environment().Calls.Empty();
        CallInt(Case.Native, Case.Arguments);
        EXPECT_TEXT_EQ(Environment().Calls, TArray<FString>{Case.Expected}) << Utf8(Case.Native);
    }
}

TEST_F(EnvironmentSettingNativesTest, TheTimeOfDayIsSplitIntoHoursAndMinutes)
{
    // The fraction is cut, not rounded: 13.75 h gives 0.75 * 60 = 45 minutes, while 6.999 h gives
    // 59.94, kept as 59. Hours don't wrap at midnight, so 24.5 stays hour 24. The negative row
    // follows from 256 - 3 = 253 and 256 - 30 = 226.
    const struct
    {
        FLOAT Hours;
        BYTE Hour, Minute;
    } Cases[] = {
        {13.75f, 13, 45}, {6.999f, 6, 59}, {24.5f, 24, 30}, {0.f, 0, 0},
        // Each byte keeps the low 8 bits of its whole number: 300 h is 44 h, 256.5 h is 0 h 30 min,
        // and -3.5 h is hour -3 and minute -30 as bytes.
        {300.f, 44, 0}, {256.5f, 0, 30}, {-3.5f, 253, 226},
    };
    for (const auto& Case : Cases)
    {
        // The manager keeps the previous case's time, so the zeros of the 0 h case prove a write:
        // 24 and 30 stood there before.
        CallInt(TEXT("SetEnvTime"), Number(Case.Hours));
        EXPECT_EQ(Environment().Hour, Case.Hour) << Case.Hours;
        EXPECT_EQ(Environment().Minute, Case.Minute) << Case.Hours;
        // What is left below a minute is dropped rather than passed on as seconds, even for 6.999
        // h.
        EXPECT_FLOAT_EQ(Environment().Second, 0.f);
    }
}

TEST_F(EnvironmentSettingNativesTest, PostEffectsAndGammaReachTheirOperations)
{
    UPostEffEnvManager* PostEffects = UPostEffEnvManager::GetObj();
    // Switching off sends alpha 255 and switching on sends 50, whereas SetMotionBlurAlpha passes
    // its own byte through. The second number is 0 in all three calls.
    CallInt(TEXT("SetMotionBlurUse"), Switch(0));
    CallInt(TEXT("SetMotionBlurUse"), Switch(1));
    CallInt(TEXT("SetMotionBlurAlpha"), [](FScriptCall& Call) { Call.Byte(128); });
    CallInt(TEXT("SetHDRRenderVal"), [](FScriptCall& Call) { Call.Float(1.f).Float(0.5f).Float(0.25f).Float(4.f); });
    // One comparison covers the four calls, so their order counts as well as their text.
    EXPECT_TEXT_EQ(PostEffects->Calls,
                   (TArray<FString>{TEXT("SetMotionBlurAlpha 255 0"), TEXT("SetMotionBlurAlpha 50 0"),
                                    TEXT("SetMotionBlurAlpha 128 0"), TEXT("SetHDRRenderVal 1 0.5 0.25 4")}));

    UClient* Client = Engine.GetClient();
    // Clears what the device recorded earlier, so that the final check sees the two gamma natives
    // alone.
    Client->GetRenderDevice()->Calls.Empty();
    CallInt(TEXT("SetEnableGammaSetting"), Switch(1));
    CallInt(TEXT("SetTestGammaSetting"), [](FScriptCall& Call) { Call.Float(1.2f).Float(0.8f).Float(1.f); });
    EXPECT_EQ(Client->bTestGamma, 1);
    EXPECT_FLOAT_EQ(Client->TestGammaSetting[0], 1.2f);
    EXPECT_FLOAT_EQ(Client->TestGammaSetting[1], 0.8f);
    EXPECT_FLOAT_EQ(Client->TestGammaSetting[2], 1.f);
    // The two natives together cause a single ApplyGamma.
    EXPECT_TEXT_EQ(Client->GetRenderDevice()->Calls, TArray<FString>{TEXT("ApplyGamma")});
}

TEST_F(EnvironmentSettingNativesTest, EachVolumeNativeSetsOnlyItsChannel)
{
    // The position of a name is its channel number, so a new or moved channel needs its native at
    // the same index here.
    const TCHAR* const Natives[] = {TEXT("SetAmbientVolume"),       TEXT("SetEffectVolume"),
                                    TEXT("SetMusicVolume"),         TEXT("SetSystemVoiceVolume"),
                                    TEXT("SetNpcVoiceVolume"),      TEXT("SetSoundVolume")};
    for (INT Channel = 0; Channel < UAudioSubsystem::NumChannels; ++Channel)
    {
        // Every channel goes back to 1 in each round; otherwise the 0.5 of the round before would
        // look like a change made by this native.
        for (INT Other = 0; Other < UAudioSubsystem::NumChannels; ++Other)
            Audio().SetVolume(Other, 1.f);
        CallInt(Natives[Channel], Number(0.5f));
        for (INT Other = 0; Other < UAudioSubsystem::NumChannels; ++Other)
            EXPECT_FLOAT_EQ(Audio().GetVolume(Other), Other == Channel ? 0.5f : 1.f) << Utf8(Natives[Channel]);
    }
    // Off comes first so that On has a 0 to turn into 1.
    CallInt(TEXT("TutorialVoiceOff"));
    EXPECT_EQ(Audio().bTutorialVoice, 0);
    CallInt(TEXT("TutorialVoiceOn"));
    EXPECT_EQ(Audio().bTutorialVoice, 1);
}
