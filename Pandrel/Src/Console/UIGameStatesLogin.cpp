// The login states: the platform (token or Steam) login and the automatic login of the login
// screen, and the server list that an automatic login asks for once the agreement is shown.
#include "TextControls/NCIME.h"
#include "Console/NConsoleWnd.h"
#include "NamedMutex.h"
#include "SteamFriends.h"
#include "Window/UIEvent.h"
#include "Window/UIEventIDs.h"
#include "Console/UIGameStateManager.h"

namespace
{
// Automatic-login slots: one per client running at once.
constexpr INT AutoLoginSlots = 12;
constexpr INT MaxPersonaNameLength = 260;
const TCHAR* const AutoLoginIni = TEXT("AutoLogin.ini");

// The password that token and Steam logins send with the platform's name; a setting of "qv.ini".
FString PlatformLoginPassword()
{
    FString Password = TEXT("1");
    GConfig->GetString(TEXT("Auth"), TEXT("TokenLoginPassword"), Password, TEXT("qv.ini"));
    return Password;
}

void RequestPlatformLogin()
{
    const FString Password = PlatformLoginPassword();
    ISteamFriends* Friends = SteamFriends();
    if (!Friends)
    {
        GConsoleWnd->RequestAuthLogin(TEXT("IdEmpty"), Password, 0);
        return;
    }
    const char* Persona = Friends->GetPersonaName();
    const FString Name = FString::FromUtf8(Persona ? Persona : "").Left(MaxPersonaNameLength);
    if (!Name.IsEmpty())
        GConsoleWnd->RequestAuthLogin(Name, Password, 0);
}

// With several clients allowed at once, the first free slot; 0 when all are taken. A client
// that already holds a slot keeps it.
INT ClaimAutoLoginSlot()
{
    if (GQvAutoLoginMutexHandle)
        return GQvAutoLogin;
    for (INT Slot = 0; Slot < AutoLoginSlots; ++Slot)
    {
        const FString Name = FString::Printf(TEXT("Quorvane2AutoLoginRunning%d"), Slot);
        if (HMUTEX Mutex = appCreateNamedMutex(*Name))
        {
            GQvAutoLoginMutexHandle = Mutex;
            return Slot + 1;
        }
    }
    return 0;
}

// "AutoLogin.ini" holds the account and a login token from the server, never a password; the
// token is read for the request only and never logged. A password left in the file from older
// clients is not read. The file is written readable by its owner only.
void RunAutoLogin()
{
    GConfig->SetOwnerOnly(AutoLoginIni);
    INT bMultiAutoLogin = 0;
    if (GConfig->GetInt(TEXT("QvAutoLogin"), TEXT("MultiAutoLogin"), bMultiAutoLogin, AutoLoginIni) && bMultiAutoLogin)
    {
        GQvAutoLogin = ClaimAutoLoginSlot();
        if (!GQvAutoLogin)
            return;
    }
    const FString Section =
        GQvAutoLogin < 2 ? FString(TEXT("QvAutoLogin")) : FString::Printf(TEXT("QvAutoLogin%d"), GQvAutoLogin);
    FString Account;
    FString Token;
    FString Password;
    if (GConfig->GetString(*Section, TEXT("PassWD"), Password, AutoLoginIni))
        debugf(NAME_Warning, TEXT("%s: section %s holds a password in clear text; it is not read"), AutoLoginIni,
               *Section);
    if (GConfig->GetString(*Section, TEXT("UserID"), Account, AutoLoginIni) &&
        GConfig->GetString(*Section, TEXT("Token"), Token, AutoLoginIni))
        GConsoleWnd->RequestAuthLogin(Account, Token, 0);
    else
        GQvAutoLogin = 0;
}
}

void UILoginState::OnEnter()
{
    guard(UILoginState::OnEnter);
    UIGameState::OnEnter();
    if (!GConsoleWnd)
        return;
    if (GQvUseTokenAutoLogin || GQvUseSteamUI)
        RequestPlatformLogin();
    // A client started with its account on the command line does not come back to the login screen.
    if (GQvCmdLineLogin)
        appRequestExit(0);
    GConsoleWnd->SetState(QCS_Login);
    ExecuteUIEvent(LoginScreenEvent, FString());
    NCIME::EnableGFxIME(0);
    if (GQvAutoLogin)
        RunAutoLogin();
    unguard;
}

void UIEulaMsgState::OnEnter()
{
    guard(UIEulaMsgState::OnEnter);
    UIGameState::OnEnter();
    if (GQvAutoLogin && GConsoleWnd)
        GConsoleWnd->RequestServerList();
    unguard;
}
