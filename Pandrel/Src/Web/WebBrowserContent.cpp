// One off-screen web view and the routing of its callbacks.
#include "Web/WebBrowserContent.h"

#include "Console/NConsoleWnd.h"
#include "GameEngine.h"
#include "NetworkHandler.h"
#include "Web/WebBrowserController.h"
#include "Web/WebBrowserString.h"
#include "Web/WebBrowserSystem.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace inGameBrowser::awesomium
{
namespace
{
// Runs one off-screen awesomium view: it loads addresses, runs scripts, copies the rendered pixels
// out and passes mouse, key and composition input in. Create hands the object to the shared
// WebBrowserSystem, and CreateWebView stores the view the other calls work on, so it has to come
// before them. The library's callbacks are bound to the functions of WebBrowserProxyFunction, not
// to this object. The request parameters are built by functions that need no view, and the
// controller uses the same builder for a POST body. DestoryWebView ends the view and clears the
// pointer.
WebBrowserSystem& ContentSystem() { return *TSingleton<WebBrowserSystem>::GetObjPtr(); }

constexpr UINT MouseMoveMessage = 512;
constexpr UINT LeftButtonDownMessage = 513;
constexpr UINT LeftButtonUpMessage = 514;

// The host's network interface, reached through the console and its engine; any link may be
// missing, and then there is no pair.
bool ReadHostWebSession(FString& AppID, FString& Token)
{
    // Each link is tested before the next one is asked for, so a missing console or engine ends as
    // a null Network. In that case AppID and Token are left as the caller passed them.
    UGameEngine* Engine = GConsoleWnd ? GConsoleWnd->GetEngine() : nullptr;
    UNetworkHandler* Network = Engine ? Engine->GetNetworkHandler() : nullptr;
    if (!Network)
        return false;
    AppID = Network->GetWebAppID();
    Token = Network->GetWebAuthnToken();
    return true;
}

// The source is one static value built on first use and shared by every content. It is returned by
// reference so that SetWebSessionSource can replace it in place.
WebBrowserContent::FWebSessionSource& SessionSource()
{
    static WebBrowserContent::FWebSessionSource Source = &ReadHostWebSession;
    return Source;
}

bool IsHttps(const FString& Url) { return Url.Left(8) == TEXT("https://"); }

// Strips spaces and tabs from both ends only. For " a=1 " Start stops at 1 and End at 4, and
// Mid(1, 3) gives "a=1". In a text of blanks Start reaches End, the second loop does not run and
// the result is empty.
FString Trimmed(const FString& Text)
{
    INT Start = 0;
    INT End = Text.Len();
    while (Start < End && (Text[Start] == u' ' || Text[Start] == u'\t'))
        ++Start;
    while (End > Start && (Text[End - 1] == u' ' || Text[End - 1] == u'\t'))
        --End;
    return Text.Mid(Start, End - Start);
}
} // namespace

// The page sees its callbacks under this object name. CreateWebView creates the object and
// RegisterCallback attaches to it, so the name must not change between the two.
WebBrowserContent::WebBrowserContent() : JavaScriptObjectName(TEXT("QvApp")) {}

WebBrowserContent::~WebBrowserContent() = default;

void WebBrowserContent::Create(const WebBrowserConfig& Config) { ContentSystem().BuildContent(this, Config); }

void WebBrowserContent::CreateWebView(awe_webview* InView)
{
    View = InView;
    const ScopedAweString Name(JavaScriptObjectName);
    // The object has to exist in the view before RegisterCallback can attach names to it.
    awe_webview_create_object(View, Name);
}

// Needs View to be set, since every binding is made on it. A null listener changes nothing, so
// passing null does not detach an earlier one.
void WebBrowserContent::RegisterListener(IWebViewListener* InListener)
{
    if (!InListener)
        return;
    Listener = InListener;
    awe_webview_set_callback_begin_navigation(View, &WebBrowserProxyFunction::onBeginNavigation);
    awe_webview_set_callback_begin_loading(View, &WebBrowserProxyFunction::onBeginLoading);
    awe_webview_set_callback_finish_loading(View, &WebBrowserProxyFunction::onFinishLoading);
    awe_webview_set_callback_js_callback(View, &WebBrowserProxyFunction::onCallback);
    awe_webview_set_callback_receive_title(View, &WebBrowserProxyFunction::onReceiveTitle);
    awe_webview_set_callback_change_tooltip(View, &WebBrowserProxyFunction::onChangeTooltip);
    awe_webview_set_callback_change_cursor(View, &WebBrowserProxyFunction::onChangeCursor);
    awe_webview_set_callback_change_keyboard_focus(View, &WebBrowserProxyFunction::onChangeKeyboardFocus);
    awe_webview_set_callback_change_target_url(View, &WebBrowserProxyFunction::onChangeTargetURL);
    awe_webview_set_callback_open_external_link(View, &WebBrowserProxyFunction::onOpenExternalLink);
    awe_webview_set_callback_request_download(View, &WebBrowserProxyFunction::onRequestDownload);
    awe_webview_set_callback_web_view_crashed(View, &WebBrowserProxyFunction::onWebViewCrashed);
    awe_webview_set_callback_plugin_crashed(View, &WebBrowserProxyFunction::onPluginCrashed);
    awe_webview_set_callback_request_move(View, &WebBrowserProxyFunction::onRequestMove);
    awe_webview_set_callback_get_page_contents(View, &WebBrowserProxyFunction::onGetPageContents);
    awe_webview_set_callback_dom_ready(View, &WebBrowserProxyFunction::onDOMReady);
    awe_webview_set_callback_request_file_chooser(View, &WebBrowserProxyFunction::onRequestFileChooser);
    awe_webview_set_callback_get_scroll_data(View, &WebBrowserProxyFunction::onGetScrollData);
    awe_webview_set_callback_js_console_message(View, &WebBrowserProxyFunction::onJavascriptConsoleMessage);
    awe_webview_set_callback_get_find_results(View, &WebBrowserProxyFunction::onGetFindResults);
    awe_webview_set_callback_update_ime(View, &WebBrowserProxyFunction::onUpdateIME);
}

void WebBrowserContent::RegisterInterceptor(IResourceInterceptor* InInterceptor)
{
    if (!InInterceptor)
        return;
    // The two resource callbacks are bound here and not with the listener's, so without an
    // interceptor the view is not asked to report its requests and responses.
    Interceptor = InInterceptor;
    awe_webview_set_callback_resource_request(View, &WebBrowserProxyFunction::onRequest);
    awe_webview_set_callback_resource_response(View, &WebBrowserProxyFunction::onResponse);
}

void WebBrowserContent::RegisterCallback(const FString& Name)
{
    const ScopedAweString Object(JavaScriptObjectName);
    const ScopedAweString Callback(Name);
    awe_webview_set_object_callback(View, Object, Callback);
}

// A second call stops at the View test. The pointer is cleared before the system is told, and
// DestroyContent comes last so that no member of this object is used after it.
void WebBrowserContent::DestoryWebView()
{
    if (!View)
        return;
    awe_webview_destroy(View);
    View = nullptr;
    ContentSystem().DestroyContent(this);
}

void WebBrowserContent::Update() { ContentSystem().Update(); }

void WebBrowserContent::LoadURL(const TCHAR* Text)
{
    if (!Text)
        return;
    const ScopedAweString Url(Text, static_cast<INT>(std::char_traits<TCHAR>::length(Text)));
    // The same empty string stands for the frame name, the user name and the password; an empty
    // frame name means the main frame.
    const awe_string* Empty = awe_string_empty();
    awe_webview_load_url(View, Url, Empty, Empty, Empty);
}

void WebBrowserContent::LoadURLWithParamAsGet(const WebBrowserUrlRequest& Request)
{
    LoadURL(*MakeFullURLWithParam(Request));
}

// Only the bare address is loaded here. The parameters go into the request body later, when the
// controller's ShapeRequest handles the outgoing request.
void WebBrowserContent::LoadURLWithParamAsPost(const WebBrowserUrlRequest& Request) { LoadURL(*Request.URL); }

void WebBrowserContent::GetURL(FString& Out) const { Out = TakeAweString(awe_webview_get_url(View)); }

void WebBrowserContent::GoToHistoryOffset(INT) {}

void WebBrowserContent::ExecuteJavaScript(const TCHAR* Script)
{
    if (!Script)
        return;
    const ScopedAweString Text(Script, static_cast<INT>(std::char_traits<TCHAR>::length(Script)));
    awe_webview_execute_javascript(View, Text, awe_string_empty());
}

awe_jsvalue* WebBrowserContent::ExecuteJavaScriptWithResult(const TCHAR* Script)
{
    if (!Script)
        return nullptr;
    const ScopedAweString Text(Script, static_cast<INT>(std::char_traits<TCHAR>::length(Script)));
    // The last argument is a time limit in milliseconds, so the caller can be held for up to a
    // second. The value returned is the caller's to destroy, as ReadScriptValue does in the
    // controller.
    return awe_webview_execute_javascript_with_result(View, Text, awe_string_empty(), 1000);
}

FString WebBrowserContent::MakeUrlRequestParameters(const WebBrowserUrlRequest& Request)
{
    FString Result;
    // Set once anything has been written, so "&" stands between pairs and not in front of the
    // first. Params a=1 and b=2 give "a=1&b=2"; with a session pair before them they follow it
    // after an "&".
    UBOOL bSeparator = 0;
    FString AppID, Token;
    // The source is asked only when the request wants the session. If it returns false the pair is
    // left out and the other parameters are still written.
    if (Request.WithWebSession && SessionSource() && SessionSource()(AppID, Token))
    {
        if (!IsHttps(Request.URL))
        {
            // The authentication token is a secret: it is never sent in clear over plain http.
            debugf(NAME_Warning, TEXT("Web session left out: %s is not an https address"), *Request.URL);
        }
        else
        {
            Result += FString::Printf(TEXT("app_id=%s&authn_token=%s"), *AppID, *Token);
            bSeparator = 1;
        }
    }
    // Names and values go in verbatim, nothing escaped.
    for (const auto& Pair : Request.Params)
    {
        if (bSeparator)
            Result += u'&';
        Result += Pair.Key;
        Result += u'=';
        Result += Pair.Value;
        bSeparator = 1;
    }
    return Result;
}

void WebBrowserContent::SetWebSessionSource(FWebSessionSource Source)
{
    // An empty source brings back the host's own reading, so the stored function is not left empty
    // by this call.
    SessionSource() = Source ? std::move(Source) : FWebSessionSource(&ReadHostWebSession);
}

// For a parameter a=2, "page" becomes "page?a=2" and "page?x=1" becomes "page?x=1&a=2".
FString WebBrowserContent::MakeFullURLWithParam(const WebBrowserUrlRequest& Request)
{
    if (!Request.WithWebSession && Request.Params.Num() == 0)
        return Request.URL;
    const FString Parameters = MakeUrlRequestParameters(Request);
    // The text can be empty although a session was asked for: the source had none, or the address
    // was not https, and there were no other parameters. The address then goes out without a
    // dangling "?".
    if (Parameters.IsEmpty())
        return Request.URL;
    // A query of the address's own is continued with "&": a second "?" would make the parameters
    // part of that query's last value, a wrong address.
    return Request.URL + (Request.URL.InStr(TEXT("?")) == INDEX_NONE ? TEXT("?") : TEXT("&")) + Parameters;
}

void WebBrowserContent::GetCookies(const FString& Url, TMap<FString, FString>& Cookies) const
{
    // Emptied first, so entries from an earlier call do not mix with this address's cookies.
    Cookies.Empty();
    ParseCookies(ContentSystem().GetCookies(Url), Cookies);
}

// Splits at ";" and then at the first "=" of each piece, so a value may itself contain "=". "a=1;
// b=x=y" gives a with "1" and b with "x=y".
void WebBrowserContent::ParseCookies(const FString& Text, TMap<FString, FString>& Cookies)
{
    TArray<FString> Pieces;
    Text.ParseIntoArray(TEXT(";"), &Pieces);
    for (const FString& Raw : Pieces)
    {
        // The blank that usually follows ";" would otherwise become part of the next cookie's
        // name. A piece of blanks only, as after a closing "; ", comes out empty and is skipped.
        const FString Piece = Trimmed(Raw);
        if (Piece.IsEmpty())
            continue;
        const INT Equals = Piece.InStr(TEXT("="));
        if (Equals == INDEX_NONE)
            Cookies.Set(FString(), FString());
        else
            Cookies.Set(Trimmed(Piece.Left(Equals)), Trimmed(Piece.Mid(Equals + 1)));
    }
}

void WebBrowserContent::ClearCookies() { ContentSystem().ClearCookies(); }

UBOOL WebBrowserContent::IsDirty() const { return awe_webview_is_dirty(View) ? 1 : 0; }

void WebBrowserContent::RenderToBuffer(BYTE* Destination, INT RowSpan, INT MaxWidth, INT MaxHeight)
{
    const awe_renderbuffer* Buffer = awe_webview_render(View);
    // Without a rendered buffer the destination keeps its former contents.
    if (!Buffer || !Destination || RowSpan <= 0)
        return;
    const INT Width = awe_renderbuffer_get_width(Buffer);
    const INT Height = awe_renderbuffer_get_height(Buffer);
    // The direct copy writes the whole view, so it is taken only when width, height and the row's
    // bytes, at four per pixel, all fit the destination.
    if (Width <= MaxWidth && Height <= MaxHeight && Width * 4 <= RowSpan)
    {
        awe_renderbuffer_copy_to(Buffer, Destination, RowSpan, 4, false, false);
        return;
    }
    // A view larger than the destination gives only the part that fits.
    std::vector<BYTE> Whole(static_cast<size_t>(Width) * 4 * Height);
    awe_renderbuffer_copy_to(Buffer, Whole.data(), Width * 4, 4, false, false);
    const INT Rows = std::min(Height, MaxHeight);
    // Held to RowSpan as well as to the visible width, so a row cannot run into the next. An 800
    // by 600 view in a 640 by 480 destination with a RowSpan of 2560 copies 480 rows of 2560
    // bytes, while the source advances 3200 bytes a row.
    const INT RowBytes = std::min(std::min(Width, MaxWidth) * 4, RowSpan);
    for (INT Row = 0; Row < Rows; ++Row)
        std::memcpy(Destination + static_cast<size_t>(Row) * RowSpan, &Whole[static_cast<size_t>(Row) * Width * 4], RowBytes);
}

// Does not wait for the repaint, so a buffer of the old size may still come next; RenderToBuffer
// therefore takes its size from the buffer itself.
void WebBrowserContent::Resize(INT Width, INT Height) { awe_webview_resize(View, Width, Height, false, 0); }

// The input method is switched together with the focus; Unfocus undoes both.
void WebBrowserContent::Focus()
{
    awe_webview_focus(View);
    awe_webview_activate_ime(View, true);
}

void WebBrowserContent::Unfocus()
{
    awe_webview_unfocus(View);
    awe_webview_activate_ime(View, false);
}

void WebBrowserContent::MouseMove(INT X, INT Y) { awe_webview_inject_mouse_move(View, X, Y); }
void WebBrowserContent::MouseDown() { awe_webview_inject_mouse_down(View, AWE_MB_LEFT); }
void WebBrowserContent::MouseUp() { awe_webview_inject_mouse_up(View, AWE_MB_LEFT); }
// Vertical scrolling only; the horizontal amount is 0.
void WebBrowserContent::MouseWheel(INT Amount) { awe_webview_inject_mouse_wheel(View, Amount, 0); }

void WebBrowserContent::HandleMouseEvent(UINT Message, PTRINT, PTRINT LParam)
{
    switch (Message)
    {
    case MouseMoveMessage:
    {
        const auto Packed = static_cast<DWORD>(LParam);
        MouseMove(static_cast<INT>(Packed & 0xFFFF), static_cast<INT>((Packed >> 16) & 0xFFFF));
        break;
    }
    // The button messages pass no position on, so the page takes the press and release at the
    // place of the last MouseMove.
    case LeftButtonDownMessage: MouseDown(); break;
    case LeftButtonUpMessage: MouseUp(); break;
    default: break;
    }
}

// With several buttons held the first test that matches wins, in the order right, middle, left:
// flags 0x3 give right and 0x11 give middle.
INT WebBrowserContent::ConvretMouseButton(PTRINT KeyFlags)
{
    if (KeyFlags & 0x2)
        return AWE_MB_RIGHT;
    if (KeyFlags & 0x10)
        return AWE_MB_MIDDLE;
    if (KeyFlags & 0x1)
        return AWE_MB_LEFT;
    return AWE_MB_RIGHT;
}

void WebBrowserContent::HandleKeyboardEvent(UINT Message, PTRINT WParam, PTRINT LParam)
{
    awe_webview_inject_keyboard_event_win(View, Message, WParam, LParam);
}

void WebBrowserContent::HandleImeEvent(UINT, PTRINT, PTRINT) {}

// Shows the unfinished text of the input method. ResultComposition then commits the final text, or
// EndComposition drops the composition.
void WebBrowserContent::StringComposition(INT Cursor, const TCHAR* Text)
{
    if (!Text)
        return;
    const ScopedAweString Composition(Text, static_cast<INT>(std::char_traits<TCHAR>::length(Text)));
    awe_webview_set_ime_composition(View, Composition, Cursor, -1, -1);
}

void WebBrowserContent::ResultComposition(const TCHAR* Text)
{
    if (!Text)
        return;
    const ScopedAweString Result(Text, static_cast<INT>(std::char_traits<TCHAR>::length(Text)));
    awe_webview_confirm_ime_composition(View, Result);
}

void WebBrowserContent::EndComposition() { awe_webview_cancel_ime_composition(View); }

// The controller asks this before it stores a new rectangle, so a repeated report of the same
// caret is not passed on to its listener.
UBOOL WebBrowserContent::IsChangedCaretRect(const awe_rect& Rect) const
{
    return Rect.x != CaretRect.x || Rect.y != CaretRect.y || Rect.width != CaretRect.width ||
           Rect.height != CaretRect.height;
}
} // namespace inGameBrowser::awesomium
