/*
 * Runs a movie as a tree of values under one root object plus a table of named functions, and
 * notes many of the calls made on it in Calls. Variables are read by walking dotted paths from the
 * root, with an optional "_root." prefix. Invoke goes from the host into the movie's functions;
 * CallExternal goes from the movie out to the host, which answers through
 * SetExternalInterfaceRetVal during the callback. Movies enter a process-wide list when
 * constructed and leave it when destroyed, which lets ForgetMovieCalls reach them.
 */
#include "GFxLoader.h"
#include "GFxMovie.h"

#include <algorithm>
#include <cstring>

namespace Scaleform::GFx
{
namespace
{
const char RootPrefix[] = "_root.";

// The name below "_root" of a path ("_root.a" gives "a"); the path itself without the prefix.
std::string BelowRoot(const char* Path)
{
    // sizeof counts the closing zero too, so the prefix length is 7 - 1 = 6. A bare "_root" has no
    // dot and comes back unchanged, which is why GetVariable tests for it first.
    return std::strncmp(Path, RootPrefix, sizeof(RootPrefix) - 1) == 0 ? Path + sizeof(RootPrefix) - 1 : Path;
}

// Walks the dotted path from the value; null when a step is missing.
const Value* Walk(const Value& From, const std::string& Path, Value& Scratch)
{
    // The result points at Scratch, so the caller's Scratch must outlive its use. For "a.b" the
    // first pass takes "a" and moves Start to 2; the second finds no further dot, takes "b" and
    // stops.
    Scratch = From;
    size_t Start = 0;
    while (Start <= Path.size())
    {
        const size_t Dot = Path.find('.', Start);
        const std::string Step = Path.substr(Start, Dot == std::string::npos ? std::string::npos : Dot - Start);
        Value Next;
        if (!Scratch.GetMember(Step.c_str(), &Next))
            return nullptr;
        Scratch = Next;
        if (Dot == std::string::npos)
            break;
        Start = Dot + 1;
    }
    return &Scratch;
}

// Every movie alive, so that a host can forget what they noted. Never destroyed: movies may go
// during the process's exit, after the static objects.
std::vector<Movie*>& LiveMovies()
{
    static auto* Movies = new std::vector<Movie*>;
    return *Movies;
}
}

void ForgetMovieCalls()
{
    for (Movie* Live : LiveMovies())
        Live->Calls.Empty();
}

Movie::Movie(bool bInAS3)
    : bAS3(bInAS3), RootValue(Value::CreateObject())
{
    LiveMovies().push_back(this);
}

Movie::~Movie()
{
    std::vector<Movie*>& Movies = LiveMovies();
    Movies.erase(std::find(Movies.begin(), Movies.end(), this));
}

void Movie::Advance(FLOAT DeltaSeconds)
{
    ++AdvanceCount;
    Calls.AddItem(FString::Printf(TEXT("Advance %.3f"), DeltaSeconds));
}

void Movie::Display(UCanvas* Surface)
{
    // The count rises even when nothing is painted because the movie is hidden or there is no
    // surface or painter.
    ++DisplayCount;
    if (Surface && bVisibleNow && MoviePainter)
        MoviePainter(*this, *Surface);
}

void Movie::Capture(bool bOnChangeOnly)
{
    Calls.AddItem(FString::Printf(TEXT("Capture %d"), bOnChangeOnly ? 1 : 0));
}

void Movie::SetPause(bool bPause)
{
    bPaused = bPause;
    Calls.AddItem(FString::Printf(TEXT("Pause %d"), bPause ? 1 : 0));
}

void Movie::SetVisible(bool bVisible)
{
    bVisibleNow = bVisible;
    Calls.AddItem(FString::Printf(TEXT("Visible %d"), bVisible ? 1 : 0));
}

// Tests the point against the rectangle held by the root's frameMC; a Kind other than 3, or a
// missing frame or side, is a miss.
bool Movie::HitTest(FLOAT X, FLOAT Y, INT Kind, INT) const
{
    Value Frame;
    if (Kind != 3 || !RootValue.GetMember("frameMC", &Frame))
        return false;
    FLOAT Rect[4] = {};
    const char* const Names[4][2] = {{"x", "_x"}, {"y", "_y"}, {"width", "_width"}, {"height", "_height"}};
    for (INT Index = 0; Index < 4; ++Index)
    {
        Value Member;
        // The plain name is tried first, then the underscored one. GetNumber reads the Number
        // field alone, so the members must be set as DOUBLE values; an INT member reads as 0.
        if (!Frame.GetMember(Names[Index][0], &Member) && !Frame.GetMember(Names[Index][1], &Member))
            return false;
        Rect[Index] = static_cast<FLOAT>(Member.GetNumber());
    }
    // Left and top edges are inside, right and bottom outside: x 10 with width 100 takes 10 up to
    // but not including 110.
    return X >= Rect[0] && Y >= Rect[1] && X < Rect[0] + Rect[2] && Y < Rect[1] + Rect[3];
}

Value Movie::CreateFunction(FunctionHandler* Handler)
{
    Value Function = CreateObject();
    Ptr<FunctionHandler> Kept(Handler);
    // The closure keeps the handler and a bare pointer to this movie, so the function must not be
    // called once the movie is gone. With a null handler the call fails.
    Function.DefineMethod("call", [this, Kept](const Value* Args, UINT Count, Value* Result) {
        if (!Kept)
            return false;
        FunctionCallParams Params;
        Params.pMovie = this;
        Params.pArgs = Args;
        Params.ArgCount = Count;
        Params.pRetVal = Result;
        Kept->Call(Params);
        return true;
    });
    return Function;
}

void Movie::SetViewport(const Viewport& InViewport)
{
    CurrentViewport = InViewport;
    Calls.AddItem(FString::Printf(TEXT("Viewport %d %d %d %d"), InViewport.Left, InViewport.Top, InViewport.Width,
                                  InViewport.Height));
}

UINT Movie::HandleEvent(const Event& InEvent)
{
    switch (InEvent.Type)
    {
    case Event::MouseMove:
        Calls.AddItem(FString::Printf(TEXT("MouseMove %g %g %u"), InEvent.X, InEvent.Y, InEvent.Buttons));
        break;
    case Event::MouseDown:
    case Event::MouseUp:
        Calls.AddItem(FString::Printf(TEXT("%s %d %g %g"), InEvent.Type == Event::MouseDown ? TEXT("MouseDown") : TEXT("MouseUp"),
                                      InEvent.Button, InEvent.X, InEvent.Y));
        break;
    case Event::MouseWheel:
        Calls.AddItem(FString::Printf(TEXT("MouseWheel %d %g %g"), InEvent.ScrollDelta, InEvent.X, InEvent.Y));
        break;
    case Event::KeyDown:
    case Event::KeyUp:
        Calls.AddItem(FString::Printf(TEXT("%s %d %d %d"), InEvent.Type == Event::KeyDown ? TEXT("KeyDown") : TEXT("KeyUp"),
                                      InEvent.KeyCode, InEvent.AsciiCode, InEvent.Modifiers));
        break;
    case Event::Char:
        Calls.AddItem(FString::Printf(TEXT("Char %u"), InEvent.WChar));
        break;
    case Event::IME:
        Calls.AddItem(FString::Printf(TEXT("IME %u %d"), InEvent.Message, InEvent.bPreProcess ? 1 : 0));
        break;
    default:
        Calls.AddItem(FString::Printf(TEXT("Event %d"), InEvent.Type));
        break;
    }
    const auto Found = EventResults.find(InEvent.Type);
    return Found == EventResults.end() ? Event::Handled : Found->second;
}

bool Movie::GetVariable(Value* Out, const char* Path) const
{
    if (std::strcmp(Path, "_root") == 0)
    {
        *Out = RootValue;
        return true;
    }
    Value Scratch;
    const Value* Found = Walk(RootValue, BelowRoot(Path), Scratch);
    if (!Found)
        return false;
    *Out = *Found;
    return true;
}

bool Movie::SetVariable(const char* Path, const Value& NewValue)
{
    return RootValue.SetMember(BelowRoot(Path).c_str(), NewValue);
}

bool Movie::Invoke(const char* Method, Value* Result, const Value* Args, UINT Count)
{
    Calls.AddItem(FString::Printf(TEXT("Invoke %s %u"), *FString::FromUtf8(Method), Count));
    // The prefix is dropped, so "_root.open" and "open" reach the same function, while the note
    // above keeps the name as given.
    const auto Found = Functions.find(BelowRoot(Method));
    if (Found == Functions.end())
        return false;
    Value Ignored;
    return Found->second(*this, Args, Count, Result ? Result : &Ignored);
}

bool Movie::CallExternal(const char* MethodName, const Value* Args, UINT ArgCount, Value* Result)
{
    Calls.AddItem(FString::Printf(TEXT("External %s %u"), *FString::FromUtf8(MethodName), ArgCount));
    // A callback may lead to another CallExternal on this movie. The outer call's answer is set
    // aside here and put back at the end, so an inner answer is not taken for the outer one.
    Value OuterResult = ExternalResult;
    const bool bOuterAnswered = bExternalAnswered;
    ExternalResult.SetUndefined();
    bExternalAnswered = false;
    if (External)
        External->Callback(this, MethodName, Args, ArgCount);
    const bool bAnswered = bExternalAnswered;
    if (Result)
        *Result = bAnswered ? ExternalResult : Value();
    ExternalResult = OuterResult;
    bExternalAnswered = bOuterAnswered;
    return bAnswered;
}

// Meant to be called while a callback runs, since CallExternal clears the answer before it calls
// out. The last value set wins.
void Movie::SetExternalInterfaceRetVal(const Value& RetVal)
{
    ExternalResult = RetVal;
    bExternalAnswered = true;
}

void Movie::ForceUpdateImages()
{
    Calls.AddItem(TEXT("ForceUpdateImages"));
}

// Lists the names directly under the root, in the order first set; members of nested objects are
// not listed.
void Movie::GetObjectsReport(Log* Into, UINT Flags, const char* MovieName)
{
    if (!Into)
        return;
    Into->LogMessage("Objects of %s (flags %u)", MovieName, Flags);
    for (const std::string& Name : RootValue.GetMemberNames())
        Into->LogMessage("  %s", Name.c_str());
}

FString Movie::GetHeapReport(INT DetailLevel) const
{
    return FString::Printf(TEXT("Movie heap: detail %d"), DetailLevel);
}
}
