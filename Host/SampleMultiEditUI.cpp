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
    // Rows break between any two characters, in every language, so each line but the digits fits
    // a row and the digits show the break.
    Edit->InsertString(TEXT("The text is kept as lines.\r\n"
                            "Enter ends a line.\r\n"
                            "Rows break anywhere:\r\n"
                            "0123456789012345678901234567890123456789\r\n"
                            "\r\n"
                            "The caret moves by keys."));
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
