// The web core's owner: one start with the first content's settings, the content list, callback
// routing by view, the cookie text and the shutdown.
#include "WebTest.h"

// Checks the one system object that stands between the web contents and the web core, here a fake
// that records its calls. Creating a content registers it, starts the core if none is running and
// opens a view; destroying it takes both the view and the list entry away. A view's callback goes
// to the content that owns the view and from there to its listener, so the content list decides
// who hears anything. Finalize ends the core, and the next content created starts a new one. The
// system is a singleton shared by the tests, so core and list outlive any single content.
TEST_F(WebTest, TheCoreStartsOnceWithTheFirstContentsSettings)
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

// Contents are registered by hand here, without Create, so the list is tested apart from any view.
TEST_F(WebTest, TheContentListHoldsEachContentOnce)
{
    WebBrowserSystem& System = *TSingleton<WebBrowserSystem>::GetObjPtr();
    WebBrowserContent Content, Stranger;
    const WebBrowserConfig Config = BrowserControlConfig();
    System.RegisterContent(&Content, Config);
    // Registering the same content again adds no second entry, so the single unregister further
    // down is enough to empty the list.
    System.RegisterContent(&Content, Config);
    EXPECT_EQ(System.NumContents(), 1);
    // Removing a content that was never registered must leave the others in place.
    System.UnregisterContent(&Stranger);
    EXPECT_EQ(System.NumContents(), 1);
    System.UnregisterContent(&Content);
    EXPECT_EQ(System.NumContents(), 0);

    Content.Destroy();
    EXPECT_EQ(System.NumContents(), 0) << "a content without a view changes nothing when destroyed";
}

// Two controllers share one core, each with its own listener, so a callback sent to the wrong
// content would show in the other journal.
TEST_F(WebTest, CallbacksReachTheContentWhoseViewItIsAndAreDroppedOnceItIsGone)
{
    WebBrowserController& First = MakeController(&Listener);
    FRecordingBrowserListener OtherListener;
    WebBrowserController& Second = MakeController(&OtherListener);
    First.Update();
    // The title is fired on the second view alone. The first listener's empty journal shows that
    // callbacks are not broadcast.
    ViewOf(Second)->FireReceiveTitle(FString(TEXT("Second page")));
    EXPECT_TEXT_EQ(OtherListener.Journal, Lines({TEXT("title Second page")}));
    EXPECT_EQ(Listener.Journal.Num(), 0);

    FFakeWebView* View = ViewOf(First);
    // Only the list entry goes; the view itself lives on and can still fire. With no owner listed
    // for the view, the title below has nowhere to go.
    TSingleton<WebBrowserSystem>::GetObjPtr()->UnregisterContent(&First.GetContent());
    View->FireReceiveTitle(FString(TEXT("Lost")));
    awe_resource_request Request;
    // The listener's request is filled in before the load, so a request hook that still reached it
    // would alter the resource request. The method staying GET shows that it did not.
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
    // A later cookie replaces an earlier one of the same name, and names match without regard to
    // case: "Name=1; name=2" keeps the first spelling with the value 2. Each piece is split at its
    // first "=", so "y = q=3" gives y the value "q=3". Blanks around names and values go, those
    // inside stay. A piece without "=" becomes an entry with empty name and value, while the empty
    // pieces of ";;" give none. The accented letter takes two bytes in UTF-8 and would come back
    // as two characters if left undecoded.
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
        // An entry from before the call must be gone afterwards: GetCookies replaces the map's
        // content instead of adding to it. For the empty cookie text this is the only thing
        // tested.
        Cookies.Set(FString(TEXT("stale")), FString(TEXT("1")));
        Controller.GetCookies(FString(TEXT("https://shop.test/")), Cookies);
        TArray<FString> Got, Want;
        // Got follows the map's own order and is compared as a list, so each case names its
        // cookies in the order they first appear in the text.
        for (const auto& Pair : Cookies)
            Got.AddItem(Pair.Key + TEXT("->") + Pair.Value);
        for (const auto& [Name, Value] : Case.Expected)
            Want.AddItem(FString(Name) + TEXT("->") + Value);
        EXPECT_TEXT_EQ(Got, Want) << FString(Case.Text).ToUtf8();
    }
    // The 1 at the end is the flag that leaves out the cookies hidden from scripts.
    EXPECT_TEXT_EQ(FakeCore()->Journal.Last(), TEXT("get_cookies https://shop.test/ 1"));
    Controller.ClearCookies();
    EXPECT_TEXT_EQ(FakeCore()->Journal.Last(), TEXT("clear_cookies"));
}

TEST_F(WebTest, TheConsolesFinaliseShutsTheCoreDownAndALaterContentStartsItAgain)
{
    WebBrowserController& Controller = MakeController(&Listener);
    // The listener is detached and the content destroyed before the controller is freed, so no
    // content is left when the core shuts down. Controller is a dangling reference once the list
    // is cleared.
    Controller.UnregisterListener();
    Controller.Destroy();
    Controllers.clear();
    WebBrowserSystem& System = *TSingleton<WebBrowserSystem>::GetObjPtr();
    System.Finalize();
    EXPECT_EQ(FakeCore(), nullptr);
    // The system is back in its state from before the first content, which is what lets the next
    // one start the core again.
    EXPECT_EQ(System.IsNeedToInitalize(), 1u);
    MakeController(&Listener);
    EXPECT_NE(FakeCore(), nullptr);
}

// Every view callback the content installs reaches its listener through the trampolines.
namespace
{
// Writes one fixed word for each callback and ignores the arguments, so the journal shows which
// callbacks arrived and in what order, not what they carried.
class FJournalingViewListener : public IWebViewListener
{
public:
    void onBeginNavigation(awe_webview*, const awe_string*, const awe_string*) override { Note("begin navigation"); }
    void onBeginLoading(awe_webview*, const awe_string*, const awe_string*, int, const awe_string*) override { Note("begin loading"); }
    void onFinishLoading(awe_webview*) override { Note("finish loading"); }
    void onCallback(awe_webview*, const awe_string*, const awe_string*, const awe_jsarray*) override { Note("callback"); }
    void onReceiveTitle(awe_webview*, const awe_string*, const awe_string*) override { Note("title"); }
    void onChangeTooltip(awe_webview*, const awe_string*) override { Note("tooltip"); }
    void onChangeCursor(awe_webview*, int) override { Note("cursor"); }
    void onChangeKeyboardFocus(awe_webview*, bool) override { Note("focus"); }
    void onChangeTargetURL(awe_webview*, const awe_string*) override { Note("target"); }
    void onOpenExternalLink(awe_webview*, const awe_string*, const awe_string*) override { Note("external link"); }
    void onRequestDownload(awe_webview*, const awe_string*) override { Note("download"); }
    void onWebViewCrashed(awe_webview*) override { Note("view crashed"); }
    void onPluginCrashed(awe_webview*, const awe_string*) override { Note("plugin crashed"); }
    void onRequestMove(awe_webview*, int, int) override { Note("move"); }
    void onGetPageContents(awe_webview*, const awe_string*, const awe_string*) override { Note("contents"); }
    void onDOMReady(awe_webview*) override { Note("dom ready"); }
    void onRequestFileChooser(awe_webview*, bool, const awe_string*, const awe_string*) override { Note("file chooser"); }
    void onGetScrollData(awe_webview*, int, int, int, int, int) override { Note("scroll"); }
    void onJavascriptConsoleMessage(awe_webview*, const awe_string*, int, const awe_string*) override { Note("console"); }
    void onGetFindResults(awe_webview*, int, int, awe_rect, int, bool) override { Note("find"); }
    void onUpdateIME(awe_webview*, int, awe_rect) override { Note("ime"); }

    void Note(const char* Name) { Journal.AddItem(FString::FromUtf8(Name)); }
    TArray<FString> Journal;
};
} // namespace

TEST_F(WebTest, EveryViewCallbackReachesTheListenerOfItsContent)
{
    WebBrowserContent Content;
    Content.Create(BrowserControlConfig());
    FJournalingViewListener ViewListener;
    // The listener is registered after Create has installed the callbacks, so they must look it up
    // when they fire, not when they are installed.
    Content.RegisterListener(&ViewListener);
    awe_webview* View = Content.GetView();
    // The test calls the view's function pointers directly, as the library would, and so needs no
    // page or event to set them off.
    const FWebViewCallbacks& Set = View->Callbacks;
    const awe_string* Empty = awe_string_empty();
    const awe_jsarray None;
    // The calls run in the same order as the expected words below. Two callbacks wired to each
    // other's method would show as two words out of place, and one left unwired would be a call
    // through a null pointer.
    Set.BeginNavigation(View, Empty, Empty);
    Set.BeginLoading(View, Empty, Empty, 200, Empty);
    Set.FinishLoading(View);
    Set.JSCallback(View, Empty, Empty, &None);
    Set.ReceiveTitle(View, Empty, Empty);
    Set.ChangeTooltip(View, Empty);
    Set.ChangeCursor(View, 1);
    Set.ChangeKeyboardFocus(View, true);
    Set.ChangeTargetURL(View, Empty);
    Set.OpenExternalLink(View, Empty, Empty);
    Set.RequestDownload(View, Empty);
    Set.WebViewCrashed(View);
    Set.PluginCrashed(View, Empty);
    Set.RequestMove(View, 1, 2);
    Set.GetPageContents(View, Empty, Empty);
    Set.DOMReady(View);
    Set.RequestFileChooser(View, false, Empty, Empty);
    Set.GetScrollData(View, 1, 2, 3, 4, 5);
    Set.JSConsoleMessage(View, Empty, 1, Empty);
    Set.GetFindResults(View, 1, 2, awe_rect{}, 3, true);
    Set.UpdateIME(View, 0, awe_rect{});
    EXPECT_TEXT_EQ(ViewListener.Journal,
                   Lines({TEXT("begin navigation"), TEXT("begin loading"), TEXT("finish loading"), TEXT("callback"),
                          TEXT("title"), TEXT("tooltip"), TEXT("cursor"), TEXT("focus"), TEXT("target"),
                          TEXT("external link"), TEXT("download"), TEXT("view crashed"), TEXT("plugin crashed"),
                          TEXT("move"), TEXT("contents"), TEXT("dom ready"), TEXT("file chooser"), TEXT("scroll"),
                          TEXT("console"), TEXT("find"), TEXT("ime")}));
    EXPECT_EQ(Set.ResourceRequest, nullptr) << "no interceptor, no hooks";
    // ViewListener is declared after Content and is therefore destructed first. Destroying the
    // content here takes the view away while its listener still exists.
    Content.Destroy();
}
