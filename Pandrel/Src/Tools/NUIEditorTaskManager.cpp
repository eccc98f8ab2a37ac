/*
 * Keeps the undo and redo history of the UI editor. The tasks lie in one list, and m_nCurrentIndex
 * marks the last one in effect, with -1 for none. AddTask records a step and, for property changes
 * and deletions, also carries it out; the other kinds are only recorded. Steps added between
 * BeginTrans and Commit are stamped with their number, so Undo and Redo take them as one. A task
 * holds no window pointer: FindTaskWindow looks the window up by path name and clone ID each time.
 */
#include "Tools/NUIEditorTaskManager.h"

#include "Console/NConsoleWnd.h"
#include "Elements/XMLUIData.h"
#include "Loader/XMLDataManager.h"
#include "Loader/XMLUIManager.h"
#include "Tools/NCTrackerManager.h"
#include "Window/NCParam.h"
#include "Window/NCWnd.h"
#include "Window/NWndUtil.h"
#include "Window/UIEvent.h"
#include "Window/UIEventIDs.h"

namespace
{
// The order kinds of NCWnd::ChangeControlOrder that undo reverses: one step forward and back.
constexpr INT EditorOrderOneForward = 2;
constexpr INT EditorOrderOneBack = 3;

// The group of a property path: all but its last two components ("Head.DefaultProperty.Size" of
// "Head.DefaultProperty.Size.AbsoluteSize.width"); a path of one component is its own group.
FString EditorPropertyGroupName(const FString& Path)
{
    TArray<FString> Parts;
    if (Path.IsEmpty() || Path.ParseIntoArray(TEXT("."), &Parts) <= 1)
        return Path;
    FString Group;
    // "A.B.C" gives "A", while a path of two components skips the loop and gives an empty group.
    for (INT Index = 0; Index < Parts.Num() - 2; ++Index)
        Group += Index == 0 ? Parts[Index] : FString(TEXT(".")) + Parts[Index];
    return Group;
}

// Brings back the same window object that EditorRemoveWindow hid and took out of the manager, so
// its properties need no rebuilding.
void EditorRestoreDeletedWindow(NCWnd* Window)
{
    XMLUIManager::GetObj()->AddWindow(Window, Window->GetWindowName());
    Window->ShowWindow();
    Window->SetEditable(1);
    Window->SetFocus();
}

void EditorRemoveWindow(NCWnd* Window)
{
    Window->SetEditable(0);
    Window->HideWindow();
    XMLUIManager::GetObj()->RemoveWindow(Window->GetWindowName());
}

void EditorMoveToParent(NCWnd* Window, const FString& ParentName)
{
    // If no window has that name, the window keeps its present parent.
    if (NCWnd* Parent = XMLUIManager::GetObj()->FindControlXML(ParentName, nullptr, 0, 0))
    {
        NWndUtil::ChangeParent(Window, Parent);
        Window->SetFocus();
    }
}
}

NUIEditorTaskManager::NUIEditorTaskManager() = default;

NUIEditorTaskManager::~NUIEditorTaskManager()
{
    Clear();
}

XMLUIData* NUIEditorTaskManager::GetDefinition(INT ControlType)
{
    // The control type is used directly as the array index, so valid types run from 1 to
    // MaxControlType.
    if (ControlType <= 0 || ControlType > MaxControlType)
        return nullptr;
    // A reference to the slot itself, so that a definition created on first use stays cached for
    // later calls.
    std::unique_ptr<XMLUIData>& Definition = m_Definitions[ControlType];
    if (!Definition)
        Definition.reset(XMLDataManager::CreateUIData(XMLUIManager::GetXMLControlString(ControlType)));
    return Definition.get();
}

void NUIEditorTaskManager::AddTask(INT Type, NCWnd* Window, const FString& PropertyPath,
                                   const NUIEditorPropertyValue& Value)
{
    guard(NUIEditorTaskManager::AddTask);
    if (!Window)
        return;
    const INT ControlType = Window->GetControlType();
    if (ControlType <= 0 || ControlType > MaxControlType)
        return;
    // Fetched for every kind of task, though only property changes use it here: FindTaskWindow
    // rejects a window whose definition is not cached, and the step could then not be undone.
    XMLUIData* Definition = GetDefinition(ControlType);
    NUIEditorTask Task;
    Task.Type = Type;
    // Taken before the switch, because a deletion takes the window out of the manager there.
    Task.ControlName = NWndUtil::GetWindowPathName(Window);
    Task.CloneID = Window->GetCloneID();
    switch (Type)
    {
    case TASK_PropertyChanged:
    {
        // The value replaced is kept in the task, so that undo can write it back.
        Task.PropertyName = PropertyPath;
        if (Definition)
        {
            // The old value must be read before SetProperty overwrites it.
            Definition->GetProperty(Window, PropertyPath, Task.OldValue);
            NUIEditorPropertyValue Applied = Value;
            Definition->SetProperty(Window, PropertyPath, Applied);
        }
        Task.NewValue = Value;
        break;
    }
    case TASK_WindowDeleted:
        EditorRemoveWindow(Window);
        XMLUIManager::GetObj()->RemoveCloneWindow(Window);
        break;
    case TASK_OrderChanged:
        Task.NewValue = Value;
        break;
    case TASK_ParentChanged:
        // The present parent is saved as the old one, so this task has to be added before the
        // window is moved.
        Task.OldValue.Text = NWndUtil::GetWindowPathName(Window->GetParentWnd());
        Task.NewValue = Value;
        break;
    default:
        break;
    }
    // A new step discards the steps that could still be redone. With five tasks and the current
    // index at 2, the index becomes 3, tasks 3 and 4 are removed and the new one takes place 3.
    ++m_nCurrentIndex;
    if (m_nCurrentIndex < m_Tasks.Num())
        m_Tasks.Remove(m_nCurrentIndex, m_Tasks.Num() - m_nCurrentIndex);
    m_Tasks.AddItem(Task);
    unguard;
}

void NUIEditorTaskManager::BeginTrans()
{
    // The transaction starts at the place the next task will take.
    m_nTransactionStart = m_nCurrentIndex + 1;
}

void NUIEditorTaskManager::Commit()
{
    // A Commit without a BeginTrans has nothing to stamp.
    if (m_nTransactionStart < 0)
        return;
    const INT Count = m_nCurrentIndex - m_nTransactionStart + 1;
    // With a start of 5 and a current index of 7, tasks 5, 6 and 7 each get the count 3. Each one
    // needs it, because Undo reads the count from the last task of a group and Redo from the
    // first.
    for (INT Index = m_nCurrentIndex; Count > 0 && Index >= m_nTransactionStart; --Index)
        m_Tasks[Index].TaskCount = Count;
    m_nTransactionStart = -1;
}

void NUIEditorTaskManager::ClearEditorSelection()
{
    if (NCTrackerManager* Trackers = GConsoleWnd ? GConsoleWnd->GetTrackerManager() : nullptr)
        Trackers->ClearTracker();
}

NCWnd* NUIEditorTaskManager::FindTaskWindow(const NUIEditorTask& Task, XMLUIData*& Definition)
{
    Definition = nullptr;
    if (Task.ControlName.IsEmpty())
        return nullptr;
    NCWnd* Window = XMLUIManager::GetObj()->FindControlXML(Task.ControlName, nullptr, Task.CloneID, 0);
    // Definition is set only together with a window, so callers need to check just the window
    // before using both.
    const INT ControlType = Window ? Window->GetControlType() : 0;
    if (ControlType <= 0 || ControlType > MaxControlType || !m_Definitions[ControlType])
        return nullptr;
    Definition = m_Definitions[ControlType].get();
    return Window;
}

void NUIEditorTaskManager::Undo()
{
    guard(NUIEditorTaskManager::Undo);
    if (m_nCurrentIndex < 0 || m_nCurrentIndex >= m_Tasks.Num())
        return;
    ClearEditorSelection();
    const INT Count = m_Tasks[m_nCurrentIndex].TaskCount;
    // Newest first, so that each step finds the state it left behind.
    for (INT Step = 1; Step <= Count; ++Step)
    {
        const INT Index = m_nCurrentIndex - Step + 1;
        // A copy: undoing moves the focus, and an editor that reports its value on losing the
        // focus records a new step, which may move the list.
        if (m_Tasks.IsValidIndex(Index))
            UndoTask(NUIEditorTask(m_Tasks[Index]));
    }
    // The whole group is counted, even a task whose window was not found, so the index never stops
    // inside a transaction.
    m_nCurrentIndex -= Count;
    unguard;
}

void NUIEditorTaskManager::Redo()
{
    guard(NUIEditorTaskManager::Redo);
    if (m_nCurrentIndex >= m_Tasks.Num() - 1)
        return;
    ClearEditorSelection();
    // The next group starts right after the current index, and its steps run oldest first.
    const INT Count = m_Tasks[m_nCurrentIndex + 1].TaskCount;
    for (INT Step = 1; Step <= Count; ++Step)
    {
        const INT Index = m_nCurrentIndex + Step;
        if (m_Tasks.IsValidIndex(Index))
            RedoTask(NUIEditorTask(m_Tasks[Index]));
    }
    m_nCurrentIndex += Count;
    unguard;
}

void NUIEditorTaskManager::UndoTask(const NUIEditorTask& Task)
{
    XMLUIData* Definition = nullptr;
    NCWnd* Window = FindTaskWindow(Task, Definition);
    if (!Window)
        return;
    switch (Task.Type)
    {
    case TASK_PropertyChanged:
    {
        NUIEditorPropertyValue Old = Task.OldValue;
        Definition->SetProperty(Window, Task.PropertyName, Old);
        Window->SetFocus();
        UpdatePropertyController(Task.ControlName, FString(), Task.CloneID);
        break;
    }
    case TASK_WindowAdded:
        // Undoing an addition is the same work as redoing a deletion, and the other way round;
        // RedoTask has the two calls swapped.
        EditorRemoveWindow(Window);
        break;
    case TASK_WindowDeleted:
        EditorRestoreDeletedWindow(Window);
        break;
    case TASK_OrderChanged:
        if (Task.NewValue.Number == EditorOrderOneForward)
            Window->ChangeControlOrder(EditorOrderOneBack);
        else if (Task.NewValue.Number == EditorOrderOneBack)
            Window->ChangeControlOrder(EditorOrderOneForward);
        Window->SetFocus();
        break;
    case TASK_ParentChanged:
        EditorMoveToParent(Window, Task.OldValue.Text);
        break;
    default:
        break;
    }
}

void NUIEditorTaskManager::RedoTask(const NUIEditorTask& Task)
{
    XMLUIData* Definition = nullptr;
    NCWnd* Window = FindTaskWindow(Task, Definition);
    if (!Window)
        return;
    switch (Task.Type)
    {
    case TASK_PropertyChanged:
    {
        NUIEditorPropertyValue New = Task.NewValue;
        Definition->SetProperty(Window, Task.PropertyName, New);
        Window->SetFocus();
        UpdatePropertyController(Task.ControlName, Task.PropertyName, Task.CloneID);
        break;
    }
    case TASK_WindowAdded:
        EditorRestoreDeletedWindow(Window);
        break;
    case TASK_WindowDeleted:
        EditorRemoveWindow(Window);
        break;
    case TASK_OrderChanged:
        Window->ChangeControlOrder(Task.NewValue.Number);
        Window->SetFocus();
        break;
    case TASK_ParentChanged:
        EditorMoveToParent(Window, Task.NewValue.Text);
        break;
    default:
        break;
    }
}

void NUIEditorTaskManager::UpdatePropertyController(const FString& ControlName, const FString& PropertyPath, INT CloneID)
{
    NCParam Param;
    Param.AddParam(TEXT("ControlName"), ControlName);
    Param.AddParam(TEXT("GroupName"), EditorPropertyGroupName(PropertyPath));
    Param.AddParam(TEXT("CloneID"), CloneID);
    ExecuteUIEvent(EditorPropertyChangedEvent, Param.GetText());
}

void NUIEditorTaskManager::Clear()
{
    m_Tasks.Empty();
    for (std::unique_ptr<XMLUIData>& Definition : m_Definitions)
        Definition.reset();
    // With -1 Undo has nothing to do, and the next AddTask starts at index 0.
    m_nCurrentIndex = -1;
    m_nTransactionStart = -1;
}
