/*
 * Lets script control a tab control through a handle. The natives follow three patterns: the
 * shared WindowNatives helpers serve those with no parameter or a single index, RunOnTab serves
 * those with an index and one more value, and the native that sets three textures reads its
 * parameters itself. In each case the tab index is passed to the control without a range check
 * here.
 */
#include "Handles/UTabHandle.h"

#include "Controls/NCTabControl.h"
#include "WindowNatives.h"

IMPLEMENT_SCRIPT_CLASS(UTabHandle)
IMPLEMENT_SCRIPT_NATIVE(UTabHandle, GetTopIndex)
IMPLEMENT_SCRIPT_NATIVE(UTabHandle, InitTabCtrl)
IMPLEMENT_SCRIPT_NATIVE(UTabHandle, MergeTab)
IMPLEMENT_SCRIPT_NATIVE(UTabHandle, RemoveTabControl)
IMPLEMENT_SCRIPT_NATIVE(UTabHandle, SetButtonBlink)
IMPLEMENT_SCRIPT_NATIVE(UTabHandle, SetButtonDisableTexture)
IMPLEMENT_SCRIPT_NATIVE(UTabHandle, SetButtonName)
IMPLEMENT_SCRIPT_NATIVE(UTabHandle, SetDisable)
IMPLEMENT_SCRIPT_NATIVE(UTabHandle, SetTabControlTexture)
IMPLEMENT_SCRIPT_NATIVE(UTabHandle, SetTopOrder)

using namespace WindowNatives;

namespace
{
// A native with a tab index and one more parameter of type T.
template <typename T, typename TAction>
void RunOnTab(UTabHandle* Handle, FFrame& Stack, TAction Action)
{
    // Index always comes first, followed by the one value of type T. A native with a different
    // parameter order cannot use this helper.
    const INT Index = ReadParam<INT>(Stack);
    const T Value = ReadParam<T>(Stack);
    FinishParams(Stack);
    // The list is already closed at this point, so a handle without a tab control skips the action
    // but still consumes both arguments.
    if (NCTabControl* TabControl = Handle->ResolveTarget<NCTabControl>())
        Action(TabControl, Index, Value);
}
}

void UTabHandle::execGetTopIndex(FFrame& Stack, void* const Result)
{
    guard(UTabHandle::execGetTopIndex);
    // The second template argument is the type of the returned value and must agree with what the
    // script declares for GetTopIndex.
    QueryControl<NCTabControl, INT>(Stack, HandleWindow(this), Result,
                                    [](NCTabControl* TabControl) { return TabControl->GetTopIndex(); });
    unguard;
}

void UTabHandle::execInitTabCtrl(FFrame& Stack, void* const)
{
    guard(UTabHandle::execInitTabCtrl);
    // Initialising amounts to bringing tab 0 to the top. It is the same call that a script's
    // SetTopOrder makes with index 0 and its flag set to 1.
    RunOnControl<NCTabControl>(Stack, HandleWindow(this), [](NCTabControl* TabControl) { TabControl->SetTopOrder(0, 1); });
    unguard;
}

void UTabHandle::execMergeTab(FFrame& Stack, void* const)
{
    guard(UTabHandle::execMergeTab);
    // The template arguments name the control type and the type of the single parameter, which
    // arrives as the lambda's second argument.
    RunOnControlWith<NCTabControl, INT>(Stack, HandleWindow(this),
                                        [](NCTabControl* TabControl, INT Index) { TabControl->MergeTab(Index); });
    unguard;
}

void UTabHandle::execRemoveTabControl(FFrame& Stack, void* const)
{
    guard(UTabHandle::execRemoveTabControl);
    RunOnControlWith<NCTabControl, INT>(Stack, HandleWindow(this),
                                        [](NCTabControl* TabControl, INT Index) { TabControl->RemoveTabControl(Index); });
    unguard;
}

void UTabHandle::execSetButtonBlink(FFrame& Stack, void* const)
{
    guard(UTabHandle::execSetButtonBlink);
    RunOnTab<UBOOL>(this, Stack,
                    [](NCTabControl* TabControl, INT Index, UBOOL bBlink) { TabControl->SetButtonBlink(Index, bBlink); });
    unguard;
}

void UTabHandle::execSetButtonDisableTexture(FFrame& Stack, void* const)
{
    guard(UTabHandle::execSetButtonDisableTexture);
    // Texture refers to the value held in RunOnTab, so it is valid only during this call and must
    // not be kept beyond it by the lambda.
    RunOnTab<FString>(this, Stack, [](NCTabControl* TabControl, INT Index, const FString& Texture) {
        TabControl->SetButtonDisableTexture(Index, Texture);
    });
    unguard;
}

void UTabHandle::execSetButtonName(FFrame& Stack, void* const)
{
    guard(UTabHandle::execSetButtonName);
    RunOnTab<FString>(this, Stack, [](NCTabControl* TabControl, INT Index, const FString& Text) {
        TabControl->SetButtonName(Index, Text);
    });
    unguard;
}

void UTabHandle::execSetDisable(FFrame& Stack, void* const)
{
    guard(UTabHandle::execSetDisable);
    RunOnTab<UBOOL>(this, Stack, [](NCTabControl* TabControl, INT Index, UBOOL bDisabled) {
        TabControl->SetDisable(Index, bDisabled);
    });
    unguard;
}

void UTabHandle::execSetTabControlTexture(FFrame& Stack, void* const)
{
    // One index and three strings do not fit RunOnTab. The strings are read in the order normal,
    // pushed, highlight, and since they share a type, only this order tells them apart.
    const INT Index = ReadParam<INT>(Stack);
    const FString Normal = ReadParam<FString>(Stack);
    const FString Pushed = ReadParam<FString>(Stack);
    const FString Highlight = ReadParam<FString>(Stack);
    FinishParams(Stack);
    guard(UTabHandle::execSetTabControlTexture);
    if (NCTabControl* TabControl = ResolveTarget<NCTabControl>())
        TabControl->SetTabControlTexture(Index, Normal, Pushed, Highlight);
    unguard;
}

void UTabHandle::execSetTopOrder(FFrame& Stack, void* const)
{
    guard(UTabHandle::execSetTopOrder);
    // The flag is the script's choice here, while InitTabCtrl fixes it at 1.
    RunOnTab<UBOOL>(this, Stack, [](NCTabControl* TabControl, INT Index, UBOOL bNotify) {
        TabControl->SetTopOrder(Index, bNotify);
    });
    unguard;
}
