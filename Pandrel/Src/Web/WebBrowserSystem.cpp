// The process-wide owner of the web core.
#include "Web/WebBrowserSystem.h"

#include "Web/WebBrowserContent.h"
#include "Web/WebBrowserString.h"
#include "Window/NWndUtil.h"

#include <string>

namespace inGameBrowser::awesomium
{
WebBrowserSystem::~WebBrowserSystem()
{
    Finalize();
    Contents.Empty();
}

// Config is read here only when IsNeedToInitalize asks for a start of the core. A null Content can
// still start the core but is not listed, and a duplicate is skipped, so the single removal in
// UnregisterContent is enough.
void WebBrowserSystem::RegisterContent(IWebBrowserContent* Content, const WebBrowserConfig& Config)
{
    if (IsNeedToInitalize())
        Initialize(Config);
    if (Content && !IsExistWebBrowserContent(Content))
        Contents.AddItem(Content);
}

void WebBrowserSystem::UnregisterContent(IWebBrowserContent* Content)
{
    const INT Index = Contents.FindItemIndex(Content);
    if (Index != INDEX_NONE)
        Contents.Remove(Index);
}

UBOOL WebBrowserSystem::IsExistWebBrowserContent(IWebBrowserContent* Content) const
{
    return Contents.FindItemIndex(Content) != INDEX_NONE;
}

// Asks the contents in list order whether View is theirs and returns the first match. The index
// holds only until Contents next changes, so the two lookups below use it at once.
INT WebBrowserSystem::FindWebBrowserContent(awe_webview* View) const
{
    for (INT Index = 0; Index < Contents.Num(); ++Index)
    {
        if (Contents[Index]->IsEqual(View))
            return Index;
    }
    return INDEX_NONE;
}

// Gives null for a view that no registered content claims, so callers have to test the result.
IWebViewListener* WebBrowserSystem::GetWebBrowserListener(awe_webview* View) const
{
    const INT Index = FindWebBrowserContent(View);
    return Index == INDEX_NONE ? nullptr : Contents[Index]->GetWebViewListener();
}

IResourceInterceptor* WebBrowserSystem::GetResourceInterceptor(awe_webview* View) const
{
    const INT Index = FindWebBrowserContent(View);
    return Index == INDEX_NONE ? nullptr : Contents[Index]->GetResourceInterceptor();
}

void WebBrowserSystem::BuildContent(IWebBrowserContent* Content, const WebBrowserConfig& Config)
{
    // Registration comes first because it starts the core when needed, and a view can only be
    // created in a running core.
    RegisterContent(Content, Config);
    awe_webview* View = awe_webcore_create_webview(0, 0, false);
    awe_webview_activate_ime(View, true);
    awe_webview_set_transparent(View, Config.GetWebContentConfig().Transparent);
    if (Content)
        Content->CreateWebView(View);
}

void WebBrowserSystem::Initialize(const WebBrowserConfig& Config)
{
    bInitialized = 1;
    CreateWebCore(Config);
}

// Plugins stay off (the first setting) whatever a page asks: no native plugin code runs.
void WebBrowserSystem::CreateWebCore(const WebBrowserConfig& Config)
{
    bInitialized = 1;
    const WebCoreConfig& Core = Config.GetWebCoreConfig();
    const ScopedAweString PluginPath(NWndUtil::GetSystemDir());
    const ScopedAweString UserAgent(Core.UserAgent);
    const awe_string* Empty = awe_string_empty();
    awe_webcore_initialize(false, true, false, Empty, Empty, Empty, PluginPath, Empty, Core.LogLevel, false, Empty, true,
                           Empty, Empty, UserAgent, Empty, Empty, Empty, Core.SaveCacheAndCookies, 0, false,
                           Core.DisableWinMessagePump, Empty);
}

void WebBrowserSystem::Update()
{
    if (bInitialized)
        awe_webcore_update();
}

// The library answers the text's UTF-8 bytes one to a character: the low bytes, in order, are
// the UTF-8 text to decode.
FString WebBrowserSystem::GetCookies(const FString& Url)
{
    const ScopedAweString Address(Url);
    const FString Answer = TakeAweString(awe_webcore_get_cookies(Address, true));
    // Zero-filled with at least one byte to spare, so ConvertToWideChar stops at the first NUL
    // after the text. An é arrives as the two characters 00C3 and 00A9: Bytes then holds 2 * 2 + 1
    // = 5 bytes, C3 A9 00 00 00, which decode to the one character é.
    std::string Bytes(static_cast<size_t>(Answer.Len()) * 2 + 1, '\0');
    for (INT Index = 0; Index < Answer.Len(); ++Index)
        Bytes[static_cast<size_t>(Index)] = static_cast<char>(Answer[Index] & 0xFF);
    FString Result;
    ConvertToWideChar(Result, Bytes.data(), static_cast<INT>(Bytes.size()));
    return Result;
}

void WebBrowserSystem::ClearCookies() { awe_webcore_clear_cookies(); }

void WebBrowserSystem::Finalize()
{
    if (!bInitialized)
        return;
    // The cache is cleared while the core still runs; DestroyWebCore then drops the flag, which
    // turns Update and a second Finalize into no-ops.
    awe_webcore_clear_cache();
    DestroyWebCore();
}

void WebBrowserSystem::DestroyWebCore()
{
    bInitialized = 0;
    awe_webcore_shutdown();
}
} // namespace inGameBrowser::awesomium
