// Requests that only the script natives send: contents and records, the bulletin board, the fly
// move's start, the observer mode's end and the full-screen post effects. Each passes what it is
// given on to the engine.
#include "GameEngine.h"
#include "NetworkHandler.h"
#include "PostEffEnvManager.h"
#include "Console/NConsoleWnd.h"
#include "GameData/NCInventoryManager.h"

namespace
{
// The item whose server id the boss record request carries.
constexpr INT RaidRecordItemClassID = 8153;
}

// The handler receives the four values in argument order, so the list must not be rearranged.
void NConsoleWnd::RequestJoinDominionWar(INT First, INT Second, INT Third, INT Fourth)
{
    if (m_pEngine)
        m_pEngine->GetNetworkHandler()->RequestWithInts(TEXT("RequestJoinDominionWar"), {First, Second, Third, Fourth});
}

// The item's server id is the request's only value. Without an inventory manager it is 0, and the
// request is still sent.
void NConsoleWnd::RequestGetBossRecord()
{
    if (!m_pEngine)
        return;
    const INT ItemServerID = m_pInventoryManager ? m_pInventoryManager->GetServerID(RaidRecordItemClassID) : 0;
    QvParamStack Stack;
    Stack.PushBack(static_cast<SQWORD>(ItemServerID));
    m_pEngine->GetNetworkHandler()->RequestWithStack(TEXT("RequestGetBossRecord"), Stack);
}

// Start and stop are independent requests; the console does not remember here whether a start was
// sent.
void NConsoleWnd::RequestStartShowDaredeCubeRank()
{
    if (m_pEngine)
        m_pEngine->GetNetworkHandler()->Request(TEXT("RequestStartShowDaredeCubeRank"));
}

void NConsoleWnd::RequestStopShowDaredeCubeRank()
{
    if (m_pEngine)
        m_pEngine->GetNetworkHandler()->Request(TEXT("RequestStopShowDaredeCubeRank"));
}

// The values and their order are the caller's responsibility; nothing is checked or added on the
// way.
void NConsoleWnd::RequestObserverEndPacket(QvParamStack& Stack)
{
    if (m_pEngine)
        m_pEngine->GetNetworkHandler()->RequestWithStack(TEXT("RequestObserverEndPacket"), Stack);
}

// Returns the handler's result. Without an engine nothing is sent and the result is 0, as in
// RequestFlyMoveStart.
INT NConsoleWnd::RequestBBSBoard(QvParamStack& Stack)
{
    return m_pEngine ? m_pEngine->GetNetworkHandler()->RequestWithStack(TEXT("RequestBBSBoard"), Stack) : 0;
}

INT NConsoleWnd::RequestFlyMoveStart()
{
    return m_pEngine ? m_pEngine->GetNetworkHandler()->Request(TEXT("RequestFlyMoveStart")) : 0;
}

// This and the four effect methods after it call the engine directly, with no network request.
// Without an engine they return 0.
INT NConsoleWnd::RequestSetPostEffect(INT Effect, INT Value)
{
    return m_pEngine ? m_pEngine->SetPostEffect(Effect, Value) : 0;
}

INT NConsoleWnd::RequestSetColorGradingEffect(INT Value)
{
    return m_pEngine ? m_pEngine->SetColorGradingEffect(Value) : 0;
}

INT NConsoleWnd::RequestSetHSVConversionEffect(INT Value)
{
    return m_pEngine ? m_pEngine->SetHSVConversionEffect(Value) : 0;
}

INT NConsoleWnd::RequestSetRGBConversionEffect(INT Value)
{
    return m_pEngine ? m_pEngine->SetRGBConversionEffect(Value) : 0;
}

INT NConsoleWnd::RequestSetYCbCrConversionEffect(INT Value)
{
    return m_pEngine ? m_pEngine->SetYCbCrConversionEffect(Value) : 0;
}

// Unlike the effect methods above, the value methods go to the UPostEffEnvManager singleton and do
// not need m_pEngine. The manager takes one more argument after Kind, which is fixed at 0 in these
// calls.
void NConsoleWnd::RequestSetColorGradingVal(INT Kind, const FString& First, const FString& Second, FLOAT Value)
{
    UPostEffEnvManager::GetObj()->SetColorGradingVal(Kind, 0, First, Second, Value);
}

// First comes before Kind here and in RequestSetYCbCrVal, while RequestSetRGBVal has no such
// argument, so the calls are not interchangeable.
void NConsoleWnd::RequestSetHSVVal(FLOAT First, INT Kind, const FVector& A, const FVector& B, FLOAT Value)
{
    UPostEffEnvManager::GetObj()->SetHSVVal(First, Kind, 0, A, B, Value);
}

void NConsoleWnd::RequestSetYCbCrVal(FLOAT First, INT Kind, const FVector& A, const FVector& B, FLOAT Value)
{
    UPostEffEnvManager::GetObj()->SetYCbCrVal(First, Kind, 0, A, B, Value);
}

void NConsoleWnd::RequestSetRGBVal(INT Kind, const FVector& A, const FVector& B, FLOAT Value)
{
    UPostEffEnvManager::GetObj()->SetRGBVal(Kind, 0, A, B, Value);
}
