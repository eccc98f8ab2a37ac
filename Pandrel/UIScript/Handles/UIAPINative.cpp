// UUIAPI_WINDOW natives and the registration of the control API classes.
#include "Handles/UUIAPI_WINDOW.h"

#include "Controls/NCCheckBox.h"
#include "Controls/NCFrameWnd.h"
#include "Flash/GFxFlashWnd.h"
#include "Flash/GFxUIManager.h"
#include "Window/NCIcon.h"
#include "Window/NCWnd.h"
#include "Loader/XMLUIManager.h"
#include "WindowNatives.h"

// Registers the control API classes and gives script its general window functions, which address a
// window by name instead of by handle. Every native takes the name first and looks the window up
// anew, so no pointer is kept from one call to the next. Simple natives pass an FNamedWindow and a
// step to the RunOnWindow family or to QueryWindow. Those with several parameters of mixed types
// read them one by one, call FinishParams and only then search for the window.
IMPLEMENT_SCRIPT_CLASS(UUIAPI_WINDOW)
IMPLEMENT_SCRIPT_CLASS(UUIAPI_BUTTON)
IMPLEMENT_SCRIPT_CLASS(UUIAPI_CHECKBOX)
IMPLEMENT_SCRIPT_CLASS(UUIAPI_EFFECTBUTTON)
IMPLEMENT_SCRIPT_CLASS(UUIAPI_INVENWEIGHT)
IMPLEMENT_SCRIPT_CLASS(UUIAPI_MULTISELLITEMINFO)
IMPLEMENT_SCRIPT_CLASS(UUIAPI_MULTISELLNEEDEDITEM)
IMPLEMENT_SCRIPT_CLASS(UUIAPI_SHORTCUTITEMWINDOW)

IMPLEMENT_SCRIPT_NATIVE(UUIAPI_WINDOW, ShowWindow)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_WINDOW, HideWindow)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_WINDOW, IsShowWindow)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_WINDOW, BringToFront)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_WINDOW, SetFocus)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_WINDOW, IsFocused)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_WINDOW, EnableWindow)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_WINDOW, DisableWindow)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_WINDOW, IsEnableWindow)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_WINDOW, SetAlwaysOnTop)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_WINDOW, Clear)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_WINDOW, Iconize)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_WINDOW, IsMinimizedWindow)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_WINDOW, NotifyAlarm)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_WINDOW, Move)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_WINDOW, MoveShake)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_WINDOW, MoveTo)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_WINDOW, MoveEx)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_WINDOW, GetRect)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_WINDOW, SetWindowSize)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_WINDOW, SetWindowSizeRel)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_WINDOW, SetWindowSizeRel43)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_WINDOW, SetFrameSize)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_WINDOW, SetResizeFrameSize)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_WINDOW, SetAnchor)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_WINDOW, ClearAnchor)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_WINDOW, SetAlpha)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_WINDOW, SetTooltipText)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_WINDOW, SetTooltipType)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_WINDOW, GetTooltipText)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_WINDOW, SetWindowTitle)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_WINDOW, SetWindowTitleByText)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_WINDOW, SetTabOrder)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_WINDOW, GetSelectedRadioButtonName)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_WINDOW, SetUITimer)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_WINDOW, KillUITimer)

using namespace WindowNatives;

namespace
{
// The one lookup by name for natives that read their parameters themselves. The result can be
// null, which callers have to expect.
NCWnd* FindWindow(const FString& Name)
{
    return XMLUIManager::GetObj()->GetWindowPtr(Name);
}

// A native with the window's name alone: its window, null when there is none.
NCWnd* ReadNameAndFindWindow(FFrame& Stack)
{
    // Building Find only reads the name; the search happens in the call at the end, after the
    // parameters are finished.
    const FNamedWindow Find(Stack);
    FinishParams(Stack);
    return Find();
}

// The window of the name, else the Flash window of that name.
NCWindowBase* FindWindowOrFlashWindow(const FString& Name, UBOOL bFlash)
{
    // bFlash picks the one place that is searched. There is no fallback from one to the other in
    // here; execSetTabOrder makes that choice.
    if (!bFlash)
        return FindWindow(Name);
    return GFxUIManager::GetObj()->GetFlashWndFromName(Name);
}
}

void UUIAPI_WINDOW::execShowWindow(FFrame& Stack, void* const)
{
    guard(UUIAPI_WINDOW::execShowWindow);
    // The FNamedWindow is built as an argument, so the name is off the stack before RunOnWindow
    // begins its own work. The other natives of this shape rely on the same order.
    RunOnWindow(Stack, FNamedWindow(Stack), [](NCWnd* Wnd) { Wnd->ShowWindow(); });
    unguard;
}

void UUIAPI_WINDOW::execHideWindow(FFrame& Stack, void* const)
{
    guard(UUIAPI_WINDOW::execHideWindow);
    RunOnWindow(Stack, FNamedWindow(Stack), [](NCWnd* Wnd) { Wnd->HideWindow(); });
    unguard;
}

void UUIAPI_WINDOW::execIsShowWindow(FFrame& Stack, void* const Result)
{
    guard(UUIAPI_WINDOW::execIsShowWindow);
    // Here the step itself captures Result and writes the answer, unlike execIsEnableWindow, where
    // QueryWindow is given Result and the step only returns a value.
    RunOnWindow(Stack, FNamedWindow(Stack), [Result](NCWnd* Wnd) { ReturnBool(Result, Wnd->IsShowWindow(0)); });
    unguard;
}

void UUIAPI_WINDOW::execBringToFront(FFrame& Stack, void* const)
{
    guard(UUIAPI_WINDOW::execBringToFront);
    RunOnWindow(Stack, FNamedWindow(Stack), [](NCWnd* Wnd) { Wnd->BringToFront(); });
    unguard;
}

void UUIAPI_WINDOW::execSetFocus(FFrame& Stack, void* const)
{
    guard(UUIAPI_WINDOW::execSetFocus);
    RunOnWindow(Stack, FNamedWindow(Stack), [](NCWnd* Wnd) { Wnd->SetFocus(); });
    unguard;
}

void UUIAPI_WINDOW::execIsFocused(FFrame& Stack, void* const Result)
{
    guard(UUIAPI_WINDOW::execIsFocused);
    RunOnWindow(Stack, FNamedWindow(Stack), [Result](NCWnd* Wnd) { ReturnBool(Result, Wnd->IsFocused()); });
    unguard;
}

void UUIAPI_WINDOW::execEnableWindow(FFrame& Stack, void* const)
{
    guard(UUIAPI_WINDOW::execEnableWindow);
    // Enabling and disabling share SetEnable and differ only in the 1 or 0 passed, so a change to
    // one usually concerns execDisableWindow too.
    RunOnWindow(Stack, FNamedWindow(Stack), [](NCWnd* Wnd) { Wnd->SetEnable(1); });
    unguard;
}

void UUIAPI_WINDOW::execDisableWindow(FFrame& Stack, void* const)
{
    guard(UUIAPI_WINDOW::execDisableWindow);
    RunOnWindow(Stack, FNamedWindow(Stack), [](NCWnd* Wnd) { Wnd->SetEnable(0); });
    unguard;
}

void UUIAPI_WINDOW::execIsEnableWindow(FFrame& Stack, void* const Result)
{
    guard(UUIAPI_WINDOW::execIsEnableWindow);
    // The comparison makes a plain bool of the window's flag for QueryWindow to return.
    QueryWindow(Stack, FNamedWindow(Stack), Result, [](NCWnd* Wnd) { return Wnd->IsEnabled() != 0; });
    unguard;
}

void UUIAPI_WINDOW::execSetAlwaysOnTop(FFrame& Stack, void* const)
{
    guard(UUIAPI_WINDOW::execSetAlwaysOnTop);
    RunOnWindowWith<UBOOL>(Stack, FNamedWindow(Stack),
                                [](NCWnd* Wnd, UBOOL bOnTop)
                                {
                                    // Both directions work on the same style flag, so a call with
                                    // false takes back an earlier call with true.
                                    if (bOnTop)
                                        Wnd->AddWindowStyle(NCWS_AlwaysOnTop);
                                    else
                                        Wnd->RemoveWindowStyle(NCWS_AlwaysOnTop);
                                });
    unguard;
}

void UUIAPI_WINDOW::execClear(FFrame& Stack, void* const)
{
    guard(UUIAPI_WINDOW::execClear);
    RunOnWindow(Stack, FNamedWindow(Stack), [](NCWnd* Wnd) { Wnd->Clear(); });
    unguard;
}

void UUIAPI_WINDOW::execIconize(FFrame& Stack, void* const)
{
    // The reads follow the order of the script parameters: name, texture, string id. All are taken
    // before the window is looked up, so a missing window still leaves the script stack at the
    // right place.
    const FString Name = ReadParam<FString>(Stack);
    const FString Texture = ReadParam<FString>(Stack);
    const INT StringID = ReadParam<INT>(Stack);
    FinishParams(Stack);
    guard(UUIAPI_WINDOW::execIconize);
    NCWnd* Wnd = FindWindow(Name);
    // Covers both a missing window and a window that has no icon; in either case nothing happens.
    if (NCIcon* Icon = Wnd ? Wnd->GetIcon() : nullptr)
        Icon->SetIconEnable(Texture, StringID);
    unguard;
}

void UUIAPI_WINDOW::execIsMinimizedWindow(FFrame& Stack, void* const Result)
{
    guard(UUIAPI_WINDOW::execIsMinimizedWindow);
    QueryWindow(Stack, FNamedWindow(Stack), Result,
                [](NCWnd* Wnd)
                {
                    // A window counts as minimized while its icon is showing. One without an icon
                    // therefore answers false, whatever its own state.
                    NCIcon* Icon = Wnd->GetIcon();
                    return Icon && Icon->IsShowWindow(0);
                });
    unguard;
}

void UUIAPI_WINDOW::execNotifyAlarm(FFrame& Stack, void* const)
{
    guard(UUIAPI_WINDOW::execNotifyAlarm);
    RunOnWindow(Stack, FNamedWindow(Stack),
                     [](NCWnd* Wnd)
                     {
                         // The alarm belongs to the icon and not to the window, so a window
                         // without one ignores the call.
                         if (NCIcon* Icon = Wnd->GetIcon())
                             Icon->NotifyAlarm();
                     });
    unguard;
}

void UUIAPI_WINDOW::execMove(FFrame& Stack, void* const)
{
    const FString Name = ReadParam<FString>(Stack);
    const INT X = ReadParam<INT>(Stack);
    const INT Y = ReadParam<INT>(Stack);
    const FLOAT Time = ReadParam<FLOAT>(Stack);
    FinishParams(Stack);
    guard(UUIAPI_WINDOW::execMove);
    // Name goes to Move together with the window, so it has to stay alive until here although the
    // lookup is done.
    if (NCWnd* Wnd = FindWindow(Name))
        Move(Wnd, Name, X, Y, Time);
    unguard;
}

void UUIAPI_WINDOW::execMoveShake(FFrame& Stack, void* const)
{
    // Read in the order name, distance, flag, time. A swapped pair would shift each later read to
    // the wrong parameter, and the types would not reveal it at compile time.
    const FString Name = ReadParam<FString>(Stack);
    const INT Distance = ReadParam<INT>(Stack);
    const UBOOL bFlag = ReadParam<UBOOL>(Stack);
    const FLOAT Time = ReadParam<FLOAT>(Stack);
    FinishParams(Stack);
    guard(UUIAPI_WINDOW::execMoveShake);
    if (NCWnd* Wnd = FindWindow(Name))
        Shake(Wnd, Distance, bFlag, Time);
    unguard;
}

void UUIAPI_WINDOW::execMoveTo(FFrame& Stack, void* const)
{
    guard(UUIAPI_WINDOW::execMoveTo);
    // The integers after the name are read by RunOnWindowWithInts and handed to MoveWindowTo, so
    // this native holds no reads of its own.
    RunOnWindowWithInts(Stack, FNamedWindow(Stack), MoveWindowTo);
    unguard;
}

void UUIAPI_WINDOW::execMoveEx(FFrame& Stack, void* const)
{
    guard(UUIAPI_WINDOW::execMoveEx);
    // Differs from execMoveTo only in the step it passes; the parameters are read in the same way.
    RunOnWindowWithInts(Stack, FNamedWindow(Stack), MoveWindowBy);
    unguard;
}

void UUIAPI_WINDOW::execGetRect(FFrame& Stack, void* const Result)
{
    guard(UUIAPI_WINDOW::execGetRect);
    NCWnd* Wnd = ReadNameAndFindWindow(Stack);
    // Script gets a rectangle in either case: a default-built one stands for a missing window, so
    // it cannot tell the two apart by the call alone.
    ReturnValue<FRect>(Result, Wnd ? TruncatedRect(Wnd) : FRect());
    unguard;
}

void UUIAPI_WINDOW::execSetWindowSize(FFrame& Stack, void* const)
{
    guard(UUIAPI_WINDOW::execSetWindowSize);
    RunOnWindowWithInts(Stack, FNamedWindow(Stack), ResizeWindow);
    unguard;
}

void UUIAPI_WINDOW::execSetWindowSizeRel(FFrame& Stack, void* const)
{
    guard(UUIAPI_WINDOW::execSetWindowSizeRel);
    // Shares its parameter reading with execSetWindowSizeRel43; only the resize step differs, so a
    // change to the parameters must fit both.
    RunOnWindowWithRelativeSize(Stack, FNamedWindow(Stack), ResizeRelative);
    unguard;
}

void UUIAPI_WINDOW::execSetWindowSizeRel43(FFrame& Stack, void* const)
{
    guard(UUIAPI_WINDOW::execSetWindowSizeRel43);
    RunOnWindowWithRelativeSize(Stack, FNamedWindow(Stack), ResizeRelative43);
    unguard;
}

void UUIAPI_WINDOW::execSetFrameSize(FFrame& Stack, void* const)
{
    guard(UUIAPI_WINDOW::execSetFrameSize);
    // Works like execSetWindowSize but passes ResizeFrame as its step, while
    // execSetResizeFrameSize passes SetResizeGripSize.
    RunOnWindowWithInts(Stack, FNamedWindow(Stack), ResizeFrame);
    unguard;
}

void UUIAPI_WINDOW::execSetResizeFrameSize(FFrame& Stack, void* const)
{
    guard(UUIAPI_WINDOW::execSetResizeFrameSize);
    RunOnWindowWithInts(Stack, FNamedWindow(Stack), SetResizeGripSize);
    unguard;
}

void UUIAPI_WINDOW::execSetAnchor(FFrame& Stack, void* const)
{
    // Six parameters in script order: the window, what it is anchored to, the point on that
    // target, the window's own anchor point, then the two offsets. The four strings have the same
    // type, so only their order keeps them apart.
    const FString Name = ReadParam<FString>(Stack);
    const FString RelativeTo = ReadParam<FString>(Stack);
    const FString RelativePoint = ReadParam<FString>(Stack);
    const FString AnchorPoint = ReadParam<FString>(Stack);
    const INT OffsetX = ReadParam<INT>(Stack);
    const INT OffsetY = ReadParam<INT>(Stack);
    FinishParams(Stack);
    guard(UUIAPI_WINDOW::execSetAnchor);
    NCWnd* Wnd = FindWindow(Name);
    // An empty RelativeTo stands for the root window. A name that is given but not found does not
    // fall back to the root.
    NCWindowBase* Target = RelativeTo.Len() > 0 ? FindWindow(RelativeTo) : RootWindow();
    // Both pointers are handed over as found, null included.
    Anchor(Wnd, Target, RelativePoint, AnchorPoint, OffsetX, OffsetY);
    unguard;
}

void UUIAPI_WINDOW::execClearAnchor(FFrame& Stack, void* const)
{
    guard(UUIAPI_WINDOW::execClearAnchor);
    RunOnWindow(Stack, FNamedWindow(Stack), [](NCWnd* Wnd) { Wnd->ClearAnchor(); });
    unguard;
}

void UUIAPI_WINDOW::execSetAlpha(FFrame& Stack, void* const)
{
    const FString Name = ReadParam<FString>(Stack);
    const INT Alpha = ReadParam<INT>(Stack);
    const FLOAT Time = ReadParam<FLOAT>(Stack);
    FinishParams(Stack);
    guard(UUIAPI_WINDOW::execSetAlpha);
    // The time is passed on as read, while the integer alpha goes through AsFloat first, as
    // SetAlpha takes it in that form.
    if (NCWnd* Wnd = FindWindow(Name))
        Wnd->SetAlpha(AsFloat(Alpha), Time, 1);
    unguard;
}

void UUIAPI_WINDOW::execSetTooltipText(FFrame& Stack, void* const)
{
    guard(UUIAPI_WINDOW::execSetTooltipText);
    // The step is a function from WindowNatives with the same name as the script function, not a
    // method of this class.
    RunOnWindowWith<FString>(Stack, FNamedWindow(Stack), SetTooltipText);
    unguard;
}

void UUIAPI_WINDOW::execSetTooltipType(FFrame& Stack, void* const)
{
    guard(UUIAPI_WINDOW::execSetTooltipType);
    RunOnWindowWith<FString>(Stack, FNamedWindow(Stack), SetTooltipType);
    unguard;
}

void UUIAPI_WINDOW::execGetTooltipText(FFrame& Stack, void* const Result)
{
    guard(UUIAPI_WINDOW::execGetTooltipText);
    NCWnd* Wnd = ReadNameAndFindWindow(Stack);
    // A missing window answers with an empty string, which is also what a window without a tooltip
    // text would look like to script.
    ReturnValue<FString>(Result, Wnd ? Wnd->GetTooltipText() : FString());
    unguard;
}

void UUIAPI_WINDOW::execSetWindowTitle(FFrame& Stack, void* const)
{
    guard(UUIAPI_WINDOW::execSetWindowTitle);
    // The INT parameter selects the SetWindowTitle overload that takes a string id;
    // execSetWindowTitleByText selects the one that takes the text itself.
    RunOnWindowWith<INT>(Stack, FNamedWindow(Stack), [](NCWnd* Wnd, INT StringID) { Wnd->SetWindowTitle(StringID); });
    unguard;
}

void UUIAPI_WINDOW::execSetWindowTitleByText(FFrame& Stack, void* const)
{
    guard(UUIAPI_WINDOW::execSetWindowTitleByText);
    RunOnWindowWith<FString>(Stack, FNamedWindow(Stack),
                             [](NCWnd* Wnd, const FString& Text) { Wnd->SetWindowTitle(Text); });
    unguard;
}

// The second name becomes the window's next tab stop and the third its previous one.
void UUIAPI_WINDOW::execSetTabOrder(FFrame& Stack, void* const)
{
    const FString Name = ReadParam<FString>(Stack);
    const FString NextName = ReadParam<FString>(Stack);
    const FString PreviousName = ReadParam<FString>(Stack);
    FinishParams(Stack);
    guard(UUIAPI_WINDOW::execSetTabOrder);
    NCWindowBase* Window = FindWindow(Name);
    // Where the window was found decides where its neighbours are sought. If it is a normal
    // window, NextName and PreviousName are looked up among normal windows only; if it had to be
    // sought among Flash windows, so are they.
    const UBOOL bFlash = Window == nullptr;
    if (bFlash)
        Window = FindWindowOrFlashWindow(Name, 1);
    // Reached with null only when neither manager knows the name; the neighbours are then not
    // looked up at all.
    if (!Window)
        return;
    // A neighbour that is not found in the chosen place is passed as null, so one bad name does
    // not stop the other link from being set.
    Window->SetTabOrder(FindWindowOrFlashWindow(NextName, bFlash), FindWindowOrFlashWindow(PreviousName, bFlash));
    unguard;
}

void UUIAPI_WINDOW::execGetSelectedRadioButtonName(FFrame& Stack, void* const Result)
{
    const FString Name = ReadParam<FString>(Stack);
    const INT GroupID = ReadParam<INT>(Stack);
    FinishParams(Stack);
    guard(UUIAPI_WINDOW::execGetSelectedRadioButtonName);
    // Written first so that script has a valid empty string on every path below: no window, a
    // window that is no frame, or a group with nothing selected.
    ReturnValue<FString>(Result, FString());
    NCFrameWnd* Frame = Cast<NCFrameWnd>(FindWindow(Name));
    // Radio buttons are asked for by group through the frame that holds them, so the name given
    // must be that of the frame and not of a button.
    if (NCRadioButton* Radio = Frame ? Frame->GetSelectedRadioButton(GroupID) : nullptr)
        ReturnValue<FString>(Result, Radio->GetWindowName());
    unguard;
}

void UUIAPI_WINDOW::execSetUITimer(FFrame& Stack, void* const)
{
    guard(UUIAPI_WINDOW::execSetUITimer);
    // Starting takes its values as integers after the name; execKillUITimer takes a single integer
    // and passes StopWindowTimer.
    RunOnWindowWithInts(Stack, FNamedWindow(Stack), StartWindowTimer);
    unguard;
}

void UUIAPI_WINDOW::execKillUITimer(FFrame& Stack, void* const)
{
    guard(UUIAPI_WINDOW::execKillUITimer);
    RunOnWindowWith<INT>(Stack, FNamedWindow(Stack), StopWindowTimer);
    unguard;
}
