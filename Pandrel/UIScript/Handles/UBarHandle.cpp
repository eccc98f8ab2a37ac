/*
 * Gives script access to an NCBarCtrl through its handle. The natives first take their parameters,
 * then resolve the handle to the bar, and do nothing when it does not resolve to one.
 */
#include "Handles/UBarHandle.h"

#include "Binding/ScriptNative.h"
#include "Controls/NCBarCtrl.h"

#include <iterator>

IMPLEMENT_SCRIPT_CLASS(UBarHandle)
IMPLEMENT_SCRIPT_NATIVE(UBarHandle, Clear)
IMPLEMENT_SCRIPT_NATIVE(UBarHandle, GetValue)
IMPLEMENT_SCRIPT_NATIVE(UBarHandle, SetTexture)
IMPLEMENT_SCRIPT_NATIVE(UBarHandle, SetValue)

void UBarHandle::execClear(FFrame& Stack, void* const)
{
    FinishParams(Stack);
    guard(UBarHandle::execClear);
    if (NCBarCtrl* Bar = ResolveTarget<NCBarCtrl>())
        Bar->Clear();
    unguard;
}

// Maximum comes before Value, both on the script stack and in the call, as in execSetValue. With
// no bar, both script variables keep what they held.
void UBarHandle::execGetValue(FFrame& Stack, void* const)
{
    TOutParam<INT> Maximum(Stack);
    TOutParam<INT> Value(Stack);
    FinishParams(Stack);
    guard(UBarHandle::execGetValue);
    if (NCBarCtrl* Bar = ResolveTarget<NCBarCtrl>())
        Bar->GetValue(*Maximum, *Value);
    unguard;
}

void UBarHandle::execSetTexture(FFrame& Stack, void* const)
{
    const INT Part = ReadParam<INT>(Stack);
    const FString Texture = ReadParam<FString>(Stack);
    FinishParams(Stack);
    guard(UBarHandle::execSetTexture);
    using FSetter = void (NCBarCtrl::*)(const FString&);
    // Indexed by Part: 0 to 2 set the left, plain and right foreground textures, 3 to 5 the same
    // for the background. Reordering the entries changes what the script's numbers mean.
    static constexpr FSetter Setters[] = {&NCBarCtrl::SetForeLeftTexture, &NCBarCtrl::SetForeTexture,
                                          &NCBarCtrl::SetForeRightTexture, &NCBarCtrl::SetBackLeftTexture,
                                          &NCBarCtrl::SetBackTexture, &NCBarCtrl::SetBackRightTexture};
    NCBarCtrl* Bar = ResolveTarget<NCBarCtrl>();
    // Part comes from script, so -1 or 6 must be stopped before it indexes the six entries.
    if (Bar && Part >= 0 && Part < static_cast<INT>(std::size(Setters)))
        (Bar->*Setters[Part])(Texture);
    unguard;
}

void UBarHandle::execSetValue(FFrame& Stack, void* const)
{
    const INT Maximum = ReadParam<INT>(Stack);
    const INT Value = ReadParam<INT>(Stack);
    FinishParams(Stack);
    guard(UBarHandle::execSetValue);
    if (NCBarCtrl* Bar = ResolveTarget<NCBarCtrl>())
        Bar->SetValue(Maximum, Value);
    unguard;
}
