// A fixture for the browser control on the scripted engine: a shown frame "webbrowserwnd" (a
// top-level window of the UI manager, as the builder's browser window is) holding the control
// "webbrowser" at (10, 20), 300 x 200; the engine's token requests and the title and page events
// recorded; and an input method that journals what the control asks of it.
#pragma once

#include "WebTest.h"

#include "AuthTokenRequester.h"
#include "Loader/XMLUIManager.h"
#include "TestWindows.h"
#include "TextControls/NCCandidateBox.h"
#include "TextControls/NCIME.h"
#include "TextControls/NCIMEManager.h"
#include "TextControls/NCIMEProtocol.h"
#include "Web/NCWebBrowserCtrl.h"
#include "Window/NCConsole.h"

inline constexpr const TCHAR* WEB_TEST_PACKAGE = TEXT("WebTests");

// An input method whose composition a test sets; it journals being set and released.
class NCWebTestIME : public NCIME
{
    DECLARE_SCRIPT_CLASS(NCWebTestIME, NCIME)

    NCWebTestIME() = default;

    void SetIME() override
    {
        Journal.AddItem(FString(TEXT("SetIME")));
        Super::SetIME();
    }
    void ReleaseIME() override
    {
        Journal.AddItem(FString(TEXT("ReleaseIME")));
        Super::ReleaseIME();
    }
    NCCompositeBox* GetCompositeBox() override { return CompositeBox; }
    NCCandidateBox* GetCandidateBox() override { return CandidateBox; }
    // The text without its announcement, and the caret in it.
    void Compose(const TCHAR* Text, INT Cursor)
    {
        m_strComposition = Text;
        m_nCursorPos = Cursor;
    }
    void Commit(const TCHAR* Text) { m_strResult = Text; }
    // Shown candidate and composition boxes as this input method's children.
    void AddBoxes()
    {
        CandidateBox = new NCCandidateBox;
        RegisterChildWindow(CandidateBox, NCWS_Shown);
        CompositeBox = new NCCompositeBox;
        RegisterChildWindow(CompositeBox, NCWS_Shown);
    }
    INT DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam) override
    {
        if (Msg == WM_NIME_SHOWCANDBOX)
        {
            Journal.AddItem(FString::Printf(TEXT("ShowCandidateBox %d %d"), static_cast<INT>(wParam),
                                            static_cast<INT>(lParam)));
            return 1;
        }
        return Super::DispatchWndMsg(Msg, wParam, lParam);
    }

    TArray<FString> Journal;
    NCCandidateBox* CandidateBox = nullptr;
    NCCompositeBox* CompositeBox = nullptr;
};

class BrowserCtrlTest : public WebTest
{
protected:
    void SetUp() override
    {
        WebTest::SetUp();
        if (HasFatalFailure())
            return;
        FAuthTokenService::Reset();
        Recorder.Listen({WebTitleChangedEvent, WebPageLoadedEvent});
        Frame = new NCWnd;
        Frame->SetWindowName(TEXT("webbrowserwnd"), 0);
        Frame->SetFullPathName(TEXT("webbrowserwnd"));
        Frame->SetPosition(0.f, 0.f, 400.f, 300.f);
        ASSERT_NE(Console->GetConsole()->RegisterChildWindow(Frame, NCWS_Shown), nullptr);
        XMLUIManager::GetObj()->AddWindow(Frame, TEXT("webbrowserwnd"));
        Browser = AddBrowser(TEXT("webbrowser"), Frame, 10.f, 20.f, 300.f, 200.f);
        // The first frame plays the blank page the control starts with.
        Browser->Tick(0.f);
    }

    void TearDown() override
    {
        if (Frame)
        {
            XMLUIManager::GetObj()->RemoveWindow(TEXT("webbrowserwnd"));
            RemoveWnd(Frame);
        }
        FAuthTokenService::Reset();
        WebTest::TearDown();
    }

    // A shown browser control under Parent at (X, Y) of the screen with the given size.
    NCWebBrowserCtrl* AddBrowser(const TCHAR* Name, NCWnd* Parent, FLOAT X, FLOAT Y, FLOAT Width, FLOAT Height)
    {
        auto* Control = new NCWebBrowserCtrl;
        Control->SetWindowName(Name, 0);
        Control->SetFullPathName(Parent->GetFullPathNameW() + TEXT(".") + Name);
        Control->SetPosition(X, Y, Width, Height);
        EXPECT_NE(Parent->RegisterChildWindow(Control, NCWS_Shown), nullptr);
        return Control;
    }

    FFakeWebView* View() const
    {
        return static_cast<FFakeWebView*>(Browser->GetController().GetContent().GetView());
    }
    // The view's calls since the last take.
    TArray<FString> TakeViewCalls() const
    {
        TArray<FString> Calls = View()->Journal;
        View()->Journal.Empty();
        return Calls;
    }
    // Loads Url as a plain GET and lets the engine play it, so that scripts may run.
    void ShowPage(const TCHAR* Url)
    {
        Browser->NavigateAsGet(FString(Url));
        Browser->Tick(0.f);
    }
    // The control's input method replaced by a journalling one with its two boxes.
    NCWebTestIME* AttachIME()
    {
        auto* IME = new NCWebTestIME;
        Browser->GetIMEManager()->AttachIME(IME);
        IME->AddBoxes();
        return IME;
    }

    FUIEventRecorder Recorder;
    NCWnd* Frame = nullptr;
    NCWebBrowserCtrl* Browser = nullptr;
};
