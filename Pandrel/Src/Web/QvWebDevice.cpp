// The second web device over the web-view library: its life, loads, page events, errors and
// cookies (its input, popups and painting are in QvWebDeviceInput.cpp). Its page functions are
// members of the page's global object; the request it loads is shaped in the request hook of its
// own navigation only, so that its headers never reach other hosts; its log lines name cookies and
// parameters but never their values.
#include "Web/QvWebDevice.h"

#include "Web/WebBrowserContent.h"
#include "Web/WebBrowserString.h"
#include "Threads.h"

#include <string>
#include <vector>

namespace
{
using namespace inGameBrowser::awesomium;

constexpr INT DeviceLog = 760;
constexpr INT DeviceWarningLog = 789;
// A cookie the device sets lives a day.
constexpr INT CookieLifeSeconds = 86400;
// Shutdown waits this many rounds of ShutdownRoundSeconds at most for the released views to close.
constexpr INT ShutdownRounds = 31;
// 31 rounds of 0.1 seconds make about 3.1 seconds of sleep at most, plus the time the engine's own
// steps take.
constexpr DOUBLE ShutdownRoundSeconds = 0.1;
// The page functions are members of the page's global object.
const TCHAR GlobalObject[] = TEXT("window");

// The devices that callbacks are matched against. The constructor adds a device and the destructor
// removes it; being a function's static, the list is made on first use.
TArray<QvWebDeviceCef*>& Devices()
{
    static TArray<QvWebDeviceCef*> List;
    return List;
}

// Set by Startup and cleared by Shutdown, so that each does its work only when the engine is in
// the other state.
bool& StartedCore()
{
    static bool bStarted = false;
    return bStarted;
}

// Views made and not yet closed.
INT& LiveBrowsers()
{
    static INT Count = 0;
    return Count;
}

// For the const strings the engine passes to callbacks; strings that a library call returns go
// through TakeAweString instead.
FString ReadText(const awe_string* Library) { return ScopedAweString(Library).Text; }

// Header lines "Name: value" joined by CR LF, with Name's line replaced.
FString WithHeader(const FString& Headers, const FString& Name, const FString& Value)
{
    TArray<FString> Lines;
    Headers.ParseIntoArray(TEXT("\r\n"), &Lines);
    FString Result;
    for (const FString& Line : Lines)
    {
        const INT Colon = Line.InStr(TEXT(":"));
        // Drops empty lines and the old line of that name; a line without a colon is kept. "A: 1"
        // and "B: 2" with A set to 3 give "B: 2", then "A: 3". The last line carries no CR LF, so
        // the result can be passed in again for the next header.
        if (Line.IsEmpty() || (Colon != INDEX_NONE && Line.Left(Colon) == Name))
            continue;
        Result += Line + TEXT("\r\n");
    }
    return Result + Name + TEXT(": ") + Value;
}

// Escapes quotes as well as angle brackets, because the result is also placed inside a quoted
// attribute. Going once over the source text keeps the "&" of an entity just written from being
// escaped again.
FString HtmlEscaped(const FString& Text)
{
    FString Result;
    for (INT Index = 0; Index < Text.Len(); ++Index)
    {
        switch (Text[Index])
        {
        case u'&': Result += TEXT("&amp;"); break;
        case u'<': Result += TEXT("&lt;"); break;
        case u'>': Result += TEXT("&gt;"); break;
        case u'"': Result += TEXT("&quot;"); break;
        case u'\'': Result += TEXT("&#39;"); break;
        default: Result += Text[Index];
        }
    }
    return Result;
}

std::string Base64(const std::string& Bytes)
{
    static const char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string Result;
    for (size_t Index = 0; Index < Bytes.size(); Index += 3)
    {
        const size_t Left = Bytes.size() - Index;
        // Packs up to three bytes into 24 bits, with missing ones as zero. The BYTE casts matter:
        // a char may be signed, and a byte of 0x80 or more would then spread its sign bits over
        // the rest of the chunk.
        const DWORD Chunk = (static_cast<BYTE>(Bytes[Index]) << 16) |
                            (Left > 1 ? static_cast<BYTE>(Bytes[Index + 1]) << 8 : 0) |
                            (Left > 2 ? static_cast<BYTE>(Bytes[Index + 2]) : 0);
        Result += Alphabet[(Chunk >> 18) & 63];
        Result += Alphabet[(Chunk >> 12) & 63];
        // "=" stands in for each missing byte: "Ma" packs to 0x4D6100, whose sextets 19, 22 and 4
        // give "TWE", and the fourth place becomes "=".
        Result += Left > 1 ? Alphabet[(Chunk >> 6) & 63] : '=';
        Result += Left > 2 ? Alphabet[Chunk & 63] : '=';
    }
    return Result;
}

// A GET's parameters follow the URL after "?", or after "&" when the URL already holds a query: a
// second "?" would make a malformed query, the first parameter read as part of the value before
// it and so lost to the server.
FString FullUrl(const QvWebBrowser::QvURLRequest& Request)
{
    // A POST keeps its bare address, since OnResourceRequest puts the parameters in the body. For
    // a GET, "page?a=1" with b=2 gives "page?a=1&b=2".
    if (Request.Method == QvWebBrowser::QvURLRequest::MethodPost || Request.Params.Num() == 0)
        return Request.URL;
    return Request.URL + (Request.URL.InStr(TEXT("?")) == INDEX_NONE ? TEXT("?") : TEXT("&")) +
           Request.GetFullRequestParamString();
}
} // namespace

QvWebDeviceCef::QvWebDeviceCef(QvWebBrowser* InOwner) : Owner(InOwner) { Devices().AddItem(this); }

QvWebDeviceCef::~QvWebDeviceCef()
{
    // Off the list before the view is closed, so a callback raised during the close finds no
    // device and cannot reach a half-destroyed one.
    Devices().RemoveItem(this);
    Release();
}

INT QvWebDeviceCef::NumDevices() { return Devices().Num(); }

// May be above the number of devices: a released view still counts until OnBeforeClose reports it.
INT QvWebDeviceCef::NumLiveBrowsers() { return LiveBrowsers(); }

// Shared by both cookie calls: GetUrlCookie logs it when no answer came, SetUrlCookie when the
// store did not take the cookie.
void QvWebDeviceCef::LogCookieTimeOut()
{
    debugf(DeviceWarningLog, TEXT("[WebBrowser] QvCefEventWaiter::WaitForEvent() - Timeout occurred waiting for event!"));
}

// The static callbacks receive only a view; this leads them back to their device. Null means that
// the view has been released or was never a device's, and callers then ignore the event.
QvWebDeviceCef* QvWebDeviceCef::FindDevice(awe_webview* InView)
{
    for (QvWebDeviceCef* Device : Devices())
    {
        // The null test is needed because devices without a view hold a null View, which a null
        // InView would otherwise match.
        if (InView && Device->View == InView)
            return Device;
    }
    return nullptr;
}

void QvWebDeviceCef::Startup()
{
    // One engine serves all devices, so only the first view starts it. Shutdown clears the flag.
    if (StartedCore())
        return;
    StartedCore() = true;
    const awe_string* Empty = awe_string_empty();
    awe_webcore_initialize(false, true, false, Empty, Empty, Empty, Empty, Empty, 0, false, Empty, true, Empty, Empty,
                           Empty, Empty, Empty, Empty, true, 0, false, true, Empty);
}

void QvWebDeviceCef::DoMessageLoopWork()
{
    // The update comes first: it runs the page events and brings the views up to date for the
    // painting below.
    awe_webcore_update();
    // Walks a copy, because painting may reach code that makes or deletes devices and so changes
    // the list.
    const TArray<QvWebDeviceCef*> Painting = Devices();
    for (QvWebDeviceCef* Device : Painting)
    {
        // A device deleted earlier in this loop is still in the copy; only the live list tells
        // whether the pointer may be used.
        if (Devices().ContainsItem(Device))
            Device->PaintIfDirty();
    }
}

void QvWebDeviceCef::Shutdown()
{
    if (!StartedCore())
        return;
    // Copied for the same reason as in DoMessageLoopWork: releasing must not disturb the list
    // being walked.
    const TArray<QvWebDeviceCef*> Releasing = Devices();
    for (QvWebDeviceCef* Device : Releasing)
        Device->Release();
    Devices().Empty();
    // Closing ends inside the engine's update, where OnBeforeClose lowers the count. Sleeping
    // without updating would never bring it to zero.
    for (INT Round = 0; Round < ShutdownRounds && LiveBrowsers() > 0; ++Round)
    {
        awe_webcore_update();
        appSleep(ShutdownRoundSeconds);
        debugf(DeviceLog, TEXT("[WebBrowser] QvWebDeviceCef::Shutdown() - Wait for closing cef browser...(loop count:%d)"), Round);
    }
    if (LiveBrowsers() > 0)
        debugf(DeviceWarningLog, TEXT("[WebBrowser] QvWebDeviceCef::Shutdown() - Wait for closing cef browser, too long. Forced stopped!"));
    StartedCore() = false;
    awe_webcore_shutdown();
}

// Starts the engine if needed, makes the view and hooks up its callbacks. View stays null on
// failure, which LoadURL checks before loading anything.
void QvWebDeviceCef::CreateView()
{
    Startup();
    View = awe_webcore_create_webview(Owner ? Owner->Width : 0, Owner ? Owner->Height : 0, false);
    if (!View)
        return;
    // Counted only once the view exists, as only a real view will be closed and counted off by
    // OnBeforeClose.
    ++LiveBrowsers();
    awe_webview_set_transparent(View, true);
    // The object must exist before StartLoad can attach the request's functions to it. The
    // callbacks that follow are set before any page is loaded, so that no event of the first page
    // is missed.
    awe_webview_create_object(View, ScopedAweString(FString(GlobalObject)));
    awe_webview_set_callback_finish_loading(View, &QvWebDeviceCef::OnFinishLoading);
    awe_webview_set_callback_receive_title(View, &QvWebDeviceCef::OnReceiveTitle);
    awe_webview_set_callback_js_callback(View, &QvWebDeviceCef::OnJSCallback);
    awe_webview_set_callback_change_keyboard_focus(View, &QvWebDeviceCef::OnChangeKeyboardFocus);
    awe_webview_set_callback_update_ime(View, &QvWebDeviceCef::OnUpdateIME);
    awe_webview_set_callback_resource_request(View, &QvWebDeviceCef::OnResourceRequest);
    awe_webview_set_callback_load_error(View, &QvWebDeviceCef::OnLoadErrorCallback);
    awe_webview_set_callback_popup_show(View, &QvWebDeviceCef::OnPopupShowCallback);
    awe_webview_set_callback_popup_size(View, &QvWebDeviceCef::OnPopupSizeCallback);
    awe_webview_set_callback_before_close(View, &QvWebDeviceCef::OnBeforeClose);
}

// A released view closes at the engine's next step; it is no longer any device's by then.
void QvWebDeviceCef::OnBeforeClose(awe_webview*)
{
    if (LiveBrowsers() > 0)
        --LiveBrowsers();
}

// With a view in place the request starts at once. Otherwise a view is made and given the blank
// page, while the request waits in Pending until OnLoadEnd starts it.
void QvWebDeviceCef::LoadURL(QvWebBrowser::QvURLRequest& Request)
{
    if (View)
    {
        StartLoad(Request);
        return;
    }
    CreateView();
    // Parked before the blank page is loaded, since the end of that load is what sends it off.
    Pending = Request;
    if (View)
        awe_webview_load_url(View, ScopedAweString(FString(TEXT("about:blank"))), awe_string_empty(),
                             awe_string_empty(), awe_string_empty());
}

void QvWebDeviceCef::StartLoad(const QvWebBrowser::QvURLRequest& Request)
{
    // Each name becomes a function of the page's global object, and calls to it arrive in
    // OnJSCallback. This comes before the load so that the page's first scripts can already call
    // them.
    for (const FString& Function : Request.JavaScriptFunctions)
        awe_webview_set_object_callback(View, ScopedAweString(FString(GlobalObject)), ScopedAweString(Function));
    const FString Url = FullUrl(Request);
    if (Request.Method == QvWebBrowser::QvURLRequest::MethodPost)
        debugf(DeviceLog, TEXT("[WebBrowser] QvWebDeviceCef::LoadURL()\r\nMethod:POST\r\nURL:%s\r\nPostData:%d parameters"),
               *Request.URL, Request.Params.Num());
    else
        debugf(DeviceLog, TEXT("[WebBrowser] QvWebDeviceCef::LoadURL()\r\nMethod:GET\r\nURL:%s"), *Request.URL);
    // Left for OnResourceRequest, which sets method, body and headers once the engine asks for
    // this address. All three must be in place before the load call. ShapingUrl is the full
    // address with its query, because that is what the hook compares.
    Shaping = Request;
    ShapingUrl = Url;
    bShapeNext = true;
    awe_webview_load_url(View, ScopedAweString(Url), awe_string_empty(), awe_string_empty(), awe_string_empty());
}

awe_resource_response* QvWebDeviceCef::OnResourceRequest(awe_webview* InView, awe_resource_request* Request)
{
    QvWebDeviceCef* Device = FindDevice(InView);
    // Only the request armed by StartLoad, for exactly that address, is changed. Images, scripts
    // and frames of the page pass through here too and go out untouched, without using up the
    // flag.
    if (!Device || !Request || !Device->bShapeNext || !TakeAweString(awe_resource_request_get_url(Request)).Equals(Device->ShapingUrl))
        return nullptr;
    // One use for each StartLoad: a later request for the same address, such as a reload by the
    // page, is not shaped again.
    Device->bShapeNext = false;
    const QvWebBrowser::QvURLRequest& Shaping = Device->Shaping;
    FString Headers = TakeAweString(awe_resource_request_get_extra_headers(Request));
    if (Shaping.Method == QvWebBrowser::QvURLRequest::MethodPost)
    {
        awe_resource_request_set_method(Request, ScopedAweString(FString(TEXT("POST"))));
        // A POST without parameters changes the method only; no body or form content type is set
        // for it.
        if (Shaping.Params.Num() > 0)
        {
            // The body is replaced, not added to, so that exactly the parameter string is sent.
            awe_resource_request_clear_upload_elements(Request);
            awe_resource_request_append_upload_bytes(Request, ScopedAweString(Shaping.GetFullRequestParamString()));
            Headers = WithHeader(Headers, FString(TEXT("Content-Type")),
                                 FString(TEXT("application/x-www-form-urlencoded;charset=UTF-8")));
        }
    }
    // After the content type, so a header of the same name given by the caller takes its place.
    // Among the caller's own headers, too, a later one replaces an earlier one.
    for (const auto& [Name, Value] : Shaping.Headers)
        Headers = WithHeader(Headers, Name, Value);
    awe_resource_request_set_extra_headers(Request, ScopedAweString(Headers));
    // Null tells the engine to fetch the resource itself, with the changes made above; a response
    // object would be served in place of the network's answer.
    return nullptr;
}

void QvWebDeviceCef::OnLoadErrorCallback(awe_webview* InView, const awe_string* Url, int ErrorCode,
                                         const awe_string* ErrorText)
{
    if (QvWebDeviceCef* Device = FindDevice(InView))
        Device->OnLoadError(ErrorCode, ReadText(ErrorText), ReadText(Url));
}

// Shows an error page in place of the failed one, except for failures that need no page: an
// aborted load, the blank page, or an unknown-scheme error for the one scheme tested here.
void QvWebDeviceCef::OnLoadError(INT ErrorCode, const FString& ErrorText, const FString& FailedUrl)
{
    const bool bHandledScheme = ErrorCode == -302 && FailedUrl.Left(8).Equals(TEXT("spotify:"));
    // Code -3 is an aborted load, as happens when another navigation replaces it. Loading an error
    // page then would push out the newer page.
    if (!View || ErrorCode == -3 || bHandledScheme || FailedUrl.Equals(TEXT("about:blank")))
        return;
    // The page travels inside its own address: UTF-8 bytes, then Base64, then FormEncode, since
    // Base64 text can hold "+", "/" and "=", which have meanings of their own in an address.
    const std::string Page = MakeErrorPage(FailedUrl, ErrorCode, ErrorText).ToUtf8();
    const FString Address = FString(TEXT("data:text/html;base64,")) + FormEncode(FString::FromUtf8(Base64(Page)));
    awe_webview_load_url(View, ScopedAweString(Address), awe_string_empty(), awe_string_empty(), awe_string_empty());
}

FString QvWebDeviceCef::ErrorName(INT ErrorCode)
{
    static const std::pair<INT, const TCHAR*> Names[] = {
        {0, TEXT("NONE")},
        {-2, TEXT("ERR_FAILED")},
        {-3, TEXT("ERR_ABORTED")},
        {-4, TEXT("ERR_INVALID_ARGUMENT")},
        {-5, TEXT("ERR_INVALID_HANDLE")},
        {-6, TEXT("ERR_FILE_NOT_FOUND")},
        {-7, TEXT("ERR_TIMED_OUT")},
        {-8, TEXT("ERR_FILE_TOO_BIG")},
        {-9, TEXT("ERR_UNEXPECTED")},
        {-10, TEXT("ERR_ACCESS_DENIED")},
        {-11, TEXT("ERR_NOT_IMPLEMENTED")},
        {-100, TEXT("ERR_CONNECTION_CLOSED")},
        {-101, TEXT("ERR_CONNECTION_RESET")},
        {-102, TEXT("ERR_CONNECTION_REFUSED")},
        {-103, TEXT("ERR_CONNECTION_ABORTED")},
        {-104, TEXT("ERR_CONNECTION_FAILED")},
        {-105, TEXT("ERR_NAME_NOT_RESOLVED")},
        {-106, TEXT("ERR_INTERNET_DISCONNECTED")},
        {-107, TEXT("ERR_SSL_PROTOCOL_ERROR")},
        {-108, TEXT("ERR_ADDRESS_INVALID")},
        {-109, TEXT("ERR_ADDRESS_UNREACHABLE")},
        {-110, TEXT("ERR_SSL_CLIENT_AUTH_CERT_NEEDED")},
        {-111, TEXT("ERR_TUNNEL_CONNECTION_FAILED")},
        {-112, TEXT("ERR_NO_SSL_VERSIONS_ENABLED")},
        {-113, TEXT("ERR_SSL_VERSION_OR_CIPHER_MISMATCH")},
        {-114, TEXT("ERR_SSL_RENEGOTIATION_REQUESTED")},
        {-200, TEXT("ERR_CERT_COMMON_NAME_INVALID")},
        {-201, TEXT("ERR_CERT_DATE_INVALID")},
        {-202, TEXT("ERR_CERT_AUTHORITY_INVALID")},
        {-203, TEXT("ERR_CERT_CONTAINS_ERRORS")},
        {-204, TEXT("ERR_CERT_NO_REVOCATION_MECHANISM")},
        {-205, TEXT("ERR_CERT_UNABLE_TO_CHECK_REVOCATION")},
        {-206, TEXT("ERR_CERT_REVOKED")},
        {-207, TEXT("ERR_CERT_INVALID")},
        {-208, TEXT("ERR_CERT_END")},
        {-300, TEXT("ERR_INVALID_URL")},
        {-301, TEXT("ERR_DISALLOWED_URL_SCHEME")},
        {-302, TEXT("ERR_UNKNOWN_URL_SCHEME")},
        {-310, TEXT("ERR_TOO_MANY_REDIRECTS")},
        {-311, TEXT("ERR_UNSAFE_REDIRECT")},
        {-312, TEXT("ERR_UNSAFE_PORT")},
        {-320, TEXT("ERR_INVALID_RESPONSE")},
        {-321, TEXT("ERR_INVALID_CHUNKED_ENCODING")},
        {-322, TEXT("ERR_METHOD_NOT_SUPPORTED")},
        {-323, TEXT("ERR_UNEXPECTED_PROXY_AUTH")},
        {-324, TEXT("ERR_EMPTY_RESPONSE")},
        {-325, TEXT("ERR_RESPONSE_HEADERS_TOO_BIG")},
        {-400, TEXT("ERR_CACHE_MISS")},
        {-501, TEXT("ERR_INSECURE_RESPONSE")},
    };
    // Codes are sparse, so the table is searched from the top. A code it lacks gives "UNKNOWN";
    // MakeErrorPage prints the number beside the name, so the code is still visible.
    for (const auto& [Code, Name] : Names)
    {
        if (Code == ErrorCode)
            return FString(Name);
    }
    return FString(TEXT("UNKNOWN"));
}

FString QvWebDeviceCef::MakeErrorPage(const FString& FailedUrl, INT ErrorCode, const FString& ErrorText)
{
    // Escaped once and used twice, as the link's target and as its text. A raw quote in the
    // address would end the attribute and let the rest be read as markup. The engine's error text
    // is escaped below for the same reason.
    const FString Url = HtmlEscaped(FailedUrl);
    FString Page = FString(TEXT("<html><head><title>Page failed to load</title></head><body bgcolor=\"white\">"
                                "<h2>Page failed to load.</h2>URL: <a href=\"")) +
                   Url + TEXT("\">") + Url + TEXT("</a><br/>Error: ") + ErrorName(ErrorCode) +
                   FString::Printf(TEXT(" (%d)"), ErrorCode);
    if (!ErrorText.IsEmpty())
        Page += TEXT("<br/>") + HtmlEscaped(ErrorText);
    return Page + TEXT("</body></html>");
}

void QvWebDeviceCef::OnFinishLoading(awe_webview* InView)
{
    // The address is read from the view, as this callback brings none. Loads of a view that no
    // device holds any more are dropped.
    if (QvWebDeviceCef* Device = FindDevice(InView))
        Device->OnLoadEnd(TakeAweString(awe_webview_get_url(InView)));
}

// A parked request is loaded once the first page (the blank one) has finished; after that each
// finished page but the blank one goes to the owner.
void QvWebDeviceCef::OnLoadEnd(const FString& Url)
{
    if (!Pending.URL.IsEmpty())
    {
        if (!Pending.URL.Equals(Url))
        {
            // Copied before Pending.URL is cleared, or StartLoad would get an empty address.
            // Clearing comes before the load, so a page finishing from then on is reported to the
            // owner and does not start the request again.
            const QvWebBrowser::QvURLRequest Request = Pending;
            Pending.URL.Empty();
            StartLoad(Request);
        }
        return;
    }
    if (Url.Equals(TEXT("about:blank")))
        return;
    if (Owner)
        Owner->OnLoadEnd(Url);
}

// A title that only repeats the page's address (with or without its scheme) is not news.
void QvWebDeviceCef::OnReceiveTitle(awe_webview* InView, const awe_string* Title, const awe_string*)
{
    QvWebDeviceCef* Device = FindDevice(InView);
    if (!Device || !Device->Owner || !Title)
        return;
    const FString Text = ReadText(Title);
    const FString Url = TakeAweString(awe_webview_get_url(InView));
    const INT Slashes = Url.InStr(TEXT("//"));
    if (Text.Equals(Url) || (Slashes != INDEX_NONE && Text.Equals(Url.Mid(Slashes + 2))))
        return;
    Device->Owner->OnTitleChange(Text);
}

// Turns a page's call of a registered function into a call on the owner, with the arguments in the
// order the page gave them. The object's name is ignored, as functions are registered on the
// global object alone.
void QvWebDeviceCef::OnJSCallback(awe_webview* InView, const awe_string*, const awe_string* CallbackName,
                                  const awe_jsarray* Arguments)
{
    QvWebDeviceCef* Device = FindDevice(InView);
    if (!Device || !Device->Owner)
        return;
    QvParamStack Stack;
    const size_t Count = awe_jsarray_get_size(Arguments);
    for (size_t Index = 0; Index < Count; ++Index)
    {
        const awe_jsvalue* Value = awe_jsarray_get_element(Arguments, Index);
        switch (awe_jsvalue_get_type(Value))
        {
        case JSVALUE_TYPE_BOOLEAN: Stack.PushBack(static_cast<SQWORD>(awe_jsvalue_to_boolean(Value) ? 1 : 0)); break;
        case JSVALUE_TYPE_INTEGER: Stack.PushBack(static_cast<SQWORD>(awe_jsvalue_to_integer(Value))); break;
        // Numbers travel as whole numbers, so the fraction is cut off toward zero: 2.9 arrives as
        // 2 and -2.9 as -2.
        case JSVALUE_TYPE_DOUBLE: Stack.PushBack(static_cast<SQWORD>(awe_jsvalue_to_double(Value))); break;
        case JSVALUE_TYPE_STRING: Stack.PushBack(TakeAweString(awe_jsvalue_to_string(Value))); break;
        // Null, objects and arrays are left out and leave no gap: a call with 1, null and "a"
        // gives the owner two values, the text being the second.
        default: break;
        }
    }
    Device->Owner->OnCallBackJavaScriptFunc(ReadText(CallbackName), Stack);
}

void QvWebDeviceCef::OnChangeKeyboardFocus(awe_webview* InView, bool bFocused)
{
    QvWebDeviceCef* Device = FindDevice(InView);
    if (Device && Device->Owner)
        Device->Owner->OnFocusedNodeChanged(bFocused);
}

void QvWebDeviceCef::OnUpdateIME(awe_webview* InView, int, awe_rect Caret)
{
    QvWebDeviceCef* Device = FindDevice(InView);
    if (Device && Device->Owner)
        Device->Owner->OnCaretPositionChanged(Caret.x, Caret.y, Caret.width, Caret.height);
}

// Closes the view and drops all state tied to it. The device can be used again, as the next
// LoadURL makes a new view. A second call closes nothing, which lets Shutdown, the owner and the
// destructor each call it.
void QvWebDeviceCef::Release()
{
    if (View)
        awe_webview_close(View);
    // From here on FindDevice no longer matches the closing view, so its late events are ignored.
    View = nullptr;
    ClearClickState();
    ReportedPopup = awe_rect();
    Popup = awe_rect();
    // A request still parked or waiting for the hook goes with the view; otherwise a new view
    // could send the old one.
    Pending.Clear();
    Shaping.Clear();
    bShapeNext = false;
    Composition.Empty();
}

void QvWebDeviceCef::Resize()
{
    // The owner's Width and Height must already hold the new size. Without a view there is nothing
    // to do, since CreateView reads the same fields.
    if (View && Owner)
        awe_webview_resize(View, Owner->Width, Owner->Height, false, 0);
}

bool QvWebDeviceCef::ExecuteJavaScriptCode(const FString& Code)
{
    if (!View)
        return false;
    // The script is only handed to the engine, so true means that there was a view to take it, not
    // that the script ran without error.
    awe_webview_execute_javascript(View, ScopedAweString(Code), awe_string_empty());
    return true;
}

// The cookies of Url that scripts may see; logged by name and count only. The engine waits for its
// cookie store at most a second; a wait that ended without an answer gives nothing.
FString QvWebDeviceCef::GetUrlCookie(const FString& Url, const FString& Name)
{
    awe_string* Answer = awe_webcore_get_cookies(ScopedAweString(Url), true);
    if (!Answer)
    {
        LogCookieTimeOut();
        return FString();
    }
    const FString Text = TakeAweString(Answer);
    // The answer carries one byte of UTF-8 in each character. The low bytes are gathered and
    // decoded as one text: the characters 0xC3 and 0xA9 become the single letter "é".
    std::string Bytes;
    for (INT Index = 0; Index < Text.Len(); ++Index)
        Bytes += static_cast<char>(Text[Index] & 0xFF);
    TArray<FString> Pieces;
    FString::FromUtf8(Bytes).ParseIntoArray(TEXT(";"), &Pieces);
    // An array, filled from a fresh map for each piece, keeps the cookies in the engine's order
    // and keeps repeated names apart.
    TArray<std::pair<FString, FString>> Cookies;
    for (const FString& Piece : Pieces)
    {
        TMap<FString, FString> One;
        WebBrowserContent::ParseCookies(Piece, One);
        for (const auto& Pair : One)
            Cookies.AddItem({Pair.Key, Pair.Value});
    }
    debugf(DeviceLog, TEXT("[WebBrowser] QvWebDeviceCef::GetUrlCookie()\r\nURL:%s\r\nKey:%s\r\nCookieSize:%d"), *Url, *Name,
           Cookies.Num());
    for (const auto& [CookieName, Value] : Cookies)
    {
        // The first cookie of that name wins. The caller gets an empty string both for a cookie
        // that is missing and for one whose value is empty.
        if (CookieName == Name)
        {
            debugf(DeviceLog, TEXT("[WebBrowser] QvWebDeviceCef::GetUrlCookie() - Found Cookie!!\r\nKey:%s"), *CookieName);
            return Value;
        }
        debugf(DeviceLog, TEXT("[WebBrowser] QvWebDeviceCef::GetUrlCookie() - Read Cookie\r\nKey:%s"), *CookieName);
    }
    return FString();
}

// A cookie of that name and value for the address, for a day. The store makes it from its parts,
// so any text is taken but one that would end the cookie and start attributes or another cookie
// of its own (the caller's text would otherwise change the cookie the page sees), or a name holding
// "=": the store would keep the cookie under the name's text before it, so success would be
// reported for a cookie that can never be read back under its name.
bool QvWebDeviceCef::SetUrlCookie(const FString& Url, const FString& Name, const FString& Value)
{
    // A view is not required: once the engine is started, cookies can be set before the first page
    // is loaded.
    if (!StartedCore() && !View)
        return false;
    if (!IsCookieName(Name) || !IsCookiePart(Value))
    {
        debugf(DeviceWarningLog, TEXT("[WebBrowser] QvWebDeviceCef::SetUrlCookie() - refused a cookie whose name or "
                                      "value holds a semicolon or a control character, or whose name holds "
                                      "\"=\"\r\nURL:%s\r\nKey:%s"),
               *Url, *Name);
        return false;
    }
    if (awe_webcore_set_cookie_fields(ScopedAweString(Url), ScopedAweString(Name), ScopedAweString(Value),
                                      CookieLifeSeconds))
        return true;
    LogCookieTimeOut();
    return false;
}

// Refuses control characters, including tab, CR and LF, as well as DEL and the semicolon. An empty
// text passes, so a cookie may have an empty value.
bool QvWebDeviceCef::IsCookiePart(const FString& Text)
{
    for (INT Index = 0; Index < Text.Len(); ++Index)
    {
        const TCHAR Ch = Text[Index];
        if (Ch < 0x20 || Ch == 0x7F || Ch == ';')
            return false;
    }
    return true;
}

// Stricter than the test for a value: "a=b" may be a value but not a name.
bool QvWebDeviceCef::IsCookieName(const FString& Name)
{
    return IsCookiePart(Name) && Name.InStr(TEXT("=")) == INDEX_NONE;
}

// Empty until a view exists and again after Release; while a first request is parked this is the
// view's address, not the parked one.
FString QvWebDeviceCef::GetLoadedUrl() { return View ? TakeAweString(awe_webview_get_url(View)) : FString(); }
