// The login and character request natives: the card key's input rules and the wait state after
// every attempt, the automatic login that sends a stored token and never a password, and the
// lobby's selection, creation, deletion and exit.
#include "RequestNativesTest.h"

#include "Level.h"
#include "UserRecord.h"
#include "Console/NCLobbyWnd.h"
#include "Tools/NCPawnCreateWnd.h"
#include "Window/NCConsole.h"

// Each test calls a native by its script name through Run or ExpectSends, then checks the requests
// recorded by the network object, the raised events and the console's current state. The fixture
// adds a known user ID and the message texts that the expectations quote.
class CharacterRequestNativesTest : public RequestNativesTest
{
protected:
    void SetUp() override
    {
        RequestNativesTest::SetUp();
        // This ID comes back as the first field of the card key request, as in "77|123".
        ServerManager::GetObjPtr()->SetuID(77);
        SetMessage(1236, TEXT("Enter the card key."));
        SetMessage(90, TEXT("The login failed."));
        SetMessage(2030, TEXT("Please wait."));
    }

    void TearDown() override
    {
        // The server manager and the exit flag outlive a test. LobbyRequests leaves the flag set,
        // so both are put back before the base fixture is torn down.
        ServerManager::GetObjPtr()->SetuID(0);
        GIsRequestingExit = 0;
        RequestNativesTest::TearDown();
    }

    // The expectations spell the names in capitals, such as LOGINWAITSTATE, although SetState is
    // given LoginWaitState.
    FString StateName() { return Console->GetStateManager().GetCurrentStateName(); }
};

// The key travels as a number, so "0123" is sent as 123 and loses its leading zero. Input that is
// not exactly four digits is still sent, with -1 in place of the key. "-123" has four characters
// but only three digits, so it also becomes -1.
TEST_F(CharacterRequestNativesTest, TheCardKeyIsSentAsItsNumberOnlyWhenItIsFourDigits)
{
    const struct
    {
        const TCHAR* Typed;
        TArray<FString> Sent;
    } Cases[] = {
        {TEXT("0123"), {TEXT("RequestAuthCardKeyLogin 77|123")}},
        {TEXT("9999"), {TEXT("RequestAuthCardKeyLogin 77|9999")}},
        {TEXT("123"), {TEXT("RequestAuthCardKeyLogin 77|-1")}},
        {TEXT("12345"), {TEXT("RequestAuthCardKeyLogin 77|-1")}},
        {TEXT("12a4"), {TEXT("RequestAuthCardKeyLogin 77|-1")}},
        {TEXT("-123"), {TEXT("RequestAuthCardKeyLogin 77|-1")}},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Utf8(Case.Typed));
        ExpectSends({{TEXT("RequestCardKeyLogin"), Text(Case.Typed), Case.Sent}});
    }
}

TEST_F(CharacterRequestNativesTest, EveryCardKeyAttemptWaitsForItsAnswerAndAnEmptyOneSendsNothing)
{
    Listen({UIMessageEvent, LoginWaitEvent});
    ExpectSends({{TEXT("RequestCardKeyLogin"), Text(TEXT("")), {}}});
    EXPECT_TEXT_EQ(EventParams(UIMessageEvent), TArray<FString>{TEXT("Message=\x7F" "Enter the card key.\x7F")});
    // An empty key ends at the message: no request goes out and no wait begins.
    EXPECT_EQ(EventCount(LoginWaitEvent), 0);

    for (const INT Accepted : {1, 0})
    {
        SCOPED_TRACE(Accepted);
        // Events are counted per pass, so those of the empty key and of the previous pass have to
        // go first.
        Events.Empty();
        // The previous pass ends in the wait state. Without this return to LoginState, the state
        // check below could pass on what that pass left behind.
        Console->GetStateManager().SetState(TEXT("LoginState"), 1);
        TickFrames(1);
        // Sets the answer the network object gives to the request. When it is 0 one message event
        // is expected as well, but the wait event and the wait state are the same as for 1.
        Network().SetResult(TEXT("RequestAuthCardKeyLogin"), Accepted);
        Run(TEXT("RequestCardKeyLogin"), Text(TEXT("0123")));
        TickFrames(1);
        EXPECT_EQ(EventCount(UIMessageEvent), Accepted ? 0 : 1);
        EXPECT_TEXT_EQ(EventParams(LoginWaitEvent), TArray<FString>{TEXT("WaitMsg=\x7FPlease wait.\x7F")});
        EXPECT_TEXT_EQ(StateName(), FString(TEXT("LOGINWAITSTATE")));
    }
}

// A login needs both UserID and Token. A password alone sends nothing, and a password beside a
// token does not change the request.
TEST_F(CharacterRequestNativesTest, AutomaticLoginSendsTheStoredTokenAndNeverAPassword)
{
    const struct
    {
        const char* Name;
        const char* Ini;
        TArray<FString> Sent;
    } Cases[] = {
        {"NoSection", "", {}},
        {"PasswordOnly", "[AutoLogin]\nUserID=hero\nPassWD=secret\n", {}},
        {"EmptyToken", "[AutoLogin]\nUserID=hero\nToken=\n", {}},
        {"TokenWithoutAccount", "[AutoLogin]\nToken=t0k3n\n", {}},
        {"Token", "[AutoLogin]\nUserID=hero\nToken=t0k3n\n", {TEXT("RequestAuthLogin hero|t0k3n|0")}},
        {"TokenBesideAPassword", "[AutoLogin]\nUserID=hero\nPassWD=secret\nToken=t0k3n\n",
         {TEXT("RequestAuthLogin hero|t0k3n|0")}},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        SetIniText(TEXT("qv.ini"), Case.Ini);
        // A case that sends leaves LOADINGSTATE behind, so every case starts again from the login
        // state.
        Console->GetStateManager().SetState(TEXT("LoginState"), 1);
        TickFrames(1);
        ExpectSends({{TEXT("RequestAutoLogin"), {}, Case.Sent}});
        TickFrames(1);
        // A case that sends nothing must also stay in the login state.
        EXPECT_TEXT_EQ(StateName(), FString(Case.Sent.Num() ? TEXT("LOADINGSTATE") : TEXT("LOGINSTATE")));
    }
}

TEST_F(CharacterRequestNativesTest, LobbyRequests)
{
    // An empty name and the index -1 are dropped without a request.
    ExpectSends({
        {TEXT("RequestCharacterNameCreatable"), Text(TEXT("Brenna")), {TEXT("RequestCharacterNameCreatable Brenna")}},
        {TEXT("RequestCharacterNameCreatable"), Text(TEXT("")), {}},
        {TEXT("RequestDeleteCharacter"), Ints({-1}), {}},
        {TEXT("RequestDeleteCharacter"), Ints({2}), {TEXT("RequestCharacterDelete 2")}},
    });

    // The cancel starts from the wait state so that the return to LOGINSTATE is a visible change.
    Console->GetStateManager().SetState(TEXT("LoginWaitState"), 1);
    TickFrames(1);
    ExpectSends({{TEXT("RequestCardKeyLoginCancel"), {}, {TEXT("RequestCardKeyLoginCancel")}}});
    TickFrames(1);
    EXPECT_TEXT_EQ(StateName(), FString(TEXT("LOGINSTATE")));

    Run(TEXT("RequestExit"));
    EXPECT_TRUE(GIsRequestingExit);
}

TEST_F(CharacterRequestNativesTest, WithTheSecondaryPasswordADeletionWaitsForItsCheck)
{
    NCLobbyWnd* Lobby = Console->GetLobbyWnd();
    ASSERT_NE(Lobby, nullptr);
    GQvUseSecondaryAuth = 1;
    // The index -1 is dropped before the check is asked for. Index 3 sends only the check; the
    // lobby window keeps the action and the character for later.
    ExpectSends({
        {TEXT("RequestDeleteCharacter"), Ints({-1}), {}},
        {TEXT("RequestDeleteCharacter"), Ints({3}), {TEXT("RequestSecondaryAuthCheck")}},
    });
    EXPECT_EQ(Lobby->GetSecondaryAuthAction(), NCLobbyWnd::SAA_Delete);
    EXPECT_EQ(Lobby->GetSecondaryAuthCharacter(), 3);
}

TEST_F(CharacterRequestNativesTest, SelectionAndCreationGoThroughTheLobbyAndCreationWindows)
{
    // A character is selected by its pawn, which walks in the lobby's level.
    ULevel Level;
    // The world view gets a pointer to a local level, so it must be set back to null before this
    // test returns.
    Engine.GetWorldView()->Level = &Level;
    User First;
    First.CharacterID = 9001;
    First.PawnClassName = TEXT("Lobby.First");
    User Second;
    Second.CharacterID = 9002;
    Second.PawnClassName = TEXT("Lobby.Second");
    TMap<FString, User> Characters;
    Characters.Set(TEXT("First"), First);
    Characters.Set(TEXT("Second"), Second);
    Console->AddAllLobbyCharacter(Characters);
    Run(TEXT("RequestCharacterSelect"), Ints({1}));
    EXPECT_EQ(Console->GetLobbySelectedIndex(), 1);
    // The characters are cleared while their level is still attached to the world view.
    Console->ClearAllLobbyCharacter();
    Engine.GetWorldView()->Level = nullptr;

    auto* Creation = static_cast<NCPawnCreateWnd*>(Console->GetConsole()->GetNativeWindows().PawnCreateWnd);
    ASSERT_NE(Creation, nullptr);
    NCPawnCreateWnd::FRecommendedValues Recommended;
    // Each slot holds 100 plus its index, so a value in the request names its slot: 103, 106 and
    // so on up to 118 are slots 3, 6, 9, 12, 15 and 18.
    for (INT Value = 0; Value < NCPawnCreateWnd::RecommendedValueCount; ++Value)
        Recommended[Value] = 100 + Value;
    Creation->AddRecommandedData(Recommended);
    // The first three numbers land before the recommended values in the request and the last three
    // after them.
    const auto Create = [](const TCHAR* Name) {
        return [Name](FScriptCall& Call) { Call.String(Name).Int(1).Int(2).Int(3).Int(4).Int(5).Int(6); };
    };
    // The second name has 26 letters and is cut after W, the 23rd.
    ExpectSends({
        {TEXT("RequestCreateCharacter"), Create(TEXT("Brenna")),
         {TEXT("RequestCharacterCreate Brenna|1|2|3|103|106|109|112|115|118|4|5|6")}},
        {TEXT("RequestCreateCharacter"), Create(TEXT("ABCDEFGHIJKLMNOPQRSTUVWXYZ")),
         {TEXT("RequestCharacterCreate ABCDEFGHIJKLMNOPQRSTUVW|1|2|3|103|106|109|112|115|118|4|5|6")}},
    });
}
