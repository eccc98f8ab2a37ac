// The scripted web engine of the tests.
#include "FakeWebEngine.h"

namespace
{
// Set only by a successful Start and cleared by the destructor of that same engine. Running()
// reads it, which lets a test reach the engine that the library core created through its factory.
// It does not own the engine; the unique_ptr in the library core does.
FFakeWebEngine* GRunningFakeWebEngine = nullptr;

FString FakeFlag(bool Value) { return FString(Value ? u"1" : u"0"); }

// The names go into the view journal, where tests compare them as text. Any value other than the
// two named ones reads as a character event.
const TCHAR* KeyEventName(awe_key_event_type Type)
{
    switch (Type)
    {
    case AWE_KEY_RAW_DOWN: return TEXT("down");
    case AWE_KEY_UP: return TEXT("up");
    default: return TEXT("char");
    }
}

const TCHAR* MouseEventName(awe_mouse_event_type Type)
{
    switch (Type)
    {
    case AWE_MOUSE_MOVE: return TEXT("move");
    case AWE_MOUSE_DOWN: return TEXT("down");
    case AWE_MOUSE_UP: return TEXT("up");
    default: return TEXT("wheel");
    }
}

// The pattern of PatternPixel over Width x Height.
void PaintPattern(awe_renderbuffer& Buffer, int Width, int Height)
{
    // RowSpan has no padding, so pixel (X, Y) starts at Y * Width * 4 + X * 4. For a 4 x 2 buffer
    // a row takes 16 bytes, the whole 32, and pixel (1, 1) starts at byte 20. Both callers turn
    // away sizes of zero or less before they get here.
    Buffer.Width = Width;
    Buffer.Height = Height;
    Buffer.RowSpan = Width * 4;
    Buffer.Pixels.assign(static_cast<size_t>(Buffer.RowSpan) * Height, 0);
    for (int Y = 0; Y < Height; ++Y)
    {
        for (int X = 0; X < Width; ++X)
            FFakeWebView::PatternPixel(X, Y, &Buffer.Pixels[static_cast<size_t>(Y) * Buffer.RowSpan + X * 4]);
    }
}
} // namespace

FFakeWebEngine::FFakeWebEngine() = default;

FFakeWebEngine::~FFakeWebEngine()
{
    // Views closed and still waiting go with the engine.
    const TArray<FFakeWebView*> Remaining = Views;
    // Reaping deletes the view, whose destructor calls Forget and so changes Views. That is why
    // the loop walks a copy. bHoldCloses is not consulted here, so held views are reaped too.
    for (FFakeWebView* View : Remaining)
        awe_webview::ReapIfClosed(View);
    // What is left was never closed and still belongs to whoever created it. With Engine set to
    // null, the destructor of such a view skips its journal entry and its Forget call, which would
    // otherwise reach a deleted engine.
    for (FFakeWebView* View : Views)
        View->Engine = nullptr;
    // Another engine may have started since; its pointer must stay.
    if (GRunningFakeWebEngine == this)
        GRunningFakeWebEngine = nullptr;
}

FWebEngine* FFakeWebEngine::Make() { return new FFakeWebEngine; }

FFakeWebEngine* FFakeWebEngine::Running() { return GRunningFakeWebEngine; }

bool FFakeWebEngine::Start(const FWebCoreSettings& InSettings)
{
    // The failure is played once: the flag resets itself, nothing is journalled and Running()
    // keeps its former answer.
    if (bFailNextStart)
    {
        bFailNextStart = false;
        return false;
    }
    Settings = InSettings;
    Journal.AddItem(FString(u"initialize"));
    GRunningFakeWebEngine = this;
    return true;
}

// One tick: it reaps the closed views and plays the queued loads of the others. Nothing a view has
// queued is reported before this call.
void FFakeWebEngine::Update()
{
    Journal.AddItem(FString(u"update"));
    // A view may go while its loads play (a callback destroys it): walk a copy.
    const TArray<FFakeWebView*> Playing = Views;
    for (FFakeWebView* View : Playing)
    {
        // The order of the tests matters. Membership in Views comes first, because a callback of
        // an earlier view may have deleted this one and ReapIfClosed reads the view. While
        // bHoldCloses is set, closing views are kept and their loads still play.
        if (Views.FindItemIndex(View) == INDEX_NONE || (!bHoldCloses && awe_webview::ReapIfClosed(View)))
            continue;
        View->PlayPendingLoads();
    }
}

void FFakeWebEngine::Shutdown() { Journal.AddItem(FString(u"shutdown")); }
void FFakeWebEngine::ClearCache() { Journal.AddItem(FString(u"clear_cache")); }

void FFakeWebEngine::ClearCookies()
{
    Journal.AddItem(FString(u"clear_cookies"));
    CookieTexts.clear();
}

// Answers from CookieTexts, keyed by the exact address text. An address without an entry gives an
// empty string and true; a scripted timeout gives an empty string and false, even when an entry
// exists.
bool FFakeWebEngine::GetCookies(const FString& Url, bool bExcludeHttpOnly, FString& OutCookies)
{
    Journal.AddItem(FString(u"get_cookies ") + Url + u" " + FakeFlag(bExcludeHttpOnly));
    const auto Found = CookieTexts.find(std::u16string(Url.View()));
    OutCookies = Found == CookieTexts.end() || bCookiesTimeOut ? FString() : Found->second;
    return !bCookiesTimeOut;
}

// Only journals the call. CookieTexts stays as it was, so a later GetCookies does not see this
// cookie.
bool FFakeWebEngine::SetCookie(const FString& Url, const FString& Cookie, bool bHttpOnly, bool bSessionOnly)
{
    Journal.AddItem(FString(u"set_cookie ") + Url + u" " + Cookie + u" " + FakeFlag(bHttpOnly) + u" " + FakeFlag(bSessionOnly));
    return !bCookiesTimeOut;
}

bool FFakeWebEngine::SetCookieFields(const FString& Url, const FString& Name, const FString& Value, int MaxAgeSeconds)
{
    // The brackets keep an empty name or value visible: name "a" with an empty value is written as
    // "[a] []".
    Journal.AddItem(FString(u"set_cookie_fields ") + Url + u" [" + Name + u"] [" + Value + u"] " +
                    FString::Printf(TEXT("%d"), MaxAgeSeconds));
    return !bCookiesTimeOut;
}

// The caller gets a raw pointer to own. Views only tracks it, and the view's destructor takes it
// off that list through Forget.
awe_webview* FFakeWebEngine::CreateView(int Width, int Height)
{
    Journal.AddItem(FString::Printf(TEXT("create_webview %d %d"), Width, Height));
    auto* View = new FFakeWebView(this, Width, Height);
    Views.AddItem(View);
    return View;
}

void FFakeWebEngine::Forget(FFakeWebView* View) { Views.RemoveItem(View); }

FFakeWebView::FFakeWebView(FFakeWebEngine* InEngine, int InWidth, int InHeight)
    : Engine(InEngine), Width(InWidth), Height(InHeight)
{
}

FFakeWebView::~FFakeWebView()
{
    // Engine is null when the engine went first.
    if (Engine)
    {
        Engine->Journal.AddItem(FString(u"destroy_webview"));
        Engine->Forget(this);
    }
}

// Only queues the address. Url, and the events of the load, wait for the next Update, so several
// loads queued before a tick play in order, one after the other.
void FFakeWebView::LoadURL(const FString& InUrl)
{
    Journal.AddItem(FString(u"load_url ") + InUrl);
    PendingLoads.AddItem(InUrl);
}

void FFakeWebView::PlayPendingLoads()
{
    // The queue is taken over and emptied before the first callback. A LoadURL made from a
    // callback therefore waits for the next tick instead of changing the list being walked.
    const TArray<FString> Loads = PendingLoads;
    PendingLoads.Empty();
    for (const FString& Load : Loads)
    {
        FireBeginNavigation(Load);
        awe_resource_request Request;
        Request.Url = Load;
        Request.ExtraHeaders = DefaultHeaders;
        // The callback gets the request itself and may change it, so SentRequests is filled
        // afterwards and holds the request as the client left it.
        FireResourceRequest(Request);
        SentRequests.AddItem(Request);
        const auto Status = StatusCodes.find(std::u16string(Load.View()));
        // An address without a scripted status succeeds with 200; scripting 404 for it sends 404
        // to both the response and the begin-loading events.
        const int Code = Status == StatusCodes.end() ? 200 : Status->second;
        FireResourceResponse(Load, Code, 0, FString(u"text/html"));
        // Set before the begin-loading event, so from that callback on the view holds the new
        // address, while the navigation and response callbacks still see the former one.
        Url = Load;
        FireBeginLoading(Load, Code, FString(u"text/html"));
        for (const FString& Subresource : Subresources)
        {
            const auto SubStatus = StatusCodes.find(std::u16string(Subresource.View()));
            FireResourceResponse(Subresource, SubStatus == StatusCodes.end() ? 200 : SubStatus->second, 0,
                                 FString(u"text/css"));
        }
        const auto Title = Titles.find(std::u16string(Load.View()));
        if (Title != Titles.end())
            FireReceiveTitle(Title->second);
        FireFinishLoading();
        bDirty = true;
    }
}

void FFakeWebView::ExecuteJavaScript(const FString& Script) { Journal.AddItem(FString(u"execute_javascript ") + Script); }

// A script without an entry in ScriptResults counts as timed out, which the C interface turns into
// a null result.
awe_jsvalue FFakeWebView::ExecuteJavaScriptWithResult(const FString& Script, int TimeoutMs, bool& bTimedOut)
{
    Journal.AddItem(FString::Printf(TEXT("execute_javascript_with_result %s %d"), *Script, TimeoutMs));
    const auto Found = ScriptResults.find(std::u16string(Script.View()));
    bTimedOut = Found == ScriptResults.end();
    return bTimedOut ? awe_jsvalue() : Found->second;
}

void FFakeWebView::CreateObject(const FString& ObjectName)
{
    Journal.AddItem(FString(u"create_object ") + ObjectName);
    // The lookup alone adds an entry with no callbacks. For a name already present it changes
    // nothing, so its registered callbacks survive.
    Objects[std::u16string(ObjectName.View())];
}

void FFakeWebView::SetObjectCallback(const FString& ObjectName, const FString& CallbackName)
{
    Journal.AddItem(FString(u"set_object_callback ") + ObjectName + u" " + CallbackName);
    // An unknown object is journalled but gets no callback: CreateObject has to come first.
    // Registering the same name twice keeps one entry.
    const auto Found = Objects.find(std::u16string(ObjectName.View()));
    if (Found != Objects.end())
        Found->second.AddUniqueItem(CallbackName);
}

// Plays a script in the page calling a bound method. The client hears of it only if both the
// object and the callback were registered; otherwise the answer is false and no event fires.
bool FFakeWebView::CallFromPage(const FString& ObjectName, const FString& CallbackName, const awe_jsarray& Arguments)
{
    const auto Found = Objects.find(std::u16string(ObjectName.View()));
    if (Found == Objects.end())
        return false;
    for (const FString& Member : Found->second)
    {
        if (Member.Equals(CallbackName))
        {
            FireJSCallback(ObjectName, CallbackName, Arguments);
            return true;
        }
    }
    return false;
}

void FFakeWebView::Resize(int InWidth, int InHeight)
{
    Journal.AddItem(FString::Printf(TEXT("resize %d %d"), InWidth, InHeight));
    Width = InWidth;
    Height = InHeight;
    bDirty = true;
}

void FFakeWebView::Focus() { Journal.AddItem(FString(u"focus")); }
void FFakeWebView::Unfocus() { Journal.AddItem(FString(u"unfocus")); }
void FFakeWebView::ActivateIME(bool bActivate) { Journal.AddItem(FString(u"activate_ime ") + FakeFlag(bActivate)); }
void FFakeWebView::SetTransparent(bool bTransparent) { Journal.AddItem(FString(u"set_transparent ") + FakeFlag(bTransparent)); }

// Gives the expected colour of one pixel without a render. The coordinates wrap at 256: for X =
// 300 and Y = 5 the bytes are 44, 5, 0x40, 0xFF.
void FFakeWebView::PatternPixel(int X, int Y, BYTE Out[4])
{
    Out[0] = static_cast<BYTE>(X & 0xFF);
    Out[1] = static_cast<BYTE>(Y & 0xFF);
    Out[2] = 0x40;
    Out[3] = 0xFF;
}

const awe_renderbuffer* FFakeWebView::Render()
{
    Journal.AddItem(FString(u"render"));
    // Cleared even when nothing is returned, so a view without a picture does not stay dirty. The
    // returned buffer is a member of the view and is painted over by the next call.
    bDirty = false;
    if (bNoRender || Width <= 0 || Height <= 0)
        return nullptr;
    PaintPattern(Buffer, Width, Height);
    return &Buffer;
}

const awe_renderbuffer* FFakeWebView::RenderPopup()
{
    Journal.AddItem(FString(u"render_popup"));
    bPopupDirty = false;
    if (!bPopupShown || PopupRect.width <= 0 || PopupRect.height <= 0)
        return nullptr;
    PaintPattern(PopupBuffer, PopupRect.width, PopupRect.height);
    return &PopupBuffer;
}

void FFakeWebView::Invalidate(bool bPopup)
{
    Journal.AddItem(FString(u"invalidate ") + FakeFlag(bPopup));
    // A hidden popup cannot become dirty; the main picture always does.
    if (bPopup)
        bPopupDirty = bPopupShown;
    else
        bDirty = true;
}

// The view is not deleted here. That is left to ReapIfClosed, which Update calls unless
// bHoldCloses is set.
void FFakeWebView::Close()
{
    Journal.AddItem(FString(u"close"));
    awe_webview::Close();
}

void FFakeWebView::ShowPopup(const awe_rect& Rect)
{
    // The state is complete before the two events fire, so a callback that renders the popup at
    // once already gets the new rectangle.
    bPopupShown = true;
    PopupRect = Rect;
    bPopupDirty = true;
    FirePopupShow(true);
    FirePopupSize(Rect);
}

void FFakeWebView::HidePopup()
{
    bPopupShown = false;
    bPopupDirty = false;
    FirePopupShow(false);
}

void FFakeWebView::InjectMouseMove(int X, int Y) { Journal.AddItem(FString::Printf(TEXT("mouse_move %d %d"), X, Y)); }
void FFakeWebView::InjectMouseDown(awe_mousebutton Button) { Journal.AddItem(FString::Printf(TEXT("mouse_down %d"), Button)); }
void FFakeWebView::InjectMouseUp(awe_mousebutton Button) { Journal.AddItem(FString::Printf(TEXT("mouse_up %d"), Button)); }

void FFakeWebView::InjectMouseWheel(int Vertical, int Horizontal)
{
    Journal.AddItem(FString::Printf(TEXT("mouse_wheel %d %d"), Vertical, Horizontal));
}

void FFakeWebView::InjectKeyboardEventWin(UINT Message, PTRINT WParam, PTRINT LParam)
{
    // The casts to 64 bits match the %I64d fields on platforms where PTRINT is narrower.
    Journal.AddItem(FString::Printf(TEXT("keyboard %u %I64d %I64d"), Message, static_cast<SQWORD>(WParam),
                                    static_cast<SQWORD>(LParam)));
}

void FFakeWebView::SetIMEComposition(const FString& Text, int CursorPos, int TargetStart, int TargetEnd)
{
    Journal.AddItem(FString::Printf(TEXT("ime_composition %s %d %d %d"), *Text, CursorPos, TargetStart, TargetEnd));
}

void FFakeWebView::ConfirmIMEComposition(const FString& Text) { Journal.AddItem(FString(u"ime_confirm ") + Text); }
void FFakeWebView::CancelIMEComposition() { Journal.AddItem(FString(u"ime_cancel")); }

void FFakeWebView::InjectKeyEvent(const awe_key_event& Event)
{
    Journal.AddItem(FString::Printf(TEXT("key %s %d 0x%x %I64d %d"), KeyEventName(Event.type), Event.windows_key_code,
                                    Event.modifiers, static_cast<SQWORD>(Event.native_key_code), Event.is_system_key ? 1 : 0));
}

void FFakeWebView::InjectMouseEvent(const awe_mouse_event& Event)
{
    Journal.AddItem(FString::Printf(TEXT("mouse %s %d %d %d 0x%x %d %d %d"), MouseEventName(Event.type), Event.x, Event.y,
                                    static_cast<int>(Event.button), Event.modifiers, Event.click_count, Event.wheel_x,
                                    Event.wheel_y));
}

// The fake factory goes in first, then any running engine is shut down, so the next
// awe_webcore_initialize builds a fake one. The scope itself starts no engine.
FScopedFakeWebEngine::FScopedFakeWebEngine() : Former(appSetWebEngineFactory(&FFakeWebEngine::Make))
{
    awe_webcore_shutdown();
}

FScopedFakeWebEngine::~FScopedFakeWebEngine()
{
    // The fake engine is shut down before the former factory returns. Nested scopes must end in
    // reverse order, or a wrong factory is left behind.
    awe_webcore_shutdown();
    appSetWebEngineFactory(Former);
}
