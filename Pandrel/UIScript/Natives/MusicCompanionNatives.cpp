// The music companion natives of UUIScript: switching the link on, the install check, the
// companion's home page and the player commands, each one text command to the engine's companion
// controller. The companion's answers come back as replies (QvSonvaleXMLManager).
#include "Config.h"
#include "LaunchURL.h"
#include "Log.h"
#include "SonvaleController.h"
#include "Binding/ScriptNative.h"
#include "Binding/UIScript.h"
#include "Window/UIEvent.h"

#include <string>

// Turns script calls about the music companion into configuration checks or text commands on the
// controller that QvSonvaleController::GetObj() hands out. Each native finishes its script
// parameters before it acts. Turning the link on and the install check both consult the
// configuration's link switch, which can settle the matter without the controller. The command
// natives send their word whatever the switch says and return nothing to the script.
IMPLEMENT_SCRIPT_NATIVE(UUIScript, QvSonvaleTurnOn)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, QvSonvaleTurnOff)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, QvSonvaleIsInstall)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, QvSonvaleLeadInstall)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, QvSonvaleGetInfo)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, QvSonvalePlay)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, QvSonvaleStop)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, QvSonvalePlayNextList)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, QvSonvalePlayPrevList)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, QvSonvalePlayNextSong)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, QvSonvalePlayPrevSong)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, QvSonvaleToggleMode)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, QvSonvaleSetVolume)

namespace
{
// Raised when the link is switched off in the configuration, as when the companion's web
// certification does not answer.
constexpr INT MusicCompanionNativesSonvaleSwitchedOffEvent = 5464;

// The configuration's link switch: absent, off or on.
enum class ESonvaleSwitch
{
    // Kept apart from Off because the natives treat the two differently: a missing entry raises no
    // event, and it leaves the install check to the controller.
    Absent,
    Off,
    On,
};

ESonvaleSwitch SonvaleSwitch()
{
    UBOOL bUse = 0;
    // The return value tells whether the entry was found and bUse holds what it says, so a missing
    // entry is not mistaken for a false one. No file is named here, unlike the home page lookup,
    // which names qv.ini.
    if (!GConfig->GetBool(TEXT("URL"), TEXT("bUseSonvale"), bUse))
        return ESonvaleSwitch::Absent;
    return bUse ? ESonvaleSwitch::On : ESonvaleSwitch::Off;
}

// A native without parameters that sends one command word.
void MusicCompanionNativesSendSonvaleCommand(FFrame& Stack, const ANSICHAR* Command)
{
    // The parameter list is finished before anything is sent, so callers must not call
    // FinishParams themselves.
    FinishParams(Stack);
    QvSonvaleController::GetObj()->Send(Command);
}
}

void UUIScript::execQvSonvaleTurnOn(FFrame& Stack, void* const)
{
    guard(UUIScript::execQvSonvaleTurnOn);
    FinishParams(Stack);
    const ESonvaleSwitch Switch = SonvaleSwitch();
    // Off raises the event with an empty parameter string, and On connects if the companion is
    // installed. An absent entry, or On without an installed companion, ends here with no event,
    // so a script learns of the latter through QvSonvaleIsInstall.
    if (Switch == ESonvaleSwitch::Off)
        ExecuteUIEvent(MusicCompanionNativesSonvaleSwitchedOffEvent, FString());
    else if (Switch == ESonvaleSwitch::On && QvSonvaleController::GetObj()->HasSonvaleBeenInstalled())
        QvSonvaleController::GetObj()->ConnetToSonvale();
    unguard;
}

void UUIScript::execQvSonvaleIsInstall(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execQvSonvaleIsInstall);
    FinishParams(Stack);
    // Off answers true without asking the controller, so a script that offers the install page on
    // false does not offer it while the link is switched off. With On or no entry, the
    // controller's own check decides.
    ReturnBool(Result, SonvaleSwitch() == ESonvaleSwitch::Off || QvSonvaleController::GetObj()->HasSonvaleBeenInstalled());
    unguard;
}

void UUIScript::execQvSonvaleLeadInstall(FFrame& Stack, void* const)
{
    guard(UUIScript::execQvSonvaleLeadInstall);
    FinishParams(Stack);
    FString Address;
    // Without an address in qv.ini the native ends quietly: no page is opened and nothing is
    // logged.
    if (!GConfig->GetString(TEXT("URL"), TEXT("QvSonvaleHomeURL"), Address, TEXT("qv.ini")))
        return;
    FString Error;
    // A failed launch goes to the log alone, with the text appLaunchURL put in Error; the script
    // gets no result.
    if (!appLaunchURL(*Address, &Error))
        debugf(NAME_Warning, TEXT("QvSonvaleLeadInstall: the companion's home page was not opened: %s"), *Error);
    unguard;
}

void UUIScript::execQvSonvaleTurnOff(FFrame& Stack, void* const)
{
    guard(UUIScript::execQvSonvaleTurnOff);
    MusicCompanionNativesSendSonvaleCommand(Stack, "EXIT");
    unguard;
}

void UUIScript::execQvSonvaleGetInfo(FFrame& Stack, void* const)
{
    guard(UUIScript::execQvSonvaleGetInfo);
    MusicCompanionNativesSendSonvaleCommand(Stack, "INFO");
    unguard;
}

void UUIScript::execQvSonvalePlay(FFrame& Stack, void* const)
{
    guard(UUIScript::execQvSonvalePlay);
    MusicCompanionNativesSendSonvaleCommand(Stack, "PLAY");
    unguard;
}

void UUIScript::execQvSonvaleStop(FFrame& Stack, void* const)
{
    guard(UUIScript::execQvSonvaleStop);
    MusicCompanionNativesSendSonvaleCommand(Stack, "STOP");
    unguard;
}

void UUIScript::execQvSonvalePlayNextList(FFrame& Stack, void* const)
{
    guard(UUIScript::execQvSonvalePlayNextList);
    // The list natives send the bare NEXT and PREV, while the song natives send PLAY_NEXT and
    // PLAY_PREV; swapping them would step through the wrong thing.
    MusicCompanionNativesSendSonvaleCommand(Stack, "NEXT");
    unguard;
}

void UUIScript::execQvSonvalePlayPrevList(FFrame& Stack, void* const)
{
    guard(UUIScript::execQvSonvalePlayPrevList);
    MusicCompanionNativesSendSonvaleCommand(Stack, "PREV");
    unguard;
}

void UUIScript::execQvSonvalePlayNextSong(FFrame& Stack, void* const)
{
    guard(UUIScript::execQvSonvalePlayNextSong);
    MusicCompanionNativesSendSonvaleCommand(Stack, "PLAY_NEXT");
    unguard;
}

void UUIScript::execQvSonvalePlayPrevSong(FFrame& Stack, void* const)
{
    guard(UUIScript::execQvSonvalePlayPrevSong);
    MusicCompanionNativesSendSonvaleCommand(Stack, "PLAY_PREV");
    unguard;
}

void UUIScript::execQvSonvaleToggleMode(FFrame& Stack, void* const)
{
    guard(UUIScript::execQvSonvaleToggleMode);
    // No mode goes with the word, so a script can ask for a change but cannot name the mode it
    // wants.
    MusicCompanionNativesSendSonvaleCommand(Stack, "CHANGE");
    unguard;
}

void UUIScript::execQvSonvaleSetVolume(FFrame& Stack, void* const)
{
    guard(UUIScript::execQvSonvaleSetVolume);
    const INT Volume = ReadParam<INT>(Stack);
    FinishParams(Stack);
    // The word, one space and the decimal number form a single command: a Volume of 70 sends
    // "VOLUME 70". The number goes out as the script gave it.
    const std::string Command = (FString(TEXT("VOLUME ")) + appItoa(Volume)).ToUtf8();
    // Command owns the bytes behind c_str(), so the pointer holds for this call and ends with the
    // function.
    QvSonvaleController::GetObj()->Send(Command.c_str());
    unguard;
}
