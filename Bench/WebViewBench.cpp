// The web views on the real engine (WebKitGTK on a virtual display this program starts):
// BM_WebPageLoad loads a small page through the browser control's controller and ticks the core
// until it has finished; BM_WebScriptRoundTrip runs a script in the shown page and waits for its
// value, the stall a JavaScript call with a result costs the game thread; BM_WebDropDownOpen opens
// a drop-down of N options and gives the longest single tick of the core until its popup shows,
// the stall a long list costs the game thread.
#include "VirtualDisplay.h"
#include "WebKitWebEngine.h"
#include "Web/WebBrowserController.h"
#include "Web/WebBrowserString.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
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

// The shared controller with the first page shown; null, and the benchmark skipped, when either
// fails.
WebBrowserController* ControllerShowingFirstPage(benchmark::State& State)
{
    std::string Error;
    WebBrowserController* Controller = SharedController(Error);
    if (!Controller || !LoadPage(*Controller, Pages[0]))
    {
        State.SkipWithError(Controller ? "the page did not load within 10 s" : Error.c_str());
        return nullptr;
    }
    return Controller;
}

void BM_WebScriptRoundTrip(benchmark::State& State)
{
    WebBrowserController* Controller = ControllerShowingFirstPage(State);
    if (!Controller)
        return;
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

// Whether the shared view's popup is shown, as the view reports it.
bool GPopupShown = false;

void OnPopupShow(awe_webview*, bool bShow) { GPopupShown = bShow; }

// Ticks the core until the popup is shown as Shown, at most 20 s; the longest tick in seconds, or
// a negative number when the popup never got there.
double TickUntilPopup(WebBrowserController& Controller, bool bShown)
{
    double Longest = 0.0;
    const auto Deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (GPopupShown != bShown)
    {
        if (std::chrono::steady_clock::now() >= Deadline)
            return -1.0;
        const auto Start = std::chrono::steady_clock::now();
        Controller.Update();
        Longest = std::max(Longest, std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count());
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return Longest;
}

// Ticks the core until the script's value is Expected, at most 20 s.
bool WaitForScript(WebBrowserController& Controller, const char* Script, INT Expected)
{
    const FString Text = FString::FromUtf8(Script);
    const auto Deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    INT Value = -1;
    while (!Controller.ExecuteJavaScriptWithResult(*Text, Value) || Value != Expected)
    {
        if (std::chrono::steady_clock::now() >= Deadline)
            return false;
        Controller.Update();
    }
    return true;
}

// The page holds one drop-down of N options at the top left; each iteration clicks it, ticks until
// its popup shows, then closes it with Escape (untimed). The iteration's time is the longest tick;
// "open_ms" counts the whole wait from the click.
void BM_WebDropDownOpen(benchmark::State& State)
{
    WebBrowserController* Controller = ControllerShowingFirstPage(State);
    if (!Controller)
        return;
    awe_webview* View = Controller->GetContent().GetView();
    awe_webview_set_callback_popup_show(View, &OnPopupShow);
    const std::string Options = std::to_string(State.range(0));
    const std::string Script = "document.body.innerHTML = '';"
                               "var l = document.createElement('select');"
                               "l.style.cssText = 'position:absolute;left:0;top:0;width:100px;height:24px';"
                               "for (var i = 0; i < " + Options + "; ++i) {"
                               " var o = document.createElement('option'); o.text = 'Option ' + i; l.add(o); }"
                               "document.body.appendChild(l);";
    awe_webview_execute_javascript(View, ScopedAweString(FString::FromUtf8(Script.c_str())), awe_string_empty());
    if (!WaitForScript(*Controller, "var l = document.querySelector('select'); l ? l.length : 0", State.range(0)))
    {
        State.SkipWithError("the drop-down was not made within 20 s");
        return;
    }
    awe_webview_focus(View);
    double OpenSeconds = 0.0;
    for (auto _ : State)
    {
        const auto Clicked = std::chrono::steady_clock::now();
        awe_webview_inject_mouse_move(View, 50, 12);
        awe_webview_inject_mouse_down(View, AWE_MB_LEFT);
        awe_webview_inject_mouse_up(View, AWE_MB_LEFT);
        const double Longest = TickUntilPopup(*Controller, true);
        OpenSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - Clicked).count();
        if (Longest < 0.0)
        {
            State.SkipWithError("the popup did not show within 20 s");
            break;
        }
        State.SetIterationTime(Longest);
        awe_webview_inject_keyboard_event_win(View, 256, 27, 0);
        awe_webview_inject_keyboard_event_win(View, 257, 27, 0);
        if (TickUntilPopup(*Controller, false) < 0.0)
        {
            State.SkipWithError("the popup did not close within 20 s");
            break;
        }
    }
    State.counters["open_ms"] = benchmark::Counter(OpenSeconds * 1000.0, benchmark::Counter::kAvgIterations);
    awe_webview_set_callback_popup_show(View, nullptr);
}
BENCHMARK(BM_WebDropDownOpen)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond)->UseManualTime();
} // namespace
