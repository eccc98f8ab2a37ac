// "Interface.SampleListScript", the script of "SampleListWnd": it subscribes to the UI event that
// ends the loader's start-up, so its window is created then, and when the window loads it fills
// the list box with more rows than it shows (so that it follows its newest ones) and the text list
// box with texts longer than it is wide.
#include "Binding/UIScript.h"
#include "Loader/XMLUIManager.h"
#include "TextControls/NCListBox.h"
#include "Window/UIEventIDs.h"
#include "SampleScripts.h"

namespace
{
struct FListItemParms
{
    FString WindowName;
    INT Index;
};

void OnListRegisterEvent(UObject* Self, void*)
{
    XMLUIManager::GetObj()->RegisterUIEvent(EndOfCreateWindowsEvent, Self);
}

void OnListLoad(UObject*, void*)
{
    XMLUIManager* Manager = XMLUIManager::GetObj();
    auto* List = Cast<NCListBox>(Manager->GetWindowPtr(TEXT("SampleListWnd.SampleListBox")));
    auto* Text = Cast<NCTextListBox>(Manager->GetWindowPtr(TEXT("SampleListWnd.SampleTextListBox")));
    if (!List || !Text || List->GetRowCount() > 0)
        return;
    const TCHAR* const Rows[] = {TEXT("Apple"), TEXT("Bread"), TEXT("Cheese"), TEXT("Dates"), TEXT("Eggs"),
                                 TEXT("Figs"),  TEXT("Grapes"), TEXT("Honey"), TEXT("Ink"),   TEXT("Jam")};
    // The rows start 2 pixels in, so that a letter reaching left of its pen (the hook of "J")
    // stays inside the list.
    List->SetDrawOffset(2, 0);
    INT Index = 0;
    for (const TCHAR* Row : Rows)
    {
        List->AddString(Row, Index % 2 ? 0xFFA0E0FF : 0xFFDCDCDC, Index);
        ++Index;
    }
    Text->AddString(TEXT("A text list box wraps every text into rows that fit its width."), 0xFFFFE080, -1, 8);
    Text->AddString(TEXT("Short line"), 0xFFDCDCDC, -1, 0);
    Text->AddString(TEXT("Continuation rows are indented by the offset given."), 0xFFA0E0FF, -1, 8);
}

const int ListScriptDeclared = [] {
    UClass* Script = UClass::DeclareScriptClass(TEXT("Interface"), TEXT("SampleListScript"), UUIScript::StaticClass());
    Script->DeclareScriptFunction(TEXT("OnRegisterEvent"), 0, &OnListRegisterEvent);
    for (const TCHAR* Name :
         {TEXT("OnLButtonClickListBoxItem"), TEXT("OnRButtonClickListBoxItem"), TEXT("OnDBClickListBoxItem")})
        Script->DeclareScriptFunction(Name, sizeof(FListItemParms));
    DeclareQuietSampleEvents(Script);
    Script->DeclareScriptFunction(TEXT("OnLoad"), 0, &OnListLoad);
    return 1;
}();
}
