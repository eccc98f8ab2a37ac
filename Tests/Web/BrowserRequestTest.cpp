// The browser control's requests: the request record across navigations, the network log, the
// web session's token exchange with the engine, typed script results, cookies, and the builder's
// browser commands on the control.
#include "BrowserCtrlTest.h"

#include "Chat/NCBldToolCommands.h"

namespace
{
// The take helpers empty the journal they read, so an expectation sees only what was recorded
// since the previous take. Tests also call them with the result ignored, to drop what the setup or
// an earlier step left behind.
class BrowserRequestTest : public BrowserCtrlTest
{
protected:
    // The addresses the view was asked to load since the last take.
    TArray<FString> TakeLoads() const
    {
        // Taking the loads drains the view's whole journal, so calls of other kinds recorded in
        // the same span are lost with it.
        TArray<FString> Loads;
        for (const FString& Call : TakeViewCalls())
        {
            if (Call.Left(9) == FString(TEXT("load_url ")))
                Loads.AddItem(Call.Mid(9));
        }
        return Loads;
    }
    TArray<FString> TakeLog()
    {
        TArray<FString> Lines = NetLog.Lines;
        NetLog.Lines.Empty();
        return Lines;
    }
    // The expected list of requesters, in order. The same control may stand in it twice, once for
    // each request it made.
    static TArray<CZQAuthTokenRequester*> Asked(std::initializer_list<CZQAuthTokenRequester*> Requesters)
    {
        TArray<CZQAuthTokenRequester*> Result;
        for (CZQAuthTokenRequester* Requester : Requesters)
            Result.AddItem(Requester);
        return Result;
    }
};
}

TEST_F(BrowserRequestTest, ParametersKeepTheirFirstPlaceAndStayForLaterNavigations)
{
    TakeViewCalls();
    TakeLog();
    Browser->BeginParam(FString(TEXT("UTF-8")));
    EXPECT_EQ(Browser->GetRequest().UseUTF8Charset, 1);
    Browser->PushParam(FString(TEXT("a")), FString(TEXT("1")));
    Browser->PushParam(FString(TEXT("b")), FString(TEXT("2")));
    // Pushing a name again replaces its value in place: a=1, b=2 and then a=3 gives "a=3&b=2", not
    // a third pair at the end.
    Browser->PushParam(FString(TEXT("a")), FString(TEXT("3")));
    EXPECT_EQ(Browser->IsParamExist(), 1u);
    Browser->NavigateAsGet(FString(TEXT("https://shop.test/list")));
    EXPECT_EQ(TakeLog(), Lines({TEXT("Web URL:https://shop.test/list?a=3&b=2")}));
    EXPECT_EQ(TakeLoads(), Lines({TEXT("https://shop.test/list?a=3&b=2")}));
    EXPECT_EQ(Browser->GetRequest().RequestType, WebBrowserUrlRequest::RequestGet);
    Browser->Tick(0.f);

    // No new BeginParam: the next navigation sends the same parameters.
    Browser->NavigateAsGetJson(FString(TEXT("https://shop.test/items")));
    EXPECT_EQ(Browser->GetRequest().RequestType, WebBrowserUrlRequest::RequestJson);
    EXPECT_EQ(TakeLoads(), Lines({TEXT("https://shop.test/items?a=3&b=2")}));
    // The tick lets the engine play the load, so it must come before the sent request is read.
    Browser->Tick(0.f);
    // The JSON form differs from the plain GET in this header; its parameters still travel in the
    // address.
    EXPECT_TEXT_EQ(View()->SentRequests.Last().ExtraHeaders, TEXT("Accept: application/json;charset=UTF-8"));
    TakeLog();

    // Any other charset text clears the mark (letter case aside); BeginParam empties the list.
    Browser->BeginParam(FString(TEXT("utf-8")));
    EXPECT_EQ(Browser->GetRequest().UseUTF8Charset, 1);
    Browser->BeginParam(FString(TEXT("EUC-KR")));
    EXPECT_EQ(Browser->GetRequest().UseUTF8Charset, 0);
    EXPECT_EQ(Browser->IsParamExist(), 0u);
    // With the list emptied, the address goes out without a "?".
    Browser->NavigateAsGet(FString(TEXT("https://shop.test/")));
    EXPECT_EQ(TakeLog(), Lines({TEXT("Web URL:https://shop.test/")}));
    EXPECT_EQ(TakeLoads(), Lines({TEXT("https://shop.test/")}));
}

TEST_F(BrowserRequestTest, AWebSessionPostLoadsOnlyWhenTheTokenArrivesWithTheSessionFirstInTheBody)
{
    SetSession(TEXT("app7"), TEXT("tok9"));
    Browser->BeginParam(FString(TEXT("UTF-8")));
    Browser->PushParam(FString(TEXT("item")), FString(TEXT("5")));
    Browser->WithWebSession();
    EXPECT_EQ(Browser->IsWebSessionUsing(), 1u);
    TakeViewCalls();
    TakeLog();
    Browser->NavigateAsPost(FString(TEXT("https://shop.test/buy")));
    // Until the token arrives the navigation has only asked for it; a load here would go out
    // without the session.
    EXPECT_EQ(TakeLoads().Num(), 0);
    EXPECT_EQ(FAuthTokenService::Requests(), Asked({Browser}));

    EXPECT_EQ(FAuthTokenService::DeliverAuthTokens(), 1);
    // The POST address stays bare because the parameters go in the body, while the log line below
    // shows them as a query.
    EXPECT_EQ(TakeLoads(), Lines({TEXT("https://shop.test/buy")}));
    EXPECT_EQ(TakeLog(), Lines({TEXT("Web URL:https://shop.test/buy?item=5")})) << "the session is not logged";
    Browser->Tick(0.f);
    const awe_resource_request& Sent = View()->SentRequests.Last();
    EXPECT_TEXT_EQ(Sent.Method, TEXT("POST"));
    // The session pair precedes the control's own parameters, though it was asked for after "item"
    // was pushed.
    EXPECT_EQ(Sent.Body(), "app_id=app7&authn_token=tok9&item=5");
}

TEST_F(BrowserRequestTest, AWebSessionGetWithoutParametersLoadsTheBareAddressOnItsOwnToken)
{
    SetSession(TEXT("app7"), TEXT("tok9"));
    Browser->WithWebSession();
    TakeViewCalls();
    Browser->NavigateAsGet(FString(TEXT("https://shop.test/a")));
    // This overwrites the recorded address before either token has arrived, so both replies will
    // find /b.
    Browser->NavigateAsGet(FString(TEXT("https://shop.test/b")));
    // Each navigation asks for its own token; the reply loads what the record holds then.
    EXPECT_EQ(FAuthTokenService::Requests(), Asked({Browser, Browser}));
    EXPECT_EQ(TakeLoads().Num(), 0);
    FAuthTokenService::DeliverAuthTokens();
    // Two requests give two replies and so two loads, both of /b; /a is never loaded.
    EXPECT_EQ(TakeLoads(), Lines({TEXT("https://shop.test/b"), TEXT("https://shop.test/b")}));

    // Without the session, a navigation loads at once and asks for nothing.
    FAuthTokenService::Reset();
    Browser->WithoutWebSession();
    Browser->NavigateAsGet(FString(TEXT("https://shop.test/c")));
    EXPECT_EQ(FAuthTokenService::Requests().Num(), 0);
    EXPECT_EQ(TakeLoads(), Lines({TEXT("https://shop.test/c")}));
}

TEST_F(BrowserRequestTest, ATokenArrivingWhileHiddenIsDroppedAndARefusedRequestLoadsNothing)
{
    Browser->WithWebSession();
    Browser->NavigateAsGet(FString(TEXT("https://shop.test/a")));
    Browser->HideWindow();
    TakeViewCalls();
    // The delivery still counts as one, because the token reached the control; it is the hidden
    // control that does not load.
    EXPECT_EQ(FAuthTokenService::DeliverAuthTokens(), 1);
    EXPECT_EQ(TakeLoads().Num(), 0);
    Browser->ShowWindow();
    // Showing the control again does not replay the dropped navigation.
    EXPECT_EQ(TakeLoads().Num(), 0);

    FAuthTokenService::bRefuse = 1;
    Browser->NavigateAsGet(FString(TEXT("https://shop.test/b")));
    // A refused request leaves nothing to deliver, hence 0, and the control does not fall back to
    // loading without a token.
    EXPECT_EQ(FAuthTokenService::DeliverAuthTokens(), 0);
    EXPECT_EQ(TakeLoads().Num(), 0);
}

TEST_F(BrowserRequestTest, ScriptsRunOnlyOnALoadedPageAndTypedResultsFillOnlyTheirType)
{
    // Results are keyed by the exact script text, one for each kind of value the typed overloads
    // are tried with.
    View()->ScriptResults[u"yes"] = awe_jsvalue::MakeBoolean(true);
    View()->ScriptResults[u"half"] = awe_jsvalue::MakeDouble(2.5);
    View()->ScriptResults[u"word"] = awe_jsvalue::MakeString(FString(TEXT("kim")));
    // The 7 is a marker: if it is still there after a call, the call did not write its output.
    INT Number = 7;
    EXPECT_EQ(Browser->ExecuteJavaScript(FString(TEXT("go()"))), 0) << "no page yet";
    EXPECT_EQ(Browser->ExecuteJavaScriptWithResult(FString(TEXT("yes")), Number), 0);
    EXPECT_EQ(Number, 7);

    ShowPage(TEXT("https://shop.test/"));
    // Drops the navigation's own line, leaving only script lines for the comparison at the end.
    TakeLog();
    EXPECT_EQ(Browser->ExecuteJavaScript(FString(TEXT("go()"))), 1);
    EXPECT_EQ(Browser->ExecuteJavaScriptWithResult(FString(TEXT("yes")), Number), 1);
    EXPECT_EQ(Number, 1);
    Number = 7;
    // A double is not cut down to an integer: 2.5 returns 0 and leaves the 7, whereas the boolean
    // above became 1.
    EXPECT_EQ(Browser->ExecuteJavaScriptWithResult(FString(TEXT("half")), Number), 0);
    EXPECT_EQ(Number, 7);
    FLOAT Real = 0.f;
    EXPECT_EQ(Browser->ExecuteJavaScriptWithResult(FString(TEXT("half")), Real), 1);
    EXPECT_FLOAT_EQ(Real, 2.5f);
    FString Text;
    EXPECT_EQ(Browser->ExecuteJavaScriptWithResult(FString(TEXT("word")), Text), 1);
    EXPECT_TEXT_EQ(Text, TEXT("kim"));
    // Five scripts ran but four lines are expected, since the call without a result is not logged.
    // "Return:7" is the caller's untouched value, so a log line does not prove that the script
    // gave a result.
    EXPECT_EQ(TakeLog(), Lines({TEXT("Web JS:yes Return:1"), TEXT("Web JS:half Return:7"),
                                TEXT("Web JS:half Return:2.500000"), TEXT("Web JS:word Return:kim")}));
}

TEST_F(BrowserRequestTest, CookiesAreReadByNameForNonBlankAddressesOnly)
{
    FakeCore()->CookieTexts[u"https://shop.test/"] = FString(TEXT("a=1; lang=en"));
    // The journal's length before the blank lookups; an unchanged length shows that they asked
    // nothing.
    const INT Asked = FakeCore()->Journal.Num();
    FString Value(TEXT("untouched"));
    EXPECT_EQ(Browser->GetCookie(FString(), FString(TEXT("lang")), Value), 0u);
    EXPECT_EQ(Browser->GetCookie(FString(TEXT(" \t ")), FString(TEXT("lang")), Value), 0u);
    EXPECT_EQ(FakeCore()->Journal.Num(), Asked) << "a blank address never reaches the view";
    EXPECT_TEXT_EQ(Value, TEXT("untouched"));

    EXPECT_TEXT_EQ(Browser->GetCookie(FString(TEXT("https://shop.test/")), FString(TEXT("lang"))), TEXT("en"));
    EXPECT_EQ(Browser->GetCookie(FString(TEXT("https://shop.test/")), FString(TEXT("x")), Value), 0u);
    // The two entries match the two cookies in the text, "a" and "lang"; the failed lookup of "x"
    // adds none.
    EXPECT_EQ(Browser->GetCookieCache().Num(), 2);
    // Setting a cookie through this control reports 0 and stores nothing, as the lookup after it
    // confirms.
    EXPECT_EQ(Browser->SetCookie(FString(TEXT("https://shop.test/")), FString(TEXT("x")), FString(TEXT("1"))), 0u);
    EXPECT_EQ(Browser->GetCookie(FString(TEXT("https://shop.test/")), FString(TEXT("x")), Value), 0u);

    Browser->ClearCookie();
    EXPECT_EQ(FakeCore()->Journal.Last(), FString(TEXT("clear_cookies")));
}

TEST_F(BrowserRequestTest, HistoryMovesNothingAndTheUrlIsThePagesOwn)
{
    ShowPage(TEXT("https://shop.test/"));
    TakeViewCalls();
    Browser->GoToHistoryOffset(-1);
    // Going back makes no call on the view, and the request record keeps its address.
    EXPECT_EQ(TakeViewCalls().Num(), 0);
    EXPECT_TEXT_EQ(Browser->GetRequest().URL, TEXT("https://shop.test/"));
    // Stands for a page that has moved by itself. GetUrl must follow the view here, not the
    // address last requested.
    View()->Url = FString(TEXT("https://shop.test/moved"));
    FString Url;
    Browser->GetUrl(Url);
    EXPECT_TEXT_EQ(Url, TEXT("https://shop.test/moved"));
}

TEST_F(BrowserRequestTest, TheBuildersBrowserCommandsWorkOnTheControl)
{
    FakeCore()->CookieTexts[u"https://shop.test/"] = FString(TEXT("lang=en"));
    TakeViewCalls();
    NCBldCmdWebBrowser Command(TEXT("webbrowser"));
    EXPECT_EQ(Command.RunCmd(TEXT("ClearCookie")), 1);
    EXPECT_EQ(FakeCore()->Journal.Last(), FString(TEXT("clear_cookies")));
    // The frame starts hidden, so Show has to load the address from that state as well.
    Frame->HideWindow();
    EXPECT_EQ(Command.RunCmd(TEXT("Show url=https://shop.test/")), 1);
    // Looks for the address among the loads instead of comparing the whole list, so other loads
    // made while showing do not fail the test.
    EXPECT_TRUE(TakeLoads().ContainsItem(FString(TEXT("https://shop.test/"))));
}
