/*
 * Turns each sound, voice and music request into a line of text in Calls, in call order. Only
 * starting music and stopping it by handle also touch the bMusicPlaying flag.
 */
#include "AudioSubsystem.h"

void UAudioSubsystem::PlaySound(const TCHAR* Name, INT Flag)
{
    Calls.AddItem(FString::Printf(TEXT("PlaySound %s %d"), Name, Flag));
}

void UAudioSubsystem::PlayVoice(const TCHAR* Name)
{
    Calls.AddItem(FString::Printf(TEXT("PlayVoice %s"), Name));
}

void UAudioSubsystem::PlaySoundWithMusicFade(const TCHAR* Name, FLOAT FadeOutSeconds, FLOAT FadeInSeconds)
{
    Calls.AddItem(FString::Printf(TEXT("PlaySoundWithMusicFade %s %g %g"), Name, static_cast<DOUBLE>(FadeOutSeconds),
                                  static_cast<DOUBLE>(FadeInSeconds)));
}

void UAudioSubsystem::StopMusic(INT Channel, FLOAT FadeSeconds)
{
    // Records the channel only; bMusicPlaying keeps its value.
    Calls.AddItem(FString::Printf(TEXT("StopMusic %d %g"), Channel, static_cast<DOUBLE>(FadeSeconds)));
}

INT UAudioSubsystem::PlayMusic(const FString& Name, FLOAT FadeInSeconds, INT A, INT B, FLOAT Volume, INT C, INT D)
{
    Calls.AddItem(FString::Printf(TEXT("PlayMusic %s %g %d %d %g %d %d"), *Name, static_cast<DOUBLE>(FadeInSeconds), A,
                                  B, static_cast<DOUBLE>(Volume), C, D));
    bMusicPlaying = 1;
    // Incremented before it is returned: after handle 3 the next call returns 4, so
    // LastMusicHandle equals the newest handle.
    return ++LastMusicHandle;
}

void UAudioSubsystem::StopMusicHandle(INT Handle, FLOAT FadeSeconds, INT Flag)
{
    Calls.AddItem(FString::Printf(TEXT("StopMusicHandle %d %g %d"), Handle, static_cast<DOUBLE>(FadeSeconds), Flag));
    // Cleared for whatever handle is passed, since Handle is only recorded.
    bMusicPlaying = 0;
}
