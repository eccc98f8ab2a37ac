// Attendance, the account stamp card and the card reward event: the server's tables and checks
// become UI and Flash events, the last checked days are kept so that a check can tell the window
// what changed, and the windows' requests. Numbered keys count from 1.
#include "Console/NConsoleWnd.h"
#include "GameEngine.h"
#include "Handlers/NCReceiverRegistry.h"
#include "Handlers/PremiumEventIDs.h"
#include "Window/NWndUtil.h"

namespace
{
// Reads attendance and reward messages, rebuilds them as numbered keys or Flash elements and
// raises events from them. Three m_nAttendance fields connect two of the receivers:
// ReceiveVipAttendanceItemList stores the day values, and ReceiveVipAttendanceCheck compares new
// ones with them before overwriting them. The item list therefore has to arrive before a check if
// CheckType is to describe a real change. The requests carry at most one number and answer 0 when
// there is no engine.
constexpr INT AccountAttendanceFlashEvent = 6000;
constexpr INT CardRewardListNumFlashEvent = 9660;
constexpr INT CardRewardListPropertyFlashEvent = 9670;
constexpr INT CardPropertyFlashEvent = 9680;
constexpr INT AttendanceItemListEvent = 10050;
constexpr INT AttendanceCheckEvent = 10051;

// The low bit of Days for each of Count days, shifting right (the sign bit repeats past 32).
void AddDayBits(NCParam& Param, const TCHAR* Format, INT Days, INT Count)
{
    // Day 1 is the lowest bit. With Days = 5 (binary 101) and Count = 4 the keys 1 to 4 get 1, 0,
    // 1, 0. A Count of 0 adds no keys.
    for (INT Day = 1; Day <= Count; ++Day)
    {
        Param.AddParam(*FString::Printf(Format, Day), Days & 1);
        Days >>= 1;
    }
}

// One element per button number, with the member name.
void AddButtonElements(GFxParamObject& Params, const char* Member, const TArray<INT>& Buttons)
{
    // The member name is the only thing that tells one group of buttons from another, since the
    // elements all go into the same object.
    for (const INT Button : Buttons)
    {
        GFxParamObject Element;
        Element.AddMember(Member, Button);
        Params.AddElement(Element);
    }
}
}

void NConsoleWnd::OnReceiveAccountAttendanceInfo(QvParamStack& Stack)
{
    guard(NConsoleWnd::OnReceiveAccountAttendanceInfo);
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::OnReceiveAccountAttendanceInfo"));
    const INT TotalStampCnt = Values.ReadInt();
    const INT AttendanceCnt = Values.ReadInt();
    const TArray<INT> Rewards = Values.ReadIntList();
    const TArray<INT> Available = Values.ReadIntList();
    if (!Values.IsValid())
        return;
    GFxParamObject Params;
    Params.AddMember("TotalStampCnt", TotalStampCnt);
    Params.AddMember("AttendanceCnt", AttendanceCnt);
    // The two counts give the sizes of the groups added below. With 2 rewards and 3 available
    // buttons, the first two elements added carry RewardButtonNumber and the next three
    // AvailableButtonNumber.
    Params.AddMember("AttendanceRewardCnt", Rewards.Num());
    Params.AddMember("AvailableButtonCnt", Available.Num());
    AddButtonElements(Params, "RewardButtonNumber", Rewards);
    AddButtonElements(Params, "AvailableButtonNumber", Available);
    ExecuteGFxEvent(AccountAttendanceFlashEvent, &Params);
    unguard;
}

void NConsoleWnd::ReceiveCardRewardListNum(INT RewardListNum, INT CardEventType)
{
    guard(NConsoleWnd::ReceiveCardRewardListNum);
    // The members are found by name, so their order here need not follow the parameters.
    RaiseFlashIntMembers(CardRewardListNumFlashEvent, {{"CardEventType", CardEventType}, {"RewardListNum", RewardListNum}});
    unguard;
}

void NConsoleWnd::ReceiveCurrentListRewardProperty(INT RewardListID, INT RewardCardNum, INT IsEnableReward)
{
    guard(NConsoleWnd::ReceiveCurrentListRewardProperty);
    RaiseFlashIntMembers(CardRewardListPropertyFlashEvent,
                         {{"RewardListID", RewardListID}, {"RewardCardNum", RewardCardNum}, {"IsEnableReward", IsEnableReward}});
    unguard;
}

void NConsoleWnd::ReceiveCurrentCardProperty(INT CardID, INT CardNeededNum, INT CardNum)
{
    guard(NConsoleWnd::ReceiveCurrentCardProperty);
    RaiseFlashIntMembers(CardPropertyFlashEvent,
                         {{"CardID", CardID}, {"CardNeededNum", CardNeededNum}, {"CardNum", CardNum}});
    unguard;
}

void NConsoleWnd::ReceiveVipAttendanceItemList(QvParamStack& Stack)
{
    guard(NConsoleWnd::ReceiveVipAttendanceItemList);
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::ReceiveVipAttendanceItemList"));
    const INT Today = Values.ReadInt();
    const INT NormalDay = Values.ReadInt();
    const INT PcCafeDays = Values.ReadInt();
    const INT VipDays = Values.ReadInt();
    if (!Values.IsValid())
        return;
    // The day values are kept as soon as they are read, ahead of the item rows. A message without
    // items raises no event but still sets what the next check is compared with.
    m_nAttendanceNormalDay = NormalDay;
    m_nAttendancePcCafeDays = PcCafeDays;
    m_nAttendanceVipDays = VipDays;
    NCParam Param;
    Param.AddParam(TEXT("Today"), Today);
    Param.AddParam(TEXT("Type"), Values.ReadInt());
    Param.AddParam(TEXT("NormalAttendanceEnable"), Values.ReadInt());
    Param.AddParam(TEXT("VipAttendanceEnable"), Values.ReadInt());
    // The 4 is the number of values in a row and must match the four reads in the loop below.
    const INT ItemCount = Values.ReadCount(4);
    // Without at least one normal item the event is not raised, even if VIP items would follow.
    if (!Values.IsValid() || ItemCount < 1)
        return;
    Param.AddParam(TEXT("ItemCount"), ItemCount);
    for (INT Item = 1; Item <= ItemCount; ++Item)
    {
        Param.AddParam(*FString::Printf(TEXT("ItemID_%d"), Item), Values.ReadInt());
        // The amount is read in 64 bits, unlike the other three values of the row. The reads
        // follow the order of the message and cannot be rearranged.
        Param.AddParam(*FString::Printf(TEXT("Amount_%d"), Item), Values.ReadInt64());
        Param.AddParam(*FString::Printf(TEXT("Multiple_%d"), Item), Values.ReadInt());
        Param.AddParam(*FString::Printf(TEXT("HighLight_%d"), Item), Values.ReadInt());
    }
    // A VIP row has five values, one for each format in the loop. No VIP rows is a valid case: the
    // event then carries VipItemCount 0.
    const INT VipItemCount = Values.ReadCount(5);
    Param.AddParam(TEXT("VipItemCount"), VipItemCount);
    for (INT Item = 1; Item <= VipItemCount; ++Item)
    {
        // The order of the formats is the order of the values in the message, so moving one would
        // put a value under the wrong key.
        for (const TCHAR* Format : {TEXT("VipDayInfo_%d"), TEXT("VipItemID_%d"), TEXT("VipAmount_%d"),
                                    TEXT("VipLevel_%d"), TEXT("VipHighLight_%d")})
            Param.AddParam(*FString::Printf(Format, Item), Values.ReadInt());
    }
    // This value comes after the VIP rows in the message and can be read only once they are
    // consumed.
    Param.AddParam(TEXT("MinimumLevel"), Values.ReadInt());
    Param.AddParam(TEXT("NormalDay"), NormalDay);
    // The number of day keys follows the number of rows: one PcCafeDay bit per normal item and one
    // VipDay bit per VIP item.
    AddDayBits(Param, TEXT("PcCafeDay_%d"), m_nAttendancePcCafeDays, ItemCount);
    AddDayBits(Param, TEXT("VipDay_%d"), m_nAttendanceVipDays, VipItemCount);
    // The reads since the last check may have failed, so the keys built so far are thrown away
    // unless the whole message was good.
    if (Values.IsValid())
        ExecuteUIEvent(AttendanceItemListEvent, Param.GetText());
    unguard;
}

void NConsoleWnd::ReceiveVipAttendanceCheck(QvParamStack& Stack)
{
    guard(NConsoleWnd::ReceiveVipAttendanceCheck);
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::ReceiveVipAttendanceCheck"));
    const INT NormalDay = Values.ReadInt();
    const INT PcCafeDays = Values.ReadInt();
    const INT VipDays = Values.ReadInt();
    if (!Values.IsValid())
        return;
    // CheckType is a bit mask of what changed: 1 normal day, 2 PC cafe days, 4 VIP days. With 3,
    // 1, 0 stored and 4, 3, 0 received it is 1 + 2 = 3. If nothing changed it is 0, and the event
    // is raised all the same.
    const INT CheckType = (NormalDay != m_nAttendanceNormalDay ? 1 : 0) +
                          (PcCafeDays != m_nAttendancePcCafeDays ? 2 : 0) + (VipDays != m_nAttendanceVipDays ? 4 : 0);
    // Stored only after the comparison; done earlier, CheckType would come out as 0 every time.
    m_nAttendanceNormalDay = NormalDay;
    m_nAttendancePcCafeDays = PcCafeDays;
    m_nAttendanceVipDays = VipDays;
    RaiseIntKeys(AttendanceCheckEvent, {{TEXT("CheckDay"), NormalDay}, {TEXT("CheckType"), CheckType}});
    unguard;
}

void NConsoleWnd::MakeCostString(FString* Out, const TCHAR* Digits)
{
    // With either pointer null, nothing is written and the caller's string stays as it was.
    if (Out && Digits)
        NWndUtil::MakeCostString(*Out, Digits);
}

// Without an engine the expression is 0 and the call with its arguments is not evaluated.
#define NETWORK_OR_ZERO(Call) (m_pEngine ? m_pEngine->GetNetworkHandler()->Call : 0)

INT NConsoleWnd::OnPCCafeRequestOpenWindowWithoutNPC()
{
    return NETWORK_OR_ZERO(Request(TEXT("OnPCCafeRequestOpenWindowWithoutNPC")));
}

INT NConsoleWnd::RequestAccountAttendanceInfo()
{
    guard(NConsoleWnd::RequestAccountAttendanceInfo);
    return NETWORK_OR_ZERO(Request(TEXT("RequestAccountAttendanceInfo")));
    unguard;
}

INT NConsoleWnd::RequestAccountAttendanceReward(INT ButtonNumber)
{
    guard(NConsoleWnd::RequestAccountAttendanceReward);
    // The button number is sent as given, with no check against the buttons the server listed
    // earlier.
    return NETWORK_OR_ZERO(RequestWithInts(TEXT("RequestAccountAttendanceReward"), {ButtonNumber}));
    unguard;
}

INT NConsoleWnd::RequestEntireCardRewardList()
{
    guard(NConsoleWnd::RequestEntireCardRewardList);
    return NETWORK_OR_ZERO(Request(TEXT("RequestEntireCardRewardList")));
    unguard;
}

INT NConsoleWnd::RequestCardReward(INT RewardListID)
{
    guard(NConsoleWnd::RequestCardReward);
    return NETWORK_OR_ZERO(RequestWithInts(TEXT("RequestCardReward"), {RewardListID}));
    unguard;
}

INT NConsoleWnd::RequestVipAttendanceItemList()
{
    guard(NConsoleWnd::RequestVipAttendanceItemList);
    return NETWORK_OR_ZERO(Request(TEXT("RequestVipAttendanceItemList")));
    unguard;
}

INT NConsoleWnd::RequestVipAttendanceCheck()
{
    guard(NConsoleWnd::RequestVipAttendanceCheck);
    return NETWORK_OR_ZERO(Request(TEXT("RequestVipAttendanceCheck")));
    unguard;
}

namespace
{
// Registers the receivers during static initialisation. The strings go with the reads: "iii"
// covers the three day values of a check, and a trailing + stands where counted lists or rows
// follow.
const UBOOL AttendanceReceiversRegistered = [] {
    for (const FReceiverEntry& Entry : {
             StackReceiver<&NConsoleWnd::OnReceiveAccountAttendanceInfo>(TEXT("OnReceiveAccountAttendanceInfo"),
                                                                         TEXT("ii+")),
             ArgsReceiver<&NConsoleWnd::ReceiveCardRewardListNum>(TEXT("ReceiveCardRewardListNum")),
             ArgsReceiver<&NConsoleWnd::ReceiveCurrentListRewardProperty>(TEXT("ReceiveCurrentListRewardProperty")),
             ArgsReceiver<&NConsoleWnd::ReceiveCurrentCardProperty>(TEXT("ReceiveCurrentCardProperty")),
             StackReceiver<&NConsoleWnd::ReceiveVipAttendanceItemList>(TEXT("ReceiveVipAttendanceItemList"),
                                                                       TEXT("iiiiiiii+")),
             StackReceiver<&NConsoleWnd::ReceiveVipAttendanceCheck>(TEXT("ReceiveVipAttendanceCheck"), TEXT("iii")),
         })
        NCReceiverRegistry::Register(Entry);
    return 1;
}();
}
