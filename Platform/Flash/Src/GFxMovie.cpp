#include "GFxLoader.h"
#include "GFxMovie.h"

#include <cstring>

namespace Scaleform::GFx
{
namespace
{
const char RootPrefix[] = "_root.";

// The name below "_root" of a path ("_root.a" gives "a"); the path itself without the prefix.
std::string BelowRoot(const char* Path)
{
    return std::strncmp(Path, RootPrefix, sizeof(RootPrefix) - 1) == 0 ? Path + sizeof(RootPrefix) - 1 : Path;
}

// Walks the dotted path from the value; null when a step is missing.
const Value* Walk(const Value& From, const std::string& Path, Value& Scratch)
{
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
}

Movie::Movie(bool bInAS3)
    : bAS3(bInAS3), RootValue(Value::CreateObject())
{
}

void Movie::Advance(FLOAT DeltaSeconds)
{
    ++AdvanceCount;
    Calls.AddItem(FString::Printf(TEXT("Advance %.3f"), DeltaSeconds));
}

void Movie::Display()
{
    ++DisplayCount;
}

void Movie::SetViewport(const Viewport& InViewport)
{
    CurrentViewport = InViewport;
    Calls.AddItem(FString::Printf(TEXT("Viewport %d %d %d %d"), InViewport.Left, InViewport.Top, InViewport.Width,
                                  InViewport.Height));
}

void Movie::HandleEvent(const Event& InEvent)
{
    Calls.AddItem(FString::Printf(TEXT("Event %d"), InEvent.Type));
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
    const auto Found = Functions.find(BelowRoot(Method));
    if (Found == Functions.end())
        return false;
    Value Ignored;
    return Found->second(*this, Args, Count, Result ? Result : &Ignored);
}

void Movie::ForceUpdateImages()
{
    Calls.AddItem(TEXT("ForceUpdateImages"));
}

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
