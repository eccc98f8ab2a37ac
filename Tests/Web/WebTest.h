// A fixture for the web-view layer on the scripted engine: a started console (so that page events
// reach a listening script), the fake web engine installed, the network log recorded, and a
// browser listener that journals what reaches it and holds the request record.
#pragma once

#include "ExactText.h"
#include "FakeWebEngine.h"
#include "NetLog.h"
#include "TextTest.h"
#include "UIEventRecorder.h"
#include "Web/WebBrowserController.h"
#include "Web/WebBrowserSystem.h"

#include <memory>

using namespace inGameBrowser::awesomium;

class FLineRecorder : public FOutputDevice
{
public:
    void Serialize(const TCHAR* Text, INT) override { Lines.AddItem(FString(Text)); }
    TArray<FString> Lines;
};

class FRecordingBrowserListener : public IWebBrowserListener
{
public:
    void onChangeKeyboardFocus(UBOOL bFocused) override { Journal.AddItem(FString::Printf(TEXT("focus %u"), bFocused)); }
    void OnChangeCaret(INT* X, INT* Y, INT* Width, INT* Height) override
    {
        Journal.AddItem(FString::Printf(TEXT("caret %d %d %d %d"), *X, *Y, *Width, *Height));
    }
    void OnDisableComposition() override { Journal.AddItem(FString(TEXT("disable"))); }
    void OnInterruptComposition() override { Journal.AddItem(FString(TEXT("interrupt"))); }
    void OnCompleteComposition() override { Journal.AddItem(FString(TEXT("complete"))); }
    void OnMoveCaretPosComposition() override { Journal.AddItem(FString(TEXT("move"))); }
    void OnReceiveTitle(const FString& Title) override { Journal.AddItem(FString(TEXT("title ")) + Title); }
    WebBrowserUrlRequest* GetWebBrowserUrlRequest() override { return &Request; }

    TArray<FString> Journal;
    WebBrowserUrlRequest Request;
};

// A component that journals each run: its name, then each argument read as a string (with
// "-" as the default a wrong type leaves in place).
class FRecordingComponent : public JavaScriptComponent
{
public:
    void Run(JavaScriptParameter& Parameter) override
    {
        FString Line = GetName() + FString::Printf(TEXT(" %d"), Parameter.Size());
        for (INT Index = 0; Index < Parameter.Size(); ++Index, Parameter.Next())
        {
            FString Argument(TEXT("-"));
            Parameter.GetString(Argument);
            Line += TEXT(" ") + Argument;
        }
        Runs().AddItem(Line);
    }
    ~FRecordingComponent() override { Runs().AddItem(GetName() + TEXT(" deleted")); }

    static TArray<FString>& Runs()
    {
        static TArray<FString> Lines;
        return Lines;
    }
};

// The browser control's configuration of its content.
inline WebBrowserConfig BrowserControlConfig(const TCHAR* UserAgent = TEXT("Quorvane2"))
{
    WebBrowserConfig Config;
    Config.LoadDefaultSetting();
    Config.SetLogLevel(0);
    Config.SetUserAgent(UserAgent);
    Config.SetTransparent(true);
    return Config;
}

inline awe_jsarray Arguments(std::initializer_list<awe_jsvalue> Values)
{
    awe_jsarray Result;
    for (const awe_jsvalue& Value : Values)
        Result.Values.AddItem(Value);
    return Result;
}

class WebTest : public FTextTest
{
protected:
    void SetUp() override
    {
        FTextTest::SetUp();
        FakeEngine = std::make_unique<FScopedFakeWebEngine>();
        FRecordingComponent::Runs().Empty();
        GNetworkLog = &NetLog;
    }

    void TearDown() override
    {
        for (auto& Controller : Controllers)
        {
            Controller->UnregisterListener();
            Controller->Destroy();
        }
        Controllers.clear();
        WebBrowserContent::SetWebSessionSource(nullptr);
        GNetworkLog = nullptr;
        FTextTest::TearDown();
        FakeEngine.reset();
    }

    // A controller set up as the browser control sets up its own: created with the control's
    // configuration, the listener registered, components "file" and "searchBBS", "about:blank" loaded.
    WebBrowserController& MakeController(IWebBrowserListener* BrowserListener)
    {
        Controllers.push_back(std::make_unique<WebBrowserController>());
        WebBrowserController& Controller = *Controllers.back();
        Controller.Create(BrowserControlConfig());
        Controller.RegisterListener(BrowserListener);
        Controller.CreateComponent<FRecordingComponent>(TEXT("file"));
        Controller.CreateComponent<FRecordingComponent>(TEXT("searchBBS"));
        Controller.LoadURL(TEXT("about:blank"));
        return Controller;
    }

    // Loads Url through the controller and lets the engine play it.
    void Show(WebBrowserController& Controller, const TCHAR* Url)
    {
        Controller.LoadURL(Url);
        Controller.Update();
    }

    // The host's network interface answering the web session's queries with these texts.
    static void SetSession(const TCHAR* AppID, const TCHAR* Token)
    {
        WebBrowserContent::SetWebSessionSource([AppID = FString(AppID), Token = FString(Token)](FString& OutID, FString& OutToken) {
            OutID = AppID;
            OutToken = Token;
            return true;
        });
    }

    static FFakeWebEngine* FakeCore() { return FFakeWebEngine::Running(); }
    static FFakeWebView* ViewOf(WebBrowserController& Controller)
    {
        return static_cast<FFakeWebView*>(Controller.GetContent().GetView());
    }

    std::unique_ptr<FScopedFakeWebEngine> FakeEngine;
    std::vector<std::unique_ptr<WebBrowserController>> Controllers;
    FRecordingBrowserListener Listener;
    FLineRecorder NetLog;
};
