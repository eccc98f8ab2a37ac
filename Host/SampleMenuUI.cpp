// "Interface.SampleMenuWnd", the script of the scripted game's right-click menu "SampleMenuWnd": other
// scripts open it at the pointer with the choices for what was clicked; a click on a choice hides
// the menu and carries the choice out; Escape closes it.
#include "Binding/UIScript.h"
#include "Loader/XMLUIManager.h"
#include "TextControls/NCListBox.h"
#include "WinInput.h"
#include "SampleScripts.h"

#include <algorithm>
#include <utility>

namespace
{
constexpr const TCHAR* MenuWindowName = TEXT("SampleMenuWnd");
constexpr DWORD ChoiceColor = 0xFFDCDCDC;

struct FMenuItemParms
{
    FString WindowName;
    INT Index;
};

// The choices the menu shows now.
std::vector<FSampleMenuChoice> GMenuChoices;

NCListBox* MenuList()
{
    return Cast<NCListBox>(XMLUIManager::GetObj()->GetWindowPtr(TEXT("SampleMenuWnd.MenuList")));
}

void OnMenuChoiceClick(UObject*, void* Parms)
{
    const INT Index = static_cast<const FMenuItemParms*>(Parms)->Index;
    if (Index < 0 || Index >= static_cast<INT>(GMenuChoices.size()))
        return;
    if (NCWnd* Menu = XMLUIManager::GetObj()->GetWindowPtr(MenuWindowName))
        Menu->HideWindow();
    // The choice may open the menu again.
    const FSampleMenuChoice Choice = GMenuChoices[size_t(Index)];
    Choice.Run();
}

const int MenuScriptDeclared = [] {
    UClass* Script = UClass::DeclareScriptClass(TEXT("Interface"), TEXT("SampleMenuWnd"), UUIScript::StaticClass());
    Script->DeclareScriptFunction(TEXT("OnRegisterEvent"), 0);
    DeclareQuietSampleEvents(Script);
    Script->DeclareScriptFunction(TEXT("OnLButtonClickListBoxItem"), sizeof(FMenuItemParms), &OnMenuChoiceClick);
    for (const TCHAR* Quiet : {TEXT("OnRButtonClickListBoxItem"), TEXT("OnDBClickListBoxItem")})
        Script->DeclareScriptFunction(Quiet, sizeof(FMenuItemParms));
    DeclareClosingOnEscape(Script, MenuWindowName);
    return 1;
}();
}

void ShowSampleMenu(std::vector<FSampleMenuChoice> Choices)
{
    NCWnd* Menu = XMLUIManager::GetObj()->GetWindowPtr(MenuWindowName);
    NCListBox* List = MenuList();
    if (!Menu || !List || Choices.empty())
        return;
    GMenuChoices = std::move(Choices);
    List->Clear();
    List->SetShowScroll(0);
    for (const FSampleMenuChoice& Choice : GMenuChoices)
        List->AddString(*Choice.Text, ChoiceColor, 0);
    // At the pointer, kept on the screen.
    POINT Pointer{};
    GetCursorPos(&Pointer);
    const NCRect Rect = Menu->GetWindowRect();
    const FLOAT X = std::clamp(static_cast<FLOAT>(Pointer.x), 0.f, std::max(0.f, GSEKScreenX - Rect.Width));
    const FLOAT Y = std::clamp(static_cast<FLOAT>(Pointer.y), 0.f, std::max(0.f, GSEKScreenY - Rect.Height));
    Menu->MoveWindowAbs(X, Y, 0.f);
    Menu->ShowWindow();
    Menu->BringToFront();
    Menu->SetFocus();
}
