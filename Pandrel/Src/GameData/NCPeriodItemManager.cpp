/*
 * Runs two separate sets of countdowns in whole seconds, one for the inventory and one for the
 * warehouse, and drops entries whose time is over.
 */
#include "GameData/NCPeriodItemManager.h"

void NCPeriodItemManager::Tick(FLOAT DeltaSeconds)
{
    TickPeriodItem(DeltaSeconds);
    TickWareHousePeriodItem(DeltaSeconds);
}

void NCPeriodItemManager::DeleteAllItem()
{
    m_Inventory.Empty();
    m_WareHouse.Empty();
}

void NCPeriodItemManager::FCountdowns::Update(INT ID, INT Seconds)
{
    // Negative times start at 0.
    const INT Given = Seconds < 0 ? 0 : Seconds;
    if (PeriodItemTime* Existing = Find(ID))
    {
        Existing->Period = Given;
        Existing->Remain = Given;
        return;
    }
    PeriodItemTime Countdown;
    Countdown.Period = Given;
    Countdown.Remain = Given;
    Set(ID, Countdown);
}

// An unknown id gives -1.
INT NCPeriodItemManager::FCountdowns::Remain(INT ID) const
{
    const PeriodItemTime* Countdown = Find(ID);
    return Countdown ? Countdown->Remain : -1;
}

void NCPeriodItemManager::FCountdowns::Tick(FLOAT DeltaSeconds)
{
    for (auto& Pair : *this)
    {
        PeriodItemTime& Countdown = Pair.Value;
        Countdown.Fraction += DeltaSeconds;
        if (Countdown.Fraction > 1.f)
        {
            // The remainder is carried over: 0.75 plus 0.5 makes 1.25, which takes one second off
            // and keeps 0.25.
            const INT Whole = static_cast<INT>(Countdown.Fraction);
            Countdown.Remain -= Whole;
            Countdown.Fraction -= static_cast<FLOAT>(Whole);
        }
    }
    // Done after the loop, so that no entry is removed while iterating.
    DeleteTimeOver();
}

void NCPeriodItemManager::FCountdowns::DeleteTimeOver()
{
    // An entry at exactly 0 is kept until its next second passes.
    RemoveWhere([](const FPair& Pair) { return Pair.Value.Remain < 0; });
}
