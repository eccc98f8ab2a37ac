// What the global set's callbacks share: reading arguments in order with the readers, answering
// a call, making values in the calling movie, and finding the calling window and named windows.
#pragma once

#include "Flash/GFxValueConvert.h"
#include "Flash/GlobalGFxDelegate.h"

#include <initializer_list>

class GFxFlashWnd;
class NCWnd;
class UGameEngine;
class UNetworkHandler;
struct ItemSlotRecord;

// The qualified name a callback answers under.
#define GLOBAL_DELEGATE_NAME(Callback) TEXT("GlobalGFxDelegate::" #Callback)

namespace GlobalDelegate
{
// One entry of a callback set's registration table.
struct FDelegateCallback
{
    const char* Name;
    FxDelegateHandler::CallbackFn Function;
};

// Registers a set's table, in order.
template <size_t N>
void AcceptCallbacks(FxDelegateHandler::CallbackProcessor& Processor, const FDelegateCallback (&Table)[N])
{
    for (const FDelegateCallback& Callback : Table)
        Processor.Process(Callback.Name, Callback.Function);
}

inline bool Read(const Scaleform::GFx::Value& From, INT& Out) { return GFxValueToInt(From, Out); }
inline bool Read(const Scaleform::GFx::Value& From, FString& Out) { return GFxValueToFString(From, Out); }
inline bool Read(const Scaleform::GFx::Value& From, bool& Out) { return GFxValueToBool(From, Out); }
inline bool Read(const Scaleform::GFx::Value& From, DOUBLE& Out) { return GFxValueToDouble(From, Out); }
inline bool Read(const Scaleform::GFx::Value& From, SQWORD& Out) { return GFxValueToInt64(From, Out); }

// A text of the 8-bit string kind only (a wide string is refused).
inline bool ReadNarrowText(const Scaleform::GFx::Value& From, FString& Out)
{
    return From.GetType() == Scaleform::GFx::Value::VT_String && GFxValueToFString(From, Out);
}
// The digit text of an 8-bit string argument, whatever its length (the texts made of it grow as
// needed).
inline bool ReadDigits(const Scaleform::GFx::Value& From, FString& Digits)
{
    return ReadNarrowText(From, Digits);
}

// The first arguments into Out, in order: false when the call has fewer, or one does not convert.
template <typename... T>
bool ReadArgs(const FxDelegateArgs& Params, T&... Out)
{
    if (Params.GetArgCount() < sizeof...(T))
        return false;
    UINT Index = 0;
    return (Read(Params[Index++], Out) && ...);
}

// The same for a call of exactly that many arguments.
template <typename... T>
bool ReadExactArgs(const FxDelegateArgs& Params, T&... Out)
{
    return Params.GetArgCount() == sizeof...(T) && ReadArgs(Params, Out...);
}

// Answers the call; nothing without a movie.
void Reply(const FxDelegateArgs& Params, const Scaleform::GFx::Value& Answer, const TCHAR* Name);
// A new object or array of the calling movie.
Scaleform::GFx::Value NewObject(const FxDelegateArgs& Params);
Scaleform::GFx::Value NewArray(const FxDelegateArgs& Params);
// An object of the calling movie with the members set in order.
Scaleform::GFx::Value MakeObject(const FxDelegateArgs& Params,
                                 std::initializer_list<std::pair<const char*, Scaleform::GFx::Value>> Members);

// The first line of the trace some callbacks write of their call.
inline FString CallTrace(const TCHAR* Callback)
{
    return FString::Printf(TEXT("called function name : %s\r\n"), Callback);
}

// The console's engine and its network object; null without them.
UGameEngine* ConsoleEngine();
UNetworkHandler* ConsoleNetwork();
// The request of that operation without values, when there is a network object.
void SendRequest(const TCHAR* Operation);

// The Flash window of the calling movie's script; null when none.
GFxFlashWnd* CallingWindow(const FxDelegateArgs& Params);
// The XML-UI window of that name; null when none.
NCWnd* XMLWindow(const FString& Name);

// The player's item of a server id: from the inventory, else the equipped items, else the quest
// items; false when none holds it.
bool FindPlayerItem(INT ServerID, ItemSlotRecord& Out);
}
