// The small action natives: chat lines of fixed and given types, interface sounds, web addresses
// (only http and https are opened), the movie capture, leaving the game, refreshing an ini file
// of any name and the clan bonus, private market and friend refusal requests.
#include "QueryNativesTest.h"

#include "AudioSubsystem.h"
#include "Config.h"
#include "GameData.h"
#include "Globals.h"
#include "LaunchURL.h"
#include "TempFolder.h"
#include "VideoRecoder.h"
#include "Binding/ScriptStructsItem.h"

class ClientActionNativesTest : public QueryNativesTest
{
protected:
    // Drops the native's result, since the callers check only what the call caused.
    void Run(const TCHAR* Native, const FArguments& Arguments = {}) { Call<INT>(Native, Arguments, 0); }
    TArray<FString> Sounds()
    {
        // Reading also empties the record, so each call returns only the sounds since the last
        // one.
        TArray<FString> Calls = Engine.GetAudioSubsystem()->GetCalls();
        Engine.GetAudioSubsystem()->ClearCalls();
        return Calls;
    }
};

TEST_F(ClientActionNativesTest, ChatNativesSendTheirTypeAndTheText)
{
    // A ChatType of -1 marks natives that take no type argument and send a fixed one: 15, 16 or 6.
    // Only the party match native is given its type, 14, and must pass it on.
    const struct
    {
        const TCHAR* Native;
        INT ChatType;
        const TCHAR* Sent;
    } Cases[] = {
        {TEXT("ProcessCommandChatMessage"), -1, TEXT("15|to the channel|")},
        {TEXT("ProcessCommandInterPartyChatMessage"), -1, TEXT("16|to the channel|")},
        {TEXT("ProcessPetitionChatMessage"), -1, TEXT("6|to the channel|")},
        {TEXT("ProcessPartyMatchChatMessage"), 14, TEXT("14|to the channel|")},
    };
    for (const auto& Case : Cases)
    {
        // Without this the earlier cases' requests would still be in the list, which is compared
        // as a whole.
        Network().ClearRequests();
        Run(Case.Native, [&](FScriptCall& Call) {
            if (Case.ChatType >= 0)
                Call.Int(Case.ChatType);
            Call.String(TEXT("to the channel"));
        });
        EXPECT_TEXT_EQ(Requests(TEXT("RequestSay")), TArray<FString>{FString(Case.Sent)}) << Utf8(Case.Native);
    }
}

TEST_F(ClientActionNativesTest, SoundsPlayByTableIndexOrByName)
{
    // A null Name means the case passes the index instead. Index 20 still plays, while 21, 22 and
    // -1 play nothing, and neither does an empty name or "None". The last number of the recorded
    // call is 1 for PlaySoundUntilEnd and 0 for the others.
    const struct
    {
        const TCHAR* Native;
        INT Index;
        const TCHAR* Name;
        const TCHAR* Played;
    } Cases[] = {
        {TEXT("PlayConsoleSound"), 0, nullptr, TEXT("PlaySound InterfaceSound.click_01 0")},
        {TEXT("PlayConsoleSound"), 20, nullptr, TEXT("PlaySound InterfaceSound.workshop_close_01 0")},
        {TEXT("PlayConsoleSound"), 21, nullptr, nullptr},
        {TEXT("PlayConsoleSound"), 22, nullptr, nullptr},
        {TEXT("PlayConsoleSound"), -1, nullptr, nullptr},
        {TEXT("PlaySound"), 0, TEXT("ItemSound.gong"), TEXT("PlaySound ItemSound.gong 0")},
        {TEXT("PlaySoundUntilEnd"), 0, TEXT("ItemSound.gong"), TEXT("PlaySound ItemSound.gong 1")},
        {TEXT("PlaySound"), 0, TEXT(""), nullptr},
        {TEXT("PlaySoundUntilEnd"), 0, TEXT("None"), nullptr},
    };
    for (const auto& Case : Cases)
    {
        // Called only to discard what was recorded before this case.
        Sounds();
        Run(Case.Native, [&](FScriptCall& Call) {
            if (Case.Name)
                Call.String(Case.Name);
            else
                Call.Int(Case.Index);
        });
        const TArray<FString> Played = Sounds();
        if (Case.Played)
            EXPECT_TEXT_EQ(Played, TArray<FString>{FString(Case.Played)}) << Utf8(Case.Native) << Case.Index;
        else
            EXPECT_EQ(Played.Num(), 0) << Utf8(Case.Native) << Case.Index;
    }
}

TEST_F(ClientActionNativesTest, OnlyWebAddressesAreOpened)
{
    const struct
    {
        const TCHAR* Address;
        UBOOL bOpened;
    } Cases[] = {
        {TEXT("https://guide.example/quests?id=3"), 1},
        {TEXT("HTTP://guide.example"), 1},
        {TEXT("file:///home/player/.ssh/id_rsa"), 0},
        {TEXT("javascript:alert(1)"), 0},
        {TEXT("--new-window https://x.example"), 0},
        {TEXT(""), 0},
    };
    for (const auto& Case : Cases)
    {
        // A new capture for each case, so the count covers this one call.
        FLaunchURLCapture Launched;
        Run(TEXT("OpenGivenURL"), [&](FScriptCall& Call) { Call.String(Case.Address); });
        EXPECT_EQ(Launched.URLs().Num(), Case.bOpened ? 1 : 0) << Utf8(Case.Address);
    }
    GQvHomeURL = TEXT("https://home.example");
    GQvVintrelHomeURL = TEXT("https://vintrel.example");
    // Server type 2 opens its own home address; types 1 and 0 share the other one. The loop ends
    // with the global server type at 0.
    for (const auto& [ServerType, Home] : {std::pair{2, TEXT("https://vintrel.example")}, {1, TEXT("https://home.example")},
                                           {0, TEXT("https://home.example")}})
    {
        FLaunchURLCapture Launched;
        GQvServerType = ServerType;
        Run(TEXT("OpenQvHome"));
        EXPECT_TEXT_EQ(Launched.URLs(), TArray<FString>{FString(Home)}) << ServerType;
    }
}

TEST_F(ClientActionNativesTest, SmallRequestsReachTheServer)
{
    // A Value of -1 means that no argument is passed. A request without parameters is recorded as
    // one empty string, not as an empty list. The friend refusal sends -1 although the script
    // gives it no value.
    const struct
    {
        const TCHAR* Native;
        INT Value;
        const TCHAR* Operation;
        const TCHAR* Sent;
    } Cases[] = {
        {TEXT("PledgeBonusOpen"), -1, TEXT("RequestPledgeBonusOpen"), TEXT("")},
        {TEXT("PledgeBonusReward"), 2, TEXT("RequestPledgeBonusReward"), TEXT("2")},
        {TEXT("PledgeBonusRewardList"), -1, TEXT("RequestPledgeBonusRewardList"), TEXT("")},
        {TEXT("RefreshPrivateMarketInfo"), -1, TEXT("RequestRefreshPrivateMarketInfo"), TEXT("")},
        {TEXT("NotifyFriendRejectState"), -1, TEXT("NotifyRejectState"), TEXT("-1")},
    };
    for (const auto& Case : Cases)
    {
        Network().ClearRequests();
        Run(Case.Native, [&](FScriptCall& Call) {
            if (Case.Value >= 0)
                Call.Int(Case.Value);
        });
        EXPECT_TEXT_EQ(Requests(Case.Operation), TArray<FString>{FString(Case.Sent)}) << Utf8(Case.Native);
    }
}

TEST_F(ClientActionNativesTest, MovieCaptureAndLeavingTheGameReachTheEngine)
{
    // The recorder is global and may have counted openings already, so the test checks the
    // increase and not the total.
    const INT Openings = GQvVideoRecoder->CaptureDirectoryOpenings;
    Run(TEXT("OpenMovieCaptureDir"));
    EXPECT_EQ(GQvVideoRecoder->CaptureDirectoryOpenings, Openings + 1);
    Engine.SettingsCalls.Empty();
    Run(TEXT("MovieCaptureToggle"));
    EXPECT_TEXT_EQ(Engine.SettingsCalls, TArray<FString>{FString(TEXT("ToggleMovieCapture"))});
    GQvVideoRecoderCapturing = 1;
    EXPECT_TRUE(CallInt(TEXT("IsNowMovieCapturing")));
    // Checked first, because the flag is global and the check after RefuseLogin would prove
    // nothing if it were already set.
    EXPECT_FALSE(GIsRequestingExit);
    Run(TEXT("RefuseLogin"));
    EXPECT_TRUE(GIsRequestingExit);
}

// A refresh writes the named file's changes and drops it from the cache, so that the next read
// comes from the disk: also for a file outside the client's folder.
TEST_F(ClientActionNativesTest, ARefreshWritesTheNamedIniFileAndReadsItAgain)
{
    SetIniText(TEXT("qv.ini"), "[URL]\nbUseSonvale=true\n");
    GConfig->SetBool(TEXT("URL"), TEXT("bUseSonvale"), 0, TEXT("qv.ini"));
    // The name differs in letter case from the one used to load the file and must still find the
    // same cached file.
    Run(TEXT("RefreshINI"), [](FScriptCall& Call) { Call.String(TEXT("QV.ini")); });
    // Starts as 1, so the false below must come from the read. The file first said true, and the
    // refresh drops the cached copy, so a false can only come from the change having been written
    // to disk.
    UBOOL bUse = 1;
    EXPECT_TRUE(GConfig->GetBool(TEXT("URL"), TEXT("bUseSonvale"), bUse, TEXT("qv.ini")));
    EXPECT_FALSE(bUse);

    FTempFolder Elsewhere(FTempFolder::InBuildTree());
    Elsewhere.WriteText("Tools.ini", "[Game]\nCount=1\n");
    const FString File = Elsewhere.File("Tools.ini");
    INT Count = 0;
    EXPECT_TRUE(GConfig->GetInt(TEXT("Game"), TEXT("Count"), Count, *File));
    EXPECT_EQ(Count, 1);
    // The file changes on disk while the cache still holds 1. The test has only read this file
    // through GConfig, so the refresh has no pending change that could overwrite the new text.
    Elsewhere.WriteText("Tools.ini", "[Game]\nCount=2\n");
    Run(TEXT("RefreshINI"), [&](FScriptCall& Call) { Call.String(*File); });
    EXPECT_TRUE(GConfig->GetInt(TEXT("Game"), TEXT("Count"), Count, *File));
    EXPECT_EQ(Count, 2);
    // Runs while Elsewhere is still in scope, so the file exists when the cache deals with it.
    GConfig->Flush(1, *File);
}

TEST_F(ClientActionNativesTest, TheOfferedValueRaisesTheRecipesRateUpToWhatIsMissing)
{
    FQvRecipeData Recipe;
    Recipe.Index = 12;
    Recipe.SuccessRate = 70;
    GQvGameData->SetRecipeData(Recipe);
    // With a success rate of 70, 30 percent are missing, and 1000 is the value that earns all of
    // them.
    Console->SetRecipeOfferingData(1, Recipe.Index, 1000);
    const auto Rate = [&](SQWORD Offered, UBOOL bShop) {
        // The offered value travels as a 64-bit structure, not as an INT, which one of the cases
        // below needs.
        return Call<INT>(TEXT("RefreshRecipeOfferingRate"),
                         [&](FScriptCall& Call) { Call.Struct(FINT64(Offered)).Bool(bShop); }, -7);
    };
    // The gain is the missing 30 times the offered share of 1000, rounded down and capped at 30:
    // 500 gives 15, 333 gives 9.99 and so 9, and 2000 stops at 30. 1 << 40 does not fit in 32 bits
    // and must still reach the cap instead of wrapping to 0.
    for (const auto& [Offered, Expected] : {std::pair{SQWORD(2000), 30}, {SQWORD(500), 15}, {SQWORD(333), 9},
                                            {SQWORD(0), 0}, {(SQWORD(1) << 40), 30}})
        EXPECT_EQ(Rate(Offered, 1), Expected) << Offered;
    // The same offer of 500 gave 15 with the shop flag set.
    EXPECT_EQ(Rate(500, 0), 0) << "the recipe book shows no recipe";
}
