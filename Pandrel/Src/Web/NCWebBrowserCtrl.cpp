// NCWebBrowserCtrl: the browser control's window life, its texture, input and input method.
#include "Web/NCWebBrowserCtrl.h"

#include "Handles/UWebBrowserHandle.h"
#include "Texture.h"
#include "TextControls/NCCandidateBox.h"
#include "TextControls/NCIME.h"
#include "TextControls/NCIMEManager.h"
#include "TextControls/NCIMEProtocol.h"
#include "Web/WebBrowserConfig.h"
#include "Web/WebPageComponents.h"
#include "Window/NCGDevice.h"
#include "Window/NCParam.h"
#include "Window/UIEvent.h"
#include "Window/UIEventIDs.h"
#include "Win32Types.h"

#include <algorithm>
#include <cstdint>

IMPLEMENT_SCRIPT_CLASS(NCWebBrowserCtrl)

using namespace inGameBrowser::awesomium;

namespace
{
constexpr UINT KeyDownMessage = 256;
constexpr UINT KeyUpMessage = 257;
constexpr UINT CharMessage = 258;
constexpr UINT SysKeyDownMessage = 260;
constexpr UINT SysKeyUpMessage = 261;
constexpr UINT ImeCharMessage = 646;
constexpr UINT LeftButtonDownMessage = 513;
constexpr UINT LeftButtonUpMessage = 514;
// The engine's settings of a texture the module fills every frame.
constexpr DWORD WebViewTextureFlag = 2;
constexpr DWORD WebViewObjectFlags = 0x4008000;
constexpr BYTE OpaqueAlpha = 255;
}

void NCWebBrowserCtrl::Destroy()
{
    DestroyWebViewImage();
    // The listener goes before the view, so that the view cannot report to this window while it is
    // being taken down.
    Controller.UnregisterListener();
    // OnDestroy may have destroyed the controller already, so this is done only while a view is
    // left.
    if (Controller.GetContent().GetView())
        Controller.Destroy();
    NCWnd::Destroy();
}

INT NCWebBrowserCtrl::GetPow(INT N)
{
    // Finds the smallest power of two not below N: 800 gives 1024, 1024 stays, and 0 or less gives
    // 1. The bound at 1 << 30 keeps the shift from overflowing an INT.
    INT Result = 1;
    while (Result < N && Result < (1 << 30))
        Result <<= 1;
    return Result;
}

INT NCWebBrowserCtrl::GetEditLanguageType()
{
    switch (GLanguageType)
    {
    case 1:
    case 6:
    case 7:
    case 9:
    case 10:
    case 11:
    case 12:
    case 13: return 1;
    default: return 0;
    }
}

// Window life.

INT NCWebBrowserCtrl::OnCreate()
{
    guard(NCWebBrowserCtrl::OnCreate);
    NCWnd::OnCreate();
    InitializeIme();
    InitializeWebViewImage();
    InitializeWebBrowser();
    // Starts the control unfocused: the view loses the focus and the input method created above is
    // released until OnGotFocus.
    FocusWebBrowser(0);
    // Ticks begin once the controller has been created, as each one calls its Update.
    EnableTick();
    return 1;
    unguard;
}

INT NCWebBrowserCtrl::OnDestroy()
{
    guard(NCWebBrowserCtrl::OnDestroy);
    FinalizeIme();
    DestroyWebViewImage();
    Controller.UnregisterListener();
    Controller.Destroy();
    return NCWnd::OnDestroy();
    unguard;
}

void NCWebBrowserCtrl::CreateScriptHandle()
{
    CreateScriptHandleT<UWebBrowserHandle>();
}

void NCWebBrowserCtrl::Tick(FLOAT)
{
    Controller.Update();
}

INT NCWebBrowserCtrl::OnPaint(NCGDevice* Device)
{
    guard(NCWebBrowserCtrl::OnPaint);
    DrawWebViewImage(Device);
    return 1;
    unguard;
}

// The view and the texture follow the window's size after the window took its share of the
// request: a negative side is 0 there, so the view never gets a negative size.
void NCWebBrowserCtrl::SetWindowSize(FLOAT Width, FLOAT Height)
{
    guard(NCWebBrowserCtrl::SetWindowSize);
    NCWnd::SetWindowSize(Width, Height);
    // Only a request with both sides negative stops here. With one negative side the work goes on
    // with the size the window stored.
    if (Width < 0.f && Height < 0.f)
        return;
    const INT ViewWidth = static_cast<INT>(m_fWidth);
    const INT ViewHeight = static_cast<INT>(m_fHeight);
    Controller.Resize(ViewWidth, ViewHeight);
    ResizeWebViewImage(ViewWidth, ViewHeight);
    unguard;
}

void NCWebBrowserCtrl::HideWindow()
{
    // Leaves the open page, so that it does not run on behind a hidden window. ShowWindow does not
    // load it again; a new address has to be loaded.
    LoadBlankPage();
    NCWnd::HideWindow();
}

void NCWebBrowserCtrl::ShowWindow() { NCWnd::ShowWindow(); }
void NCWebBrowserCtrl::MoveWindowPosition(FLOAT Dx, FLOAT Dy) { NCWnd::MoveWindowPosition(Dx, Dy); }
void NCWebBrowserCtrl::SetPosition(FLOAT X, FLOAT Y, FLOAT Width, FLOAT Height, UBOOL bSaveAsDefault, INT XKind,
                                   INT YKind)
{
    NCWnd::SetPosition(X, Y, Width, Height, bSaveAsDefault, XKind, YKind);
}
INT NCWebBrowserCtrl::OnMove(WPARAM wParam, LPARAM PackedDelta) { return NCWnd::OnMove(wParam, PackedDelta); }

INT NCWebBrowserCtrl::OnGotFocus()
{
    FocusWebBrowser(1);
    return 1;
}

INT NCWebBrowserCtrl::OnLostFocus()
{
    FocusWebBrowser(0);
    return 1;
}

// The texture.

void NCWebBrowserCtrl::InitializeWebViewImage()
{
    guard(NCWebBrowserCtrl::InitializeWebViewImage);
    const INT Width = static_cast<INT>(m_fWidth);
    const INT Height = static_cast<INT>(m_fHeight);
    // A window without area gets no texture, and DrawWebViewImage then draws nothing until a later
    // resize creates one.
    if (WebViewImage || Width <= 0 || Height <= 0)
        return;
    WebViewImage = new UTexture(TEXT("WebViewImage"), FImage());
    WebViewImage->SetFormat(TEXF_BGRA8);
    WebViewImage->TextureFlags |= WebViewTextureFlag;
    WebViewImage->ObjectFlags |= WebViewObjectFlags;
    // The sides are rounded up to powers of two, so an 800 by 600 window gets a 1024 by 1024
    // texture.
    WebViewImage->Init(GetPow(Width), GetPow(Height));
    WebViewImage->PostLoad();
    unguard;
}

void NCWebBrowserCtrl::ResizeWebViewImage(INT Width, INT Height)
{
    // The texture is rebuilt only when a rounded side changes: going from 800 by 600 to 1000 by
    // 700 keeps the same one.
    if (WebViewImage && WebViewImage->GetUSize() == GetPow(Width) && WebViewImage->GetVSize() == GetPow(Height))
        return;
    DestroyWebViewImage();
    // This reads the window's stored size and not the arguments, so the window must have its new
    // size before this method is called.
    InitializeWebViewImage();
}

void NCWebBrowserCtrl::DestroyWebViewImage()
{
    if (!WebViewImage)
        return;
    WebViewImage->Destroy();
    delete WebViewImage;
    // Cleared so that a second call does nothing and InitializeWebViewImage can create a new
    // texture.
    WebViewImage = nullptr;
}

void NCWebBrowserCtrl::DrawWebViewImage(NCGDevice* Device)
{
    if (!WebViewImage || !Device)
        return;
    // The pixels are copied only when the view has changed; otherwise the texture still holds the
    // last picture.
    if (Controller.IsDirty())
        RenderToWebViewImage();
    const INT Width = static_cast<INT>(m_fWidth);
    const INT Height = static_cast<INT>(m_fHeight);
    // Source and target have the same size, so the page is drawn unscaled and the unused rest of
    // the larger texture stays out of sight.
    Device->DrawTexture(static_cast<INT>(m_fX), static_cast<INT>(m_fY), Width, Height, 0, 0, Width, Height,
                        WebViewImage, OpaqueAlpha, 0);
}

// The view copies itself straight into mip 0, never more than the texture holds: the rows are the
// texture's own (the power of two above the window's width), and a view larger than the texture
// (its size set some other way) gives only the part that fits.
void NCWebBrowserCtrl::RenderToWebViewImage()
{
    guard(NCWebBrowserCtrl::RenderToWebViewImage);
    auto* Static = dynamic_cast<FStaticTexture*>(WebViewImage->GetRenderInterface());
    if (!Static)
        return;
    // Bytes in one row, at four per BGRA pixel: a texture 1024 wide has a pitch of 4096.
    const INT Pitch = WebViewImage->GetUSize() * 4;
    WebViewImage->PostEditChange();
    if (BYTE* Pixels = Static->GetRawTextureData(0))
        Controller.RenderToBuffer(Pixels, Pitch, WebViewImage->GetUSize(), WebViewImage->GetVSize());
    Static->UnloadRawTextureData(0);
    unguard;
}

// The view.

void NCWebBrowserCtrl::InitializeWebBrowser()
{
    guard(NCWebBrowserCtrl::InitializeWebBrowser);
    WebBrowserConfig Config;
    Config.LoadDefaultSetting();
    Config.SetLogLevel(0);
    Config.SetUserAgent(FString(TEXT("Quorvane2")));
    Config.SetTransparent(true);
    Controller.Create(Config);
    // The view starts with the window's size (a window sized before its creation keeps it), so
    // that it always matches the texture it renders into.
    Controller.Resize(static_cast<INT>(m_fWidth), static_cast<INT>(m_fHeight));
    // The listener and the page functions are in place before the first page loads, so that its
    // reports arrive here and it finds the functions.
    Controller.RegisterListener(this);
    InitializeWebComponent();
    LoadBlankPage();
    unguard;
}

// The game functions a page calls through its page object.
void NCWebBrowserCtrl::InitializeWebComponent()
{
    Controller.CreateComponent<inGameBrowser::FileRegisterWndComponent>(TEXT("file"));
    Controller.CreateComponent<inGameBrowser::ExternalBrowserComponent>(TEXT("launchURLOutside"));
    Controller.CreateComponent<inGameBrowser::BBSSearchComponent>(TEXT("searchBBS"));
}

void NCWebBrowserCtrl::LoadBlankPage()
{
    // This overwrites the address kept in Request, so the former page cannot be taken from there
    // afterwards.
    Request.URL = TEXT("about:blank");
    Controller.LoadURL(*Request.URL);
}

// Input.

INT NCWebBrowserCtrl::OnMouseMove(WPARAM, LPARAM Point)
{
    // The view counts from its own corner: a point at X 350 in a control at X 300 becomes 50.
    Controller.MouseMove(static_cast<INT>(static_cast<FLOAT>(PointLParamX(Point)) - m_fX),
                         static_cast<INT>(static_cast<FLOAT>(PointLParamY(Point)) - m_fY));
    return 1;
}

INT NCWebBrowserCtrl::OnLButtonDown(WPARAM wParam, LPARAM Point)
{
    // With the capture held, the release of the button arrives here even when the mouse has left
    // the control; OnLButtonUp gives it back.
    SetCapture();
    // A click may move the caret, so a composition still open is dropped before the view gets the
    // click.
    if (HasEditAbility)
        ResetIme();
    Controller.HandleMouseEvent(LeftButtonDownMessage, wParam, Point);
    return 1;
}

INT NCWebBrowserCtrl::OnLButtonUp(WPARAM wParam, LPARAM Point)
{
    ReleaseCapture();
    Controller.HandleMouseEvent(LeftButtonUpMessage, wParam, Point);
    return 1;
}

// Double clicks count as handled but are not passed to the view.
INT NCWebBrowserCtrl::OnLButtonDblClick(WPARAM, LPARAM) { return 1; }

INT NCWebBrowserCtrl::OnMouseWheel(WPARAM wParam, LPARAM)
{
    // The wheel step is the signed high word of wParam. The cast to int16_t keeps its sign: 0xFF88
    // becomes -120 and not 65416.
    if (IsEnabled())
        Controller.MouseWheel(static_cast<INT>(static_cast<int16_t>((static_cast<DWORD>(wParam) >> 16) & 0xFFFF)));
    return 1;
}

// A key counts as handled only while the page's focus is on an editable element.
INT NCWebBrowserCtrl::OnKeyDown(WPARAM Key, LPARAM lParam)
{
    // The view gets the key in either case; the answer only tells the caller whether the key was
    // used up. The other key handlers and OnChar work the same way.
    Controller.HandleKeyboardEvent(KeyDownMessage, Key, lParam);
    return HasEditAbility;
}

INT NCWebBrowserCtrl::OnKeyUp(WPARAM Key, LPARAM lParam)
{
    Controller.HandleKeyboardEvent(KeyUpMessage, Key, lParam);
    return HasEditAbility;
}

INT NCWebBrowserCtrl::OnChar(WPARAM wParam, LPARAM lParam)
{
    Controller.HandleKeyboardEvent(CharMessage, wParam, lParam);
    return HasEditAbility;
}

INT NCWebBrowserCtrl::OnSysKeyDown(WPARAM wParam, LPARAM lParam)
{
    Controller.HandleKeyboardEvent(SysKeyDownMessage, wParam, lParam);
    return HasEditAbility;
}

INT NCWebBrowserCtrl::OnSysKeyUp(WPARAM wParam, LPARAM lParam)
{
    Controller.HandleKeyboardEvent(SysKeyUpMessage, wParam, lParam);
    return HasEditAbility;
}

INT NCWebBrowserCtrl::OnImeChar(WPARAM wParam, LPARAM lParam)
{
    Controller.HandleKeyboardEvent(ImeCharMessage, wParam, lParam);
    return 1;
}

// This handler and the next four pass 0 as the first argument and count the message as handled.
// The composed text takes another way: DispatchWndMsg reads it from IMEManager.
INT NCWebBrowserCtrl::OnImeSetContext(WPARAM wParam, LPARAM lParam)
{
    Controller.HandleImeEvent(0, wParam, lParam);
    return 1;
}

INT NCWebBrowserCtrl::OnImeStartComposition(WPARAM wParam, LPARAM lParam)
{
    Controller.HandleImeEvent(0, wParam, lParam);
    return 1;
}

INT NCWebBrowserCtrl::OnImeEndComposition(WPARAM wParam, LPARAM lParam)
{
    Controller.HandleImeEvent(0, wParam, lParam);
    return 1;
}

INT NCWebBrowserCtrl::OnImeComposition(WPARAM wParam, LPARAM lParam)
{
    Controller.HandleImeEvent(0, wParam, lParam);
    return 1;
}

INT NCWebBrowserCtrl::OnImeInputLangChange(WPARAM wParam, LPARAM lParam)
{
    Controller.HandleImeEvent(0, wParam, lParam);
    return 1;
}

// The input method's private messages, after the window's own handling.
INT NCWebBrowserCtrl::DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam)
{
    guard(NCWebBrowserCtrl::DispatchWndMsg);
    // A message the base class has handled goes no further; below, 0 means not handled.
    if (const INT Handled = NCWnd::DispatchWndMsg(Msg, wParam, lParam))
        return Handled;
    switch (Msg)
    {
    case WM_NIME_COMPSTR:
    {
        if (!IsImeReady())
            return 0;
        if (IMEManager)
        {
            // The position is moved back by one but not below 0: 3 becomes 2, and 0 stays 0.
            const INT Cursor = std::max(IMEManager->GetCursorPos() - 1, 0);
            const TCHAR* Text = IMEManager->GetCompStr();
            // A null text is passed on as an empty string.
            Controller.StringComposition(Cursor, Text ? Text : TEXT(""));
        }
        return 1;
    }
    case WM_NIME_RESULTSTR:
    {
        if (!IsImeReady())
            return 0;
        if (IMEManager)
        {
            const TCHAR* Text = IMEManager->GetResultStr();
            Controller.ResultComposition(Text ? Text : TEXT(""));
        }
        return 1;
    }
    case WM_NIME_RESERVED: return 0;
    case WM_NIME_GETCANDBOXPOS:
    {
        if (!IsImeReady())
            return 0;
        // wParam holds the handle of the window that asked. The position worked out from the last
        // caret reported to OnChangeCaret goes back to it as a message of its own; without a
        // handle there is nobody to answer.
        if (wParam)
        {
            INT X = 0;
            INT Y = 0;
            Caret.GetCandidateBoxPosition(&X, &Y);
            NControl::SendMessageW(reinterpret_cast<NCWndHandle*>(wParam), WM_NIME_SHOWCANDBOX, static_cast<WPARAM>(X),
                                   static_cast<LPARAM>(Y));
        }
        return 1;
    }
    case WM_NIME_ENDCOMPOSITION:
        if (!IsImeReady())
            return 0;
        Controller.EndComposition();
        HideIMEWindow();
        return 1;
    case WM_NIME_STARTCOMPOSITION:
        if (!IsImeReady())
            return 0;
        Controller.StartComposition();
        return 1;
    default: return 0;
    }
    unguard;
}

// The input method.

void NCWebBrowserCtrl::InitializeIme()
{
    guard(NCWebBrowserCtrl::InitializeIme);
    // One manager serves the control for its whole life, so a repeated call keeps the first.
    if (IMEManager)
        return;
    auto* Manager = new NCIMEManager(GetEditLanguageType());
    // If registering fails, the manager is deleted and IMEManager stays null. The methods below
    // check for that, so the control works on without an input method.
    if (!RegisterChildWindow(Manager, NCWS_Shown))
    {
        delete Manager;
        return;
    }
    IMEManager = Manager;
    unguard;
}

void NCWebBrowserCtrl::UseIme(UBOOL bOn)
{
    if (!IMEManager)
        return;
    if (bOn)
    {
        // The chat lets go of the input method first, so that this control's manager can take it
        // over.
        NCIME::ReleaseChatIME();
        IMEManager->SetIME();
    }
    else
        IMEManager->ReleaseIME();
}

void NCWebBrowserCtrl::HideIMEWindow()
{
    if (!IMEManager)
        return;
    if (NCCandidateBox* Candidates = IMEManager->GetCandidateBox())
        Candidates->HideWindow();
    if (NCCompositeBox* Composite = IMEManager->GetCompositeBox())
        Composite->HideWindow();
}

void NCWebBrowserCtrl::ResetIme()
{
    if (!IMEManager)
        return;
    // Closing the windows and then releasing and setting the input method again drops an
    // unfinished composition but leaves the input method on.
    HideIMEWindow();
    IMEManager->ReleaseIME();
    IMEManager->SetIME();
}

void NCWebBrowserCtrl::FocusWebBrowser(UBOOL bFocus)
{
    if (bFocus)
    {
        Controller.Focus();
        // The input method needs both a focused control and an editable element in the page.
        // Whichever comes second turns it on, here or in onChangeKeyboardFocus.
        if (HasEditAbility)
            UseIme(1);
    }
    else
    {
        Controller.Unfocus();
        UseIme(0);
    }
    BrowserFocused = bFocus ? 1 : 0;
}

// The view's reports.

void NCWebBrowserCtrl::onChangeKeyboardFocus(UBOOL bEditable)
{
    if (bEditable)
    {
        // While the control has no focus the editable element is only remembered, and
        // FocusWebBrowser turns the input method on later.
        if (BrowserFocused)
            UseIme(1);
        HasEditAbility = 1;
    }
    else
    {
        UseIme(0);
        // This flag is also what the key handlers answer, so from here on keys count as unhandled.
        HasEditAbility = 0;
    }
}

void NCWebBrowserCtrl::OnChangeCaret(INT* X, INT* Y, INT* Width, INT* Height)
{
    // A single null pointer leaves the whole stored caret as it was, so it never mixes old and new
    // values.
    if (!X || !Y || !Width || !Height)
        return;
    Caret.X = *X;
    Caret.Y = *Y;
    Caret.Width = *Width;
    Caret.Height = *Height;
}

void NCWebBrowserCtrl::OnReceiveTitle(const FString& Title)
{
    // The title is reported under the parent's name, not this control's. Without a parent window
    // it is dropped.
    auto* Parent = Cast<NCWnd>(GetParentWnd());
    if (!Parent)
        return;
    NCParam Param;
    Param.AddParam(TEXT("WindowName"), Parent->GetWindowName());
    Param.AddParam(TEXT("Title"), Title);
    ExecuteUIEvent(WebTitleChangedEvent, Param.GetText());
}
