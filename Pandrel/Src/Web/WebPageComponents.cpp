// The three game functions pages call: the file-registration event, the outside browser and
// the bulletin-board search.
#include "Web/WebPageComponents.h"

#include "Console/NConsoleWnd.h"
#include "LaunchURL.h"
#include "ParamStack.h"
#include "Window/NCParam.h"
#include "Window/UIEvent.h"
#include "Window/UIEventIDs.h"

namespace inGameBrowser
{
void FileRegisterWndComponent::Run(awesomium::JavaScriptParameter& Parameter)
{
    if (Parameter.Size() == 0)
    {
        debugf(TEXT("(web browser) file register component needs argument."));
        return;
    }
    FString CallBack;
    Parameter.GetString(CallBack);
    // The page's text is wrapped as one value: a delimiter inside it is dropped, so the page
    // cannot add pairs of its own to the event.
    NCParam Param;
    Param.AddParam(TEXT("CallBack"), CallBack);
    ExecuteUIEvent(WebFileCallBackEvent, Param.GetText());
}

void ExternalBrowserComponent::Run(awesomium::JavaScriptParameter& Parameter)
{
    if (Parameter.Size() == 0)
    {
        debugf(TEXT("(web browser) external borowser launcher component needs argument."));
        return;
    }
    FString Address;
    Parameter.GetString(Address);
    // Any page the control shows can call this: only web addresses are handed to the system.
    FString Error;
    if (!appLaunchURL(*Address, &Error))
        debugf(NAME_Warning, TEXT("(web browser) %s was not opened: %s"), *Address, *Error);
}

FString BBSSearchComponent::BoardNumber(const FString& BoardKey, INT ReleaseMode)
{
    if (!(BoardKey == TEXT("QA")))
        return FString();
    switch (ReleaseMode)
    {
    case 0:
        return FString(TEXT("1023"));
    case 1:
        return FString(TEXT("8"));
    case 2:
        return FString(TEXT("44"));
    case 3:
        return FString(TEXT("20"));
    default:
        return FString();
    }
}

void BBSSearchComponent::Run(awesomium::JavaScriptParameter& Parameter)
{
    if (Parameter.Size() == 0)
    {
        debugf(TEXT("(web browser) BBS Search component needs argument."));
        return;
    }
    FString BoardKey;
    Parameter.GetString(BoardKey);
    Parameter.Next();
    FString SearchText;
    Parameter.GetString(SearchText);

    QvParamStack Stack;
    Stack.PushBack(TEXT("5"));
    Stack.PushBack(BoardNumber(BoardKey, NConsoleWnd::GetReleaseMode()));
    Stack.PushBack(TEXT("0"));
    Stack.PushBack(SearchText);
    Stack.PushBack(TEXT(""));
    Stack.PushBack(TEXT("Title"));
    if (GConsoleWnd)
        GConsoleWnd->RequestBBSWrite(Stack);
}
} // namespace inGameBrowser
