/*
 * Checks which login request, if any, goes out when the console enters the login state. Global
 * switches and ini files choose the way in: a slot of AutoLogin.ini, a Steam persona name, or the
 * plain login screen. The tests set these before the state change, since the entry acts on them,
 * and then read the requests recorded by the network handler. Named mutexes stand for other
 * running clients that hold an automatic login slot.
 */
#include "StatesTest.h"

#include "NamedMutex.h"
#include "SteamFriends.h"

namespace
{
constexpr INT LoginScreen = 5630;

// Slots count from 0 but GQvAutoLogin counts from 1: slot 0 gives 1 and reads the section without
// a number, slot 1 gives 2 and reads QvAutoLogin2.
const char* const TwoSlotsIni = "[QvAutoLogin]\n"
                                "MultiAutoLogin=1\n"
                                "UserID=first\n"
                                "Token=first-token\n"
                                "[QvAutoLogin2]\n"
                                "UserID=second\n"
                                "Token=second-token\n";
}

class LoginStateTest : public StatesTest
{
protected:
    void EnterLogin()
    {
        Console->SetUIState(TEXT("LoginState"), 0);
        TickFrames(1);
    }

    static HMUTEX TakeSlot(INT Slot)
    {
        // Claims a slot the way another running client would. The caller owns the handle and must
        // close it, or the slot stays taken for later tests.
        return appCreateNamedMutex(*FString::Printf(TEXT("Quorvane2AutoLoginRunning%d"), Slot));
    }
};

TEST_F(LoginStateTest, TheLoginScreenSetsTheHostStateAndTellsTheUI)
{
    Listen({LoginScreen, InputMethod});
    EnterLogin();
    EXPECT_EQ(Console->GetState(), QCS_Login);
    // Comparing with a list of one empty string checks both that the event came once and that it
    // carried no parameters.
    EXPECT_EQ(EventParams(LoginScreen), TArray<FString>{FString()});
    EXPECT_EQ(EventCount(InputMethod), 1);
    EXPECT_EQ(Requests(TEXT("RequestAuthLogin")).Num(), 0);
    EXPECT_FALSE(GIsRequestingExit);
}

TEST_F(LoginStateTest, AutoLoginTakesTheNextFreeSlotWhenTheFirstIsTaken)
{
    SetIniText(TEXT("AutoLogin.ini"), TwoSlotsIni);
    // Has to be held before EnterLogin, because the search for a free slot happens during the
    // entry.
    HMUTEX FirstClient = TakeSlot(0);
    ASSERT_NE(FirstClient, nullptr);
    GQvAutoLogin = 1;
    FLogCapture Log;
    EnterLogin();
    EXPECT_EQ(GQvAutoLogin, 2);
    EXPECT_NE(GQvAutoLoginMutexHandle, nullptr);
    EXPECT_EQ(Requests(TEXT("RequestAuthLogin")), TArray<FString>{TEXT("second|second-token|0")});
    // Both the user ID and the token of this slot contain this word, so one search shows that
    // neither was logged.
    EXPECT_FALSE(Log.Contains(TEXT("second")));
    appCloseNamedMutex(FirstClient);
}

TEST_F(LoginStateTest, AFirstClientReadsTheMainSection)
{
    SetIniText(TEXT("AutoLogin.ini"), TwoSlotsIni);
    GQvAutoLogin = 1;
    EnterLogin();
    EXPECT_EQ(GQvAutoLogin, 1);
    EXPECT_EQ(Requests(TEXT("RequestAuthLogin")), TArray<FString>{TEXT("first|first-token|0")});
}

TEST_F(LoginStateTest, AThirteenthClientGetsNoSlotAndNoLogin)
{
    SetIniText(TEXT("AutoLogin.ini"), TwoSlotsIni);
    TArray<HMUTEX> Others;
    // Slots 0 to 11 are all held, so this client would be the thirteenth and finds none free.
    for (INT Slot = 0; Slot < 12; ++Slot)
        Others.AddItem(TakeSlot(Slot));
    GQvAutoLogin = 1;
    EnterLogin();
    EXPECT_EQ(GQvAutoLogin, 0);
    EXPECT_EQ(GQvAutoLoginMutexHandle, nullptr);
    EXPECT_EQ(Requests(TEXT("RequestAuthLogin")).Num(), 0);
    for (HMUTEX Other : Others)
        appCloseNamedMutex(Other);
}

TEST_F(LoginStateTest, AMissingTokenTurnsAutoLoginOffAndAPasswordIsNeverRead)
{
    for (const char* Ini : {"[QvAutoLogin]\nUserID=alone\n", "[QvAutoLogin]\nUserID=alone\nPassWD=old-secret\n"})
    {
        SetIniText(TEXT("AutoLogin.ini"), Ini);
        // The first round leaves this at 0, so it is switched on again for the second.
        GQvAutoLogin = 1;
        FLogCapture Log;
        // In the second round the console is already in LoginState; this passes 1 where EnterLogin
        // passes 0, as the other tests that enter a state again do.
        Console->SetUIState(TEXT("LoginState"), 1);
        TickFrames(1);
        EXPECT_EQ(GQvAutoLogin, 0);
        EXPECT_EQ(Requests(TEXT("RequestAuthLogin")).Num(), 0);
        EXPECT_FALSE(Log.Contains(TEXT("old-secret")));
    }
}

TEST_F(LoginStateTest, TheAutoLoginFileIsWrittenForItsOwnerOnly)
{
    GQvAutoLogin = 1;
    EnterLogin();
    GConfig->SetString(TEXT("QvAutoLogin"), TEXT("UserID"), TEXT("hero"), TEXT("AutoLogin.ini"));
    GConfig->Flush(1);
    const auto Permissions = std::filesystem::status("AutoLogin.ini").permissions();
    // The mask keeps only the permission bits of owner, group and others; what is left must be
    // 0600.
    EXPECT_EQ(Permissions & std::filesystem::perms::all, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST_F(LoginStateTest, SteamLoginsSendThePersonaNameWithTheConfiguredPassword)
{
    struct FCase
    {
        const char* Persona;
        const char* QvIni;
        const TCHAR* Expected;
    };
    // Without a TokenLoginPassword the password sent is 1, and a null persona name is sent as
    // IdEmpty.
    const FCase Cases[] = {
        {"Pilgrim", "", TEXT("Pilgrim|1|0")},
        {"Pilgrim", "[Auth]\nTokenLoginPassword=7\n", TEXT("Pilgrim|7|0")},
        {nullptr, "", TEXT("IdEmpty|1|0")},
    };
    for (const FCase& Case : Cases)
    {
        SetIniText(TEXT("qv.ini"), Case.QvIni);
        SteamStub_SetPersonaName(Case.Persona);
        GQvUseSteamUI = 1;
        // Drops the request of the round before, which would otherwise make the list longer than
        // the one expected entry.
        Engine.GetNetworkHandler()->ClearRequests();
        Console->SetUIState(TEXT("LoginState"), 1);
        TickFrames(1);
        EXPECT_EQ(Requests(TEXT("RequestAuthLogin")), TArray<FString>{Case.Expected}) << FString(Case.Expected).ToUtf8();
    }
}

TEST_F(LoginStateTest, AnEmptyPersonaNameSendsNothing)
{
    // A null name is sent as IdEmpty in the test above, but an empty one sends no request at all.
    SteamStub_SetPersonaName("");
    GQvUseTokenAutoLogin = 1;
    EnterLogin();
    EXPECT_EQ(Requests(TEXT("RequestAuthLogin")).Num(), 0);
}

TEST_F(LoginStateTest, ACommandLineClientEndsInsteadOfShowingTheLoginScreen)
{
    GQvCmdLineLogin = 1;
    EnterLogin();
    EXPECT_TRUE(GIsRequestingExit);
}

TEST_F(LoginStateTest, AnAutomaticLoginAsksForTheServerListWithTheAgreement)
{
    // The first entry, without automatic login, is the comparison: it must not ask for the server
    // list.
    Console->SetUIState(TEXT("EulaMsgState"), 0);
    TickFrames(1);
    EXPECT_EQ(Requests(TEXT("RequestServerList")).Num(), 0);
    GQvAutoLogin = 1;
    Console->SetUIState(TEXT("EulaMsgState"), 1);
    TickFrames(1);
    EXPECT_EQ(Requests(TEXT("RequestServerList")).Num(), 1);
}
