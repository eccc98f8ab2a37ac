// The scripted game server's answers: at the start of each frame it reads the requests the UI sent
// since the frame before through the engine's network object and answers those a game server
// answers at once, as the engine's calls of the console's receivers.
#include "GameEngine.h"
#include "NetworkHandler.h"
#include "Console/NConsoleWnd.h"
#include "SampleScripts.h"

namespace
{
constexpr INT WhisperChatType = 2;

// The requests answered so far.
INT GAnsweredRequests = 0;

// A line the player said comes back from the server to the player's chat as to everyone near: the
// player as speaker, a whisper as "->" and the partner's name.
void EchoSay(const FNetworkRequest& Request)
{
    const User* Player = GConsoleWnd->GetPlayerInfo();
    if (!Player || Request.Arguments.Num() < 3)
        return;
    const INT Type = appAtoi(*Request.Arguments[0]);
    QvParamStack Stack;
    Stack.PushBack(static_cast<SQWORD>(Player->ID));
    Stack.PushBack(static_cast<SQWORD>(Type));
    Stack.PushBack(Type == WhisperChatType ? TEXT("->") + Request.Arguments[2] : Player->Name);
    Stack.PushBack(Request.Arguments[1]);
    GConsoleWnd->DisplayChatMsg2(Stack);
}
}

void AnswerGameRequests()
{
    UGameEngine* Engine = GConsoleWnd ? GConsoleWnd->GetEngine() : nullptr;
    if (!Engine)
        return;
    const TArray<FNetworkRequest>& Requests = Engine->GetNetworkHandler()->GetRequests();
    // Answers may send requests of their own; those wait for the next frame.
    const INT Count = Requests.Num();
    for (; GAnsweredRequests < Count; ++GAnsweredRequests)
    {
        const FNetworkRequest Request = Requests[GAnsweredRequests];
        if (Request.Operation == FString(TEXT("RequestSay")))
            EchoSay(Request);
    }
}
