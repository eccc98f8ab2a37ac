// The console's entry points to the developers' message windows of the script UI and of the
// Flash UI that the root window keeps; a line for a window that does not exist is dropped.
#include "Console/NConsoleWnd.h"
#include "Tools/NCGFxDebugWnd.h"
#include "Tools/NCXMLDebugWnd.h"
#include "Window/NCConsole.h"

namespace
{
// Errors (kind 1) and warnings (kind 2) go to the window's own operations; whether the line was one.
template <typename TWindow>
UBOOL DebugWindowAddErrorOrWarning(TWindow& Window, const TCHAR* Text, INT Kind)
{
    if (Kind == 1)
        Window.AddErrorMsg(Text);
    else if (Kind == 2)
        Window.AddWarningMsg(Text);
    else
        return 0;
    return 1;
}
}

void NConsoleWnd::PrintMsgUIDebugWnd(const TCHAR* Text, INT Kind, INT ScriptFlag)
{
    NCXMLDebugWnd* Window = m_pConsole ? m_pConsole->GetNativeWindows().XMLDebugWnd : nullptr;
    if (!Window || DebugWindowAddErrorOrWarning(*Window, Text, Kind))
        return;
    if (ScriptFlag)
        Window->AddScriptMsg(Text);
    else
        Window->AddMsg(Text);
}

void NConsoleWnd::PrintMsgGFxDebugWnd(const TCHAR* Text, INT Kind)
{
    NCGFxDebugWnd* Window = m_pConsole ? m_pConsole->GetNativeWindows().GFxDebugWnd : nullptr;
    if (Window && !DebugWindowAddErrorOrWarning(*Window, Text, Kind))
        Window->AddMsg(Text);
}
