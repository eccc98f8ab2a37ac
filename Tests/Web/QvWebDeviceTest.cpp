// The second web device on the scripted engine: its buffer copies, its request record, the parked
// first load, request shaping, page functions, titles, input, cookies and painting.
#include "WebTest.h"
#include "Web/QvWebDevice.h"

#include <vector>

namespace
{
// A host's receiver that journals every event.
class FJournalingBrowser : public QvWebBrowser
{
public:
    FJournalingBrowser() : QvWebBrowser(4, 3) {}
    void OnFocusedNodeChanged(bool bEditable) override { Journal.AddItem(FString::Printf(TEXT("focus %d"), bEditable)); }
    void OnTitleChange(const FString& Title) override { Journal.AddItem(TEXT("title ") + Title); }
    void OnCallBackJavaScriptFunc(const FString& Name, QvParamStack& Stack) override
    {
        FString Line = TEXT("call ") + Name;
        while (Stack.Remaining() > 0)
            Line += TEXT(" ") + (Stack.IsNextText() ? Stack.TopText() : FString::Printf(TEXT("%I64d"), Stack.Top()));
        Journal.AddItem(Line);
    }
    void OnLoadEnd(const FString& Url) override { Journal.AddItem(TEXT("loaded ") + Url); }
    void OnCaretPositionChanged(double X, double Y, double W, double H) override
    {
        Journal.AddItem(FString::Printf(TEXT("caret %g %g %g %g"), X, Y, W, H));
    }
    TArray<FString> Journal;
};

class QvWebDeviceTest : public WebTest
{
protected:
    void TearDown() override
    {
        Browser.reset();
        QvWebDeviceCef::Shutdown();
        WebTest::TearDown();
    }

    // A device whose first load has been played, showing Url.
    QvWebDeviceCef& ShowPage(QvWebBrowser::QvURLRequest& Request)
    {
        Browser = std::make_unique<FJournalingBrowser>();
        auto* Device = new QvWebDeviceCef(Browser.get());
        Browser->SetDevice(Device);
        Device->LoadURL(Request);
        QvWebDeviceCef::DoMessageLoopWork();
        QvWebDeviceCef::DoMessageLoopWork();
        return *Device;
    }
    FFakeWebView* View() const { return static_cast<FFakeWebView*>(static_cast<QvWebDeviceCef*>(Browser->GetDevice())->GetView()); }

    std::unique_ptr<FJournalingBrowser> Browser;
};
} // namespace

TEST(QvWebBrowserTest, CopyBufCopiesTheOverlapOfTheImageAtItsOffset)
{
    // A 3 x 2 image of pixels numbered 1..6 (each pixel's four bytes that number) into 4 x 3.
    std::vector<BYTE> Image;
    for (BYTE Pixel = 1; Pixel <= 6; ++Pixel)
        Image.insert(Image.end(), 4, Pixel);
    struct FCase
    {
        INT OffsetX, OffsetY;
        bool bCopied;
        const char* Rows; // one digit a destination pixel, 0 untouched
    };
    const FCase Cases[] = {
        {0, 0, true, "1230 4560 0000"},
        {1, 1, true, "0000 0123 0456"},
        {-1, 0, true, "2300 5600 0000"},
        {2, -1, true, "0045 0000 0000"},
        {4, 0, false, "0000 0000 0000"},
        {0, -2, false, "0000 0000 0000"},
    };
    for (const FCase& Case : Cases)
    {
        std::vector<BYTE> Dest(4 * 3 * 4, 0);
        EXPECT_EQ(QvWebBrowser::CopyBuf(Dest.data(), 4, 3, Image.data(), 3, 2, Case.OffsetX, Case.OffsetY), Case.bCopied)
            << Case.OffsetX << "," << Case.OffsetY;
        std::string Rows;
        for (INT Pixel = 0; Pixel < 12; ++Pixel)
            Rows += (Pixel && Pixel % 4 == 0 ? " " : "") + std::to_string(Dest[Pixel * 4]);
        EXPECT_EQ(Rows, Case.Rows) << Case.OffsetX << "," << Case.OffsetY;
    }
    std::vector<BYTE> Same(3 * 2 * 4, 0);
    EXPECT_TRUE(QvWebBrowser::CopyBuf(Same.data(), 3, 2, Image.data(), 3, 2, 0, 0));
    EXPECT_EQ(Same, Image);
    EXPECT_FALSE(QvWebBrowser::CopyBuf(nullptr, 3, 2, Image.data(), 3, 2, 0, 0));
    EXPECT_FALSE(QvWebBrowser::CopyBuf(Same.data(), 3, 2, nullptr, 3, 2, 0, 0));
    EXPECT_FALSE(QvWebBrowser::CopyBuf(Same.data(), 0, 2, Image.data(), 3, 2, 0, 0));
}

TEST(QvWebBrowserTest, TheRequestRecordJoinsEncodedPairsAndClears)
{
    QvWebBrowser::QvURLRequest Request;
    Request.Method = QvWebBrowser::QvURLRequest::MethodPost;
    Request.URL = TEXT("https://event.test/");
    Request.Params.AddItem({FString(TEXT("q")), FString(TEXT("a&b=c"))});
    Request.Params.AddItem({FString(TEXT("n")), FString(TEXT("7"))});
    Request.JavaScriptFunctions.AddItem(FString(TEXT("onGift")));
    EXPECT_TEXT_EQ(Request.GetFullRequestParamString(), TEXT("q=a%26b%3Dc&n=7"));
    Request.Clear();
    EXPECT_EQ(Request.Method, 0);
    EXPECT_TRUE(Request.URL.IsEmpty());
    EXPECT_EQ(Request.Params.Num() + Request.JavaScriptFunctions.Num(), 0);
}

// The first load parks the request behind the blank page; once that has finished the request goes
// out shaped: POST with its form body, its headers on its own navigation only.
TEST_F(QvWebDeviceTest, TheParkedRequestGoesOutShapedAfterTheBlankPage)
{
    QvWebBrowser::QvURLRequest Request;
    Request.Method = QvWebBrowser::QvURLRequest::MethodPost;
    Request.URL = TEXT("https://event.test/enter");
    Request.Params.AddItem({FString(TEXT("id")), FString(TEXT("7"))});
    Request.Headers.AddItem({FString(TEXT("X-Key")), FString(TEXT("k1"))});
    Request.JavaScriptFunctions.AddItem(FString(TEXT("onGift")));
    FLogCapture Log;
    ShowPage(Request);
    FFakeWebView* Fake = View();
    ASSERT_NE(Fake, nullptr);
    EXPECT_TRUE(Fake->Journal.ContainsItem(FString(TEXT("load_url https://event.test/enter"))));
    EXPECT_TRUE(Fake->Journal.ContainsItem(FString(TEXT("set_object_callback window onGift"))));
    const awe_resource_request& Sent = Fake->SentRequests.Last();
    EXPECT_TEXT_EQ(Sent.Method, TEXT("POST"));
    EXPECT_EQ(Sent.Body(), "id=7");
    EXPECT_TEXT_EQ(Sent.ExtraHeaders, TEXT("Content-Type: application/x-www-form-urlencoded;charset=UTF-8\r\nX-Key: k1"));
    EXPECT_TEXT_EQ(Browser->Journal, Lines({TEXT("loaded https://event.test/enter")}));
    EXPECT_TRUE(Log.Contains(TEXT("Method:POST\r\nURL:https://event.test/enter\r\nPostData:1 parameters")));

    // The page's own next navigation goes out as it is.
    Fake->LoadURL(FString(TEXT("https://other.test/")));
    QvWebDeviceCef::DoMessageLoopWork();
    EXPECT_TEXT_EQ(Fake->SentRequests.Last().Method, TEXT("GET"));
    EXPECT_TEXT_EQ(Fake->SentRequests.Last().ExtraHeaders, TEXT(""));

    QvWebBrowser::QvURLRequest Get;
    Get.URL = TEXT("https://event.test/list");
    Get.Params.AddItem({FString(TEXT("p")), FString(TEXT("2"))});
    Browser->GetDevice()->LoadURL(Get);
    QvWebDeviceCef::DoMessageLoopWork();
    EXPECT_TEXT_EQ(Fake->SentRequests.Last().Url, TEXT("https://event.test/list?p=2"));
    EXPECT_TEXT_EQ(Browser->GetDevice()->GetLoadedUrl(), TEXT("https://event.test/list?p=2"));
}

TEST_F(QvWebDeviceTest, PageEventsReachTheOwner)
{
    QvWebBrowser::QvURLRequest Request;
    Request.URL = TEXT("https://event.test/");
    Request.JavaScriptFunctions.AddItem(FString(TEXT("onGift")));
    ShowPage(Request);
    FFakeWebView* Fake = View();
    Browser->Journal.Empty();
    EXPECT_TRUE(Fake->CallFromPage(FString(TEXT("window")), FString(TEXT("onGift")),
                                   Arguments({awe_jsvalue::MakeBoolean(true), awe_jsvalue::MakeInteger(5),
                                              awe_jsvalue::MakeDouble(2.9), awe_jsvalue(),
                                              awe_jsvalue::MakeString(FString(TEXT("box")))})));
    Fake->FireReceiveTitle(FString(TEXT("https://event.test/")));
    Fake->FireReceiveTitle(FString(TEXT("event.test/")));
    Fake->FireReceiveTitle(FString(TEXT("Winter event")));
    Fake->FireChangeKeyboardFocus(true);
    Fake->FireUpdateIME(AWE_IME_UPDATE, awe_rect{3, 4, 1, 12});
    EXPECT_TEXT_EQ(Browser->Journal, Lines({TEXT("call onGift 1 5 2 box"), TEXT("title Winter event"), TEXT("focus 1"),
                                            TEXT("caret 3 4 1 12")}));
}

TEST_F(QvWebDeviceTest, InputIsPlacedAndCompositionsAreTyped)
{
    QvWebBrowser::QvURLRequest Request;
    Request.URL = TEXT("https://event.test/");
    QvWebDeviceCef& Device = ShowPage(Request);
    Browser->X = 100;
    Browser->Y = 50;
    FFakeWebView* Fake = View();
    Fake->Journal.Empty();
    const auto Packed = [](INT X, INT Y) { return static_cast<PTRINT>((static_cast<DWORD>(Y) << 16) | (static_cast<DWORD>(X) & 0xFFFF)); };
    Device.SendMouseEvent(512, 0, Packed(90, 60));
    Device.SendMouseEvent(516, 0, Packed(110, 70));
    Device.SendMouseEvent(517, 0, Packed(110, 70));
    Device.SendMouseEvent(522, static_cast<PTRINT>(static_cast<DWORD>(-120) << 16), 0);
    Device.SendMouseEvent(518, 0, 0);
    EXPECT_TEXT_EQ(Fake->Journal, Lines({TEXT("mouse_move -10 10"), TEXT("mouse_move 10 20"), TEXT("mouse_down 2"),
                                         TEXT("mouse_move 10 20"), TEXT("mouse_up 2"), TEXT("mouse_wheel -120 0")}));

    Fake->Journal.Empty();
    Device.SendIMEComposition(FString(TEXT("ka")));
    Device.SendIMEComposition(FString(TEXT("ka")));
    Device.SendIMECompositionResult(FString(TEXT("K")));
    EXPECT_TEXT_EQ(Fake->Journal,
                   Lines({TEXT("keyboard 258 107 0"), TEXT("keyboard 258 97 0"), TEXT("keyboard 256 37 0"),
                          TEXT("keyboard 256 37 0"), TEXT("keyboard 257 37 0"), TEXT("keyboard 256 16 0"),
                          TEXT("keyboard 256 39 0"), TEXT("keyboard 256 39 0"), TEXT("keyboard 257 39 0"),
                          TEXT("keyboard 257 16 0"), TEXT("keyboard 256 8 0"), TEXT("keyboard 258 8 0"),
                          TEXT("keyboard 257 8 0"), TEXT("keyboard 258 75 0")}));
}

TEST_F(QvWebDeviceTest, CookiesAreReadByNameAndSetForADayWithoutLoggingValues)
{
    QvWebBrowser::QvURLRequest Request;
    Request.URL = TEXT("https://event.test/");
    QvWebDeviceCef& Device = ShowPage(Request);
    FakeCore()->CookieTexts[u"https://event.test/"] = FString(TEXT("lang=en; ticket=9f2"));
    FLogCapture Log;
    EXPECT_TEXT_EQ(Device.GetUrlCookie(FString(TEXT("https://event.test/")), FString(TEXT("ticket"))), TEXT("9f2"));
    EXPECT_TEXT_EQ(Device.GetUrlCookie(FString(TEXT("https://event.test/")), FString(TEXT("none"))), TEXT(""));
    EXPECT_TRUE(Log.Contains(TEXT("CookieSize:2")));
    EXPECT_TRUE(Log.Contains(TEXT("Found Cookie!!\r\nKey:ticket")));
    EXPECT_FALSE(Log.Contains(TEXT("9f2")));
    EXPECT_TRUE(Device.SetUrlCookie(FString(TEXT("https://event.test/")), FString(TEXT("seen")), FString(TEXT("1"))));
    EXPECT_TEXT_EQ(FakeCore()->Journal.Last(), TEXT("set_cookie https://event.test/ seen=1; Max-Age=86400 0 0"));
}

TEST_F(QvWebDeviceTest, AChangedPagePaintsTheOwnersBufferAndShutdownReleasesEveryDevice)
{
    QvWebBrowser::QvURLRequest Request;
    Request.URL = TEXT("https://event.test/");
    QvWebDeviceCef& Device = ShowPage(Request);
    Device.Resize();
    QvWebDeviceCef::DoMessageLoopWork();
    ASSERT_TRUE(Browser->IsPainted());
    BYTE Expected[4];
    FFakeWebView::PatternPixel(3, 2, Expected);
    EXPECT_EQ(std::memcmp(Browser->GetBuffer() + (2 * 4 + 3) * 4, Expected, 4), 0);
    EXPECT_TRUE(Device.ExecuteJavaScriptCode(FString(TEXT("go()"))));

    EXPECT_EQ(QvWebDeviceCef::NumDevices(), 1);
    QvWebDeviceCef::Shutdown();
    EXPECT_EQ(QvWebDeviceCef::NumDevices(), 0);
    EXPECT_EQ(Device.GetView(), nullptr);
    EXPECT_FALSE(Device.ExecuteJavaScriptCode(FString(TEXT("go()"))));
    EXPECT_TEXT_EQ(Device.GetLoadedUrl(), TEXT(""));
}

TEST(QvWebBrowserTest, NetworkErrorsHaveTheirNames)
{
    const std::pair<INT, const TCHAR*> Cases[] = {{0, TEXT("NONE")},
                                                  {-2, TEXT("ERR_FAILED")},
                                                  {-3, TEXT("ERR_ABORTED")},
                                                  {-105, TEXT("ERR_NAME_NOT_RESOLVED")},
                                                  {-302, TEXT("ERR_UNKNOWN_URL_SCHEME")},
                                                  {-501, TEXT("ERR_INSECURE_RESPONSE")},
                                                  {-12, TEXT("UNKNOWN")},
                                                  {7, TEXT("UNKNOWN")}};
    for (const auto& [Code, Name] : Cases)
        EXPECT_TEXT_EQ(QvWebDeviceCef::ErrorName(Code), Name) << Code;
}

// A failed load shows the error page, with the address and the text escaped; cancelled loads,
// unknown schemes and the blank page are left alone.
TEST_F(QvWebDeviceTest, AFailedLoadShowsTheEscapedErrorPage)
{
    QvWebBrowser::QvURLRequest Request;
    Request.URL = TEXT("https://event.test/");
    ShowPage(Request);
    FFakeWebView* Fake = View();
    Fake->Journal.Empty();
    Fake->FireLoadError(FString(TEXT("https://event.test/a")), -3, FString());
    Fake->FireLoadError(FString(TEXT("mailto:someone")), -302, FString());
    Fake->FireLoadError(FString(TEXT("about:blank")), -2, FString());
    EXPECT_EQ(Fake->Journal.Num(), 0);

    const FString Failed(TEXT("https://event.test/?q=\"><script>x()</script>"));
    Fake->FireLoadError(Failed, -105, FString(TEXT("no <host>")));
    ASSERT_EQ(Fake->Journal.Num(), 1);
    EXPECT_EQ(Fake->Journal[0].InStr(TEXT("load_url data:text/html;base64,")), 0);
    EXPECT_TEXT_EQ(QvWebDeviceCef::MakeErrorPage(Failed, -105, FString(TEXT("no <host>"))),
                   TEXT("<html><head><title>Page failed to load</title></head><body bgcolor=\"white\">"
                        "<h2>Page failed to load.</h2>URL: <a href=\"https://event.test/?q=&quot;&gt;&lt;script&gt;x()&lt;/script&gt;\">"
                        "https://event.test/?q=&quot;&gt;&lt;script&gt;x()&lt;/script&gt;</a><br/>"
                        "Error: ERR_NAME_NOT_RESOLVED (-105)<br/>no &lt;host&gt;</body></html>"));
    EXPECT_EQ(QvWebDeviceCef::MakeErrorPage(FString(TEXT("https://a.test/")), -2, FString()).InStr(TEXT("(-2)</body>")) > 0, true);
}
