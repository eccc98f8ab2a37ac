#include "Loader/WindowHandleManager.h"

#include "Window/NCVirtualWndMain.h"
#include "Console/NConsoleWnd.h"
#include "Window/NCWnd.h"
#include "Handles/UWindowHandle.h"
#include "Loader/XMLUIManager.h"

WindowHandleManager::~WindowHandleManager()
{
    DestroyAllHandles();
}

UWindowHandle* WindowHandleManager::GetHandle(const FString& FullName, UClass* HandleClass)
{
    guard(WindowHandleManager::GetHandle);
    UWindowHandle* Existing = m_Handles.FindRef(FullName);
    // A request without a class makes a plain window handle: there is no class to make otherwise.
    if (!Existing)
        return CreateHandle(FullName, HandleClass ? HandleClass : UWindowHandle::StaticClass());
    if (!HandleClass || Existing->IsA(HandleClass))
        return Existing;
    XMLUIManager::GetObj()->PrintErrorMsg(TEXT("GetWindowHanle(%s) : %s Fail!!! It's '%s' type. "), *FullName,
                                          HandleClass->GetName(), Existing->GetClass()->GetName());
    return nullptr;
    unguard;
}

UWindowHandle* WindowHandleManager::CreateHandle(const FString& FullName, UClass* HandleClass)
{
    guard(WindowHandleManager::CreateHandle);
    UObject* Object = UObject::StaticConstructObject(HandleClass, UObject::GetTransientPackage(), FName(), 0, nullptr,
                                                     GError, nullptr);
    UWindowHandle* pUWnd = Cast<UWindowHandle>(Object);
    check(pUWnd);
    pUWnd->SetFlags(HandleObjectFlags);
    pUWnd->SetTargetWnd(nullptr);
    pUWnd->SetWindowNameWithFullPath(FullName);
    m_Handles.Set(FullName, pUWnd);
    return pUWnd;
    unguard;
}

void WindowHandleManager::DestroyAllHandles()
{
    guard(WindowHandleManager::DestroyAllHandles);
    ReleaseLiveWindowsHandles();
    for (const auto& Entry : m_Handles)
        delete Entry.Value;
    m_Handles.Empty();
    unguard;
}

// Live windows drop their handles, so that no window ever holds a freed handle.
void WindowHandleManager::ReleaseLiveWindowsHandles()
{
    NCVirtualWndMain* Main = GConsoleWnd ? GConsoleWnd->GetVirtualWndMain() : nullptr;
    if (!Main)
        return;
    for (NCWndHandle* Handle : Main->GetRegistry())
    {
        if (NCWnd* Window = Handle ? Cast<NCWnd>(Handle->Window) : nullptr)
            Window->ReleaseScriptHandle();
    }
}
