// The request record's parameter text, the address a GET loads, and how the request hook turns
// the control's navigation into a form POST or a GET asking for JSON.
#include "WebTest.h"

#include "Console/NConsoleWnd.h"

namespace
{
// Parameters are set in the order of the list, so a name that comes twice meets the record's own
// rule for repeats. UseUTF8Charset stays at the record's default here; a test that needs another
// value sets it on the returned copy.
WebBrowserUrlRequest MakeRequest(const TCHAR* Url, INT Type, INT WithSession,
                                 std::initializer_list<std::pair<const TCHAR*, const TCHAR*>> Params)
{
    WebBrowserUrlRequest Request;
    Request.URL = Url;
    Request.RequestType = Type;
    Request.WithWebSession = WithSession;
    for (const auto& [Name, Value] : Params)
        Request.SetParam(FString(Name), FString(Value));
    return Request;
}
} // namespace

// Names, values, id and token go into the text verbatim; the session pair leads only towards
// https addresses.
TEST_F(WebTest, ParameterTextsAndGetAddresses)
{
    // The token holds characters that percent-encoding would change, so any escaping would show up
    // in the expected texts.
    SetSession(TEXT("app7"), TEXT("t0k/=+"));
    struct FCase
    {
        const TCHAR* Url;
        INT WithSession;
        std::initializer_list<std::pair<const TCHAR*, const TCHAR*>> Params;
        const TCHAR* Text;
        const TCHAR* FullUrl;
    };
    // An address without a query takes the text after "?", one that already has a query takes it
    // after "&", and an empty text adds neither. With find?lang=en and q the result is
    // find?lang=en&q=... The session pair comes before the request's own parameters. In the last
    // row "A" matches "a" regardless of case: the value becomes 3, while the first spelling and
    // place stay, giving a=3&b=2.
    const FCase Cases[] = {
        {TEXT("https://shop.test/list"), 0, {}, TEXT(""), TEXT("https://shop.test/list")},
        {TEXT("https://shop.test/list"), 0, {{TEXT("page"), TEXT("2")}, {TEXT("mode"), TEXT("list")}},
         TEXT("page=2&mode=list"), TEXT("https://shop.test/list?page=2&mode=list")},
        {TEXT("https://shop.test/list"), 1, {}, TEXT("app_id=app7&authn_token=t0k/=+"),
         TEXT("https://shop.test/list?app_id=app7&authn_token=t0k/=+")},
        {TEXT("https://shop.test/list"), 1, {{TEXT("a"), TEXT("1")}}, TEXT("app_id=app7&authn_token=t0k/=+&a=1"),
         TEXT("https://shop.test/list?app_id=app7&authn_token=t0k/=+&a=1")},
        {TEXT("http://shop.test/list"), 1, {{TEXT("a"), TEXT("1")}}, TEXT("a=1"), TEXT("http://shop.test/list?a=1")},
        {TEXT("http://shop.test/list"), 1, {}, TEXT(""), TEXT("http://shop.test/list")},
        {TEXT("https://shop.test/find?lang=en"), 0, {{TEXT("q"), TEXT("a&b c=#\u00E9")}},
         TEXT("q=a&b c=#\u00E9"), TEXT("https://shop.test/find?lang=en&q=a&b c=#\u00E9")},
        {TEXT("https://shop.test/"), 0, {{TEXT("a b"), TEXT("%41")}}, TEXT("a b=%41"), TEXT("https://shop.test/?a b=%41")},
        {TEXT("https://shop.test/"), 0, {{TEXT("a"), TEXT("1")}, {TEXT("b"), TEXT("2")}, {TEXT("A"), TEXT("3")}},
         TEXT("a=3&b=2"), TEXT("https://shop.test/?a=3&b=2")},
    };
    for (const FCase& Case : Cases)
    {
        const WebBrowserUrlRequest Request = MakeRequest(Case.Url, 0, Case.WithSession, Case.Params);
        EXPECT_TEXT_EQ(WebBrowserContent::MakeUrlRequestParameters(Request), Case.Text) << FString(Case.Url).ToUtf8();
        EXPECT_TEXT_EQ(WebBrowserContent::MakeFullURLWithParam(Request), Case.FullUrl) << FString(Case.Url).ToUtf8();
    }

    // Without a console the host's network interface, the default source, cannot be reached: no pair.
    NConsoleWnd* const KeptConsole = GConsoleWnd;
    // The pointer is put back below because the fixture's console is still in use after this
    // check. EXPECT does not leave the function on failure, so the restoring line is reached
    // either way.
    GConsoleWnd = nullptr;
    // Null drops the source that SetSession installed, so that the default one is asked.
    WebBrowserContent::SetWebSessionSource(nullptr);
    EXPECT_TEXT_EQ(WebBrowserContent::MakeUrlRequestParameters(
                       MakeRequest(TEXT("https://shop.test/"), 0, 1, {{TEXT("a"), TEXT("1")}})),
                   TEXT("a=1"));
    GConsoleWnd = KeptConsole;
}

// Request type 1 moves the parameters out of the address and into the body. The view's own
// Content-Type gives way to the form's type, while its other default header is kept.
TEST_F(WebTest, APostCarriesTheParametersAsAFormBody)
{
    WebBrowserController& Controller = MakeController(&Listener);
    // This plays the pending about:blank load first, so that the last request recorded below is
    // the form's.
    Controller.Update();
    FFakeWebView* View = ViewOf(Controller);
    View->DefaultHeaders = FString(TEXT("X-Old: 1\r\nContent-Type: text/plain"));
    Listener.Request = MakeRequest(TEXT("https://shop.test/buy"), 1, 0, {{TEXT("id"), TEXT("7")}, {TEXT("name"), TEXT("kim")}});
    Listener.Request.UseUTF8Charset = 1;
    Controller.LoadURLWithParam(Listener.Request);
    Controller.Update();
    const awe_resource_request& Sent = View->SentRequests.Last();
    EXPECT_TEXT_EQ(Sent.Url, TEXT("https://shop.test/buy"));
    EXPECT_TEXT_EQ(Sent.Method, TEXT("POST"));
    EXPECT_EQ(Sent.Body(), "id=7&name=kim");
    EXPECT_TEXT_EQ(Sent.ExtraHeaders, TEXT("X-Old: 1\r\nContent-Type: application/x-www-form-urlencoded;charset=UTF-8"));
    EXPECT_EQ(Controller.IsBrowserRequestUrl(), 0u);

    // Only the navigation's first request is shaped.
    View->LoadURL(FString(TEXT("https://shop.test/next")));
    Controller.Update();
    // Last() is called again because the array has grown since Sent was bound to one of its
    // elements.
    EXPECT_TEXT_EQ(View->SentRequests.Last().Method, TEXT("GET"));
}

// Request type 2 keeps the parameters in the address and sends no body. Unlike the POST, it does
// not keep the view's default headers: the Accept line is all that ExtraHeaders holds, and X-Old
// is gone.
TEST_F(WebTest, AJsonGetAsksForJsonAtTheAddressWithItsParameters)
{
    WebBrowserController& Controller = MakeController(&Listener);
    Controller.Update();
    FFakeWebView* View = ViewOf(Controller);
    View->DefaultHeaders = FString(TEXT("X-Old: 1"));
    const std::pair<INT, const TCHAR*> Charsets[] = {{0, TEXT("Accept: application/json")},
                                                     {1, TEXT("Accept: application/json;charset=UTF-8")}};
    for (const auto& [Charset, Header] : Charsets)
    {
        Listener.Request = MakeRequest(TEXT("https://shop.test/items"), 2, 0, {{TEXT("q"), TEXT("1")}});
        // MakeRequest replaces the whole record, so the flag has to be set after it on each pass.
        Listener.Request.UseUTF8Charset = Charset;
        Controller.LoadURLWithParam(Listener.Request);
        Controller.Update();
        const awe_resource_request& Sent = View->SentRequests.Last();
        EXPECT_TEXT_EQ(Sent.Url, TEXT("https://shop.test/items?q=1"));
        EXPECT_TEXT_EQ(Sent.Method, TEXT("GET"));
        EXPECT_TEXT_EQ(Sent.ExtraHeaders, Header);
        EXPECT_EQ(Sent.Body(), "");
    }
}

// The client's own scripts hear the loaded page's URL whole; the log never shows the token.
TEST_F(WebTest, TheSessionTokenReachesTheScriptsButNotTheLog)
{
    FUIEventRecorder Recorder;
    // Listening starts before the first load. The count of exactly one below therefore also shows
    // that about:blank adds no event of its own.
    Recorder.Listen({WebPageLoadedEvent});
    SetSession(TEXT("app7"), TEXT("secret"));
    WebBrowserController& Controller = MakeController(&Listener);
    Controller.Update();
    Listener.Request = MakeRequest(TEXT("https://shop.test/list"), 0, 1, {{TEXT("a"), TEXT("1")}});
    Controller.LoadURLWithParam(Listener.Request);
    Controller.Update();
    ASSERT_EQ(Recorder.Params(WebPageLoadedEvent).Num(), 1);
    EXPECT_TEXT_EQ(ChatParam(Recorder.Params(WebPageLoadedEvent)[0], TEXT("URL")),
                   TEXT("https://shop.test/list?app_id=app7&authn_token=secret&a=1"));

    // Only the address changes. The session flag and the parameter stay in the record, and the
    // full address is built from them again.
    Listener.Request.URL = TEXT("https://shop.test/gone");
    // The key is the complete address with the token in it, because that is what the engine is
    // asked to load.
    ViewOf(Controller)->StatusCodes[u"https://shop.test/gone?app_id=app7&authn_token=secret&a=1"] = 404;
    Controller.LoadURLWithParam(Listener.Request);
    Controller.Update();
    // Only the token's value is cut out: "authn_token=secret&a=1" is logged as "authn_token=&a=1",
    // so the name and the parameters after it stay readable.
    EXPECT_TRUE(NetLog.Lines.ContainsItem(FString(TEXT("Web Response FAILURE https://shop.test/gone?app_id=app7&authn_token=&a=1"))));
}
