// The display and game setting natives: host settings written with their ranges, clamps and
// mappings, the change checks in front of the engine operations, the requested resolution stored
// as given, the shader switch's device check, the recorders, and the natives that need a client
// doing nothing without one.
#include "QueryNativesTest.h"

#include "DisplayGlobals.h"
#include "HostConsole.h"
#include "Globals.h"
#include "OptionGlobals.h"
#include "QvConfiguration.h"
#include "UserHardWareInformation.h"
#include "VideoRecoder.h"

#include <functional>
#include <utility>

// Fixture for the setting natives. One and Two build the script arguments, Of turns a host setting
// into a function that reads it later, and RestartWithoutClient swaps the console for one without
// a client. The tests call a native and then look at the global, the singleton's field or the log
// of calls that it should have changed.
class DisplaySettingNativesTest : public QueryNativesTest
{
protected:
    // The recorder is a global that outlives the test, so its log is emptied here. Otherwise the
    // next test would find these calls in front of its own.
    void TearDown() override
    {
        GQvVideoRecoder->Calls.Empty();
        QueryNativesTest::TearDown();
    }

    // The value is captured by copy because the returned function runs after this parameter is
    // gone.
    static FArguments One(INT Value)
    {
        return [=](FScriptCall& Call) { Call.Int(Value); };
    }
    static FArguments Two(INT First, INT Second)
    {
        return [=](FScriptCall& Call) { Call.Int(First).Int(Second); };
    }
    URenderDevice& Device() { return *Engine.GetClient()->GetRenderDevice(); }
    // Starts the console again on an engine that opened no viewport: no client, no render device.
    void RestartWithoutClient()
    {
        // The order matters: the old console is shut down and deleted before the new one is
        // constructed on the other engine. ASSERT_EQ leaves only this helper when it fails, so the
        // calling test goes on even then.
        Console->ConditionalDestroy();
        delete Console;
        Console = ConstructHostConsole(ClientlessEngine);
        ASSERT_EQ(Console->Init(&ClientlessEngine), 1);
    }
    // Reads a setting of any integer type as an INT when a case is checked.
    template <typename T>
    static std::function<INT()> Of(const T& Setting)
    {
        // The setting is captured by reference and read at each call. A copy would hold the value
        // from when the table of cases was built, before any native ran. The setting must
        // therefore outlive the table, as globals and the fields of singletons do.
        return [&Setting] { return static_cast<INT>(Setting); };
    }

    // A member and not a local of RestartWithoutClient, because the new console goes on using the
    // engine after that helper has returned.
    UGameEngine ClientlessEngine;
};

// The character count is held between 10 and 10000, so 5 becomes 10 and 20000 becomes 10000. The
// weather levels are mapped: 0 stays 0, 1 becomes 3, 3 becomes 1, and both 7 and -1 become 2. The
// rows run in order, and the antialiasing rows for 3 and -1 expect the 2 that the row before them
// wrote.
TEST_F(DisplaySettingNativesTest, EachSettingIsWrittenByItsRule)
{
    const struct
    {
        const TCHAR* Native;
        INT Value;
        std::function<INT()> Target;
        INT Expected;
    } Cases[] = {
        {TEXT("SetRenderCharacterCount"), 5, Of(GQvRenderActorLimit), 10},
        {TEXT("SetRenderCharacterCount"), 20000, Of(GQvRenderActorLimit), 10000},
        {TEXT("SetRenderCharacterCount"), 10000, Of(GQvRenderActorLimit), 10000},
        {TEXT("SetRenderCharacterCount"), 321, Of(GQvRenderActorLimit), 321},
        {TEXT("SetWeatherEffect"), 0, Of(GQvLevelOfWeather), 0},
        {TEXT("SetWeatherEffect"), 1, Of(GQvLevelOfWeather), 3},
        {TEXT("SetWeatherEffect"), 3, Of(GQvLevelOfWeather), 1},
        {TEXT("SetWeatherEffect"), 7, Of(GQvLevelOfWeather), 2},
        {TEXT("SetWeatherEffect"), -1, Of(GQvLevelOfWeather), 2},
        {TEXT("SetAntialiasing"), 2, Of(GQvAntialiasing), 2},
        {TEXT("SetAntialiasing"), 3, Of(GQvAntialiasing), 2},
        {TEXT("SetAntialiasing"), -1, Of(GQvAntialiasing), 2},
        {TEXT("SetBackgroundEffect"), 0, Of(GQvRenderDeco), 0},
        {TEXT("SetEnableGammaCorrection"), 1, Of(GGammaCorrection), 1},
        {TEXT("SetFixedDefaultCamera"), 1, Of(GIsFixedDefaultCamera), 1},
        {TEXT("SetIgnoreFriendInviting"), 1, Of(GIgnoreFriend), 1},
        {TEXT("SetIgnorePartyInviting"), 1, Of(GIgnorePartyInviting), 1},
        {TEXT("SetModelingDetail"), 2, Of(GQvUseReducePawnLOD), 2},
        {TEXT("SetMotionDetail"), 1, Of(GQvUseSkipAnim), 1},
        {TEXT("SetReflectionEffect"), 3, Of(GIsQvWaterEffectType), 3},
        {TEXT("SetShaderWaterEffect"), 1, Of(GQvShaderWater), 1},
        {TEXT("SetShadow"), 1, Of(GIsQvProjector), 1},
        {TEXT("ShowEnableTrackerBox"), 1, Of(GQvShowEnableTrackerBox), 1},
        {TEXT("ShowExampleAnimation"), 1, Of(GQvShowExampleAnimation), 1},
        {TEXT("ShowVirtualWindowBackground"), 1, Of(GQvShowVirtualWindowBackground), 1},
        {TEXT("SetDOF"), 2, Of(QvConfiguration::GetObj()->DOF), 2},
        {TEXT("SetDepthBufferShadow"), 1, Of(QvConfiguration::GetObj()->DepthBufferShadow), 1},
    };
    for (const auto& Case : Cases)
    {
        CallInt(Case.Native, One(Case.Value));
        // Target is called only now, after the native, so it reads the new value. The name and
        // argument in the message tell which of the many rows failed.
        EXPECT_EQ(Case.Target(), Case.Expected) << Utf8(Case.Native) << " " << Case.Value;
    }
}

TEST_F(DisplaySettingNativesTest, TextureDetailAndHDRActOnlyOnARealChangeInRange)
{
    GQvTextureDetail = 1;
    Device().Calls.Empty();
    // 1 is the level already set, while 3 and -1 are out of range. None of them may reach the
    // device, since the log must still be empty after all three.
    for (const INT Level : {1, 3, -1})
        CallInt(TEXT("SetTextureDetail"), One(Level));
    EXPECT_EQ(GQvTextureDetail, 1);
    EXPECT_EQ(Device().Calls.Num(), 0);
    CallInt(TEXT("SetTextureDetail"), One(2));
    EXPECT_EQ(GQvTextureDetail, 2);
    // An accepted change is passed to the device exactly once, after two calls were refused for
    // their range and one for bringing no change.
    EXPECT_TEXT_EQ(Device().Calls, TArray<FString>{TEXT("UpdateTextureDetail")});

    QvUserHardWareInformation* Hardware = QvUserHardWareInformation::GetObj();
    Hardware->HDRLevel = 2;
    // 2 is the current level and 6 and -1 are out of range, so the change flag must stay 0. The 5
    // below is accepted and raises it.
    for (const INT Level : {2, 6, -1})
        CallInt(TEXT("SetHDR"), One(Level));
    EXPECT_EQ(Hardware->HDRLevel, 2);
    EXPECT_EQ(Hardware->bHDRChanged, 0);
    CallInt(TEXT("SetHDR"), One(5));
    EXPECT_EQ(Hardware->HDRLevel, 5);
    EXPECT_EQ(Hardware->bHDRChanged, 1);
}

TEST_F(DisplaySettingNativesTest, AResolutionIsStoredAsGivenForTheHostToApply)
{
    // The device offers one mode; the request is stored whether it is among them or not.
    Device().DisplayModes.AddItem({1024, 768, 32, {}});
    QvUserHardWareInformation* Hardware = QvUserHardWareInformation::GetObj();
    for (const auto& [Width, Height] : {std::pair{1024, 768}, std::pair{1920, 1200}, std::pair{0, 0},
                                        std::pair{-1024, 768}})
    {
        // The flag is lowered before each call, so a 1 afterwards belongs to this request. Even
        // 0x0 and -1024x768 raise it, because the native does not check the size.
        Hardware->bResolutionChanged = 0;
        CallInt(TEXT("SetResolution"), Two(Width, Height));
        EXPECT_EQ(Hardware->RequestedWidth, Width);
        EXPECT_EQ(Hardware->RequestedHeight, Height);
        EXPECT_EQ(Hardware->bResolutionChanged, 1) << Width << "x" << Height;
    }
}

// Each version is tested on its own: 20 in either place keeps the shaders off even if the other is
// 30. 30 is enough for both, and higher ones such as 40 and 31 pass too. Asking for off gives 0
// whatever the versions are.
TEST_F(DisplaySettingNativesTest, TheShaderSwitchNeedsBothShaderVersions)
{
    const struct
    {
        UBOOL bWanted;
        INT First, Second;
        INT Expected;
    } Cases[] = {{1, 30, 30, 1}, {1, 20, 30, 0}, {1, 30, 20, 0}, {0, 30, 30, 0}, {1, 40, 31, 1}};
    for (const auto& Case : Cases)
    {
        Device().ShaderVersions[0] = Case.First;
        Device().ShaderVersions[1] = Case.Second;
        // -1 is neither of the two results, so a refused switch must really write 0 and not just
        // leave the setting alone.
        GQvShader = -1;
        CallInt(TEXT("SetQvShader"), [&](FScriptCall& Call) { Call.Bool(Case.bWanted); });
        EXPECT_EQ(GQvShader, Case.Expected) << Case.First << " " << Case.Second;
    }
}

TEST_F(DisplaySettingNativesTest, EngineOperationsAndRecordersAreCalled)
{
    Device().Calls.Empty();
    CallInt(TEXT("SetEnableWindowDefaultGamma"), One(1));
    EXPECT_EQ(GDefaultGamma, 1);
    EXPECT_TEXT_EQ(Device().Calls, TArray<FString>{TEXT("ApplyGamma")});

    // The engine keeps two logs, one for settings and one for travel. Both are emptied so that the
    // exact comparisons below see only the calls made here.
    Engine.SettingsCalls.Empty();
    Engine.TravelCalls.Empty();
    CallInt(TEXT("SetEffectDetail"), One(2));
    EXPECT_TEXT_EQ(Engine.SettingsCalls, TArray<FString>{TEXT("SetEffectDetail 2")});
    CallInt(TEXT("SetUseHDRRenderEffect"), One(1));
    EXPECT_EQ(Engine.bUseHDRRenderEffect, 1);
    CallInt(TEXT("ToggleReplayRec"));
    EXPECT_TEXT_EQ(Engine.TravelCalls, TArray<FString>{TEXT("SaveStartStopOnReplay")});

    // The recorder's log is compared as a whole, so it fixes the order of the three calls as well
    // as their arguments. It was not emptied here: the test relies on TearDown having done that
    // after the one before.
    CallInt(TEXT("SetMovieCaptureHighQuality"));
    CallInt(TEXT("SetMovieCaptureLowQuality"));
    CallInt(TEXT("SetMovieCaptureResolution"), Two(1280, 720));
    EXPECT_TEXT_EQ(GQvVideoRecoder->Calls, (TArray<FString>{TEXT("SetHighQuality"), TEXT("SetLowQuality"),
                                                            TEXT("SetCaptureResolution 1280 720")}));
}

TEST_F(DisplaySettingNativesTest, WithoutAClientTheNativesThatNeedItChangeNothing)
{
    RestartWithoutClient();
    // These are set after the restart, so nothing the new console does while starting can change
    // them. The shader setting starts at 1 because a device with too low a version would turn it
    // to 0: still finding 1 shows that a missing device is not treated like a weak one.
    GQvShader = 1;
    GQvTextureDetail = 0;
    GDefaultGamma = 0;
    // The other two rows ask for a value that differs from the one kept, so a native that wrote
    // its setting before looking for the device would fail here.
    const struct
    {
        const TCHAR* Native;
        INT Value;
        std::function<INT()> Target;
        INT Kept;
    } Cases[] = {
        {TEXT("SetQvShader"), 1, Of(GQvShader), 1},
        {TEXT("SetTextureDetail"), 2, Of(GQvTextureDetail), 0},
        {TEXT("SetEnableWindowDefaultGamma"), 1, Of(GDefaultGamma), 0},
    };
    for (const auto& Case : Cases)
    {
        CallInt(Case.Native, One(Case.Value));
        EXPECT_EQ(Case.Target(), Case.Kept) << Utf8(Case.Native);
    }
    // Turning the shaders off asks no device.
    CallInt(TEXT("SetQvShader"), One(0));
    EXPECT_EQ(GQvShader, 0);
}
