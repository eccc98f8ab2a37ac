/*
 * Opens a web address through xdg-open, or only records it while a FLaunchURLCapture is alive.
 * Captures nest: each one keeps its predecessor and restores it on destruction, so they must be
 * destroyed in reverse order of creation.
 */
#include "LaunchURL.h"

#include "App.h"

#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace
{
FLaunchURLCapture* GLaunchURLCapture = nullptr;

UBOOL IsWebAddress(const TCHAR* URL)
{
    // The counts are the prefix lengths, so only the scheme is compared, in either letter case.
    return appStrnicmp(URL, TEXT("http://"), 7) == 0 || appStrnicmp(URL, TEXT("https://"), 8) == 0;
}

// The opener is its own process; the address is its one argument, never read by a shell.
UBOOL SpawnOpener(const std::string& Address)
{
    char Program[] = "xdg-open";
    std::string Argument = Address;
    char* Arguments[] = {Program, Argument.data(), nullptr};
    pid_t Child = 0;
    if (posix_spawnp(&Child, Program, nullptr, nullptr, Arguments, environ) != 0)
        return 0;
    int Status = 0;
    // Blocks until the opener exits, which also reaps the child and yields the exit code tested
    // below.
    waitpid(Child, &Status, 0);
    return WIFEXITED(Status) && WEXITSTATUS(Status) == 0;
}
}

FLaunchURLCapture::FLaunchURLCapture() : Previous(GLaunchURLCapture)
{
    GLaunchURLCapture = this;
}

FLaunchURLCapture::~FLaunchURLCapture()
{
    GLaunchURLCapture = Previous;
}

UBOOL appLaunchURL(const TCHAR* URL, FString* Error)
{
    // This check precedes the capture, so a refused address is not recorded.
    if (!URL || !IsWebAddress(URL))
    {
        if (Error)
            *Error = TEXT("only http and https addresses can be opened");
        return 0;
    }
    if (GLaunchURLCapture)
    {
        GLaunchURLCapture->Recorded.AddItem(URL);
        return 1;
    }
    if (SpawnOpener(FString(URL).ToUtf8()))
        return 1;
    if (Error)
        *Error = TEXT("the web browser could not be started");
    return 0;
}
