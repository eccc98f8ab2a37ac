// NWndUtil: walking the window tree (top frame window, container, path name), moving a window
// under another parent, creating controls by class name or control type, and script enumerations.
#include "Window/NCConsole.h"
#include "Window/NWndUtil.h"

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

const UEnum* FindScriptEnum(const FString& Name)
{
    return static_cast<const UEnum*>(UObject::StaticFindObject(UEnum::StaticClass(), nullptr, *Name, 1, 1));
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
    if (!OldParent || OldParent == NewParent || !NewParent->GetHandle())
        return;
    const NCRect Client = Window->GetClientRect();
    OldParent->DeleteChild(Window->GetHandle());
    NewParent->AddChild(Window->GetHandle());
    Window->MoveWindowClient(Client.X, Client.Y);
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
    if (!Parent->RegisterChildWindow(Control, NCWS_Shown))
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
