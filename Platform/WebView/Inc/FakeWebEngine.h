// The scripted web engine of the tests. It records every call made on the core and on its views,
// answers JavaScript from canned values (no canned value: the wait times out), keeps cookie texts
// by address and paints a known pattern (its popup too). A load stays pending until the next
// update, which plays it as a page would: begin navigation, the request hook, the response, begin
// and finish loading; closed views go at the update too (unless closes are held). Tests may also
// fire any callback of a view themselves, and show or hide its popup.
#pragma once

#include "WebEngine.h"

#include <map>
#include <utility>

class FFakeWebView;

class CORE_API FFakeWebEngine : public FWebEngine
{
public:
    FFakeWebEngine();
    ~FFakeWebEngine() override;

    // The factory to install with appSetWebEngineFactory.
    static FWebEngine* Make();
    // The engine the core runs now, if it is a fake.
    static FFakeWebEngine* Running();

    bool Start(const FWebCoreSettings& InSettings) override;
    void Update() override;
    void Shutdown() override;
    void ClearCache() override;
    void ClearCookies() override;
    bool GetCookies(const FString& Url, bool bExcludeHttpOnly, FString& OutCookies) override;
    bool SetCookie(const FString& Url, const FString& Cookie, bool bHttpOnly, bool bSessionOnly) override;
    bool SetCookieFields(const FString& Url, const FString& Name, const FString& Value, int MaxAgeSeconds) override;
    awe_webview* CreateView(int Width, int Height) override;

    void Forget(FFakeWebView* View);

    // When set, the next engine refuses to start.
    static inline bool bFailNextStart = false;
    // When set, closed views stay until the engine goes, as a browser that does not close.
    bool bHoldCloses = false;
    // When set, cookie reads and writes do not answer in time.
    bool bCookiesTimeOut = false;

    FWebCoreSettings Settings;
    TArray<FString> Journal;
    // The cookie text answered for an address (the same text whether HttpOnly ones are asked for).
    std::map<std::u16string, FString> CookieTexts;
    TArray<FFakeWebView*> Views;
};

class CORE_API FFakeWebView : public awe_webview
{
public:
    FFakeWebView(FFakeWebEngine* InEngine, int InWidth, int InHeight);
    ~FFakeWebView() override;

    void LoadURL(const FString& InUrl) override;
    FString GetURL() const override { return Url; }
    void ExecuteJavaScript(const FString& Script) override;
    awe_jsvalue ExecuteJavaScriptWithResult(const FString& Script, int TimeoutMs, bool& bTimedOut) override;
    void CreateObject(const FString& ObjectName) override;
    void SetObjectCallback(const FString& ObjectName, const FString& CallbackName) override;
    void Resize(int InWidth, int InHeight) override;
    void Focus() override;
    void Unfocus() override;
    void ActivateIME(bool bActivate) override;
    void SetTransparent(bool bTransparent) override;
    bool IsDirty() const override { return bDirty; }
    const awe_renderbuffer* Render() override;
    void InjectMouseMove(int X, int Y) override;
    void InjectMouseDown(awe_mousebutton Button) override;
    void InjectMouseUp(awe_mousebutton Button) override;
    void InjectMouseWheel(int Vertical, int Horizontal) override;
    void InjectKeyboardEventWin(UINT Message, PTRINT WParam, PTRINT LParam) override;
    void SetIMEComposition(const FString& Text, int CursorPos, int TargetStart, int TargetEnd) override;
    void ConfirmIMEComposition(const FString& Text) override;
    void CancelIMEComposition() override;
    void InjectKeyEvent(const awe_key_event& Event) override;
    void InjectMouseEvent(const awe_mouse_event& Event) override;
    bool IsPopupDirty() const override { return bPopupDirty; }
    const awe_renderbuffer* RenderPopup() override;
    void Invalidate(bool bPopup) override;
    void Close() override;

    // Shows the popup at Rect (the show and size callbacks) or hides it.
    void ShowPopup(const awe_rect& Rect);
    void HidePopup();

    // Plays the pending loads (called by the engine's update).
    void PlayPendingLoads();
    // A page's call of ObjectName.CallbackName(Arguments): reaches the client only when that member
    // was bound, as a real page finds only the members that exist.
    bool CallFromPage(const FString& ObjectName, const FString& CallbackName, const awe_jsarray& Arguments);
    // The pattern every render paints: blue = x, green = y (both modulo 256), red 0x40, alpha 0xFF.
    static void PatternPixel(int X, int Y, BYTE Out[4]);

    FFakeWebEngine* Engine;
    int Width;
    int Height;
    FString Url;
    TArray<FString> Journal;
    TArray<FString> PendingLoads;
    // The requests as they went out after the hook.
    TArray<awe_resource_request> SentRequests;
    // Header text every request starts with.
    FString DefaultHeaders;
    // Canned values by script text; a script without one times out.
    std::map<std::u16string, awe_jsvalue> ScriptResults;
    // Response status by address (200 when absent); a page's subresources to report after its document.
    std::map<std::u16string, int> StatusCodes;
    TArray<FString> Subresources;
    // Titles by address, reported after the load.
    std::map<std::u16string, FString> Titles;
    // Bound members: object name -> member names.
    std::map<std::u16string, TArray<FString>> Objects;
    bool bDirty = false;
    bool bNoRender = false;
    awe_renderbuffer Buffer;
    // The popup shown, if any (its size; rendered in the same pattern).
    bool bPopupShown = false;
    awe_rect PopupRect;
    bool bPopupDirty = false;
    awe_renderbuffer PopupBuffer;
};

// Installs the fake for the life of a scope and restores the former engine choice; the core is
// shut down at both ends so that each test starts its own.
class CORE_API FScopedFakeWebEngine
{
public:
    FScopedFakeWebEngine();
    ~FScopedFakeWebEngine();
    FScopedFakeWebEngine(const FScopedFakeWebEngine&) = delete;
    FScopedFakeWebEngine& operator=(const FScopedFakeWebEngine&) = delete;

private:
    FWebEngineFactory Former;
};
