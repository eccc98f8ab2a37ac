// "help": the page of the builder commands in the system's web browser.
#include "Chat/NCBuilderCommands.h"

#include "LaunchURL.h"

const TCHAR* const NCBldCmd_List::ListPageURL = TEXT("https://pandrel.dev/builder-commands.html");

INT NCBldCmd_List::RunCmd(const TCHAR*)
{
    FString Error;
    if (!appLaunchURL(ListPageURL, &Error))
        debugf(NAME_Warning, TEXT("help: %s cannot be opened: %s"), ListPageURL, *Error);
    return 1;
}
