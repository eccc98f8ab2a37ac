// The login natives of UUIScript: the login requests and second factors, the agreement, the way
// back to the login screen, the server list, and the lobby's account requests (the secondary
// password, restoring a character, a character's ban information).
#include "GameData.h"
#include "LobbyGlobals.h"
#include "ServerManager.h"
#include "Binding/RequestNative.h"
#include "Binding/UIScript.h"
#include "Console/NCLobbyWnd.h"
#include "Console/NConsoleWnd.h"
#include "Window/NCParam.h"
#include "Window/UIEvent.h"
#include "Window/UIEventIDs.h"

// Carries login input from the scripts to the console's requests and moves the UI to the state
// that fits. RequestLogin and RequestCardKeyLogin go through one shared step that shows a refusal,
// enters the waiting state and raises the waiting event; the other logins send their request
// without it. The second factors mostly take the account number from the server manager, so they
// rely on what the first login step left there. Choosing a server records it as current before its
// login values are sent, and the secondary password requests depend on a global switch.
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestLogin)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestAutoLogin)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestAuthCardKeyLogin)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestCardKeyLogin)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestSecurityCardLogin)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestGoogleOtpLogin)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestCaptchaAnswer)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestRefreshCaptchaImage)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, CashShopCoinChargeForSteam)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GotoLogin)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, EulaAgree)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, IsUseOTP)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetServerNo)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestSortedServerInfo)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestLoginServer)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetServerAgeLimit)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestSecondaryAuthCreate)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestSecondaryAuthModify)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestSecondaryAuthVerify)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestRestoreCharacter)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestUserBanInfo)

namespace
{
// The system messages of the login: the request failed, the text shown while it is answered, and
// the card key login without input.
constexpr INT LoginFailedMessage = 90;
constexpr INT LoginWaitMessage = 2030;
constexpr INT EmptyCardKeyMessage = 1236;
// The card key is typed as exactly this many decimal digits; anything else is sent as -1.
constexpr INT CardKeyDigits = 4;
constexpr INT MalformedCardKey = -1;
// The stored automatic login: the account and a login token from the server, never a password.
const TCHAR* const AutoLoginSection = TEXT("AutoLogin");
const TCHAR* const MainIni = TEXT("qv.ini");

// Gives an empty text when the game data or the message is missing, so callers can pass the result
// on without a test.
FString LoginNativesSystemMessage(INT Id)
{
    const FQvSystemMsgData* Record = GQvGameData ? GQvGameData->GetSystemMsgData(Id) : nullptr;
    return Record ? Record->Format : FString();
}

// After a login request: a refused request is shown in the UI message window; either way the UI
// waits for the answer (UI event 5660 with the waiting text).
void EnterLoginWait(NConsoleWnd& Console, UBOOL bSent)
{
    if (!bSent)
        Console.SendMessageToUIMessageWnd(LoginNativesSystemMessage(LoginFailedMessage));
    // The state changes before the event is raised, so a script that handles the event already
    // finds LoginWaitState.
    Console.GetStateManager().SetState(TEXT("LoginWaitState"), 0);
    // The event carries its text under the key WaitMsg, which the receiving script must use to
    // read it.
    NCParam Param;
    Param.AddParam(TEXT("WaitMsg"), LoginNativesSystemMessage(LoginWaitMessage));
    ExecuteUIEvent(LoginWaitEvent, Param.GetText());
}

// The typed card key: its number when it is exactly four decimal digits, else -1.
INT CardKeyValue(const FString& Typed)
{
    // The length is tested first: "123" and "01234" both give -1, although each is a number.
    if (Typed.Len() != CardKeyDigits)
        return MalformedCardKey;
    // The characters are checked by hand because appAtoi stops at the first other character and
    // would turn "12a4" into 12.
    for (INT Index = 0; Index < Typed.Len(); ++Index)
    {
        if (Typed[Index] < TEXT('0') || Typed[Index] > TEXT('9'))
            return MalformedCardKey;
    }
    // Four digits give 0 to 9999, so a typed key can never equal the -1 of a malformed one; "0042"
    // becomes 42.
    return appAtoi(*Typed);
}

// The natives without parameters that run a console operation when the console exists.
void LoginNativesRun(FFrame& Stack, void (*Operation)(NConsoleWnd&))
{
    // The operation is a plain function pointer, so the lambdas handed in here cannot capture
    // anything; what they need must come from the console or from globals.
    FinishParams(Stack);
    if (GConsoleWnd)
        Operation(*GConsoleWnd);
}
}

void UUIScript::execRequestLogin(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestLogin);
    // The types in angle brackets must match the lambda's parameters after the console, in the
    // script's order. The answer of the request decides only whether the failure text appears.
    RunConsoleRequest<FString, FString, INT>(
        Stack, [](NConsoleWnd& Console, const FString& Account, const FString& Password, INT LoginOption) {
            EnterLoginWait(Console, Console.RequestAuthLogin(Account, Password, LoginOption) != 0);
        });
    unguard;
}

// The stored login is the account with a token from the server: a password kept there is never
// read, and without an account and a token nothing is sent. The token is not logged; the file
// that holds it is written readable by its owner only.
void UUIScript::execRequestAutoLogin(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestAutoLogin);
    RunConsoleRequest<>(Stack, [](NConsoleWnd& Console) {
        FString Account;
        FString Token;
        FString Password;
        if (GConfig->GetString(AutoLoginSection, TEXT("PassWD"), Password, MainIni))
            debugf(NAME_Warning, TEXT("%s: section %s holds a password in clear text; it is not read"), MainIni,
                   AutoLoginSection);
        // The tests run from left to right and stop at the first missing entry. A Token entry that
        // exists but is empty counts as missing, and the UI state is then left unchanged.
        if (!GConfig->GetString(AutoLoginSection, TEXT("UserID"), Account, MainIni) ||
            !GConfig->GetString(AutoLoginSection, TEXT("Token"), Token, MainIni) || Token.IsEmpty())
            return;
        GConfig->SetOwnerOnly(MainIni);
        // The token travels in the place of the password, with 0 as the login option.
        Console.RequestAuthLogin(Account, Token, 0);
        // Goes to LoadingState directly and not through EnterLoginWait, so no waiting text is
        // shown and no waiting event is raised.
        Console.GetStateManager().SetState(TEXT("LoadingState"), 0);
    });
    unguard;
}

void UUIScript::execRequestAuthCardKeyLogin(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestAuthCardKeyLogin);
    RunConsoleRequest<INT, FString>(Stack, [](NConsoleWnd& Console, INT AccountNumber, const FString& Digits) {
        // Here the script supplies the account number itself, while the other card natives ask the
        // server manager for it. The digits become a number, so leading zeros are lost.
        Console.RequestAuthCardKeyLogin(AccountNumber, appAtoi(*Digits));
    });
    unguard;
}

void UUIScript::execRequestCardKeyLogin(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestCardKeyLogin);
    RunConsoleRequest<FString>(Stack, [](NConsoleWnd& Console, const FString& Typed) {
        // Empty input is answered on the spot with a message. No request is sent and the waiting
        // state is not entered, so the UI state stays as it was.
        if (Typed.IsEmpty())
        {
            Console.SendMessageToUIMessageWnd(LoginNativesSystemMessage(EmptyCardKeyMessage));
            return;
        }
        // The account number is not a script parameter here; it is the one the server manager
        // holds at this moment.
        const INT AccountNumber = ServerManager::GetObjPtr()->getuID();
        // A malformed key is not stopped: "12a4" is sent as -1 and the UI waits for the answer as
        // with a proper key.
        EnterLoginWait(Console, Console.RequestAuthCardKeyLogin(AccountNumber, CardKeyValue(Typed)) != 0);
    });
    unguard;
}

void UUIScript::execRequestSecurityCardLogin(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestSecurityCardLogin);
    RunConsoleRequest<FString>(Stack, [](NConsoleWnd& Console, const FString& CardNumber) {
        // Uses the same console request as the card key, but without the rule of four digits and
        // without the waiting state.
        Console.RequestAuthCardKeyLogin(ServerManager::GetObjPtr()->getuID(), appAtoi(*CardNumber));
    });
    unguard;
}

void UUIScript::execRequestGoogleOtpLogin(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestGoogleOtpLogin);
    RunConsoleRequest<FString>(Stack, [](NConsoleWnd& Console, const FString& Code) {
        // The code is sent as a number, so "012345" goes out as 12345.
        Console.RequestGoogleOTPLogin(ServerManager::GetObjPtr()->getuID(), appAtoi(*Code));
    });
    unguard;
}

void UUIScript::execRequestCaptchaAnswer(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestCaptchaAnswer);
    // The 64-bit value comes first and is unwrapped with Get, as the console takes a plain
    // integer.
    RunConsoleRequest<FINT64, INT>(Stack, [](NConsoleWnd& Console, const FINT64& Answer, INT Value) {
        Console.RequestCaptchaAnswer(Answer.Get(), Value);
    });
    unguard;
}

void UUIScript::execRequestRefreshCaptchaImage(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestRefreshCaptchaImage);
    RunConsoleRequest<FINT64>(Stack, [](NConsoleWnd& Console, const FINT64& Key) {
        Console.RequestRefreshCaptchaImage(Key.Get());
    });
    unguard;
}

void UUIScript::execCashShopCoinChargeForSteam(FFrame& Stack, void* const)
{
    guard(UUIScript::execCashShopCoinChargeForSteam);
    // The one step taken here is the token request; the native gives the script no result.
    LoginNativesRun(Stack, [](NConsoleWnd& Console) { Console.RequestSSOAuthnToken(); });
    unguard;
}

void UUIScript::execGotoLogin(FFrame& Stack, void* const)
{
    guard(UUIScript::execGotoLogin);
    LoginNativesRun(Stack, [](NConsoleWnd& Console) {
        // With token login or the Steam UI the exit dialog takes the place of the way back.
        // Otherwise the lobby's cancel handler runs, and without a lobby window nothing happens.
        if (GQvUseTokenAutoLogin || GQvUseSteamUI)
            Console.ShowExitClientDialog();
        else if (NCLobbyWnd* Lobby = Console.GetLobbyWnd())
            Lobby->OnGameCancelBtnClick();
    });
    unguard;
}

void UUIScript::execEulaAgree(FFrame& Stack, void* const)
{
    guard(UUIScript::execEulaAgree);
    const UBOOL bAgree = ReadParam<UBOOL>(Stack);
    FinishParams(Stack);
    if (GConsoleWnd)
        GConsoleWnd->EulaAgree(bAgree);
    unguard;
}

void UUIScript::execIsUseOTP(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execIsUseOTP);
    FinishParams(Stack);
    // Without the console the answer is false, and a nonzero answer of the console becomes true.
    ReturnBool(Result, GConsoleWnd && GConsoleWnd->IsUseOTP() != 0);
    unguard;
}

void UUIScript::execGetServerNo(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetServerNo);
    FinishParams(Stack);
    // A result of 0 may also mean that there is no console.
    ReturnValue<INT>(Result, GConsoleWnd ? GConsoleWnd->GetServerNo() : 0);
    unguard;
}

void UUIScript::execRequestSortedServerInfo(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestSortedServerInfo);
    LoginNativesRun(Stack, [](NConsoleWnd& Console) { Console.SendServerListToUI(1); });
    unguard;
}

void UUIScript::execRequestLoginServer(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestLoginServer);
    const INT ServerID = ReadParam<INT>(Stack);
    FinishParams(Stack);
    ServerManager& Servers = *ServerManager::GetObjPtr();
    // The server is looked up before anything changes, so an unknown id or a missing console
    // leaves the current server as it was.
    const ServerInfoData* Server = Servers.GetServerInfoData(ServerID);
    if (!GConsoleWnd || !Server)
        return;
    // Recorded before the request goes out, so code that runs during or after it already sees the
    // chosen server.
    Servers.SetCurrentServerID(ServerID);
    QvParamStack Request;
    // Three values in a fixed order: the server id, then its two login values. The casts make them
    // 64-bit entries on the stack, whatever the width of the fields.
    Request.PushBack(static_cast<SQWORD>(Server->ServerID));
    Request.PushBack(static_cast<SQWORD>(Server->LoginValue1));
    Request.PushBack(static_cast<SQWORD>(Server->LoginValue2));
    GConsoleWnd->RequestServerLogin(Request);
    unguard;
}

void UUIScript::execGetServerAgeLimit(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetServerAgeLimit);
    FinishParams(Stack);
    // Takes no server id: the limit is the one the console holds, or 0 without the console.
    ReturnValue<INT>(Result, GConsoleWnd ? GConsoleWnd->GetServerAgeLimit() : 0);
    unguard;
}

void UUIScript::execRequestSecondaryAuthCreate(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestSecondaryAuthCreate);
    // The password is read from the script in any case; the switch only decides whether the
    // request is sent, and a call while it is 0 ends silently.
    RunConsoleRequest<FString>(Stack, [](NConsoleWnd& Console, const FString& Password) {
        if (GQvUseSecondaryAuth)
            Console.RequestSecondaryAuthCreate(Password);
    });
    unguard;
}

void UUIScript::execRequestSecondaryAuthModify(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestSecondaryAuthModify);
    // Both texts have the same type, so only their order tells them apart: the current password
    // first, then the new one.
    RunConsoleRequest<FString, FString>(Stack, [](NConsoleWnd& Console, const FString& Current, const FString& New) {
        if (GQvUseSecondaryAuth)
            Console.RequestSecondaryAuthModify(Current, New);
    });
    unguard;
}

void UUIScript::execRequestSecondaryAuthVerify(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestSecondaryAuthVerify);
    RunConsoleRequest<FString>(Stack, [](NConsoleWnd& Console, const FString& Password) {
        if (GQvUseSecondaryAuth)
            Console.RequestSecondaryAuthVerify(Password);
    });
    unguard;
}

void UUIScript::execRequestRestoreCharacter(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestRestoreCharacter);
    // A negative slot, such as -1, is dropped without a message; slot 0 is the lowest that is
    // sent.
    RunConsoleRequest<INT>(Stack, [](NConsoleWnd& Console, INT Slot) {
        if (Slot >= 0)
            Console.RequestCharacterRestore(Slot);
    });
    unguard;
}

void UUIScript::execRequestUserBanInfo(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestUserBanInfo);
    // Takes a character id and not a slot, and passes it on unchanged.
    RunConsoleRequest<INT>(Stack, [](NConsoleWnd& Console, INT CharacterID) {
        Console.RequestUserBanInfo(CharacterID);
    });
    unguard;
}
