// The notice windows: the notice view and the agreement, warning and announcement windows.
#include "FontManager.h"
#include "GameData.h"
#include "GameEngine.h"
#include "Console/NCLoginWnd.h"
#include "Console/NCNoticeWnd.h"
#include "Console/NConsoleWnd.h"
#include "Controls/NCButton.h"
#include "TextControls/NCEditBox.h"
#include "Window/NCConsole.h"
#include "Window/NCVirtualWndMain.h"
#include "Window/NCGDevice.h"
#include "Window/NWndUtil.h"
#include "Window/WindowMessages.h"

IMPLEMENT_SCRIPT_CLASS(NCNoticeInfoWnd)
IMPLEMENT_SCRIPT_CLASS(NCEulaWnd)
IMPLEMENT_SCRIPT_CLASS(NCWarningWnd)
IMPLEMENT_SCRIPT_CLASS(NCAnnounceWnd)

namespace
{
constexpr const TCHAR* NoticeDarkBackground = TEXT("QvUI_CT1.Windows.Windows_DF_Drawer_Bg_Darker");
constexpr const TCHAR* NoticeLineTexture = TEXT("qvui_ch3.etc.textbackline");
constexpr const TCHAR* AnnounceBackground = TEXT("QvUI_ch3.LobbyWnd.Announce_cn");
constexpr INT NoticeScrollUnit = 16;
constexpr INT NoticeTextMargin = 20;
constexpr INT NoticeStripeMargin = 15;
constexpr INT NoticeOKCaption = 140;
constexpr INT NoticeClickSound = 0;
constexpr WPARAM NoticeEnterKey = 13;
constexpr INT NoticeChineseLanguage = 4;

// Every way out of the notice windows towards the server list ends here. Without a console the
// call does nothing.
void AskServerList()
{
    if (GConsoleWnd)
        GConsoleWnd->RequestServerList();
}

// An OK button at the bottom centre of a notice window.
NCButton* AddNoticeOKButton(NCWnd* Window, INT ControlID)
{
    NCButton* Button = LoginWndLooks::AddButton(Window, ControlID, NoticeOKCaption, 80.f, 25.f);
    if (Button)
        Button->SetAnchor(ANCHOR_BottomCenter, NCPoint{0.f, -5.f});
    return Button;
}

// The returned pointer may be null, so callers keep it and check it before each use. A view that
// could not be registered belongs to no window, which is why it is deleted here.
NCNoticeInfoWnd* AddNoticeView(NCWnd* Window, FLOAT X, FLOAT Y, FLOAT Width, FLOAT Height)
{
    auto* View = new NCNoticeInfoWnd;
    if (!Window->RegisterChildWindow(View, NCWS_Shown))
    {
        delete View;
        return nullptr;
    }
    // The position is set only after registration, when the view is already a child of the window.
    View->SetPosition(X, Y, Width, Height, 0, 0, 3);
    return View;
}

void PaintNoticeBackground(NCWnd* Window, NCGDevice* Device, UTexture* Texture)
{
    LoginWndLooks::PaintBackground(Window, Device, Texture);
    LoginWndLooks::EndPaint(Device);
}
}

// NCNoticeInfoWnd

NCNoticeInfoWnd::NCNoticeInfoWnd()
{
    SetScrollUnit(NoticeScrollUnit);
}

// The old text is cleared first, so null or empty text leaves the view blank. New text starts at
// the top, and the scroll unit is cleared because it was worked out for the text before it.
void NCNoticeInfoWnd::SetNoticeText(const TCHAR* Text)
{
    Clear();
    if (!Text || !*Text)
        return;
    m_strText = Text;
    SetScrollPosition(0);
    ClearScrollUnit();
}

INT NCNoticeInfoWnd::OnCreate()
{
    NCScrollWnd::OnCreate();
    m_pLineTex = LoadTexture(NoticeLineTexture, 1);
    return 1;
}

namespace
{
// The view's font (the default font when the window has none) with its line gap set to the
// view's for as long as the object lives, so that the measured text, the drawn text and the
// stripes share one line height.
class FNoticeFont
{
public:
    // Without a console, engine or font manager, Fonts stays null. The destructor then restores
    // nothing and GetLineHeight gives 0, which the paint loop has to allow for.
    FNoticeFont(NCWnd& Window, INT LineGap)
    {
        UGameEngine* Engine = GConsoleWnd ? GConsoleWnd->GetEngine() : nullptr;
        Fonts = Engine ? Engine->GetFontManager() : nullptr;
        if (!Fonts)
            return;
        Font = Window.GetFontDrawInfo()->Font;
        if (!Font.IsValid())
            Font = Fonts->GetDefaultFontID();
        // The gap must be read before it is overwritten, as the destructor puts this value back.
        SavedGap = Fonts->GetLineGap(Font);
        Fonts->SetLineGap(Font, LineGap);
    }
    // The gap is kept by the font manager per font, not per window. Leaving it changed would alter
    // the line spacing wherever else the same font is drawn.
    ~FNoticeFont()
    {
        if (Fonts)
            Fonts->SetLineGap(Font, SavedGap);
    }
    // A copy would restore the gap a second time, possibly while the first object still needs it.
    FNoticeFont(const FNoticeFont&) = delete;
    FNoticeFont& operator=(const FNoticeFont&) = delete;

    // One line: the font's line height and the gap.
    INT GetLineHeight() const { return Fonts ? Fonts->GetMaxHeight(Font) + Fonts->GetLineGap(Font) : 0; }

private:
    UFontManager* Fonts = nullptr;
    FONTID Font;
    INT SavedGap = 0;
};
}

// Measures the wrapped text, gives its height to the scroll range, then draws the stripes and the
// text over them, both moved by the same scroll offset.
INT NCNoticeInfoWnd::OnPaint(NCGDevice* Device)
{
    guard(NCNoticeInfoWnd::OnPaint);
    const NCRect Rect = GetWindowRect();
    Device->SetClip(Rect);
    Device->SetOrg(Rect.X, Rect.Y);
    // This object has to exist before the text is measured and live until it is drawn, otherwise
    // the two would use different line gaps.
    const FNoticeFont NoticeFont(*this, LineGap);
    const INT Width = static_cast<INT>(Rect.Width);
    const INT LineHeight = NoticeFont.GetLineHeight();
    // With no text, the stripes fill the height of the window instead of the height of the
    // content.
    INT ContentHeight = static_cast<INT>(Rect.Height);
    if (!m_strText.IsEmpty())
    {
        FTextSize Size;
        // The wrap width must be the same as in the DrawTextTTF call below. A different width
        // would break the lines elsewhere and make the measured height wrong for scrolling.
        NCGDevice::GetTextSizeTTF(*m_strText, Size, GetFontDrawInfo(), Width - NoticeTextMargin, 0, nullptr, 0);
        ContentHeight = static_cast<INT>(Size.Height);
        SetMaxHeight(ContentHeight);
    }
    const INT Offset = static_cast<INT>(GetScrollOffsetY());
    for (INT Line = 0; LineHeight > 0 && Line < ContentHeight / LineHeight; Line += 2)
        Device->DrawTexture(0, LineHeight * Line + Offset - 2, Width - NoticeStripeMargin, LineHeight, 0, 0, 8, 15,
                            m_pLineTex, 255, 0);
    if (!m_strText.IsEmpty())
        Device->DrawTextTTF(2, Offset, *m_strText, GetFontDrawInfo(), Width - NoticeTextMargin, 0, nullptr, 255,
                            nullptr);
    LoginWndLooks::EndPaint(Device);
    return 1;
    unguard;
}

// NCEulaWnd

INT NCEulaWnd::OnCreate()
{
    guard(NCEulaWnd::OnCreate);
    NCWnd::OnCreate();
    m_pBackTex = LoadTexture(NoticeDarkBackground, 1);
    m_pNoticeView = AddNoticeView(this, 10.f, 11.f, 531.f, 368.f);
    m_pOKButton = LoginWndLooks::AddButton(this, OKButtonID, 599, 80.f, 27.f);
    if (m_pOKButton)
        m_pOKButton->SetPosition(190.f, 383.f, 80.f, 27.f);
    m_pCancelButton = LoginWndLooks::AddButton(this, CancelButtonID, 600, 80.f, 27.f);
    if (m_pCancelButton)
        m_pCancelButton->SetPosition(276.f, 383.f, 80.f, 27.f);
    m_nTimer = 0;
    return 1;
    unguard;
}

// The base class sees each message first, and one it handles goes no further. For a notify
// message, wParam carries the ID of the control that sent it.
INT NCEulaWnd::DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam)
{
    if (NCWnd::DispatchWndMsg(Msg, wParam, lParam))
        return 1;
    if (Msg != WM_NC_NOTIFY)
        return 0;
    if (static_cast<INT>(wParam) == OKButtonID)
        return OnOkBtnClick() != 0;
    if (static_cast<INT>(wParam) == CancelButtonID)
        return OnCancelBtnClick() != 0;
    return 0;
}

void NCEulaWnd::ShowWindow()
{
    NCWnd::ShowWindow();
    // A timer left from an earlier show is stopped first, so showing the window twice does not
    // start a second one.
    if (m_nTimer)
        NConsoleWnd::NKillTimer(RequestTimerID, this);
    m_nTimer = NConsoleWnd::NSetTimer(RequestTimerID, RequestTimerInterval, this);
}

// Puts the window back to its starting state: no timer, no pending request, no text and step 0.
// The next show therefore needs its text to be added again.
void NCEulaWnd::HideWindow()
{
    NCWnd::HideWindow();
    NConsoleWnd::NKillTimer(RequestTimerID, this);
    m_nTimer = 0;
    m_bRequestSent = 0;
    Clear();
}

// Also takes the agreement back to its first step, so clearing the text while the player is on the
// second page restarts the sequence.
void NCEulaWnd::Clear()
{
    if (m_pNoticeView)
        m_pNoticeView->Clear();
    m_nStep = 0;
}

// Null or empty text is ignored and the text already shown stays, unlike SetNoticeText, which
// would blank the view.
void NCEulaWnd::AddEula(const TCHAR* Text)
{
    if (Text && *Text && m_pNoticeView)
        m_pNoticeView->SetNoticeText(Text);
}

// Each tick lets RequestServerList through again. The timer starts with ShowWindow and not with
// the click, so the wait after a request can be shorter than the interval.
INT NCEulaWnd::OnTimer(INT TimerID)
{
    if (TimerID == RequestTimerID)
        m_bRequestSent = 0;
    return 1;
}

// Repeated clicks on OK send one request until OnTimer or HideWindow resets the flag.
void NCEulaWnd::RequestServerList()
{
    if (m_bRequestSent)
        return;
    AskServerList();
    m_bRequestSent = 1;
}

// For languages other than NoticeChineseLanguage one OK is enough: bit 0 of the warn flag chooses
// between the warning and the server list. For that language the first OK shows a second text and
// the next one changes the UI state.
INT NCEulaWnd::OnOkBtnClick()
{
    guard(NCEulaWnd::OnOkBtnClick);
    if (GLanguageType != NoticeChineseLanguage)
    {
        if ((m_nWarnFlag & 1) && GConsoleWnd)
            GConsoleWnd->ShowWarnNotice();
        else
            RequestServerList();
        return 1;
    }
    if (m_nStep == 0)
    {
        m_nStep = 1;
        // The step moves on even without game data. AddEula then gets null and leaves the first
        // text in place.
        AddEula(GQvGameData ? *GQvGameData->GetEulaText(1) : nullptr);
    }
    else if (m_nStep == 1 && GConsoleWnd)
    {
        GConsoleWnd->SetUIState(TEXT("ChinaWarnMsgState"), 0);
        // The announcement window makes the same choice on bit 0 later, so it needs the flag
        // handed over here.
        if (NCAnnounceWnd* Announce = GConsoleWnd->GetAnnounceWnd())
            Announce->SetWarnFlag(m_nWarnFlag);
    }
    return 1;
    unguard;
}

// In steps 0 and 1 cancelling gives up the place in the waiting queue. In step 2 it goes on to the
// server list, as OK does elsewhere.
INT NCEulaWnd::OnCancelBtnClick()
{
    guard(NCEulaWnd::OnCancelBtnClick);
    if (m_nStep == 0 || m_nStep == 1)
    {
        if (GConsoleWnd)
            GConsoleWnd->CancelWaitingQueueTicket();
        if (!GIsUseXMLUI)
            FocusNativeLoginAccount();
    }
    else if (m_nStep == 2)
        RequestServerList();
    return 1;
    unguard;
}

// Without the XML UI the player is back at the native login window: its account box takes the
// focus.
void NCEulaWnd::FocusNativeLoginAccount()
{
    NCWnd* Root = GConsoleWnd ? GConsoleWnd->GetConsole() : nullptr;
    for (NCChildNode* Node = Root ? Root->GetChildHead() : nullptr; Node; Node = Node->Next)
    {
        // Children of other classes give null from the cast and are passed over. The first login
        // window that has an account box ends the search.
        auto* Login = Cast<NCAuthWnd>(Node->Handle->Window);
        if (Login && Login->GetAccountBox())
        {
            Login->GetAccountBox()->SetFocus();
            return;
        }
    }
}

INT NCEulaWnd::OnPaint(NCGDevice* Device)
{
    PaintNoticeBackground(this, Device, m_pBackTex);
    return 1;
}

INT NCEulaWnd::OnDestroy()
{
    // Clear and AddEula test the view pointer, so they do nothing once it is null.
    m_pNoticeView = nullptr;
    m_pOKButton = m_pCancelButton = nullptr;
    return NCWnd::OnDestroy();
}

// NCWarningWnd

INT NCWarningWnd::OnCreate()
{
    guard(NCWarningWnd::OnCreate);
    NCWnd::OnCreate();
    m_pBackTex = LoadTexture(NoticeDarkBackground, 1);
    m_pNoticeView = AddNoticeView(this, 6.f, 6.f, 536.f, 375.f);
    // The button pointer is not kept, because DispatchWndMsg recognises the button by its ID
    // alone.
    AddNoticeOKButton(this, OKButtonID);
    return 1;
    unguard;
}

INT NCWarningWnd::DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam)
{
    if (NCWnd::DispatchWndMsg(Msg, wParam, lParam))
        return 1;
    if (Msg == WM_NC_NOTIFY && static_cast<INT>(wParam) == OKButtonID)
        return OnOkBtnClick() != 0;
    return 0;
}

void NCWarningWnd::SetWarningText(const TCHAR* Text)
{
    if (Text && *Text && m_pNoticeView)
        m_pNoticeView->SetNoticeText(Text);
}

void NCWarningWnd::ShowWindow()
{
    NCWnd::ShowWindow();
    m_nTimer = NConsoleWnd::NSetTimer(NoticeTimerID, NoticeTimerInterval, this);
}

// The text is kept here, unlike in NCEulaWnd, so the warning is still there at the next show.
void NCWarningWnd::HideWindow()
{
    NCWnd::HideWindow();
    NConsoleWnd::NKillTimer(NoticeTimerID, this);
    m_nTimer = 0;
}

void NCWarningWnd::Clear()
{
    if (m_pNoticeView)
        m_pNoticeView->Clear();
}

// Enter does the work of the OK button and adds the click sound. The key still goes on to the base
// class.
INT NCWarningWnd::OnKeyDown(WPARAM Key, LPARAM lParam)
{
    if (Key == NoticeEnterKey)
    {
        AskServerList();
        if (GConsoleWnd)
            GConsoleWnd->PlayConsoleSound(NoticeClickSound);
    }
    return NCWnd::OnKeyDown(Key, lParam);
}

INT NCWarningWnd::OnOkBtnClick()
{
    AskServerList();
    return 1;
}

INT NCWarningWnd::OnPaint(NCGDevice* Device)
{
    PaintNoticeBackground(this, Device, m_pBackTex);
    return 1;
}

INT NCWarningWnd::OnDestroy()
{
    m_pNoticeView = nullptr;
    if (GConsoleWnd)
        GConsoleWnd->ForgetLoginWindow(this);
    return NCWnd::OnDestroy();
}

// NCAnnounceWnd

INT NCAnnounceWnd::OnCreate()
{
    NCWnd::OnCreate();
    m_pBackTex = LoadTexture(AnnounceBackground, 1);
    m_pOKButton = AddNoticeOKButton(this, OKButtonID);
    return 1;
}

INT NCAnnounceWnd::DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam)
{
    if (NCWnd::DispatchWndMsg(Msg, wParam, lParam))
        return 1;
    if (Msg == WM_NC_NOTIFY && static_cast<INT>(wParam) == OKButtonID)
        return OnOkBtnClick() != 0;
    return 0;
}

// Only bit 0 of the flag counts: a flag of 3 leads to the warning, a flag of 2 straight to the
// server list.
INT NCAnnounceWnd::OnOkBtnClick()
{
    if ((m_nWarnFlag & 1) && GConsoleWnd)
        GConsoleWnd->ShowWarnNotice();
    else
        AskServerList();
    return 1;
}

// Enter follows the same choice as OnOkBtnClick. Without the warning bit the key is used up here
// and no sound is played; with it, the sound is played and the base class gets the key too.
INT NCAnnounceWnd::OnKeyDown(WPARAM Key, LPARAM lParam)
{
    if (Key != NoticeEnterKey)
        return NCWnd::OnKeyDown(Key, lParam);
    if (!(m_nWarnFlag & 1))
    {
        AskServerList();
        return 1;
    }
    if (GConsoleWnd)
    {
        GConsoleWnd->ShowWarnNotice();
        GConsoleWnd->PlayConsoleSound(NoticeClickSound);
    }
    return NCWnd::OnKeyDown(Key, lParam);
}

INT NCAnnounceWnd::OnPaint(NCGDevice* Device)
{
    PaintNoticeBackground(this, Device, m_pBackTex);
    return 1;
}

INT NCAnnounceWnd::OnDestroy()
{
    m_pOKButton = nullptr;
    // The console is told while the window is still whole, before the base class tears it down.
    if (GConsoleWnd)
        GConsoleWnd->ForgetLoginWindow(this);
    return NCWnd::OnDestroy();
}
