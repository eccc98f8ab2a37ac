// The small action natives of UUIScript: typed and fixed-type chat lines, interface sounds, web
// addresses in the system browser, the movie capture, leaving the game, and the clan bonus,
// private market and friend refusal requests.
#include "GameEngine.h"
#include "Globals.h"
#include "LaunchURL.h"
#include "Log.h"
#include "ParamStack.h"
#include "VideoRecoder.h"
#include "Binding/RequestNative.h"
#include "Binding/UIScript.h"
#include "Chat/NCChatManager.h"
#include "Console/NConsoleWnd.h"
#include "GameData/NCDataManager.h"

// Carries out small commands for the interface scripts. Most natives give RunConsoleRequest a list
// of parameter types and a lambda, which receives the console and the values in that same order,
// so the type list must match the script's declaration. The others read their parameters
// themselves, call FinishParams and then act on the browser launcher, the movie recorder, the
// engine or the application. Only RefreshRecipeOfferingRate returns a value, so a script isn't
// told whether one of the other commands had an effect.
IMPLEMENT_SCRIPT_NATIVE(UUIScript, ProcessChatMessage)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, ProcessCommandChatMessage)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, ProcessCommandInterPartyChatMessage)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, ProcessPetitionChatMessage)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, ProcessPartyMatchChatMessage)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, PlayConsoleSound)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, PlaySound)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, PlaySoundUntilEnd)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, OpenGivenURL)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, OpenQvHome)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, OpenMovieCaptureDir)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, MovieCaptureToggle)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RefuseLogin)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, PledgeBonusOpen)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, PledgeBonusReward)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, PledgeBonusRewardList)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RefreshPrivateMarketInfo)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, NotifyFriendRejectState)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RefreshRecipeOfferingRate)

namespace
{
// The console chat sender's types of the fixed-type natives.
constexpr INT ClientActionPetitionChat = 6;
constexpr INT ClientActionCommandChannelChat = 15;
constexpr INT ClientActionInterPartyCommandChannelChat = 16;
// What the friend refusal notice carries.
constexpr INT ClientActionFriendRejectValue = -1;

// Reads a text and sends it to the server as a chat line of the type, to no one in particular.
void ClientActionNativesSendChatOfType(FFrame& Stack, INT ChatType)
{
    // Only the text comes from the script; the type is captured from the calling native, so
    // scripts can't change it.
    RunConsoleRequest<FString>(Stack, [ChatType](NConsoleWnd& Console, const FString& Text) {
        Console.SendChatMsgToServer(ChatType, Text, FString());
    });
}

// Reads a sound name and plays it; with bUntilEnd the sound plays to its end.
void ClientActionNativesPlayNamedSound(FFrame& Stack, INT bUntilEnd)
{
    // The flag is captured by value and only the name is read from the script, which lets both
    // named-sound natives share this code.
    RunConsoleRequest<FString>(
        Stack, [bUntilEnd](NConsoleWnd& Console, const FString& Name) { Console.PlayConsoleSound(*Name, bUntilEnd); });
}

// Opens a web address in the system browser; anything but an http or https address is refused
// and logged, since the scripts pass on addresses that other players wrote.
void ClientActionNativesOpenWebAddress(const TCHAR* Native, const FString& Address)
{
    FString Error;
    // A failed launch ends here: the reason goes to the log together with the native's name, and
    // the script gets no answer.
    if (!appLaunchURL(*Address, &Error))
        debugf(NAME_Warning, TEXT("%s: %s was not opened: %s"), Native, *Address, *Error);
}
}

void UUIScript::execProcessChatMessage(FFrame& Stack, void* const)
{
    guard(UUIScript::execProcessChatMessage);
    // The script passes the line, then its kind, then the flag; the lambda's parameters follow the
    // same order.
    RunConsoleRequest<FString, INT, UBOOL>(
        Stack, [](NConsoleWnd& Console, const FString& Line, INT ChatKind, UBOOL bStopMacros) {
            // Macros are stopped before the line is processed, so this stop can't cut off anything
            // the line itself sets going. Each manager is tested separately, and a missing one
            // skips only its own step.
            if (bStopMacros && Console.GetDataManager())
                Console.GetDataManager()->MacroStopAllExecution();
            if (Console.GetChatManager())
                Console.GetChatManager()->ProcessChatLine(Line, ChatKind);
        });
    unguard;
}

void UUIScript::execProcessCommandChatMessage(FFrame& Stack, void* const)
{
    guard(UUIScript::execProcessCommandChatMessage);
    ClientActionNativesSendChatOfType(Stack, ClientActionCommandChannelChat);
    unguard;
}

void UUIScript::execProcessCommandInterPartyChatMessage(FFrame& Stack, void* const)
{
    guard(UUIScript::execProcessCommandInterPartyChatMessage);
    ClientActionNativesSendChatOfType(Stack, ClientActionInterPartyCommandChannelChat);
    unguard;
}

void UUIScript::execProcessPetitionChatMessage(FFrame& Stack, void* const)
{
    guard(UUIScript::execProcessPetitionChatMessage);
    ClientActionNativesSendChatOfType(Stack, ClientActionPetitionChat);
    unguard;
}

void UUIScript::execProcessPartyMatchChatMessage(FFrame& Stack, void* const)
{
    guard(UUIScript::execProcessPartyMatchChatMessage);
    // Here the script chooses the type and passes it before the text, the reverse of
    // ProcessChatMessage's order. The number goes on to the sender as it is.
    RunConsoleRequest<INT, FString>(Stack, [](NConsoleWnd& Console, INT ChatType, const FString& Text) {
        Console.SendChatMsgToServer(ChatType, Text, FString());
    });
    unguard;
}

void UUIScript::execPlayConsoleSound(FFrame& Stack, void* const)
{
    guard(UUIScript::execPlayConsoleSound);
    // This calls the PlayConsoleSound overload that takes a number; PlaySound and
    // PlaySoundUntilEnd use the one that takes a name.
    RunConsoleRequest<INT>(Stack, [](NConsoleWnd& Console, INT Index) { Console.PlayConsoleSound(Index); });
    unguard;
}

void UUIScript::execPlaySound(FFrame& Stack, void* const)
{
    guard(UUIScript::execPlaySound);
    ClientActionNativesPlayNamedSound(Stack, 0);
    unguard;
}

void UUIScript::execPlaySoundUntilEnd(FFrame& Stack, void* const)
{
    guard(UUIScript::execPlaySoundUntilEnd);
    ClientActionNativesPlayNamedSound(Stack, 1);
    unguard;
}

void UUIScript::execOpenGivenURL(FFrame& Stack, void* const)
{
    guard(UUIScript::execOpenGivenURL);
    // The address is copied into a local, so it is still available after FinishParams has ended
    // the reading of parameters.
    const FString Address = ReadParam<FString>(Stack);
    FinishParams(Stack);
    ClientActionNativesOpenWebAddress(TEXT("OpenGivenURL"), Address);
    unguard;
}

void UUIScript::execOpenQvHome(FFrame& Stack, void* const)
{
    guard(UUIScript::execOpenQvHome);
    FinishParams(Stack);
    const bool bVintrel = GQvServerType == ServerType::ST_VINTREL;
    // The server type chooses between two home addresses held in globals, so nothing from the
    // script enters the address.
    ClientActionNativesOpenWebAddress(TEXT("OpenQvHome"), bVintrel ? GQvVintrelHomeURL : GQvHomeURL);
    unguard;
}

void UUIScript::execOpenMovieCaptureDir(FFrame& Stack, void* const)
{
    guard(UUIScript::execOpenMovieCaptureDir);
    FinishParams(Stack);
    // The recorder is called directly, without the console, and must exist by the time a script
    // calls this.
    GQvVideoRecoder->OpenCaptureDirectory();
    unguard;
}

void UUIScript::execMovieCaptureToggle(FFrame& Stack, void* const)
{
    guard(UUIScript::execMovieCaptureToggle);
    FinishParams(Stack);
    // The engine is reached through the console, and either may be null; the toggle then does
    // nothing.
    if (UGameEngine* Engine = GConsoleWnd ? GConsoleWnd->GetEngine() : nullptr)
        Engine->ToggleMovieCapture();
    unguard;
}

void UUIScript::execRefuseLogin(FFrame& Stack, void* const)
{
    guard(UUIScript::execRefuseLogin);
    FinishParams(Stack);
    // Despite the native's name, this ends the whole client, not just the login. In Unreal's
    // appRequestExit, 0 asks for an orderly exit rather than a forced one, so control still
    // returns here.
    appRequestExit(0);
    unguard;
}

void UUIScript::execPledgeBonusOpen(FFrame& Stack, void* const)
{
    guard(UUIScript::execPledgeBonusOpen);
    // The empty type list means that the script passes no parameters; the lambda receives the
    // console alone.
    RunConsoleRequest<>(Stack, [](NConsoleWnd& Console) { Console.RequestPledgeBonusOpen(); });
    unguard;
}

void UUIScript::execPledgeBonusReward(FFrame& Stack, void* const)
{
    guard(UUIScript::execPledgeBonusReward);
    // The script's choice is passed on as it is, with no range check here.
    RunConsoleRequest<INT>(Stack, [](NConsoleWnd& Console, INT Choice) { Console.RequestPledgeBonusReward(Choice); });
    unguard;
}

void UUIScript::execPledgeBonusRewardList(FFrame& Stack, void* const)
{
    guard(UUIScript::execPledgeBonusRewardList);
    RunConsoleRequest<>(Stack, [](NConsoleWnd& Console) { Console.RequestPledgeBonusRewardList(); });
    unguard;
}

void UUIScript::execRefreshPrivateMarketInfo(FFrame& Stack, void* const)
{
    guard(UUIScript::execRefreshPrivateMarketInfo);
    RunConsoleRequest<>(Stack, [](NConsoleWnd& Console) { Console.RequestRefreshPrivateMarketInfo(); });
    unguard;
}

void UUIScript::execNotifyFriendRejectState(FFrame& Stack, void* const)
{
    guard(UUIScript::execNotifyFriendRejectState);
    RunConsoleRequest<>(Stack, [](NConsoleWnd& Console) {
        // The notice takes its arguments as a parameter stack, so the single value is pushed
        // before the call. The stack is local and is gone once the lambda returns.
        QvParamStack Values;
        PushInt(Values, ClientActionFriendRejectValue);
        Console.NotifyRejectState(Values);
    });
    unguard;
}

void UUIScript::execRefreshRecipeOfferingRate(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execRefreshRecipeOfferingRate);
    // Both parameters are read before the console is tested, because the script's parameters must
    // be consumed even when there is no console to ask.
    const FINT64 Offered = ReadParam<FINT64>(Stack);
    const UBOOL bShop = ReadParam<UBOOL>(Stack);
    FinishParams(Stack);
    // Get turns the script's 64-bit wrapper into the plain number the console takes. Without a
    // console the rate is 0, which a script can't tell from a computed 0.
    ReturnValue<INT>(Result, GConsoleWnd ? GConsoleWnd->RefreshRecipeOfferingRate(Offered.Get(), bShop) : 0);
    unguard;
}
