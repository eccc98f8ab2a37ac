// NCWebBrowserCtrl: building and sending requests, the web session's token, JavaScript and cookies.
#include "Web/NCWebBrowserCtrl.h"

#include "NetLog.h"

using namespace inGameBrowser::awesomium;

// Starts a new request: whatever an earlier one left in Params is dropped, and nothing here
// empties them after a load. Call this first, then PushParam for each pair, then one of the
// NavigateAs methods. They all work on the one shared Request, so the order of these calls decides
// what is sent.
void NCWebBrowserCtrl::BeginParam(const FString& Charset)
{
    Request.UseUTF8Charset = Charset == FString(TEXT("UTF-8")) ? 1 : 0;
    Request.Params.Empty();
}

void NCWebBrowserCtrl::PushParam(const FString& Name, const FString& Value)
{
    Request.SetParam(Name, Value);
}

void NCWebBrowserCtrl::NavigateAsGet(const FString& URL)
{
    // The type must be set before Navigate, which may load the page before it returns.
    Request.RequestType = WebBrowserUrlRequest::RequestGet;
    Navigate(URL);
}

void NCWebBrowserCtrl::NavigateAsPost(const FString& URL)
{
    Request.RequestType = WebBrowserUrlRequest::RequestPost;
    Navigate(URL);
}

void NCWebBrowserCtrl::NavigateAsGetJson(const FString& URL)
{
    Request.RequestType = WebBrowserUrlRequest::RequestJson;
    Navigate(URL);
}

// A web-session request waits for the engine's token; the page loads when it arrives.
void NCWebBrowserCtrl::Navigate(const FString& URL)
{
    // Stored in Request since the load may happen later, from OnReceiveAuthToken, which is given
    // no address. A second navigation before the reply overwrites this one, and the reply then
    // loads the newer.
    Request.URL = URL;
    if (IsWebSessionUsing())
    {
        RequestAuthToken();
        return;
    }
    LoadRequestPage();
}

// A reply while the control is hidden is dropped: the request waits for the next navigation.
void NCWebBrowserCtrl::OnReceiveAuthToken(void*)
{
    if (IsShowWindow(0))
        LoadRequestPage();
}

void NCWebBrowserCtrl::LoadRequestPage()
{
    guard(NCWebBrowserCtrl::LoadRequestPage);
    // Without parameters the controller gets the address alone, so the request type and charset
    // flag play no part. With at least one parameter it gets the whole Request.
    if (!IsParamExist())
    {
        Controller.LoadURL(*Request.URL);
        if (GNetworkLog)
            GNetworkLog->Logf(TEXT("Web URL:%s"), *Request.URL);
        return;
    }
    Controller.LoadURLWithParam(Request);
    if (!GNetworkLog)
        return;
    // Built for the log alone: a=1 and b=2 give "?a=1&b=2". The page load has already been handed
    // to the controller.
    FString Query;
    for (const auto& Pair : Request.Params)
        Query += FString::Printf(TEXT("%s%s=%s"), Query.IsEmpty() ? TEXT("?") : TEXT("&"), *Pair.Key, *Pair.Value);
    GNetworkLog->Logf(TEXT("Web URL:%s%s"), *Request.URL, *Query);
    unguard;
}

INT NCWebBrowserCtrl::ExecuteJavaScript(const FString& Script)
{
    return Controller.ExecuteJavaScript(*Script) ? 1 : 0;
}

INT NCWebBrowserCtrl::ExecuteJavaScriptWithResult(const FString& Script, FString& Out)
{
    // The result is held in a local so that Out can be logged, once the call is over, before
    // returning.
    const INT bResult = Controller.ExecuteJavaScriptWithResult(*Script, Out) ? 1 : 0;
    if (GNetworkLog)
        GNetworkLog->Logf(TEXT("Web JS:%s Return:%s"), *Script, *Out);
    return bResult;
}

INT NCWebBrowserCtrl::ExecuteJavaScriptWithResult(const FString& Script, INT& Out)
{
    const INT bResult = Controller.ExecuteJavaScriptWithResult(*Script, Out) ? 1 : 0;
    if (GNetworkLog)
        GNetworkLog->Logf(TEXT("Web JS:%s Return:%d"), *Script, Out);
    return bResult;
}

INT NCWebBrowserCtrl::ExecuteJavaScriptWithResult(const FString& Script, FLOAT& Out)
{
    const INT bResult = Controller.ExecuteJavaScriptWithResult(*Script, Out) ? 1 : 0;
    if (GNetworkLog)
        GNetworkLog->Logf(TEXT("Web JS:%s Return:%f"), *Script, static_cast<DOUBLE>(Out));
    return bResult;
}

// Gives the text alone: a script that failed and one that returned an empty text can look the
// same. Use the overload with Out where the difference matters.
FString NCWebBrowserCtrl::ExecuteJavaScriptWithResult(const FString& Script)
{
    FString Out;
    ExecuteJavaScriptWithResult(Script, Out);
    return Out;
}

void NCWebBrowserCtrl::GoToHistoryOffset(INT Offset)
{
    Controller.GoToHistoryOffset(Offset);
}

UBOOL NCWebBrowserCtrl::SetCookie(const FString&, const FString&, const FString&)
{
    return 0;
}

// Blank addresses never reach the view; the cache holds the cookies of the last address asked.
UBOOL NCWebBrowserCtrl::GetCookie(const FString& URL, const FString& Name, FString& Out)
{
    guard(NCWebBrowserCtrl::GetCookie);
    if (URL.IsWhiteSpace())
        return 0;
    Controller.GetCookies(URL, CookieCache);
    for (const auto& Pair : CookieCache)
    {
        if (Pair.Key == Name)
        {
            Out = Pair.Value;
            return 1;
        }
    }
    // No cookie of that name: Out still holds what the caller put there, so the return value must
    // be checked before Out is used.
    return 0;
    unguard;
}

// A missing cookie, a blank address and a cookie with an empty value all come back as an empty
// string.
FString NCWebBrowserCtrl::GetCookie(const FString& URL, const FString& Name)
{
    FString Value;
    GetCookie(URL, Name, Value);
    return Value;
}

void NCWebBrowserCtrl::ClearCookie()
{
    Controller.ClearCookies();
}

void NCWebBrowserCtrl::GetUrl(FString& Out) const
{
    Controller.GetURL(Out);
}
