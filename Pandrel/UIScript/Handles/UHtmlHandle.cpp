// UHtmlHandle natives and the expansion of NPC-string tags in page texts.
#include "Handles/UHtmlHandle.h"

#include "Console/NConsoleWnd.h"
#include "GameData.h"
#include "Html/NCBBSHtmlViewer.h"
#include "WindowNatives.h"

// Lets script drive an HTML viewer window through a handle: load a page, clear it, lock it, ask
// its height or pass on a controller command. The natives resolve the handle's window on each call
// and act on it only when it is a viewer of the class they need; buffer data and the page lock
// need an NCBBSHtmlViewer. Text for execLoadHtmlFromString first runs through
// SubstituteFstringTag, which finds the fstring tags, parses each one and puts the game's NPC
// string in its place. execLoadHtml and execSetHtmlBuffData pass their text on without that step.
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
// Left without its closing bracket because parameters may stand between the name and the bracket;
// ParseFstring skips past them.
constexpr std::u16string_view OpenMarker = u"<fstring";
constexpr std::u16string_view CloseMarker = u"</fstring>";
const TCHAR* const ParamMarkers[UHtmlHandle::MaxNpcStringParams] = {TEXT("p1=\""), TEXT("p2=\""), TEXT("p3=\""),
                                                                    TEXT("p4=\""), TEXT("p5=\"")};
// The length of each entry in ParamMarkers, as in p1=" with four characters; the two must change
// together.
constexpr INT ParamMarkerLength = 4;

FString NpcString(INT ID)
{
    // Both missing game data and an unknown id end as an empty string, so callers need no null
    // test.
    const FString* Text = GQvGameData ? GQvGameData->FindTableName(QVNAMES_NpcString, ID) : nullptr;
    return Text ? *Text : FString();
}
}

// Tells a reference to another NPC string from plain text: "#123" gives 123, while "123" gives 0.
// As 0 means plain text to GetNpcStringMessage, "#abc" is also shown as it is written.
INT UHtmlHandle::GetNpcstringParaIdx(const FString& Param)
{
    // The empty test must come first, since Param[0] needs a character to read.
    if (Param.IsEmpty() || Param[0] != TEXT('#'))
        return 0;
    return appAtoi(*Param + 1);
}

FString UHtmlHandle::GetNpcStringMessage(INT ID, const FString (&Params)[MaxNpcStringParams])
{
    // Text that is no number also arrives as 0, so a tag without a usable id shows this message in
    // the page.
    if (ID <= 0)
        return TEXT("Invalid npcstringidx. Must be greater than 0");
    FString Resolved[MaxNpcStringParams];
    for (INT Index = 0; Index < MaxNpcStringParams; ++Index)
    {
        const INT ParamID = GetNpcstringParaIdx(Params[Index]);
        // A parameter such as "#12" becomes the text of string 12; any other goes into the message
        // unchanged.
        Resolved[Index] = ParamID != 0 ? NpcString(ParamID) : Params[Index];
    }
    FString Result;
    NConsoleWnd::MakeFullSystemMsg(Result, NpcString(ID), Resolved[0], Resolved[1], Resolved[2], Resolved[3],
                                   Resolved[4]);
    return Result.Left(MaxNpcStringText);
}

// Splits what stands between the two markers. For p1="#12" p2="Bob">1001 the parameters become #12
// and Bob, and the id becomes 1001.
FString UHtmlHandle::ParseFstring(const FString& Inner)
{
    FString Params[MaxNpcStringParams];
    FString Rest = Inner;
    // Each search starts where the last value ended, so parameters must be written in rising
    // order. Gaps are allowed: a missing one stays empty and Rest does not move.
    for (INT Index = 0; Index < MaxNpcStringParams; ++Index)
    {
        const INT At = Rest.InStr(ParamMarkers[Index]);
        if (At < 0)
            continue;
        Rest = Rest.Mid(At + ParamMarkerLength);
        const INT Quote = Rest.InStr(TEXT("\""));
        Params[Index] = Quote >= 0 ? Rest.Left(Quote) : Rest;
        // Without a closing quote the value takes all that is left, so no id remains and the
        // message for an invalid id results.
        Rest = Quote >= 0 ? Rest.Mid(Quote) : FString();
    }
    // By now Rest begins after the last value found, so a bracket inside that value is not taken
    // for the end of the tag.
    const INT End = Rest.InStr(TEXT(">"));
    const FString IDText = End >= 0 ? Rest.Mid(End + 1) : Rest;
    return GetNpcStringMessage(appAtoi(*IDText), Params);
}

FString UHtmlHandle::SubstituteFstringTag(const FString& Text)
{
    INT BroughtIn = 0;
    return ExpandFstringTags(Text, 0, BroughtIn);
}

// Left to right; the text already expanded is never searched again, so every pass moves forward.
// Every tag of the page itself is expanded. A string may bring in tags of its own, itself among
// them, which would expand without end: the tags that replacements bring in are expanded one
// level deeper each, down to MaxTagNesting levels and MaxBroughtInTags tags a page; past either,
// they stay as they are.
FString UHtmlHandle::ExpandFstringTags(const FString& Text, INT Depth, INT& BroughtIn)
{
    const std::u16string_view View = Text.View();
    std::u16string Done;
    SIZE_T Pos = 0;
    // The page itself, at Depth 0, has no limit on its tags; deeper calls stop once the count they
    // share through BroughtIn is used up.
    while (Depth == 0 || BroughtIn < MaxBroughtInTags)
    {
        const SIZE_T Open = View.find(OpenMarker, Pos);
        if (Open == std::u16string_view::npos)
            break;
        const SIZE_T InnerStart = Open + OpenMarker.size();
        const SIZE_T Close = View.find(CloseMarker, InnerStart);
        // An opening marker without a closing one ends the search, and the text from Pos on is
        // kept as written.
        if (Close == std::u16string_view::npos)
            break;
        // Counted before the replacement is expanded, so that the nested call already sees this
        // tag in the shared total.
        if (Depth > 0)
            ++BroughtIn;
        const FString Replacement = ParseFstring(FString(View.substr(InnerStart, Close - InnerStart)));
        Done.append(View.substr(Pos, Open - Pos));
        // If MaxTagNesting were 3, calls would run at Depth 0, 1 and 2, and tags brought in at
        // Depth 2 would stay as text. The temporary string behind View lives until append has
        // copied it.
        Done.append(Depth + 1 < MaxTagNesting ? ExpandFstringTags(Replacement, Depth + 1, BroughtIn).View()
                                              : Replacement.View());
        Pos = Close + CloseMarker.size();
    }
    Done.append(View.substr(Pos));
    return FString(std::u16string_view(Done));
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
    // Without a viewer or a console the answer is 0. Only the low byte is returned, so 257 would
    // reach script as 1.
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
    // A plain NCHtmlViewer fails this cast and so counts as not locked.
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
        // For a board the call is made through the derived type, so a LoadHtmlFromString declared
        // there is chosen even if it is not virtual.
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
