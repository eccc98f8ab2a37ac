// NCWebBrowserCtrl: the window control that shows one in-game web page. It owns a controller with
// one off-screen web view, renders the page into an engine texture that it draws over its own
// rectangle, passes mouse, keyboard and input-method traffic to the view, and learns the page's
// focus, caret and title as the view's browser listener. Scripts and builder commands load pages
// through its request record (GET, POST or GET for JSON, with parameters and an optional web
// session whose token the engine hands out first), run JavaScript in the page and read cookies.
#pragma once

#include "AuthTokenRequester.h"
#include "Chat/WebBrowserOperations.h"
#include "Web/WebBrowserController.h"
#include "Web/WebBrowserUrlRequest.h"
#include "Window/NCWnd.h"

class NCIMEManager;
class UTexture;

class PANDREL_API NCWebBrowserCtrl : public NCWnd,
                                     public inGameBrowser::awesomium::IWebBrowserListener,
                                     public CZQAuthTokenRequester,
                                     public IWebBrowserOperations
{
    DECLARE_SCRIPT_CLASS(NCWebBrowserCtrl, NCWnd)

public:
    // The page's caret in view coordinates.
    struct CaretFrame
    {
        INT X = 0;
        INT Y = 0;
        INT Width = 0;
        INT Height = 0;
        // Under the caret's left end.
        void GetCandidateBoxPosition(INT* OutX, INT* OutY) const
        {
            *OutX = X;
            *OutY = Y + Height;
        }
    };

    NCWebBrowserCtrl() = default;
    // A control destroyed without its destroy message still lets go of its texture and view.
    void Destroy() override;

    // Window operations.
    INT DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam) override;
    void ShowWindow() override;
    UBOOL IsHasEditAbility() override { return HasEditAbility; }
    // A hidden browser holds "about:blank".
    void HideWindow() override;
    void MoveWindowPosition(FLOAT Dx, FLOAT Dy) override;
    INT OnDestroy() override;
    // Nothing: the load notification stops here.
    INT OnLoad() override { return 1; }
    INT OnLostFocus() override;
    void CreateScriptHandle() override;
    void SetPosition(FLOAT X, FLOAT Y, FLOAT Width, FLOAT Height, UBOOL bSaveAsDefault = 0, INT XKind = 0,
                     INT YKind = 3) override;
    // The window's size, then (when a side is not negative) the view and the texture follow the
    // window's new size.
    void SetWindowSize(FLOAT Width, FLOAT Height) override;
    // One update of the whole web core.
    void Tick(FLOAT Delta) override;
    INT OnPaint(NCGDevice* Device) override;
    INT OnChar(WPARAM wParam, LPARAM lParam) override;
    INT OnKeyDown(WPARAM Key, LPARAM lParam) override;
    INT OnKeyUp(WPARAM Key, LPARAM lParam) override;
    INT OnMouseMove(WPARAM wParam, LPARAM Point) override;
    INT OnLButtonDown(WPARAM wParam, LPARAM Point) override;
    INT OnLButtonUp(WPARAM wParam, LPARAM Point) override;
    INT OnCreate() override;
    INT OnMove(WPARAM wParam, LPARAM PackedDelta) override;
    INT OnLButtonDblClick(WPARAM wParam, LPARAM Point) override;
    INT OnMouseWheel(WPARAM wParam, LPARAM lParam) override;
    INT OnGotFocus() override;

    // Keyboard and input-method messages of the control's own (the window dispatch calls none).
    virtual INT OnSysKeyDown(WPARAM wParam, LPARAM lParam);
    virtual INT OnSysKeyUp(WPARAM wParam, LPARAM lParam);
    virtual INT OnImeChar(WPARAM wParam, LPARAM lParam);
    virtual INT OnImeSetContext(WPARAM wParam, LPARAM lParam);
    virtual INT OnImeStartComposition(WPARAM wParam, LPARAM lParam);
    virtual INT OnImeEndComposition(WPARAM wParam, LPARAM lParam);
    virtual INT OnImeComposition(WPARAM wParam, LPARAM lParam);
    virtual INT OnImeInputLangChange(WPARAM wParam, LPARAM lParam);

    // IWebBrowserListener.
    void onChangeKeyboardFocus(UBOOL bEditable) override;
    void OnChangeCaret(INT* X, INT* Y, INT* Width, INT* Height) override;
    void OnDisableComposition() override {}
    void OnInterruptComposition() override {}
    void OnCompleteComposition() override {}
    void OnMoveCaretPosComposition() override {}
    // UI event 5751 with the parent window's name and the title, when the parent is a window.
    void OnReceiveTitle(const FString& Title) override;
    inGameBrowser::awesomium::WebBrowserUrlRequest* GetWebBrowserUrlRequest() override { return &Request; }

    // The token arrived: the prepared request loads while the control is shown.
    void OnReceiveAuthToken(void* Reply) override;

    // Requests. The record keeps its parameters, charset and session marks across navigations;
    // only a navigation's type and address change with each.
    void BeginParam(const FString& Charset);
    void PushParam(const FString& Name, const FString& Value);
    void WithWebSession() { Request.WithWebSession = 1; }
    void WithoutWebSession() { Request.WithWebSession = 0; }
    void NavigateAsGet(const FString& URL) override;
    void NavigateAsPost(const FString& URL);
    void NavigateAsGetJson(const FString& URL);
    UBOOL IsWebSessionUsing() const { return Request.WithWebSession != 0; }
    UBOOL IsParamExist() const { return Request.Params.Num() > 0; }

    // JavaScript in the page; 0 while no page is loaded. The typed forms write Out only for a
    // result of their type and log the script with the value after the call.
    INT ExecuteJavaScript(const FString& Script);
    INT ExecuteJavaScriptWithResult(const FString& Script, FString& Out);
    INT ExecuteJavaScriptWithResult(const FString& Script, INT& Out);
    INT ExecuteJavaScriptWithResult(const FString& Script, FLOAT& Out);
    // The builder's form: the string result, empty when there is none.
    FString ExecuteJavaScriptWithResult(const FString& Script) override;

    // Moves nothing: the script interface has it, the view's history is not used.
    void GoToHistoryOffset(INT Offset);
    // Stores nothing; false.
    UBOOL SetCookie(const FString& URL, const FString& Name, const FString& Value);
    // The value of the named cookie of the URL; false (and Out untouched) for a blank URL or a
    // missing name.
    UBOOL GetCookie(const FString& URL, const FString& Name, FString& Out);
    FString GetCookie(const FString& URL, const FString& Name) override;
    // Every cookie of the web core (shared by all browser controls).
    void ClearCookie() override;
    // The address of the page the view shows.
    void GetUrl(FString& Out) const;

    // What tests and the paint pass read.
    const inGameBrowser::awesomium::WebBrowserUrlRequest& GetRequest() const { return Request; }
    inGameBrowser::awesomium::WebBrowserController& GetController() { return Controller; }
    UTexture* GetWebViewImage() const { return WebViewImage; }
    NCIMEManager* GetIMEManager() const { return IMEManager; }
    const CaretFrame& GetCaretFrame() const { return Caret; }
    UBOOL IsBrowserFocused() const { return BrowserFocused; }
    const TMap<FString, FString>& GetCookieCache() const { return CookieCache; }

    // The smallest power of two at least N (1 for N <= 1).
    static INT GetPow(INT N);
    // 1 when the client language types its text through an input method that composes.
    static INT GetEditLanguageType();

private:
    void InitializeWebViewImage();
    void ResizeWebViewImage(INT Width, INT Height);
    void DestroyWebViewImage();
    void DrawWebViewImage(NCGDevice* Device);
    void RenderToWebViewImage();
    void InitializeWebBrowser();
    void InitializeWebComponent();
    void LoadBlankPage();
    void Navigate(const FString& URL);
    void LoadRequestPage();
    void InitializeIme();
    void FinalizeIme() { IMEManager = nullptr; }
    void UseIme(UBOOL bOn);
    void HideIMEWindow();
    void ResetIme();
    void FocusWebBrowser(UBOOL bFocus);
    // Composition messages are the page's only while the control is focused on an editable element.
    UBOOL IsImeReady() const { return BrowserFocused && HasEditAbility; }

    TMap<FString, FString> CookieCache;
    inGameBrowser::awesomium::WebBrowserUrlRequest Request;
    inGameBrowser::awesomium::WebBrowserController Controller;
    UTexture* WebViewImage = nullptr;
    NCIMEManager* IMEManager = nullptr;
    CaretFrame Caret;
    UBOOL HasEditAbility = 0;
    UBOOL BrowserFocused = 0;
};
