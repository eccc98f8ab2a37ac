// "Interface.SampleMultiEditScript", the script of "SampleMultiEditWnd": it subscribes to the UI
// event that ends the loader's start-up, so its window is created then, and when the window loads
// it writes a few lines into the multi-line edit, one of them longer than a row.
#include "Binding/UIScript.h"
#include "Loader/XMLUIManager.h"
#include "TextControls/NCMultiEdit.h"
#include "Window/UIEventIDs.h"
#include "SampleScripts.h"

namespace
{
void OnMultiEditRegisterEvent(UObject* Self, void*)
{
    XMLUIManager::GetObj()->RegisterUIEvent(EndOfCreateWindowsEvent, Self);
}

void OnMultiEditLoad(UObject*, void*)
{
    auto* Edit = Cast<NCMultiEdit>(XMLUIManager::GetObj()->GetWindowPtr(TEXT("SampleMultiEditWnd.SampleMultiEdit")));
    if (!Edit || Edit->GetBuffer())
        return;
    Edit->InsertString(TEXT("A multi-line edit keeps its text as lines.\r\n"
                            "Enter ends a line;\r\n"
                            "long lines wrap into rows character by character.\r\n"
                            "\r\n"
                            "The caret moves by keys and clicks."));
}

const int MultiEditScriptDeclared = [] {
    UClass* Script =
        UClass::DeclareScriptClass(TEXT("Interface"), TEXT("SampleMultiEditScript"), UUIScript::StaticClass());
    Script->DeclareScriptFunction(TEXT("OnRegisterEvent"), 0, &OnMultiEditRegisterEvent);
    DeclareQuietSampleEvents(Script);
    Script->DeclareScriptFunction(TEXT("OnLoad"), 0, &OnMultiEditLoad);
    return 1;
}();
}
