// The second web device: a page rendered off screen into its owner's buffer, fed Windows-style
// input, loading GET or POST requests with parameters and headers, with page functions that call
// the game and cookies read and written. Its one implementation, QvWebDeviceCef, runs on the
// same web engine as the in-game browser (the web-view library); nothing else in the system
// creates one: a host that wants it starts it, makes the devices and steps them.
#pragma once

#include "Core.h"
#include "Binding/Package.h"
#include "Web/QvWebBrowser.h"
#include "WebViewLibrary.h"

class PANDREL_API QvWebDevice
{
public:
    virtual ~QvWebDevice() = default;
    virtual void LoadURL(QvWebBrowser::QvURLRequest& Request) = 0;
    virtual void Release() = 0;
    virtual void Resize() = 0;
    virtual void SendMouseEvent(UINT Message, PTRINT Flags, PTRINT Position) = 0;
    virtual void SendKeyEvent(UINT Message, PTRINT WParam, PTRINT LParam) = 0;
    virtual void SendFocusEvent(bool bFocus) = 0;
    virtual void ResetIMEComposition() = 0;
    virtual void ClearIMEComposition() = 0;
    virtual void SendIMEComposition(const FString& Text) = 0;
    virtual void SendIMECompositionResult(const FString& Text) = 0;
    virtual bool ExecuteJavaScriptCode(const FString& Code) = 0;
    virtual FString GetUrlCookie(const FString& Url, const FString& Name) = 0;
    virtual bool SetUrlCookie(const FString& Url, const FString& Name, const FString& Value) = 0;
    virtual FString GetLoadedUrl() = 0;
};

class PANDREL_API QvWebDeviceCef : public QvWebDevice
{
public:
    explicit QvWebDeviceCef(QvWebBrowser* InOwner);
    // Leaves the device list and releases the view.
    ~QvWebDeviceCef() override;

    void LoadURL(QvWebBrowser::QvURLRequest& Request) override;
    void Release() override;
    void Resize() override;
    void SendMouseEvent(UINT Message, PTRINT Flags, PTRINT Position) override;
    void SendKeyEvent(UINT Message, PTRINT WParam, PTRINT LParam) override;
    void SendFocusEvent(bool bFocus) override;
    void ResetIMEComposition() override { Composition.Empty(); }
    void ClearIMEComposition() override { Composition.Empty(); }
    void SendIMEComposition(const FString& Text) override;
    void SendIMECompositionResult(const FString& Text) override;
    bool ExecuteJavaScriptCode(const FString& Code) override;
    FString GetUrlCookie(const FString& Url, const FString& Name) override;
    bool SetUrlCookie(const FString& Url, const FString& Name, const FString& Value) override;
    FString GetLoadedUrl() override;

    // Starts the web engine for the devices (plugins off), when it is not up yet.
    static void Startup();
    // One step of the engine: callbacks are delivered, and every device whose page changed paints
    // into its owner's buffer.
    static void DoMessageLoopWork();
    // Releases every device, empties the list, and shuts the engine down.
    static void Shutdown();
    static INT NumDevices();

    awe_webview* GetView() const { return View; }

    // A failed load: cancelled loads, addresses of a scheme no one handles and the blank page are
    // left alone; any other failure shows the error page in the view.
    void OnLoadError(INT ErrorCode, const FString& ErrorText, const FString& FailedUrl);
    // The network error's name ("ERR_FAILED" for -2 …), "UNKNOWN" for a code without one.
    static FString ErrorName(INT ErrorCode);
    // The error page, with the address and the text escaped for HTML.
    static FString MakeErrorPage(const FString& FailedUrl, INT ErrorCode, const FString& ErrorText);

private:
    static QvWebDeviceCef* FindDevice(awe_webview* View);
    static void OnFinishLoading(awe_webview* View);
    static void OnReceiveTitle(awe_webview* View, const awe_string* Title, const awe_string* FrameName);
    static void OnJSCallback(awe_webview* View, const awe_string* ObjectName, const awe_string* CallbackName,
                             const awe_jsarray* Arguments);
    static void OnChangeKeyboardFocus(awe_webview* View, bool bFocused);
    static void OnUpdateIME(awe_webview* View, int State, awe_rect Caret);
    static awe_resource_response* OnResourceRequest(awe_webview* View, awe_resource_request* Request);
    static void OnLoadErrorCallback(awe_webview* View, const awe_string* Url, int ErrorCode, const awe_string* ErrorText);

    void CreateView();
    void StartLoad(const QvWebBrowser::QvURLRequest& Request);
    void OnLoadEnd(const FString& Url);
    void PaintIfDirty();
    void SendKey(UINT Message, PTRINT Code);

    QvWebBrowser* Owner;
    awe_webview* View = nullptr;
    QvWebBrowser::QvURLRequest Pending;
    // The request whose first resource request the hook shapes (method, body, headers).
    QvWebBrowser::QvURLRequest Shaping;
    bool bShapeNext = false;
    FString ShapingUrl;
    FString Composition;
};
