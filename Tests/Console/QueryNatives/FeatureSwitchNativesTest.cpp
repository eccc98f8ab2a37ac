// The feature switch natives: the edition's switches of qv.ini, the country's cash-shop settings,
// the host's login and service globals, builder rights and the running dynamic quests.
#include "QueryNativesTest.h"

#include "Globals.h"
#include "LobbyGlobals.h"
#include "OptionGlobals.h"
#include "UserRecord.h"
#include "WorldPlayer.h"
#include "GameData/NDynamicQuestManager.h"

#include <functional>
#include <string>
#include <tuple>

// Sets up the sources that the switch natives read, asks each native by name and compares its
// answer. The sources are ini texts, host and lobby globals, the player's user record and the
// dynamic quest manager. The natives look at them when they are called, so a test can change a
// global or a record between two questions and see the new answer. Much of this state is global,
// which is why loops set it again for each case and TearDown puts the lobby globals back.
class FeatureSwitchNativesTest : public QueryNativesTest
{
protected:
    // The world view holds the address of Player, a member of this fixture, so the entry has to go
    // before the fixture does. The base class is torn down last because the lines above still use
    // Engine.
    void TearDown() override
    {
        Engine.GetWorldView()->Users.Remove(Player.ID);
        appResetLobbyGlobals();
        QueryNativesTest::TearDown();
    }

    // CallInt presets the result to -7, so an answer of 0 was really written by the native.
    INT Ask(const TCHAR* Native) { return CallInt(Native); }

    User Player;
    FWorldPlayerPawn PlayerBody;
};

TEST_F(FeatureSwitchNativesTest, EditionSwitchesReadTheKeyOfTheServerType)
{
    // The live keys are true and the Vintrel keys false, so each answer shows which key was read:
    // server type 1 takes the first pair, type 2 the second.
    SetIniText(TEXT("qv.ini"), "[Localize]\nUseVIPAttendanceLive=true\nUsePledgeBonusLive=true\n"
                               "UseVIPAttendanceVintrel=false\nUsePledgeBonusVintrel=false\n");
    // The to-do list and soul shot switches come from these globals instead of the ini file, and
    // they count for server type 1 alone.
    GQvUseTodoListLive = 1;
    GQvUseAutoEquipSoulShotLive = 1;
    const struct
    {
        INT ServerType;
        INT bAttendance, bPledgeBonus, bToDoList, bAutoSoulShot;
    } Cases[] = {
        {1, 1, 1, 1, 1},
        {2, 0, 0, 0, 0},
        // No edition: the attendance switch reads the live key, the others are off.
        {0, 1, 0, 0, 0},
    };
    for (const auto& Case : Cases)
    {
        GQvServerType = Case.ServerType;
        EXPECT_EQ(Ask(TEXT("IsAttendanceSystemEnable")), Case.bAttendance) << Case.ServerType;
        EXPECT_EQ(Ask(TEXT("IsUsePledgeBonus")), Case.bPledgeBonus) << Case.ServerType;
        EXPECT_EQ(Ask(TEXT("IsUseToDoList")), Case.bToDoList) << Case.ServerType;
        EXPECT_EQ(Ask(TEXT("IsUseAutoEquipSoulShot")), Case.bAutoSoulShot) << Case.ServerType;
    }
}

TEST_F(FeatureSwitchNativesTest, CashShopSettingsComeFromTheCountrysSectionWhileThePrimeShopIsOn)
{
    GCountryName = TEXT("Aster");
    // The two sections share no key, so a tab answer of 1 points to the plain section and a coin
    // answer of 1 to the Vintrel one.
    SetIniText(TEXT("localization.ini"), "[Aster_CashShop_Cateory]\nTAB_SETTING=true\nMAIN_DISABLE=true\n"
                                         "PRESENT_DISABLE=true\n"
                                         "[Aster_CashShop_Cateory_Vintrel]\nCOIN_CHANGE_MONEY=true\n");
    // The Vintrel section is used when the server type is 2 and UseVintrelShopTabSetting is true;
    // either one alone leaves the plain section in force. While the shop is off or not mentioned,
    // the answers are 0, 0, 0 and 1. Presents answer 1 by default because their key is a disabling
    // one: PRESENT_DISABLE=true turns the answer to 0.
    const struct
    {
        const char* Qv;
        INT ServerType;
        INT bTab, bCoin, bMainDisable, bPresent;
    } Cases[] = {
        {"", 1, 0, 0, 0, 1},
        {"[PrimeShop]\nUsePrimeShop=false\n", 2, 0, 0, 0, 1},
        {"[PrimeShop]\nUsePrimeShop=true\n", 1, 1, 0, 1, 0},
        {"[PrimeShop]\nUsePrimeShop=true\n", 2, 1, 0, 1, 0},
        {"[PrimeShop]\nUsePrimeShop=true\n[Localize]\nUseVintrelShopTabSetting=true\n", 1, 1, 0, 1, 0},
        {"[PrimeShop]\nUsePrimeShop=true\n[Localize]\nUseVintrelShopTabSetting=true\n", 2, 0, 1, 0, 1},
    };
    for (const auto& Case : Cases)
    {
        SetIniText(TEXT("qv.ini"), Case.Qv);
        GQvServerType = Case.ServerType;
        EXPECT_EQ(Ask(TEXT("IsZb_CashShopCateory")), Case.bTab) << Case.Qv << Case.ServerType;
        EXPECT_EQ(Ask(TEXT("IsZb_CashShopCoinToMoney")), Case.bCoin) << Case.Qv << Case.ServerType;
        EXPECT_EQ(Ask(TEXT("IsZb_CashShopMainDisable")), Case.bMainDisable) << Case.Qv << Case.ServerType;
        EXPECT_EQ(Ask(TEXT("IsZb_CashShopPresent")), Case.bPresent) << Case.Qv << Case.ServerType;
        // This answer stays true in all six cases, including the one with UsePrimeShop=false.
        EXPECT_TRUE(Ask(TEXT("IsUsingPrimeShop")));
    }
}

TEST_F(FeatureSwitchNativesTest, ACountryNameLongerThanAnySectionBufferStillNamesItsSection)
{
    // With its suffix the section name has 317 characters. A name cut short on the way would look
    // up a different section, and the tab answer would be 0.
    const FString Country(std::u16string(300, u'K').c_str());
    GCountryName = *Country;
    SetIniText(TEXT("qv.ini"), "[PrimeShop]\nUsePrimeShop=true\n");
    SetIniText(TEXT("localization.ini"),
               ("[" + std::string(300, 'K') + "_CashShop_Cateory]\nTAB_SETTING=true\n").c_str());
    EXPECT_TRUE(Ask(TEXT("IsZb_CashShopCateory")));
}

TEST_F(FeatureSwitchNativesTest, LoginAndServiceSwitchesAnswerFromTheHostsGlobals)
{
    // IsUseSteam and IsUseTokenLogin appear twice because either of two globals is enough to turn
    // them on. IsUseSecondaryAuth is set to 2 to show that a value other than 1 counts too.
    const struct
    {
        const TCHAR* Native;
        std::function<void()> Set;
    } Cases[] = {
        {TEXT("IsChinaClient"), [] { GLanguageType = 4; }},
        {TEXT("IsEnableEngSelection"), [] { GEnableEngSelection = 1; }},
        {TEXT("IsDaDerIziveState"), [] { GIsDaDerIzive = 1; }},
        {TEXT("IsUseEMailAccount"), [] { GQvUseEMailAccount = 1; }},
        {TEXT("IsUseGoodsInvnentory"), [] { GQvUseGoodsInventory = 1; }},
        {TEXT("IsUseSecondaryAuth"), [] { GQvUseSecondaryAuth = 2; }},
        {TEXT("IsUseSteam"), [] { GQvUseSteam = 1; }},
        {TEXT("IsUseSteam"), [] { GQvUseSteamUI = 1; }},
        {TEXT("IsUseTokenLogin"), [] { GQvUseTokenAutoLogin = 1; }},
        {TEXT("IsUseTokenLogin"), [] { GQvUseSteamUI = 1; }},
        {TEXT("GetUseNewPetitionBool"), [] { GQvPetitionMethod = 1; }},
    };
    for (const auto& Case : Cases)
    {
        // Without the resets, GQvUseSteamUI from the second IsUseSteam row would already make
        // IsUseTokenLogin true before its own setter runs.
        appResetHostGlobals();
        appResetLobbyGlobals();
        // A language other than 4, so that IsChinaClient starts out false; it is set after the
        // resets so that they can't replace it.
        GLanguageType = 1;
        EXPECT_FALSE(Ask(Case.Native)) << Utf8(Case.Native);
        Case.Set();
        EXPECT_TRUE(Ask(Case.Native)) << Utf8(Case.Native);
    }
    GIsNative = 0;
    EXPECT_FALSE(Ask(TEXT("IsNative")));
    // Method 1 answered true above, so this native compares with a particular method and doesn't
    // test for nonzero.
    GQvPetitionMethod = 2;
    EXPECT_FALSE(Ask(TEXT("GetUseNewPetitionBool")));
    // The premium level comes back as a number, not as a yes or no.
    GQvUserPremiumLevel = 3;
    EXPECT_EQ(CallInt(TEXT("GetUIUserPremiumLevel")), 3);
}

TEST_F(FeatureSwitchNativesTest, BuilderRightsComeOnlyFromTheServersBuilderLevel)
{
    Player.ID = 900;
    // The record is registered by address, so the levels written in the loop below reach the
    // native without registering it again.
    Engine.GetWorldView()->Users.Set(Player.ID, &Player);
    // The whole check runs with GIsDaDerIzive off and on to show that it has no influence on
    // builder rights.
    for (const UBOOL bDaDerIzive : {0, 1})
    {
        GIsDaDerIzive = bDaDerIzive;
        // The first round leaves a placed player behind, so the second must remove it to test the
        // case without one.
        Engine.GetWorldView()->PlayerID = 0;
        SetPlayerPawn(Engine, nullptr);
        EXPECT_FALSE(Ask(TEXT("IsBuilderPC"))) << "no player";
        PlayerBody.Place(Engine, Player.ID);
        // Levels 1 and 6 are the outer accepted values; their neighbours 0 and 7, and the negative
        // level, are refused.
        for (const auto& [Level, bBuilder] : {std::pair{0, 0}, {1, 1}, {6, 1}, {7, 0}, {-1, 0}})
        {
            Player.BuilderLevel = Level;
            EXPECT_EQ(Ask(TEXT("IsBuilderPC")), bBuilder) << Level << " " << bDaDerIzive;
        }
    }
}

TEST_F(FeatureSwitchNativesTest, OneTimePasswordsAreUsedByKoreanClientsOrWhereSwitchedOn)
{
    // Language 0 needs no switch, while language 1 follows GQvUseGlobalOTP.
    for (const auto& [Language, bGlobal, bOTP] : {std::tuple{0, 0, 1}, {1, 0, 0}, {1, 1, 1}})
    {
        GLanguageType = Language;
        GQvUseGlobalOTP = bGlobal;
        EXPECT_EQ(Ask(TEXT("IsUseOTP")), bOTP) << Language << bGlobal;
    }
}

TEST_F(FeatureSwitchNativesTest, CampaignSwitchesAnswerWhetherAnUnfinishedQuestOfTheKindRuns)
{
    NDynamicQuestManager& Quests = *NDynamicQuestManager::GetObj();
    const TCHAR* const Natives[] = {TEXT("IsActivedZBCampaignExist"), TEXT("IsActivedCampaignExist"),
                                    TEXT("IsActivedZoneQuestExist")};
    for (const TCHAR* Native : Natives)
        EXPECT_FALSE(Ask(Native)) << Utf8(Native);
    auto* Finished = new EventContent;
    // The state is set before the quest is added; being finished, it counts for neither campaign
    // native.
    Finished->State = DynamicQuest::FinishedState;
    Quests.AddDynamicQuest(Finished);
    // This quest keeps the state it was constructed with, which counts as running, and it answers
    // for zone quests but not for campaigns.
    Quests.AddDynamicQuest(new ZoneQuestContent);
    EXPECT_FALSE(Ask(TEXT("IsActivedZBCampaignExist")));
    EXPECT_FALSE(Ask(TEXT("IsActivedCampaignExist")));
    EXPECT_TRUE(Ask(TEXT("IsActivedZoneQuestExist")));
}
