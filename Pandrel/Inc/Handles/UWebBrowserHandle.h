// UWebBrowserHandle: the script handle of an in-game web browser control (NCWebBrowserCtrl). A
// missing window or one of another class does nothing and writes no result;
// GetURLEncodedAsUTF8 needs no window at all.
#pragma once

#include "Handles/UWindowHandle.h"

class PANDREL_API UWebBrowserHandle : public UWindowHandle
{
    DECLARE_SCRIPT_CLASS(UWebBrowserHandle, UWindowHandle)

    // (string Charset): a new, empty parameter list; sent as UTF-8 when the text is "UTF-8".
    void execBeginParam(FFrame& Stack, void* const Result);
    // bool (string Script)
    void execExecuteJavaScript(FFrame& Stack, void* const Result);
    // bool (string Script, out float/int/string Value): Value becomes the script's result only
    // when the result has that type; otherwise it keeps what the caller held.
    void execExecuteJavaScriptWithFloatResult(FFrame& Stack, void* const Result);
    void execExecuteJavaScriptWithIntegerResult(FFrame& Stack, void* const Result);
    void execExecuteJavaScriptWithStringResult(FFrame& Stack, void* const Result);
    // string (string URL, string Name): empty for a blank URL or a missing cookie.
    void execGetCookie(FFrame& Stack, void* const Result);
    // string (string Text): every byte of the text's UTF-8 form that is not an ASCII letter or
    // digit as "%xx" (lowercase); empty when the form needs more than 2,084 bytes.
    void execGetURLEncodedAsUTF8(FFrame& Stack, void* const Result);
    // string (): the address of the page shown.
    void execGetUrl(FFrame& Stack, void* const Result);
    // (int Offset): moves nothing.
    void execGoToHistoryOffset(FFrame& Stack, void* const Result);
    // (FWebRequestInfo Request): reads the request and does nothing with it.
    void execNavigate(FFrame& Stack, void* const Result);
    // (string URL)
    void execNavigateAsGet(FFrame& Stack, void* const Result);
    void execNavigateAsGetJson(FFrame& Stack, void* const Result);
    void execNavigateAsPost(FFrame& Stack, void* const Result);
    // (string Name, string Value)
    void execPushParam(FFrame& Stack, void* const Result);
    // bool (string URL, string Name, string Value): false.
    void execSetCookie(FFrame& Stack, void* const Result);
    void execWithWebSession(FFrame& Stack, void* const Result);
    void execWithoutWebSession(FFrame& Stack, void* const Result);

    // The percent-encoding of GetURLEncodedAsUTF8.
    static FString EncodeURLAsUTF8(const FString& Text);
};
