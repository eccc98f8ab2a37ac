/*
 * Forwards values from script to status bar controls, either through a handle object or through an
 * API class whose calls name the window. Each pair of natives shares one template in
 * StatusBarSteps, which reads the parameters and packs the call on the bar into a lambda.
 * RunOnStatusBar then closes the parameter list, finds the window and runs the lambda if the
 * window is a status bar. None of the natives returns a value, so script gets no sign of a window
 * that was not found.
 */
#include "Handles/UStatusBarHandle.h"

#include "Controls/NCStatusBarCtrl.h"
#include "WindowNatives.h"

IMPLEMENT_SCRIPT_CLASS(UStatusBarHandle)
IMPLEMENT_SCRIPT_CLASS(UUIAPI_STATUSBARCTRL)
IMPLEMENT_SCRIPT_NATIVE(UStatusBarHandle, SetPoint)
IMPLEMENT_SCRIPT_NATIVE(UStatusBarHandle, SetPointExpPercentRate)
IMPLEMENT_SCRIPT_NATIVE(UStatusBarHandle, SetPointPercent)
IMPLEMENT_SCRIPT_NATIVE(UStatusBarHandle, SetRegenInfo)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_STATUSBARCTRL, SetPoint)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_STATUSBARCTRL, SetPointExpPercentRate)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_STATUSBARCTRL, SetPointPercent)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_STATUSBARCTRL, SetRegenInfo)

using namespace WindowNatives;

// The steps a handle native and the API native of the same name share; Find gives the window.
namespace StatusBarSteps
{
// This closes the parameter list itself. Callers must have read all their parameters by then and
// must not call FinishParams a second time.
template <typename TFind, typename TAction>
void RunOnStatusBar(FFrame& Stack, const TFind& Find, TAction Action)
{
    FinishParams(Stack);
    if (NCStatusBarCtrl* Bar = Cast<NCStatusBarCtrl>(Find()))
        Action(Bar);
}

template <typename TFind>
void SetPoint(FFrame& Stack, const TFind& Find)
{
    const INT Current = ReadParam<INT>(Stack);
    const INT Maximum = ReadParam<INT>(Stack);
    // Capturing by reference is enough, because the lambda runs before RunOnStatusBar returns,
    // while Current and Maximum still exist.
    RunOnStatusBar(Stack, Find, [&](NCStatusBarCtrl* Bar) { Bar->SetPoint(Current, Maximum); });
}

template <typename TFind>
void SetPointExpPercentRate(FFrame& Stack, const TFind& Find)
{
    const FLOAT Rate = ReadParam<FLOAT>(Stack);
    RunOnStatusBar(Stack, Find, [&](NCStatusBarCtrl* Bar) { Bar->SetPointExpPercentRate(Rate); });
}

template <typename TFind>
void SetPointPercent(FFrame& Stack, const TFind& Find)
{
    // The minimum comes between current and maximum, unlike in SetPoint, which has no minimum. All
    // three share one type, so the compiler would not notice a swapped pair.
    const FINT64 Current = ReadParam<FINT64>(Stack);
    const FINT64 Minimum = ReadParam<FINT64>(Stack);
    const FINT64 Maximum = ReadParam<FINT64>(Stack);
    RunOnStatusBar(Stack, Find,
                   [&](NCStatusBarCtrl* Bar) { Bar->SetPointPercent(Current.Get(), Minimum.Get(), Maximum.Get()); });
}

template <typename TFind>
void SetRegenInfo(FFrame& Stack, const TFind& Find)
{
    // Two INT values come first and the FLOAT last. The types and their order must match the
    // script declaration, or later reads would take the wrong data.
    const INT Duration = ReadParam<INT>(Stack);
    const INT StepCount = ReadParam<INT>(Stack);
    const FLOAT Amount = ReadParam<FLOAT>(Stack);
    RunOnStatusBar(Stack, Find, [&](NCStatusBarCtrl* Bar) { Bar->SetRegenInfo(Duration, StepCount, Amount); });
}
}

void UStatusBarHandle::execSetPoint(FFrame& Stack, void* const)
{
    guard(UStatusBarHandle::execSetPoint);
    // HandleWindow is made from the handle and takes nothing from Stack, so the first value read
    // is already Current.
    StatusBarSteps::SetPoint(Stack, HandleWindow(this));
    unguard;
}

void UStatusBarHandle::execSetPointExpPercentRate(FFrame& Stack, void* const)
{
    guard(UStatusBarHandle::execSetPointExpPercentRate);
    StatusBarSteps::SetPointExpPercentRate(Stack, HandleWindow(this));
    unguard;
}

void UStatusBarHandle::execSetPointPercent(FFrame& Stack, void* const)
{
    guard(UStatusBarHandle::execSetPointPercent);
    StatusBarSteps::SetPointPercent(Stack, HandleWindow(this));
    unguard;
}

void UStatusBarHandle::execSetRegenInfo(FFrame& Stack, void* const)
{
    guard(UStatusBarHandle::execSetRegenInfo);
    StatusBarSteps::SetRegenInfo(Stack, HandleWindow(this));
    unguard;
}

void UUIAPI_STATUSBARCTRL::execSetPoint(FFrame& Stack, void* const)
{
    guard(UUIAPI_STATUSBARCTRL::execSetPoint);
    // The temporary FNamedWindow lives until the end of this full statement, so the template can
    // hold it by reference and call it after the parameters are read.
    StatusBarSteps::SetPoint(Stack, FNamedWindow(Stack));
    unguard;
}

void UUIAPI_STATUSBARCTRL::execSetPointExpPercentRate(FFrame& Stack, void* const)
{
    guard(UUIAPI_STATUSBARCTRL::execSetPointExpPercentRate);
    StatusBarSteps::SetPointExpPercentRate(Stack, FNamedWindow(Stack));
    unguard;
}

void UUIAPI_STATUSBARCTRL::execSetPointPercent(FFrame& Stack, void* const)
{
    guard(UUIAPI_STATUSBARCTRL::execSetPointPercent);
    StatusBarSteps::SetPointPercent(Stack, FNamedWindow(Stack));
    unguard;
}

void UUIAPI_STATUSBARCTRL::execSetRegenInfo(FFrame& Stack, void* const)
{
    guard(UUIAPI_STATUSBARCTRL::execSetRegenInfo);
    StatusBarSteps::SetRegenInfo(Stack, FNamedWindow(Stack));
    unguard;
}
