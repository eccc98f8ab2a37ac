// NCAutoSoulShots: the console's automatic shot state. For each of the four shot types (1 and 2
// the weapon's, 3 and 4 the pet's and summons'; the server numbers them 0 to 3) it keeps the shot
// shown as loaded, the state (bit 0: automatic use on), whether the server has sent the type's
// state yet, and the cool-down of the last enable request. The shortcut bar asks it whether a shot
// item is loaded with automatic use on.
#pragma once

#include "Core.h"
#include "Binding/Package.h"
#include "ItemRecords.h"

class PANDREL_API NCAutoSoulShots
{
public:
    static constexpr INT TypeCount = 4;
    // Seconds an enable request waits for the server's answer before it may be repeated.
    static constexpr FLOAT RequestCoolDown = 10.f;

    static UBOOL IsShotType(INT Type) { return Type >= 1 && Type <= TypeCount; }

    // Queries. A type outside 1 to 4 gives an empty record, state 0 and no information.
    const ItemSlotRecord& GetLoadedShot(INT Type) const;
    INT GetState(INT Type) const { return IsShotType(Type) ? m_Types[Type - 1].State : 0; }
    UBOOL IsInfoReceived(INT Type) const { return IsShotType(Type) && m_Types[Type - 1].bInfoReceived; }
    // Whether some type shows the item class as loaded with automatic use on.
    UBOOL IsAutoLoaded(INT ClassID) const;

    void SetLoadedShot(INT Type, const ItemSlotRecord& Record);
    void SetState(INT Type, INT State);

    // Enable requests, by the server's index (0 to 3). TakeEnableRequest: 0 for another index, and
    // 0 for a repeat of the last request of the index while its cool-down runs (unless forced);
    // else the request is remembered, the cool-down starts and 1. The server's answer ends the
    // wait: the cool-down becomes -1, the last request is forgotten and the type is informed.
    UBOOL TakeEnableRequest(INT Index, SQWORD ItemID, UBOOL bForce);
    void OnServerAnswer(INT Index);
    FLOAT GetCoolDown(INT Index) const { return IsIndex(Index) ? m_Types[Index].CoolDown : 0.f; }
    void SetCoolDown(INT Index, FLOAT Seconds);
    // Counts every cool-down that is not negative down by the frame time.
    void Tick(FLOAT DeltaSeconds);
    // At game start every type is empty again: state 0, no shot, no information, no request.
    void Reset();

private:
    struct FShotType
    {
        ItemSlotRecord Loaded;
        INT State = 0;
        UBOOL bInfoReceived = 0;
        FLOAT CoolDown = 0.f;
        SQWORD LastItemID = -1;
        INT LastIndex = -1;
    };
    static UBOOL IsIndex(INT Index) { return Index >= 0 && Index < TypeCount; }

    FShotType m_Types[TypeCount];
};
