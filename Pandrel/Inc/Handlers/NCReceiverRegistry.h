// NCReceiverRegistry: the console receivers that can be called by name with their values on a
// parameter stack, as the engine calls them after decoding a server message. The host's game
// script and the receiver fuzz target play messages through it. Each handler source registers its
// receivers at load; receivers that take direct arguments are registered through ArgsReceiver,
// which reads the arguments from the stack in their order, and receivers of a world object through
// UserReceiver, which finds it by the object id the message gives.
#pragma once

#include "Handlers/NCReceiverValues.h"

#include <array>
#include <tuple>
#include <type_traits>

class NConsoleWnd;
class User;

struct FReceiverEntry
{
    // The receiver's name ("DeleteServant"); the log names it "NConsoleWnd::" and this.
    const TCHAR* Name;
    // The kinds of its values in order: 'i' int, 'l' 64-bit, 't' text, 'r' an item record (a
    // text of its fields, NCItemRecordText), 'd' a number with a fraction (a decimal text); a
    // trailing '+' when counted lists follow, whose length the message's own counts give.
    const TCHAR* Kinds;
    void (*Invoke)(NConsoleWnd& Console, QvParamStack& Stack, const TCHAR* QualifiedName);
};

class PANDREL_API NCReceiverRegistry
{
public:
    static UBOOL Register(const FReceiverEntry& Entry);
    // Null for a name no receiver has (letter case counts).
    static const FReceiverEntry* Find(const FString& Name);
    static const TArray<FReceiverEntry>& GetEntries();
    // Calls the receiver with the stack, read from its first value; 0 for an unknown name.
    static UBOOL Invoke(NConsoleWnd& Console, const FString& Name, QvParamStack& Stack);

    // Whether a message of these value kinds ('i' or 't' each, as a script gives them) fits the
    // receiver's kinds: a 64-bit value takes a number, an item record or a decimal a text, and a
    // '+' takes any values after it.
    static UBOOL Fits(const FReceiverEntry& Entry, const FString& ValueKinds);
};

namespace ReceiverArgs
{
template <typename T>
T Read(NCReceiverValues& Values);
template <>
inline INT Read<INT>(NCReceiverValues& Values)
{
    return Values.ReadInt();
}
// A flag travels as an int.
template <>
inline UBOOL Read<UBOOL>(NCReceiverValues& Values)
{
    return static_cast<UBOOL>(Values.ReadInt());
}
template <>
inline SQWORD Read<SQWORD>(NCReceiverValues& Values)
{
    return Values.ReadInt64();
}
// A number with a fraction travels as a decimal text.
template <>
inline FLOAT Read<FLOAT>(NCReceiverValues& Values)
{
    return Values.ReadDecimal();
}
template <>
inline DOUBLE Read<DOUBLE>(NCReceiverValues& Values)
{
    return Values.ReadDecimal();
}
template <>
inline FString Read<FString>(NCReceiverValues& Values)
{
    return Values.ReadText();
}
template <>
inline ItemSlotRecord Read<ItemSlotRecord>(NCReceiverValues& Values)
{
    return Values.ReadItem();
}

template <typename T>
constexpr TCHAR Kind = std::is_same_v<T, INT> || std::is_same_v<T, UBOOL> ? TEXT('i')
                       : std::is_same_v<T, SQWORD>         ? TEXT('l')
                       : std::is_same_v<T, ItemSlotRecord> ? TEXT('r')
                       : std::is_same_v<T, FLOAT> || std::is_same_v<T, DOUBLE> ? TEXT('d')
                                                           : TEXT('t');

template <typename TResult, typename... TArgs>
void Call(NConsoleWnd& Console, TResult (NConsoleWnd::*Receiver)(TArgs...), QvParamStack& Stack, const TCHAR* Name)
{
    NCReceiverValues Values(Stack, Name);
    // Braces read the arguments from left to right.
    std::tuple<std::decay_t<TArgs>...> Args{Read<std::decay_t<TArgs>>(Values)...};
    if (Values.IsValid())
        std::apply([&](auto&... Arg) { (Console.*Receiver)(Arg...); }, Args);
}

template <typename TResult, typename... TArgs>
constexpr auto KindsOf(TResult (NConsoleWnd::*)(TArgs...))
{
    return std::array<TCHAR, sizeof...(TArgs) + 1>{Kind<std::decay_t<TArgs>>..., 0};
}
}

namespace ReceiverUsers
{
// The engine passes a world object itself; a message names it by its object id in the world. A
// receiver of a user pointer gets null for an id the world does not hold; a receiver of a user
// record is not called for one.
template <typename TConsole, typename TUser>
void Call(TConsole& Console, void (TConsole::*Receiver)(TUser), QvParamStack& Stack, const TCHAR* Name)
{
    NCReceiverValues Values(Stack, Name);
    const INT ObjectID = Values.ReadInt();
    if (!Values.IsValid())
        return;
    User* Target = Console.GetUserDataInfo(ObjectID);
    if constexpr (std::is_pointer_v<TUser>)
        (Console.*Receiver)(Target);
    else if (Target)
        (Console.*Receiver)(*Target);
}
}

// The entry of a receiver of a world object (User* or const User&), named by its object id.
template <auto Receiver>
static FReceiverEntry UserReceiver(const TCHAR* Name)
{
    return FReceiverEntry{Name, TEXT("i"), [](NConsoleWnd& Console, QvParamStack& Stack, const TCHAR* QualifiedName) {
                              ReceiverUsers::Call(Console, Receiver, Stack, QualifiedName);
                          }};
}

// The entry of a receiver with direct arguments (INT, UBOOL, SQWORD, FLOAT, DOUBLE, const FString&
// or const ItemSlotRecord&). Both kinds of entry are private to the source that registers them: their code
// and value kinds are exported by no symbol, so the dynamic linker has nothing to bind for them.
template <auto Receiver>
static FReceiverEntry ArgsReceiver(const TCHAR* Name)
{
    static constexpr auto Kinds = ReceiverArgs::KindsOf(Receiver);
    return FReceiverEntry{Name, Kinds.data(),
                          [](NConsoleWnd& Console, QvParamStack& Stack, const TCHAR* QualifiedName) {
                              ReceiverArgs::Call(Console, Receiver, Stack, QualifiedName);
                          }};
}

// The entry of a receiver that reads its own values from the stack; Kinds as FReceiverEntry's.
template <void (NConsoleWnd::*Receiver)(QvParamStack&)>
static FReceiverEntry StackReceiver(const TCHAR* Name, const TCHAR* Kinds)
{
    return FReceiverEntry{Name, Kinds, [](NConsoleWnd& Console, QvParamStack& Stack, const TCHAR*) {
                              (Console.*Receiver)(Stack);
                          }};
}

// The entry of a receiver that the engine hands a whole block of Size bytes: the message's values
// are the bytes (NCReceiverValues::ReadBytes).
template <void (NConsoleWnd::*Receiver)(const BYTE*), INT Size>
static FReceiverEntry BytesReceiver(const TCHAR* Name)
{
    return FReceiverEntry{Name, TEXT("+"), [](NConsoleWnd& Console, QvParamStack& Stack, const TCHAR* QualifiedName) {
                              NCReceiverValues Values(Stack, QualifiedName);
                              const TArray<BYTE> Block = Values.ReadBytes(Size);
                              if (Values.IsValid())
                                  (Console.*Receiver)(Block.GetData());
                          }};
}
