// The three game functions pages call through the page object: the bulletin-board search, the
// outside browser and the file-registration event, each reached by a page call.
#include "WebTest.h"

#include "LaunchURL.h"
#include "NetworkRequests.h"
#include "OptionGlobals.h"
#include "Web/WebPageComponents.h"

using namespace inGameBrowser;

namespace
{
// Builds the string value a page would pass; cases that need a non-text argument use
// awe_jsvalue::MakeInteger instead.
awe_jsvalue Text(const TCHAR* Value) { return awe_jsvalue::MakeString(FString(Value)); }
}

// Each test builds a controller, calls a component by its registered name as a page would, and
// then reads the effect from the engine's network handler, a launch capture, an event recorder or
// the log.
class WebPageComponentsTest : public WebTest
{
protected:
    // A controller with the browser control's three components, on "about:blank".
    WebBrowserController& MakePageController()
    {
        // Held through a unique_ptr, so the returned reference stays good when Controllers grows.
        Controllers.push_back(std::make_unique<WebBrowserController>());
        WebBrowserController& Controller = *Controllers.back();
        Controller.Create(BrowserControlConfig());
        Controller.RegisterListener(&Listener);
        // The text given to each component is the name a page calls it by, so the tests must pass
        // exactly these strings to CallFromPage.
        Controller.CreateComponent<FileRegisterWndComponent>(TEXT("file"));
        Controller.CreateComponent<ExternalBrowserComponent>(TEXT("launchURLOutside"));
        Controller.CreateComponent<BBSSearchComponent>(TEXT("searchBBS"));
        Controller.LoadURL(TEXT("about:blank"));
        return Controller;
    }

    // The result tells only that the call was taken: it is true even when a component refuses its
    // argument or gets none, so a test has to check the effect as well.
    bool CallFromPage(WebBrowserController& Controller, const TCHAR* Name, const awe_jsarray& Values)
    {
        return ViewOf(Controller)->CallFromPage(FString(TEXT("QvApp")), FString(Name), Values);
    }

    UNetworkHandler* Network() { return Engine.GetNetworkHandler(); }
};

// The six texts are joined by "|" in the expected line: "5|44|0|sword||Title" is 5, the board
// number 44, 0, the search text, an empty text and Title.
TEST_F(WebPageComponentsTest, ASearchSendsSixTextsWithTheBoardNumberOfTheReleaseMode)
{
    struct FCase
    {
        // Copied to GQvTestServer before the call: 1 gives board number 44 and 0 gives 20, the
        // numbers BoardNumber returns for release modes 2 and 3.
        UBOOL bTestServer;
        awe_jsarray Values;
        const TCHAR* Expected;
    };
    const FCase Cases[] = {
        {1, Arguments({Text(TEXT("QA")), Text(TEXT("sword"))}), TEXT("RequestBBSWrite 5|44|0|sword||Title")},
        {0, Arguments({Text(TEXT("QA")), Text(TEXT("sword"))}), TEXT("RequestBBSWrite 5|20|0|sword||Title")},
        {0, Arguments({Text(TEXT("qa")), Text(TEXT("a&b c"))}), TEXT("RequestBBSWrite 5|20|0|a&b c||Title")},
        // Only a board key: the search text is empty.
        {1, Arguments({Text(TEXT("QA"))}), TEXT("RequestBBSWrite 5|44|0|||Title")},
        // Another board key still asks, with no board number.
        {1, Arguments({Text(TEXT("QAX")), Text(TEXT("shield"))}), TEXT("RequestBBSWrite 5||0|shield||Title")},
        // Arguments that are not texts read as empty texts.
        {0, Arguments({awe_jsvalue::MakeInteger(3), awe_jsvalue::MakeInteger(4)}), TEXT("RequestBBSWrite 5||0|||Title")},
    };
    // One controller serves every case while the flag changes between them, so the board number
    // has to be worked out at each call, not when the component is created.
    WebBrowserController& Controller = MakePageController();
    for (const FCase& Case : Cases)
    {
        GQvTestServer = Case.bTestServer;
        // Drops what earlier cases sent; the whole list is compared below, so a second request
        // from one call fails too.
        Network()->ClearRequests();
        EXPECT_TRUE(CallFromPage(Controller, TEXT("searchBBS"), Case.Values));
        EXPECT_TEXT_EQ(NetworkRequestLines(*Network()), Lines({Case.Expected})) << Utf8(Case.Expected);
    }
}

// Only modes 0 to 3 have a number, and the key must match in full but in any letter case: "Qa" in
// mode 2 gives 44, while "Q" in mode 3 gives an empty text.
TEST_F(WebPageComponentsTest, TheBoardNumberOfTheBoardKeyQAFollowsTheReleaseMode)
{
    const struct
    {
        const TCHAR* BoardKey;
        INT ReleaseMode;
        const TCHAR* Expected;
    } Cases[] = {
        {TEXT("QA"), 0, TEXT("1023")}, {TEXT("QA"), 1, TEXT("8")}, {TEXT("QA"), 2, TEXT("44")},
        {TEXT("QA"), 3, TEXT("20")},   {TEXT("QA"), 4, TEXT("")},  {TEXT("QA"), -1, TEXT("")},
        {TEXT("Qa"), 2, TEXT("44")},   {TEXT(""), 2, TEXT("")},    {TEXT("Q"), 3, TEXT("")},
    };
    for (const auto& Case : Cases)
        EXPECT_TEXT_EQ(BBSSearchComponent::BoardNumber(FString(Case.BoardKey), Case.ReleaseMode), Case.Expected)
            << Utf8(Case.BoardKey) << " " << Case.ReleaseMode;
}

TEST_F(WebPageComponentsTest, ACallWithoutArgumentsOnlyWritesItsDebugLine)
{
    const struct
    {
        const TCHAR* Name;
        // Compared character for character with the logged line.
        const TCHAR* Line;
    } Cases[] = {
        {TEXT("searchBBS"), TEXT("(web browser) BBS Search component needs argument.")},
        {TEXT("launchURLOutside"), TEXT("(web browser) external borowser launcher component needs argument.")},
        {TEXT("file"), TEXT("(web browser) file register component needs argument.")},
    };
    FUIEventRecorder Recorder;
    Recorder.Listen({WebFileCallBackEvent});
    FLaunchURLCapture Launches;
    WebBrowserController& Controller = MakePageController();
    // Forgets anything sent while the controller was being set up, so the zero checked at the end
    // speaks for the three calls alone.
    Network()->ClearRequests();
    for (const auto& Case : Cases)
    {
        // A fresh capture for each case, so the count of one covers this call only.
        FLogCapture Log;
        EXPECT_TRUE(CallFromPage(Controller, Case.Name, Arguments({})));
        // Stops the test here if nothing was logged, before the first line is read.
        ASSERT_EQ(Log.Lines().Num(), 1) << Utf8(Case.Name);
        EXPECT_TEXT_EQ(Log.Lines()[0].Text, Case.Line);
    }
    EXPECT_EQ(Network()->GetRequests().Num(), 0);
    EXPECT_EQ(Launches.URLs().Num(), 0);
    EXPECT_EQ(Recorder.Events.Num(), 0);
}

TEST_F(WebPageComponentsTest, LaunchURLOutsideOpensOnlyWebAddresses)
{
    FLaunchURLCapture Launches;
    WebBrowserController& Controller = MakePageController();
    EXPECT_TRUE(CallFromPage(Controller, TEXT("launchURLOutside"), Arguments({Text(TEXT("https://news.example/item?id=4"))})));
    EXPECT_TEXT_EQ(Launches.URLs(), Lines({TEXT("https://news.example/item?id=4")}));

    // A page may pass anything: paths, other schemes and non-texts are refused and logged.
    const awe_jsarray Refused[] = {
        Arguments({Text(TEXT("file:///etc/passwd"))}),
        Arguments({Text(TEXT("/usr/bin/xterm"))}),
        Arguments({Text(TEXT("javascript:alert(1)"))}),
        Arguments({awe_jsvalue::MakeInteger(80)}),
    };
    for (const awe_jsarray& Values : Refused)
    {
        FLogCapture Log;
        EXPECT_TRUE(CallFromPage(Controller, TEXT("launchURLOutside"), Values));
        EXPECT_TRUE(Log.Contains(TEXT("was not opened"))) << Values.Values.Num();
    }
    // Still the single https launch from the start: none of the refused calls added one.
    EXPECT_EQ(Launches.URLs().Num(), 1);
}

// Each call raises one event; the second argument is dropped, and an argument that is not a text
// gives an empty CallBack.
TEST_F(WebPageComponentsTest, FileRaisesTheCallBackEventWithTheFirstArgument)
{
    FUIEventRecorder Recorder;
    Recorder.Listen({WebFileCallBackEvent});
    WebBrowserController& Controller = MakePageController();
    EXPECT_TRUE(CallFromPage(Controller, TEXT("file"), Arguments({Text(TEXT("OnFileChosen")), Text(TEXT("ignored"))})));
    // A delimiter in the page's text cannot add a pair of its own.
    const FString Forged(TEXT("x\x7F Extra=\x7F") TEXT("1"));
    // Both \x7F characters are gone from the recorded value, which reads "x Extra=1". The literal
    // is split before its 1 because \x7F1 would be read as one hex escape.
    EXPECT_TRUE(CallFromPage(Controller, TEXT("file"), Arguments({awe_jsvalue::MakeString(Forged)})));
    EXPECT_TRUE(CallFromPage(Controller, TEXT("file"), Arguments({awe_jsvalue::MakeInteger(1)})));
    EXPECT_TEXT_EQ(Recorder.Lines(), Lines({TEXT("5740 CallBack=|OnFileChosen|"), TEXT("5740 CallBack=|x Extra=1|"),
                                            TEXT("5740 CallBack=||")}));
    FString Extra;
    // Index 1 is the forged call's event; parsing it must find no Extra pair, as that text stayed
    // inside the CallBack value.
    EXPECT_FALSE(NCParamParse(Recorder.Params(WebFileCallBackEvent)[1]).GetValue(FString(TEXT("Extra")), Extra));
}
