// libPandrelSampleUI.so: the script classes of the sample UI, written in C++, and the host's check
// of the definition cache. The windows themselves come from the definition documents of
// Data/Interface; the host loads this library after the module and before the console starts, so
// that the classes are registered when the loader makes the windows' script objects.
//
// "Interface.SampleFrameScript", the script of "SampleFrameWnd": it subscribes to the UI event
// that ends the loader's start-up, so its window is created then; its "Show" and "Hide" buttons
// show and hide "SampleResultWnd", which is created by name the first time it is asked for.
// "Interface.SampleTabScript", the script of "SampleTabWnd": it has its window created at the end of
// the start-up in the same way and leaves the tabs, the scroll area and the slider to themselves.
// "Interface.SampleWnd" and "Interface.SampleOptionWnd", the scripts of the "GamingState" sample
// documents, do nothing.
#include "Window/NCWnd.h"
#include "Binding/UIScript.h"
#include "Loader/XMLUIManager.h"

namespace
{
constexpr const TCHAR* ScriptPackage = TEXT("Interface");
constexpr const TCHAR* ScriptClassName = TEXT("SampleFrameScript");
constexpr const TCHAR* TabScriptClassName = TEXT("SampleTabScript");
constexpr const TCHAR* ResultName = TEXT("SampleResultWnd");
// Raised by the loader when it has made the scripts at start-up.
constexpr INT EndOfCreateWindowsEvent = 691;

struct FClickButtonParms
{
    FString Name;
};

struct FEventParms
{
    INT EventID;
    FString Param;
};

struct FTickParms
{
    FString WindowName;
    INT Tick;
};

void OnSampleRegisterEvent(UObject* Self, void*)
{
    XMLUIManager::GetObj()->RegisterUIEvent(EndOfCreateWindowsEvent, Self);
}

// What the script does with a click: the button's name decides.
void OnSampleClickButton(UObject*, void* Parms)
{
    const FString& Name = static_cast<FClickButtonParms*>(Parms)->Name;
    const UBOOL bShow = Name == TEXT("ShowButton");
    if (!bShow && Name != TEXT("HideButton"))
        return;
    NCWnd* Result = XMLUIManager::GetObj()->GetWindowPtr(ResultName);
    if (!Result)
        return;
    if (bShow)
        Result->ShowWindow();
    else
        Result->HideWindow();
}

// The events a sample script's windows raise that it has nothing to do with, and the sizes of
// their parameters.
void DeclareQuietEvents(UClass* Script)
{
    const struct
    {
        const TCHAR* Name;
        INT ParmsSize;
    } Quiet[] = {{TEXT("OnEvent"), sizeof(FEventParms)},
                 {TEXT("OnLoad"), 0},
                 {TEXT("OnShow"), 0},
                 {TEXT("OnHide"), 0},
                 {TEXT("OnSendPacketWhenHiding"), 0},
                 {TEXT("OnTick"), 0},
                 {TEXT("OnClickButtonWithHandle"), sizeof(void*)},
                 {TEXT("OnMouseOver"), sizeof(void*)},
                 {TEXT("OnMouseOut"), sizeof(void*)},
                 {TEXT("OnButtonTimer"), sizeof(DWORD)},
                 {TEXT("OnTimer"), sizeof(INT)},
                 {TEXT("OnLButtonDown"), 16},
                 {TEXT("OnLButtonUp"), 16},
                 {TEXT("OnMouseMove"), 16},
                 {TEXT("OnSetFocus"), 16}};
    for (const auto& Event : Quiet)
        Script->DeclareScriptFunction(Event.Name, Event.ParmsSize);
}

void DeclareSampleScript()
{
    UClass* Script = UClass::DeclareScriptClass(ScriptPackage, ScriptClassName, UUIScript::StaticClass());
    Script->DeclareScriptFunction(TEXT("OnRegisterEvent"), 0, &OnSampleRegisterEvent);
    Script->DeclareScriptFunction(TEXT("OnClickButton"), sizeof(FClickButtonParms), &OnSampleClickButton);
    DeclareQuietEvents(Script);
}

void DeclareTabScript()
{
    UClass* Script = UClass::DeclareScriptClass(ScriptPackage, TabScriptClassName, UUIScript::StaticClass());
    Script->DeclareScriptFunction(TEXT("OnRegisterEvent"), 0, &OnSampleRegisterEvent);
    for (const TCHAR* Name : {TEXT("OnClickButton"), TEXT("OnRClickButton"), TEXT("OnTabSplit"), TEXT("OnTabMerge")})
        Script->DeclareScriptFunction(Name, sizeof(FClickButtonParms));
    Script->DeclareScriptFunction(TEXT("OnModifyCurrentTickSliderCtrl"), sizeof(FTickParms));
    DeclareQuietEvents(Script);
}

// The scripts that the two "GamingState" documents name: the host never enters that state, so
// their windows are never made and the scripts do nothing; they exist so that the loader finds
// every script class the documents name.
void DeclareGamingStateScripts()
{
    for (const TCHAR* Name : {TEXT("SampleWnd"), TEXT("SampleOptionWnd")})
    {
        UClass* Script = UClass::DeclareScriptClass(ScriptPackage, Name, UUIScript::StaticClass());
        Script->DeclareScriptFunction(TEXT("OnRegisterEvent"), 0);
        Script->DeclareScriptFunction(TEXT("OnClickButton"), sizeof(FClickButtonParms));
        DeclareQuietEvents(Script);
    }
}

// Registered when the library loads, as the module registers its own classes.
const int SampleScriptsDeclared = (DeclareSampleScript(), DeclareTabScript(), DeclareGamingStateScripts(), 1);
}

// Before the console starts: when the definition cache is missing or older than the documents of
// the interface folder, the console's start-up converts the documents again. 1 when it will.
extern "C" __attribute__((visibility("default"))) int PandrelSampleUI_CheckDefinitionCache()
{
    return XMLUIManager::GetObj()->ForceNewDataWhenXdatIsStale();
}
