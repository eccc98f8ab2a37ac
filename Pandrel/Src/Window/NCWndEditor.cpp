// NCWnd: the UI editor's data of a window (its record, the document header, the editable and
// virtual-drag marks, clone ids, the control type) and the window's script handles.
#include "Window/NCEditorInfo.h"
#include "Window/NCParam.h"
#include "Window/NCVirtualWndMain.h"
#include "Window/NCWnd.h"
#include "Window/NWndUtil.h"
#include "Window/UIEvent.h"
#include "Window/UIEventIDs.h"
#include "Handles/UWindowHandle.h"
#include "Loader/WindowHandleManager.h"
#include "Loader/XMLDocumentInfo.h"
#include "Loader/XMLUIManager.h"

#include <algorithm>

namespace
{
constexpr const TCHAR* ControlTypeEnum = TEXT("EXMLControlType");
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

void NCWnd::SetXMLDocumentInfo(const XMLDocumentInfo& Info)
{
    if (!m_pXMLDocumentInfo)
        m_pXMLDocumentInfo = new XMLDocumentInfo;
    *m_pXMLDocumentInfo = Info;
}

void NCWnd::ClearXMLDocumentInfo()
{
    delete m_pXMLDocumentInfo;
    m_pXMLDocumentInfo = nullptr;
}

void NCWnd::SetEditable(UBOOL bEditable)
{
    if (bEditable)
        AddWindowStyle(NCWS_Editable);
    else
        RemoveWindowStyle(NCWS_Editable);
}

void NCWnd::ConvertToEditable()
{
    guard(NCWnd::ConvertToEditable);
    SetEditable(1);
    ShowWindow();
    for (NCChildNode* Node = m_pChildHead; Node; Node = Node->Next)
    {
        NCWnd* Child = Cast<NCWnd>(Node->Handle->Window);
        if (Child && Child->GetControlType() > 0 && Child->IsXMLWnd())
            Child->ConvertToEditable();
    }
    unguard;
}

void NCWnd::SetVirtualDrag(UBOOL bVirtualDrag)
{
    if (bVirtualDrag)
        AddWindowStyle(NCWS_VirtualDrag);
    else
        RemoveWindowStyle(NCWS_VirtualDrag);
}

INT NCWnd::GetControlType() const
{
    if (m_nControlType > 0)
        return m_nControlType;
    if (m_bXMLWnd)
        return 0;
    const FString ClassName = GetClass()->GetName();
    if (ClassName.Len() <= 2)
        return 0;
    return std::max(NWndUtil::GetText2Enum(ControlTypeEnum, TEXT("XCT_") + ClassName.Mid(1)), 0);
}

// Script handles.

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
    CreateScriptHandleT<UWindowHandle>();
    unguard;
}

UWindowHandle* NCWnd::GetScriptHandleOfClass(UClass* HandleClass)
{
    return WindowHandleManager::GetObj()->GetHandle(m_strFullPathName, HandleClass);
}

// A window without a full path name gets no handle. The handle is found by the full path name; a
// second window of the same path shares it and leaves its target alone.
void NCWnd::CreateScriptHandleOfClass(UClass* HandleClass)
{
    if (m_strFullPathName.Len() == 0)
        return;
    m_pScriptHandle = GetScriptHandleOfClass(HandleClass);
    if (m_pScriptHandle && !m_pScriptHandle->GetTargetWnd())
        m_pScriptHandle->SetTargetWnd(this);
}

void NCWnd::AddBoundHandle(UWindowHandle* Handle)
{
    Handle->m_pNextBoundHandle = m_pBoundHandles;
    m_pBoundHandles = Handle;
}

void NCWnd::RemoveBoundHandle(UWindowHandle* Handle)
{
    for (UWindowHandle** Link = &m_pBoundHandles; *Link; Link = &(*Link)->m_pNextBoundHandle)
    {
        if (*Link == Handle)
        {
            *Link = Handle->m_pNextBoundHandle;
            Handle->m_pNextBoundHandle = nullptr;
            return;
        }
    }
}

// Each handle leaves the list as it is unbound.
void NCWnd::UnbindHandles()
{
    while (m_pBoundHandles)
        m_pBoundHandles->SetTargetWnd(nullptr);
}

// The registry's handle stays as it is (it may still target this window); only the private
// handles of earlier clone ids are this window's to destroy.
void NCWnd::SetCloneID(INT ID)
{
    guard(NCWnd::SetCloneID);
    if (m_pScriptHandle)
    {
        auto* Clone = Cast<UWindowHandle>(UObject::StaticConstructObject(
            m_pScriptHandle->GetClass(), UObject::GetTransientPackage(), FName(), 0, nullptr, GError, nullptr));
        check(Clone);
        Clone->AddToRoot();
        Clone->SetTargetWnd(this);
        if (m_nCloneID != 0)
        {
            m_pScriptHandle->RemoveFromRoot();
            delete m_pScriptHandle;
        }
        m_pScriptHandle = Clone;
    }
    m_nCloneID = ID;
    for (NCChildNode* Node = m_pChildHead; Node; Node = Node->Next)
    {
        if (NCWnd* Child = Cast<NCWnd>(Node->Handle->Window))
            Child->SetCloneID(ID);
    }
    unguard;
}
