// The first UI state of the console's start-up, and the command-line login.
//
// A command-line login takes the account from "ACCOUNT=" and never a password from the program's
// arguments, which any local process can read: the password comes from the file that
// "PASSWORDFILE=" names, when only its owner (the user running the client) can read or write it,
// or else from the first line of standard input. It is wiped from memory after the request and
// never logged.
#include "Console/NConsoleWnd.h"
#include "GameData.h"
#include "Window/NCParam.h"
#include "Window/UIEvent.h"
#include "Window/UIEventIDs.h"
#include "Parse.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <iostream>
#include <string>

namespace
{
constexpr INT CommandLineFieldLength = 100;
// The system message shown while the login is answered.
constexpr INT LoginWaitMessage = 2030;
// More than any password line; a longer file is not a password file.
constexpr ssize_t PasswordFileLimit = 4096;

// Overwrites the characters before they go back to the allocator.
void WipeText(std::string& Text)
{
    volatile char* Bytes = Text.data();
    for (SIZE_T Index = 0; Index < Text.size(); ++Index)
        Bytes[Index] = 0;
    Text.clear();
}

void WipeText(FString& Text)
{
    volatile TCHAR* Chars = const_cast<TCHAR*>(*Text);
    for (INT Index = 0; Index < Text.Len(); ++Index)
        Chars[Index] = 0;
    Text.Empty();
}

// The first line without its line end, at most the field length.
FString PasswordFromLine(std::string& Line)
{
    const SIZE_T End = Line.find_first_of("\r\n");
    if (End != std::string::npos)
        Line.resize(End);
    FString Password = FString::FromUtf8(Line.c_str());
    WipeText(Line);
    if (Password.Len() > CommandLineFieldLength)
    {
        WipeText(Password);
        debugf(NAME_Warning, TEXT("Command-line login: the password is longer than %d characters"),
               CommandLineFieldLength);
    }
    return Password;
}

// The file must be a regular file of the user, with no access for group or others.
UBOOL ReadPasswordFile(const FString& Path, FString& Password)
{
    const int File = open(Path.ToUtf8().c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (File < 0)
    {
        debugf(NAME_Warning, TEXT("Command-line login: cannot open the password file %s"), *Path);
        return 0;
    }
    struct stat Status = {};
    const bool bPrivate = fstat(File, &Status) == 0 && S_ISREG(Status.st_mode) && Status.st_uid == geteuid() &&
                          (Status.st_mode & (S_IRWXG | S_IRWXO)) == 0;
    if (!bPrivate)
    {
        close(File);
        debugf(NAME_Warning, TEXT("Command-line login: the password file %s must be a file readable by its owner only"),
               *Path);
        return 0;
    }
    std::string Content(PasswordFileLimit, '\0');
    const ssize_t Read = read(File, Content.data(), Content.size());
    close(File);
    if (Read < 0 || Read == PasswordFileLimit)
    {
        WipeText(Content);
        debugf(NAME_Warning, TEXT("Command-line login: the password file %s cannot be read"), *Path);
        return 0;
    }
    Content.resize(static_cast<SIZE_T>(Read));
    Password = PasswordFromLine(Content);
    return !Password.IsEmpty();
}

UBOOL ReadPasswordFromStandardInput(FString& Password)
{
    std::string Line;
    std::getline(std::cin, Line);
    Password = PasswordFromLine(Line);
    return !Password.IsEmpty();
}

UBOOL ReadCommandLinePassword(const TCHAR* CommandLine, FString& Password)
{
    FString Ignored;
    if (Parse(CommandLine, TEXT("PASSWORD="), Ignored))
    {
        WipeText(Ignored);
        debugf(NAME_Warning, TEXT("Command-line login: a password in the program's arguments is ignored"));
    }
    FString Path;
    if (Parse(CommandLine, TEXT("PASSWORDFILE="), Path))
        return ReadPasswordFile(Path, Password);
    return ReadPasswordFromStandardInput(Password);
}
}

void NConsoleWnd::EnterFirstUIState()
{
    if (GQvCmdLineLogin)
        StartCommandLineLogin();
    else if (GIsDaDerIzive || GIsQvConsole)
        SetUIState(TEXT("LoginState"), 0);
    // A tool mode asks for its own state after the login state: the later request of the frame
    // is the one that stays.
    if (GIsOnlyQvConsole)
        SetUIState(GQvIsUIEditor ? TEXT("EditorState") : TEXT("DebugState"), 0);
}

void NConsoleWnd::StartCommandLineLogin()
{
    guard(NConsoleWnd::StartCommandLineLogin);
    const TCHAR* CommandLine = appCmdLine();
    FString Account;
    Parse(CommandLine, TEXT("ACCOUNT="), Account);
    Account = Account.Left(CommandLineFieldLength);
    FString Password;
    if (Account.IsEmpty() || !ReadCommandLinePassword(CommandLine, Password))
    {
        SetUIState(TEXT("LoginState"), 0);
        return;
    }
    RequestAuthLogin(Account, Password, 0);
    WipeText(Password);
    SetUIState(TEXT("LoginWaitState"), 0);
    NCParam Param;
    Param.AddParam(TEXT("WaitMsg"), GQvGameData ? GQvGameData->GetSystemMsgFormat(LoginWaitMessage) : FString());
    ExecuteUIEvent(LoginWaitEvent, Param.GetText());
    unguard;
}
