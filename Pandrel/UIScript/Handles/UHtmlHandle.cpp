// UHtmlHandle natives and the expansion of NPC-string tags in page texts.
#include "Handles/UHtmlHandle.h"

#include "Console/NConsoleWnd.h"
#include "GameData.h"
#include "Html/NCBBSHtmlViewer.h"
#include "WindowNatives.h"

IMPLEMENT_SCRIPT_CLASS(UHtmlHandle)

IMPLEMENT_SCRIPT_NATIVE(UHtmlHandle, Clear)
IMPLEMENT_SCRIPT_NATIVE(UHtmlHandle, ControllerExecution)
IMPLEMENT_SCRIPT_NATIVE(UHtmlHandle, GetFrameMaxHeight)
IMPLEMENT_SCRIPT_NATIVE(UHtmlHandle, IsPageLock)
IMPLEMENT_SCRIPT_NATIVE(UHtmlHandle, LoadHtml)
IMPLEMENT_SCRIPT_NATIVE(UHtmlHandle, LoadHtmlFromString)
IMPLEMENT_SCRIPT_NATIVE(UHtmlHandle, SetHtmlBuffData)
IMPLEMENT_SCRIPT_NATIVE(UHtmlHandle, SetPageLock)

using namespace WindowNatives;

namespace
{
const TCHAR* const OpenMarker = TEXT("<fstring");
const TCHAR* const CloseMarker = TEXT("</fstring>");
constexpr INT OpenLength = 8;
constexpr INT CloseLength = 10;
const TCHAR* const ParamMarkers[UHtmlHandle::MaxNpcStringParams] = {TEXT("p1=\""), TEXT("p2=\""), TEXT("p3=\""),
                                                                    TEXT("p4=\""), TEXT("p5=\"")};
constexpr INT ParamMarkerLength = 4;

FString NpcString(INT ID)
{
    const FString* Text = GQvGameData ? GQvGameData->FindTableName(QVNAMES_NpcString, ID) : nullptr;
    return Text ? *Text : FString();
}
}

INT UHtmlHandle::GetNpcstringParaIdx(const FString& Param)
{
    if (Param.IsEmpty() || Param[0] != TEXT('#'))
        return 0;
    return appAtoi(*Param + 1);
}

FString UHtmlHandle::GetNpcStringMessage(INT ID, const FString (&Params)[MaxNpcStringParams])
{
    if (ID <= 0)
        return TEXT("Invalid npcstringidx. Must be greater than 0");
    FString Resolved[MaxNpcStringParams];
    for (INT Index = 0; Index < MaxNpcStringParams; ++Index)
    {
        const INT ParamID = GetNpcstringParaIdx(Params[Index]);
        Resolved[Index] = ParamID != 0 ? NpcString(ParamID) : Params[Index];
    }
    FString Result;
    NConsoleWnd::MakeFullSystemMsg(Result, NpcString(ID), Resolved[0], Resolved[1], Resolved[2], Resolved[3],
                                   Resolved[4]);
    return Result.Left(MaxNpcStringText);
}

FString UHtmlHandle::ParseFstring(const FString& Inner)
{
    FString Params[MaxNpcStringParams];
    FString Rest = Inner;
    for (INT Index = 0; Index < MaxNpcStringParams; ++Index)
    {
        const INT At = Rest.InStr(ParamMarkers[Index]);
        if (At < 0)
            continue;
        Rest = Rest.Mid(At + ParamMarkerLength);
        const INT Quote = Rest.InStr(TEXT("\""));
        Params[Index] = Quote >= 0 ? Rest.Left(Quote) : Rest;
        Rest = Quote >= 0 ? Rest.Mid(Quote) : FString();
    }
    const INT End = Rest.InStr(TEXT(">"));
    const FString IDText = End >= 0 ? Rest.Mid(End + 1) : Rest;
    return GetNpcStringMessage(appAtoi(*IDText), Params);
}

FString UHtmlHandle::SubstituteFstringTag(const FString& Text)
{
    INT Expansions = 0;
    return ExpandFstringTags(Text, 0, Expansions);
}

// Left to right; the text already expanded is never searched again, so every pass moves forward.
// A replacement's own tags are expanded one level deeper; past MaxTagNesting levels, or once the
// page has used MaxExpansions tags, the rest stays as it is.
FString UHtmlHandle::ExpandFstringTags(const FString& Text, INT Depth, INT& Expansions)
{
    FString Done;
    FString Rest = Text;
    while (Expansions < MaxExpansions)
    {
        const INT Open = Rest.InStr(OpenMarker);
        if (Open < 0)
            break;
        const INT Close = Rest.Mid(Open + OpenLength).InStr(CloseMarker);
        if (Close < 0)
            break;
        ++Expansions;
        const INT InnerStart = Open + OpenLength;
        const FString Replacement = ParseFstring(Rest.Mid(InnerStart, Close));
        Done += Rest.Left(Open);
        Done += Depth + 1 < MaxTagNesting ? ExpandFstringTags(Replacement, Depth + 1, Expansions) : Replacement;
        Rest = Rest.Mid(InnerStart + Close + CloseLength);
    }
    return Done + Rest;
}

NCHtmlViewer* UHtmlHandle::GetViewer()
{
    return Cast<NCHtmlViewer>(ResolveTargetWnd());
}

void UHtmlHandle::execClear(FFrame& Stack, void* const)
{
    guard(UHtmlHandle::execClear);
    RunOnControl<NCHtmlViewer>(Stack, HandleWindow(this), [](NCHtmlViewer* Viewer) { Viewer->ReleaseHtml(); });
    unguard;
}

void UHtmlHandle::execControllerExecution(FFrame& Stack, void* const Result)
{
    guard(UHtmlHandle::execControllerExecution);
    const FString Command = ReadParam<FString>(Stack);
    FinishParams(Stack);
    NCHtmlViewer* Viewer = GetViewer();
    const INT Answer = Viewer && GConsoleWnd ? GConsoleWnd->ControllerExecution(Command, Viewer) : 0;
    ReturnValue<BYTE>(Result, static_cast<BYTE>(Answer & 0xFF));
    unguard;
}

void UHtmlHandle::execGetFrameMaxHeight(FFrame& Stack, void* const Result)
{
    guard(UHtmlHandle::execGetFrameMaxHeight);
    FinishParams(Stack);
    NCHtmlViewer* Viewer = GetViewer();
    ReturnValue<INT>(Result, Viewer ? Viewer->GetFrameHeight() : 0);
    unguard;
}

void UHtmlHandle::execIsPageLock(FFrame& Stack, void* const Result)
{
    guard(UHtmlHandle::execIsPageLock);
    FinishParams(Stack);
    NCBBSHtmlViewer* Board = Cast<NCBBSHtmlViewer>(ResolveTargetWnd());
    ReturnBool(Result, Board && Board->IsPageLock());
    unguard;
}

void UHtmlHandle::execLoadHtml(FFrame& Stack, void* const)
{
    guard(UHtmlHandle::execLoadHtml);
    RunOnControlWith<NCHtmlViewer, FString>(Stack, HandleWindow(this),
                                            [](NCHtmlViewer* Viewer, const FString& File) { Viewer->LoadHtml(File); });
    unguard;
}

void UHtmlHandle::execLoadHtmlFromString(FFrame& Stack, void* const)
{
    guard(UHtmlHandle::execLoadHtmlFromString);
    RunOnControlWith<NCHtmlViewer, FString>(Stack, HandleWindow(this), [](NCHtmlViewer* Viewer, const FString& Html) {
        const FString Expanded = SubstituteFstringTag(Html);
        if (NCBBSHtmlViewer* Board = Cast<NCBBSHtmlViewer>(Viewer))
            Board->LoadHtmlFromString(Expanded);
        else
            Viewer->LoadHtmlFromString(Expanded);
    });
    unguard;
}

void UHtmlHandle::execSetHtmlBuffData(FFrame& Stack, void* const)
{
    guard(UHtmlHandle::execSetHtmlBuffData);
    RunOnControlWith<NCBBSHtmlViewer, FString>(
        Stack, HandleWindow(this), [](NCBBSHtmlViewer* Board, const FString& Data) { Board->SetHtmlBuffData(Data); });
    unguard;
}

void UHtmlHandle::execSetPageLock(FFrame& Stack, void* const)
{
    guard(UHtmlHandle::execSetPageLock);
    RunOnControlWith<NCBBSHtmlViewer, UBOOL>(Stack, HandleWindow(this),
                                             [](NCBBSHtmlViewer* Board, UBOOL bLock) { Board->SetPageLock(bLock); });
    unguard;
}
