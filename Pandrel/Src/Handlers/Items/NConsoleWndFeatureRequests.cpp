// The console's requests of the feature script APIs (the consignment sale, the appearance change
// or shape shifting, ensouling, the seed phase and the clan hall decoration check), the list of
// premium registration items the consignment window offers, and the receivers of the same
// features: the commission trade (registration windows, search list and lines, buying and
// deleting; "Result" is 1 only for the server's result 1; the opening notice and the registration
// info go to the script windows alone) and item transformation (crystallizing estimate, shape
// shifting, ensoul and its extraction, the change of an item's attribute, the upgrade system; they
// keep no state).
#include "Console/NConsoleWnd.h"
#include "Console/ClientPackets.h"
#include "GameData.h"
#include "GameData/NCInventoryManager.h"
#include "GameEngine.h"
#include "Handlers/ItemEvents.h"
#include "Handlers/NCReceiverRegistry.h"
#include "Loader/XMLUIManager.h"
#include "Window/NCParam.h"
#include "Window/NWndUtil.h"
#include "Window/UIEvent.h"

namespace
{
// The first event opens the list and carries no values; the second follows once for each premium
// item offered.
constexpr INT CommissionPremiumListEvent = 5498;
constexpr INT CommissionPremiumItemEvent = 5499;

// A premium registration item: the system string of its name and what it grants.
struct FCommissionPremiumItem
{
    // The key of the row, compared with the inventory and sent as "ID".
    INT ClassID;
    // Resolved to text only when the item is sent, so the name comes from the game data loaded at
    // that moment.
    INT NameStringID;
    INT Discount;
    INT DiscountType;
    INT Expired;
    INT Period;
};

// The order of the rows is the order in which the items are announced. Each ClassID may appear
// only once, because the sending loop does not stop at the first match and a second row would
// raise a second event.
constexpr FCommissionPremiumItem CommissionPremiumItems[] = {
    {22351, 5076, 7, 1, 7, 3},
    {22352, 5077, 0, 2, 7, 3},
    {22353, 5078, 10, 0, 15, 4},
    {22354, 5079, 10, 0, 30, 5},
};

// Turns a 64-bit value into text for the requests that take a list of strings; appItoa would cut
// it to an INT. A price of 3000000000, for example, is above the INT range but comes out whole
// here.
FString Int64Text(SQWORD Value)
{
    return FString::Printf(TEXT("%I64d"), Value);
}
}

void NConsoleWnd::RequestCommissionInfo(INT Value)
{
    guard(NConsoleWnd::RequestCommissionInfo);
    if (m_pEngine)
        m_pEngine->GetNetworkHandler()->RequestWithInts(TEXT("RequestCommissionInfo"), {Value});
    unguard;
}

// The handler gets seven texts by position: item id, name, the two 64-bit values, period kind,
// discount flag and premium item id. A changed order would still compile, as all of them are
// strings by then.
void NConsoleWnd::RequestCommissionRegister(INT ItemID, const FString& ItemName, SQWORD First, SQWORD Second,
                                            INT PeriodKind, INT DiscountFlag, INT PremiumItemID)
{
    guard(NConsoleWnd::RequestCommissionRegister);
    if (m_pEngine)
        m_pEngine->GetNetworkHandler()->RequestWithArguments(
            TEXT("RequestCommissionRegister"), {appItoa(ItemID), ItemName, Int64Text(First), Int64Text(Second),
                                                appItoa(PeriodKind), appItoa(DiscountFlag), appItoa(PremiumItemID)});
    unguard;
}

// Mixes numbers and free text, so the four numbers are turned into strings and the search text
// goes last, exactly as given.
void NConsoleWnd::RequestCommissionList(INT First, INT Second, INT Third, INT Fourth, const FString& SearchText)
{
    guard(NConsoleWnd::RequestCommissionList);
    if (m_pEngine)
        m_pEngine->GetNetworkHandler()->RequestWithArguments(
            TEXT("RequestCommissionList"),
            {appItoa(First), appItoa(Second), appItoa(Third), appItoa(Fourth), SearchText});
    unguard;
}

// Takes the same arguments as RequestCommissionBuyItem and differs only in the request's name, so
// mixing up the two would not be noticed by the compiler.
void NConsoleWnd::RequestCommissionBuyInfo(SQWORD CommissionID, INT Kind)
{
    guard(NConsoleWnd::RequestCommissionBuyInfo);
    if (m_pEngine)
        m_pEngine->GetNetworkHandler()->RequestWithArguments(TEXT("RequestCommissionBuyInfo"),
                                                             {Int64Text(CommissionID), appItoa(Kind)});
    unguard;
}

void NConsoleWnd::RequestCommissionBuyItem(SQWORD CommissionID, INT Kind)
{
    guard(NConsoleWnd::RequestCommissionBuyItem);
    if (m_pEngine)
        m_pEngine->GetNetworkHandler()->RequestWithArguments(TEXT("RequestCommissionBuyItem"),
                                                             {Int64Text(CommissionID), appItoa(Kind)});
    unguard;
}

// The commission id needs Int64Text, while the two other values fit appItoa; their order is part
// of the request.
void NConsoleWnd::RequestCommissionDelete(SQWORD CommissionID, INT First, INT Second)
{
    guard(NConsoleWnd::RequestCommissionDelete);
    if (m_pEngine)
        m_pEngine->GetNetworkHandler()->RequestWithArguments(
            TEXT("RequestCommissionDelete"), {Int64Text(CommissionID), appItoa(First), appItoa(Second)});
    unguard;
}

// Requests without values go through Request, which takes the name alone.
void NConsoleWnd::RequestCommissionCancel()
{
    guard(NConsoleWnd::RequestCommissionCancel);
    if (m_pEngine)
        m_pEngine->GetNetworkHandler()->Request(TEXT("RequestCommissionCancel"));
    unguard;
}

void NConsoleWnd::RequestCommissionRegisteredItem()
{
    guard(NConsoleWnd::RequestCommissionRegisteredItem);
    if (m_pEngine)
        m_pEngine->GetNetworkHandler()->Request(TEXT("RequestCommissionRegisteredItem"));
    unguard;
}

void NConsoleWnd::RequestCommissionRegistrableItemList()
{
    guard(NConsoleWnd::RequestCommissionRegistrableItemList);
    if (m_pEngine)
        m_pEngine->GetNetworkHandler()->Request(TEXT("RequestCommissionRegistrableItemList"));
    unguard;
}

// The opening event is raised before anything is looked up, so a window gets it even if no item
// follows. A player holding 22352 and 22354 causes event 5498, then 5499 twice, in table order.
void NConsoleWnd::SendCommissionSellingPremiumItemList()
{
    ExecuteUIEvent(CommissionPremiumListEvent, FString());
    if (!m_pInventoryManager)
        return;
    // A found index of 0 counts, hence the test for >= 0. The player gets one event for each row
    // of the table, however many stacks of the item there are.
    for (const FCommissionPremiumItem& Item : CommissionPremiumItems)
        if (m_pInventoryManager->FindInvenItemByClassID(Item.ClassID) >= 0)
            SendCommissionSellingPremiumItem(Item.ClassID);
}

// Looks the row up by class id and raises nothing for an id outside the table. It does not ask
// whether the player owns the item; SendCommissionSellingPremiumItemList tests that before
// calling.
void NConsoleWnd::SendCommissionSellingPremiumItem(INT ClassID)
{
    for (const FCommissionPremiumItem& Item : CommissionPremiumItems)
    {
        if (Item.ClassID != ClassID)
            continue;
        NCParam Param;
        Param.AddParam(TEXT("ID"), Item.ClassID);
        // Without game data the name is empty, but the item is still announced with its other
        // values.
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
    guard(NConsoleWnd::RequestExTryToPut_Shape_Shifting_TargetItem);
    if (m_pEngine)
        m_pEngine->GetNetworkHandler()->RequestWithInts(TEXT("RequestExTryToPut_Shape_Shifting_TargetItem"),
                                                        {ServerID});
    unguard;
}

// The target goes first and the support item second; both are plain INTs, so only the order tells
// them apart.
void NConsoleWnd::RequestExTryToPut_Shape_Shifting_EnchantSupportItem(INT TargetServerID, INT SupportServerID)
{
    guard(NConsoleWnd::RequestExTryToPut_Shape_Shifting_EnchantSupportItem);
    if (m_pEngine)
        m_pEngine->GetNetworkHandler()->RequestWithInts(TEXT("RequestExTryToPut_Shape_Shifting_EnchantSupportItem"),
                                                        {TargetServerID, SupportServerID});
    unguard;
}

void NConsoleWnd::RequestShape_Shifting_Item(INT ServerID)
{
    guard(NConsoleWnd::RequestShape_Shifting_Item);
    if (m_pEngine)
        m_pEngine->GetNetworkHandler()->RequestWithInts(TEXT("RequestShape_Shifting_Item"), {ServerID});
    unguard;
}

void NConsoleWnd::RequestExCancelShape_Shifting_Item()
{
    guard(NConsoleWnd::RequestExCancelShape_Shifting_Item);
    if (m_pEngine)
        m_pEngine->GetNetworkHandler()->Request(TEXT("RequestExCancelShape_Shifting_Item"));
    unguard;
}

// The script's argument stack is handed on unread. Nothing here checks how many values it holds or
// of which kind.
void NConsoleWnd::RequestTryEnSoulExtraction(QvParamStack& Stack)
{
    guard(NConsoleWnd::RequestTryEnSoulExtraction);
    if (m_pEngine)
        m_pEngine->GetNetworkHandler()->RequestWithStack(TEXT("RequestTryEnSoulExtraction"), Stack);
    unguard;
}

// Must not read from the stack before passing it on, as the network handler is meant to receive
// all the script's arguments.
void NConsoleWnd::RequestItemEnsoul(QvParamStack& Stack)
{
    guard(NConsoleWnd::RequestItemEnsoul);
    if (m_pEngine)
        m_pEngine->GetNetworkHandler()->RequestWithStack(TEXT("RequestItemEnsoul"), Stack);
    unguard;
}

void NConsoleWnd::OnRequestCheckAvailability(const qv::C_EX_DECO_NPC_SET& Packet)
{
    if (m_pEngine)
        m_pEngine->GetNetworkHandler()->SendPacket(TEXT("OnRequestCheckAvailability"), Packet);
}

namespace
{
// The underlying type is INT and the enum is unscoped, so the values go straight into the INT
// event parameter. The numbers are written out singly because they are not consecutive.
enum ECommissionEvent : INT
{
    CommissionShowEvent = 5490,
    CommissionRegistrableCountEvent = 5492,
    CommissionRegistrableItemEvent = 5495,
    CommissionInfoEvent = 5500,
    CommissionListStartEvent = 5510,
    CommissionListItemEvent = 5520,
    CommissionSearchFailEvent = 5535,
    CommissionBuyInfoEvent = 5540,
    CommissionBuyItemEvent = 5550,
    CommissionDeleteEvent = 5560,
    CommissionRegisterEvent = 5570,
    CommissionCloseEvent = 5571,
    CommissionRegisterCloseEvent = 5572,
};

// Folds every other answer into 0: a result of 2 or -1 reaches the windows as 0, just like a plain
// 0, so the exact code is lost at this point.
INT CommissionResult(INT Result)
{
    return Result == 1 ? 1 : 0;
}

// For the events that carry a single number; the caller chooses the key, and its spelling goes
// into the text as it stands.
void RaiseCommissionValue(INT EventID, const TCHAR* Key, INT Value)
{
    NCParam Param;
    Param.AddParam(Key, Value);
    ExecuteUIEvent(EventID, Param.GetText());
}

// Shared by the search lines and the purchase details so that both use the same key names. Both
// callers add the item's own keys after these.
void AddCommissionKeys(NCParam& Param, SQWORD CommissionDBId, SQWORD CommissionPrice, INT CommissionItemType)
{
    Param.AddParam(TEXT("CommissionDBId"), CommissionDBId);
    Param.AddParam(TEXT("CommissionPrice"), CommissionPrice);
    Param.AddParam(TEXT("CommissionItemType"), CommissionItemType);
}
}

// Raises up to two events. Only a successful opening prepares the item list, and it does so before
// the window hears of it; a refusal sends just the "Result" of 0.
void NConsoleWnd::ShowCommission(INT Result)
{
    guard(NConsoleWnd::ShowCommission);
    if (Result == 1)
        ExecuteUIEvent(ItemListPrepareEvent, FString());
    NCParam Param;
    Param.AddParam(TEXT("Result"), CommissionResult(Result));
    // Calls the manager directly on purpose; the plain ExecuteUIEvent used for the preparation
    // would not limit the notice to the script windows.
    XMLUIManager::GetObj()->ExecuteUIEvent(CommissionShowEvent, Param.GetText());
    unguard;
}

void NConsoleWnd::ResponseCommissionRegistrableItemCnt(INT Count)
{
    guard(NConsoleWnd::ResponseCommissionRegistrableItemCnt);
    RaiseCommissionValue(CommissionRegistrableCountEvent, TEXT("cnt"), Count);
    unguard;
}

// One call and one event for each item. An item that cannot be turned into parameters is left out,
// unlike in the search list, where the line is raised regardless.
void NConsoleWnd::ResponseCommissionRegistrableItemList(const ItemSlotRecord& Item)
{
    guard(NConsoleWnd::ResponseCommissionRegistrableItemList);
    NCParam Param;
    if (NWndUtil::ItemInfoToNCParam(Item, Param))
        ExecuteUIEvent(CommissionRegistrableItemEvent, Param.GetText());
    unguard;
}

// Only Result is reduced to 1 or 0; the other values go out even when the result is 0. The key
// "prePrice" starts with a small letter, unlike its neighbours.
void NConsoleWnd::ResponseCommissionInfo(INT Result, INT ClassID, SQWORD PrePrice, SQWORD Amount, INT Period)
{
    guard(NConsoleWnd::ResponseCommissionInfo);
    NCParam Param;
    Param.AddParam(TEXT("Result"), CommissionResult(Result));
    Param.AddParam(TEXT("ClassID"), ClassID);
    Param.AddParam(TEXT("prePrice"), PrePrice);
    Param.AddParam(TEXT("Amount"), Amount);
    Param.AddParam(TEXT("Period"), Period);
    XMLUIManager::GetObj()->ExecuteUIEvent(CommissionInfoEvent, Param.GetText());
    unguard;
}

// Carries only the figures of the list as a whole. The lines arrive one by one through
// ResponseCommissionListEachItem, each with an event of its own.
void NConsoleWnd::ResponseCommissionListStart(INT MoreThanMax, INT ItemCount, INT ListType)
{
    guard(NConsoleWnd::ResponseCommissionListStart);
    NCParam Param;
    Param.AddParam(TEXT("MoreThanMax"), MoreThanMax);
    Param.AddParam(TEXT("ItemCnt"), ItemCount);
    Param.AddParam(TEXT("ListType"), ListType);
    ExecuteUIEvent(CommissionListStartEvent, Param.GetText());
    unguard;
}

// Raised whether or not the game data knows the item: the line then carries its commission keys.
void NConsoleWnd::ResponseCommissionListEachItem(SQWORD CommissionDBId, SQWORD CommissionPrice, INT CommissionItemType,
                                                 INT PeriodType, INT ExpireTime, const FString& SellerName,
                                                 const ItemSlotRecord& Item)
{
    guard(NConsoleWnd::ResponseCommissionListEachItem);
    NCParam Param;
    AddCommissionKeys(Param, CommissionDBId, CommissionPrice, CommissionItemType);
    Param.AddParam(TEXT("PeriodType"), PeriodType);
    Param.AddParam(TEXT("ExpireTime"), ExpireTime);
    Param.AddParam(TEXT("SellerName"), SellerName);
    // The return value is left unused on purpose, as the event has to go out either way. The
    // commission keys are added earlier, so they do not depend on this call.
    NWndUtil::ItemInfoToNCParam(Item, Param);
    ExecuteUIEvent(CommissionListItemEvent, Param.GetText());
    unguard;
}

void NConsoleWnd::ResponseCommissionListSearchFail(INT ErrorMsg)
{
    guard(NConsoleWnd::ResponseCommissionListSearchFail);
    RaiseCommissionValue(CommissionSearchFailEvent, TEXT("ErrorMsg"), ErrorMsg);
    unguard;
}

// As with the search lines, the outcome of the item conversion does not hold the event back, so
// the commission's id, price and type reach the window in every case.
void NConsoleWnd::ResponseCommissionBuyInfo(SQWORD CommissionDBId, SQWORD CommissionPrice, INT CommissionItemType,
                                            const ItemSlotRecord& Item)
{
    guard(NConsoleWnd::ResponseCommissionBuyInfo);
    NCParam Param;
    AddCommissionKeys(Param, CommissionDBId, CommissionPrice, CommissionItemType);
    NWndUtil::ItemInfoToNCParam(Item, Param);
    ExecuteUIEvent(CommissionBuyInfoEvent, Param.GetText());
    unguard;
}

// The keys "enchant" and "classId" are spelled differently from "ClassID" in the registration
// info; the spelling is part of what the event hands over.
void NConsoleWnd::ResponseCommissionBuyItem(INT Result, INT Enchant, INT ClassID, SQWORD Amount)
{
    guard(NConsoleWnd::ResponseCommissionBuyItem);
    NCParam Param;
    Param.AddParam(TEXT("Result"), CommissionResult(Result));
    Param.AddParam(TEXT("enchant"), Enchant);
    Param.AddParam(TEXT("classId"), ClassID);
    Param.AddParam(TEXT("Amount"), Amount);
    ExecuteUIEvent(CommissionBuyItemEvent, Param.GetText());
    unguard;
}

void NConsoleWnd::ResponseCommissionDelete(INT Result)
{
    guard(NConsoleWnd::ResponseCommissionDelete);
    RaiseCommissionValue(CommissionDeleteEvent, TEXT("Result"), CommissionResult(Result));
    unguard;
}

// MsgId is passed on untouched next to the reduced result, so the detail that CommissionResult
// drops can still be told by the message.
void NConsoleWnd::ResponseCommissionRegister(INT Result, INT MsgId)
{
    guard(NConsoleWnd::ResponseCommissionRegister);
    NCParam Param;
    Param.AddParam(TEXT("Result"), CommissionResult(Result));
    Param.AddParam(TEXT("MsgId"), MsgId);
    ExecuteUIEvent(CommissionRegisterEvent, Param.GetText());
    unguard;
}

void NConsoleWnd::CommissionCloseWindow()
{
    guard(NConsoleWnd::CommissionCloseWindow);
    ExecuteUIEvent(CommissionCloseEvent, FString());
    unguard;
}

void NConsoleWnd::CommissionRegisterWindowClose()
{
    guard(NConsoleWnd::CommissionRegisterWindowClose);
    ExecuteUIEvent(CommissionRegisterCloseEvent, FString());
    unguard;
}

namespace
{
// Fills the registry during static initialisation, before any message can be played. A receiver
// left out of this list is not entered under its name by this code, although its method exists.
const UBOOL CommissionReceiversRegistered = [] {
    // The entries form a temporary list that lives until the loop ends.
    for (const FReceiverEntry& Entry : {
             ArgsReceiver<&NConsoleWnd::ShowCommission>(TEXT("ShowCommission")),
             ArgsReceiver<&NConsoleWnd::ResponseCommissionRegistrableItemCnt>(
                 TEXT("ResponseCommissionRegistrableItemCnt")),
             ArgsReceiver<&NConsoleWnd::ResponseCommissionRegistrableItemList>(
                 TEXT("ResponseCommissionRegistrableItemList")),
             ArgsReceiver<&NConsoleWnd::ResponseCommissionInfo>(TEXT("ResponseCommissionInfo")),
             ArgsReceiver<&NConsoleWnd::ResponseCommissionListStart>(TEXT("ResponseCommissionListStart")),
             ArgsReceiver<&NConsoleWnd::ResponseCommissionListEachItem>(
                 TEXT("ResponseCommissionListEachItem")),
             ArgsReceiver<&NConsoleWnd::ResponseCommissionListSearchFail>(
                 TEXT("ResponseCommissionListSearchFail")),
             ArgsReceiver<&NConsoleWnd::ResponseCommissionBuyInfo>(TEXT("ResponseCommissionBuyInfo")),
             ArgsReceiver<&NConsoleWnd::ResponseCommissionBuyItem>(TEXT("ResponseCommissionBuyItem")),
             ArgsReceiver<&NConsoleWnd::ResponseCommissionDelete>(TEXT("ResponseCommissionDelete")),
             ArgsReceiver<&NConsoleWnd::ResponseCommissionRegister>(TEXT("ResponseCommissionRegister")),
             ArgsReceiver<&NConsoleWnd::CommissionCloseWindow>(TEXT("CommissionCloseWindow")),
             ArgsReceiver<&NConsoleWnd::CommissionRegisterWindowClose>(
                 TEXT("CommissionRegisterWindowClose")),
         })
        NCReceiverRegistry::Register(Entry);
    return 1;
}();
}

namespace
{
// Given as an unscoped INT enum, like the commission events, so that the values convert to the
// event parameter without a cast.
enum EItemTransformEvent : INT
{
    CrystalizingEstimationEvent = 5140,
    CrystalizingEstimationEndEvent = 5141,
    CrystalizingFailEvent = 5142,
    ChangeAttributeListStartEvent = 5730,
    ChangeAttributeListAddEvent = 5731,
    ChangeAttributeDetailEvent = 5732,
    ChangeAttributeResultEvent = 5733,
    ShapeShiftingChooseEvent = 9260,
    ShapeShiftingResultEvent = 9280,
    ShapeShiftingTargetResultEvent = 9290,
    ShapeShiftingExtractionResultEvent = 9300,
    EnsoulShowEvent = 10060,
    EnsoulResultEvent = 10061,
    EnsoulExtractionShowEvent = 10062,
    EnsoulExtractionResultEvent = 10063,
    UpgradeSystemShowEvent = 10190,
    UpgradeSystemResultEvent = 10191,
};

// Told when the server ends an attribute change before it began.
constexpr INT ChangeAttributeCancelledMessage = 3669;
// The slot kinds whose option lists follow an ensoul result.
constexpr INT EnsoulSlotKinds = 2;

// Writes one key and raises the event. The key is a parameter because the callers differ in it,
// for example "groupID", "Flag" and the small-letter "result".
void RaiseTransformResult(INT EventID, const TCHAR* Key, INT Value)
{
    NCParam Param;
    Param.AddParam(Key, Value);
    ExecuteUIEvent(EventID, Param.GetText());
}

// An ensoul or extraction result, with the option lists of both slot kinds when it qualifies.
// The whole message is read before anything is raised.
void RaiseEnsoulResult(QvParamStack& Stack, const TCHAR* Receiver, INT EventID, const TCHAR* ResultKey)
{
    NCReceiverValues Values(Stack, Receiver);
    const INT Result = Values.ReadInt();
    // Filled while reading but given to the windows only at the end; if the message turns out to
    // be broken, the partly filled text is simply dropped.
    NCParam Param;
    Param.AddParam(ResultKey, Result);
    // A result of 0 or below ends the message here: no option lists are read, and the event
    // carries the result alone.
    if (Result > 0)
    {
        // The kinds are numbered from 1 in the keys. For a message of 1, 2, 101, 102, 1, 201 the
        // text gets EnsoulOptionNum_1 = 2, EnsoulOptionID_1_1 = 101, EnsoulOptionID_1_2 = 102,
        // EnsoulOptionNum_2 = 1 and EnsoulOptionID_2_1 = 201.
        for (INT Kind = 1; Kind <= EnsoulSlotKinds; ++Kind)
        {
            // Each list brings its own count ahead of its ids, so the second list can only be
            // found after the first has been read in full. A count of 0 still writes its
            // EnsoulOptionNum key.
            const INT Count = Values.ReadCount(1);
            Param.AddParam(FString::Printf(TEXT("EnsoulOptionNum_%d"), Kind), Count);
            for (INT Option = 1; Option <= Count; ++Option)
                Param.AddParam(FString::Printf(TEXT("EnsoulOptionID_%d_%d"), Kind, Option), Values.ReadInt());
        }
    }
    // Covers all the reads above at once, including those inside the loops.
    if (Values.IsValid())
        ExecuteUIEvent(EventID, Param.GetText());
}
}

// Handles one crystal item per call. The end of the estimate is told by
// ExGetCrystalizingEstimationEnd, and a failure by ExGetCrystalizingFail, each with an empty
// event.
void NConsoleWnd::ExGetCrystalizingEstimation(INT ItemID, INT CrystalCnt, FLOAT Probability)
{
    guard(NConsoleWnd::ExGetCrystalizingEstimation);
    NCParam Param;
    Param.AddParam(TEXT("ItemID"), ItemID);
    Param.AddParam(TEXT("CrystalCnt"), CrystalCnt);
    Param.AddParam(TEXT("Probability"), Probability);
    ExecuteUIEvent(CrystalizingEstimationEvent, Param.GetText());
    unguard;
}

void NConsoleWnd::ExGetCrystalizingEstimationEnd()
{
    guard(NConsoleWnd::ExGetCrystalizingEstimationEnd);
    ExecuteUIEvent(CrystalizingEstimationEndEvent, FString());
    unguard;
}

void NConsoleWnd::ExGetCrystalizingFail()
{
    guard(NConsoleWnd::ExGetCrystalizingFail);
    ExecuteUIEvent(CrystalizingFailEvent, FString());
    unguard;
}

void NConsoleWnd::OnChoose_Shape_Shifting_Item(INT ShapeType, INT ShapeShiftingType, INT ClassID)
{
    guard(NConsoleWnd::OnChoose_Shape_Shifting_Item);
    NCParam Param;
    Param.AddParam(TEXT("ShapeType"), ShapeType);
    Param.AddParam(TEXT("ShapeShiftingType"), ShapeShiftingType);
    Param.AddParam(TEXT("ClassID"), ClassID);
    ExecuteUIEvent(ShapeShiftingChooseEvent, Param.GetText());
    unguard;
}

// Result is passed on as it came, not reduced to 1 or 0 as in the commission receivers.
void NConsoleWnd::OnShape_Shifting_Result(INT Result, INT WeaponClassID, INT LookWeaponClassID, INT CurrentPeriod)
{
    guard(NConsoleWnd::OnShape_Shifting_Result);
    NCParam Param;
    Param.AddParam(TEXT("Result"), Result);
    Param.AddParam(TEXT("WeaponClassID"), WeaponClassID);
    Param.AddParam(TEXT("LookWeaponClassID"), LookWeaponClassID);
    Param.AddParam(TEXT("CurrentPeriod"), CurrentPeriod);
    ExecuteUIEvent(ShapeShiftingResultEvent, Param.GetText());
    unguard;
}

// The second value is an SQWORD and is added as such, so it keeps its full width in the parameter
// text.
void NConsoleWnd::OnPut_Shape_Shifting_Target_Item_Result(INT Result, SQWORD Zovuz)
{
    guard(NConsoleWnd::OnPut_Shape_Shifting_Target_Item_Result);
    NCParam Param;
    Param.AddParam(TEXT("Result"), Result);
    Param.AddParam(TEXT("Zovuz"), Zovuz);
    ExecuteUIEvent(ShapeShiftingTargetResultEvent, Param.GetText());
    unguard;
}

void NConsoleWnd::OnPut_Shape_Shifting_Extraction_Item_Result(INT Result)
{
    guard(NConsoleWnd::OnPut_Shape_Shifting_Extraction_Item_Result);
    RaiseTransformResult(ShapeShiftingExtractionResultEvent, TEXT("Result"), Result);
    unguard;
}

void NConsoleWnd::ReceiveEnsoulWndShow()
{
    guard(NConsoleWnd::ReceiveEnsoulWndShow);
    ExecuteUIEvent(EnsoulShowEvent, FString());
    unguard;
}

// Leaves the reading to RaiseEnsoulResult and takes the stack itself, because the number of values
// depends on the result and on the counts inside the message.
void NConsoleWnd::ReceiveEnsoulResult(QvParamStack& Stack)
{
    guard(NConsoleWnd::ReceiveEnsoulResult);
    RaiseEnsoulResult(Stack, TEXT("NConsoleWnd::ReceiveEnsoulResult"), EnsoulResultEvent, TEXT("Result"));
    unguard;
}

void NConsoleWnd::ReceiveShowEnSoulExtraction()
{
    guard(NConsoleWnd::ReceiveShowEnSoulExtraction);
    ExecuteUIEvent(EnsoulExtractionShowEvent, FString());
    unguard;
}

// Reads the same layout as ReceiveEnsoulResult, but the result goes out under "ExtractionResult",
// so the two events cannot share one parsing of the key "Result".
void NConsoleWnd::ReceiveEnSoulExtractionResult(QvParamStack& Stack)
{
    guard(NConsoleWnd::ReceiveEnSoulExtractionResult);
    RaiseEnsoulResult(Stack, TEXT("NConsoleWnd::ReceiveEnSoulExtractionResult"), EnsoulExtractionResultEvent,
                      TEXT("ExtractionResult"));
    unguard;
}

// Flag 0: the server has no item to change; the player is told and the change is called off.
void NConsoleWnd::OnChangeAttributeItemListStart(INT GroupID, INT Flag)
{
    guard(NConsoleWnd::OnChangeAttributeItemListStart);
    // Any flag other than 0 counts as a start. This path ends with its own return, so that the
    // message and the cancel request below belong to flag 0 alone.
    if (Flag)
    {
        RaiseTransformResult(ChangeAttributeListStartEvent, TEXT("groupID"), GroupID);
        return;
    }
    // The player is told first and independently of the engine; if there is none, only the cancel
    // request falls away. No start event is raised on this path.
    AddSystemMessage(ChangeAttributeCancelledMessage);
    if (UGameEngine* Engine = GetEngine())
        Engine->GetNetworkHandler()->Request(TEXT("RequestChangeAttributeCancel"));
    unguard;
}

// Adds one item to the list per call and passes over items that the conversion refuses.
void NConsoleWnd::OnChangeAttributeItemListAdd(const ItemSlotRecord& Item)
{
    guard(NConsoleWnd::OnChangeAttributeItemListAdd);
    NCParam Param;
    if (NWndUtil::ItemInfoToNCParam(Item, Param))
        ExecuteUIEvent(ChangeAttributeListAddEvent, Param.GetText());
    unguard;
}

// Six INTs of one type told apart by position only: fire, water, wind, earth, holy, unholy. A
// swapped pair would compile and show the values under the wrong element.
void NConsoleWnd::OnChangeAttributeItemDetail(INT Fire, INT Water, INT Wind, INT Earth, INT Holy, INT Unholy)
{
    guard(NConsoleWnd::OnChangeAttributeItemDetail);
    NCParam Param;
    Param.AddParam(TEXT("attr_fire"), Fire);
    Param.AddParam(TEXT("attr_water"), Water);
    Param.AddParam(TEXT("attr_wind"), Wind);
    Param.AddParam(TEXT("attr_earth"), Earth);
    Param.AddParam(TEXT("attr_holy"), Holy);
    Param.AddParam(TEXT("attr_unholy"), Unholy);
    ExecuteUIEvent(ChangeAttributeDetailEvent, Param.GetText());
    unguard;
}

// The key is "result" with a small letter here, whereas the shape shifting events use "Result".
void NConsoleWnd::OnChangeAttributeItemResult(INT Result)
{
    guard(NConsoleWnd::OnChangeAttributeItemResult);
    RaiseTransformResult(ChangeAttributeResultEvent, TEXT("result"), Result);
    unguard;
}

void NConsoleWnd::OnReceiveExShowUpgradeSystem(INT Flag)
{
    guard(NConsoleWnd::OnReceiveExShowUpgradeSystem);
    // Only the low 16 bits count, read as a signed number: 65537 arrives as 1 and 65535 as -1.
    RaiseTransformResult(UpgradeSystemShowEvent, TEXT("Flag"), static_cast<SWORD>(Flag));
    unguard;
}

void NConsoleWnd::OnReceiveExUpgradeSystemResult(INT Result, INT ResultID)
{
    guard(NConsoleWnd::OnReceiveExUpgradeSystemResult);
    NCParam Param;
    // Narrowed to 16 bits like the flag above, then widened again so that the value is added as an
    // INT. ResultID is not narrowed and keeps all its bits.
    Param.AddParam(TEXT("Result"), static_cast<INT>(static_cast<SWORD>(Result)));
    Param.AddParam(TEXT("ResultID"), ResultID);
    ExecuteUIEvent(UpgradeSystemResultEvent, Param.GetText());
    unguard;
}

namespace
{
// The probability comes as a decimal text ("12.5").
void PlayCrystalizingEstimation(NConsoleWnd& Console, QvParamStack& Stack, const TCHAR* Name)
{
    // Reads the three values in the order of the kinds text "iid"; the last needs ReadDecimal,
    // since it is text and not an integer on the stack.
    NCReceiverValues Values(Stack, Name);
    const INT ItemID = Values.ReadInt();
    const INT CrystalCnt = Values.ReadInt();
    const FLOAT Probability = Values.ReadDecimal();
    // Without this test a message with an unreadable probability would still put an estimate in
    // front of the player.
    if (Values.IsValid())
        Console.ExGetCrystalizingEstimation(ItemID, CrystalCnt, Probability);
}

// A separate registration from the commission one above; neither depends on the other having run
// first.
const UBOOL ItemTransformReceiversRegistered = [] {
    for (const FReceiverEntry& Entry : {
             // Three forms meet in this list: a hand-written player for the decimal value,
             // StackReceiver with the kinds "i+" for the two ensoul results of variable length,
             // and ArgsReceiver for methods whose arguments are fixed.
             FReceiverEntry{TEXT("ExGetCrystalizingEstimation"), TEXT("iid"), &PlayCrystalizingEstimation},
             ArgsReceiver<&NConsoleWnd::ExGetCrystalizingEstimationEnd>(
                 TEXT("ExGetCrystalizingEstimationEnd")),
             ArgsReceiver<&NConsoleWnd::ExGetCrystalizingFail>(TEXT("ExGetCrystalizingFail")),
             ArgsReceiver<&NConsoleWnd::OnChoose_Shape_Shifting_Item>(
                 TEXT("OnChoose_Shape_Shifting_Item")),
             ArgsReceiver<&NConsoleWnd::OnShape_Shifting_Result>(TEXT("OnShape_Shifting_Result")),
             ArgsReceiver<&NConsoleWnd::OnPut_Shape_Shifting_Target_Item_Result>(
                 TEXT("OnPut_Shape_Shifting_Target_Item_Result")),
             ArgsReceiver<&NConsoleWnd::OnPut_Shape_Shifting_Extraction_Item_Result>(
                 TEXT("OnPut_Shape_Shifting_Extraction_Item_Result")),
             ArgsReceiver<&NConsoleWnd::ReceiveEnsoulWndShow>(TEXT("ReceiveEnsoulWndShow")),
             StackReceiver<&NConsoleWnd::ReceiveEnsoulResult>(TEXT("ReceiveEnsoulResult"),
                                                                                  TEXT("i+")),
             ArgsReceiver<&NConsoleWnd::ReceiveShowEnSoulExtraction>(
                 TEXT("ReceiveShowEnSoulExtraction")),
             StackReceiver<&NConsoleWnd::ReceiveEnSoulExtractionResult>(
                 TEXT("ReceiveEnSoulExtractionResult"), TEXT("i+")),
             ArgsReceiver<&NConsoleWnd::OnChangeAttributeItemListStart>(
                 TEXT("OnChangeAttributeItemListStart")),
             ArgsReceiver<&NConsoleWnd::OnChangeAttributeItemListAdd>(
                 TEXT("OnChangeAttributeItemListAdd")),
             ArgsReceiver<&NConsoleWnd::OnChangeAttributeItemDetail>(
                 TEXT("OnChangeAttributeItemDetail")),
             ArgsReceiver<&NConsoleWnd::OnChangeAttributeItemResult>(
                 TEXT("OnChangeAttributeItemResult")),
             ArgsReceiver<&NConsoleWnd::OnReceiveExShowUpgradeSystem>(
                 TEXT("OnReceiveExShowUpgradeSystem")),
             ArgsReceiver<&NConsoleWnd::OnReceiveExUpgradeSystemResult>(
                 TEXT("OnReceiveExUpgradeSystemResult")),
         })
        NCReceiverRegistry::Register(Entry);
    return 1;
}();
}
