/*
 * Lets a Flash movie show, close, focus and query windows, set the cursor and drag state, and
 * raise tooltips. A target window is found by name, among XML-UI windows and Flash windows, or is
 * the window that owns the calling script; NamedOrCallingWindow makes that choice for showing and
 * closing. The tooltip callbacks read a rectangle first and the rest by position, and show nothing
 * when a part cannot be read. State lives in the windows, in GConsoleWnd and in the drag cursor
 * lock, none of it here.
 */
#include "GlobalDelegateSupport.h"

#include "ItemData.h"
#include "ItemRecords.h"
#include "Console/NConsoleWnd.h"
#include "Flash/GFxFlashWnd.h"
#include "Flash/GFxUIManager.h"
#include "ItemWindows/NCItem.h"
#include "Window/NCObject.h"
#include "Window/NCTooltipManager.h"
#include "Window/NCWnd.h"
#include "Window/NWndUtil.h"

#include <optional>

using namespace GlobalDelegate;
using Scaleform::GFx::Value;

namespace
{
// The cursor number used when SetRotateCursor is called without arguments.
constexpr INT RotateCursor = 6;
constexpr INT DefaultCursor = 0;

// The window a call names: with one text argument the XML-UI window of that name (when
// bXMLFirst) or the Flash window of that name; with none the calling window; else none.
NCWindowBase* NamedOrCallingWindow(const FxDelegateArgs& Params, bool bXMLFirst)
{
    if (Params.GetArgCount() == 0)
        return CallingWindow(Params);
    FString Name;
    // Two or more arguments, or one that is not text, give null. They do not fall back to the
    // calling window, so a malformed call cannot act on the caller by accident.
    if (!ReadExactArgs(Params, Name))
        return nullptr;
    // When both kinds have a window of this name the XML-UI one wins; when it has none, the search
    // goes on to the Flash windows.
    if (bXMLFirst)
    {
        if (NCWnd* Window = XMLWindow(Name))
            return Window;
    }
    return GFxFlashWnd::FindByName(*Name);
}

// Hides the window a call names; with bUnload its movie is queued for unloading too. An XML-UI
// window is only hidden.
void CloseWindow(const FxDelegateArgs& Params, bool bUnload)
{
    FString Name;
    if (Params.GetArgCount() == 1 && ReadArgs(Params, Name))
    {
        // Handled apart from the Flash case because the unload queue below works with a movie id
        // taken from a Flash window.
        if (NCWnd* Window = XMLWindow(Name))
        {
            Window->HideWindow();
            return;
        }
    }
    // The cast holds only because false is passed: NamedOrCallingWindow then returns a GFxFlashWnd
    // or null. With true it could return an NCWnd, and the cast would be wrong.
    GFxFlashWnd* Window = static_cast<GFxFlashWnd*>(NamedOrCallingWindow(Params, false));
    if (!Window)
        return;
    Window->HideWindow();
    // For a call without arguments this is the movie whose script is making the call, so it is
    // queued here and not unloaded on the spot.
    if (bUnload)
        GFxUIManager::GetObj()->AddToUnloadFlashObject(Window->GetMovieID());
}

// The four ints of a tooltip rectangle, as floats.
bool ReadRect(const FxDelegateArgs& Params, FLOAT Rect[4])
{
    // Read into a local array first, so Rect is left untouched unless all four values convert.
    INT Ints[4] = {};
    if (!ReadArgs(Params, Ints[0], Ints[1], Ints[2], Ints[3]))
        return false;
    for (INT Index = 0; Index < 4; ++Index)
        Rect[Index] = static_cast<FLOAT>(Ints[Index]);
    return true;
}

// The argument at Index into Out, when the call has it and it converts.
template <typename T>
bool ReadArg(const FxDelegateArgs& Params, UINT Index, T& Out)
{
    // The count is tested before Params is indexed, so a short call gives false and no read past
    // the last argument.
    return Index < Params.GetArgCount() && Read(Params[Index], Out);
}
}

void GlobalGFxDelegate::ShowWindow(const FxDelegateArgs& Params)
{
    guard(GlobalGFxDelegate::ShowWindow);
    // An unknown name gives null and the call is ignored without an answer.
    if (NCWindowBase* Window = NamedOrCallingWindow(Params, true))
        Window->ShowWindow();
    unguard;
}

void GlobalGFxDelegate::closeUI(const FxDelegateArgs& Params)
{
    guard(GlobalGFxDelegate::closeUI);
    CloseWindow(Params, false);
    unguard;
}

void GlobalGFxDelegate::closeUIWithUnload(const FxDelegateArgs& Params)
{
    guard(GlobalGFxDelegate::closeUIWithUnload);
    CloseWindow(Params, true);
    unguard;
}

void GlobalGFxDelegate::IsShowWindow(const FxDelegateArgs& Params)
{
    guard(GlobalGFxDelegate::IsShowWindow);
    FString Name;
    // Demands the name, so the calling-window branch of NamedOrCallingWindow is not reached from
    // here.
    if (!ReadExactArgs(Params, Name))
        return;
    NCWindowBase* Window = NamedOrCallingWindow(Params, true);
    // A name that matches no window is answered with false, just like a hidden window.
    Reply(Params, Value(Window && Window->IsShowWindow(0)), GLOBAL_DELEGATE_NAME(IsShowWindow));
    unguard;
}

void GlobalGFxDelegate::SetFocus(const FxDelegateArgs& Params)
{
    guard(GlobalGFxDelegate::SetFocus);
    GFxFlashWnd* Window = CallingWindow(Params);
    // Skips the call when the window already holds the focus, so it is not focused a second time.
    if (Window && NCWindowBase::GetFocusedHandle() != Window->GetHandle())
        Window->SetFocus();
    unguard;
}

void GlobalGFxDelegate::SetNextFocus(const FxDelegateArgs& Params)
{
    guard(GlobalGFxDelegate::SetNextFocus);
    if (GFxFlashWnd* Window = CallingWindow(Params))
        Window->SetNextFocusUnderConsole(Window->GetHandle());
    unguard;
}

void GlobalGFxDelegate::ApplyAnchor(const FxDelegateArgs& Params)
{
    guard(GlobalGFxDelegate::ApplyAnchor);
    FString Name;
    if (ReadArgs(Params, Name))
        GFxUIManager::GetObj()->ApplyAnchorWindow(FName(*Name));
    unguard;
}

void GlobalGFxDelegate::ApplyFixedPositionRate(const FxDelegateArgs& Params)
{
    guard(GlobalGFxDelegate::ApplyFixedPositionRate);
    if (GFxFlashWnd* Window = CallingWindow(Params))
        Window->ApplyFixedPositionRate();
    unguard;
}

void GlobalGFxDelegate::IsAnchored(const FxDelegateArgs& Params)
{
    guard(GlobalGFxDelegate::IsAnchored);
    FString Name;
    if (!ReadExactArgs(Params, Name))
        return;
    // Only Flash windows are searched, so the name of an XML-UI window is answered with false.
    const GFxFlashWnd* Window = GFxFlashWnd::FindByName(*Name);
    Reply(Params, Value(Window && Window->IsAnchored()), GLOBAL_DELEGATE_NAME(IsAnchored));
    unguard;
}

void GlobalGFxDelegate::GetAnchorPointFromWindow(const FxDelegateArgs& Params)
{
    guard(GlobalGFxDelegate::GetAnchorPointFromWindow);
    FString Name;
    INT Point = 0;
    if (!ReadExactArgs(Params, Name, Point))
        return;
    GFxFlashWnd* Window = GFxFlashWnd::FindByName(*Name);
    FLOAT X = 0.f;
    FLOAT Y = 0.f;
    // An unknown window or a failed lookup sets no answer, so a script cannot mistake the initial
    // 0, 0 for a real anchor point.
    if (Window && Window->GetAnchorPoint(Point, X, Y))
        Reply(Params, MakeObject(Params, {{"X", Value(static_cast<DOUBLE>(X))}, {"Y", Value(static_cast<DOUBLE>(Y))}}),
              GLOBAL_DELEGATE_NAME(GetAnchorPointFromWindow));
    unguard;
}

void GlobalGFxDelegate::IsSavedInfo(const FxDelegateArgs& Params)
{
    guard(GlobalGFxDelegate::IsSavedInfo);
    Reply(Params, Value(false), GLOBAL_DELEGATE_NAME(IsSavedInfo));
    unguard;
}

void GlobalGFxDelegate::SetGFxFromSavedInfo(const FxDelegateArgs& Params)
{
    guard(GlobalGFxDelegate::SetGFxFromSavedInfo);
    Reply(Params, Value(false), GLOBAL_DELEGATE_NAME(SetGFxFromSavedInfo));
    unguard;
}

void GlobalGFxDelegate::SetClosingOnESC(const FxDelegateArgs& Params)
{
    guard(GlobalGFxDelegate::SetClosingOnESC);
    FString Name;
    if (!ReadExactArgs(Params, Name))
        return;
    if (GFxFlashWnd* Window = GFxFlashWnd::FindByName(*Name))
        Window->SetClosingOnESC(1);
    unguard;
}

void GlobalGFxDelegate::SetWindowCanBeShownDuringScene(const FxDelegateArgs& Params)
{
    guard(GlobalGFxDelegate::SetWindowCanBeShownDuringScene);
    bool bCan = false;
    GFxFlashWnd* Window = CallingWindow(Params);
    if (ReadArgs(Params, bCan) && Window)
        Window->SetCanBeShownDuringScene(bCan);
    unguard;
}

void GlobalGFxDelegate::RButtonEnable(const FxDelegateArgs& Params)
{
    guard(GlobalGFxDelegate::RButtonEnable);
    bool bEnable = false;
    GFxFlashWnd* Window = CallingWindow(Params);
    if (ReadArgs(Params, bEnable) && Window)
        Window->SetRButtonEnable(bEnable);
    unguard;
}

// Takes a state and, optionally, an object describing what is dragged. The target is the calling
// window, so a movie cannot set the state of another by name.
void GlobalGFxDelegate::SetDragDropState(const FxDelegateArgs& Params)
{
    guard(GlobalGFxDelegate::SetDragDropState);
    INT State = 0;
    GFxFlashWnd* Window = CallingWindow(Params);
    if (!ReadArgs(Params, State) || !Window)
        return;
    // With the state alone, both the dragged data and its texture are passed as null.
    if (Params.GetArgCount() < 2)
    {
        Window->SetDragDropState(State, nullptr, nullptr);
        return;
    }
    Value IconName;
    FString Icon;
    UTexture* Texture = nullptr;
    // Without a readable IconName the texture stays null, and the state is still set.
    if (Params[1].GetMember("IconName", &IconName) && GFxValueToFString(IconName, Icon))
        Texture = NWndUtil::LoadTexture(Icon, 0);
    // The pointer refers to the call's own argument and not to a copy made here.
    Window->SetDragDropState(State, &Params[1], Texture);
    unguard;
}

void GlobalGFxDelegate::SetUIState(const FxDelegateArgs& Params)
{
    guard(GlobalGFxDelegate::SetUIState);
    FString State;
    if (ReadExactArgs(Params, State) && GConsoleWnd)
        GConsoleWnd->SetUIState(State, 0);
    unguard;
}

void GlobalGFxDelegate::GetUIState(const FxDelegateArgs& Params)
{
    guard(GlobalGFxDelegate::GetUIState);
    if (GConsoleWnd)
        Reply(Params, Value(*GConsoleWnd->GetUIState()), GLOBAL_DELEGATE_NAME(GetUIState));
    unguard;
}

void GlobalGFxDelegate::SetRotateCursor(const FxDelegateArgs& Params)
{
    guard(GlobalGFxDelegate::SetRotateCursor);
    INT Cursor = RotateCursor;
    // No argument means the default cursor number 6. An argument that does not convert ends the
    // call before the cursor or the lock is touched.
    if (Params.GetArgCount() >= 1 && !ReadArgs(Params, Cursor))
        return;
    if (GConsoleWnd)
        GConsoleWnd->SetQvCursor(Cursor, nullptr, nullptr);
    // Set after the cursor, while UnsetRotateCursor clears it before changing the cursor, so in a
    // plain set and unset pair both changes run with the lock off. The lock is set even without a
    // console.
    NCObject::SetDragCursorLock();
    unguard;
}

void GlobalGFxDelegate::UnsetRotateCursor(const FxDelegateArgs&)
{
    guard(GlobalGFxDelegate::UnsetRotateCursor);
    NCObject::ClearDragCursorLock();
    if (GConsoleWnd)
        GConsoleWnd->SetQvCursor(DefaultCursor, nullptr, nullptr);
    unguard;
}

void GlobalGFxDelegate::ShowGFxTextToolTip(const FxDelegateArgs& Params)
{
    guard(GlobalGFxDelegate::ShowGFxTextToolTip);
    FLOAT Rect[4] = {};
    FString Text, TooltipType;
    // Arguments 0 to 3 are the rectangle, 4 the text and 5 the tooltip type. The chain stops at
    // the first one that fails, and then no tooltip is shown.
    if (GConsoleWnd && ReadRect(Params, Rect) && ReadArg(Params, 4, Text) && ReadArg(Params, 5, TooltipType))
        GConsoleWnd->ShowGFxTextTooltip(Rect[0], Rect[1], Rect[2], Rect[3], Text, TooltipType);
    unguard;
}

void GlobalGFxDelegate::ShowGFxSkillToolTip(const FxDelegateArgs& Params)
{
    guard(GlobalGFxDelegate::ShowGFxSkillToolTip);
    FLOAT Rect[4] = {};
    FString TooltipType;
    INT ClassID = 0, Level = 0, SubLevel = 0;
    // The script sends the tooltip type fifth, before the three skill numbers, while the console
    // takes it last. Keep the two orders apart when adding an argument.
    if (GConsoleWnd && ReadRect(Params, Rect) && ReadArg(Params, 4, TooltipType) && ReadArg(Params, 5, ClassID) &&
        ReadArg(Params, 6, Level) && ReadArg(Params, 7, SubLevel))
        GConsoleWnd->ShowGFxSkillTooltip(Rect[0], Rect[1], Rect[2], Rect[3], ClassID, Level, SubLevel, TooltipType);
    unguard;
}

// Shows either an item the player holds or a bare item of a class. A positive server id decides
// alone: if the player has no such item nothing is shown, even when the class id is valid. Class
// id 100 with server id 0 builds the item from the item data.
void GlobalGFxDelegate::ShowItemToolTip(const FxDelegateArgs& Params)
{
    guard(GlobalGFxDelegate::ShowItemToolTip);
    FLOAT Rect[4] = {};
    INT ClassID = 0, ServerID = 0;
    FString TooltipType;
    if (!GConsoleWnd || !ReadRect(Params, Rect) || !ReadArg(Params, 4, ClassID) || !ReadArg(Params, 5, ServerID) ||
        !ReadArg(Params, 6, TooltipType))
        return;
    // Stays empty until a source is found, so an NCItem is built only when there is something to
    // show.
    std::optional<NCItem> Item;
    ItemSlotRecord Record;
    if (ServerID > 0)
    {
        if (FindPlayerItem(ServerID, Record))
            Item.emplace(Record);
    }
    else if (ClassID > 0)
    {
        // Gives null both when the item data is not loaded and when it has no entry for the class.
        if (const FQvItemDataBase* Data = GQvItemData ? GQvItemData->GetItemData(ClassID) : nullptr)
            Item.emplace(ClassID, *Data);
    }
    if (Item)
        GConsoleWnd->ShowGFxItemTooltip(Rect[0], Rect[1], Rect[2], Rect[3], &*Item, TooltipType);
    unguard;
}

// Registered under three names, for item, text and skill tooltips, so hiding one kind hides
// whichever Flash tooltip is up.
void GlobalGFxDelegate::HideGFxToolTip(const FxDelegateArgs&)
{
    guard(GlobalGFxDelegate::HideGFxToolTip);
    if (GConsoleWnd)
        GConsoleWnd->HideGFxTooltip();
    unguard;
}

void GlobalGFxDelegate::ShowXMLTooltip(const FxDelegateArgs& Params)
{
    guard(GlobalGFxDelegate::ShowXMLTooltip);
    INT ServerID = 0, SourceType = 0;
    FString TooltipType;
    if (!GConsoleWnd || !GConsoleWnd->GetTooltipManager() || !ReadArgs(Params, ServerID, SourceType, TooltipType))
        return;
    // A null item leaves things as they are: no new tooltip is shown, and one already up is not
    // hidden.
    if (NCItem* Item = GConsoleWnd->GetTooltipManager()->MakeTooltipInfo(ServerID, SourceType, TooltipType))
        GConsoleWnd->ShowXMLTooltip(Item);
    unguard;
}

void GlobalGFxDelegate::HideXMLTooltip(const FxDelegateArgs&)
{
    guard(GlobalGFxDelegate::HideXMLTooltip);
    if (GConsoleWnd)
        GConsoleWnd->HideXMLTooltip();
    unguard;
}
