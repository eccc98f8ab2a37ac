// "Interface.SampleInventoryScript", the script of "SampleItemGridWnd": it has the window created
// at the end of the loader's start-up and, when the window loads, fills the item grid
// "SampleInventory" through its handle's AddItem native, as a compiled script does: a few dozen
// items, stacks among them, one shown disabled. It answers the item tooltip requests with the
// item's name and count. The library also declares the script enumeration "EItemWindowType".
#include "Binding/ScriptStructsControl.h"
#include "Binding/ScriptStructsItem.h"
#include "Binding/UIScript.h"
#include "Handles/UWindowHandle.h"
#include "ItemWindows/NCItemWnd.h"
#include "Loader/XMLUIManager.h"
#include "Script.h"
#include "Window/NCDrawItem.h"
#include "Window/NCParam.h"
#include "Window/UIEventIDs.h"
#include "SampleScripts.h"

namespace
{
constexpr const TCHAR* InventoryWindowName = TEXT("SampleItemGridWnd");
constexpr const TCHAR* InventoryGridName = TEXT("SampleInventory");
constexpr INT ItemCount = 36;
// The tooltip type the grid's definition gives it.
constexpr const TCHAR* InventoryTooltipType = TEXT("Inventory");

const struct
{
    const TCHAR* Name;
    const TCHAR* Icon;
} Kinds[] = {{TEXT("Restorative"), TEXT("SampleUI.Icon.Buff2")},
             {TEXT("Iron Arrow"), TEXT("SampleUI.Icon.Buff3")},
             {TEXT("Recall Scroll"), TEXT("SampleUI.Icon.Buff1")},
             {TEXT("Spirit Ore"), TEXT("SampleUI.Icon.Buff4")}};

FItemInfo InventoryItem(INT Index)
{
    const auto& Kind = Kinds[Index % 4];
    FItemInfo Info;
    Info.ClassID = 2000 + Index;
    Info.ServerID = 5000 + Index;
    Info.Name = Kind.Name;
    Info.IconName = Kind.Icon;
    Info.ConsumeType = 2;
    Info.bShowCount = 1;
    Info.ItemNum = FINT64(Index % 3 == 0 ? 1 : 5 * Index);
    Info.bDisabled = Index == 7;
    return Info;
}

void OnInventoryRegisterEvent(UObject* Self, void*)
{
    XMLUIManager::GetObj()->RegisterUIEvent(EndOfCreateWindowsEvent, Self);
    XMLUIManager::GetObj()->RegisterUIEvent(TooltipRequestEvent, Self);
}

void OnInventoryLoad(UObject*, void*)
{
    NCWnd* Window = XMLUIManager::GetObj()->GetWindowPtr(InventoryWindowName);
    auto* Grid = Window ? Cast<NCItemWnd>(XMLUIManager::GetObj()->FindChildControl(Window, InventoryGridName)) : nullptr;
    UWindowHandle* Handle = Grid ? Grid->GetScriptHandle() : nullptr;
    if (!Handle)
        return;
    // It overlaps the pictures' empty bottom and the chat's title bar: it goes in front of them.
    Window->BringToFront();
    FScriptCall Clear;
    Clear.Run(Handle, TEXT("Clear"));
    for (INT Index = 0; Index < ItemCount; ++Index)
    {
        FScriptCall Call;
        Call.Struct(InventoryItem(Index));
        Call.Run(Handle, TEXT("AddItem"));
    }
}

// An item's tooltip: its name, and the count below it for a stack.
void OnInventoryEvent(UObject* Self, void* Parms)
{
    const auto* Event = static_cast<FSampleEventParms*>(Parms);
    const NCParamParse Param(Event->Param);
    FString Name;
    SQWORD Count = 0;
    if (!IsSampleItemTooltipRequest(*Event, InventoryTooltipType) || !Param.GetValue(FString(TEXT("Name")), Name))
        return;
    Param.GetValue(FString(TEXT("ItemNum")), Count);
    FCustomTooltip Tooltip;
    AddSampleItemTooltipLines(Tooltip, Name, Count);
    ReturnSampleTooltip(Self, Tooltip);
}

// The script enumeration of the item grids' paging kinds that the compiled scripts declare.
const UEnum* DeclareItemWindowTypes()
{
    static UEnum Types(EC_NativeConstructor, UUIEventManager::StaticClass(), TEXT("EItemWindowType"),
                       TArray<FName>({FName(TEXT("ITEMWNDTYPE_ScrollType")), FName(TEXT("ITEMWNDTYPE_SideButtonType"))}));
    return &Types;
}

const int InventoryScriptDeclared = [] {
    DeclareItemWindowTypes();
    UClass* Script =
        UClass::DeclareScriptClass(TEXT("Interface"), TEXT("SampleInventoryScript"), UUIScript::StaticClass());
    Script->DeclareScriptFunction(TEXT("OnRegisterEvent"), 0, &OnInventoryRegisterEvent);
    DeclareQuietSampleEvents(Script);
    Script->DeclareScriptFunction(TEXT("OnLoad"), 0, &OnInventoryLoad);
    Script->DeclareScriptFunction(TEXT("OnEvent"), sizeof(FSampleEventParms), &OnInventoryEvent);
    DeclareQuietItemGridEvents(Script);
    return 1;
}();
}
