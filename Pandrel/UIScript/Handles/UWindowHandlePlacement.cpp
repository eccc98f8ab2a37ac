// UWindowHandle natives: position, size, anchors, alpha, rotation, font colour, timers and ticks.
#include "Handles/UWindowHandle.h"

#include "Controls/NCFrameWnd.h"
#include "Window/NCWnd.h"
#include "Loader/XMLUIManager.h"
#include "WindowNatives.h"

#include <algorithm>

// These natives place, size, fade, turn and time the window behind a script handle. Those whose
// parameters fit a common pattern pass the stack, a HandleWindow and an action to a RunOn or Query
// helper, which leaves the parameter reading to that helper. The others read their parameters
// here, call FinishParams and then resolve the window, and do nothing to it when there is none.
// Script integers are turned into floats where the window's method works in floats. Plain rotation
// control works on frame windows, while the rest works on NCWnd.
IMPLEMENT_SCRIPT_NATIVE(UWindowHandle, Move)
IMPLEMENT_SCRIPT_NATIVE(UWindowHandle, MoveShake)
IMPLEMENT_SCRIPT_NATIVE(UWindowHandle, MoveTo)
IMPLEMENT_SCRIPT_NATIVE(UWindowHandle, MoveC)
IMPLEMENT_SCRIPT_NATIVE(UWindowHandle, MoveEx)
IMPLEMENT_SCRIPT_NATIVE(UWindowHandle, MoveExWithTime)
IMPLEMENT_SCRIPT_NATIVE(UWindowHandle, GetRect)
IMPLEMENT_SCRIPT_NATIVE(UWindowHandle, GetWindowSize)
IMPLEMENT_SCRIPT_NATIVE(UWindowHandle, SetWindowSize)
IMPLEMENT_SCRIPT_NATIVE(UWindowHandle, AddWindowSize)
IMPLEMENT_SCRIPT_NATIVE(UWindowHandle, SetWindowSizeRel)
IMPLEMENT_SCRIPT_NATIVE(UWindowHandle, SetWindowSizeRel43)
IMPLEMENT_SCRIPT_NATIVE(UWindowHandle, GetWindowSizeRel)
IMPLEMENT_SCRIPT_NATIVE(UWindowHandle, IsRelativeSize)
IMPLEMENT_SCRIPT_NATIVE(UWindowHandle, SetFrameSize)
IMPLEMENT_SCRIPT_NATIVE(UWindowHandle, SetResizeFrameOffset)
IMPLEMENT_SCRIPT_NATIVE(UWindowHandle, SetResizeFrameSize)
IMPLEMENT_SCRIPT_NATIVE(UWindowHandle, SetTitlePosOffset)
IMPLEMENT_SCRIPT_NATIVE(UWindowHandle, SetWindowTitle)
IMPLEMENT_SCRIPT_NATIVE(UWindowHandle, SetAnchor)
IMPLEMENT_SCRIPT_NATIVE(UWindowHandle, ClearAnchor)
IMPLEMENT_SCRIPT_NATIVE(UWindowHandle, IsAnchored)
IMPLEMENT_SCRIPT_NATIVE(UWindowHandle, SetAlpha)
IMPLEMENT_SCRIPT_NATIVE(UWindowHandle, GetAlpha)
IMPLEMENT_SCRIPT_NATIVE(UWindowHandle, EnableDynamicAlpha)
IMPLEMENT_SCRIPT_NATIVE(UWindowHandle, SetFontColor)
IMPLEMENT_SCRIPT_NATIVE(UWindowHandle, Rotate)
IMPLEMENT_SCRIPT_NATIVE(UWindowHandle, InitRotation)
IMPLEMENT_SCRIPT_NATIVE(UWindowHandle, ClearRotation)
IMPLEMENT_SCRIPT_NATIVE(UWindowHandle, SetTimer)
IMPLEMENT_SCRIPT_NATIVE(UWindowHandle, KillTimer)
IMPLEMENT_SCRIPT_NATIVE(UWindowHandle, EnableTick)
IMPLEMENT_SCRIPT_NATIVE(UWindowHandle, DisableTick)

using namespace WindowNatives;

namespace
{
// The rotation's settings when the script leaves them out.
constexpr INT DefaultRotationCapture = 1;
// Given in milliseconds, so a rotation without a duration runs for four seconds.
constexpr INT DefaultRotationDurationMs = 4000;
// A unit vector along the second component, the Y axis.
constexpr FVector DefaultRotationAxis{0.f, 1.f, 0.f};
// Stands in for both the start and the end alpha, so a rotation without alphas goes from 255 to
// 255 and does not fade.
constexpr INT DefaultRotationAlpha = 255;
constexpr INT DefaultRotationReverse = 1;
constexpr FLOAT DefaultRotationExponent = 10.f;
}

// Position and size.

void UWindowHandle::execMove(FFrame& Stack, void* const)
{
    // The reads must follow the script declaration: two integers, then the float. Swapping them
    // would hand X to Y or misread the time.
    const INT X = ReadParam<INT>(Stack);
    const INT Y = ReadParam<INT>(Stack);
    const FLOAT Time = ReadParam<FLOAT>(Stack);
    FinishParams(Stack);
    guard(UWindowHandle::execMove);
    if (NCWnd* Wnd = ResolveTargetWnd())
        Move(Wnd, Wnd->GetWindowName(), X, Y, Time);
    unguard;
}

void UWindowHandle::execMoveShake(FFrame& Stack, void* const)
{
    // The order is distance, flag, time, and the three values go to Shake unchanged.
    const INT Distance = ReadParam<INT>(Stack);
    const UBOOL bFlag = ReadParam<UBOOL>(Stack);
    const FLOAT Time = ReadParam<FLOAT>(Stack);
    FinishParams(Stack);
    guard(UWindowHandle::execMoveShake);
    if (NCWnd* Wnd = ResolveTargetWnd())
        Shake(Wnd, Distance, bFlag, Time);
    unguard;
}

void UWindowHandle::execMoveTo(FFrame& Stack, void* const)
{
    guard(UWindowHandle::execMoveTo);
    // The helper takes the stack itself, so nothing may be read from it here; a read in front of
    // the call would shift both integers.
    RunOnWindowWithInts(Stack, HandleWindow(this), MoveWindowTo);
    unguard;
}

void UWindowHandle::execMoveC(FFrame& Stack, void* const)
{
    guard(UWindowHandle::execMoveC);
    // Works like MoveTo with another action: the two integers arrive as X and Y and are widened to
    // floats for the client move.
    RunOnWindowWithInts(Stack, HandleWindow(this),
                        [](NCWnd* Wnd, INT X, INT Y) { Wnd->MoveWindowClient(AsFloat(X), AsFloat(Y)); });
    unguard;
}

void UWindowHandle::execMoveEx(FFrame& Stack, void* const)
{
    guard(UWindowHandle::execMoveEx);
    // Differs from MoveTo in its action alone, which takes the two integers as an amount to move
    // by.
    RunOnWindowWithInts(Stack, HandleWindow(this), MoveWindowBy);
    unguard;
}

void UWindowHandle::execMoveExWithTime(FFrame& Stack, void* const)
{
    // The additional float does not fit the helper for two integers, so this native reads its
    // parameters by hand.
    const INT X = ReadParam<INT>(Stack);
    const INT Y = ReadParam<INT>(Stack);
    const FLOAT Time = ReadParam<FLOAT>(Stack);
    FinishParams(Stack);
    guard(UWindowHandle::execMoveExWithTime);
    if (NCWnd* Wnd = ResolveTargetWnd())
        Wnd->MoveChildWindow(AsFloat(X), AsFloat(Y), Time);
    unguard;
}

void UWindowHandle::execGetRect(FFrame& Stack, void* const Result)
{
    FinishParams(Stack);
    guard(UWindowHandle::execGetRect);
    NCWnd* Wnd = ResolveTargetWnd();
    // Without a window the script still gets a value, a default FRect. With one, the rectangle is
    // reduced to whole numbers first.
    ReturnValue<FRect>(Result, Wnd ? TruncatedRect(Wnd) : FRect());
    unguard;
}

void UWindowHandle::execGetWindowSize(FFrame& Stack, void* const)
{
    TOutParam<INT> Width(Stack);
    TOutParam<INT> Height(Stack);
    FinishParams(Stack);
    guard(UWindowHandle::execGetWindowSize);
    // Without a window neither out parameter is assigned here, so a script should not take the
    // values for a measured size.
    if (NCWnd* Wnd = ResolveTargetWnd())
    {
        // One copy of the rectangle serves both values. The casts cut towards zero, so a width of
        // 120.9 comes back as 120, not 121.
        const NCRect Rect = Wnd->GetWindowRect();
        *Width = static_cast<INT>(Rect.Width);
        *Height = static_cast<INT>(Rect.Height);
    }
    unguard;
}

void UWindowHandle::execSetWindowSize(FFrame& Stack, void* const)
{
    guard(UWindowHandle::execSetWindowSize);
    RunOnWindowWithInts(Stack, HandleWindow(this), ResizeWindow);
    unguard;
}

void UWindowHandle::execAddWindowSize(FFrame& Stack, void* const)
{
    guard(UWindowHandle::execAddWindowSize);
    // The integers are added to the present size, unlike SetWindowSize, which passes them on as
    // the size itself.
    RunOnWindowWithInts(Stack, HandleWindow(this),
                        [](NCWnd* Wnd, INT W, INT H) { Wnd->AddWindowSize(AsFloat(W), AsFloat(H)); });
    unguard;
}

void UWindowHandle::execSetWindowSizeRel(FFrame& Stack, void* const)
{
    guard(UWindowHandle::execSetWindowSizeRel);
    // The helper reads the parameters of a relative size and passes them to ResizeRelative;
    // SetWindowSizeRel43 shares that reading and swaps the action.
    RunOnWindowWithRelativeSize(Stack, HandleWindow(this), ResizeRelative);
    unguard;
}

void UWindowHandle::execSetWindowSizeRel43(FFrame& Stack, void* const)
{
    guard(UWindowHandle::execSetWindowSizeRel43);
    RunOnWindowWithRelativeSize(Stack, HandleWindow(this), ResizeRelative43);
    unguard;
}

void UWindowHandle::execGetWindowSizeRel(FFrame& Stack, void* const)
{
    // Two float rates come first, then two integer offsets. The types differ, so the order of
    // these lines has to match the script declaration.
    TOutParam<FLOAT> WidthRate(Stack);
    TOutParam<FLOAT> HeightRate(Stack);
    TOutParam<INT> OffsetWidth(Stack);
    TOutParam<INT> OffsetHeight(Stack);
    FinishParams(Stack);
    guard(UWindowHandle::execGetWindowSizeRel);
    // The window writes straight into the script's four variables, and they are not touched here
    // when there is no window.
    if (NCWnd* Wnd = ResolveTargetWnd())
        Wnd->GetWindowSizeRel(*WidthRate, *HeightRate, *OffsetWidth, *OffsetHeight);
    unguard;
}

void UWindowHandle::execIsRelativeSize(FFrame& Stack, void* const Result)
{
    guard(UWindowHandle::execIsRelativeSize);
    // The comparison with zero turns the window's answer into a plain bool for the query helper.
    QueryWindow(Stack, HandleWindow(this), Result, [](NCWnd* Wnd) { return Wnd->IsRelativeSize() != 0; });
    unguard;
}

void UWindowHandle::execSetFrameSize(FFrame& Stack, void* const)
{
    guard(UWindowHandle::execSetFrameSize);
    RunOnWindowWithInts(Stack, HandleWindow(this), ResizeFrame);
    unguard;
}

void UWindowHandle::execSetResizeFrameOffset(FFrame& Stack, void* const)
{
    guard(UWindowHandle::execSetResizeFrameOffset);
    // The offsets stay integers here, without the float conversion that the move natives need.
    RunOnWindowWithInts(Stack, HandleWindow(this), [](NCWnd* Wnd, INT X, INT Y) { Wnd->SetResizeFrameOffset(X, Y); });
    unguard;
}

void UWindowHandle::execSetResizeFrameSize(FFrame& Stack, void* const)
{
    guard(UWindowHandle::execSetResizeFrameSize);
    RunOnWindowWithInts(Stack, HandleWindow(this), SetResizeGripSize);
    unguard;
}

void UWindowHandle::execSetTitlePosOffset(FFrame& Stack, void* const)
{
    guard(UWindowHandle::execSetTitlePosOffset);
    RunOnWindowWithInts(Stack, HandleWindow(this), [](NCWnd* Wnd, INT X, INT Y) { Wnd->SetTitlePositionOffset(X, Y); });
    unguard;
}

// A control without a decoration of its own titles the window it sits in.
void UWindowHandle::execSetWindowTitle(FFrame& Stack, void* const)
{
    guard(UWindowHandle::execSetWindowTitle);
    RunOnWindowWith<FString>(Stack, HandleWindow(this),
                          [](NCWnd* Wnd, const FString& Text)
                          {
                              // A nonzero answer means that the window took the title, which ends
                              // the search.
                              if (Wnd->SetWindowTitle(Text))
                                  return;
                              // The fallback goes up one level and no further, and the parent's
                              // own answer is ignored. The cast gives null for no parent or for
                              // one that is not an NCWnd, and the title is then dropped.
                              if (NCWnd* Parent = Cast<NCWnd>(Wnd->GetParentWnd()))
                                  Parent->SetWindowTitle(Text);
                          });
    unguard;
}

// Anchors.

void UWindowHandle::execSetAnchor(FFrame& Stack, void* const)
{
    // Three strings and two integers, in this order: the window to anchor to, the point on that
    // window, the point on this window, then the offsets.
    const FString RelativeTo = ReadParam<FString>(Stack);
    const FString RelativePoint = ReadParam<FString>(Stack);
    const FString AnchorPoint = ReadParam<FString>(Stack);
    const INT OffsetX = ReadParam<INT>(Stack);
    const INT OffsetY = ReadParam<INT>(Stack);
    FinishParams(Stack);
    guard(UWindowHandle::execSetAnchor);
    NCWnd* Wnd = ResolveTargetWnd();
    // An empty name anchors to the root window. Otherwise the name is looked up without a starting
    // window, so it is not taken relative to this handle's window.
    NCWindowBase* Target =
        RelativeTo.Len() > 0 ? XMLUIManager::GetObj()->FindControlXML(RelativeTo, nullptr, 0, 1) : RootWindow();
    Anchor(Wnd, Target, RelativePoint, AnchorPoint, OffsetX, OffsetY);
    unguard;
}

void UWindowHandle::execClearAnchor(FFrame& Stack, void* const)
{
    guard(UWindowHandle::execClearAnchor);
    RunOnWindow(Stack, HandleWindow(this), [](NCWnd* Wnd) { Wnd->ClearAnchor(); });
    unguard;
}

void UWindowHandle::execIsAnchored(FFrame& Stack, void* const Result)
{
    guard(UWindowHandle::execIsAnchored);
    QueryWindow(Stack, HandleWindow(this), Result, [](NCWnd* Wnd) { return Wnd->IsAnchored() != 0; });
    unguard;
}

// Alpha, rotation and font colour.

void UWindowHandle::execSetAlpha(FFrame& Stack, void* const)
{
    const INT Alpha = ReadParam<INT>(Stack);
    const FLOAT Time = ReadParam<FLOAT>(Stack);
    FinishParams(Stack);
    guard(UWindowHandle::execSetAlpha);
    // The clamp runs on the integer before the conversion: 300 becomes 255 and -20 becomes 0, so
    // the window is not given an alpha outside one byte.
    if (NCWnd* Wnd = ResolveTargetWnd())
        Wnd->SetAlpha(AsFloat(std::clamp(Alpha, 0, 255)), Time, 1);
    unguard;
}

void UWindowHandle::execGetAlpha(FFrame& Stack, void* const Result)
{
    guard(UWindowHandle::execGetAlpha);
    // The mask keeps the low byte, so the script sees 0 to 255; a stored 0x1FF would read as 255.
    // The result is written inside the action, which means that it is set when the action runs.
    RunOnWindow(Stack, HandleWindow(this), [Result](NCWnd* Wnd) { ReturnValue<INT>(Result, Wnd->GetAlpha() & 0xFF); });
    unguard;
}

void UWindowHandle::execEnableDynamicAlpha(FFrame& Stack, void* const)
{
    guard(UWindowHandle::execEnableDynamicAlpha);
    RunOnWindowWith<UBOOL>(Stack, HandleWindow(this),
                           [](NCWnd* Wnd, UBOOL bDynamic) { Wnd->SetDynamicAlpha(bDynamic); });
    unguard;
}

void UWindowHandle::execSetFontColor(FFrame& Stack, void* const)
{
    const FColor Color = ReadParam<FColor>(Stack);
    FinishParams(Stack);
    guard(UWindowHandle::execSetFontColor);
    if (NCWnd* Wnd = ResolveTargetWnd())
        Wnd->SetFontColor(Color);
    unguard;
}

// Only frame windows turn over; the settings pass on unchanged, the exponent widened.
void UWindowHandle::execRotate(FFrame& Stack, void* const)
{
    // The second argument of ReadParam is the value for a parameter that the script leaves out. A
    // bare Rotate() thus asks for capture 1, 4000 ms, the axis (0, 1, 0), alpha 255 to 255,
    // reverse 1 and exponent 10. The order of the seven reads is the script's order.
    const INT bUseCapture = ReadParam<INT>(Stack, DefaultRotationCapture);
    const INT DurationMs = ReadParam<INT>(Stack, DefaultRotationDurationMs);
    const FVector Axis = ReadParam<FVector>(Stack, DefaultRotationAxis);
    const INT StartAlpha = ReadParam<INT>(Stack, DefaultRotationAlpha);
    const INT EndAlpha = ReadParam<INT>(Stack, DefaultRotationAlpha);
    const INT bReverse = ReadParam<INT>(Stack, DefaultRotationReverse);
    const FLOAT Exponent = ReadParam<FLOAT>(Stack, DefaultRotationExponent);
    FinishParams(Stack);
    guard(UWindowHandle::execRotate);
    if (NCFrameWnd* Frame = ResolveTarget<NCFrameWnd>())
        Frame->Rotate(bUseCapture, DurationMs, Axis, StartAlpha, EndAlpha, bReverse, static_cast<DOUBLE>(Exponent));
    unguard;
}

void UWindowHandle::execInitRotation(FFrame& Stack, void* const)
{
    FinishParams(Stack);
    guard(UWindowHandle::execInitRotation);
    // As with Rotate, another kind of window resolves to null here and the call has no effect.
    if (NCFrameWnd* Frame = ResolveTarget<NCFrameWnd>())
        Frame->InitRotation();
    unguard;
}

void UWindowHandle::execClearRotation(FFrame& Stack, void* const)
{
    guard(UWindowHandle::execClearRotation);
    // Clearing needs no frame window, since the method is called on NCWnd; Rotate and InitRotation
    // do need one.
    RunOnWindow(Stack, HandleWindow(this), [](NCWnd* Wnd) { Wnd->ClearRotation(); });
    unguard;
}

// Timers and ticks.

void UWindowHandle::execSetTimer(FFrame& Stack, void* const)
{
    guard(UWindowHandle::execSetTimer);
    // Both integers go to StartWindowTimer in script order. KillTimer takes a single integer and
    // hands it to StopWindowTimer.
    RunOnWindowWithInts(Stack, HandleWindow(this), StartWindowTimer);
    unguard;
}

void UWindowHandle::execKillTimer(FFrame& Stack, void* const)
{
    guard(UWindowHandle::execKillTimer);
    RunOnWindowWith<INT>(Stack, HandleWindow(this), StopWindowTimer);
    unguard;
}

void UWindowHandle::execEnableTick(FFrame& Stack, void* const)
{
    guard(UWindowHandle::execEnableTick);
    // EnableTick and DisableTick are separate calls on the window, so no parameter is read beyond
    // closing the list.
    RunOnWindow(Stack, HandleWindow(this), [](NCWnd* Wnd) { Wnd->EnableTick(); });
    unguard;
}

void UWindowHandle::execDisableTick(FFrame& Stack, void* const)
{
    guard(UWindowHandle::execDisableTick);
    RunOnWindow(Stack, HandleWindow(this), [](NCWnd* Wnd) { Wnd->DisableTick(); });
    unguard;
}
