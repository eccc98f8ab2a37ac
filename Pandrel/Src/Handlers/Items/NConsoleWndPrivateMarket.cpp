// The console's private market operations: the server's directory of open private stores goes to
// the data manager's cache (merchants with their places, items by id), its list reaches the
// scripts line by line with both names from the cache, and the market window's two requests.
#include "Console/NConsoleWnd.h"
#include "GameData/NCDataManager.h"
#include "GameEngine.h"
#include "Handlers/NCReceiverRegistry.h"
#include "Window/NCParam.h"
#include "Window/NWndUtil.h"
#include "Window/UIEvent.h"

namespace
{
constexpr INT MarketListStartEvent = 4860;
constexpr INT MarketListLineEvent = 4861;
}

void NConsoleWnd::AddPrivateMarketMerchantInfo(INT MerchantID, const FString& Name, FLOAT X, FLOAT Y, FLOAT Z)
{
    guard(NConsoleWnd::AddPrivateMarketMerchantInfo);
    if (m_pDataManager)
        m_pDataManager->AddPrivateMarketMerchantInfo(MerchantID, Name, X, Y, Z);
    unguard;
}

void NConsoleWnd::AddPrivateMarketItemInfo(const ItemSlotRecord& Record)
{
    guard(NConsoleWnd::AddPrivateMarketItemInfo);
    if (m_pDataManager)
        m_pDataManager->AddPrivateMarketItemInfo(Record);
    unguard;
}

void NConsoleWnd::OnShowPrivateMarketList()
{
    guard(NConsoleWnd::OnShowPrivateMarketList);
    ExecuteUIEvent(MarketListStartEvent, FString());
    unguard;
}

void NConsoleWnd::OnAddPrivateMarketList(QvParamStack& Stack)
{
    guard(NConsoleWnd::OnAddPrivateMarketList);
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::OnAddPrivateMarketList"));
    const INT MerchantID = Values.ReadInt();
    const INT ItemID = Values.ReadInt();
    const SQWORD Price = Values.ReadInt64();
    if (!Values.IsValid() || !m_pDataManager)
        return;
    NCParam Param;
    Param.AddParam(TEXT("merchantName"), m_pDataManager->FindPrivateMarketMerchantName(MerchantID));
    Param.AddParam(TEXT("itemName"), m_pDataManager->FindPriavteMarketItemName(ItemID));
    Param.AddParam(TEXT("itemId"), ItemID);
    Param.AddParam(TEXT("merchantId"), MerchantID);
    Param.AddParam(TEXT("price"), Price);
    ExecuteUIEvent(MarketListLineEvent, Param.GetText());
    unguard;
}

INT NConsoleWnd::RequestRefreshPrivateMarketInfo()
{
    guard(NConsoleWnd::RequestRefreshPrivateMarketInfo);
    return m_pEngine ? m_pEngine->GetNetworkHandler()->Request(TEXT("RequestRefreshPrivateMarketInfo")) : 0;
    unguard;
}

INT NConsoleWnd::RequestMoveToMerchant(INT MerchantID)
{
    guard(NConsoleWnd::RequestMoveToMerchant);
    if (!m_pEngine || !m_pDataManager || !m_pDataManager->HasPrivateMarketMerchant(MerchantID))
    {
        debugf(NAME_Warning, TEXT("NConsoleWnd::RequestMoveToMerchant: merchant %d is not in the market directory"),
               MerchantID);
        return 0;
    }
    const FVector Location = m_pDataManager->FindPrivateMarketMerchantLocation(MerchantID);
    QvParamStack Stack;
    Stack.PushBack(static_cast<SQWORD>(MerchantID));
    // The place comes from the server's directory: a coordinate that is not a number, or beyond the
    // 64-bit range, would make the conversion undefined (an obvious fault); it is sent as 0 or as the
    // nearest limit.
    for (FLOAT Coordinate : {Location.X, Location.Y, Location.Z})
        Stack.PushBack(NWndUtil::TruncateToInt64(Coordinate));
    return m_pEngine->GetNetworkHandler()->RequestWithStack(TEXT("RequestMoveToMerchant"), Stack);
    unguard;
}

namespace
{
const UBOOL PrivateMarketReceiversRegistered = [] {
    for (const FReceiverEntry& Entry : {
             ArgsReceiver<&NConsoleWnd::AddPrivateMarketMerchantInfo>(TEXT("AddPrivateMarketMerchantInfo")),
             ArgsReceiver<&NConsoleWnd::AddPrivateMarketItemInfo>(TEXT("AddPrivateMarketItemInfo")),
             ArgsReceiver<&NConsoleWnd::OnShowPrivateMarketList>(TEXT("OnShowPrivateMarketList")),
             StackReceiver<&NConsoleWnd::OnAddPrivateMarketList>(TEXT("OnAddPrivateMarketList"), TEXT("iil")),
         })
        NCReceiverRegistry::Register(Entry);
    return 1;
}();
}
