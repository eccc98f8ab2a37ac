// The web core's owner: one start with the first content's settings, the content list, callback
// routing by view, the cookie text and the shutdown.
#include "WebTest.h"

TEST_F(WebTest, TheCoreStartsOnceWithTheFirstContentsSettingsAndPluginsOff)
{
    WebBrowserSystem& System = *TSingleton<WebBrowserSystem>::GetObjPtr();
    System.Finalize();
    EXPECT_EQ(FakeCore(), nullptr) << "a finalise before any content leaves the library untouched";

    WebBrowserContent First, Second;
    First.Create(BrowserControlConfig(TEXT("Quorvane2")));
    Second.Create(BrowserControlConfig(TEXT("Other")));
    ASSERT_NE(FakeCore(), nullptr);
    EXPECT_TEXT_EQ(FakeCore()->Settings.UserAgent, TEXT("Quorvane2"));
    EXPECT_EQ(FakeCore()->Journal.FindItemIndex(FString(TEXT("initialize"))), 0);
    EXPECT_EQ(FakeCore()->Views.Num(), 2);
    EXPECT_TEXT_EQ(FakeCore()->Views[0]->Journal,
                   Lines({TEXT("activate_ime 1"), TEXT("set_transparent 1"), TEXT("create_object QvApp")}));

    System.Update();
    EXPECT_TEXT_EQ(FakeCore()->Journal.Last(), TEXT("update"));
    First.Destroy();
    Second.Destroy();
    EXPECT_EQ(FakeCore()->Views.Num(), 0);
    EXPECT_EQ(System.NumContents(), 0);
}

TEST_F(WebTest, TheContentListHoldsEachContentOnce)
{
    WebBrowserSystem& System = *TSingleton<WebBrowserSystem>::GetObjPtr();
    WebBrowserContent Content, Stranger;
    const WebBrowserConfig Config = BrowserControlConfig();
    System.RegisterContent(&Content, Config);
    System.RegisterContent(&Content, Config);
    EXPECT_EQ(System.NumContents(), 1);
    System.UnregisterContent(&Stranger);
    EXPECT_EQ(System.NumContents(), 1);
    System.UnregisterContent(&Content);
    EXPECT_EQ(System.NumContents(), 0);

    Content.Destroy();
    EXPECT_EQ(System.NumContents(), 0) << "a content without a view changes nothing when destroyed";
}

TEST_F(WebTest, CallbacksReachTheContentWhoseViewItIsAndAreDroppedOnceItIsGone)
{
    WebBrowserController& First = MakeController(&Listener);
    FRecordingBrowserListener OtherListener;
    WebBrowserController& Second = MakeController(&OtherListener);
    First.Update();
    ViewOf(Second)->FireReceiveTitle(FString(TEXT("Second page")));
    EXPECT_TEXT_EQ(OtherListener.Journal, Lines({TEXT("title Second page")}));
    EXPECT_EQ(Listener.Journal.Num(), 0);

    FFakeWebView* View = ViewOf(First);
    TSingleton<WebBrowserSystem>::GetObjPtr()->UnregisterContent(&First.GetContent());
    View->FireReceiveTitle(FString(TEXT("Lost")));
    awe_resource_request Request;
    Listener.Request.RequestType = 1;
    First.LoadURL(TEXT("https://shop.test/"));
    View->FireResourceRequest(Request);
    EXPECT_EQ(Listener.Journal.Num(), 0);
    EXPECT_TEXT_EQ(Request.Method, TEXT("GET"));
}

// The core answers cookie texts as UTF-8 bytes one to a character; the system decodes them and
// never asks for the cookies hidden from scripts.
TEST_F(WebTest, CookieTextsAreDecodedAndSplitIntoTheMap)
{
    WebBrowserController& Controller = MakeController(&Listener);
    struct FCase
    {
        const TCHAR* Text;
        std::initializer_list<std::pair<const TCHAR*, const TCHAR*>> Expected;
    };
    const FCase Cases[] = {
        {TEXT("SID=abc; lang=en"), {{TEXT("SID"), TEXT("abc")}, {TEXT("lang"), TEXT("en")}}},
        {TEXT("a=1;a=2"), {{TEXT("a"), TEXT("2")}}},
        {TEXT("Name=1; name=2"), {{TEXT("Name"), TEXT("2")}}},
        {TEXT("flag; b=2"), {{TEXT(""), TEXT("")}, {TEXT("b"), TEXT("2")}}},
        {TEXT("x=1 2;  y = q=3 ;;"), {{TEXT("x"), TEXT("1 2")}, {TEXT("y"), TEXT("q=3")}}},
        {TEXT("city=M\u00E9ra"), {{TEXT("city"), TEXT("M\u00E9ra")}}},
        {TEXT(""), {}},
    };
    for (const FCase& Case : Cases)
    {
        FakeCore()->CookieTexts[u"https://shop.test/"] = FString(Case.Text);
        TMap<FString, FString> Cookies;
        Cookies.Set(FString(TEXT("stale")), FString(TEXT("1")));
        Controller.GetCookies(FString(TEXT("https://shop.test/")), Cookies);
        TArray<FString> Got, Want;
        for (const auto& Pair : Cookies)
            Got.AddItem(Pair.Key + TEXT("->") + Pair.Value);
        for (const auto& [Name, Value] : Case.Expected)
            Want.AddItem(FString(Name) + TEXT("->") + Value);
        EXPECT_TEXT_EQ(Got, Want) << FString(Case.Text).ToUtf8();
    }
    EXPECT_TEXT_EQ(FakeCore()->Journal.Last(), TEXT("get_cookies https://shop.test/ 1"));
    Controller.ClearCookies();
    EXPECT_TEXT_EQ(FakeCore()->Journal.Last(), TEXT("clear_cookies"));
}

TEST_F(WebTest, TheConsolesFinaliseShutsTheCoreDownAndALaterContentStartsItAgain)
{
    WebBrowserController& Controller = MakeController(&Listener);
    Controller.UnregisterListener();
    Controller.Destroy();
    Controllers.clear();
    WebBrowserSystem& System = *TSingleton<WebBrowserSystem>::GetObjPtr();
    System.Finalize();
    EXPECT_EQ(FakeCore(), nullptr);
    EXPECT_EQ(System.IsNeedToInitalize(), 1u);
    MakeController(&Listener);
    EXPECT_NE(FakeCore(), nullptr);
}
