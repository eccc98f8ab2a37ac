// NCWnd: the UI editor's record of a window and the window's script handle.
#include "Window/NCEditorInfo.h"
#include "Window/NCParam.h"
#include "Window/NCWnd.h"
#include "Window/NWndUtil.h"
#include "Window/UIEvent.h"
#include "Handles/UWindowHandle.h"
#include "Loader/WindowHandleManager.h"
#include "Loader/XMLUIManager.h"

namespace
{
// The editor's notice that a window's properties changed.
constexpr INT EditorPropertyChangedEvent = 2950;
}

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

// A target named in the record that cannot be found leaves the parent as the target.
void NCWnd::UpdateEditorAnchor()
{
    guard(NCWnd::UpdateEditorAnchor);
    const NCEditorInfo* Info = GetEditorInfo();
    NCWindowBase* Target =
        Info->RelativeTo.IsEmpty() ? nullptr : XMLUIManager::GetObj()->FindControlInOrder(this, Info->RelativeTo);
    SetAnchor(Info->AnchorPoint, Info->RelativePoint, Target, NCPoint{Info->OffsetX, Info->OffsetY});
    ClearAnchor();
    NCParam Param;
    Param.AddParam(TEXT("ControlName"), NWndUtil::GetWindowPathName(this));
    Param.AddParam(TEXT("GroupName"), FString(TEXT("DefaultProperty")));
    Param.AddParam(TEXT("CloneID"), m_nCloneID);
    ExecuteUIEvent(EditorPropertyChangedEvent, Param.GetText());
    unguard;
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
