// The lobby, login and credit natives: the game start through the secondary password, the
// lobby's selected character checked against its slots, the sample character's style, leaving
// the login, the login message and what the credits silence.
#include "LobbyTest.h"

#include "AudioSubsystem.h"
#include "DisplayGlobals.h"
#include "Script.h"
#include "UserRecord.h"
#include "Console/NCLobbyWnd.h"

#include <functional>
#include <vector>

// Calls the natives the way a script does, through FScriptCall on a UUIScript object, and checks
// the effects on the console, the lobby window and the request record.
class LobbyCreditNativesTest : public LobbyTest
{
protected:
    void SetUp() override
    {
        LobbyTest::SetUp();
        Script = NativeScripts.Add(UUIScript::StaticClass());
        Lobby = Console->GetLobbyWnd();
        ASSERT_NE(Lobby, nullptr);
    }

    void TearDown() override
    {
        // The style test points the default character at a pawn on its own stack, which is gone by
        // the time this runs, so the pointer is cleared before anything else is torn down.
        Console->GetDefaultCharacter()->Pawn = nullptr;
        NativeScripts.DeleteAll();
        LobbyTest::TearDown();
    }

    // Pushes the arguments through the given callback, then runs the native by name; leaving the
    // callback out means a call without arguments.
    void Run(const TCHAR* Native, const std::function<void(FScriptCall&)>& Arguments = {})
    {
        FScriptCall Call;
        if (Arguments)
            Arguments(Call);
        EXPECT_TRUE(Call.Run(Script, Native)) << Utf8(Native);
        // Stopping exactly at the end shows that the native read as many arguments as were pushed,
        // neither fewer nor more.
        EXPECT_EQ(Call.StoppedAt(), Call.EndOfCall()) << Utf8(Native);
    }
    static std::function<void(FScriptCall&)> Ints(std::initializer_list<INT> Values)
    {
        // An initializer_list does not own its elements, so the values are copied into a vector
        // that lives as long as the returned function.
        return [Copy = std::vector<INT>(Values)](FScriptCall& Call) {
            for (const INT Value : Copy)
                Call.Int(Value);
        };
    }

    FTestScripts NativeScripts;
    UUIScript* Script = nullptr;
    NCLobbyWnd* Lobby = nullptr;
};

// With the secondary password in use, StartGame only stores character 2 and the game start action
// in the lobby window and sends the check. With it off, the start request goes out at once, the
// index in its first field.
TEST_F(LobbyCreditNativesTest, TheGameStartsThroughTheSecondaryPasswordWhenItIsInUse)
{
    Console->AddAllLobbyCharacter(MakeList({TEXT("Ann"), TEXT("Bob"), TEXT("Cid")}));
    Network().ClearRequests();
    GQvUseSecondaryAuth = 1;
    Run(TEXT("StartGame"), Ints({2}));
    EXPECT_EQ(Requests(TEXT("RequestSecondaryAuthCheck")).Num(), 1);
    EXPECT_EQ(Requests(TEXT("RequestGameStart")).Num(), 0);
    EXPECT_EQ(Lobby->GetSecondaryAuthCharacter(), 2);
    EXPECT_EQ(Lobby->GetSecondaryAuthAction(), NCLobbyWnd::SAA_GameStart);

    GQvUseSecondaryAuth = 0;
    Run(TEXT("StartGame"), Ints({2}));
    EXPECT_TEXT_EQ(Requests(TEXT("RequestGameStart")), (TArray<FString>{TEXT("2|0|0|0|0")}));
}

// The index is stored as the script gives it, a slot without a character or outside the lobby's
// eight included.
TEST_F(LobbyCreditNativesTest, TheSelectedCharacterIsStoredAsGiven)
{
    Console->AddAllLobbyCharacter(MakeList({TEXT("Ann"), TEXT("Bob"), TEXT("Cid")}));
    // Three characters fill slots 0 to 2: 1 is taken, 3 and 7 are empty, 8 and -1 lie outside the
    // eight.
    for (const INT Index : {1, 3, 7, 8, -1})
    {
        Run(TEXT("SetSelectedCharacter"), Ints({Index}));
        EXPECT_EQ(Lobby->GetSecondaryAuthCharacter(), Index) << Index;
    }
}

TEST_F(LobbyCreditNativesTest, TheSampleCharactersStyleChangesOnlyForAKnownClass)
{
    APawn Pawn;
    User* Sample = Console->GetDefaultCharacter();
    Sample->Pawn = &Pawn;
    Sample->EngineCalls.Empty();
    // The class index comes first, then hair style, hair colour and face style. Neither 82 nor -1
    // is a known class, so the three styles must not reach the record and no mesh may be rebuilt.
    for (const INT ClassIndex : {82, -1})
        Run(TEXT("SetCharacterStyle"), Ints({ClassIndex, 3, 2, 1}));
    EXPECT_EQ(Sample->HairStyle, 0);
    EXPECT_EQ(Sample->EngineCalls.Num(), 0);

    // The values 3, 2 and 1 differ so that a mix-up between the three fields would show.
    Run(TEXT("SetCharacterStyle"), Ints({81, 3, 2, 1}));
    EXPECT_EQ(Sample->HairStyle, 3);
    EXPECT_EQ(Sample->HairColor, 2);
    EXPECT_EQ(Sample->FaceStyle, 1);
    EXPECT_TEXT_EQ(Sample->EngineCalls,
                   (TArray<FString>{TEXT("RebuildFaceMesh"), TEXT("RebuildBeardMesh"), TEXT("RebuildHairMesh")}));

    Sample->EngineCalls.Empty();
    // Puts the three styles back to zero and refreshes the whole pawn with one call, in place of
    // the separate mesh rebuilds.
    Run(TEXT("SetDefaultCharacter"));
    EXPECT_EQ(Sample->HairStyle, 0);
    EXPECT_EQ(Sample->HairColor, 0);
    EXPECT_EQ(Sample->FaceStyle, 0);
    EXPECT_TEXT_EQ(Sample->EngineCalls, TArray<FString>{TEXT("SetPawnResource 0")});
}

TEST_F(LobbyCreditNativesTest, LeavingTheLoginCancelsFirstThenReturnsToTheLoginScreen)
{
    Console->SetUIState(TEXT("CharacterSelectState"), 1);
    // A state change waits for the next frame after another change.
    ++GTicks;
    Network().ClearRequests();
    Run(TEXT("StopLogin"));
    EXPECT_TEXT_EQ(Operations(), TArray<FString>{TEXT("RequestLoginCancel")});
    EXPECT_TEXT_EQ(Console->GetUIState(), TEXT("LOGINSTATE"));
    EXPECT_EQ(Console->GetState(), QCS_Login);

    Run(TEXT("SaveLastLoginID"), [](FScriptCall& Call) { Call.String(TEXT("aria01")); });
    EXPECT_TEXT_EQ(ServerManager::GetObj()->GetLastLoginID(), TEXT("aria01"));

    Listen({UIMessageEvent});
    Run(TEXT("ShowMessageInLogin"), [](FScriptCall& Call) { Call.String(TEXT("")); });
    Run(TEXT("ShowMessageInLogin"), [](FScriptCall& Call) { Call.String(TEXT("Server busy")); });
    ASSERT_EQ(EventCount(UIMessageEvent), 1);
    EXPECT_TEXT_EQ(ParamValue(EventParams(UIMessageEvent)[0], TEXT("Message")), TEXT("Server busy"));
}

TEST_F(LobbyCreditNativesTest, TheCreditsSilenceAllButTheMusicAndTheOverallLevel)
{
    UAudioSubsystem* Audio = Engine.GetAudioSubsystem();
    // Half volume on all channels makes both outcomes visible: a silenced channel reads 0 and an
    // untouched one still 0.5.
    for (INT Channel = 0; Channel < UAudioSubsystem::NumChannels; ++Channel)
        Audio->SetVolume(Channel, 0.5f);
    Listen({5710});
    Run(TEXT("StartCredit"));
    // Indexed by channel: 2 and 5 keep their level, the other four go silent. The table has to be
    // as long as NumChannels, since the loop below reads it up to that count.
    const FLOAT Expected[] = {0.f, 0.f, 0.5f, 0.f, 0.f, 0.5f};
    for (INT Channel = 0; Channel < UAudioSubsystem::NumChannels; ++Channel)
        EXPECT_FLOAT_EQ(Audio->GetVolume(Channel), Expected[Channel]) << Channel;
    EXPECT_EQ(GQvbRenderEngine, 0);
    EXPECT_EQ(EventCount(5710), 1);
    EXPECT_TEXT_EQ(Console->GetUIState(), TEXT("CREDITSTATE"));
    EXPECT_TRUE(Console->GetEngineCalls().ContainsItem(TEXT("StopIntroMusic")));
}
