// The local client natives of UUIScript: the engine's benchmark and replay modes, the end of the
// credits and full-screen movies, capability questions, the screen size, the active input
// language, the current UI game state, the last click in the world, the application clock, the
// damage-text options, calls into Flash movies and time-measure records. None of them reaches
// the game server.
#include "GameEngine.h"
#include "DisplayGlobals.h"
#include "Globals.h"
#include "Time.h"
#include "Binding/ScriptNative.h"
#include "Binding/UIScript.h"
#include "Console/NConsoleWnd.h"
#include "Flash/GFxFlashWnd.h"
#include "TextControls/NCIME.h"

// Answers the scripts' questions about the running client and switches its modes, using global
// variables and the engine reached through the console. The engine and audio lookups give null
// when a link of that chain is missing, and the natives built on them then do nothing or answer
// with a default. Movies and credits come in pairs of calls: the start clears the drawing flag and
// silences channels, the end sets the flag again and restores the sound. An end call that never
// comes would leave the flag at 0.
IMPLEMENT_SCRIPT_NATIVE(UUIScript, CanUseAudio)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, CanUseJoystick)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetDisplayWidth)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetDisplayHeight)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetCurrentResolution)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetCurrentIMELang)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetGameStateName)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetAppSeconds)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, CallGFxFunction)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, FishFinalAction)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, BeginBenchMark)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, BeginPlay)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, BeginReplay)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, EndCredit)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, FullScreenMovieStart)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, FullScreenMovieEnd)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, CanUseHDR)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, ApplyOptionToDamageText)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetClickLocation)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, AddTimeData)

namespace
{
// The sound channels a full-screen movie silences: ambient, effects and both voices (the music
// is stopped instead), and the movie's music fade-out in seconds.
constexpr INT LocalClientMovieSilencedChannels[] = {0, 1, 3, 4};
constexpr FLOAT LocalClientMovieMusicFadeSeconds = 1.0f;
// What the audio device restores after a movie or the credits.
constexpr INT LocalClientSoundRestoreFlags = 7;
// The render device's capability of high dynamic range.
constexpr INT LocalClientHDRCapability = 16;

// Start of the chain from console to engine to audio; it is looked up at each call, so no stale
// pointer is held.
UGameEngine* LocalClientEngine()
{
    return GConsoleWnd ? GConsoleWnd->GetEngine() : nullptr;
}

// Null when the console, the engine or its audio subsystem is missing, so one test covers the
// three cases.
UAudioSubsystem* LocalClientAudio()
{
    UGameEngine* Engine = LocalClientEngine();
    return Engine ? Engine->GetAudioSubsystem() : nullptr;
}

// Counterpart of the volumes set to 0 for a movie or the credits. Without an audio subsystem there
// is nothing to restore and the call is silent.
void LocalClientRestoreSound()
{
    if (UAudioSubsystem* Audio = LocalClientAudio())
        Audio->Restore(LocalClientSoundRestoreFlags);
}

// The natives without parameters that ask the engine, when there is one.
void LocalClientRunOnEngine(FFrame& Stack, void (UGameEngine::*Operation)())
{
    // The parameters are finished before the engine is looked up, so the script goes on properly
    // even when the operation is skipped.
    FinishParams(Stack);
    if (UGameEngine* Engine = LocalClientEngine())
        (Engine->*Operation)();
}

// The scripts' number of an input method: the codes 0 to 12 move up by one (1 to 13), 14 to 19
// stay, and the rest (unknown, 13) are 0.
BYTE LocalClientNativesIMELang(INT Code)
{
    // Code 0 becomes 1 and code 12 becomes 13, which keeps 0 free as the answer for an unknown
    // method.
    if (Code >= 0 && Code <= 12)
        return static_cast<BYTE>(Code + 1);
    // Code 13 is left out of both ranges, because 13 is already the answer for code 12; from 14 on
    // the numbers no longer clash.
    if (Code >= 14 && Code <= 19)
        return static_cast<BYTE>(Code);
    // Negative codes and codes above 19 end here as well, so the cast to BYTE is only made for
    // values from 1 to 19.
    return 0;
}
}

void UUIScript::execCanUseAudio(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execCanUseAudio);
    FinishParams(Stack);
    // True means that an audio subsystem exists; the volumes play no part, so it stays true during
    // a silenced movie.
    ReturnBool(Result, LocalClientAudio() != nullptr);
    unguard;
}

void UUIScript::execCanUseJoystick(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execCanUseJoystick);
    FinishParams(Stack);
    // The global is returned as a number, not reduced to true or false.
    ReturnValue<INT>(Result, GQvCanUseJoystick);
    unguard;
}

void UUIScript::execGetDisplayWidth(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetDisplayWidth);
    FinishParams(Stack);
    ReturnValue<INT>(Result, GSEKScreenX);
    unguard;
}

void UUIScript::execGetDisplayHeight(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetDisplayHeight);
    FinishParams(Stack);
    ReturnValue<INT>(Result, GSEKScreenY);
    unguard;
}

void UUIScript::execGetCurrentResolution(FFrame& Stack, void* const)
{
    guard(UUIScript::execGetCurrentResolution);
    // Both out parameters are bound in the script's order before the parameters are finished, and
    // written afterwards; a swap here would exchange width and height.
    TOutParam<INT> Width(Stack);
    TOutParam<INT> Height(Stack);
    FinishParams(Stack);
    *Width = GSEKScreenX;
    *Height = GSEKScreenY;
    unguard;
}

void UUIScript::execGetCurrentIMELang(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetCurrentIMELang);
    FinishParams(Stack);
    ReturnValue<BYTE>(Result, LocalClientNativesIMELang(NCIME::GetCurrentInputLanguage()));
    unguard;
}

void UUIScript::execGetGameStateName(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetGameStateName);
    FinishParams(Stack);
    // Without the console the name is an empty text.
    ReturnValue<FString>(Result, GConsoleWnd ? GConsoleWnd->GetUIState() : FString());
    unguard;
}

void UUIScript::execGetAppSeconds(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetAppSeconds);
    FinishParams(Stack);
    // A FLOAT holds 24 significant bits, so the clock grows coarser with time: from 131072 seconds
    // on, about a day and a half, it moves in steps of 1/64 second.
    ReturnValue<FLOAT>(Result, static_cast<FLOAT>(appSecondsQPC()));
    unguard;
}

void UUIScript::execCallGFxFunction(FFrame& Stack, void* const)
{
    guard(UUIScript::execCallGFxFunction);
    const FString WindowName = ReadParam<FString>(Stack);
    const FString Function = ReadParam<FString>(Stack);
    const FString Argument = ReadParam<FString>(Stack);
    FinishParams(Stack);
    // Looks the window up by name in the transient package. The last argument asks for the exact
    // class, so an object of a derived class is not found, and an unknown name ends in null and no
    // call.
    auto* Window = Cast<GFxFlashWnd>(
        UObject::StaticFindObject(GFxFlashWnd::StaticClass(), UObject::GetTransientPackage(), *WindowName, 1));
    if (Window)
        Window->CallGFxFunction(Function, Argument);
    unguard;
}

void UUIScript::execFishFinalAction(FFrame& Stack, void* const)
{
    guard(UUIScript::execFishFinalAction);
    FinishParams(Stack);
    unguard;
}

void UUIScript::execBeginBenchMark(FFrame& Stack, void* const)
{
    guard(UUIScript::execBeginBenchMark);
    LocalClientRunOnEngine(Stack, &UGameEngine::BeginBenchMark);
    unguard;
}

void UUIScript::execBeginPlay(FFrame& Stack, void* const)
{
    guard(UUIScript::execBeginPlay);
    // The engine operation is the one for the benchmark state, not a general start of play.
    LocalClientRunOnEngine(Stack, &UGameEngine::BeginPlayOnBenchMarkState);
    unguard;
}

void UUIScript::execBeginReplay(FFrame& Stack, void* const)
{
    guard(UUIScript::execBeginReplay);
    const FString File = ReadParam<FString>(Stack);
    const INT First = ReadParam<INT>(Stack);
    const INT Second = ReadParam<INT>(Stack);
    FinishParams(Stack);
    // File and numbers are passed on as the script gave them; without an engine the replay is not
    // begun.
    if (UGameEngine* Engine = LocalClientEngine())
        Engine->BeginReplay(File, First, Second);
    unguard;
}

void UUIScript::execEndCredit(FFrame& Stack, void* const)
{
    guard(UUIScript::execEndCredit);
    FinishParams(Stack);
    // Set before the console test, so the flag that execStartCredit cleared comes back even
    // without the console.
    GQvbRenderEngine = 1;
    if (!GConsoleWnd)
        return;
    GConsoleWnd->PlayIntroMusic();
    GConsoleWnd->SetUIState(TEXT("LoginState"), 0);
    GConsoleWnd->PlayIntroMusic();
    LocalClientRestoreSound();
    unguard;
}

void UUIScript::execFullScreenMovieStart(FFrame& Stack, void* const)
{
    guard(UUIScript::execFullScreenMovieStart);
    FinishParams(Stack);
    // The flags change before the audio is looked up, so a client without sound enters movie mode
    // too.
    GQvIsMovieRender = 1;
    GQvbRenderEngine = 0;
    if (UAudioSubsystem* Audio = LocalClientAudio())
    {
        // The loop leaves channel 2 alone; the music is ended by the stop that follows, fading
        // over one second.
        for (const INT Channel : LocalClientMovieSilencedChannels)
            Audio->SetVolume(Channel, 0.f);
        Audio->StopAllMusic(LocalClientMovieMusicFadeSeconds, 0);
    }
    unguard;
}

void UUIScript::execFullScreenMovieEnd(FFrame& Stack, void* const)
{
    guard(UUIScript::execFullScreenMovieEnd);
    FinishParams(Stack);
    // Mirrors execFullScreenMovieStart: both flags are turned back first, then the sound, and the
    // flags do not depend on an audio subsystem.
    GQvIsMovieRender = 0;
    GQvbRenderEngine = 1;
    LocalClientRestoreSound();
    unguard;
}

void UUIScript::execCanUseHDR(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execCanUseHDR);
    FinishParams(Stack);
    // Without an engine or a client the answer is 0; otherwise it is the number the render device
    // gives for the capability.
    UGameEngine* Engine = LocalClientEngine();
    UClient* Client = Engine ? Engine->GetClient() : nullptr;
    ReturnValue<INT>(Result, Client ? Client->GetRenderDevice()->QueryCapability(LocalClientHDRCapability) : 0);
    unguard;
}

void UUIScript::execApplyOptionToDamageText(FFrame& Stack, void* const)
{
    guard(UUIScript::execApplyOptionToDamageText);
    LocalClientRunOnEngine(Stack, &UGameEngine::ApplyOptionToDamageText);
    unguard;
}

void UUIScript::execGetClickLocation(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetClickLocation);
    FinishParams(Stack);
    UGameEngine* Engine = LocalClientEngine();
    ReturnValue<FVector>(Result, Engine ? Engine->ClickLocation : FVector());
    unguard;
}

void UUIScript::execAddTimeData(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execAddTimeData);
    const FString Name = ReadParam<FString>(Stack);
    FinishParams(Stack);
    // Without the console nothing is recorded and the script gets -1.
    ReturnValue<INT>(Result, GConsoleWnd ? GConsoleWnd->AddTimeData(Name) : -1);
    unguard;
}
