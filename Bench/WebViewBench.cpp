// The web views on the real engine (WebKitGTK on a virtual display this program starts):
// BM_WebPageLoad loads a small page through the browser control's controller and ticks the core
// until it has finished; BM_WebScriptRoundTrip runs a script in the shown page and waits for its
// value, the stall a JavaScript call with a result costs the game thread.
#include "VirtualDisplay.h"
#include "WebKitWebEngine.h"
#include "Web/WebBrowserController.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <thread>

namespace
{
using namespace inGameBrowser::awesomium;

bool LoadPage(WebBrowserController& Controller, const TCHAR* Url)
{
    Controller.LoadURL(Url);
    Controller.Update();
    const auto Deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!Controller.IsBrowserLoadedUrl())
    {
        if (std::chrono::steady_clock::now() >= Deadline)
            return false;
        Controller.Update();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

const TCHAR* const WarmUpPage = TEXT("data:text/html,<html><body>warm</body></html>");

// One controller for the whole program, set up as the browser control sets up its own.
WebBrowserController* SharedController(std::string& Error)
{
    static std::unique_ptr<WebBrowserController> Controller;
    static std::string StartError;
    if (Controller || !StartError.empty())
    {
        Error = StartError;
        return Controller.get();
    }
    if (!FVirtualDisplay::Start(StartError))
    {
        Error = StartError;
        return nullptr;
    }
    appUseWebKitEngine();
    WebBrowserConfig Config;
    Config.LoadDefaultSetting();
    Config.SetUserAgent(TEXT("Quorvane2"));
    Config.SetTransparent(true);
    Controller = std::make_unique<WebBrowserController>();
    Controller->Create(Config);
    if (!Controller->GetContent().GetView())
    {
        StartError = "WebKitGTK did not start";
        Controller.reset();
        Error = StartError;
        return nullptr;
    }
    Controller->Resize(320, 240);
    // The engine's processes start with the first page: not part of a page load.
    LoadPage(*Controller, WarmUpPage);
    return Controller.get();
}

const TCHAR* const Pages[] = {
    TEXT("data:text/html,<html><body style='background:rgb(20,40,60)'><h1>Event</h1><p>One</p></body></html>"),
    TEXT("data:text/html,<html><body style='background:rgb(60,40,20)'><h1>Event</h1><p>Two</p></body></html>"),
};

void BM_WebPageLoad(benchmark::State& State)
{
    std::string Error;
    WebBrowserController* Controller = SharedController(Error);
    if (!Controller)
    {
        State.SkipWithError(Error.c_str());
        return;
    }
    int Index = 0;
    for (auto _ : State)
    {
        if (!LoadPage(*Controller, Pages[Index++ % 2]))
        {
            State.SkipWithError("the page did not load within 10 s");
            break;
        }
    }
}
BENCHMARK(BM_WebPageLoad)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_WebScriptRoundTrip(benchmark::State& State)
{
    std::string Error;
    WebBrowserController* Controller = SharedController(Error);
    if (!Controller || !LoadPage(*Controller, Pages[0]))
    {
        State.SkipWithError(Controller ? "the page did not load within 10 s" : Error.c_str());
        return;
    }
    INT Value = 0;
    for (auto _ : State)
    {
        if (!Controller->ExecuteJavaScriptWithResult(TEXT("document.body.childElementCount + 40"), Value))
        {
            State.SkipWithError("the script gave no value");
            break;
        }
        benchmark::DoNotOptimize(Value);
    }
}
BENCHMARK(BM_WebScriptRoundTrip)->Unit(benchmark::kMicrosecond)->UseRealTime();
} // namespace
