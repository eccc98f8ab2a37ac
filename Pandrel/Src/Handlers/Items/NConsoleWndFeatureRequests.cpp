// The console's requests of the feature script APIs: the consignment sale, the appearance change
// (shape shifting), ensouling, the seed phase and the clan hall decoration check, and the list of
// premium registration items the consignment window offers.
#include "Console/NConsoleWnd.h"
#include "Console/ClientPackets.h"
#include "GameData/NCInventoryManager.h"
#include "GameData.h"
#include "GameEngine.h"
#include "Window/NCParam.h"
#include "Window/UIEvent.h"

namespace
{
constexpr INT CommissionPremiumListEvent = 5498;
constexpr INT CommissionPremiumItemEvent = 5499;

// A premium registration item: the system string of its name and what it grants.
struct FCommissionPremiumItem
{
    INT ClassID;
    INT NameStringID;
    INT Discount;
    INT DiscountType;
    INT Expired;
    INT Period;
};

constexpr FCommissionPremiumItem CommissionPremiumItems[] = {
    {22351, 5076, 7, 1, 7, 3},
    {22352, 5077, 0, 2, 7, 3},
    {22353, 5078, 10, 0, 15, 4},
    {22354, 5079, 10, 0, 30, 5},
};

FString Int64Text(SQWORD Value)
{
    return FString::Printf(TEXT("%I64d"), Value);
}
}

void NConsoleWnd::RequestCommissionInfo(INT Value)
{
    if (m_pEngine)
        m_pEngine->GetNetworkHandler()->RequestWithInts(TEXT("RequestCommissionInfo"), {Value});
}

void NConsoleWnd::RequestCommissionRegister(INT ItemID, const FString& ItemName, SQWORD First, SQWORD Second,
                                            INT PeriodKind, INT DiscountFlag, INT PremiumItemID)
{
    if (m_pEngine)
        m_pEngine->GetNetworkHandler()->RequestWithArguments(
            TEXT("RequestCommissionRegister"), {appItoa(ItemID), ItemName, Int64Text(First), Int64Text(Second),
                                                appItoa(PeriodKind), appItoa(DiscountFlag), appItoa(PremiumItemID)});
}

void NConsoleWnd::RequestCommissionList(INT First, INT Second, INT Third, INT Fourth, const FString& SearchText)
{
    if (m_pEngine)
        m_pEngine->GetNetworkHandler()->RequestWithArguments(
            TEXT("RequestCommissionList"),
            {appItoa(First), appItoa(Second), appItoa(Third), appItoa(Fourth), SearchText});
}

void NConsoleWnd::RequestCommissionBuyInfo(SQWORD CommissionID, INT Kind)
{
    if (m_pEngine)
        m_pEngine->GetNetworkHandler()->RequestWithArguments(TEXT("RequestCommissionBuyInfo"),
                                                             {Int64Text(CommissionID), appItoa(Kind)});
}

void NConsoleWnd::RequestCommissionBuyItem(SQWORD CommissionID, INT Kind)
{
    if (m_pEngine)
        m_pEngine->GetNetworkHandler()->RequestWithArguments(TEXT("RequestCommissionBuyItem"),
                                                             {Int64Text(CommissionID), appItoa(Kind)});
}

void NConsoleWnd::RequestCommissionDelete(SQWORD CommissionID, INT First, INT Second)
{
    if (m_pEngine)
        m_pEngine->GetNetworkHandler()->RequestWithArguments(
            TEXT("RequestCommissionDelete"), {Int64Text(CommissionID), appItoa(First), appItoa(Second)});
}

void NConsoleWnd::RequestCommissionCancel()
{
    if (m_pEngine)
        m_pEngine->GetNetworkHandler()->Request(TEXT("RequestCommissionCancel"));
}

void NConsoleWnd::RequestCommissionRegisteredItem()
{
    if (m_pEngine)
        m_pEngine->GetNetworkHandler()->Request(TEXT("RequestCommissionRegisteredItem"));
}

void NConsoleWnd::RequestCommissionRegistrableItemList()
{
    if (m_pEngine)
        m_pEngine->GetNetworkHandler()->Request(TEXT("RequestCommissionRegistrableItemList"));
}

void NConsoleWnd::SendCommissionSellingPremiumItemList()
{
    ExecuteUIEvent(CommissionPremiumListEvent, FString());
    if (!m_pInventoryManager)
        return;
    for (const FCommissionPremiumItem& Item : CommissionPremiumItems)
        if (m_pInventoryManager->FindInvenItemByClassID(Item.ClassID) >= 0)
            SendCommissionSellingPremiumItem(Item.ClassID);
}

void NConsoleWnd::SendCommissionSellingPremiumItem(INT ClassID)
{
    for (const FCommissionPremiumItem& Item : CommissionPremiumItems)
    {
        if (Item.ClassID != ClassID)
            continue;
        NCParam Param;
        Param.AddParam(TEXT("ID"), Item.ClassID);
        Param.AddParam(TEXT("Name"), GQvGameData ? GQvGameData->GetSystemString(Item.NameStringID) : FString());
        Param.AddParam(TEXT("Discount"), Item.Discount);
        Param.AddParam(TEXT("DiscountType"), Item.DiscountType);
        Param.AddParam(TEXT("Expired"), Item.Expired);
        Param.AddParam(TEXT("Period"), Item.Period);
        ExecuteUIEvent(CommissionPremiumItemEvent, Param.GetText());
    }
}

void NConsoleWnd::RequestExTryToPut_Shape_Shifting_TargetItem(INT ServerID)
{
    if (m_pEngine)
        m_pEngine->GetNetworkHandler()->RequestWithInts(TEXT("RequestExTryToPut_Shape_Shifting_TargetItem"),
                                                        {ServerID});
}

void NConsoleWnd::RequestExTryToPut_Shape_Shifting_EnchantSupportItem(INT TargetServerID, INT SupportServerID)
{
    if (m_pEngine)
        m_pEngine->GetNetworkHandler()->RequestWithInts(TEXT("RequestExTryToPut_Shape_Shifting_EnchantSupportItem"),
                                                        {TargetServerID, SupportServerID});
}

void NConsoleWnd::RequestShape_Shifting_Item(INT ServerID)
{
    if (m_pEngine)
        m_pEngine->GetNetworkHandler()->RequestWithInts(TEXT("RequestShape_Shifting_Item"), {ServerID});
}

void NConsoleWnd::RequestExCancelShape_Shifting_Item()
{
    if (m_pEngine)
        m_pEngine->GetNetworkHandler()->Request(TEXT("RequestExCancelShape_Shifting_Item"));
}

void NConsoleWnd::RequestTryEnSoulExtraction(QvParamStack& Stack)
{
    if (m_pEngine)
        m_pEngine->GetNetworkHandler()->RequestWithStack(TEXT("RequestTryEnSoulExtraction"), Stack);
}

void NConsoleWnd::RequestItemEnsoul(QvParamStack& Stack)
{
    if (m_pEngine)
        m_pEngine->GetNetworkHandler()->RequestWithStack(TEXT("RequestItemEnsoul"), Stack);
}

void NConsoleWnd::OnRequestCheckAvailability(const qv::C_EX_DECO_NPC_SET& Packet)
{
    if (m_pEngine)
        m_pEngine->GetNetworkHandler()->SendPacket(TEXT("OnRequestCheckAvailability"), Packet);
}
