// The process-wide owner of the web core: starts it with the first content's settings, ticks it,
// routes each view callback to the content that owns the view, reads and clears cookies, and
// shuts the core down when the console finalises.
#pragma once

#include "Core.h"
#include "Singleton.h"
#include "Binding/Package.h"
#include "Web/WebBrowserConfig.h"

struct awe_webview;

namespace inGameBrowser::awesomium
{
class IWebBrowserContent;
class IWebViewListener;
class IResourceInterceptor;

class PANDREL_API WebBrowserSystem : public TSingleton<WebBrowserSystem>
{
public:
    ~WebBrowserSystem() override;

    void RegisterContent(IWebBrowserContent* Content, const WebBrowserConfig& Config);
    void UnregisterContent(IWebBrowserContent* Content);
    void DestroyContent(IWebBrowserContent* Content) { UnregisterContent(Content); }
    UBOOL IsExistWebBrowserContent(IWebBrowserContent* Content) const;
    // Index of the first content that owns View, INDEX_NONE when none does.
    INT FindWebBrowserContent(awe_webview* View) const;
    IWebViewListener* GetWebBrowserListener(awe_webview* View) const;
    IResourceInterceptor* GetResourceInterceptor(awe_webview* View) const;
    // Registers the content, then gives it a new view (IME on, transparency from the config).
    void BuildContent(IWebBrowserContent* Content, const WebBrowserConfig& Config);

    UBOOL IsNeedToInitalize() const { return !bInitialized; }
    void Initialize(const WebBrowserConfig& Config);
    void CreateWebCore(const WebBrowserConfig& Config);
    void Update();
    // The cookie text of Url, decoded. Cookies hidden from scripts are left out.
    FString GetCookies(const FString& Url);
    void ClearCookies();
    void Finalize();
    void DestroyWebCore();

    INT NumContents() const { return Contents.Num(); }

private:
    UBOOL bInitialized = 0;
    TArray<IWebBrowserContent*> Contents;
};
} // namespace inGameBrowser::awesomium
