// The console's enchanting receivers and requests: the scroll enchant, the compound enchant of two
// items and the attribute enchant, whose check decides for every candidate item whether the
// chosen stone can be applied.
#include "Console/NConsoleWnd.h"
#include "Console/ClientPackets.h"
#include "GameData/NCInventoryManager.h"
#include "GameEngine.h"
#include "Handlers/ItemEvents.h"
#include "Handlers/NCReceiverRegistry.h"
#include "Window/NCParam.h"
#include "Window/NWndUtil.h"
#include "Window/UIEvent.h"

namespace
{
// The attribute limits of stone levels 1 to 9.
constexpr INT MaxStoneLevel = 9;
constexpr SWORD ArmorDefenseLimits[MaxStoneLevel] = {12, 30, 60, 72, 90, 120, 132, 150, 180};
constexpr SWORD WeaponAttackLimits[MaxStoneLevel] = {25, 75, 150, 175, 225, 300, 325, 375, 450};

constexpr INT EnchantItemTypeWeapon = 0;
constexpr INT EnchantItemTypeArmor = 1;
constexpr SQWORD ShieldSlot = 0x100;
constexpr INT NoAttackAttribute = -2;

// Fire and water, wind and earth, holy and unholy pair up.
INT PartnerElement(INT Element)
{
    return Element ^ 1;
}

INT CheckWeapon(const ItemSlotRecord& Record, const INT (&Flags)[NConsoleWnd::ElementCount], INT Limit)
{
    for (INT Element = 0; Element < NConsoleWnd::ElementCount; ++Element)
    {
        if (Flags[Element] && (Record.AttackAttributeType == NoAttackAttribute || Record.AttackAttributeType == Element))
            return Record.AttackAttributeValue >= Limit ? 4 : 0;
    }
    return 2;
}

INT CheckArmor(const ItemSlotRecord& Record, const INT (&Flags)[NConsoleWnd::ElementCount], INT Limit)
{
    INT AtLimit = 0;
    for (const SWORD Value : Record.DefenseAttributeValues)
        AtLimit += Value >= Limit ? 1 : 0;
    if (AtLimit == 3)
        return 6;
    for (INT Element = 0; Element < NConsoleWnd::ElementCount; ++Element)
    {
        if (!Flags[Element])
            continue;
        if (Record.DefenseAttributeValues[PartnerElement(Element)] >= Limit)
            return 4;
        if (Record.DefenseAttributeValues[Element] != 0)
            return 1;
    }
    return 0;
}
}

void NConsoleWnd::SelectItemToEnchant(INT ScrollClassID)
{
    RaiseIntEvent(EnchantScrollSelectEvent, TEXT("ClassID"), ScrollClassID);
}

void NConsoleWnd::ReceiveEnchantResult(INT Result, INT ClassID, SQWORD Count, INT EnchantValue, INT Option1,
                                       INT Option2, INT Option3)
{
    NCParam Param;
    Param.AddParam(TEXT("Result"), Result);
    Param.AddParam(TEXT("ClassID"), ClassID);
    Param.AddParam(TEXT("Count"), Count);
    Param.AddParam(TEXT("EnchantValue"), EnchantValue);
    Param.AddParam(TEXT("EnchantOption1"), Option1);
    Param.AddParam(TEXT("EnchantOption2"), Option2);
    Param.AddParam(TEXT("EnchantOption3"), Option3);
    ExecuteUIEvent(EnchantResultEvent, Param.GetText());
}

void NConsoleWnd::ReceiveExPutEnchantTargetItemResult(INT Result)
{
    RaiseIntEvent(EnchantTargetPutEvent, TEXT("Result"), Result);
}

void NConsoleWnd::ReceiveExPutEnchantSupportItemResult(INT Result)
{
    RaiseIntEvent(EnchantSupportPutEvent, TEXT("Result"), Result);
}

void NConsoleWnd::ReceiveExPutEnchantScrollItemResult(INT Result)
{
    RaiseIntEvent(EnchantScrollPutEvent, TEXT("Result"), Result);
}

void NConsoleWnd::ReceiveExRemoveEnchantSupportItemResult()
{
    RaiseEmptyEvent(EnchantSupportRemoveEvent);
}

void NConsoleWnd::RequestEnchantItem(INT First, INT Second)
{
    if (m_pEngine)
        m_pEngine->GetNetworkHandler()->RequestWithInts(TEXT("RequestEnchantItem"), {First, Second});
}

void NConsoleWnd::RequestExTryToPutEnchantTargetItem(INT ServerID)
{
    if (m_pEngine)
        m_pEngine->GetNetworkHandler()->RequestWithInts(TEXT("RequestExTryToPutEnchantTargetItem"), {ServerID});
}

void NConsoleWnd::RequestExTryToPutEnchantSupportItem(INT First, INT Second)
{
    if (m_pEngine)
        m_pEngine->GetNetworkHandler()->RequestWithInts(TEXT("RequestExTryToPutEnchantSupportItem"), {First, Second});
}

void NConsoleWnd::RequestExAddEnchantScrollItem(INT First, INT Second)
{
    if (m_pEngine)
        m_pEngine->GetNetworkHandler()->RequestWithInts(TEXT("RequestExAddEnchantScrollItem"), {First, Second});
}

void NConsoleWnd::RequestExRemoveEnchantSupportItem()
{
    if (m_pEngine)
        m_pEngine->GetNetworkHandler()->RequestWithInts(TEXT("RequestExRemoveEnchantSupportItem"), {});
}

void NConsoleWnd::RequestExCancelEnchantItem()
{
    if (m_pEngine)
        m_pEngine->GetNetworkHandler()->RequestWithInts(TEXT("RequestExCancelEnchantItem"), {});
}

void NConsoleWnd::ReceiveNewEnchantPushOneOK(INT)
{
    RaiseIntEvent(CompoundPushOneOkEvent, TEXT("Result"), 1);
}

void NConsoleWnd::ReceiveNewEnchantPushOneFail(INT)
{
    RaiseEmptyEvent(CompoundPushOneFailEvent);
}

void NConsoleWnd::ReceiveNewEnchantPushTwoOK(INT)
{
    RaiseEmptyEvent(CompoundPushTwoOkEvent);
}

void NConsoleWnd::ReceiveNewEnchantPushTwoFail(INT)
{
    RaiseEmptyEvent(CompoundPushTwoFailEvent);
}

void NConsoleWnd::ReceiveNewEnchantRemoveOneOK(INT)
{
    RaiseEmptyEvent(CompoundRemoveOneOkEvent);
}

void NConsoleWnd::ReceiveNewEnchantRemoveOneFail(INT)
{
    RaiseEmptyEvent(CompoundRemoveOneFailEvent);
}

void NConsoleWnd::ReceiveNewEnchantRemoveTwoOK(INT)
{
    RaiseEmptyEvent(CompoundRemoveTwoOkEvent);
}

void NConsoleWnd::ReceiveNewEnchantRemoveTwoFail(INT)
{
    RaiseEmptyEvent(CompoundRemoveTwoFailEvent);
}

void NConsoleWnd::ReceiveNewEnchantSuccess(QvParamStack& Stack)
{
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::ReceiveNewEnchantSuccess"));
    const INT ClassID = Values.ReadInt();
    if (Values.IsValid())
        RaiseIntEvent(CompoundSuccessEvent, TEXT("ItemClassID"), ClassID);
}

void NConsoleWnd::ReceiveNewEnchantFail(QvParamStack& Stack)
{
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::ReceiveNewEnchantFail"));
    const INT ClassID = Values.ReadInt();
    const INT DeletedID = Values.ReadInt();
    if (!Values.IsValid())
        return;
    NCParam Param;
    Param.AddParam(TEXT("ItemClassID"), ClassID);
    Param.AddParam(TEXT("DeleteItemID"), DeletedID);
    ExecuteUIEvent(CompoundFailEvent, Param.GetText());
}

void NConsoleWnd::ReceiveNewEnchantRetryToPutItemsOK(INT)
{
    RaiseEmptyEvent(CompoundRetryOkEvent);
}

void NConsoleWnd::ReceiveNewEnchantRetryToPutItemsFail(INT)
{
    RaiseEmptyEvent(CompoundRetryFailEvent);
}

void NConsoleWnd::RequestNewEnchantPushOne(INT ServerID)
{
    if (m_pEngine)
        m_pEngine->GetNetworkHandler()->RequestWithInts(TEXT("RequestNewEnchantPushOne"), {ServerID});
}

void NConsoleWnd::RequestNewEnchantPushTwo(INT ServerID)
{
    if (m_pEngine)
        m_pEngine->GetNetworkHandler()->RequestWithInts(TEXT("RequestNewEnchantPushTwo"), {ServerID});
}

void NConsoleWnd::RequestNewEnchantRemoveOne(INT ServerID)
{
    if (m_pEngine)
        m_pEngine->GetNetworkHandler()->RequestWithInts(TEXT("RequestNewEnchantRemoveOne"), {ServerID});
}

void NConsoleWnd::RequestNewEnchantRemoveTwo(INT ServerID)
{
    if (m_pEngine)
        m_pEngine->GetNetworkHandler()->RequestWithInts(TEXT("RequestNewEnchantRemoveTwo"), {ServerID});
}

void NConsoleWnd::RequestNewEnchantTry()
{
    if (m_pEngine)
        m_pEngine->GetNetworkHandler()->RequestWithInts(TEXT("RequestNewEnchantTry"), {});
}

void NConsoleWnd::RequestNewEnchantClose()
{
    if (m_pEngine)
        m_pEngine->GetNetworkHandler()->RequestWithInts(TEXT("RequestNewEnchantClose"), {});
}

void NConsoleWnd::RequestNewEnchantRetryToPutItems(const qv::C_EX_ENCHANT_RETRY_TO_PUT_ITEMS_INFO& Packet)
{
    if (m_pEngine)
        m_pEngine->GetNetworkHandler()->SendPacket(TEXT("RequestNewEnchantRetryToPutItems"), Packet);
}

INT NConsoleWnd::AvailableAttributeEnchantItem(const ItemSlotRecord& Record, const INT (&Flags)[ElementCount],
                                               INT StoneLevel)
{
    if (StoneLevel < 1 || StoneLevel > MaxStoneLevel)
        return 5;
    if (Record.ItemType == EnchantItemTypeWeapon)
        return CheckWeapon(Record, Flags, WeaponAttackLimits[StoneLevel - 1]);
    if (Record.ItemType == EnchantItemTypeArmor && Record.SlotBitType != ShieldSlot)
        return CheckArmor(Record, Flags, ArmorDefenseLimits[StoneLevel - 1]);
    return 5;
}

void NConsoleWnd::SelectItemToAttributeEnchant(INT StoneClassID, SQWORD StoneCount, const INT (&Flags)[ElementCount],
                                               INT StoneLevel, const TArray<INT>& CandidateServerIDs)
{
    guard(NConsoleWnd::SelectItemToAttributeEnchant);
    NCParam Param;
    Param.AddParam(TEXT("ClassID"), StoneClassID);
    Param.AddParam(TEXT("ItemCount"), StoneCount);
    ExecuteUIEvent(AttributeStoneSelectEvent, Param.GetText());
    if (!m_pInventoryManager)
        return;
    for (const INT ServerID : CandidateServerIDs)
    {
        ItemSlotRecord Found;
        const INT InInventory = m_pInventoryManager->FindInvenItem(ServerID);
        if (m_pInventoryManager->GetInvenItem(InInventory, Found) ||
            m_pInventoryManager->GetEquipItem(m_pInventoryManager->FindEquipItem(ServerID), Found))
            SendAttributeItemEnchantInfo(Found, Flags, StoneLevel);
    }
    unguard;
}

void NConsoleWnd::SendAttributeItemEnchantInfo(const ItemSlotRecord& Record, const INT (&Flags)[ElementCount],
                                               INT StoneLevel)
{
    const INT Code = AvailableAttributeEnchantItem(Record, Flags, StoneLevel);
    NCParam Param;
    if (Code == 5 || !NWndUtil::ItemInfoToNCParam(Record, Param))
        return;
    Param.AddParam(TEXT("Ispossible"), Code);
    ExecuteUIEvent(AttributeCandidateEvent, Param.GetText());
}

void NConsoleWnd::ReceiveAttributeEnchantResult(INT Result, INT bWeapon, INT AttributeType, INT Before, INT After,
                                                INT SuccessCount, INT FailCount)
{
    NCParam Param;
    Param.AddParam(TEXT("Result"), Result);
    Param.AddParam(TEXT("IsWeapon"), bWeapon);
    Param.AddParam(TEXT("AttrType"), AttributeType);
    Param.AddParam(TEXT("BeforeAttrValue"), Before);
    Param.AddParam(TEXT("AfterAttrValue"), After);
    Param.AddParam(TEXT("SuccessCount"), SuccessCount);
    Param.AddParam(TEXT("FailCount"), FailCount);
    ExecuteUIEvent(AttributeResultEvent, Param.GetText());
}

void NConsoleWnd::ReceiveShowRemoveAttributeEnchantWnd(INT Count)
{
    RaiseIntEvent(AttributeRemoveWndEvent, TEXT("Count"), Count);
}

void NConsoleWnd::AddRemoveAttributeEnchantItemData(INT ServerID, SQWORD Zovuz)
{
    NCParam Param;
    Param.AddParam(TEXT("ServerID"), ServerID);
    Param.AddParam(TEXT("Zovuz"), Zovuz);
    ExecuteUIEvent(AttributeRemoveItemEvent, Param.GetText());
}

void NConsoleWnd::ReceiveRemoveAttributeEnchantResult(INT Result, INT ItemID, INT RemovedAttribute)
{
    NCParam Param;
    Param.AddParam(TEXT("Result"), Result);
    Param.AddParam(TEXT("ItemID"), ItemID);
    Param.AddParam(TEXT("RemovedAttr"), RemovedAttribute);
    ExecuteUIEvent(AttributeRemoveResultEvent, Param.GetText());
}

void NConsoleWnd::RequestEnchantItemAttribute(INT ServerID, SQWORD Amount)
{
    if (m_pEngine)
        m_pEngine->GetNetworkHandler()->RequestEnchantItemAttribute(ServerID, Amount);
}

void NConsoleWnd::RequestRemoveItemAttribute(INT ServerID, INT Attribute)
{
    if (m_pEngine)
        m_pEngine->GetNetworkHandler()->RequestWithInts(TEXT("RequestRemoveItemAttribute"), {ServerID, Attribute});
}

namespace
{
template <void (NConsoleWnd::*Receiver)(QvParamStack&)>
FReceiverEntry EnchantStackReceiver(const TCHAR* Name, const TCHAR* Kinds)
{
    return FReceiverEntry{Name, Kinds,
                          [](NConsoleWnd& Console, QvParamStack& Stack, const TCHAR*) { (Console.*Receiver)(Stack); }};
}

// The stone's class id, count, six element flags and level, then the counted candidates.
void PlaySelectItemToAttributeEnchant(NConsoleWnd& Console, QvParamStack& Stack, const TCHAR* Name)
{
    NCReceiverValues Values(Stack, Name);
    const INT StoneClassID = Values.ReadInt();
    const SQWORD StoneCount = Values.ReadInt64();
    INT Flags[NConsoleWnd::ElementCount];
    for (INT& Flag : Flags)
        Flag = Values.ReadInt();
    const INT StoneLevel = Values.ReadInt();
    const TArray<INT> Candidates = Values.ReadIntList();
    if (Values.IsValid())
        Console.SelectItemToAttributeEnchant(StoneClassID, StoneCount, Flags, StoneLevel, Candidates);
}

const UBOOL EnchantReceiversRegistered = [] {
    for (const FReceiverEntry& Entry : {
             ArgsReceiver<&NConsoleWnd::SelectItemToEnchant>(TEXT("SelectItemToEnchant")),
             ArgsReceiver<&NConsoleWnd::ReceiveEnchantResult>(TEXT("ReceiveEnchantResult")),
             ArgsReceiver<&NConsoleWnd::ReceiveExPutEnchantTargetItemResult>(TEXT("ReceiveExPutEnchantTargetItemResult")),
             ArgsReceiver<&NConsoleWnd::ReceiveExPutEnchantSupportItemResult>(
                 TEXT("ReceiveExPutEnchantSupportItemResult")),
             ArgsReceiver<&NConsoleWnd::ReceiveExPutEnchantScrollItemResult>(TEXT("ReceiveExPutEnchantScrollItemResult")),
             ArgsReceiver<&NConsoleWnd::ReceiveExRemoveEnchantSupportItemResult>(
                 TEXT("ReceiveExRemoveEnchantSupportItemResult")),
             ArgsReceiver<&NConsoleWnd::ReceiveNewEnchantPushOneOK>(TEXT("ReceiveNewEnchantPushOneOK")),
             ArgsReceiver<&NConsoleWnd::ReceiveNewEnchantPushOneFail>(TEXT("ReceiveNewEnchantPushOneFail")),
             ArgsReceiver<&NConsoleWnd::ReceiveNewEnchantPushTwoOK>(TEXT("ReceiveNewEnchantPushTwoOK")),
             ArgsReceiver<&NConsoleWnd::ReceiveNewEnchantPushTwoFail>(TEXT("ReceiveNewEnchantPushTwoFail")),
             ArgsReceiver<&NConsoleWnd::ReceiveNewEnchantRemoveOneOK>(TEXT("ReceiveNewEnchantRemoveOneOK")),
             ArgsReceiver<&NConsoleWnd::ReceiveNewEnchantRemoveOneFail>(TEXT("ReceiveNewEnchantRemoveOneFail")),
             ArgsReceiver<&NConsoleWnd::ReceiveNewEnchantRemoveTwoOK>(TEXT("ReceiveNewEnchantRemoveTwoOK")),
             ArgsReceiver<&NConsoleWnd::ReceiveNewEnchantRemoveTwoFail>(TEXT("ReceiveNewEnchantRemoveTwoFail")),
             EnchantStackReceiver<&NConsoleWnd::ReceiveNewEnchantSuccess>(TEXT("ReceiveNewEnchantSuccess"), TEXT("i")),
             EnchantStackReceiver<&NConsoleWnd::ReceiveNewEnchantFail>(TEXT("ReceiveNewEnchantFail"), TEXT("ii")),
             ArgsReceiver<&NConsoleWnd::ReceiveNewEnchantRetryToPutItemsOK>(TEXT("ReceiveNewEnchantRetryToPutItemsOK")),
             ArgsReceiver<&NConsoleWnd::ReceiveNewEnchantRetryToPutItemsFail>(
                 TEXT("ReceiveNewEnchantRetryToPutItemsFail")),
             FReceiverEntry{TEXT("SelectItemToAttributeEnchant"), TEXT("iliiiiiii+"), &PlaySelectItemToAttributeEnchant},
             ArgsReceiver<&NConsoleWnd::ReceiveAttributeEnchantResult>(TEXT("ReceiveAttributeEnchantResult")),
             ArgsReceiver<&NConsoleWnd::ReceiveShowRemoveAttributeEnchantWnd>(
                 TEXT("ReceiveShowRemoveAttributeEnchantWnd")),
             ArgsReceiver<&NConsoleWnd::AddRemoveAttributeEnchantItemData>(TEXT("AddRemoveAttributeEnchantItemData")),
             ArgsReceiver<&NConsoleWnd::ReceiveRemoveAttributeEnchantResult>(TEXT("ReceiveRemoveAttributeEnchantResult")),
         })
        NCReceiverRegistry::Register(Entry);
    return 1;
}();
}
