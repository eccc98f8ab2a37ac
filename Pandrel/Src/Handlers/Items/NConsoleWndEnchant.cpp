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
// Indexed by StoneLevel - 1, so level 1 gives 12 and level 9 gives 180. CheckArmor holds each
// single defence value of an item against the entry, not their sum. Both limit tables need exactly
// MaxStoneLevel entries, because a shorter initializer would leave zeros at the end, and a limit
// of 0 is reached by every value from 0 up.
constexpr SWORD ArmorDefenseLimits[MaxStoneLevel] = {12, 30, 60, 72, 90, 120, 132, 150, 180};
constexpr SWORD WeaponAttackLimits[MaxStoneLevel] = {25, 75, 150, 175, 225, 300, 325, 375, 450};

// These two are the item types that can take a stone; AvailableAttributeEnchantItem answers 5 for
// every other value of ItemType.
constexpr INT EnchantItemTypeWeapon = 0;
constexpr INT EnchantItemTypeArmor = 1;
// Compared for equality with the whole slot value, not tested as a bit, so only a record whose
// SlotBitType is exactly 0x100 is turned away.
constexpr SQWORD ShieldSlot = 0x100;
// The attack attribute type that CheckWeapon treats as "no element yet": such a weapon matches
// whichever element is flagged.
constexpr INT NoAttackAttribute = -2;

// Fire and water, wind and earth, holy and unholy pair up.
INT PartnerElement(INT Element)
{
    // Flipping the lowest bit swaps 0 with 1, 2 with 3 and 4 with 5. The result stays a valid
    // index only while the elements are numbered from 0 in these pairs and their number is even.
    return Element ^ 1;
}

// Answers 4 when the weapon's value has reached the limit, 0 when nothing stands in the way and 2
// when no flagged element fits the weapon. With a level 3 stone (limit 150) and only Flags[2] set,
// a weapon of type 2 answers 0 at 149 and 4 at 150, while a weapon of type 3 answers 2.
INT CheckWeapon(const ItemSlotRecord& Record, const INT (&Flags)[NConsoleWnd::ElementCount], INT Limit)
{
    for (INT Element = 0; Element < NConsoleWnd::ElementCount; ++Element)
    {
        // The first flagged element that fits settles the answer. The value tested does not depend
        // on the element, so further flags could not change it.
        if (Flags[Element] && (Record.AttackAttributeType == NoAttackAttribute || Record.AttackAttributeType == Element))
            return Record.AttackAttributeValue >= Limit ? 4 : 0;
    }
    // Also reached when no flag is set at all, even for a weapon without an attribute.
    return 2;
}

// The tests run in a fixed order and the first that holds gives the code: 6 for three values at
// the limit, 4 for a partner value at the limit, 1 for a value on the flagged element itself, 0
// otherwise. With a level 2 stone (limit 30) and Flags[0] set, Values[1] = 30 answers 4; Values[1]
// = 29 with Values[0] = 6 answers 1; all zeros answer 0.
INT CheckArmor(const ItemSlotRecord& Record, const INT (&Flags)[NConsoleWnd::ElementCount], INT Limit)
{
    // Counts over all the defence values, whatever the flags say, so an item with three values at
    // the limit answers 6 for a stone of any element.
    INT AtLimit = 0;
    for (const SWORD Value : Record.DefenseAttributeValues)
        AtLimit += Value >= Limit ? 1 : 0;
    if (AtLimit == 3)
        return 6;
    // Unlike CheckWeapon, an element that raises no objection does not end the loop. With several
    // flags set, the lowest-numbered element that meets an obstacle decides the code.
    for (INT Element = 0; Element < NConsoleWnd::ElementCount; ++Element)
    {
        if (!Flags[Element])
            continue;
        // The limit is tested on the partner, not on the flagged element: for Flags[2] it is the
        // value at index 3 that must still be below the limit.
        if (Record.DefenseAttributeValues[PartnerElement(Element)] >= Limit)
            return 4;
        // Any value other than zero on the flagged element blocks the stone, however small; the
        // limit plays no part here.
        if (Record.DefenseAttributeValues[Element] != 0)
            return 1;
    }
    // Reached with no flag set too, so an empty set of flags answers 0 here but 2 in CheckWeapon.
    return 0;
}
}

// Only passes the scroll's class id on to the windows; nothing is stored in the console. As in the
// other methods here, guard and unguard bracket the body and have to stay paired.
void NConsoleWnd::SelectItemToEnchant(INT ScrollClassID)
{
    guard(NConsoleWnd::SelectItemToEnchant);
    RaiseIntEvent(EnchantScrollSelectEvent, TEXT("ClassID"), ScrollClassID);
    unguard;
}

// Puts the seven values into one parameter text without interpreting them. Result is handed on as
// it came, and Count stays an SQWORD all the way, so counts beyond the INT range are not cut.
void NConsoleWnd::ReceiveEnchantResult(INT Result, INT ClassID, SQWORD Count, INT EnchantValue, INT Option1,
                                       INT Option2, INT Option3)
{
    guard(NConsoleWnd::ReceiveEnchantResult);
    NCParam Param;
    Param.AddParam(TEXT("Result"), Result);
    Param.AddParam(TEXT("ClassID"), ClassID);
    Param.AddParam(TEXT("Count"), Count);
    Param.AddParam(TEXT("EnchantValue"), EnchantValue);
    Param.AddParam(TEXT("EnchantOption1"), Option1);
    Param.AddParam(TEXT("EnchantOption2"), Option2);
    Param.AddParam(TEXT("EnchantOption3"), Option3);
    ExecuteUIEvent(EnchantResultEvent, Param.GetText());
    unguard;
}

// Result goes out unchanged, whether zero, negative or positive; the handler of the event has to
// give it a meaning. The support and scroll variants below differ only in the event they raise.
void NConsoleWnd::ReceiveExPutEnchantTargetItemResult(INT Result)
{
    guard(NConsoleWnd::ReceiveExPutEnchantTargetItemResult);
    RaiseIntEvent(EnchantTargetPutEvent, TEXT("Result"), Result);
    unguard;
}

void NConsoleWnd::ReceiveExPutEnchantSupportItemResult(INT Result)
{
    guard(NConsoleWnd::ReceiveExPutEnchantSupportItemResult);
    RaiseIntEvent(EnchantSupportPutEvent, TEXT("Result"), Result);
    unguard;
}

void NConsoleWnd::ReceiveExPutEnchantScrollItemResult(INT Result)
{
    guard(NConsoleWnd::ReceiveExPutEnchantScrollItemResult);
    RaiseIntEvent(EnchantScrollPutEvent, TEXT("Result"), Result);
    unguard;
}

// The message has no arguments, so the event itself is the whole news.
void NConsoleWnd::ReceiveExRemoveEnchantSupportItemResult()
{
    guard(NConsoleWnd::ReceiveExRemoveEnchantSupportItemResult);
    RaiseEmptyEvent(EnchantSupportRemoveEvent);
    unguard;
}

// The text names the request for the network handler and the braces fix the order of its values.
// Without an engine the call does nothing, and the caller gets no sign of it. The other requests
// here behave the same way.
void NConsoleWnd::RequestEnchantItem(INT First, INT Second)
{
    guard(NConsoleWnd::RequestEnchantItem);
    if (m_pEngine)
        m_pEngine->GetNetworkHandler()->RequestWithInts(TEXT("RequestEnchantItem"), {First, Second});
    unguard;
}

void NConsoleWnd::RequestExTryToPutEnchantTargetItem(INT ServerID)
{
    guard(NConsoleWnd::RequestExTryToPutEnchantTargetItem);
    if (m_pEngine)
        m_pEngine->GetNetworkHandler()->RequestWithInts(TEXT("RequestExTryToPutEnchantTargetItem"), {ServerID});
    unguard;
}

// Both ids are plain INTs sent by position, so swapping them would compile and send a different
// request.
void NConsoleWnd::RequestExTryToPutEnchantSupportItem(INT First, INT Second)
{
    guard(NConsoleWnd::RequestExTryToPutEnchantSupportItem);
    if (m_pEngine)
        m_pEngine->GetNetworkHandler()->RequestWithInts(TEXT("RequestExTryToPutEnchantSupportItem"), {First, Second});
    unguard;
}

void NConsoleWnd::RequestExAddEnchantScrollItem(INT First, INT Second)
{
    guard(NConsoleWnd::RequestExAddEnchantScrollItem);
    if (m_pEngine)
        m_pEngine->GetNetworkHandler()->RequestWithInts(TEXT("RequestExAddEnchantScrollItem"), {First, Second});
    unguard;
}

// The empty braces send the request without values; the item to take out is not named.
void NConsoleWnd::RequestExRemoveEnchantSupportItem()
{
    guard(NConsoleWnd::RequestExRemoveEnchantSupportItem);
    if (m_pEngine)
        m_pEngine->GetNetworkHandler()->RequestWithInts(TEXT("RequestExRemoveEnchantSupportItem"), {});
    unguard;
}

void NConsoleWnd::RequestExCancelEnchantItem()
{
    guard(NConsoleWnd::RequestExCancelEnchantItem);
    if (m_pEngine)
        m_pEngine->GetNetworkHandler()->RequestWithInts(TEXT("RequestExCancelEnchantItem"), {});
    unguard;
}

// The argument is taken but ignored, and Result is the constant 1. This is the only one of the
// compound receivers with an unnamed argument whose event carries a value; the others raise empty
// events.
void NConsoleWnd::ReceiveNewEnchantPushOneOK(INT)
{
    guard(NConsoleWnd::ReceiveNewEnchantPushOneOK);
    RaiseIntEvent(CompoundPushOneOkEvent, TEXT("Result"), 1);
    unguard;
}

// The unnamed INT has to stay in the signature: the receiver is registered through ArgsReceiver
// with nothing but the method and a name, so the parameter list is what describes the message's
// arguments.
void NConsoleWnd::ReceiveNewEnchantPushOneFail(INT)
{
    guard(NConsoleWnd::ReceiveNewEnchantPushOneFail);
    RaiseEmptyEvent(CompoundPushOneFailEvent);
    unguard;
}

void NConsoleWnd::ReceiveNewEnchantPushTwoOK(INT)
{
    guard(NConsoleWnd::ReceiveNewEnchantPushTwoOK);
    RaiseEmptyEvent(CompoundPushTwoOkEvent);
    unguard;
}

void NConsoleWnd::ReceiveNewEnchantPushTwoFail(INT)
{
    guard(NConsoleWnd::ReceiveNewEnchantPushTwoFail);
    RaiseEmptyEvent(CompoundPushTwoFailEvent);
    unguard;
}

void NConsoleWnd::ReceiveNewEnchantRemoveOneOK(INT)
{
    guard(NConsoleWnd::ReceiveNewEnchantRemoveOneOK);
    RaiseEmptyEvent(CompoundRemoveOneOkEvent);
    unguard;
}

void NConsoleWnd::ReceiveNewEnchantRemoveOneFail(INT)
{
    guard(NConsoleWnd::ReceiveNewEnchantRemoveOneFail);
    RaiseEmptyEvent(CompoundRemoveOneFailEvent);
    unguard;
}

void NConsoleWnd::ReceiveNewEnchantRemoveTwoOK(INT)
{
    guard(NConsoleWnd::ReceiveNewEnchantRemoveTwoOK);
    RaiseEmptyEvent(CompoundRemoveTwoOkEvent);
    unguard;
}

void NConsoleWnd::ReceiveNewEnchantRemoveTwoFail(INT)
{
    guard(NConsoleWnd::ReceiveNewEnchantRemoveTwoFail);
    RaiseEmptyEvent(CompoundRemoveTwoFailEvent);
    unguard;
}

// Reads its own argument from the stack instead of receiving it unpacked, which is why it is
// registered with the kinds text "i". A message that does not read properly raises no event.
void NConsoleWnd::ReceiveNewEnchantSuccess(QvParamStack& Stack)
{
    guard(NConsoleWnd::ReceiveNewEnchantSuccess);
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::ReceiveNewEnchantSuccess"));
    const INT ClassID = Values.ReadInt();
    if (Values.IsValid())
        RaiseIntEvent(CompoundSuccessEvent, TEXT("ItemClassID"), ClassID);
    unguard;
}

// The two reads must keep the order of the message, class id first and deleted id second, and
// match the kinds text "ii" of the registration.
void NConsoleWnd::ReceiveNewEnchantFail(QvParamStack& Stack)
{
    guard(NConsoleWnd::ReceiveNewEnchantFail);
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::ReceiveNewEnchantFail"));
    const INT ClassID = Values.ReadInt();
    const INT DeletedID = Values.ReadInt();
    // Tested once after both reads, so the event carries both ids or is not raised at all.
    if (!Values.IsValid())
        return;
    NCParam Param;
    Param.AddParam(TEXT("ItemClassID"), ClassID);
    Param.AddParam(TEXT("DeleteItemID"), DeletedID);
    ExecuteUIEvent(CompoundFailEvent, Param.GetText());
    unguard;
}

void NConsoleWnd::ReceiveNewEnchantRetryToPutItemsOK(INT)
{
    guard(NConsoleWnd::ReceiveNewEnchantRetryToPutItemsOK);
    RaiseEmptyEvent(CompoundRetryOkEvent);
    unguard;
}

void NConsoleWnd::ReceiveNewEnchantRetryToPutItemsFail(INT)
{
    guard(NConsoleWnd::ReceiveNewEnchantRetryToPutItemsFail);
    RaiseEmptyEvent(CompoundRetryFailEvent);
    unguard;
}

void NConsoleWnd::RequestNewEnchantPushOne(INT ServerID)
{
    guard(NConsoleWnd::RequestNewEnchantPushOne);
    if (m_pEngine)
        m_pEngine->GetNetworkHandler()->RequestWithInts(TEXT("RequestNewEnchantPushOne"), {ServerID});
    unguard;
}

void NConsoleWnd::RequestNewEnchantPushTwo(INT ServerID)
{
    guard(NConsoleWnd::RequestNewEnchantPushTwo);
    if (m_pEngine)
        m_pEngine->GetNetworkHandler()->RequestWithInts(TEXT("RequestNewEnchantPushTwo"), {ServerID});
    unguard;
}

void NConsoleWnd::RequestNewEnchantRemoveOne(INT ServerID)
{
    guard(NConsoleWnd::RequestNewEnchantRemoveOne);
    if (m_pEngine)
        m_pEngine->GetNetworkHandler()->RequestWithInts(TEXT("RequestNewEnchantRemoveOne"), {ServerID});
    unguard;
}

void NConsoleWnd::RequestNewEnchantRemoveTwo(INT ServerID)
{
    guard(NConsoleWnd::RequestNewEnchantRemoveTwo);
    if (m_pEngine)
        m_pEngine->GetNetworkHandler()->RequestWithInts(TEXT("RequestNewEnchantRemoveTwo"), {ServerID});
    unguard;
}

// Sends no ids, unlike the push and remove requests, which each name an item by its ServerID.
void NConsoleWnd::RequestNewEnchantTry()
{
    guard(NConsoleWnd::RequestNewEnchantTry);
    if (m_pEngine)
        m_pEngine->GetNetworkHandler()->RequestWithInts(TEXT("RequestNewEnchantTry"), {});
    unguard;
}

void NConsoleWnd::RequestNewEnchantClose()
{
    guard(NConsoleWnd::RequestNewEnchantClose);
    if (m_pEngine)
        m_pEngine->GetNetworkHandler()->RequestWithInts(TEXT("RequestNewEnchantClose"), {});
    unguard;
}

// The only request here that hands over a finished packet structure; the fields must be filled by
// the caller, as nothing is checked or added on the way.
void NConsoleWnd::RequestNewEnchantRetryToPutItems(const qv::C_EX_ENCHANT_RETRY_TO_PUT_ITEMS_INFO& Packet)
{
    guard(NConsoleWnd::RequestNewEnchantRetryToPutItems);
    if (m_pEngine)
        m_pEngine->GetNetworkHandler()->SendPacket(TEXT("RequestNewEnchantRetryToPutItems"), Packet);
    unguard;
}

// Gives a code, not a yes or no: 0 for no obstacle, 1, 2, 4 and 6 for the obstacles found by
// CheckWeapon and CheckArmor, and 5 when the item or the stone level is out of the question. A
// level 3 stone, for instance, is checked against 150 on a weapon and 60 on armour.
INT NConsoleWnd::AvailableAttributeEnchantItem(const ItemSlotRecord& Record, const INT (&Flags)[ElementCount],
                                               INT StoneLevel)
{
    // Must come before the tables are read, since the level is used as StoneLevel - 1: level 0
    // would read index -1 and level 10 index 9, both outside the nine entries.
    if (StoneLevel < 1 || StoneLevel > MaxStoneLevel)
        return 5;
    if (Record.ItemType == EnchantItemTypeWeapon)
        return CheckWeapon(Record, Flags, WeaponAttackLimits[StoneLevel - 1]);
    if (Record.ItemType == EnchantItemTypeArmor && Record.SlotBitType != ShieldSlot)
        return CheckArmor(Record, Flags, ArmorDefenseLimits[StoneLevel - 1]);
    return 5;
}

// The stone's event goes out first, then one event for each candidate that is found and not ruled
// out with code 5. Without an inventory manager the windows hear of the stone but get no
// candidates.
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
        // Declared inside the loop so that each candidate starts from a fresh record and nothing
        // of the previous item is carried over.
        ItemSlotRecord Found;
        const INT InInventory = m_pInventoryManager->FindInvenItem(ServerID);
        // The equipped items are searched only if the inventory lookup fails. The index found is
        // not tested here, so this relies on GetInvenItem and GetEquipItem returning false for an
        // id that was not found. A candidate in neither place is skipped.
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
    // Code 5 drops the item without a word, while the codes 1, 2, 4 and 6 are still sent so that a
    // window can show why the stone does not fit. The item's keys are written only after the code
    // has passed.
    if (Code == 5 || !NWndUtil::ItemInfoToNCParam(Record, Param))
        return;
    // Despite the key's name the value is the check's code, so 0 is the favourable answer and a
    // plain truth test would read it backwards.
    Param.AddParam(TEXT("Ispossible"), Code);
    ExecuteUIEvent(AttributeCandidateEvent, Param.GetText());
}

void NConsoleWnd::ReceiveAttributeEnchantResult(INT Result, INT bWeapon, INT AttributeType, INT Before, INT After,
                                                INT SuccessCount, INT FailCount)
{
    guard(NConsoleWnd::ReceiveAttributeEnchantResult);
    NCParam Param;
    Param.AddParam(TEXT("Result"), Result);
    Param.AddParam(TEXT("IsWeapon"), bWeapon);
    Param.AddParam(TEXT("AttrType"), AttributeType);
    Param.AddParam(TEXT("BeforeAttrValue"), Before);
    Param.AddParam(TEXT("AfterAttrValue"), After);
    Param.AddParam(TEXT("SuccessCount"), SuccessCount);
    Param.AddParam(TEXT("FailCount"), FailCount);
    ExecuteUIEvent(AttributeResultEvent, Param.GetText());
    unguard;
}

void NConsoleWnd::ReceiveShowRemoveAttributeEnchantWnd(INT Count)
{
    guard(NConsoleWnd::ReceiveShowRemoveAttributeEnchantWnd);
    RaiseIntEvent(AttributeRemoveWndEvent, TEXT("Count"), Count);
    unguard;
}

void NConsoleWnd::AddRemoveAttributeEnchantItemData(INT ServerID, SQWORD Zovuz)
{
    guard(NConsoleWnd::AddRemoveAttributeEnchantItemData);
    NCParam Param;
    Param.AddParam(TEXT("ServerID"), ServerID);
    Param.AddParam(TEXT("Zovuz"), Zovuz);
    ExecuteUIEvent(AttributeRemoveItemEvent, Param.GetText());
    unguard;
}

void NConsoleWnd::ReceiveRemoveAttributeEnchantResult(INT Result, INT ItemID, INT RemovedAttribute)
{
    guard(NConsoleWnd::ReceiveRemoveAttributeEnchantResult);
    NCParam Param;
    Param.AddParam(TEXT("Result"), Result);
    Param.AddParam(TEXT("ItemID"), ItemID);
    Param.AddParam(TEXT("RemovedAttr"), RemovedAttribute);
    ExecuteUIEvent(AttributeRemoveResultEvent, Param.GetText());
    unguard;
}

// Uses a method of its own on the network handler instead of the list of INTs, as the amount is an
// SQWORD.
void NConsoleWnd::RequestEnchantItemAttribute(INT ServerID, SQWORD Amount)
{
    guard(NConsoleWnd::RequestEnchantItemAttribute);
    if (m_pEngine)
        m_pEngine->GetNetworkHandler()->RequestEnchantItemAttribute(ServerID, Amount);
    unguard;
}

void NConsoleWnd::RequestRemoveItemAttribute(INT ServerID, INT Attribute)
{
    guard(NConsoleWnd::RequestRemoveItemAttribute);
    if (m_pEngine)
        m_pEngine->GetNetworkHandler()->RequestWithInts(TEXT("RequestRemoveItemAttribute"), {ServerID, Attribute});
    unguard;
}

namespace
{
// The method is a template argument and so known at compile time; the lambda needs no capture for
// it. The lambda leaves the receiver name unused, since the methods registered this way pass their
// own name to NCReceiverValues.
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
    // Fills every element before use; the array has no initial values. Together with the stone's
    // id, count and level this makes nine single values, which match "iliiiiiii" in the
    // registration, and the "+" stands for the candidate list.
    for (INT& Flag : Flags)
        Flag = Values.ReadInt();
    const INT StoneLevel = Values.ReadInt();
    const TArray<INT> Candidates = Values.ReadIntList();
    // Checked after the last read, so a short or malformed message never reaches the console with
    // half-read flags.
    if (Values.IsValid())
        Console.SelectItemToAttributeEnchant(StoneClassID, StoneCount, Flags, StoneLevel, Candidates);
}

// The lambda runs while the program's static objects are initialised, so the registry must already
// be usable then, whatever the order of the source files. The constant exists only to trigger it.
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
