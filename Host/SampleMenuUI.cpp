// "Interface.SampleMenuWnd", the script of the scripted game's right-click menu "SampleMenuWnd": other
// scripts open it at the pointer with the choices for what was clicked; a click on a choice hides
// the menu and carries the choice out; Escape closes it.
#include "Binding/UIScript.h"
#include "Loader/XMLUIManager.h"
#include "Controls/NCFrameWnd.h"
#include "TextControls/NCListBox.h"
#include "WinInput.h"
#include "SampleScripts.h"

#include <algorithm>
#include <utility>

namespace
{
constexpr const TCHAR* MenuWindowName = TEXT("SampleMenuWnd");
constexpr DWORD ChoiceColor = 0xFFDCDCDC;
// The panel is as tall as its choices: the list's rows, with a margin above them and one below
// the last row's letters; one panel texture for each number of choices.
constexpr INT MostChoices = 3;
constexpr INT MarginAbove = 4;
constexpr INT MarginBelow = 6;
constexpr FLOAT MenuWidth = 160.f;
constexpr FLOAT ListWidth = 150.f;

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

void FitMenuToChoices(NCWnd& Menu, NCListBox& List, INT Count)
{
    const INT Rows = Count * (NCListBox::RowHeight + List.GetLineGap());
    List.SetWindowSize(ListWidth, static_cast<FLOAT>(Rows));
    Menu.SetWindowSize(MenuWidth, static_cast<FLOAT>(MarginAbove + Rows + MarginBelow));
    if (NCFrameWnd* Panel = Cast<NCFrameWnd>(&Menu))
        Panel->SetBackTexture(FString::Printf(TEXT("SampleUI.Window.MenuPanel%d"), Count));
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
    if (Choices.size() > size_t(MostChoices))
        Choices.resize(size_t(MostChoices));
    GMenuChoices = std::move(Choices);
    FitMenuToChoices(*Menu, *List, static_cast<INT>(GMenuChoices.size()));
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
