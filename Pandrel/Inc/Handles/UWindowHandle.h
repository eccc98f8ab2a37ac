// UWindowHandle: the script's handle of one window. It stores the window's full dotted name and
// the window it is bound to; the handle classes of the controls derive from it.
#pragma once

#include "Binding/UIScript.h"

class NCWnd;

class PANDREL_API UWindowHandle : public UUIEventManager
{
    DECLARE_SCRIPT_CLASS(UWindowHandle, UUIEventManager)

    // The bound window, or null.
    NCWnd* GetTargetWnd() const { return m_pTargetWnd; }
    void SetTargetWnd(NCWnd* Wnd) { m_pTargetWnd = Wnd; }
    const FString& GetWindowNameWithFullPath() const { return m_strWindowNameWithFullPath; }
    void SetWindowNameWithFullPath(const FString& Name) { m_strWindowNameWithFullPath = Name; }

    // Both start as the zero-filled allocation leaves them: no window, an empty name.
    NCWnd* m_pTargetWnd;
    FString m_strWindowNameWithFullPath;
};
