// "Interface.SampleGaugeScript", the script of "SampleGaugeWnd": it subscribes to the UI event that
// ends the loader's start-up, so its window is created then, and when the window loads it sets the
// bar and the status bar (with a regeneration to come), starts the progress bar and fills the
// status icon grid.
#include "Binding/ScriptStructsControl.h"
#include "Binding/UIScript.h"
#include "Controls/NCBarCtrl.h"
#include "Controls/NCProgressCtrl.h"
#include "Controls/NCStatusBarCtrl.h"
#include "Controls/NCStatusIconCtrl.h"
#include "Loader/XMLUIManager.h"
#include "Window/UIEventIDs.h"
#include "SampleScripts.h"

namespace
{
// A static initializer at the end declares the script class and binds two native functions to its
// events, so the class exists without any explicit call. The register handler subscribes the
// script object, and the load handler later finds the window by name and sets up its controls. The
// handlers keep no state of their own: each load looks everything up again.
constexpr const TCHAR* GaugeWindowName = TEXT("SampleGaugeWnd");

// Used here only through sizeof, to give the size of an event's parameter block, so adding or
// removing a field changes the declared size.
struct FGaugeNameParms
{
    FString WindowName;
};

struct FGaugeItemParms
{
    FString WindowName;
    INT Index;
};

// Gives null when the child found is not a T, so callers test the result before using it.
template <typename T>
T* GaugeControl(NCWnd* Window, const TCHAR* Name)
{
    return Cast<T>(XMLUIManager::GetObj()->FindChildControl(Window, Name));
}

// Only the picture and the remaining value differ between icons; the other fields are the same for
// each.
FStatusIconInfo SampleIcon(const TCHAR* Icon, INT Remain)
{
    FStatusIconInfo Info;
    Info.IconName = Icon;
    Info.IconValue = 24;
    Info.RemainValue = Remain;
    Info.bIconFlag2 = 1;
    Info.bIconFlag5 = 0;
    Info.BackTexName = TEXT("SampleUI.Icon.Back");
    return Info;
}

void OnGaugeRegisterEvent(UObject* Self, void*)
{
    XMLUIManager::GetObj()->RegisterUIEvent(EndOfCreateWindowsEvent, Self);
}

void OnGaugeLoad(UObject*, void*)
{
    NCWnd* Window = XMLUIManager::GetObj()->GetWindowPtr(GaugeWindowName);
    if (!Window)
        return;
    // Each control is looked up and tested separately, so a missing one skips only its own setup.
    if (NCBarCtrl* Bar = GaugeControl<NCBarCtrl>(Window, TEXT("SampleBar")))
        Bar->SetValue(100, 65);
    if (NCStatusBarCtrl* Status = GaugeControl<NCStatusBarCtrl>(Window, TEXT("SampleStatusBar")))
    {
        Status->SetPoint(1234, 2000);
        Status->SetRegenInfo(20, 10, 200.f);
    }
    if (NCProgressCtrl* Progress = GaugeControl<NCProgressCtrl>(Window, TEXT("SampleProgress")))
    {
        // The time is set before Start, so the run begins with it.
        Progress->SetProgressTime(10000);
        Progress->Start();
    }
    if (NCStatusIconCtrl* Icons = GaugeControl<NCStatusIconCtrl>(Window, TEXT("SampleStatusIcons")))
    {
        // Clearing first keeps a repeated load from piling up icons; the row must be added before
        // the AddCol calls that name row 0.
        Icons->Clear();
        Icons->AddRow(-1);
        Icons->AddCol(0, SampleIcon(TEXT("SampleUI.Icon.Buff1"), 45));
        Icons->AddCol(0, SampleIcon(TEXT("SampleUI.Icon.Buff2"), 20));
        Icons->AddCol(0, SampleIcon(TEXT("SampleUI.Icon.Buff3"), 9));
        Icons->AddCol(0, SampleIcon(TEXT("SampleUI.Icon.Buff4"), 3600));
    }
}

const int GaugeScriptDeclared = [] {
    UClass* Script = UClass::DeclareScriptClass(TEXT("Interface"), TEXT("SampleGaugeScript"), UUIScript::StaticClass());
    Script->DeclareScriptFunction(TEXT("OnRegisterEvent"), 0, &OnGaugeRegisterEvent);
    DeclareQuietSampleEvents(Script);
    Script->DeclareScriptFunction(TEXT("OnLoad"), 0, &OnGaugeLoad);
    // This event and the next pass no native function, only their parameter size.
    Script->DeclareScriptFunction(TEXT("OnProgressTimeUp"), sizeof(FGaugeNameParms));
    Script->DeclareScriptFunction(TEXT("OnClickItem"), sizeof(FGaugeItemParms));
    return 1;
}();
}
