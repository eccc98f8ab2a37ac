/*
 * Exercises the native login windows by calling their button and message handlers and comparing
 * the requests, UI states and texts that follow. Some tests use the windows the console already
 * owns; the others register one of their own under the root window through AddLoginWnd. Time
 * matters for the OK button, whose repeat lock is released by advancing the console's timer by
 * hand. The last test paints a notice view into the canvas and checks both the recorded calls and
 * the resulting pixels.
 */
#include "LoginTest.h"

#include "Canvas.h"
#include "FontManager.h"
#include "Viewport.h"

#include "Console/NCLoginWnd.h"
#include "Console/NCNoticeWnd.h"
#include "Printers.h"
#include "Controls/NCButton.h"
#include "TextControls/NCEditBox.h"
#include "Window/NCGDevice.h"
#include "Window/WindowMessages.h"

class LoginWindowsTest : public LoginTest
{
protected:
    // A window of the class under the root window, shown, at 200 x 150 (or the size given).
    template <typename TWindow>
    TWindow* AddLoginWnd(FLOAT Width = 260.f, FLOAT Height = 150.f)
    {
        auto* Window = new TWindow;
        Window->SetPosition(100.f, 100.f, Width, Height);
        // A window that could not be registered still belongs to this function and is deleted
        // here. Callers assert on the null result before they use the window.
        if (!Console->GetConsole()->RegisterChildWindow(Window, NCWS_Shown))
        {
            delete Window;
            return nullptr;
        }
        return Window;
    }
};

TEST_F(LoginWindowsTest, ACardEntryIsSentOnlyAsExactlyFourDigits)
{
    Console->CardKeyLoginStart(7, 3);
    TickFrames(1);
    NCCardKeyLoginWnd* Window = Console->GetCardKeyLoginWnd();
    ASSERT_NE(Window, nullptr);
    const struct
    {
        // The entry goes out as a number, so "0123" is sent as 123. An entry of another length or
        // with a letter is still sent, but as -1.
        const TCHAR* Entry;
        const TCHAR* Sent;
    } Cases[] = {
        {TEXT("0123"), TEXT("7|123")},
        {TEXT("123"), TEXT("7|-1")},
        {TEXT("12345"), TEXT("7|-1")},
        {TEXT("12a4"), TEXT("7|-1")},
    };
    for (const auto& Case : Cases)
    {
        Network().ClearRequests();
        Window->GetCardNumberBox()->SetString(Case.Entry);
        Window->OnLoginBtnClick();
        EXPECT_TEXT_EQ(Requests(TEXT("RequestAuthCardKeyLogin")), TArray<FString>{Case.Sent}) << Utf8(Case.Entry);
        EXPECT_TEXT_EQ(Console->GetUIState(), TEXT("LOGINWAITSTATE"));
        TickFrames(1);
    }

    SetMessage(1236, TEXT("Enter the card number"));
    Listen({UIMessageEvent});
    Network().ClearRequests();
    // An empty box is the exception to the -1 rule: nothing is sent, and the player gets a message
    // instead.
    Window->GetCardNumberBox()->Clear();
    Window->OnLoginBtnClick();
    EXPECT_EQ(Requests(TEXT("RequestAuthCardKeyLogin")).Num(), 0);
    EXPECT_EQ(EventCount(UIMessageEvent), 1);
}

TEST_F(LoginWindowsTest, TheLoginWindowSendsAccountPasswordAndOneTimePassword)
{
    SetMessage(86, TEXT("Enter your account"));
    Listen({UIMessageEvent});
    NCAuthWnd* Window = AddLoginWnd<NCAuthWnd>();
    ASSERT_NE(Window, nullptr);
    // Without an account the button raises a message and sends no login.
    Window->OnLoginBtnClick();
    EXPECT_EQ(EventCount(UIMessageEvent), 1);
    EXPECT_EQ(Requests(TEXT("RequestAuthLogin")).Num(), 0);

    Window->GetAccountBox()->SetString(TEXT("hero"));
    Window->GetPasswordBox()->SetString(TEXT("secret"));
    // The one-time password is sent as a number, so its leading zero disappears: 042 arrives as
    // 42.
    Window->GetOneTimePasswordBox()->SetString(TEXT("042"));
    // All three boxes are filled, yet this notification sends nothing; only NOTIFY_Complete from
    // the password box logs in.
    Window->DispatchWndMsg(WM_NC_NOTIFY, NCAuthWnd::PasswordBoxID, NCEditBox::NOTIFY_EnterEmpty);
    EXPECT_EQ(Requests(TEXT("RequestAuthLogin")).Num(), 0);
    Window->DispatchWndMsg(WM_NC_NOTIFY, NCAuthWnd::PasswordBoxID, NCEditBox::NOTIFY_Complete);
    EXPECT_TEXT_EQ(Requests(TEXT("RequestAuthLogin")), TArray<FString>{TEXT("hero|secret|42")});
    EXPECT_TEXT_EQ(Console->GetUIState(), TEXT("LOGINWAITSTATE"));

    // Clearing removes the password but keeps the account for the next attempt. The buffer of an
    // emptied box is null, not an empty text.
    Window->Clear();
    EXPECT_EQ(Window->GetPasswordBox()->GetBuffer(), nullptr);
    EXPECT_TEXT_EQ(FString(Window->GetAccountBox()->GetBuffer()), TEXT("hero"));
}

TEST_F(LoginWindowsTest, WithoutOneTimePasswordsTheirBoxStaysHiddenAndTabSkipsIt)
{
    GLanguageType = 1;
    NCAuthWnd* Window = AddLoginWnd<NCAuthWnd>();
    ASSERT_NE(Window, nullptr);
    // AddLoginWnd has already shown the window; hiding and showing it again checks that the extra
    // box and the help button also stay hidden on a later show.
    Window->HideWindow();
    Window->ShowWindow();
    EXPECT_FALSE(Window->GetOneTimePasswordBox()->IsShowWindow(0));
    EXPECT_FALSE(Window->GetHelpButton()->IsShowWindow(0));
    // Account and password point to each other, so the tab order is a ring of two that leaves out
    // the hidden box.
    EXPECT_EQ(Window->GetAccountBox()->GetNextOrder(), Window->GetPasswordBox());
    EXPECT_EQ(Window->GetPasswordBox()->GetNextOrder(), Window->GetAccountBox());

    Window->GetAccountBox()->SetString(TEXT("hero"));
    Window->GetPasswordBox()->SetString(TEXT("secret"));
    Window->OnLoginBtnClick();
    // With no one-time password in use, 0 is sent in its place.
    EXPECT_TEXT_EQ(Requests(TEXT("RequestAuthLogin")), TArray<FString>{TEXT("hero|secret|0")});
}

TEST_F(LoginWindowsTest, TheLoginWindowEndsACommandLineClientAndItsCancelEndsTheProgram)
{
    NCAuthWnd* Window = AddLoginWnd<NCAuthWnd>();
    ASSERT_NE(Window, nullptr);
    Window->OnCancelBtnClick();
    EXPECT_TRUE(GIsRequestingExit);
    // Cleared so that the second check sees the request made by ShowWindow and not the one left by
    // the cancel.
    GIsRequestingExit = 0;
    GQvCmdLineLogin = 1;
    Window->ShowWindow();
    EXPECT_TRUE(GIsRequestingExit);
}

TEST_F(LoginWindowsTest, OKPressedThriceWithinOneSecondAsksForTheServerListOnce)
{
    NCEulaWnd* Window = AddLoginWnd<NCEulaWnd>(551.f, 420.f);
    ASSERT_NE(Window, nullptr);
    Window->ShowWindow();
    for (INT Press = 0; Press < 3; ++Press)
        Window->OnOkBtnClick();
    // The first press locks the button, and the two that follow at once are ignored.
    EXPECT_EQ(Requests(TEXT("RequestServerList")).Num(), 1);
    // 1.01 seconds carries the timer just past the one-second lock, so the next press counts
    // again.
    Console->ProcessTimerTick(1.01f);
    Window->OnOkBtnClick();
    EXPECT_EQ(Requests(TEXT("RequestServerList")).Num(), 2);

    Window->SetWarnFlag(1);
    GQvGameData->SetWarningText(TEXT("Play fair"));
    // The press before this one locked the button again; without the advance the warning branch
    // would not be reached.
    Console->ProcessTimerTick(1.01f);
    Window->OnOkBtnClick();
    EXPECT_EQ(Requests(TEXT("RequestServerList")).Num(), 2);
    EXPECT_TEXT_EQ(Console->GetUIState(), TEXT("WARNMSGSTATE"));
}

TEST_F(LoginWindowsTest, TheTwoAgreementsShowOneAfterTheOther)
{
    GLanguageType = 4;
    GQvGameData->SetEulaText(1, TEXT("Second agreement"));
    Console->CreateLoginWindows();
    NCEulaWnd* Window = AddLoginWnd<NCEulaWnd>(551.f, 420.f);
    ASSERT_NE(Window, nullptr);
    // The first text is added by hand, the second comes from slot 1 of the game data. The first OK
    // therefore moves to step 1 and shows the second text, and the next OK leaves the agreements
    // for the warning state.
    Window->AddEula(TEXT("First agreement"));
    Window->SetWarnFlag(1);
    Window->OnOkBtnClick();
    EXPECT_EQ(Window->GetStep(), 1);
    EXPECT_TEXT_EQ(Window->GetNoticeView()->GetNoticeText(), TEXT("Second agreement"));
    Window->OnOkBtnClick();
    EXPECT_TEXT_EQ(Console->GetUIState(), TEXT("CHINAWARNMSGSTATE"));
    // The warn flag set on the agreement window has to be handed on to the announce window.
    EXPECT_EQ(Console->GetAnnounceWnd()->GetWarnFlag(), 1);
    // A further OK after the last agreement sends nothing.
    Window->OnOkBtnClick();
    EXPECT_EQ(Operations().Num(), 0);

    Window->OnCancelBtnClick();
    EXPECT_TEXT_EQ(Operations(), TArray<FString>{TEXT("RequestLoginCancel")});
    // The cancel request is recorded at once; the return to the login state is read two frames
    // later.
    TickFrames(2);
    EXPECT_TEXT_EQ(Console->GetUIState(), TEXT("LOGINSTATE"));
}

TEST_F(LoginWindowsTest, WithoutTheXMLUICancellingTheAgreementFocusesTheLoginAccount)
{
    NCAuthWnd* Login = AddLoginWnd<NCAuthWnd>(262.f, 136.f);
    NCEulaWnd* Window = AddLoginWnd<NCEulaWnd>(551.f, 420.f);
    ASSERT_NE(Login, nullptr);
    ASSERT_NE(Window, nullptr);
    // With the flag as the fixture leaves it, cancelling must not move the focus to the native
    // account box. Only after GIsUseXMLUI is cleared does the same button do so.
    Window->OnCancelBtnClick();
    EXPECT_FALSE(Login->GetAccountBox()->IsFocused());
    GIsUseXMLUI = 0;
    Window->OnCancelBtnClick();
    EXPECT_TRUE(Login->GetAccountBox()->IsFocused());
}

TEST_F(LoginWindowsTest, TheNoticeViewKeepsALongTextWholeAndIgnoresAnEmptyOne)
{
    NCWarningWnd* Window = AddLoginWnd<NCWarningWnd>(546.f, 425.f);
    ASSERT_NE(Window, nullptr);
    FString Long;
    // 70000 is more than a 16-bit length can hold (65535), so a narrow counter would show up as a
    // shorter text.
    for (INT Index = 0; Index < 70000; ++Index)
        Long += static_cast<TCHAR>(TEXT('a') + Index % 26);
    Window->SetWarningText(*Long);
    EXPECT_EQ(Window->GetNoticeView()->GetNoticeText().Len(), 70000);
    // An empty text does not clear the view: the 70000 characters stay.
    Window->SetWarningText(TEXT(""));
    EXPECT_EQ(Window->GetNoticeView()->GetNoticeText().Len(), 70000);
    // Key 13 is Enter, which acts like the OK button and asks for the server list.
    Window->OnKeyDown(13, 0);
    EXPECT_EQ(Requests(TEXT("RequestServerList")).Num(), 1);
}

TEST_F(LoginWindowsTest, TheNoticeViewsStripesAndTextLinesShareTheViewsLineHeight)
{
    // A font of lines 12 high without a gap of its own: the view paints with a gap of 6, so a line
    // is 18 high for the text and for the stripes behind every second line.
    UFontManager* Fonts = Engine.GetFontManager();
    const FONTID Font = Fonts->CreateFixedFont(TEXT("NoticeFixed"), 10, 12);
    // Making this font the default gives the view known line measures, on which all the numbers
    // below rest.
    ASSERT_TRUE(Fonts->SetDefault(TEXT("NoticeFixed"), 0xFFFFFFFF));
    NCWarningWnd* Window = AddLoginWnd<NCWarningWnd>(546.f, 425.f);
    ASSERT_NE(Window, nullptr);
    NCNoticeInfoWnd* View = Window->GetNoticeView();
    View->SetNoticeText(TEXT("aaa\nbbb\nccc\nddd\neee\nfff"));
    UCanvas* Canvas = Engine.GetFirstViewport()->GetCanvas();
    NCGDevice* Device = Console->GetVirtualWndMain()->GetGDevice();
    // OnPaint is called outside a normal frame, so the device needs the canvas registered before
    // it and released after it.
    Device->RegisterDevice(Canvas);
    Canvas->ClearCalls();
    View->OnPaint(Device);
    Device->UnRegisterDevice();

    // Six lines measure 6 x 18 - 6 = 102: stripes on the lines 0, 2 and 4.
    const NCRect Rect = View->GetWindowRect();
    TArray<FLOAT> StripeTops;
    for (const FCanvasCall& Call : Canvas->GetCalls())
    {
        // What remains after text, clip, flush and reset calls are the stripe fills. Their tops
        // are taken relative to the view, so its place on the screen does not matter.
        if (Call.Op != COP_DrawText && Call.Op != COP_SetClip && Call.Op != COP_Flush && Call.Op != COP_Reset)
            StripeTops.AddItem(Call.Y - Rect.Y);
    }
    // Stripes lie two lines of 18 apart: -2, -2 + 36 = 34 and 34 + 36 = 70. The first begins 2
    // above the view's top.
    EXPECT_EQ(StripeTops, (TArray<FLOAT>{-2.f, 34.f, 70.f}));

    // The text's second line begins 18 below the first: the rows between them stay unlit.
    const FImage& Image = Canvas->GetImage();
    const INT X = static_cast<INT>(Rect.X) + 6;
    const INT Top = static_cast<INT>(Rect.Y);
    const FColor White(255, 255, 255);
    // Row 5 falls inside the 12-high glyph of the first line and row 14 in the gap of rows 12 to
    // 17. The same offset is lit again at 18 + 5 = 23 and, for the sixth line, at 5 x 18 + 5 = 95.
    EXPECT_EQ(Image.At(X, Top + 5), White);
    EXPECT_NE(Image.At(X, Top + 14), White);
    EXPECT_EQ(Image.At(X, Top + 18 + 5), White);
    EXPECT_EQ(Image.At(X, Top + 5 * 18 + 5), White);
    // The font keeps its own gap.
    EXPECT_EQ(Fonts->GetLineGap(Font), 0);
}
