/*
 * Keeps for each shot type the loaded item, its state and the last enable request, so that the
 * same request is not repeated too soon. Methods given a Type subtract one to reach the array,
 * while those given an Index use it directly. TakeEnableRequest starts a cool-down, Tick runs it
 * down, and OnServerAnswer ends it early. Numbers out of range are ignored or give an empty
 * result.
 */
#include "Handlers/NCAutoSoulShots.h"

const ItemSlotRecord& NCAutoSoulShots::GetLoadedShot(INT Type) const
{
    // Static, so the returned reference stays valid for a type out of range.
    static const ItemSlotRecord Empty;
    return IsShotType(Type) ? m_Types[Type - 1].Loaded : Empty;
}

UBOOL NCAutoSoulShots::IsAutoLoaded(INT ClassID) const
{
    for (const FShotType& Shot : m_Types)
    {
        // The test for a positive id keeps an empty record from matching; bit 0 of the state must
        // be set as well.
        if (ClassID > 0 && Shot.Loaded.ClassID == ClassID && (Shot.State & 1))
            return 1;
    }
    return 0;
}

void NCAutoSoulShots::SetLoadedShot(INT Type, const ItemSlotRecord& Record)
{
    if (IsShotType(Type))
        m_Types[Type - 1].Loaded = Record;
}

void NCAutoSoulShots::SetState(INT Type, INT State)
{
    if (IsShotType(Type))
        m_Types[Type - 1].State = State;
}

UBOOL NCAutoSoulShots::TakeEnableRequest(INT Index, SQWORD ItemID, UBOOL bForce)
{
    if (!IsIndex(Index))
        return 0;
    FShotType& Shot = m_Types[Index];
    // Only the same item within its cool-down is refused; another item, or bForce, passes at once
    // and restarts the time.
    if (!bForce && Shot.LastItemID == ItemID && Shot.LastIndex == Index && Shot.CoolDown > 0.f)
        return 0;
    Shot.LastItemID = ItemID;
    Shot.LastIndex = Index;
    Shot.CoolDown = RequestCoolDown;
    return 1;
}

void NCAutoSoulShots::OnServerAnswer(INT Index)
{
    if (!IsIndex(Index))
        return;
    FShotType& Shot = m_Types[Index];
    Shot.bInfoReceived = 1;
    // A negative value also stops Tick from counting further.
    Shot.CoolDown = -1.f;
    Shot.LastItemID = -1;
    Shot.LastIndex = -1;
}

void NCAutoSoulShots::SetCoolDown(INT Index, FLOAT Seconds)
{
    if (IsIndex(Index))
        m_Types[Index].CoolDown = Seconds;
}

void NCAutoSoulShots::Tick(FLOAT DeltaSeconds)
{
    for (FShotType& Shot : m_Types)
    {
        if (Shot.CoolDown >= 0.f)
            Shot.CoolDown -= DeltaSeconds;
    }
}

void NCAutoSoulShots::Reset()
{
    for (FShotType& Shot : m_Types)
        Shot = FShotType();
}
