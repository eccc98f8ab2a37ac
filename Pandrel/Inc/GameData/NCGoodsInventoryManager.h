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

    // A game item that a goods entry gives.
    struct FContainItem
    {
        INT ClassID = 0;
        SQWORD Quantity = 0;
    };
    static constexpr INT MaxContainItems = 10;

    struct FGoodsItem
    {
        // 1 an ordinary goods entry, 0 a premium-item entry.
        INT GoodsType = 0;
        SQWORD ServerID = 0;
        INT GoodsIconID = 0;
        FString GoodsName;
        FString GoodsDesc;
        // The remaining time as the player reads it.
        FString GoodsDate;
        INT Condition = 0;
        INT Gift = 0;
        FString GoodsSender;
        FString GoodsSenderMessage;
        TArray<FContainItem> ContainItems;
        // Seconds left; counted down only for timed entries. A double: every remaining time the
        // server can give (up to 2^31 - 1 seconds) is held exactly, where a float would round the
        // largest up past what an INT holds.
        DOUBLE Remain = 0.0;
        INT Days = 0;
        INT Hours = 0;
        INT Minutes = 0;
        // What the count-down did this frame: 0 nothing shown changed, 1 the shown time changed,
        // 2 the last hour began, 3 the time ran out.
        INT UpdateRemainTime(FLOAT DeltaSeconds);
        // GoodsDate for Seconds left: days and hours, hours and minutes, or minutes (at least one)
        // in the game data's system messages; "no time left" below a second.
        void MakeDateString(INT Seconds);
        // 1 while the entry's time still counts.
        INT IsCounting() const { return Condition == TimedCondition && Remain > 0.0 ? 1 : 0; }
    };

    // Appends an entry; its index, or -1 (logged) when the list is full.
    INT AddItem(INT GoodsType, SQWORD ServerID, INT GoodsIconID, const FString& GoodsName, const FString& GoodsDesc,
                SQWORD RemainSeconds, INT Condition, INT Gift, const FString& GoodsSender,
                const FString& GoodsSenderMessage);
    // A game item of entry Index; ignored (and logged) for a bad index, past ten items, or past
    // one on a premium-item entry.
    void AddContainItem(INT Index, INT ClassID, SQWORD Quantity);
    void ClearItemList() { m_Items.Empty(); }
    INT GetCount() const { return m_Items.Num(); }
    const FGoodsItem& GetItem(INT Index) const { return m_Items[Index]; }

    // The list as the scripts see it: UI event 5601 with the count and each entry's type, icon,
    // name and whether its time still counts; then the selected entry's description.
    void ItemListUpdated();
    // UI event 5602: the description of entry Index, which becomes the selection; with -1 only the
    // index, and no selection. Any other index is ignored.
    void OnGoodsInventoryItemDesc(INT Index);
    // After a new list: the selection follows its entry (same type and server id) to its new
    // place, or ends when the entry is gone.
    void UpdateSelectedIndex();
    // What the use request of entry Index sends: its type, server id and a quantity of 1; false
    // for an index outside the list.
    UBOOL IndexToServerData(INT Index, INT& GoodsType, SQWORD& ServerID, SQWORD& Quantity) const;
    // The scripts ask for the list: fetched when none is held or the server changed it, raised
    // again from the kept list when it is current, else nothing (a fetch is due or on its way).
    void RequestItemList();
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
    // The selected entry, to find it again in a new list.
    INT m_SelectedType = 0;
    SQWORD m_SelectedServerID = 0;
};
