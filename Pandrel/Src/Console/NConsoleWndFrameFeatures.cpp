// Frame steps of features that have no home of their own yet: the GM change server sequence,
// the purchased-goods count-down and the party substitute exchange count-down.
#include "GameEngine.h"
#include "NetworkHandler.h"
#include "ServerManager.h"
#include "Window/NCConsole.h"
#include "Console/NConsoleWnd.h"
#include "Window/UIEvent.h"

namespace
{
constexpr INT GMChangeLobbyStartEvent = 3024;
// Frames between the lobby's start and the builder command that makes the client a GM again.
constexpr INT GMChangeGameStartFrames = 30;
const TCHAR* const GMChangeUnsupportedText =
    TEXT("\uD574\uB2F9 \uAE30\uB2A5\uC740 \uBCF4\uC548 \uBB38\uC81C\uB85C  \uB354 \uC774\uC0C1 "
         "\uC9C0\uC6D0\uD558\uC9C0 \uC54A\uC2B5\uB2C8\uB2E4.");
constexpr INT GMChangeMessageKind = 2;

constexpr FLOAT SubstituteExchangeSeconds = 175.f;
constexpr INT SubstituteExchangeEndEvent = 9212;
constexpr INT SubstituteExchangeStartEvent = 9213;
constexpr INT SubstituteExchangeStopEvent = 9214;
}

// Only records the target and arms the sequence at state 1; TickGMChangeServer does the work from
// the next tick on.
void NConsoleWnd::BeginGMChangeServer(INT ServerID, FLOAT X, FLOAT Y, FLOAT Z)
{
    GQvDisableGCLobby = 1;
    m_bGMChangeServerPending = 1;
    m_nGMChangeServerState = 1;
    m_nGMChangeServerTarget = ServerID;
    m_GMChangeServerLocation[0] = X;
    m_GMChangeServerLocation[1] = Y;
    m_GMChangeServerLocation[2] = Z;
}

// The casts drop the fraction toward zero, so -1234.7 becomes -1234.
void NConsoleWnd::GetGMChangeServerLocation(INT& X, INT& Y, INT& Z) const
{
    X = static_cast<INT>(m_GMChangeServerLocation[0]);
    Y = static_cast<INT>(m_GMChangeServerLocation[1]);
    Z = static_cast<INT>(m_GMChangeServerLocation[2]);
}

void NConsoleWnd::SetGMChangeServerState(INT State)
{
    // Only the direct successor is accepted: at state 2 a call with 3 moves on, while 2 or 4 is
    // ignored. A repeated or late call therefore cannot rewind the sequence or skip a step.
    if (State != m_nGMChangeServerState + 1)
        return;
    m_nGMChangeServerState = State;
    debugf(NAME_Log, TEXT("GMChangeServer is going to next state %d"), State);
}

// Clearing the pending flag stops the tick at its first test. The target and location keep their
// values until the next start.
void NConsoleWnd::ResetGMChangeServer()
{
    m_nGMChangeServerState = 0;
    m_bGMChangeServerPending = 0;
}

// Runs the action of each state once, when the state differs from the last one handled. States 1,
// 6 and 7 move on by themselves and 8 ends the sequence; 2 to 5 stay put until
// SetGMChangeServerState is called from outside this method.
void NConsoleWnd::TickGMChangeServer()
{
    guard(NConsoleWnd::TickGMChangeServer);
    if (!m_bGMChangeServerPending || m_nGMChangeServerState == m_nGMChangeServerLastState)
        return;
    // With no delay set the counter drops from 0 to -1 and the state runs at once. A delay of 30
    // makes 29 ticks return here, and the 30th runs the state.
    if (--m_nGMChangeServerCountdown > 0)
        return;
    m_nGMChangeServerCountdown = 0;
    // Stored before the switch, so a state set inside it differs from this one and is handled on a
    // later tick.
    m_nGMChangeServerLastState = m_nGMChangeServerState;
    switch (m_nGMChangeServerState)
    {
    case 1:
        SetGMChangeServerState(2);
        break;
    case 2:
    {
        QvParamStack Empty;
        RequestRestart(&Empty);
        break;
    }
    case 3:
        AddSystemMessage(GMChangeUnsupportedText, -1, GMChangeMessageKind);
        break;
    case 4:
        RequestServerList();
        break;
    case 5:
    {
        // A target below 1 is not looked up. Without a server record no login is sent and the age
        // limit is left alone.
        const ServerInfoData* Server =
            m_nGMChangeServerTarget >= 1 ? ServerManager::GetObjPtr()->GetServerInfoData(m_nGMChangeServerTarget)
                                         : nullptr;
        if (!Server)
            break;
        SetServerAgeLimit(ServerAgeLimitCode(Server->AgeLimit));
        QvParamStack Stack;
        Stack.PushBack(static_cast<SQWORD>(Server->ServerID));
        Stack.PushBack(static_cast<SQWORD>(Server->LoginValue1));
        Stack.PushBack(static_cast<SQWORD>(Server->LoginValue2));
        RequestServerLogin(Stack);
        break;
    }
    case 6:
        // Only the lobby window's start-game event needs the window; the sequence goes on without
        // it, else it would wait at this state for good.
        if (m_pConsole && m_pConsole->GetNativeWindows().LobbyWnd)
            ExecuteUIEvent(GMChangeLobbyStartEvent, FString());
        SetGMChangeServerState(7);
        // Must come after the counter was zeroed above; it delays state 7.
        m_nGMChangeServerCountdown = GMChangeGameStartFrames;
        break;
    case 7:
    {
        QvParamStack Stack;
        Stack.PushBack(TEXT("gmon"));
        RequestBuilderCommand(Stack);
        SetGMChangeServerState(8);
        break;
    }
    case 8:
        // The last handled state stays 8, so a new sequence starting at 1 is seen as a change.
        ResetGMChangeServer();
        break;
    default:
        break;
    }
    unguard;
}

INT NConsoleWnd::RequestBuilderCommand(QvParamStack& Stack)
{
    return m_pEngine ? m_pEngine->GetNetworkHandler()->RequestWithStack(TEXT("RequestBuilderCommand"), Stack) : 0;
}

INT NConsoleWnd::RequestGoodsInventoryItemList(INT Flag)
{
    guard(NConsoleWnd::RequestGoodsInventoryItemList);
    // Marked as requested before the engine test, so the state changes even when nothing can be
    // sent.
    m_GoodsInventory.SetState(NCGoodsInventoryManager::GIS_Requested);
    if (!m_pEngine)
        return 0;
    QvParamStack Stack;
    Stack.PushBack(static_cast<SQWORD>(Flag));
    return m_pEngine->GetNetworkHandler()->RequestWithStack(TEXT("RequestGoodsInventoryItemList"), Stack);
    unguard;
}

void NConsoleWnd::StartSubstituteExchange()
{
    guard(NConsoleWnd::StartSubstituteExchange);
    // Zero or more means the clock runs and a negative value means it is idle; starting again
    // during a count begins it anew.
    m_fSubstituteExchangeTime = 0.f;
    ExecuteUIEvent(SubstituteExchangeStartEvent, FString());
    unguard;
}

void NConsoleWnd::StopSubstituteExchange()
{
    guard(NConsoleWnd::StopSubstituteExchange);
    m_fSubstituteExchangeTime = -1.f;
    ExecuteUIEvent(SubstituteExchangeStopEvent, FString());
    unguard;
}

// Adds up frame times while the clock runs. The limit must be exceeded: 174.99 plus a frame of
// 0.02 gives 175.01 and sends the end event.
void NConsoleWnd::CalculateSubstitueWaitandChange(FLOAT DeltaSeconds)
{
    if (m_fSubstituteExchangeTime < 0.f)
        return;
    m_fSubstituteExchangeTime += DeltaSeconds;
    if (m_fSubstituteExchangeTime > SubstituteExchangeSeconds)
    {
        ExecuteUIEvent(SubstituteExchangeEndEvent, FString());
        // Back to idle, so the end event goes out once for each start.
        m_fSubstituteExchangeTime = -1.f;
    }
}
