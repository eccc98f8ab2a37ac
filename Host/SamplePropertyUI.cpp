// "Interface.SamplePropertyScript", the script of "SamplePropertyWnd": it subscribes to the UI event
// that ends the loader's start-up, so its window is created then, and when the window loads it
// shows the check box's properties in the property grid, with the common group folded, and comes
// to the front.
#include "Binding/UIScript.h"
#include "Loader/XMLUIManager.h"
#include "Tools/NCPropertyController.h"
#include "Window/UIEventIDs.h"
#include "SampleScripts.h"

namespace
{
constexpr const TCHAR* PropertyWindowName = TEXT("SamplePropertyWnd");

struct FPropertyClickParms
{
    FString ButtonName;
};

void OnPropertyRegisterEvent(UObject* Self, void*)
{
    XMLUIManager::GetObj()->RegisterUIEvent(EndOfCreateWindowsEvent, Self);
}

void OnPropertyLoad(UObject*, void*)
{
    XMLUIManager* Manager = XMLUIManager::GetObj();
    NCWnd* Window = Manager->GetWindowPtr(PropertyWindowName);
    if (!Window)
        return;
    auto* Grid = Cast<NCPropertyController>(Manager->FindChildControl(Window, TEXT("SamplePropertyGrid")));
    NCWnd* Edited = Manager->FindChildControl(Window, TEXT("SampleEditedBox"));
    if (!Grid || !Edited)
        return;
    Grid->SetProperty(XMLUIManager::GetXMLControlIndex(TEXT("CheckBox")), Edited);
    Grid->SetGroupExpandState(TEXT("DefaultProperty"), 0);
    Window->BringToFront();
}

const int PropertyScriptDeclared = [] {
    UClass* Script =
        UClass::DeclareScriptClass(TEXT("Interface"), TEXT("SamplePropertyScript"), UUIScript::StaticClass());
    Script->DeclareScriptFunction(TEXT("OnRegisterEvent"), 0, &OnPropertyRegisterEvent);
    DeclareQuietSampleEvents(Script);
    Script->DeclareScriptFunction(TEXT("OnLoad"), 0, &OnPropertyLoad);
    Script->DeclareScriptFunction(TEXT("OnClickButton"), sizeof(FPropertyClickParms));
    return 1;
}();
}
