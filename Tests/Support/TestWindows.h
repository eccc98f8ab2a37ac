// Helpers over the window tree for suites that build their windows by hand.
#pragma once

#include "Window/NCVirtualWndMain.h"
#include "Window/NCWnd.h"

// The names of the windows in Parent's child list, head first.
inline TArray<FString> ChildNames(NCWindowBase* Parent)
{
    TArray<FString> Names;
    for (NCChildNode* Node = Parent->GetChildHead(); Node; Node = Node->Next)
        Names.AddItem(Node->Handle->Window->GetWindowName());
    return Names;
}

// Unregisters and deletes the window and its subtree.
inline void RemoveWnd(NCWindowBase* Window)
{
    Window->GetParentWnd()->UnRegisterChildWindow(Window->GetHandle());
    delete Window;
}
