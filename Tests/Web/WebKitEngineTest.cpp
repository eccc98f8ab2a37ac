// The layer on the real engine, WebKitGTK, on a virtual display the suite starts itself: pages
// load from data texts or a loopback server the test runs (no network), scripts answer, a page
// calls a bound member, cookies go both ways, and the rendered buffer shows the page's colours.
// Every wait is bounded; without Xvfb or a display the tests fail with the reason.
#include "WebTest.h"
#include "VirtualDisplay.h"
#include "WebKitWebEngine.h"
#include "Script.h"
#include "TestWindows.h"
#include "Texture.h"
#include "Web/NCWebBrowserCtrl.h"
#include "Window/NCConsole.h"

#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <string>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace
{
// An HTTP server on a loopback port: answers every request with one page and keeps each request's
// text (head and body).
class FLoopbackServer
{
public:
    explicit FLoopbackServer(std::string InPage) : Page(std::move(InPage))
    {
        Listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in Address{};
        Address.sin_family = AF_INET;
        Address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t Length = sizeof(Address);
        if (bind(Listener, reinterpret_cast<sockaddr*>(&Address), sizeof(Address)) != 0 || listen(Listener, 8) != 0 ||
            getsockname(Listener, reinterpret_cast<sockaddr*>(&Address), &Length) != 0)
            return;
        Port = ntohs(Address.sin_port);
        Thread = std::thread([this] { Serve(); });
    }
    ~FLoopbackServer()
    {
        bStop = true;
        if (Thread.joinable())
            Thread.join();
        close(Listener);
    }

    std::string Url(const char* Path) const { return "http://127.0.0.1:" + std::to_string(Port) + Path; }
    std::vector<std::string> Requests() const
    {
        std::lock_guard<std::mutex> Lock(Mutex);
        return Received;
    }

private:
    void Serve()
    {
        while (!bStop)
        {
            pollfd Poll{Listener, POLLIN, 0};
            if (poll(&Poll, 1, 50) <= 0)
                continue;
            const int Client = accept(Listener, nullptr, nullptr);
            if (Client < 0)
                continue;
            std::string Request;
            size_t Expected = std::string::npos;
            const auto Deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
            while (std::chrono::steady_clock::now() < Deadline)
            {
                const size_t HeadEnd = Request.find("\r\n\r\n");
                if (HeadEnd != std::string::npos)
                {
                    if (Expected == std::string::npos)
                    {
                        const size_t Field = Request.find("Content-Length: ");
                        const size_t Body = Field == std::string::npos || Field > HeadEnd
                                                ? 0
                                                : std::strtoul(Request.c_str() + Field + 16, nullptr, 10);
                        Expected = HeadEnd + 4 + Body;
                    }
                    if (Request.size() >= Expected)
                        break;
                }
                pollfd Incoming{Client, POLLIN, 0};
                if (poll(&Incoming, 1, 50) <= 0)
                    continue;
                char Chunk[4096];
                const ssize_t Read = recv(Client, Chunk, sizeof(Chunk), 0);
                if (Read <= 0)
                    break;
                Request.append(Chunk, static_cast<size_t>(Read));
            }
            {
                std::lock_guard<std::mutex> Lock(Mutex);
                Received.push_back(Request);
            }
            const std::string Answer = "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nSet-Cookie: visit=1; Path=/\r\n"
                                       "Set-Cookie: sid=s3; Path=/; HttpOnly\r\nContent-Length: " +
                                       std::to_string(Page.size()) + "\r\nConnection: close\r\n\r\n" + Page;
            send(Client, Answer.data(), Answer.size(), MSG_NOSIGNAL);
            close(Client);
        }
    }

    std::string Page;
    int Listener = -1;
    int Port = 0;
    std::thread Thread;
    std::atomic<bool> bStop{false};
    mutable std::mutex Mutex;
    std::vector<std::string> Received;
};

FString Utf8Text(const std::string& Utf8) { return FString::FromUtf8(Utf8); }
} // namespace

class WebKitTest : public FTextTest
{
protected:
    void SetUp() override
    {
        std::string Error;
        bDisplay = FVirtualDisplay::Start(Error);
        ASSERT_TRUE(bDisplay) << "the real web engine needs a display: " << Error;
        FTextTest::SetUp();
        awe_webcore_shutdown();
        Former = appSetWebEngineFactory(&appMakeWebKitEngine);
        FRecordingComponent::Runs().Empty();
        Recorder.Listen({WebPageLoadedEvent});
    }

    void TearDown() override
    {
        appSetWebImageProvider(nullptr);
        if (Controller)
        {
            Controller->UnregisterListener();
            Controller->Destroy();
            Controller.reset();
        }
        if (!bDisplay)
            return;
        FTextTest::TearDown();
        appSetWebEngineFactory(Former);
    }

    // The browser control's set-up on the real engine; fails the test when the engine cannot start.
    void MakeController()
    {
        Controller = std::make_unique<WebBrowserController>();
        Controller->Create(BrowserControlConfig());
        Controller->RegisterListener(&Listener);
        Controller->CreateComponent<FRecordingComponent>(TEXT("file"));
        Controller->CreateComponent<FRecordingComponent>(TEXT("searchBBS"));
        ASSERT_NE(Controller->GetContent().GetView(), nullptr) << "WebKitGTK did not start (see the log)";
        Controller->Resize(64, 64);
    }

    // Ticks the core, as the browser control does every frame, until Done holds or Seconds pass.
    template <typename Predicate>
    bool TickUntil(Predicate Done, int Seconds = 15)
    {
        const auto Deadline = std::chrono::steady_clock::now() + std::chrono::seconds(Seconds);
        while (!Done())
        {
            if (std::chrono::steady_clock::now() >= Deadline)
                return false;
            Controller->Update();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }

    bool LoadAndWait(const FString& Url)
    {
        const INT Before = Recorder.Params(WebPageLoadedEvent).Num();
        Controller->LoadURL(*Url);
        return TickUntil([&] { return Recorder.Params(WebPageLoadedEvent).Num() > Before; });
    }

    bool bDisplay = false;
    FWebEngineFactory Former = nullptr;
    FUIEventRecorder Recorder;
    FRecordingBrowserListener Listener;
    std::unique_ptr<WebBrowserController> Controller;
};

TEST_F(WebKitTest, APageLoadsAnswersScriptsCallsTheGameAndPaintsItsColours)
{
    // Engine textures come through the image scheme; this one is a green square.
    appSetWebImageProvider([](const FString& Name, std::vector<BYTE>& Bytes, FString& Mime) {
        if (!Name.Equals(TEXT("Swatch")))
            return false;
        const std::string Svg = "<svg xmlns='http://www.w3.org/2000/svg' width='8' height='8'>"
                                "<rect width='8' height='8' fill='rgb(0,255,0)'/></svg>";
        Bytes.assign(Svg.begin(), Svg.end());
        Mime = TEXT("image/svg+xml");
        return true;
    });
    MakeController();
    const FString Page(TEXT("data:text/html,<html><head><title>Swatch</title></head><body style='margin:0'>"
                            "<div style='height:32px;background:rgb(255,0,0)'></div>"
                            "<div style='height:32px;background:rgb(0,0,255)'></div>"
                            "<img src='img://Swatch' style='position:absolute;left:40px;top:40px'></body></html>"));
    ASSERT_TRUE(LoadAndWait(Page)) << "the page did not finish loading within 15 s";
    EXPECT_TRUE(TickUntil([&] { return Listener.Journal.ContainsItem(FString(TEXT("title Swatch"))); }, 5));

    INT Number = 0;
    EXPECT_EQ(Controller->ExecuteJavaScriptWithResult(TEXT("6 * 7"), Number), 1u);
    EXPECT_EQ(Number, 42);
    FString Word;
    EXPECT_EQ(Controller->ExecuteJavaScriptWithResult(TEXT("document.title + '!'"), Word), 1u);
    EXPECT_TEXT_EQ(Word, TEXT("Swatch!"));
    FLOAT Half = 0.f;
    EXPECT_EQ(Controller->ExecuteJavaScriptWithResult(TEXT("5 / 2"), Half), 1u);
    EXPECT_EQ(Half, 2.5f);

    // Only the page object's members reach the game: a message posted to the engine's handler
    // directly, as another frame could, is dropped.
    EXPECT_EQ(Controller->ExecuteJavaScript(
                  TEXT("window.webkit.messageHandlers.pandrelBridge.postMessage({kind: 'call', object: 'QvApp', name: 'file', args: []});")),
              1u);
    EXPECT_EQ(Controller->ExecuteJavaScript(TEXT("QvApp.searchBBS('board', 5, 'kim'); QvApp.launch && QvApp.launch();")), 1u);
    EXPECT_TRUE(TickUntil([] { return FRecordingComponent::Runs().Num() > 0; }, 5));
    EXPECT_TEXT_EQ(FRecordingComponent::Runs(), Lines({TEXT("searchBBS 3 board - kim")}));
    FString Members;
    EXPECT_EQ(Controller->ExecuteJavaScriptWithResult(TEXT("Object.keys(QvApp).join(',')"), Members), 1u);
    EXPECT_TEXT_EQ(Members, TEXT("file,searchBBS"));

    std::vector<BYTE> Pixels(64 * 64 * 4, 0);
    ASSERT_TRUE(TickUntil([&] { return Controller->IsDirty() != 0; }, 10)) << "nothing was painted within 10 s";
    Controller->RenderToBuffer(Pixels.data(), 64 * 4);
    const auto At = [&](int X, int Y) {
        const BYTE* Pixel = &Pixels[(Y * 64 + X) * 4];
        return FString::Printf(TEXT("%d %d %d %d"), Pixel[0], Pixel[1], Pixel[2], Pixel[3]);
    };
    EXPECT_TEXT_EQ(At(10, 10), TEXT("0 0 255 255")) << "red, as blue green red alpha";
    EXPECT_TEXT_EQ(At(50, 50), TEXT("255 0 0 255")) << "blue";
    EXPECT_TEXT_EQ(At(44, 44), TEXT("0 255 0 255")) << "the engine texture's green";

    // The page's own navigation to a file is refused: the page stays.
    Controller->ExecuteJavaScript(TEXT("location.href = 'file:///etc/hostname';"));
    TickUntil([] { return false; }, 1);
    FString Url;
    Controller->GetURL(Url);
    EXPECT_TEXT_EQ(Url.Left(5), TEXT("data:"));

    // A script busy for longer than the wait gives nothing, after about the wait.
    Number = -1;
    const auto Started = std::chrono::steady_clock::now();
    EXPECT_EQ(Controller->ExecuteJavaScriptWithResult(TEXT("var t = Date.now(); while (Date.now() - t < 2500) {} 1"), Number), 0u);
    const auto Waited = std::chrono::steady_clock::now() - Started;
    EXPECT_GE(Waited, std::chrono::milliseconds(900));
    EXPECT_LT(Waited, std::chrono::milliseconds(2400)) << "no wait for the script itself";
    EXPECT_EQ(Number, -1);
}

// A page cannot read the key that marks the bridge's own messages, not even with a setter on every
// object, so it cannot post calls of its own; a member called with more arguments or text than a
// call may carry is refused whole, with a line in the log, and the game reads none of it.
TEST_F(WebKitTest, APageNeitherLearnsTheBridgesKeyNorHandsTheGameAnOversizedCall)
{
    MakeController();
    ASSERT_TRUE(LoadAndWait(FString(TEXT("data:text/html,<html><body><input id='t'></body></html>"))))
        << "the page did not finish loading within 15 s";
    FLogCapture Log;
    EXPECT_EQ(Controller->ExecuteJavaScript(
                  TEXT("window.stolen = []; Object.defineProperty(Object.prototype, 'key', {set: function(v) "
                       "{ window.stolen.push(v); }, configurable: true}); document.getElementById('t').focus();"
                       "QvApp.searchBBS('before');")),
              1u);
    EXPECT_TRUE(TickUntil([] { return FRecordingComponent::Runs().ContainsItem(FString(TEXT("searchBBS 1 before"))); }, 5));
    EXPECT_EQ(Controller->ExecuteJavaScript(
                  TEXT("var forged = []; forged.length = 1000000;"
                       "window.stolen.forEach(function(k) { window.webkit.messageHandlers.pandrelBridge.postMessage("
                       "{key: k, kind: 'call', object: 'QvApp', name: 'file', args: forged}); });"
                       "QvApp.file.apply(null, new Array(1000));"
                       "QvApp.file('x'.repeat(70000));"
                       "QvApp.searchBBS('after', 'x'.repeat(1000));")),
              1u);
    EXPECT_TRUE(TickUntil([] { return FRecordingComponent::Runs().Num() >= 2; }, 5));
    TickUntil([] { return false; }, 1);
    ASSERT_EQ(FRecordingComponent::Runs().Num(), 2) << "only the calls within the caps reach the game";
    EXPECT_EQ(FRecordingComponent::Runs()[1].Left(12), FString(TEXT("searchBBS 2 ")));
    INT Stolen = -1;
    EXPECT_EQ(Controller->ExecuteJavaScriptWithResult(TEXT("window.stolen.length"), Stolen), 1u);
    EXPECT_EQ(Stolen, 0);
    INT Refusals = 0;
    for (const FLogCapture::FLine& Line : Log.Lines())
        Refusals += Line.Text.InStr(TEXT("refused a call of QvApp.file")) != INDEX_NONE;
    EXPECT_EQ(Refusals, 2);
}

// A POST through the request hook reaches the server with its body and form header; the cookies
// the answer sets are read back (those hidden from scripts are not), and a cookie the client sets
// reaches the page.
TEST_F(WebKitTest, RequestsAreShapedAndCookiesGoBothWays)
{
    FLoopbackServer Server("<html><head><title>Shop</title></head><body>ok</body></html>");
    MakeController();
    Listener.Request.URL = Utf8Text(Server.Url("/buy"));
    Listener.Request.RequestType = WebBrowserUrlRequest::RequestPost;
    Listener.Request.UseUTF8Charset = 1;
    Listener.Request.SetParam(FString(TEXT("id")), FString(TEXT("7")));
    Listener.Request.SetParam(FString(TEXT("name")), FString(TEXT("kim lee")));
    const INT Before = Recorder.Params(WebPageLoadedEvent).Num();
    Controller->LoadURLWithParam(Listener.Request);
    ASSERT_TRUE(TickUntil([&] { return Recorder.Params(WebPageLoadedEvent).Num() > Before; })) << "no answer within 15 s";
    const std::vector<std::string> Requests = Server.Requests();
    ASSERT_FALSE(Requests.empty());
    const std::string& Post = Requests.front();
    EXPECT_EQ(Post.rfind("POST /buy HTTP/1.1\r\n", 0), 0u) << Post;
    EXPECT_NE(Post.find("Content-Type: application/x-www-form-urlencoded;charset=UTF-8\r\n"), std::string::npos) << Post;
    EXPECT_NE(Post.find("User-Agent: Quorvane2\r\n"), std::string::npos) << Post;
    EXPECT_EQ(Post.substr(Post.find("\r\n\r\n") + 4), "id=7&name=kim lee");
    EXPECT_TEXT_EQ(ChatParam(Recorder.Params(WebPageLoadedEvent).Last(), TEXT("URL")), Utf8Text(Server.Url("/buy")));

    const FString Site = Utf8Text(Server.Url("/"));
    TMap<FString, FString> Cookies;
    Controller->GetCookies(Site, Cookies);
    EXPECT_TEXT_EQ(Cookies.FindRef(FString(TEXT("visit"))), TEXT("1"));
    EXPECT_EQ(Cookies.Find(FString(TEXT("sid"))), nullptr);

    awe_string* Address = awe_string_create_from_wide(*Site, static_cast<size_t>(Site.Len()));
    awe_string* Cookie = awe_string_create_from_wide(u"theme=dark; Path=/", 18);
    awe_webcore_set_cookie(Address, Cookie, false, true);
    awe_string_destroy(Cookie);
    awe_string_destroy(Address);
    FString Seen;
    EXPECT_EQ(Controller->ExecuteJavaScriptWithResult(TEXT("document.cookie"), Seen), 1u);
    EXPECT_NE(Seen.InStr(TEXT("theme=dark")), INDEX_NONE) << Seen.ToUtf8();
    EXPECT_EQ(Seen.InStr(TEXT("sid=")), INDEX_NONE) << Seen.ToUtf8();
}

// The browser control on the real engine: the page it navigates to is painted into its texture
// during the paint pass, at the window's own size, red and blue where the page has them.
TEST_F(WebKitTest, TheBrowserControlPaintsARealPageIntoItsTexture)
{
    auto* Browser = new NCWebBrowserCtrl;
    Browser->SetWindowName(TEXT("Page"), 0);
    Browser->SetFullPathName(TEXT("Page"));
    Browser->SetPosition(0.f, 0.f, 40.f, 70.f);
    ASSERT_NE(Console->GetConsole()->RegisterChildWindow(Browser, NCWS_Shown), nullptr);
    const auto TickBrowserUntil = [Browser](auto Done, int Seconds) {
        const auto Deadline = std::chrono::steady_clock::now() + std::chrono::seconds(Seconds);
        while (!Done())
        {
            if (std::chrono::steady_clock::now() >= Deadline)
                return false;
            Browser->Tick(0.016f);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    };
    if (Browser->GetController().GetContent().GetView())
    {
        const INT Before = Recorder.Params(WebPageLoadedEvent).Num();
        Browser->NavigateAsGet(FString(TEXT("data:text/html,<body style='margin:0'>"
                                            "<div style='height:32px;background:rgb(255,0,0)'></div>"
                                            "<div style='height:32px;background:rgb(0,0,255)'></div></body>")));
        EXPECT_TRUE(TickBrowserUntil([&] { return Recorder.Params(WebPageLoadedEvent).Num() > Before; }, 15))
            << "the page did not finish loading within 15 s";
        UTexture* Texture = Browser->GetWebViewImage();
        ASSERT_NE(Texture, nullptr);
        // Paint passes until the page's first paint has reached the texture.
        EXPECT_TRUE(TickBrowserUntil(
            [&] {
                Browser->OnPaint(Device());
                return Texture->GetPixels().At(10, 10).A != 0;
            },
            10))
            << "nothing was painted within 10 s";
        EXPECT_EQ(Texture->GetUSize(), 64);
        EXPECT_EQ(Texture->GetVSize(), 128);
        EXPECT_EQ(Texture->GetPixels().At(10, 10), FColor(255, 0, 0, 255)) << "red";
        EXPECT_EQ(Texture->GetPixels().At(10, 50), FColor(0, 0, 255, 255)) << "blue";
        EXPECT_EQ(Texture->GetPixels().At(50, 10).A, 0) << "nothing beyond the window's width";

        // The handle's typed script native on the page: a value of another type leaves the
        // script variable as it was; a value of its type is written.
        const auto RunIntegerScript = [Browser](const TCHAR* Script, INT& Number) {
            UBOOL bDone = 9;
            FScriptCall Call;
            Call.String(Script).Variable(Number);
            EXPECT_TRUE(Call.Run(Browser->GetScriptHandle(), TEXT("ExecuteJavaScriptWithIntegerResult"), &bDone));
            return bDone;
        };
        INT Number = -7;
        EXPECT_EQ(RunIntegerScript(TEXT("5 / 2"), Number), 0u);
        EXPECT_EQ(Number, -7);
        EXPECT_EQ(RunIntegerScript(TEXT("6 * 7"), Number), 1u);
        EXPECT_EQ(Number, 42);
    }
    else
        ADD_FAILURE() << "WebKitGTK did not start (see the log)";
    RemoveWnd(Browser);
}
