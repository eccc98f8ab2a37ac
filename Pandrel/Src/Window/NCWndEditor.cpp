// NCWnd: the UI editor's record of a window and the window's script handle.
#include "Window/NCEditorInfo.h"
#include "Window/NCWnd.h"
#include "Handles/UWindowHandle.h"
#include "Loader/WindowHandleManager.h"

NCEditorInfo* NCWnd::GetEditorInfo()
{
    if (!m_pEditorInfo)
        m_pEditorInfo = new NCEditorInfo;
    return m_pEditorInfo;
}

void NCWnd::ClearEditorInfo()
{
    delete m_pEditorInfo;
    m_pEditorInfo = nullptr;
}

void NCWnd::CreateScriptHandle()
{
    guard(NCWnd::CreateScriptHandle);
    CreateScriptHandleOfClass(UWindowHandle::StaticClass());
    unguard;
}

UWindowHandle* NCWnd::GetScriptHandleOfClass(UClass* HandleClass)
{
    return WindowHandleManager::GetObj()->GetHandle(m_strFullPathName, HandleClass);
}

// An unnamed window gets no handle. The handle is found by the full path name, or by the name while
// the window has no path yet; a second window of the same name shares it and leaves its target alone.
void NCWnd::CreateScriptHandleOfClass(UClass* HandleClass)
{
    if (m_strName.Len() == 0)
        return;
    const FString& HandleName = m_strFullPathName.Len() > 0 ? m_strFullPathName : m_strName;
    m_pScriptHandle = WindowHandleManager::GetObj()->GetHandle(HandleName, HandleClass);
    if (m_pScriptHandle && !m_pScriptHandle->GetTargetWnd())
        m_pScriptHandle->SetTargetWnd(this);
}
