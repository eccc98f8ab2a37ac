/*
 * Runs the Flash UI manager's Init against the fixture's render device and checks what it leaves
 * behind: device status, state block, renderer, loader states and log lines. Faults are planted
 * before Init, through global switches or fields of the device, so a test plants its fault, opens
 * its log capture, calls Init and only then looks. The parameterised suite covers faults that make
 * Init return false, while later tests cover faults that are logged and tolerated or that trip a
 * check. The last two tests skip Init and look up package names after writing a FlashConfig.dat.
 */
#include "Archive.h"
#include "D3D9Device.h"
#include "FlashTest.h"
#include "FmodSystem.h"

class FlashSetUpTest : public FFlashTest
{
};

TEST_F(FlashSetUpTest, SetUpInstallsTheLoaderStatesAndStartsTheRenderer)
{
    // The capture is opened before Init so that the closing check covers every line logged during
    // set-up.
    FLogCapture Log;
    // A failed Init ends the test here, because the lines below call through the HAL pointer.
    ASSERT_TRUE(Manager()->Init(&RenderDevice));
    EXPECT_EQ(Manager()->GetDeviceStatus(), GFxUIManager::DS_Ready);
    EXPECT_NE(Manager()->GetStateBlock(), nullptr);
    EXPECT_TRUE(Manager()->GetHAL()->IsRunning());
    Scaleform::GFx::Loader& Loader = Manager()->GetLoader();
    ASSERT_NE(Loader.GetImageFileHandlerRegistry(), nullptr);
    // The whole list is compared, so the order of the readers counts as well as their names.
    EXPECT_EQ(Loader.GetImageFileHandlerRegistry()->Readers, (std::vector<std::string>{"JPEG", "PNG", "TGA", "DDS"}));
    EXPECT_EQ(Loader.GetImageCreator(), reinterpret_cast<Scaleform::GFx::ImageCreator*>(Manager()->GetImageCreator()));
    EXPECT_NE(Loader.GetXMLSupport(), nullptr);
    EXPECT_NE(Loader.GetTranslator(), nullptr);
    EXPECT_NE(Loader.GetFontMap(), nullptr);
    EXPECT_TRUE(Loader.HasVideo());
    EXPECT_TRUE(Loader.HasAudio());
    EXPECT_TRUE(JournalHas(TEXT("FMOD Init 64")));
    EXPECT_TRUE(JournalHas(TEXT("FontProvider Hinting 0 1 24 24")));
    EXPECT_EQ(Manager()->GetLastScreenWidth(), GSEKScreenX);
    EXPECT_FALSE(Log.Contains(TEXT("Failed")));
}

struct FFailedSetUpCase
{
    const char* Name;
    // A plain function pointer, so the case lambdas cannot capture. The device comes in as an
    // argument, while the other faults are reached through global switches.
    void (*Break)(URenderDevice& Device);
};

class FlashFailedSetUpTest : public FFlashTest, public testing::WithParamInterface<FFailedSetUpCase>
{
};

TEST_P(FlashFailedSetUpTest, FailsAndLeavesTheRendererStopped)
{
    GetParam().Break(RenderDevice);
    EXPECT_FALSE(Manager()->Init(&RenderDevice));
    EXPECT_FALSE(Manager()->IsReadyToDisplay());
    EXPECT_EQ(Manager()->GetHAL(), nullptr);
    EXPECT_EQ(Manager()->GetStateBlock(), nullptr);
    EXPECT_EQ(Manager()->GetImageCreator(), nullptr);
    // A later set-up on a working device succeeds.
    Scaleform::KitFaults() = Scaleform::KitFaultSwitches();
    // The switches are global and this flag belongs to the device, so both are reset whichever one
    // the case had set.
    RenderDevice.bNoD3DDevice = 0;
    EXPECT_TRUE(Manager()->Init(&RenderDevice));
    EXPECT_TRUE(Manager()->IsReadyToDisplay());
}

INSTANTIATE_TEST_SUITE_P(
    Steps, FlashFailedSetUpTest,
    testing::Values(FFailedSetUpCase{"NoHAL", [](URenderDevice&) { Scaleform::KitFaults().bHALCreateFails = true; }},
                    FFailedSetUpCase{"NoRenderer",
                                     [](URenderDevice&) { Scaleform::KitFaults().bRendererCreateFails = true; }},
                    FFailedSetUpCase{"HALDoesNotStart",
                                     [](URenderDevice&) { Scaleform::KitFaults().bHALStartFails = true; }},
                    FFailedSetUpCase{"NoDirect3DDevice", [](URenderDevice& Device) { Device.bNoD3DDevice = 1; }},
                    FFailedSetUpCase{"NoXMLSupport",
                                     [](URenderDevice&) { Scaleform::KitFaults().bXMLSupportFails = true; }}),
    [](const testing::TestParamInfo<FFailedSetUpCase>& Info) { return std::string(Info.param.Name); });

TEST_F(FlashSetUpTest, OptionalFeaturesThatFailAreLoggedAndTheUIStillStarts)
{
    // Changed before Init, which still returns true: video is left out of the loader and the
    // failure only shows in the log.
    GFmodLibraryVersion = 0x43603;
    FLogCapture Log;
    EXPECT_TRUE(Manager()->Init(&RenderDevice));
    EXPECT_TRUE(Log.Contains(TEXT("Failed to initialize GFx Video.")));
    EXPECT_FALSE(Manager()->GetLoader().HasVideo());
}

TEST_F(FlashSetUpTest, LanguageTypeOneHasNoInputMethod)
{
    GLanguageType = 1;
    // The input method manager is made to fail on purpose. If set-up tried to create it for this
    // language, the failure message would be logged, so its absence shows that the step was
    // skipped.
    Scaleform::KitFaults().bIMEManagerFails = true;
    FLogCapture Log;
    EXPECT_TRUE(Manager()->Init(&RenderDevice));
    EXPECT_FALSE(JournalHas(TEXT("IME Enable 0")));
    EXPECT_FALSE(Log.Contains(TEXT("Failed to initialize GFx IME.")));
}

namespace
{
// A type of its own lets EXPECT_THROW tell this hook's exception from any other.
struct FStateBlockAssert
{
};
// Throwing leaves Init at the failed check, so nothing after it runs without a state block.
void ThrowOnStateBlockAssert(const ANSICHAR*, const ANSICHAR*, INT)
{
    throw FStateBlockAssert();
}
}

namespace
{
const char* GSetUpFailedCheck = nullptr;
// Unlike the throwing hook this one returns, so Init continues past the failed check and has to
// report the failure through its result. Only the pointer to the expression is kept.
void RecordSetUpFailedCheck(const ANSICHAR* Expr, const ANSICHAR*, INT)
{
    GSetUpFailedCheck = Expr;
}
}

TEST_F(FlashSetUpTest, SetUpWithoutARenderDeviceFailsItsCheckAndTheSetUp)
{
    // The variable outlives a single test, so a value left from an earlier run would satisfy the
    // null check below.
    GSetUpFailedCheck = nullptr;
    const FFailAssertHook Previous = appSetFailAssertHook(&RecordSetUpFailedCheck);
    EXPECT_FALSE(Manager()->Init(nullptr));
    // The old hook goes back before the ASSERT, which would otherwise leave the test early with
    // the recording hook still installed.
    appSetFailAssertHook(Previous);
    ASSERT_NE(GSetUpFailedCheck, nullptr);
    EXPECT_STREQ(GSetUpFailedCheck, "m_pRenDev");
}

TEST_F(FlashSetUpTest, StateBlockFailuresAreNamed)
{
    RenderDevice.D3DDevice.CreateStateBlockResult = D3DERR_OUTOFVIDEOMEMORY;
    const FFailAssertHook Previous = appSetFailAssertHook(&ThrowOnStateBlockAssert);
    FLogCapture Log;
    EXPECT_THROW(Manager()->Init(&RenderDevice), FStateBlockAssert);
    appSetFailAssertHook(Previous);
    EXPECT_TRUE(Log.Contains(TEXT("GFx Error - Failed to call CreateStateBlock : OUT_OF_VIDEOMEMORY")));
}

TEST_F(FlashSetUpTest, DeviceQueryFailuresAreReportedAndTheTextureManagerStillMade)
{
    RenderDevice.D3DDevice.GetDeviceCapsResult = D3DERR_INVALIDCALL;
    FLogCapture Log;
    EXPECT_TRUE(Manager()->Init(&RenderDevice));
    EXPECT_TRUE(Log.Contains(TEXT("InitGFxHAL::GetDeviceCaps() Failed")));
    EXPECT_NE(Manager()->GetHAL()->GetTextureManager(), nullptr);
}

TEST_F(FlashSetUpTest, TheMoviePackagesComeFromFlashConfig)
{
    WriteBytes("FlashConfig.dat", FlashConfigBytes(2, {{TEXT("Inventory"), TEXT("ui2")}, {TEXT("Chat"), TEXT("ui3")}}));
    ASSERT_NE(Manager()->GetPackageName(TEXT("Chat")), nullptr);
    EXPECT_TEXT_EQ(*Manager()->GetPackageName(TEXT("Chat")), TEXT("ui3"));
    EXPECT_EQ(Manager()->GetPackageName(TEXT("Quest")), nullptr);
}

TEST_F(FlashSetUpTest, ADamagedFlashConfigKeepsWhatWasReadAndSaysSo)
{
    // The header announces 5 entries but only one follows, which gives the "1 of 5" in the
    // message. The entry that was read stays usable.
    WriteBytes("FlashConfig.dat", FlashConfigBytes(5, {{TEXT("Inventory"), TEXT("ui2")}}));
    FLogCapture Log;
    ASSERT_NE(Manager()->GetPackageName(TEXT("Inventory")), nullptr);
    EXPECT_TRUE(Log.Contains(TEXT("FlashConfig.dat is damaged: 1 of 5 movie entries read")));
}
