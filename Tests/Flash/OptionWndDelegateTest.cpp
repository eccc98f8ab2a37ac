// The options window's callback set: its names in order, the graphics settings it changes and
// the display it reports, the option files and chat filter it reads and writes, and the game
// settings it switches, with bad argument counts and types.
#include "WindowDelegateTest.h"

#include "Config.h"
#include "DisplayGlobals.h"
#include "Globals.h"
#include "OptionGlobals.h"
#include "QvConfiguration.h"
#include "UIEventRecorder.h"
#include "UserHardWareInformation.h"
#include "WinScreen.h"
#include "Flash/OptionWndGFxDelegate.h"

#include <cmath>

using Scaleform::GFx::Value;

namespace
{
// Sets up the callback set of the options window on a device with three known display modes, and
// puts back afterwards what the callbacks change outside the fixture: the shared hardware and
// configuration objects, keys in three ini files and the stubbed screen size. A callback that
// writes anywhere else needs its own reset in TearDown, or its value reaches the next test.
class FOptionWndDelegateTest : public FWindowDelegateTest
{
protected:
    void SetUp() override
    {
        FWindowDelegateTest::SetUp();
        RegisterSet(GFxUIManager::EDHandler_OptionWnd);
        // The next statement goes through the client to reach the render device, so a viewport
        // must exist by then. One that is already open is kept.
        if (!Engine.GetClient())
            Engine.OpenViewport(nullptr, 800, 600);
        Device = Engine.GetClient()->GetRenderDevice();
        // 1024x768 is there at 16 and at 32 bits, so a lookup by size alone can't pass the index
        // checks: the colour depth has to decide between index 0 and index 1. The refresh rates
        // start empty, and the test that needs them fills them in.
        Device->DisplayModes = {{1024, 768, 16, {}}, {1024, 768, 32, {}}, {1920, 1080, 32, {}}};
    }
    void TearDown() override
    {
        // GetObj hands out one object for the whole run. The display test begins by expecting
        // unset marks, so a mark left here would fail it, depending on the order of the tests.
        QvUserHardWareInformation* Hardware = QvUserHardWareInformation::GetObj();
        Hardware->bFullScreen = Hardware->bFullScreenChanged = 0;
        Hardware->HDRLevel = Hardware->bHDRChanged = 0;
        Hardware->RequestedWidth = Hardware->RequestedHeight = Hardware->bResolutionChanged = 0;
        Hardware->bShaderChanged = 0;
        QvConfiguration::GetObj()->DOF = QvConfiguration::GetObj()->DepthBufferShadow = 0;
        // The clipping test expects no Pawn key before its first accepted level, so the keys must
        // not outlive the test that wrote them.
        for (const TCHAR* Key : {TEXT("Terrain"), TEXT("Actor"), TEXT("StaticMesh"), TEXT("StaticMeshLod"), TEXT("Pawn")})
            GConfig->RemoveKey(TEXT("ClippingRange"), Key, TEXT("Option.ini"));
        for (const TCHAR* Key : {TEXT("Flag"), TEXT("Count"), TEXT("Rate"), TEXT("Name")})
            GConfig->RemoveKey(TEXT("Movie"), Key, TEXT("Option.ini"));
        // GetChatFilterBool turns to the chat entry flags when a key is absent. A stored
        // EnterChatting or OldChatting would hide that fallback.
        for (const TCHAR* Key : {TEXT("EnterChatting"), TEXT("OldChatting"), TEXT("Trade")})
            GConfig->RemoveKey(TEXT("Global"), Key, TEXT("ChatFilter.ini"));
        // GetLanguage is expected to answer 0 while the key is absent.
        GConfig->RemoveKey(TEXT("LanguageSet"), TEXT("Language"), TEXT("localization.ini"));
        // Undoes the 1920x1080 that the display report test sets.
        Win32Stub_SetScreenSize(1024, 768);
        FWindowDelegateTest::TearDown();
    }

    // Reads a clipping range back as the text in the file. An absent key gives "-", which no
    // stored number looks like, so "nothing was written" can be checked as well.
    FString Option(const TCHAR* Key)
    {
        FString Text;
        return GConfig->GetString(TEXT("ClippingRange"), Key, Text, TEXT("Option.ini")) ? Text : FString(TEXT("-"));
    }

    URenderDevice* Device = nullptr;
};
}

TEST_F(FOptionWndDelegateTest, TheSetRegistersItsNamesInOrder)
{
    // The vectors are compared whole, so a missing, extra or moved name fails. A new callback has
    // to be entered here at its place in the order of registration.
    const std::vector<std::string> Expected = {
        "SetOptionBool", "SetOptionInt", "SetOptionFloat", "SetOptionString", "GetOptionBool", "GetOptionInt",
        "GetOptionFloat", "GetOptionString", "SetChatFilterBool", "GetChatFilterBool", "GetResolutionList",
        "GetRefreshRateList", "GetResolutionIndex", "GetScreenResolutionIndex", "SetResolution", "SetDefaultPosition",
        "SetFullScreen", "ChangeFullScreenMode", "GetScreenMode", "IsEnableEngSelection", "GetLanguage", "CanUseAudio",
        "CanUseJoystick", "CanUseHDR", "GetMultiSample", "GetShaderVersion", "SetTextureDetail", "SetModelingDetail",
        "SetMotionDetail", "SetEffectDetail", "SetShadow", "SetBackgroundEffect", "SetTerrainClippingRange",
        "SetPawnClippingRange", "SetReflectionEffect", "SetAntialiasing", "SetHDR", "SetWeatherEffect", "SetQvShader",
        "SetDOF", "SetDepthBufferShadow", "SetShaderWaterEffect", "SetRenderCharacterCount", "SetIgnorePartyInviting",
        "SetIgnoreFriendInviting", "SetFixedDefaultCamera", "ApplyOptionToDamageText",
        "RequestPartyLootingModifyAgreement"};
    EXPECT_EQ(SetNames(GFxUIManager::EDHandler_OptionWnd), Expected);
}

// The rows run in order with no reset between them, so a call that must be ignored is checked
// against the value the row before it left. SetModelingDetail stores 4, and the call with 5 and 6
// must then still show 4. Moving or removing a row can change what the next one proves.
TEST_F(FOptionWndDelegateTest, SettersStoreExactlyOneArgumentOfTheirType)
{
    // The character count is cut to a whole number and kept within 10 to 10000: 5 gives 10, 20000
    // gives 10000, 500.7 gives 500 and -1e300 gives 10, while NaN leaves the 500 before it.
    // Weather levels are mapped: 1 becomes 3, 3 becomes 1 and 0 stays. A level of 7 gives 2 right
    // after a stored 0, so a level out of range is written as 2, not ignored.
    const struct
    {
        const char* Name;
        std::vector<Value> Args;
        // Reads the setting after the call. A lambda without captures converts to this plain
        // function pointer, and the cast to INT lets globals and configuration fields share one
        // column.
        INT (*Setting)();
        INT Expected;
    } Cases[] = {
        {"SetRenderCharacterCount", {Value(5)}, [] { return INT(GQvRenderActorLimit); }, 10},
        {"SetRenderCharacterCount", {Value(20000)}, [] { return INT(GQvRenderActorLimit); }, 10000},
        {"SetRenderCharacterCount", {Value(500.7)}, [] { return INT(GQvRenderActorLimit); }, 500},
        {"SetRenderCharacterCount", {Value(std::nan(""))}, [] { return INT(GQvRenderActorLimit); }, 500},
        {"SetRenderCharacterCount", {Value(-1e300)}, [] { return INT(GQvRenderActorLimit); }, 10},
        {"SetWeatherEffect", {Value(1)}, [] { return INT(GQvLevelOfWeather); }, 3},
        {"SetWeatherEffect", {Value(3)}, [] { return INT(GQvLevelOfWeather); }, 1},
        {"SetWeatherEffect", {Value(0)}, [] { return INT(GQvLevelOfWeather); }, 0},
        {"SetWeatherEffect", {Value(7)}, [] { return INT(GQvLevelOfWeather); }, 2},
        {"SetWeatherEffect", {Value(-1)}, [] { return INT(GQvLevelOfWeather); }, 2},
        {"SetModelingDetail", {Value(4)}, [] { return INT(GQvUseReducePawnLOD); }, 4},
        {"SetModelingDetail", {Value(5), Value(6)}, [] { return INT(GQvUseReducePawnLOD); }, 4},
        {"SetMotionDetail", {Value(2)}, [] { return INT(GQvUseSkipAnim); }, 2},
        {"SetReflectionEffect", {Value(1)}, [] { return INT(GIsQvWaterEffectType); }, 1},
        {"SetAntialiasing", {Value(TEXT("2"))}, [] { return INT(GQvAntialiasing); }, 0},
        {"SetAntialiasing", {Value(2)}, [] { return INT(GQvAntialiasing); }, 2},
        {"SetShadow", {Value(true)}, [] { return INT(GIsQvProjector); }, 1},
        {"SetShadow", {Value(0)}, [] { return INT(GIsQvProjector); }, 1},
        {"SetBackgroundEffect", {Value(false)}, [] { return INT(GQvRenderDeco); }, 0},
        {"SetBackgroundEffect", {Value(1)}, [] { return INT(GQvRenderDeco); }, 0},
        {"SetShaderWaterEffect", {Value(true)}, [] { return INT(GQvShaderWater); }, 1},
        {"SetShaderWaterEffect", {Value(TEXT("no"))}, [] { return INT(GQvShaderWater); }, 1},
        {"SetDOF", {Value::UInt(1)}, [] { return INT(QvConfiguration::GetObj()->DOF); }, 0},
        {"SetDOF", {Value(true)}, [] { return INT(QvConfiguration::GetObj()->DOF); }, 1},
        {"SetDepthBufferShadow", {Value(true), Value(true)}, [] { return INT(QvConfiguration::GetObj()->DepthBufferShadow); }, 0},
        {"SetIgnorePartyInviting", {Value(true)}, [] { return INT(GIgnorePartyInviting); }, 1},
        {"SetIgnoreFriendInviting", {Value(1)}, [] { return INT(GIgnoreFriend); }, 1},
        {"SetFixedDefaultCamera", {Value(true)}, [] { return INT(GIsFixedDefaultCamera); }, 1},
        {"SetFixedDefaultCamera", {}, [] { return INT(GIsFixedDefaultCamera); }, 1},
    };
    for (const auto& Case : Cases)
    {
        // The number of arguments in the failure message tells apart rows that share a callback
        // name.
        Call(Case.Name, Case.Args);
        EXPECT_EQ(Case.Setting(), Case.Expected) << Case.Name << " " << Case.Args.size();
    }
}

TEST_F(FOptionWndDelegateTest, DisplayChangesAreMarkedOnlyWhenTheyChangeSomething)
{
    // Each group makes the calls that must not mark first and the real change last, because a mark
    // once set stays set and would hide a wrong one.
    QvUserHardWareInformation* Hardware = QvUserHardWareInformation::GetObj();
    // Four calls that must leave the mark unset: a text, two arguments, the value already in
    // force, and a number where a boolean is needed.
    Call("SetFullScreen", {Value(TEXT("1"))});
    Call("SetFullScreen", {Value(true), Value(true)});
    Call("SetFullScreen", {Value(false)});
    Call("SetFullScreen", {Value(1)});
    EXPECT_FALSE(Hardware->bFullScreenChanged);
    Call("SetFullScreen", {Value(true)});
    EXPECT_TRUE(Hardware->bFullScreen && Hardware->bFullScreenChanged);

    // Level 0 is what TearDown leaves, so it is no change. Level 3 differs and is both stored and
    // marked.
    Call("SetHDR", {Value(0)});
    EXPECT_FALSE(Hardware->bHDRChanged);
    Call("SetHDR", {Value(3)});
    EXPECT_EQ(Hardware->HDRLevel, 3);
    EXPECT_TRUE(Hardware->bHDRChanged);

    // The shader mark compares with the engine's shader switch and leaves the switch alone.
    Call("SetQvShader", {Value(false)});
    Call("SetQvShader", {Value(1)});
    EXPECT_FALSE(Hardware->bShaderChanged);
    // With the engine's switch on, the same two values trade places: true now matches and sets no
    // mark, while false differs and sets it.
    Engine.SetQvShader(1);
    Call("SetQvShader", {Value(true)});
    EXPECT_FALSE(Hardware->bShaderChanged);
    Call("SetQvShader", {Value(false)});
    EXPECT_TRUE(Hardware->bShaderChanged);
    // The switch still reads 1 after false was asked for, so the callback only records the
    // request.
    EXPECT_EQ(GQvShader, 1);

    // A width without a height is ignored.
    Call("SetResolution", {Value(1024)});
    EXPECT_FALSE(Hardware->bResolutionChanged);
    // The requested size already equals the one about to be sent, and the mark is still expected.
    // A match with the earlier request therefore doesn't hold the mark back.
    Hardware->RequestedWidth = 1920;
    Hardware->RequestedHeight = 1080;
    Call("SetResolution", {Value(1920), Value(1080)});
    EXPECT_TRUE(Hardware->bResolutionChanged);

    // Starting from 1, levels 3 and -1 are out of range and 1 is no change, so none of them may
    // store a value or reach the device.
    GQvTextureDetail = 1;
    for (const INT Level : {3, -1, 1})
        Call("SetTextureDetail", {Value(Level)});
    EXPECT_EQ(GQvTextureDetail, 1);
    // The search covers the device's whole call list, so this check has to come before the
    // accepted level 2 below, which adds the entry.
    EXPECT_EQ(Device->Calls.FindItemIndex(TEXT("UpdateTextureDetail")), INDEX_NONE);
    Call("SetTextureDetail", {Value(2)});
    EXPECT_EQ(GQvTextureDetail, 2);
    EXPECT_NE(Device->Calls.FindItemIndex(TEXT("UpdateTextureDetail")), INDEX_NONE);
}

TEST_F(FOptionWndDelegateTest, ClippingRangesGoToTheOptionFileByLevel)
{
    // One level sets four keys, each with its own factor. Level 1 gives 6.25 for Terrain, 5.5 for
    // Actor and StaticMeshLod, and 3.5 for StaticMesh, written with six decimals.
    Call("SetTerrainClippingRange", {Value(1)});
    EXPECT_TEXT_EQ(TArray<FString>({Option(TEXT("Terrain")), Option(TEXT("Actor")), Option(TEXT("StaticMesh")),
                                    Option(TEXT("StaticMeshLod"))}),
                   TArray<FString>({TEXT("6.250000"), TEXT("5.500000"), TEXT("3.500000"), TEXT("5.500000")}));
    // Levels on both sides of the range write nothing: the key is still absent, where a clamped
    // level would have created it.
    Call("SetPawnClippingRange", {Value(5)});
    Call("SetPawnClippingRange", {Value(-1)});
    EXPECT_TEXT_EQ(Option(TEXT("Pawn")), FString(TEXT("-")));
    Call("SetPawnClippingRange", {Value(3)});
    EXPECT_TEXT_EQ(Option(TEXT("Pawn")), FString(TEXT("1.500000")));
}

TEST_F(FOptionWndDelegateTest, TheDisplayIsReportedFromTheRenderDevice)
{
    // The device's size and the screen size set below differ on purpose. GetResolutionIndex
    // follows the first and answers 1, GetScreenResolutionIndex follows the second and answers 2.
    Device->CurrentWidth = 1024;
    Device->CurrentHeight = 768;
    // Only the 32-bit modes get rates. The 16-bit mode at 1024x768 stays empty, so the answer 60
    // and 75 for the current size can come only from its 32-bit twin.
    for (URenderDevice::FDisplayMode& Mode : Device->DisplayModes)
        if (Mode.ColorBits == 32)
            Mode.RefreshRates = Mode.Width == 1024 ? TArray<INT>({60, 75}) : TArray<INT>({60});
    Device->MultiSample = 4;
    Device->ShaderVersions[0] = 20;
    Win32Stub_SetScreenSize(1920, 1080);
    // GetRefreshRateList has four outcomes here: no arguments means the current size, two numbers
    // name a size, a lone number gives an empty list, and a text gives no answer, shown as "none".
    const struct
    {
        const char* Name;
        std::vector<Value> Args;
        const TCHAR* Answer;
    } Cases[] = {
        {"GetResolutionList", {},
         TEXT("{[0]={nWidth=1024,nHeight=768,nColorBit=16}[1]={nWidth=1024,nHeight=768,nColorBit=32}")
         TEXT("[2]={nWidth=1920,nHeight=1080,nColorBit=32}}")},
        {"GetResolutionIndex", {}, TEXT("1")},
        {"GetScreenResolutionIndex", {}, TEXT("2")},
        {"GetRefreshRateList", {}, TEXT("{[0]=60[1]=75}")},
        {"GetRefreshRateList", {Value(1920), Value(1080)}, TEXT("{[0]=60}")},
        {"GetRefreshRateList", {Value(1920)}, TEXT("{}")},
        {"GetRefreshRateList", {Value(TEXT("1920"))}, TEXT("none")},
        {"GetMultiSample", {}, TEXT("4")},
        {"GetShaderVersion", {}, TEXT("{[0]=20[1]=30}")},
        {"CanUseHDR", {}, TEXT("FALSE")},
        {"CanUseAudio", {}, TEXT("TRUE")},
        {"CanUseJoystick", {}, TEXT("FALSE")},
    };
    for (const auto& Case : Cases)
        EXPECT_TEXT_EQ(Call(Case.Name, Case.Args), FString(Case.Answer)) << Case.Name << " " << Case.Args.size();

    // CanUseHDR follows the device's answer for this one capability. It said FALSE in the table
    // above, before the answer was set.
    Device->CapabilityAnswers.Set(OptionWnd_GFxDelegate::HDRCapability, 1);
    EXPECT_TEXT_EQ(Call("CanUseHDR"), FString(TEXT("TRUE")));
    // The size is still 1024x768, but at 16 bits the match moves from index 1 to index 0.
    GColorBits = 16;
    EXPECT_TEXT_EQ(Call("GetResolutionIndex"), FString(TEXT("0")));
    // No mode is 800 wide, and the answer for no match is -1.
    Device->CurrentWidth = 800;
    EXPECT_TEXT_EQ(Call("GetResolutionIndex"), FString(TEXT("-1")));
}

TEST_F(FOptionWndDelegateTest, OptionFilesAnswerTheValueWithTheResult)
{
    // Numbers are converted to the type of the setter: 1 is stored as a true Flag, 42.9 as 42 and
    // 3 as a float. The last two rows aim at Flag with a text for an integer and with a fourth
    // argument. Both must be ignored, so that Flag still reads TRUE below.
    const struct
    {
        const char* Name;
        std::vector<Value> Args;
    } Writes[] = {
        {"SetOptionBool", {Value(TEXT("Movie")), Value(TEXT("Flag")), Value(1)}},
        {"SetOptionInt", {Value(TEXT("Movie")), Value(TEXT("Count")), Value(42.9)}},
        {"SetOptionFloat", {Value(TEXT("Movie")), Value(TEXT("Rate")), Value(3)}},
        {"SetOptionString", {Value(TEXT("Movie")), Value(TEXT("Name")), Value(TEXT("abc"))}},
        {"SetOptionInt", {Value(TEXT("Movie")), Value(TEXT("Flag")), Value(TEXT("7"))}},
        {"SetOptionString", {Value(TEXT("Movie")), Value(TEXT("Flag")), Value(TEXT("x")), Value(1)}},
    };
    for (const auto& Write : Writes)
        Call(Write.Name, Write.Args);
    // A read that fails still answers both members, with the empty value of its type (0, FALSE or
    // an empty text) and a result of FALSE. A missing key, a missing argument and a number in
    // place of the key name all end this way.
    const struct
    {
        const char* Name;
        std::vector<Value> Args;
        const TCHAR* Answer;
    } Reads[] = {
        {"GetOptionBool", {Value(TEXT("Movie")), Value(TEXT("Flag"))}, TEXT("{value=TRUE,result=TRUE}")},
        {"GetOptionInt", {Value(TEXT("Movie")), Value(TEXT("Count"))}, TEXT("{value=42,result=TRUE}")},
        {"GetOptionFloat", {Value(TEXT("Movie")), Value(TEXT("Rate"))}, TEXT("{value=3.000000,result=TRUE}")},
        {"GetOptionString", {Value(TEXT("Movie")), Value(TEXT("Name"))}, TEXT("{value=abc,result=TRUE}")},
        {"GetOptionInt", {Value(TEXT("Movie"))}, TEXT("{value=0,result=FALSE}")},
        {"GetOptionInt", {Value(TEXT("Movie")), Value(TEXT("Missing"))}, TEXT("{value=0,result=FALSE}")},
        {"GetOptionString", {Value(TEXT("Movie")), Value(3)}, TEXT("{value=,result=FALSE}")},
        {"GetOptionBool", {}, TEXT("{value=FALSE,result=FALSE}")},
    };
    for (const auto& Read : Reads)
        EXPECT_TEXT_EQ(Call(Read.Name, Read.Args), FString(Read.Answer)) << Read.Name << " " << Read.Args.size();
}

TEST_F(FOptionWndDelegateTest, TheChatFilterFallsBackOnTheChatEntryFlags)
{
    // Neither chat key is in the file, so the answers come from the flags. EnterChatting gives
    // TRUE; OldChatting gives FALSE but with a Result of TRUE, because the name is known. Only an
    // unknown name or a missing argument makes Result FALSE.
    GIsEnterChatting = 1;
    const struct
    {
        std::vector<Value> Args;
        const TCHAR* Answer;
    } Cases[] = {
        {{Value(TEXT("Global")), Value(TEXT("EnterChatting"))}, TEXT("{Value=TRUE,Result=TRUE}")},
        {{Value(TEXT("Global")), Value(TEXT("OldChatting"))}, TEXT("{Value=FALSE,Result=TRUE}")},
        {{Value(TEXT("Global")), Value(TEXT("Unknown"))}, TEXT("{Value=FALSE,Result=FALSE}")},
        {{Value(TEXT("Global"))}, TEXT("{Value=FALSE,Result=FALSE}")},
    };
    for (const auto& Case : Cases)
        EXPECT_TEXT_EQ(Call("GetChatFilterBool", Case.Args), FString(Case.Answer)) << Case.Args.size();

    // Trade has no flag behind it, so this answer must come from the file. The number 5 counts as
    // true.
    Call("SetChatFilterBool", {Value(TEXT("Global")), Value(TEXT("Trade")), Value(5)});
    EXPECT_TEXT_EQ(Call("GetChatFilterBool", {Value(TEXT("Global")), Value(TEXT("Trade"))}),
                   FString(TEXT("{Value=TRUE,Result=TRUE}")));
    Call("SetChatFilterBool", {Value(TEXT("Global")), Value(TEXT("Trade")), Value(TEXT("no"))});
    // Storing OldChatting also switches the flag in memory, so the two stay in step.
    Call("SetChatFilterBool", {Value(TEXT("Global")), Value(TEXT("OldChatting")), Value(true)});
    EXPECT_EQ(GIsOldChat, 1);
}

// The flag has to be off at the start, since the first switch to on must count as a change.
TEST_F(FOptionWndDelegateTest, SwitchingEnterChattingTellsTheScriptsOnlyOnAChange)
{
    FUIEventRecorder Events;
    Events.Listen({OptionWnd_GFxDelegate::EnterChattingOnEvent, OptionWnd_GFxDelegate::EnterChattingOffEvent});
    const auto Set = [this](bool bOn) {
        Call("SetChatFilterBool", {Value(TEXT("Global")), Value(TEXT("EnterChatting")), Value(bOn)});
    };
    // On, on, off gives two events: 5090 for the first call, nothing for the repeat, and 5091 for
    // the last.
    Set(true);
    Set(true);
    Set(false);
    EXPECT_TEXT_EQ(Events.Lines(), TArray<FString>({TEXT("5090"), TEXT("5091")}));
    EXPECT_EQ(GIsEnterChatting, 0);
    // Starts at 1, so the 0 checked below can only have been read from the file.
    UBOOL bStored = 1;
    EXPECT_TRUE(GConfig->GetBool(TEXT("Global"), TEXT("EnterChatting"), bStored, TEXT("ChatFilter.ini")));
    EXPECT_FALSE(bStored);
}

TEST_F(FOptionWndDelegateTest, LanguageEngineAndConsoleCalls)
{
    // With no language stored, the answer is 0.
    EXPECT_TEXT_EQ(Call("GetLanguage"), FString(TEXT("0")));
    GConfig->SetInt(TEXT("LanguageSet"), TEXT("Language"), 9, TEXT("localization.ini"));
    EXPECT_TEXT_EQ(Call("GetLanguage"), FString(TEXT("9")));
    GEnableEngSelection = 1;
    EXPECT_TEXT_EQ(Call("IsEnableEngSelection"), FString(TEXT("TRUE")));

    Call("ApplyOptionToDamageText", {Value(1)});
    // The whole list is compared, so this has to stay the first call of the test that reaches the
    // engine's settings.
    EXPECT_EQ(Engine.SettingsCalls, TArray<FString>({TEXT("ApplyOptionToDamageText")}));
    Call("SetEffectDetail", {Value(2)});
    Call("SetEffectDetail", {Value(TEXT("2"))});
    // The entry must be the last in the list, which shows that the number arrived and that the
    // text after it added nothing.
    EXPECT_EQ(Engine.SettingsCalls.FindItemIndex(TEXT("SetEffectDetail 2")), Engine.SettingsCalls.Num() - 1);
    // 1.7 is cut to 1, not rounded to 2. A second argument or a text sends nothing at all.
    EXPECT_TEXT_EQ(SentBy("RequestPartyLootingModifyAgreement", {Value(1.7)}),
                   TArray<FString>({TEXT("RequestPartyLootingModifyAgreement 1")}));
    EXPECT_EQ(SentBy("RequestPartyLootingModifyAgreement", {Value(1), Value(2)}).Num(), 0);
    EXPECT_EQ(SentBy("RequestPartyLootingModifyAgreement", {Value(TEXT("1"))}).Num(), 0);
    // Compared with the console's own answer, so the test holds in whatever mode it runs.
    EXPECT_TEXT_EQ(Call("GetScreenMode"), FString::Printf(TEXT("%d"), Console->GetScreenMode()));
}
