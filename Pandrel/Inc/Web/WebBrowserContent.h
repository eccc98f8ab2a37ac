// One off-screen web view with what routes its callbacks: the view listener, the resource
// interceptor, the page's last caret rectangle and the page object through which pages call the
// game.
#pragma once

#include "Core.h"
#include "Binding/Package.h"
#include "Web/WebBrowserConfig.h"
#include "Web/WebBrowserUrlRequest.h"
#include "WebViewLibrary.h"

#include <functional>

namespace inGameBrowser::awesomium
{
class IWebViewListener;
class IResourceInterceptor;

class PANDREL_API IWebBrowserContent
{
public:
    virtual void CreateWebView(awe_webview* View) = 0;
    virtual UBOOL IsEqual(awe_webview* View) const = 0;
    virtual IWebViewListener* GetWebViewListener() const = 0;
    virtual IResourceInterceptor* GetResourceInterceptor() const = 0;

protected:
    ~IWebBrowserContent() = default;
};

class PANDREL_API WebBrowserContent : public IWebBrowserContent
{
public:
    WebBrowserContent();
    virtual ~WebBrowserContent();
    WebBrowserContent(const WebBrowserContent&) = delete;
    WebBrowserContent& operator=(const WebBrowserContent&) = delete;

    // Lifetime and wiring.
    void Create(const WebBrowserConfig& Config);
    void CreateWebView(awe_webview* InView) override;
    UBOOL IsEqual(awe_webview* InView) const override { return View && View == InView; }
    UBOOL CheckView(awe_webview* InView) const { return IsEqual(InView); }
    IWebViewListener* GetWebViewListener() const override { return Listener; }
    IResourceInterceptor* GetResourceInterceptor() const override { return Interceptor; }
    void RegisterListener(IWebViewListener* InListener);
    void RegisterInterceptor(IResourceInterceptor* InInterceptor);
    void RegisterCallback(const FString& Name);
    void Destroy() { DestoryWebView(); }
    void DestoryWebView();
    void Update();
    awe_webview* GetView() const { return View; }
    const FString& GetJavaScriptObjectName() const { return JavaScriptObjectName; }

    // Pages.
    void LoadURL(const TCHAR* Text);
    void LoadURLWithParamAsGet(const WebBrowserUrlRequest& Request);
    void LoadURLWithParamAsPost(const WebBrowserUrlRequest& Request);
    void GetURL(FString& Out) const;
    void GoToHistoryOffset(INT Offset);
    void ExecuteJavaScript(const TCHAR* Script);
    // The script's value, or null (null script, or no value within 1000 ms). The caller destroys it.
    awe_jsvalue* ExecuteJavaScriptWithResult(const TCHAR* Script);

    // The parameter text of a request and the address a GET of it loads. Names and values go in
    // verbatim; the web session's pair leads only for https addresses.
    static FString MakeUrlRequestParameters(const WebBrowserUrlRequest& Request);
    static FString MakeFullURLWithParam(const WebBrowserUrlRequest& Request);
    // Where the web session's pair comes from: by default the host's network interface, asked first
    // for the application id, then for the token; false when it cannot be reached (no pair then).
    // A null source restores the default.
    using FWebSessionSource = std::function<bool(FString& AppID, FString& Token)>;
    static void SetWebSessionSource(FWebSessionSource Source);

    // Cookies: the map (names without regard to letter case) of Url's cookies.
    void GetCookies(const FString& Url, TMap<FString, FString>& Cookies) const;
    void ClearCookies();
    // The cookie text split into the map: pieces at ";", trimmed, name and value at the first "=".
    static void ParseCookies(const FString& Text, TMap<FString, FString>& Cookies);

    // Painting and size.
    UBOOL IsDirty() const;
    // Copies the view's pixels (4 bytes a pixel, as the view has them) into Destination, rows of
    // RowSpan bytes, at most MaxWidth x MaxHeight pixels of them; the destination is unchanged
    // when the view has nothing painted.
    void RenderToBuffer(BYTE* Destination, INT RowSpan, INT MaxWidth = MAXINT, INT MaxHeight = MAXINT);
    void Resize(INT Width, INT Height);
    void Focus();
    void Unfocus();

    // Input (Windows message numbers).
    void MouseMove(INT X, INT Y);
    void MouseDown();
    void MouseUp();
    void MouseWheel(INT Amount);
    void HandleMouseEvent(UINT Message, PTRINT WParam, PTRINT LParam);
    static INT ConvretMouseButton(PTRINT KeyFlags);
    void HandleKeyboardEvent(UINT Message, PTRINT WParam, PTRINT LParam);
    void HandleImeEvent(UINT Message, PTRINT WParam, PTRINT LParam);
    void StartComposition() {}
    void StringComposition(INT Cursor, const TCHAR* Text);
    void ResultComposition(const TCHAR* Text);
    void EndComposition();
    void UpdateCaretRect(const awe_rect& Rect) { CaretRect = Rect; }
    UBOOL IsChangedCaretRect(const awe_rect& Rect) const;

private:
    awe_webview* View = nullptr;
    IWebViewListener* Listener = nullptr;
    IResourceInterceptor* Interceptor = nullptr;
    awe_rect CaretRect;
    FString JavaScriptObjectName;
};
} // namespace inGameBrowser::awesomium
