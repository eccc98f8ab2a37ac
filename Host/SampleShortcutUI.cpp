// The script of "ShortcutWndHorizontal", the scripted game's shortcut bar: when a slot of the bar
// changes (UI event 630) each slot window is bound again to the shortcut of its bar position; it
// answers the slots' tooltip requests.
#include "Binding/UIScript.h"
#include "ItemWindows/NCShortcutItemWnd.h"
#include "Binding/ScriptStructsControl.h"
#include "Console/NConsoleWnd.h"
#include "Handlers/MacroEventIDs.h"
#include "Loader/XMLUIManager.h"
#include "Window/NCParam.h"
#include "Window/NWndUtil.h"
#include "Window/UIEventIDs.h"
#include "SampleScripts.h"

namespace
{
constexpr INT ShortcutChangedEvent = 630;
constexpr INT ShortcutSlotsShown = 6;
// The tooltip type the slots' definition gives them, and the shortcut types whose tooltips say more
// than the name.
constexpr const TCHAR* ShortcutTooltipType = TEXT("Shortcut");
constexpr INT ItemShortcut = 1;
constexpr INT SkillShortcut = 2;
constexpr INT SkillShortcut2 = 7;

// The bar also takes the key bindings' slot keys (UseShortcutItem, UI event 91: the slot is used as
// a click on it uses it, the native ExecuteShortcutBySlot) and their key that shows or hides it
// (ShowShortcutWnd, UI event 690).
void OnShortcutWndRegisterEvent(UObject* Self, void*)
{
    for (const INT EventID : {ShortcutChangedEvent, TooltipRequestEvent, UseShortcutItemEvent, ShowShortcutWndEvent})
        XMLUIManager::GetObj()->RegisterUIEvent(EventID, Self);
}

// A slot's tooltip: the shortcut's name, then an item's count or a skill's level.
void AnswerShortcutTooltip(UObject* Self, const FSampleEventParms& Event)
{
    const NCParamParse Param(Event.Param);
    FString Name;
    INT Kind = 0;
    INT Level = 0;
    SQWORD Count = 0;
    Param.GetValue(FString(TEXT("Name")), Name);
    Param.GetValue(FString(TEXT("ItemSubType")), Kind);
    Param.GetValue(FString(TEXT("Level")), Level);
    Param.GetValue(FString(TEXT("ItemNum")), Count);
    FCustomTooltip Tooltip;
    Tooltip.DrawItems.AddItem(SampleTextPiece(Name, SampleTooltipNameColor, 0));
    if (Kind == ItemShortcut && Count > 1)
        Tooltip.DrawItems.AddItem(
            SampleTextPiece(TEXT("Count ") + NWndUtil::MakeStackableNumStr(Count), SampleTooltipDetailColor, 1));
    else if ((Kind == SkillShortcut || Kind == SkillShortcut2) && Level > 0)
        Tooltip.DrawItems.AddItem(SampleTextPiece(FString::Printf(TEXT("Lv. %d"), Level), SampleTooltipDetailColor, 1));
    ReturnSampleTooltip(Self, Tooltip);
}

void OnShortcutWndEvent(UObject* Self, void* Parms)
{
    const auto* Event = static_cast<const FSampleEventParms*>(Parms);
    if (IsSampleItemTooltipRequest(*Event, ShortcutTooltipType))
    {
        AnswerShortcutTooltip(Self, *Event);
        return;
    }
    NCWnd* Bar = XMLUIManager::GetObj()->GetWindowPtr(TEXT("ShortcutWndHorizontal"));
    if (Event->EventID == UseShortcutItemEvent && GConsoleWnd)
        GConsoleWnd->UseShortcut(appAtoi(*SampleParamValue(Event->Param, TEXT("Slot"))), 0, 0);
    else if (Event->EventID == ShowShortcutWndEvent && Bar)
        ToggleSampleGameWindow(Bar);
    if (Event->EventID != ShortcutChangedEvent || !Bar)
        return;
    for (INT Index = 1; Index <= ShortcutSlotsShown; ++Index)
    {
        auto* Slot = Cast<NCShortcutItemWnd>(
            XMLUIManager::GetObj()->FindChildControl(Bar, FString::Printf(TEXT("Shortcut%d"), Index)));
        if (Slot)
            Slot->SetItem(Slot->GetShortcutSlotID());
    }
}

const int ShortcutWndScriptDeclared = [] {
    UClass* Script =
        UClass::DeclareScriptClass(TEXT("Interface"), TEXT("SampleShortcutWnd"), UUIScript::StaticClass());
    Script->DeclareScriptFunction(TEXT("OnRegisterEvent"), 0, &OnShortcutWndRegisterEvent);
    DeclareQuietSampleEvents(Script);
    // The bar's slots raise the item windows' drag and drop events; the bar itself answers drops.
    DeclareQuietItemGridEvents(Script);
    Script->DeclareScriptFunction(TEXT("OnEvent"), sizeof(FSampleEventParms), &OnShortcutWndEvent);
    DeclareSmallScreenPlace(Script, TEXT("ShortcutWndHorizontal"));
    return 1;
}();
}
