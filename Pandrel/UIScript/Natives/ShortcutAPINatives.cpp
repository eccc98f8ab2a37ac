// The natives of UShortcutAPI: the key-binding option window's groups, bindings and special keys,
// the lock of key commands, the copy of the bindings the server keeps, and the shortcut bar's page
// and slots.
#include "Binding/ShortcutAPI.h"

#include "GameData.h"
#include "Binding/ScriptNative.h"
#include "Binding/ScriptStructsClientData.h"
#include "Console/NConsoleWnd.h"
#include "Handlers/NCShortcutItemManager.h"
#include "Handlers/NCShortcutManager.h"

// Lets the scripts read and change the key bindings and use the shortcut bar. The natives read
// their parameters in the script's order, call FinishParams, and only then look for the console or
// manager they need, so the script's frame is consumed even when there is nothing to act on. In
// that case the natives without a result do nothing and the ones with a bool return false. Three
// local helpers cover the natives that share a signature, taking the manager's method as a member
// pointer.
IMPLEMENT_SCRIPT_CLASS(UShortcutAPI)

IMPLEMENT_SCRIPT_NATIVE(UShortcutAPI, ActivateGroup)
IMPLEMENT_SCRIPT_NATIVE(UShortcutAPI, AssignCommand)
IMPLEMENT_SCRIPT_NATIVE(UShortcutAPI, AssignSpecialKey)
IMPLEMENT_SCRIPT_NATIVE(UShortcutAPI, Clear)
IMPLEMENT_SCRIPT_NATIVE(UShortcutAPI, DeactivateAll)
IMPLEMENT_SCRIPT_NATIVE(UShortcutAPI, DeactivateGroup)
IMPLEMENT_SCRIPT_NATIVE(UShortcutAPI, ExecuteShortcutBySlot)
IMPLEMENT_SCRIPT_NATIVE(UShortcutAPI, GetActiveGroupList)
IMPLEMENT_SCRIPT_NATIVE(UShortcutAPI, GetAssignedKeyFromCommand)
IMPLEMENT_SCRIPT_NATIVE(UShortcutAPI, GetGroupCommandList)
IMPLEMENT_SCRIPT_NATIVE(UShortcutAPI, GetGroupList)
IMPLEMENT_SCRIPT_NATIVE(UShortcutAPI, LockShortcut)
IMPLEMENT_SCRIPT_NATIVE(UShortcutAPI, RequestList)
IMPLEMENT_SCRIPT_NATIVE(UShortcutAPI, RequestShortcutScriptData)
IMPLEMENT_SCRIPT_NATIVE(UShortcutAPI, RestoreDefault)
IMPLEMENT_SCRIPT_NATIVE(UShortcutAPI, Save)
IMPLEMENT_SCRIPT_NATIVE(UShortcutAPI, SetShortcutPage)
IMPLEMENT_SCRIPT_NATIVE(UShortcutAPI, UnlockShortcut)

namespace
{
// The manager is looked up anew on each call and not kept, and the result is null while there is
// no console window, so callers have to test it before use.
NCShortcutManager* KeyBindings()
{
    return GConsoleWnd ? GConsoleWnd->GetShortcutManager() : nullptr;
}

// The natives without parameters that only call the key-binding manager.
void RunOnKeyBindings(FFrame& Stack, void (NCShortcutManager::*Operation)())
{
    // Finishing comes before the null test on purpose: an early return ahead of it would leave the
    // script's parameter list unread.
    FinishParams(Stack);
    if (NCShortcutManager* Keys = KeyBindings())
        (Keys->*Operation)();
}

// The natives that take one group name.
void RunOnGroup(FFrame& Stack, void (NCShortcutManager::*Operation)(const FString&))
{
    // The name is read into a local first, because the parameters must be taken from the frame
    // before FinishParams closes the list.
    const FString Group = ReadParam<FString>(Stack);
    FinishParams(Stack);
    if (NCShortcutManager* Keys = KeyBindings())
        (Keys->*Operation)(Group);
}

// The natives that append group names to the script's array.
void ListGroups(FFrame& Stack, void (NCShortcutManager::*List)(TArray<FString>&) const)
{
    // The out parameter binds to the script's own array, so names added through it reach the
    // script directly. It is not emptied here; a script that passes a filled array keeps its old
    // entries unless the manager's method clears them.
    TOutParam<TArray<FString>> Names(Stack);
    FinishParams(Stack);
    if (const NCShortcutManager* Keys = KeyBindings())
        (Keys->*List)(*Names);
}
}

void UShortcutAPI::execActivateGroup(FFrame& Stack, void* const)
{
    guard(UShortcutAPI::execActivateGroup);
    RunOnGroup(Stack, &NCShortcutManager::ActivateGroup);
    unguard;
}

void UShortcutAPI::execDeactivateGroup(FFrame& Stack, void* const)
{
    guard(UShortcutAPI::execDeactivateGroup);
    RunOnGroup(Stack, &NCShortcutManager::DeactivateGroup);
    unguard;
}

void UShortcutAPI::execDeactivateAll(FFrame& Stack, void* const)
{
    guard(UShortcutAPI::execDeactivateAll);
    RunOnKeyBindings(Stack, &NCShortcutManager::DeactivateAll);
    unguard;
}

void UShortcutAPI::execGetActiveGroupList(FFrame& Stack, void* const)
{
    guard(UShortcutAPI::execGetActiveGroupList);
    ListGroups(Stack, &NCShortcutManager::GetActiveGroupList);
    unguard;
}

void UShortcutAPI::execGetGroupList(FFrame& Stack, void* const)
{
    guard(UShortcutAPI::execGetGroupList);
    ListGroups(Stack, &NCShortcutManager::GetGroupList);
    unguard;
}

void UShortcutAPI::execAssignCommand(FFrame& Stack, void* const Result)
{
    guard(UShortcutAPI::execAssignCommand);
    const FString Group = ReadParam<FString>(Stack);
    TOutParam<FShortcutCommandItem> Item(Stack);
    FinishParams(Stack);
    NCShortcutManager* Keys = KeyBindings();
    // The tests run from left to right and stop at the first failure: without a manager, or with a
    // group that is not modifiable, SetCommand is not called and the script gets false. Otherwise
    // the result is that of SetCommand.
    ReturnBool(Result, Keys && Keys->IsModifiable(Group) && Keys->SetCommand(Group, *Item));
    unguard;
}

void UShortcutAPI::execAssignSpecialKey(FFrame& Stack, void* const Result)
{
    guard(UShortcutAPI::execAssignSpecialKey);
    TOutParam<FShortcutCommandItem> Item(Stack);
    FinishParams(Stack);
    NCShortcutManager* Keys = KeyBindings();
    // A special key belongs to no group, so neither a group name nor IsModifiable takes part. The
    // item's key name is turned into an input key by GetInputKey, and an item with an empty
    // command is refused with false before that happens.
    ReturnBool(Result, Keys && !Item->sCommand.IsEmpty() &&
                           Keys->SetSpecialKey(Item->sCommand, NCShortcutManager::GetInputKey(Item->Key)));
    unguard;
}

void UShortcutAPI::execGetAssignedKeyFromCommand(FFrame& Stack, void* const)
{
    guard(UShortcutAPI::execGetAssignedKeyFromCommand);
    const FString Group = ReadParam<FString>(Stack);
    const FString Command = ReadParam<FString>(Stack);
    TOutParam<FShortcutCommandItem> Item(Stack);
    FinishParams(Stack);
    const NCShortcutManager* Keys = KeyBindings();
    // There is no result to tell the script whether a key was found. With an empty command, or
    // without a manager, the item keeps what the script put into it, so the script should preset
    // it to something it can recognise.
    if (Keys && !Command.IsEmpty())
        Keys->GetKeyFromCommand(Group, Command, *Item);
    unguard;
}

void UShortcutAPI::execGetGroupCommandList(FFrame& Stack, void* const)
{
    guard(UShortcutAPI::execGetGroupCommandList);
    const FString Group = ReadParam<FString>(Stack);
    TOutParam<TArray<FShortcutCommandItem>> Items(Stack);
    FinishParams(Stack);
    // The array is emptied before the manager is looked up, so the script gets an empty list and
    // no stale entries when there is no manager. The group name lists handled by ListGroups do not
    // do this.
    Items->Empty();
    if (const NCShortcutManager* Keys = KeyBindings())
        Keys->GetCommandList(Group, *Items);
    unguard;
}

void UShortcutAPI::execClear(FFrame& Stack, void* const)
{
    guard(UShortcutAPI::execClear);
    RunOnKeyBindings(Stack, &NCShortcutManager::Clear);
    unguard;
}

void UShortcutAPI::execRestoreDefault(FFrame& Stack, void* const)
{
    guard(UShortcutAPI::execRestoreDefault);
    RunOnKeyBindings(Stack, &NCShortcutManager::RestoreDefault);
    unguard;
}

void UShortcutAPI::execLockShortcut(FFrame& Stack, void* const)
{
    guard(UShortcutAPI::execLockShortcut);
    RunOnKeyBindings(Stack, &NCShortcutManager::LockCommand);
    unguard;
}

void UShortcutAPI::execUnlockShortcut(FFrame& Stack, void* const)
{
    guard(UShortcutAPI::execUnlockShortcut);
    RunOnKeyBindings(Stack, &NCShortcutManager::UnlockCommand);
    unguard;
}

void UShortcutAPI::execSave(FFrame& Stack, void* const)
{
    guard(UShortcutAPI::execSave);
    FinishParams(Stack);
    // The save works through a const manager, while RunOnKeyBindings accepts only pointers to
    // non-const methods, so this native spells out the same steps itself.
    if (const NCShortcutManager* Keys = KeyBindings())
        Keys->RequestSave();
    unguard;
}

void UShortcutAPI::execRequestList(FFrame& Stack, void* const)
{
    guard(UShortcutAPI::execRequestList);
    FinishParams(Stack);
    // The list is requested from the console window itself and not through the key-binding
    // manager, so only the window is tested.
    if (GConsoleWnd)
        GConsoleWnd->RequestKeyMapping();
    unguard;
}

void UShortcutAPI::execRequestShortcutScriptData(FFrame& Stack, void* const Result)
{
    guard(UShortcutAPI::execRequestShortcutScriptData);
    const INT ID = ReadParam<INT>(Stack);
    TOutParam<FShortcutScriptData> Data(Stack);
    FinishParams(Stack);
    // The row stays null both when the game data is not there and when it has no entry for the id;
    // the script sees false in either case and can't tell them apart.
    const FQvShortcutData* Row = GQvGameData ? GQvGameData->GetShortcutData(ID) : nullptr;
    // The fields are copied only for a found row. On a miss the script's structure keeps its
    // former contents, so the result has to be checked before the data is used.
    if (Row)
    {
        Data->ScriptID = Row->ID;
        Data->ScriptText = Row->Command;
        Data->ScriptValue1 = Row->SysString;
        Data->ScriptValue2 = Row->SysMsg;
    }
    ReturnBool(Result, Row != nullptr);
    unguard;
}

void UShortcutAPI::execSetShortcutPage(FFrame& Stack, void* const)
{
    guard(UShortcutAPI::execSetShortcutPage);
    const INT Page = ReadParam<INT>(Stack);
    FinishParams(Stack);
    // The bar has its own manager, separate from the key bindings, and it may be missing together
    // with the console. The page number is passed on without a range check here.
    if (NCShortcutItemManager* Bar = GConsoleWnd ? GConsoleWnd->GetShortcutItemManager() : nullptr)
        Bar->SetShortcutPage(Page);
    unguard;
}

void UShortcutAPI::execExecuteShortcutBySlot(FFrame& Stack, void* const)
{
    guard(UShortcutAPI::execExecuteShortcutBySlot);
    const INT Slot = ReadParam<INT>(Stack);
    FinishParams(Stack);
    if (GConsoleWnd)
        GConsoleWnd->UseShortcut(Slot, 0, 0);
    unguard;
}
