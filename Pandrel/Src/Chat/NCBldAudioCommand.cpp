// "Audio": plays and stops music, sounds and voices by name, and echoes what it did as one
// coloured chat line.
#include "Chat/NCBldToolCommands.h"

#include "GameEngine.h"
#include "NCBldCmdShared.h"

namespace
{
// The request kinds; 0 is none.
enum EAudioKind : INT
{
    // RunCmd answers this kind with the usage line, so it never reaches AudioAct.
    AudioNone = 0,
    AudioPlayMusic = 1,
    AudioStopMusic = 2,
    AudioPlaySound = 3,
    AudioStopSound = 4,
    AudioPlayVoice = 5,
    AudioStopVoice = 6,
    AudioStopAll = 8,
};

constexpr DWORD AudioRed = 0xFFFF0000;
constexpr DWORD AudioGreen = 0xFF00FF00;
constexpr DWORD AudioMagenta = 0xFFFF00FF;
constexpr DWORD AudioYellow = 0xFFFFFF00;
constexpr DWORD AudioCyan = 0xFF00FFFF;

// These defaults stay in force for each option that is missing from the typed line, because Parse
// and ParseUBOOL leave the value alone when their key is not found.
struct FAudioOptions
{
    FLOAT FadeInTime = 0.f;
    FLOAT FadeOutTime = 0.f;
    UBOOL bVoice = 0;
    UBOOL bPlayUntilEnd = 0;
};

// Moves Stream past each word it recognises, so the caller goes on reading at the name. "stop
// music Theme" gives AudioStopMusic and leaves "Theme"; "sound Bell" gives AudioPlaySound and
// leaves "Bell".
INT AudioReadKind(const TCHAR*& Stream)
{
    // The optional "stop" has to be taken off first, as the tests below compare with the word that
    // is next in the stream.
    const UBOOL bStop = ParseCommand(&Stream, TEXT("stop"));
    if (ParseCommand(&Stream, TEXT("music")))
        return bStop ? AudioStopMusic : AudioPlayMusic;
    if (ParseCommand(&Stream, TEXT("sound")))
        return bStop ? AudioStopSound : AudioPlaySound;
    if (ParseCommand(&Stream, TEXT("voice")))
        return bStop ? AudioStopVoice : AudioPlayVoice;
    // "all" has a meaning after "stop" alone; without it the request counts as unreadable.
    if (ParseCommand(&Stream, TEXT("all")))
        return bStop ? AudioStopAll : AudioNone;
    return AudioNone;
}

// Kinds that share a noun share a label, since the PLAY or STOP before it already tells them
// apart. The default serves AudioStopAll, for which RunCmd leaves the name empty, so the line
// reads "STOP ALL" with nothing after it.
const TCHAR* AudioKindLabel(INT Kind)
{
    switch (Kind)
    {
    case AudioPlayMusic:
    case AudioStopMusic:
        return TEXT("MUSIC - ");
    case AudioPlaySound:
    case AudioStopSound:
        return TEXT("SOUND - ");
    case AudioPlayVoice:
    case AudioStopVoice:
        return TEXT("VOICE - ");
    default:
        return TEXT("ALL");
    }
}

void AudioEchoOption(const FString& Text)
{
    BldCmd::Styled(Text, BldCmd::StyleColored, AudioCyan);
}

void AudioEchoFadeOut(const FAudioOptions& Options)
{
    AudioEchoOption(FString::Printf(TEXT(" FadeOutTime=%.2f"), Options.FadeOutTime));
}

// The label is cyan like the other options, while the value has its own colour: green for True,
// red for False.
void AudioEchoFlag(const TCHAR* Label, UBOOL bOn)
{
    AudioEchoOption(Label);
    BldCmd::Styled(bOn ? TEXT("True") : TEXT("False"), BldCmd::StyleColored, bOn ? AudioGreen : AudioRed);
}

// The echo of the kind's options and the request itself.
void AudioAct(UAudioSubsystem& Audio, INT Kind, const FString& Name, UBOOL bAll, const FAudioOptions& Options)
{
    switch (Kind)
    {
    case AudioPlayMusic:
        AudioEchoFadeOut(Options);
        AudioEchoOption(FString::Printf(TEXT(" FadeInTime=%.2f"), Options.FadeInTime));
        AudioEchoFlag(TEXT(" Voice="), Options.bVoice);
        GConsoleWnd->PlayConsoleMusic(Name, Options.bVoice, Options.FadeOutTime, Options.FadeInTime);
        break;
    case AudioStopMusic:
        AudioEchoFadeOut(Options);
        // For "stop music all" the name is just the display text "ALL", so the flag and not the
        // name decides which stop is called.
        if (bAll)
            Audio.StopAllMusic(Options.FadeOutTime, 0);
        else
            GConsoleWnd->StopConsoleMusicByName(Name, Options.FadeOutTime);
        break;
    case AudioPlaySound:
        AudioEchoFlag(TEXT(" PlayUntilEnd="), Options.bPlayUntilEnd);
        GConsoleWnd->PlayConsoleSound(*Name, Options.bPlayUntilEnd);
        break;
    // The fade-out is echoed in the branch for all sounds alone, because stopping one sound by
    // name takes no fade time.
    case AudioStopSound:
        if (bAll)
        {
            AudioEchoFadeOut(Options);
            Audio.StopAllSounds(Options.FadeOutTime);
        }
        else
            GConsoleWnd->StopConsoleSound(Name);
        break;
    case AudioPlayVoice:
        GConsoleWnd->PlayConsoleVoice(*Name);
        break;
    // Voices are stopped together: RunCmd sets bAll for this kind without reading a name.
    case AudioStopVoice:
        AudioEchoFadeOut(Options);
        Audio.StopAllVoices(Options.FadeOutTime);
        break;
    // Reached by AudioStopAll, as RunCmd has returned before for AudioNone. A typed FadeOutTime is
    // neither echoed nor passed on here.
    default:
        Audio.StopAll(0);
        break;
    }
}
}

// Gives 1 once a request was carried out, and 0 when there is no audio subsystem or the line ended
// in the usage text.
INT NCBldCmdAudio::RunCmd(const TCHAR* Args)
{
    UGameEngine* Engine = GConsoleWnd ? GConsoleWnd->GetEngine() : nullptr;
    UAudioSubsystem* Audio = Engine ? Engine->GetAudioSubsystem() : nullptr;
    if (!Audio)
        return 0;
    const TCHAR* Stream = Args;
    const INT Kind = AudioReadKind(Stream);
    FString Name;
    UBOOL bAll = 0;
    UBOOL bNamed = 0;
    // The "all" after music or sound is looked for when stopping and not when playing, so "music
    // all" plays a piece named "all". A name typed after "stop voice" stays in the stream and has
    // no effect.
    if (Kind == AudioStopAll)
        bAll = 1;
    else if (Kind == AudioStopVoice ||
             ((Kind == AudioStopMusic || Kind == AudioStopSound) && ParseCommand(&Stream, TEXT("all"))))
    {
        Name = TEXT("ALL");
        bAll = 1;
    }
    else if (Kind != AudioNone)
        bNamed = ParseToken(Stream, Name, 0);

    // The red part of the usage shows where reading failed: the word list when the kind was not
    // understood, the name when the kind was fine but no name followed.
    if (Kind == AudioNone || (!bAll && !bNamed))
    {
        BldCmd::Styled(TEXT("///Audio "), BldCmd::StylePlain, BldCmd::LabelColor);
        BldCmd::Styled(TEXT("[stop] [music | sound | voice | all] "), BldCmd::StyleColored,
                       Kind == AudioNone ? AudioRed : BldCmd::LabelColor);
        BldCmd::Styled(TEXT("AudioName (all)"), BldCmd::StyleColored, Kind != AudioNone ? AudioRed : BldCmd::LabelColor);
        BldCmd::PrintStyled();
        return 0;
    }
    FAudioOptions Options;
    // Options are searched by key in the rest of the line, so their order is free and each may be
    // left out.
    Parse(Stream, TEXT("FadeInTime="), Options.FadeInTime);
    Parse(Stream, TEXT("FadeOutTime="), Options.FadeOutTime);
    ParseUBOOL(Stream, TEXT("Voice="), Options.bVoice);
    ParseUBOOL(Stream, TEXT("PlayUntilEnd="), Options.bPlayUntilEnd);

    const UBOOL bStop = Kind == AudioStopMusic || Kind == AudioStopSound || Kind == AudioStopVoice || Kind == AudioStopAll;
    BldCmd::Styled(TEXT("AUDIO: "), BldCmd::StylePlain, BldCmd::LabelColor);
    BldCmd::Styled(bStop ? TEXT("STOP ") : TEXT("PLAY "), BldCmd::StyleColored, bStop ? AudioRed : AudioGreen);
    BldCmd::Styled(AudioKindLabel(Kind), BldCmd::StyleColored, AudioMagenta);
    if (!Name.IsEmpty())
        BldCmd::Styled(Name, BldCmd::StyleColored, AudioYellow);
    // Must run before PrintStyled, because it adds the option pieces to the same pending line.
    AudioAct(*Audio, Kind, Name, bAll, Options);
    BldCmd::PrintStyled();
    return 1;
}
