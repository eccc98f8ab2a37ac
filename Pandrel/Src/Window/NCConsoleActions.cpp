// The root window's page actions: the action strings of the links and buttons of server pages,
// and the requests for linked pages.
#include "Console/NConsoleWnd.h"
#include "GameData.h"
#include "Window/NCConsole.h"
#include "Window/NWndUtil.h"
#include "Window/NCParam.h"
#include "Window/UIEvent.h"
#include "Window/UIEventIDs.h"
#include "ParamStack.h"
#include "Parse.h"

namespace
{
constexpr INT PageActionTokenLength = 256;
constexpr INT PageActionSystemStrings = 10000;
// A "Write" post: kind, two tokens, then up to three form fields.
constexpr INT PageWriteValues = 6;

UBOOL NextPageToken(const TCHAR*& Stream, FString& Token)
{
    if (!ParseToken(Stream, Token, 0))
        return 0;
    Token = Token.Left(PageActionTokenLength);
    return !Token.IsEmpty();
}

UBOOL IsTutorialViewType(INT ViewType)
{
    return ViewType == 1 || ViewType == 2;
}
}

INT NCConsole::ControllerExecution(const FString& Command, FHtmlActionViewer* Viewer)
{
    if (!Viewer)
        return 1;
    return ControllerExecution(Command, Viewer, Viewer->GetViewType());
}

INT NCConsole::ControllerExecution(const FString& Command, FHtmlActionViewer* Viewer, INT ViewType)
{
    guard(NCConsole::ControllerExecution);
    const TCHAR* Stream = *Command;
    if (ParseCommand(&Stream, TEXT("InGameWeb")))
    {
        FString Category, Message;
        Parse(Stream, TEXT("Category="), Category);
        Parse(Stream, TEXT("Message="), Message);
        NCParam Param;
        Param.AddParam(TEXT("Category"), Category);
        Param.AddParam(TEXT("Message"), Message);
        ExecuteUIEvent(InGameWebEvent, Param.GetText());
        return 0;
    }
    if (ParseCommand(&Stream, TEXT("url")))
        return ExecuteUrlAction(Stream);
    if (ParseCommand(&Stream, TEXT("Link")))
    {
        FString Link;
        if (NextPageToken(Stream, Link))
            RequestLinkHtml(ViewType, Link);
        return 1;
    }
    if (ParseCommand(&Stream, TEXT("Write")))
        return ExecuteWriteAction(Stream, Viewer);
    return 0;
    unguard;
}

// "url <address>" or "url !<n>": the address, or system string n, to the scripts (UI event 4960).
INT NCConsole::ExecuteUrlAction(const TCHAR* Rest)
{
    if (!Rest || !*Rest)
        return 0;
    FString Url;
    if (Rest[0] == TEXT('!'))
    {
        if (!Rest[1])
            return 0;
        const INT Index = appAtoi(Rest + 1);
        if (Index >= 0 && Index < PageActionSystemStrings)
        {
            if (!GQvGameData)
                return 0;
            Url = GQvGameData->GetSystemString(Index);
            if (Url.IsEmpty())
                return 0;
        }
    }
    else
    {
        Url = Rest;
    }
    // Only web addresses leave the page: a link may not make the client open a local file or
    // run a script address. An empty address (a system string beyond the table) opens nothing.
    if (!Url.IsEmpty() && !NWndUtil::IsWebAddress(Url))
    {
        debugf(NAME_Warning, TEXT("A page asked to open an address that is not http or https; it is not opened"));
        return 0;
    }
    NCParam Param;
    Param.AddParam(TEXT("Url"), Url);
    ExecuteUIEvent(WebLinkClickedEvent, Param.GetText());
    return 0;
}

// "Write <kind> <a> <b> <field> [<field> [<field>]]": the kind and two tokens, then form values
// looked up in the viewer. Kinds 4, 5 and 7 send "-" in place of the fifth value, kinds 4 and 7
// also in place of the sixth; otherwise a sixth field is optional.
INT NCConsole::ExecuteWriteAction(const TCHAR* Stream, FHtmlActionViewer* Viewer)
{
    FString Values[PageWriteValues];
    for (INT Index = 0; Index < 3; ++Index)
    {
        if (!NextPageToken(Stream, Values[Index]))
            return 0;
    }
    auto LookUp = [&](FString& Value) -> UBOOL {
        FString Field;
        if (!NextPageToken(Stream, Field) || !Viewer)
            return 0;
        Value = Viewer->GetFormValue(Field);
        return !Value.IsEmpty();
    };
    const FString& Kind = Values[0];
    const UBOOL bDashFifth = Kind.Equals(TEXT("4")) || Kind.Equals(TEXT("5")) || Kind.Equals(TEXT("7"));
    const UBOOL bDashSixth = Kind.Equals(TEXT("4")) || Kind.Equals(TEXT("7"));
    if (!LookUp(Values[3]))
        return 0;
    if (bDashFifth)
        Values[4] = TEXT("-");
    else if (!LookUp(Values[4]))
        return 0;
    INT Count = 5;
    if (bDashSixth)
    {
        Values[5] = TEXT("-");
        Count = 6;
    }
    else
    {
        FString Field;
        const TCHAR* Probe = Stream;
        if (NextPageToken(Probe, Field))
        {
            if (!LookUp(Values[5]))
                return 0;
            Count = 6;
        }
    }
    QvParamStack Stack;
    for (INT Index = 0; Index < Count; ++Index)
        Stack.PushBack(Values[Index]);
    if (GConsoleWnd)
        GConsoleWnd->RequestBBSWrite(Stack);
    return 1;
}

INT NCConsole::RequestLinkHtml(INT ViewType, const FString& Link)
{
    guard(NCConsole::RequestLinkHtml);
    QvParamStack Stack;
    if (IsTutorialViewType(ViewType))
    {
        MakeTutorialLinkHtmlParam(Stack, ViewType, Link);
        if (GConsoleWnd)
            GConsoleWnd->RequestTutorialLinkHtml(Stack);
    }
    else
    {
        MakeLinkHtmlParam(Stack, Link);
        if (GConsoleWnd)
            GConsoleWnd->RequestLinkHtml(Stack);
    }
    return 1;
    unguard;
}

INT NCConsole::MakeLinkHtmlParam(QvParamStack& Stack, const FString& Link)
{
    Stack.PushBack(Link);
    return 1;
}

INT NCConsole::MakeTutorialLinkHtmlParam(QvParamStack& Stack, INT ViewType, const FString& Link)
{
    Stack.PushBack(static_cast<SQWORD>(ViewType));
    Stack.PushBack(Link);
    return 1;
}
