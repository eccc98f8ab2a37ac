// UWindowHandle natives: the window tree, tooltips, script objects, frame and scroll windows.
#include "Handles/UWindowHandle.h"

#include "Binding/UIScript.h"
#include "Controls/NCFrameWnd.h"
#include "Controls/NCScrollWnd.h"
#include "Controls/NCSliderBar.h"
#include "ItemWindows/NCShortcutItemWnd.h"
#include "Window/NCEditorInfo.h"
#include "Window/NCVirtualWndMain.h"
#include "Window/NCWnd.h"
#include "Window/NWndUtil.h"
#include "Window/TooltipInfo.h"
#include "Binding/ScriptStructsControl.h"
#include "Loader/XMLUIManager.h"
#include "Console/NConsoleWnd.h"
#include "Tools/NCTrackerManager.h"
#include "Tools/NUIEditorTaskManager.h"
#include "WindowNatives.h"

// These natives walk and change the tree of windows, edit tooltip content, reach script objects
// and drive frame and scroll windows. Windows go back to the script as their script handles, and a
// handle that comes in as a parameter is turned into its bound window. Changes to parent, children
// and order are also entered in the editor's task list when the program runs as the UI editor.
// Tooltip natives go through one function that skips windows without a tooltip record. Natives for
// frame and scroll windows resolve the handle to that type and do nothing for another kind.
IMPLEMENT_SCRIPT_NATIVE(UWindowHandle, GetWindowName)
IMPLEMENT_SCRIPT_NATIVE(UWindowHandle, GetParentWindowName)
IMPLEMENT_SCRIPT_NATIVE(UWindowHandle, GetParentWindowHandle)
IMPLEMENT_SCRIPT_NATIVE(UWindowHandle, GetTopFrameWnd)
IMPLEMENT_SCRIPT_NATIVE(UWindowHandle, GetChildWindow)
IMPLEMENT_SCRIPT_NATIVE(UWindowHandle, GetChildWindowList)
IMPLEMENT_SCRIPT_NATIVE(UWindowHandle, IsChildOf)
IMPLEMENT_SCRIPT_NATIVE(UWindowHandle, ChangeParentWindow)
IMPLEMENT_SCRIPT_NATIVE(UWindowHandle, AddChildWnd)
IMPLEMENT_SCRIPT_NATIVE(UWindowHandle, DeleteChildWnd)
IMPLEMENT_SCRIPT_NATIVE(UWindowHandle, ChangeControlOrder)
IMPLEMENT_SCRIPT_NATIVE(UWindowHandle, GetClassName)
IMPLEMENT_SCRIPT_NATIVE(UWindowHandle, GetControlType)
IMPLEMENT_SCRIPT_NATIVE(UWindowHandle, IsControlContainer)
IMPLEMENT_SCRIPT_NATIVE(UWindowHandle, SetTooltipText)
IMPLEMENT_SCRIPT_NATIVE(UWindowHandle, GetTooltipText)
IMPLEMENT_SCRIPT_NATIVE(UWindowHandle, SetTooltipType)
IMPLEMENT_SCRIPT_NATIVE(UWindowHandle, ClearTooltip)
IMPLEMENT_SCRIPT_NATIVE(UWindowHandle, SetTooltipCalculateSize)
IMPLEMENT_SCRIPT_NATIVE(UWindowHandle, SetTooltipCustomType)
IMPLEMENT_SCRIPT_NATIVE(UWindowHandle, GetTooltipCustomType)
IMPLEMENT_SCRIPT_NATIVE(UWindowHandle, InsertTooltipDrawItem)
IMPLEMENT_SCRIPT_NATIVE(UWindowHandle, ClearAllChildShortcutItemTooltip)
IMPLEMENT_SCRIPT_NATIVE(UWindowHandle, GetScript)
IMPLEMENT_SCRIPT_NATIVE(UWindowHandle, GetScriptName)
IMPLEMENT_SCRIPT_NATIVE(UWindowHandle, SetScript)
IMPLEMENT_SCRIPT_NATIVE(UWindowHandle, SetBackTexture)
IMPLEMENT_SCRIPT_NATIVE(UWindowHandle, SetDragOverTexture)
IMPLEMENT_SCRIPT_NATIVE(UWindowHandle, SetShowAndHideAnimType)
IMPLEMENT_SCRIPT_NATIVE(UWindowHandle, GetScrollHeight)
IMPLEMENT_SCRIPT_NATIVE(UWindowHandle, SetScrollHeight)
IMPLEMENT_SCRIPT_NATIVE(UWindowHandle, SetScrollPosition)
IMPLEMENT_SCRIPT_NATIVE(UWindowHandle, SetScrollUnit)
IMPLEMENT_SCRIPT_NATIVE(UWindowHandle, SetScrollBarPosition)

using namespace WindowNatives;

namespace
{
// Turns a window of the tree into what a script can hold. A null window, or one that is not an
// NCWnd, gives null, so callers can pass a parent or child without testing it first.
UWindowHandle* HandleOf(NCWindowBase* Window)
{
    NCWnd* Wnd = Cast<NCWnd>(Window);
    return Wnd ? Wnd->GetScriptHandle() : nullptr;
}

// A handle given as a parameter counts through its bound window only; it is never looked up.
NCWnd* BoundWindowOf(UObject* Object)
{
    // Null comes out for a null object, for an object that is no window handle and for a handle
    // without a bound window; callers cannot tell these apart.
    const UWindowHandle* Handle = Cast<UWindowHandle>(Object);
    return Handle ? Handle->GetTargetWnd() : nullptr;
}

// The value's text is the new parent's path name of a parent change, its number the order kind.
void RecordEditorTask(INT Type, NCWnd* Window, const FString& Text, INT Number = 0)
{
    // Outside the editor this returns before the task manager is touched, so callers need no test
    // of their own.
    if (!GQvIsUIEditor)
        return;
    NUIEditorPropertyValue Value;
    Value.Number = Number;
    Value.Text = Text;
    NUIEditorTaskManager::GetObj()->AddTask(Type, Window, FString(), Value);
}

// A frame window native with one string parameter.
template <typename TAction>
void RunOnFrameWithString(UWindowHandle* Handle, FFrame& Stack, TAction Action)
{
    // Reads the string and closes the list before the frame is resolved, so the parameter is
    // consumed even when the window is no frame window. The caller supplies the guard and must
    // leave the stack unread.
    const FString Text = ReadParam<FString>(Stack);
    FinishParams(Stack);
    if (NCFrameWnd* Frame = Handle->ResolveTarget<NCFrameWnd>())
        Action(Frame, Text);
}
}

// The window tree.

void UWindowHandle::execGetWindowName(FFrame& Stack, void* const Result)
{
    guard(UWindowHandle::execGetWindowName);
    // The action captures the result pointer by value and writes the name through it.
    RunOnWindow(Stack, HandleWindow(this),
                [Result](NCWnd* Wnd) { ReturnValue<FString>(Result, Wnd->GetWindowName()); });
    unguard;
}

void UWindowHandle::execGetParentWindowName(FFrame& Stack, void* const Result)
{
    FinishParams(Stack);
    guard(UWindowHandle::execGetParentWindowName);
    NCWnd* Wnd = ResolveTargetWnd();
    // The parent is held as NCWindowBase, since a name is all that is needed; it does not have to
    // be an NCWnd. No window and no parent both give an empty string.
    NCWindowBase* Parent = Wnd ? Wnd->GetParentWnd() : nullptr;
    ReturnValue<FString>(Result, Parent ? Parent->GetWindowName() : FString());
    unguard;
}

void UWindowHandle::execGetParentWindowHandle(FFrame& Stack, void* const Result)
{
    FinishParams(Stack);
    guard(UWindowHandle::execGetParentWindowHandle);
    NCWnd* Wnd = ResolveTargetWnd();
    if (!Wnd)
        return;
    // The message is for a window without a parent, and it names the child because there is no
    // parent to name. A parent that is not an NCWnd prints nothing and gives a null handle through
    // HandleOf.
    if (NCWindowBase* Parent = Wnd->GetParentWnd())
        ReturnValue<UWindowHandle*>(Result, HandleOf(Parent));
    else
        XMLUIManager::GetObj()->PrintErrorMsg(TEXT("Failed to find window handle(%s)"), *Wnd->GetWindowName());
    unguard;
}

void UWindowHandle::execGetTopFrameWnd(FFrame& Stack, void* const Result)
{
    FinishParams(Stack);
    guard(UWindowHandle::execGetTopFrameWnd);
    NCWnd* Wnd = ResolveTargetWnd();
    // The frame found goes through HandleOf, so finding none gives null just as an unresolved
    // handle does.
    ReturnValue<UWindowHandle*>(Result, Wnd ? HandleOf(NWndUtil::GetTopFrameWnd(Wnd, 0)) : nullptr);
    unguard;
}

void UWindowHandle::execGetChildWindow(FFrame& Stack, void* const Result)
{
    guard(UWindowHandle::execGetChildWindow);
    RunOnWindowWith<FString>(Stack, HandleWindow(this),
                          [Result](NCWnd* Wnd, const FString& Name)
                          {
                              // Looks through the direct children and does not descend. The first
                              // match in list order wins, so with two children of the same name
                              // the later one cannot be reached this way.
                              for (NCChildNode* Node = Wnd->GetChildHead(); Node; Node = Node->Next)
                              {
                                  UWindowHandle* Handle = HandleOf(Node->Handle->Window);
                                  // A child without a script handle is passed over even when its
                                  // name matches, and the search goes on to the next one.
                                  if (Handle && Node->Handle->Window->GetWindowName() == Name)
                                  {
                                      // The result is written on a match alone; a search that
                                      // finds nothing leaves it unset here.
                                      ReturnValue<UWindowHandle*>(Result, Handle);
                                      return;
                                  }
                              }
                          });
    unguard;
}

void UWindowHandle::execGetChildWindowList(FFrame& Stack, void* const)
{
    TOutParam<TArray<UWindowHandle*>> Children(Stack);
    FinishParams(Stack);
    guard(UWindowHandle::execGetChildWindowList);
    // Emptied before the window is resolved, so the script gets an empty list and no leftovers
    // when there is no window.
    Children->Empty();
    NCWnd* Wnd = ResolveTargetWnd();
    // A null head makes the loop end at once, which covers both a missing window and one without
    // children.
    for (NCChildNode* Node = Wnd ? Wnd->GetChildHead() : nullptr; Node; Node = Node->Next)
    {
        // Children without a handle are left out, so the list can be shorter than the window's own
        // and holds no null entries.
        if (UWindowHandle* Handle = HandleOf(Node->Handle->Window))
            Children->AddItem(Handle);
    }
    unguard;
}

void UWindowHandle::execIsChildOf(FFrame& Stack, void* const Result)
{
    UObject* const Other = ReadParam<UObject*>(Stack);
    FinishParams(Stack);
    guard(UWindowHandle::execIsChildOf);
    NCWnd* Wnd = ResolveTargetWnd();
    // The handle to compare with must already be bound. If it is not, the answer is false even
    // when its window exists in the tree.
    NCWnd* Ancestor = BoundWindowOf(Other);
    ReturnBool(Result, Wnd && Ancestor && Wnd->IsChildOf(Ancestor));
    unguard;
}

void UWindowHandle::execChangeParentWindow(FFrame& Stack, void* const Result)
{
    UObject* const NewParentHandle = ReadParam<UObject*>(Stack);
    FinishParams(Stack);
    guard(UWindowHandle::execChangeParentWindow);
    // The failure answer is written first, so the early return below already reports false;
    // success overwrites it at the end.
    ReturnBool(Result, 0);
    NCWnd* Wnd = ResolveTargetWnd();
    if (!Wnd)
        return;
    NCWnd* NewParent = BoundWindowOf(NewParentHandle);
    // Recorded before the move, while the window still has its old parent. Moving this line below
    // ChangeParent would have the task manager see the new tree instead.
    RecordEditorTask(NUIEditorTaskManager::TASK_ParentChanged, Wnd, NWndUtil::GetWindowPathName(NewParent));
    NWndUtil::ChangeParent(Wnd, NewParent);
    ReturnBool(Result, 1);
    unguard;
}

void UWindowHandle::execAddChildWnd(FFrame& Stack, void* const Result)
{
    const INT ControlType = ReadParam<INT>(Stack);
    FinishParams(Stack);
    guard(UWindowHandle::execAddChildWnd);
    NCWnd* Wnd = ResolveTargetWnd();
    if (!Wnd)
        return;
    // The control is created under this window by its type number, and a null result becomes a
    // null handle for the script.
    NCWnd* Control = NWndUtil::AddControl(Wnd, ControlType);
    ReturnValue<UWindowHandle*>(Result, Control ? Control->GetScriptHandle() : nullptr);
    RecordEditorTask(NUIEditorTaskManager::TASK_WindowAdded, Control, FString());
    unguard;
}

// The descendant leaves its own parent, which for a dotted path is not this window.
void UWindowHandle::execDeleteChildWnd(FFrame& Stack, void* const)
{
    const FString Name = ReadParam<FString>(Stack);
    FinishParams(Stack);
    guard(UWindowHandle::execDeleteChildWnd);
    NCWnd* Wnd = ResolveTargetWnd();
    // An empty name is refused before the lookup, so a script that passes one deletes nothing.
    if (!Wnd || Name.Len() == 0)
        return;
    // The lookup starts from this window, and the name may be a dotted path to a deeper
    // descendant.
    NCWnd* Child = XMLUIManager::GetObj()->FindControlXML(Name, Wnd, 0, 1);
    // The lookup result is checked against the tree, so a window found elsewhere is not deleted
    // through this handle.
    if (!Child || !Child->IsChildOf(Wnd))
        return;
    // The tracker is detached while the child and its handle still exist. There may be no console
    // window or no tracker manager, in which case the step is skipped.
    if (NCTrackerManager* Trackers = GConsoleWnd ? GConsoleWnd->GetTrackerManager() : nullptr)
        Trackers->DetachTracker(Child->GetHandle());
    // Unregistering has to come before the delete, or the parent's child list would keep an entry
    // for a destroyed window. The child passed the descendant test above, so it has a parent.
    Child->GetParentWnd()->UnRegisterChildWindow(Child->GetHandle());
    delete Child;
    unguard;
}

void UWindowHandle::execChangeControlOrder(FFrame& Stack, void* const)
{
    const INT Kind = ReadParam<INT>(Stack);
    FinishParams(Stack);
    guard(UWindowHandle::execChangeControlOrder);
    NCWnd* Wnd = ResolveTargetWnd();
    if (!Wnd)
        return;
    // The order is changed first and recorded afterwards, the reverse of the parent change. The
    // kind goes into the task as its number and the text stays empty.
    Wnd->ChangeControlOrder(Kind);
    RecordEditorTask(NUIEditorTaskManager::TASK_OrderChanged, Wnd, FString(), Kind);
    unguard;
}

void UWindowHandle::execGetClassName(FFrame& Stack, void* const Result)
{
    FinishParams(Stack);
    guard(UWindowHandle::execGetClassName);
    NCWnd* Wnd = ResolveTargetWnd();
    // This is the text of GetName, which is another thing than the window name that GetWindowName
    // returns.
    ReturnValue<FString>(Result, Wnd ? FString(Wnd->GetName()) : FString());
    unguard;
}

void UWindowHandle::execGetControlType(FFrame& Stack, void* const Result)
{
    FinishParams(Stack);
    guard(UWindowHandle::execGetControlType);
    NCWnd* Wnd = ResolveTargetWnd();
    // Zero is the answer for a missing window, so a script has to allow for it when it compares
    // types.
    ReturnValue<INT>(Result, Wnd ? Wnd->GetControlType() : 0);
    unguard;
}

void UWindowHandle::execIsControlContainer(FFrame& Stack, void* const Result)
{
    guard(UWindowHandle::execIsControlContainer);
    QueryWindow(Stack, HandleWindow(this), Result, [](NCWnd* Wnd) { return Wnd->IsControlContainer() != 0; });
    unguard;
}

// Tooltips.

void UWindowHandle::execSetTooltipText(FFrame& Stack, void* const)
{
    guard(UWindowHandle::execSetTooltipText);
    // The helper reads the string and passes it with the window to the shared function;
    // SetTooltipType works the same way.
    RunOnWindowWith<FString>(Stack, HandleWindow(this), SetTooltipText);
    unguard;
}

void UWindowHandle::execGetTooltipText(FFrame& Stack, void* const Result)
{
    FinishParams(Stack);
    guard(UWindowHandle::execGetTooltipText);
    NCWnd* Wnd = ResolveTargetWnd();
    // Asks the window itself rather than its tooltip record, with an empty string for no window.
    ReturnValue<FString>(Result, Wnd ? Wnd->GetTooltipText() : FString());
    unguard;
}

void UWindowHandle::execSetTooltipType(FFrame& Stack, void* const)
{
    guard(UWindowHandle::execSetTooltipType);
    RunOnWindowWith<FString>(Stack, HandleWindow(this), SetTooltipType);
    unguard;
}

// The natives on the tooltip content do nothing for a window without a tooltip record.
namespace
{
// Runs the action at once with a reference to the record, or not at all. Because nothing is kept
// for later, the actions may capture local values by reference.
template <typename TAction>
void OnTooltipContent(NCWnd* Wnd, TAction Action)
{
    if (TooltipInfo* Info = Wnd->GetTooltipInfo())
        Action(*Info);
}
}

void UWindowHandle::execClearTooltip(FFrame& Stack, void* const)
{
    guard(UWindowHandle::execClearTooltip);
    // Two conditions stand before the clearing: a window behind the handle, and a tooltip record
    // on that window.
    RunOnWindow(Stack, HandleWindow(this),
                [](NCWnd* Wnd) { OnTooltipContent(Wnd, [](TooltipInfo& Info) { Info.Clear(); }); });
    unguard;
}

void UWindowHandle::execSetTooltipCalculateSize(FFrame& Stack, void* const)
{
    guard(UWindowHandle::execSetTooltipCalculateSize);
    RunOnWindowWith<INT>(Stack, HandleWindow(this), [](NCWnd* Wnd, INT Width) {
        // The width is copied into the inner action, and the record stores it as a fixed width.
        OnTooltipContent(Wnd, [Width](TooltipInfo& Info) { Info.SetFixedWidth(Width); });
    });
    unguard;
}

void UWindowHandle::execSetTooltipCustomType(FFrame& Stack, void* const)
{
    guard(UWindowHandle::execSetTooltipCustomType);
    RunOnWindowWith<FCustomTooltip>(Stack, HandleWindow(this), [](NCWnd* Wnd, const FCustomTooltip& Tooltip) {
        // Captured by reference, which avoids copying the whole struct; that holds because the
        // action has finished before the parameter goes out of scope.
        OnTooltipContent(Wnd, [&Tooltip](TooltipInfo& Info) { Info.SetTooltipInfo(Tooltip); });
    });
    unguard;
}

void UWindowHandle::execGetTooltipCustomType(FFrame& Stack, void* const)
{
    TOutParam<FCustomTooltip> Tooltip(Stack);
    FinishParams(Stack);
    guard(UWindowHandle::execGetTooltipCustomType);
    // The record fills the script's struct directly. Without a window or a record nothing is
    // written to it here.
    if (NCWnd* Wnd = ResolveTargetWnd())
        OnTooltipContent(Wnd, [&Tooltip](TooltipInfo& Info) { Info.GetCustomTooltipInfo(*Tooltip); });
    unguard;
}

void UWindowHandle::execInsertTooltipDrawItem(FFrame& Stack, void* const)
{
    guard(UWindowHandle::execInsertTooltipDrawItem);
    RunOnWindowWith<FDrawItemInfo>(Stack, HandleWindow(this), [](NCWnd* Wnd, const FDrawItemInfo& Item) {
        // Hands over one draw item, where SetTooltipCustomType above hands over a whole tooltip.
        OnTooltipContent(Wnd, [&Item](TooltipInfo& Info) { Info.InsertDrawItem(Item); });
    });
    unguard;
}

namespace
{
// Clears the tooltip content of every shortcut slot in the subtree, depth first.
void ReculsivelyClearAllChildShortcutItemTooltip(NCWnd* Wnd)
{
    // The starting window is tested too, not just its children, and IsA also accepts classes
    // derived from the slot class.
    if (Wnd->IsA(NCShortcutItemWnd::StaticClass()))
        OnTooltipContent(Wnd, [](TooltipInfo& Info) { Info.Clear(); });
    // The walk goes on below a slot as well as below other windows, so nested slots are reached at
    // each depth.
    for (NCChildNode* Node = Wnd->GetChildHead(); Node; Node = Node->Next)
    {
        // A child that is not an NCWnd is skipped together with whatever lies beneath it.
        if (NCWnd* Child = Cast<NCWnd>(Node->Handle->Window))
            ReculsivelyClearAllChildShortcutItemTooltip(Child);
    }
}
}

// Uses the bound window only: an unbound handle looks nothing up.
void UWindowHandle::execClearAllChildShortcutItemTooltip(FFrame& Stack, void* const)
{
    FinishParams(Stack);
    guard(UWindowHandle::execClearAllChildShortcutItemTooltip);
    // GetTargetWnd takes the place of ResolveTargetWnd here, so the call does not cause a lookup
    // or a binding.
    if (NCWnd* Wnd = GetTargetWnd())
        ReculsivelyClearAllChildShortcutItemTooltip(Wnd);
    unguard;
}

// Script objects.

void UWindowHandle::execGetScript(FFrame& Stack, void* const Result)
{
    FinishParams(Stack);
    guard(UWindowHandle::execGetScript);
    NCWnd* Wnd = ResolveTargetWnd();
    // Null covers both a missing window and a window without a script object.
    ReturnValue<UObject*>(Result, Wnd ? Wnd->GetUIScript() : nullptr);
    unguard;
}

void UWindowHandle::execGetScriptName(FFrame& Stack, void* const Result)
{
    FinishParams(Stack);
    guard(UWindowHandle::execGetScriptName);
    NCWnd* Wnd = ResolveTargetWnd();
    // The name is taken from the editor info and not from the script object that GetScript
    // returns, so it is the name on record and says nothing about whether a script is running.
    ReturnValue<FString>(Result, Wnd ? Wnd->GetEditorInfo()->Script : FString());
    unguard;
}

void UWindowHandle::execSetScript(FFrame& Stack, void* const)
{
    guard(UWindowHandle::execSetScript);
    // Goes through the frame helper, so a script set on a control that is no frame window has no
    // effect.
    RunOnFrameWithString(this, Stack, [](NCFrameWnd* Frame, const FString& Name) { Frame->SetScript(Name); });
    unguard;
}

// Frame windows.

void UWindowHandle::execSetBackTexture(FFrame& Stack, void* const)
{
    guard(UWindowHandle::execSetBackTexture);
    RunOnFrameWithString(this, Stack, [](NCFrameWnd* Frame, const FString& Name) { Frame->SetBackTexture(Name); });
    unguard;
}

void UWindowHandle::execSetDragOverTexture(FFrame& Stack, void* const)
{
    guard(UWindowHandle::execSetDragOverTexture);
    RunOnFrameWithString(this, Stack, [](NCFrameWnd* Frame, const FString& Name) { Frame->SetDragOverTexture(Name); });
    unguard;
}

void UWindowHandle::execSetShowAndHideAnimType(FFrame& Stack, void* const)
{
    // The three values are show or hide, position or alpha, and a float that becomes the
    // animation's time.
    const UBOOL bShow = ReadParam<UBOOL>(Stack);
    const UBOOL bPosition = ReadParam<UBOOL>(Stack);
    const FLOAT Value = ReadParam<FLOAT>(Stack);
    FinishParams(Stack);
    guard(UWindowHandle::execSetShowAndHideAnimType);
    NCFrameWnd* Frame = ResolveTarget<NCFrameWnd>();
    if (!Frame)
        return;
    // The second flag picks the kind of animation and the first picks which slot it goes to. With
    // bShow true, bPosition false and a value of 0.5, the frame gets SetShowAnimType with
    // ANIM_Alpha and a time of 0.5.
    const INT Type = bPosition ? NCFrameWnd::ANIM_Position : NCFrameWnd::ANIM_Alpha;
    FrameWndAnimInfo Info;
    Info.Time = Value;
    Info.Direction = bPosition;
    // One call sets one of the two animations; a script that wants both has to call twice.
    if (bShow)
        Frame->SetShowAnimType(Type, Info);
    else
        Frame->SetHideAnimType(Type, Info);
    unguard;
}

// Scroll windows.

void UWindowHandle::execGetScrollHeight(FFrame& Stack, void* const Result)
{
    guard(UWindowHandle::execGetScrollHeight);
    QueryControl<NCScrollWnd, INT>(Stack, HandleWindow(this), Result, [](NCScrollWnd* Scroll) {
        // What comes back is the slider's current position, or 0 without a slider. SetScrollHeight
        // below sets the maximum height, so the two are not a matching pair, and a value read here
        // should not be written back there.
        const NCSliderBar* Slider = Scroll->GetSliderBar();
        return Slider ? Slider->GetCurrentPos() : 0;
    });
    unguard;
}

void UWindowHandle::execSetScrollHeight(FFrame& Stack, void* const)
{
    guard(UWindowHandle::execSetScrollHeight);
    // The control helper limits this to scroll windows and reads the integer itself;
    // SetScrollPosition follows the same pattern with another setter.
    RunOnControlWith<NCScrollWnd, INT>(Stack, HandleWindow(this),
                                       [](NCScrollWnd* Scroll, INT Height) { Scroll->SetMaxHeight(Height); });
    unguard;
}

void UWindowHandle::execSetScrollPosition(FFrame& Stack, void* const)
{
    guard(UWindowHandle::execSetScrollPosition);
    RunOnControlWith<NCScrollWnd, INT>(Stack, HandleWindow(this),
                                       [](NCScrollWnd* Scroll, INT Position) { Scroll->SetScrollPosition(Position); });
    unguard;
}

// A unit set by a script also makes a wheel notch move one unit.
void UWindowHandle::execSetScrollUnit(FFrame& Stack, void* const)
{
    const INT Unit = ReadParam<INT>(Stack);
    const UBOOL bClear = ReadParam<UBOOL>(Stack);
    FinishParams(Stack);
    guard(UWindowHandle::execSetScrollUnit);
    NCScrollWnd* Scroll = ResolveTarget<NCScrollWnd>();
    if (!Scroll)
        return;
    // The order counts: the unit is set, then the wheel is tied to it, and a requested clear comes
    // last so that it acts on the unit just set.
    Scroll->SetScrollUnit(Unit);
    Scroll->SetFixedUnitWheel(1);
    if (bClear)
        Scroll->ClearScrollUnit();
    unguard;
}

void UWindowHandle::execSetScrollBarPosition(FFrame& Stack, void* const)
{
    const INT X = ReadParam<INT>(Stack);
    const INT Top = ReadParam<INT>(Stack);
    const INT Bottom = ReadParam<INT>(Stack);
    FinishParams(Stack);
    guard(UWindowHandle::execSetScrollBarPosition);
    // Called on NCWnd and not on NCScrollWnd, so this native does not need a scroll window, unlike
    // the four before it.
    if (NCWnd* Wnd = ResolveTargetWnd())
        Wnd->SetScrollBarPosition(X, Top, Bottom);
    unguard;
}
