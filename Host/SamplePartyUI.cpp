// The script of the scripted game's party window. "SamplePartyWnd" shows the data manager's party
// members, up to its four rows (name, hit-point gauge and mana bar), whenever a member is added,
// updated or deleted; an empty party hides it.
#include "Binding/UIScript.h"
#include "Console/NConsoleWnd.h"
#include "Controls/NCBarCtrl.h"
#include "Controls/NCStatusBarCtrl.h"
#include "GameData/NCDataManager.h"
#include "Loader/XMLUIManager.h"
#include "TextControls/NCTextBox.h"
#include "SampleScripts.h"

namespace
{
// The handler does not look at which of these ids arrived, so another id added here is handled
// with no further change.
constexpr INT PartyMemberEvents[] = {1140, 1150, 1160, 1170};
// Must agree with the window's definition, whose controls are looked up with the suffixes 0 to 3.
constexpr INT PartyRows = 4;

// The handler reads neither field; the struct supplies the parameter size with which OnEvent is
// declared.
struct FPartyEventParms
{
    INT EventID;
    FString Param;
};

template <typename T>
T* PartyControl(NCWnd* Window, const FString& Name)
{
    return Cast<T>(XMLUIManager::GetObj()->FindChildControl(Window, *Name));
}

void OnPartyWndRegisterEvent(UObject* Self, void*)
{
    for (const INT EventID : PartyMemberEvents)
        XMLUIManager::GetObj()->RegisterUIEvent(EventID, Self);
}

// Fills one row from Member, or hides its three controls when Member is null. A control missing
// from the definition is skipped and the others still work.
void ShowRow(NCWnd* Window, INT Row, const NCPartyMemberInfo* Member)
{
    auto* Name = PartyControl<NCTextBox>(Window, FString::Printf(TEXT("MemberName%d"), Row));
    auto* HP = PartyControl<NCStatusBarCtrl>(Window, FString::Printf(TEXT("MemberHP%d"), Row));
    auto* MP = PartyControl<NCBarCtrl>(Window, FString::Printf(TEXT("MemberMP%d"), Row));
    // The casts to the common base give the list a single element type, which the three different
    // pointer types would not.
    for (NCWindowBase* Control : {static_cast<NCWindowBase*>(Name), static_cast<NCWindowBase*>(HP),
                                  static_cast<NCWindowBase*>(MP)})
    {
        if (Control && Member)
            Control->ShowWindow();
        else if (Control)
            Control->HideWindow();
    }
    if (!Member)
        return;
    if (Name)
        Name->SetText(FString::Printf(TEXT("%s  Lv. %d"), *Member->Name.GetNameFString(), Member->Level));
    // Mind the argument order: the hit-point gauge takes the current value first, the mana bar
    // below takes the maximum first.
    if (HP)
        HP->SetPoint(Member->CurHP, Member->MaxHP);
    if (MP)
        MP->SetValue(Member->MaxMP, Member->CurMP);
}

// Redraws all rows from the data manager instead of applying the single change, so members who
// move up after a deletion land in the right row.
void OnPartyWndEvent(UObject*, void*)
{
    NCWnd* Window = XMLUIManager::GetObj()->GetWindowPtr(TEXT("SamplePartyWnd"));
    const NCDataManager* Data = GConsoleWnd ? GConsoleWnd->GetDataManager() : nullptr;
    if (!Window || !Data)
        return;
    const INT Count = Data->GetPartyMemberCount();
    for (INT Row = 0; Row < PartyRows; ++Row)
    {
        // The check against Count keeps the index in range. With two members, rows 0 and 1 get
        // their ids while rows 2 and 3 get -1, hence a null member and a hidden row. With six, the
        // last two are not shown.
        const INT CreatureID = Row < Count ? Data->GetPartyMemberCreatureID(Row) : -1;
        ShowRow(Window, Row, CreatureID != -1 ? Data->GetPartyMemberInfoWithCreatureID(CreatureID) : nullptr);
    }
    if (Count > 0)
        Window->ShowWindow();
    else
        Window->HideWindow();
}

const int PartyWndScriptDeclared = [] {
    UClass* Party = UClass::DeclareScriptClass(TEXT("Interface"), TEXT("SamplePartyWnd"), UUIScript::StaticClass());
    Party->DeclareScriptFunction(TEXT("OnRegisterEvent"), 0, &OnPartyWndRegisterEvent);
    DeclareQuietSampleEvents(Party);
    Party->DeclareScriptFunction(TEXT("OnEvent"), sizeof(FPartyEventParms), &OnPartyWndEvent);
    DeclareSmallScreenPlace(Party, TEXT("SamplePartyWnd"));
    return 1;
}();
}
