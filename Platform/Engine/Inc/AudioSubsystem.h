// UAudioSubsystem: the engine's sound output as the module uses it. The stand-in records every
// call as one line: "PlaySound <name> <flag>", "PlayVoice <name>",
// "PlaySoundWithMusicFade <name> <fade out> <fade in>", "StopMusic <channel> <fade time>".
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

    const TArray<FString>& GetCalls() const { return Calls; }
    void ClearCalls() { Calls.Empty(); }

private:
    TArray<FString> Calls;
};
