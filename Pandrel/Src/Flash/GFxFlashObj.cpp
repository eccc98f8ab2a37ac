#include "Flash/GFxFlashObj.h"

#include "Flash/GFxUIManager.h"

namespace
{
constexpr INT InvokeErrorEvent = 9994;
}

GFxFlashObj::GFxFlashObj(FName Name, const FString& Folder, NCWindowBase* Window, const FString& Extension)
    : m_MovieName(Name), m_pWindow(Window)
{
    guard(GFxFlashObj::GFxFlashObj);
    const FString Path = Extension.Len() ? FString::Printf(TEXT("%s%s.%s"), *Folder, *Name, *Extension)
                                         : Folder + FString(*Name);
    GFxUIManager* Manager = GFxUIManager::GetObj();
    m_pMovieDef = Manager->GetLoader().CreateMovie(Path.ToUtf8().c_str(), Scaleform::GFx::Loader::LoadWaitCompletion);
    if (!m_pMovieDef)
    {
        // Without the movie its feature stays off; a movie that loads but cannot be made is a
        // fault of the file, below.
        const FString* Package = Manager->GetPackageName(FString(*Name));
        if (Package)
            debugf(NAME_Log, TEXT("Create Movie %s Failed! Package:%s"), *Name, **Package);
        else
            debugf(NAME_Log, TEXT("Create Movie %s Failed! No Package!!"), *Name);
        return;
    }
    m_pMovie = m_pMovieDef->CreateInstance();
    if (!m_pMovie)
    {
        debugf(NAME_Warning, TEXT("Create Movie Instance %s Failed!"), *Name);
        return;
    }
    Init();
    unguard;
}

GFxFlashObj::~GFxFlashObj()
{
    if (m_pMovieDef)
        m_pMovieDef->Release();
    if (m_pMovie)
        m_pMovie->Release();
}

void GFxFlashObj::Init()
{
    m_pMovie->HandleEvent(Scaleform::GFx::Event{Scaleform::GFx::Event::SetFocus});
    m_pMovie->Advance(0.f);
    m_bAS3 = m_pMovie->IsAS3();
    Scaleform::GFx::Viewport Screen;
    Screen.BufferWidth = Screen.Width = GSEKScreenX;
    Screen.BufferHeight = Screen.Height = GSEKScreenY;
    m_pMovie->SetViewport(Screen);
}

UBOOL GFxFlashObj::Invoke(const char* Name, Scaleform::GFx::Value* Result, const Scaleform::GFx::Value* Args,
                          UINT Count)
{
    if (!m_pMovie)
        return 0;
    const std::string Method = m_bAS3 ? std::string(Name) : std::string("_root.") + Name;
    if (m_pMovie->Invoke(Method.c_str(), Result, Args, Count))
        return 1;
    GFxUIManager::GetObj()->GFxDebugEvent(InvokeErrorEvent, FString::FromUtf8(Name), FString());
    return 0;
}

UBOOL GFxFlashObj::GetVariable(const char* Path, Scaleform::GFx::Value* Out) const
{
    return m_pMovie && m_pMovie->GetVariable(Out, Path);
}

INT GFxFlashObj::HandleEventInGFx(const Scaleform::GFx::Event& Event)
{
    if (!m_pMovie)
        return 0;
    m_pMovie->HandleEvent(Event);
    return 1;
}

void GFxFlashObj::Advance(FLOAT Seconds)
{
    if (!m_pMovie)
        return;
    ++m_AdvanceCount;
    m_pMovie->Advance(Seconds);
    GFxUIManager* Manager = GFxUIManager::GetObj();
    if (!Manager->IsReadyToDisplay())
        return;
    m_pMovie->Display();
    Manager->SucceedDisplay();
}
