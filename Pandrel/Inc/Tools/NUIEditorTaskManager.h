// NUIEditorTaskManager: the UI editor's history of editing steps, one task per step, which can be
// undone and redone. Property changes (from the trackers and the property grid) and deletions are
// carried out as they are recorded; the window natives record the windows they add, reorder and
// move to another parent while the UI editor runs. A transaction makes its tasks one step.
#pragma once

#include "Core.h"
#include "Binding/Package.h"

#include <array>
#include <memory>

class NCWnd;
class XMLUIData;

// The value of one editor property: a number (integers and booleans), a text, and whether the
// value read is the property's default.
struct NUIEditorPropertyValue
{
    INT Number = 0;
    FString Text;
    INT bDefault = 0;

    void Clear() { *this = NUIEditorPropertyValue(); }
};

struct NUIEditorTask
{
    INT Type = 0;
    // The window's path name and clone id.
    FString ControlName;
    INT CloneID = 0;
    // Kind 1: the dotted property path.
    FString PropertyName;
    // Kind 1: the value before and the value applied; kind 4: the order kind as the new number;
    // kind 5: the old and the new parent's path names as texts.
    NUIEditorPropertyValue OldValue;
    NUIEditorPropertyValue NewValue;
    // The tasks of one undo step: the same count in each task of a committed transaction.
    INT TaskCount = 1;
};

class PANDREL_API NUIEditorTaskManager : public TSingleton<NUIEditorTaskManager>
{
public:
    enum ETaskType : INT
    {
        TASK_PropertyChanged = 1,
        TASK_WindowAdded = 2,
        TASK_WindowDeleted = 3,
        TASK_OrderChanged = 4,
        TASK_ParentChanged = 5,
    };
    // The control types the definition objects are kept for.
    static constexpr INT MaxControlType = 42;

    NUIEditorTaskManager();
    ~NUIEditorTaskManager() override;

    // Records a step for the window (nothing for no window or a window of no known control type)
    // and drops the steps undone before. A property change writes Value at the path, keeping the
    // value it replaces; a deletion hides the window, makes it uneditable and takes its name out
    // of the UI manager; a parent change keeps the window's current parent as the old one.
    void AddTask(INT Type, NCWnd* Window, const FString& PropertyPath, const NUIEditorPropertyValue& Value);
    // The tasks recorded between the two are one step.
    void BeginTrans();
    void Commit();
    // Reverts or repeats one step; each clears the UI editor's selection first. A task whose window
    // is gone is skipped, and the position still moves by the whole step.
    void Undo();
    void Redo();
    // Drops every step and the definition objects.
    void Clear();
    INT GetTaskCount() const { return m_Tasks.Num(); }
    // The index of the last task in effect; -1 when nothing can be undone.
    INT GetCurrentIndex() const { return m_nCurrentIndex; }
    const TArray<NUIEditorTask>& GetTasks() const { return m_Tasks; }
    // Tells the property grid to read the group of the path again (UI event 2950).
    static void UpdatePropertyController(const FString& ControlName, const FString& PropertyPath, INT CloneID);

private:
    // The definition object that reads and writes the properties of windows of the type, made on
    // first use; null for an unknown type.
    XMLUIData* GetDefinition(INT ControlType);
    // The window of a task, when it still exists and its type has a definition object.
    NCWnd* FindTaskWindow(const NUIEditorTask& Task, XMLUIData*& Definition);
    void UndoTask(const NUIEditorTask& Task);
    void RedoTask(const NUIEditorTask& Task);
    void ClearEditorSelection();

    INT m_nTransactionStart = -1;
    INT m_nCurrentIndex = -1;
    TArray<NUIEditorTask> m_Tasks;
    std::array<std::unique_ptr<XMLUIData>, MaxControlType + 1> m_Definitions;
};
