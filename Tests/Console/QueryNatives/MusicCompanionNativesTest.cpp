// The music companion natives: the configuration's link switch, the install check, the home page
// and the command each player native sends to the companion controller.
#include "QueryNativesTest.h"

#include "LaunchURL.h"
#include "SonvaleController.h"

#include <string>

// Runs the companion natives against the controller singleton and checks what it recorded:
// connections, sent commands, the switched-off event 5464 and opened addresses. The settings come
// from qv.ini text that a test sets before the call. Tests that count connections or commands
// destroy the singleton before each case, so the counts start from zero; the configuration and the
// installed state must then be set before the native runs.
class MusicCompanionNativesTest : public QueryNativesTest
{
protected:
    void SetUp() override
    {
        QueryNativesTest::SetUp();
        Listen({5464});
    }

    // The object is fetched anew on each use because the tests destroy it between cases, and a
    // stored reference would be left dangling.
    static QvSonvaleController& Companion() { return *QvSonvaleController::GetObj(); }
    void Run(const TCHAR* Native, const FArguments& Arguments = {}) { Call<INT>(Native, Arguments, 0); }
};

TEST_F(MusicCompanionNativesTest, TheLinkSwitchDecidesTurningOnAndTheInstallCheck)
{
    // With the switch on, turning on connects only if the companion is installed. With it off,
    // nothing connects, one event is sent, and the install check answers 1 even when nothing is
    // installed. With no setting there is neither a connection nor an event, and the check reports
    // the real state.
    const struct
    {
        const char* Qv;
        UBOOL bInstalled;
        INT Connects;
        INT SwitchedOffEvents;
        INT bIsInstall;
    } Cases[] = {
        {"", 1, 0, 0, 1},
        {"", 0, 0, 0, 0},
        {"[URL]\nbUseSonvale=false\n", 0, 0, 1, 1},
        {"[URL]\nbUseSonvale=true\n", 1, 1, 0, 1},
        {"[URL]\nbUseSonvale=true\n", 0, 0, 0, 0},
    };
    for (const auto& Case : Cases)
    {
        QvSonvaleController::DestroyObj();
        Events.Empty();
        SetIniText(TEXT("qv.ini"), Case.Qv);
        Companion().SetInstalled(Case.bInstalled);
        Run(TEXT("QvSonvaleTurnOn"));
        EXPECT_EQ(Companion().ConnectCount(), Case.Connects) << Case.Qv << Case.bInstalled;
        EXPECT_EQ(EventCount(5464), Case.SwitchedOffEvents) << Case.Qv << Case.bInstalled;
        EXPECT_EQ(CallInt(TEXT("QvSonvaleIsInstall")), Case.bIsInstall) << Case.Qv << Case.bInstalled;
        EXPECT_EQ(Companion().SentCommands().Num(), 0);
    }
    // The last case had the switch on, so no event is left over. The switched-off case is run once
    // more to check that its event carries an empty parameter.
    ASSERT_EQ(EventParams(5464).Num(), 0);
    SetIniText(TEXT("qv.ini"), "[URL]\nbUseSonvale=false\n");
    Run(TEXT("QvSonvaleTurnOn"));
    ASSERT_EQ(EventParams(5464).Num(), 1);
    EXPECT_TEXT_EQ(EventParams(5464)[0], FString());
}

TEST_F(MusicCompanionNativesTest, EachPlayerNativeSendsItsCommand)
{
    // Volume matters only for the volume native. Its number is sent as given, without limits: -5
    // and the largest INT both pass through unchanged.
    const struct
    {
        const TCHAR* Native;
        INT Volume;
        const char* Command;
    } Cases[] = {
        {TEXT("QvSonvaleTurnOff"), 0, "EXIT"},
        {TEXT("QvSonvaleGetInfo"), 0, "INFO"},
        {TEXT("QvSonvalePlay"), 0, "PLAY"},
        {TEXT("QvSonvaleStop"), 0, "STOP"},
        {TEXT("QvSonvalePlayNextList"), 0, "NEXT"},
        {TEXT("QvSonvalePlayPrevList"), 0, "PREV"},
        {TEXT("QvSonvalePlayNextSong"), 0, "PLAY_NEXT"},
        {TEXT("QvSonvalePlayPrevSong"), 0, "PLAY_PREV"},
        {TEXT("QvSonvaleToggleMode"), 0, "CHANGE"},
        {TEXT("QvSonvaleSetVolume"), 60, "VOLUME 60"},
        {TEXT("QvSonvaleSetVolume"), -5, "VOLUME -5"},
        {TEXT("QvSonvaleSetVolume"), 2147483647, "VOLUME 2147483647"},
    };
    for (const auto& Case : Cases)
    {
        QvSonvaleController::DestroyObj();
        // Only the volume native takes an argument, so the others are called with none.
        const bool bVolume = std::u16string_view(Case.Native) == u"QvSonvaleSetVolume";
        Run(Case.Native, [&](FScriptCall& Call) {
            if (bVolume)
                Call.Int(Case.Volume);
        });
        ASSERT_EQ(Companion().SentCommands().Num(), 1) << Utf8(Case.Native);
        EXPECT_EQ(Companion().SentCommands()[0], Case.Command);
    }
}

TEST_F(MusicCompanionNativesTest, TheHomePageOpensOnlyAWebAddressThatIsConfigured)
{
    // A null Opened means that nothing may be launched. The address must begin as a web address: a
    // file address is refused, and so is an option with a web address behind it. Switching the
    // link off does not stop the page from opening.
    const struct
    {
        const char* Qv;
        const TCHAR* Opened;
    } Cases[] = {
        {"", nullptr},
        {"[URL]\nbUseSonvale=false\nQvSonvaleHomeURL=https://companion.example/install\n",
         TEXT("https://companion.example/install")},
        {"[URL]\nQvSonvaleHomeURL=\n", nullptr},
        {"[URL]\nQvSonvaleHomeURL=file:///etc/passwd\n", nullptr},
        {"[URL]\nQvSonvaleHomeURL=--browser-flag https://x.example\n", nullptr},
    };
    for (const auto& Case : Cases)
    {
        // A new capture for each case starts with no addresses, and it has to exist before the
        // native runs.
        FLaunchURLCapture Launched;
        SetIniText(TEXT("qv.ini"), Case.Qv);
        Run(TEXT("QvSonvaleLeadInstall"));
        if (Case.Opened)
        {
            ASSERT_EQ(Launched.URLs().Num(), 1) << Case.Qv;
            EXPECT_TEXT_EQ(Launched.URLs()[0], Case.Opened);
        }
        else
            EXPECT_EQ(Launched.URLs().Num(), 0) << Case.Qv;
    }
}
