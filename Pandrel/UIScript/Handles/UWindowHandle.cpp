// UWindowHandle: the class glue, binding to a window and finding the window by name.
#include "Handles/UWindowHandle.h"

#include "Window/NCWnd.h"
#include "Loader/XMLUIManager.h"

IMPLEMENT_SCRIPT_CLASS(UWindowHandle)

UWindowHandle::UWindowHandle(const UWindowHandle& Other)
    : UUIEventManager(Other), m_pTargetWnd(nullptr), m_strWindowNameWithFullPath(Other.m_strWindowNameWithFullPath)
{
    SetTargetWnd(Other.m_pTargetWnd);
}

UWindowHandle& UWindowHandle::operator=(const UWindowHandle& Other)
{
    UUIEventManager::operator=(Other);
    m_strWindowNameWithFullPath = Other.m_strWindowNameWithFullPath;
    SetTargetWnd(Other.m_pTargetWnd);
    return *this;
}

void UWindowHandle::Destroy()
{
    SetTargetWnd(nullptr);
    Super::Destroy();
}

void UWindowHandle::SetTargetWnd(NCWnd* Wnd)
{
    if (Wnd == m_pTargetWnd)
        return;
    if (m_pTargetWnd)
        m_pTargetWnd->RemoveBoundHandle(this);
    m_pTargetWnd = Wnd;
    if (Wnd)
        Wnd->AddBoundHandle(this);
}

// The lookup may create the window's top-level window, whose creation can bind this handle
// first; the answer of the lookup is stored either way.
NCWnd* UWindowHandle::ResolveTargetWnd()
{
    if (!m_pTargetWnd)
        SetTargetWnd(XMLUIManager::GetObj()->GetWindowPtr(m_strWindowNameWithFullPath));
    return m_pTargetWnd;
}
