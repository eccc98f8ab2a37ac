/*
 * Creates, finds and destroys the movie windows with their scripts, and keeps the tables of loaded
 * movies. Scripts come first, made from the classes of the interface package; each gets its window
 * when it is asked for, and Load enters a window's movie under a unique id and under its name.
 * Unloading can be queued with AddToUnloadFlashObject and is carried out by
 * UpdateFlashObjectsForUnload. DeleteGFxWnd and RemoveAllGFxWnd gather windows into local lists
 * before they act, because destroying a window can change the tables it was found in.
 */
#include "Flash/GFxUIManager.h"

#include "MoviePackage.h"
#include "Binding/UIScript.h"
#include "Console/NConsoleWnd.h"
#include "Flash/GFxFlashWnd.h"
#include "Loader/XMLDataManager.h"
#include "Loader/XMLUIManager.h"
#include "Overlays/NCTargetNameManager.h"
#include "Window/NCConsole.h"
#include "Window/WindowMessages.h"

namespace
{
const TCHAR ScriptPackageName[] = TEXT("Interface");

NCWindowBase* RootWindow()
{
    return GConsoleWnd ? GConsoleWnd->GetConsole() : nullptr;
}

// Unregisters the window from the tree (which runs its OnDestroy), or runs OnDestroy itself for a
// window outside the tree, then deletes it.
void DestroyFlashWindow(GFxFlashWnd* Window)
{
    NCWindowBase* Parent = Window->GetParentWnd();
    if (Parent && Window->GetHandle())
        Parent->UnRegisterChildWindow(Window->GetHandle());
    else
        Window->DispatchWndMsg(WM_DESTROY, 0, 0);
    delete Window;
}

// Windows are objects of the transient package named after their script, so the name alone decides
// whether one exists.
GFxFlashWnd* FindScriptWindow(const TCHAR* Name)
{
    return Cast<GFxFlashWnd>(
        UObject::StaticFindObject(GFxFlashWnd::StaticClass(), UObject::GetTransientPackage(), Name, 1));
}
}

UBOOL GFxUIManager::CreateGFxWndScriptFromUIPackage()
{
    guard(GFxUIManager::CreateGFxWndScriptFromUIPackage);
    UObject* Package = UObject::StaticFindObject(UPackage::StaticClass(), nullptr, ScriptPackageName);
    if (!Package)
        Package = UObject::LoadPackage(nullptr, ScriptPackageName, 0);
    if (!Package)
        return 0;
    for (UObject* Object : UObject::GetObjectsOfClass(UClass::StaticClass()))
    {
        auto* Class = static_cast<UClass*>(Object);
        // Only classes that lie directly in the package and derive from UGFxUIScript count; the
        // loop itself is not limited to one package.
        if (Class->GetOuter() != Package || !Class->IsChildOf(UGFxUIScript::StaticClass()))
            continue;
        auto* Script = Cast<UGFxUIScript>(XMLDataManager::CreateScript(Class->GetName()));
        if (!Script)
            continue;
        Script->Rename(Class->GetName());
        m_GFxScripts.AddItem(Script);
        // The script starts without a window but already registers its events, so the first event
        // it receives can create the window.
        Script->SetWindowExists(0);
        Script->eventOnRegisterEvent();
    }
    return 1;
    unguard;
}

UBOOL GFxUIManager::CreateAllWindows()
{
    UBOOL bAll = 1;
    const TArray<UGFxUIScript*> Scripts = m_GFxScripts;
    // The call stands before bAll in the condition, so one failure does not keep the remaining
    // windows from being created.
    for (UGFxUIScript* Script : Scripts)
        bAll = CreateWindowByUIScript(Script) && bAll;
    return bAll;
}

GFxFlashWnd* GFxUIManager::CreateWindowByUIScript(UGFxUIScript* Script)
{
    guard(GFxUIManager::CreateWindowByUIScript);
    if (!Script)
        return nullptr;
    if (GFxFlashWnd* Existing = FindScriptWindow(Script->GetName()))
        return Existing;
    auto* Window = new (UObject::GetTransientPackage(), Script->GetName(), GFxFlashWnd::ObjectFlags) GFxFlashWnd(Script);
    // Set before the load message, so an event raised during loading does not ask for the window a
    // second time.
    Script->SetWindowExists(1);
    if (NCWindowBase* Root = RootWindow())
        Root->RegisterChildWindow(Window, 0);
    Window->DispatchWndMsg(WM_NC_LOAD, 0, 0);
    return Window;
    unguard;
}

GFxFlashWnd* GFxUIManager::CreateWindowByName(const FString& Name)
{
    guard(GFxUIManager::CreateWindowByName);
    if (GFxFlashWnd* Existing = FindScriptWindow(*Name))
        return Existing;
    auto* Window = new (UObject::GetTransientPackage(), *Name, GFxFlashWnd::ObjectFlags)
        GFxFlashWnd(Name, 0, FString(), FString());
    if (NCWindowBase* Root = RootWindow())
        Root->RegisterChildWindow(Window, 0);
    Window->DispatchWndMsg(WM_NC_LOAD, 0, 0);
    return Window;
    unguard;
}

DWORD GFxUIManager::Load(FName Name, const Scaleform::GFx::Value& Clip, const Scaleform::GFx::Value& Frame,
                         GFxFlashWnd* Window)
{
    guard(GFxUIManager::Load);
    check(Window);
    if (!Clip.IsDisplayObject())
        return 0;
    // Loading a clip that is already in the table returns its present id instead of adding a
    // second entry.
    for (const auto& Entry : m_FlashByID)
    {
        if (Entry.Value->GetClip().IsSameObject(Clip))
            return Entry.Key;
    }
    FFlashRef Movie = std::make_shared<GFxFlashObj>(Clip, Frame, Window, Name);
    if (!Movie->HasMovie())
        return 0;
    // The handle is taken only after the movie has proved usable, so a failed load uses none up.
    const DWORD UniqueID = MakeUniqueID(m_HandleManager.AllocHandle(), 0);
    m_FlashByID.Set(UniqueID, Movie);
    // A later movie of the same name takes over this entry, but the older one stays reachable by
    // its id.
    m_FlashByName.Set(Name, Movie);
    KeepOrDestroyPackageMovies(Window);
    return UniqueID;
    unguard;
}

void GFxUIManager::KeepOrDestroyPackageMovies(NCWindowBase* Window)
{
    // Without a restartable window the package movies waiting for deletion go now; otherwise they
    // move to the kept list, where DestroyAllUGFx finds them later.
    if (!Window || !Window->HasWindowStyle(NCWS_RestartableFlash))
    {
        DestroyUGFxs(m_UGFxToDelete);
        return;
    }
    for (const FName& Name : m_UGFxToDelete)
        m_UGFxKept.AddUniqueItem(Name);
    m_UGFxToDelete.Empty();
}

void GFxUIManager::UnloadFlashObject(GFxFlashWnd* Window)
{
    if (Window && !Window->GetContainerWnd())
        Window->UnloadFlashObject();
}

UBOOL GFxUIManager::AddToUnloadFlashObject(DWORD UniqueID)
{
    // Zero is what Load returns on failure, so it is turned away as no movie.
    if (!UniqueID)
        return 0;
    const FFlashRef Movie = GetFlashObjectFromUniqueID(UniqueID);
    auto* Window = Movie ? Cast<GFxFlashWnd>(Movie->GetWindow()) : nullptr;
    // Windows inside a container are left out, as UnloadFlashObject would skip them too.
    if (!Window || Window->GetContainerWnd() || !IsLoaded(FName(*Window->GetWindowName())))
        return 0;
    m_UnloadQueue.AddUniqueItem(Window);
    return 1;
}

void GFxUIManager::UpdateFlashObjectsForUnload()
{
    guard(GFxUIManager::UpdateFlashObjectsForUnload);
    const TArray<GFxFlashWnd*> Queued = m_UnloadQueue;
    // Emptied before the work starts, so windows queued while others unload wait for the next
    // call.
    m_UnloadQueue.Empty();
    for (GFxFlashWnd* Window : Queued)
    {
        Unload(Window->GetMovieID());
        UnloadFlashObject(Window);
    }
    unguard;
}

void GFxUIManager::UnregisterGFxWnd(GFxFlashWnd* Window)
{
    // Both lists hold plain pointers, so this must happen before the window is deleted.
    m_GFxWnds.RemoveItem(Window);
    m_UnloadQueue.RemoveItem(Window);
}

UBOOL GFxUIManager::DestroyUGFxs(TArray<FName>& Names)
{
    guard(GFxUIManager::DestroyUGFxs);
    INT Destroyed = 0;
    for (const FName& Name : Names)
        Destroyed += DestroyMovieObject(FString(*Name));
    // With 3 names and 2 movies destroyed the warning appears, and the list is emptied all the
    // same.
    if (Destroyed < Names.Num())
        XMLUIManager::GetObj()->PrintWarningMsg(
            TEXT("some UGFxFlash Objects can't be found. some UGFxFlash Objects might not be destroyed."));
    Names.Empty();
    return 1;
    unguard;
}

void GFxUIManager::DestroyAllUGFx()
{
    DestroyUGFxs(m_UGFxToDelete);
    DestroyUGFxs(m_UGFxKept);
}

UBOOL GFxUIManager::DestroyWindow(GFxFlashWnd* Window)
{
    guard(GFxUIManager::DestroyWindow);
    if (!Window)
        return 0;
    DestroyFlashWindow(Window);
    return 1;
    unguard;
}

void GFxUIManager::RequestToDestroyGfxValues()
{
    if (NCTargetNameManager::Exists())
        NCTargetNameManager::GetObj()->DestroyAllGfxValue();
}

UBOOL GFxUIManager::DestroyAllWindows()
{
    guard(GFxUIManager::DestroyAllWindows);
    RequestToDestroyGfxValues();
    // Index 0 is read afresh because destroying a window can take it and others out of the list.
    // Starting with 3 windows, there are at most 3 rounds.
    for (INT Count = m_GFxWnds.Num(); Count > 0 && m_GFxWnds.Num(); --Count)
        DestroyWindow(m_GFxWnds[0]);
    RemoveAllGFxWnd();
    return 1;
    unguard;
}

void GFxUIManager::DeleteGFxWnd(FName Name)
{
    guard(GFxUIManager::DeleteGFxWnd);
    m_FlashByName.Remove(Name);
    TArray<GFxFlashWnd*> Windows;
    TArray<DWORD> IDs;
    for (const auto& Entry : m_FlashByID)
    {
        if (Entry.Value->GetMovieName() != Name)
            continue;
        IDs.AddItem(Entry.Key);
        // One window may hold several movies; the unique list keeps it from being deleted twice.
        if (auto* Window = Cast<GFxFlashWnd>(Entry.Value->GetWindow()))
            Windows.AddUniqueItem(Window);
    }
    // Movies are unloaded while their windows still exist; the windows follow, and only when the
    // console has a root window.
    for (DWORD ID : IDs)
        Unload(ID);
    if (RootWindow())
    {
        for (GFxFlashWnd* Window : Windows)
            DestroyFlashWindow(Window);
    }
    unguard;
}

void GFxUIManager::DeleteGFxScripts()
{
    for (UGFxUIScript* Script : m_GFxScripts)
    {
        // Leaves the listener table before the delete, so that table keeps no pointer to a deleted
        // script.
        m_EventScripts.Unregister(Script);
        Script->RemoveFromRoot();
        delete Script;
    }
    m_GFxScripts.Empty();
}

void GFxUIManager::RemoveAllGFxWnd()
{
    guard(GFxUIManager::RemoveAllGFxWnd);
    TArray<GFxFlashWnd*> Windows;
    for (const auto& Entry : m_FlashByID)
    {
        if (auto* Window = Cast<GFxFlashWnd>(Entry.Value->GetWindow()))
            Windows.AddUniqueItem(Window);
    }
    if (RootWindow())
    {
        for (GFxFlashWnd* Window : Windows)
            DestroyFlashWindow(Window);
    }
    m_FlashByID.Empty();
    m_ScriptByMovie.Empty();
    m_PureFlashes.Empty();
    m_FlashByName.Empty();
    m_DuplicationIDs.Empty();
    // Comes after the id tables are emptied, so handles given out anew cannot meet old entries.
    m_HandleManager.Reset();
    DeleteGFxScripts();
    // The subscriber lists hold plain pointers to the scripts just deleted and must not outlast
    // them.
    m_GFxEventWindows.Empty();
    for (auto& Entry : m_FunctionHandlers)
        Entry.Value->Release();
    m_FunctionHandlers.Empty();
    unguard;
}

void GFxUIManager::ShowHideWindow(FName Name)
{
    const FFlashRef* Found = GetFlashFromName(Name);
    NCWindowBase* Window = Found ? (*Found)->GetWindow() : nullptr;
    if (!Window)
        return;
    if (Window->IsShowWindow(0))
        Window->HideWindow();
    else
        Window->ShowWindow();
}

void GFxUIManager::ToggleAllGFxWnd()
{
    TArray<NCWindowBase*> Windows;
    for (const auto& Entry : m_FlashByID)
    {
        // Listed once per window: one with two movies would otherwise be hidden and shown again in
        // the same pass.
        if (Entry.Value->GetWindow())
            Windows.AddUniqueItem(Entry.Value->GetWindow());
    }
    for (NCWindowBase* Window : Windows)
    {
        if (Window->IsShowWindow(0))
            Window->HideWindow();
        else
            Window->ShowWindow();
    }
}

void GFxUIManager::SetDefaultShow(const FString& Name, UBOOL bShow)
{
    UGFxUIScript* Script = GetGFxUIScript(FName(*Name));
    if (!Script || !GConsoleWnd)
        return;
    // With a root window the script's window is created if needed; without one only an existing
    // window can be changed.
    GFxFlashWnd* Window = RootWindow() ? CreateWindowByUIScript(Script) : FindScriptWindow(Script->GetName());
    if (!Window)
        return;
    if (bShow)
        Window->AddWindowStyle(NCWS_ShownByDefault);
    else
        Window->RemoveWindowStyle(NCWS_ShownByDefault);
}

void GFxUIManager::ApplyAnchorWindow(FName Name)
{
    const FFlashRef* Found = GetFlashFromName(Name);
    if (Found && (*Found)->GetWindow())
        (*Found)->GetWindow()->ApplyAnchor();
}

GFxFlashWnd* GFxUIManager::GetFlashWndFromName(const FString& Name) const
{
    const FFlashRef* Found = GetFlashFromName(FName(*Name));
    return Found ? Cast<GFxFlashWnd>((*Found)->GetWindow()) : nullptr;
}

UGFxUIScript* GFxUIManager::GetGFxUIScript(FName WindowName) const
{
    for (UGFxUIScript* Script : m_GFxScripts)
    {
        if (FName(Script->GetName()) == WindowName)
            return Script;
    }
    return nullptr;
}
