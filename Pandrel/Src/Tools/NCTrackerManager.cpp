/*
 * Keeps the editor's selection as a list of trackers, one of them marked as the last, and turns
 * changes to their frames into editor tasks. Focusing windows attaches and detaches trackers, with
 * Shift extending the selection; the last tracker is the reference for aligning, copying and
 * pasting. Trackers that leave the list are hidden and queued, and Tick deletes them, because they
 * may still be handling input when they are removed. Tick must therefore keep running, and it also
 * carries out clear and focus requests that had to wait.
 */
#include "Tools/NCTrackerManager.h"

#include "Input.h"
#include "Console/NConsoleWnd.h"
#include "Elements/XMLUIData.h"
#include "Loader/XMLDataManager.h"
#include "Loader/XMLSchemaCollection.h"
#include "Loader/XMLUIManager.h"
#include "Tools/NCPropertyController.h"
#include "Tools/NCPropertyGroup.h"
#include "Tools/NCTracker.h"
#include "Tools/NUIEditorTaskManager.h"
#include "Window/NCEditorInfo.h"
#include "Window/NCParam.h"
#include "Window/NCVirtualWndMain.h"
#include "Window/NWndUtil.h"
#include "Window/UIEvent.h"
#include "Window/UIEventIDs.h"

#include <memory>

namespace
{
// Always on top, always at full alpha, left clicks passed on to the windows below; shown when
// it is bound to a window.
constexpr DWORD TrackerWindowStyle = NCWS_AlwaysFullAlpha | NCWS_AlwaysOnTop | NCWS_Virtual;
constexpr INT TrackerShiftKey = 16;

UBOOL TrackerShiftHeld()
{
    const UInput* Input = GConsoleWnd ? GConsoleWnd->GetInputPointer() : nullptr;
    return Input && Input->KeyDown(TrackerShiftKey);
}

// The name completes a dotted property path: "width" gives
// Head.DefaultProperty.Size.AbsoluteSize.width.
FString TrackerSizePath(const TCHAR* Name)
{
    return FString::Printf(TEXT("%s.%s.%s.%s.%s"), TEXT("Head"), TEXT("DefaultProperty"), TEXT("Size"),
                           TEXT("AbsoluteSize"), Name);
}

FString TrackerPositionPath(const TCHAR* Name)
{
    return FString::Printf(TEXT("%s.%s.%s.%s"), TEXT("Head"), TEXT("DefaultProperty"), TEXT("Position"), Name);
}

// The window itself or its nearest ancestor that holds controls and is editable.
NCWnd* TrackerPasteContainer(NCWnd* Window)
{
    for (NCWnd* Candidate = Window; Candidate; Candidate = Cast<NCWnd>(Candidate->GetParentWnd()))
    {
        if (Candidate->IsControlContainer() && Candidate->IsEditable())
            return Candidate;
    }
    return nullptr;
}
}

NCTrackerManager::~NCTrackerManager()
{
    // The lock keeps ClearTracker from raising its event during destruction. ClearTracker only
    // queues the trackers, so the queue is freed after it.
    m_bLockXMLEvent = 1;
    ClearTracker();
    FreeRemovedTrackers();
}

void NCTrackerManager::AttachTracker(NCWndHandle* Handle)
{
    guard(NCTrackerManager::AttachTracker);
    if (m_bIgnoreAttach)
        return;
    // A window not yet selected replaces the selection, or joins it when Shift is held. A selected
    // window is taken out when Shift is held; without Shift it is detached and attached again,
    // which makes it the last one while the others stay.
    const UBOOL bShift = TrackerShiftHeld();
    const UBOOL bSelected = FindTracker(Handle) != nullptr;
    // Detaching the only tracker would report a cleared selection. The lock holds that event back,
    // because the window may be attached again further down.
    m_bLockXMLEvent = 1;
    if (bSelected)
        DetachTracker(Handle);
    m_bLockXMLEvent = 0;
    if (!bSelected && !bShift)
    {
        m_bLockXMLEvent = 1;
        ClearTracker();
        m_bLockXMLEvent = 0;
    }
    else if (bSelected && bShift)
    {
        // The cleared event was held back above, so when Shift took out the last remaining window
        // it is raised here with the lock off.
        if (m_Trackers.Num() == 0)
            ClearTracker();
        return;
    }
    // Only one tracker may carry the last mark, so the old one gives it up before the new one gets
    // it.
    if (NCTracker* Last = GetLastTracker())
        Last->SetLastTracker(0);
    NCTracker* Tracker = CreateNewTracker();
    if (!Tracker)
        return;
    // The tracker must be in the list before SetWnd, which sets the drag state by way of this list
    // and would otherwise miss the new tracker.
    m_Trackers.AddItem(Tracker);
    Tracker->SetLastTracker(1);
    Tracker->SetWnd(Handle);
    if (!IsLockXMLEvent() && Handle && Handle->Window)
    {
        NCParam Param;
        Param.AddParam(TEXT("WindowName"), Handle->Window->GetWindowName());
        ExecuteUIEvent(EditorTrackerAttachedEvent, Param.GetText());
    }
    unguard;
}

void NCTrackerManager::DetachTracker(NCWndHandle* Handle)
{
    guard(NCTrackerManager::DetachTracker);
    for (INT Index = 0; Index < m_Trackers.Num(); ++Index)
    {
        if (m_Trackers[Index]->GetWnd() != Handle)
            continue;
        NCTracker* Tracker = m_Trackers[Index];
        m_Trackers.Remove(Index);
        RemoveTracker(Tracker);
        if (m_Trackers.Num() == 0)
            ClearTracker();
        return;
    }
    unguard;
}

void NCTrackerManager::ClearTracker()
{
    guard(NCTrackerManager::ClearTracker);
    // The list is emptied before the trackers are hidden, so code reached from there already sees
    // an empty selection.
    TArray<NCTracker*> Removed = m_Trackers;
    m_Trackers.Empty();
    for (NCTracker* Tracker : Removed)
        RemoveTracker(Tracker);
    if (!IsLockXMLEvent())
        ExecuteUIEvent(EditorTrackerClearedEvent, FString());
    unguard;
}

// A tracker may be removed while it handles its own input (a key, a button release): it is hidden
// and unbound now, and unregistered with its handles at the next tick.
void NCTrackerManager::RemoveTracker(NCTracker* Tracker)
{
    Tracker->SetLastTracker(0);
    Tracker->ForgetWnd();
    Tracker->HideWindow();
    m_RemovedTrackers.AddItem(Tracker);
}

void NCTrackerManager::FreeRemovedTrackers()
{
    // The loop walks a copy because ForgetWindow can remove entries from the member list.
    TArray<NCTracker*> Removed = m_RemovedTrackers;
    m_RemovedTrackers.Empty();
    for (NCTracker* Tracker : Removed)
    {
        if (NCVirtualWndMain* Main = Tracker->GetMain())
            Main->UnRegisterPandrel(Tracker->GetHandle());
        delete Tracker;
    }
}

void NCTrackerManager::Tick()
{
    guard(NCTrackerManager::Tick);
    // Freeing comes first, so trackers removed by the clear request below stay alive until the
    // following tick.
    FreeRemovedTrackers();
    if (m_bClearRequest)
    {
        m_bClearRequest = 0;
        ClearTracker();
    }
    if (NCWnd* Reserved = m_pReservedWnd)
    {
        // The reservation is dropped before the focus changes, so a new one made during SetFocus
        // is not wiped out.
        m_pReservedWnd = nullptr;
        Reserved->SetFocus();
    }
    unguard;
}

void NCTrackerManager::ForgetWindow(NCWindowBase* Window)
{
    guard(NCTrackerManager::ForgetWindow);
    // A tracker that is being destroyed leaves both lists, so it is neither used again nor deleted
    // a second time by FreeRemovedTrackers.
    if (NCTracker* Destroyed = Cast<NCTracker>(Window))
    {
        m_Trackers.RemoveItem(Destroyed);
        m_RemovedTrackers.RemoveItem(Destroyed);
        return;
    }
    for (NCTracker* Tracker : m_Trackers)
    {
        if (Tracker->GetTargetWnd() == Window)
        {
            // The tracker lets go of the window at once, but the selection is cleared at the next
            // tick so that the list does not change under this loop.
            Tracker->ForgetWnd();
            m_bClearRequest = 1;
        }
    }
    if (m_pReservedWnd == Window)
        m_pReservedWnd = nullptr;
    if (m_pClipboardWnd == Window)
        m_pClipboardWnd = nullptr;
    unguard;
}

void NCTrackerManager::SetState(INT State)
{
    guard(NCTrackerManager::SetState);
    for (INT Index = 0; Index < m_Trackers.Num(); ++Index)
        m_Trackers[Index]->SetState(State);
    unguard;
}

NCTracker* NCTrackerManager::GetLastTracker() const
{
    for (INT Index = m_Trackers.Num() - 1; Index >= 0; --Index)
    {
        if (m_Trackers[Index]->IsLastTracker())
            return m_Trackers[Index];
    }
    return nullptr;
}

NCTracker* NCTrackerManager::FindTracker(NCWndHandle* Handle) const
{
    if (!Handle)
        return nullptr;
    for (NCTracker* Tracker : m_Trackers)
    {
        if (Tracker->GetWnd() == Handle)
            return Tracker;
    }
    return nullptr;
}

NCTracker* NCTrackerManager::CreateNewTracker()
{
    guard(NCTrackerManager::CreateNewTracker);
    NCVirtualWndMain* Main = GConsoleWnd ? GConsoleWnd->GetVirtualWndMain() : nullptr;
    if (!Main)
        return nullptr;
    auto* Tracker = new NCTracker;
    // The tracker window covers the screen, since it paints the frame inside itself wherever the
    // selected window happens to be.
    Tracker->SetPosition(0.f, 0.f, static_cast<FLOAT>(GSEKScreenX), static_cast<FLOAT>(GSEKScreenY));
    NCWndHandle* Handle = Main->RegisterPandrel(Tracker, TrackerWindowStyle, nullptr);
    if (!Handle)
    {
        delete Tracker;
        return nullptr;
    }
    Tracker->SetTrackerManager(this);
    Tracker->SetHandle(Handle);
    return Tracker;
    unguard;
}

// Events are held back by the explicit lock and also while the last tracker's window is being
// dragged virtually.
UBOOL NCTrackerManager::IsLockXMLEvent() const
{
    if (m_bLockXMLEvent)
        return 1;
    const NCTracker* Last = GetLastTracker();
    const NCWnd* Window = Last ? Last->GetTargetWnd() : nullptr;
    return Window && Window->IsVirtualDrag();
}

void NCTrackerManager::GetAttachedWindowList(TArray<NCWndHandle*>& Handles) const
{
    Handles.Empty();
    for (const NCTracker* Tracker : m_Trackers)
        Handles.AddItem(Tracker->GetWnd());
}

NCWndHandle* NCTrackerManager::GetAttachedWindow() const
{
    const NCTracker* Last = GetLastTracker();
    return Last ? Last->GetWnd() : nullptr;
}

void NCTrackerManager::ApplyTarget()
{
    guard(NCTrackerManager::ApplyTarget);
    NUIEditorTaskManager* Tasks = NUIEditorTaskManager::GetObjPtr();
    // The changes of the whole selection go between BeginTrans and Commit as one group. The loop
    // uses continue and not return, so Commit is reached.
    Tasks->BeginTrans();
    for (INT Index = 0; Index < m_Trackers.Num(); ++Index)
    {
        NCTracker* Tracker = m_Trackers[Index];
        const INT State = Tracker->GetState();
        if (State == NCTracker::State_DragDrop)
        {
            // A drag and drop leaves no new rectangle to record here; the tracker just goes back
            // to idle.
            Tracker->SetState(NCTracker::State_Idle);
            continue;
        }
        if (State != NCTracker::State_Idle && State != NCTracker::State_Moving && State != NCTracker::State_Resizing)
            continue;
        if (!Tracker->GetWnd())
            continue;
        NCWnd* Window = Tracker->GetTargetWnd();
        if (!Window || !Window->IsShowWindow(1))
        {
            // The walk goes on with the tracker that takes this one's place.
            DetachTracker(Tracker->GetWnd());
            // With trackers A, B and C, detaching B at index 1 moves C to 1. Stepping back to 0
            // lets the loop's increment land on C instead of passing it over.
            --Index;
            continue;
        }
        const NCRect WindowRect = Window->GetWindowRect();
        // The frame holds the wanted rectangle and the window still the old one. If they are
        // equal, as after a click without a drag, no task is added.
        if (Tracker->GetTrackerRect() != WindowRect)
            AddTrackerTask(Window, Tracker->GetTrackerRect(), WindowRect);
        Tracker->SetState(NCTracker::State_Idle);
    }
    Tasks->Commit();
    unguard;
}

void NCTrackerManager::AddTrackerTask(NCWnd* Window, const NCRect& New, const NCRect& Old)
{
    guard(NCTrackerManager::AddTrackerTask);
    if (!Window)
        return;
    NUIEditorTaskManager* Tasks = NUIEditorTaskManager::GetObjPtr();
    // A task carries only the property path and the new whole number.
    const auto Record = [Tasks, Window](const FString& Path, INT Number)
    {
        NUIEditorPropertyValue Value;
        Value.Number = Number;
        Tasks->AddTask(NUIEditorTaskManager::TASK_PropertyChanged, Window, Path, Value);
    };
    // Only values that differ become tasks, so a plain move records no size.
    if (New.Width != Old.Width)
        Record(TrackerSizePath(TEXT("width")), static_cast<INT>(New.Width));
    if (New.Height != Old.Height)
        Record(TrackerSizePath(TEXT("height")), static_cast<INT>(New.Height));
    // A move changes the anchor offset of the window's editor record by the distance moved.
    if (New.X != Old.X)
        Record(TrackerPositionPath(TEXT("offsetX")),
               static_cast<INT>(New.X - Old.X + Window->GetEditorInfo()->OffsetX));
    // The stored offset is relative to an anchor, so the distance is added to it rather than the
    // screen position stored. A window dragged from y 100 to 112 with an offset of 20 records 32.
    if (New.Y != Old.Y)
        Record(TrackerPositionPath(TEXT("offsetY")),
               static_cast<INT>(New.Y - Old.Y + Window->GetEditorInfo()->OffsetY));
    unguard;
}

void NCTrackerManager::ExecuteAlign(INT Kind)
{
    guard(NCTrackerManager::ExecuteAlign);
    NCTracker* Reference = GetLastTracker();
    if (!Reference)
        return;
    NUIEditorTaskManager* Tasks = NUIEditorTaskManager::GetObjPtr();
    Tasks->BeginTrans();
    // The last tracker's frame sets the measure, and the loop skips that tracker so it stays where
    // it is.
    const NCRect R = Reference->GetTrackerRect();
    for (INT Index = 0; Index < m_Trackers.Num(); ++Index)
    {
        NCTracker* Tracker = m_Trackers[Index];
        if (Tracker == Reference)
            continue;
        NCRect Rect = Tracker->GetTrackerRect();
        switch (Kind)
        {
        case Align_Left:
            Rect.X = R.X;
            break;
        case Align_Center:
            // Both centres are made equal. A reference at x 100 with width 60 puts a window of
            // width 20 at 100 + 30 - 10 = 120.
            Rect.X = R.X + R.Width * 0.5f - Rect.Width * 0.5f;
            break;
        case Align_Right:
            // The right edges are made equal: with the same numbers, 100 + 60 - 20 = 140.
            Rect.X = R.X + R.Width - Rect.Width;
            break;
        case Align_Width:
            Rect.Width = R.Width;
            break;
        case Align_Height:
            Rect.Height = R.Height;
            break;
        default:
            break;
        }
        NCWnd* Window = Tracker->GetTargetWnd();
        // The frame itself is not changed here. An idle tracker picks up the window's new
        // rectangle when it next paints.
        if (Window && Rect != Window->GetWindowRect())
            AddTrackerTask(Window, Rect, Window->GetWindowRect());
    }
    Tasks->Commit();
    unguard;
}

void NCTrackerManager::DeleteAttachedWindow()
{
    guard(NCTrackerManager::DeleteAttachedWindow);
    NUIEditorTaskManager* Tasks = NUIEditorTaskManager::GetObjPtr();
    for (INT Index = 0; Index < m_Trackers.Num(); ++Index)
    {
        NCWnd* Window = m_Trackers[Index]->GetTargetWnd();
        if (!Window)
            continue;
        // A window without a parent is not deleted; it ends the call and the selection stays.
        if (!Window->GetParentWnd())
            return;
        // The clipboard refers to the window itself, so it is emptied when that window goes and a
        // later paste finds nothing.
        if (Window == m_pClipboardWnd)
            m_pClipboardWnd = nullptr;
        Tasks->AddTask(NUIEditorTaskManager::TASK_WindowDeleted, Window, FString(), NUIEditorPropertyValue());
    }
    ClearTracker();
    unguard;
}

void NCTrackerManager::ClipboardCopy()
{
    const NCTracker* Last = GetLastTracker();
    // Only a pointer is kept, so a paste takes the values the window has at that moment, not those
    // it had when copied. With nothing selected the clipboard becomes empty.
    m_pClipboardWnd = Last ? Last->GetTargetWnd() : nullptr;
}

void NCTrackerManager::ClipboardPaste()
{
    guard(NCTrackerManager::ClipboardPaste);
    const NCTracker* Last = GetLastTracker();
    NCWnd* Selected = Last ? Last->GetTargetWnd() : nullptr;
    if (!m_pClipboardWnd || !Selected)
        return;
    // If the selected window cannot hold controls, or is not editable, the paste goes to the
    // nearest ancestor that qualifies. Without one nothing is created.
    NCWnd* Container = TrackerPasteContainer(Selected);
    if (!Container)
        return;
    const INT ControlType = m_pClipboardWnd->GetControlType();
    NCWnd* Pasted = NWndUtil::AddControl(Container, ControlType);
    if (!Pasted)
        return;
    // The copied window's values go over through the schema's type of its element; without one
    // the new control keeps the values it was made with.
    std::unique_ptr<XMLUIData> Definition(XMLDataManager::CreateUIData(XMLUIManager::GetXMLControlString(ControlType)));
    // The type is looked up only when a definition exists, so the test for the type below covers
    // both.
    std::unique_ptr<XMLSchemaComplexType> Type(Definition ? NCPropertyController::LoadComplexType(ControlType) : nullptr);
    if (!Type)
        return;
    {
        // Values works with plain pointers to Type and Definition, which the unique pointers own,
        // so it is kept in a scope that ends before they do.
        NCPropertyGroup Values;
        Values.SetComplexType(Type.get(), FString());
        // Definition carries the values across: it is filled from the copied window here and then
        // written to the new control.
        Values.GetControlValue(Definition.get(), m_pClipboardWnd, 0);
        Values.SetControlValue(Definition.get(), Pasted, 0);
    }
    // When the selected window is itself the container, the new control goes to the corner of its
    // client area. Otherwise the container is an ancestor, and the control is moved using its own
    // height.
    if (Container == Selected)
        Pasted->MoveWindowClient(0.f, 0.f);
    else
        Pasted->MoveWindow(0.f, Pasted->GetWindowRect().Height, 0.f);
    Pasted->SetEditable(1);
    // The copied values can include the source's window name, so the control is given its own
    // object name afterwards.
    Pasted->SetWindowName(Pasted->GetName(), 0);
    // The old selection is dropped before the new control takes the focus.
    ClearTracker();
    Pasted->SetFocus();
    unguard;
}
