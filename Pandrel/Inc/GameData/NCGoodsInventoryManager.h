// NCGoodsInventoryManager: the purchased-goods list the console keeps (at most 25 entries), its
// fetch state and its selection. Once per frame the console counts the timed entries down; an
// entry that enters its last hour or runs out makes the list due for a fresh fetch.
#pragma once

#include "Core.h"
#include "Binding/Package.h"

class PANDREL_API NCGoodsInventoryManager
{
public:
    static constexpr INT MaxItems = 25;
    // Condition of an entry whose remaining time counts down.
    static constexpr INT TimedCondition = 2;

    // The list's fetch state.
    enum EState : INT
    {
        GIS_NoList = 0,
        // An entry entered its last hour or ran out: a fetch is due.
        GIS_FetchDue = 1,
        GIS_ChangeAnnounced = 2,
        GIS_Requested = 3,
        GIS_Current = 4,
    };

    struct FGoodsItem
    {
        INT GoodsType = 0;
        SQWORD ServerID = 0;
        INT GoodsIconID = 0;
        FString GoodsName;
        INT Condition = 0;
        // Seconds left; counted down only for timed entries.
        FLOAT Remain = 0.f;
        INT Days = 0;
        INT Hours = 0;
        INT Minutes = 0;
        // What the count-down did this frame: 0 nothing shown changed, 1 the shown time changed,
        // 2 the last hour began, 3 the time ran out.
        INT UpdateRemainTime(FLOAT DeltaSeconds);
    };

    // Appends an entry; its index, or -1 when the list is full.
    INT AddItem(INT GoodsType, SQWORD ServerID, INT GoodsIconID, const FString& GoodsName, SQWORD RemainSeconds,
                INT Condition);
    void ClearItemList() { m_Items.Empty(); }
    INT GetCount() const { return m_Items.Num(); }
    const FGoodsItem& GetItem(INT Index) const { return m_Items[Index]; }

    // The list as the scripts see it: UI event 5601 with the count and each entry's type, icon,
    // name and whether its time still counts.
    void ItemListUpdated();
    // The frame's count-down of every timed entry: a changed shown time raises the list at once;
    // a last hour or an expiry makes a fetch due. True while a fetch is due.
    UBOOL UpdateRemainTime(FLOAT DeltaSeconds);

    INT GetState() const { return m_State; }
    void SetState(INT State) { m_State = State; }
    INT GetSelectedIndex() const { return m_SelectedIndex; }
    void SetSelectedIndex(INT Index) { m_SelectedIndex = Index; }

private:
    TArray<FGoodsItem> m_Items;
    INT m_State = GIS_NoList;
    INT m_SelectedIndex = -1;
};
