#include "Flash/GFxUIManager.h"

#include "Console/NConsoleWnd.h"
#include "Flash/GFxFlashWnd.h"
#include "Window/NCGDevice.h"
#include "Window/NCVirtualWndMain.h"

namespace
{
const TCHAR DamageTextMovie[] = TEXT("DamageText");
}

UBOOL GFxUIManager::PreloadFlashes()
{
    LoadPureFlash(FName(DamageTextMovie));
    return 1;
}

GFxUIManager::FFlashRef GFxUIManager::LoadPureFlash(FName Name)
{
    const DWORD UniqueID = Load(Name, nullptr, nullptr, 0, FString(), FString());
    if (!UniqueID)
        return FFlashRef();
    FFlashRef Movie = GetFlashObjectFromUniqueID(UniqueID);
    Movie->SetDelegateByName(Name);
    Movie->HandleEventInGFx(Scaleform::GFx::Event{Scaleform::GFx::Event::SetFocus});
    return Movie;
}

DWORD GFxUIManager::Load(FName Name, UUIScript* Script, NCWindowBase* Window, UBOOL bAllowDuplicate,
                         const FString& Folder, const FString& Extension)
{
    guard(GFxUIManager::Load);
    if (Name.IsNone())
        return 0;
    SWORD SharedHandle = 0;
    for (const auto& Entry : m_FlashByID)
    {
        if (Entry.Value->GetMovieName() != Name)
            continue;
        if (!bAllowDuplicate)
            return Entry.Key;
        SharedHandle = HandleOf(Entry.Key);
        break;
    }
    // The movie is made before a handle is taken: a movie that cannot be made would otherwise
    // keep its handle for good (a leak of handles).
    FFlashRef Movie = std::make_shared<GFxFlashObj>(Name, Folder, Window, Extension);
    if (!Movie->HasMovie())
        return 0;
    const SWORD Handle = SharedHandle ? SharedHandle : m_HandleManager.AllocHandle();
    const SWORD DuplicationID = bAllowDuplicate ? GetDuplicationIDOfFlash(Handle) : 0;
    const DWORD UniqueID = MakeUniqueID(Handle, DuplicationID);
    m_FlashByID.Set(UniqueID, Movie);
    m_FlashByName.Set(Name, Movie);
    if (Script)
        m_ScriptByMovie.Set(Movie->GetMovie(), Script);
    if (!Window)
    {
        m_PureFlashes.AddUniqueItem(Movie);
        DestroyUGFxs(m_UGFxToDelete);
        return UniqueID;
    }
    KeepOrDestroyPackageMovies(Window);
    return UniqueID;
    unguard;
}

SWORD GFxUIManager::GetDuplicationIDOfFlash(SWORD Handle)
{
    if (!Handle)
        return 0;
    TRefPtr<IDuplicatedGFxIDManager>& IDs = m_DuplicationIDs.FindOrAdd(Handle);
    if (!IDs)
        IDs = std::make_shared<IDuplicatedGFxIDManager>();
    return IDs->AllocID();
}

void GFxUIManager::Unload(DWORD UniqueID)
{
    guard(GFxUIManager::Unload);
    const FFlashRef* Found = m_FlashByID.Find(UniqueID);
    // An id no movie is registered under releases nothing: a window unloaded through the queue
    // unloads its id again when destroyed, and releasing its handle twice would hand two movies the
    // same id, one of them then lost from the map.
    if (!UniqueID || !Found)
        return;
    const FFlashRef Movie = *Found;
    m_FlashByID.Remove(UniqueID);
    // The name entry goes only when it is this movie's: one that names another loaded instance
    // stays, or that instance could no longer be found by its name (a lost movie).
    const FFlashRef* Named = m_FlashByName.Find(Movie->GetMovieName());
    if (Named && *Named == Movie)
        m_FlashByName.Remove(Movie->GetMovieName());
    m_ScriptByMovie.Remove(Movie->GetMovie());
    m_PureFlashes.RemoveItem(Movie);
    const SWORD Handle = HandleOf(UniqueID);
    const SWORD DuplicationID = DuplicationIDOf(UniqueID);
    if (TRefPtr<IDuplicatedGFxIDManager>* IDs = m_DuplicationIDs.Find(Handle))
    {
        if (DuplicationID)
            (*IDs)->ReleaseID(DuplicationID);
        if ((*IDs)->IsAllFree())
            m_DuplicationIDs.Remove(Handle);
    }
    // A movie loaded once and again as a duplicate share the handle: it is freed with the last.
    if (!IsHandleInUse(Handle))
        m_HandleManager.ReleaseHandle(Handle);
    unguard;
}

UBOOL GFxUIManager::IsHandleInUse(SWORD Handle) const
{
    for (const auto& Entry : m_FlashByID)
    {
        if (HandleOf(Entry.Key) == Handle)
            return 1;
    }
    return 0;
}

GFxUIManager::FFlashRef GFxUIManager::GetFlashObjectFromUniqueID(DWORD UniqueID) const
{
    const FFlashRef* Found = m_FlashByID.Find(UniqueID);
    return Found ? *Found : FFlashRef();
}

Scaleform::GFx::Movie* GFxUIManager::GetFlashMovieFromName(const FString& Name) const
{
    const FFlashRef* Found = GetFlashFromName(FName(*Name));
    return Found ? (*Found)->GetMovie() : nullptr;
}

UBOOL GFxUIManager::RenderFlash(const FFlashRef& Movie)
{
    guard(GFxUIManager::RenderFlash);
    if (!Movie || !m_pStateBlock)
        return 0;
    CaptureState();
    Movie->Advance(m_fDeltaTime);
    ApplyState();
    return 1;
    unguard;
}

void GFxUIManager::RenderPureFlashes()
{
    guard(GFxUIManager::RenderPureFlashes);
    // Pending 2D drawing lands under the movies.
    NCVirtualWndMain* Main = GConsoleWnd ? GConsoleWnd->GetVirtualWndMain() : nullptr;
    NCGDevice* Device = Main ? Main->GetGDevice() : nullptr;
    if (Device && Device->GetCanvas())
        Device->Flush();
    CaptureState();
    // A copy: a movie's call into the program may load or unload movies.
    const TArray<FFlashRef> Movies = m_PureFlashes;
    for (const FFlashRef& Movie : Movies)
    {
        if (Movie)
            Movie->Advance(m_fDeltaTime);
    }
    ApplyState();
    unguard;
}

void GFxUIManager::ForceUpdateGFxImages()
{
    guard(GFxUIManager::ForceUpdateGFxImages);
    if (m_DeviceStatus != DS_Ready)
        return;
    for (GFxFlashWnd* Window : m_GFxWnds)
    {
        if (Scaleform::GFx::Movie* Movie = Window->HasLoadedFlash() ? Window->GetMovie() : nullptr)
            Movie->ForceUpdateImages();
    }
    unguard;
}
