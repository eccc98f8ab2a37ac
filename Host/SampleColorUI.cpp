// "Interface.SampleColorScript", the script of "SampleColorWnd": it subscribes to the UI event that
// ends the loader's start-up, so its window is created then, and when the window loads it adds a
// colour selection control under the caption and sets its colour.
#include "Binding/UIScript.h"
#include "Controls/NCColorSelectionCtrl.h"
#include "Loader/XMLUIManager.h"
#include "Window/UIEventIDs.h"
#include "SampleScripts.h"

namespace
{
constexpr const TCHAR* ColorWindowName = TEXT("SampleColorWnd");
constexpr const TCHAR* SmallFontName = TEXT("SampleSmall");

struct FColorClickParms
{
    FString ButtonName;
};

void OnColorRegisterEvent(UObject* Self, void*)
{
    XMLUIManager::GetObj()->RegisterUIEvent(EndOfCreateWindowsEvent, Self);
}

void OnColorLoad(UObject*, void*)
{
    NCWnd* Window = XMLUIManager::GetObj()->GetWindowPtr(ColorWindowName);
    if (!Window)
        return;
    auto* Control = new NCColorSelectionCtrl;
    Control->SetWindowName(TEXT("SampleColorSelection"), 0);
    Control->SetPosition(8.f, 28.f, 0.f, 0.f);
    if (!Window->RegisterChildWindow(Control, NCWS_Shown))
    {
        delete Control;
        return;
    }
    // The control's fields are 30 pixels wide, room for three digits of the client's small font;
    // in the default font "255" would scroll to its last two digits.
    Control->SetFontIDByName(SmallFontName, 1);
    Control->SetSelectedColor(FColor(255, 160, 64));
}

const int ColorScriptDeclared = [] {
    UClass* Script = UClass::DeclareScriptClass(TEXT("Interface"), TEXT("SampleColorScript"), UUIScript::StaticClass());
    Script->DeclareScriptFunction(TEXT("OnRegisterEvent"), 0, &OnColorRegisterEvent);
    DeclareQuietSampleEvents(Script);
    Script->DeclareScriptFunction(TEXT("OnLoad"), 0, &OnColorLoad);
    Script->DeclareScriptFunction(TEXT("OnClickButton"), sizeof(FColorClickParms));
    return 1;
}();
}
