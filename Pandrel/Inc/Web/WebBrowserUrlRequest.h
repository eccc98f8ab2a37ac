// A browser control's request record: what its next navigation loads and how.
#pragma once

#include "Core.h"
#include "Binding/Package.h"

namespace inGameBrowser::awesomium
{
struct PANDREL_API WebBrowserUrlRequest
{
    enum ERequestType : INT
    {
        RequestGet = 0,
        RequestPost = 1,
        RequestJson = 2,
    };

    // 0 GET, 1 POST, 2 GET asking for JSON.
    INT RequestType = RequestGet;
    // 1 appends ";charset=UTF-8" to the header the request hook writes.
    INT UseUTF8Charset = 0;
    FString URL;
    // In insertion order; a name set again (letter case ignored) keeps its place.
    TMap<FString, FString> Params;
    // Nonzero puts the web session's application id and token first.
    INT WithWebSession = 0;

    void SetParam(const FString& Name, const FString& Value) { Params.Set(Name, Value); }
};
} // namespace inGameBrowser::awesomium
