/*
 * Gives script access to slider controls in two ways: through a handle object that already stands
 * for a window, and through an API class that takes the window by name in each call. The natives
 * that exist in both classes share one template in SliderSteps and differ only in the Find object
 * they pass. Each template reads its own parameters, closes the list, and only then calls Find and
 * casts the window to a slider.
 */
#include "Handles/USliderCtrlHandle.h"

#include "Controls/NCSliderCtrl.h"
#include "WindowNatives.h"

IMPLEMENT_SCRIPT_CLASS(USliderCtrlHandle)
IMPLEMENT_SCRIPT_CLASS(UUIAPI_SLIDERCTRL)
IMPLEMENT_SCRIPT_NATIVE(USliderCtrlHandle, GetCurrentTick)
IMPLEMENT_SCRIPT_NATIVE(USliderCtrlHandle, GetTotalTickCount)
IMPLEMENT_SCRIPT_NATIVE(USliderCtrlHandle, IsMouseScrolling)
IMPLEMENT_SCRIPT_NATIVE(USliderCtrlHandle, SetCurrentTick)
IMPLEMENT_SCRIPT_NATIVE(USliderCtrlHandle, SetTotalTickCount)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_SLIDERCTRL, GetCurrentTick)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_SLIDERCTRL, GetTotalTickCount)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_SLIDERCTRL, SetCurrentTick)

using namespace WindowNatives;

// The steps a handle native and the API native of the same name share; Find gives the window.
namespace SliderSteps
{
// Result is written only when Find gives a slider. GetTotalTickCount differs in this: it writes a
// value in both cases.
template <typename TFind>
void GetCurrentTick(FFrame& Stack, const TFind& Find, void* const Result)
{
    FinishParams(Stack);
    if (NCSliderCtrl* Slider = Cast<NCSliderCtrl>(Find()))
        ReturnValue<INT>(Result, Slider->GetCurrentTick());
}

template <typename TFind>
void GetTotalTickCount(FFrame& Stack, const TFind& Find, void* const Result)
{
    FinishParams(Stack);
    NCSliderCtrl* Slider = Cast<NCSliderCtrl>(Find());
    // Without a slider the script receives 0, which it cannot tell apart from a slider that
    // reports 0 ticks.
    ReturnValue<INT>(Result, Slider ? Slider->GetTotalTickCount() : 0);
}

template <typename TFind>
void SetCurrentTick(FFrame& Stack, const TFind& Find)
{
    // Tick is passed on without a clamp against the total tick count.
    const INT Tick = ReadParam<INT>(Stack);
    FinishParams(Stack);
    if (NCSliderCtrl* Slider = Cast<NCSliderCtrl>(Find()))
        Slider->SetCurrentTick(Tick);
}
}

void USliderCtrlHandle::execGetCurrentTick(FFrame& Stack, void* const Result)
{
    guard(USliderCtrlHandle::execGetCurrentTick);
    SliderSteps::GetCurrentTick(Stack, HandleWindow(this), Result);
    unguard;
}

void USliderCtrlHandle::execGetTotalTickCount(FFrame& Stack, void* const Result)
{
    guard(USliderCtrlHandle::execGetTotalTickCount);
    SliderSteps::GetTotalTickCount(Stack, HandleWindow(this), Result);
    unguard;
}

void USliderCtrlHandle::execIsMouseScrolling(FFrame& Stack, void* const Result)
{
    FinishParams(Stack);
    guard(USliderCtrlHandle::execIsMouseScrolling);
    // GetTargetWnd is asked for the window here, where SetTotalTickCount below goes through
    // ResolveTarget. Without a slider the && stops early and the script receives false.
    const NCSliderCtrl* Slider = Cast<NCSliderCtrl>(GetTargetWnd());
    ReturnBool(Result, Slider && Slider->IsMouseScrolling());
    unguard;
}

void USliderCtrlHandle::execSetCurrentTick(FFrame& Stack, void* const)
{
    guard(USliderCtrlHandle::execSetCurrentTick);
    SliderSteps::SetCurrentTick(Stack, HandleWindow(this));
    unguard;
}

// This native has no counterpart in the API class, so its steps stand here and not in SliderSteps.
void USliderCtrlHandle::execSetTotalTickCount(FFrame& Stack, void* const)
{
    const INT Count = ReadParam<INT>(Stack);
    FinishParams(Stack);
    guard(USliderCtrlHandle::execSetTotalTickCount);
    if (NCSliderCtrl* Slider = ResolveTarget<NCSliderCtrl>())
        Slider->SetTotalTickCount(Count);
    unguard;
}

void UUIAPI_SLIDERCTRL::execGetCurrentTick(FFrame& Stack, void* const Result)
{
    guard(UUIAPI_SLIDERCTRL::execGetCurrentTick);
    SliderSteps::GetCurrentTick(Stack, FNamedWindow(Stack), Result);
    unguard;
}

void UUIAPI_SLIDERCTRL::execGetTotalTickCount(FFrame& Stack, void* const Result)
{
    guard(UUIAPI_SLIDERCTRL::execGetTotalTickCount);
    SliderSteps::GetTotalTickCount(Stack, FNamedWindow(Stack), Result);
    unguard;
}

void UUIAPI_SLIDERCTRL::execSetCurrentTick(FFrame& Stack, void* const)
{
    guard(UUIAPI_SLIDERCTRL::execSetCurrentTick);
    // FNamedWindow is built from Stack as an argument, thus before the body of SetCurrentTick
    // runs. This puts the window name ahead of Tick in the reading order, as the script passes
    // them.
    SliderSteps::SetCurrentTick(Stack, FNamedWindow(Stack));
    unguard;
}
