// The interfaces through which a web view's callbacks reach their owners: the view listener and
// the resource interceptor (both the controller), and the browser listener (the browser control).
#pragma once

#include "Core.h"
#include "Binding/Package.h"
#include "WebViewLibrary.h"

namespace inGameBrowser::awesomium
{
// Declares, as pure virtual operations, the two hops an event takes from the web-view library to
// the control showing the page. A static trampoline finds the content that owns the view and calls
// the same-named operation of its listener or interceptor. The controller implements both and
// holds one browser listener, whose operations use host types and carry no view. Data also flows
// back: the interceptor can answer a resource load, and the control supplies a request record.
struct WebBrowserUrlRequest;

// A new operation here leaves the controller abstract until it defines one too, if only with an
// empty body, as it has for events it ignores.
class PANDREL_API IWebViewListener
{
public:
    // The strings are borrowed, here and below: an implementer copies the text, as ScopedAweString
    // does, to keep it after the call.
    virtual void onBeginNavigation(awe_webview* View, const awe_string* Url, const awe_string* FrameName) = 0;
    virtual void onBeginLoading(awe_webview* View, const awe_string* Url, const awe_string* FrameName, int StatusCode,
                                const awe_string* MimeType) = 0;
    virtual void onFinishLoading(awe_webview* View) = 0;
    virtual void onCallback(awe_webview* View, const awe_string* ObjectName, const awe_string* CallbackName,
                            const awe_jsarray* Arguments) = 0;
    virtual void onReceiveTitle(awe_webview* View, const awe_string* Title, const awe_string* FrameName) = 0;
    virtual void onChangeTooltip(awe_webview* View, const awe_string* Tooltip) = 0;
    virtual void onChangeCursor(awe_webview* View, int Cursor) = 0;
    virtual void onChangeKeyboardFocus(awe_webview* View, bool bFocused) = 0;
    virtual void onChangeTargetURL(awe_webview* View, const awe_string* Url) = 0;
    virtual void onOpenExternalLink(awe_webview* View, const awe_string* Url, const awe_string* Source) = 0;
    virtual void onRequestDownload(awe_webview* View, const awe_string* Url) = 0;
    virtual void onWebViewCrashed(awe_webview* View) = 0;
    virtual void onPluginCrashed(awe_webview* View, const awe_string* PluginName) = 0;
    virtual void onRequestMove(awe_webview* View, int X, int Y) = 0;
    virtual void onGetPageContents(awe_webview* View, const awe_string* Url, const awe_string* Contents) = 0;
    virtual void onDOMReady(awe_webview* View) = 0;
    virtual void onRequestFileChooser(awe_webview* View, bool bSelectMultiple, const awe_string* Title,
                                      const awe_string* DefaultPath) = 0;
    virtual void onGetScrollData(awe_webview* View, int ContentWidth, int ContentHeight, int PreferredWidth,
                                 int ScrollX, int ScrollY) = 0;
    virtual void onJavascriptConsoleMessage(awe_webview* View, const awe_string* Message, int LineNumber,
                                            const awe_string* Source) = 0;
    virtual void onGetFindResults(awe_webview* View, int RequestID, int NumMatches, awe_rect Selection, int CurMatch,
                                  bool bFinalUpdate) = 0;
    virtual void onUpdateIME(awe_webview* View, int State, awe_rect CaretRect) = 0;
    virtual ~IWebViewListener() = default;
};

class PANDREL_API IResourceInterceptor
{
public:
    virtual void onResponse(awe_webview* View, const awe_string* Url, int StatusCode, bool bWasCached,
                            SQWORD RequestTimeMs, SQWORD ResponseTimeMs, SQWORD ExpectedContentSize,
                            const awe_string* MimeType) = 0;
    // Request is not const, so it can be changed in place before it is sent. A null return lets
    // the load go on; a response object is served instead.
    virtual awe_resource_response* onRequest(awe_webview* View, awe_resource_request* Request) = 0;

protected:
    // Protected and not virtual, so deleting through this interface does not compile; lifetime
    // stays with the owner of the concrete object.
    ~IResourceInterceptor() = default;
};

// The controller keeps a raw pointer to it until UnregisterListener, so an implementer has to
// outlive that registration.
class PANDREL_API IWebBrowserListener
{
public:
    virtual void onChangeKeyboardFocus(UBOOL bFocused) = 0;
    // Pointers rather than values, so the implementer can write to the caller's rectangle as well
    // as read it.
    virtual void OnChangeCaret(INT* X, INT* Y, INT* Width, INT* Height) = 0;
    virtual void OnDisableComposition() = 0;
    virtual void OnInterruptComposition() = 0;
    virtual void OnCompleteComposition() = 0;
    // Not called by the web layer.
    virtual void OnMoveCaretPosComposition() = 0;
    virtual void OnReceiveTitle(const FString& Title) = 0;
    virtual WebBrowserUrlRequest* GetWebBrowserUrlRequest() = 0;

protected:
    ~IWebBrowserListener() = default;
};
} // namespace inGameBrowser::awesomium
