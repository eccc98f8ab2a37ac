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
#include "Window/NCConsole.h"
#include "Window/UIEvent.h"

#include <algorithm>
#include <utility>

namespace
{
// A reward list: its count byte, then the item ids; the names joined with "," (a negative count
// gives an empty text and no ids).
FString ReadManorRewardText(NCReceiverValues& Values)
{
    // A count of 3 and three ids give "A,B,C"; a count of 0 gives an empty text, and the next read
    // starts right after the count byte.
    const INT Count = Values.ReadSignedByte();
    // The 1 is the number of values per item. The loop is bounded by the result of CheckCount and
    // not by the raw count, and a negative count is turned into 0 without reaching the check.
    const INT Items = Count < 0 ? 0 : Values.CheckCount(Count, 1);
    FString Text;
    for (INT Index = 0; Index < Items; ++Index)
    {
        // The separator goes before each name except the first, so the text has no trailing comma.
        if (Index > 0)
            Text += TEXT(",");
        Text += GQvItemData->GetItemName(Values.ReadInt());
    }
    return Text;
}

// Keeps the two texts between reading and adding: in the settings and the sell list the rewards
// arrive early in an entry but are added to the parameters last.
struct FManorRewardTexts
{
    FString First;
    FString Second;
};

// Two statements fix the order of the reads. As two arguments of one call, the lists could be read
// in either order and the texts swapped.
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
    // The text is stored as it is at this moment, so the caller's Param may go out of scope
    // afterwards, and anything added to it later does not reach the event.
    void Add(INT EventID, const NCParam& Param) { Events.AddItem({EventID, Param.GetText()}); }
    void Add(INT EventID) { Events.AddItem({EventID, FString()}); }
    // All or nothing: if an entry near the end makes the values invalid, the head event and the
    // entries queued before it are dropped too, so no window is filled halfway. Otherwise the
    // events go out in the order they were added.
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
// What the seed and the crop windows call their keys and events; crop entries carry procure types.
struct FManorProduct
{
    const TCHAR* Name;
    // The next period's total in the lord's settings.
    const TCHAR* NextTotalKey;
    // Decides more than a parameter: it also changes how many values an entry has, so the counts
    // passed to ReadCount depend on it.
    UBOOL bProcureType;
    // The information window gets a head event and one event per entry; the settings window also
    // gets an end event.
    INT InfoEvent;
    INT InfoEntryEvent;
    INT SettingEvent;
    INT SettingEntryEvent;
    INT SettingEndEvent;
};

// The values are matched to the members by position, so a member inserted in the struct has to be
// inserted here and in ManorCrops at the same place. The two next-total keys follow no common
// pattern, "TodayNextSeedTotalCnt" against "NextCropTotalCnt", and are therefore written out
// instead of being built by ManorKey.
const FManorProduct ManorSeeds{TEXT("Seed"),         TEXT("TodayNextSeedTotalCnt"),  0,
                               ManorSeedInfoEvent,   ManorSeedEntryEvent,           ManorSeedSettingEvent,
                               ManorSeedSettingEntryEvent, ManorSeedSettingEndEvent};
const FManorProduct ManorCrops{TEXT("Crop"),         TEXT("NextCropTotalCnt"),       1,
                               ManorCropInfoEvent,   ManorCropEntryEvent,           ManorCropSettingEvent,
                               ManorCropSettingEntryEvent, ManorCropSettingEndEvent};

// Puts the product's name into the key: "%sID" gives "SeedID" for seeds, and "Today%sTotalCnt"
// gives "TodayCropTotalCnt" for crops. Format must contain exactly one "%s", since one argument is
// passed.
FString ManorKey(const TCHAR* Format, const FManorProduct& Product)
{
    return FString::Printf(Format, Product.Name);
}

// The seeds or crops of a manor for the current and the next period: merchant-or-chamberlain,
// manor id, a value not read, then the counted entries (id, remaining, total and price, for crops
// the procure type, sent as 0 when negative, the level and the two reward lists).
void ReadManorInfo(NCReceiverValues& Values, const FManorProduct& Product, FManorEvents& Events)
{
    const INT MerchantOrChamberlain = Values.ReadSignedByte();
    const INT ManorID = Values.ReadInt();
    // The value has to be taken off the stack even though it is not used; otherwise it would be
    // read as the count.
    Values.Skip();
    // The fewest values an entry can have: id, remaining, total, price, level and the count bytes
    // of the two reward lists make 7, and the procure type makes 8 for crops. The reward ids come
    // on top of that.
    const INT Count = Values.ReadCount(Product.bProcureType ? 8 : 7);
    NCParam Head;
    Head.AddParam(TEXT("ManorID"), ManorID);
    Head.AddParam(TEXT("ManorName"), NConsoleWnd::GetManorName(ManorID));
    Head.AddParam(TEXT("MerchantOrChamberlain"), MerchantOrChamberlain);
    // The head is queued before the entries, so a manor with a count of 0 still raises this one
    // event.
    Events.Add(Product.InfoEvent, Head);
    for (INT Index = 0; Index < Count; ++Index)
    {
        NCParam Param;
        const INT ItemID = Values.ReadInt();
        Param.AddParam(ManorKey(TEXT("%sID"), Product), ItemID);
        Param.AddParam(ManorKey(TEXT("%sName"), Product), ManorItemName(ItemID));
        // From here the values are read inside the AddParam calls, so the order of these lines is
        // the order of the message and they cannot be rearranged freely.
        Param.AddParam(ManorKey(TEXT("%sRemainCnt"), Product), Values.ReadInt64());
        Param.AddParam(ManorKey(TEXT("%sTotalCnt"), Product), Values.ReadInt64());
        Param.AddParam(ManorKey(TEXT("%sPrice"), Product), Values.ReadInt64());
        // Seeds have no such value in their message, so both the read and the parameter depend on
        // the flag; reading it for seeds would take the level instead.
        if (Product.bProcureType)
            Param.AddParam(TEXT("ProcureType"), std::max(Values.ReadSignedByte(), 0));
        Param.AddParam(ManorKey(TEXT("%sLevel"), Product), Values.ReadInt());
        AddManorRewards(Param, ReadManorRewards(Values));
        Events.Add(Product.InfoEntryEvent, Param);
    }
}

// The lord's settings of a manor: its id, then the counted entries (id, level, the two reward
// lists, the maximum total, default, minimum and maximum prices, today's total and price, for
// crops today's procure type, the next period's total and price and procure type), then the end.
void ReadManorSetting(NCReceiverValues& Values, const FManorProduct& Product, FManorEvents& Events)
{
    const INT ManorID = Values.ReadInt();
    // Id, level, two reward counts, maximum total and three prices make 8; today's total and price
    // and the next period's total and price make 12. Crops add two procure types, which gives 14.
    const INT Count = Values.ReadCount(Product.bProcureType ? 14 : 12);
    NCParam Head;
    Head.AddParam(TEXT("ManorID"), ManorID);
    Head.AddParam(TEXT("ManorName"), NConsoleWnd::GetManorName(ManorID));
    Events.Add(Product.SettingEvent, Head);
    for (INT Index = 0; Index < Count; ++Index)
    {
        // These values come first in the message but several are added to the text last, so they
        // are held in locals. They must all be read before the first ReadInt64 below.
        const INT ItemID = Values.ReadInt();
        const INT Level = Values.ReadInt();
        const FManorRewardTexts Rewards = ReadManorRewards(Values);
        const INT MaxTotal = Values.ReadInt();
        const INT DefaultPrice = Values.ReadInt();
        const INT MinPrice = Values.ReadInt();
        const INT MaxPrice = Values.ReadInt();
        NCParam Param;
        Param.AddParam(ManorKey(TEXT("%sID"), Product), ItemID);
        Param.AddParam(ManorKey(TEXT("%sName"), Product), ManorItemName(ItemID));
        // Reading resumes here, in the middle of building the text. The reads from here to the
        // next procure type have to keep their order.
        Param.AddParam(ManorKey(TEXT("Today%sTotalCnt"), Product), Values.ReadInt64());
        Param.AddParam(ManorKey(TEXT("Today%sPrice"), Product), Values.ReadInt64());
        if (Product.bProcureType)
            Param.AddParam(TEXT("TodayProcureType"), Values.ReadInt());
        Param.AddParam(Product.NextTotalKey, Values.ReadInt64());
        Param.AddParam(ManorKey(TEXT("Next%sPrice"), Product), Values.ReadInt64());
        if (Product.bProcureType)
            Param.AddParam(TEXT("NextProcureType"), Values.ReadInt());
        // The keys of the minimum and maximum price are fixed and not built by ManorKey, so seed
        // entries carry "MinCropPrice" and "MaxCropPrice" as well.
        Param.AddParam(TEXT("MinCropPrice"), MinPrice);
        Param.AddParam(TEXT("MaxCropPrice"), MaxPrice);
        Param.AddParam(ManorKey(TEXT("%sLevel"), Product), Level);
        AddManorRewards(Param, Rewards);
        Param.AddParam(ManorKey(TEXT("Max%sTotalCnt"), Product), MaxTotal);
        Param.AddParam(ManorKey(TEXT("Default%sPrice"), Product), DefaultPrice);
        Events.Add(Product.SettingEntryEvent, Param);
    }
    // Queued after the loop, so it closes the list even when there are no entries.
    Events.Add(Product.SettingEndEvent);
}

// Plays one of the seed and crop windows' messages; nothing before the root window exists.
void PlayManorWindow(NCConsole* Root, QvParamStack& Stack, const TCHAR* Receiver, const FManorProduct& Product,
                     void (*Read)(NCReceiverValues&, const FManorProduct&, FManorEvents&))
{
    if (!Root)
        return;
    NCReceiverValues Values(Stack, Receiver);
    FManorEvents Events;
    // Read chooses between information and settings and Product between seeds and crops, which
    // gives the four window receivers below. Read just queues events; nothing is raised until the
    // line after it has checked the values.
    Read(Values, Product, Events);
    Events.RaiseIfValid(Values);
}
}

void NConsoleWnd::OnShowSeedInfo(QvParamStack& Stack)
{
    guard(NConsoleWnd::OnShowSeedInfo);
    PlayManorWindow(m_pConsole, Stack, TEXT("NConsoleWnd::OnShowSeedInfo"), ManorSeeds, ReadManorInfo);
    unguard;
}

void NConsoleWnd::OnShowCropInfo(QvParamStack& Stack)
{
    guard(NConsoleWnd::OnShowCropInfo);
    PlayManorWindow(m_pConsole, Stack, TEXT("NConsoleWnd::OnShowCropInfo"), ManorCrops, ReadManorInfo);
    unguard;
}

void NConsoleWnd::OnShowSeedSetting(QvParamStack& Stack)
{
    guard(NConsoleWnd::OnShowSeedSetting);
    PlayManorWindow(m_pConsole, Stack, TEXT("NConsoleWnd::OnShowSeedSetting"), ManorSeeds, ReadManorSetting);
    unguard;
}

void NConsoleWnd::OnShowCropSetting(QvParamStack& Stack)
{
    guard(NConsoleWnd::OnShowCropSetting);
    PlayManorWindow(m_pConsole, Stack, TEXT("NConsoleWnd::OnShowCropSetting"), ManorCrops, ReadManorSetting);
    unguard;
}

void NConsoleWnd::OnSendManorList(QvParamStack& Stack)
{
    guard(NConsoleWnd::OnSendManorList);
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::OnSendManorList"));
    const TArray<INT> ManorIDs = Values.ReadIntList();
    // Tested before the list is cleared, so an invalid message leaves the manors known so far in
    // place.
    if (!Values.IsValid() || !m_pDataManager)
        return;
    // The new list replaces the old one instead of being merged with it; a valid empty message
    // leaves no manors. The message brings ids alone, and the names are looked up here.
    m_pDataManager->ClearManorInfo();
    for (const INT ManorID : ManorIDs)
        m_pDataManager->AddManorInfo(ManorID, GetManorName(ManorID));
    unguard;
}

void NConsoleWnd::OnShowManorDefaultInfo(QvParamStack& Stack)
{
    guard(NConsoleWnd::OnShowManorDefaultInfo);
    if (!m_pConsole)
        return;
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::OnShowManorDefaultInfo"));
    const INT MerchantOrChamberlain = Values.ReadSignedByte();
    // Crop id, level, seed price, crop price and the two reward counts make 6 values, not counting
    // the reward ids.
    const INT Count = Values.ReadCount(6);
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

void NConsoleWnd::OnShowSellCropList(QvParamStack& Stack)
{
    guard(NConsoleWnd::OnShowSellCropList);
    if (!m_pConsole)
        return;
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::OnShowSellCropList"));
    Values.Skip();
    // Server id, crop id, level, two reward counts, manor id, remaining, price, procure type and
    // the player's own count make 10.
    const INT Count = Values.ReadCount(10);
    FManorEvents Events;
    // Unlike the heads of the other lists this event has no parameters; the manor is named in each
    // entry, as the crops may belong to different manors.
    Events.Add(ManorSellCropListEvent);
    for (INT Index = 0; Index < Count; ++Index)
    {
        // The text starts with the manor id, which the message sends after the rewards, so
        // everything up to it is read into locals first.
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
        // Passed on as read, so a negative type stays negative here, while ReadManorInfo raises it
        // to 0.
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
    // One crop, several manors: each entry has a manor id, remaining count, price and procure
    // type, 4 values and no reward lists.
    const INT Count = Values.ReadCount(4);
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

// A macro because Call is pasted behind the arrow, name and arguments together, which a function
// could not take. The commas lie inside the call's own parentheses, so it counts as one macro
// argument. It uses m_pEngine and so works only inside the class's methods; without an engine it
// gives 0.
#define MANOR_NETWORK_OR_ZERO(Call) (m_pEngine ? m_pEngine->GetNetworkHandler()->Call : 0)

// The stack is handed on without being read or checked, so the caller must have laid out its
// values as the named request expects. The two requests below work the same way.
INT NConsoleWnd::RequestProcureCropList(QvParamStack& Stack)
{
    guard(NConsoleWnd::RequestProcureCropList);
    return MANOR_NETWORK_OR_ZERO(RequestWithStack(TEXT("RequestProcureCropList"), Stack));
    unguard;
}

INT NConsoleWnd::RequestSetSeed(QvParamStack& Stack)
{
    guard(NConsoleWnd::RequestSetSeed);
    return MANOR_NETWORK_OR_ZERO(RequestWithStack(TEXT("RequestSetSeed"), Stack));
    unguard;
}

INT NConsoleWnd::RequestSetCrop(QvParamStack& Stack)
{
    guard(NConsoleWnd::RequestSetCrop);
    return MANOR_NETWORK_OR_ZERO(RequestWithStack(TEXT("RequestSetCrop"), Stack));
    unguard;
}

namespace
{
// Registers the receivers while the statics of this unit are initialised. The three requests are
// not in the list, because they send to the server and do not answer its messages.
const UBOOL ManorReceiversRegistered = [] {
    for (const FReceiverEntry& Entry : {
             // The letters before "+" stand for the values ahead of the entries, and bytes count
             // as "i" too: "iiii+" is the merchant byte, the manor id, the skipped value and the
             // count, while "ii+" in the settings is the manor id and the count.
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
