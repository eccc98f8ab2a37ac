// The browser control's controller of one web view, and the trampolines of the library's callbacks.
#include "Web/WebBrowserController.h"

#include "NetLog.h"
#include "Web/WebBrowserString.h"
#include "Web/WebBrowserSystem.h"
#include "Window/NCParam.h"
#include "Window/UIEvent.h"

namespace inGameBrowser::awesomium
{
namespace
{
// Drives one WebBrowserContent: it starts loads, runs scripts, shapes the outgoing request and
// turns the library's events into listener calls and a UI event. A load sets the request mark,
// which the next resource request uses up in onRequest. The loaded mark is cleared when a
// navigation begins and set when a real page finishes, and scripts run only while it is set.
// Library callbacks arrive at the WebBrowserProxyFunction functions at the end, which find the
// view's listener or interceptor through the shared WebBrowserSystem. Create has to run first,
// since it binds these callbacks.
WebBrowserSystem& ControllerSystem() { return *TSingleton<WebBrowserSystem>::GetObjPtr(); }

FString ReadText(const awe_string* Library) { return ScopedAweString(Library).Text; }

// Header lines are joined by CR LF; a header of the same name is replaced. (Appended straight to
// the last line, the header would become part of that line's value: a broken request.)
FString WithHeader(const FString& Headers, const FString& Name, const FString& Value)
{
    // With "A: 1" and "Content-Type: x" present, setting Content-Type to y keeps the first line,
    // drops the second and gives "A: 1", a line break and "Content-Type: y". Empty headers give
    // just the new line, and no break follows the last one.
    TArray<FString> Lines;
    Headers.ParseIntoArray(TEXT("\r\n"), &Lines);
    FString Result;
    for (const FString& Line : Lines)
    {
        // The whole text before the colon is compared with Name, so a longer name that merely
        // starts the same is kept. A line without a colon is kept too.
        const INT Colon = Line.InStr(TEXT(":"));
        if (Line.IsEmpty() || (Colon != INDEX_NONE && Line.Left(Colon) == Name))
            continue;
        Result += Line;
        Result += TEXT("\r\n");
    }
    return Result + Name + TEXT(": ") + Value;
}

// The typed reading of a script's value; null (time-out or refusal) reads as nothing.
template <typename T, typename Reader>
UBOOL ReadScriptValue(WebBrowserController& Controller, const TCHAR* Script, T& Out, Reader Read)
{
    // Until a page has finished loading no script is run, and Out keeps its value.
    if (!Controller.IsBrowserLoadedUrl())
        return 0;
    awe_jsvalue* Value = Controller.GetContent().ExecuteJavaScriptWithResult(Script);
    if (!Value)
        return 0;
    const UBOOL bRead = Read(Value, Out);
    // The value is destroyed whether or not Read accepted it, so Read has to copy what it needs
    // into Out and must not keep a pointer to the value.
    awe_jsvalue_destroy(Value);
    return bRead;
}
} // namespace

void WebBrowserController::Create(const WebBrowserConfig& Config)
{
    // The content comes first because both registrations bind their callbacks on its view.
    Content.Create(Config);
    Content.RegisterListener(this);
    Content.RegisterInterceptor(this);
    Components.Create();
}

void WebBrowserController::Destroy()
{
    Content.Destroy();
    Components.Destroy();
    ReplacedComponents.clear();
}

void WebBrowserController::RegisterComponenet(JavaScriptComponent* Component)
{
    if (!Component)
        return;
    // A component displaced by the new one is kept until Destroy and not deleted here. A pointer
    // to it that is still in use, for example by a callback in progress, stays valid until then.
    if (std::unique_ptr<JavaScriptComponent> Replaced = Components.Register(Component))
        ReplacedComponents.push_back(std::move(Replaced));
    // The component is already in Components when the page learns the name, so a call from the
    // page finds it.
    Content.RegisterCallback(Component->GetName());
}

void WebBrowserController::LoadURL(const TCHAR* Text)
{
    // Set before the load starts, so that the request it causes finds the mark in onRequest and
    // can be shaped.
    SetBrowserRequestUrl(1);
    Content.LoadURL(Text);
}

void WebBrowserController::LoadURLWithParam(const WebBrowserUrlRequest& Request)
{
    SetBrowserRequestUrl(1);
    // A JSON request is loaded like a GET, with its parameters in the address, and differs only in
    // the headers ShapeRequest sets. A POST loads the bare address and gets its parameters in the
    // body there.
    switch (Request.RequestType)
    {
    case WebBrowserUrlRequest::RequestGet:
    case WebBrowserUrlRequest::RequestJson: Content.LoadURLWithParamAsGet(Request); break;
    case WebBrowserUrlRequest::RequestPost: Content.LoadURLWithParamAsPost(Request); break;
    default: break;
    }
}

// The result 1 tells only that a page was loaded; how the script ended is not reported.
UBOOL WebBrowserController::ExecuteJavaScript(const TCHAR* Script)
{
    if (!IsBrowserLoadedUrl())
        return 0;
    Content.ExecuteJavaScript(Script);
    return 1;
}

// Takes a string value only. A script that yields the number 5 returns 0 and leaves Out unchanged,
// with no conversion to text.
UBOOL WebBrowserController::ExecuteJavaScriptWithResult(const TCHAR* Script, FString& Out)
{
    return ReadScriptValue(*this, Script, Out, [](const awe_jsvalue* Value, FString& Into) -> UBOOL {
        if (awe_jsvalue_get_type(Value) != JSVALUE_TYPE_STRING)
            return 0;
        Into = TakeAweString(awe_jsvalue_to_string(Value));
        return 1;
    });
}

// Takes an integer, or a boolean as 1 or 0. A value of type double is refused and not rounded.
UBOOL WebBrowserController::ExecuteJavaScriptWithResult(const TCHAR* Script, INT& Out)
{
    return ReadScriptValue(*this, Script, Out, [](const awe_jsvalue* Value, INT& Into) -> UBOOL {
        switch (awe_jsvalue_get_type(Value))
        {
        case JSVALUE_TYPE_INTEGER: Into = awe_jsvalue_to_integer(Value); return 1;
        case JSVALUE_TYPE_BOOLEAN: Into = awe_jsvalue_to_boolean(Value) ? 1 : 0; return 1;
        default: return 0;
        }
    });
}

// Takes a value of type double only, narrowed to FLOAT.
UBOOL WebBrowserController::ExecuteJavaScriptWithResult(const TCHAR* Script, FLOAT& Out)
{
    return ReadScriptValue(*this, Script, Out, [](const awe_jsvalue* Value, FLOAT& Into) -> UBOOL {
        if (awe_jsvalue_get_type(Value) != JSVALUE_TYPE_DOUBLE)
            return 0;
        Into = static_cast<FLOAT>(awe_jsvalue_to_double(Value));
        return 1;
    });
}

// A new navigation: nothing is loaded yet. The failure mark stays as it was.
void WebBrowserController::onBeginNavigation(awe_webview*, const awe_string*, const awe_string*)
{
    // While this mark is 0, ExecuteJavaScript and the reads of script results return 0 without
    // reaching the view.
    SetBrowserLoadedUrl(0);
}

void WebBrowserController::onFinishLoading(awe_webview* View)
{
    // Another view's event is ignored, and once the failure mark is set no later page is reported
    // as loaded.
    if (!Content.CheckView(View) || IsBrowserFailureUrl())
        return;
    FString Url;
    Content.GetURL(Url);
    // A blank page leaves the loaded mark at 0, so scripts stay refused and no event is sent for
    // it.
    if (IsBlankPage(Url))
        return;
    // Set before the event goes out, so that a handler of the event can already run scripts in the
    // page.
    SetBrowserLoadedUrl(1);
    NCParam Param;
    Param.AddParam(TEXT("URL"), Url);
    ExecuteUIEvent(WebPageLoadedEvent, Param.GetText());
}

// The object name is not looked at: the content registers its callbacks under a single object, so
// the callback name is enough to find the component.
void WebBrowserController::onCallback(awe_webview*, const awe_string*, const awe_string* CallbackName,
                                      const awe_jsarray* Arguments)
{
    Components.Run(ReadText(CallbackName), Arguments);
}

void WebBrowserController::onReceiveTitle(awe_webview*, const awe_string* Title, const awe_string*)
{
    // The title is converted only when there is both a title and someone to receive it.
    if (Title && BrowserListener)
        BrowserListener->OnReceiveTitle(ReadText(Title));
}

void WebBrowserController::onChangeKeyboardFocus(awe_webview*, bool bFocused)
{
    if (BrowserListener)
        BrowserListener->onChangeKeyboardFocus(bFocused ? 1 : 0);
}

void WebBrowserController::onUpdateIME(awe_webview*, int State, awe_rect CaretRect)
{
    // Without a listener the caret rectangle is not stored either, so a listener set later is
    // still told of it at the next report.
    if (!BrowserListener)
        return;
    // The composition state is handled before the caret, and a state not listed here still goes on
    // to the caret check.
    switch (State)
    {
    case AWE_IME_DISABLE: BrowserListener->OnDisableComposition(); break;
    case AWE_IME_INTERRUPT: BrowserListener->OnInterruptComposition(); break;
    case AWE_IME_COMPLETE: BrowserListener->OnCompleteComposition(); break;
    default: break;
    }
    if (Content.IsChangedCaretRect(CaretRect))
    {
        // Stored before the listener is told, so the next report of the same rectangle is quiet.
        // The listener gets pointers into this call's own copy: they are good only during the
        // call, and writing through them does not alter the stored rectangle.
        Content.UpdateCaretRect(CaretRect);
        BrowserListener->OnChangeCaret(&CaretRect.x, &CaretRect.y, &CaretRect.width, &CaretRect.height);
    }
}

// Every response is logged; a 404 of any resource (a stylesheet or an icon as well as a page)
// sets the failure mark, which stays for the controller's life.
void WebBrowserController::onResponse(awe_webview*, const awe_string* Url, int StatusCode, bool, SQWORD, SQWORD, SQWORD,
                                      const awe_string*)
{
    if (StatusCode == 404)
    {
        // From here on onFinishLoading returns early, so the loaded mark is not set again and no
        // loaded event is sent.
        SetBrowserFailureUrl();
        // The log may be absent. The address is written with the value of its authn_token
        // parameter cut out.
        if (GNetworkLog)
            GNetworkLog->Logf(TEXT("Web Response FAILURE %s"), *WithoutSessionToken(ReadText(Url)));
        return;
    }
    if (GNetworkLog)
        GNetworkLog->Logf(TEXT("Web Response %d"), StatusCode);
}

awe_resource_response* WebBrowserController::onRequest(awe_webview*, awe_resource_request* Request)
{
    // The mark is tested but not cleared here, so without a listener it stays set for a later
    // request.
    if (!BrowserListener || !Request || !IsBrowserRequestUrl())
        return nullptr;
    const WebBrowserUrlRequest* Record = BrowserListener->GetWebBrowserUrlRequest();
    // Cleared at the first request after a load, so the images, scripts and styles the page then
    // asks for go out unshaped. This happens even when the listener has no record to give.
    SetBrowserRequestUrl(0);
    if (Record)
        ShapeRequest(Request, *Record);
    // A null response lets the library carry out the request itself, with whatever ShapeRequest
    // changed.
    return nullptr;
}

// Changes the request in place according to the record's type; a plain GET is left as it is, since
// its parameters are already in the address.
void WebBrowserController::ShapeRequest(awe_resource_request* Request, const WebBrowserUrlRequest& Record)
{
    const FString Charset = Record.UseUTF8Charset == 1 ? FString(TEXT(";charset=UTF-8")) : FString();
    switch (Record.RequestType)
    {
    case WebBrowserUrlRequest::RequestPost:
    {
        awe_resource_request_set_method(Request, ScopedAweString(FString(TEXT("POST"))));
        // Clears what the request already carried, so the body consists of the parameters alone.
        awe_resource_request_clear_upload_elements(Request);
        // The builder is the one the GET address uses, so the body has the same form, such as
        // "a=1&b=2", and follows the same https rule for the web session.
        awe_resource_request_append_upload_bytes(Request, ScopedAweString(WebBrowserContent::MakeUrlRequestParameters(Record)));
        // The present headers are read first so that the others survive; only Content-Type is
        // replaced. With the charset its line reads "Content-Type:
        // application/x-www-form-urlencoded;charset=UTF-8".
        const FString Headers = TakeAweString(awe_resource_request_get_extra_headers(Request));
        const FString Shaped = WithHeader(Headers, FString(TEXT("Content-Type")),
                                          FString(TEXT("application/x-www-form-urlencoded")) + Charset);
        awe_resource_request_set_extra_headers(Request, ScopedAweString(Shaped));
        break;
    }
    case WebBrowserUrlRequest::RequestJson:
        awe_resource_request_set_method(Request, ScopedAweString(FString(TEXT("GET"))));
        // Unlike the POST case, this sets the extra headers as a whole and does not merge them
        // with those already there.
        awe_resource_request_set_extra_headers(Request, ScopedAweString(FString(TEXT("Accept: application/json")) + Charset));
        break;
    default: break;
    }
}

// Cuts out the value and keeps the name. In "page?authn_token=T&a=1" the key is found at 5, its
// twelve characters put ValueStart at 17, ValueEnd stops at 18, and the result is
// "page?authn_token=&a=1".
FString WebBrowserController::WithoutSessionToken(const FString& Url)
{
    static const TCHAR Key[] = TEXT("authn_token=");
    const INT Found = Url.InStr(Key);
    // The key counts only as a whole parameter name, directly after "?" or "&". The test for 0
    // comes before the look at the preceding character, which would otherwise be read at index -1.
    if (Found == INDEX_NONE || Found == 0 || (Url[Found - 1] != u'?' && Url[Found - 1] != u'&'))
        return Url;
    const INT ValueStart = Found + static_cast<INT>(std::char_traits<TCHAR>::length(Key));
    INT ValueEnd = ValueStart;
    // Stops at "&" or "#", so the parameters after it and the fragment are kept; without either,
    // the value runs to the end of the address.
    while (ValueEnd < Url.Len() && Url[ValueEnd] != u'&' && Url[ValueEnd] != u'#')
        ++ValueEnd;
    return Url.Left(ValueStart) + Url.Mid(ValueEnd);
}

// Trampolines.
#define WEB_LISTENER_TRAMPOLINE(Name, Params, Args)                                                                    \
    void WebBrowserProxyFunction::Name Params                                                                          \
    {                                                                                                                  \
        if (IWebViewListener* Listener = ControllerSystem().GetWebBrowserListener(View))                                         \
            Listener->Name Args;                                                                                       \
    }

// Each use defines one callback that looks up the listener by view and repeats the call on it; an
// event of a view without a listener is dropped. The macro's body uses the name View, so every
// parameter list has to call its view that. A new event needs its line here and its binding in
// RegisterListener.
WEB_LISTENER_TRAMPOLINE(onBeginNavigation, (awe_webview * View, const awe_string* Url, const awe_string* FrameName),
                        (View, Url, FrameName))
WEB_LISTENER_TRAMPOLINE(onBeginLoading,
                        (awe_webview * View, const awe_string* Url, const awe_string* FrameName, int StatusCode,
                         const awe_string* MimeType),
                        (View, Url, FrameName, StatusCode, MimeType))
WEB_LISTENER_TRAMPOLINE(onFinishLoading, (awe_webview * View), (View))
WEB_LISTENER_TRAMPOLINE(onCallback,
                        (awe_webview * View, const awe_string* ObjectName, const awe_string* CallbackName,
                         const awe_jsarray* Arguments),
                        (View, ObjectName, CallbackName, Arguments))
WEB_LISTENER_TRAMPOLINE(onReceiveTitle, (awe_webview * View, const awe_string* Title, const awe_string* FrameName),
                        (View, Title, FrameName))
WEB_LISTENER_TRAMPOLINE(onChangeTooltip, (awe_webview * View, const awe_string* Tooltip), (View, Tooltip))
WEB_LISTENER_TRAMPOLINE(onChangeCursor, (awe_webview * View, int Cursor), (View, Cursor))
WEB_LISTENER_TRAMPOLINE(onChangeKeyboardFocus, (awe_webview * View, bool bFocused), (View, bFocused))
WEB_LISTENER_TRAMPOLINE(onChangeTargetURL, (awe_webview * View, const awe_string* Url), (View, Url))
WEB_LISTENER_TRAMPOLINE(onOpenExternalLink, (awe_webview * View, const awe_string* Url, const awe_string* Source),
                        (View, Url, Source))
WEB_LISTENER_TRAMPOLINE(onRequestDownload, (awe_webview * View, const awe_string* Url), (View, Url))
WEB_LISTENER_TRAMPOLINE(onWebViewCrashed, (awe_webview * View), (View))
WEB_LISTENER_TRAMPOLINE(onPluginCrashed, (awe_webview * View, const awe_string* PluginName), (View, PluginName))
WEB_LISTENER_TRAMPOLINE(onRequestMove, (awe_webview * View, int X, int Y), (View, X, Y))
WEB_LISTENER_TRAMPOLINE(onGetPageContents, (awe_webview * View, const awe_string* Url, const awe_string* Contents),
                        (View, Url, Contents))
WEB_LISTENER_TRAMPOLINE(onDOMReady, (awe_webview * View), (View))
WEB_LISTENER_TRAMPOLINE(onRequestFileChooser,
                        (awe_webview * View, bool bSelectMultiple, const awe_string* Title,
                         const awe_string* DefaultPath),
                        (View, bSelectMultiple, Title, DefaultPath))
WEB_LISTENER_TRAMPOLINE(onGetScrollData,
                        (awe_webview * View, int ContentWidth, int ContentHeight, int PreferredWidth, int ScrollX,
                         int ScrollY),
                        (View, ContentWidth, ContentHeight, PreferredWidth, ScrollX, ScrollY))
WEB_LISTENER_TRAMPOLINE(onJavascriptConsoleMessage,
                        (awe_webview * View, const awe_string* Message, int LineNumber, const awe_string* Source),
                        (View, Message, LineNumber, Source))
WEB_LISTENER_TRAMPOLINE(onGetFindResults,
                        (awe_webview * View, int RequestID, int NumMatches, awe_rect Selection, int CurMatch,
                         bool bFinalUpdate),
                        (View, RequestID, NumMatches, Selection, CurMatch, bFinalUpdate))
WEB_LISTENER_TRAMPOLINE(onUpdateIME, (awe_webview * View, int State, awe_rect CaretRect), (View, State, CaretRect))

#undef WEB_LISTENER_TRAMPOLINE

awe_resource_response* WebBrowserProxyFunction::onRequest(awe_webview* View, awe_resource_request* Request)
{
    // Written out because it returns a value and asks for the interceptor, not the listener. A
    // view without an interceptor gives null, and the request goes on unchanged.
    IResourceInterceptor* Interceptor = ControllerSystem().GetResourceInterceptor(View);
    return Interceptor ? Interceptor->onRequest(View, Request) : nullptr;
}

void WebBrowserProxyFunction::onResponse(awe_webview* View, const awe_string* Url, int StatusCode, bool bWasCached,
                                         SQWORD RequestTimeMs, SQWORD ResponseTimeMs, SQWORD ExpectedContentSize,
                                         const awe_string* MimeType)
{
    // Also goes to the interceptor, which the macro does not look up; without one the response is
    // simply not reported.
    if (IResourceInterceptor* Interceptor = ControllerSystem().GetResourceInterceptor(View))
        Interceptor->onResponse(View, Url, StatusCode, bWasCached, RequestTimeMs, ResponseTimeMs, ExpectedContentSize,
                                MimeType);
}
} // namespace inGameBrowser::awesomium
