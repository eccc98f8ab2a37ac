// The engines behind the web-view library's C interface: the value records the interface hands
// out (strings, JavaScript values, render buffers, resource requests), the view and core
// operations every engine supplies, and the choice of engine. WebKitGTK serves a live client
// (its library registers itself when loaded); the tests install the scripted fake.
#pragma once

#include "Array.h"
#include "CoreTypes.h"
#include "String.h"
#include "WebViewLibrary.h"

#include <functional>
#include <string>
#include <vector>

struct awe_string
{
    FString Text;
};

struct awe_jsvalue
{
    awe_jsvalue_type Type = JSVALUE_TYPE_NULL;
    bool Boolean = false;
    int Integer = 0;
    double Double = 0.0;
    FString String;

    static awe_jsvalue MakeBoolean(bool Value);
    static awe_jsvalue MakeInteger(int Value);
    static awe_jsvalue MakeDouble(double Value);
    static awe_jsvalue MakeString(const FString& Value);
};

struct awe_jsarray
{
    TArray<awe_jsvalue> Values;
};

// BGRA pixels, rows of RowSpan bytes.
struct awe_renderbuffer
{
    int Width = 0;
    int Height = 0;
    int RowSpan = 0;
    std::vector<BYTE> Pixels;
};

// A request before it goes out: the hook may change its method, headers and body.
struct awe_resource_request
{
    FString Url;
    FString Method = FString(u"GET");
    // Header lines, each "Name: value", joined by CR LF.
    FString ExtraHeaders;
    // The upload elements, as UTF-8 bytes, in order.
    TArray<std::string> UploadElements;

    std::string Body() const;
};

// Never made by the engines: the hooks of this client always let the request go out itself.
struct awe_resource_response
{
};

// The settings the web core starts with (awe_webcore_initialize's arguments).
struct FWebCoreSettings
{
    bool bEnableJavaScript = true;
    bool bEnableDatabases = false;
    FString UserDataPath;
    int LogLevel = 0;
    bool bAutoDetectEncoding = true;
    FString AcceptLanguage;
    FString DefaultCharset;
    FString UserAgent;
    FString ProxyServer;
    bool bSaveCacheAndCookies = true;
    int MaxCacheSize = 0;
    bool bDisableSameOriginPolicy = false;
    FString CustomCSS;
};

struct FWebViewCallbacks
{
    awe_cb_begin_navigation BeginNavigation = nullptr;
    awe_cb_begin_loading BeginLoading = nullptr;
    awe_cb_finish_loading FinishLoading = nullptr;
    awe_cb_js_callback JSCallback = nullptr;
    awe_cb_receive_title ReceiveTitle = nullptr;
    awe_cb_change_tooltip ChangeTooltip = nullptr;
    awe_cb_change_cursor ChangeCursor = nullptr;
    awe_cb_change_keyboard_focus ChangeKeyboardFocus = nullptr;
    awe_cb_change_target_url ChangeTargetURL = nullptr;
    awe_cb_open_external_link OpenExternalLink = nullptr;
    awe_cb_request_download RequestDownload = nullptr;
    awe_cb_web_view_crashed WebViewCrashed = nullptr;
    awe_cb_plugin_crashed PluginCrashed = nullptr;
    awe_cb_request_move RequestMove = nullptr;
    awe_cb_get_page_contents GetPageContents = nullptr;
    awe_cb_dom_ready DOMReady = nullptr;
    awe_cb_request_file_chooser RequestFileChooser = nullptr;
    awe_cb_get_scroll_data GetScrollData = nullptr;
    awe_cb_js_console_message JSConsoleMessage = nullptr;
    awe_cb_get_find_results GetFindResults = nullptr;
    awe_cb_update_ime UpdateIME = nullptr;
    awe_cb_load_error LoadError = nullptr;
    awe_cb_resource_request ResourceRequest = nullptr;
    awe_cb_resource_response ResourceResponse = nullptr;
    awe_cb_popup_show PopupShow = nullptr;
    awe_cb_popup_size PopupSize = nullptr;
    awe_cb_before_close BeforeClose = nullptr;
};

// One off-screen view of an engine. The engine calls the callbacks (through the Fire helpers)
// only from inside its Update.
struct CORE_API awe_webview
{
    virtual ~awe_webview() = default;

    virtual void LoadURL(const FString& Url) = 0;
    virtual FString GetURL() const = 0;
    virtual void ExecuteJavaScript(const FString& Script) = 0;
    // The script's value, or a null value (Type NULL with bTimedOut) when none came in time.
    virtual awe_jsvalue ExecuteJavaScriptWithResult(const FString& Script, int TimeoutMs, bool& bTimedOut) = 0;
    virtual void CreateObject(const FString& ObjectName) = 0;
    virtual void SetObjectCallback(const FString& ObjectName, const FString& CallbackName) = 0;
    virtual void Resize(int Width, int Height) = 0;
    virtual void Focus() = 0;
    virtual void Unfocus() = 0;
    virtual void ActivateIME(bool bActivate) = 0;
    virtual void SetTransparent(bool bTransparent) = 0;
    virtual bool IsDirty() const = 0;
    virtual const awe_renderbuffer* Render() = 0;
    virtual void InjectMouseMove(int X, int Y) = 0;
    virtual void InjectMouseDown(awe_mousebutton Button) = 0;
    virtual void InjectMouseUp(awe_mousebutton Button) = 0;
    virtual void InjectMouseWheel(int Vertical, int Horizontal) = 0;
    virtual void InjectKeyboardEventWin(UINT Message, PTRINT WParam, PTRINT LParam) = 0;
    virtual void SetIMEComposition(const FString& Text, int CursorPos, int TargetStart, int TargetEnd) = 0;
    virtual void ConfirmIMEComposition(const FString& Text) = 0;
    virtual void CancelIMEComposition() = 0;
    virtual void InjectKeyEvent(const awe_key_event& Event) = 0;
    virtual void InjectMouseEvent(const awe_mouse_event& Event) = 0;
    virtual bool IsPopupDirty() const = 0;
    virtual const awe_renderbuffer* RenderPopup() = 0;
    virtual void Invalidate(bool bPopup) = 0;
    // The view is to close: the engine destroys it at its next update (ReapIfClosed).
    virtual void Close() { bClosing = true; }
    bool IsClosing() const { return bClosing; }
    // When closing: fires the before-close callback and destroys the view (true); else false.
    static bool ReapIfClosed(awe_webview* View);

    FWebViewCallbacks Callbacks;

    // Callback delivery, each only when its callback is set.
    void FireBeginNavigation(const FString& Url);
    void FireBeginLoading(const FString& Url, int StatusCode, const FString& MimeType);
    void FireFinishLoading();
    void FireJSCallback(const FString& ObjectName, const FString& CallbackName, const awe_jsarray& Arguments);
    void FireReceiveTitle(const FString& Title);
    void FireChangeTooltip(const FString& Tooltip);
    void FireChangeKeyboardFocus(bool bFocused);
    void FireChangeTargetURL(const FString& Url);
    void FireOpenExternalLink(const FString& Url);
    void FireRequestDownload(const FString& Url);
    void FireWebViewCrashed();
    void FireDOMReady();
    void FireUpdateIME(int State, const awe_rect& Caret);
    void FireLoadError(const FString& Url, int ErrorCode, const FString& ErrorText);
    // The request hook on Request; the hook's answer is always dropped (the engine sends it).
    void FireResourceRequest(awe_resource_request& Request);
    void FireResourceResponse(const FString& Url, int StatusCode, SQWORD ExpectedSize, const FString& MimeType);
    void FirePopupShow(bool bShow);
    void FirePopupSize(const awe_rect& Rect);

private:
    bool bClosing = false;
};

class CORE_API FWebEngine
{
public:
    virtual ~FWebEngine() = default;
    // False when the engine cannot run here (no display, say); the reason is logged.
    virtual bool Start(const FWebCoreSettings& Settings) = 0;
    virtual void Update() = 0;
    virtual void Shutdown() = 0;
    virtual void ClearCache() = 0;
    virtual void ClearCookies() = 0;
    // False when the cookies did not come in time (OutCookies is empty then).
    virtual bool GetCookies(const FString& Url, bool bExcludeHttpOnly, FString& OutCookies) = 0;
    // False when the cookie is not valid or was not set in time.
    virtual bool SetCookie(const FString& Url, const FString& Cookie, bool bHttpOnly, bool bSessionOnly) = 0;
    // A cookie made from its parts for Url's host and default path; false when Url has no host or
    // it was not set in time.
    virtual bool SetCookieFields(const FString& Url, const FString& Name, const FString& Value, int MaxAgeSeconds) = 0;
    virtual awe_webview* CreateView(int Width, int Height) = 0;
};

// A warning of the web engines in the host log, printf-style as FString::Printf. (GLib names a
// type as the host names its error device, so the WebKit engine cannot include the log's header.)
CORE_API void appWebWarning(const TCHAR* Format, ...);

// Makes the engine that the next awe_webcore_initialize starts.
using FWebEngineFactory = FWebEngine* (*)();
// Sets the factory and returns the one it replaces.
CORE_API FWebEngineFactory appSetWebEngineFactory(FWebEngineFactory Factory);
// The engine that serves the library's calls while the core is up, else null.
CORE_API FWebEngine* appGetWebEngine();

// The scheme of engine textures in pages ("img://Name"): the provider answers a texture name
// with image bytes and their MIME type, or false when there is no such image.
inline constexpr const char* WebImageScheme = "img";
using FWebImageProvider = std::function<bool(const FString& Name, std::vector<BYTE>& OutBytes, FString& OutMimeType)>;
CORE_API void appSetWebImageProvider(FWebImageProvider Provider);
CORE_API bool appProvideWebImage(const FString& Name, std::vector<BYTE>& OutBytes, FString& OutMimeType);

// Whether a load of Url may go out: http, https, the image scheme, data texts and "about:blank"
// (file addresses and every other scheme are refused). A page's own navigations are held to
// http, https and the image scheme (bFromPage).
CORE_API bool appIsWebAddressAllowed(const FString& Url, bool bFromPage);
