#include "GameData/NCGoodsInventoryManager.h"
#include "Window/NCParam.h"
#include "Window/UIEvent.h"

namespace
{
constexpr INT GoodsListEvent = 5601;
constexpr INT GoodsSecondsPerDay = 86400;
constexpr INT GoodsSecondsPerHour = 3600;
}

INT NCGoodsInventoryManager::FGoodsItem::UpdateRemainTime(FLOAT DeltaSeconds)
{
    if (Condition != TimedCondition || Remain <= 0.f)
        return 0;
    const FLOAT Left = Remain - DeltaSeconds;
    if (Left <= 0.f)
    {
        Remain = 0.f;
        Days = Hours = Minutes = 0;
        return 3;
    }
    // The shown time is a second behind the count, so that it never shows more than is left.
    const INT Shown = static_cast<INT>(Left - 1.0f);
    const INT NewDays = Shown / GoodsSecondsPerDay;
    const INT NewHours = (Shown % GoodsSecondsPerDay) / GoodsSecondsPerHour;
    const INT NewMinutes = (Shown % GoodsSecondsPerHour) / 60;
    INT Result = Shown > GoodsSecondsPerDay ? (NewHours != Hours ? 1 : 0) : (NewMinutes != Minutes ? 1 : 0);
    if (Hours > 0 && NewHours == 0)
        Result = 2;
    Remain = Left;
    Days = NewDays;
    Hours = NewHours;
    Minutes = NewMinutes;
    return Result;
}

INT NCGoodsInventoryManager::AddItem(INT GoodsType, SQWORD ServerID, INT GoodsIconID, const FString& GoodsName,
                                     SQWORD RemainSeconds, INT Condition)
{
    if (m_Items.Num() >= MaxItems)
        return -1;
    FGoodsItem Item;
    Item.GoodsType = GoodsType;
    Item.ServerID = ServerID;
    Item.GoodsIconID = GoodsIconID;
    Item.GoodsName = GoodsName;
    Item.Condition = Condition;
    Item.Remain = static_cast<FLOAT>(RemainSeconds);
    return m_Items.AddItem(Item);
}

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
        Param.AddParam(*FString::Printf(TEXT("goodsCondition_%d"), Index),
                       Item.Condition == TimedCondition && Item.Remain > 0.f ? 1 : 0);
    }
    ExecuteUIEvent(GoodsListEvent, Param.GetText());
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
    return m_State == GIS_FetchDue;
}
