#include "Tools/NCCreditSoundMgrWnd.h"

#include "Console/NConsoleWnd.h"
#include "GameEngine.h"

IMPLEMENT_SCRIPT_CLASS(NCCreditSoundMgrWnd)

INT NCCreditSoundMgrWnd::s_nTrackIndex = -1;

namespace
{
constexpr FLOAT CreditMusicFadeIn = 1.5f;
constexpr FLOAT CreditMusicVolume = 1.f;

UAudioSubsystem* CreditAudio()
{
    UGameEngine* Engine = GConsoleWnd ? GConsoleWnd->GetEngine() : nullptr;
    return Engine ? Engine->GetAudioSubsystem() : nullptr;
}
}

INT NCCreditSoundMgrWnd::OnCreate()
{
    guard(NCCreditSoundMgrWnd::OnCreate);
    NControl::OnCreate();
    for (INT Slot = 0; Slot < TrackCount; ++Slot)
    {
        TCHAR Name[TrackNameCapacity] = {};
        const FString Key = FString::Printf(TEXT("CreditSound%d"), Slot + 1);
        m_TrackNames[Slot] = GConfig->GetString(TEXT("Credit"), *Key, Name, TrackNameCapacity, TEXT("ALAudio.int"))
                                 ? FString(Name)
                                 : FString(TEXT("intro"));
    }
    return 1;
    unguard;
}

void NCCreditSoundMgrWnd::ShowWindow()
{
    NControl::ShowWindow();
    EnableTick();
}

void NCCreditSoundMgrWnd::HideWindow()
{
    guard(NCCreditSoundMgrWnd::HideWindow);
    NControl::HideWindow();
    UAudioSubsystem* Audio = CreditAudio();
    if (m_nMusicHandle && Audio)
        Audio->StopMusicHandle(m_nMusicHandle, 0.f, 0);
    DisableTick();
    unguard;
}

void NCCreditSoundMgrWnd::Tick(FLOAT Delta)
{
    guard(NCCreditSoundMgrWnd::Tick);
    NControl::Tick(Delta);
    UAudioSubsystem* Audio = CreditAudio();
    if (!Audio || Audio->IsMusicPlaying() || !IsShowWindow(0))
        return;
    s_nTrackIndex = (s_nTrackIndex + 1) % TrackCount;
    if (m_nMusicHandle)
        Audio->StopMusicHandle(m_nMusicHandle, 0.f, 0);
    m_nMusicHandle = Audio->PlayMusic(m_TrackNames[s_nTrackIndex], CreditMusicFadeIn, 0, 0, CreditMusicVolume, 0, 0);
    unguard;
}

// Nothing to see: the window only plays music.
INT NCCreditSoundMgrWnd::OnPaint(NCGDevice*)
{
    return 1;
}
