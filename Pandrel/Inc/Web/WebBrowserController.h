// The controller a browser control owns: its web content and JavaScript components, the marks of
// the navigation in progress, page events to the control and the scripts, the shaping of the
// control's own navigations, and the static trampolines that route the library's callbacks.
#pragma once

#include "Core.h"
#include "Binding/Package.h"
#include "Web/JavaScriptComponent.h"
#include "Web/WebBrowserContent.h"
#include "Web/WebBrowserListener.h"
#include "Window/UIEventIDs.h"

#include <memory>
#include <vector>

namespace inGameBrowser::awesomium
{
class PANDREL_API WebBrowserController : public IWebViewListener, public IResourceInterceptor
{
public:
    WebBrowserController() = default;
    ~WebBrowserController() override = default;

    // Lifetime.
    void Create(const WebBrowserConfig& Config);
    void RegisterListener(IWebBrowserListener* InListener) { BrowserListener = InListener; }
    void UnregisterListener() { BrowserListener = nullptr; }
    void Destroy();

    // Components. The controller owns the components it registers, for its whole life: one
    // replaced under its name by a later one stays alive (no longer called by pages) until
    // Destroy, so the pointer CreateComponent handed out for it stays valid as long as the others.
    template <typename T>
    T* CreateComponent(const TCHAR* Name)
    {
        T* Component = new T();
        Component->Initialize(Name);
        RegisterComponenet(Component);
        return Component;
    }
    void RegisterComponenet(JavaScriptComponent* Component);
    JavaScriptComponentManager& GetComponentManager() { return Components; }

    // Forwarded to the content.
    void Update() { Content.Update(); }
    void Focus() { Content.Focus(); }
    void Unfocus() { Content.Unfocus(); }
    void Resize(INT Width, INT Height) { Content.Resize(Width, Height); }
    UBOOL IsDirty() const { return Content.IsDirty(); }
    void RenderToBuffer(BYTE* Destination, INT RowSpan, INT MaxWidth = MAXINT, INT MaxHeight = MAXINT)
    {
        Content.RenderToBuffer(Destination, RowSpan, MaxWidth, MaxHeight);
    }
    void GetURL(FString& Out) const { Content.GetURL(Out); }
    void GetCookies(const FString& Url, TMap<FString, FString>& Cookies) const { Content.GetCookies(Url, Cookies); }
    void ClearCookies() { Content.ClearCookies(); }
    void GoToHistoryOffset(INT Offset) { Content.GoToHistoryOffset(Offset); }
    void MouseMove(INT X, INT Y) { Content.MouseMove(X, Y); }
    void MouseWheel(INT Amount) { Content.MouseWheel(Amount); }
    void HandleMouseEvent(UINT Message, PTRINT WParam, PTRINT LParam) { Content.HandleMouseEvent(Message, WParam, LParam); }
    void HandleKeyboardEvent(UINT Message, PTRINT WParam, PTRINT LParam)
    {
        Content.HandleKeyboardEvent(Message, WParam, LParam);
    }
    void HandleImeEvent(UINT Message, PTRINT WParam, PTRINT LParam) { Content.HandleImeEvent(Message, WParam, LParam); }
    void StartComposition() { Content.StartComposition(); }
    void EndComposition() { Content.EndComposition(); }
    void StringComposition(INT Cursor, const TCHAR* Text) { Content.StringComposition(Cursor, Text); }
    void ResultComposition(const TCHAR* Text) { Content.ResultComposition(Text); }
    static INT ConvretMouseButton(PTRINT KeyFlags) { return WebBrowserContent::ConvretMouseButton(KeyFlags); }

    // Loads through the controller set the request mark first.
    void LoadURL(const TCHAR* Text);
    void LoadURLWithParam(const WebBrowserUrlRequest& Request);
    // Refused (0) while no page is loaded.
    UBOOL ExecuteJavaScript(const TCHAR* Script);
    UBOOL ExecuteJavaScriptWithResult(const TCHAR* Script, FString& Out);
    UBOOL ExecuteJavaScriptWithResult(const TCHAR* Script, INT& Out);
    UBOOL ExecuteJavaScriptWithResult(const TCHAR* Script, FLOAT& Out);
    // Compared as host strings compare (ignoring letter case).
    static UBOOL IsBlankPage(const FString& Url) { return Url == TEXT("about:blank"); }

    // The marks.
    UBOOL IsBrowserRequestUrl() const { return bRequestUrl; }
    void SetBrowserRequestUrl(UBOOL bFlag) { bRequestUrl = bFlag; }
    UBOOL IsBrowserLoadedUrl() const { return bLoadedUrl; }
    void SetBrowserLoadedUrl(UBOOL bFlag) { bLoadedUrl = bFlag; }
    UBOOL IsBrowserFailureUrl() const { return bFailureUrl; }
    void SetBrowserFailureUrl() { bFailureUrl = 1; }

    WebBrowserContent& GetContent() { return Content; }

    // IWebViewListener.
    void onBeginNavigation(awe_webview* View, const awe_string* Url, const awe_string* FrameName) override;
    void onBeginLoading(awe_webview*, const awe_string*, const awe_string*, int, const awe_string*) override {}
    void onFinishLoading(awe_webview* View) override;
    void onCallback(awe_webview* View, const awe_string* ObjectName, const awe_string* CallbackName,
                    const awe_jsarray* Arguments) override;
    void onReceiveTitle(awe_webview* View, const awe_string* Title, const awe_string* FrameName) override;
    void onChangeTooltip(awe_webview*, const awe_string*) override {}
    void onChangeCursor(awe_webview*, int) override {}
    void onChangeKeyboardFocus(awe_webview* View, bool bFocused) override;
    void onChangeTargetURL(awe_webview*, const awe_string*) override {}
    void onOpenExternalLink(awe_webview*, const awe_string*, const awe_string*) override {}
    void onRequestDownload(awe_webview*, const awe_string*) override {}
    void onWebViewCrashed(awe_webview*) override {}
    void onPluginCrashed(awe_webview*, const awe_string*) override {}
    void onRequestMove(awe_webview*, int, int) override {}
    void onGetPageContents(awe_webview*, const awe_string*, const awe_string*) override {}
    void onDOMReady(awe_webview*) override {}
    void onRequestFileChooser(awe_webview*, bool, const awe_string*, const awe_string*) override {}
    void onGetScrollData(awe_webview*, int, int, int, int, int) override {}
    void onJavascriptConsoleMessage(awe_webview*, const awe_string*, int, const awe_string*) override {}
    void onGetFindResults(awe_webview*, int, int, awe_rect, int, bool) override {}
    void onUpdateIME(awe_webview* View, int State, awe_rect CaretRect) override;

    // IResourceInterceptor.
    void onResponse(awe_webview* View, const awe_string* Url, int StatusCode, bool bWasCached, SQWORD RequestTimeMs,
                    SQWORD ResponseTimeMs, SQWORD ExpectedContentSize, const awe_string* MimeType) override;
    awe_resource_response* onRequest(awe_webview* View, awe_resource_request* Request) override;

    // The request shaped by a request record's type: POST with the parameter text as its body and
    // the form header, or GET asking for JSON; other types leave it unchanged.
    static void ShapeRequest(awe_resource_request* Request, const WebBrowserUrlRequest& Record);
    // Url without the web session's token, for what reaches the log. The client's own scripts
    // hear the page's URL whole.
    static FString WithoutSessionToken(const FString& Url);

private:
    WebBrowserContent Content;
    IWebBrowserListener* BrowserListener = nullptr;
    JavaScriptComponentManager Components;
    // The components replaced under their names, owned until Destroy.
    std::vector<std::unique_ptr<JavaScriptComponent>> ReplacedComponents;
    UBOOL bRequestUrl = 0;
    UBOOL bLoadedUrl = 0;
    UBOOL bFailureUrl = 0;
};

// The library's callbacks: each finds the listener or interceptor of the content that owns the
// view and calls its operation of the same name; a view no content owns is dropped.
struct PANDREL_API WebBrowserProxyFunction
{
    static void onBeginNavigation(awe_webview* View, const awe_string* Url, const awe_string* FrameName);
    static void onBeginLoading(awe_webview* View, const awe_string* Url, const awe_string* FrameName, int StatusCode,
                               const awe_string* MimeType);
    static void onFinishLoading(awe_webview* View);
    static void onCallback(awe_webview* View, const awe_string* ObjectName, const awe_string* CallbackName,
                           const awe_jsarray* Arguments);
    static void onReceiveTitle(awe_webview* View, const awe_string* Title, const awe_string* FrameName);
    static void onChangeTooltip(awe_webview* View, const awe_string* Tooltip);
    static void onChangeCursor(awe_webview* View, int Cursor);
    static void onChangeKeyboardFocus(awe_webview* View, bool bFocused);
    static void onChangeTargetURL(awe_webview* View, const awe_string* Url);
    static void onOpenExternalLink(awe_webview* View, const awe_string* Url, const awe_string* Source);
    static void onRequestDownload(awe_webview* View, const awe_string* Url);
    static void onWebViewCrashed(awe_webview* View);
    static void onPluginCrashed(awe_webview* View, const awe_string* PluginName);
    static void onRequestMove(awe_webview* View, int X, int Y);
    static void onGetPageContents(awe_webview* View, const awe_string* Url, const awe_string* Contents);
    static void onDOMReady(awe_webview* View);
    static void onRequestFileChooser(awe_webview* View, bool bSelectMultiple, const awe_string* Title,
                                     const awe_string* DefaultPath);
    static void onGetScrollData(awe_webview* View, int ContentWidth, int ContentHeight, int PreferredWidth, int ScrollX,
                                int ScrollY);
    static void onJavascriptConsoleMessage(awe_webview* View, const awe_string* Message, int LineNumber,
                                           const awe_string* Source);
    static void onGetFindResults(awe_webview* View, int RequestID, int NumMatches, awe_rect Selection, int CurMatch,
                                 bool bFinalUpdate);
    static void onUpdateIME(awe_webview* View, int State, awe_rect CaretRect);
    static awe_resource_response* onRequest(awe_webview* View, awe_resource_request* Request);
    static void onResponse(awe_webview* View, const awe_string* Url, int StatusCode, bool bWasCached,
                           SQWORD RequestTimeMs, SQWORD ResponseTimeMs, SQWORD ExpectedContentSize,
                           const awe_string* MimeType);
};
} // namespace inGameBrowser::awesomium
