// The console's manor receivers: the list of manors kept by the data manager, the seed and crop
// windows of the current and the next period, the lord's settings, the default information, the
// crops a player can sell and where a crop is bought; each entry with its two reward texts. And
// the manor requests that pass their callers' stacks on.
#include "Console/NConsoleWnd.h"
#include "GameData.h"
#include "GameData/NCDataManager.h"
#include "GameEngine.h"
#include "Handlers/ContentEventIDs.h"
#include "Handlers/NCReceiverRegistry.h"
#include "ItemData.h"
#include "Window/NCParam.h"
#include "Window/UIEvent.h"

#include <utility>

namespace
{
constexpr INT MaxManorEntries = 1000;
// The reward count is a signed byte.
constexpr INT MaxManorRewards = 127;

// A reward list: its count byte, then the item ids; the names joined with "," (a negative count
// gives an empty text and no ids).
FString ReadManorRewardText(NCReceiverValues& Values)
{
    const INT Count = Values.ReadSignedByte();
    const INT Items = Count < 0 ? 0 : Values.CheckCount(Count, MaxManorRewards, 1);
    FString Text;
    for (INT Index = 0; Index < Items; ++Index)
    {
        if (Index > 0)
            Text += TEXT(",");
        Text += GQvItemData->GetItemName(Values.ReadInt());
    }
    return Text;
}

struct FManorRewardTexts
{
    FString First;
    FString Second;
};

FManorRewardTexts ReadManorRewards(NCReceiverValues& Values)
{
    FManorRewardTexts Texts;
    Texts.First = ReadManorRewardText(Values);
    Texts.Second = ReadManorRewardText(Values);
    return Texts;
}

void AddManorRewards(NCParam& Param, const FManorRewardTexts& Texts)
{
    Param.AddParam(TEXT("RewardType1"), Texts.First);
    Param.AddParam(TEXT("RewardType2"), Texts.Second);
}

FString ManorItemName(INT ClassID)
{
    return GQvItemData->GetItemName(ClassID);
}

// The events of one message, raised together once the whole message was read.
class FManorEvents
{
public:
    void Add(INT EventID, const NCParam& Param) { Events.AddItem({EventID, Param.GetText()}); }
    void Add(INT EventID) { Events.AddItem({EventID, FString()}); }
    void RaiseIfValid(const NCReceiverValues& Values) const
    {
        if (!Values.IsValid())
            return;
        for (const auto& [EventID, Text] : Events)
            ExecuteUIEvent(EventID, Text);
    }

private:
    TArray<std::pair<INT, FString>> Events;
};
}

void NConsoleWnd::OnSendManorList(QvParamStack& Stack)
{
    guard(NConsoleWnd::OnSendManorList);
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::OnSendManorList"));
    const TArray<INT> ManorIDs = Values.ReadIntList(MaxManorEntries);
    if (!Values.IsValid() || !m_pDataManager)
        return;
    m_pDataManager->ClearManorInfo();
    for (const INT ManorID : ManorIDs)
        m_pDataManager->AddManorInfo(ManorID, GetManorName(ManorID));
    unguard;
}

void NConsoleWnd::OnShowSeedInfo(QvParamStack& Stack)
{
    guard(NConsoleWnd::OnShowSeedInfo);
    if (!m_pConsole)
        return;
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::OnShowSeedInfo"));
    const INT MerchantOrChamberlain = Values.ReadSignedByte();
    const INT ManorID = Values.ReadInt();
    Values.Skip();
    const INT Count = Values.ReadCount(MaxManorEntries, 7);
    FManorEvents Events;
    NCParam Head;
    Head.AddParam(TEXT("ManorID"), ManorID);
    Head.AddParam(TEXT("ManorName"), GetManorName(ManorID));
    Head.AddParam(TEXT("MerchantOrChamberlain"), MerchantOrChamberlain);
    Events.Add(ManorSeedInfoEvent, Head);
    for (INT Index = 0; Index < Count; ++Index)
    {
        NCParam Param;
        const INT SeedID = Values.ReadInt();
        Param.AddParam(TEXT("SeedID"), SeedID);
        Param.AddParam(TEXT("SeedName"), ManorItemName(SeedID));
        Param.AddParam(TEXT("SeedRemainCnt"), Values.ReadInt64());
        Param.AddParam(TEXT("SeedTotalCnt"), Values.ReadInt64());
        Param.AddParam(TEXT("SeedPrice"), Values.ReadInt64());
        Param.AddParam(TEXT("SeedLevel"), Values.ReadInt());
        AddManorRewards(Param, ReadManorRewards(Values));
        Events.Add(ManorSeedEntryEvent, Param);
    }
    Events.RaiseIfValid(Values);
    unguard;
}

void NConsoleWnd::OnShowCropInfo(QvParamStack& Stack)
{
    guard(NConsoleWnd::OnShowCropInfo);
    if (!m_pConsole)
        return;
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::OnShowCropInfo"));
    const INT MerchantOrChamberlain = Values.ReadSignedByte();
    const INT ManorID = Values.ReadInt();
    Values.Skip();
    const INT Count = Values.ReadCount(MaxManorEntries, 8);
    FManorEvents Events;
    NCParam Head;
    Head.AddParam(TEXT("ManorID"), ManorID);
    Head.AddParam(TEXT("ManorName"), GetManorName(ManorID));
    Head.AddParam(TEXT("MerchantOrChamberlain"), MerchantOrChamberlain);
    Events.Add(ManorCropInfoEvent, Head);
    for (INT Index = 0; Index < Count; ++Index)
    {
        NCParam Param;
        const INT CropID = Values.ReadInt();
        Param.AddParam(TEXT("CropID"), CropID);
        Param.AddParam(TEXT("CropName"), ManorItemName(CropID));
        Param.AddParam(TEXT("CropRemainCnt"), Values.ReadInt64());
        Param.AddParam(TEXT("CropTotalCnt"), Values.ReadInt64());
        Param.AddParam(TEXT("CropPrice"), Values.ReadInt64());
        const INT ProcureType = Values.ReadSignedByte();
        const INT CropLevel = Values.ReadInt();
        const FManorRewardTexts Rewards = ReadManorRewards(Values);
        Param.AddParam(TEXT("ProcureType"), ProcureType < 0 ? 0 : ProcureType);
        Param.AddParam(TEXT("CropLevel"), CropLevel);
        AddManorRewards(Param, Rewards);
        Events.Add(ManorCropEntryEvent, Param);
    }
    Events.RaiseIfValid(Values);
    unguard;
}

void NConsoleWnd::OnShowManorDefaultInfo(QvParamStack& Stack)
{
    guard(NConsoleWnd::OnShowManorDefaultInfo);
    if (!m_pConsole)
        return;
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::OnShowManorDefaultInfo"));
    const INT MerchantOrChamberlain = Values.ReadSignedByte();
    const INT Count = Values.ReadCount(MaxManorEntries, 6);
    FManorEvents Events;
    NCParam Head;
    Head.AddParam(TEXT("MerchantOrChamberlain"), MerchantOrChamberlain);
    Events.Add(ManorDefaultInfoEvent, Head);
    for (INT Index = 0; Index < Count; ++Index)
    {
        NCParam Param;
        const INT CropID = Values.ReadInt();
        Param.AddParam(TEXT("CropID"), CropID);
        Param.AddParam(TEXT("CropName"), ManorItemName(CropID));
        Param.AddParam(TEXT("CropLevel"), Values.ReadInt());
        Param.AddParam(TEXT("SeedPrice"), Values.ReadInt());
        Param.AddParam(TEXT("CropPrice"), Values.ReadInt());
        AddManorRewards(Param, ReadManorRewards(Values));
        Events.Add(ManorDefaultEntryEvent, Param);
    }
    Events.RaiseIfValid(Values);
    unguard;
}

void NConsoleWnd::OnShowSeedSetting(QvParamStack& Stack)
{
    guard(NConsoleWnd::OnShowSeedSetting);
    if (!m_pConsole)
        return;
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::OnShowSeedSetting"));
    const INT ManorID = Values.ReadInt();
    const INT Count = Values.ReadCount(MaxManorEntries, 12);
    FManorEvents Events;
    NCParam Head;
    Head.AddParam(TEXT("ManorID"), ManorID);
    Head.AddParam(TEXT("ManorName"), GetManorName(ManorID));
    Events.Add(ManorSeedSettingEvent, Head);
    for (INT Index = 0; Index < Count; ++Index)
    {
        const INT SeedID = Values.ReadInt();
        const INT SeedLevel = Values.ReadInt();
        const FManorRewardTexts Rewards = ReadManorRewards(Values);
        const INT MaxTotal = Values.ReadInt();
        const INT DefaultPrice = Values.ReadInt();
        const INT MinPrice = Values.ReadInt();
        const INT MaxPrice = Values.ReadInt();
        NCParam Param;
        Param.AddParam(TEXT("SeedID"), SeedID);
        Param.AddParam(TEXT("SeedName"), ManorItemName(SeedID));
        Param.AddParam(TEXT("TodaySeedTotalCnt"), Values.ReadInt64());
        Param.AddParam(TEXT("TodaySeedPrice"), Values.ReadInt64());
        Param.AddParam(TEXT("TodayNextSeedTotalCnt"), Values.ReadInt64());
        Param.AddParam(TEXT("NextSeedPrice"), Values.ReadInt64());
        Param.AddParam(TEXT("MinCropPrice"), MinPrice);
        Param.AddParam(TEXT("MaxCropPrice"), MaxPrice);
        Param.AddParam(TEXT("SeedLevel"), SeedLevel);
        AddManorRewards(Param, Rewards);
        Param.AddParam(TEXT("MaxSeedTotalCnt"), MaxTotal);
        Param.AddParam(TEXT("DefaultSeedPrice"), DefaultPrice);
        Events.Add(ManorSeedSettingEntryEvent, Param);
    }
    Events.Add(ManorSeedSettingEndEvent);
    Events.RaiseIfValid(Values);
    unguard;
}

void NConsoleWnd::OnShowCropSetting(QvParamStack& Stack)
{
    guard(NConsoleWnd::OnShowCropSetting);
    if (!m_pConsole)
        return;
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::OnShowCropSetting"));
    const INT ManorID = Values.ReadInt();
    const INT Count = Values.ReadCount(MaxManorEntries, 14);
    FManorEvents Events;
    NCParam Head;
    Head.AddParam(TEXT("ManorID"), ManorID);
    Head.AddParam(TEXT("ManorName"), GetManorName(ManorID));
    Events.Add(ManorCropSettingEvent, Head);
    for (INT Index = 0; Index < Count; ++Index)
    {
        const INT CropID = Values.ReadInt();
        const INT CropLevel = Values.ReadInt();
        const FManorRewardTexts Rewards = ReadManorRewards(Values);
        const INT MaxTotal = Values.ReadInt();
        const INT DefaultPrice = Values.ReadInt();
        const INT MinPrice = Values.ReadInt();
        const INT MaxPrice = Values.ReadInt();
        NCParam Param;
        Param.AddParam(TEXT("CropID"), CropID);
        Param.AddParam(TEXT("CropName"), ManorItemName(CropID));
        Param.AddParam(TEXT("TodayCropTotalCnt"), Values.ReadInt64());
        Param.AddParam(TEXT("TodayCropPrice"), Values.ReadInt64());
        Param.AddParam(TEXT("TodayProcureType"), Values.ReadInt());
        Param.AddParam(TEXT("NextCropTotalCnt"), Values.ReadInt64());
        Param.AddParam(TEXT("NextCropPrice"), Values.ReadInt64());
        Param.AddParam(TEXT("NextProcureType"), Values.ReadInt());
        Param.AddParam(TEXT("MinCropPrice"), MinPrice);
        Param.AddParam(TEXT("MaxCropPrice"), MaxPrice);
        Param.AddParam(TEXT("CropLevel"), CropLevel);
        AddManorRewards(Param, Rewards);
        Param.AddParam(TEXT("MaxCropTotalCnt"), MaxTotal);
        Param.AddParam(TEXT("DefaultCropPrice"), DefaultPrice);
        Events.Add(ManorCropSettingEntryEvent, Param);
    }
    Events.Add(ManorCropSettingEndEvent);
    Events.RaiseIfValid(Values);
    unguard;
}

void NConsoleWnd::OnShowSellCropList(QvParamStack& Stack)
{
    guard(NConsoleWnd::OnShowSellCropList);
    if (!m_pConsole)
        return;
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::OnShowSellCropList"));
    Values.Skip();
    const INT Count = Values.ReadCount(MaxManorEntries, 10);
    FManorEvents Events;
    Events.Add(ManorSellCropListEvent);
    for (INT Index = 0; Index < Count; ++Index)
    {
        const INT CropServerID = Values.ReadInt();
        const INT CropID = Values.ReadInt();
        const INT CropLevel = Values.ReadInt();
        const FManorRewardTexts Rewards = ReadManorRewards(Values);
        const INT ManorID = Values.ReadInt();
        NCParam Param;
        Param.AddParam(TEXT("ManorID"), ManorID);
        Param.AddParam(TEXT("CropID"), CropID);
        Param.AddParam(TEXT("CropServerID"), CropServerID);
        Param.AddParam(TEXT("CropName"), ManorItemName(CropID));
        Param.AddParam(TEXT("ManorName"), GetManorName(ManorID));
        Param.AddParam(TEXT("CropRemainCnt"), Values.ReadInt64());
        Param.AddParam(TEXT("CropPrice"), Values.ReadInt64());
        Param.AddParam(TEXT("ProcureType"), Values.ReadSignedByte());
        Param.AddParam(TEXT("MyCropCnt"), Values.ReadInt64());
        Param.AddParam(TEXT("CropLevel"), CropLevel);
        AddManorRewards(Param, Rewards);
        Events.Add(ManorSellCropEntryEvent, Param);
    }
    Events.RaiseIfValid(Values);
    unguard;
}

void NConsoleWnd::OnShowProcureCropDetail(QvParamStack& Stack)
{
    guard(NConsoleWnd::OnShowProcureCropDetail);
    if (!m_pConsole)
        return;
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::OnShowProcureCropDetail"));
    Values.Skip();
    const INT Count = Values.ReadCount(MaxManorEntries, 4);
    FManorEvents Events;
    Events.Add(ManorProcureDetailEvent);
    for (INT Index = 0; Index < Count; ++Index)
    {
        const INT ManorID = Values.ReadInt();
        NCParam Param;
        Param.AddParam(TEXT("ManorID"), ManorID);
        Param.AddParam(TEXT("CropRemainCnt"), Values.ReadInt64());
        Param.AddParam(TEXT("CropPrice"), Values.ReadInt64());
        Param.AddParam(TEXT("ProcureType"), Values.ReadInt());
        Param.AddParam(TEXT("ManorName"), GetManorName(ManorID));
        Events.Add(ManorProcureDetailEntryEvent, Param);
    }
    Events.RaiseIfValid(Values);
    unguard;
}

#define MANOR_NETWORK_OR_ZERO(Call) (m_pEngine ? m_pEngine->GetNetworkHandler()->Call : 0)

INT NConsoleWnd::RequestProcureCropList(QvParamStack& Stack)
{
    return MANOR_NETWORK_OR_ZERO(RequestWithStack(TEXT("RequestProcureCropList"), Stack));
}

INT NConsoleWnd::RequestSetSeed(QvParamStack& Stack)
{
    return MANOR_NETWORK_OR_ZERO(RequestWithStack(TEXT("RequestSetSeed"), Stack));
}

INT NConsoleWnd::RequestSetCrop(QvParamStack& Stack)
{
    return MANOR_NETWORK_OR_ZERO(RequestWithStack(TEXT("RequestSetCrop"), Stack));
}

namespace
{
const UBOOL ManorReceiversRegistered = [] {
    for (const FReceiverEntry& Entry : {
             StackReceiver<&NConsoleWnd::OnSendManorList>(TEXT("OnSendManorList"), TEXT("l+")),
             StackReceiver<&NConsoleWnd::OnShowSeedInfo>(TEXT("OnShowSeedInfo"), TEXT("iiii+")),
             StackReceiver<&NConsoleWnd::OnShowCropInfo>(TEXT("OnShowCropInfo"), TEXT("iiii+")),
             StackReceiver<&NConsoleWnd::OnShowManorDefaultInfo>(TEXT("OnShowManorDefaultInfo"), TEXT("ii+")),
             StackReceiver<&NConsoleWnd::OnShowSeedSetting>(TEXT("OnShowSeedSetting"), TEXT("ii+")),
             StackReceiver<&NConsoleWnd::OnShowCropSetting>(TEXT("OnShowCropSetting"), TEXT("ii+")),
             StackReceiver<&NConsoleWnd::OnShowSellCropList>(TEXT("OnShowSellCropList"), TEXT("ii+")),
             StackReceiver<&NConsoleWnd::OnShowProcureCropDetail>(TEXT("OnShowProcureCropDetail"), TEXT("ii+")),
         })
        NCReceiverRegistry::Register(Entry);
    return 1;
}();
}
