/*
 * Exposes a property controller to scripts, which address its groups and items by a path string.
 * Setters go through RunOnPropertyPath or the WindowNatives helpers, while most getters read the
 * path, end the parameter list and resolve the controller themselves. SetProperty chooses the
 * window being edited, and the other natives work on the controller's groups, values and height.
 * Without a controller the setters do nothing; what a getter then leaves in its result differs
 * from one to the next.
 */
#include "Handles/UPropertyControllerHandle.h"

#include "Tools/NCPropertyController.h"
#include "WindowNatives.h"

IMPLEMENT_SCRIPT_CLASS(UPropertyControllerHandle)
IMPLEMENT_SCRIPT_NATIVE(UPropertyControllerHandle, AddGroup)
IMPLEMENT_SCRIPT_NATIVE(UPropertyControllerHandle, Clear)
IMPLEMENT_SCRIPT_NATIVE(UPropertyControllerHandle, ClearValue)
IMPLEMENT_SCRIPT_NATIVE(UPropertyControllerHandle, DeleteGroup)
IMPLEMENT_SCRIPT_NATIVE(UPropertyControllerHandle, GetGroupCheck)
IMPLEMENT_SCRIPT_NATIVE(UPropertyControllerHandle, GetGroupType)
IMPLEMENT_SCRIPT_NATIVE(UPropertyControllerHandle, GetItemBooleanValue)
IMPLEMENT_SCRIPT_NATIVE(UPropertyControllerHandle, GetItemIntegerValue)
IMPLEMENT_SCRIPT_NATIVE(UPropertyControllerHandle, GetItemStringValue)
IMPLEMENT_SCRIPT_NATIVE(UPropertyControllerHandle, GetItemType)
IMPLEMENT_SCRIPT_NATIVE(UPropertyControllerHandle, GetPropertyHeight)
IMPLEMENT_SCRIPT_NATIVE(UPropertyControllerHandle, SetGroupCheck)
IMPLEMENT_SCRIPT_NATIVE(UPropertyControllerHandle, SetGroupExpandState)
IMPLEMENT_SCRIPT_NATIVE(UPropertyControllerHandle, SetGroupVisible)
IMPLEMENT_SCRIPT_NATIVE(UPropertyControllerHandle, SetItemBooleanValue)
IMPLEMENT_SCRIPT_NATIVE(UPropertyControllerHandle, SetItemIntegerValue)
IMPLEMENT_SCRIPT_NATIVE(UPropertyControllerHandle, SetItemStringValue)
IMPLEMENT_SCRIPT_NATIVE(UPropertyControllerHandle, SetProperty)
IMPLEMENT_SCRIPT_NATIVE(UPropertyControllerHandle, UpdatePropertyGroup)

using namespace WindowNatives;

namespace
{
// A native with a path and one more parameter of type T.
template <typename T, typename TAction>
void RunOnPropertyPath(UPropertyControllerHandle* Handle, FFrame& Stack, TAction Action)
{
    // The path is read first and the value second, matching the order in the script call. T
    // decides how many bytes and which kind of value are taken from the stack, so it must agree
    // with the native's script declaration.
    const FString Path = ReadParam<FString>(Stack);
    const T Value = ReadParam<T>(Stack);
    FinishParams(Stack);
    // By now both parameters are consumed, so a handle without a controller just skips Action and
    // the script goes on.
    if (NCPropertyController* Controller = Handle->ResolveTarget<NCPropertyController>())
        Action(Controller, Path, Value);
}
}

// Takes no parameters; the string the controller returns for the new group goes back to the
// script.
void UPropertyControllerHandle::execAddGroup(FFrame& Stack, void* const Result)
{
    guard(UPropertyControllerHandle::execAddGroup);
    QueryControl<NCPropertyController, FString>(Stack, HandleWindow(this), Result,
                                                [](NCPropertyController* Controller) { return Controller->AddGroup(); });
    unguard;
}

void UPropertyControllerHandle::execClear(FFrame& Stack, void* const)
{
    guard(UPropertyControllerHandle::execClear);
    RunOnControl<NCPropertyController>(Stack, HandleWindow(this), [](NCPropertyController* Controller) { Controller->Clear(); });
    unguard;
}

// A separate controller call from Clear; the two natives are not interchangeable.
void UPropertyControllerHandle::execClearValue(FFrame& Stack, void* const)
{
    guard(UPropertyControllerHandle::execClearValue);
    RunOnControl<NCPropertyController>(Stack, HandleWindow(this),
                                       [](NCPropertyController* Controller) { Controller->ClearValue(); });
    unguard;
}

// The single parameter is the group's path, which RunOnControlWith reads before it hands the
// controller to the lambda.
void UPropertyControllerHandle::execDeleteGroup(FFrame& Stack, void* const)
{
    guard(UPropertyControllerHandle::execDeleteGroup);
    RunOnControlWith<NCPropertyController, FString>(
        Stack, HandleWindow(this), [](NCPropertyController* Controller, const FString& Path) { Controller->DeleteGroup(Path); });
    unguard;
}

void UPropertyControllerHandle::execGetGroupCheck(FFrame& Stack, void* const Result)
{
    const FString Path = ReadParam<FString>(Stack);
    FinishParams(Stack);
    guard(UPropertyControllerHandle::execGetGroupCheck);
    // The result is written only when a controller is found; otherwise it keeps what the caller
    // had in it.
    if (NCPropertyController* Controller = ResolveTarget<NCPropertyController>())
        ReturnBool(Result, Controller->GetGroupCheck(Path));
    unguard;
}

void UPropertyControllerHandle::execGetGroupType(FFrame& Stack, void* const Result)
{
    const FString Path = ReadParam<FString>(Stack);
    FinishParams(Stack);
    guard(UPropertyControllerHandle::execGetGroupType);
    // As in GetGroupCheck, the result is left untouched without a controller, so no type number
    // stands for that case.
    if (NCPropertyController* Controller = ResolveTarget<NCPropertyController>())
        ReturnValue<INT>(Result, Controller->GetGroupCtrlType(Path));
    unguard;
}

void UPropertyControllerHandle::execGetItemBooleanValue(FFrame& Stack, void* const Result)
{
    const FString Path = ReadParam<FString>(Stack);
    FinishParams(Stack);
    guard(UPropertyControllerHandle::execGetItemBooleanValue);
    NCPropertyController* Controller = ResolveTarget<NCPropertyController>();
    // The && stops before the call when there is no controller, and the result is then false. A
    // script cannot tell that from an item whose value is false.
    ReturnBool(Result, Controller && Controller->GetItemBooleanValue(Path));
    unguard;
}

void UPropertyControllerHandle::execGetItemIntegerValue(FFrame& Stack, void* const Result)
{
    const FString Path = ReadParam<FString>(Stack);
    FinishParams(Stack);
    guard(UPropertyControllerHandle::execGetItemIntegerValue);
    NCPropertyController* Controller = ResolveTarget<NCPropertyController>();
    // Without a controller the answer is 0, the same as for an item that holds 0.
    ReturnValue<INT>(Result, Controller ? Controller->GetItemIntegerValue(Path) : 0);
    unguard;
}

void UPropertyControllerHandle::execGetItemStringValue(FFrame& Stack, void* const Result)
{
    const FString Path = ReadParam<FString>(Stack);
    FinishParams(Stack);
    guard(UPropertyControllerHandle::execGetItemStringValue);
    NCPropertyController* Controller = ResolveTarget<NCPropertyController>();
    // Both branches give an FString, so the result is written either way; without a controller it
    // is empty.
    ReturnValue<FString>(Result, Controller ? Controller->GetItemStringValue(Path) : FString());
    unguard;
}

void UPropertyControllerHandle::execGetItemType(FFrame& Stack, void* const Result)
{
    const FString Path = ReadParam<FString>(Stack);
    FinishParams(Stack);
    guard(UPropertyControllerHandle::execGetItemType);
    // Returns the controller's type number for the item at Path, and writes nothing when there is
    // no controller, unlike the three value getters above.
    if (NCPropertyController* Controller = ResolveTarget<NCPropertyController>())
        ReturnValue<INT>(Result, Controller->GetItemType(Path));
    unguard;
}

// Takes no path, since the height belongs to the controller as a whole; it is 0 when no controller
// is found.
void UPropertyControllerHandle::execGetPropertyHeight(FFrame& Stack, void* const Result)
{
    FinishParams(Stack);
    guard(UPropertyControllerHandle::execGetPropertyHeight);
    NCPropertyController* Controller = ResolveTarget<NCPropertyController>();
    ReturnValue<INT>(Result, Controller ? Controller->GetPropertyHeight() : 0);
    unguard;
}

// Stores the state that GetGroupCheck reads back, using the same kind of path.
void UPropertyControllerHandle::execSetGroupCheck(FFrame& Stack, void* const)
{
    guard(UPropertyControllerHandle::execSetGroupCheck);
    RunOnPropertyPath<UBOOL>(this, Stack, [](NCPropertyController* Controller, const FString& Path, UBOOL bCheck) {
        Controller->SetGroupCheck(Path, bCheck);
    });
    unguard;
}

// Changes whether the group is expanded, apart from its check state and its visibility, which have
// their own natives.
void UPropertyControllerHandle::execSetGroupExpandState(FFrame& Stack, void* const)
{
    guard(UPropertyControllerHandle::execSetGroupExpandState);
    RunOnPropertyPath<UBOOL>(this, Stack, [](NCPropertyController* Controller, const FString& Path, UBOOL bExpanded) {
        Controller->SetGroupExpandState(Path, bExpanded);
    });
    unguard;
}

void UPropertyControllerHandle::execSetGroupVisible(FFrame& Stack, void* const)
{
    guard(UPropertyControllerHandle::execSetGroupVisible);
    RunOnPropertyPath<UBOOL>(this, Stack, [](NCPropertyController* Controller, const FString& Path, UBOOL bVisible) {
        Controller->SetGroupVisible(Path, bVisible);
    });
    unguard;
}

void UPropertyControllerHandle::execSetItemBooleanValue(FFrame& Stack, void* const)
{
    guard(UPropertyControllerHandle::execSetItemBooleanValue);
    RunOnPropertyPath<UBOOL>(this, Stack, [](NCPropertyController* Controller, const FString& Path, UBOOL bValue) {
        Controller->SetItemBooleanValue(Path, bValue);
    });
    unguard;
}

// The value is read as a signed INT and passed on unchanged, so negative numbers reach the
// controller as they are.
void UPropertyControllerHandle::execSetItemIntegerValue(FFrame& Stack, void* const)
{
    guard(UPropertyControllerHandle::execSetItemIntegerValue);
    RunOnPropertyPath<INT>(this, Stack, [](NCPropertyController* Controller, const FString& Path, INT Value) {
        Controller->SetItemIntegerValue(Path, Value);
    });
    unguard;
}

// Path and value are both strings here, so swapping them would still compile; the path must stay
// first, in the script call and in the lambda.
void UPropertyControllerHandle::execSetItemStringValue(FFrame& Stack, void* const)
{
    guard(UPropertyControllerHandle::execSetItemStringValue);
    RunOnPropertyPath<FString>(this, Stack, [](NCPropertyController* Controller, const FString& Path, const FString& Value) {
        Controller->SetItemStringValue(Path, Value);
    });
    unguard;
}

void UPropertyControllerHandle::execSetProperty(FFrame& Stack, void* const)
{
    // The control type comes first and the edited object second. The object is read as a plain
    // UObject, so a script may pass one that is not a window handle; the cast below sorts that
    // out.
    const INT ControlType = ReadParam<INT>(Stack);
    UObject* const Edited = ReadParam<UObject*>(Stack);
    FinishParams(Stack);
    guard(UPropertyControllerHandle::execSetProperty);
    // The edited window is the one the handle is bound to; no lookup by name.
    const UWindowHandle* EditedHandle = Cast<UWindowHandle>(Edited);
    // Target is null when the object is not a window handle. SetProperty is still called then,
    // with the control type and a null window, so the controller has to accept that pair.
    NCWnd* Target = EditedHandle ? EditedHandle->GetTargetWnd() : nullptr;
    // Two handles are in play: this one resolves to the controller, while the one passed in gives
    // the window whose properties are shown.
    if (NCPropertyController* Controller = ResolveTarget<NCPropertyController>())
        Controller->SetProperty(ControlType, Target);
    unguard;
}

void UPropertyControllerHandle::execUpdatePropertyGroup(FFrame& Stack, void* const)
{
    guard(UPropertyControllerHandle::execUpdatePropertyGroup);
    RunOnControlWith<NCPropertyController, FString>(Stack, HandleWindow(this),
                                                    [](NCPropertyController* Controller, const FString& Path) {
                                                        // Only the group at Path is named in the update; the
                                                        // edited window stays the one given earlier to
                                                        // SetProperty.
                                                        Controller->UpdatePropertyGroup(Path);
                                                    });
    unguard;
}
