// The UI editor's selection natives of UUIScript: the selected windows' script handles, and the
// selection's clear, delete and align actions of the console's tracker manager. Without a console
// there is no selection: the queries answer none and the actions do nothing.
#include "Binding/ScriptNative.h"
#include "Binding/UIScript.h"
#include "Console/NConsoleWnd.h"
#include "Handles/UWindowHandle.h"
#include "Tools/NCTrackerManager.h"
#include "Window/NCWnd.h"

IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetTrackerAttachedWindow)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetTrackerAttachedWindowList)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, ClearTracker)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, DeleteAttachedWindow)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, ExecuteAlign)

namespace
{
NCTrackerManager* TrackerNativesManager()
{
    return GConsoleWnd ? GConsoleWnd->GetTrackerManager() : nullptr;
}

// The script handle of a selected window; none for a window without one.
UWindowHandle* TrackerNativesScriptHandle(const NCWndHandle* Handle)
{
    const NCWnd* Window = Handle ? Cast<NCWnd>(Handle->Window) : nullptr;
    return Window ? Window->GetScriptHandle() : nullptr;
}
}

void UUIScript::execGetTrackerAttachedWindow(FFrame& Stack, void* const Result)
{
    FinishParams(Stack);
    guard(UUIScript::execGetTrackerAttachedWindow);
    const NCTrackerManager* Trackers = TrackerNativesManager();
    ReturnValue<UWindowHandle*>(Result, Trackers ? TrackerNativesScriptHandle(Trackers->GetAttachedWindow()) : nullptr);
    unguard;
}

void UUIScript::execGetTrackerAttachedWindowList(FFrame& Stack, void* const)
{
    TOutParam<TArray<UWindowHandle*>> Windows(Stack);
    FinishParams(Stack);
    guard(UUIScript::execGetTrackerAttachedWindowList);
    Windows->Empty();
    const NCTrackerManager* Trackers = TrackerNativesManager();
    if (!Trackers)
        return;
    TArray<NCWndHandle*> Handles;
    Trackers->GetAttachedWindowList(Handles);
    for (const NCWndHandle* Handle : Handles)
    {
        if (Handle)
            Windows->AddItem(TrackerNativesScriptHandle(Handle));
    }
    unguard;
}

void UUIScript::execClearTracker(FFrame& Stack, void* const)
{
    FinishParams(Stack);
    guard(UUIScript::execClearTracker);
    if (NCTrackerManager* Trackers = TrackerNativesManager())
        Trackers->ClearTracker();
    unguard;
}

void UUIScript::execDeleteAttachedWindow(FFrame& Stack, void* const)
{
    FinishParams(Stack);
    guard(UUIScript::execDeleteAttachedWindow);
    if (NCTrackerManager* Trackers = TrackerNativesManager())
        Trackers->DeleteAttachedWindow();
    unguard;
}

void UUIScript::execExecuteAlign(FFrame& Stack, void* const)
{
    const INT Kind = ReadParam<INT>(Stack);
    FinishParams(Stack);
    guard(UUIScript::execExecuteAlign);
    if (NCTrackerManager* Trackers = TrackerNativesManager())
        Trackers->ExecuteAlign(Kind);
    unguard;
}
