// NCFrameWnd: construction, the script object, the load on 0x511, the tick and destruction.
#include "Controls/NCFrameWnd.h"

#include "Archive.h"
#include "Controls/NCCheckBox.h"
#include "Window/NCConsole.h"
#include "Window/NCVirtualWndMain.h"
#include "Console/NConsoleWnd.h"
#include "Binding/UIScript.h"
#include "Handles/UWindowHandle.h"
#include "Loader/XMLDataManager.h"
#include "Loader/XMLUIManager.h"

// Ties a top-level or nested window to its script object and passes the window's life on to it as
// events. The script is either handed in or constructed by class name; loading, showing, ticking,
// minimising and hiding then each call one of its events. WM_NC_XMLLOADED starts the load, which
// runs once and is sent on to the children. Destruction takes the window out of the UI manager and
// then frees the drawer, the script, the animations and the rotation texture.
IMPLEMENT_SCRIPT_CLASS(NCFrameWnd)

FArchive& operator<<(FArchive& Ar, FrameWndAnimInfo& Info)
{
    // One operator serves both loading and saving, so the order of the fields is part of the
    // stored format.
    return Ar << Info.Direction << Info.Time;
}

NCFrameWnd::NCFrameWnd() : NCFrameWnd(FString(), FString(), 0) {}

NCFrameWnd::NCFrameWnd(UUIScript* Script, const FString& BackTexture, INT)
{
    SetBackTexture(BackTexture);
    m_pScript = Script;
    // Tells a script made elsewhere that it has a window again; ReleaseScript is the counterpart.
    if (m_pScript)
        m_pScript->SetWindowExists(1);
}

NCFrameWnd::NCFrameWnd(const FString& BackTexture, const FString& ScriptName, INT bShowInArena)
{
    SetBackTexture(BackTexture);
    SetScript(ScriptName);
    // Only the value 1 turns this on; other non-zero values count as off.
    m_bShowInArena = bShowInArena == 1;
}

void NCFrameWnd::SetScript(const FString& Name)
{
    guard(NCFrameWnd::SetScript);
    // Cleared first, so whichever step below fails, the window ends up without a script of its
    // own.
    m_pScript = nullptr;
    if (Name.Len() == 0 || !UObject::LoadPackage(nullptr, XMLDataManager::ScriptPackage, 0, 0))
        return;
    UClass* Class = XMLDataManager::FindScriptClass(Name);
    if (!Class)
        return;
    m_pScript = Cast<UUIScript>(UObject::StaticConstructObject(Class, UObject::GetTransientPackage(), FName(), 0,
                                                               nullptr, GError, nullptr));
    if (!m_pScript)
        return;
    // The object sits in the transient package, and the root set keeps garbage collection from
    // taking it while the window uses it. DestroyScript removes it again.
    m_pScript->AddToRoot();
    m_pScript->InitExecution();
    unguard;
}

UUIScript* NCFrameWnd::ReleaseScript()
{
    UUIScript* Script = m_pScript;
    // With the pointer cleared, a later DestroyScript finds nothing to delete and the script
    // outlives the window. The caller takes over the object, which is still in the root set.
    m_pScript = nullptr;
    if (Script)
        Script->SetWindowExists(0);
    return Script;
}

UUIScript* NCFrameWnd::GetUIScript()
{
    // Events sent through here can reach the base class's script when the window has none; those
    // sent through m_pScript go only to its own.
    return m_pScript ? m_pScript : NCWnd::GetUIScript();
}

INT NCFrameWnd::OnCreate()
{
    guard(NCFrameWnd::OnCreate);
    NCWnd::OnCreate();
    if (m_pScript)
        m_pScript->SetOwnerWndHandle(GetScriptHandle());
    return 0;
    unguard;
}

INT NCFrameWnd::DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam)
{
    guard(NCFrameWnd::DispatchWndMsg);
    if (NCWnd::DispatchWndMsg(Msg, wParam, lParam))
        return 1;
    if (Msg == WM_NC_XMLLOADED)
        return OnXMLLoad();
    return 0;
    unguard;
}

// The children get 0x511 from a copy of the child list, made in one allocation: a script may
// change the tree.
INT NCFrameWnd::OnXMLLoad()
{
    guard(NCFrameWnd::OnXMLLoad);
    if (m_bLoaded)
        return 1;
    // Set before any event runs, so a second load message sent from within eventOnLoad returns at
    // once. Tick also waits for this flag.
    m_bLoaded = 1;
    InitDrawerOwner();
    if (m_pScript)
    {
        m_pScript->eventOnLoad();
        // A window already visible at load time gets its show event here, after the load event.
        if (IsShowWindow(0))
            m_pScript->eventOnShow();
    }
    INT ChildCount = 0;
    for (NCChildNode* Node = m_pChildHead; Node; Node = Node->Next)
        ++ChildCount;
    TArray<NCWndHandle*> Children;
    Children.Reserve(ChildCount);
    for (NCChildNode* Node = m_pChildHead; Node; Node = Node->Next)
        Children.AddItem(Node->Handle);
    for (NCWndHandle* Child : Children)
        NControl::SendMessageW(Child, WM_NC_XMLLOADED, 0, 0);
    return 1;
    unguard;
}

void NCFrameWnd::Tick(FLOAT DeltaSeconds)
{
    guard(NCFrameWnd::Tick);
    NCWnd::Tick(DeltaSeconds);
    // The script ticks only after loading and while its window belongs to the current console
    // state. The drawer and the rotation below depend on neither.
    if (m_pScript && m_bLoaded && GConsoleWnd && GConsoleWnd->GetStateManager().IsWindowInCurrentState(this))
        m_pScript->eventOnTick();
    if (IsFrameWindowStyle())
        TickDrawer();
    if (m_RotateInfo.bActive)
        ProcessRotate();
    unguard;
}

INT NCFrameWnd::OnDestroy()
{
    guard(NCFrameWnd::OnDestroy);
    // A clone the UI editor loaded leaves the clone map; the window of its name stays named.
    if (GetCloneID() > 0)
        XMLUIManager::GetObj()->RemoveCloneWindow(this);
    else
        XMLUIManager::GetObj()->RemoveWindow(m_strName);
    // The script is still attached during the base class's destruction and is deleted only
    // afterwards.
    NCWnd::OnDestroy();
    DestroyDrawer();
    DestroyScript();
    UnSetShowAnimType();
    UnSetHideAnimType();
    FreeRotationTexture();
    return 1;
    unguard;
}

void NCFrameWnd::Destroy()
{
    guard(NCFrameWnd::Destroy);
    // Repeats the cleanup of OnDestroy for an object destroyed without it. If both run,
    // DestroyScript returns early the second time, as its pointer is already null.
    DestroyDrawer();
    DestroyScript();
    UnSetShowAnimType();
    UnSetHideAnimType();
    FreeRotationTexture();
    Super::Destroy();
    unguard;
}

void NCFrameWnd::DestroyScript()
{
    if (!m_pScript)
        return;
    // The event registration and the data manager must let go of the script before the delete, or
    // they would be left with a pointer to freed memory.
    XMLUIManager::GetObj()->UnregisterUIEvent(m_pScript);
    XMLUIManager::GetObj()->GetDataManager().ForgetScriptObject(m_pScript);
    m_pScript->RemoveFromRoot();
    delete m_pScript;
    m_pScript = nullptr;
}

// Other operations.

NCRadioButton* NCFrameWnd::GetSelectedRadioButton(INT GroupID)
{
    guard(NCFrameWnd::GetSelectedRadioButton);
    // Searches direct children only and returns the first checked button of the group, or null.
    for (NCChildNode* Node = m_pChildHead; Node; Node = Node->Next)
    {
        NCRadioButton* Radio = Cast<NCRadioButton>(Node->Handle->Window);
        if (Radio && Radio->GetRadioGroupID() == GroupID && Radio->IsChecked())
            return Radio;
    }
    return nullptr;
    unguard;
}

FString NCFrameWnd::GetParentWndName()
{
    guard(NCFrameWnd::GetParentWndName);
    NCWindowBase* Parent = GetParentWnd();
    if (!Parent)
        return FString();
    // The recursion ends at a window placed directly on the console, which gives its own name. For
    // frame windows C in B in A, C returns the name of A.
    if (Cast<NCConsole>(Parent))
        return m_strName;
    NCWnd* ParentWnd = Cast<NCWnd>(Parent);
    return ParentWnd ? ParentWnd->GetParentWndName() : FString();
    unguard;
}

void NCFrameWnd::MinimizeWindow()
{
    guard(NCFrameWnd::MinimizeWindow);
    // The script hears of it before the window is minimised.
    if (UUIScript* Script = GetUIScript())
        Script->eventOnMinimize();
    NCWnd::MinimizeWindow();
    unguard;
}

void NCFrameWnd::SetDefaultPosition()
{
    guard(NCFrameWnd::SetDefaultPosition);
    NCWnd::SetDefaultPosition();
    // Called after the base class has placed the window, so the script can still change the
    // position.
    if (m_pScript)
        m_pScript->eventOnDefaultPosition();
    unguard;
}

void NCFrameWnd::RearrangePosition(FLOAT OldWidth, FLOAT OldHeight, FLOAT NewWidth, FLOAT NewHeight)
{
    guard(NCFrameWnd::RearrangePosition);
    // Windows with neither a frame nor the draggable style skip the base class's rearranging.
    if (m_dwStyle & (NCWS_Frame | NCWS_Draggable))
        NCWnd::RearrangePosition(OldWidth, OldHeight, NewWidth, NewHeight);
    unguard;
}

void NCFrameWnd::SendPacketWhenHiding()
{
    guard(NCFrameWnd::SendPacketWhenHiding);
    // Has to be called while the window is still shown, as NCFrameCtrl::HideParent does; for a
    // hidden window no event is sent.
    if (!IsShowWindow(0))
        return;
    if (UUIScript* Script = GetUIScript())
        Script->eventOnSendPacketWhenHiding();
    unguard;
}
