/*
 * Holds a list of goods entries, each with its contained items and remaining time, and publishes
 * it to the windows as one event for the whole list and one for the selected entry. Entries are
 * addressed by index, but the selection is also remembered by goods type and server id, so that
 * UpdateSelectedIndex can find it again once the list has been refilled. UpdateRemainTime drives
 * the countdown: a changed time text publishes the list again, while an expired entry or an hour
 * part reaching zero moves the shared state to GIS_FetchDue.
 */
#include "GameData/NCGoodsInventoryManager.h"

#include "GameData.h"
#include "Console/NConsoleWnd.h"
#include "Loader/XMLUIManager.h"
#include "Window/NCParam.h"
#include "Window/NSystemMessageManager.h"

#include <algorithm>

namespace
{
constexpr INT GoodsListEvent = 5601;
constexpr INT GoodsDescEvent = 5602;
constexpr INT GoodsSecondsPerDay = 86400;
constexpr INT GoodsSecondsPerHour = 3600;

// The system messages of the remaining time.
constexpr INT GoodsDaysHoursMsg = 3326;
constexpr INT GoodsDaysMsg = 3327;
constexpr INT GoodsHoursMsg = 3328;
constexpr INT GoodsNoTimeMsg = 3329;
constexpr INT GoodsHoursMinutesMsg = 3487;
constexpr INT GoodsMinutesMsg = 3488;

// The goods events reach the script windows only.
void RaiseGoodsEvent(INT EventID, const NCParam& Param)
{
    XMLUIManager::GetObj()->ExecuteUIEvent(EventID, Param.GetText());
}

FString GoodsNumber(INT Value)
{
    return FString::Printf(TEXT("%d"), Value);
}
}

// Shows at most the two largest units and drops the rest. For example, 93780 seconds split into 1
// day, 2 hours and 3 minutes, and the text is made from GoodsDaysHoursMsg with "1" and "2". A unit
// of zero selects the message with a single number, so 7200 seconds use GoodsHoursMsg with "2".
void NCGoodsInventoryManager::FGoodsItem::MakeDateString(INT Seconds)
{
    const INT SplitDays = Seconds / GoodsSecondsPerDay;
    const INT SplitHours = (Seconds % GoodsSecondsPerDay) / GoodsSecondsPerHour;
    const INT SplitMinutes = (Seconds % GoodsSecondsPerHour) / 60;
    INT MessageID = GoodsMinutesMsg;
    // This default stays in place for 1 to 59 seconds, which are therefore shown as one minute
    // rather than zero.
    FString First = TEXT("1");
    FString Second;
    if (Seconds < 1)
    {
        MessageID = GoodsNoTimeMsg;
        First = FString();
    }
    else if (SplitDays >= 1)
    {
        MessageID = SplitHours >= 1 ? GoodsDaysHoursMsg : GoodsDaysMsg;
        First = GoodsNumber(SplitDays);
        Second = SplitHours >= 1 ? GoodsNumber(SplitHours) : FString();
    }
    else if (SplitHours >= 1)
    {
        MessageID = SplitMinutes >= 1 ? GoodsHoursMinutesMsg : GoodsHoursMsg;
        First = GoodsNumber(SplitHours);
        Second = SplitMinutes >= 1 ? GoodsNumber(SplitMinutes) : FString();
    }
    else if (SplitMinutes >= 1)
    {
        First = GoodsNumber(SplitMinutes);
    }
    GoodsDate = FString();
    NSystemMessageManager::MakeFullSystemMsg(GoodsDate, GQvGameData->GetSystemMsgFormat(MessageID), First, Second,
                                             FString(), FString(), FString());
}

// Returns 0 when the shown text can stay, 1 when it was rebuilt, 2 when the hour part has just
// dropped to zero and 3 when the time has run out. The caller republishes the list on 1 and marks
// a fetch as due on 2 and 3.
INT NCGoodsInventoryManager::FGoodsItem::UpdateRemainTime(FLOAT DeltaSeconds)
{
    if (Condition != TimedCondition || Remain <= 0.0)
        return 0;
    const DOUBLE Left = Remain - DeltaSeconds;
    if (Left <= 0.0)
    {
        // Leaving Remain at zero makes the check at the top return 0 from the next call on, so an
        // expiry is reported once.
        MakeDateString(0);
        Remain = 0.0;
        Days = Hours = Minutes = 0;
        return 3;
    }
    // The shown time is a second behind the count, so that it never shows more than is left; it
    // stays within an INT (a float count would turn 2^31 - 1 into 2^31, out of an INT's range).
    const INT Shown = static_cast<INT>(std::min(Left - 1.0, static_cast<DOUBLE>(MAXINT)));
    // When less than a second is left, Left - 1.0 lies between -1 and 0 and the cast truncates it
    // to 0, so none of these parts becomes negative.
    const INT NewDays = Shown / GoodsSecondsPerDay;
    const INT NewHours = (Shown % GoodsSecondsPerDay) / GoodsSecondsPerHour;
    const INT NewMinutes = (Shown % GoodsSecondsPerHour) / 60;
    // Above one day the text has no minutes, so a change of the hour decides; from one day down, a
    // change of the minute does.
    INT Result = Shown > GoodsSecondsPerDay ? (NewHours != Hours ? 1 : 0) : (NewMinutes != Minutes ? 1 : 0);
    // This also happens while days are left: going from 90000 to 89999 shown seconds keeps 1 day
    // but takes the hours from 1 to 0, which turns the result 1 into 2.
    if (Hours > 0 && NewHours == 0)
        Result = 2;
    if (Result != 0)
        MakeDateString(Shown);
    Remain = Left;
    Days = NewDays;
    Hours = NewHours;
    Minutes = NewMinutes;
    return Result;
}

// Returns the index of the new entry, which is what AddContainItem expects, or -1 when the list is
// full. The time text is made here for every condition, because the countdown later rebuilds it
// for entries of TimedCondition only.
INT NCGoodsInventoryManager::AddItem(INT GoodsType, SQWORD ServerID, INT GoodsIconID, const FString& GoodsName,
                                     const FString& GoodsDesc, SQWORD RemainSeconds, INT Condition, INT Gift,
                                     const FString& GoodsSender, const FString& GoodsSenderMessage)
{
    if (m_Items.Num() >= MaxItems)
    {
        debugf(NAME_Warning, TEXT("NCGoodsInventoryManager: goods entry %I64d refused: the list holds %d entries"),
               ServerID, MaxItems);
        return -1;
    }
    FGoodsItem Item;
    Item.GoodsType = GoodsType;
    Item.ServerID = ServerID;
    Item.GoodsIconID = GoodsIconID;
    Item.GoodsName = GoodsName;
    Item.GoodsDesc = GoodsDesc;
    Item.Condition = Condition;
    Item.Gift = Gift;
    Item.GoodsSender = GoodsSender;
    Item.GoodsSenderMessage = GoodsSenderMessage;
    Item.Remain = static_cast<DOUBLE>(RemainSeconds);
    Item.MakeDateString(static_cast<INT>(RemainSeconds));
    return m_Items.AddItem(Item);
}

void NCGoodsInventoryManager::AddContainItem(INT Index, INT ClassID, SQWORD Quantity)
{
    if (!m_Items.IsValidIndex(Index))
    {
        debugf(NAME_Warning, TEXT("NCGoodsInventoryManager: item %d of goods entry %d refused: no such entry"), ClassID,
               Index);
        return;
    }
    FGoodsItem& Item = m_Items[Index];
    // An entry of goods type 0 takes a single contained item; other types take up to
    // MaxContainItems.
    const INT Limit = Item.GoodsType == 0 ? 1 : MaxContainItems;
    if (Item.ContainItems.Num() >= Limit)
    {
        debugf(NAME_Warning, TEXT("NCGoodsInventoryManager: item %d of goods entry %d refused: it holds %d items"),
               ClassID, Index, Limit);
        return;
    }
    Item.ContainItems.AddItem(FContainItem{ClassID, Quantity});
}

// The fields of each entry carry its index as a suffix, such as goodsType_0 and goodsName_0, and
// goodsCount tells the receiver how many suffixes to read.
void NCGoodsInventoryManager::ItemListUpdated()
{
    guard(NCGoodsInventoryManager::ItemListUpdated);
    NCParam Param;
    Param.AddParam(TEXT("goodsCount"), m_Items.Num());
    for (INT Index = 0; Index < m_Items.Num(); ++Index)
    {
        const FGoodsItem& Item = m_Items[Index];
        Param.AddParam(*FString::Printf(TEXT("goodsType_%d"), Index), Item.GoodsType);
        Param.AddParam(*FString::Printf(TEXT("goodsIconID_%d"), Index), Item.GoodsIconID);
        Param.AddParam(*FString::Printf(TEXT("goodsName_%d"), Index), Item.GoodsName);
        Param.AddParam(*FString::Printf(TEXT("goodsCondition_%d"), Index), Item.IsCounting());
    }
    RaiseGoodsEvent(GoodsListEvent, Param);
    // Refreshes the description along with the list, since its time text may have changed too.
    // After the list is refilled, UpdateSelectedIndex has to run first, or the old index may
    // describe another entry.
    OnGoodsInventoryItemDesc(m_SelectedIndex);
    unguard;
}

// An index of -1 deselects and tells the windows so. Any other index outside the list is ignored,
// with no event and the selection unchanged.
void NCGoodsInventoryManager::OnGoodsInventoryItemDesc(INT Index)
{
    guard(NCGoodsInventoryManager::OnGoodsInventoryItemDesc);
    NCParam Param;
    if (Index == -1)
    {
        Param.AddParam(TEXT("index"), -1);
        RaiseGoodsEvent(GoodsDescEvent, Param);
        m_SelectedIndex = -1;
        return;
    }
    if (!m_Items.IsValidIndex(Index))
        return;
    const FGoodsItem& Item = m_Items[Index];
    Param.AddParam(TEXT("index"), Index);
    Param.AddParam(TEXT("goodsType"), Item.GoodsType);
    Param.AddParam(TEXT("goodsIconID"), Item.GoodsIconID);
    Param.AddParam(TEXT("goodsName"), Item.GoodsName);
    Param.AddParam(TEXT("goodsCondition"), Item.IsCounting());
    Param.AddParam(TEXT("goodsDesc"), Item.GoodsDesc);
    Param.AddParam(TEXT("goodsGift"), Item.Gift);
    Param.AddParam(TEXT("goodsSender"), Item.GoodsSender);
    Param.AddParam(TEXT("goodsSenderMessage"), Item.GoodsSenderMessage);
    Param.AddParam(TEXT("goodsDate"), Item.GoodsDate);
    Param.AddParam(TEXT("gameItemCount"), Item.ContainItems.Num());
    for (INT Contained = 0; Contained < Item.ContainItems.Num(); ++Contained)
    {
        Param.AddParam(*FString::Printf(TEXT("gameItemClassID_%d"), Contained), Item.ContainItems[Contained].ClassID);
        Param.AddParam(*FString::Printf(TEXT("gameItemQuantity_%d"), Contained), Item.ContainItems[Contained].Quantity);
    }
    RaiseGoodsEvent(GoodsDescEvent, Param);
    m_SelectedIndex = Index;
    m_SelectedType = Item.GoodsType;
    m_SelectedServerID = Item.ServerID;
    unguard;
}

// Looks for the entry with the remembered type and server id, both of which must match. If it is
// gone, the selection stays at -1.
void NCGoodsInventoryManager::UpdateSelectedIndex()
{
    if (m_SelectedIndex == -1)
        return;
    m_SelectedIndex = -1;
    for (INT Index = 0; Index < m_Items.Num(); ++Index)
    {
        if (m_Items[Index].GoodsType == m_SelectedType && m_Items[Index].ServerID == m_SelectedServerID)
        {
            m_SelectedIndex = Index;
            return;
        }
    }
}

// The quantity is 1 for every entry. On a bad index the outputs are left as they were.
UBOOL NCGoodsInventoryManager::IndexToServerData(INT Index, INT& GoodsType, SQWORD& ServerID, SQWORD& Quantity) const
{
    if (!m_Items.IsValidIndex(Index))
        return 0;
    GoodsType = m_Items[Index].GoodsType;
    ServerID = m_Items[Index].ServerID;
    Quantity = 1;
    return 1;
}

// Asks for a new list when there is none or a change was announced, and republishes the held one
// when it is current. In any other state it does nothing.
void NCGoodsInventoryManager::RequestItemList()
{
    guard(NCGoodsInventoryManager::RequestItemList);
    if (m_State == GIS_NoList || m_State == GIS_ChangeAnnounced)
    {
        if (GConsoleWnd)
            GConsoleWnd->RequestGoodsInventoryItemList(1);
    }
    else if (m_State == GIS_Current)
    {
        ItemListUpdated();
    }
    unguard;
}

UBOOL NCGoodsInventoryManager::UpdateRemainTime(FLOAT DeltaSeconds)
{
    for (INT Index = 0; Index < m_Items.Num(); ++Index)
    {
        const INT Result = m_Items[Index].UpdateRemainTime(DeltaSeconds);
        if (Result == 1)
            ItemListUpdated();
        else if (Result >= 2)
            m_State = GIS_FetchDue;
    }
    // Stays true on later calls as well, until something else changes the state.
    return m_State == GIS_FetchDue;
}
