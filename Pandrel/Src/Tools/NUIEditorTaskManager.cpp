#include "Tools/NUIEditorTaskManager.h"

#include "Window/NCWnd.h"
#include "Window/NWndUtil.h"

void NUIEditorTaskManager::AddTask(INT Type, NCWnd* Window, const FString& Text, const NUIEditorPropertyValue& Value)
{
    guard(NUIEditorTaskManager::AddTask);
    if (!Window)
        return;
    NUIEditorTask Task;
    Task.Type = Type;
    Task.ControlName = NWndUtil::GetWindowPathName(Window);
    Task.CloneID = Window->GetCloneID();
    Task.NewValue = Value;
    if (Type == TASK_ParentChanged)
    {
        Task.OldValue.Text = NWndUtil::GetWindowPathName(Window->GetParentWnd());
        Task.NewValue.Text = Text;
    }
    m_Tasks.AddItem(Task);
    unguard;
}
