// XMLUIManager: creation of windows from their definitions on demand, by name, by script and by
// UI state. Each request selects the definitions and creates them as one batch into the name map.
#include "Loader/XMLUIManager.h"

#include "Binding/UIScript.h"
#include "Elements/XMLWindowData.h"

// Only the part before the first dot is created: "Shop.List.Item" asks for "Shop". The result says
// that the name could be used, not that a window came of it, so a caller has to search again, as
// GetWindowPtr does.
UBOOL XMLUIManager::CreateParentWindow(const FString& Name)
{
    guard(XMLUIManager::CreateParentWindow);
    // A name that begins with a dot has no parent part: Left(0) would ask for a window with an
    // empty name.
    if (Name.Len() > 0 && Name[0] == TEXT('.'))
        return 0;
    const INT Dot = Name.InStr(TEXT("."));
    CreateWindowByName(Dot == INDEX_NONE ? Name : Name.Left(Dot));
    return 1;
    unguard;
}

// Returns 1 even when no definition was selected; the count in the log is the only sign of that.
UBOOL XMLUIManager::CreateWindowByName(const FString& Name)
{
    guard(XMLUIManager::CreateWindowByName);
    PrintMsgOutput(TEXT("Create window Name %s "), *Name);
    TArray<XMLWindowData*> Selected;
    m_DataManager.GetCreateWindowArrayByName(Name, Selected);
    PrintMsgOutput(TEXT("Get window count Name is %s : %d"), *Name, Selected.Num());
    m_DataManager.CreateWindowsOnCondition(Selected, &m_NameMap);
    return 1;
    unguard;
}

UBOOL XMLUIManager::CreateWindowByUIScript(UUIScript* Script)
{
    guard(XMLUIManager::CreateWindowByUIScript);
    // A null script is logged under an empty name, yet still goes to the selection below as null.
    const FString ScriptName = Script ? FString(Script->GetName()) : FString();
    PrintMsgOutput(TEXT("Create window by UIScript %s "), *ScriptName);
    TArray<XMLWindowData*> Selected;
    m_DataManager.GetCreateWindowArrayByUIScript(Script, Selected);
    PrintMsgOutput(TEXT("Get window count By UIScript is %s : %d"), *ScriptName, Selected.Num());
    m_DataManager.CreateWindowsOnCondition(Selected, &m_NameMap);
    return 1;
    unguard;
}

void XMLUIManager::CreateWindowsInState(const FString& StateName)
{
    guard(XMLUIManager::CreateWindowsInState);
    PrintMsgOutput(TEXT("Create windows in %s State..."), *StateName);
    TArray<XMLWindowData*> Selected;
    m_DataManager.GetCreateWindowArrayByState(StateName, Selected);
    PrintMsgOutput(TEXT("Get window count in %s State : %d"), *StateName, Selected.Num());
    // The map handed over is m_NameMap itself, whichever map m_pCurrentNameMap points to at the
    // time.
    m_DataManager.CreateWindowsOnCondition(Selected, &m_NameMap);
    unguard;
}
