// The steps that the window handle's natives and the window API's natives share.
#pragma once

#include "Core.h"
#include "Binding/ScriptNative.h"
#include "Binding/ScriptStructsClientData.h"
#include "Handles/UWindowHandle.h"

class NCWindowBase;
class NCWnd;

namespace WindowNatives
{
// Script integers as window coordinates and sizes.
inline FLOAT AsFloat(INT Value)
{
    return static_cast<FLOAT>(Value);
}

// The window a native acts on, found after its parameters are read. A handle native's window is
// the handle's (UWindowHandle::ResolveTargetWnd).
inline auto HandleWindow(UWindowHandle* Handle)
{
    return [Handle]() { return Handle->ResolveTargetWnd(); };
}

// A window API native's window: the one its first parameter names, looked up on every call.
class FNamedWindow
{
public:
    // Reads the name, the native's first parameter.
    explicit FNamedWindow(FFrame& Stack) : Name(ReadParam<FString>(Stack)) {}
    NCWnd* operator()() const;
    const FString& GetName() const { return Name; }

private:
    FString Name;
};

// A native without further parameters that runs Action on its window, when there is one.
template <typename TFind, typename TAction>
void RunOnWindow(FFrame& Stack, const TFind& Find, TAction Action)
{
    FinishParams(Stack);
    if (NCWnd* Wnd = Find())
        Action(Wnd);
}

// A native with one parameter of type T that it gives to Action with its window.
template <typename T, typename TFind, typename TAction>
void RunOnWindowWith(FFrame& Stack, const TFind& Find, TAction Action)
{
    const T Value = ReadParam<T>(Stack);
    FinishParams(Stack);
    if (NCWnd* Wnd = Find())
        Action(Wnd, Value);
}

// A native with two int parameters that it gives to Action with its window.
template <typename TFind, typename TAction>
void RunOnWindowWithInts(FFrame& Stack, const TFind& Find, TAction Action)
{
    const INT First = ReadParam<INT>(Stack);
    const INT Second = ReadParam<INT>(Stack);
    FinishParams(Stack);
    if (NCWnd* Wnd = Find())
        Action(Wnd, First, Second);
}

// A native with the four values of a relative size (float width rate, float height rate, int
// offset width, int offset height) that it gives to Action with its window.
template <typename TFind, typename TAction>
void RunOnWindowWithRelativeSize(FFrame& Stack, const TFind& Find, TAction Action)
{
    const FLOAT WidthRate = ReadParam<FLOAT>(Stack);
    const FLOAT HeightRate = ReadParam<FLOAT>(Stack);
    const INT OffsetWidth = ReadParam<INT>(Stack);
    const INT OffsetHeight = ReadParam<INT>(Stack);
    FinishParams(Stack);
    if (NCWnd* Wnd = Find())
        Action(Wnd, WidthRate, HeightRate, OffsetWidth, OffsetHeight);
}

// A bool query without further parameters: false for a missing window.
template <typename TFind, typename TQuery>
void QueryWindow(FFrame& Stack, const TFind& Find, void* const Result, TQuery Query)
{
    FinishParams(Stack);
    NCWnd* Wnd = Find();
    ReturnBool(Result, Wnd && Query(Wnd));
}

// A native without further parameters that runs Action on its window when that is a TWnd.
template <typename TWnd, typename TFind, typename TAction>
void RunOnControl(FFrame& Stack, const TFind& Find, TAction Action)
{
    FinishParams(Stack);
    if (TWnd* Control = Cast<TWnd>(Find()))
        Action(Control);
}

// A native with one parameter of type T that it gives to Action with its window, when that is a
// TWnd.
template <typename TWnd, typename T, typename TFind, typename TAction>
void RunOnControlWith(FFrame& Stack, const TFind& Find, TAction Action)
{
    const T Value = ReadParam<T>(Stack);
    FinishParams(Stack);
    if (TWnd* Control = Cast<TWnd>(Find()))
        Action(Control, Value);
}

// A query of a TWnd without further parameters whose answer of type T is written only when the
// window is one.
template <typename TWnd, typename T, typename TFind, typename TQuery>
void QueryControl(FFrame& Stack, const TFind& Find, void* const Result, TQuery Query)
{
    FinishParams(Stack);
    if (TWnd* Control = Cast<TWnd>(Find()))
        ReturnValue<T>(Result, Query(Control));
}

// Steps that a handle native and the window API native of the same name both take.
void MoveWindowTo(NCWnd* Window, INT X, INT Y);
void MoveWindowBy(NCWnd* Window, INT X, INT Y);
void ResizeWindow(NCWnd* Window, INT Width, INT Height);
void ResizeFrame(NCWnd* Window, INT Width, INT Height);
void ResizeRelative(NCWnd* Window, FLOAT WidthRate, FLOAT HeightRate, INT OffsetWidth, INT OffsetHeight);
void ResizeRelative43(NCWnd* Window, FLOAT WidthRate, FLOAT HeightRate, INT OffsetWidth, INT OffsetHeight);
void SetTooltipText(NCWnd* Window, const FString& Text);
void SetTooltipType(NCWnd* Window, const FString& Type);
// A console timer owned by the window (never merged with one of the same id), and the kill of
// the first live one of the id.
void StartWindowTimer(NCWnd* Window, INT ID, INT IntervalMs);
void StopWindowTimer(NCWnd* Window, INT ID);

// The window's rectangle with each member truncated toward zero.
FRect TruncatedRect(NCWnd* Window);
// A move by (X, Y) over the time; an anchored window is reported under ReportedName and moves
// all the same.
void Move(NCWnd* Window, const FString& ReportedName, INT X, INT Y, FLOAT Time);
// A shake, reported like Move under the window's own name.
void Shake(NCWnd* Window, INT Distance, UBOOL bFlag, FLOAT Time);
// The resize grip keeps its position and takes the size; nothing without a grip.
void SetResizeGripSize(NCWnd* Window, INT Width, INT Height);
// Anchors the window's AnchorPoint to the target's RelativePoint (point names "TopLeft" ..
// "BottomRight", anything else 0); nothing without a window or a target.
void Anchor(NCWindowBase* Window, NCWindowBase* Target, const FString& RelativePoint, const FString& AnchorPoint,
            INT OffsetX, INT OffsetY);
// The root window "Console", the target of an anchor to no name; null before the console exists.
NCWindowBase* RootWindow();
}
