// The native login windows of the root window that the console reaches directly: the card key
// window, the warning notice and the announcement, each hidden until the UI state it is
// registered for. The root window makes them with its other native windows.
#include "Console/NCLoginWnd.h"
#include "Console/NCNoticeWnd.h"
#include "Console/NConsoleWnd.h"
#include "Window/NCConsole.h"

void NConsoleWnd::CreateLoginWindows()
{
    guard(NConsoleWnd::CreateLoginWindows);
    if (!m_pConsole)
        return;
    const FNativeWindows& Native = m_pConsole->GetNativeWindows();
    if (!m_pCardKeyLoginWnd)
        m_pCardKeyLoginWnd = Cast<NCCardKeyLoginWnd>(Native.CardKeyLoginWnd);
    if (!m_pWarningWnd)
        m_pWarningWnd = Cast<NCWarningWnd>(Native.WarningWnd);
    if (!m_pAnnounceWnd)
        m_pAnnounceWnd = Cast<NCAnnounceWnd>(Native.AnnounceWnd);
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
    if (!m_pConsole)
        return;
    FNativeWindows& Native = m_pConsole->GetNativeWindows();
    for (NCWnd** Slot : {&Native.CardKeyLoginWnd, &Native.WarningWnd, &Native.AnnounceWnd})
    {
        if (*Slot == Window)
            *Slot = nullptr;
    }
}
