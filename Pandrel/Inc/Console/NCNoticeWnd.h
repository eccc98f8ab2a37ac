// The notice windows between the login and the server list: the agreement (NCEulaWnd), the
// warning notice (NCWarningWnd) and the announcement of language type 4 (NCAnnounceWnd). Each
// shows its long text in a notice view, NCNoticeInfoWnd: a scrolling text with striped lines.
#pragma once

#include "Controls/NCScrollWnd.h"
#include "Window/NCWnd.h"

class NCButton;
class UTexture;

class PANDREL_API NCNoticeInfoWnd : public NCScrollWnd
{
    DECLARE_SCRIPT_CLASS(NCNoticeInfoWnd, NCScrollWnd)

public:
    // The gap between the lines of the text while the view paints, whatever its font's own is.
    static constexpr INT LineGap = 6;

    NCNoticeInfoWnd();

    // Replaces the text (kept whole, however long) and scrolls back to the top; an empty text
    // leaves the view empty.
    void SetNoticeText(const TCHAR* Text);
    const FString& GetNoticeText() const { return m_strText; }
    void Clear() override { m_strText.Empty(); }
    INT OnCreate() override;
    INT OnPaint(NCGDevice* Device) override;

private:
    UTexture* m_pLineTex = nullptr;
    FString m_strText;
};

class PANDREL_API NCEulaWnd : public NCWnd
{
    DECLARE_SCRIPT_CLASS(NCEulaWnd, NCWnd)

public:
    static constexpr INT OKButtonID = 0xA000FA;
    static constexpr INT CancelButtonID = 0xA000FB;
    static constexpr INT RequestTimerID = static_cast<INT>(0xAFD32013);
    static constexpr UINT RequestTimerInterval = 1000;

    INT OnCreate() override;
    INT DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam) override;
    // Starts the one-second timer that lets the next server-list request go out.
    void ShowWindow() override;
    void HideWindow() override;
    void Clear() override;
    INT OnTimer(INT TimerID) override;
    INT OnPaint(NCGDevice* Device) override;
    INT OnDestroy() override;

    virtual INT OnOkBtnClick();
    virtual INT OnCancelBtnClick();

    // Shows the text in the notice view; an empty text keeps the one shown.
    void AddEula(const TCHAR* Text);
    // At most one request per timer period while the window is shown.
    void RequestServerList();
    void SetWarnFlag(INT Flag) { m_nWarnFlag = Flag; }
    INT GetStep() const { return m_nStep; }
    NCNoticeInfoWnd* GetNoticeView() const { return m_pNoticeView; }

private:
    void FocusNativeLoginAccount();

    UTexture* m_pBackTex = nullptr;
    NCNoticeInfoWnd* m_pNoticeView = nullptr;
    NCButton* m_pOKButton = nullptr;
    NCButton* m_pCancelButton = nullptr;
    INT m_nWarnFlag = 0;
    UBOOL m_bRequestSent = 0;
    INT m_nStep = 0;
    INT m_nTimer = 0;
};

class PANDREL_API NCWarningWnd : public NCWnd
{
    DECLARE_SCRIPT_CLASS(NCWarningWnd, NCWnd)

public:
    static constexpr INT OKButtonID = 248;
    static constexpr INT NoticeTimerID = 0xF030D1;
    static constexpr UINT NoticeTimerInterval = 60000;

    INT OnCreate() override;
    INT DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam) override;
    void ShowWindow() override;
    void HideWindow() override;
    void Clear() override;
    // The timer only reaches the window's script.
    INT OnTimer(INT) override { return 1; }
    // Enter asks for the server list.
    INT OnKeyDown(WPARAM Key, LPARAM lParam) override;
    INT OnPaint(NCGDevice* Device) override;
    INT OnDestroy() override;

    virtual INT OnOkBtnClick();

    // An empty text keeps the one shown.
    void SetWarningText(const TCHAR* Text);
    NCNoticeInfoWnd* GetNoticeView() const { return m_pNoticeView; }

private:
    INT m_nTimer = 0;
    UTexture* m_pBackTex = nullptr;
    NCNoticeInfoWnd* m_pNoticeView = nullptr;
};

class PANDREL_API NCAnnounceWnd : public NCWnd
{
    DECLARE_SCRIPT_CLASS(NCAnnounceWnd, NCWnd)

public:
    static constexpr INT OKButtonID = 0xA000FC;

    INT OnCreate() override;
    INT DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam) override;
    INT OnKeyDown(WPARAM Key, LPARAM lParam) override;
    INT OnPaint(NCGDevice* Device) override;
    INT OnDestroy() override;

    virtual INT OnOkBtnClick();

    void SetWarnFlag(INT Flag) { m_nWarnFlag = Flag; }
    INT GetWarnFlag() const { return m_nWarnFlag; }

private:
    UTexture* m_pBackTex = nullptr;
    NCButton* m_pOKButton = nullptr;
    INT m_nWarnFlag = 0;
};
