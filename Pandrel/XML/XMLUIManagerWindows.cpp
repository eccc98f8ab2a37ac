// XMLUIManager: the window lookups that the window classes use. Until the definition store and
// its name map exist, windows are found by walking the live window tree and the registry.
#include "NCVirtualWndMain.h"
#include "NCWnd.h"
#include "NWndUtil.h"
#include "XMLUIManager.h"

NCWindowBase* XMLUIManager::FindControlInOrder(NCWindowBase* Window, const FString& Name)
{
    guard(XMLUIManager::FindControlInOrder);
    if (!Window || Name.Len() == 0)
        return nullptr;
    if (NCWindowBase* TopFrame = NWndUtil::GetTopFrameWnd(Window, 1))
    {
        if (NCWindowBase* Found = TopFrame->GetChildWindow(Name))
            return Found;
    }
    NCVirtualWndMain* Main = Window->GetMain();
    if (!Main)
        return nullptr;
    for (NCWndHandle* Handle : Main->GetRegistry())
    {
        if (Handle->Window && Handle->Window->GetWindowName() == Name)
            return Handle->Window;
    }
    return nullptr;
    unguard;
}

UBOOL XMLUIManager::CreateWindowByName(const FString& Name)
{
    guard(XMLUIManager::CreateWindowByName);
    PrintMsg(*FString::Printf(TEXT("Create window Name %s "), *Name));
    // No window definitions are loaded yet, so none is created for the name.
    PrintMsg(*FString::Printf(TEXT("Get window count Name is %s : %d"), *Name, 0));
    return 1;
    unguard;
}

// There is no name map until the definition store exists: no window can be renamed in it.
INT XMLUIManager::RenameWindow(NCWindowBase*, const FString&)
{
    return 0;
}
