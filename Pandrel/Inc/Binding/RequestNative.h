// What the request natives of UUIScript share besides the parameter protocol (ScriptNative.h):
// the engine's network object for the requests a native sends itself, and the reading of a list
// text (a parameter text with a count and numbered keys) into a parameter stack.
//
// Every request native runs without a console as well: it reads its parameters, finishes and
// sends nothing.
#pragma once

#include "Core.h"
#include "GameEngine.h"
#include "NetworkHandler.h"
#include "ParamStack.h"
#include "Binding/Package.h"
#include "Console/NConsoleWnd.h"
#include "Window/NCParam.h"
#include "Binding/ScriptNative.h"

#include <tuple>

// The network object of the console's engine; null without a console or an engine.
inline UNetworkHandler* GetRequestNetwork()
{
    UGameEngine* Engine = GConsoleWnd ? GConsoleWnd->GetEngine() : nullptr;
    return Engine ? Engine->GetNetworkHandler() : nullptr;
}

// Reads parameters of the types Ts in order, finishes, then runs Request(console, values...)
// when there is a console.
template <typename... Ts, typename TRequest>
void RunConsoleRequest(FFrame& Stack, TRequest&& Request)
{
    const std::tuple<Ts...> Values{ReadParam<Ts>(Stack)...};
    FinishParams(Stack);
    if (GConsoleWnd)
        std::apply([&](const Ts&... Arguments) { Request(*GConsoleWnd, Arguments...); }, Values);
}

// As RunConsoleRequest, for a request the native sends to the engine's network object itself.
template <typename... Ts, typename TRequest>
void RunNetworkRequest(FFrame& Stack, TRequest&& Request)
{
    const std::tuple<Ts...> Values{ReadParam<Ts>(Stack)...};
    FinishParams(Stack);
    if (UNetworkHandler* Network = GetRequestNetwork())
        std::apply([&](const Ts&... Arguments) { Request(*Network, Arguments...); }, Values);
}

// A 32-bit script value as a stack takes it: sign-extended.
inline void PushInt(QvParamStack& Stack, INT Value)
{
    Stack.PushBack(static_cast<SQWORD>(Value));
}

// Reads the values of a list text in the order they are pushed. A missing key reads as 0 and is
// warned about once, by NCParam. Element keys are formed from a pattern with the element's index.
class PANDREL_API FListTextReader
{
public:
    explicit FListTextReader(const FString& Text) : Param(Text) {}

    INT PushInt(const TCHAR* Key);
    SQWORD PushInt64(const TCHAR* Key);
    // A 64-bit value sent in a 32-bit field: its low 32 bits, sign-extended.
    void PushLow32(const TCHAR* Key);
    INT PushIntAt(const TCHAR* Pattern, INT Index) { return PushInt(*FString::Printf(Pattern, Index)); }
    void PushInt64At(const TCHAR* Pattern, INT Index) { PushInt64(*FString::Printf(Pattern, Index)); }
    void PushLow32At(const TCHAR* Pattern, INT Index) { PushLow32(*FString::Printf(Pattern, Index)); }

    // Pushes the count read from Key as it reads and answers how many elements follow: the count,
    // or 0 for a count below 1. A count beyond the text's keys is kept: the elements it names that
    // the text lacks are read as missing keys and sent as zeros.
    INT PushCount(const TCHAR* Key);
    INT PushCountAt(const TCHAR* Pattern, INT Index) { return PushCount(*FString::Printf(Pattern, Index)); }

    // Reads a value without pushing it: false when the key is missing (warned about by NCParam),
    // the value then 0.
    UBOOL ReadInt(const TCHAR* Key, INT& Value) const;

    QvParamStack& GetStack() { return Stack; }

private:
    NCParam Param;
    QvParamStack Stack;
};

// Reads the list text parameter, fills a stack from it with Fill and hands the stack to Send on the
// console.
template <typename TFill, typename TSend>
void SendListText(FFrame& Stack, TFill&& Fill, TSend&& Send)
{
    const FString Text = ReadParam<FString>(Stack);
    FinishParams(Stack);
    FListTextReader List(Text);
    Fill(List);
    if (GConsoleWnd)
        Send(*GConsoleWnd, List.GetStack());
}
