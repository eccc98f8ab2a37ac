// The display and sound device natives: the render device's screen modes and the index of the
// current one, refresh rates by size, multisample and shader versions, the music volume, and
// what each answers without a device.
#include "QueryNativesTest.h"

#include "Globals.h"
#include "Binding/ScriptStructsClientData.h"

#include <initializer_list>
#include <tuple>
#include <utility>
#include <vector>

// Fixture that fills the render device's mode list and wraps the natives that answer through
// variables. Each wrapper starts its variables with values that a correct answer replaces, so a
// native that writes nothing or appends to an old list is noticed.
class DisplayDeviceNativesTest : public QueryNativesTest
{
protected:
    URenderDevice& Device() { return *Engine.GetClient()->GetRenderDevice(); }

    // Modes are appended, so the order of the calls in a test fixes the index that each mode has
    // in the resolution list.
    void AddMode(INT Width, INT Height, INT Bits, std::initializer_list<INT> Rates = {})
    {
        URenderDevice::FDisplayMode Mode{Width, Height, Bits, {}};
        for (const INT Rate : Rates)
            Mode.RefreshRates.AddItem(Rate);
        Device().DisplayModes.AddItem(Mode);
    }

    // The resolution list, into a list that held an entry before.
    TArray<FResolutionInfo> Resolutions()
    {
        TArray<FResolutionInfo> List;
        // This entry must be gone afterwards: the native has to empty the list before it fills it,
        // or the counts in the tests would be one too high.
        List.AddItem(FResolutionInfo());
        Call<INT>(TEXT("GetResolutionList"), [&](FScriptCall& Run) { Run.Variable(List); }, 0);
        return List;
    }
    // The refresh rates, into a list that held an entry before; a size of 0 is left out.
    TArray<INT> RefreshRates(INT Width = 0, INT Height = 0)
    {
        TArray<INT> Rates;
        Rates.AddItem(-1);
        Call<INT>(TEXT("GetRefreshRateList"),
                  [&](FScriptCall& Run) {
                      // Both size arguments are left out together, decided by Width alone. That is
                      // how a test reaches the native's own default size.
                      Run.Variable(Rates);
                      if (Width)
                          Run.Int(Width).Int(Height);
                      else
                          Run.LeaveOut().LeaveOut();
                  },
                  0);
        return Rates;
    }
    std::pair<INT, INT> ShaderVersions()
    {
        // -1 lets a written 0, the answer without a device, be told from a variable that was never
        // touched.
        INT First = -1, Second = -1;
        Call<INT>(TEXT("GetShaderVersion"), [&](FScriptCall& Run) { Run.Variable(First).Variable(Second); }, 0);
        return {First, Second};
    }
};

TEST_F(DisplayDeviceNativesTest, TheResolutionListIsTheDevicesModesInItsOrderAtMostAHundred)
{
    AddMode(1920, 1080, 32);
    AddMode(800, 600, 16);
    TArray<FResolutionInfo> List = Resolutions();
    ASSERT_EQ(List.Num(), 2);
    EXPECT_EQ(std::tuple(List[0].Width, List[0].Height, List[0].ColorBits), std::tuple(1920, 1080, 32));
    EXPECT_EQ(std::tuple(List[1].Width, List[1].Height, List[1].ColorBits), std::tuple(800, 600, 16));

    // With the two modes above the device now has 122, and the list stops at 100. Its last entry,
    // 99, is therefore mode 97 of this loop, with a width of 737.
    for (INT Mode = 0; Mode < 120; ++Mode)
        AddMode(640 + Mode, 480, 32);
    List = Resolutions();
    ASSERT_EQ(List.Num(), 100);
    EXPECT_EQ(List[99].Width, 640 + 97);
}

TEST_F(DisplayDeviceNativesTest, TheResolutionIndexNeedsSizeAndColourDepth)
{
    AddMode(1024, 768, 16);
    AddMode(1920, 1080, 16);
    AddMode(1920, 1080, 32);
    // 1920x1080 is in the list twice, and only the colour depth separates index 1 from index 2.
    // 1024x768 is there at 16 bits only, so asking at 32 gives -1 although the size exists.
    const struct
    {
        INT Width, Height, Bits;
        INT Index;
    } Cases[] = {
        {1920, 1080, 32, 2}, {1920, 1080, 16, 1}, {1024, 768, 16, 0}, {1024, 768, 32, -1}, {1280, 1024, 32, -1},
    };
    for (const auto& Case : Cases)
    {
        Device().CurrentWidth = Case.Width;
        Device().CurrentHeight = Case.Height;
        GColorBits = Case.Bits;
        EXPECT_EQ(CallInt(TEXT("GetResolutionIndex")), Case.Index) << Case.Width << "x" << Case.Height << "x" << Case.Bits;
    }
    // The current size and depth stay set, so -1 now comes from the empty list alone.
    Device().DisplayModes.Empty();
    EXPECT_EQ(CallInt(TEXT("GetResolutionIndex")), -1);
}

// Without a size the screen's 1280x720 is used and gives 60 and 75. For 1920x1080 the rate of 50
// is missing from the answer, because it belongs to the 16-bit mode while the current depth is 32.
// A size without a mode gives an empty list.
TEST_F(DisplayDeviceNativesTest, RefreshRatesAreThoseOfTheSizeAtTheCurrentDepthByDefaultTheScreens)
{
    GSEKScreenX = 1280;
    GSEKScreenY = 720;
    GColorBits = 32;
    AddMode(1280, 720, 32, {60, 75});
    AddMode(1920, 1080, 16, {50});
    AddMode(1920, 1080, 32, {60, 120, 144});
    const struct
    {
        INT Width, Height;
        std::vector<INT> Rates;
    } Cases[] = {
        {0, 0, {60, 75}},
        {1920, 1080, {60, 120, 144}},
        {640, 480, {}},
    };
    for (const auto& Case : Cases)
    {
        // The rates are copied into a std::vector so that they can be compared directly with the
        // case's own list.
        const TArray<INT> Rates = RefreshRates(Case.Width, Case.Height);
        EXPECT_EQ(std::vector<INT>(Rates.begin(), Rates.end()), Case.Rates) << Case.Width;
    }
}

TEST_F(DisplayDeviceNativesTest, MultisampleShaderVersionsAndMusicVolumeAreTheDevices)
{
    Device().MultiSample = 4;
    Device().ShaderVersions[0] = 30;
    Device().ShaderVersions[1] = 20;
    // The music volume is the one at index 2. Index 1 gets a different value so that reading the
    // wrong one would show.
    Engine.GetAudioSubsystem()->SetVolume(2, 0.25f);
    Engine.GetAudioSubsystem()->SetVolume(1, 0.75f);
    EXPECT_EQ(CallInt(TEXT("GetMultiSample")), 4);
    EXPECT_EQ(ShaderVersions(), std::pair(30, 20));
    EXPECT_FLOAT_EQ(Call<FLOAT>(TEXT("GetMusicVolume"), {}, -1.f), 0.25f);
}

TEST_F(DisplayDeviceNativesTest, WithoutDevicesEveryQueryAnswersNeutralValues)
{
    // The device does have a mode, so the empty lists below come from the missing console window
    // and not from a device without modes.
    AddMode(1024, 768, 32, {60});
    NConsoleWnd* Kept = GConsoleWnd;
    // The natives find their devices by way of this pointer, so clearing it takes both the render
    // and the sound device from them. The checks that follow are EXPECTs, which do not leave the
    // test, so the line that puts the pointer back is reached even when one fails.
    GConsoleWnd = nullptr;
    EXPECT_EQ(Resolutions().Num(), 0);
    EXPECT_EQ(CallInt(TEXT("GetResolutionIndex")), -1);
    EXPECT_EQ(RefreshRates().Num(), 0);
    EXPECT_EQ(CallInt(TEXT("GetMultiSample")), 0);
    EXPECT_EQ(ShaderVersions(), std::pair(0, 0));
    // The music volume is not written: the caller's value stays.
    EXPECT_EQ(Call<FLOAT>(TEXT("GetMusicVolume"), {}, -1.f), -1.f);
    GConsoleWnd = Kept;
}

TEST_F(DisplayDeviceNativesTest, WithoutASoundDeviceTheMusicVolumeIsNotWritten)
{
    Engine.GetAudioSubsystem()->SetVolume(2, 0.25f);
    Engine.bHasAudioDevice = 0;
    // Two different starting values both come back unchanged, which rules out a fixed default that
    // happens to equal one of them.
    EXPECT_EQ(Call<FLOAT>(TEXT("GetMusicVolume"), {}, -1.f), -1.f);
    EXPECT_EQ(Call<FLOAT>(TEXT("GetMusicVolume"), {}, 0.5f), 0.5f);
    Engine.bHasAudioDevice = 1;
    // With the device back, the volume set at the start is read again, so the missing device had
    // not changed it.
    EXPECT_FLOAT_EQ(Call<FLOAT>(TEXT("GetMusicVolume"), {}, -1.f), 0.25f);
}
