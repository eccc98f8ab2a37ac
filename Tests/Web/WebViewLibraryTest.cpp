// The library's own rules, whatever the engine: the addresses a view may load, and a core whose
// engine cannot start.
#include "WebTest.h"

TEST_F(WebTest, LoadsGoOnlyToWebImageAndDataAddresses)
{
    WebBrowserController& Controller = MakeController(&Listener);
    FFakeWebView* View = ViewOf(Controller);
    // MakeController has already loaded about:blank, which would otherwise stand first in the
    // journal.
    View->Journal.Empty();
    FLogCapture Log;
    // The scheme is matched regardless of case, and the address reaches the view in its original
    // spelling.
    const TCHAR* Allowed[] = {TEXT("https://shop.test/"), TEXT("HTTP://shop.test/"), TEXT("img://Swatch"),
                              TEXT("data:text/html,<p>hi</p>"), TEXT("about:blank")};
    const TCHAR* Refused[] = {TEXT("file:///etc/passwd"), TEXT("javascript:alert(1)"), TEXT("ftp://shop.test/"),
                              TEXT("about:config"), TEXT("/relative"), TEXT("")};
    for (const TCHAR* Url : Allowed)
        Controller.LoadURL(Url);
    for (const TCHAR* Url : Refused)
        Controller.LoadURL(Url);
    // Only the allowed addresses are expected, in call order, so a refused one must not reach the
    // view at all.
    TArray<FString> Expected;
    for (const TCHAR* Url : Allowed)
        Expected.AddItem(FString(TEXT("load_url ")) + Url);
    EXPECT_TEXT_EQ(View->Journal, Expected);
    EXPECT_TRUE(Log.Contains(TEXT("refused to load \"file:///etc/passwd\"")));

    // With true as the second argument the rule is narrower: data: and about:blank, which a view
    // may load, are turned down too.
    for (const TCHAR* Url : {TEXT("https://a.test/"), TEXT("img://x")})
        EXPECT_TRUE(appIsWebAddressAllowed(FString(Url), true)) << FString(Url).ToUtf8();
    for (const TCHAR* Url : {TEXT("data:text/html,x"), TEXT("about:blank"), TEXT("file:///x")})
        EXPECT_FALSE(appIsWebAddressAllowed(FString(Url), true)) << FString(Url).ToUtf8();
}

TEST_F(WebTest, AnEngineThatCannotStartLeavesTheLayerInert)
{
    // The flag has to be set before MakeController, since setting up a controller is what starts
    // the engine.
    FFakeWebEngine::bFailNextStart = true;
    WebBrowserController& Controller = MakeController(&Listener);
    EXPECT_EQ(FakeCore(), nullptr);
    EXPECT_EQ(Controller.GetContent().GetView(), nullptr);
    Controller.Update();
    Controller.Resize(10, 10);
    INT Value = 5;
    EXPECT_EQ(Controller.ExecuteJavaScriptWithResult(TEXT("1"), Value), 0u);
    FString Url(TEXT("unchanged"));
    // Without a view the string is emptied, not left as the caller had it.
    Controller.GetURL(Url);
    EXPECT_TEXT_EQ(Url, TEXT(""));
    BYTE Pixel[4] = {1, 2, 3, 4};
    // The buffer, in contrast, is left as it was, so the first byte is still 1.
    Controller.RenderToBuffer(Pixel, 4);
    EXPECT_EQ(Pixel[0], 1);
}
