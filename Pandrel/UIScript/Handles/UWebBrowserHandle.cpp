/*
 * Lets scripts drive a web browser control through its handle: loading addresses, passing request
 * parameters, running JavaScript, and handling cookies and the web session. RunWithText and
 * RunScriptForValue hold two recurring forms of native; both read the parameters, close the list,
 * and resolve the handle to a browser before calling it. Natives with other parameter lists do
 * their own reading or use the WindowNatives helpers. URL encoding stands apart, as it works on
 * text alone and needs no browser.
 */
#include "Handles/UWebBrowserHandle.h"

#include "Web/NCWebBrowserCtrl.h"
#include "WindowNatives.h"

IMPLEMENT_SCRIPT_CLASS(UWebBrowserHandle)
IMPLEMENT_SCRIPT_NATIVE(UWebBrowserHandle, BeginParam)
IMPLEMENT_SCRIPT_NATIVE(UWebBrowserHandle, ExecuteJavaScript)
IMPLEMENT_SCRIPT_NATIVE(UWebBrowserHandle, ExecuteJavaScriptWithFloatResult)
IMPLEMENT_SCRIPT_NATIVE(UWebBrowserHandle, ExecuteJavaScriptWithIntegerResult)
IMPLEMENT_SCRIPT_NATIVE(UWebBrowserHandle, ExecuteJavaScriptWithStringResult)
IMPLEMENT_SCRIPT_NATIVE(UWebBrowserHandle, GetCookie)
IMPLEMENT_SCRIPT_NATIVE(UWebBrowserHandle, GetURLEncodedAsUTF8)
IMPLEMENT_SCRIPT_NATIVE(UWebBrowserHandle, GetUrl)
IMPLEMENT_SCRIPT_NATIVE(UWebBrowserHandle, GoToHistoryOffset)
IMPLEMENT_SCRIPT_NATIVE(UWebBrowserHandle, Navigate)
IMPLEMENT_SCRIPT_NATIVE(UWebBrowserHandle, NavigateAsGet)
IMPLEMENT_SCRIPT_NATIVE(UWebBrowserHandle, NavigateAsGetJson)
IMPLEMENT_SCRIPT_NATIVE(UWebBrowserHandle, NavigateAsPost)
IMPLEMENT_SCRIPT_NATIVE(UWebBrowserHandle, PushParam)
IMPLEMENT_SCRIPT_NATIVE(UWebBrowserHandle, SetCookie)
IMPLEMENT_SCRIPT_NATIVE(UWebBrowserHandle, WithWebSession)
IMPLEMENT_SCRIPT_NATIVE(UWebBrowserHandle, WithoutWebSession)

using namespace WindowNatives;

namespace
{
// The UTF-8 form's limit, its terminating zero included.
constexpr SIZE_T EncodedUTF8Limit = 2084;

// A native with one string parameter that it gives to Action with the browser.
template <typename TAction>
void RunWithText(UWebBrowserHandle* Handle, FFrame& Stack, TAction Action)
{
    // The text is read and the list closed before the handle is resolved, so the parameter is used
    // up even without a browser. Action is then skipped, and a native that sets its result inside
    // Action leaves Result unwritten.
    const FString Text = ReadParam<FString>(Stack);
    FinishParams(Stack);
    if (NCWebBrowserCtrl* Browser = Handle->ResolveTarget<NCWebBrowserCtrl>())
        Action(Browser, Text);
}

// The typed script results: the script variable itself receives the value, so it changes only
// when the script's value could be read as its type.
template <typename T>
void RunScriptForValue(UWebBrowserHandle* Handle, FFrame& Stack, void* const Result)
{
    const FString Script = ReadParam<FString>(Stack);
    // Value stands for the script's own variable, the second parameter, so it must be taken after
    // Script and before FinishParams. The browser writes through *Value, and the type T tells it
    // which kind of result to read.
    TOutParam<T> Value(Stack);
    FinishParams(Stack);
    NCWebBrowserCtrl* Browser = Handle->ResolveTarget<NCWebBrowserCtrl>();
    if (!Browser)
        return;
    // The bool reports whether the browser delivered a value; the value itself travels through the
    // script's variable. Without a browser this line is not reached, and both stay untouched.
    ReturnBool(Result, Browser->ExecuteJavaScriptWithResult(Script, *Value) != 0);
}
}

FString UWebBrowserHandle::EncodeURLAsUTF8(const FString& Text)
{
    if (Text.IsEmpty())
        return FString();
    const std::string Bytes = Text.ToUtf8();
    // The added 1 counts the terminating zero, so 2083 bytes pass and 2084 give an empty string.
    // The limit applies before escaping: 2083 bytes that all need an escape grow to 6249
    // characters. An empty result can thus mean an empty text or one that is too long.
    if (Bytes.size() + 1 > EncodedUTF8Limit)
        return FString();
    FString Encoded;
    for (const char Byte : Bytes)
    {
        // Where char is signed, a byte such as 0xC3 would be negative and be printed as
        // "%ffffffc3"; the cast to unsigned char keeps it at two hex digits.
        const auto Value = static_cast<unsigned char>(Byte);
        // ASCII letters and digits stay as they are, and each other byte becomes a percent sign
        // and two lowercase hex digits. "a b/é" gives "a%20b%2f%c3%a9": the é takes two bytes in
        // UTF-8 and so two escapes. Separators such as ':' and '/' are escaped as well.
        if ((Value >= '0' && Value <= '9') || (Value >= 'A' && Value <= 'Z') || (Value >= 'a' && Value <= 'z'))
            Encoded += static_cast<TCHAR>(Value);
        else
            Encoded += FString::Printf(TEXT("%%%02x"), static_cast<INT>(Value));
    }
    return Encoded;
}

void UWebBrowserHandle::execBeginParam(FFrame& Stack, void* const)
{
    guard(UWebBrowserHandle::execBeginParam);
    RunWithText(this, Stack, [](NCWebBrowserCtrl* Browser, const FString& Charset) { Browser->BeginParam(Charset); });
    unguard;
}

void UWebBrowserHandle::execExecuteJavaScript(FFrame& Stack, void* const Result)
{
    guard(UWebBrowserHandle::execExecuteJavaScript);
    // The lambda captures the Result pointer because RunWithText passes on only the browser and
    // the text.
    RunWithText(this, Stack, [Result](NCWebBrowserCtrl* Browser, const FString& Script) {
        ReturnBool(Result, Browser->ExecuteJavaScript(Script) != 0);
    });
    unguard;
}

void UWebBrowserHandle::execExecuteJavaScriptWithFloatResult(FFrame& Stack, void* const Result)
{
    guard(UWebBrowserHandle::execExecuteJavaScriptWithFloatResult);
    RunScriptForValue<FLOAT>(this, Stack, Result);
    unguard;
}

void UWebBrowserHandle::execExecuteJavaScriptWithIntegerResult(FFrame& Stack, void* const Result)
{
    guard(UWebBrowserHandle::execExecuteJavaScriptWithIntegerResult);
    RunScriptForValue<INT>(this, Stack, Result);
    unguard;
}

void UWebBrowserHandle::execExecuteJavaScriptWithStringResult(FFrame& Stack, void* const Result)
{
    guard(UWebBrowserHandle::execExecuteJavaScriptWithStringResult);
    RunScriptForValue<FString>(this, Stack, Result);
    unguard;
}

void UWebBrowserHandle::execGetCookie(FFrame& Stack, void* const Result)
{
    guard(UWebBrowserHandle::execGetCookie);
    const FString URL = ReadParam<FString>(Stack);
    const FString Name = ReadParam<FString>(Stack);
    FinishParams(Stack);
    // Result is written only when the handle leads to a browser.
    if (NCWebBrowserCtrl* Browser = ResolveTarget<NCWebBrowserCtrl>())
        ReturnValue<FString>(Result, Browser->GetCookie(URL, Name));
    unguard;
}

void UWebBrowserHandle::execGetURLEncodedAsUTF8(FFrame& Stack, void* const Result)
{
    guard(UWebBrowserHandle::execGetURLEncodedAsUTF8);
    const FString Text = ReadParam<FString>(Stack);
    FinishParams(Stack);
    // No handle is resolved here, so the script gets its answer even when there is no browser
    // control.
    ReturnValue<FString>(Result, EncodeURLAsUTF8(Text));
    unguard;
}

void UWebBrowserHandle::execGetUrl(FFrame& Stack, void* const Result)
{
    guard(UWebBrowserHandle::execGetUrl);
    // GetUrl fills a string passed to it, while QueryControl wants a returned value, so the lambda
    // turns one form into the other.
    QueryControl<NCWebBrowserCtrl, FString>(Stack, HandleWindow(this), Result, [](NCWebBrowserCtrl* Browser) {
        FString Url;
        Browser->GetUrl(Url);
        return Url;
    });
    unguard;
}

void UWebBrowserHandle::execGoToHistoryOffset(FFrame& Stack, void* const)
{
    guard(UWebBrowserHandle::execGoToHistoryOffset);
    RunOnControlWith<NCWebBrowserCtrl, INT>(Stack, HandleWindow(this),
                                           [](NCWebBrowserCtrl* Browser, INT Offset) { Browser->GoToHistoryOffset(Offset); });
    unguard;
}

void UWebBrowserHandle::execNavigate(FFrame& Stack, void* const)
{
    guard(UWebBrowserHandle::execNavigate);
    const FWebRequestInfo Info = ReadParam<FWebRequestInfo>(Stack);
    FinishParams(Stack);
    ResolveTarget<NCWebBrowserCtrl>();
    unguard;
}

void UWebBrowserHandle::execNavigateAsGet(FFrame& Stack, void* const)
{
    guard(UWebBrowserHandle::execNavigateAsGet);
    // The address goes to the browser as the script gave it; a script that needs escaping has to
    // call GetURLEncodedAsUTF8 itself. The JSON and POST natives differ only in the browser method
    // they call.
    RunWithText(this, Stack, [](NCWebBrowserCtrl* Browser, const FString& URL) { Browser->NavigateAsGet(URL); });
    unguard;
}

void UWebBrowserHandle::execNavigateAsGetJson(FFrame& Stack, void* const)
{
    guard(UWebBrowserHandle::execNavigateAsGetJson);
    RunWithText(this, Stack, [](NCWebBrowserCtrl* Browser, const FString& URL) { Browser->NavigateAsGetJson(URL); });
    unguard;
}

void UWebBrowserHandle::execNavigateAsPost(FFrame& Stack, void* const)
{
    guard(UWebBrowserHandle::execNavigateAsPost);
    RunWithText(this, Stack, [](NCWebBrowserCtrl* Browser, const FString& URL) { Browser->NavigateAsPost(URL); });
    unguard;
}

void UWebBrowserHandle::execPushParam(FFrame& Stack, void* const)
{
    guard(UWebBrowserHandle::execPushParam);
    // Name and Value are both strings, so only the order of these reads keeps them apart.
    const FString Name = ReadParam<FString>(Stack);
    const FString Value = ReadParam<FString>(Stack);
    FinishParams(Stack);
    if (NCWebBrowserCtrl* Browser = ResolveTarget<NCWebBrowserCtrl>())
        Browser->PushParam(Name, Value);
    unguard;
}

void UWebBrowserHandle::execSetCookie(FFrame& Stack, void* const Result)
{
    guard(UWebBrowserHandle::execSetCookie);
    // Address, name and value come in this order, the first two as in execGetCookie. All three are
    // FString, so a swap would compile.
    const FString URL = ReadParam<FString>(Stack);
    const FString Name = ReadParam<FString>(Stack);
    const FString Value = ReadParam<FString>(Stack);
    FinishParams(Stack);
    if (NCWebBrowserCtrl* Browser = ResolveTarget<NCWebBrowserCtrl>())
        ReturnBool(Result, Browser->SetCookie(URL, Name, Value) != 0);
    unguard;
}

void UWebBrowserHandle::execWithWebSession(FFrame& Stack, void* const)
{
    guard(UWebBrowserHandle::execWithWebSession);
    RunOnControl<NCWebBrowserCtrl>(Stack, HandleWindow(this), [](NCWebBrowserCtrl* Browser) { Browser->WithWebSession(); });
    unguard;
}

void UWebBrowserHandle::execWithoutWebSession(FFrame& Stack, void* const)
{
    guard(UWebBrowserHandle::execWithoutWebSession);
    RunOnControl<NCWebBrowserCtrl>(Stack, HandleWindow(this),
                                   [](NCWebBrowserCtrl* Browser) { Browser->WithoutWebSession(); });
    unguard;
}
