// NUIEditorTaskManager: the UI editor's history of editing steps, one task per step. The window
// natives record the windows they add, reorder and move to another parent while the UI editor
// runs. Undo and redo come with the editor itself.
#pragma once

#include "Core.h"
#include "Binding/Package.h"

class NCWnd;

// The value of one editor property: a number (integers and booleans), a text, and whether the
// value read is the property's default.
struct NUIEditorPropertyValue
{
    INT Number = 0;
    FString Text;
    INT bDefault = 0;
};

struct NUIEditorTask
{
    INT Type = 0;
    // The window's path name and clone id.
    FString ControlName;
    INT CloneID = 0;
    // Kind 5: the old and the new parent's path names as texts; kind 4: the order kind as number.
    NUIEditorPropertyValue OldValue;
    NUIEditorPropertyValue NewValue;
};

class PANDREL_API NUIEditorTaskManager : public TSingleton<NUIEditorTaskManager>
{
public:
    enum ETaskType : INT
    {
        TASK_WindowAdded = 2,
        TASK_OrderChanged = 4,
        TASK_ParentChanged = 5,
    };

    // Records a step for the window; nothing for no window. For a parent change the text is the
    // new parent's path name, and the window's current parent is kept as the old one.
    void AddTask(INT Type, NCWnd* Window, const FString& Text, const NUIEditorPropertyValue& Value);
    // Drops every recorded step.
    void Clear() { m_Tasks.Empty(); }
    const TArray<NUIEditorTask>& GetTasks() const { return m_Tasks; }

private:
    TArray<NUIEditorTask> m_Tasks;
};
