// Requests that only the script natives send: manor settings, goods, contents and records, the
// to-do list, the observer mode's end and the full-screen post effects. Each passes what it is
// given on to the engine.
#include "GameData.h"
#include "GameEngine.h"
#include "LobbyGlobals.h"
#include "NetworkHandler.h"
#include "PostEffEnvManager.h"
#include "Console/NConsoleWnd.h"
#include "GameData/NCInventoryManager.h"
#include "Window/NCParam.h"
#include "Window/UIEvent.h"

namespace
{
constexpr INT OneDayRewardItemsStartEvent = 20173;
constexpr INT OneDayRewardItemEvent = 20174;
constexpr INT OneDayRewardItemsEndEvent = 20175;
// The item whose server id the boss record request carries.
constexpr INT RaidRecordItemClassID = 8153;
}

void NConsoleWnd::RequestProcureCropList(QvParamStack& Stack)
{
    if (m_pEngine)
        m_pEngine->GetNetworkHandler()->RequestWithStack(TEXT("RequestProcureCropList"), Stack);
}

void NConsoleWnd::RequestSetCrop(QvParamStack& Stack)
{
    if (m_pEngine)
        m_pEngine->GetNetworkHandler()->RequestWithStack(TEXT("RequestSetCrop"), Stack);
}

void NConsoleWnd::RequestSetSeed(QvParamStack& Stack)
{
    if (m_pEngine)
        m_pEngine->GetNetworkHandler()->RequestWithStack(TEXT("RequestSetSeed"), Stack);
}

void NConsoleWnd::RequestUseGoodsInventoryItem(INT Index)
{
    INT GoodsType = 0;
    SQWORD ServerID = 0;
    SQWORD Quantity = 0;
    if (m_pEngine && m_GoodsInventory.IndexToServerData(Index, GoodsType, ServerID, Quantity))
        m_pEngine->GetNetworkHandler()->RequestWithArguments(
            TEXT("RequestUseGoodsInventoryItem"), {appItoa(GoodsType), FString::Printf(TEXT("%I64d"), ServerID),
                                                   FString::Printf(TEXT("%I64d"), Quantity)});
}

void NConsoleWnd::RequestRegistWaitingSubstitute(INT)
{
}

void NConsoleWnd::RequestJoinDominionWar(INT First, INT Second, INT Third, INT Fourth)
{
    if (m_pEngine)
        m_pEngine->GetNetworkHandler()->RequestWithInts(TEXT("RequestJoinDominionWar"), {First, Second, Third, Fourth});
}

void NConsoleWnd::RequestOneDayRewardItemList(INT RewardID)
{
    guard(NConsoleWnd::RequestOneDayRewardItemList);
    ExecuteUIEvent(OneDayRewardItemsStartEvent, FString());
    if (const FQvOneDayRewardData* Reward = GQvGameData ? GQvGameData->GetOneDayRewardSystem(RewardID) : nullptr)
        for (const FQvOneDayRewardItem& Item : Reward->Items)
        {
            NCParam Param;
            Param.AddParam(TEXT("classID"), Item.ClassID);
            Param.AddParam(TEXT("itemCount"), Item.Count);
            ExecuteUIEvent(OneDayRewardItemEvent, Param.GetText());
        }
    ExecuteUIEvent(OneDayRewardItemsEndEvent, FString());
    unguard;
}

void NConsoleWnd::RequestOneDayRewardReceive(INT RewardID)
{
    if (m_pEngine)
        m_pEngine->GetNetworkHandler()->RequestWithValue(TEXT("RequestOneDayRewardReceive"), RewardID);
}

UBOOL NConsoleWnd::IsUseTodoList() const
{
    if (GQvServerType == 2)
        return GQvUseTodoListVintrel != 0;
    return GQvServerType == 1 && GQvUseTodoListLive != 0;
}

void NConsoleWnd::RequestTodoListHTML(INT Value, const FString& Text)
{
    if (m_pEngine)
        m_pEngine->GetNetworkHandler()->RequestWithArguments(TEXT("RequestTodoListHTML"), {appItoa(Value), Text});
}

void NConsoleWnd::RequestTodoListInzone(INT Kind, INT Value)
{
    if (m_pEngine)
        m_pEngine->GetNetworkHandler()->RequestWithValues(TEXT("RequestTodoList"), Kind, Value);
}

void NConsoleWnd::RequestTodoListRecommand(INT Kind, INT Value)
{
    if (m_pEngine)
        m_pEngine->GetNetworkHandler()->RequestWithValues(TEXT("RequestTodoList"), Kind, Value);
}

void NConsoleWnd::RequestTodoListOneDayReward(INT Kind)
{
    if (m_pEngine)
        m_pEngine->GetNetworkHandler()->RequestWithValues(TEXT("RequestTodoList"), Kind, 0);
}

void NConsoleWnd::RequestGetBossRecord()
{
    if (!m_pEngine)
        return;
    const INT ItemServerID = m_pInventoryManager ? m_pInventoryManager->GetServerID(RaidRecordItemClassID) : 0;
    QvParamStack Stack;
    Stack.PushBack(static_cast<SQWORD>(ItemServerID));
    m_pEngine->GetNetworkHandler()->RequestWithStack(TEXT("RequestGetBossRecord"), Stack);
}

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

void NConsoleWnd::RequestObserverEndPacket(QvParamStack& Stack)
{
    if (m_pEngine)
        m_pEngine->GetNetworkHandler()->RequestWithStack(TEXT("RequestObserverEndPacket"), Stack);
}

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

void NConsoleWnd::RequestSetColorGradingVal(INT Kind, const FString& First, const FString& Second, FLOAT Value)
{
    UPostEffEnvManager::GetObj()->SetColorGradingVal(Kind, 0, First, Second, Value);
}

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
