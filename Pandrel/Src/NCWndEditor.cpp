// NCWnd: the UI editor's record of a window and the window's script handle.
#include "NCEditorInfo.h"
#include "NCWnd.h"
#include "UWindowHandle.h"
#include "WindowHandleManager.h"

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

// A second window of the same full path name shares the handle and leaves its target alone.
void NCWnd::CreateScriptHandleOfClass(UClass* HandleClass)
{
    if (m_strFullPathName.Len() == 0)
        return;
    m_pScriptHandle = GetScriptHandleOfClass(HandleClass);
    if (m_pScriptHandle && !m_pScriptHandle->GetTargetWnd())
        m_pScriptHandle->SetTargetWnd(this);
}
