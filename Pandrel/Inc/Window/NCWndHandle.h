// NCWndHandle, a registered window's identity, and NCChildNode, its entry in its parent's child
// list. Each handle holds its own entry, so that linking a window into a list allocates nothing.
#pragma once

#include "CoreTypes.h"
#include "Malloc.h"

class NCVirtualWndMain;
class NCWindowBase;
struct NCWndHandle;

// One entry of a window's child list: the child's handle between its front and back siblings.
struct NCChildNode
{
    NCWndHandle* Handle = nullptr;
    NCChildNode* Prev = nullptr;
    NCChildNode* Next = nullptr;
    // The window whose list holds the entry; null while the entry is in no list.
    NCWindowBase* Owner = nullptr;
};

// A registered window's identity in every list of the manager and in its parent's child list.
// Allocated by the manager at registration and freed by it at unregistration.
struct NCWndHandle
{
    DECLARE_GMALLOC_NEW

    INT Marker = 0;
    NCWindowBase* Window = nullptr;
    NCVirtualWndMain* Main = nullptr;
    // Null for a top-level window.
    NCWndHandle* Parent = nullptr;
    // Where the manager's registry holds the handle, so that leaving it takes no search.
    INT RegistryIndex = INDEX_NONE;
    // The handle's own entry in its parent's child list: a window is in one child list at most.
    NCChildNode ChildNode;
};
