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
    // A new name's entry is made by the lookup itself, so that the name is hashed and copied once.
    UWindowHandle*& Entry = m_Handles.FindOrAdd(FullName);
    // A request without a class makes a plain window handle: there is no class to make otherwise.
    if (!Entry)
    {
        Entry = NewHandle(FullName, HandleClass ? HandleClass : UWindowHandle::StaticClass());
        return Entry;
    }
    if (!HandleClass || Entry->IsA(HandleClass))
        return Entry;
    XMLUIManager::GetObj()->PrintErrorMsg(TEXT("GetWindowHanle(%s) : %s Fail!!! It's '%s' type. "), *FullName,
                                          HandleClass->GetName(), Entry->GetClass()->GetName());
    return nullptr;
    unguard;
}

UWindowHandle* WindowHandleManager::CreateHandle(const FString& FullName, UClass* HandleClass)
{
    guard(WindowHandleManager::CreateHandle);
    UWindowHandle* Handle = NewHandle(FullName, HandleClass);
    m_Handles.Set(FullName, Handle);
    return Handle;
    unguard;
}

// Making a handle never touches the registry, so an entry found before stays valid across it.
UWindowHandle* WindowHandleManager::NewHandle(const FString& FullName, UClass* HandleClass)
{
    UObject* Object = UObject::StaticConstructObject(HandleClass, UObject::GetTransientPackage(), FName(), 0, nullptr,
                                                     GError, nullptr);
    UWindowHandle* pUWnd = Cast<UWindowHandle>(Object);
    check(pUWnd);
    pUWnd->SetFlags(HandleObjectFlags);
    pUWnd->SetWindowNameWithFullPath(FullName);
    return pUWnd;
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
