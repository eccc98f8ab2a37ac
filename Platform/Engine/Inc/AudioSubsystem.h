// UAudioSubsystem: the engine's sound output as the module uses it. The stand-in records every
// call as one line: "PlaySound <name> <flag>", "PlayVoice <name>",
// "PlaySoundWithMusicFade <name> <fade out> <fade in>", "StopMusic <channel> <fade time>",
// "SetMute <0|1>", "PlayMusic <name> <fade in> <a> <b> <volume> <c> <d>" (answering handles 1, 2,
// ...), "StopMusicHandle <handle> <fade time> <flag>". The channel volumes, the tutorial-voice flag
// and whether music plays (set by PlayMusic, cleared by StopMusicHandle, or by a test to end a
// track) are plain values.
#pragma once

#include "Array.h"
#include "Malloc.h"
#include "String.h"

class CORE_API UAudioSubsystem
{
public:
    DECLARE_GMALLOC_NEW

    void PlaySound(const TCHAR* Name, INT Flag);
    void PlayVoice(const TCHAR* Name);
    // Plays the sound while the music fades out and back in.
    void PlaySoundWithMusicFade(const TCHAR* Name, FLOAT FadeOutSeconds, FLOAT FadeInSeconds);
    void StopMusic(INT Channel, FLOAT FadeSeconds);
    // Starts a music track; the handle names it for StopMusicHandle.
    INT PlayMusic(const FString& Name, FLOAT FadeInSeconds, INT A, INT B, FLOAT Volume, INT C, INT D);
    void StopMusicHandle(INT Handle, FLOAT FadeSeconds, INT Flag);
    // Stops the music track of that name, and a sound by name: "StopMusicByName <name> <fade
    // time>", "StopSound <name>".
    void StopMusicByName(const FString& Name, FLOAT FadeSeconds)
    {
        Calls.AddItem(FString::Printf(TEXT("StopMusicByName %s %g"), *Name, FadeSeconds));
    }
    void StopSound(const FString& Name) { Calls.AddItem(FString::Printf(TEXT("StopSound %s"), *Name)); }
    // Stops all sounds or all voices, fading out over FadeSeconds, or everything:
    // "StopAllSounds <fade time>", "StopAllVoices <fade time>", "StopAll <flag>".
    void StopAllSounds(FLOAT FadeSeconds) { Calls.AddItem(FString::Printf(TEXT("StopAllSounds %g"), FadeSeconds)); }
    void StopAllVoices(FLOAT FadeSeconds) { Calls.AddItem(FString::Printf(TEXT("StopAllVoices %g"), FadeSeconds)); }
    void StopAll(INT Flag) { Calls.AddItem(FString::Printf(TEXT("StopAll %d"), Flag)); }
    // Stops all music, fading out over FadeSeconds: "StopAllMusic <fade time> <second value>".
    void StopAllMusic(FLOAT FadeSeconds, INT Second)
    {
        Calls.AddItem(FString::Printf(TEXT("StopAllMusic %g %d"), FadeSeconds, Second));
    }
    // Brings back the sound that a movie or the credits silenced: "Restore <flags>".
    void Restore(INT Flags) { Calls.AddItem(FString::Printf(TEXT("Restore %d"), Flags)); }
    // The fade a sound stopped by its handle leaves with.
    static constexpr INT STATE_CHANGE_MUSIC_FADEOUT = 2;
    // Music on or off, the sound volume of a channel, and the stop of a sound started with
    // PlayMusic: "MusicSwitch <0|1>", "SoundVolume <volume> <channel>", "StopSoundHandle <handle>
    // <state>".
    void SwitchMusic(UBOOL bOn) { Calls.AddItem(FString::Printf(TEXT("MusicSwitch %d"), bOn ? 1 : 0)); }
    void SetSoundVolume(FLOAT Volume, INT Channel)
    {
        Calls.AddItem(FString::Printf(TEXT("SoundVolume %g %d"), static_cast<DOUBLE>(Volume), Channel));
    }
    void StopSoundHandle(INT Handle, INT State)
    {
        Calls.AddItem(FString::Printf(TEXT("StopSoundHandle %d %d"), Handle, State));
    }
    UBOOL IsMusicPlaying() const { return bMusicPlaying; }
    UBOOL bMusicPlaying = 0;
    void SetMute(UBOOL bMute) { Calls.AddItem(FString::Printf(TEXT("SetMute %d"), bMute ? 1 : 0)); }

    // The volume of a sound channel (0 ambient to 5 all sound); 0 for a channel out of range.
    static constexpr INT NumChannels = 6;
    FLOAT GetVolume(INT Channel) const { return Channel >= 0 && Channel < NumChannels ? Volumes[Channel] : 0.f; }
    void SetVolume(INT Channel, FLOAT Volume)
    {
        if (Channel >= 0 && Channel < NumChannels)
            Volumes[Channel] = Volume;
    }
    UBOOL bTutorialVoice = 1;
    void TutorialVoiceOn() { bTutorialVoice = 1; }
    void TutorialVoiceOff() { bTutorialVoice = 0; }

    const TArray<FString>& GetCalls() const { return Calls; }
    // A host clears the record every frame.
    void ClearCalls() { Calls.Empty(); }

private:
    TArray<FString> Calls;
    INT LastMusicHandle = 0;
    FLOAT Volumes[NumChannels] = {1.f, 1.f, 1.f, 1.f, 1.f, 1.f};
};
