// UAudioSubsystem: the engine's sound output as the module uses it. The stand-in records every
// call as one line: "PlaySound <name> <flag>", "PlayVoice <name>",
// "PlaySoundWithMusicFade <name> <fade out> <fade in>", "StopMusic <channel> <fade time>",
// "SetMute <0|1>". The channel volumes and the tutorial-voice flag are plain values.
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

    const TArray<FString>& GetCalls() const { return Calls; }
    void ClearCalls() { Calls.Empty(); }

private:
    TArray<FString> Calls;
    FLOAT Volumes[NumChannels] = {1.f, 1.f, 1.f, 1.f, 1.f, 1.f};
};
