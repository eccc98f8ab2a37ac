/*
 * Checks the calls a Flash movie makes around login: sending the login, querying client settings,
 * telling the lobby type, asking for a restart point and refusing the login. Each call goes
 * through the movie and is judged by its answer or by what it leaves behind, such as queued
 * network requests, recorded UI events, the console state or a global flag. Because the settings
 * are globals, tests set them before the call, and the fixture or the test's own loop puts them
 * back.
 */
#include "GlobalDelegateTest.h"

#include "Time.h"

#include "Config.h"
#include "GameData.h"
#include "NetworkRequests.h"
#include "OptionGlobals.h"
#include "ServerManager.h"
#include "UIEventRecorder.h"
#include "UserRecord.h"

#include <cmath>
#include <functional>

using Scaleform::GFx::Value;

namespace
{
class FGlobalLoginTest : public FGlobalDelegateTest
{
protected:
    void TearDown() override
    {
        // These values live in globals and in the configuration cache, so they would outlast the
        // test. A forced language left in qv.ini would override GLanguageType for later tests.
        User::SetPrologueGrowClasses({});
        GConfig->RemoveKey(TEXT("ForceLanguageType"), TEXT("LanguageType"), TEXT("qv.ini"));
        GQvGameData->SetCreditXMLText(FString());
        GQvGameData->SetEulaText(0, FString());
        GQvGameData->SetEulaText(1, FString());
        FGlobalDelegateTest::TearDown();
    }
    // Fetches the handler on each use and dereferences it, so the engine must already have one.
    UNetworkHandler& Network() { return *Engine.GetNetworkHandler(); }
};

// Sets the format alone; the other fields keep their defaults.
FQvSystemMsgData Message(const TCHAR* Format)
{
    FQvSystemMsgData Record;
    Record.Format = Format;
    return Record;
}
}

TEST_F(FGlobalLoginTest, SetLoginRequestsTheLoginAndWaits)
{
    // The text of message 2030 is expected back as WaitMsg in the event that SetLogin raises.
    GQvGameData->SetSystemMsgData(2030, Message(TEXT("Please wait")));
    FUIEventRecorder Recorder;
    Recorder.Listen({5660});
    // Emptied first, because the check below compares the whole list of requests, not just the
    // last one.
    Network().ClearRequests();
    ++GTicks; // a frame after the one that started the console

    EXPECT_TEXT_EQ(Call("SetLogin", {Value(TEXT("hero")), Value(TEXT("secret")), Value(7)}), FString(TEXT("none")));
    EXPECT_TEXT_EQ(ServerManager::GetObj()->GetLastLoginID(), FString(TEXT("hero")));
    EXPECT_TEXT_EQ(NetworkRequestLines(Network()), Lines({TEXT("RequestAuthLogin hero|secret|7")}));
    EXPECT_TEXT_EQ(GConsoleWnd->GetUIState(), FString(TEXT("LOGINWAITSTATE")));
    // Must stop the test on failure, since the next line reads the first recorded event.
    ASSERT_EQ(1, Recorder.Count(5660));
    EXPECT_TEXT_EQ(ChatParam(Recorder.Params(5660)[0], TEXT("WaitMsg")), FString(TEXT("Please wait")));
}

TEST_F(FGlobalLoginTest, SetLoginWithBadArgumentsDoesNothing)
{
    // A known id beforehand shows that a refused call leaves it alone, and does not merely fail to
    // store the new one.
    ServerManager::GetObj()->SetLastLoginID(TEXT("before"));
    // In turn: too few arguments, a password that is no text, a number that is NaN, and a number
    // given as text.
    const std::vector<std::vector<Value>> BadCalls = {
        {Value(TEXT("hero")), Value(TEXT("secret"))},
        {Value(TEXT("hero")), Value(5), Value(7)},
        {Value(TEXT("hero")), Value(TEXT("secret")), Value(std::nan(""))},
        {Value(TEXT("hero")), Value(TEXT("secret")), Value(TEXT("7"))},
    };
    Network().ClearRequests();
    for (const std::vector<Value>& Args : BadCalls)
        Caller->GetMovie()->CallExternal("SetLogin", Args.data(), static_cast<UINT>(Args.size()), nullptr);
    EXPECT_TEXT_EQ(ServerManager::GetObj()->GetLastLoginID(), FString(TEXT("before")));
    EXPECT_EQ(0, Network().GetRequests().Num());
}

TEST_F(FGlobalLoginTest, SetLoginNeverShowsItsPasswordInDebugEventsOrTheLog)
{
    FUIEventRecorder Recorder;
    Recorder.Listen({9990, 9991, 9992, 5660});
    FLogCapture Log;
    GGFxDebugEnable = 1;
    Call("SetLogin", {Value(TEXT("hero")), Value(TEXT("pa55-w0rd")), Value(0)});
    // This call lacks its third argument and passes the password as a narrow string. A call that
    // cannot log in must hide the password as well.
    Call("SetLogin", {Value(TEXT("hero")), Value("pa55-w0rd")});
    // One event for each call proves that debug output really was produced; without it the
    // searches below could pass on nothing.
    EXPECT_EQ(2, Recorder.Count(9991));
    for (const FRecordedUIEvent& Event : Recorder.Events)
        EXPECT_EQ(INDEX_NONE, Event.Param.InStr(TEXT("pa55-w0rd"))) << Event.EventID;
    for (const FLogCapture::FLine& Line : Log.Lines())
        EXPECT_EQ(INDEX_NONE, Line.Text.InStr(TEXT("pa55-w0rd"))) << Utf8(Line.Text);
}

TEST_F(FGlobalLoginTest, QueriesAnswerFromTheClientsSettings)
{
    User::SetPrologueGrowClasses({12});
    GQvGameData->SetEulaText(0, TEXT("live terms"));
    GQvGameData->SetEulaText(1, TEXT("test terms"));
    GQvGameData->SetCreditXMLText(TEXT("<credits><team name=\"A\"/></credits>"));
    const std::function<void()> Nothing = [] {};
    // Prepare sets the globals for a single case. IsPrologueGrowType takes exactly one number:
    // 13.9 and 1e300 answer FALSE, but NaN and the narrow text "12" get no answer. GetCreditInfo
    // is given the root element's name, so "other" answers "Undefined", and its team elements come
    // back as a list even when there is just one.
    const struct
    {
        std::function<void()> Prepare;
        const char* Name;
        std::vector<Value> Args;
        const TCHAR* Answer;
    } Cases[] = {
        {Nothing, "IsClient", {}, TEXT("TRUE")},
        {[] { GQvServerType = 2; }, "GetMaxLevel", {}, TEXT("84")},
        {[] { GQvServerType = 2; }, "IsVintrelServer", {}, TEXT("TRUE")},
        {[] { GQvServerType = 2; }, "GetServerType", {}, TEXT("2")},
        {[] { GQvServerType = 1; }, "GetMaxLevel", {}, TEXT("110")},
        {[] { GQvServerType = 1; }, "IsVintrelServer", {}, TEXT("FALSE")},
        {Nothing, "IsUseSteam", {}, TEXT("FALSE")},
        {[] { GQvUseSteamUI = 1; }, "IsUseSteam", {}, TEXT("TRUE")},
        {[] { GQvUseSteamUI = 1; }, "IsUseTokenLogin", {}, TEXT("TRUE")},
        {[] { GQvUseTokenAutoLogin = 1; }, "IsUseTokenLogin", {}, TEXT("TRUE")},
        {[] { GQvUseZazavarCharacter = 3; }, "GetZazavarCreateType", {}, TEXT("3")},
        {Nothing, "GetReleaseMode", {}, TEXT("3")},
        {[] { GQvTestServer = 1; }, "GetReleaseMode", {}, TEXT("2")},
        {Nothing, "GetEulaText", {}, TEXT("live terms")},
        {[] { GQvTestServer = 1; }, "GetEulaText", {}, TEXT("test terms")},
        {[] { GLanguageType = 3; }, "GetLanguageType", {}, TEXT("3.000000")},
        {[] {
             // The key in qv.ini wins over the global: GLanguageType is 3, yet the answer is 0, so
             // a forced 0 counts as a value and not as unset.
             GLanguageType = 3;
             GConfig->SetInt(TEXT("ForceLanguageType"), TEXT("LanguageType"), 0, TEXT("qv.ini"));
         },
         "GetLanguageType", {}, TEXT("0.000000")},
        {Nothing, "IsBuilderPC", {}, TEXT("FALSE")},
        {[] { GIsDaDerIzive = 1; }, "IsBuilderPC", {}, TEXT("FALSE")},
        {Nothing, "GetCurrentResolution", {}, TEXT("{[0]=1024[1]=768}")},
        {Nothing, "GetKeyState", {}, TEXT("{alt=0,ctrl=0,shift=0}")},
        {Nothing, "IsPlayerOnWorldRaidServer", {}, TEXT("FALSE")},
        {Nothing, "IsPrologueGrowType", {Value(12)}, TEXT("TRUE")},
        {Nothing, "IsPrologueGrowType", {Value(13.9)}, TEXT("FALSE")},
        {Nothing, "IsPrologueGrowType", {}, TEXT("none")},
        {Nothing, "IsPrologueGrowType", {Value(12), Value(1)}, TEXT("none")},
        {Nothing, "IsPrologueGrowType", {Value("12")}, TEXT("none")},
        {Nothing, "IsPrologueGrowType", {Value(std::nan(""))}, TEXT("none")},
        {Nothing, "IsPrologueGrowType", {Value(1e300)}, TEXT("FALSE")},
        {Nothing, "GetCreditInfo", {Value(TEXT("credits"))}, TEXT("{team={[0]={name=A}}}")},
        {Nothing, "GetCreditInfo", {Value(TEXT("other"))}, TEXT("Undefined")},
        {Nothing, "GetCreditInfo", {Value(3)}, TEXT("none")},
        {Nothing, "GetCreditInfo", {}, TEXT("none")},
    };
    for (const auto& Case : Cases)
    {
        // Reset before each case, so that no Prepare leaks into the next. If GQvUseSteamUI stayed
        // 1, for example, the token login case after it would answer TRUE without its own flag.
        GQvServerType = 0;
        GQvUseSteam = GQvUseSteamUI = GQvUseTokenAutoLogin = 0;
        GQvUseZazavarCharacter = 0;
        GQvTestServer = 0;
        GLanguageType = 0;
        GIsDaDerIzive = 0;
        GConfig->RemoveKey(TEXT("ForceLanguageType"), TEXT("LanguageType"), TEXT("qv.ini"));
        Case.Prepare();
        Value Result;
        const bool bAnswered = Caller->GetMovie()->CallExternal(Case.Name, Case.Args.data(),
                                                                static_cast<UINT>(Case.Args.size()), &Result);
        EXPECT_TEXT_EQ(bAnswered ? GFxValueToString(Result, false, true) : FString(TEXT("none")), FString(Case.Answer))
            << Case.Name;
    }
}

TEST_F(FGlobalLoginTest, LoginMapTypeTakesTheFirstLobbyNameThatMatches)
{
    // The names overlap, so the order of the checks matters. "Lobby01_Arena_Lobby01_Vintrel" holds
    // all three lobby names and answers 1, and "Lobby01_Arena" answers 3 although it also holds
    // "Lobby01", which alone gives 2. Testing the plain name first would turn each lobby into 2.
    const struct
    {
        const TCHAR* Map;
        const TCHAR* Answer;
    } Cases[] = {
        {TEXT("Lobby01_Vintrel"), TEXT("1")},
        {TEXT("Lobby01_Arena_Lobby01_Vintrel"), TEXT("1")},
        {TEXT("Lobby01_Arena"), TEXT("3")},
        {TEXT("Lobby01"), TEXT("2")},
        {TEXT("Town"), TEXT("0")},
        {TEXT(""), TEXT("0")},
    };
    for (const auto& Case : Cases)
    {
        Engine.ServerMapName = Case.Map;
        EXPECT_TEXT_EQ(Call("GetLoginMapType"), FString(Case.Answer)) << Utf8(FString(Case.Map));
    }
}

TEST_F(FGlobalLoginTest, RestartPointsAreRequestedOnlyForPointsFromZero)
{
    // -1, NaN and a missing point send nothing. With one argument the second number of the request
    // is 0, so 2 is sent as "2|0".
    Network().ClearRequests();
    Call("RequestRestartPoint", {Value(-1)});
    Call("RequestRestartPoint", {Value(std::nan(""))});
    Call("RequestRestartPoint", {});
    Call("RequestRestartPoint", {Value(2)});
    Call("RequestRestartPoint", {Value(0), Value(5)});
    EXPECT_TEXT_EQ(NetworkRequestLines(Network()),
                   Lines({TEXT("RequestRestartPoint 2|0"), TEXT("RequestRestartPoint 0|5")}));
}

TEST_F(FGlobalLoginTest, RefuseLoginEndsTheClient)
{
    // Ending means raising the exit flag; the call returns, which lets the test look at it.
    Call("RefuseLogin");
    EXPECT_TRUE(GIsRequestingExit);
}
