// The controller: its navigation marks, the page-loaded event, typed JavaScript results, the input
// method's reports and what reaches the browser listener.
#include "WebTest.h"

// These tests run a controller over a fake view and follow what crosses it in both directions.
// Calls going down appear in the view's journal and sent requests; reports coming up appear in the
// listener's journal, the network log and the recorded UI events. Between them sit the
// controller's loaded, request and failure marks, which decide whether an event is raised, a
// script runs or a request is altered. Because the marks outlive a single page, the order of loads
// within a test matters, and journals are emptied where earlier entries would blur the result.
TEST_F(WebTest, AFinishedPageRaisesItsEventAndAllowsJavaScriptButTheBlankPageDoesNot)
{
    FUIEventRecorder Recorder;
    Recorder.Listen({WebPageLoadedEvent});
    WebBrowserController& Controller = MakeController(&Listener);
    Controller.Update();
    EXPECT_EQ(Recorder.Params(WebPageLoadedEvent).Num(), 0);
    EXPECT_EQ(Controller.IsBrowserLoadedUrl(), 0u);
    EXPECT_EQ(Controller.ExecuteJavaScript(TEXT("go()")), 0u);

    Show(Controller, TEXT("https://shop.test/list"));
    ASSERT_EQ(Recorder.Params(WebPageLoadedEvent).Num(), 1);
    EXPECT_TEXT_EQ(ChatParam(Recorder.Params(WebPageLoadedEvent)[0], TEXT("URL")), TEXT("https://shop.test/list"));
    EXPECT_EQ(Controller.ExecuteJavaScript(TEXT("go()")), 1u);
    EXPECT_TEXT_EQ(ViewOf(Controller)->Journal.Last(), TEXT("execute_javascript go()"));
    EXPECT_TEXT_EQ(NetLog.Lines, Lines({TEXT("Web Response 200"), TEXT("Web Response 200")}));

    ViewOf(Controller)->FireBeginNavigation(FString(TEXT("https://shop.test/next")));
    EXPECT_EQ(Controller.ExecuteJavaScript(TEXT("go()")), 0u) << "a new navigation clears the loaded mark";
}

// A 404 of any resource sets the failure mark for the controller's life: after a missing stylesheet
// a later page raises no event, and from its navigation on no JavaScript runs.
TEST_F(WebTest, ANotFoundResourceFailsTheControllerFromThenOn)
{
    FUIEventRecorder Recorder;
    Recorder.Listen({WebPageLoadedEvent});
    WebBrowserController& Controller = MakeController(&Listener);
    FFakeWebView* View = ViewOf(Controller);
    // The status applies to this address alone, so the first page, which does not ask for the
    // stylesheet, still loads normally.
    View->StatusCodes[u"https://shop.test/style.css"] = 404;

    Show(Controller, TEXT("https://shop.test/list"));
    EXPECT_EQ(Controller.IsBrowserFailureUrl(), 0u);
    ASSERT_EQ(Recorder.Params(WebPageLoadedEvent).Num(), 1);
    EXPECT_EQ(Controller.ExecuteJavaScript(TEXT("go()")), 1u);

    View->Subresources.AddItem(FString(TEXT("https://shop.test/style.css")));
    Show(Controller, TEXT("https://shop.test/styled"));
    EXPECT_TRUE(NetLog.Lines.ContainsItem(FString(TEXT("Web Response FAILURE https://shop.test/style.css"))));
    EXPECT_EQ(Controller.IsBrowserFailureUrl(), 1u);
    // The count is still the one from the first page, so the styled page raised nothing although
    // it was shown.
    EXPECT_EQ(Recorder.Params(WebPageLoadedEvent).Num(), 1);
    EXPECT_EQ(Controller.ExecuteJavaScript(TEXT("go()")), 0u);

    // With no subresources left, the next load meets no 404 of its own. It is also the address
    // that succeeded at first, so the refusals below can come just from the mark that was kept.
    View->Subresources.Empty();
    Show(Controller, TEXT("https://shop.test/list"));
    EXPECT_EQ(Controller.IsBrowserFailureUrl(), 1u) << "the mark is never cleared";
    EXPECT_EQ(Recorder.Params(WebPageLoadedEvent).Num(), 1);
    EXPECT_EQ(Controller.ExecuteJavaScript(TEXT("go()")), 0u);
}

// The overload is chosen by the slot's type, and the value's type must suit it. A boolean counts
// as an integer (true gives 1), but numbers are not converted between kinds: 3 is refused by the
// float slot and 2.5 by the integer slot, and neither is turned into text. An empty value suits no
// slot.
TEST_F(WebTest, ScriptResultsFillOnlyASlotOfTheirType)
{
    WebBrowserController& Controller = MakeController(&Listener);
    Show(Controller, TEXT("https://shop.test/"));
    FFakeWebView* View = ViewOf(Controller);
    View->ScriptResults[u"three"] = awe_jsvalue::MakeInteger(3);
    View->ScriptResults[u"yes"] = awe_jsvalue::MakeBoolean(true);
    View->ScriptResults[u"half"] = awe_jsvalue::MakeDouble(2.5);
    View->ScriptResults[u"word"] = awe_jsvalue::MakeString(FString(TEXT("kim")));
    View->ScriptResults[u"none"] = awe_jsvalue();
    struct FCase
    {
        const TCHAR* Script;
        // Each flag is the expected return value for one slot type, and the value after it is what
        // the slot must hold afterwards, whether filled or refused.
        UBOOL bInt;
        INT IntValue;
        UBOOL bFloat;
        FLOAT FloatValue;
        UBOOL bText;
        const TCHAR* TextValue;
    };
    // Slots start at -1, -1.0 and "unset"; a refused reading leaves them so.
    const FCase Cases[] = {
        {TEXT("three"), 1, 3, 0, -1.f, 0, TEXT("unset")},
        {TEXT("yes"), 1, 1, 0, -1.f, 0, TEXT("unset")},
        {TEXT("half"), 0, -1, 1, 2.5f, 0, TEXT("unset")},
        {TEXT("word"), 0, -1, 0, -1.f, 1, TEXT("kim")},
        {TEXT("none"), 0, -1, 0, -1.f, 0, TEXT("unset")},
        {TEXT("timeout"), 0, -1, 0, -1.f, 0, TEXT("unset")},
    };
    for (const FCase& Case : Cases)
    {
        // The slots are made anew for every case, so a value left by an earlier script cannot pass
        // for a refused one. Each script runs three times, once per slot type.
        INT IntSlot = -1;
        FLOAT FloatSlot = -1.f;
        FString TextSlot(TEXT("unset"));
        EXPECT_EQ(Controller.ExecuteJavaScriptWithResult(Case.Script, IntSlot), Case.bInt) << FString(Case.Script).ToUtf8();
        EXPECT_EQ(Controller.ExecuteJavaScriptWithResult(Case.Script, FloatSlot), Case.bFloat) << FString(Case.Script).ToUtf8();
        EXPECT_EQ(Controller.ExecuteJavaScriptWithResult(Case.Script, TextSlot), Case.bText) << FString(Case.Script).ToUtf8();
        EXPECT_EQ(IntSlot, Case.IntValue);
        EXPECT_EQ(FloatSlot, Case.FloatValue);
        EXPECT_TEXT_EQ(TextSlot, Case.TextValue);
    }
    // This entry comes from the text reading of the last case. It shows that the script did reach
    // the view, with 1000 passed along, even though no result came back. The script has no entry
    // in ScriptResults.
    EXPECT_TEXT_EQ(View->Journal.Last(), TEXT("execute_javascript_with_result timeout 1000"));
}

// A report carries a state and a caret, and the two are handled separately, state first. The first
// report gives both lines; the second repeats the rectangle, so just "interrupt" follows; the
// third changes 2 to 3 and gives both again.
TEST_F(WebTest, TheInputMethodReportsItsStateAndOnlyAChangedCaret)
{
    WebBrowserController& Controller = MakeController(&Listener);
    FFakeWebView* View = ViewOf(Controller);
    const awe_rect Caret{10, 20, 2, 14};
    View->FireUpdateIME(AWE_IME_DISABLE, Caret);
    View->FireUpdateIME(AWE_IME_INTERRUPT, Caret);
    View->FireUpdateIME(AWE_IME_COMPLETE, awe_rect{10, 20, 3, 14});
    // State 7 matches no known state and the rectangle repeats the previous one, so this report
    // adds no line at all.
    View->FireUpdateIME(7, awe_rect{10, 20, 3, 14});
    EXPECT_TEXT_EQ(Listener.Journal, Lines({TEXT("disable"), TEXT("caret 10 20 2 14"), TEXT("interrupt"), TEXT("complete"),
                                            TEXT("caret 10 20 3 14")}));
}

TEST_F(WebTest, TitleFocusAndInputMethodReachOnlyARegisteredListener)
{
    WebBrowserController& Controller = MakeController(&Listener);
    FFakeWebView* View = ViewOf(Controller);
    View->FireReceiveTitle(FString(TEXT("Event page")));
    View->FireChangeKeyboardFocus(true);
    EXPECT_TEXT_EQ(Listener.Journal, Lines({TEXT("title Event page"), TEXT("focus 1")}));

    Controller.UnregisterListener();
    // The entries from the registered phase must go, or the zero count below could not show that
    // the listener stayed silent.
    Listener.Journal.Empty();
    View->FireReceiveTitle(FString(TEXT("Other")));
    View->FireChangeKeyboardFocus(false);
    // This rectangle differs from the empty one the content starts with, so the silence comes from
    // the missing listener and not from an unchanged caret.
    View->FireUpdateIME(AWE_IME_DISABLE, awe_rect{1, 2, 3, 4});
    // The request held by the listener asks for a POST. Had the controller still consulted it, the
    // page would not have gone out as a GET.
    Listener.Request.RequestType = WebBrowserUrlRequest::RequestPost;
    Show(Controller, TEXT("https://shop.test/form"));
    EXPECT_EQ(Listener.Journal.Num(), 0);
    EXPECT_TEXT_EQ(View->SentRequests.Last().Method, TEXT("GET"));
    EXPECT_EQ(Controller.IsBrowserRequestUrl(), 1u) << "no listener, no consumption of the mark";
}

// An unknown request type loads nothing; the mark it set is consumed, unchanged, by the next
// request of the page shown.
TEST_F(WebTest, AnUnknownRequestTypeLoadsNothingAndTheNextRequestGoesOutUnchanged)
{
    WebBrowserController& Controller = MakeController(&Listener);
    // This update comes before the requests are counted, so the controller's start-up work is not
    // mistaken for a load caused by the unknown type.
    Controller.Update();
    FFakeWebView* View = ViewOf(Controller);
    // A header that is already present makes a rewrite visible: it must still be there, alone, on
    // the request sent at the end.
    View->DefaultHeaders = FString(TEXT("X-Old: 1"));
    Listener.Request.RequestType = 5;
    Listener.Request.URL = FString(TEXT("https://shop.test/"));
    const INT Loads = View->SentRequests.Num();
    Controller.LoadURLWithParam(Listener.Request);
    // An update follows the call so that a load merely waiting for its turn would show up in the
    // count as well.
    Controller.Update();
    EXPECT_EQ(View->SentRequests.Num(), Loads);
    EXPECT_EQ(Controller.IsBrowserRequestUrl(), 1u);

    // The load goes straight to the view and bypasses LoadURLWithParam, so the mark consumed here
    // is the one left by the refused request.
    View->LoadURL(FString(TEXT("https://shop.test/link")));
    Controller.Update();
    EXPECT_EQ(Controller.IsBrowserRequestUrl(), 0u);
    EXPECT_TEXT_EQ(View->SentRequests.Last().Method, TEXT("GET"));
    EXPECT_TEXT_EQ(View->SentRequests.Last().ExtraHeaders, TEXT("X-Old: 1"));
}

// Most calls map to one journal line, but not all. Focus and Unfocus each give two, since the
// input method is switched on or off right after the focus changes. A null composition string
// gives none, and neither does the history step, so the list ends with "ime_cancel".
TEST_F(WebTest, InputAndPaintingReachTheView)
{
    WebBrowserController& Controller = MakeController(&Listener);
    FFakeWebView* View = ViewOf(Controller);
    View->Journal.Empty();
    Controller.Resize(3, 2);
    Controller.Focus();
    Controller.Unfocus();
    Controller.MouseWheel(-120);
    // The key code and LParam pass through unchanged and are logged in decimal: 'a' is 97 and
    // 0x1E0001 is 1966081.
    Controller.HandleKeyboardEvent(258, 'a', 0x1E0001);
    Controller.StringComposition(2, TEXT("ka"));
    Controller.StringComposition(2, nullptr);
    Controller.ResultComposition(TEXT("kana"));
    Controller.EndComposition();
    Controller.GoToHistoryOffset(-1);
    EXPECT_TEXT_EQ(View->Journal,
                   Lines({TEXT("resize 3 2"), TEXT("focus"), TEXT("activate_ime 1"), TEXT("unfocus"), TEXT("activate_ime 0"),
                          TEXT("mouse_wheel -120 0"), TEXT("keyboard 258 97 1966081"), TEXT("ime_composition ka 2 -1 -1"),
                          TEXT("ime_confirm kana"), TEXT("ime_cancel")}));
}

TEST_F(WebTest, TheBlankPageIsKnownWhateverTheLetterCaseOfItsAddress)
{
    for (const TCHAR* Url : {TEXT("about:blank"), TEXT("About:Blank"), TEXT("ABOUT:BLANK")})
        EXPECT_TRUE(WebBrowserController::IsBlankPage(Url)) << FString(Url).ToUtf8();
    // The whole address must match: a longer one that starts with the blank address, one that ends
    // with it and an empty string are all refused.
    for (const TCHAR* Url : {TEXT("about:blank2"), TEXT(""), TEXT("https://shop.test/about:blank")})
        EXPECT_FALSE(WebBrowserController::IsBlankPage(Url)) << FString(Url).ToUtf8();
}
