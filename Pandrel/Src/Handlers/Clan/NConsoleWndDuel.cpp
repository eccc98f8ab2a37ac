// NConsoleWnd: duels. Each server message of a duel becomes one UI event for the script windows;
// the player's answer to a duel request goes to the server.
#include "Console/NConsoleWnd.h"
#include "GameEngine.h"
#include "Handlers/ClanEventIDs.h"
#include "Handlers/NCReceiverRegistry.h"
#include "Window/NCParam.h"
#include "Window/UIEvent.h"

namespace
{
// A duel message of int values only, raised under those keys.
void RaiseIntsEvent(QvParamStack& Stack, const TCHAR* Receiver, INT EventID, std::initializer_list<const TCHAR*> Keys)
{
    // The number of keys decides how many ints are read, so the key list must match the message's
    // layout.
    NCReceiverValues Values(Stack, Receiver);
    TArray<INT> Read;
    for (SIZE_T Index = 0; Index < Keys.size(); ++Index)
        Read.AddItem(Values.ReadInt());
    // All values are read before this check and before any key is added, so a mismatched stack
    // raises no event.
    if (!Values.IsValid())
        return;
    NCParam Param;
    // Keys and Read run in parallel: the value read at position 0 goes under the first key, and so
    // on.
    INT Index = 0;
    for (const TCHAR* Key : Keys)
        Param.AddParam(Key, Read[Index++]);
    ExecuteUIEvent(EventID, Param.GetText());
}

// A duel message of a player's name and int values.
void RaiseNamedEvent(QvParamStack& Stack, const TCHAR* Receiver, INT EventID, std::initializer_list<const TCHAR*> Keys)
{
    NCReceiverValues Values(Stack, Receiver);
    // The name comes first on the stack, so it must be read before the ints.
    const FString Name = Values.ReadText();
    TArray<INT> Read;
    for (SIZE_T Index = 0; Index < Keys.size(); ++Index)
        Read.AddItem(Values.ReadInt());
    if (!Values.IsValid())
        return;
    NCParam Param;
    Param.AddParam(TEXT("userName"), Name);
    INT Index = 0;
    for (const TCHAR* Key : Keys)
        Param.AddParam(Key, Read[Index++]);
    ExecuteUIEvent(EventID, Param.GetText());
}
}

void NConsoleWnd::ReceiveDuelAskStart(QvParamStack& Stack)
{
    guard(NConsoleWnd::ReceiveDuelAskStart);
    RaiseNamedEvent(Stack, TEXT("NConsoleWnd::ReceiveDuelAskStart"), DuelAskStartEvent, {TEXT("type")});
    unguard;
}

void NConsoleWnd::ReceiveDuelReady(QvParamStack& Stack)
{
    guard(NConsoleWnd::ReceiveDuelReady);
    RaiseIntsEvent(Stack, TEXT("NConsoleWnd::ReceiveDuelReady"), DuelReadyEvent, {TEXT("type")});
    unguard;
}

void NConsoleWnd::ReceiveDuelStart(QvParamStack& Stack)
{
    guard(NConsoleWnd::ReceiveDuelStart);
    RaiseIntsEvent(Stack, TEXT("NConsoleWnd::ReceiveDuelStart"), DuelStartEvent, {TEXT("type")});
    unguard;
}

void NConsoleWnd::ReceiveDuelEnd(QvParamStack& Stack)
{
    guard(NConsoleWnd::ReceiveDuelEnd);
    RaiseIntsEvent(Stack, TEXT("NConsoleWnd::ReceiveDuelEnd"), DuelEndEvent, {TEXT("type")});
    unguard;
}

void NConsoleWnd::ReceiveDuelUpdateUserInfo(QvParamStack& Stack)
{
    guard(NConsoleWnd::ReceiveDuelUpdateUserInfo);
    // The keys stand in the order of the stack's ints after the name. The third int, for example,
    // is read into Read[2] and goes out as "level".
    RaiseNamedEvent(Stack, TEXT("NConsoleWnd::ReceiveDuelUpdateUserInfo"), DuelUpdateUserInfoEvent,
                    {TEXT("ID"), TEXT("class"), TEXT("level"), TEXT("currentHP"), TEXT("maxHP"), TEXT("currentMP"),
                     TEXT("maxMP"), TEXT("currentCP"), TEXT("maxCP")});
    unguard;
}

void NConsoleWnd::ReceiveDuelEnemyRelation(QvParamStack& Stack)
{
    guard(NConsoleWnd::ReceiveDuelEnemyRelation);
    // This event spells the key "id", while the user info event uses "ID"; each spelling belongs
    // to its own event.
    RaiseNamedEvent(Stack, TEXT("NConsoleWnd::ReceiveDuelEnemyRelation"), DuelEnemyRelationEvent,
                    {TEXT("id"), TEXT("bEnemy")});
    unguard;
}

INT NConsoleWnd::RequestDuelAnswerStart(INT First, INT Second, INT Third)
{
    guard(NConsoleWnd::RequestDuelAnswerStart);
    // Without an engine there is no network handler to ask, so 0 is returned and nothing is sent.
    if (!m_pEngine)
        return 0;
    QvParamStack Stack;
    // The answers are widened to 64-bit stack values and pushed in parameter order, which is the
    // order the request carries them in.
    for (const INT Value : {First, Second, Third})
        Stack.PushBack(SQWORD{Value});
    return m_pEngine->GetNetworkHandler()->RequestWithStack(TEXT("RequestDuelAnswerStart"), Stack);
    unguard;
}

namespace
{
// The constant exists for its initializer: the lambda runs once during static initialization and
// registers the receivers without an explicit call. The order relative to statics in other source
// files is not fixed, so Register must not rely on them.
const UBOOL DuelReceiversRegistered = [] {
    // Each type string mirrors what the receiver reads, "t" for the name and "i" for an int.
    // ReceiveDuelEnemyRelation reads a name and two keys, hence "tii". Adding or removing a key
    // above means changing the string here as well.
    for (const FReceiverEntry& Entry : {
             StackReceiver<&NConsoleWnd::ReceiveDuelAskStart>(TEXT("ReceiveDuelAskStart"), TEXT("ti")),
             StackReceiver<&NConsoleWnd::ReceiveDuelReady>(TEXT("ReceiveDuelReady"), TEXT("i")),
             StackReceiver<&NConsoleWnd::ReceiveDuelStart>(TEXT("ReceiveDuelStart"), TEXT("i")),
             StackReceiver<&NConsoleWnd::ReceiveDuelEnd>(TEXT("ReceiveDuelEnd"), TEXT("i")),
             StackReceiver<&NConsoleWnd::ReceiveDuelUpdateUserInfo>(TEXT("ReceiveDuelUpdateUserInfo"),
                                                                    TEXT("tiiiiiiiii")),
             StackReceiver<&NConsoleWnd::ReceiveDuelEnemyRelation>(TEXT("ReceiveDuelEnemyRelation"), TEXT("tii")),
         })
        NCReceiverRegistry::Register(Entry);
    return 1;
}();
}
