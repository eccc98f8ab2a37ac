// The script of "ShortcutWndHorizontal", the scripted game's shortcut bar: when a slot of the bar
// changes (UI event 630) each slot window is bound again to the shortcut of its bar position.
#include "Binding/UIScript.h"
#include "ItemWindows/NCShortcutItemWnd.h"
#include "Loader/XMLUIManager.h"
#include "SampleScripts.h"

namespace
{
constexpr INT ShortcutChangedEvent = 630;
constexpr INT ShortcutSlotsShown = 6;

struct FShortcutWndEventParms
{
    INT EventID;
    FString Param;
};

void OnShortcutWndRegisterEvent(UObject* Self, void*)
{
    XMLUIManager::GetObj()->RegisterUIEvent(ShortcutChangedEvent, Self);
}

void OnShortcutWndEvent(UObject*, void*)
{
    NCWnd* Bar = XMLUIManager::GetObj()->GetWindowPtr(TEXT("ShortcutWndHorizontal"));
    if (!Bar)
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
    Script->DeclareScriptFunction(TEXT("OnEvent"), sizeof(FShortcutWndEventParms), &OnShortcutWndEvent);
    return 1;
}();
}
