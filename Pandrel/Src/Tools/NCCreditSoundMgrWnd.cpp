/*
 * Plays the credits music from a list of configured tracks while its window is shown. OnCreate
 * reads the track names, showing the window turns ticking on, and each Tick starts the next track
 * once no music is playing. Hiding the window stops the current track and turns ticking off.
 */
#include "Tools/NCCreditSoundMgrWnd.h"

#include "Console/NConsoleWnd.h"
#include "GameEngine.h"

IMPLEMENT_SCRIPT_CLASS(NCCreditSoundMgrWnd)

INT NCCreditSoundMgrWnd::s_nTrackIndex = -1;

namespace
{
constexpr FLOAT CreditMusicFadeIn = 1.5f;
constexpr FLOAT CreditMusicVolume = 1.f;
// The keys of the tracks in the "Credit" section, by slot.
const TCHAR* const CreditSoundKeys[NCCreditSoundMgrWnd::TrackCount] = {
    TEXT("CreditSound1"), TEXT("CreditSound2"), TEXT("CreditSound3"), TEXT("CreditSound4"), TEXT("CreditSound5"),
};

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
        // A slot without an entry plays "intro"; a longer name is cut to one character less than
        // the capacity.
        FString& Track = m_TrackNames[Slot];
        if (!GConfig->GetString(TEXT("Credit"), CreditSoundKeys[Slot], Track, TEXT("ALAudio.int")))
            Track = TEXT("intro");
        else if (Track.Len() >= TrackNameCapacity)
            Track = Track.Left(TrackNameCapacity - 1);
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
    // Music already playing, whoever started it, holds back the next track.
    if (!Audio || Audio->IsMusicPlaying() || !IsShowWindow(0))
        return;
    // Starts at -1, so the first track is slot 0; after the last slot it wraps to 0. The index is
    // static, so it carries on across windows.
    s_nTrackIndex = (s_nTrackIndex + 1) % TrackCount;
    // The old handle is stopped before PlayMusic's result overwrites it.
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
