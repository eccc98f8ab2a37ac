// NWndUtil: walking the window tree (top frame window, container, path name), moving a window
// under another parent, creating controls by class name or control type, and script enumerations.
#include "Binding/UIEventManager.h"
#include "Window/NCConsole.h"
#include "Window/NWndUtil.h"

#include <algorithm>

namespace
{
// The control types that have a control class.
constexpr INT FirstControlType = 1;
constexpr INT LastControlType = 42;
// The control type names begin with "XCT_".
constexpr INT ControlTypePrefixLength = 4;

UBOOL HasFrameDecoration(NCWindowBase* Window)
{
    const NCWnd* Wnd = Cast<NCWnd>(Window);
    return Wnd && Wnd->GetFrame() != nullptr;
}

UBOOL HasDocumentInfo(NCWindowBase* Window)
{
    const NCWnd* Wnd = Cast<NCWnd>(Window);
    return Wnd && Wnd->GetXMLDocumentInfo() != nullptr;
}

// The window's level, the root window being level 1.
INT LevelInTree(const NCWindowBase* Window)
{
    INT Level = 0;
    for (; Window; Window = Window->GetParentWnd())
        ++Level;
    return Level;
}

// The levels from the window down to its deepest descendant, the window being 1; walked without
// recursion, as the subtree may be deep.
INT LevelsDown(const NCWindowBase* Window)
{
    struct FPending
    {
        const NCWindowBase* Window;
        INT Level;
    };
    TArray<FPending> Pending;
    Pending.AddItem(FPending{Window, 1});
    INT Deepest = 0;
    while (Pending.Num() > 0)
    {
        const FPending Next = Pending.Last();
        Pending.Remove(Pending.Num() - 1);
        Deepest = std::max(Deepest, Next.Level);
        for (const NCChildNode* Node = Next.Window->GetChildHead(); Node; Node = Node->Next)
        {
            if (Node->Handle && Node->Handle->Window)
                Pending.AddItem(FPending{Node->Handle->Window, Next.Level + 1});
        }
    }
    return Deepest;
}

// The script enumeration of that name declared in UUIEventManager; one of the same name declared
// anywhere else is not looked at.
const UEnum* FindScriptEnum(const FString& Name)
{
    return static_cast<const UEnum*>(
        UObject::StaticFindObject(UEnum::StaticClass(), UUIEventManager::StaticClass(), *Name, 1));
}
}

INT NWndUtil::GetText2Enum(const FString& EnumName, const FString& ValueName)
{
    const UEnum* Enum = FindScriptEnum(EnumName);
    const FName Name(*ValueName, FNAME_Find);
    return Enum && !Name.IsNone() ? Enum->FindEnumIndex(Name) : INDEX_NONE;
}

FString NWndUtil::GetEnum2Text(const FString& EnumName, INT Value)
{
    const UEnum* Enum = FindScriptEnum(EnumName);
    if (!Enum || Value < 0 || Value >= Enum->NumEnums())
        return FString();
    return FString(*Enum->GetEnum(Value));
}

// Every ancestor is examined twice: once below the window being climbed, once as that window.
NCWindowBase* NWndUtil::GetTopFrameWnd(NCWindowBase* Window, UBOOL bFrame)
{
    guard(NWndUtil::GetTopFrameWnd);
    // Class names never change: the frame's is made once and compared by its index.
    static const FName FrameWndClass(TEXT("CFrameWnd"));
    if (!Window)
        return nullptr;
    NCWindowBase* Current = Window;
    NCWindowBase* Parent = Window->GetParentWnd();
    while (Parent)
    {
        if (bFrame && Parent->IsOfClassNamed(FrameWndClass) && HasFrameDecoration(Parent))
            return Parent;
        if (Cast<NCConsole>(Parent))
            return Current;
        if (Parent->GetWindowName() == TEXT("Worksheet") || HasDocumentInfo(Current))
            return Current;
        if (Current != Parent)
            Current = Parent;
        else
            Parent = Parent->GetParentWnd();
    }
    return Current;
    unguard;
}

void NWndUtil::ShowWindows(std::initializer_list<NCWnd*> Windows, UBOOL bShow)
{
    for (NCWnd* Window : Windows)
    {
        if (!Window)
            continue;
        if (bShow)
            Window->ShowWindow();
        else
            Window->HideWindow();
    }
}

NCWnd* NWndUtil::GetContainerWnd(NCWindowBase* Window)
{
    guard(NWndUtil::GetContainerWnd);
    for (NCWindowBase* Each = Window; Each; Each = Each->GetParentWnd())
    {
        NCWnd* Wnd = Cast<NCWnd>(Each);
        if (Wnd && Wnd->IsControlContainer())
            return Wnd;
    }
    return nullptr;
    unguard;
}

// A window directly under the root window is its own top frame window, so its path runs up to
// the root window.
FString NWndUtil::GetWindowPathName(NCWindowBase* Window)
{
    guard(NWndUtil::GetWindowPathName);
    if (!Window)
        return FString();
    FString Path = Window->GetWindowName();
    NCWindowBase* TopFrame = GetTopFrameWnd(Window, 1);
    if (Path.Len() == 0 || !TopFrame)
        return Path;
    for (NCWindowBase* Ancestor = Window->GetParentWnd(); Ancestor; Ancestor = Ancestor->GetParentWnd())
    {
        if (Ancestor->GetWindowName().Len() > 0)
            Path = FString::Printf(TEXT("%s.%s"), *Ancestor->GetWindowName(), *Path);
        if (Ancestor == TopFrame)
            break;
    }
    return Path;
    unguard;
}

// The window keeps its handle: it leaves the old parent's child list and joins the new one's.
void NWndUtil::ChangeParent(NCWnd* Window, NCWindowBase* NewParent)
{
    guard(NWndUtil::ChangeParent);
    if (!Window || !NewParent || NewParent == Window || NewParent->IsChildOf(Window))
        return;
    NCWindowBase* OldParent = Window->GetParentWnd();
    if (!OldParent || OldParent == NewParent || !NewParent->GetHandle() || !FitsUnder(Window, NewParent))
        return;
    const NCRect Client = Window->GetClientRect();
    OldParent->DeleteChild(Window->GetHandle());
    NewParent->AddChild(Window->GetHandle());
    Window->MoveWindowClient(Client.X, Client.Y);
    unguard;
}

// A move takes a window with everything below it under a window of any depth, and a script adds
// controls under any window, so that repeated moves (the scripts' ChangeParentWindow, the parent
// attribute of definitions, drawers attached to their owners) or added controls could build a tree
// far deeper than a document nests. The walks of the tree (the pointer search, the paint pass,
// the teardown) recurse once per level and run past the end of the stack on such a tree (a
// crash), so a window that would go deeper is refused.
UBOOL NWndUtil::FitsUnder(const NCWindowBase* Window, const NCWindowBase* NewParent)
{
    guard(NWndUtil::FitsUnder);
    if (LevelInTree(NewParent) + LevelsDown(Window) <= MaxPlacedWindowDepth)
        return 1;
    debugf(NAME_Warning, TEXT("Window '%s' is not placed under '%s': it would lie deeper than %d levels"),
           *Window->GetWindowName(), *NewParent->GetWindowName(), MaxPlacedWindowDepth);
    return 0;
    unguard;
}

NCWnd* NWndUtil::AddControl(NCWnd* Parent, const FString& ClassName)
{
    guard(NWndUtil::AddControl);
    if (!Parent)
        return nullptr;
    UClass* Class = UObject::StaticLoadClass(nullptr, nullptr, *FString::Printf(TEXT("Pandrel.%s"), *ClassName),
                                             nullptr, 0, nullptr);
    UObject* Object = Class ? UObject::StaticConstructObject(Class, UObject::GetTransientPackage(), FName(), 0,
                                                             nullptr, GWarn, nullptr)
                            : nullptr;
    NCWnd* Control = Cast<NCWnd>(Object);
    if (!Control)
    {
        delete Object;
        return nullptr;
    }
    const FString Name = FString::Printf(TEXT("N%s"), Object->GetName());
    Control->SetWindowName(Name, 0);
    Control->SetFullPathName(FString::Printf(TEXT("%s.%s"), *Parent->GetFullPathNameW(), *Name));
    if (!FitsUnder(Control, Parent) || !Parent->RegisterChildWindow(Control, NCWS_Shown))
    {
        delete Control;
        return nullptr;
    }
    return Control;
    unguard;
}

NCWnd* NWndUtil::AddControl(NCWnd* Parent, INT ControlType)
{
    guard(NWndUtil::AddControl);
    if (!Parent || ControlType < FirstControlType || ControlType > LastControlType)
        return nullptr;
    const FString TypeName = GetEnum2Text(TEXT("EXMLControlType"), ControlType);
    if (TypeName.Len() <= ControlTypePrefixLength)
        return nullptr;
    NCWnd* Control = AddControl(Parent, FString::Printf(TEXT("C%s"), *TypeName.Mid(ControlTypePrefixLength)));
    if (Control)
        Control->SetControlType(ControlType);
    return Control;
    unguard;
}
