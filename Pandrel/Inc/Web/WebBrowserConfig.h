// The settings a browser control fills before it creates its web content: the view's own and
// those the web core starts with (the first content's alone reach the core).
#pragma once

#include "Core.h"
#include "Binding/Package.h"

namespace inGameBrowser::awesomium
{
struct WebContentConfig
{
    bool Transparent = false;
};

struct WebCoreConfig
{
    bool SaveCacheAndCookies = true;
    bool DisableWinMessagePump = true;
    FString UserAgent;
    INT LogLevel = 0;
};

class PANDREL_API WebBrowserConfig
{
public:
    void LoadDefaultSetting()
    {
        CoreConfig.SaveCacheAndCookies = true;
        CoreConfig.DisableWinMessagePump = true;
    }
    void SetLogLevel(INT Level) { CoreConfig.LogLevel = Level; }
    void SetUserAgent(const FString& Text) { CoreConfig.UserAgent = Text; }
    void SetTransparent(bool bFlag) { ContentConfig.Transparent = bFlag; }

    const WebContentConfig& GetWebContentConfig() const { return ContentConfig; }
    const WebCoreConfig& GetWebCoreConfig() const { return CoreConfig; }

private:
    WebContentConfig ContentConfig;
    WebCoreConfig CoreConfig;
};
} // namespace inGameBrowser::awesomium
