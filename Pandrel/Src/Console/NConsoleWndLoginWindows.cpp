// The native login windows of the root window: the card key window, the warning notice and the
// announcement, each hidden until the UI state it is registered for.
#include "Console/NCLoginWnd.h"
#include "Console/NCNoticeWnd.h"
#include "Console/NConsoleWnd.h"
#include "Window/NCConsole.h"

namespace
{
template <typename TWindow>
TWindow* AddLoginStateWindow(NCConsole* Root, const TCHAR* Name, FLOAT Width, FLOAT Height, const TCHAR* State)
{
    auto* Window = new TWindow;
    Window->SetWindowName(Name, 0);
    Window->SetPosition(static_cast<FLOAT>(GSEKScreenX - Width) * 0.5f, static_cast<FLOAT>(GSEKScreenY - Height) * 0.5f,
                        Width, Height);
    if (!Root->RegisterChildWindow(Window, 0))
    {
        delete Window;
        return nullptr;
    }
    // Shown whenever its state is entered.
    Window->AddWindowStyle(NCWS_ShownByDefault);
    NConsoleWnd::RegisterUIState(Window, State);
    return Window;
}
}

void NConsoleWnd::CreateLoginWindows()
{
    guard(NConsoleWnd::CreateLoginWindows);
    if (!m_pConsole)
        return;
    if (!m_pCardKeyLoginWnd)
        m_pCardKeyLoginWnd =
            AddLoginStateWindow<NCCardKeyLoginWnd>(m_pConsole, TEXT("CardKeyLoginWnd"), 262.f, 120.f, TEXT("CardKeyLoginState"));
    if (!m_pWarningWnd)
        m_pWarningWnd = AddLoginStateWindow<NCWarningWnd>(m_pConsole, TEXT("WarningWnd"), 546.f, 425.f, TEXT("WarnMsgState"));
    if (!m_pAnnounceWnd)
        m_pAnnounceWnd =
            AddLoginStateWindow<NCAnnounceWnd>(m_pConsole, TEXT("AnnounceWnd"), 546.f, 425.f, TEXT("ChinaWarnMsgState"));
    unguard;
}

void NConsoleWnd::ForgetLoginWindow(NCWindowBase* Window)
{
    if (Window == m_pCardKeyLoginWnd)
        m_pCardKeyLoginWnd = nullptr;
    if (Window == m_pWarningWnd)
        m_pWarningWnd = nullptr;
    if (Window == m_pAnnounceWnd)
        m_pAnnounceWnd = nullptr;
}
