// The second web device: a page rendered off screen into its owner's buffer (its popups, such as
// a drop-down's options, painted over it), fed Windows-style input, loading GET or POST requests
// with parameters and headers, with page functions that call the game and cookies read and
// written. Its one implementation, QvWebDeviceCef, runs on the same web engine as the in-game
// browser (the web-view library); nothing else in the system creates one: a host that wants it
// starts it, makes the devices and steps them.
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
    // Whether a cookie's name or value holds nothing that would end it: a semicolon or a control
    // character.
    static bool IsCookiePart(const FString& Text);
    // Whether a cookie's name reads back as itself: a cookie part without "=", which would end the
    // name and start the value.
    static bool IsCookieName(const FString& Name);
    FString GetLoadedUrl() override;

    // Starts the web engine for the devices (plugins off), when it is not up yet.
    static void Startup();
    // One step of the engine: callbacks are delivered, and every device whose page or popup
    // changed paints into its owner's buffer.
    static void DoMessageLoopWork();
    // When the engine was started: releases every device, empties the list, steps the engine
    // until the released views have closed (31 rounds of 0.1 s at most), and shuts it down.
    static void Shutdown();
    static INT NumDevices();
    // Views made and not yet closed.
    static INT NumLiveBrowsers();

    awe_webview* GetView() const { return View; }

    // The popup's place as the page reports it: kept, and moved inside the owner's view for
    // painting and input (an empty one repaints the view). Input over the moved popup is moved back
    // to where the page has it.
    void SetPopupRect(const awe_rect& Rect);
    bool IsOverPopupWidget(INT X, INT Y) const;
    void ApplyPopupOffset(INT& X, INT& Y) const;
    const awe_rect& GetPopupRect() const { return Popup; }
    void OnPopupShow(bool bShow);
    void OnPopupSize(const awe_rect& Rect);
    // A painted image into the owner's buffer: the popup at its place, the view at (0, 0); painting
    // the view while a popup is open asks for the popup again so that it stays on top.
    void OnPaint(bool bPopup, const BYTE* Pixels, INT Width, INT Height);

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
    static void OnPopupShowCallback(awe_webview* View, bool bShow);
    static void OnPopupSizeCallback(awe_webview* View, awe_rect Rect);
    static void OnBeforeClose(awe_webview* View);

    void CreateView();
    void StartLoad(const QvWebBrowser::QvURLRequest& Request);
    void OnLoadEnd(const FString& Url);
    void PaintIfDirty();
    void PaintFrom(bool bPopup, const awe_renderbuffer* Buffer);
    void SendBackspace();
    void ClearClickState();
    static void LogCookieTimeOut();

    QvWebBrowser* Owner;
    awe_webview* View = nullptr;
    QvWebBrowser::QvURLRequest Pending;
    // The request whose first resource request the hook shapes (method, body, headers).
    QvWebBrowser::QvURLRequest Shaping;
    bool bShapeNext = false;
    FString ShapingUrl;
    // The run of clicks: where and when it began, its count, its button, and whether the last
    // press began outside the popup.
    INT LastClickX = 0;
    INT LastClickY = 0;
    INT ClickCount = 0;
    SQWORD LastClickTime = 0;
    awe_mousebutton LastClickButton = AWE_MB_LEFT;
    bool bPressOutsidePopup = false;
    // The popup as the page reports it, and as moved into the view.
    awe_rect ReportedPopup;
    awe_rect Popup;
    FString Composition;
};
