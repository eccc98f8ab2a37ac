// The option manager: the file first, then the live setting; writes go to both.
#include "../States/StatesTest.h"
#include "Printers.h"

#include "Config.h"
#include "GameData.h"
#include "PlayerController.h"
#include "OptionGlobals.h"
#include "QvConfiguration.h"
#include "UserHardWareInformation.h"
#include "Console/NCOptionManager.h"
#include "GameData/NQuestDataManager.h"
#include "Overlays/NCTargetNameManager.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace
{
// One name serves both to prepare the file and to look into it through GConfig, so the two cannot
// drift apart.
constexpr const TCHAR* OptionIni = TEXT("Option.ini");

// Options is the shared object from GetObj, not a fresh one for each test. Tests therefore set the
// file text and the live values they depend on themselves.
class OptionManagerTest : public StatesTest
{
protected:
    static NCOptionManager* Options() { return NCOptionManager::GetObj(); }
    URenderDevice* Device() { return Engine.GetClient()->GetRenderDevice(); }
};

// Picks the manager method a row calls. ChatFilter also picks the other file, ChatFilter.ini.
enum class EOptionGetter
{
    Bool,
    Int,
    Float,
    ChatFilter,
};

// One lookup: what the file holds, what the live setting holds, and which of them must answer.
struct FOptionCase
{
    EOptionGetter Getter;
    const TCHAR* Section;
    const TCHAR* Key;
    // The file's "Key=Value" line, or null for a file without the key.
    const char* FileValue;
    // Puts the live value in place just before the lookup, after the globals have been reset.
    std::function<void()> SetLive;
    UBOOL bFound;
    // Holds the expected value for bool and int rows too; the small whole numbers used here are
    // exact as floats.
    FLOAT Expected;
};

// The suffix keeps apart rows that use the same key once with and once without a file value.
std::string OptionCaseName(const FOptionCase& Case)
{
    return FString(Case.Section).ToUtf8() + "/" + FString(Case.Key).ToUtf8() + (Case.FileValue ? " in the file" : "");
}
}

TEST_F(OptionManagerTest, ReadsTheFileFirstThenTheLiveSettingOfItsOwnType)
{
    // Equals no expected answer, so a lookup that finds nothing must leave 77 in place to pass.
    const FLOAT Preset = 77.f;
    // Rows with a file value pair it with a different live value where there is one: gamma is 0.5
    // in the file and 1.2 on the device, and 0.5 must come back. Sections and keys are spelled in
    // mixed case because the lookup ignores case. The balloon key has the opposite sense of its
    // flag, so a shown flag of 0 reads as hidden, 1. An unlisted key is found only when the file
    // has it.
    const FOptionCase Cases[] = {
        {EOptionGetter::Bool, TEXT("video"), TEXT("UseTrilinear"), nullptr, [] { GQvUseTrilinear = 0; }, 1, 0.f},
        {EOptionGetter::Bool, TEXT("VIDEO"), TEXT("USETRILINEAR"), "True", [] { GQvUseTrilinear = 0; }, 1, 1.f},
        {EOptionGetter::Int, TEXT("Video"), TEXT("Antialiasing"), nullptr, [] { GQvAntialiasing = 4; }, 1, 4.f},
        // A key is looked up only in the table of its own type.
        {EOptionGetter::Bool, TEXT("VIDEO"), TEXT("ANTIALIASING"), nullptr, [] { GQvAntialiasing = 4; }, 0, Preset},
        {EOptionGetter::Int, TEXT("VIDEO"), TEXT("postproc"), nullptr, [] { GQvHDREffectType = 2; }, 1, 2.f},
        // Set-only keys have nothing to read.
        {EOptionGetter::Bool, TEXT("COMMUNICATION"), TEXT("ISREJECTINGDUEL"), nullptr, [] { GIsRejectingDuel = 1; }, 0,
         Preset},
        {EOptionGetter::Int, TEXT("Game"), TEXT("Unlisted"), nullptr, [] {}, 0, Preset},
        {EOptionGetter::Int, TEXT("Game"), TEXT("Unlisted"), "5", [] {}, 1, 5.f},
        {EOptionGetter::Bool, TEXT("SCREENINFO"), TEXT("isChatBalloonBoxHide"), nullptr,
         [] { NCTargetNameManager::GetObj()->m_bShowChatBalloon = 0; }, 1, 1.f},
        {EOptionGetter::Bool, TEXT("ScreenInfo"), TEXT("bShowNPC"), nullptr,
         [] { NCTargetNameManager::GetObj()->m_bShowNPC = 0; }, 1, 0.f},
        {EOptionGetter::Bool, TEXT("SCREENINFO"), TEXT("SkillCastingBox"), "False", [] { GQvShowSkillCastingBox = 1; },
         1, 0.f},
        {EOptionGetter::Float, TEXT("ClippingRange"), TEXT("Pawn"), nullptr, [] { GQvOriginPawnCR = 2.5f; }, 1, 2.5f},
        {EOptionGetter::Float, TEXT("ClippingRange"), TEXT("Actor"), nullptr,
         [] { QvConfiguration::GetObj()->SetActorCR(4.5f); }, 1, 4.5f},
        {EOptionGetter::Float, TEXT("AUDIO"), TEXT("MUSICVOLUME"), nullptr,
         [this] { Engine.GetAudioSubsystem()->SetVolume(2, 0.25f); }, 1, 0.25f},
        {EOptionGetter::Float, TEXT("VIDEO"), TEXT("GAMMA"), "0.5", [this] { Device()->Gamma = 1.2f; }, 1, 0.5f},
        {EOptionGetter::Bool, TEXT("VIDEO"), TEXT("STARTUPFULLSCREEN"), nullptr,
         [] { QvUserHardWareInformation::GetObj()->bStartUpFullScreen = 1; }, 1, 1.f},
        {EOptionGetter::ChatFilter, TEXT("Global"), TEXT("OldChatting"), nullptr, [] { GIsOldChat = 1; }, 1, 1.f},
        {EOptionGetter::ChatFilter, TEXT("Global"), TEXT("OldChatting"), "0", [] { GIsOldChat = 1; }, 1, 0.f},
        {EOptionGetter::ChatFilter, TEXT("Global"), TEXT("Filtered"), nullptr, [] {}, 0, Preset},
    };
    for (const FOptionCase& Case : Cases)
    {
        SCOPED_TRACE(OptionCaseName(Case));
        const TCHAR* File = Case.Getter == EOptionGetter::ChatFilter ? TEXT("ChatFilter.ini") : OptionIni;
        // Builds a file of one section and one key, such as [VIDEO] followed by USETRILINEAR=True.
        // A row without a file value gets an empty text, which also removes the key left by the
        // row before.
        const std::string Text = Case.FileValue ? "[" + FString(Case.Section).ToUtf8() + "]\n" +
                                                      FString(Case.Key).ToUtf8() + "=" + Case.FileValue + "\n"
                                                : std::string();
        SetIniText(File, Text.c_str());
        // The reset must come before SetLive; in the other order it could wipe the value the row
        // depends on.
        appResetHostGlobals();
        Case.SetLive();

        UBOOL bFound = 0;
        FLOAT Value = Preset;
        INT IntValue = static_cast<INT>(Preset);
        switch (Case.Getter)
        {
        case EOptionGetter::Bool: bFound = Options()->GetOptionBool(Case.Section, Case.Key, IntValue); break;
        case EOptionGetter::Int: bFound = Options()->GetOptionInt(Case.Section, Case.Key, IntValue); break;
        case EOptionGetter::ChatFilter: bFound = Options()->GetChatFilterBool(Case.Section, Case.Key, IntValue); break;
        case EOptionGetter::Float: bFound = Options()->GetOptionFloat(Case.Section, Case.Key, Value); break;
        }
        // The bool, int and chat filter getters fill IntValue. A float row must skip this copy, or
        // the untouched 77 would replace its result.
        if (Case.Getter != EOptionGetter::Float)
            Value = static_cast<FLOAT>(IntValue);
        EXPECT_EQ(bFound, Case.bFound);
        EXPECT_EQ(Value, Case.Expected);
    }
}

TEST_F(OptionManagerTest, WritingAppliesTheLiveSettingAndStoresTheValueInTheFile)
{
    SetIniText(OptionIni, "");
    // Starts at the opposite of the value set next, so the write is a real change for the device.
    Device()->bTrilinear = 1;
    Options()->SetOptionBool(TEXT("Video"), TEXT("UseTrilinear"), 0);
    EXPECT_EQ(GQvUseTrilinear, 0u);
    EXPECT_TEXT_EQ(Device()->Calls, (TArray<FString>{TEXT("SetTrilinear 0")}));
    // Starts at 1 so that a lookup that stores nothing cannot pass for the 0 expected from the
    // file.
    UBOOL bStored = 1;
    EXPECT_TRUE(GConfig->GetBool(TEXT("Video"), TEXT("UseTrilinear"), bStored, OptionIni));
    EXPECT_EQ(bStored, 0u);
    // The file now answers, whatever the live value.
    GQvUseTrilinear = 1;
    INT Value = 5;
    EXPECT_TRUE(Options()->GetOptionBool(TEXT("VIDEO"), TEXT("USETRILINEAR"), Value));
    EXPECT_EQ(Value, 0);

    // The start-up full-screen flag is only read: setting it writes the file alone.
    Options()->SetOptionBool(TEXT("VIDEO"), TEXT("STARTUPFULLSCREEN"), 1);
    // The flag stays 0 although 1 was written, which shows that the write did not reach it.
    EXPECT_EQ(QvUserHardWareInformation::GetObj()->bStartUpFullScreen, 0u);

    // A chat balloon option hides what the name-plate flag shows.
    Options()->SetOptionBool(TEXT("SCREENINFO"), TEXT("isChatBalloonNpcBoxHide"), 1);
    // Hiding is stored as 1 and turns the show flag to 0.
    EXPECT_EQ(NCTargetNameManager::GetObj()->m_bShowNpcChatBalloon, 0u);

    // Set-only keys reach their globals; an unlisted key lives in the file alone.
    Options()->SetOptionBool(TEXT("COMMUNICATION"), TEXT("ISREJECTINGPARTY"), 1);
    // This key keeps its sense: rejecting set to 1 makes the global 1.
    EXPECT_EQ(GIgnorePartyInviting, 1u);
    Options()->SetOptionInt(TEXT("Game"), TEXT("Unlisted"), 9);
    Value = 0;
    EXPECT_TRUE(Options()->GetOptionInt(TEXT("Game"), TEXT("Unlisted"), Value));
    EXPECT_EQ(Value, 9);
}

TEST_F(OptionManagerTest, ClippingLevelsReadBackFromTheLiveRanges)
{
    SetIniText(OptionIni, "");
    // Together the terrain, actor and static mesh values form level 2, while the pawn range of 1
    // alone gives level 4.
    const struct
    {
        const TCHAR* Key;
        FLOAT Range;
    } Ranges[] = {{TEXT("Terrain"), 6.f}, {TEXT("Actor"), 5.f}, {TEXT("StaticMesh"), 3.f}, {TEXT("StaticMeshLod"), 5.f},
                  {TEXT("Pawn"), 1.f}};
    // The floats are stored under ClippingRange, not under the VIDEO keys read below. The file
    // therefore has no level to give, and the answer has to be worked out from the live ranges.
    for (const auto& Range : Ranges)
        Options()->SetOptionFloat(TEXT("ClippingRange"), Range.Key, Range.Range);
    INT Level = -1;
    EXPECT_TRUE(Options()->GetOptionInt(TEXT("VIDEO"), TEXT("TerrainClippingRange"), Level));
    EXPECT_EQ(Level, 2);
    EXPECT_TRUE(Options()->GetOptionInt(TEXT("VIDEO"), TEXT("PawnClippingRange"), Level));
    EXPECT_EQ(Level, 4);

    // Ranges of no level: found, and the preset value stays.
    Options()->SetOptionFloat(TEXT("ClippingRange"), TEXT("Actor"), 5.25f);
    Level = -1;
    EXPECT_TRUE(Options()->GetOptionInt(TEXT("VIDEO"), TEXT("TerrainClippingRange"), Level));
    EXPECT_EQ(Level, -1);

    // The file's level wins over the live ranges.
    Options()->SetOptionInt(TEXT("VIDEO"), TEXT("TerrainClippingRange"), 0);
    EXPECT_TRUE(Options()->GetOptionInt(TEXT("VIDEO"), TEXT("TerrainClippingRange"), Level));
    EXPECT_EQ(Level, 0);
}

TEST_F(OptionManagerTest, TheTerrainRangeUpdatesTheFogOnlyWhenItChanges)
{
    Engine.FogStart = 2.f;
    Engine.FogEnd = 7.f;
    // Equal to the range set next, so the first call is the case without a change.
    GQvOriginTerrainCR = 6.f;
    Options()->SetOptionFloat(TEXT("CLIPPINGRANGE"), TEXT("TERRAIN"), 6.f);
    EXPECT_TEXT_EQ(Engine.SettingsCalls, (TArray<FString>{TEXT("ModifyGlobalClippingRange 0.0")}));
    // The engine's fog end is 7, so 5.5 here means that the fog was not read again.
    EXPECT_EQ(GQvFogEnd, 5.5f);

    // Emptied so that the next comparison sees the calls of the second write alone.
    Engine.SettingsCalls.Empty();
    Options()->SetOptionFloat(TEXT("CLIPPINGRANGE"), TEXT("TERRAIN"), 7.f);
    EXPECT_TEXT_EQ(Engine.SettingsCalls,
                   (TArray<FString>{TEXT("GetFogRangeInfo 7.0"), TEXT("ModifyGlobalClippingRange 0.0")}));
    // The fog range is asked for with the new terrain range, and the engine's start of 2 and end
    // of 7 arrive in the globals.
    EXPECT_EQ(GQvFogStart, 2.f);
    EXPECT_EQ(GQvFogEndOriginal, 7.f);
}

TEST_F(OptionManagerTest, EnterChattingSwitchesTheInputMethodOnlyOnAChange)
{
    Listen({5090, 5091});
    SetIniText(TEXT("ChatFilter.ini"), "");
    Options()->SetChatFilterBool(TEXT("Global"), TEXT("EnterChatting"), 1);
    // The repeated 1 must send nothing: event 5090 is counted once after both calls.
    Options()->SetChatFilterBool(TEXT("Global"), TEXT("EnterChatting"), 1);
    EXPECT_EQ(EventCount(5090), 1);
    EXPECT_EQ(GIsEnterChatting, 1u);
    // Turning it off sends a different event, 5091, so the two directions are counted apart.
    Options()->SetChatFilterBool(TEXT("Global"), TEXT("EnterChatting"), 0);
    EXPECT_EQ(EventCount(5091), 1);
    EXPECT_EQ(GIsEnterChatting, 0u);
}

TEST_F(OptionManagerTest, StringOptionsLiveInTheFileAndFitTheBuffer)
{
    SetIniText(OptionIni, "");
    // MaxStringLength includes the terminating zero, so the longest text that comes back is one
    // character shorter.
    TCHAR Buffer[NCOptionManager::MaxStringLength];
    // A marker in the first character is enough to show that a failed lookup left the buffer
    // alone.
    Buffer[0] = 'z';
    EXPECT_FALSE(Options()->GetOptionString(TEXT("Game"), TEXT("Never"), Buffer));
    EXPECT_EQ(Buffer[0], u'z');

    Options()->SetOptionString(TEXT("Game"), TEXT("Name"), TEXT("Kettle"));
    EXPECT_TRUE(Options()->GetOptionString(TEXT("Game"), TEXT("Name"), Buffer));
    EXPECT_TEXT_EQ(FString(Buffer), TEXT("Kettle"));

    // The stored text is longer than the buffer. Reading it still succeeds, with the text cut to
    // MaxStringLength - 1 characters.
    Options()->SetOptionString(TEXT("Game"), TEXT("Long"), FString(std::u16string(3000, u'q')));
    EXPECT_TRUE(Options()->GetOptionString(TEXT("Game"), TEXT("Long"), Buffer));
    EXPECT_EQ(FString(Buffer).Len(), NCOptionManager::MaxStringLength - 1);
}

// A change of the native-language switch reads the game data again and rebuilds the UI; the same
// value again changes nothing.
TEST_F(OptionManagerTest, TheNativeLanguageSwitchReloadsTheGameDataAndTheUIOnlyOnAChange)
{
    std::filesystem::create_directories(TempFolder / "Tables");
    // The stream is a temporary, closed at the end of this statement, so the file is complete on
    // disk before the folder is loaded.
    std::ofstream(TempFolder / "Tables" / "Quests.tsv") << "1\t1\tFirst\tThe first.\n2\t1\tSecond\tThe second.\n";
    ASSERT_GT(GQvGameData->LoadGameDataFolder(*FString::FromUtf8((TempFolder / "Tables").string())), 0);
    NQuestDataManager* Quests = NQuestDataManager::GetObj();
    // Also starts the quest walk at record 1. Without a reload, the next step would give 2.
    ASSERT_EQ(Quests->GetFirstID(), 1);
    AQuorvanePlayerController Player;
    // The viewport keeps a plain pointer to a local object, so it must be cleared before the test
    // ends. The checks after this point are EXPECT, as a failing ASSERT would return early and
    // leave the pointer dangling.
    Engine.GetFirstViewport()->Actor = &Player;
    Listen({1900});
    GIsNative = 0;
    // Drops whatever the setup above may have recorded, so that the list shows the calls of the
    // switch alone.
    GQvGameData->ReloadCalls.Empty();

    Options()->SetOptionBool(TEXT("CONTROL"), TEXT("ISNATIVE"), 1);
    EXPECT_EQ(GIsNative, 1u);
    EXPECT_TEXT_EQ(GQvGameData->ReloadCalls, (TArray<FString>{TEXT("LoadAllScript 0")}));
    // Must be asked before GetFirstID, which would start the walk again and hide whether the
    // reload had reset it.
    EXPECT_EQ(Quests->GetNextID(), -1) << "the quest walk starts again on the new records";
    EXPECT_EQ(Quests->GetFirstID(), 1) << "the tables were read again";
    EXPECT_EQ(Player.ZoneNameInvalidations, 1);
    EXPECT_EQ(EventCount(1900), 1);
    EXPECT_TRUE(Console->IsReloadUIPending());

    // The list starts empty again, so a count of 0 proves that the repeated value loaded nothing.
    GQvGameData->ReloadCalls.Empty();
    Options()->SetOptionBool(TEXT("CONTROL"), TEXT("ISNATIVE"), 1);
    EXPECT_EQ(GQvGameData->ReloadCalls.Num(), 0);
    EXPECT_EQ(Player.ZoneNameInvalidations, 1);
    EXPECT_EQ(EventCount(1900), 1);
    Engine.GetFirstViewport()->Actor = nullptr;
}

// Without game data to read again the language cannot change: the switch and the UI stay.
TEST_F(OptionManagerTest, TheNativeLanguageSwitchWithoutGameDataChangesNothing)
{
    GIsNative = 0;
    Listen({1900});
    // The global pointer is saved and put back right after the call, before the checks, so that
    // later code finds the game data again.
    FQvGameData* const GameData = GQvGameData;
    GQvGameData = nullptr;
    Options()->SetOptionBool(TEXT("CONTROL"), TEXT("ISNATIVE"), 1);
    GQvGameData = GameData;
    // The switch was asked to become 1 and stays 0, so the language and the loaded data cannot
    // disagree.
    EXPECT_EQ(GIsNative, 0u);
    EXPECT_EQ(EventCount(1900), 0);
    EXPECT_FALSE(Console->IsReloadUIPending());
}
