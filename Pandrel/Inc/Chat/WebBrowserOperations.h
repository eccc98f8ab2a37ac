// IWebBrowserOperations: what the builder commands ask of an in-game web browser control: going
// to an address, running a script for its result, and its cookies. The browser control
// (NCWebBrowserCtrl) implements it; a window whose "webbrowser" child is another control leaves
// the commands that need one alone.
#pragma once

#include "Core.h"
#include "Binding/Package.h"

class PANDREL_API IWebBrowserOperations
{
public:
    virtual ~IWebBrowserOperations() = default;

    virtual void NavigateAsGet(const FString& URL) = 0;
    // The script's result as text; empty when it gave none.
    virtual FString ExecuteJavaScriptWithResult(const FString& Script) = 0;
    virtual void ClearCookie() = 0;
    virtual FString GetCookie(const FString& URL, const FString& Name) = 0;
};
