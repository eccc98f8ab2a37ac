// UHtmlHandle: the script handle of an HTML viewer (an NPC dialog, a tutorial or a board page).
// Its natives load a page from a file or a text, clear it, measure it, lock board pages and pass
// link commands to the console. A page text has its NPC-string tags ("<fstring p1="..."
// ...>id</fstring>") expanded before it is loaded. A missing window, or one that is no viewer,
// gives no effect (and 0 or false).
#pragma once

#include "Handles/UWindowHandle.h"

class NCHtmlViewer;

class PANDREL_API UHtmlHandle : public UWindowHandle
{
    DECLARE_SCRIPT_CLASS(UHtmlHandle, UWindowHandle)

    static constexpr INT MaxNpcStringParams = 5;
    // The longest text a tag expands to. Every tag of the page is expanded; the tags that the
    // replacements bring in are expanded down to MaxTagNesting levels (the page's own tags are the
    // first) and MaxBroughtInTags of them a page, so that a string naming itself ends.
    static constexpr INT MaxNpcStringText = 4096;
    static constexpr INT MaxBroughtInTags = 1024;
    static constexpr INT MaxTagNesting = 8;

    // The page text with every NPC-string tag replaced, left to right, the tags that the
    // replacements bring in too; a tag without its closing marker stays as it is.
    static FString SubstituteFstringTag(const FString& Text);
    // The replacement of one tag's inner text (parameters, ">", the id).
    static FString ParseFstring(const FString& Inner);
    static FString GetNpcStringMessage(INT ID, const FString (&Params)[MaxNpcStringParams]);
    // The NPC-string id a parameter names ("#" and a number), or 0.
    static INT GetNpcstringParaIdx(const FString& Param);

    // ()
    void execClear(FFrame& Stack, void* const Result);
    // byte (string Command)
    void execControllerExecution(FFrame& Stack, void* const Result);
    // int ()
    void execGetFrameMaxHeight(FFrame& Stack, void* const Result);
    // bool (): a board viewer's page lock.
    void execIsPageLock(FFrame& Stack, void* const Result);
    // (string FileName)
    void execLoadHtml(FFrame& Stack, void* const Result);
    // (string Html)
    void execLoadHtmlFromString(FFrame& Stack, void* const Result);
    // (string Data): board viewers only.
    void execSetHtmlBuffData(FFrame& Stack, void* const Result);
    // (bool Lock): board viewers only.
    void execSetPageLock(FFrame& Stack, void* const Result);

private:
    static FString ExpandFstringTags(const FString& Text, INT Depth, INT& BroughtIn);
    NCHtmlViewer* GetViewer();
};
