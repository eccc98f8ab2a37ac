// The web-view library's C interface over the selected engine. Calls on a null view or while the
// core is down do nothing (and answer null or zero).
#include "WebEngine.h"

#include "Log.h"
#include "WinInput.h"

#include <algorithm>
#include <cstdarg>
#include <cstring>
#include <memory>

namespace
{
// Null until appSetWebEngineFactory is called. It is read only when the core starts, so a change
// does not touch an engine that already runs.
FWebEngineFactory GWebEngineFactory = nullptr;
// The one engine of the process. It is non-null only between a successful awe_webcore_initialize
// and awe_webcore_shutdown, and the core functions below test it to learn whether the core is up.
std::unique_ptr<FWebEngine> GWebEngine;
FWebImageProvider GWebImageProvider;

// Null and empty text become the same thing here. Functions that must tell them apart test the
// pointer themselves first.
FString WebText(const awe_string* Str) { return Str ? Str->Text : FString(); }

// The string passes to the caller, who frees it with awe_string_destroy.
awe_string* NewWebString(const FString& Value) { return new awe_string{Value}; }

bool WebStartsWithNoCase(const FString& Text, const char* Prefix)
{
    const size_t Length = std::strlen(Prefix);
    // Keeps the loop from reading past the end of a short text.
    if (static_cast<size_t>(Text.Len()) < Length)
        return false;
    for (size_t Index = 0; Index < Length; ++Index)
    {
        TCHAR Ch = Text[static_cast<INT>(Index)];
        if (Ch >= u'A' && Ch <= u'Z')
            Ch = static_cast<TCHAR>(Ch - u'A' + u'a');
        if (Ch != static_cast<TCHAR>(Prefix[Index]))
            return false;
    }
    return true;
}
} // namespace

// Like the other Make functions, it fills only the field that goes with Type. Readers must look at
// Type before they pick a field.
awe_jsvalue awe_jsvalue::MakeBoolean(bool Value)
{
    awe_jsvalue Result;
    Result.Type = JSVALUE_TYPE_BOOLEAN;
    Result.Boolean = Value;
    return Result;
}

awe_jsvalue awe_jsvalue::MakeInteger(int Value)
{
    awe_jsvalue Result;
    Result.Type = JSVALUE_TYPE_INTEGER;
    Result.Integer = Value;
    return Result;
}

awe_jsvalue awe_jsvalue::MakeDouble(double Value)
{
    awe_jsvalue Result;
    Result.Type = JSVALUE_TYPE_DOUBLE;
    Result.Double = Value;
    return Result;
}

awe_jsvalue awe_jsvalue::MakeString(const FString& Value)
{
    awe_jsvalue Result;
    Result.Type = JSVALUE_TYPE_STRING;
    Result.String = Value;
    return Result;
}

// The elements are joined in order with nothing between them: "a=1&" and "b=2" give "a=1&b=2".
std::string awe_resource_request::Body() const
{
    std::string Result;
    for (const std::string& Element : UploadElements)
        Result += Element;
    return Result;
}

// Returns the former factory so that a caller can put it back later, as the scope of the fake
// engine does.
FWebEngineFactory appSetWebEngineFactory(FWebEngineFactory Factory)
{
    const FWebEngineFactory Former = GWebEngineFactory;
    GWebEngineFactory = Factory;
    return Former;
}

// Lends the engine without giving it away. The pointer is null while the core is down and dangles
// after a shutdown, so it should not be kept.
FWebEngine* appGetWebEngine() { return GWebEngine.get(); }

void appWebWarning(const TCHAR* Format, ...)
{
    va_list Args;
    va_start(Args, Format);
    // The message is formatted first and then logged through "%s". A percent sign that came in
    // with an argument, such as "%20" in an address, is thus not read as a format again.
    const FString Line = FString::PrintfV(Format, Args);
    va_end(Args);
    debugf(NAME_Warning, TEXT("%s"), *Line);
}

void appSetWebImageProvider(FWebImageProvider Provider) { GWebImageProvider = std::move(Provider); }

bool appProvideWebImage(const FString& Name, std::vector<BYTE>& OutBytes, FString& OutMimeType)
{
    // Without a provider the answer is false and both outputs stay as they were.
    return GWebImageProvider && GWebImageProvider(Name, OutBytes, OutMimeType);
}

bool appIsWebAddressAllowed(const FString& Url, bool bFromPage)
{
    if (WebStartsWithNoCase(Url, "http://") || WebStartsWithNoCase(Url, "https://") || WebStartsWithNoCase(Url, "img://"))
        return true;
    if (bFromPage)
        return false;
    return Url.Equals(u"about:blank") || WebStartsWithNoCase(Url, "data:");
}

// True means that the view has been deleted and the caller must not touch it again. A null view,
// or one that is not closing, gives false and is left alone.
bool awe_webview::ReapIfClosed(awe_webview* View)
{
    if (!View || !View->bClosing)
        return false;
    // Runs while the view is still whole, so the client can use the pointer one last time.
    if (View->Callbacks.BeforeClose)
        View->Callbacks.BeforeClose(View);
    delete View;
    return true;
}

// Callback delivery.
void awe_webview::FireBeginNavigation(const FString& Url)
{
    if (Callbacks.BeginNavigation)
    {
        // The strings handed to a callback live on this stack frame, here and in the other Fire
        // methods. They are gone once the callback returns, so a client must copy the text it
        // wants to keep and must not destroy the string.
        const awe_string UrlText{Url};
        Callbacks.BeginNavigation(this, &UrlText, awe_string_empty());
    }
}

void awe_webview::FireBeginLoading(const FString& Url, int StatusCode, const FString& MimeType)
{
    if (Callbacks.BeginLoading)
    {
        // Unused text arguments get the shared empty string instead of null, so a callback can
        // read them without a test.
        const awe_string UrlText{Url}, Mime{MimeType};
        Callbacks.BeginLoading(this, &UrlText, awe_string_empty(), StatusCode, &Mime);
    }
}

void awe_webview::FireFinishLoading()
{
    if (Callbacks.FinishLoading)
        Callbacks.FinishLoading(this);
}

void awe_webview::FireJSCallback(const FString& ObjectName, const FString& CallbackName, const awe_jsarray& Arguments)
{
    if (Callbacks.JSCallback)
    {
        // Arguments is passed on by address and stays the engine's; elements read from it are
        // valid only during the callback.
        const awe_string Object{ObjectName}, Callback{CallbackName};
        Callbacks.JSCallback(this, &Object, &Callback, &Arguments);
    }
}

void awe_webview::FireReceiveTitle(const FString& Title)
{
    if (Callbacks.ReceiveTitle)
    {
        const awe_string TitleText{Title};
        Callbacks.ReceiveTitle(this, &TitleText, awe_string_empty());
    }
}

void awe_webview::FireChangeTooltip(const FString& Tooltip)
{
    if (Callbacks.ChangeTooltip)
    {
        const awe_string TooltipText{Tooltip};
        Callbacks.ChangeTooltip(this, &TooltipText);
    }
}

void awe_webview::FireChangeKeyboardFocus(bool bFocused)
{
    if (Callbacks.ChangeKeyboardFocus)
        Callbacks.ChangeKeyboardFocus(this, bFocused);
}

void awe_webview::FireChangeTargetURL(const FString& Url)
{
    if (Callbacks.ChangeTargetURL)
    {
        const awe_string UrlText{Url};
        Callbacks.ChangeTargetURL(this, &UrlText);
    }
}

void awe_webview::FireOpenExternalLink(const FString& Url)
{
    if (Callbacks.OpenExternalLink)
    {
        const awe_string UrlText{Url};
        Callbacks.OpenExternalLink(this, &UrlText, awe_string_empty());
    }
}

void awe_webview::FireRequestDownload(const FString& Url)
{
    if (Callbacks.RequestDownload)
    {
        const awe_string UrlText{Url};
        Callbacks.RequestDownload(this, &UrlText);
    }
}

void awe_webview::FireWebViewCrashed()
{
    if (Callbacks.WebViewCrashed)
        Callbacks.WebViewCrashed(this);
}

void awe_webview::FireDOMReady()
{
    if (Callbacks.DOMReady)
        Callbacks.DOMReady(this);
}

void awe_webview::FireUpdateIME(int State, const awe_rect& Caret)
{
    if (Callbacks.UpdateIME)
        Callbacks.UpdateIME(this, State, Caret);
}

void awe_webview::FireLoadError(const FString& Url, int ErrorCode, const FString& ErrorText)
{
    if (Callbacks.LoadError)
    {
        const awe_string UrlText{Url}, Text{ErrorText};
        Callbacks.LoadError(this, &UrlText, ErrorCode, &Text);
    }
}

void awe_webview::FireResourceRequest(awe_resource_request& Request)
{
    // The request is handed over itself, not as a copy. What the client changes through the
    // awe_resource_request setters is what the engine finds when this returns.
    if (Callbacks.ResourceRequest)
        Callbacks.ResourceRequest(this, &Request);
}

void awe_webview::FireResourceResponse(const FString& Url, int StatusCode, SQWORD ExpectedSize, const FString& MimeType)
{
    if (Callbacks.ResourceResponse)
    {
        const awe_string UrlText{Url}, Mime{MimeType};
        // The three arguments after the status code are fixed at false, 0 and 0, so a client
        // learns nothing from them.
        Callbacks.ResourceResponse(this, &UrlText, StatusCode, false, 0, 0, ExpectedSize, &Mime);
    }
}

void awe_webview::FirePopupShow(bool bShow)
{
    if (Callbacks.PopupShow)
        Callbacks.PopupShow(this, bShow);
}

void awe_webview::FirePopupSize(const awe_rect& Rect)
{
    if (Callbacks.PopupSize)
        Callbacks.PopupSize(this, Rect);
}

// Strings.
awe_string* awe_string_create_from_wide(const TCHAR* str, size_t len)
{
    // A null str gives an empty string whatever len says, never a null result. The caller frees it
    // with awe_string_destroy.
    auto* Result = new awe_string;
    if (str)
        Result->Text.AssignChars(str, static_cast<INT>(len));
    return Result;
}

void awe_string_destroy(awe_string* str) { delete str; }

const awe_string* awe_string_empty()
{
    // One shared object for the life of the process. It is not the caller's and must not go to
    // awe_string_destroy.
    static const awe_string Empty{};
    return &Empty;
}

int awe_string_get_length(const awe_string* str) { return str ? str->Text.Len() : 0; }

// Writes no terminating zero; the caller has to add it at the returned count and leave room for
// it. With a text of 5 characters and dest_len 3, three characters are copied and 3 is returned,
// so the result does not tell that the text was cut.
int awe_string_to_wide(const awe_string* str, TCHAR* dest, size_t dest_len)
{
    if (!str || !dest)
        return 0;
    const int Count = static_cast<int>(std::min(dest_len, static_cast<size_t>(str->Text.Len())));
    std::copy_n(*str->Text, Count, dest);
    return Count;
}

// Web core.
void awe_webcore_initialize(bool /*enable_plugins*/, bool enable_javascript, bool enable_databases,
                            const awe_string* /*package_path*/, const awe_string* /*locale_path*/,
                            const awe_string* user_data_path, const awe_string* /*plugin_path*/,
                            const awe_string* /*log_path*/, int log_level, bool /*force_single_process*/,
                            const awe_string* /*child_process_path*/, bool enable_auto_detect_encoding,
                            const awe_string* accept_language_override, const awe_string* default_charset_override,
                            const awe_string* user_agent_override, const awe_string* proxy_server,
                            const awe_string* /*proxy_config_script*/, const awe_string* /*auth_server_whitelist*/,
                            bool save_cache_and_cookies, int max_cache_size, bool disable_same_origin_policy,
                            bool /*disable_win_message_pump*/, const awe_string* custom_css)
{
    // A second call while the core is up is ignored along with its settings. New settings need a
    // shutdown first.
    if (GWebEngine)
        return;
    // The core stays down, and a later call can still succeed once a factory is set.
    if (!GWebEngineFactory)
    {
        debugf(NAME_Warning, TEXT("Web core: no web engine is available; web views stay empty"));
        return;
    }
    // Parameters whose names are commented out above are accepted for the sake of the interface
    // and do not reach the engine. Null strings arrive as empty ones.
    FWebCoreSettings Settings;
    Settings.bEnableJavaScript = enable_javascript;
    Settings.bEnableDatabases = enable_databases;
    Settings.UserDataPath = WebText(user_data_path);
    Settings.LogLevel = log_level;
    Settings.bAutoDetectEncoding = enable_auto_detect_encoding;
    Settings.AcceptLanguage = WebText(accept_language_override);
    Settings.DefaultCharset = WebText(default_charset_override);
    Settings.UserAgent = WebText(user_agent_override);
    Settings.ProxyServer = WebText(proxy_server);
    Settings.bSaveCacheAndCookies = save_cache_and_cookies;
    Settings.MaxCacheSize = max_cache_size;
    Settings.bDisableSameOriginPolicy = disable_same_origin_policy;
    Settings.CustomCSS = WebText(custom_css);
    std::unique_ptr<FWebEngine> Engine(GWebEngineFactory());
    // The engine becomes the global one only after it has started, so appGetWebEngine still
    // answers null during Start. If Start fails, the engine is deleted at the end of this function
    // and the core stays down.
    if (Engine && Engine->Start(Settings))
        GWebEngine = std::move(Engine);
}

void awe_webcore_shutdown()
{
    if (!GWebEngine)
        return;
    // Shutdown runs while the engine is still reachable through appGetWebEngine. reset() then
    // clears the pointer before it deletes the engine, so a core call made from a callback during
    // that deletion finds the core down.
    GWebEngine->Shutdown();
    GWebEngine.reset();
}

// Has to be called regularly: with the fake engine this is where loads are played and closed views
// are deleted, so client callbacks can run inside it and views can vanish.
void awe_webcore_update()
{
    if (GWebEngine)
        GWebEngine->Update();
}

void awe_webcore_clear_cache()
{
    if (GWebEngine)
        GWebEngine->ClearCache();
}

void awe_webcore_clear_cookies()
{
    if (GWebEngine)
        GWebEngine->ClearCookies();
}

// Null means only that the running engine failed to answer, for example by a timeout. No cookies,
// or a core that is down, gives an empty string, which the caller must free.
awe_string* awe_webcore_get_cookies(const awe_string* url, bool exclude_http_only)
{
    FString Cookies;
    if (GWebEngine && !GWebEngine->GetCookies(WebText(url), exclude_http_only, Cookies))
        return nullptr;
    // The result carries UTF-8 bytes, one in each character, not decoded text. The character
    // U+00E9 becomes the two characters 0x00C3 and 0x00A9, and the length counts bytes.
    const std::string Bytes = Cookies.ToUtf8();
    auto* Result = new awe_string;
    // The step through unsigned char matters where char is signed: without it the byte 0xC3 would
    // widen to 0xFFC3.
    for (const char Byte : Bytes)
        Result->Text += static_cast<TCHAR>(static_cast<unsigned char>(Byte));
    return Result;
}

bool awe_webcore_set_cookie(const awe_string* url, const awe_string* cookie_string, bool is_http_only,
                            bool force_session_cookie)
{
    // False stands both for a core that is down and for an engine that did not take the cookie.
    return GWebEngine && GWebEngine->SetCookie(WebText(url), WebText(cookie_string), is_http_only, force_session_cookie);
}

bool awe_webcore_set_cookie_fields(const awe_string* url, const awe_string* name, const awe_string* value,
                                   int max_age_seconds)
{
    return GWebEngine && GWebEngine->SetCookieFields(WebText(url), WebText(name), WebText(value), max_age_seconds);
}

// The view belongs to the caller, who ends it with awe_webview_destroy or awe_webview_close. The
// result is null while the core is down.
awe_webview* awe_webcore_create_webview(int width, int height, bool /*view_source*/)
{
    return GWebEngine ? GWebEngine->CreateView(width, height) : nullptr;
}

// Web views.
void awe_webview_destroy(awe_webview* webview) { delete webview; }

void awe_webview_load_url(awe_webview* webview, const awe_string* url, const awe_string*, const awe_string*,
                          const awe_string*)
{
    if (!webview)
        return;
    const FString Address = WebText(url);
    // The address comes from the program and not from a page, hence the false: about:blank and
    // data: addresses pass here as well. A null url reads as an empty address and is refused with
    // the warning.
    if (!appIsWebAddressAllowed(Address, false))
    {
        debugf(NAME_Warning, TEXT("Web view: refused to load \"%s\" (only http, https and image addresses)"), *Address);
        return;
    }
    webview->LoadURL(Address);
}

// Gives a new string even for a null view, so the caller always has one to free.
awe_string* awe_webview_get_url(awe_webview* webview) { return NewWebString(webview ? webview->GetURL() : FString()); }

void awe_webview_execute_javascript(awe_webview* webview, const awe_string* javascript, const awe_string*)
{
    // A null script is skipped rather than run as an empty one.
    if (webview && javascript)
        webview->ExecuteJavaScript(javascript->Text);
}

// Null means a missing view, a missing script or a timeout. A script whose value is null comes
// back as a real object of type JSVALUE_TYPE_NULL, so only the pointer tells the two cases apart.
// The caller frees the result with awe_jsvalue_destroy.
awe_jsvalue* awe_webview_execute_javascript_with_result(awe_webview* webview, const awe_string* javascript,
                                                        const awe_string*, int timeout_ms)
{
    if (!webview || !javascript)
        return nullptr;
    bool bTimedOut = false;
    awe_jsvalue Value = webview->ExecuteJavaScriptWithResult(javascript->Text, timeout_ms, bTimedOut);
    if (bTimedOut)
        return nullptr;
    return new awe_jsvalue(std::move(Value));
}

void awe_webview_create_object(awe_webview* webview, const awe_string* object_name)
{
    if (webview && object_name)
        webview->CreateObject(object_name->Text);
}

// Meant to follow awe_webview_create_object for the same name; the fake engine drops a callback
// for an object it does not know.
void awe_webview_set_object_callback(awe_webview* webview, const awe_string* object_name,
                                     const awe_string* callback_name)
{
    if (webview && object_name && callback_name)
        webview->SetObjectCallback(object_name->Text, callback_name->Text);
}

void awe_webview_resize(awe_webview* webview, int width, int height, bool, int)
{
    // Engines never see a negative size from here: -5 x 200 arrives as 0 x 200.
    if (webview)
        webview->Resize(std::max(width, 0), std::max(height, 0));
}

void awe_webview_focus(awe_webview* webview)
{
    if (webview)
        webview->Focus();
}

void awe_webview_unfocus(awe_webview* webview)
{
    if (webview)
        webview->Unfocus();
}

void awe_webview_activate_ime(awe_webview* webview, bool activate)
{
    if (webview)
        webview->ActivateIME(activate);
}

void awe_webview_set_transparent(awe_webview* webview, bool is_transparent)
{
    if (webview)
        webview->SetTransparent(is_transparent);
}

bool awe_webview_is_dirty(awe_webview* webview) { return webview && webview->IsDirty(); }

// The buffer is lent by the view and is not the caller's to free. The fake view paints its next
// picture into the same buffer, so copy the pixels before rendering again.
const awe_renderbuffer* awe_webview_render(awe_webview* webview) { return webview ? webview->Render() : nullptr; }

void awe_webview_inject_mouse_move(awe_webview* webview, int x, int y)
{
    if (webview)
        webview->InjectMouseMove(x, y);
}

void awe_webview_inject_mouse_down(awe_webview* webview, awe_mousebutton button)
{
    if (webview)
        webview->InjectMouseDown(button);
}

void awe_webview_inject_mouse_up(awe_webview* webview, awe_mousebutton button)
{
    if (webview)
        webview->InjectMouseUp(button);
}

void awe_webview_inject_mouse_wheel(awe_webview* webview, int scroll_amount_vert, int scroll_amount_horz)
{
    if (webview)
        webview->InjectMouseWheel(scroll_amount_vert, scroll_amount_horz);
}

void awe_webview_inject_keyboard_event_win(awe_webview* webview, UINT msg, PTRINT wparam, PTRINT lparam)
{
    if (webview)
        webview->InjectKeyboardEventWin(msg, wparam, lparam);
}

void awe_webview_set_ime_composition(awe_webview* webview, const awe_string* input_string, int cursor_pos,
                                     int target_start, int target_end)
{
    // A null string is passed on as empty text, not skipped; the same holds for the confirm call
    // below.
    if (webview)
        webview->SetIMEComposition(WebText(input_string), cursor_pos, target_start, target_end);
}

void awe_webview_confirm_ime_composition(awe_webview* webview, const awe_string* input_string)
{
    if (webview)
        webview->ConfirmIMEComposition(WebText(input_string));
}

void awe_webview_cancel_ime_composition(awe_webview* webview)
{
    if (webview)
        webview->CancelIMEComposition();
}

void awe_webview_inject_key_event(awe_webview* webview, const awe_key_event* event)
{
    // The event is handed on by reference, so a null one has to stop here.
    if (webview && event)
        webview->InjectKeyEvent(*event);
}

void awe_webview_inject_mouse_event(awe_webview* webview, const awe_mouse_event* event)
{
    if (webview && event)
        webview->InjectMouseEvent(*event);
}

namespace
{
// Windows virtual-key codes, kept as plain integers for the comparisons in PlaceOfKey. VK_PageUp
// and VK_Down are the ends of a run, 33 to 40, that also holds page down, end, home and the other
// arrows.
enum : int
{
    VK_Clear = 12,
    VK_Return = 13,
    VK_PageUp = 33,
    VK_Down = 40,
    VK_Insert = 45,
    VK_Delete = 46,
    VK_Numpad0 = 96,
    VK_Add = 107,
    VK_Subtract = 109,
    VK_Divide = 111,
};
// The extended-key bit of a key message's lParam: the key of the pair off the numeric pad.
constexpr PTRINT ExtendedKeyBit = PTRINT(1) << 24;

// GetKeyState sets the high bit of its 16-bit result while a key is down, which makes the value
// negative. The low bit, read by IsToggled, flips with each press and tells whether a lock is on.
bool IsHeld(INT VirtualKey) { return GetKeyState(VirtualKey) < 0; }
bool IsToggled(INT VirtualKey) { return (GetKeyState(VirtualKey) & 1) != 0; }

// The left key wins when both are held. With neither held there is no side to report and the
// result is 0.
int SideOf(INT LeftKey, INT RightKey)
{
    if (IsHeld(LeftKey))
        return AWE_MOD_LEFT_SIDE;
    return IsHeld(RightKey) ? AWE_MOD_RIGHT_SIDE : 0;
}

// Tells where on the keyboard a key sits: on the numeric pad, on the left or right side, or
// nowhere special (0). The key code alone is not enough, since Windows uses one code for both keys
// of several pairs.
int PlaceOfKey(PTRINT Key, PTRINT LParam)
{
    const bool bExtended = (LParam & ExtendedKeyBit) != 0;
    // These codes exist only on the pad, so the extended bit is not asked. The add and subtract
    // ranges are split, which leaves code 108 out.
    if (Key == VK_Clear || (Key >= VK_Numpad0 && Key <= VK_Add) || (Key >= VK_Subtract && Key <= VK_Divide) ||
        Key == VK_NUMLOCK)
        return AWE_MOD_KEYPAD;
    // The two Enter keys share a code, and the extended one is on the pad.
    if (Key == VK_Return)
        return bExtended ? AWE_MOD_KEYPAD : 0;
    // The reverse of Enter: for the navigation keys the extended ones are the separate block, and
    // the pad sends the same codes without the bit. VK_Delete with bit 24 clear gives
    // AWE_MOD_KEYPAD, with it set 0.
    if ((Key >= VK_PageUp && Key <= VK_Down) || Key == VK_Insert || Key == VK_Delete)
        return bExtended ? 0 : AWE_MOD_KEYPAD;
    switch (Key)
    {
    // Shift, control and alt messages carry a code without a side, so the side is taken from the
    // current key state. The Windows keys have a code for each side and need no such look.
    case VK_SHIFT: return SideOf(VK_LSHIFT, VK_RSHIFT);
    case VK_CONTROL: return SideOf(VK_LCONTROL, VK_RCONTROL);
    case VK_MENU: return SideOf(VK_LMENU, VK_RMENU);
    case VK_LWIN: return AWE_MOD_LEFT_SIDE;
    case VK_RWIN: return AWE_MOD_RIGHT_SIDE;
    default: return 0;
    }
}
} // namespace

// Joins the held keys and lock states with the place of the key in wparam. Enter on the pad with
// shift down gives AWE_MOD_SHIFT | AWE_MOD_KEYPAD, plus any locks that are on. The states come
// from GetKeyState, so call this while the key message is being handled. A wparam of 0 leaves the
// place out.
int awe_key_modifiers_from_win(PTRINT wparam, PTRINT lparam)
{
    int Modifiers = 0;
    if (IsHeld(VK_SHIFT))
        Modifiers |= AWE_MOD_SHIFT;
    if (IsHeld(VK_CONTROL))
        Modifiers |= AWE_MOD_CONTROL;
    if (IsHeld(VK_MENU))
        Modifiers |= AWE_MOD_ALT;
    if (IsToggled(VK_NUMLOCK))
        Modifiers |= AWE_MOD_NUM_LOCK;
    if (IsToggled(VK_CAPITAL))
        Modifiers |= AWE_MOD_CAPS_LOCK;
    return Modifiers | PlaceOfKey(wparam, lparam);
}

// Turns a Windows key message into the event that awe_webview_inject_key_event takes. Character
// codes overlap with key codes: 'a' is 97, which lies in the pad range 96 to 107, and '-' is 45,
// the same as VK_Insert. Looking up a place for them would mark typed letters as pad keys, so
// character events pass 0 instead.
awe_key_event awe_key_event_from_win(UINT msg, PTRINT wparam, PTRINT lparam)
{
    awe_key_event Event;
    switch (msg)
    {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: Event.type = AWE_KEY_RAW_DOWN; break;
    case WM_KEYUP:
    case WM_SYSKEYUP: Event.type = AWE_KEY_UP; break;
    // Every message that is not a key going down or up lands here, so callers should pass only key
    // and character messages.
    default: Event.type = AWE_KEY_CHAR; break;
    }
    // Holds the virtual key for key events but the character code for character events.
    Event.windows_key_code = static_cast<int>(wparam);
    Event.native_key_code = lparam;
    // The system messages are numbered in a row: WM_SYSKEYDOWN, WM_SYSKEYUP, WM_SYSCHAR. The range
    // test takes in all three and leaves out the plain ones, which lie below.
    Event.is_system_key = msg >= WM_SYSKEYDOWN && msg <= WM_SYSCHAR;
    // A character message carries a character, not a key: it has no place.
    Event.modifiers = awe_key_modifiers_from_win(Event.type == AWE_KEY_CHAR ? 0 : wparam, lparam);
    return Event;
}

bool awe_webview_is_popup_dirty(awe_webview* webview) { return webview && webview->IsPopupDirty(); }

const awe_renderbuffer* awe_webview_render_popup(awe_webview* webview)
{
    // Null also when the engine has no popup to draw, so the result needs a test even for a valid
    // view. The buffer is lent as with awe_webview_render.
    return webview ? webview->RenderPopup() : nullptr;
}

void awe_webview_invalidate(awe_webview* webview, bool popup)
{
    if (webview)
        webview->Invalidate(popup);
}

// Unlike awe_webview_destroy, which deletes at once and without the BeforeClose callback, a closed
// view lives on until the engine reaps it. The caller should not also destroy it.
void awe_webview_close(awe_webview* webview)
{
    if (webview)
        webview->Close();
}

// Render buffers.
int awe_renderbuffer_get_width(const awe_renderbuffer* buffer) { return buffer ? buffer->Width : 0; }
int awe_renderbuffer_get_height(const awe_renderbuffer* buffer) { return buffer ? buffer->Height : 0; }

// Copies the picture row by row into memory of the caller, which must hold Height * dest_rowspan
// bytes. Only 4 bytes per pixel are supported; another depth, a null pointer or a row span of zero
// or less copies nothing.
void awe_renderbuffer_copy_to(const awe_renderbuffer* buffer, BYTE* dest_buffer, int dest_rowspan, int dest_depth,
                              bool convert_to_rgba, bool flip_y)
{
    if (!buffer || !dest_buffer || dest_depth != 4 || dest_rowspan <= 0)
        return;
    // The shorter row decides. A wider destination keeps its padding bytes untouched, and a
    // narrower one cuts off the right side of the picture.
    const int RowBytes = std::min(buffer->Width * 4, dest_rowspan);
    for (int Row = 0; Row < buffer->Height; ++Row)
    {
        const BYTE* Source = buffer->Pixels.data() + static_cast<size_t>(Row) * buffer->RowSpan;
        // With flip_y and a height of 3, source row 0 goes to row 2, row 1 stays and row 2 goes to
        // row 0.
        BYTE* Dest = dest_buffer + static_cast<size_t>(flip_y ? buffer->Height - 1 - Row : Row) * dest_rowspan;
        std::memcpy(Dest, Source, RowBytes);
        if (convert_to_rgba)
        {
            // Swaps the first and third byte of a pixel: 10 20 30 FF becomes 30 20 10 FF. The
            // bound skips a pixel cut off by a narrow row: with RowBytes 10, the pixels at 0 and 4
            // are swapped and the two bytes at 8 are left.
            for (int Byte = 0; Byte + 3 < RowBytes; Byte += 4)
                std::swap(Dest[Byte], Dest[Byte + 2]);
        }
    }
}

// JavaScript values.
awe_jsvalue_type awe_jsvalue_get_type(const awe_jsvalue* value) { return value ? value->Type : JSVALUE_TYPE_NULL; }

// Gives a new string in every case, empty for a null pointer and for types without a text form, so
// the caller always frees one.
awe_string* awe_jsvalue_to_string(const awe_jsvalue* value)
{
    if (!value)
        return NewWebString(FString());
    switch (value->Type)
    {
    case JSVALUE_TYPE_STRING: return NewWebString(value->String);
    case JSVALUE_TYPE_BOOLEAN: return NewWebString(FString(value->Boolean ? u"true" : u"false"));
    case JSVALUE_TYPE_INTEGER: return NewWebString(FString::Printf(TEXT("%d"), value->Integer));
    // %g keeps six significant digits, so 1234567.0 reads "1.23457e+06". Use awe_jsvalue_to_double
    // where the exact value counts.
    case JSVALUE_TYPE_DOUBLE: return NewWebString(FString::Printf(TEXT("%g"), value->Double));
    default: return NewWebString(FString());
    }
}

int awe_jsvalue_to_integer(const awe_jsvalue* value)
{
    if (!value)
        return 0;
    switch (value->Type)
    {
    case JSVALUE_TYPE_INTEGER: return value->Integer;
    case JSVALUE_TYPE_BOOLEAN: return value->Boolean ? 1 : 0;
    // Cuts the fraction off towards zero: -2.9 gives -2.
    case JSVALUE_TYPE_DOUBLE: return static_cast<int>(value->Double);
    // Strings are not parsed, so the text "42" gives 0 as well.
    default: return 0;
    }
}

double awe_jsvalue_to_double(const awe_jsvalue* value)
{
    if (!value)
        return 0.0;
    // Types other than double go through the integer conversion: true gives 1.0 and a string 0.0.
    return value->Type == JSVALUE_TYPE_DOUBLE ? value->Double : static_cast<double>(awe_jsvalue_to_integer(value));
}

bool awe_jsvalue_to_boolean(const awe_jsvalue* value)
{
    if (!value)
        return false;
    switch (value->Type)
    {
    case JSVALUE_TYPE_BOOLEAN: return value->Boolean;
    case JSVALUE_TYPE_INTEGER: return value->Integer != 0;
    case JSVALUE_TYPE_DOUBLE: return value->Double != 0.0;
    // Any text that is not empty counts as true, even "false" or "0".
    case JSVALUE_TYPE_STRING: return !value->String.IsEmpty();
    default: return false;
    }
}

void awe_jsvalue_destroy(awe_jsvalue* value) { delete value; }

size_t awe_jsarray_get_size(const awe_jsarray* array) { return array ? static_cast<size_t>(array->Values.Num()) : 0; }

// The element is lent by the array and lasts only as long as it does; it must not go to
// awe_jsvalue_destroy. An index at or past the size gives null.
const awe_jsvalue* awe_jsarray_get_element(const awe_jsarray* array, size_t index)
{
    if (!array || index >= static_cast<size_t>(array->Values.Num()))
        return nullptr;
    return &array->Values[static_cast<INT>(index)];
}

// Resource requests.
awe_string* awe_resource_request_get_url(awe_resource_request* request)
{
    // A copy for the caller to free. Changing it does not change the request; only the setters
    // below do that.
    return NewWebString(request ? request->Url : FString());
}

awe_string* awe_resource_request_get_method(awe_resource_request* request)
{
    return NewWebString(request ? request->Method : FString());
}

void awe_resource_request_set_method(awe_resource_request* request, const awe_string* method)
{
    // A null string clears the method instead of leaving it alone.
    if (request)
        request->Method = WebText(method);
}

awe_string* awe_resource_request_get_extra_headers(awe_resource_request* request)
{
    return NewWebString(request ? request->ExtraHeaders : FString());
}

void awe_resource_request_set_extra_headers(awe_resource_request* request, const awe_string* headers)
{
    // Replaces the whole header text. To add one header, read the present text, extend it and set
    // the result.
    if (request)
        request->ExtraHeaders = WebText(headers);
}

void awe_resource_request_clear_upload_elements(awe_resource_request* request)
{
    // Call this before appending to replace a body; appending alone adds to what is already there.
    if (request)
        request->UploadElements.Empty();
}

void awe_resource_request_append_upload_bytes(awe_resource_request* request, const awe_string* bytes)
{
    // The text is stored as UTF-8, so a character above 0x7F takes more than one byte: U+00E9 adds
    // C3 A9. Each call adds one element, and Body() joins them in the order of the calls.
    if (request)
        request->UploadElements.AddItem(WebText(bytes).ToUtf8());
}

// Callback setters.
#define AWE_CALLBACK_SETTER(Name, Type, Field)                                                                         \
    void awe_webview_set_callback_##Name(awe_webview* webview, Type callback)                                          \
    {                                                                                                                  \
        if (webview)                                                                                                   \
            webview->Callbacks.Field = callback;                                                                       \
    }

// Each line defines one exported setter. A view holds a single callback for each event, so a new
// one replaces the last, and null switches the event off because the Fire methods test the field
// before they call. Set the callbacks before loading an address, or early events may be missed.
AWE_CALLBACK_SETTER(begin_navigation, awe_cb_begin_navigation, BeginNavigation)
AWE_CALLBACK_SETTER(begin_loading, awe_cb_begin_loading, BeginLoading)
AWE_CALLBACK_SETTER(finish_loading, awe_cb_finish_loading, FinishLoading)
AWE_CALLBACK_SETTER(js_callback, awe_cb_js_callback, JSCallback)
AWE_CALLBACK_SETTER(receive_title, awe_cb_receive_title, ReceiveTitle)
AWE_CALLBACK_SETTER(change_tooltip, awe_cb_change_tooltip, ChangeTooltip)
AWE_CALLBACK_SETTER(change_cursor, awe_cb_change_cursor, ChangeCursor)
AWE_CALLBACK_SETTER(change_keyboard_focus, awe_cb_change_keyboard_focus, ChangeKeyboardFocus)
AWE_CALLBACK_SETTER(change_target_url, awe_cb_change_target_url, ChangeTargetURL)
AWE_CALLBACK_SETTER(open_external_link, awe_cb_open_external_link, OpenExternalLink)
AWE_CALLBACK_SETTER(request_download, awe_cb_request_download, RequestDownload)
AWE_CALLBACK_SETTER(web_view_crashed, awe_cb_web_view_crashed, WebViewCrashed)
AWE_CALLBACK_SETTER(plugin_crashed, awe_cb_plugin_crashed, PluginCrashed)
AWE_CALLBACK_SETTER(request_move, awe_cb_request_move, RequestMove)
AWE_CALLBACK_SETTER(get_page_contents, awe_cb_get_page_contents, GetPageContents)
AWE_CALLBACK_SETTER(dom_ready, awe_cb_dom_ready, DOMReady)
AWE_CALLBACK_SETTER(request_file_chooser, awe_cb_request_file_chooser, RequestFileChooser)
AWE_CALLBACK_SETTER(get_scroll_data, awe_cb_get_scroll_data, GetScrollData)
AWE_CALLBACK_SETTER(js_console_message, awe_cb_js_console_message, JSConsoleMessage)
AWE_CALLBACK_SETTER(get_find_results, awe_cb_get_find_results, GetFindResults)
AWE_CALLBACK_SETTER(update_ime, awe_cb_update_ime, UpdateIME)
AWE_CALLBACK_SETTER(load_error, awe_cb_load_error, LoadError)
AWE_CALLBACK_SETTER(resource_request, awe_cb_resource_request, ResourceRequest)
AWE_CALLBACK_SETTER(resource_response, awe_cb_resource_response, ResourceResponse)
AWE_CALLBACK_SETTER(popup_show, awe_cb_popup_show, PopupShow)
AWE_CALLBACK_SETTER(popup_size, awe_cb_popup_size, PopupSize)
AWE_CALLBACK_SETTER(before_close, awe_cb_before_close, BeforeClose)

#undef AWE_CALLBACK_SETTER
