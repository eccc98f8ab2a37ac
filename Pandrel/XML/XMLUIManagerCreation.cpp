// XMLUIManager: creation of windows from their definitions on demand. Until the definition store
// exists no window is defined, so these create nothing.
#include "XMLUIManager.h"

UBOOL XMLUIManager::CreateParentWindow(const FString& Name)
{
    guard(XMLUIManager::CreateParentWindow);
    if (Name.Len() > 0 && Name[0] == TEXT('.'))
        return 0;
    const INT Dot = Name.InStr(TEXT("."));
    CreateWindowByName(Dot == INDEX_NONE ? Name : Name.Left(Dot));
    return 1;
    unguard;
}

UBOOL XMLUIManager::CreateWindowByName(const FString& Name)
{
    guard(XMLUIManager::CreateWindowByName);
    PrintMsg(TEXT("Create window Name %s "), *Name);
    PrintMsg(TEXT("Get window count Name is %s : %d"), *Name, 0);
    return 1;
    unguard;
}

UBOOL XMLUIManager::CreateWindowByUIScript(UUIScript*)
{
    return 0;
}

void XMLUIManager::CreateWindowsInState(const FString&)
{
}
