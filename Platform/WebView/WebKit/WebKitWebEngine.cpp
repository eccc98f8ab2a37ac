// The WebKitGTK engine. Everything runs on the thread that started the core: WebKit's signals
// arrive while its GLib main context is stepped (by the core's update, or by a bounded wait), are
// queued, and reach the view callbacks only from inside the update. Pages are untrusted: no
// plugins, no file access, no windows of their own, no downloads or permissions, and their own
// navigations go only to http, https and the image scheme. Input reaches a page as GTK's own key
// and pointer events (WebKitInput.h), compositions through the view's input method
// (WebKitImeContext.h), and a drop-down's options open as a popup of the view (WebKitOptionPopup.h).
#include "WebKitWebEngine.h"

#include "WebKitImeContext.h"
#include "WebKitInput.h"
#include "WebKitOptionPopup.h"

#include <gtk/gtk.h>
#include <libsoup/soup.h>
#include <webkit2/webkit2.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace
{
// The name under which pages post their calls and events to the client.
constexpr const char* BridgeHandler = "pandrelBridge";
// The most a page call may carry: arguments, and characters of text over all of them. Kept for an
// obvious fault: a page is outside input, and an array whose length is set without elements (or a
// vast text) would otherwise stall the frame reading it and exhaust memory.
constexpr int MaxBridgeArguments = 16;
// Applied twice: the script built by RebuildBridge cuts an oversized call before posting it, and
// ReadBridgeArguments counts again on this side. Both use these constants and must stay in step.
constexpr int MaxBridgeArgumentChars = 65536;
// How often a loaded page is captured again for its animations, in milliseconds.
constexpr int RecaptureMs = 100;
// Iterations of the main context one update runs at most, so that a busy page cannot stall a frame.
constexpr int MaxIterationsPerUpdate = 200;

// Null becomes an empty string, so results of WebKit getters that may be null can be passed in
// directly.
FString FromUtf8(const char* Text) { return Text ? FString::FromUtf8(Text) : FString(); }

// Steps the default main context until Done holds or TimeoutMs pass; false on time-out.
// Blocks in the main context's poll between events (no busy wait).
bool PumpUntil(const std::function<bool()>& Done, int TimeoutMs)
{
    using Clock = std::chrono::steady_clock;
    // A negative timeout counts as zero. Done is still tested once before the clock, so a
    // condition that already holds succeeds even then.
    const Clock::time_point Deadline = Clock::now() + std::chrono::milliseconds(std::max(TimeoutMs, 0));
    GMainContext* Context = g_main_context_default();
    while (!Done())
    {
        const auto Left = std::chrono::duration_cast<std::chrono::milliseconds>(Deadline - Clock::now()).count();
        if (Left <= 0)
            return false;
        // The timer bounds the blocking iteration below: without it, a context with no events
        // would block past the deadline. With 120 ms left it wakes after 50 ms at the latest, with
        // 20 ms left after 20.
        GSource* Wake = g_timeout_source_new(static_cast<guint>(std::min<long long>(Left, 50)));
        g_source_set_callback(Wake, [](gpointer) -> gboolean { return G_SOURCE_REMOVE; }, nullptr, nullptr);
        g_source_attach(Wake, Context);
        g_main_context_iteration(Context, TRUE);
        // The timer may have fired and been removed already. The reference taken at creation keeps
        // the source valid for this call, and the unref after it drops that reference.
        g_source_destroy(Wake);
        g_source_unref(Wake);
    }
    return true;
}

// A JSON string literal of Text, for scripts the client writes.
std::string JsonString(const FString& Text)
{
    std::string Result = "\"";
    for (const char Ch : Text.ToUtf8())
    {
        // Quotes, backslashes and line ends would break the literal. '<' is written as an escape
        // too, which a script reads as the same character.
        switch (Ch)
        {
        case '"': Result += "\\\""; break;
        case '\\': Result += "\\\\"; break;
        case '\n': Result += "\\n"; break;
        case '\r': Result += "\\r"; break;
        case '<': Result += "\\u003c"; break;
        default:
            // The cast matters where char is signed: a UTF-8 byte such as 0xE9 would be -23 there
            // and pass for a control character. As 233 it is copied unchanged.
            if (static_cast<unsigned char>(Ch) < 0x20)
            {
                char Escape[8];
                std::snprintf(Escape, sizeof(Escape), "\\u%04x", Ch);
                Result += Escape;
            }
            else
            {
                Result += Ch;
            }
        }
    }
    return Result + "\"";
}

// Null, undefined and a null pointer give a default value. An array or object gives only its type;
// its elements and properties are not copied.
awe_jsvalue ToValue(JSCValue* Value)
{
    if (!Value)
        return awe_jsvalue();
    if (jsc_value_is_boolean(Value))
        return awe_jsvalue::MakeBoolean(jsc_value_to_boolean(Value));
    if (jsc_value_is_number(Value))
    {
        // JavaScript has one number type, so the kind is chosen by value: 3.0 becomes the integer
        // 3, while 2.5, 2147483648 and NaN stay doubles. The range test must precede the cast,
        // which is undefined for values an int cannot hold.
        const double Number = jsc_value_to_double(Value);
        if (std::isfinite(Number) && std::floor(Number) == Number && Number >= std::numeric_limits<int>::min() &&
            Number <= std::numeric_limits<int>::max())
            return awe_jsvalue::MakeInteger(static_cast<int>(Number));
        return awe_jsvalue::MakeDouble(Number);
    }
    if (jsc_value_is_string(Value))
    {
        char* Text = jsc_value_to_string(Value);
        awe_jsvalue Result = awe_jsvalue::MakeString(FromUtf8(Text));
        g_free(Text);
        return Result;
    }
    awe_jsvalue Result;
    // Arrays are tested first because a JavaScript array is an object as well.
    if (jsc_value_is_array(Value))
        Result.Type = JSVALUE_TYPE_ARRAY;
    else if (jsc_value_is_object(Value))
        Result.Type = JSVALUE_TYPE_OBJECT;
    return Result;
}

// The network error code of a failed load, as the library's callers know them.
int NetworkErrorCode(const GError* Error)
{
    if (!Error)
        return -2;
    // Error codes mean something only within their domain, so the domain is compared before the
    // code. Errors matched by no case share the general -2.
    if (Error->domain == WEBKIT_NETWORK_ERROR)
    {
        switch (Error->code)
        {
        case WEBKIT_NETWORK_ERROR_CANCELLED: return -3;
        case WEBKIT_NETWORK_ERROR_FILE_DOES_NOT_EXIST: return -6;
        case WEBKIT_NETWORK_ERROR_UNKNOWN_PROTOCOL: return -302;
        default: return -2;
        }
    }
    // A load stopped by a policy decision counts as cancelled, with the same -3; OnLoadFailed logs
    // no warning for that code.
    if (Error->domain == WEBKIT_POLICY_ERROR)
        return -3;
    if (Error->domain == G_RESOLVER_ERROR)
        return -105;
    if (g_error_matches(Error, G_IO_ERROR, G_IO_ERROR_CONNECTION_REFUSED))
        return -102;
    if (g_error_matches(Error, G_IO_ERROR, G_IO_ERROR_TIMED_OUT))
        return -7;
    return -2;
}

// The caller owns the returned value and must unref it.
JSCValue* Property(JSCValue* Object, const char* Name) { return jsc_value_object_get_property(Object, Name); }

// A property that is missing or not a string gives an empty string; no conversion is tried, so a
// number posted as a name does not turn into text.
FString StringProperty(JSCValue* Object, const char* Name)
{
    JSCValue* Value = Property(Object, Name);
    FString Result;
    if (Value && jsc_value_is_string(Value))
    {
        char* Text = jsc_value_to_string(Value);
        Result = FromUtf8(Text);
        g_free(Text);
    }
    if (Value)
        g_object_unref(Value);
    return Result;
}

// The arguments of a page call, read only while they stay within the caps: false, with nothing
// read past the cap, for a call with too many arguments or too much text.
bool ReadBridgeArguments(JSCValue* Args, awe_jsarray& Arguments)
{
    // A call without an argument array is accepted as one without arguments.
    if (!Args || !jsc_value_is_array(Args))
        return true;
    JSCValue* Length = Property(Args, "length");
    const double Count = Length ? jsc_value_to_double(Length) : 0.0;
    if (Length)
        g_object_unref(Length);
    // Written as a negated range so that NaN, for which each comparison is false, is refused too.
    // The test comes before any element is read: a length of 17 or of four billion costs the same.
    if (!(Count >= 0.0 && Count <= MaxBridgeArguments))
        return false;
    INT Chars = 0;
    for (int Index = 0; Index < static_cast<int>(Count); ++Index)
    {
        JSCValue* Element = jsc_value_object_get_property_at_index(Args, static_cast<guint>(Index));
        Arguments.Values.AddItem(ToValue(Element));
        if (Element)
            g_object_unref(Element);
        // The text is totalled over the arguments, and reading stops at the first one that passes
        // the cap. Arguments may be partly filled by then, so a caller that gets false must
        // discard it.
        Chars += Arguments.Values.Last().String.Len();
        if (Chars > MaxBridgeArgumentChars)
            return false;
    }
    return true;
}

// A completion flag that an answer arriving after its wait gave up can still set.
struct FDone
{
    // The asynchronous call carries a shared_ptr of its own on the heap. The flag therefore
    // outlives a waiting function that has timed out and returned.
    static gpointer Make(const std::shared_ptr<bool>& Flag) { return new std::shared_ptr<bool>(Flag); }
    static void Set(gpointer Data)
    {
        // Takes over the heap copy that Make created and frees it, so Set must run exactly once
        // for each Make.
        std::unique_ptr<std::shared_ptr<bool>> Held(static_cast<std::shared_ptr<bool>*>(Data));
        **Held = true;
    }
};

// GTK is initialised at most once in the process; engines started later reuse the first result.
bool GGtkTried = false;
bool GGtkReady = false;

class FWebKitEngine;

// One page in an offscreen GTK window. Client calls act on the widget or are noted for later;
// WebKit's signals fill the Events queue; Update then starts the loads, asks for a snapshot when
// due and delivers the queue. Snapshots end up in Buffer, which Render hands out. Asynchronous
// answers reach the view through Alive, because they may come after it is destroyed.
class FWebKitView : public awe_webview
{
public:
    FWebKitView(FWebKitEngine* InEngine, WebKitWebContext* Context, const FWebCoreSettings& Settings, int InWidth,
                int InHeight);
    ~FWebKitView() override;

    // Only noted here. The load starts in the next Update, so until then GetURL still gives the
    // page shown before.
    void LoadURL(const FString& Url) override { PendingLoads.push_back(Url); }
    FString GetURL() const override { return FromUtf8(webkit_web_view_get_uri(WebView)); }
    void ExecuteJavaScript(const FString& Script) override;
    awe_jsvalue ExecuteJavaScriptWithResult(const FString& Script, int TimeoutMs, bool& bTimedOut) override;
    void CreateObject(const FString& ObjectName) override;
    void SetObjectCallback(const FString& ObjectName, const FString& CallbackName) override;
    void Resize(int InWidth, int InHeight) override;
    void Focus() override;
    void Unfocus() override;
    // Nothing to switch: the input method is attached to the WebView for the whole life of the
    // view.
    void ActivateIME(bool) override {}
    void SetTransparent(bool bTransparent) override;
    bool IsDirty() const override { return bDirty; }
    const awe_renderbuffer* Render() override;
    void InjectMouseMove(int X, int Y) override;
    void InjectMouseDown(awe_mousebutton Button) override;
    void InjectMouseUp(awe_mousebutton Button) override;
    void InjectMouseWheel(int Vertical, int Horizontal) override;
    void InjectKeyboardEventWin(UINT Message, PTRINT WParam, PTRINT LParam) override
    {
        InjectKeyEvent(awe_key_event_from_win(Message, WParam, LParam));
    }
    void SetIMEComposition(const FString& Text, int CursorPos, int, int) override;
    void ConfirmIMEComposition(const FString& Text) override;
    void CancelIMEComposition() override;
    void InjectKeyEvent(const awe_key_event& Event) override;
    void InjectMouseEvent(const awe_mouse_event& Event) override;
    bool IsPopupDirty() const override { return Popup->IsDirty(); }
    const awe_renderbuffer* RenderPopup() override { return Popup->Render(); }
    void Invalidate(bool bPopup) override;

    // The engine goes before the view (the core shut down): the view stays inert.
    void DetachEngine() { Engine = nullptr; }

    // The core's update: starts the loads asked for, captures the page when due, and delivers the
    // queued callbacks.
    void Update();

private:
    // Shared by the view and, through weak pointers, by its asynchronous callbacks. View is set to
    // null at the start of the destructor, so a callback must check both the lock and the pointer.
    struct FAlive
    {
        FWebKitView* View;
    };

    // Queued functions may capture the view as a plain pointer: the queue belongs to the view, and
    // Update stops delivering once the view is gone.
    void Queue(std::function<void()> Event) { Events.push_back(std::move(Event)); }
    void StartLoad(const FString& Url);
    void SendWithSoup(const awe_resource_request& Request);
    void RebuildBridge();
    void RequestCapture();
    // An event of the library's pointer calls: at the pointer's place, with the keys and buttons held now.
    awe_mouse_event PointerCallEvent(awe_mouse_event_type Type) const;

    static gboolean OnDecidePolicy(WebKitWebView*, WebKitPolicyDecision* Decision, WebKitPolicyDecisionType Type,
                                   gpointer Self);
    static void OnLoadChanged(WebKitWebView*, WebKitLoadEvent Event, gpointer Self);
    static gboolean OnLoadFailed(WebKitWebView*, WebKitLoadEvent, gchar*, GError*, gpointer);
    static void OnTitle(GObject*, GParamSpec*, gpointer Self);
    static void OnResourceStarted(WebKitWebView*, WebKitWebResource* Resource, WebKitURIRequest*, gpointer Self);
    static void OnResourceFinished(WebKitWebResource* Resource, gpointer Self);
    static void OnMouseTarget(WebKitWebView*, WebKitHitTestResult* Hit, guint, gpointer Self);
    static void OnCrashed(WebKitWebView*, WebKitWebProcessTerminationReason, gpointer Self);
    static gboolean OnFileChooser(WebKitWebView*, WebKitFileChooserRequest* Request, gpointer Self);
    static gboolean OnPermission(WebKitWebView*, WebKitPermissionRequest* Request, gpointer);
    static gboolean OnShowOptionMenu(WebKitWebView*, WebKitOptionMenu* Menu, GdkEvent*, GdkRectangle* Anchor, gpointer Self);
    static void OnBridgeMessage(WebKitUserContentManager*, WebKitJavascriptResult* Result, gpointer Self);

    // Null once DetachEngine was called; test it before each use.
    FWebKitEngine* Engine;
    std::shared_ptr<FAlive> Alive;
    GtkWidget* Window = nullptr;
    WebKitWebView* WebView = nullptr;
    WebKitUserContentManager* Content = nullptr;
    SoupSession* Soup = nullptr;
    // Shared by the view's scripts, snapshots and libsoup requests, so that the destructor ends
    // them with a single call.
    GCancellable* Cancel = nullptr;
    WebKitInputMethodContext* Ime = nullptr;
    std::unique_ptr<FWebKitInput> Input;
    std::unique_ptr<FWebKitOptionPopup> Popup;
    // The size as the client gave it, possibly zero or negative. The widget gets at least 1, and
    // no capture is asked for while either side is not positive.
    int Width;
    int Height;
    std::vector<FString> PendingLoads;
    std::vector<std::function<void()>> Events;
    // Loads the client started whose own start WebKit reports again (begin navigation went out already).
    int ClientStarts = 0;
    // The one page object that can be bound; CreateObject replaces it together with its member
    // list.
    FString ObjectName;
    TArray<FString> Members;
    // Known only to the bridge script of the view's top frame: a message without it was posted by
    // something else (another frame posting to the handler directly) and is dropped.
    std::string BridgeKey;
    // True from a load's finish to the next start. It allows the repeated captures and tells
    // RebuildBridge that a shown page needs new members added by hand.
    bool bLoaded = false;
    // Set when a capture brings other pixels than Buffer holds, cleared by Render.
    bool bDirty = false;
    // Set by whatever may change the page's look. It may be set again during a capture, which then
    // leads to one more.
    bool bCaptureDue = false;
    // True while a snapshot is outstanding, so that at most one runs at a time.
    bool bCapturing = false;
    std::chrono::steady_clock::time_point LastCapture;
    awe_renderbuffer Buffer;
    // Render returns null until a capture with a non-empty size has arrived.
    bool bHasBuffer = false;
};

// Owns the WebKit context that the views share, and steps the GLib main context for them. Start
// creates the context, CreateView needs it, Shutdown drops it. Views is a list of plain pointers:
// a view removes itself through Forget when destroyed. The cookie calls look synchronous but wait,
// with a limit, on WebKit's asynchronous store.
class FWebKitEngine : public FWebEngine
{
public:
    ~FWebKitEngine() override
    {
        // Views closed and still waiting go with the engine.
        const std::vector<FWebKitView*> Remaining = Views;
        // The walk goes over a copy, because a view destroyed here calls Forget and changes Views.
        for (FWebKitView* View : Remaining)
            awe_webview::ReapIfClosed(View);
        // Views that remain belong to their holders. Without this their destructors would call
        // Forget on an engine that no longer exists.
        for (FWebKitView* View : Views)
            View->DetachEngine();
        Shutdown();
    }

    bool Start(const FWebCoreSettings& InSettings) override
    {
        if (!GGtkTried)
        {
            // Set before the attempt, so a failure for want of a display is remembered and not
            // tried again.
            GGtkTried = true;
            GGtkReady = gtk_init_check(nullptr, nullptr);
        }
        if (!GGtkReady)
        {
            appWebWarning(TEXT("Web core: WebKitGTK cannot start: no display (DISPLAY is \"%s\")"),
                   *FromUtf8(g_getenv("DISPLAY")));
            return false;
        }
        // Kept as a copy, which each later CreateView passes to the new view.
        Settings = InSettings;
        // Cookies and cache stay in memory: the client names no folder for them.
        Context = webkit_web_context_new_ephemeral();
        webkit_web_context_set_cache_model(Context, WEBKIT_CACHE_MODEL_DOCUMENT_VIEWER);
        // Registered on the context, so it serves the pages of each view created from it.
        webkit_web_context_register_uri_scheme(Context, WebImageScheme, &FWebKitEngine::OnImageRequest, nullptr, nullptr);
        g_signal_connect(Context, "download-started", G_CALLBACK(&FWebKitEngine::OnDownload), this);
        return true;
    }

    void Update() override
    {
        GMainContext* MainContext = g_main_context_default();
        // The iterations do not block (FALSE), so an idle context costs one check. Past 200 the
        // remaining events wait for the next update.
        for (int Iteration = 0; Iteration < MaxIterationsPerUpdate && g_main_context_pending(MainContext); ++Iteration)
            g_main_context_iteration(MainContext, FALSE);
        // A view may be destroyed by a callback: walk a copy and skip those gone.
        const std::vector<FWebKitView*> Updating = Views;
        for (FWebKitView* View : Updating)
        {
            // The membership test must come first: it compares only the pointer, while
            // ReapIfClosed needs a view that still exists.
            if (std::find(Views.begin(), Views.end(), View) != Views.end() && !awe_webview::ReapIfClosed(View))
                View->Update();
        }
    }

    void Shutdown() override
    {
        // May be called more than once: the destructor calls it again after an explicit shutdown.
        // Afterwards CreateView returns null and the cookie calls return at once.
        if (!Context)
            return;
        g_signal_handlers_disconnect_by_data(Context, this);
        g_object_unref(Context);
        Context = nullptr;
    }

    void ClearCache() override
    {
        // Started and not waited for, as no callback is given. The time span of 0 means data of
        // any age.
        if (Context)
            webkit_website_data_manager_clear(webkit_web_context_get_website_data_manager(Context),
                                              static_cast<WebKitWebsiteDataTypes>(WEBKIT_WEBSITE_DATA_MEMORY_CACHE |
                                                                                  WEBKIT_WEBSITE_DATA_DISK_CACHE),
                                              0, nullptr, nullptr, nullptr);
    }

    void ClearCookies() override
    {
        if (!Context)
            return;
        // The flag is shared with the completion, which may run after this function has given up
        // waiting.
        const auto bDone = std::make_shared<bool>(false);
        webkit_website_data_manager_clear(
            webkit_web_context_get_website_data_manager(Context), WEBKIT_WEBSITE_DATA_COOKIES, 0, nullptr,
            [](GObject* Manager, GAsyncResult* Result, gpointer Done) {
                webkit_website_data_manager_clear_finish(WEBKIT_WEBSITE_DATA_MANAGER(Manager), Result, nullptr);
                FDone::Set(Done);
            },
            FDone::Make(bDone));
        // Blocks the calling thread, but keeps stepping the main context, without which the answer
        // could not arrive.
        if (!PumpUntil([&] { return *bDone; }, CookieWaitMs))
            appWebWarning(TEXT("Web core: clearing the cookies took more than %d ms"), CookieWaitMs);
    }

    bool GetCookies(const FString& Url, bool bExcludeHttpOnly, FString& OutCookies) override
    {
        OutCookies.Empty();
        // Without a context there are no cookies: that is an empty success, whereas false means
        // the wait ran out.
        if (!Context)
            return true;
        struct FAnswer
        {
            bool bDone = false;
            GList* Cookies = nullptr;
        };
        // The answer may come after the wait gave up: it owns itself then.
        auto* Answer = new std::shared_ptr<FAnswer>(std::make_shared<FAnswer>());
        // Two owners from here on: the heap copy travels with the callback, this one stays with
        // the wait. When the wait times out this one goes, leaving the callback as the sole owner.
        std::shared_ptr<FAnswer> Waiting = *Answer;
        webkit_cookie_manager_get_cookies(
            CookieManager(), Url.ToUtf8().c_str(), nullptr,
            [](GObject* Manager, GAsyncResult* Result, gpointer Data) {
                auto* Held = static_cast<std::shared_ptr<FAnswer>*>(Data);
                (*Held)->Cookies = webkit_cookie_manager_get_cookies_finish(WEBKIT_COOKIE_MANAGER(Manager), Result, nullptr);
                (*Held)->bDone = true;
                // A use count of 1 means the waiting side has left and nobody will read the list,
                // so it is freed here. Otherwise the waiting side frees it below.
                if (Held->use_count() == 1)
                    g_list_free_full((*Held)->Cookies, reinterpret_cast<GDestroyNotify>(soup_cookie_free));
                delete Held;
            },
            Answer);
        if (!PumpUntil([&] { return Waiting->bDone; }, CookieWaitMs))
        {
            appWebWarning(TEXT("Web core: the cookies of %s did not come within %d ms"), *Url, CookieWaitMs);
            return false;
        }
        for (GList* Item = Waiting->Cookies; Item; Item = Item->next)
        {
            auto* Cookie = static_cast<SoupCookie*>(Item->data);
            // With the flag set, only cookies that a page's script could read are listed.
            if (bExcludeHttpOnly && soup_cookie_get_http_only(Cookie))
                continue;
            // Builds the form of a Cookie header: a=1 and b=2 become "a=1; b=2".
            if (!OutCookies.IsEmpty())
                OutCookies += u"; ";
            OutCookies += FromUtf8(soup_cookie_get_name(Cookie));
            OutCookies += u'=';
            OutCookies += FromUtf8(soup_cookie_get_value(Cookie));
        }
        g_list_free_full(Waiting->Cookies, reinterpret_cast<GDestroyNotify>(soup_cookie_free));
        Waiting->Cookies = nullptr;
        return true;
    }

    bool SetCookie(const FString& Url, const FString& CookieText, bool bHttpOnly, bool bSessionOnly) override
    {
        if (!Context)
            return false;
        // The address is the cookie's origin: parsing takes the domain and path from it when the
        // text names none. An address or text that cannot be parsed leaves Cookie null.
        GUri* Address = g_uri_parse(Url.ToUtf8().c_str(), G_URI_FLAGS_NONE, nullptr);
        SoupCookie* Cookie = Address ? soup_cookie_parse(CookieText.ToUtf8().c_str(), Address) : nullptr;
        if (Address)
            g_uri_unref(Address);
        if (!Cookie)
        {
            appWebWarning(TEXT("Web core: the cookie \"%s\" for %s is not valid"), *CookieText, *Url);
            return false;
        }
        // The argument replaces whatever the text said about HttpOnly, so a caller that wants to
        // keep the text's own flag must pass it in.
        soup_cookie_set_http_only(Cookie, bHttpOnly);
        // A maximum age of -1 makes libsoup treat it as a session cookie, dropping any expiry the
        // text gave.
        if (bSessionOnly)
            soup_cookie_set_max_age(Cookie, -1);
        return AddCookie(Url, Cookie);
    }

    bool SetCookieFields(const FString& Url, const FString& Name, const FString& Value, int MaxAgeSeconds) override
    {
        if (!Context)
            return false;
        GUri* Address = g_uri_parse(Url.ToUtf8().c_str(), G_URI_FLAGS_NONE, nullptr);
        const char* Host = Address ? g_uri_get_host(Address) : nullptr;
        // An address such as "about:blank" parses but has no host, and a cookie cannot be stored
        // without a domain.
        if (!Host || !*Host)
        {
            if (Address)
                g_uri_unref(Address);
            appWebWarning(TEXT("Web core: no cookie can be set for %s, which names no host"), *Url);
            return false;
        }
        const std::string Path = DefaultCookiePath(g_uri_get_path(Address));
        SoupCookie* Cookie =
            soup_cookie_new(Name.ToUtf8().c_str(), Value.ToUtf8().c_str(), Host, Path.c_str(), MaxAgeSeconds);
        // Host points into Address, so the address may be released only after soup_cookie_new has
        // copied the host.
        g_uri_unref(Address);
        return AddCookie(Url, Cookie);
    }

    // The directory of a request path, where a cookie without a Path attribute belongs.
    static std::string DefaultCookiePath(const char* RequestPath)
    {
        // "/shop/cart" has its last slash at 5 and gives "/shop"; "/cart" has it at 0 and gives
        // "/", as do an empty path and one that does not start with a slash.
        const std::string Path = RequestPath ? RequestPath : "";
        const size_t Last = Path.rfind('/');
        if (Path.empty() || Path[0] != '/' || Last == 0 || Last == std::string::npos)
            return "/";
        return Path.substr(0, Last);
    }

    // Hands the cookie to the store (and frees it); true once the store took it within the wait.
    bool AddCookie(const FString& Url, SoupCookie* Cookie)
    {
        struct FAdded
        {
            bool bDone = false;
            bool bAdded = false;
        };
        // The answer may come after the wait gave up: it owns itself then.
        auto* Answer = new std::shared_ptr<FAdded>(std::make_shared<FAdded>());
        // The callback holds the heap copy and this function its own, so either side may finish
        // first.
        const std::shared_ptr<FAdded> Waiting = *Answer;
        webkit_cookie_manager_add_cookie(
            CookieManager(), Cookie, nullptr,
            [](GObject* Manager, GAsyncResult* Result, gpointer Data) {
                std::unique_ptr<std::shared_ptr<FAdded>> Held(static_cast<std::shared_ptr<FAdded>*>(Data));
                (*Held)->bAdded = webkit_cookie_manager_add_cookie_finish(WEBKIT_COOKIE_MANAGER(Manager), Result, nullptr);
                (*Held)->bDone = true;
            },
            Answer);
        // The store does not take the cookie over, so it is freed here whatever the wait below
        // brings. A caller must not use the cookie after AddCookie.
        soup_cookie_free(Cookie);
        if (!PumpUntil([&] { return Waiting->bDone; }, CookieWaitMs))
        {
            appWebWarning(TEXT("Web core: setting a cookie for %s took more than %d ms"), *Url, CookieWaitMs);
            return false;
        }
        // Tells a refusal by the store from a time-out; the caller gets false for both.
        if (!Waiting->bAdded)
            appWebWarning(TEXT("Web core: the cookie store refused a cookie for %s"), *Url);
        return Waiting->bAdded;
    }

    // Null before Start and after Shutdown. The view takes what it needs from Settings in its
    // constructor and is then entered in Views, so that updates reach it.
    awe_webview* CreateView(int Width, int Height) override
    {
        if (!Context)
            return nullptr;
        auto* View = new FWebKitView(this, Context, Settings, Width, Height);
        Views.push_back(View);
        return View;
    }

    // Called from the view's destructor; a view not in the list changes nothing.
    void Forget(FWebKitView* View) { Views.erase(std::remove(Views.begin(), Views.end(), View), Views.end()); }

    // Context must not be null; the cookie methods check it before they come here.
    WebKitCookieManager* CookieManager() const
    {
        return webkit_website_data_manager_get_cookie_manager(webkit_web_context_get_website_data_manager(Context));
    }

    const FWebCoreSettings& GetSettings() const { return Settings; }

    // The longest one cookie call may hold up its caller, in milliseconds. Setting several cookies
    // in a row can add up several such waits.
    static constexpr int CookieWaitMs = 1000;

private:
    // "img://Name": the image the provider gives for the texture Name.
    static void OnImageRequest(WebKitURISchemeRequest* Request, gpointer)
    {
        const char* Uri = webkit_uri_scheme_request_get_uri(Request);
        std::string Name = Uri ? Uri : "";
        const std::string Prefix = std::string(WebImageScheme) + "://";
        if (Name.compare(0, Prefix.size(), Prefix) == 0)
            Name.erase(0, Prefix.size());
        while (!Name.empty() && Name.back() == '/')
            Name.pop_back();
        // Returns null for an invalid escape; the name is then empty, and the provider decides
        // what to do with it.
        char* Unescaped = g_uri_unescape_string(Name.c_str(), nullptr);
        const FString Texture = FromUtf8(Unescaped ? Unescaped : "");
        g_free(Unescaped);
        std::vector<BYTE> Bytes;
        FString Mime;
        if (!appProvideWebImage(Texture, Bytes, Mime))
        {
            GError* Error = g_error_new(G_IO_ERROR, G_IO_ERROR_NOT_FOUND, "no image %s", Name.c_str());
            // The request must be finished on this path as well, or the page would go on waiting
            // for the image.
            webkit_uri_scheme_request_finish_error(Request, Error);
            g_error_free(Error);
            return;
        }
        // g_bytes_new copies the data, because WebKit may read the stream after Bytes has gone out
        // of scope.
        GBytes* Data = g_bytes_new(Bytes.data(), Bytes.size());
        GInputStream* Stream = g_memory_input_stream_new_from_bytes(Data);
        webkit_uri_scheme_request_finish(Request, Stream, static_cast<gint64>(Bytes.size()), Mime.ToUtf8().c_str());
        g_object_unref(Stream);
        g_bytes_unref(Data);
    }

    // Pages never save files: every download is cancelled and reported to the view's client.
    static void OnDownload(WebKitWebContext*, WebKitDownload* Download, gpointer)
    {
        WebKitURIRequest* Request = webkit_download_get_request(Download);
        appWebWarning(TEXT("Web view: download of %s refused"),
               *FromUtf8(Request ? webkit_uri_request_get_uri(Request) : ""));
        webkit_download_cancel(Download);
    }

    FWebCoreSettings Settings;
    WebKitWebContext* Context = nullptr;
    std::vector<FWebKitView*> Views;
};

FWebKitView::FWebKitView(FWebKitEngine* InEngine, WebKitWebContext* Context, const FWebCoreSettings& Settings,
                         int InWidth, int InHeight)
    : Engine(InEngine), Alive(std::make_shared<FAlive>(FAlive{this})), Width(InWidth), Height(InHeight)
{
    // Created before anything asynchronous can start, as each such call of the view passes it
    // along.
    Cancel = g_cancellable_new();
    WebKitSettings* PageSettings = webkit_settings_new();
    webkit_settings_set_enable_javascript(PageSettings, Settings.bEnableJavaScript);
    webkit_settings_set_javascript_can_open_windows_automatically(PageSettings, FALSE);
    webkit_settings_set_allow_file_access_from_file_urls(PageSettings, FALSE);
    webkit_settings_set_allow_universal_access_from_file_urls(PageSettings, FALSE);
    webkit_settings_set_enable_developer_extras(PageSettings, FALSE);
    webkit_settings_set_hardware_acceleration_policy(PageSettings, WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
    if (!Settings.UserAgent.IsEmpty())
        webkit_settings_set_user_agent(PageSettings, Settings.UserAgent.ToUtf8().c_str());
    if (!Settings.DefaultCharset.IsEmpty())
        webkit_settings_set_default_charset(PageSettings, Settings.DefaultCharset.ToUtf8().c_str());
    Content = webkit_user_content_manager_new();
    // The signal is connected before the handler is registered, so that no message can arrive with
    // nobody listening.
    g_signal_connect(Content, (std::string("script-message-received::") + BridgeHandler).c_str(),
                     G_CALLBACK(&FWebKitView::OnBridgeMessage), this);
    webkit_user_content_manager_register_script_message_handler(Content, BridgeHandler);
    WebView = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", Context, "settings", PageSettings,
                                           "user-content-manager", Content, nullptr));
    g_object_unref(PageSettings);
    // A new widget has a floating reference. Sinking it gives the view a reference of its own, so
    // the WebView outlives the destruction of its window until the destructor lets it go.
    g_object_ref_sink(WebView);
    Window = gtk_offscreen_window_new();
    // At least 1 in both directions: GTK reads -1 as no size request at all.
    gtk_widget_set_size_request(GTK_WIDGET(WebView), std::max(Width, 1), std::max(Height, 1));
    gtk_container_add(GTK_CONTAINER(Window), GTK_WIDGET(WebView));
    // The widget has to be shown, even in an offscreen window, to be laid out and painted.
    gtk_widget_show_all(Window);
    g_signal_connect(WebView, "decide-policy", G_CALLBACK(&FWebKitView::OnDecidePolicy), this);
    g_signal_connect(WebView, "load-changed", G_CALLBACK(&FWebKitView::OnLoadChanged), this);
    g_signal_connect(WebView, "load-failed", G_CALLBACK(&FWebKitView::OnLoadFailed), this);
    g_signal_connect(WebView, "notify::title", G_CALLBACK(&FWebKitView::OnTitle), this);
    g_signal_connect(WebView, "resource-load-started", G_CALLBACK(&FWebKitView::OnResourceStarted), this);
    g_signal_connect(WebView, "mouse-target-changed", G_CALLBACK(&FWebKitView::OnMouseTarget), this);
    g_signal_connect(WebView, "web-process-terminated", G_CALLBACK(&FWebKitView::OnCrashed), this);
    g_signal_connect(WebView, "run-file-chooser", G_CALLBACK(&FWebKitView::OnFileChooser), this);
    g_signal_connect(WebView, "permission-request", G_CALLBACK(&FWebKitView::OnPermission), this);
    g_signal_connect(WebView, "show-option-menu", G_CALLBACK(&FWebKitView::OnShowOptionMenu), this);
    Input = std::make_unique<FWebKitInput>(GTK_WIDGET(WebView));
    const std::weak_ptr<FAlive> Watch = Alive;
    // These callbacks only queue, so the client is not called in the middle of a WebKit signal.
    // They hold a plain this, which works because the destructor resets the popup first and the
    // popup reports nothing while it is being destroyed.
    Popup = std::make_unique<FWebKitOptionPopup>(
        [this](const awe_rect& Rect) {
            Queue([this, Rect] {
                // The client hears that the popup is shown before it hears its place and size.
                FirePopupShow(true);
                FirePopupSize(Rect);
            });
        },
        [this](const awe_rect& Rect) { Queue([this, Rect] { FirePopupSize(Rect); }); },
        [this] {
            // Picking an option changes the drop-down on the page, so a fresh picture is needed.
            bCaptureDue = true;
            Queue([this] { FirePopupShow(false); });
        });
    // The caret's place goes to the client as the input method's report.
    Ime = appNewWebKitImeContext([Watch](int X, int Y, int CaretWidth, int CaretHeight) {
        const std::shared_ptr<FAlive> Still = Watch.lock();
        // The input method is reference-counted and the WebView holds it too, so it may outlive
        // the view. Hence the weak pointer here in place of this.
        if (FWebKitView* Self = Still ? Still->View : nullptr)
            Self->Queue([Self, X, Y, CaretWidth, CaretHeight] {
                Self->FireUpdateIME(AWE_IME_UPDATE, awe_rect{X, Y, CaretWidth, CaretHeight});
            });
    });
    webkit_web_view_set_input_method_context(WebView, Ime);
    // A new random key for each view. It must exist before RebuildBridge runs, which writes it
    // into the script.
    char* Key = g_uuid_string_random();
    BridgeKey = Key;
    g_free(Key);
    // Used only for the requests that SendWithSoup sends; their cookies are carried to and from
    // WebKit's store by hand.
    Soup = soup_session_new();
    if (!Settings.UserAgent.IsEmpty())
        soup_session_set_user_agent(Soup, Settings.UserAgent.ToUtf8().c_str());
    // Installed even though no object is bound yet, so the focus and DOM-ready reports work
    // without one.
    RebuildBridge();
}

FWebKitView::~FWebKitView()
{
    // First of all, since the steps below may run callbacks: from here on they find no view and
    // leave it alone.
    Alive->View = nullptr;
    if (Engine)
        Engine->Forget(this);
    // Goes while the WebView still exists, because it may have to close a menu that belongs to it.
    Popup.reset();
    // The outstanding calls still complete later, with an error; each frees its own data then.
    g_cancellable_cancel(Cancel);
    // Disconnected before the window is destroyed, so that signals sent during the teardown do not
    // reach this object.
    g_signal_handlers_disconnect_by_data(WebView, this);
    g_signal_handlers_disconnect_by_data(Content, this);
    gtk_widget_destroy(Window);
    g_object_unref(WebView);
    g_object_unref(Content);
    g_object_unref(Soup);
    g_object_unref(Cancel);
    g_object_unref(Ime);
}

void FWebKitView::Update()
{
    // Swapped out first: a LoadURL made from a callback during the loop goes into the emptied list
    // and is started by the next update.
    std::vector<FString> Loads;
    Loads.swap(PendingLoads);
    for (const FString& Url : Loads)
        StartLoad(Url);
    const auto Now = std::chrono::steady_clock::now();
    // With an update every 16 ms, a capture asked for at 0 is followed by one at 112 ms, the first
    // update at or past 100. A page still loading is captured only when something else makes it
    // due.
    if (bLoaded && Now - LastCapture >= std::chrono::milliseconds(RecaptureMs))
        bCaptureDue = true;
    // While a capture runs, bCaptureDue stays set and is honoured by a later update.
    if (bCaptureDue && !bCapturing && Width > 0 && Height > 0)
        RequestCapture();
    std::vector<std::function<void()>> Delivering;
    // Swapped out like the loads: what a callback queues is delivered by the next update, so
    // delivery cannot go on without end.
    Delivering.swap(Events);
    const std::weak_ptr<FAlive> Watch = Alive;
    for (const std::function<void()>& Event : Delivering)
    {
        // A callback may destroy the view: stop delivering then.
        const std::shared_ptr<FAlive> Still = Watch.lock();
        if (!Still || !Still->View)
            return;
        Event();
    }
}

// A load the client asked for: the request hook may reshape it; a plain GET goes to WebKit, a
// reshaped request goes out through libsoup and its answer is shown at its address.
void FWebKitView::StartLoad(const FString& Url)
{
    // Reported directly and not through the queue, as this runs inside Update already. WebKit's
    // own start signal for this load is then swallowed through ClientStarts.
    FireBeginNavigation(Url);
    awe_resource_request Request;
    Request.Url = Url;
    FireResourceRequest(Request);
    // A changed method, an extra header or an upload element makes the request a reshaped one.
    const bool bPlain = Request.Method.Equals(u"GET") && Request.ExtraHeaders.IsEmpty() && Request.UploadElements.Num() == 0;
    const bool bHttp = Url.Left(7) == u"http://" || Url.Left(8) == u"https://";
    // Raised before the load is handed over, because OnDecidePolicy and OnLoadChanged look at the
    // count once WebKit begins.
    ++ClientStarts;
    bLoaded = false;
    // libsoup serves only http and https here, so a load of another scheme goes to WebKit even if
    // the hook reshaped it.
    if (bPlain || !bHttp)
        webkit_web_view_load_uri(WebView, Url.ToUtf8().c_str());
    else
        SendWithSoup(Request);
}

void FWebKitView::SendWithSoup(const awe_resource_request& Request)
{
    SoupMessage* Message = soup_message_new(Request.Method.ToUtf8().c_str(), Request.Url.ToUtf8().c_str());
    if (!Message)
    {
        appWebWarning(TEXT("Web view: cannot send %s %s"), *Request.Method, *Request.Url);
        // Nothing reaches WebKit, so there will be no start signal to take the count back.
        --ClientStarts;
        return;
    }
    SoupMessageHeaders* Headers = soup_message_get_request_headers(Message);
    TArray<FString> Lines;
    Request.ExtraHeaders.ParseIntoArray(TEXT("\r\n"), &Lines);
    FString ContentType;
    for (const FString& Line : Lines)
    {
        const INT Colon = Line.InStr(TEXT(":"));
        // Skips lines without a colon and lines with an empty name. "X-Id:  7" has its colon at 4,
        // which gives the name "X-Id" and, once the leading spaces are cut, the value "7".
        if (Colon <= 0)
            continue;
        FString Name = Line.Left(Colon);
        FString Value = Line.Mid(Colon + 1);
        while (Value.Len() > 0 && Value[0] == u' ')
            Value = Value.Mid(1);
        // Held back because setting the request body below writes this header itself.
        if (Name == TEXT("Content-Type"))
            ContentType = Value;
        else
            soup_message_headers_replace(Headers, Name.ToUtf8().c_str(), Value.ToUtf8().c_str());
    }
    const std::string Body = Request.Body();
    // A POST gets a body even when it is empty, so that it still carries a content type.
    if (!Body.empty() || Request.Method.Equals(u"POST"))
    {
        GBytes* Bytes = g_bytes_new(Body.data(), Body.size());
        soup_message_set_request_body_from_bytes(
            Message, ContentType.IsEmpty() ? "application/x-www-form-urlencoded" : ContentType.ToUtf8().c_str(), Bytes);
        g_bytes_unref(Bytes);
    }
    // The page's cookies go with the request, and those it answers with are kept.
    FString Cookies;
    // HttpOnly cookies are included, since this is a request and not a script reading them. The
    // call can block for up to CookieWaitMs. Its result replaces a Cookie line from the extra
    // headers.
    if (Engine)
        Engine->GetCookies(Request.Url, false, Cookies);
    if (!Cookies.IsEmpty())
        soup_message_headers_replace(Headers, "Cookie", Cookies.ToUtf8().c_str());
    struct FSend
    {
        std::weak_ptr<FAlive> Alive;
        SoupMessage* Message;
    };
    // The callback owns this record and, through it, the reference to the message made by
    // soup_message_new. It releases both even when the view is gone.
    auto* Send = new FSend{Alive, Message};
    soup_session_send_and_read_async(
        Soup, Message, G_PRIORITY_DEFAULT, Cancel,
        [](GObject* Session, GAsyncResult* Result, gpointer Data) {
            std::unique_ptr<FSend> Sent(static_cast<FSend*>(Data));
            GError* Error = nullptr;
            GBytes* Answer = soup_session_send_and_read_finish(SOUP_SESSION(Session), Result, &Error);
            const std::shared_ptr<FAlive> Alive = Sent->Alive.lock();
            FWebKitView* View = Alive ? Alive->View : nullptr;
            if (View)
            {
                // The address after any redirects, which may differ from the one requested. The
                // cookies, the check and the page's address below use this one.
                GUri* Final = soup_message_get_uri(Sent->Message);
                char* FinalText = Final ? g_uri_to_string(Final) : g_strdup("");
                const FString FinalUrl = FromUtf8(FinalText);
                const int Status = static_cast<int>(soup_message_get_status(Sent->Message));
                SoupMessageHeaders* ResponseHeaders = soup_message_get_response_headers(Sent->Message);
                GSList* SetCookies = soup_cookies_from_response(Sent->Message);
                // The engine is tested again on each round, because SetCookie steps the main
                // context while it waits.
                for (GSList* Item = SetCookies; Item && View->Engine; Item = Item->next)
                {
                    char* Header = soup_cookie_to_set_cookie_header(static_cast<SoupCookie*>(Item->data));
                    // SetCookie overwrites the HttpOnly flag with its argument, so the cookie's
                    // own flag is passed on; a constant here would lose it.
                    View->Engine->SetCookie(FinalUrl, FromUtf8(Header),
                                            soup_cookie_get_http_only(static_cast<SoupCookie*>(Item->data)), false);
                    g_free(Header);
                }
                soup_cookies_free(SetCookies);
                if (!Answer)
                {
                    const FString Message = FromUtf8(Error ? Error->message : "unknown error");
                    const int Code = NetworkErrorCode(Error);
                    appWebWarning(TEXT("Web view: request to %s failed: %s"), *FinalUrl, *Message);
                    // WebKit is not involved in this failure and sends no finish signal, so the
                    // finish report is queued here together with the error.
                    View->Queue([View, FinalUrl, Code, Message] {
                        View->FireLoadError(FinalUrl, Code, Message);
                        View->FireFinishLoading();
                    });
                }
                else if (!appIsWebAddressAllowed(FinalUrl, true))
                {
                    appWebWarning(TEXT("Web view: refused the answer from %s"), *FinalUrl);
                    // The answer is dropped and no WebKit load begins, so the start counted by
                    // StartLoad is taken back.
                    --View->ClientStarts;
                }
                else
                {
                    const char* Type = soup_message_headers_get_content_type(ResponseHeaders, nullptr);
                    const FString Mime = FromUtf8(Type ? Type : "text/html");
                    const SQWORD Size = static_cast<SQWORD>(g_bytes_get_size(Answer));
                    View->Queue([View, FinalUrl, Status, Size, Mime] { View->FireResourceResponse(FinalUrl, Status, Size, Mime); });
                    // Shows the answer under its final address, so relative links resolve against
                    // it. This load sends a start signal too, which uses up the count from
                    // StartLoad.
                    webkit_web_view_load_bytes(View->WebView, Answer, Type ? Type : "text/html", nullptr, FinalText);
                }
                g_free(FinalText);
            }
            if (Answer)
                g_bytes_unref(Answer);
            if (Error)
                g_error_free(Error);
            g_object_unref(Sent->Message);
        },
        Send);
}

void FWebKitView::ExecuteJavaScript(const FString& Script)
{
    // No callback is given: neither the result nor an error of the script is reported.
    webkit_web_view_evaluate_javascript(WebView, Script.ToUtf8().c_str(), -1, nullptr, nullptr, Cancel, nullptr, nullptr);
    bCaptureDue = true;
}

awe_jsvalue FWebKitView::ExecuteJavaScriptWithResult(const FString& Script, int TimeoutMs, bool& bTimedOut)
{
    struct FAnswer
    {
        bool bDone = false;
        awe_jsvalue Value;
    };
    // Shared between callback and wait as in the cookie calls, so a script that answers after the
    // time-out still has somewhere to write.
    auto* Answer = new std::shared_ptr<FAnswer>(std::make_shared<FAnswer>());
    const std::shared_ptr<FAnswer> Waiting = *Answer;
    webkit_web_view_evaluate_javascript(
        WebView, Script.ToUtf8().c_str(), -1, nullptr, nullptr, Cancel,
        [](GObject* View, GAsyncResult* Result, gpointer Data) {
            std::unique_ptr<std::shared_ptr<FAnswer>> Held(static_cast<std::shared_ptr<FAnswer>*>(Data));
            GError* Error = nullptr;
            JSCValue* Value = webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(View), Result, &Error);
            // A script that throws answers null, as one whose value has no type of its own.
            (*Held)->Value = ToValue(Value);
            (*Held)->bDone = true;
            if (Value)
                g_object_unref(Value);
            if (Error)
                g_error_free(Error);
        },
        Answer);
    bCaptureDue = true;
    // The script runs in WebKit's web process and its answer arrives through the main context, so
    // the wait must step that context. WebKit's signals that arrive meanwhile are queued, not
    // delivered.
    bTimedOut = !PumpUntil([&] { return Waiting->bDone; }, TimeoutMs);
    // A time-out and a script without a value both give a default value; bTimedOut tells them
    // apart.
    return bTimedOut ? awe_jsvalue() : Waiting->Value;
}

// Starts a fresh member list. A page already shown keeps functions bound earlier, but
// OnBridgeMessage refuses their calls, because it checks the current name and members.
void FWebKitView::CreateObject(const FString& InObjectName)
{
    ObjectName = InObjectName;
    Members.Empty();
    RebuildBridge();
}

void FWebKitView::SetObjectCallback(const FString& InObjectName, const FString& CallbackName)
{
    // Members can be bound only to the object created last; other names and empty callbacks are
    // ignored.
    if (!InObjectName.Equals(ObjectName) || CallbackName.IsEmpty())
        return;
    // A name bound twice is kept once, which also spares rebuilding the script.
    for (const FString& Member : Members)
    {
        if (Member.Equals(CallbackName))
            return;
    }
    Members.AddItem(CallbackName);
    RebuildBridge();
}

// The script every page of the top frame starts with, before any script of the page: the page
// object with exactly the members bound, each posting its name and arguments to the client, and
// the keyboard-focus and DOM-ready reports. The key that marks the bridge's own messages lives only
// in this script's closure and is defined on each message with the property definer taken before
// the page ran, so no setter or replaced function of the page sees it; a call over the caps of
// the client carries one argument too many, so that it is refused whole. Members bound after
// the page loaded are added through a frozen binder that holds no key.
void FWebKitView::RebuildBridge()
{
    // Two members A and B give ["A","B"]; with none bound the list is [].
    std::string Names = "[";
    for (INT Index = 0; Index < Members.Num(); ++Index)
    {
        if (Index)
            Names += ',';
        Names += JsonString(Members[Index]);
    }
    Names += "]";
    // A call over the caps reaches the client as one argument too many, refused before it is read.
    const std::string Over = std::to_string(MaxBridgeArguments + 1);
    // The argument list for the script's bind function, such as ("Obj",["A","B"]);. It is used
    // twice: inside the script for pages to come, and after the binder's name for the page shown
    // now. Without an object it is empty and nothing is bound.
    const std::string Bind = ObjectName.IsEmpty() ? std::string() : "(" + JsonString(ObjectName) + "," + Names + ");";
    // In the script, a call with 40 arguments is cut to 17, and one with too much text has its
    // array set to length 17. ReadBridgeArguments refuses both, as it allows 16. The bind function
    // reuses an object that is already there, so members can be added to it later.
    std::string Source =
        "(function(){var handler=window.webkit.messageHandlers." + std::string(BridgeHandler) +
        ";var send=handler.postMessage.bind(handler);var define=Object.defineProperty;var str=String;"
        "var post=function(m){define(m,'key',{value:" +
        JsonString(FString::FromUtf8(BridgeKey)) +
        ",enumerable:true});send(m);};"
        "var bind=function(name,names){name=str(name);var o=window[name];if(typeof o!=='object'||o===null){o={};"
        "define(window,name,{value:o,writable:false,configurable:false});}"
        "for(var i=0;i<names.length;++i)(function(n){o[n]=function(){var c=arguments.length,t=0,a=[];if(c>" +
        Over + ")c=" + Over +
        ";for(var j=0;j<c;++j){var v=arguments[j];if(typeof v==='string')t+=v.length;a[j]=v;}if(t>" +
        std::to_string(MaxBridgeArgumentChars) + ")a.length=" + Over +
        ";post({kind:'call',object:name,name:n,args:a});};})(str(names[i]));};"
        "if(!window.__pandrelBridgeBind)define(window,'__pandrelBridgeBind',{value:Object.freeze(function(name,names){"
        "bind(name,names);}),writable:false,configurable:false});";
    if (!Bind.empty())
        Source += "bind" + Bind;
    // The flag on window keeps the listeners from being added twice in one document. They listen
    // in the capture phase (true), so a page that stops the event further down does not suppress
    // the report.
    Source += "if(!window.__pandrelBridgeEvents){window.__pandrelBridgeEvents=true;"
              "var editable=function(e){var t=e.target;return !!(t&&(t.isContentEditable||/^(INPUT|TEXTAREA|SELECT)$/"
              ".test(t.tagName||'')));};"
              "document.addEventListener('focusin',function(e){post({kind:'focus',focused:editable(e)});},true);"
              "document.addEventListener('focusout',function(){post({kind:'focus',focused:false});},true);"
              "if(document.readyState==='loading')document.addEventListener('DOMContentLoaded',function(){post({kind:'"
              "dom'});});}})();";
    // The manager would otherwise keep the earlier script and run it alongside the new one on each
    // page.
    webkit_user_content_manager_remove_all_scripts(Content);
    // Injected into the top frame only, so frames inside the page get neither the object nor the
    // key. Document start puts it ahead of the page's own scripts.
    WebKitUserScript* Script = webkit_user_script_new(Source.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                                      WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
    webkit_user_content_manager_add_script(Content, Script);
    webkit_user_script_unref(Script);
    // The shown page has run its own scripts: it gets the new members through the binder, never the key.
    if (bLoaded && !Bind.empty())
    {
        // The guard skips a page that has no binder.
        const std::string Added = "window.__pandrelBridgeBind&&window.__pandrelBridgeBind" + Bind;
        webkit_web_view_evaluate_javascript(WebView, Added.c_str(), -1, nullptr, nullptr, Cancel, nullptr, nullptr);
    }
}

void FWebKitView::OnBridgeMessage(WebKitUserContentManager*, WebKitJavascriptResult* Result, gpointer Data)
{
    auto* Self = static_cast<FWebKitView*>(Data);
    JSCValue* Message = webkit_javascript_result_get_js_value(Result);
    if (!Message || !jsc_value_is_object(Message))
        return;
    // Checked before anything else in the message is used; the other branches rely on it.
    if (StringProperty(Message, "key").ToUtf8() != Self->BridgeKey)
    {
        appWebWarning(TEXT("Web view: dropped a message not sent by the page object"));
        return;
    }
    const FString Kind = StringProperty(Message, "kind");
    if (Kind.Equals(u"focus"))
    {
        JSCValue* Focused = Property(Message, "focused");
        const bool bFocused = Focused && jsc_value_to_boolean(Focused);
        if (Focused)
            g_object_unref(Focused);
        // The value is copied into the queued call, because the message object is valid only
        // during this signal.
        Self->Queue([Self, bFocused] { Self->FireChangeKeyboardFocus(bFocused); });
        return;
    }
    if (Kind.Equals(u"dom"))
    {
        Self->Queue([Self] { Self->FireDOMReady(); });
        return;
    }
    if (!Kind.Equals(u"call"))
        return;
    // Only members the client bound on its object are answered, whatever the page posts.
    const FString Object = StringProperty(Message, "object");
    const FString Name = StringProperty(Message, "name");
    // Both the object and the member must match. Before CreateObject the object name is empty and
    // the member list has no entries, so no call gets through.
    bool bBound = Object.Equals(Self->ObjectName);
    if (bBound)
    {
        bBound = false;
        for (const FString& Member : Self->Members)
            bBound = bBound || Member.Equals(Name);
    }
    if (!bBound)
    {
        appWebWarning(TEXT("Web view: a page called %s.%s, which is not bound"), *Object, *Name);
        return;
    }
    awe_jsarray Arguments;
    JSCValue* Args = Property(Message, "args");
    // Arguments is used only when this returns true; after a refusal it may hold some of the
    // arguments.
    const bool bRead = ReadBridgeArguments(Args, Arguments);
    if (Args)
        g_object_unref(Args);
    if (!bRead)
    {
        appWebWarning(TEXT("Web view: refused a call of %s.%s with more than %d arguments or %d characters"), *Object,
                      *Name, MaxBridgeArguments, MaxBridgeArgumentChars);
        return;
    }
    // The arguments are copied into the queue and reach the client in a later step of Update.
    Self->Queue([Self, Object, Name, Arguments] { Self->FireJSCallback(Object, Name, Arguments); });
}

// Returning TRUE means the decision was made here; FALSE leaves it to WebKit's default, which lets
// the load go on.
gboolean FWebKitView::OnDecidePolicy(WebKitWebView*, WebKitPolicyDecision* Decision, WebKitPolicyDecisionType Type,
                                     gpointer Data)
{
    auto* Self = static_cast<FWebKitView*>(Data);
    if (Type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION)
    {
        // Pages open no windows: the address goes to the client as an external link.
        WebKitNavigationAction* Action =
            webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(Decision));
        const FString Url = FromUtf8(webkit_uri_request_get_uri(webkit_navigation_action_get_request(Action)));
        Self->Queue([Self, Url] { Self->FireOpenExternalLink(Url); });
        webkit_policy_decision_ignore(Decision);
        return TRUE;
    }
    if (Type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION)
    {
        WebKitNavigationAction* Action =
            webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(Decision));
        const FString Url = FromUtf8(webkit_uri_request_get_uri(webkit_navigation_action_get_request(Action)));
        // The client's own loads were checked when asked for; the page's go only to http, https and images.
        const bool bFromClient = webkit_navigation_action_get_navigation_type(Action) == WEBKIT_NAVIGATION_TYPE_OTHER &&
                                 !webkit_navigation_action_is_user_gesture(Action) && Self->ClientStarts > 0;
        if (!appIsWebAddressAllowed(Url, !bFromClient))
        {
            appWebWarning(TEXT("Web view: a page's navigation to \"%s\" was refused"), *Url);
            webkit_policy_decision_ignore(Decision);
            return TRUE;
        }
        return FALSE;
    }
    if (Type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE)
    {
        WebKitResponsePolicyDecision* Response = WEBKIT_RESPONSE_POLICY_DECISION(Decision);
        // A type WebKit cannot show is not loaded; the client is told the address and can fetch it
        // by other means.
        if (!webkit_response_policy_decision_is_mime_type_supported(Response))
        {
            WebKitURIRequest* Request = webkit_response_policy_decision_get_request(Response);
            const FString Url = FromUtf8(webkit_uri_request_get_uri(Request));
            Self->Queue([Self, Url] { Self->FireRequestDownload(Url); });
            webkit_policy_decision_ignore(Decision);
            return TRUE;
        }
    }
    return FALSE;
}

void FWebKitView::OnLoadChanged(WebKitWebView* WebView, WebKitLoadEvent Event, gpointer Data)
{
    auto* Self = static_cast<FWebKitView*>(Data);
    const FString Url = FromUtf8(webkit_web_view_get_uri(WebView));
    switch (Event)
    {
    case WEBKIT_LOAD_STARTED:
        Self->bLoaded = false;
        // Each start uses up one count from StartLoad, which has reported the navigation already.
        // Only starts beyond the count, made by the page itself, are reported here.
        if (Self->ClientStarts > 0)
            --Self->ClientStarts;
        else
            Self->Queue([Self, Url] { Self->FireBeginNavigation(Url); });
        break;
    case WEBKIT_LOAD_COMMITTED:
    {
        // The resource or its response can be missing; the client then gets status 0 and an empty
        // type.
        WebKitWebResource* Main = webkit_web_view_get_main_resource(WebView);
        WebKitURIResponse* Response = Main ? webkit_web_resource_get_response(Main) : nullptr;
        const int Status = Response ? static_cast<int>(webkit_uri_response_get_status_code(Response)) : 0;
        const FString Mime = FromUtf8(Response ? webkit_uri_response_get_mime_type(Response) : "");
        Self->Queue([Self, Url, Status, Mime] { Self->FireBeginLoading(Url, Status, Mime); });
        break;
    }
    // Also comes after a failed load, so OnLoadFailed need not report the finish itself.
    case WEBKIT_LOAD_FINISHED:
        Self->bLoaded = true;
        Self->bCaptureDue = true;
        Self->Queue([Self] { Self->FireFinishLoading(); });
        break;
    default: break;
    }
}

// A failed load shows no error page of the engine: the client hears of it, and the finish report
// follows as for any load.
gboolean FWebKitView::OnLoadFailed(WebKitWebView*, WebKitLoadEvent, gchar* Uri, GError* Error, gpointer Data)
{
    auto* Self = static_cast<FWebKitView*>(Data);
    const FString Url = FromUtf8(Uri);
    const FString Text = FromUtf8(Error ? Error->message : "");
    const int Code = NetworkErrorCode(Error);
    // Cancelled loads are routine, for instance when a new load replaces one or a policy refuses
    // it, so they are reported to the client but not logged.
    if (Code != -3)
        appWebWarning(TEXT("Web view: loading %s failed: %s"), *Url, *Text);
    Self->Queue([Self, Url, Code, Text] { Self->FireLoadError(Url, Code, Text); });
    // TRUE keeps WebKit from showing its own error page.
    return TRUE;
}

void FWebKitView::OnTitle(GObject* Object, GParamSpec*, gpointer Data)
{
    auto* Self = static_cast<FWebKitView*>(Data);
    const char* Title = webkit_web_view_get_title(WEBKIT_WEB_VIEW(Object));
    // There is no title until the page gives one; the notification is then skipped and no empty
    // title is sent.
    if (!Title)
        return;
    const FString Text = FromUtf8(Title);
    Self->Queue([Self, Text] { Self->FireReceiveTitle(Text); });
}

void FWebKitView::OnResourceStarted(WebKitWebView*, WebKitWebResource* Resource, WebKitURIRequest*, gpointer Data)
{
    g_signal_connect(Resource, "finished", G_CALLBACK(&FWebKitView::OnResourceFinished), Data);
}

void FWebKitView::OnResourceFinished(WebKitWebResource* Resource, gpointer Data)
{
    auto* Self = static_cast<FWebKitView*>(Data);
    g_signal_handlers_disconnect_by_data(Resource, Data);
    WebKitURIResponse* Response = webkit_web_resource_get_response(Resource);
    // A resource that failed before any answer has no response and is not reported.
    if (!Response)
        return;
    const FString Url = FromUtf8(webkit_web_resource_get_uri(Resource));
    const int Status = static_cast<int>(webkit_uri_response_get_status_code(Response));
    const SQWORD Size = static_cast<SQWORD>(webkit_uri_response_get_content_length(Response));
    const FString Mime = FromUtf8(webkit_uri_response_get_mime_type(Response));
    Self->Queue([Self, Url, Status, Size, Mime] { Self->FireResourceResponse(Url, Status, Size, Mime); });
}

void FWebKitView::OnMouseTarget(WebKitWebView*, WebKitHitTestResult* Hit, guint, gpointer Data)
{
    auto* Self = static_cast<FWebKitView*>(Data);
    // Off a link, both texts are empty. They are still sent, so the client can clear the link and
    // tooltip it shows.
    const FString Link = FromUtf8(webkit_hit_test_result_context_is_link(Hit) ? webkit_hit_test_result_get_link_uri(Hit) : "");
    const FString Tooltip = FromUtf8(webkit_hit_test_result_get_link_title(Hit));
    Self->Queue([Self, Link, Tooltip] {
        Self->FireChangeTargetURL(Link);
        Self->FireChangeTooltip(Tooltip);
    });
}

void FWebKitView::OnCrashed(WebKitWebView*, WebKitWebProcessTerminationReason, gpointer Data)
{
    auto* Self = static_cast<FWebKitView*>(Data);
    // Only reported; nothing here reloads the page or makes a new view.
    Self->Queue([Self] { Self->FireWebViewCrashed(); });
}

// Pages read no files: the chooser is cancelled and only reported.
gboolean FWebKitView::OnFileChooser(WebKitWebView*, WebKitFileChooserRequest* Request, gpointer Data)
{
    auto* Self = static_cast<FWebKitView*>(Data);
    const bool bMultiple = webkit_file_chooser_request_get_select_multiple(Request);
    // Cancelled at once, before the client hears of it, so a page gets no file whatever the client
    // does in the callback.
    webkit_file_chooser_request_cancel(Request);
    Self->Queue([Self, bMultiple] {
        if (Self->Callbacks.RequestFileChooser)
            Self->Callbacks.RequestFileChooser(Self, bMultiple, awe_string_empty(), awe_string_empty());
    });
    return TRUE;
}

gboolean FWebKitView::OnPermission(WebKitWebView*, WebKitPermissionRequest* Request, gpointer)
{
    webkit_permission_request_deny(Request);
    // TRUE marks the request as handled, so WebKit takes no default action after the denial.
    return TRUE;
}

void FWebKitView::Resize(int InWidth, int InHeight)
{
    Width = InWidth;
    Height = InHeight;
    // Both the widget and its window are resized. The window call needs positive sizes, hence the
    // minimum of 1, while Width and Height keep the client's values for the check in Update.
    gtk_widget_set_size_request(GTK_WIDGET(WebView), std::max(Width, 1), std::max(Height, 1));
    gtk_window_resize(GTK_WINDOW(Window), std::max(Width, 1), std::max(Height, 1));
    bCaptureDue = true;
}

void FWebKitView::Focus() { gtk_widget_grab_focus(GTK_WIDGET(WebView)); }

// Clearing the window's focus widget takes the focus from the WebView without giving it to another
// widget.
void FWebKitView::Unfocus() { gtk_window_set_focus(GTK_WINDOW(Window), nullptr); }

void FWebKitView::SetTransparent(bool bTransparent)
{
    // Transparent is black with zero alpha, otherwise opaque white. The snapshot asks for a
    // transparent background, so the alpha reaches the buffer.
    const GdkRGBA Background = bTransparent ? GdkRGBA{0, 0, 0, 0} : GdkRGBA{1, 1, 1, 1};
    webkit_web_view_set_background_color(WebView, &Background);
    bCaptureDue = true;
}

void FWebKitView::RequestCapture()
{
    // Cleared before the snapshot starts: a change during the capture sets it again and gets a
    // capture of its own.
    bCaptureDue = false;
    bCapturing = true;
    // Taken at the request and not at its end, so the interval runs from one request to the next.
    LastCapture = std::chrono::steady_clock::now();
    // A weak pointer on the heap, freed by the callback. The snapshot does not keep the view
    // alive.
    auto* Watch = new std::weak_ptr<FAlive>(Alive);
    webkit_web_view_get_snapshot(
        WebView, WEBKIT_SNAPSHOT_REGION_VISIBLE, WEBKIT_SNAPSHOT_OPTIONS_TRANSPARENT_BACKGROUND, Cancel,
        [](GObject* Object, GAsyncResult* Result, gpointer Data) {
            std::unique_ptr<std::weak_ptr<FAlive>> Held(static_cast<std::weak_ptr<FAlive>*>(Data));
            cairo_surface_t* Surface = webkit_web_view_get_snapshot_finish(WEBKIT_WEB_VIEW(Object), Result, nullptr);
            const std::shared_ptr<FAlive> Alive = Held->lock();
            FWebKitView* Self = Alive ? Alive->View : nullptr;
            // Reset before the surface is tested; a failed snapshot would otherwise block further
            // captures for good.
            if (Self)
                Self->bCapturing = false;
            if (!Surface)
                return;
            if (Self && cairo_image_surface_get_format(Surface) == CAIRO_FORMAT_ARGB32)
            {
                cairo_surface_flush(Surface);
                // Cairo's ARGB32 is BGRA in memory on this little-endian machine, as the buffer wants.
                const int Width = std::min(cairo_image_surface_get_width(Surface), std::max(Self->Width, 0));
                const int Height = std::min(cairo_image_surface_get_height(Surface), std::max(Self->Height, 0));
                const int Stride = cairo_image_surface_get_stride(Surface);
                const BYTE* Source = cairo_image_surface_get_data(Surface);
                std::vector<BYTE> Pixels(static_cast<size_t>(Width) * 4 * Height);
                for (int Row = 0; Row < Height; ++Row)
                    std::memcpy(&Pixels[static_cast<size_t>(Row) * Width * 4], Source + static_cast<size_t>(Row) * Stride,
                                static_cast<size_t>(Width) * 4);
                // An unchanged page keeps its buffer and stays clean, so the repeated captures of
                // a still page give the client nothing to upload.
                if (!Self->bHasBuffer || Width != Self->Buffer.Width || Height != Self->Buffer.Height ||
                    Pixels != Self->Buffer.Pixels)
                {
                    Self->Buffer.Width = Width;
                    Self->Buffer.Height = Height;
                    Self->Buffer.RowSpan = Width * 4;
                    Self->Buffer.Pixels.swap(Pixels);
                    Self->bHasBuffer = Width > 0 && Height > 0;
                    Self->bDirty = Self->bHasBuffer;
                }
            }
            cairo_surface_destroy(Surface);
        },
        Watch);
}

// The pointer is to the view's own buffer, which a later capture may replace while the main
// context is stepped. The caller should use it before the next update.
const awe_renderbuffer* FWebKitView::Render()
{
    bDirty = false;
    return bHasBuffer ? &Buffer : nullptr;
}

// The library's button and wheel calls carry no position, so it comes from the last pointer place
// that Input recorded.
awe_mouse_event FWebKitView::PointerCallEvent(awe_mouse_event_type Type) const
{
    awe_mouse_event Event;
    Event.type = Type;
    Event.x = Input->GetPointerX();
    Event.y = Input->GetPointerY();
    Event.modifiers = awe_key_modifiers_from_win(0, 0) | Input->GetButtonsHeld();
    return Event;
}

void FWebKitView::InjectMouseMove(int X, int Y)
{
    awe_mouse_event Event = PointerCallEvent(AWE_MOUSE_MOVE);
    // Overrides the recorded place with the new one; the modifiers and held buttons are kept.
    Event.x = X;
    Event.y = Y;
    InjectMouseEvent(Event);
}

void FWebKitView::InjectMouseDown(awe_mousebutton Button)
{
    awe_mouse_event Event = PointerCallEvent(AWE_MOUSE_DOWN);
    Event.button = Button;
    InjectMouseEvent(Event);
}

void FWebKitView::InjectMouseUp(awe_mousebutton Button)
{
    awe_mouse_event Event = PointerCallEvent(AWE_MOUSE_UP);
    Event.button = Button;
    InjectMouseEvent(Event);
}

void FWebKitView::InjectMouseWheel(int Vertical, int Horizontal)
{
    awe_mouse_event Event = PointerCallEvent(AWE_MOUSE_WHEEL);
    Event.wheel_x = Horizontal;
    Event.wheel_y = Vertical;
    InjectMouseEvent(Event);
}

void FWebKitView::InjectMouseEvent(const awe_mouse_event& Event)
{
    // The popup lies above the page and is asked first. A press outside closes it and is not
    // taken, so that same press goes on to the page.
    if (!Popup->TakeMouse(Event))
        Input->SendMouse(Event);
    bCaptureDue = true;
}

void FWebKitView::InjectKeyEvent(const awe_key_event& Event)
{
    // While the option list is open it takes each key, so typing does not reach the page until the
    // list closes.
    if (!Popup->TakeKey(Event))
        Input->SendKey(Event);
    bCaptureDue = true;
}

gboolean FWebKitView::OnShowOptionMenu(WebKitWebView*, WebKitOptionMenu* Menu, GdkEvent*, GdkRectangle* Anchor, gpointer Data)
{
    auto* Self = static_cast<FWebKitView*>(Data);
    Self->Popup->Show(Menu, *Anchor);
    // TRUE tells WebKit that the menu is shown here, so it opens no menu of its own.
    return TRUE;
}

void FWebKitView::Invalidate(bool bPopup)
{
    if (bPopup)
    {
        Popup->Invalidate();
        return;
    }
    // Lets the client read the present buffer again at once, if there is one, while a new capture
    // is on its way.
    bDirty = bHasBuffer;
    bCaptureDue = true;
}

void FWebKitView::SetIMEComposition(const FString& Text, int CursorPos, int, int)
{
    // The last two parameters of this call are not used; text and cursor go to the input method,
    // which passes them to the page.
    appSetWebKitComposition(Ime, Text.ToUtf8().c_str(), CursorPos);
    bCaptureDue = true;
}

// The confirmed text takes the composition's place in the focused field of the page.
void FWebKitView::ConfirmIMEComposition(const FString& Text)
{
    appCommitWebKitComposition(Ime, Text.ToUtf8().c_str());
    bCaptureDue = true;
}

void FWebKitView::CancelIMEComposition()
{
    appCancelWebKitComposition(Ime);
    bCaptureDue = true;
}
} // namespace

// The caller owns the engine and must call Start before it asks for views.
FWebEngine* appMakeWebKitEngine() { return new FWebKitEngine; }

// Only stores the factory function; no engine is created and GTK is not touched until the factory
// is used.
void appUseWebKitEngine() { appSetWebEngineFactory(&appMakeWebKitEngine); }
