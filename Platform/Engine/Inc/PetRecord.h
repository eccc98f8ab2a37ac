// PetInfo and SummonInfo: the engine's records of the player's pet and of one of its summons.
// The UI reads them by position: position n is the n-th 32-bit unit from the start of the record;
// a 64-bit value spans two positions, its low half first; the name is kept inline, as UTF-16
// units from position 37 up to its terminator or the end of its field (position 51).
#pragma once

#include "CoreTypes.h"
#include "Guard.h"
#include "Malloc.h"

#include <cstddef>

struct CORE_API FQvServantRecord
{
    DECLARE_GMALLOC_NEW

    static constexpr INT NamePosition = 37;
    static constexpr INT NameLength = 30;
    static constexpr INT TailPosition = NamePosition + NameLength / 2;
    static constexpr INT PositionCount = 56;

    static UBOOL IsValuePosition(INT Position)
    {
        return (Position >= 0 && Position < NamePosition) || (Position >= TailPosition && Position < PositionCount);
    }
    INT GetAt(INT Position) const
    {
        check(IsValuePosition(Position));
        return Position < NamePosition ? Head[Position] : Tail[Position - TailPosition];
    }
    void SetAt(INT Position, INT Value)
    {
        check(IsValuePosition(Position));
        (Position < NamePosition ? Head[Position] : Tail[Position - TailPosition]) = Value;
    }
    // The low half at Position, the high half at Position + 1.
    void Set64At(INT Position, SQWORD Value)
    {
        SetAt(Position, static_cast<INT>(static_cast<DWORD>(static_cast<QWORD>(Value))));
        SetAt(Position + 1, static_cast<INT>(static_cast<QWORD>(Value) >> 32));
    }

    INT Head[NamePosition] = {};
    TCHAR Name[NameLength] = {};
    INT Tail[PositionCount - TailPosition] = {};
};

static_assert(offsetof(FQvServantRecord, Name) == FQvServantRecord::NamePosition * 4);
static_assert(offsetof(FQvServantRecord, Tail) == FQvServantRecord::TailPosition * 4);

struct CORE_API PetInfo : FQvServantRecord
{
    // What the pet carries and can carry.
    INT CurrentWeight = 0;
    INT MaxWeight = 0;
    // The pet's experience, and the experience its level starts at and the next level needs.
    SQWORD Exp = 0;
    SQWORD LevelStartExp = 0;
    SQWORD NextLevelExp = 0;
    // Whether the player can ride the pet.
    UBOOL bRidable = 0;
};

struct CORE_API SummonInfo : FQvServantRecord
{
};
