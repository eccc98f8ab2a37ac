// Registry entries for console receivers written as static functions of a handler class, taking
// the console first: ConsoleReceiver reads the direct arguments from the stack in their order (as
// ArgsReceiver does for the console's own members); ConsoleStackReceiver hands the stack on.
#pragma once

#include "Handlers/NCReceiverRegistry.h"

namespace ReceiverArgs
{
template <typename... TArgs>
void CallConsole(NConsoleWnd& Console, void (*Receiver)(NConsoleWnd&, TArgs...), QvParamStack& Stack,
                 const TCHAR* Name)
{
    NCReceiverValues Values(Stack, Name);
    // Braces read the arguments from left to right.
    std::tuple<std::decay_t<TArgs>...> Args{Read<std::decay_t<TArgs>>(Values)...};
    if (Values.IsValid())
        std::apply([&](auto&... Arg) { Receiver(Console, Arg...); }, Args);
}

template <typename... TArgs>
constexpr auto KindsOf(void (*)(NConsoleWnd&, TArgs...))
{
    return std::array<TCHAR, sizeof...(TArgs) + 1>{Kind<std::decay_t<TArgs>>..., 0};
}
}

// The entry of a static receiver with direct arguments (INT, SQWORD, const FString& or const
// ItemSlotRecord&).
template <auto Receiver>
FReceiverEntry ConsoleReceiver(const TCHAR* Name)
{
    static constexpr auto Kinds = ReceiverArgs::KindsOf(Receiver);
    return FReceiverEntry{Name, Kinds.data(),
                          [](NConsoleWnd& Console, QvParamStack& Stack, const TCHAR* QualifiedName) {
                              ReceiverArgs::CallConsole(Console, Receiver, Stack, QualifiedName);
                          }};
}

// The entry of a static receiver that reads its own values from the stack; Kinds as
// FReceiverEntry's.
template <void (*Receiver)(NConsoleWnd&, QvParamStack&)>
FReceiverEntry ConsoleStackReceiver(const TCHAR* Name, const TCHAR* Kinds)
{
    return FReceiverEntry{Name, Kinds, [](NConsoleWnd& Console, QvParamStack& Stack, const TCHAR*) {
                              Receiver(Console, Stack);
                          }};
}
