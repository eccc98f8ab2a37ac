// NCPeriodItemManager: the remaining periods of timed items, a process-wide singleton ticked once
// per frame. It keeps one countdown per item the server gave seconds for, separately for the
// inventory and the warehouse, and forgets an item once its time is over.
#pragma once

#include "Core.h"
#include "Binding/Package.h"

class PANDREL_API NCPeriodItemManager : public TSingleton<NCPeriodItemManager>
{
public:
    // The countdowns start empty.
    static void Initialize() { GetObjPtr()->DeleteAllItem(); }
    // Takes the frame's time off every countdown of both lists.
    void Tick(FLOAT DeltaSeconds);
    void DeleteAllItem();
    // One list: whole seconds are taken off as the fractions add up; the ended countdowns go.
    void TickPeriodItem(FLOAT DeltaSeconds) { m_Inventory.Tick(DeltaSeconds); }
    void TickWareHousePeriodItem(FLOAT DeltaSeconds) { m_WareHouse.Tick(DeltaSeconds); }
    // Forgets the countdowns whose seconds went below 0.
    void DeleteTimeOverPeriodItem() { m_Inventory.DeleteTimeOver(); }
    void DeleteTimeOverWareHousePeriodItem() { m_WareHouse.DeleteTimeOver(); }

    // The seconds the server gives for an item (below 0 counts as 0), restarting its countdown.
    void UpdatePeriodItem(INT ServerID, INT Seconds) { m_Inventory.Update(ServerID, Seconds); }
    void UpdateWareHousePeriodItem(INT ItemID, INT Seconds) { m_WareHouse.Update(ItemID, Seconds); }
    UBOOL IsExistPeriodItem(INT ServerID) const { return m_Inventory.Find(ServerID) != nullptr; }
    UBOOL IsExistWareHousePeriodItem(INT ItemID) const { return m_WareHouse.Find(ItemID) != nullptr; }
    // Whole seconds left, or -1 for an item without a countdown.
    INT RemainPeriodSecond(INT ServerID) const { return m_Inventory.Remain(ServerID); }
    INT RemainWareHousePeriodSecond(INT ItemID) const { return m_WareHouse.Remain(ItemID); }
    // Whether the item had a countdown.
    UBOOL DeletePeriodItem(INT ServerID) { return m_Inventory.Remove(ServerID) > 0; }
    UBOOL DeleteWareHousePeriodItem(INT ItemID) { return m_WareHouse.Remove(ItemID) > 0; }

private:
    struct PeriodItemTime
    {
        // The seconds last given.
        INT Period = 0;
        // Seconds counted since a whole second was last taken off.
        FLOAT Fraction = 0.f;
        // Whole seconds left; the countdown ends when this goes below 0.
        INT Remain = 0;
    };

    // One list of countdowns by item id, in the order the ids came.
    class FCountdowns : public TMap<INT, PeriodItemTime>
    {
    public:
        void Update(INT ID, INT Seconds);
        INT Remain(INT ID) const;
        void Tick(FLOAT DeltaSeconds);
        void DeleteTimeOver();
    };

    FCountdowns m_Inventory;
    FCountdowns m_WareHouse;
};
